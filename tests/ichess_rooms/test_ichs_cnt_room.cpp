#include "CKZQXRmBetClrInfo.h"
#include "ICCntRoomRig.h"
#include "CSkinPics.h"
#include "CClockLook.h"
#include "CKZWebBSUtil.h"
#include "CTenroUiEnv.h"
#include "CWidgetContrast.h"

#include <QApplication>

#include "CTENROSettingInfoDic.h"

#include <QTemporaryDir>
#include <QTextBrowser>
#include <QRegularExpression>
#include <QUrl>

namespace ichs_cnt_room_test {

using ichs_cnt_game::moves;

// The not-started notice, the ready count-down (hidden after the eleventh tick), the guess
// (true only for the first picture) and the start with white's id and the clock values.
TEST(ICCntRoom, OpeningReadyGuessAndStart)
{
    TCntRoomRig r;
    r.open("u1", "10001", 10);
    EXPECT_EQ(r.room->get_RoomType(), 20);
    EXPECT_EQ(r.room->get_ChessType(), 2);
    EXPECT_EQ(r.room->Status_CntGm, 3);
    EXPECT_TRUE(r.room->is_OwnGmPlying());
    EXPECT_TRUE(r.cnt.calls.contains("cancelready"));
    EXPECT_TRUE(r.memo().contains("Cup R1"));
    EXPECT_FALSE(r.room->Btn_RExtRoom->isEnabled());
    for (int i = 0; i < 10; ++i)
        r.room->Timer_GmReadyTimer();
    EXPECT_FALSE(r.room->Pnl_GmReady->isHidden());
    EXPECT_EQ(r.room->STmShow_GmReady->text(), "0");
    r.room->Timer_GmReadyTimer();
    EXPECT_TRUE(r.room->Pnl_GmReady->isHidden());
    EXPECT_FALSE(r.room->Timer_GmReady->isActive());

    r.sent();
    r.cnt.guess = 0;
    r.room->showDlg_GuessStone(true);
    r.cnt.guess = 2;
    r.room->showDlg_GuessStone(false);
    EXPECT_EQ(r.sent(), (QStringList{"0/5003 [9,T,T]", "0/5003 [9,F,F]"}));

    r.room->dts_RecQXCntGmStart("g1", "10001", false, 300, 10, 30, 3);
    EXPECT_FALSE(r.room->User1_IsFst);
    EXPECT_EQ(r.room->is_SelfIsFirst(), 1);
    EXPECT_FALSE(r.room->RmTp_IsLkON);
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 300);
    EXPECT_EQ(r.room->GM_RuleInfo.time_step, 10);
    EXPECT_TRUE(r.room->Timer_Cal->isActive());
    EXPECT_TRUE(r.room->Timer_HeatBeat->isActive());
    EXPECT_TRUE(r.memo().contains("<GAME_READYGO>"));
    EXPECT_TRUE(r.memo().contains("draw note"));
    // A start naming nobody of the pairing as white changes nothing.
    r.room->dts_RecQXCntGmStart("g1", "x9", false, 60, 0, 0, 0);
    EXPECT_EQ(r.room->GmTm_Fst.tm_all, 300);
}

// The own move goes out with the increment (5 min + 10 s: 310 sent and shown); its copy from
// the server only resets the own clock; the opponent's move is played and sets his clock.
// In the full-screen window the room lies on the skin picture: the time rules read on its dark blue.
// The room takes the program's font classes: resign large and bold, the other bar buttons
// large, the rule labels and the chat edit the frame's normal font, the clocks extra large and bold.
TEST(ICCntRoom, ButtonsAndLabelsInTheProgramFonts)
{
    TTenroUiEnv &ui = tenroUi();
    const QFont keepN = ui.SFT_NORM, keepB = ui.SFT_BIG, keepX = ui.SFT_XBIG;
    ui.SFT_NORM.setPointSize(11);
    ui.SFT_BIG.setPointSize(19);
    ui.SFT_XBIG.setPointSize(23);
    TCntRoomRig r;
    ui.SFT_NORM = keepN;
    ui.SFT_BIG = keepB;
    ui.SFT_XBIG = keepX;
    TFmICQXCntGmRm *rm = r.room.get();
    EXPECT_EQ(rm->Btn_ToLoss->font().pointSize(), 23);
    EXPECT_TRUE(rm->Btn_ToLoss->font().bold());
    for (QWidget *w :
         std::initializer_list<QWidget *>{rm->Btn_RExtRoom, rm->Btn_ToStdOff, rm->Btn_RMenu, rm->Btn_RStudy})
        EXPECT_EQ(w->font().pointSize(), 19) << w->objectName().toStdString();
    for (QWidget *w : std::initializer_list<QWidget *>{rm->Label_LmtmInfo, rm->Edit_Chat, rm->Btn_PreChatMsg})
        EXPECT_EQ(w->font().pointSize(), 11) << w->objectName().toStdString();
    // the clocks in the game clocks' class, bold
    for (QLabel *clk : {rm->SpTm_Wt_AllTm, rm->SpTm_BK_AllTm}) {
        EXPECT_EQ(clk->font().pointSize(), 23) << clk->objectName().toStdString();
        EXPECT_TRUE(clk->font().bold()) << clk->objectName().toStdString();
    }
}

