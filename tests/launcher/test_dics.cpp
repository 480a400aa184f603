#include "CKZQPServerListDic.h"
#include "CTENROQPLangDic.h"

#include <gtest/gtest.h>

namespace
{
TEST(QPLangDic, AddressesGetDotsOtherTextsKeepDashes)
{
    TTENROQPLangDic d;
    d.ini_LangList(nullptr);
    EXPECT_TRUE(d.CAP_TITLE.isEmpty());
    const QStringList l{"CAP_TITLE=T-1", "URL_HMPAGE=http://a-b-c/x-y", "MSG_OCTIGM=%1%-run", "URL_QPHALL=h",
                        "LGS_TITL=a=b"};
    d.ini_LangList(&l);
    EXPECT_EQ(d.CAP_TITLE, "T-1");
    EXPECT_EQ(d.URL_HMPAGE, "http://a.b.c/x.y");
    EXPECT_EQ(d.MSG_OCTIGM, "%1%-run");
    EXPECT_EQ(d.LGS_TITL, "a=b");
    EXPECT_TRUE(d.URL_BUYMNY.isEmpty());
}

TEST(QPServerDic, ReadsHallAddressAndServersWithRoutes)
{
    const QStringList l{"SVHALL_ADR=127-0-0-1", "SVHALL_PRT=7100", "SERVERCOUNT=3", "SERVERIPURL=h-x",
                        "SERVERID1=abc", "SEVNAME1=one", "SEVRTCT1=1", "SEVADDRESS1_1=10-0-0-1", "SEVPORT1_1=7201",
                        "SEVUDPPORT1_1=7202", "SERVERID2=2", "SEVRTCT2=0", "SERVERID3=3", "SEVRTCT3=x"};
    TKZQPServerListDic d;
    d.ini_ServerList(&l);
    EXPECT_EQ(d.Srv_Hall_IP, "127.0.0.1");
    EXPECT_EQ(d.Srv_Hall_PORT, 7100);
    EXPECT_EQ(d.SrvIpNt_CltUrl, "h.x");
    ASSERT_EQ(d.Server_List.size(), 1);
    EXPECT_EQ(d.Server_List.first().Server_ID, "abc");
    EXPECT_EQ(d.Server_List.first().routes.first().address, "10.0.0.1");
    EXPECT_EQ(d.Server_List.first().routes.first().udpport, 7202);
}

TEST(QPServerDic, StopsAtABadHallValue)
{
    struct C
    {
        QStringList l;
        QString ip;
        int port;
    };
    const C cases[] = {{{"SVHALL_PRT=1"}, "", 0},
                       {{"SVHALL_ADR=a-b", "SVHALL_PRT=x", "SERVERCOUNT=1", "SEVRTCT1=1"}, "a.b", 0},
                       {{"SVHALL_ADR=a", "SVHALL_PRT=70000", "SERVERCOUNT=1", "SEVRTCT1=1"}, "a", 0},
                       {{"SVHALL_ADR=a", "SVHALL_PRT=5", "SERVERCOUNT=0", "SEVRTCT1=1"}, "a", 5}};
    for (const C &c : cases) {
        TKZQPServerListDic d;
        d.ini_ServerList(&c.l);
        EXPECT_EQ(d.Srv_Hall_IP, c.ip);
        EXPECT_EQ(d.Srv_Hall_PORT, c.port);
        EXPECT_TRUE(d.Server_List.isEmpty());
    }
}
}
