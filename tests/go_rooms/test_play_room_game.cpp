#include "CPlayRoomRig.h"

#include "CKZImgGdiBitBtn.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroResourceMIX.h"

#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace playroomgame_test {

// Every clock sound named after itself, so that the board host's list reads as the calls made.
void nameClockSounds(TTenroResourceMIX &r)
{
    const std::pair<QByteArray TTenroResourceMIX::*, const char *> waves[] = {
        {&TTenroResourceMIX::WAVEHANDLE_GMBEGIN, "GMBEGIN"}, {&TTenroResourceMIX::WAVEHANDLE_BGSCT, "BGSCT"},
        {&TTenroResourceMIX::WAVEHANDLE_CSPF, "CSPF"},       {&TTenroResourceMIX::WAVEHANDLE_CT4, "CT4"},
        {&TTenroResourceMIX::WAVEHANDLE_CT3, "CT3"},         {&TTenroResourceMIX::WAVEHANDLE_CT2, "CT2"},
        {&TTenroResourceMIX::WAVEHANDLE_CT1, "CT1"},         {&TTenroResourceMIX::WAVEHANDLE_QZY, "QZY"},
        {&TTenroResourceMIX::WAVEHANDLE_S9, "S9"},           {&TTenroResourceMIX::WAVEHANDLE_S8, "S8"},
        {&TTenroResourceMIX::WAVEHANDLE_S7, "S7"},           {&TTenroResourceMIX::WAVEHANDLE_S6, "S6"},
        {&TTenroResourceMIX::WAVEHANDLE_S5, "S5"},           {&TTenroResourceMIX::WAVEHANDLE_S4, "S4"},
        {&TTenroResourceMIX::WAVEHANDLE_S3, "S3"},           {&TTenroResourceMIX::WAVEHANDLE_S2, "S2"},
        {&TTenroResourceMIX::WAVEHANDLE_S1, "S1"},           {&TTenroResourceMIX::WAVEHANDLE_S5M, "S5M"},
        {&TTenroResourceMIX::WAVEHANDLE_S8M, "S8M"},         {&TTenroResourceMIX::WAVEHANDLE_S10M, "S10M"},
        {&TTenroResourceMIX::WAVEHANDLE_S20M, "S20M"},       {&TTenroResourceMIX::WAVEHANDLE_S25M, "S25M"},
        {&TTenroResourceMIX::WAVEHANDLE_S28M, "S28M"},       {&TTenroResourceMIX::WAVEHANDLE_S30M, "S30M"},
        {&TTenroResourceMIX::WAVEHANDLE_S40M, "S40M"},       {&TTenroResourceMIX::WAVEHANDLE_S50M, "S50M"},
        {&TTenroResourceMIX::WAVEHANDLE_S55M, "S55M"},       {&TTenroResourceMIX::WAVEHANDLE_S58M, "S58M"},
    };
    for (const auto &[field, name] : waves)
        r.*field = QByteArray(name);
}

TTENROGameRuleInfo gameRule(int32_t owncol, int32_t mins, int32_t secs, int32_t periods)
{
    TTENROGameRuleInfo r;
    r.time_base = mins;
    r.time_sec = secs;
    r.time_count = periods;
    r.stone_col = owncol;
    r.game_rule = 1;
    r.game_road = 19;
    r.regt_count = 1;
    return r;
}

// A started game in room 7 between "me" and "rival", with a clock driven by the test.
struct GameRig : TPlayRoomRig
{
    int64_t nowMs = 0;

    GameRig(int32_t owncol = 1, bool selfowner = true, int32_t mins = 10, int32_t secs = 30, int32_t periods = 3)
    {
        nameClockSounds(*board.res);
        frame->set_ClockSource([this] { return nowMs; });
        setPlayers(selfowner);
        frame->set_Rule(gameRule(owncol, mins, secs, periods));
        frame->set_GameStart();
        boardHost.sounds.clear();
        sent();
    }
    void setPlayers(bool selfowner)
    {
        const TTenroUserInfo *me = frameHost.hall["10001"].get();
        const TTenroUserInfo *rival = frameHost.hall["10002"].get();
        frame->USER_ROOM = std::make_unique<TTenroUserInfo>(selfowner ? me : rival);
        frame->USER_CHALLENGER = std::make_unique<TTenroUserInfo>(selfowner ? rival : me);
    }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            nowMs += 1000;
            frame->dotm_ClockTick();
        }
    }
    QStringList sounds()
    {
        QStringList s;
        for (const QByteArray &w : boardHost.sounds)
            s << QString::fromLatin1(w);
        boardHost.sounds.clear();
        return s;
    }
    int32_t mode() const { return frame->manager()->Now_Mod; }
    // A stone of the side to move, as the board and the main window's stone message play it.
    void move(int32_t x, int32_t y)
    {
        TTenroGamePlayManager &m = *frame->manager();
        const int32_t col = m.Is_BlackTurn ? 1 : 2;
        ASSERT_EQ(m.game_GoStone(x, y, col), 1);
        frame->game_goStone(x, y, col);
    }
};

} // namespace playroomgame_test

using namespace playroomgame_test;

