/*
 * Shows server records in a flat list and asks its owner for further pages as the user reaches the
 * end. Scroll bar, wheel and Down key all lead to chk_NeedMore, which raises the page number and
 * calls on_NeedPage. The owner then adds rows through add_Row, where the id map drops repeats, and
 * reports the page as taken so that a short one ends the paging.
 */
#include "CKZPagedListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

TKZPagedListView::TKZPagedListView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { chk_NeedMore(); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it, int) {
        const QString id = id_Of(it);
        if (!id.isEmpty())
            emit rowOpened(id);
    });
}

void TKZPagedListView::set_Columns(const QList<QPair<QString, int>> &cols)
{
    QStringList caps{QString()};
    for (const auto &c : cols)
        caps << c.first;
    setColumnCount(int(caps.size()));
    setHeaderLabels(caps);
    setColumnWidth(0, 1);
    for (int i = 0; i < cols.size(); ++i) {
        setColumnWidth(i + 1, cols[i].second);
        headerItem()->setTextAlignment(i + 1, Qt::AlignCenter);
    }
}

// id_Of reads the id back from column 1, so cells must begin with the same id that is passed as
// the key.
QTreeWidgetItem *TKZPagedListView::add_Row(const QString &id, const QStringList &cells)
{
    if (id.isEmpty() || m_Rows.contains(id))
        return nullptr;
    auto *it = new QTreeWidgetItem(QStringList{QString()} + cells);
    for (int i = 1; i <= cells.size(); ++i)
        it->setTextAlignment(i, Qt::AlignCenter);
    addTopLevelItem(it);
    m_Rows.insert(id, it);
    return it;
}

QString TKZPagedListView::id_Of(const QTreeWidgetItem *it)
{
    return it ? it->text(1) : QString();
}

QString TKZPagedListView::sel_Id() const
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? QString() : id_Of(sel.first());
}

void TKZPagedListView::clr_Rows()
{
    // clear() deletes the items, so the map must not keep its pointers to them.
    m_Rows.clear();
    clear();
    m_Page = 0;
    m_Enough = false;
    m_EmptyNote.clear();
}

void TKZPagedListView::set_EmptyNote(const QString &text)
{
    m_EmptyNote = text;
    viewport()->update();
}

void TKZPagedListView::paintEvent(QPaintEvent *e)
{
    QTreeWidget::paintEvent(e);
    if (m_EmptyNote.isEmpty() || topLevelItemCount() > 0)
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               m_EmptyNote);
}

bool TKZPagedListView::chk_NeedMore()
{
    if (m_Enough || (is_Busy && is_Busy()) || !on_NeedPage || row_Count() == 0)
        return false;
    // The last row is in view once the position reaches the range's end.
    const QScrollBar *sb = verticalScrollBar();
    // A list shorter than the view has value and maximum both 0 and passes, so the wheel or Down
    // can still fetch more.
    if (sb->value() < sb->maximum())
        return false;
    ++m_Page;
    // One wheel turn can get here twice, through the scroll bar and through wheelEvent; is_Busy
    // has to answer true once the request is out, or a second page is asked for.
    on_NeedPage(m_Page);
    return true;
}

void TKZPagedListView::keyPressEvent(QKeyEvent *e)
{
    // The base class moves the current row first, so the check sees the new scroll position.
    QTreeWidget::keyPressEvent(e);
    if (e->key() == Qt::Key_Down)
        chk_NeedMore();
}

void TKZPagedListView::wheelEvent(QWheelEvent *e)
{
    QTreeWidget::wheelEvent(e);
    chk_NeedMore();
}
