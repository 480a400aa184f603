// The plain box shown when a program cannot start or go on.
#include "CTenroFailBox.h"
#include "CTextContrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Presses the button with that text on the box once it shows; records the box's buttons.
void pressWhenShown(const QString &press, QStringList &buttons, QString &caption)
{
    // Must be called just before the box is opened. ask() blocks in the box's own event loop,
    // where this zero timer fires, and the caller's variables captured by reference are still
    // alive then. If press matches no button, nothing is clicked and the box stays open.
    QTimer::singleShot(0, [&buttons, &caption, press] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        caption = box->windowTitle();
        const auto all = box->findChildren<QPushButton *>();
        // All texts are collected before anything is clicked, because the click ends the box.
        for (QAbstractButton *b : all)
            buttons << b->text();
        for (QAbstractButton *b : all)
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
        // Both lists are sorted, so the order in which the box creates its buttons does not
        // matter.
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
    // While a hook is set, its return value is the answer. The last field notes the number of
    // buttons: 2 with a cancel button, 1 without.
    TTenroFailBox::set_Hook([&](const QString &text, const QString &caption, bool okCancel) {
        seen << caption + "|" + text + "|" + (okCancel ? "2" : "1");
        return false;
    });
    TTenroFailBox::show_FileBad("lead ");
    TTenroFailBox::show_Warn("w");
    // Removes the hook before its captured list goes away; otherwise it would also answer for
    // later tests.
    TTenroFailBox::set_Hook({});
    const QString title = TTenroFailBox::get_ProductTitle();
    EXPECT_EQ(seen, QStringList({title + "|lead " + TTenroFailBox::get_FileBadText() + "|2", title + "|w|1"}));
}

// The test channels' press: it reads the shown box with its captions and answers it.
TEST(FailBox, PressShownReadsAndAnswersTheBox)
{
    // With no box open there is nothing to press, and the result is empty.
    EXPECT_EQ(TTenroFailBox::press_Shown(true), QString());
    for (const bool ok : {true, false}) {
        QString seen;
        // Queued first, since ask() returns only after the box has been answered. What is read
        // must be the same whichever button is then pressed.
        QTimer::singleShot(0, [&seen, ok] { seen = TTenroFailBox::press_Shown(ok); });
        EXPECT_EQ(TTenroFailBox::ask("lost", "cap", true), ok);
        EXPECT_EQ(seen, "lost | 确定,取消");
    }
}

// The box is read before any skin is loaded: its caption band, text, detail line and buttons
// stand out from their backgrounds on the rendered pixels, whatever the application's palette.
TEST(FailBox, ItsOwnLookIsLegibleWithoutAnyResource)
{
    const QPalette saved = qApp->palette();
    QPalette white = saved;
    // With text and background roles both white, anything the box took from the application's
    // palette would be white on white and miss the 4.5 floor.
    for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        white.setColor(role, Qt::white);
    qApp->setPalette(white);
    QMap<QString, double> ratio;
    QString detail;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        const QImage shot = box->grab().toImage();
        // Only labels with an object name are measured, as the name is the key of the result.
        for (QLabel *l : box->findChildren<QLabel *>())
            if (!l->objectName().isEmpty())
                ratio[l->objectName()] = tenro_TextContrast(shot, l->geometry());
        // Three pixels are cut from each side so that the button's border does not count as
        // contrast of its text.
        for (QPushButton *b : box->findChildren<QPushButton *>())
            ratio[b->text()] = tenro_TextContrast(shot, b->geometry().adjusted(3, 3, -3, -3));
        if (auto *d = box->findChild<QLabel *>("Lbl_Detail"))
            detail = d->text();
        box->accept();
    });
    EXPECT_TRUE(TTenroFailBox::ask("无法连接服务器，请检查网络。", "天弈棋苑", true, "127.0.0.1:7100"));
    // Restored before the ASSERT below, which would leave the test early and let the white palette
    // reach later tests.
    qApp->setPalette(saved);
    EXPECT_EQ(detail, "127.0.0.1:7100");
    // Three named labels and two buttons. Without this count a missing part would go unnoticed, as
    // the loop checks only what was found.
    ASSERT_EQ(ratio.size(), 5) << ratio.keys().join(',').toStdString();
    for (auto it = ratio.cbegin(); it != ratio.cend(); ++it)
        EXPECT_GE(it.value(), 4.5) << it.key().toStdString();
}

TEST(FailBox, StartFaultsSayTheirCauseAndNameTheFile)
{
    QStringList seen;
    // The second argument is ignored here; each entry is the text followed by the number of
    // buttons.
    TTenroFailBox::set_Hook([&](const QString &text, const QString &, bool okCancel) {
        seen << text + (okCancel ? "|2" : "|1");
        return false;
    });
    TTenroFailBox::show_StartFault(TTenroStartFault::FileMissing, "TENROL.rcc");
    TTenroFailBox::show_StartFault(TTenroStartFault::FileDamaged, "KZQPPT.rcc");
    TTenroFailBox::show_StartFault(TTenroStartFault::NoClientParams);
    TTenroFailBox::show_Warn("w", "127.0.0.1:7100");
    TTenroFailBox::set_Hook({});
    ASSERT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen[0].contains("TENROL.rcc") && seen[0].endsWith("|2"));
    EXPECT_TRUE(seen[1].contains("KZQPPT.rcc") && seen[1].contains("损坏"));
    // Missing start parameters are no file fault, so the text about bad files must not appear, and
    // the box has a single button.
    EXPECT_FALSE(seen[2].contains(TTenroFailBox::get_FileBadText()));
    EXPECT_TRUE(seen[2].endsWith("|1"));
    // A hook receives the detail as part of the text, on a line of its own.
    EXPECT_EQ(seen[3], "w\n127.0.0.1:7100|1");
}
