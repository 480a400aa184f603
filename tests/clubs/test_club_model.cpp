/*
 * Checks the club model, which keeps member and unit records, the tree rows that show them, and
 * the online and total counts in step. The fixture builds a small club in local vectors, loads it
 * through IniKZGroup, and the tests then send single notices to the model, such as adding, moving
 * or deleting. They compare return values, captions and row order, and many finish with checkTree,
 * which holds rows, dictionaries and counters against one another. The last tests work on single
 * member and unit records without a model.
 */
#include "CKZUserGroup.h"
#include "ClubFakes.h"

#include <functional>

namespace {
// The defaults give a Go unit of level 1. Unit id 0 stands for the default unit, which the model
// makes itself and refuses to take from outside.
KZUsGrp_GUnit unit(int32_t id, const QString &name, int32_t chstype = CHSTP_GO, int32_t level = 1)
{
    KZUsGrp_GUnit u;
    u.gunit_id = id;
    u.gunit_name = name;
    u.gunit_chstype = chstype;
    u.gunit_level = level;
    return u;
}

// The name is the id in upper case, so a lookup by nickname ("C") cannot pass by matching the id
// ("c"). The online flag is left alone here; the model works it out from the hall.
KZUsGrp_GUser user(const QString &id, int32_t unitid, int32_t type = GUSTP_NORMAL)
{
    KZUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_gunit = unitid;
    u.guser_type = type;
    u.guser_scoreIni = true;
    return u;
}

class ClubModelTest : public ClubCtxFixture
{
protected:
    // Club "A": units 1 and 2; ten members of whom three (me included) are online.
    void fill(const std::vector<KZUsGrp_GUser> &extra = {})
    {
        // A second call starts again from the same club, so extras from an earlier call do not
        // pile up.
        units.clear();
        units.push_back(unit(1, QStringLiteral("U1")));
        units.push_back(unit(2, QStringLiteral("U2"), CHSTP_CCHS, 2));
        members = {user(QStringLiteral("a"), 1),
                   user(QStringLiteral("b"), 1),
                   user(QStringLiteral("me"), 1),
                   user(QStringLiteral("c"), 1),
                   user(QStringLiteral("d"), 2, GUSTP_BHMNG),
                   user(QStringLiteral("e"), 2),
                   user(QStringLiteral("f"), 0),
                   user(QStringLiteral("g"), 0),
                   user(QStringLiteral("h"), 0, GUSTP_DPMNG),
                   user(QStringLiteral("crt"), 0, GUSTP_CRT)};
        // Extras go to the end of the list, so an extra that repeats an id comes after the first
        // entry with that id.
        for (const auto &m : extra)
            members.push_back(m);
        // The user "me" is left out on purpose: the tests expect three online, so the model must
        // count him as online by itself.
        hall.online = {QStringLiteral("c"), QStringLiteral("d")};
        // The pointers are taken after the vectors have their final size. A later push_back could
        // move the elements and leave the lists pointing at freed memory.
        QList<KZUsGrp_GUnit *> ul;
        for (auto &u : units)
            ul.append(&u);
        QList<KZUsGrp_GUser *> ml;
        for (auto &m : members)
            ml.append(&m);
        // 3 becomes group_level and 500 the club id. The caption is passed by reference and
        // receives the finished text, here "A（3/10）".
        grp.IniKZGroup(&view, caption, &ml, &ul, 3, QStringLiteral("A"), 500);
    }

    // Member ids under a unit in row order. A unit without a node gives a marker text, so a
    // missing unit cannot be mistaken for one with no members.
    QStringList kids(int32_t unitid) const
    {
        QStringList out;
        const auto it = grp.GUnitTreeNode_Map.find(unitid);
        if (it == grp.GUnitTreeNode_Map.end())
            return {QStringLiteral("<no node>")};
        for (const auto &c : it->second->children)
            out << c->user->guser_id;
        return out;
    }

    // Unit ids in the order of the top rows, the default unit 0 included.
    QList<int32_t> roots() const
    {
        QList<int32_t> out;
        for (const auto &r : grp.Trv_Nodes.roots)
            out << r->unit->gunit_id;
        return out;
    }

    // Every member node lies under its unit's node and shows the filed record; every node of the
    // tree is in the node dictionaries.
    void checkTree() const
    {
        // Counts the member rows really reached through the tree, for the size comparison after
        // the loops.
        size_t usernodes = 0;
        for (const auto &r : grp.Trv_Nodes.roots) {
            // An ASSERT in a helper leaves the helper only; the calling test runs on unless it
            // looks at HasFailure itself.
            ASSERT_TRUE(r->unit);
            // The tree owns its nodes and the dictionary holds plain pointers to them, so the
            // addresses themselves are compared. A node that was rebuilt without updating the
            // dictionary would show up here.
            EXPECT_EQ(grp.GUnitTreeNode_Map.at(r->unit->gunit_id), r.get());
            EXPECT_EQ(grp.getUnitRcd(r->unit->gunit_id), r->unit);
            for (const auto &c : r->children) {
                ASSERT_TRUE(c->user);
                EXPECT_EQ(c->user->guser_gunit, r->unit->gunit_id) << c->user->guser_id.toStdString();
                EXPECT_EQ(grp.GUserTreeNode_Map.at(c->user->guser_id), c.get());
                EXPECT_EQ(grp.getUserRcd(c->user->guser_id), c->user);
                ++usernodes;
            }
        }
        // Each row was found in the dictionary above, so equal sizes mean that the dictionary
        // holds no entry for a row that is gone. Records are not compared with rows, because a
        // member of an unknown unit has a record but no row.
        EXPECT_EQ(usernodes, grp.GUserTreeNode_Map.size());
        EXPECT_EQ(grp.GUnitTreeNode_Map.size(), grp.Trv_Nodes.roots.size());
        // The online count is recomputed from the records' flags, so a counter that drifted
        // through a repeated notice is caught.
        int32_t online = 0;
        for (const auto &kv : grp.GUser_Map)
            online += kv.second->guser_iscnt ? 1 : 0;
        EXPECT_EQ(grp.UsCount_Cnt, online);
        EXPECT_EQ(grp.UsCount_All, int32_t(grp.GUser_Map.size()));
    }

