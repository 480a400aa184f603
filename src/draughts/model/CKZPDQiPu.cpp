/*
 * Holds one game record and moves it between three shapes: the move history, the tag and move
 * lists, and PDN text. Loading goes from bytes through decode_PdnBytes to the parser, whose lists
 * are then copied into the record; saving builds header, set-up and move texts in turn and joins
 * them in get_SaveContent. The text of a loaded record is kept in qp_note and takes precedence
 * over the built parts when saving. Header values pass through headerValue before they are
 * written, which keeps the output readable by the same parser.
 */
#include "CKZPDQiPu.h"
#include "CTenroSaveFile.h"

#include "CKZPDHistory.h"
#include "CSQXQPListInfo.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroStrUtils.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

using namespace CKZPDLogicDef;

namespace {
const QLatin1String kCrLf(PDN_LINEEND);

// Header values go between double quotes and a closing bracket, and the reader drops comments
// and variations before it reads the tags: a value must not carry those signs, or one odd
// name would swallow the rest of the record.
QString headerValue(const QString &v)
{
    QString out;
    out.reserve(v.size());
    // Unwanted signs are dropped, not replaced: Bob "X" (5) becomes Bob X 5. Control characters go
    // too, since a line break would split the tag line.
    for (QChar c : v)
        if (!QStringLiteral("\"[]{}()").contains(c) && c.unicode() >= 0x20)
            out += c;
    return out;
}

// Writes the value as it is, so free text must have gone through headerValue first. The FEN value
// needs no filtering, being built from letters, digits, commas and colons.
QString tagLine(const char *name, const QString &value)
{
    return QLatin1Char('[') + QLatin1String(name) + QStringLiteral(" \"") + value + QStringLiteral("\"]") + kCrLf;
}

// Surrounding blanks and a sign are accepted. On failure n becomes 0, so only the return value
// tells a real zero from text.
bool isWholeNumber(const QString &s, int32_t &n)
{
    bool ok = false;
    n = s.trimmed().toInt(&ok);
    return ok;
}
} // namespace

void TKZPDQiPu::ini_alldata()
{
    // The parser is carried across the reset, so what it read last stays available while the other
    // members return to their defaults.
    const TKZPdPdnParser keep = pdn_parser;
    *this = TKZPDQiPu();
    pdn_parser = keep;
}

void TKZPDQiPu::ini_alldata(const TKZPDQiPu *qpobj)
{
    ini_alldata();
    if (!qpobj || qpobj == this)
        return;
    // The assignment would also bring the other record's parser along; this object's own one is
    // put back afterwards.
    const TKZPdPdnParser keep = pdn_parser;
    *this = *qpobj;
    pdn_parser = keep;
}

// Empties the stones, marks and moves only; names, dates and result stay.
void TKZPDQiPu::clr_AllList()
{
    add_stones.clear();
    add_marks.clear();
    stone_id.clear();
}

void TKZPDQiPu::del_LastMvDsc()
{
    if (!stone_id.isEmpty())
        stone_id.removeLast();
}

void TKZPDQiPu::doSet_MvList_Count(qsizetype remct)
{
    // The list can only get shorter: a negative count, or one not below the present size, changes
    // nothing.
    if (remct < 0 || remct >= stone_id.size())
        return;
    stone_id.resize(remct);
}

// Takes the set-up stones and the last hisstcts moves of the history. A negative count, or one as
// large as the history, means the whole of it. Stones off the board are left out.
void TKZPDQiPu::set_StnList(const QList<TPDStone> *addstlist, const TKZPDHistory *hisobj, int32_t hisstcts)
{
    add_stones.clear();
    if (addstlist)
        for (const TPDStone &s : *addstlist)
            if (is_PdBdPt(s.st_pt))
                add_stones.append(s);
    stone_id.clear();
    // Asked for none of the last moves: there is no first record to read.
    if (!hisobj || hisobj->mvhis_lst.isEmpty() || hisstcts == 0)
        return;
    const qsizetype n = hisobj->mvhis_lst.size();
    // With 10 records and hisstcts = 4, reading starts at index 6 and takes the last four.
    const qsizetype from = hisstcts >= n || hisstcts < 0 ? 0 : n - hisstcts;
    // The side to move first is the colour of the first record taken, not of the first move of the
    // game. With no records to read, isfst_wt keeps its former value.
    isfst_wt = hisobj->mvhis_lst.at(from).mvmk_obj.srcst_col == PDCOL_WT;
    for (qsizetype k = from; k < n; ++k) {
        const TPdMvMkClrIf &rec = hisobj->mvhis_lst.at(k);
        TPDPdnDsc d;
        // A record counts as a capture when it holds captured pieces. One whose ends are not on
        // the board is refused by dset_Value and skipped.
        if (d.dset_Value(&rec.mvmk_obj, !rec.etst_lst.isEmpty()))
            stone_id.append(d);
    }
}

