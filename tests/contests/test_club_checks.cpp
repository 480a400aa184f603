#include "CKZQXCsmCntFndMng.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

// Registration per kind and side: stage, flag, registration status and restriction decide.
TEST(ClubChecks, RegistrationPerKindAndSide)
{
    struct Case
    {
        int kind, stage;
        bool active;
        int rgsstus, side;
        bool can;
        const char *msg;
    } cases[] = {
        {CSMCT_FQ, 2, true, 0, 1, true, ""},
        {CSMCT_FQ, 2, false, 0, 1, false, "<QXCSMCT_RLM_NOACTV>"},
        {CSMCT_FQ, 3, true, 0, 2, false, "<QXCSMCT_RLM_NOINSG>"},
        {CSMCT_FQ, 2, true, 0, 5, false, ""}, // no restriction item: no text
        {CSMCT_GPG, 2, true, 0, 4, true, ""},
        {CSMCT_GDB, 3, false, 1, 2, true, ""},
        {CSMCT_GDB, 3, false, 2, 2, false, "<QXCSMCT_RLM_NOACTV>"},
        {CSMCT_GDB, 2, true, 1, 0, false, ""},
        {CSMCT_PRT, 2, true, 0, 0, true, ""},
        {CSMCT_PLG, 99, true, 1, 0, false, "<QXCSMCT_RLM_NOACTV>"},
    };
    for (const Case &k : cases) {
        CntEnv env;
        ClubBuilder b(k.kind, k.stage, k.active);
        b.c->qxcsmct_gdbrgsstus = k.rgsstus;
        QString msg = "old";
        EXPECT_EQ(b.c->chk_ToRgsCsmct(k.side, msg), k.can) << k.kind << "/" << k.side;
        EXPECT_EQ(msg, k.msg) << k.kind << "/" << k.side;
        EXPECT_EQ(b.c->can_RgsCsmCt(k.side), k.can) << k.kind << "/" << k.side;
    }
}

