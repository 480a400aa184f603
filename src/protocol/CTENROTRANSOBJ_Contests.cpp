/*
 * Turns the Sequences that carry contests into records: levels of knockout series, score-contest
 * rounds, pairings, registrations and the club-organised contests with their rewards and
 * registrants. Nearly every reader fills a default record through keep_Record and keeps what it
 * got before the first unreadable item; trs_SERSeqToQXGameInfo is strict and gives null instead.
 * Small readers serve the larger ones, which copy down ids that the inner records do not carry.
 * Some readers fetch their list items before anything else, which turns a record lacking them into
 * a plain default record. The list routines at the end apply one reader to each element.
 */
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCsmUsSort.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CTENROTRANSOBJ.h"
#include "CTENROTRANSOBJ_Read.h"

namespace trs_contests {

using trsread::each_Record;
using trsread::keep_Record;
using TSeq = TTENRONETSERSequenceObject;

// Items 0-8 shared by the two knockout level layouts.
void read_JsLevelHead(const TSeq &s, TKZQXContestInfo &c)
{
    // Both level layouts must keep these nine positions alike, and their own lists start at item
    // 9. An unreadable item here ends the caller's reading too, so whatever the caller does after
    // this call is skipped.
    c.qxcnt_seqid = s.get_Str(0);
    c.qxcnt_Isactive = s.get_Bool(1);
    c.qxcnt_allinfo = s.get_Str(2);
    c.qxcnt_usercount = s.get_Int(3);
    c.qxcnt_nowstage = s.get_Int(4);
    c.qxcnt_CtRound = s.get_Int(5);
    c.qxcnt_stg_Isactive = s.get_Bool(6);
    c.qxcnt_ctn_Isactive = s.get_Bool(7);
    c.qxcnt_game_Isactive = s.get_Bool(8);
}

// The fields of a score-contest game from item `at` on (16 items).
void read_ScrGame(const TSeq &s, int at, TKZQXGameInfo &g)
{
    // The offset lets one layout serve two records: trs_SERSeqToScrGameInfo passes 0, and
    // trs_SERSeqToDBScrCntData passes 1 because the contest id comes first. The winner is thus at
    // item 14 in the former and 15 in the latter. The contest id and the round are not among these
    // items; callers set them where they are known.
    g.qxgm_seqid = s.get_Str(at + 0);
    g.qxgm_rmid = s.get_Int(at + 1);
    g.qxgm_fstusid = s.get_Str(at + 2);
    g.qxgm_fstusnick = s.get_Str(at + 3);
    g.qxgm_fstusscore = s.get_Int(at + 4);
    g.qxgm_fstusctry = s.get_Int(at + 5);
    g.qxgm_fstusgroup = s.get_Int(at + 6);
    g.qxgm_sctusid = s.get_Str(at + 7);
    g.qxgm_sctusnick = s.get_Str(at + 8);
    g.qxgm_sctusscore = s.get_Int(at + 9);
    g.qxgm_sctusctry = s.get_Int(at + 10);
    g.qxgm_sctusgroup = s.get_Int(at + 11);
    g.qxgm_us1IsFirst = s.get_Bool(at + 12);
    g.qxgm_status = s.get_Int(at + 13);
    g.qxgm_winner = s.get_Int(at + 14);
    g.qxgm_winscore = s.get_Str(at + 15);
}

// A knockout series root with its level contests, read by the level reader.
template <class Data, class LevelReader>
std::unique_ptr<Data> read_JsData(const TTENRONETSERObject *obj, LevelReader &&level)
{
    // Shared by the personal and the group series, which differ only in the Data type and the
    // reader of one level. Data must be built with its cntinfo already in place, as it is
    // dereferenced at once, and the level reader must return a record, as its result is used
    // without a check.
    return keep_Record<Data>(obj, [&](const TSeq &s, Data &d) {
        TKZQXContestInfo &root = *d.cntinfo;
        root.qxcnt_seqid = s.get_Str(0);
        root.qxcnt_allinfo = s.get_Str(1);
        root.qxcnt_stginfo = s.get_Str(2);
        root.qxcnt_allover = s.get_Bool(3);
        each_Record(s.get_Seq(4), [&](const TTENRONETSERObject *el) {
            auto lv = level(el);
            // Levels do not carry the id of their series, so each gets it from the root. That
            // works because item 0 is read before the level list; the level is moved into ctslist
            // only after it has been linked.
            lv->qxcnt_prntseqid = root.qxcnt_seqid;
            d.ctslist.push_back(std::move(lv));
        });
    });
}

} // namespace trs_contests

