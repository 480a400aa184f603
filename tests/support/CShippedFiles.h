#pragma once
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// What ships beside the programs (resource libraries and default data) as the build made it.
// Tests work on copies in folders of their own, never on the build's program folder: nothing a
// test does may reach it, and nothing a developer's run left there may reach a test.
inline bool tenro_CopyShipped(const QString &dir, const QStringList &leaveOut = {})
{
    const QDir bin(QStringLiteral(TENRO_BIN_DIR));
    for (const QString &f : bin.entryList({"*.rcc", "*.dat", "*.sds"}, QDir::Files)) {
        // saved accounts of an older run are a developer's own
        if (f == QLatin1String("QXQp.dat") || leaveOut.contains(f))
            continue;
        if (!QFile::copy(bin.filePath(f), QDir(dir).filePath(f)))
            return false;
    }
    return true;
}

// One copy for the test process, for tests that only read what ships; with a trailing "/".
inline QString tenro_ShippedDir()
{
    static QTemporaryDir dir;
    static const bool ok = dir.isValid() && tenro_CopyShipped(dir.path());
    return ok ? dir.path() + QLatin1Char('/') : QString();
}
