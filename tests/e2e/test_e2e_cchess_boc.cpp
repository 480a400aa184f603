// A Chinese-chess relayed game broadcast through the stand-in to three real game clients: the
// operator keys in a short game with clocks in his virtual-game room and authorises the
// commentator; the commentator steps back, opens a variation with a letter mark and publishes it
// as a diagram; a viewer (the parameter list lets viewers' boards follow the commentator) shows
// the same position, marks and commentary page; the operator ends and saves the game; the
// viewer's own view steps through it; the record viewer opens the saved record with its diagram.
// One screenshot of the viewer's room. Driven through CKZUiScript_CChsBoc.cpp.
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2ecchessboc {

using TSt = TE2EState;

class E2ECChessBoc : public TE2ETest
{
protected:
    void SetUp() override
    {
        folder.params.insert(QStringLiteral("pmt_boc_sstdy"), QStringLiteral("1"));
        start_Standin();
    }
    bool bocIs(int who, const std::function<bool(const TSt &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("ccboc dump"), QStringLiteral("ccboc"), pred, last, ms);
    }
    bool vrIs(int who, const std::function<bool(const TSt &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("ccvr dump"), QStringLiteral("ccvr"), pred, last, ms);
    }
    void move(int op, int fx, int fy, int tx, int ty)
    {
        const int before = count(true, "10001", 0, 21106);
        say(op, QStringLiteral("ccvr click %1 %2").arg(fx).arg(fy));
        say(op, QStringLiteral("ccvr click %1 %2").arg(tx).arg(ty));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 21106) > before; }, 15000))
            << out(op).toStdString();
    }
    TSt last;
};

