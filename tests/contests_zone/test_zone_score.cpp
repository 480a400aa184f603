/*
 * Drives the zone core through registration, cancellation, stage ends and game results of score
 * contests and double-score contests, with the host, timers and dictionary replaced by fakes. A
 * test sets the user's state in self or the answers in host, calls the core as a click, a timer or
 * a server reply would, then reads the state, the button and the lines the host logged. A request
 * alone does not register the user; the confirming reply does, so the order of calls matters. Log
 * lines are picked by their beginning through host.only(), and the log is cleared between steps so
 * that earlier lines do not count. Contests must be in mng before notices about them have an
 * effect.
 */
#include "ZoneFakes.h"

#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The three amounts keep their order down to the host's log: bal("5", "0", "7") shows up there as
// "balances 5/0/7".
TKZMnyBalances bal(const char *g, const char *s, const char *c)
{
    return {QString::fromLatin1(g), QString::fromLatin1(s), QString::fromLatin1(c)};
}

using ScoreZone = ZoneCoreTest;

TEST_F(ScoreZone, ScoreBelowTheMinimumIsRefusedNamingIt)
{
    // One point under the limit of 4500, so the refusal is tested right at its edge.
    host.scores[0] = 4499;
    core.do_RgsOrCnlPsCnt(0);
    EXPECT_EQ(host.only("app"), QStringList());
    EXPECT_EQ(host.only("msg"), QStringList{"msg <QXCNT_MSG_PSLSMIN>"});
    EXPECT_FALSE(core.psBtn(0).enabled);

    // A key without a text is shown as the key in angle brackets. Giving it a text with
    // placeholders proves what is filled in: the kind's caption first, then the minimum.
    dic.texts["QXCNT_MSG_PSLSMIN"] = "%1% needs %2%";
    dic.texts["CAP_CPGO"] = "Go";
    host.log.clear();
    core.do_RgsOrCnlPsCnt(0);
    EXPECT_EQ(host.only("msg"), QStringList{"msg Go needs 4500"});

    // The minimum itself is enough: 4500 sends the request, starts the 10 second wait and leaves
    // the button off until a reply or the timer.
    host.scores[0] = 4500;
    host.log.clear();
    core.do_RgsOrCnlPsCnt(0);
    ASSERT_EQ(host.only("app").size(), 1);
    EXPECT_EQ(timers.interval(0), 10000);
    EXPECT_FALSE(core.psBtn(0).enabled);
}

// Button and timer after each operation mark, from the states 0 and 1.
struct MarkCase
{
    // In the table the state alone decides incnt (true for 1), while the mark decides the timer.
    // The button is enabled just in the rows where the timer is stopped.
    int32_t mark, state;
    int32_t timerMs; // 0: stopped
    bool incnt, enabled;
};

class ScoreMarks : public ZoneCoreTest, public ::testing::WithParamInterface<MarkCase>
{ };

TEST_P(ScoreMarks, SetTheButtonAndTheTimer)
{
    const MarkCase c = GetParam();
    self.scrcnt_sts_cc = c.state;
    // The timer already runs with 1 ms, a value no row expects. Marks 3 and 4 must therefore
    // really stop it, and the others must really restart it with their own interval.
    timers.start(1, 1);
    core.reSet_PsCntBtn_WhTmOpe(1, c.mark);
    EXPECT_EQ(timers.interval(1), c.timerMs);
    EXPECT_EQ(core.psBtn(1).incnt, c.incnt);
    EXPECT_EQ(core.psBtn(1).enabled, c.enabled);
    // The caption holds the dictionary key, not the translated text, so it is compared without
    // angle brackets.
    EXPECT_EQ(core.psBtn(1).caption, QString::fromLatin1(c.incnt ? "QXCNT_USCANCELCT_CC" : "QXCNT_USAPPCT_PS_CC"));
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreMarks,
                         ::testing::Values(MarkCase{1, 0, 10000, false, false}, MarkCase{1, 1, 10000, true, false},
                                           MarkCase{2, 1, 5000, true, false}, MarkCase{3, 0, 0, false, true},
                                           MarkCase{4, 0, 0, false, true}, MarkCase{5, 1, 5000, true, false}));

