// Two real chess clients play through the stand-in, driven through their test command files
// (CKZUiScript_IChs.cpp): the invitation, the game conditions, the colours, moves checked on the
// stand-in's board and shown on both boards, a resignation, and each player's saved record read
// back to the same moves and result; castling judged alike on both boards where a rook died on
// its corner, and another program's diagram opened in the study window.
#include "CE2EGames.h"
#include "CE2EChessRecord.h"
#include "CTenroUserDirs.h"
#include "CKZICBoard.h"
#include "CKZICQiPu.h"
#include "CStandinIChsGame.h"
#include "CTENROSEROBJ.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <tuple>
#include <gtest/gtest.h>

#include <algorithm>

namespace e2eichsplay {

using TRoom = TE2EState;
// The stand-in's server that the chess client (game kind 2) talks to.
constexpr int kChessServer = 2;
constexpr int kChess = 2;

class E2EIChsPlay : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }

    // The chess room as the client prints it for "icroom"; empty when nothing came in time.
    TRoom room(int who) { return dump_State(who, QStringLiteral("icroom"), QStringLiteral("icroom")); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("icroom"), QStringLiteral("icroom"), pred, last, ms);
    }
    // A move clicked on the mover's board and seen on both boards. The clock the mover reported
    // with it is his own count of his turns; the stand-in counts each turn from its relay of the
    // last move (or the start) to the move's arrival, so that it is longer by the spans in lag
    // (the relay on its way to his screen, his move on its way back, questions the same) and
    // shorter only by those in early (his screen began the game before the stand-in had his
    // start); beyond them, a second of rounding.
    void play(int who, const char *from, const char *to, int plies)
    {
        const QString uid = uids.value(who);
        const int col = plies % 2 == 1 ? KZIC_COL_WHITE : KZIC_COL_BLACK;
        // A click while the last move still slides across the board is ignored, as a player's is.
        ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("moving") == "0"; })) << out(who).toStdString();
        tookUp(who);
        const int mark = frames.size();
        say(who, QStringLiteral("icclick %1").arg(QLatin1String(from)));
        clicked = e2e_Now();
        say(who, QStringLiteral("icclick %1").arg(QLatin1String(to)));
        ASSERT_NO_FATAL_FAILURE(moved(who, plies, mark));
        TStandinIChsClock c;
        ASSERT_TRUE(standin_IChsClock(kChessServer, roomNum, col, c));
        // Measured after the move: the mover's clock stands still until his next turn.
        EXPECT_GE(c.reported - c.measured, -1 - early[col].secs())
            << from << "-" << to << " reported " << c.reported << " measured " << c.measured << " early "
            << early[col].ms << " ms";
        EXPECT_LE(c.reported - c.measured, 1 + lag[col].secs())
            << from << "-" << to << " reported " << c.reported << " measured " << c.measured << " lag " << lag[col].ms
            << " ms";
    }
    // The move at plies, clicked by who (at clicked, frames from mark on), is on both boards: the
    // other's turn came with its relay, the mover's clock stood from his click, the stand-in's
    // from the move's arrival.
    void moved(int who, int plies, int mark)
    {
        const int other = who == a ? b : a;
        for (int w : {a, b}) {
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").toInt() == plies; }))
                << "ply " << plies << "\n"
                << out(w).toStdString();
            if (w == other)
                seen[other] = {frame_At(false, uids.value(other), 0, 30101, mark), e2e_Now()};
        }
        const qint64 in = frame_At(true, uids.value(who), 0, 30101, mark);
        ASSERT_GE(in, 0) << "ply " << plies;
        lag[plies % 2 == 1 ? KZIC_COL_WHITE : KZIC_COL_BLACK].add(clicked, in);
    }
    // A player's turn came with the last move the stand-in sent him, which his board showed by
    // the time seen holds (or now, for a move the test did not watch); counted once a turn.
    void tookUp(int who)
    {
        const qint64 relay = lastRelayTo(uids.value(who));
        if (relay < 0 || relay == counted.value(who, -1))
            return;
        counted[who] = relay;
        lag[colourOf(who)].add(relay, seen.value(who).first == relay ? seen.value(who).second : e2e_Now());
    }
    // When the stand-in last sent a player the other's move (-1 none; not the echo of his own,
    // which names him).
    qint64 lastRelayTo(const QString &uid) const
    {
        qint64 at = -1;
        for (const TE2EFrame &f : frames)
            if (!f.in && f.id == 30101 && f.who.endsWith(" " + uid) && !f.text.contains('"' + uid + '"'))
                at = f.at;
        return at;
    }
    int colourOf(int who) const { return who == a ? KZIC_COL_WHITE : KZIC_COL_BLACK; }
    // A player asks a question on his own turn (take-back, draw; the other's boxes answer it): his
    // clock stands from his press, the stand-in's from the question's arrival.
    void askOnTurn(int who, const char *button, int askId)
    {
        tookUp(who);
        asker = who;
        askMark = frames.size();
        const qint64 pressed = e2e_Now();
        say(who, QStringLiteral("icpress %1").arg(QLatin1String(button)));
        ASSERT_TRUE(frame(true, uids.value(who), 0, askId, askMark)) << out(who).toStdString();
        lag[colourOf(who)].add(pressed, frame_At(true, uids.value(who), 0, askId, askMark));
    }
    // The answer came: the clock runs again at the stand-in with its arrival, on the asker's
    // screen once it reached him, which ready (his room's state) shows.
    void answered(int answerId, const std::function<bool(const TRoom &)> &ready)
    {
        const QString uid = uids.value(asker);
        ASSERT_TRUE(frame(false, uid, 1, answerId, askMark)) << out(asker).toStdString();
        ASSERT_TRUE(roomIs(asker, ready)) << out(asker).toStdString();
        lag[colourOf(asker)].add(frame_At(false, uid, 1, answerId, askMark), e2e_Now());
    }
    int asker = -1, askMark = 0;
    // Black resigns; his question is answered by his boxes.
    void resignBlack()
    {
        const int mark = frames.size();
        say(b, "icpress Btn_ToLoss");
        ASSERT_TRUE(frame(true, "10002", 0, 30106, mark)) << out(b).toStdString();
    }
    // Invitation, conditions and colours: A (the owner) white, B black; both boards in play.
    void arrange()
    {
        ASSERT_NO_FATAL_FAILURE(start_Game(kChess, a, b, game));
        roomNum = game.room;
        // White's clock began on A's screen when he had B's agreement, before the stand-in had his
        // start.
        early[KZIC_COL_WHITE].add(game.asked, game.started);
        ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "2" && r.value("self") == "1"; }))
            << out(a).toStdString() << "\n----\n"
            << out(b).toStdString();
        ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "2" && r.value("self") == "2"; }))
            << out(b).toStdString();
        // Each player's user list shows both of them, himself too.
        for (int w : {a, b})
            EXPECT_TRUE(roomIs(w, [](const TRoom &r) {
                const QStringList u = r.value("users").split(QLatin1Char(','));
                return u.contains("10001") && u.contains("10002");
            })) << out(w).toStdString();
    }
    // Black came back: both clocks start again from the times last reported, at the stand-in with
    // the game it sent him, on his screen once he took that up (waited for by the caller).
    void blackBack(int gone)
    {
        for (TE2ELag *l : {lag, early})
            l[KZIC_COL_WHITE] = l[KZIC_COL_BLACK] = TE2ELag{};
        lag[KZIC_COL_BLACK].add(frame_At(false, "10002", 1, 30215, gone), e2e_Now());
        counted[b] = lastRelayTo("10002");
    }
    const QDateTime started = QDateTime::currentDateTime();
    QStringList savedRecords() { return e2e_SavedRecords({"*.icf", "*.ICF"}, started); }
    // Two chess clients logged in, their message boxes answered yes.
    void startPlayers()
    {
        a = runPexa("10001", kChess);
        b = runPexa("10002", kChess);
        for (const char *uid : {"10001", "10002"})
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(a, "boxes yes");
        say(b, "boxes yes");
    }
    // A asks to take back on his turn; B grants it: two plies off both boards.
    void takeBack(int plies)
    {
        ASSERT_NO_FATAL_FAILURE(askOnTurn(a, "Btn_Regret", 30102));
        ASSERT_TRUE(frame(true, "10002", 0, 30103, askMark)) << out(b).toStdString();
        ASSERT_NO_FATAL_FAILURE(answered(30103, [&](const TRoom &r) { return r.value("moves").toInt() == plies; }));
        ASSERT_TRUE(roomIs(b, [&](const TRoom &r) { return r.value("moves").toInt() == plies; }))
            << out(b).toStdString();
    }
    // The moves given as "e2e4 e7e5 ...", white's by A and black's by B, from ply first on.
    void playLine(const char *line, int first)
    {
        int ply = first;
        for (const QString &m : QString::fromLatin1(line).split(QLatin1Char(' '))) {
            const QByteArray f = m.left(2).toLatin1(), t = m.mid(2, 2).toLatin1();
            ASSERT_NO_FATAL_FAILURE(play(ply % 2 == 1 ? a : b, f.constData(), t.constData(), ply));
            ++ply;
        }
    }
    // Both boards show the same position and allow the same castlings.
    void sameBoards(const char *fen, const char *castle)
    {
        const TRoom ra = room(a), rb = room(b);
        EXPECT_EQ(ra.value("fen"), fen);
        EXPECT_EQ(rb.value("fen"), fen);
        EXPECT_EQ(ra.value("castle"), castle);
        EXPECT_EQ(rb.value("castle"), castle);
    }
    int a = -1, b = -1, roomNum = 0;
    qint64 clicked = -1; // the last move's click, as play() gave it
    TE2EGameStart game;
    TRoom last;
    // By colour (1 white, 2 black): the spans that the stand-in's count of a side's turns holds and
    // the side's own count may not, and the other way round.
    TE2ELag lag[3], early[3];
    // By player: the last move the stand-in sent him (when) and when his board showed it; the
    // last such move counted in lag.
    QMap<int, QPair<qint64, qint64>> seen;
    QMap<int, qint64> counted;
};

