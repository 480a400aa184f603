/*
 * Covers a program's start around its QApplication. check_Args needs no application: it reads the
 * arguments and the environment and returns -1 to go on or an exit code to stop with. Between
 * begin_DisplayWatch and end_DisplayWatch a message handler turns a fatal Qt message into one line
 * and exit code 1. dress_App then works on the finished application: icon, desktop name, Chinese
 * Qt texts, settings folder and an event filter.
 */
#include "CTenroAppStart.h"
#include "CKZFileDlgDress.h"
#include "CTenroUserDirs.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

namespace {
// Qt's own options (QGuiApplication, QApplication), which its application takes off the line.
const QStringList QtValueOptions{"platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
                                 "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
                                 "style",       "stylesheet",         "qmljsdebugger"};
const QStringList QtFlagOptions{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// Takes off one or two dashes and anything from "=" on: "-platform" and "--platform=xcb" both give
// "platform".
QString optionName(const QString &arg)
{
    QString n = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    return n.left(n.indexOf(QLatin1Char('=')) < 0 ? n.size() : n.indexOf(QLatin1Char('=')));
}

// Global because a Qt message handler is a plain function and can carry no data of its own.
QString watchedName;

void displayWatch(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    // Qt aborts once the handler returns from a fatal message, so the process has to end in here.
    if (type == QtFatalMsg) {
        const QByteArray where = qgetenv("WAYLAND_DISPLAY").isEmpty() ? qgetenv("DISPLAY") : qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "%s: cannot open the display %s: start it in a desktop session\n", qPrintable(watchedName),
                     where.isEmpty() ? "(none)" : where.constData());
        // _exit does not flush the stdio buffers, so this is done by hand.
        std::fflush(stderr);
        ::_exit(1);
    }
    // Messages of the platform plugins are dropped unless fatal; the category may be null and is
    // tested first.
    if (ctx.category && QByteArray(ctx.category).startsWith("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
}

} // namespace

// Returns 0 after help or version, 2 for an unknown option, 1 without a display and -1 to go on.
// Nothing is printed here: the text is left in out or err, and the environment is the one passed
// in.
int TTenroAppStart::check_Args(const TCommand &cmd, const QStringList &args, const QProcessEnvironment &env,
                               QString &out, QString &err)
{
    // The environment gives the starting value; a platform option on the command line replaces it,
    // the last one winning.
    QString platform = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Past the first parameter of a program that reads no options there, only Qt's are looked at.
    bool paramsOnly = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--"))
            break;
        // A lone "-" counts as a parameter, not as an option.
        if (!a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            paramsOnly = paramsOnly || !cmd.options_AfterParams;
            continue;
        }
        // Qt's options with a value are still followed here, as they can change the platform and
        // their value must be skipped. Anything else, even "--help", belongs to the program's
        // parameters.
        if (paramsOnly && !QtValueOptions.contains(optionName(a)))
            continue;
        // Answered before the display is looked at, so help and version work without a desktop.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out = QStringLiteral("Usage: %1\n").arg(cmd.usage);
            return 0;
        }
        if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
            out = QStringLiteral("%1 %2\n").arg(cmd.name, QStringLiteral(TENRO_VERSION));
            return 0;
        }
        const QString n = optionName(a);
        const bool withValue = a.contains(QLatin1Char('='));
        if (QtValueOptions.contains(n)) {
            // Without "=" the value is the next argument, and value() gives an empty string when
            // there is none. In "-platform offscreen" the step below passes over "offscreen",
            // which would otherwise be taken for a parameter.
            const QString v = withValue ? a.mid(a.indexOf(QLatin1Char('=')) + 1) : args.value(i + 1);
            if (n == QLatin1String("platform"))
                platform = v;
            if (!withValue)
                ++i;
            continue;
        }
        if (QtFlagOptions.contains(n) && !withValue)
            continue;
        // An option that takes a value is listed with its "=": the entry "file=" admits "--file=x"
        // but not "--file". The program's own options need two dashes.
        if (a.startsWith(QLatin1String("--")) && cmd.options.contains(withValue ? n + QLatin1Char('=') : n))
            continue;
        err = QStringLiteral("%1: unknown option '%2'\nTry '%1 --help'.\n").arg(cmd.name, a);
        return 2;
    }
    // Qt's own answer to a missing display is an abort with a core dump.
    platform = platform.section(QLatin1Char(':'), 0, 0);
    const bool x11 = !env.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool wayland = !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    // With no platform named either display will do; xcb needs DISPLAY and a wayland name
    // WAYLAND_DISPLAY. Any other, such as offscreen, passes without a check.
    const bool none = platform.isEmpty()                              ? !x11 && !wayland
                      : platform == QLatin1String("xcb")              ? !x11
                      : platform.startsWith(QLatin1String("wayland")) ? !wayland
                                                                      : false;
    if (none) {
        err = QStringLiteral("%1: no display (DISPLAY is not set): start it in a desktop session\n").arg(cmd.name);
        return 1;
    }
    return -1;
}

