/*
 * Feeds TTenroServerListDic lists of NAME=value lines and checks the servers, routes and hall
 * fields that come out. Two ways of reading are covered: the constructor that takes a list and a
 * game kind, which empties the list and keeps the ids of that kind, and a default object filled by
 * ini_ServerList, which needs a usable hall address and port first and keeps ids of every kind.
 * The last tests work on a list once read: choosing the server for a login or after a refusal,
 * lookups by id, and user counts.
 */
#include "CCaseName.h"
#include "CTenroServerListDic.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Reads the real resource out of the source tree. EXPECT_TRUE does not leave the function, so a
// file that cannot be opened marks the test failed and the caller goes on with an empty list.
QStringList defaultDictionary()
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/resources/TENROL/servers.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Keeps the order of Server_List, so one comparison checks both which servers were kept and where
// they stand.
QStringList ids(const TTenroServerListDic &d)
{
    QStringList out;
    for (const auto &s : d.Server_List)
        out << s->Server_ID;
    return out;
}

// A server entry with one route.
QStringList server(int i, const QString &id, const QString &routes = QStringLiteral("1"))
{
    // For i = 2 and id 1002 this gives SERVERID2=1002, SEVADDRESS2_1=10-0-0-2 and so on. The route
    // count is free text, so a case can announce 0, x or 2147483647 routes while lines exist for
    // route 1 alone.
    const QString n = QString::number(i);
    return {"SERVERID" + n + "=" + id,           "SEVNAME" + n + "=S" + n,
            "SEVRTCT" + n + "=" + routes,        "SEVRTNAME" + n + "_1=R",
            "SEVADDRESS" + n + "_1=10-0-0-" + n, "SEVPORT" + n + "_1=7000",
            "SEVUDPPORT" + n + "_1=7001"};
}

struct ListCase
{
    const char *name;
    // The rows expect kind k to keep the ids from (k + 1) * 1000 to (k + 1) * 1000 + 999: kind 0
    // keeps 1000 to 1999, kind 4 keeps 5000 to 5999.
    int gmtype;
    QStringList dic;
    QStringList wantIds;
};

class ServerListCases : public ::testing::TestWithParam<ListCase>
{ };

TEST_P(ServerListCases, KeepsTheRightServersInDictionaryOrder)
{
    // The constructor empties the list it is given and GetParam() is const, so each run works on
    // its own copy.
    QStringList dic = GetParam().dic;
    const TTenroServerListDic d(dic, GetParam().gmtype);
    EXPECT_EQ(ids(d), GetParam().wantIds);
    // After reading, no server is current but the route index already points at the first route.
    EXPECT_EQ(d.Server_Index, -1);
    EXPECT_EQ(d.SrvRount_Index, 0);
}

// The first four rows carry a good entry 1 that must still be ignored, because the count itself is
// unusable. A bad entry, in contrast, costs only itself: with ids abc and 1001 and a count of 2,
// reading goes on and keeps 1001. A count of 5 over a single entry yields that one server.
INSTANTIATE_TEST_SUITE_P(
    Dictionaries, ServerListCases,
    ::testing::Values(
        ListCase{"CountMissing", 0, server(1, "1001"), {}},
        ListCase{"CountZero", 0, QStringList{"SERVERCOUNT=0"} + server(1, "1001"), {}},
        ListCase{"CountNotANumber", 0, QStringList{"SERVERCOUNT=two"} + server(1, "1001"), {}},
        ListCase{"CountNegative", 0, QStringList{"SERVERCOUNT=-3"} + server(1, "1001"), {}},
        ListCase{"OnlyOwnKindKept",
                 0,
                 QStringList{"SERVERCOUNT=3"} + server(1, "1001") + server(2, "2001") + server(3, "1002"),
                 {"1001", "1002"}},
        ListCase{"GoRangeEdges",
                 0,
                 QStringList{"SERVERCOUNT=4"} + server(1, "999") + server(2, "1000") + server(3, "1999")
                     + server(4, "2000"),
                 {"1000", "1999"}},
        ListCase{"GomokuRange",
                 4,
                 QStringList{"SERVERCOUNT=3"} + server(1, "4999") + server(2, "5000") + server(3, "5999"),
                 {"5000", "5999"}},
        ListCase{
            "IdNotANumberSkipped", 0, QStringList{"SERVERCOUNT=2"} + server(1, "abc") + server(2, "1001"), {"1001"}},
        ListCase{"NoRoutesDropped",
                 0,
                 QStringList{"SERVERCOUNT=3"} + server(1, "1001", "0") + server(2, "1002", "x") + server(3, "1003"),
                 {"1003"}},
        ListCase{"RouteCountMissingDropped",
                 0,
                 QStringList{"SERVERCOUNT=2", "SERVERID1=1001", "SEVNAME1=A"} + server(2, "1002"),
                 {"1002"}},
        ListCase{"CountBeyondEntries", 1, QStringList{"SERVERCOUNT=5"} + server(1, "2001"), {"2001"}},
        ListCase{"IdTextKeptAsWritten", 0, QStringList{"SERVERCOUNT=1"} + server(1, "01001"), {"01001"}},
        ListCase{"MalformedLinesIgnored",
                 0,
                 QStringList{"", "=", "garbage", "=1001", "SERVERCOUNT=1", "# note"} + server(1, "1001"),
                 {"1001"}}),
    TCaseNameOf());

