#pragma once
#include "CKZICBoard.h"
#include "CKZICLogicDef.h"
#include "CKZICPaintCtrl.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class IICBoardHost;
class QTimer;
class QWidget;
class TTenroResourceMIX;

// Base of every international-chess board view: joins one rules board to one layered painter on
// a panel of a room or dialog. It plays the player's own moves (selection, targets, promotion
// question, mate and stalemate), moves from the server or a record, take-backs, the captured
// lists, the check highlight, sounds and mouse-over marks. It sends nothing: the subclass decides
// when a move may be made and acts on the returned move result code.
class TKZICShowManagerInterface
{
public:
    TKZICShowManagerInterface(QWidget *owner, bool isSmallBoard, TTenroResourceMIX *resmix,
                              IICBoardHost *host = nullptr);
    TKZICShowManagerInterface(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host = nullptr);
    virtual ~TKZICShowManagerInterface();
    TKZICShowManagerInterface(const TKZICShowManagerInterface &) = delete;
    TKZICShowManagerInterface &operator=(const TKZICShowManagerInterface &) = delete;

    // ---- moves (move result codes)
    int32_t dotrs_GoStoneSelf(const KZIC_MOVPOS &mv, int32_t &pawnChange);
    int32_t dotrs_GoStoneOther(const KZIC_MOVPOS &mv, int32_t pawnChange);
    int32_t go_LogicStone(const KZIC_MOVPOS &mv);
    bool goBack_OneStepBase();
    bool go_LogicBackOneStep();
    // False when the game ended or changed while the piece was being chosen: the pawn's move is
    // taken off the board again and must not go out.
    bool do_PawnChangeSelf(int32_t x, int32_t y, KZIC_Stone &stone);
    // Closes the promotion question this board has open: its game ended or gave way to another.
    void end_PawnQuestion();
    void do_PawnChangeOther(int32_t x, int32_t y, int32_t pawnChange);
    void do_LogicPawnChange(int32_t x, int32_t y, int32_t pawnChange);
    void do_selStone(int32_t x, int32_t y);
    QPoint transClickPosToLogicPos(int32_t x, int32_t y) const;

    // ---- queries
    int32_t get_StoneCol(QPoint pos) const;
    int32_t get_HisStoneMVCount() const;
    int32_t get_NowStoneIndex() const;
    bool get_IsWhiteDown() const { return is_WhiteDown; }
    int32_t get_BoardImgLeft() const;
    int32_t get_BoardImgWidth() const;
    int32_t get_SysRuleJd_MngMk() const;
    bool is_SysRuleJd_Note() const { return get_SysRuleJd_MngMk() == 1; }
    bool is_SysRuleJd_Detm() const { return get_SysRuleJd_MngMk() == 2; }
    QString get_SysRuleJd_Str() const;
    QString get_SysRuleJd_RstStr() const;
    bool is_GentShowing() const;

    // ---- display
    void ini_Board();
    void ini_StonesAndData();
    void set_Resize();
    void reset_GoImg() { set_Resize(); }
    void to_ResizeBdSize() { set_Resize(); }
    void set_IsWhiteDown(bool val);
    void set_StoneSoundAffect(bool val);
    void set_Visible(bool val);
    void to_PaintBoardCod();
    void draw_DeadList();
    void draw_DeadListInCod();
    void repaint_Mark();
    void to_clrMoveMark(bool repaint);
    void to_PaintMoveMark();
    void to_Paint_MouseMove(int32_t x, int32_t y);
    void to_Paint_MouseBaseMove(int32_t x, int32_t y);
    void PlaySoundOfSel();

    QPointer<QWidget> ctl_parent;
    TTenroResourceMIX *Resource_Mix = nullptr;
    std::unique_ptr<TKZICPaintCtrl> paint_ctrl;
    std::unique_ptr<TKZICBoard> the_board;
    bool is_WhiteDown = true;
    bool is_SoundAffect = true;
    int32_t mouse_X = -1;
    int32_t mouse_Y = -1;
    QPoint sel_pos{-1, -1};
    KZIC_MOVPOS last_MovPos;
    int32_t Gent_Col = 0;
    int32_t show_gtct = 0;
    bool gent_ndsd = false;
    QList<QPoint> MovMarkList;
    QList<KZIC_Stone> deadlst_bk;
    QList<KZIC_Stone> deadlst_wt;
    std::unique_ptr<QTimer> ctltm_gent;
    bool is_DrawBoardCod = false;
    bool is_DrawDeadStone = true;
    int32_t Room_ID = 0;
    int32_t Mng_Mode = 0;
    // Counts the boards set up afresh: a question asked on one board is moot on the next.
    int32_t Play_Epoch = 0;
    IICBoardHost *Board_Host = nullptr;

    void ctltm_gentTimer();

private:
    int32_t go_Stone(const KZIC_MOVPOS &mv);
    // Mate and stalemate of the side that is to reply; keeps result otherwise.
    int32_t judge_Reply(int32_t mover, int32_t result);
    // The promotion itself, after the piece type is known.
    void pawn_Change(int32_t x, int32_t y, int32_t type, bool paint, KZIC_Stone *stone);
    void start_Gent(bool soundPending);
    void stop_Gent();
    void play_Sound(const QByteArray &wave);
    bool m_PawnAsking = false;
    qsizetype m_PawnMoves = 0; // the moves on the board with the pawn's, while it is asked
    void play_Chk();
    void clear_Selection() { sel_pos = QPoint(-1, -1); }
    void add_Dead(const KZIC_Stone &dead, bool paint);
    void draw_LastMoveMarks();
    void set_MarkCursor(bool onSquare);
    static int32_t type_OfPawnCode(int32_t code);
};
