#include "PDCntRoomRig.h"
#include "CWidgetContrast.h"
#include "CKZHanvoLogicDef.h"
#include "CTenroDrawUtil.h"
#include "CTenroUserOBJ.h"

#include <QCoreApplication>

namespace pd_cnt_room_test {

// A plain onlooker entering a running game sees it eight moves behind: board, grid and the study
// window lag, the record is whole; each new move advances him by one; the end shows everything.
TEST(PDCntRoom, PlainOnlookerHoldBackTable)
{
    const QStringList all = gameMoves(14);
    ASSERT_EQ(all.size(), 14);
    struct TCase
    {
        int moves, shown;
        QString study;
    };
    const TCase cases[] = {
        {0, 0, {}}, {5, 0, {}}, {8, 0, {}}, {9, 1, "study 9 moves=1 at=1"}, {12, 4, "study 9 moves=4 at=4"}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.moves);
        TPDCntRig t;
        t.r().dts_RecIniGmPlayRm(t.info(all.mid(0, c.moves)));
        EXPECT_EQ(t.m().qp_now_stidx, c.shown);
        EXPECT_EQ(t.gridMoves(), c.shown);
        EXPECT_EQ(t.r().qp_Record()->stone_id.size(), c.moves) << "the moves held back are kept";
        EXPECT_EQ(t.m().Is_GmFstTurn, c.moves % 2 == 0) << "the clock of the real side to move runs";
        t.r().crt_StudyWindow();
        const QStringList study = t.host.calls.filter("study");
        EXPECT_EQ(study.isEmpty() ? QString() : study.first(), c.study);
    }
    // After 12 moves: each new move shows one more; the end shows all, the grid on the position.
    TPDCntRig t;
    t.r().dts_RecIniGmPlayRm(t.info(all.mid(0, 12)));
    t.r().doGm_GoStn_Other(all[12], 300);
    EXPECT_EQ(t.m().qp_now_stidx, 5);
    EXPECT_EQ(t.gridMoves(), 5);
    t.r().doGm_Over(1, QStringLiteral("WR+"));
    EXPECT_EQ(t.m().qp_now_stidx, t.r().qp_Record()->stone_id.size());
    EXPECT_EQ(t.gridMoves(), t.r().qp_Record()->stone_id.size());
    EXPECT_TRUE(t.r().SBtn_goStart->isEnabled());
    EXPECT_EQ(t.host.saved, 0) << "onlookers save nothing";
}

// Players and users with the contest-management right see the game live.
TEST(PDCntRoom, PlayersAndManagersSeeLive)
{
    const QStringList all = gameMoves(12);
    TPDCntRig mng;
    mng.me.ustp_ptf = USTPPTF_QXCNTMNG;
    mng.r().dts_RecIniGmPlayRm(mng.info(all));
    EXPECT_EQ(mng.m().qp_now_stidx, 12);
    EXPECT_EQ(mng.gridMoves(), 12);
    // The right as the hall lists the own user counts as well.
    TPDCntRig hall;
    hall.host.user(kMe)->ustp_ptf = USTPPTF_QXCNTMNG;
    hall.r().dts_RecIniGmPlayRm(hall.info(all));
    EXPECT_EQ(hall.m().qp_now_stidx, 12);
    TPDCntRig pl;
    pl.r().dts_RecIniGmPlayRm(pl.info(all, kMe, kU2));
    EXPECT_EQ(pl.m().qp_now_stidx, 12);
    EXPECT_EQ(pl.m().Mng_Mode, PDMNG_GMPLAY);
    EXPECT_TRUE(pl.r().Wbw_GmChat->isVisibleTo(&pl.rig.parent));
    EXPECT_FALSE(pl.r().Wbw_LkOnChat->isVisibleTo(&pl.rig.parent));
}

