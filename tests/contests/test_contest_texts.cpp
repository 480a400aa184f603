/*
 * Checks the texts and colours a contest record shows for its stage, round, type and possible
 * operations. The contest helper fills in type, stage and flags directly, without decoding an
 * identifier, and the tests then vary one field at a time. The captions depend on the combination
 * of contest type, stage number, whether the contest is running and whether the stage is open.
 * Operation tables return button texts together with codes through an output argument. Templates
 * with %1% are inserted into the environment before the texts are requested.
 */
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

// Running and open default to true, so a test names them just when they matter. Name, identifier
// and round are left for the caller to set.
TKZQXContestInfo contest(int32_t type, int32_t stage, bool running = true, bool open = true)
{
    TKZQXContestInfo c;
    c.qxcnt_type = type;
    c.qxcnt_nowstage = stage;
    c.qxcnt_Isactive = running;
    c.qxcnt_stg_Isactive = open;
    // Relies on the club types being numbered from CNTTP_CSM_PSFANQI upwards. A type added above
    // that value counts as a club contest here.
    c.qxcnt_IsCsmCnt = type >= CNTTP_CSM_PSFANQI;
    return c;
}

TEST(ContestTexts, StageOrRoundCaptions)
{
    CntEnv env;
    env.dic.texts.insert("QXCNT_LSTSHOW_RND", "round %1%");
    env.dic.texts.insert("QXCNT_JSUNTSTG_3_3", "team round %1%");

    auto js = contest(CNTTP_PSJS, 1);
    EXPECT_EQ(js.get_CntStgOrRnd_ShowString(false), k("QXCNT_JSSTAGE_1_NM"));
    EXPECT_EQ(js.get_CntStgOrRnd_ShowString(true), k("QXCNT_JSSTAGE_1"));
    // Beyond the known stages the two texts differ: one falls back to the caption of stage 99, the
    // other is empty.
    js.qxcnt_nowstage = 150;
    EXPECT_EQ(js.get_JSStageShowString_US(), k("QXCNT_JSSTAGE_99"));
    EXPECT_EQ(js.get_CntStgOrRnd_ShowString(true), QString());
    // A stopped contest shows its end whatever the stage number says.
    js.qxcnt_Isactive = false;
    EXPECT_EQ(js.get_CntStgOrRnd_ShowString(true), k("QXCNT_OPE_CNTENDSTR"));

    auto ps = contest(CNTTP_PSSCR, 0);
    ps.qxcnt_CtRound = 2;
    EXPECT_EQ(ps.get_CntStgOrRnd_ShowString(false), k("QXCNT_PSSTAGE_2"));
    // Round 4 has no caption for this type, so the text is empty; the team type below fills the
    // number into a template instead.
    ps.qxcnt_CtRound = 4;
    EXPECT_EQ(ps.get_CntStgOrRnd_ShowString(false), QString());
    auto gs = contest(CNTTP_GRPSCR, 0);
    gs.qxcnt_CtRound = 3;
    EXPECT_EQ(gs.get_CntStgOrRnd_ShowString(false), "round 3");
    EXPECT_EQ(contest(CNTTP_DBUSSCR, 0).get_CntStgOrRnd_ShowString(false), k("QXCNT_STAGE_GMING"));

    auto gj = contest(CNTTP_GRPJS, 3);
    // The order of these calls matters. The round starts at 0, and get_JSStageShowString raises it
    // to 1 and stores it, so the same question answers "round 1" afterwards.
    EXPECT_EQ(gj.get_CntStgOrRnd_ShowString(false), "round 0");
    EXPECT_EQ(gj.get_JSStageShowString(), "team round 1");
    EXPECT_EQ(gj.qxcnt_CtRound, 1); // stored
    EXPECT_EQ(gj.get_CntStgOrRnd_ShowString(false), "round 1");
    EXPECT_EQ(contest(CNTTP_GRPJS, 2).get_CntStgOrRnd_ShowString(false), k("QXCNT_JSSTAGE_2"));
    EXPECT_EQ(contest(CNTTP_GRPJS, 1).get_CntStgOrRnd_ShowString(true), k("QXCNT_JSSTAGE_1"));
    EXPECT_EQ(contest(CNTTP_GRPJS, 99).get_CntStgOrRnd_ShowString(true), k("QXCNT_JSSTAGE_99"));

    auto club = contest(CNTTP_CSM_GRPDSDT, 3);
    club.qxcnt_CtRound = 5;
    EXPECT_EQ(club.get_CntStgOrRnd_ShowString(false), k("QXCNT_STAGE_GMING"));
    // Same stage and round, other type: this one shows the round, the previous one a general
    // caption.
    club.qxcnt_type = CNTTP_CSM_PSITRDT;
    EXPECT_EQ(club.get_CntStgOrRnd_ShowString(false), "round 5");
    // Round 0 is treated as not set, so the general caption is used instead of "round 0".
    club.qxcnt_CtRound = 0;
    EXPECT_EQ(club.get_CsmCtSStr_Stage(), k("QXCNT_STAGE_GMING"));
    EXPECT_EQ(contest(CNTTP_CSM_PSITRDT, 2, true, false).get_CsmCtSStr_Stage(), k("QXCNT_JSUNTSTG_2_2"));
    // The club text is empty for a contest that is not a club contest.
    EXPECT_EQ(contest(CNTTP_PSJS, 2).get_CsmCtSStr_Stage(), QString());
}