    // The hall, the fund net and the view stand before the model, so they are built first and
    // destroyed after it. The model's constructor is handed the addresses of the first two.
    FakeHall hall;
    FakeFundNet net;
    FakeTreeView view;
    TKZUserGroup grp{&hall, &net};
    std::vector<KZUsGrp_GUnit> units;
    std::vector<KZUsGrp_GUser> members;
    QString caption;
};
} // namespace

// A model that was never filled already carries the club id 500, and its fund manager carries the
// same one. is_RcGpInfo stays false until IniKZGroup has delivered the club information.
TEST_F(ClubModelTest, StartsWithTheUsersClubId)
{
    const TKZUserGroup fresh(&hall, &net);
    EXPECT_EQ(fresh.group_id, 500);
    EXPECT_EQ(fresh.GpFnd_Mnger->group_id, 500);
    EXPECT_EQ(fresh.group_level, 1);
    EXPECT_TRUE(fresh.Trv_Repnt);
    EXPECT_FALSE(fresh.is_RcGpInfo);
}

TEST_F(ClubModelTest, FillingBuildsUnitsMembersAndCaptions)
{
    fill();
    EXPECT_TRUE(grp.is_RcGpInfo);
    // fill passes units 1 and 2 only; unit 0 in front comes from the model.
    EXPECT_EQ(roots(), (QList<int32_t>{0, 1, 2}));
    // Expected texts are keys in angle brackets, so the tests do not depend on the wording of a
    // language.
    EXPECT_EQ(grp.getUnitRcd(0)->gunit_name, QStringLiteral("<USGP_UNIT_DFTNAME>"));
    // Online first, offline last in list order, the user pinned on top.
    EXPECT_EQ(kids(1), (QStringList{"me", "c", "a", "b"}));
    // d leads the list because he is online, not because he is the leader; e is offline.
    EXPECT_EQ(kids(2), (QStringList{"d", "e"}));
    // The caption reads name, online count, total count: me, c and d out of ten.
    EXPECT_EQ(caption, QStringLiteral("A（3/10）"));
    EXPECT_EQ(grp.get_GrpShowCap(), QStringLiteral("A（3/10）"));
    // Three rows less the default unit.
    EXPECT_EQ(grp.get_BnchCount_ExtDft(), 2);
    EXPECT_EQ(grp.group_level, 3);
    // He is missing from hall.online, yet his record is flagged as online.
    EXPECT_TRUE(grp.getUserRcd(QStringLiteral("me"))->guser_iscnt);
    // Only a lower limit, since how often a fill repaints is not part of what is promised.
    EXPECT_GE(view.repaints, 1);
    EXPECT_EQ(grp.Color_TvUs, kzRgb(0x081018));
    checkTree();
}

// The second fill has empty lists: all old records and rows go, the default unit remains, and the
// user is not added by himself. The fund manager must follow the club id to 600, or it would go on
// working for club 500.
TEST_F(ClubModelTest, FillingAgainReplacesEverythingAndFollowsTheClubId)
{
    fill();
    QList<KZUsGrp_GUser *> none;
    QList<KZUsGrp_GUnit *> nounits;
    grp.IniKZGroup(&view, caption, &none, &nounits, 1, QStringLiteral("B"), 600);
    EXPECT_EQ(roots(), QList<int32_t>{0});
    EXPECT_TRUE(grp.GUser_Map.empty());
    EXPECT_EQ(grp.GpFnd_Mnger->group_id, 600);
    EXPECT_EQ(caption, QStringLiteral("B（0/0）"));
    checkTree();
}

// c stands in the list twice, first in unit 1 and then in unit 2. The first entry wins; counting
// both would give 11 members and, as c is online, 4 online.
TEST_F(ClubModelTest, RepeatedMembersAndUnitsOfTheServerListAreFiledAndCountedOnce)
{
    KZUsGrp_GUser again = user(QStringLiteral("c"), 2);
    fill({again});
    EXPECT_EQ(grp.UsCount_All, 10);
    EXPECT_EQ(grp.UsCount_Cnt, 3);
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("c"))->guser_gunit, 1);
    EXPECT_EQ(caption, QStringLiteral("A（3/10）"));
    checkTree();
}

