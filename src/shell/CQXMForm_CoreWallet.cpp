// What the wallet and shop desk asks of the main window, and what the rest of the window asks of
// the desk.
#include "CQXMForm.h"
#include "CQXMWalletDesk.h"

#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZLangUrlDic.h"
#include "CKZQXGroupListMng.h"
#include "CKZUsActMng.h"
#include "CQXMDlgMnger.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroResourceMIX.h"
#include "IParamTable.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QTimer>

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

// The room frames' host.
IRoomFrameHost &TQXMForm::room_FrameHost()
{
    // The desk itself is the host. A reference cannot say "none", so this may be called only while
    // the wallet desk exists.
    return *m_WalletDesk;
}

// ---- IQXMCore: the wallet and shop desk

QWidget *TQXMForm::wlt_Window()
{
    return this;
}

TQXPropsTMnger *TQXMForm::wlt_Props() const
{
    return Props_Dic;
}

TTenroResourceMIX *TQXMForm::wlt_Res() const
{
    // The window keeps ownership; the desk gets a plain pointer that may be null.
    return RES_MIX.get();
}

IDialogHub &TQXMForm::wlt_Boxes()
{
    // The window is itself the dialog hub, so the desk's boxes go through the same object as the
    // window's own.
    return *this;
}

void TQXMForm::wlt_ShowMsg(const QString &text, int seconds)
{
    Show_KZFMsgDlg(text, seconds);
}

int TQXMForm::wlt_AskSure(const QString &text, const QString &okcap, const QString &clscap, int seconds)
{
    return Show_KZFMsgDlg_UsSure(text, okcap, clscap, seconds);
}

void TQXMForm::wlt_ShowInCenter(QWidget *dlg)
{
    showDlg_InCenter(dlg);
}

bool TQXMForm::wlt_ShowRestored(QWidget *dlg)
{
    return showDlg_InRestore(dlg);
}

int TQXMForm::wlt_ShowModal(QDialog *dlg)
{
    // Blocks until the dialog is closed and gives back its result code. The fixed true is the
    // tosetdgs choice that run_GmDlg leaves to its caller.
    return showModelDlg_InCenter(dlg, true);
}

TQXMDlgMnger *TQXMForm::wlt_DlgRegister()
{
    return QXMDlg_Mnger.get();
}

QWidget *TQXMForm::wlt_OpenRegDlg(int dgtp, const std::function<QWidget *()> &maker)
{
    // The dialog is registered under dgtp, and wlt_DropRegDlg needs the same number to remove it.
    return opn_RegDlg(dgtp, maker);
}

void TQXMForm::wlt_DropRegDlg(int dgtp)
{
    post_DelQXMDlg(dgtp);
}

TKZImgGdiBitBtn *TQXMForm::wlt_WalletBtn()
{
    return Btn_BaseTools[5];
}

void TQXMForm::open_BuyGoldPage()
{
    doNet_LogAndJump(LGURL_DIC ? LGURL_DIC->NTURL_USBUYMNY : QString());
}

void TQXMForm::open_ShopPage()
{
    doRBtn_Shop();
}

void TQXMForm::wlt_UpdSavedNick(const QString &oldNick, const QString &newNick)
{
    // Without the saved accounts manager there is nothing to rename, and the call does nothing.
    if (USActSet_Mng)
        USActSet_Mng->do_UpdNkSelf(oldNick, newNick);
}

TFrameHall *TQXMForm::wlt_Hall()
{
    return frame_hall;
}

bool TQXMForm::wlt_FindClub(int32_t grpId, QString &name) const
{
    // The name is written only when the club is found; on false the caller's string keeps its
    // former value. Handing out the name alone spares the desk from holding the club record.
    const KZUsGrp_GrpInfo *g = get_OneGroupClrInfo(grpId);
    if (!g)
        return false;
    name = g->qxgrp_name;
    return true;
}

TTenroFrameInterface *TQXMForm::wlt_RoomFrame(int32_t rmid, int &tbindex)
{
    // The cast is not checked at run time: it relies on the frames from get_RoomFrame being
    // TTenroFrameInterface objects. A null frame stays null, and tbindex is filled by
    // get_RoomFrame.
    return static_cast<TTenroFrameInterface *>(get_RoomFrame(rmid, tbindex));
}

TTenroFrameInterface *TQXMForm::wlt_OpenRoomTab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx)
{
    return open_RoomTab(kind, rmid, caption, imgidx);
}

void TQXMForm::wlt_ActivateTab(int tbindex)
{
    set_ActivePageIndex(tbindex);
}

int32_t TQXMForm::wlt_ActiveRoom()
{
    return get_NowPageRmNum();
}

void TQXMForm::wlt_UpdateCaption()
{
    update_FormCaption();
}

void TQXMForm::wlt_PageChanged()
{
    doUpdate_PageChged();
}

TDlgCtGmFullScrInterface *TQXMForm::wlt_FullScrDlg(int32_t rmid)
{
    return get_GmFullScrDlg(rmid);
}

void TQXMForm::wlt_SendChat(int32_t rmid, const QString &text)
{
    dotrs_SendChatTxtMsg(rmid, text);
}

void TQXMForm::wlt_ExitRoom(int32_t rmid)
{
    // opt_FullScreen takes no wanted state, so it is called only while the window is in full
    // screen. This comes before the closing of the room is posted.
    if (is_FullScreen())
        opt_FullScreen();
    post_CloseRoom(rmid);
}

QString TQXMForm::wlt_LotteryErr(int32_t code) const
{
    return get_ErrRstStr_Loty(code);
}

QString TQXMForm::wlt_WordCivility() const
{
    return get_SysTipsWordCivility();
}

bool TQXMForm::wlt_InWordShield(const QString &text) const
{
    return is_InWordShield(text);
}

void TQXMForm::wlt_StartRwdCountdown()
{
    // Default rule values, used for the countdown length when no rule table is loaded.
    static const TKZPmtRuleVals dft;
    // A countdown that is already running starts again from the full value. If pmt_etipt were 10
    // and 4 were left, the count would go back to 10.
    Timer_RwdRm_DwCt->stop();
    EntRwdRm_DwCt = CNTRULE_DIC ? CNTRULE_DIC->Vals.pmt_etipt : dft.pmt_etipt;
    Timer_RwdRm_DwCt->start();
}

int32_t TQXMForm::wlt_RwdCountdown(bool &running) const
{
    // The count is returned even when the timer is stopped or missing, and is then just the last
    // stored value. Callers have to look at running before they use it.
    running = Timer_RwdRm_DwCt && Timer_RwdRm_DwCt->isActive();
    return EntRwdRm_DwCt;
}
