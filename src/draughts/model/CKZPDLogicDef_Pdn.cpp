#include "CKZPDLogicDef.h"

#include "CTenroLangKey.h"
#include "CTenroStrUtils.h"

#include <QRegularExpression>

using namespace CTenroStrUtils;

namespace {
// Cut at a separator into trimmed, non-empty pieces; a text without it is one piece.
QStringList cutPieces(const QString &text, QChar sep)
{
    QStringList parts;
    if (!get_SplitStrLst_NoEmpty(text, sep, false, parts)) {
        parts.clear();
        const QString t = trim_Ctl(text);
        if (!t.isEmpty())
            parts << t;
    }
    return parts;
}

bool squareOf(const QString &text, int32_t &num)
{
    bool ok = false;
    num = text.toInt(&ok);
    return ok && num >= 1 && num <= 50;
}
} // namespace

void TKZPdPdnParser::ini_AllData()
{
    pdn_key_list.clear();
    pdn_val_list.clear();
    pdn_stmv_list.clear();
    pdn_addstn_list.clear();
    is_wfst = true;
    parse_result = PDNP_OK;
    pdn_cut_at = -1;
    pdn_dsc_allnt.clear();
}

QString TKZPdPdnParser::get_ParseErrKey(int32_t code)
{
    switch (code) {
    case PDNP_OK: return QString();
    case PDNP_BADNUMBER: return QString::fromLatin1(LANG_KEY("ERR_PDN_MOVENUM"));
    case PDNP_BADFEN: return QString::fromLatin1(LANG_KEY("ERR_PDN_FEN"));
    case PDNP_TOOLONG: return QString::fromLatin1(LANG_KEY("ERR_PDN_TOOLONG"));
    case PDNP_BADMOVE: return QString::fromLatin1(LANG_KEY("ERR_PDN_BADMOVE"));
    default: return QString::fromLatin1(LANG_KEY("ERR_PDN_EMPTY"));
    }
}

bool TKZPdPdnParser::parse_PdnString(const QString &pdnqpstr)
{
    ini_AllData();
    if (pdnqpstr.isEmpty()) {
        parse_result = PDNP_EMPTY;
        return false;
    }
    if (pdnqpstr.size() > PDN_MAXTEXT) {
        parse_result = PDNP_TOOLONG;
        return false;
    }
    QString movetext;
    if (!parse_PdnTags(pdnqpstr, movetext))
        return false;
    if (!movetext.isEmpty()) {
        parse_PdnMoves(movetext);
        if (parse_result != PDNP_OK) {
            pdn_stmv_list.clear();
            return false;
        }
    }
    const qsizetype fen = pdn_key_list.indexOf(QStringLiteral("fen"));
    if (fen >= 0 && !pdn_val_list.at(fen).isEmpty()) {
        parse_PdnFen(pdn_val_list.at(fen));
        if (parse_result != PDNP_OK) {
            pdn_stmv_list.clear();
            pdn_addstn_list.clear();
            return false;
        }
    }
    return true;
}

bool TKZPdPdnParser::parse_PdnTags(const QString &text, QString &movetext)
{
    QString nocomment, plain;
    rep_AllStr(text, QString(), QLatin1Char('{'), QLatin1Char('}'), false, nocomment);
    rep_AllStr(nocomment, QString(), QLatin1Char('('), QLatin1Char(')'), false, plain);
    const QStringList pieces = cutPieces(plain, QLatin1Char(']'));
    if (pieces.isEmpty()) {
        parse_result = plain.contains(QLatin1Char(']')) ? PDNP_NOTAG : PDNP_NOTEXT;
        return false;
    }
    // Tags up to the first piece that has text before its "[" (or none at all): that text is
    // the move text of the first game. A collection's later games are not read.
    QStringList tags;
    for (const QString &piece : pieces) {
        const qsizetype open = piece.indexOf(QLatin1Char('['));
        const QString before = trim_Ctl(open < 0 ? piece : piece.left(open));
        if (!before.isEmpty()) {
            movetext = before.toLower();
            break;
        }
        tags << piece;
    }
    for (const QString &t : std::as_const(tags)) {
        QString key, value;
        if (!get_TagKeyValue(t, key, value))
            continue;
        pdn_key_list << key.toLower();
        pdn_val_list << value;
    }
    return true;
}