// User 1 moving second: white's clock is user 2's time and runs when white is to move. The clocks
// show hours, minutes and seconds.
TEST(PDCntRoom, User1SecondGivesWhiteUser2sTime)
{
    TPDCntRig t;
    TPDCntGmPlayInfo i = t.info({});
    i.us1isfst = false;
    i.us1lftm = 3700;
    i.us2lftm = 200;
    t.r().dts_RecIniGmPlayRm(i);
    EXPECT_EQ(t.r().GmTm_Fst.tm_remall, 200);
    EXPECT_EQ(t.r().GmTm_Sct.tm_remall, 3700);
    EXPECT_EQ(t.r().gmusid_fst, kU2);
    t.tick();
    EXPECT_EQ(t.r().GmTm_Fst.tm_remall, 199);
    EXPECT_EQ(t.r().SpTm_Wt_AllTm->text(), QStringLiteral("00:03:19"));
    EXPECT_EQ(t.r().SpTm_BK_AllTm->text(), QStringLiteral("01:01:40"));
    EXPECT_TRUE(t.r().get_FrameTitleInfo().contains(QStringLiteral("Nu1【<CAP_BLACK>】 VS  Nu2【<CAP_WHITE>】")));
}

// The own move: 45 s with an increment of 3 shows and sends 48, the full move text; a move in
// the last shown second is sent with its increment, no time-out claimed.
TEST(PDCntRoom, OwnMoveIncrementAndTheLastSecond)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe, 45, 3);
    ASSERT_EQ(t.m().Mng_Mode, PDMNG_GMPLAY);
    t.play(32, 28);
    EXPECT_EQ(t.r().GmTm_Fst.tm_remall, 48);
    EXPECT_EQ(t.r().SpTm_Wt_AllTm->text(), QStringLiteral("00:00:48"));
    EXPECT_EQ(t.sent(), QStringList{R"(0/42001 [9,"u77",48,"32-28"])"});
    // The echo of the own move from the server is not played again; the opponent's move is.
    t.r().doGm_GoStn_Other(QStringLiteral("19-23"), 77);
    EXPECT_EQ(t.r().GmTm_Sct.tm_remall, 77);
    EXPECT_TRUE(t.m().Game_Turn);
    // A move in the clock's last shown second goes out with its increment; the server decides.
    t.r().GmTm_Fst.tm_remall = -1;
    t.play(28, 19); // the capture is forced
    EXPECT_EQ(t.sent(), (QStringList{R"(0/42001 [9,"u77",2,"28x19"])"}));
    EXPECT_EQ(t.m().Mng_Mode, PDMNG_GMPLAY);
}

// A busy screen ticks late, or once for several seconds: every whole second that passed is
// charged. The own move charges the seconds due at the click to the mover, and a message that
// stops the clock those due at its arrival.
TEST(PDCntRoom, LateTicksChargeEverySecondThatPassed)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe, 600, 3);
    t.ms += 3400;
    t.r().Timer_CalTimer();
    EXPECT_EQ(t.r().GmTm_Fst.tm_remall, 597);
    t.ms += 2000;
    t.play(32, 28);
    EXPECT_EQ(t.sent(), QStringList{R"(0/42001 [9,"u77",598,"32-28"])"});
    t.ms += 2500;
    t.r().dts_SOneDisConnect(kU2, QString());
    EXPECT_FALSE(t.r().Timer_Cal->isActive());
    EXPECT_EQ(t.r().GmTm_Sct.tm_remall, 598);
    EXPECT_EQ(t.r().SpTm_BK_AllTm->text(), QStringLiteral("00:09:58"));
}

