#pragma once
#include "CQXBetToolsDef.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TKZImgGdiBitBtn;
class TQXPropsTMnger;

// A cart of the wallet: props rows (name, count, unit price, id) with a running 64-bit total in
// the cart's currency. Panel type 1 gold, 2 recycle (own props), 3 diamonds.
class TWltStsCart : public QWidget
{
    Q_OBJECT
public:
    static constexpr int POS_STNAME = 1, POS_STNUM = 2, POS_STPRC = 3;

    TWltStsCart(const TQXPropsTMnger *props, int32_t panelType, QWidget *parent = nullptr);

    QTreeWidget *LstVw_Sts = nullptr;
    QWidget *Pnl_EdtCt = nullptr;
    QLineEdit *Edt_Ct2 = nullptr;
    TKZImgGdiBitBtn *SBtn_RmItem = nullptr;
    int64_t Price_All_Gold = 0;
    int selitem_sv = -1; // row being edited
    bool is_edtCt = false;

    int32_t stlst_type() const { return m_type; }
    // A gold or diamond cart changed / a recycle cart holds a new count of a props.
    std::function<void()> OnLstVwItemChged;
    std::function<void(int32_t id, int32_t count)> OnLstVwRcyChged;

    // Limits of the gold and diamond carts (parameter table values).
    void set_Limits(int64_t maxTotal, int32_t maxRowCount);

    // Returns the count added.
    int32_t doAdd_StsToShopCart(int32_t id, int32_t count);
    // A new count for a row; 0 or less removes it.
    void do_UpdCt(int row, int32_t count);
    void do_RmItem(int row);
    TQXPropsCtList dget_StsList() const;
    void ini_AllData();
    // In-place editing of a row's count: opened by a double click on the row.
    void begin_EdtCt(int row);
    void apply_EdtCt();
    void SBtn_RmItemClick();
    int rowCount() const;
    int32_t rowId(int row) const;
    int32_t rowCountAt(int row) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void hideEditor();
    void recolour();
    int64_t unitPrice(int32_t id) const;
    QString unitPriceStr(int32_t id) const;
    int32_t ownCount(int32_t id) const;
    int findRow(int32_t id) const;
    void setRowCount(int row, int32_t count);
    void changed(int32_t id, int32_t count);

    const TQXPropsTMnger *m_props;
    int32_t m_type;
    int64_t m_maxTotal = 1000000000;
    int32_t m_maxRow = 999;
};