TEST_F(E2ECChessBoc, OperatorCommentatorAndViewerShareTheRelayedGame)
{
    const int op = runPexa("10001", 1);
    const int mng = runPexa("10002", 1);
    const int view = runPexa("10003", 1);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    for (int who : {op, mng, view})
        say(who, "boxes yes");

    // The operator's room, its information and the start.
    int vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(ccRelay_Commented(op, mng, vroom, room));
    EXPECT_TRUE(frame(true, "10001", 0, 21102, 0, "5400")) << "90 minutes sent as seconds";
    ASSERT_TRUE(bocIs(mng, [](const TSt &b) { return b.value("type") == "5" && b.value("mode") == "14"; }))
        << out(mng).toStdString();
    ASSERT_TRUE(hall_Knows(view, QString::number(room))) << out(view).toStdString();
    say(view, QStringLiteral("enter %1").arg(room));
    ASSERT_TRUE(bocIs(view, [](const TSt &b) { return b.value("type") == "6" && b.value("mode") == "14"; }))
        << out(view).toStdString();

    // Six moves with the clock running between them.
    const int mv[6][4] = {{7, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}, {8, 0, 7, 0}, {8, 9, 7, 9}, {2, 3, 2, 4}};
    for (const auto &m : mv) {
        say(op, "ccvr tick");
        ASSERT_NO_FATAL_FAILURE(move(op, m[0], m[1], m[2], m[3]));
    }
    // The clock also runs by itself: red has used at least his three ticks.
    EXPECT_TRUE(vrIs(op, [](const TSt &s) { return s.value("moves") == "6" && s.value("rdtm").toInt() <= 5397; }))
        << last.value("rdtm").toStdString() << " " << last.value("moves").toStdString();
    for (int who : {mng, view})
        EXPECT_TRUE(bocIs(who, [](const TSt &b) { return b.value("rec") == "6" && b.value("small") == "6"; }))
            << out(who).toStdString();

    // The commentator steps back, varies with the cannon and a letter, and publishes a diagram.
    say(mng, "ccboc pres");
    ASSERT_TRUE(bocIs(mng, [](const TSt &b) { return b.value("mode") == "15" && b.value("idx") == "5"; }));
    say(mng, "ccboc study");
    say(mng, "ccboc click 4 7");
    say(mng, "ccboc click 4 3");
    say(mng, "ccboc letters");
    say(mng, "ccboc click 4 4");
    ASSERT_TRUE(bocIs(mng, [](const TSt &b) {
        return b.value("mode") == "16" && b.value("vary") == "1" && b.value("marks") == "1";
    })) << out(mng).toStdString();
    const QString shown = last.value("board");
    EXPECT_TRUE(bocIs(view, [&](const TSt &b) {
        return b.value("mode") == "16" && b.value("board") == shown && b.value("marks") == "1";
    })) << out(view).toStdString();
    say(mng, "ccboc note the cannon takes the centre");
    say(mng, "ccboc upload");
    ASSERT_TRUE(frame(false, "10003", 1, 21150, 0, {}, 15000)) << out(view).toStdString();
    EXPECT_TRUE(bocIs(view, [](const TSt &b) { return b.value("page") == "5" && b.value("dgms") == "1"; }))
        << out(view).toStdString();

    // The screenshot of the viewer's room.
    const QString shot = e2e_Artifact("e2e_cchess_boc_viewer.png");
    say(view, "ccboc small");
    EXPECT_TRUE(bocIs(view, [](const TSt &b) { return b.value("smallunit").toInt() >= 20; }))
        << last.value("smallunit").toStdString();
    EXPECT_TRUE(shot_Taken(view, "shot", shot));

    // The commentator closes the variation; the operator ends and saves the game.
    say(mng, "ccboc restore");
    EXPECT_TRUE(bocIs(view, [](const TSt &b) { return b.value("mode") == "15" && b.value("idx") == "5"; }))
        << out(view).toStdString();
    say(op, "ccvr fill Memo_OtherInfo=red_wins_on_time");
    say(op, "ccvr result 0");
    say(op, "ccvr press Btn_GmOver");
    ASSERT_TRUE(frame(false, "10001", 1, 21111)) << out(op).toStdString();
    EXPECT_TRUE(frame(false, "10003", 1, 21152)) << out(view).toStdString();
    // Saving is offered once the operator's room shows the game over.
    ASSERT_TRUE(vrIs(op, [](const TSt &s) { return s.value("mode") == "3"; })) << out(op).toStdString();
    say(op, "ccvr press Btn_UpQP");
    ASSERT_TRUE(frame(false, "10001", 1, 21113)) << out(op).toStdString();
    ASSERT_TRUE(
        event(QStringLiteral("cchess: saved relayed record V1 of room %1 with 6 moves and 1 diagrams").arg(vroom)))
        << events.join('\n').toStdString();

    // The viewer's own view steps through the game.
    say(view, "ccboc own");
    ASSERT_TRUE(bocIs(view, [](const TSt &b) { return b.value("mode") == "18" && b.value("idx") == "0"; }))
        << out(view).toStdString();
    for (int k = 0; k < 3; ++k)
        say(view, "ccboc vnext");
    EXPECT_TRUE(bocIs(view, [](const TSt &b) { return b.value("idx") == "3" && b.value("page") == "3"; }))
        << out(view).toStdString();
    say(view, "ccboc vend");
    EXPECT_TRUE(bocIs(view, [](const TSt &b) { return b.value("idx") == "6"; })) << out(view).toStdString();

    // The viewer leaves without the ordinary exit request.
    say(view, "ccboc exit");
    ASSERT_TRUE(frame(true, "10003", 0, 21160)) << out(view).toStdString();
    EXPECT_EQ(count(true, "10003", 0, 1400), 0);

    // The record viewer opens the saved record with its diagram.
    say(view, "ccviewersv vr V1");
    ASSERT_TRUE(frame(false, "10003", 1, 21409)) << out(view).toStdString();
    EXPECT_TRUE(dump_StateIs(
        view, "ccviewerst", "ccviewerst", [](const TSt &s) { return s.value("moves") == "6" && s.value("boc") == "1"; },
        last))
        << out(view).toStdString();
}

