/*
 * Drives the contest windows, one class per contest kind, against a fake zone that logs each
 * command as a line of text. A test fills a record, opens a view on it, presses buttons and then
 * plays the server by calling the doRec_ handlers, reading the outcome from the widgets, zone.sent
 * and the boxes held by the environment guard. Views read the shared record, so a test changes the
 * record first and calls the handler after it. A sent command usually locks the content until its
 * own answer arrives. The last tests cover the reward and entry-limit dialogs without the fixture.
 */
#include "DlgTestEnv.h"
#include "../ui/skin/FakeResources.h"

#include "CCsmDtOutIcons.h"
#include "CDlgCmRtLmtInfo.h"
#include "CDlgCmRwdIf.h"
#include "CDlgCsmCtIFCore.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXCsmCntRwdMng.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CsmCtIfFakes.h"
#include "CKZImgGdiBitBtn.h"
#include "CTextContrast.h"
#include "CTenroUiEnv.h"
#include "IResources.h"
#include <QHeaderView>

#include <functional>
#include <QComboBox>
#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFile>
#include <QMenu>
#include <QAction>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace csmctif_views_test {

// A press as the user's: a switched-off button does nothing.
void press(TKZImgGdiBitBtn *b)
{
    // Tests that expect no command after a press of a disabled button rest on this check. In Qt a
    // button inside a disabled panel counts as disabled too, so a view still waiting for an answer
    // ignores presses as well.
    if (b->isEnabled())
        b->Click();
}

// Owns everything a view points to: the environment guard, the user, the fake zone and the view
// itself. A test opens one view at a time, and opening another deletes the one before.
class CsmCtIfViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The guard is set up before the context and the zone are touched, and TearDown releases
        // it last, so its own restoring comes after everything built on top of it.
        env = std::make_unique<TDlgEnvGuard>();
        tenroCtx().USER_INFO = &me;
        me.user_id = QStringLiteral("b");
        me.user_nickname = QStringLiteral("Bee");
        me.omny_copp = 1000000;
        savedZone = qxCntEnv().ZONE;
        qxCntEnv().ZONE = &zone;
    }
    void TearDown() override
    {
        // The window goes first because it was built with a pointer to the fake zone and may still
        // use the environment while it is being destroyed.
        view.reset();
        qxCntEnv().ZONE = savedZone;
        env.reset();
    }
    // A contest with two sides that an ordinary player can register for and inject into: 5,000 fee
    // and 10,000 minimum against 1,000,000 copper. The organiser and the first side carry markup
    // in their names, so a label that interpreted it would show a different text.
    TKZQXCsmCntClrInfo &twoSided(const QString &id, int32_t kind, int32_t stage = 2)
    {
        TKZQXCsmCntClrInfo &r = zone.add(id, kind, stage);
        r.qxcsmct_gdbrgsstus = 1;
        r.qxcsmct_stgisactive = true;
        r.qxcsmct_owuserid = QStringLiteral("m");
        r.qxcsmct_owusernick = QStringLiteral("<b>Boss</b>");
        r.qxcsmct_gpnmlist = {QStringLiteral("<i>Red</i>"), QStringLiteral("Blue")};
        for (int i = 0; i < 2; ++i)
            r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
        r.qxcsmct_pmtjnvnt = true;
        r.qxcsmct_injetmin = 10000;
        r.qxcsmct_rstfee = 5000;
        return r;
    }
    void open(TDlgCsmCtIFCore *v, const QString &id)
    {
        // Takes ownership of v and deletes the earlier view. The caller has already built the new
        // one, so for a moment both exist.
        view.reset(v);
        // Shown before it is filled, because the tests ask isVisible(), which is false for every
        // child of a window that is not shown.
        view->show();
        // The record is looked up in the zone, so a test has to add the contest under this id
        // before it calls open().
        view->to_ShowCntClrInfo(zone.get_CsmCntClrInfo(id));
    }
    // Changes only the user object. Call it before open(), since the view works out its manager
    // controls when it is filled.
    void asManager() { me.ustp_ptf = USTPPTF_QXCNTMNG; }
    QString lastBox() const { return env->hub.asked.isEmpty() ? QString() : env->hub.asked.last().text; }
    QString T(const char *k) const { return env->T(k); }
    // The nickname is the id in capitals, so id b gives B. The side is stored as given, even when
    // it is not a valid one, which the test of a damaged side needs. The last argument of the add
    // call is true for a league only.
    static void addUser(TKZQXCsmCntClrInfo &r, const char *id, const char *side)
    {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = QLatin1String(id);
        u.csmctuser_nick = QString::fromLatin1(id).toUpper();
        u.csmctuser_appwhich = QLatin1String(side);
        r.add_OneRgsUsInfo(&u, r.qxcsmct_cttype == CSMCT_PLG);
    }

    std::unique_ptr<TDlgEnvGuard> env;
    TTenroUserInfo me;
    TCsmCtIfFakeZone zone;
    IQXCntZone *savedZone = nullptr;
    // Declared last, so it is also destroyed first if TearDown has not emptied it, while the zone
    // and the user it refers to still exist.
    std::unique_ptr<TDlgCsmCtIFCore> view;
};

