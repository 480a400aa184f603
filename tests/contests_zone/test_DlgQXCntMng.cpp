/*
 * Runs the console dialog against a fake host and plays both the user and the server. A test fills
 * the manager, builds the dialog with make(), calls the button handlers directly and reads the
 * requests from the send log. It then calls the receiving functions with a reply or an error.
 * Between request and reply the dialog is expected to close lists or buttons, and to open them
 * again afterwards. Whatever changes in the manager after make() is shown only after a reload or a
 * reply that refills the page.
 */
#include "CKZHanvoLogicDef.h"
#include "CDlgCntUsVtbClrInfo.h"
#include "CDlgQXCntMng.h"

#include "CCntConsoleFixture.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CLogCapture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_dlgqxcntmng {

using namespace cntconsole_fixture;

// The dialog is the last member, so it is destroyed first, while the host and the log it refers to
// still exist.
class ConsoleTest : public ::testing::Test
{
protected:
    // Loads what the manager holds at that moment, so series are added before. The hook is set
    // ahead of the load, so requests sent while loading would be logged too.
    void make()
    {
        dlg = std::make_unique<TDlgQXCntMng>(&host);
        dlg->send_Hook = log.hook();
        dlg->reLoad_QxJSCntInfo();
    }
    // Expected texts come from the same dictionary the dialog uses, which keeps the tests free of
    // their wording.
    QString T(const char *k) const { return env.T(k); }

    TDlgEnvGuard env;
    TFakeConsoleHost host;
    TSendLog log;
    std::unique_ptr<TDlgQXCntMng> dlg;
};

// Headers and every cell of every row in the middle of their columns.
void expectCentred(const QTreeWidget *l)
{
    for (int c = 0; c < l->columnCount(); ++c) {
        // An item whose alignment was not set gives 0, so each header and cell has to be centred
        // explicitly to pass.
        EXPECT_EQ(l->headerItem()->textAlignment(c), int(Qt::AlignCenter)) << "header " << c;
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            EXPECT_EQ(l->topLevelItem(r)->textAlignment(c), int(Qt::AlignCenter)) << "row " << r << " column " << c;
    }
}

TEST_F(ConsoleTest, NoSeriesLeavesEverythingClosed)
{
    make();
    EXPECT_EQ(dlg->Memo_IfUp_All->toPlainText(), T("QXCNT_OPE_NOANYCTTOSEE"));
    EXPECT_FALSE(dlg->SBtn_UpdInfo->S_Enabled());
    EXPECT_FALSE(dlg->SBtn_Stg_EndAll->S_Enabled());
    EXPECT_FALSE(dlg->SBtn_Stg_EndLv->S_Enabled());
    EXPECT_EQ(dlg->LstVw_CntLvList->topLevelItemCount(), 0);
    EXPECT_TRUE(dlg->SBtn_CrtOk->S_Enabled());
    // The create button sends without checks and waits for the reply.
    dlg->RdBtn_Chs[2]->setChecked(true);
    dlg->RdBtn_JsGrp->setChecked(true);
    // A note of blanks and a line break is sent as an empty text: after the bar in "2|" nothing
    // follows.
    dlg->Memo_CrtNote->setPlainText(QStringLiteral("  \n"));
    dlg->SBtn_CrtOkClick();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_JSGrpCnt_Create 2|")});
    EXPECT_FALSE(dlg->SBtn_CrtOk->S_Enabled());
    // An error counts as the reply: the text for code 7 is shown and the button opens for another
    // try.
    dlg->ntRec_CrtNewGrpJsCnt_Error(7);
    EXPECT_EQ(host.msgs, QStringList{QStringLiteral("err7")});
    EXPECT_TRUE(dlg->SBtn_CrtOk->S_Enabled());
}

