/*
 * Holds the pairings of two players or two teams and turns them into captions, icons and memo
 * lines. The winner code decides the result text, and the status decides whether that text or a
 * fixed caption is shown; both kinds of pairing share this choice. Group names and logos come from
 * the main window lookup, which may be absent, and then empty text or -1 is returned. The team
 * match at the end also owns the games added to it.
 */
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IMainWndLookup.h"

namespace {
QString winnerName(const QString &name)
{
    return TTenroUtils::fill_Pmt(tenroText(QStringLiteral("QXGM_WINNAME_CNT")), 1, name);
}

int32_t groupLogo(int32_t grpid)
{
    const IMainWndLookup *m = tenroCtx().MAIN_LOOKUP;
    return m ? m->get_GroupLogoImgidx(grpid) : -1;
}

QString groupName(int32_t grpid)
{
    // Ids below QXGRP_MINID stand for no group and give an empty name without asking the lookup.
    const IMainWndLookup *m = tenroCtx().MAIN_LOOKUP;
    return m && grpid >= QXGRP_MINID ? m->get_GroupName(grpid) : QString();
}
} // namespace

QString get_VtbStatusCaption(int32_t status, const QString &result)
{
    // For 0 to 4 the text key is one higher than the status: status 0 uses QXCNT_VTBST_1 and
    // status 4 uses QXCNT_VTBST_5. A finished pairing shows the result text passed in, and an
    // unknown status shows nothing.
    switch (status) {
    case 0: return tenroText(QStringLiteral("QXCNT_VTBST_1"));
    case 1: return tenroText(QStringLiteral("QXCNT_VTBST_2"));
    case 2: return tenroText(QStringLiteral("QXCNT_VTBST_3"));
    case 3: return tenroText(QStringLiteral("QXCNT_VTBST_4"));
    case 4: return tenroText(QStringLiteral("QXCNT_VTBST_5"));
    case VTBST_FINISHED: return result;
    case VTBST_SIDEONE: return tenroText(QStringLiteral("QXCNT_VTBST_8"));
    default: return QString();
    }
}

int32_t get_VtbUserIconIdx(int32_t grpid, int32_t ctyid)
{
    // A group logo takes precedence. If it cannot be found the answer is -1, without falling back
    // to ctyid.
    if (grpid >= QXGRP_MINID)
        return groupLogo(grpid);
    // Within this range the value is itself the picture index: 150 gives 150, 400 gives -1.
    if (ctyid >= 100 && ctyid <= 399)
        return ctyid;
    return -1;
}

// ---- player pairing ----

TKZQXCntUsVsTableInfo::TKZQXCntUsVsTableInfo(const TKZQXCntUsVsTableInfo *src)
{
    update_UsVtInfo(src);
    // A copy starts without a cached game number, so get_GmInCtOdSeqNo reads it from the id at the
    // first call.
    usvt_gmodrseq = 0;
}

TKZQXCntUsVsTableInfo &TKZQXCntUsVsTableInfo::operator=(const TKZQXCntUsVsTableInfo &src)
{
    update_UsVtInfo(&src);
    return *this;
}

void TKZQXCntUsVsTableInfo::update_UsVtInfo(const TKZQXCntUsVsTableInfo *src)
{
    if (!src || src == this)
        return;
    // The cached number belongs to this object and is not taken from the source.
    const int32_t seq = usvt_gmodrseq;
    usvt_gmid = src->usvt_gmid;
    usvt_ctrnd = src->usvt_ctrnd;
    usvt_usid_1 = src->usvt_usid_1;
    usvt_usnick_1 = src->usvt_usnick_1;
    usvt_usctyid_1 = src->usvt_usctyid_1;
    usvt_usgrpid_1 = src->usvt_usgrpid_1;
    usvt_usscr_1 = src->usvt_usscr_1;
    usvt_usid_2 = src->usvt_usid_2;
    usvt_usnick_2 = src->usvt_usnick_2;
    usvt_usctyid_2 = src->usvt_usctyid_2;
    usvt_usgrpid_2 = src->usvt_usgrpid_2;
    usvt_usscr_2 = src->usvt_usscr_2;
    usvt_usaIsFirst = src->usvt_usaIsFirst;
    usvt_gmstus = src->usvt_gmstus;
    usvt_winner = src->usvt_winner;
    usvt_resscr = src->usvt_resscr;
    usvt_otherinfo = src->usvt_otherinfo;
    usvt_gmodrseq = seq;
}

void TKZQXCntUsVsTableInfo::upd_VtbStsWithGmRst(int32_t status, int32_t winner, const QString &result)
{
    // Ids, names and scores of the players stay as they are, so this suits a result for the game
    // already paired here.
    usvt_gmstus = status;
    usvt_winner = winner;
    usvt_resscr = result;
}

bool TKZQXCntUsVsTableInfo::can_ReSetVtbGm() const
{
    // True for 0, 1, 2 and the one-sided pairing; 3, 4 and a finished pairing give false.
    return (usvt_gmstus >= 0 && usvt_gmstus <= 2) || usvt_gmstus == VTBST_SIDEONE;
}

