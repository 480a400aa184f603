/*
 * Loads numbered words from name=value lines and searches texts for them as substrings. The
 * constructor fills wdshd_list once and Is_InWordShield scans it; both use normalise, so words and
 * texts are compared in the same form.
 */
#include "CKZWordShield.h"

#include <QMap>

TKZWordShield::TKZWordShield(const QStringList &dicList)
{
    const QLatin1String countKey("WDSHDCOUNT"), wordKey("WDSHD");
    bool haveCount = false;
    qint64 count = 0;
    // Keyed by number, so words come out in numeric order (9 before 10) wherever their lines
    // stand.
    QMap<qint64, QString> words;
    for (const QString &line : dicList) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = line.left(eq);
        if (name.compare(countKey, Qt::CaseInsensitive) == 0) {
            if (!haveCount)
                count = line.mid(eq + 1).trimmed().toInt(&haveCount);
            continue;
        }
        if (!name.startsWith(wordKey, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const qint64 k = name.mid(wordKey.size()).toLongLong(&ok);
        // The first entry of a name counts, as in a name=value list.
        if (ok && k >= 1 && !words.contains(k))
            words.insert(k, line.mid(eq + 1));
    }
    // Without a readable count the list stays empty and no text matches.
    if (!haveCount)
        return;
    // Walks the entries that exist rather than counting up to a count that may be huge.
    for (auto it = words.constBegin(); it != words.constEnd() && it.key() <= count; ++it) {
        const QString w = normalise(it.value());
        // A word made only of filler normalises to an empty string, which every text contains, so
        // it would block everything.
        if (!w.isEmpty())
            wdshd_list << w;
    }
}

QString TKZWordShield::normalise(const QString &text)
{
    QString s = text;
    for (QChar c :
         {QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('_'), QLatin1Char('*'), QLatin1Char('~'), QLatin1Char('.')})
        s.remove(c);
    return s.toUpper();
}

bool TKZWordShield::Is_InWordShield(const QString &text) const
{
    const QString t = normalise(text);
    if (t.isEmpty())
        return false;
    for (const QString &w : wdshd_list)
        if (t.contains(w))
            return true;
    return false;
}
