/*
 * Checks how TTENROLangDic answers lookups from a list of name=value lines, and how ini_allIf()
 * turns such a list into the chat presets and the record-type captions. recordTypeList() builds
 * the list for the second part and takes the two Go prefixes as parameters, so that equal and
 * missing ones can be tried. The dictionary is given a pointer to the list, which each test keeps
 * alive in a local declared before it. Captions are empty until ini_allIf() has run.
 */
#include "CTENROLangDic.h"

#include <gtest/gtest.h>

namespace {

TEST(LangDic, LookupRules)
{
    const QStringList list{
        QString(QChar(0xFEFF)) + "FIRST=bom skipped",
        "TITLE=one",
        "TITLE=two",
        "Mixed_Case=found",
        "FORMULA=a=b=c",
        "NOEQUALS",
        "EMPTYVAL=",
        " SPACED = kept ",
        "USER_GOPCP=职业%1%",
    };
    const TTENROLangDic dic(&list);
    EXPECT_EQ(dic.get_String("FIRST"), "bom skipped");
    EXPECT_EQ(dic.get_String("TITLE"), "one");
    // Case is ignored in both directions: the list holds TITLE and Mixed_Case, the lookups ask for
    // title and MIXED_CASE.
    EXPECT_EQ(dic.get_String("title"), "one");
    EXPECT_EQ(dic.get_String("MIXED_CASE"), "found");
    EXPECT_EQ(dic.get_String("FORMULA"), "a=b=c");
    EXPECT_EQ(dic.get_String("NOEQUALS"), "");
    EXPECT_EQ(dic.get_String("EMPTYVAL"), "");
    EXPECT_EQ(dic.get_String("ABSENT"), "");
    // The key ends at the first equals sign, so this line has the key FORMULA and the value a=b=c.
    EXPECT_EQ(dic.get_String("FORMULA=a"), "");
    EXPECT_EQ(dic.get_String(" SPACED "), " kept ");
    EXPECT_EQ(dic.get_String("SPACED"), "");
    EXPECT_EQ(dic.get_String("CHAT", "TITLE"), "one");
    EXPECT_EQ(dic.get_String("USER_GOPCP"), QStringLiteral("职业%1%"));

    const TTENROLangDic none(nullptr);
    EXPECT_EQ(none.get_String("TITLE"), "");
}

QStringList recordTypeList(const QString &goRec, const QString &goQpun)
{
    QStringList l;
    for (int g = 1; g <= 8; ++g)
        for (int i = 0; i <= 6; ++i)
            l << QStringLiteral("CHAT_%1_%2=c%1.%2").arg(g).arg(i);
    // A null prefix leaves its line out altogether.
    if (!goRec.isNull())
        l << "TENRO_RECSL_KEY=" + goRec;
    if (!goQpun.isNull())
        l << "TENRO_QPUNSL_KEY=" + goQpun;
    l << "KZCC_RECSL_KEY=CR"
      << "KZCC_QPUNSL_KEY=CQ"
      << "KZIC_RECSL_KEY=IR"
      << "KZIC_QPUNSL_KEY=IQ";
    // Caption 2 is left out. Categories in a key count from 0, so category 1 looks for
    // TENRO_RECLV_2 and gets an empty text.
    for (int c = 1; c <= 7; ++c)
        if (c != 2)
            l << QStringLiteral("TENRO_RECLV_%1=G%1").arg(c);
    for (int t = 1; t <= 8; ++t)
        l << QStringLiteral("TENRO_RECSD_%1=t%1").arg(t) << QStringLiteral("KZCC_RECSD_%1=ct%1").arg(t)
          << QStringLiteral("KZIC_RECSD_%1=it%1").arg(t);
    for (int c = 1; c <= 5; ++c)
        l << QStringLiteral("KZCC_RECLV_%1=C%1").arg(c) << QStringLiteral("KZIC_RECLV_%1=I%1").arg(c);
    return l;
}

TEST(LangDic, ChatPresetsAndRecordTypes)
{
    const QStringList list = recordTypeList("X", "Q");
    TTENROLangDic dic(&list);
    EXPECT_TRUE(dic.get_RecUNTypeCaption("X10305").isEmpty()); // before the tables are built
    dic.ini_allIf();

    EXPECT_EQ(dic.CHAT_PRMSG[3][0], "c3.0");
    EXPECT_EQ(dic.CHAT_PRMSG[8][6], "c8.6");
    // A key is game * 10000 + category * 100 + type, here 10000 + 300 + 5.
    EXPECT_EQ(dic.GORCUN_TPKEYLIST[3][5], 10305);
    EXPECT_EQ(dic.CCRCUN_TPKEYLIST[4][8], 20408);
    EXPECT_EQ(dic.ICRCUN_TPKEYLIST[0][1], 30001);

    EXPECT_EQ(dic.get_RecUNTypeCaption("X10305"), "G4-t5");
    EXPECT_EQ(dic.get_RecUNTypeCaption("Q10305"), "G4-t5");
    EXPECT_TRUE(dic.get_RecUNTypeCaption("x10305").isEmpty());
    EXPECT_EQ(dic.get_CCRecUNTypeCaption("CQ20203"), "C3-ct3");
    EXPECT_EQ(dic.get_ICRecUNTypeCaption("IR30408"), "I5-it8");
    // 2 prefixes * 7 categories * 8 types; the other two games have 5 categories and so 80.
    EXPECT_EQ(dic.GORCUN_TPCAP.size(), 112);
    EXPECT_EQ(dic.CCRCUN_TPCAP.size(), 80);
    EXPECT_EQ(dic.ICRCUN_TPCAP.size(), 80);

    // Category 1 of Go has no caption in the list.
    EXPECT_EQ(dic.get_RecUNTypeCaption("X10101"), "-t1");
    ASSERT_EQ(dic.GORCUN_TPTEXTLIST.size(), 7);
    EXPECT_EQ(dic.GORCUN_TPTEXTLIST.at(0), (QStringList{"G1", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}));
    EXPECT_EQ(dic.ICRCUN_TPTEXTLIST.size(), 5);

    dic.ini_allIf(); // a second run rebuilds from scratch
    EXPECT_EQ(dic.GORCUN_TPTEXTLIST.size(), 7);
    EXPECT_EQ(dic.GORCUN_TPCAP.size(), 112);
}

TEST(LangDic, EqualOrMissingPrefixesDoNotStopTheTables)
{
    const QStringList same = recordTypeList("P", "P");
    TTENROLangDic dic(&same);
    dic.ini_allIf();
    // With equal prefixes both rounds give the same keys, leaving 7 * 8 entries.
    EXPECT_EQ(dic.GORCUN_TPCAP.size(), 56);
    EXPECT_EQ(dic.get_RecUNTypeCaption("P10608"), "G7-t8");
    EXPECT_EQ(dic.get_ICRecUNTypeCaption("IQ30101"), "I2-it1"); // later games still built

    const QStringList missing = recordTypeList(QString(), QString());
    TTENROLangDic dic2(&missing);
    dic2.ini_allIf();
    EXPECT_EQ(dic2.get_RecUNTypeCaption("10001"), "G1-t1");
    EXPECT_EQ(dic2.CCRCUN_TPCAP.size(), 80);
}

} // namespace