// Who plays black follows from the own colour and from who owns the room.
TEST(PlayRoomGame, StartSetsClocksColoursAndCounters)
{
    struct Case
    {
        int32_t owncol;
        bool selfowner;
        const char *black;
    } cases[] = {{1, true, "10001"}, {2, true, "10002"}, {1, false, "10001"}, {2, false, "10002"}};
    for (const Case &c : cases) {
        GameRig rig(c.owncol, c.selfowner);
        SCOPED_TRACE(c.black);
        TFramePlayGoRoom &f = *rig.frame;
        EXPECT_EQ(f.gmusid_fst, QString::fromLatin1(c.black));
        EXPECT_EQ(f.bk_nickname_show, QString::fromLatin1(c.owncol == 1 ? "me" : "rival"));
        EXPECT_EQ(f.is_SelfIsFirst(), c.owncol);
        EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
        EXPECT_EQ(f.manager()->Game_Turn, c.owncol == 1);
        EXPECT_EQ(f.Time_BK_Base, 600);
        EXPECT_EQ(f.Time_WT_Base, 600);
        EXPECT_EQ(f.Time_BK_Sec, 30);
        EXPECT_EQ(f.Time_WT_Ct, 3);
        EXPECT_EQ(f.Reg_Count, 1);
        EXPECT_EQ(f.Now_QPNumID, 1);
        EXPECT_TRUE(f.Timer_Cal->isActive());
        EXPECT_TRUE(f.Timer_HeatBeat->isActive());
        EXPECT_TRUE(f.is_InGaming());
    }
    // Without a challenger nothing starts.
    TPlayRoomRig rig;
    rig.frame->set_Rule(gameRule(1, 10, 30, 3));
    rig.frame->set_GameStart();
    EXPECT_EQ(rig.frame->manager()->Now_Mod, PLAYMOD_NONE);
    EXPECT_FALSE(rig.frame->Timer_Cal->isActive());
}

TEST(PlayRoomGame, StartPlaysTheBeginSound)
{
    TPlayRoomRig rig;
    nameClockSounds(*rig.board.res);
    rig.frame->USER_ROOM = std::make_unique<TTenroUserInfo>(rig.frameHost.hall["10001"].get());
    rig.frame->USER_CHALLENGER = std::make_unique<TTenroUserInfo>(rig.frameHost.hall["10002"].get());
    rig.frame->set_Rule(gameRule(1, 10, 30, 3));
    rig.frame->set_GameStart();
    EXPECT_EQ(rig.boardHost.sounds, QList<QByteArray>{"GMBEGIN"});
}

// 600 s of main time last 601 ticks; the next tick is the first of byo-yomi.
TEST(PlayRoomGame, MainTimeOfTenMinutesLasts601Ticks)
{
    GameRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    rig.tick(600);
    EXPECT_EQ(f.Time_BK_Base, 0);
    EXPECT_EQ(f.Time_WT_Base, 600); // only the side to move is charged
    rig.tick();
    EXPECT_EQ(f.Time_BK_Base, -1);
    EXPECT_EQ(f.Time_BK_Sec, 30);
    EXPECT_TRUE(rig.sounds().isEmpty());
    rig.tick();
    EXPECT_EQ(f.Time_BK_Sec, 29);
    EXPECT_EQ(rig.sounds(), QStringList{"BGSCT"});
}

// A tick that comes late counts the seconds that really passed; one with no time passed counts none.
TEST(PlayRoomGame, TicksCountElapsedTime)
{
    GameRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    rig.nowMs += 5000;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 595);
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 595);
    rig.nowMs += 980; // a little early still counts its second
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 594);
    rig.nowMs += 1020;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 593);
}

// 3 periods of 30 s on the own clock: every call in order, then the own loss on time.
TEST(PlayRoomGame, ByoyomiCallsOfThreePeriodsOfThirtySeconds)
{
    GameRig rig(1, true, 0, 30, 3);
    TFramePlayGoRoom &f = *rig.frame;
    rig.tick(1); // main time 0 lasts one tick
    EXPECT_TRUE(rig.sounds().isEmpty());
    rig.tick(31);
    EXPECT_EQ(f.Time_BK_Ct, 2);
    EXPECT_EQ(f.Time_BK_Sec, 30);
    EXPECT_EQ(rig.sounds(), (QStringList{"BGSCT", "S10M", "S20M", "S25M", "S28M", "CT2"}));
    rig.tick(31);
    EXPECT_EQ(rig.sounds(), (QStringList{"S10M", "S20M", "S25M", "S28M", "CT1"}));
    EXPECT_TRUE(rig.sent().isEmpty());
    rig.tick(30);
    EXPECT_EQ(rig.sounds(), (QStringList{"S10M", "QZY", "S9", "S8", "S7", "S6", "S5", "S4", "S3", "S2", "S1"}));
    EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
    rig.tick();
    EXPECT_EQ(rig.sounds(), QStringList{"CSPF"});
    EXPECT_EQ(rig.sent(), QStringList{"0/712 7"});
    EXPECT_EQ(rig.mode(), PLAYMOD_NONE);
    EXPECT_FALSE(f.Timer_Cal->isActive());
}

