/*
 * Exercises the club contest record (TKZQXCsmCntClrInfo), its reward table and its two sorters
 * through error texts, result lines, registrant lookups, payouts and orderings. Each test creates
 * a CntEnv before anything else. Expected strings of the form <KEY> are captions looked up by key;
 * a test that needs placeholders filled in first writes a template into env.dic.texts. ClubBuilder
 * gives access to a record through c, and the tests change its stage, order or rewards directly
 * before asking for the text again.
 */
#include "CKZQXCsmUsSort.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Both overloads must give the same text, so the leading 3 makes no difference. 17025 lies inside
// the handled range yet has no text, while 17000 and 17029 probe the codes on either side of it.
// 17022 puts " : " between its captions and 17023 joins them directly, so one common prefix would
// not fit both.
TEST(ClubTexts, ErrorCodes)
{
    CntEnv env;
    const QString F = "<MSG_OPE_FAIL> : ", A = "<QXCSMCT_CAP_APRGSER>";
    struct Case
    {
        int code;
        QString text;
    } cases[] = {
        {17001, F + "<ERR_CSCT_17001>"},
        {17016, F + "<ERR_CSCT_17016>"},
        {17017, F + "<QXGM_VT_USALLBEVTD>"},
        {17021, F + "<ERR_CSCT_17021>"},
        {17022, A + " : <KZR_SGSXP>"},
        {17023, A + "<KZR_SGAPER>"},
        {17024, F + "<ERR_CSCT_17024>"},
        {17025, ""},
        {17026, A + "<QXCSMCT_MNG_SPRGS>"},
        {17027, F + "<QXCSMCT_MNG_SPRGS>"},
        {17028, A + "<ERR_CSCT_17028>"},
        {17000, ""},
        {17029, ""},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(k.code), k.text) << k.code;
        EXPECT_EQ(TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(3, k.code), k.text) << k.code;
    }
}

TEST(ClubTexts, Results)
{
    CntEnv env;
    ClubBuilder b(CSMCT_PDB, 99);
    b.c->upd_CsmCtResult("1", "Ann");
    EXPECT_EQ(b.c->get_CsmCntResult_Str(), "<QXGM_WINNAME_1>【 Ann 】");
    b.c->upd_CsmCtResult("1", QStringLiteral("Ann\u0001Bob"));
    EXPECT_EQ(b.c->get_CsmCntResult_Str(), "<QXGM_WINNAME_1>【 Ann 】 ; <QXGM_WINNAME_2>【 Bob 】");
    // the second place stays second when no first place is named
    b.c->upd_CsmCtResult("1", QStringLiteral("\u0001Bob"));
    EXPECT_EQ(b.c->get_CsmCntResult_Str(), "<QXGM_WINNAME_1>【  】 ; <QXGM_WINNAME_2>【 Bob 】");
    // An empty name after the separator drops the second caption, whereas an empty first name
    // keeps its brackets.
    b.c->upd_CsmCtResult("1", QStringLiteral("Ann\u0001"));
    EXPECT_EQ(b.c->get_CsmCntResult_Str(), "<QXGM_WINNAME_1>【 Ann 】");
    b.c->upd_CsmCtResult("3", QStringLiteral("Ann\u0001Bob"));
    EXPECT_EQ(b.c->get_CsmCntResult_Str(), "");
    // Result "1" was shown at stage 99 but yields nothing at stage 3, so the text depends on the
    // stage as well as on the stored result.
    b.c->qxcsmct_nowstage = 3;
    b.c->upd_CsmCtResult("1", "Ann");
    EXPECT_EQ(b.c->get_CsmCntResult_Str(), "");

    ClubBuilder g(CSMCT_GPG, 99);
    // For this contest type the second argument is a score and is printed as given, followed by a
    // caption; result "0" suppresses the whole line.
    g.c->upd_CsmCtResult("2", "3:1");
    EXPECT_EQ(g.c->get_CsmCntResult_Str(), "3:1 ; <QXGM_WINNAME_CNT>");
    g.c->upd_CsmCtResult("0", "3:1");
    EXPECT_EQ(g.c->get_CsmCntResult_Str(), "");
}