TEST(ServerList, ReadsEveryFieldOfARoute)
{
    // One list, many rules of the line format: names match in any letter case (servercount), the
    // carriage return and the blanks around a value are dropped, and only the first equals sign
    // divides a line, so the second route is named a=b.
    QStringList dic{"servercount=1\r",
                    "SERVERIPURL=www-example-com\r",
                    "SERVERID1= 1001 \r",
                    "SEVNAME1=围棋一区\r",
                    "SEVRTCT1=2\r",
                    "SEVRTNAME1_1=电信\r",
                    "SEVADDRESS1_1=10-0-0-7\r",
                    "SEVPORT1_1=7201\r",
                    "SEVUDPPORT1_1=7202\r",
                    "SEVRTNAME1_2=a=b",
                    "SEVADDRESS1_2=host-two",
                    "SEVPORT1_2=x",
                    "SEVPORT1_2=9999" /* only the first line of a name counts */};
    const TTenroServerListDic d(dic, 0);
    EXPECT_TRUE(dic.isEmpty()) << "the dictionary is read once per run";
    // The hyphens of this value turn into dots just as those of a route address do.
    EXPECT_EQ(d.SrvIpNt_CltUrl, "www.example.com");
    ASSERT_EQ(d.get_ServerCount(), 1);
    const TTenroServerInfo &s = *d.Server_List[0];
    EXPECT_EQ(s.Server_ID, "1001");
    EXPECT_EQ(s.Server_Name, "围棋一区");
    EXPECT_EQ(s.Server_NUsCount, 0);
    // ASSERT rather than EXPECT, since the references below index both routes.
    ASSERT_EQ(s.Server_Rount.size(), 2u);
    const SrvRount_Info &r1 = s.Server_Rount[0], &r2 = s.Server_Rount[1];
    EXPECT_EQ(r1.SRount_Name, "电信");
    EXPECT_EQ(r1.SRount_IP, "10.0.0.7");
    EXPECT_EQ(r1.SRount_PORT_QY, 7201);
    EXPECT_EQ(r1.SRount_UdpPt, 7202);
    // These three ports have no line in the dictionary and stay 0.
    EXPECT_EQ(r1.SRount_PORT + r1.SRount_PORT_NM + r1.SRount_PORT_EX, 0);
    EXPECT_EQ(r2.SRount_Name, "a=b");
    EXPECT_EQ(r2.SRount_IP, "host.two");
    // The first SEVPORT1_2 line holds x, which is no number and reads as 0; the later 9999 must
    // not replace it.
    EXPECT_EQ(r2.SRount_PORT_QY, 0);
    // Route 2 has no UDP port line at all, and that reads as 0 too.
    EXPECT_EQ(r2.SRount_UdpPt, 0);
}

// Counts far beyond the entries are bounded by them, so reading cannot run for ages.
TEST(ServerList, WildCountsAreBoundedByTheEntries)
{
    QStringList dic = QStringList{"SERVERCOUNT=2147483647"} + server(1, "1001", "2147483647");
    // Taken before the constructor runs, because dic is empty afterwards.
    const size_t lines = size_t(dic.size());
    const TTenroServerListDic d(dic, 0);
    ASSERT_EQ(d.get_ServerCount(), 1);
    // Only an upper limit is checked, not an exact number of routes; the route that has lines must
    // come first.
    EXPECT_LE(d.Server_List[0]->Server_Rount.size(), lines);
    EXPECT_EQ(d.Server_List[0]->Server_Rount[0].SRount_IP, "10.0.0.1");
}

// Two servers for each game kind that has rooms (the server change needs two), one for gomoku;
// the first of a kind, where a client logs in, comes first.
TEST(ServerList, DefaultResourcesGiveTwoServersPerPlayedGameKind)
{
    for (int gm = 0; gm <= 4; ++gm) {
        // Read again for each kind, as the previous constructor call used the list up.
        QStringList dic = defaultDictionary();
        const TTenroServerListDic d(dic, gm);
        ASSERT_EQ(d.get_ServerCount(), gm == 4 ? 1 : 2) << gm;
        for (int i = 0; i < d.get_ServerCount(); ++i) {
            // Kind 2 must give 3001 and then 3002; kind 4 gives 5001 alone.
            EXPECT_EQ(d.Server_List[i]->Server_ID, QString::number(gm * 1000 + 1001 + i));
            ASSERT_EQ(d.Server_List[i]->Server_Rount.size(), 1u);
            EXPECT_EQ(d.Server_List[i]->Server_Rount[0].SRount_IP, "127.0.0.1");
            EXPECT_GT(d.Server_List[i]->Server_Rount[0].SRount_PORT_QY, 0);
        }
    }
}

