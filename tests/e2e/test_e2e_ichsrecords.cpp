// The chess records in the real client: the record viewer opens the record a played game left
// and steps to its end; the lesson replay room plays a recording made with the chess action
// builders (PCM voice to a PulseAudio null sink) to its final board; the study window of a
// player follows the game's moves and a take-back.
#include "CE2EGames.h"
#include "CE2EPulse.h"
#include "CTenroUserDirs.h"
#include "CE2EChessRecord.h"
#include "CKZICQiPu.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QThread>
#include <array>
#include <gtest/gtest.h>

namespace e2eichsrecords {

using TState = TE2EState;

class E2EIChsRecords : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }

    bool stateIs(int who, const char *cmd, const std::function<bool(const TState &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QString::fromLatin1(cmd), QString::fromLatin1(cmd), pred, last, ms,
                            QStringLiteral("title"));
    }
    bool roomIs(int who, const std::function<bool(const TState &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("icroom"), QStringLiteral("icroom"), pred, last, ms);
    }

    // Two chess clients logged in; A invites B, both agree, A plays white.
    void arrange()
    {
        a = runPexa("10001", 2);
        b = runPexa("10002", 2);
        for (const char *uid : {"10001", "10002"})
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(a, "boxes yes");
        say(b, "boxes yes");
        TE2EGameStart game;
        ASSERT_NO_FATAL_FAILURE(start_Game(2, a, b, game));
        roomNum = game.room;
        ASSERT_TRUE(roomIs(a, [](const TState &r) { return r.value("mode") == "2" && r.value("self") == "1"; }))
            << out(a).toStdString();
        ASSERT_TRUE(roomIs(b, [](const TState &r) { return r.value("mode") == "2" && r.value("self") == "2"; }))
            << out(b).toStdString();
    }
    void play(int who, const char *from, const char *to, int plies)
    {
        // A click while the last move still slides across the board is ignored, as a player's is.
        ASSERT_TRUE(roomIs(who, [](const TState &r) { return r.value("moving") == "0"; })) << out(who).toStdString();
        say(who, QStringLiteral("icclick %1").arg(QLatin1String(from)));
        say(who, QStringLiteral("icclick %1").arg(QLatin1String(to)));
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TState &r) { return r.value("moves").toInt() == plies; }))
                << from << "-" << to << "\n"
                << out(w).toStdString();
    }
    QStringList savedRecords() { return e2e_SavedRecords({"*.icf"}); }

    // The lesson's voice goes to its null sink; a member, so that it ends after the clients.
    e2epulse::TPulse pulse;
    TState last;
    int a = -1, b = -1, roomNum = 0;
};

// The record a played game saved opens in the record viewer and steps to its end.
TEST_F(E2EIChsRecords, ViewerOpensThePlayedGame)
{
    ASSERT_NO_FATAL_FAILURE(arrange());
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    // Black resigns; his boxes answer his question.
    say(b, "icpress Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 30106, mark)) << out(b).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return !savedRecords().isEmpty(); }, 10000));
    const QString rec = savedRecords().first();

    say(a, "recviewer open " + rec);
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("loaded") == "1"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("steps"), "3");
    say(a, "recviewer start");
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("idx") == "0"; }));
    say(a, "recviewer end");
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("idx") == "3"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("fen"), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");
    EXPECT_TRUE(last.value("title").contains(e2e_LangText("QP_QPAPPC"))) << last.value("title").toStdString();
    const QString shot =
        QDir(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path)).filePath("ichs-record-viewer.png");
    EXPECT_TRUE(shot_Taken(a, "recviewer shot", shot, "ui: recviewer shot"));
    EXPECT_GT(QFileInfo(shot).size(), 0);
    screen(a, QStringLiteral("e2e_ichsrecords_viewer.png"));
}

// A record an older Windows client saved in its Chinese code page, without a byte-order mark,
// opens in the record viewer with its player's name as he wrote it.
TEST_F(E2EIChsRecords, ViewerOpensARecordOfTheOlderClientsCodePage)
{
    TKZICQiPu q;
    e2e_ChessRecord(q, "1", QStringLiteral("王小明"), "Bk", "WL+");
    QStringEncoder gb("GB18030");
    ASSERT_TRUE(gb.isValid());
    const QByteArray bytes = gb.encode(q.get_SaveQiPuString());
    ASSERT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString path = folder.path + "old-client.icf";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    a = runPexa("10001", 2);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "recviewer open " + path);
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("loaded") == "1"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("steps"), "3");
    EXPECT_TRUE(last.value("title").contains(QStringLiteral("王小明"))) << last.value("title").toStdString();
}

