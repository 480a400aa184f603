// Test commands of the Chinese-chess relayed-game and broadcast rooms:
//   ccvr create <description>      asks for a virtual-game room
//   ccvr fill <Field>=<text> ...   fills the operator's fields (Edit_GMName, Edit_RDName,
//                                  Edit_RDLevel, Edit_BkName, Edit_BKLevel, Edit_LmtTime,
//                                  Edit_LmtStpTM, Edit_LmtSec, Edit_SecCt, Edit_BCUserID,
//                                  Memo_OtherInfo; "_" stands for a blank)
//   ccvr press <button>            Btn_SureGmInfo, Btn_GmStart, Btn_Regret, Btn_UpGmInfo,
//                                  Btn_GmOver, Btn_UpQP, Btn_AuZtn, Btn_Study
//   ccvr result <item>             the result box checked with that item of the list
//   ccvr click <x> <y>             a click on that board point
//   ccvr tick                      one clock tick
//   ccvr exit <keep|delete>        leaves the room
//   ccvr memo|clocks|keep|delete   as the Go console's "vrgm" commands
//   ccvr dump                      prints "ui: ccvr room=<n> info=<0|1> mode=<1-3> moves=<n> red=<0|1>
//                                  rdtm=<secs> bktm=<secs> saved=<0|1>"
//   ccboccrt <virtual room>        asks for a broadcast room of that game
//   ccboc <step> [args]            pres, pres5, next, next5, start, end, study, restore, letters,
//                                  click <x> <y>, note <text>, upload (the commentator); own, sync,
//                                  vnext, vpres, vstart, vend (the viewer); exit; small; dump prints
//                                  "ui: ccboc type=<5|6> mode=<board mode> rmw=<commentator's mode>
//                                  idx=<game step> rec=<record moves> vary=<variation moves>
//                                  marks=<letters> page=<commentary step> small=<small-board moves>
//                                  smallunit=<small board cell> dgms=<diagrams on the page>
//                                  board=<position> notice=<0|1: the commentary pane shows the
//                                  take-back notice>"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFmCCVRBocLKOnRm.h"
#include "CFmCCVRBocRm.h"
#include "CFrameCCHSVRGMRm.h"
#include "CKZUiScript_VRGm.h"
#include "CKZCCSmallBDMng.h"
#include "CKZCCVRGmBocLkOnMng.h"
#include "CKZCCVRGmBocMng.h"
#include "CKZCCVRGmMng.h"
#include "CKZCChsTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace uiscript_cchsboc {

