/*
 * Runs a Go board on which positions are composed, records replayed and variations tried, with
 * Now_Mod deciding what a click or a navigation call does. A left click goes through click_Point,
 * which places either a label or a stone by Mark_Mode. Replay rebuilds the position from SGF_Info
 * in show_At, while go_Next plays a single move on top of what is there. A trial remembers its
 * starting position and the mode it came from, so set_ToStudyPlay has to come before
 * set_ToStudyOnly. St_Index counts record moves, Play_Index trial stones, and Setup_Shown tells
 * the bare board from the record's set-up position.
 */
#include "CTenroSGFMakerRMMng.h"

#include "CTenroContext.h"
#include "CTenroShowLayerCtrl.h"

#include <QLabel>
#include <QMouseEvent>

namespace sgfmakermng {

bool is_Colour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}

// A size outside 2 to 19 becomes 19, so a record giving 0 or 21 still gets a usable board, while
// 13 stays 13.
int32_t fit_Road(int32_t r)
{
    return r >= 2 && r <= 19 ? r : 19;
}

} // namespace sgfmakermng

using namespace sgfmakermng;

TTenroSGFMakerRMMng::TTenroSGFMakerRMMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host)
    : TTenroShowManager(Owner, resmix, goroad, host), SGF_Info(std::make_unique<TTenroSGFInfo>())
{
    SGF_Info->initial_sgf();
    SGF_Info->game_road = 19;
    Now_Mod = SGFMK_EDIT;
    // The handlers hang on the top layer, which receives the mouse before the layers under it.
    // They capture this, so they may only fire while the manager lives.
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseUp = [this](QMouseEvent *) { ShowCtrl_MNGMouseUp(); };
        top->on_MouseMove = [this](QMouseEvent *e) {
            ShowCtrl_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseLeave = [this] { clear_HoverPoint(); };
        // Qt reports moves without a pressed button only when tracking is on; the hover stone
        // depends on it.
        top->setMouseTracking(true);
    }
}

TTenroSGFMakerRMMng::~TTenroSGFMakerRMMng() = default;

// ---------------------------------------------------------------- tools and modes

void TTenroSGFMakerRMMng::set_MarkMode(int32_t mkmd)
{
    // 20 plays alternating colours, 21 Black, 22 White, 23 digits and 24 letters. Replay accepts
    // no tool, and there, as for a number out of range, the choice falls back to 20.
    if (Now_Mod == SGFMK_REPLAY || mkmd < 20 || mkmd > 24) {
        Mark_Mode = 20;
        return;
    }
    Mark_Mode = mkmd;
    // Choosing a label tool restarts its sequence, even when the same tool was already chosen.
    if (mkmd == 23)
        Char_Add = QLatin1Char('1');
    else if (mkmd == 24)
        Char_Add = QLatin1Char('A');
}

void TTenroSGFMakerRMMng::set_IsBlackFirst(bool isbk)
{
    if (Now_Mod == SGFMK_TRIAL)
        Is_BlackTurn = isbk;
}

int32_t TTenroSGFMakerRMMng::set_ToStudyPlay()
{
    if (Now_Mod == SGFMK_TRIAL)
        return 0;
    // The snapshot is the set-up that get_SaveSGFObj writes for a trial, so it is taken before the
    // first trial stone can change the board.
    Study_IniStoneList = board_Stones();
    stdy_tempmod = Now_Mod;
    Now_Mod = SGFMK_TRIAL;
    Is_BlackTurn = true;
    Play_Index = 0;
    St_AddStones.clear();
    clear_Marks();
    const auto &hist = Logic_Board->get_History().stone_id;
    // Black begins unless the replay says otherwise: after a black last move it is White's turn,
    // and so it is at a set-up position with no move played yet. A trial begun in edit mode starts
    // with Black; set_IsBlackFirst can change it.
    if (stdy_tempmod == SGFMK_REPLAY && St_Index > 0 && !hist.empty() && hist.back().st_color == STONE_BLACK) {
        Is_BlackTurn = false;
        Ctrl_Show->ini_MarkLayer();
    } else if (stdy_tempmod == SGFMK_REPLAY && Setup_Shown && St_Index == 0) {
        Is_BlackTurn = false;
    }
    // The trial's stones count from here: the history so far is the trial's start.
    return 1;
}

