#include "CKZCCQiPu.h"
#include "CTenroUtils.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {
// Lines of a record end with a single carriage return.
const QChar kEol = QLatin1Char('\r');

// Characters XML 1.0 cannot carry at all are dropped, so that a written record always reads.
bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

QString clean(const QString &v)
{
    QString out;
    for (char32_t c : v.toUcs4())
        if (xmlChar(c))
            out += QString::fromUcs4(&c, 1);
    return out;
}

// Markup characters are escaped so that a name or note cannot break the file; line breaks
// and tabs are escaped where the parser would otherwise change them (carriage returns
// anywhere, tabs and line feeds in attributes), so that every text reads back as it was.
QString esc(const QString &v, bool attr)
{
    QString out;
    out.reserve(v.size());
    for (char32_t c : v.toUcs4()) {
        if (!xmlChar(c))
            continue;
        switch (c) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        // A byte-order mark inside a text would be taken for one by a reader of the file.
        case 0xFEFF: out += QLatin1String("&#65279;"); break;
        case '\n': out += attr ? QLatin1String("&#10;") : QLatin1String("\n"); break;
        case '\t': out += attr ? QLatin1String("&#9;") : QLatin1String("\t"); break;
        default: out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QString pt(const QPoint &p)
{
    return QString::number(p.x()) + QString::number(p.y());
}

// Two decimal digits, file then row. Points off the board are refused: every reader of a
// record indexes its board with them.
bool readPoint(const QString &v, QPoint &p)
{
    auto digit = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    if (v.size() != 2 || !digit(v.at(0)) || !digit(v.at(1)))
        return false;
    const QPoint r(v.at(0).unicode() - u'0', v.at(1).unicode() - u'0');
    if (!kzcc_OnBoard(r))
        return false;
    p = r;
    return true;
}

bool readInt(const QString &v, int32_t &out)
{
    bool ok = false;
    const int32_t n = v.toInt(&ok);
    if (ok)
        out = n;
    return ok;
}

// The first character of a mark's text (a whole code point).
QString firstChar(const QString &v)
{
    if (v.isEmpty())
        return QString();
    return v.left(v.at(0).isHighSurrogate() && v.size() > 1 && v.at(1).isLowSurrogate() ? 2 : 1);
}

const char *const kHeaderNames[] = {"gmname",    "gmdatetime", "gmlocation", "totaltime",  "steptime", "sectime",
                                    "whiteid",   "whitelevel", "blackid",    "blacklevel", "result",   "sccnote"};
}

void TKZCCQiPu::initial_sgf()
{
    add_stones.clear();
    add_marks.clear();
    stone_id.clear();
    game_name.clear();
    game_datetime.clear();
    game_location.clear();
    game_alltime.clear();
    game_steptime.clear();
    game_sectime.clear();
    game_black.clear();
    game_blacklevel.clear();
    game_red.clear();
    game_redlevel.clear();
    game_result.clear();
    qp_note.clear();
    qipu_cont.clear();
}

void TKZCCQiPu::addLastStep(const CSCCMovPs *adstp)
{
    if (adstp)
        stone_id.append(CSCCMovPs(adstp));
}

void TKZCCQiPu::removeLastStep()
{
    if (!stone_id.isEmpty())
        stone_id.removeLast();
}

void TKZCCQiPu::set_QiPuRuleInfo(const TKZCChsGameRuleInfo *rf)
{
    if (!rf)
        return;
    game_name = QString::number(rf->game_type);
    game_alltime = QString::number(rf->time_base);
    game_steptime = QString::number(rf->time_step);
    game_sectime = QString::number(rf->time_sec);
}

void TKZCCQiPu::set_QiPuAttrInfo(const TKZCChsGameRuleInfo *rf, const QString &date, const QString &gmlc,
                                 const QString &gmrdnk, const QString &gmrdlv, const QString &gmbknk,
                                 const QString &gmbklv, const QString &gmovrst, const QString *qptxtnote)
{
    set_QiPuRuleInfo(rf);
    game_datetime = date;
    game_location = gmlc;
    game_red = gmrdnk;
    game_redlevel = gmrdlv;
    game_black = gmbknk;
    game_blacklevel = gmbklv;
    game_result = gmovrst;
    qp_note = qptxtnote ? *qptxtnote : QString();
}

void TKZCCQiPu::set_QiPuBaseInfo(const TKZCCQiPu *qpobj)
{
    if (!qpobj || qpobj == this)
        return;
    qipu_cont = qpobj->qipu_cont;
    game_name = qpobj->game_name;
    game_datetime = qpobj->game_datetime;
    game_location = qpobj->game_location;
    game_alltime = qpobj->game_alltime;
    game_steptime = qpobj->game_steptime;
    game_sectime = qpobj->game_sectime;
    game_black = qpobj->game_black;
    game_blacklevel = qpobj->game_blacklevel;
    game_red = qpobj->game_red;
    game_redlevel = qpobj->game_redlevel;
    game_result = qpobj->game_result;
    qp_note = qpobj->qp_note;
}

void TKZCCQiPu::set_QiPuAttrInfo(const TKZCCQiPu *qpobj)
{
    if (!qpobj || qpobj == this)
        return;
    set_QiPuBaseInfo(qpobj);
    add_stones = qpobj->add_stones;
    add_marks = qpobj->add_marks;
    stone_id = qpobj->stone_id;
}

void TKZCCQiPu::set_AddStList(const KZCCStoneList *alst)
{
    add_stones = alst ? *alst : KZCCStoneList();
}

void TKZCCQiPu::set_AddMarkList(const QList<KZCC_MARK> *alst)
{
    add_marks = alst ? *alst : QList<KZCC_MARK>();
}

void TKZCCQiPu::set_StepList(const KZCCMovPsList *alst)
{
    stone_id = alst ? *alst : KZCCMovPsList();
}

// ---- record text ----

QString TKZCCQiPu::get_SaveQiPuString() const
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + kEol + QStringLiteral("<qipu type=\"1\">") + kEol;
    auto line = [&s](const char *name, const QString &v) {
        s += QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>') + esc(v, false) + QStringLiteral("</")
             + QLatin1String(name) + QLatin1Char('>') + kEol;
    };
    line("gmname", game_name);
    line("gmdatetime", game_datetime);
    line("gmlocation", game_location);
    line("totaltime", game_alltime);
    line("steptime", game_steptime);
    line("sectime", game_sectime);
    line("whiteid", game_red);
    line("whitelevel", game_redlevel);
    line("blackid", game_black);
    line("blacklevel", game_blacklevel);
    line("result", game_result);
    if (!qp_note.isEmpty())
        line("sccnote", qp_note);
    if (!add_stones.isEmpty()) {
        s += QStringLiteral("<addst>") + kEol;
        for (const CSCCStone &st : add_stones)
            s += QStringLiteral("  <sstn  cdnt=\"%1\"  color=\"%2\"  type=\"%3\"  />").arg(pt(st.c_pos)).arg(st.c_col).arg(st.c_type) + kEol;
        s += QStringLiteral("</addst>") + kEol;
    }
    // Marks without text are not written; nor is the element when no mark is left.
    QString marks;
    for (const KZCC_MARK &mk : add_marks) {
        const QString v = firstChar(clean(mk.mk_val));
        if (!v.isEmpty())
            marks += QStringLiteral("  <admk  mkpos=\"%1\"  mkval=\"%2\" />").arg(pt(mk.mk_pos), esc(v, true)) + kEol;
    }
    if (!marks.isEmpty())
        s += QStringLiteral("<addmark>") + kEol + marks + QStringLiteral("</addmark>") + kEol;
    if (!stone_id.isEmpty()) {
        s += QStringLiteral("<steplist>") + kEol;
        for (const CSCCMovPs &mv : stone_id) {
            s += QStringLiteral("  <step  prev=\"%1\"  next=\"%2\"").arg(pt(mv.src_pos), pt(mv.dst_pos));
            const QString note = esc(mv.stp_note, false);
            s += note.isEmpty() ? QStringLiteral(" />") : QLatin1Char('>') + note + QStringLiteral("</step>");
            s += kEol;
        }
        s += QStringLiteral("</steplist>") + kEol;
    }
    s += QStringLiteral("</qipu>");
    return s;
}

