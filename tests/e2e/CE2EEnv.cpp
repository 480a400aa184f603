#include "CE2EEnv.h"

#include "CStandinCChs.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"
#include "CStandinPDCntGame.h"

#include "CTenroResLib.h"
#include "CTenroUserDirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

bool e2e_WaitUntil(const std::function<bool()> &pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

// Milliseconds on a clock that starts at the first call, so a value means something only against
// another value from the same test process. Frames are stamped with it, which lets frame_At
// results go straight into e2e_SecondsSince.
qint64 e2e_Now()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}

int e2e_SecondsSince(qint64 t0)
{
    // Rounds up to whole seconds: 1000 ms gives 1999 / 1000 = 1, 1001 ms gives 2000 / 1000 = 2,
    // and 0 ms stays 0.
    return int((e2e_Now() - t0 + 999) / 1000);
}

// ---- program folder ---------------------------------------------------------------------------

bool TE2EFolder::make()
{
    // Copies, not links: nothing a program does may reach the build's program folder.
    dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/e2e-XXXXXX"));
    if (!dir->isValid())
        return false;
    path = dir->path() + QLatin1Char('/');
    const QDir bin(QStringLiteral(TENRO_BIN_DIR));
    const QStringList names =
        bin.entryList({"Tenro", "Pexa", "*.rcc", "*.dat", "*.sds", "*.so", "TenroStandin.txt"}, QDir::Files);
    // entryList gives just what exists, so an unbuilt program shows up here as a missing name
    // rather than later as a failed start.
    if (!names.contains("Pexa") || !names.contains("Tenro"))
        return false;
    for (const QString &n : names) {
        if (n == QLatin1String("QXQp.dat"))
            continue; // saved accounts of an older run are a developer's own
        if (!QFile::copy(bin.filePath(n), path + n))
            return false;
    }
    return true;
}

// Rebuilds TENROL.rcc for this folder: copies the generated sources to a work folder, rewrites the
// server list (entry 200) and the parameter list (entry 500), compiles them with rcc and wraps the
// result. The server must already be running, since its ports are read here. On failure the reason
// goes to err, which may be null, and false is returned.
bool TE2EFolder::point_At(const TStandinServer &srv, int heartbeatMs, QString *err)
{
    auto fail = [err](const QString &why) {
        if (err)
            *err = why;
        return false;
    };
    // The language library as the build made it, with two of its entries replaced.
    const QString gen = QStringLiteral(TENRO_RESGEN_DIR);
    QTemporaryDir work;
    if (!work.isValid())
        return fail("no work folder");
    const QString w = work.path() + QLatin1Char('/');
    QDir().mkpath(w + "TENROL/RCDATA");
    QDirIterator it(gen + "/TENROL", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // The path below gen, with one more character cut for the slash: for gen "/b/gen" the file
        // "/b/gen/TENROL/RCDATA/200" gives "TENROL/RCDATA/200". The folder layout has to survive
        // because TENROL.qrc names its files by it.
        const QString rel = f.mid(gen.size() + 1);
        QDir().mkpath(QFileInfo(w + rel).absolutePath());
        if (!QFile::copy(f, w + rel))
            return fail("cannot copy " + f);
    }
    if (!QFile::copy(gen + "/TENROL.qrc", w + "TENROL.qrc"))
        return fail("no TENROL.qrc in " + gen);

    QString list = QStringLiteral("SVHALL_ADR=127-0-0-1\nSVHALL_PRT=%1\nSERVERCOUNT=%2\nSERVERIPURL=127-0-0-1\n")
                       .arg(srv.hallPort())
                       .arg(srv.servers().size());
    // Blocks are numbered from 1, and SERVERCOUNT above must equal the number of blocks written.
    // The first arg fills every %1 in the block, so the second server gets SERVERID2, SEVPORT2_1
    // and so on, each with one route.
    int i = 1;
    for (const TStandinGameSrv &g : srv.servers()) {
        list +=
            QStringLiteral("SERVERID%1=%2\nSEVNAME%1=%3\nSEVRTCT%1=1\nSEVRTNAME%1_1=local\nSEVADDRESS%1_1=127-0-0-1\n"
                           "SEVPORT%1_1=%4\nSEVUDPPORT%1_1=%5\n")
                .arg(i)
                .arg(g.id, g.name)
                .arg(g.queryPort)
                .arg(g.udpPort);
        ++i;
    }
    QFile srvFile(w + "TENROL/RCDATA/200");
    if (!srvFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || srvFile.write(list.toUtf8()) < 0)
        return fail("cannot write the server list");
    srvFile.close();

    QFile pf(w + "TENROL/RCDATA/500");
    if (!pf.open(QIODevice::ReadOnly))
        return fail("no parameter list");
    QString params = QString::fromUtf8(pf.readAll());
    pf.close();
    // With (?m) the anchors match at each line, so just this entry's line is replaced; a list
    // without the entry stays as it was.
    params.replace(QRegularExpression("(?m)^pmt_nmsdht=.*$"), QStringLiteral("pmt_nmsdht=%1").arg(heartbeatMs));
    // this->params is the folder's own set of overrides, while the local params is the text of the
    // list. An entry already in the text has its line replaced and a new one is appended, after a
    // line break if the text does not end in one. This runs after the heartbeat is set, so an
    // override of that same entry wins.
    for (auto it = this->params.cbegin(); it != this->params.cend(); ++it) {
        const QRegularExpression line(QStringLiteral("(?m)^%1=.*$").arg(QRegularExpression::escape(it.key())));
        const QString entry = it.key() + QLatin1Char('=') + it.value();
        if (params.contains(line))
            params.replace(line, entry);
        else
            params += (params.endsWith(QLatin1Char('\n')) || params.isEmpty() ? QString() : QStringLiteral("\n"))
                      + entry + QLatin1Char('\n');
    }
    if (!pf.open(QIODevice::WriteOnly | QIODevice::Truncate) || pf.write(params.toUtf8()) < 0)
        return fail("cannot write the parameter list");
    pf.close();

    QProcess rcc;
    rcc.setWorkingDirectory(w);
    // The work folder and everything in it vanish when this function returns, so the payload has
    // to be read and written out before then.
    rcc.start(QStringLiteral(TENRO_RCC), {"--binary", "--no-compress", "-o", w + "TENROL.payload", w + "TENROL.qrc"});
    if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0)
        return fail("rcc failed: " + QString::fromLocal8Bit(rcc.readAllStandardError()));
    QFile payload(w + "TENROL.payload");
    if (!payload.open(QIODevice::ReadOnly))
        return fail("no rcc output");
    // A new file in place of the link: the build's library stays as it is.
    QFile::remove(path + "TENROL.rcc");
    // QSaveFile collects the data in a temporary file and puts it in place on commit, so a failed
    // write never leaves a half-written library under the final name.
    QSaveFile out(path + "TENROL.rcc");
    if (!out.open(QIODevice::WriteOnly) || out.write(TTenroResLib::wrap_Payload(payload.readAll())) < 0
        || !out.commit())
        return fail("cannot write TENROL.rcc");
    return true;
}

