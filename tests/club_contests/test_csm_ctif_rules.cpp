/*
 * Tests the decision rules behind the contest window without building a window: which controls a
 * viewer gets, whether a registration, an injection or a league setting may be sent, and which
 * text refuses it. The fixture points the shared user context and contest zone at its own objects;
 * each test then builds its input, calls the static rule functions and compares what they return.
 * Expected messages are looked up by key in the dictionary the context uses, so the tests do not
 * depend on wording. Context and zone are global, so the old values must be put back after each
 * test.
 */
#include "CFileLangDic.h"
#include "CKZCsmCtIfRules.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CsmCtIfFakes.h"

#include <gtest/gtest.h>

namespace csmctif_rules_test {

// The globals hold plain pointers to dic, me and zone, which live only as long as one test. SetUp
// installs them and TearDown takes them out before the members are destroyed.
class CsmCtIfRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = tenroCtx();
        // The reset has to come before the two assignments below, because it would wipe them. It
        // also keeps values left by an earlier test out of this one.
        tenroCtx() = TTenroContext();
        tenroCtx().LANG_DIC = &dic;
        tenroCtx().USER_INFO = &me;
        me.user_id = QStringLiteral("b");
        me.user_nickname = QStringLiteral("Bee");
        me.omny_copp = 1000000;
        savedZone = qxCntEnv().ZONE;
        qxCntEnv().ZONE = &zone;
    }
    void TearDown() override
    {
        qxCntEnv().ZONE = savedZone;
        tenroCtx() = saved;
    }
    // A team two-stage contest open for registration, anybody on both sides, injections allowed.
    TKZQXCsmCntClrInfo &gdb(int32_t stage = 2)
    {
        TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("G1"), CSMCT_GDB, stage);
        r.qxcsmct_gdbrgsstus = 1;
        r.qxcsmct_owuserid = QStringLiteral("m");
        r.qxcsmct_owusernick = QStringLiteral("Boss");
        r.qxcsmct_gpnmlist = {QStringLiteral("Red"), QStringLiteral("Blue")};
        // One restriction entry for each of the two sides. The list owns its entries through
        // unique_ptr, so each side needs a new object.
        for (int i = 0; i < 2; ++i)
            r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
        r.qxcsmct_pmtjnvnt = true;
        r.qxcsmct_injetmin = 10000;
        r.qxcsmct_rstfee = 5000;
        return r;
    }
    QString T(const char *k) const { return dic.get_String(QLatin1String(k)); }

    TFileLangDic dic;
    TTenroUserInfo me;
    TCsmCtIfFakeZone zone;
    IQXCntZone *savedZone = nullptr;
    TTenroContext saved;
};