// The room's buttons wear the platform's skins in their fonts: resign and leave light B, the other
// bar buttons light A, the preset messages dark; the steps and the emoticon the small skin A with
// their pictures. Before, the bar buttons had no skin and the chat buttons were plain buttons.
TEST(ICCntRoom, ButtonsWearTheirSkinsFontsAndPictures)
{
    using skin_test::TSkinSeen;
    skin_test::TSkinPics pics;
    const TTenroUiEnv &ui = tenroUi();
    TCntRoomRig r;
    TFmICQXCntGmRm *rm = r.room.get();
    const int norm = ui.SFT_NORM.pointSize(), big = ui.SFT_BIG.pointSize(), xbig = ui.SFT_XBIG.pointSize();
    const std::pair<TKZImgGdiBitBtn *, TSkinSeen> want[] = {
        {rm->Btn_ToLoss, {"LightB", xbig, true}},    {rm->Btn_RExtRoom, {"LightB", big, false}},
        {rm->Btn_ToStdOff, {"LightA", big, false}},  {rm->Btn_RMenu, {"LightA", big, false}},
        {rm->Btn_RStudy, {"LightA", big, false}},    {rm->Btn_PreChatMsg, {"Dark", norm, false}},
        {rm->Btn_ChatImgs, {"SmBtnA", norm, false}}, {rm->Btn_goStart, {"SmBtnA", norm, false}},
        {rm->Btn_goNext5, {"SmBtnA", norm, false}},  {rm->Btn_ShowTools, {"SmBtnB", norm, false}},
    };
    for (const auto &[b, w] : want)
        EXPECT_EQ(skin_test::seen(pics, b), w) << b->objectName().toStdString();
    EXPECT_EQ(rm->Btn_ChatImgs->S_ShowPic(), r.rig.res->SBtnIcnList.at(2));
    EXPECT_EQ(rm->Btn_ChatImgs->S_DisableShowPic(), r.rig.res->SBtnIcnAList.at(2));
    EXPECT_TRUE(rm->Btn_ChatImgs->S_bkTransparent());
    EXPECT_TRUE(rm->Btn_ChatImgs->S_IsOnlyBdInHot());
    // the steps show the direction pictures 0 to 5 above their (empty) captions
    int i = 0;
    for (TKZImgGdiBitBtn *b :
         {rm->Btn_goStart, rm->Btn_goPres5, rm->Btn_goPres, rm->Btn_goNext, rm->Btn_goNext5, rm->Btn_goEnd}) {
        EXPECT_EQ(b->S_ShowPic(), pics.get_ListPicture(QStringLiteral("DirectBtnList"), i++))
            << b->objectName().toStdString();
        EXPECT_EQ(b->S_ShowPicLayout(), blGlyphTop);
    }
    // the preset messages still open from their button
    r.open();
    rm->Btn_PreChatMsg->Click();
    EXPECT_TRUE(r.host.calls.contains("prechat 9")) << r.host.calls.join(", ").toStdString();
}

TEST(ICCntRoom, TimeRulesReadOnTheSkin)
{
    TCntRoomRig r;
    tenro_DarkGround(&r.rig.panel);
    r.open();
    r.start("10001");
    r.rig.panel.resize(1024, 768);
    r.room->resize(1024, 768);
    r.rig.panel.show();
    QCoreApplication::processEvents();
    for (QLabel *l : {r.room->Label_LmtmInfo, r.room->Label_StpTmInfo}) {
        ASSERT_FALSE(l->text().isEmpty());
        EXPECT_GE(tenro_WidgetTextContrast(&r.rig.panel, l), 4.5) << l->text().toStdString();
    }
}

TEST(ICCntRoom, OwnMoveIncrementAndEcho)
{
    TCntRoomRig r;
    r.open();
    r.start("10001");
    r.play("e2", "e4");
    EXPECT_EQ(r.sent(), QStringList{R"(0/32001 [9,"10001",310,4,6,4,4,-1])"});
    EXPECT_EQ(r.room->SpTm_Wt_AllTm->text(), "00:05:10");
    EXPECT_EQ(r.room->Mng_CntGm->get_NowStCount(), 1);
    r.feed(32002, r.move32002("10001", "e2", "e4", 305));
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 305);
    EXPECT_EQ(r.room->Mng_CntGm->get_NowStCount(), 1);
    r.pass(2500);
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 298);
    r.feed(32002, r.move32002("u1", "e7", "e5", 301));
    EXPECT_EQ(r.room->Mng_CntGm->get_NowStCount(), 2);
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 301);
    EXPECT_TRUE(r.room->Mng_CntGm->Game_Turn);
    // Quicker than a tick: the whole seconds that passed are charged before the move goes out.
    r.ms += 1200;
    r.play("g1", "f3");
    EXPECT_EQ(r.sent(), QStringList{R"(0/32001 [9,"10001",314,6,7,5,5,-1])"});
}

// A move lost on a dead line takes its clocks with it: the own clock without the move's increment
// and running again, the opponent's as if his turn never began.
TEST(ICCntRoom, LostOwnMoveGivesBothClocksBack)
{
    TCntRoomRig r;
    r.open();
    r.start("10001");
    r.pass();
    r.pass();
    r.play("e2", "e4");
    ASSERT_EQ(r.room->GmTm_Fst.tm_remall, 308);
    r.pass();
    r.pass();
    r.pass();
    ASSERT_EQ(r.room->GmTm_Sct.tm_remall, 297);

    ASSERT_TRUE(r.room->take_BackUnconfirmed());
    EXPECT_EQ(r.room->Mng_CntGm->get_NowStCount(), 0);
    EXPECT_TRUE(r.room->Mng_CntGm->Game_Turn);
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 298);
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 300);
    EXPECT_EQ(r.room->SpTm_Wt_AllTm->text(), "00:04:58");
    EXPECT_EQ(r.room->SpTm_BK_AllTm->text(), "00:05:00");
    EXPECT_TRUE(r.room->SpTm_Wt_AllTm->isEnabled());
    EXPECT_FALSE(r.room->SpTm_BK_AllTm->isEnabled());
    r.pass();
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 297) << "white's runs";
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 300);
    EXPECT_TRUE(r.memo().contains("MSG_MOVENOTSENT"));
}

