#pragma once
#include <QHash>
#include <QString>
#include <QTreeWidget>

#include <functional>

// A read-only report list filled page by page from the server. Rows are keyed by record id (one
// row per id); the first column is a one-pixel empty one. The next page is asked for when the last
// row comes into view by the scroll bar, the wheel or the Down key, unless the list is complete or
// a request is out (the owner answers is_Busy, usually for all its lists at once).
class TKZPagedListView : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int PAGE_SIZE = 28; // the server's page

    explicit TKZPagedListView(QWidget *parent = nullptr);

    // Column captions and widths, after the empty first column.
    void set_Columns(const QList<QPair<QString, int>> &cols);
    // A new row, or null when the id is listed already (or empty).
    QTreeWidgetItem *add_Row(const QString &id, const QStringList &cells);
    QTreeWidgetItem *row_Of(const QString &id) const { return m_Rows.value(id); }
    int row_Count() const { return topLevelItemCount(); }
    // The record id of a row (its second cell) and of the current row.
    static QString id_Of(const QTreeWidgetItem *it);
    QString sel_Id() const;
    // Empties the rows (and the empty note) and starts over at page 0, not complete.
    void clr_Rows();
    // A line shown in the middle of the list while it has no rows (an answer that held none).
    void set_EmptyNote(const QString &text);
    QString empty_Note() const { return m_EmptyNote; }

    // Paging state.
    int page_Index() const { return m_Page; }
    void set_PageIndex(int p) { m_Page = p; }
    bool is_Enough() const { return m_Enough; }
    void set_Enough(bool e) { m_Enough = e; }
    // A page has been taken with this many new rows: short pages complete the list.
    void end_Page(int added)
    {
        if (added < PAGE_SIZE)
            m_Enough = true;
    }

    // Asked whether a request is out; null: never.
    std::function<bool()> is_Busy;
    // Asks for the given page (page index already raised).
    std::function<void(int page)> on_NeedPage;

    // The paging check: the next page when the last row is in view. True when asked.
    bool chk_NeedMore();

signals:
    // A double click on a row with a record id.
    void rowOpened(const QString &id);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_EmptyNote;
    QHash<QString, QTreeWidgetItem *> m_Rows;
    int m_Page = 0;
    bool m_Enough = false;
};
