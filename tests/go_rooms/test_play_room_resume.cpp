#include "CPlayRoomRig.h"

#include "CKZGnrlTrsBean.h"
#include "CSShapeLabel.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace playroomresume_test {

TTENROGameRuleInfo resumeRule(int32_t owncol, int32_t road)
{
    TTENROGameRuleInfo r;
    r.time_base = 10;
    r.time_sec = 30;
    r.time_count = 3;
    r.stone_col = owncol;
    r.game_rule = 1;
    r.game_road = road;
    r.regt_count = 1;
    return r;
}

// A running game in room 7: "me" owns the room and plays black against "rival".
struct ResumeRig : TPlayRoomRig
{
    ResumeRig(bool start = true)
    {
        reg_GnrlTrs(); // the countdown's end (2150) is a general request
        frame->set_ClockSource([] { return int64_t(0); });
        if (!start)
            return;
        frame->USER_ROOM = std::make_unique<TTenroUserInfo>(frameHost.hall["10001"].get());
        frame->USER_CHALLENGER = std::make_unique<TTenroUserInfo>(frameHost.hall["10002"].get());
        frame->set_Rule(resumeRule(1, 19));
        frame->set_GameStart();
        sent();
    }
    int32_t mode() const { return frame->manager()->Now_Mod; }
    void disconnect(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            frame->dotm_disconnect();
    }
};

} // namespace playroomresume_test

using namespace playroomresume_test;

// The countdown shows 05 : 00 on its first tick and sends 2150 once, after the 300th.
TEST(PlayRoomResume, CountdownSendsItsEndOnce)
{
    ResumeRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    EXPECT_TRUE(f.manager()->IS_INDISCONT);
    EXPECT_TRUE(f.is_LkOnInGming());
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_FALSE(f.Timer_HeatBeat->isActive());
    EXPECT_TRUE(f.Timer_DisCt->isActive());
    EXPECT_FALSE(f.ShpLabel_DisCont->isHidden());
    EXPECT_EQ(rig.boxes.notices, QStringList{"rival MSG_DISCONNECTSONE"});
    rig.disconnect(1);
    EXPECT_EQ(f.ShpLabel_DisCont->Caption(), QStringLiteral("05 : 00"));
    rig.disconnect(298);
    EXPECT_EQ(f.ShpLabel_DisCont->Caption(), QStringLiteral("00 : 02"));
    EXPECT_TRUE(rig.sent().isEmpty());
    rig.disconnect(1);
    EXPECT_EQ(f.ShpLabel_DisCont->Caption(), QStringLiteral("00 : 01"));
    EXPECT_EQ(rig.sent(), QStringList{"0/1203 7"});
    EXPECT_FALSE(f.Timer_DisCt->isActive());
    EXPECT_TRUE(f.ShpLabel_DisCont->isHidden());
    rig.disconnect(5); // late ticks of the ended countdown
    f.dotm_stopdisconnect();
    EXPECT_TRUE(rig.sent().isEmpty());
    // The server decides: the absent player lost on time, an own win.
    f.dotm_gmtmoverflow(QStringLiteral("10002"), QStringLiteral("rival"));
    EXPECT_EQ(rig.mode(), PLAYMOD_NONE);
    EXPECT_FALSE(f.manager()->IS_INDISCONT);
}

// The countdown, hidden until a player goes, has its whole room in the game-information panel once
// shown, on a room already laid out; it gives the room back when it goes.
TEST(PlayRoomResume, CountdownIsSeenWholeBesideTheBoard)
{
    ResumeRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.window()->show();
    QCoreApplication::processEvents();
    const int before = f.Panel_GmInfo->height();
    f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    rig.disconnect(1);
    QCoreApplication::processEvents();
    const QWidget *l = f.ShpLabel_DisCont;
    ASSERT_TRUE(l->isVisible());
    EXPECT_GT(l->height(), 0);
    EXPECT_TRUE(f.Panel_GmInfo->rect().contains(l->geometry()))
        << l->y() << "+" << l->height() << " in " << f.Panel_GmInfo->height();
    EXPECT_TRUE(f.Panel_GMUsBase->rect().contains(f.Panel_GmInfo->geometry()));
    f.dotm_ReContinueGameOther(500, 2, 400, 1, QStringLiteral("10001"), QStringLiteral("10002"),
                               QStringLiteral("10001"));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Panel_GmInfo->height(), before);
}

// A watcher's countdown ends without a request.
TEST(PlayRoomResume, LookOnCountdownSendsNothing)
{
    ResumeRig rig(false);
    rig.frame->set_RMType_GMLkOn();
    rig.frame->dotrs_SomeOneDisConnect(QStringLiteral("10002"), QString());
    EXPECT_TRUE(rig.frame->Timer_DisCt->isActive());
    EXPECT_FALSE(rig.frame->manager()->IS_INDISCONT);
    EXPECT_TRUE(rig.boxes.notices.isEmpty());
    rig.disconnect(300);
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_FALSE(rig.frame->Timer_DisCt->isActive());
}

