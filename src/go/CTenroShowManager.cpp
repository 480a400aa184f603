/*
 * Keeps a rule board and its layered drawing in step. A move goes to Logic_Board first, and the
 * points it answers with decide which stones Ctrl_Show erases, draws and marks, so the drawing
 * methods expect the rule board to hold the new position already. A territory judgement obtained
 * through Board_Host is stored in BK_Oribt and shown as a layer of marks, which playing a move,
 * taking one back or changing the road removes. Mouse pixels are turned into board points here,
 * and the point under the mouse is kept for the top layer's paint callback. Sounds and window
 * messages leave through Board_Host and are silently dropped without one.
 */
#include "CTenroShowManager.h"

#include "CTenroResourceMIX.h"
#include "IGoBoardHost.h"

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace {
// Handicap points of the 19-line board in the order they are placed.
const QList<QPoint> &yieldPoints(int32_t count)
{
    // These statics are built in the order written, so four must precede six and both must precede
    // table. They live until the program ends, which is why a reference to an entry may be
    // returned.
    static const QList<QPoint> four{{15, 3}, {3, 15}, {3, 3}, {15, 15}};
    static const QList<QPoint> six = four + QList<QPoint>{{3, 9}, {15, 9}};
    static const QList<QList<QPoint>> table{{},
                                            {},
                                            {{15, 3}, {3, 15}},
                                            {{15, 3}, {3, 15}, {3, 3}},
                                            four,
                                            four + QList<QPoint>{{9, 9}},
                                            six,
                                            six + QList<QPoint>{{9, 9}},
                                            six + QList<QPoint>{{9, 3}, {9, 15}},
                                            six + QList<QPoint>{{9, 3}, {9, 9}, {9, 15}}};
    static const QList<QPoint> none;
    // Counts 0 and 1 have empty entries of their own; a negative count or one past 9 gets the
    // empty list instead of an index out of range.
    return count >= 0 && count < table.size() ? table[count] : none;
}

// A line of the 19-line table on a board of another size: the corner star lines keep their
// distance from the edge (4th line from 13 lines up, 3rd below), the middle stays the middle.
int32_t mapLine(int32_t v, int32_t size)
{
    if (size == 19)
        return v;
    const int32_t d = size >= 13 ? 3 : 2;
    if (v == 3)
        return d;
    if (v == 15)
        return size - 1 - d;
    // The table holds no line but 3, 9 and 15, so this is reached for 9. An even size has no
    // middle line and the division takes the lower one: size 18 gives 8.
    return (size - 1) / 2;
}
} // namespace

TTenroShowManager::TTenroShowManager(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, IGoBoardHost *host)
    : TTenroShowManager(Owner, resmix, goroad, false, host)
{
}

TTenroShowManager::TTenroShowManager(QWidget *Owner, TTenroResourceMIX *resmix, int32_t goroad, bool smallboard,
                                     IGoBoardHost *host)
    : ctl_parent(Owner), Resource_Mix(resmix), Go_Road(goroad), Board_Host(host)
{
    Mark_Last = MARKLAST_POLY;
    Is_MouseCrt = resmix ? resmix->is_mouseCrt : false;
    Ctrl_Show = std::make_unique<TTenroShowLayerCtrl>(Owner, resmix, goroad, smallboard);
    // The callback keeps a bare this, so it is valid only as long as this manager lives and stays
    // at its address; the deleted copy operations in the header help to keep that true.
    Ctrl_Show->ctl_codlayer->on_Paint = [this](QPainter &p) { paint_CodLayer(p); };

    // The label is a child of Owner, which deletes it if Owner goes first. The QPointer then turns
    // null and the delete in the destructor does nothing.
    Label_Hint = new QLabel(Owner);
    QPalette pal = Label_Hint->palette();
    pal.setColor(QPalette::Window, QColor(0x07, 0x42, 0x7C));
    pal.setColor(QPalette::WindowText, Qt::white);
    Label_Hint->setPalette(pal);
    Label_Hint->setAutoFillBackground(true);
    Label_Hint->resize(100, 24);
    Label_Hint->setFont(QFont(QStringLiteral("Arial"), 15));
    Label_Hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Hint->hide();

    Logic_Board = std::make_unique<TTenroBoard>(goroad);
    Is_BlackTurn = true;
    Is_SoundPlay = true;
    IsOrbit_Judge = false;
}

