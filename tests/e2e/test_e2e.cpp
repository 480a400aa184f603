// The real launcher and game client against the stand-in server: each test starts the stand-in
// in this process on ports of its own, the programs as child processes in a private program
// folder, and ends every process it started.
#include "CE2EEnv.h"
#include "CStandinTrade.h"
#include "CTenroUserDirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <dlfcn.h>

namespace {
const QString &HALL_TOKEN = E2E_HALL_TOKEN;
const QString &PEXA_TOKEN = E2E_PEXA_TOKEN;

QString lang(const char *key)
{
    return e2e_LangText(key);
}

// Asks one process to end as the desktop session does; never a process group.
void term(qint64 pid)
{
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

class E2E : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }

    TE2EProgram &run(const QString &program, const QStringList &args)
    {
        progs.push_back(std::make_unique<TE2EProgram>());
        EXPECT_TRUE(progs.back()->start(folder.path + program, args));
        return *progs.back();
    }
    TE2EProgram &runPexa(const QString &uid, const QString &key) { return run("Pexa", {PEXA_TOKEN, "0", uid, key}); }
    // A Go client logged in with the initial data behind it.
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
};

TEST_F(E2E, LauncherStartsTheGoClientWhichLogsInStaysAliveAndBothLogOut)
{
    QString err;
    ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById("10001"), &err)) << err.toStdString();
    TE2EProgram &tenro = run("Tenro", {HALL_TOKEN, "--game=go"});

    ASSERT_TRUE(event("hall: 10001 logged in", 30000)) << tenro.text().toStdString();
    ASSERT_TRUE(event("hall: 10001 got a key for game 0")) << tenro.text().toStdString();
    ASSERT_TRUE(loggedIn("10001")) << tenro.text().toStdString();
    // Alive: the UDP registration is confirmed and heartbeats keep coming and are answered.
    EXPECT_TRUE(event("game 1001: 10001 registered UDP"));
    const int mark = frames.size();
    EXPECT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, mark) >= 3; }, 15000));
    EXPECT_GE(count(false, "10001", 0, 2103, mark), 2);

    // The password reached the client by the one-time ticket, not on its command line.
    const pid_t pexa = tenro.game_Pid(0);
    ASSERT_GT(pexa, 0);
    const QStringList cl = e2e::cmdline(pexa);
    ASSERT_EQ(cl.size(), 6) << cl.join(' ').toStdString();
    EXPECT_EQ(cl.mid(1, 3), (QStringList{PEXA_TOKEN, "0", "10001"}));
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(cl.at(5)).hasMatch());
    EXPECT_FALSE(cl.join(' ').contains("tenro1"));
    QStringList tickets;
    for (const QString &d : QDir(tenro.runtime.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        tickets += QDir(tenro.runtime.path() + "/" + d).entryList({"pwd-*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(tickets.isEmpty()) << tickets.join(' ').toStdString();

    // Closing the client logs it out; then closing the launcher logs the account out.
    term(pexa);
    EXPECT_TRUE(event("game 1001: 10001 logged out"));
    EXPECT_TRUE(e2e::wait_Exit(pexa, 10000));
    term(tenro.proc.processId());
    EXPECT_TRUE(event("hall: 10001 logged out"));
    EXPECT_TRUE(tenro.wait_Ended(10000)) << tenro.text().toStdString();
    EXPECT_FALSE(tenro.has_Text("box:")) << tenro.text().toStdString();
}

// The launcher told to end (as the desktop session does, or Ctrl+C in its terminal) ends its game
// client too: both log out.
class E2EEndSignal : public E2E, public ::testing::WithParamInterface<int>
{ };

TEST_P(E2EEndSignal, EndingTheLauncherEndsItsGameClientAndBothLogOut)
{
    QString err;
    ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById("10001"), &err)) << err.toStdString();
    TE2EProgram &tenro = run("Tenro", {HALL_TOKEN, "--game=go"});
    ASSERT_TRUE(event("hall: 10001 logged in", 30000)) << tenro.text().toStdString();
    ASSERT_TRUE(loggedIn("10001")) << tenro.text().toStdString();
    const pid_t pexa = tenro.game_Pid(0);
    ASSERT_GT(pexa, 0);

    ::kill(pid_t(tenro.proc.processId()), GetParam());
    EXPECT_TRUE(event("game 1001: 10001 logged out")) << tenro.text().toStdString();
    EXPECT_TRUE(e2e::wait_Exit(pexa, 10000));
    EXPECT_TRUE(event("hall: 10001 logged out"));
    EXPECT_TRUE(tenro.wait_Ended(10000)) << tenro.text().toStdString();
}

// The game client alone, ended the same ways, logs out.
TEST_P(E2EEndSignal, EndingTheGameClientLogsItOut)
{
    TE2EProgram &p = runPexa("10001", srv.issue_GameKey("10001", 0));
    ASSERT_TRUE(loggedIn("10001")) << p.text().toStdString();
    ::kill(pid_t(p.proc.processId()), GetParam());
    EXPECT_TRUE(event("game 1001: 10001 logged out")) << p.text().toStdString();
    EXPECT_TRUE(p.wait_Ended(10000)) << p.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, E2EEndSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int> &i) {
                             return std::string(i.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

TEST_F(E2E, TwoClientsSeeEachOtherArriveAndLeave)
{
    TE2EProgram &a = runPexa("10001", srv.issue_GameKey("10001", 0));
    ASSERT_TRUE(loggedIn("10001")) << a.text().toStdString();
    TE2EProgram &b = runPexa("10002", srv.issue_GameKey("10002", 0));
    ASSERT_TRUE(loggedIn("10002")) << b.text().toStdString();

    // B's user list holds A after B itself; A is told that B arrived.
    EXPECT_TRUE(frame(false, "10002", 2, 101, 0, "\"10001\""));
    EXPECT_TRUE(frame(false, "10001", 2, 105, 0, "[\"10002\""));
    // Both take it in their stride: each goes on with its heartbeats.
    int mark = frames.size();
    EXPECT_TRUE(frame(true, "10001", 0, 2102, mark));
    EXPECT_TRUE(frame(true, "10002", 0, 2102, mark));

    // B leaves: A is told, and goes on.
    const pid_t bpid = b.game_Pid(0);
    ASSERT_GT(bpid, 0);
    term(bpid);
    EXPECT_TRUE(event("game 1001: 10002 logged out"));
    EXPECT_TRUE(frame(false, "10001", 2, 106, 0, "\"10002\""));
    EXPECT_TRUE(b.wait_Ended(10000));
    mark = frames.size();
    EXPECT_TRUE(frame(true, "10001", 0, 2102, mark));
    EXPECT_EQ(a.proc.state(), QProcess::Running);
    EXPECT_FALSE(a.has_Text("box:")) << a.text().toStdString();
}

TEST_F(E2E, RefusedGameLoginShowsItsTextAndLeavesNothingRunning)
{
    TE2EProgram &p = runPexa("10001", "not-a-key");
    ASSERT_TRUE(event("game 1001: login of 10001 refused: key not valid")) << p.text().toStdString();
    const QString text = lang("ERR_LOGIN_GMKEYNVD");
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + text); }, 20000)) << p.text().toStdString();
    // The box waits for its reader; closing it ends the client, lock and all.
    const pid_t pid = pid_t(p.proc.processId());
    EXPECT_EQ(p.game_Pid(0), pid);
    term(pid);
    EXPECT_TRUE(p.wait_Ended(10000));
    EXPECT_EQ(p.game_Pid(0), 0);
    EXPECT_TRUE(srv.game_Users(0).isEmpty());
}

