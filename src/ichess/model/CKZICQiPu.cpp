#include "CKZICQiPu.h"

#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// Larger files are not records; they are refused before parsing.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Values are escaped so that a name with "<" or "&" cannot break the file. Line ends and tabs
// are written as references where a reader would otherwise change them; characters that XML
// cannot hold at all become "?".
QString esc(const QString &v, bool attr = false)
{
    QString out;
    out.reserve(v.size());
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\r': out += QStringLiteral("&#13;"); break;
        case u'\n': out += attr ? QStringLiteral("&#10;") : QStringLiteral("\n"); break;
        case u'\t': out += attr ? QStringLiteral("&#9;") : QStringLiteral("\t"); break;
        default: out += (u < 0x20 || u == 0xFFFE || u == 0xFFFF) ? QChar(u'?') : c; break;
        }
    }
    return out;
}

// The first character of a mark, a surrogate pair kept whole.
QString firstChar(const QString &v)
{
    if (v.size() >= 2 && v.at(0).isHighSurrogate() && v.at(1).isLowSurrogate())
        return v.left(2);
    return v.left(1);
}

QString xy(QPoint p)
{
    return QString::number(p.x()) + QString::number(p.y());
}

struct ResultRow
{
    const char *code;
    const char *key;
    int32_t pgn;
    int32_t black;
};

const ResultRow kResults[] = {
    {"NOUSE", LANG_KEY("MSG_GAMINGNOTVLD"), -1, 2},
    {"REVOKE", LANG_KEY("MSG_GAMINGNOTVLD"), -1, 2},
    {"ST", LANG_KEY("MSG_GAMESTANDOFF"), 3, 3},
    {"WH+", LANG_KEY("MSG_GMOVBIHE_W"), 3, 3},
    {"WH-", LANG_KEY("MSG_GMOVBIHE_B"), 3, 3},
    {"WL+", LANG_KEY("MSG_GMOVWTW_L"), 1, 2},
    {"WM+", LANG_KEY("MSG_GMOVWTW_M"), 1, 2},
    {"WT+", LANG_KEY("MSG_GMOVWTW_T"), 1, 2},
    {"WE+", LANG_KEY("MSG_GMOVESC_WW"), 1, 2},
    {"WR+", LANG_KEY("MSG_GMOVWTW_R"), 1, 2},
    {"WJ+", LANG_KEY("MSG_NTMNGBLACKMIDLOSS"), 1, 2},
    {"WL-", LANG_KEY("MSG_GMOVWTF_L"), 2, 1},
    {"WM-", LANG_KEY("MSG_GMOVWTF_M"), 2, 1},
    {"WT-", LANG_KEY("MSG_GMOVWTF_T"), 2, 1},
    {"WE-", LANG_KEY("MSG_GMOVESC_BW"), 2, 2},
    {"WR-", LANG_KEY("MSG_GMOVWTF_R"), 2, 1},
    {"WJ-", LANG_KEY("MSG_NTMNGBLACKMIDWIN"), 2, 1},
    {"SJT", LANG_KEY("MSG_NTMNGSTANDOFF"), 3, 3},
    {"SEQ", LANG_KEY("MSG_CGMRULESEQ"), 3, 3},
};

