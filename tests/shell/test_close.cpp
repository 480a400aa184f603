// Window messages from rooms and the close sequence of the main window.
#include "CShellFormEnv.h"

#include "CFrameRecWnd.h"
#include "CTENROLangDic.h"
#include "CScriptedPeer.h"
#include "CTenroShowManager.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "IGoRooms.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace closeseq {
using namespace shellenv;

// A Go play room whose game is (or is not) running.
class TFakeGoPlayRoom : public TFakeRoomFrame, public IGoPlayRoom
{
public:
    explicit TFakeGoPlayRoom(QWidget *parent) : TFakeRoomFrame(parent) { }
    // Defaults to a running game, so a test that never touches it gets the room that makes closing
    // ask its second question.
    bool gaming = true;
    bool is_InGaming() const override { return gaming; }
    // The rest of the interface is inert: actions have empty bodies and getters return false or
    // null, so the gaming flag is the only state this class adds.
    bool is_LkOnInGming() const override { return false; }
    void set_LkOnInGming(bool) override { }
    const TTenroUserInfo *get_USER_ROOM() const override { return nullptr; }
    void set_USER_CHALLENGER(const TTenroUserInfo *) override { }
    void dotm_ReContinueGameOther(int32_t, int32_t, int32_t, int32_t, const QString &, const QString &,
                                  const QString &) override
    {
    }
    void dotm_gmfail() override { }
    void dotm_gmtmoverflow(const QString &, const QString &) override { }
    void net_LkOnGMNTMngLoss(int32_t) override { }
    void game_to_NtMngJudge(int32_t) override { }
    void dotrs_SomeOneDisConnect(const QString &, const QString &) override { }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &) override { }
    void set_RMType_GMLkOn() override { }
    void set_LkGMRule(const TTENROGameRuleInfo &, bool) override { }
    void set_UserListGMOrder() override { }
    void set_GmUsRmShowInfo(const QString &, const QString &, const QString &, const QString &, int32_t, int32_t,
                            bool) override
    {
    }
    void set_USER_ROOM(const TTenroUserInfo *) override { }
    const TTenroUserInfo *get_USER_CHALLENGER() const override { return nullptr; }
    void set_RMType_GMPlay() override { }
    // Declaring this overload hides the base class's other add_user overloads, which the using
    // line below makes callable again.
    void add_user(const TTenroUserInfo *, bool) override { }
    using TFakeRoomFrame::add_user;
    void add_userList(const QStringList &) override { }
    void set_LKIniInfo(const TTENROGameRuleInfo &, const QList<TTenroStone> &, const QStringList &) override { }
    void set_LKIniTimeInfo(int32_t, int32_t, int32_t, int32_t) override { }
    void show_CminLkOnGmOver(const QString &, const QString &, int32_t, int32_t, const QString &,
                             const QString &) override
    {
    }
    void set_SaveSGFFile(const QString &, bool) override { }
    void set_ToDiscuss(bool) override { }
    void fupan_RecToOwnDiscuss(const QString &) override { }
    void fupan_RecDSGoStart() override { }
    void fupan_RecDSGoJump(int32_t) override { }
    void fupan_RecDSToStudyPlay() override { }
    void fupan_StoneList(const QList<TTenroStone> &) override { }
    void fupan_MarkList(const QList<Stone_Mark> &) override { }
    void set_CalTimerEnabled(bool) override { }
    void dotm_ReContinueGameSelf(int32_t, int32_t, int32_t, int32_t, const QString &, bool, const QString &, int32_t,
                                 const TTENROGameRuleInfo &, const QList<TTenroStone> &, const QStringList &) override
    {
    }
};

// A room with a list dialog to free.
class TListRoom : public TFakeRoomFrame
{
public:
    using TFakeRoomFrame::TFakeRoomFrame;
    // Records the call by name instead of freeing anything, so a test can tell which room the
    // message reached by comparing the calls lists.
    void free_ListDlg() override { calls << "free_ListDlg"; }
};

// The cast is unchecked, so it is valid only while the factory's maker produces TFakeRoomFrame or
// a class derived from it. A null frame stays null, which lets callers assert on the result.
TFakeRoomFrame *fake(TTenroFrameInterface *f)
{
    return static_cast<TFakeRoomFrame *>(f);
}

