/*
 * Drives the club information dialog against in-memory data and checks what it displays and what
 * it sends. The fixture fills a club list, opens the dialog under a chosen role and hands it a
 * fake network that records requests as text. The tests then select rows, call click handlers or
 * fill in fields, and read back the widgets, the application list and the recorded text. Club
 * logos and descriptions are set before open(), because the dialog is built and shown there.
 */
#include "DlgTestEnv.h"

#include "CDlgQXUsGrpInfoOpe2.h"
#include "CKZQXGroupListMng.h"
#include "CTenroUserOBJ.h"
#include "ClubFakes.h"
#include "ClubPics.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

namespace clubinfodlg_test {

// Stands in for the network side: each request becomes one line of text, so a test can compare
// both the content and the number of requests.
class FakeInfoNet : public IKZGrpInfoNet
{
public:
    void dSnd_GnGrp_ToAppTkPIn(int32_t g, const QString &u, const QString &n, const QString &note) override
    {
        // The three texts go in through a single arg() call, so a sequence such as %3 inside a
        // nick or note stays as it is; chained calls would expand it.
        sent << QStringLiteral("2603 %1,%2,%3,%4").arg(g).arg(u, n, note);
    }
    void dSnd_GnGrp_ToOpeRecOrJctApp(const QString &u, bool agree) override
    {
        sent << QStringLiteral("2606 %1,%2").arg(u).arg(agree);
    }
    QStringList sent;
};

// The four clubs give a different order for each sort key: 3, 1, 2, 4 by honour, 3, 2, 1, 4 by
// members and 1, 2, 3, 4 by id. A test can therefore tell from the row order alone which sort is
// in force.
class ClubInfoDlgTest : public ClubCtxFixture
{
protected:
    void SetUp() override
    {
        ClubCtxFixture::SetUp();
        env = std::make_unique<TDlgEnvGuard>();
        tenroCtx().USER_INFO = &me;
        club(1, "Alpha", 10, "5");
        club(2, "beta", 30, "1");
        club(3, "Gamma", 30, "9");
        // This honour is not a number; the club comes last by honour, even behind the 1 of club 2.
        club(4, "alphabet", 5, "x");
    }
    void TearDown() override
    {
        // The dialog was given pointers to the fixture's data and was built while env existed, so
        // it goes first, then env, then the base fixture: the reverse of SetUp.
        dlg.reset();
        env.reset();
        ClubCtxFixture::TearDown();
    }
    // The list files a copy of the local record, so the honour has to be written again to the
    // stored entry. The record carries no championships from which a recount could get these
    // points.
    void club(int id, const char *name, int users, const char *honor)
    {
        KZUsGrp_GrpInfo g;
        g.qxgrp_id = id;
        g.qxgrp_name = QLatin1String(name);
        g.qxgrp_usercount = users;
        g.qxgrp_Honor_Ct = QLatin1String(honor);
        clubs.add_GroupInfo(&g);
        clubs.get_GroupInfo(id)->qxgrp_Honor_Ct = QLatin1String(honor); // filing recounts it
    }
    // Files an application to club 500, which is not one of the listed clubs. The nick is the id
    // in capitals, "u1" giving "U1", so a row with a changed nick can be told apart.
    void app(const char *usid, const char *note)
    {
        KZUsGrp_AppOrVteInfo a;
        a.qxapvt_gp_id = 500;
        a.qxapvt_user_id = QLatin1String(usid);
        a.qxapvt_user_nick = QString::fromLatin1(usid).toUpper();
        a.qxapvt_opetype = GRPOPE_APP;
        a.qxapvt_ope_desc = QLatin1String(note);
        apps.add_GroupOpeInfo(&a);
    }
    // The role is set before the dialog is built, so the dialog starts out with it. A second call
    // within a test replaces the dialog but keeps the clubs, the applications and the requests
    // recorded so far.
    void open(int32_t role)
    {
        me.ustp_grp = role;
        dlg = std::make_unique<TDlgQXUsGrpInfoOpe2>(&clubs, &apps, &net);
        dlg->show();
    }
    // Returns the club ids in row order from top to bottom, taken from the data stored in column 0
    // and not from the displayed text.
    QList<int> ids(const QTreeWidget *l) const
    {
        QList<int> out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->data(0, TDlgQXUsGrpInfoOpe2::ROLE_KEY).toInt();
        return out;
    }

