#pragma once

#include "CKZICBocLine.h"
#include "CKZICShowManagerInterface.h"

#include <memory>

class TKZICQiPu;

// What the commentator's and the onlookers' commentary boards share: the relayed game's record
// (checked move by move), the index of the record move shown, study moves and letter marks on
// top, and the steps along the record. Always white at the bottom.
class TKZICBocMngBase : public TKZICShowManagerInterface
{
public:
    // Board states; the values travel in the state requests and their relays.
    enum : int32_t { MD_NONE = -1, MD_LIVE = 14, MD_RECORD = 15, MD_STUDY = 16, MD_OVER = 17, MD_OWNSTUDY = 18 };
    static constexpr int32_t kMaxMarks = 26;

    TKZICBocMngBase(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host);
    ~TKZICBocMngBase() override;

    std::unique_ptr<TKZICQiPu> Manul_Chs;
    int32_t Index_QPStep = -1;
    QList<KZIC_MOVPOS> St_AddMoves;
    QList<KZIC_MARK> Add_Marks;
    int32_t VRGM_REGCT = 0;
    // A relayed move could not be played: the record stops there until the next full state.
    bool Is_OutOfStep = false;

    int32_t rec_Count() const;
    // The relayed game: its start, a move (false when it does not follow) and a take-back.
    virtual void net_RmGoStart() = 0;
    virtual bool net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) = 0;
    virtual void net_RmRegret() = 0;
    // The board re-laid out, then the marks drawn again in study.
    void to_ResizeBdSize();
    void to_PaintAddMark();
    // False when there was no mark.
    bool clear_AddMark(bool needrepaint);

protected:
    // A new game or a full state: empty record at the initial position, index 0.
    void reset_Game();
    // The record is the moves that replay; false when the list stopped replaying.
    bool load_Record(const QList<KZIC_MOVPOS> &strec);
    // A relayed move appended to the record; false (and out of step) when it cannot follow.
    bool push_Relay(const KZIC_MOVPOS &mv);
    // The record's last move removed; false when there was none or the board is out of step.
    bool pop_Relay();
    // The board at record move k (clamped to the record) plus the study moves, drawn once.
    void show_At(int32_t k, const QList<KZIC_MOVPOS> &study = {});
    // Steps along the record; each returns whether the board moved.
    bool step_Next();
    bool step_NextN(int32_t n);
    bool step_Back();
    bool step_BackN(int32_t n);
    bool step_Start();
    // A study move on top of the board, animated; the move result code.
    int32_t play_Study(const KZIC_MOVPOS &mv);

    TKZICBocLine m_Line;
};
