#pragma once
#include "CSPanelSkinForm.h"

class QPushButton;
class QRadioButton;
class QTimer;
class TKZClickLabel;
class TKZWrdLabel;
class TTenroImage;

// The choice between a double-score and a friendly game on accepting an invitation; chooses by
// itself after the count-down. Result always 1; gm_sel holds 1 double-score or 2 friendly.
class TDlgGmTpSel : public TSPanelSkinForm
{
    Q_OBJECT
public:
    TDlgGmTpSel();

    TTenroImage *Img_BkBs = nullptr, *Img_BkBtm = nullptr;
    TKZWrdLabel *Lbl_Note = nullptr;
    QRadioButton *RdBtn_GmDbScr = nullptr, *RdBtn_GmFd = nullptr;
    TKZClickLabel *Lbl_GmDbScr = nullptr, *Lbl_GmFd = nullptr;
    QPushButton *Btn_OK = nullptr;
    QTimer *Timer1 = nullptr;

    int tmdw_ct = 15;
    int gm_sel = 1;

    void set_Info(const QString &usnick, int usscr);
    void set_DwTmCt(int dwtm);

    static int tick_IntervalMs; // one second in the program

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override { } // closes only through its button or the count-down

private:
    void show_Count();
    void Timer1Timer();
};
