/*
 * Ties the client's windows to the server's general messages through one handler object and one
 * table of window pointers. A window asks for something by calling a sender on the object from
 * gnrlTrsBean(); the answer arrives as a call to a receiver, which passes it on to the targets
 * held in gnrlTargets(). Contest receivers override IQXCntGnrlRecv, so code that holds that
 * interface can deliver them, while the other receivers are called on the class itself. The main
 * window has to fill the table and make the handler, and reg_GnrlTrs() has to register the message
 * classes, before replies can reach a window.
 */
#pragma once

#include "IGnrlTradeRelays.h"
#include "IQXCntGnrlRecv.h"

#include <QString>
#include <QStringList>

// Names are enough for these types because the header uses them by pointer. A source file that
// calls one of the targets needs the full definition, and one that stores a window in the table
// needs the window's own class, since the compiler converts to a base pointer only when it has
// seen the inheritance.
class IGnrlMainWnd;
class IHallLookup;
class IRoomRegistry;
class IRoomFrame;
class IUserRelay;
class IModerationRelay;
class IGoReturnRelay;
class ISchoolRelay;
class IMailRelay;
class IQXCntArea;
class IQXCntMngDlg;
class IQXCntOpeDlg;
class IQXGrpCntDlg;
class IMoneyRelay;
class IPropsRelay;
class IRecordListRelay;
class IGnrlTradeMainWnd;
class IQXCsmCntViews;
class IQXCntGmHost;
class IQXCntGmRmWait;
class IQXCntGmRoom;
class TKZHanvoGmTmMng;
class TKZQXCsmCntRwdMng;
class TKZQXCsmCntRgsRstnInfo;
class IGrpRelay;
// These records cross the signatures by pointer or reference, so their layout isn't needed here
// and a change to their fields doesn't force everything that includes this header to be rebuilt.
class TTenroUserInfo;
class TTenroUserListManager;
class TTenroRoomInfo;
class TTenroRoomListManager;
class TKZHanvoSmcDgm;
// Keep the struct or class keyword the same as in the definition. Some compilers put the keyword
// into the symbol name, and a mismatch then shows up as a link error rather than a compile error.
struct TKZUserClrInfo;
class KZUsGrp_GrpInfo;
class KZUsGrp_GUnit;
class KZUsGrp_GUser;
struct KZUsGrp_AppOrVteInfo;
struct TKZQXGroupRcMnyObj;
struct TKZQXGroupWinCntObj;
struct TKZQXGroupBetObj;
struct TKZQXGroupCstmObj;
struct TKZQXGroupDspMnyObj;

// Where the general messages and their handler reach the windows. The main window fills
// it; any target may be null, and a call to a null target does nothing.
struct TKZGnrlTargets
{
    // Null defaults let the table exist before the windows do: until a field is set, messages for
    // it fall away. The struct has no destructor and deletes nothing, so it doesn't keep a window
    // alive. A field has to go back to null before its window is destroyed, because a stale
    // pointer still passes a null test.
    IGnrlMainWnd *main_wnd = nullptr;
    IHallLookup *frame_hall = nullptr;
    IRoomRegistry *rooms = nullptr;
    IUserRelay *user_relay = nullptr;
    IModerationRelay *mng_relay = nullptr;
    IGoReturnRelay *go_relay = nullptr;
    ISchoolRelay *school_relay = nullptr;
    IMailRelay *mail_relay = nullptr;
    IMoneyRelay *money_relay = nullptr;
    IPropsRelay *props_relay = nullptr;
    IRecordListRelay *record_relay = nullptr;
    // The contest zone, and the official contest console, participants' view and club contest
    // dialog while the main window has them registered.
    IQXCntArea *cnt_area = nullptr;
    // Null is an ordinary state for the dialogs, at any time and not just during start-up. Read
    // the pointer when it's needed and don't keep it between messages, because the dialog may have
    // gone by the next one.
    IQXCntMngDlg *cnt_mngdlg = nullptr;
    IQXCntOpeDlg *cnt_opedlg = nullptr;
    IQXGrpCntDlg *grpcnt_dlg = nullptr;
    IGnrlTradeMainWnd *trade_wnd = nullptr;
    // Club-organised contests, contest rooms, and each game kind's room-waiting handler (0-3).
    IQXCsmCntViews *csm_views = nullptr;
    IQXCntGmHost *cntgm_host = nullptr;
    // Indexed by game kind, so a kind taken from a message has to be checked against 0 to 3 first:
    // 3 is the last slot and 4 would read past the array. The empty braces set all four slots to
    // null, so a kind within range may still have no handler.
    IQXCntGmRmWait *cntgm_wait[4] = {};
    IGrpRelay *grp_relay = nullptr;
};

// Gives the table itself and not a copy, so a pointer set through this reference is seen by the
// next caller. Bind the result to a reference: a plain struct variable would hold a copy and miss
// windows registered or removed later.
TKZGnrlTargets &gnrlTargets();

// The general transaction handler: one sender per general request, one receiver per reply.
// Exactly one instance exists at a time; it is reached through gnrlTrsBean().
class TKZGnrlTrsBean : public IQXCntGnrlRecv
{
public:
    // Until the main window has made this object gnrlTrsBean() gives null, so code that may run
    // earlier has to test that pointer before calling a sender or receiver.
    TKZGnrlTrsBean();
    // The override keyword compiles only if the interface has a virtual destructor, so deleting
    // the handler through an IQXCntGnrlRecv pointer runs this destructor too.
    ~TKZGnrlTrsBean() override;
    // Copying is ruled out to keep the one-instance rule, as gnrlTrsBean() can name just one
    // object and a copy would be a second handler out of its reach. Deleting the copy operations
    // also leaves the class without a move constructor or move assignment.
    TKZGnrlTrsBean(const TKZGnrlTrsBean &) = delete;
    TKZGnrlTrsBean &operator=(const TKZGnrlTrsBean &) = delete;

