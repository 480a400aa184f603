#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "CKZPDGmRuleIf.h"

#include <QString>
#include <cstdint>

class IHallLookup;
class QCheckBox;
class QComboBox;
class QLabel;
class TKZImgGdiBitBtn;
class TKZQXGroup;
class TTenroImage;

// The conditions of a draughts game (main time, seconds added per move, take-backs, colour) as one
// player proposed them, for the other to accept, refuse or answer with changed ones; also the
// owner's own first proposal. The room fills it, shows it modally and reads Rule_Info after
// result 1 (agree or propose) or 4 (propose changed conditions); 2 is cancel. It sends nothing.
class TDlgPDGmConsult : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    enum { mrAgree = 1, mrCancel = 2, mrEdit = 4 };

    TDlgPDGmConsult();
    ~TDlgPDGmConsult() override;

    // The conditions filled in and, after Agree or Edit, the ones chosen.
    TKZPDGmRuleIf Rule_Info;

    TTenroImage *Img_BkAll = nullptr, *Img_Title = nullptr, *Img_CtBase = nullptr, *Img_BtmBk = nullptr;
    QWidget *Panel_Title = nullptr, *Pnl_CtBase = nullptr, *Pnl_Btm = nullptr;
    QLabel *Label_Req = nullptr, *Label_Acp = nullptr, *Lbl_GmType = nullptr;
    TTenroImage *Img_Stone = nullptr;
    TKZQXGroup *SGrp_Tm = nullptr, *SGrp_Other = nullptr;
    QLabel *Label_AllTime = nullptr, *Lbl_StepAdSnd = nullptr, *Lbl_SelStone = nullptr, *Lbl_CanRgt = nullptr,
           *Lbl_RegCount = nullptr;
    QComboBox *CBox_AllTime = nullptr, *CBox_StepAdSnd = nullptr, *CBox_StCol = nullptr, *CmBox_RegCt = nullptr;
    QCheckBox *ChkBox_CanRegt = nullptr;
    TKZImgGdiBitBtn *Btn_Agree = nullptr, *Btn_Edit = nullptr, *Btn_Cancel = nullptr;

    // fstusid the room owner, sctusid the challenger (nicknames from the hall's list of all users,
    // empty when absent); fstshow true for the owner's own first proposal. A received value that
    // is none of the choices is shown as an extra choice, selected, so that agreeing keeps it.
    void ini_DlgInfo(const QString &fstusid, const QString &sctusid, const TKZPDGmRuleIf &gmruif, bool fstshow,
                     const IHallLookup *hall = nullptr);
    // Reads the controls into Rule_Info.
    void set_Rule();
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // The value a list's entry stands for (the extra entry included); -1 for no entry.
    int32_t get_AllTimeVal(int idx) const;
    int32_t get_StepAdSndVal(int idx) const;
    int32_t get_RegCountVal(int idx) const;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void reject() override { done(mrCancel); }

private:
    void ini_CtrlInfo();
    void Btn_AgreeClick();
    void Btn_EditClick();
    void Btn_CancelClick();
    void ChkBox_CanRegtClick();
    void Lbl_CanRgtClick();
};
