/*
 * Plays the reward room form through its turns: entry, countdown, opening a box, the result, other
 * users' changes and a new turn. The tests call the dRec_ methods in place of server messages and
 * set env.host.dwct in place of a running clock, then compare the open button, the list, the title
 * and the requests the host recorded. ini_RwdRmInfo comes before any of these calls, since it
 * gives the form its room, turn and remaining boxes. The user's own count, self_getct, ties the
 * cases together: it decides whether another box may be opened.
 */
#include "BetTestEnv.h"
#include "CDbListStrPkg.h"
#include "CFmEntRndReward.h"
#include "CKZTimeShow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Builds the owning list that ini_RwdRmInfo takes; the objects are moved in, so a fresh list is
// made for each call.
std::vector<std::unique_ptr<TKZUserRewardInfo>> rewards(std::initializer_list<std::pair<const char *, int>> items)
{
    std::vector<std::unique_ptr<TKZUserRewardInfo>> l;
    for (const auto &[nick, count] : items) {
        auto r = std::make_unique<TKZUserRewardInfo>();
        r->usrwd_nick = QString::fromUtf8(nick);
        r->usrwd_count = count;
        l.push_back(std::move(r));
    }
    return l;
}

class Reward : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Enough copper for the price of 1,000 that the entry notice shows, so only the test that
        // lowers it meets the money check.
        env.user.omny_copp = 5000;
        env.dic.texts.insert(QStringLiteral("LTRD_RWDMSG_CPNTRS"), QStringLiteral("need %1%"));
        env.dic.texts.insert(QStringLiteral("LTRD_RWDMSG_LVOVF"), QStringLiteral("only %1%"));
        env.dic.texts.insert(QStringLiteral("LTRD_RWDMSG_BOXOV"), QStringLiteral("boxes gone"));
        env.dic.texts.insert(QStringLiteral("LTRD_RWDMSG_PRICE"), QStringLiteral("price %1%"));
    }
    BetEnv env;
};

} // namespace

TEST_F(Reward, EntryCountdownThenOpening)
{
    env.host.dwRunning = true;
    env.host.dwct = 12;
    TFmEntRndReward f;
    EXPECT_TRUE(f.get_ChatText().contains(QStringLiteral("1,000"))); // the price notice
    f.ini_RwdRmInfo(6, 2, 10, 10, {}, {});
    EXPECT_FALSE(f.STime_Rmd->isHidden());
    EXPECT_TRUE(f.Timer_DwCt->isActive());
    EXPECT_FALSE(f.is_OpenEnabled());
    EXPECT_EQ(f.STime_Rmd->S_Time(), 12);
    // Zero still counts as running; only a negative value ends the countdown, hides the clock and
    // enables opening.
    env.host.dwct = 0;
    f.Timer_DwCtTimer();
    EXPECT_TRUE(f.Timer_DwCt->isActive());
    env.host.dwct = -1;
    f.Timer_DwCtTimer();
    EXPECT_FALSE(f.Timer_DwCt->isActive());
    EXPECT_TRUE(f.STime_Rmd->isHidden());
    EXPECT_TRUE(f.is_OpenEnabled());
    f.SBtn_Open->click();
    EXPECT_EQ(env.host.take(), QStringList{"open:6"});
    // The button goes off with the request itself, before a result arrives, so a second click
    // cannot send another.
    EXPECT_FALSE(f.is_OpenEnabled());
}

