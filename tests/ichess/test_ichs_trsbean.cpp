#include "CICTrsFakes.h"
#include "net/CICRecRelays.h"
#include "net/CICSampleBodies.h"

#include "CKZIChsMsgCodec.h"

#include "CFrameRecWnd.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace ichs_trsbean_test {

// The chess family registered alone, the handler made, a main window of fake rooms and a
// recording connection; the own user 10001.
class ICTrsBean : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        me.user_id = QStringLiteral("10001");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        ichsWndTargets().main_wnd = &main;
        ichsWndTargets().rooms = &main;
    }
    void TearDown() override
    {
        ichsWndTargets() = {};
        tenroCtx().USER_INFO = prev;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    void feed(int kind, int head, const QString &body)
    {
        auto b = body == QLatin1String("-") ? nullptr : ser_Parse(body);
        ASSERT_TRUE(b || body == QLatin1String("-")) << body.toStdString();
        auto msg = ser_Message(kind, head, std::move(b));
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
    }
    // Room 7 with the own user as owner and u2 as the other player.
    TFakeICPlayRoom *seated(bool ownisme = true)
    {
        TFakeICPlayRoom *rm = main.add_Room(7);
        rm->owner = TFakeICPlayRoom::copy(main.user(ownisme ? "10001" : "u2"));
        rm->challenger = TFakeICPlayRoom::copy(main.user(ownisme ? "u2" : "10001"));
        rm->rule = std::make_unique<TKZIChsGameRuleInfo>();
        rm->rule->game_type = 2;
        rm->rule->stone_col = 1;
        return rm;
    }
    FakeLangDic dic;
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    TFakeICMain main;
    TKZIChsTrsBean bean;
};

// Every message of the play, entry and review families reaches the handler through the real
// registration and does something with the open room (or opens one), with the local user as the
// room's owner or as the other player; the other families are not the handler's yet and stay
// dropped.
TEST_F(ICTrsBean, EveryPlayEntryAndReviewMessageReachesTheRoom)
{
    int mine = 0;
    for (const TICRecSample &s : ic_RecSamples()) {
        const QString call = QString::fromUtf8(s.call);
        const bool ours =
            (call.startsWith("dotrs_IChs") || call.startsWith("dotrs_CrtIChs") || call.startsWith("dts_IChsRec"))
            && !call.startsWith("dotrs_IChsCrtSCLRm");
        bool reached = false;
        for (bool ownisme : {true, false}) {
            main.tabs.clear();
            main.calls.clear();
            main.answers.assign(3, 1);
            TFakeICPlayRoom *rm = seated(ownisme);
            feed(s.kind, s.head, ic_Body(s.body));
            reached = reached || !rm->calls.isEmpty() || !main.calls.isEmpty() || !wnd.m_Frames.isEmpty();
            sent();
        }
        // An opponent chosen (1) or not (2) changes nothing; only a refusal (3) does.
        if (s.head == 30213)
            reached = true;
        EXPECT_EQ(reached, ours) << s.head << " " << s.call;
        mine += ours;
    }
    EXPECT_EQ(mine, 53);
}

struct TSendCase
{
    std::function<void(TKZIChsTrsBean &)> call;
    const char *frame;
};