// A received move the board refuses advances nothing: the room says it is out of step and the
// next entry rebuilds it.
TEST(ICCntRoom, RefusedMoveIsOutOfStepThenRebuilt)
{
    TCntRoomRig r;
    r.open();
    r.start("u1");
    r.feed(32002, r.move32002("u1", "e2", "e5", 290));
    EXPECT_EQ(r.room->Mng_CntGm->get_NowStCount(), 0);
    EXPECT_FALSE(r.room->Mng_CntGm->Game_Turn);
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 300);
    EXPECT_TRUE(r.memo().contains("<MSG_ICBDOUTSTEP>"));
    TICCntGmPlayInfo e;
    e.rmid = 9;
    e.cntid = "c1";
    e.gmid = "g1";
    e.us1id = "u1";
    e.us2id = "10001";
    e.us1isfst = true;
    e.gmstus = 3;
    e.stmall = 300;
    e.us1lftm = 280;
    e.us2lftm = 290;
    e.strec = moves(3);
    e.uslist = {"u1", "10001"};
    EXPECT_TRUE(r.room->dts_RecIniGmPlayRm(e));
    EXPECT_EQ(r.room->Mng_CntGm->get_NowStCount(), 3);
    EXPECT_TRUE(r.room->Mng_CntGm->Game_Turn);
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 290);
}

// User 1 and 2 against white and black: panels, clocks, the heartbeat's own main time and the
// winner's picture.
struct TSeat
{
    const char *name;
    bool selfIsUs1;
    bool us1White;
    int32_t selfCol;
    int beat; // own main time after three seconds of white's clock
    const char *us1WinFlag;
};

class ICCntSeats : public ::testing::TestWithParam<TSeat>
{ };

TEST_P(ICCntSeats, ClocksPanelsHeartbeatAndWinner)
{
    const TSeat &c = GetParam();
    TCntRoomRig r;
    const QString us1 = c.selfIsUs1 ? "10001" : "u1", us2 = c.selfIsUs1 ? "u2" : "10001";
    r.open(us1, us2);
    r.start(c.us1White ? us1 : us2);
    EXPECT_EQ(r.room->is_SelfIsFirst(), c.selfCol);
    EXPECT_TRUE(r.room->Label_WTName->text().startsWith("N" + (c.us1White ? us1 : us2)));
    EXPECT_TRUE(r.room->Label_BKName->text().startsWith("N" + (c.us1White ? us2 : us1)));
    EXPECT_EQ(r.room->Mng_CntGm->is_WhiteDown, c.selfCol == 1);
    r.pass(3000);
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 297);
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 300);
    r.room->Timer_HeatBeatTimer();
    EXPECT_EQ(r.host.calls.filter("heartbeat"), QStringList{QStringLiteral("heartbeat 9 %1 1").arg(c.beat)});
    r.feed(32012, R"([9,1,"WM+"])");
    EXPECT_EQ(r.room->shown_Flag(), c.us1WinFlag);
    EXPECT_EQ(r.room->Status_CntGm, 4);
    EXPECT_FALSE(r.room->is_OwnGmPlying());
    // The record keeps the result as the players saw it.
    EXPECT_EQ(r.room->Mng_CntGm->Manul_Chs->game_result, "<MSG_GMOVWTW_M>");
    EXPECT_EQ(r.host.saved, 1);
    EXPECT_TRUE(r.cnt.calls.contains(QStringLiteral("over 2 c1 g1 %1 0").arg(c.selfIsUs1)));
}