// Each row gives view_State one input and compares ten output fields. The two gdb rows at stage 2
// differ only in the organiser flag, and of the outputs only ijtInputs changes, from true to
// false.
TEST_F(CsmCtIfRulesTest, ViewStateTable)
{
    struct Case
    {
        const char *what;
        TCsmCtIfIn in;
        // The rows fill these flags by position, and they share one type, so inserting a flag in
        // the middle would shift the rows without a compiler error. Add new ones at the end.
        bool mng, inputs, nickTab, preDel, destroy, nmOver, edRgs, vdOk, gmStart, gmStop;
    };
    // Injections stay permitted in every row, so a false ijtInputs must come from the contest type
    // or the organiser flag and not from a contest that forbids them.
    auto in = [](int32_t t, int32_t stage, bool act, bool org, bool mng, int32_t vd = 0) {
        TCsmCtIfIn i;
        i.cttype = t;
        i.stage = stage;
        i.stgactive = act;
        i.organiser = org;
        i.cntmng = mng;
        i.pmtijt = true;
        i.canijt = true;
        i.vdstate = vd;
        return i;
    };
    // Compare neighbouring rows to read the rules. The pdb rows differ in stgactive alone: active
    // registration hides the nickname tab, inactive shows it. The plg rows swap gmStart and gmStop
    // in the same way, and stage 99 swaps preDel and destroy against stage 3.
    const Case cases[] = {
        {"gdb player in registration", in(CSMCT_GDB, 2, false, false, false), false, true, true, true, false, false,
         true, false, false, false},
        {"gdb organiser", in(CSMCT_GDB, 2, false, true, false), false, false, true, true, false, false, true, false,
         false, false},
        {"gdb manager playing", in(CSMCT_GDB, 3, true, false, true), true, true, true, true, false, true, false, false,
         false, false},
        {"gdb over counted", in(CSMCT_GDB, 99, false, false, true, 1), true, true, true, false, true, false, false,
         true, false, false},
        {"pdb open registration", in(CSMCT_PDB, 2, true, false, true), true, true, false, true, false, false, false,
         false, false, false},
        {"pdb closed registration", in(CSMCT_PDB, 2, false, false, true), true, true, true, true, false, false, false,
         false, false, false},
        {"prt playing", in(CSMCT_PRT, 3, true, false, true), true, true, true, true, false, true, false, false, false,
         false},
        {"plg stopped", in(CSMCT_PLG, 3, false, false, true), true, false, true, true, false, true, false, false, true,
         false},
        {"plg running", in(CSMCT_PLG, 3, true, false, true), true, false, true, true, false, true, false, false, false,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TCsmCtIfState s = TKZCsmCtIfRules::view_State(c.in);
        EXPECT_EQ(s.mngShown, c.mng);
        EXPECT_EQ(s.ijtInputs, c.inputs);
        EXPECT_EQ(s.nickTab, c.nickTab);
        EXPECT_EQ(s.preDel, c.preDel);
        EXPECT_EQ(s.destroy, c.destroy);
        EXPECT_EQ(s.nmOver, c.nmOver);
        EXPECT_EQ(s.edRgs, c.edRgs);
        EXPECT_EQ(s.vdOk, c.vdOk);
        EXPECT_EQ(s.gmStart, c.gmStart);
        EXPECT_EQ(s.gmStop, c.gmStop);
    }
}

// The contest belongs to user m, called Boss. Either match is enough: b with Bee fails on both, m
// with Other passes by the id alone.
TEST_F(CsmCtIfRulesTest, OrganiserByIdOrNickname)
{
    TKZQXCsmCntClrInfo &r = gdb();
    EXPECT_FALSE(TKZCsmCtIfRules::in_Of(r, QStringLiteral("b"), QStringLiteral("Bee"), false).organiser);
    EXPECT_TRUE(TKZCsmCtIfRules::in_Of(r, QStringLiteral("m"), QStringLiteral("Other"), false).organiser);
    // Another user who carries the organiser's nickname counts as him.
    EXPECT_TRUE(TKZCsmCtIfRules::in_Of(r, QStringLiteral("x"), QStringLiteral("Boss"), false).organiser);
    // The match by nickname reaches the screen too: this viewer loses the injection inputs
    // although the contest permits injections.
    EXPECT_FALSE(
        TKZCsmCtIfRules::view_State(TKZCsmCtIfRules::in_Of(r, QStringLiteral("x"), QStringLiteral("Boss"), false))
            .ijtInputs);
}

TEST_F(CsmCtIfRulesTest, SidesTeamsAndScores)
{
    EXPECT_EQ(TKZCsmCtIfRules::side_Of(QStringLiteral("1")), 1);
    EXPECT_EQ(TKZCsmCtIfRules::side_Of(QStringLiteral("2")), 2);
    // Only the text 1 means side 1. Unknown and empty values fall to side 2, so a registrant with
    // a damaged side still appears somewhere.
    EXPECT_EQ(TKZCsmCtIfRules::side_Of(QStringLiteral("7")), 2);
    EXPECT_EQ(TKZCsmCtIfRules::side_Of(QString()), 2);
    EXPECT_EQ(TKZCsmCtIfRules::gpg_Teams(2), 2);
    EXPECT_EQ(TKZCsmCtIfRules::gpg_Teams(3), 3);
    EXPECT_EQ(TKZCsmCtIfRules::gpg_Teams(4), 4);
    // Two and three teams are taken as they are; a count above the range ends at four, the largest
    // layout.
    EXPECT_EQ(TKZCsmCtIfRules::gpg_Teams(9), 4);
    EXPECT_STREQ(TKZCsmCtIfRules::kind_CaptionKey(CSMCT_FQ, 3, "F"), "QXCSMCT_TP_PSFANQI_3");
    EXPECT_STREQ(TKZCsmCtIfRules::kind_CaptionKey(CSMCT_FQ, 5, "F"), "QXCSMCT_TP_PSFANQI_5");
    // Lengths other than 3 and 5 share the last key, and a type other than CSMCT_FQ gets the
    // caller's fallback back.
    EXPECT_STREQ(TKZCsmCtIfRules::kind_CaptionKey(CSMCT_FQ, 4, "F"), "QXCSMCT_TP_PSFANQI_7");
    EXPECT_STREQ(TKZCsmCtIfRules::kind_CaptionKey(CSMCT_GDB, 3, "F"), "F");
    // Scores are held in tenths. 15 reads 1.5, 20 drops its zero decimal, and -5 must keep its
    // sign although its whole part is 0.
    EXPECT_EQ(TKZCsmCtIfRules::score_Text(15), QStringLiteral("1.5"));
    EXPECT_EQ(TKZCsmCtIfRules::score_Text(20), QStringLiteral("2"));
    EXPECT_EQ(TKZCsmCtIfRules::score_Text(-5), QStringLiteral("-0.5"));
    // Grouping commas are removed before reading; another stray character makes the whole amount 0
    // instead of keeping the leading digits.
    EXPECT_EQ(TKZCsmCtIfRules::money_Of(QStringLiteral("20,000")), 20000);
    EXPECT_EQ(TKZCsmCtIfRules::money_Of(QStringLiteral("2x0")), 0);
}

TEST_F(CsmCtIfRulesTest, RegisterChecks)
{
    TKZQXCsmCntClrInfo &r = gdb();
    TCsmCtIfCheck c = TKZCsmCtIfRules::chk_Register(r, 2, 1000000);
    EXPECT_TRUE(c.ok);
    // The fee against the own copper goes to the buy-money box.
    c = TKZCsmCtIfRules::chk_Register(r, 2, 4999);
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.buyMny);
    EXPECT_TRUE(c.text.contains(QStringLiteral("5,000")));
    // Registration closed, or already registered: the model's refusal.
    r.qxcsmct_gdbrgsstus = 0;
    // The copper is ample here, so the refusal can only come from the closed registration, and the
    // buy-money box must not be offered.
    c = TKZCsmCtIfRules::chk_Register(r, 1, 1000000);
    EXPECT_FALSE(c.ok);
    EXPECT_FALSE(c.buyMny);
    EXPECT_EQ(c.text, T("QXCSMCT_RLM_NOACTV"));
}

