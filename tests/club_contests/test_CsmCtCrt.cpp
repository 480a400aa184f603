#include "CDlgCsmCtCrtBase.h"
#include "CKZCsmCrtRules.h"

#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroUserOBJ.h"
#include "DlgTestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The creation wizards of the six formats: page checks, the request each sends, and the wait for
// the server's answer.
namespace test_csmctcrt {

class CsmCtCrt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        user.user_id = QStringLiteral("me1");
        user.omny_copp = 1000000;
        tenroCtx().USER_INFO = &user;
        TDlgCsmCtCrtBase::name_Taken = [this](const QString &n) { return taken.contains(n); };
        TDlgCsmCtCrtBase::on_Sent = [this](int32_t k) { sentKinds << k; };
    }
    void TearDown() override
    {
        TDlgCsmCtCrtBase::name_Taken = nullptr;
        TDlgCsmCtCrtBase::on_Sent = nullptr;
    }
    QString T(const char *k) const { return env.T(k); }
    // The text of a key up to its first placeholder: what a filled message starts with.
    QString head(const char *k) const { return T(k).section(QLatin1Char('%'), 0, 0); }

    // Fills page 1 with a valid name and note (team names for the team formats).
    static void fill1(TDlgCsmCtCrtBase &d)
    {
        d.Edt_FQ_CtNm->setText(QStringLiteral(" Cup "));
        d.Mo_FQ_Note->setPlainText(QStringLiteral("note"));
        for (int i = 0; i < 4; ++i)
            if (d.Edt_FQ_Set[size_t(i)] && d.Edt_FQ_Set[size_t(i)]->isEnabled() && !d.Edt_FQ_Set[size_t(i)]->isHidden())
                d.Edt_FQ_Set[size_t(i)]->setText(QStringLiteral("T%1").arg(i + 1));
    }
    // Goes through every page with Next; the frames sent.
    QStringList finish(TDlgCsmCtCrtBase &d)
    {
        for (int i = 0; i < 4 && !d.is_WaitAnswer(); ++i)
            d.Btn_NextClick();
        return net.frame_Texts();
    }

    TDlgEnvGuard env;
    TFrameRecWnd net;
    TKZGnrlTrsBean bean;
    TTenroUserInfo user;
    QStringList taken;
    QList<int32_t> sentKinds;
};

struct TGolden
{
    int32_t kind;
    int32_t chs;
    std::function<void(TDlgCsmCtCrtBase &)> script;
    QString frame;
};

