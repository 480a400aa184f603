/*
 * Exercises TCsmVtbBoard without any window. load builds groups of table rows and source lists
 * from a contest record, moveIn and moveOut shift registrants between the two, and packages turns
 * the tables into the lists that would be sent. check then tells whether that result is refused or
 * needs a question, while equalsStored and matches compare the board with a record. The script
 * tests share one path: build a record, load it, run the moves, compare the outcome with a table
 * of expected values.
 */
#include "../contests/ContestFakes.h"
#include "CCsmVtbBoard.h"
#include "CDbListStrPkg.h"

#include <gtest/gtest.h>

// The four pairing tables' rules over record snapshots, as tables of move scripts.
namespace test_vtb_board {

using Pkgs = std::vector<QStringList>;

// One move: 'i' in (group, source row, table row, side), 'o' out (group, table row, side).
struct Move
{
    // For 'o' the table row is in a, and b is ignored. Side 0 lets the board pick the side, 1 is
    // red and 2 is blue.
    char op;
    int g, a, b, side;
};

// The results of the moves are dropped here, so a move the board turns down shows only as a
// difference in the expected packages.
void run(TCsmVtbBoard &b, const std::vector<Move> &script)
{
    for (const Move &m : script)
        if (m.op == 'i')
            b.moveIn(m.g, m.a, m.b, m.side);
        else
            b.moveOut(m.g, m.a, m.side);
}

// Takes the record out of the builder, which holds none afterwards. The packages are appended in
// the given order, one for each list.
std::unique_ptr<TKZQXCsmCntClrInfo> withPkgs(ClubBuilder &&b, const Pkgs &stored)
{
    for (const QStringList &l : stored) {
        auto p = std::make_unique<TDbListStrPkg>();
        p->str_list = l;
        b.c->qxcsmct_usgmvtlist.push_back(std::move(p));
    }
    return std::move(b.c);
}

// PSDBSDT, not arranged: A holds a0 a1 a2, B holds b0 b1.
std::unique_ptr<TKZQXCsmCntClrInfo> pdb(int inA = 3, int inB = 2)
{
    ClubBuilder b(CSMCT_PDB, 3, true);
    for (int i = 0; i < inA; ++i)
        b.us(QStringLiteral("a%1").arg(i), "1");
    for (int i = 0; i < inB; ++i)
        b.us(QStringLiteral("b%1").arg(i), "2");
    return std::move(b.c);
}

// Each group yields two packages, its red column and then its blue one. In the first case row 0 of
// the source is taken every time: a0 goes red and a1 blue on board 0, a2 goes red on board 1,
// giving {a0, a2} and {a1, ""}. The blank keeps both columns equally long. An empty key means OK
// would pass; it does so with an odd player lacking an opponent, but not while a registrant is
// still in the source list.
TEST(VtbBoard, PsdbsdtScripts)
{
    struct Case
    {
        const char *name;
        int inA, inB;
        std::vector<Move> script;
        Pkgs pkgs;
        const char *key;
    } cases[] = {
        {"red first, odd group leaves blue empty",
         3,
         2,
         {{'i', 0, 0, 0, 0}, {'i', 0, 0, 0, 0}, {'i', 0, 0, 1, 0}, {'i', 1, 0, 0, 0}, {'i', 1, 0, 0, 0}},
         {{"a0", "a2"}, {"a1", ""}, {"b0"}, {"b1"}},
         ""},
        {"a registrant left unplaced",
         3,
         2,
         {{'i', 0, 0, 0, 0}},
         {{"a0", ""}, {"", ""}, {""}, {""}},
         "QXGM_VT_CSTUBED"},
        {"an empty group sends two empty packages",
         2,
         0,
         {{'i', 0, 0, 0, 0}, {'i', 0, 0, 0, 0}},
         {{"a0"}, {"a1"}, {}, {}},
         ""},
        {"red filled, blue empty: the next goes blue",
         2,
         0,
         {{'i', 0, 0, 0, 1}, {'i', 0, 0, 0, 0}},
         {{"a0"}, {"a1"}, {}, {}},
         ""},
        {"<< on a full row takes red, then blue",
         2,
         0,
         {{'i', 0, 0, 0, 0}, {'i', 0, 0, 0, 0}, {'o', 0, 0, 0, 0}},
         {{""}, {"a1"}, {}, {}},
         "QXGM_VT_CSTUBED"},
        {"a second << empties the board",
         2,
         0,
         {{'i', 0, 0, 0, 0}, {'i', 0, 0, 0, 0}, {'o', 0, 0, 0, 0}, {'o', 0, 0, 0, 0}},
         {{""}, {""}, {}, {}},
         "QXGM_VT_CSTUBED"},
    };
    for (const Case &c : cases) {
        CntEnv env;
        // Every case gets its own environment and record, so no move carries over into the next
        // one.
        auto rec = pdb(c.inA, c.inB);
        TCsmVtbBoard b = TCsmVtbBoard::load(*rec);
        ASSERT_TRUE(b.operable) << c.name;
        // Half the registrants rounded up: 3 give (3 + 1) / 2 = 2 rows, 2 give 1.
        EXPECT_EQ(b.groups[0].rows.size(), size_t((c.inA + 1) / 2)) << c.name;
        run(b, c.script);
        EXPECT_EQ(b.packages(), c.pkgs) << c.name;
        EXPECT_EQ(b.check().refuseKey, c.key) << c.name;
    }
}

TEST(VtbBoard, PsdbsdtSelectionAndOutOrder)
{
    CntEnv env;
    auto rec = pdb(4, 0);
    TCsmVtbBoard b = TCsmVtbBoard::load(*rec);
    EXPECT_EQ(b.moveIn(0, 0, 0), 0); // blue still empty: the row stays
    // The answers of canMoveIn and canMoveOut are bits, 1 for red and 2 for blue. With a0 on red
    // only 2 is left to fill; the full row then answers 0 for in and 3 for out.
    EXPECT_EQ(b.canMoveIn(0, 0), 2);
    EXPECT_EQ(b.moveIn(0, 0, 0), 1); // full: the next row
    EXPECT_EQ(b.canMoveIn(0, 0), 0);
    EXPECT_EQ(b.moveIn(0, 0, 0), -1); // nothing placed, the source row kept
    EXPECT_EQ(b.groups[0].source.size(), 2u);
    EXPECT_EQ(b.canMoveOut(0, 0), 3);
    ASSERT_TRUE(b.moveOut(0, 0));
    // Players taken back go to the end: the source was a2, a3 and is now a2, a3, a0.
    EXPECT_EQ(b.groups[0].source.back().id, "a0");
    // Three rows left of four: a move from the last or second-to-last row selects the first.
    EXPECT_EQ(b.sourceSelAfterTake(0, 3), 0);
    EXPECT_EQ(b.sourceSelAfterTake(0, 2), 0);
    EXPECT_EQ(b.sourceSelAfterTake(0, 1), 1);
}

TEST(VtbBoard, PsdbsdtStoredPairingsRestartPerGroup)
{
    CntEnv env;
    ClubBuilder cb(CSMCT_PDB, 3, true);
    cb.us("a0", "1").us("a1", "1").us("b0", "2").us("b1", "2");
    cb.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("a0", "a1", 1));
    // Both pairings carry the number 1, yet this one has to land in the first row of the second
    // group, not replace a0 and a1 in the first.
    cb.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("b0", "b1", 1));
    TCsmVtbBoard b = TCsmVtbBoard::load(*cb.c);
    ASSERT_TRUE(b.operable);
    EXPECT_TRUE(b.groups[0].source.empty());
    EXPECT_EQ(b.packages(), (Pkgs{{"a0"}, {"a1"}, {"b0"}, {"b1"}}));
    EXPECT_TRUE(b.equalsStored(*cb.c));
    // The first call takes a0 from red, the second a1 from blue, so the source reads a0, a1 and
    // row 1 below is a1.
    b.moveOut(0, 0);
    b.moveOut(0, 0);
    b.moveIn(0, 1, 0); // a1 red, a0 blue: a swap
    b.moveIn(0, 0, 0);
    EXPECT_EQ(b.packages()[0], QStringList{"a1"});
    EXPECT_FALSE(b.equalsStored(*cb.c));
    // Earlier pairings only: viewing, empty tables.
    ClubBuilder h(CSMCT_PDB, 3, true);
    h.us("a0", "1").us("a1", "1");
    h.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("a0", "a1", 1));
    TCsmVtbBoard v = TCsmVtbBoard::load(*h.c);
    EXPECT_FALSE(v.operable);
    EXPECT_TRUE(v.groups[0].rows.empty());
}

