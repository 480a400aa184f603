// What both programs answer before they open a window, and how their application is dressed.
#include "CTenroAppStart.h"
#include "CTenroUserDirs.h"
#include "CWaitUntil.h"
#include "CKZFileDlgDress.h"
#include "FakeLangDic.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTreeView>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {
// The trailing "=" in "game=" marks an option with a value: the cases want --game=go accepted and
// a bare --game refused.
const TTenroAppStart::TCommand Launcher{"tenro", "tenro [--game=KIND]\n", {"game="}};
const TTenroAppStart::TCommand Client{"Pexa", "Pexa TOKEN KIND USER KEY\n", {}, false};

// One command line and environment with the answer wanted for it. An empty out or err means that
// nothing may be said there; otherwise out gives the beginning of the text and err a part of it.
struct ArgsCase
{
    const char *name;
    const TTenroAppStart::TCommand *cmd;
    QStringList args;
    QStringList env; // NAME=value
    int status;      // -1: the program goes on
    const char *out, *err;
};

QProcessEnvironment envOf(const QStringList &lines)
{
    // Starts empty and takes nothing from the test's own environment, so a row without DISPLAY
    // means no display even on a desktop.
    QProcessEnvironment env;
    // Splits at the first "=" only, so a value may hold more of them: "A=b=c" gives A the value
    // "b=c".
    for (const QString &l : lines)
        env.insert(l.section('=', 0, 0), l.section('=', 1));
    return env;
}

// For the rows about options, so that a missing display cannot be the reason for their result.
const QStringList X{"DISPLAY=:0"};
// Status 0 goes with a text the user asked for, 1 with a missing display and 2 with a refused
// option. The help and version rows have no display on purpose: they must be answered all the
// same. With xcb named as platform a Wayland display does not count, while offscreen, by variable
// or by option, needs no display.
const ArgsCase ArgsCases[] = {
    {"Help", &Launcher, {"--help"}, {}, 0, "Usage: tenro [--game=KIND]\n", ""},
    {"ShortHelpAfterToken", &Launcher, {"TnrHall.x", "-h"}, {}, 0, "Usage: tenro", ""},
    {"Version", &Launcher, {"--version"}, {}, 0, "tenro " TENRO_TEST_VERSION "\n", ""},
    {"ShortVersionClient", &Client, {"-v"}, {}, 0, "Pexa " TENRO_TEST_VERSION "\n", ""},
    {"UnknownOption", &Launcher, {"TnrHall.x", "--bogus"}, X, 2, "", "tenro: unknown option '--bogus'\n"},
    {"UnknownShortOption", &Client, {"-x"}, X, 2, "", "Pexa: unknown option '-x'\n"},
    {"OwnOptionWithValue", &Launcher, {"TnrHall.x", "--game=go"}, X, -1, "", ""},
    {"OwnOptionWithoutItsValue", &Launcher, {"--game"}, X, 2, "", "unknown option '--game'"},
    {"QtOptionsPass", &Launcher, {"-style", "fusion", "--reverse", "-platform=xcb", "TnrHall.x"}, X, -1, "", ""},
    // A game key may start with "-": past the client's first parameter nothing is an option.
    {"ClientParamsLikeOptions", &Client, {"TnrPexa.x", "0", "10001", "-key", "--help"}, X, -1, "", ""},
    {"NoDisplay", &Launcher, {"TnrHall.x"}, {}, 1, "", "tenro: no display (DISPLAY is not set)"},
    {"NoDisplayForXcb", &Client, {"t"}, {"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=w"}, 1, "", "Pexa: no display"},
    {"WaylandDisplay", &Client, {"t"}, {"WAYLAND_DISPLAY=wayland-0"}, -1, "", ""},
    {"OffscreenNeedsNone", &Launcher, {}, {"QT_QPA_PLATFORM=offscreen"}, -1, "", ""},
    {"PlatformOptionNeedsNone", &Client, {"t", "0", "-platform", "offscreen"}, {}, -1, "", ""},
};

class AppStartArgs : public ::testing::TestWithParam<ArgsCase>
{ };

