/*
 * Lets one operator play both colours by clicking on the board. Mouse events of the mark layer
 * come in here; a first click picks a stone up, a second tries the move through the base class's
 * rules, and an accepted move goes out through on_MoveKeyed. Mng_Mode gates this input, and
 * STCol_Turn decides which colour may be picked up, so loading, moving and stepping back must each
 * keep it in step.
 */
#include "CKZICVRGmMng.h"

#include "CKZICBocLine.h"
#include "CKZICQiPu.h"

#include <QMouseEvent>

TKZICVRGmMng::TKZICVRGmMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICShowManagerInterface(owner, false, resmix, host), Manul_Chs(std::make_unique<TKZICQiPu>())
{
    Mng_Mode = MD_NOGAME;
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseLeave = [this] { ShowCtrl_MouseLeave(); };
    }
}

TKZICVRGmMng::~TKZICVRGmMng()
{
    // The layer's handlers capture this, so they are cleared before the object goes.
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = nullptr;
        l->on_MouseMove = nullptr;
        l->on_MouseLeave = nullptr;
    }
}

void TKZICVRGmMng::set_GmStart()
{
    the_board->clear_Board();
    set_IsWhiteDown(true);
    ini_Board();
    Mng_Mode = MD_INGAME;
    STCol_Turn = 1;
}

void TKZICVRGmMng::set_GmOver()
{
    Mng_Mode = MD_NOGAME;
}

void TKZICVRGmMng::set_MngIniInfo(bool gmisstart, const QList<KZIC_MOVPOS> &strec)
{
    the_board->clear_Board();
    set_IsWhiteDown(true);
    if (!gmisstart) {
        ini_StonesAndData();
        Mng_Mode = MD_NOGAME;
        return;
    }
    Mng_Mode = MD_INGAME;
    int32_t n = 0;
    if (!strec.isEmpty())
        n = icboc::load_Moves(*this, *Manul_Chs, strec);
    // An empty record, or one that yields no move, still needs the starting position.
    if (n == 0) {
        the_board->ini_StoneToBoard();
        ini_StonesAndData();
    }
    // The turn follows the moves that could be played.
    STCol_Turn = n % 2 == 1 ? 2 : 1;
}

bool TKZICVRGmMng::goBack_OneStep()
{
    if (!goBack_OneStepBase())
        return false;
    STCol_Turn = STCol_Turn == 1 ? 2 : 1;
    return true;
}

void TKZICVRGmMng::ShowCtrl_MouseDown(int32_t x, int32_t y)
{
    const QPoint shown = transClickPosToLogicPos(x, y);
    if (shown.x() < 0 || shown.y() < 0)
        return;
    // With black at the bottom the view is turned round: a click on shown (0, 1) means board
    // square (7, 6).
    const QPoint pos = is_WhiteDown ? shown : QPoint(7 - shown.x(), 7 - shown.y());
    if (Mng_Mode != MD_INGAME)
        return;
    if (sel_pos.x() < 0 || sel_pos.y() < 0) {
        const KZIC_Stone &st = the_board->the_borad[pos.x()][pos.y()];
        if (st.c_type >= 1 && st.c_col == STCol_Turn)
            do_selStone(shown.x(), shown.y());
        return;
    }
    KZIC_MOVPOS mv;
    mv.src_pos = sel_pos;
    mv.dst_pos = pos;
    mv.pwn_chg = -1;
    // Stays -1 unless the move promotes: the relayed move says so.
    int32_t pawn = -1;
    const int32_t r = dotrs_GoStoneSelf(mv, pawn);
    if (r == KZIC_MV_ILLEGAL)
        return;
    // An illegal move has left the turn alone; here it passes first, so the callback already sees
    // the next side.
    STCol_Turn = STCol_Turn == 1 ? 2 : 1;
    if (on_MoveKeyed)
        on_MoveKeyed(mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), pawn);
}

void TKZICVRGmMng::ShowCtrl_MouseMove(int32_t x, int32_t y)
{
    if (Mng_Mode == MD_INGAME)
        to_Paint_MouseMove(x, y);
}

void TKZICVRGmMng::ShowCtrl_MouseLeave()
{
    if (Mng_Mode == MD_INGAME)
        to_Paint_MouseMove(-1, -1);
}