// The calls of the other period lengths, by seconds left, in a middle and in the last period.
TEST(PlayRoomGame, VoiceCallsByPeriodLength)
{
    struct Case
    {
        int32_t secs;
        int32_t periods;
        QStringList calls;
    } cases[] = {
        {10, 2, {"BGSCT", "S5M", "S8M", "CT1"}},
        {60, 2, {"BGSCT", "S30M", "S40M", "S50M", "S55M", "S58M", "CT1"}},
        {20, 2, {"BGSCT", "CT1"}},
        {60, 1, {"BGSCT", "S30M", "S40M", "QZY", "S9", "S8", "S7", "S6", "S5", "S4", "S3", "S2", "S1", "CSPF"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.secs * 10 + c.periods);
        GameRig rig(1, true, 0, c.secs, c.periods);
        rig.tick(c.secs + 2);
        EXPECT_EQ(rig.sounds(), c.calls);
    }
}

// The byo-yomi start sound plays once in a room, whichever clock reaches byo-yomi first.
TEST(PlayRoomGame, ByoyomiStartSoundOncePerRoom)
{
    GameRig rig(1, true, 0, 30, 3);
    rig.tick(2);
    EXPECT_EQ(rig.sounds(), QStringList{"BGSCT"});
    rig.frame->game_to_Surrender(true);
    rig.frame->set_GameStart();
    rig.sounds();
    rig.tick(2);
    EXPECT_TRUE(rig.sounds().isEmpty());
}

// The closed-sounds setting silences the calls of the seconds, not the periods.
TEST(PlayRoomGame, ClosedSoundsSilenceTheSecondCalls)
{
    GameRig rig(1, true, 0, 10, 2);
    TTENROSettingInfoDic settings(rig.board.dir.path(), false);
    settings.INFO_CLOSESNDSD = true;
    tenroCtx().SETTING_DIC = &settings;
    rig.tick(12);
    EXPECT_EQ(rig.sounds(), (QStringList{"BGSCT", "CT1"}));
    tenroCtx().SETTING_DIC = nullptr;
}

// A move or a pass gives both a fresh period and keeps the main time.
TEST(PlayRoomGame, EveryMoveRestartsBothPeriods)
{
    GameRig rig(1, true, 0, 30, 3);
    TFramePlayGoRoom &f = *rig.frame;
    rig.tick(6);
    ASSERT_EQ(f.Time_BK_Sec, 25);
    f.Time_WT_Sec = 12;
    rig.move(3, 3);
    EXPECT_EQ(f.Time_BK_Sec, 30);
    EXPECT_EQ(f.Time_WT_Sec, 30);
    EXPECT_EQ(f.Time_BK_Base, -1);
    EXPECT_EQ(f.Time_BK_Ct, 3);
    rig.tick(3); // now the opponent's clock
    EXPECT_EQ(f.Time_WT_Sec, 28);
    EXPECT_EQ(f.Time_BK_Sec, 30);
    f.game_to_GamePass(true);
    EXPECT_EQ(f.Time_WT_Sec, 30);
    // The clock from the server's move notice: that colour's main time and periods.
    f.game_setTime(2, 55, 1);
    EXPECT_EQ(f.Time_WT_Base, 55);
    EXPECT_EQ(f.Time_WT_Ct, 1);
    EXPECT_EQ(f.Time_BK_Ct, 3);
    EXPECT_TRUE(f.Timer_Cal->isActive());
}

// Captured stones show under the capturer.
TEST(PlayRoomGame, CapturesShowUnderTheCapturer)
{
    GameRig rig;
    for (auto [x, y] : {std::pair{1, 0}, {0, 0}, {0, 1}})
        rig.move(x, y);
    EXPECT_EQ(rig.frame->Label_BlackEAT->text(), QStringLiteral("1"));
    EXPECT_EQ(rig.frame->Label_WhiteEat->text(), QStringLiteral("0"));
}

// An exhausted clock is reported only by its own client on its own turn.
TEST(PlayRoomGame, LossOnTimeOnlyFromTheOwnClientOnItsTurn)
{
    GameRig rig(2, true, 0, 5, 1); // black (the opponent) moves first
    TFramePlayGoRoom &f = *rig.frame;
    rig.tick(20);
    EXPECT_LT(f.Time_BK_Ct, 0);
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
    EXPECT_TRUE(rig.sounds().isEmpty()); // the opponent's clock never speaks
    // The server's word ends it as an own win; nothing is sent.
    f.game_to_TimeFlow(true);
    EXPECT_EQ(rig.mode(), PLAYMOD_NONE);
    EXPECT_TRUE(rig.sent().isEmpty());
    // A look-on room never reports time.
    GameRig lk;
    lk.frame->set_RMType_GMLkOn();
    lk.frame->game_to_TimeFlow(false);
    EXPECT_TRUE(lk.sent().isEmpty());
}

// Passes: the default limit 3; the fourth is refused without a request.
TEST(PlayRoomGame, PassLimit)
{
    GameRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    for (int i = 0; i < 3; ++i) {
        f.game_to_GamePass(false);
        f.game_to_GamePass(true);
    }
    EXPECT_EQ(f.sf_pass_count, 3);
    EXPECT_EQ(rig.sent(),
              (QStringList{"0/704 [7,\"10001\",600,3]", "0/704 [7,\"10001\",600,3]", "0/704 [7,\"10001\",600,3]"}));
    EXPECT_FALSE(f.Btn_PassOne->S_Enabled()); // the limit is reached
    EXPECT_TRUE(f.manager()->Game_Turn);
    f.game_to_GamePass(false);
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_FALSE(f.Btn_PassOne->S_Enabled());
    EXPECT_TRUE(f.manager()->Game_Turn);
    EXPECT_EQ(f.manager()->Logic_Board->get_History().stone_id.size(), 6u);
}

TEST(PlayRoomGame, PassLimitFromTheParameterTableAndTurns)
{
    GameRig rig;
    rig.params.v.pmt_gmgo_passct = 1;
    TFramePlayGoRoom &f = *rig.frame;
    f.game_to_GamePass(true); // not the opponent's turn: dropped
    EXPECT_TRUE(f.manager()->Game_Turn);
    f.game_to_GamePass(false);
    EXPECT_EQ(rig.sent().size(), 1);
    f.game_to_GamePass(false); // not the own turn
    f.game_to_GamePass(true);
    f.game_to_GamePass(false); // over the limit
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(f.manager()->Logic_Board->get_History().stone_id.size(), 2u);
}

// Take-backs: asking pauses; the answer continues; Reg_Count limits them.
TEST(PlayRoomGame, TakeBackAskedAndAnswered)
{
    GameRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    const auto moves = [&] { return f.manager()->Logic_Board->get_History().stone_id.size(); };
    rig.move(3, 3);
    rig.move(4, 4);
    f.game_to_AppRegret();
    EXPECT_EQ(rig.sent(), QStringList{"0/702 7"});
    EXPECT_EQ(rig.mode(), PLAYMOD_PAUSE);
    EXPECT_FALSE(f.Timer_Cal->isActive());
    f.game_setRegret(true);
    EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    EXPECT_EQ(moves(), 0u);
    EXPECT_EQ(f.Reg_Count, 0);
    EXPECT_FALSE(f.Btn_Regret->S_Enabled());
    rig.move(3, 3);
    rig.move(4, 4);
    f.game_to_AppRegret(); // none left
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
    f.game_setRegret(true); // an answer nobody asked for
    EXPECT_EQ(moves(), 2u);

    // Asked by the opponent: refused, then agreed.
    rig.boxes.answers = {0};
    f.game_ShowRegret();
    EXPECT_EQ(rig.sent(), QStringList{"1/703 [7,F]"});
    EXPECT_EQ(moves(), 2u);
    f.game_ShowRegret();
    EXPECT_EQ(rig.sent(), QStringList{"1/703 [7,T]"});
    EXPECT_EQ(moves(), 0u);
    EXPECT_EQ(rig.boxes.asked.back().text, QStringLiteral("MSG_GOREGRET"));
}

// A question outlived by its game or its room acts on nothing.
TEST(PlayRoomGame, AnswersAfterTheGameOrRoomWentAreDropped)
{
    GameRig rig;
    rig.move(3, 3);
    rig.move(4, 4);
    rig.boxes.during = [&] { rig.frame->game_to_Surrender(true); };
    rig.frame->game_ShowRegret();
    rig.frame->game_ShowStandOff();
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(rig.frame->manager()->Logic_Board->get_History().stone_id.size(), 2u);

    GameRig gone;
    gone.boxes.during = [&] { gone.frame.reset(); };
    TFramePlayGoRoom *f = gone.frame.get();
    f->Btn_ToLossClick();
    EXPECT_FALSE(gone.frame);
    EXPECT_TRUE(gone.sent().isEmpty());
}

// The opponent's take-back, draw or counting request open when his link drops goes unanswered:
// its box closes, nothing is sent, the board keeps its stones and the clocks stand until his
// return. A question that comes while he is away is not asked.
TEST(PlayRoomGame, AQuestionOfAnOpponentWhoseLinkDropsGoesUnanswered)
{
    const std::function<void(TFramePlayGoRoom &)> asks[] = {
        [](TFramePlayGoRoom &f) { f.game_ShowRegret(); },
        [](TFramePlayGoRoom &f) { f.game_ShowStandOff(); },
        [](TFramePlayGoRoom &f) { f.game_ShowReqCalc(); },
    };
    for (size_t i = 0; i < std::size(asks); ++i) {
        GameRig rig;
        TFramePlayGoRoom &f = *rig.frame;
        rig.move(3, 3);
        rig.move(4, 4);
        bool closed = false;
        rig.boxes.during = [&] {
            const QPointer<QObject> q = rig.boxes.asked.back().closer;
            f.dotrs_SomeOneDisConnect(QStringLiteral("10002"), QStringLiteral("rival"));
            closed = q.isNull();
        };
        asks[i](f);
        EXPECT_TRUE(closed) << i;
        EXPECT_TRUE(rig.sent().isEmpty()) << i;
        EXPECT_EQ(f.manager()->Logic_Board->get_History().stone_id.size(), 2u) << i;
        EXPECT_EQ(rig.mode(), PLAYMOD_PLAY) << i;
        EXPECT_FALSE(f.Timer_Cal->isActive()) << i;

        rig.boxes.during = nullptr;
        const auto asked = rig.boxes.asked.size();
        asks[i](f);
        EXPECT_EQ(rig.boxes.asked.size(), asked) << i;
        EXPECT_TRUE(rig.sent().isEmpty()) << i;
        EXPECT_FALSE(f.Timer_Cal->isActive()) << i;
    }
}

// Three draw offers a game; the fourth click shows the notice and sends nothing.
TEST(PlayRoomGame, DrawOffers)
{
    GameRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    for (int i = 0; i < 3; ++i) {
        f.Btn_StandOffClick();
        EXPECT_EQ(rig.mode(), PLAYMOD_PAUSE);
        f.game_setStandOff(false);
        EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
    }
    EXPECT_EQ(rig.sent(), (QStringList{"0/708 7", "0/708 7", "0/708 7"}));
    EXPECT_EQ(f.AppStdOff_Count, 3);
    const auto asked = rig.boxes.asked.size();
    f.Btn_StandOffClick();
    EXPECT_EQ(rig.boxes.asked.size(), asked);
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_FALSE(f.Btn_StandOff->S_Enabled());
    // A cancelled question offers nothing.
    GameRig no;
    no.boxes.answers = {0};
    no.frame->Btn_StandOffClick();
    EXPECT_TRUE(no.sent().isEmpty());
    EXPECT_EQ(no.frame->AppStdOff_Count, 0);
    // Offered and agreed: the answer goes out and the game ends as a draw.
    GameRig yes;
    yes.frame->game_ShowStandOff();
    EXPECT_EQ(yes.sent(), QStringList{"1/709 [7,T]"});
    EXPECT_EQ(yes.mode(), PLAYMOD_NONE);
    // The own offer accepted ends it as well.
    GameRig acc;
    acc.frame->Btn_StandOffClick();
    acc.frame->game_setStandOff(true);
    EXPECT_EQ(acc.mode(), PLAYMOD_NONE);
    EXPECT_FALSE(acc.frame->Timer_HeatBeat->isActive());
}

TEST(PlayRoomGame, Resignation)
{
    GameRig rig;
    rig.boxes.answers = {0};
    rig.frame->Btn_ToLossClick();
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
    rig.frame->Btn_ToLossClick();
    EXPECT_EQ(rig.sent(), QStringList{"0/706 7"});
    EXPECT_EQ(rig.mode(), PLAYMOD_NONE);
    EXPECT_EQ(rig.boxes.asked.back().text, QStringLiteral("MSG_ACQSURRD"));
    // After the end nothing more is sent.
    rig.frame->game_to_Surrender(false);
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(rig.frame->Game_Serial, 2);
}

// A referee's result seen from either colour.
TEST(PlayRoomGame, RefereeResultFromBothColours)
{
    struct Case
    {
        int32_t resid, owncol, kind, rid;
    } cases[] = {{1, 1, GMRST_REFEREE, 1}, {1, 2, GMRST_REFEREE, 2},      {2, 1, GMRST_REFEREE, 2},
                 {2, 2, GMRST_REFEREE, 1}, {3, 1, GMRST_REFEREEDRAW, -1}, {3, 2, GMRST_REFEREEDRAW, -1},
                 {0, 1, GMRST_REFEREE, 2}, {7, 2, GMRST_REFEREE, 1}};
    for (const Case &c : cases) {
        const auto [kind, rid] = TFramePlayGoRoom::get_JudgeResult(c.resid, c.owncol);
        EXPECT_EQ(kind, c.kind) << c.resid << "/" << c.owncol;
        EXPECT_EQ(rid, c.rid) << c.resid << "/" << c.owncol;
    }
    // An id outside 1-3 still ends the game for the players, as for the watchers: white won.
    GameRig rig(2);
    rig.frame->game_to_NtMngJudge(9);
    EXPECT_EQ(rig.mode(), PLAYMOD_NONE);
    EXPECT_EQ(rig.frame->manager()->SGF_Info.game_result, "BJ-");
    EXPECT_TRUE(rig.frame->Memo_ResultInfo->toPlainText().endsWith("MSG_NTMNGBLACKMIDLOSS"));
    rig.frame->game_to_NtMngJudge(1); // over already
    EXPECT_EQ(rig.frame->manager()->SGF_Info.game_result, "BJ-");
}

// The heartbeat carries the own clock every 30 s; only players send it.
TEST(PlayRoomGame, Heartbeat)
{
    GameRig rig(2);
    TFramePlayGoRoom &f = *rig.frame;
    EXPECT_EQ(f.Timer_HeatBeat->interval(), 30000);
    f.Time_WT_Base = 321;
    f.Time_WT_Ct = 2;
    f.Timer_HeatBeatTimer();
    EXPECT_EQ(rig.host.calls, QStringList{"heartbeat:7,321,2"});
    f.is_HeatBeat = false;
    f.Timer_HeatBeatTimer();
    EXPECT_EQ(rig.host.calls.size(), 1);
    f.is_HeatBeat = true;
    f.USER_CHALLENGER = TPlayRoomRig::user(QStringLiteral("10003"), QStringLiteral("watcher"));
    f.USER_ROOM = TPlayRoomRig::user(QStringLiteral("10002"), QStringLiteral("rival"));
    EXPECT_EQ(f.is_SelfIsFirst(), -1);
    f.Timer_HeatBeatTimer();
    EXPECT_EQ(rig.host.calls.size(), 1);
    f.doGm_HeartBeat(false);
    EXPECT_FALSE(f.Timer_HeatBeat->isActive());
}

TEST(PlayRoomGame, Queries)
{
    GameRig rig(2);
    TFramePlayGoRoom &f = *rig.frame;
    f.Time_WT_Base = 77;
    f.Time_WT_Ct = 1;
    int32_t t = 0, c = 0;
    f.get_BsTimeAndSctCt(t, c);
    EXPECT_EQ(t, 77);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(f.is_SelfGmUser());
    EXPECT_EQ(f.get_GameTimeString(10, 30, 3), QStringLiteral("10GAME_TIMEMINS 30GAME_TIMESECS 3GAME_COUNTCAP"));
    rig.move(3, 3);
    EXPECT_EQ(f.get_GameStones(), 1);
    f.game_to_Surrender(true);
    EXPECT_EQ(f.get_GameStones(), 0);
    EXPECT_FALSE(f.is_InGaming());
    rig.host.stdyDlg = true;
    EXPECT_TRUE(f.Is_NeedRfhStdyDlg());
}

// Rematch kinds change the rule before the start.
TEST(PlayRoomGame, RematchKindsChangeTheRule)
{
    struct Case
    {
        int32_t kind, col, yield;
    } cases[] = {{1, 2, 0}, {5, 2, 0}, {3, 1, 1}, {4, 2, 1}, {2, 1, 0}};
    for (const Case &c : cases) {
        GameRig rig(1);
        rig.frame->game_to_Surrender(true);
        rig.frame->REGM_STUS = c.kind;
        rig.frame->set_GameReAgain();
        const TTENROGameRuleInfo &r = rig.frame->manager()->Game_Rule;
        EXPECT_EQ(r.stone_col, c.col) << c.kind;
        EXPECT_EQ(r.yield_count, c.yield) << c.kind;
        EXPECT_EQ(rig.frame->REGM_STUS, -1);
        EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
        EXPECT_EQ(rig.frame->Now_QPNumID, 2);
    }
}

// Arranging: the modes, the heartbeat switch and a cancel that empties the challenger's slot.
TEST(PlayRoomGame, ReadyArrangeAndCancel)
{
    TPlayRoomRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    f.set_GameReady();
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_READY);
    f.set_GameArrange();
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_ARRANGE);
    f.doGm_HeartBeat(true);
    EXPECT_TRUE(f.Timer_HeatBeat->isActive());
    f.USER_CHALLENGER = TPlayRoomRig::user(QStringLiteral("10002"), QStringLiteral("rival"));
    f.set_GameCancel();
    EXPECT_FALSE(f.USER_CHALLENGER);
    EXPECT_FALSE(f.is_InGaming());
    // Back to waiting for a challenger.
    EXPECT_EQ(f.manager()->Now_Mod, PLAYMOD_READY);
    // No game: the clock timer switches itself off.
    f.set_CalTimerEnabled(true);
    f.dotm_ClockTick();
    EXPECT_FALSE(f.Timer_Cal->isActive());
}

