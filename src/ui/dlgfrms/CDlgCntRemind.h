#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Tells the player that a contest game of his has started, with a sound as it shows; the room is
// entered whatever the answer. The check box asks not to be reminded again.
class TDlgCntRemind : public QDialog
{
    Q_OBJECT
public:
    TDlgCntRemind();
    ~TDlgCntRemind() override;

    QLabel *Lbl_Info = nullptr;
    QCheckBox *ChkBx_NotRmd = nullptr;
    QPushButton *Btn_OK = nullptr;

    // The text in the title and, indented, in the dialog.
    void set_ShowInfo(const QString &text);

protected:
    void showEvent(QShowEvent *e) override;
};
