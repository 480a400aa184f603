// The programs when things go wrong: a server that is down, silent or talks nonsense, damaged
// files. Each case checks that the program ends (its lock freed) or recovers as the user expects.
#include "CE2EEnv.h"
#include "CFullDisk.h"
#include "CTenroUserDirs.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace e2efailures {
class E2EFail : public TE2ETest
{
protected:
    TE2EProgram &run(const QString &program, const QStringList &args, const QHash<QString, QString> &env = {})
    {
        progs.push_back(std::make_unique<TE2EProgram>());
        progs.back()->env_extra = env;
        EXPECT_TRUE(progs.back()->start(folder.path + program, args));
        return *progs.back();
    }
    // A game client with its test command file; its index into progs and scripts.
    int pexa(const QString &uid, const QString &key, int kind = 0, const QHash<QString, QString> &env = {})
    {
        return runPexa(uid, kind, env, key);
    }
    // The box a client shows, read and answered with OK; empty when none came. A box is shown
    // from the moment its text is printed; one answered before has printed its answer.
    QString okBox(int who, int ms = 20000)
    {
        TE2EProgram &p = *progs.at(size_t(who));
        const auto from = [&] { return qMax<qsizetype>(0, p.text().lastIndexOf("ui: failbox")); };
        if (!e2e_WaitUntil([&] { return p.text().indexOf("box: ", from()) >= 0; }, ms))
            return {};
        const qsizetype mark = p.text().size();
        say(who, "failbox ok");
        e2e_WaitUntil([&] { return p.text().indexOf("ui: failbox", mark) >= 0 || !running(who); }, ms);
        const QString t = p.text();
        const qsizetype at = t.indexOf("ui: failbox", mark);
        if (at < 0 || t.mid(at, 16) == "ui: failbox none")
            return {};
        return t.mid(at + 12, t.indexOf('\n', at) - at - 12);
    }
    bool running(int who) { return progs.at(size_t(who))->proc.state() != QProcess::NotRunning; }
};

TEST_F(E2EFail, PexaWithTheServerDownTellsSoAndEnds)
{
    start_Standin();
    const QString key = srv.issue_GameKey("10001", 0);
    srv.stop();
    const int who = pexa("10001", key);
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: "); }, 20000)) << p.text().toStdString();
    // The box stays until it is read.
    e2e_WaitUntil([] { return false; }, 1500);
    EXPECT_EQ(p.proc.state(), QProcess::Running) << p.text().toStdString();
    EXPECT_TRUE(okBox(who).startsWith(e2e_LangText("ERR_CONNECT"))) << p.text().toStdString();
    EXPECT_TRUE(p.wait_Ended(10000)) << p.text().toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
    std::fprintf(stderr, "%s\n", p.text().toUtf8().constData());
}
// The desktop session ending (SIGTERM) while the server-down box waits for its reader ends the
// client and frees its lock: nobody may have to read the box first.
TEST_F(E2EFail, PexaWithTheServerDownEndsOnTheEndSignalWithItsBoxUp)
{
    start_Standin();
    const QString key = srv.issue_GameKey("10001", 0);
    srv.stop();
    const int who = pexa("10001", key);
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + e2e_LangText("ERR_CONNECT")); }, 20000))
        << p.text().toStdString();
    ::kill(pid_t(p.proc.processId()), SIGTERM);
    EXPECT_TRUE(p.wait_Ended(15000)) << p.text().toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
}

// The user's close asks whether to quit; the desktop session ending (SIGTERM) while that question
// is up ends the client all the same, logged out and its lock freed. The question's own loop
// swallowed the end before.
TEST_F(E2EFail, PexaAskingWhetherToQuitEndsOnTheEndSignal)
{
    start_Standin();
    const int who = pexa("10001", srv.issue_GameKey("10001", 0));
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << p.text().toStdString();
    ASSERT_TRUE(wait_Loaded(who)) << p.text().toStdString();
    say(who, "close asking");
    const QString question = e2e_LangText("MSG_SUREQUIT").section('\n', 0, 0);
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + question); }, 20000)) << p.text().toStdString();
    ::kill(pid_t(p.proc.processId()), SIGTERM);
    EXPECT_TRUE(p.wait_Ended(15000)) << p.text().toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
    EXPECT_TRUE(e2e_WaitUntil([&] { return srv.game_Users(0).isEmpty(); }, 5000));
}