// A move echo that arrives while the game is paused sets the clock without starting it.
TEST(PlayRoomGame, ClockFromTheServerDoesNotStartAPausedGame)
{
    GameRig rig;
    TFramePlayGoRoom &f = *rig.frame;
    rig.move(3, 3);
    rig.move(4, 4);
    f.game_to_AppRegret();
    f.game_setTime(1, 590, 3);
    EXPECT_EQ(f.Time_BK_Base, 590);
    EXPECT_FALSE(f.Timer_Cal->isActive());
    rig.tick(5);
    EXPECT_EQ(f.Time_BK_Base, 590);
    f.game_setTime(5, 1, 1); // no such colour
    EXPECT_EQ(f.Time_BK_Base, 590);
}

// A watcher's clock charges the side to move and speaks; it stops with the watched game.
TEST(PlayRoomGame, LookOnClockFollowsTheSideToMove)
{
    GameRig rig(1, true, 0, 30, 3);
    TFramePlayGoRoom &f = *rig.frame;
    f.set_RMType_GMLkOn();
    f.LK_GMING = true;
    f.manager()->Is_BlackTurn = false;
    rig.tick(2);
    EXPECT_EQ(f.Time_WT_Sec, 29);
    EXPECT_EQ(f.Time_BK_Base, 0);
    EXPECT_EQ(rig.sounds(), QStringList{"BGSCT"});
    f.game_LkOnsetTime(1, 40, 2);
    EXPECT_EQ(f.Time_BK_Base, 40);
    EXPECT_EQ(f.Time_WT_Sec, 30);
    EXPECT_TRUE(f.Timer_Cal->isActive());
    f.LK_GMING = false;
    rig.tick();
    EXPECT_FALSE(f.Timer_Cal->isActive());
    EXPECT_EQ(f.Time_WT_Sec, 30);
}

