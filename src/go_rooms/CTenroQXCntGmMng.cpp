#include "CTenroQXCntGmMng.h"

#include "CGoBoardMarks.h"
#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroResourceMIX.h"
#include "CTenroTrsBean.h"
#include "CTenroUtils.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace qxcntgmmng_detail {
bool isColour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}
} // namespace qxcntgmmng_detail

TTenroQXCntGmMng::TTenroQXCntGmMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host)
    : TTenroShowManager(Owner, resmix, goroad, host)
{
    TTENROGameRuleInfo::set_Default_GMRule(&Game_Rule);
    Now_Mod = temp_mod = CNTMOD_NONE;
    Room_ID = -1;
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseUp = [this](QMouseEvent *) { ShowCtrl_MouseUp(); };
        top->on_MouseLeave = [this] { clear_Hover(); };
        top->setMouseTracking(true);
    }
}

TTenroQXCntGmMng::~TTenroQXCntGmMng() = default;

// ---------------------------------------------------------------- state

void TTenroQXCntGmMng::clear_Board()
{
    Manul_Chs.initial_sgf();
    Manul_Chs.stone_id.clear();
    Is_BlackTurn = true;
    Game_Turn = true;
    Now_Mod = CNTMOD_NONE;
    St_Index = 0;
    mouse_X = mouse_Y = -1;
    game_resetRoad(Go_Road);
}

void TTenroQXCntGmMng::game_setRule(const TTENROGameRuleInfo &ruleinfo)
{
    Game_Rule.set_Rule(ruleinfo);
    // Contest games keep the default rule; times and the own colour stay as given.
    const TTENROGameRuleInfo given = Game_Rule;
    TTENROGameRuleInfo::set_Default_GMRule(&Game_Rule);
    Game_Rule.time_base = given.time_base;
    Game_Rule.time_sec = given.time_sec;
    Game_Rule.time_count = given.time_count;
    Game_Rule.stone_col = given.stone_col;
    Game_Rule.orbit_judge = given.orbit_judge;
}

void TTenroQXCntGmMng::game_setSelfActor(int32_t ussts)
{
    UsTp_Self = ussts == 1 || ussts == 2 ? ussts : -1;
    Game_Rule.stone_col = UsTp_Self == 1 ? STONE_BLACK : UsTp_Self == 2 ? STONE_WHITE : -1;
}

void TTenroQXCntGmMng::game_Start(const TTENROGameRuleInfo &ruleinfo, const QString &fstuser)
{
    game_setRule(ruleinfo);
    if (Game_Rule.game_road >= 2 && Game_Rule.game_road <= 25)
        Go_Road = Game_Rule.game_road;
    clear_Board();
    orbit_cancel();
    IS_INDISCONT = false;
    Now_Mod = CNTMOD_PLAY;
    Is_BlackTurn = true;
    Game_Turn = false;
    Game_Rule.stone_col = STONE_WHITE;
    if (UsTp_Self != -1) {
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        if (me && me->user_id == fstuser) {
            UsTp_Self = 1;
            Game_Turn = true;
            Game_Rule.stone_col = STONE_BLACK;
        } else {
            UsTp_Self = 2;
        }
    }
    St_Index = 0;
    UsLkOn_Md = LKONMD_FOLLOW;
    Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : false;
    Manul_Chs.setBaseInfoByRule(&Game_Rule);
}

