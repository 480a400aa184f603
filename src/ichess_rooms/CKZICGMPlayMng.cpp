/*
 * Drives a chess board through a game and the review after it, with Mng_Mode deciding which input
 * and steps are accepted. In play, a mouse move is handed to the room's bean and clears Game_Turn;
 * rec_GoStone plays the received answer and sets it again. In review, Index_QPStep counts the
 * record moves on the board. A study puts Index_StdStep further moves on top of them, and these
 * must come off before the record is stepped again. Is_ChgDiscuss tells whether this user's mouse
 * may act in a study.
 */
#include "CKZICGMPlayMng.h"

#include "CKZIChsTrsBean.h"

#include <QMouseEvent>

namespace kzicgmplaymng {
constexpr int32_t kMaxMarks = 26;
// The piece a received promotion makes: a code that names none makes a queen, never a vanished
// pawn (the code matters only when the move promotes).
int32_t promo_Code(int32_t code)
{
    // Codes 10 to 13 pass unchanged, while -1, 0 or 14 become 10.
    return code >= 10 && code <= 13 ? code : 10;
}
} // namespace kzicgmplaymng

using namespace kzicgmplaymng;

TKZICGMPlayMng::TKZICGMPlayMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICShowManagerInterface(owner, false, resmix, host), Manul_Chs(std::make_unique<TKZICQiPu>())
{
    Mng_Mode = MD_NONE;
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseLeave = [this] { ShowCtrl_MouseLeave(); };
    }
    if (TTenroBoardLayer *b = paint_ctrl->ctl_board)
        b->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_BaseMouseMove(int(e->position().x()), int(e->position().y()));
        };
}

TKZICGMPlayMng::~TKZICGMPlayMng()
{
    // The handlers set in the constructor capture this, so they are cleared here; a layer that
    // outlived the manager would otherwise call into a destroyed object.
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = nullptr;
        l->on_MouseMove = nullptr;
        l->on_MouseLeave = nullptr;
    }
    if (TTenroBoardLayer *b = paint_ctrl->ctl_board)
        b->on_MouseMove = nullptr;
}

// ---- game

void TKZICGMPlayMng::game_Start(int32_t stcol)
{
    // A stcol other than 2 counts as white. White moves first, so Game_Turn starts true for white
    // and false for black.
    const bool black = stcol == 2;
    self_color = black ? 2 : 1;
    Game_Turn = !black;
    set_IsWhiteDown(!black);
    Mng_Mode = MD_PLAY;
    // A review still open ends here: its letter marks go with it.
    clear_AddMark();
    ini_Board();
    Is_ChgDiscuss = false;
}

void TKZICGMPlayMng::game_Over()
{
    Mng_Mode = MD_OVER;
    Is_InDiscont = false;
    Is_ChgDiscuss = false;
    end_PawnQuestion();
}

void TKZICGMPlayMng::set_GmPause()
{
    // A second pause keeps the mode from before the first.
    if (Mng_Mode != MD_PAUSE)
        temp_mod = Mng_Mode;
    Mng_Mode = MD_PAUSE;
}

void TKZICGMPlayMng::set_GmContinue()
{
    // Outside a pause nothing happens, so a temp_mod left from an earlier pause cannot bring an
    // old mode back.
    if (Mng_Mode == MD_PAUSE)
        Mng_Mode = temp_mod;
}

int32_t TKZICGMPlayMng::rec_GoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg)
{
    KZIC_MOVPOS m;
    m.src_pos = srcpt;
    m.dst_pos = dstpt;
    const int32_t r = dotrs_GoStoneOther(m, promo_Code(pwchg));
    sel_pos = QPoint(-1, -1);
    Game_Turn = true;
    return r;
}

bool TKZICGMPlayMng::goBack_OneStep()
{
    return goBack_OneStepBase();
}