// A clock stood by a message stands at every whole second that passed to it, also when its tick
// is late on a busy screen: the opponent's question, his resignation.
TEST(PlayRoomGame, ClockStoodByAMessageChargesTheSecondsItsLateTickMissed)
{
    for (int c = 0; c < 2; ++c) {
        GameRig rig; // the local user plays black
        TFramePlayGoRoom &f = *rig.frame;
        rig.move(3, 3);
        rig.nowMs = 1600; // white's first second is over; its tick has not come
        if (c == 0)
            f.game_ShowRegret();
        else
            f.game_to_Surrender(true);
        EXPECT_EQ(f.Time_WT_Base, 599) << c;
    }
}

// A tick that comes within its slack counts a second not yet over; a message that stands the clock
// before that second is over gives it back, in main time, in a period and at a period's end: the
// clock stands where every screen stands it, whatever the phase of its ticks.
TEST(PlayRoomGame, ClockStoodBeforeAnEarlyCountedSecondIsOverGivesItBack)
{
    const struct
    {
        int32_t mins, ticks; // black's whole seconds before the early tick
        const char *shown;   // black's clock as it stands: main time, seconds, periods
    } cases[] = {{10, 4, "596/30/3"}, {0, 5, "-1/26/3"}, {0, 31, "-1/0/3"}};
    for (const auto &c : cases) {
        for (bool question : {true, false}) {
            GameRig rig(2, true, c.mins); // black, the other player, is to move
            TFramePlayGoRoom &f = *rig.frame;
            rig.tick(c.ticks);
            rig.nowMs += 800;
            f.dotm_ClockTick();
            rig.nowMs += 100;
            QString during;
            auto shown = [&] {
                return QStringLiteral("%1/%2/%3").arg(f.Time_BK_Base).arg(f.Time_BK_Sec).arg(f.Time_BK_Ct);
            };
            rig.boxes.answers = {2};
            rig.boxes.during = [&] { during = shown(); };
            if (question)
                f.game_ShowRegret();
            else
                f.game_to_Surrender(true);
            EXPECT_EQ((question ? during : shown()).toStdString(), c.shown) << c.mins << " " << c.ticks;
        }
    }
}

