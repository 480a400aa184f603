/*
 * Counts a finished Go position: it decides who owns each region, takes dead and shared marks, and
 * turns the totals into Chinese and Japanese margins. Two tables parallel to the_board carry the
 * state: board_calc holds the colour of a stone marked dead, area_calc the owner or shared code of
 * a point. calc_Start clears both and runs a first count; clear_CalcDead flips dead marks and
 * recounts everything, while mark_DBAlive adjusts one point and the counters directly.
 * calc_GameResult only reads the counters, so a count has to run before it.
 */
#include "CTenroBoard.h"

#include "CTENROGameRuleInfo.h"

// Leaves board_calc alone, so dead marks survive a recount, but wipes area_calc and with it any
// shared marks.
void TTenroBoard::ini_Calc()
{
    dead_clblack = dead_clwhite = alive_double = 0;
    group_color = STONE_EMPTY;
    clear_DeadGroup();
    area_calc.assign(the_board.size(), STONE_EMPTY);
}

void TTenroBoard::calc_Start()
{
    ini_Calc();
    board_calc.assign(the_board.size(), STONE_EMPTY);
    calc_Result();
}

bool TTenroBoard::is_CalcDead(int32_t posx, int32_t posy) const
{
    // A size mismatch means the dead table does not belong to the present board, so no stone is
    // reported dead.
    if (!is_OnBoard(posx, posy) || board_calc.size() != the_board.size())
        return false;
    return board_calc[size_t(idx(posx, posy))] != STONE_EMPTY;
}

int32_t TTenroBoard::get_AreaOwner(int32_t posx, int32_t posy) const
{
    if (!is_OnBoard(posx, posy) || area_calc.size() != the_board.size())
        return STONE_EMPTY;
    return area_calc[size_t(idx(posx, posy))];
}

// Regions touching live stones of both colours are not written to area_calc, so they keep what was
// there; callers run ini_Calc first to make them neutral.
void TTenroBoard::calc_Result()
{
    if (board_calc.size() != the_board.size())
        board_calc.assign(the_board.size(), STONE_EMPTY);
    if (area_calc.size() != the_board.size())
        area_calc.assign(the_board.size(), STONE_EMPTY);
    new_VisitRound();
    for (int x = 0; x < board_road; ++x)
        for (int y = 0; y < board_road; ++y) {
            const int i = idx(x, y);
            const int32_t c = colorAt(i);
            const bool dead = c != STONE_EMPTY && board_calc[size_t(i)] != STONE_EMPTY;
            if (c == STONE_EMPTY || dead) {
                // calc_Group also returns false for a visited point, hence the test before it:
                // each region is filled and assigned once, from the first of its points the scan
                // meets.
                if (!visited(i) && !calc_Group(x, y))
                    for (const QPoint &p : std::as_const(area_temp))
                        area_calc[size_t(idx(p.x(), p.y()))] = group_color;
            }
            group_color = STONE_EMPTY;
            // calc_Group only appends to area_temp, so it must be emptied before the next region
            // or that region's owner would overwrite this one's points.
            area_temp.clear();
        }
    calc_End();
}

