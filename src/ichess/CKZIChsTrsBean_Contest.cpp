/*
 * Connects a chess contest game's server traffic with the room that shows it. An entry message
 * finds the room or has one made by open_CntGmRoom, which is then filled and brought into view;
 * the later notices look the room up by its number and do nothing when it is not open. Requests go
 * the other way, as a transaction number with a list of strings in a fixed order. Room and window
 * pointers are not kept between calls but fetched again through ichsWndTargets(), so they are
 * checked for null.
 */
#include "CKZIChsTrsBean.h"
#include "CIChessLog.h"
#include "IIChsRooms.h"

#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "IRoomRegistry.h"

#include "CTenroContext.h"

// Contest games: opening the room on a tab or in a full-screen window, the double-score
// question, the in-game requests and the server's in-game notices.

namespace ichstrsbean_contest {

IICTrsMainWnd *cnt_MainWnd()
{
    return ichsWndTargets().main_wnd;
}

IICCntMainWnd *cnt_Wnd()
{
    return ichsWndTargets().cnt_wnd;
}

// Narrows a frame to the contest interface only when both its room type and its chess type match,
// so a room of another kind or another game gives null. A null frame gives null too, which lets
// callers pass a lookup's result straight in.
IICCntGmRoom *cnt_RoomOf(IRoomFrame *rm)
{
    if (!rm || rm->get_RoomType() != IChsRm::RMTP_CNTGM || rm->get_ChessType() != IChsRm::IC_CHSTYPE)
        return nullptr;
    return dynamic_cast<IICCntGmRoom *>(rm);
}

void cnt_Send(int32_t trsid, const QStringList &p)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, p);
}

QString cnt_Caption(int32_t rmid)
{
    return tenroText("QXGM_RMTIT_ALLSMP").replace(QStringLiteral("%1%"), QString::number(rmid));
}

} // namespace ichstrsbean_contest

// A missing registry, a frame of another kind and an exception in the lookup all come back as
// null, so callers have one case to test. The page index reported in tb is dropped here;
// dts_ICQXGm_RecGmUsComBack makes its own lookup because it needs it.
IICCntGmRoom *TKZIChsTrsBean::get_ICQXCntGmRm(int32_t rmid)
{
    IRoomRegistry *reg = ichsWndTargets().rooms;
    if (!reg)
        return nullptr;
    try {
        int tb = -1;
        return ichstrsbean_contest::cnt_RoomOf(reg->get_RoomFrame(rmid, tb));
    } catch (...) {
        qCWarning(lcIChess) << "looking up the chess contest room" << rmid << "failed";
    }
    return nullptr;
}

bool TKZIChsTrsBean::is_CntFullScreen(const QString &gmid, const QString &us1id, const QString &us2id)
{
    IICTrsMainWnd *w = ichstrsbean_contest::cnt_MainWnd();
    IICCntMainWnd *c = ichstrsbean_contest::cnt_Wnd();
    const QString me = w ? w->get_OwnUserId() : QString();
    // Onlookers always watch in a tab.
    if (!c || me.isEmpty() || (me != us1id && me != us2id))
        return false;
    const TICCntGmLook l = c->look_CntGame(gmid);
    // For the two players, a game the contest window cannot find counts as full-screen.
    if (!l.gmFound)
        return true;
    // With cntIsCsm set the contest's own flag decides, otherwise that of the game type:
    // cntFullScr false with gmTypeFullScr true gives a tab in the first case and a window in the
    // second.
    return l.cntIsCsm ? l.cntFullScr : l.gmTypeFullScr;
}

