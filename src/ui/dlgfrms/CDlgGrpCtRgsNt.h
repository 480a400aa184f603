#pragma once
#include "CKZDlgRpSkinIntface.h"

class QCheckBox;
class QLabel;
class QTimer;
class TKZImgGdiBitBtn;
class TTenroImage;

// Tells a club member that his unit registered him for a team score contest. It closes by
// itself after 30 seconds with the cancel result, which changes nothing; OK passes on whether
// the note and further registrations are still wanted.
class TDlgGrpCtRgsNt : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgGrpCtRgsNt();
    ~TDlgGrpCtRgsNt() override;

    int32_t tmdw_ct = 30; // seconds left
    bool act_note = true; // keep the note
    bool act_gpct = true; // keep accepting registrations

    TTenroImage *Img_BkBs = nullptr, *Img_BkBtm = nullptr;
    QLabel *Lbl_Note = nullptr;
    QCheckBox *Chk_NoNote = nullptr, *Chk_NoRgs = nullptr;
    TKZImgGdiBitBtn *SBtn_Ok = nullptr;
    QTimer *Timer1 = nullptr;

    // One second of the countdown.
    void Timer1Timer();
    void SBtn_OkClick();

    void to_PaintInnerBkImg(bool) override { }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void show_Count();
};
