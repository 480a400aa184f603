/*
 * Puts a position on the board, from the normal line-up, a list of pieces, single additions or a
 * FEN text, and writes the current position back as FEN. The loads of a whole position start with
 * clear_Board, so that no history, castling slot or en-passant chance of the former game reaches
 * the new one. Besides the_borad they fill the king squares, the Have_King flags and the castling
 * slots in Lst_Pst and Lst_MvCt, which get_NowFenString later reads to tell the rights.
 * copy_OneBoard stands apart and takes over the squares alone.
 */
#include "CKZICBoard.h"

#include <QStringList>

#include <cstdlib>

namespace {
const KZIC_Stone kNoStone{};
}

// The FEN texts PgnStr_Fen and PgnStr_Fen_KCMV are not touched here, so the callers that load a
// position clear or rewrite them themselves.
void TKZICBoard::clear_Board()
{
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y)
            the_borad[x][y] = kNoStone;
    add_stones.clear();
    play_history.clear_allcont();
    // The slots are kept per move of the history, so both have to be emptied together.
    slots_Before.clear();
    Have_King_W = Have_King_B = false;
    WHITEJIANG_POS = BKJIANG_POS = QPoint(-1, -1);
    Lst_Pst.fill(QPoint(-1, -1));
    Lst_MvCt.fill(0);
    SRule_LstDd = 0;
    // Without this an en-passant chance from an earlier FEN would still stand before the first
    // move of the next game.
    have_StartLast = false;
    start_LastMove = KZIC_MOVPOS();
}

void TKZICBoard::ini_StoneToBoard()
{
    clear_Board();
    PgnStr_Fen.clear();
    PgnStr_Fen_KCMV.clear();
    static const int32_t back[8] = {KZIC_ST_ROOK, KZIC_ST_KNIGHT, KZIC_ST_BISHOP, KZIC_ST_QUEEN,
                                    KZIC_ST_KING, KZIC_ST_BISHOP, KZIC_ST_KNIGHT, KZIC_ST_ROOK};
    // Row 0 is rank 8, so Black's officers go on row 0 and White's on row 7; the white king on e1
    // is (4,7).
    for (int32_t x = 0; x < 8; ++x) {
        the_borad[x][0] = KZIC_Stone{back[x], QPoint(x, 0), KZIC_COL_BLACK};
        the_borad[x][1] = KZIC_Stone{KZIC_ST_PAWN, QPoint(x, 1), KZIC_COL_BLACK};
        the_borad[x][6] = KZIC_Stone{KZIC_ST_PAWN, QPoint(x, 6), KZIC_COL_WHITE};
        the_borad[x][7] = KZIC_Stone{back[x], QPoint(x, 7), KZIC_COL_WHITE};
    }
    WHITEJIANG_POS = QPoint(4, 7);
    BKJIANG_POS = QPoint(4, 0);
    Have_King_W = Have_King_B = true;
    Lst_Pst = {QPoint(0, 7), QPoint(4, 7), QPoint(7, 7), QPoint(0, 0), QPoint(4, 0), QPoint(7, 0)};
    Lst_MvCt.fill(0);
}

void TKZICBoard::ini_BoardByAddStones(const QList<KZIC_Stone> *stones)
{
    clear_Board();
    PgnStr_Fen.clear();
    PgnStr_Fen_KCMV.clear();
    if (!stones || stones->isEmpty())
        return;
    for (const KZIC_Stone &s : *stones) {
        // Set-up lists come from records and the network: a piece that is no piece is skipped.
        if (!CKZICLogicDef::is_ValidStone(s))
            continue;
        // The piece is stored by its own c_pos, which is_ValidStone has just found to be on the
        // board. If two entries name one square, the later one stays there.
        the_borad[s.c_pos.x()][s.c_pos.y()] = s;
        if (s.c_type == KZIC_ST_KING) {
            if (s.c_col == KZIC_COL_WHITE) {
                WHITEJIANG_POS = s.c_pos;
                Have_King_W = true;
                Lst_Pst[1] = s.c_pos;
            } else if (s.c_col == KZIC_COL_BLACK) {
                BKJIANG_POS = s.c_pos;
                Have_King_B = true;
                Lst_Pst[4] = s.c_pos;
            }
        }
    }
    Lst_MvCt.fill(0);
    // Reads the_borad, so it has to follow the loop that fills it.
    build_SetupFen();
}

// Copies the 64 squares only: king squares, Have_King flags, castling slots and history remain
// those of this board. A null other changes nothing.
void TKZICBoard::copy_OneBoard(const TKZICBoard *other)
{
    if (!other)
        return;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y)
            the_borad[x][y] = other->the_borad[x][y];
}