TEST_F(E2EIChsPlay, InvitationConditionsMovesResignationAndRecords)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());

    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    const TRoom ra = room(a), rb = room(b);
    EXPECT_EQ(ra.value("fen"), rb.value("fen"));
    EXPECT_EQ(ra.value("fen"), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");

    // Black resigns: white wins at both ends; the owner's room stays a play room.
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(b).toStdString();
    // Both read that Black resigned, not that his time ran out.
    for (int w : {a, b}) {
        const QString info = dump_State(w, "icinfo", "icinfo", "text").value("text");
        EXPECT_TRUE(info.contains(e2e_LangText("MSG_GMOVWTW_L"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("黑方认输"))) << info.toStdString();
        EXPECT_FALSE(info.contains(QStringLiteral("超时"))) << info.toStdString();
    }
    EXPECT_EQ(room(a).value("type"), "2");
    EXPECT_EQ(room(b).value("type"), "3");

    // Each player keeps his own record, though both save into one folder at the same time; both
    // read back to the same moves and result.
    ASSERT_TRUE(e2e_WaitUntil([&] { return savedRecords().size() >= 2; }, 10000))
        << savedRecords().join('\n').toStdString();
    EXPECT_EQ(savedRecords().size(), 2) << savedRecords().join('\n').toStdString();
    for (const QString &f : savedRecords()) {
        TKZICQiPu rec;
        ASSERT_EQ(rec.loadFromFile(f), 1) << f.toStdString();
        EXPECT_EQ(rec.stone_id.size(), 3) << f.toStdString();
        EXPECT_EQ(rec.game_result, "WL+") << f.toStdString();
    }
}

// A watcher comes in, Black resigns: what each of the three reads in the panes; the owner may
// review the game and the others follow him; the other player challenges the owner again from
// the room's user list.
TEST_F(E2EIChsPlay, AfterTheGameEachReadsClocksResultAndMayReviewOrChallengeAgain)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c));
    // The watcher finds himself in the room's user list beside the two players.
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) {
        const QStringList u = r.value("users").split(QLatin1Char(','));
        return r.value("moves") == "2" && u.contains("10001") && u.contains("10002") && u.contains("10003");
    })) << out(c).toStdString();
    // The study button: the players' stay disabled while they play, the watcher's is there.
    const auto studyEnabled = [&](int w) {
        const QString line = QStringLiteral("ui: roombtn %1 Btn_RStudy ").arg(roomNum);
        const qsizetype n = out(w).count(line);
        say(w, QStringLiteral("roombtn %1 Btn_RStudy").arg(roomNum));
        if (!e2e_WaitUntil([&] { return out(w).count(line) > n; }, 20000))
            return QStringLiteral("none");
        const QString o = out(w);
        return o.mid(o.lastIndexOf(line)).section(QStringLiteral("enabled="), 1).left(1);
    };
    EXPECT_EQ(studyEnabled(a), "0") << out(a).toStdString();
    EXPECT_EQ(studyEnabled(b), "0") << out(b).toStdString();
    EXPECT_EQ(studyEnabled(c), "1") << out(c).toStdString();

    // Black resigns while his own clock runs, as every screen shows it.
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("lit") == "b"; })) << out(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    // Everybody sees White's win flag on White's pane and Black's time left on his clock, which
    // no longer looks running.
    const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    for (int w : {a, b, c}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(w).toStdString();
        EXPECT_EQ(last.value("lit"), "-") << "screen " << w;
        const TRoom p = dump_State(w, "icpanes", "icpanes");
        EXPECT_EQ(p.value("flag"), "WT") << out(w).toStdString();
        EXPECT_TRUE(clock.match(p.value("bk")).hasMatch()) << p.value("bk").toStdString();
        EXPECT_NE(p.value("bk"), "0");
        // The result reaches the chat pane as the result notice, with its picture.
        EXPECT_TRUE(dump_State(w, "icchatpics", "icchatpics").value("pics").split(',').contains("gmnt_3.gif"))
            << w << ": " << out(w).toStdString();
        // After the game everybody may study it.
        EXPECT_EQ(studyEnabled(w), "1") << w << ": " << out(w).toStdString();
    }
    // The owner may review the game he played; the others have no review button.
    TRoom p;
    EXPECT_TRUE(dump_StateIs(
        a, "icpanes", "icpanes", [](const TRoom &r) { return r.value("fupan") == "1"; }, p))
        << out(a).toStdString();
    for (int w : {b, c})
        EXPECT_EQ(dump_State(w, "icpanes", "icpanes").value("fupan"), "-") << out(w).toStdString();
    // He starts it: the other player and the watcher follow into the replay of the game.
    say(a, "icpress Btn_BgDiscuss");
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "5"; })) << out(w).toStdString();
    // Pictures of the three screens when a folder is named for them.
    if (const QString dir = qEnvironmentVariable("TENRO_E2E_SHOT"); !dir.isEmpty())
        for (int w : {a, b, c}) {
            say(w, QStringLiteral("shot %1/ichs-result-%2.png").arg(dir).arg(w));
            e2e_WaitUntil([&] { return out(w).contains("ui: shot"); }, 10000);
        }

    // Black challenges White from the room's user list: the challenge reaches White, whose yes
    // opens a new room for both.
    const int again = frames.size();
    say(b, "icusmenu 10001");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: icusmenu shown=1 enabled=1"); }, 20000))
        << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 30004, again)) << out(b).toStdString();
    ASSERT_TRUE(shows(a, "answer")) << out(a).toStdString();
    say(a, "answer accept");
    ASSERT_TRUE(frame(false, "10002", 1, 30007, again)) << out(a).toStdString();
}