TTenroShowManager::~TTenroShowManager()
{
    // The layers go first, while the rule board and the other members still exist.
    Ctrl_Show.reset();
    delete Label_Hint;
}

// ---- stones ----

int32_t TTenroShowManager::game_StepOne(int32_t posx, int32_t posy, int32_t stcol)
{
    // The first entry of outcome is the verdict on the move, and an empty list or a negative x
    // means refused. The entries from index 1 on are the captured points.
    QList<QPoint> outcome;
    Logic_Board->set_Stone(posx, posy, stcol, &outcome);
    if (outcome.isEmpty() || outcome.first().x() < 0)
        return -1;
    // Reached only by an accepted move, so a refused one leaves a shown judgement in place.
    drop_Orbit();
    for (int k = 1; k < outcome.size(); ++k)
        del_ShowStone(outcome[k].x(), outcome[k].y());
    add_ShowStone(posx, posy, stcol);

    // The history already includes this move, so its size n is the number written on the new
    // stone.
    const auto &moves = Logic_Board->get_History().stone_id;
    const int32_t n = int32_t(moves.size());
    if (Mark_Last == MARKLAST_POLY)
        Ctrl_Show->Draw_PloyMark(posx, posy, stcol);
    else if (Mark_Last == MARKLAST_LASTNUM)
        Ctrl_Show->Draw_StoneNum(posx, posy, stcol, n, true);
    else if (Mark_Last == MARKLAST_ALLNUM)
        Ctrl_Show->Draw_StoneNum(posx, posy, stcol, n, false);

    // The stone before this one still carries the mark of the last move. With all numbers shown,
    // playing move 12 writes 11 again with the flag set to true; in the other styles its mark is
    // cleared.
    if (n >= 2) {
        const TTenroStone &prev = moves[size_t(n - 2)];
        if (prev.st_color != STONE_EMPTY && prev.pos_x >= 0 && prev.pos_y >= 0) {
            // The colour is asked from the board because this very move may have captured the
            // previous stone. The point is then empty, and its mark is cleared instead of a number
            // being drawn on nothing.
            const int32_t now = Logic_Board->get_StoneColor(prev.pos_x, prev.pos_y);
            if (Mark_Last == MARKLAST_ALLNUM && (now == STONE_BLACK || now == STONE_WHITE))
                Ctrl_Show->Draw_StoneNum(prev.pos_x, prev.pos_y, now, n - 1, true);
            else
                Ctrl_Show->Draw_ClearMark(prev.pos_x, prev.pos_y);
        }
    }

    if (Is_SoundPlay) {
        // The verdict entry is not a capture, so it is subtracted: three entries mean two captured
        // stones and the sound for several.
        const int captured = int(outcome.size()) - 1;
        if (captured == 0)
            PlaySoundOfGo();
        else if (captured == 1)
            PlaySoundOfEatOne();
        else
            PlaySoundOfEatMore();
    }
    return 1;
}

