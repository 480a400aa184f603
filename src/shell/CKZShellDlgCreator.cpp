#include "CKZShellDlgCreator.h"

#include "CDlgRmBetIfAll.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

QDialog *TKZShellDlgCreator::crt_SysRdRwdIf(const QString &, const QImage &, const QString &, int)
{
    return nullptr;
}

QDialog *TKZShellDlgCreator::crt_GuessFstDlg(int chstype, bool isfst)
{
    auto *d = new TDlgQXCntGuessFst;
    d->set_GusSelSkin(chstype, isfst);
    return d;
}

int TKZShellDlgCreator::get_GuessIdx(const QDialog *dlg) const
{
    const auto *d = qobject_cast<const TDlgQXCntGuessFst *>(dlg);
    return d ? d->guess_idx : -1;
}

QDialog *TKZShellDlgCreator::crt_RmBetIfAll()
{
    return new TDlgRmBetIfAll;
}
