/*
 * Builds the detail report of a contest as a list of text lines. An id is resolved to a contest,
 * whose type picks one of four report methods; the score reports print a heading followed by games
 * grouped by round or stage, and both knockout reports share one builder. Each string in the
 * result is a separate line, and an empty string is a blank line. Nothing in the model is changed
 * here, and an empty list means there was no contest of a fitting type to report on.
 */
#include "CKZQXCntGmMng.h"
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

namespace {
// Picks the template by contest kind, then fills parameters 1 to 4 one after the other, each call
// working on the result of the last. The order is start date, period, type and level; a period of
// 3 goes in as " 3 " with its blanks.
QString heading(const TKZQXContestInfo *cnt, bool group)
{
    QString s = group ? tenroText(QStringLiteral("CNTWSG_GRPCTST")) : tenroText(QStringLiteral("CNTWSG_PSCTST"));
    s = TTenroUtils::fill_Pmt(s, 1, cnt->qxcnt_bgdate);
    s = TTenroUtils::fill_Pmt(s, 2, QStringLiteral(" ") + QString::number(cnt->qxcnt_Period) + QStringLiteral(" "));
    s = TTenroUtils::fill_Pmt(s, 3, QStringLiteral(" 【 ") + cnt->qxcnt_chstypeshow + QStringLiteral(" 】"));
    return TTenroUtils::fill_Pmt(s, 4, QStringLiteral(" 【 ") + cnt->qxcnt_levelshow + QStringLiteral(" 】"));
}

// Any value other than 1 or 2 gets the title of stage 3, so callers must pass only real stage
// numbers.
QString stageTitle(int stage)
{
    QString t;
    switch (stage) {
    case 1: t = tenroText(QStringLiteral("QXGM_CNTSTAGE_1")); break;
    case 2: t = tenroText(QStringLiteral("QXGM_CNTSTAGE_2")); break;
    default: t = tenroText(QStringLiteral("QXGM_CNTSTAGE_3")); break;
    }
    return QStringLiteral("   ") + t;
}

// Separators are added as lines of their own, so a title framed by two of them takes three entries
// in the list.
const QString DASH16 = QStringLiteral("----------------");
const QString EQ16 = QStringLiteral("================");
const QString DASH9 = QStringLiteral("---------");
const QString EQ9 = QStringLiteral("=========");
const QString STAR9 = QStringLiteral("*********");
} // namespace

// Formats one game as a line: nicknames A and B give " 【 A 】    VS    【 B 】    " followed by the
// result text. A null game gives an empty string, which shows up as a blank line when appended to
// a report.
QString TKZQXCntGmMng::get_CntGmShowInfo_ToMemo(const TKZQXGameInfo *gm)
{
    if (!gm)
        return QString();
    return QStringLiteral(" 【 ") + gm->qxgm_fstusnick + QStringLiteral(" 】") + QStringLiteral("    VS    【 ")
           + gm->qxgm_sctusnick + QStringLiteral(" 】    ") + gm->get_GmResult_ShowStr();
}

// Entry point by id. Types without a report of their own, such as the series roots CNTTP_JSPS_ALL
// and CNTTP_JSGRP_ALL, fall to the default branch and give an empty list.
QStringList TKZQXCntGmMng::get_CntInfoStrLst(const QString &cntid) const
{
    TKZQXContestInfo *cnt = get_ContestInfo(cntid);
    if (!cnt)
        return {};
    switch (cnt->qxcnt_type) {
    case CNTTP_PSSCR: return get_CntInfoStrLst_PSSCR(cnt);
    case CNTTP_PSJS: return get_CntInfoStrLst_PSJS(cnt);
    case CNTTP_GRPSCR: return get_CntInfoStrLst_GRPSCR(cnt);
    case CNTTP_GRPJS: return get_CntInfoStrLst_GRPJS(cnt);
    default: return {};
    }
}

// Prints rounds in order and stops at the first empty one, so games of round 3 do not appear while
// round 2 has none. With four games in round 1 and none later, the result has nine lines: the
// heading, four lines of title block and four games.
QStringList TKZQXCntGmMng::get_CntInfoStrLst_PSSCR(const TKZQXContestInfo *cnt) const
{
    if (!cnt || cnt->qxcnt_type != CNTTP_PSSCR)
        return {};
    QStringList lines{heading(cnt, false)};
    std::vector<TKZQXGameInfo *> r1, r2, r3;
    get_CntInfoGmLst_PsScr(cnt, &r1, &r2, &r3);
    if (r1.empty())
        return lines;
    lines << DASH16 << stageTitle(1) << DASH16 << QString();
    for (const TKZQXGameInfo *g : r1)
        lines << get_CntGmShowInfo_ToMemo(g);
    if (r2.empty())
        return lines;
    // The leading empty string separates this round from the games above; round 1 needs none, as
    // it follows the heading directly.
    lines << QString() << DASH16 << stageTitle(2) << DASH16 << QString();
    for (const TKZQXGameInfo *g : r2)
        lines << get_CntGmShowInfo_ToMemo(g);
    if (r3.empty())
        return lines;
    lines << QString() << DASH16 << stageTitle(3) << DASH16 << QString();
    for (const TKZQXGameInfo *g : r3)
        lines << get_CntGmShowInfo_ToMemo(g);
    return lines;
}