int32_t TTenroShowManager::game_StepBack()
{
    if (Logic_Board->get_History().stone_id.empty())
        return -1;
    // The first point is the stone taken off, and the points after it are the captured stones that
    // come back.
    const QList<QPoint> back = Logic_Board->play_Reback();
    drop_Orbit();
    // A move without a point on the board, such as a pass, has no stone to erase.
    if (!back.isEmpty() && Logic_Board->is_OnBoard(back.first().x(), back.first().y()))
        del_ShowStone(back.first().x(), back.first().y());
    for (int k = 1; k < back.size(); ++k) {
        // The returned points carry no colour, so it is read from the rule board, which has been
        // taken back already.
        const int32_t col = Logic_Board->get_StoneColor(back[k].x(), back[k].y());
        if (col == STONE_BLACK || col == STONE_WHITE)
            add_ShowStone(back[k].x(), back[k].y(), col);
    }
    // The marks follow the history as it stands now, also after a move without captures.
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
    return 1;
}

void TTenroShowManager::show_VaryObj(const TTenroVaryObj &vary)
{
    // The moves are played without sound. The caller's setting is saved and put back, so a board
    // that was muted before stays muted.
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    for (const TTenroStone &s : vary.vary_stlist) {
        if (Logic_Board->is_OnBoard(s.pos_x, s.pos_y))
            game_StepOne(s.pos_x, s.pos_y, s.st_color);
        else if (s.st_color == STONE_BLACK || s.st_color == STONE_WHITE)
            Logic_Board->pass_One(s.st_color);
    }
    Is_SoundPlay = sound;
    for (const Stone_Mark &m : vary.vary_mklist)
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

void TTenroShowManager::to_RepaintAll()
{
    // The stones come before the judgement, which is drawn again from the stored owners without
    // asking the host a second time.
    Ctrl_Show->draw_AllStones(Logic_Board.get(), Mark_Last);
    if (IsOrbit_Judge)
        draw_orbit();
}

// Draws only. The rule board must hold the stone beforehand, because the repaint of the neighbours
// reads their colours from it; put_ShowStone does both.
void TTenroShowManager::add_ShowStone(int32_t posx, int32_t posy, int32_t stcol)
{
    Ctrl_Show->Draw_Stone(posx, posy, stcol);
    repaint_Neighbours(posx, posy);
}

void TTenroShowManager::del_ShowStone(int32_t posx, int32_t posy)
{
    Ctrl_Show->Draw_ClearStone(posx, posy, true);
    repaint_Neighbours(posx, posy);
}

// The stones right of and below a point lie over its shadow: paint them again.
void TTenroShowManager::repaint_Neighbours(int32_t posx, int32_t posy)
{
    // Without a shadow, or on a small board, nothing reaches into the neighbouring points, so the
    // extra painting is saved.
    if (Ctrl_Show->now_shadow <= 0 || Ctrl_Show->Is_SmallBoard)
        return;
    // For (3, 3) these are (4, 3), (3, 4) and (4, 4). On the last line some of them fall off the
    // board and are skipped.
    for (const QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const int32_t x = posx + d.x(), y = posy + d.y();
        if (!Logic_Board->is_OnBoard(x, y))
            continue;
        const int32_t col = Logic_Board->get_StoneColor(x, y);
        if (col == STONE_BLACK || col == STONE_WHITE)
            Ctrl_Show->Paint_Stone(x, y, col, true);
    }
}

// Used for placed stones such as handicap: no captured points are collected, no last-move mark is
// drawn and no sound is played. A point off the board is ignored.
void TTenroShowManager::put_ShowStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (!Logic_Board->is_OnBoard(posx, posy))
        return;
    Logic_Board->add_Stone(posx, posy, stcol);
    add_ShowStone(posx, posy, stcol);
}

void TTenroShowManager::game_resetRoad(int32_t gamroad)
{
    drop_Orbit();
    // Go_Road serves the mouse calculation, while the rule board and the layers keep their own
    // size. All three must change together, or clicks and drawing would disagree.
    Go_Road = gamroad;
    Logic_Board->set_BoardRoad(gamroad);
    Ctrl_Show->game_resetRoad(gamroad);
    Ctrl_Show->clear_paintbox();
}

