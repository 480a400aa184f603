#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

// International draughts on a 10x10 board: x is the column 0..9 from the left, y the row 0..9
// from the top with white at the bottom. Pieces stand only on the dark squares (x + y odd),
// numbered 1..50 row by row from the top.

inline constexpr int32_t PDSTTP_NONE = 0;
inline constexpr int32_t PDSTTP_BN = 1;
inline constexpr int32_t PDSTTP_KG = 2;

inline constexpr int32_t PDCOL_NONE = 0;
inline constexpr int32_t PDCOL_WT = 1;
inline constexpr int32_t PDCOL_BK = 2;

inline constexpr int32_t PDMV_NO = 0;
inline constexpr int32_t PDMV_MOVE = 1;
inline constexpr int32_t PDMV_EAT = 2;

inline constexpr int32_t PDBDSTS_NORMAL = 0;
inline constexpr int32_t PDBDSTS_END5 = 1;
inline constexpr int32_t PDBDSTS_END16 = 2;

inline constexpr int32_t PDRST_NONE = 0;
inline constexpr int32_t PDRST_WTEMPTY = 1;
inline constexpr int32_t PDRST_BKEMPTY = 2;
inline constexpr int32_t PDRST_WTNOROD = 3;
inline constexpr int32_t PDRST_BKNOROD = 4;
inline constexpr int32_t PDRST_EQ3 = 5;
inline constexpr int32_t PDRST_EQ25 = 6;
inline constexpr int32_t PDRST_EQ16 = 7;
inline constexpr int32_t PDRST_EQ5 = 8;
inline constexpr int32_t PDRST_NOTE_EQ3 = 105;
inline constexpr int32_t PDRST_NOTE_EQ25 = 106;
inline constexpr int32_t PDRST_NOTE_EQ16 = 107;
inline constexpr int32_t PDRST_NOTE_EQ5 = 108;

inline constexpr int32_t PDNRST_NONE = 0;
inline constexpr int32_t PDNRST_WTWIN = 1;
inline constexpr int32_t PDNRST_BKWIN = 2;
inline constexpr int32_t PDNRST_EQ = 3;

inline constexpr int32_t PDCOD_NONE = 0;
inline constexpr int32_t PDCOD_EDGE = 1;
inline constexpr int32_t PDCOD_ALL = 2;

// Texts of the PDN format.
inline constexpr const char *PDN_MVSEP = "-";
inline constexpr const char *PDN_EATSEP = "x";
inline constexpr const char *PDN_NOMOVE = "...";
inline constexpr const char *PDN_TAG_EVENT = "Event";
inline constexpr const char *PDN_TAG_DATE = "Date";
inline constexpr const char *PDN_TAG_SITE = "Site";
inline constexpr const char *PDN_TAG_WHITE = "White";
inline constexpr const char *PDN_TAG_BLACK = "Black";
inline constexpr const char *PDN_TAG_RESULT = "Result";
inline constexpr const char *PDN_TAG_FEN = "FEN";
inline constexpr const char *PDN_RST_WTWIN = "1-0";
inline constexpr const char *PDN_RST_BKWIN = "0-1";
inline constexpr const char *PDN_RST_EQ = "1/2-1/2";
inline constexpr const char *PDN_RST_NONE = "*";
inline constexpr const char *PDN_LINEEND = "\r\n";
inline constexpr const char *PDN_FILEEXT = "pdn";
inline constexpr const char *PDN_FILEFILTER = "(*.pdn)|*.pdn";

// One square of the board model, or one piece of a list.
class TPDStone
{
public:
    int32_t st_tp = PDSTTP_NONE;
    int32_t st_col = PDCOL_NONE;
    int32_t st_sps = -1;
    QPoint st_pt{-1, -1};

    TPDStone() = default;
    explicit TPDStone(const TPDStone *pdstobj)
    {
        if (pdstobj)
            *this = *pdstobj;
    }
    TPDStone(int32_t sttp, int32_t stcol, int32_t stptx, int32_t stpty, int32_t stps)
    {
        set_StVal(sttp, stcol, stptx, stpty, stps);
    }

    void clr_St();
    void set_StVal(const TPDStone *pdstobj);
    void set_StVal(int32_t sttp, int32_t stcol, int32_t stptx, int32_t stpty, int32_t stps);
    bool is_RealStone() const
    {
        return (st_tp == PDSTTP_BN || st_tp == PDSTTP_KG) && (st_col == PDCOL_WT || st_col == PDCOL_BK);
    }
    bool operator==(const TPDStone &o) const = default;
};

// A text mark on the board.
class TPDStrMark
{
public:
    QPoint mk_pos{-1, -1};
    QString mk_val;

    TPDStrMark() = default;
    explicit TPDStrMark(const TPDStrMark *strmkobj)
    {
        if (strmkobj)
            *this = *strmkobj;
    }
};

class TPDPdnDsc;

// One move path: a plain move, or a capture with the captured points and the stops between jumps.
class TPDMvPsMk
{
public:
    bool is_pwg = false;
    int32_t srcst_tp = PDSTTP_NONE;
    int32_t srcst_col = PDCOL_NONE;
    int32_t bd_sts = 0;
    QString mv_rd_pdndsc;
    QString mv_rd_pdndsc_simp;
    QPoint srcpos{-1, -1};
    QPoint dstpos{-1, -1};
    QList<QPoint> eatpslst;
    QList<QPoint> mvpslst;
    QList<QPoint> kgmv_et;
    QList<QPoint> kgmv_nm;
    // A played capture that another capture from the same square to the same square, taking
    // other pieces, could be mistaken for: its record names the stops.
    bool eat_twin = false;

