// Two real Chinese-chess clients finish a short game and review it through the stand-in, which
// relays every review request to the whole room, the sender included. After a game with one agreed
// take-back the owner (black) reviews: back
// five, study, two study moves and a mark, then passes the right; red ends the study and steps
// forward; the owner ends the review. Two watchers come in while it runs, one in the replay, one
// in the study, and join it where it stands. All boards and their marks agree at each step, and no
// client answers a notice with a request. The record viewer opens the record red saved.
#include "CE2EGames.h"
#include "CTenroUserDirs.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace e2ecchessreview {

using TRv = TE2EState;

class E2ECChessReview : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    TRv review(int who) { return dump_State(who, QStringLiteral("ccreview"), QStringLiteral("ccreview")); }
    bool reviewIs(int who, const std::function<bool(const TRv &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("ccreview"), QStringLiteral("ccreview"), pred, last, ms);
    }
    bool roomIs(int who, const std::function<bool(const TRv &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("ccroom"), QStringLiteral("ccroom"), pred, last, ms);
    }
    // A command of a review button; the request it sends must reach the stand-in once.
    void act(int who, const QString &uid, const QString &cmd, int head)
    {
        const int before = count(true, uid, 0, head);
        say(who, cmd);
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, head) > before; }, 15000))
            << cmd.toStdString() << "\n"
            << out(who).toStdString();
    }
    void move(int who, const QString &uid, int fx, int fy, int tx, int ty)
    {
        const int before = count(true, uid, 0, 20101);
        say(who, QStringLiteral("ccclick %1 %2").arg(fx).arg(fy));
        say(who, QStringLiteral("ccclick %1 %2").arg(tx).arg(ty));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, 20101) > before; }, 15000))
            << out(who).toStdString();
        const QString tail = QStringLiteral("%1,%2,%3,%4").arg(fx).arg(fy).arg(tx).arg(ty);
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TRv &r) { return r.value("moves").endsWith(tail); }))
                << out(w).toStdString();
    }
    // Every client in the room shows the same review: step, study, marks and board.
    void same(const char *where, const std::function<bool(const TRv &)> &pred)
    {
        ASSERT_TRUE(reviewIs(b, pred)) << where << "\n" << out(b).toStdString();
        const TRv rb = last;
        for (int w : {a, c, d}) {
            if (w < 0)
                continue;
            ASSERT_TRUE(reviewIs(w, pred)) << where << "\n" << out(w).toStdString();
            for (const char *k : {"discuss", "holder", "mode", "idx", "std", "marks", "board"})
                EXPECT_EQ(last.value(k), rb.value(k)) << where << " " << k;
        }
    }
    // A watcher who comes in while the review runs joins it where it stands, his title saying so.
    void lateWatcher(const char *uid, int room, int &w)
    {
        ASSERT_NO_FATAL_FAILURE(watcher_Enters(1, uid, room, w, "boxes yes"));
        TRv title;
        EXPECT_TRUE(dump_StateIs(
            w, "wintitle", "wintitle",
            [](const TRv &r) { return r.value("title").contains(e2e_LangText("FMT_FUPAN")); }, title, 10000, "title"))
            << uid << ": " << title.value("title").toStdString();
    }
    TRv last;
    int a = -1, b = -1, c = -1, d = -1;
};

