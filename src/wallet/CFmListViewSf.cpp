#include "CFmListViewSf.h"

#include "CTenroDrawUtil.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cfmlistviewsf {

// Each row in its colour by index; the list's own background stays clear between and below them.
class TRowColours : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (o->backgroundBrush.style() == Qt::NoBrush)
            o->backgroundBrush = i.row() % 2 ? QColor(255, 240, 240) : QColor(238, 241, 253);
    }
};

} // namespace cfmlistviewsf

TFmListViewSf::TFmListViewSf(QWidget *owner) : QFrame(owner)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(3, 3, 3, 3);
    LstVw_Ctrl = new QTreeWidget(this);
    LstVw_Ctrl->setRootIsDecorated(false);
    LstVw_Ctrl->setSelectionMode(QAbstractItemView::SingleSelection);
    LstVw_Ctrl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_Ctrl->setFrameShape(QFrame::NoFrame);
    set_RowColours(LstVw_Ctrl); // the frame lays the veil, under the list as well
    lay->addWidget(LstVw_Ctrl);
}

void TFmListViewSf::do_SetDraw_DkLgt(bool islight)
{
    dw_mark = islight ? 1 : 2;
    update();
}

QColor TFmListViewSf::get_VeilColor(int32_t mark)
{
    // The standard light veil; the dark one at a frame's fill alpha.
    if (mark == 1)
        return QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA);
    if (mark == 2)
        return QColor(0, 0, 0, 98);
    return Qt::transparent;
}

void TFmListViewSf::set_RowColours(QTreeWidget *lv, int32_t mark)
{
    lv->setAlternatingRowColors(false);
    lv->setItemDelegate(new cfmlistviewsf::TRowColours(lv));
    QPalette pal = lv->palette();
    pal.setColor(QPalette::Base, get_VeilColor(mark));
    lv->setPalette(pal);
    lv->viewport()->setAutoFillBackground(true);
}

void TFmListViewSf::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    const QColor veil = get_VeilColor(dw_mark);
    if (veil.alpha() == 0)
        return;
    QPainter p(this);
    p.fillRect(rect(), veil);
}