// The opponent's turn on the mover's screen runs from the server's echo of the move, as it does
// from the move's arrival on his: the seconds counted while the move was on its way are given
// back, and so is the part of a second.
TEST(PlayRoomGame, OpponentsTurnRunsFromTheEchoOfTheOwnMove)
{
    GameRig rig; // the local user plays black
    TFramePlayGoRoom &f = *rig.frame;
    f.keep_ClockAtOwnMove();
    rig.move(3, 3);
    ++f.manager()->Own_Unconfirmed;
    rig.nowMs = 1100;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_WT_Base, 599);
    f.net_OwnMoveConfirmed();
    EXPECT_EQ(f.Time_WT_Base, 600);
    rig.nowMs = 1800;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_WT_Base, 600);
    rig.nowMs = 2100;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_WT_Base, 599);
}

// Every move starts the next turn's count from zero and charges only the whole seconds of its
// own: 4.7 s cost 4 s, moves within a second cost nothing however many there are.
TEST(PlayRoomGame, AMoveChargesTheWholeSecondsOfItsTurn)
{
    GameRig rig; // the local user plays black
    TFramePlayGoRoom &f = *rig.frame;
    rig.tick(4);
    rig.nowMs += 700;
    f.dotm_ClockTick();
    ASSERT_EQ(f.Time_BK_Base, 596);
    rig.move(3, 3);
    EXPECT_EQ(f.Time_BK_Base, 596);
    rig.nowMs += 500;
    f.dotm_ClockTick();
    rig.move(4, 4);
    EXPECT_EQ(f.Time_WT_Base, 600);
    // Black's 0.7 s are gone: 0.3 s more make no second, a whole one does.
    rig.nowMs += 300;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 596);
    rig.nowMs += 700;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 595);
    for (int i = 0; i < 10; ++i) {
        rig.nowMs += 600; // each side thinks 0.6 s a move
        f.dotm_ClockTick();
        rig.move(i, 6);
        rig.nowMs += 600;
        f.dotm_ClockTick();
        rig.move(i, 8);
    }
    EXPECT_EQ(f.Time_BK_Base, 595);
    EXPECT_EQ(f.Time_WT_Base, 600);
    // In byo-yomi a move gives a fresh period and nothing is carried into it.
    GameRig by(1, true, 0, 30, 3);
    by.tick(1);
    by.nowMs += 700;
    by.frame->dotm_ClockTick();
    by.move(3, 3);
    by.tick(1);
    by.move(4, 4);
    by.nowMs += 700;
    by.frame->dotm_ClockTick();
    EXPECT_EQ(by.frame->Time_BK_Sec, 30);
}

