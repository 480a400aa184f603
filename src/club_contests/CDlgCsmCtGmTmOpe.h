#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <cstdint>

class QComboBox;
class QLabel;
class TKZImgGdiBitBtn;

// Picks new clock settings for a club contest's games; the caller reads the four values after OK.
class TDlgCsmCtGmTmOpe : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgCsmCtGmTmOpe();

    int32_t gmchs_type = 0;
    int32_t gm_oritmall = 0, gm_oritmstp = 0, gm_oritmsnd = 0, gm_oritmsct = 0;

    QComboBox *Cbx_TmAll = nullptr, *Cbx_TmSnd = nullptr, *Cbx_TmSct = nullptr;
    QLabel *Lbl_OriTmAll = nullptr, *Lbl_OriTmSnd = nullptr, *Lbl_OriTmSct = nullptr;
    QLabel *Lbl_NewTmSnd_Cap = nullptr, *Lbl_NewTmSct_Cap = nullptr, *Lbl_OriTmSnd_Cap = nullptr,
           *Lbl_OriTmSct_Cap = nullptr;
    TKZImgGdiBitBtn *Btn_Ok = nullptr, *Btn_Cancel = nullptr;

    // Loads the contest's clock; the lists start at the current values.
    void ini_GmTmRule(int32_t chstype, int32_t tmall, int32_t tmsct, int32_t tmsnd, int32_t tmstp);
    void Btn_OkClick();
    void Btn_CancelClick();
    void to_PaintInnerBkImg(bool rpttsbtns) override;
};
