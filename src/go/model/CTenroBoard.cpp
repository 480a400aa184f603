/*
 * Keeps a Go board, plays and takes back moves on it, and records the history that taking back
 * needs. set_Stone checks a move and hands it to play_WithGroups, which reads captures from a
 * running table of groups, or to play_ByFlood, which searches the board when it holds a colour
 * other than black and white. Both fill one history entry: the move in stone_id and the stones it
 * took in dead_groups, paired by index. undo_OneStep reads the last pair backwards and tries to
 * keep the group table in step. The searches share stack, the visit marks and dead_group, so the
 * marks must be renewed between searches.
 */
#include "CTenroBoard.h"

#include <algorithm>

namespace {
// With at most 25 lines a board has 625 points and 2500 neighbour slots, so point indexes, group
// sizes and liberty counts fit in int16_t.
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

// Removes the move and its captures together, because entry k of dead_groups holds the stones
// taken by entry k of stone_id. Deleting from one list alone shifts the pairing of the later
// entries. The board itself is not touched.
void TTENROHistory::delete_OneRecord(int index)
{
    delete_OneStone(index);
    delete_OneDeadGroup(index);
}

void TTENROHistory::delete_OneStone(int index)
{
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge number. An index out of range is ignored.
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

// Starts an empty board and resets the history, the ko point and the counters. A size outside 1 to
// 25 returns false and leaves a board of size 0 with no points.
bool TTenroBoard::set_BoardRoad(int32_t boardroad)
{
    clear_Board();
    const bool ok = boardroad >= 1 && boardroad <= kMaxRoad;
    board_road = ok ? boardroad : 0;
    const int n = board_road * board_road;
    the_board.assign(size_t(n), TTenroStone(-1, -1, STONE_EMPTY, -1));
    for (int x = 0; x < board_road; ++x)
        for (int y = 0; y < board_road; ++y) {
            // A point's index is x * board_road + y, which is why the searches turn an index back
            // with / for x and % for y. On 19 lines, index 41 is x 2, y 3.
            the_board[size_t(idx(x, y))].pos_x = x;
            the_board[size_t(idx(x, y))].pos_y = y;
        }
    // Marks start at 0 and the round at 1, so no point counts as visited yet.
    visit_st.assign(size_t(n), 0);
    visit_mark = 1;
    grp_valid = false;
    // Four slots a point, in the order x-1, x+1, y-1, y+1; -1 stands for a neighbour off the
    // board. On 19 lines the corner 0,0 gets -1, 19, -1, 1. The slot order also fixes the order in
    // which captured stones are reported.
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
    // A search pushes a point at most once, because it is marked when pushed, so this room is
    // enough for a whole board.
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

// Empties the lists and sets the size to 0, but leaves the capture counters and the group flag as
// they are; set_BoardRoad resets those after calling it.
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

// Makes the old marks stale by moving to a new round number, which avoids wiping the whole array
// before a search. When the number wraps to 0 the array is wiped, since marks from long ago could
// otherwise match a reused round.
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

// Lists the black and white stones by rising x, then y, with -1 as move number. Points holding
// another colour value are left out.
QList<TTenroStone> TTenroBoard::get_NowBoardStones() const
{
    QList<TTenroStone> out;
    for (const TTenroStone &s : the_board)
        if (s.st_color == STONE_BLACK || s.st_color == STONE_WHITE)
            out.append(TTenroStone(s.pos_x, s.pos_y, s.st_color, -1));
    return out;
}

// Edits the board without touching the history. Dropping grp_valid makes the next set_Stone
// rebuild the groups; without it the table would still count the removed stone.
void TTenroBoard::clear_Stone(int32_t posx, int32_t posy)
{
    if (!is_OnBoard(posx, posy))
        return;
    TTenroStone &p = the_board[size_t(idx(posx, posy))];
    p.st_color = STONE_EMPTY;
    p.st_num = -1;
    grp_valid = false;
}

// Puts down a colour value as given: no capture, no ko or suicide test, no history entry and no
// move number. A value other than black or white later sends set_Stone to the flood search.
void TTenroBoard::add_Stone(int32_t posx, int32_t posy, int32_t st_color)
{
    if (!is_OnBoard(posx, posy))
        return;
    the_board[size_t(idx(posx, posy))].st_color = st_color;
    grp_valid = false;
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

// Begins a new visit round as well as emptying the list. Callers rely on both halves: a start
// point still marked from the last search would be reported at once as having no liberty.
void TTenroBoard::clear_DeadGroup()
{
    new_VisitRound();
    dead_group.clear();
}

// Liberty search over the group (neither empty nor colour a) that holds start.
bool TTenroBoard::is_OtherHaveRoad(int start, int32_t a)
{
    // A start already visited in this round gives false, the same answer as a dead group, so the
    // round must be fresh when the answer matters.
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
        // A stone is counted after its four neighbours proved not empty. When the search ends with
        // false, deadcount has grown by the size of the group and faldeadtemp is the last stone
        // handled, which for a group of one is that stone itself.
        ++deadcount;
        faldeadtemp = QPoint(p / board_road, p % board_road);
    }
    return false;
}

// Liberty search over the group of colour a that holds start (start counts as colour a).
bool TTenroBoard::is_SelfHaveRoad(int start, int32_t a)
{
    // The colour of start is not looked at, so the point may be empty or already hold the stone
    // being tried.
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

// Tells whether a stone of st_color on this point takes a neighbouring group. The stone must
// already stand on the board, or the point itself would count as a liberty of its neighbours, and
// the visit round must be fresh. It removes nothing; alldeadcuttemp and deadtemp carry the result
// to the ko test.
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
            // A group touching the point on two sides is added twice, so the sum is not an exact
            // count of captures. The ko test needs just the value 1, which can come only from a
            // single stone.
            alldeadcuttemp += deadcount;
        }
        deadcount = 0;
        faldeadtemp = QPoint(-1, -1);
        clear_DeadGroup();
    }
    return kills;
}

// Tells whether the stone's own group would be left without a liberty. Captures are not
// considered, so callers ask is_KillOther first and come here when nothing is taken.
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

// Collects the group at this point into dead_group and returns true if it has a liberty. The list
// is the full group only on false; on true the walk stopped early. Nothing is taken off the board
// here, the caller does that.
bool TTenroBoard::remove_Dead(int32_t posx, int32_t posy, int32_t st_vetcolor)
{
    // True means a liberty was found, so for a point off the board the caller removes nothing.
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

// Plays one move and reports through retvt. A refused move gives the single entry -1,-1; an
// accepted one gives the marker 1,1, which is not a board point, followed by the points of the
// captured stones. With a null retvt no move is played. Whose turn it is is not checked.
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
    // The ko point is barred to both colours until another stone is played or a pass clears it.
    if (colorAt(i) != STONE_EMPTY || rob_point == QPoint(posx, posy)) {
        retvt->append(QPoint(-1, -1));
        return;
    }
    if (!grp_valid)
        rebuild_Groups();
    // Must come before the move is logged: if the history was changed elsewhere, the logged joins
    // belong to other move indexes.
    check_LogFits();
    if (grp_plain)
        play_WithGroups(i, st_color, retvt);
    else
        play_ByFlood(i, st_color, retvt);
}

// Writes the move to the history and its number on the board. The history counts from 0 and the
// board from 1, so the first move is stored as 0 and shown as 1. The caller must add the matching
// dead_groups entry afterwards.
void TTenroBoard::append_Move(int i, int32_t st_color, QList<QPoint> *retvt)
{
    const int32_t num = int32_t(play_history.stone_id.size());
    play_history.stone_id.emplace_back(i / board_road, i % board_road, st_color, num);
    the_board[size_t(i)].st_num = num + 1;
    retvt->append(QPoint(1, 1));
}

// Plays the move from the group table. grp_libs counts contacts between stones and empty points,
// so an empty point touched by two stones of a group counts twice. The count is 0 exactly when the
// group has no liberty, and joining groups needs just an addition.
void TTenroBoard::play_WithGroups(int i, int32_t st_color, QList<QPoint> *retvt)
{
    const int32_t opp = otherColor(st_color);
    const int16_t *nb = &nb_list[size_t(i) * 4];
    // The distinct groups next to the point and how many of their stones touch it.
    int heads[4], touches[4], groups = 0, empties = 0;
    for (int k = 0; k < 4; ++k) {
        const int q = nb[k];
        if (q < 0)
            continue;
        if (colorAt(q) == STONE_EMPTY) {
            ++empties;
            continue;
        }
        const int h = grp_head[size_t(q)];
        int g = 0;
        while (g < groups && heads[g] != h)
            ++g;
        if (g == groups) {
            heads[groups] = h;
            touches[groups++] = 0;
        }
        // Contacts are counted per group because grp_libs counts them that way: a group bending
        // around the point loses two or more at once.
        ++touches[g];
    }
    int taken = 0, takenAt = -1, ownLibs = empties;
    for (int g = 0; g < groups; ++g) {
        const int h = heads[g];
        if (colorAt(h) == opp) {
            // Equal numbers mean that the group's last empty point is this one. With grp_libs 2
            // and two stones touching, both contacts are to this point and the group is taken;
            // with 3 and two touching, one contact remains elsewhere.
            if (grp_libs[size_t(h)] == touches[g]) {
                taken += grp_size[size_t(h)];
                takenAt = h;
            }
        } else {
            // What the own group keeps once this point is filled. A group with 1 contact that
            // touches here once adds 0, so with no empty neighbour and nothing taken the move is
            // suicide.
            ownLibs += grp_libs[size_t(h)] - touches[g];
        }
    }
    if (taken == 0 && ownLibs == 0) {
        // suicide: refused, nothing changes
        clear_DeadGroup();
        retvt->append(QPoint(-1, -1));
        return;
    }

    the_board[size_t(i)].st_color = st_color;
    rob_point = QPoint(-1, -1);
    // A ko needs one stone taken by a lone stone with no liberty of its own; only then is
    // the retake tried.
    if (taken == 1 && empties == 0) {
        bool lone = true;
        for (int g = 0; g < groups; ++g)
            lone = lone && colorAt(heads[g]) == opp;
        const QPoint p(takenAt / board_road, takenAt % board_road);
        clear_DeadGroup();
        // The taken stone still stands on the board here, so this asks whether it would in turn
        // take exactly the stone just played. Only that mutual capture of single stones sets a ko.
        if (lone && is_KillOther(p.x(), p.y(), opp) && alldeadcuttemp == 1
            && deadtemp == QPoint(i / board_road, i % board_road))
            rob_point = p;
    }

    // The new stone starts as a group of one, a ring that points to itself, and is then joined to
    // its own-coloured neighbours one by one.
    grp_head[size_t(i)] = int16_t(i);
    grp_next[size_t(i)] = int16_t(i);
    grp_size[size_t(i)] = 1;
    grp_libs[size_t(i)] = int16_t(empties);
    // The point is no longer empty for its neighbours of both colours. This runs before the joins
    // are logged, so the logged counts are those without this point; lift_Stone adds the contacts
    // back.
    for (int g = 0; g < groups; ++g)
        grp_libs[size_t(heads[g])] = int16_t(grp_libs[size_t(heads[g])] - touches[g]);
    GroupMove &log = grp_log.emplace_back();
    log.move = int32_t(play_history.stone_id.size());
    for (int g = 0; g < groups; ++g) {
        if (colorAt(heads[g]) != st_color)
            continue;
        int keep = grp_head[size_t(i)], gone = heads[g];
        if (grp_size[size_t(keep)] < grp_size[size_t(gone)])
            std::swap(keep, gone);
        // Stores both groups as they are before the join, so that lift_Stone can split them again.
        // keep is already the larger or equal one, which stops merge_Groups from swapping the pair
        // and making the log wrong.
        log.joins[log.count++] = GroupJoin{int16_t(keep),          int16_t(gone),          grp_size[size_t(keep)],
                                           grp_libs[size_t(keep)], grp_size[size_t(gone)], grp_libs[size_t(gone)]};
        merge_Groups(keep, gone);
    }

    append_Move(i, st_color, retvt);
    std::vector<TTenroStone> captured;
    if (taken > 0) {
        captured.reserve(size_t(taken));
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            // Groups with 0 contacts left are the taken ones. If a second neighbour belonged to a
            // group just removed, its point is empty by now and is skipped, so stones are not
            // counted twice.
            if (q < 0 || colorAt(q) != opp || grp_libs[size_t(grp_head[size_t(q)])] != 0)
                continue;
            // The same walk as remove_Dead, so that the stones come out in its order.
            clear_DeadGroup();
            remove_Dead(q / board_road, q % board_road, st_color);
            for (const QPoint &d : std::as_const(dead_group)) {
                const int di = idx(d.x(), d.y());
                TTenroStone &pt = the_board[size_t(di)];
                if (pt.st_color == STONE_BLACK)
                    ++dead_black;
                else
                    ++dead_white;
                captured.emplace_back(d.x(), d.y(), pt.st_color, pt.st_num);
                pt.st_color = STONE_EMPTY;
                pt.st_num = -1;
                grp_head[size_t(di)] = -1;
                retvt->append(d);
            }
            // Every stone next to a taken one gains that point.
            for (const QPoint &d : std::as_const(dead_group)) {
                const int16_t *dn = &nb_list[size_t(idx(d.x(), d.y())) * 4];
                // Runs after the whole group is off the board, so the points still occupied around
                // it belong to the capturing side. A stone next to two taken points gains two
                // contacts.
                for (int m = 0; m < 4; ++m)
                    if (dn[m] >= 0 && colorAt(dn[m]) != STONE_EMPTY)
                        ++grp_libs[size_t(grp_head[size_t(dn[m])])];
            }
        }
    }
    clear_DeadGroup();
    play_history.dead_groups.push_back(std::move(captured));
    grp_played = play_history.stone_id.size();
}

