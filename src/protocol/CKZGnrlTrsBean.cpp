#include "CKZGnrlTrsBean.h"
#include "CProtocolLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENRONTAct_Login.h"
#include "IGnrlMainWnd.h"
#include "IGnrlRelays.h"
#include "IHallLookup.h"
#include "IRoomRegistry.h"

#include "CKZHanvoSmcDgm.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include <source_location>
#include <utility>

namespace {

TKZGnrlTrsBean *the_Bean = nullptr;

// Runs one step of a receiver; a failing window does not stop the steps after it.
template <class F> void guarded(F &&step, std::source_location at = std::source_location::current())
{
    try {
        step();
    } catch (...) {
        qCWarning(lcProtocol) << "a step of" << at.function_name() << "at line" << at.line()
                              << "failed:" << tenro_ErrWhat();
    }
}

QString num(int v)
{
    return QString::number(v);
}

QString flag(bool b)
{
    return TTENRONETUtils::crt_SERBooleanStrPmt(b);
}

void send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

} // namespace

TKZGnrlTargets &gnrlTargets()
{
    static TKZGnrlTargets t;
    return t;
}

TKZGnrlTrsBean *gnrlTrsBean()
{
    return the_Bean;
}

QString gnrl_OwnUserId()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_id : QString();
}

namespace gnrltrsbean {
IQXCntGnrlRecv *the_CntRecv = nullptr;
}

IQXCntGnrlRecv *qxCntRecv()
{
    return gnrltrsbean::the_CntRecv;
}

IQXCntGnrlRecv *set_QXCntRecv(IQXCntGnrlRecv *recv)
{
    return std::exchange(gnrltrsbean::the_CntRecv, recv);
}

TKZGnrlTrsBean::TKZGnrlTrsBean()
{
    if (!the_Bean) {
        the_Bean = this;
        set_QXCntRecv(this);
    }
}

TKZGnrlTrsBean::~TKZGnrlTrsBean()
{
    if (the_Bean == this)
        the_Bean = nullptr;
    if (qxCntRecv() == this)
        set_QXCntRecv(nullptr);
}

// ---- shared operations ----------------------------------------------------------------

IRoomFrame *TKZGnrlTrsBean::open_Room(int roomid)
{
    IRoomRegistry *rooms = gnrlTargets().rooms;
    if (!rooms)
        return nullptr;
    int tbindex = -1;
    return rooms->get_RoomFrame(roomid, tbindex);
}

IRoomFrame *TKZGnrlTrsBean::room_OfType(int roomid, int rmtype)
{
    IRoomFrame *fm = open_Room(roomid);
    return fm && fm->get_RoomType() == rmtype ? fm : nullptr;
}

IRoomFrame *TKZGnrlTrsBean::get_LotteryRm(int roomid)
{
    return room_OfType(roomid, FRMTP_LOTTERY);
}

IRoomFrame *TKZGnrlTrsBean::get_RewardRm(int roomid)
{
    return room_OfType(roomid, FRMTP_REWARD);
}

IRoomFrame *TKZGnrlTrsBean::get_NetBocRm(int roomid)
{
    return room_OfType(roomid, FRMTP_NETBOC);
}

IRoomFrame *TKZGnrlTrsBean::get_LotteryRm()
{
    IRoomRegistry *rooms = gnrlTargets().rooms;
    if (!rooms)
        return nullptr;
    try {
        IRoomFrame *found = nullptr;
        for (IRoomFrame *fm : rooms->get_TabRoomFrames())
            if (fm && fm->get_RoomType() == FRMTP_LOTTERY)
                found = fm;
        return found;
    } catch (...) {
        qCWarning(lcProtocol) << "looking up the lottery room failed:" << tenro_ErrWhat();
        return nullptr;
    }
}

void TKZGnrlTrsBean::doSendWebMsgToAllRm(const QString &webmsg, bool sdtogrp)
{
    const TKZGnrlTargets &t = gnrlTargets();
    guarded([&] {
        if (t.frame_hall)
            t.frame_hall->add_HallInfo(webmsg, false);
    });
    guarded([&] {
        if (IRoomFrame *fm = t.rooms ? t.rooms->get_NowOpenRoomFrame() : nullptr)
            fm->add_ChatMsg(webmsg);
    });
    guarded([&] {
        if (sdtogrp && t.main_wnd)
            t.main_wnd->sgrp_AddWebShowMsg(webmsg);
    });
}

