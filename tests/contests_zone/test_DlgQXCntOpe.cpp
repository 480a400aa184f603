/*
 * Checks the contest dialog against a fake host, with no server behind it. A test puts contests,
 * pairings or user records into the host, calls make() to build and fill the dialog, then works
 * its buttons and lists and reads the widgets back. Requests leave through a send hook and collect
 * as text in the log, while messages collect in the host. The server's answers are played by
 * calling the dialog's ntRec_ methods directly, so a test decides when a request is answered, left
 * empty or failed.
 */
#include "CDlgQXCntOpe.h"
#include "CDlgCntUsVtbClrInfo.h"

#include "CCntConsoleFixture.h"
#include "CKZImgGdiBitBtn.h"
#include "CLogCapture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_dlgqxcntope {

using namespace cntconsole_fixture;

const QString PSSCR = QStringLiteral("0~x~0~1~2026~3~0501~1");

// Shared fixture. The dialog is not built with the fixture but by make(), because several tests
// must first change the host: add series, set ptMng or logosFail, or register the user's own
// record.
class ViewTest : public ::testing::Test
{
protected:
    // The hook has to be in place before ini_Data(), which can already send: with an outdated own
    // record, a request is in the log as soon as make() returns.
    void make()
    {
        dlg = std::make_unique<TDlgQXCntOpe>(&host);
        dlg->send_Hook = log.hook();
        dlg->ini_Data();
    }
    QString T(const char *k) const { return env.T(k); }
    // Reads the contest id stored on column 0 of each top-level row, in display order. Comparing
    // the result with a one-element list therefore checks the row count as well as the id.
    static QStringList ids(const QTreeWidget *lv)
    {
        QStringList r;
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            r << lv->topLevelItem(i)->data(0, Qt::UserRole + 1).toString();
        return r;
    }
    // Builds one record per id and keeps duplicates, so a test can pass two records of the same
    // contest. The returned list owns the records; callers adjust them by index before handing the
    // list to the dialog.
    IQXCntOpeDlg::TList<TKZQXCntUserJSClrPtInfo> records(const QStringList &cntids)
    {
        IQXCntOpeDlg::TList<TKZQXCntUserJSClrPtInfo> l;
        for (const QString &id : cntids) {
            auto r = std::make_unique<TKZQXCntUserJSClrPtInfo>();
            r->cntseq_id = id;
            r->cuser_ctscr = 0;
            l.push_back(std::move(r));
        }
        return l;
    }

    // Declaration order matters: members are destroyed in reverse, so the dialog goes first, while
    // the log its hook writes to, the host it points to and the environment still exist.
    TDlgEnvGuard env;
    TFakeConsoleHost host;
    TSendLog log;
    std::unique_ptr<TDlgQXCntOpe> dlg;
};

TEST_F(ViewTest, ContestsGoToThePagesOfTheirType)
{
    // One personal and one team series, both at stage 3. Each id must turn up in the lists of its
    // own kind and nowhere else, which the one-element comparisons prove.
    addSeries(host.mng, PSROOT, PSLV, 3, true);
    addSeries(host.mng, GPROOT, GPLV, 3, true);
    make();
    EXPECT_EQ(ids(dlg->LstVw_PsIf_CntLevLst), QStringList{PSLV});
    EXPECT_EQ(ids(dlg->LstVw_PsVtb_Cnt), QStringList{PSLV});
    EXPECT_EQ(ids(dlg->LstVw_PsIf_UsLstCnt), QStringList{PSLV});
    EXPECT_EQ(ids(dlg->LstVw_GrpIf_CntLst), QStringList{GPLV});
    EXPECT_EQ(ids(dlg->LstVw_GrpVtb_Cnt), QStringList{GPLV});
    // the game kind column shows the kind's icon
    for (const QTreeWidget *lv : {dlg->LstVw_PsIf_CntLevLst, dlg->LstVw_GrpIf_CntLst})
        EXPECT_FALSE(lv->topLevelItem(0)->icon(0).isNull()) << lv->objectName().toStdString();
    EXPECT_EQ(dlg->Memo_PsVtb_TbInfo->toPlainText(), T("QXCNT_PSOPE_CNTNOVTIF"));
    // A team knockout contest shows its teams with order and score, not the score-team list.
    EXPECT_FALSE(dlg->LstVw_GrpIf_GrpLst->isHidden());
    EXPECT_TRUE(dlg->LstVw_GrpIf_GrpScrLst->isHidden());
}

