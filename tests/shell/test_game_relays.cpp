// The main window's game relays: invitations and their answers, the rules arrangement, the start
// and the play-room messages, on the real window with fake rooms and scripted dialogs.
#include "CShellFormEnv.h"
#include "CQXMHallDesk.h"
#include "CQXMGoDesk.h"

#include "CFrameHall.h"
#include "CFrameRecWnd.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "dlgfrms/CDialogGameRequest.h"
#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace gamerelays {
using namespace shellenv;

// A user of the hall's list of all users.
void add_User(TFrameHall *hall, const QString &id, const QString &nick, int level)
{
    TTenroUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_level = level;
    hall->user_Add(1, u, false);
}

class GameRelays : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        if (!f->USER_INFO)
            f->USER_INFO = std::make_unique<TTenroUserInfo>();
        f->USER_INFO->user_id = QStringLiteral("10001");
        f->USER_INFO->user_nickname = QStringLiteral("Me");
        f->USER_INFO->user_level = 10;
        f->crt_FrameHall();
        add_User(f->frame_hall, QStringLiteral("20002"), QStringLiteral("Bob"), 10);
        f->show();
        net = std::make_unique<TFrameRecWnd>();
        f->m_GmDlgRunner = [this](QDialog *d) {
            dialogs << QString::fromLatin1(d->metaObject()->className());
            return dlgAnswer ? dlgAnswer(d) : 2;
        };
    }
    void TearDown() override { net.reset(); }

    // A fake play room on a new tab; owner and challenger by id ("" leaves the slot empty).
    TFakeRoomFrame *room(int rmid, const QString &owner, const QString &challenger, int rmtype = FRMTP_PLAY)
    {
        auto *rm = static_cast<TFakeRoomFrame *>(f->m_Tabs.open_Tab(TRoomKind::PlayGo, rmid, QString::number(rmid), 0));
        rm->roomType = rmtype;
        if (!owner.isEmpty())
            rm->set_USER_ROOM(f->get_UserInfo_InAll(owner));
        if (!challenger.isEmpty())
            rm->set_USER_CHALLENGER(f->get_UserInfo_InAll(challenger));
        rm->calls.clear();
        return rm;
    }
    QStringList sent() const { return net->frame_Texts(); }
    // Dialogs run once the message that asked for them has been handled.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    TLoadedForm env;
    TQXMForm *f = nullptr;
    std::unique_ptr<TFrameRecWnd> net;
    QStringList dialogs;
    std::function<int(QDialog *)> dlgAnswer;
};

