#pragma once
#include <QObject>
#include <QPointer>

class QLabel;
class QTimer;
class QWidget;

// The hall's player-count strip: caption and count of ready players and of contest players for
// each game kind; only the pairs of the client's own game kind are shown. The bar is static.
class TKZTxtHoriScrollCtrl : public QObject
{
    Q_OBJECT
public:
    static constexpr int GAP_CAPTION = 4; // caption to its count
    static constexpr int GAP_NEXT = 15;   // count to the next caption
    static constexpr int LEFT_MARGIN = 4;

    TKZTxtHoriScrollCtrl(QWidget *mnpnl, QTimer *tmall);
    ~TKZTxtHoriScrollCtrl() override;

    void reSet_LblPos();
    void Pnl_AllResize() { reSet_LblPos(); }
    // Count of a game kind (0-4): ready players when isgmrdy, else contest players.
    void setUsrCount(int chstype, int uscut, bool isgmrdy);
    void set_AllScroll() { }
    void upd_AllUsCount() { }

    // Labels by game kind (0 Go, 1 Chinese chess, 2 chess, 3 draughts, 4 gomoku).
    QLabel *rdyCaption(int kind) const;
    QLabel *rdyCount(int kind) const;
    QLabel *cntCaption(int kind) const;
    QLabel *cntCount(int kind) const;
    int wid_usct = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPointer<QWidget> Scroll_MnPanel;
    QPointer<QTimer> Tm_Scroll_All;
    QLabel *LblNt_Rdy[5] = {}, *LblCut_Rdy[5] = {}, *LblNt_Cnt[5] = {}, *LblCut_Cnt[5] = {};
};
