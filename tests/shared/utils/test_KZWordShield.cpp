/*
 * Checks a word filter built from "KEY=value" lines. Words and searched text are compared without
 * fillers and without regard to case, so spacing or punctuation inside a word does not hide it.
 */
#include "CKZWordShield.h"
#include <gtest/gtest.h>

TEST(KZWordShield, FindsWordsThroughFillersAndCase)
{
    // The count bounds the numbers read: entry 5 lies beyond 4 and is ignored, and the empty entry
    // 4 is dropped.
    const TKZWordShield ws(
        {"WDSHDCOUNT=4", "WDSHD1=spam", "WDSHD2=坏话", "WDSHD3=free-gold", "WDSHD4=", "WDSHD5=beyondcount"});
    EXPECT_EQ(ws.wdshd_list, QStringList({"SPAM", QString::fromUtf8("坏话"), "FREEGOLD"}));
    const struct
    {
        const char *text;
        // "s p-a_m" shrinks to "SPAM" and hits; text made of fillers alone does not.
        bool hit;
    } cases[] = {
        {"", false},
        {"   ", false},
        {"...--", false},
        {"hello", false},
        {"buy SPAM now", true},
        {"s p-a_m", true},
        {"S*p~A.m", true},
        {"说坏 话", true},
        {"free gold", true},
        {"freegold", true},
        {"f.r.e.e-g.o.l.d", true},
        {"beyondcount", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ws.Is_InWordShield(QString::fromUtf8(c.text)), c.hit) << c.text;
}

TEST(KZWordShield, MissingOrBadCountFiltersNothing)
{
    // No count, a count that is no number, zero, or no lines at all: each leaves the list empty.
    for (const QStringList &src : {QStringList({"WDSHD1=spam"}), QStringList({"WDSHDCOUNT=x", "WDSHD1=spam"}),
                                   QStringList({"WDSHDCOUNT=0", "WDSHD1=spam"}), QStringList()}) {
        const TKZWordShield ws(src);
        EXPECT_TRUE(ws.wdshd_list.isEmpty());
        EXPECT_FALSE(ws.Is_InWordShield("spam"));
    }
    // A huge count costs nothing beyond the entries that exist.
    const TKZWordShield big({"WDSHDCOUNT=2147483647", "WDSHD2=b", "WDSHD1=a"});
    // The order follows the entry numbers, not the lines.
    EXPECT_EQ(big.wdshd_list, QStringList({"A", "B"}));
}
