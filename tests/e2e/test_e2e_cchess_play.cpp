// Two real Chinese-chess clients play through the stand-in: the invitation, the conditions with a
// counter-proposal (the challenger takes red and allows take-backs), an agreed take-back, then the
// horses shuttle b1c3 b10c8 c3b1 c8b10 twice and b1c3; at ply 9 the mover claims the rule draw and
// the stand-in, which checked every move on its own board, ends the game SEQ. Both boards show the
// same game and result, the record saved reads back as the game played. Driven through the
// clients' test command files (see CKZUiScript_CChs.cpp).
#include "CE2EGames.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"
#include "CKZCCQiPu.h"
#include "CStandinCChs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace e2ecchessplay {

using TRoom = TE2EState;
constexpr int kCChess = 1;

class E2ECChessPlay : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    TRoom room(int who) { return dump_State(who, QStringLiteral("ccroom"), QStringLiteral("ccroom")); }
    // The game information pane as the player reads it, its lines joined by single spaces.
    QString memo_Text(int who)
    {
        return dump_State(who, QStringLiteral("ccmemo"), QStringLiteral("ccmemo"), "lines")
            .value("lines")
            .split('|')
            .join(' ')
            .simplified();
    }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("ccroom"), QStringLiteral("ccroom"), pred, last, ms);
    }
    // A move on the mover's board and on every board in the game. The clock of the side to move
    // begins on each screen when it takes the move up (on the mover's at his click), all of them
    // between the click and now: the spread of its start.
    void move(int who, const QString &uid, int fx, int fy, int tx, int ty)
    {
        const int before = count(true, uid, 0, 20101);
        moveSaid = e2e_Now();
        say(who, QStringLiteral("ccclick %1 %2").arg(fx).arg(fy));
        say(who, QStringLiteral("ccclick %1 %2").arg(tx).arg(ty));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, 20101) > before; }, 15000))
            << uid.toStdString() << " " << fx << "," << fy << "\n"
            << out(who).toStdString();
        const QString tail = QStringLiteral("%1,%2,%3,%4").arg(fx).arg(fy).arg(tx).arg(ty);
        for (int w : {a, b, c})
            if (w >= 0) {
                ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").endsWith(tail); }))
                    << out(w).toStdString();
            }
        spread = TE2ELag{};
        spread.add(moveSaid, e2e_Now());
    }
    // The screens' clocks count whole ticks from each (re)start: two screens that began and stopped
    // a clock within the spans of spread differ by those and a second of rounding at each end.
    int slack() const { return 2 + spread.secs(); }
    // When (the last poll before) and when first the client's output showed the text from an
    // offset on: the moment it was printed lies between.
    QPair<qint64, qint64> printed(int who, const QString &text, qsizetype from)
    {
        qint64 absent = e2e_Now();
        e2e_WaitUntil(
            [&] {
                if (out(who).indexOf(text, from) >= 0)
                    return true;
                absent = e2e_Now();
                return false;
            },
            20000);
        return {absent, out(who).indexOf(text, from) >= 0 ? e2e_Now() : -1};
    }
    // 10001 invites 10002, who takes red; both see the game started.
    void startGame(const QList<TE2ETermsStep> &steps = {})
    {
        a = runPexa("10001", kCChess);
        b = runPexa("10002", kCChess);
        for (const char *uid : {"10001", "10002"})
            ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
                << events.join('\n').toStdString();
        say(a, "boxes yes");
        say(b, "boxes yes");
        ASSERT_NO_FATAL_FAILURE(start_Game(kCChess, a, b, game, steps));
        roomNum = game.room;
        ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "2" && r.value("turn") == "1"; }))
            << out(b).toStdString();
    }
    TRoom last;
    int a = -1, b = -1, c = -1, roomNum = 0;
    TE2EGameStart game;
    qint64 moveSaid = -1; // the last move's first click
    TE2ELag spread;
};

