/*
 * Drives the club contest dialog against a club built in memory, with a host that records each
 * request as a line of text. A test opens the dialog in a role, selects and moves members, calls a
 * button's handler and compares the recorded requests and the message boxes. To play the server's
 * answer it first changes the club model and then calls the dialog's matching ntRec_ method, since
 * the page is rebuilt from the model. Club, host, rules and message log are shared by all dialogs
 * opened within one test, so tests clear or count the logs between steps.
 */
#include "DlgTestEnv.h"

#include "CDlgQXGrpJnCnt.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZUserGroup.h"
#include "CTenroUtils.h"
#include "ClubFakes.h"
#include "ClubPics.h"
#include "IKZGrpCntHost.h"
#include "IQXCntEnv.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QImage>
#include <QHeaderView>
#include <memory>

namespace clubcntdlg_test {

// Turns each request into one line in call order: a short tag, then the arguments parted by
// commas, with member ids joined by plus signs. Nothing is answered by itself; a test calls the
// dialog's ntRec_ methods when it wants a reply.
class FakeCntHost : public IKZGrpCntHost
{
public:
    void dSnd_GrpCnt_AppScrCt(int32_t g, int32_t b, const QStringList &ids) override
    {
        // Ids are joined with '+' and not with a comma, so that everything after the second comma
        // is the id list and a test can cut it out again.
        sent << QStringLiteral("app %1,%2,%3").arg(g).arg(b).arg(ids.join('+'));
    }
    void dSnd_GrpCnt_CnlScrCt(int32_t g, int32_t b) override { sent << QStringLiteral("cnl %1,%2").arg(g).arg(b); }
    void dSnd_GrpCnt_AppJSPtp(const QString &r, const QString &c, int32_t g, int32_t b) override
    {
        // The two texts go in through one arg() call, which fills both places at once, so a
        // percent sign inside the first could not be taken for a place mark.
        sent << QStringLiteral("js %1,%2,%3,%4").arg(r, c).arg(g).arg(b);
    }
    void dSnd_GrpCnt_AppUsVtp(const QString &r, const QString &c, int32_t g, int32_t b, const QStringList &ids) override
    {
        sent << QStringLiteral("vtp %1,%2,%3,%4,%5").arg(r, c).arg(g).arg(b).arg(ids.join('+'));
    }
    void dSnd_GrpCnt_HisInfo(int32_t g) override { sent << QStringLiteral("his %1").arg(g); }
    void dSnd_GrpCnt_JSCtInfo(int32_t g) override { sent << QStringLiteral("now %1").arg(g); }
    bool can_RgsScrCnt() const override { return open; }
    // Code 1 stands for an answer that has no text, which must raise no box; 13016, for example,
    // gives "E13016".
    QString err_Text(int32_t code) const override { return code == 1 ? QString() : QStringLiteral("E%1").arg(code); }
    std::vector<const TKZQXContestInfo *> grp_JSContests() const override
    {
        // The pointers are borrowed from cnts and keep its order, so a contest must stay in cnts
        // for as long as a dialog may use it.
        std::vector<const TKZQXContestInfo *> v;
        for (const auto &c : cnts)
            v.push_back(c.get());
        return v;
    }
    QString grp_Name(int32_t g) const override { return g == 501 ? QStringLiteral("Rivals") : QString(); }
    int32_t grp_LogoNo(int32_t g) const override { return g == 501 ? 2 : -1; }
    // Owns the contests. Tests fill it before opening the dialog that is to show them.
    std::vector<std::unique_ptr<TKZQXContestInfo>> cnts;
    QStringList sent;
    bool open = true;
};

// Team score fees by level, in copper.
class FakeCntRules : public IQXCntRules
{
public:
    bool cntfee_psscr(int32_t, int32_t, int64_t &) const override { return false; }
    bool cntfee_grpscr(int32_t, int32_t lev, int64_t &fee) const override
    {
        static const int64_t fees[] = {400000, 2000000, 8000000, 20000000};
        // Levels count from 1 and the table from 0, so level 2 reads entry 1 and costs 2000000.
        // The table covers levels 1 to 4.
        fee = fees[lev - 1];
        return true;
    }
    int32_t csmus_gdb_min() const override { return 0; }
};

// Club 500: unit 1 "Red" (Go, level 2: scores 1000..1999) with g1..g6 at 1500, low at 500 and
// shy, who takes no club contests; unit 2 "Blue" (Chinese chess) led by lead.
class CntDlgTest : public ClubCtxFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because it saves the global context before anything here
        // changes it.
        ClubCtxFixture::SetUp();
        env = std::make_unique<TDlgEnvGuard>();
        // Set again after the dialog environment is built, so that this fixture's parameters and
        // user are the ones in force whatever that environment installs.
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().USER_INFO = &me;
        tenroCtx().PT_GM_TYPE = CHSTP_GO;
        savedCnt = qxCntEnv().CNTRULE_DIC;
        qxCntEnv().CNTRULE_DIC = &rules;
        unit(1, "Red", CHSTP_GO, 2);
        unit(2, "Blue", CHSTP_CCHS, 2);
        // The creator sits in the default unit and not in Red, so Red's list holds g1 to g6, low
        // and shy: eight members.
        member("me", GUNIT_DEFAULT, 0, GUSTP_CRT);
        for (int i = 1; i <= 6; ++i)
            member(QStringLiteral("g%1").arg(i), 1, 1500);
        member("low", 1, 500);
        member("shy", 1, 1500).guser_acgrpct = false;
        member("lead", 2, 1500, GUSTP_BHMNG);
        // The club is handed plain pointers; the members and units vectors keep ownership. Both
        // are declared before grp and therefore outlive it.
        QList<KZUsGrp_GUser *> ml;
        for (auto &m : members)
            ml.append(m.get());
        QList<KZUsGrp_GUnit *> ul;
        for (auto &u : units)
            ul.append(u.get());
        QString cap;
        grp.IniKZGroup(nullptr, cap, &ml, &ul, 1, QStringLiteral("A"), 500);
        // The fund is kept as text. It is well above the 2000000 a level 2 unit pays, so tests
        // that don't touch it never fail for lack of money.
        grp.group_mnycount = QStringLiteral("5000000");
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. The dialog goes first, while the host, the rules and the
        // environment it was opened with are still in place.
        dlg.reset();
        qxCntEnv().CNTRULE_DIC = savedCnt;
        env.reset();
        ClubCtxFixture::TearDown();
    }
    void unit(int32_t id, const char *name, int32_t chs, int32_t lev)
    {
        auto u = std::make_unique<KZUsGrp_GUnit>();
        u->gunit_id = id;
        u->gunit_name = QString::fromLatin1(name);
        u->gunit_chstype = chs;
        u->gunit_level = lev;
        units.push_back(std::move(u));
    }
    // Gives the same score for both games, so a member fits or misses a score band whichever game
    // is played. The returned reference lets the caller change further fields, as for shy, and
    // stays valid when the vector grows because each member is allocated on its own.
    KZUsGrp_GUser &member(const QString &id, int32_t unitid, int32_t score, int32_t type = GUSTP_NORMAL)
    {
        auto u = std::make_unique<KZUsGrp_GUser>();
        u->guser_id = id;
        u->guser_name = id.toUpper();
        u->guser_gunit = unitid;
        u->guser_type = type;
        u->guser_scoreGO = u->guser_scoreCC = score;
        members.push_back(std::move(u));
        return *members.back();
    }
    // Sets the user's id and role before building the dialog, because pages and units depend on
    // them. It may be called again in one test: the new dialog is built before the old one is
    // destroyed, and the host's log goes on, so each opening adds another "his 500".
    void open(const QString &asId, int32_t role)
    {
        me.user_id = asId;
        me.ustp_grp = role;
        dlg = std::make_unique<TDlgQXGrpJnCnt>([this] { return &grp; }, &host);
        dlg->show();
    }
    // Reads the id stored behind column 0 and not the shown text, from top to bottom, so a
    // comparison checks the order of the rows too.
    static QStringList ids(const QTreeWidget *l)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->data(0, TDlgQXGrpJnCnt::ROLE_ID).toString();
        return out;
    }
    // Moves members into the entry list through the member selection and the move button.
    void enter(const QStringList &who)
    {
        // Members go one by one, so they enter in the given order. A member the dialog refuses
        // simply stays behind; callers check the resulting list or button.
        for (const QString &id : who) {
            dlg->sel_Member(id);
            dlg->doMvUs_ScrGp_ToCt();
        }
    }
    // Gives an empty string when no box has been asked yet, so a failed expectation shows an empty
    // text instead of reading past an empty log.
    QString lastBox() const { return env->hub.asked.isEmpty() ? QString() : env->hub.asked.last().text; }
    QString T(const char *key) const { return env->T(key); }

    std::unique_ptr<TDlgEnvGuard> env;
    FakeCntHost host;
    FakeCntRules rules;
    IQXCntRules *savedCnt = nullptr;
    std::vector<std::unique_ptr<KZUsGrp_GUnit>> units;
    std::vector<std::unique_ptr<KZUsGrp_GUser>> members;
    TKZUserGroup grp;
    std::unique_ptr<TDlgQXGrpJnCnt> dlg;
};

