#pragma once
#include "CKZICHistory.h"
#include "CKZICLogicDef.h"

#include <array>
#include <memory>
#include <vector>

// The international-chess rules engine: one position with its castling bookkeeping, the move
// history, the set-up pieces and the draw-rule mark. It does not know whose turn it is.
class TKZICBoard
{
public:
    TKZICBoard();
    ~TKZICBoard() = default;
    TKZICBoard(const TKZICBoard &) = delete;
    TKZICBoard &operator=(const TKZICBoard &) = delete;

    // Castling slots: white a-rook, king, h-rook, black a-rook, king, h-rook.
    std::array<QPoint, 6> Lst_Pst;
    std::array<int32_t, 6> Lst_MvCt{};
    KZIC_Stone the_borad[8][8];
    TKZICHistory play_history;
    QList<KZIC_Stone> add_stones;
    QPoint BKJIANG_POS{-1, -1};
    QPoint WHITEJIANG_POS{-1, -1};
    KZIC_MOVPOS KCMOV_Che;
    KZIC_MOVPOS KCMOV_Jiang;
    bool Have_King_W = false;
    bool Have_King_B = false;
    bool Is_BeTrsPgnQP = false;
    // Trial moves of a search (move counts) are taken back with the castling rights exactly as
    // they were; off, a take-back follows the game's slot rule.
    bool Is_SearchBack = false;
    QString PgnStr_Fen;
    QString PgnStr_Fen_KCMV;
    QString SRule_Nt;
    int32_t SRule_Mk = 0;
    int32_t SRule_LstDd = 0;

    // ---- set-up ----
    void clear_Board();
    void ini_StoneToBoard();
    void ini_BoardByAddStones(const QList<KZIC_Stone> *stones);
    void copy_OneBoard(const TKZICBoard *other);
    bool add_OneStoneInBD(const KZIC_Stone &st, QPoint pos);
    void del_LastAddOneStone(KZIC_Stone &st);
    int32_t is_ValidAddStones() const;

    // A position from a FEN text: placement, side, castling rights and the en-passant square
    // are taken; the counters are ignored. False (board cleared) for a malformed text or a
    // position without exactly one king of each colour. sidecol is 1 white or 2 black to move.
    bool ini_BoardByFen(const QString &fen, int32_t &sidecol, QString *error = nullptr);
    // FEN of the current position with its castling rights and en-passant square.
    QString get_NowFenString(int32_t sidecol) const;

    // ---- moves ----
    int32_t go_Stone(QPoint src, QPoint dst, KZIC_Stone &dead);
    int32_t go_VirtualStone(QPoint src, QPoint dst);
    void do_PawnChange(QPoint pos, const KZIC_Stone &st);
    bool go_OneBackSt(QPoint &dst, QPoint &src, KZIC_Stone &rookSrc, KZIC_Stone &rookDst, KZIC_MOVPOS &prevMove,
                      KZIC_Stone &moved, KZIC_Stone &dead);

    // ---- queries ----
    QList<QPoint> *CanMove_Stone(QPoint pos);
    bool is_WillLose(int32_t col);
    bool is_BiHe(int32_t col);
    bool is_Violation(QPoint, QPoint) const { return false; }
    QList<KZIC_Stone> *get_NowBoardStones() const;
    QList<KZIC_Stone> *get_NowBoardStones_NoKing(int32_t col) const;
    QList<QPoint> *get_OneColAllStone(int32_t col) const;
    TKZICStoneList *get_SameStone(int32_t type, int32_t col, QPoint except) const;
    void get_StoneColStr_Pgn(QPoint pos, bool &whiteFirst, QString &text) const;

    // ---- draw rules ----
    void doSRule_GMv();
    bool doSRule_SBoard();

