// Club contest information views against the stand-in: two players and a contest manager on a
// team two-stage contest (register, back a side with money, a local refusal, the other player's
// view, revocation, destruction closing every view), and a league player who registers through
// the contact form and declares himself ready once the games run; a league player's results
// reach a second player's view, and a manager's review reaches the organiser.
#include "CE2EEnv.h"
#include "CStandinCsmCntServer.h"
#include "CStandinCsmCntViews.h"

#include "CKZHanvoGmTmMng.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntRwdMng.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <tuple>

namespace e2ecsmviews {

class E2ECsmViews : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        e2e_Account(cfg, "10001").role = 9;
        cfg.params.insert(QStringLiteral("copper.10002"), QStringLiteral("1000000"));
        cfg.params.insert(QStringLiteral("copper.10003"), QStringLiteral("1000000"));
        start_Standin(&cfg);
    }
    bool view(int who, int kind, const std::function<bool(const TE2EState &)> &pred, TE2EState &last)
    {
        return dump_StateIs(who, QStringLiteral("csmview %1").arg(kind), "csmview", pred, last, 20000, "status");
    }
    // Opens the contest from the zone list once its row has come.
    bool open(int who, const QString &id)
    {
        TE2EState st;
        return dump_StateIs(
            who, "csmopen " + id, "csmopen", [](const TE2EState &s) { return s.value("found") == "1"; }, st);
    }
    int login(const QString &uid)
    {
        const int who = runPexa(uid);
        EXPECT_TRUE(event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    static void seed_Base(TKZQXContestInfo &b, const TKZQXCsmCntClrInfo &r)
    {
        b.qxcnt_seqid = r.qxcsmct_seqid;
        b.qxcnt_name = r.qxcsmct_name;
        b.qxcnt_type = r.qxcsmct_cttype;
        b.qxcnt_chstype = r.qxcsmct_chstype;
        b.qxcnt_nowstage = r.qxcsmct_nowstage;
        b.qxcnt_csm_ownusnick = r.qxcsmct_owusernick;
    }
    static void seed_Common(TKZQXCsmCntClrInfo &r, const char *id, int32_t kind)
    {
        r.qxcsmct_seqid = QLatin1String(id);
        r.qxcsmct_cttype = kind;
        r.qxcsmct_chstype = 0;
        r.qxcsmct_nowstage = 2;
        r.qxcsmct_stgisactive = true;
        r.qxcsmct_gdbrgsstus = 1;
        r.qxcsmct_owuserid = QStringLiteral("20001");
        r.qxcsmct_owusernick = QStringLiteral("组织者");
        r.qxcsmct_rstfee = 1000;
        r.qxcsmct_owusfund = 500000;
        r.qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
        r.qxcsmct_tmrule->tm_all = 1800;
        r.qxcsmct_tmrule->tm_scnd = 30;
        r.qxcsmct_tmrule->tm_scount = 3;
        r.qxcsmct_rwdmng = std::make_unique<TKZQXCsmCntRwdMng>();
    }
};

TEST_F(E2ECsmViews, TeamContestRegisterInjectRevokeAndDestroy)
{
    const QString id = QStringLiteral("CSM~0~501");
    const int b = login("10002");
    const int c = login("10003");
    const int m = login("10001");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "CSM~0~501", CSMCT_GDB);
    r.qxcsmct_name = QStringLiteral("擂台杯");
    r.qxcsmct_gpnmlist = {QStringLiteral("红队"), QStringLiteral("蓝队")};
    for (int i = 0; i < 2; ++i)
        r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    r.qxcsmct_pmtjnvnt = true;
    r.qxcsmct_injetmin = 10000;
    TKZQXContestInfo base;
    seed_Base(base, r);
    standin_CsmViewsSeed(srv, r, base);
    TE2EState st;

    // B opens the contest from the zone list and registers on side 2 (an empty attachment list).
    int mark = frames.size();
    ASSERT_TRUE(open(b, id)) << out(b).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 3803, mark)) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_GDB, [&](const TE2EState &s) { return s.value("id") == id && s.value("rgs") == "1"; }, st))
        << out(b).toStdString();
    // The team names are captioned side A's and side B's name; the restrictions keep their caption.
    ASSERT_TRUE(dump_StateIs(
        b, "csmtexts 13", "csmtexts", [](const TE2EState &s) { return !s.value("lmts").isEmpty(); }, st, 20000, "note"))
        << out(b).toStdString();
    EXPECT_EQ(st.value("sets"),
              e2e_LangText("QXCSMCT_DBSTNM_A") + ":红队|" + e2e_LangText("QXCSMCT_DBSTNM_B") + ":蓝队");
    const QString lmt = e2e_LangText("QXCSMCT_USRGSLMT_CAP");
    EXPECT_EQ(st.value("lmts"), lmt + "/+|" + lmt + "/+");
    screen(b, "e2e_csm_team.png");
    mark = frames.size();
    say(b, "csmrgs 13 2");
    ASSERT_TRUE(frame(true, "10002", 0, 3816, mark, QStringLiteral("[\"CSM~0~501\", 2, []]"))) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_GDB, [](const TE2EState &s) { return s.value("rgs") == "0"; }, st))
        << out(b).toStdString();
    say(b, "csmrefresh 13");
    ASSERT_TRUE(view(
        b, CSMCT_GDB,
        [](const TE2EState &s) {
            return s.value("users") == "|棋友乙" && s.value("rgs") == "0" && s.value("side") == "2";
        },
        st))
        << out(b).toStdString();

    // B backs side 2 with 20,000, then is refused locally for side 1.
    mark = frames.size();
    say(b, "csmijt 13 2 20,000");
    ASSERT_TRUE(frame(true, "10002", 0, 3819, mark, QStringLiteral("\"20000\", \"2\""))) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_GDB, [](const TE2EState &s) { return s.value("ijt") == "0|20,000"; }, st))
        << out(b).toStdString();
    const QString shot = folder.path + "csm-grpdsdt.png";
    say(b, "csmshot 13 " + shot);
    mark = frames.size();
    const int said = int(out(b).size());
    say(b, "csmijt 13 1 20,000");
    const QString refusal = e2e_LangText("QXCSMCT_MSG_IJTRGSN").section(QStringLiteral("%1%"), 0, 0);
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).mid(said).contains("ui: box " + refusal); }, 20000))
        << out(b).toStdString();
    EXPECT_EQ(count(true, "10002", 0, 3819, mark), 0);
    ASSERT_TRUE(e2e_WaitUntil([&] { return QFile::exists(shot); }, 20000));
    QFile::remove(QStringLiteral("/tmp/csm-grpdsdt.png"));
    QFile::copy(shot, QStringLiteral("/tmp/csm-grpdsdt.png"));

    // C's view of the contest shows B and the injection after a refresh.
    ASSERT_TRUE(open(c, id)) << out(c).toStdString();
    say(c, "csmrefresh 13");
    ASSERT_TRUE(view(
        c, CSMCT_GDB, [](const TE2EState &s) { return s.value("users") == "|棋友乙" && s.value("ijt") == "0|20,000"; },
        st))
        << out(c).toStdString();

    // The manager revokes with a note; B's refreshed view shows the contest over.
    ASSERT_TRUE(open(m, id)) << out(m).toStdString();
    ASSERT_TRUE(view(
        m, CSMCT_GDB, [&](const TE2EState &s) { return s.value("predel") == "1"; }, st))
        << out(m).toStdString();
    mark = frames.size();
    say(m, "csmpredel 13 下雨取消");
    ASSERT_TRUE(frame(true, "10001", 0, 3850, mark, QStringLiteral("下雨取消"))) << out(m).toStdString();
    ASSERT_TRUE(view(
        m, CSMCT_GDB, [](const TE2EState &s) { return s.value("destroy") == "1"; }, st))
        << out(m).toStdString();
    say(b, "csmrefresh 13");
    ASSERT_TRUE(view(
        b, CSMCT_GDB, [](const TE2EState &s) { return s.value("predel") == "0" && s.value("destroy") == "1"; }, st))
        << out(b).toStdString();

    // Destroyed: every open view closes and is gone.
    mark = frames.size();
    say(m, "csmdestroy 13");
    ASSERT_TRUE(frame(true, "10001", 0, 3853, mark)) << out(m).toStdString();
    for (int who : {b, c, m})
        EXPECT_TRUE(view(
            who, CSMCT_GDB, [](const TE2EState &s) { return s.value("shown") == "0"; }, st))
            << out(who).toStdString();
    EXPECT_FALSE(standin_CsmViewsRecord(srv, id));
    EXPECT_TRUE(out(b).contains("ui: box " + e2e_LangText("QXCSMCT_MSG_CTDEL"))) << out(b).toStdString();
}