// The game server drops a logged-in client with its answer 0/2101: the client shows the
// connection-failed text until it is read, then ends and frees its lock.
TEST_F(E2EFail, PexaDroppedByTheServerTellsSoAndEnds)
{
    start_Standin();
    const int who = pexa("10001", srv.issue_GameKey("10001", 0));
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << p.text().toStdString();
    ASSERT_TRUE(wait_Loaded(who)) << p.text().toStdString();
    srv.drop_GameUser("10001");
    const QString text = e2e_LangText("ERR_CONNECT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + text); }, 20000)) << p.text().toStdString();
    EXPECT_TRUE(okBox(who).startsWith(text)) << p.text().toStdString();
    EXPECT_TRUE(p.wait_Ended(10000)) << p.text().toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
}

// A copy of a library of the folder with one byte of its payload changed (the build's file,
// which the folder links, stays as it is).
bool damage(const QString &folder, const QString &name)
{
    const QString path = folder + name;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readAll();
    f.close();
    if (bytes.size() < 200)
        return false;
    bytes[bytes.size() - 100] = char(bytes.at(bytes.size() - 100) ^ 0x5A);
    QFile::remove(path);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// A library that the loader finds damaged stops the login before the box says so: the server
// sees the client go, no waiting box comes over the message, and OK ends the client.
TEST_F(E2EFail, PexaWithADamagedLibraryStopsTheLoginAndEndsOnOk)
{
    start_Standin();
    ASSERT_TRUE(damage(folder.path, "KZMGP.rcc"));
    const int who = pexa("10001", srv.issue_GameKey("10001", 0));
    TE2EProgram &p = *progs[size_t(who)];
    // What the client printed and what the stand-in saw, for a failure's message.
    const auto seen = [&] { return (p.text() + "\n--- stand-in:\n" + events.join('\n')).toStdString(); };
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: KZMGP"); }, 30000)) << seen();
    // Nobody of this client stays on the game server while its box is up: a login that the
    // loader's other phase had already begun is ended with it.
    EXPECT_TRUE(e2e_WaitUntil([&] { return srv.game_Users(0).isEmpty(); }, 10000)) << seen();
    EXPECT_TRUE(okBox(who).startsWith("KZMGP")) << seen();
    EXPECT_TRUE(p.wait_Ended(30000)) << seen();
    EXPECT_EQ(p.game_Pid(0), 0) << seen();
    // Once it has ended, nothing more can come: every login it made was ended.
    const QString all = events.join('\n');
    EXPECT_EQ(all.count(QStringLiteral(": 10001 logged in")), all.count(QStringLiteral(": 10001 gone ("))) << seen();
}

// Closed by the desktop as soon as it holds its lock, while its loader runs: the client ends
// once the loader stops, and frees the lock for the next start.
TEST_F(E2EFail, PexaClosedWhileLoadingEnds)
{
    start_Standin();
    const int who = pexa("10001", srv.issue_GameKey("10001", 0));
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.game_Pid(0) > 0 || !running(who); }, 20000));
    ::kill(pid_t(p.proc.processId()), SIGTERM);
    EXPECT_TRUE(p.wait_Ended(15000)) << p.text().toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
    EXPECT_TRUE(e2e_WaitUntil([&] { return srv.game_Users(0).isEmpty(); }, 5000));
    // The next start runs and logs in.
    events.clear();
    const int again = pexa("10001", srv.issue_GameKey("10001", 0));
    EXPECT_TRUE(event("game 1001: 10001 logged in")) << progs[size_t(again)]->text().toStdString();
}

