// Test commands of the official contest console and the participants' view:
//   cntbtn           clicks the contest button of the tool bar
//   cntmng [start|stop|stgpage|create|stgope|series|vtbrefh|vtbdown|pick<n>|lvpick<n>|page<n>]
//                    clicks the console's score contest button, shows its stage page, creates a
//                    personal Go series, applies the first stage operation to the first level of
//                    the last series, selects the last series, selects it and clicks its player
//                    pairings' refresh button (when enabled), moves every player pairing into the
//                    operation list, clicks series row n or level row n (from 0) with the mouse,
//                    or clicks left page button n (from 0);
//                    prints "ui: cntmng shown=<0|1> start=<0|1> stop=<0|1> series=<count>
//                    kinds=<per series row the game kind its icon shows, -1 none> marks=<per
//                    series row 1 when it carries the mark picture> lvmarks=<the same per level
//                    row> levels=<count> vtb=<player pairing rows> vtbnick=<first nickname of the last
//                    row> vtbst=<its status caption> vtbres=<that caption without its blanks>
//                    pjsbtns=<participants' and results' buttons enabled, 0|1 each>
//                    pjsnote=<the participants page's note without its blanks> plain=<1 when the
//                    chosen series row is drawn in one colour between its mark and its kind's icon>
//                    ops=<the stage operations offered, joined by
//                    ","> stage=<stage caption of the first level>"
//   cntview          prints "ui: cntview shown=<0|1> ps=<personal contests> grp=<team contests>
//                    pjs=<personal knockout contests> stage=<stage caption of the first one>"
//   cntrows ps|grp   prints "ui: cntrows rows=<level/name/stage of each row of the view's personal
//                    or team contest page, joined by "|">"
//   cntshot <file>   saves a picture of the open console or view
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgQXCntMng.h"
#include "CDlgQXCntOpe.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMDlgMnger.h"

#include "CKZHanvoLogicDef.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QTreeWidget>

