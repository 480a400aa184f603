// Contest and club records in the layouts the client's record readers expect.
#include "CStandinCntRecords.h"

#include "CDbListStrPkg.h"
#include "CKZGpFundMnger.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCsmUsSort.h"
#include "CKZQXGroupListMng.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZUserGroup.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace standin_cnt {

namespace {

// Builds a flat sequence with one text item per entry, in list order. An empty list still yields a
// sequence, with no items, so the record that holds it keeps its item count.
TSeqPtr texts(const QStringList &list)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (const QString &t : list)
        q->add(ser_Str(t));
    return q;
}

// The values of a keyed container (std::map or the ordered map), each written by the writer.
template <class Map, class Writer> TSeqPtr wr_Values(const Map &map, Writer &&writer)
{
    // Only the values are sent, in the map's iteration order; the keys are dropped. Each value is
    // dereferenced, so the map must hold no null entry.
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (const auto &it : map)
        q->add(writer(*it.second));
    return q;
}

// A 64-bit count on a 32-bit item: clamped.
qint32 clamp32(qint64 v)
{
    // The explicit qint64 makes the comparison run in 64 bits, before the cast narrows the result.
    // A count of 3000000000 becomes 2147483647 instead of wrapping to a negative number.
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Appends the nine items, positions 0 to 8, that personal and team level records share. They go
// straight into the caller's sequence, not into a nested one, so an item added here shifts the
// lists both callers append after it.
void add_JsLevelHead(TTENRONETSERSequenceObject &s, const TKZQXContestInfo &c)
{
    s.add(ser_Str(c.qxcnt_seqid));
    s.add(ser_Bool(c.qxcnt_Isactive));
    s.add(ser_Str(c.qxcnt_allinfo));
    s.add(ser_Int(c.qxcnt_usercount));
    s.add(ser_Int(c.qxcnt_nowstage));
    s.add(ser_Int(c.qxcnt_CtRound));
    s.add(ser_Bool(c.qxcnt_stg_Isactive));
    s.add(ser_Bool(c.qxcnt_ctn_Isactive));
    s.add(ser_Bool(c.qxcnt_game_Isactive));
}

// A score-contest game's 16 items from its id on.
void add_ScrGame(TTENRONETSERSequenceObject &s, const TKZQXGameInfo &g, bool withIdAndRoom)
{
    // wr_QXGameInfo passes false because it has already written the game id and room itself. The
    // call then appends 14 items instead of 16.
    if (withIdAndRoom) {
        s.add(ser_Str(g.qxgm_seqid));
        s.add(ser_Int(g.qxgm_rmid));
    }
    // The two players follow as two runs of five items in the same order: id, nickname, score,
    // ctry, group. The result fields come after both.
    s.add(ser_Str(g.qxgm_fstusid));
    s.add(ser_Str(g.qxgm_fstusnick));
    s.add(ser_Int(g.qxgm_fstusscore));
    s.add(ser_Int(g.qxgm_fstusctry));
    s.add(ser_Int(g.qxgm_fstusgroup));
    s.add(ser_Str(g.qxgm_sctusid));
    s.add(ser_Str(g.qxgm_sctusnick));
    s.add(ser_Int(g.qxgm_sctusscore));
    s.add(ser_Int(g.qxgm_sctusctry));
    s.add(ser_Int(g.qxgm_sctusgroup));
    s.add(ser_Bool(g.qxgm_us1IsFirst));
    s.add(ser_Int(g.qxgm_status));
    s.add(ser_Int(g.qxgm_winner));
    s.add(ser_Str(g.qxgm_winscore));
}

// The frame common to both knockout series: four items of the root contest, then at position 4 the
// list of its levels. The level writer passed in is the only difference between the personal and
// the team form.
template <class Data, class Writer> TSeqPtr wr_JsData(const Data &d, Writer &&level)
{
    // The root contest is dereferenced unchecked, so cntinfo must be set before a series is
    // written.
    const TKZQXContestInfo &root = *d.cntinfo;
    return ser_Seq(ser_Str(root.qxcnt_seqid), ser_Str(root.qxcnt_allinfo), ser_Str(root.qxcnt_stginfo),
                   ser_Bool(root.qxcnt_allover), wr_List(d.ctslist, level));
}

} // namespace