// With two clients playing, the white player's study window follows the moves and a take-back.
TEST_F(E2EIChsRecords, StudyWindowFollowsTheGame)
{
    ASSERT_NO_FATAL_FAILURE(arrange());
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    say(a, "recstudy open");
    auto study = [&](int steps, int idx) {
        return stateIs(a, "recstudy", [&](const TState &s) {
            return s.value("shown") == "1" && s.value("steps").toInt() == steps && s.value("idx").toInt() == idx;
        });
    };
    ASSERT_TRUE(study(1, 1)) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    ASSERT_NO_FATAL_FAILURE(play(b, "b8", "c6", 4));
    // The moves are added to the record; the board stays where the user left it.
    ASSERT_TRUE(study(4, 1)) << out(a).toStdString();
    // A take-back granted: two plies off the record, and off the board once it stands past them.
    say(a, "icpress Btn_Regret");
    ASSERT_TRUE(frame(true, "10002", 0, 30103, mark)) << out(b).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TState &r) { return r.value("moves") == "2"; })) << out(a).toStdString();
    ASSERT_TRUE(study(2, 1)) << out(a).toStdString();
}

// With two clients playing, the study window of a third, watching, follows their moves and a
// take-back.
TEST_F(E2EIChsRecords, OnlookersStudyWindowFollowsTheGame)
{
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_GT(roomNum, 0);
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(play(a, "e2", "e4", 1));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(2, "10003", roomNum, c, "boxes yes"));
    ASSERT_TRUE(dump_StateIs(
        c, "icroom", "icroom", [](const TState &r) { return r.value("type") == "3" && r.value("moves") == "1"; }, last))
        << out(c).toStdString();
    say(c, "recstudy open");
    auto study = [&](int steps, int idx) {
        return stateIs(c, "recstudy", [&](const TState &s) {
            return s.value("shown") == "1" && s.value("steps").toInt() == steps && s.value("idx").toInt() == idx;
        });
    };
    ASSERT_TRUE(study(1, 1)) << out(c).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(b, "e7", "e5", 2));
    ASSERT_NO_FATAL_FAILURE(play(a, "g1", "f3", 3));
    ASSERT_NO_FATAL_FAILURE(play(b, "b8", "c6", 4));
    ASSERT_TRUE(study(4, 1)) << out(c).toStdString();
    say(a, "icpress Btn_Regret");
    ASSERT_TRUE(frame(true, "10002", 0, 30103, mark)) << out(b).toStdString();
    ASSERT_TRUE(dump_StateIs(
        c, "icroom", "icroom", [](const TState &r) { return r.value("moves") == "2"; }, last))
        << out(c).toStdString();
    ASSERT_TRUE(study(2, 1)) << out(c).toStdString();
}

// A lesson recording built with the chess action builders plays with its PCM voice to the
// final board of its actions.
TEST_F(E2EIChsRecords, ReplayRoomPlaysALocalLesson)
{
    if (!pulse.start())
        GTEST_SKIP() << "no PulseAudio for the lesson's voice";
    using R = TTenroRecdUtils;
    const QByteArray acts = R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_IC_PYSTEP(5, 4, 6, 4, 4, 0)
                            + R::crtMB_IC_PYSTEP(10, 4, 1, 4, 3, 0) + R::crtMB_IC_SHOWTXT(12, "the centre")
                            + R::crtMB_IC_PYSTEP(15, 6, 7, 5, 5, 0) + R::crtMB_IC_PYSTEP(20, 1, 0, 2, 2, 0);
    const QByteArray unit = R::crt_RawUnit(R::RECD_ICHESS, R::SDTYPE_PCM, QByteArray(3 * 16000, '\0'), 3, acts);
    const QString path = folder.path + "lesson.igd";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R::crt_CompsMsgData(unit));
    f.close();

    const int c = runPexa("10001", 2, {{"PULSE_SERVER", pulse.server}});
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(c).toStdString();
    say(c, "boxes yes");
    say(c, "recreplay open " + path);
    ASSERT_TRUE(stateIs(c, "recreplay", [](const TState &s) { return s.value("mode") == "4"; }))
        << out(c).toStdString();
    ASSERT_TRUE(stateIs(
        c, "recreplay",
        [](const TState &s) {
            return s.value("playing") == "0" && s.value("fen") == "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R";
        },
        30000))
        << out(c).toStdString();
    EXPECT_GE(last.value("tm").toInt(), 29);
}

// A lesson given on a loaded record shows the record's information once, also when it is
// played again from its start.
TEST_F(E2EIChsRecords, ReplayShowsTheRecordInformationOnce)
{
    using R = TTenroRecdUtils;
    TKZICQiPu q;
    q.initial_sgf();
    q.game_white = QStringLiteral("Wanda");
    q.game_black = QStringLiteral("Bert");
    const QByteArray acts = R::crtMB_IC_INI(6, q.get_SaveQiPuString(), 0, {}, {}, {}, {}, {})
                            + R::crtMB_IC_SHOWTXT(5, QStringLiteral("the record"));
    const QByteArray unit = R::crt_RawUnit(R::RECD_ICHESS, R::SDTYPE_PCM, QByteArray(16000, '\0'), 1, acts);
    const QString path = folder.path + "record_lesson.igd";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R::crt_CompsMsgData(unit));
    f.close();

    const int c = runPexa("10001", 2);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(c).toStdString();
    say(c, "boxes yes");
    say(c, "recreplay open " + path);
    auto shown = [&](const char *cmd) {
        return dump_StateIs(
            c, QString::fromLatin1(cmd), QStringLiteral("recreplay"),
            [](const TState &s) { return s.value("mode") == "6"; }, last, 20000, QStringLiteral("info"));
    };
    ASSERT_TRUE(shown("recreplay")) << out(c).toStdString();
    EXPECT_EQ(last.value("info").count(QStringLiteral("Wanda")), 1) << last.value("info").toStdString();
    say(c, "recreplay replay");
    ASSERT_TRUE(shown("recreplay")) << out(c).toStdString();
    EXPECT_EQ(last.value("info").count(QStringLiteral("Wanda")), 1) << last.value("info").toStdString();
}

