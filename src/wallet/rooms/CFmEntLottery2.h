#pragma once
#include "CFmEntRoomBase.h"
#include "CKZSelfLotteryStatsInfo.h"

#include <QElapsedTimer>
#include <QList>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QTimer;
class TKZTimeShow;
class TTenroImage;

// The lottery room: in each turn users buy stones on one of three symbols (1 Go, 2 Chinese
// chess, 3 chess), paid in copper; the server draws a symbol at the end of the turn. Symbol 0 is
// the pool carried over. One own bet props may go with a purchase.
class TFmEntLottery2 : public TFmEntRoomBase
{
public:
    static constexpr int SLOTS = 4;

    explicit TFmEntLottery2(QWidget *owner = nullptr);
    ~TFmEntLottery2() override;

    int32_t sel_st_idx = -1;
    int32_t loty_turn = 0;
    QString loty_allct = QStringLiteral("0");
    bool loty_canbuy = false;
    int32_t loty_lstst = -1;
    int32_t loty_optm = -1;
    std::unique_ptr<TKZSelfLotteryStatsInfo> loty_allbuyst, loty_sefobj;
    int64_t loty_selfbuy_now = 0;
    int64_t loty_selfbuy_all = 0;
    int32_t loty_selfbuy_kind = 0;
    int32_t loty_selfbuy_stsid = 0;
    QString webnt_nxtvd;
    bool is_chkck = true;
    int32_t sts_idx = 0;
    int32_t bet_stsid = 0;

    QWidget *Pnl_Left = nullptr, *Pnl_PrStBase = nullptr;
    QList<QPushButton *> sbtn_list; // B, Q, W, SW, BW, QW, YI
    QPushButton *SBtn_ToBet_ZERO = nullptr, *SBtn_Buy = nullptr;
    QList<QPushButton *> img_sel;         // the three symbol pictures
    QList<QLabel *> lbl_count, lbl_share; // per symbol 1..3
    QList<QFrame *> shp_share;
    QLabel *Lbl_PrStCt = nullptr, *LblBCtSt_PstAll = nullptr;
    QFrame *Shp_BCtSt_PstAll = nullptr;
    QLabel *Lbl_SfCount_Now = nullptr, *Lbl_SfBuy_1 = nullptr, *Lbl_BuyCount_Note = nullptr, *Lbl_StsUsed = nullptr;
    QLabel *Lbl_Lst_St = nullptr;
    // The pictures of the last winning symbol and of the user's own symbol this turn.
    QLabel *Img_Lst_St = nullptr, *Img_Sf_1 = nullptr;
    // A symbol's picture (1 Go, 2 Chinese chess, 3 chess: the game kind's menu picture); null for
    // another symbol.
    static QPixmap symbol_Pic(int32_t symbol);
    QLabel *Lbl_LtNwAllCp = nullptr; // the caption over the three totals
    TKZTimeShow *STime_Rmd = nullptr;
    QList<TTenroImage *> stsimg_list;
    QList<QCheckBox *> stsckbx_list;
    // The chosen props' picture and the frame round its slot.
    TTenroImage *Img_Self_Buy = nullptr;
    QFrame *Img_Sts_Bk = nullptr;
    int sts_hl = -1; // the framed slot
    // Shows the chosen props (bet_stsid) of that slot, or hides picture and frame (-1).
    void show_ChosenSts(int slot);
    void place_StsBk();
    QPushButton *SBtn_VTools_Pres = nullptr, *SBtn_VTools_Next = nullptr;
    QTimer *Timer1 = nullptr;
    // Bar widths are computed against this width.
    static constexpr int BAR_WIDTH = 200;

    int get_RoomType() const override { return 100; }
    QString get_FrameTitleInfo() override;

    void ini_LotteryRmInfo(int32_t rmid, int32_t turn, bool cancbuy, int32_t lststn, int32_t optm,
                           const QStringList &usids, const TKZLotList &allbuy, const TKZLotList &selfbuy);
    void dRec_BuyLottery_OK(int stntype, int stncount, int usstsid) override;
    void dRec_BuyLottery_Err(int rmid, int errcode) override;
    void dRec_LotRmChged(bool cancbuy, const TKZLotList *allbuyst) override;
    void dRec_LotSelfRwd(int nowst, int stntype, int wincop) override;
    void dRec_LotStgOver(int nowst, int stntype, int dwnxtm, const TKZLotList *allbuyst) override;
    void do_ReshSelf_Sts();

    void doSel_BuyStone(int32_t symbol);
    void doSet_BuyCount(int64_t n);
    void doSet_BuyNowTZro();
    void doReFresh_MnyBtns();
    void doSet_MnyBtnsOff();
    void reFresh_Buttons();
    void do_BuyLotStone();
    void reDraw_SelfBuyCount();
    void reDraw_AllBuyCount();
    void doSet_CanBuy(bool flag);
    void doSet_ToolsBtn_AllEnb(bool enable);
    void do_IniSts_CUse(bool refresh);
    void do_SelOne_Sts(int32_t idx, bool issel);
    void Timer1Timer();

    // A count text as a 64-bit number; false when it does not parse.
    static bool parse_Count(const QString &text, int64_t &v);
    // The share in percent, rounded half to even.
    static int32_t get_Share(int64_t count, int64_t total);

private:
    void start_Countdown(int32_t seconds);
    void refill(TKZSelfLotteryStatsInfo &to, const TKZLotList &list);
    bool noPropsUsed() const { return loty_selfbuy_stsid == 0; }
    QElapsedTimer m_clock;
    int32_t m_clockFrom = 0;
};