// Works in phases on one form: board messages, the two ways of closing, the list-dialog message,
// then messages with no target. The frame recorder is never cleared, so later expectations include
// the earlier frames.
TEST(WndMessages, RoomMessagesArePostedAndAddressTheFullRoomNumber)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    TFrameRecWnd rec;
    // 70000 does not fit in 16 bits: 70000 - 65536 = 4464, so low is 4464. With both rooms open, a
    // room number cut to its low 16 bits would deliver the first room's messages to the second.
    const int big = 70000, low = big & 0xFFFF;
    TFakeRoomFrame *a = fake(f.m_Tabs.open_Tab(TRoomKind::PlayGo, big, QString(), 0));
    TFakeRoomFrame *b = fake(f.m_Tabs.open_Tab(TRoomKind::PlayGo, low, QString(), 0));
    ASSERT_TRUE(a && b);

    // The three packed values must come back unchanged on the other side: 3, 18, 2 for the stone,
    // and 18, 0 with the letter A for the mark, which covers a zero coordinate.
    f.send_WndMessage(TQXMForm::WM_GOSTONE, big, TTenroShowManager::pack_Point(3, 18, 2));
    f.send_WndMessage(TQXMForm::WM_GOMARK, big, TTenroShowManager::pack_Point(18, 0, 'A'));
    EXPECT_TRUE(a->calls.isEmpty()); // not before the sender has returned
    // Delivers just the events queued for the form, in posting order, without running an event
    // loop. The stone is therefore recorded before the mark.
    QCoreApplication::sendPostedEvents(&f);
    EXPECT_EQ(a->calls, QStringList({"game_goStone 3 18 2", "game_goMark 18 0 A"}));
    EXPECT_TRUE(b->calls.isEmpty());

    // 2024 closes with the leave request, 2030 without; neither frees the room at once.
    QPointer<TFakeRoomFrame> pa = a, pb = b;
    f.send_WndMessage(TQXMForm::WM_CLOSEROOM, big, big);
    f.send_WndMessage(TQXMForm::WM_CLOSEROOM_NS, low, low);
    // Two fixed pages plus the two rooms: the close messages are still queued, so no tab has gone
    // yet.
    EXPECT_EQ(f.PageControl_Main->count(), 4);
    QCoreApplication::sendPostedEvents(&f);
    // One leave request for two closed rooms: 70000 asked to leave, while 4464 went silently
    // through the _NS message.
    EXPECT_EQ(rec.frame_Texts(), QStringList{"0/990 [70000,\"" + f.get_OwnUserId() + "\"]"});
    EXPECT_EQ(f.PageControl_Main->count(), 2);
    // The tabs are gone but the room objects still live, since their deletion is deferred. Code
    // further up the call stack may still be using a room when its close is handled.
    EXPECT_TRUE(pa && pb);
    // Deferred deletions have to be flushed by name here, because no event loop runs in the test
    // to carry them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pa || pb);

    // 2027: 1 the school room's recording list, 2 the lesson-record room's video list.
    env.factory.maker = [](TRoomKind k, QWidget *p) {
        // The frame type follows the room kind: SchoolGo becomes a class room, any other kind a
        // lesson-record room. The maker applies to tabs opened from here on.
        return new TListRoom(p, k == TRoomKind::SchoolGo ? FRMTP_CLASS : FRMTP_GOLESSON_LKON);
    };
    TFakeRoomFrame *scl = fake(f.m_Tabs.open_Tab(TRoomKind::SchoolGo, 9, QString(), 0));
    TFakeRoomFrame *vd = fake(f.m_Tabs.open_Tab(TRoomKind::RecdLkOnGo, -100, QString(), 0));
    ASSERT_TRUE(scl && vd);
    // The value picks the kind of room, not a room number: 1 must reach room 9 and leave room -100
    // alone.
    f.send_WndMessage(TQXMForm::WM_FREELSTDLG, 1, 1);
    QCoreApplication::sendPostedEvents(&f);
    EXPECT_EQ(scl->calls, QStringList{"free_ListDlg"});
    EXPECT_TRUE(vd->calls.isEmpty());
    f.send_WndMessage(TQXMForm::WM_FREELSTDLG, 2, 2);
    // A value of 3 matches neither room type, so the lesson-record room must still show the single
    // call that value 2 caused.
    f.send_WndMessage(TQXMForm::WM_FREELSTDLG, 3, 3);
    QCoreApplication::sendPostedEvents(&f);
    EXPECT_EQ(vd->calls, QStringList{"free_ListDlg"});
    // Passing false closes without a leave request, which is why neither 9 nor -100 appears in the
    // final list of frames.
    f.m_Tabs.close_Room(9, false);
    f.m_Tabs.close_Room(-100, false);

    // Rooms not open and unknown messages: nothing.
    f.send_WndMessage(TQXMForm::WM_GOSTONE, 5, 0);
    f.send_WndMessage(TQXMForm::WM_CLOSEROOM, 5, 5);
    f.send_WndMessage(2031, 5, 5);
    QCoreApplication::sendPostedEvents(&f);
    // The second frame comes from the close message for room 5: the leave request goes out
    // although no such tab is open. The stone message and number 2031 add no frame.
    EXPECT_EQ(rec.frame_Texts(),
              QStringList({"0/990 [70000,\"" + f.get_OwnUserId() + "\"]", "0/990 [5,\"" + f.get_OwnUserId() + "\"]"}));
}

