// Chat through the main window: the HTML of a line with faces, presets, where received lines go
// and when lines may be sent.
#include "CFrameHall.h"
#include "CQXMHallDesk.h"
#include "CFrameRecWnd.h"
#include "CShellFormEnv.h"
#include "CKZDlgListMng.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroUtils.h"

#include <QAction>
#include <QMenu>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <climits>

namespace chattest {
using namespace shellenv;

// A loaded, shown window with its hall: own user 10001, users 20002 (markup in the nickname),
// 30003 platform manager, 40004 contest manager, 50005 blocked. Requests are recorded.
class Chat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // kind is read here, so a derived fixture has to set it before it calls this SetUp.
        ASSERT_TRUE(env.load(kind));
        f = env.form.get();
        f->show();
        f->crt_FrameHall();
        ASSERT_TRUE(f->frame_hall);
        f->USER_INFO->user_id = QStringLiteral("10001");
        // Markup in the own nickname, to show that it is escaped like anybody else's.
        f->USER_INFO->user_nickname = QStringLiteral("me<b>");
        TFrameHall *h = f->frame_hall;
        hall_AddUser(h, 1, "20002", "<i>Bob&amp;");
        hall_AddUser(h, 1, "30003", "boss", USTPPTF_MNG);
        hall_AddUser(h, 1, "40004", "judge", USTPPTF_QXCNTMNG);
        hall_AddUser(h, 1, "50005", "pest");
        // The same user is in list 1 as well, so the sender is known and only the entry in list 2
        // can be the reason for dropping a line.
        hall_AddUser(h, 2, "50005", "pest");
        // Made last, so requests sent while the window and hall are set up are not in the first
        // sent().
        rec = std::make_unique<TFrameRecWnd>();
    }
    // Empties the recorder as it reads, so each call returns only the requests since the previous
    // one.
    QStringList sent()
    {
        QStringList t = rec->frame_Texts();
        rec->m_Frames.clear();
        return t;
    }
    TFakeRoomFrame *room(int rmid, int type = FRMTP_PLAY, int chstype = 0)
    {
        // The fake takes its type from this call and ignores the room kind, which is why PlayGo
        // below serves for lottery and Chinese-chess rooms too. The cast below relies on this
        // maker making nothing but TFakeRoomFrame.
        env.factory.maker = [type, chstype](TRoomKind, QWidget *p) { return new TFakeRoomFrame(p, type, chstype); };
        return static_cast<TFakeRoomFrame *>(f->m_Tabs.open_Tab(TRoomKind::PlayGo, rmid, QString::number(rmid), 0));
    }
    // Expected texts come from the window's own dictionary, so the tests do not depend on its
    // wording.
    QString text(const char *key) const { return f->LANG_DIC->get_String(QLatin1String(key)); }

    int kind = 0; // the client's game kind
    TLoadedForm env;
    TQXMForm *f = nullptr;
    std::unique_ptr<TFrameRecWnd> rec;
};

// The same in a Chinese-chess client, whose desk has the Chinese-chess handler.
class ChatCChs : public Chat
{
protected:
    void SetUp() override
    {
        kind = 1;
        Chat::SetUp();
    }
};

