/*
 * Shows chosen props as tree rows and keeps a running total of unit price times count in
 * Price_All_Gold. The rows are the only store: the id sits in a data role and the count is the
 * cell text itself. Adding, recounting and removing adjust the total by the difference and then
 * call changed(), which informs the owner through a callback. A double click opens a small editor
 * over the row, and its key and focus events lead through apply_EdtCt to do_UpdCt. The panel type
 * selects the price, the limits and the callback.
 */
#include "CWltStsCart.h"

#include "CTenroImage.h" // before the button header, which uses it in line
#include "CKZImgGdiBitBtn.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kIdRole = Qt::UserRole + 1;
const QColor kRowColours[4] = {QColor(255, 240, 240), QColor(238, 241, 253), QColor(255, 255, 240),
                               QColor(238, 253, 243)};
} // namespace

TWltStsCart::TWltStsCart(const TQXPropsTMnger *props, int32_t panelType, QWidget *parent)
    : QWidget(parent), m_props(props), m_type(panelType)
{
    LstVw_Sts = new QTreeWidget(this);
    LstVw_Sts->setRootIsDecorated(false);
    LstVw_Sts->setColumnCount(4);
    // begin_EdtCt finds the count cell by adding the widths of columns 0 and 1, so the column
    // order must stay fixed.
    LstVw_Sts->header()->setSectionsMovable(false);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(LstVw_Sts);

    // The editor panel is left out of the layout so that it can be placed freely over a row.
    Pnl_EdtCt = new QWidget(this);
    Edt_Ct2 = new QLineEdit(Pnl_EdtCt);
    // Three characters keep a typed count at 999 or less.
    Edt_Ct2->setMaxLength(3);
    Edt_Ct2->setAlignment(Qt::AlignCenter);
    Edt_Ct2->installEventFilter(this);
    SBtn_RmItem = new TKZImgGdiBitBtn(Pnl_EdtCt);
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(SBtn_RmItem, tenroUi().SFT_NORM, false);
    SBtn_RmItem->set_Caption(QStringLiteral("X"));
    SBtn_RmItem->setToolTip(m_type == PRPPNL_RCY ? tenroText(QStringLiteral("STS_DELRCT_NT"))
                                                 : tenroText(QStringLiteral("STS_DELBCT_NT")));
    connect(SBtn_RmItem, &TKZImgGdiBitBtn::clicked, this, &TWltStsCart::SBtn_RmItemClick);
    Pnl_EdtCt->setVisible(false);
    connect(LstVw_Sts, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *it, int) { begin_EdtCt(LstVw_Sts->indexOfTopLevelItem(it)); });
}

void TWltStsCart::begin_EdtCt(int row)
{
    // A pending edit is applied first, because selitem_sv is about to point at another row.
    apply_EdtCt();
    if (row < 0 || row >= rowCount())
        return;
    selitem_sv = row;
    is_edtCt = false;
    const QRect r = LstVw_Sts->visualItemRect(LstVw_Sts->topLevelItem(row));
    const QPoint at =
        LstVw_Sts->viewport()->mapTo(this, QPoint(LstVw_Sts->columnWidth(0) + LstVw_Sts->columnWidth(1), r.top() + 1));
    const int w = LstVw_Sts->columnWidth(POS_STNUM);
    // The extra 22 pixels hold a gap of 2 and the 20 pixel remove button: a 60 pixel column gives
    // a panel of 82, with the button at 62.
    Pnl_EdtCt->setGeometry(at.x(), at.y(), w + 22, std::max(18, r.height()));
    Edt_Ct2->setGeometry(0, 0, w, Pnl_EdtCt->height());
    SBtn_RmItem->setGeometry(w + 2, 0, 20, Pnl_EdtCt->height());
    Edt_Ct2->setText(QString::number(rowCountAt(row)));
    Pnl_EdtCt->setVisible(true);
    Pnl_EdtCt->raise();
    Edt_Ct2->setFocus();
}

void TWltStsCart::hideEditor()
{
    Pnl_EdtCt->setVisible(false);
    selitem_sv = -1;
    is_edtCt = false;
}

