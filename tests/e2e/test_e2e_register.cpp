// A new user registers in the real launcher against the stand-in, fills the profile, reaches the
// hall and starts the real game client with its game key. The launcher is driven through its
// test-only command file (TENRO_QP_SCRIPT, see CQPUiScript.h); the windows are shown on an X
// server (TENRO_E2E_DISPLAY, or an Xvfb started here) and pictured into the artifacts.
#include "CE2EEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace e2eregister {
// An X server for the pictures: the given display, or an Xvfb of this test.
class TXScreen
{
public:
    QString display;
    QProcess xvfb;
    bool start()
    {
        if (qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY")) {
            display = qEnvironmentVariable("TENRO_E2E_DISPLAY");
            return true;
        }
        const QString exe = QStandardPaths::findExecutable("Xvfb");
        if (exe.isEmpty())
            return false;
        for (int n = 140 + int(::getpid() % 40), tries = 0; tries < 20; ++n, ++tries) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            xvfb.start(exe, {QStringLiteral(":%1").arg(n), "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
            if (!xvfb.waitForStarted(5000))
                return false;
            if (e2e_WaitUntil([n] { return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); }, 5000)) {
                display = QStringLiteral(":%1").arg(n);
                return true;
            }
            xvfb.kill();
            xvfb.waitForFinished(2000);
        }
        return false;
    }
    // The whole screen as a picture file.
    bool shot(const QString &path) const
    {
        QFile::remove(path);
        return !display.isEmpty() && QProcess::execute("import", {"-display", display, "-window", "root", path}) == 0
               && QFile::exists(path);
    }
    ~TXScreen()
    {
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            if (!xvfb.waitForFinished(5000))
                xvfb.kill();
        }
    }
};

class E2ERegister : public TE2ETest
{
protected:
    TXScreen x;
    QString script;
    TE2EProgram *tenro = nullptr;

    void SetUp() override
    {
        start_Standin();
        script = folder.path + "qpscript.txt";
        QFile(script).open(QIODevice::WriteOnly);
    }
    void say(const QString &line)
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(line.toUtf8() + "\n");
    }
    // The launcher's state from a dump ("login", "profile" or "hall") with its other lines.
    bool dumpShows(const QString &part, int ms = 20000)
    {
        return e2e_WaitUntil(
            [&] {
                const int mark = tenro->text().size();
                say("dump");
                e2e_WaitUntil([&] { return tenro->text().mid(mark).contains("ui: note="); }, 3000);
                return tenro->text().mid(mark).contains(part);
            },
            ms);
    }
    // True when the pictures are alike but for a few pixels (a blinking cursor, a shaped corner).
    static bool alike(const QImage &a, const QImage &b, double part = 0.02)
    {
        if (a.size() != b.size() || a.isNull())
            return false;
        const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
        qint64 differ = 0;
        for (int r = 0; r < x.height(); ++r)
            for (int c = 0; c < x.width(); ++c)
                differ += x.pixel(c, r) != y.pixel(c, r);
        return differ <= qint64(part * x.width() * x.height());
    }
    // A picture of the window itself and one of the screen once it shows the window so, kept with
    // the test's artifacts.
    void picture(const QString &window, const QString &name)
    {
        const QString dir = QStringLiteral(TENRO_ARTIFACT_DIR);
        QDir().mkpath(dir);
        const int mark = tenro->text().size();
        const QString own = dir + "/" + name + "_window.png";
        say("shot " + window + " " + own);
        const QRegularExpression said("ui: shot .* at=(-?\\d+),(-?\\d+)\n");
        QRegularExpressionMatch m;
        ASSERT_TRUE(e2e_WaitUntil([&] { return (m = said.match(tenro->text().mid(mark))).hasMatch(); }, 10000))
            << name.toStdString();
        if (x.display.isEmpty())
            return;
        const QImage win(own);
        const QRect at(m.captured(1).toInt(), m.captured(2).toInt(), win.width(), win.height());
        QImage screen;
        EXPECT_TRUE(e2e_WaitUntil(
            [&] {
                return x.shot(dir + "/" + name + ".png") && screen.load(dir + "/" + name + ".png")
                       && alike(screen.copy(at), win);
            },
            20000))
            << name.toStdString();
        last_Screen = screen;
    }
    QImage last_Screen;
};