TEST_F(ConsoleTest, SeriesTextsAndUpdate)
{
    addSeries(host.mng, PSROOT, PSLV, 2, true);
    make();
    EXPECT_EQ(dlg->Memo_IfUp_All->toPlainText(), QStringLiteral("all one\nall two"));
    EXPECT_EQ(dlg->Memo_IfUp_Stg->toPlainText(), QStringLiteral("stage text"));
    EXPECT_EQ(dlg->Memo_IfUp_SubCt->toPlainText(), QStringLiteral("level text"));
    dlg->Memo_IfUp_SubCt->setPlainText(QStringLiteral("new level"));
    dlg->SBtn_UpdInfoClick();
    ASSERT_EQ(log.sent.size(), 1);
    // Head and tail only are compared: the ids of series and level come first and the level's text
    // last.
    EXPECT_TRUE(log.sent[0].startsWith(QStringLiteral("dSnd_JSCnt_UpdInfo ") + PSROOT + '|' + PSLV + '|'));
    EXPECT_TRUE(log.sent[0].endsWith(QStringLiteral("|new level")));
    // While the update is under way no other series can be chosen, so the reply cannot meet a
    // changed selection.
    EXPECT_FALSE(dlg->LstVw_JSList->isEnabled());
    dlg->ntRec_UpdJsCntInfo_Error(7);
    EXPECT_TRUE(dlg->LstVw_JSList->isEnabled());
    EXPECT_TRUE(dlg->SBtn_UpdInfo->S_Enabled());
}

// start and over are the expected states of the two game buttons; the fields before them describe
// the level.
struct StageCase
{
    const char *name;
    int32_t stage;
    bool active, gamesOn, club;
    bool start, over;
};

// Adds parameters to the console fixture, which makes the cases share its make() and its fakes.
class ConsoleGameButtons : public ConsoleTest, public ::testing::WithParamInterface<StageCase>
{ };

TEST_P(ConsoleGameButtons, FollowTheLevelsStage)
{
    const StageCase &c = GetParam();
    // Whether games are running is no argument of addSeries, so it is set in the callback before
    // the level is stored.
    addSeries(host.mng, c.club ? GPROOT : PSROOT, c.club ? GPLV : PSLV, c.stage, c.active,
              [&c](TKZQXContestInfo &lv) { lv.qxcnt_game_Isactive = c.gamesOn; });
    make();
    EXPECT_EQ(dlg->SBtn_Stg_GmStart->S_Enabled(), c.start);
    EXPECT_EQ(dlg->SBtn_Stg_GmOver->S_Enabled(), c.over);
    // An inactive level offers no stage operation: the box is empty as well as closed.
    if (!c.active) {
        EXPECT_FALSE(dlg->Cmbox_EndOpe->isEnabled());
        EXPECT_EQ(dlg->Cmbox_EndOpe->count(), 0);
    }
}