// Unit 77 does not exist, so the member is recorded and counted (10 + 1 = 11) but has no row to
// hang under. Moving him into a known unit has to create the row; being offline, he goes last.
TEST_F(ClubModelTest, MemberOfAnUnknownUnitIsFiledWithoutNodeUntilMoved)
{
    fill({user(QStringLiteral("lost"), 77)});
    EXPECT_TRUE(grp.getUserRcd(QStringLiteral("lost")));
    EXPECT_FALSE(grp.GUserTreeNode_Map.count(QStringLiteral("lost")));
    EXPECT_EQ(grp.UsCount_All, 11);
    EXPECT_TRUE(grp.MoveUserToUnit(QStringLiteral("lost"), 2));
    EXPECT_EQ(kids(2), (QStringList{"d", "e", "lost"}));
    checkTree();
}

TEST_F(ClubModelTest, UnitOperationsRefuseTheDefaultUnitAndUnknownIds)
{
    fill();
    // These units outlive the case table, because its lambdas hold references to them and run only
    // in the loop below.
    const KZUsGrp_GUnit zero = unit(0, QStringLiteral("zero"));
    const KZUsGrp_GUnit known = unit(1, QStringLiteral("again"));
    const KZUsGrp_GUnit fresh = unit(3, QStringLiteral("U3"), CHSTP_ICHS);
    // The operations run one after the other on the same model, so a row may rely on what the
    // earlier rows did. The text names the failing row.
    struct Case
    {
        const char *what;
        std::function<bool()> op;
        bool expected;
    } cases[] = {
        {"add null", [&] { return grp.AddOneUnit(nullptr); }, false},
        {"add id 0", [&] { return grp.AddOneUnit(&zero); }, false},
        {"add known id", [&] { return grp.AddOneUnit(&known); }, false},
        {"add new", [&] { return grp.AddOneUnit(&fresh); }, true},
        {"rename 0", [&] { return grp.RenameUnitNm(0, QStringLiteral("x")); }, false},
        {"rename unknown", [&] { return grp.RenameUnitNm(9, QStringLiteral("x")); }, false},
        {"rename", [&] { return grp.RenameUnitNm(2, QStringLiteral("Reds")); }, true},
        {"delete 0", [&] { return grp.DelOneUnit(0); }, false},
        {"delete unknown", [&] { return grp.DelOneUnit(9); }, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.op(), c.expected) << c.what;
    // Unit 3 is the sole change to the rows: the refused calls added and removed nothing.
    EXPECT_EQ(roots(), (QList<int32_t>{0, 1, 2, 3}));
    // Adding a known id is refused outright and does not rename the existing unit.
    EXPECT_EQ(grp.getUnitRcd(1)->gunit_name, QStringLiteral("U1"));
    // The row keeps its own copy of the caption, so renaming has to update the node as well as the
    // record.
    EXPECT_EQ(grp.GUnitTreeNode_Map.at(2)->text, QStringLiteral("Reds"));
    EXPECT_EQ(grp.getUnitRcdByName(QStringLiteral("Reds")), grp.getUnitRcd(2));
    // The lookup by name passes over the default unit, even when its exact name is given.
    EXPECT_EQ(grp.getUnitRcdByName(QStringLiteral("<USGP_UNIT_DFTNAME>")), nullptr);
    EXPECT_TRUE(grp.Trv_Repnt);
    checkTree();
}

// Deleting a unit must not lose its members; they fall back to unit 0 with both record and row.
TEST_F(ClubModelTest, DeletingAUnitMovesItsMembersToTheDefaultUnitAndPinsTheUser)
{
    fill();
    // The user is put into unit 0 first, so that the pinning can be observed when the members of
    // unit 2 arrive there.
    ASSERT_TRUE(grp.MoveUserToUnit(QStringLiteral("me"), 0));
    EXPECT_EQ(kids(0).first(), QStringLiteral("me"));
    EXPECT_TRUE(grp.DelOneUnit(2));
    EXPECT_EQ(grp.getUnitRcd(2), nullptr);
    EXPECT_EQ(roots(), (QList<int32_t>{0, 1}));
    // d (online, was the leader) goes on top, then the user is pinned above him.
    EXPECT_EQ(kids(0), (QStringList{"me", "d", "f", "g", "h", "crt", "e"}));
    // The default unit has no leader, so d loses that role on arrival.
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("d"))->guser_type, GUSTP_NORMAL);
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("e"))->guser_gunit, 0);
    checkTree();
}

TEST_F(ClubModelTest, AddingMembers)
{
    fill();
    // Entered before the add, because AddOneUser takes the online state from the hall. This is the
    // one difference between n1 and n2.
    hall.online.insert(QStringLiteral("n1"));
    const KZUsGrp_GUser n1 = user(QStringLiteral("n1"), 1);
    const KZUsGrp_GUser n2 = user(QStringLiteral("n2"), 1);
    const KZUsGrp_GUser n3 = user(QStringLiteral("n3"), 42);
    EXPECT_FALSE(grp.AddOneUser(nullptr));
    EXPECT_TRUE(grp.AddOneUser(&n1));
    EXPECT_TRUE(grp.AddOneUser(&n2));
    // Unknown unit: filed and counted, but no node.
    EXPECT_FALSE(grp.AddOneUser(&n3));
    // The online n1 goes directly below the pinned user and the offline n2 to the end.
    EXPECT_EQ(kids(1), (QStringList{"me", "n1", "c", "a", "b", "n2"}));
    // 10 + 3 members and 3 + 1 online. n3 is counted although his add returned false, so a false
    // result does not mean that nothing changed.
    EXPECT_EQ(grp.UsCount_All, 13);
    EXPECT_EQ(grp.UsCount_Cnt, 4);
    checkTree();
}