    // ---- move texts ----
    QString get_PgnDsc_Bing(QPoint src, QPoint dst, bool eat);
    QString get_PgnDsc_Che(QPoint src, QPoint dst, bool eat);
    QString get_PgnDsc_Hou(QPoint src, QPoint dst, bool eat);
    QString get_PgnDsc_Xiang(QPoint src, QPoint dst, bool eat);
    QString get_PgnDsc_Ma(QPoint src, QPoint dst, bool eat);
    QString get_PgnDsc_King(QPoint src, QPoint dst, bool eat);
    void do_PawnChange_Chk(int32_t code);
    void do_PgnLastMove_Rst(int32_t winner, bool isStalemate, bool isDraw);

private:
    // Piece routines: make == false tests only. ep receives a pawn taken en passant.
    int32_t go_Che(QPoint src, QPoint dst, bool make);
    int32_t go_Xiang(QPoint src, QPoint dst, bool make);
    int32_t go_Hou(QPoint src, QPoint dst, bool make);
    int32_t go_Ma(QPoint src, QPoint dst, bool make);
    int32_t go_King(QPoint src, QPoint dst, bool make);
    int32_t go_Bing(QPoint src, QPoint dst, bool make, KZIC_Stone *ep);
    int32_t go_Piece(QPoint src, QPoint dst, bool make, KZIC_Stone *ep);
    bool can_KCMove(int32_t col, QPoint dst);
    // Common checks and the ending of every piece routine.
    int32_t frame_Pre(QPoint src, QPoint dst, int32_t type) const;
    // oppKing: the square of the opponent's king when it stood unattacked before this move of
    // two squares, else -1.
    int32_t frame_Post(QPoint src, QPoint dst, bool make, const KZIC_Stone *epTaken, int32_t oppKing = -1);
    bool path_Clear(QPoint src, QPoint dst) const;
    bool is_Occupied(int32_t x, int32_t y) const { return the_borad[x][y].c_type > 0 && the_borad[x][y].c_col > 0; }
    QPoint &king_Pos(int32_t col) { return col == KZIC_COL_WHITE ? WHITEJIANG_POS : BKJIANG_POS; }
    const KZIC_MOVPOS *last_Move() const;
    struct SlotState
    {
        std::array<QPoint, 6> pst;
        std::array<int32_t, 6> ct;
    };
    // before: the castling slots as they stood before the move (nullptr: the move left them alone).
    void record_Move(KZIC_MOVPOS &&mv, const KZIC_Stone &dead, const QString &text, const SlotState *before);
    int32_t go_Castling(QPoint src, QPoint dst, const KZIC_Stone &dead);
    bool temp_Legal(QPoint src, QPoint dst);
    // The mover's king is not attacked once src has gone to dst (ep: a pawn taken en passant).
    bool safe_After(QPoint src, QPoint dst, const KZIC_Stone &ep);
    // Square (file * 8 + row) of the king of colour col standing where it is recorded, else -1.
    int32_t king_Square(int32_t col) const;
    // is_WillLose(col) through marks kept for one board: marks_For() first, with the board
    // as it stands now.
    void marks_For(const KZIC_Stone (&board)[8][8]);
    bool mark_Check(int32_t col);
    // The piece at pos is the only one between its king and an enemy line piece.
    bool pinned(QPoint pos, int32_t col) const;
    QString disambiguation(QPoint src, QPoint dst, int32_t type, int32_t col);
    QString piece_Text(int32_t type, QPoint src, QPoint dst, bool eat);
    void build_SetupFen();

    QString mv_text;             // text of the move being made
    bool mv_castleChk = false;   // the castling being made gives check
    bool have_StartLast = false; // an en-passant chance given by a FEN, before the first move
    KZIC_MOVPOS start_LastMove;
    std::vector<std::unique_ptr<KZIC_PGNMOV>> spare_Pgn; // move texts taken back, for reuse
    // The castling slots before each move of the history, so that a take-back returns exactly
    // the rights the position had.
    std::vector<SlotState> slots_Before;
    // The board byte for byte as mark_Check last saw it, with the kings' squares and whether
    // each was attacked there (-1 not yet known).
    KZIC_Stone seen_Board[8][8];
    std::array<QPoint, 2> seen_King;
    std::array<int8_t, 2> seen_Check{-1, -1};
};
