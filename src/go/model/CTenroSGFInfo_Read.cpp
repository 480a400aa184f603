/*
 * Reads SGF bytes or text into a record. loadFromFile checks the size and finds the character set,
 * then hands the text to loadFromString, where SgfParser reduces it to the nodes of the main line.
 * The root's size is read first, then its other properties, then the moves node by node. All of
 * this fills a separate record that replaces the object only at the end, so a failure changes
 * nothing but the error and warning texts. Parser and loader add to one warning list with a common
 * limit.
 */
#include "CTenroSGFInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {
// Checked before the file is read, so that an oversized file is never pulled into memory.
constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
constexpr int kMaxWarnings = 50;

// readNode stores a property only after reading at least one value, though that may be an empty
// string. The loader's constFirst and constLast calls depend on this.
struct SgfProp
{
    QString id;
    QStringList values;
};
using SgfNode = QList<SgfProp>;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Deliberately limited to ASCII: QChar's own letter test would accept Chinese characters, and
// stray text between properties would then be taken for an identifier.
bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Old files spell identifiers with lower-case letters ("AddBlack"): only capitals count then.
QString normalisedId(const QString &raw)
{
    QString caps;
    for (const QChar c : raw)
        if (c.isUpper())
            caps += c;
    // "AddBlack" gives "AB"; "ab" has no capitals and is raised to "AB" as a whole.
    return caps.isEmpty() ? raw.toUpper() : caps;
}

// UTF-8 when the bytes are valid UTF-8, else the Chinese code page, else Latin-1.
QString decodeUtf8OrChinese(const QByteArray &raw)
{
    // Stateless makes a character cut off at the end count as an error too, instead of being held
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion happens on assignment to QString, so hasError has an answer only after this
    // line.
    const QString text = utf8.decode(raw);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030");
    // Whether named character sets are available depends on the Qt build, so the decoder may be
    // unusable here.
    if (gb.isValid()) {
        const QString t = gb.decode(raw);
        if (!gb.hasError())
            return t;
    }
    return QString::fromLatin1(raw);
}