// In stage 3 running games can only be stopped, in stage 4 idle ones only started. Stage 5, a
// club-team level and an inactive level allow neither. The names must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, ConsoleGameButtons,
                         ::testing::Values(StageCase{"Stage3Playing", 3, true, true, false, false, true},
                                           StageCase{"Stage4Idle", 4, true, false, false, true, false},
                                           StageCase{"Stage5", 5, true, false, false, false, false},
                                           StageCase{"ClubTeamStage3", 3, true, false, true, false, false},
                                           StageCase{"Inactive", 3, false, false, false, false, false}),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ConsoleTest, DeletionsAndLevelChecks)
{
    // The level is added as inactive, which is what the first refusal rests on.
    addSeries(host.mng, PSROOT, PSLV, 3, false);
    make();
    // An inactive level cannot be deleted alone; all levels still can.
    dlg->SBtn_Stg_EndLvClick();
    EXPECT_EQ(host.msgs, QStringList{T("QXCNT_OPE_ENDONELELBEDEL")});
    EXPECT_TRUE(log.sent.isEmpty());
    // With all levels chosen the level id stays empty, and the flags 1 and 0 tell this from the
    // deletion of the series below, which sends 0 and 1.
    dlg->RdBtn_Stg_LvAll->setChecked(true);
    dlg->SBtn_Stg_EndLvClick();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_JSPSCnt_Del ") + PSROOT + QStringLiteral("||1|0")});
    EXPECT_FALSE(dlg->LstVw_JSList->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Stg_EndAll->S_Enabled());
    dlg->ntRec_JSPSCnt_DelError(7);
    EXPECT_TRUE(dlg->LstVw_JSList->isEnabled());
    EXPECT_TRUE(dlg->SBtn_Stg_EndAll->S_Enabled());
    // Deleting the whole series asks first; a refusal sends nothing.
    log.sent.clear();
    dlg->show();
    // Two questions are prepared: the first gets 2, a refusal, and the second 1, which lets the
    // deletion go out.
    env.hub.answers = {2, 1};
    dlg->SBtn_Stg_EndAllClick();
    EXPECT_TRUE(log.sent.isEmpty());
    ASSERT_EQ(env.hub.asked.size(), 1);
    ASSERT_NE(dlg->sel_Series(), nullptr);
    // The question must name the series, so that the user sees what would be deleted.
    EXPECT_TRUE(env.hub.asked[0].text.contains(dlg->sel_Series()->qxcnt_info));
    dlg->SBtn_Stg_EndAllClick();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_JSPSCnt_Del ") + PSROOT + QStringLiteral("||0|1")});
}

TEST_F(ConsoleTest, ASeriesGoneDuringTheQuestionIsNotDeleted)
{
    addSeries(host.mng, PSROOT, PSLV, 3, true);
    make();
    dlg->show();
    // The series' removal arrives while the question is open.
    struct THub : IDialogHub
    {
        TKZQXCntGmMng *m = nullptr;
        int ask(TKZBoxAsk &) override
        {
            // Removes the series and then agrees. A pointer to the series taken before the
            // question would now dangle, so the dialog has to look it up again after the answer.
            m->del_OneContestInfo(PSROOT);
            return 1;
        }
    } hub;
    hub.m = &host.mng;
    // hub is a local, so the environment's own hub is put back before this test ends.
    tenroCtx().DIALOG_HUB = &hub;
    dlg->SBtn_Stg_EndAllClick();
    tenroCtx().DIALOG_HUB = &env.hub;
    EXPECT_TRUE(log.sent.isEmpty());
}

TEST_F(ConsoleTest, ASeriesWithoutLevelsAsksForOne)
{
    TKZQXContestInfo r(GPROOT);
    // A null level list is accepted and leaves a series with nothing below it.
    host.mng.add_NewJSContest(&r, nullptr);
    make();
    EXPECT_EQ(dlg->Memo_IfUp_SubCt->toPlainText(), T("QXCNT_OPE_IFPLSSELSUBSEE"));
    // Deleting a level needs one to be selected, so a message is shown and nothing is sent.
    dlg->SBtn_Stg_EndLvClick();
    EXPECT_EQ(host.msgs, QStringList{T("QXCNT_OPE_ENDONELELNOTE")});
    dlg->show();
    env.hub.answers = {1};
    // The whole series can still be deleted. As it is a club-team root, the request is the JSGRP
    // one instead of the JSPS one.
    dlg->SBtn_Stg_EndAllClick();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_JSGRPCnt_Del ") + GPROOT + QStringLiteral("||0|1")});
}

TEST_F(ConsoleTest, GameStartAndStageOperation)
{
    addSeries(host.mng, PSROOT, PSLV, 4, true);
    make();
    // true asks for a start and is sent as the closing 1.
    dlg->SBtn_Stg_GmActiveClick(true);
    EXPECT_EQ(log.sent.last(), QStringLiteral("dSnd_JSPSCnt_GMActive ") + PSROOT + '|' + PSLV + QStringLiteral("|1"));
    EXPECT_FALSE(dlg->LstVw_CntLvList->isEnabled());
    // The reply names series and level and frees the level list that the request had closed.
    dlg->ntRec_JSPSCnt_GMActive(PSROOT, PSLV, 1);
    EXPECT_TRUE(dlg->LstVw_CntLvList->isEnabled());
    ASSERT_GT(dlg->opest_list.size(), 0);
    dlg->SBtn_Stg_StgOpeClick();
    // What is sent is the operation code stored at the selected position, not the position itself.
    EXPECT_EQ(log.sent.last(),
              QStringLiteral("dSnd_JSPSCnt_StgMng ") + PSROOT + '|' + PSLV + '|' + QString::number(dlg->opest_list[0]));
}