// One golden creation frame per format, from a script of inputs.
TEST_F(CsmCtCrt, EachFormatSendsItsGoldenFrame)
{
    const QString goclk = QStringLiteral("[900,900,30,3]"), ccclk = QStringLiteral("[900,3,0,0]");
    const std::vector<TGolden> cases = {
        // PSITRDT: rule option 3, no fee, all-zero prizes whatever the hidden edits hold.
        {CSMCT_PRT, 1, [](TDlgCsmCtCrtBase &d) { d.Edt_FQ_RgsMny->setText(QStringLiteral("500")); },
         "0/3800 [\"Cup\",15,1,3,5,0,100000,\"0\",F,0,F,T,T,F,1,\"note\",\"\"," + ccclk
             + ",[],[[0,[]]],[T,T,[[0,0,0],[1,0,0]]]]"},
        // PSDBSDT: lost rounds -1 .. -6 all zero, side A backed.
        {CSMCT_PDB, 1, nullptr,
         "0/3800 [\"Cup\",12,1,2,1,100,100000,\"1\",T,10000,F,T,T,F,1,\"note\",\"\"," + ccclk
             + ",[\"甲方\",\"乙方\"],[[0,[]],[0,[]]],[T,T,[[1,10000,0],[2,5000,0],[-1,0,0],[-2,0,0],[-3,0,0],[-4,0,0],"
               "[-5,0,0],[-6,0,0]]]]"},
        // GRPPCHG with two teams: no random order even though its radio button is checked.
        {CSMCT_GPG, 0, nullptr,
         "0/3800 [\"Cup\",14,0,2,1,100,100000,\"1\",T,10000,F,F,T,F,1,\"note\",\"\"," + goclk
             + ",[\"T1\",\"T2\"],[[0,[]],[0,[]]],[T,T,[[1,1000,0],[2,0,0]]]]"},
        // GRPPCHG with three teams: random order, the third rank's prize.
        {CSMCT_GPG, 1,
         [](TDlgCsmCtCrtBase &d) {
             d.Cbx_FQ_RndTp->setCurrentIndex(1);
             d.Edt_FQ_Set[2]->setText(QStringLiteral("T3"));
         },
         "0/3800 [\"Cup\",14,1,2,1,100,100000,\"1\",T,10000,T,T,T,F,1,\"note\",\"\"," + ccclk
             + ",[\"T1\",\"T2\",\"T3\"],[[0,[]],[0,[]],[0,[]]],[T,T,[[1,1000,0],[2,0,0],[3,0,0]]]]"},
        // GRPDSDT without injections: nobody backed, whatever radio button; member prizes.
        {CSMCT_GDB, 1,
         [](TDlgCsmCtCrtBase &d) {
             d.CkBx_FQ_PJtMny->setChecked(false);
             d.Rdn_FQ_DtWinB->setChecked(true);
             d.Rbtn_RwdPs->setChecked(true);
             d.Edt_RwdPs[0]->setText(QStringLiteral("3,000"));
             d.LbEdt_MaxGmCt->setText(QStringLiteral("7"));
         },
         "0/3800 [\"Cup\",13,1,2,1,100,100000,\"0\",F,10000,F,T,T,F,7,\"note\",\"\"," + ccclk
             + ",[\"T1\",\"T2\"],[[0,[]],[0,[]]],[F,T,[[1,3000,0],[2,0,0]]]]"},
        // PSFANQI in a Go client: rule option 2, no full screen, series of five.
        {CSMCT_FQ, 0, [](TDlgCsmCtCrtBase &d) { d.Cbx_FQ_RndTp->setCurrentIndex(1); },
         "0/3800 [\"Cup\",11,0,2,5,100,100000,\"1\",T,10000,F,F,T,F,1,\"note\",\"\"," + goclk
             + ",[\"甲方\",\"乙方\"],[[0,[]],[0,[]]],[T,T,[[1,10000,0],[2,0,0]]]]"},
        // PSPLG: the stage count as rounds, the contact-details flag (confirmed), one entry per stage.
        {CSMCT_PLG, 1, [](TDlgCsmCtCrtBase &d) { d.ChBox_UsRgsAdIf->setChecked(true); },
         "0/3800 [\"Cup\",16,1,2,3,100,100000,\"0\",F,0,F,T,T,T,1,\"note\",\"\"," + ccclk
             + ",[],[[0,[]]],[T,T,[[1,0,0],[2,0,0],[3,0,0]]]]"},
    };
    for (const TGolden &c : cases) {
        net.m_Frames.clear();
        env.hub.answers = {1};
        std::unique_ptr<TDlgCsmCtCrtBase> d(crt_CsmCtCrtDlg(c.kind, c.chs));
        d->show();
        fill1(*d);
        if (c.script)
            c.script(*d);
        const QStringList sent = finish(*d);
        EXPECT_EQ(sent, QStringList{c.frame}) << c.kind << " " << (sent.isEmpty() ? QString() : sent[0]).toStdString()
                                              << " " << d->Lbl_Status->text().toStdString();
    }
}