TEST(ServerList, LauncherReadsTheHallAndEveryKind)
{
    TTenroServerListDic d;
    EXPECT_TRUE(d.is_ForHall());
    EXPECT_EQ(d.get_ServerCount(), 0);
    d.ini_ServerList(defaultDictionary());
    EXPECT_EQ(d.Srv_Hall_IP, "127.0.0.1");
    EXPECT_EQ(d.Srv_Hall_PORT, 7100);
    // No filter by kind here, so the order of the file shows through: the first server of each
    // kind, then the second ones.
    EXPECT_EQ(ids(d), QStringList({"1001", "2001", "3001", "4001", "5001", "1002", "2002", "3002", "4002"}));
}

TEST(ServerList, LauncherStopsWithoutAHall)
{
    // The server entry is readable in itself, so an empty list below can come only from the hall
    // lines.
    const QStringList servers = QStringList{"SERVERCOUNT=1"} + server(1, "not-an-id");
    TTenroServerListDic noHall;
    noHall.ini_ServerList(servers);
    EXPECT_TRUE(noHall.Srv_Hall_IP.isEmpty());
    EXPECT_EQ(noHall.get_ServerCount(), 0);

    TTenroServerListDic badPort;
    badPort.ini_ServerList(QStringList{"SVHALL_ADR=10-1-1-1", "SVHALL_PRT=port"} + servers);
    // The address is kept even though the unusable port ends the reading.
    EXPECT_EQ(badPort.Srv_Hall_IP, "10.1.1.1");
    EXPECT_EQ(badPort.get_ServerCount(), 0);

    TTenroServerListDic ok;
    ok.ini_ServerList(QStringList{"SVHALL_ADR=h", "SVHALL_PRT=1"} + servers);
    EXPECT_EQ(ids(ok), QStringList({"not-an-id"})) << "the launcher neither checks nor filters ids";

    // A port outside the TCP range stops reading as a missing one does; a hall without servers
    // keeps its address and port.
    const struct
    {
        QStringList dic;
        int port;
        int servers;
    } cases[] = {{{"SVHALL_ADR=a", "SVHALL_PRT=70000"}, 0, 0},
                 {{"SVHALL_ADR=a", "SVHALL_PRT=0"}, 0, 0},
                 {{"SVHALL_ADR=a", "SVHALL_PRT=65535"}, 65535, 1},
                 {{"SVHALL_ADR=a", "SVHALL_PRT=5", "SERVERCOUNT=0"}, 5, 0}};
    for (const auto &c : cases) {
        TTenroServerListDic d;
        // The case lines come first and the first line of a name counts, so SERVERCOUNT=0 in the
        // last case beats the SERVERCOUNT=1 in servers.
        d.ini_ServerList(c.dic + servers);
        EXPECT_EQ(d.Srv_Hall_IP, "a") << c.dic.join(' ').toStdString();
        EXPECT_EQ(d.Srv_Hall_PORT, c.port) << c.dic.join(' ').toStdString();
        EXPECT_EQ(d.get_ServerCount(), c.servers) << c.dic.join(' ').toStdString();
    }
}