// ---- official contests ---------------------------------------------------------------

TSeqPtr wr_UsVsTableInfo(const TKZQXCntUsVsTableInfo &v)
{
    // 14 items, with four per player: id, nickname, group, score. wr_CsmUsVsTableInfo writes the
    // same class in another layout, so the two can't stand in for each other.
    return ser_Seq(ser_Str(v.usvt_gmid), ser_Str(v.usvt_usid_1), ser_Str(v.usvt_usnick_1), ser_Int(v.usvt_usgrpid_1),
                   ser_Int(v.usvt_usscr_1), ser_Str(v.usvt_usid_2), ser_Str(v.usvt_usnick_2), ser_Int(v.usvt_usgrpid_2),
                   ser_Int(v.usvt_usscr_2), ser_Bool(v.usvt_usaIsFirst), ser_Int(v.usvt_gmstus), ser_Int(v.usvt_winner),
                   ser_Str(v.usvt_resscr), ser_Str(v.usvt_otherinfo));
}

TSeqPtr wr_PsCntVtbInfo(const TKZQXContestInfo &c)
{
    auto s = ser_Seq();
    add_JsLevelHead(*s, c);
    // The pairings become item 9, right behind the nine head items.
    s->add(wr_Values(c.USVTInfo_LstMap, wr_UsVsTableInfo));
    return s;
}

TSeqPtr wr_GrpCntVtbInfo(const TKZQXContestInfo &c)
{
    auto s = ser_Seq();
    add_JsLevelHead(*s, c);
    // The team level has one list more than the personal one: the units are item 9 and the
    // pairings move to item 10. The two adds must keep this order.
    s->add(wr_List(c.UntJsGrp_Lst, wr_UntJSGrpInfo));
    s->add(wr_Values(c.GRPVTInfo_LstMap, wr_GrpVsTableInfo));
    return s;
}

TSeqPtr wr_PSJSCntData(const TKZQXCntData_PSJSCnt &d)
{
    return wr_JsData(d, wr_PsCntVtbInfo);
}

TSeqPtr wr_GrpJSCntData(const TKZQXCntData_GrpJSCnt &d)
{
    return wr_JsData(d, wr_GrpCntVtbInfo);
}

TSeqPtr wr_UserJSClrPtInfo(const TKZQXCntUserJSClrPtInfo &u)
{
    // 16 items, the last a whole pairing record nested as its own sequence. cuser_vtbinfo is
    // dereferenced unchecked, so a user without a pairing still needs an object there.
    return ser_Seq(ser_Str(u.jsseq_id), ser_Str(u.cntseq_id), ser_Str(u.cuser_id), ser_Str(u.cuser_nick),
                   ser_Int(u.cuser_score), ser_Int(u.cuser_winct_all), ser_Int(u.cuser_filct_all),
                   ser_Int(u.cuser_stfct_all), ser_Int(u.cuser_winct_stg), ser_Int(u.cuser_filct_stg),
                   ser_Int(u.cuser_stfct_stg), ser_Int(u.cuser_ctscr), ser_Int(u.cuser_ctrank),
                   ser_Bool(u.cuser_isctactv), ser_Int(u.cuser_inlosstg), wr_UsVsTableInfo(*u.cuser_vtbinfo));
}

TSeqPtr wr_UntJSGrpInfo(const TKZQXCntUntJSGrpInfo &g)
{
    return ser_Seq(ser_Int(g.group_id), ser_Str(g.group_name), ser_Int(g.branch_id), ser_Str(g.branch_name),
                   ser_Int(g.group_nowscore), ser_Int(g.group_nowseq));
}

TSeqPtr wr_GrpVsTableInfo(const TKZQXCntGrpVsTableInfo &v)
{
    // 14 items like the personal pairing, but the round comes second and each side has two names,
    // of the group and of the branch, ahead of its score.
    return ser_Seq(ser_Str(v.gpvt_seqid), ser_Int(v.gpvt_ctrnd), ser_Int(v.gpvt_grpid_1), ser_Str(v.gpvt_grpname_1),
                   ser_Str(v.gpvt_bchname_1), ser_Int(v.gpvt_gpscr_1), ser_Int(v.gpvt_grpid_2),
                   ser_Str(v.gpvt_grpname_2), ser_Str(v.gpvt_bchname_2), ser_Int(v.gpvt_gpscr_2),
                   ser_Int(v.gpvt_gmstus), ser_Int(v.gpvt_winner), ser_Str(v.gpvt_resscr), ser_Str(v.gpvt_otherinfo));
}

