/*
 * Turns the row descriptions of TKZQXCsmCntLvRows into tree items, sorts them and manages the
 * check boxes of pairing lists. putRow makes an item that holds an untyped pointer to its model
 * object and a comparison over two such pointers, which Qt's sort reaches through operator<. The
 * items do not own those objects, so a view has to be cleared or refilled before its objects are
 * destroyed. Whether check boxes are shown is kept as a property on the view itself, and adding
 * rows, selecting all and collecting ids read it back from there.
 */
#include "CKZQXCsmCntTreeBinding.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTreeWidget>

namespace csmtree {
// The list's check boxes are shown; a property of the view.
const char *const kChecks = "tenroCsmChecks";

QColor colourOf(TKZColor c)
{
    return QColor::fromRgb(c & 0xFFFFFF);
}

// Wraps a typed three-way comparison as an untyped less-than. The casts hold only if the rows of a
// view were made from pointers to the same T, so two kinds of model object must not share a view.
template <class T> TKZQXCsmCntTreeItem::Less lessBy(int (*cmp)(const T *, const T *))
{
    return
        [cmp](const void *a, const void *b) { return cmp(static_cast<const T *>(a), static_cast<const T *>(b)) < 0; };
}

// One source shared by all views; as a function-local static it is built on first use, whatever
// the start-up order.
std::function<QIcon(int32_t)> &iconSource()
{
    static std::function<QIcon(int32_t)> source;
    return source;
}

// The type number proves that the item was made here, not which model object it carries, so this
// may be used on pairing lists only. The const_cast gives back the non-const pointer that
// addDtToLstVw_VtbIfLst put in.
TKZQXCntUsVsTableInfo *pairingOf(const QTreeWidgetItem *item)
{
    const auto *it = item && item->type() == QTreeWidgetItem::UserType + 120
                         ? static_cast<const TKZQXCsmCntTreeItem *>(item)
                         : nullptr;
    return it ? const_cast<TKZQXCntUsVsTableInfo *>(static_cast<const TKZQXCntUsVsTableInfo *>(it->data_Obj()))
              : nullptr;
}
// A list view emptied and filled again in one go, then put in its own order.
void refill(QTreeWidget *view, const std::function<void()> &add)
{
    // Painting is held back so that clearing, filling and sorting appear as one change.
    view->setUpdatesEnabled(false);
    view->clear();
    add();
    // The column number has no effect on rows with a rule of their own, but the direction has:
    // descending would turn that rule round.
    view->sortItems(0, Qt::AscendingOrder);
    view->setUpdatesEnabled(true);
}
} // namespace csmtree

// An item of another type, or one without a rule, falls back to Qt's comparison of the sort
// column. The type test comes first because the cast below depends on it.
bool TKZQXCsmCntTreeItem::operator<(const QTreeWidgetItem &other) const
{
    if (other.type() != type() || !m_less)
        return QTreeWidgetItem::operator<(other);
    return m_less(m_data, static_cast<const TKZQXCsmCntTreeItem &>(other).m_data);
}

void TKZQXCsmCntTreeBinding::set_IconSource(std::function<QIcon(int32_t)> source)
{
    csmtree::iconSource() = std::move(source);
}

// A negative index means a cell without a picture; it gives an empty icon, as does a source that
// was not set.
QIcon TKZQXCsmCntTreeBinding::icon_Of(int32_t idx)
{
    const auto &src = csmtree::iconSource();
    return idx >= 0 && src ? src(idx) : QIcon();
}

void TKZQXCsmCntTreeBinding::iniLstVw(QTreeWidget *view, const TKZQXCsmLvSetup &setup)
{
    if (!view)
        return;
    view->setRootIsDecorated(false);
    // Without this the header would widen the mark column, which is one pixel wide while no check
    // boxes are shown.
    view->header()->setMinimumSectionSize(1);
    view->setColumnCount(int(setup.columns.size()));
    QStringList caps;
    for (const auto &c : setup.columns)
        caps << c.caption;
    view->setHeaderLabels(caps);
    for (int i = 0; i < setup.columns.size(); ++i) {
        view->setColumnWidth(i, setup.columns[i].width);
        view->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    }
    // Setting a view up again also switches its check boxes off.
    view->setProperty(csmtree::kChecks, false);
}

