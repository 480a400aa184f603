// The plain box shown when a program cannot start or go on.
#include "CTenroFailBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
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

// The test channels' press: it reads the shown box with its captions and answers it.
TEST(FailBox, PressShownReadsAndAnswersTheBox)
{
    EXPECT_EQ(TTenroFailBox::press_Shown(true), QString());
    for (const bool ok : {true, false}) {
        QString seen;
        QTimer::singleShot(0, [&seen, ok] { seen = TTenroFailBox::press_Shown(ok); });
        EXPECT_EQ(TTenroFailBox::ask("lost", "cap", true), ok);
        EXPECT_EQ(seen, "lost | 确定,取消");
    }
}
