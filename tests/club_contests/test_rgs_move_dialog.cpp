/*
 * Runs the side and team move dialogs against contests put together by ClubBuilder. A test builds
 * the contest, hands it to Env, fills the dialog from e.rec and then picks rows or lets the dialog
 * balance the sides. A successful move finishes with 1 and sends one 0/3860 frame holding the
 * club, the origin, the destination and the registrant ids. Messages to the user are collected in
 * e.dlg.hub.asked, so a test can tell a refusal from a silent success.
 */
#include "CDlgCmRgsUsOpe.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "SubDlgTestEnv.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Side and team moves offscreen: the balancing move, the team chooser and the money check.
namespace test_rgs_move_dialog {

// Takes over the contest held by the builder, so all building has to be finished before an Env is
// made from it.
struct Env : TSubDlgEnv
{
    explicit Env(ClubBuilder &&b) : TSubDlgEnv(std::move(b.c)) { }
};

TEST(RgsMoveDialog, BalanceSevenAgainstTwo)
{
    ClubBuilder b(CSMCT_PDB);
    // The ids run from 1-0 to 1-6. Moving two of them turns 7 against 2 into 5 against 4, and the
    // last ones go first: 1-6, then 1-5.
    b.many(7, "1").many(2, "2").ijt("1-6", 50, "1");
    Env e(std::move(b));
    TDlgCmRgsUsOpeDb d;
    d.ini_AllData(e.rec.get());
    d.show();
    ASSERT_TRUE(d.SBtn_SysMove->isEnabled());
    EXPECT_EQ(d.LstVw_RgsMng_OriUsLst->topLevelItemCount(), 7);
    EXPECT_EQ(d.LstVw_RgsMng_RmvOri->topLevelItemCount(), 2);
    TFinishSpy spy(&d);
    d.SBtn_SysMoveClick();
    ASSERT_EQ(spy.results, QVector<int>{1});
    // 1-6 backed side 1 with money and goes all the same; nothing is asked.
    EXPECT_EQ(e.net.frame_Texts(), QStringList{QStringLiteral("0/3860 [\"%1\",1,2,[\"1-6\",\"1-5\"]]").arg(CLUB)});
    EXPECT_TRUE(e.dlg.hub.asked.empty());

    ClubBuilder even(CSMCT_PDB);
    // With 5 against 4, moving one would only turn the gap round, so the button stays off.
    even.many(5, "1").many(4, "2");
    Env e2(std::move(even));
    TDlgCmRgsUsOpeDb d2;
    d2.ini_AllData(e2.rec.get());
    EXPECT_FALSE(d2.SBtn_SysMove->isEnabled());
}

// Each registrant row shows his flag or club logo first.
TEST(RgsMoveDialog, RowsShowTheRegistrantsPicture)
{
    ClubBuilder b(CSMCT_PDB);
    b.many(2, "1").many(1, "2");
    Env e(std::move(b));
    for (TKZQXCsmCntUserInfo *u : e.rec->get_AllRgsUsLst())
        u->csmctuser_ctyid = 150;
    // The picture carries the requested index in its red channel, so reading back 150 proves that
    // the row asked for the registrant's own csmctuser_ctyid.
    TKZQXCsmCntTreeBinding::set_IconSource([](int32_t idx) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(qRgb(idx % 256, 0, 9));
        return QIcon(QPixmap::fromImage(img));
    });
    TDlgCmRgsUsOpeDb d;
    d.ini_AllData(e.rec.get());
    ASSERT_EQ(d.LstVw_RgsMng_OriUsLst->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QIcon ic = d.LstVw_RgsMng_OriUsLst->topLevelItem(i)->icon(0);
        ASSERT_FALSE(ic.isNull()) << i;
        EXPECT_EQ(qRed(ic.pixmap(16, 16).toImage().pixel(0, 0)), 150) << i;
    }
    // The source is set on the class and outlives the dialog, so it is cleared for the tests that
    // follow.
    TKZQXCsmCntTreeBinding::set_IconSource({});
}

TEST(RgsMoveDialog, TeamsChooserPicksAndMoney)
{
    ClubBuilder b(CSMCT_GPG);
    b.c->qxcsmct_setcount = 3;
    b.c->qxcsmct_gpnmlist << "Green";
    b.many(2, "1").many(2, "2").many(1, "3").ijt("2-1", 10, "1");
    Env e(std::move(b));
    TDlgCmRgsUsOpeGpg d;
    d.ini_AllData(e.rec.get());
    d.show();
    // The argument is a position, not a team number: 1 means team 2. That leaves teams 1 and 3 as
    // destinations, with Green, the third team, at position 1.
    d.choose_Origin(1);
    ASSERT_EQ(d.Cbx_RgsMng_Dst->count(), 2);
    EXPECT_TRUE(d.Cbx_RgsMng_Dst->itemText(1).contains("Green"));
    // A picked row leaves the origin list, so picking row 0 twice takes both registrants.
    d.pick(0);
    d.pick(0);
    EXPECT_EQ(d.LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 2);
    EXPECT_TRUE(d.SBtn_Move->isEnabled());
    d.choose_Destination(1);
    EXPECT_EQ(d.destination(), 3);
    EXPECT_EQ(d.LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 0); // picks back to the origin
    EXPECT_EQ(d.LstVw_RgsMng_OriUsLst->topLevelItemCount(), 2);
    EXPECT_FALSE(d.SBtn_Move->isEnabled());
    // 2-1 backed team 1: moving him to team 3 is refused, nothing sent.
    d.pick(1);
    d.SBtn_MoveClick();
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
    EXPECT_EQ(e.dlg.hub.asked.size(), 1);
    // 2-1 goes back to the origin list, and row 0 is then 2-0, who has no money on a team and may
    // move.
    d.unpick(0);
    d.pick(0);
    TFinishSpy spy(&d);
    d.SBtn_MoveClick();
    ASSERT_EQ(spy.results, QVector<int>{1});
    EXPECT_EQ(e.net.frame_Texts(), QStringList{QStringLiteral("0/3860 [\"%1\",2,3,[\"2-0\"]]").arg(CLUB)});
}

TEST(RgsMoveDialog, RegistrantGoneSendsNothing)
{
    ClubBuilder b(CSMCT_PDB);
    b.many(2, "1").many(1, "2");
    Env e(std::move(b));
    TDlgCmRgsUsOpeDb d;
    d.ini_AllData(e.rec.get());
    d.show();
    d.pick(0);
    // 1-0 disappears after being picked, so the move has to look him up again in the record when
    // the button is clicked. The dialog then tells the user and finishes with 2.
    e.rec->del_OneRgsUsInfo("1-0");
    TFinishSpy spy(&d);
    d.SBtn_MoveClick();
    EXPECT_EQ(spy.results, QVector<int>{2});
    EXPECT_TRUE(e.net.m_Frames.isEmpty());
    EXPECT_EQ(e.dlg.hub.asked[0].text, "<USGP_CNT_SCRDATALOSE>");
}

} // namespace test_rgs_move_dialog
