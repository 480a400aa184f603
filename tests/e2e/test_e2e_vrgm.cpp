// An operator (a platform manager) keys in a short relayed game in a real game client: the
// information, the start, moves with a pass taken back; the operator leaves keeping the room and
// comes back to the same board, names the broadcast user, ends the game, saves the record and deletes the room. A second client opens the record
// replay room, fetches a relayed record with its diagrams from the server and steps back to a
// move with a diagram. Driven through the clients' test command files (CKZUiScript_VRGm.cpp).
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace e2evrgm {

using TState = QMap<QString, QString>;

class E2EVRGm : public TE2ETest
{
protected:
    // 10003 is a platform manager: he may key relayed games in and come back to them.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_StandinWithManager()); }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    // The "ui: <what> k=v ..." line printed for "<what> state"; empty when none came in time.
    TState state(int who, const QString &what)
    {
        const int mark = out(who).size();
        say(who, what + " state");
        TState r;
        const QString head = QStringLiteral("ui: ") + what + QLatin1Char(' ');
        e2e_WaitUntil(
            [&] {
                const QString t = out(who).mid(mark);
                const int at = t.indexOf(head);
                if (at < 0 || t.indexOf(QLatin1Char('\n'), at) < 0)
                    return false;
                const QString line = t.mid(at + head.size(), t.indexOf(QLatin1Char('\n'), at) - at - head.size());
                for (const QString &kv : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    r.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
                return true;
            },
            10000);
        return r;
    }
    bool stateIs(int who, const QString &what, const std::function<bool(const TState &)> &pred, int ms = 20000)
    {
        return e2e_WaitUntil(
            [&] {
                last = state(who, what);
                return pred(last);
            },
            ms);
    }
    TState last;
};

TEST_F(E2EVRGm, OperatorKeysInAGameComesBackAndAReplayRoomShowsARelayedRecord)
{
    const int a = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "vrgm create Pro Final");
    ASSERT_TRUE(frame(false, "10003", 1, 1101)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "vrgm", [](const TState &s) { return s.value("mode") == "1"; })) << out(a).toStdString();
    const QString room = last.value("room");

    // The information, then the start.
    say(a, "vrgm fill Edit_BKName=Sato Edit_BKLevel=9p Edit_WTName=Kim Edit_WTLevel=9p Edit_LmtTime=10 "
           "Edit_LmtSec=30 Edit_SecCt=3");
    say(a, "vrgm press Btn_SureGmInfo");
    ASSERT_TRUE(frame(true, "10003", 0, 1102, 0, "600")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 1103)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "vrgm", [](const TState &s) { return s.value("info") == "1"; })) << out(a).toStdString();
    say(a, "vrgm press Btn_GmStart");
    ASSERT_TRUE(frame(false, "10003", 1, 1105)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "vrgm", [](const TState &s) { return s.value("mode") == "2"; })) << out(a).toStdString();

    // Three stones, a pass taken back, a fourth stone; a click on an occupied point sends nothing.
    for (const char *p : {"3 3", "15 15", "15 3"})
        say(a, QStringLiteral("vrgm click ") + p);
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10003", 0, 1106) == 3; }, 15000)) << out(a).toStdString();
    say(a, "vrgm press Btn_PassOne");
    ASSERT_TRUE(frame(true, "10003", 0, 1107)) << out(a).toStdString();
    say(a, "vrgm press Btn_Regret");
    ASSERT_TRUE(frame(true, "10003", 0, 1108)) << out(a).toStdString();
    say(a, "vrgm click 3 3");
    say(a, "vrgm click 3 15");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10003", 0, 1106) == 4; }, 15000)) << out(a).toStdString();
    const QString moves = "3,3,1;15,15,2;15,3,1;3,15,2";
    EXPECT_TRUE(stateIs(a, "vrgm", [&](const TState &s) { return s.value("moves") == moves; }))
        << last.value("moves").toStdString();
    EXPECT_EQ(count(true, "10003", 0, 1106), 4);

    // Out keeping the room, and back: the board, the mode and the side to move as they were.
    say(a, "vrgm keep");
    ASSERT_TRUE(frame(true, "10003", 0, 1114)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "vrgm", [](const TState &s) { return s.contains("none"); })) << out(a).toStdString();
    say(a, "enter " + room);
    ASSERT_TRUE(frame(false, "10003", 1, 1116)) << out(a).toStdString();
    EXPECT_TRUE(stateIs(a, "vrgm", [&](const TState &s) { return s.value("moves") == moves; })) << out(a).toStdString();
    EXPECT_EQ(last.value("mode"), "2");
    EXPECT_EQ(last.value("room"), room);
    EXPECT_EQ(last.value("turn"), "1");

    // The broadcast user, the result and the record.
    say(a, "vrgm fill Edit_BCUserID=10002");
    say(a, "vrgm press Btn_AuZtn");
    ASSERT_TRUE(frame(false, "10003", 1, 1118, 0, "10002")) << out(a).toStdString();
    screen(a, QStringLiteral("vrgm-console.png"));
    say(a, "vrgm memo B+R|Sato wins");
    say(a, "vrgm result 0");
    say(a, "vrgm press Btn_GmOver");
    ASSERT_TRUE(frame(true, "10003", 0, 1110)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 1111)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "vrgm", [](const TState &s) { return s.value("mode") == "3"; })) << out(a).toStdString();
    say(a, "vrgm press Btn_UpQP");
    ASSERT_TRUE(frame(false, "10003", 1, 1113)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "vrgm", [](const TState &s) { return s.value("mode") == "3" && s.value("saved") == "1"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("auth"), "10002");
    const QString shotA = e2e_Artifact("e2e_vrgm_operator.png");
    EXPECT_TRUE(shot_Taken(a, "shot", shotA, "ui: shot " + shotA));

    // Finished and saved: the room is deleted without a question.
    say(a, "vrgm delete");
    ASSERT_TRUE(frame(true, "10003", 0, 1115)) << out(a).toStdString();

    // A second client replays a relayed record with its diagrams.
    const int b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    say(b, "boxes yes");
    say(b, "qppc open");
    ASSERT_TRUE(stateIs(b, "qppc", [](const TState &s) { return s.value("mode") == "-1"; })) << out(b).toStdString();
    say(b, "qppc list 1");
    ASSERT_TRUE(frame(true, "10002", 0, 1400, 0, "-102")) << out(b).toStdString();
    // The first page shows the dialog, which then asks for the user's own records: a double click
    // is taken once that reply is in too.
    ASSERT_TRUE(stateIs(b, "qppc", [](const TState &s) { return s.value("rows") == "2" && s.value("busy") == "0"; }))
        << out(b).toStdString();
    say(b, "qppc fetch 0");
    ASSERT_TRUE(frame(true, "10002", 0, 1408, 0, "\"v1\"")) << out(b).toStdString();
    ASSERT_TRUE(stateIs(b, "qppc", [](const TState &s) { return s.value("step") == "3"; })) << out(b).toStdString();
    EXPECT_EQ(last.value("mode"), "10");
    EXPECT_TRUE(last.value("title").contains("Kim")) << last.value("title").toStdString();
    say(b, "qppc press Btn_goPres");
    ASSERT_TRUE(stateIs(b, "qppc", [](const TState &s) { return s.value("step") == "2"; })) << out(b).toStdString();
    EXPECT_EQ(last.value("idx"), "2");
    EXPECT_TRUE(last.value("page").contains("a_try")) << last.value("page").toStdString();
    say(b, "qppc jump x");
    say(b, "qppc jump 1");
    ASSERT_TRUE(stateIs(b, "qppc", [](const TState &s) { return s.value("step") == "1"; })) << out(b).toStdString();
    EXPECT_TRUE(last.value("page").contains("opening")) << last.value("page").toStdString();
    const QString shotB = e2e_Artifact("e2e_vrgm_replay.png");
    EXPECT_TRUE(shot_Taken(b, "shot", shotB, "ui: shot " + shotB));
}