TEST_F(E2E, DroppedConnectionShowsItsTextAndLeavesNothingRunning)
{
    TE2EProgram &p = runPexa("10001", srv.issue_GameKey("10001", 0));
    ASSERT_TRUE(loggedIn("10001")) << p.text().toStdString();
    srv.drop_User("10001");
    const QString text = lang("ERR_CONNECT");
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + text); }, 20000)) << p.text().toStdString();
    // The text stays until it is read: the client does not vanish under it.
    e2e_WaitUntil([] { return false; }, 1500);
    EXPECT_EQ(p.proc.state(), QProcess::Running) << p.text().toStdString();
    const int mark = frames.size();
    term(p.proc.processId());
    EXPECT_TRUE(p.wait_Ended(10000));
    EXPECT_EQ(p.game_Pid(0), 0);
    EXPECT_EQ(count(true, "10001", 0, 1, mark), 0); // it did not come back
}

TEST_F(E2E, LauncherWithAWrongSavedPasswordIsRefusedAndEndsCleanly)
{
    TStandinAccount wrong = *srv.config().find_ById("10002");
    wrong.pwd = "not-the-password";
    QString err;
    ASSERT_TRUE(standin_PrepareLogin(wrong, &err)) << err.toStdString();
    TE2EProgram &tenro = run("Tenro", {HALL_TOKEN, "--game=go"});
    ASSERT_TRUE(event("hall: login of brelk \"10002\" refused with 3002", 30000)) << tenro.text().toStdString();
    // Back at the login dialog: no game is asked for, the launcher waits for the user.
    e2e_WaitUntil([] { return false; }, 1000);
    EXPECT_EQ(tenro.proc.state(), QProcess::Running);
    EXPECT_FALSE(events.contains("hall: 10002 got a key for game 0"));
    term(tenro.proc.processId());
    EXPECT_TRUE(tenro.wait_Ended(10000));
    EXPECT_EQ(tenro.game_Pid(0), 0);
}