// Captions, notes, memos and the standing badges in their colours; the lists' cells centred.
TEST_F(ViewTest, CaptionsBadgesNotesAndCentredLists)
{
    addSeries(host.mng, PSROOT, PSLV, 3, true);
    make();
    dlg->show();
    const QColor dkred(128, 0, 0), blue(0, 0, 255);
    const auto ink = [](const QWidget *w) { return w->palette().color(QPalette::WindowText); };
    for (const char *name : {"Lbl_Psc_Lst", "Lbl_Gpc_Lst"}) {
        // Looked up by object name. The null check is an ASSERT because the label is dereferenced
        // right after it.
        const auto *l = dlg->findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(ink(l), blue) << name;
        EXPECT_TRUE(l->font().bold()) << name;
    }
    const auto *grp = dlg->findChild<QLabel *>(QStringLiteral("Lbl_GpIf_GrpCap"));
    ASSERT_NE(grp, nullptr);
    EXPECT_EQ(ink(grp), dkred);
    EXPECT_EQ(ink(dlg->Lbl_PSJSUsList_Note), dkred);
    EXPECT_TRUE(dlg->Lbl_PSJSUsList_Note->font().bold());
    EXPECT_EQ(ink(dlg->Lbl_PSJSScr_Note), blue);
    EXPECT_EQ(ink(dlg->Lbl_SchUser), blue);
    for (const QPlainTextEdit *m : {dlg->Memo_PsIf_CntLev, dlg->Memo_GrpVtb_TbInfo, dlg->Memo_If_Info[0]})
        EXPECT_EQ(m->palette().color(QPalette::Text), dkred);
    // Index 0 is the page of the user's own records and index 1 that of a searched user; the
    // paired widget arrays are indexed the same way in the tests below.
    for (int k = 0; k < 2; ++k)
        for (const QLabel *b : {dlg->Lbl_If_CnsOwScr[k], dlg->Lbl_If_CnsOwSeq[k]}) {
            EXPECT_EQ(ink(b), dkred);
            EXPECT_TRUE(b->font().bold());
            EXPECT_TRUE(b->autoFillBackground());
            EXPECT_EQ(b->palette().color(QPalette::Window), QColor(255, 255, 243));
        }
    // The contest's text lies in the middle of its wide column, not at its left edge.
    QTreeWidget *lv = dlg->LstVw_PsIf_CntLevLst;
    ASSERT_EQ(lv->topLevelItemCount(), 1);
    // A single narrow letter makes the alignment measurable: its first inked pixel lies near the
    // middle if the cell is centred and near the edge if it is not.
    lv->topLevelItem(0)->setText(2, QStringLiteral("x"));
    // A selected or current row may be painted with a highlight or focus frame, which the pixel
    // scan below would take for text.
    lv->clearSelection();
    lv->setCurrentItem(nullptr);
    EXPECT_TRUE(lv->header()->defaultAlignment() & Qt::AlignHCenter);
    const QRect cell = lv->visualRect(lv->model()->index(0, 2));
    const QImage shot = lv->viewport()->grab(cell).toImage();
    // The background is sampled at the left edge, halfway down. Any pixel of another colour then
    // counts as text.
    const QRgb bg = shot.pixel(0, shot.height() / 2);
    int left = -1;
    // Scans column by column from the left. The break leaves only the inner loop; the outer one
    // ends because left is no longer negative. If nothing was drawn, left stays -1 and the ASSERT
    // below stops the test.
    for (int x = 0; x < shot.width() && left < 0; ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != bg) {
                left = x;
                break;
            }
    ASSERT_GE(left, 0);
    // In a cell 300 pixels wide the letter has to start beyond pixel 100. A centred one starts a
    // little before 150, a left-aligned one within the first few pixels.
    EXPECT_GT(left, cell.width() / 3);
}