// The handler's senders: request, parameters and their order as the server reads them.
TEST_F(ICTrsBean, SendersWriteTheirRequests)
{
    const TSendCase cases[] = {
        {[](auto &b) { b.dotrs_IChsSdRspGMApply(5, "u2"); }, R"(0/30005 [5,"u2"])"},
        {[](auto &b) { b.dSnd_GmTpSel_IC(1, "u2"); }, R"(0/30008 [1,"u2"])"},
        {[](auto &b) { b.dotrs_IChsAppCrtGmRm("room", true, "pw"); }, R"(0/30200 ["room",T,"pw"])"},
        {[](auto &b) { b.dotrs_IChsGm_AppRuleEqGm(7); }, "0/30130 7"},
        {[](auto &b) { b.dotrs_IChsRmOwnerRspReGm(7, true); }, "1/30221 [7,T]"},
        {[](auto &b) { b.dotrs_IChsRmRivalRspReGm(7, false); }, "1/30223 [7,F]"},
        {[](auto &b) { b.dotrs_IChsReqReGmStart(7); }, "0/30225 7"},
        {[](auto &b) { b.dotrs_IChsRmOwnerRspReGm_CT(7, false); }, "1/30231 [7,F]"},
        {[](auto &b) { b.dotrs_IChsRmRivalRspReGm_CT(7, true); }, "1/30233 [7,T]"},
        {[](auto &b) { b.dotrs_IChsReqReGmStart_CT(7); }, "0/30235 7"},
        {[](auto &b) { b.dts_IChsAppStartFP_FP(7); }, "0/30241 7"},
        {[](auto &b) { b.dts_IChsAppBKOne_FP(7, -1); }, "0/30243 [7,-1]"},
        {[](auto &b) { b.dts_IChsAppBK5_FP(7, 3); }, "0/30245 [7,3]"},
        {[](auto &b) { b.dts_IChsAppBKST_FP(7); }, "0/30247 7"},
        {[](auto &b) { b.dts_IChsAppFDOne_FP(7, 4); }, "0/30249 [7,4]"},
        {[](auto &b) { b.dts_IChsAppFD5_FP(7, 9); }, "0/30251 [7,9]"},
        {[](auto &b) { b.dts_IChsAppFDED_FP(7, 30); }, "0/30253 [7,30]"},
        {[](auto &b) { b.dts_IChsAppStdyBgn_FP(7); }, "0/30255 7"},
        {[](auto &b) { b.dts_IChsAppStdyOvr_FP(7); }, "0/30257 7"},
        {[](auto &b) { b.dts_IChsAppSelDsChgUs_FP(7, "u3"); }, R"(0/30259 [7,"u3"])"},
        {[](auto &b) { b.dts_IChsAppWDChgPower_FP(7); }, "0/30261 7"},
        {[](auto &b) {
             b.dts_IChsAppMoveStone_FP(7, {6, 1}, {6, 0}, 12);
         },
         "0/30263 [7,[6,1,6,0,12]]"},
        {[](auto &b) {
             b.dts_IChsAppAddMark_FP(7, {3, 4}, "A");
         },
         R"(0/30265 [7,["A",3,4]])"},
        {[](auto &b) { b.dts_IChsAppClrMark_FP(7); }, "0/30267 7"},
        {[](auto &b) { b.dts_IChsAppEndFP_FP(7); }, "0/30269 7"},
    };
    for (const TSendCase &c : cases) {
        c.call(bean);
        EXPECT_EQ(sent(), QStringList{QString::fromUtf8(c.frame)}) << c.frame;
    }
}

// The play-room finder passes over frames of the number that are no chess play room; chat goes
// to the play and broadcast rooms, a negative room number to nobody.
TEST_F(ICTrsBean, FindersAndSharedOperations)
{
    TFakeICPlayRoom *boc = main.add_Room(7, IChsRm::RMTP_BOC);
    TFakeICPlayRoom *go = main.add_Room(7, IChsRm::RMTP_PLAY, 0);
    TFakeICPlayRoom *play = main.add_Room(7, IChsRm::RMTP_LOOKON);
    EXPECT_EQ(bean.get_IChsGamePlayRoom(7), static_cast<IICPlayRoom *>(play));
    EXPECT_EQ(bean.get_IChsGamePlayRoom(8), nullptr);
    // Chat takes the first frame of the number: the commentator's room and the onlookers' get it,
    // the virtual-game room does not.
    bean.dotrs_ShowChatMsg(7, "u2", "hi");
    EXPECT_EQ(boc->calls, QStringList{"chat <u2:hi:2>"});
    boc->m_Type = IChsRm::RMTP_BOCLKON;
    bean.dotrs_ShowChatMsg(7, "u2", 12);
    EXPECT_EQ(boc->calls, (QStringList{"chat <u2:hi:2>", "chat <u2:#12:2>"}));
    boc->m_Type = IChsRm::RMTP_VRGM;
    bean.dotrs_ShowChatMsg(7, "u2", "hi");
    EXPECT_EQ(boc->calls.size(), 2);
    main.tabs.erase(main.tabs.begin(), main.tabs.begin() + 2);
    bean.dotrs_ShowChatMsg(7, "u2", "hi");
    bean.dotrs_ShowChatMsg(7, "u2", 12);
    bean.dotrs_ShowChatMsg(-1, "u2", "lost");
    TKZHanvoSmcDgm d;
    d.sdgm_usid = "u2";
    bean.dts_RecSmcDgm(7, d);
    EXPECT_EQ(play->calls, (QStringList{"chat <u2:hi:2>", "chat <u2:#12:2>", "dgm u2"}));
    (void)go;

    // Game running: only a player's room that plays counts.
    EXPECT_FALSE(bean.is_HaveGmRoomPlaying());
    play->inplying = true;
    EXPECT_FALSE(bean.is_HaveGmRoomPlaying());
    play->m_Type = IChsRm::RMTP_PLAY;
    EXPECT_TRUE(bean.is_HaveGmRoomPlaying());
    EXPECT_TRUE(bean.is_RoomInGming(play));
    EXPECT_FALSE(bean.is_RoomInGming(nullptr));
}

