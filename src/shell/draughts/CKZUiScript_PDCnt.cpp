// Test commands of the draughts contest room, record room and study window:
//   pdcroom                prints "ui: pdcroom room=<n> status=<n> mode=<board mode> self=<1|2|-1>
//                          moves=<record> shown=<board position> grid=<moves in the grid>
//                          fullscr=<0|1> winw=<window width> scrw=<its screen's width>
//                          pos=<W..:B..> wt=<s> bk=<s> wtclock=<white's clock as shown>
//                          bkclock=<...> lit=<clocks shown running: w, b or ->
//                          red=<clocks whose figures show red: w, b, d (disconnection) or ->
//                          front=<1 when its tab is the current page> result=<text>" or
//                          "ui: pdcroom none"
//   pdcclick <square>      a left click on that square (1-50) of the contest room's board
//   pdcpress <button>      a button of the contest room by its name (Btn_ToLoss, Btn_ToStdOff, ...)
//   pdcguess <0|1|2>       the shown guess-first dialog takes that choice and confirms it
//   pdcstudy               the contest room's study button
//   pdcshot <file>         the contest room's window saved to the file
//   pdqppc <file>          the record room opened and the local PDN file loaded; prints
//                          "ui: pdqppc mode=<n> moves=<n>"
//   pdqppcadd              the record room's set-up box clicked; prints "ui: pdqppcadd ticked=<0|1>
//                          note=<1 when the set-up note stands in the information box> bold=<0|1>
//                          color=<#rrggbb> larger=<1 when larger than the box's other text>" of the
//                          note's line, or "ui: pdqppcadd none" without the room
//   pdstudyfile <file>     the study window opened on the PDN file
//   pdstudy [file]         prints "ui: pdstudy mode=<n> moves=<n> room=<n> sidepics=<n>" (the
//                          board-side buttons that show a picture in place of a sign) or
//                          "ui: pdstudy none"; with a file the window's picture is saved there first
//   pdstudyhall            the study window begins a study and sends its board to the hall
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMPDDesk.h"
#include "CTenroContext.h"

#include "CDlgPDQPStudy.h"
#include "CFMPDQPPc.h"
#include "CFmPDQXCntGmRm.h"
#include "CFmPDQXNmGmPlayRm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPDCntGmPlyMnger.h"
#include "CKZPDQPStudyMnger.h"
#include "CKZPDQiPu.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QCheckBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace uiscriptpdcnt_detail {
// The draughts contest room on a tab or in a full-screen window; a visible one first.
TFmPDQXCntGmRm *cntRoom()
{
    TFmPDQXCntGmRm *lastone = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QFrame *fr : top->findChildren<QFrame *>()) {
            auto *r = dynamic_cast<TFmPDQXCntGmRm *>(fr);
            if (!r)
                continue;
            if (r->isVisible())
                return r;
            lastone = r;
        }
    return lastone;
}

QString position(const TKZPDCntGmPlyMnger &m)
{
    QStringList w, b;
    for (int n = 1; n <= 50; ++n) {
        const TPDStone *st = m.the_board->stone_At(CKZPDLogicDef::get_SquarePt(n));
        const QString s = (st && st->st_tp == PDSTTP_KG ? QStringLiteral("K") : QString()) + QString::number(n);
        if (st && st->st_col == PDCOL_WT)
            w << s;
        else if (st && st->st_col == PDCOL_BK)
            b << s;
    }
    return QStringLiteral("W") + w.join(QLatin1Char(',')) + QStringLiteral(":B") + b.join(QLatin1Char(','));
}

int gridMoves(const QTableWidget *g)
{
    int n = 0;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 1; c < 3; ++c)
            if (const QTableWidgetItem *it = g->item(r, c);
                it && !it->text().isEmpty() && it->text() != QLatin1String("..."))
                ++n;
    return n;
}
} // namespace uiscriptpdcnt_detail