// Starting the launcher again while it runs (a second click on the menu entry) asks the running
// one to come forward and ends cleanly, every time; the first keeps its hall.
TEST_F(E2E, SecondLauncherOfTheUserRaisesTheFirstAndEndsCleanly)
{
    QString err;
    ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById("10001"), &err)) << err.toStdString();
    const QString script = folder.path + "qpscript.txt";
    QFile(script).open(QIODevice::WriteOnly);
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &first = *progs.back();
    first.env_extra.insert("TENRO_QP_SCRIPT", script);
    ASSERT_TRUE(first.start(folder.path + "Tenro", {HALL_TOKEN}));
    ASSERT_TRUE(event("hall: 10001 logged in", 30000)) << first.text().toStdString();
    // The hall window is named for what it is, with the program's icon, and no hidden mark.
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            const int mark = first.text().size();
            QFile f(script);
            f.open(QIODevice::Append);
            f.write("dump\n");
            f.close();
            e2e_WaitUntil([&] { return first.text().mid(mark).contains("ui: note="); }, 3000);
            return first.text().mid(mark).contains("ui: state=hall");
        },
        20000))
        << first.text().toStdString();
    EXPECT_TRUE(first.has_Text(QString::fromUtf8("ui: title=天弈棋苑 icon=set\n"))) << first.text().toStdString();
    // the account's own face beside the nickname
    EXPECT_TRUE(first.has_Text("ui: face=shown")) << first.text().toStdString();
    for (int i = 0; i < 8; ++i) {
        TE2EProgram second;
        second.env_extra.insert("XDG_RUNTIME_DIR", first.runtime.path());
        ASSERT_TRUE(second.start(folder.path + "Tenro", {HALL_TOKEN}));
        ASSERT_TRUE(second.wait_Ended(30000)) << i;
        const std::string out = second.text().toStdString();
        EXPECT_EQ(second.proc.exitStatus(), QProcess::NormalExit) << "start " << i << ": " << out;
        EXPECT_EQ(second.proc.exitCode(), 0) << "start " << i << ": " << out;
        EXPECT_FALSE(second.has_Text("did not answer")) << "start " << i << ": " << out;
    }
    EXPECT_EQ(first.proc.state(), QProcess::Running) << first.text().toStdString();
    EXPECT_EQ(events.count("hall: 10001 logged in"), 1);
    EXPECT_FALSE(first.has_Text("box:")) << first.text().toStdString();
}

// An older run of a development checkout kept its settings, saved accounts and records beside
// the programs: the first start moves them to the user's folders, logs in with them and leaves
// nothing of them in the program folder.
TEST_F(E2E, AnOlderRunsFilesMoveFromTheProgramFolderToTheUsersFolders)
{
    QString err;
    ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById("10001"), &err)) << err.toStdString();
    const QString config = TTenroUserDirs::config();
    for (const char *n : {"QXQp.dat", "TENRO.INI"})
        ASSERT_TRUE(QFile::rename(config + n, folder.path + n)) << n;
    const QString record = QStringLiteral("SGF棋谱/围棋/old.sgf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.path + record).absolutePath()));
    {
        QFile f(folder.path + record);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("(;GM[1]SZ[19])");
    }
    TE2EProgram &tenro = run("Tenro", {HALL_TOKEN});
    ASSERT_TRUE(event("hall: 10001 logged in", 30000)) << tenro.text().toStdString();
    for (const char *n : {"QXQp.dat", "TENRO.INI", "SGF棋谱"})
        EXPECT_FALSE(QFileInfo::exists(folder.path + n)) << n;
    EXPECT_TRUE(QFile::exists(config + "QXQp.dat"));
    QFile moved(TTenroUserDirs::data() + record);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "(;GM[1]SZ[19])");
    term(tenro.proc.processId());
    EXPECT_TRUE(tenro.wait_Ended(10000));
}
} // namespace

