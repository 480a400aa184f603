#include "CTenroUserDirs.h"
#include "CSharedLog.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {
QString g_program;
TTenroUserDirs::TSaveFailHook g_saveFailHook;

QString withSlash(QString p)
{
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

// $<var>/tenro/, or $HOME/<fallback>/tenro/; relative values are ignored as the XDG rules ask.
QString xdgFolder(const char *var, const char *fallback)
{
    QString base = qEnvironmentVariable(var);
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback);
    const QString dir = withSlash(base) + QStringLiteral("tenro/");
    if (!QFileInfo::exists(dir) && QDir().mkpath(dir) && qstrcmp(var, "XDG_CONFIG_HOME") == 0)
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

// A free name beside path with ".old" before the extension (a.old.sgf, a.old2.sgf), so that the
// file still shows in dialogs that filter by extension.
QString freeName(const QString &path)
{
    const QFileInfo fi(path);
    const QString base = fi.completeBaseName(), ext = fi.suffix();
    const QString stem = base.isEmpty() || ext.isEmpty() ? path : fi.path() + QLatin1Char('/') + base;
    const QString tail = base.isEmpty() || ext.isEmpty() ? QString() : QLatin1Char('.') + ext;
    QString p = stem + QStringLiteral(".old") + tail;
    for (int i = 2; QFileInfo::exists(p); ++i)
        p = stem + QStringLiteral(".old") + QString::number(i) + tail;
    return p;
}

// Moves a file or a folder's files into to (merged with what is there). A file that cannot be
// moved stays where it was.
int moveInto(const QString &from, const QString &to)
{
    const QFileInfo fi(from);
    if (fi.isSymLink() || !fi.exists())
        return 0;
    if (!fi.isDir()) {
        const QString target = QFileInfo::exists(to) ? freeName(to) : to;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::rename copies and removes where the two lie on different file systems.
        return QFile::rename(from, target) ? 1 : 0;
    }
    if (!QFileInfo::exists(to) && QDir().mkpath(QFileInfo(to).absolutePath()) && QDir().rename(from, to)) {
        int n = 0;
        QDirIterator it(to, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++n;
        return n;
    }
    int n = 0;
    const QDir d(from);
    for (const QString &e : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        n += moveInto(d.filePath(e), to + QLatin1Char('/') + e);
    QDir().rmdir(from); // only when it is empty now
    return n;
}
} // namespace

QString TTenroUserDirs::exe_Folder(const char *argv0)
{
    QString path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (path.isEmpty())
        path = QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath();
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

void TTenroUserDirs::set_Program(const QString &folder)
{
    g_program = withSlash(folder);
}

QString TTenroUserDirs::program()
{
    return g_program;
}

QString TTenroUserDirs::config()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

QString TTenroUserDirs::data()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString TTenroUserDirs::cache()
{
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

QString TTenroUserDirs::pictures(const QString &root)
{
    if (root.isEmpty())
        return root;
    return QDir::cleanPath(root) == QDir::cleanPath(data()) ? cache() : withSlash(root);
}

QString TTenroUserDirs::shipped(const QString &root, const QString &name)
{
    const QString own = withSlash(root) + name;
    if (g_program.isEmpty() || QFileInfo::exists(own))
        return own;
    return g_program + name;
}

QString TTenroUserDirs::user_OrShipped(const QString &userDir, const QString &name)
{
    const QString own = withSlash(userDir) + name;
    if (g_program.isEmpty() || QFileInfo::exists(own) || !QFileInfo::exists(g_program + name))
        return own;
    return g_program + name;
}

int TTenroUserDirs::move_OldFiles(const QString &programFolder)
{
    // Pictures an earlier version kept in the data folder belong to the cache folder.
    int moved = 0;
    for (const char *name : {"other", "TENRO.ico"}) {
        const QString old = data() + QLatin1String(name);
        if (QFileInfo::exists(old))
            moved += moveInto(old, cache() + QLatin1String(name));
    }
    const QString from = withSlash(programFolder);
    // An installed program folder is not the user's to change.
    if (from.isEmpty() || ::access(QFile::encodeName(from).constData(), W_OK) != 0)
        return moved;
    struct Item
    {
        const char *name;
        QString (*dir)();
    };
    static const Item items[] = {
        {"TENRO.INI", &config},  {"TENRO.INI.bad", &config}, {"QXQp.dat", &config}, {"QXQp.dat.bad", &config},
        {"atuswd.dat", &config}, {"SGF棋谱", &data},         {"self", &data},       {"导出", &data},
        {"other", &cache},       {"tenro_other", &cache},
    };
    int n = moved;
    for (const Item &it : items) {
        const QString name = QString::fromUtf8(it.name);
        if (QFileInfo::exists(from + name))
            n += moveInto(from + name, it.dir() + name);
    }
    return n;
}

void TTenroUserDirs::set_SaveFailHook(TSaveFailHook hook)
{
    g_saveFailHook = std::move(hook);
}

void TTenroUserDirs::tell_SaveFailed(const QString &what, const QString &path)
{
    qCWarning(lcShared).noquote() << "could not save" << what << "to" << path;
    if (g_saveFailHook)
        g_saveFailHook(what, path);
}

int TTenroUserDirs::remove_SaveLeftovers(const QString &folder, const QString &name)
{
    // Six letters or digits are QSaveFile's; a kept ".old<n>" copy is not one of them.
    const QRegularExpression temp(QLatin1Char('^') + QRegularExpression::escape(name)
                                  + QStringLiteral("\\.(?!old[0-9]+$)[A-Za-z0-9]{6}$"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    const QFileInfoList files =
        QDir(folder).entryInfoList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &fi : files) {
        if (temp.match(fi.fileName()).hasMatch() && fi.lastModified() < before && QFile::remove(fi.filePath()))
            ++removed;
    }
    return removed;
}