    std::unique_ptr<TDlgEnvGuard> env;
    TKZQXGroupListMng clubs;
    TKZQXGroupOpeInfoList apps;
    FakeInfoNet net;
    std::unique_ptr<TDlgQXUsGrpInfoOpe2> dlg;
};

// A member gets type 0 and starts on page 1, a user without a club gets type 2 with the panel for
// applying, and a DPMNG gets type 1 and starts on page 0.
TEST_F(ClubInfoDlgTest, OperationTypeByRole)
{
    open(USTPGRP_MEMBER);
    EXPECT_EQ(dlg->ope_Type(), 0);
    EXPECT_FALSE(dlg->top_Visible(0));
    EXPECT_FALSE(dlg->top_Visible(2));
    EXPECT_EQ(dlg->cur_Page(), 1);
    open(USTPGRP_NONE);
    EXPECT_EQ(dlg->ope_Type(), 2);
    EXPECT_TRUE(dlg->top_Visible(2));
    EXPECT_FALSE(dlg->Pnl_GpIf_Add->isHidden());
    // The application is filed before the dialog opens, and the agree button is then expected to
    // be enabled without the test selecting a row.
    app("u1", "hi");
    open(USTPGRP_DPMNG);
    EXPECT_EQ(dlg->ope_Type(), 1);
    EXPECT_EQ(dlg->cur_Page(), 0);
    EXPECT_TRUE(dlg->Btn_AgreeVtOrApp->isEnabled());
}

// The club list keeps the id to the left and centres the other columns, captions and cells.
TEST_F(ClubInfoDlgTest, ClubListCentredButTheId)
{
    open(USTPGRP_NONE);
    QTreeWidget *l = dlg->LstVw_GrpList;
    ASSERT_GT(l->topLevelItemCount(), 0);
    const int left = l->topLevelItem(0)->textAlignment(0);
    EXPECT_FALSE(left & Qt::AlignHCenter);
    for (int c = 1; c < l->columnCount(); ++c) {
        EXPECT_EQ(l->topLevelItem(0)->textAlignment(c), int(Qt::AlignCenter)) << c;
        EXPECT_EQ(l->headerItem()->textAlignment(c), int(Qt::AlignCenter)) << c;
    }
}

TEST_F(ClubInfoDlgTest, SortsByHonourMembersOrIdAndNeverTwoRows)
{
    open(USTPGRP_NONE);
    EXPECT_EQ(ids(dlg->LstVw_GrpList), (QList<int>{3, 1, 2, 4}));
    // By members, clubs 3 and 2 tie at 30 and club 3 is expected first; clubs 1 and 4 follow with
    // 10 and 5.
    dlg->sort_GrpList(3);
    EXPECT_EQ(ids(dlg->LstVw_GrpList), (QList<int>{3, 2, 1, 4}));
    dlg->sort_GrpList(1);
    EXPECT_EQ(ids(dlg->LstVw_GrpList), (QList<int>{1, 2, 3, 4}));
    clubs.del_OneGroupInfo(3);
    clubs.del_OneGroupInfo(4);
    dlg->hide();
    dlg->show();
    // With two rows left the order must stay 1, 2, although club 2 has 30 members against the 10
    // of club 1.
    dlg->sort_GrpList(5);
    EXPECT_EQ(ids(dlg->LstVw_GrpList), (QList<int>{1, 2}));
}

// The first application is sent without the test typing a note, so the note already in the memo
// has to be accepted. The second has only blanks and line breaks, which count as no note: nothing
// more is sent and the user gets a message.
TEST_F(ClubInfoDlgTest, ApplyingNeedsANoteAndTheDefaultNoteIsOne)
{
    open(USTPGRP_NONE);
    dlg->LstVw_GrpList->topLevelItem(0)->setSelected(true); // club 3
    dlg->Btn_Gplist_AppJnClick();
    ASSERT_EQ(net.sent.size(), 1);
    EXPECT_TRUE(net.sent[0].startsWith(QStringLiteral("2603 3,me,Me,")));
    EXPECT_FALSE(dlg->Btn_Gplist_AppJn->isEnabled());
    dlg->LstVw_GrpList->clearSelection();
    dlg->LstVw_GrpList->topLevelItem(1)->setSelected(true);
    dlg->Memo_AppInfo->setPlainText(QStringLiteral("\n \n"));
    dlg->Btn_Gplist_AppJnClick();
    EXPECT_EQ(net.sent.size(), 1);
    EXPECT_EQ(env->hub.asked.last().text, tenroText("USGP_ERR_APPNOTEEMP"));
}

// Below a description longer than the memo, the lines saying the application went out are in view.
TEST_F(ClubInfoDlgTest, ApplicationSentLinesStayInViewBelowALongDescription)
{
    // Sixty lines overflow the memo, which gives the scroll bar a range; without one, top and
    // bottom would be the same value and the last check would prove nothing.
    clubs.get_GroupInfo(3)->qxgrp_note = QStringList(60, QStringLiteral("line")).join(QLatin1Char('\n'));
    open(USTPGRP_NONE);
    dlg->LstVw_GrpList->topLevelItem(0)->setSelected(true); // club 3
    QScrollBar *bar = dlg->Memo_QXGrpClrInfo->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0); // a description opens at its top
    dlg->Btn_Gplist_AppJnClick();
    ASSERT_EQ(net.sent.size(), 1);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ClubInfoDlgTest, ARepeatedApplicationReplacesItsRowAndAnAnswerRemovesItFirst)
{
    app("u1", "one");
    app("u2", "two");
    open(USTPGRP_CRT);
    ASSERT_EQ(dlg->LstVw_BeAppList->topLevelItemCount(), 2);
    // This updates the stored application only; the dialog hears of the repeat through
    // add_OneNewAppInfo below, which has to replace the row of u1 and not add a third.
    app("u1", "again");
    KZUsGrp_AppOrVteInfo a;
    a.qxapvt_gp_id = 500;
    a.qxapvt_user_id = QStringLiteral("u1");
    a.qxapvt_user_nick = QStringLiteral("U1new");
    a.qxapvt_opetype = GRPOPE_APP;
    dlg->add_OneNewAppInfo(&a);
    EXPECT_EQ(dlg->LstVw_BeAppList->topLevelItemCount(), 2);
    dlg->LstVw_BeAppList->clearSelection();
    // The row is found by its new nick, so the test does not depend on where the replaced row ends
    // up. Finding it also shows that the row took the new text.
    for (int i = 0; i < 2; ++i)
        if (dlg->LstVw_BeAppList->topLevelItem(i)->text(0) == QLatin1String("U1new"))
            dlg->LstVw_BeAppList->topLevelItem(i)->setSelected(true);
    dlg->answer_App(true);
    EXPECT_EQ(net.sent, QStringList{"2606 u1,1"});
    EXPECT_EQ(apps.get_GpOpeIf_Count(), 1);
    EXPECT_EQ(dlg->LstVw_BeAppList->topLevelItemCount(), 1);
}