void TKZICGMPlayMng::ini_QPAllInfo(const TKZIChsGameRuleInfo &rf, const QString &gmdt, const QString &gmlc,
                                   const QString &gmwtnk, const QString &gmwtlv, const QString &gmbknk,
                                   const QString &gmbklv, const QString &gmovrst, const QList<KZIC_MOVPOS> &strec)
{
    Manul_Chs->initial_sgf();
    Manul_Chs->set_QiPuAttrInfo(&rf, gmdt, QString(), gmovrst, gmbklv, gmbknk, gmwtlv, gmwtnk, gmlc);
    Manul_Chs->set_StepList(&strec);
    ini_Board();
    if (!strec.isEmpty()) {
        // The moves are played through go_LogicStone one after the other, and the board is laid
        // out once after the loop.
        for (const KZIC_MOVPOS &m : strec)
            // A move the board refuses ends the replay: the rest cannot follow from it.
            if (go_LogicStone(m) == KZIC_MV_ILLEGAL)
                break;
        to_ResizeBdSize();
    }
    Is_ChgDiscuss = false;
}

void TKZICGMPlayMng::ini_QPAllInfoByCtnGm(const TKZIChsGameRuleInfo &rf, const QString &gmdt, const QString &gmlc,
                                          const QString &gmwtnk, const QString &gmwtlv, const QString &gmbknk,
                                          const QString &gmbklv, const QString &gmovrst,
                                          const QList<KZIC_MOVPOS> &strec, int32_t sfcol)
{
    // An even number of moves means white is to move. After 6 moves the turn is white's, after 7
    // it is black's, and Game_Turn compares that with self_color.
    const bool even = strec.size() % 2 == 0;
    self_color = sfcol == 2 ? 2 : 1;
    set_IsWhiteDown(self_color == 1);
    Game_Turn = self_color == 1 ? even : !even;
    ini_QPAllInfo(rf, gmdt, gmlc, gmwtnk, gmwtlv, gmbknk, gmbklv, gmovrst, strec);
    Mng_Mode = MD_PLAY;
    Is_ChgDiscuss = false;
}

// ---- review

void TKZICGMPlayMng::fupan_Begin()
{
    set_IsWhiteDown(true);
    // doqp_goEnd plays from Index_QPStep onwards, so the index must be 0 and the board at its
    // start before the call; an old index would leave out the first moves.
    Index_QPStep = 0;
    Mng_Mode = MD_REVIEW;
    ini_Board();
    doqp_goEnd();
}

void TKZICGMPlayMng::fupan_Mid_Single(int32_t stdx)
{
    set_IsWhiteDown(true);
    Index_QPStep = 0;
    // doqp_goJump returns false in a mode other than MD_REVIEW, so the mode has to be set before
    // the jump.
    Mng_Mode = MD_REVIEW;
    ini_Board();
    doqp_goJump(stdx);
}

void TKZICGMPlayMng::fupan_Mid_Study(int32_t stdx, const QList<KZIC_MOVPOS> &strec, const QList<KZIC_MARK> &mkrec)
{
    // The study line grows from record move stdx, so that position is built first. The mode must
    // change before the two loops, because dofp_recGoStone and AddMark_ToBoard ignore calls
    // outside MD_STUDY.
    fupan_Mid_Single(stdx);
    Mng_Mode = MD_STUDY;
    Index_StdStep = 0;
    for (const KZIC_MOVPOS &m : strec)
        dofp_recGoStone(m.src_pos, m.dst_pos, m.pwn_chg);
    for (const KZIC_MARK &k : mkrec)
        AddMark_ToBoard(k.mk_pos.x(), k.mk_pos.y(), k.mk_val);
}

void TKZICGMPlayMng::fupan_End()
{
    // The board goes back to the game's last move, where the result still shown belongs.
    do_EndStudy();
    // do_EndStudy leaves MD_REVIEW behind, so this holds after a study as well as in a plain
    // review.
    if (Mng_Mode == MD_REVIEW)
        doqp_goEnd();
    Mng_Mode = MD_WAIT;
}

