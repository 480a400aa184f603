// Test commands of the chess virtual-game and broadcast rooms (not "ic...": those are the play
// room's):
//   vric create <description>   asks for a new chess virtual-game room
//   vric fill <edit>=<text> ... sets the room's edits by name ("_" stands for a blank)
//   vric memo <text>            the room's memo ("|" starts a new line)
//   vric result <index>         ticks the result box and picks that result
//   vric press <button>         a click on the room's button of that name
//   vric move <e2e4>            keys the move on the board (two clicks)
//   vric keep | vric delete     the two items of the room's leave menu
//   vric state                  prints "ui: vric room=<n> info=<0|1> mode=<1|2|3> moves=<n> turn=<1 white|2>
//                               wt=<main/periods> bk=<main/periods> saved=<0|1> fen=<placement>" or "ui: vric none"
//   bocic create <game room>    asks for a broadcast room of the chess virtual game
//   bocic press <button>        a click on a button of the open chess broadcast room (either kind)
//   bocic click <square>        a click on a square of the commentary board ("e2")
//   bocic note <text>           the note of the next diagram
//   bocic own | bocic sync      the onlooker's own study, or following the commentator again
//   bocic showsmall             the room menu's item that shows the small board
//   bocic save <path>           writes the live record: <path>.icf and <path>.pgn
//   bocic chat <text>           a line typed into the room's chat field
//   bocic prechat <number>      the preset message of that number from the room's preset button;
//                               prints "ui: bocic prechat <its text>"
//   bocic chatpane              prints "ui: bocicchat pane=<the chat pane's text on one line>"
//   bocic state                 prints "ui: bocic type=<5|6> mode=<board state> idx=<record move shown>
//                               rec=<record moves> study=<study moves> marks=<letters> page=<commentary index>
//                               fen=<commentary board> live=<small board> over=<0|1> small=<small board shown 0|1>
//                               label=<commentator label>"
#include "CKZUiScript.h"
#include "CKZUiScript_VRGm.h"
#include "CQXMForm.h"

#include "CFmICVRBocLKOnRm.h"
#include "CFmICVRBocRm.h"
#include "CFrameICHSVRGMRm.h"
#include "CKZICPaintCtrl.h"
#include "CKZICQiPu.h"
#include "CKZICSmallBDMng.h"
#include "CKZICVRGmBocLkOnMng.h"
#include "CKZICVRGmBocMng.h"
#include "CKZICVRGmMng.h"
#include "CKZIChsTrsBean.h"
#include "CKZImgGdiBitBtn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace uiscript_ichsboc {
template <class T> T *findRoom(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<T *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

QPoint square(const QString &s)
{
    if (s.size() < 2 || s[0] < u'a' || s[0] > u'h' || s[1] < u'1' || s[1] > u'8')
        return {-1, -1};
    return {s[0].unicode() - 'a', 8 - (s[1].unicode() - '0')};
}

// A click in the middle of a square of a board with white at the bottom.
template <class M> void click(M *m, const QString &sq)
{
    const QPoint p = square(sq);
    if (p.x() < 0)
        return;
    m->to_ResizeBdSize();
    const int u = m->paint_ctrl->ST_UnitSz;
    m->ShowCtrl_MouseDown(p.x() * u + u / 2, p.y() * u + u / 2);
}

void press(QWidget *room, const QString &name)
{
    if (auto *c = room->findChild<QCheckBox *>(name)) {
        c->setChecked(!c->isChecked());
        return;
    }
    if (auto *s = room->findChild<TKZImgGdiBitBtn *>(name)) {
        if (!s->isEnabled())
            qInfo("ui: press %s not possible", qUtf8Printable(name));
        else
            s->Click();
        return;
    }
    auto *b = room->findChild<QPushButton *>(name);
    if (!b || !b->isEnabled())
        qInfo("ui: press %s not possible", qUtf8Printable(name));
    else
        b->click();
}

QString fen(const TKZICShowManagerInterface *m)
{
    return m->the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0);
}

