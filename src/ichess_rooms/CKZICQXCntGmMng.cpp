/*
 * Runs a game board for a player or, when UsTp_Self is -1, for an onlooker whose view may lag
 * behind the game. Manul_Chs holds the moves, m_Live the position after all of them, and the shown
 * board the first St_Index moves. Is_GmFstTurn is true when white is to move and must flip with
 * each move added or removed. game_GoStone adds received moves and do_MouseGoStone own ones, each
 * checked against a board first. The go_ methods leave the record alone and, while the game runs,
 * stop at visible_End.
 */
#include "CKZICQXCntGmMng.h"

#include "CKZHanvoLogicDef.h"
#include "CKZICBoard.h"
#include "CKZICLogicDef.h"
#include "CKZICPaintCtrl.h"

#include <QDateTime>
#include <QMouseEvent>

#include <algorithm>

namespace kzicqxcntgmmng {
// The piece a promotion code names; a code that names none makes a queen.
int32_t cnt_TypeOfCode(int32_t code)
{
    switch (code) {
    case KZIC_PWCHG_ROOK: return KZIC_ST_ROOK;
    case KZIC_PWCHG_KNIGHT: return KZIC_ST_KNIGHT;
    case KZIC_PWCHG_BISHOP: return KZIC_ST_BISHOP;
    default: return KZIC_ST_QUEEN;
    }
}

int32_t cnt_PromoCode(int32_t code)
{
    // The range test relies on the promotion codes being consecutive, with the queen's lowest and
    // the bishop's highest.
    return code >= KZIC_PWCHG_QUEEN && code <= KZIC_PWCHG_BISHOP ? code : KZIC_PWCHG_QUEEN;
}
} // namespace kzicqxcntgmmng

TKZICQXCntGmMng::TKZICQXCntGmMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICShowManagerInterface(owner, false, resmix, host), Manul_Chs(std::make_unique<TKZICQiPu>()),
      m_Live(std::make_unique<TKZICBoard>())
{
    Room_ID = -1;
    Mng_Mode = MD_NONE;
    TKZIChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    m_Live->ini_StoneToBoard();
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int(e->position().x()), int(e->position().y()));
        };
    }
    if (TTenroBoardLayer *b = paint_ctrl->ctl_board)
        b->on_MouseMove = [this](QMouseEvent *e) {
            if (input_Allowed())
                to_Paint_MouseBaseMove(int(e->position().x()), int(e->position().y()));
        };
}

TKZICQXCntGmMng::~TKZICQXCntGmMng()
{
    // The lambdas set in the constructor capture this, so they must not stay on the layers once
    // the manager is gone.
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = nullptr;
        l->on_MouseMove = nullptr;
    }
    if (TTenroBoardLayer *b = paint_ctrl->ctl_board)
        b->on_MouseMove = nullptr;
}

// ---- the game

void TKZICQXCntGmMng::game_setSelfActor(int32_t ussts)
{
    // 1 is white and 2 is black; another value makes this user an onlooker, for whom input_Allowed
    // refuses the mouse.
    UsTp_Self = ussts == 1 || ussts == 2 ? ussts : -1;
    self_color = UsTp_Self;
}

void TKZICQXCntGmMng::game_setRule(const TKZIChsGameRuleInfo &ruleinfo)
{
    GM_RuleInfo = ruleinfo;
    TKZIChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    // The times are copied again because set_Default_GMRule has just worked on the same structure;
    // this way the caller's time settings are the ones that stay.
    GM_RuleInfo.time_base = ruleinfo.time_base;
    GM_RuleInfo.time_step = ruleinfo.time_step;
    GM_RuleInfo.time_sec = ruleinfo.time_sec;
}

