// Test commands of the chess record lists:
//   qplist user <id>       the user information window's chess-records button for that user
//   qplist bottom          the user list scrolled to its last row
//   qplist open <row>      a double click on a row of the user list
//   qplist                 prints "ui: qplist shown=<0|1> rows=<n> enough=<0|1> enabled=<0|1>
//                          study=<0|1>"
//   svqplist viewer        the record viewer's server-record button (the viewer opened first);
//                          every svqplist command works on the chess list, else the Chinese-chess one
//   svqplist search <kind> <key> <text>  record kind and search key by their box positions
//   svqplist open <list> <row>  a double click on a row of a list (0 own .. 3 broadcasts)
//   svqplist shot <file>   a picture of the dialog
//   svqplist close         closes the dialog (its title bar's close button)
//   rcdlist open <1|2>     the recording list of Chinese chess or chess, made on first use
//   rcdlist row <n>        a double click on row n of the list in front
//   rcdlist pwd <text|->   the password box of the list in front answers with text ("-": cancelled)
//                          and notes "ui: rcdlist pwdasked fee=<0|1>" when it is asked
//   rcdlist                prints "ui: rcdlist shown=<0|1> types=<n> found=<n> busy=<0|1> loading=<0|1>
//                          row=<the first row of the list in front, its cells by |>",
//                          or "ui: rcdlist shown=0 none=1" without a shown list
//   svqplist               prints "ui: svqplist shown=<0|1> busy=<0|1> rows=<own>,<other>,<vrgm>,<boc>
//                          tab=<n>"
//   qplistus user <kind> <id>  the user information window's records button of that game kind (0-3)
//   qplistus bottom        the user record list scrolled to its last row (any game kind)
//   qplistus               prints "ui: qplistus shown=<0|1> rows=<n> enough=<0|1> enabled=<0|1>
//                          busy=<0|1 a page asked and not come>"; after bottom, as the list stands
//                          right after the scroll
//   qplistpd [open <row>]  the draughts record room (made on first use) and its server list with the
//                          own records, or a double click on one; prints "ui: qplistpd shown=<0|1>
//                          busy=<0|1> rows=<n> room=<0|1> moves=<n>"
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMIChsDesk.h"

#include "CDlgCChsSvQPList.h"
#include "CDlgChsRcdLists.h"
#include "CDlgPDQPLists.h"
#include "CFMPDQPPc.h"
#include "CKZPDQPStudyMnger.h"
#include "CDlgIChsQPStudy.h"
#include "CDlgIChsSvQPList.h"
#include "CDlgIChsUsQPList.h"
#include "CFMICQPPc.h"
#include "CKZCChsTrsBean.h"
#include "CKZGnrlTrsBean.h"
#include "CKZIChsTrsBean.h"
#include "CKZPagedListView.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

namespace uiscriptqplists_detail {

template <class D> D *top_Dlg(bool visibleFirst)
{
    D *any = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = dynamic_cast<D *>(w)) {
            if (!visibleFirst || d->isVisible())
                return d;
            any = d;
        }
    return any;
}

} // namespace uiscriptqplists_detail

void uiscript_ScrollToEnd(TKZPagedListView *lv)
{
    lv->scrollToBottom();
    lv->verticalScrollBar()->setValue(lv->verticalScrollBar()->maximum());
    lv->chk_NeedMore();
}

