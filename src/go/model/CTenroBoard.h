#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

class TTENROGameRuleInfo;

// Colour codes of every Go part of the program.
constexpr int32_t STONE_EMPTY = -1;
constexpr int32_t STONE_BLACK = 1;
constexpr int32_t STONE_WHITE = 2;

constexpr int32_t otherColor(int32_t c)
{
    return c == STONE_BLACK ? STONE_WHITE : STONE_BLACK;
}

// Owner codes of the area table and results of the shared-point toggle.
constexpr int32_t AREA_BLACKSHARED = 5;
constexpr int32_t AREA_WHITESHARED = 6;
constexpr int32_t MARK_SHARED = 7;
constexpr int32_t AREA_BLACKSTSHARED = 8;
constexpr int32_t AREA_WHITESTSHARED = 9;
constexpr int32_t MARK_CLEARED = 10;

// Compensations subtracted from black's margin in a game without handicap.
constexpr float CALC_SENDBACK_CHN = 3.75f; // stones, Chinese rule
constexpr float CALC_SENDBACK_JPN = 6.5f;  // points, Japanese rule

// One stone or move: a board point, a history entry, a captured or a set-up stone.
class TTenroStone
{
public:
    int32_t pos_x = -1;
    int32_t pos_y = -1;
    int32_t st_color = -1;
    int32_t st_num = -1;
    QString st_exp;

    TTenroStone() = default;
    TTenroStone(int32_t posx, int32_t posy, int32_t stcol) : pos_x(posx), pos_y(posy), st_color(stcol) { }
    TTenroStone(int32_t posx, int32_t posy, int32_t stcol, int32_t stnum)
        : pos_x(posx), pos_y(posy), st_color(stcol), st_num(stnum)
    {
    }
    TTenroStone(int32_t posx, int32_t posy, int32_t stcol, int32_t stnum, const QString &stexp)
        : pos_x(posx), pos_y(posy), st_color(stcol), st_num(stnum), st_exp(stexp)
    {
    }

    void set_Stone(const TTenroStone *stinfo)
    {
        if (stinfo)
            *this = *stinfo;
    }
    bool operator==(const TTenroStone &o) const = default;
};

// Moves of a game with the stones each one captured, the handicap points and set-up stones.
class TTENROHistory
{
public:
    QList<QPoint> yield_stones;
    std::vector<TTenroStone> stone_id;
    std::vector<std::vector<TTenroStone>> dead_groups; // same length as stone_id
    QList<TTenroStone> add_stones;

    void clear_allcont();
    void delete_OneRecord(int index);
    void delete_OneStone(int index);
    void delete_OneDeadGroup(int index);
};

// The rule board of a Go game: play under the rules (captures, suicide, ko, passes,
// take-backs) and the counting at the end of a game. Points are indexed x * size + y.
class TTenroBoard
{
public:
    explicit TTenroBoard(int32_t boardroad = 19);

    // A size outside 1..25 leaves a board without points on which every move is refused.
    bool set_BoardRoad(int32_t boardroad);
    void clear_Board();
    int32_t get_BoardRoad() const { return board_road; }

    bool is_OnBoard(int32_t posx, int32_t posy) const
    {
        return posx >= 0 && posy >= 0 && posx < board_road && posy < board_road;
    }
    int32_t get_StoneColor(int32_t posx, int32_t posy) const;
    int32_t get_StoneNum(int32_t posx, int32_t posy) const;
    QList<TTenroStone> get_NowBoardStones() const;
    void clear_Stone(int32_t posx, int32_t posy);
    void add_Stone(int32_t posx, int32_t posy, int32_t st_color);

    bool is_HaveRoad(int32_t posx, int32_t posy) const;
    bool is_KillOther(int32_t posx, int32_t posy, int32_t st_color);
    bool is_KillSelf(int32_t posx, int32_t posy, int32_t st_color);
    bool remove_Dead(int32_t posx, int32_t posy, int32_t st_vetcolor);
    void clear_DeadGroup();

    // Plays a move; retvt gets (-1, -1) when refused, else (1, 1) and every captured point.
    void set_Stone(int32_t posx, int32_t posy, int32_t st_color, QList<QPoint> *retvt);
    void pass_One(int32_t stcol);
    // Takes the last move back: its point, then the points of the stones it had captured.
    QList<QPoint> play_Reback();

    // Whether the colour may play on the point now, without changing anything.
    bool is_LegalMove(int32_t posx, int32_t posy, int32_t st_color);

    QPoint get_RobPoint() const { return rob_point; }
    const TTENROHistory &get_History() const { return play_history; }
    TTENROHistory &get_History() { return play_history; }

