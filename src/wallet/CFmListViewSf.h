#pragma once
#include <QFrame>
#include <cstdint>

class QTreeWidget;

// A list view framed over the dialog's background, rows in alternating light colours.
class TFmListViewSf : public QFrame
{
public:
    explicit TFmListViewSf(QWidget *owner = nullptr);

    QTreeWidget *LstVw_Ctrl = nullptr;
    int32_t dw_mark = 0; // tint: 0 none, 1 light, 2 dark

    void do_SetDraw_DkLgt(bool islight) { dw_mark = islight ? 1 : 2; }
    // Alternating row colours (odd rows pink, even rows blue).
    static void set_RowColours(QTreeWidget *lv);
};