TEST_F(Chat, LineBuildersEscapeUserValuesAndTurnFaceCodesIntoPictures)
{
    // One face picture exists, 9999 does not.
    QDir(env.dir.path()).mkpath(QStringLiteral("other/faces"));
    // The file name has no leading zeros: the code ///0012 must find 12.gif.
    QFile face(env.dir.filePath(QStringLiteral("other/faces/12.gif")));
    ASSERT_TRUE(face.open(QIODevice::WriteOnly));
    face.write("GIF89a");
    face.close();
    const QString img12 = TTenroUtils::get_HtmlOnlyIMGString(f->RootPath_EXE() + "other/faces/12.gif", true);
    const QString mgrIcon = f->RootPath_EXE() + "other/usicon/-1.bmp";
    const QString cntIcon = f->RootPath_EXE() + "other/usicon/-2.bmp";
    // The end of the style and the opening tag right before a manager's text. Joined with "hi" it
    // shows that the text itself is bold and red, not just some other part of the line.
    const QString bold = QStringLiteral("color:red;\"><b>");

    // Every fragment in has must appear in the built HTML and none of those in hasNot.
    struct Case
    {
        const char *name;
        std::function<QString()> build;
        QStringList has, hasNot;
    };
    // A face code is three slashes and four digits. ///ab12 and ///12 are not codes and stay as
    // typed, while ///9999 is one without a picture and vanishes, so "ab///9999!" becomes "ab!".
    // User values are escaped as plain text: the "&amp;" already in Bob's nickname turns into
    // "&amp;amp;", and spaces in a line turn into "&nbsp;".
    const Case cases[] = {
        {"face code", [&] { return f->m_Chat.parse_Faces("ab///0012!"); }, {"ab" + img12 + "!"}, {"///"}},
        {"letters after the code stay", [&] { return f->m_Chat.parse_Faces("ab///ab12!"); }, {"ab///ab12!"}, {"<img"}},
        {"short code at the end", [&] { return f->m_Chat.parse_Faces("ab///12"); }, {"ab///12"}, {"<img"}},
        {"missing picture dropped", [&] { return f->m_Chat.parse_Faces("ab///9999!"); }, {"ab!"}, {"9999", "<img"}},
        {"two codes", [&] { return f->m_Chat.parse_Faces("///0012x///0012"); }, {img12 + "x" + img12}, {"///"}},
        {"empty", [&] { return f->m_Chat.parse_Faces(""); }, {}, {"<"}},
        {"text and nickname escaped",
         [&] { return f->m_Chat.line("20002", "<script>x</script> & ///0012", 0); },
         {"&lt;script&gt;x&lt;/script&gt;&nbsp;&amp;&nbsp;" + img12, "&lt;i&gt;Bob&amp;amp;"},
         {"<script>", "<i>", bold}},
        {"own user without a hall row", [&] { return f->m_Chat.line("10001", "hi", 0); }, {"me&lt;b&gt;"}, {"<b>hi"}},
        {"platform manager", [&] { return f->m_Chat.line("30003", "hi", 0); }, {mgrIcon, bold + "hi"}, {}},
        {"contest manager", [&] { return f->m_Chat.line("40004", "hi", 0); }, {cntIcon, bold + "hi"}, {}},
        {"unknown sender", [&] { return f->m_Chat.line("99999", "hi", 0); }, {"hi"}, {"<img", bold}},
        {"plain layout", [&] { return f->m_Chat.plain("20002", "a<b"); }, {"a&lt;b", "&lt;i&gt;Bob"}, {"<i>"}},
        {"line without a user", [&] { return f->m_Chat.plain(QStringLiteral("<u>")); }, {"&lt;u&gt;"}, {"<u>"}},
        {"preset line", [&] { return f->m_Chat.line("20002", 20305, 0); }, {text("CHAT_3_5")}, {"<i>"}},
        {"preset in the club layout", [&] { return f->m_Chat.plain("20002", 20101); }, {text("CHAT_1_1")}, {"<i>"}},
        {"preset without a user", [&] { return f->m_Chat.plain(20806); }, {text("CHAT_8_6")}, {}},
    };
    for (const Case &c : cases) {
        const QString html = c.build();
        for (const QString &s : c.has)
            EXPECT_TRUE(html.contains(s)) << c.name << ": " << html.toStdString() << "\n  lacks " << s.toStdString();
        for (const QString &s : c.hasNot)
            EXPECT_FALSE(html.contains(s)) << c.name << ": " << html.toStdString() << "\n  has " << s.toStdString();
        // Fragments cannot prove that nothing was built, so this case is checked by itself. The
        // name is wrapped in std::string because comparing two char pointers would compare
        // addresses.
        if (std::string(c.name) == "empty") {
            EXPECT_TRUE(html.isEmpty());
        }
    }
    // Preset lines outside the menu are empty in every layout.
    for (int id : {20000, 20107, 20999})
        EXPECT_TRUE(f->m_Chat.line("20002", id, 0).isEmpty() && f->m_Chat.plain(id).isEmpty()
                    && f->m_Chat.plain("20002", id).isEmpty())
            << id;
}

TEST_F(Chat, PresetTextsOnlyForGroupsOneToEightAndPhrasesOneToSix)
{
    // An id is 20000 + 100 * group + phrase, so 20305 is group 3, phrase 5. A null key stands for
    // no text. 20107 and 20110 lie just past the six phrases of group 1 and must not spill into
    // another group; the negative id must not be read by its absolute value.
    const std::pair<int, const char *> cases[] = {
        {20000, nullptr}, {20001, nullptr}, {20100, nullptr},    {20101, "CHAT_1_1"}, {20106, "CHAT_1_6"},
        {20107, nullptr}, {20110, nullptr}, {20305, "CHAT_3_5"}, {20801, "CHAT_8_1"}, {20806, "CHAT_8_6"},
        {20807, nullptr}, {20901, nullptr}, {20999, nullptr},    {-20305, nullptr},   {INT_MAX, nullptr},
    };
    // QString compares null and empty as equal, so either passes for an id outside the menu.
    for (const auto &[id, key] : cases)
        EXPECT_EQ(f->m_Chat.preset_Text(id), key ? text(key) : QString()) << id;
    EXPECT_EQ(TQXMChat::preset_Id(3, 5), 20305);
}