namespace {
// Results as the writers put them into the move text: international scoring (2-0, 1-1) and
// the chess-like one.
bool isResultToken(const QString &w)
{
    static const QStringList results{QStringLiteral("2-0"),     QStringLiteral("0-2"), QStringLiteral("1-1"),
                                     QStringLiteral("0-0"),     QStringLiteral("1-0"), QStringLiteral("0-1"),
                                     QStringLiteral("1/2-1/2"), QStringLiteral("*")};
    return results.contains(w);
}

// The move text in the shape of whitespace-separated words: line comments and NAGs gone,
// "1- 6" and "32 - 28" closed up, ":" read as "x", "6. ..." as "6...", a number glued to its
// move ("1.32-28") set apart.
QStringList moveWords(const QString &movetext)
{
    QString t = movetext;
    static const QRegularExpression lineComment(QStringLiteral(R"(;[^\n]*)"));
    static const QRegularExpression nag(QStringLiteral(R"(\$\d+)"));
    static const QRegularExpression spacedSep(QStringLiteral(R"((\d)\s*([-x:])\s*(?=\d))"));
    static const QRegularExpression spacedDots(QStringLiteral(R"((?<![-x:/\d])(\d+)\s*\.(\s*\.\s*\.)?)"));
    static const QRegularExpression gluedNumber(QStringLiteral(R"((\d\.+)(?=\d))"));
    t.replace(lineComment, QStringLiteral(" "));
    t.replace(nag, QStringLiteral(" "));
    t.replace(QChar(0x2026), QLatin1String("..."));
    t.replace(QChar(0x00BD), QLatin1String("1/2"));
    t.replace(spacedSep, QStringLiteral("\\1\\2"));
    t.replace(QLatin1Char(':'), QLatin1Char('x'));
    // "6 ." and "6. ..." become "6." and "6..."
    QString out;
    qsizetype last = 0;
    for (auto it = spacedDots.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += t.mid(last, m.capturedStart() - last) + m.captured(1)
               + (m.captured(2).isEmpty() ? QStringLiteral(".") : QStringLiteral("..."));
        last = m.capturedEnd();
    }
    out += t.mid(last);
    out.replace(gluedNumber, QStringLiteral("\\1 "));
    return out.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}
} // namespace

void TKZPdPdnParser::parse_PdnMoves(const QString &movetext)
{
    static const QRegularExpression number(QStringLiteral(R"(^(\d{1,6})(\.+)$)"));
    static const QRegularExpression move(QStringLiteral(R"(^\d+(x\d+)+$|^\d+-\d+$)"));
    static const QRegularExpression suffix(QStringLiteral("[!?]+$"));
    // The move numbers must follow the moves read: ply (number - 1) * 2, one more for "N...",
    // counted from the first number whatever it is (a fragment may begin at any number).
    qsizetype offset = -1;
    bool pendingNumber = false;
    QStringList words = moveWords(movetext);
    // Some writers end the move text with the score of their Result tag ("4-6" of a match),
    // which reads like a move: a last word equal to the tag ends the game, as other readers take it.
    if (const qsizetype tag = pdn_key_list.indexOf(QStringLiteral("result")); tag >= 0 && !words.isEmpty()) {
        const QStringList result = moveWords(pdn_val_list.at(tag).toLower());
        if (result.size() == 1 && result.first() == words.last())
            words.removeLast();
    }
    for (QString w : std::as_const(words)) {
        const QRegularExpressionMatch n = number.match(w);
        if (n.hasMatch()) {
            const qsizetype ply = (n.captured(1).toLongLong() - 1) * 2 + (n.captured(2).size() >= 3 ? 1 : 0);
            const qsizetype read = pdn_stmv_list.size();
            if (offset < 0)
                offset = ply - read;
            else if (ply - offset != read) {
                parse_result = PDNP_BADNUMBER;
                return;
            }
            pendingNumber = true;
            continue;
        }
        if (w == QLatin1String("...") || isResultToken(w))
            continue;
        w.remove(suffix);
        if (!move.match(w).hasMatch()) {
            // a word of no move: dropped, as a move the rules refuse is found later; one that
            // begins like a move is a move cut short, which the reader of a file is told of
            if (pdn_cut_at < 0 && !w.isEmpty() && w.at(0).isDigit())
                pdn_cut_at = pdn_stmv_list.size();
            continue;
        }
        // "1-01" moves nothing; written back as "1-1" it would read as a drawn result.
        if (const qsizetype dash = w.indexOf(QLatin1Char('-'));
            dash > 0 && w.left(dash).toInt() == w.mid(dash + 1).toInt())
            continue;
        TPDPdnDsc dsc;
        if (doGet_PdnStUnit(w, dsc))
            pdn_stmv_list.append(dsc);
        pendingNumber = false;
    }
    // A number with nothing after it: the text was cut short.
    if (pendingNumber && pdn_stmv_list.isEmpty())
        parse_result = PDNP_BADNUMBER;
}

