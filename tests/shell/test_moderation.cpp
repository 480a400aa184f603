// Moderation, short messages and room membership through the main window.
#include "CFrameHall.h"
#include "CQXMHallDesk.h"
#include "CFrameRecWnd.h"
#include "CKZDlgListMng.h"
#include "CShellFormEnv.h"
#include "CTenroRoomOBJ.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUtils.h"
#include "dlgfrms/CDialogRecShortMsg.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace moderationtest {
using namespace shellenv;

// Shown window with its hall: own user 10001; 20002 (markup in the nickname), 50005 blocked;
// a Go play room 25 is open. Requests are recorded.
class Moderation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        f->show();
        f->crt_FrameHall();
        ASSERT_TRUE(f->frame_hall);
        f->USER_INFO->user_id = QStringLiteral("10001");
        hall_AddUser(f->frame_hall, 1, "20002", "<i>Bob");
        hall_AddUser(f->frame_hall, 1, "50005", "pest");
        hall_AddUser(f->frame_hall, 2, "50005", "pest");
        play = static_cast<TFakeRoomFrame *>(f->m_Tabs.open_Tab(TRoomKind::PlayGo, 25, QStringLiteral("25"), 0));
        ASSERT_TRUE(play);
        rec = std::make_unique<TFrameRecWnd>();
    }
    QStringList sent()
    {
        QStringList t = rec->frame_Texts();
        rec->m_Frames.clear();
        return t;
    }
    QString text(const char *key) const { return f->LANG_DIC->get_String(QLatin1String(key)); }

    TLoadedForm env;
    TQXMForm *f = nullptr;
    TFakeRoomFrame *play = nullptr;
    std::unique_ptr<TFrameRecWnd> rec;
};

TEST_F(Moderation, PlatformMuteShowsFiveSecondsMoreAndAsksAgainAfterTheCountDown)
{
    // No time: nothing changes.
    f->m_Mod.platform_ChatBan(0, true, true);
    EXPECT_TRUE(f->IS_CanChatAll());
    EXPECT_FALSE(f->Tm_ChkPmtMsg->isActive());
    EXPECT_TRUE(env.asks.isEmpty());

    f->m_Mod.platform_ChatBan(30, true, true);
    EXPECT_FALSE(f->IS_CanChatAll());
    EXPECT_EQ(f->fbtmsg_dwct, 35);
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, TTenroUtils::fill_Pmt(text("MSG_FBTMSG_SHOW"), 1, TTenroUtils::get_TimeShowStr(35)));

    // Ticks counted, not seconds: the question goes out at the 36th tick and only then.
    int ticks = 0, askedAt = 0;
    QObject::connect(f->Tm_ChkPmtMsg, &QTimer::timeout, [&] {
        ++ticks;
        if (!askedAt && !rec->m_Frames.isEmpty())
            askedAt = ticks;
    });
    f->Tm_ChkPmtMsg->setInterval(1);
    ASSERT_TRUE(tenro_WaitUntil([&] { return askedAt > 0; }, 20000));
    EXPECT_EQ(askedAt, 36);
    EXPECT_FALSE(f->Tm_ChkPmtMsg->isActive());
    const QStringList q = sent();
    ASSERT_EQ(q.size(), 1);
    EXPECT_TRUE(q[0].contains("\"10001\"")) << q[0].toStdString();

    // The server's answer lifts the mute without a note.
    f->m_Mod.platform_ChatBan(0, false, true);
    EXPECT_TRUE(f->IS_CanChatAll());
    EXPECT_EQ(env.asks.size(), 1);
}