// Finds or makes the room and reports in the two flags what was made. At most one is true:
// isnewdlg for a full-screen window made here, isnewtab for a tab made here. Both false with a
// room returned means it was already open. Callers choose by the flags how to show the room and
// whether to close it after a failed entry.
IICCntGmRoom *TKZIChsTrsBean::open_CntGmRoom(int32_t rmid, const QString &gmid, bool fullscr, bool &isnewdlg,
                                             bool &isnewtab)
{
    isnewdlg = isnewtab = false;
    IICCntMainWnd *c = ichstrsbean_contest::cnt_Wnd();
    if (!c)
        return nullptr;
    IRoomFrame *frm = nullptr;
    if (fullscr) {
        // An existing window for this room is reused, so a repeated entry does not make a second
        // one.
        frm = c->get_ICFullScrRoom(rmid);
        if (!frm) {
            frm = c->crt_ICFullScrRoom(rmid, gmid);
            isnewdlg = frm != nullptr;
        }
        if (!frm)
            qCInfo(lcIChess) << "contest room" << rmid << "opens in a tab: no full-screen window was made";
    }
    // Reached with fullscr false or when no window could be made. An open room of this number is
    // returned before a tab is made, so the number does not get two.
    if (!frm) {
        if (IICCntGmRoom *open = get_ICQXCntGmRm(rmid))
            return open;
        frm = c->crt_ICCntRoomTab(rmid, ichstrsbean_contest::cnt_Caption(rmid));
        isnewtab = frm != nullptr;
    }
    IICCntGmRoom *rm = ichstrsbean_contest::cnt_RoomOf(frm);
    if (frm && !rm)
        qCWarning(lcIChess) << "the frame made for chess contest room" << rmid << "is not one";
    return rm;
}

void TKZIChsTrsBean::show_LastPage()
{
    if (IICTrsMainWnd *w = ichstrsbean_contest::cnt_MainWnd()) {
        // Page indexes start at 0, so with 4 pages the last one is 3.
        w->set_ActivePageIndex(w->get_PageCount() - 1);
        w->doUpdate_PageChged();
    }
}

// Takes the entry of a contest game that comes without moves or clocks. The room is filled before
// the double-score question is asked, and that question goes to the second player only.
void TKZIChsTrsBean::dRec_QXGm_GmRmNotSt(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                         const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                         const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct,
                                         bool iaaddgm, bool isneedag, const QStringList &uslist)
{
    const bool fullscr = is_CntFullScreen(gmid, us1id, us2id);
    bool isnewdlg = false, isnewtab = false;
    IICCntGmRoom *rm = open_CntGmRoom(rmid, gmid, fullscr, isnewdlg, isnewtab);
    if (!rm)
        return;
    IICCntMainWnd *c = ichstrsbean_contest::cnt_Wnd();
    // The question follows at once: the window must be up to ask it over.
    if (isnewdlg && isneedag && c)
        c->show_ICFullScrDlg(rmid);
    rm->dts_RecIniGmNotRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct,
                          iaaddgm, isneedag, uslist);
    if (isnewdlg) {
        // Again when shown early: the title takes the game and its players only now.
        if (c)
            c->show_ICFullScrDlg(rmid);
    } else {
        show_LastPage();
    }
    rm->set_BdSmBtnPos(true);

    IICTrsMainWnd *w = ichstrsbean_contest::cnt_MainWnd();
    // The first player, onlookers and games with isneedag false end here. The empty check keeps a
    // missing own id from matching a missing us2id.
    if (!isneedag || !w || !c || w->get_OwnUserId() != us2id || us2id.isEmpty())
        return;
    const QString text = tenroText("GAME_TPSEL_ISAGREE")
                             .replace(QStringLiteral("%1%"), us1nick)
                             .replace(QStringLiteral("%2%"), QString::number(us1score));
    // Over the game's window: the question must not hide behind it.
    c->ask_CntQuery(rmid, tenroText("GAME_TPSEL_DBSCR"), text, [rmid, cntid, gmid](bool agree) {
        // The ids are held as copies, because the answer may come after this method has returned.
        // Yes and no are both sent; only a no goes on to end the game locally.
        if (TKZGnrlTrsBean *g = gnrlTrsBean())
            g->dSnd_IsAgree_DbScrGm(rmid, cntid, agree);
        if (agree)
            return;
        // Fetched again rather than captured, since the window may have gone while the question
        // was open.
        IICCntMainWnd *cw = ichstrsbean_contest::cnt_Wnd();
        if (!cw)
            return;
        cw->rec_SelfDBScrCntOver(cntid, gmid);
        // Closed from the event loop, with the exit request.
        cw->post_CloseRoom_IC(rmid, true);
    });
}