void TTenroShowManager::game_setYieldStone(int32_t i)
{
    if (i < 2 || i > 9)
        return;
    const int32_t size = Logic_Board->get_BoardRoad();
    TTENROHistory &h = Logic_Board->get_History();
    for (const QPoint &p19 : yieldPoints(i)) {
        const QPoint p(mapLine(p19.x(), size), mapLine(p19.y(), size));
        // On a small board two entries may fall together; each point takes one stone.
        if (!Logic_Board->is_OnBoard(p.x(), p.y()) || Logic_Board->get_StoneColor(p.x(), p.y()) != STONE_EMPTY)
            continue;
        put_YieldStone(p.x(), p.y());
        // put_YieldStone changes the board and the picture only, so the handicap is entered in
        // both history lists here. Skipped points are not entered.
        h.yield_stones.append(p);
        h.add_stones.append(TTenroStone(p.x(), p.y(), STONE_BLACK));
    }
}

int32_t TTenroShowManager::get_NowStoneIndex() const
{
    return int32_t(Logic_Board->get_History().stone_id.size());
}

void TTenroShowManager::to_paintNum()
{
    // The styles go round as 0, 1, 2, 0. A negative value, for which game_StepOne draws no mark,
    // starts again at the triangle.
    Mark_Last = Mark_Last >= 0 ? (Mark_Last + 1) % 3 : MARKLAST_POLY;
    Ctrl_Show->draw_AllNums(Logic_Board.get(), Mark_Last);
}

// ---- territory judgement ----

QList<int32_t> TTenroShowManager::orbit_calc()
{
    IsOrbit_Judge = true;
    BK_Oribt.clear();
    const int32_t size = Logic_Board->get_BoardRoad();
    const size_t n = size_t(size) * size_t(size);
    std::vector<int32_t> stones(n, 0), owners(n, 0);
    for (int32_t x = 0; x < size; ++x)
        for (int32_t y = 0; y < size; ++y) {
            const int32_t c = Logic_Board->get_StoneColor(x, y);
            // Stones go to the host column by column, 1 for black and 2 for white; on 19 lines (3,
            // 15) is index 72. draw_orbit reads the owners with the same formula.
            stones[size_t(x * size + y)] = c == STONE_BLACK ? 1 : c == STONE_WHITE ? 2 : 0;
        }
    // With no host, a failed judgement or an answer of the wrong length, every point becomes
    // neutral. Both areas are then 0 and all stones count as alive.
    if (!Board_Host || !Board_Host->do_DllJudge(stones, owners, size) || owners.size() != n)
        owners.assign(n, 0);

    int32_t deadWhite = 0, blackArea = 0, deadBlack = 0, whiteArea = 0, liveBlack = 0, liveWhite = 0;
    // A positive owner is black, a negative one white. A dead white stone counts in both deadWhite
    // and blackArea, as a prisoner and as the point under it: 10 black-owned points without black
    // stones, 2 of them with white stones, give 10 + 2 = 12. Stones on neutral points count as
    // alive.
    for (size_t k = 0; k < n; ++k) {
        const int32_t v = owners[k];
        BK_Oribt.append(v);
        const int32_t s = stones[k];
        if (v > 0 && s == 2)
            ++deadWhite;
        if (v > 0 && s != 1)
            ++blackArea;
        if (v < 0 && s == 1)
            ++deadBlack;
        if (v < 0 && s != 2)
            ++whiteArea;
        if (s == 1 && v >= 0)
            ++liveBlack;
        if (s == 2 && v <= 0)
            ++liveWhite;
    }
    draw_orbit();
    // Callers read this list by position: live black, live white, black's total, white's total,
    // dead black, dead white. The totals also include the stones captured during play.
    return {liveBlack,
            liveWhite,
            deadWhite + blackArea + Logic_Board->dead_white,
            deadBlack + whiteArea + Logic_Board->dead_black,
            deadBlack,
            deadWhite};
}

