/*
 * Turns the Sequences that carry clubs, units, members, fund entries and contest histories into
 * records, one reader per layout. Each reader hands its object and a filling lambda to
 * keep_Record, and the lambda takes items by fixed position, so the order of its lines decides how
 * much of a short record survives. Readers nest: a unit takes its registrations through a contest
 * reader, and a clearing record takes rounds, which in turn take games. A nested record that
 * breaks off stays partly filled while the outer reading goes on.
 */
#include "CTENROTRANSOBJ_Clubs.h"

#include "CKZGpFundMnger.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CTENROSettingInfoDic.h"
#include "CTENROTRANSOBJ_Contests.h"
#include "CTENROTRANSOBJ_Read.h"

std::unique_ptr<KZUsGrp_GrpInfo> trs_SERSeqToGrpInfo(const TTENRONETSERObject *obj)
{
    // Items are taken in ascending order, so a short record loses only its tail. With items 0-6
    // present, everything up to qxgrp_govtcount is filled, and the two remaining counts, the date
    // and the image index keep their defaults.
    return trsread::keep_Record<KZUsGrp_GrpInfo>(obj, [](const auto &s, KZUsGrp_GrpInfo &g) {
        g.qxgrp_id = s.get_Int(0);
        g.qxgrp_name = s.get_Str(1);
        g.qxgrp_note = s.get_Str(2);
        g.qxgrp_crtusid = s.get_Str(3);
        g.qxgrp_crtusname = s.get_Str(4);
        g.qxgrp_usercount = s.get_Int(5);
        g.qxgrp_govtcount = s.get_Int(6);
        g.qxgrp_ccvtcount = s.get_Int(7);
        g.qxgrp_icvtcount = s.get_Int(8);
        g.qxgrp_crtdate = s.get_Str(9);
        g.qxgrp_imgidx = s.get_Int(10);
    });
}

std::unique_ptr<KZUsGrp_GrpInfo> trs_SERSeqToGrpInfoWithChmp(const TTENRONETSERObject *obj)
{
    // This layout leaves out the three title counts, so it parts from trs_SERSeqToGrpInfo at item
    // 6: the date text stands there instead of a number. The two readers cannot be swapped; the
    // wrong one stops at item 6 on the kind mismatch and returns a club without date or image.
    return trsread::keep_Record<KZUsGrp_GrpInfo>(obj, [](const auto &s, KZUsGrp_GrpInfo &g) {
        g.qxgrp_id = s.get_Int(0);
        g.qxgrp_name = s.get_Str(1);
        g.qxgrp_note = s.get_Str(2);
        g.qxgrp_crtusid = s.get_Str(3);
        g.qxgrp_crtusname = s.get_Str(4);
        g.qxgrp_usercount = s.get_Int(5);
        g.qxgrp_crtdate = s.get_Str(6);
        g.qxgrp_imgidx = s.get_Int(7);
        // The championship list is the last item, so a record without it still gives the club's
        // own fields and an empty list. Each object read is handed over to the club.
        trsread::each_Record(s.get_Seq(8), [&](const TTENRONETSERObject *el) {
            g.qxgrp_chmplist.push_back(trs_SERSeqToGrpChmpObj(el));
        });
    });
}

std::unique_ptr<KZUsGrp_ChmpObj> trs_SERSeqToGrpChmpObj(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<KZUsGrp_ChmpObj>(obj, [](const auto &s, KZUsGrp_ChmpObj &c) {
        c.chstype = s.get_Int(0);
        c.cntlev = s.get_Int(1);
        c.chmpcts = s.get_Int(2);
    });
}

std::unique_ptr<KZUsGrp_GUnit> trs_SERSeqToGrpUnit(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<KZUsGrp_GUnit>(obj, [](const auto &s, KZUsGrp_GUnit &u) {
        // the two registration items first: a unit without them is the default unit
        const auto &scr = s.get_Seq(5);
        // Fetching both Sequences ahead of the id only checks that they are there; they are
        // applied after items 0-4. If item 3 is unreadable, the id, name and manager stay but
        // neither registration reaches the unit.
        const auto &js = s.get_Seq(6);
        u.gunit_id = s.get_Int(0);
        u.gunit_name = s.get_Str(1);
        u.gunit_mngusid = s.get_Str(2);
        u.gunit_level = s.get_Int(3);
        u.gunit_chstype = s.get_Int(4);
        // An empty Sequence passes the check above and gives a default registration here, so reg
        // is not null. It belongs to this scope, and the unit may use the pointer only during the
        // call.
        const auto reg = trs_SERSeqToCntGroupPtPInfo(&scr);
        u.gunit_cnt_scr.update_CntUsInfo(reg.get());
        trsread::each_Record(js, [&](const TTENRONETSERObject *el) {
            const auto r = trs_SERSeqToCntGroupPtPInfo(el);
            u.Add_OneJsCntPtInfo(r.get());
        });
    });
}

