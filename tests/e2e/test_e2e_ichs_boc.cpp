// A chess game relayed through the stand-in to three real game clients: the operator keys in a
// short game with clocks in his virtual-game room, with a take-back and a comment, authorises
// the commentator, ends the game and saves it; the commentator follows in his broadcast room,
// steps back, studies with a trial move and two marks and posts a diagram; an onlooker (the
// parameter list lets onlookers follow the commentator) follows, studies on his own (opening the
// study window at his move) and comes back. All three agree on the final position, the
// onlooker's commentary board equals the commentator's at every step, and the live record the
// commentator saves reads back and passes pgn-extract. A screenshot of the onlookers' room with its commentary pane. Driven through the
// clients' test command files (CKZUiScript_IChsBoc.cpp).
#include "CE2EEnv.h"

#include "CKZICQiPu.h"
#include "CTENROSEROBJ.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2eichsboc {

class E2EIChsBoc : public TE2ETest
{
protected:
    void SetUp() override
    {
        folder.params.insert(QStringLiteral("pmt_boc_sstdy"), QStringLiteral("1"));
        start_Standin();
    }
    // The clients of the chess server, which loads the chess pictures.
    static constexpr int kChessServer = 2;
    bool loggedIn(const QString &uid) { return frame(false, uid, 1, 115); }
    bool bocIs(int who, const std::function<bool(const TE2EState &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("bocic state"), QStringLiteral("bocic"), pred, last, ms,
                            QStringLiteral("label"));
    }
    bool vrIs(int who, const std::function<bool(const TE2EState &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("vric state"), QStringLiteral("vric"), pred, last, ms);
    }
    // The onlooker's commentary board shows what the commentator's shows.
    void same_Boards(int mng, int view, const char *step)
    {
        ASSERT_TRUE(bocIs(mng, [](const TE2EState &) { return true; })) << step;
        const TE2EState m = last;
        EXPECT_TRUE(bocIs(view,
                          [&](const TE2EState &v) {
                              return v.value("fen") == m.value("fen") && v.value("mode") == m.value("mode")
                                     && v.value("marks") == m.value("marks");
                          }))
            << step << "\ncommentator " << m.value("fen").toStdString() << " " << m.value("mode").toStdString()
            << "\nonlooker " << last.value("fen").toStdString() << " " << last.value("mode").toStdString() << "\n"
            << out(view).toStdString();
    }
    // The operator's virtual game started, the commentator's room on it and an onlooker in it.
    void open_Broadcast(int &op, int &mng, int &view, int &vroom, int &room)
    {
        op = runPexa("10001", kChessServer);
        ASSERT_TRUE(loggedIn("10001")) << out(op).toStdString();
        mng = runPexa("10002", kChessServer);
        ASSERT_TRUE(loggedIn("10002")) << out(mng).toStdString();
        view = runPexa("10003", kChessServer);
        ASSERT_TRUE(loggedIn("10003")) << out(view).toStdString();
        for (int who : {op, mng, view})
            say(who, "boxes yes");

        // The operator's room, its information and the start.
        say(op, "vric create Final");
        vroom = room_FromEvent(QStringLiteral("chess: 10001 made virtual game room (\\d+)"));
        ASSERT_GT(vroom, 0) << out(op).toStdString() << events.join('\n').toStdString();
        ASSERT_TRUE(frame(false, "10001", 1, 31101)) << out(op).toStdString();
        // The room's edits are filled once the client has opened the room.
        ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.contains("room"); })) << out(op).toStdString();
        say(op, "vric fill Edit_WTName=White Edit_WTLevel=2500 Edit_BkName=Black Edit_BKLevel=2400 Edit_LmtTime=90 "
                "Edit_LmtStpTM=30 Edit_LmtSec=30 Edit_SecCt=3");
        say(op, "vric press Btn_SureGmInfo");
        ASSERT_TRUE(frame(true, "10001", 0, 31102, 0, "5400")) << out(op).toStdString();
        ASSERT_TRUE(frame(false, "10001", 1, 31103)) << out(op).toStdString();
        // The start button is enabled once the client has the server's yes, not when it was sent.
        ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.value("info") == "1"; })) << out(op).toStdString();
        say(op, "vric press Btn_GmStart");
        ASSERT_TRUE(frame(false, "10001", 1, 31105)) << out(op).toStdString();
        ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.value("mode") == "2"; })) << out(op).toStdString();
        say(op, "vric fill Edit_BCUserID=10002");
        say(op, "vric press Btn_AuZtn");
        ASSERT_TRUE(frame(false, "10001", 1, 31118, 0, "10002")) << out(op).toStdString();

        // The commentator's room and an onlooker.
        say(mng, QStringLiteral("bocic create %1 Final").arg(vroom));
        room = room_FromEvent(QStringLiteral("chess: 10002 made broadcast room (\\d+)"));
        ASSERT_GT(room, 0);
        ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("type") == "5" && b.value("mode") == "14"; }))
            << out(mng).toStdString();
        ASSERT_TRUE(hall_Knows(view, QString::number(room))) << out(view).toStdString();
        say(view, QStringLiteral("enter %1").arg(room));
        ASSERT_TRUE(bocIs(view, [](const TE2EState &b) { return b.value("type") == "6" && b.value("mode") == "14"; }))
            << out(view).toStdString();
    }
    TE2EState last;
};

