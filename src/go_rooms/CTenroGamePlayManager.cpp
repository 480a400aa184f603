#include "CTenroGamePlayManager.h"

#include "CGoBoardMarks.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroResourceMIX.h"
#include "IGoPlayBoardFrame.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

namespace playmgr_detail {
constexpr int32_t TRS_PLAYSTONE = 1100;
constexpr int32_t TRS_CALCDEAD = 1303;
constexpr int32_t TRS_CALCDBALIVE = 1310;
constexpr int32_t TRS_SD_GOBACK = 2303;
constexpr int32_t TRS_SD_GOBACK5 = 2304;
constexpr int32_t TRS_SD_GOSTART = 2305;
constexpr int32_t TRS_SD_GONEXT = 2306;
constexpr int32_t TRS_SD_GONEXT5 = 2307;
constexpr int32_t TRS_SD_GOJUMP = 2308;
constexpr int32_t TRS_SD_BGSTUDY = 2309;
constexpr int32_t TRS_SD_ENDSTUDY = 2310;
constexpr int32_t TRS_SD_GOSTONE = 2311;
constexpr int32_t TRS_SD_GOMARK = 2312;
constexpr int32_t TRS_SD_CLEARMARK = 2313;

bool isColour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}

QString num(int32_t v)
{
    return QString::number(v);
}
} // namespace playmgr_detail

using namespace playmgr_detail;

TTenroGamePlayManager::TTenroGamePlayManager(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix,
                                             IGoBoardHost *host)
    : TTenroShowManager(Owner, resmix, goroad, host)
{
    Now_Mod = temp_mod = PLAYMOD_NONE;
    Game_Turn = true;
    Room_ID = -1;
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseUp = [this](QMouseEvent *) { ShowCtrl_MNGMouseUp(); };
        top->on_MouseLeave = [this] { clear_Hover(); };
        top->setMouseTracking(true);
    }
}

TTenroGamePlayManager::~TTenroGamePlayManager() = default;

// ---------------------------------------------------------------- state

void TTenroGamePlayManager::clear_Board()
{
    SGF_Info = TTenroSGFInfo();
    Is_BlackTurn = true;
    Game_Turn = true;
    Now_Mod = PLAYMOD_NONE;
    St_Marks.clear();
    St_AddStones.clear();
    Play_Index = 0;
    Yd_index = St_Index = 0;
    mouse_X = mouse_Y = -1;
    game_resetRoad(Go_Road);
}

void TTenroGamePlayManager::game_Start()
{
    // The board takes the size of the game's rule when it has a usable one.
    if (Game_Rule.game_road >= 2 && Game_Rule.game_road <= 25)
        Go_Road = Game_Rule.game_road;
    else
        Go_Road = Logic_Board->get_BoardRoad();
    clear_Board();
    Now_Mod = PLAYMOD_PLAY;
    Is_BlackTurn = true;
    Own_Unconfirmed = 0;
    orbit_cancel();
    if (Game_Rule.yield_count < 2) {
        Game_Turn = Game_Rule.stone_col != STONE_WHITE;
        Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : false;
    } else {
        Is_BlackTurn = false;
        game_setYieldStone(Game_Rule.yield_count);
        Game_Turn = Game_Rule.stone_col == STONE_WHITE;
    }
}

void TTenroGamePlayManager::game_Pause()
{
    // A second pause keeps the mode saved by the first.
    if (Now_Mod == PLAYMOD_PAUSE)
        return;
    temp_mod = Now_Mod;
    Now_Mod = PLAYMOD_PAUSE;
}

void TTenroGamePlayManager::game_Continue()
{
    if (Now_Mod == PLAYMOD_PAUSE)
        Now_Mod = temp_mod;
}

void TTenroGamePlayManager::game_Over()
{
    drop_Orbit();
    Now_Mod = PLAYMOD_NONE;
    IS_INDISCONT = false;
}

// ---------------------------------------------------------------- moves

int32_t TTenroGamePlayManager::game_GoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (!isColour(stcol) || !Logic_Board->is_OnBoard(posx, posy))
        return -1;
    if (game_StepOne(posx, posy, stcol) != 1)
        return -1;
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    send_GoStoneMsg(posx, posy, stcol);
    return 1;
}

void TTenroGamePlayManager::pass_Marks(int32_t stcol)
{
    TGoBoardMarks::pass_WithMarks(*this, stcol);
}

void TTenroGamePlayManager::game_PassOne(bool isnet)
{
    Q_UNUSED(isnet);
    if (Now_Mod != PLAYMOD_PLAY)
        return;
    const int32_t col = Is_BlackTurn ? STONE_BLACK : STONE_WHITE;
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    pass_Marks(col);
}