// ---- programs -----------------------------------------------------------------------------------

TE2EProgram::TE2EProgram()
{
    // Error output is merged into standard output, so one buffer holds both in the order they were
    // read and the text searches see either.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    // readyRead fires while events are processed, which the waiting loop does. The handler keeps
    // this, so the object must stay at one address; runPexa therefore holds programs by
    // unique_ptr, and progs can grow without moving them.
    QObject::connect(&proc, &QProcess::readyRead, [this] { output += proc.readAll(); });
}

TE2EProgram::~TE2EProgram()
{
    if (proc.state() != QProcess::NotRunning) {
        proc.kill();
        proc.waitForFinished(5000);
    }
}

// Builds the environment from the test's own, then the display settings, then env_extra last, so a
// caller's entry overrides anything set here. True means that the process was started, not that it
// is ready for commands; wait_Loaded tells that.
bool TE2EProgram::start(const QString &program, const QStringList &args)
{
    if (!runtime.isValid())
        return false;
    // A runtime directory must be accessible to its owner alone; Qt checks the permissions of
    // XDG_RUNTIME_DIR and complains about others.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", qpa);
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    // Sound is not under test: no sound server is looked for.
    env.insert("PULSE_SERVER", "unix:/nonexistent");
    for (auto it = env_extra.cbegin(); it != env_extra.cend(); ++it)
        env.insert(it.key(), it.value());
    proc.setProcessEnvironment(env);
    proc.start(program, args);
    return proc.waitForStarted(10000);
}

// Looks below the program's private runtime folder for the lock file of this kind and reads the
// process id from its first line. Signal 0 delivers nothing and just tests whether the process
// exists, so a lock left behind by an ended game is passed over. Returns 0 when no live game is
// found.
pid_t TE2EProgram::game_Pid(int kind) const
{
    QDirIterator it(runtime.path(), {QStringLiteral("game-%1.lock").arg(kind)}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) {
            const pid_t pid = pid_t(f.readLine().trimmed().toLong());
            if (pid > 0 && ::kill(pid, 0) == 0)
                return pid;
        }
    }
    return 0;
}

// Fetches what is waiting in the pipe first, so the text is current even if no event has been
// processed since. The bytes are kept raw and decoded as a whole, because a multi-byte character
// may be split between two reads.
QString TE2EProgram::text()
{
    if (proc.state() != QProcess::NotRunning)
        output += proc.readAll();
    return QString::fromUtf8(output);
}

// ---- processes ----------------------------------------------------------------------------------

