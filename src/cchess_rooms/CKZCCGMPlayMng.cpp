/*
 * Turns the user's clicks into moves of the own side and plays the moves received from the server
 * on the same board. A mouse press is converted to a board point and given to click_Point, which
 * chooses a piece or moves it, or passes the click on during a review. Game_Turn alternates
 * between the two sources: an own legal move clears it and reports through on_SelfMove, and a
 * legal move in rec_GoStone sets it again. Mng_Mode decides whether clicks count at all.
 */
#include "CKZCCGMPlayMng.h"

#include <QMouseEvent>

TKZCCGMPlayMng::TKZCCGMPlayMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(owner, resmix, host)
{
    Mng_Mode = MD_NONE;
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) { ShowCtrl_MouseDown(e); };
        paint_ctrl->ctl_marks->on_MouseMove = [this](QMouseEvent *e) { ShowCtrl_MouseMove(e); };
    }
}

void TKZCCGMPlayMng::game_Start(int32_t colour)
{
    self_color = colour == KZCC_COL_BLACK ? KZCC_COL_BLACK : KZCC_COL_RED;
    // Red moves first, so the own turn starts only for red. A colour other than black was taken as
    // red above.
    Game_Turn = self_color == KZCC_COL_RED;
    Is_InDiscont = false;
    set_IsRedDown(self_color == KZCC_COL_RED);
    Mng_Mode = MD_PLAY;
    to_iniStones();
}

int32_t TKZCCGMPlayMng::rec_GoStone(const QPoint &src, const QPoint &dst)
{
    const int32_t rst = go_Stone(src, dst);
    sel_pos = QPoint(-1, -1);
    // A refused move does not give the turn to the own side.
    if (rst != KZCC_MV_ILLEGAL)
        Game_Turn = true;
    return rst;
}

void TKZCCGMPlayMng::game_Over()
{
    Mng_Mode = MD_OVER;
    Is_InDiscont = false;
}

void TKZCCGMPlayMng::set_GmPause()
{
    // A second pause must not store MD_PAUSE as the mode to return to, or set_GmContinue would
    // stay paused.
    if (Mng_Mode != MD_PAUSE)
        temp_mod = Mng_Mode;
    Mng_Mode = MD_PAUSE;
}

void TKZCCGMPlayMng::set_GmContinue()
{
    if (Mng_Mode == MD_PAUSE)
        Mng_Mode = temp_mod;
}

bool TKZCCGMPlayMng::goBack_OneStep()
{
    // Game_Turn is left as it was; setting it after a take-back is up to the caller.
    return goBack_OneStepBase() == 1;
}

bool TKZCCGMPlayMng::ini_QPAllInfo(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves)
{
    GM_RuleInfo = rule;
    Manul_Chs.initial_sgf();
    Manul_Chs.set_QiPuRuleInfo(&rule);
    the_board->ini_StoneToBoard();
    bool ok = true;
    KZCCMovPsList played;
    for (const CSCCMovPs &m : moves) {
        if (go_LogicStone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL) {
            ok = false;
            break;
        }
        // Only moves the board accepted are collected, so the record set below matches the
        // position shown even when the list is cut short.
        played.append(m);
    }
    Manul_Chs.set_StepList(&played);
    ini_StonesAndData();
    return ok;
}

bool TKZCCGMPlayMng::ini_QPAllInfoByCtnGm(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, int32_t owncol)
{
    const bool even = moves.size() % 2 == 0;
    self_color = owncol == KZCC_COL_BLACK ? KZCC_COL_BLACK : KZCC_COL_RED;
    // After an even number of moves red is to play. With 7 moves the turn is black's: false for an
    // own red, true for an own black.
    Game_Turn = self_color == KZCC_COL_RED ? even : !even;
    set_IsRedDown(self_color == KZCC_COL_RED);
    const bool ok = ini_QPAllInfo(rule, moves);
    Mng_Mode = MD_PLAY;
    return ok;
}

void TKZCCGMPlayMng::to_TrsBoard()
{
    set_IsRedDown(!is_RedDown);
    to_ResizeBdSize();
}

void TKZCCGMPlayMng::click_Point(const QPoint &bp)
{
    if (in_Review()) {
        review_Click(bp);
        return;
    }
    if (Mng_Mode != MD_PLAY || !Game_Turn || Is_InDiscont)
        return;
    const int32_t col = get_StoneCol(bp);
    if (sel_pos.x() < 0) {
        if (col != self_color)
            return;
        sel_pos = bp;
        PlaySoundOfSel();
        repaint_Mark();
        return;
    }
    if (reselect(bp))
        return;
    const QPoint src = sel_pos;
    const int32_t rst = go_Stone(src, bp);
    // After a refused move the turn stays with the own side and the room is told nothing.
    if (rst == KZCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    // Cleared before the callback, so that a reply played from inside it through rec_GoStone keeps
    // the turn it sets.
    Game_Turn = false;
    if (on_SelfMove)
        on_SelfMove(src, bp, rst);
}

void TKZCCGMPlayMng::ShowCtrl_MouseDown(QMouseEvent *e)
{
    QPoint cell;
    transClickPosToLogicPos(int32_t(e->position().x()), int32_t(e->position().y()), cell);
    if (cell.x() < 0 || cell.y() < 0)
        return;
    const QPoint bp = to_Cell(cell); // the mirror is its own inverse
    if (e->button() == Qt::RightButton) {
        show_CodHint(int32_t(e->position().x()), int32_t(e->position().y()), bp);
        return;
    }
    click_Point(bp);
}

// A click on the chosen piece keeps it; one on another own piece chooses that one instead.
bool TKZCCGMPlayMng::reselect(const QPoint &bp)
{
    // True tells the caller that the click is used up and no move should be tried.
    if (bp == sel_pos)
        return true;
    if (get_StoneCol(bp) != self_color)
        return false;
    sel_pos = bp;
    PlaySoundOfSel();
    repaint_Mark();
    return true;
}

void TKZCCGMPlayMng::ShowCtrl_MouseMove(QMouseEvent *e)
{
    // The point under the mouse is followed only on the own turn in play, or in a study while
    // holding the move right.
    if ((Mng_Mode == MD_PLAY && Game_Turn && !Is_InDiscont) || (Mng_Mode == MD_RVSTUDY && Is_ChgDiscuss))
        to_Paint_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
}