TEST_F(Reward, OwnBoxCountedOnceAndResultPlaces)
{
    TFmEntRndReward f;
    f.ini_RwdRmInfo(6, 2, 10, 10, {}, rewards({{"other", 50}}));
    EXPECT_EQ(f.self_getct, 0);
    EXPECT_TRUE(f.is_OpenEnabled());
    f.doOpen_Box();
    // The second argument is the amount won: 0 gives the failure note in the first place, yet the
    // box still counts as opened.
    f.dRec_OpenBox(2, 0, "1", "2", "3");
    EXPECT_EQ(f.self_getct, 1);
    EXPECT_EQ(f.Lbl_RwdNote[0]->text(), QStringLiteral("<LTRD_RWDOPFAL>"));
    EXPECT_FALSE(f.Img_OpBox[0]->isHidden());
    // The change notice that names the user himself does not count again.
    f.dRec_RewardRmChged(2, 9, 86, 0, QStringLiteral("me"), 0);
    EXPECT_EQ(f.self_getct, 1);
    // One row from the entry list and one for the user's own box.
    EXPECT_EQ(f.ListView_RwdIf->topLevelItemCount(), 2);
    EXPECT_FALSE(f.is_OpenEnabled());
    // Allowance reached: a tip, nothing sent.
    f.SBtn_Open->setEnabled(true);
    // The button was enabled by hand, so this reaches the check inside doOpen_Box itself, which
    // fills %1% with the allowance of 1.
    f.doOpen_Box();
    EXPECT_TRUE(f.get_ChatText().contains(QStringLiteral("only 1")));
    EXPECT_TRUE(env.host.take().contains(QStringLiteral("open:6")));
    EXPECT_TRUE(env.host.take().isEmpty());
    // Later results go to places 2, 3 and then always 4.
    for (int i = 0; i < 4; ++i)
        f.dRec_OpenBox(2, 1000 + i, "", "", "");
    // Place 1 (index 0) is taken by the failed box, so amount 1000 lands at index 1, 1001 at 2,
    // and both 1002 and 1003 at 3. The count follows the results, not the places: 1 + 4 = 5.
    EXPECT_EQ(f.Lbl_RwdNote[1]->text(), QStringLiteral("<LTRD_RWDOPSUS>"));
    EXPECT_FALSE(f.Img_OpBox[3]->isHidden());
    EXPECT_EQ(f.self_getct, 5);
}

TEST_F(Reward, EntryListWithOwnNickStartsCounted)
{
    TFmEntRndReward f;
    f.ini_RwdRmInfo(6, 2, 10, 8, {}, rewards({{"me", 10}, {"", 0}}));
    // Only the row with the user's own nickname counts, which already uses up the allowance
    // although 8 boxes remain.
    EXPECT_EQ(f.self_getct, 1);
    EXPECT_FALSE(f.is_OpenEnabled());
    EXPECT_EQ(f.ListView_RwdIf->topLevelItemCount(), 2); // an empty nickname with real codes is kept
}

TEST_F(Reward, NotEnoughCopper)
{
    // One copper short of the price. With gold at hand the user gets a message, without it a
    // question; neither path sends an open request.
    env.user.omny_copp = 999;
    env.params.v.pmt_boxprc = 1000;
    for (bool gold : {true, false}) {
        SCOPED_TRACE(gold);
        env.user.omny_gold = gold ? 5 : 0;
        TFmEntRndReward f;
        f.ini_RwdRmInfo(6, 2, 10, 10, {}, {});
        f.doOpen_Box();
        EXPECT_EQ(env.host.take(), gold ? QStringList{"msg:need 1,000"} : QStringList{"ask:<LTRD_LTMSG_CPNTEH>"});
        // A refusal for lack of money leaves the button on, so the user can try again later.
        EXPECT_TRUE(f.is_OpenEnabled());
    }
}