// Adds one piece during set-up and returns false with the board unchanged if the square is taken
// or off the board, the codes are out of range, the colour already has a king, or a pawn would
// stand on a first or last row.
bool TKZICBoard::add_OneStoneInBD(const KZIC_Stone &st, QPoint pos)
{
    if (!CKZICLogicDef::is_OnBoard(pos) || st.c_type <= 0 || st.c_type > 6
        || (st.c_col != KZIC_COL_WHITE && st.c_col != KZIC_COL_BLACK) || is_Occupied(pos.x(), pos.y()))
        return false;
    if (st.c_type == KZIC_ST_KING) {
        const bool white = st.c_col == KZIC_COL_WHITE;
        if (white ? (Have_King_W || CKZICLogicDef::is_OnBoard(WHITEJIANG_POS))
                  : (Have_King_B || CKZICLogicDef::is_OnBoard(BKJIANG_POS)))
            return false;
        (white ? Have_King_W : Have_King_B) = true;
        king_Pos(st.c_col) = pos;
        Lst_Pst[white ? 1 : 4] = pos;
    }
    // The king's fields have already been written at this point, but a refusal here concerns pawns
    // only, so none of them has to be undone.
    if (st.c_type == KZIC_ST_PAWN && (pos.y() == 0 || pos.y() == 7))
        return false;
    KZIC_Stone placed = st;
    // The piece takes the square it is put on, not the one it came with, because
    // del_LastAddOneStone later empties the square named by c_pos.
    placed.c_pos = pos;
    the_borad[pos.x()][pos.y()] = placed;
    add_stones.append(placed);
    return true;
}

// Undoes add_OneStoneInBD, last piece first, and hands the piece back in st. With no piece left to
// take back, st gets type and colour -1. Taking off a king also frees its flag, square and
// castling slot, so that a king of that colour can be added again.
void TKZICBoard::del_LastAddOneStone(KZIC_Stone &st)
{
    const KZIC_Stone none{-1, QPoint(-1, -1), -1};
    if (add_stones.isEmpty()) {
        st = none;
        return;
    }
    const KZIC_Stone last = add_stones.takeLast();
    if (!CKZICLogicDef::is_OnBoard(last.c_pos)) {
        st = none;
        return;
    }
    st = last;
    the_borad[last.c_pos.x()][last.c_pos.y()] = kNoStone;
    if (last.c_type == KZIC_ST_KING) {
        const bool white = last.c_col == KZIC_COL_WHITE;
        (white ? Have_King_W : Have_King_B) = false;
        king_Pos(last.c_col) = QPoint(-1, -1);
        Lst_Pst[white ? 1 : 4] = QPoint(-1, -1);
    }
}

// Returns 1 when both kings are placed and -2 otherwise, so the result must be compared and not
// used as a truth value.
int32_t TKZICBoard::is_ValidAddStones() const
{
    return Have_King_W && Have_King_B ? 1 : -2;
}

// ---- FEN ----

namespace {
// Walks from row 0 (rank 8) down and counts empty squares until a piece or the row's end writes
// the count. A row with just a white pawn on the e-file counts 4, writes "4P", then counts 3 and
// ends as "4P3".
QString placementOf(const KZIC_Stone (&b)[8][8])
{
    QString out;
    for (int32_t y = 0; y < 8; ++y) {
        int32_t run = 0;
        for (int32_t x = 0; x < 8; ++x) {
            const QString l = KZIC_PGNMOV::trs_QXIcStToPgn_Fen(b[x][y]);
            if (l.isEmpty()) {
                ++run;
                continue;
            }
            if (run)
                out += QString::number(run);
            run = 0;
            out += l;
        }
        if (run)
            out += QString::number(run);
        if (y < 7)
            out += QLatin1Char('/');
    }
    return out;
}

bool isPiece(const KZIC_Stone &s, int32_t type, int32_t col)
{
    return s.c_type == type && s.c_col == col;
}
} // namespace