// ---- official contests ---------------------------------------------------------------

std::unique_ptr<TKZQXCntUsVsTableInfo> trs_SERSeqToUsVsTableInfo(const TTENRONETSERObject *obj)
{
    // The official pairing layout: each side takes four items, id, nick, group and score, at 1-4
    // and 5-8. The club layout in trs_SERSeqToCsmUsVsTableInfo fills the same type from other
    // positions, so the reader must be picked by the message, not by the result type.
    return trsread::keep_Record<TKZQXCntUsVsTableInfo>(obj, [](const auto &s, TKZQXCntUsVsTableInfo &v) {
        v.usvt_gmid = s.get_Str(0);
        v.usvt_usid_1 = s.get_Str(1);
        v.usvt_usnick_1 = s.get_Str(2);
        v.usvt_usgrpid_1 = s.get_Int(3);
        v.usvt_usscr_1 = s.get_Int(4);
        v.usvt_usid_2 = s.get_Str(5);
        v.usvt_usnick_2 = s.get_Str(6);
        v.usvt_usgrpid_2 = s.get_Int(7);
        v.usvt_usscr_2 = s.get_Int(8);
        v.usvt_usaIsFirst = s.get_Bool(9);
        v.usvt_gmstus = s.get_Int(10);
        v.usvt_winner = s.get_Int(11);
        v.usvt_resscr = s.get_Str(12);
        v.usvt_otherinfo = s.get_Str(13);
    });
}

std::unique_ptr<TKZQXContestInfo> trs_SERSeqToPsCntVtbInfo(const TTENRONETSERObject *obj)
{
    // The head is read first here, unlike in trs_SERSeqToGrpCntVtbInfo. A level without item 9
    // therefore keeps its id, rounds and flags, and only upd_USVtInfo is not reached.
    return trsread::keep_Record<TKZQXContestInfo>(obj, [](const auto &s, TKZQXContestInfo &c) {
        trs_contests::read_JsLevelHead(s, c);
        std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> vts;
        trsread::each_Record(s.get_Seq(9),
                             [&](const TTENRONETSERObject *el) { vts.push_back(trs_SERSeqToUsVsTableInfo(el)); });
        // vts owns the pairings and view merely borrows them for the call below. Both end with the
        // lambda, so the contest must not hold on to these pointers.
        std::vector<const TKZQXCntUsVsTableInfo *> view;
        for (const auto &v : vts)
            view.push_back(v.get());
        c.upd_USVtInfo(view);
    });
}

std::unique_ptr<TKZQXContestInfo> trs_SERSeqToGrpCntVtbInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXContestInfo>(obj, [](const auto &s, TKZQXContestInfo &c) {
        // Both lists are fetched before the head, so a level lacking either one comes back as the
        // default record, without even its id. In the other direction, a head that breaks off at
        // item 4 keeps items 0-3 and leaves both lists unapplied.
        const TTENRONETSERSequenceObject &teams = s.get_Seq(9);
        const TTENRONETSERSequenceObject &pairs = s.get_Seq(10);
        trs_contests::read_JsLevelHead(s, c);
        std::vector<std::unique_ptr<TKZQXCntUntJSGrpInfo>> tl;
        std::vector<std::unique_ptr<TKZQXCntGrpVsTableInfo>> pl;
        trsread::each_Record(teams, [&](const TTENRONETSERObject *el) { tl.push_back(trs_SERSeqToUntJSGrpInfo(el)); });
        trsread::each_Record(pairs,
                             [&](const TTENRONETSERObject *el) { pl.push_back(trs_SERSeqToGrpVsTableInfo(el)); });
        std::vector<const TKZQXCntUntJSGrpInfo *> tv;
        for (const auto &t : tl)
            tv.push_back(t.get());
        std::vector<const TKZQXCntGrpVsTableInfo *> pv;
        for (const auto &p : pl)
            pv.push_back(p.get());
        // Teams and pairings are fully read before the contest is touched, so it never receives
        // one list while the other is still being read. tl and pl own the records until the lambda
        // ends.
        c.reset_GrpPtpLst(tv);
        c.reset_GRPVtInfo(pv);
    });
}

std::unique_ptr<TKZQXCntData_PSJSCnt> trs_SERSeqToPSJSCntData(const TTENRONETSERObject *obj)
{
    // The result is the series root in cntinfo and one contest per level in ctslist, each level
    // holding the pairings of single players.
    return trs_contests::read_JsData<TKZQXCntData_PSJSCnt>(obj, trs_SERSeqToPsCntVtbInfo);
}