// The other player's time comes with his move as his own whole seconds and wins over this
// screen's count; each of his turns is counted here from the move that began it, as on his own
// screen, and the own echo starts the other's turn afresh.
TEST(PlayRoomGame, TakenUpTimeWinsAndTheNextTurnCountsFromZero)
{
    GameRig rig; // the local user plays black
    TFramePlayGoRoom &f = *rig.frame;
    rig.nowMs += 500;
    rig.move(3, 3);
    rig.nowMs += 100;
    f.game_setTime(1, 600, 3); // the own echo
    // This screen counted a second (1.1 s) of white's turn that his own screen (0.9 s) had not.
    rig.nowMs += 1100;
    f.dotm_ClockTick();
    ASSERT_EQ(f.Time_WT_Base, 599);
    rig.move(4, 4);
    f.game_setTime(2, 600, 3);
    EXPECT_EQ(f.Time_WT_Base, 600);
    // Black's own 0.5 s were not kept: 0.6 s make no second.
    rig.nowMs += 600;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_BK_Base, 600);
    rig.move(5, 5);
    f.game_setTime(1, 600, 3);
    // White's next 0.7 s make no second here either; his first one falls at 1 s.
    rig.nowMs += 700;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_WT_Base, 600);
    rig.nowMs += 300;
    f.dotm_ClockTick();
    EXPECT_EQ(f.Time_WT_Base, 599);
}

