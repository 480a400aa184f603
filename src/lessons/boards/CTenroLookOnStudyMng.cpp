#include "CTenroLookOnStudyMng.h"

#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroShowLayerCtrl.h"
#include "CTenroUserOBJ.h"
#include "IGoBoardHost.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>

namespace lookonstudymng {
bool is_Colour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}
// Sizes a study board takes; anything else is shown on 19 lines.
int32_t fit_Road(int32_t r)
{
    return r >= 2 && r <= 19 ? r : 19;
}
} // namespace lookonstudymng

TTenroLookOnStudyMng::TTenroLookOnStudyMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad,
                                           IGoBoardHost *host)
    : TTenroShowManager(Owner, resmix, goroad, host), SGF_Info(std::make_unique<TTenroSGFInfo>())
{
    SGF_Info->initial_sgf();
    Now_Mod = LKSTUDY_NONE;
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseUp = [this](QMouseEvent *) { ShowCtrl_MNGMouseUp(); };
        top->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseLeave = [this] { clear_HoverPoint(); };
        top->setMouseTracking(true);
    }
}

TTenroLookOnStudyMng::~TTenroLookOnStudyMng() = default;

int32_t TTenroLookOnStudyMng::setup_Count() const
{
    return int32_t(SGF_Info->yield_stones.size() + SGF_Info->add_stones.size());
}

// ---------------------------------------------------------------- loading

void TTenroLookOnStudyMng::take_Record(std::unique_ptr<TTenroSGFInfo> rec, bool toend)
{
    rec->game_road = lookonstudymng::fit_Road(rec->game_road);
    SGF_Info = std::move(rec);
    if (IsOrbit_Judge)
        orbit_cancel();
    game_resetRoad(SGF_Info->game_road);
    Ctrl_Show->ini_MarkLayer();
    Ctrl_Show->ini_MarkRecLayer();
    St_Marks.clear();
    St_AddStones.clear();
    St_BoardStones.clear();
    Play_Index = 0;
    St_Index = 0;
    Now_Mod = LKSTUDY_REPLAY;
    Mark_Mode = 20;
    Is_BlackTurn = true;
    put_SetUp();
    if (toend)
        go_End();
    else
        to_Repaint();
}

void TTenroLookOnStudyMng::put_SetUp()
{
    // One set-up stone is a set-up position as well as many.
    for (const QPoint &p : std::as_const(SGF_Info->yield_stones))
        Logic_Board->add_Stone(p.x(), p.y(), STONE_BLACK);
    for (const TTenroStone &s : std::as_const(SGF_Info->add_stones))
        if (lookonstudymng::is_Colour(s.st_color))
            Logic_Board->add_Stone(s.pos_x, s.pos_y, s.st_color);
    Yd_index = 1;
}

void TTenroLookOnStudyMng::ini_StonesInfo(const QString &sgfstring, bool jumptoend)
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    if (rec->loadFromString(sgfstring) != 1) {
        // What was read is shown; a text that gave nothing shows an empty board.
        if (rec->stone_id.isEmpty() && rec->add_stones.isEmpty() && rec->yield_stones.isEmpty())
            rec->initial_sgf();
    }
    take_Record(std::move(rec), jumptoend);
}

void TTenroLookOnStudyMng::ini_StonesInfo(const TTenroSGFInfo &sgfobj, bool jumptoend)
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    rec->setSGFObj(&sgfobj);
    take_Record(std::move(rec), jumptoend);
}

void TTenroLookOnStudyMng::ini_StonesInfo(const TKZHanvoSmcDgm &scminfo)
{
    St_Marks.clear();
    ini_StonesInfo(scminfo.sdgm_qpinfo, true);
}

void TTenroLookOnStudyMng::ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids)
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    rec->initial_sgf();
    rec->game_road = lookonstudymng::fit_Road(gmroad);
    rec->game_hate = ydsize;
    if (ydsize > 1) {
        // The handicap points of the rule board, as the play rooms place them.
        TTenroShowManager::game_resetRoad(rec->game_road);
        game_setYieldStone(ydsize);
        rec->yield_stones = Logic_Board->get_History().yield_stones;
    }
    rec->setStones(&stids);
    take_Record(std::move(rec), true);
}

