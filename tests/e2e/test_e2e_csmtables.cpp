// The real Pexa, as the organiser of a PSDBSDT club contest, arranges round 1 in the pairing
// table and sends it; the stand-in checks the arrangement against the registrants and answers
// with the new pairings. Then a GRPPCHG playing order leaves as the console sends it.
#include "CE2EEnv.h"
#include "CStandinCsmCntTables.h"

#include "CKZHanvoGmTmMng.h"
#include "CKZQXCsmCntClrInfo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2ecsmtables {

class E2ECsmTables : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    static TKZQXCsmCntClrInfo record(const QString &id, int kind, const QList<QPair<QString, QString>> &users)
    {
        TKZQXCsmCntClrInfo r;
        r.qxcsmct_seqid = id;
        r.qxcsmct_owuserid = QStringLiteral("10001");
        r.qxcsmct_name = QStringLiteral("周末杯");
        r.qxcsmct_cttype = kind;
        r.qxcsmct_setcount = 2;
        r.qxcsmct_nowstage = 3;
        r.qxcsmct_nowround = 1;
        r.qxcsmct_stgisactive = true;
        r.qxcsmct_gpnmlist = QStringList{QStringLiteral("甲组"), QStringLiteral("乙组")};
        r.qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
        r.qxcsmct_rwdmng = std::make_unique<TKZQXCsmCntRwdMng>(kind);
        for (const auto &[uid, side] : users) {
            TKZQXCsmCntUserInfo u;
            u.csmctuser_id = uid;
            u.csmctuser_nick = QStringLiteral("棋手") + uid.right(2);
            u.csmctuser_appwhich = side;
            r.add_OneRgsUsInfo(&u, false);
        }
        return r;
    }
    // Opens a modal dialog of the zone's record (cmd, "<command> <contest id>") once the client
    // has the record, and asks probe until it shows; the probe's state that shows it.
    TE2EState open_Modal(int a, const QString &cmd, const QString &tag, const QString &probe,
                         const QString &tailKey = QString())
    {
        TE2EState st;
        EXPECT_TRUE(dump_StateIs(
            a, "csmrec " + cmd.section(' ', 1), "csmrec", [](const TE2EState &s) { return s.value("found") == "1"; },
            st))
            << out(a).toStdString();
        say(a, cmd);
        dump_StateIs(
            a, probe, tag, [](const TE2EState &s) { return s.value("shown") == "1"; }, st, 20000, tailKey);
        return st;
    }
    // Opens the table once the record is there and waits until it shows; its first state.
    TE2EState open(int a, const QString &id)
    {
        return open_Modal(a, QStringLiteral("csmvtb ") + id, "csmvtb", "csmvtbin 9", "rows");
    }
};