// Counting stops both clocks; after a cancel they go on from where they stood, however long the
// question and the count took and whoever asked or cancelled.
TEST(PlayRoomGame, CancelledCountChargesOnlyPlayTime)
{
    {
        GameRig rig; // own request in main time, own cancel
        TFramePlayGoRoom &f = *rig.frame;
        rig.tick(5);
        ASSERT_EQ(f.Time_BK_Base, 595);
        f.game_to_AppCalc();
        rig.nowMs += 20000;
        f.game_setAppCalc(true);
        ASSERT_EQ(rig.mode(), PLAYMOD_CALC);
        rig.nowMs += 120000;
        f.game_to_AppCancelCalc();
        ASSERT_EQ(rig.mode(), PLAYMOD_PLAY);
        rig.tick(1);
        EXPECT_EQ(f.Time_BK_Base, 594);
        EXPECT_EQ(f.Time_WT_Base, 600);
    }
    {
        GameRig rig(1, true, 0, 30, 3); // in byo-yomi a long count would run out every period
        TFramePlayGoRoom &f = *rig.frame;
        rig.tick(3);
        const int32_t sec = f.Time_BK_Sec, ct = f.Time_BK_Ct;
        f.game_to_AppCalc();
        f.game_setAppCalc(true);
        rig.nowMs += 600000;
        f.game_ShowCancelCalc();
        rig.sent();
        rig.tick(1);
        EXPECT_EQ(f.Time_BK_Sec, sec - 1);
        EXPECT_EQ(f.Time_BK_Ct, ct);
        EXPECT_EQ(rig.mode(), PLAYMOD_PLAY);
        EXPECT_TRUE(rig.sent().isEmpty()); // no loss on time
    }
    for (const bool yes : {true, false}) {
        GameRig rig(2); // asked by black, who is to move; the question takes 30 s
        TFramePlayGoRoom &f = *rig.frame;
        rig.tick(2);
        rig.boxes.answers = {yes ? 1 : 2};
        rig.boxes.during = [&] { rig.nowMs += 30000; };
        f.game_ShowReqCalc();
        if (yes) {
            rig.nowMs += 60000;
            f.game_ShowCancelCalc();
        }
        ASSERT_EQ(rig.mode(), PLAYMOD_PLAY) << yes;
        EXPECT_TRUE(f.Timer_Cal->isActive()) << yes;
        rig.tick(1);
        EXPECT_EQ(f.Time_BK_Base, 597) << yes;
        EXPECT_EQ(f.Time_WT_Base, 600) << yes;
    }
}

// The other player's take-back request or draw offer stops his clock where he sent it; a question
// left open here for 30 s must not run it meanwhile (the two clients would disagree).
TEST(PlayRoomGame, OpenQuestionOfTheOtherChargesHimNothing)
{
    const struct
    {
        bool regret, yes;
    } cases[] = {{true, true}, {true, false}, {false, false}};
    for (const auto &c : cases) {
        GameRig rig(2); // black, the other player, is to move and asks
        TFramePlayGoRoom &f = *rig.frame;
        rig.tick(2);
        rig.boxes.answers = {c.yes ? 1 : 2};
        rig.boxes.during = [&] {
            EXPECT_FALSE(f.Timer_Cal->isActive());
            rig.nowMs += 30000;
        };
        if (c.regret)
            f.game_ShowRegret();
        else
            f.game_ShowStandOff();
        ASSERT_EQ(rig.mode(), PLAYMOD_PLAY) << c.regret << c.yes;
        EXPECT_TRUE(f.Timer_Cal->isActive()) << c.regret << c.yes;
        rig.tick(1);
        EXPECT_EQ(f.Time_BK_Base, 597) << c.regret << c.yes;
        EXPECT_EQ(f.Time_WT_Base, 600) << c.regret << c.yes;
    }
}