bool TKZICGMPlayMng::logic_Next()
{
    if (Index_QPStep < 0 || Index_QPStep >= record_Moves())
        return false;
    // The index goes up after the board has taken the move, which keeps both in step. A refused
    // move returns false and so also ends the loops in doqp_goNext5, doqp_goEnd and doqp_goJump.
    if (go_LogicStone(Manul_Chs->stone_id.at(Index_QPStep)) == KZIC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

bool TKZICGMPlayMng::doqp_goNext()
{
    if (Index_QPStep < 0 || Index_QPStep >= record_Moves())
        return false;
    const KZIC_MOVPOS m = Manul_Chs->stone_id.at(Index_QPStep);
    if (dotrs_GoStoneOther(m, m.pwn_chg) == KZIC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

bool TKZICGMPlayMng::doqp_goNext5()
{
    if (Index_QPStep < 0 || record_Moves() == 0)
        return false;
    // With 12 moves and index 10, two moves are played and the loop ends early. At the end of the
    // record none is played, yet the call returns true.
    for (int i = 0; i < 5 && logic_Next(); ++i) { }
    to_ResizeBdSize();
    return true;
}

bool TKZICGMPlayMng::doqp_goEnd()
{
    if (Index_QPStep < 0 || Index_QPStep >= record_Moves())
        return false;
    while (logic_Next()) { }
    to_ResizeBdSize();
    return true;
}

bool TKZICGMPlayMng::doqp_goJump(int32_t stdx)
{
    if (Mng_Mode != MD_REVIEW || Index_QPStep < 0 || record_Moves() == 0)
        return false;
    // At most one of the two loops runs. From index 8, stdx = 5 skips the first and takes back
    // three moves; an stdx past the record ends at its last move, where logic_Next returns false.
    while (Index_QPStep < stdx && logic_Next()) { }
    while (stdx < Index_QPStep && Index_QPStep > 0 && go_LogicBackOneStep())
        --Index_QPStep;
    to_ResizeBdSize();
    return true;
}

bool TKZICGMPlayMng::doqp_goPres()
{
    if (Mng_Mode == MD_REVIEW) {
        if (Index_QPStep < 1 || record_Moves() < 1 || !goBack_OneStepBase())
            return false;
        --Index_QPStep;
        return true;
    }
    if (Mng_Mode == MD_STUDY) {
        // In a study the study counter goes down and stops at 0, so a step back cannot remove the
        // record moves beneath the study line.
        if (Index_StdStep < 1 || !goBack_OneStepBase())
            return false;
        --Index_StdStep;
        return true;
    }
    return false;
}

bool TKZICGMPlayMng::doqp_goPres5()
{
    if (Mng_Mode == MD_REVIEW) {
        if (Index_QPStep <= 0 || record_Moves() == 0)
            return false;
        // From index 3 the loop runs three times. A refused take-back ends it before the index is
        // lowered, so the index still matches the board.
        for (int i = 0; i < 5 && Index_QPStep > 0 && go_LogicBackOneStep(); ++i)
            --Index_QPStep;
        to_ResizeBdSize();
        return true;
    }
    if (Mng_Mode == MD_STUDY) {
        if (Index_StdStep <= 0)
            return false;
        for (int i = 0; i < 5 && Index_StdStep > 0 && go_LogicBackOneStep(); ++i)
            --Index_StdStep;
        to_ResizeBdSize();
        return true;
    }
    return false;
}

bool TKZICGMPlayMng::doqp_goStart()
{
    if (Mng_Mode == MD_REVIEW) {
        if (Index_QPStep <= 0 || record_Moves() == 0)
            return false;
        // The review start is set up afresh instead of being reached by take-backs. A record with
        // add_stones begins from those pieces, another one from the usual setup.
        Index_QPStep = 0;
        if (!Manul_Chs->add_stones.isEmpty())
            the_board->ini_BoardByAddStones(&Manul_Chs->add_stones);
        else
            the_board->ini_StoneToBoard();
        ini_StonesAndData();
        return true;
    }
    if (Mng_Mode == MD_STUDY) {
        if (Index_StdStep <= 0)
            return false;
        // The start of a study is the record position it grew from, so the study moves alone are
        // taken back and Index_QPStep stays as it is.
        while (Index_StdStep > 0 && go_LogicBackOneStep())
            --Index_StdStep;
        to_ResizeBdSize();
        return true;
    }
    return false;
}

bool TKZICGMPlayMng::do_BeginStudy()
{
    if (Mng_Mode != MD_REVIEW)
        return false;
    Mng_Mode = MD_STUDY;
    Index_StdStep = 0;
    return true;
}

bool TKZICGMPlayMng::do_EndStudy()
{
    if (Mng_Mode != MD_STUDY)
        return false;
    // The study moves come off before the mode changes, because stepping in MD_REVIEW goes on from
    // Index_QPStep and expects the board to hold just the record moves.
    while (Index_StdStep > 0 && go_LogicBackOneStep())
        --Index_StdStep;
    Mng_Mode = MD_REVIEW;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    to_clrMoveMark(true);
    // By now the mode is MD_REVIEW, so this layout does not draw the study's letter marks again.
    to_ResizeBdSize();
    return true;
}

void TKZICGMPlayMng::dofp_setAddCharMode(bool isadd)
{
    // With -1 a click in a study selects or moves a piece; with 2 it places a letter mark.
    add_mode = -1;
    if (Mng_Mode == MD_STUDY && Is_ChgDiscuss && isadd)
        add_mode = 2;
}

// Who loses the review power keeps nothing of his input on the board: no selected piece with its
// targets, no square marked under his mouse.
void TKZICGMPlayMng::set_ChgDiscuss(bool has)
{
    // The old value is read before it is overwritten: the clean-up is due when the power goes from
    // held to not held, not on a repeated false.
    const bool lost = Is_ChgDiscuss && !has;
    Is_ChgDiscuss = has;
    if (!lost)
        return;
    if (sel_pos.x() >= 0) {
        sel_pos = QPoint(-1, -1);
        to_clrMoveMark(true);
    }
    to_Paint_MouseBaseMove(-1, -1);
}

void TKZICGMPlayMng::dofp_recGoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg)
{
    if (Mng_Mode != MD_STUDY)
        return;
    KZIC_MOVPOS m;
    m.src_pos = srcpt;
    m.dst_pos = dstpt;
    const int32_t r = dotrs_GoStoneOther(m, promo_Code(pwchg));
    sel_pos = QPoint(-1, -1);
    // do_EndStudy takes back Index_StdStep moves, so counting a refused move would make it eat
    // into the record.
    if (r != KZIC_MV_ILLEGAL)
        ++Index_StdStep;
}

void TKZICGMPlayMng::AddMark_ToBoard(int32_t x, int32_t y)
{
    // The holder of the review power must have switched marking on; for a user without it add_mode
    // is not looked at. At 26 marks the call is ignored.
    if (Mng_Mode != MD_STUDY || (Is_ChgDiscuss && add_mode != 2) || Add_Marks.size() >= kMaxMarks)
        return;
    KZIC_MARK k;
    k.mk_pos = QPoint(x, y);
    // The letter follows from the number of marks: 0 gives 65, which is A, and 25 gives 90, which
    // is Z.
    k.mk_val = QString(QChar(char16_t(65 + Add_Marks.size())));
    Add_Marks.append(k);
    // The list keeps the board square and converts it for drawing alone, so the marks stay right
    // when the board is turned.
    const QPoint s = TKZICPaintCtrl::to_Screen(k.mk_pos, is_WhiteDown);
    paint_ctrl->Draw_ChrMark(s.x(), s.y(), k.mk_val);
    if (Is_ChgDiscuss)
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_IChsAppAddMark_FP(Room_ID, k.mk_pos, k.mk_val);
}

void TKZICGMPlayMng::AddMark_ToBoard(int32_t x, int32_t y, const QString &adchr)
{
    // The text comes with the mark, and nothing is sent to the bean from here, so showing a stored
    // list of marks does not relay it again.
    if (Mng_Mode != MD_STUDY || !CKZICLogicDef::is_OnBoard(x, y))
        return;
    KZIC_MARK k;
    k.mk_pos = QPoint(x, y);
    k.mk_val = adchr;
    Add_Marks.append(k);
    const QPoint s = TKZICPaintCtrl::to_Screen(k.mk_pos, is_WhiteDown);
    paint_ctrl->Draw_ChrMark(s.x(), s.y(), k.mk_val);
}

void TKZICGMPlayMng::clear_AddMark()
{
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
}

void TKZICGMPlayMng::to_ResizeBdSize()
{
    // The marks are drawn after set_Resize, on the squares that fit the present is_WhiteDown.
    set_Resize();
    if (Mng_Mode == MD_STUDY)
        for (const KZIC_MARK &k : Add_Marks) {
            const QPoint s = TKZICPaintCtrl::to_Screen(k.mk_pos, is_WhiteDown);
            paint_ctrl->Draw_ChrMark(s.x(), s.y(), k.mk_val);
        }
}

void TKZICGMPlayMng::to_TrsBoard()
{
    set_IsWhiteDown(!is_WhiteDown);
    to_ResizeBdSize();
}

// ---- mouse

bool TKZICGMPlayMng::input_Allowed() const
{
    // In play the turn and Is_InDiscont decide; in a study it is the review power alone. Other
    // modes take no mouse input.
    if (Mng_Mode == MD_PLAY)
        return Game_Turn && !Is_InDiscont;
    return Mng_Mode == MD_STUDY && Is_ChgDiscuss;
}

void TKZICGMPlayMng::ShowCtrl_MouseDown(int32_t x, int32_t y)
{
    if (paint_ctrl->is_Moving() || is_GentShowing())
        return;
    const QPoint s = transClickPosToLogicPos(x, y);
    if (s.x() < 0 || s.y() < 0 || !CKZICLogicDef::is_OnBoard(s))
        return;
    // to_Screen serves in both directions: here it turns the clicked square s into the board
    // square b. sel_pos and get_StoneCol work with b, while do_selStone is given s.
    const QPoint b = TKZICPaintCtrl::to_Screen(s, is_WhiteDown);
    if (!input_Allowed())
        return;
    if (Mng_Mode == MD_STUDY && add_mode == 2) {
        AddMark_ToBoard(b.x(), b.y());
        return;
    }
    const int32_t col = get_StoneCol(b);
    if (sel_pos.x() < 0) {
        // A study lets either colour be picked up, play just the player's own. A square whose
        // colour is 0 or less cannot start a move.
        if (col <= 0 || (Mng_Mode == MD_PLAY && col != self_color))
            return;
        do_selStone(s.x(), s.y());
        return;
    }
    if (b == sel_pos)
        return;
    if (col == self_color) {
        sel_pos = QPoint(-1, -1);
        to_clrMoveMark(true);
        do_selStone(s.x(), s.y());
        return;
    }
    KZIC_MOVPOS m;
    m.src_pos = sel_pos;
    m.dst_pos = b;
    int32_t pawnChange = -1;
    const int32_t r = dotrs_GoStoneSelf(m, pawnChange);
    if (r == KZIC_MV_ILLEGAL)
        return;
    // The turn is given up before the move is handed to the room; in play rec_GoStone returns it
    // with the answer.
    Game_Turn = false;
    TKZIChsTrsBean *bean = ichsTrsBean();
    if (Mng_Mode == MD_STUDY) {
        if (bean)
            bean->dts_IChsAppMoveStone_FP(Room_ID, m.src_pos, m.dst_pos, pawnChange);
        ++Index_StdStep;
        // Clearing the list also restarts the lettering, so the next mark after a study move is A
        // again.
        clear_AddMark();
    } else if (bean) {
        bean->dotrs_IChsGMGoStoneBySelf(Room_ID, m.src_pos, m.dst_pos, pawnChange, r);
    }
}

void TKZICGMPlayMng::ShowCtrl_MouseMove(int32_t x, int32_t y)
{
    if (input_Allowed())
        to_Paint_MouseMove(x, y);
}

void TKZICGMPlayMng::ShowCtrl_BaseMouseMove(int32_t x, int32_t y)
{
    if (input_Allowed())
        to_Paint_MouseBaseMove(x, y);
}

void TKZICGMPlayMng::ShowCtrl_MouseLeave()
{
    if (input_Allowed())
        to_Paint_MouseMove(-1, -1);
}
