// The platform's chat ban ending during a game, with real Go clients against the stand-in: the
// banned player (10004, banned at login) plays 10001; his room's chat line, face and preset buttons
// are dead under the forbid line until the stand-in lifts the ban, then they take his words to
// the other player. Driven through "rchat" (CKZUiScript_Chat.cpp).
#include "CE2EGames.h"
#include "CStandinChatBan.h"

#include <gtest/gtest.h>

namespace e2ebanend {

class E2EBanEnd : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    int start(const QString &uid)
    {
        const int who = runPexa(uid, 0);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The chat line and its pane in the client's active room, once pred holds.
    bool chatIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, QStringLiteral("rchat dump"), QStringLiteral("rchat"), pred, last, 20000,
                            QStringLiteral("pane"));
    }
    static QString word(const char *key) { return e2e_LangText(key).replace(QLatin1Char(' '), QLatin1Char('_')); }
    TE2EState last;
};

TEST_F(E2EBanEnd, TheRoomsChatComesBackWhenTheBanEndsDuringAGame)
{
    const TStandinAccount *banned = srv.config().find_ById("10004");
    ASSERT_TRUE(banned && banned->gmLoginCode == 3006) << "the configuration's banned account";
    const int a = start("10001"), b = start("10004");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g));
    const QString room = QString::number(g.room);
    const QString permit = word("MSG_PERMITMSG_SHOW"), forbid = word("MSG_FORBIDMSG_SHOW");

    ASSERT_TRUE(chatIs(b, [&](const TE2EState &s) { return s.value("room") == room; })) << out(b).toStdString();
    EXPECT_EQ(last.value("line"), "0");
    EXPECT_EQ(last.value("btns"), "00");
    EXPECT_TRUE(last.value("pane").contains(forbid)) << last.value("pane").toStdString();
    EXPECT_FALSE(last.value("pane").contains(permit));
    screen(b, QStringLiteral("e2e_banend_banned.png"));

    ASSERT_TRUE(standin_EndChatBan(srv, "10004"));
    ASSERT_TRUE(frame(false, "10004", 1, 2005)) << out(b).toStdString();
    EXPECT_TRUE(chatIs(b, [&](const TE2EState &s) {
        return s.value("room") == room && s.value("line") == "1" && s.value("btns") == "11"
               && s.value("pane").contains(permit);
    })) << out(b).toStdString();
    screen(b, QStringLiteral("e2e_banend_lifted.png"));

    say(b, "rchat dbl well_played");
    ASSERT_TRUE(frame(true, "10004", 2, 902, 0, "well_played")) << out(b).toStdString();
    EXPECT_TRUE(chatIs(a, [](const TE2EState &s) { return s.value("pane").contains("well_played"); }))
        << out(a).toStdString();
}

} // namespace e2ebanend
