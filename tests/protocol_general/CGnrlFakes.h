#pragma once

#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENROSEROBJ.h"
#include "IGnrlMainWnd.h"
#include "IGnrlRelays.h"
#include "ISessionRelay.h"
#include "IHallLookup.h"
#include "INetMainWnd.h"
#include "INetOut.h"
#include "IRoomRegistry.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

// An open room that records the calls it gets.
class TRecRoom : public IRoomFrame
{
public:
    // The log is borrowed, not owned, and must outlive the room. The recorder meets this by
    // declaring m_Log ahead of m_Tabs, so the rooms are destroyed first.
    TRecRoom(QStringList *log, int num, int type, int chstype = 0)
        : m_Log(log), m_Num(num), m_Type(type), m_Chs(chstype)
    {
    }

    int get_RoomType() const override { return m_Type; }
    int get_ChessType() const override { return m_Chs; }
    int get_RoomNum() const override { return m_Num; }
    void add_ChatMsg(const QString &msg) override { log(QStringLiteral("add_ChatMsg %1").arg(msg)); }
    // Only the id reaches the log; a change in the other user fields cannot be seen through this
    // line.
    void update_user(const TTenroUserInfo &u) override { log(QStringLiteral("update_user %1").arg(u.user_id)); }
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override
    {
        log(QStringLiteral("WhoMicPw %1 %2").arg(usid).arg(opmark));
    }
    // Flags are printed as 1 or 0 throughout these lines, so expected text reads "PmFtDgm 1" and
    // not "true".
    void dNet_SclRc_PmFtDgm(bool ispms) override { log(QStringLiteral("PmFtDgm %1").arg(ispms)); }
    void dNet_SclRc_PmFtHnd(bool ispms) override { log(QStringLiteral("PmFtHnd %1").arg(ispms)); }
    void dNet_SclRc_UsACHnd(const QString &usid, bool isahd) override
    {
        log(QStringLiteral("UsACHnd %1 %2").arg(usid).arg(isahd));
    }
    void dNet_SclRc_OwDisnt(int wtsnd) override { log(QStringLiteral("OwDisnt %1").arg(wtsnd)); }
    void dNet_SclRc_OwDsOff() override { log(QStringLiteral("OwDsOff")); }

    // Set it to make the room's logging calls fail, for tests of how a caller copes with an
    // exception. The three getters keep answering, so the room can still be found by number.
    bool m_Throw = false;

private:
    // Prefixes the room number, so room 12 gives "room12.UsACHnd 777 1" and calls to different
    // rooms can be told apart. The text is put in last, so percent signs in a chat message are not
    // taken as markers here.
    void log(const QString &s)
    {
        // Thrown before the write, so a failed call leaves no line behind.
        if (m_Throw)
            throw std::runtime_error("room failed");
        *m_Log << QStringLiteral("room%1.%2").arg(m_Num).arg(s);
    }
    QStringList *m_Log;
    int m_Num, m_Type, m_Chs;
};