// An editor that was opened but not edited is just closed. After an edit, text that is not a
// number, such as an emptied field, counts as 0, which makes do_UpdCt remove the row.
void TWltStsCart::apply_EdtCt()
{
    if (selitem_sv < 0 || !is_edtCt) {
        if (selitem_sv >= 0 && !is_edtCt)
            hideEditor();
        return;
    }
    // Row and text are read before hideEditor, which resets selitem_sv to -1.
    const int row = selitem_sv;
    bool ok = false;
    int32_t count = Edt_Ct2->text().toInt(&ok);
    if (!ok)
        count = 0;
    hideEditor();
    do_UpdCt(row, count);
}

void TWltStsCart::SBtn_RmItemClick()
{
    const int row = selitem_sv;
    hideEditor();
    do_RmItem(row);
}

bool TWltStsCart::eventFilter(QObject *o, QEvent *e)
{
    if (o == Edt_Ct2) {
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            const bool digit = k->text().size() == 1 && k->text().at(0).isDigit();
            is_edtCt = digit || enter || k->key() == Qt::Key_Backspace;
            // Enter also sets is_edtCt, so an unchanged count goes through apply_EdtCt too;
            // do_UpdCt then finds nothing to alter.
            if (enter) {
                apply_EdtCt();
                return true;
            }
            if (!digit && k->key() != Qt::Key_Backspace && !k->text().isEmpty())
                return true; // digits only
        } else if (e->type() == QEvent::FocusOut && !SBtn_RmItem->underMouse()) {
            // Leaving the field commits the edit unless the mouse is over the remove button, whose
            // click handler still needs selitem_sv.
            apply_EdtCt();
        }
    }
    return QWidget::eventFilter(o, e);
}

void TWltStsCart::set_Limits(int64_t maxTotal, int32_t maxRowCount)
{
    m_maxTotal = maxTotal;
    m_maxRow = maxRowCount;
}

// An id missing from the catalogue is priced at 0.
int64_t TWltStsCart::unitPrice(int32_t id) const
{
    const TQXPropsInfo *info = m_props ? m_props->get_OnePrpObj(id) : nullptr;
    if (!info)
        return 0;
    return m_type == PRPPNL_RCY ? info->prp_rcycp : m_type == PRPPNL_DMD ? info->prp_dmdct : info->prp_buygd;
}

QString TWltStsCart::unitPriceStr(int32_t id) const
{
    const TQXPropsInfo *info = m_props ? m_props->get_OnePrpObj(id) : nullptr;
    if (!info)
        return QString();
    return m_type == PRPPNL_RCY   ? info->prp_rcycp_str
           : m_type == PRPPNL_DMD ? info->prp_dmdct_str
                                  : info->prp_buygd_str;
}

int32_t TWltStsCart::ownCount(int32_t id) const
{
    const TQXPropsCtInfo *own = m_props ? m_props->get_OnePrpObj_SfOwn(id) : nullptr;
    return own ? std::max(0, own->prp_count) : 0;
}

int TWltStsCart::rowCount() const
{
    return LstVw_Sts->topLevelItemCount();
}

int32_t TWltStsCart::rowId(int row) const
{
    const QTreeWidgetItem *it = LstVw_Sts->topLevelItem(row);
    return it ? it->data(0, kIdRole).toInt() : 0;
}

int32_t TWltStsCart::rowCountAt(int row) const
{
    const QTreeWidgetItem *it = LstVw_Sts->topLevelItem(row);
    return it ? it->text(POS_STNUM).toInt() : 0;
}

int TWltStsCart::findRow(int32_t id) const
{
    for (int i = 0; i < rowCount(); ++i)
        if (rowId(i) == id)
            return i;
    return -1;
}

void TWltStsCart::setRowCount(int row, int32_t count)
{
    if (QTreeWidgetItem *it = LstVw_Sts->topLevelItem(row))
        it->setText(POS_STNUM, QString::number(count));
}

// The recycle callback gets the row's new count, not the difference, and 0 means the row is gone.
// The other carts only signal that something changed.
void TWltStsCart::changed(int32_t id, int32_t count)
{
    if (m_type == PRPPNL_RCY) {
        if (OnLstVwRcyChged)
            OnLstVwRcyChged(id, count);
    } else if (OnLstVwItemChged) {
        OnLstVwItemChged();
    }
}

