#pragma once

#include "CKZDlgRpSkinIntface.h"
#include "CKZQXCsmCntClrInfo.h"

class QComboBox;
class QLabel;
class TKZImgGdiBitBtn;

// The level-range picker of a registration limit. It edits its own copy (rgslmtobj); the
// caller takes it over only on result 1. The captions are Go's for every game kind.
class TDlgCmRtLmtScrAsg : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgCmRtLmtScrAsg();

    TKZQXCsmCntRgsRstnInfo rgslmtobj;
    QComboBox *Cbx_MinLev = nullptr, *Cbx_MaxLev = nullptr;
    QLabel *SLbl_Note = nullptr;
    TKZImgGdiBitBtn *SBtnOK = nullptr;

    void to_ShowAndSetData(const TKZQXCsmCntRgsRstnInfo &rec);
    void SBtnOKClick();
    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void reject() override { done(2); }

private:
    void chk_Range();
};