// Takes a contest game's entry with its clocks, moves and result, for a room still to be opened as
// well as for one already open. The values are packed into one struct, which dts_RecIniGmPlayRm
// accepts or rejects as a whole.
void TKZIChsTrsBean::dts_GoQXGm_CmStRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                       const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                       const QString &us2nick, int32_t us2lev, int32_t us2score, bool us1isfst,
                                       bool us1isdsnet, bool us2isdsnet, int32_t us1lftm, int32_t us2lftm,
                                       int32_t us1dsct, int32_t us2dsct, int32_t us1apstct, int32_t us2apstct,
                                       int32_t actvus, int32_t gmstus, int32_t gmwiner, const QString &winscr,
                                       bool isaddgm, int32_t stmall, int32_t stmstp, int32_t stmsnd, int32_t stmcut,
                                       const TICMoveList &strec, const QStringList &uslist)
{
    TICCntGmPlayInfo info;
    info.rmid = rmid;
    info.cntid = cntid;
    info.gmid = gmid;
    info.us1id = us1id;
    info.us1nick = us1nick;
    info.us1lev = us1lev;
    info.us1score = us1score;
    info.us2id = us2id;
    info.us2nick = us2nick;
    info.us2lev = us2lev;
    info.us2score = us2score;
    info.us1isfst = us1isfst;
    info.us1isdsnet = us1isdsnet;
    info.us2isdsnet = us2isdsnet;
    info.us1lftm = us1lftm;
    info.us2lftm = us2lftm;
    info.us1dsct = us1dsct;
    info.us2dsct = us2dsct;
    info.us1apstct = us1apstct;
    info.us2apstct = us2apstct;
    info.actvus = actvus;
    info.gmstus = gmstus;
    info.gmwiner = gmwiner;
    info.winscr = winscr;
    info.isaddgm = isaddgm;
    info.stmall = stmall;
    info.stmstp = stmstp;
    info.stmsnd = stmsnd;
    info.stmcut = stmcut;
    info.strec = strec;
    info.uslist = uslist;

    IICCntGmRoom *rm = get_ICQXCntGmRm(rmid);
    bool isnewdlg = false, isnewtab = false;
    if (!rm) {
        // Asked only for a room still to be opened. With a gmstus other than 3 it opens in a tab,
        // even for a player whose game would be full-screen.
        const bool fullscr = gmstus == 3 && is_CntFullScreen(gmid, us1id, us2id);
        rm = open_CntGmRoom(rmid, gmid, fullscr, isnewdlg, isnewtab);
    }
    if (!rm)
        return;
    // Runs before the room is shown: on false the method returns without bringing up a page or
    // window, and a room that was already open stays open.
    if (!rm->dts_RecIniGmPlayRm(info)) {
        qCWarning(lcIChess) << "the entry of contest room" << rmid << "does not replay; it is not taken";
        // A room made only for this entry is not left half set.
        if ((isnewdlg || isnewtab) && ichstrsbean_contest::cnt_Wnd())
            ichstrsbean_contest::cnt_Wnd()->post_CloseRoom_IC(rmid, true);
        return;
    }
    if (isnewdlg) {
        if (IICCntMainWnd *c = ichstrsbean_contest::cnt_Wnd())
            c->show_ICFullScrDlg(rmid);
    } else if (isnewtab) {
        show_LastPage();
    } else if (IICTrsMainWnd *w = ichstrsbean_contest::cnt_MainWnd()) {
        // The room was open before this entry, so the user stays on the current page and only the
        // page state is refreshed.
        w->doUpdate_PageChged();
    }
    rm->set_BdSmBtnPos(true);
}

// ---- requests

void TKZIChsTrsBean::dts_ICQXCntGm_AppStepGo(int32_t roomid, int32_t lftime, int32_t srcx, int32_t srcy, int32_t dstx,
                                             int32_t dsty, int32_t bgchg)
{
    // The order of the list is the layout of the message. Room 12 with 300 left, moving from 4,6
    // to 4,4 with bgchg 0, goes out as 12, 300, 4, 6, 4, 4, 0.
    QStringList p;
    for (int32_t v : {roomid, lftime, srcx, srcy, dstx, dsty, bgchg})
        p << QString::number(v);
    ichstrsbean_contest::cnt_Send(30200, p);
}

