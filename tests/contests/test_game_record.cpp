/*
 * Checks how TKZQXGameInfo turns a game identifier into contest type, game kind, round, table and
 * group fields, and how its display methods use them. The identifier is split at "~", and the type
 * part decides what the later parts mean. Longer texts also look up the contest, its pairing table
 * or its club state through env.zone, and fall back on the type's own name when nothing is found.
 * The zone maps hold plain pointers to test locals, which must stay alive during the lookups. The
 * remaining tests cover the cached stand-off note, copying, updating and icons.
 */
#include "CKZQXContestOBJ.h"
#include "CKZQXGameInfo.h"
#include "ContestFakes.h"
#include "CTenroUtils.h"

#include <gtest/gtest.h>

namespace {

class GameRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The short templates make the source of each text visible: R for round, T for table, P
        // for period, so "R2" can come from nowhere but the round template.
        env.dic.texts.insert("QXCNT_LSTSHOW_RND", "R%1%");
        env.dic.texts.insert("QXCNT_LSTSHOW_TBS", "T%1%");
        env.dic.texts.insert("QXCNT_LSTSHOW_PED", "P%1%");
        env.dic.texts.insert("QXCNT_PSCLRINFO", "%1%|%2%|%3%");
    }
    static TKZQXGameInfo game(const QString &cntid, const QString &gmid)
    {
        TKZQXGameInfo g;
        g.qxgm_cntseqid = cntid;
        // Goes through set_gmSeqId, which fills the derived fields; a plain assignment to
        // qxgm_seqid would leave them unset.
        g.set_gmSeqId(gmid);
        return g;
    }
    CntEnv env;
};

TEST_F(GameRecord, PersonalScoreGame)
{
    // Counting parts from 0: part 2 is the kind (1), part 3 the type and level (5), part 4 the
    // period (7), part 5 the 0501 shown first in qxgm_showinfo, part 7 the round (2) and part 8
    // the table (5).
    const auto g = game("c", "3~x~1~5~7~0501~z~2~5");
    EXPECT_EQ(g.qxgm_cnttype, CNTTP_PSSCR);
    EXPECT_EQ(g.qxgm_chstype, CHSTP_CCHS);
    EXPECT_EQ(g.qxgm_chstypeshow, k("CAP_CPCCHS"));
    EXPECT_EQ(g.qxgm_cnttypeshow, k("QXCNT_TPPSSCR"));
    EXPECT_EQ(g.qxgm_ctnlevelshow, k("QXCNT_PSLEV_5"));
    EXPECT_EQ(g.col_ctlevel, kzBgr(0x008000));
    EXPECT_EQ(g.qxgm_gmround, 2);
    EXPECT_EQ(g.qxgm_rndinfo, "R2");
    EXPECT_EQ(g.col_ctrndstg, kzBgr(0x484B0A));
    EXPECT_EQ(g.qxgm_tbsinfo, "T5");
    EXPECT_EQ(g.qxgm_pedinfo, "P7");
    EXPECT_EQ(g.qxgm_showinfo, "0501|7|" + k("CAP_CPCCHS"));
    EXPECT_EQ(g.getColor_CtType(), kzBgr(0x000080));
    EXPECT_TRUE(g.is_GmCtType_FullScreen());
    // The same identifier with kind 0 instead of 1 is not full screen, so the answer depends on
    // the kind and not on the contest type alone.
    EXPECT_FALSE(game("c", "3~x~0~5~7~0501~z~2~5").is_GmCtType_FullScreen());

    // Round 0 means no round: the text stays empty and the colour stays at the default.
    const auto r0 = game("c", "3~x~0~5~7~0501~z~0~5");
    EXPECT_EQ(r0.qxgm_rndinfo, QString());
    EXPECT_EQ(r0.col_ctrndstg, CLR_DEFAULT);
    // A part that is not a number leaves the contest fields alone.
    const auto bad = game("c", "3~x~0~5~7~0501~z~two~5");
    // The type part 5 is a valid number, yet the type remains 0 because the round part "two"
    // fails: nothing is decoded halfway.
    EXPECT_EQ(bad.qxgm_cnttype, 0);
    EXPECT_EQ(bad.qxgm_chstype, CHSTP_GO);
}

