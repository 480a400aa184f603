// The club-contest server's draw: side against side in registration order, a one-sided contest
// in neighbours, a player left over without a second side; the client reads every pairing.
#include "CStandinCsmCntServer.h"

#include "CKZQXCntUsVsTableInfo.h"
#include "CTENROTRANSOBJ_Contests.h"

#include <gtest/gtest.h>

namespace standin_csmcntserver_test {

// Checks the draw by decoding what standin_CsmCntDraw returns with the client's own pairing
// reader. read() leaves out entries that fail to decode, so the size checks in the test also catch
// a pairing the client could not read.
std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> read(const TTENRONETSERObject &s)
{
    std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> out;
    const auto &seq = static_cast<const TTENRONETSERSequenceObject &>(s);
    for (int i = 0; i < seq.count(); ++i)
        if (auto v = trs_SERSeqToCsmUsVsTableInfo(&seq.item(i)))
            out.push_back(std::move(v));
    return out;
}

TEST(StandinCsmCntServer, DrawsSideAgainstSide)
{
    // Taken in registration order, side 1 is a1, a2, a3 and side 2 is b1, b2. That gives a1-b1,
    // a2-b2 and a3 alone: three entries from five players.
    const QHash<QString, int> sides{{"a1", 1}, {"b1", 2}, {"a2", 1}, {"b2", 2}, {"a3", 1}};
    const QHash<QString, QString> nicks{{"a1", "A1"}, {"b1", "B1"}};
    const auto drawn = read(*standin_CsmCntDraw("C1", 2, {"a1", "b1", "a2", "b2", "a3"}, sides, nicks));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0]->usvt_gmid, "C1~g2~1");
    EXPECT_EQ(drawn[0]->usvt_ctrnd, 2);
    EXPECT_EQ(drawn[0]->usvt_usnick_1, "A1");
    EXPECT_EQ(drawn[0]->usvt_usnick_2, "B1");
    EXPECT_EQ(drawn[0]->usvt_gmstus, 0);
    EXPECT_EQ(drawn[1]->usvt_usid_1, "a2");
    EXPECT_EQ(drawn[1]->usvt_usid_2, "b2");
    EXPECT_EQ(drawn[2]->usvt_usid_1, "a3");
    EXPECT_TRUE(drawn[2]->usvt_usid_2.isEmpty());
    // The entry without an opponent has status 8, where a real pairing starts at 0.
    EXPECT_EQ(drawn[2]->usvt_gmstus, 8);

    // One list: neighbours.
    const auto one = read(*standin_CsmCntDraw("C2", 1, {"u1", "u2", "u3", "u4"}, {}, {}));
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1]->usvt_usid_1, "u3");
    EXPECT_EQ(one[1]->usvt_usid_2, "u4");
    EXPECT_TRUE(read(*standin_CsmCntDraw("C3", 1, {}, {}, {})).empty());
}

} // namespace standin_csmcntserver_test
