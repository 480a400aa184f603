#include "CQXMRoomEntry.h"
#include "CQXMForm.h"

#include "CFrameHall.h"
#include "CKZGnrlMainSnd.h"
#include "CKZHanvoLogicDef.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"
#include "dlgfrms/CDialogIptPwdToRm.h"

#include <QLineEdit>
#include <QPointer>
#include <memory>

QString TQXMRoomEntry::txt(const char *key) const
{
    return m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QString::fromLatin1(key)) : QString();
}

bool TQXMRoomEntry::is_HallRoom(int32_t rmid)
{
    return m_F.frame_hall && m_F.frame_hall->get_RoomInfo_InAll(rmid);
}

void TQXMRoomEntry::come_In(int32_t rmid)
{
    TQXMForm &f = m_F;
    const QString prefix = txt("USER_HALLRMCD") + QLatin1Char(':') + QString::number(rmid);
    if (f.is_InForbitEnterRm(rmid)) {
        f.m_Boxes.show_Msg(prefix + QLatin1Char('>') + txt("MSG_TICKOFFRM_SHOW"));
        return;
    }
    // The room comes in front of the window as it is normally laid out.
    if (f.m_Tabs.is_FullScreen())
        f.m_Tabs.toggle_FullScreen();
    int idx = -1;
    if (f.m_Tabs.frame(rmid, idx) && idx >= 2) {
        f.m_Tabs.set_Active(idx);
        return;
    }
    const TTenroRoomInfo *found = f.frame_hall ? f.frame_hall->get_RoomInfo_InAll(rmid) : nullptr;
    if (!found)
        return;
    // A copy: the hall may change its lists while a box or the password dialog is up.
    const TTenroRoomInfo rm(found);
    if (rm.room_type == RMTP_VRGM) {
        const TTenroUserInfo *us = f.USER_INFO.get();
        if (!us)
            return;
        if (!us->ustype_IsBocUser()) {
            if (!us->ustype_CanMnyQXCntRm())
                return;
        } else if (us->user_nickname != rm.rm_fuser_nknm && us->user_nickname != rm.rm_suser_nknm) {
            f.m_Boxes.show_Msg(txt("ERR_VIPBC_NSF"));
            return;
        }
    }
    if (rm.room_type == RMTP_CLASS && f.m_Sound.has_VoiceRoom()) {
        f.m_Boxes.show_Msg(txt("MSG_VOICERM"));
        return;
    }
    if (!f.m_Tabs.can_Open())
        return;
    QString pwd;
    QPointer<TQXMForm> self(&f);
    if (!may_Enter(rm, pwd) || !self)
        return;
    // The voice of a class room comes to the address the server last heard from; nothing waits
    // for an answer, so a refusal or a declined fee leaves the hall as it was.
    if (rm.room_type == RMTP_CLASS)
        f.m_Sound.send_UdpHello();
    TTENRONETTransActionRoot::do_SendTrs(1410, {QString::number(rmid), pwd});
}

bool TQXMRoomEntry::may_Enter(const TTenroRoomInfo &rminfo, QString &rmpwd)
{
    rmpwd.clear();
    QString msg;
    const int32_t cd = chk_CanInRoom(rminfo.is_lock, rminfo.is_csmmny, rminfo.rm_lmtgrp, false, msg);
    if (cd == RMIN_FREE)
        return true;
    if (cd == RMIN_REFUSED) {
        m_F.m_Boxes.show_Msg(msg);
        return false;
    }
    // 2: locked with a fee (its button pays and enters); 3: locked, password only. A closed
    // dialog asks for nothing: the entry request of a fee room would have the fee charged.
    auto dlg = std::make_unique<TDialogIptPwdToRm>();
    dlg->do_SetHasCsmFee(cd == RMIN_PWDFEE);
    const int ret = m_PwdDlgRunner ? m_PwdDlgRunner(*dlg) : m_F.m_Boxes.run_Centered(dlg.get(), true);
    rmpwd = dlg->Edit_Pwd ? dlg->Edit_Pwd->text() : QString();
    return ret == 1;
}

int32_t TQXMRoomEntry::room_ChessType(int32_t rmid)
{
    const TTenroRoomInfo *r = m_F.frame_hall ? m_F.frame_hall->get_RoomInfo_InAll(rmid) : nullptr;
    return r ? r->chess_type : 0;
}

void TQXMRoomEntry::crt_GameRoom(const QString &dsc, bool islock, const QString &rmpwd)
{
    TKZGnrlMainSnd::dotrs_AppCrtGameRoom(dsc, islock, rmpwd);
}

