/*
 * Checks that the shipped language file and the source agree. One test scans the source tree for
 * keys, adds the numbered families that a scan cannot see, and looks each of them up in the file.
 * The other loads the file into the real dictionary and checks its filled tables and a few texts
 * with placeholders. Both read the file through the same loader, which cleans up its encoding and
 * line ends first.
 */
#include "CTENROLangDic.h"
#include "CTenroUtils.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

QString sourceDir()
{
    return QString::fromUtf8(TENRO_SOURCE_DIR);
}

QStringList defaultLangList()
{
    QFile f(sourceDir() + "/resources/TENROL/lang.txt");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // A byte order mark would otherwise become part of the first key, which would then be reported
    // as missing.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace("\r\n", "\n");
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether a "+" follows the literal (after its closing wrapper): the literal is a stem.
bool stemFollows(const QString &args, qsizetype pos)
{
    // Skips white space and closing parentheses, so in QStringLiteral("CHAT_1") + x the plus sign
    // is found behind the wrapper.
    while (pos < args.size() && (args.at(pos).isSpace() || args.at(pos) == QLatin1Char(')')))
        ++pos;
    return pos < args.size() && args.at(pos) == QLatin1Char('+');
}

// Keys the code uses. A key counts when it is a string literal (plain or in QStringLiteral /
// QString::fromLatin1 / fromUtf8) inside the parentheses of a call to tenroText, get_String,
// a file-local K(...) helper or LANG_KEY (the marker for keys kept in tables). A literal in
// QLatin1String(...) is a compared value, not a key; a literal ending in "_" or followed by "+"
// is the stem of a numbered family, which the owner of that code names in full (ours below).
QMap<QString, QString> keysUsedBySource()
{
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:tenroText|get_String|K|LANG_KEY)\s*\()re"));
    // The first group is filled only when the literal sits in QLatin1String, which lets the loop
    // below recognise compared values and skip them. The second group is the key itself, which has
    // to start with a capital letter.
    static const QRegularExpression literal(QStringLiteral(R"re((QLatin1String\s*\(\s*)?"([A-Z][A-Za-z0-9_]*)")re"));
    QMap<QString, QString> keys;
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        auto calls = call.globalMatch(text);
        while (calls.hasNext()) {
            const auto m = calls.next();
            // The match already includes the opening parenthesis, so the depth starts at 1 and the
            // scan ends just behind the one that closes the call.
            qsizetype i = m.capturedEnd(), depth = 1;
            const qsizetype start = i;
            while (i < text.size() && depth > 0) {
                if (text.at(i) == QLatin1Char('('))
                    ++depth;
                else if (text.at(i) == QLatin1Char(')'))
                    --depth;
                ++i;
            }
            // The index stands one past the closing parenthesis, hence the minus 1 that keeps it
            // out of the arguments.
            const QString args = text.mid(start, i - start - 1);
            auto lits = literal.globalMatch(args);
            while (lits.hasNext()) {
                const auto l = lits.next();
                const QString key = l.captured(2);
                // Nested calls find the same literal more than once, which the map absorbs. A key
                // used in several files keeps the path of the file scanned last.
                if (l.captured(1).isEmpty() && !key.endsWith(QLatin1Char('_')) && !stemFollows(args, l.capturedEnd()))
                    keys.insert(key, QDir(sourceDir()).relativeFilePath(path));
            }
        }
    }
    return keys;
}

QStringList numberedKeys()
{
    // These keys are put together at run time, so their ranges are written out here and must be
    // extended along with the code that builds them. They come to 14 + 56 + 7 + 10 + 24 = 111
    // keys.
    QStringList k;
    for (int n = 1; n <= 14; ++n)
        k << QStringLiteral("QXCNT_PSLEV_%1").arg(n);
    for (int g = 1; g <= 8; ++g)
        for (int i = 0; i <= 6; ++i)
            k << QStringLiteral("CHAT_%1_%2").arg(g).arg(i);
    for (int c = 1; c <= 7; ++c)
        k << QStringLiteral("TENRO_RECLV_%1").arg(c);
    for (int c = 1; c <= 5; ++c)
        k << QStringLiteral("KZCC_RECLV_%1").arg(c) << QStringLiteral("KZIC_RECLV_%1").arg(c);
    for (int t = 1; t <= 8; ++t)
        k << QStringLiteral("TENRO_RECSD_%1").arg(t) << QStringLiteral("KZCC_RECSD_%1").arg(t)
          << QStringLiteral("KZIC_RECSD_%1").arg(t);
    return k;
}

