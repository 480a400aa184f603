#include "CKZICQiPu.h"
#include "CTenroSaveFile.h"

#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroQiPuXml.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QFile>
#include <QStringEncoder>

namespace {
constexpr int32_t kKind = 2;

// The header texts of a record in the file's order.
template <class Q> auto icHeader(Q &q) -> std::array<decltype(&q.game_name), TTenroQiPuXml::HEADER_COUNT>
{
    return {&q.game_name,  &q.game_datetime,   &q.game_location, &q.game_alltime,    &q.game_steptime, &q.game_sectime,
            &q.game_white, &q.game_whitelevel, &q.game_black,    &q.game_blacklevel, &q.game_result,   &q.qp_note};
}

struct ResultRow
{
    const char *code;
    const char *key;
    int32_t pgn;
    int32_t black;
};

const ResultRow kResults[] = {
    {"NOUSE", LANG_KEY("MSG_GAMINGNOTVLD"), -1, 2},   {"REVOKE", LANG_KEY("MSG_GAMINGNOTVLD"), -1, 2},
    {"ST", LANG_KEY("MSG_GAMESTANDOFF"), 3, 3},       {"WH+", LANG_KEY("MSG_GMOVBIHE_W"), 3, 3},
    {"WH-", LANG_KEY("MSG_GMOVBIHE_B"), 3, 3},        {"WL+", LANG_KEY("MSG_GMOVWTW_L"), 1, 2},
    {"WM+", LANG_KEY("MSG_GMOVWTW_M"), 1, 2},         {"WT+", LANG_KEY("MSG_GMOVWTW_T"), 1, 2},
    {"WE+", LANG_KEY("MSG_GMOVESC_WW"), 1, 2},        {"WR+", LANG_KEY("MSG_GMOVWTW_R"), 1, 2},
    {"WJ+", LANG_KEY("MSG_NTMNGBLACKMIDLOSS"), 1, 2}, {"WL-", LANG_KEY("MSG_GMOVWTF_L"), 2, 1},
    {"WM-", LANG_KEY("MSG_GMOVWTF_M"), 2, 1},         {"WT-", LANG_KEY("MSG_GMOVWTF_T"), 2, 1},
    {"WE-", LANG_KEY("MSG_GMOVESC_BW"), 2, 2},        {"WR-", LANG_KEY("MSG_GMOVWTF_R"), 2, 1},
    {"WJ-", LANG_KEY("MSG_NTMNGBLACKMIDWIN"), 2, 1},  {"SJT", LANG_KEY("MSG_NTMNGSTANDOFF"), 3, 3},
    {"SEQ", LANG_KEY("MSG_CGMRULESEQ"), 3, 3},
};

// By its code, else by the text a result code shows (contest rooms store that text).
const ResultRow *findResult(const QString &code)
{
    for (const ResultRow &r : kResults)
        if (code.compare(QLatin1String(r.code), Qt::CaseInsensitive) == 0)
            return &r;
    const QString text = code.trimmed();
    if (text.isEmpty())
        return nullptr;
    for (const ResultRow &r : kResults)
        if (tenroText(QLatin1String(r.key)) == text)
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
    return TTenroQiPuXml::read_Point(v, p, 8, 8);
}
} // namespace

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
    TTenroQiPuXmlWriter w(kKind, QStringLiteral("\r\n"), TTenroQiPuXml::TextStyle::Mark);
    w.add_Header(icHeader(*this));
    for (const KZIC_Stone &st : add_stones)
        w.add_Stone(st.c_pos, st.c_col, st.c_type);
    // The marks element stands whenever there are marks, even if none has text to write.
    if (!add_marks.isEmpty())
        w.keep_MarkList();
    for (const KZIC_MARK &mk : add_marks)
        if (!mk.mk_val.isEmpty())
            w.add_Mark(mk.mk_pos, TTenroQiPuXml::first_Char(mk.mk_val));
    for (const KZIC_MOVPOS &mv : stone_id)
        w.add_Step(mv.src_pos, mv.dst_pos, QStringLiteral("  pwchg=\"%1\"").arg(mv.pwn_chg), mv.stp_note);
    return w.get_Text();
}

