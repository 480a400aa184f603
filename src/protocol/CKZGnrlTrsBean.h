#pragma once

#include <QString>
#include <QStringList>

class IGnrlMainWnd;
class IHallLookup;
class IRoomRegistry;
class IRoomFrame;
class IUserRelay;
class IModerationRelay;
class ILinkRelay;
class IGoReturnRelay;
class ISchoolRelay;
class TTenroUserInfo;
class TTenroUserListManager;
class TTenroRoomInfo;
class TTenroRoomListManager;
class TKZHanvoSmcDgm;
struct TKZUserClrInfo;

// Where the general messages and their handler reach the windows. The main window fills
// it; any target may be null, and a call to a null target does nothing.
struct TKZGnrlTargets
{
    IGnrlMainWnd *main_wnd = nullptr;
    IHallLookup *frame_hall = nullptr;
    IRoomRegistry *rooms = nullptr;
    IUserRelay *user_relay = nullptr;
    IModerationRelay *mng_relay = nullptr;
    ILinkRelay *link_relay = nullptr;
    IGoReturnRelay *go_relay = nullptr;
    ISchoolRelay *school_relay = nullptr;
};

TKZGnrlTargets &gnrlTargets();

// The general transaction handler: one sender per general request, one receiver per reply.
// Exactly one instance exists at a time; it is reached through gnrlTrsBean().
class TKZGnrlTrsBean
{
public:
    TKZGnrlTrsBean();
    ~TKZGnrlTrsBean();
    TKZGnrlTrsBean(const TKZGnrlTrsBean &) = delete;
    TKZGnrlTrsBean &operator=(const TKZGnrlTrsBean &) = delete;

    // ---- shared operations
    IRoomFrame *get_LotteryRm(int roomid);
    IRoomFrame *get_RewardRm(int roomid);
    IRoomFrame *get_NetBocRm(int roomid);
    // The open lottery room on the highest tab, or null.
    IRoomFrame *get_LotteryRm();
    // A notice for the hall, the active room and (when sdtogrp) the club pane.
    void doSendWebMsgToAllRm(const QString &webmsg, bool sdtogrp);
    // The same, leaving out an active classroom.
    void doSendWebMsgToAllRm_ExScl(const QString &webmsg, bool sdtogrp);

    // ---- connection set-up, hall and moderators: requests
    void dSnd_Grl_ScktNmPort();
    void dSnd_Grl_ScktNmPortOK();
    void dSnd_Grl_ScktExPortCnt();
    void dSnd_Grl_SckUsDoRgs(const QString &usid, const QString &usnick, const QString &uwpsd);
    void dSnd_Grl_SpUsRgsIf(const QString &idfrm, const QString &idoristr, const QString &usnick, int ussex,
                            const QString &usfaceid, int usarea, int uslvgo, int uslvcc, int uslvic, int uslvpd,
                            int uslvwzq);
    void dSnd_GmTpSel(int gmtp, const QString &usid);
    void dSnd_GrlGm_RdyOrCnl(int chstp, bool isdoready);
    void dSnd_MngFbtUsMsg(const QString &usid, int pttm, bool isfbt);
    void dSnd_MngTickOffUsPtFm(const QString &usid, int pttm, bool istick);
    void dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, int rmid, const QString &webmsg);
    void dSnd_HGpSmcDgm(int todest, const TKZHanvoSmcDgm *sminfo);

    // ---- connection set-up, hall and moderators: receivers
    void dRec_Grl_LoginSussIfOver();
    void dRec_Grl_RoomList(const TTenroRoomListManager &listmng_room);
    void dRec_Grl_RoomCrtOrUpd(const TTenroRoomInfo *newroom);
    void dRec_Grl_RoomDestroy(int rmid);
    void dRec_Grl_UserList(int ustype, const TTenroUserListManager &listmng_user);
    void dRec_Grl_UserLgInOrUpd(const TTenroUserInfo *newuser);
    void dRec_Grl_UserLgOut(const QString &userid);
    void dRec_Grl_SckUsDoRgs(int retcode);
    void dRec_Grl_UserClrInfo(const TKZUserClrInfo &info);
    void dRec_GmRdy_UsCount(int chstype, int uscount);
    void dRec_GmRdy_UsCount(int uscutgo, int uscutcc, int uscutic, int uscutpd, int uscutwzq);
    void dRec_MngOpeRst(int rstmk, int opemk, const QString &usid, const QString &usnick, int optm);
    void dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, int rmid, const QString &webmsg);
    void dRec_HGpSmcDgm(int todest, const TKZHanvoSmcDgm *sminfo);

    // ---- classroom controls
    void doSnd_Scl_SelMicUser(int rmid, const QString &usid);
    void doSnd_Scl_UsrRtMic(int rmid);
    void doSnd_Scl_OnOffDgm(int rmid, bool isdon);
    void doSnd_Scl_OnOffHnd(int rmid, bool isdon);
    void doSnd_Scl_UsDoHnd(int rmid, bool isdon);
    void doRsp_Scl_NowMicUser(int rmid, const QString &usid, int opmark);
    void doRsp_Scl_OnOffDgm(int rmid, bool isdon);
    void doRsp_Scl_OnOffHnd(int rmid, bool isdon);
    void doRsp_Scl_UsDoHnd(int rmid, const QString &usid, bool isdon);
    void doRsp_Scl_OwnDisNet(int rmid, int wtsnd);
    void doRsp_Scl_WorkOff(int rmid);

private:
    IRoomFrame *room_OfType(int roomid, int rmtype);
    IRoomFrame *open_Room(int roomid);
};

// The one handler, or null before the main window made it.
TKZGnrlTrsBean *gnrlTrsBean();

// Own user id of the main window's logged-in user; empty before login.
QString gnrl_OwnUserId();

// Registers the general message classes of users, rooms, links, moderators and classrooms.
void reg_GnrlTrs();