void TKZICQXCntGmMng::game_Start(const TKZIChsGameRuleInfo &ruleinfo, bool selfIsWhite)
{
    game_setRule(ruleinfo);
    Manul_Chs->initial_sgf();
    Manul_Chs->set_QiPuRuleInfo(&GM_RuleInfo);
    Is_InDiscont = false;
    Game_Turn = true;
    Is_GmFstTurn = true;
    // UsTp_Self from before the call picks the branch, so a player must have been set through
    // game_setSelfActor earlier. For an onlooker selfIsWhite is ignored and white is at the
    // bottom.
    if (UsTp_Self == -1) {
        self_color = -1;
        is_WhiteDown = true;
    } else {
        game_setSelfActor(selfIsWhite ? 1 : 2);
        Game_Turn = selfIsWhite;
        is_WhiteDown = selfIsWhite;
    }
    Mng_Mode = MD_PLAY;
    m_Live->ini_StoneToBoard();
    ini_Board();
    St_Index = 0;
    UsLkOn_Md = LK_FOLLOW;
}

bool TKZICQXCntGmMng::ini_QPAllInfo(const TKZIChsGameRuleInfo &ruleinfo, bool selfIsWhite, bool isOver,
                                    const QString &gmovrst, const QList<KZIC_MOVPOS> &strec)
{
    // The moves must replay from the start before anything is changed.
    auto live = std::make_unique<TKZICBoard>();
    live->ini_StoneToBoard();
    QList<KZIC_MOVPOS> moves = strec;
    for (int i = 0; i < moves.size(); ++i) {
        // A code of 0 or less is kept as 0, meaning no promotion, and a positive code that names
        // no piece becomes the queen's.
        moves[i].pwn_chg = moves[i].pwn_chg > 0 ? kzicqxcntgmmng::cnt_PromoCode(moves[i].pwn_chg) : 0;
        // White plays the moves at even indexes, so index 0 is checked as white's and index 1 as
        // black's.
        if (live_Play(*live, moves[i], i % 2 == 0) == KZIC_MV_ILLEGAL)
            return false;
    }
    game_setRule(ruleinfo);
    Manul_Chs->initial_sgf();
    Is_InDiscont = false;
    ini_Board();
    Manul_Chs->set_QiPuRuleInfo(&GM_RuleInfo);
    St_Index = 0;
    m_Live = std::move(live);
    // After 4 moves white is to move, after 5 black. A black player then has the turn, since
    // selfIsWhite and Is_GmFstTurn are both false.
    Is_GmFstTurn = moves.size() % 2 == 0;
    if (!isOver) {
        Mng_Mode = MD_PLAY;
        UsLkOn_Md = LK_FOLLOW;
        if (UsTp_Self != -1) {
            game_setSelfActor(selfIsWhite ? 1 : 2);
            Game_Turn = selfIsWhite == Is_GmFstTurn;
            is_WhiteDown = selfIsWhite;
        } else {
            is_WhiteDown = true;
        }
    } else {
        game_setSelfActor(-1);
        Game_Turn = false;
        Mng_Mode = MD_OVER;
        UsLkOn_Md = LK_BROWSE;
        is_WhiteDown = true;
        Manul_Chs->game_result = gmovrst;
    }
    Manul_Chs->set_StepList(&moves);
    ini_StonesAndData();
    // visible_End reads both Mng_Mode and the number of recorded moves, so it must come after the
    // mode and the step list are set. For an onlooker of a running game it may leave out the last
    // LKON_DELAY moves.
    const int32_t end = visible_End();
    while (St_Index < end && show_Next(false)) { }
    set_Resize();
    return true;
}

bool TKZICQXCntGmMng::is_ReplayOk(const QList<KZIC_MOVPOS> &strec)
{
    // The replay uses a board of its own, so the running game is untouched and a list can be
    // tested before it is loaded.
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    for (int i = 0; i < strec.size(); ++i)
        if (live_Play(bd, strec[i], i % 2 == 0) == KZIC_MV_ILLEGAL)
            return false;
    return true;
}

void TKZICQXCntGmMng::set_PexaUserInfo(const QString &gmname, const QString &gmwtnk, const QString &gmwtlv,
                                       const QString &gmbknk, const QString &gmbklv, const QString &gmovrst)
{
    Manul_Chs->game_name = gmname;
    Manul_Chs->game_white = gmwtnk;
    Manul_Chs->game_whitelevel = gmwtlv;
    Manul_Chs->game_black = gmbknk;
    Manul_Chs->game_blacklevel = gmbklv;
    Manul_Chs->game_result = gmovrst;
    Manul_Chs->game_datetime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The record names where it was played: the program and the server it was on.
    Manul_Chs->game_location = get_AppTitle();
}

