/*
 * Checks how contest and game data become requests, locks, notes and list rows. The fetch tests
 * drive the zone core with a fake host and fake timers: a request locks the lists under one
 * pending contest id, and the matching record, a refusal or the timer frees them. One test reads
 * the league notes from the core; the others attach a row class to a plain QTreeWidget, feed it
 * records and read widths, alignments, tips and colours back from the items. Host calls are read
 * from a log as text, a command word followed by its arguments.
 */
#include "ZoneFakes.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZWebMsgUtil.h"
#include "CKZQXCntZoneLists.h"
#include "CKZQXGameInfo.h"
#include "CKZQxCtRgsStsOBJ.h"

#include <QTreeWidget>
#include "CTextContrast.h"

#include <gtest/gtest.h>

namespace {

using ClubFetch = ZoneCoreTest;

const QString CUP = QStringLiteral("2~x~0~91~u9~0501~t");

TKZQXCsmCntClrInfo record(const QString &id)
{
    TKZQXCsmCntClrInfo r;
    r.qxcsmct_seqid = id;
    return r;
}

TEST_F(ClubFetch, AskedForLocksTheListsUntilItsRecordComes)
{
    // No record of this contest is held yet, so the core has to ask the host for it and starts a
    // 30000 ms timer in case no answer comes.
    core.doLstVw_ReqCsmClrInfo(CUP);
    EXPECT_EQ(host.only("clrif"), QStringList{"clrif " + CUP});
    EXPECT_FALSE(host.listsOn);
    EXPECT_TRUE(host.waiting);
    EXPECT_EQ(timers.interval(TKZQXCntZoneCore::CSM_FETCH_TIMER), 30000);

    // Another contest's record changes nothing here.
    core.on_CsmClrInfoStored(0, record("other"));
    EXPECT_FALSE(host.listsOn);

    // The matching id ends the wait as a whole, the timer included: left running, it could later
    // report a failure for a fetch that had succeeded.
    core.on_CsmClrInfoStored(0, record(CUP));
    EXPECT_TRUE(host.listsOn);
    EXPECT_FALSE(host.waiting);
    EXPECT_TRUE(core.CmcLstVw_AppClrIf_SeqID.isEmpty());
    EXPECT_EQ(host.only("showclr"), QStringList{"showclr " + CUP});
    EXPECT_FALSE(timers.isActive(TKZQXCntZoneCore::CSM_FETCH_TIMER));
}

TEST_F(ClubFetch, AHeldRecordShowsAtOnce)
{
    const TKZQXCsmCntClrInfo r = record(CUP);
    // The record has to be held before the request. The core then finds it and skips the clrif
    // question, so showclr comes from the request itself, without any on_CsmClrInfoStored call.
    mng.add_OneCsmCntClrInfo(&r);
    core.doLstVw_ReqCsmClrInfo(CUP);
    EXPECT_TRUE(host.only("clrif").isEmpty());
    EXPECT_EQ(host.only("showclr"), QStringList{"showclr " + CUP});
    EXPECT_TRUE(host.listsOn);
}

TEST_F(ClubFetch, ARefusalOrASilentServerFreesTheLists)
{
    core.doLstVw_ReqCsmClrInfo(CUP);
    core.on_CsmClrInfoErr(0);
    EXPECT_TRUE(host.listsOn);
    EXPECT_TRUE(core.CmcLstVw_AppClrIf_SeqID.isEmpty());

    core.doLstVw_ReqCsmClrInfo(CUP);
    core.on_Timer(TKZQXCntZoneCore::CSM_FETCH_TIMER);
    EXPECT_TRUE(host.listsOn);
    EXPECT_FALSE(host.waiting);
    // The log is not cleared between the two halves, so this one line is the total for both: a
    // refusal and a timeout together give a single message.
    EXPECT_EQ(host.only("msg"), QStringList{"msg <USGP_MNY_OPEFAIL>"});
    // A record arriving late is stored by the keeping but shown no more.
    core.on_CsmClrInfoStored(0, record(CUP));
    EXPECT_TRUE(host.only("showclr").isEmpty());
}

} // namespace