const ResultRow *findResult(const QString &code)
{
    for (const ResultRow &r : kResults)
        if (code.compare(QLatin1String(r.code), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

bool isNumber(const QString &s, int32_t *value = nullptr)
{
    bool ok = false;
    const int32_t v = s.trimmed().toInt(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

// File names come from player names: characters a file system refuses become "_".
QString safeFileName(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name;
}

bool readSquare(const QString &v, QPoint &p)
{
    if (v.size() != 2 || v.at(0) < QLatin1Char('0') || v.at(0) > QLatin1Char('7') || v.at(1) < QLatin1Char('0')
        || v.at(1) > QLatin1Char('7'))
        return false;
    p = QPoint(v.at(0).unicode() - u'0', v.at(1).unicode() - u'0');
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
}

TKZICQiPu::~TKZICQiPu()
{
    qDeleteAll(pgn_stmove_rec);
}

void TKZICQiPu::initial_sgf()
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
    game_white.clear();
    game_whitelevel.clear();
    game_result.clear();
    qp_note.clear();
    qipu_cont.clear();
}

void TKZICQiPu::set_QiPuRuleInfo(const TKZIChsGameRuleInfo *rule)
{
    if (!rule)
        return;
    game_name = QString::number(rule->game_type);
    game_alltime = QString::number(rule->time_base);
    game_steptime = QString::number(rule->time_step);
    game_sectime = QString::number(rule->time_sec);
}

void TKZICQiPu::set_QiPuAttrInfo(const TKZIChsGameRuleInfo *rule, const QString &datetime, const QString &note,
                                 const QString &result, const QString &bklevel, const QString &bkname,
                                 const QString &wtlevel, const QString &wtname, const QString &location)
{
    set_QiPuRuleInfo(rule);
    game_datetime = datetime;
    qp_note = note;
    game_result = result;
    game_blacklevel = bklevel;
    game_black = bkname;
    game_whitelevel = wtlevel;
    game_white = wtname;
    game_location = location;
}

void TKZICQiPu::set_QiPuBaseInfo(const TKZICQiPu *other)
{
    if (!other || other == this)
        return;
    qipu_cont = other->qipu_cont;
    game_name = other->game_name;
    game_datetime = other->game_datetime;
    game_location = other->game_location;
    game_alltime = other->game_alltime;
    game_steptime = other->game_steptime;
    game_sectime = other->game_sectime;
    game_black = other->game_black;
    game_blacklevel = other->game_blacklevel;
    game_white = other->game_white;
    game_whitelevel = other->game_whitelevel;
    game_result = other->game_result;
    qp_note = other->qp_note;
}

void TKZICQiPu::set_QiPuAttrInfo(const TKZICQiPu *other)
{
    if (!other || other == this)
        return;
    set_QiPuBaseInfo(other);
    add_stones = other->add_stones;
    add_marks = other->add_marks;
    stone_id = other->stone_id;
}

// ---- record text ----

QString TKZICQiPu::get_SaveQiPuString() const
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + kCrLf + QStringLiteral("<qipu type=\"2\">") + kCrLf;
    auto tag = [&](const char *name, const QString &v) {
        s += QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>') + esc(v) + QStringLiteral("</")
             + QLatin1String(name) + QLatin1Char('>') + kCrLf;
    };
    tag("gmname", game_name);
    tag("gmdatetime", game_datetime);
    tag("gmlocation", game_location);
    tag("totaltime", game_alltime);
    tag("steptime", game_steptime);
    tag("sectime", game_sectime);
    tag("whiteid", game_white);
    tag("whitelevel", game_whitelevel);
    tag("blackid", game_black);
    tag("blacklevel", game_blacklevel);
    tag("result", game_result);
    if (!qp_note.isEmpty())
        tag("sccnote", qp_note);
    if (!add_stones.isEmpty()) {
        s += QStringLiteral("<addst>") + kCrLf;
        for (const KZIC_Stone &st : add_stones)
            s += QStringLiteral("  <sstn  cdnt=\"%1\"  color=\"%2\"  type=\"%3\"  />").arg(xy(st.c_pos)).arg(st.c_col).arg(st.c_type)
                 + kCrLf;
        s += QStringLiteral("</addst>") + kCrLf;
    }
    if (!add_marks.isEmpty()) {
        s += QStringLiteral("<addmark>") + kCrLf;
        for (const KZIC_MARK &mk : add_marks)
            if (!mk.mk_val.isEmpty())
                s += QStringLiteral("  <admk  mkpos=\"%1\"  mkval=\"%2\" />").arg(xy(mk.mk_pos), esc(firstChar(mk.mk_val), true)) + kCrLf;
        s += QStringLiteral("</addmark>") + kCrLf;
    }
    if (!stone_id.isEmpty()) {
        s += QStringLiteral("<steplist>") + kCrLf;
        for (const KZIC_MOVPOS &mv : stone_id) {
            s += QStringLiteral("  <step  prev=\"%1\"  next=\"%2\"  pwchg=\"%3\"").arg(xy(mv.src_pos), xy(mv.dst_pos)).arg(mv.pwn_chg);
            s += mv.stp_note.isEmpty() ? QStringLiteral(" />") : QLatin1Char('>') + esc(mv.stp_note) + QStringLiteral("</step>");
            s += kCrLf;
        }
        s += QStringLiteral("</steplist>") + kCrLf;
    }
    s += QStringLiteral("</qipu>");
    return s;
}

int32_t TKZICQiPu::loadFromString(const QString &text, bool fromFile)
{
    load_error.clear();
    // Everything is read aside first, so that a damaged text changes nothing.
    QMap<QString, QString> header;
    QList<KZIC_Stone> stones;
    QList<KZIC_MARK> marks;
    QList<KZIC_MOVPOS> moves;
    auto fail = [this](int32_t code, const QString &why) {
        load_error = why;
        return code;
    };

    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement())
        return fail(-1, QStringLiteral("not a record: %1").arg(xml.hasError() ? xml.errorString() : QStringLiteral("no root element")));
    const QXmlStreamAttributes rootAttrs = xml.attributes();
    const QString kind = rootAttrs.isEmpty() ? QString() : rootAttrs.first().value().toString();
    if (kind != QLatin1String("2")) {
        if (kind == QLatin1String("1"))
            return fail(-3, QStringLiteral("a Chinese-chess record"));
        return fail(-2, QStringLiteral("not an international-chess record (type \"%1\")").arg(kind));
    }
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString().toLower();
        if (name == QLatin1String("addst")) {
            KZIC_Stone st;
            while (xml.readNextStartElement()) {
                if (xml.name().toString().toLower() != QLatin1String("sstn")) {
                    xml.skipCurrentElement();
                    continue;
                }
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QString an = a.name().toString().toLower(), v = a.value().toString();
                    if ((an == QLatin1String("cdnt") && !readSquare(v, st.c_pos))
                        || (an == QLatin1String("color") && !readInt(v, st.c_col))
                        || (an == QLatin1String("type") && !readInt(v, st.c_type)))
                        return fail(-1, QStringLiteral("set-up piece %1: unreadable %2 \"%3\"").arg(stones.size() + 1).arg(an, v));
                }
                if (st.c_col < 1 || st.c_col > 2 || st.c_type < 1 || st.c_type > 6)
                    return fail(-1, QStringLiteral("set-up piece %1: no such colour or piece").arg(stones.size() + 1));
                stones.append(st);
                xml.skipCurrentElement();
            }
        } else if (name == QLatin1String("addmark")) {
            KZIC_MARK mk;
            while (xml.readNextStartElement()) {
                if (xml.name().toString().toLower() != QLatin1String("admk")) {
                    xml.skipCurrentElement();
                    continue;
                }
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QString an = a.name().toString().toLower(), v = a.value().toString();
                    if (an == QLatin1String("mkpos") && !readSquare(v, mk.mk_pos))
                        return fail(-1, QStringLiteral("mark %1: unreadable square \"%2\"").arg(marks.size() + 1).arg(v));
                    if (an == QLatin1String("mkval"))
                        mk.mk_val = v;
                }
                marks.append(mk);
                xml.skipCurrentElement();
            }
        } else if (name == QLatin1String("steplist")) {
            KZIC_MOVPOS mv;
            while (xml.readNextStartElement()) {
                if (xml.name().toString().toLower() != QLatin1String("step")) {
                    xml.skipCurrentElement();
                    continue;
                }
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    const QString an = a.name().toString().toLower(), v = a.value().toString();
                    if ((an == QLatin1String("prev") && !readSquare(v, mv.src_pos))
                        || (an == QLatin1String("next") && !readSquare(v, mv.dst_pos))
                        || (an == QLatin1String("pwchg") && !readInt(v, mv.pwn_chg)))
                        return fail(-1, QStringLiteral("move %1: unreadable %2 \"%3\"").arg(moves.size() + 1).arg(an, v));
                }
                if (mv.pwn_chg != 0 && (mv.pwn_chg < KZIC_PWCHG_QUEEN || mv.pwn_chg > KZIC_PWCHG_BISHOP))
                    return fail(-1, QStringLiteral("move %1: no such promotion %2").arg(moves.size() + 1).arg(mv.pwn_chg));
                mv.stp_note = xml.readElementText(QXmlStreamReader::SkipChildElements);
                mv.is_chk = mv.is_kcmv = false;
                moves.append(mv);
            }
        } else {
            header.insert(name, xml.readElementText(QXmlStreamReader::SkipChildElements));
        }
        if (xml.hasError())
            break;
    }
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        return fail(-1, QStringLiteral("damaged record, line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));

    if (!fromFile)
        initial_sgf();
    qipu_cont = text;
    const std::pair<const char *, QString *> fields[] = {
        {"gmname", &game_name}, {"gmdatetime", &game_datetime}, {"gmlocation", &game_location},
        {"totaltime", &game_alltime}, {"steptime", &game_steptime}, {"sectime", &game_sectime},
        {"whiteid", &game_white}, {"whitelevel", &game_whitelevel}, {"blackid", &game_black},
        {"blacklevel", &game_blacklevel}, {"result", &game_result}, {"sccnote", &qp_note},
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

int32_t TKZICQiPu::loadFromFile(const QString &fileName)
{
    load_error.clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        load_error = QStringLiteral("cannot open %1: %2").arg(fileName, f.errorString());
        return -1;
    }
    if (f.size() > kMaxFileBytes) {
        load_error = QStringLiteral("%1 is too large for a record").arg(fileName);
        return -1;
    }
    const QByteArray bytes = f.readAll();
    if (bytes.size() <= 9) {
        load_error = QStringLiteral("%1 is too short for a record").arg(fileName);
        return -1;
    }
    QStringDecoder::Encoding enc = QStringDecoder::System;
    qsizetype skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        enc = QStringDecoder::Utf8;
        skip = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        enc = QStringDecoder::Utf16LE;
        skip = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        enc = QStringDecoder::Utf16BE;
        skip = 2;
    }
    QStringDecoder dec(enc);
    const QString text = dec.decode(QByteArrayView(bytes).sliced(skip));
    if (dec.hasError()) {
        load_error = QStringLiteral("%1 holds bytes that are not text").arg(fileName);
        return -1;
    }
    TKZICQiPu probe;
    const int32_t r = probe.loadFromString(text, true);
    if (r != 1) {
        load_error = probe.load_error;
        return -1;
    }
    initial_sgf();
    set_QiPuAttrInfo(&probe);
    return 1;
}

bool TKZICQiPu::writeRecordFile(const QString &path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("\xEF\xBB\xBF", 3);
    f.write(get_SaveQiPuString().toUtf8());
    return f.commit();
}

bool TKZICQiPu::writePgnFile(const QString &path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QStringEncoder enc(QStringEncoder::System);
    f.write(enc.encode(pgn_filecont));
    return f.commit();
}

bool TKZICQiPu::is_FilsSvFmt_Pgn(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".pgn"), Qt::CaseSensitive);
}