int32_t TKZQXCntUsVsTableInfo::get_GmInCtOdSeqNo()
{
    // Only positive numbers count as cached; a failed parse is not remembered and is tried again
    // at the next call. The number is the last part of the game id, so an id ending in part "12"
    // gives 12.
    if (usvt_gmodrseq > 0)
        return usvt_gmodrseq;
    const QStringList parts = TTenroUtils::to_getStrLstBySplit(usvt_gmid, CNTID_SEP);
    int32_t n = 0;
    if (parts.isEmpty() || !CKZQXContestOBJ::to_Int(parts.last(), n))
        return -1;
    usvt_gmodrseq = n;
    return n;
}

QString TKZQXCntUsVsTableInfo::get_gmStusShowString() const
{
    // The result text is built whatever the status is, but it appears only for a finished pairing.
    return get_VtbStatusCaption(usvt_gmstus, get_rstShowString());
}

QString TKZQXCntUsVsTableInfo::get_rstShowString() const
{
    switch (usvt_winner) {
    case VTWIN_FST: return winnerName(usvt_usnick_1);
    case VTWIN_SCT: return winnerName(usvt_usnick_2);
    case VTWIN_DRAW: return tenroText(QStringLiteral("VRGM_RESTSTDOFF"));
    case VTWIN_VOID: return tenroText(QStringLiteral("VRGM_RESTNOUSE"));
    // A pairing without a recognised winner code still gets a text here, while the team pairing
    // returns an empty string.
    default: return tenroText(QStringLiteral("QXCNT_VTBST_6"));
    }
}

QString TKZQXCntUsVsTableInfo::get_DscbNoteString_ForMemo() const
{
    QString r = get_rstShowString();
    // A text of one character or less is left without braces; usvt_otherinfo is dropped below by
    // the same measure.
    if (r.size() > 1)
        r = QStringLiteral(" { ") + r + QStringLiteral(" }  ");
    QString line = QStringLiteral("【 ") + usvt_usnick_1 + QStringLiteral(" 】  VS  【 ") + usvt_usnick_2
                   + QStringLiteral(" 】  ") + r;
    if (usvt_otherinfo.size() > 1)
        line += QStringLiteral("[ ") + usvt_otherinfo + QStringLiteral(" ]");
    return line;
}

void TKZQXCntUsVsTableInfo::get_UserShowIconIdx(int32_t &idx1, int32_t &idx2, int32_t &winneridx) const
{
    // Both icons are needed first because the winner's is one of them. winneridx stays -1 for a
    // draw, for an unfinished game and for a winner who has no icon.
    get_UserShowIconIdx(idx1, idx2);
    winneridx = -1;
    if (usvt_gmstus == VTBST_FINISHED && usvt_winner == VTWIN_FST)
        winneridx = idx1;
    else if (usvt_gmstus == VTBST_FINISHED && usvt_winner == VTWIN_SCT)
        winneridx = idx2;
}

void TKZQXCntUsVsTableInfo::get_UserShowIconIdx(int32_t &idx1, int32_t &idx2) const
{
    idx1 = get_VtbUserIconIdx(usvt_usgrpid_1, usvt_usctyid_1);
    idx2 = get_VtbUserIconIdx(usvt_usgrpid_2, usvt_usctyid_2);
}

int32_t TKZQXCntUsVsTableInfo::get_RstWinnerUsIconIdx() const
{
    int32_t a = -1, b = -1, w = -1;
    get_UserShowIconIdx(a, b, w);
    return w;
}

void TKZQXCntUsVsTableInfo::get_UserInNameStr(QString &name1, QString &name2) const
{
    name1 = groupName(usvt_usgrpid_1);
    name2 = groupName(usvt_usgrpid_2);
}

QString TKZQXCntUsVsTableInfo::get_VtRstUsId(bool winner) const
{
    // Depends on the winner code alone, not on the status as the winner icon does. With VTWIN_SCT,
    // asking for the loser returns usvt_usid_1. A draw or void game has neither winner nor loser,
    // so the id is empty.
    if (usvt_winner == VTWIN_FST)
        return winner ? usvt_usid_1 : usvt_usid_2;
    if (usvt_winner == VTWIN_SCT)
        return winner ? usvt_usid_2 : usvt_usid_1;
    return QString();
}

QString TKZQXCntUsVsTableInfo::get_VtRstUsNick(bool winner) const
{
    if (usvt_winner == VTWIN_FST)
        return winner ? usvt_usnick_1 : usvt_usnick_2;
    if (usvt_winner == VTWIN_SCT)
        return winner ? usvt_usnick_2 : usvt_usnick_1;
    return QString();
}

// ---- team pairing ----

QString TKZQXCntGrpVsTableInfo::get_gmStusShowString() const
{
    return get_VtbStatusCaption(gpvt_gmstus, get_rstShowString());
}