TEST(DefaultDictionary, HoldsEveryKeyTheCodeUses)
{
    const QStringList list = defaultLangList();
    ASSERT_FALSE(list.isEmpty()) << "resources/TENROL/lang.txt is missing or empty";
    QSet<QString> present;
    for (const QString &line : list) {
        // Only the part before the first equals sign is the key, so a value may contain more of
        // them. Lines without one are ignored. Keys are compared in upper case.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0)
            present.insert(line.left(eq).toUpper());
    }
    const QMap<QString, QString> used = keysUsedBySource();
    // If the scan broke, for example through a wrong source path, no key would be found and the
    // test would pass without checking anything.
    ASSERT_GT(used.size(), 50) << "the source scan found almost no keys";
    QStringList missing;
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        if (!present.contains(it.key().toUpper()))
            missing << it.key() + " (" + it.value() + ")";
    for (const QString &k : numberedKeys())
        if (!present.contains(k))
            missing << k;
    EXPECT_TRUE(missing.isEmpty()) << "keys missing from resources/TENROL/lang.txt:\n"
                                   << missing.join('\n').toStdString();
}

TEST(DefaultDictionary, ChineseEditionWithCompleteTables)
{
    const QStringList list = defaultLangList();
    TTENROLangDic dic(&list);
    EXPECT_EQ(dic.get_String("APP_LV"), "1");
    // Fills the tables checked below. Single texts, as in the line above, can be read before it.
    dic.ini_allIf();
    for (int g = 1; g <= 8; ++g)
        for (int i = 0; i <= 6; ++i)
            EXPECT_FALSE(dic.CHAT_PRMSG[g][i].isEmpty()) << g << "/" << i;
    EXPECT_FALSE(dic.HDSTR_TENROREC.isEmpty());
    // The two headings must differ, since a type caption is looked up by its heading plus a number
    // and equal headings would make entries collide.
    EXPECT_NE(dic.HDSTR_TENROREC, dic.HDSTR_TENROQPUN);
    EXPECT_NE(dic.HDSTR_KZCCREC, dic.HDSTR_KZCCQPUN);
    EXPECT_NE(dic.HDSTR_KZICREC, dic.HDSTR_KZICQPUN);
    // The sizes fit the numbered keys above: 2 x 7 x 8 is 112, and 2 x 5 x 8 is 80.
    EXPECT_EQ(dic.GORCUN_TPCAP.size(), 112);
    EXPECT_EQ(dic.CCRCUN_TPCAP.size(), 80);
    EXPECT_EQ(dic.ICRCUN_TPCAP.size(), 80);
    // The digits 10305 resolve to the fourth RECLV text and the fifth RECSD text, joined by a
    // hyphen.
    EXPECT_EQ(dic.get_RecUNTypeCaption(dic.HDSTR_TENROREC + "10305"),
              dic.get_String("TENRO_RECLV_4") + "-" + dic.get_String("TENRO_RECSD_5"));

    // Placeholders are filled by the caller, at every occurrence.
    EXPECT_EQ(TTenroUtils::fill_Pmt(dic.get_String("USER_GOPCP"), 1, "P2"), QStringLiteral("职业P2"));
    EXPECT_EQ(TTenroUtils::fill_Pmt("%1% / %1% / %2%", 1, "x"), "x / x / %2%");
    // The raw text has to keep both of its places, because a caller that fills a missing one would
    // silently lose the value.
    const QString fee = dic.get_String("MNY_NOTE2");
    EXPECT_TRUE(fee.contains("%1%") && fee.contains("%2%"));
}

} // namespace
