#pragma once
#include "CKZCCBoard.h"
#include "CKZCCPaintCtrl.h"

#include <QLabel>
#include <QPointer>
#include <memory>

class ICCBoardHost;
class QWidget;
class TTenroResourceMIX;

// Base of every Chinese-chess board manager: joins the rules board to the painter on a control
// of a room, keeps the selection, the last move and the orientation, turns mouse pixels into
// display cells, plays and takes back moves on the board and the screen, shows the coordinate
// hint and plays the move sounds. Operations take board points unless they say otherwise.
class TKZCCShowManagerInterface
{
public:
    TKZCCShowManagerInterface(QWidget *Owner, TTenroResourceMIX *resmix, bool smallboard, ICCBoardHost *host = nullptr);
    TKZCCShowManagerInterface(QWidget *Owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);
    virtual ~TKZCCShowManagerInterface();
    TKZCCShowManagerInterface(const TKZCCShowManagerInterface &) = delete;
    TKZCCShowManagerInterface &operator=(const TKZCCShowManagerInterface &) = delete;

    // The board's move result; -1 leaves the screen alone but for the selection.
    int32_t go_Stone(const QPoint &srcpst, const QPoint &dstpst);
    int32_t go_LogicStone(const QPoint &srcpst, const QPoint &dstpst);
    // 1 taken back, 0 when there was no move.
    int32_t goBack_OneStepBase();
    bool go_LogicBackOneStep();
    // Pixels of the board image to a display cell; (-1, -1) for none.
    void transClickPosToLogicPos(int32_t x, int32_t y, QPoint &cell) const;
    void to_Paint_MouseMove(int32_t x, int32_t y);
    void show_CodHint(int32_t mousex, int32_t mousey, const QPoint &logicpot);
    void ShowCtrl_MNGMouseUp();
    void repaint_Mark();
    void ini_StonesAndData();
    void to_iniStones();
    void to_ResizeBdSize();
    void reset_GoImg() { to_ResizeBdSize(); }
    void to_PaintBoardCod();
    void set_IsRedDown(bool reddown);
    bool get_IsRedDown() const { return is_RedDown; }
    void set_Visible(bool vis);
    void set_IsPlaySound(bool play) { is_playSound = play; }
    int32_t get_BoardImgLeft() const;
    int32_t get_BoardImgWidth() const;
    int32_t get_HisStoneMVCount() const { return int32_t(the_board->play_history.stone_movs.size()); }
    int32_t get_NowStoneIndex() const { return get_HisStoneMVCount(); }
    // The colour on the point, or -1 when it holds neither red nor black.
    int32_t get_StoneCol(const QPoint &srcpst) const;
    void PlaySoundOfSel();
    void PlaySoundOfGo();
    void PlaySoundOfEat();
    void PlaySoundOfGent();

    // A board point and its display cell are the same with red at the bottom.
    QPoint to_Cell(const QPoint &p) const { return is_RedDown ? p : trs_PosToRevPos(p); }
    // The text of the coordinate hint for a board point.
    static QString get_CodHintText(const QPoint &logicpot);

    QWidget *ctl_parent = nullptr;
    TTenroResourceMIX *Resource_Mix = nullptr;
    std::unique_ptr<TKZCCPaintCtrl> paint_ctrl;
    std::unique_ptr<TKZCCBoard> the_board;
    bool is_playSound = true;
    QPoint sel_pos{-1, -1};
    CSCCMovPs last_MovPos;
    int32_t mouse_X = -1;
    int32_t mouse_Y = -1;
    bool is_RedDown = true;
    QPointer<QLabel> Label_Hint;
    // Follows the control's size (freed with the control or with this manager).
    QPointer<QObject> Resize_Watch;
    int32_t Room_ID = 0;
    int32_t Mng_Mode = 0;
    ICCBoardHost *Board_Host = nullptr;

private:
    void play_Wave(const QByteArray *wave);
    void draw_BaseMarks();
    void set_MarkCursor(int32_t num);
};
