#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>

// Codes and records of the whole Chinese-chess model. Board points are (x, y): file x 0-8,
// row y 0-9; black's half is rows 0-4, red's rows 5-9; (-1, -1) is no point.

constexpr int32_t KZCC_BD_COLS = 9;
constexpr int32_t KZCC_BD_ROWS = 10;
constexpr int32_t KZCC_BD_SIZE = KZCC_BD_COLS * KZCC_BD_ROWS;

// Colours; red moves first.
constexpr int32_t KZCC_COL_NONE = 0;
constexpr int32_t KZCC_COL_RED = 1;
constexpr int32_t KZCC_COL_BLACK = 2;

// Kinds.
constexpr int32_t KZCC_ST_NONE = 0;
constexpr int32_t KZCC_ST_KING = 1;
constexpr int32_t KZCC_ST_SHI = 2;   // advisor
constexpr int32_t KZCC_ST_XIANG = 3; // elephant
constexpr int32_t KZCC_ST_MA = 4;    // horse
constexpr int32_t KZCC_ST_CHE = 5;   // chariot
constexpr int32_t KZCC_ST_PAO = 6;   // cannon
constexpr int32_t KZCC_ST_BING = 7;  // soldier

// Piece ids of the opening position.
constexpr int32_t KZCC_ID_MIN = 101;
constexpr int32_t KZCC_ID_MAX = 216;

// Results of TKZCCBoard::go_Stone.
constexpr int32_t KZCC_MV_ILLEGAL = -1;
constexpr int32_t KZCC_MV_NORMAL = 1;
constexpr int32_t KZCC_MV_EAT = 2;
constexpr int32_t KZCC_MV_CHECK = 3;
constexpr int32_t KZCC_MV_KILLKING = 4;
constexpr int32_t KZCC_MV_RULELOSE = 5;
constexpr int32_t KZCC_MV_NOREPLY = 6;
constexpr int32_t KZCC_MV_RULEDRAW = 7;

// Rule judgement codes: 1000-1999 draws, 2000 and more a loss of the side that moved.
constexpr int32_t KZCC_JDG_NONE = 0;
constexpr int32_t KZCC_JDG_DPLP = 1000; // both sides repeat
constexpr int32_t KZCC_JDG_ALRD = 1001; // no check or capture for 60 plies
constexpr int32_t KZCC_JDG_DPGT = 1002; // both sides check without pause
constexpr int32_t KZCC_JDG_DPLP2 = 1003;
constexpr int32_t KZCC_JDG_DPAK = 1004; // both sides chase without pause
constexpr int32_t KZCC_JDG_LPGT = 2000; // perpetual check
constexpr int32_t KZCC_JDG_LHGT = 2001;
constexpr int32_t KZCC_JDG_LAST = 2002; // perpetual chase

constexpr int32_t KZCC_JDG_WINDOW = 8;       // plies looked at by the judgement
constexpr int32_t KZCC_NOEAT_LIMIT = 60;     // plies without check or capture
constexpr int32_t KZCC_NOEAT_SHOWNUM = 30;   // the number written into that rule's text
constexpr int32_t KZCC_RULETXT_MINMOVES = 6; // rooms show no rule text below this many moves

// Game result codes of records, rooms and lists: "+" red wins, "-" black wins.
inline constexpr const char *KZCC_RST_NOUSE = "NOUSE";
inline constexpr const char *KZCC_RST_REVOKE = "REVOKE";
inline constexpr const char *KZCC_RST_ST = "ST";
inline constexpr const char *KZCC_RST_SJT = "SJT";
inline constexpr const char *KZCC_RST_SEQ = "SEQ";
inline constexpr const char *KZCC_RST_RL_W = "RL+";
inline constexpr const char *KZCC_RST_RM_W = "RM+";
inline constexpr const char *KZCC_RST_RT_W = "RT+";
inline constexpr const char *KZCC_RST_RR_W = "RR+";
inline constexpr const char *KZCC_RST_RJ_W = "RJ+";
inline constexpr const char *KZCC_RST_RL_B = "RL-";
inline constexpr const char *KZCC_RST_RM_B = "RM-";
inline constexpr const char *KZCC_RST_RT_B = "RT-";
inline constexpr const char *KZCC_RST_RR_B = "RR-";
inline constexpr const char *KZCC_RST_RJ_B = "RJ-";
inline constexpr const char *KZCC_RST_RE_W = "RE+";
inline constexpr const char *KZCC_RST_RE_B = "RE-";

inline bool kzcc_OnBoard(int32_t x, int32_t y)
{
    return x >= 0 && x < KZCC_BD_COLS && y >= 0 && y < KZCC_BD_ROWS;
}
inline bool kzcc_OnBoard(const QPoint &p)
{
    return kzcc_OnBoard(p.x(), p.y());
}

// One piece, or the content of one board point.
class CSCCStone
{
public:
    int32_t c_type = KZCC_ST_NONE;
    QPoint c_pos{-1, -1};
    int32_t c_col = KZCC_COL_NONE;
    int32_t c_id = 0;

