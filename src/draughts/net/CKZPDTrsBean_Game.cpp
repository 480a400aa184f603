/*
 * Turns received draughts messages into actions of the main window and sends the user's answers
 * back through the handler's sending methods. The window and the room registry can be absent, so
 * functions fetch them afresh and give up quietly on null. A room message first looks for a room
 * already open, then makes the frame, fills it with the message's values and brings it forward;
 * contest rooms also choose between a tab and a full-screen window. Questions are answered later
 * through callbacks, which therefore carry ids and numbers by value rather than pointers to users
 * or rooms.
 */
#include "CKZPDTrsBean.h"
#include "CDraughtsLog.h"
#include "IPDRooms.h"

#include "CTENRONETTransActionRoot.h"
#include "IRoomRegistry.h"

#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CGmApplySteps.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <iterator>

// Game applications in both directions, the rooms the handler opens (play rooms and contest
// rooms in a tab or a full-screen window) and the rematch question.

using namespace PDRm;

namespace pdtrsbean_game {

const QString kRed = QStringLiteral("#b10006");
const QString kGreen = QStringLiteral("#165208");

// Null while no window is set, so callers test the result before use.
IPDTrsMainWnd *wnd()
{
    return pdWndTargets().main_wnd;
}

// Gives null for an empty id or a missing window. Use the pointer at once: the callbacks below
// keep the id instead.
const TTenroUserInfo *hall_User(const QString &usid)
{
    IPDTrsMainWnd *w = wnd();
    return w && !usid.isEmpty() ? w->get_UserInfo_InAll(usid) : nullptr;
}

// Empty without a window; is_CntFullScreen then treats the user as an onlooker.
QString self_Id()
{
    IPDTrsMainWnd *w = wnd();
    return w ? w->get_OwnUserId() : QString();
}

// Puts the room number in place of the mark: a text "Room %1%" with rmid 12 becomes "Room 12".
QString caption(const char *key, int32_t rmid)
{
    return tenroText(key).replace(QStringLiteral("%1%"), QString::number(rmid));
}

// The draughts calls of a game application.
struct TPDApply
{
    using W = IPDTrsMainWnd;
    // The namespace must be named here: a plain wnd() would find this member first and call itself
    // without end.
    static W *wnd() { return pdtrsbean_game::wnd(); }
    static bool in_PS(W *w, const QString &usid) { return w->user_IsInPS_PD(usid); }
    static void send_UsCmd(W *w, const QString &usid, const QString &cmd) { w->do_SendUsCmd_PD(usid, cmd); }
    static void add_Hall(W *w, const QString &html) { w->add_HallInfo_PD(html); }
    static bool invite_On(W *w) { return w->is_PDInvateOn(); }
    static bool can_CrtPlayRoom(W *w) { return w->can_CrtPlayRoom_PD(); }
    static void auto_Stop(W *w) { w->auto_AppGmStop_PD(); }
    static void ask_Invitation(W *w, const QString &usid, const QString &desc, std::function<void(int32_t)> done)
    {
        w->ask_GmInvitation_PD(usid, desc, std::move(done));
    }
    static void send_Apply(const QString &usid) { TTENRONETTransActionRoot::do_SendTrs(40001, {usid}); }
    // The user must not be null. The nickname is escaped so that characters such as < show as text
    // in an HTML line.
    static QString applied_Line(const TTenroUserInfo *us)
    {
        return tenroText("GAME_APPGMALL")
            .replace(QStringLiteral("%1%"), us->user_nickname.toHtmlEscaped())
            .replace(QStringLiteral("%2%"), tenroText("CAP_CPPD"));
    }
    // Nickname (level, wins and losses) as the question shows the applicant.
    static QString apply_Desc(const TTenroUserInfo *us)
    {
        // Joined piece by piece, so marks such as %1% inside a nickname stay as they are. With 10
        // wins and 4 losses the counts read "10 ", the word for wins, "4 ", the word for losses.
        // The user must not be null.
        return us->user_nickname + QStringLiteral("（") + TTenroUserInfo::getUserPDLevelString(us->us_pd_level)
               + QString::number(us->us_pd_wins) + QStringLiteral(" ") + tenroText("USER_WINCT")
               + QString::number(us->us_pd_fails) + QStringLiteral(" ") + tenroText("USER_FAILCT")
               + QStringLiteral("）") + tenroText("MSG_GAMEAPPLY");
    }
};

} // namespace pdtrsbean_game

using namespace pdtrsbean_game;

// ---- applying for a game