TEST_F(ClubInfoDlgTest, SearchByIdOrNameAndApplyByName)
{
    open(USTPGRP_NONE);
    dlg->RBtn_SrGp_ID->setChecked(true);
    // An id search accepts no letters, so "a1" brings up the error text.
    dlg->Edit_GrpIdOrName->setText(QStringLiteral("a1"));
    dlg->Btn_SchGpInfoClick();
    EXPECT_EQ(dlg->SLbl_AppSrNote->text(), tenroText("USGP_ERR_GPIDNMPT"));
    dlg->RBtn_SrGp_Name->setChecked(true);
    dlg->Edit_GrpIdOrName->setText(QStringLiteral("lpha"));
    dlg->Btn_SchGpInfoClick();
    // The name search matches any part of the name: "lpha" is in "Alpha" and "alphabet" but not in
    // "beta" or "Gamma". The name of the first hit is also filled in as the club to apply to.
    EXPECT_EQ(ids(dlg->LstVw_GpSrchList), (QList<int>{1, 4}));
    EXPECT_EQ(dlg->Edt_ApByNm->text(), QStringLiteral("Alpha"));
    dlg->Memo_AppJnItd->setPlainText(QStringLiteral("let me in"));
    dlg->Btn_ToAppJnClick();
    EXPECT_EQ(net.sent, QStringList{"2603 1,me,Me,let me in"});
    // Applying, unlike searching, needs the full name in the same case, so "alpha" finds no club
    // and the count of requests stays at one.
    dlg->Edt_ApByNm->setText(QStringLiteral("alpha"));
    dlg->Btn_ToAppJnClick();
    EXPECT_EQ(net.sent.size(), 1) << "names are exact";

    // The note takes at most 100 characters, whatever is typed or pasted.
    dlg->Edt_ApByNm->setText(QStringLiteral("Alpha"));
    dlg->Memo_AppJnItd->setPlainText(QString(150, QLatin1Char('n')));
    EXPECT_EQ(dlg->Memo_AppJnItd->toPlainText().size(), 100);
    dlg->Btn_ToAppJnClick();
    ASSERT_EQ(net.sent.size(), 2);
    EXPECT_EQ(net.sent[1], QStringLiteral("2603 1,me,Me,") + QString(100, QLatin1Char('n')));
}