// A player room without a game has nothing to count down.
TEST(PlayRoomResume, NoCountdownWithoutAGame)
{
    ResumeRig rig(false);
    rig.frame->dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    EXPECT_FALSE(rig.frame->Timer_DisCt->isActive());
    rig.disconnect(300);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// The opponent's return cancels a running count and resumes play with the server's clocks.
TEST(PlayRoomResume, OpponentReturnCancelsTheCountdown)
{
    ResumeRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    rig.disconnect(100);
    f.Time_BK_Sec = 3;
    f.dotm_ReContinueGameOther(500, 2, 400, 1, QStringLiteral("10001"), QStringLiteral("10002"),
                               QStringLiteral("10001"));
    EXPECT_FALSE(f.Timer_DisCt->isActive());
    EXPECT_TRUE(f.ShpLabel_DisCont->isHidden());
    EXPECT_EQ(f.time_discont, 300);
    EXPECT_FALSE(f.manager()->IS_INDISCONT);
    EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    EXPECT_TRUE(f.Timer_HeatBeat->isActive());
    EXPECT_EQ(f.Time_BK_Base, 500);
    EXPECT_EQ(f.Time_BK_Ct, 2);
    EXPECT_EQ(f.Time_WT_Base, 400);
    EXPECT_EQ(f.Time_WT_Ct, 1);
    EXPECT_EQ(f.Time_BK_Sec, 30);
    EXPECT_TRUE(f.manager()->Game_Turn); // the board keeps its side to move
    EXPECT_EQ(rig.boxes.notices.last(), QStringLiteral("rival MSG_DISCTCOMBACK"));
    rig.disconnect(300);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// The clocks after the opponent's return are the server's, counted from the message as on the
// returner's screen: the part of a second run before the break is not carried into the turn.
TEST(PlayRoomResume, ClocksAfterAReturnCarryNothingFromBeforeTheBreak)
{
    ResumeRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    int64_t now = 0;
    f.set_ClockSource([&now] { return now; });
    f.set_CalTimerEnabled(true); // black's turn runs from 0
    now = 700;
    f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    now = 60000;
    f.dotm_ReContinueGameOther(500, 2, 400, 1, QStringLiteral("10001"), QStringLiteral("10002"),
                               QStringLiteral("10001"));
    now = 60400;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 500);
    now = 61000;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 499);
}

// A return for a room or a user the hall does not know changes nothing; the count goes on.
TEST(PlayRoomResume, UnknownReturnChangesNothing)
{
    ResumeRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    f.dotm_ReContinueGameOther(1, 1, 1, 1, QString(), QStringLiteral("99999"), QString());
    rig.host.hallRoom = false;
    f.dotm_ReContinueGameOther(1, 1, 1, 1, QString(), QStringLiteral("10002"), QString());
    EXPECT_TRUE(f.Timer_DisCt->isActive());
    EXPECT_TRUE(f.manager()->IS_INDISCONT);
    EXPECT_EQ(f.Time_BK_Base, 600);
    rig.disconnect(300);
    EXPECT_EQ(rig.sent(), QStringList{"0/1203 7"});
}

// Every resumption leaves counting: marking (3) and a finished own count (5) alike.
TEST(PlayRoomResume, ReturnClearsCountingInModesThreeAndFive)
{
    for (int32_t mode : {PLAYMOD_CALC, PLAYMOD_CALCDONE, PLAYMOD_PAUSE}) {
        ResumeRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        f.manager()->Now_Mod = mode;
        f.CLOver_Self = f.CLOver_Other = true;
        f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
        f.dotm_ReContinueGameOther(500, 2, 400, 1, QString(), QStringLiteral("10002"), QString());
        EXPECT_EQ(rig.mode(), PLAYMOD_PLAY) << mode;
        EXPECT_FALSE(f.CLOver_Self) << mode;
        EXPECT_FALSE(f.CLOver_Other) << mode;
    }
}

// The returned player takes the empty slot; colours follow the shown nicknames.
TEST(PlayRoomResume, ColoursFromNicknamesOnAReturn)
{
    ResumeRig rig(false);
    TFramePlayGoRoom &f = *rig.frame;
    f.USER_ROOM = std::make_unique<TTenroUserInfo>(rig.frameHost.hall["10001"].get());
    f.set_Rule(resumeRule(2, 19));
    f.manager()->Now_Mod = PLAYMOD_PLAY;
    f.bk_nickname_show = QStringLiteral("rival");
    f.wt_nickname_show = QStringLiteral("me");
    f.dotm_ReContinueGameOther(500, 2, 400, 1, QString(), QStringLiteral("10002"), QString());
    ASSERT_TRUE(f.USER_CHALLENGER);
    EXPECT_EQ(f.USER_CHALLENGER->user_id, QStringLiteral("10002"));
    EXPECT_EQ(f.gmusid_fst, QStringLiteral("10002"));
    EXPECT_EQ(f.gmusid_sct, QStringLiteral("10001"));
    EXPECT_EQ(f.bk_nickname_show, QStringLiteral("rival"));
    EXPECT_EQ(f.is_SelfIsFirst(), 2);
}

