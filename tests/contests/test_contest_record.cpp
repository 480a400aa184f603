/*
 * Checks how a contest record decodes its identifier, builds its description and keeps its
 * pairings. set_ContestSeqID splits the text at '~' and fills type, level, dates and captions,
 * also drawing on fields set beforehand such as the name, the stage and the parent series.
 * Pairings are merged by their id into copies that the record owns, and copying or updating a
 * record duplicates them again. The fixture supplies the description templates and small factories
 * for pairings. Later tests run the operation codes and stage questions on such records.
 */
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

class ContestRecord : public ::testing::Test
{
protected:
    // Each template uses three placeholders, so the expected descriptions show which field lands
    // in which position. Other keys keep their default captions.
    void SetUp() override
    {
        env.dic.texts.insert("QXCNT_JSPSCLRINFO", "ps %1%/%2%/%3%");
        env.dic.texts.insert("QXCNT_JSUNTCLRINFO", "unt %1%/%2%/%3%");
        env.dic.texts.insert("QXCNT_PSCLRINFO", "score %1%/%2%/%3%");
    }

    // Returned by value; tests pass the address of a local variable, which the record must copy
    // from.
    static TKZQXCntUsVsTableInfo usvt(const QString &gmid, int32_t status)
    {
        TKZQXCntUsVsTableInfo v;
        v.usvt_gmid = gmid;
        v.usvt_gmstus = status;
        return v;
    }
    static TKZQXCntGrpVsTableInfo grpvt(const QString &id, int32_t status, int32_t grp1 = 0, int32_t grp2 = 0)
    {
        TKZQXCntGrpVsTableInfo v;
        v.gpvt_seqid = id;
        v.gpvt_gmstus = status;
        v.gpvt_grpid_1 = grp1;
        v.gpvt_grpid_2 = grp2;
        return v;
    }

    CntEnv env;
};

TEST_F(ContestRecord, ConstructorDefaults)
{
    const TKZQXContestInfo plain;
    EXPECT_EQ(plain.qxcnt_csm_usvtbmrk, 0);
    EXPECT_EQ(plain.qxcnt_csm_maxct, 6);
    EXPECT_TRUE(plain.qxcnt_gocanjudge);
    // A null source gives a usable record, but with the mark 2 instead of the 0 of the plain
    // constructor. The identifier constructor shares the 2 and starts with a maximum of 0.
    const TKZQXContestInfo none(static_cast<const TKZQXContestInfo *>(nullptr));
    EXPECT_EQ(none.qxcnt_csm_usvtbmrk, 2);
    EXPECT_EQ(none.qxcnt_csm_maxct, 6);
    const TKZQXContestInfo byid(QStringLiteral("2~x~0~3~4~d~t"));
    EXPECT_EQ(byid.qxcnt_csm_usvtbmrk, 2);
    EXPECT_EQ(byid.qxcnt_csm_maxct, 0);
    EXPECT_EQ(byid.qxcnt_type, CNTTP_PSSCR);
}

TEST_F(ContestRecord, KnockoutSeriesIdentifiers)
{
    TKZQXContestInfo c;
    // Counting from 0, field 2 selects the game, field 3 the kind of series (1 for single players,
    // 2 for teams), and fields 4 to 6 hold year, period and start date.
    EXPECT_TRUE(c.set_ContestSeqID("1~x~1~1~2026~3~0501"));
    EXPECT_EQ(c.qxcnt_type, CNTTP_JSPS_ALL);
    EXPECT_EQ(c.qxcnt_year, "2026");
    EXPECT_EQ(c.qxcnt_Period, 3);
    EXPECT_EQ(c.qxcnt_bgdate, "0501");
    EXPECT_EQ(c.qxcnt_chstype, CHSTP_CCHS);
    EXPECT_EQ(c.qxcnt_info, "ps 2026/3/" + k("CAP_CPCCHS"));

    TKZQXContestInfo t;
    EXPECT_TRUE(t.set_ContestSeqID("1~x~0~2~2026~3~0501"));
    EXPECT_EQ(t.qxcnt_type, CNTTP_JSGRP_ALL);
    EXPECT_EQ(t.qxcnt_info, "unt 2026/3/" + k("CAP_CPGO"));
    EXPECT_EQ(TKZQXContestInfo::get_JSALL_ShowInfo("1~x~0~2~2026~3~0501"), t.qxcnt_info);
    // A game field that is not a number gives an empty text instead of a partly filled one.
    EXPECT_EQ(TKZQXContestInfo::get_JSALL_ShowInfo("1~x~g~2~2026"), QString());
}