// No series is added, so the pages must explain the absence in their memos and disable their lists
// instead of leaving blank but clickable ones.
TEST_F(ViewTest, EmptyModelShowsTheEmptyTexts)
{
    make();
    EXPECT_EQ(dlg->Memo_PsIf_CntLev->toPlainText(), T("QXCNT_PSOPE_NOPSCNTIF"));
    EXPECT_EQ(dlg->Memo_GpIf_GrpIF->toPlainText(), T("QXCNT_PSOPE_NOUNTCNTIF"));
    EXPECT_FALSE(dlg->LstVw_PsIf_CntLevLst->isEnabled());
    EXPECT_FALSE(dlg->LstVw_GrpVtb_TbLst->isEnabled());
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), T("QXCNT_OPE_IFPLSSELSEE"));
    EXPECT_EQ(dlg->Memo_If_Info[0]->toPlainText(), T("QXCNT_PSOPE_NOUSPTCTIF").replace("%1%", QString()));
}

// One row of the table for the player list page. The stage and cached are the input; players and
// results are the expected enabled states of the two request buttons.
struct Page7Case
{
    int32_t stage;
    bool cached, players, results;
};

// Joins the fixture with the parameter source, so the table cases can use make(), host and dlg
// like the plain tests.
class ViewPage7 : public ViewTest, public ::testing::WithParamInterface<Page7Case>
{ };

TEST_P(ViewPage7, ButtonsByStageAndCache)
{
    const Page7Case &c = GetParam();
    addSeries(host.mng, PSROOT, PSLV, c.stage, true);
    TKZQXCsmCntUserInfo u;
    u.csmctuser_nick = "p";
    // Put into the host before make(), so the dialog finds the list already there and shows its
    // one row without a request.
    if (c.cached)
        host.mng.add_CntUsListInfo(PSLV, {&u});
    make();
    EXPECT_EQ(dlg->SBtn_Sh_PJSUSList->S_Enabled(), c.players);
    EXPECT_EQ(dlg->SBtn_Sh_PJSRst->S_Enabled(), c.results);
    EXPECT_EQ(dlg->LstVw_PJSUsLst->topLevelItemCount(), c.cached ? 1 : 0);
}

// Stage 3 offers neither button, stage 4 the player list and stage 99 the results. The last case
// repeats stage 4 with the list cached: the row is already shown, so there is nothing to ask for
// and the button stays off.
INSTANTIATE_TEST_SUITE_P(Stages, ViewPage7,
                         ::testing::Values(Page7Case{3, false, false, false}, Page7Case{4, false, true, false},
                                           Page7Case{99, false, false, true}, Page7Case{4, true, false, false}));

TEST_F(ViewTest, PlayerListRequestAndAnswer)
{
    addSeries(host.mng, PSROOT, PSLV, 5, true);
    make();
    // The click sends one request and locks the contest list until the answer arrives. An empty
    // answer must unlock it too, with a note of its own.
    dlg->SBtn_Sh_PJSUSListClick();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_CntUsListInfo ") + PSLV});
    EXPECT_FALSE(dlg->LstVw_PsIf_UsLstCnt->isEnabled());
    dlg->ntRec_UsLstIf_PsJS(PSLV, {});
    EXPECT_TRUE(dlg->LstVw_PsIf_UsLstCnt->isEnabled());
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), T("QXCNT_PSOPE_PSJSUSLSTNULL"));
    TKZQXCsmCntUserInfo a, b;
    a.csmctuser_nick = "a", a.csmctuser_score = 3;
    b.csmctuser_nick = "b", b.csmctuser_score = 1;
    // Rows are ordered by score, lowest first, not by arrival: b with 1 comes before a with 3
    // although it is passed second.
    dlg->ntRec_UsLstIf_PsJS(PSLV, {&a, &b});
    ASSERT_EQ(dlg->LstVw_PJSUsLst->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw_PJSUsLst->topLevelItem(0)->text(1), QStringLiteral("b"));
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), T("QXCNT_PSOPE_USSHSELCT"));
}