TEST(ClubChecks, RegistrationRefusals)
{
    CntEnv env;
    ClubBuilder b(CSMCT_FQ);
    QString msg;
    // A user who backed side 2 may register only there; the organiser gets his own text.
    b.c->qxcsmct_pmtjnvnt = true;
    b.ijt("u1", 10000, "2");
    EXPECT_FALSE(b.c->chk_ToRgsCsmct(1, msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_RGSIJTN>");
    EXPECT_TRUE(b.c->chk_ToRgsCsmct(2, msg));
    b.c->qxcsmct_owusernick = "me";
    b.c->qxcsmct_owasgwin = "2";
    EXPECT_FALSE(b.c->chk_ToRgsCsmct(1, msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_RGSIJTN2>");

    b.us("u1", "2");
    EXPECT_FALSE(b.c->chk_ToRgsCsmct(2, msg));
    EXPECT_EQ(msg, "<QXCSMCT_RLM_BEINCT>");

    // A manager never registers.
    ClubBuilder m(CSMCT_FQ);
    env.user.ustp_ptf = USTPPTF_QXCNTMNG;
    EXPECT_FALSE(m.c->can_RgsCsmCt());
    EXPECT_FALSE(m.c->chk_ToRgsCsmct(1, msg));
    EXPECT_EQ(msg, "<QXCSMCT_RLM_MGUSOT>");
}

TEST(ClubChecks, SelfInjection)
{
    CntEnv env;
    env.dic.texts["QXCSMCT_MSG_LCTERREQ"] = "min %1%";
    ClubBuilder b(CSMCT_FQ);
    b.c->qxcsmct_injetmin = 20000;
    QString msg;
    EXPECT_TRUE(b.c->chk_SelfIjt_IsOk(20000, "1", msg));
    EXPECT_FALSE(b.c->chk_SelfIjt_IsOk(19999, "1", msg));
    EXPECT_EQ(msg, "min 20,000");
    b.ijt("u1", 20000, "1");
    EXPECT_FALSE(b.c->chk_SelfIjt_IsOk(1, "2", msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_IJTNTEQ>");
    // A second injection is checked against the largest total only.
    EXPECT_TRUE(b.c->chk_SelfIjt_IsOk(1, "1", msg));
    EXPECT_FALSE(b.c->chk_SelfIjt_IsOk(2000000000, "1", msg));
    EXPECT_EQ(msg, "<QXCSMCT_FD_CHKFAS><QXCSMCT_MSG_IJTNOTE>");
    b.us("u1", "2");
    EXPECT_FALSE(b.c->chk_SelfIjt_IsOk(1, "1", msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_IJTRGSN>");
}

// Registrant counts per kind; the parameter table's defaults.
TEST(ClubChecks, RegistrantCounts)
{
    struct Case
    {
        int kind, sides, c1, c2, c3, c4;
        bool ok;
    } cases[] = {
        {CSMCT_FQ, 2, 1, 1, 0, 0, true},   {CSMCT_FQ, 2, 1, 0, 0, 0, false},  {CSMCT_PDB, 2, 4, 5, 0, 0, true},
        {CSMCT_PDB, 2, 4, 6, 0, 0, false}, {CSMCT_GDB, 2, 5, 9, 0, 0, true},  {CSMCT_GDB, 2, 5, 4, 0, 0, false},
        {CSMCT_GPG, 2, 3, 3, 9, 0, true},  {CSMCT_GPG, 3, 3, 3, 9, 0, false}, {CSMCT_GPG, 3, 4, 4, 4, 1, true},
        {CSMCT_GPG, 4, 4, 4, 4, 1, false}, {CSMCT_PRT, 2, 8, 0, 0, 0, true},  {CSMCT_PRT, 2, 7, 0, 0, 0, false},
        {CSMCT_PLG, 2, 2, 2, 0, 0, true},  {CSMCT_PLG, 2, 3, 0, 0, 0, false},
    };
    for (const Case &k : cases) {
        CntEnv env;
        ClubBuilder b(k.kind);
        b.c->qxcsmct_setcount = k.sides;
        b.many(k.c1, "1").many(k.c2, "2").many(k.c3, "3").many(k.c4, "4");
        QString msg;
        EXPECT_EQ(b.c->chk_RgsUsList(msg), k.ok) << k.kind << " " << k.c1 << k.c2 << k.c3 << k.c4;
        EXPECT_FALSE(msg.isEmpty()); // the text stands even when the counts pass
    }
}

TEST(ClubChecks, PrizeFund)
{
    CntEnv env;
    env.dic.texts["QXCSMCT_MSG_CRTMNYSHT"] = "short %1%";
    ClubBuilder b(CSMCT_FQ);
    b.c->qxcsmct_rwdmng->add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(1, 10000, 0).get());
    b.c->qxcsmct_rwdmng->add_OneRwdInfo(std::make_unique<TKZQXCsmCntRwdInfo>(2, 5000, 0).get());
    env.params.v.csmapp_fee = 0.2;
    QString msg;
    b.c->qxcsmct_owusfund = 18750;
    EXPECT_TRUE(b.c->chk_MnyEnough(msg));
    b.c->qxcsmct_owusfund = 18000;
    EXPECT_FALSE(b.c->chk_MnyEnough(msg));
    EXPECT_EQ(msg, "short 10,000");
    // Registration money counts, in 64 bits.
    b.c->qxcsmct_rstfee = 2000000000;
    b.many(2, "1");
    EXPECT_TRUE(b.c->chk_MnyEnough(msg));
    EXPECT_EQ(b.c->get_AllUsRgsMny(), 4000000000LL);
    // Injections count only where they are permitted.
    ClubBuilder c(CSMCT_FQ);
    c.ijt("x", 1000000, "1");
    EXPECT_EQ(c.c->get_AllOthIjtMny(), 0);
    c.c->qxcsmct_pmtjnvnt = true;
    EXPECT_EQ(c.c->get_AllOthIjtMny(), 1000000);
    // A table without place 1 is refused.
    c.c->qxcsmct_rwdmng->delAllRwdInfo();
    EXPECT_FALSE(c.c->chk_MnyEnough(msg));
}

// Starting: counts that pass and a reward table without place 1 refuse with an empty text,
// not with the count rule's text that the count check leaves behind.
TEST(ClubChecks, StartWithoutFirstPrizeKeepsNoCountText)
{
    CntEnv env;
    ClubBuilder b(CSMCT_FQ, 2);
    b.many(env.params.v.csmus_fq_min, "1");
    b.many(env.params.v.csmus_fq_min, "2");
    b.c->qxcsmct_rwdmng->delAllRwdInfo();
    QString msg = "x";
    ASSERT_TRUE(b.c->chk_RgsUsList(msg));
    EXPECT_FALSE(b.c->can_StgOpe(3, msg));
    EXPECT_EQ(msg, "");
}

TEST(ClubChecks, StageOperations)
{
    CntEnv env;
    ClubBuilder b(CSMCT_FQ, 1);
    QString msg = "x";
    EXPECT_FALSE(b.c->can_StgOpe(5, msg));
    EXPECT_EQ(msg, "");
    EXPECT_FALSE(b.c->can_StgOpe(4, msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_CSTNOTDEL>");
    env.user.ustp_ptf = USTPPTF_QXCNTMNG;
    env.zone.gamingRooms[CLUB] = "12,13";
    env.dic.texts["QXCSMCT_MSG_CTEGMINGCLR"] = "rooms %1%";
    EXPECT_FALSE(b.c->can_StgOpe(4, msg));
    EXPECT_EQ(msg, "rooms 12,13");
    b.c->qxcsmct_nowstage = 2;
    EXPECT_TRUE(b.c->can_StgOpe(4, msg));
    EXPECT_TRUE(b.c->can_StgOpe(2, msg));
    EXPECT_FALSE(b.c->can_StgOpe(1, msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_RGSCNERR>");
    b.c->qxcsmct_nowstage = 99;
    EXPECT_FALSE(b.c->can_StgOpe(3, msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_SLCTOV>");
}

TEST(ClubChecks, PlayAndPairing)
{
    CntEnv env;
    ClubBuilder b(CSMCT_PDB, 3, false);
    b.c->qxcsmct_nowround = 1;
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("a", "b", 1));
    EXPECT_TRUE(b.c->can_OpeVtbInfo());
    b.c->qxcsmct_nowvtlist[0]->usvt_gmstus = VTBST_FINISHED;
    EXPECT_FALSE(b.c->can_OpeVtbInfo());
    b.c->qxcsmct_nowvtlist[0]->usvt_gmstus = 0;
    b.c->qxcsmct_nowround = 2;
    EXPECT_FALSE(b.c->can_OpeVtbInfo());
    QString msg;
    EXPECT_TRUE(b.c->can_CtGmActv(true, msg));
    EXPECT_FALSE(b.c->can_CtGmActv(false, msg));
    EXPECT_EQ(msg, "<QXCSMCT_CAP_STGSTPER>");

    ClubBuilder g(CSMCT_GDB, 3);
    g.c->qxcsmct_owusernick = "me";
    env.zone.readyRooms[CLUB] = "7";
    EXPECT_FALSE(g.c->can_GdbNmOver(msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_CTERDGMNGCR>");
    EXPECT_TRUE(g.c->can_GdbNmOver());
    g.c->qxcsmct_cttype = CSMCT_FQ;
    EXPECT_FALSE(g.c->can_GdbNmOver());
}

TEST(ClubChecks, GdbPlayedMaps)
{
    CntEnv env;
    ClubBuilder g(CSMCT_GDB, 3);
    g.us("a", "1").us("b", "2").us("c", "1").us("d", "2").us("e", "1").us("f", "2").us("h", "1").us("i", "2");
    g.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("a", "b", 1, 1, 5));
    g.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("c", "d", 2, 1, 5));
    g.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("e", "b", 3, 1, 5)); // b is there: e alone
    g.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("f", "h", 4, 1, 0)); // paired, not played
    // 5 played users count as 3 pairings (rounded up) or 2 (rounded down).
    EXPECT_FALSE(g.c->is_Gdb_SpsUsNotGm(3));
    EXPECT_FALSE(g.c->is_Gdb_SpsUsNotVtb(2));
    // Not yet paired: i on side 2 but nobody on side 1, so false ...
    EXPECT_FALSE(g.c->is_Gdb_SpsUsNotVtb(3));
    g.us("j", "1");
    EXPECT_TRUE(g.c->is_Gdb_SpsUsNotVtb(3));
    EXPECT_TRUE(g.c->is_Gdb_SpsUsNotGm(4));
}

TEST(ClubChecks, ManagerValidationAndExportOffer)
{
    CntEnv env;
    ClubBuilder g(CSMCT_GDB, 2);
    QString msg;
    g.c->qxcsmct_rrgslist.resize(2);
    for (auto &r : g.c->qxcsmct_rrgslist)
        r->reSet_rgsMark(2);
    EXPECT_TRUE(g.c->mngvd_CanVd(msg));
    g.c->qxcsmct_rrgslist[1]->reSet_rgsMark(1);
    EXPECT_FALSE(g.c->mngvd_CanVd(msg));
    EXPECT_EQ(msg, "<ERR_CSCT_17024>");
    EXPECT_FALSE(g.c->mngvd_CanSdRwd(msg));
    EXPECT_EQ(msg, "<QXCSMCT_MNG_CTNVD>");

    g.ijt("x", 10000, "1");
    EXPECT_FALSE(g.c->canDtOut_IjtInfoLst(msg));
    EXPECT_EQ(msg, "<DTT_MSG_NODTT>");
    g.c->qxcsmct_pmtjnvnt = true;
    EXPECT_TRUE(g.c->canDtOut_IjtInfoLst(msg));
}

TEST(ClubChecks, MoneyChecks)
{
    CntEnv env;
    QString msg;
    env.dic.texts["QXCSMCT_MSG_SFPNOTE"] = "%1%|%2%|%3%";
    EXPECT_TRUE(TKZQXCsmCntFndMng::chk_SelfPay_IsOk(int64_t(100000), msg));
    EXPECT_FALSE(TKZQXCsmCntFndMng::chk_SelfPay_IsOk(int64_t(105000), msg));
    EXPECT_EQ(msg, "100,000|2,000,000,000|10,000");
    struct Fee
    {
        const char *text;
        bool ok;
    } fees[] = {{"0", true}, {" 0", true}, {"", true}, {"200", true}, {"150", false}, {"1,0", false}, {"x", false}};
    for (const Fee &f : fees)
        EXPECT_EQ(TKZQXCsmCntFndMng::chk_RgsReq_IsOk(QString(f.text), msg), f.ok) << f.text;
    EXPECT_FALSE(TKZQXCsmCntFndMng::chk_IjtAdd_IsOk(QString("12,000"), msg));
    EXPECT_EQ(msg, "<QXCSMCT_FD_CHKFAS><QXCSMCT_MSG_IJTNOTE>");
    EXPECT_TRUE(TKZQXCsmCntFndMng::chk_IjtReq_IsOk(QString("20,000"), msg));
    // A huge typed amount is refused, not wrapped.
    EXPECT_FALSE(TKZQXCsmCntFndMng::chk_IjtAdd_IsOk(QString("99999999999999999999"), msg));
    env.user.omny_copp = 5000000000LL;
    EXPECT_TRUE(TKZQXCsmCntFndMng::chk_SelfMny_IsEnough(int64_t(5000000000LL), msg));
    EXPECT_FALSE(TKZQXCsmCntFndMng::chk_SelfMny_IsEnough(int64_t(5000000001LL), msg));

    int64_t need = 0;
    EXPECT_FALSE(TKZQXCsmCntFndMng::Is_EnougtAppFd(1000, 1000, need));
    EXPECT_EQ(need, 2000);
    EXPECT_FALSE(TKZQXCsmCntFndMng::Is_EnougtAppFd(248, 199, need));
    EXPECT_TRUE(TKZQXCsmCntFndMng::Is_EnougtAppFd(249, 199, need));
    EXPECT_TRUE(TKZQXCsmCntFndMng::Is_EnougtAppFd(5000000000LL, 4000000000LL, need));

    QStringList cap, dmd, cop;
    TKZQXCsmCntFndMng::getData_RwdClrIf(CSMCT_PDB, 160000, &cap, &dmd, &cop);
    EXPECT_EQ(cop, (QStringList{"40000", "20000", "10000", "10000"}));
    EXPECT_EQ(dmd, (QStringList{"4", "2", "1", "1"}));
    QStringList errs;
    EXPECT_FALSE(TKZQXCsmCntFndMng::Is_CsmAppMnyOk(CSMCT_PRT, 1500, 150, 1999, &errs));
    EXPECT_EQ(errs.size(), 4);
}

TEST(ClubChecks, RestrictionRules)
{
    CntEnv env;
    TKZQXCsmCntRgsRstnInfo r;
    QString msg = "kept";
    r.csmctrgs_mark = 1;
    r.csmctrgs_dsc = QStringList{"5", "5"};
    EXPECT_TRUE(TKZQXCsmCntRgsRstnInfo::chk_RgsIfIsOk(CSMCT_FQ, &r, msg));
    r.csmctrgs_dsc = QStringList{"x", "5"};
    EXPECT_FALSE(TKZQXCsmCntRgsRstnInfo::chk_RgsIfIsOk(CSMCT_FQ, &r, msg));
    EXPECT_EQ(msg, "kept");
    r.csmctrgs_dsc = QStringList{"9", "5"};
    EXPECT_FALSE(TKZQXCsmCntRgsRstnInfo::chk_RgsIfIsOk(CSMCT_FQ, &r, msg));
    EXPECT_EQ(msg, "<QXCSMCT_MSG_RGMERSCR>");
    EXPECT_FALSE(r.Is_UsCanRgs(0, msg));

    r.reSet_rgsMark(3);
    r.csmctrgs_dsc = QStringList{"Me"};
    EXPECT_FALSE(r.Is_UsCanRgs(0, msg));
    r.csmctrgs_dsc << "me";
    EXPECT_TRUE(r.Is_UsCanRgs(0, msg));
    r.reSet_rgsMark(2);
    EXPECT_FALSE(r.Is_UsCanRgs(0, msg));
    r.reSet_rgsMark(7);
    EXPECT_FALSE(r.Is_UsCanRgs(0, msg));
}

} // namespace

namespace {

TEST(ClubChecks, GdbSidesSplitByPlay)
{
    CntEnv env;
    ClubBuilder g(CSMCT_GDB, 3);
    g.us("a", "1").us("b", "2").us("c", "1").us("d", "2").us("e", "1");
    g.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("a", "b", 1, 1, 5));
    g.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("c", "d", 2, 1, 0));
    TKZCsmUsList l1, l2;
    QMap<QString, TKZQXCsmCntUserInfo *> e1, e2, p1, p2;
    g.c->get_RgsUsLst_Gdb_Clr(&l1, &l2, &e1, &e2, &p1, &p2);
    EXPECT_EQ(l1.size() * 10 + l2.size(), 10u);
    EXPECT_EQ(e1.keys(), QStringList{"c"});
    EXPECT_EQ(e2.keys(), QStringList{"d"});
    EXPECT_EQ(p1.keys(), QStringList{"a"});
    EXPECT_EQ(p2.keys(), QStringList{"b"});
    g.c->get_RgsUsLst_Gdb(&l1, &l2);
    EXPECT_EQ(l1.size() * 10 + l2.size(), 21u); // c, e and d have not played
}

} // namespace
