// The chess record lists in the real client against the stand-in's seeded records: a user's 30
// games come 28 and then 2 as the list is scrolled, a double click opens the study window; the
// record viewer's server dialog finds a broadcast by name and loads it with its diagrams.
#include "CE2EEnv.h"
#include "CE2EChessRecord.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QFile>
#include <array>
#include <gtest/gtest.h>

namespace e2eqplists {

using TState = TE2EState;

class E2EQPLists : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
    bool stateIs(int who, const char *cmd, const std::function<bool(const TState &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QString::fromLatin1(cmd), QString::fromLatin1(cmd), pred, last, ms);
    }
    TState last;
    int a = -1;

    // 30 games of 10001 with every outcome, a broadcast record with diagrams.
    void seed()
    {
        const QString dir = folder.path + "qplists/";
        for (const char *sub : {"games", "boc"})
            QDir().mkpath(dir + sub);
        const char *results[] = {"WL+", "WL-", "ST", "WE-", "NOUSE", "WR+"};
        for (int i = 0; i < 30; ++i) {
            const bool white = i % 2 == 0;
            TKZICQiPu q;
            e2e_ChessRecord(q, QStringLiteral("game %1").arg(i), white ? "10001" : "20002", white ? "20002" : "10001",
                            results[i % 6], "2026-11-01 10:00");
            ASSERT_TRUE(q.writeRecordFile(dir + QStringLiteral("games/g%1.icf").arg(i, 2, 10, QLatin1Char('0'))));
        }
        TKZICQiPu b;
        e2e_ChessRecord(b, "Cup final", "Wt", "Bk", "WL+", "2026-11-01 10:00");
        ASSERT_TRUE(b.writeRecordFile(dir + "boc/b1.icf"));
        QFile d(dir + "boc/b1.dgm");
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("3|d31||the knight comes out\n1|d11||king's pawn\n");
        d.close();
        // a lesson recording of one move
        QDir().mkpath(dir + "video");
        using R = TTenroRecdUtils;
        const QByteArray acts = R::crtMB_IC_INI(4, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_IC_PYSTEP(2, 4, 6, 4, 4, 0);
        QFile v(dir + "video/v1.igd");
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write(R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_ICHESS, R::SDTYPE_PCM, QByteArray(16000, '\0'), 1, acts)));
        v.close();
        // the same recording locked by a password, and locked and sold for 300 gold
        for (const char *id : {"v2", "v3"})
            ASSERT_TRUE(QFile::copy(dir + "video/v1.igd", dir + "video/" + id + ".igd"));
        for (const auto &[id, lock] : {std::pair{"v2", "secret"}, {"v3", "secret|1:300"}}) {
            QFile l(dir + "video/" + id + ".lock");
            ASSERT_TRUE(l.open(QIODevice::WriteOnly));
            l.write(lock);
        }
        TStandinConfig c = srv.config();
        c.params.insert("ichs_records", dir);
        srv.set_Config(c);
    }
};

} // namespace e2eqplists

using namespace e2eqplists;

TEST_F(E2EQPLists, UserListPagesAndServerDialog)
{
    seed();
    a = runPexa("10001", 2);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");

    // the user's records: 28 rows, scrolling fetches the last 2 and no more
    say(a, "qplist user 10001");
    ASSERT_TRUE(stateIs(a, "qplist", [](const TState &s) {
        return s.value("shown") == "1" && s.value("rows") == "28";
    })) << out(a).toStdString();
    EXPECT_EQ(last.value("enough"), "0");
    say(a, "qplist bottom");
    ASSERT_TRUE(stateIs(a, "qplist", [](const TState &s) { return s.value("rows") == "30"; })) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 30280)) << out(a).toStdString();
    say(a, "qplist bottom");
    ASSERT_TRUE(stateIs(a, "qplist", [](const TState &s) { return s.value("enough") == "1"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("rows"), "30");
    say(a, "qplist open 29");
    ASSERT_TRUE(stateIs(a, "qplist", [](const TState &s) { return s.value("study") == "1"; })) << out(a).toStdString();

    // the record viewer's server dialog: own records coloured, a broadcast found by name
    say(a, "recviewer open");
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("loaded") == "0"; }))
        << out(a).toStdString();
    say(a, "svqplist viewer");
    ASSERT_TRUE(stateIs(a, "svqplist", [](const TState &s) {
        return s.value("shown") == "1" && s.value("busy") == "0" && s.value("rows").startsWith("28,");
    })) << out(a).toStdString();
    EXPECT_TRUE(shot_Taken(a, "svqplist shot", e2e_Artifact("ichs-server-records.png")));
    // closed and shown again: the own page stays, nothing is asked again
    say(a, "svqplist close");
    ASSERT_TRUE(stateIs(a, "svqplist", [](const TState &s) { return s.value("shown") == "0"; }))
        << out(a).toStdString();
    say(a, "svqplist viewer");
    ASSERT_TRUE(stateIs(a, "svqplist", [](const TState &s) { return s.value("shown") == "1"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("busy"), "0");
    EXPECT_TRUE(last.value("rows").startsWith("28,")) << last.value("rows").toStdString();
    say(a, "svqplist search 2 1 Cup");
    ASSERT_TRUE(stateIs(a, "svqplist", [](const TState &s) { return s.value("rows").endsWith(",1"); }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("tab"), "3");
    say(a, "svqplist open 3 0");
    ASSERT_TRUE(stateIs(a, "recviewer", [](const TState &s) { return s.value("loaded") == "1"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("bocqp"), "1");
}

// The chess recording list: the first show asks for the clubs and lists everything; a free
// recording is asked for at once, the download panel shows and the list closes when it has come.
TEST_F(E2EQPLists, RecordingListFetchesAFreeRecording)
{
    seed();
    a = runPexa("10001", 2);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "rcdlist open 2");
    ASSERT_TRUE(stateIs(a, "rcdlist", [](const TState &s) {
        return s.value("found") == "3" && s.value("busy") == "0";
    })) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 190)) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 30354)) << out(a).toStdString();
    // A row: number, uploader, name, the type's caption, the recording's own length (1 s).
    {
        const QStringList row = last.value("row").split('|');
        ASSERT_EQ(row.size(), 9) << last.value("row").toStdString();
        EXPECT_EQ(row[1], "v1");
        EXPECT_EQ(row[3], "lesson_v1");
        EXPECT_EQ(row[4], e2e_LangText("KZIC_RECLV_1") + "-" + e2e_LangText("KZIC_RECSD_1"));
        EXPECT_EQ(row[5], e2e_LangText("KZREC_TMDSC").replace("%1%", "0").replace("%2%", "1"));
    }
    say(a, "rcdlist row 0");
    EXPECT_TRUE(frame(true, "10001", 0, 30356)) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10001", 1, 30357)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "rcdlist", [](const TState &s) { return s.value("shown") == "0"; })) << out(a).toStdString();
}

