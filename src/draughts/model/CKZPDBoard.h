#pragma once
#include "CKZPDHistory.h"
#include "CKZPDLogicDef.h"

#include <QList>
#include <QPoint>
#include <array>
#include <deque>
#include <memory>
#include <vector>

class TKZPDQiPu;
namespace CKZPDBoard {
struct TCapSearch;
}

// The rules engine of international draughts: the board, the legal moves of the side to move
// with the compulsory longest capture, playing and taking back moves, and the board state that
// drives the end-game draw counts.
class TKZPDBoard
{
    friend struct CKZPDBoard::TCapSearch;

public:
    // One legal move: a plain move, or a capture path with one of its end squares.
    struct TPDLegalMove
    {
        QPoint src;
        QPoint dst;
        qsizetype eat_idx = -1; // index into now_eatmvlst, -1 for a plain move
    };

    std::array<TPDStone, 100> the_board;
    TKZPDHistory play_history;
    int32_t now_col = -1;
    QList<TPDStone *> now_stmvlst;
    QList<TPDMvPsMk> now_eatmvlst;
    QList<QPoint> now_stcmvallpts;
    QList<TPDStone *> nowstlist_wt;
    QList<TPDStone *> nowstlist_bk;
    int32_t nowboard_sts = PDBDSTS_NORMAL;

    TKZPDBoard();
    ~TKZPDBoard();
    TKZPDBoard(const TKZPDBoard &) = delete;
    TKZPDBoard &operator=(const TKZPDBoard &) = delete;

    TPDStone *stone_At(const QPoint &pt)
    {
        return CKZPDLogicDef::is_PdBdPt(pt) ? &the_board[pt.x() * 10 + pt.y()] : nullptr;
    }
    const TPDStone *stone_At(const QPoint &pt) const
    {
        return CKZPDLogicDef::is_PdBdPt(pt) ? &the_board[pt.x() * 10 + pt.y()] : nullptr;
    }

    void clear_BDPsData();
    void clear_Board();
    void ini_StoneToBoard();
    void ini_StoneToBoard(const QList<TPDStone> *stnlist, bool iswtfst);
    QList<TPDStone> get_NowBoardStones() const;
    bool is_BdEmpty() const;
    bool is_HasNoRoad() const;
    bool is_NowStNoRoad() const { return is_HasNoRoad(); }
    bool is_StAllKilled(int32_t stcol) const;
    bool can_SelStone(const QPoint &pt) const;
    bool can_StMovToDst(const QPoint &srcpt, const QPoint &dstpt) const;
    bool is_InCanMvStList(const TPDStone *stn) const;
    bool is_InCanMvStList(const QPoint &pt) const;
    void set_StnCanMv(const TPDStone *stn);
    TPDStone *getStone_OnlyCMv();
    QPoint getStone_OnlyDst() const;
    int32_t get_NowBdSts() const;
    static int32_t get_IsBdSts_InSts(const QList<TPDStone *> *stlist);
    void doSet_StnToList();

    void parse_StMov(int32_t stcol);
    void parse_StMov(const QPoint &stpt);
    void parse_MaxRoad(std::deque<TPDMvPsMk> &rlst1, std::deque<TPDMvPsMk> &rlst2);
    void parse_OCMvSts();
    const TPDMvPsMk *get_EatMvBySrcDst(const QPoint &srcpt, const QPoint &dstpt) const;
    bool is_NowMvSrcPt(const QPoint &pt) const;

    int32_t doMvStn_Dt(const QPoint &srcpt, const QPoint &dstpt, bool ndparsnext);
    int32_t doMvStn_Dt(const TPDMvPsMk *mvobj, const QPoint &dstpt, bool ndparsnext);
    int32_t doMvStn_Dt(const TPDPdnDsc *pdnobj, bool ndparsnext);
    int32_t doMvStn_NoEat(const QPoint &srcpt, const QPoint &dstpt, bool ndparsnext);
    const TPDMvPsMk *get_MvDscWithPdn(const TPDPdnDsc *pdnobj);
    // The last move's record, removed from the history; null when there is none.
    std::unique_ptr<TPdMvMkClrIf> doMvStn_BackOne();

    // Sets up the record's position and plays all its moves, each by the side to move under the
    // rules of its whole position (stricter than a move from the game). A move that cannot be
    // played leaves the board at the set-up position, never at a part of the game: its index is
    // returned, else -1.
    qsizetype ini_StoneByQiPu(const TKZPDQiPu &qp);

