#include "CKZUsActMng.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroLaunchLib.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <QDir>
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

// Starts the program offscreen and expects it still running 3 s later (every way out of the
// start-up ends it at once; its windows keep it running); then ends it. Gives its log.
QByteArray runOffscreenAWhile(const QString &exe)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(exe, {hallToken()});
    EXPECT_TRUE(p.waitForStarted(5000));
    EXPECT_FALSE(p.waitForFinished(3000));
    EXPECT_EQ(p.state(), QProcess::Running);
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return p.readAllStandardError();
}

TEST(TenroProgram, StartsOffscreenAndKeepsRunningWithItsWindows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && makeTenroFolder(dir));
    runOffscreenAWhile(dir.filePath("Tenro"));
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
    const QString script =
        QStringLiteral("\"%1\" \"%2\" & pid=$!; sleep 5; import -window root \"%3\"; kill $pid; wait $pid")
            .arg(dir.filePath("Tenro"), hallToken(), shot);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(xvfb, {"-a", "-s", "-screen 0 1280x800x24", "sh", "-c", script});
    ASSERT_TRUE(p.waitForFinished(60000));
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
    const QByteArray log = runOffscreenAWhile(dir.filePath("Tenro"));
    EXPECT_TRUE(log.contains("no network module")) << log.constData();
    EXPECT_TRUE(log.contains("no connection to the hall server")) << log.constData();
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
    const QString script =
        QStringLiteral("\"%1\" \"%2\" & pid=$!; sleep 6; import -window root \"%3\"; kill $pid; wait $pid")
            .arg(root + "Tenro", hallToken(), shot);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(xvfb, {"-a", "-s", "-screen 0 1280x800x24", "sh", "-c", script});
    ASSERT_TRUE(tenro_WaitUntil([&p] { return p.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(QFileInfo::exists(shot));
}
} // namespace