// A watcher who comes after the game reads its players with their levels, its terms and its
// result; he is shown no clock time the room does not know.
TEST_F(E2EIChsPlay, WatchersAfterTheGameReadItsPlayersTermsAndResult)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(w).toStdString();
    // What the players read of the terms, each line as they have it.
    const QString played = dump_State(a, "icinfo", "icinfo", "text").value("text");
    const QString type =
        played.contains(e2e_LangText("GAME_TPFDSP")) ? e2e_LangText("GAME_TPFDSP") : e2e_LangText("GAME_TPCONT");
    const QString step = e2e_LangText("GAME_ONESTEPADSEC") + " : ";
    ASSERT_TRUE(played.contains(type) && played.contains(step)) << played.toStdString();
    const QString limit = played.mid(played.indexOf(type) + type.size()).section(" ; ", 0, 0).trimmed();
    const QString seconds = played.mid(played.indexOf(step) + step.size()).section(' ', 0, 0);
    ASSERT_FALSE(limit.isEmpty()) << played.toStdString();
    const auto nick = [&](const char *uid) { return srv.config().find_ById(uid)->nick; };
    const auto readsTheGame = [&](int w) {
        const QString info = dump_State(w, "icinfo", "icinfo", "text").value("text");
        for (const QString &want :
             {e2e_LangText("GAME_WHITE") + " : " + nick("10001"), e2e_LangText("GAME_BLACK") + " : " + nick("10002"),
              type, limit, step + seconds, e2e_LangText("GAME_PMTREGRET") + " : 3 " + e2e_LangText("GAME_COUNTCAP"),
              e2e_LangText("CAP_SGFRESULT") + " : "})
            EXPECT_TRUE(info.contains(want)) << want.toStdString() << "\n" << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("黑方认输"))) << info.toStdString();
        // White's flag; no clock reads a time the room's state did not carry.
        const TRoom p = dump_State(w, "icpanes", "icpanes");
        EXPECT_EQ(p.value("flag"), "WT") << out(w).toStdString();
        EXPECT_EQ(p.value("wt"), "-");
        EXPECT_EQ(p.value("bk"), "-");
    };
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("result") == "WL+" && r.value("moves") == "2"; }))
        << out(c).toStdString();
    readsTheGame(c);
    // Both players' rows carry their side's mark, the loser's too, white first.
    EXPECT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("marked") == "10001,10002"; }))
        << last.value("marked").toStdString();
    say(c, "raise");
    screen(c, "e2e_ichs_late_watcher.png");
}

// The owner reviews the game and hands the review to the other player, then takes it back: every
// screen names who leads it, and the others read who got it and that the owner took it back; the
// other player's board keeps no mark of his mouse.
TEST_F(E2EIChsPlay, ReviewNarratorIsNamedOnEveryScreenAndHandOversAreTold)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c));
    ASSERT_NO_FATAL_FAILURE(playLine("e2e4 e7e5", 1));
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    TRoom p;
    ASSERT_TRUE(dump_StateIs(
        a, "icpanes", "icpanes", [](const TRoom &r) { return r.value("fupan") == "1"; }, p))
        << out(a).toStdString();
    say(a, "icpress Btn_BgDiscuss");
    const QString cap = e2e_LangText("CAP_FUPANCHGNOWUS") + " :";
    auto narrator = [&](int w, const QString &nick) {
        return dump_StateIs(
            w, "icpanes", "icpanes", [&](const TRoom &r) { return r.value("chg") == cap + nick; }, p, 20000, "chg");
    };
    auto chat = [&](int w) { return dump_State(w, "icchat", "icchat", "pane").value("pane"); };
    for (int w : {a, b, c})
        EXPECT_TRUE(narrator(w, QStringLiteral("棋友甲"))) << w << ": " << p.value("chg").toStdString();
    // the challenger's tools of the review, switched off while the owner leads it
    say(b, "raise");
    screen(b, "e2e_ichs_review_challenger.png");

    const QString got = QStringLiteral("棋友乙 ") + e2e_LangText("MSG_BESELEDFUPAN");
    say(a, "icusmenu 10002 give");
    for (int w : {a, b, c})
        EXPECT_TRUE(narrator(w, QStringLiteral("棋友乙"))) << w << ": " << p.value("chg").toStdString();
    for (int w : {b, c})
        EXPECT_TRUE(e2e_WaitUntil([&] { return chat(w).contains(got); }, 20000)) << w << ": " << chat(w).toStdString();
    // The owner gave it himself: no line for him.
    EXPECT_FALSE(chat(a).contains(e2e_LangText("MSG_BESELEDFUPAN"))) << chat(a).toStdString();
    // The new narrator studies with his mouse over a square: its mark goes when the power does.
    const auto hovered = [&](bool on) {
        return dump_StateIs(
            b, "icmarks", "icmarks", [&](const TRoom &r) { return r.value("sts").split(',').contains("a6") == on; }, p);
    };
    say(b, "icpress Btn_Study");
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "6"; })) << out(b).toStdString();
    say(b, "ichover a6");
    EXPECT_TRUE(hovered(true)) << p.value("sts").toStdString();

    say(a, "icpress Btn_RecPower");
    for (int w : {a, b, c})
        EXPECT_TRUE(narrator(w, QStringLiteral("棋友甲"))) << w << ": " << p.value("chg").toStdString();
    const QString back = e2e_LangText("MSG_RMOWNERRCFPPW");
    for (int w : {b, c})
        EXPECT_TRUE(e2e_WaitUntil([&] { return chat(w).contains(back); }, 20000)) << w << ": " << chat(w).toStdString();
    EXPECT_FALSE(chat(a).contains(back)) << chat(a).toStdString();
    EXPECT_TRUE(hovered(false)) << p.value("sts").toStdString();
    if (const QString dir = qEnvironmentVariable("TENRO_E2E_SHOT"); !dir.isEmpty())
        for (int w : {a, c}) {
            say(w, QStringLiteral("shot %1/ichs-narrator-%2.png").arg(dir).arg(w));
            e2e_WaitUntil([&] { return out(w).contains("ui: shot"); }, 10000);
        }
}

// The owner studies the game in its review with the other player and a watcher in the room and
// puts three letter marks, each once the others have the one before: every screen, his own
// included, letters them A, B and C on their squares.
TEST_F(E2EIChsPlay, ReviewLetterMarksAreLetteredInTurnOnEveryScreen)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c));
    ASSERT_NO_FATAL_FAILURE(playLine("e2e4 e7e5", 1));
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    TRoom p;
    ASSERT_TRUE(dump_StateIs(
        a, "icpanes", "icpanes", [](const TRoom &r) { return r.value("fupan") == "1"; }, p))
        << out(a).toStdString();
    say(a, "icpress Btn_BgDiscuss");
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "5"; })) << out(w).toStdString();
    say(a, "icpress Btn_Study");
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "6"; })) << out(w).toStdString();
    say(a, "icmark on");
    const auto marksAre = [&](int w, const QString &want) {
        return dump_StateIs(
            w, "icmarks", "icmarks", [&](const TRoom &r) { return r.value("marks") == want; }, p, 20000, "marks");
    };
    QString want;
    for (const char *sq : {"d4", "c5", "f6"}) {
        const int mark = frames.size();
        want += (want.isEmpty() ? QString() : QStringLiteral(";")) + QChar(char16_t(u'A' + want.count('@'))) + '@' + sq;
        say(a, QStringLiteral("icclick %1").arg(QLatin1String(sq)));
        // The room heard it, the owner too.
        ASSERT_TRUE(frame(false, "10001", 1, 30266, mark)) << out(a).toStdString();
        for (int w : {b, c})
            ASSERT_TRUE(marksAre(w, want)) << sq << " on " << w << ": " << p.value("marks").toStdString();
    }
    for (int w : {a, b, c})
        EXPECT_TRUE(marksAre(w, want)) << w << ": " << p.value("marks").toStdString();
}

