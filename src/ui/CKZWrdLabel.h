#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QFontMetrics;
class TTenroImage;

// A multi-line label drawn over the skin: breaks its caption character by character (as suits
// Chinese text) into lines no wider than a maximum width, sizes itself to them and draws them over
// the part of a background picture under it, or straight over its parent.
class TKZWrdLabel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int K_PAD = 12; // added to the measured caption width

    explicit TKZWrdLabel(QWidget *parent = nullptr);

    // Greedy line breaking: lines as wide as fit in W - 12 (measured by textWidth); a character
    // that alone is too wide keeps the rest of the text on one line. A line ends earlier rather
    // than start with closing punctuation, end with opening punctuation, or split a Latin word,
    // a number or a number from its unit; a line with no such place breaks where it is full.
    static QStringList split_CaptionLines(const QString &cap, int W,
                                          const std::function<int(const QString &)> &textWidth);
    // The same breaking for a text shown in a plain label of that width: its lines joined by "\n".
    static QString break_ForWidth(const QString &text, const QFontMetrics &fm, int width);

    QString Caption() const { return ss_caption; }
    void set_Caption(const QString &c);
    QFont Font() const { return s_font; }
    void set_Font(const QFont &f);
    QColor FontColor() const { return ft_color; }
    void set_FontColor(const QColor &c);
    int S_MaxLineWidth() const { return s_maxwidth; }
    void set_S_MaxLineWidth(int w);
    int S_LineSpace() const { return s_linedsc; }
    void set_S_LineSpace(int s);
    TTenroImage *S_BKTimageCtrl() const { return ctrl_bkgimg; }
    void set_S_BKTimageCtrl(TTenroImage *img);

    // Lays the caption out, sizes the label and redraws it.
    void to_rePaint();
    const QStringList &drawLines() const { return drawlines; }
    const QImage &Picture() const { return pic; }

protected:
    void paintEvent(QPaintEvent *) override;
    void moveEvent(QMoveEvent *) override;

private:
    QString ss_caption;
    bool is_fstpnt = true, hassetcap = false;
    int s_linedsc = 3, s_width = 0, s_maxwidth = 0;
    QFont s_font;
    QColor ft_color = Qt::black;
    QStringList drawlines;
    QPointer<TTenroImage> ctrl_bkgimg;
    QImage pic;
};
