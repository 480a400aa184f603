/*
 * Holds the vocabulary the chess code shares: number codes for colours, pieces, move results and
 * draw marks, plain records for pieces, moves and game data, and helpers for squares and move
 * texts. The enumerations have no names and are based on int32_t, so the codes travel as plain
 * integers and the compiler does not catch a colour passed as a type. Squares are QPoint values,
 * and is_OnBoard is the test to make before one of them indexes an 8 by 8 board.
 */
#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>

// Codes of international chess. Squares are (file 0-7, row 0-7) with row 0 = rank 8.
enum : int32_t {
    KZIC_COL_NONE = 0,
    KZIC_COL_WHITE = 1,
    KZIC_COL_BLACK = 2,
};

// The values are relied on elsewhere: the FEN routines use them, less one, as positions in
// "kqbnrp", and doSRule_SBoard tests the range from queen to pawn to leave out kings and empty
// squares. Renumbering would break both.
enum : int32_t {
    KZIC_ST_NONE = 0,
    KZIC_ST_KING = 1,
    KZIC_ST_QUEEN = 2,
    KZIC_ST_BISHOP = 3,
    KZIC_ST_KNIGHT = 4,
    KZIC_ST_ROOK = 5,
    KZIC_ST_PAWN = 6,
};

// Move result codes; 10-13 double as promotion codes.
enum : int32_t {
    KZIC_MV_ILLEGAL = -1,
    KZIC_MV_NORMAL = 1,
    KZIC_MV_EAT = 2,
    KZIC_MV_CHECK = 3,
    // This is the code for which do_PawnChange_Chk writes '#'; KZIC_MV_MATE adds nothing there.
    KZIC_MV_KILLKING = 4,
    KZIC_MV_VIOLATION = 5,
    KZIC_MV_STALEMATE = 6,
    KZIC_MV_MATE = 7,
    KZIC_MV_CASTLE = 8,
    KZIC_MV_PROMOTE = 9,
    KZIC_PWCHG_QUEEN = 10,
    KZIC_PWCHG_ROOK = 11,
    KZIC_PWCHG_KNIGHT = 12,
    KZIC_PWCHG_BISHOP = 13,
    KZIC_MV_RULEDRAW = 14,
};

// Draw-rule marks: 101-1000 notes, above 1000 determinations.
enum : int32_t {
    KZIC_SR_NONE = 0,
    KZIC_SR_NT_FIFTY = 101,
    KZIC_SR_NT_REPEAT = 102,
    KZIC_SR_DD_FIFTY = 1001,
    KZIC_SR_DD_REPEAT = 1002,
    KZIC_SR_DD_TWOKNIGHTS = 1003,
    KZIC_SR_DD_MINOR = 1004,
};

// A default stone is an empty square. Its c_pos is then (0,0), a real corner, so emptiness has to
// be judged by type and colour and not by the position.
struct KZIC_Stone
{
    int32_t c_type = 0;
    QPoint c_pos;
    int32_t c_col = 0;
};

// The squares default to (0,0), unlike those of TKZICMvRcd, which start off the board; a fresh
// record therefore looks like a move from a8 to a8.
struct KZIC_MOVPOS
{
    QPoint src_pos;
    QPoint dst_pos;
    bool is_chk = false;
    bool is_kcmv = false;
    int32_t pwn_chg = 0;
    QString stp_note;
};

struct KZIC_MARK
{
    QPoint mk_pos;
    QString mk_val;
};

struct KZIC_GAMEINFO
{
    QString wt_id, wt_name, wt_faceid, wt_level;
    QString bk_id, bk_name, bk_faceid, bk_level;
    QString gm_name;
    int32_t gm_type = 0;
    int32_t gm_lmttm = 0;
    int32_t gm_stplmtm = 0;
    int32_t gm_lmtsec = 0;
    int32_t gm_lmtsecct = 0;
    int32_t gm_hdcap = 0;
    bool gm_canRegret = false;
    QString gm_otherinfo;
    QString gm_result;
};

struct KZIChsQPList_Info
{
    QString ichsqp_id;
    QString ichsqp_dt;
    QString ichsqp_wtuserid;
    QString ichsqp_wtnick;
    int32_t ichsqp_wtlevel = 0;
    QString ichsqp_bkuserid;
    QString ichsqp_bknick;
    int32_t ichsqp_bklevel = 0;
    int32_t ichsqp_gmtype = 0;
    QString ichsqp_result;
};