void TKZPDTrsBean::dSnd_NGm_ApplyGm(const QString &userid)
{
    // The steps are in the gmapply template; TPDApply supplies the draughts calls it needs.
    gmapply::send_Apply<TPDApply>(userid);
}

// The callback gets the result code and sends it to the applicant. It holds its own copy of the
// id, since the reference may be gone when the user answers; the handler itself must outlive the
// question.
void TKZPDTrsBean::dRec_NGm_ApplyGm(const QString &userid)
{
    gmapply::rec_Apply<TPDApply>(userid, [this, userid](int32_t code) { dSnd_NGm_ApplyGmRst(code, userid); });
}

// Handles the answer to an application. Result 0 goes on to settle the game type; any other result
// prints a red line, lets automatic applying continue and ends there. A user no longer found drops
// the message whole.
void TKZPDTrsBean::dRec_NGm_ApplyGmRst(int32_t rst, const QString &usid, bool candblv)
{
    IPDTrsMainWnd *w = wnd();
    const TTenroUserInfo *us = hall_User(usid);
    if (!w || !us)
        return;
    const char *key = gmapply::result_Key(rst);
    QString line = us->user_nickname.toHtmlEscaped();
    // A result without a text of its own leaves the nickname alone on the line.
    if (key)
        line += QStringLiteral(" ") + tenroText(key);
    if (rst != 0) {
        w->add_HallInfo_PD(TTenroUtils::get_HtmlSystemInfoString(line, kRed));
        w->auto_AppGmContinue_PD();
        return;
    }
    w->auto_AppGmStop_PD();
    w->add_HallInfo_PD(TTenroUtils::get_HtmlSystemInfoString(line, kGreen));
    // Without the choice, type 2 is sent at once and no question appears.
    if (!candblv) {
        dSnd_NGm_GmTypeRst(2, usid);
        return;
    }
    // Type 1 is sent just for the answer 1; any other value, such as 0 from a dismissed question,
    // becomes type 2.
    w->ask_GmTpSel_PD(us->user_nickname, us->usScore_PD,
                      [this, usid](int32_t gmtype) { dSnd_NGm_GmTypeRst(gmtype == 1 ? 1 : 2, usid); });
}

// ---- play room tabs

bool TKZPDTrsBean::activate_OpenRoom(int32_t roomid)
{
    // Tells whether the room already has a tab and, if so, switches to it. Callers rely on both
    // effects: true means that nothing is left to create.
    IPDTrsMainWnd *w = wnd();
    IRoomRegistry *reg = pdWndTargets().rooms;
    if (!w || !reg)
        return false;
    // Starts at -1 so that an index left unset fails the test below. Indexes 0 and 1 do not count
    // as room tabs: 2 is the first that is activated.
    int tb = -1;
    if (!reg->get_RoomFrame(roomid, tb) || tb <= 1)
        return false;
    w->set_ActivePageIndex(tb);
    w->doUpdate_PageChged();
    return true;
}

// Makes the tab but neither looks for an open one nor asks the room limit; callers do that before.
// Null covers a missing window, a frame that was not made and a frame of another kind, and just
// the last is logged.
IPDPlayRoom *TKZPDTrsBean::crt_PlayRoomTab(int32_t roomid)
{
    IPDTrsMainWnd *w = wnd();
    if (!w)
        return nullptr;
    IRoomFrame *frm = w->crt_PDRoomTab(TPDRoomKind::Play, roomid, caption("USPOS_GMRMALLCP", roomid), RMTAB_IMGIDX);
    auto *rm = dynamic_cast<IPDPlayRoom *>(frm);
    if (frm && !rm)
        qCWarning(lcDraughts) << "the frame made for draughts room" << roomid << "is not a draughts play room";
    return rm;
}

// Relies on a new tab being the last page. With 3 pages it selects index 2; with 2 there is no
// room tab and the selection stays. The page update runs in both cases.
void TKZPDTrsBean::show_LastPage()
{
    IPDTrsMainWnd *w = wnd();
    if (!w)
        return;
    if (w->get_PageCount() > 2)
        w->set_ActivePageIndex(w->get_PageCount() - 1);
    w->doUpdate_PageChged();
}

// The open room is tried before the limit, so a room that has a tab is still shown when no further
// one may be opened.
void TKZPDTrsBean::dRec_NGm_CrtNRm(int32_t rnum)
{
    IPDTrsMainWnd *w = wnd();
    if (!w || activate_OpenRoom(rnum) || !w->can_OpenNewRoom_PD())
        return;
    // The room stays without a game until someone comes to play.
    if (crt_PlayRoomTab(rnum))
        show_LastPage();
}