TSeqPtr wr_ScrGameInfo(const TKZQXGameInfo &g)
{
    // The game id is item 0 here, so this is the 16-item form that the score contest lists nest,
    // one sequence per game.
    auto s = ser_Seq();
    add_ScrGame(*s, g, true);
    return s;
}

TSeqPtr wr_QXGameInfo(const TKZQXGameInfo &g)
{
    // Four leading items, the 14 shared ones and a closing text make 19: the game id is item 2,
    // the first player's id item 4 and qxgm_vstbinfo item 18. The empty text holds position 0 so
    // that the rest line up.
    auto s = ser_Seq(ser_Str(QString()), ser_Str(g.qxgm_cntseqid), ser_Str(g.qxgm_seqid), ser_Int(g.qxgm_rmid));
    add_ScrGame(*s, g, false);
    s->add(ser_Str(g.qxgm_vstbinfo));
    return s;
}

TSeqPtr wr_PSScrCntData(const TKZQXCntData_PSScrCnt &d)
{
    // The three game lists are separate items at positions 2, 3 and 4. An empty one is still
    // written as an empty sequence, otherwise a later list would be taken for an earlier one.
    return ser_Seq(ser_Str(d.cntinfo->qxcnt_seqid), ser_Int(d.cntinfo->qxcnt_CtRound),
                   wr_List(d.gmlst_1, wr_ScrGameInfo), wr_List(d.gmlst_2, wr_ScrGameInfo),
                   wr_List(d.gmlst_3, wr_ScrGameInfo));
}

TSeqPtr wr_DBScrCntData(const TKZQXCntData_DBScrCnt &d)
{
    // There is a single game, and its items are appended flat behind the contest id instead of
    // being nested: 17 items, with the game id at position 1. Both cntinfo and gminfo must be set.
    auto s = ser_Seq(ser_Str(d.cntinfo->qxcnt_seqid));
    add_ScrGame(*s, *d.gminfo, true);
    return s;
}

TSeqPtr wr_CntGroupPtInfo(const TKZQXCntGroupPtInfo &g)
{
    // One meeting of two units: four items for each side, the winner at position 9, and at
    // position 10 the individual games in the 16-item form.
    return ser_Seq(ser_Str(g.gpscrct_vtpid), ser_Int(g.gpscrct_gpid_1), ser_Str(g.gpscrct_gpnm_1),
                   ser_Int(g.gpscrct_gpbchid_1), ser_Str(g.gpscrct_gpbchnm_1), ser_Int(g.gpscrct_gpid_2),
                   ser_Str(g.gpscrct_gpnm_2), ser_Int(g.gpscrct_gpbchid_2), ser_Str(g.gpscrct_gpbchnm_2),
                   ser_Int(g.gpscrct_winner), wr_List(g.gpscrct_cntlist, wr_ScrGameInfo));
}

TSeqPtr wr_GRPScrCntData(const TKZQXCntData_GRPScrCnt &d)
{
    // Unlike the personal score contest, this one carries an activity flag at position 2 and just
    // two lists, whose elements are unit meetings that hold games in turn.
    return ser_Seq(ser_Str(d.cntinfo->qxcnt_seqid), ser_Int(d.cntinfo->qxcnt_CtRound),
                   ser_Bool(d.cntinfo->qxcnt_ctn_Isactive), wr_List(d.gmlst_1, wr_CntGroupPtInfo),
                   wr_List(d.gmlst_2, wr_CntGroupPtInfo));
}

TSeqPtr wr_CsmCntUserInfo(const TKZQXCsmCntUserInfo &u)
{
    // The short, six-item form of a class that wr_CsmCntRgsUserInfo writes with 14. The positions
    // part at item 2, which is csmctuser_ctyid here and csmctuser_appwhich there.
    return ser_Seq(ser_Str(u.csmctuser_id), ser_Str(u.csmctuser_nick), ser_Int(u.csmctuser_ctyid),
                   ser_Int(u.csmctuser_grpid), ser_Int(u.csmctuser_score), ser_Int(u.csmctuser_seqnum));
}