struct TChallengeCase
{
    const char *name;
    std::function<void(TFakeICMain &)> setup;
    QStringList frames;
    bool dialog;
};

// Being challenged: the answer code by setting, blocked list, busy flags and the invitation.
TEST_F(ICTrsBean, ChallengeAnswers)
{
    const TChallengeCase cases[] = {
        {"invitations off", [](auto &m) { m.inviteon = false; }, {R"(0/30005 [1,"u2"])"}, false},
        {"blocked", [](auto &m) { m.blocked << "u2"; }, {R"(0/30005 [2,"u2"])"}, false},
        {"playing", [](auto &m) { m.plying = true; }, {R"(0/30005 [5,"u2"])"}, false},
        {"arranging", [](auto &m) { m.rsting = true; }, {R"(0/30005 [5,"u2"])"}, false},
        {"accepted", [](auto &m) { m.answers = {0}; }, {R"(0/30005 [0,"u2"])"}, true},
        {"refused", [](auto &m) { m.answers = {1}; }, {R"(0/30005 [1,"u2"])"}, true},
        {"lapsed", [](auto &m) { m.answers = {2}; }, {R"(0/30005 [2,"u2"])"}, true},
        {"accepted without room",
         [](auto &m) {
             m.answers = {0};
             m.cancrt = false;
         },
         {R"(0/30005 [3,"u2"])"},
         true},
    };
    for (const TChallengeCase &c : cases) {
        main = {};
        ichsWndTargets().main_wnd = &main;
        c.setup(main);
        feed(1, 30004, R"("u2")");
        EXPECT_EQ(sent(), c.frames) << c.name;
        EXPECT_EQ(main.calls.contains("ask invite u2"), c.dialog) << c.name;
        EXPECT_FALSE(main.apping) << c.name;
    }
    // A challenger the hall does not know gets no answer at all.
    main = {};
    ichsWndTargets().main_wnd = &main;
    feed(1, 30004, R"("x9")");
    EXPECT_TRUE(sent().isEmpty());
}

// The owner's road: room opened, conditions proposed, accepted, colours drawn and sent.
TEST_F(ICTrsBean, OwnerArrangesAndStartsTheGame)
{
    main.consultrule.time_base = 900;
    main.consultrule.game_type = 2;
    main.consultrule.stone_col = 2; // the owner plays black
    main.answers = {1};
    feed(1, 30007, R"([7,2,"10001","u2"])");
    ASSERT_EQ(main.tabs.size(), 1u);
    TFakeICPlayRoom *rm = main.tabs[0].get();
    EXPECT_TRUE(main.rsting);
    EXPECT_TRUE(main.calls.contains("readyoff"));
    EXPECT_TRUE(main.calls.contains("ask consult 7 first=1 R(0,0,0,0,0,0) u2"));
    EXPECT_EQ(rm->calls.mid(0, 4), (QStringList{"mainuser 10001 u2", "consultmode", "gmplay", "heartbeat 1"}));
    EXPECT_EQ(sent(), QStringList{"0/30051 [7,[900,0,0],[2,0,2]]"});

    // The other side accepts: the white player is the other user; both colours by user id.
    feed(1, 30053, "[0,7]");
    EXPECT_EQ(sent(), QStringList{R"(0/30056 [7,"u2"])"});
    EXPECT_EQ(rm->rule->stone_col, 2);
    EXPECT_TRUE(rm->calls.contains("start"));
}