// Follows one player through the whole exchange: register for side 2, inject money on the same
// side, get refused on the other side and close the window.
TEST_F(CsmCtIfViewTest, TeamTwoStageRegisterInjectAndClose)
{
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    twoSided(QStringLiteral("G2"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    EXPECT_EQ(view->get_CsmCntSeqId(), QStringLiteral("G1"));
    EXPECT_FALSE(view->SBtn_Lft_ToMng->isVisible());
    // Choice i stands for side i + 1. A two-sided contest shows the first two and hides the rest,
    // which exist for the team format.
    EXPECT_TRUE(view->RBtn_Rgs[1]->isVisible());
    EXPECT_FALSE(view->RBtn_Rgs[2]->isVisible());
    // User texts are never markup.
    EXPECT_EQ(view->Edt_BsIf_OwUser->text(), QStringLiteral("<b>Boss</b>"));
    EXPECT_EQ(view->Lbl_UsTotal[0]->textFormat(), Qt::PlainText);
    EXPECT_TRUE(view->Lbl_UsTotal[0]->text().contains(QStringLiteral("<i>Red</i>")));

    view->RBtn_Rgs[1]->click();
    ASSERT_TRUE(view->SBtn_BsIf_Rgs->isEnabled());
    press(view->SBtn_BsIf_Rgs);
    // The second choice was clicked, so side 2 is sent. The empty brackets are the contact data,
    // which only a contest that asks for it fills.
    EXPECT_EQ(zone.sent, QStringList{QStringLiteral("3816 G1 2 []")});
    // The side choice is locked together with the button, so the side cannot change while the
    // request is on its way.
    EXPECT_FALSE(view->RBtn_Rgs[0]->isEnabled());
    view->doRec_AppRgsCtOk();
    // No registrant was added to the record, so the button stays off because of the exchange
    // itself and not because a refill found the user registered.
    EXPECT_FALSE(view->SBtn_BsIf_Rgs->isEnabled());
    EXPECT_EQ(lastBox(), T("QXCNT_PSJSAPPOK_MSG"));

    view->sel_Page(TDlgCsmCtIFCore::PG_FUND);
    ASSERT_TRUE(view->SBtn_FdIf_IJtMny->isVisible());
    view->CBx_FdIf_IjtSet->setCurrentIndex(1);
    view->Edt_FdIf_IJtCut->setText(QStringLiteral("20,000"));
    press(view->SBtn_FdIf_IJtMny);
    // The amount leaves without its comma, and entry 1 of the side box becomes side 2.
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3819 G1 0 20000 2"));
    EXPECT_FALSE(view->SBtn_FdIf_IJtMny->isEnabled());
    // An answer for another contest of the kind leaves this one waiting.
    view->doRec_IjtCtErr(QStringLiteral("G2"), 17003);
    EXPECT_FALSE(view->SBtn_FdIf_IJtMny->isEnabled());
    // The zone's record gets the injection before the view hears of it, because the view builds
    // its lists from the record. With the order turned round the list would still be empty when it
    // is counted below.
    TKZQXCsmCntJnVntInfo e;
    e.csmctjvt_userid = QStringLiteral("b");
    e.csmctjvt_usernick = QStringLiteral("Bee");
    e.csmctjvt_count = 20000;
    e.csmctjvt_asgnwin = QStringLiteral("2");
    zone.recs[QStringLiteral("G1")]->add_OneIjtInfo(&e);
    view->doRec_IjtCtOk(QStringLiteral("G1"), QStringLiteral("b"), QStringLiteral("Bee"), QStringLiteral("20000"),
                        QStringLiteral("2"));
    EXPECT_TRUE(view->SBtn_FdIf_IJtMny->isEnabled());
    EXPECT_EQ(view->Edt_FdIf_IJtCut->text(), QStringLiteral("0"));
    EXPECT_EQ(view->LstVw_FdIf_IjtIfSet[1]->topLevelItemCount(), 1);
    EXPECT_TRUE(view->Lbl_JtMnySum[1]->text().contains(QStringLiteral("20,000")));
    // Backing the other side is refused locally.
    const int sentBefore = int(zone.sent.size());
    // Entry 0 is side 1, but the record already holds this user's injection for side 2. The amount
    // is the one accepted before, so the side alone causes the refusal.
    view->CBx_FdIf_IjtSet->setCurrentIndex(0);
    view->Edt_FdIf_IJtCut->setText(QStringLiteral("20,000"));
    press(view->SBtn_FdIf_IJtMny);
    EXPECT_EQ(zone.sent.size(), sentBefore);

    view->close();
    // Closing has to be reported to the main window, or it would go on listing a view that is
    // gone.
    EXPECT_TRUE(env->mainWnd.calls.contains(QStringLiteral("del2032:67")));
}

// After a click on another page's button only that button stands out: the first one keeps no
// default or focus frame and the chosen one is marked.
TEST_F(CsmCtIfViewTest, OnlyTheChosenPagesButtonStandsOut)
{
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    // The page buttons are indexed by the page constants, so their order in the array must follow
    // the order of the pages.
    TKZImgGdiBitBtn *base = view->SBtn_Lft[TDlgCsmCtIFCore::PG_BASE], *fund = view->SBtn_Lft[TDlgCsmCtIFCore::PG_FUND];
    fund->Click();
    EXPECT_EQ(view->cur_Page(), TDlgCsmCtIFCore::PG_FUND);
    EXPECT_TRUE(fund->Down());
    EXPECT_FALSE(base->Down());
    // no focus frame left on the page that was shown first
    EXPECT_FALSE(base->hasFocus());
    // The focus policy is the stronger check. hasFocus() is also false when the test window is
    // merely inactive, whereas NoFocus means that neither a click nor the Tab key can bring the
    // frame back.
    EXPECT_EQ(base->focusPolicy(), Qt::NoFocus);
}

// Covers a registrant with an invalid side and then the two ways a refusal is handled: the team
// view refills itself from the record, the personal two-group view only reports it.
TEST_F(CsmCtIfViewTest, RegistrantsSideAndRefusedRegistration)
{
    TKZQXCsmCntClrInfo &r = twoSided(QStringLiteral("G1"), CSMCT_GDB);
    addUser(r, "b", "7");
    addUser(r, "c", "1");
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    // A side other than "1" or "2" shows on side 2, and the registrant cannot register again.
    EXPECT_TRUE(view->RBtn_Rgs[1]->isChecked());
    // The user is among the registrants, so registering is off even though registration is open
    // and the copper would cover the fee.
    EXPECT_FALSE(view->SBtn_BsIf_Rgs->isEnabled());
    EXPECT_EQ(view->LstVw_UsIf_RgsLst[0]->topLevelItemCount(), 1);
    EXPECT_EQ(view->LstVw_UsIf_RgsLst[1]->topLevelItemCount(), 1);

    // A refused registration check leaves the button off; the team view refreshes on a refusal.
    r.del_OneRgsUsInfo(QStringLiteral("b"));
    // With the registration removed, the refill offers registering again, which the next steps
    // start from.
    view->doRefresh_SelCnt();
    // Registration closes in the record after the refill, so the view does not know it yet. The
    // refusal must then come from the check made when sending.
    r.qxcsmct_gdbrgsstus = 0;
    view->RBtn_Rgs[0]->setChecked(true);
    // The handler is called directly so that the check is reached whatever state the button is in.
    view->doSnd_AppRgsCt();
    EXPECT_TRUE(zone.sent.isEmpty());
    EXPECT_EQ(lastBox(), T("QXCSMCT_RLM_NOACTV"));
    EXPECT_FALSE(view->SBtn_BsIf_Rgs->isEnabled());
    r.qxcsmct_gdbrgsstus = 1;
    // The changed name works as a marker: it can only reach the edit field if the view reads the
    // record again.
    r.qxcsmct_name = QStringLiteral("Renamed");
    view->doRec_AppRgsCtErr(17003);
    EXPECT_EQ(view->Edt_BsIf_CtNm->text(), QStringLiteral("Renamed"));

    TKZQXCsmCntClrInfo &p = twoSided(QStringLiteral("P1"), CSMCT_PDB);
    open(new TDlgCsmCtIFPsDbSetDt(&zone), QStringLiteral("P1"));
    p.qxcsmct_name = QStringLiteral("Renamed too");
    view->doRec_AppRgsCtErr(17003);
    // The old name stays, which shows that this view did not refill. It puts the refusal into its
    // status line instead.
    EXPECT_NE(view->Edt_BsIf_CtNm->text(), QStringLiteral("Renamed too"));
    EXPECT_EQ(view->Lbl_SysIf->text(), T("USGP_MNY_OPEFAIL"));
}

// Walks a manager through revoking, registering on behalf, validating and the final destruction of
// one contest. The steps build on each other: each starts from the record and the view the step
// before has left.
TEST_F(CsmCtIfViewTest, ManagerRevokesDestroysAndRegistersOnBehalf)
{
    asManager();
    TKZQXCsmCntClrInfo &r = twoSided(QStringLiteral("G1"), CSMCT_GDB, 3);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    EXPECT_TRUE(view->SBtn_Lft_ToMng->isVisible());
    EXPECT_FALSE(view->SBtn_FdIf_IJtMny->isEnabled()); // not in registration
    EXPECT_TRUE(view->SBtn_CntPreDel->isEnabled());
    EXPECT_FALSE(view->SBtn_CntDestroy->isEnabled());
    EXPECT_TRUE(view->SBtn_GdbNmOver->isEnabled());

    // The argument picks the tab of the management page: true leads to the register-on-behalf tab,
    // which is index 1.
    view->doMng_ShowMngPage(false);
    view->Memo_CntPreDel->setPlainText(QStringLiteral("rain"));
    // Prepares the answer to the confirmation the press will raise; 1 agrees. It has to be set
    // before the press, because the box is answered during it.
    env->hub.answers = {1};
    press(view->SBtn_CntPreDel);
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3850 G1 rain"));
    // The whole content is disabled while the command is open, so no second command can be started
    // on a contest that is about to change.
    EXPECT_FALSE(view->Panel_SPF_ContBase->isEnabled());
    // An answer naming another contest must not unlock this view; the one for G1 further down
    // does.
    view->doRec_Mng_CtPreDelOk(QStringLiteral("G2"), QStringLiteral("x"));
    EXPECT_FALSE(view->Panel_SPF_ContBase->isEnabled());
    // The record goes over to the revoked state first and the handler follows, so the buttons
    // checked below are worked out from the new stage.
    r.doStgOpe_PreDel(QStringLiteral("rain"));
    view->doRec_Mng_CtPreDelOk(QStringLiteral("G1"), QStringLiteral("rain"));
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
    EXPECT_FALSE(view->SBtn_CntPreDel->isEnabled());
    EXPECT_TRUE(view->SBtn_CntDestroy->isEnabled());

    // An over contest: revoke off, destroy on.
    view->doRefresh_SelCnt();
    // A full refill gives the same buttons as the answer handler did. If the two paths differed,
    // the buttons would change on the next refresh without any event behind it.
    EXPECT_FALSE(view->SBtn_CntPreDel->isEnabled());
    EXPECT_TRUE(view->SBtn_CntDestroy->isEnabled());

    // Register on behalf: one registered, two refused.
    r.qxcsmct_nowstage = 2;
    view->doRefresh_SelCnt();
    view->doMng_ShowMngPage(true);
    // The memo holds one name per line. The empty line is dropped and the blanks around Bo are
    // cut, so three names remain for the command.
    view->Memo_MUsNkLst->setPlainText(QStringLiteral("Ann\n\n Bo \nCy"));
    press(view->SBtn_MngUsRgs);
    // No side was clicked, so the 1 in the command is the choice the tab starts with.
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3857 G1 1 [Ann,Bo,Cy]"));
    view->doRec_Mng_URgsOpe(QStringLiteral("G1"), 1, 0, {QStringLiteral("Ann")},
                            {QStringLiteral("Bo"), QStringLiteral("Cy")});
    EXPECT_TRUE(
        view->Memo_MUsNkLst->toPlainText().startsWith(T("QXCSMCT_MNG_MURST")
                                                          .replace(QStringLiteral("%1%"), QStringLiteral("3"))
                                                          .replace(QStringLiteral("%2%"), QStringLiteral("1"))
                                                          .replace(QStringLiteral("%3%"), QStringLiteral("2"))));
    // The report replaces the names in the memo, and the view must stay on this page and tab, or
    // the manager would not see it.
    EXPECT_EQ(view->PgCtrl_All->currentIndex(), int(TDlgCsmCtIFCore::PG_MNG));
    EXPECT_EQ(view->PgCtrl_Mng->currentIndex(), 1);

    // Validation marks 1 with no clubs.
    r.qxcsmct_mngvdst = 0;
    // Both sides carry a club restriction, yet the command expected below holds an empty list, so
    // the clubs in the record are not passed on by this button.
    for (auto &l : r.qxcsmct_rrgslist) {
        l->csmctrgs_mark = 2;
        l->csmctrgs_dsc = {QStringLiteral("501")};
    }
    view->doRefresh_SelCnt();
    press(view->SBtn_Mng_ToVd);
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3825 G1 1 []"));
    // A refusal has to release the content just as an acceptance does, otherwise one failed
    // command would leave the window locked.
    view->doRec_Mng_CtVdErr(QStringLiteral("G1"), 17003);
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());

    // The contest destroyed: the view closes, forgets it and the main window tells.
    QPointer<TDlgCsmCtIFCore> guard(view.get());
    view->doDel_CsmCtClrIf();
    // The view only hides and clears its id here. The fixture still owns the object, so reading it
    // after the call is valid.
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->get_CsmCntSeqId().isEmpty());
    // The closed view cannot show the notice itself, so it is handed to the zone for the main
    // window.
    EXPECT_EQ(zone.mainMsgs, QStringList{T("QXCSMCT_MSG_CTDEL")});
    EXPECT_TRUE(env->mainWnd.calls.contains(QStringLiteral("del2032:67")));
}

// An accepted normal end frees the destroy button at once; the grouped view says so in a box,
// the league view only hides its wait.
TEST_F(CsmCtIfViewTest, NormalEndAskedFirst)
{
    asManager();
    struct Row
    {
        const char *id;
        int32_t kind;
        // A factory instead of a ready view, because open() must get a new object for each row and
        // deletes the one from the row before.
        std::function<TDlgCsmCtIFCore *()> make;
        bool boxed;
    };
    const Row rows[] = {
        {"G1", CSMCT_GDB, [this] { return new TDlgCsmCtIFGrpDbSetDt(&zone); }, true},
        {"L1", CSMCT_PLG, [this] { return new TDlgCsmCtIFPlg(&zone); }, false},
    };
    for (const Row &c : rows) {
        const QString id = QLatin1String(c.id);
        TKZQXCsmCntClrInfo &r = twoSided(id, c.kind, 3);
        r.qxcsmct_mngvdst = 1; // counted in the subsidy statistics
        open(c.make(), id);
        ASSERT_TRUE(view->SBtn_GdbNmOver->isEnabled()) << c.id;
        EXPECT_FALSE(view->SBtn_Mng_VdOk->isEnabled()) << c.id;
        // The fake zone lives through both rows, so the commands of the first would otherwise be
        // compared with those of the second.
        zone.sent.clear();
        // Answer 2 declines the confirmation. Nothing may be sent, and the button must stay usable
        // for the second press.
        env->hub.answers = {2};
        press(view->SBtn_GdbNmOver);
        EXPECT_TRUE(zone.sent.isEmpty()) << c.id;
        env->hub.answers = {1};
        press(view->SBtn_GdbNmOver);
        EXPECT_EQ(zone.sent, QStringList{QStringLiteral("3844 ") + id}) << c.id;
        EXPECT_FALSE(view->Panel_SPF_ContBase->isEnabled()) << c.id;
        // Counted after the confirmation has been answered, so that question is not part of the
        // difference checked below.
        const qsizetype boxes = env->hub.asked.size();
        // The zone has put the contest over before it tells the view.
        r.qxcsmct_nowstage = 99;
        // With the stage at 99 the buttons turn over: ending and revoking go off and destroying
        // comes on, the same pattern the rule table has for an over contest.
        view->doRec_Mng_NmOverOk(id);
        EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled()) << c.id;
        EXPECT_FALSE(view->SBtn_GdbNmOver->isEnabled()) << c.id;
        EXPECT_FALSE(view->SBtn_CntPreDel->isEnabled()) << c.id;
        EXPECT_TRUE(view->SBtn_CntDestroy->isEnabled()) << c.id;
        // The grouped contest's subsidy may be granted at once, without a refresh.
        if (c.kind == CSMCT_GDB) {
            EXPECT_TRUE(view->SBtn_Mng_VdOk->isEnabled()) << c.id;
        }
        // Exactly one more box for the grouped contest and none for the league, whose wait simply
        // ends.
        EXPECT_EQ(env->hub.asked.size(), boxes + (c.boxed ? 1 : 0)) << c.id;
        if (c.boxed) {
            EXPECT_EQ(lastBox(), T("MSG_VRGMINFOUPOK")) << c.id;
        }
    }
}

// A refused normal end is told by the window that asked for it: a manager who also organises
// the contest and asked from his console sees no second box from the view.
TEST_F(CsmCtIfViewTest, ARefusedNormalEndIsToldByTheWindowThatAsked)
{
    asManager();
    twoSided(QStringLiteral("G1"), CSMCT_GDB, 3);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    const qsizetype boxes = env->hub.asked.size();
    // This view has sent nothing, so the refusal belongs to a request from elsewhere. It adds no
    // box and leaves the content and the button as they were.
    view->doRec_Mng_NmOverErr(QStringLiteral("G1"), 17001);
    EXPECT_EQ(env->hub.asked.size(), boxes);
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
    EXPECT_TRUE(view->SBtn_GdbNmOver->isEnabled());

    env->hub.answers = {1};
    press(view->SBtn_GdbNmOver);
    ASSERT_EQ(zone.sent, QStringList{QStringLiteral("3844 G1")});
    EXPECT_FALSE(view->Panel_SPF_ContBase->isEnabled());
    // Taken after the confirmation box, so the one extra box expected below is the refusal itself.
    const qsizetype asked = env->hub.asked.size();
    view->doRec_Mng_NmOverErr(QStringLiteral("G1"), 17001);
    EXPECT_EQ(env->hub.asked.size(), asked + 1);
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
}

// The first page depends on the viewer: a registered player lands on the players' page, a manager
// on the management page. The record is the same both times and only the user's rights change.
TEST_F(CsmCtIfViewTest, LeagueOpensOnTheUsersPage)
{
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 3);
    // A league does not divide its players into sides, so it has one restriction entry and its
    // registrants carry side 0.
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    addUser(r, "b", "0");
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    EXPECT_EQ(view->cur_Page(), int(TDlgCsmCtIFCore::PG_USER));
    asManager();
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    EXPECT_EQ(view->cur_Page(), int(TDlgCsmCtIFCore::PG_MNG));
}