int32_t TKZICQXCntGmMng::live_Play(TKZICBoard &bd, const KZIC_MOVPOS &mv, bool whiteToMove)
{
    // Both squares are checked before the_borad is indexed with their coordinates.
    if (!CKZICLogicDef::is_OnBoard(mv.src_pos) || !CKZICLogicDef::is_OnBoard(mv.dst_pos))
        return KZIC_MV_ILLEGAL;
    const KZIC_Stone &s = bd.the_borad[mv.src_pos.x()][mv.src_pos.y()];
    // go_Stone receives just the two squares, so the turn is enforced here: an empty source square
    // or a piece of the wrong colour is refused.
    if (s.c_type <= 0 || s.c_col != (whiteToMove ? KZIC_COL_WHITE : KZIC_COL_BLACK))
        return KZIC_MV_ILLEGAL;
    KZIC_Stone dead;
    const int32_t r = bd.go_Stone(mv.src_pos, mv.dst_pos, dead);
    // go_Stone reports the promotion and leaves the choice of piece open; the type comes from
    // pwn_chg, with a queen for a code that names none.
    if (r == KZIC_MV_PROMOTE) {
        KZIC_Stone st;
        st.c_type = kzicqxcntgmmng::cnt_TypeOfCode(mv.pwn_chg);
        st.c_col = s.c_col;
        st.c_pos = mv.dst_pos;
        bd.do_PawnChange(mv.dst_pos, st);
    }
    return r;
}

void TKZICQXCntGmMng::do_MouseGoStone(QPoint dstpt)
{
    KZIC_MOVPOS m;
    m.src_pos = sel_pos;
    m.dst_pos = dstpt;
    int32_t pawnChange = -1;
    const int32_t r = dotrs_GoStoneSelf(m, pawnChange);
    if (r == KZIC_MV_ILLEGAL)
        return;
    Game_Turn = false;
    KZIC_MOVPOS rec = m;
    // The shown board has just played the move, so its newest history entry goes into the record;
    // m is used when the history is empty.
    if (!the_board->play_history.stone_movs.isEmpty())
        rec = the_board->play_history.stone_movs.last();
    // The record keeps 0 for a move without promotion.
    rec.pwn_chg = pawnChange > 0 ? pawnChange : 0;
    // live_Play needs the colour that has just moved, so Is_GmFstTurn is flipped after this call
    // and not before.
    live_Play(*m_Live, rec, Is_GmFstTurn);
    Manul_Chs->addLastStep(rec);
    ++St_Index;
    Is_GmFstTurn = !Is_GmFstTurn;
    // The callback runs last, so a handler that calls take_BackOwnMove finds the record, St_Index
    // and the turn already updated.
    if (on_SelfMove)
        on_SelfMove(m.src_pos, m.dst_pos, r, pawnChange);
}

int32_t TKZICQXCntGmMng::game_GoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg, bool *refused)
{
    if (refused)
        *refused = false;
    KZIC_MOVPOS m;
    m.src_pos = srcpt;
    m.dst_pos = dstpt;
    m.pwn_chg = pwchg;
    if (Mng_Mode != MD_PLAY && Mng_Mode != MD_PAUSE) {
        if (refused)
            *refused = true;
        return KZIC_MV_ILLEGAL;
    }
    // A move that does not follow from the record changes nothing.
    if (live_Play(*m_Live, m, Is_GmFstTurn) == KZIC_MV_ILLEGAL) {
        if (refused)
            *refused = true;
        return KZIC_MV_ILLEGAL;
    }
    // For a code that names no piece live_Play has put a queen on m_Live, and the queen's code
    // stored here keeps the record in agreement with it.
    m.pwn_chg = pwchg > 0 ? kzicqxcntgmmng::cnt_PromoCode(pwchg) : 0;
    Manul_Chs->addLastStep(m);
    Is_GmFstTurn = !Is_GmFstTurn;
    if (UsTp_Self == -1) {
        // The record has the move by now, but the onlooker's board may not show one.
        // KZIC_MV_ILLEGAL then means that nothing was played on screen, while refused stays false
        // to tell the caller that the move was accepted.
        if (UsLkOn_Md != LK_FOLLOW || St_Index >= visible_End())
            return KZIC_MV_ILLEGAL;
        // The move shown is the one at St_Index, not the one just received. Under the delay, the
        // move that brings the record to LKON_DELAY + 1 makes the first one, index 0, appear.
        const KZIC_MOVPOS &next = Manul_Chs->stone_id.at(St_Index);
        const int32_t r = dotrs_GoStoneOther(next, kzicqxcntgmmng::cnt_PromoCode(next.pwn_chg));
        if (r != KZIC_MV_ILLEGAL)
            ++St_Index;
        return r;
    }
    const int32_t r = dotrs_GoStoneOther(m, kzicqxcntgmmng::cnt_PromoCode(pwchg));
    sel_pos = QPoint(-1, -1);
    Game_Turn = true;
    ++St_Index;
    return r;
}