    // Every legal move of the side to move once: captures that differ only in the order of the
    // captured pieces count as one.
    QList<TPDLegalMove> get_NowLegalMoves() const;
    // The plain-move destinations of a piece (men forward, kings along free diagonals).
    QList<QPoint> get_PlainDsts(const TPDStone *stn) const;

private:
    int32_t canMvDrtPt_BN(const TPDStone &st, const QPoint &step, const TPDMvPsMk *path) const;
    int32_t canMvDrtPt_KG(const TPDStone &st, const QPoint &step, QPoint *enemy) const;
    int32_t canMv_Stone(const TPDStone *stobj) const;
    void runCaptureSearch(TPDStone *piece, std::deque<TPDMvPsMk> &roots, std::deque<TPDMvPsMk> &alts);
    void psEtMvAll_BN(TPDStone &orst, TPDMvPsMk &ormvk, std::deque<TPDMvPsMk> &alts);
    void psEtMvAll_KG(TPDStone &orst, TPDMvPsMk &root, std::deque<TPDMvPsMk> &alts);
    void psEtMvAll_KG_ODrt(TPDStone &orst, TPDMvPsMk &path, const QPoint &dir, std::deque<TPDMvPsMk> &alts);
    void fillStoneLists();
    void doPromote(TPDStone *st, TPdMvMkClrIf &rec);
    bool isEmptyPt(const QPoint &pt) const
    {
        const TPDStone *s = stone_At(pt);
        return s && !s->is_RealStone();
    }

    // Masks of the board over bits x * 11 + y: the gap at y = 10 keeps a diagonal step from
    // wrapping to the next column.
    using TMask = unsigned __int128;
    // The squares as this board last wrote or read them, with their masks: a generation trusts
    // the masks only while the public squares still equal them, so that a change made in place
    // by a caller is seen.
    std::array<TPDStone, 100> shadow_board{};
    TMask sh_wt = 0, sh_bk = 0, sh_kg = 0;
    // The same per bit, from bit -26 on: 0 free, the colour of a piece, 3 off the board; a ray
    // walks it faster than the masks.
    std::array<uint8_t, 176> sh_cell;
    bool sh_regular = true; // every piece knows its own square
    void sync_Shadow();
    void touch_Square(const TPDStone *sq);
    void gen_Masks(int32_t stcol, int32_t lstSts);
    void gen_Scan(int32_t stcol, int32_t lstSts);
    void search_Captures(int32_t stcol, TMask cand);

    // The lists of a position found once, for the same position met again (a search takes a
    // move back and generates its position anew). One slot per history length, used only for
    // the same pieces, side and last board state.
    struct TGenSlot
    {
        bool valid = false;
        int32_t col = -1;
        int32_t lst_sts = -1;
        int32_t board_sts = PDBDSTS_NORMAL;
        TMask wt = 0, bk = 0, kg = 0;
        QList<TPDStone *> wt_lst, bk_lst, stmv;
        QList<QPoint> pts;
        QList<TPDMvPsMk> eat;
    };
    TGenSlot *gen_Slot();
    std::vector<TGenSlot> gen_cache;
    std::deque<TPDMvPsMk> cap_roots, cap_alts; // capture search scratch of the scanning search
    // One capture path of the masks' search, in bits: its record number orders the paths as the
    // scanning search lists them.
    struct TCapLeaf
    {
        uint32_t key = 0;
        uint8_t src = 0, n = 0, nnm = 0;
        uint8_t eats[32], stops[32], nm[10]; // only inner squares can be taken: at most 32
        TMask eat_mask = 0, nm_mask = 0;
    };
    std::vector<TCapLeaf> cap_leaves; // the longest captures found by the masks' search
    // Capture paths made lately, by a hash of their squares: a capture that stays on the board
    // over the next moves is listed again without allocating its lists.
    struct TPathKeep
    {
        bool valid = false;
        uint64_t hash = 0;
        TPDMvPsMk path;
    };
    std::vector<TPathKeep> path_keep;
    // The lists get_NowLegalMoves hands out, one per history length: refilled in place once the
    // caller's copy is gone.
    mutable std::vector<QList<TPDLegalMove>> legal_pool;
};
