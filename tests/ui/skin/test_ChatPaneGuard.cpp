#include "CKZChatPaneGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace chat_pane_guard_test {

// Sees what passes the guard: installed first, so it runs after it.
class TSeen : public QObject
{
public:
    QList<int> seen;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonDblClick)
            seen << (e->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(e)->key()
                                                   : -int(static_cast<QMouseEvent *>(e)->button()));
        return false;
    }
};

void dblClick(QWidget *w, Qt::MouseButton b)
{
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// F5 and a right double click never reach the pane; other keys and clicks do; a double click on
// the chat line sends it.
TEST(ChatPaneGuard, PaneKeysAndLineDoubleClick)
{
    QTextBrowser pane;
    QLineEdit edit;
    TSeen seen;
    pane.installEventFilter(&seen);
    pane.viewport()->installEventFilter(&seen);
    int sends = 0;
    TKZChatPaneGuard::install(
        &edit, [&] { ++sends; }, &pane);

    for (int key : {int(Qt::Key_F5), int(Qt::Key_A)}) {
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&pane, &k);
    }
    dblClick(pane.viewport(), Qt::RightButton);
    dblClick(pane.viewport(), Qt::LeftButton);
    EXPECT_EQ(seen.seen, (QList<int>{int(Qt::Key_A), -int(Qt::LeftButton)}));

    dblClick(&edit, Qt::LeftButton);
    EXPECT_EQ(sends, 1);
}

} // namespace chat_pane_guard_test
