/*
 * Follows a user through a knockout series, from registration to the final, by calling the core's
 * handlers for the server's answers directly. The own state is 3 when a click registers, 4 once
 * registered, 1 after readiness is confirmed and 2 while a game of the user is on. A click sends
 * what that state allows, using the contest id stored beside it. All of it is tested for game kind
 * 1.
 */
#include "ZoneFakes.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"

#include <gtest/gtest.h>

namespace {

// A Chinese-chess knockout series with one level contest whose games are open.
class Knockout : public ZoneCoreTest
{
protected:
    // ROOT and LV are declared further down but already set here, because default member
    // initialisers run before the constructor body. The level contest names ROOT as its parent,
    // and the test games belong to the level, not to the root.
    Knockout()
    {
        TKZQXContestInfo root(ROOT), lv(LV);
        root.qxcnt_type = 1;
        root.qxcnt_chstype = 1;
        lv.qxcnt_prntseqid = ROOT;
        lv.qxcnt_type = 4;
        lv.qxcnt_chstype = 1;
        lv.qxcnt_nowstage = 3;
        lv.qxcnt_Isactive = lv.qxcnt_stg_Isactive = lv.qxcnt_game_Isactive = true;
        std::vector<const TKZQXContestInfo *> levels{&lv};
        mng.add_NewJSContest(&root, &levels);
    }
    void registered()
    {
        TKZQXCntUserJSClrPtInfo e;
        e.jsseq_id = ROOT;
        e.cntseq_id = LV;
        e.cuser_isctactv = true;
        e.set_cnttp();
        self.add_JsCntInfo(&e);
    }
    const QString ROOT = QStringLiteral("1~x~1~1~2026~3~0501");
    const QString LV = QStringLiteral("2~x~1~22~0601");
};

// Own state → what a click sends.
TEST_F(Knockout, AClickSendsByTheOwnState)
{
    struct Case
    {
        int32_t state;
        const char *sent; // "" nothing
        bool roomFree;
    };
    for (const Case c : {Case{3, "jsapp ROOT", true}, Case{4, "jsrdy LV", true}, Case{4, "", false},
                         Case{1, "jscnl LV", true}, Case{2, "", true}, Case{0, "", true}}) {
        self.jscnt_sts_cc = c.state;
        // The stored ids are the plain words ROOT and LV, not the fixture's members, so the log
        // shows that the stored text is what gets sent.
        self.self_jscntid_cc = c.state == 3 ? QStringLiteral("ROOT") : QStringLiteral("LV");
        host.roomFree = c.roomFree;
        host.log.clear();
        core.do_JsBtnClick(1);
        // An empty text has to become an empty list; turned into a list as it is, it would hold
        // one empty string and never match a silent log.
        EXPECT_EQ(host.only("js"), *c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList()) << c.state;
    }
}

TEST_F(Knockout, RegistrationReadinessAndTheThreeSecondGuard)
{
    core.rfsh_SelfJsCntBtn(1);
    registered();
    core.rfsh_SelfJsCntBtn(1);
    EXPECT_EQ(core.jsState(1), 4);
    EXPECT_EQ(core.jsStoredId(1), LV);
    EXPECT_TRUE(core.jsBtn(1).enabled);
    EXPECT_EQ(core.jsBtn(1).caption, "QXCNT_USAPPCTGM_JS_CC");

    // The click switches the button off; the server's answer then moves the state from 4 to 1 and
    // starts the 3000 ms guard, and cancelling is allowed once that timer has fired.
    core.do_JsBtnClick(1);
    EXPECT_FALSE(core.jsBtn(1).enabled);
    core.qxcnt_Rec_PSJSReadyOk(LV);
    EXPECT_EQ(core.jsState(1), 1);
    EXPECT_EQ(timers.interval(TKZQXCntZoneCore::JS_TIMER_BASE + 1), 3000);
    EXPECT_FALSE(core.jsBtn(1).enabled);
    // A refresh meanwhile keeps the cancel button off.
    core.rfsh_SelfJsCntBtn(1);
    EXPECT_FALSE(core.jsBtn(1).enabled);
    core.on_Timer(TKZQXCntZoneCore::JS_TIMER_BASE + 1);
    EXPECT_TRUE(core.jsBtn(1).enabled);
    EXPECT_EQ(core.jsBtn(1).caption, "QXCNT_USCANCELCTGM_JS_CC");

    core.qxcnt_Rec_PSJSCanCelRdyGm(LV);
    EXPECT_EQ(core.jsState(1), 4);
    EXPECT_TRUE(core.jsBtn(1).enabled);
    EXPECT_EQ(host.zonePane, 2);

    host.log.clear();
    core.qxcnt_Rec_PSJSReadyError(LV, 31);
    EXPECT_EQ(host.only("msg"), QStringList{"msg err31"});
}

TEST_F(Knockout, ConfirmedRegistrationStoresTheEntryOnce)
{
    core.qxcnt_Rec_PSJSAppOK(ROOT, LV);
    EXPECT_TRUE(self.get_JsCntInfo(LV));
    EXPECT_EQ(core.jsState(1), 4);
    EXPECT_EQ(host.only("msg"), QStringList{"msg " + mng.get_ContestInfo(LV)->qxcnt_info + "  <QXCNT_PSJSAPPOK_MSG>"});
    host.log.clear();
    // The entry is already stored, so a repeated confirmation must not show the message again.
    core.qxcnt_Rec_PSJSAppOK(ROOT, LV);
    EXPECT_TRUE(host.only("msg").isEmpty());
    // Unknown contests change nothing.
    core.qxcnt_Rec_PSJSAppOK(ROOT, "nope");
    core.qxcnt_Rec_PSJSReadyOk("nope");
    core.qxcnt_Rec_PSJSCanCelRdyGm("nope");
    core.qxcnt_Rec_PSJSCnt_Del("nope", "nope", true, true);
    EXPECT_EQ(core.jsState(1), 4);
    EXPECT_TRUE(timers.running.empty());
}

TEST_F(Knockout, AGameOfTheUserMeansPlaying)
{
    class Keeper : public TKZQXCntAreaRelay
    {
    public:
        explicit Keeper(TKZQXCntGmMng &m) : mng(m) { }
        void qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &l) override
        {
            for (const auto &g : l)
                mng.add_LstGmInfo({g.get()});
        }
        TKZQXCntGmMng &mng;
    } keeper(mng);
    core.set_NextArea(&keeper);
    IQXCntArea::TList<TKZQXGameInfo> games;
    // The game of u7 comes first and the user's own, u1, second, so looking at the first game
    // alone would miss it.
    for (const char *who : {"u7", "u1"}) {
        auto g = std::make_unique<TKZQXGameInfo>();
        g->qxgm_cntseqid = LV;
        g->qxgm_seqid = QStringLiteral("g-") + QLatin1String(who);
        g->qxgm_sctusid = QString::fromLatin1(who);
        games.push_back(std::move(g));
    }
    core.qxcnt_Rec_JSGame_PS(games);
    EXPECT_EQ(core.jsState(1), 2);
    EXPECT_EQ(core.jsStoredId(1), LV);
}

TEST_F(Knockout, OnlyTheFinalistsAreCongratulated)
{
    // The template is cut down to its second placeholder, so the message holds just the place
    // name. The runner-up is recognised here by nickname and the champion by id.
    dic.texts["QXCNT_MSG_PSJSCHPUS"] = "%2%";
    TKZQXCsmCntUserInfo champ, second;
    champ.csmctuser_id = "u5";
    second.csmctuser_nick = "me";
    core.qxcnt_Rec_JSPSLastGmOverChpIf(LV, champ, second);
    EXPECT_EQ(host.only("msg"), QStringList{"msg <QXGM_WINNAME_2>"});
    EXPECT_EQ(host.zonePane, 1);
    host.log.clear();
    second.csmctuser_nick = "other";
    core.qxcnt_Rec_JSPSLastGmOverChpIf(LV, champ, second);
    EXPECT_TRUE(host.only("msg").isEmpty());
    champ.csmctuser_id = "u1";
    core.qxcnt_Rec_JSPSLastGmOverChpIf(LV, champ, second);
    EXPECT_EQ(host.only("msg"), QStringList{"msg <QXGM_WINNAME_1>"});
}

} // namespace