TEST_F(ConsoleTest, PlayerPairingOperationsRefuseMixedStatuses)
{
    // Three pairings with statuses 1, 2 and 8. The first two ids have enough parts to give a set
    // and a round; g3 has none.
    addSeries(host.mng, PSROOT, PSLV, 3, true, [](TKZQXContestInfo &lv) {
        for (auto v : {usVt("3~a~b~c~d~e~1~1", 1), usVt("3~a~b~c~d~e~1~2", 2), usVt("g3", 8)})
            lv.upd_USVtInfo(&v);
    });
    make();
    QTreeWidget *up = dlg->LstVw_VsTb[0];
    ASSERT_EQ(up->topLevelItemCount(), 3);
    // Player pairings move whatever their status; one in status 8 shows no second player.
    for (int i = 0; i < 3; ++i) {
        // Rows carry the pairing id in this data role. The search by id keeps the test free of the
        // sort order, and g3 must show an empty set.
        if (up->topLevelItem(i)->data(0, Qt::UserRole + 1).toString() == QLatin1String("g3")) {
            EXPECT_TRUE(up->topLevelItem(i)->text(4).isEmpty());
            EXPECT_TRUE(up->topLevelItem(i)->text(0).isEmpty());
        }
    }
    up->selectAll();
    dlg->SBtn_VtbMoveClick(0, true);
    EXPECT_EQ(dlg->LstVw_VsTb_Ope[0]->topLevelItemCount(), 3);
    EXPECT_TRUE(dlg->SBtn_VtbOpe[0]->S_Enabled());
    // Index 1 needs equal statuses. With 1, 2 and 8 together it is refused with a message, and its
    // button closes until another operation is chosen.
    dlg->CmBox_VtbOpe[0]->setCurrentIndex(1);
    dlg->SBtn_VtbOpeClick(0);
    EXPECT_EQ(host.msgs, QStringList{T("QXCNT_VTBOPE_STNOTEQ")});
    EXPECT_TRUE(log.sent.isEmpty());
    EXPECT_FALSE(dlg->SBtn_VtbOpe[0]->S_Enabled());
    // The first operation is allowed for mixed statuses; choosing it opens the button again.
    dlg->CmBox_VtbOpe[0]->setCurrentIndex(0);
    dlg->SBtn_VtbOpeClick(0);
    ASSERT_EQ(log.sent.size(), 1);
    // Only the head is compared, up to the operation code taken from the list behind the box.
    EXPECT_TRUE(log.sent[0].startsWith(QStringLiteral("dSnd_JSPSCnt_VtIfOpe ") + PSROOT + '|' + PSLV + '|'
                                       + QString::number(dlg->usvtope_list[0]) + '|'));
    EXPECT_FALSE(dlg->LstVw_JSList->isEnabled());
    // The reply refills the page from the model and opens the lists again.
    dlg->ntRec_JSPSCnt_VtIfOpe(PSROOT, PSLV, 0, QString(), {});
    EXPECT_TRUE(dlg->LstVw_JSList->isEnabled());
    // The three pairings are still in the manager, so the refill puts them back into the upper
    // list and leaves the lower one empty.
    EXPECT_EQ(up->topLevelItemCount(), 3);
    EXPECT_EQ(dlg->LstVw_VsTb_Ope[0]->topLevelItemCount(), 0);
}

