/*
 * Checks the small text and number conversions: splitting, file filters, joined lines, and
 * integers packed into bytes. Outputs passed by reference are mostly given a wrong start value
 * first, so that a function which forgets to write them is caught.
 */
#include "CTenroUtils.h"
#include <gtest/gtest.h>

TEST(TenroUtilsNumbers, SplitKeepsInnerEmptyPartsButNoTrailingOne)
{
    const struct
    {
        const char *text, *sep;
        QStringList want;
    } cases[] = {
        {"a,,b,", ",", {"a", "", "b"}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {",a", ",", {"", "a"}},
        {"x\r\ny\r\n", "\r\n", {"x", "y"}},
        {"a::b", "::", {"a", "b"}},
        {",", ",", {""}},
    };
    for (const auto &c : cases) {
        int32_t n = -1;
        QStringList parts;
        TTenroUtils::to_getStrBySplit(c.text, c.sep, n, parts);
        EXPECT_EQ(parts, c.want) << c.text;
        EXPECT_EQ(n, c.want.size());
    }
    EXPECT_EQ(TTenroUtils::to_getStrLstBySplit("l1\nl2"), QStringList({"l1", "l2"}));
}

TEST(TenroUtilsNumbers, FileFiltersInTheDialogsForm)
{
    const struct
    {
        const char *in, *want;
    } cases[] = {
        {"(*.pdn)|*.pdn", "(*.pdn)"},
        {"棋谱文件(*.ccf)|*.ccf", "棋谱文件 (*.ccf)"},
        {"PGN(*.pgn)|*.pgn|Own(*.icf)|*.icf", "PGN (*.pgn);;Own (*.icf)"},
        {"Records|*.sgf;*.sgn", "Records (*.sgf *.sgn)"},
        {"rec file (*.igd)", "rec file (*.igd)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroUtils::get_QtFileFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.want)) << c.in;
}

TEST(TenroUtilsNumbers, LineGettersNeedContent)
{
    bool has = true;
    EXPECT_EQ(TTenroUtils::get_MemoLinesString({" ", ""}, has), "");
    EXPECT_FALSE(has);
    // One line with content is enough: the blank line is then kept, and no line break follows the
    // last line.
    EXPECT_EQ(TTenroUtils::get_MemoLinesString({"a", " "}, has), "a\r\n ");
    EXPECT_TRUE(has);
    EXPECT_EQ(TTenroUtils::get_RchEditLinesString2({"a", "b"}, has), "ab");
}

TEST(TenroUtilsNumbers, StoneAndMarkPacking)
{
    // x is in bits 16 to 23, y in bits 8 to 15 and the colour lowest: 3*65536 + 15*256 + 2 =
    // 200450.
    EXPECT_EQ(TTenroUtils::get_GoStoneMsgLongInt(3, 15, 2), 200450);
    EXPECT_EQ(TTenroUtils::get_GoStoneMsgInfo(200450), (std::array<uint8_t, 3>{3, 15, 2}));
    // Only the low eight bits of each part count.
    const int32_t p = TTenroUtils::get_GoMarkMsgLongInt(0x1FF, 18, 'A');
    EXPECT_EQ(TTenroUtils::get_GoMarkMsgInfo(p), (std::array<uint8_t, 3>{0xFF, 18, 'A'}));
}

TEST(TenroUtilsNumbers, ScoreKindsAndBigEndian)
{
    int32_t n = -1;
    QVector<int32_t> ids;
    // Each character gives one id. The unknown x is still counted and becomes 0.
    TTenroUtils::to_getScrIDFromNetStr("012x", n, ids);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(ids, QVector<int32_t>({0, 1, 2, 0}));

    uint8_t b[4];
    // The highest byte comes first: -2 is FF FF FF FE.
    TTenroUtils::TrsInt32_ToBytes(-2, b);
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[3], 0xFE);
    EXPECT_EQ(TTenroUtils::TrsBytes_ToInt32(b), -2);
    TTenroUtils::TrsInt32_ToBytes(0x01020304, b);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[3], 4);
    int32_t v = 9;
    // Four bytes are read and the fifth is ignored. Fewer than four, as below, fail and set the
    // value to 0.
    EXPECT_TRUE(TTenroUtils::TrsBytes_ToInt32(QByteArray("\x12\x34\x56\x78\x9a", 5), v));
    EXPECT_EQ(v, 0x12345678);
    EXPECT_FALSE(TTenroUtils::TrsBytes_ToInt32(QByteArray("\x12\x34", 2), v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(TTenroUtils::cvtStringToUTF8String(QString::fromUtf8("围棋")), QString::fromUtf8("围棋"));
}