// grp_played is the history length the join log was made for. A different length means entries
// were added or deleted without the log, so the joins are dropped; the group table itself stays.
void TTenroBoard::check_LogFits()
{
    if (grp_played != play_history.stone_id.size()) {
        grp_log.clear();
        grp_played = play_history.stone_id.size();
    }
}

// Joins the group of head b into the group of head a (the larger one keeps its head).
void TTenroBoard::merge_Groups(int a, int b)
{
    if (a == b)
        return;
    if (grp_size[size_t(a)] < grp_size[size_t(b)])
        std::swap(a, b);
    int p = b;
    do {
        grp_head[size_t(p)] = int16_t(a);
        p = grp_next[size_t(p)];
    } while (p != b);
    // Swapping the two next links turns two rings into one. Swapping the same links again splits
    // them, which is how lift_Stone undoes a join.
    std::swap(grp_next[size_t(a)], grp_next[size_t(b)]);
    grp_size[size_t(a)] = int16_t(grp_size[size_t(a)] + grp_size[size_t(b)]);
    grp_libs[size_t(a)] = int16_t(grp_libs[size_t(a)] + grp_libs[size_t(b)]);
}

// Floods from start and makes it the head of its colour group. The members are linked into a ring
// right after the head, and empty neighbours are counted once for each stone touching them, as
// play_WithGroups expects. Unassigned points must have a head of -1.
void TTenroBoard::build_Group(int start)
{
    const int32_t c = colorAt(start);
    stack.clear();
    stack.push_back(int16_t(start));
    grp_head[size_t(start)] = int16_t(start);
    grp_next[size_t(start)] = int16_t(start);
    int size = 0, libs = 0;
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        ++size;
        const int16_t *nb = &nb_list[size_t(p) * 4];
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            if (q < 0)
                continue;
            const int32_t qc = colorAt(q);
            if (qc == STONE_EMPTY) {
                ++libs;
            } else if (qc == c && grp_head[size_t(q)] < 0) {
                grp_head[size_t(q)] = int16_t(start);
                grp_next[size_t(q)] = grp_next[size_t(start)];
                grp_next[size_t(start)] = int16_t(q);
                stack.push_back(int16_t(q));
            }
        }
    }
    grp_size[size_t(start)] = int16_t(size);
    grp_libs[size_t(start)] = int16_t(libs);
}

