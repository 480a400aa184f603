/*
 * Handles clicks and redraws on a draughts board used for study, with Mng_Mode deciding what a
 * click does. While a position is being set up, a click goes to doAddStn_At, which changes the
 * board, its picture and add_stones_map together. Where pieces may be moved, clicks go through
 * TKZPDMngClicks, which gets show_Move as the callback that plays the step. Set-up runs from
 * doAddStn_Start, through the clicks, to doAddStn_Stop, which has the position parsed and then
 * drawn.
 */
#include "CKZPDQPStudyMnger.h"

#include "CKZPDMngClicks.h"

using namespace CKZPDLogicDef;

namespace ckzpdqpstudymnger {
// A shown move of the study board: played and analysed for the next side, nothing sent.
int32_t show_Move(TKZPDSMngItfc &m, TPDMvPsMk *mvobj, const QPoint &dstpt)
{
    if (mvobj)
        return m.go_OneStep(*mvobj, dstpt, true);
    // Without a move object the step starts from the square of the selected piece; with no
    // selection either, PDMV_NO comes back and nothing is played.
    if (!m.NowSel_Stn)
        return PDMV_NO;
    return m.go_OneStep(m.NowSel_Stn->st_pt, dstpt, true);
}
} // namespace ckzpdqpstudymnger

using namespace ckzpdqpstudymnger;

TKZPDQPStudyMnger::TKZPDQPStudyMnger(QWidget *Owner, TTenroResourceMIX *resmix, IPDBoardHost *host, bool issmallboard)
    : TKZPDSMngItfc(Owner, resmix, host, issmallboard)
{
    // The hook needs the pointer layer, so it can only be made once the base constructor has set
    // up paint_ctrl.
    dbl_filter = std::make_unique<TKZPDDblClickHook>(paint_ctrl->ctl_msdrt, [this] { doMouse_DblClick(); });
}

// Defined here because the header only forward-declares QObject, and unique_ptr needs the full
// type to delete it.
TKZPDQPStudyMnger::~TKZPDQPStudyMnger() = default;

void TKZPDQPStudyMnger::isStMv_DrawOver()
{
    TKZPDSMngItfc::isStMv_DrawOver();
    if (is_SclStudyMod_CanMvSt())
        doDraw_NowBd();
}

void TKZPDQPStudyMnger::to_RePaintAll()
{
    TKZPDSMngItfc::to_RePaintAll();
    if (is_SclStudyMod_CanMvSt())
        doDraw_NowBd();
}

void TKZPDQPStudyMnger::doSel_Stone(const QPoint &srcpt)
{
    TKZPDMngClicks::sel_Stone(*this, srcpt, [this](TPDMvPsMk *m, const QPoint &d) { return show_Move(*this, m, d); });
}

void TKZPDQPStudyMnger::doMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)
{
    TKZPDSMngItfc::doMouse_Down(Button, Shift, X, Y);
    const QPoint pt = get_DwCod_BD(X, Y, true);
    if (!is_PdBdPt(pt) || !is_DarkSqr(pt.x(), pt.y()))
        return;
    if (Mng_Mode == PDMNG_ADDSTN) {
        if (Button == Qt::LeftButton || Button == Qt::RightButton)
            doAddStn_At(pt, Button);
        return;
    }
    if (!is_SclStudyMod_CanMvSt() || Button != Qt::LeftButton || isonly_noroad || paint_ctrl->is_Animating())
        return;
    TKZPDMngClicks::board_Click(*this, pt, [this](TPDMvPsMk *m, const QPoint &d) { return show_Move(*this, m, d); });
}

void TKZPDQPStudyMnger::doMouse_DblClick()
{
    if (!is_SclStudyMod_CanMvSt() || paint_ctrl->is_Animating())
        return;
    TKZPDMngClicks::dbl_Click(*this, [this](TPDMvPsMk *m, const QPoint &d) { return show_Move(*this, m, d); });
}

void TKZPDQPStudyMnger::doAddStn_At(const QPoint &pt, Qt::MouseButton Button)
{
    if (Mng_Mode != PDMNG_ADDSTN || !is_PdBdPt(pt) || !is_DarkSqr(pt.x(), pt.y()))
        return;
    TPDStone *st = the_board->stone_At(pt);
    int32_t num = 0;
    if (!st || !get_PdnNum(pt, num))
        return;
    const int32_t col = Button == Qt::RightButton ? PDCOL_BK : PDCOL_WT;
    // A king is removed whichever button is used. On an empty square at y = 5, three left clicks
    // give a white man, a white king and an empty square; at y = 0 the first gives a king and the
    // second removes it.
    if (st->is_RealStone() && st->st_tp == PDSTTP_KG) {
        st->clr_St();
        add_stones_map.erase(num);
        paint_ctrl->ClrDw_OneStone(pt);
        return;
    }
    int32_t tp = PDSTTP_BN;
    if (st->is_RealStone())
        tp = PDSTTP_KG; // a man is crowned in the colour of the click
    else if ((pt.y() == 0 && col == PDCOL_WT) || (pt.y() == 9 && col == PDCOL_BK))
        tp = PDSTTP_KG; // a man cannot stand on its crowning row
    st->set_StVal(tp, col, pt.x(), pt.y(), num);
    paint_ctrl->ClrDw_OneStone(pt);
    paint_ctrl->Draw_OneStone(st, false);
    add_stones_map[num] = *st;
}

void TKZPDQPStudyMnger::doAddStn_Start()
{
    paint_ctrl->doStop_Move(false);
    the_board->clear_Board();
    clr_AllAddStnList();
    paint_ctrl->Draw_BakImage();
    Mng_Mode = PDMNG_ADDSTN;
    // The selection belonged to the position just cleared; left set, show_Move could start a step
    // from it.
    NowSel_Stn = nullptr;
    ini_BdParseData();
}

void TKZPDQPStudyMnger::doAddStn_Stop()
{
    // With no piece placed there is no position to parse, so set-up just ends and the mode goes
    // back to none.
    if (add_stones_map.empty()) {
        Mng_Mode = PDMNG_NONE;
        return;
    }
    Mng_Mode = PDMNG_ADDSTN_BD;
    gm_pdn_rst = PDNRST_NONE;
    the_board->now_col = PDCOL_NONE;
    doParse_BdStn(PDCOL_WT);
}

void TKZPDQPStudyMnger::doCBd_NewDftGm()
{
    ini_NewDftGmBoard();
    Mng_Mode = PDMNG_DFTGM;
    gm_pdn_rst = PDNRST_NONE;
    the_board->now_col = PDCOL_NONE;
    doParse_BdStn(PDCOL_WT);
}

void TKZPDQPStudyMnger::doParse_BdStn(int32_t stcol)
{
    doParse_NowBd(stcol);
    doDraw_NowBd();
}
