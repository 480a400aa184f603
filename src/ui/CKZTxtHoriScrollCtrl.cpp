/*
 * Builds and places the labels of a player-count strip inside a panel it is given. The constructor
 * creates four labels for each of five game kinds, fixes their heights and tops, hides them all
 * and lets reSet_LblPos show and line up one kind. An event filter on the panel runs that layout
 * again after each resize, and setUsrCount changes only the number in a label. Without a panel no
 * labels exist, so the layout and the count setter test for the first label before they touch one.
 */
#include "CKZTxtHoriScrollCtrl.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

TKZTxtHoriScrollCtrl::TKZTxtHoriScrollCtrl(QWidget *mnpnl, QTimer *tmall)
    : QObject(mnpnl), Scroll_MnPanel(mnpnl), Tm_Scroll_All(tmall)
{
    // Nothing moves here, so the timer handed in is stopped, even when there is no panel, and
    // again at each layout.
    if (Tm_Scroll_All)
        Tm_Scroll_All->stop();
    if (!mnpnl)
        return;
    static const char *const rdyKeys[5] = {"GAME_RDY_GO", "GAME_RDY_CC", "GAME_RDY_IC", "GAME_RDY_PD", "GAME_RDY_WZQ"};
    static const char *const cntKeys[5] = {"GAME_CNT_GO", "GAME_CNT_CC", "GAME_CNT_IC", "GAME_CNT_PD", "GAME_CNT_WZQ"};
    // count colours by kind: Go dark red, Chinese chess and draughts blue, chess and gomoku green
    static const unsigned int cols[5] = {0x000080, 0xFF0000, 0x008000, 0xFF0000, 0x008000};
    const TTenroUiEnv &env = tenroUi();
    QFont cntFont = env.SFT_BIG;
    cntFont.setBold(true);
    for (int k = 0; k < 5; ++k) {
        auto mkCaption = [&](const char *key) {
            auto *l = new QLabel(tenroText(QString::fromLatin1(key)), mnpnl);
            l->setFont(env.SFT_NORM);
            l->adjustSize();
            return l;
        };
        auto mkCount = [&] {
            auto *l = new QLabel(QStringLiteral("0"), mnpnl);
            l->setFont(cntFont);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, trs_VclColor(cols[k]));
            l->setPalette(pal);
            return l;
        };
        LblNt_Rdy[k] = mkCaption(rdyKeys[k]);
        LblNt_Cnt[k] = mkCaption(cntKeys[k]);
        LblCut_Rdy[k] = mkCount();
        LblCut_Cnt[k] = mkCount();
    }
    {
        // Every count gets at least the width of a six-digit number in the count font, so a
        // growing number does not push the caption after it.
        QLabel probe(QStringLiteral("100000"));
        probe.setFont(cntFont);
        probe.adjustSize();
        wid_usct = probe.width();
    }
    // The tops are worked out once, from the first caption and the first count; later layouts
    // change only x. A panel 30 high with a caption 16 high gives a top of 7.
    const int capTop = (mnpnl->height() - LblNt_Rdy[0]->height()) / 2;
    LblCut_Rdy[0]->adjustSize();
    const int cutTop = (mnpnl->height() - LblCut_Rdy[0]->height()) / 2;
    for (int k = 0; k < 5; ++k) {
        for (QLabel *l : {LblNt_Rdy[k], LblNt_Cnt[k]})
            l->move(l->x(), capTop);
        for (QLabel *l : {LblCut_Rdy[k], LblCut_Cnt[k]}) {
            l->adjustSize();
            l->setMinimumWidth(wid_usct);
            l->resize(qMax(l->width(), wid_usct), l->height());
            l->move(l->x(), cutTop);
        }
        for (QLabel *l : {LblNt_Rdy[k], LblNt_Cnt[k], LblCut_Rdy[k], LblCut_Cnt[k]})
            l->hide();
    }
    reSet_LblPos();
    mnpnl->installEventFilter(this);
    // gomoku has no pairs of its own to show
    LblNt_Rdy[4]->clear();
    LblNt_Cnt[4]->clear();
    LblCut_Rdy[4]->hide();
    LblCut_Cnt[4]->hide();
}

TKZTxtHoriScrollCtrl::~TKZTxtHoriScrollCtrl()
{
    if (Tm_Scroll_All)
        Tm_Scroll_All->stop();
    // The labels are children of the panel. If the panel pointer is already null they go with the
    // panel, and deleting them here would free them twice.
    if (Scroll_MnPanel) {
        Scroll_MnPanel->removeEventFilter(this);
        for (int k = 0; k < 5; ++k)
            for (QLabel *l : {LblNt_Rdy[k], LblNt_Cnt[k], LblCut_Rdy[k], LblCut_Cnt[k]})
                delete l;
    }
}

void TKZTxtHoriScrollCtrl::reSet_LblPos()
{
    if (Tm_Scroll_All)
        Tm_Scroll_All->stop();
    if (!Scroll_MnPanel || !LblNt_Rdy[0])
        return;
    // Any game type outside 0 to 3 falls to the last kind, which keeps the array index in range.
    int k = tenroUi().PT_GM_TYPE;
    if (k < 0 || k > 3)
        k = 4;
    for (QLabel *l : {LblNt_Rdy[k], LblCut_Rdy[k], LblNt_Cnt[k], LblCut_Cnt[k]})
        l->show();
    // Each x builds on the one before, so the order matters. With captions 60 wide and wid_usct 50
    // the four labels start at 4, 68, 133 and 197.
    LblNt_Rdy[k]->move(LEFT_MARGIN, LblNt_Rdy[k]->y());
    LblCut_Rdy[k]->move(LEFT_MARGIN + LblNt_Rdy[k]->width() + GAP_CAPTION, LblCut_Rdy[k]->y());
    LblNt_Cnt[k]->move(LblCut_Rdy[k]->x() + wid_usct + GAP_NEXT, LblNt_Cnt[k]->y());
    LblCut_Cnt[k]->move(LblNt_Cnt[k]->x() + LblNt_Cnt[k]->width() + GAP_CAPTION, LblCut_Cnt[k]->y());
}

void TKZTxtHoriScrollCtrl::setUsrCount(int chstype, int uscut, bool isgmrdy)
{
    if (chstype < 0 || chstype > 4 || !LblCut_Rdy[0])
        return;
    QLabel *l = isgmrdy ? LblCut_Rdy[chstype] : LblCut_Cnt[chstype];
    l->setText(QString::number(uscut));
    // The minimum width set in the constructor still holds here, so a shorter number does not
    // shrink the label below wid_usct.
    l->adjustSize();
}

QLabel *TKZTxtHoriScrollCtrl::rdyCaption(int k) const
{
    return k >= 0 && k < 5 ? LblNt_Rdy[k] : nullptr;
}
QLabel *TKZTxtHoriScrollCtrl::rdyCount(int k) const
{
    return k >= 0 && k < 5 ? LblCut_Rdy[k] : nullptr;
}
QLabel *TKZTxtHoriScrollCtrl::cntCaption(int k) const
{
    return k >= 0 && k < 5 ? LblNt_Cnt[k] : nullptr;
}
QLabel *TKZTxtHoriScrollCtrl::cntCount(int k) const
{
    return k >= 0 && k < 5 ? LblCut_Cnt[k] : nullptr;
}

bool TKZTxtHoriScrollCtrl::eventFilter(QObject *o, QEvent *e)
{
    if (o == Scroll_MnPanel && e->type() == QEvent::Resize)
        Pnl_AllResize();
    // False lets the panel handle its own resize as usual.
    return false;
}
