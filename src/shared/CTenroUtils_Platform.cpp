#include "CTenroUtils.h"
#include "CTenroSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <unistd.h>

// The codes name Windows releases; this build runs on a current desktop, which counts as the
// newest family (layered windows and the like are available).
double TTenroUtils::get_NowOsVersion()
{
    return 6.2;
}

bool TTenroUtils::get_NowOsIsSuperXP()
{
    return get_NowOsVersion() >= 6.0;
}

// Only the program's own file carries a version here.
QString TTenroUtils::get_FileVersion(const QString &fileName)
{
    if (QCoreApplication::instance()
        && QFileInfo(fileName).canonicalFilePath()
               == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return QCoreApplication::applicationVersion();
    return QString();
}

bool TTenroUtils::create_DesktopShotCut(const QString &title, const QStringList &command, const QString &icon,
                                        const QString &desktop)
{
    const QString desktopDir =
        desktop.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : desktop;
    // The title names a file: no folder parts and no line breaks that would add entries.
    QString name = title;
    for (QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char('\r'), QLatin1Char('\n')})
        name.remove(c);
    name = name.trimmed();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || desktopDir.isEmpty() || command.isEmpty()
        || command.first().isEmpty())
        return false;
    auto quoted = [](QString v) {
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        v.replace(QLatin1Char('`'), QLatin1String("\\`")).replace(QLatin1Char('$'), QLatin1String("\\$"));
        v.replace(QLatin1Char('%'), QLatin1String("%%")); // field codes
        return QLatin1Char('"') + v + QLatin1Char('"');
    };
    auto oneLine = [](QString v) { return v.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
    QStringList exec;
    for (const QString &arg : command)
        exec << oneLine(quoted(arg));
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + name + QStringLiteral("\nExec=")
                   + exec.join(QLatin1Char(' ')) + QLatin1Char('\n');
    if (!icon.isEmpty())
        text += QStringLiteral("Icon=") + oneLine(icon) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    if (!QDir().mkpath(desktopDir))
        return false;
    return TTenroSaveFile::write_Whole(QDir(desktopDir).filePath(name + QStringLiteral(".desktop")), text.toUtf8(),
                                       nullptr,
                                       QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

namespace {
bool replaceUpdater(const QString &rootPath, bool wait)
{
    const QDir dir(rootPath);
    const QString bak = dir.filePath(QStringLiteral("TenroUpGrade.bak"));
    const QString exe = dir.filePath(QStringLiteral("TenroUpGrade"));
    if (!QFile::exists(bak))
        return true;
    // An installed program folder is the package manager's to update: nothing in it is replaced
    // and the start goes on.
    if (::access(QFile::encodeName(dir.path()).constData(), W_OK) != 0)
        return true;
    // The old updater may still be closing.
    if (wait)
        QThread::msleep(500);
    // One rename that replaces the old file: a failure leaves both files as they were.
    std::rename(QFile::encodeName(bak).constData(), QFile::encodeName(exe).constData());
    return true;
}
} // namespace

bool TTenroUtils::doUpFile_Replace_Start(const QString &rootPath)
{
    return replaceUpdater(rootPath, true);
}

bool TTenroUtils::doUpFile_Replace(const QString &rootPath)
{
    return replaceUpdater(rootPath, false);
}