void TKZGnrlTrsBean::doSendWebMsgToAllRm_ExScl(const QString &webmsg, bool sdtogrp)
{
    const TKZGnrlTargets &t = gnrlTargets();
    guarded([&] {
        if (t.frame_hall)
            t.frame_hall->add_HallInfo(webmsg, false);
    });
    guarded([&] {
        IRoomFrame *fm = t.rooms ? t.rooms->get_NowOpenRoomFrame() : nullptr;
        if (fm && fm->get_RoomType() != FRMTP_CLASS && fm->get_RoomType() != FRMTP_CLASS_LKON)
            fm->add_ChatMsg(webmsg);
    });
    guarded([&] {
        if (sdtogrp && t.main_wnd)
            t.main_wnd->sgrp_AddWebShowMsg(webmsg);
    });
}

// ---- requests -------------------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_Grl_ScktNmPort()
{
    send(130, {});
}

void TKZGnrlTrsBean::dSnd_Grl_ScktNmPortOK()
{
    send(131, {});
}

void TKZGnrlTrsBean::dSnd_Grl_ScktExPortCnt()
{
    send(132, {gnrl_OwnUserId()});
}

void TKZGnrlTrsBean::dSnd_Grl_SckUsDoRgs(const QString &usid, const QString &usnick, const QString &uwpsd)
{
    send(102, {usid, usnick, uwpsd});
}

void TKZGnrlTrsBean::dSnd_Grl_SpUsRgsIf(const QString &, const QString &, const QString &usnick, int ussex,
                                        const QString &usfaceid, int usarea, int uslvgo, int uslvcc, int uslvic,
                                        int uslvpd, int uslvwzq)
{
    send(101, {usnick, num(ussex), usfaceid, num(usarea), num(uslvgo), num(uslvcc), num(uslvic), num(uslvpd),
               num(uslvwzq), flag(NET_LAUNCH_FLAG), QString()});
}

void TKZGnrlTrsBean::dSnd_GmTpSel(int gmtp, const QString &usid)
{
    send(1008, {num(gmtp), usid});
}

void TKZGnrlTrsBean::dSnd_GrlGm_RdyOrCnl(int chstp, bool isdoready)
{
    // A code, not a Boolean: 1 ready, 2 cancelled.
    send(1020, {num(chstp), isdoready ? QStringLiteral("1") : QStringLiteral("2")});
}

void TKZGnrlTrsBean::dSnd_MngFbtUsMsg(const QString &usid, int pttm, bool isfbt)
{
    send(2202, {usid, num(pttm), flag(isfbt)});
}

void TKZGnrlTrsBean::dSnd_MngTickOffUsPtFm(const QString &usid, int pttm, bool istick)
{
    send(2201, {usid, num(pttm), flag(istick)});
}

void TKZGnrlTrsBean::dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, int rmid, const QString &webmsg)
{
    send(2205, {flag(isonlyhall), flag(isrmidcm), num(rmid), webmsg});
}

void TKZGnrlTrsBean::dSnd_HGpSmcDgm(int todest, const TKZHanvoSmcDgm *sminfo)
{
    if (!sminfo)
        return;
    IGnrlMainWnd *wnd = gnrlTargets().main_wnd;
    if (wnd && !wnd->IS_CanChatAll()) {
        wnd->dotrs_UserBeForbitMsgAll(false, true);
        return;
    }
    send(2630, {num(todest), gnrl_OwnUserId(), num(sminfo->sdgm_chstype), sminfo->sdgm_qpinfo, sminfo->sdgm_admkinfo,
                sminfo->sdgm_note});
}

// ---- receivers ------------------------------------------------------------------------

void TKZGnrlTrsBean::dRec_Grl_LoginSussIfOver()
{
    if (IGnrlMainWnd *wnd = gnrlTargets().main_wnd)
        wnd->dts_RecLoginSussOver();
}

void TKZGnrlTrsBean::dRec_Grl_RoomList(const TTenroRoomListManager &listmng_room)
{
    if (IHallLookup *hall = gnrlTargets().frame_hall)
        hall->roomAll_Add(listmng_room);
}

