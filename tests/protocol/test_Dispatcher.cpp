#include "CFakeNetWnd.h"
#include "CRecSessionRelay.h"
#include "CTENRONETTransActionRoot.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QStringList g_Log;

// Logs which class saw the message and returns the Integer body as its result.
template <char Tag> class TRecBean : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        g_Log << QStringLiteral("%1 %2/%3").arg(QChar(Tag)).arg(m.get_MsgKind()).arg(m.get_Head_Operation());
        return m.get_BdCount() == 0 && m.MSG_Body && m.MSG_Body->get_Type() == SER_TAG_INTEGER ? m.get_Bd().to_Int()
                                                                                               : 0;
    }
};

// Reads more than the body holds, or reads it as the wrong kind.
class TOverReadBean : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override { return m.get_BdSeq().get_Int(5); }
};
class TWrongKindBean : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override { return m.get_Bd().to_Int(); }
};
// A class with more state than the small blocks message classes reuse.
class TLargeBean : public TTENRONETTransActionBean
{
public:
    char m_Scratch[200] = {};
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        m_Scratch[199] = 'L';
        g_Log << QStringLiteral("%1 %2").arg(QLatin1Char(m_Scratch[199])).arg(m.get_Head_Operation());
        return 0;
    }
};

class Dispatcher : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        using R = TTENRONETTransActionRoot;
        R::reg_CoreTrs();
        R::reg_RecTrs<TRecBean<'A'>>(1, 9101);
        R::reg_RecTrs<TRecBean<'A'>>(TTrsBeanTable::ANY_KIND, 9102);
        R::reg_RecTrs<TRecBean<'A'>>(1, 9103);
        R::reg_RecTrs<TRecBean<'B'>>(TTrsBeanTable::ANY_KIND, 9103);
        R::reg_RecTrs<TRecBean<'A'>>(TTrsBeanTable::ANY_KIND, 9104);
        R::reg_RecTrs<TRecBean<'B'>>(1, 9104);
        R::reg_RecTrs<TRecBean<'C'>>(1, 20004);
        R::reg_RecTrs<TRecBean<'I'>>(1, 30004);
        R::reg_RecTrs<TRecBean<'D'>>(1, 40002);
        R::reg_RecTrs<TOverReadBean>(1, 9105);
        R::reg_RecTrs<TWrongKindBean>(1, 9106);
    }
    void SetUp() override { g_Log.clear(); }
    static void dispatch(int kind, int id, std::unique_ptr<TTENRONETSERObject> body = ser_Null())
    {
        TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(kind, id, std::move(body)));
    }
    TFakeNetWnd w;
    TRecSessionRelay relay;
};

} // namespace

TEST_F(Dispatcher, RoutesByRangeAndKind)
{
    dispatch(1, 9101);
    dispatch(0, 9101); // no row for kind 0
    dispatch(2, 9102); // a row of any kind
    dispatch(1, 9103); // first row wins: the exact row came first
    dispatch(2, 9103);
    dispatch(1, 9104); // first row wins: the any-kind row came first
    dispatch(1, 20004);
    dispatch(1, 30004);
    dispatch(1, 40002);
    dispatch(1, 50001);
    dispatch(1, 60000);
    EXPECT_EQ(g_Log, (QStringList{"A 1/9101", "A 2/9102", "A 1/9103", "B 2/9103", "A 1/9104", "C 1/20004", "I 1/30004",
                                  "D 1/40002"}));

    using R = TTENRONETTransActionRoot;
    EXPECT_FALSE(R::get_RecTrsBean(1, 20004));
    EXPECT_TRUE(R::get_CCHSRecTrsBean(1, 20004));
    EXPECT_FALSE(R::get_CCHSRecTrsBean(1, 9101));
    EXPECT_FALSE(R::reg_RecTrs<TRecBean<'G'>>(1, 50001));
    EXPECT_FALSE(R::reg_SendTrs<TRecBean<'G'>>(60001));
    EXPECT_FALSE(R::get_RecTrsBean_WZQ(1, 50001));
}