std::unique_ptr<KZUsGrp_GUser> trs_SERSeqToGrpUser(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<KZUsGrp_GUser>(obj, [](const auto &s, KZUsGrp_GUser &u) {
        u.guser_id = s.get_Str(0);
        u.guser_name = s.get_Str(1);
        u.guser_gunit = s.get_Int(2);
        u.guser_type = s.get_Int(3);
        u.guser_sex = s.get_Int(4);
        u.guser_scoreGO = s.get_Int(5);
        u.guser_scoreCC = s.get_Int(6);
        u.guser_scoreIC = s.get_Int(7);
        // Set only once all three scores have been read. If item 6 is unreadable, guser_scoreGO is
        // filled but this flag keeps its default.
        u.guser_scoreIni = true;
        // a member sent without the flag takes the setting's built-in default
        static const bool acgrpct_default = TTENROSettingInfoDic(QString(), false).INFO_USER_IsAcGrpCt;
        // Must come before the read of item 8: when that item is missing the reading ends there,
        // and a later assignment would not run. The static value is worked out once, on the first
        // member that gets this far, and reused afterwards.
        u.guser_acgrpct = acgrpct_default;
        u.guser_acgrpct = s.get_Bool(8);
    });
}

std::unique_ptr<KZUsGrp_AppOrVteInfo> trs_SERSeqToGrpAppOrVte(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<KZUsGrp_AppOrVteInfo>(obj, [](const auto &s, KZUsGrp_AppOrVteInfo &a) {
        a.qxapvt_gp_id = s.get_Int(0);
        a.qxapvt_user_id = s.get_Str(1);
        a.qxapvt_user_nick = s.get_Str(2);
        a.qxapvt_ope_desc = s.get_Str(3);
        a.qxapvt_opedate = s.get_Str(4);
    });
}

std::unique_ptr<TKZQXGroupDspMnyObj> trs_SERSeqToGrpDspMnyObj(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZQXGroupDspMnyObj>(obj, [](const auto &s, TKZQXGroupDspMnyObj &d) {
        d.dpmny_mytp = s.get_Int(0);
        // The amount is a String item. A numeric item here ends the reading with only dpmny_mytp
        // filled.
        d.dpmny_count = s.get_Str(1);
        d.dpmny_dttm = s.get_Str(2);
        d.dpmny_opuser = s.get_Str(3);
        d.dpmny_comm = s.get_Str(4);
        d.dpmny_note = s.get_Str(5);
        trsread::append_Texts(s.get_Seq(6), d.dpmny_uslst);
    });
}

std::unique_ptr<TKZBchUsGmInfo> trs_SERSeqToBchUsGmInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZBchUsGmInfo>(obj, [](const auto &s, TKZBchUsGmInfo &g) {
        g.cntgm_id = s.get_Str(0);
        g.bchus_id = s.get_Str(1);
        g.bchus_nick = s.get_Str(2);
        g.chgus_id = s.get_Str(3);
        g.chgus_nick = s.get_Str(4);
        g.gmwinner = s.get_Int(5);
        g.gmscr = s.get_Str(6);
    });
}

std::unique_ptr<TKZBchCntGmInfo> trs_SERSeqToBchCntGmInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZBchCntGmInfo>(obj, [](const auto &s, TKZBchCntGmInfo &r) {
        r.cnt_rnd = s.get_Int(0);
        r.chg_bchnm = s.get_Str(1);
        r.chg_grpid = s.get_Int(2);
        r.gmwinner = s.get_Int(3);
        trsread::each_Record(s.get_Seq(4), [&](const TTENRONETSERObject *el) {
            // g is freed when the lambda returns, so the pointer given to addOneUsGmInfo is good
            // only for that call.
            const auto g = trs_SERSeqToBchUsGmInfo(el);
            r.addOneUsGmInfo(g.get());
        });
    });
}

