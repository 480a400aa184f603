/*
 * Drives a listener's Go board: stones, marks, records and mode changes come in through method
 * calls, and the mouse only asks for a point's name. Now_Mod separates the free board, the replay
 * of SGF_Info and a trial begun from either. The rule board holds the position and to_Repaint
 * draws it, so while the board is hidden play goes on without a picture and hide_Board(false)
 * catches up. In replay Yd_index tells whether the set-up step is done and St_Index how many moves
 * are played.
 */
#include "CTenroStudyRMLookOnMng.h"

#include "CTenroContext.h"
#include "CTenroShowLayerCtrl.h"

#include <QLabel>
#include <QMouseEvent>

namespace studyrmlookon {
bool is_Colour(int32_t c)
{
    return c == STONE_BLACK || c == STONE_WHITE;
}
} // namespace studyrmlookon

TTenroStudyRMLookOnMng::TTenroStudyRMLookOnMng(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad,
                                               IGoBoardHost *host)
    : TTenroShowManager(Owner, resmix, goroad, host), SGF_Info(std::make_unique<TTenroSGFInfo>())
{
    SGF_Info->initial_sgf();
    Now_Mod = STUDYMOD_FREE;
    // Only press and release are connected, as no stone follows the mouse here. The handlers
    // capture this and may only fire while the manager lives.
    if (TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer) {
        top->on_MouseDown = [this](QMouseEvent *e) {
            ShowCtrl_MouseDown(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
        };
        top->on_MouseUp = [this](QMouseEvent *) { ShowCtrl_MNGMouseUp(); };
    }
}

TTenroStudyRMLookOnMng::~TTenroStudyRMLookOnMng() = default;

bool TTenroStudyRMLookOnMng::has_SetUp() const
{
    // One set-up stone is a set-up position too.
    return !SGF_Info->yield_stones.isEmpty() || !SGF_Info->add_stones.isEmpty();
}

// Labels alone also make the set-up a step of its own in step_Next, though has_SetUp does not
// count them as a position.
bool TTenroStudyRMLookOnMng::has_SetUpOrMarks() const
{
    return has_SetUp() || !SGF_Info->add_marks.isEmpty();
}

// Handicap points carry no colour and are placed as Black; entries off the board or without a
// valid colour are skipped. With draw false only the rule board changes, for a caller such as
// show_RecordStep that repaints the whole position afterwards.
void TTenroStudyRMLookOnMng::put_SetUp(bool draw)
{
    for (const QPoint &p : std::as_const(SGF_Info->yield_stones))
        if (Logic_Board->is_OnBoard(p.x(), p.y())) {
            Logic_Board->add_Stone(p.x(), p.y(), STONE_BLACK);
            if (draw && !Is_Hidden)
                add_ShowStone(p.x(), p.y(), STONE_BLACK);
        }
    for (const TTenroStone &s : std::as_const(SGF_Info->add_stones))
        if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y) && studyrmlookon::is_Colour(s.st_color)) {
            Logic_Board->add_Stone(s.pos_x, s.pos_y, s.st_color);
            if (draw && !Is_Hidden)
                add_ShowStone(s.pos_x, s.pos_y, s.st_color);
        }
}

void TTenroStudyRMLookOnMng::reset_Road(int32_t road)
{
    if (!Is_Hidden) {
        game_resetRoad(road);
        return;
    }
    // The picture is made again once, when the board is shown.
    Go_Road = road;
    Logic_Board->set_BoardRoad(road);
    Road_Dirty = true;
}

// Gives the same answer on both paths: true when the stone was placed. Hidden, the rule board is
// asked directly, and an empty list or a negative first x means it refused.
bool TTenroStudyRMLookOnMng::play_Stone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (!Is_Hidden)
        return game_StepOne(posx, posy, stcol) == 1;
    QList<QPoint> out;
    Logic_Board->set_Stone(posx, posy, stcol, &out);
    return !out.isEmpty() && out.first().x() >= 0;
}

// The hidden path tests for an empty history itself before it asks the rule board to step back.
void TTenroStudyRMLookOnMng::take_Back()
{
    if (!Is_Hidden)
        game_StepBack();
    else if (!Logic_Board->get_History().stone_id.empty())
        Logic_Board->play_Reback();
}

// Appends to St_Marks without emptying it, so callers clear the list first or the labels would be
// entered twice. Labels off the board or without a character are left out.
void TTenroStudyRMLookOnMng::show_RecordMarks()
{
    for (const Stone_Mark &m : std::as_const(SGF_Info->add_marks)) {
        if (!Logic_Board->is_OnBoard(m.x, m.y) || m.adchr.isNull())
            continue;
        Stone_Mark k = m;
        k.imgindex = -1;
        St_Marks.append(k);
        if (!Is_Hidden)
            Ctrl_Show->Draw_AddChrt(k.x, k.y, k.adchr);
    }
}