void TTenroShowManager::orbit_cancel()
{
    // BK_Oribt keeps its values; this flag alone stops to_RepaintAll from drawing them again.
    IsOrbit_Judge = false;
    Ctrl_Show->ini_MarkRecLayer();
}

void TTenroShowManager::drop_Orbit()
{
    if (IsOrbit_Judge)
        orbit_cancel();
}

void TTenroShowManager::draw_orbit()
{
    // The old marks are cleared first, so calling this repeatedly does not pile them up.
    Ctrl_Show->ini_MarkRecLayer();
    const int32_t size = Logic_Board->get_BoardRoad();
    // Owners missing or made for another board size would be indexed wrongly, so the layer is left
    // empty.
    if (BK_Oribt.size() != qsizetype(size) * size)
        return;
    for (int32_t x = 0; x < size; ++x)
        for (int32_t y = 0; y < size; ++y) {
            const int32_t v = BK_Oribt[x * size + y];
            const int32_t c = Logic_Board->get_StoneColor(x, y);
            // Only empty points with an owner and stones owned by the other side get a mark, in
            // the owner's colour. Live stones and neutral points stay bare.
            if (c == STONE_EMPTY && v > 0)
                Ctrl_Show->Draw_RectMark(x, y, STONE_BLACK);
            else if (c == STONE_EMPTY && v < 0)
                Ctrl_Show->Draw_RectMark(x, y, STONE_WHITE);
            else if (c == STONE_BLACK && v < 0)
                Ctrl_Show->Draw_RectMark(x, y, STONE_WHITE);
            else if (c == STONE_WHITE && v > 0)
                Ctrl_Show->Draw_RectMark(x, y, STONE_BLACK);
        }
}

// ---- sounds ----

void TTenroShowManager::play_Wave(const QByteArray *wave)
{
    if (Board_Host && wave)
        Board_Host->play_GoSound(*wave);
}

void TTenroShowManager::PlaySoundOfGo()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_GO : nullptr);
}
void TTenroShowManager::PlaySoundOfPass()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_PASS : nullptr);
}
void TTenroShowManager::PlaySoundOfEatOne()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_EATONE : nullptr);
}
void TTenroShowManager::PlaySoundOfEatMore()
{
    play_Wave(Resource_Mix ? &Resource_Mix->WAVEHANDLE_EATMORE : nullptr);
}

// ---- look and layout ----

void TTenroShowManager::reset_GoImg(TTenroResourceMIX *resmix)
{
    // The pointer is kept but not owned: the destructor does not delete it, so the resources must
    // outlive their use here. A null one silences the sounds and brings the system cursors back.
    Resource_Mix = resmix;
    if (resmix)
        Is_MouseCrt = resmix->is_mouseCrt;
    Ctrl_Show->reset_GoImg(resmix);
    Ctrl_Show->Draw_BakImage();
}

void TTenroShowManager::set_Resize()
{
    Ctrl_Show->resize_board();
}
void TTenroShowManager::set_Visible(bool isvis)
{
    Ctrl_Show->set_Visible(isvis);
}
void TTenroShowManager::draw_boardcod()
{
    Ctrl_Show->todraw_boardcod();
}
int32_t TTenroShowManager::get_BoardImgLeft() const
{
    return Ctrl_Show->get_LayerLeft();
}
int32_t TTenroShowManager::get_BoardImgWidth() const
{
    return Ctrl_Show->get_LayerWidth();
}

void TTenroShowManager::paint_CodLayer(QPainter &p)
{
    Ctrl_Show->Draw_MousePostion(p, mouse_X, mouse_Y, Is_BlackTurn);
}