TEST_F(ContestRecord, ContestIdentifiersByLevel)
{
    TKZQXContestInfo ps;
    // In a score contest field 3 is the level, which decides the type. Fields 4 to 6 are period,
    // date and start time.
    EXPECT_TRUE(ps.set_ContestSeqID("2~x~0~5~12~2026-05-01~19:00"));
    EXPECT_EQ(ps.qxcnt_type, CNTTP_PSSCR);
    EXPECT_EQ(ps.qxcnt_level, 5);
    EXPECT_EQ(ps.qxcnt_levelshow, k("QXCNT_PSLEV_5"));
    EXPECT_EQ(ps.qxcnt_name, k("QXCNT_PSCAP"));
    EXPECT_EQ(ps.qxcnt_lsvwtpshow, k("QXCNT_PSCAP"));
    EXPECT_EQ(ps.qxcnt_Period, 12);
    EXPECT_EQ(ps.qxcnt_bgtime, "19:00");
    EXPECT_EQ(ps.qxcnt_info, "score 2026-05-01/12/" + k("CAP_CPGO"));

    TKZQXContestInfo unt;
    // Level 35 is accepted because it has a type, even though it has no caption of its own.
    EXPECT_TRUE(unt.set_ContestSeqID("2~x~0~35~1~d~t"));
    EXPECT_EQ(unt.qxcnt_type, CNTTP_GRPSCR);
    EXPECT_EQ(unt.qxcnt_levelshow, QString());

    TKZQXContestInfo bad;
    // One object takes three failing decodes: a level without a type, a period that is not a
    // number, and a leading field of 4.
    EXPECT_FALSE(bad.set_ContestSeqID("2~x~0~50~1~d~t"));
    EXPECT_FALSE(bad.set_ContestSeqID("2~x~0~3~p~d~t")); // a score contest needs its period
    EXPECT_FALSE(bad.set_ContestSeqID("4~x~0~3~1~d~t"));

    TKZQXContestInfo db;
    EXPECT_TRUE(db.set_ContestSeqID("2~x~2~103~1~d~t"));
    EXPECT_EQ(db.qxcnt_type, CNTTP_DBUSSCR);
    // This type shows its plain caption and does not use the score template.
    EXPECT_EQ(db.qxcnt_info, k("QXCNT_DBUSSCR"));
}

TEST_F(ContestRecord, ShortIdentifierOnlyStoresTheText)
{
    TKZQXContestInfo c;
    // An unlikely value that would reveal an unwanted write to the type.
    c.qxcnt_type = 42;
    EXPECT_FALSE(c.set_ContestSeqID("2~x~0"));
    EXPECT_EQ(c.qxcnt_seqid, "2~x~0");
    EXPECT_EQ(c.qxcnt_type, 42);
    EXPECT_TRUE(c.qxcnt_chstypeshow.isEmpty());
}

TEST_F(ContestRecord, ClubContestIdentifier)
{
    TKZQXContestInfo c;
    // The name must be set first, since decoding builds the description from it. In club contests
    // field 4 is the owner's id instead of a period.
    c.qxcnt_name = "Spring";
    EXPECT_TRUE(c.set_ContestSeqID("2~x~0~61~u77~2026-05-01~10:00"));
    EXPECT_EQ(c.qxcnt_type, CNTTP_CSM_PSDBSDT);
    EXPECT_TRUE(c.qxcnt_IsCsmCnt);
    EXPECT_EQ(c.qxcnt_csm_ownusid, "u77");
    EXPECT_EQ(c.qxcnt_typeshow, k("QXCSMCT_TP_PSDBSDT_N"));
    EXPECT_EQ(c.qxcnt_lsvwtpshow, k("QXCSMCT_TP_PSDBSDT_N2"));
    EXPECT_EQ(c.qxcnt_info, "Spring【 " + k("QXCSMCT_TP_PSDBSDT_N") + " 】");
    EXPECT_EQ(c.qxcnt_name, "Spring");

    // Too short: type and club flag are still set.
    TKZQXContestInfo s;
    EXPECT_FALSE(s.set_ContestSeqID("2~x~0~121~u77"));
    EXPECT_EQ(s.qxcnt_type, CNTTP_CSM_PSPLG);
    EXPECT_TRUE(s.qxcnt_IsCsmCnt);
}