// Page checks as one table of inputs: the refusal's key, nothing sent.
TEST_F(CsmCtCrt, PageChecksRefuseWithTheirKey)
{
    taken << QStringLiteral("Cup") << QStringLiteral("Cup-1");
    struct TCase
    {
        const char *what;
        int32_t kind;
        std::function<void(TKZCsmCrtInput &)> edit;
        int page; // 1, 2 money, 3 prizes
        const char *key;
    };
    const std::vector<TCase> cases = {
        {"empty name", CSMCT_FQ, [](TKZCsmCrtInput &i) { i.name = QStringLiteral("  "); }, 1, "MSG_DATAEP_ERRIPT"},
        {"taken name", CSMCT_FQ, [](TKZCsmCrtInput &i) { i.name = QStringLiteral("Cup"); }, 1, "QXCSMCT_MSG_EXEQNMCT"},
        {"empty note", CSMCT_GDB,
         [](TKZCsmCrtInput &i) {
             i.note = {QStringLiteral("  "), QString()};
         },
         1, "MSG_DATAEP_ERRIPT"},
        {"user limit without users", CSMCT_GPG, [](TKZCsmCrtInput &i) { i.lmt[1].reSet_rgsMark(3); }, 1,
         "QXCSMCT_MSG_RGMER"},
        {"equal team names", CSMCT_GDB,
         [](TKZCsmCrtInput &i) {
             i.setnames = {" A", "A "};
         },
         1, "QXCSMCT_MSG_TGPNMEQ"},
        {"equal names, three teams", CSMCT_GPG,
         [](TKZCsmCrtInput &i) {
             i.teamcount = 3;
             i.setnames = {"A", "B", "A"};
         },
         1, "QXCSMCT_MSG_SGPNMEQ"},
        {"pair limit below", CSMCT_GDB, [](TKZCsmCrtInput &i) { i.maxct = QStringLiteral("4"); }, 1, "MSG_INPUT_ERROR"},
        {"stages below", CSMCT_PLG, [](TKZCsmCrtInput &i) { i.rounds = QStringLiteral("2"); }, 1,
         "QXCSMCT_MSG_PLGRDER"},
        {"stages above", CSMCT_PLG, [](TKZCsmCrtInput &i) { i.rounds = QStringLiteral("100"); }, 1,
         "QXCSMCT_MSG_PLGRDER"},
        {"rounds empty", CSMCT_PRT, [](TKZCsmCrtInput &i) { i.rounds.clear(); }, 1, "MSG_DATAEP_ERRIPT"},
        {"own fund below", CSMCT_FQ, [](TKZCsmCrtInput &i) { i.sfmny = QStringLiteral("99,999"); }, 2,
         "QXCSMCT_MSG_SFPNOTE"},
        {"own fund 2,000,000,000 too much copper", CSMCT_FQ,
         [](TKZCsmCrtInput &i) { i.sfmny = QStringLiteral("2,000,000,000"); }, 2, "MSG_SUGS_MNYNTEGH"},
        {"own fund abc", CSMCT_FQ, [](TKZCsmCrtInput &i) { i.sfmny = QStringLiteral("abc"); }, 2,
         "QXCSMCT_MSG_SFPNOTE"},
        {"own fund 11 digits", CSMCT_FQ, [](TKZCsmCrtInput &i) { i.sfmny = QStringLiteral("99999999999"); }, 2,
         "QXCSMCT_MSG_SFPNOTE"},
        {"fee not a unit", CSMCT_PDB, [](TKZCsmCrtInput &i) { i.rgsmny = QStringLiteral("150"); }, 2,
         "QXCSMCT_FD_ERRRGS"},
        {"injection minimum", CSMCT_GDB, [](TKZCsmCrtInput &i) { i.ijtmny = QStringLiteral("9,999"); }, 2,
         "QXCSMCT_FD_ERRTHD"},
        {"PSFANQI first prize 15000", CSMCT_FQ, [](TKZCsmCrtInput &i) { i.rwd[0] = QStringLiteral("15000"); }, 3,
         "QXCSMCT_FD_RWDFQS"},
        {"PSFANQI second above first", CSMCT_FQ, [](TKZCsmCrtInput &i) { i.rwd[1] = QStringLiteral("40,000"); }, 3,
         "QXCSMCT_FD_STBORD"},
        {"GRPPCHG rank 2 above rank 1", CSMCT_GPG, [](TKZCsmCrtInput &i) { i.rwd[1] = QStringLiteral("2000"); }, 3,
         "QXCSMCT_FD_STBORD"},
        {"prize above the single maximum", CSMCT_GDB,
         [](TKZCsmCrtInput &i) { i.rwd[0] = QStringLiteral("2,000,001,000"); }, 3, "QXCSMCT_FD_MAXSIG"},
    };
    for (const TCase &c : cases) {
        TKZCsmCrtInput in;
        in.cttype = c.kind;
        in.name = QStringLiteral("Fresh");
        in.note = {QStringLiteral("n")};
        in.setnames = {"A", "B", "C", "D"};
        in.maxct = QStringLiteral("10");
        in.rounds = QStringLiteral("5");
        in.sfmny = QStringLiteral("100,000");
        in.rgsmny = QStringLiteral("100");
        in.ijtmny = QStringLiteral("10,000");
        in.rwd = {QStringLiteral("30,000"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        if (c.kind == CSMCT_GPG)
            in.rwd[0] = QStringLiteral("1000");
        c.edit(in);
        TKZCsmChk r;
        int32_t plg = -1;
        TKZQXCsmCntRwdMng rwd(c.kind);
        if (c.page == 1)
            r = TKZCsmCrtRules::chk_Page1(
                in, [this](const QString &n) { return taken.contains(n); }, plg);
        else if (c.page == 2)
            r = TKZCsmCrtRules::chk_Money(in);
        else
            r = TKZCsmCrtRules::chk_Prizes(in, rwd);
        EXPECT_EQ(r.key, QString::fromLatin1(c.key)) << c.what << ": " << r.msg.toStdString();
        EXPECT_TRUE(r.msg.startsWith(head(c.key))) << c.what << ": " << r.msg.toStdString();
        if (QByteArray(c.what) == "taken name") {
            EXPECT_TRUE(r.suggest.contains(QStringLiteral("Cup-2"))) << r.suggest.toStdString();
        }
        if (QByteArray(c.what).contains("copper")) {
            EXPECT_TRUE(r.buyBox);
        }
    }
}

// The copper check passes at exactly the user's copper; the stage bounds are named as open bounds.
TEST_F(CsmCtCrt, EdgesOfMoneyAndStages)
{
    TKZCsmCrtInput in;
    in.cttype = CSMCT_PDB;
    in.sfmny = QStringLiteral("1,000,000");
    in.rgsmny = QString();
    in.ijtmny = QStringLiteral("2,000,000,000");
    EXPECT_TRUE(TKZCsmCrtRules::chk_Money(in).ok());
    in.sfmny = QStringLiteral("1,010,000");
    EXPECT_TRUE(TKZCsmCrtRules::chk_Money(in).buyBox);
    // PSPLG does not compare the fund with the user's copper.
    in.cttype = CSMCT_PLG;
    EXPECT_TRUE(TKZCsmCrtRules::chk_Money(in).ok());

    in.name = QStringLiteral("x");
    in.note = {QStringLiteral("n")};
    in.rounds = QStringLiteral("2");
    int32_t plg = -1;
    const TKZCsmChk c = TKZCsmCrtRules::chk_Page1(in, nullptr, plg);
    EXPECT_TRUE(c.msg.contains(QStringLiteral("2")) && c.msg.contains(QStringLiteral("100"))) << c.msg.toStdString();
    in.rounds = QStringLiteral(" 4 ");
    EXPECT_TRUE(TKZCsmCrtRules::chk_Page1(in, nullptr, plg).ok());
    EXPECT_EQ(plg, 4);

    EXPECT_EQ(TKZCsmCrtRules::read_Amount32(QStringLiteral("2,000,000,000")), 2000000000);
    EXPECT_EQ(TKZCsmCrtRules::read_Amount32(QStringLiteral("abc")), 0);
    EXPECT_EQ(TKZCsmCrtRules::read_Amount32(QStringLiteral("99999999999")), 0);
}

// A lost-round prize above the second raises the earlier entries, and the edits show it.
TEST_F(CsmCtCrt, PdbRoundPrizeRaisesTheEarlierOnes)
{
    TDlgCsmCtCrtPdb d(1);
    d.show();
    d.Cbx_RwdOrd->setCurrentIndex(0); // the highest round, -6
    d.toSet_RwdInfo(-6, QStringLiteral("8,000"));
    EXPECT_EQ(d.rwd_mng->cop(2), 8000);
    EXPECT_EQ(d.rwd_mng->cop(1), 10000);
    EXPECT_EQ(d.Edt_RwdMny[1]->text(), QStringLiteral("8,000"));
    ASSERT_FALSE(env.hub.asked.isEmpty());
    EXPECT_EQ(env.hub.asked.last().text, T("QXCSMCT_FD_PBAST"));
    d.toSet_RwdInfo(-3, QStringLiteral("20,000"));
    EXPECT_EQ(d.rwd_mng->cop(1), 20000);
    EXPECT_EQ(d.rwd_mng->cop(-6), 20000);
    EXPECT_EQ(d.rwd_mng->cop(-2), 0);
    EXPECT_EQ(d.Edt_RwdMny[0]->text(), QStringLiteral("20,000"));
    // An unreadable amount does nothing.
    d.toSet_RwdInfo(-1, QStringLiteral("x"));
    EXPECT_EQ(d.rwd_mng->cop(-1), 0);
    // The organiser reads the player and round limits the rewards follow.
    ASSERT_NE(d.Lab_RwdNote, nullptr);
    QString note = T("QXCSMCT_FD_PDBNT");
    ASSERT_TRUE(note.contains("%2%") && note.contains("%3%"));
    note.replace("%1%", T("QXCSMCT_TP_PSDBSDT_N")).replace("%2%", "64").replace("%3%", "6");
    EXPECT_EQ(d.Lab_RwdNote->text(), QStringLiteral("    ") + note);
}

// GRPPCHG: prizes of ranks no team can reach are dropped; D's limit is reset when D goes away.
TEST_F(CsmCtCrt, GpgLoweredTeamCountDropsItsRanksAndLimits)
{
    TDlgCsmCtCrtGpg d(1);
    d.show();
    fill1(d);
    d.Cbx_FQ_RndTp->setCurrentIndex(2);
    fill1(d);
    d.Cbx_FQ_UsLmt[3]->setCurrentIndex(1);
    EXPECT_EQ(d.rgslmt[3].csmctrgs_mark, 1);
    d.Btn_NextClick();
    d.Edt_RwdMny[2]->setText(QStringLiteral("0"));
    d.Edt_RwdMny[3]->setText(QStringLiteral("0"));
    d.Btn_PresClick();
    d.Cbx_FQ_RndTp->setCurrentIndex(1);
    d.Cbx_FQ_RndTp->setCurrentIndex(2);
    EXPECT_EQ(d.rgslmt[3].csmctrgs_mark, 0);
    EXPECT_EQ(d.Cbx_FQ_UsLmt[3]->currentIndex(), 0);
    d.Cbx_FQ_RndTp->setCurrentIndex(0);
    TKZQXCsmCntRwdInfo r3(3, 1000, 0);
    d.rwd_mng->add_OneRwdInfo(&r3);
    const QStringList sent = finish(d);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].endsWith(QStringLiteral("[T,T,[[1,1000,0],[2,0,0]]]]"))) << sent[0].toStdString();
}

