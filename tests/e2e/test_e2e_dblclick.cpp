// A left double click on a room's board buttons through the real game client, as the mouse gives
// it: in the chess school room, on the teacher's and on a pupil's side, the coordinates and full
// screen switch once (the board and the title bar show the change; a click puts them back), and
// the teacher's back button steps twice through a record he took from the server.
#include "CE2EEnv.h"
#include "CE2EChessRecord.h"

#include <QDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace e2edblclick {

class E2EDblClickRoomBtns : public TE2ETest
{
protected:
    void SetUp() override
    {
        start_Standin();
        // one chess game of the teacher's among the server's records
        const QString dir = folder.path + "records/";
        QDir().mkpath(dir + "games");
        TKZICQiPu q;
        e2e_ChessRecord(q, "Lesson game", "10001", "20002", "WL+", "2026-11-01 10:00", {{1, 0, 2, 2}});
        ASSERT_TRUE(q.writeRecordFile(dir + "games/g00.icf"));
        TStandinConfig c = srv.config();
        c.params.insert("ichs_records", dir);
        srv.set_Config(c);
    }
    int login(const char *uid)
    {
        const int who = runPexa(uid, 2);
        EXPECT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(who, "boxes yes");
        return who;
    }
    TE2EState last;
    bool stateIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, "icsclroom", "icsclroom", pred, last);
    }
};

TEST_F(E2EDblClickRoomBtns, BoardButtonsActOnceAndTheBackButtonStepsTwice)
{
    const int t = login("10001");
    const int l = login("10002");
    say(t, "icsclcreate");
    ASSERT_TRUE(stateIs(t, [](const TE2EState &s) { return s.value("type") == "1" && !s.value("room").isEmpty(); }))
        << out(t).toStdString();
    const QString room = last.value("room");
    ASSERT_TRUE(hall_Knows(l, room)) << out(l).toStdString();
    say(l, "enter " + room);
    ASSERT_TRUE(stateIs(l, [](const TE2EState &s) { return s.value("type") == "4" || s.value("type") == "3"; }))
        << out(l).toStdString();

    QString seen;
    for (int who : {t, l}) {
        const QString cod = "roombtn " + room + " Btn_ShowCodP";
        ASSERT_TRUE(line_Is(
            who, cod, [](const QString &s) { return s.contains("shown=1"); }, seen))
            << seen.toStdString();
        const QString plain = word_Of(seen, "board");
        // The double click turns the coordinates on once: the board differs from before...
        say(who, cod + " dblpress");
        ASSERT_TRUE(line_Is(
            who, cod, [&](const QString &s) { return word_Of(s, "board") != plain; }, seen))
            << "coordinates switched twice: " << seen.toStdString();
        // ...and one click takes them off again.
        say(who, cod + " press");
        EXPECT_TRUE(line_Is(
            who, cod, [&](const QString &s) { return word_Of(s, "board") == plain; }, seen))
            << seen.toStdString();

        const QString full = "roombtn " + room + " Btn_FullScreenP";
        ASSERT_TRUE(line_Is(
            who, full, [](const QString &s) { return s.contains("titlebar=1"); }, seen))
            << seen.toStdString();
        say(who, full + " dblpress");
        EXPECT_TRUE(line_Is(
            who, full, [](const QString &s) { return s.contains("titlebar=0"); }, seen))
            << "full screen switched twice: " << seen.toStdString();
        say(who, full + " press");
        EXPECT_TRUE(line_Is(
            who, full, [](const QString &s) { return s.contains("titlebar=1"); }, seen))
            << seen.toStdString();
    }

    // The teacher takes the record from the server's list; it stands at its end.
    ASSERT_TRUE(stateIs(t, [](const TE2EState &s) { return !s.value("fen").isEmpty(); })) << out(t).toStdString();
    const QString empty = last.value("fen");
    say(t, "roomitem " + room + " Mnu_ServerSGF trigger");
    ASSERT_TRUE(line_Is(
        t, "svqplist", [](const QString &s) { return s.contains("shown=1") && !word_Of(s, "rows").startsWith("0,"); },
        seen))
        << seen.toStdString() << "\n"
        << out(t).toStdString();
    say(t, "svqplist open 0 0");
    ASSERT_TRUE(stateIs(t, [&](const TE2EState &s) { return s.value("fen") != empty && s.value("idx").toInt() > 2; }))
        << out(t).toStdString();
    const int end = last.value("idx").toInt();
    // One double click on back: two steps back, on the teacher's board and on his pupil's.
    say(t, "roombtn " + room + " Btn_goPres dblpress");
    ASSERT_TRUE(stateIs(t, [&](const TE2EState &s) { return s.value("idx").toInt() == end - 2; }))
        << "after a double click on back, step " << last.value("idx").toStdString() << " of " << end;
    const TE2EState teacher = last;
    EXPECT_TRUE(stateIs(l, [&](const TE2EState &s) { return s.value("fen") == teacher.value("fen"); }))
        << out(l).toStdString();
    // The toggles of the teacher's side stayed where the clicks left them.
    EXPECT_TRUE(line_Is(
        t, "roombtn " + room + " Btn_FullScreenP", [](const QString &s) { return s.contains("titlebar=1"); }, seen))
        << seen.toStdString();
}

} // namespace e2edblclick
