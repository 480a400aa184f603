/*
 * Keeps the full record of a contest game in Manul_Chs and, apart from it, the position on the
 * shown board, which St_Index places within that record. A player's click runs through click_Point
 * and do_MouseGoStone to on_SelfMove, while moves from the server enter by game_GoStone. Viewers
 * see the record through the navigation methods, which hold them LKON_DELAY moves behind until
 * game_Over. St_Took remembers which record moves the board accepted, so that stepping back undoes
 * just those. Mng_Mode, UsTp_Self and Game_Turn together decide whether a click may move a piece.
 */
#include "CKZCCQXCntGmMng.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroUtils.h"

#include <QMouseEvent>
#include <algorithm>

TKZCCQXCntGmMng::TKZCCQXCntGmMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(owner, resmix, host)
{
    Room_ID = -1;
    Mng_Mode = MD_NONE;
    TKZCChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    Manul_Chs.initial_sgf();
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) { ShowCtrl_MouseDown(e); };
        paint_ctrl->ctl_marks->on_MouseMove = [this](QMouseEvent *e) { ShowCtrl_MouseMove(e); };
    }
}

// 1 plays red and 2 plays black; any other value makes the user a viewer, with -1 for both actor
// and colour.
void TKZCCQXCntGmMng::game_setSelfActor(int32_t ustp)
{
    UsTp_Self = ustp == 1 || ustp == 2 ? ustp : -1;
    self_color = UsTp_Self == 1 ? KZCC_COL_RED : UsTp_Self == 2 ? KZCC_COL_BLACK : -1;
}

void TKZCCQXCntGmMng::game_setRule(const TKZCChsGameRuleInfo &rule)
{
    GM_RuleInfo.set_Rule(&rule);
    TKZCChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
}

void TKZCCQXCntGmMng::game_Start(const TKZCChsGameRuleInfo &rule, const QString &fstusid)
{
    game_setRule(rule);
    Manul_Chs.initial_sgf();
    Manul_Chs.set_QiPuRuleInfo(&GM_RuleInfo);
    St_Took.clear();
    Is_InDiscont = false;
    Game_Turn = true;
    Is_GmFstTurn = true;
    sel_pos = QPoint(-1, -1);
    // UsTp_Self must already tell player from viewer here. A viewer's -1 is kept, but a player's 1
    // or 2 is set anew by whether fstusid is his own id, and the first mover gets red and the
    // turn.
    if (UsTp_Self == -1) {
        self_color = -1;
        Game_Turn = false;
        set_IsRedDown(true);
    } else if (fstusid != Own_UserId) {
        game_setSelfActor(2);
        Game_Turn = false;
        set_IsRedDown(false);
    } else {
        game_setSelfActor(1);
        set_IsRedDown(true);
    }
    Mng_Mode = MD_PLAY;
    to_iniStones();
    St_Index = 0;
    UsLkOn_Md = LK_FOLLOW;
}

