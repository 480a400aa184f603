#include "CQXMForm.h"
#include "CQXMWalletDesk.h"
#include "CQXPropsTMnger.h"

#include "CKZQXCntGmMng.h"
#include "CQXMCChsDesk.h"
#include "CQXMCntDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMHallDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMClubDesk.h"
#include "CQXMMailDesk.h"
#include "CKZShellTradeLinks.h"
#include "CQXMLessonDesk.h"
#include "CQXMPDDesk.h"
#include "CQXMCsmCntDlgs.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CTenroFrameInterface.h"
#include "CTenroServerListDic.h"

// The desk of the game kind the client was started with, and the peripheries' desks. Each is
// made after the shared targets are wired (it may take some over) and freed before they are
// dropped. The game kind is known only once the client starts (do_Set_GmTp), so this runs again
// then: each block makes its desk once.
void TQXMForm::wire_Desks(bool on)
{
    // Go desk
    if (on && PT_GM_TYPE == 0) {
        if (!m_GoDesk)
            m_GoDesk = std::make_unique<TQXMGoDesk>(m_Session, m_Tabs, m_Entry, m_Boxes, m_Chat, m_Mod, m_Sound, m_Cnt,
                                                    m_Settings, m_Records);
    } else {
        m_GoDesk.reset();
    }

    // Chinese-chess desk
    if (on && PT_GM_TYPE == 1) {
        if (!m_CChsDesk) {
            m_CChsDesk = std::make_unique<TQXMCChsDesk>(m_Session, m_Tabs, m_Entry, m_Boxes, m_Chat, m_Mod, m_Sound,
                                                        m_Cnt, m_Settings, m_Records);
            m_CChsDesk->wire_Targets(true);
        }
    } else {
        m_CChsDesk.reset();
    }

    // chess and draughts desks
    if (on && PT_GM_TYPE == 2) {
        if (!m_IChsDesk)
            m_IChsDesk = std::make_unique<TQXMIChsDesk>(m_Session, m_Tabs, m_Entry, m_Boxes, m_Chat, m_Mod, m_Sound,
                                                        m_Cnt, m_Settings, m_Records);
    } else {
        m_IChsDesk.reset();
    }
    if (on && PT_GM_TYPE == 3) {
        if (!m_PDDesk)
            m_PDDesk = std::make_unique<TQXMPDDesk>(m_Session, m_Tabs, m_Entry, m_Boxes, m_Chat, m_Mod, m_Sound, m_Cnt,
                                                    m_Settings, m_Records);
    } else {
        m_PDDesk.reset();
    }

    // wallet and shop desk
    if (on && !m_WalletDesk) {
        m_WalletDesk = std::make_unique<TQXMWalletDesk>(m_Session, m_Tabs, m_Boxes, m_Chat, m_Cnt, m_ClubCnt,
                                                        m_Settings, m_Tools, m_UsersChat);
        connect(this, &TQXMForm::sig_LoadFinished, m_WalletDesk.get(), [d = m_WalletDesk.get()](bool ok) {
            if (ok)
                d->on_Loaded();
        });
    } else if (!on && m_WalletDesk) {
        if (Props_Dic)
            Props_Dic->set_Host(nullptr);
        m_WalletDesk.reset();
    }

    // mail desk, made before the club desk, which writes mail through it; it sends and asks the
    // hall through the trade links (made before the targets)
    if (on && !m_MailDesk && m_TradeLinks)
        m_MailDesk = std::make_unique<TQXMMailDesk>(m_Session, m_Boxes, m_Tools, *m_TradeLinks, *m_TradeLinks);

    // club desk
    if (on && !m_ClubDesk) {
        m_ClubDesk = std::make_unique<TQXMClubDesk>(m_Session, m_Boxes, m_Chat, m_Mod, m_Cnt, m_ClubCnt, m_Settings,
                                                    m_Records, m_Tools, m_MailDesk.get(), m_WalletDesk.get());
    } else if (!on) {
        m_ClubDesk.reset();
        m_MailDesk.reset();
    }

    // lessons desk
    if (on && !m_LessonDesk) {
        m_LessonDesk =
            std::make_unique<TQXMLessonDesk>(m_Session, m_Tabs, m_Boxes, m_Chat, m_Sound, m_Settings, m_Records);
        connect(this, &TQXMForm::sig_UdpSoundData, m_LessonDesk.get(),
                [d = m_LessonDesk.get()](const QByteArray &data) { d->play_SclVoice(data); });
    } else if (!on) {
        m_LessonDesk.reset();
    }

    // contest desk
    if (on) {
        // The records are there before the zone tab, which shows them.
        if (!QXCntGm_Mng)
            QXCntGm_Mng = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
        if (!m_CntDesk)
            m_CntDesk =
                std::make_unique<TQXMCntDesk>(m_Session, m_Tabs, m_Entry, m_Boxes, m_Cnt, m_ClubCnt, m_Settings);
        m_CntDesk->wire(true);
    } else {
        m_CntDesk.reset();
    }

    // hall desk
    if (on && !m_HallDesk)
        m_HallDesk = std::make_unique<TQXMHallDesk>(m_Session, m_Tabs, m_Entry, m_Boxes, m_Chat, m_Mod, m_Cnt,
                                                    m_ClubCnt, m_Settings, m_Records, m_Tools);
    else if (!on)
        m_HallDesk.reset();
}

