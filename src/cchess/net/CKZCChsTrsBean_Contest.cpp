// Contest games: the full-screen decision, the announcement and the entry with the whole
// state, the contest room's requests and the server's game messages for it.
#include "CKZCChsTrsBean.h"

#include "CCChsNetStates.h"
#include "CTenroContext.h"
#include "ICChsCntGmRoom.h"
#include "IRoomRegistry.h"

namespace cchstrsbean_contest {

// Opens contest rooms, on a tab or in a full-screen window, and carries messages between them and
// the server. Both entry paths keep one order: look the room up by number, create it if absent,
// hand it the game state, then bring it forward. Requests leave through send() as a message number
// with text fields, and nothing changes in the room at that point. Incoming messages go to the
// room with their number and are dropped if there is none. CntGm_Wnd and Rooms may be null, so
// they are tested before use.
constexpr int32_t TRS_DBSCR_AGREE = 3711;

QString cnt_Num(int32_t v)
{
    return QString::number(v);
}

QString cnt_Caption(int32_t rmid)
{
    return tenroText("QXGM_RMTIT_ALLSMP").replace(QStringLiteral("%1%"), cnt_Num(rmid), Qt::CaseInsensitive);
}

} // namespace cchstrsbean_contest

using namespace cchstrsbean_contest;

// ---- finders

ICChsCntGmRoom *TKZCChsTrsBean::get_CCQXCntGmRm(int32_t roomid)
{
    int tb = -1;
    return get_CCQXCntGmRm(roomid, tb);
}

// The registry searches by number alone, so the frame must also have the contest room type and
// this chess type before it counts as a match.
ICChsCntGmRoom *TKZCChsTrsBean::get_CCQXCntGmRm(int32_t roomid, int &tbindex)
{
    tbindex = -1;
    IRoomFrame *f = Rooms ? Rooms->get_RoomFrame(roomid, tbindex) : nullptr;
    if (!f || f->get_RoomType() != CNTGM_RMTYPE || f->get_ChessType() != CCHS_CHSTYPE) {
        // The registry has already written the index of a frame of another kind. Without this
        // reset a caller could bring that frame's page forward.
        tbindex = -1;
        return nullptr;
    }
    return dynamic_cast<ICChsCntGmRoom *>(f);
}

// Rooms come from two places, the full-screen windows first and then the tabs. The result is a
// fresh list of pointers, and the rooms are not owned by it.
QList<ICChsCntGmRoom *> TKZCChsTrsBean::all_CntGmRooms()
{
    QList<IRoomFrame *> frames;
    if (CntGm_Wnd)
        frames = CntGm_Wnd->get_FullScrRoomFrames();
    if (Rooms)
        frames += Rooms->get_TabRoomFrames();
    QList<ICChsCntGmRoom *> out;
    for (IRoomFrame *f : frames)
        if (f && f->get_RoomType() == CNTGM_RMTYPE && f->get_ChessType() == CCHS_CHSTYPE)
            if (auto *rm = dynamic_cast<ICChsCntGmRoom *>(f))
                out << rm;
    return out;
}

bool TKZCChsTrsBean::is_CntFullScreen(const QString &gmid, const QString &us1id, const QString &us2id)
{
    // Watchers always watch on a tab.
    const QString own = own_Id();
    // The empty test comes first because a player id can be empty too, and two empty ids would
    // compare as equal and make a watcher look like a player.
    if (own.isEmpty() || (own != us1id && own != us2id))
        return false;
    // The lookup is left at its defaults when there is no contest window.
    TCCCntGmLook lk;
    if (CntGm_Wnd)
        CntGm_Wnd->look_CntGame(gmid, lk);
    // A game that is not known yet opens full screen for its own players.
    if (!lk.hasgame)
        return true;
    // Here the contest's setting outranks the game's. With hascnt and iscsm true, cntfull false
    // and gmfull true, the result is false and the room goes on a tab.
    if (lk.hascnt && lk.iscsm)
        return lk.cntfull;
    return lk.gmfull;
}

