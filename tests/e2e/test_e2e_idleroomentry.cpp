// A chess or draughts user double-clicks in the hall a play room where no game runs: the empty
// room of the hall's list, or the room whose two players still set the terms. The room opens on a
// tab of its own, waiting, with the room's users, and every user list of the room names him once;
// a watcher who came during the terms sees the game start when they are agreed.
#include "CE2EGames.h"

#include <gtest/gtest.h>

namespace e2eidleroomentry {

constexpr int kChess = 2;
constexpr int kDraughts = 3;

class E2EIdleRoomEntry : public TE2EGameTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override { start_Standin(); }

    // The user ids of the room's user list as the client shows them, in row order.
    QStringList listed(int who, int room)
    {
        const TE2EState s =
            dump_State(who, QStringLiteral("uslist %1").arg(room), QStringLiteral("uslist %1 ").arg(room));
        QStringList ids;
        for (const QString &row : s.value("rows").split(QLatin1Char(';'), Qt::SkipEmptyParts))
            ids << row.section(QLatin1Char(':'), 0, 0);
        return ids;
    }
    // True once the room's user list names each of ids exactly once and nobody else.
    bool listsOnce(int who, int room, const QStringList &ids)
    {
        return e2e_WaitUntil(
            [&] {
                const QStringList got = listed(who, room);
                if (got.size() != ids.size())
                    return false;
                for (const QString &id : ids)
                    if (got.count(id) != 1)
                        return false;
                return true;
            },
            20000);
    }
    // The hall's double click on the room; done when the client's room of that number shows the
    // waiting room of a watcher.
    void dblClick(int kind, int who, int room)
    {
        const QString n = QString::number(room);
        ASSERT_TRUE(hall_Knows(who, n)) << out(who).toStdString();
        say(who, "hallrm dbl " + n);
        ASSERT_TRUE(room_StateIs(kind, who, [&](const TE2EState &s) {
            return s.value(e2e_GameKind(kind).roomKey) == n && s.value("type") == "3" && s.value("moves") == "0";
        })) << out(who).toStdString();
    }
};

TEST_P(E2EIdleRoomEntry, EmptyRoomOpensWaitingWithItsUsers)
{
    const int kind = GetParam();
    const int p = runPexa("10003", kind);
    ASSERT_NO_FATAL_FAILURE(dblClick(kind, p, 1));
    EXPECT_TRUE(listsOnce(p, 1, {"10003"})) << listed(p, 1).join(',').toStdString();

    const int q = runPexa("10001", kind);
    ASSERT_NO_FATAL_FAILURE(dblClick(kind, q, 1));
    for (int w : {p, q})
        EXPECT_TRUE(listsOnce(w, 1, {"10003", "10001"})) << w << ": " << listed(w, 1).join(',').toStdString();
}

TEST_P(E2EIdleRoomEntry, WatcherWhoComesDuringTheTermsSeesTheGameStart)
{
    const int kind = GetParam();
    const int a = runPexa("10001", kind);
    const int b = runPexa("10002", kind);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << events.join('\n').toStdString();
    say(a, "boxes yes");
    say(b, "boxes yes");
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kind, a, b, room));
    // The owner's terms dialog is up: the players are setting the terms.
    ASSERT_TRUE(shows(a, e2e_GameKind(kind).terms)) << out(a).toStdString();
    const int c = runPexa("10003", kind);
    ASSERT_NO_FATAL_FAILURE(dblClick(kind, c, room));
    for (int w : {a, b, c})
        EXPECT_TRUE(listsOnce(w, room, {"10001", "10002", "10003"}))
            << w << ": " << listed(w, room).join(',').toStdString();

    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(agree_Terms(kind, a, b, g));
    // The watcher's board is set up and white's clock runs.
    EXPECT_TRUE(room_StateIs(kind, c, [](const TE2EState &s) { return s.value("lit") == "w"; }))
        << out(c).toStdString();
    EXPECT_TRUE(listsOnce(c, room, {"10001", "10002", "10003"})) << listed(c, room).join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EIdleRoomEntry, ::testing::Values(kChess, kDraughts),
                         [](const ::testing::TestParamInfo<int> &i) {
                             return std::string(i.param == kChess ? "Chess" : "Draughts");
                         });

} // namespace e2eidleroomentry