// Every rule for an incoming invitation, answered by code; only a shown invitation asks the user.
TEST_F(GameRelays, InvitationAnswers)
{
    struct TCase
    {
        const char *name;
        std::function<void()> setup;
        int dlgresult; // what the invitation dialog returns; -1: the dialog goes away by itself
        QStringList frames;
        int dialogs;
        const char *box; // part of a message box text, or null
    };
    const QString bob = QStringLiteral("20002");
    const TCase cases[] = {
        {"off", [&] { f->SETTING_DIC->INFO_USER_IsGmInvate = false; }, 1, {R"(1/4 [1,"20002"])"}, 0, nullptr},
        {"blocked",
         [&] { f->frame_hall->user_Add(2, *f->get_UserInfo_InAll(bob), false); },
         1,
         {R"(1/4 [2,"20002"])", R"(0/110 ["20002","ps_04"])"},
         0,
         nullptr},
        {"arranging", [&] { f->USIs_GmRsting = true; }, 1, {R"(1/4 [5,"20002"])"}, 0, nullptr},
        {"answering", [&] { f->USIs_GmApping = true; }, 1, {R"(1/4 [5,"20002"])"}, 0, nullptr},
        {"playing", [&] { room(40, QString(), QString())->playing = true; }, 1, {R"(1/4 [5,"20002"])"}, 0, nullptr},
        {"game over",
         [&] { room(40, QString(), QString()); },
         TDialogInvate::mrAccept,
         {R"(1/4 [0,"20002"])"},
         1,
         nullptr},
        {"five rooms",
         [&] {
             for (int i = 0; i < 5; ++i)
                 f->m_Tabs.open_Tab(TRoomKind::PlayGo, 30 + i, QString(), 0);
         },
         1,
         {R"(1/4 [3,"20002"])"},
         0,
         "Bob"},
        {"hidden", [&] { f->hide(); }, 1, {R"(1/4 [2,"20002"])"}, 0, nullptr},
        {"accepted", {}, TDialogInvate::mrAccept, {R"(1/4 [0,"20002"])"}, 1, nullptr},
        {"refused", {}, TDialogInvate::mrRefuse, {R"(1/4 [1,"20002"])"}, 1, nullptr},
        {"lapsed", {}, TDialogInvate::mrLapsed, {R"(1/4 [2,"20002"])"}, 1, nullptr},
        {"dialog gone", {}, -1, {R"(1/4 [2,"20002"])"}, 1, nullptr},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        f->SETTING_DIC->INFO_USER_IsGmInvate = true;
        f->frame_hall->user_Delete(2, bob);
        f->USIs_GmRsting = f->USIs_GmApping = f->UsIs_GmPlying = false;
        while (f->PageControl_Main->count() > 2)
            delete f->PageControl_Main->widget(2);
        f->show();
        f->frame_hall->Is_AutoApping = true;
        net->m_Frames.clear();
        dialogs.clear();
        env.asks.clear();
        dlgAnswer = [&c](QDialog *d) {
            if (c.dlgresult >= 0)
                return c.dlgresult;
            delete d;
            return 1;
        };
        if (c.setup)
            c.setup();
        const bool busy = f->USIs_GmApping;
        f->go_Desk()->dotrs_RecGMApply(bob);
        settle();
        EXPECT_EQ(sent(), c.frames);
        EXPECT_EQ(dialogs.size(), c.dialogs);
        if (c.box) {
            ASSERT_EQ(env.asks.size(), 1);
            EXPECT_TRUE(env.asks[0].text.contains(c.box)) << env.asks[0].text.toStdString();
            EXPECT_TRUE(env.asks[0].text.contains(QStringLiteral("5"))) << env.asks[0].text.toStdString();
        } else {
            EXPECT_TRUE(env.asks.isEmpty());
        }
        EXPECT_EQ(f->USIs_GmApping, busy); // set only while the dialog is up
        // An accepted invitation stops the automatic application.
        EXPECT_EQ(f->frame_hall->Is_AutoApping, c.dlgresult != TDialogInvate::mrAccept || c.dialogs == 0);
    }
    // An invitation from a user the hall does not know is not answered.
    net->m_Frames.clear();
    f->go_Desk()->dotrs_RecGMApply(QStringLiteral("99999"));
    settle();
    EXPECT_TRUE(sent().isEmpty());
}