// The other player: a proposal accepted turns its colour; a counter-proposal goes out as 30012.
TEST_F(ICTrsBean, ProposalAcceptedOrCountered)
{
    TFakeICPlayRoom *rm = main.add_Room(7);
    rm->owner = TFakeICPlayRoom::copy(main.user("u1"));
    main.answers = {1};
    feed(0, 30052, "[7,[900,10,0],[2,0,1]]");
    EXPECT_EQ(sent(), QStringList{"1/30053 [0,7]"});
    EXPECT_EQ(TFakeICPlayRoom::id(rm->get_USER_CHALLENGER()), "10001");
    EXPECT_EQ(rm->rule->stone_col, 2);
    EXPECT_FALSE(rm->calls.contains("start")); // the owner starts

    main.answers = {4};
    main.consultrule.time_base = 300;
    main.consultrule.stone_col = 1;
    feed(0, 30052, "[7,[900,10,0],[2,0,0]]");
    EXPECT_EQ(sent(), QStringList{"1/30054 [7,[300,0,0],[0,0,1]]"});

    // Refused: the arrangement is called off by the local user.
    main.rsting = true;
    main.answers = {2};
    feed(0, 30052, "[7,[900,10,0],[2,0,0]]");
    EXPECT_EQ(sent(), QStringList{"1/30053 [1,7]"});
    EXPECT_FALSE(main.rsting);
    EXPECT_TRUE(rm->calls.contains("calledoff 1"));
}

// A counter-proposal accepted by the owner starts the game without answering 30011.
TEST_F(ICTrsBean, CounterAcceptedByOwnerStarts)
{
    TFakeICPlayRoom *rm = seated(true);
    main.answers = {1};
    feed(1, 30054, "[7,[600,5,0],[2,0,1]]");
    // The proposer plays white: the owner black, the other user sent as white.
    EXPECT_EQ(sent(), QStringList{R"(0/30056 [7,"u2"])"});
    EXPECT_EQ(rm->rule->time_base, 600);
    EXPECT_EQ(rm->rule->stone_col, 2);
}

// Random colour: whichever is drawn, the white id sent and the stored colour agree.
TEST_F(ICTrsBean, RandomColourAgreesWithTheWhiteIdSent)
{
    for (int i = 0; i < 8; ++i) {
        main.tabs.clear();
        TFakeICPlayRoom *rm = seated(true);
        rm->rule->stone_col = 0;
        bean.dotrs_GMPlayStart(7);
        const QStringList f = sent();
        ASSERT_EQ(f.size(), 1);
        EXPECT_EQ(f[0], rm->rule->stone_col == 1 ? R"(0/30056 [7,"10001"])" : R"(0/30056 [7,"u2"])");
    }
    // Not the owner: nothing.
    main.tabs.clear();
    seated(false);
    bean.dotrs_GMPlayStart(7);
    EXPECT_TRUE(sent().isEmpty());
}

// A tab refused at the room limit leaves the room and clears the arranging flag.
TEST_F(ICTrsBean, RoomLimitLeavesAndClearsTheFlag)
{
    main.canopen = false;
    feed(1, 30007, R"([7,2,"10001","u2"])");
    EXPECT_TRUE(main.tabs.empty());
    EXPECT_TRUE(main.calls.contains("exitroom 7"));
    EXPECT_FALSE(main.rsting);
}