INSTANTIATE_TEST_SUITE_P(Table, ICCntSeats,
                         ::testing::Values(TSeat{"Us1White", true, true, 1, 297, "WT"},
                                           TSeat{"Us1Black", true, false, 2, 300, "BK"},
                                           TSeat{"Us2White", false, false, 1, 297, "BK"},
                                           TSeat{"Us2Black", false, true, 2, 300, "WT"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Three draw offers, the fourth refused locally; refusing the box sends nothing; a non-player
// entering a running game counts as having made three.
TEST(ICCntRoom, DrawOffers)
{
    TCntRoomRig r;
    r.open();
    r.start("10001");
    r.cnt.answers = {false};
    r.room->dts_SndStdOff();
    EXPECT_TRUE(r.sent().isEmpty());
    EXPECT_TRUE(r.room->Btn_ToStdOff->isEnabled());
    for (int i = 0; i < 3; ++i) {
        r.cnt.answers = {true};
        r.room->dts_SndStdOff();
        EXPECT_EQ(r.sent(), QStringList{"0/32003 9"});
        r.feed(32006, R"([9,"u1",F])");
    }
    EXPECT_TRUE(r.memo().contains("<MSG_GMRMSTDOFFOVF>"));
    EXPECT_FALSE(r.room->Btn_ToStdOff->isEnabled());
    const int boxes = r.cnt.calls.filter("box").size();
    r.room->dts_SndStdOff();
    EXPECT_TRUE(r.sent().isEmpty());
    EXPECT_EQ(r.cnt.calls.filter("box").size(), boxes);
    EXPECT_EQ(r.memo().count("<MSG_STDOFFNO>"), 3);

    // The opponent's offer: the answer is sent, agree only on yes.
    r.cnt.answers = {true};
    r.feed(32004, R"([9,"u1"])");
    EXPECT_EQ(r.sent(), QStringList{"0/32005 [9,T]"});

    TCntRoomRig v;
    TICCntGmPlayInfo e;
    e.rmid = 9, e.cntid = "c1", e.gmid = "g1", e.us1id = "u1", e.us2id = "u2", e.gmstus = 3, e.stmall = 300;
    e.us1lftm = e.us2lftm = 200;
    ASSERT_TRUE(v.room->dts_RecIniGmPlayRm(e));
    EXPECT_EQ(v.room->AppStdOff_Count, 3);
}

// The claims in the play room's order: a mate with the own move sends the move, then the win.
TEST(ICCntRoom, MateClaimFollowsTheMove)
{
    TCntRoomRig r;
    r.open();
    r.start("u1");
    r.feed(32002, r.move32002("u1", "f2", "f3", 299));
    r.play("e7", "e5");
    r.feed(32002, r.move32002("u1", "g2", "g4", 298));
    r.sent();
    r.play("d8", "h4");
    EXPECT_EQ(r.sent(), (QStringList{R"(0/32001 [9,"10001",320,3,0,7,4,-1])", "0/32010 9"}));
    EXPECT_TRUE(r.memo().contains("<MSG_CHSKINGBEDD>"));
    EXPECT_FALSE(r.room->Timer_Cal->isActive());
    // Resignation asks first.
    r.cnt.answers = {true};
    r.room->Btn_ToLossClick();
    EXPECT_EQ(r.sent(), QStringList{"0/32008 9"});
}

// The game over: winner codes 1-4 with their pictures and texts; other codes are dropped.
struct TOver
{
    int32_t winner;
    const char *flag;
    const char *text;
    bool won, drawn, zoneNote;
};

TEST(ICCntRoom, GameOverTable)
{
    const TOver cases[] = {
        {1, "WT", "<MSG_GMOVWTW_M>", true, false, true},
        {2, "BK", "<MSG_GMOVWTW_M>", false, false, true},
        {3, "EQ", "<MSG_GAMESTANDOFF>", false, true, false},
        {4, "VD", "<MSG_GAMINGNOTVLD>", false, false, true},
    };
    for (const TOver &c : cases) {
        SCOPED_TRACE(c.winner);
        TCntRoomRig r;
        r.open("10001", "u2");
        r.start("10001");
        r.feed(32012, QStringLiteral(R"([9,%1,"WM+"])").arg(c.winner));
        EXPECT_EQ(r.room->shown_Flag(), c.flag);
        EXPECT_EQ(r.room->GmOverRst_ShowStr, c.text);
        EXPECT_TRUE(r.room->RmTp_IsLkON);
        EXPECT_EQ(r.host.saved, 1);
        EXPECT_TRUE(r.cnt.calls.contains(QStringLiteral("over 2 c1 g1 %1 %2").arg(c.won).arg(c.drawn)));
        EXPECT_EQ(r.memo().contains("zone note"), c.zoneNote);
        EXPECT_TRUE(r.room->get_FrameTitleInfo().endsWith(c.text));
    }
    for (int bad : {0, -1, 5, 99}) {
        TCntRoomRig r;
        r.open("10001", "u2");
        r.start("10001");
        r.feed(32012, QStringLiteral(R"([9,%1,"WM+"])").arg(bad));
        EXPECT_EQ(r.room->Status_CntGm, 3) << bad;
        EXPECT_EQ(r.host.saved, 0);
    }
}

// Disconnection freezes both clocks and counts 300 s down without ending the game; the
// come-back restores the times and counts and runs the clock again.
TEST(ICCntRoom, DisconnectionAndComeBack)
{
    TCntRoomRig r;
    r.open();
    r.start("10001");
    r.room->dts_SOneDisConnect("u1", "Nu1");
    EXPECT_FALSE(r.room->Timer_Cal->isActive());
    EXPECT_FALSE(r.room->Timer_HeatBeat->isActive());
    EXPECT_FALSE(r.room->SpTm_DisCt->isHidden());
    EXPECT_TRUE(r.room->IsGmUsDsNet_Fst);
    EXPECT_EQ(r.room->GmUsDsNtCount_Fst, 1);
    EXPECT_FALSE(r.room->Btn_ToLoss->isEnabled());
    for (int i = 0; i < 300; ++i)
        r.room->Timer_DisCtTimer();
    EXPECT_EQ(r.room->SpTm_DisCt->text(), "0");
    EXPECT_TRUE(r.room->Timer_DisCt->isActive());
    r.room->Timer_DisCtTimer();
    EXPECT_FALSE(r.room->Timer_DisCt->isActive());
    EXPECT_EQ(r.room->Status_CntGm, 3);
    EXPECT_TRUE(r.sent().isEmpty());
    // A come-back of somebody else changes nothing.
    r.feed(32013, R"([9,"x7",F,F,100,100,0,0,1])");
    EXPECT_TRUE(r.room->IsGmUsDsNet_Fst);
    r.feed(32013, R"([9,"u1",F,F,250,260,3,0,2])");
    EXPECT_FALSE(r.memo().contains("<MSG_ICBDOUTSTEP>")); // user 2, white, is to move
    EXPECT_FALSE(r.room->IsGmUsDsNet_Fst);
    EXPECT_EQ(r.room->GmUsDsNtCount_Fst, 3);
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 260); // user 2 plays white
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 250);
    EXPECT_TRUE(r.room->SpTm_DisCt->isHidden());
    EXPECT_TRUE(r.room->Timer_Cal->isActive());
    EXPECT_TRUE(r.room->Timer_HeatBeat->isActive());
    // A server naming the other player to move is out of step with the record.
    r.feed(32013, R"([9,"u1",F,F,250,260,3,0,1])");
    EXPECT_TRUE(r.memo().contains("<MSG_ICBDOUTSTEP>"));
}

// A clock at 0 shows 0 for one more tick; the time-out claim goes on the next, only from the
// clock's owner.
TEST(ICCntRoom, TimeOutClaimOnlyFromTheOwner)
{
    for (const char *white : {"10001", "u1"}) {
        TCntRoomRig r;
        r.open();
        r.start(white, 2, 0);
        r.pass();
        r.pass();
        EXPECT_EQ(r.room->SpTm_Wt_AllTm->text(), "0");
        r.pass();
        EXPECT_EQ(r.room->GmTm_Fst.tm_remall, -1);
        EXPECT_EQ(r.room->SpTm_Wt_AllTm->text(), "0");
        EXPECT_TRUE(r.sent().isEmpty());
        r.pass();
        EXPECT_FALSE(r.room->Timer_Cal->isActive());
        EXPECT_EQ(r.sent(), QString(white) == "10001" ? QStringList{"0/32007 9"} : QStringList{}) << white;
    }
}

// Chat: a viewer's line only in the look-on pane; a player's in both while the game runs and
// only the look-on pane after it. Text of users arrives escaped from the main window.
TEST(ICCntRoom, ChatPanes)
{
    TCntRoomRig r;
    r.open("u1", "u2");
    r.start("u1");
    auto in = [&](QTextBrowser *b, const char *t) { return b->toHtml().contains(QLatin1String(t)); };
    r.room->dts_RecChatMsg("x5", "viewer says");
    r.room->dts_RecChatMsg("u1", "player says");
    EXPECT_TRUE(in(r.room->Wbw_LkOnChat, "viewer says"));
    EXPECT_FALSE(in(r.room->Wbw_GmChat, "viewer says"));
    EXPECT_TRUE(in(r.room->Wbw_GmChat, "player says"));
    r.feed(32012, R"([9,3,"ST"])");
    // the result in both panes as the game-result notice, with its picture
    for (QTextBrowser *b : {r.room->Wbw_GmChat, r.room->Wbw_LkOnChat})
        EXPECT_TRUE(in(b, "gmnt_3.gif")) << b->toHtml().toStdString();
    r.room->dts_RecChatMsg("u1", "after the game");
    EXPECT_TRUE(in(r.room->Wbw_LkOnChat, "after the game"));
    EXPECT_FALSE(in(r.room->Wbw_GmChat, "after the game"));
    // The word filter keeps a line back.
    r.room->send_ChatMsg("badword");
    EXPECT_TRUE(r.host.calls.filter("chat").isEmpty());
}

// The judgement submenu for a contest manager only while a game runs, never the call entry.
TEST(ICCntRoom, ManagerMenu)
{
    TCntRoomRig r;
    r.cnt.mng = true;
    r.open("u1", "u2");
    EXPECT_FALSE(r.room->set_UserOptMenu());
    r.start("u1");
    EXPECT_TRUE(r.room->set_UserOptMenu());
    EXPECT_TRUE(r.room->Menu_MngJdgGmRes->menuAction()->isVisible());
    EXPECT_FALSE(r.room->Menu_CallMng->menuAction()->isVisible());
    // Each judgement goes out as the contest judgement of the room.
    for (QAction *a : {r.room->Menu_MngJdgFstWin, r.room->Menu_MngJdgFstLoss, r.room->Menu_MngJdgHe})
        a->trigger();
    EXPECT_EQ(r.cnt.calls.filter("judge"), (QStringList{"judge 9 1", "judge 9 2", "judge 9 3"}));
    EXPECT_TRUE(r.host.calls.filter("judge").isEmpty());
    r.feed(32012, R"([9,1,"WM+"])");
    EXPECT_FALSE(r.room->set_UserOptMenu());
    TCntRoomRig p;
    p.open("u1", "u2");
    EXPECT_TRUE(p.room->set_UserOptMenu());
    EXPECT_TRUE(p.room->Menu_CallMng->menuAction()->isVisible());
}

// A knight shuttle: the repetition's note goes to the box when the setting asks for it, else to
// the players' pane; the repetition that draws is claimed (30208) after the own move.
TEST(ICCntRoom, RuleNoteAndDrawByRule)
{
    for (bool inBox : {false, true}) {
        TCntRoomRig r;
        QTemporaryDir dir;
        TTENROSettingInfoDic set{dir.path(), false};
        set.INFO_SYS_CGRuNtDlg_IC = inBox;
        TTENROSettingInfoDic *old = tenroCtx().SETTING_DIC;
        tenroCtx().SETTING_DIC = &set;
        r.open();
        r.start("u1");
        QStringList claims;
        const char *w[][2] = {{"g1", "f3"}, {"f3", "g1"}};
        const char *b[][2] = {{"g8", "f6"}, {"f6", "g8"}};
        for (int i = 0; i < 6 && claims.isEmpty(); ++i) {
            r.feed(32002, r.move32002("u1", w[i % 2][0], w[i % 2][1], 290));
            r.play(b[i % 2][0], b[i % 2][1]);
            claims = r.sent().filter("32030");
        }
        EXPECT_EQ(claims, QStringList{"0/32030 9"}) << inBox;
        // in the pane as the game-rule notice, with its picture
        const bool noted = inBox ? !r.cnt.calls.filter("rulenote").isEmpty()
                                 : r.room->Wbw_GmChat->toHtml().contains(QStringLiteral("gmnt_1.gif"));
        EXPECT_TRUE(noted) << inBox;
        tenroCtx().SETTING_DIC = old;
    }
}

// The user menu: oneself only the information; a plain user the social entries; a contest
// manager the manager's entries, the kicks not for the players.
TEST(ICCntRoom, UserMenu)
{
    TCntRoomRig r;
    r.open("u1", "u2");
    auto shown = [&r] {
        QStringList l;
        for (QAction *a : r.room->PopMenu_User->actions())
            if (a->isVisible() && !a->isSeparator())
                l << a->text() + (a->isEnabled() ? "" : "-");
        return l;
    };
    r.room->set_MenuOpe("10001");
    EXPECT_EQ(shown(), (QStringList{"<MENU_PLAYAPPLY>-", "<MENU_USINFO>"}));
    r.room->set_MenuOpe("x1"); // unknown to the hall
    EXPECT_EQ(shown(), QStringList{"<MENU_PLAYAPPLY>-"});
    // the invitation only for a user who may be invited to a chess game now
    r.room->set_MenuOpe("u3");
    EXPECT_EQ(shown(), (QStringList{"<MENU_PLAYAPPLY>-", "<MENU_USINFO>", "<MENU_ADDFD>", "<MENU_ADDPRS>",
                                    "<MENU_KZDMSG>", "<MENU_TRSMNY>"}));
    r.host.user("u3")->user_act = USACT_WAIT;
    r.host.user("u3")->us_ichs_isinvated = true;
    r.room->set_MenuOpe("u3");
    EXPECT_EQ(shown(), (QStringList{"<MENU_PLAYAPPLY>", "<MENU_USINFO>", "<MENU_ADDFD>", "<MENU_ADDPRS>",
                                    "<MENU_KZDMSG>", "<MENU_TRSMNY>"}));
    r.room->MenuUs_PlayApply->trigger();
    EXPECT_TRUE(r.host.calls.contains("apply 2 u3"));
    r.room->MenuUs_UsAddFd->trigger();
    EXPECT_TRUE(r.host.calls.contains("list 3 u3"));
    r.host.blocked = {"u3"};
    r.room->set_MenuOpe("u3");
    EXPECT_EQ(shown(), (QStringList{"<MENU_PLAYAPPLY>-", "<MENU_USINFO>"}));
    // A contest manager: a message, no moderator's items; a platform manager has them.
    r.cnt.mng = true;
    r.me.ustp_ptf = USTPPTF_QXCNTMNG;
    r.room->set_MenuOpe("u1");
    EXPECT_EQ(shown(), (QStringList{"<MENU_PLAYAPPLY>-", "<MENU_USINFO>", "<MENU_KZDMSG>"}));
    r.me.ustp_ptf = USTPPTF_MNG;
    r.room->set_MenuOpe("u1");
    EXPECT_EQ(shown(), (QStringList{"<MENU_PLAYAPPLY>-", "<MENU_USINFO>", "<MENU_MNGOPCP>", "<MENU_KZDMSG>"}));
    EXPECT_FALSE(r.room->MenuUsMNG_FBTRmEnter->isEnabled());
    r.room->set_MenuOpe("u3");
    EXPECT_TRUE(r.room->MenuUsMNG_FBTRmEnter->isEnabled());
    r.room->MenuUsMNG_FBTRmEnter->trigger();
    EXPECT_TRUE(r.host.calls.contains("mngtickoff u3"));
}

// A user muted in a room number finds the contest room of that number with its chat line, faces
// and preset lines off; in another room he chats.
TEST(ICCntRoom, MutedInTheRoomNumberTheChatIsOff)
{
    for (const int rm : {9, 10}) {
        TCntRoomRig r;
        r.host.mutedIn = {9};
        r.room->set_RoomNum(rm);
        const bool muted = rm == 9;
        EXPECT_EQ(r.room->Edit_Chat->isEnabled(), !muted) << rm;
        EXPECT_EQ(r.room->Btn_PreChatMsg->isEnabled(), !muted) << rm;
        EXPECT_EQ(r.room->Btn_ChatImgs->isEnabled(), !muted) << rm;
        EXPECT_EQ(r.room->is_CanDgmMsg, !muted) << rm;
    }
}

// The chat line's faces and preset lines follow the chat permission; the toggle over the board
// hides and shows the lower tool bar; the bet panel shows while the room has bets.
TEST(ICCntRoom, ChatButtonsToolBarToggleAndBets)
{
    TCntRoomRig r;
    r.open("u1", "u2");
    r.host.face = "07";
    r.room->Edit_Chat->setText("hi");
    r.room->Btn_ChatImgs->Click();
    EXPECT_EQ(r.room->Edit_Chat->text(), "hi///07");
    r.room->Btn_PreChatMsg->Click();
    EXPECT_TRUE(r.host.calls.contains("prechat 9"));
    r.host.canChatAll = false;
    r.room->set_CanChat(true);
    EXPECT_FALSE(r.room->Btn_ChatImgs->isEnabled());
    EXPECT_FALSE(r.room->Btn_PreChatMsg->isEnabled());
    r.host.canChatAll = true;
    r.room->set_CanChat(true);
    EXPECT_TRUE(r.room->Btn_PreChatMsg->isEnabled());

    // the board's small buttons show their pictures, the flip the turn picture
    r.room->set_BdSmBtnPos(true);
    const QList<QImage> &tools = r.rig.res->NormToolsBtnList;
    struct Pic
    {
        TKZImgGdiBitBtn *btn;
        int pic;
    };
    for (const Pic p : {Pic{r.room->Btn_ShowTools, 1}, Pic{r.room->Btn_ShowCodP, 2}, Pic{r.room->Btn_FullScreenP, 3},
                        Pic{r.room->Btn_TrsBoard, 13}}) {
        EXPECT_TRUE(p.btn->isVisibleTo(r.room.get())) << p.btn->objectName().toStdString();
        EXPECT_EQ(p.btn->S_ShowPic(), tools.at(p.pic)) << p.btn->objectName().toStdString();
        EXPECT_TRUE(p.btn->Caption().isEmpty());
    }
    EXPECT_FALSE(r.room->Pnl_Lft_BtmBase->isHidden());
    r.room->Btn_ShowTools->Click();
    EXPECT_TRUE(r.room->Pnl_Lft_BtmBase->isHidden());
    EXPECT_EQ(r.room->Btn_ShowTools->toolTip(), "<HINT_SHOWTOOLBAR>");
    EXPECT_EQ(r.room->Btn_ShowTools->S_ShowPic(), tools.at(0));
    r.room->Btn_ShowTools->Click();
    EXPECT_FALSE(r.room->Pnl_Lft_BtmBase->isHidden());
    EXPECT_EQ(r.room->Btn_ShowTools->toolTip(), "<HINT_HIDETOOLBAR>");
    EXPECT_EQ(r.room->Btn_ShowTools->S_ShowPic(), tools.at(1));

    TKZQXRmBetBsInfo open;
    open.rbtbs_arct = 2;
    open.rbtbs_status = 2;
    EXPECT_TRUE(r.room->Panel_Bet->isHidden());
    r.room->do_RmBet_RcBsIf(open);
    EXPECT_FALSE(r.room->Panel_Bet->isHidden());
    r.room->do_RmBet_RcBsIf(TKZQXRmBetBsInfo());
    EXPECT_TRUE(r.room->Panel_Bet->isHidden());
}

// The bottom bar lies on background picture 11 and the ready count-down's panel on picture 6, as
// they show around their controls; before, both had the window's plain ground.
TEST(ICCntRoom, BottomBarAndReadyPanelLieOnTheirBackgroundPictures)
{
    TCntRoomRig r;
    r.rig.panel.resize(1000, 700);
    r.room->resize(1000, 700);
    r.open("u1", "10001", 10);
    r.rig.panel.show();
    const QList<QImage> &bak = r.rig.res->bak_bmpList;
    ASSERT_TRUE(r.room->Pnl_GmReady->isVisible());
    ASSERT_TRUE(r.room->Pnl_Lft_BtmBase->isVisible());
    const QImage bar = r.room->Pnl_Lft_BtmBase->grab().toImage(), ready = r.room->Pnl_GmReady->grab().toImage();
    EXPECT_EQ(bar.pixelColor(1, 1), bak[11].pixelColor(0, 0));
    EXPECT_EQ(bar.pixelColor(1, bar.height() - 2), bak[11].pixelColor(0, 0));
    EXPECT_EQ(ready.pixelColor(1, 1), bak[6].pixelColor(0, 0));
    EXPECT_EQ(ready.pixelColor(ready.width() - 2, ready.height() - 2), bak[6].pixelColor(0, 0));
}

// Closing while playing asks and stays on refusal; a viewer leaves at once.
TEST(ICCntRoom, ClosingAsksThePlayer)
{
    TCntRoomRig r;
    r.open();
    r.start("u1");
    r.cnt.answers = {false};
    r.room->to_CloseRoom();
    EXPECT_TRUE(r.cnt.calls.contains("box <MSG_QXCNTQTRMGMG>"));
    EXPECT_TRUE(r.host.calls.filter("close").isEmpty());
    r.cnt.answers = {true};
    r.room->to_CloseRoom();
    EXPECT_EQ(r.host.calls.filter("close"), QStringList{"close 9"});
    // A box answered after the game moved on is dropped; one of a room closed meanwhile too.
    r.cnt.answers = {};
    r.room->Btn_ToLossClick();
    ASSERT_EQ(r.cnt.pending.size(), 1u);
    r.feed(32012, R"([9,1,"WM+"])");
    r.sent();
    r.cnt.pending[0](true);
    EXPECT_TRUE(r.sent().isEmpty());
    TCntRoomRig gone;
    gone.open();
    gone.start("u1");
    gone.room->Btn_ToLossClick();
    ASSERT_EQ(gone.cnt.pending.size(), 1u);
    auto answer = gone.cnt.pending[0];
    gone.room.reset();
    gone.sent();
    answer(true);
    EXPECT_TRUE(gone.sent().isEmpty());
    TCntRoomRig v;
    v.open("u1", "u2");
    v.room->to_CloseRoom();
    EXPECT_EQ(v.host.calls.filter("close"), QStringList{"close 9"});
}

// An onlooker entering a game of 20 moves sees 12; the next move shows the 13th; the game over
// shows all.
TEST(ICCntRoom, OnlookerEightMovesBehind)
{
    TCntRoomRig r;
    QString mv;
    for (const KZIC_MOVPOS &m : moves(20))
        mv += QStringLiteral("[%1,%2,%3,%4,0],")
                  .arg(m.src_pos.x())
                  .arg(m.src_pos.y())
                  .arg(m.dst_pos.x())
                  .arg(m.dst_pos.y());
    mv.chop(1);
    r.host.user("u1");
    r.host.user("u2");
    r.room->set_RoomNum(9); // a new tab
    r.feed(32000, QStringLiteral(R"([9,"c1","g1","u1","A",10,1,"u2","B",11,2,T,F,F,250,260,0,0,0,0,1,3,0,"",F,)"
                                 R"(300,10,30,3,[%1],["u1","u2"]])")
                      .arg(mv));
    EXPECT_EQ(r.room->Mng_CntGm->St_Index, 12);
    EXPECT_EQ(r.room->Status_CntGm, 3);
    EXPECT_TRUE(r.room->RmTp_IsLkON);
    r.feed(32002, r.move32002("u1", "c3", "c4", 240));
    EXPECT_EQ(r.room->Mng_CntGm->St_Index, 13);
    r.feed(32012, R"([9,2,"WM-"])");
    EXPECT_EQ(r.room->Mng_CntGm->St_Index, 21);
    EXPECT_EQ(r.room->shown_Flag(), "BK");
}

// A finished game entered: over, every move shown, the result and its picture; a nickname with
// markup stays text in the memo.
TEST(ICCntRoom, FinishedGameEntry)
{
    TCntRoomRig r;
    TICCntGmPlayInfo e;
    e.rmid = 9, e.cntid = "c1", e.gmid = "g1", e.us1id = "u1", e.us2id = "u2", e.us1isfst = false;
    e.us2nick = "<b>bold</b>";
    e.gmstus = 4, e.gmwiner = 2, e.winscr = "WM+", e.stmall = 300, e.us1lftm = 12, e.us2lftm = 34;
    e.strec = moves(20);
    ASSERT_TRUE(r.room->dts_RecIniGmPlayRm(e));
    EXPECT_EQ(r.room->Status_CntGm, 4);
    EXPECT_EQ(r.room->Mng_CntGm->St_Index, 20);
    EXPECT_EQ(r.room->shown_Flag(), "WT"); // user 2 plays white and won
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 34);
    EXPECT_FALSE(r.room->Timer_Cal->isActive());
    EXPECT_TRUE(r.memo().contains("<MSG_GMOVWTW_M>"));
    EXPECT_EQ(r.room->Mng_CntGm->Manul_Chs->game_result, "<MSG_GMOVWTW_M>");
    e.gmstus = 3;
    ASSERT_TRUE(r.room->dts_RecIniGmPlayRm(e));
    r.room->dts_SOneDisConnect("u2", "");
    EXPECT_TRUE(r.memo().contains("【 <b>bold</b> 】")) << r.memo().toStdString();
}

