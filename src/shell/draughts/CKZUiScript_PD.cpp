// Test commands of the draughts play room:
//   pdinvite <usid>        the main window's draughts invitation to that user
//   pdterms <agree|edit|refuse> [white|black|random] [time=<main seconds>] [step=<seconds a move>] [regret]
//                          the shown condition dialog, its colour (the shower's side), main time,
//                          seconds added a move and take-backs (3) set first; "pdterms escape" and
//                          "pdterms close" end it by Escape and by a window manager's close;
//                          "pdterms shown" prints "ui: pdterms shown=<0|1>", whether it is shown
//   pdclick <square>       a left click on that square (1-50) of the play room's board
//   pdpress <button>       a button of the play room by its name (Btn_ToLoss, Btn_StandOff, ...)
//   pdroom                 prints "ui: pdroom room=<n> type=<2|3> status=<n> mode=<board mode>
//                          turn=<0|1> self=<1|2|-1> moves=<n> pos=<W..:B..> grid=<rows> result=<code>
//                          wt=<s> bk=<s> users=<n> wtclock=<shown> bkclock=<shown>" or "ui: pdroom none";
//                          a clock as the player reads it, "hidden" when it is not shown; then
//                          "resign=<w>x<h>", the size of the shown 认输 button, and "tab=<the room's tab
//                          caption>" (blanks as "_"), "lit=<clocks shown running: w, b or ->",
//                          "alarm=<clocks in the last seconds' red: w, b or ->",
//                          "uscap=<the user list's first column caption>" (blanks as "_")
//   pdshot <file>          the play room's picture saved to the file
//   pdinfo                 prints "ui: pdinfo text=<the room's pane as the player reads it>"
//   pdchathtml <needle>    prints "ui: pdchathtml n=<times the needle stands in the room's pane's HTML>"
//   pddgm <note>           the play room's study button, then the study window begins a study and
//                          sends it to the room as a diagram with that note; prints "ui: pddgm
//                          study=<0|1> room=<the study window's room>"
//   pdpoint <square>       the pointer moves over that square (1-50) of the play room's board; prints
//                          "ui: pdpoint cursor=<board|hand|arrow|other>", board being the program's
//                          own board cursor
//   pdfit                  prints "ui: pdfit rooms=<draughts rooms shown> texts=<a|b|...> cut=<name:need/have,...
//                          or ->": the time lines and the players' names of every draughts room shown,
//                          and those whose text is not seen whole (cut by the label or by a panel
//                          around it)
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include <QTextBrowser>

#include "CDlgPDGmConsult.h"
#include "CDlgPDQPStudy.h"
#include "CFmPDGmRoomBase.h"
#include "CQXMPDDesk.h"
#include "CFmPDQXNmGmPlayRm.h"
#include "CKZFitLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPDGmPlyMnger.h"
#include "CKZPDQiPu.h"
#include "CTenroLayerBoardCtrl.h"
#include "CTenroResourceMIX.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

namespace uiscriptpd_detail {
// The caption of the main window's tab that holds the room.
QString tab_Caption(const QWidget *room)
{
    for (QWidget *p = room->parentWidget(); p; p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == room || tabs->widget(i)->isAncestorOf(room))
                    return tabs->tabText(i);
            break;
        }
    return QStringLiteral("-");
}
QString position(const TKZPDGmPlyMnger &m)
{
    QStringList w, b;
    for (int n = 1; n <= 50; ++n) {
        const TPDStone *st = m.the_board->stone_At(CKZPDLogicDef::get_SquarePt(n));
        const bool king = st && st->st_tp == PDSTTP_KG;
        const QString s = (king ? QStringLiteral("K") : QString()) + QString::number(n);
        if (st && st->st_col == PDCOL_WT)
            w << s;
        else if (st && st->st_col == PDCOL_BK)
            b << s;
    }
    return QStringLiteral("W") + w.join(QLatin1Char(',')) + QStringLiteral(":B") + b.join(QLatin1Char(','));
}

} // namespace uiscriptpd_detail