void TKZPDQiPu::set_StnList(const QList<TPDStone> *addstlist, const TKZPDHistory *hisobj, bool iswtfst)
{
    // The cast picks the int32_t overload; a plain qsizetype would convert equally well to bool
    // and be ambiguous. The given side is set afterwards because the call may have derived another
    // one from the history.
    set_StnList(addstlist, hisobj, static_cast<int32_t>(hisobj ? hisobj->mvhis_lst.size() : 0));
    isfst_wt = iswtfst;
}

void TKZPDQiPu::set_StnList(const TKZPDHistory *hisobj, bool isctgming)
{
    stone_id.clear();
    if (!hisobj)
        return;
    qsizetype n = hisobj->mvhis_lst.size();
    // For a game still running the last 8 moves are held back: 20 records give 12 moves, and 8 or
    // fewer give none. The set-up stones and isfst_wt are not touched here.
    if (isctgming)
        n = qMax<qsizetype>(0, n - 8);
    for (qsizetype k = 0; k < n; ++k) {
        const TPdMvMkClrIf &rec = hisobj->mvhis_lst.at(k);
        TPDPdnDsc d;
        if (d.dset_Value(&rec.mvmk_obj, !rec.etst_lst.isEmpty()))
            stone_id.append(d);
    }
}

// Texts that doGet_PdnStUnit refuses are skipped without notice, so the list may end up shorter
// than the input. White is taken to move first.
void TKZPDQiPu::set_StnList(const QStringList &mvstrlst)
{
    isfst_wt = true;
    stone_id.clear();
    for (const QString &s : mvstrlst) {
        TPDPdnDsc d;
        if (TKZPdPdnParser::doGet_PdnStUnit(s, d))
            stone_id.append(d);
    }
}

void TKZPDQiPu::set_StnList(const QList<TPDPdnDsc> *stidlst, bool isctgm)
{
    stone_id.clear();
    if (!stidlst)
        return;
    stone_id = *stidlst;
    // Holds back the last 8 moves, as the history overload does; qMax keeps the size from going
    // negative on short games.
    if (isctgm)
        stone_id.resize(qMax<qsizetype>(0, stone_id.size() - 8));
}

void TKZPDQiPu::set_QPProp_WithGm(const QString &pname, const QString &pdate, const QString &pwtuser,
                                  const QString &pwtlev, const QString &pbkuser, const QString &pbklev, int32_t palltm,
                                  int32_t pstptm, int32_t pgmrst)
{
    game_name = pname;
    game_datetime = pdate;
    game_location = tenroText(QStringLiteral("APP_TITLE"));
    game_white = pwtuser;
    game_whitelevel = pwtlev;
    game_black = pbkuser;
    game_blacklevel = pbklev;
    game_alltime = TTenroUtils::get_LmtmCaption(palltm);
    game_steptime = tenroText(QStringLiteral("GAME_ONESTEPADSEC")) + QLatin1Char(':')
                    + tenroText(QStringLiteral("GAME_TMSNDCAP")).replace(QLatin1String("%1%"), QString::number(pstptm));
    game_rst_qp = pgmrst;
}

