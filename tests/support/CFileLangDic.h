/*
 * Loads key=value lines into a hash once, at construction. A missing key, or a file that does not
 * open, yields an empty string.
 */
#pragma once
#include "ILangDic.h"

#include <QFile>
#include <QHash>
#include <QString>

// The default Chinese texts of the program, read from the language source file.
class TFileLangDic : public ILangDic
{
public:
    TFileLangDic()
    {
        QFile f(QStringLiteral(TENRO_SOURCE_DIR "/resources/TENROL/lang.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            // Only the first '=' splits: "a=b=c" gives "a" and "b=c". A line starting with '=' is
            // skipped.
            if (eq > 0)
                texts.insert(QString::fromUtf8(line.left(eq)).trimmed(), QString::fromUtf8(line.mid(eq + 1)).trimmed());
        }
    }
    QString get_String(const QString &key) const override { return texts.value(key); }
    QHash<QString, QString> texts;
};
