/*
 * Joins a draughts rules model, a painter and a game record into one interactive board. An
 * animated move goes through go_OneStep: the model plays it, finish_Step clears the selection,
 * takes over the new analysis if asked, and hands the move to the painter. Jumps and loading use
 * the _Logic steps, which change the model alone, and repaint once at the end. Mng_Mode decides
 * what a take-back button or an export does. Two counters run beside the model's history,
 * qp_now_stidx for the loaded record and stdy_now_stidx for a study branch, and each must keep
 * step with the moves it counts.
 */
#include "CKZPDSMngItfc.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroResourceMIX.h"
#include "IPDBoardHost.h"

#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QPainter>
#include <QWidget>

using namespace CKZPDLogicDef;

// The resource set and the host are kept as bare pointers and not freed here, so both must outlive
// the board. The handlers put on the top layer capture this, so the object must stay where it is
// for as long as they are hooked up; the destructor unhooks them.
TKZPDSMngItfc::TKZPDSMngItfc(QWidget *Owner, TTenroResourceMIX *resmix, IPDBoardHost *host, bool issmallboard)
    : ctl_parent(Owner), res_mix(resmix), board_host(host)
{
    the_board = std::make_unique<TKZPDBoard>();
    paint_ctrl = std::make_unique<TKZPDPaintCtrl>(Owner, resmix, issmallboard);
    if (TTenroBoardLayer *top = paint_ctrl->ctl_msdrt) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            const QPoint pt = e->position().toPoint();
            doMouse_Down(e->button(), e->modifiers(), pt.x(), pt.y());
        };
        top->on_MouseMove = [this](QMouseEvent *e) {
            const QPoint pt = e->position().toPoint();
            doMouse_Move(e->modifiers(), pt.x(), pt.y());
        };
        top->on_Paint = [](QPainter &) {};
    }
    paint_ctrl->ctl_prt_mnger = this;
    qp_obj = std::make_unique<TKZPDQiPu>();
}

TKZPDSMngItfc::~TKZPDSMngItfc()
{
    // The painter's timer and pointer layer call back into this object: free it first.
    if (paint_ctrl) {
        paint_ctrl->ctl_prt_mnger = nullptr;
        if (TTenroBoardLayer *top = paint_ctrl->ctl_msdrt) {
            top->on_MouseDown = nullptr;
            top->on_MouseMove = nullptr;
        }
    }
    paint_ctrl.reset();
}

// ---- look and settings ----

void TKZPDSMngItfc::reset_GoImg(TTenroResourceMIX *resmix)
{
    // Without an argument the current skin is drawn afresh. With one, res_mix and the painter's
    // set change together, because ply_sd_st takes its sounds from res_mix while the pictures come
    // from the painter.
    if (resmix) {
        res_mix = resmix;
        paint_ctrl->set_ResMix(resmix);
    }
    // A new skin means a new empty board picture, not only a copy of the old one.
    paint_ctrl->Draw_BoardImg();
    to_RePaintAll();
}

void TKZPDSMngItfc::to_ResizeBdSize()
{
    paint_ctrl->ini_DrawBoard();
    to_RePaintAll();
}

void TKZPDSMngItfc::to_ChgCodDraw()
{
    // Cycles through three modes: 0, 1, 2 and back to 0.
    paint_ctrl->set_DwBdCodMd((paint_ctrl->get_DwBdCodMd() + 1) % 3);
}

bool TKZPDSMngItfc::is_WhiteDown() const
{
    return paint_ctrl->get_IsWTDown();
}

void TKZPDSMngItfc::to_SetWhiteDown(bool iswtdown)
{
    if (iswtdown == paint_ctrl->get_IsWTDown())
        return;
    paint_ctrl->set_IsWTDown(iswtdown);
    to_RePaintAll();
}

void TKZPDSMngItfc::to_TrsWhiteDown()
{
    to_SetWhiteDown(!is_WhiteDown());
}

// Maps 1 to 4 to a sound of the resource set; another number is silent. doSel_Stone sends 1, and
// isStMv_DrawOver picks 2, 3 or 4 from the number of captured pieces.
void TKZPDSMngItfc::ply_sd_st(int32_t itval)
{
    if (!is_SoundAffect || !board_host || !res_mix)
        return;
    const QByteArray *wave = itval == 1   ? &res_mix->PD_SD_Sel
                             : itval == 2 ? &res_mix->PD_SD_Mv
                             : itval == 3 ? &res_mix->PD_SD_EtO
                             : itval == 4 ? &res_mix->PD_SD_EtM
                                          : nullptr;
    if (wave)
        board_host->play_PDSound(*wave);
}

// ---- pointer ----