// The dialog takes the program's large font, its page buttons and pages the normal one (the skinned
// base alone would leave them in its small caption font).
TEST_F(CntDlgTest, PagesInTheNormalFontDialogInTheLarge)
{
    open(QStringLiteral("me"), USTPGRP_CRT);
    EXPECT_EQ(dlg->font().pointSizeF(), tenroUi().SFT_BIG.pointSizeF());
    EXPECT_EQ(dlg->font().family(), tenroUi().SFT_BIG.family());
    // One page button and one page list stand for the rest.
    for (QWidget *w : {static_cast<QWidget *>(dlg->SBtn_Lft[0]), static_cast<QWidget *>(dlg->LstVw_BchLst)}) {
        EXPECT_EQ(w->font().pointSizeF(), tenroUi().SFT_NORM.pointSizeF()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().family(), tenroUi().SFT_NORM.family()) << w->objectName().toStdString();
    }
}

// The game kind narrows the units as well as the role does: the creator playing Go sees only unit
// 1, since unit 2 plays Chinese chess. Being allowed onto the page and having a unit on it are
// separate, so lead keeps the page under Go but finds it empty. A plain member lands on the
// standings page instead.
TEST_F(CntDlgTest, RolesDecidePagesAndUnits)
{
    struct Case
    {
        const char *who;
        int32_t role;
        int32_t gameKind;
        bool page1;
        QStringList units;
    } cases[] = {
        {"me", USTPGRP_CRT, CHSTP_GO, true, {QStringLiteral("1")}},
        {"g1", USTPGRP_DPMNG, CHSTP_GO, true, {QStringLiteral("1")}},
        {"lead", USTPGRP_BRCHMNG, CHSTP_CCHS, true, {QStringLiteral("2")}},
        {"lead", USTPGRP_BRCHMNG, CHSTP_GO, true, {}}, // his unit is of another game kind
        {"g2", USTPGRP_MEMBER, CHSTP_GO, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.who)).arg(c.role).arg(c.gameKind).toStdString());
        // Must be set before the dialog is opened, since the expected units depend on it.
        tenroCtx().PT_GM_TYPE = c.gameKind;
        // The log outlives each dialog, so it is emptied here to let the last check see this
        // case's requests alone.
        host.sent.clear();
        open(QLatin1String(c.who), c.role);
        EXPECT_EQ(dlg->page_Visible(TDlgQXGrpJnCnt::PG_SCR), c.page1);
        EXPECT_EQ(dlg->cur_Page(), c.page1 ? TDlgQXGrpJnCnt::PG_SCR : TDlgQXGrpJnCnt::PG_NOW);
        EXPECT_FALSE(dlg->page_Visible(TDlgQXGrpJnCnt::PG_OTH));
        EXPECT_TRUE(dlg->page_Visible(TDlgQXGrpJnCnt::PG_HIS));
        EXPECT_EQ(ids(dlg->LstVw_BchLst), c.units);
        // The history is asked once per dialog, however often it is shown.
        dlg->hide();
        dlg->show();
        EXPECT_EQ(host.sent, QStringList{QStringLiteral("his 500")});
    }
}