bool TKZUiScript::run_PDCnt(const QString &cmd, const QString &arg)
{
    using namespace uiscriptpdcnt_detail;
    // Only these: the play room's commands share the prefix.
    static const QStringList mine = {"pdcroom", "pdcclick",  "pdcpress",    "pdcguess", "pdcstudy",   "pdcshot",
                                     "pdqppc",  "pdqppcadd", "pdstudyfile", "pdstudy",  "pdstudyhall"};
    if (!mine.contains(cmd))
        return false;
    if (cmd == QLatin1String("pdcguess")) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDlgQXCntGuessFst *>(w); d && d->isVisible()) {
                d->do_SetSkinBySelIdx(arg.toInt());
                d->do_SelOk();
                qInfo("ui: pdcguess %s", qUtf8Printable(arg));
                return true;
            }
        qInfo("ui: pdcguess no dialog");
        return true;
    }
    if (cmd == QLatin1String("pdqppc")) {
        auto *rm = dynamic_cast<TFMPDQPPc *>(m_Form->m_Entry.open_PcPD());
        if (!rm) {
            qInfo("ui: pdqppc none");
            return true;
        }
        rm->load_LocalQPFile(arg);
        qInfo("ui: pdqppc mode=%d moves=%d", rm->PdCtrl_Mnger->Mng_Mode,
              int(rm->PdCtrl_Mnger->qp_obj->stone_id.size()));
        return true;
    }
    if (cmd == QLatin1String("pdqppcadd")) {
        TFMPDQPPc *rm = nullptr;
        for (TTenroFrameInterface *f : m_Form->m_Tabs.all_Frames())
            if (!rm)
                rm = dynamic_cast<TFMPDQPPc *>(f);
        if (!rm) {
            qInfo("ui: pdqppcadd none");
            return true;
        }
        if (rm->ChkBox_Add->isEnabled())
            rm->ChkBox_Add->click();
        const QTextBlock note = rm->REdIf_Scl->document()->find(tenroText("MSG_PD_ADDSTNT")).block();
        const QTextCharFormat f = note.isValid() ? note.begin().fragment().charFormat() : QTextCharFormat();
        const QTextCharFormat prev = note.isValid() ? note.previous().begin().fragment().charFormat() : f;
        qInfo("ui: pdqppcadd ticked=%d note=%d bold=%d color=%s larger=%d", rm->ChkBox_Add->isChecked() ? 1 : 0,
              note.isValid() ? 1 : 0, f.fontWeight() >= QFont::Bold ? 1 : 0,
              qUtf8Printable(f.foreground().color().name()),
              f.fontPointSize() > (prev.fontPointSize() > 0 ? prev.fontPointSize() : rm->REdIf_Scl->font().pointSizeF())
                  ? 1
                  : 0);
        return true;
    }
    if (cmd == QLatin1String("pdstudyfile")) {
        QString text, err;
        if (!TKZPDQiPu::read_PdnFile(arg, text, err)) {
            qInfo("ui: pdstudyfile unread");
            return true;
        }
        if (TQXMPDDesk *desk = m_Form->pd_Desk())
            desk->show_UserRecordStudy(text, nullptr);
        return true;
    }
    if (cmd == QLatin1String("pdstudy") || cmd == QLatin1String("pdstudyhall")) {
        TDlgPDQPStudy *d = m_Form->pd_Desk() ? m_Form->pd_Desk()->get_StudyDlg() : nullptr;
        if (!d) {
            qInfo("ui: %s none", qUtf8Printable(cmd));
            return true;
        }
        if (cmd == QLatin1String("pdstudyhall")) {
            d->goQP_Study_Begin();
            d->toSndScmDgm_ToHall();
        }
        if (cmd == QLatin1String("pdstudy") && !arg.isEmpty())
            d->grab().save(arg);
        int sidepics = 0;
        for (TKZImgGdiBitBtn *b : {d->Btn_FullScreenP, d->Btn_TrsBoard, d->Btn_ShowCodP, d->Btn_ShowTools})
            sidepics += !b->S_ShowPic().isNull() && b->Caption().isEmpty() ? 1 : 0;
        qInfo("ui: pdstudy mode=%d moves=%d room=%d sidepics=%d", d->PdCtrl_Mnger->Mng_Mode,
              int(d->PdCtrl_Mnger->qp_obj->stone_id.size()), d->Room_Num, sidepics);
        return true;
    }
    TFmPDQXCntGmRm *r = cntRoom();
    if (!r) {
        qInfo("ui: %s none", qUtf8Printable(cmd));
        return true;
    }
    TKZPDCntGmPlyMnger *m = r->PdCtrl_Mnger.get();
    if (cmd == QLatin1String("pdcclick")) {
        const QRect c = m->paint_ctrl->get_CellRect(CKZPDLogicDef::get_SquarePt(arg.toInt()));
        if (c.isEmpty())
            qInfo("ui: pdcclick no square %s", qUtf8Printable(arg));
        else
            m->doMouse_Down(Qt::LeftButton, Qt::NoModifier, c.center().x(), c.center().y());
    } else if (cmd == QLatin1String("pdcpress")) {
        auto *b = r->findChild<TKZImgGdiBitBtn *>(arg);
        if (!b || !b->isEnabled())
            qInfo("ui: pdcpress %s not possible", qUtf8Printable(arg));
        else
            b->Click();
    } else if (cmd == QLatin1String("pdcstudy")) {
        r->crt_StudyWindow();
    } else if (cmd == QLatin1String("pdcroom")) {
        const TKZPDQiPu *qp = r->qp_Record();
        int tb = -1;
        m_Form->get_RoomFrame(r->get_RoomNum(), tb);
        const QScreen *scr = r->window()->screen();
        qInfo(
            "ui: pdcroom room=%d status=%d mode=%d self=%d moves=%d shown=%d grid=%d fullscr=%d winw=%d scrw=%d pos=%s "
            "wt=%d bk=%d wtclock=%s bkclock=%s lit=%s red=%s front=%d title=%s result=%s",
            r->get_RoomNum(), r->Status_CntGm, m->Mng_Mode, r->is_SelfIsFirst(), qp ? int(qp->stone_id.size()) : 0,
            m->qp_now_stidx, gridMoves(r->StGrid_Stmv), m_Form->m_Tabs.fullScr_Dlg(r->get_RoomNum()) ? 1 : 0,
            r->window()->width(), scr ? scr->geometry().width() : 0, qUtf8Printable(position(*m)),
            r->GmTm_Fst.tm_remall, r->GmTm_Sct.tm_remall, qUtf8Printable(uiscript_Word(r->SpTm_Wt_AllTm->text())),
            qUtf8Printable(uiscript_Word(r->SpTm_BK_AllTm->text())),
            qUtf8Printable(uiscript_Lit({{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}})),
            qUtf8Printable(uiscript_Red({{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}, {'d', r->SpTm_DisCnt}})),
            tb >= 2 && m_Form->PageControl_Main->currentIndex() == tb ? 1 : 0,
            qUtf8Printable(uiscript_Word(r->window()->windowTitle())),
            qUtf8Printable(r->GmOverRst_ShowStr.isEmpty() ? QStringLiteral("-") : r->GmOverRst_ShowStr));
    } else if (cmd == QLatin1String("pdcshot")) {
        // The room's tab in front, as the user would pick it.
        int tb = -1;
        if (m_Form->get_RoomFrame(r->get_RoomNum(), tb) && tb >= 2)
            m_Form->m_Tabs.set_Active(tb);
        // A tab just brought forward sizes its board at its next paint: now, for the picture.
        r->reset_GoImg(nullptr);
        qInfo("ui: pdcshot %s", r->window()->grab().save(arg) ? "saved" : "failed");
    } else {
        return false;
    }
    return true;
}

bool TKZUiScript::board_MovingPD(const QString &cmd) const
{
    TKZPDGmPlyMnger *m = nullptr;
    if (cmd == QLatin1String("pdclick")) {
        if (auto *r = uiscript_Room<TFmPDQXNmGmPlayRm>(m_Form))
            m = r->PdCtrl_Mnger.get();
    } else if (cmd == QLatin1String("pdcclick")) {
        if (TFmPDQXCntGmRm *r = uiscriptpdcnt_detail::cntRoom())
            m = r->PdCtrl_Mnger.get();
    }
    return m && m->paint_ctrl->is_Animating();
}