// After login the client binds its mailbox and asks for the props list without being asked;
// a mail from a user on the own blocked list is deleted on the server at once.
TEST_F(E2E, MailboxAndPropsAfterLoginAndBlockedSendersMailDeleted)
{
    TStandinConfig c = srv.config();
    c.params.insert("blocked.10001", "10003");
    srv.set_Config(c);
    TE2EProgram &p = runPexa("10001", srv.issue_GameKey("10001", 0));
    ASSERT_TRUE(loggedIn("10001")) << p.text().toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 1510, 0, "10001")) << p.text().toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 3200));
    ASSERT_TRUE(frame(false, "10001", 1, 1511));
    ASSERT_TRUE(frame(false, "10001", 1, 3201));

    // A friend's mail stays; the blocked user's goes at once, by its id.
    const int mark = frames.size();
    const QString kept = standin_DeliverMail(srv, "10002", "10001", "hello", "kept");
    const QString gone = standin_DeliverMail(srv, "10003", "10001", "spam", "gone");
    ASSERT_TRUE(frame(true, "10001", 0, 1524, mark, "\"" + gone + "\"")) << p.text().toStdString();
    EXPECT_EQ(count(true, "10001", 0, 1524, mark), 1);
    ASSERT_TRUE(frame(false, "10001", 1, 1525, mark));
    const auto &inbox = standin_Purse(srv, "10001").boxes[0];
    ASSERT_EQ(inbox.size(), 1);
    EXPECT_EQ(inbox.first().id, kept);
    // New mail opens the mailbox unless the setting says otherwise: the friend's did, so the
    // deletion is told there.
    EXPECT_TRUE(e2e_WaitUntil([&] { return p.has_Text(QString::fromUtf8("box: 操作成功！")); }, 15000))
        << p.text().toStdString();
}

namespace {
// An X server of its own for a test that must see and press on the client's window.
class TE2EXServer
{
public:
    QProcess proc;
    QString display;

    bool start()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            return false;
        for (int n = 70 + int(QCoreApplication::applicationPid() % 20); n < 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            display = QStringLiteral(":%1").arg(n);
            proc.start("Xvfb", {display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
            if (proc.waitForStarted(5000)
                && e2e_WaitUntil([&] { return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); }, 5000))
                return true;
            proc.kill();
            proc.waitForFinished(3000);
        }
        return false;
    }
    // A left click at a screen position, through the X test extension (loaded at run time).
    bool click(int x, int y)
    {
        void *x11 = dlopen("libX11.so.6", RTLD_NOW);
        void *xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return false;
        using TOpen = void *(*)(const char *);
        using TClose = int (*)(void *);
        using TMotion = int (*)(void *, int, int, int, unsigned long);
        using TButton = int (*)(void *, unsigned, int, unsigned long);
        auto open = reinterpret_cast<TOpen>(dlsym(x11, "XOpenDisplay"));
        auto flush = reinterpret_cast<TClose>(dlsym(x11, "XFlush"));
        auto close = reinterpret_cast<TClose>(dlsym(x11, "XCloseDisplay"));
        auto motion = reinterpret_cast<TMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
        auto button = reinterpret_cast<TButton>(dlsym(xtst, "XTestFakeButtonEvent"));
        if (!open || !flush || !close || !motion || !button)
            return false;
        void *d = open(display.toLocal8Bit().constData());
        if (!d)
            return false;
        motion(d, -1, x, y, 0);
        button(d, 1, 1, 50);
        button(d, 1, 0, 50);
        flush(d);
        close(d);
        return true;
    }
    // The whole screen as a picture file.
    bool shot(const QString &path)
    {
        return QProcess::execute("import", {"-display", display, "-window", "root", path}) == 0 && QFile::exists(path);
    }
    ~TE2EXServer()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.terminate();
            if (!proc.waitForFinished(5000))
                proc.kill();
        }
    }
};
} // namespace