std::unique_ptr<TKZQXCntData_GrpJSCnt> trs_SERSeqToGrpJSCntData(const TTENRONETSERObject *obj)
{
    // Same walk as the personal series, but the levels come from the reader that demands both the
    // team and the pairing list. A level without them still takes a place in ctslist, as a default
    // contest linked to the root.
    return trs_contests::read_JsData<TKZQXCntData_GrpJSCnt>(obj, trs_SERSeqToGrpCntVtbInfo);
}

std::unique_ptr<TKZQXCntUserJSClrPtInfo> trs_SERSeqToUserJSClrPtInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCntUserJSClrPtInfo>(obj, [](const auto &s, TKZQXCntUserJSClrPtInfo &u) {
        u.jsseq_id = s.get_Str(0);
        u.cntseq_id = s.get_Str(1);
        u.cuser_id = s.get_Str(2);
        u.cuser_nick = s.get_Str(3);
        u.cuser_score = s.get_Int(4);
        u.cuser_winct_all = s.get_Int(5);
        u.cuser_filct_all = s.get_Int(6);
        u.cuser_stfct_all = s.get_Int(7);
        u.cuser_winct_stg = s.get_Int(8);
        u.cuser_filct_stg = s.get_Int(9);
        u.cuser_stfct_stg = s.get_Int(10);
        u.cuser_ctscr = s.get_Int(11);
        u.cuser_ctrank = s.get_Int(12);
        u.cuser_isctactv = s.get_Bool(13);
        u.cuser_inlosstg = s.get_Int(14);
        // The pairing is a single nested record in the official layout, not a list. If it is cut
        // short, the fields read so far are still handed on; if item 15 itself is no Sequence,
        // update_UsVtInfo is not called and the earlier fields stay.
        const auto vt = trs_SERSeqToUsVsTableInfo(&s.get_Seq(15));
        u.cuser_vtbinfo->update_UsVtInfo(vt.get());
    });
}

std::unique_ptr<TKZQXCntUntJSGrpInfo> trs_SERSeqToUntJSGrpInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCntUntJSGrpInfo>(obj, [](const auto &s, TKZQXCntUntJSGrpInfo &g) {
        g.group_id = s.get_Int(0);
        g.group_name = s.get_Str(1);
        g.branch_id = s.get_Int(2);
        g.branch_name = s.get_Str(3);
        g.group_nowscore = s.get_Int(4);
        g.group_nowseq = s.get_Int(5);
    });
}

std::unique_ptr<TKZQXCntGrpVsTableInfo> trs_SERSeqToGrpVsTableInfo(const TTENRONETSERObject *obj)
{
    // Each side takes four items, id, group name, branch name and score, at 2-5 and 6-9. A field
    // of side 2 is thus four positions after the same field of side 1: the scores are at 5 and 9.
    return trsread::keep_Record<TKZQXCntGrpVsTableInfo>(obj, [](const auto &s, TKZQXCntGrpVsTableInfo &v) {
        v.gpvt_seqid = s.get_Str(0);
        v.gpvt_ctrnd = s.get_Int(1);
        v.gpvt_grpid_1 = s.get_Int(2);
        v.gpvt_grpname_1 = s.get_Str(3);
        v.gpvt_bchname_1 = s.get_Str(4);
        v.gpvt_gpscr_1 = s.get_Int(5);
        v.gpvt_grpid_2 = s.get_Int(6);
        v.gpvt_grpname_2 = s.get_Str(7);
        v.gpvt_bchname_2 = s.get_Str(8);
        v.gpvt_gpscr_2 = s.get_Int(9);
        v.gpvt_gmstus = s.get_Int(10);
        v.gpvt_winner = s.get_Int(11);
        v.gpvt_resscr = s.get_Str(12);
        v.gpvt_otherinfo = s.get_Str(13);
    });
}

std::unique_ptr<TKZQXGameInfo> trs_SERSeqToScrGameInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXGameInfo>(
        obj, [](const auto &s, TKZQXGameInfo &g) { trs_contests::read_ScrGame(s, 0, g); });
}

