/*
 * Runs a Go board on which an operator enters the moves of both sides. A click, pass or take-back
 * first changes the rule board Logic_Board and then the picture through Ctrl_Show, while
 * Is_BlackTurn holds the side to move. SGF_Info is the record to replay: go_End walks through it
 * with go_LogicNext, and St_Index and Yd_index tell how far it has come. The constructor leaves
 * the mode idle, in which clicks place no stone; set_GmStart and ini_StonesInfo switch it to a
 * game. Code outside learns of a stone through on_GoStone.
 */
#include "CTENROVRGmMng.h"

#include "CTenroResourceMIX.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>

namespace vrgmmng_detail {
bool isColour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}
} // namespace vrgmmng_detail

TTENROVRGmMng::TTENROVRGmMng(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix, IGoBoardHost *host)
    : TTenroShowManager(Owner, resmix, goroad, host), SGF_Info(std::make_unique<TTenroSGFInfo>())
{
    Now_Mod = VRGMMOD_IDLE;
    SGF_Info->game_road = 19;
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseUp = [this](QMouseEvent *) { ShowCtrl_MNGMouseUp(); };
        top->on_MouseLeave = [this] { clear_HoverPoint(); };
        // Qt sends move events without a pressed button only when tracking is on, and the hover
        // stone depends on them.
        top->setMouseTracking(true);
    }
    if (Owner) {
        Label_Hint = new QLabel(Owner);
        Label_Hint->setStyleSheet(QStringLiteral("background:#ffffe1;color:black;border:1px solid gray;"));
        Label_Hint->hide();
    }
}

TTENROVRGmMng::~TTENROVRGmMng()
{
    // The label is Owner's child but is removed together with this manager. Without an Owner it
    // was not created, and deleting null does nothing.
    delete Label_Hint.data();
}

void TTENROVRGmMng::set_GmStart()
{
    // The rule board is emptied before the closing repaint, which draws from it. The size stays
    // the one already in Go_Road.
    game_resetRoad(Go_Road);
    SGF_Info = std::make_unique<TTenroSGFInfo>();
    SGF_Info->game_road = Go_Road;
    Yd_index = 0;
    St_Index = 0;
    Now_Mod = VRGMMOD_GAME;
    Is_BlackTurn = true;
    to_Repaint();
}

// ---------------------------------------------------------------- replay

void TTENROVRGmMng::ini_StonesInfo(const QList<TTenroStone> &stlist)
{
    ini_StonesInfo(19, 0, stlist);
}

void TTENROVRGmMng::ini_StonesInfo(int32_t goroad, int32_t ydcount, const QList<TTenroStone> &stlist)
{
    game_resetRoad(goroad);
    Yd_index = 0;
    Is_BlackTurn = true;
    SGF_Info = std::make_unique<TTenroSGFInfo>();
    SGF_Info->game_road = goroad;
    SGF_Info->game_hate = ydcount;
    // A count of 0 or 1 puts no extra stones on the board. From 2 on they are laid and Yd_index
    // becomes 1 to note it.
    if (ydcount > 1) {
        game_setYieldStone(ydcount);
        Yd_index = 1;
        SGF_Info->yield_stones = Logic_Board->get_History().yield_stones;
    }
    St_Index = 0;
    for (const TTenroStone &s : stlist) {
        // A stone of no colour or off the board (other than the pass point -1,-1) is dropped.
        if (!vrgmmng_detail::isColour(s.st_color))
            continue;
        // Both coordinates must be negative for a pass, which is stored as -1,-1: a stone at -5,-2
        // becomes a pass, while one at -1,3 is off the board and dropped.
        const bool pass = s.pos_x < 0 && s.pos_y < 0;
        if (!pass && !Logic_Board->is_OnBoard(s.pos_x, s.pos_y))
            continue;
        SGF_Info->stone_id.append(pass ? TTenroStone(-1, -1, s.st_color) : s);
    }
    // The mode must be set first, since go_End returns at once in any other mode.
    Now_Mod = VRGMMOD_GAME;
    go_End();
}

