/*
 * Runs the commentator's board: it takes in the relayed game, lets him walk through the record or
 * try out moves and marks, and sends his actions out under Room_ID. Once a game is set, relayed
 * moves enter the record in each mode, but the board steps along only in MD_LIVE. Going back from
 * live turns it to MD_RECORD, and reaching the last move makes it live again. In MD_STUDY,
 * St_AddMoves and Index_StdStep grow and shrink together, while Index_QPStep keeps the place in
 * the record where the study began.
 */
#include "CKZICVRGmBocMng.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CKZIChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IRoomFrameHost.h"

#include "CTenroFrameInterface.h"

#include <QMouseEvent>
#include <QTimer>

namespace kzicvrgmbocmng {
TKZIChsTrsBean *cmt_Bean()
{
    return ichsTrsBean();
}
void cmt_Msg(const char *key)
{
    if (IRoomFrameHost *h = TTenroFrameInterface::get_FrameHost())
        h->Show_KZFMsgDlg(tenroText(key));
}
} // namespace kzicvrgmbocmng

using namespace kzicvrgmbocmng;

TKZICVRGmBocMng::TKZICVRGmBocMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICBocMngBase(owner, resmix, host)
{
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        // The handlers capture this, so the destructor has to take them off again; left in place,
        // the layer could call into a board that no longer exists.
        l->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseLeave = [this] { ShowCtrl_MouseLeave(); };
    }
}

TKZICVRGmBocMng::~TKZICVRGmBocMng()
{
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = nullptr;
        l->on_MouseMove = nullptr;
        l->on_MouseLeave = nullptr;
    }
}

void TKZICVRGmBocMng::send_State()
{
    // Without a bean nothing is sent, yet the board's own change of state stands.
    if (TKZIChsTrsBean *b = cmt_Bean())
        b->dts_ICAppBOCMngChgSts(Room_ID, Mng_Mode, Index_QPStep);
}

// ---- the relayed game

void TKZICVRGmBocMng::set_MngIniInfo(int32_t gmmode, const QList<KZIC_MOVPOS> &strec)
{
    gm_now_mode = gmmode;
    if (gmmode == 1) {
        Mng_Mode = MD_NONE;
        return;
    }
    net_RmGoStart();
    // net_RmGoStart has just set gm_now_mode to 2, so the caller's value is written a second time.
    gm_now_mode = gmmode;
    if (strec.isEmpty())
        return;
    load_Record(strec);
    show_At(rec_Count());
}

void TKZICVRGmBocMng::net_RmGoStart()
{
    reset_Game();
    Mng_Mode = MD_LIVE;
    Is_AddMark = false;
    Index_StdStep = 0;
    St_BoardStones.clear();
    gm_now_mode = 2;
}

bool TKZICVRGmBocMng::net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    if (Mng_Mode == MD_NONE)
        return false;
    KZIC_MOVPOS mv;
    mv.src_pos = QPoint(srcx, srcy);
    mv.dst_pos = QPoint(dstx, dsty);
    mv.pwn_chg = bgchg;
    if (!push_Relay(mv))
        return false;
    // Only a live board steps along. sdnet is false because following the game is not a navigation
    // step to send to the room.
    if (Mng_Mode == MD_LIVE)
        doqp_goNext(false);
    return true;
}

void TKZICVRGmBocMng::net_RmRegret()
{
    if (Mng_Mode == MD_NONE || !pop_Relay())
        return;
    // The length after the take-back: a live board at 15 with 14 moves left goes back one step.
    const int32_t n = rec_Count();
    switch (Mng_Mode) {
    case MD_LIVE:
        if (Index_QPStep > n) {
            goBack_OneStepBase();
            Index_QPStep = n;
        }
        VRGM_REGCT = 0;
        break;
    case MD_RECORD:
        VRGM_REGCT = 0;
        // Short of the new end nothing on view changes. When 20 moves become 19, a board at 12
        // stays in record mode, and one at 19 turns live without a step.
        if (Index_QPStep < n)
            break;
        // The board now shows the game's last move (it never showed the one taken back).
        if (Index_QPStep > n)
            goBack_OneStepBase();
        Index_QPStep = n;
        Mng_Mode = MD_LIVE;
        send_State();
        break;
    // The study keeps its position; set_ToStudy(false) deals with a record that has become
    // shorter.
    case MD_STUDY: ++VRGM_REGCT; break;
    default: break;
    }
}