// A list of pieces says nothing of earlier moves, so a right is granted wherever king and rook
// both stand at home. A white king on e1 with a rook on h1 alone gives "K". Without any right the
// text stays empty rather than "-".
void TKZICBoard::build_SetupFen()
{
    PgnStr_Fen = placementOf(the_borad);
    QString kc;
    const bool wk = isPiece(the_borad[4][7], KZIC_ST_KING, KZIC_COL_WHITE);
    const bool bk = isPiece(the_borad[4][0], KZIC_ST_KING, KZIC_COL_BLACK);
    if (wk && isPiece(the_borad[7][7], KZIC_ST_ROOK, KZIC_COL_WHITE))
        kc += QLatin1Char('K');
    if (wk && isPiece(the_borad[0][7], KZIC_ST_ROOK, KZIC_COL_WHITE))
        kc += QLatin1Char('Q');
    if (bk && isPiece(the_borad[7][0], KZIC_ST_ROOK, KZIC_COL_BLACK))
        kc += QLatin1Char('k');
    if (bk && isPiece(the_borad[0][0], KZIC_ST_ROOK, KZIC_COL_BLACK))
        kc += QLatin1Char('q');
    PgnStr_Fen_KCMV = kc;
}

bool TKZICBoard::ini_BoardByFen(const QString &fen, int32_t &sidecol, QString *error)
{
    // Every refusal goes through here, so a text that fails halfway leaves a cleared board and not
    // a partly filled one. It returns false so that callers can return its result directly.
    auto fail = [&](const char *why) {
        clear_Board();
        PgnStr_Fen.clear();
        PgnStr_Fen_KCMV.clear();
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    clear_Board();
    sidecol = KZIC_COL_WHITE;
    // simplified() trims the text and reduces each run of white space to one space, so doubled
    // spaces do not produce empty fields.
    const QStringList parts = fen.simplified().split(QLatin1Char(' '));
    if (parts.size() < 2 || parts.size() > 6)
        return fail("a FEN needs at least the placement and the side to move");
    const QStringList rows = parts.at(0).split(QLatin1Char('/'));
    if (rows.size() != 8)
        return fail("the placement must have eight rows");
    // The letters stand in the order of the piece codes, so the index plus one is the type: 'n'
    // has index 3 and gives 4, the knight.
    static const QString letters = QStringLiteral("kqbnrp");
    for (int32_t y = 0; y < 8; ++y) {
        int32_t x = 0;
        for (const QChar c : rows.at(y)) {
            if (c >= QLatin1Char('1') && c <= QLatin1Char('8')) {
                x += c.unicode() - u'0';
                if (x > 8)
                    return fail("a row has more than eight squares");
                continue;
            }
            const qsizetype t = letters.indexOf(c.toLower());
            // x may be 8 after a full row; the test stops a further letter from being written
            // outside the board.
            if (t < 0 || x > 7)
                return fail("the placement holds an unknown letter or too many squares");
            const int32_t col = c.isUpper() ? KZIC_COL_WHITE : KZIC_COL_BLACK;
            const int32_t type = int32_t(t) + 1;
            if (type == KZIC_ST_PAWN && (y == 0 || y == 7))
                return fail("a pawn stands on a last row");
            if (type == KZIC_ST_KING) {
                if (col == KZIC_COL_WHITE ? Have_King_W : Have_King_B)
                    return fail("a colour has two kings");
                (col == KZIC_COL_WHITE ? Have_King_W : Have_King_B) = true;
                king_Pos(col) = QPoint(x, y);
            }
            the_borad[x][y] = KZIC_Stone{type, QPoint(x, y), col};
            ++x;
        }
        // Rows that are too long are refused inside the loop, so this catches the short ones, such
        // as "ppp4" with seven squares.
        if (x != 8)
            return fail("a row does not have eight squares");
    }
    if (!Have_King_W || !Have_King_B)
        return fail("each colour needs one king");
    const QString side = parts.at(1);
    if (side == QLatin1String("w"))
        sidecol = KZIC_COL_WHITE;
    else if (side == QLatin1String("b"))
        sidecol = KZIC_COL_BLACK;
    else
        return fail("the side to move is neither w nor b");

    // Castling rights become untouched slots; a right whose king or rook is not at home is dropped.
    Lst_Pst[1] = WHITEJIANG_POS;
    Lst_Pst[4] = BKJIANG_POS;
    // The kings start as already moved, which means no castling; an accepted letter in the rights
    // field sets the count back to 0.
    Lst_MvCt[1] = Lst_MvCt[4] = 1;
    const QString rights = parts.size() > 2 ? parts.at(2) : QStringLiteral("-");
    QString kept;
    if (rights != QLatin1String("-")) {
        for (const QChar c : rights) {
            // The index orders the letters K, Q, k, q as 0 to 3: below 2 is White, and an even
            // index is the king's side with its rook on the h-file.
            const qsizetype i = QStringLiteral("KQkq").indexOf(c);
            if (i < 0)
                return fail("the castling field holds an unknown letter");
            const bool white = i < 2;
            const int32_t row = white ? 7 : 0, col = white ? KZIC_COL_WHITE : KZIC_COL_BLACK;
            const QPoint corner((i % 2 == 0) ? 7 : 0, row);
            if (!isPiece(the_borad[4][row], KZIC_ST_KING, col)
                || !isPiece(the_borad[corner.x()][row], KZIC_ST_ROOK, col))
                continue;
            // Maps K, Q, k, q to the rook slots 2, 0, 5, 3 of Lst_Pst. Slots that get no right
            // keep the (-1,-1) set by clear_Board.
            const int32_t slot = white ? (i == 0 ? 2 : 0) : (i == 2 ? 5 : 3);
            Lst_Pst[slot] = corner;
            Lst_MvCt[white ? 1 : 4] = 0;
            if (!kept.contains(c))
                kept += c;
        }
    }
    const QString ep = parts.size() > 3 ? parts.at(3) : QStringLiteral("-");
    if (ep != QLatin1String("-")) {
        if (ep.size() != 2 || ep.at(0) < QLatin1Char('a') || ep.at(0) > QLatin1Char('h'))
            return fail("the en-passant square is malformed");
        const int32_t x = ep.at(0).unicode() - u'a';
        const bool whiteToMove = sidecol == KZIC_COL_WHITE;
        // The square lies behind a pawn of the side not to move, so it is on rank 6 with White to
        // move and on rank 3 with Black.
        if (ep.at(1) != QLatin1Char(whiteToMove ? '6' : '3'))
            return fail("the en-passant square is not behind a pawn that has just moved");
        // Rebuilds the double step that led to the square, as last_Move would otherwise have
        // nothing to show before the first move. "e6" with White to move becomes (4,1) to (4,3),
        // which is e7-e5.
        start_LastMove = KZIC_MOVPOS();
        start_LastMove.src_pos = QPoint(x, whiteToMove ? 1 : 6);
        start_LastMove.dst_pos = QPoint(x, whiteToMove ? 3 : 4);
        have_StartLast = true;
    }
    PgnStr_Fen = placementOf(the_borad);
    PgnStr_Fen_KCMV = kept;
    return true;
}

QString TKZICBoard::get_NowFenString(int32_t sidecol) const
{
    QString kc;
    // A right needs king and rook both at home with a count of 0, and the rook's slot on that
    // corner. The other rook's slot must not name the same corner, or one rook would answer for
    // both sides.
    auto right = [&](int32_t ks, int32_t rs, int32_t other, QPoint corner, int32_t col) {
        const int32_t row = corner.y();
        return Lst_MvCt[ks] == 0 && isPiece(the_borad[4][row], KZIC_ST_KING, col) && Lst_MvCt[rs] == 0
               && Lst_Pst[rs] == corner && Lst_Pst[other] != corner
               && isPiece(the_borad[corner.x()][row], KZIC_ST_ROOK, col);
    };
    if (right(1, 2, 0, QPoint(7, 7), KZIC_COL_WHITE))
        kc += QLatin1Char('K');
    if (right(1, 0, 2, QPoint(0, 7), KZIC_COL_WHITE))
        kc += QLatin1Char('Q');
    if (right(4, 5, 3, QPoint(7, 0), KZIC_COL_BLACK))
        kc += QLatin1Char('k');
    if (right(4, 3, 5, QPoint(0, 0), KZIC_COL_BLACK))
        kc += QLatin1Char('q');
    QString ep = QStringLiteral("-");
    const KZIC_MOVPOS *last = last_Move();
    // The en-passant square is given after any double step of a pawn, whether or not an enemy pawn
    // could take there. It is the midpoint of the step: e2-e4 goes from row 6 to row 4, and row 5
    // is "e3".
    if (last && CKZICLogicDef::is_OnBoard(last->dst_pos) && std::abs(last->dst_pos.y() - last->src_pos.y()) == 2
        && last->dst_pos.x() == last->src_pos.x()
        && the_borad[last->dst_pos.x()][last->dst_pos.y()].c_type == KZIC_ST_PAWN)
        ep = KZIC_PGNMOV::trs_QxCodToPgn(QPoint(last->dst_pos.x(), (last->src_pos.y() + last->dst_pos.y()) / 2));
    // The two counters are fixed at 0 and 1 and do not follow the game.
    return placementOf(the_borad) + (sidecol == KZIC_COL_BLACK ? QStringLiteral(" b ") : QStringLiteral(" w "))
           + (kc.isEmpty() ? QStringLiteral("-") : kc) + QLatin1Char(' ') + ep + QStringLiteral(" 0 1");
}