TEST_F(E2EIChsBoc, OperatorCommentatorAndOnlookerFollowOneChessGame)
{
    int op = -1, mng = -1, view = -1, vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(open_Broadcast(op, mng, view, vroom, room));

    // Four moves with a take-back of black's second and another in its place, and a comment.
    for (const char *m : {"e2e4", "e7e5", "g1f3", "b8c6"})
        say(op, QStringLiteral("vric move ") + m);
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 31106) == 4; }, 15000)) << out(op).toStdString();
    say(op, "vric press Btn_Regret");
    ASSERT_TRUE(frame(true, "10001", 0, 31108)) << out(op).toStdString();
    say(op, "vric move g8f6");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 31106) == 5; }, 15000)) << out(op).toStdString();
    say(op, "vric memo a quiet defence");
    say(op, "vric press Btn_UpGmInfo");
    ASSERT_TRUE(frame(true, "10001", 0, 31109)) << out(op).toStdString();
    for (int who : {mng, view})
        EXPECT_TRUE(bocIs(who, [](const TE2EState &b) { return b.value("rec") == "4" && b.value("idx") == "4"; }))
            << out(who).toStdString();
    same_Boards(mng, view, "live");

    // The commentator steps back and studies with a trial move and two marks, then posts it.
    say(mng, "bocic press Btn_goPres");
    ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("mode") == "15" && b.value("idx") == "3"; }));
    same_Boards(mng, view, "back one");
    say(mng, "bocic press Btn_Study");
    ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("mode") == "16"; }));
    same_Boards(mng, view, "study");
    say(mng, "bocic click a7");
    say(mng, "bocic click a6");
    ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("study") == "1"; })) << out(mng).toStdString();
    same_Boards(mng, view, "trial move");
    say(mng, "bocic press ChkBox_Add");
    say(mng, "bocic click d4");
    say(mng, "bocic click h5");
    ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("marks") == "2"; })) << out(mng).toStdString();
    same_Boards(mng, view, "two marks");
    say(mng, "bocic note keep the knight home");
    say(mng, "bocic press Btn_UpChange");
    ASSERT_TRUE(frame(false, "10003", 1, 31150, 0, {}, 15000)) << out(view).toStdString();

    // The onlooker studies on his own and comes back to the commentator.
    say(view, "bocic own");
    say(view, "bocic press Btn_goNext");
    say(view, "bocic press Btn_goNext");
    EXPECT_TRUE(bocIs(view, [](const TE2EState &b) { return b.value("mode") == "18" && b.value("idx") == "2"; }))
        << out(view).toStdString();
    // His study window on the game opens at the move he is at, not at the game's end.
    say(view, "bocic press Btn_RStudy");
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        view, "recstudy", "recstudy", [](const TE2EState &s) { return s.value("shown") == "1"; }, st))
        << out(view).toStdString();
    EXPECT_EQ(st.value("idx"), "2") << out(view).toStdString();
    EXPECT_EQ(st.value("steps"), "4");
    say(view, "bocic sync");
    same_Boards(mng, view, "back to the commentator");

    // The onlookers' room with its commentary pane, and the commentator's in his study.
    EXPECT_TRUE(shot_Taken(view, "shot", e2e_Artifact("e2e_ichs_boc_onlooker.png")));
    EXPECT_TRUE(shot_Taken(mng, "shot", e2e_Artifact("e2e_ichs_boc_commentator.png")));
    // The commentator's users and chat on their own tab.
    say(mng, QStringLiteral("wclick %1 PageControl1 1").arg(room));
    ASSERT_TRUE(e2e_WaitUntil(
        [&] { return out(mng).contains("ui: wclick " + QString::number(room) + " PageControl1 done=1"); }, 10000))
        << out(mng).toStdString();
    EXPECT_TRUE(shot_Taken(mng, "shot", e2e_Artifact("e2e_ichs_boc_commentator_users.png")));
    say(mng, QStringLiteral("wclick %1 PageControl1 0").arg(room));

    // The study ends; the game goes on, ends and is saved.
    say(mng, "bocic press Btn_Restore");
    ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("mode") == "15" && b.value("idx") == "3"; }))
        << out(mng).toStdString();
    same_Boards(mng, view, "study over");
    say(op, "vric move f1c4");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 31106) == 6; }, 15000)) << out(op).toStdString();
    say(mng, "bocic press Btn_goEnd");
    ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("mode") == "14" && b.value("idx") == "5"; }))
        << out(mng).toStdString();
    same_Boards(mng, view, "live again");
    say(op, "vric memo 1-0");
    say(op, "vric result 0");
    say(op, "vric press Btn_GmOver");
    ASSERT_TRUE(frame(false, "10001", 1, 31111)) << out(op).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 31152)) << out(view).toStdString();
    // Saving is offered once the operator's room shows the game over.
    ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.value("mode") == "3"; })) << out(op).toStdString();
    say(op, "vric press Btn_UpQP");
    ASSERT_TRUE(frame(false, "10001", 1, 31113)) << out(op).toStdString();

    // All three agree on the final position.
    ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.value("mode") == "3"; })) << out(op).toStdString();
    const QString final = last.value("fen");
    EXPECT_TRUE(bocIs(mng, [&](const TE2EState &b) { return b.value("over") == "1" && b.value("live") == final; }))
        << final.toStdString() << "\n"
        << out(mng).toStdString();
    EXPECT_EQ(last.value("fen"), final);
    EXPECT_TRUE(bocIs(view, [&](const TE2EState &b) { return b.value("over") == "1" && b.value("fen") == final; }))
        << out(view).toStdString();

    // The commentator's live record reads back, and its PGN passes pgn-extract.
    const QString base = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_ichs_boc_record");
    QFile::remove(base + ".icf");
    QFile::remove(base + ".pgn");
    say(mng, "bocic save " + base);
    ASSERT_TRUE(e2e_WaitUntil([&] { return QFile::exists(base + ".pgn"); }, 10000)) << out(mng).toStdString();
    TKZICQiPu rec;
    ASSERT_EQ(rec.loadFromFile(base + ".icf"), 1) << rec.get_LoadError().toStdString();
    EXPECT_EQ(rec.stone_id.size(), 5);
    EXPECT_EQ(rec.game_white, "White");
    QProcess px;
    px.start(QStringLiteral("/usr/games/pgn-extract"), {QStringLiteral("-s"), base + ".pgn"});
    ASSERT_TRUE(px.waitForFinished(20000));
    const QString err = QString::fromUtf8(px.readAllStandardError());
    const QString text = QString::fromUtf8(px.readAllStandardOutput());
    EXPECT_EQ(px.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.trimmed().isEmpty()) << err.toStdString();
    EXPECT_TRUE(text.contains("Bc4")) << text.toStdString();
    EXPECT_TRUE(events.filter(QStringLiteral("refused commentator request")).isEmpty())
        << events.filter(QStringLiteral("refused")).join('\n').toStdString();
}

