#include "CTenroSaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
void set_Why(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

QString short_Write(qint64 wrote, qsizetype size, const QString &err)
{
    if (wrote < 0)
        return err;
    // A nearly full disk takes part of the bytes without an error.
    return QStringLiteral("only %1 of %2 bytes could be written (%3)")
        .arg(wrote)
        .arg(size)
        .arg(err.isEmpty() ? QStringLiteral("No space left on device") : err);
}

bool write_Synced(const QString &path, const QByteArray &bytes, QString *why, QFileDevice::Permissions perms)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        set_Why(why, f.errorString());
        return false;
    }
    if (perms)
        f.setPermissions(perms);
    const qint64 wrote = f.write(bytes);
    if (wrote != bytes.size()) {
        set_Why(why, short_Write(wrote, bytes.size(), f.errorString()));
        f.cancelWriting();
        f.commit();
        return false;
    }
    // commit() renames even when its own flush failed: the flush is checked here first. Some
    // file systems find the disk full only when the data is synced, whose result commit() drops.
    if (!f.flush()) {
        set_Why(why, f.errorString());
        f.cancelWriting();
        f.commit();
        return false;
    }
    if (::fsync(f.handle()) != 0) {
        set_Why(why, QString::fromLocal8Bit(std::strerror(errno)));
        f.cancelWriting();
        f.commit();
        return false;
    }
    if (!f.commit()) {
        set_Why(why, f.errorString());
        return false;
    }
    return true;
}

bool write_NotSynced(const QString &path, const QByteArray &bytes, QString *why, QFileDevice::Permissions perms)
{
    const QFileInfo fi(path);
    QTemporaryFile f(fi.absolutePath() + QLatin1Char('/') + fi.fileName() + QStringLiteral(".XXXXXX"));
    if (!f.open()) {
        set_Why(why, f.errorString());
        return false;
    }
    const qint64 wrote = f.write(bytes);
    if (wrote != bytes.size()) {
        set_Why(why, short_Write(wrote, bytes.size(), f.errorString()));
        return false;
    }
    if (!f.flush()) {
        set_Why(why, f.errorString());
        return false;
    }
    f.setPermissions(perms ? perms
                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ReadOther);
    // rename(2) replaces the old file in one step; it is never removed before the new one is
    // whole.
    const QByteArray from = QFile::encodeName(f.fileName());
    const QByteArray to = QFile::encodeName(fi.absoluteFilePath());
    f.close();
    if (std::rename(from.constData(), to.constData()) != 0) {
        set_Why(why, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    f.setAutoRemove(false);
    return true;
}
} // namespace

bool TTenroSaveFile::write_Whole(const QString &path, const QByteArray &bytes, QString *why,
                                 QFileDevice::Permissions perms, TSync sync)
{
    return sync == Synced ? write_Synced(path, bytes, why, perms) : write_NotSynced(path, bytes, why, perms);
}
