#pragma once
#include "CKZDlgRpSkinIntface.h"

class QLabel;
class QLineEdit;
class TKZImgGdiBitBtn;
class TKZWrdLabel;
class TTenroImage;

// A one-line name (a lesson recording's, before it is saved). Result 1 with the trimmed name in
// str_ipt; the title bar's close gives 2.
class TDlgStrInput : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    static constexpr int MAX_LEN = 20;
    TDlgStrInput();

    TTenroImage *Img_BkBs = nullptr, *Img_BkBtm = nullptr;
    TKZWrdLabel *Lbl_Note = nullptr;
    QLabel *Lbl_IptCap = nullptr;
    QLineEdit *Edt_Str = nullptr;
    TKZImgGdiBitBtn *Btn_OK = nullptr;
    QString str_ipt;

    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override { done(2); }

private:
    void Btn_OKClick();
};
