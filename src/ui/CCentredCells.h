#pragma once

#include <QStyledItemDelegate>

// Every cell of a list centred, whatever row fills it: lists whose rows come from many places.
class TCentredCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignCenter;
    }
};