// The character set a file declares in its CA property, as written; empty when none.
QString declaredCharset(const QByteArray &raw)
{
    // Only an identifier of its own: "CA[" inside another one ("GCA[") or a comment's text
    // after a letter does not count.
    static const QRegularExpression ca(QStringLiteral(R"((?<![A-Za-z])CA\s*\[\s*([^\]\s][^\]]{0,39})\])"));
    // Latin-1 maps each byte to one character, so the search works before the real character set
    // is known. Only the first 4096 bytes are searched, as the property belongs near the start.
    const QRegularExpressionMatch m = ca.match(QString::fromLatin1(raw.left(4096)));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// A byte-order mark decides first; then the character set the file declares, as other SGF
// readers take it (Shift_JIS, EUC-KR, Big5, ISO-8859-1 ...). Without one, or for UTF-8 and
// GB18030, UTF-8 when the bytes are valid, else the Chinese code page. A declared set this
// program cannot decode falls back the same way, with a warning.
QString decodeSgfBytes(const QByteArray &raw, QString &warning)
{
    warning.clear();
    if (raw.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(raw.mid(3));
    if (raw.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        return dec.decode(raw.mid(2));
    }
    if (raw.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringDecoder::Utf16BE);
        return dec.decode(raw.mid(2));
    }
    const QString declared = declaredCharset(raw);
    // This shortened form serves only for comparison: "UTF-8" and "utf_8" both become "utf8". The
    // converter gets the name as the file wrote it.
    QString key = declared.toLower();
    key.remove(QLatin1Char('-'));
    key.remove(QLatin1Char('_'));
    if (declared.isEmpty() || key == QLatin1String("utf8") || key == QLatin1String("gb18030"))
        return decodeUtf8OrChinese(raw);
    // Names the converter does not know by themselves.
    QByteArray name = declared.toLatin1();
    if (key == QLatin1String("uhc") || key == QLatin1String("cp949"))
        name = "windows-949";
    QStringDecoder dec(name.constData());
    if (!dec.isValid()) {
        warning = QStringLiteral("character set CA[%1] is not known; read as UTF-8 or GB18030").arg(declared);
        return decodeUtf8OrChinese(raw);
    }
    // As above, the error state is valid only once the text has been converted. Errors here do not
    // stop the load, they just add a warning.
    const QString text = dec.decode(raw);
    if (dec.hasError())
        warning = QStringLiteral("bytes that are not %1 were replaced").arg(declared);
    return text;
}

// Reads the first game tree; keeps the main line, which is every node before the first
// ")" (each "(" before it opens the first variation of its node).
class SgfParser
{
public:
    // Keeps references, so the text and the warning list must outlive the parser; a temporary
    // string must not be passed.
    SgfParser(const QString &text, QStringList &warnings) : t(text), warn(warnings) { }

    // In "(;B[aa](;W[bb])(;W[cc]))" the first ")" sets closed after W[bb], so the main line is
    // B[aa], W[bb]. On failure the reason is in error.
    bool parse(QList<SgfNode> &mainLine)
    {
        const qsizetype n = t.size();
        // Anything before the first "(" is skipped without a warning, such as mail headers or
        // notes.
        while (i < n && t[i] != QLatin1Char('('))
            ++i;
        if (i >= n)
            return fail(QStringLiteral("no game tree: '(' is missing"));
        int depth = 0;
        bool closed = false;
        while (i < n) {
            const QChar c = t[i];
            if (c == QLatin1Char('(')) {
                ++depth;
                ++i;
            } else if (c == QLatin1Char(')')) {
                ++i;
                closed = true;
                // Depth starts at 1 and the loop ends when it returns to 0, so it cannot go
                // negative, and further game trees in the text are not read.
                if (--depth == 0)
                    break;
            } else if (c == QLatin1Char(';')) {
                ++i;
                SgfNode node;
                // Nodes of later variations are read too although they are dropped: brackets
                // inside their comments must not be counted as structure. A broken value there
                // therefore still fails the load.
                if (!readNode(node))
                    return false;
                if (!closed)
                    mainLine.append(node);
            } else if (isBlank(c)) {
                ++i;
            } else {
                warnOnce(QStringLiteral("stray character '%1' at %2 ignored").arg(c).arg(i));
                ++i;
            }
        }
        if (depth > 0)
            return fail(QStringLiteral("the game tree is not closed: the file is cut short"));
        if (mainLine.isEmpty())
            return fail(QStringLiteral("the game tree has no node"));
        return true;
    }

    QString error;

private:
    bool fail(const QString &e)
    {
        error = e;
        return false;
    }

    // Limits the total number of warnings; the same text may appear more than once.
    void warnOnce(const QString &w)
    {
        if (warn.size() < kMaxWarnings)
            warn.append(w);
    }

    void skipBlanks()
    {
        while (i < t.size() && isBlank(t[i]))
            ++i;
    }

    // Stops in front of ";", "(" or ")" without consuming it, because parse has to count it.
    // Reaching the end of the text is no error here; parse notices it by the open depth.
    bool readNode(SgfNode &node)
    {
        const qsizetype n = t.size();
        for (;;) {
            skipBlanks();
            if (i >= n)
                return true;
            const QChar c = t[i];
            if (c == QLatin1Char(';') || c == QLatin1Char('(') || c == QLatin1Char(')'))
                return true;
            if (!isLetter(c)) {
                warnOnce(QStringLiteral("stray character '%1' at %2 ignored").arg(c).arg(i));
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < n && isLetter(t[i]))
                ++i;
            SgfProp prop;
            prop.id = normalisedId(t.mid(start, i - start));
            skipBlanks();
            // Unlike a stray character, an identifier without a value ends the whole load.
            if (i >= n || t[i] != QLatin1Char('['))
                return fail(QStringLiteral("property %1 at %2 has no value").arg(prop.id).arg(start));
            // Collects all values of one identifier, as in "AB[dd][pp]", with blanks and line
            // breaks allowed between them.
            while (i < n && t[i] == QLatin1Char('[')) {
                QString v;
                if (!readValue(v))
                    return false;
                prop.values.append(v);
                skipBlanks();
            }
            node.append(prop);
        }
    }

    // Expects i on the opening bracket and leaves it behind the closing one. A "[" inside a value
    // is plain text, and "a\]b" is read as "a]b", the reverse of what esc does.
    bool readValue(QString &v)
    {
        const qsizetype open = i;
        ++i; // '['
        const qsizetype n = t.size();
        while (i < n) {
            const QChar c = t[i++];
            if (c == QLatin1Char(']'))
                return true;
            if (c == QLatin1Char('\\')) {
                if (i >= n)
                    break;
                const QChar e = t[i++];
                // An escaped line break is a soft break: it disappears with its partner.
                if (e == QLatin1Char('\n') || e == QLatin1Char('\r')) {
                    // Takes the second half of a CR LF or LF CR pair. Two equal breaks are two
                    // lines, so only the first of them disappears.
                    if (i < n && (t[i] == QLatin1Char('\n') || t[i] == QLatin1Char('\r')) && t[i] != e)
                        ++i;
                    continue;
                }
                v += e;
                continue;
            }
            v += c;
        }
        return fail(QStringLiteral("the value opened at %1 is not closed").arg(open));
    }

    const QString &t;
    QStringList &warn;
    qsizetype i = 0;
};

QString stripBlanks(const QString &v)
{
    QString s;
    for (const QChar c : v)
        if (!isBlank(c))
            s += c;
    return s;
}

// In "dd:A" the point is the first two characters and the label is the one after the colon;
// further characters are ignored. Shorter values keep (-2, -2), which the loader's board check
// turns away.
Stone_Mark readLabel(const QString &value)
{
    Stone_Mark m;
    m.x = m.y = -2;
    m.adchr = QLatin1Char('A');
    m.imgindex = 0;
    const QString s = stripBlanks(value);
    if (s.size() > 3) {
        const QPoint p = TTenroSGFInfo::read_SgfPoint(s.left(2));
        m.x = p.x();
        m.y = p.y();
        m.adchr = s[3];
    }
    return m;
}

// Leaves out untouched on failure, so the caller keeps its earlier value.
bool readInt(const QString &v, int32_t &out)
{
    bool ok = false;
    const int r = v.trimmed().toInt(&ok);
    if (ok)
        out = r;
    return ok;
}
} // namespace

