/*
 * Runs the board of a draughts game in a room, for its two players and for onlookers. A start
 * first resets record, board and flags, then gives the user his side, since that second step hands
 * out the turn the reset has cleared. Own moves come from clicks through do_SelfStep, which plays
 * them, records them and tells the room; the moves of others arrive as text in doGoStep_Other.
 * Players have their moves played straight on the live board, while onlookers step through the
 * record in qp_obj, with UsLkOn_Md telling whether they follow new moves or browse.
 */
#include "CKZPDGmPlyMnger.h"

#include "CKZPDMngClicks.h"
#include "IPDBoardHost.h"
#include "IPDGmMngRoom.h"

#include <QStringList>

using namespace CKZPDLogicDef;

TKZPDGmPlyMnger::TKZPDGmPlyMnger(QWidget *Owner, TTenroResourceMIX *resmix, IPDBoardHost *host, IPDGmMngRoom *room,
                                 bool issmallboard)
    : TKZPDSMngItfc(Owner, resmix, host, issmallboard), GM_RuleInfo(std::make_unique<TKZPDGmRuleIf>()), gm_Room(room)
{
    dbl_filter = std::make_unique<TKZPDDblClickHook>(paint_ctrl->ctl_msdrt, [this] { doMouse_DblClick(); });
}

TKZPDGmPlyMnger::~TKZPDGmPlyMnger() = default;

// ---- clicks ----

bool TKZPDGmPlyMnger::is_OwnTurnToMove() const
{
    // An onlooker has colour -1 and so never has the turn. Here the board's colour to move
    // decides, not Game_Turn; a derived class may decide otherwise.
    return self_color != -1 && the_board->now_col == self_color;
}

int32_t TKZPDGmPlyMnger::do_ClickMove(TPDMvPsMk *mvobj, const QPoint &dstpt)
{
    return mvobj ? doGoStep_Self(*mvobj, dstpt) : doGoStep_Self(dstpt);
}

void TKZPDGmPlyMnger::doMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)
{
    TKZPDSMngItfc::doMouse_Down(Button, Shift, X, Y);
    // The base class has had the click by now; what follows is for a player's left click in his
    // own turn of a connected game.
    if (Mng_Mode != PDMNG_GMPLAY || Is_InDiscont || !is_OwnTurnToMove() || Button != Qt::LeftButton)
        return;
    const QPoint pt = get_DwCod_BD(X, Y, true);
    if (!is_PdBdPt(pt) || !is_DarkSqr(pt.x(), pt.y()) || isonly_noroad || paint_ctrl->is_Animating())
        return;
    // A capture is compulsory when the position offers capturing moves and no plain ones.
    const bool capturing = the_board->now_stmvlst.isEmpty() && !the_board->now_eatmvlst.isEmpty();
    const TPDStone *st = the_board->stone_At(pt);
    const bool onpiece = st && st->is_RealStone();
    // an own piece that cannot capture, or a square the selected piece cannot reach by capturing
    const bool plain =
        capturing && (onpiece ? st->st_col == self_color && !the_board->can_SelStone(pt) : NowSel_Stn != nullptr);
    // The number of moves played before the click; if it is the same afterwards, the click made no
    // move.
    const qsizetype moves = the_board->play_history.mvhis_lst.size();
    TKZPDMngClicks::board_Click(*this, pt, [this](TPDMvPsMk *m, const QPoint &d) { return do_ClickMove(m, d); });
    // The notice is given once per position. With 12 moves played, the first wrong click stores 12
    // and later ones stay silent until the count changes. The start value of -1 lets the notice
    // appear at move 0 too.
    if (plain && gm_Room && moves == the_board->play_history.mvhis_lst.size() && told_MustCapture != moves) {
        told_MustCapture = moves;
        gm_Room->show_MustCapture();
    }
}

void TKZPDGmPlyMnger::doSel_Stone(const QPoint &srcpt)
{
    TKZPDMngClicks::sel_Stone(*this, srcpt, [this](TPDMvPsMk *m, const QPoint &d) { return do_ClickMove(m, d); });
}

