#pragma once
#include <QImage>
#include <QString>

class QDialog;

// Dialogs of higher layers that the dialog bases here open. The program registers one maker
// (the context's DLG_CREATOR); without it these operations show nothing.
class IDlgCreator
{
public:
    virtual ~IDlgCreator() = default;
    // The system-reward notice, already given its title, picture, text and display time.
    virtual QDialog *crt_SysRdRwdIf(const QString &title, const QImage &img, const QString &text, int showtm) = 0;
    // The guess-first dialog of contest games, set up for the game kind and the first mover.
    virtual QDialog *crt_GuessFstDlg(int chstype, bool isfst) = 0;
    // Its chosen index after it has closed.
    virtual int get_GuessIdx(const QDialog *dlg) const = 0;
    // A new room-bet information dialog.
    virtual QDialog *crt_RmBetIfAll() = 0;
};