    TPDMvPsMk() = default;
    // Deep copy without the colour: whoever stores a path sets the colour itself.
    explicit TPDMvPsMk(const TPDMvPsMk *pdmv);
    void set_Value(const TPDMvPsMk *pdmv);

    void copy_kvnmlst(const QList<QPoint> *nmlst);
    QString get_RoadPdnDsc(bool issmp);
    int32_t Is_EqualPdnDsc(const TPDPdnDsc *pdnobj) const;

    // The squares on which the path may end: its landing choices, else its last stop.
    QList<QPoint> get_EndChoices() const;

    static bool is_AllSrcPtEqual(const QList<TPDMvPsMk> *mvlist);
    static bool is_EqualEatRoadSts(const TPDMvPsMk *mvobj1, const TPDMvPsMk *mvobj2, bool isbn);
};

// One move in PDN form.
class TPDPdnDsc
{
public:
    QString pdn_note;
    bool is_eat = false;
    bool is_pwg = false;
    int32_t pdn_src_dt = 0;
    int32_t pdn_dst_dt = 0;
    QList<int32_t> pdn_mvmid;
    QString pdn_dsc_simp;
    QString pdn_dsc_all;

    TPDPdnDsc() = default;
    explicit TPDPdnDsc(const TPDPdnDsc *pdndsobj)
    {
        if (pdndsobj)
            *this = *pdndsobj;
    }
    void set_Value(const TPDPdnDsc *pdndsobj)
    {
        if (pdndsobj)
            *this = *pdndsobj;
    }
    bool dset_Value(const TPDMvPsMk *mvobj, bool iseat);
    bool operator==(const TPDPdnDsc &o) const = default;
};

// One record of the move history: the path as played and copies of the captured pieces.
class TPdMvMkClrIf
{
public:
    TPDMvPsMk mvmk_obj;
    QList<TPDStone> etst_lst;

    TPdMvMkClrIf() = default;
    explicit TPdMvMkClrIf(const TPdMvMkClrIf *pdmvcf)
    {
        if (pdmvcf) {
            mvmk_obj.set_Value(&pdmvcf->mvmk_obj);
            mvmk_obj.srcst_col = pdmvcf->mvmk_obj.srcst_col;
            etst_lst = pdmvcf->etst_lst;
        }
    }
};

// What the painter asks of its board manager.
class TKZPDSMngInterface
{
public:
    virtual ~TKZPDSMngInterface() = default;
    virtual void isStMv_DrawOver() = 0;
};

// Reads PDN text: tag pairs, numbered moves and the set-up of a FEN tag.
class TKZPdPdnParser
{
public:
    // Longer texts are refused: the numbered-move cutting is quadratic in the text length.
    static constexpr qsizetype PDN_MAXTEXT = 64 * 1024;
    // parse_result codes.
    // PDNP_BADMOVE is not a parse result: the record read but a move of it cannot be played.
    enum {
        PDNP_OK = 0,
        PDNP_NOTEXT = 1,
        PDNP_NOTAG = 2,
        PDNP_BADNUMBER = 3,
        PDNP_BADFEN = 4,
        PDNP_EMPTY = 5,
        PDNP_TOOLONG = 6,
        PDNP_BADMOVE = 7
    };

    QStringList pdn_key_list;
    QStringList pdn_val_list;
    QList<TPDPdnDsc> pdn_stmv_list;
    QList<TPDStone> pdn_addstn_list;
    bool is_wfst = true;
    int32_t parse_result = 0;
    // The moves read before the first move text that is cut short or garbled ("28", "32-"), which
    // is dropped as the other words of no move are; -1 when there is none.
    qsizetype pdn_cut_at = -1;
    QString pdn_dsc_allnt;

    void ini_AllData();
    bool parse_PdnString(const QString &pdnqpstr);
    // A move text read on its own; false when it is not a valid move.
    static bool doGet_PdnStUnit(const QString &pdnstr, TPDPdnDsc &out);
    // The message key that tells what stopped a parse; empty for success.
    static QString get_ParseErrKey(int32_t code);

private:
    bool parse_PdnTags(const QString &text, QString &movetext);
    void parse_PdnMoves(const QString &movetext);
    void parse_PdnFen(const QString &fen);
    void parse_FenStnList(const QString &list, int32_t col);
};

// Free routines of the unit.
namespace CKZPDLogicDef {
QPoint get_SquarePt(int32_t num); // (-1, -1) outside 1..50
QString get_SquareStr(int32_t num);
inline bool is_PdBdPt(int32_t x, int32_t y)
{
    return x >= 0 && x <= 9 && y >= 0 && y <= 9;
}
inline bool is_PdBdPt(const QPoint &pt)
{
    return is_PdBdPt(pt.x(), pt.y());
}
bool is_SamePt(const QPoint &a, const QPoint &b);
bool is_SamePtSet(const QList<QPoint> *a, const QList<QPoint> *b);
QPoint get_RevertPt(int32_t x, int32_t y);
bool is_DarkSqr(int32_t x, int32_t y);
bool get_PdnNum(int32_t x, int32_t y, int32_t &num);
bool get_PdnNum(const QPoint &pt, int32_t &num);
bool is_PtInList(int32_t x, int32_t y, const QList<QPoint> *list);
bool is_PtInList(const QPoint &pt, const QList<QPoint> *list);
QPoint get_NextDrtPt(const QPoint &p, int32_t tx, int32_t ty);
QPoint get_BeyondPt(const QPoint &p, const QPoint &q);
int32_t get_OppColor(int32_t col);
int32_t get_PdnRstByBdRst(int32_t bdrst);
} // namespace CKZPDLogicDef