// The answer to the own invitation is a line in the hall pane; an accepted one chooses the game type.
TEST_F(GameRelays, AnswerLinesInTheHallPaneAndTheGameType)
{
    add_User(f->frame_hall, QStringLiteral("20003"), QStringLiteral("<i>Eve</i>"), 3);
    f->frame_hall->Is_AutoApping = true;
    f->go_Desk()->dotrs_RecGMResponse(1, QStringLiteral("20003"), false);
    settle();
    EXPECT_TRUE(
        f->frame_hall->hallInfo_PlainText().contains(QStringLiteral("<i>Eve</i> ") + tenroText("MSG_GAMEAPPLYREFUSE")))
        << f->frame_hall->hallInfo_PlainText().toStdString();
    EXPECT_TRUE(sent().isEmpty());

    f->m_Cnt.m_CanAppDbScrGo = [] { return false; };
    f->go_Desk()->dotrs_RecGMResponse(0, QStringLiteral("20002"), true);
    settle();
    EXPECT_TRUE(f->frame_hall->hallInfo_PlainText().contains(QStringLiteral("Bob ") + tenroText("MSG_GAMEAPPLYOK")));
    EXPECT_FALSE(f->frame_hall->Is_AutoApping);
    EXPECT_TRUE(dialogs.isEmpty()); // no double-score game allowed: an ordinary one
    EXPECT_EQ(sent(), QStringList{R"(0/6 [2,"20002"])"});

    // With a double-score game allowed the user chooses.
    f->m_Cnt.m_CanAppDbScrGo = [] { return true; };
    dlgAnswer = [](QDialog *d) {
        static_cast<TDlgGmTpSel *>(d)->gm_sel = 1;
        return 1;
    };
    net->m_Frames.clear();
    f->go_Desk()->dotrs_RecGMResponse(0, QStringLiteral("20002"), true);
    settle();
    EXPECT_EQ(dialogs, QStringList{"TDlgGmTpSel"});
    EXPECT_EQ(sent(), QStringList{R"(0/6 [1,"20002"])"});

    // An unknown user's answer shows nothing.
    net->m_Frames.clear();
    const QString before = f->frame_hall->hallInfo_PlainText();
    f->go_Desk()->dotrs_RecGMResponse(0, QStringLiteral("99999"), true);
    settle();
    EXPECT_EQ(f->frame_hall->hallInfo_PlainText(), before);
    EXPECT_TRUE(sent().isEmpty());
}

// The owner of an agreed game's room proposes 12 items; a changed proposal is 13 ending in 2.
TEST_F(GameRelays, ProposalsOfTwelveAndThirteenItems)
{
    // Own level one above the challenger's on the rated page: white, one handicap stone.
    add_User(f->frame_hall, QStringLiteral("20004"), QStringLiteral("Low"), 9);
    dlgAnswer = [](QDialog *d) {
        auto *g = static_cast<TDialogGameRequest *>(d);
        EXPECT_TRUE(g->Is_FirstShow);
        g->Rule_Info.time_base = 1200;
        g->Rule_Info.game_type = 1;
        return int(TDialogGameRequest::mrAgree);
    };
    f->go_Desk()->dotrs_CrtGameRoom(25, 1, QStringLiteral("10001"), QStringLiteral("20004"));
    settle();
    auto *rm = static_cast<TFakeRoomFrame *>(f->m_Tabs.play_Room(25));
    ASSERT_TRUE(rm);
    EXPECT_TRUE(f->USIs_GmRsting);
    EXPECT_EQ(dialogs, QStringList{"TDialogGameRequest"});
    ASSERT_TRUE(rm->rule);
    EXPECT_EQ(rm->rule->stone_col, 2);
    EXPECT_EQ(rm->rule->yield_count, 1);
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent()[0].startsWith(QStringLiteral("0/601 [25,[1200,"))) << sent()[0].toStdString();
    EXPECT_TRUE(sent()[0].endsWith(QStringLiteral(",1,0,F,0,2]]"))) << sent()[0].toStdString();
    EXPECT_TRUE(rm->calls.contains("doGm_HeartBeat 1"));

    // The challenger's side changes the proposal: 13 items, code 2 first on the wire.
    TFakeRoomFrame *other = room(26, QStringLiteral("20002"), QString());
    dialogs.clear();
    TTENROGameRuleInfo prop;
    prop.game_type = 2;
    prop.stone_col = 1; // the proposer plays black
    prop.time_base = 600;
    dlgAnswer = [](QDialog *d) {
        auto *g = static_cast<TDialogGameRequest *>(d);
        EXPECT_FALSE(g->Is_FirstShow);
        EXPECT_EQ(g->Rule_Info.stone_col, 2); // the own colour
        g->Rule_Info.time_base = 900;
        return int(TDialogGameRequest::mrReRequest);
    };
    net->m_Frames.clear();
    f->go_Desk()->dotrs_ShowGmReqDlg(26, prop);
    // The message is handled before the dialog opens, so that the next ones are not held up.
    EXPECT_TRUE(dialogs.isEmpty());
    settle();
    EXPECT_EQ(dialogs, QStringList{"TDialogGameRequest"});
    ASSERT_TRUE(other->get_USER_CHALLENGER());
    EXPECT_EQ(other->get_USER_CHALLENGER()->user_id, QStringLiteral("10001"));
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent()[0].startsWith(QStringLiteral("1/602 [2,[26,[900,"))) << sent()[0].toStdString();

    // Agreeing sends 0 and, not being the owner, starts nothing; cancelling empties the slot.
    net->m_Frames.clear();
    dlgAnswer = [](QDialog *) { return int(TDialogGameRequest::mrAgree); };
    f->go_Desk()->dotrs_ShowGmReqDlg(26, prop);
    settle();
    EXPECT_EQ(sent(), QStringList{"1/602 [0,26]"});
    net->m_Frames.clear();
    other->calls.clear();
    f->USIs_GmRsting = true;
    dlgAnswer = [](QDialog *) { return int(TDialogGameRequest::mrCancel); };
    f->go_Desk()->dotrs_ShowGmReqDlg(26, prop);
    settle();
    EXPECT_EQ(sent(), QStringList{"1/602 [1,26]"});
    EXPECT_FALSE(other->get_USER_CHALLENGER());
    EXPECT_TRUE(other->calls.contains("set_GameReady"));
    EXPECT_FALSE(f->USIs_GmRsting);
}