TEST_F(E2ECChessPlay, InvitationCounterProposalTakeBackAndRuleDraw)
{
    // Invitation and room. The owner proposes, the challenger takes red with take-backs, the owner
    // agrees and starts.
    ASSERT_NO_FATAL_FAILURE(startGame({{0, "ccterms agree", 0, 20051},
                                       {1, "ccterms edit stone_col=idx:0 regret=on", 1, 20054},
                                       {0, "ccterms agree", 0, 20056}}));
    EXPECT_TRUE(frame(false, "10002", 1, 20007));
    EXPECT_EQ(last.value("red"), "10002");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "2" && r.value("turn") == "0"; }));

    // Two moves and an agreed take-back: both boards empty again, red to move. Black reads the
    // question four seconds: red's clock, which stands on red's side, stands on black's too.
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    say(a, "boxes yes 4000");
    const qsizetype asked = out(a).size();
    const qint64 regret = e2e_Now();
    say(b, "ccpress Btn_Regret");
    ASSERT_TRUE(frame(false, "10001", 1, 20102)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("box: ", asked) >= 0; }, 20000)) << out(a).toStdString();
    // Red's clock stood on red's side from his press, on black's once the question was up.
    spread.add(regret, e2e_Now());
    const QString heldRed = room(a).value("rd");
    ASSERT_GT(heldRed.toInt(), 0) << "red's main time";
    e2e_WaitUntil([] { return false; }, 2000); // the clock stands while the question is open
    EXPECT_EQ(room(a).value("rd"), heldRed) << "red's clock ran under the open question";
    // It runs again on black's side with his yes, on red's once the yes reached him.
    const QPair<qint64, qint64> yes = printed(a, " -> yes", asked);
    ASSERT_GE(yes.second, 0) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 20103, 0, {}, 10000)) << out(a).toStdString();
    say(a, "boxes yes");
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves").isEmpty(); })) << out(w).toStdString();
    spread.add(yes.first, e2e_Now());
    const qint64 read = e2e_Now();
    const int rdA = room(a).value("rd").toInt(), rdB = room(b).value("rd").toInt();
    EXPECT_LE(qAbs(rdA - rdB), slack() + e2e_SecondsSince(read)) << "red's clock runs";

    // The shuttle: at ply 9 the mover claims the rule draw. A watcher comes in after ply 3.
    const int red[2][4] = {{1, 9, 2, 7}, {2, 7, 1, 9}}, black[2][4] = {{1, 0, 2, 2}, {2, 2, 1, 0}};
    for (int ply = 0; ply < 9; ++ply) {
        if (ply == 3) {
            ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
            ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 logged in")));
            ASSERT_TRUE(frame(false, "10003", 1, 20202)) << out(c).toStdString();
            ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("moves").count(';') == 2; }))
                << out(c).toStdString();
            EXPECT_EQ(last.value("type"), "3");
            // The watcher's side panels name both players with their own levels, as theirs do.
            const TRoom seen = last, player = room(a);
            for (const char *side : {"rdname", "bkname"})
                EXPECT_EQ(seen.value(side), player.value(side)) << side;
            // The watcher's title names the two players while the game is played.
            TRoom title;
            EXPECT_TRUE(dump_StateIs(
                c, "wintitle", "wintitle",
                [](const TRoom &r) {
                    return r.value("title").contains(" VS ")
                           && r.value("title").contains(QString::fromUtf8("【") + e2e_LangText("CAP_RED"));
                },
                title, 10000, "title"))
                << out(c).toStdString();
        }
        const int *m = ply % 2 == 0 ? red[(ply / 2) % 2] : black[(ply / 2) % 2];
        if (ply % 2 == 0)
            move(b, "10002", m[0], m[1], m[2], m[3]);
        else
            move(a, "10001", m[0], m[1], m[2], m[3]);
    }
    ASSERT_TRUE(frame(true, "10002", 0, 20130)) << out(b).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 20130), 0);
    ASSERT_TRUE(frame(false, "10001", 1, 20116, 0, "SEQ") && frame(false, "10002", 1, 20116, 0, "SEQ"));
    // Black's clock began with ply 9 and stopped on each side when the draw reached it.
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "SEQ"; })) << out(w).toStdString();
    spread = TE2ELag{};
    spread.add(moveSaid, e2e_Now());
    const TRoom ra = room(a), rb = room(b);
    EXPECT_EQ(ra.value("moves"), rb.value("moves"));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("result") == "SEQ"; })) << out(c).toStdString();
    EXPECT_EQ(last.value("moves"), ra.value("moves")) << "the watcher's board";
    for (int id : {20101, 20130, 20112, 20106})
        EXPECT_EQ(count(true, "10003", 0, id), 0) << id;
    EXPECT_LE(qAbs(ra.value("rd").toInt() - rb.value("rd").toInt()), slack());
    EXPECT_LE(qAbs(ra.value("bk").toInt() - rb.value("bk").toInt()), slack());

    // The record (both players save it under one name in the shared program folder).
    // The newest first: other tests of this run save their games in the same folder.
    const QStringList files = e2e_RecordsSaved({"*.ccf", "*.CCF"});
    ASSERT_FALSE(files.isEmpty());
    TKZCCQiPu rec;
    ASSERT_EQ(rec.loadFromFile(files.first()), 1) << rec.get_LoadError().toStdString();
    EXPECT_EQ(rec.stone_id.size(), 9);
    EXPECT_EQ(rec.game_result, "SEQ");

    const QString shot = e2e_Artifact("e2e_cchess_result.png");
    EXPECT_TRUE(shot_Taken(b, "shot", shot, "ui: shot " + shot));
}

TEST_F(E2ECChessPlay, PlayerKilledMidGameComesBackFinishesAndRematches)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);

    // Red's program is killed: black's room waits for him.
    const int gone = int(frames.size());
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "2"; }));

    // He starts again and gets his game back, on his turn, with the clocks the stand-in kept.
    const qsizetype heard = out(a).size();
    b = runPexa("10002", kCChess);
    say(b, "boxes yes");
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10002 logged in")) && frame(false, "10002", 1, 115, gone))
        << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 20215, gone)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 20216, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) {
        return r.value("mode") == "2" && r.value("turn") == "1" && r.value("moves").count(';') == 1;
    })) << out(b).toStdString();
    // Both clocks start again from the stand-in's word, on each side when it came; black's box
    // tells him red is back.
    const QString back = e2e_LangText("MSG_DISCTCOMBACK");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf(back, heard) >= 0; }, 20000)) << out(a).toStdString();
    spread = TE2ELag{};
    spread.add(qMin(frame_At(false, "10002", 1, 20215, gone), frame_At(false, "10001", 1, 20216, gone)), e2e_Now());
    const qint64 read = e2e_Now();
    const TRoom rb = room(b), ra = room(a);
    const int slack = this->slack() + e2e_SecondsSince(read); // red's clock runs
    EXPECT_EQ(rb.value("moves"), ra.value("moves"));
    EXPECT_EQ(rb.value("red"), "10002");
    EXPECT_LE(qAbs(ra.value("rd").toInt() - rb.value("rd").toInt()), slack);
    EXPECT_LE(qAbs(ra.value("bk").toInt() - rb.value("bk").toInt()), slack);

    // The game goes on and ends with red's resignation.
    move(b, "10002", 2, 7, 1, 9);
    move(a, "10001", 2, 2, 1, 0);
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "RL-"; })) << out(w).toStdString();
    EXPECT_EQ(room(a).value("moves"), room(b).value("moves"));

    // A rematch with the colours exchanged: both agree, the owner starts it and plays red.
    int srvIdx = server_Index("2001");
    // The owner reads the question a while: the challenger's yes reaches him under his open box,
    // and the rematch starts once he has said yes too.
    const qsizetype told = out(a).count("ui: run boxes");
    say(a, "boxes yes 1500");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).count("ui: run boxes") > told; }, 20000)) << out(a).toStdString();
    ASSERT_TRUE(standin_CChsAskRematch(srv, srvIdx, roomNum)) << events.join('\n').toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 20225)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10002", 0, 20226)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) {
            return r.value("red") == "10001" && r.value("mode") == "2" && r.value("moves").isEmpty();
        })) << out(w).toStdString();
    move(a, "10001", 1, 9, 2, 7);
}