// ---- navigation

int32_t TKZICVRGmBocMng::doqp_goNext(bool sdnet)
{
    if (Mng_Mode != MD_LIVE && Mng_Mode != MD_RECORD)
        return -1;
    if (!step_Next())
        return -1;
    if (!sdnet)
        return Index_QPStep;
    // Reaching the last move is sent as a change to live in place of a step, and the mode test
    // below then fails. At 29 of 30 only the state goes out; at 10 of 30 only the step with index
    // 11.
    if (Index_QPStep >= rec_Count() && Mng_Mode == MD_RECORD) {
        Mng_Mode = MD_LIVE;
        send_State();
    }
    if (Mng_Mode == MD_RECORD)
        if (TKZIChsTrsBean *b = cmt_Bean())
            b->dts_ICAppBOCMngGNOne(Room_ID, Index_QPStep);
    return Index_QPStep;
}

int32_t TKZICVRGmBocMng::doqp_goNext5()
{
    if (Mng_Mode != MD_LIVE && Mng_Mode != MD_RECORD)
        return -1;
    if (!step_NextN(5))
        return -1;
    // As in doqp_goNext, arriving at the end is sent as the live state, and the five-step message
    // goes out only short of it.
    if (Index_QPStep >= rec_Count() && Mng_Mode == MD_RECORD) {
        Mng_Mode = MD_LIVE;
        send_State();
    }
    if (Mng_Mode == MD_RECORD)
        if (TKZIChsTrsBean *b = cmt_Bean())
            b->dts_ICAppBOCMngGN5(Room_ID, Index_QPStep);
    return Index_QPStep;
}

int32_t TKZICVRGmBocMng::doqp_goEnd()
{
    if (Mng_Mode != MD_LIVE && Mng_Mode != MD_RECORD)
        return -1;
    if (!step_NextN(rec_Count()))
        return -1;
    // No index test is needed, as the record's length in steps covers the way to the end from any
    // position.
    if (Mng_Mode == MD_RECORD) {
        Mng_Mode = MD_LIVE;
        send_State();
    }
    return Index_QPStep;
}

int32_t TKZICVRGmBocMng::after_Back()
{
    // Shared ending of the three back calls, which send their own message first, so the room gets
    // the step before the change from live to record. A study returns -1 even though moves were
    // taken back, because the record index did not change.
    if (Mng_Mode == MD_STUDY)
        return -1;
    if (Mng_Mode == MD_LIVE) {
        Mng_Mode = MD_RECORD;
        send_State();
    }
    return Index_QPStep;
}

int32_t TKZICVRGmBocMng::doqp_goPres()
{
    if (Mng_Mode == MD_STUDY) {
        // A study goes back no further than where it began: with no study move left, nothing is
        // undone and nothing is sent.
        if (Index_StdStep < 1 || St_AddMoves.isEmpty() || get_HisStoneMVCount() < 1)
            return -1;
        goBack_OneStepBase();
        St_AddMoves.removeLast();
        --Index_StdStep;
    } else if (Mng_Mode == MD_LIVE || Mng_Mode == MD_RECORD) {
        if (!step_Back())
            return -1;
    } else {
        return -1;
    }
    if (TKZIChsTrsBean *b = cmt_Bean())
        b->dts_ICAppBOCMngBkOne(Room_ID, Index_QPStep);
    return after_Back();
}

