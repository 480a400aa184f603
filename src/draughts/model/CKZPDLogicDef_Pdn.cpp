#include "CKZPDLogicDef.h"

#include "CTenroLangKey.h"
#include "CTenroStrUtils.h"

using namespace CTenroStrUtils;

namespace
{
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
}

void TKZPdPdnParser::ini_AllData()
{
    pdn_key_list.clear();
    pdn_val_list.clear();
    pdn_stmv_list.clear();
    pdn_addstn_list.clear();
    is_wfst = true;
    parse_result = PDNP_OK;
    pdn_dsc_allnt.clear();
}

QString TKZPdPdnParser::get_ParseErrKey(int32_t code)
{
    switch (code) {
    case PDNP_OK:
        return QString();
    case PDNP_BADNUMBER:
        return QString::fromLatin1(LANG_KEY("ERR_PDN_MOVENUM"));
    case PDNP_BADFEN:
        return QString::fromLatin1(LANG_KEY("ERR_PDN_FEN"));
    case PDNP_TOOLONG:
        return QString::fromLatin1(LANG_KEY("ERR_PDN_TOOLONG"));
    default:
        return QString::fromLatin1(LANG_KEY("ERR_PDN_EMPTY"));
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
    QStringList tags;
    if (pieces.size() == 1) {
        if (pieces.first().contains(QLatin1Char('[')))
            tags << pieces.first();
        else
            movetext = trim_Ctl(pieces.first().toLower());
    } else {
        tags = pieces.mid(0, pieces.size() - 1);
        QString last = pieces.last(), step;
        get_WordBeforeChr(last, QLatin1Char('1'), QLatin1Char('.'), step);
        get_WordBeforeChr2(step, QLatin1Char('2'), QLatin1Char('.'), last);
        if (!last.contains(QLatin1Char('['))) {
            movetext = trim_Ctl(last.toLower());
        } else if (!last.contains(QLatin1String("1.")) && !last.contains(QLatin1String("2."))) {
            tags << last;
        } else {
            last.remove(QLatin1Char('['));
            movetext = trim_Ctl(last.toLower());
        }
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

void TKZPdPdnParser::parse_PdnMoves(const QString &movetext)
{
    QString text = movetext;
    // Only a number 1 of its own counts: "11." or "21." of a record that begins with black's
    // unnumbered move would otherwise cost that first move.
    bool numbered = false;
    for (qsizetype at = text.indexOf(QLatin1String("1.")); at >= 0 && !numbered;
         at = text.indexOf(QLatin1String("1."), at + 1))
        numbered = at == 0 || !text.at(at - 1).isDigit();
    if (!numbered)
        text.prepend(QLatin1String("1. "));
    QStringList entries;
    if (!get_NumberedPartLst(text, entries)) {
        parse_result = PDNP_BADNUMBER;
        return;
    }
    for (const QString &entry : std::as_const(entries)) {
        QString first, second;
        if (!get_MovePair(entry, first, second))
            continue;
        for (const QString &m : {first, second}) {
            if (m.size() < 2)
                continue;
            TPDPdnDsc dsc;
            if (doGet_PdnStUnit(m, dsc))
                pdn_stmv_list.append(dsc);
        }
    }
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