namespace e2e {
// Makes this process the new parent of descendants whose own parent has ended. Without it they
// would go to another reaper, and neither waitpid in wait_Exit nor the parent check in end_All
// would find them. It must be in force before the launcher exits.
void adopt_Orphans()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

bool wait_Exit(pid_t pid, int ms)
{
    // game_Pid gives 0 when there is no game, which counts as ended. The test is also needed for
    // waitpid, where 0 and negative values mean a group of children rather than one process.
    if (pid <= 0)
        return true;
    return e2e_WaitUntil(
        [pid] {
            // WNOHANG makes waitpid return 0 at once for a child still running, so the event loop
            // keeps turning between tries. A return equal to pid also reaps the child.
            int st = 0;
            const pid_t r = ::waitpid(pid, &st, WNOHANG);
            // Not our child (any more): gone once no signal reaches it.
            return r == pid || (r < 0 && ::kill(pid, 0) != 0);
        },
        ms);
}

// The kernel separates the arguments with zero bytes and ends the last one with another. Empty
// parts are dropped, so an argument that was itself empty is lost and later ones move up. A
// process that is gone gives an empty list.
QStringList cmdline(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l;
    for (const QByteArray &p : f.readAll().split('\0'))
        if (!p.isEmpty())
            l << QString::fromLocal8Bit(p);
    return l;
}

// Finds the direct children of this process by the PPid line in /proc, including adopted ones. All
// are killed before the first is waited for, so they shut down side by side. Children run by a
// QProcess should be ended through it beforehand, as TearDown does, or their exit status is taken
// here.
void end_All()
{
    const pid_t me = ::getpid();
    QList<pid_t> kids;
    for (const QString &d : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = pid_t(d.toInt(&ok));
        if (!ok)
            continue;
        QFile st(QStringLiteral("/proc/%1/status").arg(pid));
        if (!st.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : st.readAll().split('\n'))
            if (line.startsWith("PPid:") && line.mid(5).trimmed().toLong() == me)
                kids << pid;
    }
    for (pid_t pid : kids)
        ::kill(pid, SIGKILL);
    for (pid_t pid : kids)
        wait_Exit(pid, 5000);
}
} // namespace e2e

const QString E2E_HALL_TOKEN = QStringLiteral("TnrHall.7c41e9b2");
const QString E2E_PEXA_TOKEN = QStringLiteral("TnrPexa.3d8a05f6");

// Writes a one-screen description of w by h, unscaled at 96 dpi, and returns the value for
// QT_QPA_PLATFORM. dir must live until the program has read the file. A second call with the same
// dir overwrites the first screen. An empty string means failure.
QString e2e_OffscreenOfSize(const QTemporaryDir &dir, int w, int h)
{
    const QString path = dir.path() + QStringLiteral("/screen.json");
    QFile f(path);
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray json = QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                .arg(w)
                                .arg(h)
                                .toUtf8();
    if (f.write(json) != json.size() || !f.flush())
        return QString();
    return QStringLiteral("offscreen:configfile=") + path;
}

QString e2e_LangText(const char *key)
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/resources/TENROL/lang.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The equals sign belongs to the prefix, so the key AB does not match a line starting with
    // ABC=. The first matching line wins.
    const QString prefix = QLatin1String(key) + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

// Picks the servers for the test from the folder's list: the first of each kind, unless
// all_Servers is set, in which case an empty list is handed on. Listed kinds 1, 1, 2 give the
// first and the third server. A folder made earlier, for instance by load_FolderConfig, is kept.
void TE2ETest::start_Standin(const TStandinConfig *cfg)
{
    ASSERT_TRUE(folder.path.isEmpty() ? folder.make() : true);
    QList<TStandinGameSrv> servers;
    if (!all_Servers) {
        QString err;
        int hallPort = -1;
        QList<TStandinGameSrv> listed;
        ASSERT_TRUE(standin_ReadServerList(folder.path, hallPort, listed, &err)) << err.toStdString();
        QList<int> kinds;
        for (const TStandinGameSrv &g : std::as_const(listed))
            if (!kinds.contains(g.kind)) {
                kinds << g.kind;
                servers << g;
            }
    }
    start_Standin(servers, cfg);
}

void TE2ETest::start_Standin(const QList<TStandinGameSrv> &servers, const TStandinConfig *cfg)
{
    ASSERT_TRUE(folder.path.isEmpty() ? folder.make() : true);
    TStandinOptions o;
    o.folder = folder.path;
    o.ephemeral = true;
    o.config = cfg;
    o.servers = servers;
    QString err;
    // Starting comes before point_At because the ports are chosen at the start. The signals are
    // connected before any program is launched on the folder, so the logs hold its traffic from
    // the first frame.
    ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
    ASSERT_TRUE(folder.point_At(srv, 1000, &err)) << err.toStdString();
    QObject::connect(&srv, &TStandinServer::sig_Event, [this](const QString &e) { events << e; });
    QObject::connect(&srv, &TStandinServer::sig_Frame,
                     [this](bool in, int, const QString &who, int kind, int id, const QString &text) {
                         frames << TE2EFrame{in, who, kind, id, text, e2e_Now()};
                     });
}

// Programs go first, each through its own QProcess so that it collects its exit, then the adopted
// clients, and the server last, so no client is left running against a stopped server.
void TE2ETest::TearDown()
{
    for (auto &p : progs)
        if (p->proc.state() != QProcess::NotRunning) {
            p->proc.kill();
            p->proc.waitForFinished(5000);
        }
    // The clients the launcher started were adopted by this process.
    e2e::end_All();
    srv.stop();
}

// Compares whole event texts and searches from the start of the log, so an event that came before
// the call counts as well.
bool TE2ETest::event(const QString &e, int ms)
{
    return e2e_WaitUntil([&] { return events.contains(e); }, ms);
}

// Counts logged frames from index from on; taking frames.size() before an action limits the count
// to what follows it. The space before uid keeps user 0003 from matching a name that ends in
// 10003. An empty part matches any text.
int TE2ETest::count(bool in, const QString &uid, int kind, int id, int from, const QString &part) const
{
    int n = 0;
    for (int i = from; i < frames.size(); ++i) {
        const TE2EFrame &f = frames.at(i);
        n += f.in == in && f.who.startsWith("game#") && f.who.endsWith(" " + uid) && f.kind == kind && f.id == id
             && f.text.contains(part);
    }
    return n;
}