// Fills the whole region (empty points and dead stones) before judging it, so the owner
// does not depend on where the scan enters the region. True when it touches live stones of
// both colours; group_color then holds the owner of a one-coloured region.
bool TTenroBoard::calc_Group(int32_t posx, int32_t posy)
{
    group_color = STONE_EMPTY;
    if (!is_OnBoard(posx, posy))
        return false;
    if (board_calc.size() != the_board.size())
        board_calc.assign(the_board.size(), STONE_EMPTY);
    const int start = idx(posx, posy);
    if (visited(start))
        return false;
    // The colour codes 1 and 2 are separate bits, so OR-ing them records which colours were met; 3
    // means both.
    int liveMask = 0, deadMask = 0;
    stack.clear();
    visit(start);
    stack.push_back(int16_t(start));
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        // Reverses idx: on a 19-road board point 60 becomes (3, 3), since 3 * 19 + 3 = 60.
        area_temp.append(QPoint(p / board_road, p % board_road));
        const int32_t pc = colorAt(p);
        if (pc != STONE_EMPTY)
            deadMask |= pc;
        const int16_t *nb = &nb_list[size_t(p) * 4];
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            if (q < 0 || visited(q))
                continue;
            const int32_t c = colorAt(q);
            // Live stones bound the region and are not marked visited, because the same stone may
            // border other regions too.
            if (c != STONE_EMPTY && board_calc[size_t(q)] == STONE_EMPTY) {
                liveMask |= c;
                continue;
            }
            // Marking on push rather than on pop keeps a point from entering the stack twice.
            visit(q);
            stack.push_back(int16_t(q));
        }
    }
    // Live stones decide; a region with none belongs to the other side of its dead stones.
    if (liveMask == (STONE_BLACK | STONE_WHITE))
        return true;
    // A region without live stones that holds dead stones of both colours, or no stones at all,
    // keeps STONE_EMPTY and counts as neutral.
    if (liveMask != 0)
        group_color = liveMask;
    else if (deadMask == STONE_BLACK || deadMask == STONE_WHITE)
        group_color = otherColor(deadMask);
    return false;
}

// Rebuilds every counter from the tables. Owners are read for empty points only; a dead stone is
// counted by its own colour, whatever owner its region got.
void TTenroBoard::calc_End()
{
    dead_clblack = dead_clwhite = alive_double = 0;
    area_black = area_white = black_count = white_count = 0;
    const bool haveDead = board_calc.size() == the_board.size();
    const bool haveArea = area_calc.size() == the_board.size();
    for (size_t i = 0; i < the_board.size(); ++i) {
        const int32_t c = the_board[i].st_color;
        const bool dead = haveDead && board_calc[i] != STONE_EMPTY;
        if (c == STONE_BLACK) {
            ++(dead ? dead_clblack : black_count);
        } else if (c == STONE_WHITE) {
            ++(dead ? dead_clwhite : white_count);
        } else {
            const int32_t o = haveArea ? area_calc[i] : STONE_EMPTY;
            if (o == STONE_BLACK)
                ++area_black;
            else if (o == STONE_WHITE)
                ++area_white;
            else
                ++alive_double;
        }
    }
}

// Spreads through empty points and stones of the given colour, stopping at the other colour, so
// all friendly groups linked by open space get the same mark. It sets the mark rather than
// flipping it.
void TTenroBoard::mark_GroupDead(int start, bool dead, int32_t colour)
{
    if (visited(start))
        return;
    stack.clear();
    visit(start);
    stack.push_back(int16_t(start));
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        if (colorAt(p) == colour)
            board_calc[size_t(p)] = dead ? colour : STONE_EMPTY;
        const int16_t *nb = &nb_list[size_t(p) * 4];
        for (int k = 0; k < 4; ++k) {
            const int q = nb[k];
            if (q < 0 || visited(q))
                continue;
            const int32_t c = colorAt(q);
            if (c == STONE_EMPTY || c == colour) {
                visit(q);
                stack.push_back(int16_t(q));
            }
        }
    }
}

void TTenroBoard::clear_CalcDead(int32_t posx, int32_t posy)
{
    if (!is_OnBoard(posx, posy))
        return;
    const int i = idx(posx, posy);
    const int32_t colour = colorAt(i);
    if (colour != STONE_BLACK && colour != STONE_WHITE)
        return;
    if (board_calc.size() != the_board.size())
        board_calc.assign(the_board.size(), STONE_EMPTY);
    clear_DeadGroup();
    // The new state is read once from the chosen stone and applied to everything reached, so
    // groups with mixed marks end up alike.
    const bool dead = board_calc[size_t(i)] == STONE_EMPTY;
    board_calc[size_t(i)] = dead ? colour : STONE_EMPTY;
    // Keeps the floods from the neighbours from coming back through this point, which is already
    // set.
    visit(i);
    const int16_t *nb = &nb_list[size_t(i) * 4];
    for (int k = 0; k < 4; ++k) {
        const int q = nb[k];
        if (q < 0)
            continue;
        const int32_t c = colorAt(q);
        if (c == STONE_EMPTY || c == colour)
            mark_GroupDead(q, dead, colour);
    }
    // The regions change with the dead stones, so owners are rebuilt from nothing; shared marks
    // set earlier are lost here.
    ini_Calc();
    calc_Result();
}