TEST_F(E2ECsmTables, OrganiserArrangesPsdbsdtAndSendsAGrppchgOrder)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();

    const QString pdb = QStringLiteral("CSM~0~77");
    ASSERT_TRUE(standin_CsmCntTablesPut(
        srv, "10001",
        record(pdb, CSMCT_PDB, {{"20011", "1"}, {"20012", "1"}, {"20013", "1"}, {"20021", "2"}, {"20022", "2"}})));
    ASSERT_TRUE(frame(false, "10001", 1, 3804));

    TE2EState st = open(a, pdb);
    ASSERT_EQ(st.value("shown"), "1") << out(a).toStdString();
    EXPECT_EQ(st.value("src"), "3,2");
    EXPECT_EQ(st.value("rows"), "/,/|/");

    // Group A half filled: red and blue of board 1.
    st = dump_State(a, "csmvtbin 0", "csmvtb", "rows");
    st = dump_State(a, "csmvtbin 0", "csmvtb", "rows");
    EXPECT_EQ(st.value("src"), "1,2");
    EXPECT_EQ(st.value("rows"), "20011/20012,/|/");
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        EXPECT_TRUE(shot_Taken(a, "csmvtbshot", e2e_Artifact("e2e_csmtables.png"), "ui: csmvtbshot"));
        screen(a, "e2e_csmtables_screen.png");
    }
    for (const char *m : {"csmvtbin 0", "csmvtbin 1", "csmvtbin 1"})
        st = dump_State(a, m, "csmvtb", "rows");
    EXPECT_EQ(st.value("rows"), "20011/20012,20013/|20021/20022");

    int mark = frames.size();
    say(a, "csmvtbok");
    ASSERT_TRUE(frame(true, "10001", 0, 3830, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3831, mark));
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: csmvtb result=1"); }, 10000));
    const auto arranged = standin_CsmCntTablesArranged(srv, pdb);
    ASSERT_EQ(arranged.size(), 1);
    EXPECT_EQ(arranged[0], (QList<QStringList>{{"20011", "20013"}, {"20012", ""}, {"20021"}, {"20022"}}));
    // The answer's pairings are the contest's now.
    ASSERT_TRUE(dump_StateIs(
        a, "csmrec " + pdb, "csmrec", [](const TE2EState &s) { return !s.value("pairs").isEmpty(); }, st))
        << out(a).toStdString();
    EXPECT_EQ(st.value("pairs"), "20011/20012,20013/,20021/20022");

    // GRPPCHG: the order is left for the console, which sends it.
    const QString gpg = QStringLiteral("CSM~0~78");
    ASSERT_TRUE(standin_CsmCntTablesPut(
        srv, "10001",
        record(gpg, CSMCT_GPG,
               {{"30011", "1"}, {"30012", "1"}, {"30013", "1"}, {"30021", "2"}, {"30022", "2"}, {"30023", "2"}})));
    st = open(a, gpg);
    ASSERT_EQ(st.value("shown"), "1") << out(a).toStdString();
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 3; ++i)
            st = dump_State(a, QStringLiteral("csmvtbin %1").arg(g), "csmvtb", "rows");
    mark = frames.size();
    say(a, "csmvtbok");
    ASSERT_TRUE(frame(true, "10001", 0, 3830, mark)) << out(a).toStdString();
    const auto order = standin_CsmCntTablesArranged(srv, gpg);
    ASSERT_EQ(order.size(), 1);
    EXPECT_EQ(order[0], (QList<QStringList>{{"30011", "30012", "30013"}, {"30021", "30022", "30023"}}));

    // Before the start: sides of 4 and 1; the balancing move sends the last one of side 1.
    const QString mv = QStringLiteral("CSM~0~79");
    TKZQXCsmCntClrInfo sides =
        record(mv, CSMCT_PDB, {{"40011", "1"}, {"40012", "1"}, {"40013", "1"}, {"40014", "1"}, {"40021", "2"}});
    sides.qxcsmct_nowstage = 2;
    sides.qxcsmct_stgisactive = false;
    ASSERT_TRUE(standin_CsmCntTablesPut(srv, "10001", sides));
    mark = frames.size();
    st = open_Modal(a, "csmmove " + mv, "csmmove", "csmmovebal shown");
    ASSERT_EQ(st.value("shown"), "1") << out(a).toStdString();
    EXPECT_EQ(st.value("sides"), "4,1");
    say(a, "csmmovebal");
    ASSERT_TRUE(frame(true, "10001", 0, 3860, mark, "40014")) << out(a).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: csmmove result=1"); }, 10000));
    EXPECT_FALSE(out(a).contains("box:")) << out(a).toStdString();
}

