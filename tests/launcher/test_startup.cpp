#include "CCaseName.h"
#include "CFailBoxRecorder.h"
#include "CLauncherFakes.h"
#include "CTenroStartup.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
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
    EXPECT_EQ(lib.st.calls, c.wantCalls);
    EXPECT_EQ(boxes.texts.size(), c.boxes);

    QFile upd(dir.filePath("TenroUpGrade"));
    ASSERT_TRUE(upd.open(QIODevice::ReadOnly));
    EXPECT_EQ(upd.readAll(), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(dir.filePath("TenroUpGrade.bak")));
}

const QStringList runCalls{"hall?", "hallToken", "lockHall"};
const QStringList updCalls{"hall?", "hallToken", "updater"};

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

INSTANTIATE_TEST_SUITE_P(Cases, TenroStartGame,
                         ::testing::Values(GameOptCase{"none", {"tok"}, -1}, GameOptCase{"go", {"tok", "--game=go"}, 0},
                                           GameOptCase{"draughts_after_other", {"tok", "x", "--game=draughts"}, 3},
                                           GameOptCase{"by_index", {"tok", "--game=2"}, 2},
                                           GameOptCase{"gomoku_has_no_button", {"tok", "--game=4"}, -1},
                                           GameOptCase{"unknown_name", {"tok", "--game=chess"}, -1},
                                           GameOptCase{"in_the_token_place", {"--game=go"}, -1}),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace
