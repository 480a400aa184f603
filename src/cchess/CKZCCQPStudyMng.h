#pragma once
#include "CKZCCQiPu.h"
#include "CKZCCShowManagerInterface.h"

#include <memory>

template <class M> struct TQPStudyNav;

class ICCStudyHost;
class TKZHanvoSmcDgm;

// Study board modes (Mng_Mode).
enum : int32_t {
    KZCC_QPMODE_NONE = -1,
    KZCC_QPMODE_RECORD = 1,
    KZCC_QPMODE_STUDY = 2,
    KZCC_QPMODE_SETUP = 3,
};

// The board of the study dialog and the record viewer: replays one record, lets the user play
// a variation from the position reached and put letter marks on points, or build a position
// piece by piece, and turns the study into a diagram.
class TKZCCQPStudyMng : public TKZCCShowManagerInterface
{
public:
    static constexpr int32_t MAX_MARKS = 26;
    static constexpr int32_t VIEWER_ROOM = -202;

    TKZCCQPStudyMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr,
                    ICCStudyHost *studyHost = nullptr);
    ~TKZCCQPStudyMng() override;

    // ---- loading; a failed load leaves record, mode and board as they were
    bool Load_QPFile(const QString &filename);
    bool Load_QPString(const QString &qpstr, bool jumptoend);
    bool Load_QPObject(const TKZCCQiPu *qpobj, bool jumptoend);
    bool Load_QPScmDmInfo(const TKZHanvoSmcDgm *scminfo);

    // ---- navigation; each answers whether it did something
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_QP_goJump(int32_t stidx);

    // ---- study and set-up
    bool do_BeginStudy();
    bool do_EndStudy();
    void clear_Board();
    bool set_AddToBoardStone(const CSCCStone *st);
    void clear_AddMark();
    std::unique_ptr<TKZHanvoSmcDgm> get_NowScmDgm() const;

    // ---- display
    void toShow_QPStdStpNote(const QString &showstr);
    void to_PaintAddMark();
    void to_PaintBoardCod();
    void to_ResizeBdSize();

    // A click on a board point (the display cell already turned); public for tests.
    void click_Point(const QPoint &bp);
    int32_t record_Moves() const { return int32_t(Manul_Chs->stone_id.size()); }

    KZCCStoneList St_BoardStones;
    KZCCMovPsList St_AddMoves;
    std::unique_ptr<TKZCCQiPu> Manul_Chs;
    int32_t Index_QPStep = -1;
    int32_t Index_StdStep = -1;
    QList<KZCC_MARK> Add_Marks;
    int32_t add_mode = -1;
    CSCCStone add_stone;
    ICCStudyHost *Study_Host = nullptr;

private:
    friend struct TQPStudyNav<TKZCCQPStudyMng>;

    void set_StartPosition();
    // Steps after a record was taken: start position, the moves the board accepts, where to stay.
    void load_Taken(bool jumptoend);
    bool logic_Next();
    void take_BackStudy(int32_t count);
    bool undo_SetupStone();
    void place_Mark(const QPoint &bp);
    void add_StoneAt(const QPoint &bp);
    void draw_Marks(const QList<KZCC_MARK> &marks);
    void ShowCtrl_MouseDown(QMouseEvent *e);
    void ShowCtrl_MouseMove(QMouseEvent *e);
};
