#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QStringList>

// A label with fixed room for an outside text such as a nickname: the text is drawn in the
// label's font when it fits, else broken over the lines the height allows and, when that is not
// enough, in a smaller size, so that a long name is seen whole rather than cut. Only below the
// smallest readable size does the last line end in "…" (the full text is then its tool tip).
// text() stays the text as given.
class TKZFitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TKZFitLabel(QWidget *parent = nullptr);

    static constexpr qreal K_MIN_PT = 7.0;

    struct TFit
    {
        QFont font;
        QStringList lines;
        bool whole = true; // every character drawn
    };
    // How the text is drawn at the label's present size.
    TFit fit() const;
    // A plate of that colour drawn just behind the text, for a text over a picture; none when
    // invalid (the default).
    void set_Plate(const QColor &c);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_plate;
};

// Empty when a label's whole text is seen: drawn whole (a fit label), on one line, or on the lines
// a wrapping label makes at its width, inside the label, not clipped by a widget around it nor covered by a sibling above it; else
// "<name>:<needed width>x<height>/<seen width>x<height>".
QString label_CutOf(const QLabel *l);