// A settings file far too large to be one is set aside whole with the damaged-file text; the
// client goes on with the defaults and logs in.
TEST_F(E2EFail, PexaSetsAHugeSettingsFileAsideAndGoesOn)
{
    start_Standin();
    const QByteArray huge = "[SYS]\r\nFNT_SIZE=1000000\r\n" + QByteArray(4 * 1024 * 1024, 'x');
    {
        QFile f(TTenroUserDirs::config() + "TENRO.INI");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(huge);
    }
    const int who = pexa("10001", srv.issue_GameKey("10001", 0));
    TE2EProgram &p = *progs[size_t(who)];
    const QString text = QStringLiteral("文件 TENRO.INI 损坏!");
    EXPECT_TRUE(okBox(who).startsWith(text)) << p.text().toStdString();
    EXPECT_TRUE(event("game 1001: 10001 logged in")) << p.text().toStdString();
    EXPECT_TRUE(running(who));
    QFile bad(TTenroUserDirs::config() + "TENRO.INI.bad");
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_EQ(bad.readAll(), huge);
    EXPECT_LT(QFile(TTenroUserDirs::config() + "TENRO.INI").size(), 4096);
}

// A settings file cut short or overwritten by other bytes is set aside whole with the
// damaged-file text too; the client goes on with the defaults and logs in.
TEST_F(E2EFail, PexaSetsACutOrGarbledSettingsFileAsideAndGoesOn)
{
    start_Standin();
    QByteArray garbled(4096, 0);
    for (int i = 0; i < garbled.size(); ++i)
        garbled[i] = char((i * 131 + 7) % 256);
    for (const QByteArray &damage : {QByteArray("[SKIN]\r\nBOARD=3\r\n[SY"), garbled}) {
        {
            QFile f(TTenroUserDirs::config() + "TENRO.INI");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damage);
        }
        QFile::remove(TTenroUserDirs::config() + "TENRO.INI.bad");
        events.clear();
        const int who = pexa("10001", srv.issue_GameKey("10001", 0));
        TE2EProgram &p = *progs[size_t(who)];
        EXPECT_TRUE(okBox(who).startsWith(QStringLiteral("文件 TENRO.INI 损坏!"))) << p.text().toStdString();
        EXPECT_TRUE(event("game 1001: 10001 logged in")) << p.text().toStdString();
        QFile bad(TTenroUserDirs::config() + "TENRO.INI.bad");
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
        EXPECT_EQ(bad.readAll(), damage);
        ::kill(pid_t(p.proc.processId()), SIGTERM);
        ASSERT_TRUE(p.wait_Ended(15000)) << p.text().toStdString();
        ASSERT_TRUE(e2e_WaitUntil([&] { return srv.game_Users(0).isEmpty(); }, 5000));
    }
}

// User folders that cannot be written (a file stands where each should be): the client says
// which settings file it could not save, keeps the voice codec in memory and logs in.
TEST_F(E2EFail, PexaWithUserFoldersThatCannotBeWrittenTellsAndGoesOn)
{
    start_Standin();
    QTemporaryDir blocked;
    for (const char *name : {"config", "data"}) {
        QFile f(blocked.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const int who =
        pexa("10001", srv.issue_GameKey("10001", 0), 0,
             {{"XDG_CONFIG_HOME", blocked.filePath("config")}, {"XDG_DATA_HOME", blocked.filePath("data")}});
    TE2EProgram &p = *progs[size_t(who)];
    const QString box = okBox(who);
    EXPECT_TRUE(box.startsWith(QStringLiteral("设置未能保存"))) << p.text().toStdString();
    // The box's second line names the file.
    EXPECT_TRUE(p.has_Text(QStringLiteral("\nbox: ") + blocked.filePath("config/tenro/TENRO.INI")))
        << p.text().toStdString();
    EXPECT_TRUE(event("game 1001: 10001 logged in")) << p.text().toStdString();
    EXPECT_TRUE(running(who));
    EXPECT_FALSE(p.has_Text("TENRONBM")) << p.text().toStdString();
}

// The disk of the settings is full when the player presses OK in the settings dialog: the old
// TENRO.INI stays whole (not emptied) and the player is told which file was not saved.
TEST_F(E2EFail, SettingsOkOnAFullDiskKeepsTheOldFileAndTellsWhichFile)
{
    TFullDisk disk(1024);
    TENRO_NEED_FULLDISK(disk);
    start_Standin();
    const QString ini = disk.path("config/tenro/TENRO.INI");
    const int who = pexa("10001", srv.issue_GameKey("10001", 0), 0, {{"XDG_CONFIG_HOME", disk.path("config")}});
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(wait_Loaded(who)) << p.text().toStdString();
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.text().toStdString();
    const QByteArray before = f.readAll();
    f.close();
    ASSERT_GT(before.size(), 100);
    ASSERT_TRUE(disk.fill());

    say(who, "setting noinvite mailflash");
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text(QStringLiteral("box: 设置未能保存")); }, 20000))
        << p.text().toStdString();
    screen(who, QStringLiteral("e2e_fulldisk_settings.png"));
    EXPECT_TRUE(okBox(who).startsWith(QStringLiteral("设置未能保存"))) << p.text().toStdString();
    EXPECT_TRUE(p.has_Text(QStringLiteral("\nbox: ") + ini)) << p.text().toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_TRUE(running(who));
}