// Empties the board to the record's size and ends a running judgement. St_Index and Yd_index are
// not touched: the caller sets them to match what it puts on the board next.
void TTenroStudyRMLookOnMng::reset_ToRecord()
{
    if (IsOrbit_Judge)
        orbit_cancel();
    reset_Road(SGF_Info->game_road);
    Ctrl_Show->ini_MarkLayer();
}

void TTenroStudyRMLookOnMng::play_RecordMove(int32_t index)
{
    const TTenroStone &s = SGF_Info->stone_id[index];
    // A move without a valid colour gets one from its place in the record: index 0 is Black, index
    // 1 White, and so on.
    const int32_t col =
        studyrmlookon::is_Colour(s.st_color) ? s.st_color : (index % 2 == 0 ? STONE_BLACK : STONE_WHITE);
    QList<QPoint> out;
    if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y))
        Logic_Board->set_Stone(s.pos_x, s.pos_y, col, &out);
    // A pass, or a move the rules refuse, keeps its place in the history as a pass, so that a
    // step back takes back exactly one record move.
    if (out.isEmpty() || out.first().x() < 0)
        Logic_Board->pass_One(col);
}

// Replays the record from its beginning, so a jump works in both directions. Moves touch only the
// rule board and the picture follows once at the end. The caller has to keep num between 0 and the
// number of record moves, as play_RecordMove indexes the list directly.
void TTenroStudyRMLookOnMng::show_RecordStep(int32_t num)
{
    reset_ToRecord();
    put_SetUp(false);
    Yd_index = 1;
    for (int32_t i = 0; i < num; ++i)
        play_RecordMove(i);
    St_Index = num;
    cur_Marks().clear();
    to_Repaint();
}

void TTenroStudyRMLookOnMng::add_Stone(int32_t posx, int32_t posy, int32_t stcol, bool isadd)
{
    if (!Logic_Board->is_OnBoard(posx, posy) || !studyrmlookon::is_Colour(stcol))
        return;
    // A refused stone leaves the turn, the count and the trial list as they were.
    if (!play_Stone(posx, posy, stcol))
        return;
    // With isadd the stone is simply put down and the turn stays, so several of one colour can
    // follow each other.
    if (!isadd)
        Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    St_AddStones.append(TTenroStone(posx, posy, stcol));
    // A stone ends the marks of the position before it.
    if (!cur_Marks().isEmpty()) {
        cur_Marks().clear();
        to_Repaint();
    }
}

void TTenroStudyRMLookOnMng::add_CNMark(int32_t posx, int32_t posy, QChar addchr)
{
    // Any visible character is accepted, not just the digits and letters of the tools; blanks
    // would leave an invisible mark in the list.
    if (!Logic_Board->is_OnBoard(posx, posy) || addchr.isNull() || addchr.isSpace())
        return;
    Stone_Mark m;
    m.x = posx;
    m.y = posy;
    m.adchr = addchr;
    m.imgindex = -1;
    cur_Marks().append(m);
    if (!Is_Hidden)
        Ctrl_Show->Draw_AddChrt(posx, posy, addchr);
}

void TTenroStudyRMLookOnMng::clear_Marks()
{
    if (cur_Marks().isEmpty())
        return;
    cur_Marks().clear();
    to_Repaint();
}

// The set-up is a step of its own only if there is something to see. With two handicap stones the
// first call shows them and leaves St_Index at 0, and the second plays move 1. With no set-up and
// no labels the first call plays move 1 right away.
int32_t TTenroStudyRMLookOnMng::step_Next()
{
    if (Now_Mod != STUDYMOD_REPLAY)
        return 0;
    if (Yd_index == 0) {
        Yd_index = 1;
        put_SetUp(true);
        St_Marks.clear();
        show_RecordMarks();
        if (has_SetUpOrMarks()) {
            to_Repaint();
            return 1;
        }
    }
    if (St_Index >= SGF_Info->stone_id.size())
        return 0;
    play_RecordMove(St_Index);
    ++St_Index;
    St_Marks.clear();
    to_Repaint();
    return 1;
}