// The league's players: the furthest stage first, then the best past stage, then the score;
// score and status take the status colour (a player away from the hall is grey), the name not.
TEST_F(CsmCtIfViewTest, LeaguePlayersSortedByStageWithStatusColours)
{
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 3);
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    // The rows separate the sort keys. c and b share stage 3, and c comes first for its past stage
    // 2 although its score is lower, 5 against 10. d and a share stage 1 and past stage 0, so the
    // score decides, 95 before 90.
    struct P
    {
        const char *id;
        int now, his, score;
    } const players[] = {{"a", 1, 0, 90}, {"b", 3, 0, 10}, {"c", 3, 2, 5}, {"d", 1, 0, 95}};
    for (const P &p : players) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = QLatin1String(p.id);
        u.csmctuser_nick = QString::fromLatin1(p.id).toUpper();
        u.csmctuser_appwhich = QStringLiteral("0");
        u.csmctuser_pgnowst = p.now;
        u.csmctuser_pghisst = p.his;
        u.csmctuser_score = p.score;
        r.add_OneRgsUsInfo(&u, true);
    }
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    // The first list holds all players of a league, since there are no sides to spread them over.
    QTreeWidget *lv = view->LstVw_UsIf_RgsLst[0];
    QStringList order;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        order << lv->topLevelItem(i)->text(1);
    EXPECT_EQ(order, (QStringList{"C", "B", "D", "A"}));
    const QTreeWidgetItem *top = lv->topLevelItem(0);
    EXPECT_EQ(top->text(3), "3"); // best past stage 2 shows as the stage after it
    const QColor grey(0x80, 0x80, 0x80);
    // Columns 4 and 5 are the score and the status. Column 1, the name, must keep another colour,
    // which the last check makes sure of.
    EXPECT_EQ(top->foreground(4).color(), grey);
    EXPECT_EQ(top->foreground(5).color(), grey);
    EXPECT_NE(top->foreground(1).color(), grey);
}

TEST_F(CsmCtIfViewTest, ManagerRemovesTheRoomsOfTickedGames)
{
    asManager();
    TKZQXCsmCntClrInfo &r = twoSided(QStringLiteral("G1"), CSMCT_GDB, 3);
    auto vt = std::make_unique<TKZQXCntUsVsTableInfo>();
    vt->usvt_gmid = QStringLiteral("g1");
    vt->usvt_ctrnd = 1;
    // The pairing is put into the list of current pairings, yet with this status the view shows it
    // in LstVw_VtbIf_His, where the test looks for it.
    vt->usvt_gmstus = 5;
    r.qxcsmct_nowvtlist.push_back(std::move(vt));
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    view->sel_Page(TDlgCsmCtIFCore::PG_VTBHIS);
    ASSERT_EQ(view->LstVw_VtbIf_His->topLevelItemCount(), 1);
    // The three presses meet the conditions one after another: no game ticked, then a ticked game
    // without rooms, then rooms to remove. Only the last one may send.
    press(view->SBtn_RmDel_Hs);
    EXPECT_EQ(lastBox(), T("QXCSMCT_MSG_VTNOTSEL"));
    view->ChkBx_GmVtSelAll_Hs->click();
    press(view->SBtn_RmDel_Hs);
    EXPECT_EQ(lastBox(), T("CAP_RMNOES"));
    zone.rooms = {12, 14};
    press(view->SBtn_RmDel_Hs);
    // One command carries all rooms found for the ticked games, so a single answer ends the wait.
    EXPECT_EQ(zone.sent, QStringList{QStringLiteral("2020 G1 [12,14]")});
    view->doRec_Mng_RmDel(QStringLiteral("G1"), 0);
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
    EXPECT_EQ(view->Lbl_SysIf->text(), T("MSG_VRGMINFOUPOK"));
}

// The rights are checked again when an action runs and not only when the buttons are shown, so
// calling the handlers directly must not get a player any further.
TEST_F(CsmCtIfViewTest, PlayersNeverManage)
{
    twoSided(QStringLiteral("G1"), CSMCT_GDB, 3);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    // A room is present, so the refusal cannot be mistaken for the answer that there is nothing to
    // remove.
    zone.rooms = {12};
    view->doSnd_Mng_RmDel(view->LstVw_VtbIf_His);
    EXPECT_EQ(lastBox(), T("ERR_QXCT_CTPSJSNOPW"));
    EXPECT_TRUE(zone.sent.isEmpty());
    view->doMng_ShowMngPage(false);
    EXPECT_NE(view->PgCtrl_All->currentIndex(), int(TDlgCsmCtIFCore::PG_MNG));
}

TEST_F(CsmCtIfViewTest, OrganiserSeesNoInjectionInputs)
{
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    // The id differs from the organiser's m and only the nickname matches, which is enough for the
    // view to take this user as the organiser.
    me.user_id = QStringLiteral("other");
    me.user_nickname = QStringLiteral("<b>Boss</b>");
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    view->sel_Page(TDlgCsmCtIFCore::PG_FUND);
    // The panel itself stays visible, so what is missing are the inputs and not the whole funds
    // section.
    EXPECT_TRUE(view->Pnl_TshBs_22->isVisible());
    EXPECT_FALSE(view->SBtn_FdIf_IJtMny->isVisible());
    EXPECT_FALSE(view->CBx_FdIf_IjtSet->isVisible());
}

// Takes a league player from registering with contact data to reporting ready, with the waits in
// between.
TEST_F(CsmCtIfViewTest, LeagueContactFormReadyAndSettings)
{
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 2);
    r.qxcsmct_gdbrgsstus = 1;
    // This flag makes registering go through the contact form, whose outcome the fake zone
    // supplies.
    r.qxcsmct_NdRgsAttInfo = true;
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    r.qxcsmct_rndcount = 6;
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    ASSERT_TRUE(view->SBtn_BsIf_Rgs->isEnabled());
    // The league's stage count, under its own caption.
    EXPECT_FALSE(view->Edt_BsIf_CtRdCut->isHidden());
    EXPECT_EQ(view->Edt_BsIf_CtRdCut->text(), QStringLiteral("6"));
    // The caption has no member of its own, so it is found through the form layout that pairs it
    // with the field.
    auto *form = qobject_cast<QFormLayout *>(view->Edt_BsIf_CtRdCut->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    const auto *stages = qobject_cast<QLabel *>(form->labelForField(view->Edt_BsIf_CtRdCut));
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->text(), T("QXCSMCT_CAP_MXSTG"));
    // The form closed without OK sends nothing.
    press(view->SBtn_BsIf_Rgs);
    EXPECT_TRUE(zone.sent.isEmpty());
    // Result 1 stands for a form closed with OK. The six contact values are distinct letters, so a
    // swapped or lost field would show in the command.
    zone.contactResult = 1;
    zone.contacts = {QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("I"),
                     QStringLiteral("L"), QStringLiteral("A"), QStringLiteral("D")};
    view->doRefresh_SelCnt();
    press(view->SBtn_BsIf_Rgs);
    EXPECT_EQ(zone.sent, QStringList{QStringLiteral("3816 L1 0 [N,P,I,L,A,D]")});
    // The league view waits behind its wait note, the whole content disabled, until the answer.
    EXPECT_EQ(view->Lbl_SysIf->text(), T("CAP_WAITMSG_DATAREQ"));
    // Unlike the team view, which switched off the button and the side choice in the first test,
    // the league view locks all of its content.
    EXPECT_FALSE(view->Panel_SPF_ContBase->isEnabled());
    view->doRec_AppRgsCtOk();
    EXPECT_TRUE(view->Lbl_SysIf->text().isEmpty());
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
    EXPECT_FALSE(view->SBtn_BsIf_Rgs->isEnabled());

    // Readiness, from the base page or the players' page: a ready reply closes the view.
    addUser(r, "b", "0");
    // Registered, at stage 3 and with own status 1, the player is offered readiness on two pages,
    // and both buttons must agree.
    r.qxcsmct_nowstage = 3;
    r.qxcsmct_plgstatus_self = 1;
    view->doRefresh_SelCnt();
    ASSERT_TRUE(view->SBtn_BsIf_RdyGm->isEnabled());
    ASSERT_TRUE(view->SBtn_BsIf_RdyGm2->isEnabled());
    press(view->SBtn_BsIf_RdyGm2);
    // The trailing 1 reports ready. The press came from the second button, so this also shows that
    // it leads to the same command.
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3863 L1 1"));
    EXPECT_EQ(view->Lbl_SysIf->text(), T("CAP_WAITMSG_DATAREQ"));
    view->doRec_GmRdyOrCnl(true, 0);
    EXPECT_FALSE(view->isVisible());
}

// A ready league player can withdraw, but not while he plays a game of the contest: then the
// button rests and he counts as playing.
TEST_F(CsmCtIfViewTest, LeagueWithdrawRestsWhilePlaying)
{
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 3);
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    addUser(r, "b", "0");
    // Status 2 is a player who has reported ready, so both buttons now offer to withdraw.
    r.qxcsmct_plgstatus_self = 2;
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    EXPECT_EQ(view->SBtn_BsIf_RdyGm->Caption(), T("GAME_CTGMCNL"));
    EXPECT_TRUE(view->SBtn_BsIf_RdyGm->isEnabled());
    EXPECT_EQ(view->SBtn_BsIf_RdyGm2->Caption(), T("GAME_CTGMCNL"));
    // The zone says that a game of this contest is being played. The record still has status 2, so
    // the refill has to combine the two.
    zone.gaming << QStringLiteral("L1");
    view->doRefresh_SelCnt();
    EXPECT_FALSE(view->SBtn_BsIf_RdyGm->isEnabled());
    EXPECT_FALSE(view->SBtn_BsIf_RdyGm2->isEnabled());
    // The refill writes the playing status back into the record; it does more than display.
    EXPECT_EQ(r.qxcsmct_plgstatus_self, 3);
    press(view->SBtn_BsIf_RdyGm);
    EXPECT_TRUE(zone.sent.isEmpty());
    // The game over and ready again (the server's notices): withdrawing is offered again.
    zone.gaming.clear();
    // Ending the game in the zone is not enough by itself, because the refill before has set the
    // status to 3. It must be put back to 2, as the server's notice would do.
    r.qxcsmct_plgstatus_self = 2;
    view->doRefresh_SelCnt();
    EXPECT_TRUE(view->SBtn_BsIf_RdyGm->isEnabled());
}