TEST_F(E2ERegister, ANewUserRegistersFillsTheProfileReachesTheHallAndStartsGo)
{
    const bool onScreen = x.start();
    progs.push_back(std::make_unique<TE2EProgram>());
    tenro = progs.back().get();
    if (onScreen) {
        tenro->qpa = "xcb";
        tenro->display = x.display;
    }
    tenro->env_extra.insert("TENRO_QP_SCRIPT", script);
    ASSERT_TRUE(tenro->start(folder.path + "Tenro", {E2E_HALL_TOKEN}));
    ASSERT_TRUE(dumpShows("ui: state=login")) << tenro->text().toStdString();

    // The registration page, filled in.
    say("register newby@example.org Newby42 secret77");
    ASSERT_TRUE(e2e_WaitUntil([&] { return tenro->has_Text("ui: register filled"); }, 10000))
        << tenro->text().toStdString();
    picture("login", "e2e_register_page");
    say("regok");
    QString uid;
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            for (const QString &e : events) {
                const auto m = QRegularExpression("^hall: newby@example.org registered as (\\d+) ").match(e);
                if (m.hasMatch())
                    uid = m.captured(1);
            }
            return !uid.isEmpty();
        },
        20000))
        << tenro->text().toStdString();

    // The profile dialog without the nickname row; the second area and other levels chosen.
    ASSERT_TRUE(dumpShows("ui: state=profile")) << tenro->text().toStdString();
    picture("profile", "e2e_register_profile");
    say("profile 1 1 3 2 2 2 3");
    ASSERT_TRUE(event(QStringLiteral("hall: %1 \"Newby42\" filled the profile (face U10001, area 101)").arg(uid)))
        << tenro->text().toStdString();
    // The launcher logs in again for its session key, then shows the hall with face and nickname.
    ASSERT_TRUE(event(QStringLiteral("hall: %1 logged in").arg(uid))) << tenro->text().toStdString();
    ASSERT_TRUE(dumpShows("ui: state=hall")) << tenro->text().toStdString();
    EXPECT_TRUE(dumpShows("ui: nick=Newby42"));
    EXPECT_TRUE(dumpShows("ui: face=shown"));
    picture("hall", "e2e_register_hall");

    // The Go button: a game key, and the real client logs in to the stand-in with it.
    say("game 0");
    ASSERT_TRUE(event(QStringLiteral("hall: %1 got a key for game 0").arg(uid))) << tenro->text().toStdString();
    ASSERT_TRUE(event(QStringLiteral("game 1001: %1 logged in").arg(uid), 30000)) << tenro->text().toStdString();
    const pid_t pexa = tenro->game_Pid(0);
    ASSERT_GT(pexa, 0);
    EXPECT_EQ(e2e::cmdline(pexa).mid(2, 2), (QStringList{"0", uid}));
    if (onScreen) {
        // The client's window has come over the hall once the screen is no longer the hall's and
        // has stopped changing.
        const QString file = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_register_pexa.png");
        QImage before = last_Screen, now;
        EXPECT_TRUE(e2e_WaitUntil(
            [&] {
                if (!x.shot(file) || !now.load(file))
                    return false;
                const bool settled = !alike(now, last_Screen, 0.1) && alike(now, before, 0.001);
                before = now;
                return settled;
            },
            30000));
    }

    // Both end as the desktop session ends them.
    ::kill(pexa, SIGTERM);
    EXPECT_TRUE(event(QStringLiteral("game 1001: %1 logged out").arg(uid)));
    EXPECT_TRUE(e2e::wait_Exit(pexa, 10000));
    ::kill(pid_t(tenro->proc.processId()), SIGTERM);
    EXPECT_TRUE(event(QStringLiteral("hall: %1 logged out").arg(uid)));
    EXPECT_TRUE(tenro->wait_Ended(10000)) << tenro->text().toStdString();
    EXPECT_FALSE(tenro->has_Text("box:")) << tenro->text().toStdString();
}
} // namespace e2eregister