// Both pairing lists of the player and the team page show every column without scrolling
// sideways, also with rows enough for the upright scroll bar, and the console fits a 1024 x 768
// screen.
TEST_F(ConsoleTest, PairingListsShowEveryColumnAndTheConsoleFitsTheScreen)
{
    make();
    dlg->show();
    for (int k = 0; k < 2; ++k) {
        // Page 3 holds the player pairings and page 4 the team pairings. A list must be on the
        // open page to be laid out, so the page is switched before measuring.
        dlg->press_LftBtn(3 + k);
        ASSERT_TRUE(dlg->LstVw_VsTb_Ope[k]->isVisible()) << "page " << 3 + k;
        for (QTreeWidget *l : {dlg->LstVw_VsTb[k], dlg->LstVw_VsTb_Ope[k]}) {
            // The tree owns the rows it is given as parent. Thirty are too many for its height and
            // bring up the scroll bar, which takes width from the columns.
            for (int i = 0; i < 30; ++i)
                new QTreeWidgetItem(l, QStringList{QStringLiteral("x")});
            // Until the list has laid out its rows and taken its upright scroll bar.
            for (int i = 0; i < 20 && !l->verticalScrollBar()->isVisible(); ++i)
                QCoreApplication::processEvents();
            // One more round after the bar has appeared, so that the columns are measured against
            // the narrowed view.
            QCoreApplication::processEvents();
            EXPECT_TRUE(l->verticalScrollBar()->isVisible()) << "page " << 3 + k;
            EXPECT_LE(l->header()->length(), l->viewport()->width()) << "page " << 3 + k;
            EXPECT_EQ(l->horizontalScrollBar()->maximum(), 0) << "page " << 3 + k;
        }
    }
    EXPECT_LE(dlg->frameGeometry().width(), 1024);
    // 40 pixels of the height stay free, so the frame may be at most 728 high.
    EXPECT_LE(dlg->frameGeometry().height(), 768 - 40);
}

TEST_F(ConsoleTest, ClubTeamLevelFillsTeamPagesAndKeepsFinishedPairings)
{
    host.groups = {{1, QStringLiteral("Red")}, {2, QStringLiteral("Blue")}};
    addSeries(host.mng, GPROOT, GPLV, 3, true, [](TKZQXContestInfo &lv) {
        for (auto v : {grpVt("t1", 1), grpVt("t2", 4)})
            lv.upd_GRPVtInfo(&v);
        // Gives b0 order 1 and score 0, b1 order 2 and score 10, b2 no order and score 20. b2
        // leads by score, since it has no order to compare; between b1 and b0 the larger order 2
        // comes first.
        for (int i = 0; i < 3; ++i) {
            auto u = std::make_unique<TKZQXCntUntJSGrpInfo>();
            u->group_id = 1;
            u->branch_name = QStringLiteral("b%1").arg(i);
            u->group_nowseq = i == 2 ? 0 : i + 1;
            u->group_nowscore = 10 * i;
            lv.UntJsGrp_Lst.push_back(std::move(u));
        }
    });
    make();
    // For a club-team level the player page stays empty and closed, and the pairings go to the
    // team page.
    EXPECT_EQ(dlg->LstVw_VsTb[0]->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg->LstVw_VsTb[0]->isEnabled());
    QTreeWidget *up = dlg->LstVw_VsTb[1];
    ASSERT_EQ(up->topLevelItemCount(), 2);
    EXPECT_EQ(up->topLevelItem(0)->text(2), QStringLiteral("Red"));
    // A finished team pairing does not move down.
    for (int i = 0; i < 2; ++i)
        if (up->topLevelItem(i)->data(0, Qt::UserRole + 1).toString() == QLatin1String("t2")) {
            up->setCurrentItem(up->topLevelItem(i));
            up->topLevelItem(i)->setSelected(true);
        }
    EXPECT_FALSE(dlg->SBtn_TsDw[1]->S_Enabled());
    // The handler is called although the button is closed, to show that it refuses by itself.
    dlg->SBtn_VtbMoveClick(1, true);
    EXPECT_EQ(dlg->LstVw_VsTb_Ope[1]->topLevelItemCount(), 0);
    // Standings: larger first, by order when both have one, else by score.
    QTreeWidget *st = dlg->LstVw_GrpIf_GrpLst;
    ASSERT_EQ(st->topLevelItemCount(), 3);
    EXPECT_EQ(st->topLevelItem(0)->text(2), QStringLiteral("b2"));
    EXPECT_EQ(st->topLevelItem(1)->text(2), QStringLiteral("b1"));
    EXPECT_EQ(st->topLevelItem(2)->text(2), QStringLiteral("b0"));
    expectCentred(st);
}