QPoint TKZPDSMngItfc::get_DwCod_BD(int32_t msx, int32_t msy, bool needtscod) const
{
    // Turns a panel pixel into a square, or (-1, -1) when it misses the board. With a margin of
    // 20, squares of 50 and a width of 540, pixel (130, 75) gives (110 / 50, 55 / 50) = (2, 1).
    // The width limits both axes, as the board is taken to be square.
    const int32_t m = paint_ctrl->BOARD_PREOUTSIZE, u = paint_ctrl->ST_UnitSz;
    const int32_t w = paint_ctrl->ctl_msdrt ? paint_ctrl->ctl_msdrt->width() : 0;
    // A panel too small for squares has no board to hit.
    if (u <= 0 || !(m < msx && msx < w - m && m < msy && msy < w - m))
        return QPoint(-1, -1);
    QPoint pt((msx - m) / u, (msy - m) / u);
    if (!is_PdBdPt(pt))
        return QPoint(-1, -1);
    // The pixel gives the square as seen on screen. The model's coordinates match the screen only
    // with white at the bottom, so callers that address the model must ask for the conversion.
    if (needtscod && !paint_ctrl->get_IsWTDown())
        pt = get_RevertPt(pt.x(), pt.y());
    return pt;
}

void TKZPDSMngItfc::doMouse_Move(Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
    TTenroBoardLayer *top = paint_ctrl->ctl_msdrt;
    if (!top)
        return;
    top->setCursor(Qt::ArrowCursor);
    if (Mng_Mode == PDMNG_NONE)
        return;
    // The hovered square is kept in screen coordinates, hence no conversion here; mouse_X and
    // mouse_Y must not be passed to the model as they are.
    const QPoint pt = get_DwCod_BD(X, Y, false);
    if (!is_PdBdPt(pt)) {
        // Leaving the board resets the hovered square once and repaints once; further moves
        // outside find -1 already there and cost nothing.
        if (mouse_X != -1 || mouse_Y != -1) {
            mouse_X = mouse_Y = -1;
            top->update();
        }
        return;
    }
    // the program's own board cursor, as over the other boards, once it is loaded
    if (res_mix && !res_mix->crs_KZ.pixmap().isNull())
        top->setCursor(res_mix->crs_KZ);
    else
        top->setCursor(Qt::PointingHandCursor);
    // Repaints only when another dark square is entered. Over a light square the last dark one
    // stays remembered.
    if (is_DarkSqr(pt.x(), pt.y()) && (pt.x() != mouse_X || pt.y() != mouse_Y)) {
        mouse_X = pt.x();
        mouse_Y = pt.y();
        top->update();
    }
}

void TKZPDSMngItfc::doMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
    if (Mng_Mode == PDMNG_NONE)
        return;
    // The base acts on the right button only, stepping through the capture routes of the selected
    // piece. The square merely has to lie on the board; it need not be the piece's own.
    if (is_PdBdPt(get_DwCod_BD(X, Y, true)) && Button == Qt::RightButton)
        doDraw_NextRoad();
}

// ---- analysis and selection ----

void TKZPDSMngItfc::ini_RoadData()
{
    dw_road_idx = -1;
    road_list.clear();
}

void TKZPDSMngItfc::ini_BdParseData()
{
    // These values stand for a position without an analysis: no single movable piece, no single
    // target and no move at all. NowSel_Stn is not touched, so callers that need it cleared do so
    // themselves.
    isonly_stone = false;
    isonly_noroad = true;
    only_dstpt = QPoint(-1, -1);
    ini_RoadData();
}

// Rebuilds the selection state from the model's latest analysis, so the_board must have analysed
// the position first. A side without a move keeps the cleared values.
void TKZPDSMngItfc::doSetData_AftParse()
{
    ini_BdParseData();
    NowSel_Stn = nullptr;
    isonly_noroad = the_board->is_HasNoRoad();
    if (isonly_noroad)
        return;
    // If only one piece can move it is selected at once. This has to come before doSet_RoadData,
    // which collects routes for NowSel_Stn and leaves the list empty when it is null.
    NowSel_Stn = the_board->getStone_OnlyCMv();
    isonly_stone = NowSel_Stn != nullptr;
    only_dstpt = the_board->getStone_OnlyDst();
    doSet_RoadData();
}

// Copies the capture routes that begin on the selected piece's square and resets the shown index
// to -1. When the model lists no captures, the list stays empty.
void TKZPDSMngItfc::doSet_RoadData()
{
    ini_RoadData();
    if (!NowSel_Stn || the_board->now_eatmvlst.isEmpty())
        return;
    for (const TPDMvPsMk &m : std::as_const(the_board->now_eatmvlst))
        if (m.srcpos == NowSel_Stn->st_pt)
            road_list.append(m);
}

// A lone route counts as chosen without any click. Of several, one is chosen only while
// dw_road_idx points at it; at -1, where all are shown, the result is null. The pointer leads into
// road_list and must not be kept past the next ini_RoadData.
const TPDMvPsMk *TKZPDSMngItfc::doGet_NowSelRoad() const
{
    if (road_list.isEmpty())
        return nullptr;
    if (road_list.size() == 1)
        return &road_list.first();
    if (dw_road_idx < 0 || dw_road_idx >= road_list.size())
        return nullptr;
    return &road_list[dw_road_idx];
}

