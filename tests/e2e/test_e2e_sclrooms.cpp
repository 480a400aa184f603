// The school rooms of the three games with real clients: a teacher makes the room and a listener
// enters it. A moderator's notice with a room link reaches both rooms' chat; each player clicks
// the link and that room opens. The board-edge buttons switch the coordinates and full screen.
// Each game's teacher has his own record menu: the Go teacher's courseware item is grey while its
// list is open, the chess teacher loads a record from the server's list. The record viewers of the
// three games open a room link of their text as well.
#include "CE2EEnv.h"
#include "CKZICQiPu.h"
#include "CTENROSEROBJ.h"

#include <QDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace e2esclrooms {

struct TSclCase
{
    const char *name;
    int kind;
    const char *create;
    // the room's state command and its tag: type 1 the teacher's room, 4 (or 3) a listener's
    const char *dump, *tag;
    // the game's record viewer: the command that opens it, its room number
    const char *viewer;
    int viewerRoom;
};

const TSclCase kCases[] = {
    {"go lecture", 0, "lecture create 0", "lecture state", "lecture", "qppc open", -102},
    {"chinese-chess school", 1, "ccsclcrt", "ccscl", "ccscl", "ccviewerst", -202},
    {"chess school", 2, "icsclcreate", "icsclroom", "icsclroom", "recviewer open", -302},
};

class E2ESclRooms : public TE2ETest, public ::testing::WithParamInterface<TSclCase>
{
protected:
    void SetUp() override
    {
        start_Standin();
        // one chess game of the teacher's among the server's records
        const QString dir = folder.path + "records/";
        QDir().mkpath(dir + "games");
        TKZICQiPu q;
        q.game_name = "Lesson game";
        q.game_white = "10001";
        q.game_black = "20002";
        q.game_result = "WL+";
        q.game_datetime = "2026-11-01 10:00";
        QList<KZIC_MOVPOS> moves;
        for (const auto &m : {std::array<int, 4>{4, 6, 4, 4}, {4, 1, 4, 3}, {6, 7, 5, 5}}) {
            KZIC_MOVPOS p;
            p.src_pos = QPoint(m[0], m[1]);
            p.dst_pos = QPoint(m[2], m[3]);
            moves << p;
        }
        q.set_StepList(&moves);
        ASSERT_TRUE(q.writeRecordFile(dir + "games/g00.icf"));
        TStandinConfig c = srv.config();
        c.params.insert("ichs_records", dir);
        srv.set_Config(c);
    }
    int login(const char *uid)
    {
        const int who = runPexa(uid, GetParam().kind);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(who, "boxes yes");
        return who;
    }
    TE2EState last;
    bool stateIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, GetParam().dump, GetParam().tag, pred, last);
    }
};