void TKZPdPdnParser::parse_PdnFen(const QString &fen)
{
    const QStringList pieces = cutPieces(fen.toLower(), QLatin1Char(':'));
    if (pieces.isEmpty()) {
        parse_result = PDNP_BADFEN;
        return;
    }
    QString white, black;
    bool hasWhite = false, hasBlack = false;
    for (const QString &p : pieces) {
        if (p.size() == 1) {
            if (p == QLatin1String("b"))
                is_wfst = false;
            continue;
        }
        if (p.startsWith(QLatin1Char('w'))) {
            white = p.mid(1);
            hasWhite = true;
        } else if (p.startsWith(QLatin1Char('b'))) {
            black = p.mid(1);
            hasBlack = true;
        }
    }
    if (hasWhite)
        parse_FenStnList(white, PDCOL_WT);
    if (hasBlack)
        parse_FenStnList(black, PDCOL_BK);
}

void TKZPdPdnParser::parse_FenStnList(const QString &list, int32_t col)
{
    // A list of one square ("B5") is as valid as a longer one.
    if (trim_Ctl(list).isEmpty())
        return;
    for (QString item : cutPieces(list, QLatin1Char(','))) {
        int32_t tp = PDSTTP_BN;
        if (item.startsWith(QLatin1Char('k'))) {
            tp = PDSTTP_KG;
            item = trim_Ctl(item.mid(1));
        }
        // A range of squares ("31-50"), as many writers give the men of a side.
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        if (dash > 0) {
            QString a, b;
            get_DigitsOnly(item.left(dash), a);
            get_DigitsOnly(item.mid(dash + 1), b);
            int32_t from = 0, to = 0;
            if (!squareOf(a, from) || !squareOf(b, to) || from > to)
                continue;
            for (int32_t num = from; num <= to; ++num) {
                const QPoint pt = CKZPDLogicDef::get_SquarePt(num);
                pdn_addstn_list.append(TPDStone(tp, col, pt.x(), pt.y(), num));
            }
            continue;
        }
        QString digits;
        get_DigitsOnly(item, digits);
        int32_t num = 0;
        if (!squareOf(digits, num))
            continue;
        const QPoint pt = CKZPDLogicDef::get_SquarePt(num);
        pdn_addstn_list.append(TPDStone(tp, col, pt.x(), pt.y(), num));
    }
}

bool TKZPdPdnParser::doGet_PdnStUnit(const QString &pdnstr, TPDPdnDsc &out)
{
    QChar sep;
    if (pdnstr.contains(QLatin1Char('-')))
        sep = QLatin1Char('-');
    else if (pdnstr.contains(QLatin1Char('x')))
        sep = QLatin1Char('x');
    else
        return false;
    QStringList parts;
    get_SplitStrLst_NoEmpty(pdnstr, sep, false, parts);
    int32_t src = 0, dst = 0;
    if (parts.size() < 2 || !squareOf(parts.first(), src) || !squareOf(parts.last(), dst))
        return false;
    TPDPdnDsc d;
    d.is_eat = sep == QLatin1Char('x');
    d.pdn_src_dt = src;
    d.pdn_dst_dt = dst;
    d.pdn_dsc_simp = QString::number(src) + sep + QString::number(dst);
    d.pdn_dsc_all = d.pdn_dsc_simp;
    if (d.is_eat && parts.size() > 2) {
        QString all = QString::number(src);
        bool ok = true;
        for (qsizetype i = 1; i + 1 < parts.size() && ok; ++i) {
            int32_t mid = 0;
            ok = squareOf(parts.at(i), mid);
            if (ok) {
                d.pdn_mvmid.append(mid);
                all += sep + QString::number(mid);
            }
        }
        if (ok) {
            d.pdn_dsc_all = all + sep + QString::number(dst);
        } else {
            d.pdn_mvmid.clear();
        }
    }
    out = d;
    return true;
}