// Prints each team match as a line with both team names and its result, followed by the games it
// lists. The matches come from the store, so their game lists must have been linked before.
QStringList TKZQXCntGmMng::get_CntInfoStrLst_GRPSCR(const TKZQXContestInfo *cnt) const
{
    if (!cnt || cnt->qxcnt_type != CNTTP_GRPSCR)
        return {};
    QStringList lines{heading(cnt, true)};
    std::vector<TKZQXCntGroupPtInfo *> s1, s2;
    get_CntInfoGmLst_GrpScr(cnt, &s1, &s2);
    if (s1.empty())
        return lines;
    int stage = 0;
    // Visits both stages with the same code; stage is raised before the check, so it is 1 for s1
    // and 2 for s2.
    for (const auto *matches : {&s1, &s2}) {
        ++stage;
        if (matches->empty())
            break;
        lines << EQ16 << stageTitle(stage) << EQ16 << QString();
        for (size_t i = 0; i < matches->size(); ++i) {
            const TKZQXCntGroupPtInfo *m = (*matches)[i];
            lines << QStringLiteral(" << ") + m->gpscrct_gpnm_1 + QStringLiteral(" >>")
                         + QStringLiteral("    VS    << ") + m->gpscrct_gpnm_2 + QStringLiteral(" >>    ")
                         + m->get_GmResult_WebStr();
            for (const TKZQXGameInfo *g : m->gpscrct_cntlist)
                lines << get_CntGmShowInfo_ToMemo(g);
            // Puts a separator between matches but not after the last one: three matches get two
            // separators.
            if (i + 1 < matches->size())
                lines << DASH9;
        }
    }
    return lines;
}

QStringList TKZQXCntGmMng::get_CntInfoStrLst_GRPSCR(const QString &cntid, std::vector<TKZQXCntGroupPtInfo *> *s1,
                                                    std::vector<TKZQXCntGroupPtInfo *> *s2) const
{
    const TKZQXContestInfo *cnt = get_ContestInfo(cntid);
    // All arguments are checked before the caller's lists are touched.
    if (!s1 || !s2 || !cnt || cnt->qxcnt_type != CNTTP_GRPSCR)
        return {};
    get_CntInfoGmLst_GrpScr(cnt, s1, s2);
    // The report gathers the matches again into its own lists, so whatever the caller's vectors
    // already held does not affect the text.
    return get_CntInfoStrLst_GRPSCR(cnt);
}

QStringList TKZQXCntGmMng::get_CntInfoStrLst_PSJS(TKZQXContestInfo *cnt) const
{
    if (!cnt || cnt->qxcnt_type != CNTTP_PSJS)
        return {};
    return knockoutReport(cnt, false);
}

QStringList TKZQXCntGmMng::get_CntInfoStrLst_GRPJS(TKZQXContestInfo *cnt) const
{
    if (!cnt || cnt->qxcnt_type != CNTTP_GRPJS)
        return {};
    return knockoutReport(cnt, true);
}

// Builds the report for both knockout kinds. An active contest gets its own text, the user count,
// the stage text, the list of pairings and finally the texts of its root; each of the last two
// parts is left out when there is nothing to show.
QStringList TKZQXCntGmMng::knockoutReport(TKZQXContestInfo *cnt, bool group) const
{
    QStringList lines;
    // An inactive contest gets only the end notice and its own text; stage, pairings and root are
    // skipped.
    if (!cnt->qxcnt_Isactive) {
        lines << QString() << STAR9 << tenroText(QStringLiteral("QXCNT_OPE_CNTENDSTR")) << STAR9 << QString()
              << cnt->qxcnt_allinfo;
        return lines;
    }
    lines << cnt->qxcnt_allinfo;
    lines << (group ? tenroText(QStringLiteral("QXCNT_PSOPE_JSGRPCNTCAP"))
                    : tenroText(QStringLiteral("QXCNT_PSOPE_JSUSCNTCAP")))
                 + QStringLiteral(" : ") + QString::number(cnt->qxcnt_usercount);
    lines << (group ? cnt->get_JSStageShowString_GRP() : cnt->get_JSStageShowString_US());
    // Collected before printing so that the caption and its separators appear only when at least
    // one pairing exists.
    QStringList pairs;
    if (group) {
        for (const TKZQXCntGrpVsTableInfo *v : cnt->get_GRPVtInfoLst())
            pairs << QStringLiteral("  ***  ") + v->get_DscbNoteString_ForMemo() + QStringLiteral("  ***  ");
    } else {
        for (const TKZQXCntUsVsTableInfo *v : cnt->get_USVtInfoLst())
            pairs << QStringLiteral("  ***  ") + v->get_DscbNoteString_ForMemo() + QStringLiteral("  ***  ");
    }
    if (!pairs.isEmpty())
        lines << DASH9 << tenroText(QStringLiteral("QXCNT_PSOPE_LSTVSTBCAP")) << DASH9 << pairs << DASH9 << QString();
    // The parent id leads from a level to the root of its series. If the root is not found, the
    // report simply ends here.
    if (const TKZQXContestInfo *root = get_ContestInfo(cnt->qxcnt_prntseqid)) {
        lines << EQ9;
        if (group) {
            // The team report splits the root's texts into several lines, whereas the other branch
            // appends each text as a single entry.
            lines << TTenroUtils::to_getStrLstBySplit(root->qxcnt_allinfo) << DASH9
                  << TTenroUtils::to_getStrLstBySplit(root->qxcnt_stginfo);
        } else {
            lines << root->qxcnt_allinfo << DASH9 << root->qxcnt_stginfo;
        }
    }
    return lines;
}
