#include "CKZWrdLabel.h"
#include "CTenroImage.h"

#include <QFontMetrics>
#include <QPainter>

TKZWrdLabel::TKZWrdLabel(QWidget *parent) : QWidget(parent)
{
    s_font = font();
    resize(120, 28);
}

namespace kz_wrdlabel {
// Chinese line breaking: closing punctuation never starts a line, opening never ends one.
const QString NO_START = QStringLiteral("，。、：；！？）」』】〕》〉”’…—·%,.:;!?)]}>");
const QString NO_END = QStringLiteral("（「『【〔《〈“‘([{<");

// Part of a Latin word, a number or a file name.
bool isAsciiWord(const QString &c)
{
    return c.size() == 1 && c.at(0).unicode() < 128
           && (c.at(0).isLetterOrNumber() || QStringLiteral("._-/:@").contains(c.at(0)));
}

// Whether a line may end before chars[b]: not inside a Latin word, a number or a file name, not
// between a number and its unit ("15秒"), not before closing or after opening punctuation.
bool canBreakBefore(const QStringList &chars, int b)
{
    const QString &prev = chars.at(b - 1), &next = chars.at(b);
    if (NO_START.contains(next) || NO_END.contains(prev))
        return false;
    if (isAsciiWord(prev) && isAsciiWord(next))
        return false;
    // A number keeps its unit, written close ("15秒") or after a space ("15 秒").
    const auto isDigit = [&chars](int i) { return i >= 0 && chars.at(i).size() == 1 && chars.at(i).at(0).isDigit(); };
    if (isDigit(b - 1))
        return false;
    return !(prev.size() == 1 && prev.at(0).isSpace() && isDigit(b - 2));
}
} // namespace kz_wrdlabel

QStringList TKZWrdLabel::split_CaptionLines(const QString &cap, int W,
                                            const std::function<int(const QString &)> &textWidth)
{
    if (cap.contains(QLatin1Char('\n'))) {
        // Each paragraph on lines of its own.
        QStringList all;
        for (const QString &para : cap.split(QLatin1Char('\n')))
            all += split_CaptionLines(para, W, textWidth);
        return all;
    }
    const int avail = W - K_PAD;
    if (textWidth(cap) <= avail)
        return {cap};
    // characters, a surrogate pair counting as one
    QStringList chars;
    for (int i = 0; i < cap.size(); ++i) {
        if (cap.at(i).isHighSurrogate() && i + 1 < cap.size() && cap.at(i + 1).isLowSurrogate()) {
            chars.append(cap.mid(i, 2));
            ++i;
        } else {
            chars.append(QString(cap.at(i)));
        }
    }
    QStringList lines;
    int start = 0;
    while (start < chars.size()) {
        QString line;
        int n = 0;
        while (start + n < chars.size() && textWidth(line + chars[start + n]) <= avail) {
            line += chars[start + n];
            ++n;
        }
        if (n == 0 || start + n >= chars.size()) {
            // the rest fits, or one character alone is too wide: it all stays on this line
            lines.append(chars.mid(start).join(QString()));
            break;
        }
        // Back to the nearest allowed break; a line with none breaks where it is full.
        int b = start + n;
        while (b > start + 1 && !kz_wrdlabel::canBreakBefore(chars, b))
            --b;
        if (b > start + 1 || kz_wrdlabel::canBreakBefore(chars, b))
            n = b - start;
        lines.append(chars.mid(start, n).join(QString()));
        start += n;
    }
    return lines;
}

void TKZWrdLabel::set_Caption(const QString &c)
{
    hassetcap = true;
    if (c == ss_caption && !drawlines.isEmpty())
        return;
    ss_caption = c;
    to_rePaint();
}

void TKZWrdLabel::set_Font(const QFont &f)
{
    s_font = f;
    to_rePaint();
}

void TKZWrdLabel::set_FontColor(const QColor &c)
{
    ft_color = c;
    to_rePaint();
}

void TKZWrdLabel::set_S_MaxLineWidth(int w)
{
    if (w == s_maxwidth)
        return;
    s_maxwidth = w;
    to_rePaint();
}

void TKZWrdLabel::set_S_LineSpace(int s)
{
    if (s == s_linedsc)
        return;
    s_linedsc = s;
    to_rePaint();
}

void TKZWrdLabel::set_S_BKTimageCtrl(TTenroImage *img)
{
    if (!img)
        return;
    ctrl_bkgimg = img;
    to_rePaint();
}

void TKZWrdLabel::to_rePaint()
{
    const QFontMetrics fm(s_font);
    int W = fm.horizontalAdvance(ss_caption) + K_PAD;
    if (s_maxwidth > 0 && s_maxwidth < W)
        W = s_maxwidth;
    s_width = W;
    const int lh = fm.height() + s_linedsc;
    drawlines = split_CaptionLines(ss_caption, W, [&fm](const QString &s) { return fm.horizontalAdvance(s); });
    const QSize sz(W, qMax(1, int(drawlines.size()) * lh));
    if (size() != sz)
        resize(sz);
    pic = ctrl_bkgimg ? ctrl_bkgimg->part_Under(this) : QImage(sz, QImage::Format_ARGB32_Premultiplied);
    if (!ctrl_bkgimg)
        pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(s_font);
    p.setPen(ft_color);
    for (int i = 0; i < drawlines.size(); ++i)
        p.drawText(QRect(0, i * lh, W, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, drawlines[i]);
    p.end();
    update();
}

void TKZWrdLabel::paintEvent(QPaintEvent *)
{
    if (is_fstpnt) {
        is_fstpnt = false;
        if (!hassetcap) {
            hassetcap = true;
            if (ss_caption.isEmpty())
                ss_caption = objectName();
            to_rePaint();
        }
    }
    QPainter p(this);
    p.drawImage(0, 0, pic);
}

void TKZWrdLabel::moveEvent(QMoveEvent *)
{
    // what lies under it changed
    if (ctrl_bkgimg)
        to_rePaint();
}

QString TKZWrdLabel::break_ForWidth(const QString &text, const QFontMetrics &fm, int width)
{
    // A little slack: the label measures the lines again and must not break them once more.
    return split_CaptionLines(text, width - 2 + K_PAD, [&fm](const QString &s) { return fm.horizontalAdvance(s); })
        .join(QLatin1Char('\n'));
}