bool TTenroLookOnStudyMng::load_SGFFile(const QString &filname)
{
    QFile f(filname);
    if (f.size() <= 9 || f.size() > 16 * 1024 * 1024)
        return false;
    auto rec = std::make_unique<TTenroSGFInfo>();
    if (rec->loadFromFile(filname) != 1)
        return false;
    take_Record(std::move(rec), true);
    return true;
}

// ---------------------------------------------------------------- replay

void TTenroLookOnStudyMng::play_RecordMove(int32_t index)
{
    const TTenroStone &s = SGF_Info->stone_id[index];
    const int32_t col =
        lookonstudymng::is_Colour(s.st_color) ? s.st_color : (index % 2 == 0 ? STONE_BLACK : STONE_WHITE);
    QList<QPoint> out;
    if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y))
        Logic_Board->set_Stone(s.pos_x, s.pos_y, col, &out);
    // A pass, or a move the rules refuse, keeps its place as a pass: one step back is one move.
    if (out.isEmpty() || out.first().x() < 0)
        Logic_Board->pass_One(col);
}

void TTenroLookOnStudyMng::show_Step(int32_t num)
{
    num = qBound(0, num, int32_t(SGF_Info->stone_id.size()));
    if (IsOrbit_Judge)
        orbit_cancel();
    game_resetRoad(SGF_Info->game_road);
    put_SetUp();
    for (int32_t i = 0; i < num; ++i)
        play_RecordMove(i);
    St_Index = num;
    to_Repaint();
}

void TTenroLookOnStudyMng::go_Next()
{
    if (Now_Mod != LKSTUDY_REPLAY)
        return;
    if (Yd_index == 0 && setup_Count() > 0) {
        put_SetUp();
        to_Repaint();
        return;
    }
    if (at_RecordEnd())
        return;
    const TTenroStone &s = SGF_Info->stone_id[St_Index];
    const int32_t col =
        lookonstudymng::is_Colour(s.st_color) ? s.st_color : (St_Index % 2 == 0 ? STONE_BLACK : STONE_WHITE);
    if (!Logic_Board->is_OnBoard(s.pos_x, s.pos_y) || game_StepOne(s.pos_x, s.pos_y, col) != 1) {
        Logic_Board->pass_One(col);
        if (Is_SoundPlay)
            PlaySoundOfPass();
    }
    ++St_Index;
    if (at_RecordEnd())
        to_Repaint();
}

void TTenroLookOnStudyMng::go_Next5()
{
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    for (int i = 0; i < 4; ++i)
        go_Next();
    Is_SoundPlay = sound;
    go_Next();
}

void TTenroLookOnStudyMng::go_Pres()
{
    if (Now_Mod == LKSTUDY_REPLAY) {
        if (St_Index <= 0 || SGF_Info->stone_id.isEmpty())
            return;
        const bool wasEnd = at_RecordEnd();
        game_StepBack();
        --St_Index;
        if (wasEnd)
            to_Repaint(); // the record's marks belong to its last move only
        return;
    }
    if (Now_Mod == LKSTUDY_TRIAL && Play_Index > 0) {
        to_ClearAddMks();
        game_StepBack();
        if (!St_AddStones.isEmpty())
            St_AddStones.removeLast();
        --Play_Index;
        Is_BlackTurn = !Is_BlackTurn;
        to_Repaint();
    }
}

void TTenroLookOnStudyMng::go_Pres5()
{
    for (int i = 0; i < 5; ++i)
        go_Pres();
}

void TTenroLookOnStudyMng::go_Start()
{
    if (Now_Mod == LKSTUDY_TRIAL) {
        to_ClearAddMks();
        while (Play_Index > 0 && game_StepBack() == 1)
            --Play_Index;
        Play_Index = 0;
        St_AddStones.clear();
        to_Repaint();
        return;
    }
    if (Now_Mod == LKSTUDY_REPLAY)
        show_Step(0);
}