// The owner who hid his tool bar during the game gets it back with the review button. In the
// review's free study his letter marks reach the other player and the watcher, and go from every
// board with his next study move, his step back, the end of his study and the end of the review.
TEST_F(E2EIChsPlay, ReviewMarksLeaveEveryBoardWithTheLeadersStepBackStudyEndAndReviewEnd)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c));
    ASSERT_NO_FATAL_FAILURE(playLine("e2e4 e7e5", 1));
    TRoom p;
    say(a, "icpress Btn_ShowTools");
    ASSERT_TRUE(dump_StateIs(
        a, "icpanes", "icpanes", [](const TRoom &r) { return r.value("fupan") == "-"; }, p))
        << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    ASSERT_TRUE(dump_StateIs(
        a, "icpanes", "icpanes", [](const TRoom &r) { return r.value("fupan") == "1"; }, p))
        << out(a).toStdString();

    const auto all = [&](const char *what, const std::function<bool(const TRoom &)> &pred) {
        for (int w : {a, b, c})
            EXPECT_TRUE(roomIs(w, pred)) << what << " " << w << ": " << out(w).toStdString();
    };
    const auto marks = [&](const QString &list) {
        for (int w : {a, b, c}) {
            const bool painted = !list.isEmpty();
            EXPECT_TRUE(dump_StateIs(
                w, "icmarks", "icmarks",
                [&](const TRoom &r) { return r.value("list") == list && r.value("painted") == (painted ? "1" : "0"); },
                p))
                << "marks " << list.toStdString() << " at " << w << ": " << out(w).toStdString();
        }
    };
    say(a, "icpress Btn_BgDiscuss");
    all("review", [](const TRoom &r) { return r.value("mode") == "5"; });
    say(a, "icpress Btn_Study");
    all("study", [](const TRoom &r) { return r.value("mode") == "6"; });
    say(a, "icclick g1");
    say(a, "icclick f3");
    all("study move", [](const TRoom &r) { return r.value("moves") == "3" && r.value("moving") == "0"; });
    say(a, "icpress ChkBox_AddMark");
    say(a, "icclick d4");
    say(a, "icclick d5");
    marks("A,B");
    say(c, "raise");
    screen(c, "e2e_ichs_review_marks.png");
    // His next study move takes his marks off every board, and the next mark is A everywhere.
    say(a, "icpress ChkBox_AddMark");
    say(a, "icclick b8");
    say(a, "icclick c6");
    all("second study move", [](const TRoom &r) { return r.value("moves") == "4" && r.value("moving") == "0"; });
    marks("");
    say(a, "icpress ChkBox_AddMark");
    say(a, "icclick d4");
    marks("A");
    // One step back: the study move and the marks go everywhere.
    say(a, "icpress Btn_FPPres");
    all("step back", [](const TRoom &r) { return r.value("moves") == "3"; });
    marks("");
    say(a, "icclick c4");
    marks("A");
    say(a, "icpress Btn_Restore");
    all("study over", [](const TRoom &r) { return r.value("mode") == "5"; });
    marks("");
    say(a, "icpress Btn_Study");
    all("study again", [](const TRoom &r) { return r.value("mode") == "6"; });
    say(a, "icpress ChkBox_AddMark");
    say(a, "icclick h4");
    marks("A");
    say(a, "icpress Btn_DiscussOver");
    all("review over", [](const TRoom &r) { return r.value("mode") != "5" && r.value("mode") != "6"; });
    marks("");
}

// Those who come while the owner reviews the game join the review where he is: a watcher who
// enters during the replay sees the step he went back to, the bar naming him and the review in the
// window's title; the other player, out and back in during the free study, sees its move and the
// marks. Both follow what comes next, and neither may lead it.
TEST_F(E2EIChsPlay, LateComersJoinTheReviewWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(playLine("e2e4 e7e5", 1));
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    TRoom p;
    ASSERT_TRUE(dump_StateIs(
        a, "icpanes", "icpanes", [](const TRoom &r) { return r.value("fupan") == "1"; }, p))
        << out(a).toStdString();
    say(a, "icpress Btn_BgDiscuss");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "5"; })) << out(a).toStdString();
    say(a, "icpress Btn_FPPres");
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "5" && r.value("moves") == "1"; }))
        << out(b).toStdString();

    const QString cap = e2e_LangText("CAP_FUPANCHGNOWUS") + " :棋友甲";
    const auto joined = [&](int w, const char *mode, const char *moves) {
        EXPECT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("mode") == mode && r.value("moves") == moves; }))
            << out(w).toStdString();
        EXPECT_TRUE(dump_StateIs(
            w, "icpanes", "icpanes", [&](const TRoom &r) { return r.value("chg") == cap; }, p, 20000, "chg"))
            << p.value("chg").toStdString();
        say(w, "wintitle");
        EXPECT_TRUE(e2e_WaitUntil(
            [&] {
                const QString o = out(w);
                return o.mid(o.lastIndexOf("ui: wintitle")).section('\n', 0, 0).contains(e2e_LangText("FMT_FUPAN"));
            },
            20000))
            << out(w).toStdString();
        // The leader's controls are greyed for whoever does not lead.
        for (const char *btn : {"Btn_Study", "Btn_Restore", "Btn_ClearMark", "Btn_FPPres"}) {
            const QString line = QStringLiteral("ui: roombtn %1 %2 ").arg(roomNum).arg(QLatin1String(btn));
            say(w, QStringLiteral("roombtn %1 %2").arg(roomNum).arg(QLatin1String(btn)));
            EXPECT_TRUE(e2e_WaitUntil([&] { return out(w).contains(line); }, 20000)) << btn;
            const QString o = out(w);
            EXPECT_EQ(o.mid(o.lastIndexOf(line)).section("enabled=", 1).left(1), "0") << btn;
        }
    };
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c));
    joined(c, "5", "1");

    const auto all = [&](const char *what, const std::function<bool(const TRoom &)> &pred) {
        for (int w : {a, b, c})
            EXPECT_TRUE(roomIs(w, pred)) << what << " " << w << ": " << out(w).toStdString();
    };
    const auto marks = [&](const QString &list) {
        for (int w : {a, b, c})
            EXPECT_TRUE(dump_StateIs(
                w, "icmarks", "icmarks", [&](const TRoom &r) { return r.value("list") == list; }, p))
                << "marks " << list.toStdString() << " at " << w << ": " << out(w).toStdString();
    };
    say(a, "icpress Btn_Study");
    all("study", [](const TRoom &r) { return r.value("mode") == "6"; });
    say(a, "icclick g8");
    say(a, "icclick f6");
    all("study move", [](const TRoom &r) { return r.value("moves") == "2" && r.value("moving") == "0"; });
    say(a, "icpress ChkBox_AddMark");
    say(a, "icclick d4");
    say(a, "icclick d5");
    marks("A,B");

    say(b, QStringLiteral("roomexit %1").arg(roomNum));
    ASSERT_TRUE(e2e_WaitUntil([&] { return room(b).value("room").isEmpty(); }, 20000)) << out(b).toStdString();
    ASSERT_NO_FATAL_FAILURE(watch(kChess, b, roomNum));
    joined(b, "6", "2");
    marks("A,B");
    say(b, "raise");
    screen(b, "e2e_ichs_review_rejoined.png");

    // The next study move takes the marks off every board; ending the study goes back to the step.
    say(a, "icpress ChkBox_AddMark");
    say(a, "icclick b1");
    say(a, "icclick c3");
    all("next study move", [](const TRoom &r) { return r.value("moves") == "3" && r.value("moving") == "0"; });
    marks("");
    say(a, "icpress Btn_Restore");
    all("study over", [](const TRoom &r) { return r.value("mode") == "5" && r.value("moves") == "1"; });
}

