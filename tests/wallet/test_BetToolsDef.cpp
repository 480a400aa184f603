/*
 * Checks the functions that sort props ids into kinds and turn ids, counts and codes into text for
 * the user. Kinds follow from id ranges, names from a shared list of "id=name" lines, and captions
 * and messages from the language texts. Tests that read texts therefore create a WalletEnv first
 * and insert extra texts before the call that needs them. A text that is not found shows as its
 * key in angle brackets, while ids and counts that cannot be shown give an empty string.
 */
#include "CQXBetToolsDef.h"
#include "WalletTestEnv.h"

#include <gtest/gtest.h>

using namespace CQXBetToolsDef;

TEST(PropsIds, KindsCodesAndPartners)
{
    struct Case
    {
        int32_t id, kind;
    };
    // The cases sit on both ends of each range, such as 1000 and 1999 for bet props, with
    // neighbours like 999 and 4000 that belong to no kind.
    const Case cases[] = {{0, PRPKIND_NONE},   {1, PRPKIND_MNY},    {2, PRPKIND_MNY},     {4, PRPKIND_MNY},
                          {5, PRPKIND_NONE},   {-3, PRPKIND_NONE},  {500, PRPKIND_NONE},  {999, PRPKIND_NONE},
                          {1000, PRPKIND_BET}, {1999, PRPKIND_BET}, {2000, PRPKIND_LCK},  {2999, PRPKIND_LCK},
                          {3000, PRPKIND_INF}, {3999, PRPKIND_INF}, {4000, PRPKIND_NONE}, {40001, PRPKIND_NONE}};
    for (const Case &c : cases) {
        EXPECT_EQ(get_PropsKind(c.id), c.kind) << c.id;
        EXPECT_EQ(is_BetProps(c.id), c.kind == PRPKIND_BET) << c.id;
        EXPECT_EQ(is_MnyKindId(c.id), c.kind == PRPKIND_MNY) << c.id;
    }
    EXPECT_FALSE(is_NoTextId(99));
    EXPECT_TRUE(is_NoTextId(100));
    EXPECT_TRUE(is_NoTextId(999));
    EXPECT_FALSE(is_NoTextId(1000));

    // Lock props pair up at a distance of four in both directions: 2001 leads to 2005 and 2005
    // back to 2001. Ids outside the pairs give 0.
    const std::pair<int32_t, int32_t> partners[] = {{2001, 2005}, {2002, 2006}, {2004, 2008}, {2005, 2001},
                                                    {2008, 2004}, {2000, 0},    {2009, 0},    {1001, 0}};
    for (const auto &[id, partner] : partners)
        EXPECT_EQ(get_LckPartnerId(id), partner) << id;

    // The type is the distance from 3003, so 3007 gives 4. Since 0 is a valid type, an id outside
    // the range gives -1.
    EXPECT_EQ(get_ScrClrChsType(3003), 0);
    EXPECT_EQ(get_ScrClrChsType(3007), 4);
    EXPECT_EQ(get_ScrClrChsType(3008), -1);
    // The same counting starts at 3010 for raising levels.
    EXPECT_EQ(get_LevUpChsType(3010), 0);
    EXPECT_EQ(get_LevUpChsType(3014), 4);
    EXPECT_EQ(get_LevUpChsType(3009), -1);
}

TEST(PropsIds, NamesFromAMalformedList)
{
    WalletEnv env;
    set_PropsNameList({QStringLiteral("garbage"), QStringLiteral("=nokey"), QStringLiteral(""), QStringLiteral("1001"),
                       QStringLiteral(" 1002 = Egg "), QStringLiteral("1003="), QStringLiteral("1004=Rose=red"),
                       QStringLiteral("1004=second")});
    // Blanks around id and name are cut off, and a line is split at its first equals sign, so
    // "Rose=red" below stays whole.
    EXPECT_EQ(get_PropsName(1002), QStringLiteral("Egg"));
    EXPECT_EQ(get_PropsName(1004), QStringLiteral("Rose=red")); // the first line of an id counts
    EXPECT_EQ(get_PropsName(1001), QString());
    EXPECT_EQ(get_PropsName(1003), QString());
    EXPECT_EQ(get_PropsName(3), QStringLiteral("copper")); // money: its caption, not the list
    // This variant never leaves the place blank: a props without a name gets a caption instead.
    EXPECT_EQ(get_PropsNameOrNone(1001), QStringLiteral("<CAP_MSIMGNONE>"));
    EXPECT_EQ(get_PropsNameOrNone(4), QStringLiteral("diamond"));
}

