/*
 * Checks the data classes behind the club dialogs: a club record with its championship counters,
 * the list of clubs, and the list of applications and invitations. Records are filled by hand or
 * read from a descriptor file, then looked up, updated and deleted through the lists. Both lists
 * keep their own copies, so the tests reuse one local record for several entries.
 */
#include "CKZQXGroupListMng.h"
#include "ClubFakes.h"

#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>

namespace {
// Each call overwrites the same file, since WriteOnly truncates it. The file is closed when f goes
// out of scope, so the bytes are on disk before the caller reads the path.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("grpdsc_temp.ini"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}
} // namespace

// A level code has two digits: 3 for a score or 4 for a unit contest, then the level. Here code 32
// brings 10 points and code 44 brings 80, 90 in total. The skipped entries add no points but stay
// in the championship list. The counters are read from a copy, so copying has to leave them right.
TEST(ClubList, HonourAndChampionshipCounters)
{
    KZUsGrp_GrpInfo g;
    g.qxgrp_id = 410;
    g.add_ChmpObj({CHSTP_GO, 32, 1});   // Go score contest of level 2
    g.add_ChmpObj({CHSTP_CCHS, 44, 1}); // Chinese-chess unit contest of level 4
    g.add_ChmpObj({CHSTP_PD, 31, 5});   // other game kinds are skipped
    g.add_ChmpObj({CHSTP_GO, 35, 5});   // and other level codes
    const KZUsGrp_GrpInfo c(g);
    EXPECT_EQ(c.qxgrp_govct_scr_2, 1);
    EXPECT_EQ(c.qxgrp_ccvct_ls_4, 1);
    EXPECT_EQ(c.qxgrp_Honor_Ct_GO, QStringLiteral("10"));
    EXPECT_EQ(c.qxgrp_Honor_Ct_CC, QStringLiteral("80"));
    EXPECT_EQ(c.qxgrp_Honor_Ct_IC, QStringLiteral("0"));
    EXPECT_EQ(c.qxgrp_Honor_Ct, QStringLiteral("90"));
    EXPECT_EQ(c.qxgrp_chmplist.size(), 4u);

    // Huge counts from the server saturate instead of wrapping.
    KZUsGrp_GrpInfo big;
    big.add_ChmpObj({CHSTP_ICHS, 44, 2147483647});
    big.add_ChmpObj({CHSTP_ICHS, 44, 2147483647});
    const KZUsGrp_GrpInfo bc(big);
    EXPECT_EQ(bc.qxgrp_icvct_ls_4, 2147483647);
    // The count stops at the largest 32-bit value, but the points, 80 times that or 171798691760,
    // need 64 bits.
    EXPECT_EQ(bc.qxgrp_Honor_Ct_IC, QString::number(int64_t(2147483647) * 80));
}

TEST(ClubList, UpdateReplacesChampionshipsOfTheSameClubOnly)
{
    KZUsGrp_GrpInfo a;
    a.qxgrp_id = 410;
    a.add_ChmpObj({CHSTP_GO, 31, 3});
    KZUsGrp_GrpInfo listed(a);
    EXPECT_EQ(listed.qxgrp_govct_scr_1, 3);

    KZUsGrp_GrpInfo b;
    b.qxgrp_id = 410;
    b.qxgrp_name = QStringLiteral("New");
    b.qxgrp_imgidx = 4;
    b.add_ChmpObj({CHSTP_GO, 41, 1});
    // The old championships are dropped, not merged: the three of code 31 vanish, and the single
    // one of code 41 leaves an honour of 20.
    listed.update_GrpInfo(&b);
    EXPECT_EQ(listed.qxgrp_name, QStringLiteral("New"));
    EXPECT_EQ(listed.qxgrp_govct_scr_1, 0);
    EXPECT_EQ(listed.qxgrp_govct_ls_1, 1);
    EXPECT_EQ(listed.qxgrp_Honor_Ct, QStringLiteral("20"));

    b.qxgrp_id = 411;
    b.qxgrp_name = QStringLiteral("Other");
    // The id is now 411, so the record is refused as a whole and the name stays "New"; a null
    // pointer changes nothing either.
    listed.update_GrpInfo(&b);
    listed.update_GrpInfo(nullptr);
    EXPECT_EQ(listed.qxgrp_name, QStringLiteral("New"));

    // For image index 4 the argument 10 gives 403, while 3 gives -1. An index of 0 has no logo
    // either, and a new record starts at -1.
    EXPECT_EQ(listed.get_LogoImgIdx(10), 403);
    EXPECT_EQ(listed.get_LogoImgIdx(3), -1);
    listed.qxgrp_imgidx = 0;
    EXPECT_EQ(listed.get_LogoImgIdx(10), -1);
    EXPECT_EQ(KZUsGrp_GrpInfo().qxgrp_imgidx, -1);
}