// The stand-in's prepare-login with the configuration folder on a full disk: it says so and ends
// with a failure, and the saved accounts are not emptied.
TEST_F(E2EFail, StandinPrepareLoginOnAFullDiskFailsAndKeepsTheAccounts)
{
    TFullDisk disk;
    TENRO_NEED_FULLDISK(disk);
    const auto prepare = [&](const char *uid, QString &said) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", disk.path("config"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(TENRO_BIN_DIR "/TenroStandin"), {"--prepare-login", QLatin1String(uid)});
        if (!p.waitForFinished(60000))
            return -1;
        said = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QString said;
    ASSERT_EQ(prepare("10001", said), 0) << said.toStdString();
    QFile f(disk.path("config/tenro/QXQp.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(prepare("10002", said), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("cannot write the login files")) << said.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// The pictures an earlier run unpacked into the cache folder are damaged (a chat face deleted,
// one cut short): the next client the launcher starts writes them again, and a chat line with the
// two face codes shows both pictures.
TEST_F(E2EFail, PexaFillsAWoundedPictureCacheAgain)
{
    start_Standin();
    const int first = pexa("10001", srv.issue_GameKey("10001", 0));
    ASSERT_TRUE(wait_Loaded(first)) << out(first).toStdString();
    const QString faces = TTenroUserDirs::cache() + "other/faces/";
    ASSERT_TRUE(QFile::remove(faces + "1101.gif"));
    ASSERT_TRUE(QFile(faces + "1102.gif").resize(10));

    const int who = pexa("10002", srv.issue_GameKey("10002", 0));
    ASSERT_TRUE(hall_HasUser(who, "10002")) << out(who).toStdString();
    say(who, "chat two_faces///1101///1102");
    QString seen;
    EXPECT_TRUE(line_Is(
        who, "hallpics two_faces",
        [](const QString &l) {
            const QStringList shown = word_Of(l, "shown").split(',');
            return shown.contains("1101.gif") && shown.contains("1102.gif") && word_Of(l, "broken").isEmpty();
        },
        seen))
        << seen.toStdString();
}

// A cache folder that cannot be written (a file stands where it should be): the client says once
// which picture it could not save and logs in; the pictures it could not write are not shown.
TEST_F(E2EFail, PexaWithACacheFolderThatCannotBeWrittenTellsOnce)
{
    start_Standin();
    QTemporaryDir blocked;
    {
        QFile f(blocked.filePath("cache"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const int who = pexa("10001", srv.issue_GameKey("10001", 0), 0, {{"XDG_CACHE_HOME", blocked.filePath("cache")}});
    TE2EProgram &p = *progs[size_t(who)];
    EXPECT_TRUE(okBox(who).startsWith(QStringLiteral("图片未能保存"))) << p.text().toStdString();
    EXPECT_TRUE(p.has_Text(QStringLiteral("\nbox: ") + blocked.filePath("cache/tenro/other/")))
        << p.text().toStdString();
    ASSERT_TRUE(wait_Loaded(who)) << p.text().toStdString();
    EXPECT_TRUE(event("game 1001: 10001 logged in")) << p.text().toStdString();
    EXPECT_EQ(p.text().count(QStringLiteral("box: 图片未能保存")), 1) << p.text().toStdString();
    EXPECT_TRUE(running(who));
}

struct PexaMisbehaveCase
{
    const char *label, *line;
};

class PexaLoginMisbehaves : public E2EFail, public ::testing::WithParamInterface<PexaMisbehaveCase>
{ };

// Whatever the game server does with the port query or the login, the client shows the
// connection-failed text until it is read, then ends and frees its lock.
TEST_P(PexaLoginMisbehaves, TellsTheConnectionFailedAndEndsOnOk)
{
    TStandinConfig cfg;
    QString err;
    QFile f(QStringLiteral(TENRO_BIN_DIR "/TenroStandin.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(cfg.parse(QString::fromUtf8(f.readAll()) + "\n" + GetParam().line + "\n", &err)) << err.toStdString();
    // Only a silent server is waited for: any other failure ends the login at once, long before
    // a minute's wait would.
    const bool silent = QString::fromLatin1(GetParam().line).contains(" silent ");
    folder.params.insert("pmt_lgnwait", silent ? "3000" : "60000");
    start_Standin(&cfg);
    const int who = pexa("10001", srv.issue_GameKey("10001", 0));
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(e2e_WaitUntil([&] { return events.filter(" answer to ").size() > 0; }, 30000))
        << p.text().toStdString();
    const QString text = e2e_LangText("ERR_CONNECT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + text); }, 20000)) << p.text().toStdString();
    // The box stays until it is read.
    e2e_WaitUntil([] { return false; }, 1000);
    ASSERT_TRUE(running(who)) << p.text().toStdString();
    EXPECT_TRUE(okBox(who).startsWith(text)) << p.text().toStdString();
    EXPECT_TRUE(p.wait_Ended(10000)) << p.text().toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PexaLoginMisbehaves,
                         ::testing::Values(PexaMisbehaveCase{"SilentPortQuery", "misbehave silent query 41"},
                                           PexaMisbehaveCase{"MalformedPortReply", "misbehave malformed query 41"},
                                           PexaMisbehaveCase{"PortQueryClosedMidFrame", "misbehave midframe query 41"},
                                           PexaMisbehaveCase{"HugePrefixToPortQuery", "misbehave hugeprefix query 41"},
                                           PexaMisbehaveCase{"SilentLogin", "misbehave silent game 1"},
                                           PexaMisbehaveCase{"MalformedLoginReply", "misbehave malformed game 1"},
                                           PexaMisbehaveCase{"LoginClosedMidFrame", "misbehave midframe game 1"},
                                           PexaMisbehaveCase{"HugePrefixToLogin", "misbehave hugeprefix game 1"},
                                           PexaMisbehaveCase{"PortReplyOfWrongKinds", "misbehave badbody query 41 42"},
                                           PexaMisbehaveCase{"LoginReplyOfWrongKinds", "misbehave badbody game 1 1"}),
                         [](const auto &i) { return std::string(i.param.label); });

// A damaged library is called damaged, not missing, by the launcher too, and the launcher
// then ends without a trace: no lock is left for the next start.
TEST_F(E2EFail, LauncherCallsADamagedLibraryDamaged)
{
    start_Standin();
    for (const char *lib : {"TENROS.rcc", "TENROL.rcc"}) {
        ASSERT_TRUE(damage(folder.path, lib));
        TE2EProgram &t = run("Tenro", {E2E_HALL_TOKEN});
        const QString text = QString::fromLatin1(lib) + "文件损坏!";
        ASSERT_TRUE(e2e_WaitUntil([&] { return t.has_Text("box: " + text); }, 20000)) << t.text().toStdString();
        EXPECT_FALSE(t.has_Text("没有找到")) << t.text().toStdString();
        ::kill(pid_t(t.proc.processId()), SIGTERM);
        EXPECT_TRUE(t.wait_Ended(10000)) << t.text().toStdString();
        ASSERT_TRUE(QFile::remove(folder.path + lib));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TENRO_BIN_DIR "/") + lib, folder.path + lib));
    }
}

// The launcher logging in by itself (saved account 10001), with its test command file.
class E2ELauncherFail : public E2EFail
{
protected:
    QString script;
    TE2EProgram *tenro = nullptr;

    // waitMs: how long a login waits for its reply.
    void startLauncher(const TStandinConfig &cfg, const char *waitMs = "3000")
    {
        folder.params.insert("pmt_lgnwait", waitMs);
        start_Standin(&cfg);
        QString err;
        ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById("10001"), &err)) << err.toStdString();
        script = folder.path + "qpscript.txt";
        QFile(script).open(QIODevice::WriteOnly);
        tenro = &run("Tenro", {E2E_HALL_TOKEN}, {{"TENRO_QP_SCRIPT", script}});
    }
    void tell(const QString &line)
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write((line + "\n").toUtf8());
    }
    // A line the launcher prints for a command, from the output's end on.
    bool answers(const QString &cmd, const QString &line, int ms = 10000)
    {
        return e2e_WaitUntil(
            [&] {
                const int mark = int(tenro->text().size());
                tell(cmd);
                return e2e_WaitUntil([&] { return tenro->text().indexOf(line, mark) >= 0; }, 1000);
            },
            ms);
    }
    static TStandinConfig withMisbehave(const QString &line)
    {
        TStandinConfig cfg;
        QString err;
        QFile f(QStringLiteral(TENRO_BIN_DIR "/TenroStandin.txt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(cfg.parse(QString::fromUtf8(f.readAll()) + "\n" + line + "\n", &err)) << err.toStdString();
        return cfg;
    }
};

struct LoginMisbehaveCase
{
    const char *label, *how;
};

class LauncherLoginMisbehaves : public E2ELauncherFail, public ::testing::WithParamInterface<LoginMisbehaveCase>
{ };

// Whatever the hall does with the login (no answer, an answer that does not read, a frame cut
// off by the close, a length no frame has), the login ends with the connection-failed text and
// the dialog usable again; the launcher still closes at once.
TEST_P(LauncherLoginMisbehaves, EndsTheWaitWithTheConnectionText)
{
    // Only silence is waited for: anything else ends the wait long before its minute.
    const bool silent = QLatin1String(GetParam().how) == "silent";
    startLauncher(withMisbehave(QStringLiteral("misbehave %1 hall 80%2")
                                    .arg(GetParam().how, QLatin1String(GetParam().how) == "badbody" ? " 81" : "")),
                  silent ? "3000" : "60000");
    const QString mis = QStringLiteral(": %1 answer to 80").arg(GetParam().how);
    ASSERT_TRUE(e2e_WaitUntil([&] { return events.filter(mis).size() > 0; }, 30000)) << tenro->text().toStdString();
    const QString text = e2e_LangText("ERR_CONNECT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return tenro->has_Text("box: " + text); }, 20000)) << tenro->text().toStdString();
    ASSERT_TRUE(answers("boxok", "ui: boxok pressed")) << tenro->text().toStdString();
    EXPECT_TRUE(answers("login", "ui: login shown=1 enabled=1")) << tenro->text().toStdString();
    tell("close");
    EXPECT_TRUE(tenro->wait_Ended(10000)) << tenro->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherLoginMisbehaves,
                         ::testing::Values(LoginMisbehaveCase{"Silent", "silent"},
                                           LoginMisbehaveCase{"Malformed", "malformed"},
                                           LoginMisbehaveCase{"MidFrame", "midframe"},
                                           LoginMisbehaveCase{"HugePrefix", "hugeprefix"},
                                           LoginMisbehaveCase{"BodyOfWrongKinds", "badbody"}),
                         [](const auto &i) { return std::string(i.param.label); });

// Closing the hall and agreeing logs out and ends the launcher, its lock freed: a new start
// logs in again.
TEST_F(E2ELauncherFail, ClosingTheHallEndsTheLauncher)
{
    startLauncher(withMisbehave(QString()));
    ASSERT_TRUE(event("hall: 10001 logged in", 30000)) << tenro->text().toStdString();
    tell("close");
    ASSERT_TRUE(answers("boxok", "ui: boxok pressed")) << tenro->text().toStdString();
    EXPECT_TRUE(event("hall: 10001 logged out")) << tenro->text().toStdString();
    ASSERT_TRUE(tenro->wait_Ended(10000)) << tenro->text().toStdString();
    events.clear();
    TE2EProgram &again = run("Tenro", {E2E_HALL_TOKEN});
    EXPECT_TRUE(event("hall: 10001 logged in", 30000)) << again.text().toStdString();
    ::kill(pid_t(again.proc.processId()), SIGTERM);
    EXPECT_TRUE(again.wait_Ended(10000));
}
// The stand-in with that many Go game servers ("Go 1", "Go 2", ...), ids 1001 on.
class E2EGoServers : public E2EFail
{
protected:
    TStandinConfig cfg;

    // cfg is read from the folder unless a test has read it already to change it.
    void start_GoServers(int n)
    {
        if (folder.path.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        }
        TStandinOptions o;
        o.folder = folder.path;
        o.ephemeral = true;
        o.config = &cfg;
        for (int i = 1; i <= n; ++i) {
            TStandinGameSrv g;
            g.id = QString::number(1000 + i);
            g.name = QStringLiteral("Go %1").arg(i);
            o.servers << g;
        }
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(folder.point_At(srv, 1000, &err)) << err.toStdString();
        QObject::connect(&srv, &TStandinServer::sig_Event, [this](const QString &e) { events << e; });
    }
    // A client of 10001; with several servers the first one is chosen from the login's list.
    int pexa_On(int servers)
    {
        const int who = pexa("10001", srv.issue_GameKey("10001", 0));
        say(who, "boxes yes");
        if (servers > 1) {
            EXPECT_TRUE(e2e_WaitUntil([&] { return answer(who, "login dump", "login ").contains(" shown=1"); }, 30000))
                << out(who).toStdString();
            say(who, "login server 0");
        }
        return who;
    }
};

class E2EAllServersFull : public E2EGoServers, public ::testing::WithParamInterface<int>
{ };

// Every game server answers "full": each is asked once (a move box for each but the last), then
// the player reads the refusal once and the client ends instead of asking round again.
TEST_P(E2EAllServersFull, RefusesOnceAndStops)
{
    const int n = GetParam();
    ASSERT_NO_FATAL_FAILURE(start_GoServers(n));
    srv.set_GameLoginResult("10001", 3011, 0);
    const int who = pexa_On(n);
    TE2EProgram &p = *progs[size_t(who)];
    const QString text = e2e_LangText("ERR_LOGIN_SRVFULL");
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + text); }, 30000))
        << p.text().toStdString() << events.join('\n').toStdString();
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(events.filter(QStringLiteral("game %1: login of 10001 answered with 3011").arg(1000 + i)).size(), 1)
            << events.join('\n').toStdString();
    EXPECT_EQ(p.text().count("ui: box " + e2e_LangText("MSG_LOGIN_SRVOF").section("%1%", 0, 0)), n - 1)
        << p.text().toStdString();
    EXPECT_TRUE(okBox(who).startsWith(text)) << p.text().toStdString();
    EXPECT_TRUE(p.wait_Ended(10000)) << p.text().toStdString();
    EXPECT_EQ(p.text().count("box: " + text), 1) << p.text().toStdString();
    EXPECT_EQ(events.filter(" answered with 3011").size(), n) << events.join('\n').toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, E2EAllServersFull, ::testing::Values(1, 2));

// The registration the server asked for gets no answer: after the login's time limit the player
// reads the connection text and may confirm again; the client runs on.
TEST_F(E2EGoServers, SilentRegistrationGivesTheConfirmBack)
{
    folder.params.insert("pmt_lgnwait", "3000");
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    TStandinMisbehave m;
    m.how = TStandinMisbehave::Silent;
    m.role = 2;
    m.msgid = 51;
    cfg.misbehaves << m;
    ASSERT_NO_FATAL_FAILURE(start_GoServers(1));
    srv.set_GameLoginResult("10001", 3012, 0);
    const int who = pexa_On(1);
    TE2EProgram &p = *progs[size_t(who)];
    ASSERT_TRUE(
        e2e_WaitUntil([&] { return answer(who, "login dump", "login ").contains(" rgs=1 nick=0 ok=1"); }, 30000))
        << p.text().toStdString();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        say(who, "login rgs");
        ASSERT_TRUE(e2e_WaitUntil([&] { return events.filter("silent answer to 51").size() == round; }, 20000))
            << events.join('\n').toStdString();
        const QString box = "ui: box " + e2e_LangText("ERR_CONNECT");
        ASSERT_TRUE(e2e_WaitUntil([&] { return p.text().count(box) == round; }, 20000)) << p.text().toStdString();
        EXPECT_TRUE(answer(who, "login dump", "login ").contains(" rgs=1 nick=0 ok=1")) << p.text().toStdString();
    }
    EXPECT_TRUE(running(who));
}

} // namespace e2efailures
