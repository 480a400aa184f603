#include "CKZUsActMng.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroLaunchLib.h"
#include "CWaitUntil.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
QString binDir()
{
    return QString::fromUtf8(TENRO_BIN_DIR) + QLatin1Char('/');
}

// A program folder of its own for each run: the single-instance object is kept per folder,
// so runs side by side never meet.
bool makeTenroFolder(const QTemporaryDir &dir)
{
    for (const char *f : {"Tenro", "TenroNet.so", "TENROL.rcc", "KZQPPT.rcc", "TENROS.rcc", "TENROBN.rcc", "TENROP.rcc",
                          "TENROF.rcc", "TENROK.rcc", "KZPTS.rcc", "TENROC.rcc", "TENROEXE.rcc", "SQPLGMG.sds"})
        if (!QFile::copy(binDir() + f, dir.filePath(f)))
            return false;
    return QFile::setPermissions(dir.filePath("Tenro"), QFile::permissions(binDir() + "Tenro"));
}

QString hallToken()
{
    TTenroLaunchLib lib(binDir());
    return lib.Get_StExePmt_Hall();
}

// Saves an automatic login of a remembered account in the program folder root.
bool saveAutoLogin(const QString &root)
{
    TTENROSettingInfoDic set(root, true);
    set.INFO_HALL_AUTOLOGIN = true;
    TUsActSetMng acts(root, TUsActSetMng::UsAct_Launcher);
    return set.saveSettingInfo() && acts.set_LstLoginAct("brelk", "10001", true, "secret") == USACT_OK;
}

// The launcher's command file (TENRO_QP_SCRIPT) and what the program printed: the test appends a
// command and waits for its answer on the program's output.
class TScripted
{
public:
    QProcess proc;
    QByteArray log;

    TScripted()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TENRO_QP_SCRIPT", m_dir.filePath("commands"));
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~TScripted()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(30000);
        }
    }
    QString commands() const { return m_dir.filePath("commands"); }
    QByteArray read()
    {
        log += proc.readAll();
        return log;
    }
    // Waits until the output holds part (false when the program ends first).
    bool wait_For(const QByteArray &part, int ms = 60000)
    {
        return tenro_WaitUntil([&] { return read().contains(part) || proc.state() == QProcess::NotRunning; }, ms)
               && read().contains(part);
    }
    // Gives cmd until the program's answer to it holds answer; each answer is waited for.
    bool ask_Until(const QString &cmd, const QByteArray &answer, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        const QByteArray ran = "ui: run " + cmd.section(QLatin1Char(' '), 0, 0).toUtf8();
        while (t.elapsed() < ms && proc.state() != QProcess::NotRunning) {
            const qsizetype seen = read().count(ran);
            const qsizetype from = log.size();
            QFile f(commands());
            if (!f.open(QIODevice::Append))
                return false;
            f.write((cmd + "\n").toUtf8());
            f.close();
            if (!tenro_WaitUntil([&] { return read().count(ran) > seen || proc.state() == QProcess::NotRunning; },
                                 int(qMax<qint64>(1, ms - t.elapsed()))))
                return false;
            // The answer follows the command's own line.
            if (tenro_WaitUntil([&] { return read().indexOf(answer, from) >= 0; }, 2000))
                return true;
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
};

// Starts the program offscreen; once its output shows until (when given), expects its login
// dialog shown by the running program (every way out of the start-up ends it at once; its
// windows keep it running); then ends it. Gives its log.
QByteArray runOffscreenUntil(const QString &exe, const QByteArray &until = {})
{
    TScripted p;
    QProcessEnvironment env = p.proc.processEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.proc.setProcessEnvironment(env);
    p.proc.start(exe, {hallToken()});
    EXPECT_TRUE(p.proc.waitForStarted(30000));
    if (!until.isEmpty()) {
        EXPECT_TRUE(p.wait_For(until)) << p.log.constData();
    }
    EXPECT_TRUE(p.ask_Until("login", "ui: login shown=1")) << p.log.constData();
    EXPECT_EQ(p.proc.state(), QProcess::Running);
    p.proc.terminate();
    if (!p.proc.waitForFinished(30000)) {
        p.proc.kill();
        p.proc.waitForFinished(30000);
    }
    return p.read();
}

TEST(TenroProgram, StartsOffscreenAndKeepsRunningWithItsWindows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && makeTenroFolder(dir));
    runOffscreenUntil(dir.filePath("Tenro"));
}