TEST_P(E2ESclRooms, RoomLinksEdgeButtonsAndTheTeachersRecordMenu)
{
    const TSclCase &c = GetParam();
    const int t = login("10001");
    const int l = login("10002");
    say(t, c.create);
    ASSERT_TRUE(stateIs(t, [](const TE2EState &s) { return s.value("type") == "1" && !s.value("room").isEmpty(); }))
        << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_TRUE(hall_Knows(l, room)) << out(l).toStdString();
    say(l, "enter " + room);
    ASSERT_TRUE(stateIs(l, [](const TE2EState &s) { return s.value("type") == "4" || s.value("type") == "3"; }))
        << out(l).toStdString();

    // A moderator's notice naming the play room 1 of the game reaches the open rooms' chat.
    for (int who : {t, l})
        ASSERT_TRUE(hall_Knows(who, "1")) << out(who).toStdString();
    const int srvIdx = srv.game_SrvOf("10001", c.kind);
    ASSERT_GE(srvIdx, 0);
    const int mark = int(frames.size());
    srv.send_ToSrv(srvIdx, 1, 2012, *ser_Seq(ser_Bool(false), ser_Bool(true), ser_Int(1), ser_Str("come and play")));
    QString seen;
    for (int who : {t, l}) {
        // The link is clicked once the notice is in the room's chat.
        ASSERT_TRUE(room_Has(who, room, "come and play")) << c.name << "\n" << out(who).toStdString();
        seen = answer(who, "roomlink " + room, "roomlink " + room + ' ');
        ASSERT_TRUE(seen.endsWith("to=1")) << c.name << " " << seen.toStdString() << "\n" << out(who).toStdString();
        // the click asks the server to enter the linked room (0/904 [room, password])
        EXPECT_TRUE(frame(true, who == t ? "10001" : "10002", 0, 904, mark, "[1, ")) << c.name;
        // and the room's tab opens beside the school room (for the chess families the stand-in
        // answers this entry with the room's users alone, so the request is what shows there)
        if (c.kind == 0) {
            EXPECT_TRUE(line_Is(
                who, "roomhas 1 -", [](const QString &s) { return !s.endsWith("none"); }, seen))
                << c.name << " " << seen.toStdString();
        }
    }

    // Coordinates and full screen from the buttons at the board's edge, on both sides.
    for (int who : {t, l}) {
        ASSERT_TRUE(line_Is(
            who, "roombtn " + room + " Btn_ShowCodP", [](const QString &s) { return s.contains("shown=1"); }, seen))
            << c.name << " " << seen.toStdString();
        EXPECT_EQ(word_Of(seen, "hint"), e2e_LangText("HINT_BOARDCOD")) << seen.toStdString();
        const QString before = word_Of(seen, "board");
        say(who, "roombtn " + room + " Btn_ShowCodP press");
        ASSERT_TRUE(line_Is(
            who, "roombtn " + room + " Btn_ShowCodP", [&](const QString &s) { return word_Of(s, "board") != before; },
            seen))
            << c.name << " coordinates: the board did not change " << seen.toStdString();
        ASSERT_TRUE(line_Is(
            who, "roombtn " + room + " Btn_FullScreenP",
            [](const QString &s) { return s.contains("shown=1") && s.contains("titlebar=1"); }, seen))
            << c.name << " " << seen.toStdString();
        EXPECT_EQ(word_Of(seen, "hint"), e2e_LangText("CAP_FULLSCREEN")) << seen.toStdString();
        say(who, "roombtn " + room + " Btn_FullScreenP press");
        EXPECT_TRUE(line_Is(
            who, "roombtn " + room + " Btn_FullScreenP", [](const QString &s) { return s.contains("titlebar=0"); },
            seen))
            << c.name << " full screen " << seen.toStdString();
        say(who, "roombtn " + room + " Btn_FullScreenP press");
        EXPECT_TRUE(line_Is(
            who, "roombtn " + room + " Btn_FullScreenP", [](const QString &s) { return s.contains("titlebar=1"); },
            seen))
            << c.name << " back from full screen " << seen.toStdString();
    }

    if (c.kind == 0) {
        // The courseware list opens from the teacher's menu, which is grey while it is open.
        EXPECT_TRUE(line_Is(
            t, "roomitem " + room + " Mnu_ServerSGFUN", [](const QString &s) { return s.contains("enabled=1"); }, seen))
            << seen.toStdString();
        EXPECT_EQ(word_Of(seen, "text"), e2e_LangText("CAP_LDPTSGFUN"));
        say(t, "roomitem " + room + " Mnu_ServerSGFUN trigger");
        EXPECT_TRUE(line_Is(
            t, "roomitem " + room + " Mnu_ServerSGFUN", [](const QString &s) { return s.contains("enabled=0"); }, seen))
            << seen.toStdString();
    }
    if (c.kind == 2) {
        // The teacher takes a game record from the server's list: his pupils see it too.
        ASSERT_TRUE(stateIs(t, [](const TE2EState &s) { return !s.value("fen").isEmpty(); })) << out(t).toStdString();
        const QString before = last.value("fen");
        say(t, "roomitem " + room + " Mnu_ServerSGF trigger");
        ASSERT_TRUE(line_Is(
            t, "svqplist",
            [](const QString &s) { return s.contains("shown=1") && !word_Of(s, "rows").startsWith("0,"); }, seen))
            << seen.toStdString() << "\n"
            << out(t).toStdString();
        say(t, "svqplist open 0 0");
        // the record stands at its end on the teacher's board
        ASSERT_TRUE(stateIs(t, [&](const TE2EState &s) { return s.value("fen") != before; })) << out(t).toStdString();
        const TE2EState teacher = last;
        EXPECT_TRUE(stateIs(l, [&](const TE2EState &s) { return s.value("fen") == teacher.value("fen"); }))
            << out(l).toStdString();
    }
}

// The record viewer's text takes the notice too, and its room link enters that room.
TEST_P(E2ESclRooms, RecordViewerEntersTheRoomOfALinkInItsText)
{
    const TSclCase &c = GetParam();
    const int v = login("10001");
    ASSERT_TRUE(hall_Knows(v, "1")) << out(v).toStdString();
    say(v, c.viewer);
    const QString room = QString::number(c.viewerRoom);
    QString seen;
    ASSERT_TRUE(line_Is(
        v, "roomhas " + room + " -", [](const QString &s) { return !s.endsWith("none"); }, seen))
        << out(v).toStdString();
    const int mark = int(frames.size());
    srv.send_ToSrv(srv.game_SrvOf("10001", c.kind), 1, 2012,
                   *ser_Seq(ser_Bool(false), ser_Bool(true), ser_Int(1), ser_Str("come and play")));
    ASSERT_TRUE(room_Has(v, room, "come and play")) << c.name << "\n" << out(v).toStdString();
    seen = answer(v, "roomlink " + room, "roomlink " + room + ' ');
    ASSERT_TRUE(seen.endsWith("to=1")) << c.name << " " << seen.toStdString() << "\n" << out(v).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 904, mark, "[1, ")) << c.name;
    if (c.kind == 0) {
        EXPECT_TRUE(line_Is(
            v, "roomhas 1 -", [](const QString &s) { return !s.endsWith("none"); }, seen))
            << seen.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, E2ESclRooms, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TSclCase> &i) {
                             return i.param.kind == 0 ? "Go" : i.param.kind == 1 ? "ChineseChess" : "Chess";
                         });

} // namespace e2esclrooms