TSeqPtr wr_CtRgsStsInfo(const TQxCtRgsStsInfo &r)
{
    return ser_Seq(ser_Int(r.rgs_id), ser_Int(r.rgs_nowct), ser_Int(r.rgs_rstct));
}

TSeqPtr wr_CntGroupPtPInfo(const TKZQXCntGroupPtPInfo &p)
{
    // The user list stays one nested item at position 6, so its length doesn't alter the size of
    // the record.
    return ser_Seq(ser_Str(p.ctgrp_ctid_js), ser_Str(p.ctgrp_ctid_clrct), ser_Int(p.ctgrp_cntstus),
                   ser_Int(p.ctgrp_dout_stage), ser_Int(p.ctgrp_cntowseq), ser_Int(p.ctgrp_gpcntset),
                   texts(p.ctgrp_uslst));
}

// ---- club-organised contests ---------------------------------------------------------

TSeqPtr wr_CsmContestInfo(const TKZQXContestInfo &c)
{
    // 22 flat items. The class is the one the knockout writers use for a level, but the layout is
    // unrelated: qxcnt_allinfo is item 14 here and item 2 there.
    return ser_Seq(ser_Str(c.qxcnt_seqid), ser_Str(c.qxcnt_csm_ownusnick), ser_Str(c.qxcnt_name), ser_Int(c.qxcnt_type),
                   ser_Int(c.qxcnt_chstype), ser_Str(c.qxcnt_bgdate), ser_Str(c.qxcnt_bgtime),
                   ser_Int(c.qxcnt_usercount), ser_Int(c.qxcnt_csm_usvtbmrk), ser_Bool(c.qxcnt_csm_gpodrmd),
                   ser_Bool(c.qxcnt_isfullscreen), ser_Bool(c.qxcnt_gocanjudge), ser_Int(c.qxcnt_csm_maxct),
                   ser_Int(c.qxcnt_tplevel), ser_Str(c.qxcnt_allinfo), ser_Str(c.qxcnt_stginfo),
                   ser_Bool(c.qxcnt_csm_ovbystg), ser_Int(c.qxcnt_nowstage), ser_Int(c.qxcnt_CtRound),
                   ser_Bool(c.qxcnt_stg_Isactive), ser_Bool(c.qxcnt_selfinct), ser_Bool(c.qxcnt_canrgsmore));
}

TSeqPtr wr_GmTmMng(const TKZHanvoGmTmMng &t)
{
    return ser_Seq(ser_Int(t.tm_all), ser_Int(t.tm_stp), ser_Int(t.tm_scnd), ser_Int(t.tm_scount));
}

TSeqPtr wr_CsmCntRwdInfo(const TKZQXCsmCntRwdInfo &r)
{
    return ser_Seq(ser_Int(r.rwd_seq), ser_Int(r.rwd_cop), ser_Int(r.rwd_dmd));
}

TSeqPtr wr_CsmCntRwdMng(const TKZQXCsmCntRwdMng &m)
{
    // The rewards follow the two flags in the order of the map's keys. Each carries its own
    // rwd_seq, since wr_Values does not send the key.
    return ser_Seq(ser_Bool(m.Is_RwdToGrpAll), ser_Bool(m.Is_RwdRulVad), wr_Values(m.Rwd_ListMap, wr_CsmCntRwdInfo));
}

TSeqPtr wr_CsmCntRgsRstnInfo(const TKZQXCsmCntRgsRstnInfo &r)
{
    return ser_Seq(ser_Int(r.csmctrgs_mark), texts(r.csmctrgs_dsc));
}

TSeqPtr wr_CsmCntJnVntInfo(const TKZQXCsmCntJnVntInfo &j)
{
    // csmctjvt_count is wider than the item that carries it, so it goes out clamped: beyond the
    // 32-bit range the receiver gets the limit, not the true figure.
    return ser_Seq(ser_Str(j.csmctjvt_userid), ser_Str(j.csmctjvt_usernick), ser_Int(clamp32(j.csmctjvt_count)),
                   ser_Str(j.csmctjvt_asgnwin));
}

