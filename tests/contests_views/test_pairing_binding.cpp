// The pairing list bound to a list view, drawn offscreen and kept as an artifact to look at.
#include "../contests/ContestFakes.h"
#include "CKZQXCsmCntTreeBinding.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Takes one list through its whole use: filling, order, marking of own rows, check boxes, picture,
// and hiding the boxes again.
TEST(PairingBinding, OwnRowsChecksAndPicture)
{
    CntEnv env;
    env.dic.texts["QXCNT_LVCLM_RNDCAP"] = "Round";
    env.dic.texts["QXGM_VT_USCPA"] = "Player A";
    env.dic.texts["QXGM_VT_USCPB"] = "Player B";
    env.dic.texts["QXCNT_LVCLM_STATS"] = "Status";
    ClubBuilder b(CSMCT_PRT, 3);
    // Owns the records; list below holds bare pointers to them, so own has to live as long as list
    // is used.
    std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> own;
    // The third argument is the order number and the fourth the round. Expected order: d (1, round
    // 2), then c (1, round 1), then a (2, round 1).
    own.push_back(ClubBuilder::vt("a", "b", 2, 1, VTBST_FINISHED));
    own.push_back(ClubBuilder::vt("c", "u1", 1, 1, 0));
    own.push_back(ClubBuilder::vt("d", "e", 1, 2, VTBST_SIDEONE));
    own[2]->usvt_usnick_1 = "me"; // the logged-in user by nickname only
    TKZCsmVtbList list;
    for (auto &p : own)
        list.push_back(p.get());

    QTreeWidget view;
    view.resize(560, 160);
    TKZQXCsmCntTreeBinding::iniLstVw(&view, TKZQXCsmCntLvRows::iniLstVw_VtbIfLst(view.width()));
    EXPECT_EQ(view.columnWidth(4), 170);
    TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(&view, &list, true);
    ASSERT_EQ(view.topLevelItemCount(), 3);
    // Later round first, then by game order number.
    EXPECT_EQ(view.topLevelItem(0)->text(2), "me");
    EXPECT_EQ(view.topLevelItem(1)->text(2), "n-c");
    EXPECT_EQ(view.topLevelItem(2)->text(2), "n-a");
    EXPECT_TRUE(view.topLevelItem(0)->font(2).bold());
    EXPECT_EQ(view.topLevelItem(1)->foreground(2).color(), QColor(Qt::blue));
    EXPECT_FALSE(view.topLevelItem(2)->font(2).bold());

    // Showing the check boxes opens column 0 to 20 pixels and leaves column 2 at 146.
    TKZQXCsmCntTreeBinding::VtbLstVw_DoIsCheckShow(&view, true);
    EXPECT_EQ(view.columnWidth(0), 20);
    EXPECT_EQ(view.columnWidth(2), 146);
    QTreeWidgetItem *waiting = view.topLevelItem(1);
    // This pairing has status 0. A check set on it is taken back by the handler, and selecting all
    // passes it over, so it never enters the list of checked ids.
    waiting->setCheckState(0, Qt::Checked);
    TKZQXCsmCntTreeBinding::VtbLstVw_DoItemChecked(waiting);
    EXPECT_EQ(waiting->checkState(0), Qt::Unchecked);
    TKZQXCsmCntTreeBinding::VtbLstVw_DoSelAllOrNot(&view, true);
    EXPECT_EQ(waiting->checkState(0), Qt::Unchecked);
    // Ids come in the order of the rows, not in that of the source list: own[2] stands above
    // own[0].
    EXPECT_EQ(TKZQXCsmCntTreeBinding::VtbLstVw_GetChkSelAll(&view),
              (QStringList{own[2]->usvt_gmid, own[0]->usvt_gmid}));

    view.show();
    const QImage shot = view.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // TENRO_BIN_DIR must be a string literal from the build, as it is joined to the next literal
    // at compile time. cleanPath then resolves the two dots.
    const QString dir = QDir::cleanPath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/club_pairing_list.png"));

    // Two rows were checked a moment ago; hiding the boxes must leave none selected.
    TKZQXCsmCntTreeBinding::VtbLstVw_DoIsCheckShow(&view, false);
    EXPECT_TRUE(TKZQXCsmCntTreeBinding::VtbLstVw_GetChkSelAll(&view).isEmpty());
}