// A move lost on a dead line takes its clocks with it: the own clock without the move's increment
// and running again, the opponent's as if his turn never began.
TEST(PDCntRoom, LostOwnMoveGivesBothClocksBack)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe, 45, 3);
    t.tick();
    t.tick();
    t.play(32, 28);
    ASSERT_EQ(t.r().GmTm_Fst.tm_remall, 46);
    t.tick();
    ASSERT_EQ(t.r().GmTm_Sct.tm_remall, 44);

    ASSERT_TRUE(t.r().take_BackUnconfirmed());
    EXPECT_EQ(t.gridMoves(), 0);
    EXPECT_TRUE(t.m().Game_Turn);
    EXPECT_EQ(t.r().GmTm_Fst.tm_remall, 43);
    EXPECT_EQ(t.r().GmTm_Sct.tm_remall, 45);
    EXPECT_EQ(t.r().SpTm_Wt_AllTm->text(), QStringLiteral("00:00:43"));
    EXPECT_EQ(t.r().SpTm_BK_AllTm->text(), QStringLiteral("00:00:45"));
    EXPECT_TRUE(t.r().SpTm_Wt_AllTm->isEnabled());
    EXPECT_FALSE(t.r().SpTm_BK_AllTm->isEnabled());
    t.tick();
    EXPECT_EQ(t.r().GmTm_Fst.tm_remall, 42) << "white's runs";
    EXPECT_EQ(t.r().GmTm_Sct.tm_remall, 45);
}

// The time-out goes on the first tick that finds the time already negative, from that clock's
// owner only; the display never shows less than 0.
TEST(PDCntRoom, TimeOutFromOwnerOnly)
{
    for (const bool mine : {true, false}) {
        SCOPED_TRACE(mine);
        TPDCntRig t;
        t.start(kMe, kU2, mine ? kMe : kU2, 600, 0);
        t.r().GmTm_Fst.tm_remall = 0;
        t.tick();
        EXPECT_EQ(t.r().SpTm_Wt_AllTm->text(), QStringLiteral("0"));
        EXPECT_TRUE(t.sent().isEmpty());
        t.tick();
        EXPECT_EQ(t.sent(), mine ? QStringList{"0/42007 9"} : QStringList{});
        EXPECT_FALSE(t.r().Timer_Cal->isActive());
    }
}

// The running clock counts its last nine seconds alone in the count-down's dark red; the waiting
// clock keeps its grey.
TEST(PDCntRoom, RunningClockCountsItsLastSecondsInRed)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe, 11, 0);
    QLabel *wt = t.r().SpTm_Wt_AllTm, *bk = t.r().SpTm_BK_AllTm;
    const QColor red = TTenroDrawUtil::get_ClockAlarmColor();
    const auto shown = [](const QLabel *l) {
        return l->palette().color(l->isEnabled() ? QPalette::Active : QPalette::Disabled, l->foregroundRole());
    };
    t.tick();
    EXPECT_EQ(wt->text(), QStringLiteral("00:00:10"));
    EXPECT_NE(shown(wt), red);
    const QFont game = wt->font();
    t.tick();
    EXPECT_EQ(wt->text(), QStringLiteral("9"));
    EXPECT_EQ(shown(wt), red);
    EXPECT_GT(wt->font().pointSizeF(), game.pointSizeF());
    EXPECT_TRUE(wt->font().bold());
    EXPECT_NE(shown(bk), red);
    EXPECT_EQ(bk->font(), game);
}

// Three draw offers; not off turn; not during the disconnection count-down; the refusal resumes
// the offerer's clock.
TEST(PDCntRoom, DrawOffers)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(t.r().Btn_ToStdOff->isEnabled()) << k;
        t.cnt.answers = {true};
        t.r().doGm_GmToEq_Apply();
        EXPECT_EQ(t.sent(), QStringList{"0/42003 9"});
        EXPECT_EQ(t.m().Mng_Mode, PDMNG_GMPAUSE);
        t.r().doGm_GmToEq_RecRst(kU2, false);
        EXPECT_EQ(t.m().Mng_Mode, PDMNG_GMPLAY) << "a refusal resumes";
        EXPECT_TRUE(t.r().Timer_Cal->isActive());
    }
    EXPECT_TRUE(t.r().chat_Text().contains("<MSG_GMRMSTDOFFOVF>"));
    EXPECT_FALSE(t.r().Btn_ToStdOff->isEnabled());
    t.r().doGm_GmToEq_Apply();
    EXPECT_TRUE(t.sent().isEmpty());

    TPDCntRig off;
    off.start(kMe, kU2, kU2);
    EXPECT_FALSE(off.r().Btn_ToStdOff->isEnabled());
    off.cnt.answers = {true};
    off.r().doGm_GmToEq_Apply();
    EXPECT_TRUE(off.sent().isEmpty()) << "not on the opponent's turn";
    TPDCntRig dis;
    dis.start(kMe, kU2, kMe);
    dis.r().dts_SOneDisConnect(kU2, QString());
    EXPECT_FALSE(dis.r().Btn_ToStdOff->isEnabled());
    dis.cnt.answers = {true};
    dis.r().doGm_GmToEq_Apply();
    EXPECT_TRUE(dis.sent().isEmpty()) << "not during the count-down";
    // The opponent's offer: agreed pauses and answers.
    TPDCntRig rec;
    rec.start(kMe, kU2, kMe);
    rec.cnt.answers = {true};
    rec.r().doGm_GmToEq_RecAp(kU2);
    EXPECT_EQ(rec.sent(), QStringList{"0/42005 [9,T]"});
    EXPECT_EQ(rec.m().Mng_Mode, PDMNG_GMPAUSE);
}