void TKZGnrlTrsBean::dRec_Grl_RoomCrtOrUpd(const TTenroRoomInfo *newroom)
{
    IHallLookup *hall = gnrlTargets().frame_hall;
    if (hall && newroom)
        hall->roomAll_Add(*newroom, true);
    // A web-broadcast room shows its new message on its tab.
    if (newroom && newroom->room_type == RMTP_NTBOC)
        doRec_NBcRmMsgUpd(newroom->room_num, newroom->room_msg);
}

void TKZGnrlTrsBean::dRec_Grl_RoomDestroy(int rmid)
{
    const TKZGnrlTargets &t = gnrlTargets();
    // An open web-broadcast room closes with its hall entry, without an exit request.
    doRec_NetBocRmCls(rmid);
    if (t.frame_hall)
        t.frame_hall->roomAll_Delete(rmid);
    if (t.main_wnd) {
        t.main_wnd->FbdRm_EnterList().removeOne(rmid);
        t.main_wnd->FbdRm_ChatList().removeOne(rmid);
    }
}

void TKZGnrlTrsBean::dRec_Grl_UserList(int ustype, const TTenroUserListManager &listmng_user)
{
    if (IHallLookup *hall = gnrlTargets().frame_hall)
        hall->user_Add(ustype, listmng_user);
}

void TKZGnrlTrsBean::dRec_Grl_UserLgInOrUpd(const TTenroUserInfo *newuser)
{
    if (!newuser)
        return;
    const TKZGnrlTargets &t = gnrlTargets();
    guarded([&] {
        if (t.frame_hall)
            t.frame_hall->user_Add(1, *newuser, true);
    });
    guarded([&] {
        if (!t.rooms)
            return;
        for (IRoomFrame *fm : t.rooms->get_TabRoomFrames())
            guarded([&] {
                if (fm)
                    fm->update_user(*newuser);
            });
    });
    guarded([&] {
        if (t.main_wnd)
            t.main_wnd->sgrp_UsIfStsChg(*newuser);
    });
}

void TKZGnrlTrsBean::dRec_Grl_UserLgOut(const QString &userid)
{
    if (IHallLookup *hall = gnrlTargets().frame_hall)
        hall->user_Delete(1, userid);
}

void TKZGnrlTrsBean::dRec_Grl_SckUsDoRgs(int retcode)
{
    if (IGnrlMainWnd *wnd = gnrlTargets().main_wnd)
        wnd->loginFrame_UsDoRgs(retcode);
}

void TKZGnrlTrsBean::dRec_Grl_UserClrInfo(const TKZUserClrInfo &info)
{
    const TKZGnrlTargets &t = gnrlTargets();
    if (t.main_wnd)
        t.main_wnd->del_Dlg(101);
    if (t.frame_hall)
        t.frame_hall->doSetBtnEnb_SrchUser(true);
    if (!t.main_wnd)
        return;
    IUserInfoDlg *dlg = t.main_wnd->getDlg_UserInfo();
    if (!dlg)
        dlg = t.main_wnd->crtDlg_UserInfo();
    if (dlg) {
        dlg->set_UsAllInfo(info);
        if (dlg->is_Visible())
            dlg->bring_ToFront();
        else
            t.main_wnd->showDlg_InCenter(dlg);
        if (info.usopemark == 2)
            dlg->to_ShowUsPosDrt();
    }
    t.main_wnd->JUsGrpInfo_EnbSrchUser();
}

void TKZGnrlTrsBean::dRec_GmRdy_UsCount(int chstype, int uscount)
{
    guarded([&] {
        if (IHallLookup *hall = gnrlTargets().frame_hall)
            hall->usnote_UpdUsCt(chstype, uscount, true);
    });
}

void TKZGnrlTrsBean::dRec_GmRdy_UsCount(int uscutgo, int uscutcc, int uscutic, int uscutpd, int uscutwzq)
{
    guarded([&] {
        IHallLookup *hall = gnrlTargets().frame_hall;
        if (!hall)
            return;
        const int cuts[5] = {uscutgo, uscutcc, uscutic, uscutpd, uscutwzq};
        for (int k = 0; k < 5; ++k)
            hall->usnote_UpdUsCt(k, cuts[k], true);
    });
}