bool TKZPDSMngItfc::doGet_NowSelRdOnlyDst(const TPDMvPsMk *mvobj, QPoint &dstpt) const
{
    dstpt = QPoint(-1, -1);
    if (!mvobj)
        return false;
    // With kgmv_nm empty, the route's last path square is the target. One entry there is the
    // target itself, and two or more leave the choice open, so the result is false and dstpt stays
    // (-1, -1).
    if (mvobj->kgmv_nm.isEmpty()) {
        if (mvobj->mvpslst.isEmpty() || !is_PdBdPt(mvobj->mvpslst.last()))
            return false;
        dstpt = mvobj->mvpslst.last();
        return true;
    }
    if (mvobj->kgmv_nm.size() == 1) {
        dstpt = mvobj->kgmv_nm.first();
        return true;
    }
    return false;
}

bool TKZPDSMngItfc::get_OnlyDstPt(QPoint &dstpt) const
{
    if (!NowSel_Stn)
        return false;
    // An empty plain-move list means captures are at stake, so the answer comes from the chosen
    // route. Otherwise the selected piece must have exactly one target square. Callers should go
    // by the return value, since dstpt is not written on every refusal.
    if (the_board->now_stmvlst.isEmpty())
        return doGet_NowSelRdOnlyDst(doGet_NowSelRoad(), dstpt);
    if (the_board->now_stcmvallpts.size() != 1)
        return false;
    dstpt = the_board->now_stcmvallpts.first();
    return true;
}

void TKZPDSMngItfc::doSel_Stone(const QPoint &srcpt)
{
    // The old routes go first, as they belong to the piece selected before. An off-board point
    // ends the call here, without a redraw or a sound.
    ini_RoadData();
    if (!is_PdBdPt(srcpt))
        return;
    NowSel_Stn = the_board->stone_At(srcpt);
    // Captures and plain moves keep their targets in different places: routes are copied into
    // road_list, while for plain moves the model fills its own target list for the selected piece,
    // which doDraw_NowBd then reads.
    if (the_board->now_stmvlst.isEmpty())
        doSet_RoadData();
    else
        the_board->set_StnCanMv(NowSel_Stn);
    doDraw_NowBd();
    ply_sd_st(1);
}

void TKZPDSMngItfc::doParse_NowBd()
{
    doParse_NowBd(the_board->now_col);
}

void TKZPDSMngItfc::doParse_NowBd(int32_t stcol)
{
    // The analysis replaces the model's move lists, so the selection state has to be rebuilt
    // straight after it. Drawing is left to the caller.
    the_board->parse_StMov(stcol);
    doSetData_AftParse();
}

// ---- drawing ----

void TKZPDSMngItfc::doDraw_NowBd()
{
    if (Mng_Mode == PDMNG_NONE)
        return;
    // A filled plain-move list decides between two pictures. With a piece selected, its targets or
    // its capture routes are shown; with none, the pieces able to move are marked.
    const bool plain = !the_board->now_stmvlst.isEmpty();
    if (NowSel_Stn) {
        if (plain)
            paint_ctrl->Draw_SelStnMvPos(NowSel_Stn, the_board->now_stcmvallpts);
        else
            doDraw_NowRoad();
        return;
    }
    if (plain) {
        paint_ctrl->Draw_SelStnMvPos(the_board->now_stmvlst);
        return;
    }
    QList<TPDStone *> srcs;
    for (const TPDMvPsMk &m : std::as_const(the_board->now_eatmvlst)) {
        TPDStone *s = the_board->stone_At(m.srcpos);
        // One piece may start several routes but is marked once: three routes from two pieces give
        // a list of two.
        if (s && !srcs.contains(s))
            srcs.append(s);
    }
    paint_ctrl->Draw_SelStnMvPos(srcs);
}

bool TKZPDSMngItfc::doDraw_NowRoad()
{
    if (road_list.isEmpty() || !NowSel_Stn)
        return false;
    // Index -1 shows every route of the piece together; from 0 on, just the one at that index.
    if (dw_road_idx == -1) {
        paint_ctrl->Draw_Road_MvPos(NowSel_Stn, road_list);
        return true;
    }
    if (dw_road_idx < 0 || dw_road_idx >= road_list.size())
        return false;
    paint_ctrl->Draw_Road_MvPos(NowSel_Stn, &road_list[dw_road_idx]);
    return true;
}

bool TKZPDSMngItfc::doDraw_NextRoad()
{
    if (road_list.size() < 2)
        return false;
    // With three routes the index runs -1, 0, 1, 2 and back to -1, so each round passes through
    // the view of all routes. Fewer than two leave nothing to switch between.
    ++dw_road_idx;
    if (dw_road_idx >= road_list.size())
        dw_road_idx = -1;
    return doDraw_NowRoad();
}

void TKZPDSMngItfc::doDraw_LstMvScDt()
{
    const QList<TPdMvMkClrIf> &his = the_board->play_history.mvhis_lst;
    // After the last take-back the history is empty, and the pair of (-1, -1) points replaces the
    // marks of a move that no longer stands.
    if (his.isEmpty())
        paint_ctrl->Draw_LstMvPos(QPoint(-1, -1), QPoint(-1, -1));
    else
        paint_ctrl->Draw_LstMvPos(his.last().mvmk_obj.srcpos, his.last().mvmk_obj.dstpos);
}