// Every kind's view: the page buttons wear the tool skin and the shown page's is held down; refresh
// and management light skin B with small icons 22 and 15, discarding rooms light skin A with icon 1,
// the other buttons light skin B.
TEST_F(CsmCtIfViewTest, ButtonsWearTheirSkinsAndIcons)
{
    TSkinEnvGuard skin;
    QList<QImage> &icons = skin.res.lists[QLatin1String(TResName::SBtnIcnList)];
    QList<QImage> &dsb = skin.res.lists[QLatin1String(TResName::SBtnIcnAList)];
    // Small icons whose red channel is their index.
    icons.clear();
    dsb.clear();
    // Filled up to index 22, the highest icon asked for here. The second list gets the same
    // pictures, so an icon gives the same index whichever list it is taken from.
    while (icons.size() < 23) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(qRgb(int(icons.size()), 90, 9));
        icons.append(img);
        dsb.append(img);
    }
    const QImage lightA = skin.res.get_Picture(TResName::BTNBKLGTA_NM);
    const QImage lightB = skin.res.get_Picture(TResName::BTNBKLGTB_NM);
    // If both skins were the same picture, the comparisons below would pass for a button wearing
    // the wrong one.
    ASSERT_NE(lightA, lightB);
    asManager();
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    twoSided(QStringLiteral("P1"), CSMCT_PDB);
    twoSided(QStringLiteral("F1"), CSMCT_FQ);
    // The three views are built at once, but open() takes them over one at a time and deletes the
    // one before.
    const std::vector<std::pair<TDlgCsmCtIFCore *, QString>> kinds{
        {new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1")},
        {new TDlgCsmCtIFPsDbSetDt(&zone), QStringLiteral("P1")},
        {new TDlgCsmCtIFPsFanQi(&zone), QStringLiteral("F1")}};
    for (const auto &[v, id] : kinds) {
        open(v, id);
        SCOPED_TRACE(id.toStdString());
        // A plain push button anywhere in the window would be one that was left without a skin.
        EXPECT_TRUE(view->findChildren<QPushButton *>().isEmpty());
        // Reads the icon's index back from the red channel at the middle of the picture; -1 means
        // that the button has no icon.
        const auto icon = [](const TKZImgGdiBitBtn *b) {
            return b->S_ShowPic().isNull() ? -1 : qRed(b->S_ShowPic().pixel(8, 8));
        };
        EXPECT_EQ(view->SBtn_Lft_ReFresh->S_BKNormPic(), lightB);
        EXPECT_EQ(icon(view->SBtn_Lft_ReFresh), 22);
        EXPECT_EQ(view->SBtn_Lft_ToMng->S_BKNormPic(), lightB);
        EXPECT_EQ(icon(view->SBtn_Lft_ToMng), 15);
        // Not every view is expected to have both room buttons, so a null entry is skipped.
        for (TKZImgGdiBitBtn *b : {view->SBtn_RmDel_Nw, view->SBtn_RmDel_Hs})
            if (b) {
                EXPECT_EQ(b->S_BKNormPic(), lightA) << b->Caption().toStdString();
                EXPECT_EQ(icon(b), 1);
            }
        for (TKZImgGdiBitBtn *b :
             {view->SBtn_BsIf_Rgs, view->SBtn_FdIf_IJtMny, view->SBtn_FdIf_RwdClrIf, view->SBtn_DtOut_IjtIf,
              view->SBtn_DtOut_RgsUs, view->SBtn_CntPreDel, view->SBtn_CntDestroy, view->SBtn_MngUsRgs}) {
            EXPECT_EQ(b->S_BKNormPic(), lightB) << b->Caption().toStdString();
            EXPECT_EQ(b->S_Font(), tenroUi().SFT_NORM) << b->Caption().toStdString();
        }
        for (TKZImgGdiBitBtn *b : view->SBtn_Lft) {
            // The page buttons can stay pressed, which the check of Down() below depends on.
            EXPECT_TRUE(b->s_AlowDown());
            EXPECT_NE(b->S_BKNormPic(), lightB);
        }
        press(view->SBtn_Lft[TDlgCsmCtIFCore::PG_USER]);
        EXPECT_EQ(view->cur_Page(), int(TDlgCsmCtIFCore::PG_USER));
        // Looks at all five buttons, so a page that stays held down after the switch is found too.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view->SBtn_Lft[size_t(i)]->Down(), i == TDlgCsmCtIFCore::PG_USER) << i;
    }
}

// The ready button shows the ready icon; once ready, the withdraw icon goes with its caption.
TEST_F(CsmCtIfViewTest, LeagueReadyButtonCarriesTheIconOfItsCaption)
{
    TSkinEnvGuard skin;
    QList<QImage> &icons = skin.res.lists[QLatin1String(TResName::SBtnIcnList)];
    QList<QImage> &dsb = skin.res.lists[QLatin1String(TResName::SBtnIcnAList)];
    // Pictures are added until index 20 exists, so both 19 and 20 can be told apart by their red
    // channel.
    while (icons.size() < 21) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(qRgb(int(icons.size()), 90, 9));
        icons.append(img);
        dsb.append(img);
    }
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 3);
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    addUser(r, "b", "0");
    r.qxcsmct_plgstatus_self = 1;
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    const auto shown = [](const TKZImgGdiBitBtn *b) {
        return b->S_ShowPic().isNull() ? -1 : qRed(b->S_ShowPic().pixel(8, 8));
    };
    // Both buttons are checked in both states, because caption and icon are set separately and one
    // could change without the other.
    for (const TKZImgGdiBitBtn *b : {view->SBtn_BsIf_RdyGm, view->SBtn_BsIf_RdyGm2}) {
        EXPECT_EQ(b->Caption(), T("GAME_CTGMRDY"));
        EXPECT_EQ(shown(b), 19);
    }
    r.qxcsmct_plgstatus_self = 2;
    view->doRefresh_SelCnt();
    for (const TKZImgGdiBitBtn *b : {view->SBtn_BsIf_RdyGm, view->SBtn_BsIf_RdyGm2}) {
        EXPECT_EQ(b->Caption(), T("GAME_CTGMCNL"));
        EXPECT_EQ(shown(b), 20);
    }
}

TEST_F(CsmCtIfViewTest, LeagueManagerTimesCountAndGames)
{
    asManager();
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 3);
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    // Start and stop exclude each other: the league's stage is not active yet, so only starting is
    // offered.
    EXPECT_TRUE(view->SBtn_GmStart->isEnabled());
    EXPECT_FALSE(view->SBtn_GmStop->isEnabled());
    // Line breaks separate the times and the blanks around the second are cut. The command joins
    // them with a semicolon, the form in which the record keeps them.
    view->Memo_GTmList->setPlainText(QStringLiteral("21:00\n 21:30 "));
    press(view->SBtn_GTm_Ok);
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3610 L1 21:00;21:30"));
    // The record takes the new times before the answer is delivered, so whatever the view shows
    // again is already current.
    r.qxcsmct_NdIsRTmGm = QStringLiteral("21:00;21:30");
    view->doRec_Mng_OpeOk(4, QStringLiteral("L1"), true);
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
    EXPECT_EQ(lastBox(), T("USGP_MNY_OPEOK"));
    view->Memo_GTmList->setPlainText(QStringLiteral("9:00"));
    // A bad time is stopped before sending, and the box names it by position and text: entry 1,
    // 9:00.
    press(view->SBtn_GTm_Ok);
    EXPECT_EQ(lastBox(), T("MSG_INPUT_ERROR2") + QStringLiteral(" 1 9:00"));
    view->Edt_PlgDwTns->setText(QStringLiteral("5"));
    press(view->SBtn_PlgDwTns);
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3613 L1 5"));
    // The refusal also unlocks the content. Without it the next press would meet a disabled button
    // and send nothing.
    view->doRec_Mng_OpeErr(QStringLiteral("L1"), 17003);
    press(view->SBtn_GmStart);
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3865 L1 1"));
    // The record is not changed here, so the swap of the two buttons comes from the answer alone.
    view->dRec_Cmc_PlgActvGm(true, 0);
    EXPECT_FALSE(view->SBtn_GmStart->isEnabled());
    EXPECT_TRUE(view->SBtn_GmStop->isEnabled());
}

// The step row says what its time is: Go and gomoku count byo-yomi seconds (with the count row),
// the other games add seconds per move (without it).
TEST_F(CsmCtIfViewTest, StepTimeRowIsLabelledByTheGameKind)
{
    const struct
    {
        int32_t chs;
        const char *key;
        int32_t shown; // seconds the step row shows
        bool count;
    } cases[] = {{0, "GAME_TIMESECST", 30, true},
                 {4, "GAME_TIMESECST", 30, true},
                 {1, "GAME_ONESTEPADSEC", 5, false},
                 {2, "GAME_ONESTEPADSEC", 5, false},
                 {3, "GAME_ONESTEPADSEC", 5, false}};
    for (const auto &c : cases) {
        const QString id = QStringLiteral("K%1").arg(c.chs);
        TKZQXCsmCntClrInfo &r = twoSided(id, CSMCT_FQ);
        r.qxcsmct_chstype = c.chs;
        r.qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
        // The three times differ, so the number shown tells where it came from. Kind 0 shows 30
        // from tm_scnd together with the count row, kind 1 shows 5 from tm_stp and has the count
        // row hidden.
        r.qxcsmct_tmrule->tm_all = 600;
        r.qxcsmct_tmrule->tm_scnd = 30;
        r.qxcsmct_tmrule->tm_stp = 5;
        r.qxcsmct_tmrule->tm_scount = 3;
        open(new TDlgCsmCtIFPsFanQi(&zone), id);
        auto *form = qobject_cast<QFormLayout *>(view->Edt_BsIf_TmStep->parentWidget()->layout());
        ASSERT_NE(form, nullptr);
        const auto *label = qobject_cast<QLabel *>(form->labelForField(view->Edt_BsIf_TmStep));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), T(c.key)) << c.chs;
        EXPECT_EQ(view->Edt_BsIf_TmStep->text(), TTenroUtils::get_TimeShowStr(c.shown)) << c.chs;
        // Field and caption are checked separately because a form layout does not hide a caption
        // along with its field. isHidden() is asked as it does not depend on which page is open.
        EXPECT_EQ(view->Edt_BsIf_TmSnd->isHidden(), !c.count) << c.chs;
        EXPECT_EQ(form->labelForField(view->Edt_BsIf_TmSnd)->isHidden(), !c.count) << c.chs;
    }
}

// The league tells its players which games run on special times and how many games are set, and
// how rewards go; its manager's tab has its own heading, note and buttons. The double-elimination
// view notes how the order numbers come; the restriction rows are captioned.
TEST_F(CsmCtIfViewTest, LeagueNotesAndCaptions)
{
    asManager();
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 3);
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    r.qxcsmct_NdIsRTmGm = QStringLiteral("21:00;21:30");
    r.qxcsmct_plgdwtns = 4;
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    EXPECT_EQ(view->Lbl_GTmLstNt->text(), T("QXCSMCT_MNG_SPGTMNT2").replace("%1%", "21:00;21:30"));
    EXPECT_EQ(view->Lbl_DwTsNt->text(), T("QXCSMCT_MNG_DWTNS") + QStringLiteral(":4"));
    // The note is put together from two texts, the second filling the placeholder of the first,
    // behind an indent of four blanks.
    EXPECT_EQ(view->Lab_RwdNote->text(),
              QStringLiteral("    ") + T("QXCSMCT_CAP_PGRWN").replace("%1%", T("QXCSMCT_CAP_PGSTG")));
    EXPECT_FALSE(view->Lab_RwdNote->isHidden());
    EXPECT_TRUE(view->Lbl_UsSeqNote->isHidden());
    EXPECT_EQ(view->Lbl_BsIf_UsLmt[0]->text(), T("QXCSMCT_USRGSLMT_CAP"));
    EXPECT_FALSE(view->Lbl_BsIf_UsLmt[0]->isHidden());
    EXPECT_EQ(view->PgCtrl_Mng->tabText(2), T("QXCSMCT_MNG_SPCAP"));
    EXPECT_EQ(view->SGrp_GTmSet->title().trimmed(), T("QXCSMCT_MNG_SPGTM"));
    EXPECT_EQ(view->SLbl_GTmNote->text().trimmed(), T("QXCSMCT_MNG_SPGTMNT"));
    EXPECT_EQ(view->SBtn_GTm_Ok->Caption(), T("QXCSMCT_MNG_SPGTMOK"));
    EXPECT_EQ(view->SBtn_GTm_No->Caption(), T("QXCSMCT_MNG_SPGTMNO"));
    EXPECT_EQ(view->SBtn_PlgDwTns->Caption(), T("CAP_SETTING"));
    // The comparisons above would also pass if a key were missing and both sides were empty, so
    // every key is checked to have a text.
    for (const char *k : {"QXCSMCT_MNG_SPGTMNT2", "QXCSMCT_MNG_DWTNS", "QXCSMCT_CAP_PGRWN", "QXCSMCT_USRGSLMT_CAP",
                          "QXCSMCT_MNG_SPCAP", "QXCSMCT_MNG_SPGTM", "QXCSMCT_MNG_SPGTMNT", "QXCSMCT_MNG_SPGTMOK",
                          "QXCSMCT_MNG_SPGTMNO", "QXCNT_MSG_USSEQNT"})
        EXPECT_FALSE(T(k).isEmpty()) << k;
    // A new list and count are told again after the manager set them.
    view->Memo_GTmList->setPlainText(QStringLiteral("20:00"));
    press(view->SBtn_GTm_Ok);
    // The note is rebuilt from the record and not from the memo, so the record must change before
    // the answer is delivered.
    r.qxcsmct_NdIsRTmGm = QStringLiteral("20:00");
    view->doRec_Mng_OpeOk(4, QStringLiteral("L1"), true);
    EXPECT_EQ(view->Lbl_GTmLstNt->text(), T("QXCSMCT_MNG_SPGTMNT2").replace("%1%", "20:00"));
    // No special times: no note.
    r.qxcsmct_NdIsRTmGm.clear();
    view->doRefresh_SelCnt();
    EXPECT_TRUE(view->Lbl_GTmLstNt->text().isEmpty());

    twoSided(QStringLiteral("D1"), CSMCT_PDB);
    open(new TDlgCsmCtIFPsDbSetDt(&zone), QStringLiteral("D1"));
    EXPECT_FALSE(view->Lbl_UsSeqNote->isHidden());
    EXPECT_EQ(view->Lbl_UsSeqNote->text(), T("QXCNT_MSG_USSEQNT"));
    // The other way round for this format: the order-number note shows, while the league's reward
    // and time notes are hidden.
    EXPECT_TRUE(view->Lab_RwdNote->isHidden());
    EXPECT_TRUE(view->Lbl_GTmLstNt->isHidden());
}