TEST(ClubTexts, StageKindAndOrderNotes)
{
    CntEnv env;
    env.dic.texts["QXCSMCT_GPODRMD_CAP"] = "[%1%]";
    // The digits pick captions in the order they are written: "21" gives caption 2, then caption
    // 1. A single digit gives no note.
    EXPECT_EQ(TKZQXCsmCntClrInfo::getCsmGpg_OrderNote("21"), "[ <QXCSMCT_GPCHGGP_2> , <QXCSMCT_GPCHGGP_1> ]");
    EXPECT_EQ(TKZQXCsmCntClrInfo::getCsmGpg_OrderNote("2"), "");
    ClubBuilder g(CSMCT_GPG);
    EXPECT_EQ(g.c->get_CsmGpg_OrderNoteShow(false), "");
    g.c->qxcsmct_setcount = 3;
    g.c->qxcsmct_gpnmlist << "Green";
    // With false the names appear in list order and this string is ignored. With true it is read
    // digit by digit as 1-based positions: 3 is Green, 1 is Red, and x is skipped.
    g.c->qxcsmct_gporder = "31x";
    EXPECT_EQ(g.c->get_CsmGpg_OrderNoteShow(false), "[ \"Red\" -> \"Blue\" -> \"Green\" ]");
    EXPECT_EQ(g.c->get_CsmGpg_OrderNoteShow(true), "[ \"Green\" -> \"Red\" ]");
    EXPECT_EQ(TKZQXCsmCntClrInfo::get_CsmCntTpStr(17), "");
    QString s;
    EXPECT_FALSE(TKZQXCsmCntClrInfo::get_UsRgsLmt_ShowStr(0, s));
    // The return value and the text are independent: 9 reports true although the string stays
    // empty.
    EXPECT_TRUE(TKZQXCsmCntClrInfo::get_UsRgsLmt_ShowStr(9, s));
    EXPECT_EQ(s, "");
    g.c->qxcsmct_nowstage = 3;
    g.c->qxcsmct_nowround = 4;
    env.dic.texts["QXCNT_JSUNTSTG_3_3"] = "round %1%";
    EXPECT_EQ(g.c->get_CsmCnt_StgClrStr(), "round 4");
}

TEST(ClubQueries, SplitsCountsAndLookups)
{
    CntEnv env;
    ClubBuilder b(CSMCT_FQ);
    // Only "1" and "2" are split out: a goes to the first list, b and e to the second, c and d to
    // neither. Sizes 1 and 2 then give 1 * 10 + 2 = 12.
    b.us("a", "1").us("b", "2").us("c", "5").us("d", "").us("e", "2");
    TKZCsmUsList l1, l2;
    b.c->get_RgsUsLst(&l1, &l2);
    EXPECT_EQ(l1.size() * 10 + l2.size(), 12u);
    int32_t c1 = 9, c2 = 9, c3 = 9, c4 = 9;
    b.c->get_RgsUsCount(c1, c2);
    EXPECT_EQ(c1 * 10 + c2, 12);
    // The four-way count overwrites the 1, 2, 9 and 9 passed in, leaving a sum of zero for this
    // contest type.
    b.c->get_RgsUsCount(c1, c2, c3, c4);
    EXPECT_EQ(c1 + c2 + c3 + c4, 0);
    EXPECT_EQ(b.c->get_OneRgsUsInfo_UsNick("n-e")->csmctuser_id, "e");

    ClubBuilder g(CSMCT_GPG);
    g.us("a", "1");
    c1 = c2 = 7;
    // A CSMCT_GPG contest leaves both counters untouched, so 7 and 7 remain and give 77. Callers
    // must therefore initialise them.
    g.c->get_RgsUsCount(c1, c2);
    EXPECT_EQ(c1 * 10 + c2, 77);

    // Bad registrants from the network: empty ids and duplicates are not stored.
    TKZQXCsmCntUserInfo u;
    EXPECT_EQ(b.c->add_OneRgsUsInfo(&u, false), nullptr);
    u.csmctuser_id = "a";
    EXPECT_EQ(b.c->add_OneRgsUsInfo(&u, false), nullptr);
    EXPECT_EQ(b.c->add_OneRgsUsInfo(nullptr, false), nullptr);

    // A pairing held solely in the history list tells the two lookups apart: get_SomeVtInfo
    // searches the history too, get_NowLstVtInfo does not.
    b.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("a", "b", 4));
    EXPECT_NE(b.c->get_SomeVtInfo(b.c->qxcsmct_hisvtlist[0]->usvt_gmid), nullptr);
    EXPECT_EQ(b.c->get_NowLstVtInfo(b.c->qxcsmct_hisvtlist[0]->usvt_gmid), nullptr);
}