// The club list shows each club's logo in its own column, and a click on a column's header sorts
// by that column: honour points, or (the creator column) member count first.
TEST_F(ClubInfoDlgTest, ClubListShowsLogosAndSortsByTheClickedHeader)
{
    const TGrpPicsGuard pics;
    clubs.get_GroupInfo(1)->qxgrp_imgidx = 1;
    clubs.get_GroupInfo(3)->qxgrp_imgidx = 3;
    open(USTPGRP_NONE);
    QTreeWidget *l = dlg->LstVw_GrpList;
    ASSERT_EQ(l->headerItem()->text(2), env->T("USGP_GP_LOGOCAP"));
    QStringList logos;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        logos << QString::number(ids(l).at(i)) + QLatin1Char(':') + picOf(l->topLevelItem(i)->icon(2));
    // Image indexes count from one and the pictures from zero: index 1 shows "logo 0" and index 3
    // shows "logo 2". Clubs 2 and 4 were given no index and show none.
    EXPECT_EQ(logos, (QStringList{"3:logo 2", "1:logo 0", "2:none", "4:none"})); // by honour at first
    const struct
    {
        int section;
        QList<int> order;
    } clicks[] = {{0, {1, 2, 3, 4}}, {4, {3, 1, 2, 4}}, {5, {3, 2, 1, 4}}, {3, {3, 2, 1, 4}}};
    for (const auto &c : clicks) {
        // Emitting the header's signal stands for a mouse click, with no need to work out where
        // the section lies on screen.
        emit l->header()->sectionClicked(c.section);
        EXPECT_EQ(ids(l), c.order) << c.section;
    }
}

// The chosen club's logo shows beside its name; a club without a logo, or no choice, shows none.
// Without a chosen club the description memo asks for one, large, bold and dark red; a chosen
// club's description reads in the plain look.
TEST_F(ClubInfoDlgTest, NoChoiceHintStandsOutAndADescriptionReadsPlain)
{
    open(USTPGRP_NONE);
    QTextEdit *m = dlg->Memo_QXGrpClrInfo;
    EXPECT_TRUE(m->toPlainText().contains(env->T("USGP_MSG_SELGPTOCMIN")));
    EXPECT_TRUE(m->font().bold());
    // The size is compared with the normal font, so the hint may grow or shrink as long as it
    // stays larger than plain text.
    EXPECT_GT(m->font().pointSizeF(), tenroUi().SFT_NORM.pointSizeF());
    EXPECT_EQ(m->palette().color(QPalette::Text), QColor(128, 0, 0));
    dlg->LstVw_GrpList->topLevelItem(0)->setSelected(true);
    EXPECT_FALSE(m->font().bold());
    EXPECT_EQ(m->font().pointSizeF(), tenroUi().SFT_NORM.pointSizeF());
    EXPECT_NE(m->palette().color(QPalette::Text), QColor(128, 0, 0));
}

