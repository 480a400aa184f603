#pragma once
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntLvRows.h"

#include <QIcon>
#include <QStringList>
#include <QTreeWidgetItem>
#include <functional>

class QTreeWidget;

// A row of a club contest list: it carries the model object it shows and sorts by the
// list's own rule.
class TKZQXCsmCntTreeItem : public QTreeWidgetItem
{
public:
    using Less = std::function<bool(const void *a, const void *b)>;
    TKZQXCsmCntTreeItem(const void *data, Less less)
        : QTreeWidgetItem(UserType + 120), m_data(data), m_less(std::move(less))
    {
    }
    const void *data_Obj() const { return m_data; }
    bool operator<(const QTreeWidgetItem &other) const override;

private:
    const void *m_data;
    Less m_less;
};

// Puts the widget-free club contest rows into a QTreeWidget: columns, rows with their model
// object, sorting, the own-pairing style and the check boxes of pairing lists.
class TKZQXCsmCntTreeBinding
{
public:
    TKZQXCsmCntTreeBinding() = delete;

    // The main window's small icons (flags, club logos) that the rows' icon indexes name; set
    // once by the main window. Without it the rows show no pictures.
    static void set_IconSource(std::function<QIcon(int32_t)> source);
    static QIcon icon_Of(int32_t idx);

    static void iniLstVw(QTreeWidget *view, const TKZQXCsmLvSetup &setup);
    static void addDtToLstVw_CsmJitMny(QTreeWidget *view, const TKZQXCsmCntJnVntInfo *e, bool isinsert);
    static int64_t addDtToLstVw_CsmJitMny_Sum(QTreeWidget *view, const TKZCsmIjtList *list);
    // Injections that back a named player: his name in a third column, rows by that name.
    static int64_t addDtToLstVw_CsmJitMnyRDT_Sum(QTreeWidget *view, const TKZCsmIjtList *list);
    static void addDtToLstVw_RgsUsLst(QTreeWidget *view, const TKZQXCsmCntUserInfo *u, bool isinsert);
    static void addDtToLstVw_RgsUsLst(QTreeWidget *view, const TKZCsmUsList *list);
    // The individual-round registrants: scores kept in tenths.
    static void addDtToLstVw_RgsUsLst_Prt(QTreeWidget *view, const TKZCsmUsList *list);
    // The league's players: stages, score and status, the furthest first; score and status
    // in the colour of the status.
    static void addDtToLstVw_RgsUsLst_Plg(QTreeWidget *view, const TKZCsmUsList *list);
    static void addDtToLstVw_VtbIfLst(QTreeWidget *view, TKZQXCntUsVsTableInfo *vt, bool isinsert);
    static void addDtToLstVw_VtbIfLst(QTreeWidget *view, const TKZCsmVtbList *list, bool isclrall);

    static void VtbLstVw_DoIsCheckShow(QTreeWidget *view, bool ischk);
    static bool VtbLstVw_IsCheckShown(const QTreeWidget *view);
    // A row whose pairing may not be checked is unchecked again.
    static void VtbLstVw_DoItemChecked(QTreeWidgetItem *item);
    static void VtbLstVw_DoSelAllOrNot(QTreeWidget *view, bool issell);
    // Game ids of the checked rows, in row order.
    static QStringList VtbLstVw_GetChkSelAll(const QTreeWidget *view);

private:
    static TKZQXCsmCntTreeItem *putRow(QTreeWidget *view, const TKZQXCsmLvRow &row, const void *data,
                                       TKZQXCsmCntTreeItem::Less less, bool isinsert);
    static int64_t fill_IjtSum(QTreeWidget *view, const TKZCsmIjtList *list,
                               TKZQXCsmLvRow (*row)(const TKZQXCsmCntJnVntInfo &),
                               int (*cmp)(const TKZQXCsmCntJnVntInfo *, const TKZQXCsmCntJnVntInfo *));
};
