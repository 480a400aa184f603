/*
 * Writes the algebraic text of a move and later completes it with check, mate and result marks.
 * piece_Text picks the routine for the piece type, and officers other than the king ask
 * disambiguation whether a second piece of the same kind could make the move. That question is
 * answered on the board as it stands, so the text has to be made while the piece is still on src.
 * The suffix routines edit the last entry of the history's text list instead, and do nothing while
 * Is_BeTrsPgnQP is set or the list is empty.
 */
#include "CKZICBoard.h"

#include "CTenroContext.h"

#include <memory>

// Prefers the file letter, then the rank digit, then the whole square. Rooks on a1 and h1 that
// both reach d1 share only the rank, so the a-rook gives "a" (Rad1); rooks on a1 and a5 that both
// reach a3 share the file, so the lower one gives "1" (R1a3). A twin on neither line sets only any
// and also leads to the file letter.
QString TKZICBoard::disambiguation(QPoint src, QPoint dst, int32_t type, int32_t col)
{
    std::unique_ptr<TKZICStoneList> same(get_SameStone(type, col, src));
    bool any = false, onFile = false, onRank = false;
    for (const TKZICStone *s : *same) {
        // Twins are tried as the pieces move, pins left out, as every client of the platform
        // writes its texts: records from both sides then read alike.
        if (go_VirtualStone(s->c_pos, dst) < 0)
            continue;
        any = true;
        if (s->c_pos.x() == src.x())
            onFile = true;
        else if (s->c_pos.y() == src.y())
            onRank = true;
    }
    // The unique_ptr frees only the list, so the stones in it have to be deleted first.
    qDeleteAll(*same);
    // One twin sets at most one of the two flags, so this case needs at least two twins.
    if (onFile && onRank)
        return KZIC_PGNMOV::trs_QxCodToPgn(src);
    if (onFile)
        return KZIC_PGNMOV::trs_QxCodToPgn_Y(src.y());
    if (any)
        return KZIC_PGNMOV::trs_QxCodToPgn_X(src.x());
    return QString();
}

QString TKZICBoard::piece_Text(int32_t type, QPoint src, QPoint dst, bool eat)
{
    switch (type) {
    case KZIC_ST_PAWN: return get_PgnDsc_Bing(src, dst, eat);
    case KZIC_ST_ROOK: return get_PgnDsc_Che(src, dst, eat);
    case KZIC_ST_QUEEN: return get_PgnDsc_Hou(src, dst, eat);
    case KZIC_ST_BISHOP: return get_PgnDsc_Xiang(src, dst, eat);
    case KZIC_ST_KNIGHT: return get_PgnDsc_Ma(src, dst, eat);
    case KZIC_ST_KING: return get_PgnDsc_King(src, dst, eat);
    default: return QString();
    }
}

QString TKZICBoard::get_PgnDsc_Bing(QPoint src, QPoint dst, bool eat)
{
    QString t;
    // A capturing pawn is named by the file it leaves: (4,3) takes on (3,2) reads "exd6".
    if (eat)
        t = KZIC_PGNMOV::trs_QxCodToPgn_X(src.x()) + QLatin1Char('x');
    return t + KZIC_PGNMOV::trs_QxCodToPgn(dst);
}

namespace {
QString officer(const QString &letter, const QString &dis, QPoint dst, bool eat)
{
    return letter + dis + (eat ? QStringLiteral("x") : QString()) + KZIC_PGNMOV::trs_QxCodToPgn(dst);
}
} // namespace

QString TKZICBoard::get_PgnDsc_Che(QPoint src, QPoint dst, bool eat)
{
    // The colour comes from the square itself; a src off the board gives 0 instead of an index
    // outside the array.
    const int32_t col = CKZICLogicDef::is_OnBoard(src) ? the_borad[src.x()][src.y()].c_col : 0;
    return officer(QStringLiteral("R"), disambiguation(src, dst, KZIC_ST_ROOK, col), dst, eat);
}

QString TKZICBoard::get_PgnDsc_Hou(QPoint src, QPoint dst, bool eat)
{
    const int32_t col = CKZICLogicDef::is_OnBoard(src) ? the_borad[src.x()][src.y()].c_col : 0;
    return officer(QStringLiteral("Q"), disambiguation(src, dst, KZIC_ST_QUEEN, col), dst, eat);
}

QString TKZICBoard::get_PgnDsc_Xiang(QPoint src, QPoint dst, bool eat)
{
    const int32_t col = CKZICLogicDef::is_OnBoard(src) ? the_borad[src.x()][src.y()].c_col : 0;
    return officer(QStringLiteral("B"), disambiguation(src, dst, KZIC_ST_BISHOP, col), dst, eat);
}

QString TKZICBoard::get_PgnDsc_Ma(QPoint src, QPoint dst, bool eat)
{
    const int32_t col = CKZICLogicDef::is_OnBoard(src) ? the_borad[src.x()][src.y()].c_col : 0;
    return officer(QStringLiteral("N"), disambiguation(src, dst, KZIC_ST_KNIGHT, col), dst, eat);
}

// A colour has one king, so no twin has to be told apart and src is not needed.
QString TKZICBoard::get_PgnDsc_King(QPoint, QPoint dst, bool eat)
{
    return officer(QStringLiteral("K"), QString(), dst, eat);
}

void TKZICBoard::do_PawnChange_Chk(int32_t code)
{
    if (Is_BeTrsPgnQP || play_history.stone_movs_pgn.isEmpty())
        return;
    if (code == KZIC_MV_CHECK)
        play_history.stone_movs_pgn.last()->pgn_dsc += QLatin1Char('+');
    else if (code == KZIC_MV_KILLKING)
        play_history.stone_movs_pgn.last()->pgn_dsc += QLatin1Char('#');
}

void TKZICBoard::do_PgnLastMove_Rst(int32_t winner, bool isStalemate, bool isDraw)
{
    if (Is_BeTrsPgnQP || play_history.stone_movs_pgn.isEmpty())
        return;
    QString &t = play_history.stone_movs_pgn.last()->pgn_dsc;
    if (isStalemate || isDraw) {
        if (isStalemate)
            t += QLatin1Char('{') + tenroText(QStringLiteral("MSG_CHSBIHE")) + QLatin1Char('}');
        t += QStringLiteral("  1/2-1/2");
        return;
    }
    // A mate may already carry the check sign, which is turned into the mate sign rather than
    // followed by it: "Qh5+" ends as "Qh5#  1-0". A text that already has '#' does not get a
    // second one.
    if (t.contains(QLatin1Char('+')))
        t.replace(QLatin1Char('+'), QLatin1Char('#'));
    else if (!t.contains(QLatin1Char('#')))
        t += QLatin1Char('#');
    t += winner == KZIC_COL_WHITE ? QStringLiteral("  1-0") : QStringLiteral("  0-1");
}