TEST_F(E2ECChessReview, ReviewStudyMarksAndTheRightPassedWithoutLoops)
{
    a = runPexa("10001", 1);
    b = runPexa("10002", 1);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << events.join('\n').toStdString();
    say(a, "boxes yes");
    say(b, "boxes yes");
    TE2EGameStart game;
    ASSERT_NO_FATAL_FAILURE(start_Game(1, a, b, game,
                                       {{0, "ccterms agree", 0, 20051},
                                        {1, "ccterms edit stone_col=idx:0 regret=on", 1, 20054},
                                        {0, "ccterms agree", 0, 20056}}));
    ASSERT_TRUE(roomIs(b, [](const TRv &r) { return r.value("mode") == "2" && r.value("turn") == "1"; }))
        << out(b).toStdString();

    ASSERT_NO_FATAL_FAILURE(move(b, "10002", 1, 9, 2, 7));
    ASSERT_NO_FATAL_FAILURE(move(a, "10001", 1, 0, 2, 2));
    ASSERT_NO_FATAL_FAILURE(move(b, "10002", 7, 9, 6, 7));
    ASSERT_NO_FATAL_FAILURE(move(a, "10001", 7, 0, 6, 2));
    // An agreed take-back: two moves off the game.
    say(b, "ccpress Btn_Regret");
    ASSERT_TRUE(frame(true, "10001", 0, 20103)) << out(a).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRv &r) { return r.value("moves").count(';') == 1; })) << out(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(move(b, "10002", 7, 9, 6, 7));
    ASSERT_NO_FATAL_FAILURE(move(a, "10001", 7, 0, 6, 2));
    ASSERT_NO_FATAL_FAILURE(move(b, "10002", 8, 9, 7, 9));
    ASSERT_NO_FATAL_FAILURE(move(a, "10001", 8, 0, 7, 0));
    // Red resigns; the owner hears that a review may start.
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(false, "10001", 0, 20240)) << events.join('\n').toStdString();

    // The owner played black from his own side.
    EXPECT_EQ(review(a).value("reddown"), "0");
    const int from = int(frames.size());
    // The button takes the click once the owner's room has taken the server's leave.
    ASSERT_TRUE(button_Enabled(a, game.room, "Btn_BgDiscuss")) << out(a).toStdString();
    say(a, "ccpress Btn_BgDiscuss");
    ASSERT_TRUE(frame(true, "10001", 0, 20241, from)) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(
        same("start", [](const TRv &r) { return r.value("discuss") == "1" && r.value("idx") == "6"; }));
    EXPECT_EQ(last.value("holder"), "10001");
    // The review shows everybody the board from red's side, the owner who played black too.
    for (int w : {a, b})
        EXPECT_EQ(review(w).value("reddown"), "1") << out(w).toStdString();
    // and both titles say that the game is being reviewed
    for (int w : {a, b}) {
        TRv title;
        EXPECT_TRUE(dump_StateIs(
            w, "wintitle", "wintitle",
            [](const TRv &r) { return r.value("title").contains(e2e_LangText("FMT_FUPAN")); }, title, 10000, "title"))
            << title.value("title").toStdString();
    }

    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccpress Btn_goPres5", 20245));
    ASSERT_NO_FATAL_FAILURE(same("back five", [](const TRv &r) { return r.value("idx") == "1"; }));
    // A watcher comes in at this step.
    ASSERT_NO_FATAL_FAILURE(lateWatcher("10003", game.room, c));
    ASSERT_NO_FATAL_FAILURE(same("the first late watcher in", [](const TRv &r) {
        return r.value("discuss") == "1" && r.value("idx") == "1" && r.value("holder") == "10001";
    }));

    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccpress Btn_Study", 20255));
    ASSERT_NO_FATAL_FAILURE(same("study", [](const TRv &r) { return r.value("mode") == "6"; }));
    say(a, "ccclick 0 6");
    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccclick 0 5", 20263));
    say(a, "ccclick 2 3");
    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccclick 2 4", 20263));
    say(a, "ccmark on");
    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccclick 4 4", 20265));
    ASSERT_NO_FATAL_FAILURE(same("study moves and a mark",
                                 [](const TRv &r) { return r.value("std") == "2" && r.value("marks") == "A@4,4"; }));
    // Another comes in during the study: its moves and the mark are on his board too.
    ASSERT_NO_FATAL_FAILURE(lateWatcher("10004", game.room, d));
    ASSERT_NO_FATAL_FAILURE(same("the second late watcher in", [](const TRv &r) {
        return r.value("mode") == "6" && r.value("std") == "2" && r.value("marks") == "A@4,4";
    }));

    const QString shot = e2e_Artifact("e2e_cchess_review.png");
    EXPECT_TRUE(shot_Taken(a, "shot", shot, "ui: shot " + shot));

    // The leader chooses one black soldier, then another, and moves that one: the choice went over at
    // once, and the marks leave every board with the move.
    say(a, "ccmark off");
    say(a, "ccclick 4 3");
    say(a, "ccclick 6 3");
    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccclick 6 4", 20263));
    ASSERT_NO_FATAL_FAILURE(
        same("a try move", [](const TRv &r) { return r.value("std") == "3" && r.value("marks").isEmpty(); }));

    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccgive 10002", 20259));
    ASSERT_NO_FATAL_FAILURE(same("right passed", [](const TRv &r) { return r.value("holder") == "10002"; }));

    ASSERT_NO_FATAL_FAILURE(act(b, "10002", "ccpress Btn_Restore", 20257));
    ASSERT_NO_FATAL_FAILURE(
        same("study ended", [](const TRv &r) { return r.value("mode") == "5" && r.value("marks").isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(act(b, "10002", "ccpress Btn_goNext", 20249));
    ASSERT_NO_FATAL_FAILURE(same("forward", [](const TRv &r) { return r.value("idx") == "2"; }));

    ASSERT_NO_FATAL_FAILURE(act(a, "10001", "ccpress Btn_DiscussOver", 20269));
    // Both boards are back at the game's last move, where the result shown belongs.
    ASSERT_NO_FATAL_FAILURE(
        same("over", [](const TRv &r) { return r.value("discuss") == "0" && r.value("idx") == "6"; }));

    // Every review request was sent once by the user who acted, none in answer to a notice.
    const QList<std::pair<int, int>> byA = {{20241, 1}, {20245, 1}, {20255, 1}, {20263, 3}, {20265, 1},
                                            {20259, 1}, {20269, 1}, {20257, 0}, {20249, 0}};
    for (const auto &[head, n] : byA)
        EXPECT_EQ(count(true, "10001", 0, head, from), n) << head;
    const QList<std::pair<int, int>> byB = {{20257, 1}, {20249, 1}, {20241, 0}, {20245, 0},
                                            {20263, 0}, {20259, 0}, {20269, 0}};
    for (const auto &[head, n] : byB)
        EXPECT_EQ(count(true, "10002", 0, head, from), n) << head;
    // and every notice reached both, the sender included
    EXPECT_EQ(count(false, "10001", 1, 20264, from), 3);
    EXPECT_EQ(count(false, "10002", 1, 20264, from), 3);

    // The record viewer opens the record red saved.
    // The newest first: other tests of this run save their games in the same folder.
    const QStringList files = e2e_RecordsSaved({"*.ccf", "*.CCF"});
    ASSERT_FALSE(files.isEmpty());
    say(b, "ccviewer " + files.first());
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: ccviewer loaded=1 moves=6"); }, 10000))
        << out(b).toStdString();
    // A damaged record file: the viewer says the file cannot be read and keeps the game shown.
    QFile whole(files.first());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString damaged = QDir(folder.path).filePath(QStringLiteral("damaged.ccf"));
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.readAll().left(40));
    cut.close();
    say(b, "ccviewer " + damaged);
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: ccviewer loaded=0 moves=6"); }, 10000))
        << out(b).toStdString();
    EXPECT_TRUE(out(b).contains(QStringLiteral("ui: box ") + e2e_LangText("ERR_SGFERROR") + QStringLiteral(" -> yes")))
        << out(b).toStdString();
}

// The record viewer asks the stand-in for stored records: a contest record (its answer comes
// through the school family), a relayed one with a commentary diagram, and one whose third move
// no board allows, which ends there.
TEST_F(E2ECChessReview, ViewerServerRecords)
{
    a = runPexa("10001", 1);
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10001 logged in")) && frame(false, "10001", 1, 115));
    TRv st;
    say(a, "ccviewersv qx cc1");
    ASSERT_TRUE(frame(false, "10001", 1, 21407)) << out(a).toStdString();
    EXPECT_TRUE(dump_StateIs(
        a, "ccviewerst", "ccviewerst", [](const TRv &r) { return r.value("moves") == "4"; }, st))
        << out(a).toStdString();
    EXPECT_EQ(st.value("boc"), "0");
    screen(a, QStringLiteral("e2e_cchess_viewer_record.png"));
    say(a, "ccviewersv vr cc1");
    ASSERT_TRUE(frame(true, "10001", 0, 21408)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 21409));
    EXPECT_TRUE(dump_StateIs(
        a, "ccviewerst", "ccviewerst", [](const TRv &r) { return r.value("boc") == "1"; }, st));
    // The record opens on its last move; from the start two steps forward each load a page.
    EXPECT_EQ(st.value("idx"), st.value("moves"));
    say(a, "ccviewerstep 0");
    EXPECT_TRUE(dump_StateIs(
        a, "ccviewerst", "ccviewerst", [](const TRv &r) { return r.value("idx") == "0"; }, st));
    const int pages = st.value("pages").toInt();
    say(a, "ccviewerstep 3");
    say(a, "ccviewerstep 3");
    EXPECT_TRUE(dump_StateIs(
        a, "ccviewerst", "ccviewerst", [](const TRv &r) { return r.value("idx") == "2"; }, st));
    EXPECT_EQ(st.value("pages").toInt(), pages + 2);
    say(a, "ccviewersv boc cc2");
    ASSERT_TRUE(frame(false, "10001", 1, 21411));
    EXPECT_TRUE(dump_StateIs(
        a, "ccviewerst", "ccviewerst", [](const TRv &r) { return r.value("moves") == "2"; }, st))
        << out(a).toStdString();
}

} // namespace e2ecchessreview
