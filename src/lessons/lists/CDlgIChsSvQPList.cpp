/*
 * Lists chess records from the server: the to_Row overloads turn entries into rows, and the add_
 * methods pass them to the base as a user's page or as a relayed or broadcast page. Requests take
 * the opposite way, from the base through snd_QPList and snd_QPInfo to the host, with the current
 * room added. Without a host nothing is sent, and the own id and nick are empty.
 */
#include "CDlgIChsSvQPList.h"

#include "CKZICQiPu.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IICQPListHost.h"

TDlgIChsSvQPList::TDlgIChsSvQPList(IICQPListHost *host) : Host(host)
{
    ini_Captions();
}

// White comes before black in the cells, in line with first_SideCaption. Levels, type and result
// are turned from codes into text.
TQPListRow TDlgIChsSvQPList::to_Row(const KZIChsQPList_Info &e)
{
    TQPListRow r;
    r.id = e.ichsqp_id;
    r.cells = {e.ichsqp_id,
               e.ichsqp_dt,
               e.ichsqp_wtnick,
               TTenroUserInfo::getUserICHSLevelString(e.ichsqp_wtlevel),
               e.ichsqp_bknick,
               TTenroUserInfo::getUserICHSLevelString(e.ichsqp_bklevel),
               TKZICQiPu::get_GMTypeString(e.ichsqp_gmtype),
               TKZICQiPu::get_GameOverString(e.ichsqp_result)};
    r.blackId = e.ichsqp_bkuserid;
    r.blackNick = e.ichsqp_bknick;
    // The outcome is stored for black only; blackId and blackNick say whose it is, so it can be
    // read for either player.
    r.blackOutcome = qplistcolors::ic_BlackOutcome(e.ichsqp_result);
    r.colored = true;
    return r;
}

// The same number of cells as a user's row, but the third is the game's name and not the date's
// neighbour white; levels and result stay as received.
TQPListRow TDlgIChsSvQPList::to_Row(const KZICVRGmQPList_Info &e)
{
    TQPListRow r;
    r.id = e.ichsqp_id;
    r.cells = {e.ichsqp_id,      e.ichsqp_dt,     e.ichsqp_gmname,  e.ichsqp_wtname,
               e.ichsqp_wtlevel, e.ichsqp_bkname, e.ichsqp_bklevel, e.ichsqp_result};
    return r;
}

namespace dlgichssvqplist {

// The overload of to_Row follows from T, and the rows keep the order of the page.
template <class T> QList<TQPListRow> to_Rows(const QList<T> &l)
{
    QList<TQPListRow> out;
    out.reserve(l.size());
    for (const T &e : l)
        out << TDlgIChsSvQPList::to_Row(e);
    return out;
}

} // namespace dlgichssvqplist

void TDlgIChsSvQPList::add_SgfListInfo(const QString &usid, const QList<KZIChsQPList_Info> &list)
{
    take_UserPage(usid, dlgichssvqplist::to_Rows(list));
}

void TDlgIChsSvQPList::add_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &list)
{
    take_RelayPage(LS_VRGM, dlgichssvqplist::to_Rows(list));
}

void TDlgIChsSvQPList::add_BocQPListInfo(const QList<KZICVRGmQPList_Info> &list)
{
    take_RelayPage(LS_BOC, dlgichssvqplist::to_Rows(list));
}

QString TDlgIChsSvQPList::own_UserId() const
{
    return Host ? Host->own_UserId() : QString();
}

QString TDlgIChsSvQPList::own_Nick() const
{
    return Host ? Host->own_Nick() : QString();
}

QString TDlgIChsSvQPList::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_WHITE"));
}

QString TDlgIChsSvQPList::game_Caption() const
{
    return tenroText(QStringLiteral("CAP_CPICHS"));
}

// The order key, text, room, page matters: key and page are both int32_t, so swapping them would
// still compile.
void TDlgIChsSvQPList::snd_QPList(TList which, int32_t key, const QString &text, int32_t page)
{
    if (!Host)
        return;
    switch (which) {
    case LS_VRGM: Host->dts_ICAppVRGmQPList(key, text, room_Id(), page); break;
    case LS_BOC: Host->dts_ICAppBocQPList(key, text, room_Id(), page); break;
    default: Host->dts_IChsSclAppQPLIST(key, text, room_Id(), page); break;
    }
}

// Record requests take the room first and then the id, the reverse of where the list requests put
// it.
void TDlgIChsSvQPList::snd_QPInfo(TList which, const QString &id)
{
    if (!Host)
        return;
    switch (which) {
    case LS_VRGM: Host->dts_ICAppVRGmQPInfo(room_Id(), id); break;
    case LS_BOC: Host->dts_ICAppBocQPInfo(room_Id(), id); break;
    default: Host->dts_IChsSclAppQPINFO(room_Id(), id); break;
    }
}