// "dp" gives (3, 15), in either case and with blanks ignored; characters after the second are not
// looked at. The range is that of a 19-line board, so callers must still check against the actual
// size.
QPoint TTenroSGFInfo::read_SgfPoint(const QString &value)
{
    const QString s = stripBlanks(value).toLower();
    if (s.size() < 2)
        return QPoint(-2, -2);
    const int x = s[0].unicode() - 'a';
    const int y = s[1].unicode() - 'a';
    if (x < 0 || y < 0 || x > 18 || y > 18)
        return QPoint(-1, -1);
    return QPoint(x, y);
}

QList<Stone_Mark> TTenroSGFInfo::get_AddMkByMkSgfString(const QString &mkstr)
{
    QList<Stone_Mark> out;
    // The shortest useful text, "LB[dd:A]", has eight characters.
    if (mkstr.size() <= 7 || mkstr.left(2).toLower() != QLatin1String("lb"))
        return out;
    QString cur;
    bool inValue = false;
    for (qsizetype i = 2; i < mkstr.size(); ++i) {
        const QChar c = mkstr[i];
        if (inValue && c == QLatin1Char('\\') && i + 1 < mkstr.size()) {
            // Takes the escaped character as it is, so that "\]" does not end the label.
            cur += mkstr[++i];
        } else if (!inValue && c == QLatin1Char('[')) {
            inValue = true;
        } else if (inValue && c == QLatin1Char(']')) {
            // Points are not checked here, so a label off the board is returned with negative
            // coordinates.
            out.append(readLabel(cur));
            cur.clear();
            inValue = false;
        } else {
            cur += c;
        }
    }
    return out;
}