TEST(ServerList, ChoosesTheServerOfALoginAndOfAServerFullAnswer)
{
    QStringList dic = QStringList{"SERVERCOUNT=3"} + server(1, "1001") + server(2, "1999") + server(3, "01001");
    TTenroServerListDic l(dic, 0);
    // Text equality: "1001" is not "01001".
    EXPECT_EQ(l.get_ServerIndex("1001"), 0);
    EXPECT_EQ(l.get_ServerIndex("01001"), 2);
    // For a login an unknown id falls back to the first server, where get_ServerIndex would answer
    // -1.
    EXPECT_EQ(l.get_LoginIndex("1999"), 1);
    EXPECT_EQ(l.get_LoginIndex("7777"), 0);
    EXPECT_EQ(l.get_NowServer(), nullptr);

    // Not listed: the next one, after the last the first; never one already tried, none when
    // every server was.
    const struct
    {
        // cur becomes Server_Index before the call; want is the index to try next, or -1 for none.
        int cur;
        const char *id;
        std::vector<int32_t> tried;
        int want;
    } cases[] = {{0, "9999", {0}, 1},    {1, "9999", {1}, 2},        {2, "9999", {2}, 0},       {-1, "9999", {}, 0},
                 {2, "1999", {2}, 1},    {0, "1001", {}, 0},         {0, "1999", {0, 1}, 2},    {2, "9999", {2, 0}, 1},
                 {1, "1001", {1, 0}, 2}, {2, "1001", {0, 1, 2}, -1}, {0, "9999", {0, 1, 2}, -1}};
    for (const auto &c : cases) {
        l.Server_Index = c.cur;
        // A listed id wins unless it was tried. With cur 0, id 1999 and 0 and 1 tried, index 1 is
        // out, so the search goes on after the current server and gives 2. With cur 2 and 2 and 0
        // tried it wraps to 0, skips it and gives 1.
        EXPECT_EQ(l.get_NextIndex(c.id, c.tried), c.want) << c.cur << " " << c.id;
    }
    // One server: once it was tried there is nowhere to go.
    QStringList one = QStringList{"SERVERCOUNT=1"} + server(1, "1001");
    TTenroServerListDic single(one, 0);
    single.Server_Index = 0;
    EXPECT_EQ(single.get_NextIndex("1001", {0}), -1);
    EXPECT_EQ(single.get_NextIndex("7777", {0}), -1);
    l.Server_Index = 1;
    ASSERT_NE(l.get_NowRoute(), nullptr);
    EXPECT_EQ(l.get_NowRoute()->SRount_IP, "10.0.0.2");
    l.SrvRount_Index = 1;
    EXPECT_EQ(l.get_NowRoute(), nullptr) << "the server has one route";
    l.SrvRount_Index = 0;
    // One past the last of the three servers: no route instead of a read beyond the list.
    l.Server_Index = 3;
    EXPECT_EQ(l.get_NowRoute(), nullptr);
    EXPECT_EQ(TTenroServerListDic().get_NextIndex("1", {}), -1);
    EXPECT_EQ(TTenroServerListDic().get_LoginIndex("1"), -1);
}

TEST(ServerList, LookupsAndUserCountsMatchTheIdText)
{
    QStringList dic = QStringList{"SERVERCOUNT=3"} + server(1, "1001") + server(2, "01002") + server(3, "1003");
    TTenroServerListDic d(dic, 0);
    EXPECT_EQ(d.get_OneServerInfo(1001), d.Server_List[0].get());
    EXPECT_EQ(d.get_OneServerInfo(QStringLiteral("1003")), d.Server_List[2].get());
    // The number is compared as its text 1002, so leading zeros in the dictionary make a different
    // id.
    EXPECT_EQ(d.get_OneServerInfo(1002), nullptr) << "01002 is not 1002";
    EXPECT_EQ(d.get_OneServerInfo(QStringLiteral("01002")), d.Server_List[1].get());
    EXPECT_EQ(d.get_ServerIndex(QStringLiteral("1003")), 2);
    EXPECT_EQ(d.get_ServerIndex(QStringLiteral("9")), -1);
    EXPECT_EQ(d.get_ServerAt(3), nullptr);
    EXPECT_EQ(d.get_ServerAt(-1), nullptr);

    d.doUpd_SvUsCount(1001, 12);
    d.doUpd_SvUsCount(QStringLiteral("1003"), 30);
    // Neither 1002 nor 4242 matches the text of an entry, so both updates change nothing.
    d.doUpd_SvUsCount(1002, 99);
    d.doUpd_SvUsCount(4242, 99);
    EXPECT_EQ(d.Server_List[0]->Server_NUsCount, 12);
    EXPECT_EQ(d.Server_List[1]->Server_NUsCount, 0);
    EXPECT_EQ(d.Server_List[2]->Server_NUsCount, 30);

    TTenroServerListDic::TServerList received;
    received.push_back(std::make_unique<TTenroServerInfo>(QStringLiteral("1003"), 5));
    // A null entry is skipped and the ones after it still count.
    received.push_back(nullptr);
    received.push_back(std::make_unique<TTenroServerInfo>(QStringLiteral("1001"), 6));
    // The same id twice: 5 is set first and then overwritten by 7.
    received.push_back(std::make_unique<TTenroServerInfo>(QStringLiteral("1003"), 7));
    d.doUpd_SvUsCount(&received);
    // The cast picks the pointer overload; a null list leaves the counts as they are.
    d.doUpd_SvUsCount(static_cast<const TTenroServerListDic::TServerList *>(nullptr));
    EXPECT_EQ(d.Server_List[0]->Server_NUsCount, 6);
    EXPECT_EQ(d.Server_List[2]->Server_NUsCount, 7) << "entries apply in order";
    // The received list is only read, so its four entries, the null one included, are still there.
    EXPECT_EQ(received.size(), 4u);

    d.doUpd_SvUsCount(std::vector<TTenroServerInfo>{TTenroServerInfo(QStringLiteral("1001"), 1)});
    EXPECT_EQ(d.Server_List[0]->Server_NUsCount, 1);
}
} // namespace
