/*
 * Cuts, counts and rewrites texts without keeping any state between calls. Small searches and
 * trim_Ctl form the base; the list splitters share splitList, the gap closers share closeGap, and
 * rep_AllStr repeats rep_BracketAt. For numbered move texts, get_NumberedPartLst first counts the
 * marks, then cuts the text at them with split_StrAtFirst, and get_MovePair takes one such entry
 * apart. The get_StrLst functions look a name up through listValue and fall back to the caller's
 * default when its value does not parse.
 */
#include "CTenroStrUtils.h"

#include <QLocale>

namespace CTenroStrUtils {

// Strips code units up to 32 only, so a wide blank such as U+3000 stays. In an all-blank text b
// runs up to e and the result is empty.
QString trim_Ctl(const QString &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 32)
        ++b;
    while (e > b && text.at(e - 1).unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}

// The search resumes one character after each hit, so overlapping hits count: "aa" is found twice
// in "aaa".
int32_t get_SubStrCount(const QString &text, const QString &part)
{
    if (text.isEmpty() || part.isEmpty() || part.size() > text.size())
        return 0;
    int32_t n = 0;
    for (qsizetype p = text.indexOf(part); p >= 0; p = text.indexOf(part, p + 1))
        ++n;
    return n;
}

// lastIndexOf answers -1 for no hit, so adding 1 gives both the 1-based position and 0 for "not
// found".
int32_t get_LastStrPos(const QString &text, const QString &part)
{
    if (text.isEmpty() || part.isEmpty() || part.size() > text.size())
        return 0;
    return static_cast<int32_t>(text.lastIndexOf(part) + 1);
}

int32_t get_LastChrPos(const QString &text, QChar ch)
{
    if (text.isEmpty() || ch.unicode() == 0)
        return 0;
    return static_cast<int32_t>(text.lastIndexOf(ch) + 1);
}

// Counts the marks 1, 2, 3 and so on until one is missing. p grows by the length of each mark, not
// to the place where it was found, and the count ends once p passes a quarter of the text. In
// "1.e4 e5 2.d4" (12 characters, limit 3) "1." moves p to 3, "2." moves it to 5, and the answer is
// 2.
int32_t get_NumberedMarkCount(const QString &text, const QString &suffix)
{
    const qsizetype limit = text.size() / 4;
    qsizetype p = 1;
    int32_t k = 1;
    while (p <= limit) {
        const QString mark = QString::number(k) + suffix;
        if (text.indexOf(mark, p - 1) < 0)
            break;
        ++k;
        p += mark.size();
    }
    return k - 1;
}

// Two characters that are both decimal digits; -1 otherwise.
static int twoDigits(const QString &t, int at)
{
    // isDigit also accepts digits of other scripts, which the comparison with '9' rejects. The
    // caller must make sure that at + 1 lies inside the text.
    const QChar a = t.at(at), b = t.at(at + 1);
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

bool is_TimeHHMMStr(const QString &text)
{
    if (text.size() != 5 || text.at(2) != QLatin1Char(':'))
        return false;
    // The size test above keeps both reads in range. A -1 for non-digits fails the lower bounds,
    // so "07:30" passes while "24:00" and "0a:10" do not.
    const int h = twoDigits(text, 0), m = twoDigits(text, 3);
    return h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". An empty value ("name=") is refused but
// an empty key is not; on false both outputs keep what they held.
bool get_KeyAndValue(const QString &text, QString &key, QString &value)
{
    if (text.size() < 3)
        return false;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0 || eq >= text.size() - 1)
        return false;
    key = text.left(eq);
    value = text.mid(eq + 1);
    return true;
}

// The order of the outputs is rest, then left, the reverse of split_StrAtLastChr. left is written
// before rest is cut, so left must not be the same string as text. On false neither output is
// touched.
bool split_StrAtFirst(const QString &text, const QString &sep, bool keep, QString &rest, QString &left)
{
    if (text.isEmpty() || sep.isEmpty() || sep.size() > text.size())
        return false;
    const qsizetype at = text.indexOf(sep);
    if (at < 0)
        return false;
    left = text.left(at);
    rest = keep ? text.mid(at) : text.mid(at + sep.size());
    return true;
}

// The character stays at the head of rest: "a/b/c" split at '/' gives "a/b" and "/c".
bool split_StrAtLastChr(const QString &text, QChar ch, QString &left, QString &rest)
{
    const qsizetype at = text.lastIndexOf(ch);
    if (at < 0)
        return false;
    left = text.left(at);
    rest = text.mid(at);
    return true;
}

void get_StrBetween(const QString &text, const QString &first, const QString &second, QString &result)
{
    result.clear();
    if (first.isEmpty() || second.isEmpty())
        return;
    // Both markers are taken at their last occurrence, so "(a)(b)" with "(" and ")" gives "b".
    const qsizetype a = text.lastIndexOf(first), b = text.lastIndexOf(second);
    if (a < 0 || b < 0 || b < a)
        return;
    result = text.mid(a + 1, qMax<qsizetype>(0, b - a - 1));
}

// Answers whether a separator was found, not whether the list has entries. With keep the separator
// ends its piece before trimming, so a blank used as separator is trimmed off again.
static bool splitList(const QString &text, QChar sep, bool keep, bool skipEmpty, QStringList &list)
{
    list.clear();
    if (text.isEmpty() || sep.unicode() == 0)
        return false;
    if (!text.contains(sep)) {
        // Without a separator the whole text becomes the one entry, untrimmed.
        list << text;
        return false;
    }
    qsizetype start = 0;
    for (qsizetype c = text.indexOf(sep); c >= 0; c = text.indexOf(sep, start)) {
        const QString part = trim_Ctl(text.mid(start, c - start + (keep ? 1 : 0)));
        if (!(skipEmpty && part.isEmpty()))
            list << part;
        start = c + 1;
    }
    // A separator at the very end adds no empty last piece: "a,,b," gives "a", "" and "b", or just
    // "a" and "b" with skipEmpty.
    if (start < text.size()) {
        const QString part = trim_Ctl(text.mid(start));
        if (!(skipEmpty && part.isEmpty()))
            list << part;
    }
    return true;
}

bool get_SplitStrLst(const QString &text, QChar sep, bool keep, QStringList &list)
{
    return splitList(text, sep, keep, false, list);
}

bool get_SplitStrLst_NoEmpty(const QString &text, QChar sep, bool keep, QStringList &list)
{
    return splitList(text, sep, keep, true, list);
}

// Reads a line such as [Event "Casual"] into Event and Casual. Quotes and closing brackets are
// removed wherever they stand in the value, not only at its ends. A line without '[' or without a
// blank after the key answers false and leaves the outputs alone.
bool get_TagKeyValue(const QString &line, QString &key, QString &value)
{
    const qsizetype open = line.indexOf(QLatin1Char('['));
    if (open < 0)
        return false;
    qsizetype k = open + 1;
    while (k < line.size() && line.at(k).unicode() < 33)
        ++k;
    const qsizetype blank = line.indexOf(QLatin1Char(' '), k);
    if (blank < 0)
        return false;
    key = line.mid(k, blank - k);
    QString v = line.mid(blank);
    v.remove(QLatin1Char('"'));
    v.remove(QLatin1Char(']'));
    value = trim_Ctl(v);
    return true;
}

static void addTrimmed(QStringList &list, const QString &part)
{
    const QString t = trim_Ctl(part);
    if (!t.isEmpty())
        list << t;
}

// Cuts before each next number, so every entry keeps its own mark: "1.e4 e5 2.d4" gives "1.e4 e5"
// and "2.d4". A false answer can still leave entries in the list.
bool get_NumberedPartLst(const QString &moves, QStringList &list)
{
    list.clear();
    const int32_t n = get_NumberedMarkCount(moves, QStringLiteral("."));
    if (n <= 0)
        return false;
    QString rest = moves;
    for (int32_t i = 2; i <= n; ++i) {
        QString after, left;
        if (split_StrAtFirst(rest, QString::number(i) + QLatin1Char('.'), true, after, left)) {
            addTrimmed(list, left);
            rest = after;
            continue;
        }
        // The count searches the whole text, so it may have accepted a mark that lies before the
        // current rest. The entry of the previous number is then cut back to the blank before the
        // next dot, and the parsing ends.
        const QString mark = QString::number(i - 1) + QLatin1Char('.');
        const qsizetype at = rest.indexOf(mark);
        if (at < 0)
            return false;
        const qsizetype dot = rest.indexOf(QLatin1Char('.'), at + mark.size());
        const QString piece = dot < 0 ? rest.mid(at) : rest.mid(at, dot - at);
        const qsizetype blank = piece.lastIndexOf(QLatin1Char(' '));
        addTrimmed(list, blank >= 0 ? piece.left(blank) : piece);
        return false;
    }
    addTrimmed(list, rest);
    return true;
}

// "12.e4 e5" gives "e4" and "e5"; further words are ignored. A first move of a single character is
// still stored, although the answer is false.
bool get_MovePair(const QString &entry, QString &first, QString &second)
{
    first.clear();
    second.clear();
    QString rest, left;
    if (!split_StrAtFirst(entry, QStringLiteral("."), false, rest, left))
        return false;
    rest = trim_Ctl(rest);
    if (rest.isEmpty())
        return false;
    QStringList parts;
    // The answer is not used because false is normal here: an entry with one move has no blank to
    // split at, yet it is in the list.
    get_SplitStrLst_NoEmpty(rest, QLatin1Char(' '), false, parts);
    if (!parts.isEmpty())
        first = parts.at(0);
    if (parts.size() > 1)
        second = parts.at(1);
    return first.size() > 1;
}

// Pairs the last opening character with the first closing one behind it. "a(b)c" with "x" becomes
// "a(x)c" with keep and "axc" without; if either is missing the text comes back unchanged.
void rep_StrAtPos(const QString &text, const QString &repl, QChar open, QChar close, bool keep, QString &result)
{
    result = text;
    if (text.isEmpty())
        return;
    const qsizetype a = text.lastIndexOf(open);
    if (a < 0 || a == text.size() - 1)
        return;
    const qsizetype c = text.indexOf(close, a + 1);
    if (c < 0)
        return;
    result = (keep ? text.left(a + 1) : text.left(a)) + repl + (keep ? text.mid(c) : text.mid(c + 1));
}

// Replaces one bracket with everything nested in it: "a(b(c)d)e" with "x" becomes "axe", or
// "a(x)e" with keep. next is the 1-based position of the kept closing bracket (4 here), or of the
// replacement's last character (2), and -1 when no opening character is found.
void rep_BracketAt(const QString &text, const QString &repl, QChar open, QChar close, bool keep, int32_t start,
                   QString &result, int32_t &next)
{
    result = text;
    next = -1;
    if (text.isEmpty())
        return;
    const qsizetype a = text.indexOf(open, qMax<qsizetype>(0, start - 1));
    if (a < 0)
        return;
    // The bracket just found counts as the first open one, and the loop stops when as many have
    // closed. An unclosed bracket runs c to the end, so right stays empty and the tail is replaced
    // too.
    int opens = 1, closes = 0;
    qsizetype c = a + 1;
    for (; c < text.size(); ++c) {
        if (text.at(c) == open)
            ++opens;
        else if (text.at(c) == close && ++closes == opens)
            break;
    }
    const QString left = keep ? text.left(a + 1) : text.left(a);
    QString right;
    if (c < text.size())
        right = keep ? text.mid(c) : text.mid(c + 1);
    result = left + repl + right;
    next = static_cast<int32_t>(left.size() + repl.size() + (keep ? 1 : 0));
}

void rep_AllStr(const QString &text, const QString &repl, QChar open, QChar close, bool keep, QString &result)
{
    result = text;
    if (text.isEmpty())
        return;
    // Each round replaces at least one opening character of the original text.
    qsizetype rounds = text.count(open);
    int32_t next = 0;
    QString cur = text;
    rep_BracketAt(cur, repl, open, close, keep, 1, result, next);
    // The search goes on right behind the replacement, so a replacement is never searched
    // again (without the kept brackets the position given is its last character, or 0).
    while (next >= 0 && --rounds > 0) {
        // For "(a)(b)" with "x" and no keep, the first round gives "x(b)" and next 1; the second
        // starts at position 2 and gives "xx".
        cur = result;
        rep_BracketAt(cur, repl, open, close, keep, keep ? next : next + 1, result, next);
    }
}

// Removes the blanks between second and the nearest first before it: "( )" becomes "()". The
// answer is also true when there was no gap to remove.
static bool closeGap(const QString &text, QChar first, QChar second, int occurrence, QString &result)
{
    result = text;
    if (text.isEmpty())
        return false;
    qsizetype b = text.indexOf(second);
    for (int i = 1; i < occurrence && b >= 0; ++i)
        b = text.indexOf(second, b + 1);
    if (b < 0)
        return false;
    // For b of 0 the search must be skipped, since a start of -1 makes lastIndexOf begin at the
    // last character.
    const qsizetype a = b > 0 ? text.lastIndexOf(first, b - 1) : -1;
    if (a < 0)
        return false;
    if (!trim_Ctl(text.mid(a + 1, b - a - 1)).isEmpty())
        return false;
    result = text.left(a + 1) + text.mid(b);
    return true;
}

bool get_WordBeforeChr(const QString &text, QChar first, QChar second, QString &result)
{
    return closeGap(text, first, second, 1, result);
}

bool get_WordBeforeChr2(const QString &text, QChar first, QChar second, QString &result)
{
    return closeGap(text, first, second, 2, result);
}

// A single character or a text that reads as an integer passes unchanged, so "-5" keeps its sign,
// while "a1b2" becomes "12".
void get_DigitsOnly(const QString &text, QString &result)
{
    bool isInt = false;
    text.toInt(&isInt);
    if (text.size() <= 1 || isInt) {
        result = text;
        return;
    }
    result.clear();
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            result += c;
}

// Value of the first name=value entry whose name is the key (names compared without case).
static QString listValue(const QStringList &list, const QString &key)
{
    for (const QString &line : list) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    // An empty value parses neither as a number nor as a switch, so a missing name leads to the
    // caller's default.
    return QString();
}

int32_t get_StrLstIntVal(const QStringList &list, const QString &key, int32_t def)
{
    bool ok = false;
    const int v = listValue(list, key).toInt(&ok);
    return ok ? v : def;
}

// Just the exact texts "1" and "0" count; def may be a third value that marks the entry as not
// set.
int32_t get_StrLstBoolVal(const QStringList &list, const QString &key, int32_t def)
{
    const QString v = listValue(list, key);
    if (v == QLatin1String("1"))
        return 1;
    if (v == QLatin1String("0"))
        return 0;
    return def;
}

double get_StrLstFloatVal(const QStringList &list, const QString &key, double def)
{
    bool ok = false;
    // The decimal sign follows the system's locale, so the same entry can read differently on
    // another system.
    const double v = QLocale::system().toDouble(listValue(list, key).trimmed(), &ok);
    return ok ? v : def;
}

} // namespace CTenroStrUtils
