#include "CFmListViewSf.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TFmListViewSf::TFmListViewSf(QWidget *owner) : QFrame(owner)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(3, 3, 3, 3);
    LstVw_Ctrl = new QTreeWidget(this);
    LstVw_Ctrl->setRootIsDecorated(false);
    LstVw_Ctrl->setSelectionMode(QAbstractItemView::SingleSelection);
    LstVw_Ctrl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    set_RowColours(LstVw_Ctrl);
    lay->addWidget(LstVw_Ctrl);
}

void TFmListViewSf::set_RowColours(QTreeWidget *lv)
{
    lv->setAlternatingRowColors(true);
    QPalette pal = lv->palette();
    pal.setColor(QPalette::Base, QColor(238, 241, 253));
    pal.setColor(QPalette::AlternateBase, QColor(255, 240, 240));
    lv->setPalette(pal);
}
