/*
 * Draws a panel that shows how the bets divide between two sides, with a split bar, a rate text
 * for each side and three buttons. ini_BetIf parses the counts of a record, derives percentages
 * for the bar and rates for the labels, and has draw_RateBar paint the bar from two strips. Those
 * strips are made only in reSet_Size and are used only while their size equals the bar's, so
 * reSet_Size has to run before the first record and after each change of size, with a record
 * following it to repaint the bar. Clicks go to two callbacks that the owner sets.
 */
#include "CFmRmBetOvew.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXRmBetClrInfo.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IResources.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>

namespace CFmRmBetOvew_ns {

QImage resPicture(const char *name)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_Picture(QLatin1String(name)) : QImage();
}

QImage resListPicture(const QString &list, int index)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_ListPicture(list, index) : QImage();
}

// A strip picture drawn stretched over a bitmap of the bar's size.
QImage stretchedStrip(const QSize &sz, const QImage &pic, const QColor &brush)
{
    if (sz.isEmpty())
        return QImage();
    QImage img(sz, QImage::Format_ARGB32_Premultiplied);
    // Filled first, so the brush colour shows where the picture is transparent or missing.
    img.fill(brush);
    if (!pic.isNull()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(img.rect(), pic);
    }
    return img;
}
} // namespace CFmRmBetOvew_ns

using namespace CFmRmBetOvew_ns;

// The positions given here fit the design size; reSet_Size later spreads the parts over the real
// width.
TFmRmBetOvew::TFmRmBetOvew(QWidget *parent) : QWidget(parent)
{
    const TTenroUiEnv &env = tenroUi();
    resize(DESIGN_W, DESIGN_H);

    QFont f = env.SFT_BIG;
    f.setBold(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(249, 247, 189));
    setPalette(pal);

    Img_FmBak = new TTenroImage(this);
    Img_FmBak->setGeometry(rect());
    Img_Rate = new TTenroImage(this);
    Img_Rate->setGeometry(16, 10, 215, 12);
    Img_Fst = new TTenroImage(this);
    Img_Fst->setGeometry(4, 3, 24, 24);
    Img_Fst->Stretch = true;
    Img_Sct = new TTenroImage(this);
    Img_Sct->setGeometry(219, 3, 24, 24);
    Img_Sct->Stretch = true;

    Lbl_Rate_Fst = new QLabel(this);
    Lbl_Rate_Cap = new QLabel(this);
    Lbl_Rate_Sct = new QLabel(this);
    Lbl_Rate_Fst->setGeometry(27, 23, 60, 18);
    Lbl_Rate_Cap->setGeometry(104, 23, 40, 18);
    Lbl_Rate_Sct->setGeometry(188, 23, 30, 18);
    Lbl_Rate_Sct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_Rate_Cap->setAlignment(Qt::AlignCenter);
    for (QLabel *l : {Lbl_Rate_Fst, Lbl_Rate_Cap, Lbl_Rate_Sct}) {
        l->setFont(f);
        l->setPalette(pal);
    }
    Lbl_Rate_Cap->setText(tenroText("BET_BTRATE_CAP"));
    // the caption decides its own width so that centring it centres the text
    Lbl_Rate_Cap->resize(Lbl_Rate_Cap->sizeHint().width(), Lbl_Rate_Cap->height());

    SBtn_ToBet = new TKZImgGdiBitBtn(this);
    SBtn_ToBet->setGeometry(4, 43, 84, 30);
    SBtn_BetInfo = new TKZImgGdiBitBtn(this);
    SBtn_BetInfo->setGeometry(89, 43, 84, 30);
    SBtn_Cheer = new TKZImgGdiBitBtn(this);
    SBtn_Cheer->setGeometry(176, 43, 66, 30);
    SBtn_ToBet->set_Caption(tenroText("CAP_ROOMBET"));
    SBtn_BetInfo->set_Caption(tenroText("CAP_BETINFOHINT"));
    SBtn_Cheer->set_Caption(tenroText("CAP_BETASSHINT"));

    int i = 0;
    for (TKZImgGdiBitBtn *b : {SBtn_ToBet, SBtn_BetInfo, SBtn_Cheer}) {
        // The three buttons take the icons 30, 31 and 32 in this order.
        TTenroDrawUtil::set_TrsBtn_WithBoard2(b, f, resListPicture(QStringLiteral("SBtnIcnList"), 30 + i),
                                              resListPicture(QStringLiteral("SBtnIcnAList"), 30 + i), Img_FmBak);
        // black text, maroon when hot or pressed, grey when disabled
        b->set_S_FontColor(Qt::black);
        b->set_S_HotFontColor(QColor(128, 0, 0));
        b->set_S_DisableFontColor(Qt::gray);
        // the disabled face shows the panel through it rather than a picture of its own
        QImage clear(b->size(), QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        b->set_S_BKDisablePic(clear);
        b->set_S_IconAlignment(taLeftJustify);
        b->set_S_IconMargin(5);
        b->to_rePaint();
        ++i;
    }
    // The callbacks are looked up at the click, so set_BtnClicks may come later or replace them;
    // an empty one makes the click do nothing.
    connect(SBtn_ToBet, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (on_tobet)
            on_tobet();
    });
    connect(SBtn_BetInfo, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (on_betinfo)
            on_betinfo();
    });
    // the cheer button has no handler: it stays disabled
    SBtn_Cheer->set_S_Enabled(false);
}