TSeqPtr wr_CsmCntRgsUserInfo(const TKZQXCsmCntUserInfo &u)
{
    return ser_Seq(ser_Str(u.csmctuser_id), ser_Str(u.csmctuser_nick), ser_Str(u.csmctuser_appwhich),
                   ser_Int(u.csmctuser_ctyid), ser_Int(u.csmctuser_grpid), ser_Int(u.csmctuser_wincunt),
                   ser_Int(u.csmctuser_losscunt), ser_Int(u.csmctuser_sdofcunt), ser_Int(u.csmctuser_dsntcunt),
                   ser_Int(u.csmctuser_score), ser_Int(u.csmctuser_seqnum), ser_Int(u.csmctuser_pgnowst),
                   ser_Int(u.csmctuser_pghisst), ser_Int(u.csmctuser_status));
}

TSeqPtr wr_CsmUsVsTableInfo(const TKZQXCntUsVsTableInfo &v)
{
    // 15 items: the round is added at position 1, and each player has usvt_usctyid in place of a
    // score. From there on the positions differ from wr_UsVsTableInfo; usvt_winner is item 12 here
    // and item 11 there.
    return ser_Seq(ser_Str(v.usvt_gmid), ser_Int(v.usvt_ctrnd), ser_Str(v.usvt_usid_1), ser_Str(v.usvt_usnick_1),
                   ser_Int(v.usvt_usctyid_1), ser_Int(v.usvt_usgrpid_1), ser_Str(v.usvt_usid_2),
                   ser_Str(v.usvt_usnick_2), ser_Int(v.usvt_usctyid_2), ser_Int(v.usvt_usgrpid_2),
                   ser_Bool(v.usvt_usaIsFirst), ser_Int(v.usvt_gmstus), ser_Int(v.usvt_winner), ser_Str(v.usvt_resscr),
                   ser_Str(v.usvt_otherinfo));
}

TSeqPtr wr_DbListStrPkg(const TDbListStrPkg &p)
{
    // The extra level is deliberate in the layout: a row of "a" and "b" is a sequence whose only
    // item is a sequence of both texts, not a sequence of two texts.
    return ser_Seq(texts(p.str_list));
}

TSeqPtr wr_CsmCntClrInfo(const TKZQXCsmCntClrInfo &c)
{
    // 29 plain items at positions 0 to 28, followed by eight nested ones, 37 in all.
    // qxcsmct_owusfund is sent as decimal text, so it needs no clamping to a 32-bit item.
    auto s = ser_Seq(ser_Str(c.qxcsmct_seqid), ser_Str(c.qxcsmct_owusernick), ser_Int(c.qxcsmct_owusercty),
                     ser_Int(c.qxcsmct_owusergrp), ser_Str(c.qxcsmct_name), ser_Int(c.qxcsmct_cttype),
                     ser_Int(c.qxcsmct_chstype), ser_Int(c.qxcsmct_stdoffopk), ser_Int(c.qxcsmct_setcount),
                     ser_Str(c.qxcsmct_gporder), ser_Int(c.qxcsmct_rndcount), ser_Int(c.qxcsmct_rstfee),
                     ser_Str(QString::number(c.qxcsmct_owusfund)), ser_Str(c.qxcsmct_owasgwin),
                     ser_Bool(c.qxcsmct_pmtjnvnt), ser_Int(c.qxcsmct_injetmin), ser_Str(c.qxcsmct_allnote),
                     ser_Str(c.qxcsmct_stgnote), ser_Str(c.qxcsmct_winner), ser_Str(c.qxcsmct_winscr),
                     ser_Bool(c.qxcsmct_ovbystg), ser_Int(c.qxcsmct_nowstage), ser_Int(c.qxcsmct_nowround),
                     ser_Bool(c.qxcsmct_stgisactive), ser_Int(c.qxcsmct_gdbrgsstus), ser_Int(c.qxcsmct_mngvdst),
                     ser_Bool(c.qxcsmct_NdRgsAttInfo), ser_Str(c.qxcsmct_NdIsRTmGm), ser_Int(c.qxcsmct_plgdwtns));
    // The nested items take positions 29 to 36 in the order of these adds. The time rule and the
    // reward record are dereferenced unchecked and must exist; the lists and maps may be empty.
    s->add(wr_GmTmMng(*c.qxcsmct_tmrule));
    s->add(wr_CsmCntRwdMng(*c.qxcsmct_rwdmng));
    s->add(texts(c.qxcsmct_gpnmlist));
    s->add(wr_List(c.qxcsmct_rrgslist, wr_CsmCntRgsRstnInfo));
    s->add(wr_Values(c.qxcsmct_jnvtmap, wr_CsmCntJnVntInfo));
    s->add(wr_Values(c.qxcsmct_usermap, wr_CsmCntRgsUserInfo));
    s->add(wr_List(c.qxcsmct_hisvtlist, wr_CsmUsVsTableInfo));
    s->add(wr_List(c.qxcsmct_usgmvtlist, wr_DbListStrPkg));
    return s;
}