// Resignation and the board-rule claims go out once, the game paused.
TEST(PDCntRoom, ResignationAndClaims)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe);
    t.cnt.answers = {true};
    t.r().dts_SfGmOver_Snd();
    EXPECT_TRUE(t.cnt.calls.contains("ask <MSG_QXCNTACQSURRD>"));
    EXPECT_EQ(t.sent(), QStringList{"0/42008 9"});
    EXPECT_FALSE(t.r().Btn_ToLoss->isEnabled());
    struct TCase
    {
        void (TFmPDQXCntGmRm::*fn)();
        QString frame;
    };
    for (const TCase &c : {TCase{&TFmPDQXCntGmRm::do_SfGmOver_SfSysWin, "0/42010 9"},
                           TCase{&TFmPDQXCntGmRm::do_SfGmOver_SfSysLoss, "0/42009 9"},
                           TCase{&TFmPDQXCntGmRm::do_SfGmOver_SfSysStdOff, "0/42011 9"}}) {
        TPDCntRig p;
        p.start(kMe, kU2, kMe);
        (p.r().*c.fn)();
        EXPECT_EQ(p.sent(), QStringList{c.frame});
        EXPECT_EQ(p.m().Mng_Mode, PDMNG_GMPAUSE);
    }
}

// Winner codes: texts, pictures, the saved record of a player, the animation and the zone.
TEST(PDCntRoom, GameOverResultTable)
{
    struct TCase
    {
        int32_t winner;
        QString winscr, text;
        QLabel *TFmPDQXCntGmRm::*pic;
        int flash;
    };
    const TCase cases[] = {
        {1, "WR+", "", &TFmPDQXCntGmRm::Img_RstF_WT, 2},
        {2, "WR-", "", &TFmPDQXCntGmRm::Img_RstF_BK, 1},
        {3, "ST", "<MSG_GAMESTANDOFF>", &TFmPDQXCntGmRm::Img_RstF_EQ, 7},
        {4, "", "<MSG_GAMINGNOTVLD>", &TFmPDQXCntGmRm::Img_RstF_EQ, -1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.winner);
        TPDCntRig t;
        t.start(kU2, kMe, kU2); // the own user is user 2, moving second
        t.r().doGm_Over(c.winner, c.winscr);
        if (!c.text.isEmpty())
            EXPECT_EQ(t.r().GmOverRst_ShowStr, c.text);
        else
            EXPECT_EQ(t.r().GmOverRst_ShowStr, TKZPDQiPu::get_GameOverString(c.winscr));
        EXPECT_TRUE((t.r().*c.pic)->isVisibleTo(&t.rig.parent));
        EXPECT_EQ(t.host.saved, 1);
        EXPECT_TRUE(t.host.calls.contains(QStringLiteral("flash %1").arg(c.flash == 2 ? 4 : c.flash)));
        EXPECT_TRUE(t.cnt.calls.contains(QStringLiteral("zone c1~1~1~2 %1 %2").arg(c.winner == 2).arg(c.winner == 3)));
        EXPECT_EQ(t.r().chat_Text().contains("zone says"), c.winner != 3);
        EXPECT_TRUE(t.r().get_FrameTitleInfo().endsWith(t.r().GmOverRst_ShowStr));
        EXPECT_TRUE(t.cnt.calls.contains("full 0"));
    }
}

