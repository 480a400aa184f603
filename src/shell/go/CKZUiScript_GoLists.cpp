// Test commands of the Go record lists and the courseware maker:
//   golist user <id>        the user's Go records (1701 page 0)
//   golist bottom           the user list scrolled to its last row
//   golist open <row>       a double click on a row of the user list
//   golist                  prints "ui: golist shown=<0|1> rows=<n> enough=<0|1> enabled=<0|1> study=<0|1>"
//   golist club <n>         the recording list in front limited to the club of row n of its club frame
//   golist search           the search button of the recording or courseware list in front
//   golist shot <file>      a picture of the recording or courseware list in front
//   gomaker open            the courseware maker's room
//   gomaker server          its open menu's server record: the server record list for room -101
//   gomaker svopen <row>    a double click on a row of the server list's own records
//   gomaker svlist          prints "ui: gomaker svrows=<own records listed> svbusy=<0|1> svroom=<room>"
//                           (svopen prints it too, before its click)
//   gomaker add <name>      the board into the courseware under that name (result "B+R")
//   gomaker load <n>        courseware item n onto the board; gomaker update <name> writes it back
//   gomaker move <n> <up|down>  item n moved
//   gomaker save <file>     the courseware saved; gomaker reopen <file> cleared and read back
//   gomaker savesgf|savesgn the save-record or save-courseware button, as the player presses it
//                           (the file dialog then waits for "filedlg")
//   gomaker local           the open menu's local files (the file dialog then waits for "filedlg")
//   gomaker clear           the clear-board button
//   gomaker                 prints "ui: gomaker mode=<m> moves=<n> at=<n> items=<names|...> loaded=<n>"
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMGoDesk.h"

#include "CDialogGameLookOn.h"
#include "CDialogServSGF.h"
#include "CDialogUserSGF.h"
#include "CDlgRcdListBase.h"
#include "CFmSchLmtGrp.h"
#include "CFrameSGFMaker.h"
#include "CKZPagedListView.h"
#include "CTenroSGFMakerRMMng.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>

namespace uiscriptgolists_detail {

TFrameSGFMaker *maker(TQXMForm *f)
{
    for (QWidget *w : f->findChildren<QWidget *>())
        if (auto *m = dynamic_cast<TFrameSGFMaker *>(w))
            return m;
    return nullptr;
}

void print_Maker(TFrameSGFMaker *m)
{
    if (!m) {
        qInfo("ui: gomaker none");
        return;
    }
    QStringList names;
    for (int32_t i = 1; i <= m->SgfUn.count(); ++i)
        names << m->SgfUn.at(i)->game_name;
    qInfo("ui: gomaker mode=%d moves=%d at=%d items=%s loaded=%d", m->Mng_LookOn->Now_Mod, m->Mng_LookOn->move_Count(),
          m->Mng_LookOn->St_Index, qPrintable(names.join(QLatin1Char('|'))), m->SgfUn.upsgf_index);
}

} // namespace uiscriptgolists_detail