// Runs the program under Xvfb; once it answers cmd with answer, a picture of the whole screen is
// saved as shot and the program ended.
void xvfbShot(TScripted &p, const QStringList &args, const QString &cmd, const QByteArray &answer, const QString &shot)
{
    const QString go = p.commands() + ".shoot";
    const QString script = QStringLiteral("\"%1\" \"%2\" & pid=$!; until [ -e \"%4\" ]; do sleep 0.1; done; "
                                          "import -window root \"%3\"; kill $pid; wait $pid")
                               .arg(args.value(0), args.value(1), shot, go);
    QProcessEnvironment env = p.proc.processEnvironment();
    env.remove("QT_QPA_PLATFORM");
    p.proc.setProcessEnvironment(env);
    p.proc.start(QStandardPaths::findExecutable("xvfb-run"), {"-a", "-s", "-screen 0 1280x800x24", "sh", "-c", script});
    EXPECT_TRUE(p.ask_Until(cmd, answer)) << p.log.constData();
    QFile f(go);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(tenro_WaitUntil([&p] { return p.proc.state() == QProcess::NotRunning; }, 60000));
}

TEST(TenroProgram, PictureUnderXvfb)
{
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    const QString imp = QStandardPaths::findExecutable("import");
    if (xvfb.isEmpty() || imp.isEmpty())
        GTEST_SKIP() << "xvfb-run or import is not installed";
    const QString outDir = QDir::cleanPath(binDir() + "../test-pictures");
    QDir().mkpath(outDir);
    const QString shot = outDir + "/tenro_login.png";
    QFile::remove(shot);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && makeTenroFolder(dir));
    TScripted p;
    xvfbShot(p, {dir.filePath("Tenro"), hallToken()}, "login", "ui: login shown=1", shot);
    ASSERT_TRUE(QFileInfo::exists(shot));
    EXPECT_GT(QFileInfo(shot).size(), 1000);
}

// Without its network module the launcher still starts; an automatic login fails as against an
// unreachable server, and the program keeps its login dialog.
TEST(TenroProgram, WithoutItsNetworkModuleALoginFailsAndTheProgramRuns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && makeTenroFolder(dir));
    ASSERT_TRUE(QFile::remove(dir.filePath("TenroNet.so")));
    ASSERT_TRUE(saveAutoLogin(dir.path() + "/"));
    const QByteArray log = runOffscreenUntil(dir.filePath("Tenro"), "no connection to the hall server");
    EXPECT_TRUE(log.contains("no network module")) << log.constData();
}

// The hall window after an automatic login against a hall server on the dictionary's port.
TEST(TenroProgram, HallPictureAfterAnAutomaticLogin)
{
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty() || QStandardPaths::findExecutable("import").isEmpty())
        GTEST_SKIP() << "xvfb-run or import is not installed";
    QTcpServer srv;
    if (!srv.listen(QHostAddress::LocalHost, 7100))
        GTEST_SKIP() << "the hall port of the default server dictionary is taken";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + "/";
    ASSERT_TRUE(makeTenroFolder(dir));
    ASSERT_TRUE(saveAutoLogin(root));
    QPointer<QTcpSocket> conn;
    QByteArray buf;
    int logins = 0;
    QObject::connect(&srv, &QTcpServer::newConnection, [&] {
        conn = srv.nextPendingConnection();
        QObject::connect(conn, &QTcpSocket::readyRead, [&] {
            buf += conn->readAll();
            while (buf.size() >= 4) {
                const qint32 len = TTENRONETSERObject::readByteLength(buf.constData());
                if (buf.size() < 4 + len)
                    break;
                TTENRONETSERMessage m(buf.left(4 + len));
                buf.remove(0, 4 + len);
                if (m.get_MsgKind() == 0 && m.get_Head_Operation() == 80) {
                    ++logins;
                    conn->write(ser_Message(1, 81,
                                            ser_Seq(ser_Int(0), ser_Str("10001"), ser_Str("棋友10001"), ser_Str("sk"),
                                                    ser_Str("U10001"), ser_Seq()))
                                    ->create_NETMessage());
                }
            }
        });
    });
    const QString outDir = QDir::cleanPath(binDir() + "../test-pictures");
    QDir().mkpath(outDir);
    const QString shot = outDir + "/tenro_hall.png";
    QFile::remove(shot);
    TScripted p;
    xvfbShot(p, {root + "Tenro", hallToken()}, "dump", "ui: state=hall", shot);
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(QFileInfo::exists(shot));
}
} // namespace
