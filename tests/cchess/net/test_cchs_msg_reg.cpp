// The family's registration as the program runs it: every request and every received row of the
// eight tables has its class, nothing else in 20000-29999 has one, no pair is registered twice.
#include "CCChsMsgFixture.h"
#include "CCChsRecRows.h"

#include <QFile>
#include <set>

namespace test_cchs_msg_reg {

using R = TTENRONETTransActionRoot;

// The request ids of the eight tables.
std::set<int> table_SendIds()
{
    std::set<int> ids;
    for (int id :
         {20001, 20002, 20003, 20010, 20011, 20012, 20013, 20020, 20021, 20022, 20023, 20024, 20025, 20026, 20027,
          20030, 20031, 20032, 20033, 20034, 20035, 20036, 20037, 20040, 20041, 20042, 20060, 20061, 20087, 20088,
          20100, 20101, 20102, 20103, 20111, 20112, 20113, 20114, 20115, 20117, 20118, 20119, 20120, 20121, 20122})
        ids.insert(id);
    for (int id = 20045; id <= 20059; ++id) // review
        ids.insert(id);
    for (int id = 20070; id <= 20086; ++id) // school board
        ids.insert(id);
    for (int id = 20130; id <= 20146; ++id) // broadcasts
        ids.insert(id);
    for (int id = 20150; id <= 20155; ++id) // record lists
        ids.insert(id);
    for (int id = 20200; id <= 20207; ++id) // contest games
        ids.insert(id);
    return ids;
}

TEST(CChsMsgReg, ProgramRegistersTheFamily)
{
    // Pexa's start-up names reg_CChsTrs among its registrations.
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/src/shell/CPexaStartup.cpp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("void reg_PexaTrs()"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(text.mid(at, text.indexOf(QStringLiteral("\n}"), at) - at).contains(QStringLiteral("reg_CChsTrs();")));

    R::clear_AllTrs();
    R::reg_CoreTrs();
    reg_CChsTrs();

    const std::set<int> want = table_SendIds();
    EXPECT_EQ(want.size(), 108u);
    for (int id = 20000; id <= 29999; ++id)
        EXPECT_EQ(bool(R::get_CCHSSendTrsBean(id)), want.count(id) == 1) << "request " << id;

    std::set<std::pair<int, int>> rows;
    for (const auto &r : cchs_rows::rec_Rows())
        EXPECT_TRUE(rows.insert({r.kind, r.head}).second) << r.kind << "/" << r.head << " twice in the test's table";
    EXPECT_EQ(rows.size(), 123u);
    for (int kind = 0; kind <= 3; ++kind)
        for (int head = 20000; head <= 29999; ++head)
            EXPECT_EQ(bool(R::get_CCHSRecTrsBean(kind, head)), rows.count({kind, head}) == 1) << kind << "/" << head;

    // What the registration did: each pair once, each request once.
    std::set<std::pair<int, int>> regRows(cchs_RecRows().begin(), cchs_RecRows().end());
    EXPECT_EQ(regRows.size(), cchs_RecRows().size());
    EXPECT_EQ(regRows, rows);
    std::set<int> regIds(cchs_SendIds().begin(), cchs_SendIds().end());
    EXPECT_EQ(regIds.size(), cchs_SendIds().size());
    EXPECT_EQ(regIds, want);
    R::clear_AllTrs();
}

} // namespace test_cchs_msg_reg