// A room entered from the hall, in any of its states, that no tab can show is left again.
TEST_F(ICTrsBean, EnteredRoomThatCannotBeShownIsLeft)
{
    main.tabfails = true;
    int states = 0;
    for (const TICRecSample &s : ic_RecSamples()) {
        const QString call = QString::fromUtf8(s.call);
        if (!call.startsWith("dotrs_IChsCrtLkOnGmRm"))
            continue;
        ++states;
        main.calls.clear();
        feed(s.kind, s.head, ic_Body(s.body));
        EXPECT_TRUE(main.calls.contains("exitroom 7")) << s.call << "\n" << main.calls.join('\n').toStdString();
    }
    EXPECT_EQ(states, 5);
}

// A question answered after the room moved on to another game, or closed, changes nothing.
TEST_F(ICTrsBean, AnswerAfterTheRoomMovedOnIsDropped)
{
    TFakeICPlayRoom *rm = main.add_Room(7);
    rm->owner = TFakeICPlayRoom::copy(main.user("u1"));
    main.rsting = true;
    feed(0, 30052, "[7,[900,10,0],[2,0,1]]");
    ASSERT_EQ(main.pending.size(), 1u);
    rm->serial = 2;
    main.answers = {1};
    main.pending[0]();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(rm->rule);
    EXPECT_FALSE(main.rsting);

    // Rematch question open while the tab closes.
    main.pending.clear();
    main.tabs.clear();
    seated(true);
    feed(0, 30220, "[7,2]");
    ASSERT_EQ(main.pending.size(), 1u);
    main.tabs.clear();
    main.answers = {1};
    main.pending[0]();
    EXPECT_TRUE(sent().isEmpty());
}

// The rematch question: texts by game type and colour, colours swapped, answers by role.
TEST_F(ICTrsBean, RematchQuestionAndOutcome)
{
    TFakeICPlayRoom *rm = seated(true);
    main.answers = {1};
    feed(0, 30220, "[7,2]");
    EXPECT_TRUE(main.calls.last().endsWith("<MSG_REGM_BWTRS>"));
    EXPECT_EQ(sent(), QStringList{"1/30221 [7,T]"});
    EXPECT_EQ(rm->rule->stone_col, 2);

    main.answers = {1};
    feed(0, 30220, "[7,1]");
    EXPECT_TRUE(main.calls.last().endsWith("<MSG_REGM_COLGMTPCG>"));
    EXPECT_EQ(rm->rule->game_type, 1);
    EXPECT_EQ(rm->rule->stone_col, 1);
    sent();

    // Outcome accepted: the owner asks the start and starts.
    feed(1, 30224, "[7,T]");
    EXPECT_EQ(sent(), QStringList{"0/30225 7"});
    EXPECT_TRUE(rm->calls.contains("start"));

    // With the white player named: the local user is white.
    main.answers = {1};
    feed(0, 30230, R"([7,"10001"])");
    EXPECT_TRUE(main.calls.last().endsWith("<MSG_REGM_SELFYD>"));
    EXPECT_EQ(rm->rule->stone_col, 1);
    EXPECT_EQ(sent(), QStringList{"1/30231 [7,T]"});

    // Refused by the local user: the other player leaves the room's slot; later outcomes drop.
    main.answers = {2};
    feed(0, 30220, "[7,2]");
    EXPECT_EQ(sent(), QStringList{"1/30221 [7,F]"});
    EXPECT_EQ(rm->get_USER_CHALLENGER(), nullptr);
    rm->calls.clear();
    feed(1, 30224, "[7,T]");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(rm->calls.isEmpty());
}

// Refused by the other player: the game memo names him as he is called (the memo takes plain
// text), and he leaves the room's slot.
TEST_F(ICTrsBean, RematchRefusedByTheOtherNamesHimAsWritten)
{
    TFakeICPlayRoom *rm = seated(true);
    rm->challenger->user_nickname = QStringLiteral("<b>A&B</b>");
    feed(1, 30224, "[7,F]");
    EXPECT_EQ(rm->calls, (QStringList{"info <b>A&B</b> <MSG_REGM_DENY>", "challenger -"}));
    EXPECT_EQ(rm->get_USER_CHALLENGER(), nullptr);
}