void TTenroLookOnStudyMng::go_End()
{
    if (Now_Mod != LKSTUDY_REPLAY || (SGF_Info->stone_id.isEmpty() && setup_Count() == 0))
        return;
    show_Step(int32_t(SGF_Info->stone_id.size()));
    if (Is_SoundPlay)
        PlaySoundOfGo();
}

void TTenroLookOnStudyMng::go_ToNum(int32_t num)
{
    if (Now_Mod != LKSTUDY_REPLAY || SGF_Info->stone_id.isEmpty())
        return;
    if (num <= 0) {
        go_Start();
        return;
    }
    if (num >= SGF_Info->stone_id.size()) {
        go_End();
        return;
    }
    if (num != St_Index)
        show_Step(num);
}

// ---------------------------------------------------------------- trial

void TTenroLookOnStudyMng::set_ToStudyPlay()
{
    if (Now_Mod != LKSTUDY_REPLAY)
        return;
    Now_Mod = LKSTUDY_TRIAL;
    St_Marks.clear();
    St_BoardStones = Logic_Board->get_NowBoardStones();
    St_AddStones.clear();
    Play_Index = 0;
    Is_BlackTurn = true;
    const auto &h = Logic_Board->get_History().stone_id;
    if (St_Index > 0) {
        Ctrl_Show->ini_MarkLayer();
        if (!h.empty() && h.back().st_color == STONE_BLACK)
            Is_BlackTurn = false;
    } else if (Yd_index == 1 && setup_Count() > 0) {
        Is_BlackTurn = false;
    }
    to_Repaint();
}

void TTenroLookOnStudyMng::set_ToStudyOnly()
{
    if (Now_Mod != LKSTUDY_TRIAL)
        return;
    go_Start();
    to_ClearAddMks();
    St_AddStones.clear();
    Ctrl_Show->ini_MarkLayer();
    Now_Mod = LKSTUDY_REPLAY;
    to_Repaint();
}

void TTenroLookOnStudyMng::set_MarkMode(int32_t mkmd)
{
    const bool ok = mkmd == 20 || mkmd == 21 || mkmd == 22 || mkmd == 24;
    Mark_Mode = Now_Mod == LKSTUDY_TRIAL && ok ? mkmd : 20;
    if (Mark_Mode == 24)
        Char_Add = QLatin1Char('A');
}

void TTenroLookOnStudyMng::to_ClearAddMks()
{
    if (St_Marks.isEmpty())
        return;
    St_Marks.clear();
    Char_Add = QChar();
    to_Repaint();
}

bool TTenroLookOnStudyMng::add_TrialStone(int32_t posx, int32_t posy, int32_t stcol, bool turnpasses)
{
    if (Now_Mod != LKSTUDY_TRIAL || !Logic_Board->is_OnBoard(posx, posy) || !lookonstudymng::is_Colour(stcol))
        return false;
    if (game_StepOne(posx, posy, stcol) != 1)
        return false;
    if (turnpasses)
        Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    St_AddStones.append(TTenroStone(posx, posy, stcol));
    to_ClearAddMks();
    return true;
}

bool TTenroLookOnStudyMng::add_TrialMark(int32_t posx, int32_t posy)
{
    if (Now_Mod != LKSTUDY_TRIAL || !Logic_Board->is_OnBoard(posx, posy) || Char_Add < QLatin1Char('A')
        || Char_Add > QLatin1Char('Z'))
        return false;
    Stone_Mark m;
    m.x = posx;
    m.y = posy;
    m.adchr = Char_Add;
    m.imgindex = -1;
    St_Marks.append(m);
    Ctrl_Show->Draw_AddChrt(posx, posy, Char_Add);
    Char_Add = QChar(Char_Add.unicode() + 1);
    return true;
}

// ---------------------------------------------------------------- counting

void TTenroLookOnStudyMng::set_ModeSingleCalc()
{
    if (Now_Mod == LKSTUDY_CALC || Now_Mod == LKSTUDY_NONE)
        return;
    if (IsOrbit_Judge)
        orbit_cancel();
    temp_mod = Now_Mod;
    Now_Mod = LKSTUDY_CALC;
    Is_MouseCrt = false;
    Logic_Board->calc_Start();
    show_DeadCalc();
}

void TTenroLookOnStudyMng::set_ModeSingleCalcCanCel()
{
    if (Now_Mod != LKSTUDY_CALC)
        return;
    Now_Mod = temp_mod;
    Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : false;
    Ctrl_Show->ini_MarkRecLayer();
    to_Repaint();
}

int32_t TTenroLookOnStudyMng::game_markDead(int32_t posx, int32_t posy)
{
    if (Now_Mod != LKSTUDY_CALC || !Logic_Board->is_OnBoard(posx, posy))
        return -1;
    const int32_t c = Logic_Board->get_StoneColor(posx, posy);
    if (!lookonstudymng::is_Colour(c))
        return -1;
    Logic_Board->clear_CalcDead(posx, posy);
    show_DeadCalc();
    if (Board_Host)
        Board_Host->send_WndMessage(2028, -2, pack_Point(posx, posy, c % 256));
    return 1;
}

int32_t TTenroLookOnStudyMng::game_markDBLive(int32_t posx, int32_t posy)
{
    if (Now_Mod != LKSTUDY_CALC || !Logic_Board->is_OnBoard(posx, posy))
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
    if (Board_Host)
        Board_Host->send_WndMessage(2028, Room_ID, pack_Point(posx, posy, 255));
    return 1;
}

void TTenroLookOnStudyMng::show_DeadCalc()
{
    Ctrl_Show->ini_MarkRecLayer();
    const int32_t size = Logic_Board->get_BoardRoad();
    for (int32_t x = 0; x < size; ++x)
        for (int32_t y = 0; y < size; ++y) {
            const int32_t v = Logic_Board->get_AreaOwner(x, y);
            if (v == STONE_BLACK || v == STONE_WHITE)
                Ctrl_Show->Draw_RectMark(x, y, v);
            else if (v == AREA_BLACKSHARED || v == AREA_WHITESHARED || v == AREA_BLACKSTSHARED
                     || v == AREA_WHITESTSHARED)
                Ctrl_Show->Draw_RoundMark(x, y);
            else if (v == STONE_EMPTY && !lookonstudymng::is_Colour(Logic_Board->get_StoneColor(x, y)))
                Ctrl_Show->Draw_RoundMark(x, y);
        }
}

QList<float> TTenroLookOnStudyMng::calc_FromTotals(float B, float W, float b, float w, int32_t n, int32_t h, int32_t s)
{
    float R = B - float(n * n) / 2.0f;
    if (h < 1) {
        R -= LKSTUDY_KOMI_CHN;
    } else if (s >= 2) {
        R -= float(s) / 2.0f;
        B -= float(s) / 2.0f;
        W += float(s) / 2.0f;
    }
    float J = b - w;
    if (h < 1)
        J -= LKSTUDY_KOMI_JPN;
    return {R, J, B, W, b, w};
}

QList<float> TTenroLookOnStudyMng::game_calcResult() const
{
    const TTenroBoard &k = *Logic_Board;
    const float shared = float(k.alive_double) / 2.0f;
    const float B = float(k.black_count + k.area_black + k.dead_clwhite) + shared;
    const float W = float(k.white_count + k.area_white + k.dead_clblack) + shared;
    const float b = float(k.area_black + k.dead_clwhite - k.dead_clblack - k.dead_black);
    const float w = float(k.area_white + k.dead_clblack - k.dead_clwhite - k.dead_white);
    return calc_FromTotals(B, W, b, w, k.get_BoardRoad(), SGF_Info->game_hate, setup_Count());
}

// ---------------------------------------------------------------- diagram

