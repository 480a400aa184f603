// What the contest desk asks of the main window.
#include "CQXMForm.h"

#include "CQXMCntDesk.h"
#include "CQXMCsmCntDlgs.h"

#include "CDlgSelfMnyBox.h"
#include "CTenroTrsBean.h"
#include "CTenroContext.h"

#include <QTimer>

QImage TQXMForm::cnt_Icon(int32_t idx) const
{
    // Indexes from 0 to size - 1 are valid. With 3 icons, 2 gives the last one, while -1 and 3
    // give an empty image instead of reading outside the list.
    return idx >= 0 && idx < IMGLIST_ICONS.size() ? IMGLIST_ICONS.at(idx) : QImage();
}

void TQXMForm::cnt_CsmGmChanged(const QString &gmid)
{
    if (QXCsmCntDlgs_Links)
        QXCsmCntDlgs_Links->ntf_GmChanged(gmid);
}

int32_t TQXMForm::cnt_AskSure(const QString &text, const QString &okCaption, int32_t seconds)
{
    // Only the confirming caption comes from the caller. The refusing one is looked up in the
    // language texts at each call, and the box's result code goes back unchanged.
    return Show_KZFMsgDlg_UsSure(text, okCaption, tenroText("QXGMOV_CNPQXS_NO"), seconds);
}

void TQXMForm::cnt_Later(std::function<void()> fn)
{
    // A zero timer runs fn from the event loop, after the current handler has returned. With the
    // window as context, Qt drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, std::move(fn));
}

void TQXMForm::cnt_Wait(bool on, const QString &text)
{
    // The text matters only when the wait box opens; on closing it is ignored.
    if (on)
        do_SysWaitDlg_Show(text, true);
    else
        do_SysWaitDlg_Close(true);
}

void TQXMForm::cnt_GoRoomGameOver(int32_t rmid, int32_t winner)
{
    // The bean takes the winner as text, so 2 is passed on as "2". The last argument has no value
    // here and goes as an empty string.
    if (GoTrs_Bean)
        GoTrs_Bean->dts_GoQXGm_RecGameOver(rmid, QString::number(winner), QString());
}

TDlgSelfMnyBox *TQXMForm::cnt_MnyBox()
{
    return getDlg_Sts_SelfBox();
}

// ---- the club-contest desk's openers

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

// ---- what the club-contest links ask of the window

IQXCntArea *TQXMForm::cnt_Area()
{
    // The window owns the desk and gives out a plain pointer, which is null until wire_Desks has
    // made it and invalid once the desk is dropped.
    return m_CntDesk.get();
}

int TQXMForm::cnt_ActivePage()
{
    // With no page control the answer is -1, which cannot be mistaken for the first page, 0.
    return PageControl_Main ? PageControl_Main->currentIndex() : -1;
}

void TQXMForm::cnt_RemindStart(int32_t rmid, const QString &cnttype)
{
    toRemind_CntStart(rmid, cnttype);
}

QWidget *TQXMForm::cnt_CsmView(int32_t cnttype, bool tofront)
{
    return getCsmDlg_ClrIf(cnttype, tofront);
}

int TQXMForm::cnt_ContactForm(int32_t chstype, QWidget *prntdlg, TCsmCntRgsContact &contact)
{
    // The form works on the caller's contact object directly. A result of 2 can also mean that no
    // form was opened, and the object is then untouched.
    return doShowDlg_CtRgsAtIf(chstype, prntdlg, contact);
}

int TQXMForm::cnt_LimitEditor(const QString &cntid)
{
    return doShowDlg_CsmMngUpdRgsLmt(cntid);
}

QWidget *TQXMForm::cnt_CrtDlg(int32_t cnttype)
{
    return getDlg_CsmCntCrt(cnttype);
}

void TQXMForm::cnt_ShowCrtDlg(int32_t cnttype)
{
    toShowDlg_CsmCntCrt(cnttype);
}

void TQXMForm::cnt_CloseCrtDlg(int32_t cnttype)
{
    toCloseDlg_CsmCntCrt(cnttype);
}