TEST(ClubRewards, PdbTotalsAndDefaults)
{
    CntEnv env;
    const TKZQXCsmCntRwdMng pdb(CSMCT_PDB);
    QList<int> keys;
    for (const TKZQXCsmCntRwdInfo *r : pdb.get_AllRwdInfo_Pdb())
        keys << r->rwd_seq;
    EXPECT_EQ(keys, (QList<int>{1, 2, -6, -5, -4, -3, -2, -1}));
    // Two amounts packed into one number: 10000 * 10 + 5000 / 1000 = 100005.
    EXPECT_EQ(pdb.cop(1) * 10 + pdb.cop(2) / 1000, 100005);
    EXPECT_EQ(TKZQXCsmCntRwdMng(CSMCT_PLG).Rwd_ListMap.size(), 0u);
    EXPECT_EQ(pdb.get_OneRwdInfo_ShowStr(9), "0");
    EXPECT_EQ(pdb.get_OneRwdInfo_ShowStr(1), "10,000");

    struct Case
    {
        int users;
        // Places 1 and 2 give the base of 10000 + 5000. With 8 users, place -1 counts three times
        // and place -2 twice, so the total is 15000 + 3000 + 4000 = 22000.
        int64_t total;
    } cases[] = {{0, 15000}, {1, 14000}, {2, 14000}, {8, 15000 + 3 * 1000 + 2 * 2000}};
    for (const Case &k : cases) {
        ClubBuilder b(CSMCT_PDB);
        // The temporary unique_ptr destroys the entry at the end of the statement, so the table
        // must not hold on to this pointer.
        b.c->qxcsmct_rwdmng->add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(-1, 1000, 0).get());
        b.c->qxcsmct_rwdmng->add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(-2, 2000, 0).get());
        b.many(k.users, "1");
        EXPECT_EQ(b.c->get_AllRwd_Pdb(), k.total) << k.users;
    }
}

// Any accepted amount leaves copper never rising along 1, 2, -n .. -1; the notice comes
// exactly when something else moved.
TEST(ClubRewards, PdbOrderedAddKeepsTheOrder)
{
    CntEnv env;
    // A fixed seed makes std::mt19937 repeat the same 400 steps, so the index printed on failure
    // can be reproduced.
    std::mt19937 rnd(7);
    TKZQXCsmCntRwdMng t(CSMCT_PDB);
    const int keys[] = {1, 2, -1, -2, -3, -4, -5, -6};
    for (int i = 0; i < 400; ++i) {
        const int key = keys[rnd() % 8];
        // Places 1 and 2 get an extra 10000 and 5000, giving ranges of 10000 to 49000 and 5000 to
        // 44000; negative places get 0 to 39000. The ranges overlap, so many draws clash with
        // their neighbours.
        const int cop = int(rnd() % 40) * 1000 + (key > 0 ? 5000 * (3 - key) : 0);
        // Amounts are copied out because the call may change the entries in place. Comparing by
        // index later relies on the list keeping its length and order, which is why the keys are
        // the eight that the constructor creates.
        std::vector<int> before;
        for (const auto *r : t.get_AllRwdInfo_Pdb())
            before.push_back(r->rwd_cop);
        bool ok = false;
        const QString note = t.add_OneRwdInfo_Pdb(std::make_unique<TKZQXCsmCntRwdInfo>(key, cop, 0).get(), ok);
        const auto list = t.get_AllRwdInfo_Pdb();
        int changedOthers = 0;
        for (size_t j = 0; j < list.size(); ++j) {
            if (j > 0) {
                ASSERT_LE(list[j]->rwd_cop, list[j - 1]->rwd_cop) << i;
            }
            // The entry being set is left out; only side effects on its neighbours count.
            if (list[j]->rwd_seq != key && list[j]->rwd_cop != before[j])
                ++changedOthers;
        }
        if (ok)
            EXPECT_EQ(note.isEmpty(), changedOthers == 0) << i;
        else
            EXPECT_EQ(changedOthers, 0);
    }
}