TEST_F(GameRecord, KnockoutStagesAndColours)
{
    struct Case
    {
        const char *stage;
        const char *key;
        TKZColor colour;
    };
    const Case cases[] = {{"2", "QXCNT_JSSTAGE_2", kzBgr(0xFF0000)},
                          {"3", "QXCNT_JSSTAGE_3", kzBgr(0xE17100)},
                          {"4", "QXCNT_JSSTAGE_4", kzBgr(0x065BC4)},
                          {"8", "QXCNT_JSSTAGE_8", kzBgr(0x0000BB)},
                          {"99", "QXCNT_JSSTAGE_99", kzBgr(0x808080)}};
    for (const Case &c : cases) {
        // For a personal knockout, the parts after "d" are stage, group and table, so group 2
        // becomes the letter B and table 9 becomes T9.
        const auto g = game("c", QStringLiteral("3~x~0~22~d~%1~2~9").arg(c.stage));
        EXPECT_EQ(g.qxgm_rndinfo, k(c.key)) << c.stage;
        EXPECT_EQ(g.col_ctrndstg, c.colour) << c.stage;
        EXPECT_EQ(g.qxgm_gmgpsetinfo, "B");
        EXPECT_EQ(g.qxgm_tbsinfo, "T9");
    }
    // The number 3 sits where the personal knockout has its stage, but a team knockout shows it as
    // round R3 with a colour of its own.
    const auto team = game("c", "3~x~0~43~d~3~1~4");
    EXPECT_EQ(team.qxgm_cnttype, CNTTP_GRPJS);
    EXPECT_EQ(team.qxgm_rndinfo, "R3");
    EXPECT_EQ(team.col_ctrndstg, kzBgr(0x0550AB));
    // Team score identifiers carry a group between round and table: 1, 3, 8 means round 1, group
    // C, table 8.
    const auto unt = game("c", "3~x~0~32~6~d~z~1~3~8");
    EXPECT_EQ(unt.qxgm_cnttype, CNTTP_GRPSCR);
    EXPECT_EQ(unt.qxgm_gmgpsetinfo, "C");
    EXPECT_EQ(unt.col_ctrndstg, kzBgr(0x484B0A));
    const auto db = game("c", "3~x~0~104~z");
    EXPECT_EQ(db.qxgm_cnttype, CNTTP_DBUSSCR);
    // This identifier has no round part; the round is set to 1 regardless.
    EXPECT_EQ(db.qxgm_gmround, 1);
    EXPECT_EQ(db.qxgm_showinfo, k("QXCNT_DBUSSCR"));
}

TEST_F(GameRecord, ClubGamesAndSides)
{
    // Club identifiers have three parts after the type, then the round (4), here the group (3) and
    // the table (6). Group 3 has a caption of its own, group 1 gives the letter A, and 7 is shown
    // as a plain number.
    auto g = game("c", "3~x~0~61~u~d~t~4~3~6");
    EXPECT_EQ(g.qxgm_cnttype, CNTTP_CSM_PSDBSDT);
    EXPECT_EQ(g.qxgm_gmgpsetinfo, k("QXCSMCT_PSDB_LSTCT"));
    EXPECT_EQ(g.qxgm_rndinfo, "R4");
    EXPECT_EQ(g.qxgm_tbsinfo, "T6");
    EXPECT_EQ(game("c", "3~x~0~61~u~d~t~4~7~6").qxgm_gmgpsetinfo, "7");
    EXPECT_EQ(game("c", "3~x~0~61~u~d~t~4~1").qxgm_gmgpsetinfo, "A");
    // The table part may be absent. The round is still decoded and the table text is left empty.
    const auto shortId = game("c", "3~x~0~91~u~d~t~2");
    EXPECT_EQ(shortId.qxgm_cnttype, CNTTP_CSM_PSITRDT);
    EXPECT_EQ(shortId.qxgm_rndinfo, "R2");
    EXPECT_EQ(shortId.qxgm_tbsinfo, QString());
    // For type 71 the single trailing number is the table, whereas for type 91 above it is the
    // round.
    EXPECT_EQ(game("c", "3~x~0~71~u~d~t~5").qxgm_tbsinfo, "T5");
    EXPECT_EQ(g.getColor_CtType(), kzBgr(0x004000));
    EXPECT_FALSE(g.is_GmCtType_SysCt());
}

