#pragma once
#include "IDlgCreator.h"

// The dialogs of higher layers that the dialog bases open: the system-reward notice, the
// guess-first dialog of contest games and the room-bet information dialog.
class TKZShellDlgCreator : public IDlgCreator
{
public:
    QDialog *crt_SysRdRwdIf(const QString &title, const QImage &img, const QString &text, int showtm) override;
    QDialog *crt_GuessFstDlg(int chstype, bool isfst) override;
    int get_GuessIdx(const QDialog *dlg) const override;
    QDialog *crt_RmBetIfAll() override;
};
