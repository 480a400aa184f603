#pragma once
#include "IRoomFrameHost.h"

#include <QImage>
#include <QWidget>

class QLabel;
class TKZImgGdiBitBtn;
class TTenroImage;

// The bet panel of a room: the two sides' icons at the ends of a rate bar split by the bets,
// the payout rate of each side and three buttons. It keeps no bet data: every refresh draws
// the record it is given.
class TFmRmBetOvew : public QWidget, public IRmBetOvew
{
    Q_OBJECT
public:
    static constexpr int DESIGN_W = 246, DESIGN_H = 76;

    explicit TFmRmBetOvew(QWidget *parent = nullptr);
    ~TFmRmBetOvew() override;

    QWidget *get_Widget() override { return this; }
    void reSet_Size() override;
    void ini_BetIf(int32_t chesstype, const TKZQXRmBetBsInfo &bsif) override;
    void upd_BetIf(const TKZQXRmBetBsInfo &bsif) override;
    void set_BtnClicks(std::function<void()> tobet, std::function<void()> betinfo) override;
    void set_ToBetEnabled(bool enb) override;
    void set_BetInfoEnabled(bool enb) override;

    // The split column of the rate bar of width w for two percentages.
    static int calc_SplitCol(int w, int fstpct, int sctpct);
    // Bets of a count text: 0 when it is not a 64-bit integer or is negative.
    static int64_t get_BetCount(const QString &text);

    TTenroImage *Img_FmBak = nullptr;
    TTenroImage *Img_Rate = nullptr;
    TTenroImage *Img_Fst = nullptr;
    TTenroImage *Img_Sct = nullptr;
    QLabel *Lbl_Rate_Fst = nullptr;
    QLabel *Lbl_Rate_Cap = nullptr;
    QLabel *Lbl_Rate_Sct = nullptr;
    TKZImgGdiBitBtn *SBtn_ToBet = nullptr;
    TKZImgGdiBitBtn *SBtn_BetInfo = nullptr;
    TKZImgGdiBitBtn *SBtn_Cheer = nullptr;

    // The last split drawn (column), for the tests and the picture.
    int now_SplitCol() const { return split_col; }

private:
    void set_SideIcons(int32_t chstp);
    void ini_RateBmps();
    void draw_RateBar(int fstpct, int sctpct);

    QImage fstbmp, sctbmp;
    int32_t chess_type = 0;
    int split_col = -1;
    std::function<void()> on_tobet, on_betinfo;
};
