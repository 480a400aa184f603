/*
 * Checks how a registration record gets its meaning from its id, and how the controller stores
 * such records, adds them up and passes them to a list view. count() fills in just the raw
 * numbers; kind, level, type and captions appear when a record is constructed from a pointer to
 * another, which is why many tests copy first. FakeRgsView stands in for the list and records what
 * the controller sends. The controller is run with and without a view, since sums and needed
 * counts do not depend on one.
 */
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZQXContestOBJ.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

TQxCtRgsStsInfo count(int32_t id, int32_t now, int32_t need)
{
    TQxCtRgsStsInfo r;
    r.rgs_id = id;
    r.rgs_nowct = now;
    r.rgs_rstct = need;
    return r;
}

// Rows are kept by record id, so sending a record again replaces its row and the row count is the
// number of different ids. Sorting is counted but not carried out, and depth is back at 0 when
// each begin_Update has had its end_Update.
class FakeRgsView : public IQXRgsListView
{
public:
    void set_Columns(const QVector<TTenroListViewData::Column> &c) override { columns = c; }
    void clr_Rows() override { rows.clear(); }
    void begin_Update() override { ++depth; }
    void end_Update() override { --depth; }
    void set_Row(TQxCtRgsStsInfo *info, const QStringList &cells, int32_t img) override
    {
        rows[info->rgs_id] = {cells, img};
    }
    int32_t get_RowCount() const override { return int32_t(rows.size()); }
    void sort_Rows() override { ++sorts; }

    QVector<TTenroListViewData::Column> columns;
    std::map<int32_t, std::pair<QStringList, int32_t>> rows;
    int depth = 0, sorts = 0;
};

TEST(RegistrationStatus, DerivedFromTheId)
{
    CntEnv env;
    struct Case
    {
        int32_t id, chess, level, type;
        QString levelCap;
    };
    // The id is the kind times 1000 plus the level: 2014 is kind 2 at level 14, and 33 is kind 0
    // at level 33. The type follows from the level, here 3 for 3, 7 and 14, 5 for 33 and 7 for
    // 101.
    const Case cases[] = {{2014, 2, 14, 3, k("QXCNT_PSUNTLEV_4")},
                          {4101, 4, 101, 7, k("QXCNT_PSLEV_1")},
                          {1007, 1, 7, 3, k("QXCNT_PSUNTLEV_2")},
                          {33, 0, 33, 5, k("QXCNT_PSUNTLEV_3")},
                          {3003, 3, 3, 3, k("QXCNT_PSUNTLEV_1")}};
    for (const Case &c : cases) {
        const auto src = count(c.id, 1, 4);
        const TQxCtRgsStsInfo r(&src);
        EXPECT_EQ(r.rgs_chstype, c.chess) << c.id;
        EXPECT_EQ(r.rgs_ctlevel, c.level) << c.id;
        EXPECT_EQ(r.rgs_cttype, c.type) << c.id;
        EXPECT_EQ(r.rgs_ctlevelstr, c.levelCap) << c.id;
    }
    // Ids outside the known kinds fall back to kind 0 and level 0 without a caption, yet still
    // count as single score contests. The sums further down depend on this.
    for (int32_t id : {5001, -5, -1}) {
        const auto src = count(id, 1, 4);
        const TQxCtRgsStsInfo r(&src);
        EXPECT_EQ(r.rgs_chstype, 0) << id;
        EXPECT_EQ(r.rgs_ctlevel, 0) << id;
        EXPECT_TRUE(r.rgs_ctlevelstr.isEmpty()) << id;
        EXPECT_TRUE(r.Is_UsScrCt()) << id;
    }
    const auto src = count(2014, 0, 0);
    const TQxCtRgsStsInfo r(&src);
    EXPECT_EQ(r.rgs_cttypestr, k("QXCNT_TPPSSCR"));
    EXPECT_EQ(r.rgs_cttypestr_nt, k("QXCNT_PSCAP"));
}