// Only the three exact texts are recognised; another score such as "2-0" gives PDNRST_NONE, though
// get_QPSvStr_RstStr still returns the tag's own text.
void TKZPDQiPu::set_QPRst_ItVal(const QString &gmrst)
{
    if (gmrst == QLatin1String(PDN_RST_WTWIN))
        game_rst_qp = PDNRST_WTWIN;
    else if (gmrst == QLatin1String(PDN_RST_BKWIN))
        game_rst_qp = PDNRST_BKWIN;
    else if (gmrst == QLatin1String(PDN_RST_EQ))
        game_rst_qp = PDNRST_EQ;
    else
        game_rst_qp = PDNRST_NONE;
}

// Runs after each tag is stored, so it must bear repetition: once a level has been moved out of a
// name, the next pass finds none and leaves both fields alone.
void TKZPDQiPu::applyTagRules()
{
    if (!game_result.isEmpty())
        set_QPRst_ItVal(game_result);
    int32_t n = 0;
    // An event that is just a number is taken as a game type code and replaced by its caption;
    // without a caption the number stays.
    if (isWholeNumber(game_name, n)) {
        const QString cap = TSQXQPListInfo::get_QPACPGmTp_ShowStr(n);
        if (!cap.isEmpty())
            game_name = cap;
    }
    auto levelFromName = [](QString &name, QString &level) {
        // Seen as the writer will write it: a name whose "<1[8>" becomes "<18>" once written
        // is a name with a level already.
        const QString written = headerValue(name);
        QString between;
        CTenroStrUtils::get_StrBetween(written, QStringLiteral("<"), QStringLiteral(">"), between);
        int32_t lv = 0;
        // Brackets without a whole number inside belong to the name, which then stays untouched.
        // With "Ann<18>" the level becomes "18" and the name "Ann".
        if (between.isEmpty() || !isWholeNumber(between, lv))
            return;
        level = QString::number(lv);
        QString stripped;
        CTenroStrUtils::rep_AllStr(written, QString(), QLatin1Char('<'), QLatin1Char('>'), false, stripped);
        name = CTenroStrUtils::trim_Ctl(stripped);
    };
    levelFromName(game_white, game_whitelevel);
    levelFromName(game_black, game_blacklevel);
}

void TKZPDQiPu::doSetQP_PrpVal(const QString &keystr, const QString &rawval)
{
    const QString key = CTenroStrUtils::trim_Ctl(keystr);
    if (key.isEmpty())
        return;
    // The writer leaves control characters out: read without them, a value reads as it will
    // once written.
    QString valstr;
    valstr.reserve(rawval.size());
    for (QChar c : rawval)
        if (c.unicode() >= 0x20)
            valstr += c;
    // Keys are compared in lower case, the form in which the parser delivers them. An unknown key
    // changes no field, and when a key is repeated the last value stands.
    if (key == QLatin1String("event"))
        game_name = valstr;
    else if (key == QLatin1String("date"))
        game_datetime = valstr;
    else if (key == QLatin1String("site"))
        game_location = valstr;
    else if (key == QLatin1String("white"))
        game_white = valstr;
    else if (key == QLatin1String("black"))
        game_black = valstr;
    else if (key == QLatin1String("result"))
        game_result = valstr;
    applyTagRules();
}

void TKZPDQiPu::doSetQP_PrpVal(const QStringList &keylst, const QStringList &vallst)
{
    // The lists are read in parallel, so lists of unequal length are refused as a whole rather
    // than paired wrongly.
    if (keylst.isEmpty() || keylst.size() != vallst.size())
        return;
    for (qsizetype i = 0; i < keylst.size(); ++i)
        doSetQP_PrpVal(keylst.at(i), vallst.at(i));
}

// PDN dates use dots: "2020-01-31" is written as "2020.01.31". The stored date keeps its dashes
// because only a copy is changed.
QString TKZPDQiPu::get_QPDate_Pdn() const
{
    QString d = game_datetime;
    return d.replace(QLatin1Char('-'), QLatin1Char('.'));
}

QString TKZPDQiPu::get_QPSvStr_GmName() const
{
    int32_t n = 0;
    if (isWholeNumber(game_name, n)) {
        const QString cap = TSQXQPListInfo::get_QPACPGmTp_ShowStr(n);
        if (!cap.isEmpty())
            return cap;
    }
    return game_name;
}