TEST_F(ViewTest, PersonalPairingsShowSetsAndOneSidedPairings)
{
    addSeries(host.mng, PSROOT, PSLV, 3, true, [](TKZQXContestInfo &lv) {
        // Three pairings go in: a complete one, one of status 8 whose string stops after its
        // second field, and one with an empty string. The last gets no row, hence two rows below.
        for (auto v : {usVt("3~a~b~c~d~e~3~7", 1), usVt("3~x", 8), usVt("", 1)})
            lv.upd_USVtInfo(&v);
    });
    make();
    QTreeWidget *l = dlg->LstVw_PsVtb_TbLst;
    ASSERT_EQ(l->topLevelItemCount(), 2); // no row without a game id
    QStringList cells;
    // Joins columns 0, 1 and 4 into one string per row. The full pairing gives C/7/B, the 7 being
    // the last field of its string; the short one has nothing for these columns and gives two bare
    // slashes. The checks use contains, so row order does not matter.
    for (int i = 0; i < 2; ++i)
        cells << l->topLevelItem(i)->text(0) + '/' + l->topLevelItem(i)->text(1) + '/' + l->topLevelItem(i)->text(4);
    EXPECT_TRUE(cells.contains(QStringLiteral("C/7/B")));
    EXPECT_TRUE(cells.contains(QStringLiteral("//")));
    EXPECT_EQ(dlg->Memo_PsVtb_TbInfo->toPlainText(), T("QXCNT_PSOPE_SELVTBSEIF"));
}

TEST_F(ViewTest, SearchRefusalsSendNothing)
{
    make();
    // Index 1 searches by nickname and index 0, used further down, by user id. Three blanks count
    // as no input and are refused with a message.
    dlg->CBox_LgIdx->setCurrentIndex(1);
    dlg->Edit_UserID->setText(QStringLiteral("   "));
    dlg->Btn_SearchUserClick();
    EXPECT_EQ(host.msgs.last(), T("QXCNT_PSOPE_SUSEMPSDATA"));
    // One's own nickname opens the own records.
    dlg->Edit_UserID->setText(QStringLiteral("Me"));
    dlg->Btn_SearchUserClick();
    EXPECT_EQ(dlg->current_Page(), 4);
    EXPECT_TRUE(log.sent.isEmpty());
    // The same id twice: the second time says so.
    dlg->CBox_LgIdx->setCurrentIndex(0);
    dlg->Edit_UserID->setText(QStringLiteral("zed"));
    dlg->Btn_SearchUserClick();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_JSCnt_UsPtpInfo 1|zed")});
    // The search button stays off while a request is open, so a second search cannot overlap the
    // first. The answer switches it on again.
    EXPECT_FALSE(dlg->Btn_SearchUser->S_Enabled());
    dlg->ntRec_ClrJSCntIfLst(QStringLiteral("zed"), QStringLiteral("Zed"), records({PSLV}));
    EXPECT_TRUE(dlg->Btn_SearchUser->S_Enabled());
    // The edit field still holds zed, whose records are now on show. The repeat is refused with a
    // message and the log stays at one request.
    dlg->Btn_SearchUserClick();
    EXPECT_EQ(host.msgs.last(), T("QXCNT_PSOPE_SUSREEQUAL").replace("%1%", "zed"));
    EXPECT_EQ(log.sent.size(), 1);
}

TEST_F(ViewTest, PlatformManagerCannotSearchHimself)
{
    // A platform manager has no page of own records: its tab button is hidden. Searching for the
    // own id therefore ends in a message, where the ordinary user above is taken to that page.
    host.ptMng = true;
    make();
    EXPECT_TRUE(dlg->tsbtn_list[4]->isHidden());
    dlg->CBox_LgIdx->setCurrentIndex(0);
    dlg->Edit_UserID->setText(QStringLiteral("me1"));
    dlg->Btn_SearchUserClick();
    EXPECT_EQ(host.msgs.last(), T("QXCNT_PSOPE_CNOTSCHSEF"));
}

