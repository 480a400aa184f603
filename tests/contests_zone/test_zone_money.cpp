#include "ZoneFakes.h"

#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"

#include <gtest/gtest.h>

namespace {

using ZoneMoney = ZoneCoreTest;

// Only an amount above 0 replaces a balance: 0, negative, empty and junk leave theirs.
TEST_F(ZoneMoney, BalancesAboveZeroReplaceTheirKind)
{
    core.qxmny_RefreshSelf({"0", "1500", "abc"});
    EXPECT_EQ(host.only("balances"), QStringList{"balances /1500/"});
    core.qxmny_RefreshSelf({"", "-3", " 7 "});
    EXPECT_EQ(host.only("balances").last(), "balances //7");
    // The score buttons follow the new money.
    EXPECT_FALSE(host.only("hall").isEmpty());
}

// Money sent and received: the note names the other user, kind, amount and commission; the own
// transfer frees the wallet's send button and is confirmed.
TEST_F(ZoneMoney, TransferNotes)
{
    dic.texts["MNY_MNYSENDMILINFO"] = "at%1% to%2%: %4% %3%.";
    dic.texts["MNY_MNYRECMILINFO"] = "%1%from%2%: %4% %3%.";
    dic.texts["MNY_COMMSIN"] = " (fee %1%)";
    dic.texts["MNY_COPPER"] = "copper";
    dic.texts["MNY_GOLD"] = "gold";
    core.qxmny_RspSdMoneyOk("20002", 3, "12000", {"0", "0", "8000"}, "120");
    EXPECT_EQ(host.only("wallet"), QStringList{"wallet ok at to 【 20002 】 : 12,000 copper. (fee 120)"});
    EXPECT_EQ(host.only("msg"), QStringList{"msg <MNY_MNYSENDOK>"});
    EXPECT_EQ(host.only("balances"), QStringList{"balances //8000"});
    host.log.clear();
    core.qxmny_RecUsSdMoney("10001", 1, "300", {"300", "", ""}, "0");
    EXPECT_EQ(host.only("msg"), QStringList{"msg from 【 10001 】 : 300 gold. (fee 0)"});
    EXPECT_EQ(host.only("balances"), QStringList{"balances 300//"});
    EXPECT_TRUE(host.only("wallet").isEmpty());
}

// Error code → text shown, wallet told.
TEST_F(ZoneMoney, ErrorCodesAsATable)
{
    struct Case
    {
        int32_t code;
        const char *shown; // "" none
        bool wallet;
    };
    for (const Case c : {Case{8001, "msg <MNY_ERRTRSBYNTEGH>", false}, Case{8008, "msg <MNY_ERRTRSBYSYS>", false},
                         Case{8005, "msg <MNY_ERRSNDBYNTEGH>", true}, Case{8007, "msg <MNY_ERRSNDBYNTUS>", true},
                         Case{8012, "msg <MNY_ERRSNDBYOVSF>", true}, Case{8009, "msg <MNY_ERRSNDBYSYS>", true},
                         Case{8013, "", true}}) {
        host.log.clear();
        core.qxmny_RspOpeError(c.code);
        EXPECT_EQ(host.only("msg"), *c.shown ? QStringList{QString::fromLatin1(c.shown)} : QStringList()) << c.code;
        EXPECT_EQ(host.only("wallet").size(), c.wallet ? 1 : 0) << c.code;
    }
    dic.texts["MNY_ERRSNDBYNTEGH"] = "no %1%";
    dic.texts["MNY_COPPER"] = "copper";
    host.log.clear();
    core.qxmny_RspOpeError(8006);
    EXPECT_EQ(host.only("wallet"), QStringList{"wallet no copper"});
}

class GameEnd : public ZoneCoreTest
{
protected:
    // A contest of the type with one game of the round, the user playing.
    void add(int32_t cnttype, int32_t round, int32_t stage = 3, bool stageActive = true)
    {
        TKZQXContestInfo c(CNT);
        c.qxcnt_type = cnttype;
        c.qxcnt_chstype = 1;
        c.qxcnt_nowstage = stage;
        c.qxcnt_Isactive = c.qxcnt_game_Isactive = true;
        c.qxcnt_stg_Isactive = stageActive;
        mng.add_NewContestGame(&c, {});
        TKZQXGameInfo g;
        g.qxgm_cntseqid = CNT;
        g.qxgm_seqid = GM;
        g.qxgm_cnttype = cnttype;
        g.qxgm_chstype = 1;
        g.qxgm_gmround = round;
        g.qxgm_fstusid = "u1";
        mng.add_LstGmInfo({&g});
        // The record takes the given type whatever its id says.
        mng.get_ContestInfo(CNT)->qxcnt_type = cnttype;
    }
    const QString CNT = QStringLiteral("2~x~1~5~7~0501~t");
    const QString GM = QStringLiteral("g1");
};

TEST_F(GameEnd, StatusCodesAsATable)
{
    struct Case
    {
        int32_t type, round, stage;
        bool stageActive, won, stoodOff;
        int32_t code;
    };
    for (const Case c : {Case{3, 1, 0, true, true, false, 1}, Case{3, 2, 0, true, true, false, 1},
                         Case{3, 1, 0, true, false, false, 0}, Case{3, 3, 0, true, false, false, 2},
                         Case{3, 3, 0, true, true, true, 0}, Case{4, 1, 3, true, false, false, 3},
                         Case{4, 1, 4, false, true, false, 0}, Case{4, 1, 2, true, true, false, 0},
                         Case{16, 1, 3, true, true, false, 4}, Case{16, 1, 3, true, false, false, 5},
                         Case{16, 1, 3, true, true, true, 6}}) {
        add(c.type, c.round, c.stage, c.stageActive);
        EXPECT_EQ(core.get_GmOverStatus(CNT, GM, c.won, c.stoodOff), c.code) << c.type << "/" << c.round;
    }
    EXPECT_EQ(core.get_GmOverStatus(CNT, "nope", true, false), 0);
    EXPECT_EQ(core.get_GmOverStatus("nope", GM, true, false), 0);
}

TEST_F(GameEnd, KnockoutGameOverOffersTheNextAndRechecksAfterTheQuestion)
{
    add(4, 1);
    self.self_jscntid_cc = CNT;
    host.answer = 1;
    core.doMsg_CntGmOver(1, CNT, GM, true, false);
    EXPECT_EQ(core.jsState(1), 4);
    EXPECT_EQ(host.only("query"), QStringList{"query 15 <QXGMOV_CNPQXS>"});
    EXPECT_EQ(host.only("js"), QStringList{"jsrdy " + CNT});

    // The contest went while the question was open: nothing is sent.
    host.log.clear();
    host.onAsk = [this] { mng.del_OneContestInfo(CNT); };
    core.doMsg_CntGmOver(1, CNT, GM, true, false);
    EXPECT_TRUE(host.only("js").isEmpty());
}

// A knockout game of a kind without knockout levels of its own (draughts) counts as chess for
// the waiting state, but OK readies the player nowhere: not in his chess level.
TEST_F(GameEnd, AKnockoutGameOfAnotherKindReadiesNothing)
{
    add(4, 1);
    self.self_jscntid_ic = CNT;
    host.answer = 1;
    core.doMsg_CntGmOver(3, CNT, GM, true, false);
    EXPECT_EQ(core.jsState(2), 4);
    EXPECT_EQ(host.only("query"), QStringList{"query 15 <QXGMOV_CNPQXS>"});
    EXPECT_TRUE(host.only("js").isEmpty());
    // The chess game itself still readies him.
    host.log.clear();
    core.doMsg_CntGmOver(2, CNT, GM, true, false);
    EXPECT_EQ(host.only("js"), QStringList{"jsrdy " + CNT});
}

TEST_F(GameEnd, AKnockoutGameOverLeavesTheListsOnlyItsPlayersWait)
{
    add(4, 1);
    core.dRec_CngGmStsChange(CNT, GM, 5, 1, "B+R");
    EXPECT_EQ(mng.get_GameInfo(GM), nullptr);
    EXPECT_EQ(core.jsState(1), 4);

    // Another user's game: it leaves the lists, the own state stays.
    self.jscnt_sts_cc = 1;
    add(4, 1);
    mng.get_GameInfo(GM)->qxgm_fstusid = "u7";
    core.dRec_CngGmStsChange(CNT, GM, 5, 1, "B+R");
    EXPECT_EQ(mng.get_GameInfo(GM), nullptr);
    EXPECT_EQ(core.jsState(1), 1);
    // Unknown games are ignored.
    core.dRec_CngGmStsChange(CNT, "nope", 5, 1, "");
    core.dRec_CngGmStsChange("nope", GM, 5, 1, "");
}

// A game's new state reaches the contest's pairing of that game and the player's own copy of his
// pairing, also when the game is a knockout game that is over and leaves the lists.
TEST_F(GameEnd, AGameStateReachesItsPairingAndThePlayersOwnCopy)
{
    add(4, 1);
    TKZQXCntUsVsTableInfo v;
    v.usvt_gmid = GM;
    v.usvt_usid_1 = "u1";
    v.usvt_usid_2 = "u2";
    v.usvt_gmstus = 3;
    mng.get_ContestInfo(CNT)->upd_USVtInfo(&v);
    TKZQXCntUserJSClrPtInfo e;
    e.cntseq_id = CNT;
    e.cuser_vtbinfo->update_UsVtInfo(&v);
    ASSERT_TRUE(self.add_JsCntInfo(&e));

    core.dRec_CngGmStsChange(CNT, GM, 4, -1, "");
    const TKZQXCntUsVsTableInfo *held = mng.get_ContestInfo(CNT)->get_OneUsVtInfo(GM);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->usvt_gmstus, 4);
    EXPECT_EQ(self.get_JsCntInfo(CNT)->cuser_vtbinfo->usvt_gmstus, 4);
    ASSERT_NE(mng.get_GameInfo(GM), nullptr);

