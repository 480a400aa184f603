#pragma once

#include "CKZDlgRpSkinIntface.h"
#include "CKZQXCsmCntClrInfo.h"

#include <QList>
#include <QPair>

class QLabel;
class QRadioButton;
class QTreeWidget;
class TKZImgGdiBitBtn;

// The clubs picker of a registration limit: any club, or the clubs chosen from the list of all
// clubs (taken as a snapshot). Edits its own copy (rgslmtobj).
class TDlgCmRtLmtGrpAsg : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    using TClub = QPair<int32_t, QString>;
    TDlgCmRtLmtGrpAsg();

    TKZQXCsmCntRgsRstnInfo rgslmtobj;
    QRadioButton *RdBtn_All = nullptr, *RdBtn_Sel = nullptr;
    QTreeWidget *LstVw_GpAll = nullptr, *LstVw_GpSel = nullptr;
    TKZImgGdiBitBtn *SBtn_TrsRgt = nullptr, *SBtn_TrsLft = nullptr, *SBtnOK = nullptr;
    QLabel *Lbl_Note = nullptr;

    void to_ShowAndSetData(const TKZQXCsmCntRgsRstnInfo &rec, const QList<TClub> &clubs);
    void moveRight(int row);
    void moveLeft(int row);
    void SBtnOKClick();
    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void reject() override { done(2); }

private:
    void refresh_Mode();
    void upd_MoveBtns();
};