// The study window opens at the move the room's board shows, not at the record's end.
TEST(ICCntRoom, StudyOpensAtTheMoveBeingViewed)
{
    TCntRoomRig r;
    TICCntGmPlayInfo e;
    e.rmid = 9, e.cntid = "c1", e.gmid = "g1", e.us1id = "u1", e.us2id = "u2", e.us1isfst = true;
    e.gmstus = 4, e.gmwiner = 1, e.winscr = "WM+", e.stmall = 300, e.us1lftm = 12, e.us2lftm = 34;
    e.strec = moves(20);
    ASSERT_TRUE(r.room->dts_RecIniGmPlayRm(e));
    r.room->Btn_goPres5->Click();
    ASSERT_EQ(r.room->Mng_CntGm->St_Index, 15);
    r.room->Btn_RStudy->Click();
    EXPECT_EQ(r.host.studyMoves, 20);
    EXPECT_EQ(r.host.studyAt, 15);
}

// A diagram's chat link opens it in the study window in its diagram form, as the play room does;
// an unknown one opens nothing.
TEST(ICCntRoom, DiagramLinkOpensTheDiagramNotARecord)
{
    TCntRoomRig r;
    TKZICQiPu rec;
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d1", d.sdgm_usid = "u2", d.sdgm_note = "a note", d.sdgm_chstype = 2;
    d.sdgm_qpinfo = rec.get_SaveQiPuString();
    r.room->rec_UsScmDgm(d);
    const QRegularExpression re(QStringLiteral("href=\"(tenro://set_scdg/[^\"]*)\""));
    const QRegularExpressionMatch m = re.match(r.room->WBSUtil_Chat->WebBs_SShow->toHtml());
    ASSERT_TRUE(m.hasMatch());
    r.room->WBSUtil_Chat->do_LinkClicked(QUrl(m.captured(1)));
    EXPECT_EQ(r.host.calls.filter("dgm"), QStringList{QStringLiteral("dgm %1 d1").arg(r.room->get_RoomNum())});
    EXPECT_TRUE(r.host.calls.filter("study").isEmpty()) << r.host.calls.join('|').toStdString();
    r.host.calls.clear();
    r.room->WBSUtil_Chat->do_LinkClicked(QUrl(QStringLiteral("tenro://set_scdg/nope")));
    EXPECT_TRUE(r.host.calls.filter("dgm").isEmpty());
}