TEST_F(ScoreZone, ConfirmedRegistrationCanBeCancelledOnlyWhenTheTimerFired)
{
    core.do_RgsOrCnlPsCnt(0);
    core.rec_AppScrCnt_Ok(0, 2, "100", bal("5", "0", "7"), false, 0, 0, 0, 0, 3);
    EXPECT_EQ(self.scrcnt_sts_go, 1);
    // The confirmation replaces the 10 second wait for a reply by a 5 second pause, during which
    // the button already offers cancelling but stays off.
    EXPECT_EQ(timers.interval(0), 5000);
    EXPECT_TRUE(core.psBtn(0).incnt);
    EXPECT_FALSE(core.psBtn(0).enabled);
    EXPECT_EQ(host.only("balances"), QStringList{"balances 5/0/7"});
    EXPECT_EQ(host.zonePane, 1);
    EXPECT_EQ(host.hallPane, 1);
    // A click meanwhile sends a cancellation only from state 1 (the view keeps the button off).
    core.on_Timer(0);
    EXPECT_FALSE(timers.isActive(0));
    EXPECT_TRUE(core.psBtn(0).enabled);
    host.log.clear();
    // The same call that registered now cancels, because the state is 1.
    core.do_RgsOrCnlPsCnt(0);
    EXPECT_EQ(host.only("cancel"), QStringList{"cancel 0"});
    core.rec_CancelScrCnt_Ok(0, 2, "100", bal("5", "100", "7"));
    // State and button change with the reply to the cancellation, not with the click. Here the
    // button is free at once, without a further pause.
    EXPECT_EQ(self.scrcnt_sts_go, 0);
    EXPECT_FALSE(core.psBtn(0).incnt);
    EXPECT_TRUE(core.psBtn(0).enabled);
}

TEST_F(ScoreZone, AnUnansweredRequestFreesTheButtonOnlyWhenRegistered)
{
    // No reply comes, so the state of kind 2 is still 0 when the timer fires and the button stays
    // off. In the test before, the state was 1 and the same timer event enabled it.
    core.do_RgsOrCnlPsCnt(2);
    core.on_Timer(2);
    EXPECT_FALSE(core.psBtn(2).enabled);
}

TEST_F(ScoreZone, NotEnoughMoneyTurnsTheFeeCheckOn)
{
    core.do_RgsOrCnlPsCnt(0);
    // Code 15016 leads to the offer to buy instead of a message, and sets PsScr_AppChkMny so that
    // the next click asks the host about the fee first.
    core.rec_AppScrCntError(0, 15016);
    EXPECT_TRUE(core.PsScr_AppChkMny);
    EXPECT_EQ(host.only("buy").size(), 1);
    EXPECT_TRUE(host.only("msg").isEmpty());
    EXPECT_TRUE(core.psBtn(0).enabled);

    host.log.clear();
    // With the check turned on, a negative answer from the host stops the click before a request
    // goes out.
    host.feeOk = false;
    core.do_RgsOrCnlPsCnt(0);
    EXPECT_EQ(host.only("feecheck").size(), 1);
    EXPECT_TRUE(host.only("app").isEmpty());
    EXPECT_FALSE(core.psBtn(0).enabled);

    host.feeOk = true;
    host.log.clear();
    // A code without special handling just shows its error text, here err77.
    core.rec_AppScrCntError(0, 77);
    EXPECT_EQ(host.only("msg"), QStringList{"msg err77"});
}

TEST_F(ScoreZone, TheHallButtonShowsTheClientsKindOnly)
{
    // All kinds are reset, yet the hall gets a single line, the one for kind 1, which is the
    // client's own.
    host.clientKind = 1;
    self.scrcnt_sts_cc = 1;
    core.reSet_AllPsCntBtn();
    EXPECT_EQ(host.only("hall"), QStringList{"hall 1 1 1 <USGP_CNT_SCRCTCANCEL>"});
    // Before the scores are known nothing changes; a running timer keeps its button.
    host.log.clear();
    host.scoresKnown = false;
    core.reSet_AllPsCntBtn();
    EXPECT_TRUE(host.log.isEmpty());
    host.scoresKnown = true;
    // While a timer runs, the button belongs to the operation being waited for. A general refresh
    // that rewrote it would end the wait early.
    timers.start(1, 5000);
    core.reSet_AllPsCntBtn();
    EXPECT_TRUE(host.only("hall").isEmpty());
}

