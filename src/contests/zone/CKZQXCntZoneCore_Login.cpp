// The zone's share of the score-contest announcements and of the login's contest summary: the
// records go on to the keeping; the zone works out the user's own part and writes the pane.
#include "CKZQXCntZoneCore.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZWebMsgUtil.h"

#include <QList>

namespace kzqxcntzonelogin {

// Null entries are dropped and the order is kept. The result borrows the games, so it must not
// outlive l.
QList<TKZQXGameInfo *> listOf(const IQXCntArea::TList<TKZQXGameInfo> &l)
{
    QList<TKZQXGameInfo *> r;
    for (const auto &g : l)
        if (g)
            r << g.get();
    return r;
}

// A team score pairing as the announcement's writer reads it: its games behind a pointer to a list.
struct TGrpScrPairText
{
    // The result text is worked out once, here. Only the game pointers are copied, so the games
    // must live for as long as this text is read.
    explicit TGrpScrPairText(const TKZQXCntGroupPtInfo &p)
        : gpscrct_gpnm_1(p.gpscrct_gpnm_1), gpscrct_gpbchnm_1(p.gpscrct_gpbchnm_1), gpscrct_gpnm_2(p.gpscrct_gpnm_2),
          gpscrct_gpbchnm_2(p.gpscrct_gpbchnm_2), gpscrct_gpid_1(p.gpscrct_gpid_1), result(p.get_GmResult_WebStr()),
          games(p.gpscrct_cntlist.begin(), p.gpscrct_cntlist.end())
    {
    }
    QString get_GmResult_WebStr() const { return result; }

    QString gpscrct_gpnm_1, gpscrct_gpbchnm_1, gpscrct_gpnm_2, gpscrct_gpbchnm_2;
    int32_t gpscrct_gpid_1;
    QString result;
    QList<TKZQXGameInfo *> games;
    // Points at the object's own list. A copied or moved object would still point at the source's
    // games, so pairTexts makes each one on the heap and hands out its address.
    const QList<TKZQXGameInfo *> *gpscrct_cntlist = &games;
};

// The texts of a list of pairings (kept) and the writer's list of them.
void pairTexts(const IQXCntArea::TList<TKZQXCntGroupPtInfo> &l, std::vector<std::unique_ptr<TGrpScrPairText>> &keep,
               QList<TGrpScrPairText *> &out)
{
    for (const auto &p : l)
        if (p) {
            // When keep grows it moves the unique_ptrs, not the objects, so addresses already put
            // in out stay valid while keep lives.
            keep.push_back(std::make_unique<TGrpScrPairText>(*p));
            out << keep.back().get();
        }
}

} // namespace kzqxcntzonelogin

using namespace kzqxcntzonelogin;

// Works out one stage marker from the three game lists, stores it as the user's own entry and then
// writes the pane. The pane is written whether or not the user plays.
void TKZQXCntZoneCore::selfPart_PsScr(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &g1,
                                      const TList<TKZQXGameInfo> &g2, const TList<TKZQXGameInfo> &g3)
{
    bool takesPart = false;
    for (const auto &g : g1)
        if (g && selfPlays(*g))
            takesPart = true;
    // Later lists override this value. A user found only in g1 gets -1 in round 1 and 1 in round
    // 2; one also in g2 gets -2 in round 2; one in g3 ends with 3 or -3, by the game's winner.
    int32_t marker = takesPart && nowrd > 1 ? 1 : -1;
    for (const auto &g : g2)
        if (g && selfPlays(*g) && nowrd == 2)
            marker = -2;
    for (const auto &g : g3)
        if (g && selfPlays(*g))
            marker = g->qxgm_winner >= 1 ? 3 : -3;
    // Only g1 decides whether the user has an entry; being in g2 or g3 alone changes nothing here.
    if (takesPart && m_Self) {
        TKZQXCntUserPtPInfo e;
        e.ctuspt_ctseqid_clrct = cntid;
        e.set_cttype();
        e.ctuspt_userstus = 2;
        e.ctuspt_dout_stage = marker;
        m_Self->add_ScrCntInfo(&e);
        const int32_t kind = e.ctuspt_cntchess;
        // A negative marker sets state 2. A positive one only takes a state 2 back to 0 and leaves
        // other states as they are, so the buttons are reset after this step.
        if (marker < 0)
            setScrState(kind, 2);
        else if (scrState(kind) == 2)
            setScrState(kind, 0);
        reSet_AllPsCntBtn();
    }
    // Used when the keeping has no record of the contest: it then carries just the id and the
    // round. It is declared out here because c may point to it until the pane is written.
    TKZQXContestInfo local(cntid);
    const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(cntid) : nullptr;
    if (!c) {
        local.qxcnt_CtRound = nowrd;
        c = &local;
    }
    const QList<TKZQXGameInfo *> l1 = listOf(g1), l2 = listOf(g2), l3 = listOf(g3);
    m_Host->write_ZonePane(TKZWebMsgUtil::getPsScrCntHtmlStr(c, &l1, &l2, &l3));
}

void TKZQXCntZoneCore::qxcnt_Rec_PsScrCntInfo(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                              const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3)
{
    // The keeping goes first, so the contest lookup in selfPart_PsScr sees its state after this
    // announcement.
    TKZQXCntAreaRelay::qxcnt_Rec_PsScrCntInfo(cntid, nowrd, gmlst_1, gmlst_2, gmlst_3);
    selfPart_PsScr(cntid, nowrd, gmlst_1, gmlst_2, gmlst_3);
}