// For a known id AddOneUser returns false but still takes over the new data. Role, score and unit
// follow the notice; the online flag keeps its old value.
TEST_F(ClubModelTest, AddingAKnownMemberUpdatesTheRecordAndKeepsTreeAndRecordInStep)
{
    fill();
    KZUsGrp_GUser c = user(QStringLiteral("c"), 1, GUSTP_DPMNG);
    c.guser_scoreGO = 1234;
    c.guser_iscnt = false;
    EXPECT_FALSE(grp.AddOneUser(&c));
    const KZUsGrp_GUser *rec = grp.getUserRcd(QStringLiteral("c"));
    EXPECT_EQ(rec->guser_type, GUSTP_DPMNG);
    EXPECT_EQ(rec->guser_scoreGO, 1234);
    EXPECT_TRUE(rec->guser_iscnt); // the notice does not know who is online
    EXPECT_EQ(kids(1), (QStringList{"me", "c", "a", "b"}));
    // A changed unit moves the row with the record, so that deleting the old unit leaves no
    // row behind that points at a freed node.
    KZUsGrp_GUser a = user(QStringLiteral("a"), 2);
    EXPECT_FALSE(grp.AddOneUser(&a));
    EXPECT_EQ(kids(2), (QStringList{"d", "e", "a"}));
    // a has already moved to unit 2, so this deletion must leave him alone; he would land in unit
    // 0 if his row had stayed behind.
    EXPECT_TRUE(grp.DelOneUnit(1));
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("a"))->guser_gunit, 2);
    checkTree();
}

TEST_F(ClubModelTest, DeletingMembers)
{
    fill();
    EXPECT_FALSE(grp.DelOneUser(QStringLiteral("nobody")));
    EXPECT_TRUE(grp.DelOneUser(QStringLiteral("c")));
    // c was online, so both counts drop by one: 3 to 2 and 10 to 9.
    EXPECT_EQ(grp.UsCount_Cnt, 2);
    EXPECT_EQ(grp.UsCount_All, 9);
    // A null list and an empty list both report false.
    EXPECT_FALSE(grp.DelUsList(nullptr));
    const QStringList empty;
    EXPECT_FALSE(grp.DelUsList(&empty));
    const QStringList list{QStringLiteral("a"), QStringLiteral("zz"), QStringLiteral("b")};
    // One unknown id makes the whole result false, although a and b are deleted all the same. A
    // caller cannot read false as "nothing deleted".
    EXPECT_FALSE(grp.DelUsList(&list));
    EXPECT_FALSE(grp.getUserRcd(QStringLiteral("a")));
    EXPECT_FALSE(grp.getUserRcd(QStringLiteral("b"))); // an unknown id does not keep the rest
    const QStringList two{QStringLiteral("e")};
    EXPECT_TRUE(grp.DelUsList(&two));
    // c, a and b have gone in turn, which leaves the user alone in unit 1.
    EXPECT_EQ(kids(1), QStringList{"me"});
    checkTree();
}

TEST_F(ClubModelTest, MovingMembers)
{
    fill();
    // Three refusals: an unknown member, an unknown unit, and the unit the member is already in.
    EXPECT_FALSE(grp.MoveUserToUnit(QStringLiteral("nobody"), 1));
    EXPECT_FALSE(grp.MoveUserToUnit(QStringLiteral("a"), 9));
    EXPECT_FALSE(grp.MoveUserToUnit(QStringLiteral("a"), 1));
    // A leader moved into the default unit becomes a plain member; online goes first.
    EXPECT_TRUE(grp.MoveUserToUnit(QStringLiteral("d"), 0));
    // His role does not come back when he is moved on to unit 1 below.
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("d"))->guser_type, GUSTP_NORMAL);
    EXPECT_EQ(kids(0).first(), QStringLiteral("d"));
    // The user stays pinned when an online member joins his unit.
    EXPECT_TRUE(grp.MoveUserToUnit(QStringLiteral("d"), 1));
    EXPECT_EQ(kids(1), (QStringList{"me", "d", "c", "a", "b"}));
    // e is offline and joins at the end, while d, who is online, went in right under the user.
    EXPECT_TRUE(grp.MoveUserToUnit(QStringLiteral("e"), 1));
    EXPECT_EQ(kids(1).last(), QStringLiteral("e"));
    checkTree();
}

