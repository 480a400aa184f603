#pragma once
#include "CKZICQiPu.h"
#include "CKZICShowManagerInterface.h"

#include <memory>

template <class M> struct TQPStudyNav;

class IICStudyHost;
class TKZHanvoSmcDgm;

// Study modes.
enum : int32_t {
    KZIC_QPMODE_NONE = -1,
    KZIC_QPMODE_RECORD = 1,
    KZIC_QPMODE_STUDY = 2,
    KZIC_QPMODE_SETUP = 3,
};

// The board of the record study dialog and the record viewer: replays one record, lets the user
// play a variation of his own from the position reached and put letter marks on squares, or
// build a position piece by piece, and turns the study into a diagram.
class TKZICQPStudyMng : public TKZICShowManagerInterface
{
public:
    TKZICQPStudyMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host = nullptr,
                    IICStudyHost *studyHost = nullptr);
    ~TKZICQPStudyMng() override;

    // ---- loading
    bool Load_QPFile(const QString &fileName, bool jumpToEnd);
    bool Load_QPString(const QString &text, bool jumpToEnd);
    bool Load_QPObject(const TKZICQiPu *record, bool jumpToEnd);
    bool Load_QPScmDmInfo(const TKZHanvoSmcDgm *dgm);

    // ---- navigation; each answers whether it did something
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_QP_goJump(int32_t index);

    // ---- study
    bool do_BeginStudy();
    bool do_EndStudy();
    std::unique_ptr<TKZHanvoSmcDgm> get_NowScmDgm() const;

    // ---- set-up and marks
    void clear_Board();
    bool set_AddToBoardStone(const KZIC_Stone &st);
    void clear_AddMark();
    void to_PaintAddMark();
    void toShow_QPStdStpNote(const QString &text);
    void to_ResizeBdSize();

    // ---- mouse on the painter's top layer (pixels of that layer)
    void ctl_StMKLayerMouseDown(int32_t x, int32_t y);
    void ctl_StMKLayerMouseMove(int32_t x, int32_t y);
    void ctl_StMKLayerMouseLeave();

    QList<KZIC_Stone> St_BoardStones;
    QList<KZIC_MOVPOS> St_AddMoves;
    std::unique_ptr<TKZICQiPu> Manul_Chs;
    int32_t Index_QPStep = -1;
    int32_t Index_StdStep = -1;
    QList<KZIC_MARK> Add_Marks;
    int32_t add_mode = -1;
    KZIC_Stone add_stone;
    IICStudyHost *Study_Host = nullptr;

private:
    friend struct TQPStudyNav<TKZICQPStudyMng>;

    // Steps after a record has been taken: start position, PGN text, where the board stays.
    void load_Taken(bool keepMarks, bool jumpToEnd, bool buildPgn);
    void set_StartPosition();
    int32_t record_Moves() const { return int32_t(Manul_Chs->stone_id.size()); }
    // One record move without drawing; false when the board refuses it.
    bool logic_Next();
    void take_BackStudy(int32_t count);
    void place_Mark(QPoint b);
    void add_StoneAt(QPoint b);
    void draw_Marks(const QList<KZIC_MARK> &marks);
};