void TTenroQXCntGmMng::ini_QPAllInfo(const TTENROGameRuleInfo &ruleinfo, const QString &fstuser, bool isOver,
                                     const QString &gmovrst, const QList<TTenroStone> &stids)
{
    game_setRule(ruleinfo);
    if (Game_Rule.game_road >= 2 && Game_Rule.game_road <= 25)
        Go_Road = Game_Rule.game_road;
    clear_Board();
    orbit_cancel();
    IS_INDISCONT = false;
    Manul_Chs.setBaseInfoByRule(&Game_Rule);
    St_Index = 0;
    Is_BlackTurn = true;
    if (isOver) {
        UsTp_Self = -1;
        Now_Mod = CNTMOD_OVER;
        UsLkOn_Md = LKONMD_BROWSE;
    } else {
        Now_Mod = CNTMOD_PLAY;
        UsLkOn_Md = LKONMD_FOLLOW;
    }
    // Only coloured moves, numbered in order; anything else in the list is dropped.
    for (const TTenroStone &s : stids) {
        if (!qxcntgmmng_detail::isColour(s.st_color))
            continue;
        TTenroStone st(s.pos_x, s.pos_y, s.st_color, int32_t(Manul_Chs.stone_id.size()) + 1);
        if (!Logic_Board->is_OnBoard(st.pos_x, st.pos_y))
            st.pos_x = st.pos_y = -1;
        Manul_Chs.stone_id.append(st);
    }
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    const int32_t target = get_VisibleEnd();
    while (St_Index < target && step_Forward()) { }
    Is_SoundPlay = sound;
    if (!isOver && UsTp_Self != -1) {
        Is_BlackTurn = !(Manul_Chs.stone_id.size() > 0 && Manul_Chs.stone_id.last().st_color == STONE_BLACK);
        Game_Turn = true;
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        if (me && me->user_id == fstuser) {
            UsTp_Self = 1;
            Game_Rule.stone_col = STONE_BLACK;
            Game_Turn = Is_BlackTurn;
        } else {
            UsTp_Self = 2;
            Game_Rule.stone_col = STONE_WHITE;
            Game_Turn = !Is_BlackTurn;
        }
    } else if (!isOver) {
        // The side to move after the last move shown to everybody.
        Is_BlackTurn = !(Manul_Chs.stone_id.size() > 0 && Manul_Chs.stone_id.last().st_color == STONE_BLACK);
    }
    if (isOver)
        Manul_Chs.game_result = gmovrst;
    to_Repaint();
}

void TTenroQXCntGmMng::set_PexaUserInfo(const QString &gmname, const QString &gmbknk, const QString &gmbklv,
                                        const QString &gmwtnk, const QString &gmwtlv, const QString &gmovrst)
{
    Manul_Chs.game_name = gmname;
    Manul_Chs.game_black = gmbknk;
    Manul_Chs.game_blacklevel = gmbklv;
    Manul_Chs.game_white = gmwtnk;
    Manul_Chs.game_whitelevel = gmwtlv;
    Manul_Chs.game_result = gmovrst;
    Manul_Chs.game_datetime = TTenroUtils::get_NowDatetimeString();
    // The title names the server already.
    Manul_Chs.game_location = get_AppTitle();
}

void TTenroQXCntGmMng::game_Pause()
{
    if (UsTp_Self == -1 || Now_Mod == CNTMOD_PAUSE)
        return;
    temp_mod = Now_Mod;
    Now_Mod = CNTMOD_PAUSE;
}

void TTenroQXCntGmMng::game_Continue()
{
    if (UsTp_Self == -1 || Now_Mod != CNTMOD_PAUSE)
        return;
    Now_Mod = temp_mod;
}

void TTenroQXCntGmMng::game_Over()
{
    drop_Orbit();
    Now_Mod = CNTMOD_OVER;
    IS_INDISCONT = false;
    UsLkOn_Md = LKONMD_BROWSE;
    const bool wasSpectator = ordinary_Spectator();
    UsTp_Self = -1;
    Game_Rule.stone_col = -1;
    if (wasSpectator) {
        const bool sound = Is_SoundPlay;
        Is_SoundPlay = false;
        while (step_Forward()) { }
        Is_SoundPlay = sound;
        to_Repaint();
    }
}

// ---------------------------------------------------------------- moves

void TTenroQXCntGmMng::game_GoStone_Self(int32_t posx, int32_t posy, int32_t stcol)
{
    Manul_Chs.stone_id.append(TTenroStone(posx, posy, stcol, int32_t(Manul_Chs.stone_id.size()) + 1));
    ++St_Index;
    if (Room_Frame)
        Room_Frame->dts_SndGoStone(posx, posy, stcol);
}

