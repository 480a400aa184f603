#include "CTenroTrsBean.h"

#include "CTenroBoard.h"
#include "CTenroSGFInfo.h"
#include "CTenroVaryListMng.h"
#include "IGoRooms.h"
#include "IRoomRegistry.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

// Receivers that open a Go play room on a new tab, as look-on or for the own come-back.

using namespace GoTrs;

namespace {

const TTenroUserInfo *hall_User(const QString &usid)
{
    IGoTrsMainWnd *wnd = mainWnd();
    return wnd && !usid.isEmpty() ? wnd->get_UserInfo_InAll(usid) : nullptr;
}

bool hall_HasRoom(int32_t roomid)
{
    IGoTrsMainWnd *wnd = mainWnd();
    return wnd && wnd->is_HallRoom(roomid);
}

// The owner's opponent in a finished game: the first listed user other than the owner whom the
// hall knows under black's or white's nickname.
QString finished_Rival(const QStringList &uslist, const QString &ownid, const QString &bknick, const QString &wtnick)
{
    for (const QString &usid : uslist) {
        if (usid == ownid)
            continue;
        const TTenroUserInfo *u = hall_User(usid);
        if (u && (u->user_nickname == bknick || u->user_nickname == wtnick))
            return usid;
    }
    return {};
}

// The owner plays black when the hall knows him under black's nickname.
bool owner_IsBlack(const TTenroUserInfo *owner, const QString &bknick)
{
    return owner && owner->user_nickname == bknick;
}

} // namespace

IGoPlayRoom *TTenroTrsBean::crt_PlayRoomTab(int32_t roomid, int32_t &tbindex)
{
    IGoTrsMainWnd *wnd = mainWnd();
    if (!wnd)
        return nullptr;
    const QString caption = QString::number(roomid) + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM");
    IRoomFrame *frm = wnd->crt_RoomTab(TGoRoomKind::PlayGo, roomid, caption, 0);
    auto *rm = dynamic_cast<IGoPlayRoom *>(frm);
    if (!rm)
        return nullptr;
    tbindex = wnd->get_PageCount() - 1;
    return rm;
}

void TTenroTrsBean::activate_Page(int32_t tbindex)
{
    if (IGoTrsMainWnd *wnd = mainWnd()) {
        wnd->set_ActivePageIndex(tbindex);
        wnd->doUpdate_PageChged();
    }
}

void TTenroTrsBean::dotrs_GoCrtLkOnGmRmRDY(int32_t roomid, const QStringList &uslist, const QString &ownid)
{
    if (!hall_HasRoom(roomid))
        return;
    int32_t tb = -1;
    IGoPlayRoom *rm = crt_PlayRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->set_RMType_GMLkOn();
    rm->add_userList(uslist);
    rm->set_USER_ROOM(hall_User(ownid));
    rm->set_LkOnInGming(false);
    activate_Page(tb);
}

void TTenroTrsBean::dotrs_GoCrtLkOnGmRmSAT(int32_t roomid, const TTENROGameRuleInfo &gmrule,
                                           const QList<TTenroStone> &strec, const QStringList &uslist,
                                           const QString &rmowner, const QString &rmrival, const QString &bknick,
                                           const QString &wtnick, int32_t bklevel, int32_t wtlevel, bool owisBlack,
                                           int32_t bkbstm, int32_t wtbstm, int32_t bksecct, int32_t wtsecct)
{
    int32_t tb = -1;
    IGoPlayRoom *rm = crt_PlayRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->set_RMType_GMLkOn();
    rm->set_LKIniInfo(gmrule, strec, uslist);
    rm->add_user(hall_User(rmowner), false);
    rm->add_user(hall_User(rmrival), false);
    rm->set_GmUsRmShowInfo(rmowner, rmrival, bknick, wtnick, bklevel, wtlevel, owisBlack);
    rm->set_LkOnInGming(true);
    rm->set_LKIniTimeInfo(bkbstm, bksecct, wtbstm, wtsecct);
    rm->set_UserListGMOrder();
    activate_Page(tb);
    // A player the hall does not know has left: the room counts him as disconnected.
    const bool hasowner = rm->get_USER_ROOM() != nullptr, hasrival = rm->get_USER_CHALLENGER() != nullptr;
    if (hasowner && hasrival)
        return;
    if (hasowner)
        rm->dotrs_SomeOneDisConnect(rmrival, QString());
    else
        rm->dotrs_SomeOneDisConnect(rmowner, QString());
}