void TKZPDGmPlyMnger::doMouse_DblClick()
{
    // Asks for Game_Turn as well as is_OwnTurnToMove, so a double click does nothing once the own
    // move has been played and the flag cleared.
    if (Mng_Mode != PDMNG_GMPLAY || !Game_Turn || Is_InDiscont || !is_OwnTurnToMove() || paint_ctrl->is_Animating())
        return;
    TKZPDMngClicks::dbl_Click(*this, [this](TPDMvPsMk *m, const QPoint &d) { return do_ClickMove(m, d); });
}

// ---- drawing ----

void TKZPDGmPlyMnger::isStMv_DrawOver()
{
    TKZPDSMngItfc::isStMv_DrawOver();
    if (Mng_Mode == PDMNG_GMPLAY && the_board->now_col == self_color)
        doDraw_NowBd();
}

void TKZPDGmPlyMnger::to_RePaintAll()
{
    TKZPDSMngItfc::to_RePaintAll();
    if (Mng_Mode == PDMNG_GMPLAY && Game_Turn)
        doDraw_NowBd();
}

// ---- game ----

void TKZPDGmPlyMnger::game_setRule(const TKZPDGmRuleIf &ruleinfo)
{
    GM_RuleInfo->set_Rule(&ruleinfo, false);
}

void TKZPDGmPlyMnger::game_setSelfActor(int32_t ussts)
{
    UsTp_Self = ussts;
    // Types 1 and 2 are the players, and the number serves as their colour as well. Any other
    // value makes the user an onlooker without a colour.
    if (ussts == 1 || ussts == 2) {
        self_color = ussts;
        Mng_Mode = PDMNG_GMPLAY;
    } else {
        self_color = -1;
        Mng_Mode = PDMNG_GMLOOK;
    }
}

void TKZPDGmPlyMnger::do_StartBase(const TKZPDGmRuleIf &ruleinfo, const QString &fstusid, const QString &sctusid)
{
    game_setRule(ruleinfo);
    // A running animation is stopped before the record and the board under it are reset.
    paint_ctrl->doStop_Move(false);
    qp_obj->clr_AllList();
    qp_obj->isfst_wt = true;
    NowSel_Stn = nullptr;
    ini_BdParseData();
    the_board->ini_StoneToBoard();
    gm_pdn_rst = PDNRST_NONE;
    Gm_Stauts = PDGMST_PLAYING;
    // Nobody has the turn yet. do_StartActor sets it for a player and leaves it untouched for an
    // onlooker.
    Game_Turn = false;
    Is_InDiscont = false;
    Is_GmFstTurn = true;
    qp_now_stidx = 0;
    told_MustCapture = -1;
    UsLkOn_Md = PDLKON_FOLLOW;
    // A game whose players are not both in the hall starts as disconnected, which blocks clicks on
    // the board.
    if (gm_Room && (!gm_Room->is_UserInHall(fstusid) || !gm_Room->is_UserInHall(sctusid)))
        Is_InDiscont = true;
}

void TKZPDGmPlyMnger::do_StartActor(const QString &fstusid, const QString &sctusid, bool fstturn)
{
    const QString own = board_host ? board_host->get_OwnUserId() : QString();
    // The own id is tested for empty so that an unknown user does not match an empty player id and
    // become a player.
    if (!own.isEmpty() && own == fstusid) {
        game_setSelfActor(1);
        paint_ctrl->set_IsWTDown(true);
        Game_Turn = fstturn;
    } else if (!own.isEmpty() && own == sctusid) {
        game_setSelfActor(2);
        paint_ctrl->set_IsWTDown(false);
        Game_Turn = !fstturn;
    } else {
        game_setSelfActor(-1);
        paint_ctrl->set_IsWTDown(true);
    }
    to_RePaintAll();
    if (Game_Turn) {
        doParse_NowBd();
        doDraw_NowBd();
    }
}

void TKZPDGmPlyMnger::game_Start(const TKZPDGmRuleIf &ruleinfo, const QString &fstusid, const QString &sctusid)
{
    do_StartBase(ruleinfo, fstusid, sctusid);
    do_StartActor(fstusid, sctusid, true);
}