// The organiser's own injection comes in the server's list like anyone's: the views list it
// under the side it backs, beside another user's, and the organiser's fund stays the server's.
TEST_F(E2ECsmViews, OrganisersInjectionIsListedWithTheOthers)
{
    // The id names the organiser, as a club contest's does (the zone reads him from it).
    const char *const cid = "2~511~0~71~20001~20261217~1000";
    const QString id = QLatin1String(cid);
    const int b = login("10002");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, cid, CSMCT_GDB);
    r.qxcsmct_name = QStringLiteral("擂台杯");
    r.qxcsmct_gpnmlist = {QStringLiteral("红队"), QStringLiteral("蓝队")};
    for (int i = 0; i < 2; ++i)
        r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    r.qxcsmct_pmtjnvnt = true;
    r.qxcsmct_injetmin = 10000;
    const auto inject = [&](const char *uid, const char *nick, int64_t n, const char *side) {
        auto e = std::make_unique<TKZQXCsmCntJnVntInfo>();
        e->csmctjvt_userid = QLatin1String(uid);
        e->csmctjvt_usernick = QString::fromUtf8(nick);
        e->csmctjvt_count = n;
        e->csmctjvt_asgnwin = QLatin1String(side);
        const QString key = e->csmctjvt_userid;
        r.qxcsmct_jnvtmap.insert(key, std::move(e));
    };
    inject("20001", "组织者", 30000, "1");
    inject("10003", "棋友丙", 20000, "2");
    TKZQXContestInfo base;
    seed_Base(base, r);
    // The full record, as the wire has it, does not name the organiser.
    r.qxcsmct_owuserid.clear();
    standin_CsmViewsSeed(srv, r, base);
    ASSERT_TRUE(open(b, id)) << out(b).toStdString();
    TE2EState st;
    EXPECT_TRUE(view(
        b, CSMCT_GDB, [&](const TE2EState &s) { return s.value("id") == id && s.value("ijt") == "30,000|20,000"; }, st))
        << st.value("ijt").toStdString() << "\n"
        << out(b).toStdString();
    ASSERT_TRUE(dump_StateIs(
        b, "csmtexts 13", "csmtexts", [](const TE2EState &s) { return !s.value("lmts").isEmpty(); }, st, 20000, "note"))
        << out(b).toStdString();
    EXPECT_EQ(st.value("owfund"), "500,000") << out(b).toStdString();
}