void TKZCChsTrsBean::do_AllCntGmSurrender()
{
    // Rooms that answer no to is_SelfPlayGming() are passed over, so merely having a room open
    // does not surrender anything.
    for (ICChsCntGmRoom *rm : all_CntGmRooms())
        if (rm->is_SelfPlayGming())
            rm->do_SelfSurnd();
}

// ---- opening a room

void TKZCChsTrsBean::dRec_QXGm_GmRmNotSt(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                         const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                         const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct,
                                         bool isaddgm, bool isneedag, const QStringList &uslist)
{
    // Three choices are tried in order: the room already open, a new full-screen window, a new
    // tab. The two flags record which one was taken, because showing the room differs for each.
    ICChsCntGmWnd *w = CntGm_Wnd;
    if (!w)
        return;
    int tb = -1;
    ICChsCntGmRoom *rm = get_CCQXCntGmRm(rmid, tb);
    bool newdlg = false, newtab = false;
    if (!rm && is_CntFullScreen(gmid, us1id, us2id)) {
        rm = w->crt_CntGmFullScr(rmid, gmid);
        newdlg = rm != nullptr;
    }
    // This is also reached when the full-screen window could not be created, so a tab serves as
    // the fallback.
    if (!rm) {
        rm = w->crt_CntGmTab(rmid, cnt_Caption(rmid));
        newtab = rm != nullptr;
    }
    if (!rm)
        return;
    // The question follows: the window is to be up before it is asked.
    if (newdlg && isneedag)
        w->show_CntGmFullScr(rmid);
    rm->dts_RecIniGmNotRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct,
                          isaddgm, isneedag, uslist);
    if (newdlg) {
        // Again when shown early: the title takes the game and its players only now.
        w->show_CntGmFullScr(rmid);
    } else {
        // A new tab is the last one; an open room's own tab comes forward.
        int idx = tb;
        // The first search ran before the tab existed, so its index is of no use here and the room
        // is looked up again.
        if (newtab)
            get_CCQXCntGmRm(rmid, idx);
        w->show_CntGmPage(idx);
    }
    rm->set_BdSmBtnPos(true);

    // Only the second player is asked whether he takes the double-score game.
    if (!isneedag || us2id.isEmpty() || own_Id() != us2id)
        return;
    const QString text = tenroText("GAME_TPSEL_ISAGREE")
                             .replace(QStringLiteral("%1%"), us1nick)
                             .replace(QStringLiteral("%2%"), cnt_Num(us1score));
    const QString title = tenroText("GAME_TPSEL_DBSCR");
    const QString yes = tenroText("CAP_STPUS_YES"), no = tenroText("CAP_STPUS_NO");
    // The question is put off through later(), so the lambda holds its own copies of the ids and
    // texts; the reference parameters do not outlive this call. The window is read again when the
    // lambda runs, since it may be gone by then.
    later([this, rmid, cntid, gmid, title, text, yes, no] {
        ICChsCntGmWnd *w2 = CntGm_Wnd;
        if (!w2)
            return;
        // Either answer is sent to the server. Refusing in room 12 sends "12", the contest id and
        // "0", and then also ends the contest locally and closes the room.
        w2->ask_DbScrGm(title, text, yes, no, [this, rmid, cntid, gmid](bool agree) {
            send(TRS_DBSCR_AGREE, {cnt_Num(rmid), cntid, agree ? QStringLiteral("1") : QStringLiteral("0")});
            if (agree || !CntGm_Wnd)
                return;
            CntGm_Wnd->rec_SelfDBScrCntOver(cntid, gmid);
            // The room may have gone while the question was open.
            if (get_CCQXCntGmRm(rmid))
                CntGm_Wnd->post_CloseRoom(rmid);
        });
    });
}

