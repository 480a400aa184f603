#include "ZoneFakes.h"

#include "DlgTestEnv.h"

#include "CFmQXArea.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroImage.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZQXCntZoneLists.h"
#include "IQXCntListViews.h"

#include <QKeyEvent>
#include <QLayout>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <tuple>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using ZoneFrame = ZoneCoreTest;

TEST_F(ZoneFrame, ThreePagesANoticePaneAndNoReloadKey)
{
    TFmQXArea area(nullptr, &host, &mng);
    EXPECT_EQ(area.current_Page(), 0);
    Q_EMIT area.btnlist_topall[1]->clicked();
    EXPECT_EQ(area.current_Page(), 1);
    EXPECT_TRUE(area.btnlist_topall[1]->Down());
    EXPECT_FALSE(area.btnlist_topall[0]->Down());

    area.add_Notice(QStringLiteral("<b>hello</b>"));
    EXPECT_TRUE(area.WBSw_QXCntTopInfo->toPlainText().contains("hello"));
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    EXPECT_TRUE(area.eventFilter(area.WBSw_QXCntTopInfo, &f5));
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(area.eventFilter(area.WBSw_QXCntTopInfo, &a));
    EXPECT_EQ(area.WBSw_QXCntTopInfo->contextMenuPolicy(), Qt::CustomContextMenu);

    // The hidden registration buttons follow the core's state.
    area.core().reSet_PsCntBtn(3, true, false);
    area.reFresh_ScrCntBtns();
    EXPECT_FALSE(area.SBtn_AppCt_PS[3]->isEnabledTo(&area));
}

TEST_F(ZoneFrame, RegistrationCountsFillTheThirdPage)
{
    TFmQXArea area(nullptr, &host, &mng);
    IQXCntArea::TList<TQxCtRgsStsInfo> counts;
    for (int id : {1001, 1002, 2001}) {
        auto r = std::make_unique<TQxCtRgsStsInfo>();
        r->rgs_id = id;
        r->rgs_nowct = id % 10;
        counts.push_back(std::move(r));
    }
    area.core().rec_RgsStcInfo(counts);
    EXPECT_EQ(area.LstVw_RgsIf_All->topLevelItemCount(), 3);
    TQxCtRgsStsInfo one;
    one.rgs_id = 1001;
    one.rgs_nowct = 5;
    area.core().rec_RgsStcInfo(one, false);
    EXPECT_EQ(area.LstVw_RgsIf_All->topLevelItemCount(), 3);
}

TEST_F(ZoneFrame, RegistrationCountsReachTheHallsListAndNote)
{
    dic.texts.insert("QXCNT_MSG_PSRGSNOTE", "one more for %1% %2%");
    QTreeWidget hallList;
    TFmQXArea area(nullptr, &host, &mng);
    area.set_HallLists(nullptr, nullptr, &hallList);
    IQXCntArea::TList<TQxCtRgsStsInfo> counts;
    // Go level 3 with 2 of 4, Go level 5 with 1, chess level 2 with 6; a team level (20) is left out.
    for (auto [kind, level, now] : {std::tuple{0, 3, 2}, {0, 5, 1}, {2, 2, 6}, {0, 20, 9}}) {
        auto r = std::make_unique<TQxCtRgsStsInfo>();
        r->rgs_id = kind * 1000 + level;
        r->set_RgsIfId();
        r->rgs_nowct = now;
        r->rgs_rstct = 4;
        counts.push_back(std::move(r));
    }
    area.core().rec_RgsStcInfo(counts);
    EXPECT_EQ(hallList.topLevelItemCount(), 4);
    EXPECT_EQ(host.log, (QStringList{"note 0 3", "note 1 0", "note 2 6", "note 3 0", "note 4 0"}));

    // One more Go registrant at level 3 leaves one place: the note and the notice follow.
    host.log.clear();
    TQxCtRgsStsInfo one(counts[0].get());
    one.rgs_nowct = 3;
    area.core().rec_RgsStcInfo(one, true);
    ASSERT_EQ(host.log.size(), 2);
    EXPECT_EQ(host.log[0], "note 0 4");
    EXPECT_TRUE(host.log[1].startsWith("notice one more for ")) << host.log[1].toStdString();
    EXPECT_TRUE(host.log[1].endsWith(one.rgs_ctlevelstr));
    // Without the flag, or with more than one place left, no notice.
    host.log.clear();
    one.rgs_nowct = 1;
    area.core().rec_RgsStcInfo(one, true);
    EXPECT_EQ(host.log, QStringList{"note 0 2"});
    EXPECT_EQ(hallList.topLevelItemCount(), 4);
}