int32_t TKZICVRGmBocMng::doqp_goPres5()
{
    if (Mng_Mode == MD_STUDY) {
        if (Index_StdStep < 1 || St_AddMoves.isEmpty())
            return -1;
        // The position goes back move by move, and to_ResizeBdSize follows once after the loop.
        // With 3 study moves the loop ends after 3 rounds and Index_StdStep has dropped by 3.
        for (int32_t i = 0; i < 5 && !St_AddMoves.isEmpty(); ++i) {
            go_LogicBackOneStep();
            St_AddMoves.removeLast();
            --Index_StdStep;
        }
        to_ResizeBdSize();
    } else if (Mng_Mode == MD_LIVE || Mng_Mode == MD_RECORD) {
        if (!step_BackN(5))
            return -1;
    } else {
        return -1;
    }
    if (TKZIChsTrsBean *b = cmt_Bean())
        b->dts_ICAppBOCMngBk5(Room_ID, Index_QPStep);
    return after_Back();
}

int32_t TKZICVRGmBocMng::doqp_goStart()
{
    if (Mng_Mode == MD_STUDY) {
        if (Index_StdStep < 1 || St_AddMoves.isEmpty())
            return -1;
        // The study list sets the number of steps, so this stops at the position the study began
        // with, not at the start of the game.
        while (!St_AddMoves.isEmpty()) {
            go_LogicBackOneStep();
            St_AddMoves.removeLast();
        }
        Index_StdStep = 0;
        to_ResizeBdSize();
    } else if (Mng_Mode == MD_LIVE || Mng_Mode == MD_RECORD) {
        if (!step_Start())
            return -1;
    } else {
        return -1;
    }
    if (TKZIChsTrsBean *b = cmt_Bean())
        b->dts_ICAppBOCMngBkSt(Room_ID);
    return after_Back();
}

// ---- study

bool TKZICVRGmBocMng::set_ToStudy(bool isstdy)
{
    if (isstdy) {
        if (Mng_Mode != MD_LIVE && Mng_Mode != MD_RECORD)
            return false;
        St_BoardStones.clear();
        St_AddMoves.clear();
        if (clear_AddMark(true))
            if (TKZIChsTrsBean *b = cmt_Bean())
                b->dts_ICAppBOCMngClrMark(Room_ID);
        // The returned list is owned here and freed by the unique_ptr. Its copy is the starting
        // position that get_NowScmDgm stores along with the study moves.
        std::unique_ptr<QList<KZIC_Stone>> now(the_board->get_NowBoardStones());
        if (now)
            St_BoardStones = *now;
        Index_StdStep = 0;
        Mng_Mode = MD_STUDY;
        sel_pos = QPoint(-1, -1);
        to_clrMoveMark(true);
        to_PaintAddMark();
        // Sent after the mode is set, so the message carries MD_STUDY and the record index the
        // study starts from.
        send_State();
        return true;
    }
    if (Mng_Mode != MD_STUDY)
        return false;
    clear_AddMark(true);
    St_AddMoves.clear();
    // The relayed game went on meanwhile: back to where the study began, or to the last move
    // when the game was taken back below it; live again only at the last move.
    const int32_t n = rec_Count();
    // For a study begun at 20: if the game has reached 25, the target is 20 and the mode is
    // record; if it was taken back to 18, the target is 18 and the board is live.
    const int32_t target = qMin(Index_QPStep, n);
    VRGM_REGCT = 0;
    Mng_Mode = target < n ? MD_RECORD : MD_LIVE;
    Is_AddMark = false;
    Index_StdStep = 0;
    show_At(target);
    send_State();
    return true;
}

bool TKZICVRGmBocMng::set_MoadToAdd(bool isadd)
{
    if (Mng_Mode != MD_STUDY || Is_AddMark == isadd)
        return false;
    Is_AddMark = isadd;
    return true;
}

void TKZICVRGmBocMng::rmw_clrAllMark()
{
    // Outside study the test stops before the marks are touched, and the room is told only when
    // clear_AddMark returns true.
    if (Mng_Mode != MD_STUDY || !clear_AddMark(true))
        return;
    if (TKZIChsTrsBean *b = cmt_Bean())
        b->dts_ICAppBOCMngClrMark(Room_ID);
}