TEST_F(ViewTest, SearchAnswerShowsRecordsAndAnEmptyAnswerKeepsThem)
{
    addSeries(host.mng, PSROOT, PSLV, 3, true);
    make();
    // The third id names a contest the host does not have. Its record is kept but gets no row: the
    // map holds two keys, PSLV and gone, and the list two rows, both for PSLV.
    auto recs = records({PSLV, PSLV, QStringLiteral("gone")});
    // These values drive the checks below: score 12 appears in the badge, rank 0 leaves its badge
    // blank, and 3 selects the stage text that fills %2% in the memo.
    recs[1]->cuser_ctscr = 12;
    recs[1]->cuser_ctrank = 0;
    recs[1]->cuser_inlosstg = 3;
    dlg->ntRec_ClrJSCntIfLst(QStringLiteral("zed"), QStringLiteral("<b>Zed"), recs);
    // Nicknames come from other users. Plain text format makes the label print the tag as typed
    // instead of rendering it as bold.
    EXPECT_EQ(dlg->Lbl_SchUser->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg->Lbl_SchUser->text(), QStringLiteral(" <b>Zed（zed）"));
    // Two records of one contest: one copy with the second's values, the contest listed twice.
    EXPECT_EQ(dlg->user_clrifmap.size(), 2u);
    EXPECT_EQ(dlg->LstVw_If_CtLst[1]->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->Lbl_If_CnsOwScr[1]->text(), QStringLiteral("12"));
    EXPECT_TRUE(dlg->Lbl_If_CnsOwSeq[1]->text().isEmpty());
    EXPECT_TRUE(dlg->Memo_If_Info[1]->toPlainText().contains(
        T("QXCNT_PSOPE_USJSENTED").replace("%1%", "<b>Zed").replace("%2%", T("QXCNT_JSSTAGE_3"))));
    // An empty answer for another user leaves the rows and the remembered nickname of the last
    // successful search in place; only the memo reports that yy has no records.
    dlg->ntRec_ClrJSCntIfLst(QStringLiteral("yy"), QStringLiteral("Yy"), {});
    EXPECT_EQ(dlg->LstVw_If_CtLst[1]->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->srchus_nick, QStringLiteral("<b>Zed"));
    EXPECT_TRUE(dlg->Memo_If_Info[1]->toPlainText().contains(
        T("QXCNT_PSOPE_NOUSPTCTIF").replace("%1%", QStringLiteral(" Yy（yy）"))));
    // A failed search shows the host's text for the error code and must leave the button usable
    // for another try.
    dlg->ntRec_ClrJSCntIfLstError(7);
    EXPECT_EQ(host.msgs.last(), QStringLiteral("err7"));
    EXPECT_TRUE(dlg->Btn_SearchUser->S_Enabled());
}

TEST_F(ViewTest, OwnRecordAsksForAnUpdateOncePerStage)
{
    addSeries(host.mng, PSROOT, PSLV, 5, true);
    TKZQXCntUserJSClrPtInfo r;
    r.cntseq_id = PSLV;
    // The record says stage 4 while the contest is at stage 5, so it is out of date and the dialog
    // asks for a fresh one while it is being filled.
    r.cuser_cntstage_now = 4;
    r.cuser_isctactv = true;
    // A negative score means there is none to show: the badge stays blank, checked at the end of
    // this block.
    r.cuser_ctscr = -1;
    *r.cuser_vtbinfo = usVt("3~a~b~c~d~e~1~4", 1, "Me", "Opp");
    // Puts the user on side 1 of the pairing, so the name shown as opponent has to come from side
    // 2, Opp.
    r.cuser_vtbinfo->usvt_usid_1 = "me1";
    host.self.add_JsCntInfo(&r);
    make();
    EXPECT_EQ(log.sent, QStringList{QStringLiteral("dSnd_JSCnt_UpdUsPtpInfo 1|me1|") + PSLV});
    // Showing the same row again while the stage is unchanged must not repeat the request;
    // otherwise each click on the row would send another.
    dlg->show_CntRow(4, dlg->LstVw_If_CtLst[0]->topLevelItem(0));
    EXPECT_EQ(log.sent.size(), 1);
    ASSERT_EQ(dlg->LstVw_If_VsTbl[0]->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_If_VsTbl[0]->topLevelItem(0)->text(3), QStringLiteral("Opp"));
    EXPECT_TRUE(dlg->Lbl_If_CnsOwScr[0]->text().isEmpty());
    EXPECT_TRUE(dlg->Memo_If_Info[0]->toPlainText().contains(T("QXCNT_PSOPE_USINJSING")));
    // An answer naming the current user refills page 5, not page 6.
    dlg->ntRec_ClrJSCntIfLst(QStringLiteral("me1"), QStringLiteral("Me"), {});
    EXPECT_EQ(dlg->LstVw_If_CtLst[0]->topLevelItemCount(), 0);
    EXPECT_TRUE(dlg->srchus_id.isEmpty());
}