// The relayed game's room is listed apart, as such, with the game's players and its operator
// counted; a player who may not watch relayed games does not see it, and coming in by its number
// (a room link, the chat's "/room") asks nothing: the operator's console stays the operator's.
TEST_F(E2EVRGm, RelayedRoomIsListedApartAndAPlayerCannotComeIn)
{
    const int o = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(o).toStdString();
    const int u = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(u).toStdString();
    say(o, "boxes yes");
    say(u, "boxes yes");
    say(o, "vrgm create Final");
    ASSERT_TRUE(frame(false, "10003", 1, 1101)) << out(o).toStdString();
    ASSERT_TRUE(stateIs(o, "vrgm", [](const TState &s) { return s.value("mode") == "1"; })) << out(o).toStdString();
    const QString room = last.value("room");
    say(o, "vrgm fill Edit_BKName=Lee Edit_BKLevel=9p Edit_WTName=Kim Edit_WTLevel=8p");
    say(o, "vrgm press Btn_SureGmInfo");
    ASSERT_TRUE(frame(false, "10003", 1, 1103)) << out(o).toStdString();
    say(o, "vrgm press Btn_GmStart");
    ASSERT_TRUE(frame(false, "10003", 1, 1105)) << out(o).toStdString();

    // Both halls hold it in the relayed-game list: white and black in their columns, on the air,
    // the operator counted; only the manager is shown that list.
    const QString row = QStringLiteral("type=%1 users=1 status=%2 white=Kim black=Lee")
                            .arg(e2e_LangText("ROOM_VRGMRM"), e2e_LangText("ROOM_BOCPY"));
    QString seen;
    EXPECT_TRUE(line_Is(
        o, "hallvr " + room, [&](const QString &l) { return l.contains("shown=1 " + row); }, seen))
        << seen.toStdString();
    EXPECT_TRUE(line_Is(
        u, "hallvr " + room, [&](const QString &l) { return l.contains("shown=0 " + row); }, seen))
        << seen.toStdString();
    EXPECT_EQ(answer(u, "hallroom " + room, "hallroom " + room).toStdString(),
              ("hallroom " + room + " none").toStdString());

    // The player asks to come in: no entry request, no console; his hall line after it shows
    // that nothing went before it.
    const int mark = int(frames.size());
    say(u, "enter " + room);
    say(u, "chat after the relayed room");
    ASSERT_TRUE(frame(true, "10001", 2, 902, mark, "after the relayed room")) << out(u).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 904, mark), 0);
    EXPECT_EQ(count(false, "10001", 1, 1116, mark), 0);
    EXPECT_EQ(answer(u, "vrgm state", "vrgm ").toStdString(), "vrgm none");
}

} // namespace e2evrgm