QString TKZICQiPu::proposed_Name() const
{
    return game_white + QLatin1Char('(') + get_QPSvStr_UsLev(game_whitelevel) + QStringLiteral(")vs") + game_black
           + QLatin1Char('(') + get_QPSvStr_UsLev(game_blacklevel) + QLatin1Char(')');
}

bool TKZICQiPu::has_Content() const
{
    return (!add_stones.isEmpty() || !add_marks.isEmpty() || !stone_id.isEmpty()) && get_SaveQiPuString().size() > 9;
}

QString TKZICQiPu::get_SaveFileName() const
{
    return safeFileName(proposed_Name() + TTenroUtils::trimDtStr(game_datetime)) + QStringLiteral(".icf");
}

QString TKZICQiPu::get_ProposedFileName() const
{
    return safeFileName(proposed_Name() + get_QPDate());
}

// ---- display ----

QString TKZICQiPu::get_QPSvStr_GmName() const
{
    int32_t n = 0;
    return isNumber(game_name, &n) ? get_GMTypeString(n) : game_name;
}

QString TKZICQiPu::get_QPSvStr_UsLev(const QString &level)
{
    int32_t n = 0;
    return isNumber(level, &n) ? TTenroUserInfo::getUserICHSLevelString(n) : level;
}

QString TKZICQiPu::get_QPDate() const
{
    if (game_datetime.size() <= 5)
        return QString();
    const qsizetype sp = game_datetime.indexOf(QLatin1Char(' '));
    return sp < 0 ? game_datetime : game_datetime.left(sp);
}