// The dialog's lists centre their cells and captions: a unit's name lies in the middle of its
// wide column.
TEST_F(CntDlgTest, ListsCentred)
{
    auto c = std::make_unique<TKZQXContestInfo>();
    c->qxcnt_seqid = QStringLiteral("k44");
    c->qxcnt_level = 44;
    c->qxcnt_chstype = CHSTP_GO;
    c->qxcnt_type = CNTTP_GRPJS;
    c->qxcnt_Isactive = c->qxcnt_stg_Isactive = true;
    c->qxcnt_nowstage = CNTSTG_REGIST;
    host.cnts.push_back(std::move(c));
    open(QStringLiteral("me"), USTPGRP_CRT);
    QTreeWidget *l = dlg->LstVw_BchLst;
    ASSERT_EQ(l->topLevelItemCount(), 1);
    EXPECT_TRUE(l->header()->defaultAlignment() & Qt::AlignHCenter);
    // A single narrow letter makes the position clear: left-aligned it would start near the cell's
    // edge, centred it starts near the middle.
    l->topLevelItem(0)->setText(1, QStringLiteral("x"));
    // Without this the row's highlight could be drawn in the cell and be taken for the letter or
    // the background.
    l->clearSelection();
    l->setCurrentItem(nullptr);
    QCoreApplication::processEvents(); // the column fits its caption
    const QRect cell = l->visualRect(l->model()->index(0, 1));
    ASSERT_GT(cell.width(), 40);
    const QImage shot = l->viewport()->grab(cell).toImage();
    // The left edge at half height is taken as background. The scan below goes column by column
    // and stops at the first one holding a differing pixel, which is where the letter begins; left
    // stays -1 if nothing is drawn.
    const QRgb bg = shot.pixel(0, shot.height() / 2);
    int left = -1;
    for (int x = 0; x < shot.width() && left < 0; ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != bg) {
                left = x;
                break;
            }
    ASSERT_GE(left, 0);
    // A third leaves room for the letter's own width and the font in use: in a cell 90 wide the
    // letter must begin beyond 30, while its centred start lies near 42.
    EXPECT_GT(left, cell.width() / 3);
}

TEST_F(CntDlgTest, FiveMembersRegisterTheUnit)
{
    open(QStringLiteral("me"), USTPGRP_CRT);
    EXPECT_EQ(ids(dlg->LstVw_BhScrCtUsLst).size(), 8);
    enter({"g1", "g2", "g3", "g4"});
    // Four entries are one short of the five a unit needs, so the button wakes only with the
    // fifth.
    EXPECT_FALSE(dlg->SBtn_JnUtScr->isEnabled());
    enter({"g5"});
    EXPECT_TRUE(dlg->SBtn_JnUtScr->isEnabled());
    dlg->doBtn_AppScrPtp();
    EXPECT_EQ(host.sent.last(), QStringLiteral("app 500,1,g1+g2+g3+g4+g5"));
    // While the request is under way the lists are locked, so the entries can't drift from what
    // was sent.
    EXPECT_FALSE(dlg->LstVw_BchLst->isEnabled());
    EXPECT_FALSE(dlg->LstVw_BhScrCtUsApp->isEnabled());

    // The zone books it in the model first, then the dialog rebuilds the page.
    const QStringList booked = host.sent.last().section(',', 2).split('+');
    grp.getUnitRcd(1)->GrpScrCt_AppOk(&booked);
    dlg->ntRec_AppScrPtp(1, {});
    EXPECT_TRUE(dlg->Lbl_ScrApp_UsNote->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->Lbl_ScrApp_UsNote->text(), T("USGP_CNT_RGSCCTOK"));
    EXPECT_EQ(ids(dlg->LstVw_BhScrCtUsApp).size(), 5);
    // Once the unit is booked its line-up is fixed, so the member list is locked and cancelling is
    // what remains.
    EXPECT_FALSE(dlg->LstVw_BhScrCtUsLst->isEnabled());
    EXPECT_TRUE(dlg->SBtn_CancelScrCnt->isEnabled());
    dlg->doBtn_CancelScrPtp();
    EXPECT_EQ(host.sent.last(), QStringLiteral("cnl 500,1"));
}