TEST_F(ChatCChs, ReceivedLinesGoToTheHallTheClubPaneOrTheirRoom)
{
    // A Chinese-chess client has Chinese-chess rooms only.
    TFakeRoomFrame *play = room(25, FRMTP_PLAY, 1);
    TFakeRoomFrame *lottery = room(26, FRMTP_LOTTERY);
    TFakeRoomFrame *chess = room(27, FRMTP_PLAY, 1);
    ASSERT_TRUE(play && lottery && chess);
    // Both lambdas read the pane anew at each call, so later checks see what has been added since.
    auto hall = [&] { return f->frame_hall->hallInfo_PlainText(); };
    auto club = [&] { return f->frame_hall->WBSw_GrpChatInfo->toPlainText(); };

    // Room -1 is the hall and -2 the club pane; other numbers are looked up among the open rooms.
    // The type of the last argument chooses between free text and a preset id.
    f->hall_Desk()->dotrs_ShowChatMsg(-1, "20002", QStringLiteral("hello hall"));
    f->hall_Desk()->dotrs_ShowChatMsg(-1, "20002", 20305);
    EXPECT_TRUE(hall().contains("hello hall"));
    EXPECT_TRUE(hall().contains(text("CHAT_3_5")));
    f->hall_Desk()->dotrs_ShowChatMsg(-2, "20002", QStringLiteral("hello club"));
    f->hall_Desk()->dotrs_ShowChatMsg(-2, "20002", 20101);
    EXPECT_TRUE(club().contains("hello club"));
    EXPECT_TRUE(club().contains(text("CHAT_1_1")));
    EXPECT_FALSE(hall().contains("hello club"));

    f->hall_Desk()->dotrs_ShowChatMsg(25, "20002", QStringLiteral("in room"));
    ASSERT_EQ(play->calls.size(), 1);
    // Only one word is looked for, since the line builder writes the space in "in room" as
    // "&nbsp;".
    EXPECT_TRUE(play->calls[0].startsWith("add_ChatMsg") && play->calls[0].contains("room"));
    // A lottery room shows the line itself; no game's handler has more for it.
    f->hall_Desk()->dotrs_ShowChatMsg(26, "20002", QStringLiteral("lucky"));
    EXPECT_EQ(lottery->calls.filter("lucky").size(), 1);
    // A Chinese-chess play room gets its line from the Chinese-chess handler, once.
    f->hall_Desk()->dotrs_ShowChatMsg(27, "20002", QStringLiteral("chess"));
    ASSERT_EQ(chess->calls.size(), 1);
    EXPECT_TRUE(chess->calls[0].startsWith("add_ChatMsg") && chess->calls[0].contains("chess"));

    // Dropped: blocked senders, rooms not open, presets outside the menu.
    const QString h = hall(), c = club();
    f->hall_Desk()->dotrs_ShowChatMsg(-1, "50005", QStringLiteral("spam"));
    f->hall_Desk()->dotrs_ShowChatMsg(-2, "50005", QStringLiteral("spam"));
    f->hall_Desk()->dotrs_ShowChatMsg(25, "50005", QStringLiteral("spam"));
    f->hall_Desk()->dotrs_ShowChatMsg(99, "20002", QStringLiteral("nowhere"));
    // Three bad ids to each of three targets, with a sender who is not blocked, so only the id can
    // be the reason for dropping them.
    for (int id : {20999, 20107, 20000})
        for (int rm : {-1, -2, 25})
            f->hall_Desk()->dotrs_ShowChatMsg(rm, "20002", id);
    EXPECT_EQ(hall(), h);
    EXPECT_EQ(club(), c);
    // Still the one call from "in room".
    EXPECT_EQ(play->calls.size(), 1);

    // System lines go to Go play rooms only: these rooms ignore them.
    f->m_Chat.sys_InRoom(25, QStringLiteral("<b>sys</b>"));
    f->m_Chat.sys_InRoom(26, QStringLiteral("<b>sys</b>"));
    f->m_Chat.sys_InRoom(27, QStringLiteral("<b>sys</b>"));
    EXPECT_EQ(play->calls.size(), 1);
    EXPECT_EQ(lottery->calls.filter("sys").size(), 0);
    EXPECT_EQ(chess->calls.size(), 1);
}