std::unique_ptr<TKZQXGameInfo> trs_SERSeqToQXGameInfo(const TTENRONETSERObject *obj)
{
    // The strict reader: one unreadable item among 1-18 discards the whole game and gives null, so
    // callers must check the result. Item 0 is not looked at. From the id at item 2 on, each
    // position is the score-contest position plus 2, for example the winner at 14 + 2 = 16, so a
    // change to that layout has to be made here as well.
    return trsread::strict_Read<TKZQXGameInfo>(obj, [](const auto &s, TKZQXGameInfo &g) {
        g.qxgm_cntseqid = s.get_Str(1);
        g.qxgm_seqid = s.get_Str(2);
        g.qxgm_rmid = s.get_Int(3);
        // items 4-17: the score-contest game's items 2-15
        g.qxgm_fstusid = s.get_Str(4);
        g.qxgm_fstusnick = s.get_Str(5);
        g.qxgm_fstusscore = s.get_Int(6);
        g.qxgm_fstusctry = s.get_Int(7);
        g.qxgm_fstusgroup = s.get_Int(8);
        g.qxgm_sctusid = s.get_Str(9);
        g.qxgm_sctusnick = s.get_Str(10);
        g.qxgm_sctusscore = s.get_Int(11);
        g.qxgm_sctusctry = s.get_Int(12);
        g.qxgm_sctusgroup = s.get_Int(13);
        g.qxgm_us1IsFirst = s.get_Bool(14);
        g.qxgm_status = s.get_Int(15);
        g.qxgm_winner = s.get_Int(16);
        g.qxgm_winscore = s.get_Str(17);
        g.qxgm_vstbinfo = s.get_Str(18);
    });
}

std::unique_ptr<TKZQXGameInfo> trs_SERObjToQXGameInfo(const TTENRONETSERObject *obj)
{
    // Same strict result under a second name: null when any item read is unreadable.
    return trs_SERSeqToQXGameInfo(obj);
}

std::unique_ptr<TKZQXCntData_PSScrCnt> trs_SERSeqToPSScrCntData(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCntData_PSScrCnt>(obj, [](const auto &s, TKZQXCntData_PSScrCnt &d) {
        // All three round lists are required: without one of them the result is the default
        // record, with no contest id. An empty Sequence is enough for a round that has no games.
        const TTENRONETSERSequenceObject *rounds[3] = {&s.get_Seq(2), &s.get_Seq(3), &s.get_Seq(4)};
        d.cntinfo->qxcnt_seqid = s.get_Str(0);
        d.cntinfo->qxcnt_CtRound = s.get_Int(1);
        std::vector<std::unique_ptr<TKZQXGameInfo>> *lists[3] = {&d.gmlst_1, &d.gmlst_2, &d.gmlst_3};
        for (int r = 0; r < 3; ++r)
            trsread::each_Record(*rounds[r], [&](const TTENRONETSERObject *el) {
                auto g = trs_SERSeqToScrGameInfo(el);
                // The game records name neither their contest nor their round, so both are set
                // here. The round follows from the position of the list: r = 0 is item 2, round 1
                // and gmlst_1, while r = 2 is item 4, round 3 and gmlst_3.
                g->qxgm_cntseqid = d.cntinfo->qxcnt_seqid;
                g->qxgm_gmround = r + 1;
                lists[r]->push_back(std::move(g));
            });
    });
}

std::unique_ptr<TKZQXCntData_DBScrCnt> trs_SERSeqToDBScrCntData(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCntData_DBScrCnt>(obj, [](const auto &s, TKZQXCntData_DBScrCnt &d) {
        d.cntinfo->qxcnt_seqid = s.get_Str(0);
        // Set before the game is read, so that even a game cut short knows its contest. The record
        // is flat: item 0 is the contest id and items 1-16 are the game itself, not a nested
        // Sequence.
        d.gminfo->qxgm_cntseqid = d.cntinfo->qxcnt_seqid;
        trs_contests::read_ScrGame(s, 1, *d.gminfo);
    });
}

std::unique_ptr<TKZQXCntGroupPtInfo> trs_SERSeqToCntGroupPtInfo(const TTENRONETSERObject *obj)
{
    // Each side takes four items, group id, group name, branch id and branch name, at 1-4 and 5-8.
    // The games come last and are handed over to the pair, so a record without item 10 still gives
    // both sides and the winner.
    return trsread::keep_Record<TKZQXCntGroupPtInfo>(obj, [](const auto &s, TKZQXCntGroupPtInfo &g) {
        g.gpscrct_vtpid = s.get_Str(0);
        g.gpscrct_gpid_1 = s.get_Int(1);
        g.gpscrct_gpnm_1 = s.get_Str(2);
        g.gpscrct_gpbchid_1 = s.get_Int(3);
        g.gpscrct_gpbchnm_1 = s.get_Str(4);
        g.gpscrct_gpid_2 = s.get_Int(5);
        g.gpscrct_gpnm_2 = s.get_Str(6);
        g.gpscrct_gpbchid_2 = s.get_Int(7);
        g.gpscrct_gpbchnm_2 = s.get_Str(8);
        g.gpscrct_winner = s.get_Int(9);
        trsread::each_Record(s.get_Seq(10),
                             [&](const TTENRONETSERObject *el) { g.add_OwnGame(trs_SERSeqToScrGameInfo(el)); });
    });
}