// A team-format contest of four teams: the manager registers a player on his behalf into team 3.
TEST_F(E2ECsmViews, ManagerRegistersAPlayerIntoTheThirdTeam)
{
    const QString id = QStringLiteral("CSM~0~507");
    const int m = login("10001");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "CSM~0~507", CSMCT_GPG);
    r.qxcsmct_name = QStringLiteral("四队赛");
    r.qxcsmct_stgisactive = false; // registration closed: the manager's tab is open
    r.qxcsmct_setcount = 4;
    r.qxcsmct_gpnmlist = {QStringLiteral("一队"), QStringLiteral("二队"), QStringLiteral("三队"),
                          QStringLiteral("四队")};
    for (int i = 0; i < 4; ++i)
        r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    // Someone backed the fourth team with money.
    r.qxcsmct_pmtjnvnt = true;
    TKZQXCsmCntJnVntInfo backer;
    backer.csmctjvt_userid = QStringLiteral("10003");
    backer.csmctjvt_usernick = QStringLiteral("棋友丙");
    backer.csmctjvt_count = 30000;
    backer.csmctjvt_asgnwin = QStringLiteral("4");
    r.add_OneIjtInfo(&backer);
    TKZQXContestInfo base;
    seed_Base(base, r);
    standin_CsmViewsSeed(srv, r, base);
    TE2EState st;
    ASSERT_TRUE(open(m, id)) << out(m).toStdString();
    ASSERT_TRUE(view(
        m, CSMCT_GPG, [&](const TE2EState &s) { return s.value("id") == id; }, st))
        << out(m).toStdString();
    // Each team's registrant list names the team and its count, both bracketed.
    ASSERT_TRUE(dump_StateIs(
        m, "csmtexts 14", "csmtexts", [](const TE2EState &s) { return !s.value("murgs").isEmpty(); }, st, 20000,
        "note"))
        << out(m).toStdString();
    QStringList caps;
    for (const char *team : {"一队", "二队", "三队", "四队"})
        caps << e2e_LangText("QXCSMCT_USRGSLT_CAP")
                        .replace("%1%", QStringLiteral(" 【 %1 】").arg(QString::fromUtf8(team)))
                    + " 【 " + e2e_LangText("CAP_BETTOTAL") + " : 0 】";
    EXPECT_TRUE(out(m).contains("caps=" + caps.join('|') + " murgs=")) << out(m).toStdString();
    // Two injection lists, teams 1 and 2 at first; the second list's chooser shows team 4's money.
    st = dump_State(m, "csmijtlst 14 2 4", "csmijtlst");
    EXPECT_EQ(st.value("sums"), "0|30,000");
    EXPECT_EQ(st.value("rows"), "棋友丙");
    const int mark = frames.size();
    say(m, "csmurgs 14 3 棋友乙");
    ASSERT_TRUE(frame(true, "10001", 0, 3857, mark, QStringLiteral("[\"CSM~0~507\", 3, [\"棋友乙\"]]")))
        << out(m).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(m).contains("ui: csmurgs memo="); }, 20000)) << out(m).toStdString();
    const QString report = e2e_LangText("QXCSMCT_MNG_MURST")
                               .replace(QStringLiteral("%1%"), QStringLiteral("1"))
                               .replace(QStringLiteral("%2%"), QStringLiteral("1"))
                               .replace(QStringLiteral("%3%"), QStringLiteral("0"));
    EXPECT_TRUE(out(m).contains("ui: csmurgs memo=" + report)) << out(m).toStdString();
    EXPECT_TRUE(out(m).contains("|棋友乙")) << out(m).toStdString();
    screen(m, "e2e_csm_team4_onbehalf.png");
}