// A disconnection stops both clocks and shows the five-minute count-down; nothing is sent at 0;
// the return sets both clocks and resumes.
TEST(PDCntRoom, DisconnectionAndReturn)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe);
    t.r().dts_SOneDisConnect(kU2, QString());
    EXPECT_FALSE(t.r().Timer_Cal->isActive());
    EXPECT_TRUE(t.r().SpTm_DisCnt->isVisibleTo(&t.rig.parent));
    // The count-down reads like the room's three-field clocks.
    EXPECT_EQ(t.r().SpTm_DisCnt->text(), QStringLiteral("00:05:00"));
    EXPECT_TRUE(t.r().chat_Text().contains(QStringLiteral("【 Nu2 】<MSG_DISCONNECTSONE>")));
    EXPECT_TRUE(t.m().Is_InDiscont);
    t.r().Timer_DisCtTimer();
    EXPECT_EQ(t.r().SpTm_DisCnt->text(), QStringLiteral("00:04:59"));
    for (int i = 0; i < 298; ++i)
        t.r().Timer_DisCtTimer();
    EXPECT_EQ(t.r().SpTm_DisCnt->text(), QStringLiteral("00:00:01"));
    for (int i = 0; i < 3; ++i)
        t.r().Timer_DisCtTimer();
    EXPECT_FALSE(t.r().Timer_DisCt->isActive());
    EXPECT_TRUE(t.sent().isEmpty()) << "the count-down ends silently";
    t.host.gone.clear();
    t.r().dts_GmUsComBack(kU2, false, false, 111, 222, 0, 0, 0);
    EXPECT_EQ(t.r().GmTm_Fst.tm_remall, 111) << "user 1 moves first";
    EXPECT_EQ(t.r().GmTm_Sct.tm_remall, 222);
    // Only the side to move has its clock lit: the first, whoever came back.
    EXPECT_TRUE(t.r().SpTm_Wt_AllTm->isEnabled());
    EXPECT_FALSE(t.r().SpTm_BK_AllTm->isEnabled());
    EXPECT_FALSE(t.r().SpTm_DisCnt->isVisibleTo(&t.rig.parent));
    EXPECT_TRUE(t.r().Timer_Cal->isActive());
    EXPECT_FALSE(t.m().Is_InDiscont);
    EXPECT_TRUE(t.r().chat_Text().contains(QStringLiteral("【 Nu2 】<MSG_DISCTCOMBACK>")));
}

