/*
 * Tests starting the programs of a program folder, handing a password over by ticket, the
 * single-instance objects and the end-of-session signal. RuntimeFolder points XDG_RUNTIME_DIR to a
 * temporary folder before the tests run; started children inherit it, so both sides meet in the
 * same place. ProgramFolder installs a child under the name the library starts, and the child
 * reports what it saw in a file that waitRun awaits and run reads. A client child then holds its
 * single-instance object until the test creates the file "release".
 */
#include "CTenroEndSignal.h"
#include "CTenroLaunchLib.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <csignal>
#include <QCoreApplication>

namespace {

// A private runtime folder for this test program and the children it starts.
class RuntimeFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_dir;
};
// Registered during static initialization, before the tests are run. GoogleTest owns the object
// and deletes it, so nothing here may do so.
const auto *const g_runtime = ::testing::AddGlobalTestEnvironment(new RuntimeFolder);

// The condition is tested before the clock, so a condition that already holds returns without any
// sleep.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// A program folder with the child stand-in installed as the named programs.
struct ProgramFolder
{
    QTemporaryDir dir;
    QString path() const { return dir.path(); }

    void install(const QString &name)
    {
        const QString target = path() + "/" + name;
        // A failed ASSERT leaves only install; the test goes on and then fails where it expects
        // the program to start.
        ASSERT_TRUE(QFile::copy(TENRO_BIN_DIR "/tenro_launch_child", target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Lines "key=value" the child wrote, in order.
    QStringList run(const QString &name)
    {
        // A missing file gives an empty list, the same as a child that wrote nothing, so waitRun
        // has to come first.
        QFile f(path() + "/" + name + "-run.txt");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    bool waitRun(const QString &name)
    {
        // Existence is enough, because the child renames the finished file into place.
        return waitFor([&] { return QFileInfo::exists(path() + "/" + name + "-run.txt"); });
    }
};

// Values come in the order written. The "=" belongs to the prefix, so a key does not match a
// longer one, and "again=" gives one empty value rather than none.
QStringList values(const QStringList &lines, const QString &key)
{
    QStringList out;
    for (const QString &l : lines)
        if (l.startsWith(key + "="))
            out << l.mid(key.size() + 1);
    return out;
}

} // namespace

TEST(LaunchLib, StartTokensAreFixedShortAndDistinct)
{
    TTenroLaunchLib a("/nowhere/a"), b("/nowhere/b");
    // The client compares the token it receives with one it computes itself in another process, so
    // it may not depend on the folder or the object.
    EXPECT_EQ(a.Get_StExePmt_Hall(), b.Get_StExePmt_Hall());
    EXPECT_EQ(a.Get_StExePmt_PEXA(), b.Get_StExePmt_PEXA());
    EXPECT_NE(a.Get_StExePmt_Hall(), a.Get_StExePmt_PEXA());
    for (const QString &t : {a.Get_StExePmt_Hall(), a.Get_StExePmt_PEXA()}) {
        EXPECT_FALSE(t.isEmpty());
        EXPECT_LE(t.toLatin1().size(), 255);
        EXPECT_EQ(QString::fromLatin1(t.toLatin1()), t);
    }
}

// Objects are kept per program folder and per game kind, and outlive the object that made them.
TEST(LaunchLib, SingleInstanceObjectsPerFolderAndKind)
{
    QTemporaryDir one, two;
    {
        TTenroLaunchLib lib(one.path());
        EXPECT_EQ(lib.is_SExeBeRuning_OneGM(1, one.path(), 1), 0);
        EXPECT_EQ(lib.is_SExeBeRuning_Hall(one.path(), 1), 0);
        lib.doCrtMutxObj_OChs(1);
        lib.doCrtMutxObj_Hall();
    }
    // The trailing slash must not lead to a second set of objects for the same folder.
    TTenroLaunchLib again(one.path() + "/"); // the same folder written differently
    EXPECT_EQ(again.is_SExeBeRuning_OneGM(1, one.path(), 1), 1);
    EXPECT_EQ(again.is_SExeBeRuning_Hall(one.path(), 0), 1);
    EXPECT_EQ(again.is_SExeBeRuning_OneGM(0, one.path(), 1), 0);
    EXPECT_EQ(again.is_SExeBeRuning_OneGM(1, two.path(), 1), 0);
    EXPECT_EQ(again.is_SExeBeRuning_Hall(two.path(), 1), 0);
    // Game kinds outside 0-4 count as running, so no caller goes on with one.
    EXPECT_EQ(again.is_SExeBeRuning_OneGM(5, one.path(), 1), 1);
    EXPECT_EQ(again.is_SExeBeRuning_OneGM(-1, one.path(), 1), 1);
    // Creating an object of an unknown kind must be harmless.
    again.doCrtMutxObj_OChs(7);

    // The objects were made through lib, which is already destroyed; another object for the same
    // folder can still remove them.
    again.doDelMutxObj_OChs(1);
    again.doDelMutxObj_Hall();
    EXPECT_EQ(again.is_SExeBeRuning_OneGM(1, one.path(), 1), 0);
    EXPECT_EQ(again.is_SExeBeRuning_Hall(one.path(), 1), 0);
}

// The launcher's side starts the client; the client reads its password once from the file named
// by its ticket and holds its single-instance object, which the launcher sees from its process.
TEST(LaunchLib, StartsTheGameClientAndHandsOverThePassword)
{
    ProgramFolder pf;
    pf.install("Pexa");
    TTenroLaunchLib lib(pf.path());
    // Spaces, quotes, shell characters and a non-ASCII letter would show any shell or narrow
    // encoding on the way.
    const QString password = "pä ss\"wört'; $(x)";
    ASSERT_TRUE(lib.do_StartApp_OneGmPwd(pf.path(), 2, "user01", "key-777", password, nullptr, nullptr));
    ASSERT_TRUE(pf.waitRun("Pexa")) << "the client did not start";
    const QStringList run = pf.run("Pexa");
    const QStringList args = values(run, "arg");
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args[0], lib.Get_StExePmt_PEXA());
    EXPECT_EQ(args.mid(1, 3), (QStringList{"2", "user01", "key-777"}));
    EXPECT_FALSE(args[4].contains("ss")) << "the password must not be on the command line";
    EXPECT_EQ(values(run, "token_ok"), QStringList{"1"});
    EXPECT_EQ(values(run, "password"), QStringList{password});
    EXPECT_EQ(values(run, "again"), QStringList{""}) << "the password can be read only once";
    // The child reports its working directory with links resolved, so the expected path is
    // resolved as well.
    EXPECT_EQ(values(run, "cwd"), QStringList{QFileInfo(pf.path()).canonicalFilePath()});
    // Taking the password must also remove its file.
    EXPECT_TRUE(QDir(TTenroLaunchLib::runtimeFolder(pf.path())).entryList({"pwd-*"}, QDir::Files).isEmpty());

    EXPECT_TRUE(waitFor([&] { return lib.is_SExeBeRuning_OneGM(2, pf.path(), 1) == 1; }));
    EXPECT_EQ(lib.is_SExeBeRuning_OneGM(3, pf.path(), 1), 0);
    // The child looks for this file every 25 ms, at most 600 times. If the test stops earlier, the
    // child still ends by itself after about 15 s.
    QFile release(pf.path() + "/release");
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    EXPECT_TRUE(waitFor([&] { return lib.is_SExeBeRuning_OneGM(2, pf.path(), 1) == 0; }));
}

TEST(LaunchLib, AClientThatDiedDoesNotBlockTheNext)
{
    ProgramFolder pf;
    pf.install("Pexa");
    TTenroLaunchLib lib(pf.path());
    ASSERT_TRUE(lib.do_StartApp_OneGmPwd(pf.path(), 0, "crash", "k", "pw", nullptr, nullptr));
    ASSERT_TRUE(pf.waitRun("Pexa"));
    // The child leaves without cleaning up, so the file is there whether or not the process has
    // fully ended.
    EXPECT_TRUE(QFileInfo::exists(TTenroLaunchLib::runtimeFolder(pf.path()) + "/game-0.lock"));
    // The answer must depend on the holder being alive, not on the file. It is polled because the
    // child may still be exiting after its report appears.
    EXPECT_TRUE(waitFor([&] { return lib.is_SExeBeRuning_OneGM(0, pf.path(), 1) == 0; }));
    lib.doCrtMutxObj_OChs(0);
    EXPECT_EQ(TTenroLaunchLib(pf.path()).is_SExeBeRuning_OneGM(0, pf.path(), 1), 1);
    lib.doDelMutxObj_OChs(0);
}

TEST(LaunchLib, StartsTheUpdater)
{
    ProgramFolder pf;
    pf.install("TenroUpGrade");
    TTenroLaunchLib lib(pf.path());
    ASSERT_TRUE(lib.do_StartApp_UpGrade(pf.path()));
    ASSERT_TRUE(pf.waitRun("TenroUpGrade"));
    const QStringList run = pf.run("TenroUpGrade");
    EXPECT_TRUE(values(run, "arg").isEmpty());
    EXPECT_EQ(values(run, "cwd"), QStringList{QFileInfo(pf.path()).canonicalFilePath()});
}

TEST(LaunchLib, FailedStartsLeaveNoPasswordBehind)
{
    ProgramFolder pf; // no programs installed
    TTenroLaunchLib lib(pf.path());
    EXPECT_FALSE(lib.do_StartApp_UpGrade(pf.path()));
    EXPECT_FALSE(lib.do_StartApp_OneGmPwd(pf.path(), 1, "u", "k", "secret", nullptr, nullptr));
    // With the program in place, the next start can fail only because kind 5 is outside 0-4.
    pf.install("Pexa");
    EXPECT_FALSE(lib.do_StartApp_OneGmPwd(pf.path(), 5, "u", "k", "secret", nullptr, nullptr));
    EXPECT_TRUE(QDir(TTenroLaunchLib::runtimeFolder(pf.path())).entryList({"pwd-*"}, QDir::Files).isEmpty());
}

// The ticket comes from a command line: only our own ticket form reaches the file system.
TEST(LaunchLib, MalformedTicketsGiveNoPassword)
{
    QTemporaryDir folder;
    TTenroLaunchLib lib(folder.path());
    const QString dir = TTenroLaunchLib::runtimeFolder(folder.path());
    // A real file that the third ticket would reach if it were simply joined to the folder path.
    // The other tickets are wrong in length, letter case or ending; the accepted form is 32
    // lower-case hex digits.
    QFile outside(dir + "/../tenro-outside-test");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("not for you");
    outside.close();
    for (const QString &t :
         {QString(), QString("secret"), QString("../tenro-outside-test"), QString("0123456789ABCDEF0123456789ABCDEF"),
          QString("0123456789abcdef"), QString("0123456789abcdef0123456789abcdef/..")}) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(lib.take_StartPassword(folder.path(), t), QString());
    }
    // Taking a password deletes its file, so this shows that the file was not consumed either.
    EXPECT_TRUE(QFile::exists(outside.fileName()));
    QFile::remove(outside.fileName());
    // A well-formed ticket that names no file is simply empty.
    EXPECT_EQ(lib.take_StartPassword(folder.path(), "0123456789abcdef0123456789abcdef"), QString());
}

// Password files go only into a runtime folder of our own that others cannot enter.
TEST(LaunchLib, PasswordsOnlyInAPrivateFolder)
{
    ProgramFolder open;
    const QString dir = TTenroLaunchLib::runtimeFolder(open.path());
    // Opens the folder to everybody; after the library has used it, the access of group and others
    // must be gone again.
    QFile::setPermissions(dir, QFile::Permissions(0x7777));
    TTenroLaunchLib lib(open.path());
    EXPECT_EQ(lib.take_StartPassword(open.path(), "0123456789abcdef0123456789abcdef"), QString());
    EXPECT_EQ(QFileInfo(dir).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther), 0);