// Stage-end messages: last stage, promoted, money text, diamonds → message key or none.
struct StageCase
{
    // A last stage shows a win if there is money or diamonds: "0" with 500 diamonds still wins,
    // "0" with none shows nothing. The text naming both needs both, as with "300" and 500. Money
    // that is not a number, such as "x", counts as none. Before the last stage the choice is
    // between promoted and lost, whatever the money.
    bool last, promoted;
    const char *money;
    int32_t dmd;
    const char *shown; // "" for no message
};

class StageEnd : public ZoneCoreTest, public ::testing::WithParamInterface<StageCase>
{ };

TEST_P(StageEnd, ShowsTheRightText)
{
    const StageCase c = GetParam();
    TKZQXContestInfo cnt(QStringLiteral("2~x~0~5~7~0501~t"));
    std::vector<const TKZQXContestInfo *> none;
    // The contest has to be held by the manager first, since a stage end for an unknown id is
    // ignored and the rows expecting no message would then pass for the wrong reason.
    mng.add_NewContestGame(&cnt, {});
    ASSERT_NE(mng.get_ContestInfo(cnt.qxcnt_seqid), nullptr);
    core.rec_ScrCntStgOver(cnt.qxcnt_seqid, 1, c.last, c.promoted, 1, 1, QString::fromLatin1(c.money),
                           bal("1", "2", "3"), c.dmd);
    const QStringList msgs = host.only("msg");
    if (*c.shown) {
        ASSERT_EQ(msgs.size(), 1);
        EXPECT_EQ(msgs.front(), QStringLiteral("msg <%1>").arg(QString::fromLatin1(c.shown)));
    } else {
        EXPECT_TRUE(msgs.isEmpty());
    }
    // Diamonds are reported to the host apart from the message, and only for an amount above 0.
    EXPECT_EQ(host.only("diamonds").size(), c.dmd > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, StageEnd,
                         ::testing::Values(StageCase{true, false, "0", 500, "QXGM_SRCTWIN"},
                                           StageCase{true, false, "300", 500, "QXGM_SRCTWIN_DMDCP"},
                                           StageCase{true, false, "300", 0, "QXGM_SRCTWIN"},
                                           StageCase{true, false, "x", 0, ""}, StageCase{true, false, "0", 0, ""},
                                           StageCase{false, true, "0", 0, "QXGM_SRCTUPD"},
                                           StageCase{false, false, "0", 0, "QXGM_SRCTLOST"}));

TEST_F(ScoreZone, NoticesForUnknownContestsChangeNothing)
{
    // State 2 is set beforehand because a notice wrongly accepted as the end of a contest would
    // reset it.
    self.scrcnt_sts_go = 2;
    core.rec_ScrCntStgOver(QStringLiteral("nope"), 1, true, false, 1, 1, "50", bal("1", "2", "3"), 0);
    core.rec_SelfDBScrCntOver(QStringLiteral("nope"), QStringLiteral("g"), 1, 1, "5", bal("1", "2", "3"));
    core.rec_SelfDBScrCntOver(QStringLiteral("nope"), QStringLiteral("g"));
    core.rec_ScrCntDel(QStringLiteral("nope"));
    EXPECT_EQ(self.scrcnt_sts_go, 2);
    EXPECT_TRUE(host.only("msg").isEmpty());
    EXPECT_TRUE(host.only("ask").isEmpty());
}

TEST_F(ScoreZone, ActivationAndScoreChangesAreKept)
{
    core.dRec_QXScrCntAtvNow(false);
    EXPECT_FALSE(core.CANRGS_QXSCRCNT);
    core.qxcnt_Rec_SelfCtScrChg(2, 6100);
    EXPECT_EQ(host.scores[2], 6100);
    EXPECT_EQ(host.zonePane, 1);
    // Kind 9 does not exist, so the change is dropped and the count of pane writes stays at 1.
    core.qxcnt_Rec_SelfCtScrChg(9, 1);
    EXPECT_EQ(host.zonePane, 1);
}

// ---- double-score contest

class DoubleScore : public ZoneCoreTest
{
protected:
    // A double-score contest with the user's game in room 12.
    void formGame(int32_t kind = 0)
    {
        // Contest and game must agree on the kind and on the contest id, which is how the game
        // finds its contest. The core passes both records on to the next area, so a test that
        // looks them up later must set a keeping receiver before calling this.
        TKZQXContestInfo cnt(CNT);
        cnt.qxcnt_chstype = kind;
        TKZQXGameInfo gm;
        gm.qxgm_cntseqid = cnt.qxcnt_seqid;
        gm.qxgm_seqid = GM;
        gm.qxgm_chstype = kind;
        gm.qxgm_rmid = 12;
        gm.qxgm_fstusid = "u1";
        gm.qxgm_sctusid = "u2";
        core.rec_NewScrCnt(cnt, gm);
    }
    const QString CNT = QStringLiteral("2~x~0~7~3~0501~d");
    const QString GM = QStringLiteral("g1");
};

TEST_F(DoubleScore, RegistersCancelsAndPlays)
{
    // Without a next area the core must still follow the replies, as the states live in self and
    // not in the records.
    core.set_NextArea(nullptr);
    core.do_RgsOrCnlDBScrCnt(1);
    core.rec_AppDBScrCnt_Ok(1);
    EXPECT_EQ(self.dbcnt_sts_cc, 1);
    core.do_RgsOrCnlDBScrCnt(1);
    core.rec_CancelDBScrCnt_Ok(1, 1, "10", bal("0", "9", "0"));
    EXPECT_EQ(self.dbcnt_sts_cc, 0);
    // The filter "d" catches dbapp and dbcancel together, which also proves their order.
    EXPECT_EQ(host.only("d"), (QStringList{"dbapp 1", "dbcancel 1"}));
    EXPECT_EQ(host.only("balances"), QStringList{"balances 0/9/0"});
    core.do_RgsOrCnlDBScrCnt(3); // draughts has none
    EXPECT_EQ(host.only("d").size(), 2);
}

TEST_F(DoubleScore, ResultFiveClosesTheRoomAfterTheQuestion)
{
    // The relay's next receiver keeps the records in the test as in the program.
    class Keeper : public TKZQXCntAreaRelay
    {
    public:
        explicit Keeper(TKZQXCntGmMng &m) : mng(m) { }
        // Storing both records here is what makes the look-ups in the core succeed after
        // formGame(); rec_DBScrCntOver removes them again.
        void rec_NewScrCnt(const TKZQXContestInfo &c, const TKZQXGameInfo &g) override { mng.add_NewDBScrCnt(&c, &g); }
        void rec_DBScrCntOver(const QString &id) override { mng.del_OneContestInfo(id); }
        TKZQXCntGmMng &mng;
    } keeper(mng);
    core.set_NextArea(&keeper);
    formGame(0);
    ASSERT_NE(core.get_GameInfo(GM), nullptr);
    EXPECT_EQ(self.dbcnt_sts_go, 2);

    host.answer = 1;
    core.rec_SelfDBScrCntOver(CNT, GM, 5, 1, "0", bal("1", "2", "3"));
    EXPECT_EQ(self.dbcnt_sts_go, 0);
    EXPECT_EQ(core.get_ContestInfo(CNT), nullptr);
    // The whole log is compared, so the order counts too: balances first, then the game's end, the
    // question, the new registration and last the closing of room 12. The room number has to
    // survive the removal of the game's records.
    EXPECT_EQ(host.log,
              (QStringList{"balances 1/2/3", "gameover 0 12 4", "ask <QXGM_DBSRC_VIDUNQ>", "dbapp 0", "close 12"}));
}

TEST_F(DoubleScore, NoSecondRegistrationWhenOneWasMadeDuringTheQuestion)
{
    class Keeper : public TKZQXCntAreaRelay
    {
    public:
        explicit Keeper(TKZQXCntGmMng &m) : mng(m) { }
        void rec_NewScrCnt(const TKZQXContestInfo &c, const TKZQXGameInfo &g) override { mng.add_NewDBScrCnt(&c, &g); }
        void rec_DBScrCntOver(const QString &id) override { mng.del_OneContestInfo(id); }
        TKZQXCntGmMng &mng;
    } keeper(mng);
    core.set_NextArea(&keeper);
    formGame(2);
    host.answer = 1;
    // Imitates a confirmation arriving while the question is still open. The state must therefore
    // be read again after the answer; relying on the value from before would register the user
    // twice.
    host.onAsk = [this] { core.rec_AppDBScrCnt_Ok(2); };
    dic.texts["QXGM_DBSRC_WIN"] = "won %1%";
    dic.texts["QXGM_SRCTWIN_CUT"] = "%1% %2%";
    dic.texts["MNY_GOLD"] = "gold";
    core.rec_SelfDBScrCntOver(CNT, GM, 1, 1, "40", bal("1", "2", "3"));
    // Two texts are nested: the amount and its kind give "40 gold", which then fills the
    // placeholder of the win text.
    EXPECT_EQ(host.only("ask"), QStringList{"ask won 40 gold"});
    EXPECT_TRUE(host.only("dbapp").isEmpty());
    EXPECT_EQ(host.only("msg"), QStringList{"msg <QXCNT_USANYCNT_BEINERR>"}); // named instead
    EXPECT_TRUE(host.only("close").isEmpty());
}

// ---- look-ups

TEST_F(ScoreZone, LookUpsAreNullWithoutAManager)
{
    TKZQXCntZoneCore bare(&host, &timers, nullptr, nullptr);
    EXPECT_EQ(bare.get_ContestInfo("x"), nullptr);
    EXPECT_EQ(bare.get_GameInfo("x"), nullptr);
    EXPECT_EQ(bare.get_ContestInfo_WithGmId("x"), nullptr);
    EXPECT_FALSE(bare.is_EqNameCsmCt("Cup"));
    EXPECT_EQ(bare.scrState(0), 0);
    bare.do_RgsOrCnlPsCnt(0); // no store: nothing registered, no crash
}

TEST_F(ScoreZone, ATakenNameSuggestsTheFirstFreeNumber)
{
    dic.texts["QXCSMCT_MSG_CRTCNMSG"] = "%1%>%2%";
    int i = 0;
    for (const char *name : {"Cup", "Cup-1"}) {
        TKZQXContestInfo c(QStringLiteral("2~x~0~91~u9~0501~%1").arg(i++));
        c.qxcnt_name = QString::fromLatin1(name);
        mng.add_NewCsmCtBaseInfo(&c, true);
    }
    // Both outputs start with old content to show that a free name empties them instead of leaving
    // them as they were.
    QString msg = "old", sug = "old";
    EXPECT_FALSE(core.is_EqNameCsmCt("Bowl", msg, sug));
    EXPECT_TRUE(msg.isEmpty() && sug.isEmpty());
    EXPECT_TRUE(core.is_EqNameCsmCt("Cup", msg, sug));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_EXEQNMCT>");
    // Cup and Cup-1 are taken, so counting up from 1 stops at Cup-2.
    EXPECT_EQ(sug, "Cup>Cup-2");
}

TEST_F(ScoreZone, OwnRunningContestsAreLimited)
{
    dic.texts["QXCSMCT_MSG_MAXCSMCUT"] = "max %1%";
    for (int i = 0; i < 3; ++i) {
        // The fifth part of the id names the owner, here u1, the user himself. With three contests
        // of his own a limit of 4 still allows one more, while a limit of 3 is reached; a manager
        // is exempt from it.
        TKZQXContestInfo c(QStringLiteral("2~x~0~91~u1~0501~%1").arg(i));
        c.qxcnt_name = QStringLiteral("n%1").arg(i);
        mng.add_NewCsmCtBaseInfo(&c, true);
    }
    QString msg;
    EXPECT_TRUE(core.is_SelfCanCrtMoreCt(4, msg));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_FALSE(core.is_SelfCanCrtMoreCt(3, msg));
    EXPECT_EQ(msg, "max 3");
    host.manager = true;
    EXPECT_TRUE(core.is_SelfCanCrtMoreCt(3, msg));
}

} // namespace