// The ready count-down (an onlooker sees it only for an added game), the guess (true only for
// choice 0), the title before the start and closing while playing.
TEST(PDCntRoom, ReadyGuessTitleAndClosing)
{
    TPDCntRig on;
    on.r().dts_RecIniGmNotRm(9, "c1", "c1~1~1~2", kOther, "Nu1", 1, 0, kU2, "Nu2", 1, 0, 0, false, false, {});
    EXPECT_TRUE(on.r().get_FrameTitleInfo().endsWith("<QXGM_GMNOTBEGIN>"));
    on.r().dts_RecGmRdyDwCnt(10, false);
    EXPECT_FALSE(on.r().Timer_GmReady->isActive());
    on.r().dts_RecGmRdyDwCnt(10, true);
    on.r().Is_CntGmAtch = true;
    on.r().dts_RecGmRdyDwCnt(2, true);
    EXPECT_TRUE(on.r().Timer_GmReady->isActive());
    for (int i = 0; i < 3; ++i)
        on.r().Timer_GmReadyTimer();
    EXPECT_FALSE(on.r().Timer_GmReady->isActive());
    EXPECT_TRUE(on.sent().isEmpty());

    for (const int choice : {0, 1, 2}) {
        TPDCntRig p;
        p.r().dts_RecIniGmNotRm(9, "c1", "c1~1~1~2", kMe, "Me", 1, 0, kU2, "Nu2", 1, 0, 5, false, true, {});
        EXPECT_TRUE(p.cnt.calls.contains("ready off"));
        EXPECT_FALSE(p.r().Btn_RExtRoom->isEnabled()) << "the player is held in the room";
        p.sent();
        p.cnt.guess = choice;
        p.r().showDlg_GuessStone(true);
        EXPECT_EQ(p.sent(), QStringList{choice == 0 ? "0/5003 [9,T,T]" : "0/5003 [9,F,T]"});
    }

    TPDCntRig c;
    c.start(kMe, kU2, kMe);
    c.r().to_CloseRoom();
    EXPECT_TRUE(c.cnt.calls.contains("ask <MSG_QXCNTQTRMGMG>"));
    ASSERT_EQ(c.cnt.pendingAsks.size(), 1u);
    c.cnt.pendingAsks[0](false);
    EXPECT_TRUE(c.host.calls.filter("close").isEmpty());
    c.r().to_CloseRoom();
    c.cnt.pendingAsks[1](true);
    EXPECT_TRUE(c.host.calls.contains("close 9"));
}

// During the game the players' pane shows only the players' and managers' lines; hostile
// nicknames and notes stay text.
TEST(PDCntRoom, ChatPanesAndHostileText)
{
    TPDCntRig t;
    t.start(kMe, kU2, kMe);
    t.host.user(QStringLiteral("u5"));
    t.host.user(QStringLiteral("m1"))->ustp_ptf = USTPPTF_MNG;
    t.r().dts_RecChatMsg(QStringLiteral("u5"), QStringLiteral("onlooker line"));
    t.r().dts_RecChatMsg(kU2, QStringLiteral("player line"));
    t.r().dts_RecChatMsg(QStringLiteral("m1"), QStringLiteral("manager line"));
    const QString lk = t.r().chat_Text(false), gm = t.r().chat_Text(true);
    EXPECT_TRUE(lk.contains("onlooker line") && lk.contains("player line") && lk.contains("manager line"));
    EXPECT_FALSE(gm.contains("onlooker line"));
    EXPECT_TRUE(gm.contains("player line") && gm.contains("manager line"));

    TKZHanvoSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_usid = QStringLiteral("u5");
    d.sdgm_note = QStringLiteral("<b>bold</b> & co");
    t.host.user(QStringLiteral("u5"))->user_nickname = QStringLiteral("<i>x</i>");
    t.r().rec_UsScmDgm(d);
    EXPECT_TRUE(t.r().chat_Text().contains(QStringLiteral("<b>bold</b> & co")));
    // the sender's level in brackets, as the main window gives it for draughts
    const QString lev = t.host.user(QStringLiteral("u5"))->get_UsLevelStr_InLstVw(CHSTP_PD);
    ASSERT_FALSE(lev.isEmpty());
    EXPECT_TRUE(t.r().chat_Text().simplified().contains(QStringLiteral("<i>x</i> ") + QString::fromUtf8("【") + lev
                                                        + QString::fromUtf8("】 > <b>bold</b> & co")))
        << t.r().chat_Text().simplified().toStdString();
    t.r().Show_UsScmDgmDlg(QStringLiteral("d1"));
    EXPECT_TRUE(t.host.calls.contains("studydgm 9 d1"));

    t.r().send_ChatMsg(QStringLiteral("a badword"));
    EXPECT_TRUE(t.r().chat_Text(true).contains("be civil")) << "the tip goes to the pane the player sees";
    EXPECT_TRUE(t.host.calls.filter("chat ").isEmpty());
}