// A room whose game has ended opens for whoever enters it: the final position and the result. A
// client that cannot show the room leaves it again, and the server no longer counts him in it.
TEST_F(E2ECChessPlay, FinishedRoomOpensForWhoeverEntersAndOneNoTabCanShowIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "RL-"; })) << out(w).toStdString();
    const QString played = room(a).value("moves");

    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
    ASSERT_TRUE(frame(false, "10003", 1, 20204)) << out(c).toStdString();
    EXPECT_TRUE(roomIs(c, [&](const TRoom &r) { return r.value("moves") == played && r.value("result") == "RL-"; }))
        << out(c).toStdString();
    // The watcher reads what game it was: players, type, times, take-backs and result.
    const QStringList memo = dump_State(c, "ccmemo", "ccmemo", "lines").value("lines").split('|');
    const auto named = [this](const QString &uid) {
        const TStandinAccount *ac = srv.cfg.find_ById(uid);
        const QString lev = e2e_LangText("USER_CCHSLV_K").replace("%1%", QString::number(17 - ac->level));
        return ac->nick + TTenroUtils::get_ParenStr(lev);
    };
    const QStringList block{
        "----------",
        e2e_LangText("GAME_RED") + " : " + named("10002"),
        e2e_LangText("GAME_BLACK") + " : " + named("10001"),
        e2e_LangText("GAME_TPFDSP"),
        e2e_LangText("GAME_LMTMCAP").replace("%S1%", "15").replace("%S2%", e2e_LangText("GAME_TIMEMINS")),
        e2e_LangText("GAME_ONESTEPADSEC") + " : 3",
        e2e_LangText("GAME_NOTPMTREGRET"),
        e2e_LangText("CAP_SGFRESULT") + " : " + e2e_LangText("MSG_GMOVRDF_L")};
    EXPECT_EQ(memo.join('\n').toStdString(), block.join('\n').toStdString());
    screen(c, QStringLiteral("e2e_cchess_finished_room_watcher.png"));

    int d = runPexa("10004", kCChess);
    ASSERT_TRUE(frame(false, "10004", 1, 115)) << out(d).toStdString();
    say(d, "roomframes off");
    const QString n = QString::number(roomNum);
    ASSERT_TRUE(hall_Knows(d, n)) << out(d).toStdString();
    say(d, "enter " + n);
    ASSERT_TRUE(frame(false, "10004", 1, 20204)) << out(d).toStdString();
    const int srvIdx = server_Index("2001");
    EXPECT_TRUE(e2e_WaitUntil([&] { return !srv.room_Users(srvIdx, roomNum).contains("10004"); }, 15000))
        << events.join('\n').toStdString();
    EXPECT_TRUE(srv.room_Users(srvIdx, roomNum).contains("10003"));
}

// A watcher who comes in after the game reads it whole, as the players had it: both players with
// their levels, the game type, the time limit and seconds a move, the take-backs and the result;
// not the date, which would be the time he came in.
// A diagram a player sends into the room during the game waits for its end at both players; then
// each reads it once, under the sender's name as his hall knows him.
// A rematch that names who plays red asks each player in this game's words: the one named is
// given the first move, the other gives it; neither question names Go's colours.
TEST_F(E2ECChessPlay, RematchNamingRedAsksInChineseChessWords)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "RL-"; })) << out(w).toStdString();
    for (int w : {a, b})
        say(w, "boxes no");
    ASSERT_TRUE(standin_CChsAskRematch(srv, server_Index("2001"), roomNum, "10002")) << events.join('\n').toStdString();
    const QString given = "ui: box " + e2e_LangText("MSG_REGM_OTHERYD"),
                  gives = "ui: box " + e2e_LangText("MSG_REGM_SELFYD");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).contains(given); }, 20000)) << out(b).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains(gives); }, 20000)) << out(a).toStdString();
    for (const QString &q : {given, gives})
        for (const char *colour : {"执黑", "执白"})
            EXPECT_FALSE(q.contains(QString::fromUtf8(colour))) << q.toStdString();
}

