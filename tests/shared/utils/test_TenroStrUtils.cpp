/*
 * Pins the results of the text helpers in CTenroStrUtils with small literal inputs, from searching
 * and splitting to bracket replacement and typed lookups. Many helpers return a flag or number and
 * write their text through reference arguments. The tests reuse those variables from call to call,
 * so an expectation may rest on a value left by an earlier call, and the order of the lines
 * matters.
 */
#include "CTenroStrUtils.h"
#include <gtest/gtest.h>

using namespace CTenroStrUtils;

TEST(TenroStrUtils, SearchingAndCounting)
{
    // Overlapping matches count: "aa" starts at index 0 and again at index 1 of "aaa", which gives
    // 2.
    EXPECT_EQ(get_SubStrCount("aaa", "aa"), 2);
    EXPECT_EQ(get_SubStrCount("a@b@c", "@"), 2);
    EXPECT_EQ(get_SubStrCount("", "a"), 0);
    EXPECT_EQ(get_SubStrCount("a", "aa"), 0);
    // Positions are one-based so that 0 can mean not found: the last "bc" starts at index 4 and is
    // reported as 5.
    EXPECT_EQ(get_LastStrPos("abcabc", "bc"), 5);
    EXPECT_EQ(get_LastStrPos("abc", "x"), 0);
    EXPECT_EQ(get_LastChrPos("a.b.c", '.'), 4);
    EXPECT_EQ(get_LastChrPos("abc", QChar(0)), 0);
    EXPECT_EQ(get_LastChrPos("", 'a'), 0);
    // Bounded by a quarter of the length.
    EXPECT_EQ(get_NumberedMarkCount("1. 32-28 19-23 2. 37-32 14-19 3. 41-37", "."), 3);
    // Here the bound decides: seven characters allow 7 / 4 = 1, so the second mark is not counted.
    EXPECT_EQ(get_NumberedMarkCount("1.a 2.b", "."), 1);
    EXPECT_EQ(get_NumberedMarkCount("no marks here", "."), 0);
}