// The full-screen window refuses to close and asks the room instead.
TEST(PDCntRoom, FullScreenCloseGoesThroughTheRoom)
{
    TPDCntRig t;
    TDlgCtGmFullScrPD dlg(&t.host, &t.cnt, &t.bdhost, t.rig.res.get());
    dlg.set_RoomNum(12);
    EXPECT_EQ(dlg.get_GmRmFrame()->get_RoomNum(), 12);
    EXPECT_EQ(dlg.get_GmRmFrame()->get_RoomType(), 20);
    dlg.room()->dts_RecIniGmNotRm(12, "c1", "c1~1~1~2", kMe, "Me", 1, 0, kU2, "Nu2", 1, 0, 0, false, false, {});
    dlg.room()->doGm_Start("c1~1~1~2", kMe, false, 600, 0, 0, 0);
    EXPECT_TRUE(t.cnt.calls.contains("full 1"));
    dlg.upd_AllDlgTitle(QStringLiteral("Pexa"));
    EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Pexa  ")));
    EXPECT_FALSE(dlg.close());
    EXPECT_TRUE(t.cnt.calls.contains("ask <MSG_QXCNTQTRMGMG>"));
}

// In the full-screen window the room lies on the skin picture: the time rules read on its dark blue.
TEST(PDCntRoom, FullScreenTimeRulesReadOnTheSkin)
{
    TPDCntRig t;
    TDlgCtGmFullScrPD dlg(&t.host, &t.cnt, &t.bdhost, t.rig.res.get());
    dlg.set_RoomNum(12);
    tenro_DarkGround(dlg.Panel_SPF_ContBase);
    dlg.room()->dts_RecIniGmNotRm(12, "c1", "c1~1~1~2", kMe, "Me", 1, 0, kU2, "Nu2", 1, 0, 0, false, false, {});
    dlg.room()->doGm_Start("c1~1~1~2", kMe, false, 600, 3, 0, 0);
    dlg.resize(1024, 768);
    dlg.show();
    QCoreApplication::processEvents();
    for (QLabel *l : {dlg.room()->Label_LmtmInfo, dlg.room()->Label_SctTmInfo}) {
        ASSERT_FALSE(l->text().isEmpty());
        EXPECT_GE(tenro_WidgetTextContrast(&dlg, l), 4.5) << l->text().toStdString();
    }
}
} // namespace pd_cnt_room_test

namespace pd_cnt_room_test {

// Bad input: a move that does not parse changes nothing; a hostile nickname stays text in the
// player labels.
TEST(PDCntRoom, BadMovesF5AndHostileNicknames)
{
    TPDCntRig t;
    TPDCntGmPlayInfo i = t.info(gameMoves(3));
    i.us1nick = QStringLiteral("<b>x</b>");
    t.r().dts_RecIniGmPlayRm(i);
    const int before = int(t.r().qp_Record()->stone_id.size());
    for (const QString &bad : {QString(), QStringLiteral("99-100"), QStringLiteral("<script>"), QStringLiteral("1-")})
        t.r().doGm_GoStn_Other(bad, 10);
    EXPECT_EQ(t.r().qp_Record()->stone_id.size(), before);
    EXPECT_EQ(t.r().Label_WTName->textFormat(), Qt::PlainText);
    EXPECT_TRUE(t.r().Label_WTName->text().startsWith(QStringLiteral("<b>x</b>")));
}

} // namespace pd_cnt_room_test