// The text of a Result tag wins over the numeric code, so a score the code cannot express is
// written back as it was read.
QString TKZPDQiPu::get_QPSvStr_RstStr() const
{
    if (!game_result.isEmpty())
        return game_result;
    switch (game_rst_qp) {
    case PDNRST_WTWIN: return QLatin1String(PDN_RST_WTWIN);
    case PDNRST_BKWIN: return QLatin1String(PDN_RST_BKWIN);
    case PDNRST_EQ: return QLatin1String(PDN_RST_EQ);
    default: return QLatin1String(PDN_RST_NONE);
    }
}

QString TKZPDQiPu::get_QPSvStr_UsLev(const QString &uslev)
{
    // A numeric level is turned into its caption; other text is taken to be a caption already.
    int32_t n = 0;
    if (isWholeNumber(uslev, n))
        return TTenroUserInfo::getUsLevelShow_InLstVw(n, 3);
    return uslev;
}

QStringList TKZPDQiPu::get_QPInfo_List() const
{
    QStringList out;
    if (!game_name.isEmpty())
        out << QLatin1Char(' ') + game_name + QLatin1Char(' ');
    auto player = [](const QString &key, const QString &name, const QString &level) {
        QString s = QLatin1Char(' ') + tenroText(key) + QStringLiteral(" : ") + name;
        const QString cap = get_QPSvStr_UsLev(level);
        if (!cap.isEmpty())
            s += QStringLiteral(" < ") + cap + QStringLiteral(" >");
        return s;
    };
    out << player(QStringLiteral("GAME_WHITE"), game_white, game_whitelevel);
    out << player(QStringLiteral("GAME_BLACK"), game_black, game_blacklevel);
    if (!game_datetime.isEmpty())
        out << QLatin1Char(' ') + tenroText(QStringLiteral("CAP_SGFDATE")) + QStringLiteral(" : ") + game_datetime;
    // The shown result comes from game_rst_qp alone; a code other than the three outcomes shows as
    // "*".
    QString rst = QStringLiteral("*");
    if (game_rst_qp == PDNRST_WTWIN)
        rst = tenroText(QStringLiteral("VRGM_RESTWTWIN"));
    else if (game_rst_qp == PDNRST_BKWIN)
        rst = tenroText(QStringLiteral("VRGM_RESTBKWIN"));
    else if (game_rst_qp == PDNRST_EQ)
        rst = tenroText(QStringLiteral("VRGM_RESTSTDOFF"));
    out << QLatin1Char(' ') + tenroText(QStringLiteral("CAP_SGFRESULT")) + QStringLiteral(" : ") + rst;
    return out;
}

namespace {
struct OverCode
{
    const char *code;
    int32_t rst;
    const char *key;
};
// Codes must be upper case, since findOver raises its input before comparing. A trailing "+"
// stands for a white win and "-" for a black win. The last column holds message keys, translated
// only when get_GameOverString needs them.
const OverCode kOverCodes[] = {
    {"NOUSE", PDNRST_NONE, LANG_KEY("MSG_GAMINGNOTVLD")},     {"REVOKE", PDNRST_NONE, LANG_KEY("MSG_GAMINGNOTVLD")},
    {"ST", PDNRST_EQ, LANG_KEY("MSG_GAMESTANDOFF")},          {"SJT", PDNRST_EQ, LANG_KEY("MSG_NTMNGSTANDOFF")},
    {"SEQ", PDNRST_EQ, LANG_KEY("MSG_CGMRULESEQ")},           {"WL+", PDNRST_WTWIN, LANG_KEY("MSG_GMOVWTW_L")},
    {"WM+", PDNRST_WTWIN, LANG_KEY("MSG_BLACKLOSS")},         {"WT+", PDNRST_WTWIN, LANG_KEY("MSG_GMOVWTW_T")},
    {"WE+", PDNRST_WTWIN, LANG_KEY("MSG_GMOVESC_WW")},        {"WR+", PDNRST_WTWIN, LANG_KEY("MSG_GMOVWTW_R")},
    {"WJ+", PDNRST_WTWIN, LANG_KEY("MSG_NTMNGBLACKMIDLOSS")}, {"WL-", PDNRST_BKWIN, LANG_KEY("MSG_GMOVWTF_L")},
    {"WM-", PDNRST_BKWIN, LANG_KEY("MSG_BLACKWIN")},          {"WT-", PDNRST_BKWIN, LANG_KEY("MSG_GMOVWTF_T")},
    {"WE-", PDNRST_BKWIN, LANG_KEY("MSG_GMOVESC_BW")},        {"WR-", PDNRST_BKWIN, LANG_KEY("MSG_GMOVWTF_R")},
    {"WJ-", PDNRST_BKWIN, LANG_KEY("MSG_NTMNGBLACKMIDWIN")},
};

// Returns a pointer into the static table, which stays valid for the whole run, or null for an
// unknown code.
const OverCode *findOver(const QString &overstr)
{
    const QString up = overstr.toUpper();
    for (const OverCode &c : kOverCodes)
        if (up == QLatin1String(c.code))
            return &c;
    return nullptr;
}
} // namespace