void TTenroTrsBean::dotrs_GoCrtLkOnGmRmOVR(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick,
                                           const QString &wtnick, int32_t bklevel, int32_t wtlevel,
                                           const QString &winner, const QString &winscor,
                                           const QList<TTenroStone> &strec, const QStringList &uslist,
                                           const QString &ownid)
{
    if (!hall_HasRoom(roomid))
        return;
    int32_t tb = -1;
    IGoPlayRoom *rm = crt_PlayRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->set_RMType_GMLkOn();
    rm->set_LKIniInfo(gmrule, strec, uslist);
    const TTenroUserInfo *owner = hall_User(ownid);
    rm->set_USER_ROOM(owner);
    const bool ownisblack = owner_IsBlack(owner, bknick);
    rm->set_GmUsRmShowInfo(ownid, finished_Rival(uslist, ownid, bknick, wtnick), bknick, wtnick, bklevel, wtlevel,
                           ownisblack);
    rm->show_CminLkOnGmOver(bknick, wtnick, bklevel, wtlevel, winner, winscor);
    rm->set_SaveSGFFile(TTenroSGFInfo::get_GMResultSaveString(winner, winscor), false);
    rm->set_LkOnInGming(false);
    activate_Page(tb);
}

void TTenroTrsBean::review_LookOn(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick,
                                  const QString &wtnick, int32_t bklevel, int32_t wtlevel, const QString &winner,
                                  const QString &winscor, const QList<TTenroStone> &strec, const QStringList &uslist,
                                  const QString &rmowner, const QString &bdchuser, int32_t stidx,
                                  const QList<TTenroStone> *strecd, const QList<Stone_Mark> *mkrecd)
{
    if (!hall_HasRoom(roomid))
        return;
    int32_t tb = -1;
    IGoPlayRoom *rm = crt_PlayRoomTab(roomid, tb);
    if (!rm)
        return;
    rm->set_RMType_GMLkOn();
    const TTenroUserInfo *owner = hall_User(rmowner);
    rm->set_USER_ROOM(owner);
    // The game set up first, then ended as a finished game's: entering the game would otherwise
    // leave a game in play on the watcher's screen (its clocks lit, no result).
    rm->set_LKIniInfo(gmrule, strec, uslist);
    rm->show_CminLkOnGmOver(bknick, wtnick, bklevel, wtlevel, winner, winscor);
    rm->set_SaveSGFFile(TTenroSGFInfo::get_GMResultSaveString(winner, winscor), false);
    rm->set_ToDiscuss(true);
    rm->fupan_RecToOwnDiscuss(bdchuser);
    if (stidx < 0)
        rm->fupan_RecDSGoStart();
    else
        rm->fupan_RecDSGoJump(stidx);
    if (strecd && mkrecd) {
        rm->fupan_RecDSToStudyPlay();
        rm->fupan_StoneList(*strecd);
        rm->fupan_MarkList(*mkrecd);
    }
    // Both seats with their own faces, the opponent found as for a finished game.
    rm->set_GmUsRmShowInfo(rmowner, finished_Rival(uslist, rmowner, bknick, wtnick), bknick, wtnick, bklevel, wtlevel,
                           owner_IsBlack(owner, bknick));
    rm->set_LkOnInGming(false);
    rm->set_CalTimerEnabled(false);
    activate_Page(tb);
}

void TTenroTrsBean::dotrs_GoCrtLkOnGmRmRStdSng(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick,
                                               const QString &wtnick, int32_t bklevel, int32_t wtlevel,
                                               const QString &winner, const QString &winscor,
                                               const QList<TTenroStone> &strec, const QStringList &uslist,
                                               const QString &rmowner, const QString &bdchuser, int32_t stidx)
{
    review_LookOn(roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec, uslist, rmowner, bdchuser,
                  stidx, nullptr, nullptr);
}

void TTenroTrsBean::dotrs_GoCrtLkOnGmRmRStdPly(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick,
                                               const QString &wtnick, int32_t bklevel, int32_t wtlevel,
                                               const QString &winner, const QString &winscor,
                                               const QList<TTenroStone> &strec, const QStringList &uslist,
                                               const QString &rmowner, const QString &bdchuser, int32_t stidx,
                                               const QList<TTenroStone> &strecd, const QList<Stone_Mark> &mkrecd)
{
    review_LookOn(roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec, uslist, rmowner, bdchuser,
                  stidx, &strecd, &mkrecd);
}

void TTenroTrsBean::dotrs_GoUsCmBackToGmSelf(int32_t rmid, int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct,
                                             const QString &turnuser, bool isowner, const QString &tgtuser,
                                             int32_t stfcut, const TTENROGameRuleInfo &gmrule,
                                             const QList<TTenroStone> &strec, const QStringList &uslist)
{
    // A game against a user the hall does not know cannot be rebuilt: no empty tab either.
    if (!hall_User(tgtuser))
        return;
    int32_t tb = -1;
    IGoPlayRoom *rm = crt_PlayRoomTab(rmid, tb);
    if (!rm)
        return;
    rm->set_RMType_GMPlay();
    rm->dotm_ReContinueGameSelf(bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut, gmrule, strec,
                                uslist);
    activate_Page(tb);
}