int32_t TKZCCQiPu::loadFromString(const QString &filecont, bool fromfile)
{
    load_error.clear();
    // Everything is read aside first, so that a damaged text changes nothing.
    QMap<QString, QString> header;
    KZCCStoneList stones;
    QList<KZCC_MARK> marks;
    KZCCMovPsList moves;
    auto fail = [this](int32_t code, const QString &why) {
        load_error = why;
        return code;
    };

    QXmlStreamReader xml(filecont);
    if (!xml.readNextStartElement())
        return fail(-1, QStringLiteral("not a record: %1").arg(xml.hasError() ? xml.errorString() : QStringLiteral("no root element")));
    const QXmlStreamAttributes rootAttrs = xml.attributes();
    const QString kind = rootAttrs.isEmpty() ? QString() : rootAttrs.first().value().toString();
    if (kind == QLatin1String("2"))
        return fail(-2, QStringLiteral("an international-chess record"));
    if (kind != QLatin1String("1"))
        return fail(-3, QStringLiteral("not a Chinese-chess record (type \"%1\")").arg(kind));

    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString().toLower();
        if (name == QLatin1String("addst")) {
            while (xml.readNextStartElement()) {
                if (xml.name().toString().toLower() != QLatin1String("sstn")) {
                    xml.skipCurrentElement();
                    continue;
                }
                CSCCStone st;
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QString an = a.name().toString().toLower(), v = a.value().toString();
                    if ((an == QLatin1String("cdnt") && !readPoint(v, st.c_pos))
                        || (an == QLatin1String("color") && !readInt(v, st.c_col))
                        || (an == QLatin1String("type") && !readInt(v, st.c_type)))
                        return fail(-1, QStringLiteral("set-up piece %1: unreadable %2 \"%3\"").arg(stones.size() + 1).arg(an, v));
                }
                // Painters and boards index their tables by colour and kind.
                if (st.c_col < KZCC_COL_RED || st.c_col > KZCC_COL_BLACK || st.c_type < KZCC_ST_KING || st.c_type > KZCC_ST_BING
                    || !kzcc_OnBoard(st.c_pos))
                    return fail(-1, QStringLiteral("set-up piece %1: no such colour, kind or point").arg(stones.size() + 1));
                stones.append(st);
                xml.skipCurrentElement();
            }
        } else if (name == QLatin1String("addmark")) {
            // An attribute missing on a mark keeps the value of the mark before it.
            KZCC_MARK mk;
            mk.mk_pos = QPoint(0, 0);
            while (xml.readNextStartElement()) {
                if (xml.name().toString().toLower() != QLatin1String("admk")) {
                    xml.skipCurrentElement();
                    continue;
                }
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QString an = a.name().toString().toLower(), v = a.value().toString();
                    if (an == QLatin1String("mkpos") && !readPoint(v, mk.mk_pos))
                        return fail(-1, QStringLiteral("mark %1: unreadable point \"%2\"").arg(marks.size() + 1).arg(v));
                    if (an == QLatin1String("mkval"))
                        mk.mk_val = v;
                }
                marks.append(mk);
                xml.skipCurrentElement();
            }
        } else if (name == QLatin1String("steplist")) {
            while (xml.readNextStartElement()) {
                if (xml.name().toString().toLower() != QLatin1String("step")) {
                    xml.skipCurrentElement();
                    continue;
                }
                CSCCMovPs mv;
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QString an = a.name().toString().toLower(), v = a.value().toString();
                    if ((an == QLatin1String("prev") && !readPoint(v, mv.src_pos))
                        || (an == QLatin1String("next") && !readPoint(v, mv.dst_pos)))
                        return fail(-1, QStringLiteral("move %1: unreadable point %2 \"%3\"").arg(moves.size() + 1).arg(an, v));
                }
                // A move without both points could be neither played nor written again.
                if (!kzcc_OnBoard(mv.src_pos) || !kzcc_OnBoard(mv.dst_pos))
                    return fail(-1, QStringLiteral("move %1: no source or target point").arg(moves.size() + 1));
                mv.stp_note = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                moves.append(mv);
            }
        } else {
            const QString v = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const char *h : kHeaderNames)
                if (name == QLatin1String(h))
                    header.insert(name, v);
        }
        if (xml.hasError())
            break;
    }
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        return fail(-1, QStringLiteral("damaged record, line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));

    if (!fromfile)
        initial_sgf();
    qipu_cont = filecont;
    const std::pair<const char *, QString *> fields[] = {
        {"gmname", &game_name},       {"gmdatetime", &game_datetime}, {"gmlocation", &game_location},
        {"totaltime", &game_alltime}, {"steptime", &game_steptime},   {"sectime", &game_sectime},
        {"whiteid", &game_red},       {"whitelevel", &game_redlevel}, {"blackid", &game_black},
        {"blacklevel", &game_blacklevel}, {"result", &game_result},   {"sccnote", &qp_note},
    };
    for (const auto &f : fields) {
        const auto it = header.constFind(QLatin1String(f.first));
        if (it != header.constEnd())
            *f.second = it.value();
    }
    add_stones += stones;
    add_marks += marks;
    stone_id += moves;
    return 1;
}

bool TKZCCQiPu::decode_FileBytes(const QByteArray &bytes, QString &text)
{
    return TTenroUtils::decode_FileText(bytes, text);
}

int32_t TKZCCQiPu::loadFromFile(const QString &filname)
{
    load_error.clear();
    QFile f(filname);
    if (!f.open(QIODevice::ReadOnly)) {
        load_error = QStringLiteral("cannot open %1: %2").arg(filname, f.errorString());
        return -1;
    }
    if (f.size() > MAX_FILE_BYTES) {
        load_error = QStringLiteral("%1 is too large for a record").arg(filname);
        return -1;
    }
    const QByteArray bytes = f.readAll();
    if (bytes.size() < 10) {
        load_error = QStringLiteral("%1 is too short for a record").arg(filname);
        return -1;
    }
    QString text;
    if (!decode_FileBytes(bytes, text)) {
        load_error = QStringLiteral("%1 holds bytes that are not text").arg(filname);
        return -1;
    }
    TKZCCQiPu probe;
    if (probe.loadFromString(text, true) != 1) {
        load_error = QStringLiteral("%1: %2").arg(filname, probe.load_error);
        return -1;
    }
    initial_sgf();
    set_QiPuAttrInfo(&probe);
    return 1;
}

bool TKZCCQiPu::writeRecordFile(const QString &path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("\xEF\xBB\xBF", 3);
    f.write(get_SaveQiPuString().toUtf8());
    return f.commit();
}