void TKZCChsTrsBean::dts_GoQXGm_CmStRm(const TCCCntGmRmState &st)
{
    ICChsCntGmWnd *w = CntGm_Wnd;
    if (!w)
        return;
    int tb = -1;
    ICChsCntGmRoom *rm = get_CCQXCntGmRm(st.rmid, tb);
    bool newdlg = false, newtab = false;
    if (!rm) {
        // Only a game with gmstus 3 can open full screen on this path; with any other value the
        // room goes on a tab, even for its players.
        if (st.gmstus == 3 && is_CntFullScreen(st.gmid, st.us1id, st.us2id)) {
            rm = w->crt_CntGmFullScr(st.rmid, st.gmid);
            newdlg = rm != nullptr;
        }
        if (!rm) {
            rm = w->crt_CntGmTab(st.rmid, cnt_Caption(st.rmid));
            newtab = rm != nullptr;
        }
    }
    if (!rm)
        return;
    // The state goes in before the window or page is shown, so the room does not appear empty.
    rm->dts_RecIniGmPlayRm(st);
    if (newdlg) {
        w->show_CntGmFullScr(st.rmid);
    } else {
        int idx = -1;
        if (newtab)
            get_CCQXCntGmRm(st.rmid, idx);
        w->show_CntGmPage(idx);
    }
    rm->set_BdSmBtnPos(true);
}

// ---- requests

void TKZCChsTrsBean::dts_CCQXCntGm_AppStepGo(int32_t rmid, int32_t lefttime, int32_t fx, int32_t fy, int32_t tx,
                                             int32_t ty)
{
    // Numbers travel as decimal text. Room 7 with 300 left and a move from (1,2) to (1,4) is sent
    // as 7, 300, 1, 2, 1, 4.
    send(20200, {cnt_Num(rmid), cnt_Num(lefttime), cnt_Num(fx), cnt_Num(fy), cnt_Num(tx), cnt_Num(ty)});
}

void TKZCChsTrsBean::dts_CCQXGm_AppStdOff(int32_t rmid)
{
    send(20201, {cnt_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCQXGm_AppRspStdOff(int32_t rmid, bool isagree)
{
    send(20202, {cnt_Num(rmid), isagree ? QStringLiteral("1") : QStringLiteral("0")});
}

void TKZCChsTrsBean::dts_CCQXGm_AppTmFlow(int32_t rmid)
{
    send(20203, {cnt_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCQXGm_AppSurnd(int32_t rmid)
{
    send(20204, {cnt_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCQXGm_AppOvRule(int32_t rmid)
{
    send(20205, {cnt_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCQXGm_AppWinOther(int32_t rmid)
{
    send(20206, {cnt_Num(rmid)});
}

void TKZCChsTrsBean::dts_CCQXGm_AppRuleEqGm(int32_t rmid)
{
    send(20207, {cnt_Num(rmid)});
}

// ---- the server's game messages

void TKZCChsTrsBean::dts_CCQXCntGm_RecStepGo(int32_t roomid, const QString &usid, int32_t lefttime, QPoint srcpt,
                                             QPoint dstpt)
{
    // The order changes on the way: the time left arrives before the points, but the room takes it
    // last, after the four separate coordinates.
    if (ICChsCntGmRoom *rm = get_CCQXCntGmRm(roomid))
        rm->dts_RecGoStone(usid, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y(), lefttime);
}

void TKZCChsTrsBean::dts_CCQXGm_RecStdOff(int32_t rmid, const QString &usid)
{
    if (ICChsCntGmRoom *rm = get_CCQXCntGmRm(rmid))
        rm->dts_RecStdOff(usid);
}

void TKZCChsTrsBean::dts_CCQXGm_RecRspStdOff(int32_t rmid, const QString &usid, bool isagree)
{
    if (ICChsCntGmRoom *rm = get_CCQXCntGmRm(rmid))
        rm->dts_RecRspStdOff(usid, isagree);
}

void TKZCChsTrsBean::dts_CCQXGm_RecGameOver(int32_t rmid, int32_t winner, const QString &winscr)
{
    if (ICChsCntGmRoom *rm = get_CCQXCntGmRm(rmid))
        rm->dts_GameOver(winner, winscr);
}

void TKZCChsTrsBean::dts_CCQXGm_RecGmUsComBack(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                               int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                               int32_t actvus)
{
    int tb = -1;
    ICChsCntGmRoom *rm = get_CCQXCntGmRm(rmid, tb);
    if (!rm)
        return;
    rm->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    // A room in a full-screen window leaves the tabs alone.
    if (tb >= 2 && CntGm_Wnd)
        CntGm_Wnd->show_CntGmPage(tb);
}