void TQXMRoomEntry::crt_SchoolRoom(const QString &dsc, bool issd, const QString &rmpwd, int32_t rmgrpid,
                                   int32_t rmmnytp, int32_t rmmnyct)
{
    if (recd_LookOn()) {
        m_F.m_Boxes.show_Msg(txt("MSG_VOICERM"));
        return;
    }
    TTENRONETTransActionRoot::do_SendTrs(1501, {dsc, issd ? QStringLiteral("1") : QStringLiteral("0"), rmpwd,
                                                QString::number(rmgrpid), QString::number(rmmnytp),
                                                QString::number(rmmnyct)});
}

void TQXMRoomEntry::open_SchoolRoom(int32_t rmid, bool issound)
{
    TTenroFrameInterface *frm = m_F.m_Tabs.open_Tab(
        TRoomKind::SchoolGo, rmid, QString::number(rmid) + txt("USPOS_ROOMHD") + txt("USPOS_RMCLASS"), 0);
    if (!frm)
        return;
    frm->set_IsSound(issound);
    if (m_F.USER_INFO)
        frm->add_user(*m_F.USER_INFO, true);
}

TTenroFrameInterface *TQXMRoomEntry::open_StudyLookOn(int32_t rmid)
{
    TTenroFrameInterface *frm = m_F.m_Tabs.open_Tab(
        TRoomKind::SchoolLkOnGo, rmid, QString::number(rmid) + txt("USPOS_ROOMHD") + txt("USPOS_RMCLASS"), 0);
    if (!frm)
        return nullptr;
    if (m_F.USER_INFO)
        frm->add_user(*m_F.USER_INFO, false);
    return frm;
}

// The frame of a local room when it is on a tab (its tab made active), else null.
TTenroFrameInterface *TQXMRoomEntry::activate_Open(int32_t rmid)
{
    int idx = -1;
    if (!m_F.m_Tabs.frame(rmid, idx) || idx < 2)
        return nullptr;
    m_F.m_Tabs.set_Active(idx);
    return m_F.m_Tabs.frame_At(idx);
}

// The steps every local room shares: already open → activated; the room limit; a new tab.
TTenroFrameInterface *TQXMRoomEntry::open_Local(TRoomKind kind, int32_t rmid, const char *capkey, int imgidx,
                                                bool voicecheck)
{
    if (!m_F.m_Tabs.can_Open())
        return nullptr;
    if (TTenroFrameInterface *open = activate_Open(rmid))
        return open;
    if (voicecheck && m_F.m_Sound.has_VoiceRoom()) {
        m_F.m_Boxes.show_Msg(txt("MSG_VOICERM"));
        return nullptr;
    }
    return m_F.m_Tabs.open_Tab(kind, rmid, txt(capkey), imgidx);
}

TTenroFrameInterface *TQXMRoomEntry::open_RecdGo()
{
    return open_Local(TRoomKind::RecdLkOnGo, -100, "USPOS_RMVDLK", 0, true);
}

TTenroFrameInterface *TQXMRoomEntry::open_RecdReplay()
{
    return open_Local(TRoomKind::RecdLkOnCC, -200, "USPOS_RMVDLK", 1, true);
}

TTenroFrameInterface *TQXMRoomEntry::open_RecdIChs()
{
    return open_Local(TRoomKind::RecdLkOnIC, -300, "USPOS_RMVDLK", 2, true);
}

TTenroFrameInterface *TQXMRoomEntry::open_PcGo()
{
    return open_Local(TRoomKind::QPPcGo, -102, "QP_QPAPPC", 0, false);
}

TTenroFrameInterface *TQXMRoomEntry::open_PcCC()
{
    return open_Local(TRoomKind::QPPcCC, -202, "QP_QPAPPC", 1, false);
}

TTenroFrameInterface *TQXMRoomEntry::open_PcIC()
{
    return open_Local(TRoomKind::QPPcIC, -302, "QP_QPAPPC", 2, false);
}

TTenroFrameInterface *TQXMRoomEntry::open_PcPD()
{
    // The draughts one is found again even at the room limit.
    if (TTenroFrameInterface *open = activate_Open(-402))
        return open;
    return open_Local(TRoomKind::QPPcPD, -402, "QP_QPAPPC", 11, false);
}

TTenroFrameInterface *TQXMRoomEntry::open_SGFMaker()
{
    return open_Local(TRoomKind::SGFMaker, -101, "USPOS_RMSGFMK", 0, false);
}

TTenroFrameInterface *TQXMRoomEntry::recd_LookOn()
{
    for (TTenroFrameInterface *f : m_F.m_Tabs.all_Frames())
        if (f->get_RoomNum() == -100)
            return f->get_RoomType() == FRMTP_GOLESSON_LKON ? f : nullptr;
    return nullptr;
}
