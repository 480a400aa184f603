#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QList>
#include <QString>
#include <QVector>
#include <memory>
#include <cstdint>

class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class TFmBetAreaIf;
class TFmBetRate;
class TFmBetToBet;
class TFmListViewSf;
class TKZQXRmBetAreaIf;
class TKZQXRmBetClrInfo;

// The room betting dialog: one room's bet settlement record on three pages (bet, settlement,
// players), with Bet and Close under them. The main window keeps one instance; a full-screen
// contest window has its own, registered as dialog type 110.
class TDlgRmBetIfAll : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    static constexpr int DLG_TYPE_FULLSCR = 110;
    static constexpr int MAX_AREAS = 5;
    static constexpr int MAX_RESULTS = 20;

    TDlgRmBetIfAll();
    ~TDlgRmBetIfAll() override;

    int32_t sfus_stsid = 0;
    int32_t dfpg_idx = 0;
    int32_t bet_rmid = -1;
    TFmBetToBet *fm_tobet = nullptr;
    int32_t chs_type = 0;
    int32_t now_area = 0;
    TFmListViewSf *fm_sfbtif = nullptr;
    TFmBetRate *fm_betrate = nullptr;
    QList<QPushButton *> btnlist_area;
    QList<TFmBetAreaIf *> fmlist_area;
    QList<QLabel *> lbllist_arrow;
    bool is_GloblDlg = false;
    int32_t bet_fst = 0, bet_sct = 0;
    // The recent results drawn per player: 2 win, 1 loss, 0 other, -1 empty box.
    QVector<int32_t> usscr_fst, usscr_sct;

    QStackedWidget *Notebook = nullptr, *Nb_Area = nullptr;
    QPushButton *SBtn_Top_1 = nullptr, *SBtn_Top_2 = nullptr, *SBtn_Top_3 = nullptr;
    QPushButton *SBtn_ToBet = nullptr, *SBtn_Close = nullptr;
    QPushButton *SBtn_Bet_Fst = nullptr, *SBtn_Bet_Sct = nullptr;
    QWidget *Pnl_Top = nullptr, *Pnl_Prompt = nullptr, *Pnl_Note = nullptr, *Pnl_Bet_ToBet = nullptr;
    QLabel *Lbl_Bet_Area = nullptr, *Lbl_Bet_UsFst = nullptr, *Lbl_Bet_UsSct = nullptr;
    QLabel *Lbl_Prompt = nullptr, *Lbl_Note = nullptr, *Lbl_BetStats = nullptr;
    QLabel *Lbl_UsIf_Fst = nullptr, *Lbl_UsIf_Sct = nullptr, *Lbl_UsIf_FstScr = nullptr, *Lbl_UsIf_SctScr = nullptr;
    QList<QLabel *> imgusscrlist_fst, imgusscrlist_sct;

    void iniData_BetIf(TKZQXRmBetClrInfo &btclrif);
    // The same with a copy of the record that the dialog keeps.
    void iniData_BetIf_Copy(const TKZQXRmBetClrInfo &btclrif);
    void do_ShowPg_BetBs() { show_Page(0); }
    void do_ShowPg_BetClrIf() { show_Page(1); }
    void do_ShowPg_GmUser() { show_Page(2); }
    void set_BetStatsCap(int32_t betsts);
    void add_SelfBetIf_ToLstVw(TKZQXRmBetAreaIf &betarif);
    void add_SelfBetIf_ToLstVw(int32_t arid);
    void do_SetBet_Sel(int32_t selwt);
    void do_ShowBtIf_Area(int32_t arid);
    void set_UsImgScr_AllStr(const QString &usscrstr, bool isfst);
    void set_AllDrtSelPnlEnb(bool isenb);
    void do_ToBet();
    void do_ReshSelf_Sts();
    void ini_ReDrawAllData() { }
    void to_PaintInnerBkImg(bool) override { }

    void SBtn_ToBetClick();
    void SBtn_CloseClick() { close(); }

    // The texts of the own-bets row of an area (side, amount, props); empty when there is none.
    QStringList get_SelfBetRow(int32_t arid) const;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    std::unique_ptr<TKZQXRmBetClrInfo> m_rec;
    void show_Page(int32_t idx);
    void show_Note(const QString &text);
    QString m_sideTxt[2];
};