bool TE2ETest::frame(bool in, const QString &uid, int kind, int id, int from, const QString &part, int ms)
{
    return e2e_WaitUntil([&] { return count(in, uid, kind, id, from, part) > 0; }, ms);
}

// Time of the first frame that passes the same filter as count, or -1 if there is none. The two
// conditions are written out separately and have to be changed together.
qint64 TE2ETest::frame_At(bool in, const QString &uid, int kind, int id, int from, const QString &part) const
{
    for (int i = from; i < frames.size(); ++i) {
        const TE2EFrame &f = frames.at(i);
        if (f.in == in && f.who.startsWith("game#") && f.who.endsWith(" " + uid) && f.kind == kind && f.id == id
            && f.text.contains(part))
            return f.at;
    }
    return -1;
}

bool TE2EProgram::wait_Ended(int ms)
{
    return e2e_WaitUntil([this] { return proc.state() == QProcess::NotRunning; }, ms);
}

// Returns null when the user is in no game server of this kind. The pointer belongs to the
// server's state and follows the present connection, so ask again after a reconnect instead of
// keeping it.
TStandinConn *TE2ETest::game_Conn(const QString &uid, int kind)
{
    const int idx = srv.game_SrvOf(uid, kind);
    if (idx < 0)
        return nullptr;
    auto it = srv.srv_States[size_t(idx)]->users.find(uid);
    return it == srv.srv_States[size_t(idx)]->users.end() ? nullptr : it->conn.data();
}

// Asks for a fresh dump and reads key from the text after mark, so older dumps are ignored. key
// includes its own separator: "x=" on the line "ui: x=5" gives "5". The wait ends at the hallinfo=
// line, so a key printed later may not be found yet. An absent key and a timeout both give an
// empty string.
QString TE2ETest::dump_Value(int who, const QString &key)
{
    const int mark = int(out(who).size());
    say(who, "dump");
    QString value;
    e2e_WaitUntil(
        [&] {
            const QString t = out(who).mid(mark);
            if (!t.contains("ui: hallinfo="))
                return false;
            auto m = QRegularExpression("ui: " + QRegularExpression::escape(key) + "([^\\n]*)").match(t);
            value = m.hasMatch() ? m.captured(1) : QString();
            return true;
        },
        10000);
    return value;
}

bool TE2ETest::dump_Has(int who, const QString &key, const QString &part, int ms)
{
    return e2e_WaitUntil([&] { return dump_Value(who, key).contains(part); }, ms);
}

// The room number comes back by reference because gtest's ASSERT macros need a void function. The
// frame alone is not enough: the state is polled until type is 1, which shows that the client has
// opened its lecture room. marks is read as a tail key because its value may contain spaces.
void TE2ETest::lecture_Open(int t, QString &room)
{
    say(t, "lecture create 0");
    ASSERT_TRUE(frame(false, uids.value(t), 1, 1024)) << out(t).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        t, "lecture state", "lecture", [](const TE2EState &s) { return s.value("type") == "1"; }, st, 20000, "marks"))
        << out(t).toStdString();
    room = st.value("room");
    ASSERT_FALSE(room.isEmpty());
}

void TE2ETest::lecture_Enter(int who, const QString &room)
{
    ASSERT_TRUE(hall_Knows(who, room)) << out(who).toStdString();
    say(who, "enter " + room);
    ASSERT_TRUE(frame(false, uids.value(who), 1, 1025)) << out(who).toStdString();
}

// Sorted newest first. An invalid since means no time limit, and a file changed exactly at since
// is included.
QStringList e2e_SavedRecords(const QStringList &patterns, const QDateTime &since)
{
    QStringList files;
    QDirIterator it(TTenroUserDirs::data(), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString f = it.next(); !since.isValid() || QFileInfo(f).lastModified() >= since)
            files << f;
    std::sort(files.begin(), files.end(), [](const QString &x, const QString &y) {
        return QFileInfo(x).lastModified() > QFileInfo(y).lastModified();
    });
    return files;
}

QStringList e2e_RecordsSaved(const QStringList &patterns, int ms)
{
    QStringList files;
    e2e_WaitUntil(
        [&] {
            files = e2e_SavedRecords(patterns);
            return !files.isEmpty();
        },
        ms);
    return files;
}

// The reference points into cfg.accounts, so writing to it changes the configuration; do it before
// the server is started with it, and do not hold it while accounts are added. An unknown id fails
// the test but still returns a shared dummy, so the caller can go on without a crash.
TStandinAccount &e2e_Account(TStandinConfig &cfg, const QString &uid)
{
    for (TStandinAccount &a : cfg.accounts)
        if (a.id == uid)
            return a;
    ADD_FAILURE() << "no account " << uid.toStdString();
    static TStandinAccount none;
    return none;
}

void TE2ETest::start_StandinWithManager()
{
    TStandinConfig cfg;
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    e2e_Account(cfg, "10003").role = 8;
    start_Standin(&cfg);
}

void TE2ETest::load_FolderConfig(TStandinConfig &cfg)
{
    ASSERT_TRUE(folder.make());
    QString err;
    ASSERT_TRUE(cfg.load(folder.path + "TenroStandin.txt", &err)) << err.toStdString();
}