QString TKZICQiPu::get_GameOverString(const QString &code)
{
    const ResultRow *r = findResult(code);
    return r ? tenroText(QLatin1String(r->key)) : code;
}

int32_t TKZICQiPu::get_GMBKResultInteger(const QString &code)
{
    const ResultRow *r = findResult(code);
    return r ? r->black : 2;
}

int32_t TKZICQiPu::get_GMPgnResultInteger(const QString &code)
{
    const ResultRow *r = findResult(code);
    return r ? r->pgn : -1;
}

QString TKZICQiPu::get_GMTypeString(int32_t type)
{
    switch (type) {
    case 1: return tenroText(QStringLiteral("GAME_TPCONT"));
    case 2: return tenroText(QStringLiteral("GAME_TPFDSP"));
    case 3: return tenroText(QStringLiteral("QXCNT_DBUSSCR"));
    case 11: return tenroText(QStringLiteral("QXCNT_SCRCTCAP"));
    case 12: return tenroText(QStringLiteral("QXCNT_JSCTCAP"));
    case 13: return tenroText(QStringLiteral("QXCNT_PSCAP"));
    case 14: return tenroText(QStringLiteral("QXCNT_PSUNTCAP"));
    case 15: return tenroText(QStringLiteral("QXCNT_JSCAP"));
    case 16: return tenroText(QStringLiteral("QXCNT_JSUNTCAP"));
    case 20: return tenroText(QStringLiteral("QXCSMCT_TP_GENRALCAP"));
    default: return QString();
    }
}