// These static methods work on the bare identifier, without a record or a contest lookup. An
// unknown kind, or an identifier of four parts, falls back to CHSTP_GO, while a type that is not a
// number gives -1.
TEST_F(GameRecord, ClassOperationsOnAnIdentifier)
{
    EXPECT_EQ(TKZQXGameInfo::get_GmChsType("3~x~2~5~1"), 2);
    EXPECT_EQ(TKZQXGameInfo::get_GmChsType("3~x~7~5~1"), CHSTP_GO);
    EXPECT_EQ(TKZQXGameInfo::get_GmChsType("3~x~2~5"), CHSTP_GO);
    EXPECT_EQ(TKZQXGameInfo::get_GmCntType("3~x~2~41~1"), CNTTP_GRPJS);
    EXPECT_EQ(TKZQXGameInfo::get_GmCntType("3~x~2~x~1"), -1);
    EXPECT_EQ(TKZQXGameInfo::get_GmShowStr("3~x~0~5~1"), k("QXCNT_PSCAP"));
    // A leading 2 marks a contest and not a game, so there is no text.
    EXPECT_EQ(TKZQXGameInfo::get_GmShowStr("2~x~0~5~1"), QString());
    EXPECT_EQ(TKZQXGameInfo::get_GmShowStr("3~x~0~81~u~d~t~3"), k("QXCSMCT_TP_GRPPCHG") + " 【 R3 】");
    EXPECT_EQ(TKZQXGameInfo::get_GmShowStr("3~x~0~91~u~d~t~3~4"), k("QXCSMCT_TP_PSITRDT") + " 【 R3  T4 】");
    EXPECT_EQ(TKZQXGameInfo::get_GmShowStr("3~x~0~61~u~d~t~3~1~4"), k("QXCSMCT_TP_PSDBSDT") + " 【 R3 3T4 】");
    // Type 91 needs both round and table before it adds the bracket; type 81 above is content with
    // the round.
    EXPECT_EQ(TKZQXGameInfo::get_GmShowStr("3~x~0~91~u~d~t~3"), k("QXCSMCT_TP_PSITRDT"));
    EXPECT_EQ(TKZQXGameInfo::get_GmShowStr("3~x~0~121~u~d~t~3~4"), QString());
}