TKZHanvoSmcDgm TTenroLookOnStudyMng::get_NowScmDgm() const
{
    TTenroSGFInfo rec;
    rec.initial_sgf();
    rec.setSGFObjBaseInfo(SGF_Info.get());
    rec.game_road = SGF_Info->game_road;
    rec.setAddStones(&St_BoardStones);
    rec.setStones(&St_AddStones);
    rec.setAddMarks(&St_Marks);
    TKZHanvoSmcDgm d;
    if (const TTenroUserInfo *u = tenroCtx().USER_INFO)
        d.sdgm_usid = u->user_id;
    d.sdgm_qpinfo = rec.create_SgfString();
    d.sdgm_admkinfo = TTenroSGFInfo::create_AdMkSgfString(&St_Marks);
    return d;
}

// ---------------------------------------------------------------- drawing and mouse

void TTenroLookOnStudyMng::to_Repaint()
{
    if (Now_Mod == LKSTUDY_CALC) {
        show_DeadCalc();
        return;
    }
    Ctrl_Show->draw_AllStones(Logic_Board.get(), Mark_Last);
    if (Now_Mod == LKSTUDY_REPLAY && at_RecordEnd())
        for (const Stone_Mark &m : std::as_const(SGF_Info->add_marks))
            if (Logic_Board->is_OnBoard(m.x, m.y) && !m.adchr.isNull())
                Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
    if (Now_Mod == LKSTUDY_TRIAL)
        for (const Stone_Mark &m : std::as_const(St_Marks))
            Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
    if (IsOrbit_Judge)
        draw_orbit();
}

void TTenroLookOnStudyMng::to_paintNum()
{
    if (Now_Mod == LKSTUDY_NONE)
        return;
    Mark_Last = (Mark_Last + 1) % 3;
    to_Repaint();
}

void TTenroLookOnStudyMng::ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() < 0)
        return;
    if (Now_Mod == LKSTUDY_CALC) {
        if (Button == Qt::RightButton)
            game_markDBLive(p.x(), p.y());
        else
            game_markDead(p.x(), p.y());
        return;
    }
    if (Button == Qt::RightButton) {
        if (Label_Hint) {
            Label_Hint->setText(QStringLiteral(" %1 , %2  ").arg(QChar(u'A' + p.x())).arg(p.y() + 1));
            Label_Hint->move(X + Ctrl_Show->get_LayerLeft() + 12, Y);
            Label_Hint->adjustSize();
            Label_Hint->show();
        }
        return;
    }
    if (Now_Mod != LKSTUDY_TRIAL)
        return;
    switch (Mark_Mode) {
    case 20:
        if (add_TrialStone(p.x(), p.y(), Is_BlackTurn ? STONE_BLACK : STONE_WHITE, true))
            clear_HoverPoint(); // the stone stands where the hover stone was
        break;
    case 21: add_TrialStone(p.x(), p.y(), STONE_BLACK, false); break;
    case 22: add_TrialStone(p.x(), p.y(), STONE_WHITE, false); break;
    case 24: add_TrialMark(p.x(), p.y()); break;
    default: break;
    }
}

void TTenroLookOnStudyMng::ShowCtrl_MouseMove(int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() >= 0 && Label_Hint && !Label_Hint->isHidden()) {
        // while it is held, the name reads " - A , 1 - "
        Label_Hint->setText(QStringLiteral(" - %1 , %2 - ").arg(QChar(u'A' + p.x())).arg(p.y() + 1));
        Label_Hint->move(X + Ctrl_Show->get_LayerLeft() + 12, Y);
        Label_Hint->adjustSize();
    }
    if (p.x() < 0 || Now_Mod != LKSTUDY_TRIAL) {
        set_LayerCursor(5);
        clear_HoverPoint();
    } else if (Mark_Mode != 20) {
        set_LayerCursor(0);
        clear_HoverPoint();
    } else {
        hover_Stone(p.x(), p.y());
    }
}

void TTenroLookOnStudyMng::ShowCtrl_MNGMouseUp()
{
    if (Label_Hint)
        Label_Hint->hide();
}
