#include "CKZCCSclLkOnMng.h"
#include "CCChessLog.h"

#include <QMouseEvent>

TKZCCSclLkOnMng::TKZCCSclLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCSclBoardBase(owner, resmix, host)
{
    if (paint_ctrl && paint_ctrl->ctl_marks)
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) { ShowCtrl_MarksMouseDown(e); };
}

TKZCCSclLkOnMng::~TKZCCSclLkOnMng()
{
    if (paint_ctrl && paint_ctrl->ctl_marks)
        paint_ctrl->ctl_marks->on_MouseDown = nullptr;
}

bool TKZCCSclLkOnMng::NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    if (do_PlaceStone(posx, posy, stcol, sttype))
        return true;
    qCWarning(lcCChess) << "school room" << Room_ID << ": relayed set-up piece refused at" << posx << posy;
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
    qCWarning(lcCChess) << "school room" << Room_ID << ": relayed record does not parse";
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
    if (cell.x() < 0 || cell.y() < 0)
        return;
    show_CodHint(int32_t(e->position().x()), int32_t(e->position().y()), to_Cell(cell));
}