TEST(ContestTexts, KnockoutStageCaptionTable)
{
    CntEnv env;
    struct Case
    {
        int32_t stage;
        bool open;
        const char *key;
    };
    // Stages 2 to 4 have two captions, ending in _1 while the stage is open and in _2 once it is
    // closed. Stage 7 has one without a suffix, and 12 has none.
    const Case cases[] = {{1, false, "QXCNT_JSSTAGE_1_NM"}, {2, true, "QXCNT_JSSTAGE_2_1"},
                          {2, false, "QXCNT_JSSTAGE_2_2"},  {3, true, "QXCNT_JSSTAGE_3_1"},
                          {3, false, "QXCNT_JSSTAGE_3_2"},  {4, true, "QXCNT_JSSTAGE_4_1"},
                          {4, false, "QXCNT_JSSTAGE_4_2"},  {7, true, "QXCNT_JSSTAGE_7"},
                          {99, true, "QXCNT_JSSTAGE_99"},   {12, true, nullptr}};
    for (const Case &c : cases) {
        auto r = contest(CNTTP_JSPS_ALL, c.stage, true, c.open);
        EXPECT_EQ(r.get_JSStageShowString(), c.key ? k(c.key) : QString()) << c.stage;
    }
    EXPECT_EQ(contest(CNTTP_PSSCR, 2).get_JSStageShowString_US(), QString());
    EXPECT_EQ(contest(CNTTP_GRPJS, 2, true, false).get_JSStageShowString(), k("QXCNT_JSUNTSTG_2_2"));
    // Team contests use their own set of captions, where the end at stage 99 is number 4. Stage
    // number 4 itself has no text.
    EXPECT_EQ(contest(CNTTP_GRPJS, 99).get_JSStageShowString(), k("QXCNT_JSUNTSTG_4"));
    EXPECT_EQ(contest(CNTTP_GRPJS, 4).get_JSStageShowString(), QString());
}

TEST(ContestTexts, DetailLines)
{
    CntEnv env;
    auto js = contest(CNTTP_PSJS, 6);
    js.qxcnt_allinfo = "server text";
    EXPECT_EQ(js.get_CntInfoLst(), (QStringList{k("QXCNT_JSSTAGE_6"), "server text"}));
    js.qxcnt_Isactive = false;
    // A stopped knockout contest keeps the server text after the end caption.
    EXPECT_EQ(js.get_CntInfoLst(), (QStringList{k("QXCNT_OPE_CNTENDSTR"), "server text"}));
    EXPECT_TRUE(contest(CNTTP_PSSCR, 1).get_CntInfoLst().isEmpty());
    EXPECT_TRUE(contest(CNTTP_JSPS_ALL, 1).get_CntInfoLst().isEmpty());

    auto club = contest(CNTTP_CSM_PSFANQI, 2);
    club.qxcnt_allinfo = "about";
    // Stage information of a single character is left out; from two characters on it adds a third
    // line.
    club.qxcnt_stginfo = "x";
    EXPECT_EQ(club.get_CntInfoLst(), (QStringList{k("QXCNT_JSUNTSTG_2_1"), "about"}));
    club.qxcnt_stginfo = "xy";
    EXPECT_EQ(club.get_CntInfoLst().size(), 3);
    // Unlike the knockout case, a stopped club contest drops its other lines and shows the end
    // alone.
    club.qxcnt_Isactive = false;
    EXPECT_EQ(club.get_CntInfoLst(), (QStringList{k("QXCNT_OPE_CNTENDSTR")}));
}