TEST(PropsTexts, CountsOfIds)
{
    WalletEnv env;
    struct Case
    {
        int32_t id, count;
        const char *text;
    };
    // For money the thousands are separated from 10000 on, so 9999 stays plain.
    const Case cases[] = {
        {3, 9999, "9999 copper"},    // caption without a place for the amount: amount first
        {3, 10000, "10,000 copper"}, // money formatted, a blank, the caption
        {1, 123456789, "123,456,789 gold"},
        {500, 1, ""}, // no text for 100-999
        {1001, 2, "2 x Flower"},
        {1003, 2, ""}, // nameless props: nothing
        {4200, 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(get_PropsIdCountStr(c.id, c.count), QString::fromUtf8(c.text)) << c.id << " " << c.count;

    // Once the caption has a place for the amount, the amount goes there and no longer in front.
    env.dic.texts.insert(QStringLiteral("MNY_COPPER"), QStringLiteral("%1% copper coins"));
    EXPECT_EQ(get_PropsIdCountStr(3, 9999), QStringLiteral("9999 copper coins"));

    EXPECT_EQ(get_PropsCountStr(QString(), 5, false), QString());
    EXPECT_EQ(get_PropsCountStrT(QStringLiteral("gold"), QStringLiteral("1234567"), true),
              QStringLiteral("1,234,567 gold"));
    // The count arrives as text here: an unreadable one gives nothing, and one past 32 bits is
    // still formatted.
    EXPECT_EQ(get_PropsCountStrT(QStringLiteral("gold"), QStringLiteral("12x"), true), QString());
    EXPECT_EQ(get_PropsCountStrT(QStringLiteral("gold"), QStringLiteral("9000000000"), true),
              QStringLiteral("9,000,000,000 gold"));
}

TEST(PropsTexts, ListTextsSkipEmptyPartsAndNeverFail)
{
    WalletEnv env;
    TQXPropsCtList list{{1001, 2}, {500, 1}, {1002, 1}};
    EXPECT_EQ(get_PropsCtListStr(&list), QStringLiteral("2 x Flower ; 1 x Egg"));
    // Skipped entries at the front must not leave a separator before the first text.
    TQXPropsCtList leadingEmpty{{500, 1}, {1003, 1}, {1002, 1}};
    EXPECT_EQ(get_PropsCtListStr(&leadingEmpty), QStringLiteral("1 x Egg"));
    EXPECT_EQ(get_PropsCtListStr(nullptr), QString());
    TQXPropsCtList none;
    EXPECT_EQ(get_PropsCtListStr(&none), QString());
    const QList<int32_t> ids{1001, 1002};
    // A list of bare ids counts each id once.
    EXPECT_EQ(get_PropsIdListStr(&ids), QStringLiteral("1 x Flower ; 1 x Egg"));

    struct Case
    {
        const char *in, *out;
    };
    // Parts are split at semicolons and each is read as id=count; a part that fails is dropped
    // without spoiling its neighbours.
    const Case cases[] = {
        {"1001=2;x;=5;1002=1", "2 x Flower ; 1 x Egg"},
        {"", ""},
        {";;;", ""},
        {"1001=", ""},
        {"a=b;1001=b;b=2", ""},
        {"1001=2=3", ""},                       // value "2=3" is not a number
        {"99999999999=1;1002=99999999999", ""}, // beyond 32 bits: skipped
        {"3=20000; 1002 = 3 ", "20,000 copper ; 3 x Egg"},
        {"1001=2;", "2 x Flower"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(get_PropsLstStrByStr(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(PropsTexts, ErrorAndSuccessTexts)
{
    WalletEnv env;
    env.dic.texts.insert(QStringLiteral("MSG_OPE_FAIL"), QStringLiteral("Failed"));
    env.dic.texts.insert(QStringLiteral("STS_MSG_MNYNOF"), QStringLiteral("not enough %1%"));
    env.dic.texts.insert(QStringLiteral("STS_FLVOF"), QStringLiteral("level of%1%at its top"));
    env.dic.texts.insert(QStringLiteral("STS_SSCOK"), QStringLiteral("score of%1%cleared"));
    env.dic.texts.insert(QStringLiteral("CAP_CPCCHS"), QStringLiteral("Xiangqi"));
    // Every known error begins with the general failure text and a full-width exclamation mark
    // between blanks.
    const QString pre = QStringLiteral("Failed") + QString::fromUtf8(" ！ ");
    EXPECT_EQ(get_PropsErrStr(19001), pre + QStringLiteral("not enough gold"));
    EXPECT_EQ(get_PropsErrStr(19002), pre + QStringLiteral("not enough diamond"));
    EXPECT_EQ(get_PropsErrStr(19003), pre + QStringLiteral("<ERR_CSCT_19003>"));
    EXPECT_EQ(get_PropsErrStr(19005), pre + QStringLiteral("<ERR_CSCT_19005>"));
    // No game is named: the placeholder does not show as it stands.
    EXPECT_EQ(get_PropsErrStr(19006), pre + QStringLiteral("level ofat its top"));
    // Codes outside the known errors give nothing at all, not even the general prefix.
    EXPECT_EQ(get_PropsErrStr(19000), QString());
    EXPECT_EQ(get_PropsErrStr(0), QString());

    // 3004 is type 1 of score clearing (3004 - 3003), which names Xiangqi here. The brackets and
    // blanks come from the function, as the text has none.
    EXPECT_EQ(get_ScrClrOkStr(3004), QString::fromUtf8("score of 『 Xiangqi 』 cleared"));
    // Each success text answers to its own id range: 3010 raises a level and 3003 clears a score,
    // so the other function stays empty.
    EXPECT_EQ(get_ScrClrOkStr(3010), QString());
    EXPECT_EQ(get_LevUpOkStr(3003), QString());
    EXPECT_EQ(get_LevUpOkStr(3011), QString::fromUtf8("<STS_SLVOK>"));
}

TEST(PropsTexts, PairListsCopyAndClear)
{
    // The target starts with an entry of its own; a size of 2 afterwards shows that it was
    // replaced.
    TQXPropsCtList src{{1, 5}, {1001, 2}}, dst{{7, 7}};
    copy_PropsCtList(&src, &dst);
    ASSERT_EQ(dst.size(), 2);
    EXPECT_EQ(dst[1].prp_id, 1001);
    copy_PropsCtList(nullptr, &dst); // nothing at all happens
    EXPECT_EQ(dst.size(), 2);
    // Either pointer may be null, and the call then does nothing.
    copy_PropsCtList(&src, nullptr);
    clr_PropsCtList(&dst);
    EXPECT_TRUE(dst.isEmpty());
    clr_PropsCtList(nullptr);
    const TQXPropsCtInfo empty(nullptr);
    EXPECT_EQ(empty.prp_id, 0);
    EXPECT_EQ(empty.prp_count, 0);
}