// The challenger's yes reaches the owner while the owner's own question is still up: the start
// waits for the owner's answer, and a refusal drops it.
TEST_F(ICTrsBean, RematchStartWaitsForTheOwnersOwnAnswer)
{
    for (const int own : {1, 2}) {
        main.pending.clear();
        TFakeICPlayRoom *rm = seated(true);
        feed(0, 30220, "[7,2]");
        ASSERT_EQ(main.pending.size(), 1u);
        feed(1, 30224, "[7,T]");
        EXPECT_TRUE(sent().isEmpty()) << "started under the open question";
        main.answers = {own};
        main.pending[0]();
        EXPECT_EQ(sent(), own == 1 ? QStringList({"1/30221 [7,T]", "0/30225 7"}) : QStringList{"1/30221 [7,F]"});
        EXPECT_EQ(rm->calls.contains("start"), own == 1);
        main.tabs.clear();
    }
}

// The referee's judgement as a result code.
TEST_F(ICTrsBean, RefereeJudgementCodes)
{
    TFakeICPlayRoom *rm = seated(true);
    const std::pair<int, const char *> cases[] = {
        {3, "over  SJT"}, {1, "over  WJ+"}, {2, "over  WJ-"}, {9, "over  WJ-"}};
    for (const auto &[resid, want] : cases) {
        rm->calls.clear();
        bean.dts_IChsGMRMNtMngResult(7, resid);
        EXPECT_EQ(rm->calls, QStringList{want}) << resid;
    }
}

// Bad input through the dispatcher: a closed room, an answer without a question, a review step
// for another room kind, a come-back always opening its own tab.
TEST_F(ICTrsBean, BadInputIsDroppedOrNoted)
{
    // No room open: every relay is dropped.
    feed(0, 30101, R"([7,"u2",280,4,1,4,3,0])");
    feed(1, 30053, "[0,7]");
    feed(1, 30224, "[7,T]");
    feed(1, 30116, R"([7,"u1","XYZ"])");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(main.calls.isEmpty());

    // A broadcast room of that number takes no review step.
    TFakeICPlayRoom *boc = main.add_Room(7, 5);
    feed(1, 30244, "[7,12]");
    EXPECT_TRUE(boc->calls.isEmpty());

    // The other player without a rule or players: rematch start dropped.
    main.tabs.clear();
    TFakeICPlayRoom *rm = main.add_Room(7);
    feed(0, 30226, "7");
    feed(0, 30220, "[7,2]");
    EXPECT_TRUE(rm->calls.isEmpty());
    EXPECT_TRUE(main.pending.empty());

    // Coming back opens a new tab even when one of the number is open.
    feed(1, 30215, ic_Body(R"([7,250,260,"u1","u2",T,1,2,[99,[900,10,30],[10,2,1]],{moves},{users}])"));
    ASSERT_EQ(main.tabs.size(), 2u);
    EXPECT_EQ(main.tabs[1]->calls, QStringList{"backself 250 260 u1 u2 2"});
}

// Moves, exchanges and the end of a game, with the onlookers' copies.
TEST_F(ICTrsBean, PlayRelaysReachTheRoom)
{
    TFakeICPlayRoom *rm = seated(true);
    feed(0, 30101, R"([7,"u2",280,4,1,4,3,0])");
    feed(1, 30102, "7");
    feed(2, 30122, R"([7,"u2"])");
    feed(1, 30103, "[7,T]");
    feed(2, 30123, R"([7,"u2",F])");
    feed(1, 30108, "7");
    feed(2, 30129, R"([7,"u2",T])");
    feed(1, 30116, R"([7,"u1","WE+"])");
    feed(1, 30250, "[7,-1]");
    feed(1, 30264, "[7,[1,1,2,0,12]]");
    bean.dotrs_IChsGMGoStoneBySelf(7, {4, 6}, {4, 4}, -1, 0);
    EXPECT_EQ(rm->calls,
              (QStringList{"other u2 4.1-4.3/0 280", "regapp", "regapp u2", "regrsp 1", "regrsp 0 u2", "drawapp",
                           "drawrsp 1 u2", "over u1 WE+", "fp step 3 -1", "fp move 1.1-2.0/12", "self 4.6-4.4/-1 0"}));
}

} // namespace ichs_trsbean_test
