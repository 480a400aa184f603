#pragma once
#include "CKZCCQiPuSaver.h"
#include "CKZCChsTrsBean.h"
#include "ICCBoardHost.h"
#include "ICChsPlayRoomHost.h"
#include "IRoomFactory.h"

#include <QObject>
#include <QPointer>
#include <memory>

#include "CQXMSession.h"
#include "CQXMRoomEntry.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
class ICCRecdRoomHost;
class ICChsCntGmRoomHost;
class ICChsListWnd;
class ICChsQPViewerHost;
class ICChsSclRoomHost;
class ICChsUsQPListDlg;
class TCChsDeskBoc;
class TCChsDeskCntGm;
class TCChsStudyLink;
class TFMCCQPPc;
class TTenroFrameInterface;
struct TCCSclVoiceHooks;

// The Chinese-chess desk, made by the main window of a Chinese-chess client: the handler and
// what it asks of the window, the hosts of the play, school, replay, relayed-game, broadcast and
// contest rooms, the boards' sounds, where records go and the study window. The window's shared
// part it reaches through the services it is given. Topics: CQXMCChsDesk.cpp (handler, play room,
// boards), CQXMCChsDesk_School.cpp, CQXMCChsDesk_Study.cpp, CCChsDeskBoc.cpp, CCChsDeskCntGm.cpp.
class TQXMCChsDesk : public QObject,
                     public ICChsTrsMainWnd,
                     public ICChsPlayRoomHost,
                     public ICCBoardHost,
                     public ICCRecordHost
{
public:
    TQXMCChsDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMChat &chat,
                 TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt, TQXMSettings &settings,
                 TQXMRecords &records);
    ~TQXMCChsDesk() override;
    TQXMCChsDesk(const TQXMCChsDesk &) = delete;
    TQXMCChsDesk &operator=(const TQXMCChsDesk &) = delete;

    // The window's services, as the desk's parts reach them.
    TQXMSession &session() const { return m_Session; }
    TQXMRoomTabs &tabs() const { return m_Tabs; }
    TQXMRoomEntry &entry() const { return m_Entry; }
    TQXMBoxes &boxes() const { return m_Boxes; }
    TQXMChat &chat() const { return m_Chat; }
    TQXMModeration &mod() const { return m_Mod; }
    TQXMSound &sound() const { return m_Sound; }
    TQXMContests &cnt() const { return m_Cnt; }
    TQXMSettings &settings() const { return m_Settings; }
    TQXMRecords &records() const { return m_Records; }
    // The handler's targets pointed at the handler (on) or taken back.
    void wire_Targets(bool on);
    // A room frame of a Chinese-chess kind with this desk as its host; null for other kinds.
    TTenroFrameInterface *crt_RoomFrame(TRoomKind kind, QWidget *parent);

    // ---- ICChsTrsMainWnd
    const TTenroUserInfo *get_OwnUser() const override;
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override;
    bool user_IsInPS(const QString &usid) const override;
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override;
    void do_SendUsCmd(const QString &usid, const QString &cmd) override;
    bool is_GmApping() const override;
    void set_GmApping(bool on) override;
    bool is_GmRsting() const override;
    void set_GmRsting(bool on) override;
    bool is_GmPlying() const override;
    bool is_CChsInvate() const override;
    void add_HallNote(const QString &text, const QString &colour) override;
    QString get_GMApplyWebStr_CC(const QString &usid) override;
    void auto_AppGmStop() override;
    void auto_AppGmContinue() override;
    bool can_CrtPlayRoom() override;
    bool doCan_AppDbScrGm() override;
    void do_CnlDBScrCnt_CC() override;
    void dts_NmGmRdyOrCnl_CC() override;
    void Show_KZFMsgDlg(const QString &text) override;
    int32_t ask_Invitation(const QString &usid, const QString &line) override;
    int32_t ask_GmTpSel(const QString &nick, int32_t score) override;
    int32_t ask_GmConsult(int32_t roomid, bool first, int32_t gmtype, const TTenroUserInfo *other,
                          const QString &reqtext, const QString &acptext, TKZCChsGameRuleInfo &rule) override;
    bool ask_Query(const QString &title, const QString &text) override;
    bool can_OpenNewRoom() override;
    void dts_SndExtRmMsg(int32_t rmid) override;
    ICChsPlayRoom *crt_CChsPlayRoomTab(int32_t rmid, const QString &caption) override;
    IRoomFrame *crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &caption) override;
    QString get_ShowChatMsg_New(const QString &usid, const QString &msg, int32_t chstype) override;
    QString get_ShowChatMsg_New(const QString &usid, int32_t msgid, int32_t chstype) override;
    void update_FormCaption() override;

    // ---- ICChsPlayRoomHost
    void post_CloseRoom(int32_t roomnum) override;
    bool is_InForbitChatRm(int32_t rmid) const override;
    bool IS_CanChatAll() const override;
    void opt_FullScreen() override;
    bool is_FullScreen() const override;
    void send_Trs(int32_t trsid, const QStringList &params) override;
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t lefttime, int32_t scdct) override;
    void showDlg_Flash(int32_t flashid) override;
    bool save_CCRecord(const TKZCCQiPu &rec) override;
    bool is_RuleNoteInDlg() const override;
    void show_RuleNoteDlg(const QString &text) override;
    // The rule note's do-not-remind mark as its box went: it turns the rule-note boxes off.
    static void take_RuleNoteMark(bool nomore);
    TKZCChsTrsBean *cchsTrsBean() override { return m_Bean.get(); }
    void toShowStudyDlg_CC(const TKZCCQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum, int32_t stidx) override;
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override;
    TDlgCChsQPStudy *get_CChsStudyDlg() override;
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override;
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) override;
    void popup_PreChatMsg(int32_t rmid, const QPoint &pos) override;
    QString choose_ChatFace(QWidget *anchor) override;
    void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) override;
    void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) override;
    bool dotrs_GMApply(int chstype, const QString &usid) override;
    void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) override;
    bool is_InWordShield(const QString &text) const override;
    QString get_SysTipsWordCivility() const override;
    QStringList get_SysOpeTipInfo_RmOpe() const override;
    void dotrs_AppComInRoom(int32_t rmid) override;
    void set_UsOpeMenuRec(int32_t rmid, const QString &usid) override;
    bool is_UserInList(int32_t usertype, const QString &usid) const override;
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override;
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override;
    void dts_AppSndVRMny(const QString &usid) override;
    void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) override;
    void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) override;
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override;
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override;
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override;

    // ---- ICCBoardHost
    void play_CCSound(const QByteArray &wave) override;
    QCursor get_ProgCursor(int32_t num) const override;

    // ---- ICCRecordHost
    QString get_QiPuRtPath_CChs() const override;
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                             const QString &proposed) override;
    // A record file to open, chosen in the record folder among the record files; empty when the
    // user cancelled. Every dialog that opens a Chinese-chess record asks here.
    QString ask_OpenRecord(QWidget *parent) const;

    // ---- the study window and the record viewer (CQXMCChsDesk_Study.cpp)
    // The study window on a record text, at a step when stidx is not negative.
    void toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx = -1);
    void open_UserQPStudy_CC(const QString &qptext, ICChsUsQPListDlg *owner);
    TCChsStudyLink *cchs_StudyLink();
    ICChsQPViewerHost *cchs_ViewerHost();
    ICChsListWnd *cchs_ListWnd();
    // The open record room (-202), or null.
    TFMCCQPPc *get_CCQPPcRm();

    // ---- school rooms and the lesson replay room (CQXMCChsDesk_School.cpp)
    ICCRecdRoomHost *get_CChsRecdRoomHost();
    // The replay room opened (if need be) on a recording; false when it could not open.
    bool replay_CChsRecData(const QByteArray &data);
    // The school rooms' voice: capture, coder and the voice message.
    TCCSclVoiceHooks cchs_SclVoice();
    ICChsSclRoomHost *get_CChsSclHost();

    // ---- relayed games and broadcasts (CCChsDeskBoc.cpp), contest games (CCChsDeskCntGm.cpp)
    TCChsDeskBoc *cchs_BocLinks();
    ICChsCntGmRoomHost *cchs_CntGmHost();
    TCChsDeskCntGm *cchs_CntGmLinks() { return m_CntGm.get(); }

private:
    void wire_RecordAnswers(bool on);

    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMRoomEntry &m_Entry;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMModeration &m_Mod;
    TQXMSound &m_Sound;
    TQXMContests &m_Cnt;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
    std::unique_ptr<TKZCChsTrsBean> m_Bean;
    std::unique_ptr<TCChsDeskCntGm> m_CntGm;
    // Children of the desk, made on first use.
    TCChsDeskBoc *m_Boc = nullptr;
    TCChsStudyLink *m_StudyLink = nullptr;
    ICCRecdRoomHost *m_RecdHost = nullptr;
    ICChsSclRoomHost *m_SclHost = nullptr;
    QPointer<QObject> m_Answers;
};