// A take-back granted, a draw offer refused, and mate: the mover claims it, the stand-in ends the
// game as a white win by mate at both ends.
TEST_F(E2EIChsPlay, TakeBackRefusedDrawAndMate)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "a2", "a3", 3));
    ASSERT_NO_FATAL_FAILURE(play(b, "b8", "c6", 4));
    // A asks to take back; B grants it: two plies off both boards.
    ASSERT_NO_FATAL_FAILURE(takeBack(2));
    ASSERT_NO_FATAL_FAILURE(play(a, "f1", "c4", 3));
    // B offers a draw; A refuses it and the game goes on.
    say(a, "boxes no");
    ASSERT_NO_FATAL_FAILURE(askOnTurn(b, "Btn_StandOff", 30108));
    ASSERT_TRUE(frame(true, "10001", 0, 30109, askMark)) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(answered(30109, [](const TRoom &r) { return r.value("mode") == "2"; }));
    say(a, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(play(b, "b8", "c6", 4));
    ASSERT_NO_FATAL_FAILURE(play(a, "d1", "h5", 5));
    ASSERT_NO_FATAL_FAILURE(play(b, "g8", "f6", 6));
    ASSERT_NO_FATAL_FAILURE(play(a, "h5", "f7", 7));
    EXPECT_TRUE(frame(true, "10001", 0, 30114, mark)) << out(a).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "WM+"; })) << out(w).toStdString();
    EXPECT_EQ(room(a).value("fen"), room(b).value("fen"));
}

// Black offers a draw on his turn and White reads the question four seconds before he agrees:
// both players and a watcher end on the clocks the stand-in kept, and each question is logged.
TEST_F(E2EIChsPlay, DrawClocksAgreeForPlayersAndWatcher)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c, "boxes yes"));
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    const int third = frames.size();
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("moves") == "3"; })) << out(c).toStdString();
    // Black's clock began on White's screen with White's click, before the stand-in had the move;
    // on the watcher's with the move's relay to him, after the stand-in sent it.
    TE2ELag whiteLonger, watcherShorter, watcherLonger;
    whiteLonger.add(clicked, frame_At(true, "10001", 0, 30101, third));
    watcherShorter.add(frame_At(false, "10003", 0, 30101, third), e2e_Now());
    say(a, "boxes yes 4000");
    ASSERT_NO_FATAL_FAILURE(askOnTurn(b, "Btn_StandOff", 30108));
    // It stands on White's and the watcher's screens once the offer reached them, after the
    // stand-in had it.
    const qint64 offered = frame_At(true, "10002", 0, 30108, askMark);
    const QString question = "box: " + e2e_LangText("MSG_APPSTDOFF");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains(question); }, 20000)) << out(a).toStdString();
    whiteLonger.add(offered, e2e_Now());
    ASSERT_TRUE(e2e_WaitUntil(
        [&] { return dump_State(c, "icinfo", "icinfo", "text").value("text").contains(e2e_LangText("CAP_STANDOFF")); },
        20000))
        << out(c).toStdString();
    watcherLonger.add(offered, e2e_Now());
    ASSERT_TRUE(frame(true, "10001", 0, 30109, askMark)) << out(a).toStdString();
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "ST"; })) << out(w).toStdString();
    EXPECT_TRUE(out(b).contains("box: " + e2e_LangText("MSG_ASAPPSTDOFF"))) << out(b).toStdString();

    // The clocks as each player sees them, against the stand-in's own. White's stood since his
    // move at the time he reported with it, as in play(). Black's shows his own count of his
    // turns on his screen; on the others the time he reported with his last move, less their own
    // count of his turn from when they began it to when his offer reached them, each second
    // falling when it falls on his: beside that, the stand-in's rounding down.
    // One to three fields: the last ten seconds show alone.
    auto secs = [](const QString &t) {
        int s = 0;
        for (const QString &f : t.split(':'))
            s = s * 60 + f.toInt();
        return s;
    };
    TStandinIChsClock wt, bk;
    ASSERT_TRUE(standin_IChsClock(kChessServer, roomNum, KZIC_COL_WHITE, wt));
    ASSERT_TRUE(standin_IChsClock(kChessServer, roomNum, KZIC_COL_BLACK, bk));
    for (int w : {a, b, c}) {
        const TRoom p = dump_State(w, "icpanes", "icpanes");
        const int wtOff = secs(p.value("wt")) - wt.measured, bkOff = secs(p.value("bk")) - bk.measured;
        EXPECT_GE(wtOff, -1 - early[KZIC_COL_WHITE].secs())
            << "white on screen " << w << ": " << p.value("wt").toStdString() << " / " << wt.measured;
        EXPECT_LE(wtOff, 1 + lag[KZIC_COL_WHITE].secs())
            << "white on screen " << w << ": " << p.value("wt").toStdString() << " / " << wt.measured << " lag "
            << lag[KZIC_COL_WHITE].ms << " ms";
        TE2ELag shorter = lag[KZIC_COL_BLACK];
        if (w == c)
            shorter.add(watcherShorter);
        const TE2ELag longer = w == a ? whiteLonger : w == c ? watcherLonger : TE2ELag{};
        EXPECT_GE(bkOff, -1 - longer.secs()) << "black on screen " << w << ": " << p.value("bk").toStdString() << " / "
                                             << bk.measured << " longer by " << longer.ms << " ms";
        EXPECT_LE(bkOff, 1 + shorter.secs()) << "black on screen " << w << ": " << p.value("bk").toStdString() << " / "
                                             << bk.measured << " shorter by " << shorter.ms << " ms";
    }
    const QString shot = e2e_Artifact("e2e_ichess_draw_watcher.png");
    EXPECT_TRUE(shot_Taken(c, "shot", shot, "ui: shot " + shot));
}

