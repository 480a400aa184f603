/*
 * Turns chess records into XML text and back, and handles their files on disk. The writer gathers
 * header, piece, mark and step lines in separate strings, and get_Text joins them in a fixed
 * order, so the order of the add calls matters only within one kind. The reader streams through a
 * text, hands list elements to callbacks and holds the header texts aside until take_Header is
 * called after a successful read. Both sides share HEADER_NAMES and the two-digit form of a point.
 */
#include "CTenroQiPuXml.h"
#include "CTenroSaveFile.h"

#include <QFile>

// Reader and writer pair these names with the Header arrays by index, so a new order here must be
// followed wherever such an array is filled. They must stay lower case, because read lowers an
// element's name before comparing it.
const char *const TTenroQiPuXml::HEADER_NAMES[HEADER_COUNT] = {"gmname",   "gmdatetime", "gmlocation", "totaltime",
                                                               "steptime", "sectime",    "whiteid",    "whitelevel",
                                                               "blackid",  "blacklevel", "result",     "sccnote"};

namespace {
bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Markup, carriage returns anywhere and tabs and line feeds in attributes, which a parser would
// otherwise change; null for any other character.
const char *markupRef(char32_t c, bool attr)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\r': return "&#13;";
    case '\n': return attr ? "&#10;" : nullptr;
    case '\t': return attr ? "&#9;" : nullptr;
    default: return nullptr;
    }
}
} // namespace

QString TTenroQiPuXml::escape(const QString &v, bool attr, TextStyle style)
{
    QString out;
    out.reserve(v.size());
    if (style == TextStyle::Mark) {
        // By UTF-16 unit, as the chess records were always written.
        for (const QChar c : v) {
            // The two units of a surrogate pair are copied one after the other, so the pair
            // survives. A carriage return does not become "?" below, since markupRef has already
            // answered for it.
            const char16_t u = c.unicode();
            if (const char *ref = markupRef(u, attr))
                out += QLatin1String(ref);
            else
                out += (u < 0x20 && u != u'\n' && u != u'\t') || u == 0xFFFE || u == 0xFFFF ? QChar(u'?') : c;
        }
        return out;
    }
    for (char32_t c : v.toUcs4()) {
        if (!xmlChar(c))
            continue;
        if (const char *ref = markupRef(c, attr))
            out += QLatin1String(ref);
        else if (c == 0xFEFF)
            // A byte-order mark inside a text would be taken for one by a reader of the file.
            out += QLatin1String("&#65279;");
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

// Filters as the Drop style of escape does but leaves markup alone, so the result still has to be
// escaped before it goes into a record.
QString TTenroQiPuXml::xml_Chars(const QString &v)
{
    QString out;
    for (char32_t c : v.toUcs4())
        if (xmlChar(c))
            out += QString::fromUcs4(&c, 1);
    return out;
}

QString TTenroQiPuXml::first_Char(const QString &v)
{
    if (v.size() >= 2 && v.at(0).isHighSurrogate() && v.at(1).isLowSurrogate())
        return v.left(2);
    return v.left(1);
}

// Both coordinates must lie in 0 to 9, since nothing separates them: (4, 9) gives "49", but (10,
// 3) would give "103", which read_Point refuses for its length.
QString TTenroQiPuXml::point_Text(const QPoint &p)
{
    return QString::number(p.x()) + QString::number(p.y());
}

bool TTenroQiPuXml::read_Point(const QString &v, QPoint &p, int32_t cols, int32_t rows)
{
    auto digit = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    if (v.size() != 2 || !digit(v.at(0)) || !digit(v.at(1)))
        return false;
    const QPoint r(v.at(0).unicode() - u'0', v.at(1).unicode() - u'0');
    // With cols 9 and rows 10, "49" gives (4, 9), while "94" is refused because 9 is not below
    // cols.
    if (r.x() >= cols || r.y() >= rows)
        return false;
    p = r;
    return true;
}

bool TTenroQiPuXml::read_Int(const QString &v, int32_t &out)
{
    bool ok = false;
    const int32_t n = v.toInt(&ok);
    if (ok)
        out = n;
    return ok;
}

bool TTenroQiPuXml::read_FileBytes(const QString &path, QByteArray &bytes, QString &why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return false;
    }
    if (f.size() > MAX_FILE_BYTES) {
        why = QStringLiteral("%1 is too large for a record").arg(path);
        return false;
    }
    bytes = f.readAll();
    // bytes already holds the short content when this check fails, so a caller may use it only
    // after true.
    if (bytes.size() < 10) {
        why = QStringLiteral("%1 is too short for a record").arg(path);
        return false;
    }
    return true;
}

bool TTenroQiPuXml::write_File(const QString &path, const QString &text)
{
    return TTenroSaveFile::write_Whole(path, QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8());
}

// ---- writing ----

TTenroQiPuXmlWriter::TTenroQiPuXmlWriter(int32_t kind, const QString &eol, TTenroQiPuXml::TextStyle style)
    : qp_Kind(kind), eol(eol), text_Style(style)
{
}

// Every pointer in h is dereferenced, so none may be null.
void TTenroQiPuXmlWriter::add_Header(const TTenroQiPuXml::ConstHeader &h)
{
    for (int i = 0; i < TTenroQiPuXml::HEADER_COUNT; ++i) {
        const QString &v = *h[size_t(i)];
        if (i == TTenroQiPuXml::HEADER_COUNT - 1 && v.isEmpty())
            continue;
        const QLatin1String name(TTenroQiPuXml::HEADER_NAMES[i]);
        header_Lines += QLatin1Char('<') + name + QLatin1Char('>') + esc(v, false) + QStringLiteral("</") + name
                        + QLatin1Char('>') + eol;
    }
}

void TTenroQiPuXmlWriter::add_Stone(const QPoint &pos, int32_t col, int32_t type)
{
    stone_Lines += QStringLiteral("  <sstn  cdnt=\"") + TTenroQiPuXml::point_Text(pos) + QStringLiteral("\"  color=\"")
                   + QString::number(col) + QStringLiteral("\"  type=\"") + QString::number(type)
                   + QStringLiteral("\"  />") + eol;
}

void TTenroQiPuXmlWriter::add_Mark(const QPoint &pos, const QString &value)
{
    mark_Lines += QStringLiteral("  <admk  mkpos=\"") + TTenroQiPuXml::point_Text(pos) + QStringLiteral("\"  mkval=\"")
                  + esc(value, true) + QStringLiteral("\" />") + eol;
}

// more goes in as it stands, so a value in it must have been escaped for an attribute beforehand.
void TTenroQiPuXmlWriter::add_Step(const QPoint &src, const QPoint &dst, const QString &more, const QString &note)
{
    step_Lines += QStringLiteral("  <step  prev=\"") + TTenroQiPuXml::point_Text(src) + QStringLiteral("\"  next=\"")
                  + TTenroQiPuXml::point_Text(dst) + QLatin1Char('"') + more;
    // Tested after escaping: in the Drop style a note made only of characters XML cannot hold ends
    // up empty, and the step then closes itself.
    const QString n = esc(note, false);
    step_Lines += n.isEmpty() ? QStringLiteral(" />") : QLatin1Char('>') + n + QStringLiteral("</step>");
    step_Lines += eol;
}

// Leaves the gathered lines as they are, so it can be called more than once. Empty lists are left
// out, except a mark list asked for with keep_MarkList.
QString TTenroQiPuXmlWriter::get_Text() const
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + eol + QStringLiteral("<qipu type=\"")
                + QString::number(qp_Kind) + QStringLiteral("\">") + eol + header_Lines;
    if (!stone_Lines.isEmpty())
        s += QStringLiteral("<addst>") + eol + stone_Lines + QStringLiteral("</addst>") + eol;
    if (!mark_Lines.isEmpty() || marks_Kept)
        s += QStringLiteral("<addmark>") + eol + mark_Lines + QStringLiteral("</addmark>") + eol;
    if (!step_Lines.isEmpty())
        s += QStringLiteral("<steplist>") + eol + step_Lines + QStringLiteral("</steplist>") + eol;
    s += QStringLiteral("</qipu>");
    return s;
}

