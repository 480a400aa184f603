#pragma once
#include "CKZCCHistory.h"
#include "CKZCCLogicDef.h"

#include <array>

// Moves referred to by a rule predicate, newest first; an entry may be null (not present).
using KZCCMovRefList = QList<const CSCCMovPs *>;

// The Chinese-chess rules board: the position, the set-up pieces, the move history and the
// kings. It plays and takes back moves under the movement rules, refuses moves that leave the
// own king attacked or the kings facing, tells check, capture of the king and a position
// without a legal reply, and judges perpetual check, chase, repetition and the no-capture
// limit after each ordinary move. Whose turn it is is the caller's business.
class TKZCCBoard
{
public:
    TKZCCBoard();

    // ---- positions ----
    void clear_Board();
    void ini_StoneToBoard();
    // A position from a piece list (records, messages): no placement rule; pieces off the
    // board or of no real colour and kind are skipped.
    void ini_BoardByAddStones(const KZCCStoneList *stlist);
    // Set-up mode: 1 placed, 0 refused.
    int32_t add_OneStoneInBD(const CSCCStone *st, const QPoint &pos);
    CSCCStone del_LastAddOneStone();
    // -2 a king is missing, -1 the kings face each other, 1 valid.
    int32_t is_ValidAddStones() const;
    // Copies of every red and black piece, files outer and rows inner, each with its point.
    KZCCStoneList get_NowBoardStones();
    void get_OneColAllStone(int32_t stcol, QList<QPoint> *dstlist) const;
    // The content of a point; an empty record off the board.
    CSCCStone get_StoneAt(const QPoint &pos) const;

    // ---- moves ----
    int32_t go_Stone(const QPoint &scpos, const QPoint &dstpos);
    // Takes the last move back. dstst receives what its target held before, srcst the piece
    // that moved, lstmv the move before it (left alone when there is none); each may be null.
    bool go_OneBackSt(QPoint &dstpos, QPoint &srspos, CSCCStone *dstst = nullptr, CSCCStone *srcst = nullptr,
                      CSCCMovPs *lstmv = nullptr);
    bool go_OneBackSt();
    // Legal targets of the piece on the point; empty for an empty or off-board point.
    QList<QPoint> get_StoneCanGoPts(const QPoint &pos);
    // Whether the colour has at least one legal move.
    bool has_AnyLegalMove(int32_t stcol);

    bool is_MianJiang() const;
    bool is_WillLose(int32_t jgcol) const;

    // ---- rule judgements ----
    int32_t get_MvRuleInfo(QString &rupmtstr, QString &rurststr) const;
    int32_t get_NoEatRuleInfo(QString &rupmtstr, QString &rurststr) const;

    static bool is_MvEqual(const CSCCMovPs *a, const CSCCMovPs *b);
    static bool is_PtEqual(const QPoint &a, const QPoint &b);
    static bool is_Loop_3(const KZCCMovRefList *lst);
    static bool is_Loop_4(const KZCCMovRefList *lst, bool isjdgtd);
    static bool is_Loop_5(const KZCCMovRefList *lst, bool isjdgtd);
    static bool is_SingleStepChk_3(const KZCCMovRefList *lst);
    static bool is_SingleStepChk_4(const KZCCMovRefList *lst, bool ischk3);
    static bool is_SingleStepChk_5(const KZCCMovRefList *lst, bool ischk4);
    static bool is_AttackSmStone(const CSCCMovPs *a, const CSCCMovPs *b);
    static bool is_AttackSmStone_3(const KZCCMovRefList *lst);
    static bool is_AttackSmStone_4(const KZCCMovRefList *lst, bool isjdgtd);
    static bool is_AttackSmStone_5(const KZCCMovRefList *lst, bool isjdgtd);
    // Two-sided forms, not used by the judgement.
    static bool is_LoopThird(const KZCCMovRefList *la, const KZCCMovRefList *lb);
    static bool is_Loop_4(const KZCCMovRefList *la, const KZCCMovRefList *lb, bool isjdgtd);
    static bool is_Loop_5(const KZCCMovRefList *la, const KZCCMovRefList *lb, bool isjdgtd);
    static bool is_SingleStepChk_3(const KZCCMovRefList *la, const KZCCMovRefList *lb);
    // Whether the proposed move would complete a third shuttle of both sides.
    bool is_LoopThird(const QPoint &scpos, const QPoint &dstpos) const;
    bool is_SingleStepChk(const QPoint &scpos, const QPoint &dstpos) const;