// Each case breaks one condition and leaves the others met, so the box shown belongs to that
// condition. The fund cases sit on both sides of the 2000000 fee: 1999999 is refused and exactly
// 2000000 is enough. A fund that is no number counts as too little.
TEST_F(CntDlgTest, RegistrationRefusals)
{
    struct Case
    {
        const char *name;
        QStringList entries;
        const char *fund;
        bool open;
        QString box; // empty: sent
    };
    const QStringList five = {"g1", "g2", "g3", "g4", "g5"};
    // The text names the required five, so six entries and four entries get the same message.
    const QString six = TTenroUtils::fill_Pmt(T("USGP_CNT_SCRUSNCT"), 1, QStringLiteral("5"));
    // Filled in two steps: place 1 takes the fee and place 2 the name of the coin, so both the
    // amount and its unit are checked.
    const QString poor =
        TTenroUtils::fill_Pmt(TTenroUtils::fill_Pmt(T("QXCNT_GRPCNTMNY_NOTEGHMSG"), 1, QStringLiteral("2000000")), 2,
                              get_MnyKindCaption(MNYTP_COPPER));
    const Case cases[] = {
        {"six entries", five + QStringList{"g6"}, "5000000", true, six},
        {"four entries", five.mid(0, 4), "5000000", true, six},
        {"closed", five, "5000000", false, T("QXCNT_MSG_SCRNTSTART")},
        {"fund short of the level-2 fee", five, "1999999", true, poor},
        {"fund unreadable", five, "x", true, poor},
        {"fund exactly the fee", five, "2000000", true, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.sent.clear();
        // Registration stays open while the dialog is opened and filled, and takes the case's
        // value only just before the button. A closed case thus proves that the handler asks again
        // at that moment and doesn't rely on what held at opening.
        host.open = true;
        grp.group_mnycount = QLatin1String(c.fund);
        open(QStringLiteral("me"), USTPGRP_CRT);
        enter(c.entries);
        host.open = c.open;
        // Counted after the moves, so that only a box raised by the button itself makes a
        // difference.
        const int asked = env->hub.asked.size();
        dlg->doBtn_AppScrPtp();
        if (c.box.isEmpty()) {
            EXPECT_EQ(host.sent.last(), QStringLiteral("app 500,1,g1+g2+g3+g4+g5"));
            EXPECT_EQ(env->hub.asked.size(), asked);
        } else {
            EXPECT_EQ(lastBox(), c.box);
            // The request from opening the dialog is the only one, so nothing was sent after the
            // refusal.
            EXPECT_EQ(host.sent, QStringList{QStringLiteral("his 500")});
            EXPECT_FALSE(dlg->SBtn_JnUtScr->isEnabled());
        }
    }
}

TEST_F(CntDlgTest, MovesCheckScoreAndConsent)
{
    open(QStringLiteral("me"), USTPGRP_CRT);
    // His 500 lies below Red's band of 1000 to 1999, so selecting him explains why and leaves the
    // move button off.
    dlg->sel_Member(QStringLiteral("low"));
    EXPECT_FALSE(dlg->SBtn_ScrCt_TsRgt->isEnabled());
    EXPECT_EQ(dlg->Lbl_ScrApp_UsNote->text(), T("USGP_CNT_USCFTBHLV"));
    // A double click moves without the selection's check: the move checks again.
    dlg->doMvUs_ScrGp_ToCt();
    EXPECT_TRUE(ids(dlg->LstVw_BhScrCtUsApp).isEmpty());
    dlg->sel_Member(QStringLiteral("shy"));
    // The note names the member who takes no club contests; names here are the ids in capitals.
    EXPECT_TRUE(dlg->Lbl_ScrApp_UsNote->text().contains(QStringLiteral("SHY")));
    dlg->doMvUs_ScrGp_ToCt();
    EXPECT_TRUE(ids(dlg->LstVw_BhScrCtUsApp).isEmpty());
    dlg->sel_Member(QStringLiteral("g1"));
    EXPECT_TRUE(dlg->SBtn_ScrCt_TsRgt->isEnabled());
    EXPECT_EQ(dlg->Lbl_ScrApp_UsScr->text(), TTenroUtils::fill_Pmt(T("USGP_CNT_USSCRNOW"), 1, QStringLiteral("1500")));
    dlg->doMvUs_ScrGp_ToCt();
    EXPECT_EQ(ids(dlg->LstVw_BhScrCtUsApp), QStringList{QStringLiteral("g1")});
    dlg->sel_Entry(QStringLiteral("g1"));
    EXPECT_TRUE(dlg->SBtn_ScrCt_TsLft->isEnabled());
    dlg->doMvUs_ScrGp_ToOri();
    EXPECT_TRUE(ids(dlg->LstVw_BhScrCtUsApp).isEmpty());
    // A member moved back is added at the end and doesn't return to his old place at the top.
    EXPECT_EQ(ids(dlg->LstVw_BhScrCtUsLst).last(), QStringLiteral("g1"));
}

TEST_F(CntDlgTest, WaitingUnitWhileRegistrationClosed)
{
    // The registration is written into the model before opening, as if it had been made in an
    // earlier session. Five ids go in and four rows come out, because "gone" matches no member.
    QStringList reg = {"g1", "g2", "g3", "gone", "g5"};
    grp.getUnitRcd(1)->GrpScrCt_AppOk(&reg);
    host.open = false;
    open(QStringLiteral("me"), USTPGRP_CRT);
    EXPECT_TRUE(dlg->Lbl_SctStNote->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->LstVw_BchLst->isEnabled());
    // A registered id the club no longer holds is skipped.
    EXPECT_EQ(ids(dlg->LstVw_BhScrCtUsApp), (QStringList{"g1", "g2", "g3", "g5"}));
    // The creator may still press cancel while registration is closed; the handler then refuses
    // with a box and sends nothing.
    EXPECT_TRUE(dlg->SBtn_CancelScrCnt->isEnabled());
    dlg->doBtn_CancelScrPtp();
    EXPECT_EQ(lastBox(), T("QXCNT_MSG_SCRNTSTART"));
    EXPECT_EQ(host.sent, QStringList{QStringLiteral("his 500")});
}

// A unit leader whose unit is registered and waiting, while registration is closed: he sees the
// registration, and neither button is live; his cancel would only be refused.
TEST_F(CntDlgTest, UnitLeaderWhileRegistrationClosedHasNothingToPress)
{
    // Needed for lead to see his unit at all, since it plays Chinese chess.
    tenroCtx().PT_GM_TYPE = CHSTP_CCHS;
    QStringList reg = {"lead"};
    grp.getUnitRcd(2)->GrpScrCt_AppOk(&reg);
    host.open = false;
    open(QStringLiteral("lead"), USTPGRP_BRCHMNG);
    EXPECT_TRUE(dlg->Lbl_SctStNote->isVisibleTo(dlg.get()));
    EXPECT_EQ(ids(dlg->LstVw_BhScrCtUsApp), QStringList{QStringLiteral("lead")});
    for (const QWidget *w : {static_cast<QWidget *>(dlg->LstVw_BchLst), static_cast<QWidget *>(dlg->LstVw_BhScrCtUsLst),
                             static_cast<QWidget *>(dlg->LstVw_BhScrCtUsApp)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(dlg->SBtn_JnUtScr->isEnabled());
    EXPECT_FALSE(dlg->SBtn_CancelScrCnt->isEnabled());
}

TEST_F(CntDlgTest, ServerRefusalsShowTheirTextAndRebuild)
{
    open(QStringLiteral("me"), USTPGRP_CRT);
    enter({"g1", "g2", "g3", "g4", "g5"});
    dlg->doBtn_AppScrPtp();
    // The server's refusal shows its text and starts the page afresh: the unit list is live again
    // and the entries are gone, so the line-up has to be picked anew.
    dlg->ntRec_AppScrPtpError(13016);
    EXPECT_EQ(lastBox(), QStringLiteral("E13016"));
    EXPECT_TRUE(dlg->LstVw_BchLst->isEnabled());
    EXPECT_TRUE(ids(dlg->LstVw_BhScrCtUsApp).isEmpty());
    const int asked = env->hub.asked.size();
    dlg->ntRec_CancelScrPtpError(1); // no text for the code
    EXPECT_EQ(env->hub.asked.size(), asked);

    // A member without the registration page gets no box even for a code that has a text. The
    // message log belongs to the fixture and not to the dialog, so the earlier count still serves.
    open(QStringLiteral("g2"), USTPGRP_MEMBER);
    dlg->ntRec_AppScrPtpError(13016);
    EXPECT_EQ(env->hub.asked.size(), asked);
}

TEST_F(CntDlgTest, HistoryFillsPageSix)
{
    const TGrpPicsGuard pics;
    open(QStringLiteral("g2"), USTPGRP_MEMBER);
    EXPECT_EQ(dlg->Lbl_HisScr_Note->text(), T("CAP_WAITMSG_DATAREQ"));
    TKZGrpCntHisInfo his;
    // The two club counts belong to the first and the last of the nine rows, so the checks below
    // pin the row order at both ends.
    his.ChmpCount_ScrCnt_GO = 3;
    his.ChmpCount_OthCnt_IC = 9;
    TKZBnchCntScrHisInfo a;
    a.branchId = 7;
    a.branchName = QStringLiteral("<b>Red</b>");
    a.branchLevel = 2;
    a.branchType = CHSTP_CCHS;
    a.ChmpCount_JSCnt = 4;
    a.ScrCntCout_Win = 11;
    a.ScrCntCout_Fail = 12;
    a.OthCntCout_Stdoff = 13;
    his.addOneBchCntHisInfo(&a);
    dlg->ntRec_GrpHisInfo(his);
    // The mark reads 2 once the answer has arrived.
    EXPECT_EQ(dlg->reqmark_HisIf(), 2);
    EXPECT_EQ(dlg->Lbl_HisScr_Note->text(), T("USGP_CNT_HSBCHSELNOTE"));
    ASSERT_EQ(dlg->LstVw_HisScr_GrpSts->topLevelItemCount(), 9);
    EXPECT_EQ(dlg->LstVw_HisScr_GrpSts->topLevelItem(0)->text(2), QStringLiteral("3"));
    EXPECT_EQ(dlg->LstVw_HisScr_GrpSts->topLevelItem(8)->text(2), QStringLiteral("9"));
    ASSERT_EQ(dlg->LstVw_HisScr_BhLst->topLevelItemCount(), 1);
    // The name must appear letter for letter, so markup inside a unit's name is shown and not
    // applied.
    EXPECT_EQ(dlg->LstVw_HisScr_BhLst->topLevelItem(0)->text(1), QStringLiteral("<b>Red</b>"));
    // The unit's game kind shows as its picture in an empty cell.
    EXPECT_EQ(picOf(dlg->LstVw_HisScr_BhLst->topLevelItem(0)->icon(2)), "tree 3");
    EXPECT_TRUE(dlg->LstVw_HisScr_BhLst->topLevelItem(0)->text(2).isEmpty());
    // The test selects no unit, so these figures also show that the first row is taken by itself.
    // The knockout count of 4 is in the middle row.
    ASSERT_EQ(dlg->LstVw_HisScr_BhStitcs->topLevelItemCount(), 3);
    EXPECT_EQ(dlg->LstVw_HisScr_BhStitcs->topLevelItem(1)->text(2), QStringLiteral("4"));
    ASSERT_EQ(dlg->LstVw_HisScr_BhClrScr->topLevelItemCount(), 3);
    const QTreeWidgetItem *scr = dlg->LstVw_HisScr_BhClrScr->topLevelItem(0);
    // Wins are in column 2, losses in 3 and draws in 4. Score contests fill the first row and the
    // other contests the last, which is why 13 is looked for in row 2.
    EXPECT_EQ(QStringList({scr->text(2), scr->text(3)}), (QStringList{"11", "12"}));
    EXPECT_EQ(dlg->LstVw_HisScr_BhClrScr->topLevelItem(2)->text(4), QStringLiteral("13"));
    // A second arrival replaces what was shown.
    dlg->ntRec_GrpHisInfo(TKZGrpCntHisInfo());
    EXPECT_EQ(dlg->LstVw_HisScr_BhLst->topLevelItemCount(), 0);
    EXPECT_EQ(dlg->LstVw_HisScr_BhStitcs->topLevelItemCount(), 0);
}

TEST_F(CntDlgTest, StandingsOfTheKnockoutContests)
{
    const TGrpPicsGuard pics;
    // Without any group knockout series nothing is asked.
    open(QStringLiteral("g2"), USTPGRP_MEMBER);
    EXPECT_TRUE(dlg->Memo_NowScrNote->toPlainText().contains(T("QXCNT_EMPTY_JSGRP")));
    EXPECT_EQ(host.sent, QStringList{QStringLiteral("his 500")});

    // Two rounds of the knockout series, added lowest first; the list is expected to turn them
    // round and show the latest on top.
    for (int r : {1, 3}) {
        auto c = std::make_unique<TKZQXContestInfo>();
        c->qxcnt_seqid = QStringLiteral("c%1").arg(r);
        c->qxcnt_CtRound = r;
        host.cnts.push_back(std::move(c));
    }
    host.sent.clear();
    open(QStringLiteral("g2"), USTPGRP_MEMBER);
    EXPECT_EQ(ids(dlg->LstVw_CntLst_NwScr), (QStringList{"c3", "c1"}));
    EXPECT_EQ(host.sent, (QStringList{"his 500", "now 500"}));
    // Showing the dialog again must not ask again: both requests were made at the first showing.
    dlg->hide();
    dlg->show();
    EXPECT_EQ(host.sent.size(), 2);

    TKZGrpBchCntClrInfo st;
    st.qxcnt_id = QStringLiteral("c3");
    st.bch_name = QStringLiteral("Red");
    st.bch_score = 7;
    const struct
    {
        int rnd, grp;
        const char *unit;
    } rounds[] = {{1, 501, "R1"}, {3, 500, ""}, {2, 777, "R2"}};
    for (const auto &r : rounds) {
        TKZBchCntGmInfo g;
        g.cnt_rnd = r.rnd;
        g.chg_grpid = r.grp;
        g.chg_bchnm = QLatin1String(r.unit);
        // Only round 1 gets a game between members, the one looked up at the end of the test.
        if (r.rnd == 1) {
            TKZBchUsGmInfo gm;
            gm.cntgm_id = QStringLiteral("x");
            gm.bchus_nick = QStringLiteral("me");
            gm.chgus_nick = QStringLiteral("them");
            g.addOneUsGmInfo(&gm);
        }
        st.addOneBchRndInfo(&g);
    }
    IQXGrpCntDlg::TList<TKZGrpBchCntClrInfo> lst;
    // The list owns its own copy, so the copy has to be made after the rounds were added to st.
    lst.push_back(std::make_unique<TKZGrpBchCntClrInfo>(st));
    dlg->ntRec_GrpNowScrLst(lst);
    EXPECT_EQ(dlg->reqmark_NowScr(), 2);
    EXPECT_EQ(dlg->LstVw_BhScr_Now->topLevelItemCount(), 0); // nothing until a contest is chosen

    // Contest c1 has no standing in the answer, so choosing it gives a note, while c3 finds Red's
    // rounds.
    dlg->sel_NowCnt(QStringLiteral("c1"));
    EXPECT_TRUE(dlg->Memo_NowScrNote->toPlainText().contains(T("USGP_CNT_NOBCHINCNT")));
    dlg->sel_NowCnt(QStringLiteral("c3"));
    QStringList shown;
    for (int i = 0; i < dlg->LstVw_BhScr_Now->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = dlg->LstVw_BhScr_Now->topLevelItem(i);
        shown << QStringList{it->text(1), it->text(2), it->text(3)}.join('/');
    }
    EXPECT_EQ(shown, (QStringList{"3//", "2/R2/", "1/R1/Rivals"}));
    // The opponent club's logo beside its name; a club the list lacks shows none.
    EXPECT_EQ(picOf(dlg->LstVw_BhScr_Now->topLevelItem(2)->icon(3)), "logo 1");
    EXPECT_EQ(picOf(dlg->LstVw_BhScr_Now->topLevelItem(1)->icon(3)), "none");
    EXPECT_EQ(dlg->LstVw_BhScr_Now->topLevelItem(0)->text(4), T("QXCNT_VTBST_8"));
    EXPECT_TRUE(dlg->Memo_NowScrNote->toPlainText().contains(QStringLiteral(": Red")));
    dlg->sel_NowRnd(1);
    ASSERT_EQ(dlg->LstVw_BhUsrScr_Now->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_BhUsrScr_Now->topLevelItem(0)->text(2), QStringLiteral("them"));
}

TEST_F(CntDlgTest, KnockoutRegistrationOfAUnit)
{
    unit(3, "Top", CHSTP_GO, 5);
    unit(4, "Four", CHSTP_GO, 4);
    // SetUp handed the club its units already, so units made later must be added to it by hand.
    // Red and Blue hold places 0 and 1 in the vector, which puts Top and Four at 2 and 3.
    for (int i : {0, 1}) {
        auto *u = units[size_t(i + 2)].get();
        grp.AddOneUnit(u);
    }
    auto c = std::make_unique<TKZQXContestInfo>();
    c->qxcnt_seqid = QStringLiteral("k44");
    c->qxcnt_prntseqid = QStringLiteral("root");
    c->qxcnt_level = 44;
    c->qxcnt_chstype = CHSTP_GO;
    c->qxcnt_type = CNTTP_GRPJS;
    c->qxcnt_Isactive = c->qxcnt_stg_Isactive = true;
    c->qxcnt_nowstage = CNTSTG_REGIST;
    host.cnts.push_back(std::move(c));
    open(QStringLiteral("me"), USTPGRP_CRT);
    // Level 44 lists the level-4 units only; the lone row is taken without a selection.
    EXPECT_EQ(ids(dlg->LstVw_BchLst_JSAP), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(dlg->SBtn_JnCntSel->isEnabled());
    dlg->LstVw_BchLst_JSAP->setCurrentItem(nullptr);
    dlg->doBtn_AppJSPtp();
    // The request carries the parent contest, the contest, the club and the unit, in that order.
    EXPECT_EQ(host.sent.last(), QStringLiteral("js root,k44,500,4"));
    EXPECT_FALSE(dlg->LstVw_CntLst->isEnabled());

    // Booked: a second unit of the club may not register for the same contest.
    TKZQXCntGroupPtPInfo reg;
    reg.ctgrp_ctid_clrct = QStringLiteral("k44");
    // The booking is tied to the contest by its id. It is recorded before the dialog is told,
    // because the page judges from the model whether the club already has a unit in this contest.
    grp.getUnitRcd(4)->Add_OneJsCntPtInfo(&reg);
    dlg->ntRec_AppJSPtp(QStringLiteral("root"), QStringLiteral("k44"), 500, 4);
    EXPECT_TRUE(dlg->LstVw_CntLst->isEnabled());
    EXPECT_FALSE(dlg->SBtn_JnCntSel->isEnabled());
    // The handler is called although its button is off, to show that it makes the check itself and
    // answers with a box.
    dlg->doBtn_AppJSPtp();
    EXPECT_EQ(lastBox(), T("USGP_CNT_JSBCHBIN"));

    // The plain member sees neither page.
    open(QStringLiteral("g2"), USTPGRP_MEMBER);
    EXPECT_FALSE(dlg->page_Visible(TDlgQXGrpJnCnt::PG_JS));
}

TEST_F(CntDlgTest, KnockoutPlayerListOfSix)
{
    auto c = std::make_unique<TKZQXContestInfo>();
    c->qxcnt_seqid = QStringLiteral("k42");
    c->qxcnt_prntseqid = QStringLiteral("root");
    c->qxcnt_level = 42;
    c->qxcnt_chstype = CHSTP_GO;
    // One stage past registration: the unit is in, and now its players have to be named.
    c->qxcnt_nowstage = CNTSTG_REGIST + 1;
    TKZQXCntGrpVsTableInfo vt;
    // Pairs club 500 with club 501, giving the club a match for which it must hand in players.
    vt.gpvt_seqid = QStringLiteral("v1");
    vt.gpvt_grpid_1 = 500;
    vt.gpvt_grpid_2 = 501;
    vt.gpvt_gmstus = 1;
    c->upd_GRPVtInfo(&vt);
    host.cnts.push_back(std::move(c));
    TKZQXCntGroupPtPInfo reg;
    reg.ctgrp_ctid_clrct = QStringLiteral("k42");
    grp.getUnitRcd(1)->Add_OneJsCntPtInfo(&reg);
    open(QStringLiteral("me"), USTPGRP_CRT);
    EXPECT_TRUE(dlg->Memo_VtbInfo->toPlainText().contains(T("USGP_CNT_OPMSTSELCNT")));
    dlg->sel_VtbCnt(QStringLiteral("k42"));
    EXPECT_TRUE(dlg->Memo_VtbInfo->toPlainText().contains(T("USGP_CNT_BHCNTUSLSTEPT")));
    EXPECT_EQ(ids(dlg->LstVw_BhUsApp_UsLst).size(), 8);
    // Five of these fit the band and low, at 500, doesn't, so six tries leave five entries, one
    // short of the six this contest needs.
    for (const char *id : {"g1", "g2", "g3", "g4", "g5", "low"}) {
        dlg->sel_VtbMember(QLatin1String(id));
        dlg->doMvUs_UtCtGp_ToCt();
    }
    // The member out of the level's range stays where he is.
    EXPECT_FALSE(dlg->SBtn_BhUstApp->isEnabled());
    // Called with the button off: the handler counts for itself, names the required six in its box
    // and sends nothing.
    dlg->doBtn_AppUsVtp();
    EXPECT_EQ(lastBox(), TTenroUtils::fill_Pmt(T("USGP_CNT_JSUSNCT"), 1, QStringLiteral("6")));
    dlg->sel_VtbMember(QStringLiteral("g6"));
    dlg->doMvUs_UtCtGp_ToCt();
    EXPECT_TRUE(dlg->SBtn_BhUstApp->isEnabled());
    dlg->doBtn_AppUsVtp();
    EXPECT_EQ(host.sent.last(), QStringLiteral("vtp root,k42,500,1,g1+g2+g3+g4+g5+g6"));
    EXPECT_FALSE(dlg->LstVw_CntLst_Vtb->isEnabled());
    QStringList booked = {"g1", "g2", "g3", "g4", "g5", "g6"};
    // As with the other bookings, the model gets the line-up first and the dialog then reads it
    // from there.
    grp.getUnitRcd(1)->upd_OneJsUsVtpInfo(QStringLiteral("k42"), &booked);
    dlg->ntRec_AppUsVtp(QStringLiteral("root"), QStringLiteral("k42"), 500, 1, booked);
    EXPECT_TRUE(dlg->LstVw_CntLst_Vtb->isEnabled());
    // The line-up is shown by name and not by id, hence the capital letters; g6 is the last one
    // entered.
    EXPECT_TRUE(dlg->Memo_VtbInfo->toPlainText().contains(QStringLiteral("【 G6 】")));
}

// Units and contests show their game kind as a picture, members their own picture.
TEST_F(CntDlgTest, GameKindsAndMembersShowPictures)
{
    const TGrpPicsGuard pics;
    auto c = std::make_unique<TKZQXContestInfo>();
    c->qxcnt_seqid = QStringLiteral("k44");
    c->qxcnt_level = 44;
    c->qxcnt_chstype = CHSTP_GO;
    c->qxcnt_type = CNTTP_GRPJS;
    c->qxcnt_Isactive = c->qxcnt_stg_Isactive = true;
    c->qxcnt_nowstage = CNTSTG_REGIST;
    host.cnts.push_back(std::move(c));
    open(QStringLiteral("me"), USTPGRP_CRT);
    ASSERT_EQ(dlg->LstVw_BchLst->topLevelItemCount(), 1);
    EXPECT_EQ(picOf(dlg->LstVw_BchLst->topLevelItem(0)->icon(2)), "tree 2"); // Go
    // The picture takes the place of the text, so the cell must not carry both.
    EXPECT_TRUE(dlg->LstVw_BchLst->topLevelItem(0)->text(2).isEmpty());
    ASSERT_EQ(dlg->LstVw_CntLst->topLevelItemCount(), 1);
    EXPECT_EQ(picOf(dlg->LstVw_CntLst->topLevelItem(0)->icon(1)), "tree 2");
    EXPECT_TRUE(dlg->LstVw_CntLst->topLevelItem(0)->text(1).isEmpty());
    const QTreeWidget *l = dlg->LstVw_BhScrCtUsLst;
    ASSERT_GT(l->topLevelItemCount(), 0);
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        EXPECT_EQ(picOf(l->topLevelItem(i)->icon(0)), "tree 16") << i; // offline plain members
}

// The knockout page shows every caption of its lists whole, inside the list: no column beyond the edge.
TEST_F(CntDlgTest, KnockoutListCaptionsWholeInsideTheList)
{
    open(QStringLiteral("me"), USTPGRP_CRT);
    // The page is brought to the front first, so that its lists get their real sizes when the
    // events are processed.
    dlg->sel_Page(TDlgQXGrpJnCnt::PG_JS);
    QCoreApplication::processEvents(); // the lists lay themselves out
    for (QTreeWidget *l : {dlg->LstVw_CntLst, dlg->LstVw_BchLst_JSAP}) {
        const QHeaderView *h = l->header();
        const QFontMetrics fm(h->font());
        int right = 0;
        for (int c = 0; c < l->columnCount(); ++c) {
            const QString cap = l->headerItem()->text(c);
            // A section must hold its caption with 2 pixels to spare, or the text would be cut
            // short.
            EXPECT_GE(h->sectionSize(c), fm.horizontalAdvance(cap) + 2) << cap.toStdString();
            // Keeps the furthest right end of the captions' text, not of the sections: one
            // starting at 120 with a caption 60 wide reaches 180. That value must not pass the
            // visible width, or the caption could be read only by scrolling.
            right = std::max(right, h->sectionViewportPosition(c) + fm.horizontalAdvance(cap));
        }
        EXPECT_LE(right, l->viewport()->width()) << l->objectName().toStdString();
    }
}

} // namespace clubcntdlg_test