// Locked recordings: a cancelled password box asks for nothing, a wrong password is refused by
// the server, and a paid one is sent after the password and the confirmed price, paid once.
TEST_F(E2EQPLists, RecordingListTakesPasswordAndPrice)
{
    seed();
    a = runPexa("10001", 2);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "rcdlist open 2");
    ASSERT_TRUE(stateIs(a, "rcdlist", [](const TState &s) {
        return s.value("found") == "3" && s.value("busy") == "0";
    })) << out(a).toStdString();

    say(a, "rcdlist pwd -");
    say(a, "rcdlist row 2");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: rcdlist pwdasked fee=1"); }, 10000))
        << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "rcdlist", [](const TState &s) { return s.value("busy") == "0"; })) << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 30356), 0);

    say(a, "rcdlist pwd wrong");
    say(a, "rcdlist row 1");
    ASSERT_TRUE(frame(false, "10001", 1, 3022)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "rcdlist", [](const TState &s) {
        return s.value("busy") == "0" && s.value("loading") == "0";
    })) << out(a).toStdString();

    say(a, "rcdlist pwd secret");
    say(a, "rcdlist row 2");
    ASSERT_TRUE(frame(false, "10001", 1, 3020)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3021)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 30357)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "rcdlist", [](const TState &s) { return s.value("shown") == "0"; })) << out(a).toStdString();
    EXPECT_TRUE(e2e_WaitUntil(
        [&] { return !events.filter(QStringLiteral("money: 10001 paid 300 for item")).isEmpty(); }, 5000));
    EXPECT_EQ(count(true, "10001", 0, 3021), 1);
}

// The draughts record room's server list: the own records come, a double click loads one into
// the record room.
TEST_F(E2EQPLists, DraughtsServerListLoadsIntoTheRecordRoom)
{
    a = runPexa("10001", 3);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "qplistpd");
    ASSERT_TRUE(frame(true, "10001", 0, 415)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "qplistpd", [](const TState &s) {
        return s.value("shown") == "1" && s.value("busy") == "0" && s.value("rows") == "3";
    })) << out(a).toStdString();
    EXPECT_EQ(last.value("room"), "1");
    say(a, "qplistpd open 1");
    ASSERT_TRUE(frame(true, "10001", 0, 417)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 418)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "qplistpd", [](const TState &s) { return s.value("moves") == "4"; }))
        << out(a).toStdString();
}

// The Chinese-chess recording list: a recording fetched from it plays in the replay room.
TEST_F(E2EQPLists, CChsRecordingPlaysInTheReplayRoom)
{
    const QString dir = folder.path + "cchs/video/";
    QDir().mkpath(dir);
    using R = TTenroRecdUtils;
    const QByteArray acts =
        R::crtMB_CC_INI(-1, {}, 0, {}, {}, {}, {}, {}) + R::crtMB_CC_SETNBDPLAY(5) + R::crtMB_CC_PYSTEP(10, 1, 9, 2, 7);
    QFile v(dir + "c1.igd");
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write(R::crt_CompsMsgData(R::crt_RawUnit(R::RECD_CCHESS, R::SDTYPE_PCM, QByteArray(8 * 16000, '\0'), 8, acts)));
    v.close();
    TStandinConfig c = srv.config();
    c.params.insert("cchs_records", folder.path + "cchs");
    srv.set_Config(c);

    a = runPexa("10001", 1);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "rcdlist open 1");
    ASSERT_TRUE(stateIs(a, "rcdlist", [](const TState &s) {
        return s.value("found") == "1" && s.value("busy") == "0";
    })) << out(a).toStdString();
    say(a, "rcdlist row 0");
    ASSERT_TRUE(frame(true, "10001", 0, 20356)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 20357)) << out(a).toStdString();
    ASSERT_TRUE(stateIs(a, "ccreplay", [](const TState &s) {
        return s.value("open") == "1" && s.value("playing") == "1";
    })) << out(a).toStdString();
}
