/*
 * Builds pairings by hand, sets public fields directly and compares the captions, memo lines,
 * names and picture numbers the objects derive from them. The player pairing, the club pairing and
 * the team match each turn a winner or status number into a text, so their tests run the same kind
 * of numbers through different types. Where a caption comes from the dictionary, a CntEnv is
 * created before the first call, and some tests add a template such as "%1% wins" to it. Copying,
 * updating and null sources are checked beside the texts.
 */
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXGameInfo.h"
#include "ContestFakes.h"
#include "CTenroUtils.h"

#include <gtest/gtest.h>

namespace {

// The id ends in 17, the order number the first test reads back. Club, picture, score and extra
// note are not set here, so a test that depends on them sets them on the returned value.
TKZQXCntUsVsTableInfo pairing(int32_t status, int32_t winner)
{
    TKZQXCntUsVsTableInfo v;
    v.usvt_gmid = "3~x~0~91~u~d~t~1~17";
    v.usvt_usid_1 = "id1";
    v.usvt_usnick_1 = "ann";
    v.usvt_usid_2 = "id2";
    v.usvt_usnick_2 = "bob";
    v.usvt_gmstus = status;
    v.usvt_winner = winner;
    return v;
}

// The number is parsed on the first request and then kept in usvt_gmodrseq. A fresh object holds
// -1 and a copy holds 0, and the copy is still parsed when asked, so 0 does not count as a cached
// number.
TEST(Pairings, OrderNumberIsReadFromTheGameIdOnce)
{
    auto src = pairing(0, -1);
    EXPECT_EQ(src.usvt_gmodrseq, -1);
    TKZQXCntUsVsTableInfo copy(&src);
    EXPECT_EQ(copy.usvt_gmodrseq, 0);
    EXPECT_EQ(copy.get_GmInCtOdSeqNo(), 17);
    // The id now ends in 99, but the earlier call already stored 17, so a later change of the id
    // is not noticed.
    copy.usvt_gmid = "3~x~0~91~u~d~t~1~99";
    EXPECT_EQ(copy.get_GmInCtOdSeqNo(), 17);
    const TKZQXCntUsVsTableInfo none(static_cast<const TKZQXCntUsVsTableInfo *>(nullptr));
    EXPECT_EQ(none.usvt_gmodrseq, 0);

    // An id without a number at its end gives -1. Asking twice shows that the failed first read
    // leaves nothing behind that changes the second answer.
    for (const char *id : {"3~x~abc", "", "3~x~"}) {
        TKZQXCntUsVsTableInfo v;
        v.usvt_gmid = QString::fromLatin1(id);
        EXPECT_EQ(v.get_GmInCtOdSeqNo(), -1) << id;
        EXPECT_EQ(v.get_GmInCtOdSeqNo(), -1) << id;
    }
    // Updating keeps the cached number.
    copy.update_UsVtInfo(&src);
    // src was never asked for its number and still holds -1, so copying that field along with the
    // others would have wiped the 17.
    EXPECT_EQ(copy.usvt_gmodrseq, 17);
    copy.update_UsVtInfo(nullptr);
    EXPECT_EQ(copy.usvt_usnick_1, "ann");
}

TEST(Pairings, StatusCaptionsAndReset)
{
    CntEnv env;
    struct Case
    {
        int32_t status;
        const char *key;
        bool reset;
    };
    // Statuses 0 to 4 use the key numbered one higher, 8 uses its own number, and a null key
    // stands for an empty caption.
    const Case cases[] = {{0, "QXCNT_VTBST_1", true},  {1, "QXCNT_VTBST_2", true},  {2, "QXCNT_VTBST_3", true},
                          {3, "QXCNT_VTBST_4", false}, {4, "QXCNT_VTBST_5", false}, {8, "QXCNT_VTBST_8", true},
                          {6, nullptr, false},         {7, nullptr, false},         {-1, nullptr, false}};
    for (const Case &c : cases) {
        const auto v = pairing(c.status, -1);
        EXPECT_EQ(v.get_gmStusShowString(), c.key ? k(c.key) : QString()) << c.status;
        EXPECT_EQ(v.can_ReSetVtbGm(), c.reset) << c.status;
        TKZQXCntGrpVsTableInfo g;
        g.gpvt_gmstus = c.status;
        EXPECT_EQ(g.get_gmStusShowString(), c.key ? k(c.key) : QString()) << c.status;
    }
    // Status 5 has its own check because its caption follows the winner: 3 gives the draw text,
    // and a finished game cannot be reset.
    const auto done = pairing(5, 3);
    EXPECT_EQ(done.get_gmStusShowString(), k("VRGM_RESTSTDOFF"));
    EXPECT_FALSE(done.can_ReSetVtbGm());
}

TEST(Pairings, ResultsAndMemoLines)
{
    CntEnv env;
    env.dic.texts.insert("QXGM_WINNAME_CNT", "%1% wins");
    // With winner -1 a player pairing still has a result text, which the memo line puts in braces
    // after the two nicks.
    auto v = pairing(0, -1);
    EXPECT_EQ(v.get_rstShowString(), k("QXCNT_VTBST_6"));
    EXPECT_EQ(v.get_DscbNoteString_ForMemo(), "【 ann 】  VS  【 bob 】   { " + k("QXCNT_VTBST_6") + " }  ");
    v.usvt_winner = 2;
    v.usvt_otherinfo = "late";
    EXPECT_EQ(v.get_DscbNoteString_ForMemo(), "【 ann 】  VS  【 bob 】   { bob wins }  [ late ]");
    // A note of "x" is left out, while "late" above and "ok" below appear in square brackets. The
    // two blanks after the brace stay either way.
    v.usvt_otherinfo = "x";
    EXPECT_EQ(v.get_DscbNoteString_ForMemo(), "【 ann 】  VS  【 bob 】   { bob wins }  ");
    v.usvt_winner = 4;
    EXPECT_EQ(v.get_rstShowString(), k("VRGM_RESTNOUSE"));

    TKZQXCntGrpVsTableInfo g;
    g.gpvt_grpname_1 = "C1";
    g.gpvt_bchname_1 = "U1";
    g.gpvt_grpname_2 = "C2";
    g.gpvt_bchname_2 = "U2";
    g.gpvt_winner = -1;
    g.gpvt_gmstus = 1;
    // Unlike the player pairing, a club pairing without a winner has no result text, so its memo
    // line falls back to the status caption.
    EXPECT_EQ(g.get_rstShowString(), QString());
    EXPECT_EQ(g.get_DscbNoteString_ForMemo(), "【 C1( U1 ) 】  VS  【 C2( U2 ) 】   { " + k("QXCNT_VTBST_2") + " }  ");
    g.gpvt_winner = 1;
    g.gpvt_resscr = "3:2";
    g.gpvt_otherinfo = "ok";
    EXPECT_EQ(g.get_rstShowString(), "U1 wins 【 3:2 】");
    EXPECT_EQ(g.get_DscbNoteString_ForMemo(), "【 C1( U1 ) 】  VS  【 C2( U2 ) 】   { U1 wins 【 3:2 】 }  [ ok ]");
    // Status 8 overrides the result: the memo names just the first side and the status, although
    // winner, score and note are still set.
    g.gpvt_gmstus = 8;
    EXPECT_EQ(g.get_DscbNoteString_ForMemo(), "【 C1( U1 ) 】  { " + k("QXCNT_VTBST_8") + " }  ");
    g.gpvt_winner = 9;
    EXPECT_EQ(g.get_rstShowString(), QString());
}

TEST(Pairings, WinnerAndLoser)
{
    // The flag picks the side: true asks for the winner, false for the loser. With winner 2 the
    // loser is side one, and a draw gives an empty text for either.
    const auto w2 = pairing(5, 2);
    EXPECT_EQ(w2.get_VtRstUsNick(true), "bob");
    EXPECT_EQ(w2.get_VtRstUsNick(false), "ann");
    EXPECT_EQ(w2.get_VtRstUsId(false), "id1");
    const auto draw = pairing(5, 3);
    EXPECT_EQ(draw.get_VtRstUsNick(true), QString());
    EXPECT_EQ(draw.get_VtRstUsId(false), QString());
}

TEST(Pairings, PicturesAndClubNames)
{
    CntEnv env;
    auto v = pairing(5, 1);
    // Group 399 is not treated as a club, so side one shows its own number 150. Side two has group
    // 500 and gets that club's picture, 77.
    v.usvt_usgrpid_1 = 399;
    v.usvt_usctyid_1 = 150;
    v.usvt_usgrpid_2 = 500;
    int32_t a = 0, b = 0, w = 0;
    v.get_UserShowIconIdx(a, b, w);
    EXPECT_EQ(a, 150);
    EXPECT_EQ(b, 77);
    EXPECT_EQ(w, 150);
    v.usvt_winner = 2;
    EXPECT_EQ(v.get_RstWinnerUsIconIdx(), 77);
    // The winner's picture needs status 5; at 4 the answer is -1 even though winner is still 2.
    v.usvt_gmstus = 4;
    EXPECT_EQ(v.get_RstWinnerUsIconIdx(), -1);
    for (int32_t cty : {99, 400}) {
        v.usvt_usctyid_1 = cty;
        v.get_UserShowIconIdx(a, b);
        EXPECT_EQ(a, -1) << cty;
    }
    QString n1, n2;
    v.get_UserInNameStr(n1, n2);
    EXPECT_EQ(n1, QString());
    EXPECT_EQ(n2, "club500");
}

TEST(Pairings, TeamMatchAndUnits)
{
    CntEnv env;
    env.dic.texts.insert("QXGM_WINNAME_CNT", "%1% wins");
    TKZQXCntGroupPtInfo m;
    m.gpscrct_winner = -1;
    EXPECT_EQ(m.get_GmResult_WebStr(), QString());
    m.gpscrct_gpnm_2 = "C2";
    m.gpscrct_winner = 2;
    EXPECT_EQ(m.get_GmResult_WebStr(), "C2 wins");
    m.gpscrct_winner = 3;
    EXPECT_EQ(m.get_GmResult_WebStr(), k("VRGM_RESTSTDOFF"));

    auto owned = std::make_unique<TKZQXGameInfo>();
    owned->qxgm_seqid = "g";
    // Ownership of the game moves into the match. The null added next is not stored, so the list
    // stays at one entry.
    m.add_OwnGame(std::move(owned));
    m.add_OwnGame(nullptr);
    ASSERT_EQ(m.gpscrct_cntlist.size(), 1u);
    TKZQXCntGroupPtInfo base;
    // The base data is copied without the games, which remain with m. A null source leaves the
    // earlier copy unchanged.
    base.set_BaseInfo(&m);
    base.set_BaseInfo(nullptr);
    EXPECT_EQ(base.gpscrct_gpnm_2, "C2");
    EXPECT_TRUE(base.gpscrct_cntlist.empty());

    TKZQXCntUntJSGrpInfo u;
    u.group_id = 401;
    u.branch_name = "B";
    u.group_nowseq = 3;
    const TKZQXCntUntJSGrpInfo copy(&u);
    EXPECT_EQ(copy.branch_name, "B");
    EXPECT_EQ(copy.group_nowseq, 3);
    const TKZQXCntUntJSGrpInfo empty(static_cast<const TKZQXCntUntJSGrpInfo *>(nullptr));
    EXPECT_EQ(empty.group_id, 0);
}
} // namespace