void TTenroBoard::rebuild_Groups()
{
    const size_t n = the_board.size();
    grp_head.assign(n, -1);
    grp_next.resize(n);
    grp_size.resize(n);
    grp_libs.resize(n);
    grp_valid = true;
    grp_plain = true;
    grp_log.clear();
    grp_played = play_history.stone_id.size();
    for (size_t i = 0; i < n; ++i) {
        const int32_t c = the_board[i].st_color;
        if (c != STONE_EMPTY && c != STONE_BLACK && c != STONE_WHITE) {
            // The table handles two colours only. The heads stay at -1 and set_Stone uses
            // play_ByFlood until something marks the table invalid and it is rebuilt.
            grp_plain = false;
            return;
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (the_board[i].st_color != STONE_EMPTY && grp_head[i] < 0)
            build_Group(int(i));
}

// Plays the move by searching the board instead of the group table. The stone is put down first,
// since the searches must see the point as filled, and is taken up again when it is suicide.
// Taking a group makes the move legal even if the stone has no liberty before the capture.
void TTenroBoard::play_ByFlood(int i, int32_t st_color, QList<QPoint> *retvt)
{
    const int32_t posx = i / board_road, posy = i % board_road;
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
    // One stone taken may be a ko. The test plays the capture back in thought: if a stone on the
    // taken point would capture just the stone now played, that point is barred.
    if (alldeadcuttemp == 1) {
        const QPoint p = deadtemp;
        const int32_t pc = otherColor(st_color);
        clear_DeadGroup();
        if (is_KillOther(p.x(), p.y(), pc) && alldeadcuttemp == 1 && deadtemp == QPoint(posx, posy))
            rob_point = p;
    }

    append_Move(i, st_color, retvt);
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

// Records a pass as a move at -1,-1 with an empty capture list, which keeps both history lists the
// same length, and lifts the ko.
void TTenroBoard::pass_One(int32_t stcol)
{
    rob_point = QPoint(-1, -1);
    const int32_t num = int32_t(play_history.stone_id.size());
    play_history.stone_id.emplace_back(-1, -1, stcol, num);
    play_history.dead_groups.emplace_back();
    // Moves the log's length along if it fitted before the pass: at 10 moves, 10 + 1 equals the
    // new length 11. If it did not fit, it is left behind so that check_LogFits still notices.
    if (grp_played + 1 == play_history.stone_id.size())
        grp_played = play_history.stone_id.size();
}

// Applies the tests of set_Stone without playing. The stone is written straight to the board and
// removed again rather than through add_Stone, which would mark the group table invalid. The visit
// marks and the results of is_KillOther are overwritten.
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

// Takes back the last move or pass, its captures and the capture counters. rob_point is left as it
// was; play_Reback works it out again afterwards.
void TTenroBoard::undo_OneStep()
{
    if (play_history.stone_id.empty())
        return;
    // The group table follows the take-back when it was up to date and the stones come back
    // onto empty points; anything else has it rebuilt before the next move.
    bool groups = grp_valid && grp_plain;
    check_LogFits();
    const TTenroStone last = play_history.stone_id.back();
    const int32_t move = int32_t(play_history.stone_id.size()) - 1;
    // A pass has no point, so i is -1 and the steps that lift a stone are skipped.
    const int i = is_OnBoard(last.pos_x, last.pos_y) ? idx(last.pos_x, last.pos_y) : -1;
    int32_t c = STONE_EMPTY;
    if (i >= 0) {
        c = colorAt(i);
        TTenroStone &pt = the_board[size_t(i)];
        pt.st_color = STONE_EMPTY;
        pt.st_num = -1;
    }
    const std::vector<TTenroStone> *back =
        play_history.dead_groups.empty() ? nullptr : &play_history.dead_groups.back();
    if (back) {
        for (const TTenroStone &s : *back) {
            if (!is_OnBoard(s.pos_x, s.pos_y))
                continue;
            const int r = idx(s.pos_x, s.pos_y);
            TTenroStone &pt = the_board[size_t(r)];
            if (r == i || pt.st_color != STONE_EMPTY || (s.st_color != STONE_BLACK && s.st_color != STONE_WHITE))
                groups = false;
            pt.st_color = s.st_color;
            pt.st_num = s.st_num;
            if (s.st_color == STONE_BLACK)
                --dead_black;
            else
                --dead_white;
        }
    }
    // Joins logged for moves beyond the one taken back no longer apply. The top entry is used just
    // when its index is this move's; a pass, for example, has none.
    while (!grp_log.empty() && grp_log.back().move > move)
        grp_log.pop_back();
    const GroupMove *log = !grp_log.empty() && grp_log.back().move == move ? &grp_log.back() : nullptr;
    if (groups) {
        // The taken stones come back while the move's stone still stands, then it leaves.
        bool exact = true;
        if (back && !back->empty()) {
            if (i >= 0)
                the_board[size_t(i)].st_color = c;
            // The move's stone is back on its point during this call so that the returning stones
            // do not count it as empty. They then start with the contacts they had just before the
            // capture.
            groups = restore_Groups(*back);
            if (i >= 0)
                the_board[size_t(i)].st_color = STONE_EMPTY;
            exact = false; // their groups are new: older joins no longer fit
        }
        // lift_Stone stands first in the condition because it must run even when exact is already
        // false.
        if (groups && c != STONE_EMPTY)
            exact = lift_Stone(i, c, log) && exact;
        if (log)
            grp_log.pop_back();
        if (!exact)
            grp_log.clear();
    } else if (log) {
        grp_log.pop_back();
    }
    if (back)
        play_history.dead_groups.pop_back();
    play_history.stone_id.pop_back();
    grp_played = play_history.stone_id.size();
    if (!groups)
        grp_valid = false;
}

// The stone of colour c on point i (already emptied on the board) leaves its group: the
// joins of its move are undone when known, else the rest of the group is regrouped. False
// when groups were regrouped, so that older joins no longer fit.
bool TTenroBoard::lift_Stone(int i, int32_t c, const GroupMove *log)
{
    const int16_t *nb = &nb_list[size_t(i) * 4];
    if (log) {
        // Joins are undone from last to first, since a later join may have changed the ring and
        // counts of an earlier one.
        for (int k = log->count - 1; k >= 0; --k) {
            const GroupJoin &j = log->joins[k];
            std::swap(grp_next[size_t(j.keep)], grp_next[size_t(j.gone)]);
            int p = j.gone;
            do {
                grp_head[size_t(p)] = j.gone;
                p = grp_next[size_t(p)];
            } while (p != j.gone);
            grp_size[size_t(j.keep)] = j.keepSize;
            grp_libs[size_t(j.keep)] = j.keepLibs;
            grp_size[size_t(j.gone)] = j.goneSize;
            grp_libs[size_t(j.gone)] = j.goneLibs;
        }
        grp_head[size_t(i)] = -1;
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            // The point is empty again, so each stone next to it regains the contact that
            // play_WithGroups took away, whichever its colour.
            if (q >= 0 && colorAt(q) != STONE_EMPTY)
                ++grp_libs[size_t(grp_head[size_t(q)])];
        }
        return true;
    }
    int same = 0, empties = 0;
    for (int k = 0; k < 4; ++k) {
        const int q = nb[k];
        if (q < 0)
            continue;
        const int32_t qc = colorAt(q);
        if (qc == STONE_EMPTY)
            ++empties;
        else if (qc == c)
            ++same;
        else
            ++grp_libs[size_t(grp_head[size_t(q)])];
    }
    const int h = grp_head[size_t(i)];
    if (h < 0)
        return true;
    if (same == 0) {
        grp_head[size_t(i)] = -1; // a lone stone
        return true;
    }
    if (same == 1) {
        // The group stays in one piece: i leaves its ring, its points leave the count and
        // the one neighbour gains i. The stone played last sits right after the head.
        int p = h == i ? int(grp_next[size_t(i)]) : h;
        while (grp_next[size_t(p)] != i)
            p = grp_next[size_t(p)];
        grp_next[size_t(p)] = grp_next[size_t(i)];
        int head = h;
        if (h == i) {
            head = grp_next[size_t(i)];
            int r = head;
            do {
                grp_head[size_t(r)] = int16_t(head);
                r = grp_next[size_t(r)];
            } while (r != head);
        }
        grp_size[size_t(head)] = int16_t(grp_size[size_t(h)] - 1);
        // Group with 7 contacts, lifted stone touching 2 empty points: those 2 go, and its one
        // neighbour now touches the emptied point, giving 7 - 2 + 1 = 6.
        grp_libs[size_t(head)] = int16_t(grp_libs[size_t(h)] - empties + 1);
        grp_head[size_t(i)] = -1;
        return true;
    }
    int p = h;
    do {
        // The heads are cleared along the old ring before regrouping, because build_Group takes in
        // only stones without a head. Point i is empty on the board, so it joins no piece and
        // counts as a liberty.
        grp_head[size_t(p)] = -1;
        p = grp_next[size_t(p)];
    } while (p != h);
    // It may fall apart: each piece is grouped again from one of i's neighbours.
    for (int k = 0; k < 4; ++k) {
        const int q = nb[k];
        if (q >= 0 && colorAt(q) == c && grp_head[size_t(q)] < 0)
            build_Group(q);
    }
    return false;
}

// Stones put back by a take-back: the groups next to them lose those points, and they are
// grouped among themselves. False when one lands next to a group of its own colour, which
// a true take-back never does.
bool TTenroBoard::restore_Groups(const std::vector<TTenroStone> &stones)
{
    for (const TTenroStone &s : stones) {
        if (!is_OnBoard(s.pos_x, s.pos_y))
            continue;
        const int16_t *nb = &nb_list[size_t(idx(s.pos_x, s.pos_y)) * 4];
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            if (q < 0 || colorAt(q) == STONE_EMPTY || grp_head[size_t(q)] < 0)
                continue;
            if (colorAt(q) == s.st_color)
                return false;
            --grp_libs[size_t(grp_head[size_t(q)])];
        }
    }
    for (const TTenroStone &s : stones)
        if (is_OnBoard(s.pos_x, s.pos_y) && grp_head[size_t(idx(s.pos_x, s.pos_y))] < 0)
            build_Group(idx(s.pos_x, s.pos_y));
    return true;
}

// The ko point left by the last history entry, found on the board as it stands now.
QPoint TTenroBoard::ko_AfterLastMove()
{
    const auto &moves = play_history.stone_id;
    // Lists of different length no longer pair moves with captures, so no ko is claimed.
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
    // The taken stone is put back for the test, because an empty point would give the last move's
    // stone a liberty. It is written directly, so the group table stays valid once the point is
    // emptied again.
    the_board[size_t(pi)].st_color = pc;
    clear_DeadGroup();
    const bool ko = is_KillOther(p.x(), p.y(), pc) && alldeadcuttemp == 1 && deadtemp == QPoint(last.pos_x, last.pos_y);
    the_board[size_t(pi)].st_color = STONE_EMPTY;
    clear_DeadGroup();
    return ko ? p : QPoint(-1, -1);
}

// Takes back one move and returns the points that changed: first the move's own point, or -1,-1
// for a pass, then the points where captured stones return. The list is empty when there is no
// move to take back. It is filled before undo_OneStep, which deletes the entries it is read from.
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