TEST_F(E2ECChessPlay, DiagramSentDuringTheGameIsShownAfterItOnceUnderTheSendersName)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    move(b, "10002", 1, 9, 2, 7);
    const int mark = frames.size();
    say(a, "ccdgm the horse goes out");
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 931, mark)) << out(a).toStdString();
    const auto chat = [this](int who) { return dump_State(who, "ccchat", "ccchat", "text").value("text"); };
    for (int w : {a, b})
        EXPECT_FALSE(chat(w).contains("the horse goes out")) << chat(w).toStdString();
    move(a, "10001", 1, 0, 2, 2);
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "RL-"; })) << out(w).toStdString();
    const QString nick = srv.cfg.find_ById("10001")->nick;
    for (int w : {a, b}) {
        QString text;
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                text = chat(w);
                return text.contains("the horse goes out");
            },
            10000))
            << text.toStdString();
        EXPECT_EQ(text.count("the horse goes out"), 1) << text.toStdString();
        const QString line = text.split('|').filter("the horse goes out").value(0);
        EXPECT_TRUE(line.contains(nick)) << line.toStdString();
    }
    screen(b, QStringLiteral("e2e_cchess_play_diagram.png"));
}

// During the game the two players' study buttons are off: a press opens no study window on their
// own game. The watcher's is on; his study window follows the moves and an agreed take-back. Once
// the game is over the players may study it too.
TEST_F(E2ECChessPlay, OnlyTheWatcherStudiesTheRunningGameAndHisWindowFollowsIt)
{
    ASSERT_NO_FATAL_FAILURE(startGame({{0, "ccterms agree", 0, 20051},
                                       {1, "ccterms edit stone_col=idx:0 regret=on", 1, 20054},
                                       {0, "ccterms agree", 0, 20056}}));
    move(b, "10002", 1, 9, 2, 7);
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c, "boxes yes"));
    const auto study = [&](int w) {
        const QString line = QStringLiteral("ui: roombtn %1 Btn_RStudy ").arg(roomNum);
        const qsizetype n = out(w).count(line);
        say(w, QStringLiteral("roombtn %1 Btn_RStudy").arg(roomNum));
        if (!e2e_WaitUntil([&] { return out(w).count(line) > n; }, 20000))
            return QStringLiteral("none");
        const QString o = out(w);
        return o.mid(o.lastIndexOf(line)).section(QStringLiteral("enabled="), 1).left(1);
    };
    EXPECT_EQ(study(a), "0") << out(a).toStdString();
    EXPECT_EQ(study(b), "0") << out(b).toStdString();
    EXPECT_EQ(study(c), "1") << out(c).toStdString();
    // Red's press finds the button off: no study window.
    const qsizetype none = out(b).count(QStringLiteral("ui: ccstudydlg none"));
    say(b, "ccpress Btn_RStudy");
    say(b, "ccstudydlg");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).count(QStringLiteral("ui: ccstudydlg none")) > none; }, 10000))
        << out(b).toStdString();

    // The watcher's window follows the game.
    say(c, QStringLiteral("roombtn %1 Btn_RStudy press").arg(roomNum));
    TRoom dlg;
    ASSERT_TRUE(dump_StateIs(
        c, "ccstudydlg", "ccstudydlg", [](const TRoom &r) { return r.value("moves") == "1"; }, dlg))
        << out(c).toStdString();
    move(a, "10001", 1, 0, 2, 2);
    move(b, "10002", 7, 9, 6, 7);
    move(a, "10001", 7, 0, 6, 2);
    EXPECT_TRUE(dump_StateIs(
        c, "ccstudydlg", "ccstudydlg", [](const TRoom &r) { return r.value("moves") == "4"; }, dlg))
        << out(c).toStdString();
    // An agreed take-back: two moves off the game and off the window's record.
    say(b, "ccpress Btn_Regret");
    ASSERT_TRUE(frame(true, "10001", 0, 20103)) << out(a).toStdString();
    EXPECT_TRUE(dump_StateIs(
        c, "ccstudydlg", "ccstudydlg", [](const TRoom &r) { return r.value("moves") == "2"; }, dlg))
        << out(c).toStdString();
    EXPECT_EQ(study(a), "0") << out(a).toStdString();

    // Red resigns: now both players may study the game.
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "RL-"; })) << out(w).toStdString();
        EXPECT_EQ(study(w), "1") << out(w).toStdString();
    }
}

// Black resigns while his clock runs: red's clock gives way to the win picture and black's stands
// unlit on both players' screens and a watcher's; no clock is shown running once the game is over.
TEST_F(E2ECChessPlay, NoClockIsLitOnceTheGameIsOver)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
    move(b, "10002", 1, 9, 2, 7);
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("lit") == "b"; })) << out(w).toStdString();
    say(a, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10001", 0, 20106)) << out(a).toStdString();
    for (int w : {a, b, c}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "4"; })) << out(w).toStdString();
        EXPECT_EQ(last.value("result"), "RL+");
        EXPECT_EQ(last.value("lit"), "-") << "screen " << w;
    }
    screen(a, QStringLiteral("e2e_cchess_over_clocks.png"));
}