    // ---- counting ----
    void calc_Start();
    void clear_CalcDead(int32_t posx, int32_t posy);
    int32_t mark_DBAlive(int32_t posx, int32_t posy);
    void ini_Calc();
    void calc_Result();
    bool calc_Group(int32_t posx, int32_t posy);
    void calc_End();
    int32_t get_AreaOwner(int32_t posx, int32_t posy) const;
    bool is_CalcDead(int32_t posx, int32_t posy) const;

    // The counted result: Chinese margin c (stones), Japanese margin j (points), black's and
    // white's totals B and W in stones and points PB and PW. Positive margins favour black.
    QList<float> calc_GameResult(const TTENROGameRuleInfo &rule) const;

    // Written only through the calls above, which keep the group table below in step.
    std::vector<TTenroStone> the_board;
    QList<QPoint> dead_group;
    std::vector<uint32_t> visit_st;
    TTENROHistory play_history;
    int32_t board_road = 0;
    QPoint rob_point{-1, -1};
    QPoint deadtemp{-1, -1};
    QPoint faldeadtemp{-1, -1};
    int32_t deadcount = 0;
    int32_t deadcolor = STONE_EMPTY;
    int32_t alldeadcuttemp = 0;
    float SENDBACK_CHN = 3.25f;
    float SENDBACK_JPN = 6.5f;
    int32_t dead_black = 0;
    int32_t dead_white = 0;

    int32_t dead_clblack = 0;
    int32_t dead_clwhite = 0;
    int32_t alive_double = 0;
    int32_t area_black = 0;
    int32_t area_white = 0;
    int32_t black_count = 0;
    int32_t white_count = 0;
    int32_t group_color = 0;
    std::vector<int32_t> board_calc;
    std::vector<int32_t> area_calc;
    QList<QPoint> area_temp;

private:
    int idx(int32_t x, int32_t y) const { return x * board_road + y; }
    int32_t colorAt(int i) const { return the_board[size_t(i)].st_color; }
    bool visited(int i) const { return visit_st[size_t(i)] == visit_mark; }
    void visit(int i) { visit_st[size_t(i)] = visit_mark; }
    void new_VisitRound();
    bool is_OtherHaveRoad(int start, int32_t a);
    bool is_SelfHaveRoad(int start, int32_t a);
    bool has_EmptyNeighbour(int i) const;
    void undo_OneStep();
    QPoint ko_AfterLastMove();
    void mark_GroupDead(int start, bool dead, int32_t colour);

    // Plays with the group table (only black and white stones): captures, suicide and ko
    // read from the groups' liberty counts; a group is flooded only when it is taken.
    void play_WithGroups(int i, int32_t st_color, QList<QPoint> *retvt);
    // The earlier way, for boards with stones of other codes: floods from the point.
    void play_ByFlood(int i, int32_t st_color, QList<QPoint> *retvt);
    void append_Move(int i, int32_t st_color, QList<QPoint> *retvt);
    void rebuild_Groups();
    void build_Group(int start);
    void merge_Groups(int a, int b);
    struct GroupJoin
    {
        int16_t keep, gone, keepSize, keepLibs, goneSize, goneLibs;
    };
    struct GroupMove // the joins one move made, undone in reverse by its take-back
    {
        int32_t move = -1;
        int count = 0;
        GroupJoin joins[4];
    };
    bool lift_Stone(int i, int32_t c, const GroupMove *log);
    bool restore_Groups(const std::vector<TTenroStone> &stones);

    // Neighbours of each point in the fixed order (x-1, y), (x+1, y), (x, y-1), (x, y+1).
    std::vector<int16_t> nb_list; // 4 per point, -1 where off the board
    std::vector<int16_t> stack;   // scratch of the flood searches
    uint32_t visit_mark = 1;

    // Groups of the stones on the board for set_Stone, kept by moves and take-backs and
    // rebuilt from the_board after a set-up change or a new size. Per point: the group's head
    // (-1 for no stone) and the next stone of the group (a ring); per head: its size and its
    // empty neighbour points counted once for each stone next to them, which is 0 exactly
    // when the group has no liberty.
    std::vector<int16_t> grp_head;
    std::vector<int16_t> grp_next;
    std::vector<int16_t> grp_size;
    std::vector<int16_t> grp_libs;
    bool grp_valid = false;
    bool grp_plain = true; // only black and white stones on the board
    // Joins of the moves played since the table was last built or regrouped, newest last,
    // and the history length they belong to (a history edited from outside drops them).
    std::vector<GroupMove> grp_log;
    size_t grp_played = 0;
    void check_LogFits();
};