// The personal two-group view as a manager reads it: the pairing history in the record's order,
// the registrant lists captioned by the bare group names, the register-on-behalf sides as side A
// and side B; the best-of-N view notes its first-move rule beside the draw handling.
TEST_F(E2ECsmViews, TwoGroupAndBestOfNViewsReadAsTheirRecords)
{
    const int m = login("10001");
    // The list of all clubs, which names the clubs a restriction allows, comes with the club button.
    const int clubs = frames.size();
    say(m, "clubbtn");
    ASSERT_TRUE(frame(false, "10001", 1, 117, clubs)) << out(m).toStdString();
    TKZQXCsmCntClrInfo p;
    seed_Common(p, "CSM~0~508", CSMCT_PDB);
    p.qxcsmct_name = QStringLiteral("双组赛");
    p.qxcsmct_stgisactive = false;
    p.qxcsmct_gpnmlist = {QStringLiteral("东组"), QStringLiteral("西组")};
    for (int i = 0; i < 2; ++i)
        p.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    // Group B is open to the members of two clubs.
    p.qxcsmct_rrgslist[1]->csmctrgs_mark = 2;
    p.qxcsmct_rrgslist[1]->csmctrgs_dsc = {QStringLiteral("2"), QStringLiteral("1")};
    for (int rnd : {1, 2, 3}) {
        auto vt = std::make_unique<TKZQXCntUsVsTableInfo>();
        vt->usvt_gmid = QStringLiteral("g%1").arg(rnd);
        vt->usvt_ctrnd = rnd;
        vt->usvt_usnick_1 = QStringLiteral("甲%1").arg(rnd);
        vt->usvt_usnick_2 = QStringLiteral("乙%1").arg(rnd);
        vt->usvt_gmstus = 9;
        p.qxcsmct_hisvtlist.push_back(std::move(vt));
    }
    TKZQXContestInfo pbase;
    seed_Base(pbase, p);
    standin_CsmViewsSeed(srv, p, pbase);
    ASSERT_TRUE(open(m, QStringLiteral("CSM~0~508"))) << out(m).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        m, "csmtexts 12", "csmtexts", [](const TE2EState &s) { return !s.value("his").isEmpty(); }, st, 20000, "note"))
        << out(m).toStdString();
    EXPECT_EQ(st.value("his"), "1,2,3");
    const QString cap = e2e_LangText("QXCSMCT_USRGSLT_CAP");
    EXPECT_EQ(st.value("caps"), QString(cap).replace("%1%", "东组") + "|" + QString(cap).replace("%1%", "西组"));
    EXPECT_EQ(st.value("murgs"), e2e_LangText("QXCSMCT_DBSTA_N") + "|" + e2e_LangText("QXCSMCT_DBSTB_N"));
    // Each group's restriction is labelled by the group's name, bold in its colour; the group
    // name fields are captioned side A and side B.
    EXPECT_EQ(st.value("lmts"), "东组/+|西组/+");
    EXPECT_EQ(st.value("looks"), "#cc0000/b|#0000ff/b");
    EXPECT_EQ(st.value("sets"), e2e_LangText("QXCSMCT_DBSTA_N") + ":东组|" + e2e_LangText("QXCSMCT_DBSTB_N") + ":西组");
    EXPECT_EQ(st.value("rwd"), e2e_LangText("QXCSMCT_RWDCLRIF"));
    screen(m, "e2e_csm_twogroup.png");
    // Its allowed clubs are listed with their logos, in the record's order; 10001 is in club 1.
    say(m, "csmlmt 12 2");
    ASSERT_TRUE(dump_StateIs(
        m, "csmlmtdlg keep", "csmlmtdlg", [](const TE2EState &s) { return !s.value("rows").isEmpty(); }, st, 20000,
        "note"))
        << out(m).toStdString();
    screen(m, "e2e_csm_allowed_clubs.png");
    ASSERT_TRUE(dump_StateIs(
        m, "csmlmtdlg", "csmlmtdlg", [](const TE2EState &s) { return !s.value("rows").isEmpty(); }, st, 20000, "note"))
        << out(m).toStdString();
    EXPECT_EQ(st.value("rows"), "星阵社/1,天元棋社/1");
    EXPECT_EQ(st.value("fits"), "1"); // the three columns share the list's width
    EXPECT_EQ(st.value("note"), e2e_LangText("QXCSMCT_RLM_GRPINA").remove(' '));

    TKZQXCsmCntClrInfo f;
    seed_Common(f, "CSM~0~509", CSMCT_FQ);
    f.qxcsmct_name = QStringLiteral("番棋赛");
    f.qxcsmct_gpnmlist = {QStringLiteral("甲"), QStringLiteral("乙")};
    for (int i = 0; i < 2; ++i)
        f.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXContestInfo fbase;
    seed_Base(fbase, f);
    standin_CsmViewsSeed(srv, f, fbase);
    ASSERT_TRUE(open(m, QStringLiteral("CSM~0~509"))) << out(m).toStdString();
    ASSERT_TRUE(dump_StateIs(
        m, "csmtexts 11", "csmtexts",
        [](const TE2EState &s) { return s.value("note") == e2e_LangText("QXCSMCT_MSG_STFNT_FQ"); }, st, 20000, "note"))
        << out(m).toStdString();
    // The series names its sides in 『』 and captions its lists by the bare side names.
    const QString to = e2e_LangText("QXCSMCT_RGSTO").remove(' ');
    // In the sides' colours and bold, also while registration is closed (the choices are then off).
    EXPECT_EQ(st.value("rgs"), QString(to).replace("%1%", "『甲』") + "/#cc0000/b|"
                                   + QString(to).replace("%1%", "『乙』") + "/#0000ff/b");
    EXPECT_EQ(st.value("caps"), QString(cap).replace("%1%", "甲") + "|" + QString(cap).replace("%1%", "乙"));
    // Each restriction is labelled by its side's name (the name fields stay hidden); the reward
    // button is the prize setting.
    EXPECT_EQ(st.value("lmts"), "甲/-|乙/-");
    EXPECT_EQ(st.value("sets"), "");
    EXPECT_EQ(st.value("rwd"), e2e_LangText("QXCSMCT_CAP_FDRG"));
    // The name's caption names the series and the game kind, as the title does.
    EXPECT_EQ(st.value("ctnm"), e2e_LangText("QXCNT_LVCLM_CNTNAME") + "『" + e2e_LangText("QXCSMCT_TP_PSFANQI_7")
                                    + "』『" + e2e_LangText("CAP_CPGO").remove(QLatin1Char(' ')) + "』");
    screen(m, "e2e_csm_bestofn.png");
}