void TTENROVRGmMng::go_End()
{
    if (Now_Mod != VRGMMOD_GAME || SGF_Info->stone_id.isEmpty())
        return;
    // The sound is switched off during the replay, so a record of 200 moves gives one sound at the
    // end and not 200.
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    // The loop ends because each call either moves St_Index on or lays the added stones, which can
    // happen only once.
    while (St_Index < SGF_Info->stone_id.size())
        go_LogicNext();
    Is_SoundPlay = sound;
    to_Repaint();
    if (Is_SoundPlay)
        PlaySoundOfGo();
    const auto &hist = Logic_Board->get_History().stone_id;
    // The turn follows the last move the rule board holds, not the last of the record: after a
    // black move White is next.
    if (!hist.empty())
        Is_BlackTurn = hist.back().st_color != STONE_BLACK;
    else
        Is_BlackTurn = !(Yd_index > 0 && !Logic_Board->get_History().add_stones.isEmpty());
}

void TTENROVRGmMng::go_LogicNext()
{
    if (St_Index >= SGF_Info->stone_id.size())
        return;
    // Added stones take a call of their own before the first move. St_Index stays where it is, so
    // the next call plays the move.
    if (!SGF_Info->add_stones.isEmpty() && Yd_index <= 0) {
        for (const TTenroStone &s : std::as_const(SGF_Info->add_stones))
            go_AddStone(s.pos_x, s.pos_y, s.st_color);
        Yd_index = 1;
        return;
    }
    const TTenroStone &s = SGF_Info->stone_id[St_Index];
    if (!Logic_Board->is_OnBoard(s.pos_x, s.pos_y))
        Logic_Board->pass_One(s.st_color);
    else
        game_StepOne(s.pos_x, s.pos_y, s.st_color);
    // The index moves on even if game_StepOne refused the stone; otherwise go_End would try the
    // same move forever.
    ++St_Index;
}

void TTENROVRGmMng::go_AddStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (!Logic_Board->is_OnBoard(posx, posy) || !vrgmmng_detail::isColour(stcol))
        return;
    Logic_Board->add_Stone(posx, posy, stcol);
    add_ShowStone(posx, posy, stcol);
}

// ---------------------------------------------------------------- pass and take-back

void TTENROVRGmMng::go_PassOne()
{
    if (Now_Mod != VRGMMOD_GAME)
        return;
    // The colour is taken before the turn changes, so the pass is booked for the side that made
    // it.
    const int32_t col = Is_BlackTurn ? STONE_BLACK : STONE_WHITE;
    Is_BlackTurn = !Is_BlackTurn;
    Logic_Board->pass_One(col);
    if (Mark_Last != MARKLAST_ALLNUM) {
        const auto &hist = Logic_Board->get_History().stone_id;
        // The pass is now the last entry, so size - 2 is the move whose mark has to go; a lone
        // pass has none before it.
        if (hist.size() >= 2) {
            const TTenroStone &prev = hist[hist.size() - 2];
            if (Logic_Board->is_OnBoard(prev.pos_x, prev.pos_y))
                Ctrl_Show->Draw_ClearMark(prev.pos_x, prev.pos_y);
        }
    }
    if (Is_SoundPlay)
        PlaySoundOfPass();
}

int32_t TTENROVRGmMng::game_Regret()
{
    if (Now_Mod != VRGMMOD_GAME)
        return -1;
    // The first point is the move taken back and the others are stones it had captured: after
    // undoing a capture of two, the list has three points. An empty list means nothing was undone,
    // so the turn stays and -1 is returned.
    const QList<QPoint> back = Logic_Board->play_Reback();
    if (back.isEmpty())
        return -1;
    Is_BlackTurn = !Is_BlackTurn;
    // A pass taken back has a point off the board and therefore no stone to remove.
    if (Logic_Board->is_OnBoard(back.first().x(), back.first().y()))
        del_ShowStone(back.first().x(), back.first().y());
    for (int k = 1; k < back.size(); ++k) {
        // The list holds points only, so the colour is read from the rule board, where the
        // captured stones already stand again.
        const int32_t col = Logic_Board->get_StoneColor(back[k].x(), back[k].y());
        if (vrgmmng_detail::isColour(col))
            add_ShowStone(back[k].x(), back[k].y(), col);
    }
    // The new last move gets its mark whether or not stones came back, as on the play board.
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    return 1;
}

