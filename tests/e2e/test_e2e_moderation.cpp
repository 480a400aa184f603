// The platform manager's dialog against the stand-in with its shipped accounts: a chat ban and
// its lifting, a system notice and a kick off the platform, each with the manager's result line
// and what the other users see; and a manager's verdict on a Go game he watches.
#include "CE2EGames.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace e2emoderation {
using namespace e2e;

class E2EModeration : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    int start(const QString &uid)
    {
        const int who = runPexa(uid);
        EXPECT_TRUE(event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The moderator dialog's shown page, until its result line holds the text and OK takes a click.
    bool result(int who, const QString &text)
    {
        return e2e_WaitUntil([&] { return mng(who).contains(" ok=1 rst=" + text); }, 20000);
    }
    QString mng(int who) { return answer(who, "hallmenu dump", "hallmenu mailto=", 5000); }
    // True once the last line of the client's hall notice pane holds the text.
    bool hallInfo(int who, const QString &text)
    {
        return e2e_WaitUntil(
            [&] {
                const qsizetype mark = out(who).size();
                say(who, "dump");
                return e2e_WaitUntil(
                    [&] {
                        const QString o = out(who).mid(mark);
                        const qsizetype at = o.indexOf("ui: hallinfo=");
                        return at >= 0 && o.mid(at).section('\n', 0, 0).contains(text);
                    },
                    3000);
            },
            20000);
    }
    QString nick(const QString &uid) const { return srv.config().find_ById(uid)->nick; }
    // A result text of the table with the user's nickname and id put in, cut before the duration.
    QString rst(const char *key, const QString &uid) const
    {
        return e2e_LangText(key).replace("%1%", nick(uid)).replace("%2%", uid).section("%3%", 0, 0);
    }
};

TEST_F(E2EModeration, BanNoticeAndKickReachTheUsers)
{
    const int a = start("10001"), b = start("10002"), m = start("10010");
    ASSERT_TRUE(hall_HasUser(m, "10001") && hall_HasUser(m, "10002")) << out(m).toStdString();

    // The chat ban: the manager reads the result, B is told, his hall line reaches nobody.
    say(m, "hallmenu mute 10002");
    say(m, "hallmenu muteok 5");
    EXPECT_TRUE(result(m, rst("MSG_RST_FBTMSGOK", "10002"))) << mng(m).toStdString();
    const QString told = e2e_LangText("MSG_FBTMSG_SHOW").section("%1%", 0, 0);
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).contains(told); }, 20000)) << out(b).toStdString();
    screen(m, "moderation_ban_result.png");
    say(b, "chat 禁言中的一句");
    // the line is said under the ban before the ban is lifted
    ASSERT_TRUE(wait_Ran(b)) << out(b).toStdString();

    // Lifted: B's next line reaches A, the one said under the ban never did.
    say(m, "hallmenu mute 10002");
    say(m, "hallmenu muteok 0");
    EXPECT_TRUE(result(m, rst("MSG_RST_FBTMSGDL", "10002"))) << mng(m).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 2005, 0, "false")) << out(b).toStdString();
    ASSERT_TRUE(wait_Ran(b));
    say(b, "chat 解禁后的一句");
    ASSERT_TRUE(frame(false, "10001", 2, 902, 0, "解禁后的一句")) << out(b).toStdString();
    EXPECT_EQ(count(false, "10001", 2, 902, 0, "禁言中的一句"), 0);

    // A system notice to all: both players' hall panes show it, the manager's too. It is the Go
    // server's: a Chinese-chess client, on another server, hears nothing of it.
    const int cc = runPexa("10003", 1);
    ASSERT_TRUE(wait_Loaded(cc)) << out(cc).toStdString();
    say(m, "hallmenu notice 今晚八点服务器维护");
    for (int who : {a, b, m})
        EXPECT_TRUE(hallInfo(who, "今晚八点服务器维护")) << out(who).toStdString();
    EXPECT_EQ(count(false, "10003", 1, 2012), 0);
    EXPECT_FALSE(out(cc).contains("今晚八点服务器维护"));
    screen(a, "moderation_notice.png");

    // The kick: A is told for how long and his client ends; the manager reads the result.
    const qint64 kickedAt = e2e_Now();
    say(m, "hallmenu kick 10001");
    say(m, "hallmenu kickok 10");
    EXPECT_TRUE(result(m, rst("MSG_RST_TICKOFOK", "10001"))) << mng(m).toStdString();
    const QString kicked = e2e_LangText("MSG_TICKOFF_SHOW").section("%1%", 0, 0);
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains(kicked); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(progs.at(size_t(a))->wait_Ended(30000)) << out(a).toStdString();

    // Back within the ten minutes, his login is refused with the time left of them, not the
    // whole period again.
    const int again = runPexa("10001");
    const QString head = "box: " + kicked;
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(again).contains(head); }, 30000)) << out(again).toStdString();
    const int gone = (e2e_SecondsSince(kickedAt) + 59) / 60;
    const QString box = out(again).mid(out(again).indexOf(head)).section('\n', 0, 0);
    const QRegularExpressionMatch mins = QRegularExpression(QRegularExpression::escape(kicked) + "(\\d+)"
                                                            + e2e_LangText("GAME_TMMINCAP").section("%1%", 1))
                                             .match(box);
    ASSERT_TRUE(mins.hasMatch()) << box.toStdString();
    EXPECT_LT(mins.captured(1).toInt(), 10) << box.toStdString();
    EXPECT_GE(mins.captured(1).toInt(), 9 - gone) << box.toStdString();
}