// GRPDSDT: p played, q paired but not played, f free, per team.
std::unique_ptr<TKZQXCsmCntClrInfo> gdb()
{
    ClubBuilder b(CSMCT_GDB, 3, true);
    b.us("p1", "1").us("q1", "1").us("f1", "1").us("p2", "2").us("q2", "2").us("f2", "2");
    // Player p is already in a finished game, so the board keeps p in row 0 but leaves the name
    // out of the packages: stored {p1, q1} comes back as {q1}.
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("p1", "p2", 1, 1, VTBST_FINISHED));
    b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("q1", "q2", 2, 1, 0));
    return withPkgs(std::move(b), {{"p1", "q1"}, {"p2", "q2"}});
}

// There is one package for each team here, holding only players who have not played. The count
// check does include the played ones, hence 3 against 2 when only f1 is added. With q1 taken out,
// team 1 has nobody left to send; that refusal is reported ahead of the unequal numbers, which
// hold as well. In the last case q1 returns to the source behind f1, so f1 takes row 1 and q1 row
// 2.
TEST(VtbBoard, GrpdsdtScripts)
{
    struct Case
    {
        const char *name;
        std::vector<Move> script;
        Pkgs pkgs;
        const char *key;
        bool equal;
    } cases[] = {
        {"free players fill the free boards",
         {{'i', 0, 0, 2, 0}, {'i', 1, 0, 2, 0}},
         {{"q1", "f1"}, {"q2", "f2"}},
         "",
         false},
        {"unchanged", {}, {{"q1"}, {"q2"}}, "", true},
        {"3 against 2", {{'i', 0, 0, 2, 0}}, {{"q1", "f1"}, {"q2"}}, "QXGM_VT_DBNTEQL", false},
        {"all placed have played", {{'o', 0, 1, 0, 0}}, {{}, {"q2"}}, "QXGM_VT_NVBEZRO", false},
        {"a paired player moved to another board",
         {{'o', 0, 1, 0, 0}, {'i', 0, 0, 1, 0}, {'i', 0, 0, 2, 0}, {'i', 1, 0, 2, 0}},
         {{"f1", "q1"}, {"q2", "f2"}},
         "",
         false},
    };
    for (const Case &c : cases) {
        CntEnv env;
        auto rec = gdb();
        TCsmVtbBoard b = TCsmVtbBoard::load(*rec);
        ASSERT_EQ(b.groups[0].rows.size(), 3u);
        EXPECT_EQ(b.canMoveOut(0, 0), 0) << "a played player stays";
        EXPECT_EQ(b.canMoveOut(0, 1), 1);
        run(b, c.script);
        EXPECT_EQ(b.packages(), c.pkgs) << c.name;
        EXPECT_EQ(b.check().refuseKey, c.key) << c.name;
        EXPECT_EQ(b.equalsStored(*rec), c.equal) << c.name;
    }
}