std::unique_ptr<TKZHanvoSmcDgm> TKZICVRGmBocMng::get_NowScmDgm() const
{
    auto d = std::make_unique<TKZHanvoSmcDgm>();
    d->sdgm_usid = tenroCtx().USER_INFO ? tenroCtx().USER_INFO->user_id : QString();
    d->sdgm_stdidx = Index_QPStep;
    d->sdgm_chstype = 2;
    // With neither moves nor marks the record index alone describes the diagram. Otherwise a
    // record is built from the base info, the stones the study began with, the moves and the
    // marks.
    if (!St_AddMoves.isEmpty() || !Add_Marks.isEmpty()) {
        TKZICQiPu rec;
        rec.set_QiPuBaseInfo(Manul_Chs.get());
        rec.set_AddStList(&St_BoardStones);
        rec.set_StepList(&St_AddMoves);
        rec.set_AddMarkList(&Add_Marks);
        d->sdgm_qpinfo = rec.get_SaveQiPuString();
    }
    return d;
}

// ---- board input

void TKZICVRGmBocMng::ShowCtrl_MouseDown(int32_t x, int32_t y)
{
    // Clicks count only in study, and not while a move is being shown, when they would be read
    // against a position still changing on screen.
    if (Mng_Mode != MD_STUDY || paint_ctrl->is_Moving() || is_GentShowing())
        return;
    const QPoint p = transClickPosToLogicPos(x, y);
    if (!CKZICLogicDef::is_OnBoard(p))
        return;
    if (Is_AddMark) {
        if (Add_Marks.size() >= kMaxMarks)
            return;
        KZIC_MARK m;
        m.mk_pos = p;
        // Letters follow the number of marks: 65 is A, so the first mark is A and the third, with
        // two in the list, is C. The size must be read before the append.
        m.mk_val = QString(QChar(65 + int(Add_Marks.size())));
        Add_Marks.append(m);
        paint_ctrl->Draw_ChrMark(p.x(), p.y(), m.mk_val);
        if (TKZIChsTrsBean *b = cmt_Bean())
            b->dts_ICAppBOCMngAddMark(Room_ID, p.x(), p.y(), m.mk_val);
        return;
    }
    // With nothing selected, a point holding a piece goes to do_selStone and an empty one is
    // ignored. With a selection, the click is the target of the move.
    if (sel_pos.x() < 0 || sel_pos.y() < 0) {
        const KZIC_Stone &st = the_board->the_borad[p.x()][p.y()];
        if (st.c_type >= 1 && st.c_col >= 1)
            do_selStone(p.x(), p.y());
        return;
    }
    KZIC_MOVPOS mv;
    mv.src_pos = sel_pos;
    mv.dst_pos = p;
    mv.pwn_chg = -1;
    int32_t pawn = 0;
    const int32_t r = dotrs_GoStoneSelf(mv, pawn);
    // A refused move is neither sent nor listed, so St_AddMoves holds only what this board has
    // played.
    if (r == KZIC_MV_ILLEGAL)
        return;
    if (TKZIChsTrsBean *b = cmt_Bean())
        b->dts_ICAppBOCMngGoStep(Room_ID, mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(), pawn);
    // The move was tried with -1; what pawn holds after the call is both sent and stored.
    mv.pwn_chg = pawn;
    mv.is_kcmv = r == KZIC_MV_CASTLE;
    St_AddMoves.append(mv);
    // List and counter rise together because the back calls test and lower both.
    ++Index_StdStep;
    // A taken king, mate or stalemate does not end the study: the move is already sent and stored,
    // and only a message follows.
    if (r == KZIC_MV_KILLKING)
        cmt_Msg("MSG_CHSKILLKING");
    else if (r == KZIC_MV_MATE)
        cmt_Msg("MSG_CHSKINGBEDD");
    else if (r == KZIC_MV_STALEMATE)
        cmt_Msg("MSG_CHSBIHE");
}

void TKZICVRGmBocMng::ShowCtrl_MouseMove(int32_t x, int32_t y)
{
    if (Mng_Mode == MD_STUDY)
        to_Paint_MouseMove(x, y);
}

void TKZICVRGmBocMng::ShowCtrl_MouseLeave()
{
    // A point off the board stands for the mouse having left it.
    if (Mng_Mode == MD_STUDY)
        to_Paint_MouseMove(-1, -1);
}