TEST_F(ClubModelTest, OnlineAndOfflineNotices)
{
    grp.InCome_GrpUser(QStringLiteral("a")); // before the club information: nothing
    grp.OutLeave_GrpUser(QStringLiteral("a"));
    EXPECT_EQ(grp.UsCount_Cnt, 0);
    fill();
    grp.InCome_GrpUser(QStringLiteral("b"));
    // Coming online lifts b from the last place to the one below the user, ahead of c, who was
    // online before him.
    EXPECT_EQ(kids(1), (QStringList{"me", "b", "c", "a"}));
    EXPECT_EQ(grp.UsCount_Cnt, 4);
    // Repeated notices leave the count true.
    grp.InCome_GrpUser(QStringLiteral("b"));
    EXPECT_EQ(grp.UsCount_Cnt, 4);
    // c leaves twice and a was never online. Only the first notice may count: 4 - 1 = 3.
    grp.OutLeave_GrpUser(QStringLiteral("c"));
    grp.OutLeave_GrpUser(QStringLiteral("c"));
    grp.OutLeave_GrpUser(QStringLiteral("a"));
    EXPECT_EQ(grp.UsCount_Cnt, 3);
    // Going offline does not move a row; c keeps his place although he is offline now.
    EXPECT_EQ(kids(1), (QStringList{"me", "b", "c", "a"}));
    grp.InCome_GrpUser(QStringLiteral("nobody"));
    checkTree();
    // A user outside any club gets no online notices.
    me.ustp_grp = USTPGRP_NONE;
    grp.InCome_GrpUser(QStringLiteral("a"));
    EXPECT_FALSE(grp.getUserRcd(QStringLiteral("a"))->guser_iscnt);
    // Resetting the login information empties the count and marks the club information as not
    // received, so notices are ignored again until the next fill.
    grp.do_IniLoginInfo();
    EXPECT_EQ(grp.UsCount_Cnt, 0);
    EXPECT_FALSE(grp.is_RcGpInfo);
}

TEST_F(ClubModelTest, LeadersAndDeputies)
{
    fill();
    // Naming a leader writes two places, the unit's gunit_mngusid and the member's type, and both
    // have to agree.
    grp.bhAdmin_set(2, QStringLiteral("e"));
    EXPECT_EQ(grp.getUnitRcd(2)->gunit_mngusid, QStringLiteral("e"));
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("e"))->guser_type, GUSTP_BHMNG);
    // An empty id takes the leader away and turns the former one back into a plain member.
    grp.bhAdmin_set(2, QString());
    EXPECT_TRUE(grp.getUnitRcd(2)->gunit_mngusid.isEmpty());
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("e"))->guser_type, GUSTP_NORMAL);
    // An unknown unit and the default unit take no leader; f keeps his plain role.
    grp.bhAdmin_set(9, QStringLiteral("a"));
    grp.bhAdmin_set(0, QStringLiteral("f"));
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("f"))->guser_type, GUSTP_NORMAL);

    // The list mixes a plain member, the user himself and an unknown id. The unknown one is
    // skipped without holding up the others.
    const QStringList ids{QStringLiteral("a"), QStringLiteral("me"), QStringLiteral("ghost")};
    grp.usTypeSet_DpMng(&ids, true);
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("a"))->guser_type, GUSTP_DPMNG);
    // The role change reaches the user's own login record too, so his rights follow at once, in
    // both directions.
    EXPECT_TRUE(me.ustype_IsQXGroupMng());
    EXPECT_EQ(grp.get_GroupAllMnger().size(), 4);
    grp.usTypeSet_DpMng(&ids, false);
    EXPECT_EQ(grp.getUserRcd(QStringLiteral("me"))->guser_type, GUSTP_NORMAL);
    EXPECT_TRUE(me.ustype_IsQXGroupAndNotMng());
    // Nothing is compared here; the test passes if a null list is tolerated.
    grp.usTypeSet_DpMng(nullptr, true);
}