// Starts a game client and returns its index, the who of the other methods. The script file exists
// before the start and say appends to it. A null key has the server issue a new one, while an
// empty but non-null key is passed on as given, so a test can try a bad key.
int TE2ETest::runPexa(const QString &uid, int kind, const QHash<QString, QString> &env, const QString &key)
{
    progs.push_back(std::make_unique<TE2EProgram>());
    TE2EProgram &p = *progs.back();
    p.env_extra = env;
    const QString script = p.runtime.path() + "/ui-script.txt";
    QFile(script).open(QIODevice::WriteOnly);
    p.env_extra.insert("TENRO_UI_SCRIPT", script);
    // A display given by the caller (Xvfb) shows the real windows; offscreen otherwise.
    if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
        p.env_extra.insert("QT_QPA_PLATFORM", "xcb");
        p.env_extra.insert("DISPLAY", qEnvironmentVariable("TENRO_E2E_DISPLAY"));
    }
    scripts.push_back(script);
    uids.insert(int(progs.size()) - 1, uid);
    EXPECT_TRUE(p.start(folder.path + "Pexa", {E2E_PEXA_TOKEN, QString::number(kind), uid,
                                               key.isNull() ? srv.issue_GameKey(uid, kind) : key}));
    return int(progs.size()) - 1;
}

// Sends cmd and turns the answering line into a map: "ui: cicroom status=3 self=1" gives status 3
// and self 1, and the tag is dropped for having no equals sign. It waits for the line break too,
// since a line can arrive in pieces. No answer in time gives an empty map.
TE2EState TE2ETest::dump_State(int who, const QString &cmd, const QString &tag, const QString &tailKey)
{
    TE2EProgram &p = *progs.at(size_t(who));
    const int mark = int(p.text().size());
    say(who, cmd);
    TE2EState r;
    const QString head = QStringLiteral("ui: ") + tag;
    e2e_WaitUntil(
        [&] {
            const QString t = p.text().mid(mark);
            const int at = int(t.indexOf(head));
            const int end = at < 0 ? -1 : int(t.indexOf(QLatin1Char('\n'), at));
            if (end < 0)
                return false;
            QString line = t.mid(at + 4, end - at - 4);
            // The tail key takes the rest of the line, spaces included, and is cut off before the
            // split into words, which would otherwise tear its value apart.
            if (!tailKey.isEmpty()) {
                const QString tail = QStringLiteral(" ") + tailKey + QStringLiteral("=");
                if (const int k = int(line.indexOf(tail)); k >= 0) {
                    r.insert(tailKey, line.mid(k + tail.size()));
                    line.truncate(k);
                }
            }
            for (const QString &kv : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (kv.contains(QLatin1Char('=')))
                    r.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
            return true;
        },
        10000);
    return r;
}

// Repeats the command until pred accepts the answer, because one dump is just a snapshot. last
// keeps the latest answer even on failure. pred must cope with an empty map, which it gets when
// the program did not answer.
bool TE2ETest::dump_StateIs(int who, const QString &cmd, const QString &tag,
                            const std::function<bool(const TE2EState &)> &pred, TE2EState &last, int ms,
                            const QString &tailKey)
{
    return e2e_WaitUntil(
        [&] {
            last = dump_State(who, cmd, tag, tailKey);
            return pred(last);
        },
        ms);
}

// Also stops waiting when the program ends, so a crash at start does not use up the whole time.
// The second look at the text decides the result: ended without loading is false.
bool TE2ETest::wait_Loaded(int who, int ms)
{
    TE2EProgram &p = *progs.at(size_t(who));
    return e2e_WaitUntil([&] { return p.has_Text("ui: loaded") || p.proc.state() == QProcess::NotRunning; }, ms)
           && p.has_Text("ui: loaded");
}

void TE2ETest::guess_First(int who, const QString &line)
{
    // The dialog answers itself when its bar runs out: an answer from then on counts too.
    const int before = int(frames.size());
    TE2EState s;
    ASSERT_TRUE(dump_StateIs(
        who, QStringLiteral("guessdlg"), QStringLiteral("guessdlg"),
        [](const TE2EState &st) { return st.value("shown") == "1"; }, s, 30000))
        << line.toStdString() << "\n"
        << progs.at(size_t(who))->text().toStdString();
    say(who, line);
    ASSERT_TRUE(frame(true, uids.value(who), 0, 5003, before)) << line.toStdString() << "\n"
                                                               << progs.at(size_t(who))->text().toStdString();
}

// Repeats the question every half second because each answer tells the state of that moment. The
// whole output is searched, so a late answer to an earlier question counts too.
bool TE2ETest::cchs_CntHallReady(int who)
{
    TE2EProgram &p = *progs.at(size_t(who));
    return e2e_WaitUntil(
        [&] {
            say(who, "cccnt");
            return e2e_WaitUntil([&] { return p.has_Text("ui: cccnt none hall=1"); }, 500);
        },
        20000);
}

// Brings a contest game to its start in a fixed order: each hall ready, the announcement received
// by players and watchers alike, both guesses answered, and then the begin. The begin follows both
// answers, so neither client still has its guess open when the game starts.
void TE2ETest::cchs_CntBegun(int rm, int a, int b, const QList<int> &watchers, const QString &red, int secs)
{
    const QList<int> all = QList<int>{a, b} + watchers;
    for (int w : all)
        ASSERT_TRUE(cchs_CntHallReady(w)) << out(w).toStdString();
    QStringList watching;
    for (int w : watchers)
        watching << uids.value(w);
    const int srvIdx = server_Index("2001");
    ASSERT_TRUE(standin_CChsCntAnnounce(srv, srvIdx, rm, uids.value(a), uids.value(b), watching, 3));
    for (int w : all)
        ASSERT_TRUE(frame(false, uids.value(w), 1, 5005)) << uids.value(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(guess_First(a, "cccntguess"));
    ASSERT_NO_FATAL_FAILURE(guess_First(b, "cccntguess"));
    ASSERT_TRUE(standin_CChsCntBegin(srv, srvIdx, rm, red, secs, 10));
}

void TE2ETest::ichs_CntBegun(int a, int b, int secs)
{
    constexpr int kChess = 2, kRoom = 501;
    TE2EState st;
    const auto roomIs = [&](int who, const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(who, QStringLiteral("cicroom"), QStringLiteral("cicroom"), pred, st, 30000);
    };
    ASSERT_TRUE(standin_IChsCntPair(srv, kChess, kRoom, uids.value(a), uids.value(b), 3));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TE2EState &r) { return r.value("status") == "3"; })) << out(w).toStdString();
    // Taken before the guess is requested, so an answer from an earlier game is not counted. No
    // command answers the dialogs here; the long wait lets them run out and answer by themselves.
    const int mark = int(frames.size());
    ASSERT_TRUE(standin_IChsCntGuess(srv, kChess, kRoom));
    for (int w : {a, b})
        ASSERT_TRUE(frame(true, uids.value(w), 0, 5003, mark, {}, 40000)) << uids.value(w).toStdString();
    ASSERT_TRUE(standin_IChsCntStart(srv, kChess, kRoom, true, secs, 10));
    ASSERT_TRUE(roomIs(a, [](const TE2EState &r) { return r.value("self") == "1" && r.value("lkon") == "0"; }))
        << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TE2EState &r) { return r.value("self") == "2" && r.value("lkon") == "0"; }))
        << out(b).toStdString();
}

