// TenroStandin: the stand-in for the platform's hall and game servers on 127.0.0.1, for
// development and tests. Not part of what the programs ship.
#include "CStandinServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A connected socket pair: the signal handler writes to [0] and the event loop watches [1]. Both
// are -1 until main makes the pair.
int g_sigfd[2] = {-1, -1};

// A signal can interrupt the program anywhere, even inside an allocation, so no Qt call is allowed
// here. write() is async-signal-safe; the byte only wakes the notifier, which then quits from the
// event loop.
void on_Signal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_sigfd[0], &c, 1);
}

QString programFolder()
{
    // The link leads to the running executable, so the folder does not depend on the working
    // directory or on a symlink used to start it.
    const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

void say(const QString &text)
{
    // The QByteArray made by toUtf8() lives until the end of the statement, long enough for the
    // pointer passed to fprintf.
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fflush(stderr);
}
} // namespace

// Reads the options, then either prepares a login and ends or starts the server and runs the event
// loop. The exit code is 2 for a bad port argument and 1 when the configuration, account, login
// preparation or server start fails.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("TenroStandin"));
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Stand-in for the platform's hall and game servers on 127.0.0.1 (development and tests only)."));
    p.addHelpOption();
    const QCommandLineOption folderOpt(QStringLiteral("folder"),
                                       QStringLiteral("Program folder with TENROL.rcc (default: this program's)."),
                                       QStringLiteral("dir"));
    const QCommandLineOption configOpt(
        QStringLiteral("config"),
        QStringLiteral("Accounts, rooms and parameters (default: <folder>/TenroStandin.txt)."), QStringLiteral("file"));
    const QCommandLineOption hallOpt(QStringLiteral("hall-port"),
                                     QStringLiteral("Hall port (default: the server list's)."), QStringLiteral("port"));
    const QCommandLineOption ephOpt(QStringLiteral("ephemeral"), QStringLiteral("Let the system choose every port."));
    const QCommandLineOption traceOpt(QStringLiteral("trace"), QStringLiteral("Log every frame in and out."));
    const QCommandLineOption prepOpt(
        QStringLiteral("prepare-login"),
        QStringLiteral("Save this account with its password as the launcher's last login, "
                       "switch automatic login on (in the user's configuration folder), and exit."),
        QStringLiteral("account"));
    p.addOptions({folderOpt, configOpt, hallOpt, ephOpt, traceOpt, prepOpt});
    // Handles --help and unknown options by ending the program itself, so the code below sees only
    // options that parsed.
    p.process(app);

    TStandinOptions opt;
    opt.folder = p.isSet(folderOpt) ? p.value(folderOpt) : programFolder();
    // File names are appended directly to the folder, so it must end in a slash: "/opt/x" becomes
    // "/opt/x/" and then "/opt/x/TenroStandin.txt".
    if (!opt.folder.endsWith(QLatin1Char('/')))
        opt.folder += QLatin1Char('/');
    opt.configPath = p.value(configOpt);
    opt.ephemeral = p.isSet(ephOpt);
    opt.trace = p.isSet(traceOpt);
    if (p.isSet(hallOpt)) {
        bool ok = false;
        // ok turns false for text that is no number, so "abc" is refused just like 70000. Port 0
        // passes the check.
        opt.hallPort = p.value(hallOpt).toInt(&ok);
        if (!ok || opt.hallPort < 0 || opt.hallPort > 65535) {
            say(QStringLiteral("TenroStandin: --hall-port wants a port number"));
            return 2;
        }
    }

    // This mode needs only the configuration and returns before a server object exists, so it
    // opens no ports.
    if (p.isSet(prepOpt)) {
        TStandinConfig cfg;
        QString err;
        const QString cfgPath =
            opt.configPath.isEmpty() ? opt.folder + QStringLiteral("TenroStandin.txt") : opt.configPath;
        if (!cfg.load(cfgPath, &err)) {
            say(QStringLiteral("TenroStandin: ") + err);
            return 1;
        }
        // The id is tried first, so when one account's id equals another's nickname, the id wins.
        const TStandinAccount *a = cfg.find_ById(p.value(prepOpt));
        if (!a)
            a = cfg.find_ByNick(p.value(prepOpt));
        if (!a) {
            say(QStringLiteral("TenroStandin: no account ") + p.value(prepOpt));
            return 1;
        }
        if (!standin_PrepareLogin(*a, &err)) {
            say(QStringLiteral("TenroStandin: ") + err);
            return 1;
        }
        return 0;
    }

    // Declared after app, so it is destroyed before it, while the application object its sockets
    // and events rely on still exists.
    TStandinServer srv;
    QString err;
    if (!srv.start(opt, &err)) {
        say(QStringLiteral("TenroStandin: ") + err);
        return 1;
    }
    // Asked from the started server rather than taken from the options, since the port may be the
    // server list's or chosen by the system.
    say(QStringLiteral("TenroStandin: hall on 127.0.0.1:%1").arg(srv.hallPort()));
    for (const TStandinGameSrv &g : srv.servers())
        say(QStringLiteral("TenroStandin: game server %1 (%2): query %3, normal %4, extra %5, UDP %6")
                .arg(g.id, TStandinConfig::word_OfKind(g.kind))
                .arg(g.queryPort)
                .arg(g.normalPort)
                .arg(g.extraPort)
                .arg(g.udpPort));
    QStringList accs;
    // Only roles 8 and 9 get a label; other accounts appear as plain id/nickname.
    for (const TStandinAccount &a : srv.config().accounts)
        accs << a.id + QLatin1Char('/') + a.nick
                    + (a.role == 8   ? QStringLiteral(" (platform manager)")
                       : a.role == 9 ? QStringLiteral(" (contest manager)")
                                     : QString());
    say(QStringLiteral("TenroStandin: accounts ") + accs.join(QStringLiteral(", ")));

    // SIGINT and SIGTERM end the loop, so that the sockets close cleanly.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sigfd) == 0) {
        // The notifier is made before the handlers are installed, so a signal finds a valid
        // descriptor and a listener. If socketpair() fails, the handlers are left out and the
        // signals keep their default action. The byte is never read, as the first activation
        // already quits.
        auto *sn = new QSocketNotifier(g_sigfd[1], QSocketNotifier::Read, &app);
        QObject::connect(sn, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
        std::signal(SIGINT, on_Signal);
        std::signal(SIGTERM, on_Signal);
    }
    // quit() ends the loop with 0, so stopping by SIGINT or SIGTERM counts as success. Returning
    // from main then destroys srv, which a signal's default action would skip.
    return app.exec();
}
