// The message box, the invitation and a chat pane with a face, shot under Xvfb and kept as
// artifacts for looking at (not compared pixel for pixel).
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(DialogsScreenshot, MessageBoxInvitationAndChatPane)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed: no screenshot";
    const QString out = QDir::cleanPath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    QDir().mkpath(out);
    QProcess p;
    p.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24"),
                   QStringLiteral(DLG_SHOT_EXE), out});
    ASSERT_TRUE(p.waitForFinished(60000)) << "the demo did not end";
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    for (const char *name :
         {"dialogs_msgbox.png", "dialogs_invitation.png", "dialogs_chatpane.png", "dialogs_screen.png"}) {
        const QImage img(out + QLatin1Char('/') + QLatin1String(name));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_GT(img.width(), 100) << name;
    }
    // the chat pane shows more than its white page
    const QImage pane(out + QStringLiteral("/dialogs_chatpane.png"));
    int coloured = 0;
    for (int y = 0; y < pane.height(); y += 2)
        for (int x = 0; x < pane.width(); x += 2)
            if (QColor(pane.pixel(x, y)).saturation() > 80)
                ++coloured;
    EXPECT_GT(coloured, 100);
}