void TKZPDSMngItfc::isStMv_DrawOver()
{
    doDraw_LstMvScDt();
    const QList<TPdMvMkClrIf> &his = the_board->play_history.mvhis_lst;
    // The history's last entry must still be the move just shown, as its captured pieces choose
    // the sound: none gives 2, one gives 3, two or more give 4.
    const qsizetype eaten = his.isEmpty() ? 0 : his.last().etst_lst.size();
    ply_sd_st(eaten == 0 ? 2 : eaten == 1 ? 3 : 4);
}

void TKZPDSMngItfc::to_RePaintAll()
{
    paint_ctrl->to_RepaintAll(the_board.get());
    doDraw_LstMvScDt();
}

// ---- moves ----

int32_t TKZPDSMngItfc::finish_Step(int32_t r, int32_t tp, int32_t col, bool ispsnxt)
{
    // Common end of the go_OneStep variants. A refused move leaves selection, counter and picture
    // as they were. A played one is read back from the history, because the model's entry holds
    // the move as it was really made.
    if (r == PDMV_NO || the_board->play_history.mvhis_lst.isEmpty())
        return PDMV_NO;
    const TPDMvPsMk mv = the_board->play_history.mvhis_lst.last().mvmk_obj;
    NowSel_Stn = nullptr;
    // A study counts its own moves, so that it can later take back exactly those and stop at the
    // position it branched from.
    if (is_StudyMode(Mng_Mode))
        ++stdy_now_stidx;
    // The same flag was passed to the model with the move, so its lists now describe the next
    // position. Without it they are not read, and the caller must analyse before offering moves.
    if (ispsnxt)
        doSetData_AftParse();
    paint_ctrl->doStMv_At(&mv, tp, col);
    return r;
}

int32_t TKZPDSMngItfc::go_OneStep(const QPoint &srcpt, const QPoint &dstpt, bool ispsnxt)
{
    const TPDStone *src = the_board->stone_At(srcpt);
    if (!src)
        return PDMV_NO;
    // Type and colour are copied before the move is played, so that the painter gets the piece as
    // it was at the start, whatever the move changes in the model.
    const int32_t tp = src->st_tp, col = src->st_col;
    return finish_Step(the_board->doMvStn_Dt(srcpt, dstpt, ispsnxt), tp, col, ispsnxt);
}

int32_t TKZPDSMngItfc::go_OneStep(TPDMvPsMk &mvobj, const QPoint &dstpt, bool ispsnxt)
{
    const TPDStone *src = the_board->stone_At(mvobj.srcpos);
    if (!src)
        return PDMV_NO;
    const int32_t tp = src->st_tp, col = src->st_col;
    // The path may be one of the model's own routes, which the move's analysis replaces.
    const TPDMvPsMk path(mvobj);
    const int32_t r = finish_Step(the_board->doMvStn_Dt(&path, dstpt, ispsnxt), tp, col, ispsnxt);
    // On success the caller's object receives the move as recorded; on refusal it stays unchanged.
    if (r != PDMV_NO)
        mvobj = the_board->play_history.mvhis_lst.last().mvmk_obj;
    return r;
}

int32_t TKZPDSMngItfc::go_OneStep(const TPDPdnDsc *pdnobj, bool ispsnxt)
{
    if (!pdnobj)
        return PDMV_NO;
    const TPDStone *src = the_board->stone_At(get_SquarePt(pdnobj->pdn_src_dt));
    if (!src)
        return PDMV_NO;
    const int32_t tp = src->st_tp, col = src->st_col;
    return finish_Step(the_board->doMvStn_Dt(pdnobj, ispsnxt), tp, col, ispsnxt);
}

// Plays in the model alone: no drawing, no sound and no counter. The caller advances its own index
// and repaints when it is done.
int32_t TKZPDSMngItfc::go_OneStep_Logic(const TPDPdnDsc *pdnobj)
{
    if (!pdnobj || !is_PdBdPt(get_SquarePt(pdnobj->pdn_src_dt)))
        return PDMV_NO;
    return the_board->doMvStn_Dt(pdnobj, false);
}

int32_t TKZPDSMngItfc::go_OneStep_Logic(const QPoint &srcpt, const QPoint &dstpt)
{
    if (!is_PdBdPt(srcpt))
        return PDMV_NO;
    return the_board->doMvStn_Dt(srcpt, dstpt, false);
}

bool TKZPDSMngItfc::go_BackStep_Logic()
{
    return the_board->doMvStn_BackOne() != nullptr;
}

bool TKZPDSMngItfc::goBack_OneStepBase()
{
    // A move still sliding would land after the take-back: stop it; the cells are redrawn below.
    paint_ctrl->doStop_Move(false);
    // The model goes back first, so that stone_At(src) below finds the mover on its old square
    // again.
    const std::unique_ptr<TPdMvMkClrIf> rec = the_board->doMvStn_BackOne();
    if (!rec)
        return false;
    paint_ctrl->clrDraw_ImgLayer(paint_ctrl->ctl_stlayer);
    const QPoint src = rec->mvmk_obj.srcpos, dst = rec->mvmk_obj.dstpos;
    // A capture can circle back to its starting square. The mover then never left its place in the
    // picture, and clearing dst would wipe it out.
    if (src != dst) {
        paint_ctrl->Draw_OneStone(the_board->stone_At(src), true);
        paint_ctrl->ClrDw_OneStone(dst);
    }
    paint_ctrl->Draw_StoneList(rec->etst_lst);
    doDraw_LstMvScDt();
    NowSel_Stn = nullptr;
    return true;
}

