// What the contest desk asks of the main window.
#include "CQXMForm.h"

#include "CQXMForm_CsmCntDlgs.h"

#include "CDlgSelfMnyBox.h"
#include "CTenroTrsBean.h"
#include "CTenroContext.h"

#include <QTimer>

QImage TQXMForm::cnt_Icon(int32_t idx) const
{
    return idx >= 0 && idx < IMGLIST_ICONS.size() ? IMGLIST_ICONS.at(idx) : QImage();
}

void TQXMForm::cnt_CsmGmChanged(const QString &gmid)
{
    if (QXCsmCntDlgs_Links)
        QXCsmCntDlgs_Links->ntf_GmChanged(gmid);
}

int32_t TQXMForm::cnt_AskSure(const QString &text, const QString &okCaption, int32_t seconds)
{
    return Show_KZFMsgDlg_UsSure(text, okCaption, tenroText("QXGMOV_CNPQXS_NO"), seconds);
}

void TQXMForm::cnt_Later(std::function<void()> fn)
{
    QTimer::singleShot(0, this, std::move(fn));
}

void TQXMForm::cnt_Wait(bool on, const QString &text)
{
    if (on)
        do_SysWaitDlg_Show(text, true);
    else
        do_SysWaitDlg_Close(true);
}

void TQXMForm::cnt_GoRoomGameOver(int32_t rmid, int32_t winner)
{
    if (GoTrs_Bean)
        GoTrs_Bean->dts_GoQXGm_RecGameOver(rmid, QString::number(winner), QString());
}

TDlgSelfMnyBox *TQXMForm::cnt_MnyBox()
{
    return getDlg_Sts_SelfBox();
}