// An onlooker and the commentator talk in the broadcast room: a typed line and a preset message
// reach the other's chat pane, markup shown as typed.
TEST_F(E2EIChsBoc, OnlookerAndCommentatorChat)
{
    int op = -1, mng = -1, view = -1, vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(open_Broadcast(op, mng, view, vroom, room));
    auto pane = [&](int who, const QString &text) {
        return dump_StateIs(
            who, QStringLiteral("bocic chatpane"), QStringLiteral("bocicchat"),
            [&](const TE2EState &p) { return p.value("pane").contains(text); }, last, 15000, QStringLiteral("pane"));
    };

    say(view, "bocic chat is the knight <b>safe</b>?");
    ASSERT_TRUE(frame(false, "10002", 2, 902, 0, "knight")) << out(view).toStdString();
    EXPECT_TRUE(pane(mng, QStringLiteral("is the knight <b>safe</b>?"))) << last.value("pane").toStdString();
    EXPECT_TRUE(pane(view, QStringLiteral("is the knight <b>safe</b>?"))) << last.value("pane").toStdString();

    say(mng, "bocic prechat 20101");
    ASSERT_TRUE(frame(false, "10003", 2, 901)) << out(mng).toStdString();
    const QString tag = QStringLiteral("ui: bocic prechat ");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(mng).contains(tag); }, 10000)) << out(mng).toStdString();
    const QString preset = out(mng).section(tag, 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    ASSERT_FALSE(preset.isEmpty());
    ASSERT_NE(preset, QStringLiteral("none"));
    EXPECT_TRUE(pane(view, preset)) << preset.toStdString() << "\n" << last.value("pane").toStdString();

    // The onlooker's name in the commentator's chat opens the user menu of the room's list.
    const QString rm = QString::number(room);
    ASSERT_TRUE(dump_StateIs(
        mng, "roomname " + rm + " 10003", "roomname",
        [](const TE2EState &s) { return s.contains("menu") && s.value("menu") != "none"; }, last))
        << out(mng).toStdString();
    EXPECT_TRUE(last.value("menu").split('|').contains(e2e_LangText("MENU_USINFO")))
        << last.value("menu").toStdString();

    // A moderator's notice with a room link: the onlooker's click enters that room.
    ASSERT_TRUE(hall_Knows(view, "1")) << out(view).toStdString();
    const int mark = int(frames.size());
    srv.send_ToSrv(srv.game_SrvOf("10003", 2), 1, 2012,
                   *ser_Seq(ser_Bool(false), ser_Bool(true), ser_Int(1), ser_Str("come and play")));
    ASSERT_TRUE(dump_StateIs(
        view, "roomlink " + rm, "roomlink", [](const TE2EState &s) { return s.value("to") == "1"; }, last))
        << out(view).toStdString();
    EXPECT_TRUE(frame(true, "10003", 0, 904, mark, "[1, ")) << out(view).toStdString();
}