void TTenroShowManager::set_LayerCursor(int32_t kind)
{
    TTenroBoardLayer *top = Ctrl_Show->ctl_codlayer;
    if (!top)
        return;
    const QCursor *own = nullptr;
    if (Resource_Mix)
        own = kind == 3   ? &Resource_Mix->crs_BK
              : kind == 4 ? &Resource_Mix->crs_WT
              : kind == 5 ? &Resource_Mix->crs_KZ
                          : nullptr;
    // A missing picture falls through to the system shapes: kind 5 still shows the forbidden sign,
    // while kinds 3 and 4 end as the plain arrow.
    if (own && !own->pixmap().isNull())
        top->setCursor(*own);
    else if (kind == 5)
        top->setCursor(Qt::ForbiddenCursor);
    else if (kind == 6)
        top->setCursor(Qt::PointingHandCursor);
    else
        top->setCursor(Qt::ArrowCursor);
}

void TTenroShowManager::clear_HoverPoint()
{
    // Both coordinates are set and cleared together, so testing one is enough, and no repaint is
    // asked for when nothing was shown.
    if (mouse_X < 0)
        return;
    mouse_X = mouse_Y = -1;
    if (Ctrl_Show->ctl_codlayer)
        Ctrl_Show->ctl_codlayer->update();
}

void TTenroShowManager::hover_Stone(int32_t posx, int32_t posy)
{
    if (Logic_Board->get_StoneColor(posx, posy) != STONE_EMPTY) {
        set_LayerCursor(5);
        clear_HoverPoint();
        return;
    }
    set_LayerCursor(Is_BlackTurn ? 3 : 4);
    // Movement within the same point asks for no repaint.
    if (mouse_X != posx || mouse_Y != posy) {
        mouse_X = posx;
        mouse_Y = posy;
        if (Ctrl_Show->ctl_codlayer)
            Ctrl_Show->ctl_codlayer->update();
    }
}

QPoint TTenroShowManager::trans_MouseToBoardPos(int32_t X, int32_t Y) const
{
    const int32_t p = Ctrl_Show->BOARD_PRESIZE;
    const int32_t w = Ctrl_Show->get_LayerWidth();
    // The cell size is a whole number: width 600 with a border of 15 on 19 lines gives 570 / 19 =
    // 30, and X = 90 falls in column 75 / 30 = 2. A zero size is refused below, before anything is
    // divided by it.
    const int32_t c = Go_Road > 0 ? (w - 2 * p) / Go_Road : 0;
    if (c <= 0 || !(X > p && Y > p && X < w - p && Y < w - p))
        return QPoint(-1, -1);
    // In this mode only the middle of a cell counts. For c = 30 offsets 7 to 21 are accepted: X =
    // 90 has offset 15 and passes, X = 100 has offset 25 and gives (-1, -1).
    if (Is_MouseCrt) {
        const int32_t ox = (X - p) % c, oy = (Y - p) % c;
        const int32_t lo = c / 4, hi = 3 * (c / 4);
        if (ox < lo || ox > hi || oy < lo || oy > hi)
            return QPoint(-1, -1);
    }
    return QPoint((X - p) / c, (Y - p) / c);
}

// ---- window messages ----

int32_t TTenroShowManager::pack_Point(int32_t posx, int32_t posy, int32_t third)
{
    // Each value keeps only its low 8 bits, so -1 arrives as 255. Masking as unsigned keeps a
    // negative value from spilling into its neighbours. (3, 15) with 1 gives 196608 + 3840 + 1 =
    // 200449.
    return int32_t((uint32_t(posx) & 255u) << 16 | (uint32_t(posy) & 255u) << 8 | (uint32_t(third) & 255u));
}

void TTenroShowManager::send_GoStoneMsg(int32_t posx, int32_t posy, int32_t stcol)
{
    if (Board_Host)
        Board_Host->send_WndMessage(TENRO_WM_GOSTONE, Room_ID, pack_Point(posx, posy, stcol));
}

void TTenroShowManager::send_GoMarkMsg(int32_t posx, int32_t posy, QChar mark)
{
    if (Board_Host)
        Board_Host->send_WndMessage(TENRO_WM_GOMARK, Room_ID, pack_Point(posx, posy, mark.unicode()));
}