TEST(VtbBoard, GrppchgOrder)
{
    CntEnv env;
    // Three teams of three; x1 of team 1 has played.
    ClubBuilder cb(CSMCT_GPG, 3, true);
    cb.c->qxcsmct_setcount = 3;
    cb.c->qxcsmct_gpnmlist << "Green";
    for (const char *t : {"x", "y", "z"})
        for (int i = 1; i <= 3; ++i)
            cb.us(QStringLiteral("%1%2").arg(t).arg(i), QString::number(t[0] - 'x' + 1));
    cb.c->qxcsmct_hisvtlist.push_back(ClubBuilder::vt("x1", "y1", 1));
    auto rec = withPkgs(std::move(cb), {{"x1", "x2", "x3"}, {"y1", "y2", "y3"}, {"z2", "z1"}});
    TCsmVtbBoard b = TCsmVtbBoard::load(*rec);
    ASSERT_EQ(b.groups.size(), 3u);
    // x1 is held in fixed instead of a movable row, which leaves two rows for x2 and x3. packages
    // still puts x1 in front of them.
    ASSERT_EQ(b.groups[0].fixed.size(), 1u);
    EXPECT_EQ(b.groups[0].rows.size(), 2u);
    // z3 is missing from the stored order: in no list, not sent.
    EXPECT_EQ(b.groups[2].rows.size(), 2u);
    EXPECT_TRUE(b.groups[2].source.empty());
    EXPECT_EQ(b.packages(), (Pkgs{{"x1", "x2", "x3"}, {"y1", "y2", "y3"}, {"z2", "z1"}}));
    EXPECT_TRUE(b.equalsStored(*rec));
    EXPECT_EQ(b.check().refuseKey, "");
    // A member moved out and into the other empty row: the order changes.
    ASSERT_TRUE(b.moveOut(0, 0));
    EXPECT_EQ(b.check().refuseKey, "QXGM_VT_CSTUBED");
    ASSERT_TRUE(b.moveOut(0, 1));
    EXPECT_EQ(b.moveIn(0, 1, 0), 1);
    EXPECT_EQ(b.moveIn(0, 0, 1), 1); // the last row stays selected
    EXPECT_EQ(b.packages()[0], (QStringList{"x1", "x3", "x2"}));
    EXPECT_FALSE(b.equalsStored(*rec));
    // Not arranged: every registrant in the source list, one empty row each.
    ClubBuilder n(CSMCT_GPG, 3, true);
    n.many(2, "1").many(2, "2");
    TCsmVtbBoard nb = TCsmVtbBoard::load(*n.c);
    EXPECT_EQ(nb.groups[1].source.size(), 2u);
    EXPECT_EQ(nb.packages(), (Pkgs{{"", ""}, {"", ""}}));
}