TEST_P(AppStartArgs, AnswersBeforeAnyWindow)
{
    const ArgsCase &c = GetParam();
    QString out, err;
    EXPECT_EQ(TTenroAppStart::check_Args(*c.cmd, c.args, envOf(c.env), out, err), c.status);
    // Compares emptiness both ways: an unwanted text fails as surely as a missing one.
    EXPECT_EQ(out.isEmpty(), !*c.out) << out.toStdString();
    EXPECT_TRUE(!*c.out || out.startsWith(QString::fromUtf8(c.out))) << out.toStdString();
    EXPECT_EQ(err.isEmpty(), !*c.err) << err.toStdString();
    EXPECT_TRUE(!*c.err || err.contains(QString::fromUtf8(c.err))) << err.toStdString();
    // Whatever is said goes on one line (and the hint to --help).
    EXPECT_LE(err.count('\n'), 2);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, AppStartArgs, ::testing::ValuesIn(ArgsCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AppStart, DressedApplicationHasIconQtTextsAndKeepsQtSettingsInItsFolder)
{
    // Null under a plain QCoreApplication, so this test needs the main that makes a QApplication.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    TTenroAppStart::dress_App(*app, "tenro");

    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage small = icon.pixmap(32, 32).toImage();
    EXPECT_EQ(small.size(), QSize(32, 32));
    EXPECT_EQ(QColor(small.pixel(16, 2)).rgb(), QColor(0xdc, 0xb3, 0x5c).rgb()); // the board's wood
    EXPECT_EQ(QGuiApplication::desktopFileName(), "tenro");

    // Qt's own texts in the programs' language (qt6-translations-l10n).
    ASSERT_FALSE(TTenroAppStart::qt_TranslationFile().isEmpty());
    // translate gives back the source text when no translator knows it, so any difference shows
    // that Qt's texts are loaded.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");

    // Qt's file dialog keeps its state beside the program's settings, not at the top of the
    // user's configuration folder; it opens wide enough for long record names.
    {
        // The block matters: Qt saves the dialog's state when the dialog is destroyed, which has
        // to happen before the settings are looked at below.
        QFileDialog dlg(nullptr, QString(), QDir::tempPath());
        // A native dialog would have no Qt child widgets, and findChild below would come back
        // null.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.show();
        ASSERT_TRUE(tenro_WaitUntil([&] { return dlg.isVisible(); }));
        EXPECT_GE(dlg.width(), 760);
        auto *names = dlg.findChild<QTreeView *>();
        ASSERT_TRUE(names);
        EXPECT_EQ(names->header()->sectionResizeMode(0), QHeaderView::Stretch);
        dlg.reject();
    }
    // Qt keeps its own settings under this organisation name, so an object made the same way shows
    // where they go.
    QSettings qtOwn(QSettings::UserScope, "QtProject");
    qtOwn.setValue("probe", 1);
    // Writes the probe to disk now; without it the check for a stray file could pass merely
    // because nothing had been written yet.
    qtOwn.sync();
    EXPECT_EQ(QDir::cleanPath(QFileInfo(qtOwn.fileName()).absolutePath()), QDir::cleanPath(TTenroUserDirs::config()));
    EXPECT_FALSE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/QtProject.conf"));
}

// A folder of records in the file dialog: the size, type and date columns speak the program's
// language whatever the system's, the records are named by their kind, and the dialog is wide
// enough for a long record name.
TEST(AppStart, FileDialogColumnsInTheProgramsLanguageAndNamesWhole)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    // Dressed here too, so that the test can run alone; in a full run the same application is
    // dressed twice.
    TTenroAppStart::dress_App(*app, "tenro");
    // Declared before the dialog, so it stays in the context until the dialog is gone. Keys not
    // set below would show as "<KEY>".
    FakeLangDic dic;
    dic.texts = {
        {"FDLG_FOLDER", "FOLDER"}, {"FDLG_BYTES", "%1% B"}, {"FDLG_FILETYPE", "%1% FILE"}, {"MSG_SGFFILE", "RECORD"}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString longName = QStringLiteral("棋友甲(5级)vs棋友乙(8级)一局很长很长的国际跳棋对局20261214205700.pdn");
    for (const QString &f : {longName, QStringLiteral("note.txt"), QStringLiteral("plain")}) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(223, 'x'));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("2026-12"));
    QFile big(dir.filePath("big.sgf"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(3000, 'x'));
    // This file object lives to the end of the test, so it must be closed by hand for its 3000
    // bytes to reach the disk; those in the loop close as each round ends.
    big.close();

    QFileDialog dlg(nullptr, QString(), dir.path());
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.show();
    auto *names = dlg.findChild<QTreeView *>();
    ASSERT_TRUE(names);
    // The size, type and date cells of the entry with that name, or an empty list while it is not
    // there. It searches by name because the row order depends on the view's sorting.
    auto row = [&](const QString &name) {
        const QAbstractItemModel *m = names->model();
        for (int r = 0; m && r < m->rowCount(names->rootIndex()); ++r)
            if (m->index(r, 0, names->rootIndex()).data().toString() == name) {
                QStringList cells;
                for (int c = 1; c < 4; ++c)
                    cells << m->index(r, c, names->rootIndex()).data().toString();
                return cells;
            }
        return QStringList();
    };
    // Qt's file model reads the folder in the background and adds rows while the event loop runs,
    // so the table is polled until both records have all three cells.
    ASSERT_TRUE(tenro_WaitUntil([&] { return row("big.sgf").size() == 3 && row(longName).size() == 3; }));
    // Only the form is checked, as in 2026/12/14 21:05, since the files get the time of the run.
    const QRegularExpression date(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"));
    struct Want
    {
        QString name, size, type;
    };
    // "plain" has no extension, so its type must be a bare "FILE" with no leading space from the
    // pattern. The 3000 bytes must show as whole kilobytes, not as 2.9, and a folder has no size.
    for (const Want &w :
         {Want{longName, "223 B", "RECORD"}, Want{"big.sgf", "3 KB", "RECORD"}, Want{"note.txt", "223 B", "TXT FILE"},
          Want{"plain", "223 B", "FILE"}, Want{"2026-12", "", "FOLDER"}}) {
        const QStringList cells = row(w.name);
        ASSERT_EQ(cells.size(), 3) << w.name.toStdString();
        EXPECT_EQ(cells[0], w.size) << w.name.toStdString();
        EXPECT_EQ(cells[1], w.type) << w.name.toStdString();
        EXPECT_TRUE(date.match(cells[2]).hasMatch()) << cells[2].toStdString();
    }
    // The long name shows whole in its column.
    const int need = QFontMetrics(names->font()).horizontalAdvance(longName);
    // The column gets its width from the layout, which may settle after the rows have come, hence
    // the wait.
    EXPECT_TRUE(tenro_WaitUntil([&] { return names->header()->sectionSize(0) > need; }))
        << names->header()->sectionSize(0) << " for " << need << " at " << dlg.width();
    // Making room for a long name must not push the dialog beyond the usable screen.
    EXPECT_LE(dlg.width(), dlg.screen()->availableGeometry().width());
    dlg.reject();
}
} // namespace