bool TKZUiScript::run_QPLists(const QString &cmd, const QString &arg)
{
    using namespace uiscriptqplists_detail;
    const QString sub = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    if (cmd == QLatin1String("qplist")) {
        auto *dlg = top_Dlg<TDlgIChsUsQPList>(false);
        if (sub == QLatin1String("user")) {
            if (TKZIChsTrsBean *b = ichsTrsBean())
                b->dts_IChsAppUserQPList(rest, rest, 0);
            return true;
        }
        if (!dlg) {
            qInfo("ui: qplist none");
            return true;
        }
        TKZPagedListView *lv = dlg->LstVw_UserSGF;
        if (sub == QLatin1String("bottom")) {
            uiscript_ScrollToEnd(lv);
        } else if (sub == QLatin1String("open")) {
            if (QTreeWidgetItem *it = lv->topLevelItem(rest.toInt())) {
                lv->setCurrentItem(it);
                emit lv->itemDoubleClicked(it, 1);
            }
        }
        const QWidget *study = m_Form->ichs_Desk() ? m_Form->ichs_Desk()->get_IChsStudyDlg() : nullptr;
        qInfo("ui: qplist shown=%d rows=%d enough=%d enabled=%d study=%d", dlg->isVisible() ? 1 : 0, lv->row_Count(),
              lv->is_Enough() ? 1 : 0, lv->isEnabled() ? 1 : 0, study && study->isVisible() ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("qplistus")) {
        if (sub == QLatin1String("user")) {
            const int kind = rest.section(QLatin1Char(' '), 0, 0).toInt();
            const QString id = rest.section(QLatin1Char(' '), 1, 1);
            if (kind == 0)
                m_Form->m_Records.req_UserRecords(id, id, 0);
            else if (kind == 1 && m_Form->cchsTrsBean())
                m_Form->cchsTrsBean()->dts_CChsAppUserQPList(id, id, 0);
            else if (kind == 2 && ichsTrsBean())
                ichsTrsBean()->dts_IChsAppUserQPList(id, id, 0);
            else if (kind == 3 && m_Form->GnrlTrs_Bean)
                m_Form->GnrlTrs_Bean->dSnd_QPALL_UsQpList(id, 3, 0);
            return true;
        }
        auto *dlg = top_Dlg<TDlgUsQPListBase>(true);
        if (!dlg) {
            qInfo("ui: qplistus none");
            return true;
        }
        TKZPagedListView *lv = dlg->LstVw_UserSGF;
        if (sub == QLatin1String("bottom")) {
            uiscript_ScrollToEnd(lv);
        }
        qInfo("ui: qplistus shown=%d rows=%d enough=%d enabled=%d busy=%d", dlg->isVisible() ? 1 : 0, lv->row_Count(),
              lv->is_Enough() ? 1 : 0, lv->isEnabled() ? 1 : 0, dlg->is_InReq() ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("rcdlist")) {
        if (sub == QLatin1String("open"))
            m_Form->m_Records.show_RcdList(rest.toInt());
        auto *dlg = top_Dlg<TDlgRcdListBase>(true);
        if (!dlg) {
            qInfo("ui: rcdlist shown=0 none=1");
            return true;
        }
        if (sub == QLatin1String("pwd")) {
            dlg->ask_Pwd = [rest](bool hasfee) {
                qInfo("ui: rcdlist pwdasked fee=%d", hasfee ? 1 : 0);
                TDlgRcdListBase::TPwdAnswer a;
                a.ok = rest != QLatin1String("-");
                a.pwd = a.ok ? rest : QString();
                return a;
            };
        }
        if (sub == QLatin1String("row")) {
            auto *lv = dynamic_cast<TKZPagedListView *>(dlg->PgCtrl->currentWidget());
            if (QTreeWidgetItem *it = lv ? lv->topLevelItem(rest.toInt()) : nullptr) {
                lv->setCurrentItem(it);
                emit lv->itemDoubleClicked(it, 1);
            }
        }
        QStringList row;
        const auto *front = dynamic_cast<TKZPagedListView *>(dlg->PgCtrl->currentWidget());
        if (const QTreeWidgetItem *it = front ? front->topLevelItem(0) : nullptr)
            for (int c = 0; c < it->columnCount(); ++c)
                row << it->text(c);
        qInfo("ui: rcdlist shown=%d types=%d found=%d busy=%d loading=%d row=%s", dlg->isVisible() ? 1 : 0,
              dlg->LstView_All->row_Count(), dlg->LstView_ScrResult->row_Count(), dlg->ctrl_On() ? 0 : 1,
              dlg->Panel_ShowInfo->isVisible() ? 1 : 0, qUtf8Printable(uiscript_Word(row.join(QLatin1Char('|')))));
        return true;
    }
    if (cmd == QLatin1String("qplistpd")) {
        auto *rm = dynamic_cast<TFMPDQPPc *>(m_Form->m_Entry.open_PcPD());
        auto *dlg = top_Dlg<TDlgSvQPListPD>(true);
        if (!dlg || !dlg->isVisible()) {
            m_Form->m_Records.show_PDSvQPList();
            dlg = top_Dlg<TDlgSvQPListPD>(true);
        }
        if (dlg && sub == QLatin1String("open"))
            if (QTreeWidgetItem *it = dlg->Lists[0]->topLevelItem(rest.toInt())) {
                dlg->Lists[0]->setCurrentItem(it);
                emit dlg->Lists[0]->itemDoubleClicked(it, 1);
            }
        qInfo("ui: qplistpd shown=%d busy=%d rows=%d room=%d moves=%d", dlg && dlg->isVisible() ? 1 : 0,
              dlg && dlg->is_InReq() ? 1 : 0, dlg ? dlg->Lists[0]->row_Count() : 0, rm ? 1 : 0,
              rm ? int(rm->PdCtrl_Mnger->qp_obj->stone_id.size()) : 0);
        return true;
    }
    if (cmd != QLatin1String("svqplist"))
        return false;
    if (sub == QLatin1String("viewer")) {
        for (QFrame *fr : m_Form->findChildren<QFrame *>())
            if (auto *v = dynamic_cast<TFMICQPPc *>(fr)) {
                v->Mnu_ServerSGFClick();
                break;
            }
    }
    // the chess client's list, else the Chinese-chess one (a school room's)
    TDlgSvQPListBase *dlg = top_Dlg<TDlgIChsSvQPList>(true);
    if (!dlg)
        dlg = top_Dlg<TDlgCChsSvQPList>(true);
    if (!dlg) {
        qInfo("ui: svqplist none");
        return true;
    }
    if (sub == QLatin1String("search")) {
        const int kind = rest.section(QLatin1Char(' '), 0, 0).toInt(),
                  key = rest.section(QLatin1Char(' '), 1, 1).toInt();
        dlg->CmBox_QPType->setCurrentIndex(kind);
        emit dlg->CmBox_QPType->activated(kind);
        dlg->ComboBox_SchKey->setCurrentIndex(key);
        emit dlg->ComboBox_SchKey->activated(key);
        if (dlg->Edit_UserId->isEnabled()) // a player types only into a box that takes text
            dlg->Edit_UserId->setText(rest.section(QLatin1Char(' '), 2));
        dlg->do_Search();
    } else if (sub == QLatin1String("open")) {
        const int list = rest.section(QLatin1Char(' '), 0, 0).toInt(),
                  row = rest.section(QLatin1Char(' '), 1, 1).toInt();
        if (list >= 0 && list < 4)
            if (QTreeWidgetItem *it = dlg->Lists[list]->topLevelItem(row)) {
                dlg->Lists[list]->setCurrentItem(it);
                emit dlg->Lists[list]->itemDoubleClicked(it, 1);
            }
    } else if (sub == QLatin1String("close")) {
        dlg->close();
    } else if (sub == QLatin1String("shot")) {
        dlg->grab().save(rest);
        qInfo("ui: svqplist shot %s", qUtf8Printable(rest));
        return true;
    }
    qInfo("ui: svqplist shown=%d busy=%d rows=%d,%d,%d,%d tab=%d", dlg->isVisible() ? 1 : 0, dlg->is_InReq() ? 1 : 0,
          dlg->Lists[0]->row_Count(), dlg->Lists[1]->row_Count(), dlg->Lists[2]->row_Count(),
          dlg->Lists[3]->row_Count(), dlg->PgCtrl_SgfList->currentIndex());
    return true;
}