bool TKZUiScript::run_PD(const QString &cmd, const QString &arg)
{
    using namespace uiscriptpd_detail;
    if (!cmd.startsWith(QLatin1String("pd")))
        return false;
    if (cmd == QLatin1String("pdfit")) {
        // the play rooms on tabs and the contest rooms, which may stand in their full-screen windows
        int rooms = 0;
        QStringList texts, cut;
        for (QWidget *w : QApplication::allWidgets()) {
            auto *room = dynamic_cast<TFmPDGmRoomBase *>(w);
            if (!room || !room->isVisible())
                continue;
            ++rooms;
            for (QLabel *l : {room->Label_LmtmInfo, room->Label_SctTmInfo, room->Label_WTName, room->Label_BKName}) {
                if (!l->isVisible())
                    continue;
                texts << uiscript_Word(l->text());
                const QString c = label_CutOf(l);
                if (!c.isEmpty())
                    cut << c;
            }
        }
        qInfo("ui: pdfit rooms=%d texts=%s cut=%s", rooms, qUtf8Printable(texts.join(QLatin1Char('|'))),
              cut.isEmpty() ? "-" : qUtf8Printable(cut.join(QLatin1Char(','))));
        return true;
    }
    if (cmd == QLatin1String("pdinvite")) {
        qInfo("ui: pdinvite %s", m_Form->m_Session.apply_Game(3, arg) ? "sent" : "refused");
        return true;
    }
    if (cmd == QLatin1String("pdterms")) {
        TDlgPDGmConsult *d = uiscript_Shown<TDlgPDGmConsult>();
        if (arg == QLatin1String("shown")) {
            qInfo("ui: pdterms shown=%d", d ? 1 : 0);
            return true;
        }
        if (!d) {
            qInfo("ui: pdterms no dialog");
            return true;
        }
        if (uiscript_Shut(d, arg))
            return true;
        const QStringList words = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &w : words) {
            if (w == QLatin1String("white") || w == QLatin1String("black") || w == QLatin1String("random"))
                d->CBox_StCol->setCurrentIndex(w == QLatin1String("white") ? 0 : w == QLatin1String("black") ? 1 : 2);
            else if (w == QLatin1String("regret")) {
                d->ChkBox_CanRegt->setChecked(true);
                d->CmBox_RegCt->setEnabled(true);
                d->CmBox_RegCt->setCurrentIndex(1);
            } else if (w.startsWith(QLatin1String("time="))) {
                const int32_t secs = w.mid(5).toInt();
                for (int i = 0; i < d->CBox_AllTime->count(); ++i)
                    if (d->get_AllTimeVal(i) == secs)
                        d->CBox_AllTime->setCurrentIndex(i);
            } else if (w.startsWith(QLatin1String("step="))) {
                const int32_t secs = w.mid(5).toInt();
                for (int i = 0; i < d->CBox_StepAdSnd->count(); ++i)
                    if (d->get_StepAdSndVal(i) == secs)
                        d->CBox_StepAdSnd->setCurrentIndex(i);
            }
        }
        const QString act = words.value(0);
        TKZImgGdiBitBtn *b = act == QLatin1String("edit")     ? d->Btn_Edit
                             : act == QLatin1String("refuse") ? d->Btn_Cancel
                                                              : d->Btn_Agree;
        qInfo("ui: pdterms %s", qUtf8Printable(act));
        b->Click();
        return true;
    }
    TFmPDQXNmGmPlayRm *r = uiscript_Room<TFmPDQXNmGmPlayRm>(m_Form);
    if (!r) {
        qInfo("ui: %s none", qUtf8Printable(cmd));
        return true;
    }
    TKZPDGmPlyMnger *m = r->PdCtrl_Mnger.get();
    if (cmd == QLatin1String("pdclick")) {
        const QRect c = m->paint_ctrl->get_CellRect(CKZPDLogicDef::get_SquarePt(arg.toInt()));
        if (c.isEmpty()) {
            qInfo("ui: pdclick no square %s", qUtf8Printable(arg));
            return true;
        }
        m->doMouse_Down(Qt::LeftButton, Qt::NoModifier, c.center().x(), c.center().y());
    } else if (cmd == QLatin1String("pdpress")) {
        auto *b = r->findChild<TKZImgGdiBitBtn *>(arg);
        if (!b || !b->isEnabled())
            qInfo("ui: pdpress %s not possible", qUtf8Printable(arg));
        else
            b->Click();
    } else if (cmd == QLatin1String("pdroom")) {
        const TKZPDQiPu *qp = r->qp_Record();
        auto shown = [](const QLabel *l) { return l->isVisibleTo(l->window()) ? l->text() : QStringLiteral("hidden"); };
        qInfo("ui: pdroom room=%d type=%d status=%d mode=%d turn=%d self=%d moves=%d pos=%s grid=%s result=%s wt=%d "
              "bk=%d users=%d wtclock=%s bkclock=%s resign=%dx%d tab=%s lit=%s alarm=%s uscap=%s",
              r->get_RoomNum(), r->get_RoomType(), r->Status_CntGm, m->Mng_Mode, m->Game_Turn ? 1 : 0,
              r->is_SelfIsFirst(), qp ? int(qp->stone_id.size()) : 0, qUtf8Printable(position(*m)),
              qUtf8Printable(r->grid_Text().isEmpty() ? QStringLiteral("-") : r->grid_Text()),
              qUtf8Printable(r->GmOverRst_Code.isEmpty() ? QStringLiteral("-") : r->GmOverRst_Code),
              r->GmTm_Fst.tm_remall, r->GmTm_Sct.tm_remall, r->LstVw_UsList->topLevelItemCount(),
              qUtf8Printable(shown(r->SpTm_Wt_AllTm)), qUtf8Printable(shown(r->SpTm_BK_AllTm)), r->Btn_ToLoss->width(),
              r->Btn_ToLoss->height(), qUtf8Printable(tab_Caption(r).replace(QLatin1Char(' '), QLatin1Char('_'))),
              qUtf8Printable(uiscript_Lit({{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}})),
              qUtf8Printable(uiscript_Alarm({{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}})),
              qUtf8Printable(r->LstVw_UsList->headerItem()->text(0).replace(QLatin1Char(' '), QLatin1Char('_'))));
    } else if (cmd == QLatin1String("pdpoint")) {
        const QRect c = m->paint_ctrl->get_CellRect(CKZPDLogicDef::get_SquarePt(arg.toInt()));
        TTenroBoardLayer *top = m->paint_ctrl->ctl_msdrt;
        if (c.isEmpty() || !top) {
            qInfo("ui: pdpoint no square %s", qUtf8Printable(arg));
            return true;
        }
        const QPointF at(c.center());
        QMouseEvent e(QEvent::MouseMove, at, top->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(top, &e);
        const QCursor cur = top->cursor();
        const QCursor *own = m_Form->RES_MIX ? &m_Form->RES_MIX->crs_KZ : nullptr;
        const char *name = cur.shape() == Qt::PointingHandCursor ? "hand"
                           : cur.shape() == Qt::ArrowCursor      ? "arrow"
                           : cur.shape() == Qt::BitmapCursor && own && !own->pixmap().isNull()
                                   && cur.pixmap().toImage() == own->pixmap().toImage()
                               ? "board"
                               : "other";
        qInfo("ui: pdpoint cursor=%s", name);
    } else if (cmd == QLatin1String("pdchathtml")) {
        qInfo("ui: pdchathtml n=%d", int(r->Wbw_LkOnChat->toHtml().count(arg)));
    } else if (cmd == QLatin1String("pddgm")) {
        if (r->Btn_RStudy->isEnabled())
            r->Btn_RStudy->Click();
        TDlgPDQPStudy *d = m_Form->pd_Desk() ? m_Form->pd_Desk()->get_StudyDlg() : nullptr;
        if (d) {
            d->goQP_Study_Begin();
            d->REdIf_Scl->setPlainText(arg);
            d->toSndScmDgm_ToRoom();
        }
        qInfo("ui: pddgm study=%d room=%d", d ? 1 : 0, d ? d->Room_Num : 0);
    } else if (cmd == QLatin1String("pdinfo")) {
        qInfo("ui: pdinfo text=%s", qUtf8Printable(r->Wbw_LkOnChat->toPlainText().simplified()));
    } else if (cmd == QLatin1String("pdshot")) {
        qInfo("ui: pdshot %s", r->window()->grab().save(arg) ? "saved" : "failed");
    } else {
        return false;
    }
    return true;
}