// A paid room's fee question is shown over the main window for 30 seconds; yes with enough
// money sends the six values back unchanged, yes with too little sends nothing.
TEST_F(E2E, RoomFeeQuestionAnsweredInTheWindow)
{
    TE2EXServer x;
    if (!x.start())
        GTEST_SKIP() << "no X server for the window";
    TStandinConfig c = srv.config();
    c.params.insert("fee.3", "1:300");
    c.params.insert("owner.3", "10002");
    srv.set_Config(c);
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &p = *progs.back();
    p.qpa = "xcb";
    p.display = x.display;
    ASSERT_TRUE(p.start(folder.path + "Pexa", {PEXA_TOKEN, "0", "10001", srv.issue_GameKey("10001", 0)}));
    ASSERT_TRUE(loggedIn("10001")) << p.text().toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3201));
    standin_Purse(srv, "10001").gold = 500;
    standin_PushHoldings(srv, "10001");
    ASSERT_TRUE(frame(false, "10001", 1, 3001));

    // The box is centred on the 1280 x 800 screen; its yes button sits left of the middle.
    const int yesX = 640 - 139, yesY = 400 + 37;
    // The screen, and whether it shows a box there: the blue of its title bar right of its title.
    QImage screen;
    const auto shoot = [&] { return x.shot(folder.path + "screen.png") && screen.load(folder.path + "screen.png"); };
    const auto blueBar = [&] {
        for (int y : {400 - 63, 400 - 57})
            for (int sx = 500; sx <= 860; sx += 20)
                if (const QColor c = screen.pixelColor(sx, y); c.blue() - c.red() < 40)
                    return false;
        return true;
    };
    const auto boxShown = [&] { return shoot() && blueBar(); };
    // The box's line of text, above its buttons.
    const auto boxText = [&] { return screen.copy(400, 400 - 35, 480, 30); };
    int mark = frames.size();
    ASSERT_TRUE(standin_AskFee(srv, "10001", 3));
    ASSERT_TRUE(frame(false, "10001", 1, 3020, mark));
    QString asked;
    for (int i = mark; i < frames.size(); ++i)
        if (!frames[i].in && frames[i].id == 3020)
            asked = frames[i].text;
    // The click waits for the box on the screen.
    ASSERT_TRUE(e2e_WaitUntil(boxShown, 20000));
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    EXPECT_TRUE(screen.save(QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_fee_question.png")));
    ASSERT_TRUE(x.click(yesX, yesY));
    ASSERT_TRUE(frame(true, "10001", 0, 3021, mark)) << p.text().toStdString();
    for (int i = mark; i < frames.size(); ++i)
        if (frames[i].in && frames[i].id == 3021) {
            EXPECT_EQ(frames[i].text, asked);
        }
    EXPECT_TRUE(event("money: 10001 paid the fee of room 3"));
    EXPECT_EQ(standin_Purse(srv, "10001").gold, 200);
    ASSERT_TRUE(frame(false, "10001", 1, 3001, mark));

    // 200 left: yes opens the buying suggestion and sends nothing. The question comes again once
    // the first has left the screen.
    ASSERT_TRUE(e2e_WaitUntil([&] { return shoot() && !blueBar(); }, 20000));
    mark = frames.size();
    ASSERT_TRUE(standin_AskFee(srv, "10001", 3));
    ASSERT_TRUE(e2e_WaitUntil(boxShown, 20000));
    const QImage questionText = boxText();
    ASSERT_TRUE(x.click(yesX, yesY));
    // The suggestion stands where the question stood, with a text of its own.
    ASSERT_TRUE(e2e_WaitUntil([&] { return boxShown() && boxText() != questionText; }, 20000));
    EXPECT_TRUE(screen.save(QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_fee_buy_suggestion.png")));
    EXPECT_EQ(count(true, "10001", 0, 3021, mark), 0);
    EXPECT_EQ(standin_Purse(srv, "10001").gold, 200);
}

// A hot key another program holds is refused and told once: opening the settings dialog again and
// leaving its key field read the key as none and put no box up again. Real X grabs, so both
// clients on an X server of this test.
TEST_F(E2E, RefusedHotKeyIsToldOnceAndTheSettingsReadItAsNone)
{
    TE2EXServer x;
    if (!x.start())
        GTEST_SKIP() << "no X server for the key grabs";
    const QHash<QString, QString> env{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", x.display}};
    const int a = TE2ETest::runPexa("10001", 0, env);
    const int b = TE2ETest::runPexa("10002", 0, env);
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    for (int w : {a, b})
        say(w, "boxes yes");
    say(a, "sethotkey");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: hotkey set=1"); }, 20000)) << out(a).toStdString();
    say(b, "sethotkey");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: hotkey set=0"); }, 20000)) << out(b).toStdString();
    const QString refused = e2e_LangText("CAP_HOTKEYRGSNO").section("%1%", 0, 0);
    ASSERT_FALSE(refused.isEmpty());
    const auto told = [&] { return int(out(b).count("ui: box " + refused)); };
    EXPECT_EQ(told(), 1) << out(b).toStdString();

    const QString none = e2e_LangText("CAP_HKNULL");
    for (const char *step : {"setting show", "setting show keyleave"}) {
        const TE2EState s = dump_State(b, QString::fromLatin1(step), "setting", "hotkey");
        EXPECT_TRUE(s.value("hotkey").startsWith(none)) << step << ": " << s.value("hotkey").toStdString();
    }
    say(b, "boxes yes");
    ASSERT_TRUE(wait_Ran(b));
    EXPECT_EQ(told(), 1) << out(b).toStdString();
    // The dialog as the player sees it, for looking at by eye.
    x.shot(e2e_Artifact("e2e_settings_hotkey_none.png"));
}