void TTenroGamePlayManager::go_PassOne(int32_t stcol)
{
    if (isColour(stcol))
        pass_Marks(stcol);
}

int32_t TTenroGamePlayManager::regret_Step(bool flipturn)
{
    const QList<QPoint> back = Logic_Board->play_Reback();
    if (back.isEmpty())
        return -1;
    drop_Orbit();
    if (flipturn)
        Is_BlackTurn = !Is_BlackTurn;
    if (Logic_Board->is_OnBoard(back.first().x(), back.first().y()))
        del_ShowStone(back.first().x(), back.first().y());
    for (int k = 1; k < back.size(); ++k) {
        const int32_t col = Logic_Board->get_StoneColor(back[k].x(), back[k].y());
        if (isColour(col))
            add_ShowStone(back[k].x(), back[k].y(), col);
    }
    // The new last move is marked whether or not stones came back.
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    return 1;
}

int32_t TTenroGamePlayManager::game_RegretOne()
{
    if (Now_Mod != PLAYMOD_PLAY)
        return -1;
    return regret_Step(true);
}

void TTenroGamePlayManager::game_DoRegret()
{
    game_RegretOne();
    game_RegretOne();
}

int32_t TTenroGamePlayManager::game_PlayRegret()
{
    return regret_Step(false);
}

bool TTenroGamePlayManager::can_DoRegret() const
{
    return Logic_Board->get_History().stone_id.size() >= 2;
}

// ---------------------------------------------------------------- counting

void TTenroGamePlayManager::set_ModeSingleCalc()
{
    // The count's marks take the board's squares.
    drop_Orbit();
    Now_Mod = PLAYMOD_CALC;
    Is_MouseCrt = false;
    mouse_X = mouse_Y = -1;
    Logic_Board->calc_Start();
    show_DeadCalc();
    if (Ctrl_Show->ctl_codlayer)
        Ctrl_Show->ctl_codlayer->update();
}

void TTenroGamePlayManager::set_ModeSingleCalcCanCel()
{
    Now_Mod = PLAYMOD_PLAY;
    Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : false;
    Ctrl_Show->ini_MarkRecLayer();
}

void TTenroGamePlayManager::show_DeadCalc()
{
    TGoBoardMarks::show_CountMarks(*this);
}

// Toggles a group dead or alive; ownCol > 0 limits it to groups of that colour.
int32_t TTenroGamePlayManager::mark_DeadStones(int32_t posx, int32_t posy, int32_t ownCol, bool sendreq, bool wndmsg)
{
    if (!Logic_Board->is_OnBoard(posx, posy))
        return -1;
    const int32_t c = Logic_Board->get_StoneColor(posx, posy);
    if (!isColour(c) || (ownCol > 0 && c != ownCol))
        return -1;
    Logic_Board->clear_CalcDead(posx, posy);
    show_DeadCalc();
    if (sendreq)
        TTENRONETTransActionRoot::do_SendTrs(TRS_CALCDEAD, {num(Room_ID), num(c), num(posx), num(posy)});
    if (wndmsg)
        send_GoStoneMsg(posx, posy, c);
    return 1;
}

// Toggles a shared point for the side of col: an empty point or a stone of that colour whose
// area value is that side's or neither's.
int32_t TTenroGamePlayManager::mark_Shared(int32_t posx, int32_t posy, int32_t col, bool sendreq, bool wndmsg)
{
    if (!isColour(col) || !Logic_Board->is_OnBoard(posx, posy))
        return -1;
    const int32_t c = Logic_Board->get_StoneColor(posx, posy);
    if (c != STONE_EMPTY && c != col)
        return -1;
    if (!TGoBoardMarks::on_OwnSide(Logic_Board->get_AreaOwner(posx, posy), col))
        return -1;
    const int32_t r = Logic_Board->mark_DBAlive(posx, posy);
    if (r == STONE_EMPTY)
        return -1;
    if (r == STONE_BLACK || r == STONE_WHITE)
        Ctrl_Show->Draw_RectMark(posx, posy, r);
    else if (r == MARK_SHARED)
        Ctrl_Show->Draw_RoundMark(posx, posy);
    else if (r == MARK_CLEARED)
        Ctrl_Show->Draw_ClearRectMark(posx, posy);
    if (sendreq)
        TTENRONETTransActionRoot::do_SendTrs(TRS_CALCDBALIVE, {num(Room_ID), num(col), num(posx), num(posy)});
    if (wndmsg)
        send_GoStoneMsg(posx, posy, col);
    return 1;
}

