// Pictures the players see, with real game clients against the stand-in. In the reward-box room
// each player opens a box by clicking the closed-box picture; an empty box shows the empty-box
// picture in the player's first result place, a box with a reward the reward picture. A club
// contest's view shows the menu icon of its game kind, and a validated team two-stage contest the
// contest manager's mark. Driven through the clients' test command files (CKZUiScript_Wallet.cpp,
// CKZUiScript_CsmViews.cpp).
#include "CE2EEnv.h"
#include "CStandinCsmCntViews.h"
#include "CStandinLottery.h"

#include "CKZHanvoGmTmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntRwdMng.h"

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

// A seeded contest of a format and game kind, opened by a player from the zone's list; the view's
// game-kind picture and validation mark as the player sees them.
TEST_F(E2EPictures, ClubContestViewsShowTheGameKindAndTheValidationMark)
{
    const int b = start("10002");
    const struct
    {
        const char *id;
        int32_t format, chstype, vdstate;
        const char *kind, *vd;
    } cases[] = {{"CSM~0~601", CSMCT_GDB, 1, 2, "1", "ct"}, {"CSM~0~602", CSMCT_FQ, 3, 0, "11", "-"}};
    for (const auto &c : cases) {
        TKZQXCsmCntClrInfo r;
        r.qxcsmct_seqid = QLatin1String(c.id);
        r.qxcsmct_name = QStringLiteral("图标杯");
        r.qxcsmct_cttype = c.format;
        r.qxcsmct_chstype = c.chstype;
        r.qxcsmct_mngvdst = c.vdstate;
        r.qxcsmct_nowstage = 2;
        r.qxcsmct_stgisactive = true;
        r.qxcsmct_owuserid = QStringLiteral("20001");
        r.qxcsmct_owusernick = QStringLiteral("组织者");
        r.qxcsmct_gpnmlist = {QStringLiteral("红队"), QStringLiteral("蓝队")};
        for (int i = 0; i < 2; ++i)
            r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
        r.qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
        r.qxcsmct_rwdmng = std::make_unique<TKZQXCsmCntRwdMng>();
        TKZQXContestInfo base;
        base.qxcnt_seqid = r.qxcsmct_seqid;
        base.qxcnt_name = r.qxcsmct_name;
        base.qxcnt_type = r.qxcsmct_cttype;
        base.qxcnt_chstype = r.qxcsmct_chstype;
        base.qxcnt_nowstage = r.qxcsmct_nowstage;
        base.qxcnt_csm_ownusnick = r.qxcsmct_owusernick;
        standin_CsmViewsSeed(srv, r, base);
        TE2EState st;
        ASSERT_TRUE(dump_StateIs(
            b, QStringLiteral("csmopen ") + QLatin1String(c.id), "csmopen",
            [](const TE2EState &s) { return s.value("found") == "1"; }, st))
            << out(b).toStdString();
        ASSERT_TRUE(dump_StateIs(
            b, QStringLiteral("csmview %1").arg(c.format), "csmview",
            [&](const TE2EState &s) {
                return s.value("id") == QLatin1String(c.id) && s.value("kind") == QLatin1String(c.kind)
                       && s.value("vd") == QLatin1String(c.vd);
            },
            st, 20000, "status"))
            << c.id << " " << out(b).toStdString();
    }
}

} // namespace e2epictures
