// The main window's list and information relays: what goes on the wire for lists, records and
// settings, and where the answers land (the hall's lists, the settings, the dialogs, the rooms).
#include "CShellFormEnv.h"
#include "CQXMHallDesk.h"

#include "CFrameHall.h"
#include "CKZImgGdiBitBtn.h"
#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CQXMDlgMnger.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroSgfRecords.h"
#include "dlgfrms/CDlgSrvLst.h"

#include <QDir>
#include <QTimer>
#include <QTreeWidget>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace shelllists {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

// Builds the 28-field user record of the friend and blocked answers: id, nick, then fields 2 to 26
// and a closing "f". Fields 5, 9, 13, 17 and 21 are booleans; each other field from 2 to 26 is an
// integer equal to its own position, and 25 stays an integer because of the i <= 21 bound. A
// changed type or position here changes what the receiving side has to read.
std::unique_ptr<TTENRONETSERObject> user_Rec(const QString &id, const QString &nick)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    q->add(ser_Str(id));
    q->add(ser_Str(nick));
    for (int i = 2; i < 27; ++i)
        q->add(i % 4 == 1 && i <= 21 ? ser_Bool(true) : ser_Int(i));
    q->add(ser_Str("f"));
    return q;
}

// Appends a server to the login list, which takes ownership. Server_Index is left alone, so a test
// that needs a current server sets it itself.
void add_Server(TQXMForm &f, const QString &id, const QString &name, int count = 0)
{
    auto s = std::make_unique<TTenroServerInfo>(id, count);
    s->Server_Name = name;
    f.SrvLst_Login.Server_List.push_back(std::move(s));
}

// Fixture that drives the relays without a server: outgoing frames are read back as text from the
// recorder through sent(), and answers are put straight into the receiving side through receive().
class Lists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        rec = std::make_unique<TFrameRecWnd>();
    }
    // Drops the recorder while the form is still alive; env goes only when the fixture itself is
    // destroyed.
    void TearDown() override { rec.reset(); }
    // Returns the frames recorded since the last call and empties the recorder, so calling it and
    // ignoring the result is how a test discards earlier traffic. A frame reads as kind/message
    // id, then the body, for example 0/128 "9876".
    QStringList sent()
    {
        QStringList t = rec->frame_Texts();
        rec->m_Frames.clear();
        return t;
    }
    // Hands the message to the dispatcher with no socket between, so the tests can check the
    // effect on the next line without waiting.
    void receive(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(kind, msgid, std::move(body)));
    }
    TQXMForm &f() { return *env.form; }

    TLoadedForm env;
    std::unique_ptr<TFrameRecWnd> rec;
};

// A user-record dialog that records what the relays ask of it.
class TFakeSgfDlg : public TQXMForm::IUserSGFDlg
{
public:
    // The widget the relay shows; its visibility decides whether the next page clears the lists
    // first.
    QWidget w;
    QStringList calls;
    void set_UserID(const QString &usid) override { calls << "id " + usid; }
    void set_UserNick(const QString &usnick) override { calls << "nick " + usnick; }
    void reset_PageIndex() override { calls << "reset"; }
    void clear_Lists() override { calls << "clear"; }
    void add_SgfListInfo(const QList<TenroSGF_Info> &l) override
    {
        // value(0) yields a default record for an empty list, so the size can be logged without an
        // index check.
        calls << QStringLiteral("add %1 %2").arg(l.size()).arg(l.value(0).sgf_id);
    }
    QWidget *dlg_Widget() override { return &w; }
    // Not written to calls, so an empty calls list does not tell whether this was asked.
    bool end_EmptyPage() override { return false; }
};

// A user information dialog as the general handler reaches it.
class TFakeUsInfoDlg : public QWidget, public IUserInfoDlg
{
public:
    // Shared log of the interface calls; their order shows whether the dialog was newly made or
    // reused.
    QStringList calls;
    void set_UsAllInfo(const TKZUserClrInfo &info) override { calls << "info " + info.usid; }
    void to_ShowUsPosDrt() override { calls << "pos"; }
    bool is_Visible() const override { return isVisible(); }
    void bring_ToFront() override { calls << "front"; }
};

