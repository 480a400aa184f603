/*
 * Turns draughts record entries into list rows and carries requests and replies between two
 * dialogs and their host. The dialogs' overrides pass page and record requests to the host with
 * chess type 3. Replies come in through the router, which releases the waiting controls, hands the
 * entries to the dialog and shows it if it was hidden. Both dialogs convert entries with to_Rows
 * before their base class takes the page.
 */
#include "CDlgPDQPLists.h"

#include "CSQXQPListInfo.h"
#include "CTenroContext.h"
#include "IPDQPListHost.h"

#include <QComboBox>

namespace pdqplists {

TQPListRow to_Row(const TSQXQPListInfo &e)
{
    // The texts are built on a local copy, as e is const.
    TSQXQPListInfo c(&e);
    c.buildTexts(PD_CHSTYPE);
    TQPListRow r;
    r.id = c.sqpaif_id;
    r.cells = {c.sqpaif_id,    c.sqpaif_dt,     c.sqpaif_fusnk,          c.sqpaif_fuslvl,
               c.sqpaif_susnk, c.sqpaif_suslvl, c.get_QPTpOrNmShowStr(), c.sqpaif_result_str};
    const TKZColor col = c.get_ResultColor();
    // A zero top byte means no colour of its own, so ownColor stays untouched. Otherwise the low
    // 24 bits are used: 0xFF0000C0 becomes the blue 0x0000C0.
    if (col >> 24)
        r.ownColor = QColor::fromRgb(col & 0xFFFFFFu);
    return r;
}

QList<TQPListRow> to_Rows(const std::vector<std::unique_ptr<TSQXQPListInfo>> &l)
{
    QList<TQPListRow> out;
    // Null entries are skipped, so the result can be shorter than the input; the order is kept.
    for (const auto &e : l)
        if (e)
            out << to_Row(*e);
    return out;
}

} // namespace pdqplists

using namespace pdqplists;

// ---- the user dialog

TDlgUsQPListPD::TDlgUsQPListPD(IPDQPListHost *host) : Host(host)
{
    count_NewRows = true;
    busy_Disables = true;
    resize(736, 510);
    ini_Captions();
}

void TDlgUsQPListPD::doRec_QPList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> *qplist)
{
    if (usid != user_Id()) {
        set_UserId(usid);
        if (Host)
            set_Nick(Host->hall_Nick(usid));
        set_Page(0);
    }
    // A null page and an empty one are treated alike: the list comes back into use and no rows are
    // taken.
    if (!qplist || qplist->empty()) {
        set_ListOn(true);
        return;
    }
    take_Page(to_Rows(*qplist));
}

QString TDlgUsQPListPD::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_WHITE"));
}

void TDlgUsQPListPD::snd_Page(const QString &usid, const QString &, int32_t page)
{
    if (Host)
        Host->dSnd_QPALL_UsQpList(usid, PD_CHSTYPE, page);
}

void TDlgUsQPListPD::snd_QPInfo(const QString &id)
{
    if (Host)
        Host->dSnd_QPALL_UsQpInfo(PD_CHSTYPE, id);
}

void TDlgUsQPListPD::closed_Dlg()
{
    if (Host)
        Host->show_UserInfoAgain();
}

// ---- the server dialog

TDlgSvQPListPD::TDlgSvQPListPD(IPDQPListHost *host) : Host(host)
{
    count_NewRows = true;
    tell_EmptyOwn = true;
    resize(736, 580);
    ini_Captions();
    // Must follow ini_Captions, which itself ends with set_ServQPAll(false) and would undo this.
    set_ServQPAll(true);
    // Searches always concern the game records.
    CmBox_QPType->setEnabled(false);
}

void TDlgSvQPListPD::doRec_QPList_User(const QString &usid, int32_t rmid,
                                       const std::vector<std::unique_ptr<TSQXQPListInfo>> &l)
{
    set_Room(rmid);
    take_UserPage(usid, to_Rows(l));
}

QString TDlgSvQPListPD::own_UserId() const
{
    return Host ? Host->own_UserId() : QString();
}

QString TDlgSvQPListPD::own_Nick() const
{
    return Host ? Host->own_Nick() : QString();
}

QString TDlgSvQPListPD::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_WHITE"));
}

QString TDlgSvQPListPD::game_Caption() const
{
    return tenroText(QStringLiteral("CAP_CPPD"));
}

void TDlgSvQPListPD::snd_QPList(TList which, int32_t key, const QString &text, int32_t page)
{
    // ask_Page has already switched the controls off before calling here. Without this release
    // they would stay off until the lost-reply timer ran out.
    if (which != LS_SELF && which != LS_OTHER) {
        set_OpeCtrlEnable(true); // nothing to ask for these
        return;
    }
    if (Host)
        Host->dSnd_QPALL_RmQpList(PD_CHSTYPE, key, text, room_Id(), page);
}

void TDlgSvQPListPD::snd_QPInfo(TList which, const QString &id)
{
    if (which != LS_SELF && which != LS_OTHER) {
        set_OpeCtrlEnable(true);
        return;
    }
    if (Host)
        Host->dSnd_QPALL_RmQpInfo(PD_CHSTYPE, room_Id(), id);
}

// ---- replies

bool TPDQPListRouter::pd_UsQpEnd(const QString &usid)
{
    // A first page asked from the information window is no later page, whatever the list shows.
    return Us && usid == Us->user_Id() && Us->is_InReq() && Us->end_EmptyPage();
}

void TPDQPListRouter::pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist)
{
    if (!Us)
        return;
    // Read once before anything changes, since the answer decides both steps: old rows go before
    // the new page is taken, and the dialog is shown after it is filled.
    const bool hidden = !Us->isVisible();
    if (hidden)
        Us->clr_Rows();
    Us->doRec_QPList(usid, &qplist);
    if (hidden && Host)
        Host->showDlg_InCenter(Us);
}

void TPDQPListRouter::pd_UsQpInfo(const QString &qpinfo)
{
    if (!Us)
        return;
    Us->set_ListOn(true);
    if (Host)
        Host->open_PDStudy(qpinfo, Us);
}

void TPDQPListRouter::pd_RmQpList(int schkey, const QString &schval, int rmid,
                                  const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist)
{
    if (!Sv)
        return;
    Sv->set_OpeCtrlEnable(true);
    // Just a search by user id names a user. For other keys the id is passed empty, and
    // take_UserPage then files the rows under the other list, never the own one.
    Sv->doRec_QPList_User(schkey == TDlgSvQPListBase::KEY_USER ? schval : QString(), rmid, qplist);
    if (!Sv->isVisible() && Host)
        Host->showDlg_InCenter(Sv);
}

void TPDQPListRouter::pd_RmQpInfo(int rmid, const QString &qpinfo)
{
    if (!Sv)
        return;
    Sv->set_OpeCtrlEnable(true);
    Sv->hide();
    // The record is loaded for a negative room alone; with rmid 5, say, the dialog is merely
    // hidden.
    if (rmid < 0 && Host)
        Host->load_SrvQPStr(rmid, qpinfo);
}
