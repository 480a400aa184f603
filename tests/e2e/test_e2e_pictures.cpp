// Pictures the players see, with real game clients against the stand-in. In the reward-box room
// each player opens a box by clicking the closed-box picture; an empty box shows the empty-box
// picture in the player's first result place, a box with a reward the reward picture. Driven
// through the clients' test command files (CKZUiScript_Wallet.cpp).
#include "CE2EEnv.h"
#include "CStandinLottery.h"

#include <gtest/gtest.h>

namespace e2epictures {

constexpr int RWD_ROOM = 51;

class E2EPictures : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.rooms << TStandinRoom{.num = RWD_ROOM, .type = 22, .pwd = {}, .desc = QStringLiteral("宝箱"), .gmid = {}};
        cfg.params.insert("copper.10001", "1000000");
        cfg.params.insert("copper.10002", "1000000");
        // The first box opened is empty, the second holds 1500.
        cfg.params.insert("reward.prizes", "0,1500");
        folder.params.insert("pmt_etipt", "2");
        start_Standin(&cfg);
    }
    QString out(int who) { return progs.at(size_t(who))->text(); }
    int start(const QString &uid)
    {
        const int who = runPexa(uid);
        EXPECT_TRUE(event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    bool rwd(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, QStringLiteral("rwd dump"), QStringLiteral("rwd"), pred, last, 20000,
                            QStringLiteral("notes"));
    }
    TE2EState last;
};

TEST_F(E2EPictures, RewardBoxOpensFromItsPictureAndResultsShowTheirPictures)
{
    const int a = start("10001");
    const int b = start("10002");
    for (int who : {a, b})
        say(who, QStringLiteral("enter %1").arg(RWD_ROOM));
    for (int who : {a, b})
        ASSERT_TRUE(rwd(who, [](const TE2EState &s) { return s.value("room") == "51" && s.value("box") == "1"; }))
            << out(who).toStdString();
    ASSERT_TRUE(standin_RewardTurn(srv, RWD_ROOM, 2));
    for (int who : {a, b})
        ASSERT_TRUE(rwd(who, [](const TE2EState &s) { return s.value("all") == "2" && s.value("open") == "1"; }))
            << out(who).toStdString();

    say(a, "rwd box");
    ASSERT_TRUE(event("reward: 10001 opened a box in room 51: 0")) << out(a).toStdString();
    ASSERT_TRUE(rwd(a, [](const TE2EState &s) { return s.value("own") == "1" && s.value("pics") == "no,-,-,-"; }))
        << out(a).toStdString();
    say(b, "rwd box");
    ASSERT_TRUE(event("reward: 10002 opened a box in room 51: 1500")) << out(b).toStdString();
    ASSERT_TRUE(rwd(b, [](const TE2EState &s) { return s.value("own") == "1" && s.value("pics") == "ok,-,-,-"; }))
        << out(b).toStdString();
    // Opening is over for both: the picture is disabled with the button.
    say(a, "rwd box");
    ASSERT_TRUE(rwd(a, [](const TE2EState &s) { return s.value("open") == "0" && s.value("pics") == "no,-,-,-"; }));
}

} // namespace e2epictures
