// The plain box shown when a program cannot start or go on.
#include "CTenroFailBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Presses the button with that text on the box once it shows; records the box's buttons.
void pressWhenShown(const QString &press, QStringList &buttons, QString &caption)
{
    QTimer::singleShot(0, [&buttons, &caption, press] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        caption = box->windowTitle();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == press)
                b->click();
    });
}
} // namespace

TEST(FailBox, CarriesItsOwnButtonTexts)
{
    const struct
    {
        bool okCancel;
        QString press;
        QStringList buttons;
        bool result;
    } cases[] = {{true, TTenroFailBox::get_OkText(), {"确定", "取消"}, true},
                 {true, TTenroFailBox::get_CancelText(), {"确定", "取消"}, false},
                 {false, TTenroFailBox::get_OkText(), {"确定"}, true}};
    for (const auto &c : cases) {
        QStringList buttons;
        QString caption;
        pressWhenShown(c.press, buttons, caption);
        EXPECT_EQ(TTenroFailBox::ask("text", "cap", c.okCancel), c.result) << c.press.toStdString();
        buttons.sort();
        QStringList want = c.buttons;
        want.sort();
        EXPECT_EQ(buttons, want);
        EXPECT_EQ(caption, "cap");
    }
}

TEST(FailBox, AHookAnswersInsteadAndTheFileBoxLeadsItsText)
{
    QStringList seen;
    TTenroFailBox::set_Hook([&](const QString &text, const QString &caption, bool okCancel) {
        seen << caption + "|" + text + "|" + (okCancel ? "2" : "1");
        return false;
    });
    TTenroFailBox::show_FileBad("lead ");
    TTenroFailBox::show_Warn("w");
    TTenroFailBox::set_Hook({});
    const QString title = TTenroFailBox::get_ProductTitle();
    EXPECT_EQ(seen, QStringList({title + "|lead " + TTenroFailBox::get_FileBadText() + "|2", title + "|w|1"}));
}

// The warning that does not wait: other windows stay open to a close request meanwhile, and
// what follows it runs once, when it is read; with a hook, at once.
TEST(FailBox, WarningWithoutWaitingBlocksNoOtherWindow)
{
    QWidget other;
    other.show();
    int then = 0;
    TTenroFailBox::show_WarnThen("lost", [&then] { ++then; });
    QMessageBox *box = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible() && b->text() == "lost")
            box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), TTenroFailBox::get_ProductTitle());
    // No modal window: the window system's close requests reach the other window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(then, 0);
    ASSERT_EQ(box->buttons().size(), 1);
    box->buttons().first()->click();
    EXPECT_EQ(then, 1);

    QStringList seen;
    TTenroFailBox::set_Hook([&](const QString &text, const QString &, bool okCancel) {
        seen << text + (okCancel ? "|2" : "|1");
        return true;
    });
    TTenroFailBox::show_WarnThen("w", [&then] { ++then; });
    TTenroFailBox::set_Hook({});
    EXPECT_EQ(seen, QStringList{"w|1"});
    EXPECT_EQ(then, 2);
}