// The owner starts with a colour drawn at random; the other side learns its colour from the start.
TEST_F(GameRelays, BeginAndTheColourDraw)
{
    TFakeRoomFrame *rm = room(25, QStringLiteral("10001"), QStringLiteral("20002"));
    QSet<QString> blacks;
    for (int i = 0; i < 40; ++i) {
        rm->rule = TTENROGameRuleInfo();
        net->m_Frames.clear();
        f->go_Desk()->dotrs_GMPlayOK(25);
        ASSERT_EQ(sent().size(), 1);
        ASSERT_TRUE(rm->rule);
        const QString black = rm->rule->stone_col == 1 ? "10001" : "20002";
        EXPECT_EQ(sent()[0], QStringLiteral(R"(0/605 [25,"%1"])").arg(black));
        blacks << black;
    }
    EXPECT_EQ(blacks.size(), 2);
    EXPECT_TRUE(rm->calls.contains("set_RMType_GMPlay"));
    EXPECT_TRUE(rm->calls.contains("set_GameStart"));

    // A fixed colour is kept.
    rm->rule->stone_col = 2;
    net->m_Frames.clear();
    f->go_Desk()->dotrs_GMStart(25);
    EXPECT_EQ(sent(), QStringList{R"(0/605 [25,"20002"])"});

    // Not the owner: nothing starts from here; the server's start sets the own colour.
    TFakeRoomFrame *other = room(26, QStringLiteral("20002"), QStringLiteral("10001"));
    net->m_Frames.clear();
    f->go_Desk()->dotrs_GMPlayOK(26);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(other->calls.isEmpty());
    f->go_Desk()->dotrs_GMBegin(26, QStringLiteral("10001"), true);
    ASSERT_TRUE(other->rule);
    EXPECT_EQ(other->rule->stone_col, 1);
    EXPECT_EQ(other->calls.mid(1), (QStringList{"set_RMType_GMPlay", "set_GameStart"}));

    // A room with one player does not begin.
    TFakeRoomFrame *half = room(27, QStringLiteral("20002"), QString());
    f->go_Desk()->dotrs_GMBegin(27, QStringLiteral("10001"), true);
    EXPECT_TRUE(half->calls.isEmpty());
}

