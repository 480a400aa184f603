#pragma once
#include <QFrame>
#include <QList>
#include <cstdint>

class QCheckBox;
class QPainterPath;
class QLabel;
class QPushButton;
class TTenroImage;

// The stake panel of the betting dialog: the user's copper, the stake put together with amount
// buttons, the amount already bet in the area, and up to five own bet props of which one may go
// with the bet.
class TFmBetToBet : public QFrame
{
public:
    static constexpr int SLOTS = 5;
    // The stake box's pointer: its tip lies NOTCH_X pixels in from the chosen side's edge, NOTCH_H high.
    static constexpr int NOTCH_X = 70, NOTCH_H = 21;

    explicit TFmBetToBet(QWidget *owner = nullptr);

    QPushButton *SBtn_ToBet_W = nullptr, *SBtn_ToBet_SW = nullptr, *SBtn_ToBet_BW = nullptr;
    QPushButton *SBtn_ToBet_QW = nullptr, *SBtn_ToBet_YI = nullptr, *SBtn_ToBet_HALF = nullptr;
    QPushButton *SBtn_ToBet_ALL = nullptr, *SBtn_ToBet_ZERO = nullptr;
    QLabel *Lbl_SfOwner = nullptr, *Lbl_SfBetCt = nullptr, *Lbl_SefBeB_Ct = nullptr;
    QLabel *Lbl_SelfBtIfCap = nullptr;
    QWidget *Pnl_StsBs = nullptr;
    QPushButton *SBtn_VTools_Pres = nullptr, *SBtn_VTools_Next = nullptr, *SBtn_BuyTools = nullptr;
    QList<QPushButton *> sbtn_list; // W, SW, BW, QW, YI, HALF, ALL
    QList<TTenroImage *> stsimg_list;
    QList<QFrame *> stsimg_bk_list;
    QList<QCheckBox *> stsckbx_list;

    bool is_chkck = true;
    int32_t sts_idx = 0;
    int32_t bet_stsid = 0;
    int64_t self_owntp = 0;
    int64_t self_betct = 0;
    int64_t self_betmxlmt = 0;
    int32_t self_betdrt = 0;

    void do_IniAllData(int32_t stsid, int64_t bebeted);
    void doBet_SelUs(bool isfst);
    void doSet_ToolsBtn_AllEnb(bool enable);
    void do_IniSts_CUse();
    void do_SelOne_Sts(int32_t idx, bool issel);
    void do_setAllBetBtn();
    void do_ToBet(int64_t count);
    void do_ToBet_All();
    void do_ToBet_Half();
    void do_ToBet_Zero();
    void doClick_StsCkBox(int32_t idx);
    void doClick_StsImg(int32_t idx);
    void SBtn_VTools_NextClick();
    void SBtn_VTools_PresClick();
    void SBtn_BuyToolsClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void showAmounts();
    void set_AmountPicture(QPushButton *b, int idx);
    QPainterPath stakeBox() const;
};