// A finished two-group contest names its places by position: with no first place named, the
// named second place is still shown as the second.
TEST_F(E2ECsmViews, FinishedTwoGroupResultKeepsThePlaces)
{
    const int m = login("10001");
    TKZQXCsmCntClrInfo p;
    seed_Common(p, "CSM~0~510", CSMCT_PDB);
    p.qxcsmct_name = QStringLiteral("终局双组赛");
    p.qxcsmct_nowstage = 99;
    p.qxcsmct_stgisactive = false;
    p.qxcsmct_gpnmlist = {QStringLiteral("东组"), QStringLiteral("西组")};
    for (int i = 0; i < 2; ++i)
        p.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    p.qxcsmct_winner = QStringLiteral("1");
    p.qxcsmct_winscr = QStringLiteral("\u0001乙二");
    TKZQXContestInfo base;
    seed_Base(base, p);
    standin_CsmViewsSeed(srv, p, base);
    ASSERT_TRUE(open(m, QStringLiteral("CSM~0~510"))) << out(m).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        m, "csmresult 12", "csmresult", [](const TE2EState &s) { return s.value("id") == "CSM~0~510"; }, st, 20000,
        "text"))
        << out(m).toStdString();
    EXPECT_EQ(st.value("text"),
              e2e_LangText("QXGM_WINNAME_1") + "【  】 ; " + e2e_LangText("QXGM_WINNAME_2") + "【 乙二 】");
}

TEST_F(E2ECsmViews, LeaguePlayerRegistersWithContactsAndGetsReady)
{
    const QString id = QStringLiteral("CSM~0~502");
    const int b = login("10002");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "CSM~0~502", CSMCT_PLG);
    r.qxcsmct_name = QStringLiteral("联赛杯");
    r.qxcsmct_NdRgsAttInfo = true;
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXContestInfo base;
    seed_Base(base, r);
    standin_CsmViewsSeed(srv, r, base);
    TE2EState st;

    ASSERT_TRUE(open(b, id)) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_PLG, [&](const TE2EState &s) { return s.value("id") == id && s.value("rgs") == "1"; }, st))
        << out(b).toStdString();
    // The contact form opens inside the click; it is filled once the click is under way.
    const int said = int(out(b).size());
    say(b, "csmrgs 16 0");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).mid(said).contains("ui: run csmrgs"); }, 20000));
    int mark = frames.size();
    say(b, "csmcontact 张三|13800000000|110101199001011234|北京市");
    ASSERT_TRUE(frame(true, "10002", 0, 3816, mark, QStringLiteral("张三"))) << out(b).toStdString();
    // Accepted: the wait note goes and nothing is left in its place.
    ASSERT_TRUE(view(
        b, CSMCT_PLG, [](const TE2EState &s) { return s.value("rgs") == "0" && s.value("status").isEmpty(); }, st))
        << out(b).toStdString();
    say(b, "csmrefresh 16");
    ASSERT_TRUE(view(
        b, CSMCT_PLG, [](const TE2EState &s) { return s.value("users") == "棋友乙"; }, st))
        << out(b).toStdString();

    // The games start; once ready the view closes.
    ASSERT_TRUE(standin_CsmViewsStartGames(srv, id));
    say(b, "csmrefresh 16");
    ASSERT_TRUE(view(
        b, CSMCT_PLG, [](const TE2EState &s) { return s.value("rdy") == "1"; }, st))
        << out(b).toStdString();
    screen(b, "e2e_csm_league_ready.png");
    mark = frames.size();
    say(b, "csmready 16 players");
    ASSERT_TRUE(frame(true, "10002", 0, 3863, mark)) << out(b).toStdString();
    EXPECT_TRUE(view(
        b, CSMCT_PLG, [](const TE2EState &s) { return s.value("shown") == "0"; }, st))
        << out(b).toStdString();
}

