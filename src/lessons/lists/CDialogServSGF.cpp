/*
 * Turns Go game records into display rows and runs the dialog that shows them in four lists: own,
 * searched, relayed and broadcast. Requests leave through snd_QPList and snd_QPInfo, which pick
 * the host call by list and pass the current room along. Pages come back through the add_ methods,
 * which convert the entries with to_Rows and hand them to the base class. A cell finds its column
 * by position alone, so the cell order in to_Row must match user_Columns and relay_Columns.
 */
#include "CDialogServSGF.h"

#include "CKZPagedListView.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "CTenroSgfRecords.h"
#include "CTenroUserOBJ.h"
#include "CTenroVaryListMng.h"
#include "IGoQPListHost.h"

#include <QGuiApplication>
#include <QPalette>

namespace goqplistrows {

// The number from get_GMBKResultInteger is read from black's side: 1 won, 2 lost, 3 drawn. Any
// other number falls to OC_VOID, which to_Row takes as the sign to grey the row.
qplistcolors::TOutcome black_Outcome(const QString &code)
{
    switch (TTenroSGFInfo::get_GMBKResultInteger(code)) {
    case 1: return qplistcolors::OC_WIN;
    case 2: return qplistcolors::OC_LOSS;
    case 3: return qplistcolors::OC_DRAW;
    default: return qplistcolors::OC_VOID;
    }
}

// Fills ten cells, one for each entry of user_Columns. Levels, type, mode and result arrive as
// codes and are turned into text here; the result text also depends on the game's rule.
TQPListRow to_Row(const TenroSGF_Info &e)
{
    TQPListRow r;
    r.id = e.sgf_id;
    r.cells = {e.sgf_id,
               e.sgf_dt,
               e.sgf_wtnick,
               TTenroUserInfo::getUserLevelString(e.sgf_wtlevel),
               e.sgf_bknick,
               TTenroUserInfo::getUserLevelString(e.sgf_bklevel),
               TTenroSGFInfo::get_GMTypeString(e.sgf_gmtype),
               TTenroSGFInfo::get_GMModeString(e.sgf_gmmode),
               TTenroSGFInfo::get_GMResultString(e.sgf_result, e.sgf_gmrule),
               QString::number(e.sgf_count)};
    r.blackId = e.sgf_bkuserid;
    r.blackNick = e.sgf_bknick;
    r.blackOutcome = black_Outcome(e.sgf_result);
    // A row gets either its own grey text or the colored mark, not both. A code that maps to 2
    // gives OC_LOSS and a coloured row; one that maps to 0 gives OC_VOID and a grey one.
    if (r.blackOutcome == qplistcolors::OC_VOID)
        r.ownColor = qplistcolors::greyed_Text();
    else
        r.colored = true;
    return r;
}

// Nine cells for relay_Columns. Names, levels and result are shown as they arrive, and no black
// side or outcome is filled in, so these rows carry nothing to colour them by.
TQPListRow to_Row(const TenroVRGmQPList_Info &e)
{
    TQPListRow r;
    r.id = e.sgf_id;
    r.cells = {e.sgf_id,      e.sgf_dt,      e.sgf_gmname,
               e.sgf_wtname,  e.sgf_wtlevel, e.sgf_bkname,
               e.sgf_bklevel, e.sgf_result,  QString::number(e.sgf_count)};
    return r;
}

QList<QPair<QString, int>> user_Columns()
{
    const QString lvl = tenroText(QStringLiteral("USER_LEVEL"));
    return {{tenroText(QStringLiteral("CAP_SGFID")), 55},      {tenroText(QStringLiteral("CAP_SGFDATE")), 135},
            {tenroText(QStringLiteral("GAME_WHITE")), 90},     {lvl, 40},
            {tenroText(QStringLiteral("GAME_BLACK")), 90},     {lvl, 40},
            {tenroText(QStringLiteral("CAP_SGFTYPE")), 90},    {tenroText(QStringLiteral("CAP_SGFMODE")), 45},
            {tenroText(QStringLiteral("CAP_SGFRESULT")), 100}, {tenroText(QStringLiteral("CAP_SGFCOUNT")), 40}};
}

// The widths add up to 755 against 725 for user_Columns, so this is the layout that decides how
// wide the window must be: 820 leaves 65 for the scroll bar and frame.
QList<QPair<QString, int>> relay_Columns()
{
    const QString lvl = tenroText(QStringLiteral("USER_LEVEL"));
    return {{tenroText(QStringLiteral("CAP_SGFID")), 55},
            {tenroText(QStringLiteral("CAP_SGFDATE")), 135},
            {tenroText(QStringLiteral("VRGM_NAME")), 160},
            {tenroText(QStringLiteral("CAP_WHITE")), 90},
            {lvl, 45},
            {tenroText(QStringLiteral("CAP_BLACK")), 90},
            {lvl, 45},
            {tenroText(QStringLiteral("CAP_SGFRESULT")), 90},
            {tenroText(QStringLiteral("CAP_SGFCOUNT")), 45}};
}

// The entry type T selects the to_Row overload, so one template serves both kinds of record and
// keeps the order of the page.
template <class T> QList<TQPListRow> to_Rows(const QList<T> &l)
{
    QList<TQPListRow> out;
    out.reserve(l.size());
    for (const T &e : l)
        out << to_Row(e);
    return out;
}

} // namespace goqplistrows