    CSCCStone() = default;
    // A copy of the source; null gives the empty piece.
    explicit CSCCStone(const CSCCStone *sctobj)
    {
        if (sctobj)
            *this = *sctobj;
    }
    CSCCStone(int32_t kind, int32_t col, int32_t id, QPoint pos = QPoint(-1, -1))
        : c_type(kind), c_pos(pos), c_col(col), c_id(id)
    {
    }

    // Empties the piece but keeps its point.
    void ini_StData()
    {
        c_type = KZCC_ST_NONE;
        c_col = KZCC_COL_NONE;
        c_id = 0;
    }
    void set_StData(const CSCCStone *src)
    {
        if (src)
            *this = *src;
    }
    bool is_RealStone() const { return c_type >= 1 && c_col >= 1 && c_id >= 1; }
    bool is_Occupied() const { return c_type > 0 && c_col > 0; }
};

// One move (one ply).
class CSCCMovPs
{
public:
    QPoint src_pos{-1, -1};
    QPoint dst_pos{-1, -1};
    bool is_chk = false;
    int32_t eat_st = 0;    // id of the captured piece
    QList<int32_t> atk_st; // ids of the opponent's pieces the moved piece can now take
    QString stp_note;
    QString mv_rule_pmt;
    QString mv_rule_rst;
    int32_t mv_rule_sysjdg = KZCC_JDG_NONE;

    CSCCMovPs() = default;
    CSCCMovPs(QPoint src, QPoint dst) : src_pos(src), dst_pos(dst) { }
    // A full copy; null gives the defaults.
    explicit CSCCMovPs(const CSCCMovPs *smvobj)
    {
        if (smvobj)
            *this = *smvobj;
    }

    // Copies the move but not its rule texts and code; null only empties the chased ids.
    void set_MvData(const CSCCMovPs *src)
    {
        atk_st.clear();
        if (!src)
            return;
        src_pos = src->src_pos;
        dst_pos = src->dst_pos;
        is_chk = src->is_chk;
        eat_st = src->eat_st;
        stp_note = src->stp_note;
        atk_st = src->atk_st;
    }
    void set_AttkStIds(const QList<int32_t> *betkids)
    {
        if (betkids)
            atk_st = *betkids;
    }
};

struct KZCC_MARK
{
    QPoint mk_pos{-1, -1};
    QString mk_val;
};

// One row of a list of stored game records.
struct KZCChsQPList_Info
{
    QString cchsqp_id;
    QString cchsqp_dt;
    QString cchsqp_rduserid;
    QString cchsqp_rdnick;
    int32_t cchsqp_rdlevel = 0;
    QString cchsqp_bkuserid;
    QString cchsqp_bknick;
    int32_t cchsqp_bklevel = 0;
    int32_t cchsqp_gmtype = 0;
    QString cchsqp_result;
};

// One row of a list of relayed or broadcast game records.
struct KZCCVRGmQPList_Info
{
    QString cchsqp_id;
    QString cchsqp_dt;
    QString cchsqp_gmname;
    QString cchsqp_rdname;
    QString cchsqp_rdlevel;
    QString cchsqp_bkname;
    QString cchsqp_bklevel;
    QString cchsqp_result;
    int32_t cchsqp_dgmcount = 0;
};

// Description of a relayed game.
struct KZCC_GAMEINFO
{
    QString rd_id;
    QString rd_name;
    QString rd_faceid;
    QString rd_level;
    QString bk_id;
    QString bk_name;
    QString bk_faceid;
    QString bk_level;
    QString gm_name;
    int32_t gm_type = 0;
    int32_t gm_lmttm = 0;
    int32_t gm_stplmtm = 0;
    int32_t gm_lmtsec = 0;
    int32_t gm_lmtsecct = 0;
    int32_t gm_hdcap = 0;
    bool gm_canRegret = false;
    QString gm_otherinfo;
    QString gm_result;
};

using KZCCStoneList = QList<CSCCStone>;
using KZCCMovPsList = QList<CSCCMovPs>;

void free_StoneList(KZCCStoneList *lst);
void free_MovPsList(KZCCMovPsList *lst);

// The viewer's flip (black shown at the bottom): (x, y) <-> (8-x, 9-y). A point off the
// board stays no point (-1, -1), so that "no selection" never turns into a real corner.
QPoint trs_PosToRevPos(const QPoint &pos);
QPoint trs_XYToRevPos(int32_t x, int32_t y);
void trs_PosToRevCod(const QPoint &pos, int32_t &rx, int32_t &ry);
void trs_PosToRevCod(int32_t x, int32_t y, int32_t &rx, int32_t &ry);

bool is_ValidStoneId(int32_t id);

// The point as shown to the user, in board coordinates whatever the orientation: file
// letter "A"-"I" and row number 10 down to 1 ("E1" for (4, 9)); empty off the board.
QString get_PosShowStr(const QPoint &pos);

QString get_MvRuleRstString(int32_t code);
QString get_MvRulePmtString(int32_t code);