// Both rooms must show status 3 before the guesses. No separate begin call follows: once both have
// answered, the method waits for each room to report lkon 0 and mode 2.
void TE2ETest::go_CntBegun(const TStandinGoCntSetup &set, int a, int b)
{
    TE2EState st;
    const auto roomIs = [&](int who, const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(who, QStringLiteral("gcntroom"), QStringLiteral("gcntroom"), pred, st, 30000,
                            QStringLiteral("result"));
    };
    ASSERT_TRUE(standin_GoCntOpen(srv, set));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TE2EState &r) { return r.value("status") == "3"; })) << out(w).toStdString();
    for (int w : {a, b})
        ASSERT_NO_FATAL_FAILURE(guess_First(w, "gcntguess"));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TE2EState &r) { return r.value("lkon") == "0" && r.value("mode") == "2"; }))
            << out(w).toStdString();
}

void TE2ETest::pd_CntBegun(int rm, int a, int b, int secs, const QList<int> &watchers, int step)
{
    TE2EState st;
    const auto roomIs = [&](int who, const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(who, QStringLiteral("pdcroom"), QStringLiteral("pdcroom"), pred, st, 30000,
                            QStringLiteral("result"));
    };
    QStringList watching;
    for (int w : watchers)
        watching << uids.value(w);
    ASSERT_TRUE(standin_PDCntGameStart(srv, rm, uids.value(a), uids.value(b), watching, 2, secs, step));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TE2EState &r) { return r.value("fullscr") == "1"; })) << out(w).toStdString();
    ASSERT_NO_FATAL_FAILURE(guess_First(a, "pdcguess 0"));
    ASSERT_NO_FATAL_FAILURE(guess_First(b, "pdcguess 1"));
    // Only player a is checked for the running game, so a test that acts through b first should
    // wait for b's room itself.
    ASSERT_TRUE(roomIs(a, [](const TE2EState &r) { return r.value("status") == "3" && r.value("self") == "1"; }))
        << out(a).toStdString();
}

int TE2ETest::server_Index(const QString &id) const
{
    int i = 0;
    while (i < srv.servers().size() && srv.servers().at(i).id != id)
        ++i;
    return i;
}

bool TE2ETest::line_Is(int who, const QString &cmd, const std::function<bool(const QString &)> &pred, QString &seen)
{
    // The answer repeats the command without its verb, so "x press Btn_A" is answered by "ui: x
    // Btn_A ...". The closing space keeps Btn_A from matching Btn_AB. The command is sent again in
    // each round until pred agrees, so a press may happen more than once.
    QString head = "ui: " + cmd + " ";
    for (const char *act : {" press ", " trigger "})
        head.replace(act, " ");
    TE2EProgram &p = *progs.at(size_t(who));
    return e2e_WaitUntil(
        [&] {
            const qsizetype from = p.text().size();
            say(who, cmd);
            if (!e2e_WaitUntil([&] { return p.text().indexOf(head, from) >= 0; }, 10000))
                return false;
            const QString rest = p.text().mid(p.text().indexOf(head, from));
            seen = rest.left(rest.indexOf('\n'));
            return pred(seen);
        },
        20000);
}