TFmRmBetOvew::~TFmRmBetOvew() = default;

void TFmRmBetOvew::reSet_Size()
{
    const int W = width();
    Img_FmBak->setGeometry(rect());
    Img_Fst->move(5, Img_Fst->y());
    Img_Sct->move(W - Img_Sct->width() - 5, Img_Sct->y());
    // The bar runs from the centre of one icon to the centre of the other. At width 246 the right
    // icon, 24 wide, stands at 217, so the bar starts at 17 and is 212 wide, ending at 229.
    Img_Rate->setGeometry(Img_Sct->width() / 2 + 5, Img_Rate->y(), qMax(1, Img_Sct->x() - 5), Img_Rate->height());
    // the icons lie over the bar's ends
    Img_Fst->raise();
    Img_Sct->raise();
    Lbl_Rate_Sct->move(Img_Sct->x() - Lbl_Rate_Sct->width(), Lbl_Rate_Sct->y());
    TTenroDrawUtil::set_CtrlHor_InCntr(Img_FmBak, Lbl_Rate_Cap);

    // The panel's picture is drawn before the buttons are told of a changed background, because
    // they were set up with Img_FmBak.
    TTenroDrawUtil::draw_BakImg(Img_FmBak, resListPicture(QStringLiteral("bak_bmpList"), 4));
    TTenroDrawUtil::draw_Image_RecAndMore(Img_FmBak, 98, 48, true);

    SBtn_Cheer->move(W - SBtn_Cheer->width() - 5, SBtn_Cheer->y());
    // The first two buttons share what the third leaves. At width 246 a third button 66 wide
    // starts at 175, so h is 85 and both get 84, at 5 and 90, with one pixel between neighbours.
    const int h = (SBtn_Cheer->x() - 5) / 2;
    SBtn_ToBet->setGeometry(5, SBtn_ToBet->y(), qMax(1, h - 1), SBtn_ToBet->height());
    SBtn_BetInfo->setGeometry(SBtn_ToBet->width() + 6, SBtn_BetInfo->y(), qMax(1, h - 1), SBtn_BetInfo->height());
    SBtn_Cheer->set_S_Enabled(false);
    for (TKZImgGdiBitBtn *b : {SBtn_ToBet, SBtn_BetInfo, SBtn_Cheer})
        b->reDraw_BkChanged();

    // Last, because the strips take the size the bar was given above.
    ini_RateBmps();
}

void TFmRmBetOvew::ini_RateBmps()
{
    const QColor brush = palette().color(QPalette::Window);
    fstbmp = stretchedStrip(Img_Rate->size(), resPicture("QXBet_Rate_Fst"), brush);
    sctbmp = stretchedStrip(Img_Rate->size(), resPicture("QXBet_Rate_Sct"), brush);
}

void TFmRmBetOvew::set_SideIcons(int32_t chstp)
{
    const QString list = QString::fromLatin1(TResName::stoneIconList(chstp));
    Img_Fst->set_Picture(resListPicture(list, 2));
    Img_Sct->set_Picture(resListPicture(list, 3));
}