int32_t TTenroSGFMakerRMMng::set_ToStudyOnly()
{
    if (Now_Mod == SGFMK_REPLAY || Now_Mod != SGFMK_TRIAL)
        return 0;
    Study_IniStoneList.clear();
    // go_Start branches on Now_Mod, so it must run while the mode is still trial: it then takes
    // back just the Play_Index trial stones. With the old mode restored first, it would reset the
    // edited or replayed board instead.
    go_Start();
    clear_Marks();
    Now_Mod = stdy_tempmod;
    Mark_Mode = 20;
    // Entering the trial removed the record's own labels; they return only if the replay stands at
    // the set-up position again.
    if (Now_Mod == SGFMK_REPLAY && Setup_Shown && St_Index == 0)
        St_Marks = SGF_Info->add_marks;
    to_Repaint();
    return 1;
}

int32_t TTenroSGFMakerRMMng::clear_Marks(bool)
{
    if (St_Marks.isEmpty())
        return 0;
    St_Marks.clear();
    // A null Char_Add makes click_Point refuse labels until set_MarkMode seeds the sequence again.
    // With no marks on the board the method has returned earlier and the sequence goes on.
    Char_Add = QChar();
    Ctrl_Show->ini_MarkLayer();
    // Labels share the mark layer with the move numbers, so these are drawn again after the layer
    // is reset.
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    return 1;
}

// Returns to an empty edit board of the present size with a fresh record. The loaders call it too
// when a record does not read, so a failed load leaves no part of the former record behind.
int32_t TTenroSGFMakerRMMng::clear_RMBoard(bool)
{
    Now_Mod = SGFMK_EDIT;
    stdy_tempmod = SGFMK_EDIT;
    Mark_Mode = 20;
    SGF_Info = std::make_unique<TTenroSGFInfo>();
    SGF_Info->initial_sgf();
    SGF_Info->game_road = Go_Road;
    Char_Add = QChar();
    St_Marks.clear();
    St_AddStones.clear();
    Study_IniStoneList.clear();
    St_Index = 0;
    Play_Index = 0;
    Setup_Shown = false;
    game_resetRoad(Go_Road);
    Ctrl_Show->ini_MarkLayer();
    Is_BlackTurn = true;
    to_Repaint();
    return 1;
}

// ---------------------------------------------------------------- clicks

bool TTenroSGFMakerRMMng::click_Point(int32_t posx, int32_t posy)
{
    if ((Now_Mod != SGFMK_EDIT && Now_Mod != SGFMK_TRIAL) || !Logic_Board->is_OnBoard(posx, posy))
        return false;
    if (Mark_Mode == 23 || Mark_Mode == 24) {
        // The sequence ends by itself: after "9" the next character is ":" and after "Z" it is
        // "[", both out of range, so the click is refused and nothing is added.
        const bool ok = Mark_Mode == 23 ? Char_Add >= QLatin1Char('1') && Char_Add <= QLatin1Char('9')
                                        : Char_Add >= QLatin1Char('A') && Char_Add <= QLatin1Char('Z');
        if (!ok)
            return false;
        Stone_Mark m;
        m.x = posx;
        m.y = posy;
        m.adchr = Char_Add;
        m.imgindex = -1;
        St_Marks << m;
        Ctrl_Show->Draw_AddChrt(posx, posy, Char_Add);
        send_GoMarkMsg(posx, posy, Char_Add);
        Char_Add = QChar(Char_Add.unicode() + 1);
        return true;
    }
    const int32_t col = Mark_Mode == 21   ? STONE_BLACK
                        : Mark_Mode == 22 ? STONE_WHITE
                                          : (Is_BlackTurn ? STONE_BLACK : STONE_WHITE);
    // Nothing below may run for a refused stone, or the turn, the trial list and the board would
    // no longer agree.
    if (game_StepOne(posx, posy, col) != 1)
        return false;
    // Only alternating play passes the turn. Tools 21 and 22 place any number of stones of one
    // colour and leave the turn for a later return to tool 20.
    if (Mark_Mode == 20)
        Is_BlackTurn = !Is_BlackTurn;
    if (Now_Mod == SGFMK_TRIAL) {
        // Counted up first, so the first trial stone carries number 1. Play_Index and the length
        // of St_AddStones grow together here and shrink together in go_Pres.
        ++Play_Index;
        St_AddStones << TTenroStone(posx, posy, col, Play_Index);
    }
    // Labels describe the position before this stone, so they go once it is accepted.
    clear_Marks();
    send_GoStoneMsg(posx, posy, col);
    return true;
}