QString TE2ETest::word_Of(const QString &line, const QString &key)
{
    for (const QString &w : line.split(' '))
        if (w.startsWith(key + "="))
            return w.mid(key.size() + 1);
    return {};
}

bool TE2ETest::room_Has(int who, const QString &room, const QString &text, int ms)
{
    const QString head = "roomhas " + room + ' ' + text + ' ';
    return e2e_WaitUntil([&] { return answer(who, "roomhas " + room + ' ' + text, head, 10000).endsWith("yes"); }, ms);
}

// Returns the first new line starting with head, without its "ui: " but with head itself, or an
// empty string after ms. The mark is taken before the command goes out, so an earlier answer to
// the same question is not mistaken for this one.
QString TE2ETest::answer(int who, const QString &cmd, const QString &head, int ms)
{
    TE2EProgram &p = *progs.at(size_t(who));
    const qsizetype mark = p.text().size();
    say(who, cmd);
    const QString h = "ui: " + head;
    if (!e2e_WaitUntil(
            [&] { return p.text().indexOf(h, mark) >= 0 && p.text().indexOf('\n', p.text().indexOf(h, mark)) > 0; },
            ms))
        return {};
    const QString t = p.text();
    const qsizetype at = t.indexOf(h, mark);
    return t.mid(at + 4, t.indexOf('\n', at) - at - 4);
}

bool TE2ETest::button_Enabled(int who, int room, const QString &name, int ms)
{
    TE2EState s;
    const QString cmd = QStringLiteral("roombtn %1 %2").arg(room).arg(name);
    return dump_StateIs(
        who, cmd, cmd, [](const TE2EState &st) { return st.value("enabled") == "1"; }, s, ms);
}

// Asks again until the answer is something other than none, since the hall learns of a new room
// some time after the server made it. The space after the room number keeps 12 from matching 123.
bool TE2ETest::hall_Knows(int who, const QString &room, int ms)
{
    TE2EProgram &p = *progs.at(size_t(who));
    const QString head = "ui: hallroom " + room + ' ';
    return e2e_WaitUntil(
        [&] {
            const qsizetype mark = p.text().size();
            say(who, "hallroom " + room);
            return e2e_WaitUntil([&] { return p.text().indexOf(head, mark) >= 0; }, 5000)
                   && !p.text().mid(mark).contains(head + "none");
        },
        ms);
}

// Asks once and returns what follows the room number on that line. Empty means no answer within
// five seconds, so wait with hall_Knows first if the room is new.
QString TE2ETest::hall_Row(int who, const QString &room)
{
    TE2EProgram &p = *progs.at(size_t(who));
    const qsizetype mark = p.text().size();
    say(who, "hallrow " + room);
    const QString head = "ui: hallrow " + room + ' ';
    e2e_WaitUntil([&] { return p.text().indexOf(head, mark) >= 0; }, 5000);
    const qsizetype at = p.text().indexOf(head, mark);
    return at < 0 ? QString() : p.text().mid(at + head.size()).section(QLatin1Char('\n'), 0, 0);
}

// For commands that reach another user: program reaches must have loaded, and for an invitation
// the sender's hall must already list the user named in the second word. A failed wait is
// reported, but the command is still sent.
void TE2ETest::say(int who, const QString &line, int reaches)
{
    EXPECT_TRUE(wait_Loaded(reaches)) << progs.at(size_t(reaches))->text().toStdString();
    // invite, ccinvite, icinvite, pdinvite
    if (line.section(QLatin1Char(' '), 0, 0).endsWith(QLatin1String("invite"))) {
        EXPECT_TRUE(hall_HasUser(who, line.section(QLatin1Char(' '), 1, 1)))
            << progs.at(size_t(who))->text().toStdString();
    }
    say(who, line);
}

bool TE2ETest::hall_HasUser(int who, const QString &uid, int ms)
{
    TE2EProgram &p = *progs.at(size_t(who));
    const QString head = "ui: halluser " + uid + ' ';
    return e2e_WaitUntil(
        [&] {
            const qsizetype mark = p.text().size();
            say(who, "halluser " + uid);
            return e2e_WaitUntil([&] { return p.text().indexOf(head, mark) >= 0; }, 5000)
                   && p.text().indexOf(head + "status=", mark) >= 0;
        },
        ms);
}

void TE2ETest::say(int who, const QString &line)
{
    static const QStringList early = {"boxes", "failbox", "close", "shot"};
    // The early commands can be needed while loading is still going on, so they are not held back.
    // The size check is there because scripts may have more entries than progs.
    if (size_t(who) < progs.size() && !early.contains(line.section(QLatin1Char(' '), 0, 0))
        && progs[size_t(who)]->has_Text("ui: loading"))
        wait_Loaded(who);
    QFile f(scripts.at(size_t(who)));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write((line + "\n").toUtf8());
    f.close();
    // Some tests add their own command files to scripts.
    said.resize(std::max(said.size(), scripts.size()), 0);
    if (!line.trimmed().isEmpty())
        ++said[size_t(who)];
    // Holds the caller until this command and those sent before it have run, so the next step
    // cannot overtake it.
    if (line.section(QLatin1Char(' '), 0, 0) == QLatin1String("boxes")) {
        EXPECT_TRUE(wait_Ran(who)) << line.toStdString() << "\n" << progs.at(size_t(who))->text().toStdString();
    }
}