TEST_F(ConsoleTest, ALevelThatFailsToShowSaysSoInTheLog)
{
    host.groups = {{1, QStringLiteral("Red")}, {2, QStringLiteral("Blue")}};
    // The host now throws when asked for a club logo, which happens while the level is being
    // shown.
    host.logosFail = true;
    addSeries(host.mng, GPROOT, GPLV, 3, true, [](TKZQXContestInfo &lv) {
        auto v = grpVt("t1", 1);
        lv.upd_GRPVtInfo(&v);
    });
    // Has to exist before make(), as the failure is logged during the load.
    TLogCapture logged("tenro.contests");
    make();
    ASSERT_FALSE(logged.m_Lines.isEmpty());
    // The line must name both the level and the reason, and the exception itself must not leave
    // the load.
    EXPECT_TRUE(logged.m_Lines[0].contains(GPLV)) << logged.m_Lines[0].toStdString();
    EXPECT_TRUE(logged.m_Lines[0].contains(QStringLiteral("no club logos"))) << logged.m_Lines[0].toStdString();
    // What was filled stays.
    EXPECT_EQ(dlg->LstVw_CntLvList->topLevelItemCount(), 1);
}

TEST_F(ConsoleTest, TeamPairingResultsOpenTheResultDialog)
{
    host.groups = {{1, QStringLiteral("Red")}, {2, QStringLiteral("Blue")}};
    addSeries(host.mng, GPROOT, GPLV, 3, true, [](TKZQXContestInfo &lv) {
        auto v = grpVt("t1", 1);
        lv.upd_GRPVtInfo(&v);
    });
    make();
    QTreeWidget *up = dlg->LstVw_VsTb[1];
    // The request is made for the current row, so one is chosen first.
    up->setCurrentItem(up->topLevelItem(0));
    dlg->req_GrpVtUsInfo();
    // Level id and pairing id go out together; the reply brings the same two back.
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_JsCtGrpVt_ClrUsVtInfo ") + GPLV + QStringLiteral("|t1")});
    EXPECT_FALSE(up->isEnabled());
    IQXCntMngDlg::TList<TKZQXCntUsVsTableInfo> lst;
    // In the first pairing the players belong to clubs 1 and 2, in the second to 2 and 1, so each
    // player's club has to be taken from his own record.
    auto a = usVt("3~a~b~c~d~e~1~2", 1, "p", "q");
    a.usvt_usgrpid_1 = 1;
    a.usvt_usgrpid_2 = 2;
    auto b = usVt("x", 1, "r", "s");
    b.usvt_usgrpid_1 = 2;
    b.usvt_usgrpid_2 = 1;
    lst.push_back(std::make_unique<TKZQXCntUsVsTableInfo>(a));
    lst.push_back(std::make_unique<TKZQXCntUsVsTableInfo>(b));
    QStringList rows;
    // The rows are read while the result dialog is being shown, as it need not exist once the
    // reply has been handled. The cast relies on this reply opening no other kind of dialog.
    host.onModal = [&rows](QDialog *d) {
        auto *r = static_cast<TDlgCntUsVtbClrInfo *>(d);
        for (int i = 0; i < r->LstVw_UsVtb->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = r->LstVw_UsVtb->topLevelItem(i);
            rows << QStringList{it->text(1), it->text(2), it->text(3), it->text(4), it->text(5), it->text(6)}.join(',');
            // The clubs' logo indexes are 101 and 102, for which the host has a picture, so an
            // empty icon would mean a wrong index.
            EXPECT_FALSE(it->icon(4).isNull());
            EXPECT_FALSE(it->icon(6).isNull());
        }
    };
    // The reply is answered by the dialog's title from the team pairing and its rows from the list
    // handed over here.
    dlg->ntRec_JsCtGrpVt_ClrUsVtInfo(GPLV, QStringLiteral("t1"), lst);
    EXPECT_EQ(host.modalTitles, QStringList{QStringLiteral("Red【 North 】 VS Blue【 South 】")});
    // The second player of club 2 sits beside club 2: the clubs swap.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("A,2,p,Red,q,Blue"), QStringLiteral(",,r,Blue,s,Red")}));
    EXPECT_TRUE(up->isEnabled());
    EXPECT_TRUE(dlg->LstVw_JSList->isEnabled());
}

