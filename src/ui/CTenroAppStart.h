#pragma once
#include <QIcon>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QApplication;

// What both programs settle before and right after making their application: their own command
// line options (usage, version, unknown options), a display to open, and how the application
// fits the desktop (icon, Qt's own texts in the program's language, Qt's own settings file).
class TTenroAppStart
{
public:
    struct TCommand
    {
        QString name;        // as the user types it ("tenro")
        QString usage;       // the lines after "Usage: "
        QStringList options; // option names the program reads itself, with "=" when they take a value
        // True when options may follow the parameters; false ends option reading at the first
        // parameter (values a server gave may start with "-").
        bool options_AfterParams = true;
    };

    // -1 to go on; otherwise the status to end with, out holding what goes to standard output
    // (usage, version) and err what goes to standard error (an unknown option, no display).
    static int check_Args(const TCommand &cmd, const QStringList &args, const QProcessEnvironment &env, QString &out,
                          QString &err);
    // The same for main's arguments, writing the texts.
    static int check_Args(const TCommand &cmd, int argc, char **argv);

    // While the application connects to its display: Qt's own lines about a display that does not
    // answer give way to one line of the program's, and its abort to status 1.
    static void begin_DisplayWatch(const QString &name);
    static void end_DisplayWatch();

    // The program's icon, drawn at the sizes a desktop asks for.
    static QIcon app_Icon();
    // Icon, desktop file name, Qt's translations for the program's language, and Qt's own
    // settings (file dialog state) kept in the program's configuration folder.
    static void dress_App(QApplication &app, const QString &desktopName);
    // The folder with Qt's translations of the program's language; empty when not installed.
    static QString qt_TranslationFile();
};