// The top buttons are tabs on a veiled part of the window's picture, each with its menu picture;
// the pressed one stands up and the tab line opens under it onto its page.
TEST_F(ZoneFrame, TopButtonsAreTabsOnTheVeiledStrip)
{
    TDlgEnvGuard env;
    TFmQXArea area(nullptr, &host, &mng);
    area.resize(800, 600);
    area.show();
    area.layout()->activate();
    const int menuPics[3] = {10, 7, 6};
    for (int i = 0; i < 3; ++i) {
        const TKZImgGdiBitBtn *b = area.btnlist_topall[i];
        EXPECT_EQ(b->S_ShowPic(), env.res.get_ListPicture(QStringLiteral("SMenuIconList"), menuPics[i])) << i;
        EXPECT_EQ(b->x(), 4 + i * 112) << i;
    }
    Q_EMIT area.btnlist_topall[2]->clicked();
    const int H = area.Pnl_FmAll_Top->height();
    for (int i = 0; i < 3; ++i) {
        const TKZImgGdiBitBtn *b = area.btnlist_topall[i];
        EXPECT_EQ(b->y(), i == 2 ? 1 : 3) << i;
        EXPECT_EQ(b->y() + b->height(), H) << i;
    }
    const QImage line = area.Img_TopAll_Line->Picture;
    ASSERT_EQ(line.width(), area.Pnl_FmAll_Top->width());
    EXPECT_EQ(QColor(line.pixel(area.btnlist_topall[2]->x() + 5, 0)), area.palette().color(QPalette::Button));
    EXPECT_EQ(QColor(line.pixel(area.btnlist_topall[0]->x() + 5, 0)), QColor(0x86, 0x86, 0x86));
    // The skin shows through the veil: lighter than the picture, not white.
    const QImage strip = area.Image_TopBase->Picture;
    ASSERT_FALSE(strip.isNull());
    const QColor top(strip.pixel(strip.width() / 2, 0));
    EXPECT_GT(top.red(), 196);
    EXPECT_LT(top.blue(), 250);
}

TEST_F(ZoneFrame, GameKindPicturesOnTheRowsWhereTheIconListHasThem)
{
    QTreeWidget hallGames;
    TFmQXArea area(nullptr, &host, &mng);
    area.set_HallLists(&hallGames, nullptr);
    TKZQXGameInfo cc, go;
    cc.qxgm_seqid = "g1";
    cc.qxgm_chstype = 1;
    cc.qxgm_fstusnick = "Ann";
    cc.qxgm_fstusctry = 10; // the first player's flag; the second's (0) has no picture here
    go.qxgm_seqid = "g2";
    go.qxgm_chstype = 0;
    for (IQXCntGmListView *v : {area.gmView(), area.hallGmView()}) {
        v->set_GmRow(&cc);
        v->set_GmRow(&go);
    }
    for (QTreeWidget *v : {area.LstVw_GmInfoList_All, &hallGames}) {
        ASSERT_EQ(v->topLevelItemCount(), 2);
        EXPECT_FALSE(v->topLevelItem(0)->icon(2).isNull()); // the kind column
        EXPECT_TRUE(v->topLevelItem(0)->icon(5).isNull());
        EXPECT_FALSE(v->topLevelItem(0)->icon(6).isNull()); // beside the first player's nickname
        EXPECT_EQ(v->topLevelItem(0)->text(6), "Ann");
        EXPECT_TRUE(v->topLevelItem(0)->icon(8).isNull());
        EXPECT_TRUE(v->topLevelItem(1)->icon(2).isNull()); // Go has no picture here
    }
    // A registration count of Chinese chess shows the picture in its kind column.
    TQxCtRgsStsInfo one;
    one.rgs_id = 1003;
    one.set_RgsIfId();
    area.core().rec_RgsStcInfo(one, false);
    ASSERT_EQ(area.LstVw_RgsIf_All->topLevelItemCount(), 1);
    EXPECT_FALSE(area.LstVw_RgsIf_All->topLevelItem(0)->icon(2).isNull());
}

