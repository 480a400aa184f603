// Bad input through the real dispatcher with the real main window as target: bodies of the wrong
// shape, rooms not open, unknown users and preset ids out of range are dropped; nothing is half
// applied, nothing goes on the wire, no box opens and nothing crashes.
#include "CShellFormEnv.h"
#include "CQXMHallDesk.h"

#include "CFrameHall.h"
#include "CFrameRecWnd.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace relaybodies {
using namespace shellenv;
using R = TTENRONETTransActionRoot;
using TBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

// The messages the window's relays receive: every literal registration of the Go handler's and the
// general handler's user, moderation, link, school and record families.
std::set<std::pair<int, int>> relayed_Messages()
{
    static const QRegularExpression regRe(QStringLiteral(R"(reg_RecTrs<[^;]*?>\(\s*([\w:]+)\s*,\s*(\d+)\s*\))"));
    QStringList files;
    QDirIterator it(QStringLiteral(TENRO_SOURCE_DIR "/src/go"), {QStringLiteral("*.cpp")}, QDir::Files);
    while (it.hasNext())
        files << it.next();
    for (const char *f : {"Users", "Mng", "Link", "School", "Records"})
        files << QStringLiteral(TENRO_SOURCE_DIR "/src/protocol/CTENRONTAct_%1.cpp").arg(QLatin1String(f));
    std::set<std::pair<int, int>> out;
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = regRe.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            bool num = false;
            const int kind = c.captured(1).toInt(&num);
            out.insert({num ? kind : 1, c.captured(2).toInt()});
        }
    }
    return out;
}

std::unique_ptr<TTENRONETSERObject> many(int n, const std::function<std::unique_ptr<TTENRONETSERObject>()> &item)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < n; ++i)
        q->add(item());
    return q;
}

// The main window with a hall that knows one user, and open rooms of every kind the relays use.
class RelayBodies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        TQXMForm &f = *env.form;
        f.crt_FrameHall();
        ASSERT_TRUE(f.frame_hall);
        TTenroUserInfo bob;
        bob.user_id = "20002";
        bob.user_nickname = "bob";
        f.frame_hall->user_Add(1, bob, true);
        const std::pair<int, int> rooms[] = {{25, FRMTP_PLAY},
                                             {26, FRMTP_LOOKON},
                                             {27, FRMTP_CLASS},
                                             {28, FRMTP_CLASS_LKON},
                                             {-100, FRMTP_GOLESSON_LKON}};
        for (const auto &[num, type] : rooms) {
            env.factory.maker = [type](TRoomKind, QWidget *p) { return new TFakeRoomFrame(p, type); };
            auto *fm =
                static_cast<TFakeRoomFrame *>(f.m_Tabs.open_Tab(TRoomKind::PlayGo, num, QString::number(num), 0));
            ASSERT_TRUE(fm);
            frames << fm;
        }
        // What the rooms got while opening is not the messages' doing.
        for (TFakeRoomFrame *fm : frames)
            fm->calls.clear();
        tabs = f.PageControl_Main->count();
        settings = f.hall_Desk()->get_UserSetInfo();
        hallAll = f.frame_hall->ListMng_User_All.get_size();
        ownId = f.USER_INFO->user_id;
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override { rec.reset(); }

    void receive(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(kind, msgid, std::move(body)));
    }
    // Everything is as it was: the message was dropped (a malformed body may be reported).
    void expect_Untouched()
    {
        TQXMForm &f = *env.form;
        for (TFakeRoomFrame *fm : frames)
            EXPECT_TRUE(fm->calls.isEmpty())
                << "room " << fm->get_RoomNum() << ": " << fm->calls.join("; ").toStdString();
        EXPECT_EQ(f.PageControl_Main->count(), tabs);
        EXPECT_TRUE(rec->m_Frames.isEmpty()) << rec->frame_Texts().join("; ").toStdString();
        // What a message class could not read the dispatcher reports; nothing else is.
        for (const QString &e : rec->m_Errors)
            EXPECT_TRUE(e.endsWith(" 1001") || e.startsWith("exception ")) << e.toStdString();
        EXPECT_TRUE(env.asks.isEmpty()) << env.asks.value(0).text.toStdString();
        EXPECT_EQ(env.terminated, 0);
        EXPECT_TRUE(f.hall_Desk()->get_UserSetInfo() == settings);
        ASSERT_TRUE(f.frame_hall);
        EXPECT_EQ(f.frame_hall->ListMng_User_All.get_size(), hallAll);
        EXPECT_EQ(f.USER_INFO->user_id, ownId);
        for (TFakeRoomFrame *fm : frames)
            fm->calls.clear();
        rec->m_Frames.clear();
        rec->m_Errors.clear();
        env.asks.clear();
    }

    TLoadedForm env;
    QList<TFakeRoomFrame *> frames;
    std::unique_ptr<TFrameRecWnd> rec;
    int tabs = 0, hallAll = 0;
    QString ownId;
    USER_SETTING settings;
};

