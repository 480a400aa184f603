/*
 * Lists Chinese-chess records from the server: entries become rows in the two to_Row overloads,
 * and the rows go to the base as a user's page or as a relayed or broadcast page. In the other
 * direction snd_QPList and snd_QPInfo choose the host request by list and add the current room. A
 * missing host makes the requests do nothing and leaves the own id and nick empty.
 */
#include "CDlgCChsSvQPList.h"

#include "CKZCCQiPu.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICCQPListHost.h"

TDlgCChsSvQPList::TDlgCChsSvQPList(ICCQPListHost *host) : Host(host)
{
    ini_Captions();
}

// Eight cells, with levels, type and result turned from codes into text. The black id, nick and
// outcome go along for colouring the row.
TQPListRow TDlgCChsSvQPList::to_Row(const KZCChsQPList_Info &e)
{
    TQPListRow r;
    r.id = e.cchsqp_id;
    r.cells = {e.cchsqp_id,
               e.cchsqp_dt,
               e.cchsqp_rdnick,
               TTenroUserInfo::getUserCCHSLevelString(e.cchsqp_rdlevel),
               e.cchsqp_bknick,
               TTenroUserInfo::getUserCCHSLevelString(e.cchsqp_bklevel),
               TKZCCQiPu::get_GMTypeString(e.cchsqp_gmtype),
               TKZCCQiPu::get_GameOverString(e.cchsqp_result)};
    r.blackId = e.cchsqp_bkuserid;
    r.blackNick = e.cchsqp_bknick;
    r.blackOutcome = qplistcolors::cc_BlackOutcome(e.cchsqp_result);
    // Set for every result, unlike the Go rows, which are greyed when the game is undecided.
    r.colored = true;
    return r;
}

// Also eight cells, but with the game's name in place of a type; levels and result are shown as
// they arrive.
TQPListRow TDlgCChsSvQPList::to_Row(const KZCCVRGmQPList_Info &e)
{
    TQPListRow r;
    r.id = e.cchsqp_id;
    r.cells = {e.cchsqp_id,      e.cchsqp_dt,     e.cchsqp_gmname,  e.cchsqp_rdname,
               e.cchsqp_rdlevel, e.cchsqp_bkname, e.cchsqp_bklevel, e.cchsqp_result};
    return r;
}

namespace dlgcchssvqplist {

// T selects the matching to_Row overload, so user pages and relayed pages share this loop.
template <class T> QList<TQPListRow> to_Rows(const QList<T> &l)
{
    QList<TQPListRow> out;
    out.reserve(l.size());
    for (const T &e : l)
        out << TDlgCChsSvQPList::to_Row(e);
    return out;
}

} // namespace dlgcchssvqplist

void TDlgCChsSvQPList::add_SgfListInfo(const QString &usid, const QList<KZCChsQPList_Info> &rows)
{
    take_UserPage(usid, dlgcchssvqplist::to_Rows(rows));
}

void TDlgCChsSvQPList::add_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &rows)
{
    take_RelayPage(LS_VRGM, dlgcchssvqplist::to_Rows(rows));
}

void TDlgCChsSvQPList::add_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &rows)
{
    take_RelayPage(LS_BOC, dlgcchssvqplist::to_Rows(rows));
}

QString TDlgCChsSvQPList::own_UserId() const
{
    return Host ? Host->own_UserId() : QString();
}

QString TDlgCChsSvQPList::own_Nick() const
{
    return Host ? Host->own_Nick() : QString();
}

QString TDlgCChsSvQPList::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_RED"));
}

QString TDlgCChsSvQPList::game_Caption() const
{
    return tenroText(QStringLiteral("CAP_CPCCHS"));
}

// Lists other than the relayed and broadcast ones share the default request, so key and text must
// tell the host what is wanted.
void TDlgCChsSvQPList::snd_QPList(TList which, int32_t key, const QString &text, int32_t page)
{
    if (!Host)
        return;
    switch (which) {
    case LS_VRGM: Host->dts_CCAppVRGmQPList(key, text, room_Id(), page); break;
    case LS_BOC: Host->dts_CCAppBocQPList(key, text, room_Id(), page); break;
    default: Host->dts_CChsSclAppQPLIST(key, text, room_Id(), page); break;
    }
}

void TDlgCChsSvQPList::snd_QPInfo(TList which, const QString &id)
{
    if (!Host)
        return;
    switch (which) {
    case LS_VRGM: Host->dts_CCAppVRGmQPInfo(room_Id(), id); break;
    // Sent whatever the sign of the room, whereas the Go dialog sends it for negative rooms only.
    case LS_BOC: Host->dts_CCAppBocQPInfo(room_Id(), id); break;
    default: Host->dts_CChsSclAppQPINFO(room_Id(), id); break;
    }
}
