#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Every file the programs write goes through here. A file is replaced only once all of its bytes
// are on disk: a full or nearly full disk leaves the old file as it was and answers false. Qt's
// QSaveFile alone does not: a small buffered write reports its full size and commit() renames
// an empty file over the old one when the flush inside it fails.
class TTenroSaveFile
{
public:
    enum TSync {
        // Synced to disk before the rename (settings, accounts, records, recordings).
        Synced,
        // Not synced: a cache that is made again at the next start, where the sync is the
        // slowest step. A failed write still keeps the old file.
        NotSynced,
    };

    // Writes bytes as the whole of path. On failure why (when given) says what went wrong, no
    // temporary file is left, and the old file, if any, is untouched.
    static bool write_Whole(const QString &path, const QByteArray &bytes, QString *why = nullptr,
                            QFileDevice::Permissions perms = {}, TSync sync = Synced);
};