// A move echoed to its mover sets only the clock; other moves reach the board.
TEST_F(GameRelays, MoveEchoToTheMoverSetsOnlyItsClock)
{
    TFakeRoomFrame *rm = room(25, QStringLiteral("10001"), QStringLiteral("20002"));
    f->go_Desk()->dotrs_PlayGoStone(QStringLiteral("10001"), 25, 3, 4, 1, 100, 3);
    EXPECT_EQ(rm->calls, QStringList{"game_setTime 1 100 3"});
    rm->calls.clear();
    f->go_Desk()->dotrs_PlayGoStone(QStringLiteral("20002"), 25, 5, 6, 2, 90, 2);
    EXPECT_EQ(rm->calls, (QStringList{"net_GoStone 5 6 2", "game_setTime 2 90 2"}));
    rm->calls.clear();
    f->go_Desk()->dotrs_PlayPassOne(QStringLiteral("10001"), 25, 80, 1);
    f->go_Desk()->dotrs_PlayPassOne(QStringLiteral("20002"), 25, 70, 1);
    EXPECT_EQ(rm->calls, (QStringList{"game_setTime 80 1", "game_to_GamePass 1", "game_setTime 70 1"}));
    // With the colours known a pass notice sets the passer's clock: the own one for the own pass.
    rm->rule.emplace();
    rm->rule->stone_col = 2;
    rm->calls.clear();
    f->go_Desk()->dotrs_PlayPassOne(QStringLiteral("10001"), 25, 80, 1);
    f->go_Desk()->dotrs_PlayPassOne(QStringLiteral("20002"), 25, 70, 1);
    EXPECT_EQ(rm->calls, (QStringList{"game_setTime 2 80 1", "game_to_GamePass 1", "game_setTime 1 70 1"}));

    // Only Go play rooms get moves: a chess room and a room not open get nothing.
    auto *chess = static_cast<TFakeRoomFrame *>(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 40, QString(), 0));
    chess->chessType = 1;
    chess->calls.clear();
    f->go_Desk()->dotrs_PlayGoStone(QStringLiteral("20002"), 40, 1, 1, 1, 1, 1);
    f->go_Desk()->dotrs_PlayGoStone(QStringLiteral("20002"), 41, 1, 1, 1, 1, 1);
    EXPECT_TRUE(chess->calls.isEmpty());
}

// A room closed, or opened anew under the same number, while a rules dialog is up is left alone.
TEST_F(GameRelays, RoomClosedDuringTheDialogIsNotTouched)
{
    room(26, QStringLiteral("20002"), QStringLiteral("10001"));
    f->USIs_GmRsting = true;
    dlgAnswer = [this](QDialog *) {
        delete f->PageControl_Main->widget(2);
        return int(TDialogGameRequest::mrAgree);
    };
    f->go_Desk()->dotrs_ShowGmReqDlg(26, TTENROGameRuleInfo());
    settle();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(f->USIs_GmRsting);

    // The owner's first proposal: the room is replaced by a new one of the same number.
    TFakeRoomFrame *fresh = nullptr;
    dlgAnswer = [this, &fresh](QDialog *) {
        delete f->PageControl_Main->widget(2);
        fresh = room(25, QStringLiteral("10001"), QStringLiteral("20002"));
        return int(TDialogGameRequest::mrCancel);
    };
    f->go_Desk()->dotrs_CrtGameRoom(25, 2, QStringLiteral("10001"), QStringLiteral("20002"));
    settle();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->calls.isEmpty());
    EXPECT_TRUE(sent().isEmpty());
}