// A manager who comes to watch sees no small board until he shows it from the room menu; the
// commentator has it from the start.
class E2EIChsBocMng : public E2EIChsBoc
{
protected:
    void SetUp() override
    {
        folder.params.insert(QStringLiteral("pmt_boc_sstdy"), QStringLiteral("1"));
        ASSERT_NO_FATAL_FAILURE(start_StandinWithManager());
    }
};

TEST_F(E2EIChsBocMng, ManagerOnlookerShowsTheSmallBoardHimself)
{
    int op = -1, mng = -1, view = -1, vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(open_Broadcast(op, mng, view, vroom, room));
    ASSERT_TRUE(bocIs(mng, [](const TE2EState &b) { return b.value("small") == "1"; })) << out(mng).toStdString();
    ASSERT_TRUE(bocIs(view, [](const TE2EState &b) { return b.contains("small"); })) << out(view).toStdString();
    EXPECT_EQ(last.value("small"), "0");
    say(view, "bocic showsmall");
    EXPECT_TRUE(bocIs(view, [](const TE2EState &b) { return b.value("small") == "1"; })) << out(view).toStdString();
}

// The operator opens the study window on the game so far and goes back to its first move; a
// second press of the room's study button leaves that window where he has it.
TEST_F(E2EIChsBoc, OperatorsStudyWindowStaysAsHeLeftIt)
{
    const int op = runPexa("10001", kChessServer);
    ASSERT_TRUE(loggedIn("10001")) << out(op).toStdString();
    say(op, "boxes yes");
    say(op, "vric create Final");
    ASSERT_GT(room_FromEvent(QStringLiteral("chess: 10001 made virtual game room (\\d+)")), 0);
    ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.contains("room"); })) << out(op).toStdString();
    say(op, "vric fill Edit_WTName=White Edit_WTLevel=2500 Edit_BkName=Black Edit_BKLevel=2400 Edit_LmtTime=90 "
            "Edit_LmtStpTM=30 Edit_LmtSec=30 Edit_SecCt=3");
    say(op, "vric press Btn_SureGmInfo");
    ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.value("info") == "1"; })) << out(op).toStdString();
    say(op, "vric press Btn_GmStart");
    ASSERT_TRUE(vrIs(op, [](const TE2EState &s) { return s.value("mode") == "2"; })) << out(op).toStdString();
    for (const char *m : {"e2e4", "e7e5"})
        say(op, QStringLiteral("vric move ") + m);
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 31106) == 2; }, 15000)) << out(op).toStdString();

    say(op, "vric press Btn_Study");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        op, "recstudy", "recstudy", [](const TE2EState &s) { return s.value("shown") == "1" && s.value("idx") == "2"; },
        st))
        << out(op).toStdString();
    say(op, "recstudy start");
    ASSERT_TRUE(dump_StateIs(
        op, "recstudy", "recstudy", [](const TE2EState &s) { return s.value("idx") == "0"; }, st))
        << out(op).toStdString();
    say(op, "vric press Btn_Study");
    st = dump_State(op, "recstudy", "recstudy");
    EXPECT_EQ(st.value("shown"), "1") << out(op).toStdString();
    EXPECT_EQ(st.value("idx"), "0");
    EXPECT_EQ(st.value("steps"), "2");
}

} // namespace e2eichsboc