void TKZPDGmPlyMnger::game_Start(const TKZPDGmRuleIf &ruleinfo, const QString &fstusid, const QString &sctusid,
                                 const QStringList &strec)
{
    do_StartBase(ruleinfo, fstusid, sctusid);
    ini_RmQpInfo(strec);
    // The sides move in turn, so an even record means the first side is to move. After 7 moves the
    // flag is false, and do_StartActor gives the turn to the second player.
    Is_GmFstTurn = strec.size() % 2 == 0;
    do_StartActor(fstusid, sctusid, Is_GmFstTurn);
}

void TKZPDGmPlyMnger::ini_RmQpInfo(const QStringList &strec)
{
    paint_ctrl->doStop_Move(false);
    qp_obj->clr_AllList();
    the_board->ini_StoneToBoard();
    qp_obj->set_StnList(strec);
    // Index and board both stand at the start of the game before goLogic_End runs through the
    // loaded record.
    qp_now_stidx = 0;
    goLogic_End();
}

void TKZPDGmPlyMnger::game_Pause()
{
    // Only a player's mode changes; an onlooker stays in look mode and can go on following during
    // a pause.
    if (UsTp_Self == 1 || UsTp_Self == 2)
        Mng_Mode = PDMNG_GMPAUSE;
}

void TKZPDGmPlyMnger::game_Continue()
{
    if (UsTp_Self == 1 || UsTp_Self == 2)
        Mng_Mode = PDMNG_GMPLAY;
}

void TKZPDGmPlyMnger::game_Over()
{
    // A player's moves were played on the live board, not stepped from the record, so the index is
    // set to the end for browsing to begin at the final position. This has to precede
    // game_setSelfActor(-1), which wipes the player type tested here.
    if (UsTp_Self == 1 || UsTp_Self == 2)
        qp_now_stidx = int32_t(qp_obj->stone_id.size());
    game_setSelfActor(-1);
    Is_InDiscont = false;
    Game_Turn = false;
    UsLkOn_Md = PDLKON_BROWSE;
    Gm_Stauts = PDGMST_OVER;
    // The movable pieces of the last turn are no longer a choice.
    NowSel_Stn = nullptr;
    ini_BdParseData();
    paint_ctrl->clrDraw_ImgLayer(paint_ctrl->ctl_stlayer);
}

int32_t TKZPDGmPlyMnger::get_NowStCount() const
{
    return int32_t(qp_obj->stone_id.size());
}

// ---- moves ----

int32_t TKZPDGmPlyMnger::do_SelfStep(TPDMvPsMk *mvobj, const QPoint &dstpt)
{
    // Only the own turn of a running game moves; a refused move changes nothing and sends nothing.
    if (Mng_Mode != PDMNG_GMPLAY || !is_OwnTurnToMove())
        return PDMV_NO;
    int32_t r = PDMV_NO;
    if (mvobj) {
        r = go_OneStep(*mvobj, dstpt, true);
    } else {
        // Without a given move the selected piece supplies the starting square, so there must be
        // one.
        if (!NowSel_Stn)
            return PDMV_NO;
        r = go_OneStep(NowSel_Stn->st_pt, dstpt, true);
    }
    if (r == PDMV_NO)
        return PDMV_NO;
    // Recorded only after the board has taken the move, from the last entry of its history.
    if (const std::unique_ptr<TPDPdnDsc> pdn = the_board->play_history.crt_LstMvQPPdnDsc())
        qp_obj->stone_id.append(*pdn);
    // The turn is given up before the room is told, so the room finds the record and the flags
    // already up to date.
    Game_Turn = false;
    Is_GmFstTurn = !Is_GmFstTurn;
    if (gm_Room)
        gm_Room->doGm_GoStn_Self();
    return r;
}

int32_t TKZPDGmPlyMnger::doGoStep_Self(TPDMvPsMk &mvobj, const QPoint &dstpt)
{
    return do_SelfStep(&mvobj, dstpt);
}

int32_t TKZPDGmPlyMnger::doGoStep_Self(const QPoint &dstpt)
{
    return do_SelfStep(nullptr, dstpt);
}