namespace {
void timeLines(const TKZICQiPu &q, QStringList &out)
{
    int32_t all = 0, step = 0;
    if (isNumber(q.game_alltime, &all)) {
        if (all < 60)
            out << tenroText(QStringLiteral("GAME_LMTMCAPS")).replace(QStringLiteral("%S1%"), QString::number(all), Qt::CaseInsensitive);
        else
            out << tenroText(QStringLiteral("GAME_LMTMCAP")).replace(QStringLiteral("%S1%"), QString::number(all / 60), Qt::CaseInsensitive);
    }
    if (isNumber(q.game_steptime, &step))
        out << tenroText(QStringLiteral("GAME_ONESTEPADSEC")) + QStringLiteral(" : ") + QString::number(step);
}
}

QStringList TKZICQiPu::get_QPInfoShowStrList() const
{
    QStringList out;
    out << tenroText(QStringLiteral("GAME_WHITE")) + QStringLiteral(" : ") + game_white + QStringLiteral("( ")
               + get_QPSvStr_UsLev(game_whitelevel) + QStringLiteral(" )");
    out << tenroText(QStringLiteral("GAME_BLACK")) + QStringLiteral(" : ") + game_black + QStringLiteral("( ")
               + get_QPSvStr_UsLev(game_blacklevel) + QStringLiteral(" )");
    out << get_QPSvStr_GmName();
    out << tenroText(QStringLiteral("CAP_SGFDATE")) + QStringLiteral(" : ") + game_datetime;
    timeLines(*this, out);
    out << tenroText(QStringLiteral("CAP_SGFRESULT")) + QStringLiteral(" : ") + get_GameOverString(game_result);
    return out;
}

QStringList TKZICQiPu::get_QPInfoShowStrListSimple() const
{
    QStringList out;
    out << game_white + QStringLiteral("( ") + get_QPSvStr_UsLev(game_whitelevel) + QStringLiteral(" )");
    out << game_black + QStringLiteral("( ") + get_QPSvStr_UsLev(game_blacklevel) + QStringLiteral(" )");
    out << (game_name == QLatin1String("1") ? tenroText(QStringLiteral("GAME_TPCONT")) : tenroText(QStringLiteral("GAME_TPFDSP")));
    out << game_datetime;
    timeLines(*this, out);
    out << get_GameOverString(game_result);
    return out;
}