void TKZCCQXCntGmMng::ini_QPAllInfo(const TKZCChsGameRuleInfo &rule, const QString &fstusid, bool isover,
                                    const QString &rststr, const KZCCMovPsList &moves)
{
    game_setRule(rule);
    Manul_Chs.initial_sgf();
    Manul_Chs.set_QiPuRuleInfo(&GM_RuleInfo);
    Is_InDiscont = false;
    sel_pos = QPoint(-1, -1);
    // Read before the finished-game branch below resets the actor to -1.
    const bool player = UsTp_Self != -1;
    set_IsRedDown(true);
    if (!isover) {
        Mng_Mode = MD_PLAY;
        UsLkOn_Md = LK_FOLLOW;
        if (player && fstusid != Own_UserId)
            set_IsRedDown(false);
    } else {
        game_setSelfActor(-1);
        Mng_Mode = MD_OVER;
        UsLkOn_Md = LK_BROWSE;
    }
    // Only the moves the board takes: a refused one ends the list there.
    TKZCCBoard full;
    // The moves are tried on a scratch board, so the shown one is not touched until to_Index
    // replays the kept list.
    full.ini_StoneToBoard();
    KZCCMovPsList kept;
    for (const CSCCMovPs &m : moves) {
        if (full.go_Stone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
            break;
        kept.append(m);
    }
    Manul_Chs.set_StepList(&kept);
    St_Took.clear();
    const int32_t n = get_NowStCount();
    if (!isover) {
        // An even count means the first side is to move. After 5 moves Is_GmFstTurn is false, so
        // Game_Turn becomes true for the second player and false for the first.
        Is_GmFstTurn = n % 2 == 0;
        if (player) {
            const bool second = fstusid != Own_UserId;
            game_setSelfActor(second ? 2 : 1);
            Game_Turn = second ? !Is_GmFstTurn : Is_GmFstTurn;
        }
    } else {
        Manul_Chs.game_result = rststr;
    }
    // The actor has to be set by now, since can_LkOnWithGmUsAct reads it. In a running game of 20
    // moves a player or manager starts at 20 and another viewer at 12; with 5 moves that viewer
    // starts at 0.
    to_Index(isover || can_LkOnWithGmUsAct() ? n : std::max(0, n - LKON_DELAY));
}

void TKZCCQXCntGmMng::set_PexaUserInfo(const QString &gmname, const QString &rdnick, const QString &rdlev,
                                       const QString &bknick, const QString &bklev, const QString &rst)
{
    Manul_Chs.game_name = gmname;
    Manul_Chs.game_red = rdnick;
    Manul_Chs.game_redlevel = rdlev;
    Manul_Chs.game_black = bknick;
    Manul_Chs.game_blacklevel = bklev;
    Manul_Chs.game_result = rst;
    Manul_Chs.game_datetime = TTenroUtils::get_NowDatetimeString();
    Manul_Chs.game_location = get_AppTitle();
}

int32_t TKZCCQXCntGmMng::do_MouseGoStone(const QPoint src, const QPoint dst)
{
    // By value: the selection the caller may pass is cleared by the move.
    const int32_t rst = go_Stone(src, dst);
    if (rst == KZCC_MV_ILLEGAL)
        return rst;
    Game_Turn = false;
    CSCCMovPs mv(src, dst);
    mv.is_chk = rst == KZCC_MV_CHECK;
    Manul_Chs.addLastStep(&mv);
    // set_Took writes the slot at St_Index, so it has to come before the index is raised.
    set_Took(true);
    ++St_Index;
    Is_GmFstTurn = !Is_GmFstTurn;
    // Called last, when record, index and turn already include the move; take_BackOwnMove depends
    // on all three if the room has to undo it.
    if (on_SelfMove)
        on_SelfMove(src, dst, rst);
    return rst;
}

int32_t TKZCCQXCntGmMng::game_GoStone(const QPoint &src, const QPoint &dst)
{
    // Points off the board are no move at all.
    if (!kzcc_OnBoard(src) || !kzcc_OnBoard(dst))
        return KZCC_MV_ILLEGAL;
    // Every move the server relays is the game's: recorded even when this board refuses it, so
    // that the record, the study copy and the turn follow the game.
    CSCCMovPs mv(src, dst);
    Manul_Chs.addLastStep(&mv);
    Is_GmFstTurn = !Is_GmFstTurn;
    // A following viewer is shown the move at his own index, not the one that just arrived. When
    // the 20th move comes in, a delayed viewer at 11 gets record index 11 and moves on to 12;
    // while the record holds eight moves or fewer he gets nothing. A browsing viewer's board stays
    // as it is.
    if (UsTp_Self == -1)
        return UsLkOn_Md == LK_FOLLOW ? go_Next() : KZCC_MV_ILLEGAL;
    // A player's board is the whole game's position, one move behind.
    const int32_t rst = go_Stone(src, dst);
    sel_pos = QPoint(-1, -1);
    Game_Turn = true;
    // A refused move is marked as not taken but still counted, which keeps St_Index level with the
    // record.
    set_Took(rst != KZCC_MV_ILLEGAL);
    ++St_Index;
    return rst;
}

bool TKZCCQXCntGmMng::take_BackOwnMove()
{
    // After the own move the side to move is the other one.
    if (UsTp_Self == -1 || !in_Game() || Is_GmFstTurn == self_IsRed() || St_Index != get_NowStCount()
        || !back_One(true))
        return false;
    Manul_Chs.removeLastStep();
    // Drops the flag of the removed move, so that St_Took does not outlast the record.
    if (St_Took.size() > St_Index)
        St_Took.resize(St_Index);
    Is_GmFstTurn = !Is_GmFstTurn;
    Game_Turn = true;
    sel_pos = QPoint(-1, -1);
    return true;
}

void TKZCCQXCntGmMng::game_Pause()
{
    // Viewers keep their mode. For a player the pause blocks clicks, since click_Point needs
    // MD_PLAY, while game_GoStone still records and plays relayed moves.
    if (UsTp_Self == -1)
        return;
    if (Mng_Mode != MD_PAUSE)
        temp_mod = Mng_Mode;
    Mng_Mode = MD_PAUSE;
}

void TKZCCQXCntGmMng::game_Continue()
{
    if (UsTp_Self == -1)
        return;
    Mng_Mode = MD_PLAY;
}

void TKZCCQXCntGmMng::game_Over()
{
    Mng_Mode = MD_OVER;
    Is_InDiscont = false;
    UsLkOn_Md = LK_BROWSE;
    // Viewers are brought to the end of the record, as the delay no longer applies. This has to
    // come before the actor is reset, because afterwards the players would count as viewers too.
    if (UsTp_Self == -1 && St_Index < get_NowStCount())
        to_Index(get_NowStCount());
    game_setSelfActor(-1);
    Game_Turn = false;
}

// ---- navigation -------------------------------------------------------------------------

void TKZCCQXCntGmMng::to_Index(int32_t idx)
{
    // Any index is accepted and clamped to the record. The position is rebuilt by replaying from
    // the initial stones, and the loop ends because play_At raises St_Index even for a refused
    // move.
    idx = std::clamp(idx, 0, get_NowStCount());
    the_board->ini_StoneToBoard();
    St_Index = 0;
    while (St_Index < idx)
        play_At(false);
    ini_StonesAndData();
}

void TKZCCQXCntGmMng::set_Took(bool took)
{
    if (St_Index < 0)
        return;
    // The list only grows here. Flags beyond St_Index may remain after a step back; play_At
    // overwrites them when those moves are played again.
    if (St_Took.size() <= St_Index)
        St_Took.resize(St_Index + 1);
    St_Took[St_Index] = took;
}

// The move at St_Index; a move the board refuses is counted all the same, so that the index
// stays the record's.
int32_t TKZCCQXCntGmMng::play_At(bool painted)
{
    if (St_Index < 0 || St_Index >= get_NowStCount())
        return KZCC_MV_ILLEGAL;
    const CSCCMovPs &m = Manul_Chs.stone_id.at(St_Index);
    const int32_t rst = painted ? go_Stone(m.src_pos, m.dst_pos) : go_LogicStone(m.src_pos, m.dst_pos);
    set_Took(rst != KZCC_MV_ILLEGAL);
    ++St_Index;
    return rst;
}

// One record move back; the board takes back only what it took.
bool TKZCCQXCntGmMng::back_One(bool painted)
{
    if (St_Index <= 0)
        return false;
    // If the board refused record move 3, going back from 3 to 2 lowers the index and leaves the
    // stones alone; undoing a step there would take back move 2 instead. If the board fails to
    // undo a move it did take, the index stays too.
    const bool took = St_Index - 1 < St_Took.size() && St_Took[St_Index - 1];
    if (took && !(painted ? goBack_OneStepBase() == 1 : go_LogicBackOneStep()))
        return false;
    --St_Index;
    return true;
}

// Returns the board's result for the move shown. KZCC_MV_ILLEGAL also covers the cases where there
// was nothing to show.
int32_t TKZCCQXCntGmMng::go_Next()
{
    const int32_t count = get_NowStCount();
    if (Mng_Mode == MD_NONE || count == 0 || St_Index >= count)
        return KZCC_MV_ILLEGAL;
    if (Mng_Mode == MD_OVER)
        return play_At(true);
    if (lk_Limit() >= count) {
        UsLkOn_Md = LK_FOLLOW;
        return KZCC_MV_ILLEGAL;
    }
    const int32_t rst = play_At(true);
    // A viewer who has caught up follows again. With 20 moves, stepping from 11 to 12 reaches the
    // limit, whereas stepping from 5 to 6 leaves him browsing.
    if (lk_Limit() >= count)
        UsLkOn_Md = LK_FOLLOW;
    return rst;
}

int32_t TKZCCQXCntGmMng::go_Next5()
{
    const int32_t count = get_NowStCount();
    if (Mng_Mode == MD_NONE || count == 0 || St_Index >= count)
        return KZCC_MV_ILLEGAL;
    if (Mng_Mode == MD_OVER) {
        for (int i = 0; i < 5 && St_Index < count; ++i)
            play_At(false);
        to_ResizeBdSize();
        return 0;
    }
    if (lk_Limit() >= count) {
        UsLkOn_Md = LK_FOLLOW;
        return KZCC_MV_ILLEGAL;
    }
    // Cuts the jump to what the delay allows: with 20 moves a delayed viewer at 9 has a limit of
    // 17, so k is 3 and he stops at 12.
    const int32_t k = std::min(5, count - lk_Limit());
    for (int i = 0; i < k && St_Index < count; ++i)
        play_At(false);
    // The eight is added for every user here, players and managers too.
    if (St_Index + LKON_DELAY >= count)
        UsLkOn_Md = LK_FOLLOW;
    to_ResizeBdSize();
    // 0 means that the jump was made; the results of the single moves are not passed on.
    return 0;
}

int32_t TKZCCQXCntGmMng::go_End()
{
    const int32_t count = get_NowStCount();
    if (Mng_Mode == MD_NONE || count == 0 || St_Index >= count)
        return KZCC_MV_ILLEGAL;
    if (Mng_Mode == MD_OVER) {
        while (St_Index < count)
            play_At(false);
        to_ResizeBdSize();
        return 0;
    }
    if (lk_Limit() >= count) {
        UsLkOn_Md = LK_FOLLOW;
        return KZCC_MV_ILLEGAL;
    }
    // Ends at the record's end for players and managers and eight moves short of it for other
    // viewers, for instance at 12 of 20.
    while (lk_Limit() < count)
        play_At(false);
    UsLkOn_Md = LK_FOLLOW;
    to_ResizeBdSize();
    return 0;
}

int32_t TKZCCQXCntGmMng::go_Pres()
{
    const int32_t count = get_NowStCount();
    if (Mng_Mode == MD_NONE || St_Index <= 0 || count == 0)
        return 0;
    // A delayed viewer of a running game with eight moves or fewer has no step to take back, so he
    // is put back to following instead.
    if (Mng_Mode == MD_OVER || count > LKON_DELAY || can_LkOnWithGmUsAct()) {
        if (!back_One(true))
            return 0;
        // Browsing keeps a viewer's place: game_GoStone then records arriving moves without
        // showing them.
        if (Mng_Mode != MD_OVER)
            UsLkOn_Md = LK_BROWSE;
        return 1;
    }
    UsLkOn_Md = LK_FOLLOW;
    return 0;
}

int32_t TKZCCQXCntGmMng::go_Pres5()
{
    const int32_t count = get_NowStCount();
    if (Mng_Mode == MD_NONE || St_Index <= 0 || count == 0)
        return 0;
    if (Mng_Mode == MD_OVER || count > LKON_DELAY || can_LkOnWithGmUsAct()) {
        // Stops early at the start, so from index 3 it takes three steps and still returns 1.
        for (int i = 0; i < 5 && back_One(false); ++i) { }
        if (Mng_Mode != MD_OVER)
            UsLkOn_Md = LK_BROWSE;
        to_ResizeBdSize();
        return 1;
    }
    UsLkOn_Md = LK_FOLLOW;
    return 0;
}

int32_t TKZCCQXCntGmMng::go_Start()
{
    const int32_t count = get_NowStCount();
    if (Mng_Mode == MD_NONE || count == 0 || St_Index <= 0)
        return 0;
    if (Mng_Mode == MD_OVER || count > LKON_DELAY || can_LkOnWithGmUsAct()) {
        if (Mng_Mode != MD_OVER)
            UsLkOn_Md = LK_BROWSE;
        // St_Took can stay as it is, because playing forward again rewrites each flag.
        St_Index = 0;
        the_board->ini_StoneToBoard();
        ini_StonesAndData();
        return 1;
    }
    UsLkOn_Md = LK_FOLLOW;
    return 0;
}

// ---- what the room reads ----------------------------------------------------------------

CSCCMovPs TKZCCQXCntGmMng::get_LastStep(bool &ok) const
{
    // The last move this user may see. Of 20 moves that is index 19 for a player or manager and 11
    // for a delayed viewer; with eight moves the delayed index is -1 and ok becomes false.
    const int32_t idx = get_NowStCount() - (can_LkOnWithGmUsAct() ? 1 : LKON_DELAY + 1);
    ok = idx >= 0;
    return ok ? CSCCMovPs(Manul_Chs.stone_id.at(idx).src_pos, Manul_Chs.stone_id.at(idx).dst_pos) : CSCCMovPs();
}

KZCCMovPsList TKZCCQXCntGmMng::get_LastStep_All(bool &ok) const
{
    const int32_t count = get_NowStCount();
    ok = count > 0;
    KZCCMovPsList out;
    // Takes the last eight moves, or all if there are fewer: indexes 12 to 19 of 20, just those
    // that a delayed viewer in step has yet to see.
    for (int32_t i = std::max(0, count - LKON_DELAY); i < count; ++i)
        out.append(CSCCMovPs(Manul_Chs.stone_id.at(i).src_pos, Manul_Chs.stone_id.at(i).dst_pos));
    return out;
}

std::unique_ptr<TKZCCQiPu> TKZCCQXCntGmMng::get_NowStdyManulChs() const
{
    const int32_t count = get_NowStCount();
    if (count == 0 || (Mng_Mode != MD_PLAY && Mng_Mode != MD_PAUSE && Mng_Mode != MD_OVER))
        return nullptr;
    auto qp = std::make_unique<TKZCCQiPu>();
    if (Mng_Mode == MD_OVER) {
        qp->set_QiPuAttrInfo(&Manul_Chs);
        return qp;
    }
    // Players get the delayed cut too: only the managers' copy is whole while the game runs.
    const int32_t last = count - (Own_IsCntMng ? 1 : LKON_DELAY + 1);
    if (last < 0)
        return nullptr;
    qp->set_QiPuBaseInfo(&Manul_Chs);
    const KZCCMovPsList moves = Manul_Chs.stone_id.mid(0, last + 1);
    qp->set_StepList(&moves);
    return qp;
}

bool TKZCCQXCntGmMng::can_ShowStone_ByLkOn() const
{
    if (Mng_Mode == MD_NONE)
        return false;
    return can_LkOnWithGmUsAct() || get_NowStCount() > LKON_DELAY;
}

void TKZCCQXCntGmMng::to_TrsBoard()
{
    set_IsRedDown(!is_RedDown);
    to_ResizeBdSize();
}

// ---- mouse ------------------------------------------------------------------------------

void TKZCCQXCntGmMng::click_Point(const QPoint &bp)
{
    if (Mng_Mode != MD_PLAY || UsTp_Self == -1 || !Game_Turn || Is_InDiscont)
        return;
    const bool own = the_board->get_StoneAt(bp).c_type > 0 && get_StoneCol(bp) == self_color;
    if (sel_pos.x() < 0) {
        if (!own)
            return;
        sel_pos = bp;
        if (is_playSound)
            PlaySoundOfSel();
        repaint_Mark();
        return;
    }
    // A second click on the selected piece keeps it selected.
    if (bp == sel_pos)
        return;
    // Another piece of the own colour moves the selection; it is never tried as a target.
    if (own) {
        sel_pos = bp;
        if (is_playSound)
            PlaySoundOfSel();
        to_Paint_MouseMove(-1, -1);
        repaint_Mark();
        return;
    }
    const QPoint src = sel_pos;
    if (do_MouseGoStone(src, bp) == KZCC_MV_ILLEGAL)
        repaint_Mark();
}

void TKZCCQXCntGmMng::ShowCtrl_MouseDown(QMouseEvent *e)
{
    QPoint cell;
    transClickPosToLogicPos(int32_t(e->position().x()), int32_t(e->position().y()), cell);
    if (cell.x() < 0 || cell.y() < 0)
        return;
    const QPoint bp = to_Cell(cell);
    // The hint is open to viewers and in every mode, as click_Point makes its own checks on mode
    // and turn.
    if (e->button() == Qt::RightButton) {
        show_CodHint(int32_t(e->position().x()), int32_t(e->position().y()), bp);
        return;
    }
    click_Point(bp);
}

void TKZCCQXCntGmMng::ShowCtrl_MouseMove(QMouseEvent *e)
{
    // The same conditions as in click_Point, so the pointer is followed only while a click could
    // count.
    if (Mng_Mode == MD_PLAY && !Is_InDiscont && UsTp_Self != -1 && Game_Turn)
        to_Paint_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
}