// The Go handler's close (a refused double-score game) is message 2024 handled at once: the tab
// goes and the leave request is out before the call returns.
TEST(WndMessages, CloseByMessageLeavesTheRoomAtOnce)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    TFrameRecWnd rec;
    ASSERT_TRUE(fake(f.m_Tabs.open_Tab(TRoomKind::CntGmGo, 711, QString(), 0)));
    const int tabs = f.PageControl_Main->count();
    // No posted events are delivered between this call and the checks, so a close that was merely
    // queued would fail them.
    f.close_RoomByMsg(711);
    EXPECT_EQ(rec.frame_Texts(), QStringList{"0/990 [711,\"" + f.get_OwnUserId() + "\"]"});
    EXPECT_EQ(f.PageControl_Main->count(), tabs - 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window shown, its main socket on a scripted server, its questions answered in turn.
struct TCloseEnv
{
    TLoadedForm env;
    // Borrowed from env, which owns the form; null until start() has loaded it.
    TQXMForm *f = nullptr;
    TScriptedPeer peer;
    QList<int> answers;

    // Must succeed before anything else in the struct is used. It stops at the first step that
    // fails, and the peer has to be listening before the client socket can connect to its port.
    bool start()
    {
        if (!env.load())
            return false;
        f = env.form.get();
        f->show();
        // Replaces the modal question box: each question is logged in env.asks and answered from
        // the list. The lambda holds this, so the struct must stay where it is while the form can
        // ask.
        f->m_BoxRunner = [this](TKZBoxAsk &a) {
            env.asks << a;
            // 1 confirms and 2 refuses. With the list used up the answer is a refusal, so an
            // unexpected extra question keeps the window open instead of blocking the test.
            return answers.isEmpty() ? 2 : answers.takeFirst();
        };
        if (!peer.start())
            return false;
        f->Client_Skt_Main->connectToHost(QStringLiteral("127.0.0.1"), peer.port());
        // Connecting is asynchronous and each end learns of it separately, so both the server's
        // side and the client socket's state are awaited.
        return peer.wait_Connected()
               && tenro_WaitUntil([this] { return f->Client_Skt_Main->state() == QAbstractSocket::ConnectedState; });
    }
    QString lang(const char *key) const { return f->LANG_DIC->get_String(QString::fromLatin1(key)); }
};

// Each case builds its own window, connection and room, because a confirmed close ends them all.
// The table varies login, a running game and the answers given.
TEST(CloseSeq, QuestionsLogoutAndRoomsByState)
{
    struct Case
    {
        const char *name;
        bool loggedIn, gaming;
        QList<int> answers;
        // Questions expected in total. A refusal ends the sequence: "after login, refused" has a
        // running game but expects 1, since the game warning is never reached.
        int asks;
        bool closes;
    };
    const Case cases[] = {
        {"before login, confirmed", false, false, {1}, 1, true},
        {"before login, refused", false, false, {2}, 1, false},
        {"after login, confirmed", true, false, {1}, 1, true},
        {"after login, refused", true, true, {2}, 1, false},
        {"game running, warning refused", true, true, {1, 2}, 2, false},
        {"game running, both confirmed", true, true, {1, 1}, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TCloseEnv e;
        ASSERT_TRUE(e.start());
        TQXMForm *f = e.f;
        // Creating the hall is what makes the window count as logged in here; no login exchange
        // takes place with the peer.
        if (c.loggedIn)
            f->crt_FrameHall();
        e.env.factory.maker = [&c](TRoomKind, QWidget *p) {
            auto *r = new TFakeGoPlayRoom(p);
            r->gaming = c.gaming;
            return r;
        };
        ASSERT_TRUE(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QString(), 0));
        e.answers = c.answers;

        EXPECT_EQ(f->close(), c.closes);
        ASSERT_EQ(e.env.asks.size(), c.asks);
        EXPECT_EQ(e.env.asks[0].text, e.lang("MSG_SUREQUIT"));
        EXPECT_LT(e.env.asks[0].showTime, 0);
        // Compared by its beginning only, so the warning may carry further text after the
        // dictionary's words.
        if (c.asks > 1) {
            EXPECT_TRUE(e.env.asks[1].text.startsWith(e.lang("MSG_QTRMINGMING")));
        }
        EXPECT_EQ(e.env.terminated, c.closes ? 1 : 0);
        if (!c.closes) {
            // Everything stays: the room, the connection.
            EXPECT_TRUE(f->m_Tabs.frame(25));
            EXPECT_EQ(f->Client_Skt_Main->state(), QAbstractSocket::ConnectedState);
            // A refused close must not have sent a logout either.
            EXPECT_TRUE(e.peer.expect_Silence(100));
            continue;
        }
        if (c.loggedIn) {
            // The logout is out before the connection goes.
            EXPECT_TRUE(e.peer.expect_Msg(0, 2) != nullptr);
            EXPECT_FALSE(f->m_Tabs.frame(25));
        } else {
            // Without a login there is nothing to log out of, so the connection closes with no
            // message before it.
            EXPECT_TRUE(e.peer.expect_Silence(100));
        }
        EXPECT_TRUE(e.peer.wait_Disconnected());
    }
}

TEST(CloseSeq, EndingWithoutQuestionsStillLogsOut)
{
    TCloseEnv e;
    ASSERT_TRUE(e.start());
    e.f->crt_FrameHall();
    // The fake room reports a running game by default, so the empty list of questions below shows
    // that even the game warning is skipped.
    e.env.factory.maker = [](TRoomKind, QWidget *p) { return new TFakeGoPlayRoom(p); };
    ASSERT_TRUE(e.f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QString(), 0));
    e.f->terminate_Form();
    EXPECT_TRUE(e.env.asks.isEmpty());
    EXPECT_FALSE(e.f->isVisible());
    EXPECT_EQ(e.env.terminated, 1);
    EXPECT_TRUE(e.peer.expect_Msg(0, 2) != nullptr);
    EXPECT_TRUE(e.peer.wait_Disconnected());
}

