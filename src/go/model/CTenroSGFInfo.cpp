/*
 * Fills a Go game record, turns it into SGF text and into rows for display. The setters write
 * straight into the public fields without checking points against the board size, create_SgfString
 * builds one text from those fields, and writeToFile stores that text as UTF-8. Stones, moves and
 * labels share appendPoint for coordinates, and free texts pass through esc, so that
 * loadFromString can read the result back. The copy methods start from initial_sgf, so a copy
 * keeps nothing of the old record's fields.
 */
#include "CTenroSGFInfo.h"
#include "CTenroSaveFile.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

namespace {
// Values are escaped so that "]" and "\" in a name cannot end the value early.
QString esc(const QString &v)
{
    QString out;
    out.reserve(v.size());
    for (const QChar c : v) {
        // "a]b" becomes "a\]b", and the reader drops the backslash again. The backslash needs the
        // same care: left bare at the end of a name, it would swallow the closing bracket.
        if (c == QLatin1Char(']') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Writes the column and then the row as letters counted from 'a': (3, 15) gives "dp". Anything
// outside 0 to 18 gives "tt", which the reader takes as a pass, so the (-1, -1) of a pass survives
// saving and loading. The limit does not follow game_road.
void appendPoint(QString &out, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x > 18 || y > 18) {
        out += QLatin1String("tt");
        return;
    }
    out += QChar(char16_t(u'a' + x));
    out += QChar(char16_t(u'a' + y));
}
} // namespace

void TTenroSGFInfo::initial_sgf()
{
    stone_id.clear();
    yield_stones.clear();
    add_marks.clear();
    add_stones.clear();
    // Differs from the -1 of a new object: the reader relies on 19 being here when a file names no
    // board size.
    game_road = 19;
    game_hate = 0;
    game_name.clear();
    game_datetime.clear();
    game_result.clear();
    game_resultcode.clear();
    game_location.clear();
    game_timelimit.clear();
    game_black.clear();
    game_blacklevel.clear();
    game_white.clear();
    game_whitelevel.clear();
    game_bgmode.clear();
    game_rule.clear();
    SGF_String.clear();
}

QString TTenroSGFInfo::create_SgfString() const
{
    QString s;
    // A plain move such as ";B[dp]" takes six characters; the rest is room for the header. This is
    // only an estimate, the string still grows when comments need more.
    s.reserve(256 + stone_id.size() * 6);
    s += QLatin1String("(;GM[1]FF[4]AP[Tenro:SGFParser]SZ[") + QString::number(game_road);
    s += QLatin1String("]GN[") + esc(game_name);
    s += QLatin1String("]RU[") + esc(game_rule);
    s += QLatin1String("]DT[") + esc(game_datetime);
    s += QLatin1String("]RE[") + esc(game_result);
    s += QLatin1String("]PC[") + esc(game_location);
    s += QLatin1String("]PB[") + esc(game_black);
    s += QLatin1String("]BR[") + esc(game_blacklevel);
    s += QLatin1String("]PW[") + esc(game_white);
    s += QLatin1String("]WR[") + esc(game_whitelevel);
    s += QLatin1String("]TM[") + esc(game_timelimit);
    s += QLatin1String("]KM[") + esc(game_bgmode);
    s += QLatin1String("]HA[") + QString::number(game_hate) + QLatin1Char(']');

    // One pass per colour, because a property may stand only once in an SGF node. Black stones on
    // (3, 3) and (15, 15) become a single "AB[dd][pp]", and a colour without stones writes no
    // identifier.
    for (const int32_t colour : {STONE_BLACK, STONE_WHITE}) {
        bool first = true;
        for (const TTenroStone &st : add_stones) {
            if (st.st_color != colour)
                continue;
            if (first)
                s += colour == STONE_BLACK ? QLatin1String("AB") : QLatin1String("AW");
            first = false;
            s += QLatin1Char('[');
            appendPoint(s, st.pos_x, st.pos_y);
            s += QLatin1Char(']');
        }
    }
    // Labels belong to the root node, so they must be written before the first move opens a new
    // node with ";".
    s += create_AdMkSgfString(&add_marks);
    for (const TTenroStone &st : stone_id) {
        s += st.st_color == STONE_BLACK ? QLatin1String(";B[") : QLatin1String(";W[");
        appendPoint(s, st.pos_x, st.pos_y);
        s += QLatin1Char(']');
        // A comment read from another program's file goes back out with its move.
        if (!st.st_exp.isEmpty())
            s += QLatin1String("C[") + esc(st.st_exp) + QLatin1Char(']');
    }
    s += QLatin1Char(')');
    return s;
}

// A label 'A' on (3, 3) gives "LB[dd:A]". Null or an empty list gives an empty string, since the
// reader rejects an identifier that has no value.
QString TTenroSGFInfo::create_AdMkSgfString(const QList<Stone_Mark> *stmks)
{
    if (!stmks || stmks->isEmpty())
        return QString();
    QString s = QStringLiteral("LB");
    for (const Stone_Mark &m : *stmks) {
        s += QLatin1Char('[');
        appendPoint(s, m.x, m.y);
        s += QLatin1Char(':') + esc(QString(m.adchr)) + QLatin1Char(']');
    }
    return s;
}

void TTenroSGFInfo::setStone(const TTenroStone *sts)
{
    if (sts)
        stone_id.append(*sts);
}

void TTenroSGFInfo::setStones(const QList<TTenroStone> *sts)
{
    if (sts)
        stone_id = *sts;
}

void TTenroSGFInfo::removeLastStone()
{
    if (!stone_id.isEmpty())
        stone_id.removeLast();
}

void TTenroSGFInfo::setAddStones(const QList<TTenroStone> *sts)
{
    if (sts)
        add_stones = *sts;
}

// An empty list leaves the present labels in place, whereas setAddStones takes over an empty list.
void TTenroSGFInfo::setAddMarks(const QList<Stone_Mark> *stmks)
{
    if (stmks && !stmks->isEmpty())
        add_marks = *stmks;
}

// Replaces the whole set-up, not just the handicap: white stones added earlier go too. The count
// in game_hate is not touched.
void TTenroSGFInfo::setYieldStones(const QList<QPoint> *ydst)
{
    if (!ydst)
        return;
    yield_stones = *ydst;
    add_stones.clear();
    for (const QPoint &p : *ydst)
        add_stones.append(TTenroStone(p.x(), p.y(), STONE_BLACK));
}

void TTenroSGFInfo::setBaseInfoByRule(const TTENROGameRuleInfo *gmrule)
{
    if (!gmrule)
        return;
    game_road = gmrule->game_road;
    game_hate = gmrule->yield_count;
    game_rule = gmrule->game_rule == 2 ? QStringLiteral("jpn") : QStringLiteral("chn");
    // The same caption is filled twice, once with the main time and once with time_sec and
    // time_count, and the halves are joined by a full-width comma.
    const QString cap = tenroText(QStringLiteral("GAME_LMTMCAP"));
    QString mainPart = cap;
    // Whole minutes only: 1800 gives 30, and 90 gives 1.
    mainPart.replace(QLatin1String("%S1%"), QString::number(gmrule->time_base / 60), Qt::CaseInsensitive);
    // The main time's second place takes its unit, as the rooms' clock captions do.
    mainPart.replace(QLatin1String("%S2%"), tenroText(QStringLiteral("GAME_TIMEMINS")), Qt::CaseInsensitive);
    QString secPart = cap;
    secPart.replace(QLatin1String("%S1%"), QString::number(gmrule->time_sec), Qt::CaseInsensitive);
    secPart.replace(QLatin1String("%S2%"), QString::number(gmrule->time_count), Qt::CaseInsensitive);
    game_timelimit = mainPart + QChar(0xFF0C) + secPart;
}

// Leaves size, rule, handicap and date as they are, but replaces the time limit, so the order of
// this call and setBaseInfoByRule decides which time text stays.
void TTenroSGFInfo::set_SGFGameInfo(const TENRO_GAMEINFO &gminfo)
{
    game_name = gminfo.gm_name;
    game_timelimit = TTenroUtils::get_TimeStringShow(gminfo.gm_lmttm);
    game_black = gminfo.bk_name;
    game_blacklevel = gminfo.bk_level;
    game_white = gminfo.wt_name;
    game_whitelevel = gminfo.wt_level;
    game_result = gminfo.gm_result;
}

void TTenroSGFInfo::setSGFObj(const TTenroSGFInfo *sgfobj)
{
    if (!sgfobj || sgfobj == this)
        return;
    // Must come first, because it resets the record and would empty lists copied before it.
    setSGFObjBaseInfo(sgfobj);
    SGF_String = sgfobj->SGF_String;
    yield_stones = sgfobj->yield_stones;
    add_stones = sgfobj->add_stones;
    add_marks = sgfobj->add_marks;
    stone_id = sgfobj->stone_id;
}

// Copying from itself has to be refused: initial_sgf would clear the source before it is read.
// Moves, set-up stones, labels and SGF_String end up empty.
void TTenroSGFInfo::setSGFObjBaseInfo(const TTenroSGFInfo *sgfobj)
{
    if (!sgfobj || sgfobj == this)
        return;
    const TTenroSGFInfo &o = *sgfobj;
    initial_sgf();
    game_road = o.game_road;
    game_hate = o.game_hate;
    game_name = o.game_name;
    game_datetime = o.game_datetime;
    game_result = o.game_result;
    game_resultcode = o.game_resultcode;
    game_location = o.game_location;
    game_timelimit = o.game_timelimit;
    game_black = o.game_black;
    game_blacklevel = o.game_blacklevel;
    game_white = o.game_white;
    game_whitelevel = o.game_whitelevel;
    game_bgmode = o.game_bgmode;
    game_rule = o.game_rule;
}

// Keeps what stands before the first space, which drops a time of day. Five characters or fewer
// are not taken as a date.
QString TTenroSGFInfo::get_SgfDate() const
{
    if (game_datetime.size() <= 5)
        return QString();
    return game_datetime.section(QLatin1Char(' '), 0, 0);
}

QString TTenroSGFInfo::get_ResultString() const
{
    const QString word = tenroText(game_rule.toUpper() == QLatin1String("CHN") ? QStringLiteral("MSG_GAMEOVERCHN")
                                                                               : QStringLiteral("MSG_GAMEOVERJPN"));
    return result_Text(game_result, word);
}

// Gives eight rows in a fixed order, also when fields are empty, so a row can be found by its
// position.
QStringList TTenroSGFInfo::get_SGFBaseInfoList() const
{
    QStringList out;
    out << tenroText(QStringLiteral("CAP_BLACK")) + QStringLiteral(": ") + game_black + QStringLiteral("( ")
               + game_blacklevel + QStringLiteral(" )");
    out << tenroText(QStringLiteral("CAP_WHITE")) + QStringLiteral(": ") + game_white + QStringLiteral("( ")
               + game_whitelevel + QStringLiteral(" )");
    bool isType = false;
    // A name that is a number is taken as a game type: "2" shows the caption for type 2, and a
    // number get_GMTypeString does not know gives an empty row.
    const int type = game_name.toInt(&isType);
    out << (isType ? get_GMTypeString(type) : game_name);
    out << get_GMRuleShowString(game_rule);
    out << tenroText(QStringLiteral("CAP_SGFDATE")) + QStringLiteral(" : ") + game_datetime;
    if (game_hate <= 0)
        out << tenroText(QStringLiteral("GAME_RANDOM"));
    else
        out << tenroText(QStringLiteral("GAME_YIELDCAP")) + QStringLiteral(" : ") + QString::number(game_hate)
                   + tenroText(QStringLiteral("MSG_GAMEOVERCHN"));
    out << tenroText(QStringLiteral("CAP_SGFCOUNT")) + QStringLiteral(": ") + QString::number(stone_id.size());
    out << tenroText(QStringLiteral("CAP_SGFRESULT")) + QStringLiteral(": ") + get_ResultString();
    return out;
}

// Player names come from other users: nothing in them may leave the record folder.
QString TTenroSGFInfo::fileSafeName() const
{
    return fileSafe(game_black + QLatin1Char('-') + game_white + QLatin1Char('-')
                    + TTenroUtils::trimDtStr(game_datetime))
           + QStringLiteral(".sgf");
}

// Replaces characters one for one, then a leading dot: "../x" becomes ".._x" and then "_._x".
QString TTenroSGFInfo::fileSafe(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.')))
        name.replace(0, 1, QLatin1Char('_'));
    return name;
}

bool TTenroSGFInfo::writeToFile(const QString &path) const
{
    // The byte-order mark tells the reader that this is UTF-8 before it looks for a declared
    // character set, and create_SgfString writes no such declaration.
    return TTenroSaveFile::write_Whole(path, QByteArray("\xEF\xBB\xBF", 3) + create_SgfString().toUtf8());
}

// Header texts or labels alone do not count; there must be a move or a set-up stone.
bool TTenroSGFInfo::has_Content() const
{
    return !(stone_id.isEmpty() && add_stones.isEmpty()) && create_SgfString().size() > 9;
}
