// Test commands of the clubs: the own club as the club model holds it, and the club button.
#include "CKZUiScript.h"
#include "CQXMClubDesk.h"
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CDlgQXGrpJnCnt.h"
#include "CDlgQXGrpMny.h"
#include "CDlgQXGrpSetting2.h"
#include "CDlgQXUsGrpInfoOpe2.h"
#include "CFrameUsGrp.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace uiscript_clubs {
// Selects the row of a list whose id (user or club) is the given one.
bool selRow(QTreeWidget *l, int role, const QString &id)
{
    for (int i = 0; l && i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->data(0, role).toString() == id) {
            l->clearSelection();
            l->setCurrentItem(l->topLevelItem(i));
            l->topLevelItem(i)->setSelected(true);
            return true;
        }
    return false;
}
// Which club-tree picture an icon shows: its index in the tree's list, -1 for none, -2 for any
// other picture.
int treePic(const QIcon &icon)
{
    if (icon.isNull())
        return -1;
    const IResources *r = tenroUi().RES_MIX;
    const int n = r ? r->get_ListCount(QStringLiteral("QXGrpTvBmp_List")) : 0;
    for (int i = 0; i < n; ++i) {
        const QImage want = r->get_ListPicture(QStringLiteral("QXGrpTvBmp_List"), i);
        if (icon.pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32)
            == want.convertToFormat(QImage::Format_ARGB32))
            return i;
    }
    return -2;
}
// The member rows of a dialog page's lists with their pictures: "L<list>:<user id>/<picture>,...".
QString pageRows(QWidget *page, int role)
{
    QStringList out;
    const QList<QTreeWidget *> lists = page ? page->findChildren<QTreeWidget *>() : QList<QTreeWidget *>();
    for (int l = 0; l < lists.size(); ++l)
        for (int i = 0; i < lists[l]->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = lists[l]->topLevelItem(i);
            out << QStringLiteral("L%1:%2/%3").arg(l).arg(it->data(0, role).toString()).arg(treePic(it->icon(0)));
        }
    return out.join(QLatin1Char(','));
}
// The captions a page shows, in reading order, joined by "|".
QString pageCaps(QWidget *page)
{
    QList<QLabel *> labels = page ? page->findChildren<QLabel *>() : QList<QLabel *>();
    std::stable_sort(labels.begin(), labels.end(), [page](const QLabel *a, const QLabel *b) {
        const QPoint pa = a->mapTo(page, QPoint()), pb = b->mapTo(page, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList out;
    for (const QLabel *l : labels)
        if (l->isVisibleTo(page) && !l->text().isEmpty())
            out << l->text();
    return out.join(QLatin1Char('|'));
}
} // namespace uiscript_clubs

bool TKZUiScript::run_Clubs(const QString &cmd, const QString &arg)
{
    using namespace uiscript_clubs;
    const QString a1 = arg.section(QLatin1Char(' '), 0, 0), a2 = arg.section(QLatin1Char(' '), 1);
    auto setDlg = [this] { return qobject_cast<TDlgQXGrpSetting2 *>(m_Form->m_Boxes.reg_Dlg(41)); };
    auto mnyDlg = [this] { return qobject_cast<TDlgQXGrpMny *>(m_Form->m_Boxes.reg_Dlg(42)); };
    auto infoDlg = [this] { return qobject_cast<TDlgQXUsGrpInfoOpe2 *>(m_Form->m_Boxes.reg_Dlg(40)); };
    auto unitPos = [](QComboBox *b, const QString &name) {
        for (int i = 0; b && i < b->count(); ++i)
            if (b->itemText(i).contains(name))
                return i;
        return -1;
    };
    // clubopen 40|41|42: the club list, settings or fund dialog, as the club button or menu opens it
    if (cmd == QLatin1String("clubopen")) {
        if (a1 == QLatin1String("40"))
            m_Form->club_Desk()->doRBtn_Group();
        else
            m_Form->club_Desk()->grp_OpenDlg(a1.toInt());
        qInfo("ui: clubopen %s %d", qUtf8Printable(a1), m_Form->m_Boxes.reg_Dlg(a1.toInt()) ? 1 : 0);
        return true;
    }
    // clubdlg: "ui: clubdlg list=<0|1> apps=<keys of the applications list>", whether the club
    // list dialog is up (the club button's first click asks the server for it) and what it lists
    if (cmd == QLatin1String("clubdlg")) {
        auto *d = infoDlg();
        QStringList apps;
        for (int i = 0; d && i < d->LstVw_BeAppList->topLevelItemCount(); ++i)
            apps << uiscript_Word(
                d->LstVw_BeAppList->topLevelItem(i)->data(0, TDlgQXUsGrpInfoOpe2::ROLE_KEY).toString());
        qInfo("ui: clubdlg list=%d apps=%s", d && d->isVisible() ? 1 : 0, qUtf8Printable(apps.join(QLatin1Char(','))));
        return true;
    }
    // clubapply <club id> <note>: page 3 of the club list, by id
    if (cmd == QLatin1String("clubapply")) {
        if (auto *d = infoDlg()) {
            d->RdBtn_ApGpID->setChecked(true);
            d->Edt_ApByNm->setText(a1);
            d->Memo_AppJnItd->setPlainText(a2);
            d->Btn_ToAppJnClick();
        }
        return true;
    }
    // clubaccept <user id>: answers an application with yes
    if (cmd == QLatin1String("clubaccept")) {
        if (auto *d = infoDlg())
            for (int i = 0; i < d->LstVw_BeAppList->topLevelItemCount(); ++i)
                if (d->LstVw_BeAppList->topLevelItem(i)
                        ->data(0, TDlgQXUsGrpInfoOpe2::ROLE_KEY)
                        .toString()
                        .contains(a1)) {
                    d->LstVw_BeAppList->topLevelItem(i)->setSelected(true);
                    d->answer_App(true);
                    break;
                }
        return true;
    }
    // clubunit <name>: creates a Go unit of level 1
    if (cmd == QLatin1String("clubunit")) {
        if (auto *d = setDlg()) {
            d->sel_Page(2);
            d->Edit_BAD_Name->setText(a1);
            d->SBtn_Bch_AddClick();
        }
        return true;
    }
    // clubmove <unit name> <user id>: into the unit
    if (cmd == QLatin1String("clubmove")) {
        if (auto *d = setDlg()) {
            d->sel_Page(3);
            const int pos = unitPos(d->CBox_BHUS_Sel, a1);
            d->CBox_BHUS_Sel->setCurrentIndex(pos);
            d->bhus_UnitChange(pos);
            if (selRow(d->LstVw_BHUS_All, TDlgQXGrpSetting2::ROLE_USID, a2))
                d->SBtn_BHUS_TrsRightClick();
            d->SBtn_BhUser_AddClick();
        }
        return true;
    }
    // clubleader <unit name> <user id>
    if (cmd == QLatin1String("clubleader")) {
        if (auto *d = setDlg()) {
            d->sel_Page(4);
            d->CBox_BMG_Sel->setCurrentIndex(unitPos(d->CBox_BMG_Sel, a1));
            d->bmg_UnitChange();
            if (selRow(d->LstVw_BMG_NUsList, TDlgQXGrpSetting2::ROLE_USID, a2))
                d->SBtn_BMG_TrsBtmClick();
            d->SBtn_BhAdmin_SetClick();
        }
        return true;
    }
    // clubdeputy <user id>
    if (cmd == QLatin1String("clubdeputy")) {
        if (auto *d = setDlg()) {
            d->sel_Page(0);
            if (selRow(d->LstVw_DM_AllUs, TDlgQXGrpSetting2::ROLE_USID, a1))
                d->SBtn_DpMng_TrsRightClick();
            d->SBtn_DpMng_AddClick();
        }
        return true;
    }
    // clubmail <title> <text>: to all members
    if (cmd == QLatin1String("clubmail")) {
        if (auto *d = setDlg()) {
            d->sel_Page(6);
            d->Chk_MailSdCur->setChecked(false);
            d->Edt_Sd_Title->setText(a1);
            d->RhEdt_MsgGpSd->setPlainText(a2);
            d->dNtSnd_MultMail();
        }
        return true;
    }
    // clubgive <amount>: page 1 of the fund dialog
    if (cmd == QLatin1String("clubgive")) {
        if (auto *d = mnyDlg()) {
            d->LbEdt_SdGpCount->setText(a1);
            d->dReq_SdMnyToGrp();
        }
        return true;
    }
    // clubpay <user id> <amount>: page 7; clubpayout <nickname> <amount>: page 8
    if (cmd == QLatin1String("clubpay")) {
        if (auto *d = mnyDlg()) {
            d->ini_GrpUserListData();
            if (selRow(d->LstVw_GpUsLst, TDlgQXGrpMny::ROLE_USID, a1))
                d->SBtn_DsMny_TrsRightClick();
            d->Edit_DspMnyCt->setText(a2);
            d->dReq_DspMnyToUser();
        }
        return true;
    }
    if (cmd == QLatin1String("clubpayout")) {
        if (auto *d = mnyDlg()) {
            d->Edt_DMyOtUs_NK->setText(a1);
            d->LbEdt_DMyOtUs_Cut->setText(a2);
            d->dReq_DspMnyToOthUs();
        }
        return true;
    }
    // clubcntreg <unit id> <user id,...>: page 1 of the club contest dialog registers the unit
    // clubcntcancel <unit id>: and withdraws it; clubcnt: what the page shows (closed: the note that
    // the score contest takes no registrations)
    if (cmd.startsWith(QLatin1String("clubcnt"))) {
        auto *d = qobject_cast<TDlgQXGrpJnCnt *>(m_Form->m_Boxes.reg_Dlg(TDlgQXGrpJnCnt::DLGTP_GRPCNT));
        if (d && cmd == QLatin1String("clubcntreg")) {
            d->sel_Unit(a1.toInt());
            for (const QString &id : a2.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                d->sel_Member(id);
                d->doMvUs_ScrGp_ToCt();
            }
            d->doBtn_AppScrPtp();
        } else if (d && cmd == QLatin1String("clubcntcancel")) {
            d->sel_Unit(a1.toInt());
            d->doBtn_CancelScrPtp();
        }
        const QTreeWidgetItem *u = d ? d->LstVw_BchLst->currentItem() : nullptr;
        auto nb = [](QString t) { return t.remove(QLatin1Char(' ')); };
        qInfo("ui: clubcnt shown=%d units=%d state=%s entries=%d cancel=%d closed=%d note=%s",
              d && d->isVisible() ? 1 : 0, d ? d->LstVw_BchLst->topLevelItemCount() : 0,
              qUtf8Printable(nb(u ? u->text(4) : QString())), d ? d->LstVw_BhScrCtUsApp->topLevelItemCount() : 0,
              d && d->SBtn_CancelScrCnt->isEnabled() ? 1 : 0, d && d->Lbl_SctStNote->isVisibleTo(d) ? 1 : 0,
              qUtf8Printable(nb(d && d->Lbl_ScrApp_UsNote->isVisibleTo(d) ? d->Lbl_ScrApp_UsNote->text() : QString())));
        return true;
    }
    // clubpage: what the club page and the open club dialogs show
    if (cmd == QLatin1String("clubpage")) {
        auto *fr = dynamic_cast<TFrameUsGrp *>(m_Form->club_Desk()->Frame_UsGrp.data());
        QStringList tree;
        for (int i = 0; fr && i < fr->TrVw_UsGrpList->topLevelItemCount(); ++i) {
            QTreeWidgetItem *u = fr->TrVw_UsGrpList->topLevelItem(i);
            QStringList kids;
            for (int j = 0; j < u->childCount(); ++j)
                kids << u->child(j)->data(0, TFrameUsGrp::ROLE_USID).toString();
            tree << u->text(0) + QLatin1Char('[') + kids.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        auto *sd = setDlg();
        auto *md = mnyDlg();
        // values without blanks: the line is read as key=value pairs
        auto nb = [](QString t) { return t.remove(QLatin1Char(' ')); };
        qInfo("ui: clubpage caption=%s tree=%s set=%d setpage=%d setnote=%s mnynote=%s paynote=%s",
              qUtf8Printable(nb(fr ? fr->Label_GpShowCap->text() : QString())),
              qUtf8Printable(nb(tree.join(QLatin1Char(';')))), sd && sd->isVisible() ? 1 : 0,
              sd ? sd->cur_Page() + 1 : 0, qUtf8Printable(nb(sd ? sd->Label_BchAdminSet_Note->text() : QString())),
              qUtf8Printable(nb(md ? md->SLbl_DMyOtUs_Note->text() : QString())),
              qUtf8Printable(nb(md ? md->Label_DspMnyOpeNote->text() : QString())));
        return true;
    }
    // clubpics: the club tree's rows with the pictures they show: "<unit>:<picture>:<game-kind
    // picture>[<user id>/<picture>,...];..."
    if (cmd == QLatin1String("clubtreepress")) {
        // A left press and release on a unit's row of the member tree, as a user's mouse gives it.
        auto *fr = dynamic_cast<TFrameUsGrp *>(m_Form->club_Desk()->Frame_UsGrp.data());
        QTreeWidgetItem *unit = nullptr;
        for (int i = 0; fr && !unit && i < fr->TrVw_UsGrpList->topLevelItemCount(); ++i)
            if (fr->TrVw_UsGrpList->topLevelItem(i)->data(0, TFrameUsGrp::ROLE_UNITID).toString() == arg)
                unit = fr->TrVw_UsGrpList->topLevelItem(i);
        if (unit) {
            QWidget *vp = fr->TrVw_UsGrpList->viewport();
            const QPointF at = fr->TrVw_UsGrpList->visualItemRect(unit).center();
            for (const auto &[t, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                          std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
                QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                QCoreApplication::sendEvent(vp, &e);
            }
        }
        qInfo("ui: clubtreepress unit=%s open=%d", qUtf8Printable(arg), unit ? int(unit->isExpanded()) : -1);
        return true;
    }
    if (cmd == QLatin1String("clubpics")) {
        auto *fr = dynamic_cast<TFrameUsGrp *>(m_Form->club_Desk()->Frame_UsGrp.data());
        QStringList tree;
        for (int i = 0; fr && i < fr->TrVw_UsGrpList->topLevelItemCount(); ++i) {
            QTreeWidgetItem *u = fr->TrVw_UsGrpList->topLevelItem(i);
            QStringList kids;
            for (int j = 0; j < u->childCount(); ++j)
                kids << u->child(j)->data(0, TFrameUsGrp::ROLE_USID).toString() + QLatin1Char('/')
                            + QString::number(treePic(u->child(j)->icon(0)));
            tree << QStringLiteral("%1:%2:%3[%4]")
                        .arg(u->data(0, TFrameUsGrp::ROLE_UNITID).toInt())
                        .arg(treePic(u->icon(0)))
                        .arg(u->data(0, TFrameUsGrp::ROLE_KINDPIC).toInt())
                        .arg(kids.join(QLatin1Char(',')));
        }
        qInfo("ui: clubpics tree=%s", qUtf8Printable(tree.join(QLatin1Char(';'))));
        return true;
    }
    // clubset <1-7>: presses the settings dialog's page button and prints the page's member rows
    // with their pictures and its captions (the tail)
    if (cmd == QLatin1String("clubset")) {
        auto *d = setDlg();
        const int pg = a1.toInt() - 1;
        if (d && pg >= 0 && pg < 7)
            d->SBtn_Lft[size_t(pg)]->click();
        QWidget *page = d ? d->PgCtrl->currentWidget() : nullptr;
        qInfo("ui: clubset page=%d rows=%s caps=%s", d ? d->cur_Page() + 1 : 0,
              qUtf8Printable(pageRows(page, TDlgQXGrpSetting2::ROLE_USID)), qUtf8Printable(pageCaps(page)));
        return true;
    }
    // clubunitsort [column]: a mouse click on that column's header of the settings' unit list;
    // prints the units' ids in the list's order
    if (cmd == QLatin1String("clubunitsort")) {
        auto *d = setDlg();
        if (d && !a1.isEmpty()) {
            QHeaderView *h = d->LstVw_BAD_All->header();
            const int col = a1.toInt();
            const QPointF at(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
            for (const auto &[t, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                          std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
                QMouseEvent e(t, at, h->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                QCoreApplication::sendEvent(h->viewport(), &e);
            }
        }
        QStringList ids;
        for (int i = 0; d && i < d->LstVw_BAD_All->topLevelItemCount(); ++i)
            ids << d->LstVw_BAD_All->topLevelItem(i)->text(0);
        qInfo("ui: clubunitsort units=%s", qUtf8Printable(ids.join(QLatin1Char(','))));
        return true;
    }
    // clubmnypics: the fund dialog's payout page member rows with their pictures
    if (cmd == QLatin1String("clubmnypics")) {
        auto *d = mnyDlg();
        QWidget *page = d ? d->LstVw_GpUsLst->parentWidget() : nullptr;
        qInfo("ui: clubmny rows=%s", qUtf8Printable(pageRows(page, TDlgQXGrpMny::ROLE_USID)));
        return true;
    }
    // clubinfopage <1-3>: presses a top button of the club list
    if (cmd == QLatin1String("clubinfopage")) {
        const int pg = a1.toInt() - 1;
        if (auto *d = infoDlg(); d && pg >= 0 && pg < 3)
            d->SBtn_Top[size_t(pg)]->click();
        return true;
    }
    // clubinfosel <club id>: chooses the club's row of the club list (page 2)
    if (cmd == QLatin1String("clubinfosel")) {
        if (auto *d = infoDlg())
            for (int i = 0; i < d->LstVw_GrpList->topLevelItemCount(); ++i)
                if (d->LstVw_GrpList->topLevelItem(i)->data(0, TDlgQXUsGrpInfoOpe2::ROLE_KEY).toString() == a1)
                    d->LstVw_GrpList->setCurrentItem(d->LstVw_GrpList->topLevelItem(i));
        return true;
    }
    // clubinfosearch <id|name> <text>: searches clubs on page 3 by id or by name
    if (cmd == QLatin1String("clubinfosearch")) {
        if (auto *d = infoDlg()) {
            (a1 == QLatin1String("id") ? d->RBtn_SrGp_ID : d->RBtn_SrGp_Name)->setChecked(true);
            d->Edit_GrpIdOrName->setText(a2);
            d->Btn_SchGpInfo->click();
        }
        return true;
    }
    // clubinfo: "ui: clubinfo page=<page shown, 1-3> caps=<the captions the page shows, "|" between,
    // blanks dropped> logos=<logo pictures shown on the page> srch=<the search field>"
    if (cmd == QLatin1String("clubinfo")) {
        auto *d = infoDlg();
        QWidget *pg = d ? d->PgCtrl->currentWidget() : nullptr;
        int logos = 0;
        for (const QLabel *l : pg ? pg->findChildren<QLabel *>() : QList<QLabel *>())
            if (l->isVisibleTo(pg) && !l->pixmap().isNull())
                ++logos;
        qInfo("ui: clubinfo page=%d caps=%s logos=%d srch=%s", d ? d->cur_Page() + 1 : 0,
              qUtf8Printable(pageCaps(pg).remove(QLatin1Char(' '))), logos,
              qUtf8Printable(d ? d->Edit_GrpIdOrName->text().remove(QLatin1Char(' ')) : QString()));
        return true;
    }
    // clubpayid <user id> <amount>: page 8 names the outsider by user id and presses Pay
    if (cmd == QLatin1String("clubpayid")) {
        if (auto *d = mnyDlg()) {
            d->SBtn[7]->Click();
            d->Rbn_DMyOtUs_ID->click();
            d->Edt_DMyOtUs_ID->setText(a1);
            d->LbEdt_DMyOtUs_Cut->setText(a2);
            d->SBtn_DMyOtUs->Click();
        }
        return true;
    }
    // clubshot <file>: the whole screen (the club page and any club dialog on it)
    if (cmd == QLatin1String("clubshot")) {
        if (auto *fr = dynamic_cast<TFrameUsGrp *>(m_Form->club_Desk()->Frame_UsGrp.data()); fr && m_Hall)
            m_Hall->reSet_TabBtnDown_Us(3);
        // after the pending repaints
        QTimer::singleShot(500, m_Form, [arg] {
            QScreen *sc = QGuiApplication::primaryScreen();
            const bool ok = sc && sc->grabWindow(0).save(arg);
            qInfo("ui: clubshot %d", ok ? 1 : 0);
        });
        return true;
    }
    // clubmenu [set|mny|cnt|ext|keep]: presses the club page's menu button and prints
    // "ui: clubmenu items=<captions of the items shown, "," between>"; with an item named, that
    // item is chosen from the menu; then the menu closes (but with "keep"). "ui: clubmenu none"
    // without a club page.
    if (cmd == QLatin1String("clubmenu")) {
        auto *fr = dynamic_cast<TFrameUsGrp *>(m_Form->club_Desk()->Frame_UsGrp.data());
        if (!fr) {
            qInfo("ui: clubmenu none");
            return true;
        }
        // The button is on the hall's club page, where the player presses it.
        m_Form->PageControl_Main->setCurrentIndex(0);
        if (m_Hall)
            m_Hall->reSet_TabBtnDown_Us(3);
        uiscript_Click(fr->SBtn_GpSet);
        QStringList items;
        for (const QAction *a : fr->PMenu_Gp->actions())
            if (a->isVisible() && !a->isSeparator())
                items << a->text();
        qInfo("ui: clubmenu items=%s", qUtf8Printable(uiscript_Word(items.join(QLatin1Char(',')))));
        QAction *pick = a1 == QLatin1String("set")   ? fr->GpMenu_Set
                        : a1 == QLatin1String("mny") ? fr->GpMenu_Mny
                        : a1 == QLatin1String("cnt") ? fr->GpMenu_Cnt
                        : a1 == QLatin1String("ext") ? fr->GpMenu_Ext
                                                     : nullptr;
        // "keep" leaves the menu up, as the player sees it
        if (a1 != QLatin1String("keep"))
            fr->PMenu_Gp->hide();
        if (pick && pick->isVisible())
            pick->trigger();
        return true;
    }
    // clubdlgs: "ui: clubdlgs set=<0|1> mny=<0|1> cnt=<0|1> pages=<the fund dialog's page buttons
    // shown, "," between>": which club dialogs show
    if (cmd == QLatin1String("clubdlgs")) {
        auto shown = [this](int type) {
            const QWidget *d = m_Form->m_Boxes.reg_Dlg(type);
            return d && d->isVisible() ? 1 : 0;
        };
        QStringList pages;
        if (auto *d = mnyDlg())
            for (const TKZImgGdiBitBtn *b : d->SBtn)
                if (b && b->isVisibleTo(d))
                    pages << b->Caption();
        qInfo("ui: clubdlgs set=%d mny=%d cnt=%d pages=%s", shown(41), shown(42), shown(TDlgQXGrpJnCnt::DLGTP_GRPCNT),
              qUtf8Printable(uiscript_Word(pages.join(QLatin1Char(',')))));
        return true;
    }
    // clubleave: the club menu's leave item (its question answered by "boxes")
    if (cmd == QLatin1String("clubleave")) {
        if (auto *fr = dynamic_cast<TFrameUsGrp *>(m_Form->club_Desk()->Frame_UsGrp.data()))
            fr->qxgrp_toLeaveOff();
        return true;
    }
    if (cmd == QLatin1String("clubbtn")) {
        m_Form->m_Tools.Btn_BaseToolsClick(6);
        return true;
    }
    if (cmd != QLatin1String("club"))
        return false;
    const TKZUserGroup *g = m_Form->club_Desk()->SelfGrp_Obj.get();
    QStringList ids;
    if (g)
        for (const auto &[id, u] : g->GUser_Map)
            ids << id;
    const bool page = m_Hall && m_Hall->SBtn_HallUs_Grp && !m_Hall->SBtn_HallUs_Grp->isHidden();
    qInfo("ui: club id=%d name=%s fund=%s members=%s apps=%d page=%d", g ? g->group_id : 0,
          qUtf8Printable(g ? g->group_name : QString()), qUtf8Printable(g ? g->group_mnycount : QString()),
          qUtf8Printable(ids.join(QLatin1Char(','))),
          m_Form->club_Desk()->GrpOpeLstMng_BeApp ? m_Form->club_Desk()->GrpOpeLstMng_BeApp->get_GpOpeIf_Count() : 0,
          page ? 1 : 0);
    return true;
}