TEST_F(ConsoleTest, ParticipantsOfAPersonalLevel)
{
    addSeries(host.mng, PSROOT, PSLV, 1, true);
    make();
    // Stage 1: no list can be asked for yet, so the button is not offered.
    EXPECT_FALSE(dlg->SBtn_Sh_PJSUSList->S_Enabled());
    // The closed button's handler is called all the same and must not send anything.
    dlg->SBtn_Sh_PJSUSListClick();
    EXPECT_TRUE(log.sent.isEmpty());

    // Replaces the stored level by one in stage 2. The dialog learns of it only through the reload
    // that follows.
    TKZQXContestInfo lv(PSLV);
    lv.qxcnt_prntseqid = PSROOT;
    lv.qxcnt_nowstage = 2;
    lv.qxcnt_Isactive = true;
    host.mng.add_NewJSContest(&lv);
    dlg->reLoad_QxJSCntInfo();
    EXPECT_TRUE(dlg->SBtn_Sh_PJSUSList->S_Enabled());
    dlg->SBtn_Sh_PJSUSListClick();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_CntUsListInfo ") + PSLV});
    EXPECT_EQ(dlg->Lbl_PJSNote->text(), T("CAP_WAITMSG_DATAUPD"));
    // An empty first answer replaces the waiting text by the note that there are no players.
    dlg->ntRec_UsLstIf_PsJS(PSLV, {});
    EXPECT_EQ(dlg->Lbl_PJSNote->text(), T("QXCNT_PSOPE_PSJSUSLSTNULL"));
    // Ascending order here. The third has no order number, so its score 1 puts it ahead of 9 and
    // 5; the second precedes the first by order, 1 before 2, despite its higher score.
    TKZQXCsmCntUserInfo u1, u2, u3;
    u1.csmctuser_nick = "one", u1.csmctuser_score = 5, u1.csmctuser_seqnum = 2;
    u2.csmctuser_nick = "two", u2.csmctuser_score = 9, u2.csmctuser_seqnum = 1;
    u3.csmctuser_nick = "three", u3.csmctuser_score = 1, u3.csmctuser_seqnum = 0;
    dlg->ntRec_UsLstIf_PsJS(PSLV, {&u1, &u2, &u3});
    QTreeWidget *l = dlg->LstVw_PJSUsLst;
    ASSERT_EQ(l->topLevelItemCount(), 3);
    EXPECT_EQ(l->topLevelItem(0)->text(1), QStringLiteral("three"));
    EXPECT_EQ(l->topLevelItem(1)->text(1), QStringLiteral("two"));
    EXPECT_EQ(l->topLevelItem(2)->text(1), QStringLiteral("one"));
    EXPECT_TRUE(l->topLevelItem(0)->text(4).isEmpty());
    // The number of players is added to the heading, in full-width brackets.
    EXPECT_EQ(l->headerItem()->text(1), T("CAP_USNICK") + QStringLiteral("（3）"));
    expectCentred(l);
    // An empty answer keeps the rows; one for another level changes nothing.
    dlg->ntRec_UsLstIf_PsJS(PSLV, {});
    EXPECT_EQ(l->topLevelItemCount(), 3);
    dlg->ntRec_UsLstIf_PsJS(QStringLiteral("other"), {&u1});
    EXPECT_EQ(l->topLevelItemCount(), 3);
}

