#include "CTenroBoard.h"

#include <algorithm>

namespace {
constexpr int32_t kMaxRoad = 25;
} // namespace

// ---- history ----

void TTENROHistory::clear_allcont()
{
    yield_stones.clear();
    stone_id.clear();
    dead_groups.clear();
    add_stones.clear();
}

void TTENROHistory::delete_OneRecord(int index)
{
    delete_OneStone(index);
    delete_OneDeadGroup(index);
}

void TTENROHistory::delete_OneStone(int index)
{
    if (index >= 0 && size_t(index) < stone_id.size())
        stone_id.erase(stone_id.begin() + index);
}

void TTENROHistory::delete_OneDeadGroup(int index)
{
    if (index >= 0 && size_t(index) < dead_groups.size())
        dead_groups.erase(dead_groups.begin() + index);
}

// ---- board ----

TTenroBoard::TTenroBoard(int32_t boardroad)
{
    set_BoardRoad(boardroad);
}

bool TTenroBoard::set_BoardRoad(int32_t boardroad)
{
    clear_Board();
    const bool ok = boardroad >= 1 && boardroad <= kMaxRoad;
    board_road = ok ? boardroad : 0;
    const int n = board_road * board_road;
    the_board.assign(size_t(n), TTenroStone(-1, -1, STONE_EMPTY, -1));
    for (int x = 0; x < board_road; ++x)
        for (int y = 0; y < board_road; ++y) {
            the_board[size_t(idx(x, y))].pos_x = x;
            the_board[size_t(idx(x, y))].pos_y = y;
        }
    visit_st.assign(size_t(n), 0);
    visit_mark = 1;
    nb_list.assign(size_t(n) * 4, int16_t(-1));
    for (int x = 0; x < board_road; ++x)
        for (int y = 0; y < board_road; ++y) {
            int16_t *nb = &nb_list[size_t(idx(x, y)) * 4];
            if (x > 0)
                nb[0] = int16_t(idx(x - 1, y));
            if (x + 1 < board_road)
                nb[1] = int16_t(idx(x + 1, y));
            if (y > 0)
                nb[2] = int16_t(idx(x, y - 1));
            if (y + 1 < board_road)
                nb[3] = int16_t(idx(x, y + 1));
        }
    stack.reserve(size_t(n) + 4);
    rob_point = QPoint(-1, -1);
    deadtemp = QPoint(-1, -1);
    faldeadtemp = QPoint(-1, -1);
    deadcount = 0;
    deadcolor = STONE_EMPTY;
    alldeadcuttemp = 0;
    dead_black = dead_white = 0;
    dead_clblack = dead_clwhite = alive_double = area_black = area_white = 0;
    black_count = white_count = 0;
    group_color = 0;
    return ok;
}

void TTenroBoard::clear_Board()
{
    play_history.clear_allcont();
    dead_group.clear();
    area_temp.clear();
    board_calc.clear();
    area_calc.clear();
    the_board.clear();
    visit_st.clear();
    nb_list.clear();
    board_road = 0;
    rob_point = QPoint(-1, -1);
}

void TTenroBoard::new_VisitRound()
{
    if (++visit_mark == 0) {
        std::fill(visit_st.begin(), visit_st.end(), 0u);
        visit_mark = 1;
    }
}

int32_t TTenroBoard::get_StoneColor(int32_t posx, int32_t posy) const
{
    return is_OnBoard(posx, posy) ? colorAt(idx(posx, posy)) : STONE_EMPTY;
}

int32_t TTenroBoard::get_StoneNum(int32_t posx, int32_t posy) const
{
    return is_OnBoard(posx, posy) ? the_board[size_t(idx(posx, posy))].st_num : -1;
}

QList<TTenroStone> TTenroBoard::get_NowBoardStones() const
{
    QList<TTenroStone> out;
    for (const TTenroStone &s : the_board)
        if (s.st_color == STONE_BLACK || s.st_color == STONE_WHITE)
            out.append(TTenroStone(s.pos_x, s.pos_y, s.st_color, -1));
    return out;
}

void TTenroBoard::clear_Stone(int32_t posx, int32_t posy)
{
    if (!is_OnBoard(posx, posy))
        return;
    TTenroStone &p = the_board[size_t(idx(posx, posy))];
    p.st_color = STONE_EMPTY;
    p.st_num = -1;
}

void TTenroBoard::add_Stone(int32_t posx, int32_t posy, int32_t st_color)
{
    if (is_OnBoard(posx, posy))
        the_board[size_t(idx(posx, posy))].st_color = st_color;
}

bool TTenroBoard::has_EmptyNeighbour(int i) const
{
    const int16_t *nb = &nb_list[size_t(i) * 4];
    for (int k = 0; k < 4; ++k)
        if (nb[k] >= 0 && colorAt(nb[k]) == STONE_EMPTY)
            return true;
    return false;
}

bool TTenroBoard::is_HaveRoad(int32_t posx, int32_t posy) const
{
    return is_OnBoard(posx, posy) && has_EmptyNeighbour(idx(posx, posy));
}

void TTenroBoard::clear_DeadGroup()
{
    new_VisitRound();
    dead_group.clear();
}

// Liberty search over the group (neither empty nor colour a) that holds start.
bool TTenroBoard::is_OtherHaveRoad(int start, int32_t a)
{
    if (visited(start))
        return false;
    deadcolor = otherColor(a);
    stack.clear();
    visit(start);
    stack.push_back(int16_t(start));
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int16_t *nb = &nb_list[size_t(p) * 4];
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            if (q < 0)
                continue;
            const int32_t c = colorAt(q);
            if (c == STONE_EMPTY)
                return true;
            if (c != a && !visited(q)) {
                visit(q);
                stack.push_back(int16_t(q));
            }
        }
        ++deadcount;
        faldeadtemp = QPoint(p / board_road, p % board_road);
    }
    return false;
}

// Liberty search over the group of colour a that holds start (start counts as colour a).
bool TTenroBoard::is_SelfHaveRoad(int start, int32_t a)
{
    if (visited(start))
        return false;
    stack.clear();
    visit(start);
    stack.push_back(int16_t(start));
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int16_t *nb = &nb_list[size_t(p) * 4];
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            if (q < 0)
                continue;
            const int32_t c = colorAt(q);
            if (c == STONE_EMPTY)
                return true;
            if (c == a && !visited(q)) {
                visit(q);
                stack.push_back(int16_t(q));
            }
        }
    }
    return false;
}

bool TTenroBoard::is_KillOther(int32_t posx, int32_t posy, int32_t st_color)
{
    deadcount = 0;
    alldeadcuttemp = 0;
    deadtemp = QPoint(-1, -1);
    if (!is_OnBoard(posx, posy))
        return false;
    bool kills = false;
    const int16_t *nb = &nb_list[size_t(idx(posx, posy)) * 4];
    for (int k = 0; k < 4; ++k) {
        const int q = nb[k];
        if (q < 0)
            continue;
        const int32_t c = colorAt(q);
        if (c == STONE_EMPTY || c == st_color)
            continue;
        if (!is_OtherHaveRoad(q, st_color)) {
            kills = true;
            deadtemp = faldeadtemp;
            alldeadcuttemp += deadcount;
        }
        deadcount = 0;
        faldeadtemp = QPoint(-1, -1);
        clear_DeadGroup();
    }
    return kills;
}

bool TTenroBoard::is_KillSelf(int32_t posx, int32_t posy, int32_t st_color)
{
    if (!is_OnBoard(posx, posy))
        return false;
    const int i = idx(posx, posy);
    if (has_EmptyNeighbour(i))
        return false;
    // Every own neighbour joins the stone's group: one search from the point decides.
    new_VisitRound();
    const bool road = is_SelfHaveRoad(i, st_color);
    new_VisitRound();
    return !road;
}

bool TTenroBoard::remove_Dead(int32_t posx, int32_t posy, int32_t st_vetcolor)
{
    if (!is_OnBoard(posx, posy))
        return true;
    const int start = idx(posx, posy);
    if (visited(start))
        return false;
    stack.clear();
    visit(start);
    stack.push_back(int16_t(start));
    bool road = false;
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        dead_group.append(QPoint(p / board_road, p % board_road));
        const int16_t *nb = &nb_list[size_t(p) * 4];
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            if (q < 0)
                continue;
            const int32_t c = colorAt(q);
            if (c == STONE_EMPTY) {
                road = true;
                break;
            }
            if (c != st_vetcolor && !visited(q)) {
                visit(q);
                stack.push_back(int16_t(q));
            }
        }
        if (road)
            break;
    }
    return road;
}

void TTenroBoard::set_Stone(int32_t posx, int32_t posy, int32_t st_color, QList<QPoint> *retvt)
{
    if (!retvt)
        return;
    retvt->clear();
    if (!is_OnBoard(posx, posy) || (st_color != STONE_BLACK && st_color != STONE_WHITE)) {
        retvt->append(QPoint(-1, -1));
        return;
    }
    const int i = idx(posx, posy);
    if (colorAt(i) != STONE_EMPTY || rob_point == QPoint(posx, posy)) {
        retvt->append(QPoint(-1, -1));
        return;
    }
    the_board[size_t(i)].st_color = st_color;
    clear_DeadGroup();
    const bool kills = is_KillOther(posx, posy, st_color);
    if (!kills) {
        clear_DeadGroup();
        if (is_KillSelf(posx, posy, st_color)) {
            retvt->append(QPoint(-1, -1));
            the_board[size_t(i)].st_color = STONE_EMPTY;
            return;
        }
    }
    rob_point = QPoint(-1, -1);
    if (alldeadcuttemp == 1) {
        const QPoint p = deadtemp;
        const int32_t pc = otherColor(st_color);
        clear_DeadGroup();
        if (is_KillOther(p.x(), p.y(), pc) && alldeadcuttemp == 1 && deadtemp == QPoint(posx, posy))
            rob_point = p;
    }

    const int32_t num = int32_t(play_history.stone_id.size());
    play_history.stone_id.emplace_back(posx, posy, st_color, num);
    the_board[size_t(i)].st_num = num + 1;
    retvt->append(QPoint(1, 1));
    clear_DeadGroup();

    std::vector<TTenroStone> captured;
    const int16_t *nb = &nb_list[size_t(i) * 4];
    for (int k = 0; k < 4; ++k) {
        const int q = nb[k];
        if (q < 0)
            continue;
        const int32_t c = colorAt(q);
        if (c == STONE_EMPTY || c == st_color)
            continue;
        if (!remove_Dead(q / board_road, q % board_road, st_color)) {
            for (const QPoint &d : std::as_const(dead_group)) {
                TTenroStone &pt = the_board[size_t(idx(d.x(), d.y()))];
                if (pt.st_color == STONE_BLACK)
                    ++dead_black;
                else
                    ++dead_white;
                captured.emplace_back(d.x(), d.y(), pt.st_color, pt.st_num);
                pt.st_color = STONE_EMPTY;
                pt.st_num = -1;
                retvt->append(d);
            }
        }
        clear_DeadGroup();
    }
    play_history.dead_groups.push_back(std::move(captured));
}