// Toggles a shared mark and keeps the counters in step by hand, as calc_End would not see marks on
// live stones. STONE_EMPTY means nothing changed; otherwise the result is MARK_SHARED,
// MARK_CLEARED or the owner given back.
int32_t TTenroBoard::mark_DBAlive(int32_t posx, int32_t posy)
{
    if (!is_OnBoard(posx, posy) || area_calc.size() != the_board.size())
        return STONE_EMPTY;
    const int i = idx(posx, posy);
    const int32_t c = colorAt(i);
    int32_t &o = area_calc[size_t(i)];
    if (c == STONE_BLACK || c == STONE_WHITE) {
        if (is_CalcDead(posx, posy))
            return STONE_EMPTY;
        // A live stone marked shared gives the other side one point, as peers count it.
        int32_t &otherArea = c == STONE_BLACK ? area_white : area_black;
        if (o == STONE_EMPTY) {
            o = c == STONE_BLACK ? AREA_BLACKSTSHARED : AREA_WHITESTSHARED;
            ++otherArea;
            ++alive_double;
            return MARK_SHARED;
        }
        o = STONE_EMPTY;
        --otherArea;
        --alive_double;
        return MARK_CLEARED;
    }
    switch (o) {
    case STONE_BLACK:
        // The shared code remembers the former owner, so a second call can restore it. The switch
        // moves half a stone: B loses 1 and regains 0.5, W gains 0.5.
        o = AREA_BLACKSHARED;
        --area_black;
        ++alive_double;
        return MARK_SHARED;
    case STONE_WHITE:
        o = AREA_WHITESHARED;
        --area_white;
        ++alive_double;
        return MARK_SHARED;
    case AREA_BLACKSHARED:
        o = STONE_BLACK;
        ++area_black;
        --alive_double;
        return STONE_BLACK;
    case AREA_WHITESHARED:
        o = STONE_WHITE;
        ++area_white;
        --alive_double;
        return STONE_WHITE;
    default: return STONE_EMPTY;
    }
}

QList<float> TTenroBoard::calc_GameResult(const TTENROGameRuleInfo &rule) const
{
    const float half = float(alive_double) / 2.0f;
    const float n = float(board_road * board_road);
    float B = float(black_count + area_black + dead_clwhite) + half;
    float W = float(white_count + area_white + dead_clblack) + half;
    // Margin over half the board: on 19 roads with B = 185 it is 185 - 180.5 = 4.5, and 0.75 after
    // the 3.75 compensation.
    float c = B - n / 2.0f;
    // A yield_count of 1 drops the usual compensation yet adds no other, as the branch below
    // starts at 2.
    const bool compensated = rule.yield_count > 0 || rule.white_yield > 0;
    if (compensated) {
        if (rule.white_yield > 0) {
            // Halved because c is in stones; j further down takes the full number. white_yield
            // wins when both fields are set.
            c += float(rule.white_yield) / 2.0f;
        } else if (rule.yield_count >= 2) {
            const float back = float(rule.yield_count) / 2.0f;
            // With yield_count 4, two stones pass from B to W and c falls by 2.
            c -= back;
            B -= back;
            W += back;
        }
    } else {
        c -= CALC_SENDBACK_CHN;
    }
    // A dead white stone adds one to PB and takes one from PW, so it moves j by two: the point
    // under it and the prisoner.
    const float PB = float(area_black + dead_clwhite - dead_clblack - dead_black);
    const float PW = float(area_white + dead_clblack - dead_clwhite - dead_white);
    float j = PB - PW;
    if (compensated) {
        if (rule.white_yield > 0)
            j += float(rule.white_yield);
    } else {
        j -= CALC_SENDBACK_JPN;
    }
    return {c, j, B, W, PB, PW};
}
