#pragma once
#include "IRoomFactory.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QByteArray;
class QDialog;
class QPoint;
class QWidget;
class IRoomFrame;
class IRoomRegistry;
class TACMWaveOut;
class TDlgCtGmFullScrInterface;
class TFrameHall;
class TKZGmFullScrDlgMng;
class TKZHanvoSmcDgm;
class TKZQXCntGmMng;
class TKZQXCntZoneCore;
class TTENROSettingInfoDic;
class TTenroFrameInterface;
class TTenroResourceMIX;
class TTenroUserInfo;
struct TKZPmtRuleVals;

// What a desk may use of the main window: the part every game kind shares (sockets and the
// session, room tabs, the dialog hub, settings, dictionaries, title, tool bar). The main window
// implements it and hands it to the desks it makes; a desk never sees the window itself.
// Each desk's needs stand in its own block; what several desks use moves to the first block.
class IQXMCore
{
public:
    virtual ~IQXMCore() = default;

    // ---- every desk

    // ---- Go desk

    // ---- Chinese-chess desk

    // ---- chess and draughts desks
    // the window, its shown state and the boxes' runner (tests answer the game dialogs)
    virtual QWidget *core_Window() = 0;
    virtual bool is_WndShown() const = 0;
    virtual int run_GmDlg(QDialog *dlg) = 0;
    virtual int showModelDlg_InCenter(QDialog *dlg, bool tosetdgs) = 0;
    virtual void showDlg_InCenter(QWidget *dlg) = 0;
    virtual int show_ModalDlg(QDialog *dlg) = 0;
    virtual void Show_KZFMsgDlg(const QString &showstr) = 0;
    virtual int Show_KZFMsgDlg_UsSure(const QString &showstr, int showtm) = 0;
    virtual void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) = 0;
    virtual void do_SysWaitDlg_Close(bool unlockwid) = 0;
    virtual QString get_ErrorResultString(int errorcode) const = 0;
    virtual QString get_AppTitlePreStr() const = 0;
    virtual QString RootPath_EXE() const = 0;
    // dictionaries, records and the zone
    virtual TTenroResourceMIX *res_Mix() = 0;
    virtual TTENROSettingInfoDic *setting_Dic() = 0;
    virtual const TKZPmtRuleVals &rule_Vals() const = 0;
    virtual const TTenroUserInfo *own_User() const = 0;
    virtual TFrameHall *hall_Frame() = 0;
    virtual TKZQXCntZoneCore *cnt_Zone() = 0;
    virtual TKZQXCntGmMng *cntGm_Mng() = 0;
    virtual QString get_QiPuRtPath_IChs() const = 0;
    virtual QString get_QiPuRtPath_PD() const = 0;
    virtual int sdvol_Wave() const = 0;
    virtual void play_GoSound(const QByteArray &wave) = 0;
    // room tabs, full-screen windows and study windows
    virtual IRoomRegistry &room_Registry() = 0;
    virtual TTenroFrameInterface *open_RoomTab(TRoomKind kind, int32_t roomid, const QString &caption,
                                               int32_t imgidx) = 0;
    virtual TTenroFrameInterface *get_RoomFrame(int32_t roomid) = 0;
    virtual bool can_OpenNewRoom() = 0;
    virtual bool can_CrtPlayRoom() = 0;
    virtual int32_t get_PageCount() = 0;
    virtual void set_ActivePageIndex(int32_t tbindex) = 0;
    virtual void doUpdate_PageChged() = 0;
    virtual int32_t get_NowPageRmNum() = 0;
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    // The tab closes with no leave request (the room told the server itself).
    virtual void post_CloseRoomNoExit(int32_t roomnum) = 0;
    virtual void dts_SndExtRmMsg(int32_t rmid) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    virtual void update_FormCaption() = 0;
    virtual TKZGmFullScrDlgMng *fullScr_Dlgs() = 0;
    virtual QList<IRoomFrame *> get_FullScrRoomFrames() = 0;
    virtual TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t roomnum) = 0;
    virtual QWidget *study_Dlg(int chstype) const = 0;
    virtual QWidget *reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner) = 0;
    virtual void show_PDSvQPListDlg() = 0;
    // the game flags
    virtual bool is_GmApping() const = 0;
    virtual void set_GmApping(bool on) = 0;
    virtual bool is_GmRsting() const = 0;
    virtual void set_GmRsting(bool isrsting) = 0;
    virtual bool is_GmPlying() const = 0;
    // users, chat and what a room's user menu asks
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    virtual QString get_OwnUserId() = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void do_SendUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) = 0;
    virtual QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) = 0;
    virtual QString get_ShowChatMsg(const QString &msg) = 0;
    virtual void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) = 0;
    virtual bool IS_CanChatAll() const = 0;
    virtual bool is_InForbitChatRm(int rmid) const = 0;
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    virtual QStringList get_SysOpeTipInfo_RmOpe() const = 0;
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) = 0;
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    virtual void popup_PreChatMsg(int32_t rmid, const QPoint &pos) = 0;
    virtual QString choose_ChatFace(QWidget *anchor) = 0;
    virtual void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) = 0;
    virtual void dts_SdHrtBeatWithGmPlay(int rmid, int rmdtm, int scdct) = 0;
    virtual void showDlg_Flash(int32_t flashid) = 0;
    virtual void set_UsOpeMenuRec(int32_t rmid, const QString &usid) = 0;
    virtual bool is_UserInList(int32_t usertype, const QString &usid) const = 0;
    virtual bool dotrs_GMApply(int chstype, const QString &usid) = 0;
    virtual void dotrs_ReqUserInfo(const QString &usid, int32_t kind) = 0;
    virtual void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) = 0;
    virtual void dotrs_ShowReqSdMsgDlg(const QString &usid) = 0;
    virtual void dts_AppSndVRMny(const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) = 0;
    virtual void dotrs_UserReqTickOffPtFormByMng(const QString &usid) = 0;
    virtual void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) = 0;
    virtual void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) = 0;
    // broadcasts, voice and the school rooms
    virtual void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) = 0;
    virtual bool is_BocFollowStudy() const = 0;
    virtual void doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out) = 0;
    virtual void doNt_Snd_SclRmSdSound(int32_t rmid, const QByteArray &sddata) = 0;
    virtual void doNt_Snd_CgRecSoundTp(int32_t rmid, bool isudp) = 0;
    // The own id to the server's voice port, so that it learns the client's address.
    virtual void send_UdpHello() = 0;

    // ---- wallet and shop desk

    // ---- contest desk
};
