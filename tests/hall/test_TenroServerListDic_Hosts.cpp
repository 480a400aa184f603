// Dashed legacy addresses become dotted; names that have dots keep their hyphens.
#include "CTenroServerListDic.h"

#include <gtest/gtest.h>

TEST(ServerListHosts, DashesBecomeDotsOnlyWithoutDots)
{
    const struct
    {
        // my-host has no dot, so its hyphen is replaced like those of a dashed address;
        // game-1.example.org has dots and stays as written.
        const char *written, *read;
    } cases[] = {{"10-0-0-7", "10.0.0.7"},
                 {"game-1.example.org", "game-1.example.org"},
                 {"10.0.0.8", "10.0.0.8"},
                 {"my-host", "my.host"}};
    for (const auto &c : cases) {
        // Built anew for each case, since the constructor empties the list it reads.
        QStringList dic = {"SERVERCOUNT=1",   "SERVERID1=1001",    "SEVNAME1=S",
                           "SEVRTCT1=1",      "SEVRTNAME1_1=R",    QStringLiteral("SEVADDRESS1_1=") + c.written,
                           "SEVPORT1_1=7000", "SEVUDPPORT1_1=7001"};
        TTenroServerListDic d(dic, 0);
        // Stops here on an empty list, as front() below needs an element.
        ASSERT_EQ(d.Server_List.size(), 1u) << c.written;
        ASSERT_EQ(d.Server_List.front()->Server_Rount.size(), 1u);
        EXPECT_EQ(d.Server_List.front()->Server_Rount.front().SRount_IP, c.read) << c.written;
    }
}