std::unique_ptr<TKZGrpBchCntClrInfo> trs_SERSeqToGrpBchCntClrInfo(const TTENRONETSERObject *obj)
{
    return trsread::keep_Record<TKZGrpBchCntClrInfo>(obj, [](const auto &s, TKZGrpBchCntClrInfo &c) {
        c.qxcnt_id = s.get_Str(0);
        c.bch_id = s.get_Int(1);
        c.bch_name = s.get_Str(2);
        c.bch_score = s.get_Int(3);
        c.bch_nowseq = s.get_Int(4);
        trsread::each_Record(s.get_Seq(5), [&](const TTENRONETSERObject *el) {
            const auto r = trs_SERSeqToBchCntGmInfo(el);
            // A round record carries no branch id or name of its own, so both are copied down from
            // the enclosing record, before the round is added. This relies on items 1 and 2 being
            // read already and on the round reader returning a record even for a broken element.
            r->bch_id = c.bch_id;
            r->bch_name = c.bch_name;
            c.addOneBchRndInfo(r.get());
        });
    });
}

std::unique_ptr<TKZBnchCntScrHisInfo> trs_SERSeqToBnchCntScrHisInfo(const TTENRONETSERObject *obj)
{
    // After the three totals in items 6-8 come win, fail and stand-off triples in the same order
    // of contest kind. A triple entry sits at 9 + 3 * kind + result: the JSCnt fails are at 9 + 3
    // + 1 = 13.
    return trsread::keep_Record<TKZBnchCntScrHisInfo>(obj, [](const auto &s, TKZBnchCntScrHisInfo &h) {
        h.branchId = s.get_Int(0);
        h.branchName = s.get_Str(1);
        h.branchMngID = s.get_Str(2);
        h.branchMngName = s.get_Str(3);
        h.branchLevel = s.get_Int(4);
        h.branchType = s.get_Int(5);
        h.ChmpCount_ScrCnt = s.get_Int(6);
        h.ChmpCount_JSCnt = s.get_Int(7);
        h.ChmpCount_OthCnt = s.get_Int(8);
        h.ScrCntCout_Win = s.get_Int(9);
        h.ScrCntCout_Fail = s.get_Int(10);
        h.ScrCntCout_Stdoff = s.get_Int(11);
        h.JSCntCout_Win = s.get_Int(12);
        h.JSCntCout_Fail = s.get_Int(13);
        h.JSCntCout_Stdoff = s.get_Int(14);
        h.OthCntCout_Win = s.get_Int(15);
        h.OthCntCout_Fail = s.get_Int(16);
        h.OthCntCout_Stdoff = s.get_Int(17);
    });
}

std::unique_ptr<TKZGrpCntHisInfo> trs_SERSeqToGrpCntHisInfo(const TTENRONETSERObject *obj)
{
    // The nine counts run by contest kind, then by GO, CC, IC, at 1 + 3 * kind + game: OthCnt for
    // CC is at 1 + 6 + 1 = 8. A new game or kind would shift every later position, including the
    // branch list at 10.
    return trsread::keep_Record<TKZGrpCntHisInfo>(obj, [](const auto &s, TKZGrpCntHisInfo &h) {
        h.Group_ID = s.get_Int(0);
        h.ChmpCount_ScrCnt_GO = s.get_Int(1);
        h.ChmpCount_ScrCnt_CC = s.get_Int(2);
        h.ChmpCount_ScrCnt_IC = s.get_Int(3);
        h.ChmpCount_JSCnt_GO = s.get_Int(4);
        h.ChmpCount_JSCnt_CC = s.get_Int(5);
        h.ChmpCount_JSCnt_IC = s.get_Int(6);
        h.ChmpCount_OthCnt_GO = s.get_Int(7);
        h.ChmpCount_OthCnt_CC = s.get_Int(8);
        h.ChmpCount_OthCnt_IC = s.get_Int(9);
        trsread::each_Record(s.get_Seq(10), [&](const TTENRONETSERObject *el) {
            const auto b = trs_SERSeqToBnchCntScrHisInfo(el);
            h.addOneBchCntHisInfo(b.get());
        });
    });
}