template <class T> T *find_Room(TQXMForm *f)
{
    for (int i = f->PageControl_Main->count() - 1; i >= 0; --i)
        if (auto *r = dynamic_cast<T *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

QString board_Text(const TKZCCBoard &b)
{
    QString s;
    for (int y = 0; y < KZCC_BD_ROWS; ++y)
        for (int x = 0; x < KZCC_BD_COLS; ++x) {
            const CSCCStone st = b.get_StoneAt(QPoint(x, y));
            s += st.is_Occupied() ? QString::number(st.c_col * 10 + st.c_type) : QStringLiteral("..");
        }
    return s;
}

void run_VR(TQXMForm *f, const QString &arg)
{
    const QString step = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    if (step == QLatin1String("create")) {
        if (TKZCChsTrsBean *b = f->cchsTrsBean())
            b->dts_CCAppCrtVRGmRm(rest, false);
        return;
    }
    TFrameCCHSVRGMRm *r = find_Room<TFrameCCHSVRGMRm>(f);
    if (!r) {
        qInfo("ui: ccvr none");
        return;
    }
    if (step == QLatin1String("fill")) {
        const QMap<QString, QLineEdit *> edits = {
            {"Edit_GMName", r->Edit_GMName},     {"Edit_RDName", r->Edit_RDName},   {"Edit_RDLevel", r->Edit_RDLevel},
            {"Edit_BkName", r->Edit_BkName},     {"Edit_BKLevel", r->Edit_BKLevel}, {"Edit_LmtTime", r->Edit_LmtTime},
            {"Edit_LmtStpTM", r->Edit_LmtStpTM}, {"Edit_LmtSec", r->Edit_LmtSec},   {"Edit_SecCt", r->Edit_SecCt},
            {"Edit_BCUserID", r->Edit_BCUserID}};
        for (const QString &kv : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString k = kv.section(QLatin1Char('='), 0, 0);
            const QString v = kv.section(QLatin1Char('='), 1).replace(QLatin1Char('_'), QLatin1Char(' '));
            if (k == QLatin1String("Memo_OtherInfo"))
                r->Memo_OtherInfo->setPlainText(v);
            else if (QLineEdit *e = edits.value(k))
                e->setText(v);
        }
    } else if (step == QLatin1String("press")) {
        const QMap<QString, TKZImgGdiBitBtn *> btns = {
            {"Btn_SureGmInfo", r->Btn_SureGmInfo}, {"Btn_GmStart", r->Btn_GmStart}, {"Btn_Regret", r->Btn_Regret},
            {"Btn_UpGmInfo", r->Btn_UpGmInfo},     {"Btn_GmOver", r->Btn_GmOver},   {"Btn_UpQP", r->Btn_UpQP},
            {"Btn_AuZtn", r->Btn_AuZtn},           {"Btn_Study", r->Btn_Study}};
        if (TKZImgGdiBitBtn *b = btns.value(rest); b && b->isEnabled())
            uiscript_Click(b);
    } else if (step == QLatin1String("result")) {
        r->ChxBox_GmResult->setChecked(true);
        r->CBox_GmResult->setEnabled(true);
        r->CBox_GmResult->setCurrentIndex(rest.toInt());
    } else if (step == QLatin1String("click")) {
        r->manager()->click_Point(
            QPoint(rest.section(QLatin1Char(' '), 0, 0).toInt(), rest.section(QLatin1Char(' '), 1, 1).toInt()));
    } else if (step == QLatin1String("tick")) {
        r->Timer_GmTimer();
    } else if (step == QLatin1String("exit")) {
        if (rest == QLatin1String("delete"))
            r->dts_NsdExtRmDelSVRM();
        else
            r->dts_NsdExtRmMTSVRM();
    } else if (step == QLatin1String("dump")) {
        qInfo("ui: ccvr room=%d info=%d mode=%d moves=%d red=%d rdtm=%d bktm=%d saved=%d", r->get_RoomNum(),
              r->Is_SDGMInfo ? 1 : 0, r->GM_Mode, r->manager()->get_HisStoneMVCount(),
              r->manager()->is_RedStTurn() ? 1 : 0, r->LmtTm_RD, r->LmtTm_BK, r->Is_QPSaved ? 1 : 0);
    } else {
        uiscriptvrgm::run_Console(r, "ccvr", step, rest);
    }
}

void dump_Boc(TFmCCVRBocPanes *p)
{
    int32_t mode = -1, rmw = -1, idx = -1, rec = 0, vary = 0, marks = 0;
    QString board;
    if (auto *m = dynamic_cast<TFmCCVRBocRm *>(p)) {
        TKZCCVRGmBocMng *b = m->manager();
        mode = rmw = b->Mng_Mode;
        idx = b->Index_QPStep;
        rec = b->get_RecMoveCount();
        vary = int32_t(b->St_AddMoves.size());
        marks = int32_t(b->Add_Marks.size());
        board = board_Text(*b->the_board);
    } else if (auto *v = dynamic_cast<TFmCCVRBocLKOnRm *>(p)) {
        TKZCCVRGmBocLkOnMng *b = v->manager();
        mode = b->Mng_Mode;
        rmw = b->RMW_MODE;
        idx = b->Index_QPStep;
        rec = b->get_RecMoveCount();
        vary = int32_t(b->St_AddMoves.size());
        marks = int32_t(b->Add_Marks.size());
        board = board_Text(*b->the_board);
    }
    const auto *dl = p->ScmDgm_BOC.get_dgmlist(p->Now_StIdx);
    qInfo("ui: ccboc type=%d mode=%d rmw=%d idx=%d rec=%d vary=%d marks=%d page=%d small=%d smallunit=%d dgms=%d "
          "board=%s notice=%d",
          p->get_RoomType(), mode, rmw, idx, rec, vary, marks, p->Now_StIdx, p->smallBoard()->get_HisStoneMVCount(),
          p->smallBoard()->paint_ctrl->ST_UnitSz, dl ? int(dl->size()) : 0, qUtf8Printable(board),
          int(p->WB_GMVaryMsg->toPlainText().contains(tenroText("BOC_VYIPTERROR"))));
}

void run_Boc(TQXMForm *f, const QString &arg)
{
    TFmCCVRBocPanes *p = find_Room<TFmCCVRBocPanes>(f);
    if (!p) {
        qInfo("ui: ccboc none");
        return;
    }
    const QString step = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    const QStringList steps = {"start", "pres5", "pres", "next", "next5", "end"};
    if (auto *m = dynamic_cast<TFmCCVRBocRm *>(p)) {
        if (steps.contains(step))
            m->Btn_StepClick(int32_t(steps.indexOf(step)));
        else if (step == QLatin1String("study"))
            m->Btn_StudyClick();
        else if (step == QLatin1String("restore"))
            m->Btn_RestoreClick();
        else if (step == QLatin1String("letters"))
            m->ChkBox_Add->click();
        else if (step == QLatin1String("click"))
            m->manager()->click_Point(
                QPoint(rest.section(QLatin1Char(' '), 0, 0).toInt(), rest.section(QLatin1Char(' '), 1, 1).toInt()));
        else if (step == QLatin1String("note"))
            m->Memo_GmVaryText->setPlainText(rest);
        else if (step == QLatin1String("upload"))
            m->Btn_UpChangeClick();
    }
    if (auto *v = dynamic_cast<TFmCCVRBocLKOnRm *>(p)) {
        const QStringList own = {"vstart", "vpres5", "vpres", "vnext", "vnext5", "vend"};
        if (own.contains(step))
            v->Btn_StepClick(int32_t(own.indexOf(step)));
        else if (step == QLatin1String("own"))
            v->Mnu_QPStudyClick();
        else if (step == QLatin1String("sync"))
            v->Mnu_SynVRGmClick();
    }
    if (step == QLatin1String("small"))
        p->show_SmallBoard(true);
    else if (step == QLatin1String("exit"))
        p->exit_Room();
    else if (step == QLatin1String("dump"))
        dump_Boc(p);
}

} // namespace uiscript_cchsboc

bool TKZUiScript::run_CChsBoc(const QString &cmd, const QString &arg)
{
    namespace ub = uiscript_cchsboc;
    if (cmd == QLatin1String("ccvr")) {
        ub::run_VR(m_Form, arg);
        return true;
    }
    if (cmd == QLatin1String("ccboccrt")) {
        if (TKZCChsTrsBean *b = m_Form->cchsTrsBean())
            b->dts_CCAppCrtVRBocRoom(arg.toInt(), QStringLiteral("broadcast"), false, QString());
        return true;
    }
    if (cmd == QLatin1String("ccboc")) {
        ub::run_Boc(m_Form, arg);
        return true;
    }
    return false;
}