    ProgramFolder linked;
    linked.install("Pexa");
    QTemporaryDir elsewhere;
    const QString linkedDir = TTenroLaunchLib::runtimeFolder(linked.path());
    // The folder is replaced by a link to another one. The start must be refused and nothing
    // written behind the link, although the program itself is installed.
    ASSERT_TRUE(QDir(linkedDir).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), linkedDir));
    EXPECT_FALSE(
        TTenroLaunchLib(linked.path()).do_StartApp_OneGmPwd(linked.path(), 1, "u", "k", "secret", nullptr, nullptr));
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    // This removes the link itself and not the folder it points to.
    QFile::remove(linkedDir);
}

TEST(EndSignal, TheSessionEndReachesTheMainThreadAsASignal)
{
    int ends = 0;
    // This must come before the signals are raised: by default SIGTERM and SIGHUP end the process,
    // and instance() is the only setup done here.
    QObject::connect(TTenroEndSignal::instance(), &TTenroEndSignal::sig_EndSession, [&] { ++ends; });
    ::raise(SIGTERM);
    ::raise(SIGHUP);
    QElapsedTimer t;
    t.start();
    // The slot runs only while events are processed, so the loop has to pump them.
    while (ends == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Two signals raised close together may be reported as one, so a single report is enough.
    EXPECT_GE(ends, 1);
}