namespace pd_cnt_room_test {

// Menus: a manager judges only a running game and may not put the players out; anybody else
// calls a moderator; the user menu on oneself shows only the user card.
TEST(PDCntRoom, RoomAndUserMenus)
{
    TPDCntRig t;
    t.start(kOther, kU2, kOther);
    EXPECT_TRUE(t.r().ini_MngMenu());
    EXPECT_TRUE(t.r().Menu_CallMng->menuAction()->isVisible());
    EXPECT_FALSE(t.r().Menu_MngJdgGmRes->menuAction()->isVisible());
    t.me.ustp_ptf = USTPPTF_QXCNTMNG;
    EXPECT_TRUE(t.r().ini_MngMenu());
    EXPECT_FALSE(t.r().Menu_CallMng->menuAction()->isVisible());
    t.r().Menu_MngJdgFstWin->trigger();
    EXPECT_EQ(t.cnt.calls.filter("judge"), QStringList{"judge 9 1"});
    t.r().USID_SHOW = kU2;
    t.r().ini_UserMenu();
    // The moderator's items are a platform manager's alone.
    EXPECT_FALSE(t.r().MenuUsMNG_FT->menuAction()->isVisible());
    t.me.ustp_ptf = USTPPTF_MNG;
    t.r().ini_UserMenu();
    EXPECT_TRUE(t.r().MenuUsMNG_FT->menuAction()->isVisible());
    EXPECT_FALSE(t.r().MenuUsMNG_FBTRmEnter->isEnabled()) << "a player is never put out";
    t.r().USID_SHOW = QStringLiteral("u5");
    t.r().ini_UserMenu();
    EXPECT_TRUE(t.r().MenuUsMNG_FBTRmEnter->isEnabled());
    // Another manager is offered a message only, also to a manager.
    t.host.user(QStringLiteral("u5"))->ustp_ptf = USTPPTF_MNG;
    t.r().ini_UserMenu();
    EXPECT_FALSE(t.r().MenuUsMNG_FT->menuAction()->isVisible());
    EXPECT_TRUE(t.r().MenuUs_SdMsg->isVisible());
    EXPECT_TRUE(t.r().MenuUs_Usinfo->isVisible());
    t.host.user(QStringLiteral("u5"))->ustp_ptf = 0;
    t.r().doGm_Over(3, QStringLiteral("ST"));
    EXPECT_FALSE(t.r().ini_MngMenu()) << "no judgement after the game";

    TPDCntRig o;
    o.start(kMe, kU2, kMe);
    o.r().USID_SHOW = kMe;
    o.r().ini_UserMenu();
    EXPECT_TRUE(o.r().MenuUs_Usinfo->isVisible());
    EXPECT_FALSE(o.r().MenuUs_SdMsg->isVisible());
    EXPECT_TRUE(o.r().can_CallManager());
    EXPECT_TRUE(o.r().is_OwnGmPlying());
    o.r().dts_SOneDisConnect(kU2, QString());
    EXPECT_FALSE(o.r().can_CallManager()) << "not during the count-down";
    EXPECT_TRUE(o.r().is_OwnGmPlying()) << "still his game";
    o.r().doGm_Over(1, QStringLiteral("WR+"));
    EXPECT_FALSE(o.r().is_OwnGmPlying());
}

} // namespace pd_cnt_room_test

namespace pd_cnt_room_test {

// The board-side column shows the tool pictures of tools, coordinates, full screen and the turn, as
// the chess rooms do, in place of their signs: a picture set on a button without its skin drew an empty
// square under the coordinates' "#".
TEST(PDCntRoom, SideButtonsShowTheToolPictures)
{
    TPDCntRig t;
    for (int i = 0; i < 14; ++i)
        t.rig.res->NormToolsBtnList.append(rig_Solid(16, 16, QColor(10 * i, 100, 200)));
    t.rig.res->NormToolsBtnAList = t.rig.res->NormToolsBtnList;
    t.room = std::make_unique<TFmPDQXCntGmRm>(&t.rig.parent, &t.host, &t.cnt, &t.bdhost, t.rig.res.get());
    const QList<QImage> &tools = t.rig.res->NormToolsBtnList;
    const std::pair<TKZImgGdiBitBtn *, int> cases[] = {
        {t.r().Btn_ShowTools, 1}, {t.r().Btn_ShowCodP, 2}, {t.r().Btn_FullScreenP, 3}, {t.r().Btn_TrsBoard, 13}};
    for (const auto &[b, k] : cases) {
        EXPECT_EQ(b->S_ShowPic(), tools[k]) << b->objectName().toStdString();
        EXPECT_TRUE(b->Caption().isEmpty()) << b->objectName().toStdString();
    }
    t.r().Btn_ShowTools->Click();
    EXPECT_EQ(t.r().Btn_ShowTools->S_ShowPic(), tools[0]);
}

} // namespace pd_cnt_room_test
