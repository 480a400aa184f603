#pragma once
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMRoomCalls.h"
#include "CQXMGameDesk.h"
#include "CQXMRoomEntry.h"
#include "CKZPDTrsBean.h"
#include "IPDBoardHost.h"
#include "IPDCntGmRoomHost.h"
#include "IPDPlayRoomHost.h"
#include "IPDRecordWnds.h"

#include <memory>

class TDlgPDQPStudy;

// The draughts desk: made by the main window of a draughts client. It makes the draughts
// handler and is its main-window target, hosts the play rooms and the boards, the contest
// rooms (CQXMPDDesk_Cnt.cpp) and the record room and study window (CQXMPDDesk_Study.cpp).
class TQXMPDDesk : public TQXMGameDesk, public IPDTrsMainWnd, public TQXMRoomCalls<IPDPlayRoomHost>, public IPDBoardHost
{
public:
    TQXMPDDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMChat &chat,
               TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt, TQXMSettings &settings, TQXMRecords &records);
    ~TQXMPDDesk() override;

    // The room of that number is a draughts room and the draughts handler is there.
    bool is_Route(int32_t rmid);
    bool have_GmRoomPlaying();
    // What the contest room asks beyond a play room.
    IPDCntGmRoomHost *cnt_Host();
    // The record room's and the study window's host.
    IPDQPPcHost *qpPc_Host();
    TDlgPDQPStudy *get_StudyDlg();
    // A new study window for that room, not yet loaded nor registered; it inherits the owner of
    // the one it will replace unless owner is given.
    TDlgPDQPStudy *crt_StudyDlg(int32_t rmid, QWidget *owner);
    // A user's record from his list, the list hidden until the window closes.
    void show_UserRecordStudy(const QString &qptext, QWidget *owner);
    // The open record room loads a server record; false when there is none.
    bool load_QPPcRecord(const QString &qptext);

    // ---- IPDTrsMainWnd (CQXMPDDesk.cpp)
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override;
    QString get_OwnUserId() override;
    bool is_PDInvateOn() override;
    bool user_IsInPS_PD(const QString &usid) override;
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override;
    void do_SendUsCmd_PD(const QString &usid, const QString &cmd) override;
    void add_HallInfo_PD(const QString &html) override;
    QString get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo) override;
    void auto_AppGmStop_PD() override;
    void auto_AppGmContinue_PD() override;
    void dts_NmGmRdyOrCnl_PD() override;
    bool can_CrtPlayRoom_PD() override;
    void Show_KZFMsgDlg(const QString &showstr) override;
    bool is_GmApping() override;
    void set_GmApping(bool on) override;
    bool is_GmRsting() override;
    bool is_GmPlying() override;
    bool can_OpenNewRoom_PD() override;
    void dts_SndExtRmMsg(int32_t rmid) override;
    IRoomFrame *crt_PDRoomTab(TPDRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx) override;
    int32_t get_PageCount() override;
    void set_ActivePageIndex(int32_t tbindex) override;
    void doUpdate_PageChged() override;
    IRoomFrame *get_PDFullScrRoom(int32_t rmid) override;
    IRoomFrame *crt_PDFullScrRoom(int32_t rmid, const QString &gmid) override;
    void show_PDFullScrDlg(int32_t rmid) override;
    QList<IRoomFrame *> get_FullScrRoomFrames() override;
    const TKZQXGameInfo *get_CntGameInfo_PD(const QString &gmid) override;
    const TKZQXContestInfo *get_CntContestInfo_PD(const QString &cntid) override;
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) override;
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) override;
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) override;
    void ask_GmInvitation_PD(const QString &usid, const QString &desc, std::function<void(int32_t)> done) override;
    void ask_GmTpSel_PD(const QString &nick, int32_t score, std::function<void(int32_t)> done) override;
    void ask_Query_PD(const QString &title, const QString &text, std::function<void(bool)> done) override;

    // ---- IPDPlayRoomHost and IPDBoardHost (CQXMPDDesk_Room.cpp)
    void post_CloseRoom(int32_t roomnum) override;
    void update_FormCaption() override;
    void set_GmRsting(bool isrsting) override;
    bool is_InForbitChatRm(int32_t rmid) const override;
    void opt_FullScreen() override;
    void del_UserInAll_PD(const QString &usid) override;
    void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) override;
    void ask_GmConsult_PD(int32_t roomid, const QString &ownerid, const QString &chgid, const TKZPDGmRuleIf &rule,
                          bool fstshow, std::function<void(int32_t, const TKZPDGmRuleIf &)> done) override;
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct) override;
    void showDlg_Flash(int32_t flashid) override;
    bool save_PDRecord(TKZPDQiPu &rec) override;
    void toShowStudyDlg_PD(const TKZPDQiPu &rec, int32_t rmid, int32_t qpnumid, bool cansdgm,
                           int32_t jumpstidx) override;
    void toShowStudyDlg_PD(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansdgm) override;
    void dotrs_AppComInRoom(int32_t rmid) override;
    void dotrs_ReqUserInfo(const QString &usid, int32_t kind) override;
    // IPDRecordHost
    QString get_QiPuRtPath_PD() const override;
    int Show_KZFMsgDlg_UsSure(const QString &text, int seconds) override;
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                             const QString &proposed) override;
    // IPDBoardHost
    void play_PDSound(const QByteArray &wave) override;
    QString ask_OpenFileName(const QString &filter, const QString &folder) override;
    QString get_OwnUserId() const override;

private:
    TQXMRoomEntry &m_Entry;
    TQXMChat &m_Chat;
    TQXMModeration &m_Mod;
    TQXMSound &m_Sound;
    TQXMContests &m_Cnt;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
    std::unique_ptr<TKZPDTrsBean> m_Trs;
    std::unique_ptr<IPDCntGmRoomHost> m_CntHost;
    std::unique_ptr<IPDQPPcHost> m_StudyLink;
};