// B, banned while he sits in a Go room, types a line into the room's chat and presses Enter: he
// is told again that he is banned and for how long; the line goes to nobody.
TEST_F(E2EModeration, BannedPlayerIsToldWhenHeChatsInHisRoom)
{
    const int a = start("10001"), b = start("10002"), m = start("10010");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g));
    ASSERT_TRUE(hall_HasUser(m, "10002")) << out(m).toStdString();
    say(m, "hallmenu mute 10002");
    say(m, "hallmenu muteok 5");
    ASSERT_TRUE(result(m, rst("MSG_RST_FBTMSGOK", "10002"))) << mng(m).toStdString();
    const QString told = "ui: box " + e2e_LangText("MSG_FBTMSG_SHOW").section("%1%", 0, 0);
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).count(told) == 1; }, 20000)) << out(b).toStdString();

    const int mark = int(frames.size());
    say(b, "rchat enter 禁言中的一句");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).count(told) == 2; }, 20000)) << out(b).toStdString();
    // The time left is told, in minutes.
    const QString box = out(b).mid(out(b).lastIndexOf(told)).section('\n', 0, 0);
    EXPECT_TRUE(box.contains(e2e_LangText("GAME_TMMINCAP").section("%1%", 1))) << box.toStdString();
    EXPECT_EQ(count(true, "10002", 2, 902, mark), 0);
}

// The manager watching a Go game decides it from the room's menu: both players and the manager
// see the game end with the same result, and the hall's records count it; a watcher who comes
// later reads the same verdict.
TEST_F(E2EModeration, VerdictOnAGameEndsItForEveryoneInTheRoom)
{
    const int a = start("10001"), b = start("10002"), m = start("10010");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g));
    ASSERT_NO_FATAL_FAILURE(watch(0, m, g.room));
    const QString rm = QString::number(g.room);
    const int mark = frames.size();
    // Black wins by the verdict.
    EXPECT_TRUE(answer(m, "roomitem " + rm + " Menu_MngJdgBKWin trigger", "roomitem " + rm).contains("enabled=1"))
        << out(m).toStdString();
    ASSERT_TRUE(frame(true, "10010", 0, 2006, mark, rm)) << out(m).toStdString();
    QString result;
    for (int who : {a, b, m}) {
        EXPECT_TRUE(room_StateIs(0, who, [](const TE2EState &s) { return !s.value("result").isEmpty(); }))
            << out(who).toStdString();
        const QString r = room_State(0, who).value("result");
        if (result.isEmpty())
            result = r;
        EXPECT_EQ(r, result) << who;
    }
    EXPECT_EQ(result, "BJ+") << result.toStdString();
    // A watcher who comes after the verdict reads it as the others do, not as a resignation.
    const int late = start("10003");
    ASSERT_NO_FATAL_FAILURE(watch(0, late, g.room));
    ASSERT_TRUE(room_StateIs(0, late, [](const TE2EState &s) { return !s.value("result").isEmpty(); }))
        << out(late).toStdString();
    const TE2EState seen = room_State(0, late);
    EXPECT_EQ(seen.value("result"), result);
    EXPECT_EQ(seen.value("memo"), e2e_LangText("MSG_NTMNGBLACKMIDWIN")) << seen.value("tail").toStdString();
    EXPECT_EQ(seen.value("flag").toStdString(), room_State(0, a).value("flag").toStdString());
    // Both players' Go records now hold the game: one win, one loss.
    EXPECT_TRUE(frame(false, "10010", 1, 118, mark, "[[5, \"1\"]]")) << out(m).toStdString();
    EXPECT_TRUE(frame(false, "10010", 1, 118, mark, "[[6, \"1\"]]")) << out(m).toStdString();
}

// After a manager's verdict, as after any other end, the room's owner may lead the review: his
// review button is live, in every game whose play room has one.
struct TVerdictKind
{
    const char *name;
    int kind;
};

class E2EVerdictReview : public TE2EGameTest, public ::testing::WithParamInterface<TVerdictKind>
{
protected:
    void SetUp() override { start_Standin(); }
    int start(const QString &uid)
    {
        const int who = runPexa(uid, GetParam().kind);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
};

TEST_P(E2EVerdictReview, OwnerMayReviewAfterTheVerdict)
{
    const int kind = GetParam().kind;
    const int a = start("10001"), b = start("10002"), m = start("10010");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(kind, a, b, g));
    ASSERT_NO_FATAL_FAILURE(watch(kind, m, g.room));
    const QString rm = QString::number(g.room);
    const int mark = frames.size();
    EXPECT_TRUE(answer(m, "roomitem " + rm + " Menu_MngJdgBKWin trigger", "roomitem " + rm).contains("enabled=1"))
        << out(m).toStdString();
    ASSERT_TRUE(frame(true, "10010", 0, 2006, mark, rm)) << out(m).toStdString();
    EXPECT_TRUE(button_Enabled(a, g.room, "Btn_BgDiscuss")) << out(a).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EVerdictReview,
                         ::testing::Values(TVerdictKind{"go", 0}, TVerdictKind{"cchess", 1}, TVerdictKind{"ichess", 2}),
                         [](const ::testing::TestParamInfo<TVerdictKind> &i) { return std::string(i.param.name); });
} // namespace e2emoderation