// ---- what the rest of the window asks of the desks

TKZCChsTrsBean *TQXMForm::cchsTrsBean() const
{
    return m_CChsDesk ? m_CChsDesk->cchsTrsBean() : nullptr;
}

bool TQXMForm::ichs_Route(int32_t rmid)
{
    return m_IChsDesk && m_IChsDesk->is_Route(rmid);
}

bool TQXMForm::ichs_HaveGmRoomPlaying()
{
    return m_IChsDesk && m_IChsDesk->have_GmRoomPlaying();
}

bool TQXMForm::pd_Route(int32_t rmid)
{
    return m_PDDesk && m_PDDesk->is_Route(rmid);
}

bool TQXMForm::pd_HaveGmRoomPlaying()
{
    return m_PDDesk && m_PDDesk->have_GmRoomPlaying();
}

TDlgSelfMnyBox *TQXMForm::getDlg_Sts_SelfBox() const
{
    return m_WalletDesk ? m_WalletDesk->wallet_Box() : nullptr;
}

void TQXMForm::showDlg_UsSelfBox()
{
    if (m_WalletDesk)
        m_WalletDesk->show_WalletBox();
}

void TQXMForm::Show_VrMnyToBuy(int32_t mnytp)
{
    if (m_WalletDesk)
        m_WalletDesk->Show_VrMnyToBuy(mnytp);
}

void TQXMForm::Show_VrMnyToBuy()
{
    if (m_WalletDesk)
        m_WalletDesk->Show_VrMnyToBuy();
}

bool TQXMForm::is_InForbitChatRm(int rmid) const
{
    return m_HallDesk && m_HallDesk->is_InForbitChatRm(rmid);
}

bool TQXMForm::is_InForbitEnterRm(int rmid) const
{
    return m_HallDesk && m_HallDesk->is_InForbitEnterRm(rmid);
}

void TQXMForm::exit_RoomFrc(TTenroFrameInterface *frm)
{
    if (m_LessonDesk)
        m_LessonDesk->exit_RoomFrc(frm);
    else
        frm->exit_Room();
}

void TQXMForm::toShowDlg_CsmCntManage()
{
    if (QXCsmCntDlgs_Links)
        QXCsmCntDlgs_Links->show_Console();
}

void TQXMForm::wire_CsmCntHall(TFrameHall *fh)
{
    if (QXCsmCntDlgs_Links)
        QXCsmCntDlgs_Links->wire_Hall(fh);
}

// The window's club lookups, answered by the club desk.
KZUsGrp_GrpInfo *TQXMForm::get_OneGroupClrInfo(int32_t grpid) const
{
    return m_ClubDesk ? m_ClubDesk->get_OneGroupClrInfo(grpid) : nullptr;
}

int32_t TQXMForm::get_GroupLogoImgidx(int32_t grpid) const
{
    return m_ClubDesk ? m_ClubDesk->get_GroupLogoImgidx(grpid) : -1;
}

QString TQXMForm::get_GroupName(int32_t grpid) const
{
    return m_ClubDesk ? m_ClubDesk->get_GroupName(grpid) : QString();
}

void TQXMForm::sgrp_UsIfStsChg(const TTenroUserInfo &usif)
{
    if (m_ClubDesk)
        m_ClubDesk->sgrp_UsIfStsChg(usif);
}

void TQXMForm::sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    if (m_ClubDesk)
        m_ClubDesk->sgrp_UsScmDgm(dgminfo);
}

QList<IRoomFrame *> TQXMForm::get_FullScrRoomFrames()
{
    QList<IRoomFrame *> l;
    if (!CtGmDlg_List)
        return l;
    for (TDlgCtGmFullScrInterface *dlg : CtGmDlg_List->get_AllDlgs())
        if (TTenroFrameInterface *frm = dlg->get_GmRmFrame())
            l << frm;
    return l;
}

bool TQXMForm::get_NowServerName(QString &name) const
{
    const TTenroServerInfo *s = SrvLst_Login.get_NowServer();
    if (!s)
        return false;
    name = s->Server_Name;
    return true;
}
