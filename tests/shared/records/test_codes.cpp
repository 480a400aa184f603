/*
 * Checks the helpers that turn numeric codes into levels, captions, icons and decisions: contest
 * levels, score bands, fees, balances, room entry and game kinds. Most tests run a table of cases
 * through one function, with the edges of each range next to each other. Captions come from the
 * dictionary, which answers a key without a text with the key in angle brackets, so an expected
 * "<KEY>" shows which key was asked for. Helpers that read limits, the user or the lookup need a
 * RecordEnv; the level tests manage with a dictionary alone.
 */
#include "CKZHanvoLogicDef.h"
#include "CSQXQPListInfo.h"
#include "RecordFakes.h"

#include <gtest/gtest.h>

namespace {

TEST(ContestLevels, ScoreToLevelAndCaptions)
{
    FakeLangDic dic;
    struct Case
    {
        int32_t score;
        int32_t kind;
        int32_t level;
    };
    // A level is score / 1000 + 1, held within 1..14: 6500 gives 7, 12999 gives 13, and everything
    // from 13000 up gives 14. Negative scores give 1. The game kind makes no difference in these
    // rows.
    const Case cases[] = {
        {999, CHSTP_GO, 1},    {1000, CHSTP_GO, 2},   {1999, CHSTP_GO, 2},        {6500, CHSTP_CCHS, 7},
        {12999, CHSTP_GO, 13}, {13000, CHSTP_GO, 14}, {999999999, CHSTP_WZQ, 14}, {2'000'000'000, CHSTP_ICHS, 14},
        {-5, CHSTP_ICHS, 1},   {5000, CHSTP_PD, 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(get_ScrLevIdx(c.score, c.kind), c.level) << c.score;

    EXPECT_EQ(get_ScrLevCaption(13500, CHSTP_GO), "<QXCNT_PSLEV_14>");
    // 0 and 15 lie just outside the levels 1..14 and give an empty text rather than the nearest
    // level.
    EXPECT_TRUE(get_LevCaption(0, CHSTP_GO).isEmpty());
    EXPECT_TRUE(get_LevCaption(15, CHSTP_GO).isEmpty());

    dic.texts.insert("USGP_CNT_GPLVSCRRG_MIN", QStringLiteral("%1%分以下"));
    dic.texts.insert("USGP_CNT_GPLVSCRRG_MAX", QStringLiteral("%1%分以上"));
    // Level 7 runs from 6 * 1000 to 6999. The lowest and highest levels have one bound only and
    // take their wording from the two texts inserted above.
    EXPECT_EQ(get_LevRangeCaption(7, CHSTP_GO), "<QXCNT_PSLEV_7>（6000 ~ 6999）");
    EXPECT_EQ(get_LevRangeCaption(1, CHSTP_CCHS), QStringLiteral("<QXCNT_PSLEV_1>（999分以下）"));
    EXPECT_EQ(get_LevRangeCaption(14, CHSTP_GO), QStringLiteral("<QXCNT_PSLEV_14>（13000分以上）"));
    EXPECT_TRUE(get_LevRangeCaption(15, CHSTP_GO).isEmpty());
    const QStringList list = get_GoLevRangeCapList();
    ASSERT_EQ(list.size(), 14);
    // The list starts at level 1, so index 1 holds level 2.
    EXPECT_EQ(list.at(1), "<QXCNT_PSLEV_2>（1000 ~ 1999）");

    EXPECT_EQ(get_LevByCaption(CHSTP_GO, "<QXCNT_PSLEV_12>"), 12);
    // 0 is no valid level and therefore serves as "not found".
    EXPECT_EQ(get_LevByCaption(CHSTP_GO, "nothing"), 0);

    EXPECT_TRUE(get_ScrRangeCaption(5, 5).isEmpty());
    // A lower bound of -1 leaves only the upper one in the text, and an upper bound of 99999
    // leaves only the lower one.
    EXPECT_EQ(get_ScrRangeCaption(-1, 800), QStringLiteral("800分以下"));
    EXPECT_EQ(get_ScrRangeCaption(1000, 1999), "1000 ~ 1999");
    EXPECT_EQ(get_ScrRangeCaption(13000, 99999), QStringLiteral("13000分以上"));
}

TEST(ContestLevels, ScoreBandsOfTheParameterTable)
{
    RecordEnv env;
    struct Case
    {
        int32_t s;
        int32_t band;
        const char *cap;
        TKZColor colour;
    };
    // Band, caption and colour do not change at the same scores, so none can be derived from
    // another. At 1000 the band is already 2 while the caption is still the first; 1600 and 2500
    // differ in band but share a colour; 3100 and 4500 share a band but differ in colour. A score
    // below 0 counts as band 1.
    const Case cases[] = {
        {-10, 1, "<QXCNT_PSUNTLEV_1>", kzRgb(0x0062C4)},  {999, 1, "<QXCNT_PSUNTLEV_1>", kzRgb(0x0062C4)},
        {1000, 2, "<QXCNT_PSUNTLEV_1>", kzRgb(0x0062C4)}, {1600, 2, "<QXCNT_PSUNTLEV_2>", kzRgb(0x008000)},
        {2500, 3, "<QXCNT_PSUNTLEV_3>", kzRgb(0x008000)}, {3100, 4, "<QXCNT_PSUNTLEV_4>", kzRgb(0x5F2F9F)},
        {4500, 4, "<QXCNT_PSUNTLEV_4>", kzRgb(0x884004)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(get_PsScrBand(c.s), c.band) << c.s;
        EXPECT_EQ(get_PsScrBandCap(c.s), c.cap) << c.s;
        EXPECT_EQ(get_PsScrBandColor(c.s), c.colour) << c.s;
    }
}

TEST(Money, FeeCheck)
{
    RecordEnv env;
    env.dic.texts.insert("MNY_NOTE2", "%1% min %2%");
    env.dic.texts.insert("MNY_NOTE3", "%1% max %2%");
    struct Case
    {
        int32_t kind;
        int32_t amount;
        int32_t result;
        const char *msg;
    };
    // The amount must reach the minimum, be a multiple of the unit and not pass the maximum. 150
    // is above the gold minimum of 100 but no multiple of 100, and gets the same message as 99.
    // The maximum is shown by its own text, "1万", not by the number. Silver is refused without a
    // message.
    const Case cases[] = {
        {MNYTP_GOLD, 99, 0, "<MNY_GOLD> min 100"},
        {MNYTP_GOLD, 150, 0, "<MNY_GOLD> min 100"},
        {MNYTP_GOLD, 200, 1, ""},
        {MNYTP_GOLD, 10000, 1, ""},
        {MNYTP_GOLD, 10100, 0, "<MNY_GOLD> max 1万"},
        // Copper has a unit of 0 in this table: no step, and no division by it.
        {MNYTP_COPPER, 1234, 1, ""},
        {MNYTP_COPPER, 999, 0, "<MNY_COPPER> min 1000"},
        {MNYTP_COPPER, 60000, 0, "<MNY_COPPER> max 5万"},
        {MNYTP_SILVER, 500, 0, ""},
    };
    for (const Case &c : cases) {
        // The old text must be gone after each call, also when the fee is accepted and the message
        // is empty.
        QString msg = "old";
        EXPECT_EQ(chk_MnyFeeVal(c.kind, c.amount, msg), c.result) << c.kind << "/" << c.amount;
        EXPECT_EQ(msg, c.msg) << c.kind << "/" << c.amount;
    }
    // A negative unit means no step, just as 0 does, so 333 passes.
    env.params.v.mnyfe_gold_unt = -5;
    QString msg;
    EXPECT_EQ(chk_MnyFeeVal(MNYTP_GOLD, 333, msg), 1);
}

TEST(Money, CaptionsAndBalance)
{
    RecordEnv env;
    env.dic.texts.insert("SMAIL_RWD_GOLD", QStringLiteral("奖励%1%"));
    // The amount is grouped by thousands and bracketed before it goes into the text. The copper
    // key has no text here, so its name comes back without the amount.
    EXPECT_EQ(get_RwdMnyCaption(MNYTP_GOLD, "1234567"), QStringLiteral("奖励『1,234,567』"));
    EXPECT_EQ(get_RwdMnyCaption(MNYTP_COPPER, "12"), "<SMAIL_RWD_COP>");
    EXPECT_TRUE(get_RwdMnyCaption(MNYTP_SILVER, "12").isEmpty());
    EXPECT_EQ(get_MnyKindCaption(MNYTP_DMD), "<USIF_CLRIF_QXPTCAP>");
    EXPECT_TRUE(get_MnyKindCaption(5).isEmpty());

    // Beyond 32 bits: a balance cut to int32_t would turn negative and fail the next check.
    env.self.omny_gold = 3'000'000'000LL;
    env.self.omny_copp = 10;
    EXPECT_TRUE(is_SelfMnyEnough(MNYTP_GOLD, 2'147'483'647));
    EXPECT_TRUE(is_SelfMnyEnough(7, 10));
    EXPECT_FALSE(is_SelfMnyEnough(MNYTP_COPPER, 11));
    EXPECT_FALSE(is_SelfMnyEnough(MNYTP_SILVER, 1));
}

TEST(RoomEntry, Rule)
{
    RecordEnv env;
    env.dic.texts.insert("MNY_NOTE5", "only %1%");
    env.dic.texts.insert("MNY_NOTE6", "watch only %1%");
    env.lookup.clubNames.insert(405, "Club405");
    struct Case
    {
        int32_t role;
        int32_t org;
        bool lock;
        bool fee;
        int32_t grp;
        bool flag;
        int32_t answer;
        const char *msg;
    };
    // The two manager roles and members of the room's club (org equal to grp) enter freely,
    // whatever the lock and fee. For others a lock asks for the password, or for password and fee
    // if both are set, while a fee alone asks for nothing. A club room with neither refuses
    // outsiders, and the flag picks the message. A grp of 0 means no club: org 0 equals it, yet
    // the lock still applies.
    const Case cases[] = {
        {0, 0, false, false, 0, false, RMIN_FREE, ""},
        {0, 0, true, true, 0, false, RMIN_PWDFEE, ""},
        {0, 0, true, false, 0, false, RMIN_PWD, ""},
        {0, 0, false, true, 0, false, RMIN_FREE, ""},
        {0, 406, false, false, 405, false, RMIN_REFUSED, "only Club405"},
        {0, 406, false, false, 405, true, RMIN_REFUSED, "watch only Club405"},
        {0, 405, false, false, 405, false, RMIN_FREE, ""},
        {0, 405, true, true, 405, false, RMIN_FREE, ""},
        {0, 406, true, false, 405, false, RMIN_PWD, ""},
        {0, 406, true, true, 405, false, RMIN_PWDFEE, ""},
        {0, 406, false, true, 405, false, RMIN_FREE, ""},
        {USTPPTF_QXCNTMNG, 0, true, true, 405, false, RMIN_FREE, ""},
        {USTPPTF_MNG, 0, false, false, 405, false, RMIN_FREE, ""},
    };
    for (const Case &c : cases) {
        // The context points at env.self, so these two values are what chk_CanInRoom sees for the
        // current user.
        env.self.ustp_ptf = c.role;
        env.self.user_orgid = c.org;
        QString msg;
        EXPECT_EQ(chk_CanInRoom(c.lock, c.fee, c.grp, c.flag, msg), c.answer) << c.org << "/" << c.grp;
        EXPECT_EQ(msg, c.msg);
    }
}

TEST(GameKinds, CaptionsIconsAndSides)
{
    RecordEnv env;
    EXPECT_EQ(get_ChessTypeImgIdx(5), -1);
    EXPECT_EQ(get_ChessTypeImgIdx(-1), -1);
    EXPECT_EQ(get_ChessTypeImgIdx(CHSTP_WZQ), 30);
    EXPECT_EQ(get_ChessTypeIconIdx(CHSTP_ICHS), 4);
    // A known kind with a caption but no icon, so -1 here does not prove the kind invalid.
    EXPECT_EQ(get_ChessTypeIconIdx(CHSTP_PD), -1);
    EXPECT_EQ(get_ChessTypeCaption(CHSTP_PD, false), "<CAP_CPPD>");
    EXPECT_EQ(get_ChessTypeCaption(CHSTP_CCHS, true), "<CAP_CPCCHS_AB>");
    EXPECT_TRUE(get_ChessTypeCaption(5, true).isEmpty());

    struct Case
    {
        int32_t kind;
        int32_t side;
        const char *cap;
    };
    // The colour of a side depends on the game: side 1 is black in CHSTP_GO, red in CHSTP_CCHS and
    // white in CHSTP_ICHS. Side 0 and the unknown side 9 give the same text.
    const Case cases[] = {
        {CHSTP_GO, 0, "<CAP_MSIMGNONE>"},     {CHSTP_GO, 1, "<CAP_BLACK>"},     {CHSTP_WZQ, 2, "<CAP_WHITE>"},
        {CHSTP_CCHS, 1, "<CAP_RED>"},         {CHSTP_ICHS, 1, "<CAP_WHITE>"},   {CHSTP_PD, 2, "<CAP_BLACK>"},
        {CHSTP_CCHS, 3, "<VRGM_RESTSTDOFF>"}, {CHSTP_GO, 9, "<CAP_MSIMGNONE>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(get_WinSideCaption(c.kind, c.side), c.cap) << c.kind << "/" << c.side;

    env.lookup.server = "S1";
    EXPECT_EQ(get_AppTitle(), QStringLiteral("<APP_TITLE>【S1】"));
    // The lookup still writes "S1" but reports failure, so the title must drop the name because of
    // the result.
    env.lookup.serverOk = false;
    EXPECT_EQ(get_AppTitle(), "<APP_TITLE>");
    EXPECT_TRUE(is_MnyKind(4));
    EXPECT_FALSE(is_MnyKind(0));
    EXPECT_FALSE(is_ChessType(5));

    std::vector<std::unique_ptr<TSQXQPListInfo>> holder;
    holder.push_back(std::make_unique<TSQXQPListInfo>());
    // The list owns its entries, so emptying it also frees them. A null list is accepted.
    clr_GmListInfoList(&holder);
    EXPECT_TRUE(holder.empty());
    clr_GmListInfoList(nullptr);
}

} // namespace