// A message for a room that is already open just shows it and does not set up its game again.
// Being at the limit and failing to make the tab end alike: the server is told that the user
// leaves.
void TKZPDTrsBean::doTs_NGm_CrtNewRm(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid)
{
    IPDTrsMainWnd *w = wnd();
    if (!w || activate_OpenRoom(rmid))
        return;
    IPDPlayRoom *rm = w->can_OpenNewRoom_PD() ? crt_PlayRoomTab(rmid) : nullptr;
    if (!rm) {
        // The server seated both players: without a tab the user leaves, or the other waits.
        w->dts_SndExtRmMsg(rmid);
        return;
    }
    show_LastPage();
    rm->ini_RmInfo(rmid, gmtype, rmownusid, rmchgusid);
}

void TKZPDTrsBean::dRec_NGm_GmTypeRst(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid)
{
    doTs_NGm_CrtNewRm(rmid, gmtype, rmownusid, rmchgusid);
    // Runs whether or not the room could be opened, so the window's waiting state ends in either
    // case.
    if (IPDTrsMainWnd *w = wnd())
        w->dts_NmGmRdyOrCnl_PD();
}

// A room already open is brought forward as it is, without these values. A new one is filled
// before its page is shown, so it comes up with its players, clocks and records in place.
void TKZPDTrsBean::dRec_NGm_CToRm(int32_t rmid, int32_t rmstus, const QString &ownusid, const QString &chgusid,
                                  const QString &adusid, const QString &fstusnk, int32_t fstuslev,
                                  const QString &sctusnk, int32_t sctuslev, bool ownisfst, int32_t fstuslftm,
                                  int32_t sctuslftm, int32_t stdyidx, const QString &ovrst, const TKZPDGmRuleIf &gmruif,
                                  const QStringList &rmuslist, const QStringList &gmstrec, const QStringList &studyrec)
{
    if (activate_OpenRoom(rmid))
        return;
    IPDPlayRoom *rm = crt_PlayRoomTab(rmid);
    if (!rm)
        return;
    rm->ini_RmInfo_InGmOrNt(rmid, rmstus, ownusid, chgusid, adusid, fstusnk, fstuslev, sctusnk, sctuslev, ownisfst,
                            fstuslftm, sctuslftm, stdyidx, ovrst, gmruif, rmuslist, gmstrec, studyrec);
    show_LastPage();
}

// Same order as dRec_NGm_CToRm: look for the tab, create, fill, show. The initialiser differs
// because this message carries the user's own game, with the take-back count and the move record
// needed to resume it.
void TKZPDTrsBean::dRec_NGm_BkToGmSelf(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                                       const QString &rivalid, bool owniswt, int32_t regrmct, int32_t stdcut,
                                       const TKZPDGmRuleIf &gmruif, const QStringList &strec, const QStringList &uslist)
{
    if (activate_OpenRoom(rmid))
        return;
    IPDPlayRoom *rm = crt_PlayRoomTab(rmid);
    if (!rm)
        return;
    rm->ini_RmInfo_DsNtBack(rmid, wtlftm, bklftm, ownerid, rivalid, owniswt, regrmct, stdcut, gmruif, strec, uslist);
    show_LastPage();
}

// ---- contest rooms

bool TKZPDTrsBean::is_CntFullScreen(const QString &gmid, const QString &us1id, const QString &us2id)
{
    // Decides in steps, the first that applies winning: onlooker, unknown game, the contest's own
    // setting, then the game's type.
    IPDTrsMainWnd *w = wnd();
    const QString me = self_Id();
    // Onlookers always watch in a tab.
    if (!w || me.isEmpty() || (me != us1id && me != us2id))
        return false;
    const TKZQXGameInfo *gm = w->get_CntGameInfo_PD(gmid);
    // A player whose game is not in the window's list gets full screen by default.
    if (!gm)
        return true;
    const TKZQXContestInfo *ct = w->get_CntContestInfo_PD(gm->qxgm_cntseqid);
    // The contest's flag is final here even when false: the game's type is then not consulted.
    if (ct && ct->qxcnt_IsCsmCnt)
        return ct->qxcnt_isfullscreen;
    return gm->is_GmCtType_FullScreen();
}