// The levels are texts here, whereas KZIChsQPList_Info keeps them as numbers.
struct KZICVRGmQPList_Info
{
    QString ichsqp_id;
    QString ichsqp_dt;
    QString ichsqp_gmname;
    QString ichsqp_wtname;
    QString ichsqp_wtlevel;
    QString ichsqp_bkname;
    QString ichsqp_bklevel;
    QString ichsqp_result;
    int32_t ichsqp_dgmcount = 0;
};

// A piece found while looking for same-kind pieces (move-text disambiguation).
class TKZICStone
{
public:
    // The arguments run type, square, colour, while the members are declared type, colour, square.
    TKZICStone(int32_t type, QPoint pos, int32_t col) : c_type(type), c_col(col), c_pos(pos) { }
    int32_t c_type = 0;
    int32_t c_col = 0;
    QPoint c_pos;
};

// One move as the repetition rule compares it.
class TKZICMvRcd
{
public:
    TKZICMvRcd() : src_pos(-1, -1), dst_pos(-1, -1) { }
    // The promotion code comes before the flags and dst comes last. Integers and bools convert to
    // each other silently, so swapped arguments would still compile.
    TKZICMvRcd(QPoint src, int32_t pwchg, bool kcmv, bool chk, QPoint dst)
        : src_pos(src), dst_pos(dst), is_chk(chk), is_kcmv(kcmv), pwn_chg(pwchg)
    {
    }
    TKZICMvRcd(QPoint src, QPoint dst) : src_pos(src), dst_pos(dst) { }
    explicit TKZICMvRcd(const KZIC_MOVPOS &mv)
        : src_pos(mv.src_pos), dst_pos(mv.dst_pos), is_chk(mv.is_chk), is_kcmv(mv.is_kcmv), pwn_chg(mv.pwn_chg),
          stp_note(mv.stp_note)
    {
    }

    // Same squares; flags, code and note are not compared.
    bool is_EqualPos(const TKZICMvRcd *other) const
    {
        // A null other counts as unequal, so callers need no check of their own.
        return other && other->src_pos == src_pos && other->dst_pos == dst_pos;
    }

    QPoint src_pos;
    QPoint dst_pos;
    bool is_chk = false;
    bool is_kcmv = false;
    int32_t pwn_chg = 0;
    QString stp_note;
};

// The text of one move in algebraic notation, with the square and piece-letter routines.
class KZIC_PGNMOV
{
public:
    // Being explicit, it keeps a plain QString from turning into a move text unnoticed.
    explicit KZIC_PGNMOV(const QString &dsc = QString()) : pgn_dsc(dsc) { }
    QString pgn_dsc;
    QString pgn_note;

    static QString trs_QxCodToPgn_X(int32_t x);
    static QString trs_QxCodToPgn_Y(int32_t y);
    static QString trs_QxCodToPgn(QPoint pos);
    static QString trs_StType_QxToPgn(int32_t type);
    static QString trs_QXIcStToPgn_Fen(const KZIC_Stone &st);
};

// Lists of objects own their objects.
using TKZICStoneList = QList<TKZICStone *>;
using TKZICPgnMovList = QList<KZIC_PGNMOV *>;
using TKZICMvRcdList = QList<TKZICMvRcd *>;

namespace CKZICLogicDef {
inline bool is_OnBoard(int32_t x, int32_t y)
{
    return x >= 0 && x < 8 && y >= 0 && y < 8;
}
inline bool is_OnBoard(QPoint p)
{
    return is_OnBoard(p.x(), p.y());
}

QString get_PgnResultStr(int32_t rst);
// Includes the stone's own square, so the_borad may be indexed by c_pos after a true result. It
// also tells a real capture in dead_rec from the blank entry of a quiet move.
inline bool is_ValidStone(const KZIC_Stone &st)
{
    return st.c_type >= 1 && st.c_type <= 6 && (st.c_col == 1 || st.c_col == 2) && is_OnBoard(st.c_pos);
}
bool is_SamePos(QPoint a, QPoint b);
QPoint get_FlipPos(QPoint p);
QPoint get_FlipPosXY(int32_t x, int32_t y);
// Any value other than the two colours gives -1 and not KZIC_COL_NONE.
inline int32_t get_OtherColor(int32_t col)
{
    return col == KZIC_COL_WHITE ? KZIC_COL_BLACK : col == KZIC_COL_BLACK ? KZIC_COL_WHITE : -1;
}
QString get_SRuleNoteStr(int32_t mark);

// The lists hold raw pointers, which QList does not delete, so these routines free the objects,
// then the list, and null the caller's pointer.
void free_StoneList(TKZICStoneList *&list);
void free_PgnMovList(TKZICPgnMovList *&list);
void free_MvRcdList(TKZICMvRcdList *&list);
} // namespace CKZICLogicDef
