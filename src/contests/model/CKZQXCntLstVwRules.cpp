/*
 * Turns contest games and club contests into the columns, cells, styles, row order and widths that
 * a list view draws. The functions keep no state and read what they need from the record passed
 * in. Cells and styles are matched to columns purely by position, so moving or inserting a column
 * means changing the column list, the row cells and the style switch together. The club styling
 * and the club sort share the same tests for pinned rows and the user's own contests, which keeps
 * highlight and order in step.
 */
#include "CKZQXCntLstVwRules.h"
#include "CKZQXCntListMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"

QVector<TTenroListViewData::Column> TKZQXCntLstVwRules::get_GmLstColumns()
{
    // Column 0 is an untitled column one pixel wide, so the visible columns are 1 to 11 and each
    // row must begin with an empty cell to line up.
    return {{QString(), 1},
            {tenroText(QStringLiteral("QXCNT_LVCLM_RMNUM")), 40},
            {tenroText(QStringLiteral("QXCNT_LVCLM_CHSTP")), 30},
            {tenroText(QStringLiteral("QXCNT_LVCLM_CNTTP")), 60},
            {tenroText(QStringLiteral("QXCNT_LVCLM_STAGE")), 50},
            {tenroText(QStringLiteral("QXCNT_LVCLM_LEVEL")), 40},
            {tenroText(QStringLiteral("QXCNT_LVCLM_GMUSCAP")), 75},
            {tenroText(QStringLiteral("QXCNT_LVCLM_SCORE")), 40},
            {tenroText(QStringLiteral("QXCNT_LVCLM_GMUSCAP")), 75},
            {tenroText(QStringLiteral("QXCNT_LVCLM_SCORE")), 40},
            {tenroText(QStringLiteral("QXCNT_LVCLM_STATS")), 50},
            {QStringLiteral("    ") + tenroText(QStringLiteral("QXCNT_LVCLM_CTIFN")), 80}};
}

QVector<TKZQXLvCell> TKZQXCntLstVwRules::get_GmRowCells(TKZQXGameInfo *gm)
{
    // A missing game gives an empty vector, not twelve blank cells, so the result must be checked
    // before it is indexed.
    if (!gm)
        return {};
    return {{},
            {QString::number(gm->qxgm_rmid)},
            {QString(), gm->get_ChsTypeIconIdx()},
            {gm->qxgm_cnttypeshow},
            {gm->qxgm_rndinfo},
            {gm->qxgm_ctnlevelshow},
            {gm->qxgm_fstusnick, gm->get_FstUserIconIdx()},
            {get_ScrLevCaption(gm->qxgm_fstusscore, gm->qxgm_chstype)},
            {gm->qxgm_sctusnick, gm->get_SctUserIconIdx()},
            {get_ScrLevCaption(gm->qxgm_sctusscore, gm->qxgm_chstype)},
            {gm->get_StatusShowString()},
            {gm->get_GmCntInfo()}};
}

TKZQXLvCellStyle TKZQXCntLstVwRules::get_GmCellStyle(const TKZQXGameInfo *gm, int32_t column)
{
    TKZQXLvCellStyle s;
    if (!gm)
        return s;
    // The numbers are positions in get_GmLstColumns: 3 contest type, 4 stage, 5 level, 7 and 9 the
    // two scores, 10 status. Other columns keep the view's own colour.
    switch (column) {
    case 3: s.font = gm->getColor_CtType(); break;
    case 4: s.font = gm->getColor_CtRndStg(); break;
    case 5: s.font = gm->getColor_CtLevel(); break;
    case 7: s.font = gm->getColor_UsScrSh_1(); break;
    case 9: s.font = gm->getColor_UsScrSh_2(); break;
    case 10: s.font = gm->getColor_GmStus(); break;
    default: break;
    }
    return s;
}

QVector<TTenroListViewData::Column> TKZQXCntLstVwRules::get_CsmLstColumns()
{
    return {{QString(), 1},
            {tenroText(QStringLiteral("QXCNT_LVCLM_CHSTP")), 30},
            {tenroText(QStringLiteral("QXCNT_LVCLM_CNTTP")), 85},
            {tenroText(QStringLiteral("QXCSMCT_OWNUSER")), 90},
            {tenroText(QStringLiteral("QXCNT_LVCLM_USERCOUNT")), 55},
            {tenroText(QStringLiteral("QXCNT_LVCLM_CNTNAME")), 90},
            {tenroText(QStringLiteral("QXCNT_LVCLM_STGRNDCP")), 55},
            {tenroText(QStringLiteral("QXCNT_LVCLM_GMOTHINFO")), 50}};
}