TEST_F(E2ECChessPlay, WatcherAfterTheGameReadsItsPlayersTermsAndResult)
{
    ASSERT_NO_FATAL_FAILURE(startGame({{0, "ccterms agree", 0, 20051},
                                       {1, "ccterms edit stone_col=idx:0 regret=on", 1, 20054},
                                       {0, "ccterms agree", 0, 20056}}));
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "RL-"; })) << out(w).toStdString();
    // What the players read: the names with levels, and the terms, each as they have it.
    const TRoom players = room(a);
    const QString played = memo_Text(a);
    const QString type =
        played.contains(e2e_LangText("GAME_TPFDSP")) ? e2e_LangText("GAME_TPFDSP") : e2e_LangText("GAME_TPCONT");
    const QString step = e2e_LangText("GAME_ONESTEPADSEC") + " : ";
    const QString regret = e2e_LangText("GAME_PMTREGRET") + " :";
    ASSERT_TRUE(played.contains(type) && played.contains(step) && played.contains(regret)) << played.toStdString();
    const QString limit = played.mid(played.indexOf(type) + type.size()).section(" ; ", 0, 0).trimmed();
    const QString seconds = played.mid(played.indexOf(step) + step.size()).section(' ', 0, 0);
    const QString times =
        played.mid(played.indexOf(regret) + regret.size()).section(e2e_LangText("GAME_COUNTCAP"), 0, 0).trimmed();
    ASSERT_FALSE(limit.isEmpty()) << played.toStdString();
    ASSERT_GT(times.toInt(), 0) << played.toStdString();
    const auto label = [&](const char *key) { return QString(players.value(key)).replace('_', ' '); };

    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
    ASSERT_TRUE(roomIs(c, [&](const TRoom &r) {
        return r.value("result") == "RL-" && r.value("moves") == players.value("moves");
    })) << out(c).toStdString();
    const QString info = memo_Text(c);
    for (const QString &want : {e2e_LangText("GAME_RED") + " : " + label("rdname"),
                                e2e_LangText("GAME_BLACK") + " : " + label("bkname"), type, limit, step + seconds,
                                e2e_LangText("GAME_PMTREGRET") + " : " + times + " " + e2e_LangText("GAME_COUNTCAP"),
                                e2e_LangText("CAP_SGFRESULT") + " : " + e2e_LangText("MSG_GMOVRDF_L")})
        EXPECT_TRUE(info.contains(want)) << want.toStdString() << "\n" << info.toStdString();
    EXPECT_FALSE(info.contains(e2e_LangText("CAP_SGFDATE"))) << info.toStdString();
    // The result closes the block, once.
    EXPECT_TRUE(info.endsWith(e2e_LangText("MSG_GMOVRDF_L"))) << info.toStdString();
    EXPECT_EQ(info.count(e2e_LangText("MSG_GMOVRDF_L")), 1) << info.toStdString();
    EXPECT_EQ(room(c).value("rdname"), players.value("rdname"));
    screen(c, QStringLiteral("e2e_cchess_late_watcher.png"));
}

// Red's link stalls on his turn, his move goes into it and is lost on the way, then the link breaks:
// his box says that the move did not reach the server, and his board shows the server's moves.
TEST_F(E2ECChessPlay, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    const TRoom before = room(b);
    srv.stalled_Users.insert("10002");
    const int sent = count(true, "10002", 0, 20101);
    say(b, "ccclick 2 7");
    say(b, "ccclick 1 9");
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("moves").endsWith("2,7,1,9"); })) << out(b).toStdString();
    srv.drop_User("10002");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains(lost); }, 20000)) << out(b).toStdString();
    EXPECT_TRUE(out(b).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = room(b);
    EXPECT_EQ(after.value("moves"), before.value("moves")) << out(b).toStdString();
    EXPECT_EQ(after.value("turn"), before.value("turn"));
    EXPECT_TRUE(after.value("memo").contains(lost)) << after.value("memo").toStdString();
    EXPECT_EQ(count(true, "10002", 0, 20101), sent);
    say(b, "failbox");
    EXPECT_TRUE(progs[size_t(b)]->wait_Ended(30000)) << out(b).toStdString();
}

// Red's program dies and comes back while black leaves both notices (red lost the line, red is back)
// unanswered: red's next move reaches black's board with the notices still up.
TEST_F(E2ECChessPlay, OpponentsMoveGoesOnBehindOpenNotices)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    say(a, "boxes real");
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    const int gone = int(frames.size());
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    b = runPexa("10002", 1);
    say(b, "boxes yes");
    ASSERT_TRUE(frame(false, "10001", 1, 20216, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "2" && r.value("turn") == "1"; }))
        << out(b).toStdString();
    move(b, "10002", 2, 7, 1, 9);
    const TE2EState shown = dump_State(a, "notices", "notices", "texts");
    EXPECT_TRUE(shown.value("texts").contains(e2e_LangText("MSG_DISCTCOMBACK"))) << shown.value("texts").toStdString();
}

// Red's program dies and comes back on black's turn, with a watcher in the room: the notice that
// red is back comes up while black's clock runs again, and black's move goes through it to red
// and the watcher; the notice stays up until its own count-down or button.
TEST_F(E2ECChessPlay, NoticeOfTheReturnLeavesTheBoardToThePlayerOnMove)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    c = runPexa("10003", kCChess);
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 logged in")) && frame(false, "10003", 1, 115));
    ASSERT_NO_FATAL_FAILURE(watch(kCChess, c, roomNum));
    ASSERT_TRUE(frame(false, "10003", 1, 20202)) << out(c).toStdString();
    say(a, "boxes real");
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    move(b, "10002", 2, 7, 1, 9);
    const int gone = int(frames.size());
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    b = runPexa("10002", kCChess);
    say(b, "boxes yes");
    ASSERT_TRUE(frame(false, "10001", 1, 20216, gone)) << out(a).toStdString();
    const QString back = e2e_LangText("MSG_DISCTCOMBACK");
    TE2EState up;
    ASSERT_TRUE(dump_StateIs(
        a, "notices", "notices", [&](const TE2EState &s) { return s.value("texts").contains(back); }, up, 10000,
        "texts"))
        << out(a).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "2" && r.value("turn") == "1"; }))
        << out(a).toStdString();
    screen(a, "e2e_cchess_return_notice.png");
    ASSERT_NO_FATAL_FAILURE(move(a, "10001", 2, 2, 1, 0));
    EXPECT_FALSE(out(a).contains("ui: click not possible"));
    EXPECT_TRUE(dump_State(a, "notices", "notices", "texts").value("texts").contains(back));
    screen(a, "e2e_cchess_return_notice_moved.png");
}

