#pragma once

#include "CKZQxCtRgsStsOBJ.h"
#include "IQXCntListViews.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// A picture of the main window's icon list by index; a null image when there is none.
using TKZQXCntIcons = std::function<QImage(int32_t)>;

// Widens the columns of a list to the cells of the rows put in it, but for the first and the last.
class TKZQXCntColumnFit
{
public:
    void fit_Row(QTreeWidget *v, const QTreeWidgetItem *it);
    // Two lists of the same columns and rows (the zone's games and the hall's): each takes the
    // widths the other has measured, for a column where one text measured in both came out alike.
    static void pair(TKZQXCntColumnFit &a, TKZQXCntColumnFit &b);

private:
    // The widths a list's font gives each column's texts.
    struct TWidths
    {
        QFont font;
        QList<QHash<QString, int>> known;
    };
    std::shared_ptr<TWidths> m_Widths = std::make_shared<TWidths>();
    std::weak_ptr<const TWidths> m_Partner;
    // For each column's texts: 1 when the partner's widths are this list's too, -1 when they
    // differ, 0 before a text measured in both has told.
    QList<int> m_Alike;
};

// The contest manager's game rows in a tree view (the zone's or the hall's list).
class TKZQXCntGmTreeView : public IQXCntGmListView
{
public:
    explicit TKZQXCntGmTreeView(QTreeWidget *view);
    ~TKZQXCntGmTreeView() override;
    void begin_Update() override;
    void end_Update() override;
    void set_GmRow(TKZQXGameInfo *game) override;
    void del_GmRow(const QString &gmid) override;
    int row_Count() const { return int(m_Rows.size()); }
    // Draws the game-kind pictures of the rows.
    TKZQXCntIcons icons;
    // Draws the rows' pictures again: rows may come before the icon list is there.
    void reDraw_Icons();
    // The game id of a row of such a list; empty for another item.
    static QString gm_Id(const QTreeWidgetItem *item);
    // The other list of the same games: each measures a text the other has measured no more.
    void share_Widths(TKZQXCntGmTreeView &other) { TKZQXCntColumnFit::pair(m_Fit, other.m_Fit); }
    // Rows put in or changed while the list was hidden and not measured yet.
    int unfit_Count() const { return int(m_Unfit.size()); }
    // Rows measured in each slice after a show has measured those in sight.
    static constexpr int FIT_SLICE = 250;

private:
    // Fits the columns to the rows put in or changed while the list was hidden: those in sight
    // at once, the rest in slices.
    void fit_Unfit();
    void fit_Some(int most);
    void fit_Slice();

    QTreeWidget *m_View;
    QHash<QString, QTreeWidgetItem *> m_Rows;
    int m_Depth = 0;
    TKZQXCntColumnFit m_Fit;
    // Rows of a hidden list wait to be measured until it is shown: a login fills the zone's list
    // and the hall's with thousands of games while both may stay out of sight.
    QSet<QTreeWidgetItem *> m_Unfit;
    std::unique_ptr<QObject> m_ShowWatch;
    std::unique_ptr<QTimer> m_FitLater;
};

// The club contest rows in a tree view, in the rules' order.
class TKZQXCntCsmTreeView : public IQXCntCsmListView
{
public:
    explicit TKZQXCntCsmTreeView(QTreeWidget *view);
    void begin_Update() override;
    void end_Update() override;
    void set_CntRow(TKZQXContestInfo *cnt) override;
    void del_CntRow(const QString &cntid) override;
    void sort_Rows() override;
    int row_Count() const { return int(m_Rows.size()); }
    // Draws the game-kind pictures of the rows.
    TKZQXCntIcons icons;
    void reDraw_Icons();
    // The contest id of a row of such a list; empty for another item.
    static QString cnt_Id(const QTreeWidgetItem *item);

private:
    QTreeWidget *m_View;
    QHash<QString, QTreeWidgetItem *> m_Rows;
    int m_Depth = 0;
};

// The registration counts of the official score contests in a tree view.
class TKZQXCntRgsTreeView : public IQXRgsListView
{
public:
    explicit TKZQXCntRgsTreeView(QTreeWidget *view) : m_View(view) { }
    void set_Columns(const QVector<TTenroListViewData::Column> &columns) override;
    void clr_Rows() override;
    void begin_Update() override;
    void end_Update() override;
    void set_Row(TQxCtRgsStsInfo *info, const QStringList &cells, int32_t chsImgIdx) override;
    int32_t get_RowCount() const override { return int32_t(m_Rows.size()); }
    void sort_Rows() override;
    TKZQXCntIcons icons;
    void reDraw_Icons();

private:
    QTreeWidget *m_View;
    QHash<const TQxCtRgsStsInfo *, QTreeWidgetItem *> m_Rows;
    int m_Depth = 0;
};
