#include "ICPlayRoomRig.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroUtils.h"

#include <QApplication>

#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

namespace ichs_play_room_test {

// Starting and moving: the own move goes out with the own time after the increment; a claim
// follows the move; the echo of the own move only sets the clock.
TEST(ICPlayRoom, StartMoveAndEcho)
{
    TRoomRig r;
    r.start(1, 600, 5);
    EXPECT_EQ(r.room.get_RoomType(), 2);
    EXPECT_TRUE(r.room.is_InPlyGming());
    EXPECT_TRUE(r.room.is_OwnGmPlying());
    EXPECT_EQ(r.room.is_SelfIsFirst(), 1);
    EXPECT_EQ(r.room.Time_WT_Base, 600);
    EXPECT_TRUE(r.room.memo_Text().contains("<GAME_READYGO>"));
    EXPECT_TRUE(r.room.Timer_Cal->isActive());

    r.room.doself_GoStone({4, 6}, {4, 4}, -1, KZIC_MV_NORMAL);
    EXPECT_EQ(r.sent(), QStringList{R"(0/30101 [7,"10001",605,4,6,4,4,-1])"});
    r.room.doself_GoStone({4, 6}, {4, 4}, -1, KZIC_MV_ILLEGAL);
    EXPECT_TRUE(r.sent().isEmpty());
    r.room.doself_GoStone({3, 0}, {7, 4}, 12, KZIC_MV_MATE);
    EXPECT_EQ(r.sent(), (QStringList{R"(0/30101 [7,"10001",610,3,0,7,4,12])", "0/30114 7"}));
    EXPECT_EQ(r.room.Mng_GamePlay->Mng_Mode, TKZICGMPlayMng::MD_PAUSE);

    // The echo: the board stays, the clock takes the carried value.
    const auto before = r.room.Mng_GamePlay->the_board->play_history.stone_movs.size();
    r.room.doother_GoStone("10001", {4, 6}, {4, 4}, 590, -1);
    EXPECT_EQ(r.room.Mng_GamePlay->the_board->play_history.stone_movs.size(), before);
    EXPECT_EQ(r.room.Time_WT_Base, 590);
}

// A received move the board refuses hands over no turn and says the boards differ.
TEST(ICPlayRoom, RefusedReceivedMoveHandsOverNoTurn)
{
    TRoomRig r;
    r.start(2, 600);
    ASSERT_FALSE(r.room.Mng_GamePlay->Game_Turn);
    r.room.doother_GoStone("u1", {4, 6}, {4, 3}, 580, -1); // e2-e5 is no move
    EXPECT_FALSE(r.room.Mng_GamePlay->Game_Turn);
    EXPECT_TRUE(r.room.memo_Text().contains("<MSG_ICBDOUTSTEP>"));
    EXPECT_EQ(r.room.Time_WT_Base, 600);
    r.room.doother_GoStone("u1", {4, 6}, {4, 4}, 580, -1);
    EXPECT_TRUE(r.room.Mng_GamePlay->Game_Turn);
    EXPECT_EQ(r.room.Time_WT_Base, 580);
    // From an empty square: ignored.
    r.room.doother_GoStone("u1", {0, 4}, {0, 3}, 1, -1);
    EXPECT_EQ(r.room.Time_WT_Base, 580);
}

// The own clock running out sends one time-out; a game without a limit never does; a player
// back with nothing left runs out at the next tick.
TEST(ICPlayRoom, TimeOutOnceAndNoLimit)
{
    TRoomRig r;
    r.start(1, 2);
    for (int i = 0; i < 5; ++i)
        r.pass();
    EXPECT_EQ(r.sent(), QStringList{"0/30112 7"});

    TRoomRig n;
    n.start(1, 0, 10);
    for (int i = 0; i < 5; ++i)
        n.pass();
    n.room.doself_GoStone({4, 6}, {4, 4}, -1, KZIC_MV_NORMAL);
    EXPECT_EQ(n.sent(), QStringList{R"(0/30101 [7,"10001",-1,4,6,4,4,-1])"});
    EXPECT_EQ(n.room.SpTm_Wt_AllTm->text(), "0");

    TRoomRig b;
    b.room.add_userList({"10001", "u1"});
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    b.room.dotm_ReCCmBackToGmSelf(0, 300, "10001", "u1", false, 1, 0, rule, {}, {"10001", "u1"});
    EXPECT_EQ(b.room.Time_WT_Base, 0);
    b.sent();
    b.pass();
    EXPECT_EQ(b.sent(), QStringList{"0/30112 7"});
}

// Take-back answered yes removes two plies; draw offers stop at three.
TEST(ICPlayRoom, TakeBackAndDrawOffers)
{
    TRoomRig r;
    r.start(2, 600);
    r.room.doother_GoStone("u1", {4, 6}, {4, 4}, 600, -1);
    r.room.Mng_GamePlay->rec_GoStone({4, 1}, {4, 3}, 0); // stands for the own move on the board
    r.room.doother_GoStone("u1", {6, 7}, {5, 5}, 600, -1);
    r.host.answers = {true};
    r.room.do_RecRegApp();
    EXPECT_EQ(r.room.Mng_GamePlay->the_board->play_history.stone_movs.size(), 1);
    EXPECT_EQ(r.sent(), QStringList{"0/30103 [7,T]"});

    r.host.answers = {true, true, true};
    for (int i = 0; i < 3; ++i) {
        r.room.Btn_StandOffClick();
        r.room.do_RecStdOffRsp(false);
    }
    EXPECT_EQ(r.sent(), (QStringList{"0/30108 7", "0/30108 7", "0/30108 7"}));
    r.room.Btn_StandOffClick();
    EXPECT_TRUE(r.sent().isEmpty());
    EXPECT_TRUE(r.room.memo_Text().contains("<MSG_GMRMSTDOFFOVF>"));
}

// The room's own game events reach the chat pane as the notices of the other rooms: the draw-offer
// count as the blue manager notice, the result as the red result notice with its picture.
TEST(ICPlayRoom, DrawOffersAndResultAreNoticesInTheChatPane)
{
    TRoomRig r;
    r.dic.texts.insert("MSG_GMRMSTDOFF", "offers-left:%2%/%1%");
    r.dic.texts.insert("MSG_GMOVWTW_L", "white-wins-by-resignation");
    r.start(1, 600);
    const auto line = [&](const QString &text) {
        const QStringList blocks = r.room.Web_Chat->toHtml().split(QStringLiteral("</p>"));
        for (const QString &b : blocks)
            if (b.contains(text))
                return b;
        return QString();
    };
    r.host.answers = {true};
    r.room.Btn_StandOffClick();
    const QString offer = line("offers-left:2/3");
    ASSERT_FALSE(offer.isEmpty()) << r.room.Web_Chat->toHtml().toStdString();
    EXPECT_TRUE(offer.contains("#0000ff")) << offer.toStdString();
    EXPECT_TRUE(offer.contains("&gt;")) << offer.toStdString();

    r.room.do_RecGmOverRst("u1", "WL+");
    const QString result = line("white-wins-by-resignation");
    ASSERT_FALSE(result.isEmpty()) << r.room.Web_Chat->toHtml().toStdString();
    EXPECT_TRUE(result.contains("gmnt_3.gif")) << result.toStdString();
    // the result notice's red, as the pane shows it (readable on its face)
    EXPECT_TRUE(result.contains("#d00000")) << result.toStdString();
}

struct TOverCase
{
    const char *code;
    const char *flag;
    int flashWhite, flashBlack, flashWatcher;
};

// The end of a game: flags and animation by result, the record saved by the player, the owner's
// room stays a play room and the other player's becomes a watcher's.
TEST(ICPlayRoom, GameOverFlagsFlashAndRoomType)
{
    const TOverCase cases[] = {
        {"WM+", "WT", 2, 4, 2}, {"WM-", "BK", 5, 1, 1}, {"WE+", "WT", 2, 4, 2},      {"WE-", "BK", 5, 1, 1},
        {"SEQ", "EQ", 7, 7, 7}, {"WJ+", "WT", 2, 4, 2}, {"NOUSE", "EQ", -1, -1, -1},
    };
    for (const TOverCase &c : cases) {
        EXPECT_EQ(TFrameICHSPlayRoom::get_FlashId(c.code, 1), c.flashWhite) << c.code;
        EXPECT_EQ(TFrameICHSPlayRoom::get_FlashId(c.code, 2), c.flashBlack) << c.code;
        EXPECT_EQ(TFrameICHSPlayRoom::get_FlashId(c.code, -1), c.flashWatcher) << c.code;
        TRoomRig r;
        r.start(1, 600);
        r.room.do_RecGmOverRst("u1", c.code);
        EXPECT_EQ(r.room.shown_Flag(), c.flag) << c.code;
        EXPECT_FALSE(r.room.Is_InGaming()) << c.code;
        EXPECT_EQ(r.room.get_RoomType(), 2) << c.code;
        EXPECT_EQ(r.host.saved, 1) << c.code;
        EXPECT_EQ(r.host.savedResult, c.code) << c.code;
    }
    TRoomRig o;
    o.start(2, 600, 0, false);
    o.room.do_RecGmOverRst("", "WT+");
    EXPECT_EQ(o.room.get_RoomType(), 3);
    EXPECT_EQ(o.host.saved, 1);
}

// The reconnection countdown: "05 : 00", 2150 after the 300th tick, only in a play room.
TEST(ICPlayRoom, DisconnectionCountdown)
{
    TRoomRig r;
    r.start(1, 600);
    r.room.dotrs_SOneDisConnect("u1", "Nu1");
    EXPECT_EQ(r.room.ShpLabel_DisCont->text(), "05 : 00");
    EXPECT_TRUE(r.room.Mng_GamePlay->Is_InDiscont);
    const int before = TTENRONETTransActionRoot::get_UnsentCount();
    TKZIChsTrsBean bean;
    for (int i = 0; i < 299; ++i)
        r.room.Timer_DisCtTimer();
    EXPECT_EQ(TTENRONETTransActionRoot::get_UnsentCount(), before);
    EXPECT_EQ(r.room.ShpLabel_DisCont->text(), "00 : 02");
    r.room.Timer_DisCtTimer();
    EXPECT_EQ(r.room.ShpLabel_DisCont->text(), "00 : 01");
    EXPECT_TRUE(r.room.ShpLabel_DisCont->isHidden());
    EXPECT_EQ(TTENRONETTransActionRoot::get_UnsentCount(), before + 1);
    EXPECT_EQ(TTENRONETTransActionRoot::get_LastUnsentId(), 2150);

    // The opponent back: clocks from the carried times, input again.
    r.room.dotm_ReCCmBackToGmOther("u1", false, true, 500, 400);
    EXPECT_FALSE(r.room.Mng_GamePlay->Is_InDiscont);
    EXPECT_EQ(r.room.Time_WT_Base, 500);
    EXPECT_EQ(r.room.Time_BK_Base, 400);
}

// Watching: a running game entered with its moves; a review step carrying an index jumps to it.
TEST(ICPlayRoom, WatchingAndReviewSteps)
{
    TRoomRig r;
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    const QList<KZIC_MOVPOS> moves{mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3")};
    r.room.ini_RmInfo_SAT(rule, moves, {"u1", "u2"}, "u1", "u2", "Nu1", "Nu2", 5, 6, true, 300, 200);
    EXPECT_EQ(r.room.get_RoomType(), 3);
    EXPECT_TRUE(r.room.Is_BlackTurn);
    EXPECT_EQ(r.room.Time_WT_Base, 300);
    EXPECT_EQ(r.room.Time_BK_Base, 200);
    r.room.doother_GoStone("u2", sq("b8"), sq("c6"), 190, -1);
    EXPECT_EQ(r.room.Time_BK_Base, 190);
    EXPECT_FALSE(r.room.Is_BlackTurn);

    TRoomRig f;
    f.room.ini_RmInfo_FPSingle(rule, moves, {"u1"}, "Nu1", "Nu2", 5, 6, "WL+", "u1", "u1", 3);
    EXPECT_EQ(f.room.Mng_GamePlay->Index_QPStep, 3);
    f.room.fp_RecStep(ICFP_BKONE, 1);
    EXPECT_EQ(f.room.Mng_GamePlay->Index_QPStep, 1);
    f.room.fp_RecStep(ICFP_FDONE, -1);
    EXPECT_EQ(f.room.Mng_GamePlay->Index_QPStep, 2);
    // A watcher holds no review power: the review buttons stay disabled.
    EXPECT_FALSE(f.room.Btn_FPNext->isEnabled());
    EXPECT_TRUE(f.sent().isEmpty());
}

// A watcher who comes after the game, or into its review, reads the game's players, terms and
// result as the players read them; the clocks, whose times the room's state does not carry, are
// not shown.
TEST(ICPlayRoom, LateWatcherReadsTheFinishedGamesInformation)
{
    TKZIChsGameRuleInfo rule;
    rule.game_type = 2;
    rule.time_base = 900;
    rule.time_step = 3;
    const QList<KZIC_MOVPOS> moves{mv("e2", "e4"), mv("e7", "e5")};
    for (const int regret : {3, 0})
        for (const bool review : {false, true}) {
            rule.regt_count = regret;
            TRoomRig r;
            if (review)
                r.room.ini_RmInfo_FPSingle(rule, moves, {"u1"}, "Nu1", "Nu2", 5, 6, "WL+", "u1", "u1", 1);
            else
                r.room.ini_RmInfo_OVR(rule, moves, {"u1"}, "Nu1", "Nu2", 5, 6, "WL+", "u1");
            const QStringList memo = r.room.memo_Text().split(QLatin1Char('\n'));
            const QStringList want{"----------",
                                   "<GAME_WHITE> : Nu1" + TTenroUtils::get_ParenStr(TKZICQiPu::get_QPSvStr_UsLev("5")),
                                   "<GAME_BLACK> : Nu2" + TTenroUtils::get_ParenStr(TKZICQiPu::get_QPSvStr_UsLev("6")),
                                   "<GAME_TPFDSP>",
                                   TTenroUtils::get_LmtmCaption(900),
                                   "<GAME_ONESTEPADSEC> : 3",
                                   regret ? QStringLiteral("<GAME_PMTREGRET> : 3 <GAME_COUNTCAP>")
                                          : QStringLiteral("<GAME_NOTPMTREGRET>"),
                                   "<CAP_SGFRESULT> : " + TKZICQiPu::get_GameOverString("WL+")};
            EXPECT_EQ(memo.mid(memo.size() - want.size()), want) << review << regret;
            EXPECT_FALSE(r.room.memo_Text().contains("<CAP_SGFDATE>"));
            EXPECT_FALSE(r.room.SpTm_Wt_AllTm->isVisibleTo(&r.room));
            EXPECT_FALSE(r.room.SpTm_BK_AllTm->isVisibleTo(&r.room));
            EXPECT_FALSE(r.room.Timer_Cal->isActive());
        }
}

// A watcher entering a game one of whose players has left sees the countdown at once and the
// clocks stand; with neither player in the hall the room is left.
TEST(ICPlayRoom, WatcherOfAGameWithAPlayerGoneSeesTheCountdown)
{
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    const QList<KZIC_MOVPOS> moves{mv("e2", "e4")};
    for (const auto &[owner, rival] : {std::pair{"u1", "xgone"}, std::pair{"xgone", "u2"}}) {
        TRoomRig r;
        r.room.ini_RmInfo_SAT(rule, moves, {"u1", "u2"}, owner, rival, "Nu1", "Nu2", 5, 6, true, 300, 200);
        EXPECT_FALSE(r.room.ShpLabel_DisCont->isHidden()) << owner;
        EXPECT_EQ(r.room.ShpLabel_DisCont->text(), "05 : 00") << owner;
        EXPECT_FALSE(r.room.Timer_Cal->isActive()) << owner;
        EXPECT_FALSE(r.host.calls.join(' ').contains("close")) << owner;
    }
    TRoomRig both;
    both.room.ini_RmInfo_SAT(rule, moves, {"u1", "u2"}, "u1", "u2", "Nu1", "Nu2", 5, 6, true, 300, 200);
    EXPECT_TRUE(both.room.ShpLabel_DisCont->isHidden());
    EXPECT_TRUE(both.room.Timer_Cal->isActive());
    TRoomRig none;
    none.room.ini_RmInfo_SAT(rule, moves, {}, "xa", "xb", "Nu1", "Nu2", 5, 6, true, 300, 200);
    EXPECT_TRUE(none.host.calls.join(' ').contains("close"));
}

// The owner leads the review: start, steps with the replay index, free study with -1, the power
// handed over and taken back; once the power is elsewhere his buttons send nothing.
TEST(ICPlayRoom, OwnerLeadsTheReview)
{
    TRoomRig r;
    TKZIChsTrsBean bean;
    r.start(1, 600);
    r.room.Mng_GamePlay->rec_GoStone(sq("e2"), sq("e4"), 0);
    r.room.Mng_GamePlay->rec_GoStone(sq("e7"), sq("e5"), 0);
    r.room.do_RecGmOverRst("u1", "WL+");
    r.sent();
    r.room.fp_RecCanDs();
    EXPECT_TRUE(r.room.Btn_BgDiscuss->isEnabled());
    r.room.Btn_BgDiscuss->Click();
    EXPECT_EQ(r.room.Mng_GamePlay->Index_QPStep, 2);
    r.room.Btn_FPPres->Click();
    r.room.Btn_FPNext->Click();
    r.room.Btn_Study->Click();
    r.room.Btn_FPPres5->Click(); // nothing to take back in the study yet
    r.room.Btn_Restore->Click();
    r.room.fp_SelChgUser("u1");
    r.room.Btn_FPPres->Click();
    r.room.Btn_RecPower->Click();
    r.room.Btn_DiscussOver->Click();
    EXPECT_EQ(r.sent(), (QStringList{"0/30241 7", "0/30243 [7,1]", "0/30249 [7,2]", "0/30255 7", "0/30257 7",
                                     R"(0/30259 [7,"u1"])", "0/30261 7", "0/30269 7"}));
    EXPECT_FALSE(r.room.Is_InDiscuss);
}

// Coming back with moves that do not replay takes nothing over: a note, no game.
TEST(ICPlayRoom, ComeBackWhoseMovesDoNotReplayIsNotTaken)
{
    TRoomRig r;
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    r.room.dotm_ReCCmBackToGmSelf(300, 300, "10001", "u1", false, 1, 0, rule, {mv("e2", "e4"), mv("e2", "e4")},
                                  {"10001", "u1"});
    EXPECT_FALSE(r.room.Is_InGaming());
    EXPECT_EQ(r.room.get_RoomType(), 3);
    EXPECT_TRUE(r.room.Mng_GamePlay->the_board->play_history.stone_movs.isEmpty());
    EXPECT_TRUE(r.room.memo_Text().contains("<MSG_ICBDOUTSTEP>"));
    // Black moving first is no game either.
    r.room.dotm_ReCCmBackToGmSelf(300, 300, "10001", "u1", false, 1, 0, rule, {mv("e7", "e5")}, {"10001", "u1"});
    EXPECT_FALSE(r.room.Is_InGaming());
    // A good list is taken.
    r.room.dotm_ReCCmBackToGmSelf(300, 300, "10001", "u1", false, 1, 0, rule, {mv("e2", "e4"), mv("e7", "e5")},
                                  {"10001", "u1"});
    EXPECT_TRUE(r.room.is_InPlyGming());
    EXPECT_EQ(r.room.Mng_GamePlay->the_board->play_history.stone_movs.size(), 2);
}

// The chat line goes to the room's chat request as typed (spaces too); an empty line sends
// nothing; a filtered line shows the civility tip instead. The line is emptied every time.
TEST(ICPlayRoom, ChatLineGoesToTheRoom)
{
    TRoomRig r;
    r.room.Edit_ChatReturn();
    r.room.Edit_Chat->setText("  ");
    r.room.Edit_ChatReturn();
    r.room.Edit_Chat->setText("<b>hi</b>");
    r.room.Edit_ChatReturn();
    EXPECT_EQ(r.host.calls, (QStringList{"chat 7   ", "chat 7 <b>hi</b>"}));
    EXPECT_TRUE(r.room.Edit_Chat->text().isEmpty());
    r.room.Edit_Chat->setText("a badword here");
    r.room.Edit_ChatReturn();
    EXPECT_EQ(r.host.calls.size(), 2);
    EXPECT_TRUE(r.room.Edit_Chat->text().isEmpty());
    EXPECT_TRUE(r.room.Web_Chat->toPlainText().contains("be civil"));
}

// A rule note of the opponent's move (the third repetition coming): a box by the setting, a notice
// in the chat pane with the setting off or without settings; the own move's echo brings none.
TEST(ICPlayRoom, RuleNoteInABoxOrTheChatByTheSetting)
{
    QTemporaryDir dir;
    for (const int mode : {0, 1, 2}) { // settings box on, box off, no settings
        TRoomRig r;
        TTENROSettingInfoDic set{dir.path(), false};
        set.INFO_SYS_CGRuNtDlg_IC = mode == 0;
        TTENROSettingInfoDic *old = tenroCtx().SETTING_DIC;
        tenroCtx().SETTING_DIC = mode == 2 ? nullptr : &set;
        r.start(1, 600);
        const QPoint g1{6, 7}, f3{5, 5}, g8{6, 0}, f6{5, 2};
        for (int i = 0; i < 5; ++i) {
            const bool out = i % 2 == 0;
            r.room.Mng_GamePlay->rec_GoStone(out ? g1 : f3, out ? f3 : g1, 0); // the own knight
            r.room.doother_GoStone("u1", out ? g8 : f6, out ? f6 : g8, 600, -1);
        }
        ASSERT_TRUE(r.room.Mng_GamePlay->is_SysRuleJd_Note()) << mode;
        const QString note = r.room.Mng_GamePlay->get_SysRuleJd_Str();
        EXPECT_EQ(r.host.calls.filter("rulenote"), mode == 0 ? QStringList{"rulenote 7 " + note} : QStringList{})
            << mode;
        EXPECT_EQ(r.room.Web_Chat->toPlainText().contains(note), mode != 0) << mode;
        tenroCtx().SETTING_DIC = old;
    }
}

} // namespace ichs_play_room_test

namespace ichs_play_room_test {

// The clocks charge the time that really passed: a late tick counts every second, a move drops
// the part of a second its turn had begun, and only the tick's last second speaks the time left
// on the clock that runs.
TEST(ICPlayRoom, ClocksCountElapsedTimeAndSpeakTheRunningClock)
{
    TRoomRig r;
    r.rig.res->WAVEHANDLE_S9 = "s9";
    r.rig.res->WAVEHANDLE_S8 = "s8";
    r.rig.res->WAVEHANDLE_S5 = "s5";
    r.rig.res->WAVEHANDLE_S10M = "s10";
    r.rig.res->WAVEHANDLE_CSPF = "out";
    r.start(2, 13);
    // White (the other side) moves first: its clock runs, ticks late and early.
    r.pass(3400);
    EXPECT_EQ(r.room.Time_WT_Base, 10);
    EXPECT_EQ(r.room.Time_BK_Base, 13);
    EXPECT_EQ(r.rig.host.sounds, QList<QByteArray>{"s10"});
    r.pass(800); // 4.2 s: the early tick still counts its second
    EXPECT_EQ(r.room.Time_WT_Base, 9);
    r.pass(300);
    EXPECT_EQ(r.room.Time_WT_Base, 9);
    // White moves after 4.5 s; its received time wins and black's clock runs.
    r.room.doother_GoStone("u1", {4, 6}, {4, 4}, 9, -1);
    ASSERT_TRUE(r.room.Mng_GamePlay->Game_Turn);
    r.rig.host.sounds.clear();
    r.pass(5000);
    EXPECT_EQ(r.room.Time_BK_Base, 8);
    EXPECT_EQ(r.room.Time_WT_Base, 9);
    EXPECT_EQ(r.rig.host.sounds, QList<QByteArray>{"s8"});
    // Black moves after 5.6 s: it sends its counted time; the 0.6 s is not charged.
    r.ms += 600;
    r.room.Mng_GamePlay->rec_GoStone({4, 1}, {4, 3}, -1);
    r.room.Mng_GamePlay->Game_Turn = false;
    r.room.doself_GoStone({4, 1}, {4, 3}, -1, KZIC_MV_NORMAL);
    EXPECT_EQ(r.sent(), QStringList{R"(0/30101 [7,"10001",8,4,1,4,3,-1])"});
    r.room.doother_GoStone("u1", {6, 7}, {5, 5}, 9, -1);
    r.pass(400); // black's next turn starts from zero
    EXPECT_EQ(r.room.Time_BK_Base, 8);
    r.pass(600);
    EXPECT_EQ(r.room.Time_BK_Base, 7);
    // Muted countdown: the clock still runs, nothing speaks; running out sends one time-out.
    r.room.IS_SDPLAY = false;
    r.rig.host.sounds.clear();
    r.pass(60000);
    EXPECT_EQ(r.room.Time_BK_Base, -1);
    EXPECT_TRUE(r.rig.host.sounds.isEmpty());
    EXPECT_EQ(r.sent(), QStringList{"0/30112 7"});
    EXPECT_FALSE(r.room.Timer_Cal->isActive());
}

// A move charges the whole seconds of its turn and no part of one: 4.7 s cost 4 s, a move within
// a second costs nothing, on the mover's screen (the time he sends) and on the other's.
TEST(ICPlayRoom, AMoveChargesTheWholeSecondsOfItsTurn)
{
    TRoomRig r;
    r.start(1, 600); // the local user plays white
    const QPoint own[][2] = {{{4, 6}, {4, 4}}, {{6, 7}, {5, 5}}, {{5, 7}, {2, 4}}};
    const QPoint other[][2] = {{{4, 1}, {4, 3}}, {{1, 0}, {2, 2}}, {{6, 0}, {5, 2}}};
    const struct
    {
        int64_t ownMs, otherMs;
        int32_t ownLeft, otherSeen; // the time sent; the other's clock here just before his move
    } turns[] = {{4700, 4700, 596, 596}, {700, 700, 596, 596}, {1000, 1300, 595, 595}};
    for (int i = 0; i < 3; ++i) {
        r.pass(turns[i].ownMs);
        r.room.Mng_GamePlay->rec_GoStone(own[i][0], own[i][1], -1);
        r.room.Mng_GamePlay->Game_Turn = false;
        r.room.doself_GoStone(own[i][0], own[i][1], -1, KZIC_MV_NORMAL);
        EXPECT_EQ(r.sent().value(0).section(',', 2, 2), QString::number(turns[i].ownLeft)) << i;
        r.pass(turns[i].otherMs);
        EXPECT_EQ(r.room.Time_BK_Base, turns[i].otherSeen) << i;
        r.room.doother_GoStone("u1", other[i][0], other[i][1], turns[i].otherSeen, -1);
    }
    // Moves in quick succession, faster than the ticks: none costs a second.
    for (int i = 0; i < 4; ++i) {
        r.ms += 700;
        const bool out = i % 2 == 0;
        r.room.Mng_GamePlay->rec_GoStone(out ? QPoint{5, 5} : QPoint{6, 7}, out ? QPoint{6, 7} : QPoint{5, 5}, -1);
        r.room.Mng_GamePlay->Game_Turn = false;
        r.room.doself_GoStone(out ? QPoint{5, 5} : QPoint{6, 7}, out ? QPoint{6, 7} : QPoint{5, 5}, -1, KZIC_MV_NORMAL);
        EXPECT_EQ(r.sent().value(0).section(',', 2, 2), "595") << i;
        r.ms += 700;
        r.room.doother_GoStone("u1", out ? QPoint{5, 2} : QPoint{6, 0}, out ? QPoint{6, 0} : QPoint{5, 2}, 595, -1);
    }
    EXPECT_EQ(r.room.Time_WT_Base, 595);
    EXPECT_EQ(r.room.Time_BK_Base, 595);
}

// A player's screen and a watcher's who came in during the game (with whole seconds only) show
// the same clocks at every moment from the next move on: every screen counts each turn from the
// move that began it.
TEST(ICPlayRoom, AWatcherWhoComesLateShowsThePlayersClocks)
{
    TRoomRig p, w; // p plays white against u1; w watches
    p.start(1, 600);
    auto pass = [&](int64_t ms) {
        p.pass(ms);
        w.pass(ms);
    };
    const QPoint e2 = sq("e2"), e4 = sq("e4"), e7 = sq("e7"), e5 = sq("e5"), g1 = sq("g1"), f3 = sq("f3");
    // White 2.6 s, black 1.7 s; then the watcher comes in.
    p.pass(1000);
    p.pass(1000);
    p.ms += 600;
    p.room.Mng_GamePlay->rec_GoStone(e2, e4, -1);
    p.room.Mng_GamePlay->Game_Turn = false;
    p.room.doself_GoStone(e2, e4, -1, KZIC_MV_NORMAL);
    p.pass(1000);
    p.ms += 700;
    p.room.doother_GoStone("u1", e7, e5, p.room.Time_BK_Base, -1);
    ASSERT_EQ(p.room.Time_WT_Base, 598);
    ASSERT_EQ(p.room.Time_BK_Base, 599);
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    w.ms = p.ms;
    w.room.ini_RmInfo_SAT(rule, {mv("e2", "e4"), mv("e7", "e5")}, {"u1", "u2"}, "u1", "u2", "Nu1", "Nu2", 5, 6, true,
                          598, 599);
    auto same = [&](const char *when) {
        EXPECT_EQ(w.room.Time_WT_Base, p.room.Time_WT_Base) << when;
        EXPECT_EQ(w.room.Time_BK_Base, p.room.Time_BK_Base) << when;
    };
    // White 3.5 s.
    for (int i = 0; i < 3; ++i)
        pass(1000);
    pass(500);
    p.room.Mng_GamePlay->rec_GoStone(g1, f3, -1);
    p.room.Mng_GamePlay->Game_Turn = false;
    p.room.doself_GoStone(g1, f3, -1, KZIC_MV_NORMAL);
    ASSERT_EQ(p.room.Time_WT_Base, 595);
    w.room.doother_GoStone("u1", g1, f3, 595, -1);
    same("white moved");
    // Black's seconds fall at the same moments on both screens.
    for (const int64_t step : {300, 400, 300, 600, 400}) {
        pass(step);
        same("black thinks");
    }
    EXPECT_EQ(p.room.Time_BK_Base, 597);
}

// A diagram sent during a game waits for its end; one sent after it shows at once, once.
TEST(ICPlayRoom, DiagramsWaitForTheEndOfTheGame)
{
    TRoomRig r;
    r.start(1, 600);
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d1";
    d.sdgm_usid = "u1";
    d.sdgm_note = "look <here>";
    r.room.rec_UsScmDgm(d);
    EXPECT_FALSE(r.room.Web_Chat->toPlainText().contains("look <here>"));
    EXPECT_EQ(r.room.List_HdDgm.size(), 1u);
    r.room.do_RecGmOverRst("u1", "WL+");
    EXPECT_TRUE(r.room.List_HdDgm.empty());
    EXPECT_EQ(r.room.List_ShowDgm->get_size(), 1);
    const QString chat = r.room.Web_Chat->toPlainText();
    EXPECT_TRUE(chat.contains("look <here>")) << chat.toStdString();
    EXPECT_TRUE(chat.contains("Nu1"));
    d.sdgm_id = "d2";
    r.room.rec_UsScmDgm(d);
    r.room.rec_UsScmDgm(d); // the same id again: shown once
    EXPECT_EQ(r.room.List_ShowDgm->get_size(), 2);
    EXPECT_EQ(r.room.Web_Chat->toPlainText().count("look <here>"), 2);
}

// The user menu: the owner sees the opponent's put-out entry but cannot use it; a blocked user
// gets no mail, friend, blocked-list or challenge entries; during a review the owner hands the
// review power over from the menu.
TEST(ICPlayRoom, UserMenuEntriesAndReviewPowerHandOver)
{
    TRoomRig r;
    TKZIChsTrsBean bean;
    r.host.user("u1")->us_ichs_isinvated = true;
    r.host.user("u2")->us_ichs_isinvated = true;
    r.host.user("u2")->user_act = USACT_WAIT;
    r.start(1, 600);
    r.room.set_MenuOpe("u1");
    EXPECT_TRUE(r.room.MenuUs_TickOff->isVisible());
    EXPECT_FALSE(r.room.MenuUs_TickOff->isEnabled());
    EXPECT_TRUE(r.room.MenuUs_ForbidMsg->isEnabled());
    EXPECT_FALSE(r.room.MenuUs_UsDisOwner->isEnabled());
    r.room.set_MenuOpe("u2");
    EXPECT_TRUE(r.room.MenuUs_TickOff->isEnabled());
    EXPECT_TRUE(r.room.MenuUs_SdMsg->isEnabled());
    EXPECT_TRUE(r.room.MenuUs_PlayApply->isEnabled());
    r.room.MenuUs_PlayApply->trigger();
    EXPECT_TRUE(r.host.calls.contains("apply 2 u2"));
    EXPECT_TRUE(r.room.Web_Chat->toPlainText().contains("applied"));
    r.host.blocked = {"u2"};
    r.room.set_MenuOpe("u2");
    for (QAction *a : {r.room.MenuUs_SdMsg, r.room.MenuUs_UsAddFd, r.room.MenuUs_UsSetPris, r.room.MenuUs_PlayApply})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(r.room.MenuUs_Usinfo->isEnabled());
    r.room.set_MenuOpe("x-unknown");
    EXPECT_FALSE(r.room.MenuUs_Usinfo->isEnabled());

    r.room.do_RecGmOverRst("u1", "WL+");
    r.room.fp_RecCanDs();
    r.room.Btn_BgDiscuss->Click();
    r.sent();
    r.room.set_MenuOpe("u2");
    ASSERT_TRUE(r.room.MenuUs_UsDisOwner->isEnabled());
    r.room.MenuUs_UsDisOwner->trigger();
    EXPECT_EQ(r.sent(), QStringList{R"(0/30259 [7,"u2"])"});
    EXPECT_EQ(r.room.DsChg_UsID, "u2");
}

// The add-mark box works only in free study for the power holder and is cleared when it ends.
TEST(ICPlayRoom, AddMarkBoxOnlyInFreeStudy)
{
    TRoomRig r;
    TKZIChsTrsBean bean;
    r.start(1, 600);
    r.room.Mng_GamePlay->rec_GoStone(sq("e2"), sq("e4"), 0);
    r.room.do_RecGmOverRst("u1", "WL+");
    r.room.fp_RecCanDs();
    r.room.Btn_BgDiscuss->Click();
    EXPECT_FALSE(r.room.ChkBox_AddMark->isEnabled());
    r.room.Btn_Study->Click();
    ASSERT_TRUE(r.room.ChkBox_AddMark->isEnabled());
    r.room.ChkBox_AddMark->setChecked(true);
    EXPECT_EQ(r.room.Mng_GamePlay->add_mode, 2);
    r.room.Btn_Restore->Click();
    EXPECT_FALSE(r.room.ChkBox_AddMark->isEnabled());
    EXPECT_FALSE(r.room.ChkBox_AddMark->isChecked());
    EXPECT_EQ(r.room.Mng_GamePlay->add_mode, -1);
}

// A watched room follows its owner: a new game whose opponent the hall no longer knows, a review
// or a study line whose owner it does not know, make the watcher leave the room; a new game in a
// room without an owner changes nothing.
TEST(ICPlayRoom, AWatcherLeavesARoomWhosePlayersAreGone)
{
    struct Case
    {
        const char *name;
        const char *owner; // "" none; "x.." is unknown to the hall
        std::function<void(TFrameICHSPlayRoom &)> what;
        bool left, playing;
    };
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    const Case cases[] = {
        {"new game, opponent gone", "u1", [&](TFrameICHSPlayRoom &rm) { rm.ini_RmInfo_BegLkOn("u1", "x2", rule); },
         true, false},
        {"new game, owner black, opponent gone", "u1",
         [&](TFrameICHSPlayRoom &rm) { rm.ini_RmInfo_BegLkOn("x2", "u1", rule); }, true, false},
        {"new game, both here", "u1", [&](TFrameICHSPlayRoom &rm) { rm.ini_RmInfo_BegLkOn("u1", "u2", rule); }, false,
         true},
        {"new game, no owner", "", [&](TFrameICHSPlayRoom &rm) { rm.ini_RmInfo_BegLkOn("u1", "u2", rule); }, false,
         false},
        {"review, no owner", "", [](TFrameICHSPlayRoom &rm) { rm.fp_RecBegin(); }, true, false},
        {"study line, owner gone", "",
         [&](TFrameICHSPlayRoom &rm) {
             rm.ini_RmInfo_FUStudy(rule, {mv("e2", "e4")}, {}, "Nx1", "Nu2", 1, 2, "WL+", "x1", "u2", 1, {}, {});
         },
         true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TRoomRig r;
        if (*c.owner)
            r.room.set_RMUserOwner(r.host.user(c.owner));
        c.what(r.room);
        EXPECT_EQ(r.host.calls.contains("close 7"), c.left) << r.host.calls.join('|').toStdString();
        EXPECT_EQ(r.room.Gm_InGaming, c.playing);
        EXPECT_FALSE(r.room.Is_InDiscuss);
    }
}

// A new game ends a running review with its letter marks: the next review's first mark is "A" again.
TEST(ICPlayRoom, ANewGameTakesTheReviewsMarksAlong)
{
    TRoomRig r;
    TKZIChsTrsBean bean;
    const auto review = [&r] {
        r.room.Mng_GamePlay->rec_GoStone(sq("e2"), sq("e4"), 0);
        r.room.do_RecGmOverRst("u1", "WL+");
        r.room.fp_RecCanDs();
        r.room.Btn_BgDiscuss->Click();
        r.room.Btn_Study->Click();
        r.room.ChkBox_AddMark->setChecked(true);
        r.room.Mng_GamePlay->AddMark_ToBoard(3, 4); // what a click on the board adds
    };
    r.start(1, 600);
    review();
    ASSERT_EQ(r.room.Mng_GamePlay->Add_Marks.size(), 1);
    r.room.set_GmStart();
    EXPECT_FALSE(r.room.Is_InDiscuss);
    EXPECT_TRUE(r.room.Mng_GamePlay->Add_Marks.isEmpty());
    review();
    ASSERT_EQ(r.room.Mng_GamePlay->Add_Marks.size(), 1);
    EXPECT_EQ(r.room.Mng_GamePlay->Add_Marks.last().mk_val, "A");
}

// The study button hands the main window a copy of the game as it stands, result included. A
// player's stays disabled while his game runs; a watcher's does not.
TEST(ICPlayRoom, StudyButtonOpensTheGame)
{
    TRoomRig r;
    EXPECT_TRUE(r.room.Btn_RStudy->isEnabled());
    r.start(1, 600);
    EXPECT_FALSE(r.room.Btn_RStudy->isEnabled());
    r.room.Mng_GamePlay->rec_GoStone(sq("e2"), sq("e4"), 0);
    r.room.doother_GoStone("u1", sq("e7"), sq("e5"), 600, -1);
    EXPECT_FALSE(r.room.Btn_RStudy->isEnabled());

    TRoomRig w;
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    w.room.ini_RmInfo_SAT(rule, {mv("e2", "e4")}, {"u1", "u2"}, "u1", "u2", "Nu1", "Nu2", 5, 6, true, 300, 200);
    EXPECT_TRUE(w.room.Btn_RStudy->isEnabled());
    w.room.doother_GoStone("u2", sq("e7"), sq("e5"), 190, -1);
    EXPECT_TRUE(w.room.Btn_RStudy->isEnabled());
    w.room.Btn_RStudy->Click();
    EXPECT_EQ(w.host.studyMoves, 2);

    r.room.do_RecGmOverRst("u1", "WL+");
    EXPECT_TRUE(r.room.Btn_RStudy->isEnabled());
    r.room.Btn_RStudy->Click();
    EXPECT_EQ(r.host.studyMoves, 2);
    EXPECT_TRUE(r.host.calls.contains("study 7 WL+")) << r.host.calls.join('|').toStdString();
}

// The room-options menu: a user calls a moderator; a moderator judges only a running game.
TEST(ICPlayRoom, RoomOptionsMenuByRole)
{
    TRoomRig r;
    r.start(1, 600);
    ASSERT_TRUE(r.room.set_UserOptMenu());
    EXPECT_TRUE(r.room.Menu_CallMng->menuAction()->isVisible());
    EXPECT_FALSE(r.room.Menu_MngJdgGmRes->menuAction()->isVisible());
    r.room.Menu_RmImpolite->trigger();
    r.me.ustp_ptf = USTPPTF_MNG;
    ASSERT_TRUE(r.room.set_UserOptMenu());
    EXPECT_FALSE(r.room.Menu_CallMng->menuAction()->isVisible());
    r.room.Menu_MngJdgBKWin->trigger();
    r.room.Menu_MngJdgHe->trigger();
    EXPECT_EQ(r.host.calls.filter(QRegularExpression("^(callmng|judge)")),
              (QStringList{"callmng 7 2", "judge 7 2", "judge 7 3"}));
    r.room.do_RecGmOverRst("u1", "WL+");
    EXPECT_FALSE(r.room.set_UserOptMenu());
}

// A player leaving clears his reference even without a row; the owner leaving ends the review.
TEST(ICPlayRoom, PlayerLeavingClearsHisPlace)
{
    TRoomRig r;
    r.start(2, 600, 0, false); // u1 owns the room
    r.room.do_RecGmOverRst("10001", "WL-");
    r.host.calls.clear();
    r.room.del_user("u1");
    EXPECT_EQ(r.room.get_USER_ROOM(), nullptr);
    EXPECT_TRUE(r.host.calls.contains("rsting 0"));
    EXPECT_FALSE(r.room.Timer_HeatBeat->isActive());

    TRoomRig o;
    o.start(1, 600);
    o.room.do_RecGmOverRst("u1", "WL+");
    o.room.fp_RecCanDs();
    o.room.Btn_BgDiscuss->Click();
    ASSERT_TRUE(o.room.Is_InDiscuss);
    o.room.del_user("10001");
    EXPECT_FALSE(o.room.Is_InDiscuss);
    EXPECT_EQ(o.room.get_USER_ROOM(), nullptr);
    EXPECT_NE(o.room.get_USER_CHALLENGER(), nullptr);
}

// A bar the player hid comes back with his next game and with his own return to a running one:
// resign, draw and take-back stand on it.
TEST(ICPlayRoom, HiddenToolBarComesBackForTheOwnGame)
{
    TRoomRig r;
    r.start(1, 600);
    r.room.do_RecGmOverRst("u1", "WL+");
    ASSERT_TRUE(r.room.Tools_Shown);
    r.room.Btn_ShowTools->Click();
    ASSERT_TRUE(r.room.Panel_LeftBotmBase->isHidden());
    r.room.set_GmStart();
    EXPECT_TRUE(r.room.Tools_Shown);
    EXPECT_FALSE(r.room.Panel_LeftBotmBase->isHidden());
    EXPECT_FALSE(r.room.Panel_LeftBtomTools->isHidden());
    EXPECT_EQ(r.room.Btn_ShowTools->toolTip(), tenroText("HINT_HIDETOOLBAR"));

    TRoomRig b;
    b.room.Btn_ShowTools->Click();
    ASSERT_TRUE(b.room.Panel_LeftBotmBase->isHidden());
    TKZIChsGameRuleInfo rule;
    rule.time_base = 600;
    b.room.dotm_ReCCmBackToGmSelf(300, 300, "10001", "u1", false, 1, 0, rule, {}, {"10001", "u1"});
    EXPECT_FALSE(b.room.Panel_LeftBotmBase->isHidden());
}

// The opponent back at the board brings the program forward when the player is elsewhere: the
// window he laid down comes up again.
TEST(ICPlayRoom, OpponentBackBringsTheProgramForward)
{
    TRoomRig r;
    r.start(1, 600);
    QWidget *w = r.room.window();
    w->showMinimized();
    QApplication::setActiveWindow(nullptr);
    ASSERT_TRUE(w->isMinimized());
    r.room.dotrs_SOneDisConnect("u1", "Nu1");
    r.room.dotm_ReCCmBackToGmOther("u1", false, true, 500, 400);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());
}

} // namespace ichs_play_room_test