// Red's chariot checks black's king again and again from a10 and a9 while the king steps between
// d10 and d9: with black's eighteenth move red is warned that one more such move loses. The rule
// note comes up while red's clock runs, over the room's side panel, and red's move on the board
// goes through while it is up.
TEST_F(E2ECChessPlay, RuleNoteLeavesTheBoardToThePlayerOnMove)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    say(b, "boxes real");
    const int plies[][4] = {{0, 9, 0, 8}, {0, 0, 0, 1}, {0, 8, 3, 8}, {0, 1, 8, 1}, {3, 8, 3, 1},
                            {1, 0, 2, 2}, {3, 1, 0, 1}, {2, 0, 4, 2}, {1, 9, 2, 7}, {3, 0, 4, 1},
                            {0, 1, 0, 2}, {4, 0, 3, 0}, {0, 2, 0, 0}, {3, 0, 3, 1}, {0, 0, 0, 1},
                            {3, 1, 3, 0}, {0, 1, 0, 0}, {3, 0, 3, 1}, {0, 0, 0, 1}};
    for (int i = 0; i < 18; ++i) {
        const int *p = plies[i];
        ASSERT_NO_FATAL_FAILURE(move(i % 2 == 0 ? b : a, i % 2 == 0 ? "10002" : "10001", p[0], p[1], p[2], p[3]));
    }
    const QString note = e2e_LangText("CGR_LAST_F");
    TE2EState up;
    ASSERT_TRUE(dump_StateIs(
        b, "notices", "notices", [&](const TE2EState &s) { return s.value("texts").contains(note); }, up, 15000,
        "texts"))
        << out(b).toStdString();
    screen(b, "e2e_cchess_play_rulenote.png");
    const int *p = plies[18];
    ASSERT_NO_FATAL_FAILURE(move(b, "10002", p[0], p[1], p[2], p[3]));
    EXPECT_FALSE(out(b).contains("ui: click not possible"));
    EXPECT_TRUE(dump_State(b, "notices", "notices", "texts").value("texts").contains(note));
}

// The horses shuttle: red reads the repetition warning at ply 8 in the do-not-remind box and ticks
// it. Black's other horse begins the same shuttle with red's: the next warning, at ply 16, comes into
// red's chat pane as the rule notice of the other rooms, with its picture, and no box opens.
TEST_F(E2ECChessPlay, RuleNoteNotRemindedAgainComesToTheChatPaneAsTheRuleNotice)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    say(b, "boxes real");
    const int plies[][4] = {{1, 9, 2, 7}, {1, 0, 2, 2}, {2, 7, 1, 9}, {2, 2, 1, 0}, {1, 9, 2, 7}, {1, 0, 2, 2},
                            {2, 7, 1, 9}, {2, 2, 1, 0}, {7, 9, 6, 7}, {7, 0, 6, 2}, {6, 7, 7, 9}, {6, 2, 7, 0},
                            {7, 9, 6, 7}, {7, 0, 6, 2}, {6, 7, 7, 9}, {6, 2, 7, 0}};
    const auto ply = [&](int i) {
        const int *m = plies[i];
        if (i % 2 == 0)
            move(b, "10002", m[0], m[1], m[2], m[3]);
        else
            move(a, "10001", m[0], m[1], m[2], m[3]);
    };
    const auto pictures = [this](const TE2EState &s) { return s.value("n").toInt(); };
    TE2EState seen;
    for (int i = 0; i < 8; ++i)
        ASSERT_NO_FATAL_FAILURE(ply(i));
    ASSERT_TRUE(dump_StateIs(
        b, "notices", "notices", [](const TE2EState &s) { return s.value("n").toInt() > 0; }, seen, 15000, "texts"))
        << out(b).toStdString();
    const qsizetype from = out(b).size();
    say(b, "ccnotremind");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf("ui: ccnotremind n=1", from) >= 0; }, 15000))
        << out(b).toStdString();
    EXPECT_EQ(pictures(dump_State(b, "ccchathtml gmnt_1.gif", "ccchathtml")), 0);
    for (int i = 8; i < 16; ++i)
        ASSERT_NO_FATAL_FAILURE(ply(i));
    EXPECT_TRUE(dump_StateIs(
        b, "ccchathtml gmnt_1.gif", "ccchathtml", [&](const TE2EState &s) { return pictures(s) > 0; }, seen, 15000))
        << dump_State(b, "ccchat", "ccchat", "text").value("text").toStdString();
    EXPECT_EQ(dump_State(b, "notices", "notices", "texts").value("n"), "0") << "no further box";
}