// ---- clubs ---------------------------------------------------------------------------

TSeqPtr wr_GrpInfo(const KZUsGrp_GrpInfo &g)
{
    // The three vtcount items sit between the user count and the creation date, which puts the
    // date at position 9 and the image index at 10.
    return ser_Seq(ser_Int(g.qxgrp_id), ser_Str(g.qxgrp_name), ser_Str(g.qxgrp_note), ser_Str(g.qxgrp_crtusid),
                   ser_Str(g.qxgrp_crtusname), ser_Int(g.qxgrp_usercount), ser_Int(g.qxgrp_govtcount),
                   ser_Int(g.qxgrp_ccvtcount), ser_Int(g.qxgrp_icvtcount), ser_Str(g.qxgrp_crtdate),
                   ser_Int(g.qxgrp_imgidx));
}

TSeqPtr wr_GrpInfoWithChmp(const KZUsGrp_GrpInfo &g)
{
    // Without the vtcount items the creation date moves up to position 6 and the image index to 7;
    // the championship list closes the record at 8. Keep the two club layouts apart when adding a
    // field.
    return ser_Seq(ser_Int(g.qxgrp_id), ser_Str(g.qxgrp_name), ser_Str(g.qxgrp_note), ser_Str(g.qxgrp_crtusid),
                   ser_Str(g.qxgrp_crtusname), ser_Int(g.qxgrp_usercount), ser_Str(g.qxgrp_crtdate),
                   ser_Int(g.qxgrp_imgidx), wr_List(g.qxgrp_chmplist, wr_GrpChmpObj));
}

TSeqPtr wr_GrpChmpObj(const KZUsGrp_ChmpObj &c)
{
    return ser_Seq(ser_Int(c.chstype), ser_Int(c.cntlev), ser_Int(c.chmpcts));
}

TSeqPtr wr_GrpUnit(const KZUsGrp_GUnit &u)
{
    // The score contest entry at position 5 is a single record that is always written. The
    // knockout entries at position 6 are a list, empty when the unit has none.
    return ser_Seq(ser_Int(u.gunit_id), ser_Str(u.gunit_name), ser_Str(u.gunit_mngusid), ser_Int(u.gunit_level),
                   ser_Int(u.gunit_chstype), wr_CntGroupPtPInfo(u.gunit_cnt_scr),
                   wr_Values(u.gunit_cnt_jsmap, wr_CntGroupPtPInfo));
}

TSeqPtr wr_GrpUser(const KZUsGrp_GUser &u)
{
    return ser_Seq(ser_Str(u.guser_id), ser_Str(u.guser_name), ser_Int(u.guser_gunit), ser_Int(u.guser_type),
                   ser_Int(u.guser_sex), ser_Int(u.guser_scoreGO), ser_Int(u.guser_scoreCC), ser_Int(u.guser_scoreIC),
                   ser_Bool(u.guser_acgrpct));
}

TSeqPtr wr_GrpAppOrVte(const KZUsGrp_AppOrVteInfo &a)
{
    return ser_Seq(ser_Int(a.qxapvt_gp_id), ser_Str(a.qxapvt_user_id), ser_Str(a.qxapvt_user_nick),
                   ser_Str(a.qxapvt_ope_desc), ser_Str(a.qxapvt_opedate));
}

