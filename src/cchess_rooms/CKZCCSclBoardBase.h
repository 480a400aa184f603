#pragma once
#include "CKZCCQiPu.h"
#include "CKZCCShowManagerInterface.h"

#include <functional>
#include <memory>

// School board modes (Mng_Mode); the same codes travel in room snapshots and recordings.
enum : int32_t {
    SCLMD_NONE = -1,
    SCLMD_CBADD = 1,
    SCLMD_CBPLAY = 2,
    SCLMD_CBSTUDY = 3,
    SCLMD_NBPLAY = 4,
    SCLMD_NBSTUDY = 5,
    SCLMD_QP = 6,
    SCLMD_QPSTUDY = 7,
};

// A school room's whole board as a snapshot carries it.
struct TCCSclBoardState
{
    int32_t rmmode = SCLMD_NONE;
    QString qpinfo;
    int32_t nowstpidx = 0;
    KZCCStoneList addstlist;
    QList<KZCC_MARK> admklist;
    KZCCMovPsList stplaymvlist, ststdymvlist;
    QList<KZCC_MARK> stdymklist;
};

// The demonstration board shared by the teacher's and the listeners' school boards: set-up,
// letter marks, play from a set-up or the opening, a record stepped through and study branches.
// Every operation here is silent; the teacher's board sends after it, the listener's board
// repeats what it receives, so both run the same steps and show the same board.
class TKZCCSclBoardBase : public TKZCCShowManagerInterface
{
public:
    static constexpr int32_t MAX_MARKS = 26;

    TKZCCSclBoardBase(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);
    ~TKZCCSclBoardBase() override;

    // Failures and notices shown to the user (a language text); nothing when unset.
    std::function<void(const QString &)> show_Msg;

    bool set_AddToBoardStone(const CSCCStone *st);
    // ---- the board's steps; each answers whether it took effect
    bool do_ClrBoardAll();
    void do_NewBoardAll();
    bool do_AddStart();
    // A set-up piece through the rules board's placement rules.
    bool do_PlaceStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype);
    void do_PutMark(const QPoint &pt, const QString &text);
    bool clear_AddMarkSilent();
    void do_CBPlay();
    bool do_LoadQP(const QString &qpstr);
    // A move and its filing; the board's result (-1 illegal, nothing filed).
    int32_t do_Step(const QPoint &src, const QPoint &dst);
    bool do_StudyBegin();
    bool do_StudyEnd();
    bool do_goNext();
    bool do_goNext5();
    bool do_goEnd();
    bool do_goPres();
    bool do_goPres5();
    bool do_goStart();
    bool doqp_goJump(int32_t stdx);
    // Rebuilds the board from a snapshot; nothing is sent and nothing shown but refusals logged.
    void ini_All(const TCCSclBoardState &st);
    QString get_NowStdyDlgQPString() const;

    void to_PaintAddMark();
    void to_PaintBoardCod();
    void to_ResizeBdSize();

    int32_t record_Moves() const { return int32_t(Manul_Chs->stone_id.size()); }
    bool is_StudyMode() const
    {
        return Mng_Mode == SCLMD_CBSTUDY || Mng_Mode == SCLMD_NBSTUDY || Mng_Mode == SCLMD_QPSTUDY;
    }

    KZCCStoneList St_BoardStones;
    KZCCMovPsList St_AddMoves;
    KZCCMovPsList Ply_AddMoves;
    std::unique_ptr<TKZCCQiPu> Manul_Chs;
    int32_t Index_QPStep = -1;
    int32_t Index_StdStep = -1;
    QList<KZCC_MARK> Add_Marks;
    int32_t add_mode = -1;
    CSCCStone add_stone;

protected:
    void msg(const char *key);
    void draw_Marks(const QList<KZCC_MARK> &marks);
    void set_RecordStart();
    void drop_Study();
    bool logic_Next();
    bool undo_SetupStone();
    void take_BackStudy(int32_t count);
    void take_BackPlay(int32_t count);
    // True while a snapshot is rebuilt: refusals are logged, not shown.
    bool is_Rebuilding = false;
};