// Adds as much of count as the limits allow and returns that part, which may be 0.
int32_t TWltStsCart::doAdd_StsToShopCart(int32_t id, int32_t count)
{
    if (count <= 0 || !m_props || !m_props->get_OnePrpObj(id))
        return 0;
    const int64_t price = unitPrice(id);
    const int row = findRow(id);
    const int32_t old = row >= 0 ? rowCountAt(row) : 0;
    int64_t add = count;
    if (m_type == PRPPNL_RCY) {
        // A recycle row cannot exceed the user's stock: with 5 owned and 3 in the cart, asking for
        // 4 adds 2.
        add = std::min<int64_t>(add, int64_t(ownCount(id)) - old);
    } else {
        if (Price_All_Gold >= m_maxTotal)
            return 0;
        // The addition is cut to what the remaining money covers. With a maximum of 1000, a total
        // of 400 and a price of 250, asking for 3 leaves 600 / 250 = 2. A price of 0 skips this,
        // which also avoids dividing by zero.
        if (price > 0 && Price_All_Gold + add * price >= m_maxTotal)
            add = (m_maxTotal - Price_All_Gold) / price;
        add = std::min<int64_t>(add, int64_t(m_maxRow) - old);
    }
    if (add <= 0)
        return 0;
    const int32_t now = old + int32_t(add);
    if (row >= 0) {
        setRowCount(row, now);
    } else {
        auto *it = new QTreeWidgetItem(LstVw_Sts);
        it->setText(POS_STNAME, m_props->get_OnePrpObj(id)->prp_name);
        it->setText(POS_STNUM, QString::number(now));
        it->setText(POS_STPRC, unitPriceStr(id));
        it->setData(0, kIdRole, id);
        for (int c = 0; c < 4; ++c)
            it->setTextAlignment(c, Qt::AlignCenter);
        recolour();
        it->setToolTip(POS_STNAME, m_props->getProps_TipsInfo(id, m_type));
    }
    // The total is updated before changed(), so a callback that reads Price_All_Gold sees the new
    // value.
    Price_All_Gold += price * add;
    changed(id, now);
    return int32_t(add);
}

void TWltStsCart::do_UpdCt(int row, int32_t count)
{
    if (row < 0 || row >= rowCount())
        return;
    if (count <= 0) {
        do_RmItem(row);
        return;
    }
    const int32_t id = rowId(row), old = rowCountAt(row);
    if (m_type == PRPPNL_RCY)
        count = std::min(count, ownCount(id));
    if (count == old)
        return;
    // Only the difference is booked: at a price of 300, going from 5 to 2 adds 300 * -3 = -900.
    Price_All_Gold += unitPrice(id) * (int64_t(count) - old);
    setRowCount(row, count);
    changed(id, count);
}

void TWltStsCart::do_RmItem(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    hideEditor();
    const int32_t id = rowId(row);
    // The count is read from the row, so the total must be reduced before the row is deleted. The
    // price is looked up again, so it has to be the one used when adding.
    Price_All_Gold -= unitPrice(id) * rowCountAt(row);
    // takeTopLevelItem hands the item over to the caller, which must delete it.
    delete LstVw_Sts->takeTopLevelItem(row);
    // Rows below have moved up, and the colour depends on the position.
    recolour();
    changed(id, 0);
}

TQXPropsCtList TWltStsCart::dget_StsList() const
{
    TQXPropsCtList out;
    for (int i = 0; i < rowCount(); ++i)
        out.append(TQXPropsCtInfo(rowId(i), rowCountAt(i)));
    return out;
}

// Empties the cart without calling changed(), so the callbacks do not run.
void TWltStsCart::ini_AllData()
{
    hideEditor();
    LstVw_Sts->clear();
    Price_All_Gold = 0;
}

// The four colours repeat by position, so row 5 gets the colour of row 1.
void TWltStsCart::recolour()
{
    for (int i = 0; i < rowCount(); ++i)
        for (int c = 0; c < 4; ++c)
            LstVw_Sts->topLevelItem(i)->setBackground(c, kRowColours[i % 4]);
}