int TTenroSGFInfo::loadFromString(const QString &filecont, bool fromfile)
{
    Q_UNUSED(fromfile);
    QStringList warnings;
    // A file full of oddities must not grow an endless list.
    auto warn = [&](const QString &w) {
        if (warnings.size() < kMaxWarnings)
            warnings.append(w);
    };
    // Touches only the error and warning texts, which keeps the loaded record intact.
    auto failWith = [&](const QString &e) {
        load_error = e;
        load_warnings = warnings;
        return -1;
    };
    if (filecont.size() <= 7)
        return failWith(QStringLiteral("the text is too short to be a game record"));

    QList<SgfNode> nodes;
    // Shares the warning list with the lambda above, so both count towards the same limit.
    SgfParser parser(filecont, warnings);
    if (!parser.parse(nodes))
        return failWith(parser.error);

    TTenroSGFInfo rec;
    // Needed for files without a size: a new object has -1 there, which the range check below
    // would refuse.
    rec.initial_sgf();
    const SgfNode &root = nodes.front();

    // Size and handicap first: the points of the other properties are checked against the size.
    for (const SgfProp &p : root) {
        if (p.id == QLatin1String("SZ")) {
            QString v = p.values.constLast().trimmed();
            const QStringList wh = v.split(QLatin1Char(':'));
            // "19:19" is accepted as 19. A rectangular "19:13" stays whole and fails as not being
            // a number.
            if (wh.size() == 2 && wh[0].trimmed() == wh[1].trimmed())
                v = wh[0];
            if (!readInt(v, rec.game_road))
                return failWith(QStringLiteral("the board size \"%1\" is not a number").arg(v));
        } else if (p.id == QLatin1String("HA")) {
            const QString v = p.values.constLast().trimmed();
            if (v.isEmpty()) {
                warn(QStringLiteral("empty handicap read as 0"));
            } else if (!readInt(v, rec.game_hate)) {
                return failWith(QStringLiteral("the handicap \"%1\" is not a number").arg(v));
            } else if (rec.game_hate < 0) {
                warn(QStringLiteral("negative handicap read as 0"));
                rec.game_hate = 0;
            }
        }
    }
    // Also covers a size that was never given, which is 19 by now.
    if (rec.game_road < 9 || rec.game_road > 19)
        return failWith(QStringLiteral("board size %1 is not supported (9 to 19 lines)").arg(rec.game_road));

    // Reads the size at the time of the call, so it must not be used before the loop above has
    // finished.
    auto onBoard = [&](const QPoint &p) {
        return p.x() >= 0 && p.y() >= 0 && p.x() < rec.game_road && p.y() < rec.game_road;
    };
    // A point or a rectangle "aa:cc" of points.
    auto pointsOf = [&](const QString &value, const QString &id) {
        QList<QPoint> pts;
        const QStringList corners = value.split(QLatin1Char(':'));
        const QPoint a = read_SgfPoint(corners[0]);
        const QPoint b = corners.size() == 2 ? read_SgfPoint(corners[1]) : a;
        if (corners.size() > 2 || !onBoard(a) || !onBoard(b)) {
            warn(QStringLiteral("%1[%2] is not on the board and was skipped").arg(id, value));
            return pts;
        }
        // Corners may come in any order: "cc:aa" and "aa:cc" both give the nine points from (0, 0)
        // to (2, 2). A single point is a rectangle of one.
        for (int x = qMin(a.x(), b.x()); x <= qMax(a.x(), b.x()); ++x)
            for (int y = qMin(a.y(), b.y()); y <= qMax(a.y(), b.y()); ++y)
                pts.append(QPoint(x, y));
        return pts;
    };
    auto movePoint = [&](const QString &value, const QString &id) {
        const QString s = stripBlanks(value).toLower();
        // Both spellings of a pass are tested before the board check, so they give no warning.
        if (s.isEmpty() || s == QLatin1String("tt"))
            return QPoint(-1, -1);
        const QPoint p = read_SgfPoint(s);
        if (!onBoard(p)) {
            warn(QStringLiteral("%1[%2] is not on the board and was read as a pass").arg(id, value));
            return QPoint(-1, -1);
        }
        return p;
    };
    // Turns one node into at most one move. The first B or W counts, and a node without either
    // adds nothing, its comment included. Moves are numbered from 1 in the order of the calls.
    auto addMove = [&](const SgfNode &node) {
        const SgfProp *move = nullptr;
        QString comment;
        for (const SgfProp &p : node) {
            if (p.id == QLatin1String("B") || p.id == QLatin1String("W")) {
                if (move)
                    warn(QStringLiteral("a node with two moves: %1 ignored").arg(p.id));
                else
                    move = &p;
            } else if (p.id == QLatin1String("C")) {
                // A comment with several values is kept as one text, one value per line.
                comment = p.values.join(QLatin1Char('\n'));
            } else if (&node != &root
                       && (p.id == QLatin1String("AB") || p.id == QLatin1String("AW") || p.id == QLatin1String("AE"))) {
                warn(QStringLiteral("set-up %1 after the start ignored").arg(p.id));
            }
        }
        if (!move)
            return;
        const QPoint pt = movePoint(move->values.constFirst(), move->id);
        const int32_t colour = move->id == QLatin1String("W") ? STONE_WHITE : STONE_BLACK;
        rec.stone_id.append(TTenroStone(pt.x(), pt.y(), colour, int32_t(rec.stone_id.size()) + 1, comment));
    };

    // Where a header property has several values, the last one stays. AB, AW and LB add up
    // instead.
    for (const SgfProp &p : root) {
        const QString &id = p.id;
        for (const QString &v : p.values) {
            if (id == QLatin1String("RU"))
                rec.game_rule = v;
            else if (id == QLatin1String("GN"))
                rec.game_name = v;
            else if (id == QLatin1String("DT"))
                rec.game_datetime = v;
            else if (id == QLatin1String("RE"))
                rec.game_result = v;
            else if (id == QLatin1String("PC"))
                rec.game_location = v;
            else if (id == QLatin1String("TM"))
                rec.game_timelimit = v;
            else if (id == QLatin1String("PB"))
                rec.game_black = v;
            else if (id == QLatin1String("BR"))
                rec.game_blacklevel = v;
            else if (id == QLatin1String("PW"))
                rec.game_white = v;
            else if (id == QLatin1String("WR"))
                rec.game_whitelevel = v;
            else if (id == QLatin1String("KM"))
                rec.game_bgmode = v;
            else if (id == QLatin1String("AB")) {
                for (const QPoint &pt : pointsOf(v, id)) {
                    // Black set-up stones go into both lists: yield_stones keeps the points,
                    // add_stones is what gets written out. White ones go only into the second.
                    rec.yield_stones.append(pt);
                    rec.add_stones.append(TTenroStone(pt.x(), pt.y(), STONE_BLACK));
                }
            } else if (id == QLatin1String("AW")) {
                for (const QPoint &pt : pointsOf(v, id))
                    rec.add_stones.append(TTenroStone(pt.x(), pt.y(), STONE_WHITE));
            } else if (id == QLatin1String("LB")) {
                const Stone_Mark m = readLabel(v);
                if (onBoard(QPoint(m.x, m.y)))
                    rec.add_marks.append(m);
                else
                    warn(QStringLiteral("label LB[%1] is not on the board and was skipped").arg(v));
            }
        }
    }
    // A move in the root node is kept as the first move rather than lost.
    addMove(root);
    for (qsizetype k = 1; k < nodes.size(); ++k)
        addMove(nodes[k]);

    const QString rule = rec.game_rule.toLower();
    // Only "chn" and "1" select the Chinese wording; other rule texts, or none, get the Japanese
    // one.
    const int ruleCode = rule == QLatin1String("chn") || rule == QLatin1String("1") ? 1 : 2;
    // Must be saved before the next line replaces the code by its display text.
    rec.game_resultcode = rec.game_result;
    rec.game_result = get_GMResultString(rec.game_result, ruleCode);
    rec.SGF_String = filecont;
    // The assignment below replaces the whole object, so the warnings have to be in rec by now.
    // Its load_error is empty, which clears the error of an earlier attempt.
    rec.load_warnings = warnings;
    *this = rec;
    return 1;
}

// Returns what loadFromString returns, or -1 when the file cannot be opened or its size is out of
// range; those early exits leave the record as it was.
int TTenroSGFInfo::loadFromFile(const QString &filname)
{
    QFile f(filname);
    if (!f.open(QIODevice::ReadOnly)) {
        load_error = QStringLiteral("cannot open %1: %2").arg(filname, f.errorString());
        return -1;
    }
    if (f.size() > kMaxFileBytes) {
        load_error = QStringLiteral("%1 is too large for a game record").arg(filname);
        return -1;
    }
    const QByteArray raw = f.readAll();
    if (raw.size() <= 9) {
        load_error = QStringLiteral("%1 is too short to be a game record").arg(filname);
        return -1;
    }

    QString charsetWarning;
    const QString text = decodeSgfBytes(raw, charsetWarning);
    const int r = loadFromString(text, true);
    // Comes after the load, because loadFromString replaces load_warnings both on success and on
    // failure. With a full list the character-set warning is dropped to keep the limit.
    if (!charsetWarning.isEmpty() && load_warnings.size() < kMaxWarnings)
        load_warnings.prepend(charsetWarning);
    return r;
}