int32_t TTenroGamePlayManager::game_markDead(int32_t posx, int32_t posy)
{
    if (!isColour(Game_Rule.stone_col))
        return -1;
    return mark_DeadStones(posx, posy, Game_Rule.stone_col, true, true);
}

int32_t TTenroGamePlayManager::game_markDBLive(int32_t posx, int32_t posy)
{
    return mark_Shared(posx, posy, Game_Rule.stone_col, true, true);
}

int32_t TTenroGamePlayManager::game_NetmarkDead(int32_t posx, int32_t posy, int32_t col)
{
    if (!isColour(col))
        return -1;
    return mark_DeadStones(posx, posy, 0, false, true);
}

// Checked with the sender's colour, as the sender checked it, so that both boards stay equal.
int32_t TTenroGamePlayManager::game_NetmarkDBLive(int32_t posx, int32_t posy, int32_t col)
{
    return mark_Shared(posx, posy, col, false, true);
}

QList<float> TTenroGamePlayManager::game_calcResult() const
{
    // Single precision throughout: the other player's client judges by the same figures.
    const TTenroBoard &b = *Logic_Board;
    const int32_t size = b.get_BoardRoad();
    const float half = float(size * size) / 2.0f;
    const float shared = float(b.alive_double) / 2.0f;
    float B = float(b.black_count) + float(b.area_black) + float(b.dead_clwhite) + shared;
    float W = float(b.white_count) + float(b.area_white) + float(b.dead_clblack) + shared;
    float C = B - half;
    const bool given = Game_Rule.yield_count > 0 || Game_Rule.white_yield > 0;
    if (given) {
        if (Game_Rule.white_yield > 0) {
            C = C + float(Game_Rule.white_yield) / 2.0f;
        } else if (Game_Rule.yield_count >= 2) {
            const float t = float(Game_Rule.yield_count) / 2.0f;
            C = C - t;
            B = B - t;
            W = W + t;
        }
    } else {
        C = C - CALC_SENDBACK_CHN;
    }
    const float JB = float(b.area_black) + float(b.dead_clwhite) - float(b.dead_clblack) - float(b.dead_black);
    const float JW = float(b.area_white) + float(b.dead_clblack) - float(b.dead_clwhite) - float(b.dead_white);
    float J = JB - JW;
    if (given) {
        if (Game_Rule.white_yield > 0)
            J = J + float(Game_Rule.white_yield);
    } else {
        J = J - CALC_SENDBACK_JPN;
    }
    return {C, J, B, W, JB, JW};
}

// ---------------------------------------------------------------- look-on board

void TTenroGamePlayManager::ini_StonesInfo(int32_t gmroad, int32_t ydsize)
{
    game_resetRoad(gmroad);
    Is_BlackTurn = true;
    if (ydsize > 1) {
        game_setYieldStone(ydsize);
        Is_BlackTurn = false; // white moves first after a handicap
    }
    to_Repaint();
}

void TTenroGamePlayManager::ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids)
{
    ini_StonesInfo(gmroad, ydsize);
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    int32_t last = STONE_EMPTY;
    for (const TTenroStone &s : stids) {
        if (!isColour(s.st_color))
            continue;
        // A move off the board is a pass; a move the rules refuse is kept as a pass so that the
        // history stays as long as the list.
        if (!Logic_Board->is_OnBoard(s.pos_x, s.pos_y) || game_StepOne(s.pos_x, s.pos_y, s.st_color) != 1)
            Logic_Board->pass_One(s.st_color);
        last = s.st_color;
    }
    Is_SoundPlay = sound;
    if (last != STONE_EMPTY)
        Is_BlackTurn = last != STONE_BLACK;
    to_Repaint();
}

int32_t TTenroGamePlayManager::game_LkOnNetGoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (!isColour(stcol) || !Logic_Board->is_OnBoard(posx, posy))
        return -1;
    const int32_t r = game_StepOne(posx, posy, stcol);
    Is_BlackTurn = stcol != STONE_BLACK;
    return r;
}

void TTenroGamePlayManager::game_LkOnPassOne(int32_t stcol)
{
    if (!isColour(stcol))
        return;
    pass_Marks(stcol);
    Is_BlackTurn = stcol != STONE_BLACK;
}