// Refusals of a challenger, room overflows and a room the program cannot open.
TEST_F(GameRelays, ChallengerRefusedAndOverflowNotices)
{
    TFakeRoomFrame *rm = room(25, QStringLiteral("10001"), QStringLiteral("20002"));
    f->hall_Desk()->dotrs_SetGmRmChallanger(25, 1);
    f->hall_Desk()->dotrs_SetGmRmChallanger(25, 2);
    EXPECT_TRUE(rm->calls.isEmpty());
    EXPECT_TRUE(env.asks.isEmpty());
    f->hall_Desk()->dotrs_SetGmRmChallanger(25, 3);
    EXPECT_FALSE(rm->get_USER_CHALLENGER());
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(env.asks[0].text.startsWith(QStringLiteral("Bob  ") + tenroText("MSG_CHGERREFUSE")));

    env.asks.clear();
    f->go_Desk()->dts_RecRmOvFwByGmApp(QStringLiteral("20002"), 1);
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, QStringLiteral("[ ") + tenroText("CAP_CPCCHS") + QStringLiteral(" ] :  Bob ")
                                    + tenroText("MSG_RMOVFW_SELF"));
    f->go_Desk()->dts_RecUsCNotRspGmAppByRmOvFw(QStringLiteral("20002"));
    EXPECT_TRUE(f->frame_hall->hallInfo_PlainText().contains(QStringLiteral("Bob ") + tenroText("MSG_RMOVFW_OTHER")));

    // Five rooms open: the agreed room is not opened but left, as the box says; invitations are
    // taken again.
    for (int i = 0; i < TQXMForm::MAX_ROOMTABS; ++i)
        room(100 + i, QString(), QString());
    env.asks.clear();
    net->m_Frames.clear();
    f->go_Desk()->dotrs_CrtGameRoom(31, 2, QStringLiteral("20002"), QStringLiteral("10001"));
    settle();
    EXPECT_FALSE(f->m_Tabs.play_Room(31));
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, tenroText("MSG_CNTNRMOVFW").replace("%1%", "5"));
    EXPECT_EQ(sent(), QStringList{R"(0/990 [31,"10001"])"});
    EXPECT_FALSE(f->USIs_GmRsting);
    EXPECT_TRUE(dialogs.isEmpty());
    for (int i = 0; i < TQXMForm::MAX_ROOMTABS; ++i)
        f->m_Tabs.close_Room(100 + i, false);
    net->m_Frames.clear();

    // No frame for the agreed room: the room is left and invitations are taken again.
    env.factory.maker = [](TRoomKind, QWidget *) { return nullptr; };
    f->go_Desk()->dotrs_CrtGameRoom(30, 2, QStringLiteral("20002"), QStringLiteral("10001"));
    settle();
    EXPECT_EQ(sent(), QStringList{R"(0/990 [30,"10001"])"});
    EXPECT_FALSE(f->USIs_GmRsting);
}
// Inviting: managers and blocked users get nothing; an invitation sent is shown in the hall pane.
// A proposal from a blocked opponent is refused without a dialog.
TEST_F(GameRelays, InvitingAndBlockedOpponents)
{
    QStringList notes;
    QObject::connect(f, &TQXMForm::sig_ReceiveUsCmd,
                     [&notes](const QString &usid, const QString &cmd) { notes << usid + " " + cmd; });
    TTenroUserInfo boss;
    boss.user_id = QStringLiteral("20005");
    boss.user_nickname = QStringLiteral("Boss");
    boss.ustp_ptf = USTPPTF_MNG;
    f->frame_hall->user_Add(1, boss, false);
    EXPECT_FALSE(f->m_Session.apply_Game(0, QStringLiteral("20005")));
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, tenroText("ERR_QXADM_NOTAPPGM"));
    EXPECT_FALSE(f->m_Session.apply_Game(0, QStringLiteral("99999")));
    EXPECT_TRUE(sent().isEmpty());

    EXPECT_TRUE(f->m_Session.apply_Game(0, QStringLiteral("20002")));
    EXPECT_EQ(sent(), QStringList{R"(0/3 "20002")"});
    EXPECT_TRUE(f->frame_hall->hallInfo_PlainText().contains(tenroText("MSG_GMAPRECPRE")));
    EXPECT_TRUE(f->frame_hall->hallInfo_PlainText().contains(QStringLiteral("Bob")));

    f->frame_hall->user_Add(2, *f->get_UserInfo_InAll(QStringLiteral("20002")), false);
    net->m_Frames.clear();
    EXPECT_FALSE(f->m_Session.apply_Game(0, QStringLiteral("20002")));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(notes, QStringList{"20002 ps_03"});

    room(26, QStringLiteral("20002"), QString());
    f->go_Desk()->dotrs_ShowGmReqDlg(26, TTENROGameRuleInfo());
    settle();
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(sent(), (QStringList{"1/602 [1,26]", R"(0/110 ["20002","ps_04"])"}));
}
// Each play-room message reaches its one room operation, in player and look-on rooms of Go only.
TEST_F(GameRelays, PlayRoomMessagesReachTheirOperation)
{
    struct TCase
    {
        std::function<void(int)> relay;
        const char *call;
    };
    const TCase cases[] = {
        {[this](int r) { f->go_Desk()->dotrs_GMRegRequest(r); }, "game_ShowRegret"},
        {[this](int r) { f->go_Desk()->dotrs_GMRegResponse(r, true); }, "game_setRegret 1"},
        {[this](int r) { f->go_Desk()->dotrs_GMStdOffRequest(r); }, "game_ShowStandOff"},
        {[this](int r) { f->go_Desk()->dotrs_GMStdOffResponse(r, false); }, "game_setStandOff 0"},
        {[this](int r) { f->go_Desk()->dotrs_GMSurrend(r); }, "game_to_Surrender 1"},
        {[this](int r) { f->go_Desk()->dotrs_GMTimeFlow(r); }, "game_to_TimeFlow 1"},
        {[this](int r) { f->go_Desk()->dotrs_GMAPPCalcReq(r); }, "game_ShowReqCalc"},
        {[this](int r) { f->go_Desk()->dotrs_GMAPPCalcRsp(r, true); }, "game_setAppCalc 1"},
        {[this](int r) { f->go_Desk()->dotrs_GMContinue(r); }, "game_ShowCancelCalc"},
        {[this](int r) { f->go_Desk()->dotrs_GMCalcDeadStone(r, 3, 4, 1); }, "net_StoneMarkDead 3 4 1"},
        {[this](int r) { f->go_Desk()->dotrs_GMCalcDBAlive(r, 5, 6, 2); }, "net_StoneMarkDBAlive 5 6 2"},
        {[this](int r) { f->go_Desk()->dotrs_GMCalOVERReq(r); }, "game_ShowCalcOver"},
        {[this](int r) { f->go_Desk()->dotrs_GMCalResultReq(r, "w", "3.5"); }, "game_ShowCalcResult w 3.5"},
        {[this](int r) { f->go_Desk()->dotrs_GMCalAgreeRst(r); }, "game_ShowAgreeCalc"},
        {[this](int r) { f->dotrs_GMNotValid(r); }, "net_RecGmNotValid"},
        {[this](int r) { f->go_Desk()->dotrs_RecRMReGMQuery(r, 3); }, "dotrs_RecQueryReGame 3"},
        {[this](int r) { f->go_Desk()->dotrs_RecCHRspReGM(r, false); }, "dotrs_RecRspReGame 0"},
        {[this](int r) { f->go_Desk()->dotrs_RspReGM(r, "u9"); }, "dotrs_RecReGm_LKON u9"},
        {[this](int r) { f->go_Desk()->dotrs_RspReGM(r); }, "dotrs_RecReGm"},
        {[this](int r) { f->m_Session.place_Stone(7, 8, 1, r); }, "game_goStone 7 8 1"},
    };
    TFakeRoomFrame *play = room(25, QStringLiteral("10001"), QStringLiteral("20002"));
    TFakeRoomFrame *lookon = room(26, QString(), QString(), FRMTP_LOOKON);
    TFakeRoomFrame *chess = room(27, QString(), QString());
    chess->chessType = 1;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.call);
        for (TFakeRoomFrame *rm : {play, lookon, chess})
            rm->calls.clear();
        c.relay(25);
        c.relay(26);
        c.relay(27);
        c.relay(99); // not open
        EXPECT_EQ(play->calls, QStringList{c.call});
        EXPECT_EQ(lookon->calls, QStringList{c.call});
        // The stone window message goes to any room; the game messages to Go play rooms only.
        EXPECT_EQ(chess->calls.size(), QString(c.call).startsWith("game_goStone") ? 1 : 0);
    }
    EXPECT_TRUE(sent().isEmpty());
}
} // namespace gamerelays
