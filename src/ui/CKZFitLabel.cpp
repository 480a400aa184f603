/*
 * Shrinks a label's font in half-point steps until the text, broken to the label's width, fits its
 * height, and paints the result. fit() stores nothing in the label: paintEvent and label_CutOf
 * each work it out anew, so the check measures the same lines and font that are painted.
 * label_CutOf also takes ordinary labels; it returns an empty string when the text is wholly
 * visible and a short measurement otherwise.
 */
#include "CKZFitLabel.h"
#include "CKZWrdLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

TKZFitLabel::TKZFitLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

TKZFitLabel::TFit TKZFitLabel::fit() const
{
    const QRect r = contentsRect();
    const QString t = text();
    TFit f;
    f.font = font();
    if (t.isEmpty() || r.width() <= 0)
        return f;
    // pointSizeF is not positive for a font set in pixels; the factor turns pixels into points at
    // 96 dpi, so 16 pixels become 12 points.
    qreal pt = f.font.pointSizeF() > 0 ? f.font.pointSizeF() : f.font.pixelSize() * 0.75;
    for (;; pt -= 0.5) {
        // The clamp makes the last round try exactly K_MIN_PT, and that round always returns. A
        // font that starts below the minimum is raised to it and tried once.
        f.font.setPointSizeF(std::max(pt, K_MIN_PT));
        const QFontMetrics fm(f.font);
        f.lines = TKZWrdLabel::break_ForWidth(t, fm, r.width()).split(QLatin1Char('\n'));
        const int rows = std::max(1, r.height() / fm.height());
        bool fits = int(f.lines.size()) <= rows;
        // The number of lines alone does not decide: one line still wider than the label also
        // forces a smaller size.
        for (const QString &l : f.lines)
            fits = fits && fm.horizontalAdvance(l) <= r.width();
        if (fits)
            return f;
        if (pt <= K_MIN_PT) {
            // too long even when small: as many lines as there is room for, the last one elided
            while (int(f.lines.size()) > rows) {
                // With room for two of the lines A, B, C and D, D is joined to C and CD to B; A
                // stays and BCD is elided.
                const QString last = f.lines.takeLast();
                f.lines.last() += last;
            }
            f.lines.last() = fm.elidedText(f.lines.last(), Qt::ElideRight, r.width());
            f.whole = false;
            return f;
        }
    }
}

void TKZFitLabel::set_Plate(const QColor &c)
{
    m_plate = c;
    update();
}

void TKZFitLabel::paintEvent(QPaintEvent *)
{
    const TFit f = fit();
    const QString tip = f.whole ? QString() : text();
    // Set only on a change, since setToolTip sends the widget an event and this runs at every
    // paint.
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter p(this);
    p.setFont(f.font);
    p.setPen(palette().color(foregroundRole()));
    const QFontMetrics fm(f.font);
    const QRect r = contentsRect();
    const int h = int(f.lines.size()) * fm.height();
    const Qt::Alignment a = alignment();
    int y = r.top() + (r.height() - h) / 2;
    if (a & Qt::AlignTop)
        y = r.top();
    else if (a & Qt::AlignBottom)
        y = r.bottom() + 1 - h;
    if (m_plate.isValid() && !text().isEmpty()) {
        QRect plate;
        for (int i = 0; i < int(f.lines.size()); ++i) {
            const QSize sz(fm.horizontalAdvance(f.lines.at(i)), fm.height());
            // Uniting the rows' aligned rectangles makes the plate as wide as the longest line,
            // not as wide as the label.
            plate |= QStyle::alignedRect(layoutDirection(), a & Qt::AlignHorizontal_Mask, sz,
                                         QRect(r.left(), y + i * fm.height(), r.width(), fm.height()));
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_plate);
        p.drawRoundedRect(plate.adjusted(-3, -1, 3, 1) & rect(), 3, 3);
        p.setPen(palette().color(foregroundRole()));
    }
    for (const QString &l : f.lines) {
        p.drawText(QRect(r.left(), y, r.width(), fm.height()), int(a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, l);
        y += fm.height();
    }
}

QString label_CutOf(const QLabel *l)
{
    const QRect cr = l->contentsRect();
    QSize need;
    bool whole = true;
    if (auto *f = qobject_cast<const TKZFitLabel *>(l)) {
        const TKZFitLabel::TFit fit = f->fit();
        const QFontMetrics fm(fit.font);
        int w = 0;
        for (const QString &line : fit.lines)
            w = std::max(w, fm.horizontalAdvance(line));
        need = QSize(w, int(fit.lines.size()) * fm.height());
        whole = fit.whole;
    } else {
        const QFontMetrics fm(l->font());
        // a wrapping label lays its text out at its own width, one line else
        need = l->wordWrap() ? fm.boundingRect(QRect(0, 0, cr.width(), 1 << 20), Qt::TextWordWrap, l->text()).size()
                             : QSize(fm.horizontalAdvance(l->text()), fm.height());
    }
    // Where the text would lie if nothing cut it; it may reach beyond the contents rectangle.
    QRect drawn = QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, cr);
    QRect seen = cr;
    bool covered = false;
    const QWidget *top = l->window();
    for (const QWidget *w = l; w != top; w = w->parentWidget()) {
        const QWidget *up = w->parentWidget();
        // Each step moves both rectangles into the parent's coordinates and then clips seen to the
        // parent, so at the end seen is what all the ancestors leave visible.
        seen.translate(w->pos());
        drawn.translate(w->pos());
        if (w == l) {
            // siblings made later lie above the label
            const QObjectList &kids = up->children();
            for (qsizetype i = kids.indexOf(const_cast<QLabel *>(l)) + 1; i < kids.size(); ++i)
                if (auto *s = qobject_cast<QWidget *>(kids.at(i));
                    s && s->isVisible() && s->geometry().intersects(drawn))
                    covered = true;
        }
        seen &= up->rect();
    }
    if (whole && !covered && seen.contains(drawn))
        return QString();
    // Text needing 120x16 where 90x20 is visible gives "label:120x16/90x20" for an unnamed label.
    // A covered one reports a visible width of 0.
    return QStringLiteral("%1:%2x%3/%4x%5")
        .arg(l->objectName().isEmpty() ? QStringLiteral("label") : l->objectName())
        .arg(need.width())
        .arg(need.height())
        .arg(covered ? 0 : seen.width())
        .arg(seen.height());
}