TEST(ClubList, ListAddsUpdatesAndSearches)
{
    TKZQXGroupListMng m;
    KZUsGrp_GrpInfo g;
    g.qxgrp_id = 406;
    g.qxgrp_name = QStringLiteral("Go Stars");
    // The result tells what happened: 0 for a null record, 1 for a new club, 2 for an update of a
    // club with the same id.
    EXPECT_EQ(m.add_GroupInfo(nullptr), 0);
    EXPECT_EQ(m.add_GroupInfo(&g), 1);
    g.qxgrp_name = QStringLiteral("Go Star");
    EXPECT_EQ(m.add_GroupInfo(&g), 2);
    EXPECT_EQ(m.get_GroupInfo(406)->qxgrp_name, QStringLiteral("Go Star"));
    EXPECT_NE(m.get_GroupInfo(406), &g);
    g.qxgrp_id = 407;
    g.qxgrp_name = QStringLiteral("go stars");
    m.add_GroupInfo(&g);
    EXPECT_EQ(m.get_GroupInfoByName(QStringLiteral("Go Star")), m.get_GroupInfo(406));
    EXPECT_EQ(m.get_GroupInfoByName(QStringLiteral("Go")), nullptr);
    // The search is case-sensitive: "Star" is in "Go Star" but not in "go stars", while "tar" is
    // in both.
    EXPECT_EQ(m.get_GrpList_BySrName(QStringLiteral("Star")).size(), 1);
    EXPECT_EQ(m.get_GrpList_BySrName(QStringLiteral("tar")).size(), 2);
    EXPECT_EQ(m.get_GroupList().size(), 2);
    EXPECT_TRUE(m.del_OneGroupInfo(406));
    EXPECT_FALSE(m.del_OneGroupInfo(406));
    m.clr_GroupList();
    EXPECT_EQ(m.get_Count(), 0);
}

TEST(ClubList, DescriptorFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TKZQXGroupListMng m;

    // With only a count given, entry n gets defaults: ids run from 406, the name is the key
    // GPNAM_n itself and the image index is n.
    m.iniGps_WithIniFile(writeFile(dir, "[GPBS]\nQXGRPALLCNT=2\n"));
    ASSERT_EQ(m.get_Count(), 2);
    EXPECT_EQ(m.get_GroupInfo(406)->qxgrp_name, QStringLiteral("GPNAM_1"));
    EXPECT_EQ(m.get_GroupInfo(407)->qxgrp_name, QStringLiteral("GPNAM_2"));
    EXPECT_EQ(m.get_GroupInfo(406)->qxgrp_imgidx, 1);
    EXPECT_EQ(m.get_GroupInfo(407)->qxgrp_imgidx, 2);

    // The unreadable id of the second entry falls back to its default, 407. Loading also replaces
    // the earlier list; otherwise club 406 would remain and the count would be 3.
    const QString text = QStringLiteral("[GPBS]\r\nQXGRPALLCNT=3\r\n[GPCLR]\r\nGPIDX_1=500\r\nGPNAM_1=天元, 围棋\r\n"
                                        "GPIMG_1=9\r\nGPIDX_2=bad\r\nGPIDX_3=500\r\nGPNAM_3=again\r\n");
    m.iniGps_WithIniFile(writeFile(dir, text.toUtf8()));
    EXPECT_EQ(m.get_Count(), 2); // the third names club 500 again and updates it
    EXPECT_EQ(m.get_GroupInfo(500)->qxgrp_name, QStringLiteral("again"));
    EXPECT_EQ(m.get_GroupInfo(407)->qxgrp_name, QStringLiteral("GPNAM_2"));

    // An old file in the Chinese code page.
    QStringEncoder gb("GB18030");
    // Not every Qt build knows this code page, so the check is skipped where the encoder is not
    // available.
    if (gb.isValid()) {
        const QByteArray bytes = gb.encode(QStringLiteral("[GPBS]\nQXGRPALLCNT=1\n[GPCLR]\nGPNAM_1=天元\n"));
        m.iniGps_WithIniFile(writeFile(dir, bytes));
        EXPECT_EQ(m.get_GroupInfo(406)->qxgrp_name, QStringLiteral("天元"));
    }

    // A damaged count does not make billions of clubs; a missing file leaves the list empty.
    m.iniGps_WithIniFile(writeFile(dir, "[GPBS]\nQXGRPALLCNT=2147483647\n"));
    EXPECT_LE(m.get_Count(), 100000);
    m.iniGps_WithIniFile(dir.filePath(QStringLiteral("absent.ini")));
    EXPECT_EQ(m.get_Count(), 0);
}

TEST(ClubList, ApplicationsAndInvitationsAreKeyedByClubUserAndType)
{
    TKZQXGroupOpeInfoList l;
    KZUsGrp_AppOrVteInfo a;
    a.qxapvt_gp_id = 406;
    a.qxapvt_user_id = QStringLiteral("u1");
    a.qxapvt_opetype = GRPOPE_APP;
    a.qxapvt_ope_desc = QStringLiteral("first");
    EXPECT_EQ(a.get_InfoKey(), QStringLiteral("406-u1-1"));
    EXPECT_FALSE(l.add_GroupOpeInfo(nullptr));
    EXPECT_TRUE(l.add_GroupOpeInfo(&a));
    a.qxapvt_ope_desc = QStringLiteral("second");
    // False means that no new entry was made, both for null and for a repeated key; in the second
    // case the stored text is still replaced.
    EXPECT_FALSE(l.add_GroupOpeInfo(&a));
    EXPECT_EQ(l.get_GpOpeIf_Count(), 1);
    EXPECT_EQ(l.get_GroupOpeInfo(QStringLiteral("406-u1-1"))->qxapvt_ope_desc, QStringLiteral("second"));
    // The type is part of the key, so the same user and club can have an application, ending in 1,
    // and an invitation, ending in 2, side by side.
    a.qxapvt_opetype = GRPOPE_VTE;
    EXPECT_TRUE(l.add_GroupOpeInfo(&a));
    EXPECT_EQ(l.get_GroupOpeInfoList().size(), 2);
    EXPECT_TRUE(l.del_OneGroupOpeInfo(QStringLiteral("406-u1-2")));
    EXPECT_FALSE(l.del_OneGroupOpeInfo(QStringLiteral("406-u1-2")));
    l.clr_GroupOpeInfoList();
    EXPECT_EQ(l.get_GpOpeIf_Count(), 0);
}
