#include "CPDMsgFixture.h"
#include "CPDTrsFakes.h"

#include "CKZQXContestOBJ.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace pd_trsbean_test {

// The draughts family registered alone, the handler made (it takes the messages), a main window
// of fake rooms and a recording connection; the own user 10001.
class PDTrsBean : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_PDTrs();
        pdWndTargets().main_wnd = &main;
        pdWndTargets().rooms = &main;
    }
    void TearDown() override
    {
        pdWndTargets() = {};
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    void reset_Main()
    {
        main = {};
        wnd.m_Frames.clear();
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    void feed(int head, const QString &body)
    {
        auto b = pd_SerParse(body);
        ASSERT_TRUE(b) << body.toStdString();
        auto msg = ser_Message(1, head, std::move(b));
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
    }
    FakeLangDic dic;
    TFrameRecWnd wnd;
    TFakePDMain main;
    TKZPDTrsBean bean;
};

TEST_F(PDTrsBean, HandlerTakesTheMessagesWhileItLives)
{
    EXPECT_EQ(pdTrsRecv(), &bean);
    EXPECT_EQ(pdTrsBean(), &bean);
    {
        TKZPDTrsBean second;
        EXPECT_EQ(pdTrsRecv(), &bean);
    }
    EXPECT_EQ(pdTrsRecv(), &bean);
}

struct TApplyCase
{
    const char *name;
    std::function<void(TFakePDMain &)> setup;
    QStringList frames;
    bool dialog;
    QStringList extra; // further calls expected of the main window
};

// An application for a game: the answer by setting, blocked list, busy flags and invitation.
TEST_F(PDTrsBean, ApplicationAnswers)
{
    const TApplyCase cases[] = {
        {"invitations off", [](auto &m) { m.inviteon = false; }, {R"(0/40003 [1,"u2"])"}, false, {}},
        {"blocked", [](auto &m) { m.blocked << "u2"; }, {R"(0/40003 [2,"u2"])"}, false, {"sendcmd u2 ps_04"}},
        {"playing", [](auto &m) { m.plying = true; }, {R"(0/40003 [5,"u2"])"}, false, {}},
        {"arranging", [](auto &m) { m.rsting = true; }, {R"(0/40003 [5,"u2"])"}, false, {}},
        {"answering another", [](auto &m) { m.apping = true; }, {R"(0/40003 [5,"u2"])"}, false, {}},
        {"accepted", [](auto &m) { m.answers = {0}; }, {R"(0/40003 [0,"u2"])"}, true, {"autostop"}},
        {"refused", [](auto &m) { m.answers = {1}; }, {R"(0/40003 [1,"u2"])"}, true, {}},
        {"lapsed", [](auto &m) { m.answers = {2}; }, {R"(0/40003 [2,"u2"])"}, true, {}},
        {"closed otherwise", [](auto &m) { m.answers = {7}; }, {R"(0/40003 [2,"u2"])"}, true, {}},
        {"accepted without room",
         [](auto &m) {
             m.answers = {0};
             m.cancrt = false;
         },
         {R"(0/40003 [3,"u2"])"},
         true,
         {"autostop"}},
    };
    for (const TApplyCase &c : cases) {
        reset_Main();
        c.setup(main);
        const bool wasapping = main.apping;
        feed(40002, R"("u2")");
        EXPECT_EQ(sent(), c.frames) << c.name;
        bool asked = false;
        for (const QString &s : main.calls)
            asked = asked || s.startsWith("ask invite u2");
        EXPECT_EQ(asked, c.dialog) << c.name;
        for (const QString &s : c.extra)
            EXPECT_TRUE(main.calls.contains(s)) << c.name << ": " << s.toStdString();
        EXPECT_EQ(main.apping, wasapping) << c.name;
    }
    // An applicant the hall does not know gets no answer at all.
    reset_Main();
    feed(40002, R"("x9")");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(main.calls.isEmpty());
}

// While the invitation is open a second application is answered 5 at once; the first keeps its
// dialog and its own answer.
TEST_F(PDTrsBean, ApplicationWhileTheInvitationIsOpen)
{
    dic.texts["GAME_APPGMALL"] = "%1% / %2%";
    TTenroUserInfo *u2 = main.user("u2");
    u2->user_nickname = "<i>甲</i>";
    u2->us_pd_wins = 4;
    u2->us_pd_fails = 3;
    feed(40002, R"("u2")");
    ASSERT_EQ(main.pending.size(), 1u);
    EXPECT_TRUE(main.apping);
    // The hall line escapes the nickname; the dialog's own text is plain.
    EXPECT_TRUE(main.calls.filter("hall ").value(0).contains("&lt;i&gt;甲&lt;/i&gt;"));
    EXPECT_TRUE(main.calls.filter("ask invite u2 <i>甲</i>（").size() == 1);
    feed(40002, R"("u3")");
    EXPECT_EQ(sent(), QStringList{R"(0/40003 [5,"u3"])"});
    main.answers = {0};
    main.answer_Pending();
    EXPECT_EQ(sent(), QStringList{R"(0/40003 [0,"u2"])"});
    EXPECT_FALSE(main.apping);
}

// The own application: the other side's answer, the hall line and the game type.
TEST_F(PDTrsBean, OwnApplicationResult)
{
    main.user("u2")->usScore_PD = 1500;
    feed(40004, R"([1,"u2",F])");
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(main.calls.size(), 2);
    EXPECT_TRUE(main.calls[0].contains("#b10006") && main.calls[0].contains("Nu2 <MSG_GAMEAPPLYREFUSE>"))
        << main.calls[0].toStdString();
    EXPECT_EQ(main.calls[1], "autonext");

    main.calls.clear();
    feed(40004, R"([0,"u2",F])");
    EXPECT_EQ(sent(), QStringList{R"(0/40005 [2,"u2"])"});
    ASSERT_EQ(main.calls.size(), 2);
    EXPECT_EQ(main.calls[0], "autostop");
    EXPECT_TRUE(main.calls[1].contains("#165208") && main.calls[1].contains("Nu2 <MSG_GAMEAPPLYOK>"));

    main.calls.clear();
    main.answers = {1};
    feed(40004, R"([0,"u2",T])");
    EXPECT_TRUE(main.calls.contains("ask gametype Nu2 1500"));
    EXPECT_EQ(sent(), QStringList{R"(0/40005 [1,"u2"])"});

    // An answer about someone the hall no longer lists does nothing.
    main.calls.clear();
    feed(40004, R"([0,"x2",T])");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(PDTrsBean, ApplyingForAGame)
{
    main.blocked << "u3";
    main.user("m1")->ustp_ptf = USTPPTF_MNG;
    bean.dSnd_NGm_ApplyGm("u2");
    bean.dSnd_NGm_ApplyGm("u3");
    bean.dSnd_NGm_ApplyGm("m1");
    bean.dSnd_NGm_ApplyGm("x4");
    EXPECT_EQ(sent(), QStringList{R"(0/40001 "u2")"});
    EXPECT_EQ(main.calls, (QStringList{"hall apply u2", "usercmd u3 ps_03", "box <ERR_QXADM_NOTAPPGM>"}));
}

// Every sender writes its request through the registered classes.
TEST_F(PDTrsBean, SendersWriteTheirRequests)
{
    TKZQXNGmConsule cs;
    cs.rmid = 7;
    cs.tm_all = 600;
    cs.tm_step = 5;
    cs.stone_col = 1;
    cs.reg_count = 2;
    bean.dSnd_NGm_ApplyGmRst(5, "u2");
    bean.dSnd_NGm_GmTypeRst(1, "u2");
    bean.dSnd_NGm_Consult(cs);
    bean.dSnd_NGm_ConsultRst(1, 7);
    bean.dSnd_NGm_FstUser(7, "u2");
    bean.dSnd_NGm_GmMvStn(7, "10001", 295, "32-28");
    bean.dSnd_NGm_RBackApplay(7);
    bean.dSnd_NGm_RBackRst(7, false);
    bean.dSnd_NGm_EquApplay(7);
    bean.dSnd_NGm_EquRst(7, true);
    bean.dSnd_NGm_Surnd(7);
    bean.dSnd_NGm_TmOVF(7);
    bean.dSnd_NGm_SfWin(7);
    bean.dSnd_NGm_RuleOVF(7);
    bean.dSnd_NGm_SysRuEql(7);
    bean.dSnd_NGm_ReGmQry(7, true);
    bean.dSnd_NGm_CrtNRm("room", false, "");
    bean.dSnd_QXPDGm_GmMvStn(9, "10001", 60, "19x10x8");
    bean.dSnd_QXPDGm_EquApplay(9);
    bean.dSnd_QXPDGm_EquRst(9, false);
    bean.dSnd_QXPDGm_TmOVF(9);
    bean.dSnd_QXPDGm_Surnd(9);
    bean.dSnd_QXPDGm_RuleOVF(9);
    bean.dSnd_QXPDGm_SfWin(9);
    bean.dSnd_QXPDGm_SysRuEql(9);
    EXPECT_EQ(sent(), (QStringList{
                          R"(0/40003 [5,"u2"])",
                          R"(0/40005 [1,"u2"])",
                          "0/40010 [7,2,2,1,1,19,0,0,T,F,600,5,0,0]",
                          "0/40012 [1,7]",
                          R"(0/40015 [7,"u2"])",
                          R"(0/40020 [7,"10001",295,"32-28"])",
                          "0/40025 7",
                          "0/40027 [7,F]",
                          "0/40030 7",
                          "0/40032 [7,T]",
                          "0/40040 7",
                          "0/40041 7",
                          "0/40042 7",
                          "0/40043 7",
                          "0/40044 7",
                          "0/40051 [7,T]",
                          R"(0/40100 ["room",F,""])",
                          R"(0/42001 [9,"10001",60,"19x10x8"])",
                          "0/42003 9",
                          "0/42005 [9,F]",
                          "0/42007 9",
                          "0/42008 9",
                          "0/42009 9",
                          "0/42010 9",
                          "0/42011 9",
                      }));
    // 2150 is a general request: its class is not in this family.
    const int before = TTENRONETTransActionRoot::get_UnsentCount();
    bean.dSnd_NGm_AppUsDisconTmFlow(7);
    EXPECT_EQ(TTENRONETTransActionRoot::get_LastUnsentId(), 2150);
    EXPECT_EQ(TTENRONETTransActionRoot::get_UnsentCount(), before + 1);
}

struct TEchoCase
{
    int head;
    const char *body;
    const char *call; // empty: the room is not called
};

// Echoes of the own actions are dropped, except the own answer to a draw offer; the own move's
// echo only tells the room that the move arrived.
TEST_F(PDTrsBean, EchoRules)
{
    TFakePDRoom *rm = main.add_Room(7);
    TFakePDRoom *ct = main.add_Room(9, PDRm::RMTP_CNTGM);
    const TEchoCase cases[] = {
        {40021, R"([7,"u2",290,"32-28"])", "move 32-28 290"},
        {40021, R"([7,"10001",290,"32-28"])", "echo"},
        {40026, R"([7,"u2"])", "regapp u2"},
        {40026, R"([7,"10001"])", ""},
        {40028, R"([7,"u2",T])", "regrst u2 T"},
        {40028, R"([7,"10001",T])", ""},
        {40031, R"([7,"u2"])", "drawapp u2"},
        {40031, R"([7,"10001"])", ""},
        {40033, R"([7,"u2",F])", "drawrst u2 F"},
        {40033, R"([7,"10001",F])", "drawrst 10001 F"},
        {42002, R"([9,"u2",50,"32-28"])", "move 32-28 50"},
        {42002, R"([9,"10001",50,"32-28"])", "echo"},
        {42004, R"([9,"u2"])", "drawapp u2"},
        {42004, R"([9,"10001"])", ""},
        {42006, R"([9,"10001",T])", "drawrst 10001 T"},
    };
    for (const auto &c : cases) {
        rm->calls.clear();
        ct->calls.clear();
        feed(c.head, QString::fromUtf8(c.body));
        const QStringList got = rm->calls + ct->calls;
        EXPECT_EQ(got, *c.call ? QStringList{c.call} : QStringList{}) << c.head << " " << c.body;
    }
}

// The messages of a running game reach the play room of their number, never a room of another
// number, kind or type.
TEST_F(PDTrsBean, RoomMessagesFindTheirRoom)
{
    main.add_Room(7, PDRm::RMTP_PLAY, 2); // a chess room of the same number
    main.add_Room(8, PDRm::RMTP_CNTGM);   // a draughts contest room
    TFakePDRoom *rm = main.add_Room(7, PDRm::RMTP_LOOKON);
    feed(40011, QStringLiteral("[7,2,2,1,1,19,0,0,T,F,600,5,0,0]"));
    feed(40013, "[1,7]");
    feed(40016, QStringLiteral(R"([7,"u2","10001",[7,2,2,1,1,19,0,0,T,F,600,5,0,0]])"));
    feed(40045, R"([7,"u2","WL+"])");
    feed(40052, R"([7,"u2",F])");
    feed(40052, R"([7,"u2",T])");
    feed(40061, R"([7,"u2",F,T,100,90,1,0,2])");
    feed(40045, R"([8,"u2","WL+"])");
    feed(40045, R"([6,"u2","WL+"])");
    bean.dRec_NGm_ReGmNo(7, false, true);
    // The proposer's colour 1 is turned to this side's 2.
    EXPECT_EQ(rm->calls, (QStringList{"consult R(600,5,2,2,2) F", "consultrst 1", "start u2 10001 600", "over u2 WL+",
                                      "regmno u2", "comeback u2 F T 100 90 2", "regmno F T"}));
    EXPECT_EQ(main.calls, QStringList{"readyoff"});
}

// A moderator's judgement.
TEST_F(PDTrsBean, JudgementCodes)
{
    TFakePDRoom *rm = main.add_Room(7);
    const struct
    {
        int resid;
        const char *code;
    } cases[] = {{3, "over  SJT"}, {1, "over  WJ+"}, {2, "over  WJ-"}, {0, "over  WJ-"}, {-5, "over  WJ-"}};
    for (const auto &c : cases) {
        rm->calls.clear();
        bean.dts_PDGMRMNtMngResult(7, c.resid);
        EXPECT_EQ(rm->calls, QStringList{c.code}) << c.resid;
    }
    bean.dts_PDGMRMNtMngResult(8, 3);
    main.add_Room(9, PDRm::RMTP_CNTGM);
    bean.dts_PDGMRMNtMngResult(9, 3);
    EXPECT_TRUE(main.room(9)->calls.isEmpty());
}

// Entering a room: a room already open on a tab is only shown again.
TEST_F(PDTrsBean, RoomOpening)
{
    const QString c = QStringLiteral("[7,2,2,1,1,19,0,0,T,F,600,5,0,0]");
    feed(40102, R"([7,3,"u1","u2","","甲",5,"乙",6,T,100,90,-1,"",)" + c + R"(,["u1","u2"],["32-28"],[]])");
    ASSERT_TRUE(main.room(7));
    EXPECT_EQ(main.room(7)->calls, QStringList{"watch 7 3 u1 u2 甲 乙  R(600,5,1,2,2) u1,u2 32-28"});
    EXPECT_EQ(main.calls, (QStringList{"newtab 0 7 <USPOS_GMRMALLCP> 11", "activate 2"}));

    main.calls.clear();
    main.room(7)->calls.clear();
    feed(40102, R"([7,3,"u1","u2","","甲",5,"乙",6,T,100,90,-1,"",)" + c + R"(,["u1","u2"],["32-28"],[]])");
    feed(40060, R"([7,300,280,"u1","10001",T,1,2,)" + c + R"(,["32-28"],["u1"]])");
    feed(40101, "7");
    bean.dRec_NGm_GmTypeRst(7, 2, "u1", "10001");
    EXPECT_TRUE(main.room(7)->calls.isEmpty());
    EXPECT_EQ(main.calls, (QStringList{"activate 2", "activate 2", "activate 2", "activate 2", "readyoff"}));

    // The return to the own game, the agreed game and a bare room.
    main.calls.clear();
    feed(40060, R"([8,300,280,"u1","10001",T,1,2,)" + c + R"(,["32-28"],["u1"]])");
    bean.dRec_NGm_GmTypeRst(10, 1, "10001", "u2");
    feed(40101, "11");
    EXPECT_EQ(main.room(8)->calls, QStringList{"back 8 300 280 u1 10001 T 1 2 R(600,5,1,2,2) 32-28 u1"});
    EXPECT_EQ(main.room(10)->calls, QStringList{"ini 10 1 10001 u2"});
    EXPECT_TRUE(main.room(11)->calls.isEmpty());

    // No room may be opened: nothing for the new-room messages.
    main.canopen = false;
    main.calls.clear();
    bean.dRec_NGm_GmTypeRst(12, 1, "10001", "u2");
    feed(40101, "13");
    EXPECT_FALSE(main.room(12));
    EXPECT_FALSE(main.room(13));
    // The agreed game's room is left rather than kept without a tab.
    EXPECT_EQ(main.calls, (QStringList{"exitroom 12", "readyoff"}));
}

// The rematch question: its text, and an answer given after the room moved on is dropped.
TEST_F(PDTrsBean, RematchQuestion)
{
    TFakePDRoom *rm = main.add_Room(7);
    rm->fstuser = "10001";
    main.answers = {1};
    feed(40050, R"([7,"10001",2])");
    EXPECT_EQ(main.calls, QStringList{"ask query <MSG_REGM>( 7 <USPOS_GMRMNMPD> ) | <MSG_REGM_BWTRS>"});
    EXPECT_EQ(sent(), QStringList{"0/40051 [7,T]"});

    main.calls.clear();
    main.answers = {0};
    feed(40050, R"([7,"u2",2])");
    EXPECT_EQ(main.calls, QStringList{"ask query <MSG_REGM>( 7 <USPOS_GMRMNMPD> ) | <MSG_REGM_BWSAME>"});
    EXPECT_EQ(sent(), QStringList{"0/40051 [7,F]"});

    // The game moved on while the box was open.
    feed(40050, R"([7,"u2",2])");
    rm->serial = 2;
    main.answers = {1};
    main.answer_Pending();
    EXPECT_TRUE(sent().isEmpty());
    // The room closed while the box was open.
    feed(40050, R"([7,"u2",2])");
    main.tabs.clear();
    main.answers = {1};
    main.answer_Pending();
    EXPECT_TRUE(sent().isEmpty());
}

// Chat, diagrams and disconnections of draughts rooms; other kinds and negative numbers are left.
TEST_F(PDTrsBean, ChatDiagramsAndDisconnections)
{
    TFakePDRoom *rm = main.add_Room(7);
    TFakePDRoom *ct = main.add_Room(9, PDRm::RMTP_CNTGM);
    TFakePDRoom *ic = main.add_Room(11, PDRm::RMTP_PLAY, 2);
    TKZHanvoSmcDgm d;
    d.sdgm_id = "d1";
    bean.dotrs_ShowChatMsg(7, "u2", QStringLiteral("hi"));
    bean.dotrs_ShowChatMsg(7, "u2", 12);
    bean.dotrs_ShowChatMsg(9, "u2", QStringLiteral("hi"));
    bean.dotrs_ShowChatMsg(9, "u2", 12);
    bean.dotrs_ShowChatMsg(11, "u2", QStringLiteral("hi"));
    bean.dotrs_ShowChatMsg(-7, "u2", QStringLiteral("hi"));
    bean.dts_RecSmcDgm(7, d);
    bean.dts_RecSmcDgm(9, d);
    bean.dts_RecSmcDgm(11, d);
    bean.dRec_PDGm_NDisConnect(7, "u2", "Nu2");
    bean.dRec_PDGm_NDisConnect(9, "u2", "Nu2");
    bean.dRec_PDGm_NDisConnect(11, "u2", "Nu2");
    EXPECT_EQ(rm->calls, (QStringList{"chat <u2:hi:3>", "chat <u2:#12:3>", "dgm d1", "disconnect u2 Nu2"}));
    EXPECT_EQ(ct->calls, (QStringList{"cntchat u2 hi", "cntchat u2 #12", "dgm d1", "disconnect u2 Nu2"}));
    EXPECT_TRUE(ic->calls.isEmpty());
}

// A game of the own user runs in a tab or in a full-screen contest window.
TEST_F(PDTrsBean, GamePlayingWalksTabsAndFullScreenWindows)
{
    main.add_Room(7, PDRm::RMTP_LOOKON)->selfplaying = true;
    main.add_Room(8, PDRm::RMTP_PLAY, 2)->selfplaying = true;
    main.add_Room(9)->selfplaying = false;
    EXPECT_FALSE(bean.is_HaveGmRoomPlaying());
    main.fullscreens.push_back(std::make_unique<TFakePDRoom>(20, PDRm::RMTP_CNTGM));
    EXPECT_FALSE(bean.is_HaveGmRoomPlaying());
    main.fullscreens.back()->selfplaying = true;
    EXPECT_TRUE(bean.is_HaveGmRoomPlaying());
    main.fullscreens.clear();
    main.add_Room(10)->selfplaying = true;
    EXPECT_TRUE(bean.is_HaveGmRoomPlaying());
    EXPECT_EQ(bean.get_PDQXCntGmRm(10), nullptr);
    EXPECT_EQ(bean.get_PDNmGmPlayRm(8), nullptr);
}

// Contest rooms: onlookers watch in a tab; players get the window their contest asks for.
TEST_F(PDTrsBean, ContestRoomTabOrFullScreen)
{
    const QString tail = QStringLiteral(R"(,F,F,F,0,0,0,0,0,0,0,%1,0,"",F,600,5,0,0,["32-28"],["u1"]])");
    auto cmst = [&](int rm, const char *gm, const char *us1, int gmstus) {
        feed(42000,
             QStringLiteral(R"([%1,"c1","%2","%3","a",5,0,"u2","b",6,0)").arg(rm).arg(gm, us1) + tail.arg(gmstus));
    };
    // An onlooker: a tab, even for a game the zone does not hold.
    cmst(30, "g0", "u1", 3);
    EXPECT_EQ(main.calls, (QStringList{"newtab 1 30 <QXGM_RMTIT_ALLSMP> 11", "activate 2"}));
    EXPECT_EQ(main.room(30)->calls, QStringList{"cntplay 30 g0 3 32-28"});
    // A player of a game the zone does not hold: full screen, shown after it was filled.
    main.calls.clear();
    cmst(31, "g1", "10001", 3);
    EXPECT_EQ(main.calls, (QStringList{"newfullscreen 31 g1", "showfullscreen 31"}));
    // A player of a game that is over: a tab.
    main.calls.clear();
    cmst(32, "g1", "10001", 5);
    EXPECT_TRUE(main.calls.startsWith("newtab 1 32 <QXGM_RMTIT_ALLSMP> 11"));
    // The zone decides: a platform game of draughts, a club contest without full screen.
    auto &g2 = main.games["g2"];
    g2 = std::make_unique<TKZQXGameInfo>();
    g2->qxgm_cnttype = CNTTP_PSSCR;
    g2->qxgm_chstype = 3;
    auto &g3 = main.games["g3"];
    g3 = std::make_unique<TKZQXGameInfo>();
    g3->qxgm_cntseqid = "club";
    auto &club = main.contests["club"];
    club = std::make_unique<TKZQXContestInfo>();
    club->qxcnt_IsCsmCnt = true;
    club->qxcnt_isfullscreen = false;
    main.calls.clear();
    cmst(33, "g2", "10001", 3);
    cmst(34, "g3", "10001", 3);
    EXPECT_EQ(main.calls, (QStringList{"newfullscreen 33 g2", "showfullscreen 33", "newtab 1 34 <QXGM_RMTIT_ALLSMP> 11",
                                       "activate 4"}));
    // A room entered before its game: a window asked to agree is shown before it is filled, and
    // again after it, to take the game in its title.
    main.calls.clear();
    bean.dRec_QXPDGm_GmRmNotSt(35, "c1", "g9", "u1", "a", 5, 0, "10001", "b", 6, 0, 10, false, true, {"u1"});
    EXPECT_EQ(main.calls, (QStringList{"newfullscreen 35 g9", "showfullscreen 35", "showfullscreen 35"}));
    EXPECT_EQ(main.room(35)->calls, QStringList{"cntnotst 35 g9 T"});
    // The same room again: the open window is filled again, no second one is made.
    main.calls.clear();
    cmst(35, "g9", "10001", 3);
    EXPECT_FALSE(main.calls.contains("newfullscreen 35 g9"));
    EXPECT_EQ(main.room(35)->calls.last(), "cntplay 35 g9 3 32-28");
    // Other contest messages reach the room in its window.
    feed(42012, R"([35,1,"WL+"])");
    feed(42013, R"([35,"u1",F,F,100,90,0,0,1])");
    EXPECT_EQ(main.room(35)->calls.mid(2), (QStringList{"cntover 1 WL+", "comeback u1 F F 100 90 1"}));
    // A full-screen window that cannot be made leaves the game in a tab.
    main.calls.clear();
    main.canfullscreen = false;
    cmst(36, "g1", "10001", 3);
    EXPECT_EQ(main.calls, (QStringList{"newfullscreen 36 g1", "newtab 1 36 <QXGM_RMTIT_ALLSMP> 11", "activate 5"}));
    EXPECT_EQ(main.room(36)->calls, QStringList{"cntplay 36 g1 3 32-28"});
}

} // namespace pd_trsbean_test