bool runVR(TQXMForm *f, const QString &sub, const QString &rest)
{
    if (sub == QLatin1String("create")) {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICAppCrtVRGmRm(rest, false);
        return true;
    }
    TFrameICHSVRGMRm *r = findRoom<TFrameICHSVRGMRm>(f);
    if (!r) {
        qInfo("ui: vric none");
        return true;
    }
    if (uiscriptvrgm::run_Console(r, "vric", sub, rest))
        return true;
    if (sub == QLatin1String("press")) {
        press(r, rest);
    } else if (sub == QLatin1String("move")) {
        click(r->manager(), rest.left(2));
        click(r->manager(), rest.mid(2, 2));
    } else if (sub == QLatin1String("state")) {
        qInfo("ui: vric room=%d info=%d mode=%d moves=%d turn=%d wt=%d/%d bk=%d/%d saved=%d fen=%s", r->get_RoomNum(),
              r->Is_SDGMInfo ? 1 : 0, r->GM_Mode, int(r->manager()->get_HisStoneMVCount()), r->manager()->STCol_Turn,
              r->LmtTm_WT, r->LmtSct_WT, r->LmtTm_BK, r->LmtSct_BK, r->Is_QPSaved ? 1 : 0,
              qUtf8Printable(fen(r->manager())));
    } else {
        return false;
    }
    return true;
}

bool runBoc(TQXMForm *f, const QString &sub, const QString &rest)
{
    if (sub == QLatin1String("create")) {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICAppCrtVRBocRoom(rest.section(QLatin1Char(' '), 0, 0).toInt(), rest.section(QLatin1Char(' '), 1),
                                     false, QString());
        return true;
    }
    TFrameICBocPanes *r = findRoom<TFrameICBocPanes>(f);
    if (!r) {
        qInfo("ui: bocic none");
        return true;
    }
    auto *cmt = dynamic_cast<TFmICVRBocRm *>(r);
    auto *lk = dynamic_cast<TFmICVRBocLKOnRm *>(r);
    if (sub == QLatin1String("press")) {
        press(r, rest);
    } else if (sub == QLatin1String("click")) {
        if (cmt)
            click(cmt->commentBoard(), rest);
    } else if (sub == QLatin1String("note")) {
        if (cmt)
            cmt->Memo_GmVaryText->setPlainText(rest);
    } else if (sub == QLatin1String("own") || sub == QLatin1String("sync")) {
        if (lk && !(sub == QLatin1String("own") ? lk->Mnu_QPStudyClick() : lk->Mnu_SynVRGmClick()))
            qInfo("ui: bocic %s not possible", qUtf8Printable(sub));
    } else if (sub == QLatin1String("showsmall")) {
        r->Mnu_ShowSmallBD->trigger();
    } else if (sub == QLatin1String("chat")) {
        r->Edit_Chat->setText(rest);
        emit r->Edit_Chat->returnPressed();
    } else if (sub == QLatin1String("prechat")) {
        r->Btn_PreChatMsg->Click();
        QMenu *pre = f->m_Chat.preset_Menu();
        QAction *a = pre ? pre->findChild<QAction *>(QStringLiteral("pcmsg_") + rest) : nullptr;
        if (a)
            a->trigger();
        if (pre)
            pre->hide();
        qInfo("ui: bocic prechat %s", a ? qUtf8Printable(a->text()) : "none");
    } else if (sub == QLatin1String("chatpane")) {
        qInfo("ui: bocicchat pane=%s", qUtf8Printable(r->WB_ChatInfo->toPlainText().simplified()));
    } else if (sub == QLatin1String("save")) {
        const std::unique_ptr<TKZICQiPu> rec = r->get_LiveRecord();
        bool ok = rec && rec->writeRecordFile(rest + QStringLiteral(".icf"))
                  && rec->writePgnFile(rest + QStringLiteral(".pgn"));
        qInfo("ui: bocic saved %d", ok ? 1 : 0);
    } else if (sub == QLatin1String("state")) {
        const TKZICBocMngBase *b = r->bigBoard();
        qInfo("ui: bocic type=%d mode=%d idx=%d rec=%d study=%d marks=%d page=%d fen=%s live=%s over=%d small=%d "
              "label=%s",
              r->get_RoomType(), b->Mng_Mode, b->Index_QPStep, b->rec_Count(), int(b->St_AddMoves.size()),
              int(b->Add_Marks.size()), r->Now_StIdx, qUtf8Printable(fen(b)), qUtf8Printable(fen(r->smallBoard())),
              r->gm_now_mode == 3 ? 1 : 0, r->Panel_VRRmBase->isHidden() ? 0 : 1,
              qUtf8Printable(uiscript_Word(r->Label_BocMngUserInfo->text())));
    } else {
        return false;
    }
    return true;
}
} // namespace uiscript_ichsboc

bool TKZUiScript::run_IChsBoc(const QString &cmd, const QString &arg)
{
    const QString sub = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    if (cmd == QLatin1String("vric"))
        return uiscript_ichsboc::runVR(m_Form, sub, rest);
    if (cmd == QLatin1String("bocic"))
        return uiscript_ichsboc::runBoc(m_Form, sub, rest);
    return false;
}