// PSITRDT: five registrants r0..r4.
std::unique_ptr<TKZQXCsmCntClrInfo> prt(const Pkgs &stored = {}, bool paired = false)
{
    ClubBuilder b(CSMCT_PRT, 3, true);
    for (int i = 0; i < 5; ++i)
        b.us(QStringLiteral("r%1").arg(i), "0");
    if (paired)
        b.c->qxcsmct_nowvtlist.push_back(ClubBuilder::vt("r0", "r1", 1));
    return withPkgs(std::move(b), stored);
}

// A single group gives one red and one blue package, and five registrants make three rows. An
// incomplete table is not refused but asked about, and only if somebody is placed. In the last
// case the stored lists have four entries: the fourth row, with the blank and the unknown zz,
// falls away, so the board no longer equals what is stored. The case with two empty stored lists
// stays empty although r0 and r1 are paired, so there the lists decide and not the pairing.
TEST(VtbBoard, PsitrdtScripts)
{
    struct Case
    {
        const char *name;
        Pkgs stored;
        bool paired;
        std::vector<Move> script;
        Pkgs pkgs;
        bool asks, equal;
    } cases[] = {
        {"odd field: last blue empty",
         {},
         false,
         {{'i', 0, 0, 0, 0}, {'i', 0, 0, 0, 0}, {'i', 0, 0, 1, 0}, {'i', 0, 0, 1, 0}, {'i', 0, 0, 2, 0}},
         {{"r0", "r2", "r4"}, {"r1", "r3", ""}},
         false,
         false},
        {"rows with both sides empty are skipped", {}, false, {{'i', 0, 0, 1, 2}}, {{""}, {"r0"}}, true, false},
        {"nothing placed: no question", {}, false, {}, {{}, {}}, false, false},
        {"nothing placed, stored empty", {{}, {}}, true, {}, {{}, {}}, false, true},
        {"stored order laid over, longer than half",
         {{"r0", "r2", "r4", ""}, {"r1", "r3", "", "zz"}},
         true,
         {},
         {{"r0", "r2", "r4"}, {"r1", "r3", ""}},
         false,
         false},
    };
    for (const Case &c : cases) {
        CntEnv env;
        auto rec = prt(c.stored, c.paired);
        TCsmVtbBoard b = TCsmVtbBoard::load(*rec);
        ASSERT_TRUE(b.operable) << c.name;
        run(b, c.script);
        EXPECT_EQ(b.packages(), c.pkgs) << c.name;
        EXPECT_EQ(!b.check().question.isEmpty(), c.asks) << c.name;
        EXPECT_EQ(b.equalsStored(*rec), c.equal) << c.name;
    }
}

TEST(VtbBoard, PsitrdtQuestionAndShortNames)
{
    CntEnv env;
    ClubBuilder cb(CSMCT_PRT, 3, true);
    for (const char *id : {"a", "b", "c"}) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = id;
        u.csmctuser_nick = id[0] == 'a' ? QStringLiteral("A") : id[0] == 'b' ? QStringLiteral("<b>x</b>") : "t\tb";
        cb.c->add_OneRgsUsInfo(&u, false);
    }
    TCsmVtbBoard b = TCsmVtbBoard::load(*cb.c);
    EXPECT_FALSE(b.hasExportData());
    ASSERT_EQ(b.moveIn(0, 0, 0, 1), 0);
    // A one-character name counts: it leaves with a double click and is exported.
    EXPECT_EQ(b.canMoveOut(0, 0), 1);
    EXPECT_TRUE(b.hasExportData());
    // The export shows the name A, not the id a.
    EXPECT_EQ(b.exportColumns()[0], QStringList({"A", ""}));
    EXPECT_EQ(b.check().question, "<QXGM_VT_USNGMNT>");
    // A key without a text is shown in angle brackets. Once there is a text, %1% is replaced by
    // the names still in the source list, joined with " , "; markup and tabs pass through
    // unchanged.
    env.dic.texts.insert("QXGM_VT_USNGMNT", "left: %1%");
    EXPECT_EQ(b.check().question, "left: <b>x</b> , t\tb");
}

TEST(VtbBoard, StaleRecord)
{
    CntEnv env;
    auto rec = pdb(2, 0);
    TCsmVtbBoard b = TCsmVtbBoard::load(*rec);
    b.moveIn(0, 0, 0);
    b.moveIn(0, 0, 0);
    EXPECT_TRUE(b.matches(*rec));
    // The board keeps its own picture of the record, so a registrant removed later makes the two
    // differ. A different contest id does too, even with the same players.
    rec->del_OneRgsUsInfo("a1");
    EXPECT_FALSE(b.matches(*rec));
    auto other = pdb(2, 0);
    other->qxcsmct_seqid = "other";
    EXPECT_FALSE(b.matches(*other));
}

} // namespace test_vtb_board
