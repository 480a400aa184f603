#pragma once
#include "IDlgMainWnd.h"
#include "IGnrlMainWnd.h"
#include "IGnrlRelays.h"
#include "IGoRoomRelay.h"
#include "IMainWndLookup.h"

#include <QHash>
#include <QList>
#include <QObject>

#include "CQXMSession.h"
#include "CQXMRoomEntry.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMToolBar.h"

// The hall desk: the hall's users and what the general handler, the shared records and the
// dialogs ask about them; the room and user updates, entries and exits, and what is said in the
// hall, the club and the rooms (each room's line to its game's handler); invitations to a play room, the friends and blocked lists, the own
// switches, short messages, the room bans and the moderators' notices, the user information
// dialog, the club pane's notices and the look-ups of clubs, rooms, props and servers. Made for
// every game kind; it reaches the main window only through the services it is given.
class TQXMHallDesk : public QObject,
                     public IGnrlMainWnd,
                     public IUserRelay,
                     public IModerationRelay,
                     public IMainWndLookup,
                     public IDlgMainWnd,
                     public IGoRoomRelay
{
public:
    // Takes the general handler's window, user and moderation targets, the shared records'
    // look-ups and the dialogs' window while it lives.
    TQXMHallDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMChat &chat,
                 TQXMModeration &mod, TQXMContests &cnt, TQXMClubContests &clubCnt, TQXMSettings &settings,
                 TQXMRecords &records, TQXMToolBar &tools, QObject *parent = nullptr);
    ~TQXMHallDesk() override;
    TQXMHallDesk(const TQXMHallDesk &) = delete;
    TQXMHallDesk &operator=(const TQXMHallDesk &) = delete;

    // A new login: moderators' calls heard again.
    void reset_Login();
    // The rooms the user may not enter or chat in, kept for the program's run by game server: a
    // room number is its server's own, so a ban counts only on the server it came from. The
    // lists of the server in use.
    bool is_InForbitChatRm(int rmid) const { return m_RoomBans.value(m_Session.server_Id()).chat.contains(rmid); }
    bool is_InForbitEnterRm(int rmid) const { return m_RoomBans.value(m_Session.server_Id()).enter.contains(rmid); }
    // The user information dialog's type in the window's register.
    static constexpr int DLGTP_USERINFO = 31;
    // A manager hears the users' calls (the hall's manager switch).
    bool MngFnc_Set_IsRecMsg = true;
    // A received short message in its own dialog, unless the sender is blocked or the settings
    // refuse them.
    void dotrs_ShowRecSdMsgDlg(const QString &usid, const QString &text);

    // ---- IUserRelay (CQXMHallDesk.cpp)
    void dotrs_CrtGameRoom(int roomid) override;
    void dotrs_SetGmRmChallanger(int roomid, int isok) override;
    void dotrs_UDPOK() override;
    void dotrs_RspAddUserToSAct(int usertype, const TTenroUserInfo &usinfo) override;
    void dotrs_RspDelUserToSAct(int usertype, const QString &usid) override;
    USER_SETTING get_UserSetInfo() const override;
    void dotrs_RspUserSetInfo(const USER_SETTING &ust) override;

    // ---- IMainWndLookup (CQXMHallDesk.cpp)
    int32_t get_GroupLogoImgidx(int32_t grpid) const override;
    QString get_GroupName(int32_t grpid) const override;
    int32_t get_RoomChessType(int32_t rmid) const override;
    QString get_PropsNameOrNone(int32_t propsid) const override;
    bool get_NowServerName(QString &name) const override;
    bool is_UserInHall(const QString &usid) const override;

    // ---- IModerationRelay (CQXMHallDesk_Mng.cpp)
    void dotrs_UserRecSendShortMsg(const QString &usid, const QString &shdmsg) override;
    void dotrs_UserRecTickOffRm(int rmid, bool isrmowner) override;
    void dotrs_UserRecForbidMsg(int rmid, bool isrmowner) override;
    void dotrs_UserRecPermitMsg(int rmid) override;
    void dts_RecIsTickOffPtFm(int pmttm, bool istick) override;
    void dts_RecIsFbtMsgAll(int pmttm, bool isfbt, bool ismngope) override;
    void net_GMRMNtMngResult(int rmid, int resid) override;
    void dotrs_NtMngBeCalled(int rmid, const QString &usid, int callrst) override;

    // ---- IGoRoomRelay (CQXMHallDesk_Rooms.cpp)
    void roomall_updprops(const QList<TTenroRoomPropUpd> &rmproplst) override;
    void user_updprops(const QList<TTenroUserPropUpd> &usproplst) override;
    void doNt_Rec_SrvLstUsCt(const QList<TGoSrvUsCount> &srviflst) override;
    void dotrs_UserEnterRoom(int32_t roomid, const QString &usid) override;
    void dotrs_UserExitRoom(int32_t roomid, const QString &usid) override;
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg) override;
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid) override;
    void dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) override;
    void dotrs_CrtSchoolRoom(int32_t roomid, bool issound) override;

    // ---- IGnrlMainWnd (CQXMHallDesk_Dlgs.cpp)
    void dts_RecLoginSussOver() override;
    void loginFrame_UsDoRgs(int retcode) override;
    QList<int> &FbdRm_EnterList() override { return m_RoomBans[m_Session.server_Id()].enter; }
    QList<int> &FbdRm_ChatList() override { return m_RoomBans[m_Session.server_Id()].chat; }
    bool IS_CanChatAll() const override;
    void dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt) override;
    void sgrp_UsIfStsChg(const TTenroUserInfo &usif) override;
    void sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    bool sgrp_AddWebShowMsg(const QString &webmsg) override;
    void del_Dlg(int dgtype) override;
    IUserInfoDlg *getDlg_UserInfo() override;
    IUserInfoDlg *crtDlg_UserInfo() override;
    void showDlg_InCenter(IUserInfoDlg *dlg) override;
    void JUsGrpInfo_EnbSrchUser() override;
    QString get_CmInRmWebMsg(int rmid, const QString &webmsg) override;
    QString get_NmMngSysWebMsg(const QString &webmsg, bool flag) override;

    // ---- IDlgMainWnd (CQXMHallDesk_Dlgs.cpp)
    void dotrs_AppComInRoom(int32_t rmid) override;
    void web_UserClick(const QString &usid) override;
    void web_DgmClick(const QString &dgmid) override;
    void web_CntPlgClick(const QString &cntid) override;
    QString parse_RecChatMsg(const QString &text) const override;
    QString RootPath_EXE() const override;
    void post_DelMsgDlg(int32_t dlgid) override;
    void post_DelQXMDlg(int32_t dgtp) override;
    void dotrs_UserReqSendShortMsg(const QString &usid, const QString &text) override;
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override;
    void dotrs_ReqDelUserToSAct(int32_t usertype, const QString &usid) override;
    bool is_UserInList(int32_t usertype, const QString &usid) const override;
    int32_t get_FbtMsgDwct() const override;
    bool is_InWordShield(const QString &text) const override;
    QVector<TDlgSrvItem> get_ServerList(int32_t &nowIndex) const override;
    void set_NowServerUserCount(int32_t count) override;
    int32_t get_HallUserCount() const override;
    int32_t pmt_srv_maxct() const override;
    QString lgurl_LoginPage() const override;
    int32_t lgsz_w() const override;
    void dts_DSnd_TrsSvKey(int32_t svid) override;
    void doPageUrl_BuyGold() override;
    TQXMDlgMnger *get_QXMDlgMnger() override;
    int get_RmBetIfDlgType() const override;

private:
    // The sender is on the user's blocked list.
    bool is_Blocked(const QString &usid);
    // A line said in the hall (room -1), or in a lottery or reward room, which show it as the hall
    // does; other rooms' lines go to their game's handler.
    void show_HallLine(int32_t roomid, const QString &line);

    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMRoomEntry &m_Entry;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMModeration &m_Mod;
    TQXMContests &m_Cnt;
    TQXMClubContests &m_ClubCnt;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
    TQXMToolBar &m_Tools;
    // The switches as the server last sent them, while there are no settings to hold them.
    USER_SETTING m_UsSet;
    struct TRoomBans
    {
        QList<int> enter, chat;
    };
    QHash<QString, TRoomBans> m_RoomBans; // by server id
};