TEST_F(Moderation, RoomMutesAndKicksKeepTheirListsAndReachTheOpenRoom)
{
    f->hall_Desk()->dotrs_UserRecForbidMsg(25, true);
    f->hall_Desk()->dotrs_UserRecForbidMsg(25, true);
    f->hall_Desk()->dotrs_UserRecForbidMsg(26, true); // not open: only the list
    EXPECT_EQ(f->hall_Desk()->FbdRm_ChatList(), (QList<int>{25, 26}));
    EXPECT_EQ(play->calls, QStringList{"set_CanChat 0"});
    f->hall_Desk()->dotrs_UserRecPermitMsg(25);
    f->hall_Desk()->dotrs_UserRecPermitMsg(25);
    EXPECT_EQ(f->hall_Desk()->FbdRm_ChatList(), QList<int>{26});
    EXPECT_EQ(play->calls, (QStringList{"set_CanChat 0", "set_CanChat 1"}));

    // A kick by the owner and one by a manager differ only in the key.
    f->hall_Desk()->dotrs_UserRecTickOffRm(25, true);
    f->hall_Desk()->dotrs_UserRecTickOffRm(25, false);
    EXPECT_EQ(f->hall_Desk()->FbdRm_EnterList(), QList<int>{25});
    EXPECT_EQ(play->calls.filter("exit_Room").size(), 2);
    // The boxes come after the messages that brought them.
    EXPECT_TRUE(env.asks.isEmpty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(env.asks.size(), 2);
    const QString prefix = text("USER_HALLRMCD") + ":25>";
    EXPECT_EQ(env.asks[0].text, prefix + text("MSG_TICKOFFRM_SHOW"));
    EXPECT_EQ(env.asks[1].text, prefix + text("MSG_MNGTICKOFFRM_SHOW"));
}

TEST_F(Moderation, OwnerRequestsSendAndLeaveATipManagerOnlyRequestsNeedAManager)
{
    f->m_Mod.forbid_Chat(25, "20002");
    f->m_Mod.permit_Chat(25, "20002");
    f->m_Mod.kick(25, "20002");
    f->m_Mod.forbid_Chat(25, "99999"); // unknown: sent, no tip
    f->m_Mod.kick_ByMng(25, "20002");
    EXPECT_EQ(sent().size(), 4);
    const QStringList tips = play->calls.filter("add_ChatMsg");
    ASSERT_EQ(tips.size(), 3);
    EXPECT_TRUE(tips[0].contains("&lt;i&gt;Bob" + text("MSG_RMOWNEFORBIDMSG_SHOW")));
    EXPECT_TRUE(tips[1].contains(text("MSG_RMOWNEPERMITMSG_SHOW")));
    EXPECT_TRUE(tips[2].contains(text("MSG_RMOWNERTICKOFFRM_SHOW")));
    EXPECT_FALSE(tips.join("").contains("<i>"));

    f->USER_INFO->ustp_ptf = USTPPTF_MNG;
    f->m_Mod.kick_ByMng(25, "20002");
    f->m_Mod.call_Manager(25, 2);
    const QStringList mng = sent();
    ASSERT_EQ(mng.size(), 2);
    EXPECT_EQ(mng[0], R"(0/2000 [25,"20002"])");
    EXPECT_EQ(mng[1], R"(0/2008 [25,"10001",2,""])");
}

TEST_F(Moderation, UserMenuItemsFollowTheOwnRole)
{
    // The menu's items in their order: the separators and the managers' submenu count.
    enum {
        PlayApply = 0,
        SdMsg = 6,
        TrsMoney = 8,
        N6 = 9,
        TickOff = 10,
        ForbidMsg = 11,
        PermitMsg = 12,
        N8 = 13,
        MngSub = 14
    };
    QMenu *m = f->m_Mod.user_Menu();
    ASSERT_TRUE(m);
    auto item = [&m](int i) { return m->actions().at(i); };
    f->m_Mod.set_MenuUser(25, QStringLiteral("50005"));
    Q_EMIT m->aboutToShow();
    EXPECT_TRUE(item(PlayApply)->isVisible() && item(TickOff)->isVisible());
    EXPECT_FALSE(item(MngSub)->isVisible());
    EXPECT_FALSE(item(N8)->isVisible());
    // A blocked target: no message, no money.
    EXPECT_FALSE(item(SdMsg)->isEnabled());
    EXPECT_FALSE(item(TrsMoney)->isEnabled());

    // A manager's menu, made afresh (the menu never re-shows what it hid).
    delete m;
    f->USER_INFO->ustp_ptf = USTPPTF_MNG;
    f->m_Mod.set_MenuUser(25, QStringLiteral("20002"));
    m = f->m_Mod.user_Menu();
    Q_EMIT m->aboutToShow();
    for (int i : {PlayApply, TrsMoney, N6, TickOff, ForbidMsg, PermitMsg, N8})
        EXPECT_FALSE(item(i)->isVisible()) << item(i)->text().toStdString();
    EXPECT_TRUE(item(MngSub)->isVisible());
    EXPECT_TRUE(item(SdMsg)->isEnabled());

    // The room items send for the menu's target in its room.
    f->m_Mod.set_MenuUser(25, QStringLiteral("20002"));
    item(ForbidMsg)->trigger();
    f->m_Mod.set_MenuUser(0, QStringLiteral("20002"));
    item(ForbidMsg)->trigger(); // not from a room: nothing
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(Moderation, ManagerCallBoxCountsDownFifteenSecondsAndEntersOnlyOnOk)
{
    f->hall_Desk()->dotrs_NtMngBeCalled(25, "20002", 2); // not a manager: nothing
    EXPECT_TRUE(env.asks.isEmpty());

    f->USER_INFO->ustp_ptf = USTPPTF_QXCNTMNG;
    env.answer = 2;
    f->hall_Desk()->dotrs_NtMngBeCalled(25, "20002", 2);
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].showTime, 15);
    EXPECT_EQ(env.asks[0].okCaption, text("MENU_CMINROOM"));
    EXPECT_TRUE(env.asks[0].text.contains("<i>Bob") && env.asks[0].text.contains(text("MENU_CMNG_RMIMPOLITE")));
    EXPECT_TRUE(sent().isEmpty());

    env.answer = 1;
    TTenroRoomInfo rm; // a hall room not open yet is entered as from the hall
    rm.room_num = 77;
    f->frame_hall->roomAll_Add(rm, false);
    f->hall_Desk()->dotrs_NtMngBeCalled(77, "99999", 1);
    EXPECT_TRUE(env.asks[1].text.contains(text("MENU_CMNG_GMROGUE")));
    EXPECT_FALSE(env.asks[1].text.contains(text("CAP_USERID")));
    EXPECT_EQ(sent().size(), 1); // the room is asked for

    f->hall_Desk()->MngFnc_Set_IsRecMsg = false;
    f->hall_Desk()->dotrs_NtMngBeCalled(25, "20002", 1);
    EXPECT_EQ(env.asks.size(), 2);
}

