// A player enters a class room from the hall and is not let in: a wrong password of a locked
// class room, or the room's fee declined (after a double click). The client registers its UDP
// address once more before asking, and the hall stays usable: nothing greyed, no wait box.
#include "CE2EGames.h"

#include <gtest/gtest.h>

namespace e2eclassentry {

constexpr int LOCKED_ROOM = 8;
constexpr int PAID_ROOM = 9;

class E2EClassEntry : public TE2EGameTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        TStandinConfig cfg;
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        const int kind = GetParam();
        cfg.rooms << TStandinRoom{.kind = kind,
                                  .num = LOCKED_ROOM,
                                  .type = 1,
                                  .pwd = QStringLiteral("2468"),
                                  .desc = QStringLiteral("围棋课堂"),
                                  .gmid = {}}
                  << TStandinRoom{.kind = kind,
                                  .num = PAID_ROOM,
                                  .type = 1,
                                  .pwd = {},
                                  .desc = QStringLiteral("收费课堂"),
                                  .gmid = {}};
        cfg.params.insert(QStringLiteral("fee.%1").arg(PAID_ROOM), QStringLiteral("1:300"));
        cfg.params.insert(QStringLiteral("owner.%1").arg(PAID_ROOM), QStringLiteral("10002"));
        start_Standin(&cfg);
    }
    bool hallUsable(int who) { return dump_Has(who, "hallstate ", "search=1 locked=0 wait=0", 20000); }
    // The stand-in's event "game <server>: <rest>" of any game server.
    bool gameEvent(const QString &rest)
    {
        return e2e_WaitUntil(
            [&] {
                for (const QString &e : std::as_const(events))
                    if (e.startsWith("game ") && e.endsWith(": " + rest))
                        return true;
                return false;
            },
            20000);
    }
};

TEST_P(E2EClassEntry, RefusedOrDeclinedEntryLeavesTheHallUsable)
{
    const int kind = GetParam();
    const int a = runPexa("10001", kind);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    ASSERT_TRUE(hallUsable(a)) << out(a).toStdString();
    say(a, "boxes no");

    // A wrong password: the server refuses the entry.
    ASSERT_TRUE(hall_Knows(a, QString::number(LOCKED_ROOM))) << out(a).toStdString();
    int mark = frames.size();
    say(a, QStringLiteral("pwddlg enter %1").arg(LOCKED_ROOM));
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            say(a, "pwddlg");
            return e2e_WaitUntil([&] { return out(a).contains("ui: pwddlg title="); }, 2000);
        },
        20000))
        << out(a).toStdString();
    say(a, "pwddlg ok 1357");
    ASSERT_TRUE(gameEvent(QStringLiteral("10001 gave a wrong password for room %1").arg(LOCKED_ROOM)))
        << events.join('\n').toStdString();
    // The registration went out again: the server confirmed it.
    EXPECT_TRUE(frame(false, "10001", 2, 109, mark)) << out(a).toStdString();
    EXPECT_TRUE(hallUsable(a)) << out(a).toStdString();

    // A paid class room by a double click: the fee asked and declined.
    ASSERT_TRUE(hall_Knows(a, QString::number(PAID_ROOM))) << out(a).toStdString();
    mark = frames.size();
    say(a, QStringLiteral("hallrm dbl %1").arg(PAID_ROOM));
    ASSERT_TRUE(frame(false, "10001", 1, 3020, mark)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("-> no"); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 2, 109, mark)) << out(a).toStdString();
    EXPECT_TRUE(hallUsable(a)) << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 3021, mark), 0);
    // The hall takes the next room at once.
    say(a, "hallrm dbl 1");
    EXPECT_TRUE(gameEvent("10001 entered room 1")) << events.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EClassEntry, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int> &i) {
    return std::string(i.param == 0 ? "Go" : i.param == 1 ? "CChess" : "Chess");
});

} // namespace e2eclassentry