int32_t TTenroGamePlayManager::game_LkOnRegret()
{
    const auto &moves = Logic_Board->get_History().stone_id;
    if (moves.empty())
        return -1;
    const int32_t col = moves.back().st_color;
    const int32_t r = regret_Step(false);
    // The side whose move was taken back is to move again.
    if (r == 1 && isColour(col))
        Is_BlackTurn = col == STONE_BLACK;
    return r;
}

void TTenroGamePlayManager::set_LkOnModeSingleCalc()
{
    drop_Orbit();
    Now_Mod = PLAYMOD_LKONCALC;
    Logic_Board->calc_Start();
    show_DeadCalc();
}

void TTenroGamePlayManager::set_LkOnModeSingleCalcCanCel()
{
    Now_Mod = PLAYMOD_LKON;
    Ctrl_Show->ini_MarkRecLayer();
}

int32_t TTenroGamePlayManager::game_LkOnNetmarkDead(int32_t posx, int32_t posy, int32_t col)
{
    if (!isColour(col))
        return -1;
    return mark_DeadStones(posx, posy, 0, false, false);
}

int32_t TTenroGamePlayManager::game_LkOnNetmarkDBLive(int32_t posx, int32_t posy, int32_t col)
{
    return mark_Shared(posx, posy, col, false, false);
}

// ---------------------------------------------------------------- mouse

void TTenroGamePlayManager::show_Hint(int32_t posx, int32_t posy, int32_t X, int32_t Y)
{
    TGoBoardMarks::show_PointHint(*this, Label_Hint, posx, posy, X, Y);
}

void TTenroGamePlayManager::set_BoardCursor(int32_t kind)
{
    Cursor_Kind = kind;
    TGoBoardMarks::set_Cursor(*this, kind);
}

void TTenroGamePlayManager::clear_Hover()
{
    if (mouse_X < 0)
        return;
    mouse_X = mouse_Y = -1;
    if (Ctrl_Show->ctl_codlayer)
        Ctrl_Show->ctl_codlayer->update();
}

void TTenroGamePlayManager::apply_Hover(int32_t posx, int32_t posy)
{
    if (Logic_Board->get_StoneColor(posx, posy) != STONE_EMPTY) {
        set_BoardCursor(5);
        clear_Hover();
        return;
    }
    set_BoardCursor(Is_BlackTurn ? 3 : 4);
    if (mouse_X != posx || mouse_Y != posy) {
        mouse_X = posx;
        mouse_Y = posy;
        if (Ctrl_Show->ctl_codlayer)
            Ctrl_Show->ctl_codlayer->update();
    }
}

void TTenroGamePlayManager::ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() < 0)
        return;
    const int32_t x = p.x(), y = p.y();
    if (MNG_Type == MNGTYPE_LKON && Button == Qt::RightButton) {
        show_Hint(x, y, X, Y);
        return;
    }
    if (Now_Mod == PLAYMOD_STUDYPLAY) {
        if (!Is_DiscussOwner)
            return;
        switch (Mark_Mode) {
        case MARKMODE_ALTERNATE: add_Stone(x, y, false, Is_BlackTurn ? STONE_BLACK : STONE_WHITE); break;
        case MARKMODE_BLACK: add_Stone(x, y, true, STONE_BLACK); break;
        case MARKMODE_WHITE: add_Stone(x, y, true, STONE_WHITE); break;
        case MARKMODE_NUMBER: add_CNMark(x, y, true); break;
        case MARKMODE_LETTER: add_CNMark(x, y, false); break;
        default: break;
        }
        return;
    }
    if (IS_INDISCONT)
        return;
    if (Now_Mod == PLAYMOD_CALC) {
        if (Button == Qt::RightButton)
            game_markDBLive(x, y);
        else if (Button == Qt::LeftButton)
            game_markDead(x, y);
        return;
    }
    if (Button == Qt::RightButton) {
        show_Hint(x, y, X, Y);
        return;
    }
    if ((Button != Qt::LeftButton && Button != Qt::MiddleButton) || Now_Mod != PLAYMOD_PLAY || !Game_Turn)
        return;
    const int32_t col = Is_BlackTurn ? STONE_BLACK : STONE_WHITE;
    if (game_StepOne(x, y, col) != 1)
        return;
    // The hover stone goes at once. The top layer is not hidden for it: hidden while it holds
    // the mouse it would lose the release and never be shown again.
    clear_Hover();
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    int32_t bstime = 0, sctct = 0;
    if (Room_Frame) {
        Room_Frame->keep_ClockAtOwnMove();
        Room_Frame->get_BsTimeAndSctCt(bstime, sctct);
    }
    TTENRONETTransActionRoot::do_SendTrs(TRS_PLAYSTONE,
                                         {num(Room_ID), num(col), num(x), num(y), num(bstime), num(sctct)});
    ++Own_Unconfirmed;
    send_GoStoneMsg(x, y, col);
}