// ---- record ----

void TKZPDSMngItfc::goLogic_End()
{
    // Plays on from qp_now_stidx and stops at the first refused move, leaving the index at the
    // number of moves on the board. If the move at index 30 of 40 is refused, it ends at 30. The
    // board must already stand at the position the index names.
    while (qp_now_stidx >= 0 && qp_now_stidx < qp_obj->stone_id.size()) {
        if (go_OneStep_Logic(&qp_obj->stone_id[qp_now_stidx]) == PDMV_NO)
            break;
        ++qp_now_stidx;
    }
}

bool TKZPDSMngItfc::goQP_Next()
{
    if (qp_obj->stone_id.isEmpty() || qp_now_stidx >= qp_obj->stone_id.size() || qp_now_stidx < 0)
        return false;
    // Record stepping follows given moves and offers no choice, so the next position is not
    // analysed.
    if (go_OneStep(&qp_obj->stone_id[qp_now_stidx], false) == PDMV_NO)
        return false;
    ++qp_now_stidx;
    return true;
}

bool TKZPDSMngItfc::goQP_Pres()
{
    if (qp_obj->stone_id.isEmpty() || qp_now_stidx <= 0)
        return false;
    if (!goBack_OneStepBase())
        return false;
    --qp_now_stidx;
    return true;
}

bool TKZPDSMngItfc::goQP_Start()
{
    if (qp_obj->stone_id.isEmpty() || qp_now_stidx <= 0)
        return false;
    // Sets up the record's start position anew instead of taking back move by move, so the cost
    // does not grow with the length of the game.
    the_board->ini_StoneToBoard(&qp_obj->add_stones, qp_obj->isfst_wt);
    to_RePaintAll();
    qp_now_stidx = 0;
    return true;
}

bool TKZPDSMngItfc::goQP_End()
{
    if (qp_obj->stone_id.isEmpty() || qp_now_stidx >= qp_obj->stone_id.size())
        return false;
    goLogic_End();
    to_RePaintAll();
    return true;
}

bool TKZPDSMngItfc::goQP_Jump(int32_t jmpto)
{
    // Both ends have their own methods, so the loops below only meet targets from 1 to size - 1.
    // From 10 to 13 the moves at 10, 11 and 12 are played; from 10 to 7 three are taken back. The
    // index changes only after a successful step and so stays true if one fails.
    if (jmpto <= 0)
        return goQP_Start();
    if (jmpto >= qp_obj->stone_id.size())
        return goQP_End();
    if (jmpto == qp_now_stidx)
        return false;
    bool ok = true;
    while (ok && qp_now_stidx < jmpto) {
        if (go_OneStep_Logic(&qp_obj->stone_id[qp_now_stidx]) == PDMV_NO)
            ok = false;
        else
            ++qp_now_stidx;
    }
    while (ok && qp_now_stidx > jmpto) {
        if (!go_BackStep_Logic())
            ok = false;
        else
            --qp_now_stidx;
    }
    // Even a jump cut short shows the position the model reached.
    to_RePaintAll();
    return ok;
}

bool TKZPDSMngItfc::doBtn_GoBackOne()
{
    switch (Mng_Mode) {
    case 3:
    case 5:
    case 7: return goQP_Study_Pres();
    case 2:
    case 4:
        // Free play goes on from the earlier position, so its moves are analysed and marked again.
        // Record stepping in mode 6 needs neither.
        if (!goBack_OneStepBase())
            return false;
        doParse_NowBd();
        doDraw_NowBd();
        return true;
    case 6: return goQP_Pres();
    default: return false;
    }
}

bool TKZPDSMngItfc::doBtn_GoBackStart()
{
    switch (Mng_Mode) {
    case 6: return goQP_Start();
    case 3:
    case 5:
    case 7: return goQP_Study_Start(true);
    case 2:
    case 4: return goQP_CBST_Start();
    default: return false;
    }
}