// The own return rebuilds the game on a fresh room: players, turn, clocks, the own passes (moves
// off a 9x9 board) and the draw offers made.
TEST(PlayRoomResume, OwnReturnRebuildsTheGame)
{
    ResumeRig rig(false);
    TFramePlayGoRoom &f = *rig.frame;
    const QList<TTenroStone> moves{
        TTenroStone(2, 2, 1, 0),   TTenroStone(9, 9, 2, 1),   TTenroStone(3, 3, 1, 2),
        TTenroStone(-1, -1, 2, 3), TTenroStone(-1, -1, 1, 4), TTenroStone(4, 4, 2, 5),
    };
    f.dotm_ReContinueGameSelf(500, 2, 400, 1, QStringLiteral("10001"), false, QStringLiteral("10002"), 2,
                              resumeRule(2, 9), moves, {QStringLiteral("10001"), QStringLiteral("10002")});
    EXPECT_EQ(f.sf_pass_count, 2);
    EXPECT_EQ(f.AppStdOff_Count, 2);
    ASSERT_TRUE(f.USER_ROOM && f.USER_CHALLENGER);
    EXPECT_EQ(f.USER_ROOM->user_id, QStringLiteral("10002"));
    EXPECT_EQ(f.USER_CHALLENGER->user_id, QStringLiteral("10001"));
    EXPECT_EQ(f.bk_nickname_show, QStringLiteral("rival"));
    EXPECT_EQ(f.wt_nickname_show, QStringLiteral("me"));
    EXPECT_EQ(f.is_SelfIsFirst(), 2);
    EXPECT_TRUE(f.manager()->Game_Turn);
    EXPECT_FALSE(f.manager()->Is_BlackTurn);
    EXPECT_EQ(f.manager()->Game_Rule.stone_col, 2);
    EXPECT_EQ(f.get_RoomType(), FRMTP_PLAY);
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_PLAY);
    EXPECT_EQ(f.Time_WT_Base, 400);
    EXPECT_EQ(f.Time_WT_Ct, 1);
    EXPECT_EQ(f.Time_BK_Sec, 30);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    EXPECT_TRUE(f.Timer_HeatBeat->isActive());
    int32_t t = 0, c = 0;
    f.get_BsTimeAndSctCt(t, c);
    EXPECT_EQ(t, 400);
    // The own limit counts the passes made before the crash.
    rig.params.v.pmt_gmgo_passct = 3;
    f.game_to_GamePass(false);
    EXPECT_EQ(rig.sent().size(), 1);
    f.game_to_GamePass(true);
    f.game_to_GamePass(false);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// A 0/1201 naming an opponent the hall does not know, or a colour that is none, changes nothing.
TEST(PlayRoomResume, OwnReturnAgainstAnUnknownOpponentChangesNothing)
{
    ResumeRig rig(false);
    TFramePlayGoRoom &f = *rig.frame;
    const int32_t bk0 = f.Time_BK_Base;
    f.dotm_ReContinueGameSelf(500, 2, 400, 1, QStringLiteral("10001"), true, QStringLiteral("99999"), 1,
                              resumeRule(1, 19), {}, {});
    TTENROGameRuleInfo nocol = resumeRule(0, 19);
    f.dotm_ReContinueGameSelf(500, 2, 400, 1, QStringLiteral("10001"), true, QStringLiteral("10002"), 1, nocol, {}, {});
    EXPECT_FALSE(f.USER_ROOM);
    EXPECT_FALSE(f.USER_CHALLENGER);
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_NONE);
    EXPECT_EQ(f.AppStdOff_Count, 0);
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_FALSE(f.Timer_HeatBeat->isActive());
    EXPECT_EQ(f.Time_BK_Base, bk0);
}

// Void and invalid games: the player room ignores the void notice; not valid ends the game.
TEST(PlayRoomResume, VoidAndInvalidGames)
{
    ResumeRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
    f.dotm_gmfail();
    EXPECT_TRUE(f.Timer_DisCt->isActive());
    EXPECT_TRUE(f.is_InGaming());
    f.net_RecGmNotValid();
    EXPECT_EQ(rig.mode(), PLAYMOD_NONE);
    EXPECT_FALSE(f.Timer_DisCt->isActive());
    EXPECT_TRUE(f.ShpLabel_DisCont->isHidden());
    rig.disconnect(300);
    EXPECT_TRUE(rig.sent().isEmpty());
}