int32_t TTenroQXCntGmMng::game_GoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (!qxcntgmmng_detail::isColour(stcol) || !Logic_Board->is_OnBoard(posx, posy))
        return -1;
    Manul_Chs.stone_id.append(TTenroStone(posx, posy, stcol, int32_t(Manul_Chs.stone_id.size()) + 1));
    if (UsTp_Self == -1) {
        if (UsLkOn_Md == LKONMD_FOLLOW && St_Index < get_VisibleEnd())
            go_Next();
        Is_BlackTurn = !Is_BlackTurn;
        return 1;
    }
    int32_t r = 1;
    if (game_StepOne(posx, posy, stcol) != 1) {
        // The board refuses what the server accepted: kept as a pass so that the record, the
        // board's history and the turn stay in step and the game can go on.
        Logic_Board->pass_One(stcol);
        r = 0;
    }
    Is_BlackTurn = stcol != STONE_BLACK;
    Game_Turn = (Is_BlackTurn ? STONE_BLACK : STONE_WHITE) == Game_Rule.stone_col;
    ++St_Index;
    return r;
}

void TTenroQXCntGmMng::pass_Marks(int32_t stcol)
{
    TGoBoardMarks::pass_WithMarks(*this, stcol);
}

void TTenroQXCntGmMng::game_PassOne()
{
    if (Now_Mod != CNTMOD_PLAY || (UsTp_Self != 1 && UsTp_Self != 2))
        return;
    const int32_t col = UsTp_Self == 1 ? STONE_BLACK : STONE_WHITE;
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    pass_Marks(col);
    game_GoStone_Self(-1, -1, col);
}

void TTenroQXCntGmMng::game_PassOne(int32_t stcol)
{
    if (Now_Mod != CNTMOD_PLAY || !qxcntgmmng_detail::isColour(stcol))
        return;
    Manul_Chs.stone_id.append(TTenroStone(-1, -1, stcol, int32_t(Manul_Chs.stone_id.size()) + 1));
    if (UsTp_Self == -1) {
        if (UsLkOn_Md == LKONMD_FOLLOW && St_Index < get_VisibleEnd())
            go_Next();
        Is_BlackTurn = !Is_BlackTurn;
        return;
    }
    Is_BlackTurn = stcol != STONE_BLACK;
    Game_Turn = (Is_BlackTurn ? STONE_BLACK : STONE_WHITE) == Game_Rule.stone_col;
    pass_Marks(stcol);
    ++St_Index;
}

bool TTenroQXCntGmMng::take_BackOwnStep()
{
    if (UsTp_Self == -1 || Manul_Chs.stone_id.isEmpty())
        return false;
    const int32_t col = Manul_Chs.stone_id.last().st_color;
    if (col != (UsTp_Self == 1 ? STONE_BLACK : STONE_WHITE) || game_StepBack() != 1)
        return false;
    Manul_Chs.stone_id.removeLast();
    --St_Index;
    Is_BlackTurn = col == STONE_BLACK;
    Game_Turn = true;
    return true;
}

// ---------------------------------------------------------------- counting

void TTenroQXCntGmMng::set_ModeSingleCalc()
{
    Now_Mod = CNTMOD_CALC;
    Is_MouseCrt = false;
    mouse_X = mouse_Y = -1;
    Logic_Board->calc_Start();
    show_DeadCalc();
    if (Ctrl_Show->ctl_codlayer)
        Ctrl_Show->ctl_codlayer->update();
}

void TTenroQXCntGmMng::set_ModeSingleCalcCanCel()
{
    Now_Mod = CNTMOD_PLAY;
    Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : false;
    Ctrl_Show->ini_MarkRecLayer();
}

void TTenroQXCntGmMng::show_DeadCalc()
{
    TGoBoardMarks::show_CountMarks(*this);
}

int32_t TTenroQXCntGmMng::game_markDead(int32_t posx, int32_t posy, bool fmnet)
{
    if (!Logic_Board->is_OnBoard(posx, posy))
        return -1;
    const int32_t c = Logic_Board->get_StoneColor(posx, posy);
    if (!qxcntgmmng_detail::isColour(c) || (!fmnet && c != Game_Rule.stone_col))
        return -1;
    Logic_Board->clear_CalcDead(posx, posy);
    show_DeadCalc();
    if (!fmnet) {
        if (TTenroTrsBean *bean = goTrsBean())
            bean->dts_GoQXGm_AppCalcDdStn(Room_ID, posx, posy, c);
        if (Room_Frame)
            Room_Frame->dts_markDead(posx, posy, false);
    }
    return 1;
}