namespace {

// The double-score state of a kind after one operation: requests never change it, replies do;
// no timer runs and the hall keeps its own buttons.
struct DBCase
{
    // The name does more than label the row: the test body compares it to take the room tab away,
    // and it becomes part of the test's name. Renaming a row can change what it tests, and names
    // must stay unique.
    const char *name;
    int32_t state;
    std::function<void(TKZQXCntZoneCore &)> op;
    const char *sent; // "" for nothing
    int32_t after;
};

class DoubleScoreStates : public ZoneCoreTest, public ::testing::WithParamInterface<DBCase>
{ };

TEST_P(DoubleScoreStates, FollowTheReplies)
{
    const DBCase &c = GetParam();
    core.set_NextArea(nullptr);
    // The operations in the table all act on kind 2, whose state is this field.
    self.dbcnt_sts_ic = c.state;
    host.roomFree = std::string(c.name) != "click without a room tab";
    c.op(core);
    // The filter "db" leaves out the balance lines that replies with a fee or refund also log.
    const QStringList sent = host.only("db");
    EXPECT_EQ(sent, *c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList{}) << c.name;
    EXPECT_EQ(self.dbcnt_sts_ic, c.after) << c.name;
    EXPECT_TRUE(timers.running.empty()) << c.name;
}

const auto click = [](TKZQXCntZoneCore &z) { z.do_RgsOrCnlDBScrCnt(2); };
// Unlike a click, this never registers: from state 0 or 2 nothing is sent, and only from 1 does a
// cancellation go out.
const auto cancelOnly = [](TKZQXCntZoneCore &z) { z.do_CnlDBScrCnt(2); };

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleScoreStates,
    ::testing::Values(
        DBCase{"click registers", 0, click, "dbapp 2", 0}, DBCase{"click cancels", 1, click, "dbcancel 2", 1},
        DBCase{"click while playing", 2, click, "", 2}, DBCase{"click without a room tab", 0, click, "", 0},
        DBCase{"game accepted cancels", 1, cancelOnly, "dbcancel 2", 1},
        DBCase{"game accepted unregistered", 0, cancelOnly, "", 0},
        DBCase{"game accepted while playing", 2, cancelOnly, "", 2},
        DBCase{"confirmed", 0, [](TKZQXCntZoneCore &z) { z.rec_AppDBScrCnt_Ok(2); }, "", 1},
        DBCase{"confirmed with fee", 0,
               [](TKZQXCntZoneCore &z) { z.rec_AppDBScrCnt_Ok(2, 2, "5", bal("1", "2", "3"), false, 0, 0); }, "", 1},
        DBCase{"refused", 0, [](TKZQXCntZoneCore &z) { z.rec_AppDBScrCntError(2, 15016); }, "", 0},
        DBCase{"cancelled", 1, [](TKZQXCntZoneCore &z) { z.rec_CancelDBScrCnt_Ok(2); }, "", 0},
        DBCase{"cancelled with refund", 1,
               [](TKZQXCntZoneCore &z) { z.rec_CancelDBScrCnt_Ok(2, 1, "5", bal("1", "2", "3")); }, "", 0},
        DBCase{"cancel refused", 1, [](TKZQXCntZoneCore &z) { z.rec_CancelDBScrCntError(2, 9); }, "", 1}),
    [](const ::testing::TestParamInfo<DBCase> &i) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
        // spaces are replaced.
        std::string n = i.param.name;
        for (char &ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST_F(DoubleScore, RefusalForMoneyOffersToBuyAndTurnsTheCheckOn)
{
    core.rec_AppDBScrCntError(0, 15016);
    EXPECT_TRUE(core.DBScr_AppChkMny);
    EXPECT_EQ(host.only("buy"), QStringList{"buy"});
    EXPECT_TRUE(host.only("msg").isEmpty());
    // The check is not consulted by the registration itself.
    core.do_RgsOrCnlDBScrCnt(0);
    EXPECT_EQ(host.only("dbapp"), QStringList{"dbapp 0"});
    EXPECT_TRUE(core.doCan_AppDbScrGm(0));
}

} // namespace

namespace {

TEST_F(ScoreZone, InitialScoresOfTheOwnUserAreKnownAndShown)
{
    dic.texts["QXCNT_USSCOR_INIOK"] = "go %1% cc %2% ic %3%";
    host.log.clear();
    // The whole log is compared, so a message or a change of the user's own scores would fail the
    // test.
    core.dRec_IniScoreUs(QStringLiteral("u2"), 1, 2, 3); // another member: his record only
    EXPECT_EQ(host.log, QStringList{"member u2 1 2 3"});
    host.log.clear();
    core.dRec_IniScoreUs(QStringLiteral("u1"), 4500, 1200, 0);
    EXPECT_EQ(host.scores[0], 4500);
    EXPECT_EQ(host.scores[1], 1200);
    EXPECT_EQ(host.scores[2], 0);
    ASSERT_EQ(host.only("msg").size(), 1);
    const QString m = host.only("msg").first();
    // Only the fixed parts around the brackets are checked; what stands between them for each
    // score is left open.
    EXPECT_TRUE(m.startsWith("msg go 4500【 ")) << m.toStdString();
    EXPECT_TRUE(m.contains(" 】 cc 1200【 ")) << m.toStdString();
    EXPECT_TRUE(m.endsWith(" 】")) << m.toStdString();
    EXPECT_TRUE(host.log.contains("known"));

    host.log.clear();
    core.dRec_IniScoreUs_Error(7);
    EXPECT_EQ(host.only("msg"), QStringList{"msg err7"});
}

} // namespace