bool TKZICQXCntGmMng::take_BackOwnMove()
{
    // After the own move the side to move is the other one.
    const int32_t n = get_NowStCount();
    // If the side to move is the player's own, the last move was the opponent's and must stay.
    // White may take back while Is_GmFstTurn is false. St_Index must equal n because the shown
    // board, m_Live and the record each lose the same last move.
    if (UsTp_Self == -1 || (Mng_Mode != MD_PLAY && Mng_Mode != MD_PAUSE) || Is_GmFstTurn == (UsTp_Self == 1) || n <= 0
        || St_Index != n)
        return false;
    back_To(n - 1, true);
    // back_To returns nothing, so the index tells whether the shown board really went back. m_Live
    // and the record are changed after this test, which leaves them whole on failure.
    if (St_Index != n - 1)
        return false;
    QPoint dst, src;
    KZIC_Stone rookSrc, rookDst, moved, dead;
    KZIC_MOVPOS prev;
    m_Live->go_OneBackSt(dst, src, rookSrc, rookDst, prev, moved, dead);
    Manul_Chs->removeLastStep();
    Is_GmFstTurn = !Is_GmFstTurn;
    Game_Turn = true;
    sel_pos = QPoint(-1, -1);
    return true;
}

void TKZICQXCntGmMng::game_Pause()
{
    // An onlooker keeps his mode through a pause, and game_Continue skips him in the same way.
    if (UsTp_Self != -1)
        Mng_Mode = MD_PAUSE;
}

void TKZICQXCntGmMng::game_Continue()
{
    if (UsTp_Self != -1)
        Mng_Mode = MD_PLAY;
}

void TKZICQXCntGmMng::game_Over()
{
    // This is read before game_setSelfActor(-1) below turns a player into an onlooker as well.
    const bool wasViewer = UsTp_Self == -1;
    Mng_Mode = MD_OVER;
    Is_InDiscont = false;
    end_PawnQuestion();
    UsLkOn_Md = LK_BROWSE;
    if (wasViewer) {
        bool moved = false;
        // The end of the game releases the moves held back from an onlooker. They are played
        // without animation, and the board is laid out once if at least one was added.
        while (St_Index < get_NowStCount() && show_Next(false))
            moved = true;
        if (moved)
            set_Resize();
    }
    game_setSelfActor(-1);
}

// ---- navigation

int32_t TKZICQXCntGmMng::visible_End() const
{
    const int32_t n = get_NowStCount();
    if (Mng_Mode == MD_OVER || can_LkOnWithGmUsAct())
        return n;
    // With fewer than LKON_DELAY moves the difference is negative and becomes 0, so no move is
    // visible yet.
    return std::max(0, n - LKON_DELAY);
}

bool TKZICQXCntGmMng::show_Next(bool animate)
{
    // The limit here is the whole record, not visible_End, so a caller that must respect the delay
    // has to compare St_Index with it first.
    if (St_Index < 0 || St_Index >= get_NowStCount())
        return false;
    const KZIC_MOVPOS &m = Manul_Chs->stone_id.at(St_Index);
    const int32_t r = animate ? dotrs_GoStoneOther(m, kzicqxcntgmmng::cnt_PromoCode(m.pwn_chg)) : go_LogicStone(m);
    if (r == KZIC_MV_ILLEGAL)
        return false;
    ++St_Index;
    return true;
}