// A received mark is applied as it comes: the sender checked it against its own colour, and a
// second check here with the receiver's colour would refuse the other side's marks and leave
// the two boards different.
int32_t TTenroQXCntGmMng::game_markDBLive(int32_t posx, int32_t posy, bool fmnet)
{
    if (!Logic_Board->is_OnBoard(posx, posy))
        return -1;
    if (!fmnet) {
        const int32_t col = Game_Rule.stone_col;
        if (!qxcntgmmng_detail::isColour(col))
            return -1;
        const int32_t c = Logic_Board->get_StoneColor(posx, posy);
        if (c != STONE_EMPTY && c != col)
            return -1;
        if (!TGoBoardMarks::on_OwnSide(Logic_Board->get_AreaOwner(posx, posy), col))
            return -1;
    }
    const int32_t r = Logic_Board->mark_DBAlive(posx, posy);
    if (r == STONE_EMPTY)
        return -1;
    if (r == STONE_BLACK || r == STONE_WHITE)
        Ctrl_Show->Draw_RectMark(posx, posy, r);
    else if (r == MARK_SHARED)
        Ctrl_Show->Draw_RoundMark(posx, posy);
    else if (r == MARK_CLEARED)
        Ctrl_Show->Draw_ClearRectMark(posx, posy);
    if (!fmnet) {
        if (TTenroTrsBean *bean = goTrsBean())
            bean->dts_GoQXGm_AppCalcDBAlive(Room_ID, posx, posy, Game_Rule.stone_col);
        if (Room_Frame)
            Room_Frame->dts_markDBLive(posx, posy, false);
    }
    return 1;
}

QList<float> TTenroQXCntGmMng::game_calcResult() const
{
    return Logic_Board->calc_GameResult(Game_Rule);
}

// ---------------------------------------------------------------- navigation

bool TTenroQXCntGmMng::can_ShowStone_ByLkOn() const
{
    if (Now_Mod == CNTMOD_NONE)
        return false;
    return can_LkOnWithGmUsAct() || get_NowStCount() > CNTGM_LKON_DELAY;
}

int32_t TTenroQXCntGmMng::get_VisibleEnd() const
{
    const int32_t n = get_NowStCount();
    if (Now_Mod == CNTMOD_OVER || !ordinary_Spectator())
        return n;
    return std::max(0, n - CNTGM_LKON_DELAY);
}

void TTenroQXCntGmMng::reset_Position()
{
    game_resetRoad(Go_Road);
    St_Index = 0;
}

bool TTenroQXCntGmMng::step_Forward()
{
    if (St_Index < 0 || St_Index >= get_NowStCount())
        return false;
    const TTenroStone &s = Manul_Chs.stone_id.at(St_Index);
    if (!qxcntgmmng_detail::isColour(s.st_color))
        return false;
    if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y)) {
        QList<QPoint> out;
        Logic_Board->set_Stone(s.pos_x, s.pos_y, s.st_color, &out);
        if (out.isEmpty() || out.first().x() < 0)
            Logic_Board->pass_One(s.st_color);
    } else {
        Logic_Board->pass_One(s.st_color);
    }
    ++St_Index;
    return true;
}

bool TTenroQXCntGmMng::step_Back()
{
    if (St_Index <= 0)
        return false;
    Logic_Board->play_Reback();
    --St_Index;
    return true;
}

void TTenroQXCntGmMng::redraw(bool sound)
{
    to_Repaint();
    if (sound && Is_SoundPlay)
        PlaySoundOfGo();
    orbit_cancel();
}

void TTenroQXCntGmMng::go_Start()
{
    if (Now_Mod == CNTMOD_NONE || get_NowStCount() == 0 || St_Index == 0)
        return;
    if (Now_Mod != CNTMOD_OVER) {
        if (get_NowStCount() <= CNTGM_LKON_DELAY && ordinary_Spectator()) {
            UsLkOn_Md = LKONMD_FOLLOW;
            return;
        }
        UsLkOn_Md = LKONMD_BROWSE;
    }
    reset_Position();
    redraw(false);
}