TEST_F(CsmCtIfRulesTest, InjectChecks)
{
    TKZQXCsmCntClrInfo &r = gdb();
    const TKZQXContestInfo *b = zone.get_CsmCntBaseInfo(QStringLiteral("G1"));
    // The rows are picked to separate the rules: 15,000 passes the 10,000 minimum and the own
    // copper but is one and a half units, while 2,000,000 is a whole number of units and fails
    // only against the 1,000,000 copper.
    struct Case
    {
        const char *amount;
        const char *side;
        bool ok;
        bool buy;
    } cases[] = {
        {"20,000", "2", true, false},
        {"abc", "2", false, false},      // unreadable counts as 0, below the minimum
        {"15,000", "2", false, false},   // not a multiple of the unit
        {"2,000,000", "2", false, true}, // more than the own copper
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        const TCsmCtIfCheck k = TKZCsmCtIfRules::chk_Inject(&r, b, QLatin1String(c.amount), QLatin1String(c.side));
        EXPECT_EQ(k.ok, c.ok) << k.text.toStdString();
        EXPECT_EQ(k.buyMny, c.buy);
    }
    // A registrant backs only his own side; a second injection keeps the first one's side.
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("b");
    u.csmctuser_nick = QStringLiteral("Bee");
    u.csmctuser_appwhich = QStringLiteral("2");
    r.add_OneRgsUsInfo(&u, false);
    TCsmCtIfCheck k = TKZCsmCtIfRules::chk_Inject(&r, b, QStringLiteral("20,000"), QStringLiteral("1"));
    EXPECT_FALSE(k.ok);
    EXPECT_EQ(k.text, T("QXCSMCT_MSG_IJTRGSN").replace(QStringLiteral("%1%"), QStringLiteral("Blue")));
    // The registration has to go first, or the next refusal could still come from it and not from
    // the earlier injection.
    r.del_OneRgsUsInfo(QStringLiteral("b"));
    TKZQXCsmCntJnVntInfo e;
    e.csmctjvt_userid = QStringLiteral("b");
    e.csmctjvt_usernick = QStringLiteral("Bee");
    e.csmctjvt_count = 20000;
    e.csmctjvt_asgnwin = QStringLiteral("2");
    r.add_OneIjtInfo(&e);
    k = TKZCsmCtIfRules::chk_Inject(&r, b, QStringLiteral("20,000"), QStringLiteral("1"));
    EXPECT_FALSE(k.ok);
    EXPECT_TRUE(k.text.startsWith(T("QXCSMCT_MSG_IJTNTEQ").left(4)));
    // The zone's record decides the stage; a missing one is data loss.
    zone.bases[QStringLiteral("G1")]->qxcnt_nowstage = 99;
    // Amount and side are valid and agree with the earlier injection, so the changed stage alone
    // explains this refusal and the next one.
    EXPECT_EQ(TKZCsmCtIfRules::chk_Inject(&r, b, QStringLiteral("20,000"), QStringLiteral("2")).text,
              T("QXCSMCT_MSG_SLCTOV"));
    zone.bases[QStringLiteral("G1")]->qxcnt_nowstage = 3;
    EXPECT_EQ(TKZCsmCtIfRules::chk_Inject(&r, b, QStringLiteral("20,000"), QStringLiteral("2")).text,
              T("QXCSMCT_MSG_IVTINRGS"));
    EXPECT_EQ(TKZCsmCtIfRules::chk_Inject(&r, nullptr, QStringLiteral("20,000"), QStringLiteral("2")).text,
              T("USGP_CNT_SCRDATALOSE"));
}