// The personal two-group format: both pairing lists in the record's order, the registrant lists
// captioned by the bare group names and the register-on-behalf choice by side A / side B.
TEST_F(CsmCtIfViewTest, TwoGroupListsKeepTheRecordsOrderAndPlainCaptions)
{
    asManager();
    TKZQXCsmCntClrInfo &r = twoSided(QStringLiteral("D1"), CSMCT_PDB);
    // Registering on behalf is offered in this format only when the registration stage is
    // inactive, so without this line the tab used at the end would not be there.
    r.qxcsmct_stgisactive = false;
    // Both lists get the rounds 1, 2, 3 in rising order, so a view that put the latest round first
    // would be found in either of them.
    for (auto *list : {&r.qxcsmct_nowvtlist, &r.qxcsmct_hisvtlist})
        for (int rnd : {1, 2, 3}) {
            auto vt = std::make_unique<TKZQXCntUsVsTableInfo>();
            vt->usvt_ctrnd = rnd;
            vt->usvt_usnick_1 = QStringLiteral("A%1").arg(rnd);
            vt->usvt_usnick_2 = QStringLiteral("B%1").arg(rnd);
            list->push_back(std::move(vt));
        }
    open(new TDlgCsmCtIFPsDbSetDt(&zone), QStringLiteral("D1"));
    for (QTreeWidget *lv : {view->LstVw_VtbIf_Now, view->LstVw_VtbIf_His}) {
        ASSERT_EQ(lv->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lv->topLevelItem(i)->text(1), QString::number(i + 1));
    }
    // The name stands in the caption as it is, markup characters included and without the brackets
    // the team format puts around it.
    EXPECT_EQ(view->Lbl_UsTotal[0]->text(), T("QXCSMCT_USRGSLT_CAP").replace("%1%", "<i>Red</i>"));
    EXPECT_EQ(view->Lbl_UsTotal[1]->text(), T("QXCSMCT_USRGSLT_CAP").replace("%1%", "Blue"));
    view->doMng_ShowMngPage(true);
    EXPECT_EQ(view->RBtn_MURgs[0]->text(), T("QXCSMCT_DBSTA_N"));
    EXPECT_EQ(view->RBtn_MURgs[1]->text(), T("QXCSMCT_DBSTB_N"));
    view->RBtn_MURgs[1]->click();
    view->Memo_MUsNkLst->setPlainText(QStringLiteral("Ann"));
    press(view->SBtn_MngUsRgs);
    // The captions differ from those in the other formats, but the choice still maps by position:
    // the second one sends side 2.
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3857 D1 2 [Ann]"));
}

// Registering by nickname: each side choice sits in a frame; pressing a frame chooses its side, whose
// frame turns the side's colour while the other's is grey.
TEST_F(CsmCtIfViewTest, SideChoiceFramesShowTheChosenSide)
{
    asManager();
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    view->doMng_ShowMngPage(true);
    // Paints the frame into a picture and reads the leftmost pixel at half height, which lies on
    // the border line. The colour tested is therefore the one drawn and not just a stored setting.
    const auto edge = [](QFrame *f) { return f->grab().toImage().pixelColor(0, f->height() / 2); };
    QFrame *s1 = view->findChild<QFrame *>(QStringLiteral("Shape1"));
    QFrame *s2 = view->findChild<QFrame *>(QStringLiteral("Shape2"));
    QFrame *s3 = view->findChild<QFrame *>(QStringLiteral("Shape3"));
    ASSERT_TRUE(s1 && s2 && s3);
    ASSERT_TRUE(s1->isVisible() && s2->isVisible());
    // Shape3 exists in a two-sided contest too but must stay hidden, as there is no third side to
    // choose.
    EXPECT_FALSE(s3->isVisible());
    EXPECT_EQ(edge(s1), QColor(0xcc, 0, 0));
    EXPECT_EQ(edge(s2), QColor(160, 160, 164));
    // The point (2, 2) lies at the frame's corner, away from the radio button, so the frame itself
    // has to handle the press.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), s2->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s2, &down);
    EXPECT_TRUE(view->RBtn_MURgs[1]->isChecked());
    EXPECT_EQ(edge(s1), QColor(160, 160, 164));
    EXPECT_EQ(edge(s2), QColor(0, 0, 0xff));
    view->Memo_MUsNkLst->setPlainText(QStringLiteral("Ann"));
    press(view->SBtn_MngUsRgs);
    // The colour is only the display; the command shows that the side really changed as well.
    EXPECT_EQ(zone.sent.last(), QStringLiteral("3857 G1 2 [Ann]"));
}

// The best-of-N format notes its first-move rule in green beside the draw handling; the other
// formats have no such note.
TEST_F(CsmCtIfViewTest, BestOfNNotesItsFirstMoveRule)
{
    twoSided(QStringLiteral("F1"), CSMCT_FQ);
    open(new TDlgCsmCtIFPsFanQi(&zone), QStringLiteral("F1"));
    ASSERT_TRUE(view->Lbl_StdOffNote->isVisible());
    EXPECT_EQ(view->Lbl_StdOffNote->text(), T("QXCSMCT_MSG_STFNT_FQ"));
    EXPECT_EQ(view->Lbl_StdOffNote->palette().color(QPalette::WindowText), QColor(0, 100, 0)); // green that reads
    // Beside the draw handling, on its row.
    const QRect note = view->Lbl_StdOffNote->geometry(), field = view->Edt_BsIf_SOffOpe->geometry();
    EXPECT_GT(note.left(), field.right());
    // The row is compared by the vertical centres, with less than one field height between them,
    // so small differences in alignment do not matter.
    EXPECT_LT(std::abs(note.center().y() - field.center().y()), field.height());

    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    EXPECT_FALSE(view->Lbl_StdOffNote->isVisible());
}

// The best-of-N view takes the program's large font, its pages the normal one.
TEST_F(CsmCtIfViewTest, BestOfNInTheLargeFontItsPagesInTheNormal)
{
    twoSided(QStringLiteral("F1"), CSMCT_FQ);
    open(new TDlgCsmCtIFPsFanQi(&zone), QStringLiteral("F1"));
    const QFont &big = tenroUi().SFT_BIG, &norm = tenroUi().SFT_NORM;
    // With equal sizes the checks below could not tell the large font from the normal one.
    ASSERT_NE(big.pointSizeF(), norm.pointSizeF());
    EXPECT_EQ(view->font().family(), big.family());
    EXPECT_EQ(view->font().pointSizeF(), big.pointSizeF());
    // Qt child widgets inherit the window's font unless they get their own, so the pages have to
    // be given the normal one explicitly. The panel, the status line and a field stand for them.
    for (QWidget *w :
         std::initializer_list<QWidget *>{view->Panel_SPF_ContBase, view->Lbl_SysIf, view->Edt_BsIf_CtNm}) {
        EXPECT_EQ(w->font().family(), norm.family()) << w->metaObject()->className();
        EXPECT_EQ(w->font().pointSizeF(), norm.pointSizeF()) << w->metaObject()->className();
    }
}

// Captions and notes in their looks, in the three two-sided views: the status line and the
// creation time's caption bold dark red, the time bold blue, the fields bold, the stage bold red,
// the notes red (large and bold in the best-of-N view); reds dark enough to read.
TEST_F(CsmCtIfViewTest, CaptionsAndNotesInTheirLooks)
{
    asManager();
    const QColor dkred(128, 0, 0), blue(0, 0, 255), red(192, 0, 0);
    // Polishing applies pending style settings. Read before that, the palette of a widget not
    // shown yet could still hold default colours.
    const auto ink = [](QWidget *w, QPalette::ColorRole role = QPalette::WindowText) {
        w->ensurePolished();
        return w->palette().color(role);
    };
    struct Case
    {
        int32_t kind;
        std::function<TDlgCsmCtIFCore *()> make;
    };
    const Case cases[] = {{CSMCT_GDB, [this] { return new TDlgCsmCtIFGrpDbSetDt(&zone); }},
                          {CSMCT_PDB, [this] { return new TDlgCsmCtIFPsDbSetDt(&zone); }},
                          {CSMCT_FQ, [this] { return new TDlgCsmCtIFPsFanQi(&zone); }}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString id = QStringLiteral("K%1").arg(c.kind);
        twoSided(id, c.kind);
        open(c.make(), id);
        EXPECT_EQ(ink(view->Lbl_SysIf), dkred);
        EXPECT_TRUE(view->Lbl_SysIf->font().bold());
        EXPECT_EQ(ink(view->Lbl_CntCrtTime), blue);
        EXPECT_TRUE(view->Lbl_CntCrtTime->font().bold());
        auto *form = qobject_cast<QFormLayout *>(view->Lbl_CntCrtTime->parentWidget()->layout());
        ASSERT_NE(form, nullptr);
        auto *crtCap = qobject_cast<QLabel *>(form->labelForField(view->Lbl_CntCrtTime));
        ASSERT_NE(crtCap, nullptr);
        EXPECT_EQ(ink(crtCap), dkred);
        EXPECT_TRUE(view->Edt_BsIf_CtNm->font().bold());
        EXPECT_EQ(ink(view->Edt_BsIf_NowStage, QPalette::Text), red);
        EXPECT_TRUE(view->Edt_BsIf_NowStage->font().bold());
        // The third note has no member and is found by its object name, so renaming that object in
        // the form breaks this test.
        for (QLabel *l : {view->Lbl_FullScrNote, view->Lbl_GONoJudge,
                          view->findChild<QLabel *>(QStringLiteral("SLbl_CntDestroyNote"))}) {
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(ink(l), red);
        }
        const bool fq = c.kind == CSMCT_FQ;
        EXPECT_EQ(view->Lbl_FullScrNote->font().bold(), fq);
        // Compares the result of the comparison with fq, so it checks both directions: the very
        // large font is required in the best-of-N view and ruled out in the other two.
        EXPECT_EQ(view->Lbl_FullScrNote->font().pointSizeF() == tenroUi().SFT_XBIG.pointSizeF(), fq);
        auto *munkn = view->findChild<QLabel *>(QStringLiteral("Lbl_MURgNote"));
        ASSERT_NE(munkn, nullptr);
        EXPECT_EQ(ink(munkn), dkred);
        view->doMng_ShowMngPage(true);
        ASSERT_TRUE(view->RBtn_MURgs[0]->isChecked());
        // 4.5 is the WCAG minimum contrast for normal text. The colour is measured against plain
        // white, the lightest background a dark text can have.
        EXPECT_GE(tenro_Contrast(ink(view->RBtn_MURgs[0]).rgb(), qRgb(255, 255, 255)), 4.5);
        if (c.kind == CSMCT_PDB) {
            EXPECT_GE(tenro_Contrast(ink(view->Lbl_UsSeqNote).rgb(), qRgb(255, 255, 255)), 4.5);
        }
    }
}

