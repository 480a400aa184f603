#pragma once
#include "CSPanelSkinForm.h"

#include <QFont>

class QLabel;
class QProgressBar;
class TKZImgGdiBitBtn;
class QRadioButton;
class QTimer;

// Before a contest game: the player guesses who moves first. Three pictures (first, second,
// random); the choice confirms itself after about eleven seconds. There is no cancel.
class TDlgQXCntGuessFst : public TSPanelSkinForm
{
    Q_OBJECT
public:
    static constexpr int TICK_MS = 110; // 101 ticks to the end of the bar
    static constexpr int BAR_MAX = 100;

    TDlgQXCntGuessFst();
    ~TDlgQXCntGuessFst() override;

    // Texts and pictures for the game kind (0 Go .. 3 draughts) and the server's flag; then the
    // first choice is made.
    void set_GusSelSkin(int chstype, bool isfst);
    void do_SetSkinBySelIdx(int selidx);
    // Confirms the choice (random becomes 0 or 1) and ends the dialog with result 1.
    void do_SelOk();
    // One step of the bar; at its end the choice is confirmed.
    void do_Tick();

    // Shows the dialog modally for the kind and flag and gives the confirmed choice; a hidden
    // main window answers the first choice at once.
    static int ask_Guess(int chstype, bool isfst);

    int guess_idx = -1;
    QLabel *Lbl_Msg = nullptr, *Img_Fst = nullptr, *Img_Sct = nullptr, *Img_Rdm = nullptr;
    QLabel *Lbl_F = nullptr, *Lbl_S = nullptr, *Lbl_R = nullptr;
    QRadioButton *RdBtn_Fst = nullptr, *RdBtn_Sct = nullptr, *RdBtn_Rdm = nullptr;
    QProgressBar *PgsBar_Ctrl = nullptr;
    TKZImgGdiBitBtn *Btn_OK = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFont selfnt, nmfnt;
    bool m_Confirmed = false;
};
