#pragma once
#include <QFrame>
#include <QList>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TFmBetRate;
class TKZQXRmBetAreaIf;
class TKZQXRmBetUsInfo;

// One bet area of the betting dialog: the two players, and per side the odds, the total, the
// number of bettors and the share bar; each side's bettors on a page of their own.
class TFmBetAreaIf : public QFrame
{
public:
    explicit TFmBetAreaIf(QWidget *owner = nullptr);

    QStackedWidget *Pages = nullptr; // 0 overview (Pnl_BtAll), 1 first side, 2 second side
    QWidget *Pnl_BtAll = nullptr, *Pnl_Fst = nullptr, *Pnl_Sct = nullptr;
    QLabel *Lbl_Bet_UsFst = nullptr, *Lbl_Bet_UsSct = nullptr;
    QLabel *Lbl_BetRt_Cap = nullptr, *Lbl_BetCt_Cap = nullptr, *Lbl_BetUs_Cap = nullptr;
    QLabel *Lbl_BetRt_Fst = nullptr, *Lbl_BetRt_Sct = nullptr;
    QLabel *Lbl_BetCt_Fst = nullptr, *Lbl_BetCt_Sct = nullptr;
    QLabel *Lbl_BetUs_Fst = nullptr, *Lbl_BetUs_Sct = nullptr;
    QLabel *Lbl_BtClr_Fst = nullptr, *Lbl_BtClr_Sct = nullptr;
    // The side picture between the players ("VS" while the picture is missing) and the side
    // pictures of the two bettor pages.
    QLabel *Img_Bet_UsVs = nullptr, *Img_Side_Fst = nullptr, *Img_Side_Sct = nullptr;
    QPushButton *SBtn_ShowFst = nullptr, *SBtn_ShowSct = nullptr;
    QPushButton *SBtn_Ret_Fst = nullptr, *SBtn_Ret_Sct = nullptr;
    QTreeWidget *LstVw_Ctrl_Fst = nullptr, *LstVw_Ctrl_Sct = nullptr;
    TFmBetRate *fm_betrate = nullptr;
    int32_t bet_fst = 0, bet_sct = 0;
    int32_t chs_type = 0;
    int32_t dw_mark = 0; // veil under the bettor lists: 0 none, 1 light, 2 dark

    void do_SetDraw_DkLgt(bool islight);
    void set_ChsType(int32_t chstp);
    // Without an area only the player labels change; the values shown before stay.
    void set_BetAreaInfo(const QString &fstusshow, const QString &sctusshow, TKZQXRmBetAreaIf *areaif, int32_t chstp);
    // The bettors of one side: the user's own bet first, then by amount, larger first.
    void doAdd_BtUsIfToLstVw(QTreeWidget *lv, QList<TKZQXRmBetUsInfo *> bets) const;
    static bool is_OwnBet(const TKZQXRmBetUsInfo &b);

    void SBtn_ShowFstClick();
    void SBtn_ShowSctClick();
    void SBtn_RetClick();

    // "【 caption 】" of the first (true) or second side by game kind.
    static QString get_SideCaption(int32_t chstp, bool isfst);
    // The resource list of the side icons by game kind (icons 2 and 3 are the two sides).
    static QString get_SideIconList(int32_t chstp);
    // Index of the side picture in the betting pictures by game kind.
    static int get_SidePicIdx(int32_t chstp);
};