// The funds page: the two-sided and team formats show the betting button, never open; the
// amount to add is captioned (the round format's backs a named player).
TEST_F(CsmCtIfViewTest, FundsBetButtonAndAmountCaption)
{
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    EXPECT_EQ(view->SBtn_FdIf_Bet->Caption(), T("QXCSMCT_BETCNT_CAP"));
    EXPECT_FALSE(view->SBtn_FdIf_Bet->isHidden());
    // Visible but disabled: the button tells that betting exists as a feature, while pressing it
    // does nothing.
    EXPECT_FALSE(view->SBtn_FdIf_Bet->isEnabled());
    EXPECT_EQ(view->Lbl_FdIf_IJtCut->text(), T("USGP_MNY_COUNT"));
    EXPECT_FALSE(view->Lbl_FdIf_IJtCut->isHidden());

    // The round format has one list of players and no sides, so it gets a single restriction entry
    // and is built by hand instead of with twoSided().
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("P1"), CSMCT_PRT, 2);
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    r.qxcsmct_pmtjnvnt = true;
    r.qxcsmct_owuserid = QStringLiteral("m");
    open(new TDlgCsmCtIFPsItRdMt(&zone), QStringLiteral("P1"));
    EXPECT_TRUE(view->SBtn_FdIf_Bet->isHidden());
    EXPECT_EQ(view->Lbl_FdIf_IJtCut->text(), T("QXCSMCT_JTMNYCUT_CAP"));
    // Guards the comparison above, which would also hold if the text were missing on both sides.
    EXPECT_FALSE(T("QXCSMCT_JTMNYCUT_CAP").isEmpty());
}

TEST_F(CsmCtIfViewTest, ContestDestroyedWhileContactFormOpen)
{
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("L1"), CSMCT_PLG, 2);
    r.qxcsmct_gdbrgsstus = 1;
    r.qxcsmct_NdRgsAttInfo = true;
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    open(new TDlgCsmCtIFPlg(&zone), QStringLiteral("L1"));
    zone.contactResult = 1;
    // Runs while the contact form is open. The contest is gone when the form returns, so the view
    // may no longer use the record it started with.
    zone.duringForm = [this] {
        view->doDel_CsmCtClrIf();
        zone.drop(QStringLiteral("L1"));
    };
    press(view->SBtn_BsIf_Rgs);
    // The form came back with OK, which would normally send the registration. The missing command
    // shows that the view looks again after the form has closed.
    EXPECT_TRUE(zone.sent.isEmpty());
    EXPECT_FALSE(view->isVisible());
}

TEST_F(CsmCtIfViewTest, LimitEditorWaitsOnlyWhenItSent)
{
    asManager();
    TKZQXCsmCntClrInfo &r = twoSided(QStringLiteral("G1"), CSMCT_GDB);
    for (auto &l : r.qxcsmct_rrgslist)
        l->csmctrgs_mark = 2;
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    ASSERT_TRUE(view->SBtn_Mng_EdRgs->isEnabled());
    // Result 2 is an editor closed without sending. No answer will come, so a view that locked
    // itself here would stay locked.
    zone.editorResult = 2;
    press(view->SBtn_Mng_EdRgs);
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
    zone.editorResult = 1;
    press(view->SBtn_Mng_EdRgs);
    EXPECT_FALSE(view->Panel_SPF_ContBase->isEnabled());
    // The editor's command is answered like a validation, so this handler ends the wait.
    view->doRec_Mng_CtVdOk(QStringLiteral("G1"));
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
    // Destroyed while the editor is open: the view closes and waits for nothing.
    zone.duringForm = [this] {
        view->doDel_CsmCtClrIf();
        zone.drop(QStringLiteral("G1"));
    };
    // The editor result is still 1, which would lock the content as before. As the contest
    // vanished in the meantime, there is no answer to wait for and the view must come out
    // unlocked.
    press(view->SBtn_Mng_EdRgs);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->Panel_SPF_ContBase->isEnabled());
}

// The base page shows the game kind's menu icon, and the team two-stage view the mark of who
// validated it: the manager's or the contest manager's icon, none before validation.
TEST_F(CsmCtIfViewTest, KindIconAndValidationMark)
{
    // Both sides are brought to one pixel format, because QImage does not treat pictures of
    // different formats as equal.
    auto img = [](const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
    const QString menu = QStringLiteral("SMenuIconList");
    const struct
    {
        // The menu index does not simply follow the kind: 0 to 2 keep their number, while 3 and 4
        // map to 11 and 12.
        int32_t chs, menuIdx;
    } kinds[] = {{0, 0}, {1, 1}, {2, 2}, {3, 11}, {4, 12}};
    for (const auto &k : kinds) {
        const QString id = QStringLiteral("F%1").arg(k.chs);
        twoSided(id, CSMCT_FQ).qxcsmct_chstype = k.chs;
        open(new TDlgCsmCtIFPsFanQi(&zone), id);
        EXPECT_EQ(img(view->Img_ChsType->pixmap()),
                  env->res.get_ListPicture(menu, k.menuIdx).convertToFormat(QImage::Format_ARGB32))
            << k.chs;
        EXPECT_TRUE(view->Img_MngVd->isHidden()) << k.chs;
    }
    // Puts the icon source back when the test leaves, including an early return from a failed
    // ASSERT. The source is static, so a leftover would reach later tests.
    struct IconsBack
    {
        ~IconsBack() { TKZQXCsmCntTreeBinding::set_IconSource({}); }
    } back;
    TKZQXCsmCntTreeBinding::set_IconSource([](int32_t idx) {
        QImage i(18, 18, QImage::Format_ARGB32);
        // The red channel carries the index asked for, so a single pixel tells which icon the view
        // took.
        i.fill(qRgb(idx, 0, 9));
        return QIcon(QPixmap::fromImage(i));
    });
    asManager();
    TKZQXCsmCntClrInfo &r = twoSided(QStringLiteral("G1"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    EXPECT_TRUE(view->Img_MngVd->isHidden());
    r.qxcsmct_mngvdst = 1;
    view->doRec_Mng_CtVdOk(QStringLiteral("G1"));
    ASSERT_FALSE(view->Img_MngVd->isHidden());
    // State 1 shows icon 5 and state 2 icon 16, while 0 hides the mark again, so going back from a
    // validated state is covered too.
    EXPECT_EQ(qRed(img(view->Img_MngVd->pixmap()).pixel(0, 0)), 5);
    r.qxcsmct_mngvdst = 2;
    view->to_ShowCntClrInfo(&r);
    EXPECT_EQ(qRed(img(view->Img_MngVd->pixmap()).pixel(0, 0)), 16);
    r.qxcsmct_mngvdst = 0;
    view->to_ShowCntClrInfo(&r);
    EXPECT_TRUE(view->Img_MngVd->isHidden());
}

TEST_F(CsmCtIfViewTest, TeamFormatLaysOutTwoToFourTeams)
{
    for (int teams : {2, 3, 4}) {
        SCOPED_TRACE(teams);
        const QString id = QStringLiteral("T%1").arg(teams);
        TKZQXCsmCntClrInfo &r = zone.add(id, CSMCT_GPG, 2);
        r.qxcsmct_setcount = teams;
        for (int i = 0; i < teams; ++i) {
            r.qxcsmct_gpnmlist << QStringLiteral("Team%1").arg(i + 1);
            r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
        }
        // Both players join team 1, so its caption must count 2 and the other teams 0. Equal
        // numbers everywhere would not show a mix-up.
        addUser(r, "a", "1");
        addUser(r, "c", "1");
        open(new TDlgCsmCtIFGrpPsCheg(&zone), id);
        EXPECT_EQ(view->sides(), teams);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view->RBtn_Rgs[size_t(i)]->isVisible(), i < teams);
        // Each team's list is captioned by the bracketed team name and its bracketed count.
        for (int i = 0; i < teams; ++i)
            EXPECT_EQ(view->Lbl_UsTotal[size_t(i)]->text(),
                      T("QXCSMCT_USRGSLT_CAP").replace("%1%", QStringLiteral(" 【 Team%1 】").arg(i + 1))
                          + QStringLiteral(" 【 ") + T("CAP_BETTOTAL") + QStringLiteral(" : %1 】").arg(i ? 0 : 2));
        // Shown, every caption has the width it needs: teams 3 and 4 sit under teams 1 and 2.
        press(view->SBtn_Lft[TDlgCsmCtIFCore::PG_USER]);
        // Changing the page only schedules the layout. The widths are final after the pending
        // events have run.
        QCoreApplication::processEvents();
        for (int i = 0; i < teams; ++i)
            EXPECT_GE(view->Lbl_UsTotal[size_t(i)]->width(), view->Lbl_UsTotal[size_t(i)]->sizeHint().width()) << i;
    }
}

// The team format shows two injection lists, team 1 and team 2 at first; a list's chooser shows
// another team's injections and their sum, kept when an injection is confirmed.
TEST_F(CsmCtIfViewTest, TeamFormatInjectionListsFollowTheirChoosers)
{
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("T4"), CSMCT_GPG, 2);
    r.qxcsmct_setcount = 4;
    r.qxcsmct_pmtjnvnt = true;
    for (int i = 0; i < 4; ++i) {
        r.qxcsmct_gpnmlist << QStringLiteral("Team%1").arg(i + 1);
        r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    }
    // Only teams 1 and 4 have backers. Team 2 is empty at first, so a change in the second list
    // can only come from its chooser.
    const std::pair<const char *, int> backers[] = {{"Ann", 1}, {"Xavier", 4}};
    for (const auto &[nick, team] : backers) {
        TKZQXCsmCntJnVntInfo e;
        e.csmctjvt_userid = QString::fromLatin1(nick).toLower();
        e.csmctjvt_usernick = QLatin1String(nick);
        // The large sum cannot be confused with the other one and also checks the grouping:
        // 1234567 reads 1,234,567.
        e.csmctjvt_count = team == 4 ? 1234567 : 20000;
        e.csmctjvt_asgnwin = QString::number(team);
        r.add_OneIjtInfo(&e);
    }
    open(new TDlgCsmCtIFGrpPsCheg(&zone), QStringLiteral("T4"));
    press(view->SBtn_Lft[TDlgCsmCtIFCore::PG_FUND]);
    const QString total = T("CAP_BETTOTAL") + QStringLiteral(" : ");
    for (int k = 0; k < 2; ++k) {
        QComboBox *cb = view->CBx_FdIf_IjtLst[size_t(k)];
        EXPECT_TRUE(cb->isVisibleTo(view.get()));
        ASSERT_EQ(cb->count(), 4);
        // A chooser offers all four teams, whichever of them it starts with.
        EXPECT_EQ(cb->itemText(3), T("QXCSMCT_JTMNYIF_CAP").replace("%1%", QStringLiteral("  Team4")));
        EXPECT_EQ(cb->currentIndex(), k);
    }
    // The lists for sides 3 and 4 exist in the window but are not used, as the two choosers cover
    // every team.
    for (int k = 2; k < 4; ++k)
        EXPECT_FALSE(view->LstVw_FdIf_IjtIfSet[size_t(k)]->isVisibleTo(view.get()));
    ASSERT_EQ(view->LstVw_FdIf_IjtIfSet[0]->topLevelItemCount(), 1);
    EXPECT_EQ(view->Lbl_JtMnySum[0]->text(), total + QStringLiteral("20,000"));
    EXPECT_EQ(view->LstVw_FdIf_IjtIfSet[1]->topLevelItemCount(), 0);
    EXPECT_EQ(view->Lbl_JtMnySum[1]->text(), total + QStringLiteral("0"));

    // The player picks team 4 for the second list.
    QComboBox *second = view->CBx_FdIf_IjtLst[1];
    second->setCurrentIndex(3);
    // QComboBox emits activated only when the user picks an entry, not from setCurrentIndex(), so
    // the signal is sent by hand as the pick would send it.
    Q_EMIT second->activated(3);
    ASSERT_EQ(view->LstVw_FdIf_IjtIfSet[1]->topLevelItemCount(), 1);
    EXPECT_EQ(view->Lbl_JtMnySum[1]->text(), total + QStringLiteral("1,234,567"));
    // A confirmed injection rebuilds the lists with the teams chosen.
    view->doRec_IjtCtOk(QStringLiteral("T4"), QStringLiteral("b"), QStringLiteral("Bee"), QStringLiteral("10000"),
                        QStringLiteral("4"));
    EXPECT_EQ(second->currentIndex(), 3);
    // The answer speaks of 10000 more, but the record was not changed. The sum staying the same
    // shows that it is added up from the record and not from the answer.
    EXPECT_EQ(view->Lbl_JtMnySum[1]->text(), total + QStringLiteral("1,234,567"));
    // A refill starts again from teams 1 and 2.
    view->doRefresh_SelCnt();
    // A refill is a new start, so the second list goes back to team 2, which has no injections.
    EXPECT_EQ(second->currentIndex(), 1);
    EXPECT_EQ(view->LstVw_FdIf_IjtIfSet[1]->topLevelItemCount(), 0);

    // The two-sided formats have no choosers.
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    press(view->SBtn_Lft[TDlgCsmCtIFCore::PG_FUND]);
    EXPECT_TRUE(view->LstVw_FdIf_IjtIfSet[0]->isVisibleTo(view.get()));
    EXPECT_FALSE(view->CBx_FdIf_IjtLst[0]->isVisibleTo(view.get()));
}

// A manager registers on behalf into any of the contest's teams; the injection check asks about
// the team chosen.
TEST_F(CsmCtIfViewTest, TeamFormatRegistersOnBehalfIntoEveryTeam)
{
    asManager();
    for (int teams : {2, 3, 4}) {
        SCOPED_TRACE(teams);
        // Each team count gets its own contest, so nothing registered or injected for one layout
        // carries over to the next.
        const QString id = QStringLiteral("T%1").arg(teams);
        TKZQXCsmCntClrInfo &r = zone.add(id, CSMCT_GPG, 2);
        r.qxcsmct_setcount = teams;
        for (int i = 0; i < teams; ++i) {
            r.qxcsmct_gpnmlist << QStringLiteral("Team%1").arg(i + 1);
            r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
        }
        // Ann backed the last team with money.
        TKZQXCsmCntJnVntInfo e;
        e.csmctjvt_userid = QStringLiteral("a");
        e.csmctjvt_usernick = QStringLiteral("Ann");
        e.csmctjvt_count = 20000;
        e.csmctjvt_asgnwin = QString::number(teams);
        r.add_OneIjtInfo(&e);
        open(new TDlgCsmCtIFGrpPsCheg(&zone), id);
        view->doMng_ShowMngPage(true);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(view->RBtn_MURgs[size_t(i)]->isVisible(), i < teams);
            if (i < teams) {
                EXPECT_EQ(view->RBtn_MURgs[size_t(i)]->text(), QStringLiteral("Team%1").arg(i + 1));
            }
        }
        // Ann's money is on the last team. With three teams, the attempts for teams 1 and 2 send
        // nothing and the box names Team3, while team 3 sends the command 3857 T3 3 [Ann].
        for (int team = 1; team <= teams; ++team) {
            zone.sent.clear();
            // Cleared for each attempt, so lastBox() cannot return the refusal of the team before.
            env->hub.asked.clear();
            view->RBtn_MURgs[size_t(team - 1)]->click();
            view->Memo_MUsNkLst->setPlainText(QStringLiteral("Ann"));
            press(view->SBtn_MngUsRgs);
            if (team == teams) {
                EXPECT_EQ(zone.sent, QStringList{QStringLiteral("3857 %1 %2 [Ann]").arg(id).arg(team)});
                // Answers the command just sent, so the view does not stay in its wait when the
                // next contest replaces it.
                view->doRec_Mng_URgsOpe(id, team, 0, {QStringLiteral("Ann")}, {});
            } else {
                EXPECT_TRUE(zone.sent.isEmpty());
                EXPECT_TRUE(lastBox().contains(QStringLiteral("Team%1").arg(teams))) << lastBox().toStdString();
            }
        }
    }
}