QVector<TKZQXLvCell> TKZQXCntLstVwRules::get_CsmRowCells(TKZQXContestInfo *cnt)
{
    if (!cnt)
        return {};
    return {{},
            {QString(), cnt->get_ChsTypeIconIdx()},
            {cnt->qxcnt_lsvwtpshow},
            {cnt->qxcnt_csm_ownusnick},
            {QString::number(cnt->qxcnt_usercount)},
            {cnt->qxcnt_name},
            {cnt->get_CntStgOrRnd_ShowString(false)},
            {cnt->qxcnt_allinfo}};
}

QString TKZQXCntLstVwRules::get_CsmRowTip(const TKZQXContestInfo *cnt)
{
    // Same text as the last cell of the row, so a narrow column 7 can still be read in full
    // through the tip.
    return cnt ? cnt->qxcnt_allinfo : QString();
}

bool TKZQXCntLstVwRules::is_Pinned(const TKZQXContestInfo *cnt)
{
    return cnt && cnt->qxcnt_tplevel == -1;
}

TKZQXLvCellStyle TKZQXCntLstVwRules::get_CsmCellStyle(const TKZQXContestInfo *cnt, int32_t column)
{
    TKZQXLvCellStyle s;
    if (!cnt)
        return s;
    // The first match wins. A pinned row looks the same in each column even when its contest is
    // over, and a finished contest hides the stage, type and organiser colours.
    if (is_Pinned(cnt)) {
        s.font = kzRgb(0x800000);
        s.bold = true;
    } else if (cnt->qxcnt_nowstage == CNTSTG_OVER) {
        s.font = kzRgb(0x808080);
    } else if (column == 6) {
        s.font = cnt->get_CtStage_Color();
    } else if (column == 2) {
        s.font = cnt->get_CtType_Color();
    } else if (column == 3 && TKZQXCntListMng::is_SelfOwnCsmCnt(cnt)) {
        s.font = kzRgb(0xFF0000);
        s.bold = true;
    }
    return s;
}

int32_t TKZQXCntLstVwRules::cmp_CsmRows(const TKZQXContestInfo *a, const TKZQXContestInfo *b)
{
    if (!a || !b)
        return 0;
    if (is_Pinned(a))
        return -1;
    if (is_Pinned(b))
        return 1;
    if (TKZQXCntListMng::is_SelfOwnCsmCnt(a))
        return -1;
    if (TKZQXCntListMng::is_SelfOwnCsmCnt(b))
        return 1;
    // Reached only when neither row is pinned or the user's own. The lower stage value goes first,
    // so stage 1 stands above stage 3.
    return a->qxcnt_nowstage < b->qxcnt_nowstage ? -1 : a->qxcnt_nowstage > b->qxcnt_nowstage ? 1 : 0;
}

// Shares spare width between columns 5 and 7: column 5 grows up to its cap, then column 7 takes
// the rest. Wide example: view 1000, w5 190, w7 330 leaves 1000 - 386 - 520 = 94; 190 + 94 passes
// the cap of 280, so column 5 becomes 280 and column 7 becomes 334. Narrow example: view 500, w5
// 90, w7 40 leaves 24, so column 5 becomes 114 and column 7 is not touched.
void TKZQXCntLstVwRules::get_CsmColWidths(bool wide, int32_t viewWidth, int32_t w5, int32_t w7, int32_t &new5,
                                          int32_t &new6, int32_t &new7)
{
    const int32_t threshold = wide ? 936 : 450, reserve = wide ? 386 : 346, cap = wide ? 280 : 180;
    new5 = -1;
    new7 = -1;
    new6 = wide ? 96 : -1;
    // At or below the threshold the two columns go back to fixed widths; above it they are left
    // alone or widened, not shrunk.
    if (viewWidth <= threshold) {
        new5 = wide ? 190 : 90;
        new7 = wide ? 330 : 40;
        return;
    }
    // Computed in 64 bits so that large widths cannot overflow before the comparisons.
    const int64_t slack = int64_t(viewWidth) - reserve - w5 - w7;
    if (slack <= 0)
        return;
    if (w5 >= cap)
        new7 = int32_t(std::min<int64_t>(w7 + slack, INT32_MAX));
    else if (w5 + slack < cap)
        new5 = int32_t(w5 + slack);
    else {
        new5 = cap;
        new7 = viewWidth - reserve - cap;
    }
}