void TKZQXCntZoneCore::selfPart_GrpScr(const TKZQXContestInfo &cnt, const TList<TKZQXCntGroupPtInfo> &g1,
                                       const TList<TKZQXCntGroupPtInfo> &g2)
{
    // True as soon as one game of one pairing is the user's. A null pairing counts as one without
    // games.
    const auto plays = [this](const TList<TKZQXCntGroupPtInfo> &l) {
        for (const auto &p : l)
            for (const TKZQXGameInfo *g : p ? p->gpscrct_cntlist : std::vector<TKZQXGameInfo *>{})
                if (g && selfPlays(*g))
                    return true;
        return false;
    };
    if (m_Self && plays(g1)) {
        TKZQXCntUserPtPInfo e;
        // The earlier entry is merged in first, so that the id, status and stage set below win
        // over its values.
        if (const TKZQXCntUserPtPInfo *had = m_Self->get_ScrCntInfo(cnt.qxcnt_seqid))
            e.update_CntUsInfo(had);
        e.ctuspt_ctseqid_clrct = cnt.qxcnt_seqid;
        e.set_cttype();
        e.ctuspt_userstus = 2;
        // The stage is 2 when the user also plays in g2, otherwise 1. g2 is looked at only for a
        // user already found in g1.
        e.ctuspt_dout_stage = plays(g2) ? 2 : 1;
        m_Self->add_ScrCntInfo(&e);
    }
    // Owns the texts that l1 and l2 point to, so it has to live until the pane is written.
    std::vector<std::unique_ptr<TGrpScrPairText>> keep;
    QList<TGrpScrPairText *> l1, l2;
    pairTexts(g1, keep, l1);
    pairTexts(g2, keep, l2);
    m_Host->write_ZonePane(TKZWebMsgUtil::getGrpScrCntHtml(&cnt, &l1, &l2));
}

void TKZQXCntZoneCore::qxcnt_Rec_GrpScrCntInfo(const QString &cntid, int32_t nowrd, bool ctisactive,
                                               const TList<TKZQXCntGroupPtInfo> &gmlst_1,
                                               const TList<TKZQXCntGroupPtInfo> &gmlst_2, bool isupdweb)
{
    TKZQXCntAreaRelay::qxcnt_Rec_GrpScrCntInfo(cntid, nowrd, ctisactive, gmlst_1, gmlst_2, isupdweb);
    // A copy takes the announced round and active flag, so the kept record is not changed from
    // here. Both are set after update_ContestInfo, which could otherwise overwrite them.
    TKZQXContestInfo local(cntid);
    if (const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(cntid) : nullptr)
        local.update_ContestInfo(c);
    local.qxcnt_CtRound = nowrd;
    local.qxcnt_ctn_Isactive = ctisactive;
    selfPart_GrpScr(local, gmlst_1, gmlst_2);
}

void TKZQXCntZoneCore::qxcnt_Rec_IniAllCntAndSelfInfo(
    const TList<TKZQXCntData_PSScrCnt> &psscrctlst, const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
    const TList<TKZQXCntData_PSJSCnt> &psjsctlst, const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
    const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
    const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst, const TList<TKZQXContestInfo> &csmctlst,
    const TList<TKZQXGameInfo> &csmgmlst)
{
    // The records (steps 1-5 and 9 of the summary) are the keeping's.
    TKZQXCntAreaRelay::qxcnt_Rec_IniAllCntAndSelfInfo(psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst,
                                                      grpjsgmlst, selfpsjsctptlst, csmctlst, csmgmlst);
    // Each series goes through the same step as a single announcement, so each writes a pane of
    // its own. Entries without contest info are skipped.
    for (const auto &s : psscrctlst)
        if (s && s->cntinfo)
            selfPart_PsScr(s->cntinfo->qxcnt_seqid, s->cntinfo->qxcnt_CtRound, s->gmlst_1, s->gmlst_2, s->gmlst_3);
    for (const auto &s : grpscrctlst)
        if (s && s->cntinfo)
            selfPart_GrpScr(*s->cntinfo, s->gmlst_1, s->gmlst_2);
    if (m_Self) {
        // Borrowed pointers without the nulls. The call is made for an empty list too, and the
        // vector is gone when this block ends.
        std::vector<const TKZQXCntUserJSClrPtInfo *> own;
        for (const auto &e : selfpsjsctptlst)
            if (e)
                own.push_back(e.get());
        m_Self->ini_SelfJsCntInfo(&own);
    }
    // Runs after the user's own knockout pairings are loaded, and also when there is no m_Self or
    // m_Mng.
    for (int32_t k = 0; k < JS_KIND_COUNT; ++k)
        rfsh_SelfJsCntBtn(k);
    if (!m_Mng)
        return;
    // One pane batch of all knockout series, one of all club contests.
    QString series;
    for (TKZQXContestInfo *root : m_Mng->get_AllJSInfo()) {
        const std::vector<TKZQXContestInfo *> subs = m_Mng->get_AllJSSubInfo(root->qxcnt_seqid, true);
        const QList<TKZQXContestInfo *> l(subs.begin(), subs.end());
        series += TKZWebMsgUtil::getJSCntHtmlStr(root, &l);
    }
    // With no series there is no text, and then no pane is written; the clubs below are treated
    // alike.
    if (!series.isEmpty())
        m_Host->write_ZonePane(series);
    QString clubs;
    for (TKZQXContestInfo *c : m_Mng->get_AllCsmCntBSCInfo())
        clubs += TKZWebMsgUtil::get_CsmCntHtmlStr<TKZQXCsmCntClrInfo>(c);
    if (!clubs.isEmpty())
        m_Host->write_ZonePane(clubs);
}