int64_t TFmRmBetOvew::get_BetCount(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}

// Only the first percentage places the split; the second just tells whether that side has bets.
// For a width of 200, 30 and 70 give 60, two zeros give 100, 0 and 100 give 1, and 100 and 0 give
// 199.
int TFmRmBetOvew::calc_SplitCol(int w, int fstpct, int sctpct)
{
    if (fstpct <= 0 && sctpct <= 0)
        return w / 2;
    if (fstpct <= 0)
        return 1;
    if (sctpct <= 0)
        return w - 1;
    return qBound(1, fstpct * w / 100, w - 1);
}

void TFmRmBetOvew::ini_BetIf(int32_t chesstype, const TKZQXRmBetBsInfo &bsif)
{
    // Kept for upd_BetIf, which repeats the whole refresh with the type given last.
    chess_type = chesstype;
    set_SideIcons(chesstype);
    const int64_t all = get_BetCount(bsif.rbtbs_allc);
    const int64_t fst = get_BetCount(bsif.rbtbs_fstc);
    // a total below the first side's count leaves the second side with none
    const int64_t sct = qMax<int64_t>(0, all - fst);
    int32_t fstpct = 0, sctpct = 0;
    TTenroUtils::doGet_BetCtRate_OutP(fst, sct, fstpct, sctpct);
    draw_RateBar(fstpct, sctpct);
    QString fstrate, sctrate;
    TTenroUtils::doCalc_RateL(fst, sct, fstrate, sctrate);
    Lbl_Rate_Fst->setText(fstrate);
    Lbl_Rate_Sct->setText(sctrate);
    // Each refresh sets this button from the record's status, overriding an earlier
    // set_ToBetEnabled.
    SBtn_ToBet->set_S_Enabled(bsif.rbtbs_status == 2);
}

void TFmRmBetOvew::upd_BetIf(const TKZQXRmBetBsInfo &bsif)
{
    ini_BetIf(chess_type, bsif);
}

void TFmRmBetOvew::draw_RateBar(int fstpct, int sctpct)
{
    TTenroDrawUtil::copy_BakImg(Img_FmBak, Img_Rate, -1, true);
    Img_Rate->size_PictureToCtrl();
    const int w = Img_Rate->width(), h = Img_Rate->height();
    // Stored before the strips are tested, so now_SplitCol reports the split even when no strip is
    // painted.
    split_col = calc_SplitCol(w, fstpct, sctpct);
    QImage &bar = Img_Rate->Picture;
    // The strips must match the bar's size because the same rectangle serves as source and target
    // below.
    if (!bar.isNull() && fstbmp.size() == bar.size() && sctbmp.size() == bar.size() && h > 1) {
        QPainter p(&bar);
        // Source mode replaces the pixels instead of blending, so what was in the bar does not
        // shine through translucent parts of a strip.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // inside the outline: rows 1 to h - 2, the first strip left of the split, the second from it
        const QRect fst(QPoint(1, 1), QPoint(split_col - 1, h - 2));
        // With a width of 212 and 30 percent the split is 63: the first strip fills columns 1 to
        // 62 and the second 63 to 210.
        const QRect sct(QPoint(split_col, 1), QPoint(w - 2, h - 2));
        // A split at 1 makes the first rectangle end before it starts, and one at w - 1 does so
        // for the second; that side is then left out.
        if (fst.isValid())
            p.drawImage(fst, fstbmp, fst);
        if (sct.isValid())
            p.drawImage(sct, sctbmp, sct);
    }
    // the outline also when the strips are missing
    TTenroDrawUtil::draw_Image_RecAndMore(Img_Rate, -1, true);
}

void TFmRmBetOvew::set_BtnClicks(std::function<void()> tobet, std::function<void()> betinfo)
{
    on_tobet = std::move(tobet);
    on_betinfo = std::move(betinfo);
}

void TFmRmBetOvew::set_ToBetEnabled(bool enb)
{
    SBtn_ToBet->set_S_Enabled(enb);
}

// The refreshes leave this button alone, so the state holds until the next call.
void TFmRmBetOvew::set_BetInfoEnabled(bool enb)
{
    SBtn_BetInfo->set_S_Enabled(enb);
}