TEST(PairingBinding, InjectionSumCountsShownEntries)
{
    CntEnv env;
    ClubBuilder b(CSMCT_FQ);
    // 3000000000 is above the largest signed 32-bit number, 2147483647, so amount and sum need 64
    // bits.
    b.ijt("x", 3000000000LL, "1").ijt("y", 5, "2");
    TKZCsmIjtList l;
    b.c->get_JtMnyLst(&l);
    // A null entry adds neither to the sum nor to the trouble of the caller: 3000000000 + 5
    // remains 3000000005.
    l.push_back(nullptr);
    QTreeWidget view;
    TKZQXCsmCntTreeBinding::iniLstVw(&view, TKZQXCsmCntLvRows::iniLstVw_CsmJitMny(200));
    EXPECT_EQ(TKZQXCsmCntTreeBinding::addDtToLstVw_CsmJitMny_Sum(&view, &l), 3000000005LL);
    EXPECT_EQ(view.topLevelItem(0)->text(2), "3,000,000,000");
}

// Rows show the players' flags (or club logos) from the main window's icons, and a finished
// pairing the winner's; a registrant row shows his.
TEST(PairingBinding, RowsShowFlagsAndTheWinnersPicture)
{
    CntEnv env;
    // Each picture tells its index: red the low byte, green the high one.
    TKZQXCsmCntTreeBinding::set_IconSource([](int32_t idx) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(qRgb(idx % 256, idx / 256, 9));
        return QIcon(QPixmap::fromImage(img));
    });
    // Reads the index back from the colour. Index 305 is drawn as red 49 and green 1, and 49 + 256
    // * 1 gives 305 again. No picture gives -1, which no drawn index can.
    auto pic = [](const QIcon &icon) {
        if (icon.isNull())
            return -1;
        const QRgb px = icon.pixmap(16, 16).toImage().pixel(0, 0);
        return qRed(px) + 256 * qGreen(px);
    };
    auto done = ClubBuilder::vt("a", "b", 1, 1, VTBST_FINISHED);
    done->usvt_usctyid_1 = 101;
    done->usvt_usctyid_2 = 305;
    // The second player wins, so his 305 is expected again in the result column.
    done->usvt_winner = VTWIN_SCT;
    auto open = ClubBuilder::vt("c", "d", 2, 1, 0);
    open->usvt_usctyid_1 = 120;
    TKZCsmVtbList list{done.get(), open.get()};
    QTreeWidget view;
    TKZQXCsmCntTreeBinding::iniLstVw(&view, TKZQXCsmCntLvRows::iniLstVw_VtbIfLst(560));
    TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(&view, &list, true);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    // The row order is not assumed: the finished row is found by the name of its first player, and
    // the other one is the open pairing.
    const QTreeWidgetItem *f = view.topLevelItem(0)->text(2) == "n-a" ? view.topLevelItem(0) : view.topLevelItem(1);
    const QTreeWidgetItem *w = f == view.topLevelItem(0) ? view.topLevelItem(1) : view.topLevelItem(0);
    EXPECT_EQ(pic(f->icon(2)), 101);
    EXPECT_EQ(pic(f->icon(3)), 305);
    EXPECT_EQ(pic(f->icon(4)), 305); // the winner, the second player
    EXPECT_EQ(pic(w->icon(2)), 120);
    EXPECT_EQ(pic(w->icon(3)), -1); // no flag, no club
    EXPECT_EQ(pic(w->icon(4)), -1); // not finished

    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = "x";
    u.csmctuser_nick = "X";
    u.csmctuser_ctyid = 222;
    QTreeWidget users;
    TKZQXCsmCntTreeBinding::iniLstVw(&users, TKZQXCsmCntLvRows::iniLstVw_RgsUsLst(300));
    TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst(&users, &u, false);
    EXPECT_EQ(pic(users.topLevelItem(0)->icon(1)), 222);
    // The source is static and outlives this test, so it is taken out again; without one, an index
    // gives a null icon.
    TKZQXCsmCntTreeBinding::set_IconSource({});
    EXPECT_TRUE(TKZQXCsmCntTreeBinding::icon_Of(5).isNull());
}

} // namespace