    // ---- shared operations
    IRoomFrame *get_LotteryRm(int roomid);
    // The result is a plain pointer with no ownership attached. Use it within the current call and
    // look the room up again next time, because a message such as dRec_RewardRmDel can come in
    // between.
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
    // The reply, dRec_Grl_SckUsDoRgs, brings just a return code. Whatever the window wants to show
    // or use afterwards, such as the id or the nick, it has to keep from the request.
    void dSnd_Grl_SckUsDoRgs(const QString &usid, const QString &usnick, const QString &uwpsd);
    // Six int arguments stand in a row at the end, the area and then the levels go, cc, ic, pd,
    // wzq. A swapped pair compiles without complaint, so check the order at the call. The
    // five-count form of dRec_GmRdy_UsCount uses the same sequence.
    void dSnd_Grl_SpUsRgsIf(const QString &idfrm, const QString &idoristr, const QString &usnick, int ussex,
                            const QString &usfaceid, int usarea, int uslvgo, int uslvcc, int uslvic, int uslvpd,
                            int uslvwzq);
    void dSnd_GmTpSel(int gmtp, const QString &usid);
    // One request covers both directions, with isdoready as the wanted state, so a window sends
    // the state it wants and not a toggle.
    void dSnd_GrlGm_RdyOrCnl(int chstp, bool isdoready);
    void dSnd_MngFbtUsMsg(const QString &usid, int pttm, bool isfbt);
    void dSnd_MngTickOffUsPtFm(const QString &usid, int pttm, bool istick);
    // The receiver dRec_MngSysMsg takes the same four values in the same order, so they can be
    // passed on unchanged. The two bools stand side by side: swapped, they still compile but
    // describe a different audience for the notice.
    void dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, int rmid, const QString &webmsg);
    void dSnd_HGpSmcDgm(int todest, const TKZHanvoSmcDgm *sminfo);

    // ---- connection set-up, hall and moderators: receivers
    void dRec_Grl_LoginSussIfOver();
    void dRec_Grl_RoomList(const TTenroRoomListManager &listmng_room);
    // Brings the rooms as one list, while dRec_Grl_RoomCrtOrUpd and dRec_Grl_RoomDestroy handle a
    // single room. Creation and update share one receiver, so whoever takes the record has to look
    // the room up first and then decide between adding and changing an entry.
    void dRec_Grl_RoomCrtOrUpd(const TTenroRoomInfo *newroom);
    void dRec_Grl_RoomDestroy(int rmid);
    void dRec_Grl_UserList(int ustype, const TTenroUserListManager &listmng_user);
    // Login and update arrive the same way. A second message for an id that is already listed has
    // to change that entry, or the user would appear twice.
    void dRec_Grl_UserLgInOrUpd(const TTenroUserInfo *newuser);
    // The id is all that comes in. Anything else to be shown about the leaving user, such as the
    // nick, has to be read before the entry is removed.
    void dRec_Grl_UserLgOut(const QString &userid);
    void dRec_Grl_SckUsDoRgs(int retcode);
    void dRec_Grl_UserClrInfo(const TKZUserClrInfo &info);
    // Brings the count of one kind, named by chstype. The overload below has no kind number and
    // gives five counts at once, told apart by position alone: go, cc, ic, pd, wzq. The compiler
    // chooses by the number of arguments, two against five.
    void dRec_GmRdy_UsCount(int chstype, int uscount);
    void dRec_GmRdy_UsCount(int uscutgo, int uscutcc, int uscutic, int uscutpd, int uscutwzq);
    // Moderator actions have no separate error receiver, so failure has to be read from rstmk
    // before the rest is shown as done. Both marks are ints and stand side by side, rstmk first
    // and opemk second.
    void dRec_MngOpeRst(int rstmk, int opemk, const QString &usid, const QString &usnick, int optm);
    void dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, int rmid, const QString &webmsg);
    void dRec_HGpSmcDgm(int todest, const TKZHanvoSmcDgm *sminfo);

    // ---- classroom controls
    void doSnd_Scl_SelMicUser(int rmid, const QString &usid);
    void doSnd_Scl_UsrRtMic(int rmid);
    // The flag in these switches is the wanted state, not a request to flip the present one.
    // Sending or handling the same value twice therefore leaves the classroom as it was after the
    // first time.
    void doSnd_Scl_OnOffDgm(int rmid, bool isdon);
    void doSnd_Scl_OnOffHnd(int rmid, bool isdon);
    void doSnd_Scl_UsDoHnd(int rmid, bool isdon);
    // The incoming side of the classroom controls is named doRsp_, where other groups use dRec_ or
    // doRec_. The room number comes with each of these calls, so a message can be matched to the
    // right room even if another one is in front.
    void doRsp_Scl_NowMicUser(int rmid, const QString &usid, int opmark);
    void doRsp_Scl_OnOffDgm(int rmid, bool isdon);
    void doRsp_Scl_OnOffHnd(int rmid, bool isdon);
    // The sender doSnd_Scl_UsDoHnd takes no user id, as it speaks for the own user. The receiver
    // needs usid because the change can concern someone else in the room.
    void doRsp_Scl_UsDoHnd(int rmid, const QString &usid, bool isdon);
    void doRsp_Scl_OwnDisNet(int rmid, int wtsnd);
    void doRsp_Scl_WorkOff(int rmid);

    // ---- official contests (CKZGnrlTrsBean_CntOfcl.cpp). Receivers reach the zone first, then
    // the console for an official-contest manager with the console registered. The senders of
    // hand-built requests return whether the request went out.
    void dSnd_IniScoreUs(int goscrlev, int ccscrlev, int icscrlev);
    // Success comes back through dRec_ScrCnt_AppPtp and failure through dRec_ScrCnt_AppPtpError.
    // Both carry chstype, so the answer can be matched to the kind that was applied for even when
    // several applications are open.
    void dSnd_ScrCnt_AppPtp(int chstype, int rgslevel);
    void dSnd_ScrCnt_Cancel(int chstype);
    void dSnd_ScrCnt_Active(int scrctatope);
    void dSnd_DBScrCnt_AppPtp(int chstype);
    void dSnd_DBScrCnt_Cancel(int chstype);
    // True says that the request went out, not that it was accepted; the verdict comes through
    // dRec_GrpCnt_AppScrCt or dRec_GrpCnt_AppScrCtError. After false no answer is on its way, so a
    // window that locked its button for the wait has to unlock it at once.
    bool dSnd_GrpCnt_AppScrCt(int grpid, int bchid, const QStringList &uslist);
    void dSnd_GrpCnt_CnlScrCt(int grpid, int bchid);
    void dSnd_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int grpid, int bchid);
    bool dSnd_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int grpid, int bchid,
                              const QStringList &usidlst);
    void dSnd_GrpCnt_HisInfo(int grpid);
    void dSnd_GrpCnt_JSCtInfo(int grpid);
    void dSnd_GrpScrRgsList(int itval);
    void dSnd_JSPSCnt_Create(int chstp, const QString &ctnote);
    // The two bools at the end stand side by side and widen the deletion in different ways.
    // Swapped, they compile and ask for a different deletion, so check them against the parameter
    // names.
    void dSnd_JSPSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel);
    void dSnd_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int opeid);
    void dSnd_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int opeid);
    void dSnd_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                            const QString &stginfo, const QString &subinfo);
    void dSnd_JSPSCnt_VtIfLst(const QString &rootseqid, const QString &subseqid);
    bool dSnd_JSPSCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int opmk, const QString &vtnote,
                              const QStringList &vtidlst);
    void dSnd_JSCnt_UsPtpInfo(bool isusid, const QString &srchdata);
    void dSnd_JSPSCnt_AppPt(const QString &rootid);
    void dSnd_JSPSCnt_RdyGm(const QString &ctseqid);
    void dSnd_JSPSCnt_CnclRdyGm(const QString &ctseqid);
    void dSnd_JSGrpCnt_Create(int chstp, const QString &ctnote);
    void dSnd_JSGRPCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel);
    void dSnd_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int opeid);
    void dSnd_JSGRPCnt_VtIfLst(const QString &rootseqid, const QString &subseqid);
    void dSnd_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid);
    bool dSnd_JSGRPCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int opmk, const QString &vtnote,
                               const QStringList &vtidlst);
    void dSnd_CntUsListInfo(const QString &cntid);
    void dSnd_CntJSPSRstListInfo(const QString &cntid);
    void dSnd_CntJSGRPRstListInfo(const QString &cntid);
    // Narrower than dSnd_JSCnt_UsPtpInfo: cntid limits the question to one contest. That is why
    // dRec_JSCnt_UpdUsPtpInfo gets a single record where dRec_JSCnt_UsPtpInfo gets a list.
    void dSnd_JSCnt_UpdUsPtpInfo(bool isusid, const QString &srchdata, const QString &cntid);
    // From here the signatures have to match IQXCntGnrlRecv exactly, which is why many of them use
    // int32_t where the general receivers use int. Change the interface and this class together:
    // override turns a difference into a compile error, where without it the interface would go on
    // calling its own version.
    void dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr) override;
    void dRec_IniScoreUs_Error(int32_t errcode) override;
    void dRec_ScrCnt_Active(bool isactive) override;
    // Takes several records at once, while the overload below takes one. Code that handles the
    // single form has to find and change one entry and leave the others alone.
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst) override;
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif) override;
    // Amounts of money arrive as text and the counts as numbers. Show the text as it is or parse
    // it into a wide type: "3000000000" doesn't fit a 32-bit int, and QString::toInt would then
    // give 0.
    void dRec_ScrCnt_AppPtp(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                            const QString &svmny, const QString &cpmny, bool issyssdmny, int32_t sysusidallct,
                            int32_t sysusidrmct, int32_t sysallsdct, int32_t sysnowsdct, int32_t rgsuscount) override;
    void dRec_ScrCnt_AppPtpError(int32_t chstype, int32_t errcode) override;
    void dRec_ScrCnt_Cancel(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                            const QString &svmny, const QString &cpmny) override;
    void dRec_ScrCnt_CancelError(int32_t chstype, int32_t errcode) override;
    void dRec_ScrCnt_NewPsCnt(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                              const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3) override;
    void dRec_ScrCnt_StgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd, int32_t uscntseq,
                             int32_t usowmnytp, const QString &cntmny, const QString &gdmny, const QString &svmny,
                             const QString &cpmny, int32_t rwddmd) override;
    void dRec_CntNm_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts, int32_t winner,
                                   const QString &winscr) override;
    void dRec_PsScrCnt_Over(const QString &cntid) override;
    void dRec_PsScrCnt_SelfCtScrChg(int32_t chstype, int32_t nowscr) override;
    // Delivers the contest state at login in one call. Contests and their games come in separate
    // lists: psjsctlst goes with psjsgmlst, grpjsctlst with grpjsgmlst, and csmctlst with
    // csmgmlst. Take in the contests first, so that the games have something to be attached to.
    // The three game lists have the same type, so mixing them up compiles.
    void dRec_QXCnt_AllNowIfUsLogin(const TList<TKZQXCntData_PSScrCnt> &psscrctlst,
                                    const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
                                    const TList<TKZQXCntData_PSJSCnt> &psjsctlst,
                                    const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
                                    const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
                                    const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst,
                                    const TList<TKZQXContestInfo> &csmctlst,
                                    const TList<TKZQXGameInfo> &csmgmlst) override;
    void dRec_JSPSCnt_InfoLst(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist) override;
    void dRec_JSPSCnt_CreateError(int32_t errcode) override;
    // The reply repeats both ids and both flags of the request. A window can remove the same
    // entries from these values alone, without having remembered what was asked, which also works
    // where the deletion was started elsewhere.
    void dRec_JSPSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override;
    void dRec_JSPSCnt_DelError(int32_t errcode) override;
    void dRec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    void dRec_JSPSCnt_StgMngError(int32_t errcode) override;
    void dRec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    void dRec_JSPSCnt_GMActiveError(int32_t errcode) override;
    void dRec_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                            const QString &stginfo, const QString &subinfo) override;
    void dRec_JSCnt_UpdInfoError(int32_t errcode) override;
    void dRec_JSPSCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                              const TList<TKZQXCntUsVsTableInfo> &usvtlst) override;
    void dRec_JSPSCnt_VtIfLstError(int32_t errcode) override;
    void dRec_JSPSCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                              const QStringList &vtidlst) override;
    void dRec_JSPSCnt_VtIfOpeError(int32_t errcode) override;
    void dRec_JSCnt_UsPtpInfo(const QString &usid, const QString &usnick,
                              const TList<TKZQXCntUserJSClrPtInfo> &ciflst) override;
    void dRec_JSCnt_UsPtpInfoError(int32_t errcode) override;
    void dRec_JSCnt_UpdUsPtpInfo(const QString &usid, const QString &usnick,
                                 const TKZQXCntUserJSClrPtInfo &cif) override;
    void dRec_JSPSCnt_AppPt(const QString &rootid, const QString &ctseqid) override;
    // The root id comes with the code here, so the failure can be shown at the right contest.
    // dRec_JSPSCnt_DelError and dRec_JSPSCnt_StgMngError, by contrast, bring a code alone, and
    // there the window has to know what it last asked for.
    void dRec_JSPSCnt_AppPtError(const QString &rootid, int32_t errcode) override;
    void dRec_JSPSCnt_RdyGm(const QString &ctseqid) override;
    void dRec_JSPSCnt_RdyGmError(const QString &ctseqid, int32_t errcode) override;
    void dRec_JSPSCnt_CnclRdyGm(const QString &ctseqid) override;
    void dRec_JSPSCnt_CnclRdyGmError(const QString &ctseqid, int32_t errcode) override;
    void dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &gmlst) override;
    void dRec_JSPSCnt_CntGmDel(const QString &rootid, const QString &cntseqid, bool isdelprang,
                               const QStringList &gmidlst) override;
    void dRec_JSPSCnt_PtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr, int32_t jsscr) override;
    void dRec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) override;
    void dRec_CntJSPSRstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) override;
    void dRec_QXCntPSJSUpdAt(const TKZQXContestInfo &subcntinfo) override;
    void dRec_JSCnt_PSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                      const TKZQXCsmCntUserInfo &us2obj) override;
    void dRec_JSGrpCnt_InfoLst(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist) override;
    void dRec_JSGrpCnt_CreateError(int32_t errcode) override;
    void dRec_JSGRPCnt_GRPVtRstIf(const QString &cntid, const QString &gpvtseqid, int32_t vtstus, int32_t vtwinner,
                                  const QString &winscr) override;
    void dRec_JSGRPCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override;
    void dRec_JSGRPCnt_DelError(int32_t errcode) override;
    void dRec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override;
    void dRec_JSGRPCnt_StgMngError(int32_t errcode) override;
    void dRec_JSGRPCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                               const TList<TKZQXCntGrpVsTableInfo> &usvtlst) override;
    void dRec_JSGRPCnt_VtIfLstError(int32_t errcode) override;
    // The list holds pairings of single users that belong to the group pairing gpvtbid. The
    // pairings of whole groups use another record type, TKZQXCntGrpVsTableInfo, and come through
    // dRec_JSGRPCnt_VtIfLst.
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                    const TList<TKZQXCntUsVsTableInfo> &usvtlst) override;
    void dRec_JSGRPCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                               const QStringList &vtidlst) override;
    void dRec_JSGRPCnt_VtIfOpeError(int32_t errcode) override;
    void dRec_GrpCnt_JSCtInfo(const TList<TKZGrpBchCntClrInfo> &grpnwlst) override;
    void dRec_GrpCnt_HisInfo(const TKZGrpCntHisInfo &grphisinfo) override;
    void dRec_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) override;
    void dRec_GrpCnt_AppJSPtpError(int32_t errcode) override;
    void dRec_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                              const QStringList &usidlst) override;
    void dRec_GrpCnt_AppUsVtpError(int32_t errcode) override;
    // The request names club and branch, but the reply names the branch alone. The club has to be
    // taken from the window's own context, so bchid shouldn't be used as a key across clubs.
    void dRec_GrpCnt_AppScrCt(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                              const QStringList &uslist, int32_t rgscount) override;
    void dRec_GrpCnt_AppScrCtError(int32_t errcode) override;
    void dRec_GrpCnt_CnlScrCt(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct) override;
    void dRec_GrpCnt_CnlScrCtError(int32_t errcode) override;
    void dRec_GrpScrCnt_NewCt(const QString &cntid, int32_t nowrd, bool stgover,
                              const TList<TKZQXCntGroupPtInfo> &gmlst_1,
                              const TList<TKZQXCntGroupPtInfo> &gmlst_2) override;
    void dRec_GrpScrCnt_CtSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                const QString &winmny, const QString &nowfd, int32_t rwddmd) override;
    void dRec_GrpScrCnt_DelCt(const QString &cntid) override;
    void dRec_JSGRPCnt_VtIfChg(const QString &rootid, const QString &cntseqid, const QString &vtbseqid, int32_t winner,
                               const QString &winscr) override;
    void dRec_CntJSGRPRstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst) override;
    void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &rgslst) override;
    // Full form of the success reply, with balances and the counts for the offer. The overload
    // below it reports the same step with nothing but chstype.
    void dRec_DBScrCnt_AppPtp(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                              const QString &svmny, const QString &cpmny, bool issyssdmny, int32_t sysallsdct,
                              int32_t sysnowsdct) override;
    // This form brings no amounts, so a balance on display has to stay as it is; it must not be
    // cleared or set to zero on the strength of this call.
    void dRec_DBScrCnt_AppPtp(int32_t chstype) override;
    void dRec_DBScrCnt_AppPtpError(int32_t chstype, int32_t errcode) override;
    void dRec_DBScrCnt_Cancel(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                              const QString &svmny, const QString &cpmny) override;
    void dRec_DBScrCnt_Cancel(int32_t chstype) override;
    void dRec_DBScrCnt_CancelError(int32_t chstype, int32_t errcode) override;
    void dRec_NewDBScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo) override;
    void dRec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin, int32_t usowmnytp,
                               const QString &cntmny, const QString &gdmny, const QString &svmny,
                               const QString &cpmny) override;
    void dRec_DBScrCnt_Over(const QString &cntid) override;

    // ---- mail (CKZGnrlTrsBean_Trade.cpp)
    void dSnd_MailFstReq();
    // The reply dRec_MailReqMore names the mailbox but not the page. A window that loads pages has
    // to keep count itself and shouldn't ask for the next page before the last one has arrived.
    void dSnd_MailReqMore(int maildir, int pageidx);
    void dSnd_MailClrCont(int maildir, const QString &mailid, bool isreaded);
    // Here isusnick true means that dstuser is a nickname. dSnd_JSCnt_UsPtpInfo and
    // dSnd_GnGrp_DspMnyOthUs have a flag with the opposite sense, isusid, so a call copied from
    // one to the other has to have its flag reversed.
    void dSnd_MailSend(bool isusnick, const QString &dstuser, const QString &mailtitle, const QString &mailcont);
    void dSnd_MailToFav(int maildir, const QString &mailid);
    void dSnd_MailToRpt(int maildir, const QString &mailid);
    void dSnd_MailBoxSelDel(int maildir, const QStringList &mailidlst);
    // Form for a single mail. The argument type picks the overload, QString for one id and
    // QStringList for several, while the one result receiver, dRec_MailBoxSelDel, takes a list in
    // both cases.
    void dSnd_MailBoxSelDel(int maildir, const QString &mailid);
    void dSnd_MailBoxAllDel(int maildir);
    void dSnd_UMailBeRd(int maildir, const QString &mailid);
    // Nothing unless both lists are given; empty lists are sent.
    void dSnd_GrpMultMail(const QString &mailtitle, const QString &mailcont, const QStringList *usidlst,
                          const QStringList *usnklst);
    // Five mailboxes in a fixed order: rec, sys, grp, fav, snd. The parameters share one type, so
    // a swapped pair compiles and puts mail under the wrong heading. They are pointers, so a
    // mailbox can be passed as null, which is different from an empty one.
    void dRec_MailFstReq(const TKZMailList *mlist_rec, const TKZMailList *mlist_sys, const TKZMailList *mlist_grp,
                         const TKZMailList *mlist_fav, const TKZMailList *mlist_snd);
    void dRec_MailReqMore(int maildir, const TKZMailList *mailst);
    // Mail replies carry success and failure in the same call, unlike the contest group with its
    // separate error receivers. Look at retcode first, and take the content as valid only after
    // that.
    void dRec_MailClrCont(int retcode, int maildir, const QString &mailid, const QString &mailcont);
    // Both the id and the nick of the addressee are given, whichever of the two the sender used,
    // so an entry for the sent mail can be built from this call alone.
    void dRec_MailSend(int retcode, const QString &mailid, bool isusnick, const QString &dusid, const QString &dusnick,
                       const QString &mailtitle, const QString &mailcont);
    void dRec_MailNew(const TKZUsMailInfo *newmail);
    void dRec_MailToFav(int retcode, int maildir, const QString &mailid);
    void dRec_MailToRpt(int retcode, int maildir, const QString &mailid);
    void dRec_MailBoxSelDel(int retcode, int maildir, const QStringList *mailidlst);
    // No ids come with this reply. The mailbox to be emptied is known from maildir alone, and just
    // when retcode reports success.
    void dRec_MailBoxAllDel(int retcode, int maildir);
    void dRec_GrpMultMail(int retcode, int csmcount);

    // ---- web-broadcast rooms
    void doSnd_CrtNetBocRm(int chstype, const QString &neturl, const QString &rmmsg);
    // Neither this request nor doSnd_EdtRmDsc has a reply of its own in the class. The effect is
    // seen when the hall's room record changes, through doRec_NetBocRmCls and doRec_NBcRmMsgUpd,
    // so a window shouldn't treat the room as closed right after sending.
    void doSnd_DelNetBocRm(int rmid);
    void doSnd_EdtRmDsc(int rmid, const QString &nwmsg);
    // Repeats the three values of the request and adds rmid, which the request couldn't name
    // because the room didn't exist yet.
    void doRec_CrtNetBocRm(int rmid, int chstype, const QString &neturl, const QString &rmmsg);
    // From the hall when a room record changes or goes.
    void doRec_NBcRmMsgUpd(int rmid, const QString &nwmsg);
    void doRec_NetBocRmCls(int rmid);

    // ---- paid content
    void doSnd_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                         const QString &owusid);
    void doSnd_GpOw_RdUnLst(int rdktp, int chstp);
    void doRec_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                         const QString &owusid);
    // Leaves out mnkey and owusid, which the successful reply brings back. A window that wants to
    // name the item in its error text has to match the first four values against its own request.
    void doRec_UsCms_QryErr(int csmtp, int csmchstp, int csmmytp, int csmcount, int errcode);
    // The vector owns the records. Through a const reference a unique_ptr can be neither moved out
    // nor reset, so a window that needs a record after this call has to copy it; a stored raw
    // pointer would dangle once the vector is gone. The same holds for the other lists of
    // unique_ptr in this class.
    void doRec_GpOw_RdUnLst(int rdktp, int chstp, const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> &rdunlst);

    // ---- lottery and reward rooms
    void dSnd_BuyLottery(int rmid, int stntype, int stncount, int usstsid);
    void dSnd_OpenBox(int rmid);
    void dSnd_RWOVTMCT(int tmct);
    // Brings the state on entering the room, with the purchases of everyone and the own ones as
    // two separate lists. Both are references and so at most empty, while the later
    // dRec_LotRmChged and dRec_LotStgOver take a list by pointer, which can be null.
    void dRec_CmInLotteryRm(int rmid, int nowst, bool cancbuy, int lststn, int opstdwtm, const QStringList &rmuslist,
                            const TKZLotList &allbuyst, const TKZLotList &selfbulist);
    void dRec_BuyLottery(int rmid, int stntype, int stncount, int usstsid);
    void dRec_BuyLottery_Error(int rmid, int errcode);
    void dRec_LotRmChged(int rmid, bool cancbuy, const TKZLotList *allbuyst);
    // The same event with text in place of a list. The bool changes its place between the two
    // overloads: it is second when a list follows and third after the text.
    void dRec_LotRmChged(int rmid, const QString &allrwd, bool cancbuy);
    void dRec_LotSelfRwd(int rmid, int nowst, int stntype, int wincop);
    void dRec_LotStgOver(int rmid, int nowst, int stntype, int dwnxtm, const TKZLotList *allbuyst);
    // Differs from the form above in the last argument alone. A bare nullptr there selects the
    // list form, because a pointer conversion ranks above building a QString.
    void dRec_LotStgOver(int rmid, int nowst, int stntype, int dwnxtm, const QString &allrwd);
    void dRec_LotRmDel(int rmid);
    void dRec_CmInReWardRm(int rmid, int nowst, int allbox, int rmdbox, const QStringList &rmuslist,
                           const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist);
    void dRec_RewardRmNewOpen(int rmid, int nowst, int allbox);
    void dRec_OpenBox(int rmid, int nowst, int rwdcount, const QString &sfgd, const QString &sgsv, const QString &sgcp);
    void dRec_OpenBox_Error(int rmid, int errcode);
    void dRec_RewardRmChged(int rmid, int nowst, int rmdbox, int uscouty, int usgrp, const QString &usnick,
                            int usrwdcount);
    void dRec_RewardRmDel(int rmid);
    void dRec_RWOVTMCT(int tmct, int rwdcount);
    void dRec_NmGmRwdInfo(int rmid, int gmrst, int copct, int dmdct);

    // ---- room bets
    void dSnd_NwBet_BsClrIf(int rmid, int opmark);
    // The stake is text while the values around it are ints, so it isn't bound to the range of an
    // int. Failure has its own receiver, dRec_NwBet_ToBetErr; changes to the bet come through
    // dRec_NwBet_BsIfChg, which names the user concerned, as they needn't be the own ones.
    void dSnd_NwBet_ToBet(int rmid, int betdrt, const QString &becount, int usstid);
    void dRec_NwBet_BsClrIf(int usopmark, const TKZQXRmBetClrInfo &btclrif);
    void dRec_NwBet_BsIf(const TKZQXRmBetBsInfo *btbsif);
    void dRec_NwBet_BsIfChg(int rmid, int nowareaid, int btstus, const QString &betusid, const QString &betusnk,
                            int betdrt, const QString &betcount, int bettoolid);
    void dRec_NwBet_ToBetErr(int rmid, int errcode);

    // ---- props
    void dSnd_Sts_SysAllLst(int opmark);
    // Both the props requests and their replies and errors have an opmark, which lets a window
    // tell its own answers from those meant for another. dRec_Sts_SfOwnUpd and dRec_Sts_SysRwdIf
    // have none, so they can't be tied to a request.
    void dSnd_Sts_Lck(int opmark, int stsid);
    void dSnd_Sts_UsInf(int opmark, int stsid, const QString &upstr);
    // Nothing for a null or empty list.
    void dSnd_Sts_BuyStsWGold(int opmark, const TQXPropsCtList *ptlst);
    void dSnd_Sts_ChgStsWDmd(int opmark, const TQXPropsCtList *ptlst);
    void dSnd_Sts_RcyStsWCop(int opmark, const TQXPropsCtList *ptlst);
    void dRec_Sts_SysAllLst(int opmark, const TQXPropsCtList *sfownlst, const QList<TQXPropsNetPtIf> *syspslst);
    void dRec_Sts_SfOwnUpd(const TQXPropsCtList *ptlst);
    void dRec_Sts_BuyStsWGold(int opmark, const QString &csmgold, const TQXPropsCtList *gtptlst,
                              const TQXPropsCtList *ssndlst);
    void dRec_Sts_BuyStsWGold_Err(int opmark, int errcode);
    void dRec_Sts_ChgStsWDmd(int opmark, const QString &csmdmd, const TQXPropsCtList *gtptlst,
                             const TQXPropsCtList *ssndlst);
    void dRec_Sts_ChgStsWDmd_Err(int opmark, int errcode);
    void dRec_Sts_RcyStsWCop(int opmark, const QString &addcop, const TQXPropsCtList *gtptlst);
    void dRec_Sts_RcyStsWCop_Err(int opmark, int errcode);
    void dRec_Sts_Lck(int opmark, const QList<int> *csmstlst, const TQXPropsCtList *gtptlst);
    void dRec_Sts_LckErr(int opmark, int stsid, int errid);
    void dRec_Sts_UsInf(int opmark, int stsid, const QString &upstr);
    void dRec_Sts_SysRwdIf(int stsid, int scount);

    // ---- record lists of every game kind
    void dSnd_QPALL_UsQpList(const QString &usid, int chstype, int pgidx);
    // Records are fetched in two steps: a list first, then the content of one entry by its
    // qpseqid. The reply to this second step brings the content without that id, so a window has
    // to remember which entry it asked for.
    void dSnd_QPALL_UsQpInfo(int chstype, const QString &qpseqid);
    // The text in schval can only be read together with schkey, which says what is being searched
    // for. Both come back in the reply along with rmid, so an answer to an earlier search can be
    // recognised and dropped.
    void dSnd_QPALL_RmQpList(int chstype, int schkey, const QString &schval, int rmid, int pgidx);
    void dSnd_QPALL_RmQpInfo(int chstype, int rmid, const QString &qpseqid);
    // This list comes by pointer, so null has to be handled as well as empty. The list for a room,
    // in dRec_QPALL_RmQpList, is a reference and can at most be empty.
    void dRec_QPALL_UsQpList(const QString &usid, int chstype,
                             const std::vector<std::unique_ptr<TSQXQPListInfo>> *qplist);
    void dRec_QPALL_UsQpInfo(int chstype, const QString &qpinfo);
    void dRec_QPALL_RmQpList(int chstype, int schkey, const QString &schval, int rmid,
                             const std::vector<std::unique_ptr<TSQXQPListInfo>> &qplist);
    void dRec_QPALL_RmQpInfo(int chstype, int rmid, const QString &qpinfo);

    // ---- contest games and club-organised contests (CKZGnrlTrsBean_CntCsm.cpp)
    void dSnd_QXGm_GmGusFst(int rmid, bool theans, bool isptqst);
    void dSnd_IsAgree_DbScrGm(int rmid, const QString &cntid, bool isagree);
    // reqidx is part of the request, the reply and the error alike. A caller with several
    // questions open can use it to find the one being answered.
    void dSnd_CmC_ApClrIf(int reqidx, const QString &cmcseqid);
    void dSnd_CmC_Ope(const QString &cntid, int opemark);
    void dSnd_CmC_RgsUsUpd(const QString &cntid, const QStringList &mvuslst);
    // The registration device id is accepted and never sent.
    void dSnd_CmC_AppRgs(const QString &cntid, int rgsset, const QString &rgshdid, const QStringList &rgsattif);
    // Same request as the form above without the device id. As that id isn't sent anyway, the two
    // put the same data on the wire.
    void dSnd_CmC_AppRgs(const QString &cntid, int rgsset, const QStringList &rgsattif);
    // The type of the third argument alone decides its meaning: a QString is the device id, a
    // QStringList is rgsattif. Empty braces fit both overloads and don't compile, so pass a typed
    // value. As the id isn't sent, this form has the effect of the one below it.
    void dSnd_CmC_AppRgs(const QString &cntid, int rgsset, const QString &rgshdid);
    void dSnd_CmC_AppRgs(const QString &cntid, int rgsset);
    void dSnd_CmC_AddIvt(const QString &cntid, int clintmk, const QString &ivtcount, const QString &assigwin);
    void dSnd_CmC_UpdIvt(const QString &cntid, const QString &assigwin, int minvtct);
    void dSnd_CmC_StgIfUpd(const QString &cntid, const QString &newstgif);
    // Four ints in a row, in the order alltm, stptm, sndtm, sdct, which dRec_CmC_GmTmUpd repeats.
    // The compiler can't notice a swapped pair, so keep the sequence when adding a caller.
    void dSnd_CmC_GmTmUpd(const QString &cntid, int alltm, int stptm, int sndtm, int sdct);
    void dSnd_CmC_GdbNmOver(const QString &cntid);
    void dSnd_Cmc_MngPreDel(const QString &cntid, const QString &predelnote);
    void dSnd_Cmc_MngDestroy(const QString &cntid);
    void dSnd_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst);
    void dSnd_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy);
    void dSnd_Cmc_PlgActvGm(const QString &cntid, bool isdoactv);
    void dSnd_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst);
    void dSnd_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts);
    // Requests whose bodies the handler builds; each returns whether its frame was written.
    bool dSnd_CmC_AppCrt(const QString &cmcname, int cmctp, int chstp, int stdopmk, int rndcut, int usrgsmny,
                         int ownoffer, const QString &ownasgwn, bool pmtactmny, int actminct, bool gpgisrmd,
                         bool isfullscreen, bool gocanjudge, bool rgsadif, int maxct, const QString &cmcnote,
                         const QString &cmcstgnote, const TKZHanvoGmTmMng *cmctmruobj, const QStringList &dbstnms,
                         const std::vector<const TKZQXCsmCntRgsRstnInfo *> &rgslmtlst, const TKZQXCsmCntRwdMng *rwdmng);
    // Same as the form above without rgsadif, which stands between gocanjudge and maxct. The
    // overloads differ by argument count, 21 and 20, and a bool converts to int without complaint.
    // A call that gives rgsadif but forgets maxct therefore compiles as this form, and a flag of
    // true arrives as a maxct of 1.
    bool dSnd_CmC_AppCrt(const QString &cmcname, int cmctp, int chstp, int stdopmk, int rndcut, int usrgsmny,
                         int ownoffer, const QString &ownasgwn, bool pmtactmny, int actminct, bool gpgisrmd,
                         bool isfullscreen, bool gocanjudge, int maxct, const QString &cmcnote,
                         const QString &cmcstgnote, const TKZHanvoGmTmMng *cmctmruobj, const QStringList &dbstnms,
                         const std::vector<const TKZQXCsmCntRgsRstnInfo *> &rgslmtlst, const TKZQXCsmCntRwdMng *rwdmng);
    // Null rows are left out.
    bool dSnd_CmC_CsVtbLst(const QString &cntid, int opmark, const std::vector<const TDbListStrPkg *> &newvtb);
    // True says that the frame was written. Whether the rooms were removed is known when
    // dRec_Cmc_MngRmDel arrives with its retcode, so the rooms shouldn't be taken off the display
    // on the return value.
    bool dSnd_Cmc_MngRmDel(const QString &cntid, const QList<int> &rmidlst);
    // Nothing for an empty list.
    bool dSnd_Cmc_MngURgsOpe(const QString &cntid, int rgsset, const QStringList &usnklst);
    bool dSnd_Cmc_MngVdCnt(const QString &cntid, int opemark, const QList<int> &gpidlst);
    // The receiver dRec_CmC_VtbOpe has the same values in another order: the bool is last here and
    // third there. Match the arguments by name when passing values from one to the other.
    bool dSnd_CmC_VtbOpe(const QString &cntid, int opmark, const QString &vtbnote, const QStringList &gmidlst,
                         bool sysautogm);

    void dRec_QXGm_GmReady(int rmid, int sctm, bool isaddgm) override;
    void dRec_QXGm_GmGusFst(int rmid, bool isptqst) override;
    void dRec_QXGm_GmStart(int rmid, const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                           int stmsnd, int stmcut) override;
    // Each player is given as id, nick, level and score, first us1 and then us2. The two blocks
    // have the same types, so swapping the players compiles; keep the order when passing them on
    // to a room.
    void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                             const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm, bool isneedag,
                             const QStringList &uslist) override;
    void dRec_UsRjtGm(int rmid, const QString &ctseqid) override;
    void dRec_CmC_AppCrt(const TKZQXContestInfo &cmcobj) override;
    void dRec_CmC_AppCrt_Err(int cnttype, int errcd) override;
    void dRec_CmC_ApClrIf(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) override;
    void dRec_CmC_ApClrIf_Err(int reqidx, int errcd) override;
    void dRec_CmC_Ope(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                      const QString &gpgsetord) override;
    void dRec_CmC_OpeError(const QString &cntid, int opemark, int errcode) override;
    void dRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) override;
    void dRec_CmC_RgsUsUpdErr(int errcode) override;
    void dRec_CmC_AppRgs(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override;
    void dRec_CmC_AppRgsErr(const QString &cntid, int errcode) override;
    void dRec_CmC_AddIvt(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                         const QString &ivtcount, const QString &assigwin) override;
    void dRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override;
    void dRec_CmC_UpdIvt(const QString &cntid, const QString &assigwin, int minvtct) override;
    void dRec_CmC_UpdIvtErr(int errcode) override;
    // The spelling dRed_ belongs to the interface, and this override has to follow it, so a new
    // name would have to be given in both places. The ids come as a std::vector<int>, while
    // dSnd_Cmc_MngVdCnt takes a QList<int>, so sending a received list back needs a conversion.
    void dRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override;
    void dRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) override;
    void dRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                             const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                             const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) override;
    void dRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) override;
    void dRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                         const QStringList &gmidlst) override;
    void dRec_CmC_VtbOpeErr(int errcode) override;
    void dRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) override;
    void dRec_CmC_StgIfUpd_Err(int errcode) override;
    void dRec_CmC_GmTmUpd(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) override;
    void dRec_CmC_GmTmUpd_Err(int errcode) override;
    void dRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                              int overmark) override;
    void dRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override;
    void dRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngDestroyOk(const QString &cntid) override;
    void dRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) override;
    void dRec_CmC_CsToNextRnd(const QString &cntid,
                              const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) override;
    // One request can succeed for some names and fail for others, so the answer has two lists,
    // unklstok and unklstfa, next to errcode. Look at both lists and not at the code alone, or
    // part of the outcome is lost.
    void dRec_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                             const QStringList &unklstfa) override;
    // Ids and nicks come as two separate lists. Code that walks them side by side has to stop at
    // the shorter one, because indexing a Qt list past its end is not allowed.
    void dRec_Cmc_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                          const QStringList &usnklst) override;
    void dRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) override;
    void dRec_CmC_RgsUsMoveErr(int errcode) override;
    // Success and failure share this call, without an _Err partner. Check retcode before taking
    // isdordy as the new state. dRec_Cmc_PlgActvGm and dRec_Cmc_MngRmDel work in the same way.
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override;
    // Nine ints follow the user id, and position is all that tells them apart. A value added or
    // moved has to change in the interface, here and in each caller together, since a shifted
    // argument still compiles.
    void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf, int ctlev,
                             int usscr, int usseq, int nowstg, int hisstg, int ussts) override;
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override;
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override;
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngRmDel(const QString &cntid, int retcode) override;

    // ---- clubs and club funds (CKZGnrlTrsBean_Club.cpp)
    void dSnd_GnGrp_ApVtClrLst();
    void dSnd_GnGrp_CrtNewBranch(const QString &bchname, int bchestp, int blevel);
    void dSnd_GnGrp_DelBranch(int bchid);
    void dSnd_GnGrp_ToAppTkPIn(int gpid, const QString &usid, const QString &usnick, const QString &appnote);
    // One text field holds either an id or a nick, and iptp says which. The two have to be set
    // together, or the text is looked up as the wrong thing.
    void dSnd_GnGrp_ToVteUsIn(int iptp, const QString &usidornick, const QString &vtnote);
    // Answers an invitation of club grpid for the own user.
    void dSnd_GnGrp_ToOpeTPInGrp(int grpid, bool isagree);
    // The own club's answer to user usid's application.
    void dSnd_GnGrp_ToOpeRecOrJctApp(const QString &usid, bool isagree);
    // Moves, manager changes and kicks send nothing for an empty selection.
    void dSnd_GnGrp_MvUserToBranch(int srcbchid, int dstbchid, const QStringList &usidlist);
    void dSnd_GnGrp_AsDpMng(const QStringList &usidlist);
    void dSnd_GnGrp_RvkDpMng(const QStringList &usidlist);
    // Assigning and revoking share this call and no argument tells the direction, nor does the
    // receiver of the same name have one. Code that shows the outcome has to compare the user with
    // the branch's present manager before it updates its own record.
    void dSnd_GnGrp_AsOrRvkBchMng(int bchid, const QString &usid);
    void dSnd_GnGrp_RenBchName(int bchid, const QString &newname);
    void dSnd_GnGrp_TickOffUser(const QStringList &usidlist);
    // Needs no arguments because it concerns the own user. The receiver dRec_GnGrp_UserLeave does
    // take an id, as it also has to report other members.
    void dSnd_GnGrp_UserLeave();
    void dReq_GnGrp_SdMnyToGroup(int mnytp, const QString &mycount, const QString &mynote, int grpid, int opemark);
    // The five histories are paged separately, and each has its own receiver: More...Rcd asks and
    // His...Rcd of the same kind answers. The answers bring neither the club nor the page, so a
    // window has to remember both, and should ignore an answer that comes after it has moved on to
    // another club.
    void dReq_GnGrp_MoreRcMnyRcd(int groupid, int pgidx);
    void dReq_GnGrp_MoreWnCntRcd(int groupid, int pgidx);
    void dReq_GnGrp_MoreBetRsRcd(int groupid, int pgidx);
    void dReq_GnGrp_MoreCumstRcd(int groupid, int pgidx);
    void dReq_GnGrp_MoreDpMnyRcd(int groupid, int pgidx);
    // A payout to nobody is still sent.
    void dReq_GnGrp_DspMnyToUser(const QString &mycount, const QString &mynote, const QStringList &uslist);
    void dReq_GnGrp_VdMnyOpeUser(const QString &usid);
    // Here howcnt is an int, while the amount in dReq_GnGrp_DspMnyToUser is text. With a 32-bit
    // int the largest payout this call can express is 2147483647, so check text typed by a user
    // before converting it.
    void dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString &touser, int howcnt, const QString &dpnote);

    // The const covers the list, not the records its pointers lead to: they can still be changed
    // through it. The type doesn't say who deletes the records either, so copy what has to outlast
    // the call. This goes for the other club and fund lists of raw pointers too.
    void dRec_GnGrp_SfInfo(int gid, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                           const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist);
    // Taken into a club: the club information dialog and the pending lists start again.
    void dRec_GnGrp_NewSfInfo(int gid, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                              const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist);
    void dRec_GnGrp_InfoList(const QList<KZUsGrp_GrpInfo *> &gplist);
    void dRec_GnGrp_AppOrVteInfoList(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist);
    void dRec_GnGrp_ApVtGpClrList(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist,
                                  const QList<KZUsGrp_GrpInfo *> &gplist);
    void dRec_GnGrp_NewAppInfo(int gpid, const QString &usid, const QString &usnick, const QString &appnote);
    void dRec_GnGrp_NewVteInfo(int grpid, const QString &vtnte);
    void dRec_GnGrp_NewPeopleCmIn(const KZUsGrp_GUser *newus);
    // Builds the member record from the loose values.
    void dRec_GnGrp_NewPeopleCmIn(const QString &usid, const QString &usnick, int bchid, int ustype, int ussex);
    void dRec_GnGrp_UserLeave(const QString &usid);
    void dRec_GnGrp_TickOffUser(const QStringList &usidlist);
    void dRec_GnGrp_CrtNewBranch(const KZUsGrp_GUnit *newbch);
    void dRec_GnGrp_DelBranch(int bchid);
    void dRec_GnGrp_RenBchName(int bchid, const QString &newname);
    void dRec_GnGrp_AsDpMng(const QStringList &usidlist);
    void dRec_GnGrp_RvkDpMng(const QStringList &usidlist);
    void dRec_GnGrp_AsOrRvkBchMng(int bchid, const QString &usid);
    // Both branches are named, so the members can be taken out of srcbchid and put into dstbchid
    // in one step. If just one side were updated, a user would show up in two branches or in none.
    void dRec_GnGrp_MvUserToBranch(int srcbchid, int dstbchid, const QStringList &usidlist);
    // nowfdct is the fund as it stands after the change, not a difference. Put it in place of the
    // shown value and don't add it, so that a repeated message does no harm.
    void dRec_GnGrp_GpFndChg(const QString &nowfdct);
    void dRec_GnGrp_UsSdMnyToGrp(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, const QString &cmsnct,
                                 int grpid, int opemark);
    void dRec_GnGrp_VdMnyOpeUser(const QString &usid);
    void dRec_GnGrp_DspMnyOpeOk(const TKZQXGroupDspMnyObj *sobj);
    void dRec_GnGrp_DspMnyOthUsOk(int grpid, const TKZQXGroupDspMnyObj *sobj);
    void dRec_GnGrp_DspMnyOthUsErr(int errint);
    void dRec_GnGrp_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &rcmnylst);
    void dRec_GnGrp_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &winctlst);
    void dRec_GnGrp_HisBetRsRcd(const QList<TKZQXGroupBetObj *> &betrslst);
    void dRec_GnGrp_HisCumstRcd(const QList<TKZQXGroupCstmObj *> &cumstlst);
    void dRec_GnGrp_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &dpmnylst);
    // Each of these twelve error receivers serves one club operation, and its name is the only
    // sign of which one failed, as the code comes alone. Read a code per operation: nothing here
    // says that the same number means the same in two of them.
    void dRec_GnGrp_ErrCrtBch(int errcode);
    void dRec_GnGrp_ErrDelBch(int errcode);
    void dRec_GnGrp_ErrBhRenNM(int errcode);
    void dRec_GnGrp_ErrBhMngAsg(int errcode);
    void dRec_GnGrp_ErrAsgDpMng(int errcode);
    void dRec_GnGrp_ErrDelDpMng(int errcode);
    void dRec_GnGrp_ErrMvUsToBh(int errcode);
    void dRec_GnGrp_ErrTckOffUs(int errcode);
    void dRec_GnGrp_ErrSelfLeave(int errcode);
    void dRec_GnGrp_ErrUsSdMnyToGrp(int errcode);
    void dRec_GnGrp_ErrVdMnyOpeUser(int errcode);
    void dRec_GnGrp_ErrDspMnyOpe(int errcode);