TEST_F(ContestRecord, KnockoutDescriptionFollowsTheStage)
{
    TKZQXContestInfo c;
    // Decoding reads the parent series, the stage and the active flag, so they are set beforehand.
    // The series supplies the year and the base text, while the start date comes from the
    // contest's own identifier.
    c.qxcnt_prntseqid = "1~x~0~1~2026~3~0501";
    c.qxcnt_nowstage = 4;
    c.qxcnt_Isactive = true;
    ASSERT_TRUE(c.set_ContestSeqID("2~x~0~22~0601"));
    EXPECT_EQ(c.qxcnt_type, CNTTP_PSJS);
    EXPECT_EQ(c.qxcnt_bgdate, "0601");
    EXPECT_EQ(c.qxcnt_year, "2026");
    const QString base = "ps 2026/3/" + k("CAP_CPGO");
    // Stage 4 adds no caption and stage 5 does.
    EXPECT_EQ(c.qxcnt_info, base);
    c.qxcnt_nowstage = 5;
    // Changing the stage leaves the stored description as it was; decoding again is what refreshes
    // it.
    c.set_ContestSeqID(c.qxcnt_seqid);
    EXPECT_EQ(c.qxcnt_info, base + " 【 " + k("QXCNT_JSSTAGE_5") + " 】");
    // Decoding again (every copy does) keeps one stage caption.
    TKZQXContestInfo copy(&c);
    EXPECT_EQ(copy.qxcnt_info, base + " 【 " + k("QXCNT_JSSTAGE_5") + " 】");
    c.qxcnt_nowstage = 99;
    c.set_ContestSeqID(c.qxcnt_seqid);
    EXPECT_EQ(c.qxcnt_info, base);
    // Without a series the description carries the stage alone, never an old one.
    TKZQXContestInfo lone;
    lone.qxcnt_nowstage = 6;
    lone.qxcnt_Isactive = true;
    lone.set_ContestSeqID("2~x~0~22~0601");
    // The second call must give the same text as the first, so the stage caption is not appended
    // to the old description.
    lone.set_ContestSeqID("2~x~0~22~0601");
    EXPECT_EQ(lone.qxcnt_info, " 【 " + k("QXCNT_JSSTAGE_6") + " 】");
    // A stopped contest names its end instead.
    lone.qxcnt_Isactive = false;
    lone.set_ContestSeqID("2~x~0~22~0601");
    EXPECT_EQ(lone.qxcnt_info, " 【 " + k("QXCNT_OPE_CNTENDSTR") + " 】");
}

TEST_F(ContestRecord, PairingOperations)
{
    TKZQXContestInfo c;
    const auto a = usvt("g1", 3), b = usvt("g2", 1);
    // The null entry is skipped. The same holds for the other calls here that take a list of
    // pointers.
    c.reset_USVtInfo({&a, &b, nullptr});
    const auto ga = grpvt("t1", 3);
    c.upd_GRPVtInfo(&ga);

    // Code 5 means different states for the two kinds: a player pairing goes to 0, a team pairing
    // to 2. The unknown id is ignored and g2, which is not listed, stays untouched.
    c.upd_USVtInfo(5, "redo", QStringList{"g1", "missing"});
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, 0);
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_otherinfo, "redo");
    EXPECT_EQ(c.get_OneUsVtInfo("g2")->usvt_otherinfo, QString());
    c.upd_GRPVtInfo(5, "x", QStringList{"t1"});
    EXPECT_EQ(c.get_OneGRPVtInfo("t1")->gpvt_gmstus, 2);

    // Code 0 replaces the note and keeps the status.
    c.upd_USVtInfo(0, "note only", QStringList{"g2"});
    EXPECT_EQ(c.get_OneUsVtInfo("g2")->usvt_gmstus, 1);
    EXPECT_EQ(c.get_OneUsVtInfo("g2")->usvt_otherinfo, "note only");
    c.upd_USVtInfo(2, "n", QStringList{"g2"}); // player pairings keep their status for code 2
    EXPECT_EQ(c.get_OneUsVtInfo("g2")->usvt_gmstus, 1);
    c.upd_GRPVtInfo(3, "n", QStringList{"t1"});
    EXPECT_EQ(c.get_OneGRPVtInfo("t1")->gpvt_gmstus, 0);
    // Code 6 sets status 4 for a player pairing.
    c.upd_USVtInfo(6, "n", QStringList{"g1"});
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, 4);
    // An empty list selects nothing; it does not mean all pairings.
    c.upd_USVtInfo(6, "ignored", QStringList{});
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_otherinfo, "n");
}