TEST_F(ViewTest, TeamPairingResultsAndTheirError)
{
    addSeries(host.mng, GPROOT, GPLV, 3, true, [](TKZQXContestInfo &lv) {
        auto v = grpVt("t1", 8);
        lv.upd_GRPVtInfo(&v);
    });
    make();
    QTreeWidget *l = dlg->LstVw_GrpVtb_TbLst;
    ASSERT_EQ(l->topLevelItemCount(), 1);
    EXPECT_TRUE(l->topLevelItem(0)->text(6).isEmpty()); // status 8: no second side
    // The request is built from the current row, contest id and pairing id joined by a bar, so a
    // row has to be chosen first.
    l->setCurrentItem(l->topLevelItem(0));
    dlg->req_GrpVtUsInfo();
    EXPECT_EQ(log.sent.last(), QStringLiteral("dSnd_JsCtGrpVt_ClrUsVtInfo ") + GPLV + QStringLiteral("|t1"));
    EXPECT_FALSE(l->isEnabled());
    // Even an answer without players opens the result window, once, and unlocks the list.
    dlg->ntRec_JsCtGrpVt_ClrUsVtInfo(GPLV, QStringLiteral("t1"), {});
    EXPECT_EQ(host.modalTitles.size(), 1);
    EXPECT_TRUE(l->isEnabled());
    // Asks again to lock the list a second time, so that the error path is shown to release it as
    // well.
    dlg->req_GrpVtUsInfo();
    dlg->ntRec_JsCtGrpVt_ClrUsVtInfoError(7);
    EXPECT_TRUE(l->isEnabled());
    EXPECT_EQ(host.msgs.last(), QStringLiteral("err7"));
}

// The players of a team pairing: every column centred, captions and cells.
TEST_F(ViewTest, TeamPairingPlayersCentred)
{
    addSeries(host.mng, GPROOT, GPLV, 3, true, [](TKZQXContestInfo &lv) {
        auto v = grpVt("t1", 1);
        lv.upd_GRPVtInfo(&v);
    });
    make();
    QTreeWidget *l = dlg->LstVw_GrpVtb_TbLst;
    ASSERT_EQ(l->topLevelItemCount(), 1);
    l->setCurrentItem(l->topLevelItem(0));
    dlg->req_GrpVtUsInfo();
    IQXCntOpeDlg::TList<TKZQXCntUsVsTableInfo> lst;
    lst.push_back(std::make_unique<TKZQXCntUsVsTableInfo>(usVt("3~a~b~c~d~e~1~2", 1, "p", "q")));
    // Counts runs of the hook. Without it the test would pass with none of the inner checks made
    // if the window never opened.
    int checked = 0;
    // The host calls this with the modal dialog while the answer is being handled, the moment its
    // list can be inspected. The cast relies on this answer opening a TDlgCntUsVtbClrInfo. A
    // failed ASSERT in here leaves only the lambda, before the counter is raised.
    host.onModal = [&checked](QDialog *d) {
        const QTreeWidget *v = static_cast<TDlgCntUsVtbClrInfo *>(d)->LstVw_UsVtb;
        ASSERT_EQ(v->topLevelItemCount(), 1);
        EXPECT_TRUE(v->header()->defaultAlignment() & Qt::AlignHCenter);
        for (int c = 1; c < v->columnCount(); ++c)
            EXPECT_EQ(v->topLevelItem(0)->textAlignment(c), int(Qt::AlignCenter)) << c;
        ++checked;
    };
    dlg->ntRec_JsCtGrpVt_ClrUsVtInfo(GPLV, QStringLiteral("t1"), lst);
    EXPECT_EQ(checked, 1);
}

