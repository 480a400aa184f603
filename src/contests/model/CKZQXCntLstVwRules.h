#pragma once
#include "CKZHanvoLogicDef.h"
#include "CTenroUtils.h"

#include <QString>
#include <QVector>
#include <cstdint>

class TKZQXGameInfo;
class TKZQXContestInfo;

// One cell of a contest list row: its text and its picture (-1: none).
struct TKZQXLvCell
{
    QString text;
    int32_t imgidx = -1;
};

// Look of one cell: font colour (CLR_DEFAULT: the view's own) and boldness.
struct TKZQXLvCellStyle
{
    TKZColor font = CLR_DEFAULT;
    bool bold = false;
};

// What the contest game lists and the club contest lists show: columns, rows, colours, order
// and the club lists' column widths. The views of the zone and the hall draw from these.
class TKZQXCntLstVwRules
{
public:
    TKZQXCntLstVwRules() = delete;

    static QVector<TTenroListViewData::Column> get_GmLstColumns();
    static QVector<TKZQXLvCell> get_GmRowCells(TKZQXGameInfo *gm);
    static TKZQXLvCellStyle get_GmCellStyle(const TKZQXGameInfo *gm, int32_t column);

    static QVector<TTenroListViewData::Column> get_CsmLstColumns();
    static QVector<TKZQXLvCell> get_CsmRowCells(TKZQXContestInfo *cnt);
    static TKZQXLvCellStyle get_CsmCellStyle(const TKZQXContestInfo *cnt, int32_t column);
    static QString get_CsmRowTip(const TKZQXContestInfo *cnt);
    static bool is_Pinned(const TKZQXContestInfo *cnt);
    // Order of a club contest list: pinned, then the user's own, then by stage; 0 when undecided.
    static int32_t cmp_CsmRows(const TKZQXContestInfo *a, const TKZQXContestInfo *b);

    // Widths of a club contest list after a resize to the view width; the wide rule is chosen
    // once, when the view is 900 pixels or wider at the start. -1: the column is not touched.
    static bool is_WideRule(int32_t viewWidth) { return viewWidth >= 900; }
    static void get_CsmColWidths(bool wide, int32_t viewWidth, int32_t w5, int32_t w7, int32_t &new5, int32_t &new6,
                                 int32_t &new7);
};
