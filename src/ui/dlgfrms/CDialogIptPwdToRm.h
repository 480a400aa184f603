#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class TKZImgGdiBitBtn;
class TTenroImage;

// The password of a locked room, with an optional button to enter by paying the room's fee.
// Results: 1 from OK with a password or from the fee button; 2 from close. The caller reads Edit_Pwd.
class TDialogIptPwdToRm : public QDialog
{
    Q_OBJECT
public:
    TDialogIptPwdToRm();

    TTenroImage *Image_FmBag = nullptr;
    QLabel *Label_Pwd = nullptr;
    QLineEdit *Edit_Pwd = nullptr;
    TKZImgGdiBitBtn *Btn_Ok = nullptr, *Btn_Cancel = nullptr, *SBtn_BeCsmFee = nullptr;

    void do_SetHasCsmFee(bool isvis);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void reject() override { done(2); }

private:
    void Btn_OkClick();
};