namespace {

// An active stage 2 gives the registration note, an active stage 3 that the user has joined gives
// the play note, and stage 2 without the active flag gives none.
TEST_F(ZoneCoreTest, LeagueNotesInviteToRegisterThenToPlay)
{
    EXPECT_TRUE(core.get_AllSelfPlgNtInfo().isEmpty());
    TKZQXContestInfo open(QStringLiteral("2~x~0~121~zz~d~t"));
    open.qxcnt_name = "Open";
    open.qxcnt_nowstage = 2;
    open.qxcnt_stg_Isactive = true;
    TKZQXContestInfo mine(QStringLiteral("2~x~0~121~zz~d~t2"));
    mine.qxcnt_name = "Mine";
    mine.qxcnt_nowstage = 3;
    mine.qxcnt_stg_Isactive = true;
    mine.qxcnt_selfinct = true;
    TKZQXContestInfo closed(QStringLiteral("2~x~0~121~zz~d~t3"));
    closed.qxcnt_nowstage = 2; // registration stopped
    // Mine goes in first although the expected list starts with open, so a result in plain order
    // of adding would fail.
    for (TKZQXContestInfo *c : {&mine, &open, &closed})
        mng.add_NewCsmCtBaseInfo(c, false);
    const QStringList notes = core.get_AllSelfPlgNtInfo();
    EXPECT_EQ(notes, (QStringList{TKZWebMsgUtil::get_CsmCntPlgInfo_Rgs(open.qxcnt_seqid, "Open"),
                                  TKZWebMsgUtil::get_CsmCntPlgInfo(mine.qxcnt_seqid, "Mine")}));
}

// The club contest list: name and description follow the list's width by the rule its first
// width chose; the row's description shows as a tip over every cell.
TEST(ZoneClubList, ColumnsFollowTheWidthAndTipsCoverTheRow)
{
    struct Case
    {
        // The first three are the view's width before the rows are attached and the starting
        // widths of columns 5 and 7; the last three are the new view width and the widths then
        // expected of those columns.
        int first, w5, w7, width, n5, n7;
    } const cases[] = {
        {1000, 100, 200, 1001, 280, 1001 - 386 - 280}, // wide: name up to its cap, the rest described
        {1000, 100, 200, 900, 190, 330},               // wide, narrowed
        {600, 90, 40, 601, 180, 601 - 346 - 180},      // narrow rule
    };
    for (const Case &c : cases) {
        QTreeWidget view;
        view.resize(c.first, 300);
        TKZQXCntCsmTreeView rows(&view);
        view.show();
        view.setColumnWidth(5, c.w5);
        view.setColumnWidth(7, c.w7);
        view.resize(c.width, 300);
        // The first case leaves 1001 - 386 - 280 = 335 for column 7, the narrow one 601 - 346 -
        // 180 = 75. The middle case does not fit the first sum: 190 and 330 add up to 520, which
        // is 380 less than the view, not 386.
        EXPECT_EQ(view.columnWidth(5), c.n5) << c.first << " " << c.width;
        EXPECT_EQ(view.columnWidth(7), c.n7) << c.first << " " << c.width;
        if (c.first >= 900) {
            EXPECT_EQ(view.columnWidth(6), 96);
        }
        TKZQXContestInfo cup(CUP);
        cup.qxcnt_allinfo = QStringLiteral("All about the cup");
        rows.set_CntRow(&cup);
        // Stops here if the row is missing, because topLevelItem(0) would then be null and the
        // next line would read through it.
        ASSERT_EQ(view.topLevelItemCount(), 1);
        EXPECT_EQ(view.topLevelItem(0)->toolTip(5), cup.qxcnt_allinfo);
    }
}

// Both contest lists centre their cells and captions; only the games' contest text keeps left.
TEST(ZoneClubList, CellsCentredButTheGamesContestText)
{
    QTreeWidget clubs, games;
    TKZQXCntCsmTreeView clubRows(&clubs);
    TKZQXCntGmTreeView gameRows(&games);
    TKZQXContestInfo cup(CUP);
    clubRows.set_CntRow(&cup);
    TKZQXGameInfo gm;
    gm.qxgm_seqid = QStringLiteral("g1");
    gameRows.set_GmRow(&gm);
    // The checks compare whole flag values, so left has to carry AlignVCenter too; AlignCenter
    // already holds both directions.
    const int centre = Qt::AlignCenter, left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int c = 1; c < 8; ++c) {
        EXPECT_EQ(clubs.topLevelItem(0)->textAlignment(c), centre) << c;
        EXPECT_EQ(clubs.headerItem()->textAlignment(c), centre) << c;
    }
    for (int c = 1; c < 11; ++c) {
        EXPECT_EQ(games.topLevelItem(0)->textAlignment(c), centre) << c;
        EXPECT_EQ(games.headerItem()->textAlignment(c), centre) << c;
    }
    EXPECT_EQ(games.topLevelItem(0)->textAlignment(11), left);
    EXPECT_EQ(games.headerItem()->textAlignment(11), left);
}

// The rules' colours keep their hue in the lists: a pinned contest dark red, a game in play red,
// a team knockout game's type blue.
TEST(ZoneClubList, ColoursKeepTheirHue)
{
    QTreeWidget clubs, games;
    TKZQXCntCsmTreeView clubRows(&clubs);
    TKZQXCntGmTreeView gameRows(&games);
    TKZQXContestInfo cup(CUP);
    cup.qxcnt_tplevel = -1;
    clubRows.set_CntRow(&cup);
    EXPECT_EQ(clubs.topLevelItem(0)->foreground(3).color(), QColor(128, 0, 0));
    TKZQXGameInfo gm;
    gm.qxgm_seqid = QStringLiteral("g1");
    gm.qxgm_status = QXGMST_PLAY;
    gm.qxgm_cnttype = CNTTP_GRPJS;
    gameRows.set_GmRow(&gm);
    const QColor play = games.topLevelItem(0)->foreground(10).color(),
                 type = games.topLevelItem(0)->foreground(3).color();
    // Tests the hue rather than an exact shade: a red of 200 passes beside a green or blue of 66
    // (3 * 66 = 198) but not of 67 (201).
    EXPECT_GT(play.red(), 3 * std::max(play.green(), play.blue()));
    EXPECT_GT(type.blue(), 3 * std::max(type.red(), type.green()));
}