bool TKZPDSMngItfc::goQP_CBST_Start()
{
    if (the_board->play_history.mvhis_lst.isEmpty())
        return false;
    paint_ctrl->doStop_Move(false);
    // Runs until the model has no move left to take back; one repaint then replaces a redraw for
    // each step.
    while (go_BackStep_Logic()) { }
    to_RePaintAll();
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

// ---- study ----

bool TKZPDSMngItfc::goQP_Study_Begin()
{
    int32_t next;
    switch (Mng_Mode) {
    case 6: next = 7; break;
    case 2: next = 3; break;
    case 4: next = 5; break;
    default: return false;
    }
    // Study moves join the same history as the moves before them, and the counter starting at 0
    // marks the border. The pieces are saved because crt_NowMndQPObj uses them as the start
    // position of the branch. A mode that is already a study is refused, so studies do not nest.
    stdy_now_stidx = 0;
    Mng_Mode = next;
    bdstudy_stones_list = the_board->get_NowBoardStones();
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

bool TKZPDSMngItfc::goQP_Study_Pres()
{
    // The counter is tested before anything is taken back; otherwise a study could eat into the
    // game or record it came from.
    if (stdy_now_stidx <= 0 || !goBack_OneStepBase())
        return false;
    --stdy_now_stidx;
    doParse_NowBd();
    doDraw_NowBd();
    return true;
}

bool TKZPDSMngItfc::goQP_Study_Start(bool redw)
{
    if (stdy_now_stidx <= 0)
        return false;
    paint_ctrl->doStop_Move(false);
    bool ok = true;
    while (stdy_now_stidx > 0) {
        if (!go_BackStep_Logic()) {
            ok = false;
            break;
        }
        --stdy_now_stidx;
    }
    to_RePaintAll();
    if (redw) {
        doParse_NowBd();
        doDraw_NowBd();
    }
    return ok;
}

bool TKZPDSMngItfc::goQP_Study_Over()
{
    int32_t back;
    switch (Mng_Mode) {
    case 7: back = 6; break;
    case 3: back = 2; break;
    case 5: back = 4; break;
    default: return false;
    }
    // Modes 3 and 5 return to free play and need a fresh analysis, while mode 7 returns to a
    // record and needs none. Study moves never touched qp_now_stidx, so once they are taken back
    // it fits the board again.
    goQP_Study_Start(Mng_Mode != 7);
    stdy_now_stidx = 0;
    if (Mng_Mode == 7) {
        ini_BdParseData();
        NowSel_Stn = nullptr;
        // Record stepping shows no highlights; drop those of the study.
        paint_ctrl->clrDraw_ImgLayer(paint_ctrl->ctl_stlayer);
    }
    doDraw_LstMvScDt();
    Mng_Mode = back;
    return true;
}

// ---- loading ----

int32_t TKZPDSMngItfc::LoadQp_PdnStr(const QString &pndstr)
{
    clr_AllAddStnList();
    qp_now_stidx = 0;
    stdy_now_stidx = 0;
    NowSel_Stn = nullptr;
    qp_errcode = qp_obj->Load_QPPdn(pndstr);
    // No mode is set until the text has been read, so after an error the board ignores clicks and
    // shows no markings.
    Mng_Mode = PDMNG_NONE;
    if (qp_errcode != 0)
        return qp_errcode;
    Mng_Mode = PDMNG_QIPU;
    ini_BdParseData();
    // A piece still sliding belongs to the old position and must stop before the new one is set
    // up. goLogic_End then needs that start position and an index of 0, and the number of moves it
    // managed is passed to the record.
    paint_ctrl->doStop_Move(false);
    the_board->ini_StoneToBoard(&qp_obj->add_stones, qp_obj->isfst_wt);
    goLogic_End();
    qp_obj->doSet_MvList_Count(qp_now_stidx);
    to_RePaintAll();
    return 0;
}

int32_t TKZPDSMngItfc::LoadQp_PdnObj(const TKZPDQiPu *pndobj)
{
    clr_AllAddStnList();
    qp_now_stidx = 0;
    stdy_now_stidx = 0;
    NowSel_Stn = nullptr;
    // Copy first: the record given may be our own.
    const std::unique_ptr<TKZPDQiPu> copy = pndobj ? std::make_unique<TKZPDQiPu>() : nullptr;
    if (copy)
        copy->ini_alldata(pndobj);
    qp_errcode = qp_obj->Load_QPPdn(copy.get());
    Mng_Mode = PDMNG_NONE;
    if (qp_errcode != 0)
        return qp_errcode;
    Mng_Mode = PDMNG_QIPU;
    ini_BdParseData();
    paint_ctrl->doStop_Move(false);
    the_board->ini_StoneToBoard(&qp_obj->add_stones, qp_obj->isfst_wt);
    goLogic_End();
    qp_obj->doSet_MvList_Count(qp_now_stidx);
    to_RePaintAll();
    return 0;
}

void TKZPDSMngItfc::LoadQp_LocalFile()
{
    if (!board_host)
        return;
    const QString name = board_host->ask_OpenFileName(
        tenroText(QStringLiteral("MSG_SGFFILE")) + QLatin1String(PDN_FILEFILTER), board_host->get_QiPuRtPath_PD());
    if (!name.isEmpty())
        LoadQp_LocalFile(name);
}

// Record text is text: control characters other than line breaks and tabs mean a damaged or
// foreign file, and a tag opened and never closed (comments aside) a file cut short in its
// header.
static bool is_RecordText(const QString &text)
{
    // Checks each character's Unicode category, letting tab, line feed, carriage return and form
    // feed through.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f')
            return false;
    static const QRegularExpression comment(QStringLiteral("\\{[^}]*\\}"));
    const QString bare = QString(text).remove(comment);
    // The last opening bracket must come before the last closing one. In [Event "x"] [Site "y they
    // stand at 12 and 10, so the text is refused. Text without an opening bracket passes, as tags
    // are optional. Comments were removed first because a bracket inside one means nothing.
    return bare.lastIndexOf(QLatin1Char('[')) < bare.lastIndexOf(QLatin1Char(']')) || !bare.contains(QLatin1Char('['));
}

void TKZPDSMngItfc::LoadQp_LocalFile(const QString &filename)
{
    QFile f(filename);
    // A file of nine bytes or fewer is treated like one that cannot be opened.
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 9) {
        if (board_host)
            board_host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_SGFERROR")));
        return;
    }
    f.close();
    QString text, errkey;
    if (!TKZPDQiPu::read_PdnFile(filename, text, errkey)) {
        if (board_host)
            board_host->Show_KZFMsgDlg(tenroText(errkey));
        return;
    }
    if (!is_RecordText(text)) {
        qp_errcode = TKZPdPdnParser::PDNP_NOTEXT;
        if (board_host)
            board_host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_SGFERROR")));
        return;
    }
    // A file that does not read changes nothing here. One that reads is loaded up to the first
    // move the rules refuse, as other clients load it; the user is told where it stops.
    TKZPDQiPu rec;
    // The trial read goes into a separate record, so an unreadable file leaves the board, its mode
    // and its record alone; only qp_errcode changes.
    const int32_t code = rec.Load_QPPdn(text);
    if (code != TKZPdPdnParser::PDNP_OK) {
        qp_errcode = code;
        if (board_host)
            board_host->Show_KZFMsgDlg(tenroText(TKZPdPdnParser::get_ParseErrKey(code)));
        return;
    }
    // The parser reads past what it does not know; a file of which neither a tag nor a move nor a
    // set-up piece survives is no game record, as chess and Chinese-chess records say.
    if (rec.stone_id.isEmpty() && rec.add_stones.isEmpty() && rec.pdn_parser.pdn_key_list.isEmpty()) {
        qp_errcode = TKZPdPdnParser::PDNP_NOTEXT;
        if (board_host)
            board_host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_SGFERROR")));
        return;
    }
    if (LoadQp_PdnStr(text) != 0)
        return;
    // The first move that could not be played, or that was cut short in the file, is told.
    const qsizetype played = qp_obj->stone_id.size();
    const qsizetype cut = rec.pdn_parser.pdn_cut_at;
    // The earlier stop is reported. rec still holds all moves as parsed: with 40 parsed, 30 played
    // and no cut, stop is 30. A cut at 25 would win over that, and one beyond the played moves
    // gives way to the refusal. When all were played and nothing was cut, -1 means no message.
    const qsizetype stop = cut >= 0 && cut <= played ? cut : played < rec.stone_id.size() ? played : -1;
    if (stop >= 0 && board_host) {
        const bool wtfst = rec.isfst_wt || rec.add_stones.isEmpty(); // no set-up: white begins
        board_host->Show_KZFMsgDlg(TKZPDQiPu::get_BadMoveErrText(stop, wtfst));
    }
}

// ---- set-up and default position ----

void TKZPDSMngItfc::clr_AllAddStnList()
{
    add_stones_map.clear();
}

QList<TPDStone> TKZPDSMngItfc::get_AllAddStnList() const
{
    QList<TPDStone> out;
    // The map is ordered by its key, so the pieces come out by rising square number, not in the
    // order they were placed.
    for (const auto &[num, st] : add_stones_map)
        out.append(st);
    return out;
}

void TKZPDSMngItfc::ini_NewDftGmBoard()
{
    add_stones_map.clear();
    paint_ctrl->doStop_Move(false);
    the_board->ini_StoneToBoard();
    ini_BdParseData();
    // The default pieces are also entered as set-up pieces under their square numbers, since
    // crt_NowMndQPObj in mode 2 builds nothing from an empty map. Mng_Mode is left for the caller
    // to set.
    for (const TPDStone &s : the_board->get_NowBoardStones()) {
        int32_t num = 0;
        if (get_PdnNum(s.st_pt, num))
            add_stones_map[num] = s;
    }
    to_RePaintAll();
}

QString TKZPDSMngItfc::get_LastMvPdnStr(bool issmp) const
{
    const QList<TPdMvMkClrIf> &his = the_board->play_history.mvhis_lst;
    if (his.isEmpty())
        return QString();
    // Works on a copy, so building the text cannot alter the history.
    TPDMvPsMk mv = his.last().mvmk_obj;
    return mv.get_RoadPdnDsc(issmp);
}

// ---- judgement ----

int32_t TKZPDSMngItfc::get_NowBoardResult(QString &showmsg)
{
    showmsg.clear();
    const int32_t s = the_board->now_col;
    if (s != PDCOL_WT && s != PDCOL_BK)
        return 0;
    // The side to move is the one that can lose here: white to move without pieces gives
    // PDNRST_BKWIN. This test comes before the one for moves, because a side without pieces has no
    // move either and would get the wrong message.
    if (the_board->is_StAllKilled(s)) {
        gm_pdn_rst = s == PDCOL_WT ? PDNRST_BKWIN : PDNRST_WTWIN;
        showmsg = tenroText(s == PDCOL_WT ? QStringLiteral("CGR_PD_WTEMPTY") : QStringLiteral("CGR_PD_BKEMPTY"));
        return s == PDCOL_WT ? PDRST_WTEMPTY : PDRST_BKEMPTY;
    }
    if (the_board->is_NowStNoRoad()) {
        gm_pdn_rst = s == PDCOL_WT ? PDNRST_BKWIN : PDNRST_WTWIN;
        showmsg = tenroText(s == PDCOL_WT ? QStringLiteral("CGR_PD_WTNOROD") : QStringLiteral("CGR_PD_BKNOROD"));
        return s == PDCOL_WT ? PDRST_WTNOROD : PDRST_BKNOROD;
    }
    const int32_t r = the_board->play_history.doParse_Rst();
    if (r <= 0)
        return r;
    // Codes below PDRST_NOTE_EQ3 are draws that end the game; from there on they are only notices.
    // Both kinds share the reason texts below, but a notice leaves gm_pdn_rst as it was.
    if (r < PDRST_NOTE_EQ3)
        showmsg = QStringLiteral("【 ") + tenroText(QStringLiteral("VRGM_RESTSTDOFF")) + QStringLiteral(" 】");
    else
        showmsg = tenroText(QStringLiteral("CGR_NOTE_E"));
    if (r >= PDRST_EQ3 && r <= PDRST_EQ5)
        gm_pdn_rst = PDNRST_EQ;
    QString key;
    switch (r) {
    case PDRST_EQ3:
    case PDRST_NOTE_EQ3: key = QString::fromLatin1(LANG_KEY("CGR_PD_EQ3")); break;
    case PDRST_EQ25:
    case PDRST_NOTE_EQ25: key = QString::fromLatin1(LANG_KEY("CGR_PD_EQ25")); break;
    case PDRST_EQ16:
    case PDRST_NOTE_EQ16: key = QString::fromLatin1(LANG_KEY("CGR_PD_EQ16")); break;
    case PDRST_EQ5:
    case PDRST_NOTE_EQ5: key = QString::fromLatin1(LANG_KEY("CGR_PD_EQ5")); break;
    default: break;
    }
    if (!key.isEmpty())
        showmsg += QStringLiteral("( ") + tenroText(key) + QStringLiteral(" )");
    return r;
}

// ---- records and diagrams of the board ----

std::unique_ptr<TKZPDQiPu> TKZPDSMngItfc::crt_NowMndQPObj(bool) const
{
    const TKZPDHistory &his = the_board->play_history;
    switch (Mng_Mode) {
    case 3:
    case 5:
    case 7: {
        if (bdstudy_stones_list.isEmpty())
            return nullptr;
        auto qp = std::make_unique<TKZPDQiPu>();
        if (stdy_now_stidx <= 0 || his.mvhis_lst.isEmpty()) {
            // No study move yet: the start position alone, with its side to move.
            qp->set_StnList(&bdstudy_stones_list, nullptr, static_cast<int32_t>(0));
            // No history is handed over in this case, so the side to move is written by hand;
            // anything but black counts as white.
            qp->isfst_wt = the_board->now_col != PDCOL_BK;
        } else {
            qp->set_StnList(&bdstudy_stones_list, &his, stdy_now_stidx);
        }
        return qp;
    }
    case 6: {
        auto qp = std::make_unique<TKZPDQiPu>();
        // The whole loaded record is copied, however far the board has been stepped through it.
        qp->ini_alldata(qp_obj.get());
        return qp;
    }
    case 4: {
        // A default game without moves has nothing to record, whereas a set-up position in mode 2
        // is worth keeping without any.
        if (his.mvhis_lst.isEmpty())
            return nullptr;
        auto qp = std::make_unique<TKZPDQiPu>();
        qp->set_StnList(nullptr, &his, true);
        return qp;
    }
    case 2: {
        if (add_stones_map.empty())
            return nullptr;
        const QList<TPDStone> setup = get_AllAddStnList();
        auto qp = std::make_unique<TKZPDQiPu>();
        qp->set_StnList(&setup, &his, true);
        return qp;
    }
    default: return nullptr;
    }
}

std::unique_ptr<TKZHanvoSmcDgm> TKZPDSMngItfc::crt_NowMndDgmObj(const QString &dgmnt) const
{
    const std::unique_ptr<TKZPDQiPu> qp = crt_NowMndQPObj(false);
    if (!qp)
        return nullptr;
    QString text, err;
    // A record that cannot be written, or gives an empty text, yields null just like a mode
    // without a record, so callers have one case to check.
    if (!qp->do_SaveQP_ToStriFnc(text, err) || text.isEmpty())
        return nullptr;
    auto dgm = std::make_unique<TKZHanvoSmcDgm>();
    dgm->sdgm_usid = board_host ? board_host->get_OwnUserId() : QString();
    dgm->sdgm_qpinfo = text;
    dgm->sdgm_admkinfo.clear();
    dgm->sdgm_note = dgmnt;
    dgm->sdgm_chstype = 3;
    return dgm;
}