TEST_F(Dispatcher, RowsRegisteredAnywhereInTheirRange)
{
    // Ids below and far above those registered first, a negative id, a class of any size.
    using R = TTENRONETTransActionRoot;
    R::reg_RecTrs<TRecBean<'E'>>(1, 17);
    R::reg_RecTrs<TRecBean<'F'>>(1, 19999);
    R::reg_RecTrs<TRecBean<'N'>>(1, -7);
    R::reg_RecTrs<TLargeBean>(1, 9107);
    R::reg_RecTrs<TRecBean<'X'>>(1, 9107); // a second row for the same key is ignored
    for (int id : {17, 18, 19999, -7, -8, 9107, 9107, 9101})
        dispatch(1, id);
    EXPECT_EQ(g_Log, (QStringList{"E 1/17", "F 1/19999", "N 1/-7", "L 9107", "L 9107", "A 1/9101"}));
}

TEST_F(Dispatcher, ErrorResultsReachTheErrorDisplay)
{
    for (int code : {0, 1, 99998, 99999, -5, 2001})
        dispatch(1, 9101, ser_Int(code));
    EXPECT_EQ(w.m_Errors, (QList<QPair<int, int>>{{9101, 1}, {9101, 99998}, {9101, 2001}}));
}

TEST_F(Dispatcher, CoreReplies)
{
    // The generic error reply, any kind, code in body item 0.
    dispatch(1, -1, ser_Seq(ser_Int(9004)));
    dispatch(2, -1, ser_Seq());
    // A login reply with two items is error 1001; one with three fails reading item 3.
    dispatch(2, 1, ser_Seq(ser_Int(0), ser_Int(0)));
    dispatch(1, 1, ser_Seq(ser_Int(0), ser_Int(0), ser_Int(0)));
    EXPECT_EQ(w.m_Errors, (QList<QPair<int, int>>{{-1, 9004}, {1, 1001}}));
    ASSERT_EQ(w.m_Exceptions.size(), 1);
    EXPECT_EQ(w.m_Exceptions[0], (QPair<int, QString>{1, "Argument out of range"}));
    // The server-key reply is kind 1 only.
    dispatch(0, 26, ser_Seq(ser_Int(0), ser_Str("s"), ser_Str("k")));
    dispatch(1, 26, ser_Seq(ser_Int(0), ser_Str("s2"), ser_Str("k2")));
    EXPECT_EQ(relay.m_Log, QStringList{"TrsSvKey 0 s2 k2"});
}

TEST_F(Dispatcher, AFailingMessageClassDoesNotStopTheQueue)
{
    auto f = [](int id, std::unique_ptr<TTENRONETSERObject> body) {
        return ser_Message(1, id, std::move(body))->create_NETMessage();
    };
    w.NetTrans_Util.trs_NetReceive(f(9105, ser_Seq(ser_Int(1), ser_Int(2), ser_Int(3))) + f(9106, ser_Str("7"))
                                   + f(9101, ser_Null()));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.m_Exceptions, (QList<QPair<int, QString>>{{9105, "Argument out of range"},
                                                          {9106, "Wire value of an unexpected kind"}}));
    EXPECT_EQ(g_Log, QStringList{"A 1/9101"});
}

TEST(DispatcherRanges, FamilyEdges)
{
    using F = TNetFamily;
    const std::pair<int, F> edges[] = {{-1, F::General},     {19999, F::General},  {20000, F::CChess},
                                       {29999, F::CChess},   {30000, F::IChess},   {39999, F::IChess},
                                       {40000, F::Draughts}, {49999, F::Draughts}, {50000, F::Gomoku},
                                       {59999, F::Gomoku},   {60000, F::None}};
    for (const auto &[id, fam] : edges)
        EXPECT_EQ(TTENRONETTransActionRoot::get_Family(id), fam) << id;
}
