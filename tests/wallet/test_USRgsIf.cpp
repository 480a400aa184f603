/*
 * Checks how the registration choices are read from a key=value dictionary and how list indexes
 * are turned into the chosen ids. The constructor fills the lists, then set_arlvids overwrites a
 * chosen id where its index is valid, so the defaults survive missing data.
 */
#include "CKZQXUSRgsIf.h"

#include <gtest/gtest.h>

TEST(RegistrationChoices, WithoutDictionaryTheDefaultsStay)
{
    QStringList empty;
    // A null dictionary and an empty one must behave alike.
    for (QStringList *dict : {static_cast<QStringList *>(nullptr), &empty}) {
        TKZQXUSRgsIf r(dict);
        EXPECT_TRUE(r.lstss_area.isEmpty());
        EXPECT_TRUE(r.lstid_go.isEmpty());
        EXPECT_EQ(r.rs_sx_m, 0);
        EXPECT_EQ(r.rs_sx_f, 0);
        EXPECT_EQ(r.rs_sx, 1);
        EXPECT_EQ(r.rs_faceid, QStringLiteral("U10001"));
        // The lists are empty, so even index 0 is past the end and the defaults 100 and 1 remain.
        r.set_arlvids(0, 0, 0, 0, 0, 0);
        EXPECT_EQ(r.rs_area_id, 100);
        EXPECT_EQ(r.rs_lv_go, 1);
        EXPECT_EQ(r.rs_lv_cc, 1);
        EXPECT_EQ(r.rs_lv_ic, 1);
        EXPECT_EQ(r.rs_lv_pd, 1);
        EXPECT_EQ(r.rs_lv_wzq, 1);
    }
}

TEST(RegistrationChoices, ListsFromTheDictionary)
{
    // Each CT_ key gives a list's length; its entries are numbered from 1.
    QStringList dict{QStringLiteral("CT_AREA=3"),
                     QStringLiteral("AREA_ST_1=North"),
                     QStringLiteral("AREA_ID_1=101"),
                     QStringLiteral("AREA_ST_2=South"),
                     QStringLiteral("AREA_ID_2=x"),
                     QStringLiteral("CT_LEV_GO=2"),
                     QStringLiteral("LVGO_ST_1=30k"),
                     QStringLiteral("LVGO_ID_1=30"),
                     QStringLiteral("LVGO_ST_2=1d"),
                     QStringLiteral("LVGO_ID_2=41"),
                     QStringLiteral("CT_LEV_CC=1"),
                     QStringLiteral("LVCC_ID_1=7"),
                     QStringLiteral("CT_LEV_IC=2"),
                     QStringLiteral("LVIC_ID_1=11"),
                     QStringLiteral("LVIC_ID_2=12"),
                     QStringLiteral("CT_LVNT_GO=pick one"),
                     QStringLiteral("SX_F=2"),
                     QStringLiteral("garbage"),
                     QStringLiteral("=")};
    TKZQXUSRgsIf r(&dict);
    EXPECT_TRUE(dict.isEmpty()); // read once
    EXPECT_EQ(r.lstss_area, (QStringList{QStringLiteral("North"), QStringLiteral("South"), QString()}));
    // Three areas are announced: the second id is unreadable and the third is missing, so both
    // fall back to 100.
    EXPECT_EQ(r.lstid_area, (QList<int32_t>{101, 100, 100}));
    EXPECT_EQ(r.lstid_go, (QList<int32_t>{30, 41}));
    EXPECT_EQ(r.lstss_cc, QStringList{QString()});
    EXPECT_EQ(r.lstid_ic, (QList<int32_t>{11, 12}));
    EXPECT_EQ(r.lvntstr_go, QStringLiteral("pick one"));
    EXPECT_EQ(r.lvntstr_cc, QString());
    EXPECT_EQ(r.rs_sx_m, 1);
    EXPECT_EQ(r.rs_sx_f, 2);

    // Draughts picks from the chess levels, gomoku from the Go levels; -1 and indexes past the
    // end keep what was there.
    r.set_arlvids(0, 1, -1, 0, 1, 0);
    // Index 0 is the first area, 101, while index 1 picks the second Go level, 41.
    EXPECT_EQ(r.rs_area_id, 101);
    EXPECT_EQ(r.rs_lv_go, 41);
    EXPECT_EQ(r.rs_lv_cc, 1);
    EXPECT_EQ(r.rs_lv_ic, 11);
    EXPECT_EQ(r.rs_lv_pd, 12);
    EXPECT_EQ(r.rs_lv_wzq, 30);
    // Index 3 is just past the three areas, 2 just past the two Go levels.
    r.set_arlvids(3, 2, 1, 2, 9, -1);
    EXPECT_EQ(r.rs_area_id, 101);
    EXPECT_EQ(r.rs_lv_go, 41);
    EXPECT_EQ(r.rs_lv_pd, 12);
    EXPECT_EQ(r.rs_lv_wzq, 30);
}

TEST(RegistrationChoices, DamagedCountsStayBounded)
{
    // A huge count is capped before entries are created, and a negative one gives an empty list.
    QStringList dict{QStringLiteral("CT_AREA=2000000000"), QStringLiteral("CT_LEV_GO=-5"),
                     QStringLiteral("CT_LEV_CC=abc")};
    TKZQXUSRgsIf r(&dict);
    EXPECT_EQ(r.lstss_area.size(), TKZQXUSRgsIf::MAX_CHOICES);
    EXPECT_TRUE(r.lstss_go.isEmpty());
    EXPECT_EQ(r.lstss_cc.size(), 12); // not a number: the default count
    // An absent count gives the same 12 as an unreadable one.
    EXPECT_EQ(r.lstss_ic.size(), 12);
}