void TKZICQXCntGmMng::back_To(int32_t idx, bool paint)
{
    // go_Pres5 from index 3 passes -2, which becomes 0.
    idx = std::max(0, idx);
    // Index 0 is reached by setting up the initial position, whatever the number of moves shown,
    // and paint plays no part.
    if (idx == 0) {
        the_board->ini_StoneToBoard();
        ini_StonesAndData();
        St_Index = 0;
        return;
    }
    while (St_Index > idx) {
        // With paint set, each step uses goBack_OneStepBase; without it the steps are logical and
        // set_Resize lays out the result once at the end.
        const bool ok = paint ? goBack_OneStepBase() : go_LogicBackOneStep();
        if (!ok)
            break;
        --St_Index;
    }
    if (!paint)
        set_Resize();
}

void TKZICQXCntGmMng::go_Next()
{
    if (Mng_Mode == MD_NONE || get_NowStCount() == 0 || St_Index >= get_NowStCount())
        return;
    if (Mng_Mode == MD_OVER) {
        show_Next(true);
        return;
    }
    const int32_t v = visible_End();
    // The onlooker already sees as much as he may, so no move is played. Returning to LK_FOLLOW
    // lets game_GoStone advance his board again.
    if (St_Index >= v) {
        UsLkOn_Md = LK_FOLLOW;
        return;
    }
    show_Next(true);
    if (St_Index >= v)
        UsLkOn_Md = LK_FOLLOW;
}

void TKZICQXCntGmMng::go_Next5()
{
    if (Mng_Mode == MD_NONE || get_NowStCount() == 0)
        return;
    const int32_t v = visible_End();
    if (St_Index < v) {
        // The loop ends after five moves, at v, or at a move the board refuses, whichever comes
        // first.
        for (int i = 0; i < 5 && St_Index < v && show_Next(false); ++i) { }
        set_Resize();
    }
    if (Mng_Mode != MD_OVER && St_Index >= v)
        UsLkOn_Md = LK_FOLLOW;
}

void TKZICQXCntGmMng::go_End()
{
    if (Mng_Mode == MD_NONE)
        return;
    const int32_t v = visible_End();
    if (St_Index < v) {
        while (St_Index < v && show_Next(false)) { }
        set_Resize();
    }
    // Having caught up, the board follows new moves again; a finished game has none to follow and
    // stays in LK_BROWSE.
    if (Mng_Mode != MD_OVER)
        UsLkOn_Md = LK_FOLLOW;
}

void TKZICQXCntGmMng::go_Pres()
{
    if (Mng_Mode == MD_NONE || St_Index <= 0 || get_NowStCount() == 0)
        return;
    // No move is visible under the delay here, so there is nothing to browse and the board keeps
    // following.
    if (Mng_Mode != MD_OVER && !can_ShowStone_ByLkOn()) {
        UsLkOn_Md = LK_FOLLOW;
        return;
    }
    back_To(St_Index - 1, true);
    if (Mng_Mode != MD_OVER)
        UsLkOn_Md = LK_BROWSE;
}

void TKZICQXCntGmMng::go_Pres5()
{
    if (Mng_Mode == MD_NONE || St_Index <= 0 || get_NowStCount() == 0)
        return;
    if (Mng_Mode != MD_OVER && !can_ShowStone_ByLkOn()) {
        UsLkOn_Md = LK_FOLLOW;
        return;
    }
    back_To(St_Index - 5, false);
    if (Mng_Mode != MD_OVER)
        UsLkOn_Md = LK_BROWSE;
}

void TKZICQXCntGmMng::go_Start()
{
    if (Mng_Mode == MD_NONE || St_Index <= 0 || get_NowStCount() == 0)
        return;
    if (Mng_Mode != MD_OVER && !can_ShowStone_ByLkOn()) {
        UsLkOn_Md = LK_FOLLOW;
        return;
    }
    back_To(0, false);
    if (Mng_Mode != MD_OVER)
        UsLkOn_Md = LK_BROWSE;
}