// Red's machine slept for four seconds on his turn: the server's clock ran on, red's did not, and
// his move claims more time than he has. The stand-in, which keeps each side's clock, relays the
// move with the time red really has, and red's own clock takes it from the echo of the own move:
// both players see the same red clock.
TEST_F(E2ECChessPlay, OwnClockTakesTheServersTimeFromTheEchoOfTheOwnMove)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    // A stopped process would not do: the steady clock runs on through SIGSTOP, and the room
    // catches up as soon as its timer fires.
    const int srvIdx = srv.game_SrvOf("10002", kCChess);
    ASSERT_GE(srvIdx, 0);
    ASSERT_TRUE(standin_CChsTakeSeconds(srv, srvIdx, roomNum, 0, 4));
    move(b, "10002", 1, 9, 2, 7);
    const QRegularExpression claim(QStringLiteral("^cchess room \\d+: 10002 claims (\\d+) s, has (\\d+) s$"));
    int told = -1, has = -1;
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            for (const QString &e : events)
                if (const auto m = claim.match(e); m.hasMatch()) {
                    told = m.captured(1).toInt();
                    has = m.captured(2).toInt();
                    return true;
                }
            return false;
        },
        10000))
        << events.join('\n').toStdString();
    EXPECT_GE(told - has, 2) << "red's clock stood still";
    const QString shown = QStringLiteral("%1:%2:%3")
                              .arg(has / 3600, 2, 10, QLatin1Char('0'))
                              .arg((has / 60) % 60, 2, 10, QLatin1Char('0'))
                              .arg(has % 60, 2, 10, QLatin1Char('0'));
    for (int w : {b, a})
        EXPECT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("rdclock") == shown; }))
            << last.value("rdclock").toStdString() << " for " << shown.toStdString() << "\n"
            << out(w).toStdString();
}

// Black thinks, offers a draw and red reads the question three seconds before he agrees: both
// players and a watcher end on the same clocks, and no program complains on starting the game.
// Black asks to take back; Red keeps the question open while a second watcher comes in, then
// agrees: the players, the first watcher and the newcomer show the same clocks, within the spans in
// which each screen stood and restarted them.
TEST_F(E2ECChessPlay, TakeBackClocksAgreeForAWatcherWhoComesDuringTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(startGame({{0, "ccterms agree", 0, 20051},
                                       {1, "ccterms edit stone_col=idx:0 regret=on", 1, 20054},
                                       {0, "ccterms agree", 0, 20056}}));
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 logged in")));
    ASSERT_TRUE(frame(false, "10003", 1, 20202)) << out(c).toStdString();
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    move(b, "10002", 2, 7, 1, 9);
    e2e_WaitUntil([] { return false; }, 2000);
    auto shows = [&](int w, const char *key) {
        TE2EState st;
        return dump_StateIs(
            w, "roomtext " + e2e_LangText(key), "roomtext", [](const TE2EState &r) { return r.value("found") == "1"; },
            st);
    };
    say(b, "boxes yes held");
    const qint64 asked = e2e_Now();
    say(a, "ccpress Btn_Regret");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: box held"); }, 20000)) << out(b).toStdString();
    ASSERT_TRUE(shows(c, "MSG_APPREGRET")) << out(c).toStdString();
    spread.add(asked, e2e_Now());
    int d = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10010", roomNum, d));
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10010 logged in")));
    ASSERT_TRUE(frame(false, "10010", 1, 20202)) << out(d).toStdString();
    ASSERT_TRUE(shows(d, "MSG_APPREGRET")) << out(d).toStdString();
    // Red reads the question a while longer.
    e2e_WaitUntil([] { return false; }, 3000);
    const qint64 agreed = e2e_Now();
    say(b, "boxes release");
    ASSERT_TRUE(frame(true, "10002", 0, 20103, 0, {}, 10000)) << out(b).toStdString();
    say(b, "boxes yes");
    for (int w : {a, b, c, d})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) {
            return r.value("moves").count(';') == 0 && !r.value("moves").isEmpty();
        })) << out(w).toStdString();
    spread.add(agreed, e2e_Now());
    auto secs = [](const QString &t) {
        int s = 0;
        for (const QString &f : t.split(':'))
            s = s * 60 + f.toInt();
        return s;
    };
    const qint64 read = e2e_Now();
    const TRoom ra = room(a);
    for (int w : {b, c, d}) {
        const TRoom r = room(w);
        for (const char *k : {"rdclock", "bkclock"})
            EXPECT_LE(qAbs(secs(r.value(k)) - secs(ra.value(k))), slack() + e2e_SecondsSince(read))
                << k << " on screen " << w << ": " << r.value(k).toStdString() << " / " << ra.value(k).toStdString();
    }
}