// White thinks a few seconds and asks to take back; Black keeps the question open while a second
// watcher comes in, then agrees: the players, the first watcher and the newcomer show the same
// clocks, within the spans in which each screen stood and restarted them; after one more move and
// Black's resignation, the same clocks to the second.
TEST_F(E2EIChsPlay, TakeBackClocksAgreeForAWatcherWhoComesDuringTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c, "boxes yes"));
    ASSERT_NO_FATAL_FAILURE(playLine("e2e4 e7e5 g1f3 b8c6", 1));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("moves") == "4"; })) << out(c).toStdString();
    // One to three fields: the last ten seconds show alone.
    auto secs = [](const QString &t) {
        int s = 0;
        for (const QString &f : t.split(':'))
            s = s * 60 + f.toInt();
        return s;
    };
    auto clocks = [&](int w) { return dump_State(w, "icpanes", "icpanes"); };
    auto infoHas = [&](int w, const char *key) {
        return e2e_WaitUntil(
            [&] { return dump_State(w, "icinfo", "icinfo", "text").value("text").contains(e2e_LangText(key)); }, 20000);
    };
    // White's clock began on each screen between Black's click and now.
    TE2ELag spread;
    spread.add(clicked, e2e_Now());
    const int from = secs(clocks(a).value("wt"));
    ASSERT_TRUE(e2e_WaitUntil([&] { return secs(clocks(a).value("wt")) <= from - 4; }, 20000));

    say(b, "boxes yes held");
    const qint64 asked = e2e_Now();
    ASSERT_NO_FATAL_FAILURE(askOnTurn(a, "Btn_Regret", 30102));
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: box held"); }, 20000)) << out(b).toStdString();
    ASSERT_TRUE(infoHas(c, "MSG_APPREGRET")) << out(c).toStdString();
    spread.add(asked, e2e_Now());
    int d = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10010", roomNum, d, "boxes yes"));
    ASSERT_TRUE(roomIs(d, [](const TRoom &r) { return r.value("type") == "3" && r.value("moves") == "4"; }))
        << out(d).toStdString();
    ASSERT_TRUE(infoHas(d, "MSG_APPREGRET")) << out(d).toStdString();
    // Black reads the question a while longer.
    e2e_WaitUntil([] { return false; }, 3000);
    const qint64 agreed = e2e_Now();
    say(b, "boxes release");
    ASSERT_TRUE(frame(true, "10002", 0, 30103, askMark)) << out(b).toStdString();
    say(b, "boxes yes");
    for (int w : {a, b, c, d})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "2"; })) << out(w).toStdString();
    spread.add(agreed, e2e_Now());
    const qint64 read = e2e_Now();
    const TRoom pa = clocks(a);
    for (int w : {b, c, d}) {
        const TRoom p = clocks(w);
        for (const char *k : {"wt", "bk"})
            EXPECT_LE(qAbs(secs(p.value(k)) - secs(pa.value(k))), 1 + spread.secs() + e2e_SecondsSince(read))
                << k << " on screen " << w << ": " << p.value(k).toStdString() << " / " << pa.value(k).toStdString()
                << ", spread " << spread.ms << " ms";
    }

    // White moves again; Black resigns just after his clock showed a new second on White's screen.
    // Every screen began Black's turn with that move and counts its whole seconds: once the game
    // is over the four show the same clocks to the second, the latecomer's too.
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    for (int w : {c, d})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "3"; })) << out(w).toStdString();
    const int bkAt = secs(clocks(a).value("bk"));
    ASSERT_TRUE(e2e_WaitUntil([&] { return secs(clocks(a).value("bk")) < bkAt; }, 20000));
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    for (int w : {a, b, c, d})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(w).toStdString();
    const TRoom end = clocks(a);
    for (int w : {b, c, d}) {
        const TRoom p = clocks(w);
        for (const char *k : {"wt", "bk"})
            EXPECT_EQ(p.value(k).toStdString(), end.value(k).toStdString()) << k << " on screen " << w;
    }
}

// The knight shuttle three times: the draw by rule is found on both boards after the twelfth
// ply; its mover claims it and the stand-in ends the game as a draw by rule.
TEST_F(E2EIChsPlay, KnightShuttleIsADrawByRule)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    const int mark = frames.size();
    int ply = 0;
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", ++ply));
        ASSERT_NO_FATAL_FAILURE(play(b, "g8", "f6", ++ply));
        ASSERT_NO_FATAL_FAILURE(play(a, "f3", "g1", ++ply));
        ASSERT_NO_FATAL_FAILURE(play(b, "f6", "g8", ++ply));
    }
    EXPECT_TRUE(frame(true, "10002", 0, 30130, mark)) << out(b).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 30130, mark), 0);
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "SEQ"; })) << out(w).toStdString();
}

// A fixed game: en passant, a promotion to a knight chosen in the promotion dialog (its picture
// kept), castling by each side; both boards agree move by move and the saved record exports to
// PGN with every move of the game.
TEST_F(E2EIChsPlay, EnPassantPromotionToAKnightAndCastling)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "a7", "a6", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "e4", "e5", 3));
    ASSERT_NO_FATAL_FAILURE(play(b, "d7", "d5", 4));
    ASSERT_NO_FATAL_FAILURE(play(a, "e5", "d6", 5)); // en passant
    ASSERT_NO_FATAL_FAILURE(play(b, "g8", "f6", 6));
    ASSERT_NO_FATAL_FAILURE(play(a, "d6", "c7", 7));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e6", 8));
    // c7xb8: the promotion dialog opens; a knight is chosen.
    const QString shot = QDir(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path)).filePath("ichs-promotion.png");
    say(a, "icpromote n " + shot);
    int mark = frames.size();
    say(a, "icclick c7");
    clicked = e2e_Now();
    say(a, "icclick b8");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: icpromote chose 4"); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("ui: icpromote shot saved"));
    ASSERT_NO_FATAL_FAILURE(moved(a, 9, mark));
    EXPECT_TRUE(room(b).value("fen").startsWith("rNbqkb1r/")) << last.value("fen").toStdString();
    ASSERT_NO_FATAL_FAILURE(play(b, "f8", "e7", 10));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 11));
    ASSERT_NO_FATAL_FAILURE(play(b, "e8", "g8", 12)); // black castles
    ASSERT_NO_FATAL_FAILURE(play(a, "f1", "e2", 13));
    ASSERT_NO_FATAL_FAILURE(play(b, "a8", "b8", 14));
    ASSERT_NO_FATAL_FAILURE(play(a, "e1", "g1", 15)); // white castles
    const TRoom ra = room(a);
    EXPECT_EQ(ra.value("fen"), "1rbq1rk1/1p2bppp/p3pn2/8/8/5N2/PPPPBPPP/RNBQ1RK1");
    EXPECT_EQ(ra.value("fen"), room(b).value("fen"));
    EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();

    // Black resigns; the record exports to PGN with the special moves written out.
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return !savedRecords().isEmpty(); }, 10000));
    TKZICQiPu rec;
    ASSERT_EQ(rec.loadFromFile(savedRecords().first()), 1);
    EXPECT_EQ(rec.stone_id.size(), 15);
    // The record's moves replayed on a rules board give the PGN move texts.
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    for (const KZIC_MOVPOS &m : rec.stone_id) {
        KZIC_Stone dead;
        const int32_t r = bd.go_Stone(m.src_pos, m.dst_pos, dead);
        ASSERT_GE(r, 0);
        if (r == KZIC_MV_PROMOTE) {
            const int32_t type = m.pwn_chg == 11   ? KZIC_ST_ROOK
                                 : m.pwn_chg == 12 ? KZIC_ST_KNIGHT
                                 : m.pwn_chg == 13 ? KZIC_ST_BISHOP
                                                   : KZIC_ST_QUEEN;
            bd.do_PawnChange(m.dst_pos, KZIC_Stone{type, m.dst_pos, KZIC_COL_WHITE});
        }
    }
    rec.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
    const QString pgn = folder.path + "game.pgn";
    ASSERT_TRUE(rec.writePgnFile(pgn));
    QFile f(pgn);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char *m : {"exd6", "cxb8=N", "O-O", "Rxb8", "1-0"})
        EXPECT_TRUE(text.contains(QLatin1String(m))) << m << "\n" << text.toStdString();
}

// White's promotion dialog stands open, unanswered, when Black resigns: it closes by itself with
// the game, the promotion never goes on the wire, and White's board is the game's record (eight
// moves, the pawn on c7) as Black's is.
TEST_F(E2EIChsPlay, PromotionDialogOpenAtTheEndClosesWithTheGame)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(playLine("e2e4 a7a6 e4e5 d7d5 e5d6 g8f6 d6c7 e7e6", 1));
    const QString fen = room(b).value("fen");
    say(a, "icpromote hold");
    const qsizetype printed = out(a).size();
    say(a, "icclick c7");
    say(a, "icclick d8");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: icpromote open", printed) >= 0; }, 20000))
        << out(a).toStdString();
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf("ui: icpromote closed", printed) >= 0; }, 20000))
        << "the promotion dialog outlived the game\n"
        << out(a).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(w).toStdString();
    // Time passes on White's link (his heartbeats), and no move follows the end.
    const int after = frames.size();
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, after) >= 2; }, 20000))
        << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 30101, mark), 0) << "the promotion went out after the end";
    for (int w : {a, b}) {
        const TRoom r = room(w);
        EXPECT_EQ(r.value("moves").toInt(), 8) << "screen " << w;
        EXPECT_EQ(r.value("fen"), fen) << "screen " << w;
    }
    ASSERT_TRUE(e2e_WaitUntil([&] { return !savedRecords().isEmpty(); }, 10000));
    TKZICQiPu rec;
    ASSERT_EQ(rec.loadFromFile(savedRecords().first()), 1);
    EXPECT_EQ(rec.stone_id.size(), 8);
}