TEST_F(ConsoleTest, ScoreContestSwitchAndClubRegistrations)
{
    make();
    // The host's flag is still off, so the contest can be started but not stopped.
    EXPECT_TRUE(dlg->SBtn_QXScrCtStart->S_Enabled());
    EXPECT_FALSE(dlg->SBtn_QXScrCtStop->S_Enabled());
    dlg->SBtn_QXScrCtClick(true);
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_ScrCnt_Active 1")});
    // Closed until the reply, so the request cannot be sent twice.
    EXPECT_FALSE(dlg->SBtn_QXScrCtStart->S_Enabled());
    host.scrActive = true;
    dlg->dRec_QXScrCntAtvNow(false); // the zone's flag counts, not the argument
    EXPECT_TRUE(dlg->SBtn_QXScrCtStop->S_Enabled());
    EXPECT_FALSE(dlg->SBtn_QXScrCtStart->S_Enabled());

    dlg->SBtn_GetGrpScrRgsClick();
    EXPECT_EQ(log.sent.last(), QStringLiteral("dSnd_GrpScrRgsList 0"));
    EXPECT_FALSE(dlg->SBtn_GetGrpScrRgs->S_Enabled());
    IQXCntMngDlg::TList<TQxGrpCtRgsInfo> rgs;
    rgs.push_back(std::make_unique<TQxGrpCtRgsInfo>());
    // The null entry is passed over: two entries in the answer give one row.
    rgs.push_back(nullptr);
    dlg->dRec_GrpScrRgsList(rgs);
    ASSERT_EQ(dlg->LstVw_GrpScrRgs->topLevelItemCount(), 1);
    // The game kind as its icon, not its number.
    const QTreeWidgetItem *row = dlg->LstVw_GrpScrRgs->topLevelItem(0);
    EXPECT_TRUE(row->text(0).isEmpty());
    EXPECT_FALSE(row->icon(0).isNull());
    // The caption of the game kind moves to the tool tip, where it can still be read.
    EXPECT_EQ(row->toolTip(0), get_ChessTypeCaption(0, false));
    EXPECT_TRUE(dlg->SBtn_GetGrpScrRgs->S_Enabled());
    expectCentred(dlg->LstVw_GrpScrRgs);
}

TEST_F(ConsoleTest, ClosingAsksTheMainWindowToFreeIt)
{
    make();
    dlg->show();
    // Closing must only ask for the deletion. The fixture still owns the dialog, and freeing it
    // here as well would free it twice.
    dlg->close();
    EXPECT_TRUE(env.mainWnd.calls.contains(QStringLiteral("del2032:11")));
}

TEST_F(ConsoleTest, ADeletedLevelIsNotTouchedByALateReply)
{
    addSeries(host.mng, PSROOT, PSLV, 4, true);
    make();
    // Leaves a request under way for a level that is removed before its reply comes.
    dlg->SBtn_Stg_GmActiveClick(true);
    host.mng.del_OneContestInfo(PSLV);
    // The dialog's row still names the level, but the manager no longer has it. The reply has to
    // look it up by id, find nothing and leave the start button closed.
    dlg->ntRec_JSPSCnt_GMActive(PSROOT, PSLV, 1);
    EXPECT_FALSE(dlg->SBtn_Stg_GmStart->S_Enabled());
    // The stage operation meets the same gap and reports lost data instead of working on the old
    // record.
    dlg->SBtn_Stg_StgOpeClick();
    EXPECT_EQ(host.msgs.last(), T("QXCNT_OPE_DATALOSE"));
}

} // namespace test_dlgqxcntmng