std::unique_ptr<TKZQXCntData_GRPScrCnt> trs_SERSeqToGRPScrCntData(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCntData_GRPScrCnt>(obj, [](const auto &s, TKZQXCntData_GRPScrCnt &d) {
        // Both stage lists are fetched first, so a record lacking either gives the default
        // contest. They are filled in only after items 0-2, so an unreadable flag at item 2 leaves
        // the id and round but both lists empty.
        const TTENRONETSERSequenceObject &st1 = s.get_Seq(3);
        const TTENRONETSERSequenceObject &st2 = s.get_Seq(4);
        d.cntinfo->qxcnt_seqid = s.get_Str(0);
        d.cntinfo->qxcnt_CtRound = s.get_Int(1);
        d.cntinfo->qxcnt_ctn_Isactive = s.get_Bool(2);
        trsread::each_Record(
            st1, [&](const TTENRONETSERObject *el) { d.gmlst_1.push_back(trs_SERSeqToCntGroupPtInfo(el)); });
        trsread::each_Record(
            st2, [&](const TTENRONETSERObject *el) { d.gmlst_2.push_back(trs_SERSeqToCntGroupPtInfo(el)); });
    });
}

std::unique_ptr<TKZQXCsmCntUserInfo> trs_SERSeqToCsmCntUserInfo(const TTENRONETSERObject *obj)
{
    // The short user layout of six items. trs_SERSeqToCsmCntRgsUserInfo fills the same type from
    // fourteen; they part at item 2, a number here and a text there, so the wrong reader stops
    // after id and nick.
    return trsread::keep_Record<TKZQXCsmCntUserInfo>(obj, [](const auto &s, TKZQXCsmCntUserInfo &u) {
        u.csmctuser_id = s.get_Str(0);
        u.csmctuser_nick = s.get_Str(1);
        u.csmctuser_ctyid = s.get_Int(2);
        u.csmctuser_grpid = s.get_Int(3);
        u.csmctuser_score = s.get_Int(4);
        u.csmctuser_seqnum = s.get_Int(5);
    });
}

std::unique_ptr<TQxCtRgsStsInfo> trs_SERSeqToCtRgsStsInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TQxCtRgsStsInfo>(obj, [](const auto &s, TQxCtRgsStsInfo &r) {
        r.rgs_id = s.get_Int(0);
        r.rgs_nowct = s.get_Int(1);
        r.rgs_rstct = s.get_Int(2);
    });
}

std::unique_ptr<TKZQXCntGroupPtPInfo> trs_SERSeqToCntGroupPtPInfo(const TTENRONETSERObject *obj)
{
    // Also used by the club unit reader for both of its registration items. The user texts come
    // last, so a registration without them keeps its contest ids, status and stage, with an empty
    // user list.
    return trsread::keep_Record<TKZQXCntGroupPtPInfo>(obj, [](const auto &s, TKZQXCntGroupPtPInfo &p) {
        p.ctgrp_ctid_js = s.get_Str(0);
        p.ctgrp_ctid_clrct = s.get_Str(1);
        p.ctgrp_cntstus = s.get_Int(2);
        p.ctgrp_dout_stage = s.get_Int(3);
        p.ctgrp_cntowseq = s.get_Int(4);
        p.ctgrp_gpcntset = s.get_Int(5);
        trsread::append_Texts(s.get_Seq(6), p.ctgrp_uslst);
    });
}

// ---- club-organised contests ---------------------------------------------------------

