#include "CKZCCShowManagerInterface.h"

#include "CTenroResourceMIX.h"
#include "ICCBoardHost.h"

#include <QEvent>
#include <QFont>
#include <QPalette>

namespace {
constexpr int32_t kCursorOnPoint = 3;
constexpr int32_t kCursorOffBoard = 5;
const QPoint kNoPoint(-1, -1);
} // namespace

// Sizes the board anew whenever its control changes size: a room lays out its panels after the
// board was made and again when the window or the room's tool rows change.
class TKZCCBoardResizeWatch : public QObject
{
public:
    TKZCCBoardResizeWatch(QWidget *ctl, TKZCCShowManagerInterface *mng) : QObject(ctl), m_Mng(mng)
    {
        ctl->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            m_Mng->to_ResizeBdSize();
        return false;
    }

private:
    TKZCCShowManagerInterface *m_Mng;
};

TKZCCShowManagerInterface::TKZCCShowManagerInterface(QWidget *Owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(Owner, resmix, false, host)
{
}

TKZCCShowManagerInterface::TKZCCShowManagerInterface(QWidget *Owner, TTenroResourceMIX *resmix, bool smallboard,
                                                     ICCBoardHost *host)
    : ctl_parent(Owner), Resource_Mix(resmix), Board_Host(host)
{
    paint_ctrl = std::make_unique<TKZCCPaintCtrl>(Owner, resmix, smallboard);
    is_RedDown = true;
    paint_ctrl->set_IsRedDown(true);

    Label_Hint = new QLabel(Owner);
    QPalette pal = Label_Hint->palette();
    pal.setColor(QPalette::Window, QColor(0x07, 0x42, 0x7C));
    pal.setColor(QPalette::WindowText, Qt::white);
    Label_Hint->setPalette(pal);
    Label_Hint->setAutoFillBackground(true);
    Label_Hint->setFont(QFont(QStringLiteral("Arial"), 12));
    Label_Hint->hide();

    the_board = std::make_unique<TKZCCBoard>();
    is_playSound = true;
    sel_pos = kNoPoint;
    if (paint_ctrl->ctl_marks)
        paint_ctrl->ctl_marks->on_MouseUp = [this](QMouseEvent *) { ShowCtrl_MNGMouseUp(); };
    if (Owner)
        Resize_Watch = new TKZCCBoardResizeWatch(Owner, this);
}

TKZCCShowManagerInterface::~TKZCCShowManagerInterface()
{
    delete Resize_Watch;
    paint_ctrl.reset();
    delete Label_Hint;
}

// ---- moves ----

int32_t TKZCCShowManagerInterface::go_Stone(const QPoint &srcpst, const QPoint &dstpst)
{
    const int32_t rst = the_board->go_Stone(srcpst, dstpst);
    if (rst == KZCC_MV_ILLEGAL) {
        sel_pos = kNoPoint;
        return rst;
    }
    last_MovPos = CSCCMovPs(srcpst, dstpst);
    const QPoint sc = to_Cell(srcpst), dc = to_Cell(dstpst);
    paint_ctrl->Dw_ClnStone(sc.x(), sc.y());
    // The captured piece goes with its shadow, so that no edge of it shows round the new one.
    if (rst != KZCC_MV_NORMAL)
        paint_ctrl->Dw_ClnStone(dc.x(), dc.y());
    paint_ctrl->Draw_Stone(dc.x(), dc.y(), the_board->get_StoneAt(dstpst));
    sel_pos = kNoPoint;
    repaint_Mark();
    if (rst == KZCC_MV_EAT)
        PlaySoundOfEat();
    else if (rst == KZCC_MV_CHECK)
        PlaySoundOfGent();
    else
        PlaySoundOfGo();
    return rst;
}

int32_t TKZCCShowManagerInterface::go_LogicStone(const QPoint &srcpst, const QPoint &dstpst)
{
    const int32_t rst = the_board->go_Stone(srcpst, dstpst);
    if (rst == KZCC_MV_ILLEGAL)
        sel_pos = kNoPoint;
    else
        last_MovPos = CSCCMovPs(srcpst, dstpst);
    return rst;
}

int32_t TKZCCShowManagerInterface::goBack_OneStepBase()
{
    QPoint dst, src;
    CSCCStone dstst, srcst;
    CSCCMovPs before;
    if (!the_board->go_OneBackSt(dst, src, &dstst, &srcst, &before))
        return 0;
    sel_pos = kNoPoint;
    last_MovPos = CSCCMovPs(before.src_pos, before.dst_pos);
    const QPoint sc = to_Cell(src), dc = to_Cell(dst);
    paint_ctrl->Dw_ClnStone(dc.x(), dc.y());
    if (dstst.is_Occupied())
        paint_ctrl->Draw_Stone(dc.x(), dc.y(), dstst);
    paint_ctrl->Draw_Stone(sc.x(), sc.y(), srcst);
    repaint_Mark();
    return 1;
}

bool TKZCCShowManagerInterface::go_LogicBackOneStep()
{
    QPoint dst, src;
    CSCCMovPs before;
    const bool done = the_board->go_OneBackSt(dst, src, nullptr, nullptr, &before);
    if (done) {
        sel_pos = kNoPoint;
        last_MovPos = CSCCMovPs(before.src_pos, before.dst_pos);
    }
    return done;
}

int32_t TKZCCShowManagerInterface::get_StoneCol(const QPoint &srcpst) const
{
    const CSCCStone st = the_board->get_StoneAt(srcpst);
    return st.c_col == KZCC_COL_RED || st.c_col == KZCC_COL_BLACK ? st.c_col : -1;
}

// ---- mouse ----

void TKZCCShowManagerInterface::transClickPosToLogicPos(int32_t x, int32_t y, QPoint &cell) const
{
    cell = kNoPoint;
    const TTenroBoardLayer *marks = paint_ctrl->ctl_marks;
    const int32_t b = paint_ctrl->board_preSize, u = paint_ctrl->ST_UnitSz;
    if (!marks || u <= 0)
        return;
    if (x <= b || y <= b || x >= marks->width() - b || y >= marks->height() - b)
        return;
    const QPoint c((x - b) / u, (y - b) / u);
    if (!kzcc_OnBoard(c))
        return;
    if (Resource_Mix && Resource_Mix->is_mouseCrt) {
        const int32_t ix = (x - b) % u, iy = (y - b) % u, lo = u / 4, hi = 3 * u / 4;
        if (ix < lo || ix > hi || iy < lo || iy > hi)
            return;
    }
    cell = c;
}

void TKZCCShowManagerInterface::set_MarkCursor(int32_t num)
{
    if (!paint_ctrl->ctl_marks)
        return;
    if (Board_Host)
        paint_ctrl->ctl_marks->setCursor(Board_Host->get_ProgCursor(num));
    else
        paint_ctrl->ctl_marks->setCursor(num == kCursorOnPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TKZCCShowManagerInterface::to_Paint_MouseMove(int32_t x, int32_t y)
{
    QPoint cell;
    transClickPosToLogicPos(x, y, cell);
    if (cell == kNoPoint) {
        set_MarkCursor(kCursorOffBoard);
        if (mouse_X != -1) {
            mouse_X = mouse_Y = -1;
            paint_ctrl->clrDraw_MarkLayer();
            draw_BaseMarks();
        }
        return;
    }
    set_MarkCursor(kCursorOnPoint);
    if (cell.x() == mouse_X && cell.y() == mouse_Y)
        return;
    mouse_X = cell.x();
    mouse_Y = cell.y();
    paint_ctrl->clrDraw_MarkLayer();
    draw_BaseMarks();
    paint_ctrl->Draw_Mark(mouse_X, mouse_Y, false);
}

QString TKZCCShowManagerInterface::get_CodHintText(const QPoint &logicpot)
{
    return QStringLiteral(" ") + QChar(u'A' + logicpot.x()) + QStringLiteral(" , ") + QString::number(10 - logicpot.y())
           + QStringLiteral("  ");
}

void TKZCCShowManagerInterface::show_CodHint(int32_t mousex, int32_t mousey, const QPoint &logicpot)
{
    if (!Label_Hint || !kzcc_OnBoard(logicpot))
        return;
    Label_Hint->setText(get_CodHintText(logicpot));
    Label_Hint->adjustSize();
    const QWidget *bd = paint_ctrl->ctl_board;
    Label_Hint->move(mousex + (bd ? bd->x() : 0) + 12, mousey + (bd ? bd->y() : 0));
    Label_Hint->raise();
    Label_Hint->show();
}

void TKZCCShowManagerInterface::ShowCtrl_MNGMouseUp()
{
    if (Label_Hint)
        Label_Hint->hide();
}

// ---- marks and repaints ----

void TKZCCShowManagerInterface::draw_BaseMarks()
{
    if (kzcc_OnBoard(last_MovPos.src_pos) && kzcc_OnBoard(last_MovPos.dst_pos)) {
        const QPoint s = to_Cell(last_MovPos.src_pos), d = to_Cell(last_MovPos.dst_pos);
        paint_ctrl->Draw_Mark(s.x(), s.y(), true);
        paint_ctrl->Draw_Mark(d.x(), d.y(), true);
    }
    if (kzcc_OnBoard(sel_pos)) {
        const QPoint c = to_Cell(sel_pos);
        paint_ctrl->Draw_Mark(c.x(), c.y(), false);
    }
}

void TKZCCShowManagerInterface::repaint_Mark()
{
    mouse_X = mouse_Y = -1;
    paint_ctrl->clrDraw_MarkLayer();
    draw_BaseMarks();
}

void TKZCCShowManagerInterface::ini_StonesAndData()
{
    sel_pos = kNoPoint;
    last_MovPos = CSCCMovPs();
    mouse_X = mouse_Y = -1;
    paint_ctrl->to_ResizeBdSize();
    paint_ctrl->to_RepaintAllShaDow(the_board.get(), is_RedDown);
    paint_ctrl->to_RepaintAllStone(the_board.get(), is_RedDown);
}

void TKZCCShowManagerInterface::to_iniStones()
{
    the_board->ini_StoneToBoard();
    ini_StonesAndData();
}

void TKZCCShowManagerInterface::to_ResizeBdSize()
{
    paint_ctrl->to_ResizeBdSize();
    paint_ctrl->to_RepaintAllShaDow(the_board.get(), is_RedDown);
    paint_ctrl->to_RepaintAllStone(the_board.get(), is_RedDown);
    repaint_Mark();
}

void TKZCCShowManagerInterface::to_PaintBoardCod()
{
    paint_ctrl->set_IsRedDown(is_RedDown);
    paint_ctrl->todraw_boardcod();
    paint_ctrl->to_RepaintAllShaDow(the_board.get(), is_RedDown);
    paint_ctrl->to_RepaintAllStone(the_board.get(), is_RedDown);
    repaint_Mark();
}

void TKZCCShowManagerInterface::set_IsRedDown(bool reddown)
{
    is_RedDown = reddown;
    paint_ctrl->set_IsRedDown(reddown);
}

void TKZCCShowManagerInterface::set_Visible(bool vis)
{
    paint_ctrl->set_Visible(vis);
}

int32_t TKZCCShowManagerInterface::get_BoardImgLeft() const
{
    return paint_ctrl->ctl_board ? paint_ctrl->ctl_board->x() : 0;
}

int32_t TKZCCShowManagerInterface::get_BoardImgWidth() const
{
    return paint_ctrl->ctl_board ? paint_ctrl->ctl_board->width() : 0;
}

// ---- sounds ----

void TKZCCShowManagerInterface::play_Wave(const QByteArray *wave)
{
    if (is_playSound && Board_Host && wave && !wave->isEmpty())
        Board_Host->play_CCSound(*wave);
}

void TKZCCShowManagerInterface::PlaySoundOfSel()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_CC_SEL : nullptr);
}
void TKZCCShowManagerInterface::PlaySoundOfGo()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_CC_GO : nullptr);
}
void TKZCCShowManagerInterface::PlaySoundOfEat()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_CC_EAT : nullptr);
}
void TKZCCShowManagerInterface::PlaySoundOfGent()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_CC_CHK : nullptr);
}