// Compares totals rather than single commands: with three sent and two "ui: run " lines printed it
// keeps waiting. A program that ends early stops the wait, and the count is then checked once
// more.
bool TE2ETest::wait_Ran(int who, int ms)
{
    TE2EProgram &p = *progs.at(size_t(who));
    const int n = size_t(who) < said.size() ? said[size_t(who)] : 0;
    return e2e_WaitUntil(
               [&] { return p.text().count(QLatin1String("ui: run ")) >= n || p.proc.state() == QProcess::NotRunning; },
               ms)
           && p.text().count(QLatin1String("ui: run ")) >= n;
}

// Returns the number captured by the first matching event of the whole test, or -1 after ms. The
// pattern needs one capture group. A second room made by the same user would still give the first
// one's number.
int TE2ETest::room_FromEvent(const QString &pattern, int ms)
{
    const QRegularExpression re(pattern);
    int n = -1;
    e2e_WaitUntil(
        [&] {
            for (const QString &e : events)
                if (const auto m = re.match(e); m.hasMatch()) {
                    n = m.captured(1).toInt();
                    return true;
                }
            return false;
        },
        ms);
    return n;
}

void TE2ETest::ccRelay_Commented(int op, int cm, int &vroom, int &room)
{
    const QString opId = uids.value(op), cmId = uids.value(cm);
    say(op, QStringLiteral("ccvr create Final"));
    vroom = room_FromEvent(QStringLiteral("cchess: %1 made virtual game room (\\d+)").arg(opId));
    ASSERT_GT(vroom, 0);
    TE2EState st;
    const auto vrIs = [&](const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(op, QStringLiteral("ccvr dump"), QStringLiteral("ccvr"), pred, st);
    };
    // Each button takes the click once the operator's room shows the step before it.
    ASSERT_TRUE(vrIs([](const TE2EState &s) { return s.contains(QStringLiteral("room")); }))
        << progs.at(size_t(op))->text().toStdString();
    say(op, QStringLiteral("ccvr fill Edit_GMName=Final Edit_RDName=Red Edit_RDLevel=9 Edit_BkName=Black "
                           "Edit_BKLevel=8 Edit_LmtTime=90 Edit_LmtStpTM=10 Edit_LmtSec=30 Edit_SecCt=3"));
    say(op, QStringLiteral("ccvr press Btn_SureGmInfo"));
    ASSERT_TRUE(vrIs([](const TE2EState &s) { return s.value(QStringLiteral("info")) == QLatin1String("1"); }))
        << progs.at(size_t(op))->text().toStdString();
    say(op, QStringLiteral("ccvr press Btn_GmStart"));
    ASSERT_TRUE(vrIs([](const TE2EState &s) { return s.value(QStringLiteral("mode")) == QLatin1String("2"); }))
        << progs.at(size_t(op))->text().toStdString();
    say(op, QStringLiteral("ccvr fill Edit_BCUserID=") + cmId);
    say(op, QStringLiteral("ccvr press Btn_AuZtn"));
    // The commentator's room is requested after the operator has been sent the frame naming cmId,
    // so the appointment is in place by then.
    ASSERT_TRUE(frame(false, opId, 1, 21118, 0, cmId)) << progs.at(size_t(op))->text().toStdString();
    say(cm, QStringLiteral("ccboccrt %1").arg(vroom));
    room = room_FromEvent(QStringLiteral("cchess: %1 made broadcast room (\\d+)").arg(cmId));
    ASSERT_GT(room, 0);
}

void TE2ETest::wallet_Open(int who)
{
    ASSERT_TRUE(frame(false, uids.value(who), 1, 3201)) << progs.at(size_t(who))->text().toStdString();
    TE2EState shop;
    ASSERT_TRUE(dump_StateIs(
        who, QStringLiteral("hallbtn dump"), QStringLiteral("hallbtn"),
        [](const TE2EState &s) { return s.value(QStringLiteral("selfmny")) == QLatin1String("1"); }, shop))
        << progs.at(size_t(who))->text().toStdString();
    say(who, QStringLiteral("wlt open"));
}

QString e2e_Artifact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    const QString file = QStringLiteral(TENRO_ARTIFACT_DIR "/") + name;
    // Removing an older file lets shot_Taken treat any file of non-zero size as the new picture.
    QFile::remove(file);
    return file;
}

// With told given, the program's own report after mark decides; otherwise the file's size does.
// The report is the stronger sign, as a size above zero can be seen while writing is still going
// on.
bool TE2ETest::shot_Taken(int who, const QString &cmd, const QString &file, const QString &told, int ms)
{
    const qsizetype mark = out(who).size();
    say(who, cmd + QLatin1Char(' ') + file);
    return e2e_WaitUntil(
        [&] { return told.isEmpty() ? QFileInfo(file).size() > 0 : out(who).indexOf(told, mark) >= 0; }, ms);
}

// Does nothing unless a real display was given, so tests can call it freely in offscreen runs.
void TE2ETest::screen(int who, const QString &name)
{
    if (qEnvironmentVariableIsEmpty("TENRO_E2E_DISPLAY"))
        return;
    const QString shot = e2e_Artifact(name);
    EXPECT_TRUE(shot_Taken(who, QStringLiteral("rootshot"), shot, QStringLiteral("ui: rootshot 1 ") + shot))
        << name.toStdString();
}