// Hostile contest messages through the dispatcher: nothing crashes, no room is half set.
TEST(ICCntRoom, HostileMessages)
{
    TCntRoomRig r;
    r.open();
    r.start("10001");
    const struct
    {
        int head;
        const char *body;
    } cases[] = {
        // an entry whose moves do not replay
        {32000, R"([9,"c1","g1","u1","A",10,1,"10001","B",11,2,T,F,F,250,260,0,0,0,0,1,3,0,"",F,300,10,30,3,)"
                R"([[4,6,4,3,0]],["u1"]])"},
        {32002, R"([8,"u1",100,4,1,4,3,0])"},     // a room not open
        {32002, R"([9,"u1",-50,0,0,0,7,0])"},     // no such move, negative time
        {32012, R"([9,7,"WM+"])"},                // winner outside 1-4
        {32013, R"([9,"zz",T,T,-5,-5,-1,-1,9])"}, // a come-back of an unknown user
        {32002, R"([9,"u1",-50,4,1])"},           // too short
        {32006, R"([77,"u1",T])"},
    };
    for (const auto &c : cases)
        r.feed(c.head, c.body);
    EXPECT_EQ(r.room->Status_CntGm, 3);
    EXPECT_EQ(r.room->Mng_CntGm->get_NowStCount(), 0);
    EXPECT_EQ(r.room->GmTm_Fst.tm_remall, 300);
    EXPECT_FALSE(r.room->IsGmUsDsNet_Fst || r.room->IsGmUsDsNet_Sct);
    EXPECT_TRUE(r.room->Mng_CntGm->Game_Turn);
    EXPECT_EQ(r.room->is_SelfIsFirst(), 1);
    // A move with a negative time is taken with 0 left.
    r.play("e2", "e4");
    r.feed(32002, r.move32002("u1", "e7", "e5", -20));
    EXPECT_EQ(r.room->GmTm_Sct.tm_remall, 0);
}

// The side to move's clock is lit, the other greyed and still read, after each move and at the
// last seconds.
TEST(ICCntRoom, RunningClockLitWaitingGreyedReadable)
{
    TCntRoomRig r;
    r.open();
    r.start("10001");
    r.room->resize(1000, 760);
    r.room->show();
    QApplication::processEvents();
    QLabel *white = r.room->SpTm_Wt_AllTm, *black = r.room->SpTm_BK_AllTm;
    EXPECT_EQ(clock_LookFault(r.room.get(), white, black), "") << "white to move";
    r.play("e2", "e4");
    EXPECT_EQ(clock_LookFault(r.room.get(), black, white), "") << "black to move";
    r.feed(32002, r.move32002("u1", "e7", "e5", 8));
    EXPECT_EQ(clock_LookFault(r.room.get(), white, black), "") << "white to move, black's low";
    r.room->GmTm_Fst.tm_remall = 9;
    r.pass();
    EXPECT_EQ(clock_LookFault(r.room.get(), white, black), "") << "both at the last seconds";
}

} // namespace ichs_cnt_room_test