// Finds or makes the room. isnewdlg becomes true when this call made a full-screen window, which
// the caller must still show, after filling the room. On a null result the flag means nothing, so
// test the pointer first.
IPDCntGmRoom *TKZPDTrsBean::open_CntGmRoom(int32_t rmid, const QString &gmid, bool fullscr, bool &isnewdlg)
{
    isnewdlg = false;
    IPDTrsMainWnd *w = wnd();
    if (!w)
        return nullptr;
    IRoomFrame *frm = nullptr;
    if (fullscr) {
        frm = w->get_PDFullScrRoom(rmid);
        if (!frm) {
            frm = w->crt_PDFullScrRoom(rmid, gmid);
            isnewdlg = frm != nullptr;
        }
        // A window that cannot be made leaves the game in a tab rather than nowhere.
        if (!frm)
            qCInfo(lcDraughts) << "contest room" << rmid << "opens in a tab: no full-screen window was made";
    }
    // Reached for tab games and for a full-screen window that could not be made. An open contest
    // room is returned before a second tab is created for the same number.
    if (!frm) {
        if (IPDCntGmRoom *open = get_PDQXCntGmRm(rmid))
            return open;
        frm = w->crt_PDRoomTab(TPDRoomKind::CntGm, rmid, caption("QXGM_RMTIT_ALLSMP", rmid), RMTAB_IMGIDX);
    }
    auto *rm = dynamic_cast<IPDCntGmRoom *>(frm);
    if (frm && !rm)
        qCWarning(lcDraughts) << "the frame made for draughts contest room" << rmid << "is not one";
    return rm;
}

void TKZPDTrsBean::dRec_QXPDGm_CmStRm(const TPDCntGmPlayInfo &info)
{
    // Any status other than 3 opens in a tab, even for a player whose contest asks for full
    // screen.
    const bool fullscr = info.gmstus == 3 && is_CntFullScreen(info.gmid, info.us1id, info.us2id);
    bool isnewdlg = false;
    IPDCntGmRoom *rm = open_CntGmRoom(info.rmid, info.gmid, fullscr, isnewdlg);
    if (!rm)
        return;
    // Filled before the window is shown, because its title is taken from the room's game and
    // players.
    rm->dts_RecIniGmPlayRm(info);
    if (isnewdlg) {
        if (IPDTrsMainWnd *w = wnd())
            w->show_PDFullScrDlg(info.rmid);
    } else {
        show_LastPage();
    }
}

void TKZPDTrsBean::dRec_QXPDGm_GmRmNotSt(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                         const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                         const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct,
                                         bool iaaddgm, bool isneedag, const QStringList &uslist)
{
    // Three paths follow. A new window with a question is shown, filled and shown again; a new
    // window without one is filled and shown once; otherwise the room is filled and the last page
    // selected.
    const bool fullscr = is_CntFullScreen(gmid, us1id, us2id);
    bool isnewdlg = false;
    IPDCntGmRoom *rm = open_CntGmRoom(rmid, gmid, fullscr, isnewdlg);
    if (!rm)
        return;
    // A question follows at once: the window must be up to ask it in.
    if (isnewdlg && isneedag)
        if (IPDTrsMainWnd *w = wnd())
            w->show_PDFullScrDlg(rmid);
    rm->dts_RecIniGmNotRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, dwsdct,
                          iaaddgm, isneedag, uslist);
    if (!isnewdlg)
        show_LastPage();
    // Again when shown early: the title takes the game and its players only now.
    else if (IPDTrsMainWnd *w = wnd())
        w->show_PDFullScrDlg(rmid);
}

// ---- rematch

void TKZPDTrsBean::dRec_NGm_ReGmQry(int32_t rmid, const QString &fstusid, int32_t gmtype)
{
    (void)gmtype;
    IPDTrsMainWnd *w = wnd();
    IPDPlayRoom *rm = get_PDNmGmPlayRm(rmid);
    if (!w || !rm)
        return;
    const QString lastfst = rm->get_GmFstUserId();
    // The empty test matters: if neither id were known, two empty strings would compare equal and
    // count as the same player.
    const char *key = !fstusid.isEmpty() && fstusid == lastfst ? "MSG_REGM_BWTRS" : "MSG_REGM_BWSAME";
    const QString title = TTenroUtils::get_ReGmQryTitle(rmid, tenroText("USPOS_GMRMNMPD"));
    // Taken before asking. By the time the answer comes the room may be closed or playing another
    // game, so the callback keeps the number and serial, not rm, and sends nothing when they no
    // longer match.
    const int32_t serial = rm->get_GmSerial();
    w->ask_Query_PD(title, tenroText(key), [this, rmid, serial](bool yes) {
        // Only for the game the question was asked about.
        if (room_Again(rmid, serial))
            dSnd_NGm_ReGmQry(rmid, yes);
    });
}