// On a small screen and on a large one the replay room's board takes what its record column
// leaves, in full screen too; pictures of both are kept.
TEST_F(E2EIChsRecords, ReplayRoomBoardTakesTheWindowAtEverySize)
{
    using R = TTenroRecdUtils;
    const QByteArray acts = R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_IC_SHOWTXT(5, QStringLiteral("x"));
    const QByteArray unit = R::crt_RawUnit(R::RECD_ICHESS, R::SDTYPE_PCM, QByteArray(16000, '\0'), 1, acts);
    const QString path = folder.path + "sized_lesson.igd";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R::crt_CompsMsgData(unit));
    f.close();
    for (const auto &[w, h] : {std::pair{1024, 768}, std::pair{1600, 1000}}) {
        QTemporaryDir cfgDir;
        const QString qpa = e2e_OffscreenOfSize(cfgDir, w, h);
        ASSERT_FALSE(qpa.isEmpty());
        const QString uid = w == 1024 ? QStringLiteral("10001") : QStringLiteral("10002");
        const int c = runPexa(uid, 2, {{"QT_QPA_PLATFORM", qpa}});
        ASSERT_TRUE(frame(false, uid, 1, 115)) << out(c).toStdString();
        say(c, "boxes yes");
        say(c, "recreplay open " + path);
        // the record column keeps its width; the board panel has the rest
        const auto boardWide = [](const TState &s) {
            return s.value("room").toInt() > 0 && s.value("room").toInt() - s.value("board").toInt() <= 280;
        };
        EXPECT_TRUE(stateIs(c, "recreplay", boardWide)) << w << " " << out(c).toStdString();
        const QString shot = e2e_Artifact(QStringLiteral("e2e_ichs_replay_%1.png").arg(w));
        say(c, "recreplay shot " + shot);
        EXPECT_TRUE(e2e_WaitUntil([&] { return out(c).contains("ui: shot " + shot); }, 20000));
        say(c, "recreplay full");
        EXPECT_TRUE(
            stateIs(c, "recreplay", [&](const TState &s) { return boardWide(s) && s.value("room").toInt() >= w - 8; }))
            << w << " full screen: board " << last.value("board").toStdString() << " of "
            << last.value("room").toStdString();
        const QString full = e2e_Artifact(QStringLiteral("e2e_ichs_replay_%1_full.png").arg(w));
        say(c, "recreplay shot " + full);
        EXPECT_TRUE(e2e_WaitUntil([&] { return out(c).contains("ui: shot " + full); }, 20000));
    }
}

// The stand-in answers from a seeded folder: a broadcast record with its diagrams reaches the
// record viewer (the pane shows the diagrams of the move shown, escaped), and a stored lesson
// recording reaches the replay room.
TEST_F(E2EIChsRecords, ServerRecordsFromTheSeededFolder)
{
    const QString seed = folder.path + "ichsrecs/";
    for (const char *sub : {"boc", "video"})
        QDir().mkpath(seed + sub);
    TKZICQiPu q;
    e2e_ChessRecord(q, "Cup <final>", "Wt", "Bk", "WL+");
    ASSERT_TRUE(q.writeRecordFile(seed + "boc/b1.icf"));
    QFile d(seed + "boc/b1.dgm");
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("3|d31||<b>the knight</b> comes out\n1|d11||king's pawn\n");
    d.close();
    using R = TTenroRecdUtils;
    const QByteArray acts = R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_IC_PYSTEP(2, 4, 6, 4, 4, 0);
    QFile v(seed + "video/v1.igd");
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write(R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_ICHESS, R::SDTYPE_PCM, QByteArray(16000, '\0'), 1, acts)));
    v.close();
    TStandinConfig c = srv.config();
    c.params.insert("ichs_records", seed);
    srv.set_Config(c);

    a = runPexa("10001", 2);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "recviewer open");
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("loaded") == "0"; }))
        << out(a).toStdString();
    say(a, "recviewer ask boc b1");
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("loaded") == "1"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("bocqp"), "1");
    EXPECT_EQ(last.value("idx"), "3");
    const QString shot =
        QDir(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path)).filePath("ichs-record-viewer-dgms.png");
    EXPECT_TRUE(shot_Taken(a, "recviewer shot", shot, "ui: recviewer shot"));
    EXPECT_GT(QFileInfo(shot).size(), 0);

    // A recording asked for by id: the replay room plays it (no sound device: it says so).
    say(a, "recreplay ask v1");
    EXPECT_TRUE(frame(true, "10001", 0, 30356)) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 30357)) << out(a).toStdString();
}

} // namespace e2eichsrecords