std::unique_ptr<TKZQXContestInfo> trs_SERSeqToCsmContestInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXContestInfo>(obj, [](const auto &s, TKZQXContestInfo &c) {
        // The id names the format: its captions, and the mark of a club contest.
        c.set_ContestSeqID(s.get_Str(0));
        c.qxcnt_csm_ownusnick = s.get_Str(1);
        c.qxcnt_name = s.get_Str(2);
        c.qxcnt_type = s.get_Int(3);
        c.qxcnt_chstype = s.get_Int(4);
        c.qxcnt_bgdate = s.get_Str(5);
        c.qxcnt_bgtime = s.get_Str(6);
        c.qxcnt_usercount = s.get_Int(7);
        c.qxcnt_csm_usvtbmrk = s.get_Int(8);
        c.qxcnt_csm_gpodrmd = s.get_Bool(9);
        c.qxcnt_isfullscreen = s.get_Bool(10);
        c.qxcnt_gocanjudge = s.get_Bool(11);
        c.qxcnt_csm_maxct = s.get_Int(12);
        c.qxcnt_tplevel = s.get_Int(13);
        c.qxcnt_allinfo = s.get_Str(14);
        c.qxcnt_stginfo = s.get_Str(15);
        c.qxcnt_csm_ovbystg = s.get_Bool(16);
        c.qxcnt_nowstage = s.get_Int(17);
        c.qxcnt_CtRound = s.get_Int(18);
        c.qxcnt_stg_Isactive = s.get_Bool(19);
        c.qxcnt_selfinct = s.get_Bool(20);
        c.qxcnt_canrgsmore = s.get_Bool(21);
    });
}

std::unique_ptr<TKZQXCsmCntRwdInfo> trs_SERSeqToCsmCntRwdInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCsmCntRwdInfo>(obj, [](const auto &s, TKZQXCsmCntRwdInfo &r) {
        r.rwd_seq = s.get_Int(0);
        r.rwd_cop = s.get_Int(1);
        r.rwd_dmd = s.get_Int(2);
    });
}

std::unique_ptr<TKZQXCsmCntRwdMng> trs_SERSeqToCsmCntRwdMng(const TTENRONETSERObject *obj)
{
    // The record does not carry the contest type, so CsmCt_Type stays at its default here. Whoever
    // takes the rewards over has to set the type on its own manager, as trs_SERSeqToCsmCntClrInfo
    // does.
    return trsread::keep_Record<TKZQXCsmCntRwdMng>(obj, [](const auto &s, TKZQXCsmCntRwdMng &m) {
        m.Is_RwdToGrpAll = s.get_Bool(0);
        m.Is_RwdRulVad = s.get_Bool(1);
        trsread::each_Record(s.get_Seq(2), [&](const TTENRONETSERObject *el) {
            const auto r = trs_SERSeqToCsmCntRwdInfo(el);
            m.add_OneRwdInfo(r.get());
        });
    });
}

std::unique_ptr<TKZQXCsmCntRgsRstnInfo> trs_SERSeqToCsmCntRgsRstnInfo(const TTENRONETSERObject *obj)
{
    // The mark is filled first and the describing texts are appended after it, so a restriction
    // without item 1 is still returned with its mark.
    return trsread::keep_Record<TKZQXCsmCntRgsRstnInfo>(obj, [](const auto &s, TKZQXCsmCntRgsRstnInfo &r) {
        r.csmctrgs_mark = s.get_Int(0);
        trsread::append_Texts(s.get_Seq(1), r.csmctrgs_dsc);
    });
}

std::unique_ptr<TKZQXCsmCntJnVntInfo> trs_SERSeqToCsmCntJnVntInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCsmCntJnVntInfo>(obj, [](const auto &s, TKZQXCsmCntJnVntInfo &j) {
        j.csmctjvt_userid = s.get_Str(0);
        j.csmctjvt_usernick = s.get_Str(1);
        j.csmctjvt_count = s.get_Int(2);
        j.csmctjvt_asgnwin = s.get_Str(3);
    });
}

std::unique_ptr<TKZQXCsmCntUserInfo> trs_SERSeqToCsmCntRgsUserInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCsmCntUserInfo>(obj, [](const auto &s, TKZQXCsmCntUserInfo &u) {
        u.csmctuser_id = s.get_Str(0);
        u.csmctuser_nick = s.get_Str(1);
        u.csmctuser_appwhich = s.get_Str(2);
        u.csmctuser_ctyid = s.get_Int(3);
        u.csmctuser_grpid = s.get_Int(4);
        u.csmctuser_wincunt = s.get_Int(5);
        u.csmctuser_losscunt = s.get_Int(6);
        u.csmctuser_sdofcunt = s.get_Int(7);
        u.csmctuser_dsntcunt = s.get_Int(8);
        u.csmctuser_score = s.get_Int(9);
        u.csmctuser_seqnum = s.get_Int(10);
        u.csmctuser_pgnowst = s.get_Int(11);
        u.csmctuser_pghisst = s.get_Int(12);
        u.csmctuser_status = s.get_Int(13);
    });
}