void TTenroQXCntGmMng::go_Pres()
{
    if (Now_Mod == CNTMOD_NONE || get_NowStCount() == 0 || St_Index == 0)
        return;
    if (Now_Mod != CNTMOD_OVER) {
        if (get_NowStCount() <= CNTGM_LKON_DELAY && ordinary_Spectator()) {
            UsLkOn_Md = LKONMD_FOLLOW;
            return;
        }
        UsLkOn_Md = LKONMD_BROWSE;
    }
    step_Back();
    redraw(false);
}

void TTenroQXCntGmMng::go_Pres5()
{
    if (Now_Mod == CNTMOD_NONE || get_NowStCount() == 0 || St_Index == 0)
        return;
    if (Now_Mod != CNTMOD_OVER) {
        if (get_NowStCount() <= CNTGM_LKON_DELAY && ordinary_Spectator()) {
            UsLkOn_Md = LKONMD_FOLLOW;
            return;
        }
        UsLkOn_Md = LKONMD_BROWSE;
    }
    for (int i = 0; i < 5 && step_Back(); ++i) { }
    redraw(true);
}

void TTenroQXCntGmMng::go_Next()
{
    if (Now_Mod == CNTMOD_NONE || St_Index >= get_VisibleEnd())
        return;
    step_Forward();
    if (Now_Mod != CNTMOD_OVER && St_Index >= get_VisibleEnd())
        UsLkOn_Md = LKONMD_FOLLOW;
    redraw(true);
}

void TTenroQXCntGmMng::go_Next5()
{
    if (Now_Mod == CNTMOD_NONE || St_Index >= get_VisibleEnd())
        return;
    const int32_t end = get_VisibleEnd();
    for (int i = 0; i < 5 && St_Index < end && step_Forward(); ++i) { }
    if (Now_Mod != CNTMOD_OVER && St_Index >= end)
        UsLkOn_Md = LKONMD_FOLLOW;
    redraw(true);
}

void TTenroQXCntGmMng::go_End()
{
    if (Now_Mod == CNTMOD_NONE || get_NowStCount() == 0)
        return;
    const int32_t end = get_VisibleEnd();
    while (St_Index < end && step_Forward()) { }
    if (Now_Mod != CNTMOD_OVER)
        UsLkOn_Md = LKONMD_FOLLOW;
    redraw(true);
}

void TTenroQXCntGmMng::go_ToNum(int32_t num)
{
    if (Now_Mod == CNTMOD_NONE || num <= 0 || get_NowStCount() == 0)
        return;
    const int32_t end = get_VisibleEnd();
    // Nobody is taken past what they may see; a number beyond the record is its end.
    const int32_t target = std::min(num, end);
    while (St_Index > target && step_Back()) { }
    while (St_Index < target && step_Forward()) { }
    if (Now_Mod != CNTMOD_OVER)
        UsLkOn_Md = St_Index >= end ? LKONMD_FOLLOW : LKONMD_BROWSE;
    redraw(true);
}

TTenroStone TTenroQXCntGmMng::get_LastStep(bool &isok) const
{
    const int32_t idx = get_NowStCount() - 1 - (ordinary_Spectator() && Now_Mod != CNTMOD_OVER ? CNTGM_LKON_DELAY : 0);
    isok = idx >= 0;
    if (!isok)
        return TTenroStone();
    TTenroStone s = Manul_Chs.stone_id.at(idx);
    if (!Logic_Board->is_OnBoard(s.pos_x, s.pos_y))
        s.pos_x = s.pos_y = -1;
    return s;
}

QList<TTenroStone> TTenroQXCntGmMng::get_LastStep_All(bool &isok) const
{
    const int32_t n = get_NowStCount();
    isok = n > 0;
    return Manul_Chs.stone_id.mid(std::max(0, n - CNTGM_LKON_DELAY));
}