int32_t TKZPDQiPu::get_GameOverItval(const QString &overstr)
{
    const OverCode *c = findOver(overstr);
    return c ? c->rst : PDNRST_NONE;
}

// Here gmwn names the winning player, not a colour: 1 or 2 becomes white or black depending on
// whether player 1 moved first. 3 is a draw, and other values give no result.
int32_t TKZPDQiPu::get_GameOverItval(int32_t gmwn, bool us1isfst)
{
    switch (gmwn) {
    case 3: return PDNRST_EQ;
    case 1: return us1isfst ? PDNRST_WTWIN : PDNRST_BKWIN;
    case 2: return us1isfst ? PDNRST_BKWIN : PDNRST_WTWIN;
    default: return PDNRST_NONE;
    }
}

// An unknown code is returned unchanged, so the caller still has something to show.
QString TKZPDQiPu::get_GameOverString(const QString &overstr)
{
    const OverCode *c = findOver(overstr);
    return c ? tenroText(QString::fromLatin1(c->key)) : overstr;
}

void TKZPDQiPu::doCrt_QPStr_Dsc()
{
    QString s = tagLine(PDN_TAG_EVENT, headerValue(get_QPSvStr_GmName()));
    if (!game_datetime.isEmpty())
        s += tagLine(PDN_TAG_DATE, headerValue(get_QPDate_Pdn()));
    if (!game_location.isEmpty())
        s += tagLine(PDN_TAG_SITE, headerValue(game_location));
    // Name and level are filtered separately before the parentheses are added, as headerValue
    // would strip those as well.
    auto player = [](const QString &name, const QString &level) {
        QString v = headerValue(name);
        const QString cap = headerValue(get_QPSvStr_UsLev(level));
        if (!cap.isEmpty())
            v += QStringLiteral(" (") + cap + QLatin1Char(')');
        return v;
    };
    s += tagLine(PDN_TAG_WHITE, player(game_white, game_whitelevel));
    s += tagLine(PDN_TAG_BLACK, player(game_black, game_blacklevel));
    s += tagLine(PDN_TAG_RESULT, headerValue(get_QPSvStr_RstStr()));
    qpstr_dsc = s;
}

// Builds the set-up tag: the side to move, then one list for each side that has pieces, such as
// "W:W32,K40:B5". Without set-up stones the text is emptied, so no old one remains.
void TKZPDQiPu::doCrt_QPStr_Fen()
{
    qpstr_fen.clear();
    if (add_stones.isEmpty())
        return;
    auto list = [this](int32_t col) {
        QStringList items;
        for (const TPDStone &s : std::as_const(add_stones)) {
            if (s.st_col != col)
                continue;
            int32_t n = s.st_sps;
            // The stored square number is preferred; when it lies outside 1..50 the number is
            // worked out from the point instead.
            if (n < 1 || n > 50)
                get_PdnNum(s.st_pt, n);
            items << (s.st_tp == PDSTTP_KG ? QStringLiteral("K") : QString()) + QString::number(n);
        }
        return items.join(QLatin1Char(','));
    };
    QStringList parts;
    parts << QLatin1String(isfst_wt ? "W" : "B");
    const QString w = list(PDCOL_WT), b = list(PDCOL_BK);
    if (!w.isEmpty())
        parts << QLatin1Char('W') + w;
    if (!b.isEmpty())
        parts << QLatin1Char('B') + b;
    qpstr_fen = tagLine(PDN_TAG_FEN, parts.join(QLatin1Char(':')));
}