int32_t TKZPDGmPlyMnger::doGoStep_Other(const QString &pdnstr)
{
    QString out;
    return doGoStep_Other(pdnstr, out);
}

int32_t TKZPDGmPlyMnger::doGoStep_Other(const QString &pdnstr, QString &outpdnstr)
{
    outpdnstr.clear();
    TPDPdnDsc pdn;
    // Text that cannot be read leaves record, turn and board unchanged, and outpdnstr empty.
    if (!TKZPdPdnParser::doGet_PdnStUnit(pdnstr.trimmed(), pdn))
        return PDGMSTP_NOMOVE;
    outpdnstr = pdn.pdn_dsc_simp;
    // Recorded before it is played, because a following onlooker takes his next step from the
    // record.
    qp_obj->stone_id.append(pdn);
    int32_t rst = PDGMSTP_PLAYED;
    // A player's board is the live game, paused or not: the move is played on it. (Stepping
    // through the record would replay the game's first moves on the live position.)
    if (Mng_Mode == PDMNG_GMPLAY || Mng_Mode == PDMNG_GMPAUSE) {
        if (go_OneStep(&pdn, true) == PDMV_NO) {
            // The server's word stands: the move is recorded and the turn is the user's, though
            // the board could not follow it.
            rst = PDGMSTP_REFUSED;
            if (self_color == PDCOL_WT || self_color == PDCOL_BK) {
                the_board->now_col = self_color;
                NowSel_Stn = nullptr;
                doParse_NowBd();
                doDraw_NowBd();
            }
        }
        Game_Turn = true;
    } else if (UsLkOn_Md == PDLKON_FOLLOW) {
        // The index tells whether the step worked. A contest onlooker at index 0 with 5 moves
        // recorded has a limit of 0, so standing still counts as played; had the limit been 1, it
        // would count as refused.
        const qsizetype before = qp_now_stidx;
        lkon_FollowNext();
        // A follower whose board could not take the new move has fallen out of step.
        if (qp_now_stidx == before && before < get_LkOnLimit())
            rst = PDGMSTP_REFUSED;
    }
    // Flipped for a refused move as well, since that move is in the record and the flag goes by
    // the record's length.
    Is_GmFstTurn = !Is_GmFstTurn;
    return rst;
}

bool TKZPDGmPlyMnger::doSBtn_GoBackOne()
{
    if (Mng_Mode != PDMNG_GMPLAY)
        return false;
    if (!goBack_OneStepBase())
        return false;
    // A result reached by the move taken back no longer holds.
    gm_pdn_rst = PDNRST_NONE;
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

// ---- record browsing ----

bool TKZPDGmPlyMnger::goGmQP_Next()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    const bool r = goQP_Next();
    // Reaching the end of the record, or already standing there, turns following on again, so the
    // next move is shown as it comes.
    if (qp_now_stidx >= qp_obj->stone_id.size())
        UsLkOn_Md = PDLKON_FOLLOW;
    return r;
}

bool TKZPDGmPlyMnger::goGmQP_Pres()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    const bool r = goQP_Pres();
    // A step back that worked switches to browsing, so new moves are recorded without pulling the
    // view forward. At the start of the record nothing moves and the mode stays.
    if (r)
        UsLkOn_Md = PDLKON_BROWSE;
    return r;
}

bool TKZPDGmPlyMnger::goGmQP_Start()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    const bool r = goQP_Start();
    if (r)
        UsLkOn_Md = PDLKON_BROWSE;
    return r;
}

bool TKZPDGmPlyMnger::goGmQP_End()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    const bool r = goQP_End();
    UsLkOn_Md = PDLKON_FOLLOW;
    return r;
}

bool TKZPDGmPlyMnger::goGmQP_Jump(int32_t idx)
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    const bool r = goQP_Jump(idx);
    // A jump to the last move follows again; one that lands earlier leaves the mode as it was.
    if (qp_now_stidx >= qp_obj->stone_id.size())
        UsLkOn_Md = PDLKON_FOLLOW;
    return r;
}