int TTenroAppStart::check_Args(const TCommand &cmd, int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString out, err;
    const int r = check_Args(cmd, args, QProcessEnvironment::systemEnvironment(), out, err);
    std::fputs(out.toLocal8Bit().constData(), stdout);
    std::fputs(err.toLocal8Bit().constData(), stderr);
    return r;
}

void TTenroAppStart::begin_DisplayWatch(const QString &name)
{
    // The name is set before the handler is installed, so that even the first message finds it.
    watchedName = name;
    qInstallMessageHandler(displayWatch);
}

void TTenroAppStart::end_DisplayWatch()
{
    // A null handler brings back Qt's default one, not one that was installed before the watch.
    qInstallMessageHandler(nullptr);
}

QIcon TTenroAppStart::app_Icon()
{
    // A corner of a Go board with two black stones and a white one, as the desktop entry's icon.
    QIcon icon;
    // Each size is drawn anew rather than shrunk from one picture. The coordinates are those of a
    // 256 square: at 16 pixels the scale is 0.0625, so the margin of 8 becomes half a pixel.
    for (int px : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(px, px);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(px / 256.0, px / 256.0);
        p.setPen(QPen(QColor(0x8a, 0x6a, 0x2a), 6));
        p.setBrush(QColor(0xdc, 0xb3, 0x5c));
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 24, 24);
        p.setPen(QPen(QColor(0x3a, 0x2a, 0x10), 4));
        for (int v : {48, 101, 155, 208}) {
            p.drawLine(v, 48, v, 208);
            p.drawLine(48, v, 208, v);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x11, 0x11, 0x11));
        // The stones' centres use the line positions 101 and 155, so they sit on crossings; moving
        // the lines means moving the stones.
        p.drawEllipse(QPointF(101, 101), 24, 24);
        p.drawEllipse(QPointF(155, 155), 24, 24);
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 3));
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawEllipse(QPointF(155, 101), 24, 24);
        // Painting is ended before the pixmap is handed to the icon, as it should not be copied
        // with a painter still active on it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QString TTenroAppStart::qt_TranslationFile()
{
    // The programs' texts are Chinese: Qt's buttons and dialogs speak it too.
    const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_zh_CN.qm");
    // An empty result means that Qt's texts stay untranslated, which dress_App accepts.
    return QFile::exists(path) ? path : QString();
}

void TTenroAppStart::dress_App(QApplication &app, const QString &desktopName)
{
    app.setWindowIcon(app_Icon());
    QGuiApplication::setDesktopFileName(desktopName);
    if (const QString qm = qt_TranslationFile(); !qm.isEmpty()) {
        // An installed translator must live as long as it is used, so the application owns it; one
        // that fails to load is deleted at once.
        auto *tr = new QTranslator(&app);
        if (tr->load(qm))
            QCoreApplication::installTranslator(tr);
        else
            delete tr;
    }
    // Qt keeps its file dialogs' state in a settings file of its own; it goes beside the
    // program's settings rather than into the user's configuration folder's top.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, TTenroUserDirs::config());
    // Each format has its own path, so both are set. QSettings objects that already exist keep
    // their old place, so this has to run before any are made.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, TTenroUserDirs::config());
    // Installed on the application, the filter sees the events of all its objects, file dialogs
    // included; the application owns it.
    app.installEventFilter(new TKZFileDlgDress(&app));
}
