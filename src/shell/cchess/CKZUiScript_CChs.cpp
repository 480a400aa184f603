// Test commands of the Chinese-chess play room:
//   ccinvite <usid>           a Chinese-chess game application to that user
//   ccterms <agree|edit|cancel> [time_base=idx:<n>] [time_step=idx:<n>] [stone_col=idx:<n>]
//                             [regret=on]  sets the shown consultation dialog and presses a button;
//                             "ccterms escape" and "ccterms close" end it by Escape and by a window
//                             manager's close; "ccterms shown" prints "ui: ccterms shown=<0|1>", whether it is shown
//   ccterms where             prints "ui: ccterms where dlg=<x,y,w,h of the shown consultation dialog>
//                             screen=<x,y,w,h of its screen's work area> chat=<x,y,w,h of the play
//                             room's chat entry on the screen, or none> colours=<the colour list's
//                             items, '|' between>"
//   ccclick <x> <y>           a click on that board point (x 0-8 from red's left, y 0 black's back
//                             row, 9 red's) of the open Chinese-chess room
//   ccpress <button>          a click on the room's button of that name (Btn_Regret, ...), when
//                             it is enabled and shown
//   ccroom                    prints "ui: ccroom=<number> type=<2|3> mode=<board mode> turn=<0|1>
//                             red=<id> black=<id> moves=<fx,fy,tx,ty;...> rd=<secs> bk=<secs>
//                             rdclock=<shown> bkclock=<shown> rdname=<red name label> bkname=<black
//                             name label> result=<code> memo=<last memo line> lit=<clocks shown
//                             running: r, b or -> alarm=<clocks in the last seconds' red>"
//   ccreview                  prints "ui: ccreview discuss=<0|1> holder=<id> mode=<board mode>
//                             idx=<record step> std=<study moves> marks=<A@x,y;...> reddown=<0|1 red
//                             drawn at the bottom> board=<position>"
//   ccmemo                    prints "ui: ccmemo lines=<the game memo's lines, '|' between>"
//   ccmark <on|off>           the review's mark box
//   ccgive <usid>             the owner passes the review's move right to that user
//   ccstudydlg                prints "ui: ccstudydlg room=<number> moves=<record moves> idx=<step>"
//   ccdgm <note>              the play room's study window opens on its game (also where the
//                             room's study button is off) and sends it to the room as a diagram
//                             with that note
//   ccchat                    prints "ui: ccchat text=<the play room's chat pane, lines '|' between>"
//   ccchathtml <needle>       prints "ui: ccchathtml n=<times the needle stands in the chat pane's HTML>"
//   ccnotremind               ticks the do-not-remind box of the shown rule notes and closes them,
//                             as the player does; prints "ui: ccnotremind n=<notes closed>"
//   ccviewer <path>           opens the record viewer on a .ccf file and prints "ui: ccviewer
//                             loaded=<0|1> moves=<record moves>"
//   ccviewersv <qx|vr|boc> <n> opens the record viewer and asks the server for record n
//   ccviewersv list           opens the record viewer and its server-record list, as its menu does
//   ccviewerst                prints "ui: ccviewerst moves=<record moves> idx=<step> boc=<0|1>
//                             pages=<commentary pages loaded>"
//   ccviewerstep <0-5>        a step button of the viewer (start, back 5, back, next, next 5, end)
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMCChsDesk.h"

#include "CDlgCCGmConsult.h"
#include "CDlgCChsQPStudy.h"
#include "CDialogSysInfoQuery.h"
#include "CKZImgGdiBitBtn.h"
#include "CFMCCQPPc.h"
#include "CKZCCQPStudyMng.h"
#include "CKZCChsTrsBean.h"
#include "CFrameCCHSPlayRoom.h"
#include "CKZCCGMPlayMng.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>

namespace uiscriptcchs_detail {

TDlgCCGmConsult *shownConsult()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = dynamic_cast<TDlgCCGmConsult *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

TFrameCCHSPlayRoom *ccRoom(TQXMForm *f)
{
    // The active tab first, else the last Chinese-chess room.
    if (auto *r = dynamic_cast<TFrameCCHSPlayRoom *>(f->m_Tabs.frame_At(f->PageControl_Main->currentIndex())))
        return r;
    TFrameCCHSPlayRoom *found = nullptr;
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<TFrameCCHSPlayRoom *>(f->m_Tabs.frame_At(i)))
            found = r;
    return found;
}