std::unique_ptr<TTenroSGFInfo> TTENROVRGmMng::get_NowQPObj() const
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    rec->game_road = Logic_Board->get_BoardRoad();
    rec->game_hate = 0;
    // The moves come from the rule board and not from SGF_Info, so stones entered by clicks are
    // included. The caller owns the new record.
    for (const TTenroStone &s : Logic_Board->get_History().stone_id)
        rec->stone_id.append(s);
    return rec;
}

// ---------------------------------------------------------------- drawing

void TTENROVRGmMng::draw_boardcod()
{
    // The base class does its part first and the stones are then drawn again from Logic_Board, as
    // in reset_GoImg and set_Resize.
    TTenroShowManager::draw_boardcod();
    to_Repaint();
}

void TTENROVRGmMng::reset_GoImg(TTenroResourceMIX *resmix)
{
    TTenroShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TTENROVRGmMng::set_Resize()
{
    TTenroShowManager::set_Resize();
    to_Repaint();
}

void TTENROVRGmMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(Logic_Board.get(), Mark_Last);
    if (IsOrbit_Judge)
        draw_orbit();
}

// ---------------------------------------------------------------- mouse

void TTENROVRGmMng::show_Hint(int32_t posx, int32_t posy, int32_t X, int32_t Y, bool moving)
{
    if (!Label_Hint)
        return;
    const QChar col(char16_t(u'A' + posx));
    Label_Hint->setText(moving ? QStringLiteral(" - %1 , %2 - ").arg(col).arg(posy + 1)
                               : QStringLiteral(" %1 , %2  ").arg(col).arg(posy + 1));
    // The text changes in width, from " A , 1  " to " - S , 19 - ", and no layout resizes the
    // label here.
    Label_Hint->adjustSize();
    const int32_t top = Ctrl_Show->ctl_stones ? Ctrl_Show->ctl_stones->y() : 0;
    const int32_t left = Ctrl_Show->ctl_stones ? Ctrl_Show->ctl_stones->x() : get_BoardImgLeft();
    Label_Hint->move(X + left + 12, Y + top);
    Label_Hint->show();
    Label_Hint->raise();
}

void TTENROVRGmMng::ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() < 0)
        return;
    // The hint is handled before the idle test, so a right click names the point even when no game
    // runs.
    if (Button == Qt::RightButton) {
        show_Hint(p.x(), p.y(), X, Y, false);
        return;
    }
    if (Now_Mod == VRGMMOD_IDLE)
        return;
    const int32_t col = Is_BlackTurn ? STONE_BLACK : STONE_WHITE;
    // A result of 0 or less means the stone was refused: the turn stays and on_GoStone is not
    // called.
    if (game_StepOne(p.x(), p.y(), col) <= 0)
        return;
    // The hover stone goes at once; the top layer stays shown so that it keeps the release.
    clear_HoverPoint();
    // The turn changes before on_GoStone runs, so its receiver already finds the next side to
    // move, while col still names the stone just played.
    Is_BlackTurn = !Is_BlackTurn;
    if (on_GoStone)
        on_GoStone(p.x(), p.y(), col);
}

void TTENROVRGmMng::ShowCtrl_MouseMove(int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() < 0) {
        set_LayerCursor(5);
        clear_HoverPoint();
        return;
    }
    // A right press shows the hint and the release hides it, so it follows the mouse only while
    // the button is held.
    if (Label_Hint && Label_Hint->isVisible())
        show_Hint(p.x(), p.y(), X, Y, true);
    if (Now_Mod == VRGMMOD_IDLE) {
        set_LayerCursor(5);
        clear_HoverPoint();
        return;
    }
    hover_Stone(p.x(), p.y());
}

void TTENROVRGmMng::ShowCtrl_MNGMouseUp()
{
    if (Label_Hint)
        Label_Hint->hide();
}