// A ready league player may withdraw, but not once the server has put him into a game of the
// contest: reopened from his zone list, the view's ready button rests.
TEST_F(E2ECsmViews, ReadyLeaguePlayerCannotWithdrawWhilePlaying)
{
    const QString id = QStringLiteral("CSM~0~504");
    const int b = login("10002");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "CSM~0~504", CSMCT_PLG);
    r.qxcsmct_name = QStringLiteral("冬季联赛");
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("10002");
    u.csmctuser_nick = QStringLiteral("棋友乙");
    u.csmctuser_appwhich = QStringLiteral("0");
    r.add_OneRgsUsInfo(&u, true);
    TKZQXContestInfo base;
    seed_Base(base, r);
    standin_CsmViewsSeed(srv, r, base);
    ASSERT_TRUE(standin_CsmViewsStartGames(srv, id));
    TE2EState st;

    ASSERT_TRUE(open(b, id)) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_PLG, [&](const TE2EState &s) { return s.value("id") == id && s.value("rdy") == "1"; }, st))
        << out(b).toStdString();
    int mark = frames.size();
    say(b, "csmready 16");
    ASSERT_TRUE(frame(true, "10002", 0, 3863, mark)) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_PLG, [](const TE2EState &s) { return s.value("shown") == "0"; }, st))
        << out(b).toStdString();
    // Ready: reopened, the button offers the withdrawal.
    ASSERT_TRUE(open(b, id)) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_PLG, [&](const TE2EState &s) { return s.value("shown") == "1" && s.value("rdy") == "1"; }, st))
        << out(b).toStdString();
    screen(b, "e2e_csm_league_withdraw.png");

    // His game of the contest is made: reopened, the button rests.
    mark = frames.size();
    ASSERT_TRUE(standin_CsmCntGames(srv, "10002", id, 0, {id + "~g1~1"}, 501, {"10002", "10003"}));
    ASSERT_TRUE(frame(false, "10002", 1, 3842, mark)) << out(b).toStdString();
    ASSERT_TRUE(open(b, id)) << out(b).toStdString();
    EXPECT_TRUE(view(
        b, CSMCT_PLG, [](const TE2EState &s) { return s.value("shown") == "1" && s.value("rdy") == "0"; }, st))
        << st.value("rdy").toStdString();
}

// A second player's lists follow the club contests without his opening anything: another
// player's registration raises the user count in his zone and hall lists, and a next round shows
// in his zone list.
TEST_F(E2ECsmViews, SecondPlayersListsFollowARegistrationAndTheNextRound)
{
    // The second id is of the server's form, which names the format and gives the list its stage.
    const QString id = QStringLiteral("CSM~0~601"), rid = QStringLiteral("2~0~0~61~20001~20260501~1000");
    const int b = login("10002");
    const int c = login("10003");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "CSM~0~601", CSMCT_GDB);
    r.qxcsmct_name = QStringLiteral("春季杯");
    r.qxcsmct_gpnmlist = {QStringLiteral("红队"), QStringLiteral("蓝队")};
    for (int i = 0; i < 2; ++i)
        r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXContestInfo base;
    seed_Base(base, r);
    standin_CsmViewsSeed(srv, r, base);
    TKZQXCsmCntClrInfo d;
    seed_Common(d, "2~0~0~61~20001~20260501~1000", CSMCT_PDB);
    d.qxcsmct_name = QStringLiteral("双淘杯");
    d.qxcsmct_nowstage = 3;
    d.qxcsmct_nowround = 1;
    TKZQXContestInfo dbase;
    seed_Base(dbase, d);
    dbase.qxcnt_CtRound = 1;
    standin_CsmViewsSeed(srv, d, dbase);
    TE2EState st;
    const auto row = [&](int who, const QString &cid, const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(who, "csmrow " + cid, "csmrow", pred, st, 20000, "stage");
    };
    const auto round = [](int n) {
        return e2e_LangText("QXCNT_LSTSHOW_RND").replace(QStringLiteral("%1%"), QString::number(n));
    };
    ASSERT_TRUE(row(c, id, [](const TE2EState &s) { return s.value("zone") == "1" && s.value("users") == "0"; }))
        << out(c).toStdString();
    ASSERT_TRUE(row(c, rid, [&](const TE2EState &s) { return s.value("stage") == round(1); })) << out(c).toStdString();

    // B registers from his view; C's lists count him.
    ASSERT_TRUE(open(b, id)) << out(b).toStdString();
    ASSERT_TRUE(view(
        b, CSMCT_GDB, [&](const TE2EState &s) { return s.value("id") == id && s.value("rgs") == "1"; }, st))
        << out(b).toStdString();
    const int mark = frames.size();
    say(b, "csmrgs 13 2");
    ASSERT_TRUE(frame(true, "10002", 0, 3816, mark)) << out(b).toStdString();
    EXPECT_TRUE(row(c, id, [](const TE2EState &s) { return s.value("users") == "1" && s.value("hallusers") == "1"; }))
        << out(c).toStdString();

    // The server moves the other contest to its next round; C's zone list shows round 2.
    ASSERT_TRUE(standin_CsmCntNextRound(srv, QStringLiteral("10003"), rid, 2, {}, {}, {}));
    EXPECT_TRUE(row(c, rid, [&](const TE2EState &s) { return s.value("stage") == round(2); })) << out(c).toStdString();
}