// The pieces of the board as one word: a code per point ("." for none), rows from black's back.
QString position(const TKZCCBoard &b)
{
    QString s;
    for (int y = 0; y < KZCC_BD_ROWS; ++y)
        for (int x = 0; x < KZCC_BD_COLS; ++x) {
            const CSCCStone st = b.get_StoneAt(QPoint(x, y));
            s += st.is_Occupied() ? QString::number(st.c_col * 10 + st.c_type) : QStringLiteral(".");
        }
    return s;
}

QString word(QString s)
{
    return s.replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace uiscriptcchs_detail

bool TKZUiScript::run_CChs(const QString &cmd, const QString &arg)
{
    using namespace uiscriptcchs_detail;
    if (cmd == QLatin1String("ccnotremind")) {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<TDialogSysInfoQuery3 *>(w);
            if (!d || !d->isVisible())
                continue;
            if (!d->ChkBox_NotRmd->isChecked())
                d->ChkBox_NotRmd->click();
            for (TKZImgGdiBitBtn *b : {d->Btn_OK, d->Btn_Cancel})
                if (b->isVisible()) {
                    emit b->clicked();
                    break;
                }
            ++n;
        }
        qInfo("ui: ccnotremind n=%d", n);
        return true;
    }
    if (cmd == QLatin1String("ccinvite")) {
        qInfo("ui: ccinvite %s", m_Form->m_Session.apply_Game(1, arg) ? "sent" : "refused");
        return true;
    }
    if (cmd == QLatin1String("ccterms")) {
        TDlgCCGmConsult *d = shownConsult();
        if (arg == QLatin1String("shown")) {
            qInfo("ui: ccterms shown=%d", d ? 1 : 0);
            return true;
        }
        if (!d) {
            qInfo("ui: ccterms no dialog shown");
            return true;
        }
        if (uiscript_Shut(d, arg))
            return true;
        const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.value(0) == QLatin1String("where")) {
            // Where the dialog stands on the screen, and the room's chat entry under it.
            const QRect dr = d->frameGeometry();
            const QRect sr = d->screen() ? d->screen()->availableGeometry() : QRect();
            TFrameCCHSPlayRoom *r = ccRoom(m_Form);
            QRect cr;
            if (r && r->Edit_Chat && r->Edit_Chat->isVisible())
                cr = QRect(r->Edit_Chat->mapToGlobal(QPoint(0, 0)), r->Edit_Chat->size());
            const auto rect = [](const QRect &q) {
                return QStringLiteral("%1,%2,%3,%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
            };
            QStringList colours;
            for (int i = 0; i < d->CBox_StCol->count(); ++i)
                colours << d->CBox_StCol->itemText(i);
            qInfo("ui: ccterms where dlg=%s screen=%s chat=%s colours=%s", qUtf8Printable(rect(dr)),
                  qUtf8Printable(rect(sr)), qUtf8Printable(cr.isNull() ? QStringLiteral("none") : rect(cr)),
                  qUtf8Printable(colours.join(QLatin1Char('|'))));
            return true;
        }
        for (const QString &kv : parts.mid(1)) {
            const QString key = kv.section(QLatin1Char('='), 0, 0), val = kv.section(QLatin1Char('='), 1);
            if (key == QLatin1String("regret")) {
                d->CkBox_Regret->setChecked(val == QLatin1String("on"));
                continue;
            }
            QComboBox *box = key == QLatin1String("time_base")   ? d->CBox_AllTime
                             : key == QLatin1String("time_step") ? d->CBox_StepTime
                             : key == QLatin1String("stone_col") ? d->CBox_StCol
                                                                 : nullptr;
            if (box && val.startsWith(QLatin1String("idx:")))
                box->setCurrentIndex(val.mid(4).toInt());
        }
        const QString which = parts.value(0);
        QPushButton *b = which == QLatin1String("edit")     ? d->Btn_Edit
                         : which == QLatin1String("cancel") ? d->Btn_Cancel
                                                            : d->Btn_Agree;
        qInfo("ui: ccterms %s", qUtf8Printable(which));
        b->click();
        return true;
    }
    if (cmd == QLatin1String("ccstudydlg")) {
        TDlgCChsQPStudy *d = m_Form->cchs_Desk() ? m_Form->cchs_Desk()->get_CChsStudyDlg() : nullptr;
        if (!d)
            qInfo("ui: ccstudydlg none");
        else
            qInfo("ui: ccstudydlg room=%d moves=%d idx=%d", d->Room_Num, d->manager()->record_Moves(),
                  d->manager()->Index_QPStep);
        return true;
    }
    if (cmd == QLatin1String("ccviewer")) {
        auto *pc = dynamic_cast<TFMCCQPPc *>(m_Form->m_Entry.open_PcCC());
        const bool ok = pc && pc->load_LocalFile(arg);
        qInfo("ui: ccviewer loaded=%d moves=%d", ok ? 1 : 0, pc ? pc->manager()->record_Moves() : -1);
        return true;
    }
    if (cmd == QLatin1String("ccviewersv") || cmd == QLatin1String("ccviewerst")
        || cmd == QLatin1String("ccviewerstep")) {
        auto *pc = dynamic_cast<TFMCCQPPc *>(m_Form->m_Entry.open_PcCC());
        TKZCChsTrsBean *b = m_Form->cchsTrsBean();
        if (!pc || !b) {
            qInfo("ui: ccviewer none");
            return true;
        }
        const QString kind = arg.section(QLatin1Char(' '), 0, 0), id = arg.section(QLatin1Char(' '), 1, 1);
        if (cmd == QLatin1String("ccviewersv") && kind == QLatin1String("list"))
            pc->Mnu_ServerSGF->trigger();
        else if (cmd == QLatin1String("ccviewerstep"))
            pc->Btn_StepClick(arg.toInt());
        else if (cmd == QLatin1String("ccviewerst"))
            qInfo("ui: ccviewerst moves=%d idx=%d boc=%d pages=%d", pc->manager()->record_Moves(),
                  pc->manager()->Index_QPStep, pc->is_bocqp ? 1 : 0, pc->page_Loads());
        else if (kind == QLatin1String("qx"))
            b->dts_CChsSclAppQPINFO(QPPC_CC_ROOMID, id);
        else if (kind == QLatin1String("vr"))
            b->dts_CCAppVRGmQPInfo(QPPC_CC_ROOMID, id);
        else
            b->dts_CCAppBocQPInfo(QPPC_CC_ROOMID, id);
        return true;
    }
    if (cmd != QLatin1String("ccclick") && cmd != QLatin1String("ccpress") && cmd != QLatin1String("ccroom")
        && cmd != QLatin1String("ccreview") && cmd != QLatin1String("ccmark") && cmd != QLatin1String("ccgive")
        && cmd != QLatin1String("ccmemo") && cmd != QLatin1String("ccdgm") && cmd != QLatin1String("ccchat")
        && cmd != QLatin1String("ccchathtml"))
        return false;
    TFrameCCHSPlayRoom *r = ccRoom(m_Form);
    if (!r) {
        qInfo("ui: ccroom none");
        return true;
    }
    TKZCCGMPlayMng *m = r->manager();
    // As a mouse: a window under a modal box gets no click.
    QWidget *modal = QApplication::activeModalWidget();
    const bool blocked = modal && modal != r->window() && !modal->isAncestorOf(r);
    if (cmd == QLatin1String("ccclick") && blocked) {
        qInfo("ui: click not possible");
    } else if (cmd == QLatin1String("ccclick")) {
        m->click_Point(
            QPoint(arg.section(QLatin1Char(' '), 0, 0).toInt(), arg.section(QLatin1Char(' '), 1, 1).toInt()));
    } else if (cmd == QLatin1String("ccmark")) {
        if (r->ChkBox_AddMark->isEnabled())
            r->ChkBox_AddMark->setChecked(arg == QLatin1String("on"));
        else
            qInfo("ui: ccmark not possible");
    } else if (cmd == QLatin1String("ccchat")) {
        qInfo("ui: ccchat text=%s",
              qUtf8Printable(r->WBsw_ChatInfo->toPlainText().split(QLatin1Char('\n')).join(QLatin1Char('|'))));
    } else if (cmd == QLatin1String("ccchathtml")) {
        qInfo("ui: ccchathtml n=%d", int(r->WBsw_ChatInfo->toHtml().count(arg)));
    } else if (cmd == QLatin1String("ccdgm")) {
        r->show_StudyDlg();
        TDlgCChsQPStudy *d = m_Form->cchs_Desk() ? m_Form->cchs_Desk()->get_CChsStudyDlg() : nullptr;
        if (d) {
            d->Memo_ScmDgm->setPlainText(arg);
            d->send_Dgm(0);
        }
        qInfo("ui: ccdgm study=%d room=%d", d ? 1 : 0, d ? d->Room_Num : 0);
    } else if (cmd == QLatin1String("ccmemo")) {
        qInfo("ui: ccmemo lines=%s",
              qUtf8Printable(r->Memo_ResultInfo->toPlainText().split(QLatin1Char('\n')).join(QLatin1Char('|'))));
    } else if (cmd == QLatin1String("ccgive")) {
        r->USID_SHOW = arg;
        r->MenuUs_UsDisOwnerClick();
    } else if (cmd == QLatin1String("ccreview")) {
        QStringList mk;
        for (const KZCC_MARK &k : m->Add_Marks)
            mk << QStringLiteral("%1@%2,%3").arg(k.mk_val).arg(k.mk_pos.x()).arg(k.mk_pos.y());
        qInfo("ui: ccreview discuss=%d holder=%s mode=%d idx=%d std=%d marks=%s reddown=%d board=%s",
              r->Is_Discuss ? 1 : 0, qUtf8Printable(r->DisChg_Usid), m->Mng_Mode, m->Index_QPStep, m->Index_StdStep,
              qUtf8Printable(mk.join(QLatin1Char(';'))), m->paint_ctrl->Is_RedDown() ? 1 : 0,
              qUtf8Printable(position(*m->the_board)));
    } else if (cmd == QLatin1String("ccpress")) {
        QWidget *b = r->findChild<QPushButton *>(arg);
        if (!b)
            b = r->findChild<TKZImgGdiBitBtn *>(arg);
        // A button out of sight (the hidden tool bar's) is as out of reach as a disabled one.
        if (!b || !b->isEnabled() || !b->isVisibleTo(r) || blocked)
            qInfo("ui: ccpress %s not possible", qUtf8Printable(arg));
        else if (auto *pb = qobject_cast<QPushButton *>(b))
            pb->click();
        else
            uiscript_Click(b);
    } else {
        QStringList mv;
        for (const CSCCMovPs &s : m->the_board->play_history.stone_movs)
            mv << QStringLiteral("%1,%2,%3,%4")
                      .arg(s.src_pos.x())
                      .arg(s.src_pos.y())
                      .arg(s.dst_pos.x())
                      .arg(s.dst_pos.y());
        const QStringList memo = r->Memo_ResultInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        qInfo("ui: ccroom=%d type=%d mode=%d turn=%d red=%s black=%s moves=%s rd=%d bk=%d rdclock=%s bkclock=%s "
              "result=%s memo=%s rdname=%s bkname=%s lit=%s alarm=%s",
              r->get_RoomNum(), r->get_RoomType(), m->Mng_Mode, m->Game_Turn ? 1 : 0, qUtf8Printable(r->gm_usid_rd),
              qUtf8Printable(r->gm_usid_bk), qUtf8Printable(mv.join(QLatin1Char(';'))), r->Time_RD_Base,
              r->Time_BK_Base, qUtf8Printable(word(r->SpTm_Rd_AllTm->text())),
              qUtf8Printable(word(r->SpTm_BK_AllTm->text())), qUtf8Printable(word(r->gm_ovrst)),
              qUtf8Printable(memo.isEmpty() ? QString() : word(memo.last())),
              qUtf8Printable(word(r->Label_RedName->text())), qUtf8Printable(word(r->Label_BlackName->text())),
              qUtf8Printable(uiscript_Lit({{'r', r->SpTm_Rd_AllTm}, {'b', r->SpTm_BK_AllTm}})),
              qUtf8Printable(uiscript_Alarm({{'r', r->SpTm_Rd_AllTm}, {'b', r->SpTm_BK_AllTm}})));
    }
    return true;
}
