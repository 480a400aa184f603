// The wallet closed while its sends wait for the server: a real game client against the
// stand-in, which holds the answers back until the wallet is closed. Opened again, the wallet
// takes sends again and its logs tell how the waiting ones went. Driven through the client's test
// command file (CKZUiScript_Wallet.cpp).
#include "CE2EEnv.h"

#include <gtest/gtest.h>

namespace e2ewalletwait {

class E2EWalletWait : public TE2ETest
{
protected:
    TStandinConfig cfg;
    TE2EState last;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert("copper.10001", "20000000");
        start_Standin(&cfg);
    }
    bool wallet(int who, const QString &tag, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, QStringLiteral("wlt dump"), tag, pred, last, 20000,
                            tag == QLatin1String("wlt") ? QStringLiteral("club") : QStringLiteral("log"));
    }
};

// Copper to a user and a gift to club 1, both sent, the wallet closed before either answer
// comes: opened again, both Send buttons take a click and the logs hold the two answers.
TEST_F(E2EWalletWait, SendButtonsComeBackWithAnswersThatCameWhileTheWalletWasClosed)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << out(a).toStdString();
    say(a, "boxes yes");
    // The club list first: the wallet finds the club there.
    say(a, "clubopen 40");
    ASSERT_TRUE(frame(false, "10001", 1, 117)) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(wallet_Open(a));
    ASSERT_TRUE(wallet(a, "wlt", [](const TE2EState &s) { return s.value("shown") == "1"; })) << out(a).toStdString();

    srv.hold_Ids = {3004, 2240};
    say(a, QStringLiteral("wlt send %1 3000").arg(srv.config().find_ById("10002")->nick));
    say(a, "wlt page 1");
    say(a, QStringLiteral("wlt club 1 10,000,000 gift"));
    ASSERT_TRUE(event("held: 10001 3004")) << out(a).toStdString();
    ASSERT_TRUE(event("held: 10001 2240")) << out(a).toStdString();
    ASSERT_TRUE(wallet(a, "wltsend", [](const TE2EState &s) {
        return s.value("btn") == "0" && s.value("gbtn") == "0";
    })) << out(a).toStdString();

    say(a, "wlt close");
    ASSERT_TRUE(wallet(a, "wlt", [](const TE2EState &s) { return s.value("shown") == "0"; })) << out(a).toStdString();
    srv.hold_Ids.clear();
    srv.release_Held();
    ASSERT_TRUE(event("money: 10001 sent 3000 of kind 3 to 10002"));
    ASSERT_TRUE(event("clubs: 10001 gave 10000000 to club 1"));
    ASSERT_TRUE(frame(false, "10001", 1, 3006)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 2241)) << out(a).toStdString();

    ASSERT_NO_FATAL_FAILURE(wallet_Open(a));
    ASSERT_TRUE(wallet(a, "wlt", [](const TE2EState &s) {
        return s.value("shown") == "1" && s.value("copper") == "9,997,000" && s.value("club").contains("10,000,000");
    })) << out(a).toStdString();
    EXPECT_TRUE(wallet(a, "wltsend", [](const TE2EState &s) {
        return s.value("btn") == "1" && s.value("gbtn") == "1" && s.value("log").contains("3,000");
    })) << out(a).toStdString();
    screen(a, "e2e_wallet_reopened.png");
}

} // namespace e2ewalletwait