TEST_F(Reward, LastBoxNewTurnAndEmptyTurn)
{
    TFmEntRndReward f;
    f.ini_RwdRmInfo(6, 2, 10, 1, {}, {});
    EXPECT_TRUE(f.is_OpenEnabled());
    // The second argument is the number of boxes left. At 0 the turn is over for everybody, even
    // for a user who opened none.
    f.dRec_RewardRmChged(2, 0, 86, 0, QStringLiteral("other"), 300);
    EXPECT_FALSE(f.is_OpenEnabled());
    EXPECT_TRUE(f.get_FrameTitleInfo().endsWith(QStringLiteral("<ROOM_GMOVER>")));
    f.doOpen_Box();
    EXPECT_TRUE(f.get_ChatText().contains(QStringLiteral("boxes gone")));
    EXPECT_TRUE(env.host.take().isEmpty());

    // A new turn replaces the number, clears the list and allows opening again; the host is asked
    // to renew the caption.
    f.dRec_RewardRmNewOpen(3, 5);
    EXPECT_EQ(env.host.take(), QStringList{"caption"});
    EXPECT_EQ(f.rwd_turn, 3);
    EXPECT_EQ(f.ListView_RwdIf->topLevelItemCount(), 0);
    EXPECT_TRUE(f.is_OpenEnabled());
    EXPECT_TRUE(f.get_FrameTitleInfo().endsWith(QStringLiteral("<LTRD_NWPING>")));

    // A turn that starts with no boxes is over at once and shows no countdown. The take() below
    // only drops its caption request.
    f.dRec_RewardRmNewOpen(4, 0);
    env.host.take();
    EXPECT_TRUE(f.STime_Rmd->isHidden());
    EXPECT_FALSE(f.is_OpenEnabled());
    EXPECT_TRUE(f.get_FrameTitleInfo().endsWith(QStringLiteral("<ROOM_GMOVER>")));

    f.dRec_OpenBox_Error(7);
    EXPECT_EQ(env.host.take(), QStringList{"msg:err7"});
}

TEST_F(Reward, ManagerWatchesOnly)
{
    env.user.ustp_ptf = USTPPTF_MNG;
    TFmEntRndReward f;
    f.ini_RwdRmInfo(6, 2, 10, 10, {}, {});
    EXPECT_FALSE(f.is_OpenEnabled());
    f.dRec_RewardRmNewOpen(3, 5);
    EXPECT_FALSE(f.is_OpenEnabled());
    f.doOpen_Box();
    // The caption request of the new turn is the only one: doOpen_Box sent nothing for the
    // manager.
    EXPECT_EQ(env.host.take(), QStringList{"caption"});
    // The end of the entry countdown leaves him watching too.
    env.host.dwRunning = true;
    env.host.dwct = 5;
    f.dRec_RewardRmNewOpen(4, 5);
    EXPECT_TRUE(f.Timer_DwCt->isActive());
    env.host.dwct = -1;
    f.Timer_DwCtTimer();
    EXPECT_FALSE(f.Timer_DwCt->isActive());
    EXPECT_FALSE(f.is_OpenEnabled());
}

TEST_F(Reward, BoxPictureOpensAndResultsShowTheirPictures)
{
    const QImage box = NamedPictures::solid(Qt::darkRed, 64), ok = NamedPictures::solid(Qt::green, 32),
                 no = NamedPictures::solid(Qt::gray, 32);
    // Must exist before the form, whose box icon is already compared right after construction.
    NamedPictures pics(
        {{QStringLiteral("RwdPng_Box"), box}, {QStringLiteral("RwdPng_Ok"), ok}, {QStringLiteral("RwdPng_No"), no}});
    TFmEntRndReward f;
    // Converted because images of different formats do not compare equal, and a pixmap may come
    // back in another format.
    EXPECT_EQ(f.Img_BoxOpS->icon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32), box);
    f.ini_RwdRmInfo(6, 2, 10, 10, {}, {});
    ASSERT_TRUE(f.Img_BoxOpS->isEnabled());
    // The box picture opens like the button, and is disabled with it.
    f.Img_BoxOpS->click();
    EXPECT_EQ(env.host.take(), QStringList{"open:6"});
    EXPECT_FALSE(f.Img_BoxOpS->isEnabled());
    EXPECT_FALSE(f.SBtn_Open->isEnabled());
    f.dRec_OpenBox(2, 0, "", "", "");
    // Amount 0 takes the failure picture, 500 the success picture in the next place.
    EXPECT_EQ(f.Img_OpBox[0]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), no);
    f.dRec_OpenBox(2, 500, "", "", "");
    EXPECT_EQ(f.Img_OpBox[1]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), ok);
}