// The commentary pane says the live game changed only after a take-back of it: not when the
// commentator opens the room, nor when a viewer enters, nor after the next move.
TEST_F(E2ECChessBoc, TakeBackNoticeOnlyAfterATakeBack)
{
    const int op = runPexa("10001", 1);
    const int mng = runPexa("10002", 1);
    const int view = runPexa("10003", 1);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    for (int who : {op, mng, view})
        say(who, "boxes yes");
    int vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(ccRelay_Commented(op, mng, vroom, room));
    ASSERT_TRUE(bocIs(mng, [](const TSt &b) { return b.value("type") == "5" && b.value("mode") == "14"; }))
        << out(mng).toStdString();
    EXPECT_EQ(last.value("notice"), "0") << "the commentator's room opens without the notice";
    ASSERT_TRUE(hall_Knows(view, QString::number(room))) << out(view).toStdString();
    say(view, QStringLiteral("enter %1").arg(room));
    ASSERT_TRUE(bocIs(view, [](const TSt &b) { return b.value("type") == "6" && b.value("mode") == "14"; }))
        << out(view).toStdString();
    EXPECT_EQ(last.value("notice"), "0") << "a viewer enters without the notice";
    screen(view, QStringLiteral("e2e_cchess_boc_viewer_entry.png"));

    ASSERT_NO_FATAL_FAILURE(move(op, 7, 7, 4, 7));
    ASSERT_NO_FATAL_FAILURE(move(op, 7, 0, 6, 2));
    for (int who : {mng, view})
        EXPECT_TRUE(bocIs(who, [](const TSt &b) { return b.value("small") == "2" && b.value("page") == "2"; }))
            << out(who).toStdString();
    EXPECT_EQ(last.value("notice"), "0");

    say(op, "ccvr press Btn_Regret");
    for (int who : {mng, view})
        EXPECT_TRUE(bocIs(who, [](const TSt &b) {
            return b.value("small") == "1" && b.value("page") == "1" && b.value("notice") == "1";
        })) << out(who).toStdString();
    screen(view, QStringLiteral("e2e_cchess_boc_viewer_takeback.png"));

    ASSERT_NO_FATAL_FAILURE(move(op, 7, 0, 6, 2));
    for (int who : {mng, view})
        EXPECT_TRUE(bocIs(who, [](const TSt &b) {
            return b.value("small") == "2" && b.value("page") == "2" && b.value("notice") == "0";
        })) << out(who).toStdString();
}

// The relayed game's own room is listed apart, red and black in their columns and the operator
// counted; a viewer who may not watch relayed games does not see it, and coming in by its number
// asks nothing: only the operator keys the game in.
TEST_F(E2ECChessBoc, RelayedRoomIsListedApartAndAViewerCannotComeIn)
{
    const int op = runPexa("10001", 1);
    const int mng = runPexa("10002", 1);
    const int view = runPexa("10003", 1);
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    for (int who : {op, mng, view})
        say(who, "boxes yes");
    int vroom = -1, room = -1;
    ASSERT_NO_FATAL_FAILURE(ccRelay_Commented(op, mng, vroom, room));

    const QString num = QString::number(vroom);
    const QString row = QStringLiteral("shown=0 type=%1 users=1 status=%2 white=Red black=Black")
                            .arg(e2e_LangText("ROOM_VRGMRM"), e2e_LangText("ROOM_BOCPY"));
    QString seen;
    EXPECT_TRUE(line_Is(
        view, "hallvr " + num, [&](const QString &l) { return l.contains(row); }, seen))
        << seen.toStdString();
    EXPECT_EQ(answer(view, "hallroom " + num, "hallroom " + num).toStdString(),
              ("hallroom " + num + " none").toStdString());

    const int mark = int(frames.size());
    say(view, "enter " + num);
    say(view, "chat after the relayed room");
    ASSERT_TRUE(frame(true, "10003", 2, 902, mark, "after the relayed room")) << out(view).toStdString();
    EXPECT_EQ(count(true, "10003", 0, 904, mark), 0);
    EXPECT_EQ(answer(view, "ccvr dump", "ccvr ").toStdString(), "ccvr none");
}

// The server-record list opened from the record viewer goes with the viewer's tab.
TEST_F(E2ECChessBoc, RecordViewersServerListClosesWithItsTab)
{
    const int view = runPexa("10003", 1);
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 logged in")) && frame(false, "10003", 1, 115))
        << events.join('\n').toStdString();
    const QString list = QStringLiteral("服务器棋谱");
    say(view, "ccviewersv list");
    QString seen;
    ASSERT_TRUE(line_Is(
        view, "windows", [&](const QString &l) { return l.contains(list); }, seen))
        << seen.toStdString();
    say(view, "roomexit -202");
    EXPECT_TRUE(line_Is(
        view, "windows", [&](const QString &l) { return !l.contains(list); }, seen))
        << seen.toStdString();
}

} // namespace e2ecchessboc