// A league player's results after a game (the server's notice 3867) reach a second player who
// keeps the league: opened again from his zone list, without asking the server, his view lists
// the player with the new stages and score.
TEST_F(E2ECsmViews, LeagueResultsReachASecondPlayersView)
{
    const QString id = QStringLiteral("CSM~0~503");
    login("10002");
    const int c = login("10003");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "CSM~0~503", CSMCT_PLG);
    r.qxcsmct_name = QStringLiteral("秋季联赛");
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("10002");
    u.csmctuser_nick = QStringLiteral("棋友乙");
    u.csmctuser_appwhich = QStringLiteral("0");
    r.add_OneRgsUsInfo(&u, true);
    TKZQXContestInfo base;
    seed_Base(base, r);
    standin_CsmViewsSeed(srv, r, base);
    ASSERT_TRUE(standin_CsmViewsStartGames(srv, id));
    TE2EState st;
    const auto rows = [&](const std::function<bool(const QStringList &)> &pred) {
        return dump_StateIs(
            c, "csmrows 16", "csmrows",
            [&](const TE2EState &s) { return pred(s.value("rows").split(QLatin1Char('/'))); }, st, 20000, "rows");
    };

    ASSERT_TRUE(open(c, id)) << out(c).toStdString();
    ASSERT_TRUE(rows([](const QStringList &r) { return r.size() >= 4 && r[0] == "棋友乙" && r[3] == "0"; }))
        << out(c).toStdString();

    TStandinPlgResult res;
    res.win = 2;
    res.loss = 1;
    res.score = 6;
    res.order = 1;
    res.nowStage = 3;
    res.hisStage = 1;
    res.state = 3;
    ASSERT_TRUE(standin_CsmViewsPlgResult(srv, id, QStringLiteral("10002"), res));
    ASSERT_TRUE(frame(false, "10003", 1, 3867)) << out(c).toStdString();
    const int mark = frames.size();
    ASSERT_TRUE(open(c, id)) << out(c).toStdString();
    EXPECT_TRUE(rows([](const QStringList &r) {
        return r.size() >= 4 && r[0] == "棋友乙" && r[1] == "3" && r[2] == "2" && r[3] == "6";
    })) << st.value("rows").toStdString();
    EXPECT_EQ(count(true, "10003", 0, 3803, mark), 0);
}

// A contest manager reviews a team contest: its organiser, who keeps the contest, reads what
// became of his two clubs; another player reads nothing.
TEST_F(E2ECsmViews, OrganiserReadsTheManagersReview)
{
    // An id of the server's form names the organiser.
    const QString id = QStringLiteral("2~0~0~71~10002~20260504~1000");
    const int b = login("10002");
    const int c = login("10003");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "2~0~0~71~10002~20260504~1000", CSMCT_GDB);
    r.qxcsmct_name = QStringLiteral("社团对抗赛");
    r.qxcsmct_owuserid = QStringLiteral("10002");
    r.qxcsmct_owusernick = QStringLiteral("棋友乙");
    r.qxcsmct_gpnmlist = {QStringLiteral("红队"), QStringLiteral("蓝队")};
    for (int i = 0; i < 2; ++i)
        r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXContestInfo base;
    seed_Base(base, r);
    standin_CsmViewsSeed(srv, r, base);
    // The organiser's club list, as his club button asks the server for it.
    int mark = frames.size();
    say(b, "clubopen 40");
    ASSERT_TRUE(frame(false, "10002", 1, 117, mark)) << out(b).toStdString();
    for (int who : {b, c})
        ASSERT_TRUE(open(who, id)) << out(who).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 3804)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3804)) << out(c).toStdString();

    const auto box = [&](const char *key, const QString &clubs) {
        return "ui: box "
               + e2e_LangText(key).replace(QStringLiteral("%1%"), r.qxcsmct_name).replace(QStringLiteral("%2%"), clubs);
    };
    const int saidB = int(out(b).size()), saidC = int(out(c).size());
    ASSERT_TRUE(standin_CsmViewsReview(srv, id, 0, 1, 2));
    EXPECT_TRUE(e2e_WaitUntil(
        [&] { return out(b).mid(saidB).contains(box("QXCSMCT_MNG_EDRG01", " 天元棋社 , 星阵社 ")); }, 20000))
        << out(b).mid(saidB).toStdString();
    ASSERT_TRUE(standin_CsmViewsReview(srv, id, 1, 1, 2));
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).mid(saidB).contains(box("QXCSMCT_MNG_VDOK01", {})); }, 20000))
        << out(b).mid(saidB).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 3826, mark));
    // The other player reads nothing of it: no box comes.
    e2e_WaitUntil([] { return false; }, 1000);
    EXPECT_FALSE(out(c).mid(saidC).contains("ui: box ")) << out(c).mid(saidC).toStdString();
}