void TTenroSGFMakerRMMng::ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    // A negative x stands for a mouse position that belongs to no board point.
    if (p.x() < 0)
        return;
    if (Button == Qt::RightButton) {
        show_PointHint(p, X, Y);
        return;
    }
    if (click_Point(p.x(), p.y()))
        clear_HoverPoint(); // a stone or a label stands where the hover stone was
}

void TTenroSGFMakerRMMng::show_PointHint(const QPoint &p, int32_t X, int32_t Y)
{
    if (!Label_Hint)
        return;
    Label_Hint->setText(QStringLiteral(" %1 , %2  ").arg(QChar(u'A' + p.x())).arg(p.y() + 1));
    Label_Hint->move(X + Ctrl_Show->get_LayerLeft() + 12, Y);
    Label_Hint->adjustSize();
    Label_Hint->show();
}

void TTenroSGFMakerRMMng::ShowCtrl_MouseMove(int32_t X, int32_t Y)
{
    const QPoint p = trans_MouseToBoardPos(X, Y);
    // The hint is only moved along while it is already visible; a right click is what opens it.
    if (p.x() >= 0 && Label_Hint && !Label_Hint->isHidden())
        show_PointHint(p, X, Y);
    if (p.x() < 0 || (Now_Mod != SGFMK_EDIT && Now_Mod != SGFMK_TRIAL)) {
        set_LayerCursor(5);
        clear_HoverPoint();
    } else if (Mark_Mode != 20) {
        // With a fixed colour or a label tool no stone follows the mouse; hover_Stone is kept for
        // alternating play.
        set_LayerCursor(0);
        clear_HoverPoint();
    } else {
        hover_Stone(p.x(), p.y());
    }
}

void TTenroSGFMakerRMMng::ShowCtrl_MNGMouseUp()
{
    if (Label_Hint)
        Label_Hint->hide();
}

// ---------------------------------------------------------------- navigation

int32_t TTenroSGFMakerRMMng::go_Start(bool)
{
    if (Now_Mod == SGFMK_EDIT) {
        if (Logic_Board->get_History().stone_id.empty())
            return 0;
        clear_Marks();
        game_resetRoad(Go_Road);
        Is_BlackTurn = true;
        to_Repaint();
        return 1;
    }
    if (Now_Mod == SGFMK_TRIAL) {
        if (Play_Index <= 0)
            return 0;
        while (Play_Index > 0) {
            game_StepBack();
            --Play_Index;
        }
        St_AddStones.clear();
        to_Repaint();
        return 1;
    }
    if (St_Index == 0 && !Setup_Shown)
        return 0;
    show_At(0, false);
    St_Marks.clear();
    return 1;
}

// Edit and trial take one stone back and return the turn. A replay is rebuilt one move shorter
// instead. With a set-up, calls from move 1 show the set-up with its labels, then the bare board,
// and then return 0.
int32_t TTenroSGFMakerRMMng::go_Pres(bool)
{
    if (Now_Mod == SGFMK_EDIT) {
        if (Logic_Board->get_History().stone_id.empty())
            return 0;
        clear_Marks();
        game_StepBack();
        Is_BlackTurn = !Is_BlackTurn;
        return 1;
    }
    if (Now_Mod == SGFMK_TRIAL) {
        if (Play_Index <= 0)
            return 0;
        game_StepBack();
        --Play_Index;
        St_AddStones.removeLast();
        Is_BlackTurn = !Is_BlackTurn;
        to_Repaint();
        return 1;
    }
    if (St_Index > 0) {
        show_At(St_Index - 1, Setup_Shown);
        if (St_Index == 0 && Setup_Shown)
            St_Marks = SGF_Info->add_marks;
        draw_Marks();
        return 1;
    }
    if (Setup_Shown) {
        show_At(0, false);
        St_Marks.clear();
        return 1;
    }
    return 0;
}