std::unique_ptr<TKZQXCntUsVsTableInfo> trs_SERSeqToCsmUsVsTableInfo(const TTENRONETSERObject *obj)
{
    // The club pairing layout: the round is at item 1, and each side has id, nick, city and group
    // at 2-5 and 6-9. It carries no per-player scores, so those fields keep their defaults.
    return trsread::keep_Record<TKZQXCntUsVsTableInfo>(obj, [](const auto &s, TKZQXCntUsVsTableInfo &v) {
        v.usvt_gmid = s.get_Str(0);
        v.usvt_ctrnd = s.get_Int(1);
        v.usvt_usid_1 = s.get_Str(2);
        v.usvt_usnick_1 = s.get_Str(3);
        v.usvt_usctyid_1 = s.get_Int(4);
        v.usvt_usgrpid_1 = s.get_Int(5);
        v.usvt_usid_2 = s.get_Str(6);
        v.usvt_usnick_2 = s.get_Str(7);
        v.usvt_usctyid_2 = s.get_Int(8);
        v.usvt_usgrpid_2 = s.get_Int(9);
        v.usvt_usaIsFirst = s.get_Bool(10);
        v.usvt_gmstus = s.get_Int(11);
        v.usvt_winner = s.get_Int(12);
        v.usvt_resscr = s.get_Str(13);
        v.usvt_otherinfo = s.get_Str(14);
    });
}

std::unique_ptr<TKZQXCsmCntClrInfo> trs_SERSeqToCsmCntClrInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXCsmCntClrInfo>(obj, [](const auto &s, TKZQXCsmCntClrInfo &c) {
        c.qxcsmct_seqid = s.get_Str(0);
        c.qxcsmct_owusernick = s.get_Str(1);
        c.qxcsmct_owusercty = s.get_Int(2);
        c.qxcsmct_owusergrp = s.get_Int(3);
        c.qxcsmct_name = s.get_Str(4);
        c.qxcsmct_cttype = s.get_Int(5);
        c.qxcsmct_chstype = s.get_Int(6);
        c.qxcsmct_stdoffopk = s.get_Int(7);
        c.qxcsmct_setcount = s.get_Int(8);
        c.qxcsmct_gporder = s.get_Str(9);
        c.qxcsmct_rndcount = s.get_Int(10);
        c.qxcsmct_rstfee = s.get_Int(11);
        // The fund is sent as decimal text to carry 64 bits: "5000000000" becomes that number, and
        // a text such as "abc" becomes 0 and the reading goes on. Only an item that is no String
        // ends it.
        c.qxcsmct_owusfund = trs_AmountOf(s.get_Str(12));
        c.qxcsmct_owasgwin = s.get_Str(13);
        c.qxcsmct_pmtjnvnt = s.get_Bool(14);
        c.qxcsmct_injetmin = s.get_Int(15);
        c.qxcsmct_allnote = s.get_Str(16);
        c.qxcsmct_stgnote = s.get_Str(17);
        c.qxcsmct_winner = s.get_Str(18);
        c.qxcsmct_winscr = s.get_Str(19);
        c.qxcsmct_ovbystg = s.get_Bool(20);
        c.qxcsmct_nowstage = s.get_Int(21);
        c.qxcsmct_nowround = s.get_Int(22);
        c.qxcsmct_stgisactive = s.get_Bool(23);
        c.qxcsmct_gdbrgsstus = s.get_Int(24);
        c.qxcsmct_mngvdst = s.get_Int(25);
        c.qxcsmct_NdRgsAttInfo = s.get_Bool(26);
        c.qxcsmct_NdIsRTmGm = s.get_Str(27);
        c.qxcsmct_plgdwtns = s.get_Int(28);
        // The time rule is read into a temporary record and then passed to the rule object that
        // the contest already owns. A broken rule record gives partly default values without
        // stopping the contest; only a missing item 29 does.
        const auto tm = trs_SERSeqToGmTmMng(&s.get_Seq(29));
        c.qxcsmct_tmrule->ini_GmVal(tm.get());
        const auto rwd = trs_SERSeqToCsmCntRwdMng(&s.get_Seq(30));
        // The manager is given its type before it takes the rewards, since the reward record does
        // not contain one. qxcsmct_cttype is available from item 5.
        c.qxcsmct_rwdmng->CsmCt_Type = c.qxcsmct_cttype;
        c.qxcsmct_rwdmng->Set_AllRwdInfo(rwd.get());
        // Names are added up to the first element that is no String. That cuts the name list short
        // but does not end the reading of the contest.
        trs_SERSeqToStrList(&s.get_Seq(31), &c.qxcsmct_gpnmlist);
        // The returned vector lives until the loop ends, so its records can be moved out of it.
        // They are stored at once and therefore stay in the contest even if a later item is
        // missing.
        for (auto &r : trs_SERSeqToCsmCntRgsRstnList(&s.get_Seq(32)))
            c.qxcsmct_rrgslist.push_back(std::move(r));
        // injections and registrants count only with the whole record read
        const auto ijts = trs_SERSeqToCsmCntJnVntList(&s.get_Seq(33));
        // Only held for now: the pass at the end adds the registrants. If the record stops before
        // item 36, this list is dropped with the lambda, whereas the restrictions already stored
        // remain.
        const auto rgss = trs_SERSeqToCsmCntRgsUserList(&s.get_Seq(34));
        // Past pairings use the club layout and are stored straight away. With a record that ends
        // after item 35 they are kept, while the injections and registrants are not added.
        for (auto &v : trs_SERSeqToUsVsTableList(&s.get_Seq(35)))
            c.qxcsmct_hisvtlist.push_back(std::move(v));
        trs_SERSeqToDbListStrPkgList(&s.get_Seq(36), &c.qxcsmct_usgmvtlist);
        // An injection that names no user would pass for the organiser's (whose id the record
        // does not carry) and overwrite his assigned side: it is dropped.
        for (const auto &j : ijts)
            if (!j->csmctjvt_userid.isEmpty())
                c.add_OneIjtInfo(j.get());
        // Reached only when items 0-36 could all be read. rgss still owns the users, so the
        // contest gets each pointer for the length of the call only.
        for (const auto &u : rgss)
            c.add_OneRgsUsInfo(u.get(), true);
    });
}