// The individual-round format as a player and as its organiser read it: the round count, the
// injection total under its caption, the caption of the backed player; in the organiser's
// console the results in tenths, best first, and the past pairings latest round first.
TEST_F(E2ECsmViews, RoundFormatReadsItsRoundsScoresAndBackers)
{
    const QString id = QStringLiteral("2~0~0~75~10002~20260504~1001");
    const int b = login("10002");
    const int c = login("10003");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "2~0~0~75~10002~20260504~1001", CSMCT_PRT);
    r.qxcsmct_name = QStringLiteral("循环积分赛");
    r.qxcsmct_owuserid = QStringLiteral("10002");
    r.qxcsmct_owusernick = QStringLiteral("棋友乙");
    r.qxcsmct_nowstage = 3;
    r.qxcsmct_nowround = 3;
    r.qxcsmct_rndcount = 7;
    r.qxcsmct_pmtjnvnt = true;
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    const struct
    {
        const char *id, *nick;
        int32_t score, seq;
    } players[] = {{"30001", "甲", 15, 2}, {"30002", "乙", 20, 1}, {"30003", "丙", 0, 0}};
    for (const auto &p : players) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = QLatin1String(p.id);
        u.csmctuser_nick = QString::fromUtf8(p.nick);
        u.csmctuser_appwhich = QStringLiteral("1");
        u.csmctuser_score = p.score;
        u.csmctuser_seqnum = p.seq;
        r.add_OneRgsUsInfo(&u, false);
    }
    for (const auto &[who, amount, win] : {std::tuple{"30004", 30000, "乙"}, std::tuple{"30005", 20000, "甲"}}) {
        TKZQXCsmCntJnVntInfo e;
        e.csmctjvt_userid = QLatin1String(who);
        e.csmctjvt_usernick = QStringLiteral("赞助") + QLatin1String(who);
        e.csmctjvt_count = amount;
        e.csmctjvt_asgnwin = QString::fromUtf8(win);
        r.add_OneIjtInfo(&e);
    }
    int gm = 0;
    for (int rnd : {1, 2, 1}) {
        auto vt = std::make_unique<TKZQXCntUsVsTableInfo>();
        vt->usvt_gmid = QStringLiteral("g%1").arg(++gm);
        vt->usvt_ctrnd = rnd;
        vt->usvt_usnick_1 = QStringLiteral("甲");
        vt->usvt_usnick_2 = QStringLiteral("乙");
        vt->usvt_gmstus = 5;
        r.qxcsmct_hisvtlist.push_back(std::move(vt));
    }
    TKZQXContestInfo base;
    seed_Base(base, r);
    base.qxcnt_csm_ownusid = QStringLiteral("10002");
    standin_CsmViewsSeed(srv, r, base);

    ASSERT_TRUE(open(c, id)) << out(c).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        c, "csmtexts 15", "csmtexts", [](const TE2EState &s) { return s.value("rdcut") != "-"; }, st, 20000, "note"))
        << out(c).toStdString();
    const auto bare = [](QString t) { return t.remove(QLatin1Char(' ')); };
    EXPECT_EQ(st.value("rdcut"), bare(e2e_LangText("QXCSMCT_PITRNDCUT")) + "/7");
    EXPECT_EQ(st.value("jtif"), bare(e2e_LangText("QXCSMCT_JTMNYIF_CAP").remove("%1%") + "【"
                                     + e2e_LangText("CAP_BETTOTAL") + ":50,000】"));
    EXPECT_EQ(st.value("sfwin"), bare(e2e_LangText("QXCSMCT_SEFMNYUSID")));
    screen(c, "e2e_csm_round.png");

    say(b, "orgmng");
    ASSERT_TRUE(dump_StateIs(
        b, "orgmng", "orgmng",
        [](const TE2EState &s) { return s.value("enabled") == "1" && !s.value("scr").isEmpty(); }, st, 20000, "status"))
        << out(b).toStdString();
    EXPECT_EQ(st.value("scr"), "乙/2/1;甲/1.5/2;丙/0/-");
    EXPECT_EQ(st.value("hisrnd"), "2,1,1");
}

// A league organiser may start his contest while players still register: with registration open
// the console offers stop, start and revoke.
TEST_F(E2ECsmViews, LeagueOrganiserMayStartWhileRegistrationIsOpen)
{
    const QString id = QStringLiteral("2~0~0~76~10002~20260504~1002");
    const int b = login("10002");
    TKZQXCsmCntClrInfo r;
    seed_Common(r, "2~0~0~76~10002~20260504~1002", CSMCT_PLG);
    r.qxcsmct_name = QStringLiteral("春季联赛");
    r.qxcsmct_owuserid = QStringLiteral("10002");
    r.qxcsmct_owusernick = QStringLiteral("棋友乙");
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXContestInfo base;
    seed_Base(base, r);
    base.qxcnt_csm_ownusid = QStringLiteral("10002");
    base.qxcnt_stg_Isactive = true;
    standin_CsmViewsSeed(srv, r, base);

    say(b, "orgmng");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        b, "orgmng", "orgmng", [&](const TE2EState &s) { return s.value("enabled") == "1" && s.value("sel") == id; },
        st, 20000, "status"))
        << out(b).toStdString();
    EXPECT_EQ(st.value("page"), "1");
    EXPECT_EQ(st.value("btns"), "str");
    screen(b, "e2e_csm_league_console_rgs.png");
}

} // namespace e2ecsmviews
