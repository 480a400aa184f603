#pragma once

#include "CKZDlgRpSkinIntface.h"
#include "CKZQXCsmCntClrInfo.h"

class QLabel;
class QLineEdit;
class QListWidget;
class TKZImgGdiBitBtn;

// The named-users picker of a registration limit: nicknames trimmed, exact duplicates refused,
// OK from the contest kind's minimum count on. Edits its own copy (rgslmtobj).
class TDlgCmRtLmtUIdAsg : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgCmRtLmtUIdAsg();

    TKZQXCsmCntRgsRstnInfo rgslmtobj;
    int32_t csmcnt_type = 0;
    QString uscount_note;
    QLineEdit *LbEdt_UsNick = nullptr;
    QListWidget *LstVw_UsLst = nullptr;
    TKZImgGdiBitBtn *SBtnAdd = nullptr, *SBtnDel = nullptr, *SBtnOK = nullptr;
    QLabel *SLbl_Note = nullptr;

    void to_ShowAndSetData(int32_t cnttype, const TKZQXCsmCntRgsRstnInfo &rec);
    void SBtnAddClick();
    void SBtnDelClick();
    void SBtnOKClick();
    QStringList nicks() const;
    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void reject() override { done(2); }

private:
    void upd_Ok();
};