int32_t TTenroStudyRMLookOnMng::step_Pres()
{
    switch (Now_Mod) {
    case STUDYMOD_REPLAY:
        // Going back over move 1 brings the record's labels back, as the board is at the set-up
        // position again. A further step removes the set-up and leaves the bare board with
        // Yd_index at 0, from where step_Next can show it again.
        if (St_Index > 0) {
            take_Back();
            --St_Index;
            St_Marks.clear();
            if (St_Index == 0 && Yd_index == 1)
                show_RecordMarks();
            to_Repaint();
            return 1;
        }
        if (Yd_index == 1) {
            reset_ToRecord();
            Yd_index = 0;
            St_Marks.clear();
            to_Repaint();
            return 1;
        }
        return 0;
    case STUDYMOD_FREE:
        if (Logic_Board->get_History().stone_id.empty())
            return 0;
        SgPlay_Marks.clear();
        take_Back();
        to_Repaint();
        return 1;
    case STUDYMOD_RECTRIAL:
    case STUDYMOD_BOARDTRIAL:
        // Play_Index limits the way back to the trial's own stones, so the position it began at is
        // never taken apart.
        if (Play_Index <= 0 || Logic_Board->get_History().stone_id.empty())
            return 0;
        take_Back();
        --Play_Index;
        if (!St_AddStones.isEmpty())
            St_AddStones.removeLast();
        to_Repaint();
        return 1;
    default: return 0;
    }
}

void TTenroStudyRMLookOnMng::go_Pres5()
{
    // Stops at the first step that does nothing: with three steps left it makes those three and
    // ends.
    for (int i = 0; i < 5; ++i)
        if (step_Pres() == 0)
            break;
}

void TTenroStudyRMLookOnMng::go_Next5()
{
    for (int i = 0; i < 5; ++i)
        if (step_Next() == 0)
            break;
}

void TTenroStudyRMLookOnMng::go_Start()
{
    switch (Now_Mod) {
    case STUDYMOD_REPLAY:
        // Replay goes back before the set-up, not just to move 0, so the next step_Next shows the
        // set-up again.
        if (St_Index > 0 || Yd_index == 1) {
            St_Index = 0;
            Yd_index = 0;
            St_Marks.clear();
            reset_ToRecord();
            to_Repaint();
        }
        break;
    case STUDYMOD_FREE:
        if (!Logic_Board->get_History().stone_id.empty()) {
            SgPlay_Marks.clear();
            reset_ToRecord();
            reset_Road(Go_Road);
            Is_BlackTurn = true;
            to_Repaint();
        }
        break;
    case STUDYMOD_RECTRIAL:
    case STUDYMOD_BOARDTRIAL:
        // Trial stones are taken back singly to uncover the starting position, captures included.
        // The loop also ends if step_Pres finds no history, and the two resets below leave the
        // trial empty in either case.
        while (Play_Index > 0 && step_Pres() == 1) { }
        Play_Index = 0;
        St_AddStones.clear();
        break;
    default: break;
    }
}

void TTenroStudyRMLookOnMng::go_End()
{
    if (Now_Mod == STUDYMOD_REPLAY && !SGF_Info->stone_id.isEmpty())
        go_ToNum(int32_t(SGF_Info->stone_id.size()));
}

void TTenroStudyRMLookOnMng::go_ToNum(int32_t num)
{
    // A jump beyond the record goes to its end; a negative one is ignored; 0 is the set-up position.
    if (Now_Mod != STUDYMOD_REPLAY || num < 0)
        return;
    num = qMin(num, int32_t(SGF_Info->stone_id.size()));
    // Nothing is rebuilt if the wanted position is already shown. The number alone does not prove
    // that: after go_Start St_Index is 0 but a set-up is still missing, and marks on the board
    // have to be removed.
    if (num == St_Index && (Yd_index == 1 || !has_SetUp()) && cur_Marks().isEmpty())
        return;
    show_RecordStep(num);
}

void TTenroStudyRMLookOnMng::reset_BoardSize(int32_t bdsize)
{
    if (bdsize < STUDY_MINROAD || bdsize > STUDY_MAXROAD)
        return;
    // Clearing comes first because it resets the board to the old Go_Road; the new size then takes
    // effect on an empty free board. Sizes out of range change nothing.
    clear_RMBoard();
    reset_Road(bdsize);
    to_Repaint();
}

// A text that does not read clears the board here, while try_LoadSGFText alone leaves the present
// record and position standing. load_SGFFile uses the latter, so a failed file disturbs nothing.
int32_t TTenroStudyRMLookOnMng::load_SGFText(const QString &sgf)
{
    const int32_t r = try_LoadSGFText(sgf);
    if (r != 1)
        clear_RMBoard();
    return r;
}