// Black's program dies in the middle of the game: white sees the countdown's cause, black comes
// back on a fresh tab with the board and clocks of the game, and both finish it.
TEST_F(E2EIChsPlay, KilledPlayerComesBackAndFinishes)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "c7", "c5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));

    // A third client comes to watch in the middle of the game: board and turn of the game.
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, c));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3" && r.value("moves") == "3"; }))
        << out(c).toStdString();
    EXPECT_EQ(last.value("fen"), room(a).value("fen"));

    const int gone = frames.size();
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    b = runPexa("10002", 2);
    say(b, "boxes yes");
    ASSERT_TRUE(frame(false, "10002", 1, 30215, gone)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 30216, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) {
        return r.value("type") == "2" && r.value("mode") == "2" && r.value("moves") == "3" && r.value("self") == "2"
               && r.value("turn") == "1";
    })) << out(b).toStdString();
    blackBack(gone);
    EXPECT_EQ(last.value("fen"), room(a).value("fen"));

    ASSERT_NO_FATAL_FAILURE(play(b, "d7", "d6", 4));
    ASSERT_NO_FATAL_FAILURE(play(a, "d2", "d4", 5));
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(b).toStdString();
    EXPECT_EQ(room(a).value("fen"), room(b).value("fen"));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(c).toStdString();
    EXPECT_EQ(last.value("fen"), room(a).value("fen"));
}

// Black's link stalls on his turn, his move goes into it and is lost on the way, then the link
// breaks: his box says that the move did not reach the server, and his board shows the server's
// moves.
TEST_F(E2EIChsPlay, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "c7", "c5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("moving") == "0"; })) << out(b).toStdString();
    const TRoom before = last;
    srv.stalled_Users.insert("10002");
    const int sent = count(true, "10002", 0, 30101);
    say(b, "icclick d7");
    say(b, "icclick d6");
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("moves") == "4"; })) << out(b).toStdString();
    srv.drop_User("10002");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains(lost); }, 20000)) << out(b).toStdString();
    EXPECT_TRUE(out(b).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = room(b);
    EXPECT_EQ(after.value("moves"), "3");
    EXPECT_EQ(after.value("fen"), before.value("fen"));
    EXPECT_EQ(after.value("turn"), before.value("turn"));
    EXPECT_EQ(count(true, "10002", 0, 30101), sent);
    say(b, "failbox");
    EXPECT_TRUE(progs[size_t(b)]->wait_Ended(30000)) << out(b).toStdString();
}

// Black's program dies and comes back while White leaves both notices (Black lost the line, Black is
// back) unanswered: Black's next move reaches White's board with the notices still up.
TEST_F(E2EIChsPlay, OpponentsMoveGoesOnBehindOpenNotices)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    say(a, "boxes real");
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "c7", "c5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    const int gone = frames.size();
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    b = runPexa("10002", 2);
    say(b, "boxes yes");
    ASSERT_TRUE(frame(false, "10001", 1, 30216, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "2" && r.value("turn") == "1"; }))
        << out(b).toStdString();
    blackBack(gone);
    ASSERT_NO_FATAL_FAILURE(play(b, "d7", "d6", 4));
    const TE2EState shown = dump_State(a, "notices", "notices", "texts");
    EXPECT_TRUE(shown.value("texts").contains(e2e_LangText("MSG_DISCTCOMBACK"))) << shown.value("texts").toStdString();
}

// White's rook dies on h1; a pawn promoted to a rook later stands there: the two clients agree
// that White may castle with it, and the castling is played on both boards.
TEST_F(E2EIChsPlay, PromotedRookOnTheCornerWhereTheRookDiedCastles)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(playLine("g2g4 b7b6 e2e3 c8b7 f1d3 b7h1 g1e2 h1b7 g4g5 g8f6 g5g6 h8g8 g6h7 a7a6", 1));
    // h7-h8 promotes to a rook.
    say(a, "icpromote r");
    const int mark = frames.size();
    say(a, "icclick h7");
    clicked = e2e_Now();
    say(a, "icclick h8");
    ASSERT_NO_FATAL_FAILURE(moved(a, 15, mark));
    ASSERT_TRUE(room(b).value("fen").startsWith("rn1qkbrR/")) << last.value("fen").toStdString();
    ASSERT_NO_FATAL_FAILURE(playLine("a6a5 h8h3 a5a4 h3g3 c7c5 g3g1 c5c4 g1h1 e7e6", 16));
    sameBoards("rn1qkbr1/1b1p1pp1/1p2pn2/8/p1p5/3BP3/PPPPNP1P/RNBQK2R", "KQq");
    ASSERT_NO_FATAL_FAILURE(play(a, "e1", "g1", 25));
    sameBoards("rn1qkbr1/1b1p1pp1/1p2pn2/8/p1p5/3BP3/PPPPNP1P/RNBQ1RK1", "q");
}

// The opening both take-back games share: the a-file opened, Black's queen's side cleared, and
// White's rook takes on a8 with check, which Black's queen blocks.
constexpr const char *kRookTakenOnA8 = "a2a4 b7b5 a4b5 a7a6 e2e3 b8c6 g1f3 c8b7 f1e2 e7e6 h2h3 d8e7 h3h4 a6b5 "
                                       "a1a8 e7d8";

// The capture on a8 taken back at once: Black's rook is home with its right, and both boards
// agree that Black castles on the queen's side.
TEST_F(E2EIChsPlay, RookCaptureOnTheCornerTakenBackAtOnceKeepsTheCastling)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(playLine(kRookTakenOnA8, 1));
    ASSERT_NO_FATAL_FAILURE(takeBack(14));
    sameBoards("r3kbnr/1bppqppp/2n1p3/1p6/7P/4PN2/1PPPBPP1/RNBQK2R", "KQkq");
    ASSERT_NO_FATAL_FAILURE(play(a, "d2", "d3", 15));
    ASSERT_NO_FATAL_FAILURE(play(b, "e8", "c8", 16));
    sameBoards("2kr1bnr/1bppqppp/2n1p3/1p6/7P/3PPN2/1PP1BPP1/RNBQK2R", "KQ");
}

// The rook that took on a8 moves on, carrying the dead rook's right along; both moves are taken
// back. Black's rook is home again, but its right stayed where the rook carried it: both boards
// refuse Black's castling on the queen's side, and the game goes on from the same position.
TEST_F(E2EIChsPlay, RookCaptureOnTheCornerCarriedOffAndTakenBackLosesTheCastling)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(playLine(kRookTakenOnA8, 1));
    ASSERT_NO_FATAL_FAILURE(playLine("a8a5 d8e7", 17));
    ASSERT_NO_FATAL_FAILURE(takeBack(16));
    ASSERT_NO_FATAL_FAILURE(takeBack(14));
    sameBoards("r3kbnr/1bppqppp/2n1p3/1p6/7P/4PN2/1PPPBPP1/RNBQK2R", "KQk");
    ASSERT_NO_FATAL_FAILURE(play(a, "d2", "d3", 15));
    const int mark = frames.size();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("moving") == "0"; })) << out(b).toStdString();
    say(b, "icclick e8");
    say(b, "icclick c8");
    // Refused where it was tried: nothing goes out, and neither board moves.
    e2e_WaitUntil([] { return false; }, 1500);
    EXPECT_EQ(count(true, "10002", 0, 30101, mark), 0);
    sameBoards("r3kbnr/1bppqppp/2n1p3/1p6/7P/3PPN2/1PP1BPP1/RNBQK2R", "KQk");
    for (int w : {a, b})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "15"; })) << out(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(b, "g8", "f6", 16));
    sameBoards("r3kb1r/1bppqppp/2n1pn2/1p6/7P/3PPN2/1PP1BPP1/RNBQK2R", "KQk");
}