private:
    // Takes the wanted type along with the number, so a caller doesn't have to ask the room for
    // its type afterwards. A null result has to be expected for a room that doesn't fit.
    IRoomFrame *room_OfType(int roomid, int rmtype);
    // Asks for the number alone. A caller that needs a certain type of room has to check that
    // itself or use room_OfType.
    IRoomFrame *open_Room(int roomid);
    // A contest-game room of that number with its tab index; null when not open or of another type.
    IRoomFrame *cntGm_Room(int rmid, int &tbindex);
    // Brings the room's tab forward and restores a minimised main window.
    void cntGm_Focus(int tbindex);
};

// The one handler, or null before the main window made it.
TKZGnrlTrsBean *gnrlTrsBean();

// Own user id of the main window's logged-in user; empty before login.
QString gnrl_OwnUserId();

// Registers the general message classes of users, rooms, links, moderators and classrooms.
void reg_GnrlTrs();
// The mail, money, bet, props, lottery and record-list families (called by reg_GnrlTrs).
void reg_GnrlMailTrs();
// Start-up code needs just reg_GnrlTrs, which calls these family functions itself. A new family
// has to be added to it as well, because declaring a function here doesn't register anything.
void reg_GnrlMoneyTrs();
void reg_GnrlShopTrs();
void reg_GnrlLotteryTrs();
void reg_GnrlRecordTrs();
// The club and club fund families (called by reg_GnrlTrs).
void reg_GnrlClubTrs();
// Kept apart from the club family above, though its messages belong to the same windows. A new
// fund message has its place here, and it takes effect through the same single call of
// reg_GnrlTrs.
void reg_GnrlClubFundTrs();