int32_t TTenroStudyRMLookOnMng::try_LoadSGFText(const QString &sgf)
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    // Reading and size are checked on a separate record, and SGF_Info is replaced only after both
    // pass.
    if (rec->loadFromString(sgf) != 1 || rec->game_road < STUDY_MINROAD || rec->game_road > STUDY_MAXROAD) {
        if (on_Error)
            on_Error(tenroText(QStringLiteral("ERR_SGFERROR")));
        return -1;
    }
    SGF_Info = std::move(rec);
    cur_Marks().clear();
    Now_Mod = STUDYMOD_REPLAY;
    Mark_Mode = STUDYTOOL_ALTERNATE;
    Play_Index = 0;
    St_AddStones.clear();
    NowBdStones.clear();
    reset_ToRecord();
    Yd_index = 0;
    St_Index = 0;
    St_Marks.clear();
    put_SetUp(true);
    show_RecordMarks();
    // A set-up or label just drawn counts as the set-up step done, or the first step_Next would
    // put it up a second time. With nothing to show Yd_index stays 0 and that call goes on to move
    // 1.
    if (has_SetUpOrMarks())
        Yd_index = 1;
    to_Repaint();
    // Called last, so the receiver finds the new record, mode and position complete.
    if (on_RecordInfo)
        on_RecordInfo();
    return 1;
}

int32_t TTenroStudyRMLookOnMng::load_SGFFile(const QString &filname)
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    if (rec->loadFromFile(filname) != 1)
        return try_LoadSGFText(QString()); // the same refusal
    // The record is turned back into text so that a file passes the same size check and start-up
    // as a text that was sent.
    return try_LoadSGFText(rec->create_SgfString());
}

void TTenroStudyRMLookOnMng::set_ToStudyPlay()
{
    if (Now_Mod != STUDYMOD_REPLAY && Now_Mod != STUDYMOD_FREE)
        return;
    // Kept before any trial stone is played: get_NowStudyDlgSgfObj writes these stones as the
    // trial's set-up.
    NowBdStones = Logic_Board->get_NowBoardStones();
    // The two trial modes remember where the trial came from, so that set_ToStudyOnly can return
    // to the record or to the free board.
    Now_Mod = Now_Mod == STUDYMOD_REPLAY ? STUDYMOD_RECTRIAL : STUDYMOD_BOARDTRIAL;
    // The listener does not work out whose turn it is: received stones carry their colour.
    Is_BlackTurn = true;
    Play_Index = 0;
    St_AddStones.clear();
    St_Marks.clear();
    Ctrl_Show->ini_MarkLayer();
    to_Repaint();
}

void TTenroStudyRMLookOnMng::set_ToStudyOnly()
{
    if (Now_Mod != STUDYMOD_RECTRIAL && Now_Mod != STUDYMOD_BOARDTRIAL)
        return;
    // go_Start takes back the trial stones only while the mode is still a trial; after the change
    // below it would reset the whole replay or free board.
    go_Start();
    St_Marks.clear();
    Now_Mod = Now_Mod == STUDYMOD_RECTRIAL ? STUDYMOD_REPLAY : STUDYMOD_FREE;
    NowBdStones.clear();
    if (Now_Mod == STUDYMOD_REPLAY && Yd_index == 1 && St_Index == 0)
        show_RecordMarks();
    to_Repaint();
}

// Returns to an empty free board of the present size, resets the record in place and drops the
// marks. The receiver of on_RecordInfo is told at the end, as after a load, so what it shows
// follows the emptied record.
void TTenroStudyRMLookOnMng::clear_RMBoard()
{
    Now_Mod = STUDYMOD_FREE;
    Mark_Mode = STUDYTOOL_ALTERNATE;
    SGF_Info->initial_sgf();
    Char_Add = QChar();
    SgPlay_Marks.clear();
    St_Marks.clear();
    NowBdStones.clear();
    if (IsOrbit_Judge)
        orbit_cancel();
    reset_Road(Go_Road);
    Ctrl_Show->ini_MarkLayer();
    Is_BlackTurn = true;
    to_Repaint();
    if (on_RecordInfo)
        on_RecordInfo();
}

void TTenroStudyRMLookOnMng::show_Text(const QString &text)
{
    // An unset callback is skipped, so text that arrives without a receiver is dropped; add_SmcDgm
    // does the same with diagrams.
    if (on_Text)
        on_Text(text);
}

void TTenroStudyRMLookOnMng::add_SmcDgm(const TKZHanvoSmcDgm &dgm)
{
    if (on_SmcDgm)
        on_SmcDgm(dgm);
}