// Cell 0 of the row goes to column 1, because column 0 is kept for the check box. The view owns
// the returned item; view must not be null, which the callers test.
TKZQXCsmCntTreeItem *TKZQXCsmCntTreeBinding::putRow(QTreeWidget *view, const TKZQXCsmLvRow &row, const void *data,
                                                    TKZQXCsmCntTreeItem::Less less, bool isinsert)
{
    auto *item = new TKZQXCsmCntTreeItem(data, std::move(less));
    for (int i = 0; i < row.cells.size(); ++i) {
        item->setText(i + 1, row.cells[i].text);
        item->setTextAlignment(i + 1, Qt::AlignCenter);
        if (row.cells[i].imgidx >= 0)
            item->setIcon(i + 1, icon_Of(row.cells[i].imgidx));
    }
    // The row goes to the top or the end without sorting, and stays there until a list is filled
    // and sorted again.
    if (isinsert)
        view->insertTopLevelItem(0, item);
    else
        view->addTopLevelItem(item);
    return item;
}

void TKZQXCsmCntTreeBinding::addDtToLstVw_CsmJitMny(QTreeWidget *view, const TKZQXCsmCntJnVntInfo *e, bool isinsert)
{
    if (view && e)
        putRow(view, TKZQXCsmCntLvRows::row_CsmJitMny(*e), e, csmtree::lessBy(&TKZQXCsmCntLvRows::cmp_CsmJitMny),
               isinsert);
}

int64_t TKZQXCsmCntTreeBinding::addDtToLstVw_CsmJitMny_Sum(QTreeWidget *view, const TKZCsmIjtList *list)
{
    return fill_IjtSum(view, list, &TKZQXCsmCntLvRows::row_CsmJitMny, &TKZQXCsmCntLvRows::cmp_CsmJitMny);
}

int64_t TKZQXCsmCntTreeBinding::addDtToLstVw_CsmJitMnyRDT_Sum(QTreeWidget *view, const TKZCsmIjtList *list)
{
    return fill_IjtSum(view, list, &TKZQXCsmCntLvRows::row_CsmJitMnyRDT, &TKZQXCsmCntLvRows::cmp_CsmJitMny_RDT);
}

// The injections in the view, sorted by the list's own rule; the sum of their amounts.
int64_t TKZQXCsmCntTreeBinding::fill_IjtSum(QTreeWidget *view, const TKZCsmIjtList *list,
                                            TKZQXCsmLvRow (*row)(const TKZQXCsmCntJnVntInfo &),
                                            int (*cmp)(const TKZQXCsmCntJnVntInfo *, const TKZQXCsmCntJnVntInfo *))
{
    if (!view || !list)
        return 0;
    // The sum is taken in the same pass as the rows, so it covers just what is shown: null entries
    // add nothing, and a null view gives 0 even for a full list.
    int64_t sum = 0;
    csmtree::refill(view, [&] {
        for (const TKZQXCsmCntJnVntInfo *e : *list)
            if (e) {
                putRow(view, row(*e), e, csmtree::lessBy(cmp), false);
                sum += e->csmctjvt_count;
            }
    });
    return sum;
}

void TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst(QTreeWidget *view, const TKZQXCsmCntUserInfo *u, bool isinsert)
{
    if (view && u)
        putRow(view, TKZQXCsmCntLvRows::row_RgsUsLst(*u), u, csmtree::lessBy(&TKZQXCsmCntLvRows::cmp_RgsUsLst),
               isinsert);
}

void TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst(QTreeWidget *view, const TKZCsmUsList *list)
{
    if (!view || !list)
        return;
    csmtree::refill(view, [&] {
        // The single-row overload skips null entries itself.
        for (const TKZQXCsmCntUserInfo *u : *list)
            addDtToLstVw_RgsUsLst(view, u, false);
    });
}

void TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst_Prt(QTreeWidget *view, const TKZCsmUsList *list)
{
    if (!view || !list)
        return;
    csmtree::refill(view, [&] {
        for (const TKZQXCsmCntUserInfo *u : *list)
            if (u)
                putRow(view, TKZQXCsmCntLvRows::row_RgsUsLst_Prt(*u), u,
                       csmtree::lessBy(&TKZQXCsmCntLvRows::cmp_RgsUsLst), false);
    });
}

void TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst_Plg(QTreeWidget *view, const TKZCsmUsList *list)
{
    if (!view || !list)
        return;
    csmtree::refill(view, [&] {
        for (TKZQXCsmCntUserInfo *u : *list) {
            if (!u)
                continue;
            TKZQXCsmCntTreeItem *item = putRow(view, TKZQXCsmCntLvRows::row_RgsUsLst_Plg(*u), u,
                                               csmtree::lessBy(&TKZQXCsmCntLvRows::cmp_RgsUsLst_Plg), false);
            // Style is asked for cell by cell, as colours differ between columns; CLR_DEFAULT
            // leaves a cell in the view's own colour.
            for (int c = 0; c < view->columnCount(); ++c) {
                const TKZQXLvCellStyle st = TKZQXCsmCntLvRows::style_PlgCell(u, c);
                if (st.font != CLR_DEFAULT)
                    item->setForeground(c, QBrush(csmtree::colourOf(st.font)));
            }
        }
    });
}

void TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(QTreeWidget *view, TKZQXCntUsVsTableInfo *vt, bool isinsert)
{
    if (!view || !vt)
        return;
    TKZQXCsmCntTreeItem *item = putRow(view, TKZQXCsmCntLvRows::row_VtbIfLst(*vt), vt,
                                       csmtree::lessBy(&TKZQXCsmCntLvRows::cmp_VtbIfLst), isinsert);
    const TKZQXLvCellStyle st = TKZQXCsmCntLvRows::style_VtbRow(vt);
    if (st.bold || st.font != CLR_DEFAULT)
        for (int c = 0; c < view->columnCount(); ++c) {
            QFont f = item->font(c);
            f.setBold(st.bold);
            item->setFont(c, f);
            item->setForeground(c, QBrush(csmtree::colourOf(st.font)));
        }
    // Setting a state is what makes the box appear, so rows added while boxes are hidden must get
    // none.
    if (VtbLstVw_IsCheckShown(view))
        item->setCheckState(0, Qt::Unchecked);
}

// Unlike refill, clearing is optional: with isclrall false the new pairings join the rows already
// there, and the sort then covers old and new together.
void TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(QTreeWidget *view, const TKZCsmVtbList *list, bool isclrall)
{
    if (!view || !list)
        return;
    view->setUpdatesEnabled(false);
    if (isclrall)
        view->clear();
    for (TKZQXCntUsVsTableInfo *vt : *list)
        addDtToLstVw_VtbIfLst(view, vt, false);
    view->sortItems(0, Qt::AscendingOrder);
    view->setUpdatesEnabled(true);
}

void TKZQXCsmCntTreeBinding::VtbLstVw_DoIsCheckShow(QTreeWidget *view, bool ischk)
{
    if (!view)
        return;
    view->setProperty(csmtree::kChecks, ischk);
    int32_t w0 = 1, w2 = 156, w3 = 156;
    TKZQXCsmCntLvRows::get_VtbChkColWidths(ischk, w0, w2, w3);
    view->setColumnWidth(0, w0);
    view->setColumnWidth(2, w2);
    view->setColumnWidth(3, w3);
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = view->topLevelItem(i);
        // Switching on also drops earlier ticks. Switching off needs the empty value, since
        // Unchecked would leave an empty box standing.
        if (ischk)
            item->setCheckState(0, Qt::Unchecked);
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool TKZQXCsmCntTreeBinding::VtbLstVw_IsCheckShown(const QTreeWidget *view)
{
    return view && view->property(csmtree::kChecks).toBool();
}

// Unchecking raises the view's change signal again; a handler connected to it ends at the second
// call, because the state is no longer Checked.
void TKZQXCsmCntTreeBinding::VtbLstVw_DoItemChecked(QTreeWidgetItem *item)
{
    if (item && item->checkState(0) == Qt::Checked && !TKZQXCsmCntLvRows::can_CheckVtb(csmtree::pairingOf(item)))
        item->setCheckState(0, Qt::Unchecked);
}

// With issell true, rows that may not be checked are unchecked rather than left as they were. With
// hidden boxes nothing is done, as setting a state would bring them up.
void TKZQXCsmCntTreeBinding::VtbLstVw_DoSelAllOrNot(QTreeWidget *view, bool issell)
{
    if (!VtbLstVw_IsCheckShown(view))
        return;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = view->topLevelItem(i);
        if (const TKZQXCntUsVsTableInfo *vt = csmtree::pairingOf(item))
            item->setCheckState(0, issell && TKZQXCsmCntLvRows::can_CheckVtb(vt) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList TKZQXCsmCntTreeBinding::VtbLstVw_GetChkSelAll(const QTreeWidget *view)
{
    QStringList ids;
    if (!VtbLstVw_IsCheckShown(view))
        return ids;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = view->topLevelItem(i);
        const TKZQXCntUsVsTableInfo *vt = csmtree::pairingOf(item);
        // The rule is asked again here, since a pairing may have changed after its row was ticked.
        // An id found in two rows is returned once, at its first place.
        if (vt && item->checkState(0) == Qt::Checked && TKZQXCsmCntLvRows::can_CheckVtb(vt)
            && !ids.contains(vt->usvt_gmid))
            ids << vt->usvt_gmid;
    }
    return ids;
}
