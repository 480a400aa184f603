#pragma once
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMRoomCalls.h"
#include "CQXMGameDesk.h"
#include "CQXMRoomEntry.h"
#include "CKZIChsTrsBean.h"
#include "IICBoardHost.h"
#include "IICBocRoomHost.h"
#include "IICPlayRoomHost.h"
#include "IIChsRecordDlgs.h"
#include "CKZICQiPuSaver.h"
#include "CQXMIChsCnt.h"

#include <QPointer>
#include <memory>

class IICQPPcHost;
class IICRecdRoomHost;
class IICSclRoomHost;
class TDialogPawnChange;
class TDlgIChsQPStudy;
class TKZHanvoSmcDgm;

// The international-chess desk: made by the main window of a chess client. It makes the chess
// handler and is its main-window target, hosts the play rooms, the virtual-game and broadcast
// rooms (CQXMIChsDesk_Boc.cpp), the boards, the contest rooms (CQXMIChsCnt.cpp), the school
// rooms (CQXMIChsDesk_School.cpp), and the study window and the record rooms
// (CQXMIChsDesk_Study.cpp).
class TQXMIChsDesk : public TQXMGameDesk,
                     public IICTrsMainWnd,
                     public IICBocMainWnd,
                     public IICBocRoomHost,
                     public IICBoardHost,
                     public TQXMRoomCalls<IICPlayRoomHost>
{
public:
    TQXMIChsDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMChat &chat,
                 TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt, TQXMSettings &settings,
                 TQXMRecords &records);
    ~TQXMIChsDesk() override;

    // The room of that number is a chess room and the chess handler is there.
    bool is_Route(int32_t rmid);
    bool have_GmRoomPlaying();
    // The contest rooms' side, the school rooms', the record viewer's and the replay room's hosts.
    TQXMIChsCnt *cnt_Links() const { return m_CntLinks.get(); }
    IICSclRoomHost *scl_Host();
    IICQPPcHost *qpPc_Host();
    IICRecdRoomHost *recdRoom_Host();
    // A chess list dialog (user records, server records, recordings) for the record answers.
    void reg_RecordDlg(QWidget *dlg);
    // The makers of the record viewer's own server-record list and of the recording list.
    void set_SvListMaker(std::function<QWidget *(QWidget *, int32_t)> maker);
    // The window's server record list for a school room (left as it is while shown); false when
    // there is none.
    bool show_SclSvQPList(int32_t rmid);
    void set_RcdListMaker(std::function<QWidget *()> maker);
    // A new study window replacing the held one; null (and the held one kept) when nothing loaded.
    TDlgIChsQPStudy *crt_StudyDlg(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx, int32_t qpnum,
                                  const TKZICQiPu *rec = nullptr, const TKZHanvoSmcDgm *dgm = nullptr);
    void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx);
    // Answers the promotion dialog in tests (default: shown modally).
    std::function<void(QDialog *)> m_PawnDlgRunner;
    // The promotion dialog standing open (one at most: it is modal).
    QPointer<TDialogPawnChange> m_PawnDlg;

    // ---- IICTrsMainWnd (CQXMIChsDesk.cpp)
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override;
    QString get_OwnUserId() override;
    bool user_IsInPS_IC(const QString &usid) override;
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override;
    void do_SendUsCmd_IC(const QString &usid, const QString &cmd) override;
    void add_HallInfo_IC(const QString &html) override;
    QString get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo) override;
    void auto_AppGmStop_IC() override;
    void auto_AppGmContinue_IC() override;
    void cancel_GmReady_IC() override;
    void do_CnlDBScrCnt_IC() override;
    bool is_ICInvateOn() override;
    bool can_CrtPlayRoom_IC() override;
    void Show_KZFMsgDlg(const QString &showstr) override;
    bool is_GmApping() override;
    void set_GmApping(bool on) override;
    bool is_GmRsting() override;
    void set_GmRsting(bool on) override;
    bool is_GmPlying() override;
    bool can_OpenNewRoom_IC() override;
    void dts_SndExtRmMsg(int32_t rmid) override;
    IRoomFrame *crt_IChsPlayRoomTab(int32_t roomid, const QString &caption) override;
    IRoomFrame *crt_IChsSclRoomTab(int32_t roomid, const QString &caption, bool teacher) override;
    int32_t get_PageCount() override;
    void set_ActivePageIndex(int32_t tbindex) override;
    void doUpdate_PageChged() override;
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) override;
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) override;
    QString get_ShowChatMsg(const QString &userid, const QString &msg) override;
    QString get_ShowChatMsg(const QString &userid, int32_t msgid) override;
    void ask_GmInvitation_IC(const QString &usid, const QString &desc, std::function<void(int32_t)> done) override;
    void ask_GmTpSel_IC(const QString &nick, int32_t score, std::function<void(int32_t)> done) override;
    void ask_GmConsult_IC(const TICConsultAsk &ask,
                          std::function<void(int32_t, const TKZIChsGameRuleInfo &)> done) override;
    void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) override;

    // ---- IICBocMainWnd and IICBocRoomHost (CQXMIChsDesk_Boc.cpp)
    IRoomFrame *crt_ICBocRoomTab(int32_t rmtype, int32_t rmid, const QString &caption, int32_t imgidx) override;
    QString get_ErrorResultString_IC(int32_t errcd) override;
    void post_CloseBocRoom(int32_t roomnum) override;
    bool is_FullScreen() const override;
    void opt_FullScreen() override;
    void update_FormCaption() override;
    int show_ModalDlg(QDialog *dlg) override;
    void toShowStudyDlg_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum) override;
    void toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t jumpidx) override;
    void toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum,
                             int32_t jumpidx) override;
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override;
    void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) override;
    bool is_BocFollowStudy() const override;

    // ---- IICBoardHost (CQXMIChsDesk.cpp)
    void play_ICSound(const QByteArray &wave) override;
    bool ask_FullScrPawnChange(int32_t roomId, int32_t col, int32_t &type) override;
    int32_t ask_DlgPawnChange(QWidget *owner, int32_t col) override;
    void end_PawnChange() override;

    // ---- IICPlayRoomHost (CQXMIChsDesk_Room.cpp)
    void post_CloseRoom(int32_t roomnum) override;
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct) override;
    void showDlg_Flash(int32_t flashid) override;
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) override;
    void dotrs_AppComInRoom(int32_t rmid) override;
    bool is_InForbitChatRm(int32_t rmid) const override;
    void show_RuleNoteDlg(int32_t rmid, const QString &text) override;
    bool save_IChsRecord(const TKZICQiPu &rec) override;
    TDlgIChsQPStudy *get_IChsStudyDlg() override;
    void dotrs_ReqUserInfo(const QString &usid, int32_t kind) override;

private:
    void ini_Records();
    // Where the play room's and the study window's records are saved.
    IICRecordHost *record_Host();

    TQXMRoomEntry &m_Entry;
    TQXMChat &m_Chat;
    TQXMModeration &m_Mod;
    TQXMSound &m_Sound;
    TQXMContests &m_Cnt;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
    std::unique_ptr<TKZIChsTrsBean> m_Trs;
    std::unique_ptr<TQXMIChsCnt> m_CntLinks;
    // What the study window and the record answers ask (CQXMIChsDesk_Study.cpp).
    std::unique_ptr<IICRecordWnds> m_Study;
    std::unique_ptr<IICSclRoomHost> m_Scl;
};