TSeqPtr wr_GrpDspMnyObj(const TKZQXGroupDspMnyObj &d)
{
    // dpmny_count travels as text, not as a number, and the users concerned are one nested list at
    // the end.
    return ser_Seq(ser_Int(d.dpmny_mytp), ser_Str(d.dpmny_count), ser_Str(d.dpmny_dttm), ser_Str(d.dpmny_opuser),
                   ser_Str(d.dpmny_comm), ser_Str(d.dpmny_note), texts(d.dpmny_uslst));
}

TSeqPtr wr_BchUsGmInfo(const TKZBchUsGmInfo &g)
{
    return ser_Seq(ser_Str(g.cntgm_id), ser_Str(g.bchus_id), ser_Str(g.bchus_nick), ser_Str(g.chgus_id),
                   ser_Str(g.chgus_nick), ser_Int(g.gmwinner), ser_Str(g.gmscr));
}

TSeqPtr wr_BchCntGmInfo(const TKZBchCntGmInfo &r)
{
    // The middle level of the branch result: wr_GrpBchCntClrInfo lists these rounds, and each
    // round lists its games through wr_BchUsGmInfo. Both lists come from maps and keep the map
    // order.
    return ser_Seq(ser_Int(r.cnt_rnd), ser_Str(r.chg_bchnm), ser_Int(r.chg_grpid), ser_Int(r.gmwinner),
                   wr_Values(r.usscr_map, wr_BchUsGmInfo));
}

TSeqPtr wr_GrpBchCntClrInfo(const TKZGrpBchCntClrInfo &c)
{
    return ser_Seq(ser_Str(c.qxcnt_id), ser_Int(c.bch_id), ser_Str(c.bch_name), ser_Int(c.bch_score),
                   ser_Int(c.bch_nowseq), wr_Values(c.bchrdgm_map, wr_BchCntGmInfo));
}

TSeqPtr wr_BnchCntScrHisInfo(const TKZBnchCntScrHisInfo &h)
{
    // 18 items. After the six that describe the branch come three championship counts, then win,
    // fail and stand-off for each of ScrCnt, JSCnt and OthCnt in turn. All are integers, so a
    // swapped pair would go unnoticed by type.
    return ser_Seq(ser_Int(h.branchId), ser_Str(h.branchName), ser_Str(h.branchMngID), ser_Str(h.branchMngName),
                   ser_Int(h.branchLevel), ser_Int(h.branchType), ser_Int(h.ChmpCount_ScrCnt),
                   ser_Int(h.ChmpCount_JSCnt), ser_Int(h.ChmpCount_OthCnt), ser_Int(h.ScrCntCout_Win),
                   ser_Int(h.ScrCntCout_Fail), ser_Int(h.ScrCntCout_Stdoff), ser_Int(h.JSCntCout_Win),
                   ser_Int(h.JSCntCout_Fail), ser_Int(h.JSCntCout_Stdoff), ser_Int(h.OthCntCout_Win),
                   ser_Int(h.OthCntCout_Fail), ser_Int(h.OthCntCout_Stdoff));
}

TSeqPtr wr_GrpCntHisInfo(const TKZGrpCntHisInfo &h)
{
    // The nine championship counts run by contest sort first and by GO, CC, IC within it:
    // ChmpCount_JSCnt_GO is item 4. The branch histories follow as a list at position 10.
    return ser_Seq(ser_Int(h.Group_ID), ser_Int(h.ChmpCount_ScrCnt_GO), ser_Int(h.ChmpCount_ScrCnt_CC),
                   ser_Int(h.ChmpCount_ScrCnt_IC), ser_Int(h.ChmpCount_JSCnt_GO), ser_Int(h.ChmpCount_JSCnt_CC),
                   ser_Int(h.ChmpCount_JSCnt_IC), ser_Int(h.ChmpCount_OthCnt_GO), ser_Int(h.ChmpCount_OthCnt_CC),
                   ser_Int(h.ChmpCount_OthCnt_IC), wr_Values(h.bchscrhis_map, wr_BnchCntScrHisInfo));
}

} // namespace standin_cnt
