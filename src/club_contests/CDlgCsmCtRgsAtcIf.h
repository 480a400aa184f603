#pragma once

#include "CCsmSubDlgRules.h"
#include "CKZDlgRpSkinIntface.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class TKZImgGdiBitBtn;

// The registrant contact form: name, phone, identity-card number, level, area and address.
// One instance lives as long as its owner; the typed texts stay between showings. The window
// hidden while it is open is held weakly and shown again when it closes.
class TDlgCsmCtRgsAtcIf : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgCsmCtRgsAtcIf(const TQXCtRgsAtIfDic &dic);

    TQXCtRgsAtIfDic dic;
    int32_t now_chstp = -1;
    QPointer<QWidget> prnt_dlg;
    QString us_name, us_phone, us_ctid, us_sclev, us_area = QStringLiteral("1"), us_address;

    QLabel *SLbl_Note = nullptr, *Lbl_Nt1 = nullptr;
    QLabel *Lbl_Name = nullptr, *Lbl_Phone = nullptr, *Lbl_CtId = nullptr, *Lbl_Address = nullptr;
    QLineEdit *Edt_Name = nullptr, *Edt_Phone = nullptr, *Edt_CtId = nullptr, *Edt_Address = nullptr;
    QComboBox *CBx_Area = nullptr, *CBx_ScLev = nullptr;
    TKZImgGdiBitBtn *SBtn_Ok = nullptr;

    void do_SetChsTp(int32_t chstp);
    // Hides the parent (when visible) and remembers it for closing.
    void set_Parent(QWidget *parent);
    void SBtn_OkClick();
    void to_PaintInnerBkImg(bool) override { }
    // Closing shows the hidden window again.
    void done(int r) override;

protected:
    void reject() override { done(2); }

private:
    void skip_Separator(int index);
};