// Bodies of every wrong shape: missing, empty, a text, lists too short or of the wrong item kinds.
TEST_F(RelayBodies, WrongShapesAreDropped)
{
    const auto msgs = relayed_Messages();
    ASSERT_GT(msgs.size(), 60u);
    for (auto m : {std::pair{1, 141}, {1, 203}, {1, 71}, {1, 152}, {2, 901}, {0, 701}, {0, 4}})
        EXPECT_TRUE(msgs.count(m)) << m.first << "/" << m.second;
    const TBody bodies[] = {
        [] { return nullptr; },
        [] { return ser_Null(); },
        [] { return ser_Seq(); },
        // (a room number alone would be a whole body for some: that room is not open)
        [] { return ser_Int(999); },
        [] { return ser_Seq(ser_Int(999)); },
        // texts where numbers belong and the other way round
        [] { return ser_Seq(ser_Str("x"), ser_Int(20002), ser_Str("y"), ser_Int(1)); },
        [] { return many(90, [] { return ser_Null(); }); },
        [] { return many(90, [] { return ser_Seq(ser_Str("s"), ser_Bool(true)); }); },
    };
    // Messages whose whole body is one text take a text as it is: those are tried below.
    const std::set<std::pair<int, int>> textBodies = {{0, 4}, {1, 143}, {1, 149}, {1, 129}, {1, 173}, {1, 183}};
    for (const auto &[kind, id] : msgs) {
        if (textBodies.count({kind, id}))
            continue;
        // The server's drop reads no body: whatever comes ends the session (tested with the
        // keep-alive and end to end).
        if (kind == 0 && id == 2101)
            continue;
        for (size_t b = 0; b < std::size(bodies); ++b) {
            // An empty record list is a list: its note is the answer (tested with the lists).
            if (kind == 1 && id == 126 && b == 2)
                continue;
            // Some of these shapes are whole, right bodies of a few messages, which then act
            // (tested with their topics): sent out of a room (told whether or not its tab is
            // open), the own play room made, a room overflow told by user and game kind.
            static const std::set<std::tuple<int, int, size_t>> rightShapes = {
                {1, 162, 3}, {1, 162, 4}, {1, 2001, 3}, {1, 2001, 4}, {1, 913, 3}, {1, 913, 4}, {1, 11, 5}};
            if (rightShapes.count({kind, id, b}))
                continue;
            SCOPED_TRACE(QStringLiteral("%1/%2 body %3").arg(kind).arg(id).arg(b).toStdString());
            receive(kind, id, bodies[b]());
            expect_Untouched();
        }
    }
}

// Bodies of the right shape that name rooms not open, users nobody knows, or presets outside the
// groups 1-8 and phrases 1-6.
TEST_F(RelayBodies, ClosedRoomsUnknownUsersAndBadPresetsAreDropped)
{
    struct Case
    {
        const char *what;
        int kind, msgid;
        TBody body;
    };
    const Case cases[] = {
        {"stone in a room not open", 0, 701,
         [] {
             return ser_Seq(ser_Int(999), ser_Str("20002"), ser_Int(100), ser_Int(3),
                            ser_Seq(ser_Int(1), ser_Int(3), ser_Int(3)));
         }},
        {"pass in a room not open", 0, 704,
         [] { return ser_Seq(ser_Int(999), ser_Str("20002"), ser_Int(100), ser_Int(3)); }},
        {"start in a room not open", 0, 606, [] { return ser_Seq(ser_Int(999), ser_Str("20002")); }},
        {"chat in a room not open", 2, 902, [] { return ser_Seq(ser_Int(999), ser_Str("20002"), ser_Str("hi")); }},
        {"preset in a room not open", 2, 901, [] { return ser_Seq(ser_Int(999), ser_Str("20002"), ser_Int(20101)); }},
        {"entering a room not open", 1, 907, [] { return ser_Seq(ser_Int(999), ser_Str("20002")); }},
        {"leaving a room not open", 0, 990, [] { return ser_Seq(ser_Int(999), ser_Str("20002")); }},
        {"voice for a room not open", 1, 62, [] { return ser_Seq(ser_Int(999), ser_Str(QString(38, 'v'))); }},
        {"an unknown user enters", 1, 907, [] { return ser_Seq(ser_Int(25), ser_Str("99999")); }},
        {"an unknown user invites", 0, 4, [] { return ser_Str("99999"); }},
        {"an empty user invites", 0, 4, [] { return ser_Str(""); }},
        {"preset group 9", 2, 901, [] { return ser_Seq(ser_Int(25), ser_Str("20002"), ser_Int(20999)); }},
        {"preset phrase 7", 2, 901, [] { return ser_Seq(ser_Int(25), ser_Str("20002"), ser_Int(20107)); }},
        {"preset 20999 in the hall", 2, 901, [] { return ser_Seq(ser_Int(-1), ser_Str("20002"), ser_Int(20999)); }},
        {"preset 20107 in the hall", 2, 901, [] { return ser_Seq(ser_Int(-1), ser_Str("20002"), ser_Int(20107)); }},
        {"removing a friend nobody listed", 1, 143, [] { return ser_Str("99999"); }},
        {"removing an empty id", 1, 149, [] { return ser_Str(""); }},
        {"a friend record without id", 1, 141, [] { return ser_Seq(ser_Str(""), ser_Str("nobody")); }},
        {"courseware without a school room", 1, 173, [] { return ser_Str("(;C[x])"); }},
        {"a recording without its room", 1, 183, [] { return ser_Str("data"); }},
    };
    // The course and recording rooms are opened for the other rows; these two need them closed.
    TQXMForm &f = *env.form;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool roomless = c.msgid == 173 || c.msgid == 183;
        if (roomless)
            for (TFakeRoomFrame *fm : frames)
                fm->roomType = FRMTP_PLAY;
        receive(c.kind, c.msgid, c.body());
        if (roomless)
            for (int i = 0; i < frames.size(); ++i)
                frames[i]->roomType =
                    QList<int>{FRMTP_PLAY, FRMTP_LOOKON, FRMTP_CLASS, FRMTP_CLASS_LKON, FRMTP_GOLESSON_LKON}[i];
        expect_Untouched();
        EXPECT_FALSE(f.m_Mod.in_List(3, "99999"));
        EXPECT_FALSE(f.m_Mod.in_List(3, ""));
    }
}
} // namespace relaybodies