TDialogServSGF::TDialogServSGF(IGoQPListHost *host) : Host(host)
{
    // The window's list serves the school rooms and the courseware maker (-101) with the users'
    // and relayed records; only the replay room's own list is made for every kind.
    kinds_FollowRoom = false;
    // Called from this body and not left to the base constructor, because the overrides of this
    // class, such as first_SideCaption, cannot be reached while the base is still being built.
    ini_Captions();
    set_S_Title(QStringLiteral(" \u3010 ") + game_Caption() + QStringLiteral(" \u3011   ")
                + tenroText(QStringLiteral("CAP_SRVSGF")));
    Lists[LS_SELF]->set_Columns(goqplistrows::user_Columns());
    Lists[LS_OTHER]->set_Columns(goqplistrows::user_Columns());
    Lists[LS_VRGM]->set_Columns(goqplistrows::relay_Columns());
    Lists[LS_BOC]->set_Columns(goqplistrows::relay_Columns());
    // Wide enough for the relayed lists' columns beside a full page's scroll bar.
    resize(820, 590);
    // Changing a window flag hides a widget that is already showing, so it is done here, before
    // the first show.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void TDialogServSGF::add_SgfListInfo(const QString &usid, const QList<TenroSGF_Info> &sgflist)
{
    take_UserPage(usid, goqplistrows::to_Rows(sgflist));
}

void TDialogServSGF::add_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist)
{
    take_RelayPage(LS_VRGM, goqplistrows::to_Rows(sgflist));
}

void TDialogServSGF::add_BocQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist)
{
    take_RelayPage(LS_BOC, goqplistrows::to_Rows(sgflist));
}

// A dialog built without a host answers with an empty id.
QString TDialogServSGF::own_UserId() const
{
    return Host ? Host->own_UserId() : QString();
}

QString TDialogServSGF::own_Nick() const
{
    return Host ? Host->own_Nick() : QString();
}

QString TDialogServSGF::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_WHITE"));
}

QString TDialogServSGF::game_Caption() const
{
    return tenroText(QStringLiteral("CAP_CPGO"));
}

// The own and searched lists share the default request. Here the room comes third, after key and
// text, while the record requests in snd_QPInfo take it first.
void TDialogServSGF::snd_QPList(TList which, int32_t key, const QString &text, int32_t page)
{
    if (!Host)
        return;
    switch (which) {
    case LS_VRGM: Host->dts_GOAppVRGmQPList(key, text, room_Id(), page); break;
    case LS_BOC: Host->dts_GOAppBocQPList(key, text, room_Id(), page); break;
    default: Host->dts_GOSclAppQPLIST(key, text, room_Id(), page); break;
    }
}

void TDialogServSGF::snd_QPInfo(TList which, const QString &id)
{
    if (!Host)
        return;
    switch (which) {
    case LS_VRGM: Host->dts_GOAppVRGmQPInfo(room_Id(), id); break;
    // Room -101 sends the request; room 12 sends nothing. With no request there is no answer that
    // could give the controls back, so that branch enables them at once.
    case LS_BOC:
        // broadcast records are fetched only for the record viewer's negative rooms
        if (room_Id() < 0)
            Host->dts_GOAppBocQPInfo(room_Id(), id);
        else
            set_OpeCtrlEnable(true);
        break;
    default: Host->dts_GOSclAppQPINFO(room_Id(), id); break;
    }
}
