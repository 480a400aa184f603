/*
 * Decides what a click on the board means and hands the resulting move to the caller's callback.
 * Selecting a piece stores it in the manager and fills its routes or destinations; later clicks
 * and double clicks read that same state, so a click with nothing selected is first taken as a
 * selection. When a single route end or destination is left, selecting the piece already plays it.
 */
#include "CKZPDMngClicks.h"

#include "CKZPDSMngItfc.h"

#include <QEvent>
#include <QMouseEvent>

using namespace CKZPDLogicDef;

void TKZPDMngClicks::sel_Stone(TKZPDSMngItfc &m, const QPoint &srcpt, const TMoveFn &mv)
{
    if (!is_PdBdPt(srcpt) || !m.the_board->can_SelStone(srcpt))
        return;
    m.ini_RoadData();
    m.NowSel_Stn = m.the_board->stone_At(srcpt);
    // With no plain moves listed the piece goes along routes, which are worked out here. A route
    // with one end is played at once; otherwise the selection is drawn and waits for a click.
    if (m.the_board->now_stmvlst.isEmpty()) {
        m.doSet_RoadData();
        QPoint end;
        if (const TPDMvPsMk *r = m.doGet_NowSelRoad(); r && m.doGet_NowSelRdOnlyDst(r, end) && is_PdBdPt(end)) {
            TPDMvPsMk route(*r); // the move's analysis replaces the routes
            mv(&route, end);
            return;
        }
        m.doDraw_NowBd();
        m.ply_sd_st(1);
        return;
    }
    if (m.isonly_stone && is_PdBdPt(m.only_dstpt)) {
        // One movable piece with one square to go: selecting it is the move.
        if (m.the_board->getStone_OnlyCMv() == m.NowSel_Stn)
            mv(nullptr, m.only_dstpt);
        return;
    }
    m.the_board->set_StnCanMv(m.NowSel_Stn);
    if (m.the_board->now_stcmvallpts.size() == 1) {
        mv(nullptr, m.the_board->now_stcmvallpts.first());
        return;
    }
    m.doDraw_NowBd();
    m.ply_sd_st(1);
}

void TKZPDMngClicks::board_Click(TKZPDSMngItfc &m, const QPoint &pt, const TMoveFn &mv)
{
    if (!m.NowSel_Stn) {
        m.doSel_Stone(pt);
        return;
    }
    const QPoint selpt = m.NowSel_Stn->st_pt;
    const bool onsel = pt == selpt;
    if (is_PdBdPt(m.only_dstpt)) {
        if (onsel || pt == m.only_dstpt)
            mv(nullptr, m.only_dstpt);
        return;
    }
    if (const TPDMvPsMk *r = m.doGet_NowSelRoad()) {
        TPDMvPsMk route(*r);
        QPoint end;
        // A route with one end is played by clicking the piece itself or that end. If the callback
        // refuses the move, the click goes on to the plain tests below.
        if (m.doGet_NowSelRdOnlyDst(r, end)) {
            if ((onsel || pt == end) && mv(&route, end) != PDMV_NO)
                return;
        } else if (r->kgmv_nm.size() > 1 && r->kgmv_nm.contains(pt)) {
            // A king that may stop on several squares stops where the user clicks.
            if (mv(&route, pt) != PDMV_NO)
                return;
        }
    }
    const TPDStone *st = m.the_board->stone_At(pt);
    if (!st || !st->is_RealStone()) {
        if (m.the_board->can_StMovToDst(selpt, pt))
            mv(nullptr, pt);
        return;
    }
    // Clicking another piece moves the selection there instead of trying a move.
    if (!onsel) {
        m.doSel_Stone(pt);
        return;
    }
    // A king's capture may end where it began.
    if (m.the_board->can_StMovToDst(selpt, selpt)) {
        mv(nullptr, selpt);
        return;
    }
    QPoint only;
    if (m.get_OnlyDstPt(only) && is_PdBdPt(only))
        mv(nullptr, only);
}

void TKZPDMngClicks::dbl_Click(TKZPDSMngItfc &m, const TMoveFn &mv)
{
    if (!m.NowSel_Stn)
        return;
    if (is_PdBdPt(m.only_dstpt)) {
        mv(nullptr, m.only_dstpt);
        return;
    }
    if (!m.the_board->now_stmvlst.isEmpty()) {
        // Several destinations leave the choice open, so the double click then does nothing.
        if (m.the_board->now_stcmvallpts.size() == 1)
            mv(nullptr, m.the_board->now_stcmvallpts.first());
        return;
    }
    QPoint end;
    if (const TPDMvPsMk *r = m.doGet_NowSelRoad(); r && m.doGet_NowSelRdOnlyDst(r, end) && is_PdBdPt(end)) {
        TPDMvPsMk route(*r);
        mv(&route, end);
    }
}

TKZPDDblClickHook::TKZPDDblClickHook(QObject *target, std::function<void()> onDbl) : on_Dbl(std::move(onDbl))
{
    if (target)
        target->installEventFilter(this);
}

bool TKZPDDblClickHook::eventFilter(QObject *, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton && on_Dbl)
        on_Dbl();
    return false;
}