TEST(TenroStrUtils, HourMinuteText)
{
    // Both parts need two digits. "+1:30" and " 1:30" have the right length and would pass a plain
    // number conversion, which accepts a sign or leading blanks.
    const struct
    {
        const char *text;
        bool ok;
    } cases[] = {
        {"23:59", true},  {"00:00", true},  {"24:00", false}, {"7:30", false}, {"12-30", false},
        {"12:60", false}, {"+1:30", false}, {" 1:30", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(is_TimeHHMMStr(c.text), c.ok) << c.text;
}

TEST(TenroStrUtils, KeyValueAndSplitAtFirst)
{
    QString k = "k", v = "v";
    // An empty value is refused and leaves k and v alone, while an empty key is accepted below.
    // Only the first '=' splits, so "a=b=c" keeps "b=c" as its value.
    EXPECT_FALSE(get_KeyAndValue("a=", k, v));
    EXPECT_FALSE(get_KeyAndValue("ab=", k, v));
    EXPECT_EQ(k, "k");
    EXPECT_TRUE(get_KeyAndValue("=ab", k, v));
    EXPECT_EQ(k, "");
    EXPECT_EQ(v, "ab");
    EXPECT_TRUE(get_KeyAndValue("a=b=c", k, v));
    EXPECT_EQ(k, "a");
    EXPECT_EQ(v, "b=c");

    QString rest = "r", left = "l";
    // The flag keeps the separator at the head of the rest. Mind the argument order: the rest
    // comes before the left part here, but after it in split_StrAtLastChr.
    EXPECT_TRUE(split_StrAtFirst("ab::cd::e", "::", true, rest, left));
    EXPECT_EQ(left, "ab");
    EXPECT_EQ(rest, "::cd::e");
    EXPECT_TRUE(split_StrAtFirst("ab::cd", "::", false, rest, left));
    EXPECT_EQ(rest, "cd");
    // Reset so that the two failing calls can be seen to leave it untouched.
    rest = "r";
    EXPECT_FALSE(split_StrAtFirst("ab", "abc", false, rest, left));
    EXPECT_FALSE(split_StrAtFirst("ab", "x", false, rest, left));
    EXPECT_EQ(rest, "r");
    EXPECT_TRUE(split_StrAtLastChr("a/b/c", '/', left, rest));
    EXPECT_EQ(left, "a/b");
    EXPECT_EQ(rest, "/c");

    QString r = "x";
    // The last pair is taken, not the first. When the closing mark comes before the opening one,
    // the old result is overwritten with an empty text.
    get_StrBetween("x(a)(bc)y", "(", ")", r);
    EXPECT_EQ(r, "bc");
    get_StrBetween("x)a(", "(", ")", r);
    EXPECT_EQ(r, "");
}

TEST(TenroStrUtils, SplitIntoList)
{
    QStringList l;
    // With the flag set, a piece keeps its separator and is then trimmed: "a " becomes "a", but
    // "a;" stays. Without any separator the text is returned whole and untrimmed, and the result
    // is false.
    EXPECT_TRUE(get_SplitStrLst("a b", ' ', true, l));
    EXPECT_EQ(l, QStringList({"a", "b"}));
    EXPECT_FALSE(get_SplitStrLst(" whole ", ',', false, l));
    EXPECT_EQ(l, QStringList({" whole "}));
    EXPECT_TRUE(get_SplitStrLst("a,,b, ", ',', false, l));
    EXPECT_EQ(l, QStringList({"a", "", "b", ""}));
    // Emptiness is judged after trimming, so the final " " is dropped too.
    EXPECT_TRUE(get_SplitStrLst_NoEmpty("a,,b, ", ',', false, l));
    EXPECT_EQ(l, QStringList({"a", "b"}));
    EXPECT_TRUE(get_SplitStrLst("a;b", ';', true, l));
    EXPECT_EQ(l, QStringList({"a;", "b"}));
    EXPECT_FALSE(get_SplitStrLst("", ';', true, l));
    EXPECT_TRUE(l.isEmpty());
}

TEST(TenroStrUtils, TagLines)
{
    const struct
    {
        const char *line;
        bool ok;
        const char *key, *value;
    } cases[] = {
        {"[Event \"Club final\"]", true, "Event", "Club final"},
        {"[  Site \"Hall 3\"]", true, "Site", "Hall 3"},
        {"[Round]", false, "", ""},
        {"Event \"x\"", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto &c : cases) {
        QString k, v;
        EXPECT_EQ(get_TagKeyValue(c.line, k, v), c.ok) << c.line;
        EXPECT_EQ(k, c.key);
        EXPECT_EQ(v, c.value);
    }
}

TEST(TenroStrUtils, NumberedMovesAndPairs)
{
    QStringList l;
    // A part runs up to the next move number, so the game result stays with the last one. A failed
    // call empties the list.
    EXPECT_TRUE(get_NumberedPartLst("1. 32-28 19-23 2. 37-32 14-19 3. 41-37 1-0", l));
    EXPECT_EQ(l, QStringList({"1. 32-28 19-23", "2. 37-32 14-19", "3. 41-37 1-0"}));
    EXPECT_FALSE(get_NumberedPartLst("no moves", l));
    EXPECT_TRUE(l.isEmpty());

    QString a = "x", b = "y";
    // The double blank does not produce an empty second move. A missing move clears its argument,
    // so nothing of the previous pair remains.
    EXPECT_TRUE(get_MovePair("12. 32-28  19x30", a, b));
    EXPECT_EQ(a, "32-28");
    EXPECT_EQ(b, "19x30");
    EXPECT_TRUE(get_MovePair("3. 41-37", a, b));
    EXPECT_EQ(b, "");
    EXPECT_FALSE(get_MovePair("3. ", a, b));
    EXPECT_EQ(a, "");
    EXPECT_FALSE(get_MovePair("no dot", a, b));
}

TEST(TenroStrUtils, BracketReplacement)
{
    QString r;
    // Only the last pair is replaced; the flag keeps the brackets around the new text.
    rep_StrAtPos("a(b)c(d)e", "X", '(', ')', false, r);
    EXPECT_EQ(r, "a(b)cXe");
    rep_StrAtPos("a(b)c(d)e", "X", '(', ')', true, r);
    EXPECT_EQ(r, "a(b)c(X)e");
    rep_StrAtPos("abc(", "X", '(', ')', false, r);
    EXPECT_EQ(r, "abc(");

    int32_t next = 0;
    // Nesting is counted: the inner "{c}" does not end the span, so all of "{b{c}d}" goes.
    rep_BracketAt("a{b{c}d}e", "", '{', '}', false, 1, r, next);
    EXPECT_EQ(r, "ae");
    EXPECT_EQ(next, 1);
    // An unclosed span runs to the end of the text, whereas rep_StrAtPos above leaves such a text
    // as it was.
    rep_BracketAt("a{b", "X", '{', '}', false, 1, r, next);
    EXPECT_EQ(r, "aX");
    rep_BracketAt("abc", "X", '{', '}', false, 1, r, next);
    EXPECT_EQ(next, -1);

    // Blanks around a removed span stay, hence the double blanks in the first result.
    const struct
    {
        const char *text, *repl;
        bool keep;
        const char *want;
    } cases[] = {
        {"1. a {note {inner}} b {x} c", "", false, "1. a  b  c"},
        {"p{1}q{2}", " ", true, "p{ }q{ }"},
        {"{a}{b}", "", false, ""},          // spans at the very start are all replaced
        {"x{a}y{b}z", "{", false, "x{y{z"}, // a replacement holding the bracket ends
        {"", "X", false, ""},
    };
    for (const auto &c : cases) {
        rep_AllStr(c.text, c.repl, '{', '}', c.keep, r);
        EXPECT_EQ(r, c.want) << c.text;
    }
}

TEST(TenroStrUtils, GapsAndDigits)
{
    QString r;
    // Only a pair holding nothing but blanks is emptied; otherwise the result is false and r
    // receives the input unchanged.
    EXPECT_TRUE(get_WordBeforeChr("ab(   )x", '(', ')', r));
    EXPECT_EQ(r, "ab()x");
    EXPECT_FALSE(get_WordBeforeChr("ab( y )x", '(', ')', r));
    EXPECT_EQ(r, "ab( y )x");
    EXPECT_FALSE(get_WordBeforeChr("ab)", '(', ')', r));
    EXPECT_TRUE(get_WordBeforeChr2("(a) [  ]", '[', ']', r) == false);
    EXPECT_TRUE(get_WordBeforeChr2("[x] [  ]", '[', ']', r));
    EXPECT_EQ(r, "[x] []");

    const struct
    {
        const char *text, *want;
    } digits[] = {{"1a2", "12"}, {"-5", "-5"}, {"x", "x"}, {"a-b", ""}};
    for (const auto &c : digits) {
        get_DigitsOnly(c.text, r);
        EXPECT_EQ(r, c.want) << c.text;
    }
}

TEST(TenroStrUtils, TypedValuesOfNameValueLists)
{
    const QStringList l = {"A=12", "b=1", "c=zero", "f=2.5", "z=0"};
    EXPECT_EQ(get_StrLstIntVal(l, "a", 7), 12);
    EXPECT_EQ(get_StrLstIntVal(l, "c", 7), 7);
    EXPECT_EQ(get_StrLstIntVal(l, "missing", 7), 7);
    // The fallback 5 is neither 0 nor 1, so it can be told from a stored value. "A" holds 12,
    // which is not a valid flag, and so gives the fallback. Names are matched without regard to
    // case.
    EXPECT_EQ(get_StrLstBoolVal(l, "b", 5), 1);
    EXPECT_EQ(get_StrLstBoolVal(l, "z", 5), 0);
    EXPECT_EQ(get_StrLstBoolVal(l, "A", 5), 5);
    EXPECT_DOUBLE_EQ(get_StrLstFloatVal(l, "f", 1.0), 2.5);
    EXPECT_DOUBLE_EQ(get_StrLstFloatVal(l, "c", 1.0), 1.0);
}