// The pairing list's menu comes up under a right click only over a chosen pairing, and asks as a
// double click does.
TEST_F(ViewTest, TeamPairingMenuOnlyOverAChosenPairing)
{
    addSeries(host.mng, GPROOT, GPLV, 3, true, [](TKZQXContestInfo &lv) {
        auto v = grpVt("t1", 8);
        lv.upd_GRPVtInfo(&v);
    });
    make();
    QTreeWidget *l = dlg->LstVw_GrpVtb_TbLst;
    ASSERT_EQ(l->topLevelItemCount(), 1);
    EXPECT_EQ(l->contextMenuPolicy(), Qt::CustomContextMenu);
    l->setCurrentItem(nullptr);
    // With the custom policy the list reports a right click as this signal, so emitting it
    // replaces a simulated mouse click.
    emit l->customContextMenuRequested(QPoint(5, 5));
    EXPECT_FALSE(dlg->PMnu_ReqGpCrVtf->isVisible()) << "no pairing chosen";
    l->setCurrentItem(l->topLevelItem(0));
    emit l->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(dlg->PMnu_ReqGpCrVtf->isVisible());
    dlg->PMnu_ReqGpCrVtf->hide();
    // Counted relative to this point, so requests sent while the dialog was being filled do not
    // disturb the result.
    const qsizetype before = log.sent.size();
    dlg->Mnu_ReqClrGpVtIf->trigger();
    ASSERT_EQ(log.sent.size(), before + 1);
    EXPECT_EQ(log.sent.last(), QStringLiteral("dSnd_JsCtGrpVt_ClrUsVtInfo ") + GPLV + QStringLiteral("|t1"));
    // Ends the open request and unlocks the list, so the double click starts from the same state
    // as the menu entry did.
    dlg->ntRec_JsCtGrpVt_ClrUsVtInfoError(7);
    emit l->itemDoubleClicked(l->topLevelItem(0), 0);
    EXPECT_EQ(log.sent.size(), before + 2);
}

TEST_F(ViewTest, APageThatFailsToShowSaysSoInTheLog)
{
    // Both this switch and the log capture must come before make(), because the page fails while
    // the dialog is first filled.
    host.logosFail = true;
    addSeries(host.mng, GPROOT, GPLV, 3, true, [](TKZQXContestInfo &lv) {
        auto v = grpVt("t1", 1);
        lv.upd_GRPVtInfo(&v);
    });
    TLogCapture logged("tenro.contests");
    make();
    // One line in all, naming the contest and the cause. The failure must not escape from make(),
    // and the contest list keeps its row.
    ASSERT_EQ(logged.m_Lines.size(), 1);
    EXPECT_TRUE(logged.m_Lines[0].contains(GPLV)) << logged.m_Lines[0].toStdString();
    EXPECT_TRUE(logged.m_Lines[0].contains(QStringLiteral("no club logos"))) << logged.m_Lines[0].toStdString();
    EXPECT_EQ(dlg->LstVw_GrpVtb_Cnt->topLevelItemCount(), 1);
}

TEST_F(ViewTest, ClosingAsksTheMainWindowToFreeIt)
{
    make();
    dlg->show();
    dlg->close();
    // Closing does not delete the dialog; it only leaves a request with the main window. The
    // fixture's unique_ptr still owns it here, so a dialog that deleted itself on close would be
    // freed twice.
    EXPECT_TRUE(env.mainWnd.calls.contains(QStringLiteral("del2032:10")));
}

} // namespace test_dlgqxcntope
