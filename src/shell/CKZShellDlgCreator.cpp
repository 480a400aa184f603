/*
 * Creates the concrete dialogs behind IDlgCreator and returns them as plain QDialog pointers,
 * keeping none itself.
 */
#include "CKZShellDlgCreator.h"

#include "CDlgRmBetIfAll.h"
#include "CDlgSysRdRwdIf.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

QDialog *TKZShellDlgCreator::crt_SysRdRwdIf(const QString &title, const QImage &img, const QString &text, int showtm)
{
    auto *d = new TDlgSysRdRwdIf;
    // An empty title leaves the one the dialog was built with.
    if (!title.isEmpty())
        d->set_S_Title(title);
    d->do_SetShowImgAndStr(img, text, showtm);
    return d;
}

QDialog *TKZShellDlgCreator::crt_GuessFstDlg(int chstype, bool isfst)
{
    auto *d = new TDlgQXCntGuessFst;
    d->set_GusSelSkin(chstype, isfst);
    return d;
}

int TKZShellDlgCreator::get_GuessIdx(const QDialog *dlg) const
{
    // The cast gives null for a null pointer or another kind of dialog, and the answer is then -1.
    const auto *d = qobject_cast<const TDlgQXCntGuessFst *>(dlg);
    return d ? d->guess_idx : -1;
}

QDialog *TKZShellDlgCreator::crt_RmBetIfAll()
{
    return new TDlgRmBetIfAll;
}
