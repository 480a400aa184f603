/*
 * Turns two percentages into a split position and two captions, then paints the bar from them.
 * do_ReDrawAll is the way in: it keeps the shares, works out split_x, lets do_RelignAll renew the
 * stretched pictures and place the labels, and asks for a repaint. paintEvent only reads split_x
 * and the pictures, so they must be up to date before it runs.
 */
#include "CFmBetRate.h"

#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QLabel>
#include <QPainter>

namespace cfmbetrate {
const QColor kFst(196, 38, 38), kSct(38, 86, 196), kText(255, 244, 202);
} // namespace cfmbetrate

TFmBetRate::TFmBetRate(QWidget *owner) : QFrame(owner)
{
    using namespace cfmbetrate;
    setMinimumHeight(22);
    for (QLabel **l : {&LblBt_Fst, &LblBt_Sct}) {
        *l = new QLabel(QStringLiteral("0"), this);
        QFont f = (*l)->font();
        f.setBold(true);
        (*l)->setFont(f);
        (*l)->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3); background: transparent")
                                .arg(kText.red())
                                .arg(kText.green())
                                .arg(kText.blue()));
    }
    do_ReDrawAll(0, 0);
}

// The shares are taken as whole percents and are not checked to add up to 100. When just one side
// is above zero it gets the full bar and "100%" whatever its number is; when neither is, the bar
// is halved.
void TFmBetRate::do_ReDrawAll(int32_t rtfst, int32_t rtsct)
{
    m_fst = rtfst;
    m_sct = rtsct;
    const int w = width();
    QString a, b;
    if (rtfst <= 0 && rtsct <= 0) {
        a = b = QStringLiteral("0");
        split_x = w / 2;
    } else if (rtfst <= 0) {
        a = QStringLiteral("0");
        b = QStringLiteral("100%");
        // The inner rectangle starts at x 1, so the first part gets no width here; width - 1 does
        // the same for the second part below.
        split_x = 1;
    } else if (rtsct > 0) {
        a = QString::number(rtfst) + QLatin1Char('%');
        b = QString::number(rtsct) + QLatin1Char('%');
        // Widened to 64 bits before the multiplication. A share of 30 on a bar 200 pixels wide
        // puts the split at 60.
        split_x = int(int64_t(rtfst) * w / 100);
    } else {
        a = QStringLiteral("100%");
        b = QStringLiteral("0");
        split_x = w - 1;
    }
    LblBt_Fst->setText(a);
    LblBt_Sct->setText(b);
    do_RelignAll();
    update();
}

void TFmBetRate::do_CreAllImg()
{
    const IResources *r = tenroUi().RES_MIX;
    const QSize sz = rect().adjusted(1, 1, -1, -1).size();
    auto stretched = [&](const char *name) {
        const QImage pic = r && !sz.isEmpty() ? r->get_Picture(QLatin1String(name)) : QImage();
        return pic.isNull() ? QImage() : pic.scaled(sz, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    fstbmp = stretched("QXBet_Rate_Fst");
    sctbmp = stretched("QXBet_Rate_Sct");
}

void TFmBetRate::do_RelignAll()
{
    // A null picture has size 0 x 0, so a missing one is asked for again on later calls.
    if (fstbmp.size() != rect().adjusted(1, 1, -1, -1).size())
        do_CreAllImg();
    LblBt_Fst->adjustSize();
    LblBt_Sct->adjustSize();
    LblBt_Fst->move(6, (height() - LblBt_Fst->height()) / 2);
    LblBt_Sct->move(width() - 6 - LblBt_Sct->width(), (height() - LblBt_Sct->height()) / 2);
}

void TFmBetRate::paintEvent(QPaintEvent *)
{
    using namespace cfmbetrate;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect().adjusted(1, 1, -1, -1);
    const QRect a(r.left(), r.top(), std::max(0, split_x - r.left()), r.height());
    const QRect b(split_x, r.top(), std::max(0, r.right() - split_x + 1), r.height());
    if (!fstbmp.isNull() && !sctbmp.isNull()) {
        // Each picture lies over the whole bar; the split shows the first left of it, the second right.
        p.drawImage(a, fstbmp, a.translated(-r.topLeft()));
        p.drawImage(b, sctbmp, b.translated(-r.topLeft()));
    } else {
        p.fillRect(a, kFst);
        p.fillRect(b, kSct);
    }
    p.setPen(QColor(80, 80, 80));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4);
}

void TFmBetRate::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    // split_x is in pixels, so the kept shares are worked out again for the new width.
    do_ReDrawAll(m_fst, m_sct);
}