TEST_F(Moderation, SentOffThePlatformEndsTheClient)
{
    f->m_Mod.platform_Kick(60, false);
    EXPECT_EQ(env.terminated, 0);
    EXPECT_TRUE(env.asks.isEmpty());
    f->m_Mod.platform_Kick(0, true);
    EXPECT_TRUE(f->Is_ToReLogin);
    EXPECT_EQ(env.terminated, 1);
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, text("MSG_TICKOFF_EQID"));
}

TEST_F(Moderation, ShortMessagesOpenTheirOwnDialogAndTheReplyIsSent)
{
    struct Case
    {
        const char *name;
        QString sender;
        bool accept;
        QString note; // the note sent back, or empty
        bool dialog;  // a dialog opens
        QString nick; // shown in it
        bool canReply;
    };
    const Case cases[] = {
        {"blocked sender", "50005", true, R"(0/110 ["50005","ps_02"])", false, {}, false},
        {"short messages off", "20002", false, {}, false, {}, false},
        {"unknown sender", "99999", true, {}, true, {}, false},
        {"known sender", "20002", true, {}, true, "<i>Bob", true},
    };
    for (const Case &c : cases) {
        f->SETTING_DIC->INFO_USER_IsDrtMsg = c.accept;
        const int before = f->MsgDlg_List->count();
        const int id = f->MsgDlg_List->next_Id();
        f->hall_Desk()->dotrs_UserRecSendShortMsg(c.sender, QStringLiteral("hello <b>"));
        const QStringList out = sent();
        EXPECT_EQ(out.size(), c.note.isEmpty() ? 0 : 1) << c.name;
        if (!c.note.isEmpty() && !out.isEmpty()) {
            EXPECT_EQ(out[0], c.note) << c.name;
        }
        EXPECT_EQ(f->MsgDlg_List->count(), before + (c.dialog ? 1 : 0)) << c.name;
        if (!c.dialog)
            continue;
        auto *dlg = qobject_cast<TDialogRecShortMsg *>(f->MsgDlg_List->get_Dlg(id));
        ASSERT_TRUE(dlg) << c.name;
        EXPECT_EQ(dlg->dlg_id, id);
        EXPECT_EQ(dlg->sdus_id, c.sender);
        EXPECT_EQ(dlg->Edit_SdNick->text(), c.nick) << c.name;
        EXPECT_EQ(dlg->Memo_RecMsg->toPlainText(), "hello <b>");
        EXPECT_EQ(dlg->Btn_OK->isEnabled(), c.canReply) << c.name;
        EXPECT_TRUE(dlg->isVisible());
        if (!c.canReply)
            continue;
        // The reply goes to the sender; the dialog leaves the register once closed.
        QPointer<TDialogRecShortMsg> alive(dlg);
        dlg->Memo_SdMsg->setPlainText(QStringLiteral("hi back"));
        dlg->Btn_OKClick();
        const QStringList reply = sent();
        ASSERT_EQ(reply.size(), 1);
        EXPECT_EQ(reply[0], R"(0/151 ["20002","hi back"])");
        EXPECT_TRUE(tenro_WaitUntil([&] { return alive.isNull(); }, 5000));
    }
    // Each message its own dialog.
    const int n = f->MsgDlg_List->count();
    f->hall_Desk()->dotrs_UserRecSendShortMsg("20002", "one");
    f->hall_Desk()->dotrs_UserRecSendShortMsg("20002", "two");
    EXPECT_EQ(f->MsgDlg_List->count(), n + 2);
}