TEST_F(Chat, LinesAreSentOnlyWhileChatIsAllowed)
{
    f->m_Chat.send(-1, QStringLiteral("hi"));
    const QStringList one = sent();
    ASSERT_EQ(one.size(), 1);
    // The recorded form is kind/head and then the body: 902 carries free text, 901 a preset id,
    // both after the room and the own user id.
    EXPECT_EQ(one[0], R"(2/902 [-1,"10001","hi"])");

    // The preset menu's items send to the room the room set, only for phrases of the menu.
    QMenu *menu = f->m_Chat.preset_Menu();
    ASSERT_TRUE(menu);
    // This stores room 25 for the presets that follow, and closing the menu does not clear it. The
    // signals emitted further down carry only an id and depend on it.
    f->m_Chat.popup_Preset(25, QPoint());
    menu->close();
    QAction *item = menu->findChild<QAction *>(QStringLiteral("pcmsg_20305"));
    ASSERT_TRUE(item);
    item->trigger();
    // Emitted directly, because no menu item carries these ids; the check has to be in the
    // receiver and not just in the menu.
    Q_EMIT f->sig_PreChatMsg(20999);
    Q_EMIT f->sig_PreChatMsg(20107);
    const QStringList pre = sent();
    ASSERT_EQ(pre.size(), 1);
    EXPECT_EQ(pre[0], R"(2/901 [25,"10001",20305])");

    // Muted in that room: nothing goes and nothing is said.
    f->hall_Desk()->FbdRm_ChatList() << 25;
    f->m_Chat.send(25, QStringLiteral("hi"));
    // Room 25 is still the stored one, so this preset meets the same mute as the text above.
    Q_EMIT f->sig_PreChatMsg(20305);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(env.asks.isEmpty());

    // Muted everywhere: nothing goes, the user is told how long.
    f->fbtmsg_dwct = 35;
    // The general mute covers room -1, which is not in the muted list.
    f->m_Mod.set_CanChatAll(false, false);
    f->m_Chat.send(-1, QStringLiteral("hi"));
    Q_EMIT f->sig_PreChatMsg(20101);
    EXPECT_TRUE(sent().isEmpty());
    // One message for each attempt. The preset was meant for room 25, which is muted by itself and
    // was silent before, so the general mute is what decides here.
    ASSERT_EQ(env.asks.size(), 2);
    EXPECT_TRUE(env.asks[0].text.contains(TTenroUtils::get_TimeShowStr(35)));
}
} // namespace chattest

namespace chattest {
// Through the program's own registration: chat and short messages from the wire reach the
// window; malformed bodies and presets outside the menu change nothing.
TEST_F(Chat, WireMessagesReachTheWindowAndBadBodiesAreDropped)
{
    using R = TTENRONETTransActionRoot;
    TFakeRoomFrame *play = room(25);
    ASSERT_TRUE(play);
    // Takes the body over and sends it through the real dispatcher, so registration, decoding and
    // handler are all passed.
    auto feed = [](int kind, int head, std::unique_ptr<TTENRONETSERObject> body) {
        R::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
    };
    const QString hall0 = f->frame_hall->hallInfo_PlainText();
    const int dlgs = f->MsgDlg_List->count();
    // Dropped: too short, wrong kinds, presets outside the menu, a room that is not open, no sender.
    feed(2, 902, ser_Seq(ser_Int(-1), ser_Str("20002")));
    // The length is right but a text stands where the room number belongs.
    feed(2, 902, ser_Seq(ser_Str("x"), ser_Str("20002"), ser_Str("hi")));
    feed(2, 901, ser_Seq(ser_Int(-1), ser_Str("20002"), ser_Int(20999)));
    feed(2, 901, ser_Seq(ser_Int(25), ser_Str("20002"), ser_Int(20107)));
    feed(2, 902, ser_Seq(ser_Int(77), ser_Str("20002"), ser_Str("nowhere")));
    feed(1, 152, ser_Seq(ser_Str("20002")));
    // Long enough, but the sender's id is empty.
    feed(1, 152, ser_Seq(ser_Str(""), ser_Str("who")));
    // One item is too few for this message; chat must stay allowed, which IS_CanChatAll confirms
    // below.
    feed(1, 2005, ser_Seq(ser_Int(30)));
    EXPECT_EQ(f->frame_hall->hallInfo_PlainText(), hall0);
    EXPECT_TRUE(play->calls.isEmpty());
    EXPECT_EQ(f->MsgDlg_List->count(), dlgs);
    EXPECT_TRUE(f->IS_CanChatAll());
    EXPECT_TRUE(sent().isEmpty());

    // Well-formed messages with the same heads do get through, so the silence above comes from
    // dropping them and not from a missing registration.
    feed(2, 902, ser_Seq(ser_Int(-1), ser_Str("20002"), ser_Str("from the wire")));
    feed(2, 901, ser_Seq(ser_Int(25), ser_Str("20002"), ser_Int(20305)));
    feed(1, 152, ser_Seq(ser_Str("20002"), ser_Str("short")));
    EXPECT_TRUE(f->frame_hall->hallInfo_PlainText().contains("from the wire"));
    // Exactly one line: the earlier 20107 for this room left nothing behind.
    EXPECT_EQ(play->calls.filter(text("CHAT_3_5")).size(), 1);
    EXPECT_EQ(f->MsgDlg_List->count(), dlgs + 1);
}
} // namespace chattest