int32_t TKZICQiPu::loadFromString(const QString &text, bool fromFile)
{
    load_error.clear();
    // Everything is read aside first, so that a damaged text changes nothing.
    QList<KZIC_Stone> stones;
    QList<KZIC_MARK> marks;
    QList<KZIC_MOVPOS> moves;
    // An attribute missing on an element keeps the value of the element before it in its list.
    KZIC_Stone st;
    KZIC_MARK mk;
    KZIC_MOVPOS mv;

    TTenroQiPuXmlReader xml;
    xml.text_Mode = QXmlStreamReader::SkipChildElements;
    xml.on_List = [&st, &mk, &mv](const QString &) {
        st = KZIC_Stone();
        mk = KZIC_MARK();
        mv = KZIC_MOVPOS();
    };
    xml.on_Kind = [](const QString &kind, QString &why) {
        if (kind == QLatin1String("2"))
            return 0;
        if (kind == QLatin1String("1")) {
            why = QStringLiteral("a Chinese-chess record");
            return -3;
        }
        why = QStringLiteral("not an international-chess record (type \"%1\")").arg(kind);
        return -2;
    };
    xml.on_Stone = [&stones, &st](const QXmlStreamAttributes &attrs) {
        const QString why = TTenroQiPuXml::read_StoneAttrs(attrs, st, 8, 8, stones.size() + 1);
        if (!why.isEmpty())
            return why;
        if (st.c_col < 1 || st.c_col > 2 || st.c_type < 1 || st.c_type > 6)
            return QStringLiteral("set-up piece %1: no such colour or piece").arg(stones.size() + 1);
        stones.append(st);
        return QString();
    };
    xml.on_Mark = [&marks, &mk](const QXmlStreamAttributes &attrs) {
        const QString why = TTenroQiPuXml::read_MarkAttrs(attrs, mk, 8, 8, marks.size() + 1, "square");
        if (why.isEmpty())
            marks.append(mk);
        return why;
    };
    xml.on_Step = [&moves, &mv](const QXmlStreamAttributes &attrs) {
        for (const QXmlStreamAttribute &a : attrs) {
            const QString an = a.name().toString().toLower(), v = a.value().toString();
            if ((an == QLatin1String("prev") && !readSquare(v, mv.src_pos))
                || (an == QLatin1String("next") && !readSquare(v, mv.dst_pos))
                || (an == QLatin1String("pwchg") && !TTenroQiPuXml::read_Int(v, mv.pwn_chg)))
                return QStringLiteral("move %1: unreadable %2 \"%3\"").arg(moves.size() + 1).arg(an, v);
        }
        // Any integer is kept: other clients write -1 for "no promotion" in study and review
        // moves, and whoever plays the move reads only 10-13 as a promotion.
        return QString();
    };
    xml.on_StepNote = [&moves, &mv](const QString &note) {
        mv.stp_note = note;
        mv.is_chk = mv.is_kcmv = false;
        moves.append(mv);
    };
    const int32_t r = xml.read(text);
    if (r != 1) {
        load_error = xml.get_Error();
        return r;
    }

    if (!fromFile)
        initial_sgf();
    qipu_cont = text;
    xml.take_Header(icHeader(*this));
    add_stones += stones;
    add_marks += marks;
    stone_id += moves;
    return 1;
}

int32_t TKZICQiPu::loadFromFile(const QString &fileName)
{
    load_error.clear();
    QByteArray bytes;
    if (!TTenroQiPuXml::read_FileBytes(fileName, bytes, load_error))
        return -1;
    // Without a byte-order mark: UTF-8, else the code page the older Windows clients wrote in.
    QString text;
    if (!TTenroUtils::decode_FileText(bytes, text)) {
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
    return TTenroQiPuXml::write_File(path, get_SaveQiPuString());
}

bool TKZICQiPu::writePgnFile(const QString &path) const
{
    QStringEncoder enc(QStringEncoder::System);
    return TTenroSaveFile::write_Whole(path, enc.encode(pgn_filecont));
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
    if (isNumber(q.game_alltime, &all))
        out << TTenroUtils::get_LmtmCaption(all);
    if (isNumber(q.game_steptime, &step))
        out << tenroText(QStringLiteral("GAME_ONESTEPADSEC")) + QStringLiteral(" : ") + QString::number(step);
}
} // namespace

QStringList TKZICQiPu::get_QPInfoShowStrList() const
{
    QStringList out;
    out << tenroText(QStringLiteral("GAME_WHITE")) + QStringLiteral(" : ") + game_white
               + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_whitelevel));
    out << tenroText(QStringLiteral("GAME_BLACK")) + QStringLiteral(" : ") + game_black
               + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_blacklevel));
    out << get_QPSvStr_GmName();
    out << tenroText(QStringLiteral("CAP_SGFDATE")) + QStringLiteral(" : ") + game_datetime;
    timeLines(*this, out);
    out << tenroText(QStringLiteral("CAP_SGFRESULT")) + QStringLiteral(" : ") + get_GameOverString(game_result);
    return out;
}

QStringList TKZICQiPu::get_QPInfoShowStrListSimple() const
{
    QStringList out;
    out << game_white + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_whitelevel));
    out << game_black + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_blacklevel));
    out << (game_name == QLatin1String("1") ? tenroText(QStringLiteral("GAME_TPCONT"))
                                            : tenroText(QStringLiteral("GAME_TPFDSP")));
    out << game_datetime;
    timeLines(*this, out);
    out << get_GameOverString(game_result);
    return out;
}