TEST_F(CsmCtIfViewTest, RoundFormatScoresInTenthsAndInjectionWinner)
{
    TKZQXCsmCntClrInfo &r = zone.add(QStringLiteral("R1"), CSMCT_PRT, 2);
    r.qxcsmct_stgisactive = true;
    r.qxcsmct_pmtjnvnt = true;
    r.qxcsmct_injetmin = 10000;
    r.qxcsmct_owuserid = QStringLiteral("m");
    r.qxcsmct_rrgslist.push_back(std::make_unique<TKZQXCsmCntRgsRstnInfo>());
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("p");
    u.csmctuser_nick = QStringLiteral("Pat");
    // Stored in tenths, so the list must show 1.5.
    u.csmctuser_score = 15;
    r.add_OneRgsUsInfo(&u, false);
    open(new TDlgCsmCtIFPsItRdMt(&zone), QStringLiteral("R1"));
    ASSERT_EQ(view->LstVw_UsIf_RgsLst[0]->topLevelItemCount(), 1);
    EXPECT_EQ(view->LstVw_UsIf_RgsLst[0]->topLevelItem(0)->text(2), QStringLiteral("1.5"));
    // In this format csmctjvt_asgnwin holds the nickname of the player backed and not a side
    // number.
    TKZQXCsmCntJnVntInfo backed;
    backed.csmctjvt_userid = QStringLiteral("q");
    backed.csmctjvt_usernick = QStringLiteral("Quin");
    backed.csmctjvt_count = 30000;
    backed.csmctjvt_asgnwin = QStringLiteral("Pat");
    r.add_OneIjtInfo(&backed);
    TKZQXCsmCntJnVntInfo small;
    small.csmctjvt_userid = QStringLiteral("s");
    small.csmctjvt_usernick = QStringLiteral("Sam");
    small.csmctjvt_count = 10000;
    // Added second and written in lower case on purpose. The list must put abe before Pat, which
    // neither the order of entry nor a comparison by letter case would do, since capitals sort
    // before small letters.
    small.csmctjvt_asgnwin = QStringLiteral("abe");
    r.add_OneIjtInfo(&small);
    view->reFresh_IjtInfo();
    // The backers in the order of the players they back, under the list's caption.
    ASSERT_EQ(view->LstVw_FdIf_IjtIfSet[0]->topLevelItemCount(), 2);
    EXPECT_EQ(view->LstVw_FdIf_IjtIfSet[0]->topLevelItem(0)->text(3), QStringLiteral("abe"));
    EXPECT_EQ(view->LstVw_FdIf_IjtIfSet[0]->topLevelItem(1)->text(3), QStringLiteral("Pat"));
    // The sum is 30,000 plus 10,000, and the caption loses its placeholder because there is no
    // team to name.
    EXPECT_EQ(view->Lbl_JtMnySum[0]->text(), T("QXCSMCT_JTMNYIF_CAP").remove(QStringLiteral("%1%"))
                                                 + QStringLiteral(" 【 ") + T("CAP_BETTOTAL")
                                                 + QStringLiteral(" : 40,000】"));
    // The winner is named, not chosen from sides.
    view->sel_Page(TDlgCsmCtIFCore::PG_FUND);
    EXPECT_TRUE(view->Edt_FdIf_SelfDtWin->isVisible());
    EXPECT_FALSE(view->CBx_FdIf_IjtSet->isVisible());
    // The amount is valid, so the box can only be about the missing winner.
    view->Edt_FdIf_IJtCut->setText(QStringLiteral("10,000"));
    press(view->SBtn_FdIf_IJtMny);
    EXPECT_EQ(lastBox(), T("QXCSMCT_MSG_PTIJTMASWIN"));
    view->Edt_FdIf_SelfDtWin->setText(QStringLiteral(" Pat "));
    press(view->SBtn_FdIf_IJtMny);
    // The blanks around the name are cut, and the name stands where the other formats send the
    // side.
    EXPECT_EQ(zone.sent, QStringList{QStringLiteral("3819 R1 0 10000 Pat")});
    // Its registrants are offered for export as its results.
    QString asked;
    const auto savedPicker = TKZDlgRpSkinIntface::file_Picker;
    // Replaces the file dialog. It notes the name offered and returns an empty path, which ends
    // the export as if the user had cancelled.
    TKZDlgRpSkinIntface::file_Picker = [&asked](QWidget *, bool, const QString &, const QString &, const QString &,
                                                const QString &name) {
        asked = name;
        return QString();
    };
    view->pop_DtOut(view->SBtn_DtOut_RgsUs, 1);
    // The menu is closed at once and its entry triggered directly, because the list was already
    // chosen by the call that opened it.
    view->PMnu_DtOut->close();
    view->MnuDt_ToTxt->trigger();
    // The picker is static and this one refers to a local variable, so it must be put back before
    // the test ends.
    TKZDlgRpSkinIntface::file_Picker = savedPicker;
    EXPECT_EQ(asked, QStringLiteral("『 ") + r.qxcsmct_name + QStringLiteral(" 』 ") + T("QXCSMCT_MNG_USSC"));
}

TEST_F(CsmCtIfViewTest, ExportByListChoice)
{
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    TKZQXCsmCntJnVntInfo e;
    e.csmctjvt_userid = QStringLiteral("c");
    e.csmctjvt_usernick = QStringLiteral("Cee");
    e.csmctjvt_count = 20000;
    e.csmctjvt_asgnwin = QStringLiteral("1");
    zone.recs[QStringLiteral("G1")]->add_OneIjtInfo(&e);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ijt.txt"));
    const auto savedPicker = TKZDlgRpSkinIntface::file_Picker;
    TKZDlgRpSkinIntface::file_Picker = [file](QWidget *, bool, const QString &, const QString &, const QString &,
                                              const QString &) { return file; };
    // A list the view does not have exports nothing.
    view->dt_ope = 2;
    // The choice is set by hand to a list this view has not got. The picker would supply a valid
    // path, so the missing file is due to the choice alone.
    view->MnuDt_ToTxt->trigger();
    EXPECT_FALSE(QFile::exists(file));
    // The button's own route: opening the menu with 5 selects the injection list, and the entry
    // triggered next uses that choice.
    view->pop_DtOut(view->SBtn_DtOut_IjtIf, 5);
    view->PMnu_DtOut->close();
    view->MnuDt_ToTxt->trigger();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(lastBox(), T("MSG_OPE_OK"));
    // Nothing held: data lost, nothing written.
    QFile::remove(file);
    zone.drop(QStringLiteral("G1"));
    // The menu still remembers its list, but the contest is gone from the zone. The export has to
    // look the record up anew and report it missing.
    view->MnuDt_ToTxt->trigger();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(lastBox(), T("USGP_CNT_SCRDATALOSE"));
    TKZDlgRpSkinIntface::file_Picker = savedPicker;
}

// A text export that cannot be written is told, and the file it was to replace stays as it was:
// the pairing list and the registrants alike. The writer's temporary name is one the file system
// refuses; the old file's own name it takes.
// The export button pops a menu whose two entries carry the 24-pixel spreadsheet and text pictures.
TEST_F(CsmCtIfViewTest, ExportMenuEntriesCarryTheirPictures)
{
    twoSided(QStringLiteral("G1"), CSMCT_GDB);
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    press(view->SBtn_DtOut_RgsUs);
    view->PMnu_DtOut->close();
    // Pressing the button stores which list is meant; the two menu entries are shared by all
    // export buttons and read it from here.
    EXPECT_EQ(view->dt_ope, 1);
    int n = 0;
    for (const QAction *a : view->PMnu_DtOut->actions()) {
        if (a->isSeparator())
            continue;
        ASSERT_FALSE(a->icon().isNull()) << a->text().toStdString();
        EXPECT_EQ(a->icon().availableSizes().value(0), QSize(24, 24));
        // The comparison goes by position, so it also fixes the order of the two entries, and
        // separators must not advance the count.
        EXPECT_EQ(a->icon().pixmap(24, 24).toImage(), TCsmDtOutIcons::icon(n).pixmap(24, 24).toImage());
        ++n;
    }
    EXPECT_EQ(n, 2);
}