TEST_F(Moderation, NotesAndRoomMembership)
{
    f->do_ReceiveUsCmd("20002", "ps_04");
    f->do_ReceiveUsCmd("20002", "ps_99");
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(env.asks[0].text.contains("<i>Bob ( 20002 )")) << env.asks[0].text.toStdString();

    f->hall_Desk()->dotrs_UserEnterRoom(25, "20002");
    f->hall_Desk()->dotrs_UserEnterRoom(25, "99999"); // unknown: not added
    f->hall_Desk()->dotrs_UserEnterRoom(26, "20002"); // room not open
    f->hall_Desk()->dotrs_UserExitRoom(25, "20002");
    f->hall_Desk()->dotrs_UserExitRoom(26, "20002");
    EXPECT_EQ(play->calls, (QStringList{"add_user 20002 0", "del_user 20002"}));
}
} // namespace moderationtest

namespace moderationtest {
// The server's moderation notices through the program's registration.
TEST_F(Moderation, WireNoticesReachTheRoomAndTheMute)
{
    auto feed = [](int kind, int head, std::unique_ptr<TTENRONETSERObject> body) {
        TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
    };
    feed(1, 164, ser_Int(25));
    feed(1, 166, ser_Int(25));
    feed(1, 2001, ser_Int(25));
    EXPECT_EQ(play->calls, (QStringList{"set_CanChat 0", "set_CanChat 1", "exit_Room"}));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(env.asks[0].text.endsWith(text("MSG_MNGTICKOFFRM_SHOW")));
    feed(1, 2005, ser_Seq(ser_Str("10001"), ser_Int(30), ser_Bool(true), ser_Bool(false)));
    EXPECT_EQ(f->fbtmsg_dwct, 35);
    EXPECT_FALSE(f->IS_CanChatAll());
    EXPECT_EQ(env.asks.size(), 1); // not by a manager: no note
}

// A moderator's notice in the hall pane: one naming a room is escaped and leads into it, a plain
// one is framed as a system notice with the server's markup kept.
TEST_F(Moderation, ModeratorNoticesAreFramedInThePane)
{
    auto feed = [](std::unique_ptr<TTENRONETSERObject> body) {
        TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, 2012, std::move(body)));
    };
    QTextBrowser *pane = f->frame_hall->WBsw_HallInfo;
    feed(ser_Seq(ser_Bool(true), ser_Bool(true), ser_Int(25), ser_Str("come <b>in</b>")));
    EXPECT_TRUE(pane->toPlainText().contains(QStringLiteral(" > come <b>in</b>"))) << pane->toPlainText().toStdString();
    feed(ser_Seq(ser_Bool(true), ser_Bool(false), ser_Int(0), ser_Str("<b>mind</b> the rules")));
    EXPECT_TRUE(pane->toPlainText().contains(QStringLiteral(" > mind the rules"))) << pane->toPlainText().toStdString();
}
} // namespace moderationtest
