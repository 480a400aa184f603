/*
 * Keeps a commentator's board on a relayed game: moves arriving from the room extend a record, and
 * Index_QPStep is the step of it on show. Mng_Mode decides what may happen: LIVE follows the end
 * of the record, BROWSE stands at an earlier step, and VARY plays separate moves from the step
 * shown while the record changes behind it. Steps, marks and mode changes go out through Trs_Bean
 * when it is set. Leaving a variation first unwinds its moves, then brings the board back in line
 * with the record.
 */
#include "CKZCCVRGmBocMng.h"

#include "CKZCChsTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"

#include <QMouseEvent>

TKZCCVRGmBocMng::TKZCCVRGmBocMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCBocGameBoard(owner, resmix, host)
{
    Mng_Mode = BOCMD_NONE;
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        paint_ctrl->ctl_marks->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
    }
}

// The handlers capture this, so they are detached here; a later mouse event on the marks control
// would otherwise call into a destroyed board.
TKZCCVRGmBocMng::~TKZCCVRGmBocMng()
{
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = nullptr;
        paint_ctrl->ctl_marks->on_MouseMove = nullptr;
    }
}

// The message carries the step shown as well as the mode, so callers set both first. Without
// Trs_Bean the change stays local.
void TKZCCVRGmBocMng::send_Mode()
{
    if (Trs_Bean)
        Trs_Bean->dts_CCAppBOCMngChgSts(Room_ID, Mng_Mode, Index_QPStep);
}

// ---- the relayed game

void TKZCCVRGmBocMng::set_MngIniInfo(int32_t gmmode, const KZCCMovPsList &strec)
{
    gm_now_mode = gmmode;
    if (gmmode == 1) {
        Mng_Mode = BOCMD_NONE;
        return;
    }
    net_RmGoStart();
    // net_RmGoStart has just set gm_now_mode to 2, so the caller's value is put back.
    gm_now_mode = gmmode;
    if (!strec.isEmpty())
        replay_Record(strec);
    Index_QPStep = get_RecMoveCount();
}

void TKZCCVRGmBocMng::net_RmGoStart()
{
    the_board->clear_Board();
    to_iniStones();
    Mng_Mode = BOCMD_LIVE;
    Is_AddMark = false;
    Index_QPStep = 0;
    Index_StdStep = 0;
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    St_BoardStones.clear();
    St_AddMoves.clear();
    Manul_Chs.initial_sgf();
    rec_Set({});
    gm_now_mode = 2;
}

void TKZCCVRGmBocMng::net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    if (!rec_Append(CSCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty))))
        return;
    // Only a live board plays the new move at once. In BROWSE and VARY just the record grows, and
    // the board keeps its position.
    if (Mng_Mode == BOCMD_LIVE)
        doqp_goNext(true);
}

void TKZCCVRGmBocMng::net_RmRegret()
{
    if (!rec_RemoveLast())
        return;
    const int32_t n = get_RecMoveCount();
    if (Mng_Mode == BOCMD_LIVE) {
        if (Index_QPStep > n && back_Painted())
            Index_QPStep = n;
        Index_QPStep = std::min(Index_QPStep, n);
        VRGM_REGCT = 0;
    } else if (Mng_Mode == BOCMD_BROWSE) {
        VRGM_REGCT = 0;
        // Browsing at step 9 of 10 when move 10 is taken back gives n = 9: the board already
        // stands at the new end, so no stone moves and only the mode turns live.
        if (Index_QPStep >= n) {
            if (Index_QPStep > n && back_Painted())
                Index_QPStep = n;
            Index_QPStep = n;
            Mng_Mode = BOCMD_LIVE;
            send_Mode();
        }
    } else if (Mng_Mode == BOCMD_VARY) {
        // Study moves lie on top of the game's moves, so the take-back is only counted here and
        // set_ToStudy(false) settles it.
        ++VRGM_REGCT;
    }
}

// ---- game steps