// Another program's study diagram, as the server relays it into the room after the game: its
// moves carry -1 for "no promotion" and its last move promotes to a knight. The player reads the
// note in the room's chat, clicks the diagram and the study window shows its end position and
// its note. It replaces the window he had opened from his record list: the list stays away until
// it closes.
TEST_F(E2EIChsPlay, OtherProgramsDiagramOpensInTheStudyWindow)
{
    // one of white's own records waits on the server
    const QString dir = folder.path + "ownrecords/";
    QDir().mkpath(dir + "games");
    TKZICQiPu own;
    e2e_ChessRecord(own, "an old game", "10001", "20002", "WL+", "2026-11-01 10:00");
    ASSERT_TRUE(own.writeRecordFile(dir + "games/g0.icf"));
    TStandinConfig cfg = srv.config();
    cfg.params.insert("ichs_records", dir);
    srv.set_Config(cfg);
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(resignBlack());
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("result") == "WL+"; })) << out(a).toStdString();

    // White studies his old game from his record list, which makes room for the study window.
    TRoom list;
    say(a, "qplist user 10001");
    ASSERT_TRUE(dump_StateIs(
        a, "qplist", "qplist", [](const TRoom &l) { return l.value("shown") == "1" && l.value("rows") == "1"; }, list))
        << out(a).toStdString();
    say(a, "qplist open 0");
    ASSERT_TRUE(dump_StateIs(
        a, "qplist", "qplist", [](const TRoom &l) { return l.value("study") == "1" && l.value("shown") == "0"; }, list))
        << out(a).toStdString();

    const auto at = [](const char *s) { return QPoint(s[0] - 'a', 8 - (s[1] - '0')); };
    const QList<KZIC_Stone> pieces = {{KZIC_ST_KING, at("e1"), KZIC_COL_WHITE},
                                      {KZIC_ST_PAWN, at("b7"), KZIC_COL_WHITE},
                                      {KZIC_ST_KING, at("e8"), KZIC_COL_BLACK}};
    QList<KZIC_MOVPOS> moves;
    using TMove = std::tuple<const char *, const char *, int>;
    for (const auto &[from, to, code] : {TMove{"e1", "d2", -1}, TMove{"e8", "f7", -1}, TMove{"b7", "b8", 12}}) {
        KZIC_MOVPOS m;
        m.src_pos = at(from);
        m.dst_pos = at(to);
        m.pwn_chg = code;
        moves << m;
    }
    TKZICQiPu dgm;
    dgm.set_AddStList(&pieces);
    dgm.set_StepList(&moves);
    const QString text = dgm.get_SaveQiPuString();
    ASSERT_TRUE(text.contains(QStringLiteral("pwchg=\"-1\""))) << text.toStdString();
    const int srvIdx = srv.game_SrvOf(QStringLiteral("10002"), kChessServer);
    ASSERT_GE(srvIdx, 0);
    srv.send_ToRoom(srvIdx, roomNum, 1, 931,
                    *ser_Seq(ser_Int(roomNum), ser_Str("dg1"), ser_Str("10002"), ser_Str(text), ser_Str(""),
                             ser_Str("knight wins")));

    TRoom chat;
    ASSERT_TRUE(dump_StateIs(
        a, "icchat", "icchat", [](const TRoom &c) { return c.value("pane").contains("knight wins"); }, chat, 20000,
        "pane"))
        << out(a).toStdString();
    say(a, "iclink");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: iclink dg1"); }, 20000)) << out(a).toStdString();
    TRoom study;
    EXPECT_TRUE(dump_StateIs(
        a, "recstudy", "recstudy",
        [](const TRoom &d) { return d.value("shown") == "1" && d.value("steps") == "3" && d.value("idx") == "3"; },
        study, 20000, "note"))
        << out(a).toStdString();
    EXPECT_EQ(study.value("fen"), "1N6/5k2/8/8/8/8/3K4/8") << out(a).toStdString();
    // It opens as the diagram it is, its note in the window's diagram box.
    EXPECT_EQ(study.value("note"), "knight wins") << out(a).toStdString();
    // The diagram's window took the old one's place: the list stays away until it closes.
    EXPECT_EQ(dump_State(a, "qplist", "qplist").value("shown"), "0") << out(a).toStdString();
    say(a, "recstudy close");
    EXPECT_TRUE(dump_StateIs(
        a, "qplist", "qplist", [](const TRoom &l) { return l.value("shown") == "1" && l.value("study") == "0"; }, list))
        << out(a).toStdString();
}

// The same games with 10003 a manager.
class E2EIChsPlayManaged : public E2EIChsPlay
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_StandinWithManager()); }
};

// A manager watching sends black (10002) out of his running game: black has fled and lost at
// once, on white's screen and on the manager's; no clock is left running there.
TEST_F(E2EIChsPlayManaged, PlayerSentOutOfHisRunningGameLosesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "c7", "c5", 2));
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kChess, "10003", roomNum, m));
    ASSERT_TRUE(roomIs(m, [](const TRoom &r) { return r.value("moves") == "2" && r.value("lit") == "w"; }))
        << out(m).toStdString();

    const int mark = int(frames.size());
    say(m, QStringLiteral("roommenu %1 10002 MENU_MNGOPCP/MENU_TICKOFFRM").arg(roomNum));
    ASSERT_TRUE(frame(false, "10002", 1, 2001, mark)) << out(m).toStdString();
    const QString fled = e2e_LangText("MSG_GMOVESC_WW");
    for (int w : {a, m}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "WE+" && r.value("mode") == "4"; }))
            << w << ": " << out(w).toStdString();
        EXPECT_EQ(last.value("lit"), "-") << out(w).toStdString();
        const QString info = dump_State(w, "icinfo", "icinfo", "text").value("text");
        EXPECT_TRUE(info.contains(fled)) << info.toStdString();
    }
    EXPECT_EQ(room(a).value("type"), "2") << "the owner's room stays his for the next game";
    screen(a, QStringLiteral("e2e_ichs_sent_out_white.png"));
}

// The owner's first terms dialog ended by Escape or by a window manager's close button is his
// withdrawal, never a proposal of its empty terms: the other player hears the game is off.
class E2EIChsTermsClosed : public E2EIChsPlay, public ::testing::WithParamInterface<const char *>
{ };

TEST_P(E2EIChsTermsClosed, OwnersTermsDialogClosedWithdraws)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    const int mark = int(frames.size());
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kChess, a, b, roomNum));
    ASSERT_TRUE(shows(a, "icterms")) << out(a).toStdString();
    say(a, QStringLiteral("icterms ") + QLatin1String(GetParam()));
    const QString rm = QString::number(roomNum);
    const auto seen = [&] {
        QStringList l;
        for (int i = mark; i < frames.size(); ++i)
            l << QStringLiteral("%1 %2 %3/%4 %5")
                     .arg(frames.at(i).in)
                     .arg(frames.at(i).who)
                     .arg(frames.at(i).kind)
                     .arg(frames.at(i).id)
                     .arg(frames.at(i).text);
        return l.join('\n').toStdString();
    };
    ASSERT_TRUE(frame(true, "10001", 1, 30053, mark, "[1, " + rm + "]")) << seen();
    ASSERT_TRUE(frame(false, "10002", 1, 30053, mark, "[1, " + rm + "]")) << out(b).toStdString();
    // it went with the frame it sent
    EXPECT_EQ(dump_State(a, "icterms shown", "icterms shown").value("shown"), "0") << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 30051, mark), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, E2EIChsTermsClosed, ::testing::Values("escape", "close"));

} // namespace e2eichsplay