// The colours of the lists read on their white rows: an ended contest stays grey, a game in play
// red, a waiting one green, each a shade darker where the plain colour would not read.
TEST(ZoneClubList, ColoursReadOnTheRows)
{
    QTreeWidget clubs, games;
    TKZQXCntCsmTreeView clubRows(&clubs);
    TKZQXCntGmTreeView gameRows(&games);
    // Taken from the view's palette instead of a literal, so the contrast is measured against the
    // Base colour of the list itself.
    const QRgb white = clubs.palette().color(QPalette::Base).rgb();
    TKZQXContestInfo cup(CUP);
    cup.qxcnt_nowstage = CNTSTG_OVER;
    clubRows.set_CntRow(&cup);
    const QColor over = clubs.topLevelItem(0)->foreground(3).color();
    EXPECT_TRUE(over.red() == over.green() && over.green() == over.blue());
    EXPECT_GE(tenro_Contrast(over.rgb(), white), 4.5);
    struct Case
    {
        int32_t status;
        const char *hue;
    } const cases[] = {{QXGMST_PLAY, "red"}, {QXGMST_OVER, "grey"}, {1, "green"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hue);
        TKZQXGameInfo gm;
        // A different id for each status makes a new row each time, which the read of the last
        // item below depends on.
        gm.qxgm_seqid = QStringLiteral("g%1").arg(c.status);
        gm.qxgm_status = c.status;
        gameRows.set_GmRow(&gm);
        const QColor ink = games.topLevelItem(games.topLevelItemCount() - 1)->foreground(10).color();
        EXPECT_GE(tenro_Contrast(ink.rgb(), white), 4.5);
        if (QLatin1String(c.hue) == QLatin1String("red")) {
            EXPECT_GT(ink.red(), 3 * std::max(ink.green(), ink.blue()));
        } else if (QLatin1String(c.hue) == QLatin1String("green")) {
            EXPECT_GT(ink.green(), std::max(ink.red(), ink.blue()));
        } else {
            EXPECT_TRUE(ink.red() == ink.green() && ink.green() == ink.blue());
        }
    }
}

// The registration counts: every cell centred on its game kind's shade, the registered count bold
// in the colour of its size.
TEST(ZoneRgsList, RowsShadedByGameKindCountBoldInItsColour)
{
    QTreeWidget view;
    TKZQXCntRgsTreeView rows(&view);
    QVector<TTenroListViewData::Column> cols;
    for (const char *c : {"", "type", "", "level", "in", "need"})
        cols.push_back({QLatin1String(c), 60});
    rows.set_Columns(cols);
    struct Case
    {
        int32_t chstype, count;
        QColor shade, ink;
    } const cases[] = {{CHSTP_GO, 4, QColor(238, 253, 243), QColor(21, 16, 122)},
                       {CHSTP_CCHS, 1, QColor(238, 241, 253), QColor(11, 89, 17)},
                       {CHSTP_ICHS, 9, QColor(255, 240, 240), QColor(186, 16, 20)}};
    // The records live outside the loop so that each stays valid while later rows are added, as
    // set_Row gets a raw pointer. When the vector grows it moves the unique_ptrs, not the records
    // they own.
    std::vector<std::unique_ptr<TQxCtRgsStsInfo>> infos;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chstype);
        infos.push_back(std::make_unique<TQxCtRgsStsInfo>());
        TQxCtRgsStsInfo *info = infos.back().get();
        info->rgs_id = int32_t(infos.size());
        info->rgs_chstype = c.chstype;
        info->rgs_nowct = c.count;
        rows.set_Row(info,
                     {QString(), QStringLiteral("t"), QString(), QStringLiteral("l"), QString::number(c.count),
                      QStringLiteral("9")},
                     -1);
        const QTreeWidgetItem *it = view.topLevelItem(view.topLevelItemCount() - 1);
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(it->background(col).color(), c.shade) << col;
            EXPECT_EQ(it->textAlignment(col), int(Qt::AlignCenter)) << col;
            EXPECT_EQ(view.headerItem()->textAlignment(col), int(Qt::AlignCenter)) << col;
        }
        // Column 4 is the count; the level beside it in column 3 must stay plain, so a bold font
        // set on the whole row would fail.
        EXPECT_EQ(it->foreground(4).color(), c.ink);
        EXPECT_TRUE(it->font(4).bold());
        EXPECT_FALSE(it->font(3).bold());
    }
}

} // namespace