int32_t TKZCCVRGmBocMng::doqp_goNext(bool sdnet)
{
    if ((Mng_Mode != BOCMD_LIVE && Mng_Mode != BOCMD_BROWSE) || !game_Next())
        return -1;
    // At the end of the record the mode message alone goes out, since it carries the step too:
    // going from 19 to 20 of 20 sends LIVE with 20, going from 17 to 18 sends just the step.
    if (sdnet && Mng_Mode == BOCMD_BROWSE) {
        if (Index_QPStep >= get_RecMoveCount()) {
            Mng_Mode = BOCMD_LIVE;
            send_Mode();
        } else if (Trs_Bean) {
            Trs_Bean->dts_CCAppBOCMngGNOne(Room_ID, Index_QPStep);
        }
    }
    return Index_QPStep;
}

int32_t TKZCCVRGmBocMng::doqp_goNext5()
{
    if ((Mng_Mode != BOCMD_LIVE && Mng_Mode != BOCMD_BROWSE) || !game_Next5())
        return -1;
    if (Mng_Mode == BOCMD_BROWSE) {
        if (Index_QPStep >= get_RecMoveCount()) {
            Mng_Mode = BOCMD_LIVE;
            send_Mode();
        } else if (Trs_Bean) {
            Trs_Bean->dts_CCAppBOCMngGN5(Room_ID, Index_QPStep);
        }
    }
    return Index_QPStep;
}

int32_t TKZCCVRGmBocMng::doqp_goEnd()
{
    if ((Mng_Mode != BOCMD_LIVE && Mng_Mode != BOCMD_BROWSE) || !game_End())
        return -1;
    if (Mng_Mode == BOCMD_BROWSE) {
        Mng_Mode = BOCMD_LIVE;
        send_Mode();
    }
    return Index_QPStep;
}

bool TKZCCVRGmBocMng::vary_Back(int32_t n)
{
    if (Index_StdStep < 1 || the_board->play_history.stone_movs.isEmpty())
        return false;
    if (n == 1) {
        if (!back_Painted())
            return false;
        St_AddMoves.removeLast();
        --Index_StdStep;
        return true;
    }
    // Several moves are undone without painting each one, then the board is drawn once. With 3
    // study moves and n = 5 the loop stops after 3, so the game's own moves beneath stay.
    for (int i = 0; i < n && Index_StdStep > 0 && go_LogicBackOneStep(); ++i) {
        St_AddMoves.removeLast();
        --Index_StdStep;
    }
    TKZCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
    return true;
}