// ---- list routines -------------------------------------------------------------------

std::vector<std::unique_ptr<TKZQXCsmCntRgsRstnInfo>> trs_SERSeqToCsmCntRgsRstnList(const TTENRONETSERObject *seq)
{
    // The element reader keeps partial records, so a restriction that lacks its texts is still a
    // record in the result.
    return trs_SERSeqToList<TKZQXCsmCntRgsRstnInfo>(seq, trs_SERSeqToCsmCntRgsRstnInfo);
}

std::vector<std::unique_ptr<TKZQXCsmCntJnVntInfo>> trs_SERSeqToCsmCntJnVntList(const TTENRONETSERObject *seq)
{
    return trs_SERSeqToList<TKZQXCsmCntJnVntInfo>(seq, trs_SERSeqToCsmCntJnVntInfo);
}

std::vector<std::unique_ptr<TKZQXContestInfo>> trs_SERSeqToCsmContestList(const TTENRONETSERObject *seq)
{
    // A contest cut short comes through with the fields before the break, so users of the list
    // should expect default values in the later ones.
    return trs_SERSeqToList<TKZQXContestInfo>(seq, trs_SERSeqToCsmContestInfo);
}

std::vector<std::unique_ptr<TKZQXGameInfo>> trs_SERSeqToQXGameList(const TTENRONETSERObject *seq)
{
    // The one list routine here with a strict element reader: a broken game gives null rather than
    // a half-filled record.
    return trs_SERSeqToList<TKZQXGameInfo>(seq, trs_SERSeqToQXGameInfo);
}

std::vector<std::unique_ptr<TKZQXCsmCntUserInfo>> trs_SERSeqToCsmCntRgsUserList(const TTENRONETSERObject *seq)
{
    // Uses the fourteen-item registrant layout, not the six-item one of
    // trs_SERSeqToCsmCntUserInfo, although both give the same type.
    return trs_SERSeqToList<TKZQXCsmCntUserInfo>(seq, trs_SERSeqToCsmCntRgsUserInfo);
}

std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> trs_SERSeqToUsVsTableList(const TTENRONETSERObject *seq)
{
    // Despite the general name, elements are read in the club layout. Official pairings have a
    // text at item 1 where this reader wants the round number, so they would come out with only
    // the game id filled.
    return trs_SERSeqToList<TKZQXCntUsVsTableInfo>(seq, trs_SERSeqToCsmUsVsTableInfo);
}