// Sending hides the wizard until the answer; a refusal shows it again with every input kept.
TEST_F(CsmCtCrt, RefusalBringsTheInputsBack)
{
    TDlgCsmCtCrtGdb d(0);
    d.show();
    fill1(d);
    d.Edt_FQ_CtNm->setText(QStringLiteral("Kept"));
    d.Edt_FQ_SfMny->setText(QStringLiteral("200000"));
    EXPECT_EQ(d.Edt_FQ_SfMny->text(), QStringLiteral("200000")); // typed by program: no reformat
    EXPECT_EQ(finish(d).size(), 1);
    EXPECT_EQ(sentKinds, QList<int32_t>{CSMCT_GDB});
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.is_WaitAnswer());
    d.Btn_NextClick(); // a second Finish while waiting sends nothing
    EXPECT_EQ(net.m_Frames.size(), 1);
    d.rec_CrtRefused(QStringLiteral("refused"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.is_WaitAnswer());
    EXPECT_EQ(d.Edt_FQ_CtNm->text(), QStringLiteral("Kept"));
    EXPECT_EQ(d.opestep_idx, 2);
    EXPECT_EQ(env.hub.asked.last().text, QStringLiteral("refused"));
    EXPECT_EQ(finish(d).size(), 2);
}

// The chosen pair of prize amounts is framed in red, two pixels wide, the other in a thin grey;
// choosing the other prize swaps the frames.
TEST_F(CsmCtCrt, GdbChosenPrizePairIsFramed)
{
    TDlgCsmCtCrtGdb d(0);
    d.show();
    fill1(d);
    d.Btn_NextClick();
    ASSERT_EQ(d.opestep_idx, 2);
    auto *gp = d.findChild<QFrame *>(QStringLiteral("Shp_RwdGp"));
    auto *ps = d.findChild<QFrame *>(QStringLiteral("Shp_RwdPs"));
    ASSERT_TRUE(gp && ps);
    const QColor red(192, 0, 0), grey(160, 160, 164);
    // The colour of the frame's edge pixel and of the one inside it.
    const auto edge = [](QFrame *f, int at) { return QColor(f->grab().toImage().pixel(at, f->height() / 2)); };
    EXPECT_EQ(edge(gp, 0), red);
    EXPECT_EQ(edge(gp, 1), red);
    EXPECT_EQ(edge(ps, 0), grey);
    EXPECT_NE(edge(ps, 1), grey);
    EXPECT_TRUE(gp->isAncestorOf(d.Edt_RwdGp[0]) && gp->isAncestorOf(d.Edt_RwdGp[1]));
    EXPECT_TRUE(ps->isAncestorOf(d.Edt_RwdPs[0]) && ps->isAncestorOf(d.Edt_RwdPs[1]));
    d.Rbtn_RwdPs->click();
    EXPECT_EQ(edge(ps, 0), red);
    EXPECT_EQ(edge(ps, 1), red);
    EXPECT_EQ(edge(gp, 0), grey);
    EXPECT_NE(edge(gp, 1), grey);
    EXPECT_TRUE(d.Edt_RwdPs[0]->isEnabled());
    EXPECT_FALSE(d.Edt_RwdGp[0]->isEnabled());
}