TEST_F(CsmCtIfRulesTest, RegisterOnBehalfReport)
{
    EXPECT_TRUE(TKZCsmCtIfRules::report_URgs(0, QString(), {}, {}).isEmpty());
    const QStringList lines = TKZCsmCtIfRules::report_URgs(0, QString(), {QStringLiteral("Ann")},
                                                           {QStringLiteral("Bo"), QStringLiteral("Cy")});
    ASSERT_FALSE(lines.isEmpty());
    // The total is not passed in but counted from the two lists: 1 registered plus 2 refused gives
    // 3.
    EXPECT_EQ(lines.first(), T("QXCSMCT_MNG_MURST")
                                 .replace(QStringLiteral("%1%"), QStringLiteral("3"))
                                 .replace(QStringLiteral("%2%"), QStringLiteral("1"))
                                 .replace(QStringLiteral("%3%"), QStringLiteral("2")));
    // The registered names start two lines below their heading, the refused ones directly below
    // theirs and run to the end of the report.
    EXPECT_EQ(lines.mid(lines.indexOf(T("QXCSMCT_MNG_MOKLT")) + 2, 1), QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(lines.mid(lines.indexOf(T("QXCSMCT_MNG_MFALT")) + 1),
              (QStringList{QStringLiteral("Bo"), QStringLiteral("Cy")}));
    const QStringList failed = TKZCsmCtIfRules::report_URgs(17003, QStringLiteral("E"), {}, {});
    EXPECT_EQ(failed, (QStringList{T("USGP_MNY_OPEFAIL"), QString(), QStringLiteral("E")}));

    TKZQXCsmCntClrInfo &r = gdb();
    QStringList nicks;
    // Entries are trimmed before they are counted, so a list of blanks is the same as an empty
    // one. The cleaned names come back through nicks in their old order.
    EXPECT_EQ(TKZCsmCtIfRules::chk_URgs(r, {QStringLiteral("  "), QString()}, 1, nicks).text, T("USGP_MSG_SRUSEMP"));
    EXPECT_TRUE(TKZCsmCtIfRules::chk_URgs(r, {QStringLiteral(" Ann "), QString(), QStringLiteral("Bo")}, 1, nicks).ok);
    EXPECT_EQ(nicks, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo")}));
}

TEST_F(CsmCtIfRulesTest, LeagueSpecialTimesAndCount)
{
    TCsmCtIfCheck c = TKZCsmCtIfRules::chk_SpcTimes({QStringLiteral("21:00"), QStringLiteral(" 21:30 ")}, QString());
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.target, QStringLiteral("21:00;21:30"));
    c = TKZCsmCtIfRules::chk_SpcTimes({QStringLiteral("21:00"), QStringLiteral("9:00")}, QString());
    EXPECT_FALSE(c.ok);
    // The message names the entry by its position counted from 1 and repeats its text. 9:00 fails
    // for its one-digit hour, 24:00 below for an hour that does not exist.
    EXPECT_EQ(c.text, T("MSG_INPUT_ERROR2") + QStringLiteral(" 2 9:00"));
    EXPECT_EQ(TKZCsmCtIfRules::chk_SpcTimes({QStringLiteral("24:00")}, QString()).text,
              T("MSG_INPUT_ERROR2") + QStringLiteral(" 1 24:00"));
    EXPECT_EQ(TKZCsmCtIfRules::chk_SpcTimes({QString()}, QString()).text, T("MSG_INPUT_ERROR2"));
    EXPECT_EQ(TKZCsmCtIfRules::chk_SpcTimes({QStringLiteral("21:00")}, QStringLiteral("21:00")).text,
              T("MSG_OP_EQNOCHG"));
    // The second argument of chk_DwTns is the value now set, here 2. Entering 2 is therefore
    // refused as no change, while 0, an empty text and x are refused as input.
    struct Case
    {
        const char *text;
        bool ok;
    } cases[] = {{"1", true}, {"9", true}, {"0", false}, {"", false}, {"x", false}, {"2", false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(TKZCsmCtIfRules::chk_DwTns(QLatin1String(k.text), 2).ok, k.ok);
    }
    EXPECT_EQ(TKZCsmCtIfRules::chk_DwTns(QStringLiteral("2"), 2).text, T("MSG_OP_EQNOCHG"));
}

} // namespace csmctif_rules_test