    core.dRec_CngGmStsChange(CNT, GM, 5, 1, "B+R");
    EXPECT_EQ(mng.get_GameInfo(GM), nullptr);
    EXPECT_EQ(held->usvt_gmstus, 5);
    EXPECT_EQ(held->usvt_winner, 1);
    EXPECT_EQ(held->usvt_resscr, "B+R");
    const TKZQXCntUsVsTableInfo *own = self.get_JsCntInfo(CNT)->cuser_vtbinfo.get();
    EXPECT_EQ(own->usvt_gmstus, 5);
    EXPECT_EQ(own->usvt_winner, 1);
    EXPECT_EQ(own->usvt_resscr, "B+R");

    // Another player's pairing changes, the own copy stays.
    add(4, 1);
    v.usvt_usid_1 = "u7";
    v.usvt_gmstus = 3;
    mng.get_ContestInfo(CNT)->upd_USVtInfo(&v);
    mng.get_GameInfo(GM)->qxgm_fstusid = "u7";
    core.dRec_CngGmStsChange(CNT, GM, 4, -1, "");
    EXPECT_EQ(mng.get_ContestInfo(CNT)->get_OneUsVtInfo(GM)->usvt_gmstus, 4);
    EXPECT_EQ(own->usvt_gmstus, 5);
}

} // namespace