void TKZIChsTrsBean::dts_ICQXGm_AppStdOff(int32_t rmid)
{
    ichstrsbean_contest::cnt_Send(30201, {QString::number(rmid)});
}

void TKZIChsTrsBean::dts_ICQXGm_AppRspStdOff(int32_t rmid, bool isagree)
{
    // Here 1 means agreed and 0 refused, the reverse of answer_Consult, which sends 0 for yes.
    ichstrsbean_contest::cnt_Send(30202, {QString::number(rmid), isagree ? QStringLiteral("1") : QStringLiteral("0")});
}

void TKZIChsTrsBean::dts_ICQXGm_AppTmFlow(int32_t rmid)
{
    ichstrsbean_contest::cnt_Send(30203, {QString::number(rmid)});
}

void TKZIChsTrsBean::dts_ICQXGm_AppSurnd(int32_t rmid)
{
    ichstrsbean_contest::cnt_Send(30204, {QString::number(rmid)});
}

void TKZIChsTrsBean::dts_ICQXGm_AppOvRule(int32_t rmid)
{
    ichstrsbean_contest::cnt_Send(30205, {QString::number(rmid)});
}

void TKZIChsTrsBean::dts_ICQXGm_AppWinOther(int32_t rmid)
{
    ichstrsbean_contest::cnt_Send(30206, {QString::number(rmid)});
}

void TKZIChsTrsBean::dts_ICQXGm_AppStalemate(int32_t rmid)
{
    ichstrsbean_contest::cnt_Send(30207, {QString::number(rmid)});
}

void TKZIChsTrsBean::dts_ICQXGm_AppRuleEqGm(int32_t rmid)
{
    ichstrsbean_contest::cnt_Send(30208, {QString::number(rmid)});
}

// ---- in-game notices

void TKZIChsTrsBean::dts_ICQXCntGm_RecStepGo(int32_t roomid, const QString &usid, int32_t lefttime, QPoint srcpt,
                                             QPoint dstpt, int32_t pwchg)
{
    // The points are split into coordinates, and pwchg goes before lefttime at the end. Both are
    // int32_t, so swapping them would still compile.
    if (IICCntGmRoom *rm = get_ICQXCntGmRm(roomid))
        rm->dts_RecGoStone(usid, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y(), pwchg, lefttime);
}

void TKZIChsTrsBean::dts_ICQXGm_RecStdOff(int32_t rmid, const QString &usid)
{
    if (IICCntGmRoom *rm = get_ICQXCntGmRm(rmid))
        rm->dts_RecStdOff(usid);
}

void TKZIChsTrsBean::dts_ICQXGm_RecRspStdOff(int32_t rmid, const QString &usid, bool isagree)
{
    if (IICCntGmRoom *rm = get_ICQXCntGmRm(rmid))
        rm->dts_RecRspStdOff(usid, isagree);
}

void TKZIChsTrsBean::dts_ICQXGm_RecGameOver(int32_t rmid, int32_t winner, const QString &winscr)
{
    if (IICCntGmRoom *rm = get_ICQXCntGmRm(rmid))
        rm->dts_GameOver(winner, winscr);
}

void TKZIChsTrsBean::dts_ICQXGm_RecGmUsComBack(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                               int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                               int32_t actvus)
{
    IRoomRegistry *reg = ichsWndTargets().rooms;
    if (!reg)
        return;
    // Starts at -1 so that a lookup that sets no index selects no page below.
    int tb = -1;
    IICCntGmRoom *rm = ichstrsbean_contest::cnt_RoomOf(reg->get_RoomFrame(rmid, tb));
    if (!rm)
        return;
    rm->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    // Index 0 is left out as well as -1: tb 3 brings page 3 to the front, while 0 or -1 leaves the
    // current page alone.
    if (tb > 0)
        if (IICTrsMainWnd *w = ichstrsbean_contest::cnt_MainWnd()) {
            w->set_ActivePageIndex(tb);
            w->doUpdate_PageChged();
        }
}