TEST(RegistrationStatus, OneMissingNoteAndColours)
{
    CntEnv env;
    env.dic.texts.insert("QXCNT_MSG_PSRGSNOTE", "%1%: %2% needs one");
    // The note appears when exactly one player is missing, here 3 of 4. With 2 of 4 it stays
    // empty, and so it does for the team level 33 even at 3 of 4.
    const auto three = count(1007, 3, 4);
    const TQxCtRgsStsInfo r(&three);
    EXPECT_EQ(r.get_RsgLimitOneStr(), k("CAP_CPCCHS_AB") + ": " + k("QXCNT_PSUNTLEV_2") + " needs one");
    const auto two = count(1007, 2, 4), team = count(33, 3, 4);
    EXPECT_EQ(TQxCtRgsStsInfo(&two).get_RsgLimitOneStr(), QString());
    EXPECT_EQ(TQxCtRgsStsInfo(&team).get_RsgLimitOneStr(), QString());

    EXPECT_EQ(r.get_ChtTpIconIdx(), 10);
    EXPECT_EQ(r.get_LstVw_BKColor(), kzRgb(0xEEF1FD));
    EXPECT_EQ(r.get_LstVw_UCtColor(), kzRgb(0x15107A));
    // The colour depends on how many have registered, not on how many are missing: none or fewer
    // gives the default, 2 the first colour, 3 and 5 the second, 6 the third.
    const std::pair<int32_t, TKZColor> counts[] = {
        {0, CLR_DEFAULT}, {-2, CLR_DEFAULT}, {2, kzRgb(0x0B5911)}, {5, kzRgb(0x15107A)}, {6, kzRgb(0xBA1014)}};
    for (const auto &[n, colour] : counts) {
        const auto c = count(4001, n, 9);
        EXPECT_EQ(TQxCtRgsStsInfo(&c).get_LstVw_UCtColor(), colour) << n;
    }
    // The starting values differ from the defaults, so the call with a null record has to
    // overwrite them to pass.
    TKZColor bg = 1, font = 1;
    bool bold = true;
    TQxCtRgsStsInfoMngCtrl::get_CellStyle(nullptr, 4, bg, font, bold);
    EXPECT_EQ(bg, CLR_DEFAULT);
    EXPECT_FALSE(bold);
    // Column 4 holds the registered count and is the one with coloured bold text; column 3 shows
    // the row background with the default font colour.
    TQxCtRgsStsInfoMngCtrl::get_CellStyle(&r, 4, bg, font, bold);
    EXPECT_EQ(font, kzRgb(0x15107A));
    EXPECT_TRUE(bold);
    TQxCtRgsStsInfoMngCtrl::get_CellStyle(&r, 3, bg, font, bold);
    EXPECT_EQ(bg, kzRgb(0xEEF1FD));
    EXPECT_EQ(font, CLR_DEFAULT);
}