// Every window target of the general handler in one recorder; installs itself as the
// targets and makes the handler. Each call becomes one line of m_Log.
class TRecTargets : public IGnrlMainWnd,
                    public IHallLookup,
                    public IRoomRegistry,
                    public IUserRelay,
                    public IModerationRelay,
                    public ISessionRelay,
                    public IGoReturnRelay,
                    public ISchoolRelay,
                    public IUserInfoDlg
{
public:
    // This call and the two after it are accepted without a line, so a test cannot tell from m_Log
    // whether they happened.
    void user_updprops(const QList<TTenroUserPropUpd> &) override { }
    void roomall_updprops(const QList<TTenroRoomPropUpd> &) override { }
    void dRec_GmApplyAnswer(bool) override { }
    TRecTargets();
    ~TRecTargets() override;

    // Rooms hold the address of this list, so it must stay declared before m_Tabs.
    QStringList m_Log;
    // Built before the constructor body runs, which means the recorder is not yet installed as the
    // target at that moment.
    TKZGnrlTrsBean bean;

    // Open rooms: tabs in order, the active one and full-screen contest windows first.
    std::vector<std::unique_ptr<TRecRoom>> m_Tabs;
    // Null stands for no open room. add_Room does not set it; a test assigns one of the returned
    // pointers, which stays owned by m_Tabs.
    TRecRoom *m_Active = nullptr;
    TRecRoom *add_Room(int num, int type, int chstype = 0);

    // Hall rooms known by number.
    std::map<int, std::unique_ptr<TTenroRoomInfo>> m_HallRooms;
    // User ids for which user_IsInPS answers true.
    QStringList m_Blocked;
    // Both lists are handed out by reference, so a test can fill them beforehand and also read
    // back what the code under test changed.
    QList<int> m_FbdEnter, m_FbdChat;
    bool m_CanChatAll = true;
    // When false, sgrp_AddWebShowMsg reports failure and logs nothing, which lets a test take the
    // path without a club pane.
    bool m_ClubPane = true;
    // The two flags are independent: creating the dialog sets the first, while visibility changes
    // only when a test sets it.
    bool m_HasUserDlg = false, m_UserDlgVisible = false;
    // Works in both directions: it answers get_UserSetInfo and is overwritten by
    // dotrs_RspUserSetInfo.
    USER_SETTING m_Settings;
    // Holds the latest record passed to set_UsAllInfo, for checks on fields that its log line
    // leaves out.
    TKZUserClrInfo m_Card;

    // IGnrlMainWnd
    void dts_RecLoginSussOver() override { m_Log << QStringLiteral("dts_RecLoginSussOver"); }
    void loginFrame_UsDoRgs(int retcode) override { m_Log << QStringLiteral("UsDoRgs %1").arg(retcode); }
    QList<int> &FbdRm_EnterList() override { return m_FbdEnter; }
    QList<int> &FbdRm_ChatList() override { return m_FbdChat; }
    bool IS_CanChatAll() const override { return m_CanChatAll; }
    void dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt) override
    {
        m_Log << QStringLiteral("UserBeForbitMsgAll %1 %2").arg(canmsg).arg(isshownt);
    }
    void sgrp_UsIfStsChg(const TTenroUserInfo &u) override
    {
        m_Log << QStringLiteral("sgrp_UsIfStsChg %1").arg(u.user_id);
    }
    void sgrp_UsScmDgm(const TKZHanvoSmcDgm &d) override { m_Log << QStringLiteral("sgrp_UsScmDgm %1").arg(d.sdgm_id); }
    // The result tells the caller whether the pane took the message, and a line appears only when
    // it did.
    bool sgrp_AddWebShowMsg(const QString &m) override
    {
        if (m_ClubPane)
            m_Log << QStringLiteral("club %1").arg(m);
        return m_ClubPane;
    }
    // Only logs. m_HasUserDlg keeps its value, so getDlg_UserInfo goes on returning the dialog
    // after a delete.
    void del_Dlg(int dgtype) override { m_Log << QStringLiteral("del_Dlg %1").arg(dgtype); }
    // The recorder is its own dialog, so calls made on the returned pointer land in the same log.
    // Null until a test sets the flag or crtDlg_UserInfo runs.
    IUserInfoDlg *getDlg_UserInfo() override { return m_HasUserDlg ? this : nullptr; }
    IUserInfoDlg *crtDlg_UserInfo() override
    {
        m_Log << QStringLiteral("crtDlg_UserInfo");
        m_HasUserDlg = true;
        return this;
    }
    // Does not set m_UserDlgVisible; is_Visible keeps answering with what the test chose.
    void showDlg_InCenter(IUserInfoDlg *) override { m_Log << QStringLiteral("showDlg_InCenter"); }
    void JUsGrpInfo_EnbSrchUser() override { m_Log << QStringLiteral("JUsGrpInfo_EnbSrchUser"); }
    // The wrapper makes the formatting step visible in later lines without logging itself: room 5
    // with "hi" returns "<room 5>hi".
    QString get_CmInRmWebMsg(int rmid, const QString &m) override
    {
        return QStringLiteral("<room %1>%2").arg(rmid).arg(m);
    }
    // The flag is dropped, so its value cannot be checked from the text returned.
    QString get_NmMngSysWebMsg(const QString &m, bool) override { return QStringLiteral("<mng>%1").arg(m); }

    // IUserInfoDlg
    void set_UsAllInfo(const TKZUserClrInfo &info) override
    {
        m_Card = info;
        m_Log << QStringLiteral("set_UsAllInfo %1").arg(info.usid);
    }
    void to_ShowUsPosDrt() override { m_Log << QStringLiteral("to_ShowUsPosDrt"); }
    bool is_Visible() const override { return m_UserDlgVisible; }
    void bring_ToFront() override { m_Log << QStringLiteral("bring_ToFront"); }

    // IHallLookup
    void user_Add(int usertype, const TTenroUserInfo &u, bool isupnum) override
    {
        m_Log << QStringLiteral("hall.user_Add %1 %2 %3").arg(usertype).arg(u.user_id).arg(isupnum);
    }
    // A whole list becomes one line with the ids joined by commas, such as "hall.user_Add 1
    // [a,b]". An empty list gives "[]", so the call still shows.
    void user_Add(int usertype, const TTenroUserListManager &l) override
    {
        QStringList ids;
        for (const auto &[id, u] : l.User_ListMap)
            ids << id;
        m_Log << QStringLiteral("hall.user_Add %1 [%2]").arg(usertype).arg(ids.join(','));
    }
    void user_Delete(int usertype, const QString &id) override
    {
        m_Log << QStringLiteral("hall.user_Delete %1 %2").arg(usertype).arg(id);
    }
    // Compares the full id, case included, and leaves no line because it is only a question.
    bool user_IsInPS(const QString &id) const override { return m_Blocked.contains(id); }
    void roomAll_Add(const TTenroRoomInfo &r, bool needst) override
    {
        m_Log << QStringLiteral("hall.roomAll_Add %1 %2").arg(r.room_num).arg(needst);
    }
    void roomAll_Add(const TTenroRoomListManager &l) override
    {
        QStringList ids;
        // The number printed is the map key and not the room_num inside the entry.
        for (const auto &[id, r] : l.Room_ListMap)
            ids << QString::number(id);
        m_Log << QStringLiteral("hall.roomAll_Add [%1]").arg(ids.join(','));
    }
    void roomAll_Delete(int n) override { m_Log << QStringLiteral("hall.roomAll_Delete %1").arg(n); }
    // Answers from m_HallRooms alone. The roomAll_Add and roomAll_Delete calls only log, so a test
    // must put the rooms in itself. The pointer stays owned by the map and ends with its entry.
    const TTenroRoomInfo *get_RoomInfo_InAll(int rmid) const override
    {
        auto it = m_HallRooms.find(rmid);
        return it == m_HallRooms.end() ? nullptr : it->second.get();
    }
    void usnote_UpdUsCt(int chstype, int uscut, bool isgmrdy) override
    {
        m_Log << QStringLiteral("hall.usnote_UpdUsCt %1 %2 %3").arg(chstype).arg(uscut).arg(isgmrdy);
    }
    void dShowMngDlg_Rst(int rstmk, int opemk, const QString &usid, const QString &usnick, int optm) override
    {
        m_Log
            << QStringLiteral("hall.dShowMngDlg_Rst %1 %2 %3 %4 %5").arg(rstmk).arg(opemk).arg(usid, usnick).arg(optm);
    }
    // The second argument is ignored; lines that differ only in that flag look the same.
    void add_HallInfo(const QString &s, bool) override { m_Log << QStringLiteral("hall %1").arg(s); }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &d) override
    {
        m_Log << QStringLiteral("hall.rec_UsScmDgm %1").arg(d.sdgm_id);
    }
    void doSetBtnEnb_SrchUser(bool e) override { m_Log << QStringLiteral("hall.SrchUser %1").arg(e); }

    // IRoomRegistry
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override;
    // Returns whatever the test stored, without checking that the room is among m_Tabs.
    IRoomFrame *get_NowOpenRoomFrame() override { return m_Active; }
    QList<IRoomFrame *> get_TabRoomFrames() override;

    // IUserRelay
    void dotrs_CrtGameRoom(int roomid) override { m_Log << QStringLiteral("CrtGameRoom %1").arg(roomid); }
    void dotrs_SetGmRmChallanger(int roomid, int isok) override
    {
        m_Log << QStringLiteral("SetGmRmChallanger %1 %2").arg(roomid).arg(isok);
    }
    void dotrs_UDPOK() override { m_Log << QStringLiteral("UDPOK"); }
    void dotrs_RspAddUserToSAct(int t, const TTenroUserInfo &u) override
    {
        m_Log << QStringLiteral("RspAddUserToSAct %1 %2 %3").arg(t).arg(u.user_id, u.user_nickname);
    }
    void dotrs_RspDelUserToSAct(int t, const QString &id) override
    {
        m_Log << QStringLiteral("RspDelUserToSAct %1 %2").arg(t).arg(id);
    }
    // Returned by value, so a caller that edits its copy changes nothing here until it passes the
    // settings back through dotrs_RspUserSetInfo.
    USER_SETTING get_UserSetInfo() const override { return m_Settings; }
    // The settings are kept as well as noted, so the next read sees them. The line carries no
    // values; check m_Settings for those.
    void dotrs_RspUserSetInfo(const USER_SETTING &s) override
    {
        m_Settings = s;
        m_Log << QStringLiteral("RspUserSetInfo");
    }

    // IModerationRelay
    void dotrs_UserRecSendShortMsg(const QString &usid, const QString &m) override
    {
        // Both texts are filled in by one arg call, so a message that itself contains "%1" or "%2"
        // is logged unchanged.
        m_Log << QStringLiteral("RecSendShortMsg %1 %2").arg(usid, m);
    }
    void dotrs_UserRecTickOffRm(int rmid, bool own) override
    {
        m_Log << QStringLiteral("RecTickOffRm %1 %2").arg(rmid).arg(own);
    }
    void dotrs_UserRecForbidMsg(int rmid, bool own) override
    {
        m_Log << QStringLiteral("RecForbidMsg %1 %2").arg(rmid).arg(own);
    }
    void dotrs_UserRecPermitMsg(int rmid) override { m_Log << QStringLiteral("RecPermitMsg %1").arg(rmid); }
    void dts_RecIsTickOffPtFm(int t, bool b) override
    {
        m_Log << QStringLiteral("RecIsTickOffPtFm %1 %2").arg(t).arg(b);
    }
    void dts_RecIsFbtMsgAll(int t, bool a, bool b) override
    {
        m_Log << QStringLiteral("RecIsFbtMsgAll %1 %2 %3").arg(t).arg(a).arg(b);
    }
    void net_GMRMNtMngResult(int rmid, int resid) override
    {
        m_Log << QStringLiteral("GMRMNtMngResult %1 %2").arg(rmid).arg(resid);
    }
    void dotrs_NtMngBeCalled(int rmid, const QString &usid, int r) override
    {
        m_Log << QStringLiteral("NtMngBeCalled %1 %2 %3").arg(rmid).arg(usid).arg(r);
    }

    // ISessionRelay: the login's replies are the session tests'; the link's are recorded here
    void dotrs_Login_SRtn(int, int, int, const QString &) override { }
    void optLogin_RecNmPort(int) override { }
    void optLogin_RecExPortReCnt() override { }
    void do_ReceiveUsCmd(const QString &, const QString &) override { }
    void dts_Rec_SpUsRgsIf(int) override { }
    void dts_Rec_SpUsRgsIf_Err(int) override { }
    void dts_DRec_TrsSvKey(int, const QString &, const QString &) override { }
    void dRec_Grl_SckUsDoRgs(int) override { }
    void dRec_Grl_LoginSussIfOver() override { }
    // Has no content to show, so only the number of lines tells how often it was called.
    void dts_RecServerHeartBeatInfo() override { m_Log << QStringLiteral("RecServerHeartBeatInfo"); }
    void dts_AbnormalDisConnect() override { m_Log << QStringLiteral("AbnormalDisConnect"); }
    // The two texts are logged in argument order, so swapped names would show up as a different
    // line.
    void dotrs_DisConnectSomeOne(int rmid, const QString &a, const QString &b) override
    {
        m_Log << QStringLiteral("DisConnectSomeOne %1 %2 %3").arg(rmid).arg(a, b);
    }
    void dotrs_DisConnectUserGmLose(int rmid, const QString &a, const QString &b) override
    {
        m_Log << QStringLiteral("DisConnectUserGmLose %1 %2 %3").arg(rmid).arg(a, b);
    }
    void dotrs_GmFailByDisconnect(int rmid) override { m_Log << QStringLiteral("GmFailByDisconnect %1").arg(rmid); }
    void dotrs_GMNotValid(int rmid) override { m_Log << QStringLiteral("GMNotValid %1").arg(rmid); }
    void fupan_RecCanDiscuss(int rmid) override { m_Log << QStringLiteral("RecCanDiscuss %1").arg(rmid); }

    // IGoReturnRelay
    void dotrs_GoUsCmBackToGmSelf(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct, const QString &turnuser,
                                  bool isowner, const QString &tgtuser, int stfcut, const TTENROGameRuleInfo &gmrule,
                                  const QList<TKZRtnStone> &strec, const QStringList &uslist) override;
    // Times are written as pairs: 600 and 3 for the first side, 540 and 2 for the second give
    // "600/3 540/2". The three names follow in the order owner, login, turn.
    void dotrs_GoUsCmBackToGmOther(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct, const QString &rmowner,
                                   const QString &uslogin, const QString &turnuser) override
    {
        m_Log << QStringLiteral("BackToGmOther %1 %2/%3 %4/%5 %6 %7 %8")
                     .arg(rmid)
                     .arg(bkltm)
                     .arg(bklsct)
                     .arg(wtltm)
                     .arg(wtlsct)
                     .arg(rmowner, uslogin, turnuser);
    }

    // ISchoolRelay
    void doNt_Rec_SoundData(int rmid, const QByteArray &d) override
    {
        // Written as hex so that zero and non-text bytes remain visible: the bytes 0A FF in room 5
        // give "SoundData 5 0aff".
        m_Log << QStringLiteral("SoundData %1 %2").arg(rmid).arg(QString::fromLatin1(d.toHex()));
    }

private:
    // A full copy, not a reference, so that targets the constructor does not set are also put back
    // as they were.
    TKZGnrlTargets m_Prev;
    ISessionRelay *m_PrevSession;
};
