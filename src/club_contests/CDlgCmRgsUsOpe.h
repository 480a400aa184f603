#pragma once

#include "CCsmVtbBoard.h"
#include "CKZDlgRpSkinIntface.h"

#include <vector>

class QComboBox;
class QLabel;
class QTreeWidget;
class TKZImgGdiBitBtn;
class TKZQXCsmCntClrInfo;

// Moves registrants of a club contest from one side (two-sided formats) or team (GRPPCHG) to
// another before it starts. It works on the registrants as loaded and, before sending, looks
// the contest up again by id. Result 1: the move request left; 2: nothing sent.
class TDlgCmRgsUsOpeBase : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgCmRgsUsOpeBase(bool teams);

    void ini_AllData(const TKZQXCsmCntClrInfo *csmobj);

    QComboBox *Cbx_RgsMng_RmUsLst = nullptr;
    QComboBox *Cbx_RgsMng_Dst = nullptr; // teams only
    QLabel *Lbl_DstName = nullptr;       // sides only
    QTreeWidget *LstVw_RgsMng_OriUsLst = nullptr, *LstVw_RgsMng_RmvUsLst = nullptr, *LstVw_RgsMng_RmvOri = nullptr;
    TKZImgGdiBitBtn *SBtn_RgsMng_TnRgt = nullptr, *SBtn_RgsMng_TnLft = nullptr;
    TKZImgGdiBitBtn *SBtn_Move = nullptr, *SBtn_Close = nullptr, *SBtn_SysMove = nullptr;
    QLabel *Lbl_SumNt_A = nullptr, *Lbl_SumNt_B = nullptr;

    // Registrants per side or team as loaded.
    std::vector<std::vector<TCsmVtbUser>> sides;
    QString cnt_id;

    int origin() const;
    int destination() const;
    void choose_Origin(int entry);
    void choose_Destination(int entry);
    // Picks the origin row (from 0) and moves it into the picked list; and back.
    void pick(int row);
    void unpick(int row);
    void SBtn_MoveClick();
    void SBtn_SysMoveClick();

    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void reject() override { done(2); }

private:
    void fill_Lists();
    void upd_Buttons();
    const TKZQXCsmCntClrInfo *find_Record() const;

    bool m_Teams;
    std::vector<TCsmVtbUser> m_Picked;
};

class TDlgCmRgsUsOpeDb : public TDlgCmRgsUsOpeBase
{
    Q_OBJECT
public:
    TDlgCmRgsUsOpeDb() : TDlgCmRgsUsOpeBase(false) { }
};

class TDlgCmRgsUsOpeGpg : public TDlgCmRgsUsOpeBase
{
    Q_OBJECT
public:
    TDlgCmRgsUsOpeGpg() : TDlgCmRgsUsOpeBase(true) { }
};