TEST_F(E2ECChessPlay, DrawClocksAgreeForPlayersAndWatcher)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
    ASSERT_TRUE(event(QStringLiteral("game 2001: 10003 logged in")));
    ASSERT_TRUE(frame(false, "10003", 1, 20202)) << out(c).toStdString();
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    move(b, "10002", 2, 7, 1, 9);
    e2e_WaitUntil([] { return false; }, 2000);
    say(b, "boxes yes 3000");
    // Black's clock stands on each screen once his offer reached it: the question box on red's,
    // the note on the watcher's.
    const qsizetype offered = out(b).size();
    const qint64 press = e2e_Now();
    say(a, "ccpress Btn_StandOff");
    ASSERT_TRUE(frame(false, "10002", 1, 20108, 0, {}, 15000)) << out(b).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf("box: ", offered) >= 0; }, 20000)) << out(b).toStdString();
    TE2EState note;
    ASSERT_TRUE(dump_StateIs(
        c, "roomtext " + e2e_LangText("CAP_STANDOFF"), "roomtext",
        [](const TE2EState &r) { return r.value("found") == "1"; }, note))
        << out(c).toStdString();
    spread.add(press, e2e_Now());
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; }))
            << out(w).toStdString();
    const TRoom ra = room(a);
    EXPECT_EQ(ra.value("result"), room(c).value("result"));
    auto secs = [](const QString &t) {
        int s = 0;
        for (const QString &f : t.split(':'))
            s = s * 60 + f.toInt();
        return s;
    };
    for (int w : {b, c}) {
        const TRoom r = room(w);
        for (const char *k : {"rdclock", "bkclock"})
            EXPECT_LE(qAbs(secs(r.value(k)) - secs(ra.value(k))), slack())
                << k << " on screen " << w << ": " << r.value(k).toStdString() << " / " << ra.value(k).toStdString();
    }
    for (int w : {a, b, c})
        EXPECT_FALSE(out(w).contains("invalid nullptr parameter")) << out(w).toStdString();
    // The offerer read his count of offers left as a notice of the room, behind its marker; every
    // screen shows the result as the result notice, with its picture.
    const QString left =
        e2e_LangText("MSG_GMRMSTDOFF").replace(QStringLiteral("%1%"), "3").replace(QStringLiteral("%2%"), "2");
    const QString chat = dump_State(a, "ccchat", "ccchat", "text").value("text").replace(QChar(0xa0), ' ');
    const QString line = chat.split('|').filter(left).value(0).trimmed();
    EXPECT_TRUE(line.startsWith(QStringLiteral("> "))) << chat.toStdString();
    for (int w : {a, b, c}) {
        TE2EState html;
        EXPECT_TRUE(dump_StateIs(
            w, "ccchathtml gmnt_3.gif", "ccchathtml", [](const TE2EState &s) { return s.value("n") == "1"; }, html))
            << w << ": " << html.value("n").toStdString();
    }
    const QString shot = e2e_Artifact("e2e_cchess_draw_watcher.png");
    EXPECT_TRUE(shot_Taken(c, "shot", shot, "ui: shot " + shot));
}

// The same games with 10003 a manager.
class E2ECChessPlayManaged : public E2ECChessPlay
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_StandinWithManager()); }
};

// A manager watching sends red (10002) out of his running game on his turn: red has fled and lost
// at once, on black's screen and on the manager's; no clock is left running there.
TEST_F(E2ECChessPlayManaged, PlayerSentOutOfHisRunningGameLosesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
    ASSERT_TRUE(frame(false, "10003", 1, 20202)) << out(c).toStdString();
    move(b, "10002", 1, 9, 2, 7);
    move(a, "10001", 1, 0, 2, 2);
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("lit") == "r"; })) << out(a).toStdString();

    const int mark = int(frames.size());
    say(c, QStringLiteral("roommenu %1 10002 MENU_MNGOPCP/MENU_TICKOFFRM").arg(roomNum));
    ASSERT_TRUE(frame(false, "10002", 1, 2001, mark)) << out(c).toStdString();
    const QString fled = e2e_LangText("MSG_GMOVESC_BW");
    QMap<int, QString> held;
    for (int w : {a, c}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "RE-" && r.value("mode") == "4"; }))
            << w << ": " << out(w).toStdString();
        held[w] = last.value("rdclock");
        EXPECT_TRUE(memo_Text(w).contains(fled)) << memo_Text(w).toStdString();
    }
    // Red's clock, which ran when he was sent out, stands on both screens.
    EXPECT_FALSE(
        e2e_WaitUntil([&] { return room(a).value("rdclock") != held[a] || room(c).value("rdclock") != held[c]; }, 2500))
        << held[a].toStdString() << " " << held[c].toStdString();
    EXPECT_EQ(count(true, "10001", 0, 1203), 0);
    screen(a, QStringLiteral("e2e_cchess_sent_out_black.png"));
}

// A diagram the manager sends into the finished room reaches the players' chat panes with his
// icon and his bracketed level, as the main window gives them for any chat line; one a player
// sends carries his level so too.
TEST_F(E2ECChessPlayManaged, DiagramLineCarriesTheSendersIconAndLevel)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    say(b, "ccpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 20106)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "4"; })) << out(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kCChess, "10003", roomNum, c));
    const auto chat = [this](int who) { return dump_State(who, "ccchat", "ccchat", "text").value("text"); };
    const auto line = [&](int who, const QString &note) {
        QString text;
        e2e_WaitUntil(
            [&] {
                text = chat(who);
                return text.contains(note);
            },
            15000);
        return text.split('|').filter(note).value(0);
    };
    say(c, "ccdgm the manager looks");
    const QString mnick = srv.cfg.find_ById("10003")->nick;
    for (int w : {a, b}) {
        const QString l = line(w, "the manager looks");
        ASSERT_FALSE(l.isEmpty()) << out(w).toStdString();
        EXPECT_TRUE(l.contains(mnick + QString::fromUtf8(" 【"))) << l.toStdString();
        TE2EState html;
        ASSERT_TRUE(dump_StateIs(
            w, "ccchathtml usicon/-1.bmp", "ccchathtml", [](const TE2EState &s) { return s.value("n") == "1"; }, html))
            << out(w).toStdString();
    }
    say(b, "ccdgm the red horse");
    const QString l = line(a, "the red horse");
    ASSERT_FALSE(l.isEmpty()) << out(a).toStdString();
    EXPECT_TRUE(l.contains(srv.cfg.find_ById("10002")->nick + QString::fromUtf8(" 【"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QString::fromUtf8("】"))) << l.toStdString();
    say(a, QStringLiteral("usfront %1").arg(roomNum));
    say(a, "raise");
    screen(a, QStringLiteral("e2e_cchess_diagram_icon.png"));
}

} // namespace e2ecchessplay