// Plays one replay step, and the set-up is a step of its own. With two handicap stones the first
// call shows them and leaves St_Index at 0, and the second plays move 1. Without set-up or labels
// the first call goes straight on to move 1.
int32_t TTenroSGFMakerRMMng::go_Next(bool)
{
    if (Now_Mod != SGFMK_REPLAY)
        return 0;
    if (!Setup_Shown && St_Index == 0) {
        const bool has =
            !SGF_Info->add_stones.isEmpty() || !SGF_Info->yield_stones.isEmpty() || !SGF_Info->add_marks.isEmpty();
        Setup_Shown = true;
        if (has) {
            show_At(0, true);
            St_Marks = SGF_Info->add_marks;
            draw_Marks();
            return 1;
        }
    }
    if (St_Index >= move_Count())
        return 0;
    const TTenroStone &m = SGF_Info->stone_id[St_Index];
    if (Logic_Board->is_OnBoard(m.pos_x, m.pos_y)) {
        // A refused move is entered as a pass, so St_Index and the move numbers keep matching the
        // record.
        if (game_StepOne(m.pos_x, m.pos_y, m.st_color) != 1)
            Logic_Board->pass_One(m.st_color); // an illegal move keeps the count going
    } else {
        Logic_Board->pass_One(is_Colour(m.st_color) ? m.st_color : STONE_BLACK);
        // The stone before the pass is no longer the last move; all numbers stay.
        const auto &moves = Logic_Board->get_History().stone_id;
        // The pass is already the last history entry, so the stone before it is at size - 2. Its
        // last-move mark is wiped, since draw_AllStones is not called on this path.
        if (Mark_Last != MARKLAST_ALLNUM && moves.size() >= 2) {
            const TTenroStone &prev = moves[moves.size() - 2];
            if (Logic_Board->is_OnBoard(prev.pos_x, prev.pos_y))
                Ctrl_Show->Draw_ClearMark(prev.pos_x, prev.pos_y);
        }
        if (Is_SoundPlay)
            PlaySoundOfPass();
    }
    ++St_Index;
    clear_Marks();
    return 1;
}

int32_t TTenroSGFMakerRMMng::go_Next5()
{
    const bool sound = Is_SoundPlay;
    int32_t any = 0;
    for (int i = 0; i < 5; ++i) {
        // The first four steps are silent, so a jump of five makes one sound at most.
        Is_SoundPlay = i == 4 ? sound : false;
        any |= go_Next();
    }
    Is_SoundPlay = sound;
    return any;
}

int32_t TTenroSGFMakerRMMng::go_Pres5()
{
    int32_t any = 0;
    for (int i = 0; i < 5; ++i)
        any |= go_Pres();
    return any;
}

int32_t TTenroSGFMakerRMMng::go_End()
{
    if (Now_Mod != SGFMK_REPLAY || St_Index >= move_Count())
        return 0;
    show_At(move_Count(), true);
    Setup_Shown = true;
    St_Marks.clear();
    if (Is_SoundPlay)
        PlaySoundOfGo();
    return 1;
}

int32_t TTenroSGFMakerRMMng::go_ToNum(int32_t num)
{
    if (Now_Mod != SGFMK_REPLAY || num <= 0 || move_Count() == 0)
        return 0;
    // A jump past the end stops there: 120 in a record of 80 moves shows move 80. Zero and
    // negative numbers were refused above.
    num = qMin(num, move_Count());
    if (num == St_Index)
        return 0;
    show_At(num, true);
    Setup_Shown = true;
    St_Marks.clear();
    if (Is_SoundPlay)
        PlaySoundOfGo();
    return 1;
}