// Writes a number before white's move and ends the line after black's. With white first, the moves
// at index 0 and 1 form the line "1. 32-28 19-23".
void TKZPDQiPu::doCrtQPStr_StMv()
{
    QString s;
    const qsizetype n = stone_id.size();
    if (n == 1) {
        s = (isfst_wt ? QStringLiteral("1. ") : QString()) + stone_id.first().pdn_dsc_all;
    } else if (n > 1 && isfst_wt) {
        for (qsizetype i = 0; i < n; ++i) {
            if (i % 2 == 0)
                s += QString::number(i / 2 + 1) + QStringLiteral(". ") + stone_id.at(i).pdn_dsc_all;
            else
                s += QLatin1Char(' ') + stone_id.at(i).pdn_dsc_all + QLatin1Char(' ') + kCrLf;
        }
    } else if (n > 1) {
        s = stone_id.first().pdn_dsc_all + QLatin1Char(' ') + kCrLf;
        for (qsizetype i = 1; i < n; ++i) {
            // When black begins, the first move stands alone without a number and white's next one
            // opens move 2: index 1 gives (1 + 1) / 2 + 1 = 2, index 3 gives 3. The parser counts
            // from the first number it meets, so it accepts this.
            if (i % 2 == 1)
                s += QString::number((i + 1) / 2 + 1) + QStringLiteral(". ") + stone_id.at(i).pdn_dsc_all;
            else
                s += QLatin1Char(' ') + stone_id.at(i).pdn_dsc_all + QLatin1Char(' ') + kCrLf;
        }
    }
    qpstr_stmv = s;
}

bool TKZPDQiPu::get_SaveContent(bool withfen, QString &content)
{
    // A kept record text is handed out word for word, without building anything. Anything shorter
    // than two characters counts as no text.
    if (qp_note.size() >= 2) {
        content = qp_note;
        return true;
    }
    if (add_stones.isEmpty() && stone_id.isEmpty())
        return false;
    // Built afresh on every save: a cache left from before the last move would lose moves.
    doCrt_QPStr_Dsc();
    doCrt_QPStr_Fen();
    doCrtQPStr_StMv();
    // The set-up tag must stand before the moves, because the parser stops collecting tags at the
    // first move text.
    content = qpstr_dsc + (withfen ? qpstr_fen : QString()) + qpstr_stmv;
    return true;
}

bool TKZPDQiPu::writeFile(const QString &path, const QString &content, QString &errmsg) const
{
    return TTenroSaveFile::write_Whole(path, content.toUtf8(), &errmsg);
}