void TTenroBoard::pass_One(int32_t stcol)
{
    rob_point = QPoint(-1, -1);
    const int32_t num = int32_t(play_history.stone_id.size());
    play_history.stone_id.emplace_back(-1, -1, stcol, num);
    play_history.dead_groups.emplace_back();
}

bool TTenroBoard::is_LegalMove(int32_t posx, int32_t posy, int32_t st_color)
{
    if (!is_OnBoard(posx, posy) || (st_color != STONE_BLACK && st_color != STONE_WHITE))
        return false;
    const int i = idx(posx, posy);
    if (colorAt(i) != STONE_EMPTY || rob_point == QPoint(posx, posy))
        return false;
    if (has_EmptyNeighbour(i))
        return true;
    the_board[size_t(i)].st_color = st_color;
    clear_DeadGroup();
    bool legal = is_KillOther(posx, posy, st_color);
    if (!legal) {
        clear_DeadGroup();
        legal = !is_KillSelf(posx, posy, st_color);
    }
    the_board[size_t(i)].st_color = STONE_EMPTY;
    clear_DeadGroup();
    return legal;
}

void TTenroBoard::undo_OneStep()
{
    if (play_history.stone_id.empty())
        return;
    const TTenroStone last = play_history.stone_id.back();
    if (is_OnBoard(last.pos_x, last.pos_y))
        clear_Stone(last.pos_x, last.pos_y);
    if (!play_history.dead_groups.empty()) {
        for (const TTenroStone &s : play_history.dead_groups.back()) {
            if (!is_OnBoard(s.pos_x, s.pos_y))
                continue;
            TTenroStone &pt = the_board[size_t(idx(s.pos_x, s.pos_y))];
            pt.st_color = s.st_color;
            pt.st_num = s.st_num;
            if (s.st_color == STONE_BLACK)
                --dead_black;
            else
                --dead_white;
        }
        play_history.dead_groups.pop_back();
    }
    play_history.stone_id.pop_back();
}

// The ko point left by the last history entry, found on the board as it stands now.
QPoint TTenroBoard::ko_AfterLastMove()
{
    const auto &moves = play_history.stone_id;
    if (moves.empty() || play_history.dead_groups.size() != moves.size())
        return QPoint(-1, -1);
    const TTenroStone &last = moves.back();
    const auto &caps = play_history.dead_groups.back();
    if (caps.size() != 1 || !is_OnBoard(last.pos_x, last.pos_y))
        return QPoint(-1, -1);
    const QPoint p(caps.front().pos_x, caps.front().pos_y);
    if (!is_OnBoard(p.x(), p.y()) || get_StoneColor(p.x(), p.y()) != STONE_EMPTY
        || get_StoneColor(last.pos_x, last.pos_y) != last.st_color)
        return QPoint(-1, -1);
    const int32_t pc = otherColor(last.st_color);
    const int pi = idx(p.x(), p.y());
    the_board[size_t(pi)].st_color = pc;
    clear_DeadGroup();
    const bool ko = is_KillOther(p.x(), p.y(), pc) && alldeadcuttemp == 1 && deadtemp == QPoint(last.pos_x, last.pos_y);
    the_board[size_t(pi)].st_color = STONE_EMPTY;
    clear_DeadGroup();
    return ko ? p : QPoint(-1, -1);
}

QList<QPoint> TTenroBoard::play_Reback()
{
    QList<QPoint> out;
    if (play_history.stone_id.empty())
        return out;
    const TTenroStone &last = play_history.stone_id.back();
    out.append(QPoint(last.pos_x, last.pos_y));
    if (!play_history.dead_groups.empty())
        for (const TTenroStone &s : play_history.dead_groups.back())
            out.append(QPoint(s.pos_x, s.pos_y));
    undo_OneStep();
    // The ko point is rebuilt from the move now last, however early in the game it was.
    rob_point = ko_AfterLastMove();
    return out;
}