TEST_F(ContestRecord, MergingAndCopiesOwnTheirPairings)
{
    TKZQXContestInfo c(QStringLiteral("2~x~0~21~0601"));
    auto a = usvt("g1", 0);
    c.upd_USVtInfo(&a);
    a.usvt_gmstus = 2;
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, 0); // the record keeps a copy
    // The same id updates the existing entry, so the size stays 1.
    c.upd_USVtInfo(&a);
    EXPECT_EQ(c.USVTInfo_LstMap.size(), 1u);
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, 2);
    const auto t1 = grpvt("t1", 0, 501, 502), t2 = grpvt("t2", 0, 503, 504);
    c.upd_GRPVtInfo({&t1, nullptr, &t2});
    // The lookup matches either side: 504 is the second team of t2 and 501 the first of t1.
    EXPECT_EQ(c.get_OneGRPVtInfo_ByBch(504)->gpvt_seqid, "t2");
    EXPECT_EQ(c.get_OneGRPVtInfo_ByBch(501)->gpvt_seqid, "t1");
    EXPECT_EQ(c.get_OneGRPVtInfo_ByBch(999), nullptr);
    TKZQXCntUntJSGrpInfo br;
    br.branch_id = 9;
    c.reset_GrpPtpLst({&br, nullptr});
    ASSERT_EQ(c.UntJsGrp_Lst.size(), 1u);

    TKZQXContestInfo copy(&c);
    ASSERT_EQ(copy.get_USVtInfoLst().size(), 1u);
    // Written through the copy to show that the original keeps its 2. Shared pairings would change
    // both.
    copy.get_OneUsVtInfo("g1")->usvt_gmstus = 4;
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, 2);
    EXPECT_NE(copy.UntJsGrp_Lst[0].get(), c.UntJsGrp_Lst[0].get());
    EXPECT_EQ(copy.get_GRPVtInfoLst().size(), 2u);

    c.upd_GRPVtInfo("t1", 5, 1, "3:1");
    EXPECT_EQ(c.get_OneGRPVtInfo("t1")->gpvt_resscr, "3:1");
    // This form records a result, finishing the pairing and storing the winner. Code 2 in the list
    // form leaves a player pairing's status alone.
    c.upd_USVtInfo("g1", 2, 2, "W+R");
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, VTBST_FINISHED);
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_winner, 2);
}

TEST_F(ContestRecord, UpdateNeedsTheSameIdentifier)
{
    TKZQXContestInfo c(QStringLiteral("2~x~0~21~0601"));
    c.qxcnt_usercount = 5;
    TKZQXContestInfo other(QStringLiteral("2~x~0~22~0601"));
    other.qxcnt_usercount = 9;
    // The levels 21 and 22 make the identifiers differ, so nothing is taken over. A null source is
    // ignored as well.
    c.update_ContestInfo(&other);
    c.update_ContestInfo(nullptr);
    EXPECT_EQ(c.qxcnt_usercount, 5);
    EXPECT_EQ(c.qxcnt_level, 21);

    TKZQXContestInfo same(QStringLiteral("2~x~0~21~0601"));
    same.qxcnt_usercount = 11;
    const auto a = usvt("g7", 0);
    same.upd_USVtInfo(&a);
    c.upd_USVtInfo(&a);
    // Set on the receiving side only, so that its disappearance proves the incoming pairing
    // replaced the old values.
    c.get_OneUsVtInfo("g7")->usvt_otherinfo = "old";
    c.update_ContestInfo(&same);
    EXPECT_EQ(c.qxcnt_usercount, 11);
    EXPECT_EQ(c.get_OneUsVtInfo("g7")->usvt_otherinfo, QString());
    // Different addresses show that the update made its own copy and does not depend on the
    // lifetime of same.
    EXPECT_NE(c.get_OneUsVtInfo("g7"), same.get_OneUsVtInfo("g7"));
}

TEST_F(ContestRecord, StageTests)
{
    TKZQXContestInfo c(QStringLiteral("2~x~0~41~0601"));
    // Applying needs a running contest whose stage is open. Closing the stage alone, with the
    // stage number still 2, is enough to refuse.
    c.qxcnt_Isactive = c.qxcnt_stg_Isactive = true;
    c.qxcnt_nowstage = 2;
    EXPECT_TRUE(c.can_AppJSCntPtp());
    EXPECT_FALSE(c.can_CsmCtAppPtp());
    EXPECT_TRUE(c.get_CsmCtSStr_IsInRgs());
    c.qxcnt_stg_Isactive = false;
    EXPECT_FALSE(c.can_AppJSCntPtp());
    // Withdrawing ends the contest in one step: stage 99, inactive, and the reason kept as stage
    // information.
    c.doStgOpe_PreDel("withdrawn");
    EXPECT_EQ(c.qxcnt_nowstage, 99);
    EXPECT_FALSE(c.qxcnt_Isactive);
    EXPECT_EQ(c.qxcnt_stginfo, "withdrawn");
    EXPECT_TRUE(c.get_CsmCtSStr_IsOver());

    TKZQXContestInfo club(QStringLiteral("2~x~0~91~u1~d~t"));
    club.qxcnt_Isactive = club.qxcnt_stg_Isactive = true;
    club.qxcnt_nowstage = 2;
    // The two questions divide by kind: with the same stage and flags, a club contest answers yes
    // to one and a team knockout to the other.
    EXPECT_TRUE(club.can_CsmCtAppPtp());
    EXPECT_FALSE(club.can_AppJSCntPtp());
}
} // namespace
