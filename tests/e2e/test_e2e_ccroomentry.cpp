// A Chinese-chess player double-clicks a play room without a game in the hall's room list: the
// room opens on a tab of its own, waiting, with him in its user list; a second player who comes
// in the same way sees both, and the first sees the second arrive.
#include "CE2EGames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace e2eccroomentry {

constexpr int kCChess = 1;

class E2ECChsRoomEntry : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    bool listed(int who, const QStringList &ids)
    {
        TE2EState last;
        return dump_StateIs(
            who, QStringLiteral("uslist 1"), QStringLiteral("uslist 1 "),
            [&](const TE2EState &s) {
                const QString rows = s.value("rows");
                return std::all_of(ids.begin(), ids.end(),
                                   [&](const QString &id) { return rows.contains(id + QLatin1Char(':')); });
            },
            last);
    }
};

TEST_F(E2ECChsRoomEntry, DoubleClickOnAWaitingPlayRoomOpensItsTab)
{
    const int p = runPexa("10003", kCChess);
    ASSERT_TRUE(hall_Knows(p, "1")) << out(p).toStdString();
    say(p, "hallrm dbl 1");
    ASSERT_TRUE(event("game 2001: 10003 entered room 1")) << events.join('\n').toStdString();
    // The room that waits for a game: the entrant only watches it.
    ASSERT_TRUE(room_StateIs(kCChess, p, [](const TE2EState &s) {
        return s.value("ccroom") == "1" && s.value("type") == "3";
    })) << out(p).toStdString();
    EXPECT_TRUE(listed(p, {"10003"})) << out(p).toStdString();

    const int q = runPexa("10001", kCChess);
    ASSERT_TRUE(hall_Knows(q, "1")) << out(q).toStdString();
    say(q, "hallrm dbl 1");
    ASSERT_TRUE(room_StateIs(kCChess, q, [](const TE2EState &s) {
        return s.value("ccroom") == "1" && s.value("type") == "3";
    })) << out(q).toStdString();
    EXPECT_TRUE(listed(q, {"10003", "10001"})) << out(q).toStdString();
    EXPECT_TRUE(listed(p, {"10003", "10001"})) << out(p).toStdString();
}

} // namespace e2eccroomentry