void TTenroStudyRMLookOnMng::set_MarkMode(int32_t mkmd)
{
    if (mkmd < STUDYTOOL_ALTERNATE || mkmd > STUDYTOOL_LETTERS)
        return;
    // In replay a valid tool number still ends as alternating play. An invalid one has returned
    // above and leaves the present tool as it is. Choosing digits or letters restarts them at "1"
    // or "A".
    Mark_Mode = Now_Mod == STUDYMOD_REPLAY ? STUDYTOOL_ALTERNATE : mkmd;
    if (Mark_Mode == STUDYTOOL_DIGITS)
        Char_Add = QLatin1Char('1');
    else if (Mark_Mode == STUDYTOOL_LETTERS)
        Char_Add = QLatin1Char('A');
}

// Writes the present mode as a new record that the caller owns. The free board gives its history
// as moves; a board trial gives the starting position as set-up and the trial stones as moves.
// Replay copies the loaded record, and a record trial starts from that copy to keep its other
// details. An unknown mode gives null.
std::unique_ptr<TTenroSGFInfo> TTenroStudyRMLookOnMng::get_NowStudyDlgSgfObj() const
{
    auto rec = std::make_unique<TTenroSGFInfo>();
    rec->initial_sgf();
    switch (Now_Mod) {
    case STUDYMOD_FREE: {
        rec->game_road = Go_Road;
        QList<TTenroStone> moves;
        for (const TTenroStone &s : Logic_Board->get_History().stone_id)
            moves.append(s);
        rec->setStones(&moves);
        return rec;
    }
    case STUDYMOD_BOARDTRIAL:
        rec->game_road = Go_Road;
        rec->setAddStones(&NowBdStones);
        rec->setStones(&St_AddStones);
        return rec;
    case STUDYMOD_REPLAY: rec->setSGFObj(SGF_Info.get()); return rec;
    case STUDYMOD_RECTRIAL:
        rec->setSGFObj(SGF_Info.get());
        // The handicap stones still standing are already in NowBdStones; left here they would be
        // written twice.
        rec->yield_stones.clear();
        rec->setAddStones(&NowBdStones);
        rec->setStones(&St_AddStones);
        return rec;
    default: return nullptr;
    }
}

void TTenroStudyRMLookOnMng::hide_Board(bool hide)
{
    // A repeated call must do nothing: a second hide would store the muted state in Sound_Kept,
    // and the sound would stay off once the board is shown.
    if (hide == Is_Hidden)
        return;
    Is_Hidden = hide;
    if (hide) {
        Sound_Kept = Is_SoundPlay;
        Is_SoundPlay = false;
        Ctrl_Show->set_Visible(false);
        return;
    }
    Is_SoundPlay = Sound_Kept;
    if (Road_Dirty) {
        Road_Dirty = false;
        // The picture only: the rule board already holds the position.
        Ctrl_Show->game_resetRoad(Go_Road);
        Ctrl_Show->clear_paintbox();
    }
    Ctrl_Show->set_Visible(true);
    // The repaint works only because Is_Hidden was already cleared above. It brings in the stones
    // and marks that arrived while the board was hidden.
    Ctrl_Show->ini_MarkLayer();
    to_Repaint();
}

// Callers need not ask whether the board is visible: a hidden one is skipped here. Marks are drawn
// last, so they stay on top of the stones and a running judgement.
void TTenroStudyRMLookOnMng::to_Repaint()
{
    if (Is_Hidden)
        return;
    Ctrl_Show->draw_AllStones(Logic_Board.get(), Mark_Last);
    if (IsOrbit_Judge)
        draw_orbit();
    for (const Stone_Mark &m : std::as_const(cur_Marks()))
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

void TTenroStudyRMLookOnMng::ShowCtrl_MouseDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    // The listener's board takes no stones: a right click shows the point's name.
    if (Button != Qt::RightButton || !Label_Hint)
        return;
    const QPoint p = trans_MouseToBoardPos(X, Y);
    if (p.x() >= 0)
        show_PointHint(p, X, Y);
}

void TTenroStudyRMLookOnMng::show_PointHint(const QPoint &p, int32_t X, int32_t Y)
{
    if (!Label_Hint)
        return;
    Label_Hint->setText(QStringLiteral(" %1 , %2  ").arg(QChar(u'A' + p.x())).arg(p.y() + 1));
    // Mouse positions count from the board layer's corner, so the offset of the stone layer is
    // added to place the label beside the pointer.
    Label_Hint->move(X + Ctrl_Show->ctl_stones->x() + 12, Y + Ctrl_Show->ctl_stones->y());
    Label_Hint->adjustSize();
    Label_Hint->show();
}

void TTenroStudyRMLookOnMng::ShowCtrl_MNGMouseUp()
{
    if (Label_Hint)
        Label_Hint->hide();
}