// Rebuilds the position from an empty board instead of stepping from the present one, so it serves
// jumps in both directions. Moves go to the rule board only and the picture is drawn once at the
// end. St_Index and Setup_Shown are set here, so callers pass the wanted state and need no
// clean-up before.
void TTenroSGFMakerRMMng::show_At(int32_t n, bool setup)
{
    game_resetRoad(SGF_Info->game_road);
    Ctrl_Show->ini_MarkLayer();
    Setup_Shown = setup;
    if (setup)
        put_SetUp();
    n = qBound(0, n, move_Count());
    for (int32_t i = 0; i < n; ++i) {
        const TTenroStone &m = SGF_Info->stone_id[i];
        QList<QPoint> out;
        if (Logic_Board->is_OnBoard(m.pos_x, m.pos_y))
            Logic_Board->set_Stone(m.pos_x, m.pos_y, m.st_color, &out);
        // An empty list or a negative first x means that no stone was placed: a pass, a point off
        // the board or a refused move. It is counted as a pass, by Black if the record gives no
        // valid colour.
        if (out.isEmpty() || out.first().x() < 0)
            Logic_Board->pass_One(is_Colour(m.st_color) ? m.st_color : STONE_BLACK);
    }
    St_Index = n;
    to_Repaint();
}

void TTenroSGFMakerRMMng::put_SetUp()
{
    // These points carry no colour and are placed as Black. Points off the board are skipped, as
    // are coloured stones below without a valid colour.
    for (const QPoint &p : std::as_const(SGF_Info->yield_stones))
        if (Logic_Board->is_OnBoard(p.x(), p.y()))
            Logic_Board->add_Stone(p.x(), p.y(), STONE_BLACK);
    for (const TTenroStone &s : std::as_const(SGF_Info->add_stones))
        if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y) && is_Colour(s.st_color))
            Logic_Board->add_Stone(s.pos_x, s.pos_y, s.st_color);
}

// ---------------------------------------------------------------- records

int32_t TTenroSGFMakerRMMng::take_Record(std::unique_ptr<TTenroSGFInfo> rec, bool withmarks)
{
    rec->game_road = fit_Road(rec->game_road);
    SGF_Info = std::move(rec);
    // While the judgement is active to_Repaint draws it in place of the labels, so it ends before
    // the new record is shown.
    if (IsOrbit_Judge)
        orbit_cancel();
    Now_Mod = SGFMK_REPLAY;
    stdy_tempmod = SGFMK_REPLAY;
    Mark_Mode = 20;
    Char_Add = QChar();
    St_AddStones.clear();
    Study_IniStoneList.clear();
    Play_Index = 0;
    Is_BlackTurn = true;
    const bool setup = !SGF_Info->add_stones.isEmpty() || !SGF_Info->yield_stones.isEmpty()
                       || (withmarks && !SGF_Info->add_marks.isEmpty());
    show_At(0, setup);
    if (withmarks)
        St_Marks = SGF_Info->add_marks;
    draw_Marks();
    return 1;
}

int32_t TTenroSGFMakerRMMng::load_SGFFile(const QString &filname)
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    if (rec->loadFromFile(filname) != 1) {
        clear_RMBoard();
        if (on_Error)
            on_Error(tenroText("ERR_SGFERROR"));
        return -1;
    }
    return take_Record(std::move(rec), true);
}

int32_t TTenroSGFMakerRMMng::load_SGFString(const QString &sgftext)
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    if (rec->loadFromString(sgftext) != 1) {
        clear_RMBoard();
        if (on_Error)
            on_Error(tenroText("ERR_SGFERROR"));
        return -1;
    }
    return take_Record(std::move(rec), false);
}