QString TKZQXCntGrpVsTableInfo::get_rstShowString() const
{
    QString r;
    switch (gpvt_winner) {
    case VTWIN_FST:
    case VTWIN_SCT:
        // The winner is named by gpvt_bchname, not by the group name, and the score is appended
        // only for a win.
        r = winnerName(gpvt_winner == VTWIN_FST ? gpvt_bchname_1 : gpvt_bchname_2);
        if (!gpvt_resscr.isEmpty())
            r += QStringLiteral(" 【 ") + gpvt_resscr + QStringLiteral(" 】");
        return r;
    case VTWIN_DRAW: return tenroText(QStringLiteral("VRGM_RESTSTDOFF"));
    case VTWIN_VOID: return tenroText(QStringLiteral("VRGM_RESTNOUSE"));
    default: return QString();
    }
}

QString TKZQXCntGrpVsTableInfo::get_DscbNoteString_ForMemo() const
{
    const QString side1 =
        QStringLiteral("【 ") + gpvt_grpname_1 + QStringLiteral("( ") + gpvt_bchname_1 + QStringLiteral(" ) 】");
    // A one-sided pairing prints the first side and the fixed caption; the second side, the result
    // and the other information are left out.
    if (gpvt_gmstus == VTBST_SIDEONE)
        return side1 + QStringLiteral(" ") + QStringLiteral(" { ") + tenroText(QStringLiteral("QXCNT_VTBST_8"))
               + QStringLiteral(" }  ");
    QString r = get_rstShowString();
    // With no usable result the status caption fills the braces, as for a pairing still to be
    // played. If the status is finished, that caption is the same short result, so the braces may
    // stay empty.
    r = QStringLiteral(" { ") + (r.size() < 2 ? get_gmStusShowString() : r) + QStringLiteral(" }  ");
    QString line = side1 + QStringLiteral("  VS  【 ") + gpvt_grpname_2 + QStringLiteral("( ") + gpvt_bchname_2
                   + QStringLiteral(" ) 】  ") + r;
    if (gpvt_otherinfo.size() > 1)
        line += QStringLiteral("[ ") + gpvt_otherinfo + QStringLiteral(" ]");
    return line;
}

// ---- team match of a group score contest ----

TKZQXCntGroupPtInfo::TKZQXCntGroupPtInfo() = default;
// Defined here, where TKZQXGameInfo is a complete type, because destroying the owned games needs
// its full definition.
TKZQXCntGroupPtInfo::~TKZQXCntGroupPtInfo() = default;

// Copies the match data but not the games: the game list and the ownership of its entries stay
// with each object.
void TKZQXCntGroupPtInfo::set_BaseInfo(const TKZQXCntGroupPtInfo *src)
{
    if (!src || src == this)
        return;
    gpscrct_vtpid = src->gpscrct_vtpid;
    gpscrct_seqid = src->gpscrct_seqid;
    gpscrct_stage = src->gpscrct_stage;
    gpscrct_stgover = src->gpscrct_stgover;
    gpscrct_gpid_1 = src->gpscrct_gpid_1;
    gpscrct_gpnm_1 = src->gpscrct_gpnm_1;
    gpscrct_gpbchid_1 = src->gpscrct_gpbchid_1;
    gpscrct_gpbchnm_1 = src->gpscrct_gpbchnm_1;
    gpscrct_gpsts_1 = src->gpscrct_gpsts_1;
    gpscrct_gpid_2 = src->gpscrct_gpid_2;
    gpscrct_gpnm_2 = src->gpscrct_gpnm_2;
    gpscrct_gpbchid_2 = src->gpscrct_gpbchid_2;
    gpscrct_gpbchnm_2 = src->gpscrct_gpbchnm_2;
    gpscrct_gpsts_2 = src->gpscrct_gpsts_2;
    gpscrct_winner = src->gpscrct_winner;
}

QString TKZQXCntGroupPtInfo::get_GmResult_WebStr() const
{
    switch (gpscrct_winner) {
    // Uses the group names, whereas the team pairing names its winner by gpvt_bchname.
    case VTWIN_FST: return winnerName(gpscrct_gpnm_1);
    case VTWIN_SCT: return winnerName(gpscrct_gpnm_2);
    case VTWIN_DRAW: return tenroText(QStringLiteral("VRGM_RESTSTDOFF"));
    case VTWIN_VOID: return tenroText(QStringLiteral("VRGM_RESTNOUSE"));
    default: return QString();
    }
}

TKZQXGameInfo *TKZQXCntGroupPtInfo::add_OwnGame(std::unique_ptr<TKZQXGameInfo> game)
{
    if (!game)
        return nullptr;
    // The raw pointer is taken before the move, which leaves game empty. m_owned keeps the object
    // alive and gpscrct_cntlist only refers to it, so the returned pointer is valid until
    // clr_GameList or the end of this match.
    TKZQXGameInfo *g = game.get();
    m_owned.push_back(std::move(game));
    gpscrct_cntlist.push_back(g);
    return g;
}

void TKZQXCntGroupPtInfo::clr_GameList()
{
    // Both lists must be emptied together; clearing m_owned alone would leave gpscrct_cntlist
    // pointing at deleted games.
    gpscrct_cntlist.clear();
    m_owned.clear();
}