// ---- reading ----

int32_t TTenroQiPuXmlReader::read(const QString &text)
{
    read_Error.clear();
    header_Texts = {};
    // Dropping the header texts here is what makes take_Header do nothing after a failed read.
    auto fail = [this](int32_t code, const QString &why) {
        read_Error = why;
        header_Texts = {};
        return code;
    };
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement())
        return fail(-1, QStringLiteral("not a record: %1")
                            .arg(xml.hasError() ? xml.errorString() : QStringLiteral("no root element")));
    const QXmlStreamAttributes rootAttrs = xml.attributes();
    const QString kind = rootAttrs.isEmpty() ? QString() : rootAttrs.first().value().toString();
    if (on_Kind) {
        QString why;
        if (const int32_t code = on_Kind(kind, why))
            return fail(code, why);
    }

    // The elements of one list; others within it are passed over.
    auto readList = [&](const QString &list, QLatin1String item, const TakeAttrs &take, bool withNote) -> QString {
        if (on_List)
            on_List(list);
        // Each child must be consumed up to its end tag, by skipCurrentElement or readElementText;
        // otherwise that tag would be taken for the end of the list.
        while (xml.readNextStartElement()) {
            if (xml.name().toString().toLower() != item) {
                xml.skipCurrentElement();
                continue;
            }
            if (take) {
                const QString why = take(xml.attributes());
                if (!why.isEmpty())
                    return why;
            }
            if (!withNote) {
                xml.skipCurrentElement();
                continue;
            }
            // A step without text yields an empty note and on_StepNote still gets it, so notes and
            // accepted steps stay paired.
            const QString note = xml.readElementText(text_Mode);
            if (on_StepNote)
                on_StepNote(note);
        }
        return QString();
    };

    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString().toLower();
        QString why;
        if (name == QLatin1String("addst")) {
            why = readList(name, QLatin1String("sstn"), on_Stone, false);
        } else if (name == QLatin1String("addmark")) {
            why = readList(name, QLatin1String("admk"), on_Mark, false);
        } else if (name == QLatin1String("steplist")) {
            why = readList(name, QLatin1String("step"), on_Step, true);
        } else {
            const QString v = xml.readElementText(text_Mode);
            for (int i = 0; i < TTenroQiPuXml::HEADER_COUNT; ++i)
                if (name == QLatin1String(TTenroQiPuXml::HEADER_NAMES[i]))
                    header_Texts[size_t(i)] = v;
        }
        if (!why.isEmpty())
            return fail(-1, why);
        if (xml.hasError())
            break;
    }
    // Reads on past the root's end tag, so that stray content after it counts as damage too.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    // Errors met inside a list also arrive here, because readNextStartElement just answers false
    // on them and readList then returns no reason.
    if (xml.hasError())
        return fail(-1, QStringLiteral("damaged record, line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    return 1;
}

// An element that was present but empty clears its field, while an absent one leaves it alone.
// Since add_Header omits an empty note, the note field must be empty before the call if an old
// text is not to survive. Null fields are skipped.
void TTenroQiPuXmlReader::take_Header(const TTenroQiPuXml::Header &fields) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (header_Texts[i] && fields[i])
            *fields[i] = *header_Texts[i];
}
