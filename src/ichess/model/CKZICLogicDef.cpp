/*
 * Turns squares, pieces, results and draw marks into text, mirrors squares, and frees lists
 * together with the objects in them. A file, row or piece code out of range gives an empty string
 * instead of an error, and the FEN writer relies on this to recognise an empty square.
 */
#include "CKZICLogicDef.h"

#include "CTenroContext.h"
#include "CTenroUtils.h"

QString KZIC_PGNMOV::trs_QxCodToPgn_X(int32_t x)
{
    if (x < 0 || x > 7)
        return QString();
    return QString(QChar(u'a' + x));
}

// Rows count down from rank 8, so row 0 gives "8" and row 7 gives "1".
QString KZIC_PGNMOV::trs_QxCodToPgn_Y(int32_t y)
{
    if (y < 0 || y > 7)
        return QString();
    return QString(QChar(u'8' - y));
}

// The halves are checked separately: (4,4) gives "e4", while a square with only one valid
// coordinate gives a single character.
QString KZIC_PGNMOV::trs_QxCodToPgn(QPoint pos)
{
    return trs_QxCodToPgn_X(pos.x()) + trs_QxCodToPgn_Y(pos.y());
}

QString KZIC_PGNMOV::trs_StType_QxToPgn(int32_t type)
{
    switch (type) {
    case KZIC_ST_KING: return QStringLiteral("K");
    case KZIC_ST_QUEEN: return QStringLiteral("Q");
    case KZIC_ST_BISHOP: return QStringLiteral("B");
    case KZIC_ST_KNIGHT: return QStringLiteral("N");
    case KZIC_ST_ROOK: return QStringLiteral("R");
    // Pawns end here as well, since algebraic notation gives them no letter.
    default: return QString();
    }
}

QString KZIC_PGNMOV::trs_QXIcStToPgn_Fen(const KZIC_Stone &st)
{
    static const char letters[] = "kqbnrp";
    if (st.c_type < 1 || st.c_type > 6 || (st.c_col != KZIC_COL_WHITE && st.c_col != KZIC_COL_BLACK))
        return QString();
    // The type check above keeps the index within 0 to 5; a white knight, type 4, takes letters[3]
    // and becomes 'N'.
    const QChar c = QLatin1Char(letters[st.c_type - 1]);
    return QString(st.c_col == KZIC_COL_WHITE ? c.toUpper() : c);
}

namespace CKZICLogicDef {
QString get_PgnResultStr(int32_t rst)
{
    switch (rst) {
    case 1: return QStringLiteral("1-0");
    case 2: return QStringLiteral("0-1");
    case 3: return QStringLiteral("1/2-1/2");
    // PGN uses the asterisk for a game without a result.
    default: return QStringLiteral("*");
    }
}

bool is_SamePos(QPoint a, QPoint b)
{
    return a == b;
}

QPoint get_FlipPos(QPoint p)
{
    return get_FlipPosXY(p.x(), p.y());
}

// Turns the board by half a circle, so e2 (4,6) becomes d7 (3,1). A square off the board gives
// (0,0), which is also the answer for (7,7), so callers that must tell the two apart have to check
// first.
QPoint get_FlipPosXY(int32_t x, int32_t y)
{
    if (!is_OnBoard(x, y))
        return QPoint(0, 0);
    return QPoint(7 - x, 7 - y);
}

QString get_SRuleNoteStr(int32_t mark)
{
    // Wraps a rule's text as a notice; the marks above 1000 return the bare rule text.
    auto note = [](const QString &rule) {
        return tenroText(QStringLiteral("CGR_NOTE_E")) + QStringLiteral(" ( ")
               + tenroText(QStringLiteral("CGR_NOTE_CAP")) + QStringLiteral(" : ") + rule + QStringLiteral(" )");
    };
    const QString fifty = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("CGR_ALRD_ICE")), 1, QStringLiteral("50"));
    const QString repeat = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("CGR_LPEQ_ICE")), 1, QStringLiteral("3"));
    switch (mark) {
    case KZIC_SR_NT_FIFTY: return note(fifty);
    case KZIC_SR_NT_REPEAT: return note(repeat);
    case KZIC_SR_DD_FIFTY: return fifty;
    case KZIC_SR_DD_REPEAT: return repeat;
    case KZIC_SR_DD_TWOKNIGHTS: return tenroText(QStringLiteral("CGR_SKDM_ICE"));
    case KZIC_SR_DD_MINOR: return tenroText(QStringLiteral("CGR_SKMX_ICE"));
    default: return QString();
    }
}

// Takes the pointer by reference and sets it to null, so a second call on the same variable does
// nothing.
void free_StoneList(TKZICStoneList *&list)
{
    if (!list)
        return;
    qDeleteAll(*list);
    delete list;
    list = nullptr;
}

void free_PgnMovList(TKZICPgnMovList *&list)
{
    if (!list)
        return;
    qDeleteAll(*list);
    delete list;
    list = nullptr;
}

void free_MvRcdList(TKZICMvRcdList *&list)
{
    if (!list)
        return;
    qDeleteAll(*list);
    delete list;
    list = nullptr;
}
} // namespace CKZICLogicDef