// ---- queries

bool TKZICQXCntGmMng::can_ShowStone_ByLkOn() const
{
    if (Mng_Mode == MD_NONE)
        return false;
    // The comparison is strict: with exactly LKON_DELAY moves visible_End is still 0.
    return can_LkOnWithGmUsAct() || Mng_Mode == MD_OVER || get_NowStCount() > LKON_DELAY;
}

KZIC_MOVPOS TKZICQXCntGmMng::get_LastStep(bool &isok) const
{
    // Under the delay the last visible move lies LKON_DELAY places before the record's end. With
    // exactly LKON_DELAY moves idx is -1, so isok is false and a default move is returned.
    const int32_t idx = (can_LkOnWithGmUsAct() ? get_NowStCount() : get_NowStCount() - LKON_DELAY) - 1;
    isok = idx >= 0;
    return isok ? Manul_Chs->stone_id.at(idx) : KZIC_MOVPOS();
}

QList<KZIC_MOVPOS> TKZICQXCntGmMng::get_LastStep_All(bool &isok) const
{
    const int32_t n = get_NowStCount();
    isok = n > 0;
    // A start clamped to 0 gives the whole list when it has fewer than LKON_DELAY moves; otherwise
    // just the last LKON_DELAY moves are returned.
    return Manul_Chs->stone_id.mid(std::max(0, n - LKON_DELAY));
}

std::unique_ptr<TKZICQiPu> TKZICQXCntGmMng::get_NowStdyManulChs() const
{
    if (get_NowStCount() == 0 || (Mng_Mode != MD_PLAY && Mng_Mode != MD_PAUSE && Mng_Mode != MD_OVER))
        return nullptr;
    auto rec = std::make_unique<TKZICQiPu>();
    if (Mng_Mode == MD_OVER) {
        rec->set_QiPuAttrInfo(Manul_Chs.get());
        return rec;
    }
    // A copy without the moves onlookers do not see yet; the record itself keeps them all.
    const int32_t n = Is_CntMng ? get_NowStCount() : get_NowStCount() - LKON_DELAY;
    if (n < 1)
        return nullptr;
    rec->set_QiPuBaseInfo(Manul_Chs.get());
    QList<KZIC_MOVPOS> moves = Manul_Chs->stone_id.mid(0, n);
    rec->set_StepList(&moves);
    return rec;
}

void TKZICQXCntGmMng::to_TrsBoard()
{
    set_IsWhiteDown(!is_WhiteDown);
    set_Resize();
}

// ---- mouse

bool TKZICQXCntGmMng::input_Allowed() const
{
    // game_Over sets UsTp_Self to -1, so a former player's mouse is refused from then on too.
    return Mng_Mode == MD_PLAY && UsTp_Self != -1 && Game_Turn && !Is_InDiscont;
}

void TKZICQXCntGmMng::ShowCtrl_MouseDown(int32_t x, int32_t y)
{
    if (paint_ctrl->is_Moving() || is_GentShowing())
        return;
    const QPoint s = transClickPosToLogicPos(x, y);
    if (s.x() < 0 || s.y() < 0 || !CKZICLogicDef::is_OnBoard(s))
        return;
    if (!input_Allowed())
        return;
    const QPoint b = TKZICPaintCtrl::to_Screen(s, is_WhiteDown);
    const int32_t col = get_StoneCol(b);
    if (sel_pos.x() < 0) {
        if (col == self_color)
            do_selStone(s.x(), s.y());
        return;
    }
    if (b == sel_pos)
        return;
    // A click on another own piece changes the selection, so do_MouseGoStone is not called with a
    // target square held by the player's own colour.
    if (col == self_color) {
        sel_pos = QPoint(-1, -1);
        to_clrMoveMark(true);
        do_selStone(s.x(), s.y());
        return;
    }
    do_MouseGoStone(b);
}

void TKZICQXCntGmMng::ShowCtrl_MouseMove(int32_t x, int32_t y)
{
    if (input_Allowed())
        to_Paint_MouseMove(x, y);
}