TEST_F(GameRecord, DisplayTextsLookUpTheContest)
{
    TKZQXContestInfo js(QStringLiteral("2~x~0~22~0601"));
    js.qxcnt_info = "Knockout 5";
    TKZQXCntUsVsTableInfo vt;
    // The pairing entry is found by this game identifier, so it must equal the identifier of g for
    // the note "moved" to show up.
    vt.usvt_gmid = "3~x~0~22~d~3~1~2";
    vt.usvt_otherinfo = "moved";
    js.upd_USVtInfo(&vt);
    env.zone.contests[js.qxcnt_seqid] = &js;

    auto g = game(js.qxcnt_seqid, vt.usvt_gmid);
    EXPECT_EQ(g.get_GmCntInfo(), "Knockout 5 【 moved 】 『 " + k("QXCNT_JSSTAGE_3") + " 』 『 T2 』");
    // In the room list a waiting game shows just the note, while a running one shows the contest
    // text and stage.
    g.qxgm_status = QXGMST_WAIT;
    EXPECT_EQ(g.get_GmCntInfo_FRmList(), "moved");
    g.qxgm_status = QXGMST_PLAY;
    EXPECT_EQ(g.get_GmCntInfo_FRmList(), "Knockout 5 【 " + k("QXCNT_JSSTAGE_3") + " 】");

    // No contest is registered under "gone", so the type's name takes the place of the contest
    // text, and round and table still come from the identifier.
    auto orphan = game("gone", "3~x~0~42~d~3~1~2");
    EXPECT_EQ(orphan.get_GmCntInfo(), k("QXCNT_TPUTJS") + " 『 R3 』 『 T2 』");

    auto ps = game("c", "3~x~0~5~7~0501~z~2~5");
    EXPECT_EQ(ps.get_GmCntInfo_FRmList(), k("QXCNT_PSCAP") + "【P7】『R2』");

    TKZQXContestInfo club(QStringLiteral("2~x~0~91~u~d~t"));
    club.qxcnt_name = "Open";
    club.qxcnt_IsCsmCnt = true;
    env.zone.contests[club.qxcnt_seqid] = &club;
    // A club contest takes its note from the pairing list of its state record, not from the
    // contest record as the knockout does.
    TKZQXCsmCntClrInfo state;
    auto now = std::make_unique<TKZQXCntUsVsTableInfo>();
    now->usvt_gmid = "3~x~0~91~u~d~t~2~4";
    now->usvt_otherinfo = "late start";
    state.qxcsmct_nowvtlist.push_back(std::move(now));
    env.zone.states[club.qxcnt_seqid] = &state;
    auto cg = game(club.qxcnt_seqid, "3~x~0~91~u~d~t~2~4");
    EXPECT_EQ(cg.get_GmCntInfo(), "Open 【 late start 】 『 R2 』 『 T4 』");
    EXPECT_EQ(cg.get_GmCntInfo_FRmList(), cg.get_GmCntInfo());
    auto lone = game("nothing", "3~x~0~91~u~d~t~2~4");
    EXPECT_EQ(lone.get_GmCntInfo(), k("QXCSMCT_TP_PSITRDT") + " 『 R2 』 『 T4 』");
    // Type 121 does have a name here, although get_GmShowStr returns an empty text for it.
    auto plg = game("nothing", "3~x~0~121~u~d~t~1~1");
    EXPECT_EQ(plg.get_GmCntInfo(), k("QXCSMCT_TP_PSPLG_N") + " 『 R1 』 『 T1 』");
    TKZQXGameInfo empty;
    EXPECT_EQ(empty.get_GmCntInfo(), QString());
}