// Follows the end of the initial data: the request for user counts, the window title, the counts'
// arrival, and the change button, which depends on how many servers are listed.
TEST(EndOfData, CountsAskedForAndTheChangeButtonOnlyWithAnotherServer)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    f.crt_FrameHall();
    f.SrvLst_Login = TTenroServerListDic();
    for (const char *id : {"1001", "1002"}) {
        auto s = std::make_unique<TTenroServerInfo>(QString::fromLatin1(id), 0);
        s->Server_Name = QStringLiteral("Go ") + id;
        f.SrvLst_Login.Server_List.push_back(std::move(s));
    }
    // Zero-based, so the current server is 1002; the count request and the title below must both
    // name it.
    f.SrvLst_Login.Server_Index = 1;
    // With its kind marker, which the window's title leaves out.
    f.PT_GM_TITLE = QChar(char16_t(0x80)) + QStringLiteral("Pexa");
    TFrameRecWnd rec;
    f.m_Connection.dotrs_RecInfoOver(true);
    // Checked with contains because the end of the data may send other frames as well.
    EXPECT_TRUE(rec.frame_Texts().contains("0/70 1002")) << rec.frame_Texts().join(" | ").toStdString();
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Pexa【 Go 1002 】")));

    // The answer 1/71 through the registered receiver.
    ASSERT_TRUE(f.SBtn_Mn_ChgServer);
    // Each inner pair is a server id and its user count. 9999 is not in the list and must be
    // passed over without an error, while the two known servers take 12 and 30.
    TTENRONETTransActionRoot::do_ReceiveTrs(
        *ser_Message(1, 71,
                     ser_Seq(ser_Seq(ser_Int(1001), ser_Int(12)), ser_Seq(ser_Int(1002), ser_Int(30)),
                             ser_Seq(ser_Int(9999), ser_Int(5)))));
    EXPECT_TRUE(rec.m_Errors.isEmpty()) << rec.m_Errors.join(" ").toStdString();
    EXPECT_EQ(f.SrvLst_Login.get_ServerAt(0)->Server_NUsCount, 12);
    EXPECT_EQ(f.SrvLst_Login.get_ServerAt(1)->Server_NUsCount, 30);
    EXPECT_FALSE(f.SBtn_Mn_ChgServer->isHidden());

    // Leaves 1001 alone in the list. The index has to move to 0 with it, as 1 would now point past
    // the end.
    f.SrvLst_Login.Server_List.pop_back();
    f.SrvLst_Login.Server_Index = 0;
    // Calls the desk directly, with the id as text. With no other server to change to, the button
    // must hide, yet the new count of 13 is still stored.
    f.hall_Desk()->doNt_Rec_SrvLstUsCt({{"1001", 13}});
    EXPECT_TRUE(f.SBtn_Mn_ChgServer->isHidden());
    EXPECT_EQ(f.SrvLst_Login.get_ServerAt(0)->Server_NUsCount, 13);
}
} // namespace closeseq