void TKZGnrlTrsBean::dRec_MngOpeRst(int rstmk, int opemk, const QString &usid, const QString &usnick, int optm)
{
    if (IHallLookup *hall = gnrlTargets().frame_hall)
        hall->dShowMngDlg_Rst(rstmk, opemk, usid, usnick, optm);
}

void TKZGnrlTrsBean::dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, int rmid, const QString &webmsg)
{
    const TKZGnrlTargets &t = gnrlTargets();
    if (webmsg.isEmpty() || !t.main_wnd)
        return;
    const QString html = isrmidcm && rmid > 0 ? t.main_wnd->get_CmInRmWebMsg(rmid, webmsg)
                                              : t.main_wnd->get_NmMngSysWebMsg(webmsg, false);
    if (isonlyhall) {
        guarded([&] {
            if (t.frame_hall)
                t.frame_hall->add_HallInfo(html, false);
        });
    } else {
        doSendWebMsgToAllRm(html, true);
    }
}

void TKZGnrlTrsBean::dRec_HGpSmcDgm(int todest, const TKZHanvoSmcDgm *sminfo)
{
    const TKZGnrlTargets &t = gnrlTargets();
    if (!sminfo)
        return;
    if (t.frame_hall && t.frame_hall->user_IsInPS(sminfo->sdgm_usid))
        return;
    if (todest == -1) {
        if (t.frame_hall)
            t.frame_hall->rec_UsScmDgm(*sminfo);
        return;
    }
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (me && todest == me->user_orgid && t.main_wnd)
        t.main_wnd->sgrp_UsScmDgm(*sminfo);
}

// ---- classroom controls ---------------------------------------------------------------

void TKZGnrlTrsBean::doSnd_Scl_SelMicUser(int rmid, const QString &usid)
{
    send(200, {num(rmid), usid});
}

void TKZGnrlTrsBean::doSnd_Scl_UsrRtMic(int rmid)
{
    send(201, {num(rmid)});
}

void TKZGnrlTrsBean::doSnd_Scl_OnOffDgm(int rmid, bool isdon)
{
    send(202, {num(rmid), flag(isdon)});
}

void TKZGnrlTrsBean::doSnd_Scl_OnOffHnd(int rmid, bool isdon)
{
    send(203, {num(rmid), flag(isdon)});
}

void TKZGnrlTrsBean::doSnd_Scl_UsDoHnd(int rmid, bool isdon)
{
    send(204, {num(rmid), flag(isdon)});
}

void TKZGnrlTrsBean::doRsp_Scl_NowMicUser(int rmid, const QString &usid, int opmark)
{
    guarded([&] {
        if (IRoomFrame *fm = open_Room(rmid))
            fm->dNet_SclRc_WhoMicPw(usid, opmark);
    });
}

void TKZGnrlTrsBean::doRsp_Scl_OnOffDgm(int rmid, bool isdon)
{
    guarded([&] {
        if (IRoomFrame *fm = open_Room(rmid))
            fm->dNet_SclRc_PmFtDgm(isdon);
    });
}

void TKZGnrlTrsBean::doRsp_Scl_OnOffHnd(int rmid, bool isdon)
{
    guarded([&] {
        if (IRoomFrame *fm = open_Room(rmid))
            fm->dNet_SclRc_PmFtHnd(isdon);
    });
}

void TKZGnrlTrsBean::doRsp_Scl_UsDoHnd(int rmid, const QString &usid, bool isdon)
{
    guarded([&] {
        if (IRoomFrame *fm = open_Room(rmid))
            fm->dNet_SclRc_UsACHnd(usid, isdon);
    });
}

void TKZGnrlTrsBean::doRsp_Scl_OwnDisNet(int rmid, int wtsnd)
{
    guarded([&] {
        if (IRoomFrame *fm = open_Room(rmid))
            fm->dNet_SclRc_OwDisnt(wtsnd);
    });
}

void TKZGnrlTrsBean::doRsp_Scl_WorkOff(int rmid)
{
    guarded([&] {
        if (IRoomFrame *fm = open_Room(rmid))
            fm->dNet_SclRc_OwDsOff();
    });
}