void TTenroGamePlayManager::ShowCtrl_MouseMove(int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() < 0) {
        set_BoardCursor(5);
        clear_Hover();
        return;
    }
    if (Label_Hint && Label_Hint->isVisible())
        show_Hint(p.x(), p.y(), X, Y);
    if (Now_Mod == PLAYMOD_STUDYPLAY) {
        set_BoardCursor(0);
        if (Is_DiscussOwner) {
            if (Mark_Mode == MARKMODE_ALTERNATE)
                apply_Hover(p.x(), p.y());
            else
                clear_Hover();
        }
        return;
    }
    if (MNG_Type == MNGTYPE_LKON || IS_INDISCONT)
        return;
    if (Now_Mod == PLAYMOD_CALC) {
        set_BoardCursor(0);
        clear_Hover();
    } else if (Now_Mod == PLAYMOD_PLAY) {
        if (Game_Turn)
            apply_Hover(p.x(), p.y());
        else
            set_BoardCursor(5);
    }
}

void TTenroGamePlayManager::ShowCtrl_MNGMouseUp()
{
    if (Label_Hint)
        Label_Hint->hide();
    if (Now_Mod == PLAYMOD_PLAY && Ctrl_Show->ctl_codlayer)
        Ctrl_Show->ctl_codlayer->show();
}

// ---------------------------------------------------------------- painting

void TTenroGamePlayManager::draw_Labels()
{
    for (const Stone_Mark &m : std::as_const(St_Marks))
        if (Logic_Board->is_OnBoard(m.x, m.y))
            Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

void TTenroGamePlayManager::to_Repaint()
{
    Ctrl_Show->draw_AllStones(Logic_Board.get(), Mark_Last);
    if (Now_Mod == PLAYMOD_CALC || Now_Mod == PLAYMOD_LKONCALC) {
        show_DeadCalc();
        return;
    }
    if (IsOrbit_Judge)
        draw_orbit();
    if (Now_Mod == PLAYMOD_STUDYPLAY)
        to_RepaintNum();
    else
        draw_Labels();
}

void TTenroGamePlayManager::to_RepaintNum()
{
    Ctrl_Show->ini_MarkLayer();
    if (Mark_Last == MARKLAST_ALLNUM) {
        for (int k = 0; k < St_AddStones.size(); ++k) {
            const TTenroStone &s = St_AddStones[k];
            if (Logic_Board->get_StoneColor(s.pos_x, s.pos_y) == s.st_color)
                Ctrl_Show->Draw_StoneNum(s.pos_x, s.pos_y, s.st_color, k + 1, k + 1 != Play_Index);
        }
    } else if (Play_Index > 0 && !St_AddStones.isEmpty()) {
        const TTenroStone &s = St_AddStones.last();
        to_DrawLastMark(s.pos_x, s.pos_y, Play_Index, Play_Index, s.st_color);
    } else {
        Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    }
    draw_Labels();
}

void TTenroGamePlayManager::to_paintNum()
{
    if (Now_Mod != PLAYMOD_STUDYPLAY) {
        TTenroShowManager::to_paintNum();
        draw_Labels();
        return;
    }
    Mark_Last = Mark_Last >= 0 ? (Mark_Last + 1) % 3 : MARKLAST_POLY;
    to_RepaintNum();
}

// The mark of the last stone: the polygon in style 0, number a in style 1, number b in style 2.
void TTenroGamePlayManager::to_DrawLastMark(int32_t posx, int32_t posy, int32_t a, int32_t b, int32_t stcol)
{
    if (!Logic_Board->is_OnBoard(posx, posy) || !isColour(stcol))
        return;
    if (Mark_Last == MARKLAST_POLY)
        Ctrl_Show->Draw_PloyMark(posx, posy, stcol);
    else if (Mark_Last == MARKLAST_ALLNUM)
        Ctrl_Show->Draw_StoneNum(posx, posy, stcol, a, false);
    else
        Ctrl_Show->Draw_StoneNum(posx, posy, stcol, b, false);
}

void TTenroGamePlayManager::draw_boardcod()
{
    TTenroShowManager::draw_boardcod();
    to_Repaint();
}

void TTenroGamePlayManager::reset_GoImg(TTenroResourceMIX *resmix)
{
    TTenroShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TTenroGamePlayManager::set_Resize()
{
    TTenroShowManager::set_Resize();
    to_Repaint();
}