TEST(ClubRewards, TableChecks)
{
    CntEnv env;
    QString msg;
    bool ok = false;
    TKZQXCsmCntRwdMng fq(CSMCT_FQ);
    EXPECT_EQ(fq.add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(1, 15000, 0).get(), msg, ok), nullptr);
    EXPECT_EQ(msg, "<QXCSMCT_FD_RWDFQS>");
    EXPECT_NE(fq.add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(1, 20000, 0).get(), msg, ok), nullptr);
    EXPECT_TRUE(fq.check_IsVad(msg));
    // A table without place 1 is refused.
    fq.Rwd_ListMap.remove(1);
    EXPECT_FALSE(fq.check_IsVad(msg));

    TKZQXCsmCntRwdMng prt(CSMCT_PRT);
    prt.add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(3, 5000, 0).get());
    EXPECT_FALSE(prt.check_IsVad(msg)); // place 3 without place 2
    EXPECT_EQ(msg, "<QXCSMCT_FD_STBORD>");
    // An amount of 0 removes the place, which also closes the gap that made the table invalid.
    prt.add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(3, 0, 0).get(), msg, ok);
    EXPECT_EQ(prt.get_OneRwdInfo(3), nullptr);
    EXPECT_TRUE(prt.check_IsVad(msg));

    TKZQXCsmCntRwdMng plg;
    plg.ini_PlgAllRwdInfo(3);
    msg = plg.add_OneRwdInfo_Plg(std::make_unique<TKZQXCsmCntRwdInfo>(4, 1000, 0).get(), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(msg, "<QXCSMCT_MSG_PLGRDER>");
    // Place 4 is still beyond the three set up, yet the message changes, so the amount is examined
    // before the place.
    msg = plg.add_OneRwdInfo_Plg(std::make_unique<TKZQXCsmCntRwdInfo>(4, 1500, 0).get(), ok);
    EXPECT_EQ(msg, "<QXCSMCT_FD_RWDUNT>");
    // The entry names place 1, but the amount reaches place 3 as well.
    plg.add_OneRwdInfo_PlgAll(std::make_unique<TKZQXCsmCntRwdInfo>(1, 3000, 2).get(), ok);
    EXPECT_EQ(plg.cop(3), 3000);
    EXPECT_TRUE(ok);
}

TEST(ClubSorters, OrdersAndStrictWeakness)
{
    CntEnv env;
    ClubBuilder b(CSMCT_FQ);
    // The last two numbers decide the order: the first falling, then the second rising. That puts
    // z (20) ahead of y (10, 1) and x (10, 3), and w (10) ahead of u1 (0).
    b.us("x", "1", 10, 3).us("u1", "1", 0, 0).us("y", "1", 10, 1).us("z", "1", 20, 9).us("w", "1", 10, 1);
    b.c->get_OneRgsUsInfo("w")->csmctuser_nick = "me"; // the logged-in user's nickname
    TKZCsmUsList l = b.c->get_AllRgsUsLst();
    TKZQXCsmUsSort::sort(l);
    QStringList order;
    for (auto *u : l)
        order << u->csmctuser_id;
    // Both entries of the logged-in user come first, in the usual order among themselves.
    EXPECT_EQ(order, (QStringList{"w", "u1", "z", "y", "x"}));

    // No pair may come before each other, and since a and c can be the same entry, none may come
    // before itself. A sort needs this to give a defined order.
    const TKZQXCsmUsSort us;
    for (auto *a : l)
        for (auto *c : l)
            EXPECT_FALSE(us.Compare(a, c) < 0 && us.Compare(c, a) < 0);

    // The vector owns the pairings and must outlive the raw pointers in v.
    std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> own;
    own.push_back(ClubBuilder::vt("a", "b", 10, 1));
    own.push_back(ClubBuilder::vt("a", "b", 2, 1));
    own.push_back(ClubBuilder::vt("a", "b", 1, 2));
    own.push_back(ClubBuilder::vt("a", "b", 2, 1));
    TKZCsmVtbList v;
    for (auto &p : own)
        v.push_back(p.get());
    TKZQXCsmVtbSort::sort(v);
    QStringList vo;
    for (auto *p : v)
        vo << QString::number(p->usvt_ctrnd) + "/" + p->usvt_gmid.section('~', -1);
    // Round comes first, then the table number compared as a number: as text, 10 would precede 2.
    // The two equal entries cover a tie.
    EXPECT_EQ(vo, (QStringList{"1/2", "1/2", "1/10", "2/1"}));
    const TKZQXCsmVtbSort vs;
    for (auto *a : v)
        for (auto *c : v)
            EXPECT_FALSE(vs.Compare(a, c) < 0 && vs.Compare(c, a) < 0);
}

} // namespace