void TKZCCVRGmBocMng::vary_ToStart()
{
    while (Index_StdStep > 0 && go_LogicBackOneStep())
        --Index_StdStep;
    Index_StdStep = 0;
    St_AddMoves.clear();
    TKZCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

// One or five moves back: in a study the study's own moves, otherwise the game's; leaving the
// live game turns to browsing.
int32_t TKZCCVRGmBocMng::step_Back(int32_t n)
{
    const int32_t was = Mng_Mode;
    if (was == BOCMD_VARY) {
        if (!vary_Back(n))
            return -1;
    } else if (was != BOCMD_LIVE && was != BOCMD_BROWSE) {
        return -1;
    } else if (!(n == 1 ? game_Pres() : game_Pres5())) {
        return -1;
    }
    // Inside a study the request carries the unchanged game step and the answer is still -1, so
    // there -1 does not mean that nothing moved.
    if (Trs_Bean) {
        if (n == 1)
            Trs_Bean->dts_CCAppBOCMngBkOne(Room_ID, Index_QPStep);
        else
            Trs_Bean->dts_CCAppBOCMngBk5(Room_ID, Index_QPStep);
    }
    if (was == BOCMD_VARY)
        return -1;
    if (was == BOCMD_LIVE) {
        Mng_Mode = BOCMD_BROWSE;
        send_Mode();
    }
    return Index_QPStep;
}

int32_t TKZCCVRGmBocMng::doqp_goPres()
{
    return step_Back(1);
}

int32_t TKZCCVRGmBocMng::doqp_goPres5()
{
    return step_Back(5);
}

int32_t TKZCCVRGmBocMng::doqp_goStart()
{
    const int32_t was = Mng_Mode;
    if (was == BOCMD_VARY) {
        if (Index_StdStep < 1 || the_board->play_history.stone_movs.isEmpty())
            return -1;
        vary_ToStart();
    } else if (was != BOCMD_LIVE && was != BOCMD_BROWSE) {
        return -1;
    } else if (!game_Start()) {
        return -1;
    }
    if (Trs_Bean)
        Trs_Bean->dts_CCAppBOCMngBkSt(Room_ID);
    if (was == BOCMD_VARY)
        return -1;
    if (was == BOCMD_LIVE) {
        Mng_Mode = BOCMD_BROWSE;
        send_Mode();
    }
    return Index_QPStep;
}

// ---- the variation

bool TKZCCVRGmBocMng::set_ToStudy(bool isstdy)
{
    // Entering freezes the position shown in St_BoardStones as the variation's start. Index_QPStep
    // stays as it is and so remembers the game step to return to.
    if (isstdy) {
        if (Mng_Mode != BOCMD_LIVE && Mng_Mode != BOCMD_BROWSE)
            return false;
        sel_pos = QPoint(-1, -1);
        St_AddMoves.clear();
        St_BoardStones.clear();
        clear_AddMark(false);
        St_BoardStones = the_board->get_NowBoardStones();
        Index_StdStep = 0;
        Mng_Mode = BOCMD_VARY;
        repaint_Mark();
        send_Mode();
        return true;
    }
    if (Mng_Mode != BOCMD_VARY)
        return false;
    clear_AddMark(false);
    // Study moves must come off first: the steps below undo from the top of the board, and
    // Index_QPStep counts game moves only.
    vary_ToStart();
    const int32_t n = get_RecMoveCount();
    // The target step, cut to the record as it now stands. Stepping back once per take-back
    // matters when moves were replaced: at step 10, two take-backs and one new move give n = 9 and
    // p = 9, so the board goes back to 8 and then plays the new ninth move instead of keeping the
    // old one.
    const int32_t p = std::min(Index_QPStep, n);
    // Take-backs of moves the board never reached leave it where it is: never below the opening.
    for (; VRGM_REGCT > 0; --VRGM_REGCT)
        if (Index_QPStep > 0 && back_Painted())
            --Index_QPStep;
    Mng_Mode = p < n ? BOCMD_BROWSE : BOCMD_LIVE;
    // Forward without sending: the mode is already the one the step lands in.
    while (Index_QPStep < p && game_Next()) { }
    while (Index_QPStep > p && back_Painted())
        --Index_QPStep;
    Is_AddMark = false;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
    send_Mode();
    return true;
}

bool TKZCCVRGmBocMng::set_MoadToAdd(bool isadd)
{
    if (isadd == Is_AddMark || Mng_Mode != BOCMD_VARY)
        return false;
    Is_AddMark = isadd;
    return true;
}

// Without marks it answers false and sends nothing. set_ToStudy clears with netsdmsg false and
// sends only its mode message.
bool TKZCCVRGmBocMng::clear_AddMark(bool netsdmsg)
{
    if (Add_Marks.isEmpty())
        return false;
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    if (netsdmsg && Trs_Bean)
        Trs_Bean->dts_CCAppBOCMngClrMark(Room_ID);
    return true;
}

void TKZCCVRGmBocMng::rmw_clrAllMark()
{
    if (Mng_Mode == BOCMD_VARY)
        clear_AddMark(true);
}

// The text holds the variation alone: attributes from the game record, the frozen position as
// placed stones, then the study's moves and marks, without the game moves that led there.
QString TKZCCVRGmBocMng::vary_RecordText() const
{
    TKZCCQiPu qp;
    qp.set_QiPuAttrInfo(&Manul_Chs);
    qp.set_AddStList(&St_BoardStones);
    qp.set_StepList(&St_AddMoves);
    qp.set_AddMarkList(&Add_Marks);
    return qp.get_SaveQiPuString();
}

std::unique_ptr<TKZHanvoSmcDgm> TKZCCVRGmBocMng::get_NowScmDgm() const
{
    auto d = std::make_unique<TKZHanvoSmcDgm>();
    if (!St_AddMoves.isEmpty() || !Add_Marks.isEmpty())
        d->sdgm_qpinfo = vary_RecordText();
    d->sdgm_usid = Own_UsId;
    d->sdgm_stdidx = Index_QPStep;
    return d;
}

QString TKZCCVRGmBocMng::get_NowStdyDlgQPString() const
{
    if (Mng_Mode == BOCMD_LIVE || Mng_Mode == BOCMD_BROWSE)
        return Manul_Chs.get_SaveQiPuString();
    if (Mng_Mode == BOCMD_VARY)
        return vary_RecordText();
    return QString();
}

// ---- painting

void TKZCCVRGmBocMng::to_PaintAddMark()
{
    if (Mng_Mode != BOCMD_VARY)
        return;
    for (const KZCC_MARK &mk : Add_Marks)
        paint_ctrl->Draw_ChrMark(mk.mk_pos.x(), mk.mk_pos.y(), mk.mk_val);
}

void TKZCCVRGmBocMng::to_PaintBoardCod()
{
    // The base draws first, so that the letters end up on top of the board.
    TKZCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKZCCVRGmBocMng::to_ResizeBdSize()
{
    TKZCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

// ---- the mouse

void TKZCCVRGmBocMng::ShowCtrl_MouseMove(int32_t x, int32_t y)
{
    if (Mng_Mode == BOCMD_VARY)
        to_Paint_MouseMove(x, y);
}

void TKZCCVRGmBocMng::ShowCtrl_MouseDown(Qt::MouseButton button, int32_t x, int32_t y)
{
    QPoint pt;
    transClickPosToLogicPos(x, y, pt);
    if (pt == QPoint(-1, -1))
        return;
    if (button == Qt::RightButton) {
        show_CodHint(x, y, pt);
        return;
    }
    click_Point(pt);
}

void TKZCCVRGmBocMng::click_Point(const QPoint &pt)
{
    if (Mng_Mode != BOCMD_VARY)
        return;
    if (Is_AddMark) {
        if (Add_Marks.size() >= MAX_MARKS)
            return;
        KZCC_MARK mk;
        mk.mk_pos = pt;
        // The letter follows from the number of marks already set: size 0 gives A, size 3 gives D
        // and size 25 gives Z, the last one MAX_MARKS lets through.
        mk.mk_val = QString(QChar(char16_t(u'A' + Add_Marks.size())));
        Add_Marks.append(mk);
        paint_ctrl->Draw_ChrMark(pt.x(), pt.y(), mk.mk_val);
        if (Trs_Bean)
            Trs_Bean->dts_CCAppBOCMngAddMark(Room_ID, pt.x(), pt.y(), mk.mk_val);
        return;
    }
    if (sel_pos == QPoint(-1, -1)) {
        if (get_StoneCol(pt) < 0)
            return;
        sel_pos = pt;
        repaint_Mark();
        if (is_playSound)
            PlaySoundOfSel();
        return;
    }
    const QPoint src = sel_pos;
    const int32_t rst = go_Stone(src, pt);
    // The selection ends whatever the result, so after an illegal move the stone has to be picked
    // again.
    sel_pos = QPoint(-1, -1);
    if (rst == KZCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    if (Trs_Bean)
        Trs_Bean->dts_CCAppBOCMngGoStep(Room_ID, src.x(), src.y(), pt.x(), pt.y());
    St_AddMoves.append(CSCCMovPs(src, pt));
    ++Index_StdStep;
    // By now the move is recorded and sent; these results only add a notice and do not end the
    // variation.
    if (show_Msg && rst == KZCC_MV_NOREPLY)
        show_Msg(tenroText("MSG_CHSKINGBEDD"));
    else if (show_Msg && rst == KZCC_MV_KILLKING)
        show_Msg(tenroText("MSG_CHSKILLKING"));
}