// The dialog and everything on its pages take the program's large font (the skinned base alone
// would leave them in its small caption font).
TEST_F(ClubInfoDlgTest, DialogAndItsPagesInTheLargeFont)
{
    open(USTPGRP_NONE);
    const QFont &big = tenroUi().SFT_BIG;
    EXPECT_EQ(dlg->font().family(), big.family());
    EXPECT_EQ(dlg->font().pointSizeF(), big.pointSizeF());
    // The widgets are taken from several parts of the dialog, because a child with a font of its
    // own would not follow the dialog's font.
    for (QWidget *w : std::initializer_list<QWidget *>{dlg->SBtn_Top[1], dlg->LstVw_GrpList, dlg->Lbl_GpIf_GpNm,
                                                       dlg->Btn_Gplist_AppJn, dlg->Memo_AppInfo, dlg->Edt_ApByNm,
                                                       dlg->RBtn_SrGp_Name, dlg->LstVw_BeAppList}) {
        EXPECT_EQ(w->font().family(), big.family()) << w->metaObject()->className();
        EXPECT_EQ(w->font().pointSizeF(), big.pointSizeF()) << w->metaObject()->className();
    }
}

TEST_F(ClubInfoDlgTest, ChosenClubShowsItsLogo)
{
    const TGrpPicsGuard pics;
    clubs.get_GroupInfo(3)->qxgrp_imgidx = 3;
    open(USTPGRP_NONE);
    QTreeWidget *l = dlg->LstVw_GrpList;
    ASSERT_EQ(ids(l).at(0), 3);
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also depend
    // on its parents being shown.
    EXPECT_TRUE(dlg->Img_GrpIcon->isHidden());
    l->topLevelItem(0)->setSelected(true);
    ASSERT_FALSE(dlg->Img_GrpIcon->isHidden());
    EXPECT_EQ(picOf(QIcon(dlg->Img_GrpIcon->pixmap())), "logo 2");
    l->clearSelection();
    // This is club 1, second by honour. Going from a club with a logo to one without must hide the
    // picture and not leave the old one standing.
    l->topLevelItem(1)->setSelected(true); // a club without a logo
    EXPECT_TRUE(dlg->Img_GrpIcon->isHidden());
    l->topLevelItem(1)->setSelected(false);
    l->topLevelItem(0)->setSelected(true);
    ASSERT_FALSE(dlg->Img_GrpIcon->isHidden());
    l->clearSelection();
    EXPECT_TRUE(dlg->Img_GrpIcon->isHidden());
}

// The search results have their caption, and each found club its logo.
TEST_F(ClubInfoDlgTest, SearchResultsHaveACaptionAndLogos)
{
    const TGrpPicsGuard pics;
    clubs.get_GroupInfo(1)->qxgrp_imgidx = 2;
    open(USTPGRP_NONE);
    EXPECT_EQ(dlg->Label_AppGrpSrchRst->text(), env->T("USGP_APPGPRST"));
    // Guards the check above, which would also pass if the caption text were missing and both
    // sides were empty.
    EXPECT_FALSE(env->T("USGP_APPGPRST").isEmpty());
    dlg->Edit_GrpIdOrName->setText(QStringLiteral("lpha"));
    // Goes through the button itself, so its connection to the search is tested too. No search
    // kind is chosen first, so searching by name has to be the initial setting.
    dlg->Btn_SchGpInfo->click();
    ASSERT_EQ(ids(dlg->LstVw_GpSrchList), (QList<int>{1, 4}));
    EXPECT_EQ(picOf(dlg->LstVw_GpSrchList->topLevelItem(0)->icon(1)), "logo 1");
    EXPECT_EQ(picOf(dlg->LstVw_GpSrchList->topLevelItem(1)->icon(1)), "none");
    EXPECT_EQ(dlg->LstVw_GpSrchList->topLevelItem(0)->text(2), QStringLiteral("Alpha"));
}

} // namespace clubinfodlg_test
