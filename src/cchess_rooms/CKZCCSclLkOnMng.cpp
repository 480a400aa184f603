/*
 * Repeats relayed or recorded lesson actions on a listener's board: each comes as plain
 * coordinates or record text and goes to the matching step of the base board, and a refused piece
 * or record is reported through msg. ini_RoomState converts a whole recorded state into one
 * TCCSclBoardState and has the base rebuild from it.
 */
#include "CKZCCSclLkOnMng.h"

#include "CTenroRecdUtils.h"

#include <QMouseEvent>

TKZCCSclLkOnMng::TKZCCSclLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCSclBoardBase(owner, resmix, host)
{
    if (paint_ctrl && paint_ctrl->ctl_marks)
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) { ShowCtrl_MarksMouseDown(e); };
}

TKZCCSclLkOnMng::~TKZCCSclLkOnMng()
{
    // The handler holds a pointer to this object, so it is taken off before the object goes; a
    // later click would otherwise call into a destroyed board.
    if (paint_ctrl && paint_ctrl->ctl_marks)
        paint_ctrl->ctl_marks->on_MouseDown = nullptr;
}

bool TKZCCSclLkOnMng::NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    // no piece at all is no refusal of the board
    if (sttype <= 0 || (stcol != KZCC_COL_RED && stcol != KZCC_COL_BLACK))
        return false;
    if (do_PlaceStone(posx, posy, stcol, sttype))
        return true;
    msg("ERR_CCHSADSTPOS");
    return false;
}

bool TKZCCSclLkOnMng::NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk)
{
    do_PutMark(QPoint(posx, posy), admk);
    return true;
}

bool TKZCCSclLkOnMng::doqp_LoadFromString(const QString &qpstr)
{
    if (do_LoadQP(qpstr))
        return true;
    msg("ERR_SGFERROR");
    return false;
}

bool TKZCCSclLkOnMng::NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    return do_Step(QPoint(srcx, srcy), QPoint(dstx, dsty)) != KZCC_MV_ILLEGAL;
}

void TKZCCSclLkOnMng::ShowCtrl_MarksMouseDown(QMouseEvent *e)
{
    if (e->button() != Qt::RightButton)
        return;
    QPoint cell;
    transClickPosToLogicPos(int32_t(e->position().x()), int32_t(e->position().y()), cell);
    // A negative coordinate means that the click hit no board point.
    if (cell.x() < 0 || cell.y() < 0)
        return;
    // The hint takes the pixel position together with the display cell, so the board point is
    // turned back through to_Cell.
    show_CodHint(int32_t(e->position().x()), int32_t(e->position().y()), to_Cell(cell));
}

void TKZCCSclLkOnMng::ini_RoomState(int rmmode, const QString &qpinfo, int nowstpidx,
                                    const QList<TRecdPiece> &addstlist, const QList<TRecdMark> &admklist,
                                    const QList<TRecdMove> &stplaymvlist, const QList<TRecdMove> &ststdymvlist,
                                    const QList<TRecdMark> &stdymklist)
{
    TCCSclBoardState st;
    st.rmmode = rmmode;
    st.qpinfo = qpinfo;
    st.nowstpidx = nowstpidx;
    for (const TRecdPiece &p : addstlist) {
        CSCCStone s;
        s.c_pos = QPoint(p.posx, p.posy);
        s.c_col = p.stcol;
        s.c_type = p.sttype;
        st.addstlist.append(s);
    }
    auto mks = [](const QList<TRecdMark> &l) {
        QList<KZCC_MARK> out;
        for (const TRecdMark &m : l)
            out.append(KZCC_MARK{QPoint(m.posx, m.posy), m.admk});
        return out;
    };
    auto mvs = [](const QList<TRecdMove> &l) {
        KZCCMovPsList out;
        for (const TRecdMove &m : l)
            out.append(CSCCMovPs(QPoint(m.srcx, m.srcy), QPoint(m.dstx, m.dsty)));
        return out;
    };
    st.admklist = mks(admklist);
    st.stdymklist = mks(stdymklist);
    st.stplaymvlist = mvs(stplaymvlist);
    st.ststdymvlist = mvs(ststdymvlist);
    NtIniMng_ALL(st);
    // The mode after the rebuild decides, not the rmmode passed in: if the record text did not
    // parse, the board is idle and no record is announced.
    if ((Mng_Mode == SCLMD_QP || Mng_Mode == SCLMD_QPSTUDY) && on_RecordLoaded)
        on_RecordLoaded();
}

void TKZCCSclLkOnMng::load_Record(const QString &qpstr)
{
    if (doqp_LoadFromString(qpstr) && on_RecordLoaded)
        on_RecordLoaded();
}
