/*
 * Checks how a launcher start ends and how a second start reaches the running one.
 * do_CheckTenroStart() works on a temporary folder with a fake launch library, which notes the
 * calls made to it; the table fixes the result, the calls in their order and the number of message
 * boxes. get_TenroStartGame() is checked on parameter lists alone. The raise link tests open real
 * local sockets, so they wait for answers through tenro_WaitUntil() instead of looking at once.
 */
#include "CCaseName.h"
#include "CFailBoxRecorder.h"
#include "CLauncherFakes.h"
#include "CTenroStartup.h"
#include "CTenroLaunchLib.h"
#include "CTenroRaiseLink.h"
#include "CWaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <gtest/gtest.h>

namespace {
// loadable, hallRunning and updaterOk set up the fake library, params are the start's arguments
// with the token first, and the rest is what must come out.
struct StartCase
{
    const char *name;
    bool loadable;
    int32_t hallRunning;
    QStringList params;
    bool updaterOk;
    TTenroStartEnd want;
    QStringList wantCalls;
    int boxes;
};

class TenroStartup : public ::testing::TestWithParam<StartCase>
{ };

TEST_P(TenroStartup, EndsAsTheTableSays)
{
    const StartCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fresh updater waits beside the old one on every path.
    {
        // The inner block closes both files, so their bytes are written out before the start swaps
        // them.
        QFile old(dir.filePath("TenroUpGrade")), neu(dir.filePath("TenroUpGrade.bak"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        ASSERT_TRUE(neu.open(QIODevice::WriteOnly));
        neu.write("new");
    }
    TFakeQPLibGuard lib;
    lib.st.loadable = c.loadable;
    lib.st.hallRunning = c.hallRunning;
    lib.st.updaterOk = c.updaterOk;
    TFailBoxRecorder boxes;

    EXPECT_EQ(do_CheckTenroStart(c.params, dir.path() + "/"), c.want);
    // List equality checks the order too: a lock taken before the token is read would fail.
    EXPECT_EQ(lib.st.calls, c.wantCalls);
    EXPECT_EQ(boxes.texts.size(), c.boxes);
    // A start without the token names the program that should have started it; no other cause
    // says the installation is incomplete.
    if (c.boxes == 1 && c.loadable) {
        EXPECT_TRUE(boxes.texts[0].startsWith(TTenroFailBox::get_StartFaultText(TTenroStartFault::NoStartToken)));
        EXPECT_TRUE(boxes.texts[0].endsWith(dir.path() + "/TenroUpGrade"));
    } else if (c.boxes == 1) {
        EXPECT_EQ(boxes.texts[0], TTenroFailBox::get_StartFaultText(TTenroStartFault::LaunchLibBad));
    }

    QFile upd(dir.filePath("TenroUpGrade"));
    ASSERT_TRUE(upd.open(QIODevice::ReadOnly));
    EXPECT_EQ(upd.readAll(), QByteArray("new"));
    // The waiting copy must be gone as well, even where the library cannot be loaded or a launcher
    // already runs.
    EXPECT_FALSE(QFile::exists(dir.filePath("TenroUpGrade.bak")));
}

// The lock is taken after the token matched; a start handed to the updater takes none.
const QStringList runCalls{"hall?", "hallToken", "lockHall"};
const QStringList updCalls{"hall?", "hallToken", "updater"};

// 0x100 has a low byte of 0 and counts as no running launcher, while 1 ends the start quietly
// after the first question. The token is compared with its case, so TOK goes to the updater. A
// library that does not load leaves the call list empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, TenroStartup,
    ::testing::Values(StartCase{"right_token", true, 0, {"tok"}, true, TTenroStartEnd::Run, runCalls, 0},
                      StartCase{"extra_params_ignored", true, 0, {"tok", "x"}, true, TTenroStartEnd::Run, runCalls, 0},
                      StartCase{"no_params", true, 0, {}, true, TTenroStartEnd::UpdaterStarted, updCalls, 0},
                      StartCase{
                          "token_other_case", true, 0, {"TOK"}, true, TTenroStartEnd::UpdaterStarted, updCalls, 0},
                      StartCase{"updater_missing", true, 0, {}, false, TTenroStartEnd::FileBad, updCalls, 1},
                      StartCase{"launcher_runs", true, 1, {"tok"}, true, TTenroStartEnd::Quiet, {"hall?"}, 0},
                      StartCase{"only_high_bits", true, 0x100, {"tok"}, true, TTenroStartEnd::Run, runCalls, 0},
                      StartCase{"library_missing", false, 0, {"tok"}, true, TTenroStartEnd::FileBad, {}, 1}),
    TCaseNameOf());

TEST(TenroStartupEnd, RemovesTheSingleInstanceObjectAndIsSilentWithoutLibrary)
{
    // The first end adds one call; the second finds no library and must add none, so the count
    // stays 1.
    TFakeQPLibGuard lib;
    do_TenroEnded("/nowhere/");
    EXPECT_EQ(lib.st.calls, QStringList{"unlockHall"});
    lib.st.loadable = false;
    do_TenroEnded("/nowhere/");
    EXPECT_EQ(lib.st.calls.size(), 1);
}

struct GameOptCase
{
    const char *name;
    QStringList params;
    int32_t want;
};

class TenroStartGame : public ::testing::TestWithParam<GameOptCase>
{ };

TEST_P(TenroStartGame, ReadsTheGameOptionAfterTheToken)
{
    EXPECT_EQ(get_TenroStartGame(GetParam().params), GetParam().want);
}

// A name and an index lead to the same kind of number: go gives 0, draughts 3 and "2" gives 2. An
// option in first place is not read, because that place belongs to the token.
INSTANTIATE_TEST_SUITE_P(Cases, TenroStartGame,
                         ::testing::Values(GameOptCase{"none", {"tok"}, -1}, GameOptCase{"go", {"tok", "--game=go"}, 0},
                                           GameOptCase{"draughts_after_other", {"tok", "x", "--game=draughts"}, 3},
                                           GameOptCase{"by_index", {"tok", "--game=2"}, 2},
                                           GameOptCase{"gomoku_has_no_button", {"tok", "--game=4"}, -1},
                                           GameOptCase{"unknown_name", {"tok", "--game=chess"}, -1},
                                           GameOptCase{"in_the_token_place", {"--game=go"}, -1}),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace

// A second launcher asks the running one to come forward; another installation's launcher, or
// none, is not reached and the asker still ends.
TEST(TenroRaiseLink, ASecondStartReachesOnlyTheLauncherOfItsFolder)
{
    QTemporaryDir a, b;
    ASSERT_TRUE(a.isValid() && b.isValid());
    // Declared before the link, so the counter outlives the callback that refers to it.
    int raised = 0;
    TTenroRaiseLink link(a.path() + "/", [&raised] { ++raised; });
    ASSERT_TRUE(link.is_Listening());
    EXPECT_NE(TTenroRaiseLink::get_LinkName(a.path() + "/"), TTenroRaiseLink::get_LinkName(b.path() + "/"));
    EXPECT_TRUE(QDir::isAbsolutePath(TTenroRaiseLink::get_LinkName(a.path() + "/"))); // in the private folder

    const struct
    {
        QString folder;
        bool reached;
    } cases[] = {{a.path() + "/", true}, {b.path() + "/", false}};
    for (const auto &c : cases) {
        int answers = 0;
        // Starts as the opposite of the expected answer, so only the callback can make the check
        // below hold.
        bool ok = !c.reached;
        const int before = raised;
        TTenroRaiseLink::ask_Raise(c.folder, qApp, [&](bool r) {
            ++answers;
            ok = r;
        });
        ASSERT_TRUE(tenro_WaitUntil([&] { return answers == 1 && raised == before + (c.reached ? 1 : 0); }));
        EXPECT_EQ(ok, c.reached);
    }
    // A stray client that says something else raises nothing.
    QLocalSocket stray;
    stray.connectToServer(TTenroRaiseLink::get_LinkName(a.path() + "/"));
    ASSERT_TRUE(stray.waitForConnected(2000));
    stray.write("close\n");
    // The disconnect is awaited first, so the counter is not read while the message is still under
    // way. One raise came from folder a, none from b and none from here.
    ASSERT_TRUE(tenro_WaitUntil([&] { return stray.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(raised, 1);
}

// A runtime folder that is not the user's alone (here a link in its place) does not hold the
// socket: the link goes by a name with the user's access option, and still reaches its launcher.
TEST(TenroRaiseLink, WithoutAPrivateRuntimeFolderANamedSocketServes)
{
    QTemporaryDir a, elsewhere;
    ASSERT_TRUE(a.isValid() && elsewhere.isValid());
    const QString folder = a.path() + "/";
    const QString dir = TTenroLaunchLib::runtimeFolder(folder);
    // QFile::link() does not replace an existing name, so the real folder goes first.
    ASSERT_TRUE(QDir(dir).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir));
    EXPECT_FALSE(QDir::isAbsolutePath(TTenroRaiseLink::get_LinkName(folder)));
    {
        // The block ends the link before the folder's name is removed below.
        int raised = 0, answers = 0;
        bool ok = false;
        TTenroRaiseLink link(folder, [&raised] { ++raised; });
        ASSERT_TRUE(link.is_Listening());
        TTenroRaiseLink::ask_Raise(folder, qApp, [&](bool r) {
            ++answers;
            ok = r;
        });
        ASSERT_TRUE(tenro_WaitUntil([&] { return answers == 1 && raised == 1; }));
        EXPECT_TRUE(ok);
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    }
    // Removes the link itself; its target goes with elsewhere.
    QFile::remove(dir);
}