// Counts the cells a list measures.
class TCountingDelegate : public QStyledItemDelegate
{
public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

// A login's games go into the zone's list and the hall's with each new cell measured once, not
// the whole list again for every row (which froze the window for minutes with thousands of
// games), and only once the list is shown: a login fills both while they are out of sight. The
// columns still come out as wide as their widest texts, and a row that changes later widens its
// column too, at once in a list in sight, when it is shown again in one that is not.
TEST_F(ZoneFrame, ALoginsGamesAreMeasuredOnceWhenShownAndTheColumnsFitTheirTexts)
{
    QTreeWidget hallGames;
    TFmQXArea area(nullptr, &host);
    area.set_HallLists(&hallGames, nullptr);
    TKZQXCntGmMng games(area.gmView(), area.hallGmView(), area.csmViews());
    const QList<QTreeWidget *> views{area.LstVw_GmInfoList_All, &hallGames};
    TCountingDelegate counters[2];
    QList<QList<int>> designed;
    for (int v = 0; v < 2; ++v) {
        views[v]->setItemDelegate(&counters[v]);
        QList<int> w;
        for (int c = 0; c < views[v]->columnCount(); ++c)
            w << views[v]->columnWidth(c);
        designed << w;
    }
    constexpr int GAMES = 120;
    const TKZQXContestInfo cnt(QStringLiteral("2~1~0~3~2026~1"));
    std::vector<TKZQXGameInfo> gm(GAMES);
    TKZQXCntGmMng::TGameList list;
    for (int i = 0; i < GAMES; ++i) {
        gm[size_t(i)].qxgm_cntseqid = cnt.qxcnt_seqid;
        gm[size_t(i)].qxgm_seqid = QStringLiteral("g%1").arg(i);
        gm[size_t(i)].qxgm_rmid = 100 + i;
        gm[size_t(i)].qxgm_fstusnick = QStringLiteral("Player %1").arg(i);
        gm[size_t(i)].qxgm_sctusnick =
            i == GAMES / 2 ? QStringLiteral("A far longer nickname than the rest") : QStringLiteral("Rival %1").arg(i);
        list.push_back(&gm[size_t(i)]);
    }
    games.add_NewContestGame(&cnt, list);
    for (int v = 0; v < 2; ++v) {
        ASSERT_EQ(views[v]->topLevelItemCount(), GAMES);
        EXPECT_EQ(counters[v].measured, 0) << "list " << v;
    }

    // The zone's game page and then the hall's list come into sight: the hall's takes the widths
    // the zone's measured, once one text of a column has come out alike in both.
    Q_EMIT area.btnlist_topall[1]->clicked();
    area.show();
    hallGames.show();
    // (The views measure the rows in sight themselves too.)
    EXPECT_LT(counters[1].measured, counters[0].measured / 2);
    for (int v = 0; v < 2; ++v) {
        QTreeWidget *view = views[v];
        ASSERT_TRUE(view->isVisible()) << "list " << v;
        const int fitted = view->columnCount() - 2; // all but the first and the last
        EXPECT_LE(counters[v].measured, GAMES * fitted);
        const QAbstractItemView *asView = view;
        for (int c = 1; c <= fitted; ++c)
            EXPECT_EQ(view->columnWidth(c), std::max(designed[v][c], asView->sizeHintForColumn(c))) << "column " << c;
    }
    // The same game again with a longer second nickname, the hall's list out of sight: its column
    // grows in the zone's list at once, in the hall's once it is shown again.
    hallGames.hide();
    TKZQXGameInfo changed = gm[3];
    changed.qxgm_sctusnick = QStringLiteral("An even far longer nickname than the longest before");
    games.add_NewContestGame(&cnt, {&changed});
    hallGames.show();
    for (QTreeWidget *view : views) {
        ASSERT_EQ(view->topLevelItemCount(), GAMES);
        const QAbstractItemView *asView = view;
        EXPECT_EQ(view->columnWidth(8), asView->sizeHintForColumn(8));
        EXPECT_GT(view->columnWidth(8), view->columnWidth(6));
    }
    // A row taken away while out of sight is not measured when the list is shown.
    hallGames.hide();
    TKZQXGameInfo gone = gm[5];
    gone.qxgm_fstusnick = QStringLiteral("A nickname of a game about to be removed, longer than all");
    games.add_NewContestGame(&cnt, {&gone});
    const int before = hallGames.columnWidth(6);
    games.del_OneGmInfo(gone.qxgm_seqid);
    hallGames.show();
    EXPECT_EQ(hallGames.topLevelItemCount(), GAMES - 1);
    EXPECT_EQ(hallGames.columnWidth(6), before);
}

// A login of more games than one slice: the show measures the rows in sight, the rest follows in
// slices while the window stays live (also after the list was hidden meanwhile),
// and the columns end as wide as their widest texts, a row far out of sight included.
TEST_F(ZoneFrame, ManyGamesAreMeasuredInSightFirstAndTheRestInSlices)
{
    TFmQXArea area(nullptr, &host);
    TKZQXCntGmMng games(area.gmView(), area.hallGmView(), area.csmViews());
    auto *rows = static_cast<TKZQXCntGmTreeView *>(area.gmView());
    constexpr int GAMES = 3 * TKZQXCntGmTreeView::FIT_SLICE;
    const TKZQXContestInfo cnt(QStringLiteral("2~1~0~3~2026~1"));
    std::vector<TKZQXGameInfo> gm(GAMES);
    TKZQXCntGmMng::TGameList list;
    for (int i = 0; i < GAMES; ++i) {
        gm[size_t(i)].qxgm_cntseqid = cnt.qxcnt_seqid;
        gm[size_t(i)].qxgm_seqid = QStringLiteral("g%1").arg(i);
        gm[size_t(i)].qxgm_rmid = 100 + i;
        gm[size_t(i)].qxgm_fstusnick = QStringLiteral("Player %1").arg(i);
        list.push_back(&gm[size_t(i)]);
    }
    // In sight at the top, and far down.
    gm[0].qxgm_sctusnick = QStringLiteral("A long nickname in sight");
    gm[GAMES - 1].qxgm_sctusnick = QStringLiteral("The longest nickname of all, far down the list");
    games.add_NewContestGame(&cnt, list);
    QTreeWidget *view = area.LstVw_GmInfoList_All;
    const QAbstractItemView *asView = view;
    ASSERT_EQ(view->topLevelItem(0)->text(8), gm[0].qxgm_sctusnick);
    ASSERT_EQ(rows->unfit_Count(), GAMES);

    Q_EMIT area.btnlist_topall[1]->clicked();
    area.resize(800, 500);
    area.show();
    ASSERT_TRUE(view->isVisible());
    EXPECT_LT(rows->unfit_Count(), GAMES);
    EXPECT_GT(rows->unfit_Count(), GAMES - TKZQXCntGmTreeView::FIT_SLICE);
    EXPECT_GE(view->columnWidth(8), view->fontMetrics().horizontalAdvance(gm[0].qxgm_sctusnick));

    // Hidden before the slices are done: they wait for the next show.
    area.hide();
    const int waiting = rows->unfit_Count();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows->unfit_Count(), waiting);
    area.show();
    for (int i = 0; i < 100 && rows->unfit_Count() > 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(rows->unfit_Count(), 0);
    const int last = view->topLevelItemCount() - 1;
    ASSERT_EQ(view->topLevelItem(last)->text(8), gm[GAMES - 1].qxgm_sctusnick);
    EXPECT_EQ(view->columnWidth(8), asView->sizeHintForIndex(view->model()->index(last, 8)).width());
    EXPECT_GT(view->columnWidth(8), view->fontMetrics().horizontalAdvance(gm[0].qxgm_sctusnick));
}

// A hall list that draws its cells wider than the zone's (its own style) does not take the zone's
// widths: its columns fit its own texts.
TEST_F(ZoneFrame, AHallListOfAnotherStyleMeasuresItsOwnWidths)
{
    QTreeWidget hallGames;
    hallGames.setStyleSheet(QStringLiteral("QTreeView::item { padding: 0 24px; }"));
    TFmQXArea area(nullptr, &host);
    area.set_HallLists(&hallGames, nullptr);
    TKZQXCntGmMng games(area.gmView(), area.hallGmView(), area.csmViews());
    const TKZQXContestInfo cnt(QStringLiteral("2~1~0~3~2026~1"));
    std::vector<TKZQXGameInfo> gm(30);
    TKZQXCntGmMng::TGameList list;
    for (int i = 0; i < int(gm.size()); ++i) {
        gm[size_t(i)].qxgm_cntseqid = cnt.qxcnt_seqid;
        gm[size_t(i)].qxgm_seqid = QStringLiteral("g%1").arg(i);
        gm[size_t(i)].qxgm_rmid = 100 + i;
        gm[size_t(i)].qxgm_fstusnick =
            QStringLiteral("Player with a nickname far wider than its caption, number %1").arg(i);
        list.push_back(&gm[size_t(i)]);
    }
    games.add_NewContestGame(&cnt, list);
    Q_EMIT area.btnlist_topall[1]->clicked();
    area.show();
    hallGames.show();
    const QAbstractItemView *zone = area.LstVw_GmInfoList_All, *hall = &hallGames;
    EXPECT_EQ(area.LstVw_GmInfoList_All->columnWidth(6), zone->sizeHintForColumn(6));
    EXPECT_EQ(hallGames.columnWidth(6), hall->sizeHintForColumn(6));
    EXPECT_GT(hallGames.columnWidth(6), area.LstVw_GmInfoList_All->columnWidth(6));
}

// A double click on a game row, in the zone's list or the hall's, enters the game's room; on an
// empty list, or with no row selected, nothing happens.
TEST_F(ZoneFrame, DoubleClickOnAGameEntersItsRoom)
{
    QTreeWidget hallGames;
    TFmQXArea area(nullptr, &host, &mng);
    area.set_HallLists(&hallGames, nullptr);
    for (QTreeWidget *v : {area.LstVw_GmInfoList_All, &hallGames})
        Q_EMIT v->itemDoubleClicked(nullptr, 0);
    EXPECT_TRUE(host.only("enter").isEmpty());

    TKZQXContestInfo cnt(QStringLiteral("2~x~0~7~3~0501~d"));
    TKZQXGameInfo gm;
    gm.qxgm_cntseqid = cnt.qxcnt_seqid;
    gm.qxgm_seqid = QStringLiteral("g1");
    gm.qxgm_rmid = 12;
    mng.add_NewDBScrCnt(&cnt, &gm);
    TKZQXGameInfo *held = mng.get_GameInfo(QStringLiteral("g1"));
    ASSERT_NE(held, nullptr);
    for (IQXCntGmListView *v : {area.gmView(), area.hallGmView()})
        v->set_GmRow(held);
    for (QTreeWidget *v : {area.LstVw_GmInfoList_All, &hallGames}) {
        host.log.clear();
        ASSERT_EQ(v->topLevelItemCount(), 1);
        QTreeWidgetItem *row = v->topLevelItem(0);
        v->clearSelection();
        Q_EMIT v->itemDoubleClicked(row, 1);
        EXPECT_TRUE(host.only("enter").isEmpty());
        v->setCurrentItem(row);
        Q_EMIT v->itemDoubleClicked(row, 1);
        EXPECT_EQ(host.only("enter"), QStringList{"enter 12"});
    }
}

TEST(ZoneBalances, ZeroNegativeAndUnreadableTextsAreLeftOut)
{
    const TKZMnyBalances b = TKZQXCntZoneCore::sane_Balances({" 12 ", "-1", "x"});
    EXPECT_EQ(b.gold, "12");
    EXPECT_TRUE(b.silver.isEmpty());
    EXPECT_TRUE(b.copper.isEmpty());
    EXPECT_EQ(TKZQXCntZoneCore::sane_Balances({"0", "0", "0"}), (TKZMnyBalances{"", "", ""}));
}

} // namespace