TEST_F(ClubModelTest, ListsAndLookups)
{
    fill();
    // The four maps overlap: f and g are both plain and in the default unit. The creator appears
    // in none of the role maps, only in the one for unit 0.
    std::map<QString, KZUsGrp_GUser *> plain, dp, dft, bh;
    grp.get_AllUserInfoList(plain, dp, dft, bh);
    EXPECT_EQ(plain.size(), 7u); // a b me c e f g
    EXPECT_EQ(dp.size(), 1u);
    EXPECT_EQ(dft.size(), 4u); // f g h crt, whatever their type
    EXPECT_EQ(bh.size(), 1u);
    EXPECT_FALSE(plain.count(QStringLiteral("crt")));

    // The map starts with a stale entry. A size of 2 proves that it is cleared first and that the
    // default unit is left out.
    std::map<int32_t, KZUsGrp_GUnit *> bunits{{99, nullptr}};
    grp.get_AllBnchInfoList(bunits);
    EXPECT_EQ(bunits.size(), 2u);
    EXPECT_EQ(grp.get_AllBnchUser(2).size(), 2);
    // The list of units depends on the current game kind; of the two, unit 2 alone plays Chinese
    // chess.
    tenroCtx().PT_GM_TYPE = CHSTP_CCHS;
    ASSERT_EQ(grp.get_GroupAllBranch().size(), 1);
    EXPECT_EQ(grp.get_GroupAllBranch().first()->gunit_id, 2);
    EXPECT_EQ(grp.get_GroupAllUser(true).size(), 10);
    EXPECT_EQ(grp.get_GroupAllUser(false).size(), 9);
    EXPECT_EQ(grp.get_GroupAllUser_InPt().size(), 2);
    // Kind and level must both match; unit 2 has level 2, so asking for level 1 finds nothing.
    EXPECT_EQ(grp.get_GrpAllBch_ChsCt(CHSTP_CCHS, 2).size(), 1);
    EXPECT_EQ(grp.get_GrpAllBch_ChsCt(CHSTP_CCHS, 1).size(), 0);
    EXPECT_EQ(grp.getUserRcdByUsNick(QStringLiteral("C")), grp.getUserRcd(QStringLiteral("c")));
    QString nick;
    EXPECT_TRUE(grp.getUserNickByID(QStringLiteral("d"), nick));
    EXPECT_EQ(nick, QStringLiteral("D"));
    EXPECT_FALSE(grp.getUserNickByID(QStringLiteral("zz"), nick));
    const QStringList ids{QStringLiteral("e"), QStringLiteral("zz"), QStringLiteral("a")};
    // Names come in the order of the ids asked for. Unknown ids are dropped without a gap, so
    // positions in the two lists need not agree.
    EXPECT_EQ(grp.getUserNickByID_List(&ids), (QStringList{"E", "A"}));

    TKZQXCntGroupPtPInfo reg;
    reg.ctgrp_ctid_clrct = QStringLiteral("2~1~41~7");
    grp.getUnitRcd(2)->Add_OneJsCntPtInfo(&reg);
    KZUsGrp_GUnit *found = nullptr;
    EXPECT_TRUE(grp.get_BchGrpJSPtpInfo(QStringLiteral("2~1~41~7"), found));
    EXPECT_EQ(found, grp.getUnitRcd(2));
    // A failed lookup also resets the result pointer, which still held unit 2 from the call
    // before.
    EXPECT_FALSE(grp.get_BchGrpJSPtpInfo(QStringLiteral("x"), found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(ClubModelTest, RowsDrawTheirRecords)
{
    fill();
    TKZGrpRowDraw info;
    const TKZGrpTreeNode *u2 = grp.GUnitTreeNode_Map.at(2);
    ASSERT_TRUE(grp.get_RowDrawInfo(u2, info));
    // The level is added to the caption while drawing; the default unit further down shows its
    // name alone and has no game picture.
    EXPECT_EQ(info.text, QStringLiteral("U2 【 <USGP_LEVEL_2> 】"));
    EXPECT_EQ(info.imgidx, GTRV_IMG_UNITCLOSED);
    EXPECT_EQ(info.chsimgidx, 3);
    EXPECT_EQ(info.border, kzRgb(0x102030));
    // The same node as u2, reached through the dictionary because u2 is const. The picture follows
    // the flag at the next request.
    grp.GUnitTreeNode_Map.at(2)->expanded = true;
    ASSERT_TRUE(grp.get_RowDrawInfo(u2, info));
    EXPECT_EQ(info.imgidx, GTRV_IMG_UNITOPEN);
    ASSERT_TRUE(grp.get_RowDrawInfo(grp.GUnitTreeNode_Map.at(0), info));
    EXPECT_EQ(info.text, QStringLiteral("<USGP_UNIT_DFTNAME>"));
    EXPECT_EQ(info.chsimgidx, -1);
    ASSERT_TRUE(grp.get_RowDrawInfo(grp.GUserTreeNode_Map.at(QStringLiteral("d")), info));
    EXPECT_TRUE(info.is_user);
    // An online leader of sex 0 has picture 7, as in the table of PictureIndexes.
    EXPECT_EQ(info.imgidx, 7);
    EXPECT_EQ(info.text, QStringLiteral("D"));
    EXPECT_EQ(info.border, kzRgb(0x081018));
    EXPECT_FALSE(grp.get_RowDrawInfo(nullptr, info));
    // With repainting switched off, even a valid node yields no drawing data.
    grp.Trv_Repnt = false;
    EXPECT_FALSE(grp.get_RowDrawInfo(u2, info));
}

TEST_F(ClubModelTest, AFreedTreeViewIsNoLongerRepainted)
{
    fill();
    const int before = view.repaints;
    grp.unbind_TreeView(&view);
    // Renaming would normally repaint the tree. After unbinding, the rename still succeeds but the
    // view is left alone.
    EXPECT_TRUE(grp.RenameUnitNm(1, QStringLiteral("x")));
    EXPECT_EQ(view.repaints, before);
}

// Random notices in any order never leave a row that points at a freed record or a record
// whose row sits under another unit, and the counts stay true.
TEST_F(ClubModelTest, RandomNoticesKeepTreeRecordsAndCountsInStep)
{
    fill();
    // The seed is fixed, so a failing step can be reached again.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        // A linear congruential generator; the unsigned arithmetic wraps at 32 bits as intended.
        // The lowest bits of such a generator repeat quickly, so they are shifted out before the
        // remainder is taken.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    // Twelve ids in all, few enough that notices often hit members who exist, are repeated or have
    // just been deleted.
    auto anyUser = [&] { return QStringLiteral("u") + QString::number(next(12)); };
    for (int step = 0; step < 3000; ++step) {
        const int32_t unitid = int32_t(next(6)); // 0..5; 4 and 5 often unknown
        switch (next(10)) {
        case 0: {
            const KZUsGrp_GUnit u = unit(unitid, QStringLiteral("N"));
            grp.AddOneUnit(&u);
            break;
        }
        case 1: grp.DelOneUnit(unitid); break;
        case 2:
        case 3: {
            KZUsGrp_GUser u = user(anyUser(), unitid, GUSTP_NORMAL + int32_t(next(4)));
            // About half the adds mark the member as online in the hall. Ids are never taken out
            // again, so a later add of the same id finds him online.
            if (next(2))
                hall.online.insert(u.guser_id);
            grp.AddOneUser(&u);
            break;
        }
        case 4: grp.DelOneUser(anyUser()); break;
        // One move in four takes the user himself, which brings his pinned row into play.
        case 5: grp.MoveUserToUnit(next(4) ? anyUser() : QStringLiteral("me"), unitid); break;
        case 6: grp.InCome_GrpUser(anyUser()); break;
        case 7: grp.OutLeave_GrpUser(anyUser()); break;
        // About a third of these calls pass an empty id and so remove the leader.
        case 8: grp.bhAdmin_set(unitid, next(3) ? anyUser() : QString()); break;
        default: grp.RenameUnitNm(unitid, QStringLiteral("R") + QString::number(step)); break;
        }
        checkTree();
        // checkTree does not stop this test when it fails, so the loop stops here and names the
        // first step that broke the model.
        if (HasFailure())
            FAIL() << "after step " << step;
    }
}

// The expected numbers fit 5 + role + 4 for a sex other than 0 + 8 when offline, with creator,
// deputy, leader and plain member as 0 to 3. An offline deputy of sex 1 gives 5 + 1 + 4 + 8 = 18.
// Types outside the known roles give -1.
TEST(ClubMember, PictureIndexes)
{
    struct Case
    {
        int32_t type;
        bool online;
        int32_t sex;
        int32_t img;
    } cases[] = {
        {GUSTP_CRT, true, 0, 5},
        {GUSTP_DPMNG, true, 0, 6},
        {GUSTP_BHMNG, true, 0, 7},
        {GUSTP_NORMAL, true, 0, 8},
        {GUSTP_CRT, true, 1, 9},
        {GUSTP_NORMAL, true, 2, 12},
        {GUSTP_CRT, false, 0, 13},
        {GUSTP_NORMAL, false, 0, 16},
        {GUSTP_DPMNG, false, 1, 18},
        {GUSTP_NORMAL, false, 1, 20},
        {3, true, 0, -1},
        {8, false, 1, -1},
    };
    for (const auto &c : cases) {
        KZUsGrp_GUser u;
        u.guser_type = c.type;
        u.guser_iscnt = c.online;
        u.guser_sex = c.sex;
        EXPECT_EQ(u.get_UsImgIdx(), c.img) << c.type << " " << c.online << " " << c.sex;
    }
    KZUsGrp_GUser u;
    u.usSet_BhMng(true);
    EXPECT_TRUE(u.usType_IsBhMng());
    // Withdrawing the deputy role resets the type to plain member even though he was a leader.
    u.usSet_DpMng(false);
    EXPECT_TRUE(u.usType_IsNmUser());
}

TEST_F(ClubCtxFixture, UnitCaptionsPicturesAndScoreRanges)
{
    KZUsGrp_GUnit u = unit(5, QStringLiteral("X"), CHSTP_ICHS, 5);
    EXPECT_EQ(u.get_BchCheImgIdx(), 4);
    EXPECT_EQ(u.get_BchLevelString(), QStringLiteral("<USGP_LEVEL_5>"));
    // Captions exist for levels 1 to 5; the values just outside give an empty text.
    EXPECT_TRUE(KZUsGrp_GUnit::get_QXGPBchLevelString(0).isEmpty());
    EXPECT_TRUE(KZUsGrp_GUnit::get_QXGPBchLevelString(6).isEmpty());
    EXPECT_EQ(u.get_ChsTypeString(), QStringLiteral("<CAP_CPICHS>"));
    // This game kind has no picture, which is reported as -1.
    u.gunit_chstype = CHSTP_PD;
    EXPECT_EQ(u.get_BchCheImgIdx(), -1);
    EXPECT_TRUE(u.get_GpLevScRngShowStr().isEmpty()); // level 5: -1 to -1
    u.gunit_level = 2;
    EXPECT_EQ(u.get_GpLevScRngShowStr(),
              QStringLiteral("<USGP_CNT_GPLVSCRRG>").replace("%1%", get_ScrRangeCaption(1000, 1999)));

    // The unit's game kind picks which of the three scores counts, and both ends of its range
    // belong to it. A Go score of 5000 does not help in a Chinese chess unit of level 2 when the
    // score there is 999, one below 1000. Kinds without a score of their own refuse everyone.
    struct Case
    {
        int32_t chstype, level, go, cc, ic;
        bool can;
    } cases[] = {
        {CHSTP_GO, 1, 999, 0, 0, true},     {CHSTP_GO, 1, 1000, 0, 0, false},  {CHSTP_GO, 1, -1, 0, 0, true},
        {CHSTP_GO, 1, -2, 0, 0, false},     {CHSTP_CCHS, 2, 0, 1999, 0, true}, {CHSTP_CCHS, 2, 5000, 999, 0, false},
        {CHSTP_ICHS, 4, 0, 0, 99999, true}, {CHSTP_PD, 1, 0, 0, 0, false},     {CHSTP_WZQ, 1, 0, 0, 0, false},
        {CHSTP_GO, 5, -1, 0, 0, true},      {CHSTP_GO, 5, 0, 0, 0, false},
    };
    for (const auto &c : cases) {
        KZUsGrp_GUnit bu = unit(1, QStringLiteral("B"), c.chstype, c.level);
        KZUsGrp_GUser m;
        m.guser_scoreGO = c.go;
        m.guser_scoreCC = c.cc;
        m.guser_scoreIC = c.ic;
        EXPECT_EQ(TKZQXUsGroupUtils::user_CanInBranchToCnt(&m, &bu), c.can) << c.chstype << "/" << c.level;
    }
    EXPECT_FALSE(TKZQXUsGroupUtils::user_CanInBranchToCnt(nullptr, &u));
}

TEST_F(ClubCtxFixture, UnitRegistrations)
{
    KZUsGrp_GUnit u = unit(5, QStringLiteral("X"));
    EXPECT_EQ(u.get_ScrCntStsShowStr(), QStringLiteral("<QXCNT_GRPST_NULL>"));
    const QStringList ids{QStringLiteral("a"), QStringLiteral("b")};
    // An accepted registration sets the waiting state and stores the member list; a null list
    // clears the stored one.
    u.GrpScrCt_AppOk(&ids);
    EXPECT_EQ(u.get_ScrCntStsShowStr(), QStringLiteral("<QXCNT_GRPST_WAIT>"));
    EXPECT_EQ(u.gunit_cnt_scr.ctgrp_uslst, ids);
    u.GrpScrCt_AppOk(nullptr);
    EXPECT_TRUE(u.gunit_cnt_scr.ctgrp_uslst.isEmpty());
    // States 4 and 7 share one text, 6 reads like no registration, and 3 has no text at all.
    for (int32_t st : {4, 7}) {
        u.gunit_cnt_scr.ctgrp_cntstus = st;
        EXPECT_EQ(u.get_ScrCntStsShowStr(), QStringLiteral("<QXCNT_GRPST_GMPLY>"));
    }
    u.gunit_cnt_scr.ctgrp_cntstus = 6;
    EXPECT_EQ(u.get_ScrCntStsShowStr(), QStringLiteral("<QXCNT_GRPST_NULL>"));
    u.gunit_cnt_scr.ctgrp_cntstus = 3;
    EXPECT_TRUE(u.get_ScrCntStsShowStr().isEmpty());
    u.GrpScrCt_Cancel();
    EXPECT_EQ(u.gunit_cnt_scr.ctgrp_cntstus, -1);

    TKZQXCntGroupPtPInfo reg;
    reg.ctgrp_ctid_clrct = QStringLiteral("k1");
    reg.ctgrp_uslst = ids;
    u.Add_OneJsCntPtInfo(nullptr);
    EXPECT_FALSE(u.Is_InQxGrpJS());
    u.Add_OneJsCntPtInfo(&reg);
    // The same key is added again with another state. The entry is replaced, so the list still has
    // one element.
    reg.ctgrp_cntstus = 4;
    u.Add_OneJsCntPtInfo(&reg);
    ASSERT_EQ(u.get_AllPntJSCntLst().size(), 1);
    EXPECT_EQ(u.get_JSCntPtpInfo(QStringLiteral("k1"))->ctgrp_cntstus, 4);
    const QStringList one{QStringLiteral("z")};
    u.upd_OneJsUsVtpInfo(QStringLiteral("k1"), &one);
    // An unknown key changes nothing and adds no entry.
    u.upd_OneJsUsVtpInfo(QStringLiteral("nope"), &one);
    EXPECT_EQ(u.get_JSCntPtpInfo(QStringLiteral("k1"))->ctgrp_uslst, one);
    EXPECT_TRUE(u.get_JSCntStsShowStr(QString()).isEmpty());
    EXPECT_EQ(u.get_JSCntStsShowStr(QStringLiteral("k1")), QStringLiteral("<QXCNT_GRPST_JSPTP>"));
    EXPECT_EQ(u.get_JSCntStsShowStr(QStringLiteral("k2")), QStringLiteral("<QXCNT_GRPST_NULL>"));

    // A copied unit owns copies of its registrations.
    KZUsGrp_GUnit copy(u);
    // Different addresses are essential: with shared entries, clearing u below would take the
    // registrations away from the copy as well.
    EXPECT_NE(copy.get_JSCntPtpInfo(QStringLiteral("k1")), u.get_JSCntPtpInfo(QStringLiteral("k1")));
    EXPECT_EQ(copy.get_JSCntPtpInfo(QStringLiteral("k1"))->ctgrp_uslst, one);
    u.clr_CntJsLst();
    EXPECT_FALSE(u.Is_InQxGrpJS());
    EXPECT_TRUE(copy.Is_InQxGrpJS());
}