// Rooms that record the server lists they receive.
class TListRoom : public TFakeRoomFrame
{
public:
    using TFakeRoomFrame::TFakeRoomFrame;
    // Logs the three leading numbers and the list's size, enough to tell which answer arrived and
    // whether its entries were read.
    void toRec_UnListInfo(int32_t k, int32_t g, int32_t m,
                          const std::vector<std::unique_ptr<TTenroSgfUnInfo>> &l) override
    {
        calls << QStringLiteral("unlist %1 %2 %3 %4").arg(k).arg(g).arg(m).arg(l.size());
    }
    void dotrs_LoadSgfUNData(const QString &s) override { calls << "undata " + s; }
    void toRec_VidListInfo(int32_t k, int32_t g, int32_t m,
                           const std::vector<std::unique_ptr<TTenroVidInfo>> &l) override
    {
        calls << QStringLiteral("vidlist %1 %2 %3 %4").arg(k).arg(g).arg(m).arg(l.size());
    }
    void Load_RecData(const QByteArray &d) override { calls << "viddata " + QString::fromLatin1(d); }
};

TEST_F(Lists, RequestsCarryTheirParametersInWireOrder)
{
    // The server-count request carries the id of the server at Server_Index, so the list is
    // reduced to one known entry.
    f().SrvLst_Login.Server_List.clear();
    add_Server(f(), "1001", "Go A");
    f().SrvLst_Login.Server_Index = 0;
    struct Case
    {
        std::function<void()> call;
        QString frame;
    };
    // Each row pairs a call with the exact frame it must produce. In the 0/120 rows the leading
    // number follows the last argument, 1001 for true and 1004 for false; the 1001 of the 0/70 row
    // is the id of the server added above, sent as a number although the list holds it as a
    // string.
    const Case cases[] = {
        {[&] { f().m_Mod.req_UserInfo("20002", 1, true); }, R"(0/120 [1001,"20002",1])"},
        {[&] { f().m_Mod.req_UserInfo("nick", 2, false); }, R"(0/120 [1004,"nick",2])"},
        // the hall's menus say 0 for showing
        {[&] { f().m_Mod.req_UserInfo("20002", 0, true); }, R"(0/120 [1001,"20002",1])"},
        // the room menu's form: show the information
        {[&] { f().m_Mod.req_UserInfo(QStringLiteral("20003"), int32_t(1)); }, R"(0/120 [1001,"20003",1])"},
        {[&] { f().m_Records.req_UserRecords("20002", "bob", 3); }, R"(0/125 ["20002",3])"},
        {[&] { f().m_Records.req_UserRecord("9876"); }, R"(0/128 "9876")"},
        // the friends list for every kind but 2
        {[&] { f().m_Mod.add_ToList(3, "20002"); }, R"(0/140 "20002")"},
        {[&] { f().m_Mod.add_ToList(0, "20002"); }, R"(0/140 "20002")"},
        {[&] { f().m_Mod.add_ToList(2, "20002"); }, R"(0/146 "20002")"},
        {[&] { f().m_Mod.del_FromList(1, "20002"); }, R"(0/142 "20002")"},
        {[&] { f().m_Mod.del_FromList(2, "20002"); }, R"(0/148 "20002")"},
        // search key, text, club, mark, page: the page goes third
        {[&] { f().m_Records.req_CoursewareList(2, "joseki", 44, 1, 5); }, R"(0/170 [2,"joseki",5,44,1])"},
        {[&] { f().m_Records.req_RecordingList(3, "", 0, 2, 7); }, R"(0/180 [3,"",7,0,2])"},
        {[&] { f().m_Records.req_Courseware("55", "pw"); }, R"(0/172 ["55","pw"])"},
        {[&] { f().m_Records.req_Recording("66", ""); }, R"(0/182 ["66",""])"},
        {[&] { f().m_Session.req_ServerCounts(); }, R"(0/70 1001)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame.toStdString());
        // Discards whatever was recorded before, so the comparison below sees this call's traffic
        // alone.
        sent();
        c.call();
        // Comparing with a one-element list also fails when a call sends nothing or sends twice.
        EXPECT_EQ(sent(), QStringList{c.frame});
    }
}

// Without arguments the switches come from the settings; room invitations 8 and 9 never travel.
TEST_F(Lists, SettingsRequestWithoutArgumentsTakesTheSettings)
{
    // The seven switches are set in the order they travel, so the values F,T,F,F,T,F,T can be read
    // straight across into the expected frame.
    TTENROSettingInfoDic &s = *f().SETTING_DIC;
    s.INFO_USER_IsGmInvate = false;
    s.INFO_USER_CCHSInvate = true;
    s.INFO_USER_ICHSInvate = false;
    s.INFO_USER_PDInvate = false;
    s.INFO_USER_WZQInvate = true;
    s.INFO_SYS_NMAILADLG = false;
    s.INFO_USER_IsAcGrpCt = true;
    const USER_SETTING u = f().hall_Desk()->get_UserSetInfo();
    // Both room invitations are on in the structure, even though the game invitation for PD is
    // off; the frame below still ends after seven values.
    EXPECT_TRUE(u.IS_RCRMINVAT_PD && u.IS_RCRMINVAT_WZQ);
    f().m_Session.send_UserSet();
    EXPECT_EQ(sent(), QStringList{"0/201 [F,T,F,F,T,F,T]"});
}

// The server's answer changes the seven switches it carries and nothing else.
TEST_F(Lists, SettingsAnswerKeepsRoomInvitationsAndBetMessages)
{
    // The values the answer must not touch are set to a mix of true and false, so a handler that
    // reset them all to one value would be noticed.
    TTENROSettingInfoDic &s = *f().SETTING_DIC;
    s.INFO_USER_IsRMInvate = false;
    s.INFO_USER_IsRMInvate_CChs = true;
    s.INFO_USER_IsRcBetMsg = false;
    s.INFO_USER_IsGmInvate = true;
    // Starts as the opposite of the answer's first value, so the false expected below can only
    // come from the answer.
    f().USER_INFO->is_invated = true;
    receive(1, 203,
            ser_Seq(ser_Bool(false), ser_Bool(true), ser_Bool(true), ser_Bool(false), ser_Bool(true), ser_Bool(false),
                    ser_Bool(false)));
    EXPECT_FALSE(s.INFO_USER_IsGmInvate);
    EXPECT_TRUE(s.INFO_USER_CCHSInvate);
    EXPECT_TRUE(s.INFO_USER_ICHSInvate);
    EXPECT_FALSE(s.INFO_USER_PDInvate);
    EXPECT_TRUE(s.INFO_USER_WZQInvate);
    EXPECT_FALSE(s.INFO_SYS_NMAILADLG);
    EXPECT_FALSE(s.INFO_USER_IsAcGrpCt);
    EXPECT_FALSE(s.INFO_USER_IsRMInvate);
    EXPECT_TRUE(s.INFO_USER_IsRMInvate_CChs);
    EXPECT_FALSE(s.INFO_USER_IsRcBetMsg);
    // The first three values of the answer, F,T,T, are also copied into the user's own record.
    EXPECT_FALSE(f().USER_INFO->is_invated);
    EXPECT_TRUE(f().USER_INFO->us_cchs_isinvated);
    EXPECT_TRUE(f().USER_INFO->us_ichs_isinvated);
}

// The friend and blocked answers change the hall's lists; the all-users list is not theirs.
TEST_F(Lists, FriendAndBlockedAnswersUpdateTheHallLists)
{
    f().crt_FrameHall();
    TFrameHall *hall = f().frame_hall;
    ASSERT_TRUE(hall);
    // 141 adds a friend and 147 a blocked user, both with a full record; the removals 143 and 149
    // further down carry just the id. In in_List, 3 asks for the friends and 2 for the blocked.
    receive(1, 141, user_Rec("20002", "bob"));
    receive(1, 147, user_Rec("20003", "eve"));
    EXPECT_TRUE(f().m_Mod.in_List(3, "20002"));
    EXPECT_FALSE(f().m_Mod.in_List(2, "20002"));
    EXPECT_TRUE(f().m_Mod.in_List(2, "20003"));
    EXPECT_TRUE(hall->user_IsInPS("20003"));

    // Needs the friend entry made by the 141 answer, since the pointer from get_user is
    // dereferenced.
    f().hall_Desk()->dotrs_RspAddUserToSAct(1, *hall->ListMng_User_FD.get_user("20002"));
    EXPECT_EQ(hall->ListMng_User_All.get_user("20002"), nullptr);

    receive(1, 143, ser_Str("20002"));
    receive(1, 149, ser_Str("20003"));
    EXPECT_FALSE(f().m_Mod.in_List(3, "20002"));
    EXPECT_FALSE(f().m_Mod.in_List(2, "20003"));
    EXPECT_EQ(hall->ListMng_User_FD.get_size(), 0);

    // Without a hall nothing is kept and nothing breaks.
    f().free_FrameHall();
    // The hall pointer taken at the start must not be used from here on; the check goes through
    // m_Mod instead.
    receive(1, 141, user_Rec("20002", "bob"));
    EXPECT_FALSE(f().m_Mod.in_List(3, "20002"));
}

// The counts land in the server list; the change-server button only with more than one server.
TEST_F(Lists, ServerCountsAndTheChangeServerButton)
{
    ASSERT_TRUE(f().SBtn_Mn_ChgServer);
    f().SrvLst_Login.Server_List.clear();
    add_Server(f(), "1001", "Go A");
    f().SrvLst_Login.Server_Index = 0;
    // The body is a sequence of id and count pairs. 1001 takes 42, while 1777 matches no listed
    // server and is passed over.
    receive(1, 71, ser_Seq(ser_Seq(ser_Int(1001), ser_Int(42)), ser_Seq(ser_Int(1777), ser_Int(9))));
    EXPECT_EQ(f().SrvLst_Login.Server_List[0]->Server_NUsCount, 42);
    // isHidden reads the button's own state, so the check does not depend on the main window being
    // shown.
    EXPECT_TRUE(f().SBtn_Mn_ChgServer->isHidden());

    add_Server(f(), "1002", "Go B");
    receive(1, 71, ser_Seq(ser_Seq(ser_Int(1002), ser_Int(7))));
    EXPECT_FALSE(f().SBtn_Mn_ChgServer->isHidden());

    // Starts at a value that is no index, so the 0 expected below proves that server_List wrote
    // the current position.
    int32_t now = -2;
    const QVector<TDlgSrvItem> list = f().m_Session.server_List(now);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(now, 0);
    EXPECT_EQ(list[1].sv_id, 1002);
    EXPECT_EQ(list[1].sv_name, "Go B");
    EXPECT_EQ(list[1].sv_usct, 7);
    // Changes the server at Server_Index, here the first, whose count goes from 42 to 5.
    f().m_Session.set_ServerUserCount(5);
    EXPECT_EQ(f().SrvLst_Login.Server_List[0]->Server_NUsCount, 5);
    EXPECT_GT(f().m_Session.server_MaxUsers(), 0);

    // With no server listed nothing is asked and the button goes.
    f().SrvLst_Login.Server_List.clear();
    // An empty list goes with index -1, meaning no current server.
    f().SrvLst_Login.Server_Index = -1;
    sent();
    f().m_Session.req_ServerCounts();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(f().SBtn_Mn_ChgServer->isHidden());
}

// Page 0 starts the dialog's paging anew; a visible dialog takes further pages without clearing;
// no records: the note.
TEST_F(Lists, UserRecordPagesAndTheirDialog)
{
    TFakeSgfDlg dlg;
    f().USSGF_DLG = &dlg;
    f().m_Records.req_UserRecords("20002", "bob", 0);
    f().m_Records.req_UserRecords("20002", "bob", 1);
    // Both requests pass on the id and nick, but the reset comes once, from page 0; page 1
    // continues the paging.
    EXPECT_EQ(dlg.calls, QStringList({"id 20002", "nick bob", "reset", "id 20002", "nick bob"}));
    dlg.calls.clear();

    TenroSGF_Info one;
    one.sgf_id = "77";
    IRecordListRelay *relay = gnrlTargets().record_relay;
    ASSERT_TRUE(relay);
    // The dialog is still hidden, so this first answer clears the old lists, adds the record and
    // shows it. The second answer finds it visible and only adds.
    relay->dotrs_GetRspUserSGFListSingle({one});
    EXPECT_EQ(dlg.calls, QStringList({"clear", "add 1 77"}));
    EXPECT_TRUE(dlg.w.isVisible());
    dlg.calls.clear();
    relay->dotrs_GetRspUserSGFListSingle({one, one});
    EXPECT_EQ(dlg.calls, QStringList({"add 2 77"}));

    dlg.calls.clear();
    env.asks.clear();
    // An empty answer leaves the dialog untouched and brings up one message box instead.
    relay->dotrs_GetRspUserSGFListSingle({});
    EXPECT_TRUE(dlg.calls.isEmpty());
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_EQ(env.asks[0].text, tenroText("MSG_NOQPLISTINFO"));
    // The dialog is a local of this test while the form lives on until the fixture ends, so the
    // pointer must be taken back.
    f().USSGF_DLG = nullptr;

    QString shown;
    f().m_Records.m_ShowUserSGF = [&](const QString &s) { shown = s; };
    receive(1, 129, ser_Str("(;GM[1])"));
    EXPECT_EQ(shown, "(;GM[1])");
}

// Courseware answers go to the teacher's school room, recordings to room -100 of type 38; without
// such a room they are dropped.
TEST_F(Lists, CoursewareAndRecordingAnswersReachTheirRooms)
{
    // Makes a fresh body each time, because receive() takes ownership of it. The numbers 2, 44, 1
    // and the single nine-field entry come out as "unlist 2 44 1 1" in the room's log.
    auto unl = [] {
        return ser_Seq(ser_Int(2), ser_Int(44), ser_Int(1),
                       ser_Seq(ser_Seq(ser_Str("1"), ser_Str("u"), ser_Str("n"), ser_Str("t"), ser_Str("d"),
                                       ser_Str("l"), ser_Bool(false), ser_Bool(false), ser_Int(0))));
    };
    // Sent before the rooms exist; since the logs below hold one entry per later message, this
    // also shows that early answers are not kept and delivered afterwards.
    receive(1, 171, unl()); // no room: nothing
    receive(1, 183, ser_Str("bytes"));

    env.factory.maker = [](TRoomKind, QWidget *p) { return new TListRoom(p, FRMTP_CLASS); };
    auto *school = static_cast<TListRoom *>(f().m_Tabs.open_Tab(TRoomKind::SchoolGo, 12, "12", 0));
    ASSERT_TRUE(school);
    // The maker is replaced between the two openings because the frame type is fixed when the room
    // is built, and the answers find their room by it.
    env.factory.maker = [](TRoomKind, QWidget *p) { return new TListRoom(p, FRMTP_GOLESSON_LKON); };
    auto *lesson = static_cast<TListRoom *>(f().m_Tabs.open_Tab(TRoomKind::RecdLkOnGo, -100, "-100", 0));
    ASSERT_TRUE(lesson);

    receive(1, 171, unl());
    receive(1, 173, ser_Str("(;C[x])"));
    // A list without entries still reaches the room, logged with size 0.
    receive(1, 181, ser_Seq(ser_Int(3), ser_Int(0), ser_Int(2), ser_Seq()));
    receive(1, 183, ser_Str("bytes"));
    EXPECT_EQ(school->calls, QStringList({"unlist 2 44 1 1", "undata (;C[x])"}));
    EXPECT_EQ(lesson->calls, QStringList({"vidlist 3 0 2 0", "viddata bytes"}));
}

// The general handler's user card opens one registered dialog and reuses it; purpose 2 locates.
TEST_F(Lists, UserInformationDialogIsMadeOnceAndRegistered)
{
    TKZUserClrInfo info;
    info.usid = "20002";
    f().m_HallDlgs.m_UserInfoDlgMaker = nullptr;
    // With no maker set the card is dropped and no dialog is registered.
    gnrlTrsBean()->dRec_Grl_UserClrInfo(info); // no maker: no dialog, no harm
    EXPECT_EQ(f().m_Mod.user_InfoDlg(), nullptr);

    int made = 0;
    // Counts its calls, so a second dialog for the second card would show up in made.
    f().m_HallDlgs.m_UserInfoDlgMaker = [&made] {
        ++made;
        return new TFakeUsInfoDlg;
    };
    gnrlTrsBean()->dRec_Grl_UserClrInfo(info);
    auto *dlg = dynamic_cast<TFakeUsInfoDlg *>(f().m_Mod.user_InfoDlg());
    ASSERT_TRUE(dlg);
    EXPECT_EQ(f().QXMDlg_Mnger->get_Dlg(DGTP_USERINFO), dlg);
    EXPECT_TRUE(dlg->isVisible());
    // The same card with purpose 2 must reuse the open dialog: the log gains "info", "front" and
    // "pos", whereas the first card logged "info" alone.
    info.usopemark = 2;
    gnrlTrsBean()->dRec_Grl_UserClrInfo(info);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(dlg->calls, QStringList({"info 20002", "info 20002", "front", "pos"}));

    // A maker that gives something else is not registered.
    f().hall_Desk()->del_Dlg(DGTP_USERINFO);
    // A plain QWidget does not implement IUserInfoDlg, so it must be refused. The earlier dialog
    // has to be deleted first, or it would be found again and this maker never tried.
    f().m_HallDlgs.m_UserInfoDlgMaker = [] { return new QWidget; };
    EXPECT_EQ(f().hall_Desk()->crtDlg_UserInfo(), nullptr);
    EXPECT_EQ(f().QXMDlg_Mnger->get_Dlg(DGTP_USERINFO), nullptr);
}

// One folder per game under the records folder, named in the installation's language.
TEST_F(Lists, RecordFoldersAreMadeAndEndInASeparator)
{
    const QString root = f().RootPath_EXE();
    // The caption is appended directly, so the root path has to end in a separator already.
    const QString top = root + tenroText("CAP_SGFCAP") + "/";
    // Filling this table calls the five folder getters, so the folders must exist by the time the
    // loop checks them.
    const std::pair<QString, const char *> games[] = {
        {f().m_Settings.go_Folder(), "CAP_CPGO"},     {f().m_Settings.cchs_Folder(), "CAP_CPCCHS"},
        {f().m_Settings.ichs_Folder(), "CAP_CPICHS"}, {f().m_Settings.pd_Folder(), "CAP_CPPD"},
        {f().m_Settings.wzq_Folder(), "CAP_CPWZQ"},
    };
    for (const auto &[path, cap] : games) {
        EXPECT_EQ(path, top + tenroText(cap) + "/");
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
    }
    // Asked again: the same folder.
    EXPECT_EQ(f().m_Settings.go_Folder(), games[0].first);
}

// The change-server button opens the server list with the counts; the server in use shows the
// hall's users and the user himself.
TEST_F(Lists, ChangeServerButtonOpensTheServerListWithTheCounts)
{
    f().SrvLst_Login.Server_List.clear();
    // The 3 is deliberately out of date: this is the server in use, so the dialog must replace it
    // with the hall's count. The 17 of the other server is shown as stored.
    add_Server(f(), "1001", "Go A", 3);
    add_Server(f(), "1002", "Go B", 17);
    f().SrvLst_Login.Server_Index = 0;
    f().crt_FrameHall();
    TTenroUserInfo bob;
    bob.user_id = "20002";
    // One user in the hall plus the user himself gives the 2 expected for Go A.
    f().frame_hall->user_Add(1, bob, true);

    QStringList rows;
    bool btnOff = false;
    QPoint centre;
    // Queued before the click, because the click does not return while the dialog is open; the
    // lambda runs inside the dialog's own event loop and gathers what the checks below need.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dlg = qobject_cast<TDlgSrvLst *>(w); dlg && dlg->isVisible()) {
                for (int i = 0; i < dlg->LstVw_SrvIf_All->topLevelItemCount(); ++i)
                    rows << dlg->LstVw_SrvIf_All->topLevelItem(i)->text(1) + " "
                                + dlg->LstVw_SrvIf_All->topLevelItem(i)->text(2);
                // Has to be read while the dialog is open, as the button is enabled again
                // afterwards.
                btnOff = !f().SBtn_Mn_ChgServer->isEnabled();
                centre = dlg->geometry().center();
                // Ends the dialog so that the click below returns; without it the test would hang.
                dlg->set_ModalResult(TKPopupWndBase::mrCancel);
            }
    });
    Q_EMIT static_cast<TKZImgGdiBitBtn *>(f().SBtn_Mn_ChgServer)->clicked();
    const QString max = "/" + QString::number(f().m_Session.server_MaxUsers());
    // Column 1 is the name and column 2 the count over the maximum. If the dialog never appeared,
    // rows would be empty and this would fail.
    EXPECT_EQ(rows, QStringList({"Go A 2" + max, "Go B 17" + max}));
    // Over the middle of the window, the button off while it was open.
    EXPECT_TRUE(btnOff);
    EXPECT_TRUE(f().SBtn_Mn_ChgServer->isEnabled());
    // Integer centres of odd and even sizes can differ by a pixel on each axis, hence the
    // tolerance of 2.
    EXPECT_LE((centre - f().geometry().center()).manhattanLength(), 2);
    // The recalculated count is also stored in the list, replacing the 3 given at the start.
    EXPECT_EQ(f().SrvLst_Login.Server_List[0]->Server_NUsCount, 2);
}
} // namespace shelllists
