#pragma once
#include <QColor>
#include <QFrame>
#include <cstdint>

class QTreeWidget;

// A list view drawn over the dialog's background: the frame lays a light or dark veil over what
// lies under it, the list itself is transparent and only its rows carry colours (odd rows pink,
// even rows blue).
class TFmListViewSf : public QFrame
{
public:
    explicit TFmListViewSf(QWidget *owner = nullptr);

    QTreeWidget *LstVw_Ctrl = nullptr;
    int32_t dw_mark = 0; // veil: 0 none, 1 light, 2 dark

    void do_SetDraw_DkLgt(bool islight);
    // The veil of a mark over the background; transparent for none.
    static QColor get_VeilColor(int32_t mark);
    // Makes a list transparent with the veil of the mark as its background and its rows in the
    // alternating colours.
    static void set_RowColours(QTreeWidget *lv, int32_t mark = 0);

protected:
    void paintEvent(QPaintEvent *e) override;
};