// Player names come from other users: nothing in them may leave the record folder.
QString TKZPDQiPu::fileSafeName() const
{
    auto lev = [](const QString &level) {
        int32_t n = 0;
        return isWholeNumber(level, n) ? TTenroUserInfo::getUserPDLevelString(n) : level;
    };
    // Gives white(level)vsblack(level) followed by the trimmed date. Numeric levels are turned
    // into text; others are used as they stand.
    QString name = game_white + QLatin1Char('(') + lev(game_whitelevel) + QStringLiteral(")vs") + game_black
                   + QLatin1Char('(') + lev(game_blacklevel) + QLatin1Char(')') + TTenroUtils::trimDtStr(game_datetime);
    // Runs over the assembled name, so levels and date are covered as well as the player names.
    // Path separators, signs that Windows forbids and control characters become underscores.
    for (QChar &c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // A leading dot would make the file hidden on Unix-like systems.
    if (name.startsWith(QLatin1Char('.')))
        name.replace(0, 1, QLatin1Char('_'));
    return name + QLatin1Char('.') + QLatin1String(PDN_FILEEXT);
}

// Fails with a message and writes nothing when the record has neither kept text, set-up stones nor
// moves; otherwise the outcome and errmsg come from the write.
bool TKZPDQiPu::do_SaveQP_ToFileFnc(const QString &filename, QString &errmsg)
{
    errmsg.clear();
    QString content;
    if (!get_SaveContent(true, content)) {
        errmsg = tenroText(QStringLiteral("ERR_NOSGFINFOTOSAVE"));
        return false;
    }
    return writeFile(filename, content, errmsg);
}

bool TKZPDQiPu::do_SaveQP_ToStriFnc(QString &qpstr, QString &errmsg)
{
    errmsg.clear();
    if (!get_SaveContent(true, qpstr)) {
        errmsg = tenroText(QStringLiteral("ERR_NOSGFINFOTOSAVE"));
        return false;
    }
    return true;
}

// Returns a PDNP_ code, PDNP_OK on success. The record is reset before parsing, so after a failure
// it is empty and only the parser tells what went wrong.
int32_t TKZPDQiPu::Load_QPPdn(const QString &pdnstr)
{
    ini_alldata();
    if (!pdn_parser.parse_PdnString(pdnstr))
        return pdn_parser.parse_result;
    // Set only after a successful parse; from here on get_SaveContent returns this very text.
    qp_note = pdnstr;
    isfst_wt = pdn_parser.is_wfst;
    doSetQP_PrpVal(pdn_parser.pdn_key_list, pdn_parser.pdn_val_list);
    stone_id = pdn_parser.pdn_stmv_list;
    add_stones = pdn_parser.pdn_addstn_list;
    return pdn_parser.parse_result;
}

// Copies another record except for its parser. Returns 1 for null, with this record left
// untouched, and 0 otherwise.
int32_t TKZPDQiPu::Load_QPPdn(const TKZPDQiPu *pdnqpobj)
{
    if (!pdnqpobj)
        return 1;
    ini_alldata(pdnqpobj);
    return 0;
}

// idx counts from 0 over the moves read. Index 3 with white first gives "2...", and index 0 with
// black first gives "1...".
QString TKZPDQiPu::get_BadMoveErrText(qsizetype idx, bool wtfst)
{
    // The move as the file numbers it: "12." for white's move, "12..." for black's.
    const qsizetype ply = idx + (wtfst ? 0 : 1);
    const QString num = QString::number(ply / 2 + 1) + (ply % 2 == 0 ? QStringLiteral(".") : QStringLiteral("..."));
    return tenroText(QStringLiteral("ERR_PDN_BADMOVE")).replace(QLatin1String("%1%"), num);
}

// Tries the most certain evidence first: a byte order mark, then strict UTF-8, then GB18030, and
// Latin-1 last because it accepts any bytes. The marks are cut off so they do not become part of
// the text.
QString TKZPDQiPu::decode_PdnBytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        return dec.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringDecoder::Utf16BE);
        return dec.decode(bytes.mid(2));
    }
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // later call. hasError must be read after the QString is made, as the decoding happens in that
    // conversion.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030");
    // The codec is looked up by name and may not be available in the Qt build at hand, hence the
    // validity check.
    if (gb.isValid()) {
        const QString t = gb.decode(bytes);
        if (!gb.hasError())
            return t;
    }
    return QString::fromLatin1(bytes);
}

// Errors are returned as message keys, not translated text. An empty file reads successfully as
// empty text; it is the parser that then reports PDNP_EMPTY.
bool TKZPDQiPu::read_PdnFile(const QString &path, QString &text, QString &errkey)
{
    text.clear();
    errkey.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        errkey = QString::fromLatin1(LANG_KEY("ERR_PDN_EMPTY"));
        return false;
    }
    // Four bytes a character at most (UTF-16 surrogates, GB18030): anything longer is no record.
    if (f.size() > TKZPdPdnParser::PDN_MAXTEXT * 4) {
        errkey = QString::fromLatin1(LANG_KEY("ERR_PDN_TOOLONG"));
        return false;
    }
    // The size check above counts bytes, up to 4 * 65536 = 262144; the parser still applies its
    // own limit to the decoded characters.
    text = decode_PdnBytes(f.readAll());
    return true;
}