std::unique_ptr<TTenroSGFInfo> TTenroQXCntGmMng::get_NowStdyManulChs() const
{
    if (get_NowStCount() == 0 || Now_Mod == CNTMOD_NONE)
        return nullptr;
    auto copy = std::make_unique<TTenroSGFInfo>();
    if (Now_Mod == CNTMOD_OVER) {
        copy->setSGFObj(&Manul_Chs);
        return copy;
    }
    copy->setSGFObjBaseInfo(&Manul_Chs);
    const int32_t last = get_NowStCount() - 1 - (can_LkOnWithGmUsAct() ? 0 : CNTGM_LKON_DELAY);
    if (last < 0)
        return nullptr;
    copy->stone_id = Manul_Chs.stone_id.mid(0, last + 1);
    return copy;
}

// ---------------------------------------------------------------- painting

void TTenroQXCntGmMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(Logic_Board.get(), Mark_Last);
    if (Now_Mod == CNTMOD_CALC && UsTp_Self != -1)
        show_DeadCalc();
    else if (IsOrbit_Judge)
        draw_orbit();
}

void TTenroQXCntGmMng::draw_boardcod()
{
    TTenroShowManager::draw_boardcod();
    to_Repaint();
}

void TTenroQXCntGmMng::reset_GoImg(TTenroResourceMIX *resmix)
{
    TTenroShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TTenroQXCntGmMng::set_Resize()
{
    TTenroShowManager::set_Resize();
    to_Repaint();
}

// ---------------------------------------------------------------- mouse

void TTenroQXCntGmMng::show_Hint(int32_t posx, int32_t posy, int32_t X, int32_t Y)
{
    TGoBoardMarks::show_PointHint(*this, Label_Hint, posx, posy, X, Y);
}

void TTenroQXCntGmMng::set_BoardCursor(int32_t kind)
{
    Cursor_Kind = kind;
    TGoBoardMarks::set_Cursor(*this, kind);
}

void TTenroQXCntGmMng::clear_Hover()
{
    if (mouse_X < 0)
        return;
    mouse_X = mouse_Y = -1;
    if (Ctrl_Show->ctl_codlayer)
        Ctrl_Show->ctl_codlayer->update();
}

void TTenroQXCntGmMng::ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() < 0)
        return;
    const int32_t x = p.x(), y = p.y();
    if (Now_Mod != CNTMOD_CALC && Button == Qt::RightButton) {
        show_Hint(x, y, X, Y);
        return;
    }
    if (IS_INDISCONT || UsTp_Self == -1)
        return;
    if (Now_Mod == CNTMOD_CALC) {
        if (Button == Qt::RightButton)
            game_markDBLive(x, y, false);
        else if (Button == Qt::LeftButton)
            game_markDead(x, y, false);
        return;
    }
    if (Button != Qt::LeftButton || Now_Mod != CNTMOD_PLAY || !Game_Turn)
        return;
    const int32_t col = Is_BlackTurn ? STONE_BLACK : STONE_WHITE;
    if (game_StepOne(x, y, col) != 1)
        return;
    clear_Hover();
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    game_GoStone_Self(x, y, col);
}

void TTenroQXCntGmMng::ShowCtrl_MouseMove(int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() < 0) {
        set_BoardCursor(UsTp_Self == -1 ? 0 : 5);
        clear_Hover();
        return;
    }
    if (Label_Hint && Label_Hint->isVisible())
        show_Hint(p.x(), p.y(), X, Y);
    if (UsTp_Self == -1) {
        set_BoardCursor(0);
        return;
    }
    if (Now_Mod == CNTMOD_CALC) {
        set_BoardCursor(6);
        clear_Hover();
    } else if (Now_Mod == CNTMOD_PLAY) {
        if (Game_Turn && Logic_Board->get_StoneColor(p.x(), p.y()) == STONE_EMPTY) {
            set_BoardCursor(Is_BlackTurn ? 3 : 4);
            if (mouse_X != p.x() || mouse_Y != p.y()) {
                mouse_X = p.x();
                mouse_Y = p.y();
                if (Ctrl_Show->ctl_codlayer)
                    Ctrl_Show->ctl_codlayer->update();
            }
        } else {
            set_BoardCursor(5);
            clear_Hover();
        }
    }
}

void TTenroQXCntGmMng::ShowCtrl_MouseUp()
{
    if (Label_Hint)
        Label_Hint->hide();
    if (Now_Mod == CNTMOD_PLAY && Ctrl_Show->ctl_codlayer)
        Ctrl_Show->ctl_codlayer->show();
}