int32_t TTenroSGFMakerRMMng::load_SGFObject(const TTenroSGFInfo *sgfobj)
{
    if (!sgfobj)
        return -1;
    // The caller keeps its object: the board works on a copy. The set-up test must come before the
    // move below, which leaves rec empty. A game without set-up stones opens at its end, one with
    // them at the set-up position.
    auto rec = std::make_unique<TTenroSGFInfo>(*sgfobj);
    const bool setup = !rec->add_stones.isEmpty() || !rec->yield_stones.isEmpty();
    take_Record(std::move(rec), true);
    if (!setup)
        go_End();
    return 1;
}

QList<TTenroStone> TTenroSGFMakerRMMng::board_Stones() const
{
    QList<TTenroStone> out;
    const int32_t n = Logic_Board->get_BoardRoad();
    for (int32_t x = 0; x < n; ++x)
        for (int32_t y = 0; y < n; ++y) {
            const int32_t c = Logic_Board->get_StoneColor(x, y);
            if (is_Colour(c))
                out << TTenroStone(x, y, c);
        }
    return out;
}

QList<TTenroStone> TTenroSGFMakerRMMng::edit_Stones() const
{
    // A stone taken off by a later one is not part of the position.
    QList<TTenroStone> out;
    // A history entry counts while its colour still stands on the point. If Black plays a point,
    // is captured there and plays it again, both entries match, and the dup test lets only the
    // first into the list.
    for (const TTenroStone &s : Logic_Board->get_History().stone_id)
        if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y) && Logic_Board->get_StoneColor(s.pos_x, s.pos_y) == s.st_color) {
            bool dup = false;
            for (const TTenroStone &o : std::as_const(out))
                dup = dup || (o.pos_x == s.pos_x && o.pos_y == s.pos_y);
            if (!dup)
                out << TTenroStone(s.pos_x, s.pos_y, s.st_color);
        }
    return out;
}

// Replay returns a copy of the loaded record and ignores name and result. An edited position
// becomes set-up stones without moves; a trial has its starting position as set-up and its stones
// as moves. Both carry the present labels. Another mode gives null, which get_SaveSGFString turns
// into an empty text.
std::unique_ptr<TTenroSGFInfo> TTenroSGFMakerRMMng::get_SaveSGFObj(const QString &name, const QString &result) const
{
    if (Now_Mod == SGFMK_REPLAY)
        return std::make_unique<TTenroSGFInfo>(*SGF_Info);
    if (Now_Mod != SGFMK_EDIT && Now_Mod != SGFMK_TRIAL)
        return nullptr;
    auto rec = std::make_unique<TTenroSGFInfo>();
    rec->initial_sgf();
    rec->game_road = Logic_Board->get_BoardRoad();
    rec->game_name = name;
    rec->game_result = result;
    const QList<TTenroStone> setup = Now_Mod == SGFMK_EDIT ? edit_Stones() : Study_IniStoneList;
    rec->setAddStones(&setup);
    rec->add_marks = St_Marks;
    if (Now_Mod == SGFMK_TRIAL)
        rec->setStones(&St_AddStones);
    return rec;
}

QString TTenroSGFMakerRMMng::get_SaveSGFString(const QString &name, const QString &result) const
{
    const std::unique_ptr<TTenroSGFInfo> rec = get_SaveSGFObj(name, result);
    return rec ? rec->create_SgfString() : QString();
}

// ---------------------------------------------------------------- drawing

void TTenroSGFMakerRMMng::draw_Marks()
{
    for (const Stone_Mark &m : std::as_const(St_Marks))
        if (Logic_Board->is_OnBoard(m.x, m.y) && !m.adchr.isNull())
            Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

void TTenroSGFMakerRMMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(Logic_Board.get(), Mark_Last);
    // An active judgement takes the place of the labels; they stay in St_Marks and come back with
    // the first repaint after it ends.
    if (IsOrbit_Judge) {
        draw_orbit();
        return;
    }
    draw_Marks();
}

void TTenroSGFMakerRMMng::to_paintNum()
{
    if (IsOrbit_Judge)
        return;
    // Steps through the three numbering styles 0, 1, 2 and back to 0. The reset mark layer also
    // held the labels, so they are drawn again last.
    Mark_Last = (Mark_Last + 1) % 3;
    Ctrl_Show->ini_MarkLayer();
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    draw_Marks();
}