bool TKZUiScript::run_CntConsole(const QString &cmd, const QString &arg)
{
    TQXMForm &f = *m_Form;
    auto *mng = f.QXMDlg_Mnger ? qobject_cast<TDlgQXCntMng *>(f.QXMDlg_Mnger->get_Dlg(DGTP_QXCNTMNG)) : nullptr;
    auto *view = f.QXMDlg_Mnger ? qobject_cast<TDlgQXCntOpe *>(f.QXMDlg_Mnger->get_Dlg(DGTP_QXCNTOPE)) : nullptr;
    if (cmd == QLatin1String("cntbtn")) {
        f.m_Tools.doRBtn_Cnt();
        return true;
    }
    if (cmd == QLatin1String("cntmng")) {
        if (mng && arg == QLatin1String("start"))
            mng->SBtn_QXScrCtClick(true);
        else if (mng && arg == QLatin1String("stop"))
            mng->SBtn_QXScrCtClick(false);
        else if (mng && arg == QLatin1String("stgpage") && mng->tsbtn_list.size() > 2)
            Q_EMIT mng->tsbtn_list[2]->clicked();
        else if (mng && arg == QLatin1String("create"))
            mng->SBtn_CrtOkClick();
        else if (mng && arg == QLatin1String("stgope") && mng->LstVw_JSList->topLevelItemCount() > 0) {
            // The newest series is listed last.
            mng->select_Series(mng->LstVw_JSList->topLevelItemCount() - 1);
            mng->SBtn_Stg_StgOpeClick();
        } else if (mng && (arg == QLatin1String("series") || arg == QLatin1String("vtbrefh"))
                   && mng->LstVw_JSList->topLevelItemCount() > 0) {
            mng->select_Series(mng->LstVw_JSList->topLevelItemCount() - 1);
            if (arg == QLatin1String("vtbrefh") && mng->SBtn_VtbRefh[0]->S_Enabled())
                Q_EMIT mng->SBtn_VtbRefh[0]->clicked();
        } else if (mng && arg == QLatin1String("vtbdown")) {
            mng->LstVw_VsTb[0]->selectAll();
            Q_EMIT mng->SBtn_TsDw[0]->clicked();
        } else if (mng && arg.startsWith(QLatin1String("page")) && arg.mid(4).toInt() < mng->tsbtn_list.size()) {
            Q_EMIT mng->tsbtn_list[arg.mid(4).toInt()]->clicked();
        } else if (mng && (arg.startsWith(QLatin1String("pick")) || arg.startsWith(QLatin1String("lvpick")))) {
            QTreeWidget *lv = arg.startsWith(QLatin1String("lv")) ? mng->LstVw_CntLvList : mng->LstVw_JSList;
            if (QTreeWidgetItem *it = lv->topLevelItem(arg.mid(arg.indexOf(QLatin1String("pick")) + 4).toInt())) {
                QWidget *vp = lv->viewport();
                const QPointF at = lv->visualItemRect(it).center();
                for (const auto &[t, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                              std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
                    QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                    QCoreApplication::sendEvent(vp, &e);
                }
            }
        }
        const auto shows = [&f](const QIcon &ic, int32_t idx) {
            const QImage want = f.get_ListIcon(idx).pixmap(16, 16).toImage();
            return !ic.isNull() && !want.isNull() && ic.pixmap(16, 16).toImage() == want;
        };
        QStringList kinds, marks, lvmarks;
        for (int i = 0; mng && i < mng->LstVw_JSList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = mng->LstVw_JSList->topLevelItem(i);
            int kind = -1;
            for (int k = 0; k < 5 && kind < 0; ++k)
                if (shows(it->icon(1), get_ChessTypeImgIdx(k)))
                    kind = k;
            kinds << QString::number(kind);
            marks << QString::number(shows(it->icon(0), TDlgQXCntMng::MARK_IMG) ? 1 : 0);
        }
        for (int i = 0; mng && i < mng->LstVw_CntLvList->topLevelItemCount(); ++i)
            lvmarks << QString::number(shows(mng->LstVw_CntLvList->topLevelItem(i)->icon(0), TDlgQXCntMng::MARK_IMG));
        // The chosen series row as drawn: one colour between its mark and its kind's icon.
        int plain = -1;
        if (const QTreeWidgetItem *cur = mng ? mng->LstVw_JSList->currentItem() : nullptr) {
            const QImage img = mng->LstVw_JSList->viewport()->grab().toImage();
            const QRect r = mng->LstVw_JSList->visualItemRect(cur);
            QSet<QRgb> seen;
            for (int x = 20; x < mng->LstVw_JSList->columnWidth(0); ++x)
                for (int y = r.top() + 1; y < r.bottom(); ++y)
                    seen.insert(img.pixel(x, y));
            plain = seen.size() == 1 ? 1 : 0;
        }
        const QTreeWidget *lv = mng ? mng->LstVw_CntLvList : nullptr;
        const QTreeWidget *vtb = mng ? mng->LstVw_VsTb[0] : nullptr;
        const QTreeWidgetItem *last =
            vtb && vtb->topLevelItemCount() > 0 ? vtb->topLevelItem(vtb->topLevelItemCount() - 1) : nullptr;
        QStringList ops;
        for (int i = 0; mng && i < mng->Cmbox_EndOpe->count(); ++i)
            ops << mng->Cmbox_EndOpe->itemText(i);
        qInfo("ui: cntmng shown=%d start=%d stop=%d series=%d kinds=%s marks=%s lvmarks=%s levels=%d vtb=%d vtbnick=%s "
              "vtbst=%s vtbres=%s pjsbtns=%d,%d pjsnote=%s plain=%d ops=%s stage=%s",
              mng && mng->isVisible() ? 1 : 0, mng && mng->SBtn_QXScrCtStart->S_Enabled() ? 1 : 0,
              mng && mng->SBtn_QXScrCtStop->S_Enabled() ? 1 : 0, mng ? mng->LstVw_JSList->topLevelItemCount() : 0,
              qUtf8Printable(kinds.join(QLatin1Char(','))), qUtf8Printable(marks.join(QLatin1Char(','))),
              qUtf8Printable(lvmarks.join(QLatin1Char(','))), lv ? lv->topLevelItemCount() : 0,
              vtb ? vtb->topLevelItemCount() : 0, qUtf8Printable(last ? last->text(2) : QString()),
              qUtf8Printable(last ? last->text(6) : QString()),
              qUtf8Printable(last ? last->text(6).remove(QLatin1Char(' ')) : QString()),
              mng && mng->SBtn_Sh_PJSUSList->S_Enabled() ? 1 : 0, mng && mng->SBtn_Sh_PJSRst->S_Enabled() ? 1 : 0,
              qUtf8Printable(mng ? mng->Lbl_PJSNote->text().remove(QLatin1Char(' ')) : QString()), plain,
              qUtf8Printable(ops.join(QLatin1Char(','))),
              qUtf8Printable(lv && lv->topLevelItemCount() > 0 ? lv->topLevelItem(0)->text(2) : QString()));
        return true;
    }
    if (cmd == QLatin1String("cntview")) {
        const QTreeWidget *pjs = view ? view->LstVw_PsIf_UsLstCnt : nullptr;
        qInfo("ui: cntview shown=%d ps=%d grp=%d pjs=%d stage=%s", view && view->isVisible() ? 1 : 0,
              view ? view->LstVw_PsIf_CntLevLst->topLevelItemCount() : 0,
              view ? view->LstVw_GrpIf_CntLst->topLevelItemCount() : 0, pjs ? pjs->topLevelItemCount() : 0,
              qUtf8Printable(pjs && pjs->topLevelItemCount() > 0 ? pjs->topLevelItem(0)->text(3) : QString()));
        return true;
    }
    if (cmd == QLatin1String("cntrows")) {
        const QTreeWidget *lv =
            view ? (arg == QLatin1String("grp") ? view->LstVw_GrpIf_CntLst : view->LstVw_PsIf_CntLevLst) : nullptr;
        QStringList rows;
        for (int i = 0; lv && i < lv->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = lv->topLevelItem(i);
            rows << it->text(1) + QLatin1Char('/') + it->text(2) + QLatin1Char('/') + it->text(3);
        }
        qInfo("ui: cntrows rows=%s", qUtf8Printable(rows.join(QLatin1Char('|'))));
        return true;
    }
    if (cmd == QLatin1String("cntshot")) {
        QWidget *w = mng ? static_cast<QWidget *>(mng) : view;
        if (w) {
            w->grab().save(arg);
            qInfo("ui: cntshot %s", qUtf8Printable(arg));
        }
        return true;
    }
    return false;
}