    // ---- state ----
    int32_t AddStCt_Rd_Shi = 0, AddStCt_Rd_Xiang = 0, AddStCt_Rd_Ma = 0, AddStCt_Rd_Che = 0, AddStCt_Rd_Pao = 0,
            AddStCt_Rd_Bing = 0;
    int32_t AddStCt_Bk_Shi = 0, AddStCt_Bk_Xiang = 0, AddStCt_Bk_Ma = 0, AddStCt_Bk_Che = 0, AddStCt_Bk_Pao = 0,
            AddStCt_Bk_Bing = 0;
    std::array<CSCCStone, KZCC_BD_SIZE> the_borad; // index x*10+y
    KZCCStoneList add_stones;
    TKZCCHistory play_history;
    QPoint BKJIANG_POS{-1, -1};
    QPoint REDJIANG_POS{-1, -1};
    bool Have_King_R = false;
    bool Have_King_B = false;
    bool Be_SysJdg_AllRd = false;
    int32_t LastStp_ChkOrEt = 0; // history length after the last check or capture

private:
    static int idx(const QPoint &p) { return p.x() * KZCC_BD_ROWS + p.y(); }
    CSCCStone &at(const QPoint &p) { return the_borad[size_t(idx(p))]; }
    const CSCCStone &at(const QPoint &p) const { return the_borad[size_t(idx(p))]; }
    QPoint &kingPos(int32_t col) { return col == KZCC_COL_RED ? REDJIANG_POS : BKJIANG_POS; }

    // Validators: -1 refused, else 1 move, 2 capture, 3 check (applied only), 4 king taken.
    int32_t chk_KingMove(const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_ShiMove(const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_XiangMove(const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_MaMove(const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_CheMove(const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_PaoMove(const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_BingMove(const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_ByKind(int32_t kind, const QPoint &src, const QPoint &dst, bool apply);
    int32_t chk_Rules(int32_t kind, const QPoint &src, const QPoint &dst) const;
    int32_t chk_Finish(int32_t kind, const QPoint &src, const QPoint &dst, bool apply);
    int32_t try_StoneMove(const QPoint &src, const QPoint &dst) const;
    int32_t count_Between(const QPoint &a, const QPoint &b) const;
    bool is_KingAttacked(const QPoint &king, int32_t opp) const;

    // Generators of legal targets by kind; false when the point holds no piece of that kind.
    bool get_KingCanGoPts(const QPoint &pos, QList<QPoint> &pts);
    bool get_ShiCanGoPts(const QPoint &pos, QList<QPoint> &pts);
    bool get_XiangCanGoPts(const QPoint &pos, QList<QPoint> &pts);
    bool get_MaCanGoPts(const QPoint &pos, QList<QPoint> &pts);
    bool get_CheCanGoPts(const QPoint &pos, QList<QPoint> &pts);
    bool get_PaoCanGoPts(const QPoint &pos, QList<QPoint> &pts);
    bool get_BingCanGoPts(const QPoint &pos, QList<QPoint> &pts);
    bool gen_Targets(const QPoint &pos, int32_t kind, const QPoint *cands, int count, QList<QPoint> *pts);
    bool gen_Lines(const QPoint &pos, int32_t kind, QList<QPoint> *pts);
    bool is_LegalAfter(const QPoint &src, const QPoint &dst);
    bool is_LegalMove(const QPoint &src, const QPoint &dst, bool kingSafe);
    bool kings_FacingIf(int emptied, int filled) const;
    bool collect_StoneTargets(const QPoint &pos, QList<QPoint> *pts);

    bool can_AddKingAt(const QPoint &pos, int32_t col) const;
    bool can_AddShiAt(const QPoint &pos, int32_t col) const;
    bool can_AddXiangAt(const QPoint &pos, int32_t col) const;
    bool can_AddBingAt(const QPoint &pos, int32_t col) const;

    void get_AtkStoneIds(const QPoint &pos, const QList<QPoint> *pts, QList<int32_t> *ids, bool withKing) const;
    void append_Move(const CSCCMovPs &mv, const CSCCStone &former);
};
