/*
 * Follows a user's own contest participations from the single entry to the collection that holds
 * them. Entries are found by contest id, and the same id supplies the kind and type by which they
 * are grouped. TKZQXCntSelfInfo stores its own copies, so the tests can change their local entries
 * and add them again to see what is taken over. Score contests additionally drive one status
 * number per kind, while knockout and club entries take their stage from the contests known to the
 * zone. Null and unknown ids are passed in throughout and must leave the stored data usable.
 */
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {
// Leaves the type unset; it is derived from the contest id once the entry is added or set_cttype
// is called.
TKZQXCntUserPtPInfo scoreEntry(const QString &cntid, int32_t status)
{
    TKZQXCntUserPtPInfo p;
    p.ctuspt_ctseqid_clrct = cntid;
    p.ctuspt_userstus = status;
    return p;
}

TKZQXCntUserJSClrPtInfo jsEntry(const QString &cntid, bool active = true)
{
    TKZQXCntUserJSClrPtInfo p;
    p.cntseq_id = cntid;
    p.cuser_isctactv = active;
    return p;
}

TEST(SelfStanding, TypeAndKindComeFromTheContestId)
{
    struct Case
    {
        const char *id;
        int32_t chess, type;
    };
    // The third field is the kind and the fourth decides the type: 5 gives 3, 23 gives 4, 33 gives
    // 5 and 107 gives 7. An unknown 99 loses just the type, whereas a missing field, another
    // leading number or a letter as the kind makes both -1.
    const Case cases[] = {{"2~x~1~5", 1, 3},     {"2~x~3~23~0601", 3, 4}, {"2~x~0~33~1~d~t", 0, 5},
                          {"2~x~2~107~1", 2, 7}, {"2~x~0~99~1", 0, -1},   {"2~x~1", -1, -1},
                          {"1~x~1~5~1", -1, -1}, {"2~x~a~5~1", -1, -1},   {"", -1, -1}};
    for (const Case &c : cases) {
        TKZQXCntUserJSClrPtInfo p;
        p.cntseq_id = QString::fromLatin1(c.id);
        // Starting from 6 shows that a failed read resets the type to -1 instead of leaving the
        // old one.
        p.ctuspt_cnttype = 6;
        p.set_cnttp();
        EXPECT_EQ(p.ctuspt_cntchess, c.chess) << c.id;
        EXPECT_EQ(p.ctuspt_cnttype, c.type) << c.id;
    }
    // The score participation keeps what it had when the id cannot be read.
    auto kept = scoreEntry("2~x~1", 1);
    kept.ctuspt_cnttype = 3;
    kept.set_cttype();
    EXPECT_EQ(kept.ctuspt_cnttype, 3);
    const TKZQXCntUserPtPInfo fresh(&kept);
    EXPECT_EQ(fresh.ctuspt_cnttype, 3);
    EXPECT_EQ(TKZQXCntUserPtPInfo().ctuspt_cnttype, -1);

    // The source claims type 6, but its id holds 23. The update works the type out from the id, so
    // the target ends with 4.
    auto six = jsEntry("2~x~0~23~0601");
    six.ctuspt_cnttype = 6;
    TKZQXCntUserJSClrPtInfo target;
    target.upd_ClrInfo(&six);
    EXPECT_EQ(target.ctuspt_cnttype, 4);
}

TEST(SelfStanding, ScoreContestStatusRule)
{
    CntEnv env;
    TKZQXCntSelfInfo self;
    const QString pd = QStringLiteral("2~x~3~5~9~d~t");
    auto p = scoreEntry(pd, 2);
    // The group number becomes a letter for display, so 3 is shown as C.
    p.ctuspt_lstgm_gpset = 3;
    self.add_ScrCntInfo(&p);
    EXPECT_EQ(self.scrcnt_sts_pd, 2);
    EXPECT_EQ(self.get_ScrCntInfo(pd)->ctuspt_gpsetshow, "C");
    EXPECT_NE(self.get_ScrCntInfo(pd), &p);

    // Status 3 ends the participation: the stored entry is removed and the standing for its kind
    // returns from 2 to 0.
    auto over = scoreEntry(pd, 3);
    self.add_ScrCntInfo(&over);
    EXPECT_EQ(self.get_ScrCntInfo(pd), nullptr);
    EXPECT_EQ(self.scrcnt_sts_pd, 0);

    // A status set by the zone meanwhile stays.
    self.add_ScrCntInfo(&p);
    // Applying moves the standing from 2 to 1, so the ending that follows no longer finds the
    // value it would clear.
    self.do_AppJnScrCnt(CHSTP_PD);
    self.add_ScrCntInfo(&over);
    EXPECT_EQ(self.scrcnt_sts_pd, 1);

    // A group score participation is stored but touches no status.
    auto grp = scoreEntry(QStringLiteral("2~x~0~31~9~d~t"), 2);
    self.add_ScrCntInfo(&grp);
    EXPECT_NE(self.get_ScrCntInfo(grp.ctuspt_ctseqid_clrct), nullptr);
    EXPECT_EQ(self.scrcnt_sts_go, 0);
    self.add_ScrCntInfo(nullptr);
    EXPECT_FALSE(self.del_ScrCntInfo("missing"));
    EXPECT_TRUE(self.del_ScrCntInfo(grp.ctuspt_ctseqid_clrct));
}

TEST(SelfStanding, StatusOperationsByKind)
{
    TKZQXCntSelfInfo self;
    // Applying sets 1 and cancelling returns to 0; double contests also have 2 while a game is
    // running.
    self.do_AppJnScrCnt(CHSTP_WZQ);
    EXPECT_EQ(self.scrcnt_sts_wzq, 1);
    self.do_CancelJnScrCnt(CHSTP_WZQ);
    EXPECT_EQ(self.scrcnt_sts_wzq, 0);
    self.do_AppJnScrCnt(9);
    self.do_AppDBScrCnt(CHSTP_ICHS);
    EXPECT_EQ(self.dbcnt_sts_ic, 1);
    self.do_DBScrCntGming(CHSTP_ICHS);
    EXPECT_EQ(self.dbcnt_sts_ic, 2);
    self.do_CancelDBScrCnt(CHSTP_ICHS);
    EXPECT_EQ(self.dbcnt_sts_ic, 0);
    // Double contests exist for go, cc and ic only, so other kinds are ignored and the three
    // standings stay 0.
    for (int32_t kind : {CHSTP_PD, CHSTP_WZQ, -1})
        self.do_AppDBScrCnt(kind);
    EXPECT_EQ(self.dbcnt_sts_go + self.dbcnt_sts_cc + self.dbcnt_sts_ic, 0);
}

TEST(SelfStanding, KnockoutAndClubParticipations)
{
    CntEnv env;
    TKZQXCntSelfInfo self;
    auto a = jsEntry(QStringLiteral("2~x~0~22~0601"));
    a.cuser_ctscr = 4;
    a.cuser_vtbinfo->usvt_gmid = "g1";
    // The cached order number is not carried into the stored copy, which starts at -1 and so reads
    // it from its own game id.
    a.cuser_vtbinfo->usvt_gmodrseq = 33;
    EXPECT_TRUE(self.add_JsCntInfo(&a));
    TKZQXCntUserJSClrPtInfo *stored = self.get_JsCntInfo(a.cntseq_id);
    EXPECT_NE(stored, &a);
    EXPECT_EQ(stored->cuser_vtbinfo->usvt_gmodrseq, -1);
    a.cuser_ctscr = 6;
    EXPECT_TRUE(self.add_JsCntInfo(&a));
    // Adding the same contest again updates the stored entry in place, so a pointer obtained
    // earlier stays valid and sees the new score of 6.
    EXPECT_EQ(self.get_JsCntInfo(a.cntseq_id), stored);
    EXPECT_EQ(stored->cuser_ctscr, 6);
    EXPECT_FALSE(self.add_JsCntInfo(nullptr));

    auto out = jsEntry(QStringLiteral("2~x~0~23~0601"), false);
    auto cc = jsEntry(QStringLiteral("2~x~1~22~0601"));
    self.add_JsCntInfo(&out);
    self.add_JsCntInfo(&cc);
    // The id list is limited to active entries of the requested kind, which drops both the
    // inactive contest and the cc one. The full list still returns all three.
    EXPECT_EQ(self.get_JsPsCntSeqId(CHSTP_GO), QStringList{a.cntseq_id});
    EXPECT_EQ(self.get_AllSelfCntPtInfo().size(), 3u);

    TKZQXCntUsVsTableInfo other;
    other.usvt_gmid = "g2";
    other.usvt_winner = 1;
    // A pairing for another game is ignored; the game id g2 does not match the stored g1, so the
    // winner stays 0.
    self.update_SelfVtbIf(a.cntseq_id, &other);
    EXPECT_EQ(stored->cuser_vtbinfo->usvt_winner, 0);
    TKZQXCntUsVsTableInfo same;
    same.usvt_gmid = "g1";
    same.usvt_gmstus = 5;
    same.usvt_winner = 2;
    same.usvt_resscr = "B+R";
    same.usvt_otherinfo = "not taken";
    // With a matching game id the status, winner and score are taken over, but the note is not.
    self.update_SelfVtbIf(a.cntseq_id, &same);
    EXPECT_EQ(stored->cuser_vtbinfo->usvt_gmstus, 5);
    EXPECT_EQ(stored->cuser_vtbinfo->usvt_resscr, "B+R");
    EXPECT_EQ(stored->cuser_vtbinfo->usvt_otherinfo, QString());
    self.update_SelfVtbIf("unknown", &same);
    self.update_SelfVtbIf(a.cntseq_id, nullptr);

    EXPECT_TRUE(self.del_JsCntInfo(cc.cntseq_id));
    EXPECT_FALSE(self.del_JsCntInfo(cc.cntseq_id));
}

TEST(SelfStanding, InitialListsTakeTheZoneStage)
{
    CntEnv env;
    TKZQXContestInfo known(QStringLiteral("2~x~0~22~0601"));
    known.qxcnt_nowstage = 7;
    // The zone map holds plain pointers to these local contests, so they have to stay alive during
    // the calls below.
    env.zone.contests[known.qxcnt_seqid] = &known;
    TKZQXContestInfo club(QStringLiteral("2~x~1~91~u~d~t"));
    club.qxcnt_IsCsmCnt = true;
    club.qxcnt_nowstage = 3;
    env.zone.contests[club.qxcnt_seqid] = &club;

    TKZQXCntSelfInfo self;
    auto stale = jsEntry("old");
    self.add_JsCntInfo(&stale);
    auto a = jsEntry(known.qxcnt_seqid), b = jsEntry(QStringLiteral("2~x~0~24~0601"));
    b.cuser_cntstage_now = 2;
    // The null entry is skipped, and the stale one added before is gone because the initial list
    // replaces the map.
    std::vector<const TKZQXCntUserJSClrPtInfo *> list{&a, &b, nullptr};
    self.ini_SelfJsCntInfo(&list);
    EXPECT_EQ(self.jscnt_map.size(), 2u);
    // The zone knows the first contest and its stage 7 wins; the second is unknown there and keeps
    // its own 2. The stage is written to the stored copy, so a itself stays at 0.
    EXPECT_EQ(self.get_JsCntInfo(a.cntseq_id)->cuser_cntstage_now, 7);
    EXPECT_EQ(self.get_JsCntInfo(b.cntseq_id)->cuser_cntstage_now, 2);
    EXPECT_EQ(a.cuser_cntstage_now, 0);
    // A null list also replaces the old content, leaving the map empty.
    self.ini_SelfJsCntInfo(nullptr);
    EXPECT_TRUE(self.jscnt_map.empty());

    auto c = jsEntry(club.qxcnt_seqid), unknown = jsEntry(QStringLiteral("2~x~1~91~u~d~t2"));
    std::vector<const TKZQXCntUserJSClrPtInfo *> clubs{&c, &unknown};
    self.ini_SelfCsmCntInfo(&clubs);
    EXPECT_EQ(self.get_AllSelfCsmCntPtInfo().size(), 2u);
    EXPECT_EQ(self.cscnt_map[club.qxcnt_seqid]->cuser_cntstage_now, 3);
    // Both club entries are stored, but the search by kind returns just the contest the zone
    // knows.
    EXPECT_EQ(self.get_CsmCntSeqIdLstByChsTp(CHSTP_CCHS), QStringList{club.qxcnt_seqid});
    EXPECT_TRUE(self.get_CsmCntSeqIdLstByChsTp(CHSTP_GO).isEmpty());
    EXPECT_TRUE(self.del_CsmCntInfo(c.cntseq_id));
    self.del_AllSelfCsmCntInfo();
    EXPECT_TRUE(self.cscnt_map.empty());
}
} // namespace