TEST(ContestTexts, StageOperationTables)
{
    CntEnv env;
    env.dic.texts.insert("QXCNT_OPE_STAGESTART", "start %1%");
    env.dic.texts.insert("QXCNT_OPE_STAGEOVER", "close %1%");
    env.dic.texts.insert("QXCNT_OPE_STAGECONTINUE", "go on %1%");
    // The old content shows that the codes are replaced: 0 closes the stage, 1 continues it and 2
    // starts the next one.
    QVector<int32_t> ope{7};

    // A closed stage 1 offers just the start of stage 2, whereas a closed stage 4 can also be
    // continued.
    EXPECT_EQ(contest(CNTTP_PSJS, 1, true, false).get_JSStageOpeString(ope),
              QStringList{"start " + k("QXCNT_JSSTAGE_2")});
    EXPECT_EQ(ope, QVector<int32_t>{2});
    EXPECT_EQ(contest(CNTTP_PSJS, 3, true, true).get_JSStageOpeString(ope),
              QStringList{"close " + k("QXCNT_JSSTAGE_3")});
    EXPECT_EQ(ope, QVector<int32_t>{0});
    EXPECT_EQ(contest(CNTTP_PSJS, 4, true, false).get_JSStageOpeString(ope),
              (QStringList{"go on " + k("QXCNT_JSSTAGE_4"), "start " + k("QXCNT_JSSTAGE_5")}));
    EXPECT_EQ(ope, (QVector<int32_t>{1, 2}));
    // Stage 5 and a stopped contest offer nothing, and the codes are emptied along with the texts.
    EXPECT_TRUE(contest(CNTTP_PSJS, 5).get_JSStageOpeString(ope).isEmpty());
    EXPECT_TRUE(contest(CNTTP_PSJS, 2, false, true).get_JSStageOpeString(ope).isEmpty());
    EXPECT_TRUE(ope.isEmpty());

    EXPECT_EQ(contest(CNTTP_GRPJS, 2, true, false).get_JSStageOpeString(ope),
              (QStringList{"go on " + k("QXCNT_JSUNTSTG_2"), "start " + k("QXCNT_JSUNTSTG_3")}));
    EXPECT_TRUE(contest(CNTTP_GRPJS, 3).get_JSStageOpeString(ope).isEmpty());
    EXPECT_TRUE(contest(CNTTP_CSM_PSPLG, 1).get_JSStageOpeString(ope).isEmpty());

    // The code names the state to switch to: 1 while the games are off, 0 while they are on, and
    // -1 when the type has no such operation.
    int32_t code = 5;
    auto series = contest(CNTTP_JSPS_ALL, 3);
    EXPECT_EQ(series.get_JSGmActiveOpeString(code), k("QXCNT_OPE_GMPYSTART"));
    EXPECT_EQ(code, 1);
    series.qxcnt_game_Isactive = true;
    EXPECT_EQ(series.get_JSGmActiveOpeString(code), k("QXCNT_OPE_GMPYOVER"));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contest(CNTTP_JSGRP_ALL, 3).get_JSGmActiveOpeString(code), QString());
    EXPECT_EQ(code, -1);
}

TEST(ContestTexts, TypeCaptionsColoursAndNotice)
{
    CntEnv env;
    auto club = contest(CNTTP_CSM_PSPLG, 3);
    club.qxcnt_name = "Cup";
    club.qxcnt_seqid = "2~x~0~121~u~d~t";
    // A club contest shows its own name where other types show a type caption.
    EXPECT_EQ(club.get_CntTypeStr(), "Cup");
    EXPECT_EQ(club.get_CtType_Color(), kzBgr(0x800080));
    EXPECT_EQ(club.get_SelfInPlg_GmingStr(), QString());
    // The notice joins identifier and name, and needs both the user's own participation and an
    // open stage.
    club.qxcnt_selfinct = true;
    EXPECT_EQ(club.get_SelfInPlg_GmingStr(), "plg:2~x~0~121~u~d~t/Cup");
    club.qxcnt_stg_Isactive = false;
    EXPECT_EQ(club.get_SelfInPlg_GmingStr(), QString());

    EXPECT_EQ(contest(CNTTP_GRPJS, 1).get_CntTypeStr(), k("QXCNT_TPUTJS"));
    EXPECT_EQ(contest(CNTTP_JSPS_ALL, 1).get_CntTypeStr(), QString());
    EXPECT_EQ(contest(CNTTP_PSSCR, 1).get_CtType_Color(), CLR_DEFAULT);
    // Values are in blue-green-red order, so 0x0000FF is red for an open stage 2 and 0xFF0000 is
    // blue for stage 3. A closed stage 2 keeps the default colour, and the end is grey.
    EXPECT_EQ(contest(CNTTP_PSJS, 2, true, true).get_CtStage_Color(), kzBgr(0x0000FF));
    EXPECT_EQ(contest(CNTTP_PSJS, 2, true, false).get_CtStage_Color(), CLR_DEFAULT);
    EXPECT_EQ(contest(CNTTP_PSJS, 3).get_CtStage_Color(), kzBgr(0xFF0000));
    EXPECT_EQ(contest(CNTTP_PSJS, 99).get_CtStage_Color(), kzBgr(0x808080));
}
} // namespace
