/*
 * Lets one operator move both sides of a game with the mouse and reports each accepted move
 * through on_GoStone. Clicks move stones only in MD_GAME: click_Point picks a stone of the side
 * named by STCol_Turn, go_Stone judges the move, and the turn then passes. Starting a game,
 * rebuilding it from a list and taking a move back each have to keep STCol_Turn in line with the
 * moves on the board.
 */
#include "CKZCCVRGmMng.h"

#include <QMouseEvent>

TKZCCVRGmMng::TKZCCVRGmMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(owner, resmix, host)
{
    Manul_Chs.initial_sgf();
    Mng_Mode = MD_IDLE;
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        paint_ctrl->ctl_marks->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
    }
}

TKZCCVRGmMng::~TKZCCVRGmMng()
{
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = nullptr;
        paint_ctrl->ctl_marks->on_MouseMove = nullptr;
    }
}

void TKZCCVRGmMng::set_GmStart()
{
    the_board->clear_Board();
    set_IsRedDown(true);
    to_iniStones();
    Mng_Mode = MD_GAME;
    STCol_Turn = KZCC_COL_RED;
}

void TKZCCVRGmMng::set_MngIniInfo(bool gmisstart, const KZCCMovPsList &strec)
{
    if (!gmisstart) {
        clear_Board();
        return;
    }
    the_board->clear_Board();
    set_IsRedDown(true);
    Mng_Mode = MD_GAME;
    // The list is played before the turn is worked out, because it may be cut short: of 12 moves
    // with the eighth illegal, 7 stay and Black is to move.
    ini_QPStepsToBoard(&strec);
    // The moves actually on the board decide the turn.
    STCol_Turn = get_HisStoneMVCount() % 2 == 0 ? KZCC_COL_RED : KZCC_COL_BLACK;
}

void TKZCCVRGmMng::ini_QPStepsToBoard(const KZCCMovPsList *strec)
{
    Manul_Chs.stone_id = strec ? *strec : KZCCMovPsList();
    the_board->ini_StoneToBoard();
    ini_StonesAndData();
    if (!strec || strec->isEmpty())
        return;
    int32_t n = 0;
    for (const CSCCMovPs &mv : *strec) {
        if (go_LogicStone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL)
            break;
        ++n;
    }
    // The record ends where the board stopped taking its moves.
    Manul_Chs.stone_id.resize(n);
    // The moves above were played by logic only, so the board is brought up to date once, after
    // the last of them.
    to_ResizeBdSize();
}

void TKZCCVRGmMng::clear_Board()
{
    Mng_Mode = MD_IDLE;
    the_board->clear_Board();
    set_IsRedDown(true);
    ini_StonesAndData();
}

// The turn flips only when a move really came off. on_GoStone is not called for a take-back.
bool TKZCCVRGmMng::goBack_OneStep()
{
    if (goBack_OneStepBase() != 1)
        return false;
    STCol_Turn = STCol_Turn == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
    return true;
}

bool TKZCCVRGmMng::load_Loaded(int32_t rst)
{
    if (rst < 0)
        return false;
    // A record with placed stones starts from that position, any other from the usual opening. A
    // failed load returns earlier and leaves the board as it was.
    if (!Manul_Chs.add_stones.isEmpty())
        the_board->ini_BoardByAddStones(&Manul_Chs.add_stones);
    else
        the_board->ini_StoneToBoard();
    ini_StonesAndData();
    return true;
}

bool TKZCCVRGmMng::Load_QPFile(const QString &filename)
{
    return load_Loaded(Manul_Chs.loadFromFile(filename));
}

bool TKZCCVRGmMng::Load_QPString(const QString &qptext)
{
    return load_Loaded(Manul_Chs.loadFromString(qptext));
}

void TKZCCVRGmMng::ShowCtrl_MouseMove(int32_t x, int32_t y)
{
    if (Mng_Mode == MD_GAME)
        to_Paint_MouseMove(x, y);
}

void TKZCCVRGmMng::ShowCtrl_MouseDown(Qt::MouseButton button, int32_t x, int32_t y)
{
    QPoint cell;
    transClickPosToLogicPos(x, y, cell);
    if (cell == QPoint(-1, -1))
        return;
    const QPoint pt = to_Cell(cell);
    if (button == Qt::RightButton) {
        show_CodHint(x, y, pt);
        return;
    }
    click_Point(pt);
}

void TKZCCVRGmMng::click_Point(const QPoint &pt)
{
    if (Mng_Mode != MD_GAME)
        return;
    if (sel_pos == QPoint(-1, -1)) {
        const CSCCStone st = the_board->get_StoneAt(pt);
        if (st.c_type > 0 && st.c_col == STCol_Turn) {
            sel_pos = pt;
            repaint_Mark();
            PlaySoundOfSel();
        }
        return;
    }
    const QPoint src = sel_pos;
    // A refused target drops the selection, even when it is another stone of the same side, which
    // then needs a click of its own.
    if (go_Stone(src, pt) == KZCC_MV_ILLEGAL) {
        sel_pos = QPoint(-1, -1);
        repaint_Mark();
        return;
    }
    // The turn passes before the callback, so a listener that asks is_RedStTurn gets the side to
    // move next.
    STCol_Turn = STCol_Turn == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
    if (on_GoStone)
        on_GoStone(src.x(), src.y(), pt.x(), pt.y());
}