TEST(RegistrationStatus, NeededCountsAndSums)
{
    CntEnv env;
    TQxCtRgsStsInfoMngCtrl ctrl(nullptr, true);
    // Without a matching record the needed count is 4. Once record 7 has been added, its own 6 is
    // used.
    EXPECT_EQ(ctrl.get_PsScrCt_NeedCt(CHSTP_GO, 4500), 4); // level 5 looks up record 7
    const auto seven = count(7, 2, 6);
    ctrl.add_RgsInfo_One(&seven, true);
    EXPECT_EQ(ctrl.get_PsScrCt_NeedCt(CHSTP_GO, 4500), 6);
    const auto team = count(1032, 1, 8);
    ctrl.add_RgsInfo_One(&team, false);
    // Team level 2 of kind 1 is found under 1032, that is 1000 plus 30 plus 2.
    EXPECT_EQ(ctrl.get_GrpScrCt_NeedCt(CHSTP_CCHS, 2), 8);
    EXPECT_EQ(ctrl.get_GrpScrCt_NeedCt(CHSTP_CCHS, 6), 4);
    const auto odd = count(999, 1, 11);
    ctrl.add_RgsInfo_One(&odd, false);
    // Level 6 has no team record of its own and is answered from record 999, so the result moves
    // from 4 to 11 once that record exists.
    EXPECT_EQ(ctrl.get_GrpScrCt_NeedCt(CHSTP_CCHS, 6), 11);
    // Kind 3000000 times 1000 is beyond the 32-bit range; the answer must still be the plain 4.
    EXPECT_EQ(ctrl.get_PsScrCt_NeedCt(3000000, 4500), 4);

    const auto db = count(103, 5, 9), none = count(-1, 3, 9), wzq = count(4002, 4, 9);
    for (const auto *r : {&db, &none, &wzq})
        ctrl.add_RgsInfo_One(r, false);
    int32_t go = -1, cc = -1, ic = -1, pd = -1, w = -1;
    ctrl.get_UsRgsCnt(go, cc, ic, pd, w);
    // Record 7 gives 2 and the unreadable id -1 gives 3, as it falls back to kind 0. Records 103
    // and 999 add nothing to go, and the team record 1032 leaves cc at 0.
    EXPECT_EQ(go, 2 + 3);
    EXPECT_EQ(cc, 0);
    EXPECT_EQ(ic, 0);
    EXPECT_EQ(pd, 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(ctrl.get_UsRgsCnt_OneChs(7), 0);
    EXPECT_EQ(ctrl.rgslistmng->del_rgsif(7), 1);
    EXPECT_EQ(ctrl.rgslistmng->del_rgsif(7), 0);
}

TEST(RegistrationStatus, ViewRowsAndSorting)
{
    CntEnv env;
    FakeRgsView view;
    TQxCtRgsStsInfoMngCtrl ctrl(&view, false);
    // The columns are set by the constructor, before any record is added. The flag selects the
    // wide or the narrow layout, 218 against 118 for the second column.
    ASSERT_EQ(view.columns.size(), 6);
    EXPECT_EQ(view.columns[1].width, 118);
    EXPECT_EQ(TQxCtRgsStsInfoMngCtrl::get_Columns(true)[1].width, 218);
    EXPECT_EQ(view.columns[5].caption, k("QXCNT_LVCLM_BECTSTNEED"));

    const auto a = count(3, 1, 4), b = count(1003, 2, 4), c = count(2003, 3, 4);
    ctrl.add_RgsInfo_One(&a, true);
    ctrl.add_RgsInfo_One(&b, true);
    // Two rows do not trigger sorting; the third does.
    EXPECT_EQ(view.sorts, 0);
    ctrl.add_RgsInfo_One(&c, true);
    EXPECT_EQ(view.sorts, 1);
    EXPECT_EQ(view.rows[1003].first,
              (QStringList{QString(), k("QXCNT_PSCAP"), QString(), k("QXCNT_PSUNTLEV_1"), "2", "4"}));
    EXPECT_EQ(view.rows[1003].second, 10);

    std::vector<const TQxCtRgsStsInfo *> second{&b, &c};
    // A whole list replaces the rows shown but not the records stored: record 3 leaves the view,
    // while the store still holds three.
    ctrl.add_RgsInfo(&second);
    EXPECT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(ctrl.LstVwMng_All, (std::set<int32_t>{1003, 2003}));
    EXPECT_EQ(ctrl.rgslistmng->get_size(), 3);
    std::vector<const TQxCtRgsStsInfo *> empty;
    // An empty or null list changes nothing, so the two rows stay.
    ctrl.add_RgsInfo(&empty);
    ctrl.add_RgsInfo(nullptr);
    EXPECT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.depth, 0);

    // Higher counts come first, so 3 sorts ahead of 2. At equal counts record 5 goes before 2003,
    // and a null record compares as equal.
    EXPECT_LT(TQxCtRgsStsInfoMngCtrl::cmp_Rows(&c, &b), 0);
    const auto tie = count(5, 3, 4);
    EXPECT_GT(TQxCtRgsStsInfoMngCtrl::cmp_Rows(&c, &tie), 0);
    EXPECT_EQ(TQxCtRgsStsInfoMngCtrl::cmp_Rows(nullptr, &c), 0);
}

TEST(RegistrationStatus, ClubsOfATeamLevel)
{
    CntEnv env;
    TQxGrpCtRgsInfo g;
    const QVector<int32_t> clubs{401, 500};
    g.set_GrpRgsIf(CHSTP_GO, 32, &clubs);
    EXPECT_EQ(g.get_GrpListShowStr(), "club401 ; club500");
    EXPECT_EQ(g.get_LevelShowStr(), k("QXCNT_PSUNTLEV_2"));
    // A null club list clears the clubs of the earlier call instead of keeping them.
    g.set_GrpRgsIf(CHSTP_GO, 33, nullptr);
    EXPECT_TRUE(g.rgs_grplist.isEmpty());
}
} // namespace