bool TKZUiScript::run_GoLists(const QString &cmd, const QString &arg)
{
    using namespace uiscriptgolists_detail;
    const QString sub = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    if (cmd == QLatin1String("golist")) {
        if (sub == QLatin1String("user")) {
            m_Form->m_Records.req_UserRecords(rest, rest, 0);
            return true;
        }
        if (sub == QLatin1String("club") || sub == QLatin1String("shot") || sub == QLatin1String("search")) {
            TDlgRcdListBase *d = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *x = dynamic_cast<TDlgRcdListBase *>(w);
                    x && x->isVisible() && x->rd_Kind() > 0 && (!d || x->isActiveWindow()))
                    d = x;
            if (!d) {
                qInfo("ui: golist none");
                return true;
            }
            if (sub == QLatin1String("search")) {
                d->do_BtnSearch();
                return true;
            }
            if (sub == QLatin1String("shot")) {
                d->grab().save(rest);
                qInfo("ui: golist shot=%s", qPrintable(rest));
                return true;
            }
            TFmSchLmtGrp *fm = d->fm_lmtgp;
            fm->ChkBox_LmGrp->setChecked(true);
            fm->do_ReSelGps(true);
            fm->do_LstChecked(fm->LstVw_Grps->topLevelItem(rest.toInt()));
            qInfo("ui: golist clubs=%d sel=%d", fm->LstVw_Grps->topLevelItemCount(), fm->get_GrpSel());
            return true;
        }
        auto *dlg = m_Form->USSGF_DLG ? dynamic_cast<TDialogUserSGF *>(m_Form->USSGF_DLG->dlg_Widget()) : nullptr;
        if (!dlg) {
            qInfo("ui: golist none");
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
        const QWidget *study = m_Form->go_Desk() ? m_Form->go_Desk()->get_GoStudyDlg() : nullptr;
        qInfo("ui: golist shown=%d rows=%d enough=%d enabled=%d study=%d", dlg->isVisible() ? 1 : 0, lv->row_Count(),
              lv->is_Enough() ? 1 : 0, lv->isEnabled() ? 1 : 0, study && study->isVisible() ? 1 : 0);
        return true;
    }
    if (cmd != QLatin1String("gomaker"))
        return false;
    if (sub == QLatin1String("open"))
        m_Form->m_Entry.open_SGFMaker();
    TFrameSGFMaker *m = maker(m_Form);
    if (!m) {
        print_Maker(m);
        return true;
    }
    m->ask_GoOn = [](const QString &) { return true; };
    const QString a1 = rest.section(QLatin1Char(' '), 0, 0), a2 = rest.section(QLatin1Char(' '), 1);
    if (sub == QLatin1String("server")) {
        m->Mnu_ServerSGF->trigger();
    } else if (sub == QLatin1String("svopen") || sub == QLatin1String("svlist")) {
        if (auto *sv = dynamic_cast<TDialogServSGF *>(m_Form->m_Records.go_SvSgfDlg())) {
            qInfo("ui: gomaker svrows=%d svbusy=%d svroom=%d", sv->Lists[0]->row_Count(), sv->is_InReq() ? 1 : 0,
                  sv->room_Id());
            if (QTreeWidgetItem *it =
                    sub == QLatin1String("svopen") ? sv->Lists[0]->topLevelItem(rest.toInt()) : nullptr) {
                sv->Lists[0]->setCurrentItem(it);
                emit sv->Lists[0]->itemDoubleClicked(it, 1);
            }
        }
    } else if (sub == QLatin1String("add") || sub == QLatin1String("update")) {
        m->Edit_SgfName->setText(rest);
        m->Edit_SgfResult->setText(QStringLiteral("B+R"));
        if (sub == QLatin1String("add"))
            m->save_SingleSGFToSGFUN();
        else
            m->upd_SingleSGFToSGFUN();
    } else if (sub == QLatin1String("load")) {
        m->load_SgfUnItem(rest.toInt());
    } else if (sub == QLatin1String("move")) {
        m->select_Row(a1.toInt());
        m->move_Selected(a2 == QLatin1String("up") ? -1 : 1);
    } else if (sub == QLatin1String("save")) {
        qInfo("ui: gomaker saved=%d", m->save_ToSGFUnFile(rest) ? 1 : 0);
    } else if (sub == QLatin1String("savesgf") || sub == QLatin1String("savesgn") || sub == QLatin1String("local")) {
        // Later: the file dialog's own loop must not run inside this command.
        QPointer<TFrameSGFMaker> mk = m;
        const QString which = sub;
        QTimer::singleShot(0, m, [mk, which] {
            if (!mk)
                return;
            if (which == QLatin1String("local"))
                mk->Mnu_LocalSGF->trigger();
            else
                (which == QLatin1String("savesgf") ? mk->Btn_SaveSgf : mk->Btn_SaveSgfUn)->click();
        });
    } else if (sub == QLatin1String("clear")) {
        m->Btn_ClearSGF->click();
    } else if (sub == QLatin1String("reopen")) {
        m->clear_SGFUN();
        m->open_Files({rest});
    }
    print_Maker(m);
    return true;
}
