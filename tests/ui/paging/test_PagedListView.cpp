/*
 * Drives TKZPagedListView without a server: TPagedFixture fills its is_Busy and on_NeedPage
 * callbacks with a flag and a record of the page numbers asked for. The tests feed rows through
 * page(), bring the last row into view by scroll bar, wheel or key, and then read what was asked.
 * A page of 28 rows leaves the list open for more, a shorter one completes it.
 */
#include "CKZPagedListView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVector>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A list with a fake sender: records the pages asked for.
struct TPagedFixture
{
    TKZPagedListView lv;
    QVector<int> asked;
    bool busy = false;

    TPagedFixture()
    {
        // Too low for 28 rows, so the scroll bar has a range and the last row starts out of view.
        lv.resize(400, 200);
        lv.set_Columns({{QStringLiteral("id"), 60}, {QStringLiteral("name"), 80}});
        // Both callbacks hold this, so a fixture must not be copied or moved.
        lv.is_Busy = [this] { return busy; };
        lv.on_NeedPage = [this](int p) { asked << p; };
        lv.show();
    }
    // A page of n rows with ids from first on; returns the rows taken.
    int page(int first, int n)
    {
        int added = 0;
        // add_Row() returns null for an id already in the list, so the sum counts only the rows
        // taken.
        for (int i = 0; i < n; ++i)
            added += lv.add_Row(QString::number(first + i), {QString::number(first + i), QStringLiteral("r")}) ? 1 : 0;
        // Gets the rows delivered, not the rows taken, so repeated ids do not make a page look
        // shorter.
        lv.end_Page(n);
        // Lets the view finish its layout, so that toBottom() reads an up-to-date maximum.
        QApplication::processEvents();
        return added;
    }
    void toBottom() { lv.verticalScrollBar()->setValue(lv.verticalScrollBar()->maximum()); }
    void wheelDown()
    {
        // An angle of -120 is one wheel notch downwards.
        QWheelEvent we(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(lv.viewport(), &we);
    }
    void keyDown()
    {
        QKeyEvent ke(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&lv, &ke);
    }
};

} // namespace

// How the last row comes into view, against the state of the list.
TEST(PagedListView, NextPageOnlyWhenLastRowInViewOpenAndIdle)
{
    enum How { SCROLL, WHEEL, KEY };
    struct Case
    {
        const char *name;
        int rows;
        bool busy;
        How how;
        bool bottom; // moved to the end first
        bool expect;
    };
    const Case cases[] = {
        {"scroll bar to the end", 28, false, SCROLL, true, true},
        {"wheel at the end", 28, false, WHEEL, true, true},
        {"down key at the last row", 28, false, KEY, true, true},
        {"wheel in the middle", 28, false, WHEEL, false, false},
        {"request out", 28, true, SCROLL, true, false},
        {"short page completes the list", 27, false, SCROLL, true, false},
        {"short page, down key", 27, false, KEY, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TPagedFixture f;
        f.page(0, c.rows);
        f.busy = c.busy;
        // Wheel and key cases reach the end while busy and start with an empty record, so a
        // request seen later comes from the wheel or key alone.
        if (c.bottom && c.how != SCROLL) {
            f.busy = true; // getting there asks nothing
            f.toBottom();
            f.lv.setCurrentItem(f.lv.topLevelItem(c.rows - 1));
            f.busy = c.busy;
            f.asked.clear();
        }
        switch (c.how) {
        case SCROLL:
            if (c.bottom)
                f.toBottom();
            break;
        case WHEEL: f.wheelDown(); break;
        case KEY: f.keyDown(); break;
        }
        if (c.expect) {
            ASSERT_EQ(f.asked.size(), 1);
            EXPECT_EQ(f.asked[0], 1);
            // The index moves on with the request, before any row of page 1 has come.
            EXPECT_EQ(f.lv.page_Index(), 1);
        } else {
            EXPECT_TRUE(f.asked.isEmpty());
            EXPECT_EQ(f.lv.page_Index(), 0);
        }
    }
}

TEST(PagedListView, OneRowPerIdAndPagingUntilShortPage)
{
    TPagedFixture f;
    EXPECT_EQ(f.page(0, 28), 28);
    f.toBottom();
    ASSERT_EQ(f.asked, QVector<int>{1});
    f.busy = true;
    f.wheelDown();
    f.keyDown();
    EXPECT_EQ(f.asked.size(), 1) << "never a second request while one is out";
    f.busy = false;
    // the next page repeats two rows and brings two new ones
    EXPECT_EQ(f.page(26, 4), 2);
    // Ids 26 and 27 were there already, 28 and 29 are new: 28 + 2 = 30.
    EXPECT_EQ(f.lv.row_Count(), 30);
    EXPECT_TRUE(f.lv.is_Enough());
    f.toBottom();
    f.wheelDown();
    EXPECT_EQ(f.asked.size(), 1);
    EXPECT_EQ(f.lv.add_Row(QString(), {QString(), QStringLiteral("x")}), nullptr) << "a row needs an id";
    f.lv.clr_Rows();
    EXPECT_EQ(f.lv.row_Count(), 0);
    EXPECT_FALSE(f.lv.is_Enough());
    EXPECT_EQ(f.lv.page_Index(), 0);
    EXPECT_EQ(f.page(0, 1), 1) << "a cleared list takes its ids again";
}

TEST(PagedListView, DoubleClickOpensTheRowsId)
{
    TPagedFixture f;
    f.page(100, 3);
    QStringList opened;
    QObject::connect(&f.lv, &TKZPagedListView::rowOpened, [&](const QString &id) { opened << id; });
    emit f.lv.itemDoubleClicked(f.lv.topLevelItem(1), 2);
    // Ids start at 100, so row 1 carries 101.
    EXPECT_EQ(opened, QStringList{QStringLiteral("101")});
    f.lv.setCurrentItem(f.lv.topLevelItem(2));
    EXPECT_EQ(f.lv.sel_Id(), QStringLiteral("102"));
}
