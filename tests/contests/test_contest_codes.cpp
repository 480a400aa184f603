/*
 * Checks the free functions that turn contest codes into types, captions, colours, stages, levels,
 * round counts and fees. A table of level codes drives one parameterised test, and the remaining
 * behaviour is covered by separate tests. CntEnv::k gives the expected caption for a key, while
 * the fee tests also set the rule table, the user's balance and the answer to the purchase
 * question through env. Codes outside a known range are covered throughout, because the functions
 * report them with -1, an empty string, the argument itself or a default fee.
 */
#include "CCaseName.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

using namespace CKZQXContestOBJ;

namespace {
// One row of expectations for a level code. A row with a family must also have a caption, because
// the bracketed form puts both together without checking the second.
struct LevelCase
{
    int32_t level;
    int32_t type;
    const char *caption; // null: empty
    const char *family;  // null: no bracketed caption
    TKZColor colour;
};

// The caption number is the code minus the start of its block: 24 is 20 + 4, 43 is 40 + 3, and 103
// is 100 + 3, which reuses the PSLEV captions. Code 35 has a type but no caption. The rows with
// type -1 sit just outside blocks or in the gaps between them, so extending a block means checking
// these too.
const LevelCase LEVEL_CASES[] = {
    {1, 3, "QXCNT_PSLEV_1", "QXCNT_PSCAP", kzBgr(0xC46200)},
    {7, 3, "QXCNT_PSLEV_7", "QXCNT_PSCAP", kzBgr(0x008000)},
    {8, 3, "QXCNT_PSLEV_8", "QXCNT_PSCAP", kzBgr(0x9F2F5F)},
    {14, 3, "QXCNT_PSLEV_14", "QXCNT_PSCAP", kzBgr(0x044088)},
    {21, 4, "QXCNT_JSLEV_1", "QXCNT_JSCAP", kzBgr(0xC46200)},
    {24, 4, "QXCNT_JSLEV_4", "QXCNT_JSCAP", kzBgr(0x044088)},
    {32, 5, "QXCNT_PSUNTLEV_2", "QXCNT_PSUNTCAP", kzBgr(0x008000)},
    {35, 5, nullptr, nullptr, CLR_DEFAULT},
    {43, 6, "QXCNT_JSUNTLEV_3", "QXCNT_JSUNTCAP", kzBgr(0x9F2F5F)},
    {51, 11, nullptr, nullptr, CLR_DEFAULT},
    {61, 12, nullptr, nullptr, CLR_DEFAULT},
    {71, 13, nullptr, nullptr, CLR_DEFAULT},
    {81, 14, nullptr, nullptr, CLR_DEFAULT},
    {91, 15, nullptr, nullptr, CLR_DEFAULT},
    {103, 7, "QXCNT_PSLEV_3", "QXCNT_DBUSSCR", kzBgr(0xC46200)},
    {114, 7, "QXCNT_PSLEV_14", "QXCNT_DBUSSCR", kzBgr(0x044088)},
    {121, 16, nullptr, nullptr, CLR_DEFAULT},
    {0, -1, nullptr, nullptr, CLR_DEFAULT},
    {15, -1, nullptr, nullptr, CLR_DEFAULT},
    {36, -1, nullptr, nullptr, CLR_DEFAULT},
    {50, -1, nullptr, nullptr, CLR_DEFAULT},
    {100, -1, nullptr, nullptr, CLR_DEFAULT},
    {115, -1, nullptr, nullptr, CLR_DEFAULT},
    {-5, -1, nullptr, nullptr, CLR_DEFAULT},
};

class LevelTable : public ::testing::TestWithParam<LevelCase>
{
protected:
    // gtest builds a new fixture object for each row, so the environment is set up again before
    // every lookup.
    CntEnv env;
};

TEST_P(LevelTable, TypeCaptionBracketAndColour)
{
    const LevelCase &c = GetParam();
    EXPECT_EQ(get_CntTypeByLevel(c.level), c.type);
    EXPECT_EQ(get_CntLevelCaption(c.level), c.caption ? CntEnv::k(c.caption) : QString());
    EXPECT_EQ(get_CntLevelShowStr(c.level),
              c.family ? CntEnv::k(c.family) + QStringLiteral("【") + CntEnv::k(c.caption) + QStringLiteral("】")
                       : QString());
    EXPECT_EQ(get_CntLevelColor(c.level), c.colour);
}

// The level goes into the test name and gtest requires unique names, so no level may appear twice
// in the table. gtest also accepts only letters, digits and underscores, which a raw "Level-5"
// would violate.
INSTANTIATE_TEST_SUITE_P(Codes, LevelTable, ::testing::ValuesIn(LEVEL_CASES),
                         [](const auto &info) { return tenro_CaseName("Level" + std::to_string(info.param.level)); });

TEST(ContestCodes, ColoursAreWindowsValuesTurnedRound)
{
    // The bytes swap ends: C4 62 00 becomes 00 62 C4. Windows keeps red in the lowest byte, so a
    // table value copied from there must go through kzBgr.
    EXPECT_EQ(kzBgr(0xC46200), kzRgb(0x0062C4));
    EXPECT_EQ(kzBgr(0x000080), kzRgb(0x800000));
}

TEST(ContestCodes, TypeCaptionsFallBackToTheArgument)
{
    CntEnv env;
    EXPECT_EQ(get_CntTypeCaption("16"), CntEnv::k("QXCSMCT_TP_PSPLG_N"));
    EXPECT_EQ(get_CntTypeShortCaption("16"), CntEnv::k("QXCSMCT_TP_PSPLG_N"));
    EXPECT_EQ(get_CntTypeCaption("3"), CntEnv::k("QXCNT_TPPSSCR"));
    EXPECT_EQ(get_CntTypeShortCaption("3"), CntEnv::k("QXCNT_PSCAP"));
    EXPECT_EQ(get_CntTypeShortCaption("7"), CntEnv::k("QXCNT_TPDBUSSCR"));
    EXPECT_EQ(get_CntTypeCaption("12"), CntEnv::k("QXCSMCT_TP_PSDBSDT"));
    EXPECT_EQ(get_CntTypeShortCaption("12"), CntEnv::k("QXCSMCT_TP_PSDBSDT_N"));
    // Unknown numbers, plain words and the empty string come back unchanged, so a caller cannot
    // tell a failed lookup from the result alone.
    for (const char *arg : {"8", "abc", "1", "2", ""})
        EXPECT_EQ(get_CntTypeCaption(arg), QString::fromLatin1(arg)) << arg;
}

TEST(ContestCodes, IdentifierPartsNeedMoreThanThree)
{
    EXPECT_EQ(get_SeqIdParts("2~a~0~3~5~d~t").size(), 7);
    EXPECT_EQ(get_SeqIdParts("2~~0~3").value(1), QString());
    // Three fields are one too few. Callers get an empty list rather than a partial one, so a
    // non-empty list has at least four entries.
    EXPECT_TRUE(get_SeqIdParts("2~a~0").isEmpty());
    EXPECT_TRUE(get_SeqIdParts("plain").isEmpty());
    EXPECT_TRUE(get_SeqIdParts("").isEmpty());
}

TEST(ContestCodes, LettersStagesAndGroupOfAKnockoutGame)
{
    CntEnv env;
    EXPECT_EQ(get_LevelLetter(1), "A");
    EXPECT_EQ(get_LevelLetter(2), "B");
    EXPECT_EQ(get_LevelLetter(-100), QString());
    EXPECT_EQ(get_JSStageStr(11), CntEnv::k("QXCNT_JSSTAGE_11"));
    EXPECT_EQ(get_JSStageStr(99), CntEnv::k("QXCNT_JSSTAGE_99"));
    // 11 is the last numbered stage with a caption and 99 a separate one; 12 and 98 probe the
    // edges of the gap between them.
    for (int s : {0, 12, 98, 150})
        EXPECT_EQ(get_JSStageStr(s), QString()) << s;

    QString letter, table;
    // Counting from 0, field 6 is the group number (2 becomes B) and field 7 the table. The first
    // field must be 3.
    get_GmIdGroupLetter("3~x~0~21~d~3~2~5", letter, table);
    EXPECT_EQ(letter, "B");
    EXPECT_EQ(table, "5");
    // The outputs still hold B and 5 from the call before, so this also shows that a failed decode
    // clears both.
    get_GmIdGroupLetter("3~x~0~21~d~3~2", letter, table);
    EXPECT_TRUE(letter.isEmpty() && table.isEmpty());
    get_GmIdGroupLetter("3~x~0~21~d~3~g~5", letter, table);
    EXPECT_TRUE(letter.isEmpty() && table.isEmpty());
    get_GmIdGroupLetter("2~x~0~21~d~3~2~5", letter, table);
    EXPECT_TRUE(letter.isEmpty() && table.isEmpty());
}

TEST(ContestCodes, LevelsFromScoresAndTeamLevels)
{
    CntEnv env;
    EXPECT_EQ(get_JSLevelByScore(500), 21);
    EXPECT_EQ(get_JSLevelByScore(1500), 22);
    EXPECT_EQ(get_JSLevelByScore(2500), 23);
    EXPECT_EQ(get_JSLevelByScore(5000), 24);
    EXPECT_EQ(get_UsLevelByScore(2500, CHSTP_GO), get_ScrLevIdx(2500, CHSTP_GO));
    EXPECT_EQ(get_GrpScrLevelCode(1), 31);
    EXPECT_EQ(get_GrpScrLevelCode(5), 35);
    EXPECT_EQ(get_GrpScrLevelCode(0), -1);
    EXPECT_EQ(get_GrpScrLevelCode(6), -1);
    EXPECT_EQ(get_GrpJSLevelIdx(41), 1);
    EXPECT_EQ(get_GrpJSLevelIdx(44), 4);
    EXPECT_EQ(get_GrpJSLevelIdx(45), -1);
    // 44 admits both 4 and 5, while 43 does not admit 4 and 41 does not admit 2. A level outside
    // the 41 to 44 block, such as 21, is accepted here with 3.
    EXPECT_TRUE(is_GrpLevelTpOk(44, 5));
    EXPECT_TRUE(is_GrpLevelTpOk(44, 4));
    EXPECT_TRUE(is_GrpLevelTpOk(21, 3));
    EXPECT_FALSE(is_GrpLevelTpOk(41, 2));
    EXPECT_FALSE(is_GrpLevelTpOk(43, 4));
    EXPECT_EQ(get_StdRstOpeStr(2), CntEnv::k("QXCSMCT_STDRSTOPE_2"));
    EXPECT_EQ(get_StdRstOpeStr(4), QString());
}

TEST(ContestCodes, PairingOperationLists)
{
    CntEnv env;
    // Filled with junk so that the check proves the list is replaced and not appended to.
    QVector<int32_t> codes{9, 9, 9};
    const QStringList us = get_VtbOpeList_US(codes);
    EXPECT_EQ(codes, (QVector<int32_t>{0, 4, 5, 6}));
    // Captions and codes are parallel lists, and each caption number is its code plus one: code 4
    // goes with VTBOPE_5. Choosing by position in one list therefore needs the other.
    EXPECT_EQ(us, (QStringList{CntEnv::k("QXCNT_VTBOPE_1"), CntEnv::k("QXCNT_VTBOPE_5"), CntEnv::k("QXCNT_VTBOPE_6"),
                               CntEnv::k("QXCNT_VTBOPE_7")}));
    const QStringList grp = get_VtbOpeList_GRP(codes);
    EXPECT_EQ(codes, (QVector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(grp.size(), 7);
    EXPECT_EQ(grp.last(), CntEnv::k("QXCNT_VTBOPE_7"));
}

TEST(ContestCodes, KnockoutRoundCount)
{
    // The result is the smallest r with 2^r >= n, so 5 players need 3 rounds. The largest int32
    // needs 31, and 2^31 itself does not fit into an int32, so a doubling loop in 32 bits would
    // overflow.
    const std::pair<int32_t, int32_t> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1},  {3, 2},          {4, 2},
                                                 {5, 3},  {8, 3}, {9, 4}, {64, 6}, {2147483647, 31}};
    for (const auto &[n, r] : cases)
        EXPECT_EQ(get_JSRoundCount(n), r) << n;
}

TEST(ContestCodes, FeesComeFromTheParameterTableOrFallBack)
{
    CntEnv env;
    int32_t kind = 0;
    EXPECT_EQ(get_CntFeeMny_PsScr(3, CHSTP_CCHS, kind), 2003);
    EXPECT_EQ(kind, MNYTP_COPPER);
    EXPECT_EQ(get_CntFeeMny(2, CHSTP_CCHS, kind), 100002);
    EXPECT_EQ(get_CntFeeMny(2, CHSTP_PD, kind), 50002);
    // Indexes outside the tables never reach the table.
    kind = 0;
    EXPECT_EQ(get_CntFeeMny_PsScr(15, CHSTP_GO, kind), 100);
    EXPECT_EQ(kind, MNYTP_COPPER);
    EXPECT_EQ(get_CntFeeMny_PsScr(0, CHSTP_GO, kind), 100);
    EXPECT_EQ(get_CntFeeMny(5, CHSTP_GO, kind), 100);
    env.rules.available = false;
    EXPECT_EQ(get_CntFeeMny_PsScr(3, CHSTP_GO, kind), 100);
    // A missing rule table must behave like an unavailable one. This goes through the shared
    // environment, so it comes last in the test.
    qxCntEnv().CNTRULE_DIC = nullptr;
    EXPECT_EQ(get_CntFeeMny(1, CHSTP_GO, kind), 100);
    EXPECT_EQ(kind, MNYTP_COPPER);
}

TEST(ContestCodes, FeeCheckComparesSixtyFourBitBalances)
{
    CntEnv env;
    env.dic.texts.insert("QXCNT_USCNTMNY_NOTEGHMSG", "need %1% of %2%, %1%");
    int64_t fee = 0;
    int32_t kind = 0;
    // Exactly the fee, so an equal balance counts as enough.
    env.user.omny_copp = 1003;
    EXPECT_TRUE(chk_CntFeeMnyEnough(3, CHSTP_GO, true, fee, kind));
    EXPECT_EQ(fee, 1003);
    EXPECT_EQ(env.zone.queries, 0);

    env.user.omny_copp = 1002;
    // With false the shortage is reported by the return value alone; with true the user is also
    // asked.
    EXPECT_FALSE(chk_CntFeeMnyEnough(3, CHSTP_GO, false, fee, kind));
    EXPECT_EQ(env.zone.queries, 0);
    EXPECT_FALSE(chk_CntFeeMnyEnough(3, CHSTP_GO, true, fee, kind));
    EXPECT_EQ(env.zone.queries, 1);
    // Both occurrences of %1% are replaced, not just the first.
    EXPECT_EQ(env.zone.lastText, "need 1003 of <MNY_COPPER>, 1003");
    EXPECT_EQ(env.zone.lastOk, CntEnv::k("QXCNT_USCNTMNY_BUYVIRMNY"));
    EXPECT_EQ(env.zone.lastSeconds, 20);
    EXPECT_TRUE(env.zone.lastAutoRefuse);
    EXPECT_EQ(env.zone.buyPages, 0);
    // An answer of 1 opens the purchase page; the earlier question left the count at 0.
    env.zone.answer = 1;
    chk_CntFeeMnyEnough(3, CHSTP_GO, true, fee, kind);
    EXPECT_EQ(env.zone.buyPages, 1);

    // A balance beyond 32 bits still counts.
    env.user.omny_copp = int64_t(5) << 32;
    EXPECT_TRUE(chk_CntFeeMnyEnough(3, CHSTP_GO, true, fee, kind));
}
} // namespace