// Defaults of a fresh wizard: the clock of the game kind, the amounts of the table, page 1.
TEST_F(CsmCtCrt, FreshWizardStartsAtDefaults)
{
    TDlgCsmCtCrtFQ go(0);
    EXPECT_EQ(go.opestep_idx, 1);
    EXPECT_TRUE(go.ChkBx_ChsFullScreen->isHidden());
    EXPECT_FALSE(go.ChkBx_GONoJudge->isHidden());
    EXPECT_FALSE(go.Cbx_FQ_SOffOpe->isEnabled());
    EXPECT_EQ(go.Edt_FQ_SfMny->text(), QStringLiteral("100,000"));
    EXPECT_EQ(go.Edt_FQ_IJtMny->text(), QStringLiteral("10,000"));
    EXPECT_EQ(go.Cbx_FQ_TmSnd->count(), 3);
    TDlgCsmCtCrtGpg cc(1);
    EXPECT_TRUE(cc.ChkBx_ChsFullScreen->isChecked());
    EXPECT_TRUE(cc.Cbx_FQ_SOffOpe->isEnabled());
    EXPECT_EQ(cc.Cbx_FQ_TmStep->count(), 10);
    EXPECT_FALSE(cc.Edt_FQ_Set[2]->isEnabled());
    EXPECT_TRUE(cc.Rbtn_GpOdRmd->isHidden());
    // Cancel closes and asks the main window to drop the format's dialog.
    cc.show();
    cc.Btn_CancelClick();
    EXPECT_TRUE(env.mainWnd.calls.contains(QStringLiteral("del2032:63")));
    // Without pickers the detail button stays disabled for a chosen kind.
    cc.Cbx_FQ_UsLmt[0]->setCurrentIndex(2);
    EXPECT_FALSE(cc.Btn_FQ_UsLmt[0]->S_Enabled());
    EXPECT_EQ(cc.rgslmt[0].csmctrgs_mark, 2);
}

} // namespace test_csmctcrt