TEST_F(CsmCtIfViewTest, TextExportThatCannotBeWrittenIsToldAndKeepsTheOldFile)
{
    TKZQXCsmCntClrInfo &r = twoSided(QStringLiteral("G1"), CSMCT_GDB, 3);
    addUser(r, "c", "1");
    auto vt = std::make_unique<TKZQXCntUsVsTableInfo>();
    vt->usvt_gmid = QStringLiteral("g1");
    vt->usvt_ctrnd = 1;
    vt->usvt_gmstus = 5;
    r.qxcsmct_nowvtlist.push_back(std::move(vt));
    open(new TDlgCsmCtIFGrpDbSetDt(&zone), QStringLiteral("G1"));
    ASSERT_EQ(view->LstVw_VtbIf_His->topLevelItemCount(), 1);
    QTemporaryDir dir;
    // Many file systems allow names of up to 255 bytes. 250 characters fit, but a temporary name
    // made longer by a suffix would not.
    const QString file = dir.filePath(QString(250, QLatin1Char('x')));
    const auto savedPicker = TKZDlgRpSkinIntface::file_Picker;
    TKZDlgRpSkinIntface::file_Picker = [file](QWidget *, bool, const QString &, const QString &, const QString &,
                                              const QString &) { return file; };
    // 4 exports the pairing list and 1 the registrants, so both text writers are covered.
    for (const int ope : {4, 1}) {
        {
            // The inner block closes the file before the export starts, so the old content is on
            // disk by then.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        env->hub.answers = {1};
        // Gives the message a known wording with its placeholder, from which the expected box text
        // is built below.
        env->dic.texts.insert("DTT_MSG_NOTSAVED", "not saved: %1%");
        view->dt_ope = ope;
        view->MnuDt_ToTxt->trigger();
        EXPECT_EQ(lastBox(), T("DTT_MSG_XLSET") + "\nnot saved: " + file) << ope;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ope;
        // The old content must be intact, which means that the writer may replace the file only
        // after the new text has been written completely.
        EXPECT_EQ(f.readAll(), "old") << ope;
    }
    TKZDlgRpSkinIntface::file_Picker = savedPicker;
}

// ---- reward and restriction details

TEST(CsmCtIfInfoDlgs, RewardFieldsAndNotes)
{
    TDlgEnvGuard env;
    TKZQXCsmCntRwdMng rw;
    // A single reward of 50,000 for the first place. The second place has none, so its field must
    // read 0 and not be empty.
    const TKZQXCsmCntRwdInfo first(1, 50000, 0);
    rw.add_OneRwdInfo(&first);
    for (int teams : {2, 3, 4, 9}) {
        SCOPED_TRACE(teams);
        TDlgCmRwdIfGpg d;
        d.show();
        d.set_RwdInfo(0, teams, &rw);
        // The same limit the rule function applies: 2 and 3 stay, everything else is laid out for
        // four teams.
        const int shown = teams == 2 || teams == 3 ? teams : 4;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d.Edt_RwdMny[size_t(i)]->isVisible(), i < shown);
        EXPECT_EQ(d.Edt_RwdMny[0]->text(), QStringLiteral("50,000"));
        EXPECT_EQ(d.Edt_RwdMny[1]->text(), QStringLiteral("0"));
    }
    // Draughts and gomoku take the chess note; the best-of-N note only shows or hides.
    TDlgCmRwdIfGdp g;
    g.set_RwdInfo(3, 0, &rw);
    EXPECT_EQ(g.Lab_RwdFbd->text(), env.T("QXCSMCT_RWDFBD_IC"));
    g.set_RwdInfo(4, 0, &rw);
    EXPECT_EQ(g.Lab_RwdFbd->text(), env.T("QXCSMCT_RWDFBD_IC"));
    // With the rule switched off the note becomes empty, although the dialog still holds the text
    // from the call before.
    rw.Is_RwdRulVad = false;
    g.set_RwdInfo(0, 0, &rw);
    EXPECT_TRUE(g.Lab_RwdFbd->text().isEmpty());
    TDlgCmRwdIfFq f;
    f.show();
    f.set_RwdInfo(0, 0, &rw);
    // This dialog treats the note differently: it is hidden but keeps its text, so the two checks
    // have to be made separately.
    EXPECT_FALSE(f.Lab_RwdFbd->isVisible());
    EXPECT_EQ(f.Lab_RwdFbd->text(), env.T("QXCSMCT_RWDFBD_PIT"));
}

// The close button wears the light skin with the OK icon; the note reads on the content.
TEST(CsmCtIfInfoDlgs, RewardWindowLook)
{
    TDlgEnvGuard env;
    TKZQXCsmCntRwdMng rw;
    rw.Is_RwdRulVad = true;
    TDlgCmRwdIfGdp d;
    d.set_RwdInfo(0, 0, &rw);
    d.show();
    auto *ok = d.findChild<TKZImgGdiBitBtn *>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption(), env.T("CAP_CLOSE"));
    EXPECT_EQ(ok->S_BKNormPic(), env.res.get_Picture(TResName::BTNBKLGTA_NM));
    EXPECT_EQ(ok->S_ShowPic(), env.res.get_ListPicture(TResName::SBtnIcnList, 0));
    ASSERT_FALSE(d.Lab_RwdFbd->text().isEmpty());
    // The contrast is measured on the painted picture, as the note lies on a drawn background that
    // no palette colour describes.
    const QImage shot = d.grab().toImage();
    for (QLabel *l : {d.Lab_RwdFbd, d.Lab_Gdb_RwdIsGp}) {
        // The label's rectangle is mapped to the dialog, because the picture was taken of the
        // whole dialog and not of the label's parent.
        const QRect r(l->mapTo(&d, QPoint(0, 0)), l->size());
        EXPECT_GE(tenro_TextContrast(shot, r), 4.5) << l->text().toStdString();
    }
    // The spy must be attached before the click, or it would miss the finished signal.
    TFinishSpy done(&d);
    ok->Click();
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.results.at(0), 1);
}

// The entry-limit windows: skinned close button, names centred in the grid, the level verdict large.
TEST(CsmCtIfInfoDlgs, EntryLimitWindowsLook)
{
    TDlgEnvGuard env;
    TKZQXCsmCntClrInfo rec;
    TKZQXCsmCntRgsRstnInfo users;
    users.csmctrgs_mark = 3;
    // The grid takes three names to a row, so four names make two rows, and the check covers a
    // full row and one that is only begun.
    users.csmctrgs_dsc = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    TDlgCmRtLmtUIdInfo u;
    u.to_ShowData(&rec, &users);
    auto *ok = u.findChild<TKZImgGdiBitBtn *>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption(), env.T("CAP_CLOSE"));
    EXPECT_EQ(ok->S_BKNormPic(), env.res.get_Picture(TResName::BTNBKLGTA_NM));
    EXPECT_TRUE(u.LstVw_UsLst->header()->defaultAlignment() & Qt::AlignHCenter);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(u.LstVw_UsLst->topLevelItem(row)->textAlignment(1), int(Qt::AlignCenter)) << row;
    TDlgCmRtLmtScrInfo s;
    s.show();
    s.Lbl_Note->ensurePolished();
    // The verdict must be in the very large font and bold, so that it stands out from the fields
    // around it.
    EXPECT_EQ(s.Lbl_Note->font().pointSizeF(), tenroUi().SFT_XBIG.pointSizeF());
    EXPECT_TRUE(s.Lbl_Note->font().bold());
    TFinishSpy done(&u);
    ok->Click();
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.results.at(0), 1);
}

TEST(CsmCtIfInfoDlgs, UsersClubsAndLevels)
{
    TDlgEnvGuard env;
    TTenroUserInfo me;
    me.user_nickname = QStringLiteral("Bee");
    tenroCtx().USER_INFO = &me;
    TKZQXCsmCntClrInfo rec;
    TKZQXCsmCntRgsRstnInfo users;
    users.csmctrgs_mark = 3;
    // Seven names at three to a row make three rows, with g alone in the last. The name bee
    // differs from the user's Bee in its first letter only.
    users.csmctrgs_dsc = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("bee"),
                          QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")};
    TDlgCmRtLmtUIdInfo u;
    u.to_ShowData(&rec, &users);
    EXPECT_EQ(u.LstVw_UsLst->topLevelItemCount(), 3);
    EXPECT_EQ(u.LstVw_UsLst->topLevelItem(2)->text(1), QStringLiteral("g"));
    EXPECT_FALSE(u.passes()); // another letter case is another nickname
    users.csmctrgs_dsc << QStringLiteral("Bee");
    // A new dialog for the longer list, so nothing from the first filling can affect the result.
    TDlgCmRtLmtUIdInfo u2;
    u2.to_ShowData(&rec, &users);
    EXPECT_TRUE(u2.passes());
    // A restriction of another kind leaves the dialog as created.
    TDlgCmRtLmtScrInfo wrong;
    // The restriction lists users, while this dialog expects a score range. The kind does not
    // match, so no field may be filled.
    wrong.to_ShowData(&rec, &users);
    EXPECT_TRUE(wrong.LbEdt_MinLev->text().isEmpty());

    TKZQXCsmCntRgsRstnInfo clubs;
    clubs.csmctrgs_mark = 2;
    TDlgCmRtLmtGrpInfo g;
    g.to_ShowData(&rec, &clubs);
    EXPECT_EQ(g.Lbl_GpLst->text(), env.T("QXCSMCT_RLM_GRPANY"));
    // No club has been given to the user yet, so the text allowing any club does not let him pass.
    EXPECT_FALSE(g.passes());
    // Listed clubs keep their order; unreadable items and unknown clubs are left out.
    clubs.csmctrgs_dsc = {QStringLiteral("501"), QStringLiteral("x"), QStringLiteral("999"), QStringLiteral("502")};
    // The user belongs to the second club that remains, so passing must depend on the whole list
    // and not on its first entry.
    me.user_orgid = 502;
    TDlgCmRtLmtGrpInfo g2;
    // Stands in for the club lookup; an empty name means an unknown club. Of the four items, x is
    // no number and 999 has no name, which leaves Alpha and Beta side by side in one row.
    g2.grp_Name = [](int32_t id) {
        return id == 501 ? QStringLiteral("Alpha") : id == 502 ? QStringLiteral("Beta") : QString();
    };
    g2.to_ShowData(&rec, &clubs);
    ASSERT_EQ(g2.LstVw_GpLst->topLevelItemCount(), 1);
    EXPECT_EQ(g2.LstVw_GpLst->topLevelItem(0)->text(1), QStringLiteral(" Alpha"));
    EXPECT_EQ(g2.LstVw_GpLst->topLevelItem(0)->text(2), QStringLiteral(" Beta"));
    EXPECT_TRUE(g2.passes());

    // Levels 3..5 of Go: level 5 passes, level 6 does not, unknown scores never.
    auto scoreOf = [](int lev) {
        // Searches for a score that gives the wanted level, so the test does not need to know
        // where the levels begin. If none is found, -1 makes the ASSERT below fail instead of
        // testing a wrong score.
        for (int s = 0; s < 10000; s += 10)
            if (get_ScrLevIdx(s, 0) == lev)
                return s;
        return -1;
    };
    TKZQXCsmCntRgsRstnInfo levels;
    levels.csmctrgs_mark = 1;
    // The lowest and the highest level allowed, both included: 5 still passes, 6 does not.
    levels.csmctrgs_dsc = {QStringLiteral("3"), QStringLiteral("5")};
    rec.qxcsmct_chstype = 0;
    struct Case
    {
        int lev;
        bool ini;
        bool pass;
    } cases[] = {{5, true, true}, {6, true, false}, {5, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lev);
        me.usScore_GO = scoreOf(c.lev);
        ASSERT_GE(me.usScore_GO, 0);
        // The third case has the same level as the first, but its scores are marked as not loaded,
        // which alone turns a pass into a refusal.
        me.usScore_IsIni = c.ini;
        TDlgCmRtLmtScrInfo d;
        d.to_ShowData(&rec, &levels);
        EXPECT_EQ(d.passes(), c.pass);
        // The range is shown whether or not the user passes, so he can see what the contest asks
        // for.
        EXPECT_FALSE(d.LbEdt_MinLev->text().isEmpty());
    }
}

} // namespace csmctif_views_test