// The balancing move takes the last ones of the larger side, whatever money they put behind a
// side: 5 against 1 sends the last two, a backer of his own side among them, and the dialog is done.
TEST_F(E2ECsmTables, BalancingMoveSendsTheLastOnesWhateverTheyBacked)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    const QString mv = QStringLiteral("CSM~0~80");
    TKZQXCsmCntClrInfo sides =
        record(mv, CSMCT_PDB,
               {{"50011", "1"}, {"50012", "1"}, {"50013", "1"}, {"50014", "1"}, {"50015", "1"}, {"50021", "2"}});
    sides.qxcsmct_nowstage = 2;
    sides.qxcsmct_stgisactive = false;
    sides.qxcsmct_pmtjnvnt = true;
    TKZQXCsmCntJnVntInfo backer;
    backer.csmctjvt_userid = QStringLiteral("50015");
    backer.csmctjvt_usernick = QStringLiteral("棋手15");
    backer.csmctjvt_count = 10000;
    backer.csmctjvt_asgnwin = QStringLiteral("1");
    sides.add_OneIjtInfo(&backer);
    ASSERT_TRUE(standin_CsmCntTablesPut(srv, "10001", sides));
    const int mark = frames.size();
    TE2EState st = open_Modal(a, "csmmove " + mv, "csmmove", "csmmovebal shown");
    ASSERT_EQ(st.value("shown"), "1") << out(a).toStdString();
    EXPECT_EQ(st.value("sides"), "5,1");
    say(a, "csmmovebal");
    ASSERT_TRUE(frame(true, "10001", 0, 3860, mark, "\"50015\", \"50014\"")) << out(a).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: csmmove result=1"); }, 10000)) << out(a).toStdString();
    EXPECT_FALSE(out(a).contains("box:")) << out(a).toStdString();
}

// An organiser with the copper a creation costs.
class E2ECsmCreate : public E2ECsmTables
{
protected:
    TStandinConfig cfg;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert(QStringLiteral("copper.10001"), QStringLiteral("20000000"));
        start_Standin(&cfg);
    }
};

// The creation dialog's limits chosen in the pickers reach the server in the creation request.
TEST_F(E2ECsmCreate, CreationLimitsChosenInThePickers)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in") && frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "csmcrt 12");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "csmcrtdump", "csmcrt", [](const TE2EState &s) { return s.value("shown") == "1"; }, st, 20000, "status"))
        << out(a).toStdString();
    say(a, "csmcrtset 周末杯|甲组|乙组");
    // Each picker opens from the event loop: its command is said again until the picker has
    // taken it and the limit shows in the dialog.
    say(a, "csmcrtlmt 0 1");
    ASSERT_TRUE(dump_StateIs(
        a, "csmlmtlev 3 9", "csmcrt", [](const TE2EState &s) { return s.value("lmt").startsWith("1:3/9,"); }, st, 20000,
        "status"))
        << out(a).toStdString();
    say(a, "csmcrtlmt 1 3");
    ASSERT_TRUE(dump_StateIs(
        a, "csmlmtusers  棋友乙 ,棋友丙,禁言者,棋友甲", "csmcrt",
        [](const TE2EState &s) { return s.value("lmt").contains("棋友甲"); }, st, 20000, "status"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("lmt"), "1:3/9,3:棋友乙/棋友丙/禁言者/棋友甲,0:,0:");
    const int mark = frames.size();
    // Through the pages: the click that leaves the dialog on its page, the last one, sends it.
    QString step = st.value("step");
    for (int i = 0; i < 4; ++i) {
        st = dump_State(a, "csmcrtnext", "csmcrt", "status");
        if (st.value("step") == step)
            break;
        step = st.value("step");
    }
    ASSERT_TRUE(frame(true, "10001", 0, 3800, mark)) << st.value("status").toStdString() << out(a).toStdString();
    const auto created = standin_CsmCntTablesCreated(srv);
    ASSERT_EQ(created.size(), 1);
    ASSERT_GE(created[0].size(), 2);
    EXPECT_EQ(created[0][0], (QPair<int, QStringList>{1, {"3", "9"}}));
    EXPECT_EQ(created[0][1], (QPair<int, QStringList>{3, {"棋友乙", "棋友丙", "禁言者", "棋友甲"}}));
}

} // namespace e2ecsmtables