TEST_F(GameRecord, StandOffNoteIsCachedUntilUpdate)
{
    TKZQXContestInfo team(QStringLiteral("2~x~1~31~1~d~t"));
    env.zone.contests[team.qxcnt_seqid] = &team;
    auto g = game(team.qxcnt_seqid, "3~x~1~31~1~d~z~1~1~1");
    EXPECT_EQ(g.get_GmStdOff_OpeShowStr(true), k("QXGMMSG_FSTSTDFAIL"));
    // The argument matters: the text found with true is not handed back for false.
    EXPECT_EQ(g.get_GmStdOff_OpeShowStr(false), QString());

    auto missing = game("gone", "3~x~0~5~7~0501~z~2~5");
    EXPECT_EQ(missing.get_GmStdOff_OpeShowStr(false), QString());
    // "-1" is the stored marker for "looked up, nothing to show". It keeps an empty answer apart
    // from a lookup that has not been made.
    EXPECT_EQ(missing.qxgm_stdoffopk_showstr, "-1");
    TKZQXContestInfo ps(QStringLiteral("2~x~0~5~7~0501~t"));
    // Only the identifier is replaced; the type fields decoded from the original one remain, so
    // the lookup for "gone" now finds a personal score contest.
    ps.qxcnt_seqid = "gone";
    env.zone.contests["gone"] = &ps;
    EXPECT_EQ(missing.get_GmStdOff_OpeShowStr(false), QString()); // still cached
    // The copy has the same contest and game identifiers, so the update is accepted. It drops the
    // cached marker, and the next call finds the contest added meanwhile.
    TKZQXGameInfo newer(&missing);
    missing.update_GmInfo(&newer);
    EXPECT_EQ(missing.get_GmStdOff_OpeShowStr(false), k("QXGMMSG_FSTSTDADGM"));

    TKZQXContestInfo js(QStringLiteral("2~x~1~22~0601"));
    js.qxcnt_nowstage = 8;
    env.zone.contests[js.qxcnt_seqid] = &js;
    auto jg = game(js.qxcnt_seqid, "3~x~1~22~d~8~1~1");
    EXPECT_EQ(jg.get_GmStdOff_OpeShowStr(false), k("QXGMMSG_FSTSTDFAIL"));
    TKZQXContestInfo club(QStringLiteral("2~x~0~51~u~d~t"));
    // For this club contest the value 2 set here leads to the added-game text.
    club.qxcnt_stdoffopk = 2;
    env.zone.contests[club.qxcnt_seqid] = &club;
    auto cg = game(club.qxcnt_seqid, "3~x~0~51~u~d~t~1");
    EXPECT_EQ(cg.get_GmStdOff_OpeShowStr(false), k("QXGMMSG_FSTSTDADGM"));
}

TEST_F(GameRecord, CopyAndUpdate)
{
    TKZQXGameInfo src = game("c", "3~x~0~5~7~0501~z~2~5");
    src.qxgm_fstusscore = 2500;
    src.qxgm_sctusscore = 100;
    src.qxgm_winner = 1;
    src.qxgm_fstusnick = "ann";
    // The score colours were not set on src; the copy works them out from the scores 2500 and 100.
    TKZQXGameInfo copy(&src);
    EXPECT_EQ(copy.col_usscr_1, get_PsScrBandColor(2500));
    EXPECT_EQ(copy.col_usscr_2, get_PsScrBandColor(100));
    EXPECT_EQ(copy.qxgm_rndinfo, "R2");
    EXPECT_EQ(copy.get_GmResult_ShowStr(), TTenroUtils::fill_Pmt(k("QXGM_WINNAME_CNT"), 1, "ann"));
    EXPECT_EQ(copy.get_GmResult_WebStr(), "ann");

    // Same game but another contest: the status is not taken over, while the colours go back to
    // the default. The later update from src carries the right contest and is accepted.
    TKZQXGameInfo other = game("other", src.qxgm_seqid);
    other.qxgm_status = 5;
    copy.update_GmInfo(&other);
    EXPECT_EQ(copy.qxgm_status, 0);
    EXPECT_EQ(copy.col_usscr_1, CLR_DEFAULT);
    EXPECT_EQ(copy.col_ctrndstg, CLR_DEFAULT);
    src.qxgm_status = QXGMST_OVER;
    copy.update_GmInfo(&src);
    EXPECT_EQ(copy.qxgm_status, QXGMST_OVER);
    EXPECT_EQ(copy.getColor_GmStus(), kzBgr(0x808080));
    EXPECT_EQ(copy.get_StatusShowString(), k("ROOM_GMOVER"));
}

TEST_F(GameRecord, PlayerIcons)
{
    TKZQXGameInfo g;
    // Group 399 still uses the country number 150 as icon, while group 500 has the fixed icon 77
    // whatever the country.
    g.qxgm_fstusgroup = 399;
    g.qxgm_fstusctry = 150;
    g.qxgm_sctusgroup = 500;
    EXPECT_EQ(g.get_FstUserIconIdx(), 150);
    EXPECT_EQ(g.get_SctUserIconIdx(), 77);
    g.qxgm_chstype = CHSTP_PD;
    EXPECT_EQ(g.get_ChsTypeIconIdx(), get_ChessTypeImgIdx(CHSTP_PD));
}
} // namespace
