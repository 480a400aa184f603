// The installed layout: `cmake --install` into a staging prefix, the program folder made
// read-only, a fresh home folder. The launcher started by its command logs in by itself and opens
// the installed Go client; two more installed clients play a game to its result. Nothing in the
// prefix changes (as root, whom the modes do not stop, the listing before and after shows it), and
// what the programs keep lands in the home folder's XDG folders.
#include "CE2EGames.h"
#include "CStandinConfig.h"
#include "CTenroUserDirs.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace e2einstalled {

// Every entry below dir with its size and time of change (a folder's changes when an entry is
// made or removed in it).
QStringList listing(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        out << QStringLiteral("%1 %2 %3")
                   .arg(fi.filePath().mid(dir.size()))
                   .arg(fi.isDir() ? 0 : fi.size())
                   .arg(fi.lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
}

bool run(const QString &program, const QStringList &args, QString *out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *out = QString::fromLocal8Bit(p.readAll());
    return ok;
}

class E2EInstalled : public TE2EGameTest
{
protected:
    std::unique_ptr<QTemporaryDir> stage;
    QString prefix, home, tmp;
    TStandinConfig cfg;
    QStringList before;
    int a = -1, b = -1, roomNum = 0;
    TE2EState last;

    void SetUp() override
    {
        stage = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/installed-XXXXXX"));
        ASSERT_TRUE(stage->isValid());
        prefix = stage->path() + "/usr";
        QString out;
        ASSERT_TRUE(run(TENRO_CMAKE, {"--install", TENRO_BUILD_DIR, "--prefix", prefix}, &out)) << out.toStdString();
        folder.path = prefix + "/lib/games/tenro/";
        // A fresh home: the programs and the login preparation find their folders below it.
        home = stage->path() + "/home";
        tmp = stage->path() + "/tmp";
        ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(tmp));
        qputenv("HOME", home.toLocal8Bit());
        for (const char *v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qunsetenv(v);
        QString err;
        ASSERT_TRUE(cfg.load(QStringLiteral(TENRO_SOURCE_DIR "/resources/TenroStandin.txt"), &err))
            << err.toStdString();
        // The server list pointing at the stand-in is the one change made to the installed folder.
        start_Standin(&cfg);
        ASSERT_TRUE(run("chmod", {"-R", "a-w", prefix}, &out)) << out.toStdString();
        before = listing(prefix);
    }
    void TearDown() override
    {
        TE2ETest::TearDown();
        QString out;
        run("chmod", {"-R", "u+w", stage->path()}, &out);
    }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    bool roomIs(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, "room", "room", pred, last, 20000, "memo");
    }
    // A (10002, black, the owner) invites B (10003); both agree to the terms of a 9x9 game.
    void startGame()
    {
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(
            0, a, b, g,
            {{0, "terms game_road=9 game_rule=idx:0 time_base=first time_sec=10 time_count=3 stone_col=idx:0", 0, 601},
             {1, "terms agree", 1, 602}}));
        roomNum = g.room;
    }
    void play(int who, const QString &uid, int x, int y)
    {
        const int sent = count(true, uid, 0, 701);
        say(who, QStringLiteral("click %1 %2").arg(x).arg(y));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, 701) > sent; }, 15000)) << out(who).toStdString();
        const QString tail = QStringLiteral("%1,%2,").arg(x).arg(y);
        for (int w : {a, b})
            EXPECT_TRUE(roomIs(w, [&](const TE2EState &r) { return r.value("moves").contains(tail); }))
                << out(w).toStdString();
    }
};

TEST_F(E2EInstalled, LoginAndAGoGameFromAReadOnlyProgramFolderWithAFreshHome)
{
    QString err;
    ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById("10001"), &err)) << err.toStdString();
    const QString config = home + "/.config/tenro/";
    ASSERT_TRUE(QFile::exists(config + "QXQp.dat"));

    // The launcher by its command (which passes the start token), with a private temporary folder
    // that the client it starts inherits.
    progs.push_back(std::make_unique<TE2EProgram>());
    scripts.push_back(QString()); // no command file: the indices of progs and scripts stay aligned
    TE2EProgram &tenro = *progs.back();
    tenro.env_extra.insert("TMPDIR", tmp);
    ASSERT_TRUE(tenro.start(prefix + "/games/tenro", {"--game=go"}));
    ASSERT_TRUE(event("hall: 10001 logged in", 30000)) << tenro.text().toStdString();
    ASSERT_TRUE(loggedIn("10001")) << tenro.text().toStdString();
    const pid_t pexa = tenro.game_Pid(0);
    ASSERT_GT(pexa, 0);
    EXPECT_EQ(QFileInfo(e2e::cmdline(pexa).value(0)).canonicalFilePath(),
              QFileInfo(folder.path + "Pexa").canonicalFilePath());
    // The launcher's picture cache (which it removes at its end) is the home's.
    EXPECT_TRUE(QFileInfo(home + "/.cache/tenro/tenro_other/skimg").isDir());

    // Two installed clients play: two moves and a resignation, the result on both.
    a = runPexa("10002");
    b = runPexa("10003");
    ASSERT_TRUE(loggedIn("10002")) << out(a).toStdString();
    ASSERT_TRUE(loggedIn("10003")) << out(b).toStdString();
    say(a, "boxes yes");
    say(b, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(play(a, "10002", 2, 2));
    ASSERT_NO_FATAL_FAILURE(play(b, "10003", 6, 6));
    say(b, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10003", 0, 706)) << out(b).toStdString();
    // The result line shown names black's win by resignation; the record keeps its code.
    const QString blackWon = e2e_LangText("MSG_BLACKMIDWIN");
    for (int w : {a, b})
        EXPECT_TRUE(roomIs(w, [&](const TE2EState &r) {
            return r.value("result") == "BM+" && r.value("memo").contains(blackWon);
        })) << out(w).toStdString();

    // Everything ends as the desktop session ending would end it.
    ::kill(pexa, SIGTERM);
    EXPECT_TRUE(e2e::wait_Exit(pexa, 20000));
    for (auto &p : progs)
        p->proc.terminate();
    for (auto &p : progs)
        EXPECT_TRUE(p->wait_Ended(20000)) << p->text().toStdString();

    // Nothing was written into the installed prefix, nothing left in the temporary folder; the
    // settings, accounts and pictures are the fresh home's: the pictures, which can be made again,
    // in its cache folder, the data folder keeping the user's own files alone.
    EXPECT_EQ(listing(prefix), before);
    EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(QFile::exists(config + "TENRO.INI"));
    EXPECT_TRUE(QFileInfo(home + "/.cache/tenro/other/faces").isDir());
    EXPECT_TRUE(QFileInfo::exists(home + "/.cache/tenro/TENRO.ico"));
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/tenro/other"));
    EXPECT_FALSE(QFileInfo::exists(home + "/.config/QtProject.conf"));
}

} // namespace e2einstalled
