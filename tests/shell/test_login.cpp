#include "CTenroFailBox.h"
#include "CShippedFiles.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "IQXCntEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "params/CKZQXCsmCntDftTmSet.h"
#include "dlgfrms/CDialogWaitSvInfo.h"
#include "CQXMForm.h"
#include "CQXMHallDesk.h"
#include "CQXMClubDesk.h"
#include "CKZImgGdiBitBtn.h"
#include "CFrameLogin.h"
#include "CFrameHall.h"

#include "CScriptedPeer.h"
#include "CTENROLangDic.h"
#include "CTENROSEROBJ.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {
// A server of the list as the tests write it.
struct TSrvRoute
{
    QString name, ip;
    qint32 qport = 0, udpport = 0;
};
struct TSrvEntry
{
    QString id, name;
    QList<TSrvRoute> routes;
};

// The server's side of one game server: the query port, the normal port and the UDP port.
// The client's login list holds exactly these servers.
void setLoginServers(TQXMForm &form, std::initializer_list<TSrvEntry> servers)
{
    form.SrvLst_Login = TTenroServerListDic();
    for (const TSrvEntry &e : servers) {
        auto srv = std::make_unique<TTenroServerInfo>();
        srv->Server_ID = e.id;
        srv->Server_Name = e.name;
        for (const TSrvRoute &r : e.routes) {
            SrvRount_Info ri;
            ri.SRount_Name = r.name;
            ri.SRount_IP = r.ip;
            ri.SRount_PORT_QY = r.qport;
            ri.SRount_UdpPt = r.udpport;
            srv->Server_Rount.push_back(ri);
        }
        form.SrvLst_Login.Server_List.push_back(std::move(srv));
    }
}

struct TFakeServer
{
    TScriptedPeer qry, main;
    QUdpSocket udp;
    bool start() { return qry.start() && main.start() && udp.bind(QHostAddress::LocalHost, 0); }
    TSrvEntry entry(const QString &id, const QString &name)
    {
        TSrvEntry e;
        e.id = id;
        e.name = name;
        e.routes.append({"local", "127.0.0.1", qint32(qry.port()), qint32(udp.localPort())});
        return e;
    }
    // The port exchange up to the login message; true when the client sent it as expected.
    bool portExchange(const QString &usid, const QString &uskey)
    {
        auto q = qry.expect_Msg(0, 41);
        if (!q || q->get_Bd().to_Int() != 1)
            return false;
        qry.send_Msg(1, 42, ser_Int(main.port()));
        auto ok = qry.expect_Msg(0, 43);
        if (!ok || ok->get_Bd().to_Int() != 1)
            return false;
        auto lg = main.expect_Msg(0, 1);
        if (!lg || lg->get_BdCount() != 3)
            return false;
        const auto &b = lg->get_BdSeq();
        return b.get_Str(0) == usid && b.get_Str(1) == uskey && b.item(2).get_Type() == SER_TAG_BOOLEAN
               && b.get_Bool(2);
    }
    void loginReply(int rst, int value = 0)
    {
        main.send_Msg(1, 1, ser_Seq(ser_Int(rst), ser_Int(value), ser_Int(0), ser_Str("10086")));
    }
    // Datagrams that reached the server's UDP port within ms.
    QList<QNetworkDatagram> datagrams(int ms)
    {
        QList<QNetworkDatagram> got;
        tenro_WaitUntil(
            [&] {
                while (udp.hasPendingDatagrams())
                    got << udp.receiveDatagram();
                return false;
            },
            ms);
        return got;
    }
};

// The next message of that kind and id, passing over others (heartbeats) on the way.
std::unique_ptr<TTENRONETSERMessage> nextOf(TScriptedPeer &p, int kind, int msgid, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        auto m = p.take_Msg(int(qMax<qint64>(1, ms - t.elapsed())));
        if (m && m->get_MsgKind() == kind && m->get_Head_Operation() == msgid)
            return m;
    }
    return nullptr;
}

QString makeLoginRoot(QTemporaryDir &dir)
{
    tenro_CopyShipped(dir.path());
    return dir.path() + "/";
}

class Login : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::unique_ptr<TQXMForm> form;
    int terminated = 0;
    QStringList plainBoxes;
    QList<TKZBoxAsk> asks;
    int answer = 1;
    int finished = -1;
    QStringList boxDetails;

    void SetUp() override
    {
        qApp->setQuitOnLastWindowClosed(false);
        TTenroFailBox::set_Hook([this](const QString &t, const QString &, bool) {
            // The detail line (the address tried) is kept apart.
            plainBoxes << t.section(QLatin1Char('\n'), 0, 0);
            boxDetails << t.section(QLatin1Char('\n'), 1);
            return false;
        });
        form = std::make_unique<TQXMForm>(makeLoginRoot(dir));
        form->m_Terminator = [this] { ++terminated; };
        form->m_BoxRunner = [this](TKZBoxAsk &a) {
            asks << a;
            return answer;
        };
        form->m_FatalBox = [this](const QString &t) { plainBoxes << t; };
        QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [this](bool ok) { finished = ok ? 1 : 0; });
        form->do_Set_GmTp(false, 0, "10086", "key", "pw");
        ASSERT_TRUE(tenro_WaitUntil([this] { return finished >= 0; }, 20000));
        ASSERT_EQ(finished, 1);
        ASSERT_TRUE(form->CNTRULE_DIC != nullptr);
    }
    void TearDown() override
    {
        form.reset();
        TTenroFailBox::set_Hook({});
    }
    QString text(const char *key) const { return form->LANG_DIC->get_String(QString::fromLatin1(key)); }
    void useServers(std::initializer_list<TSrvEntry> servers) { setLoginServers(*form, servers); }
    // A full login on s up to the hall with its first heartbeat.
    bool loginOn(TFakeServer &s, const QString &uskey = "key")
    {
        if (!s.portExchange("10086", uskey))
            return false;
        s.loginReply(0);
        return s.main.expect_Msg(0, 2102) != nullptr;
    }
};
} // namespace

TEST_F(Login, StartUpBuildsTheParameterTableAndClockChoices)
{
    // Read from the resource list, which is dropped afterwards; the contest model reads the same table.
    EXPECT_EQ(form->CNTRULE_DIC->pmt_nmsdht(), 120000);
    EXPECT_EQ(form->CNTRULE_DIC->Vals.csmus_pdb_maxrnd, 6);
    EXPECT_TRUE(form->RES_MIX->SysDftRuleDic_List.isEmpty());
    EXPECT_EQ(tenroCtx().CNTRULE_DIC, form->CNTRULE_DIC.get());
    EXPECT_EQ(qxCntEnv().CNTRULE_DIC, form->CNTRULE_DIC.get());
    ASSERT_TRUE(form->DftTmMng_QXCsmCnt != nullptr);
    EXPECT_EQ(form->DftTmMng_QXCsmCnt->csmtm_all_str[4], text("GAME_TMMINCAP").replace("%1%", "15"));
    EXPECT_FALSE(text("GAME_TMSCTCAP").isEmpty());
}

TEST_F(Login, PortQueryLoginHeartbeatUdpRegistrationAndInitialData)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->CNTRULE_DIC->Vals.pmt_nmsdht = 1000;
    form->CNTRULE_DIC->Vals.pmt_nmrcht = 5000;
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.portExchange("10086", "key"));
    EXPECT_EQ(form->us_sys_idmark, "brelk");
    EXPECT_EQ(form->Sv_UdpPort, s.udp.localPort());

    s.loginReply(0);
    // The hall is up with its first heartbeat, locked behind the wait window until the data is in.
    ASSERT_TRUE(s.main.expect_Msg(0, 2102) != nullptr);
    EXPECT_EQ(form->USER_INFO->user_id, "10086");
    EXPECT_EQ(form->USER_INFO->user_pwd, "pw");
    EXPECT_EQ(form->KeepAlive->Timer_NMHtBt.interval(), 1000);
    EXPECT_TRUE(form->KeepAlive->Timer_NMNetDisct.isActive());
    EXPECT_TRUE(form->is_WaitDlgShown());
    EXPECT_FALSE(form->PageControl_Main->isEnabled());
    EXPECT_FALSE(form->Panel_FrameLogin->isVisible());

    // The answer stops the watchdog; the next heartbeat comes at the table's interval.
    s.main.send_Msg(0, 2103, ser_Int(1));
    EXPECT_TRUE(tenro_WaitUntil([&] { return !form->KeepAlive->Timer_NMNetDisct.isActive(); }));
    EXPECT_TRUE(s.main.expect_Msg(0, 2102, 2500) != nullptr);

    // The user id goes to the server's UDP port from the client's UDP socket every second.
    const QList<QNetworkDatagram> reg = s.datagrams(2300);
    ASSERT_GE(reg.size(), 2);
    for (const QNetworkDatagram &d : reg) {
        EXPECT_EQ(d.data(), QByteArray("10086"));
        EXPECT_EQ(d.senderPort(), form->UDPSv_Sys->localPort());
    }
    // Confirmed over TCP: no more.
    s.main.send_Msg(2, 109, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return !form->Timer_SysUdp->isActive(); }));
    s.datagrams(50);
    EXPECT_TRUE(s.datagrams(1300).isEmpty());

    // The end of the initial data opens the hall and starts the session timers.
    form->CNTRULE_DIC->Vals.pmt_ftmrwd = 1000;
    s.main.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return !form->is_WaitDlgShown(); }));
    EXPECT_TRUE(form->PageControl_Main->isEnabled());
    EXPECT_TRUE(form->Panel_SPF_ContBase->isEnabled());
    EXPECT_TRUE(form->Tm_FulTmRwd->isActive());
    EXPECT_EQ(form->Tm_FulTmRwd->interval(), 1000);
    EXPECT_TRUE(form->Timer_RwdRm_DwCt->isActive());
    EXPECT_EQ(form->EntRwdRm_DwCt, 15);
    EXPECT_TRUE(form->Timer_CntRmCheck->isActive());
    EXPECT_EQ(form->Self_FullTmCt, 0);
    // Each online-time period is reported with its running count.
    auto ft = nextOf(s.main, 0, 240);
    ASSERT_TRUE(ft != nullptr);
    EXPECT_EQ(ft->get_Bd().to_Int(), 1);

    // A room's in-game heartbeat goes out through the window.
    form->m_Session.send_HeartBeat(7, 300, 2);
    auto gh = nextOf(s.main, 0, 2100);
    ASSERT_TRUE(gh != nullptr);
    ASSERT_EQ(gh->get_BdCount(), 4);
    EXPECT_EQ(gh->get_BdSeq().get_Int(0), 7);
    EXPECT_EQ(gh->get_BdSeq().get_Str(1), "10086");
    EXPECT_EQ(gh->get_BdSeq().get_Int(2), 300);
    EXPECT_EQ(gh->get_BdSeq().get_Int(3), 2);

    // The registration answer reaches the login frame's seam through the general handler.
    int rgs = -1;
    QObject::connect(form.get(), &TQXMForm::sig_LoginFrameUsDoRgs, [&](int c) { rgs = c; });
    s.main.send_Msg(1, 302, ser_Int(3));
    EXPECT_TRUE(tenro_WaitUntil([&] { return rgs == 3; }));
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(plainBoxes.isEmpty());
    EXPECT_TRUE(asks.isEmpty());
}

TEST_F(Login, SilenceAfterAHeartbeatEndsTheSessionOnce)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    // The watchdog shorter than the heartbeat: an unanswered heartbeat ends the link by itself.
    form->CNTRULE_DIC->Vals.pmt_nmsdht = 5000;
    form->CNTRULE_DIC->Vals.pmt_nmrcht = 1000;
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(loginOn(s));
    auto bye = s.main.expect_Msg(0, 2104, 3000);
    ASSERT_TRUE(bye != nullptr);
    EXPECT_EQ(bye->get_Bd().to_Str(), "10086");
    EXPECT_TRUE(s.main.wait_Disconnected());
    ASSERT_TRUE(tenro_WaitUntil([&] { return terminated == 1; }));
    EXPECT_EQ(form->Client_Skt_Main->state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(form->Is_TerminaForm);
    EXPECT_FALSE(form->KeepAlive->Timer_NMHtBt.isActive());
    EXPECT_FALSE(form->Timer_SysUdp->isActive());
    EXPECT_TRUE(s.main.expect_Silence(300));
    EXPECT_EQ(plainBoxes, QStringList{text("ERR_CONNECT")});
    EXPECT_FALSE(text("ERR_CONNECT").isEmpty());
}

TEST_F(Login, ServerClosingTheMainConnectionEndsTheClientButOwnClosesDoNot)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(loginOn(s));
    // A new login closes the main connection itself: no loss.
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.main.wait_Disconnected());
    ASSERT_TRUE(loginOn(s));
    EXPECT_TRUE(plainBoxes.isEmpty());
    EXPECT_EQ(terminated, 0);

    s.main.close_Conn();
    ASSERT_TRUE(tenro_WaitUntil([&] { return terminated == 1; }));
    EXPECT_TRUE(s.main.expect_Silence(200));
    EXPECT_EQ(plainBoxes, QStringList{text("ERR_CONNECT")});
}

TEST_F(Login, LeftoverBytesOfTheQueryConnectionDoNotSpoilTheMainOne)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.qry.expect_Msg(0, 41) != nullptr);
    // The port reply and the start of a frame that never ends.
    QByteArray bytes = ser_Message(1, 42, ser_Int(s.main.port()))->create_NETMessage();
    bytes += QByteArray::fromHex("00000040000000");
    s.qry.send_Raw(bytes);
    ASSERT_TRUE(s.qry.expect_Msg(0, 43) != nullptr);
    ASSERT_TRUE(s.main.expect_Msg(0, 1) != nullptr);
    s.loginReply(0);
    EXPECT_TRUE(s.main.expect_Msg(0, 2102) != nullptr);
}

TEST_F(Login, RefusalsShowTheirTextAndEnd)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.portExchange("10086", "key"));
    s.loginReply(3007, 600);
    ASSERT_TRUE(tenro_WaitUntil([&] { return terminated == 1; }));
    ASSERT_EQ(plainBoxes.size(), 1);
    EXPECT_TRUE(plainBoxes[0].startsWith(text("MSG_TICKOFF_SHOW").section("%1%", 0, 0)));
    EXPECT_FALSE(plainBoxes[0].contains("%1%"));
    EXPECT_FALSE(form->is_WaitDlgShown());
    EXPECT_TRUE(form->Is_TerminaForm);
    EXPECT_TRUE(s.main.wait_Disconnected());
}

TEST_F(Login, ServerFullMovesToTheSuggestedOrNextServer)
{
    TFakeServer a, b;
    ASSERT_TRUE(a.start() && b.start());
    useServers({a.entry("1001", "Go A"), b.entry("1002", "Go B")});
    form->m_Connection.optLogin_Rdy("1001");
    ASSERT_TRUE(a.portExchange("10086", "key"));
    // Suggested server not listed: the next one.
    a.loginReply(3011, 7777);
    ASSERT_TRUE(b.portExchange("10086", "key"));
    EXPECT_TRUE(a.main.wait_Disconnected());
    ASSERT_EQ(asks.size(), 1);
    EXPECT_EQ(asks[0].text, QString(text("MSG_LOGIN_SRVOF")).replace("%1%", "Go A").replace("%2%", "Go B"));
    EXPECT_EQ(form->SrvLst_Login.Server_Index, 1);
    EXPECT_EQ(form->Sv_UdpPort, b.udp.localPort());
    b.loginReply(0);
    EXPECT_TRUE(b.main.expect_Msg(0, 2102) != nullptr);
    EXPECT_TRUE(plainBoxes.isEmpty());
    EXPECT_EQ(terminated, 0);
}

// "Full" moves on only to a server not asked yet (after the last the first); once every server
// has answered "full" the login ends with that refusal, once, and no server is asked again.
// With one server, or three each suggesting one already full (or one not listed), starting on
// the second.
class LoginAllFull : public Login, public ::testing::WithParamInterface<int>
{ };

TEST_P(LoginAllFull, EndsTheLoginOnceWithTheRefusal)
{
    const int n = GetParam();
    TFakeServer s[3];
    for (TFakeServer &f : s)
        ASSERT_TRUE(f.start());
    if (n == 1)
        useServers({s[0].entry("1001", "Go A")});
    else
        useServers({s[0].entry("1001", "Go A"), s[1].entry("1002", "Go B"), s[2].entry("1003", "Go C")});
    form->m_Connection.optLogin_Rdy(n == 1 ? "1001" : "1002");
    const int order[] = {n == 1 ? 0 : 1, 2, 0};
    const int suggest[] = {n == 1 ? 1001 : 1002, 7777, 1003};
    for (int k = 0; k < n; ++k) {
        TFakeServer &f = s[order[k]];
        ASSERT_TRUE(f.portExchange("10086", "key")) << k;
        f.loginReply(3011, suggest[k]);
        if (k + 1 < n) {
            ASSERT_TRUE(f.main.wait_Disconnected());
        }
    }
    ASSERT_TRUE(tenro_WaitUntil([&] { return terminated == 1; }));
    EXPECT_EQ(plainBoxes, QStringList{text("ERR_LOGIN_SRVFULL")});
    EXPECT_FALSE(text("ERR_LOGIN_SRVFULL").isEmpty());
    // A move box for each server left behind but the last.
    ASSERT_EQ(asks.size(), n - 1);
    if (n == 3) {
        EXPECT_EQ(asks[0].text, QString(text("MSG_LOGIN_SRVOF")).replace("%1%", "Go B").replace("%2%", "Go C"));
        EXPECT_EQ(asks[1].text, QString(text("MSG_LOGIN_SRVOF")).replace("%1%", "Go C").replace("%2%", "Go A"));
    }
    EXPECT_TRUE(form->Is_TerminaForm);
    EXPECT_FALSE(form->is_WaitDlgShown());
    for (int k = 0; k < n; ++k)
        EXPECT_TRUE(s[k].qry.expect_Silence(100)) << k;
}

INSTANTIATE_TEST_SUITE_P(Servers, LoginAllFull, ::testing::Values(1, 3));

TEST_F(Login, ServerTransferLogsInAgainWithTheNewKey)
{
    TFakeServer a, b;
    ASSERT_TRUE(a.start() && b.start());
    useServers({a.entry("1001", "Go A"), b.entry("1002", "Go B")});
    form->m_Connection.optLogin_Rdy("1001");
    ASSERT_TRUE(loginOn(a));
    a.main.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return form->PageControl_Main->isEnabled(); }));
    // The end of the data binds the mailbox and asks for the props list and the holdings, unasked.
    auto mail = a.main.expect_Msg(0, 1510);
    ASSERT_TRUE(mail != nullptr);
    EXPECT_EQ(mail->get_Bd().to_Str(), "10086");
    auto props = a.main.expect_Msg(0, 3200);
    ASSERT_TRUE(props != nullptr);
    EXPECT_EQ(props->get_Bd().to_Int(), 1);
    // The own holdings, for the money checks.
    auto hold = a.main.expect_Msg(0, 3000);
    ASSERT_TRUE(hold != nullptr);
    EXPECT_EQ(hold->get_Bd().to_Str(), "10086");
    auto counts = a.main.expect_Msg(0, 70);
    ASSERT_TRUE(counts != nullptr);
    EXPECT_EQ(counts->get_Bd().to_Int(), 1001);

    // The current server or an unknown one: nothing is asked.
    form->m_Connection.dts_DSnd_TrsSvKey("1001");
    form->m_Connection.dts_DSnd_TrsSvKey("3333");
    EXPECT_TRUE(a.main.expect_Silence(200));

    // Refused: the text of the code, and the hall is usable again.
    form->m_Connection.dts_DSnd_TrsSvKey("1002");
    auto rq = a.main.expect_Msg(0, 25);
    ASSERT_TRUE(rq != nullptr);
    EXPECT_EQ(rq->get_Bd().to_Str(), "1002");
    EXPECT_FALSE(form->PageControl_Main->isEnabled());
    a.main.send_Msg(1, 26, ser_Seq(ser_Int(3002), ser_Str("1002"), ser_Str("")));
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 1; }));
    EXPECT_EQ(asks[0].text, text("ERR_UNPWD"));
    EXPECT_TRUE(form->PageControl_Main->isEnabled());
    EXPECT_FALSE(form->is_WaitDlgShown());

    form->m_Connection.dts_DSnd_TrsSvKey("1002");
    ASSERT_TRUE(a.main.expect_Msg(0, 25) != nullptr);
    a.main.send_Msg(1, 26, ser_Seq(ser_Int(0), ser_Str("1002"), ser_Str("newkey")));
    EXPECT_TRUE(a.main.expect_Msg(0, 2) != nullptr); // logout before leaving
    EXPECT_TRUE(a.main.wait_Disconnected());
    ASSERT_TRUE(b.portExchange("10086", "newkey"));
    EXPECT_TRUE(form->Is_ToTrsSrv);
    EXPECT_FALSE(form->KeepAlive->Timer_NMHtBt.isActive());
    b.loginReply(0);
    EXPECT_TRUE(b.main.expect_Msg(0, 2102) != nullptr);
    EXPECT_FALSE(form->Is_ToTrsSrv);
    EXPECT_EQ(form->PT_GM_USKEY, "newkey");
    EXPECT_TRUE(plainBoxes.isEmpty());
    EXPECT_EQ(terminated, 0);
}

// A transfer key that never comes, or does not read, ends the wait within the login's time limit
// (heartbeats keep the link alive meanwhile): the hall is usable again and the client stays on its
// server; a key that comes after the wait was given up moves nowhere.
TEST_F(Login, LostOrUnreadableTransferKeyEndsTheWait)
{
    TFakeServer a, b;
    ASSERT_TRUE(a.start() && b.start());
    useServers({a.entry("1001", "Go A"), b.entry("1002", "Go B")});
    form->m_Connection.optLogin_Rdy("1001");
    ASSERT_TRUE(loginOn(a));
    a.main.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return form->PageControl_Main->isEnabled(); }));
    const QString failed = text("USGP_MNY_OPEFAIL");
    ASSERT_FALSE(failed.isEmpty());

    form->CNTRULE_DIC->Vals.pmt_lgnwait = 300;
    form->m_Connection.dts_DSnd_TrsSvKey("1002");
    ASSERT_TRUE(nextOf(a.main, 0, 25) != nullptr);
    EXPECT_FALSE(form->PageControl_Main->isEnabled());
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 1; }));
    EXPECT_EQ(asks[0].text, failed);
    EXPECT_TRUE(form->PageControl_Main->isEnabled());
    EXPECT_FALSE(form->is_WaitDlgShown());
    a.main.send_Msg(1, 26, ser_Seq(ser_Int(0), ser_Str("1002"), ser_Str("late")));
    EXPECT_TRUE(nextOf(a.main, 0, 2, 300) == nullptr);
    EXPECT_NE(form->PT_GM_USKEY, "late");
    EXPECT_TRUE(b.qry.expect_Silence(100));

    // An answer that does not read ends the wait at once, long before the limit.
    form->CNTRULE_DIC->Vals.pmt_lgnwait = 600000;
    form->m_Connection.dts_DSnd_TrsSvKey("1002");
    ASSERT_TRUE(nextOf(a.main, 0, 25) != nullptr);
    a.main.send_Msg(1, 26, ser_Str("not a reply"));
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 2; }));
    EXPECT_EQ(asks[1].text, failed);
    EXPECT_TRUE(form->PageControl_Main->isEnabled());
    EXPECT_FALSE(form->is_WaitDlgShown());
    EXPECT_EQ(form->Client_Skt_Main->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(plainBoxes.isEmpty());
}

// The hall's user search gives its button back on every answer: an error of any code (the error
// reply does not say which request it answers) and a user card that does not read.
TEST_F(Login, UserSearchButtonComesBackOnEveryAnswer)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(loginOn(s));
    s.main.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return form->PageControl_Main->isEnabled(); }));
    ASSERT_TRUE(form->frame_hall);
    TKZImgGdiBitBtn *btn = form->frame_hall->SBtn_ToSrUser;
    using TBody = std::unique_ptr<TTENRONETSERObject>;
    const struct
    {
        const char *label;
        int id;
        TBody (*body)();
    } answers[] = {
        {"no such user", -1, []() -> TBody { return ser_Seq(ser_Int(2001)); }},
        {"a code with a text", -1, []() -> TBody { return ser_Seq(ser_Int(3002)); }},
        {"a code without one", -1, []() -> TBody { return ser_Seq(ser_Int(4321)); }},
        {"an unreadable card", 121, []() -> TBody { return ser_Str("not a card"); }},
    };
    for (const auto &a : answers) {
        SCOPED_TRACE(a.label);
        form->frame_hall->Edt_SrchUser->setText("bob");
        ASSERT_TRUE(btn->S_Enabled());
        btn->Click();
        auto rq = nextOf(s.main, 0, 120);
        ASSERT_TRUE(rq != nullptr);
        EXPECT_EQ(rq->get_BdSeq().get_Str(1), "bob");
        EXPECT_FALSE(btn->S_Enabled());
        s.main.send_Msg(1, a.id, a.body());
        EXPECT_TRUE(tenro_WaitUntil([&] { return btn->S_Enabled(); }));
    }
    EXPECT_EQ(terminated, 0);
}

// The registration the server asked for: an answer that never comes, or does not read, gives the
// confirm button back with the connection text; the link stays for another try.
TEST_F(Login, LostOrUnreadableRegistrationAnswerGivesTheConfirmBack)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.portExchange("10086", "key"));
    s.loginReply(3012);
    // The login frame may already show the server list: wait for the registration panel itself.
    ASSERT_TRUE(tenro_WaitUntil(
        [&] { return form->m_HallDlgs.frame_login && form->m_HallDlgs.frame_login->Pnl_AddUsIf->isVisible(); }));
    TKZImgGdiBitBtn *ok = form->m_HallDlgs.frame_login->SBtn_UPft_OK;
    ASSERT_TRUE(ok->S_Enabled());
    const QString lost = text("ERR_CONNECT");

    form->CNTRULE_DIC->Vals.pmt_lgnwait = 300;
    ok->Click();
    ASSERT_TRUE(s.main.expect_Msg(0, 51) != nullptr);
    EXPECT_FALSE(ok->S_Enabled());
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 1; }));
    EXPECT_EQ(asks[0].text, lost);
    EXPECT_TRUE(ok->S_Enabled());

    form->CNTRULE_DIC->Vals.pmt_lgnwait = 600000;
    ok->Click();
    ASSERT_TRUE(s.main.expect_Msg(0, 51) != nullptr);
    EXPECT_FALSE(ok->S_Enabled());
    s.main.send_Msg(1, 52, ser_Str("not a code"));
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 2; }));
    EXPECT_EQ(asks[1].text, lost);
    EXPECT_TRUE(ok->S_Enabled());

    // The link stayed: the next answer is taken as usual.
    ok->Click();
    ASSERT_TRUE(s.main.expect_Msg(0, 51) != nullptr);
    s.main.send_Msg(1, 52, ser_Int(3009));
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 3; }));
    EXPECT_EQ(asks[2].text, text("ERR_USIFBESP"));
    EXPECT_TRUE(ok->S_Enabled());
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(plainBoxes.isEmpty());
}

// The rooms the user was sent out of or muted in belong to the server that said so (room numbers
// are a server's own): on another server the same numbers are open to him; back on the first
// they are refused again, for the program's run.
TEST_F(Login, RoomBansCountOnlyOnTheServerTheyCameFrom)
{
    TFakeServer a, b;
    ASSERT_TRUE(a.start() && b.start());
    useServers({a.entry("1001", "Go A"), b.entry("1002", "Go B")});
    const auto hallReady = [&](TFakeServer &s) {
        s.main.send_Msg(1, 115, ser_Null());
        if (!tenro_WaitUntil([&] { return form->PageControl_Main->isEnabled(); }) || !form->frame_hall)
            return false;
        for (int n : {1, 2, 3}) {
            TTenroRoomInfo r;
            r.room_num = n;
            r.room_type = RMTP_GAME;
            form->frame_hall->roomAll_Add(r, false);
        }
        return true;
    };
    const auto moveTo = [&](TFakeServer &from, TFakeServer &to, const QString &id, const QString &key) {
        form->m_Connection.dts_DSnd_TrsSvKey(id);
        if (!nextOf(from.main, 0, 25))
            return false;
        from.main.send_Msg(1, 26, ser_Seq(ser_Int(0), ser_Str(id), ser_Str(key)));
        // The logout is the last the old connection carries: nothing of it is left to read later.
        return nextOf(from.main, 0, 2) && loginOn(to, key) && hallReady(to);
    };
    // Entering room 1 and a line in room 2 and then in room 3: what reaches the server.
    const auto tryRooms = [&](TFakeServer &s, bool banned) {
        const int boxes = int(asks.size());
        form->m_Entry.come_In(1);
        if (banned) {
            EXPECT_EQ(asks.size(), boxes + 1);
            if (asks.size() > boxes) {
                EXPECT_TRUE(asks.last().text.endsWith(">" + text("MSG_TICKOFFRM_SHOW")));
            }
        } else {
            auto in = nextOf(s.main, 0, 904);
            EXPECT_TRUE(in && in->get_BdSeq().get_Int(0) == 1);
        }
        form->m_Chat.send(2, "in two");
        form->m_Chat.send(3, "in three");
        auto line = nextOf(s.main, 2, 902);
        ASSERT_TRUE(line != nullptr);
        EXPECT_EQ(line->get_BdSeq().get_Int(0), banned ? 3 : 2);
    };

    form->m_Connection.optLogin_Rdy("1001");
    ASSERT_TRUE(loginOn(a));
    ASSERT_TRUE(hallReady(a));
    a.main.send_Msg(1, 162, ser_Int(1));
    a.main.send_Msg(1, 164, ser_Int(2));
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 1 && form->is_InForbitChatRm(2); }));
    {
        SCOPED_TRACE("on A");
        tryRooms(a, true);
    }
    ASSERT_TRUE(moveTo(a, b, "1002", "kb"));
    {
        SCOPED_TRACE("on B");
        tryRooms(b, false);
    }
    ASSERT_TRUE(moveTo(b, a, "1001", "ka"));
    {
        SCOPED_TRACE("back on A");
        tryRooms(a, true);
    }
    EXPECT_EQ(terminated, 0);
}

// The game flags, the club and mail attention marks, a chat ban without its countdown and a
// moderator's "no calls" of one login never reach the next: a room dropped on the way (a game
// being arranged) cannot leave the client answering "busy" to every invitation. Checked on a
// server change and on going back to the login.
TEST_F(Login, EveryLoginStartsWithoutGameFlagsAndAttentionMarks)
{
    TFakeServer a, b, c;
    ASSERT_TRUE(a.start() && b.start() && c.start());
    useServers({a.entry("1001", "Go A"), b.entry("1002", "Go B"), c.entry("1003", "Go C")});
    form->m_Connection.optLogin_Rdy("1001");
    ASSERT_TRUE(loginOn(a));
    a.main.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return form->PageControl_Main->isEnabled(); }));
    const auto mark = [&] {
        form->USIs_GmApping = form->USIs_GmRsting = true;
        form->m_Tools.mail_Flash(true);
        form->m_Tools.club_Flash(true);
        form->m_Mod.set_CanChatAll(false, false); // muted everywhere, no countdown running
        form->hall_Desk()->MngFnc_Set_IsRecMsg = false;
    };
    const auto cleared = [&] {
        return !form->USIs_GmApping && !form->USIs_GmRsting && !form->m_Session.is_Playing()
               && !form->m_Tools.mail_Flashing() && !form->m_Tools.club_Flashing() && form->IS_CanChatAll()
               && form->hall_Desk()->MngFnc_Set_IsRecMsg;
    };
    mark();
    form->m_Connection.dts_DSnd_TrsSvKey("1002");
    ASSERT_TRUE(nextOf(a.main, 0, 25) != nullptr);
    a.main.send_Msg(1, 26, ser_Seq(ser_Int(0), ser_Str("1002"), ser_Str("newkey")));
    ASSERT_TRUE(b.portExchange("10086", "newkey"));
    EXPECT_FALSE(cleared()) << "kept until the new login succeeds";
    b.loginReply(0);
    EXPECT_TRUE(b.main.expect_Msg(0, 2102) != nullptr);
    EXPECT_TRUE(cleared());

    mark();
    Q_EMIT form->sig_TransUsidToLoginAbNormal(); // the user chose to log in again
    form->m_Connection.optLogin_Rdy("1003");
    ASSERT_TRUE(loginOn(c, "newkey"));
    EXPECT_TRUE(cleared());
}

TEST_F(Login, TransferReplyForAnUnlistedServerEnds)
{
    TFakeServer a;
    ASSERT_TRUE(a.start());
    useServers({a.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(loginOn(a));
    a.main.send_Msg(1, 26, ser_Seq(ser_Int(0), ser_Str("9999"), ser_Str("k")));
    ASSERT_TRUE(tenro_WaitUntil([&] { return terminated == 1; }));
    EXPECT_EQ(plainBoxes, QStringList{text("ERR_CONNECT")});
}

TEST_F(Login, RefusedConnectionEndsWithOneServerAndOffersTheListWithSeveral)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const qint32 deadPort = closed.serverPort();
    closed.close();
    TSrvEntry dead{"1001", "Dead", {{"r", "127.0.0.1", deadPort, 0}}};
    TSrvEntry other{"1002", "Other", {{"r", "127.0.0.1", deadPort, 0}}};

    useServers({dead, other});
    form->m_Connection.Show_LoginFrame();
    form->Panel_FrameLogin->setEnabled(false);
    int svlst = 0;
    QObject::connect(form.get(), &TQXMForm::sig_LoginSvLstEnable, [&](bool on) { svlst += on; });
    form->m_Connection.optLogin_Rdy("1001");
    ASSERT_TRUE(tenro_WaitUntil([&] { return asks.size() == 1; }));
    // The box names the address it tried: the network may be fine and the address wrong.
    const QString tried = text("ERR_CONNECT_ADDR").replace("%1%", "127.0.0.1:" + QString::number(deadPort));
    EXPECT_TRUE(tried.contains(QString::number(deadPort)));
    EXPECT_EQ(asks[0].text, text("ERR_CONNECT") + "\n" + tried);
    EXPECT_EQ(svlst, 1);
    EXPECT_TRUE(form->Panel_FrameLogin->isEnabled());
    EXPECT_EQ(terminated, 0);

    useServers({dead});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(tenro_WaitUntil([&] { return terminated == 1; }));
    EXPECT_EQ(plainBoxes, QStringList{text("ERR_CONNECT")});
    EXPECT_EQ(boxDetails, QStringList{tried});
}

TEST_F(Login, QueryConnectionClosedBeforeThePortEnds)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.qry.expect_Msg(0, 41) != nullptr);
    s.qry.close_Conn();
    ASSERT_TRUE(tenro_WaitUntil([&] { return terminated == 1; }));
    EXPECT_EQ(plainBoxes, QStringList{text("ERR_CONNECT")});
}

TEST_F(Login, ProfileAndChatBanResults)
{
    int rgsif = 0;
    QObject::connect(form.get(), &TQXMForm::sig_LoginFrameRgsIf, [&](int mode) { rgsif = mode; });
    form->dotrs_Login_SRtn(3012, 0, 0, "10086");
    EXPECT_EQ(rgsif, 2);
    EXPECT_TRUE(form->Panel_FrameLogin->isVisible());
    EXPECT_FALSE(form->PageControl_Main->isVisible());
    EXPECT_TRUE(form->Panel_SPF_ContBase->isEnabled());

    // Barred from chatting, but logged in: countdown, no chat, and the session runs as usual.
    form->dotrs_Login_SRtn(3006, 60, 0, "10086");
    EXPECT_EQ(form->fbtmsg_dwct, 65);
    EXPECT_TRUE(form->Tm_ChkPmtMsg->isActive());
    EXPECT_FALSE(form->IS_CanChatAll());
    EXPECT_TRUE(form->Timer_SysUdp->isActive());
    EXPECT_TRUE(form->KeepAlive->Timer_NMHtBt.isActive());
    EXPECT_FALSE(form->Panel_FrameLogin->isVisible());
    form->dotrs_Login_SRtn(3006, 2147483647, 0, "10086");
    EXPECT_EQ(form->fbtmsg_dwct, 2147483647);
    EXPECT_EQ(terminated, 0);
}

TEST_F(Login, VoiceDatagramsOnlyFromTheServerAddress)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.qry.expect_Msg(0, 41) != nullptr);
    QList<QByteArray> got;
    QObject::connect(form.get(), &TQXMForm::sig_UdpSoundData, [&](const QByteArray &d) { got << d; });
    const quint16 to = form->UDPSv_Sys->localPort();
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2"), 0));
    stranger.writeDatagram(QByteArray(100, 'x'), QHostAddress::LocalHost, to);
    s.udp.writeDatagram(QByteArray(99, 's'), QHostAddress::LocalHost, to);
    s.udp.writeDatagram(QByteArray(100, 'v'), QHostAddress::LocalHost, to);
    ASSERT_TRUE(tenro_WaitUntil([&] { return !got.isEmpty(); }));
    EXPECT_TRUE(s.qry.expect_Silence(200));
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0], QByteArray(100, 'v'));
}

TEST_F(Login, BackToTheLoginFrameStopsTheSessionQuietly)
{
    TFakeServer s;
    ASSERT_TRUE(s.start());
    useServers({s.entry("1001", "Go A")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(loginOn(s));
    form->PageControl_Main->addTab(new QWidget, "room");
    // A malformed message, and the user chooses a new login.
    form->m_Connection.wire_LoginFlow();
    answer = 2;
    s.main.send_Msg(1, -1, ser_Seq(ser_Int(1001)));
    EXPECT_TRUE(s.main.expect_Msg(0, 2) != nullptr);
    ASSERT_EQ(asks.size(), 1);
    EXPECT_TRUE(s.main.wait_Disconnected());
    EXPECT_EQ(form->PageControl_Main->count(), 2);
    EXPECT_TRUE(form->Panel_FrameLogin->isVisible());
    EXPECT_FALSE(form->KeepAlive->Timer_NMHtBt.isActive());
    EXPECT_FALSE(form->KeepAlive->Timer_NMNetDisct.isActive());
    EXPECT_FALSE(form->Timer_SysUdp->isActive());
    EXPECT_TRUE(s.main.expect_Silence(300));
    EXPECT_TRUE(plainBoxes.isEmpty());
    EXPECT_EQ(terminated, 0);
}

TEST_F(Login, NoServerOfTheGameKindMeansIncompleteProgramFiles)
{
    useServers({});
    form->m_Connection.do_LoginStart(5);
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(plainBoxes, QStringList{TTenroFailBox::get_FileBadText()});
}

TEST(LoginEarly, AReplyBeforeTheLoaderPhasesKeepsItsUserAndWaitsForThem)
{
    qApp->setQuitOnLastWindowClosed(false);
    QStringList boxes;
    TTenroFailBox::set_Hook([&](const QString &t, const QString &, bool) {
        boxes << t;
        return false;
    });
    QTemporaryDir dir;
    {
        TQXMForm form(makeLoginRoot(dir));
        int terminated = 0, finished = -1, halls = 0;
        form.m_Terminator = [&] { ++terminated; };
        form.m_BoxRunner = [](TKZBoxAsk &) { return 1; };
        QObject::connect(&form, &TQXMForm::sig_LoadFinished, [&](bool ok) { finished = ok; });
        QObject::connect(&form, &TQXMForm::sig_ShowHall, [&] { ++halls; });
        form.do_Set_GmTp(false, 0, "10086", "key", "pw");
        ASSERT_FALSE(form.get_IsLoadRes_B());
        form.dotrs_Login_SRtn(0, 0, 0, "10086");
        EXPECT_EQ(halls, 0);
        ASSERT_TRUE(tenro_WaitUntil([&] { return finished >= 0; }, 20000));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(halls, 1);
        EXPECT_EQ(form.USER_INFO->user_id, "10086");
        EXPECT_TRUE(form.KeepAlive->Timer_NMHtBt.isActive());
        EXPECT_TRUE(form.Timer_SysUdp->isActive());
        EXPECT_EQ(terminated, 0);
    }
    EXPECT_TRUE(boxes.isEmpty());
    TTenroFailBox::set_Hook({});
}

// A server on this machine answers before the client has loaded what the hall needs: the end
// of its data must still open the hall, not leave it locked under the wait box.
TEST(LoginRace, InitialDataThatEndsBeforeTheLoaderStillOpensTheHall)
{
    qApp->setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    TTenroFailBox::set_Hook([](const QString &, const QString &, bool) { return false; });
    auto form = std::make_unique<TQXMForm>(makeLoginRoot(dir));
    form->m_Terminator = [] {};
    form->m_BoxRunner = [](TKZBoxAsk &) { return 1; };
    int finished = -1;
    QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [&](bool ok) { finished = ok ? 1 : 0; });
    form->do_Set_GmTp(false, 0, "10086", "key", "pw");
    TFakeServer s;
    ASSERT_TRUE(s.start());
    setLoginServers(*form, {s.entry("1001", "one")});
    form->m_Connection.optLogin_Rdy();
    ASSERT_TRUE(s.portExchange("10086", "key"));
    EXPECT_FALSE(form->get_IsLoadRes_B()); // the race this test is about
    s.loginReply(0);
    s.main.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return finished >= 0; }, 20000));
    ASSERT_TRUE(tenro_WaitUntil([&] { return !form->is_WaitDlgShown() && form->PageControl_Main->isEnabled(); }));
    EXPECT_TRUE(form->Timer_CntRmCheck->isActive());
    form.reset();
    TTenroFailBox::set_Hook({});
}

// The club list asked for and not answered when the link goes: the club button, grey while it
// waits, is free again at the next login (on a server change and back at the login) and asks
// the new server; the list that did come is asked for afresh too.
TEST_F(Login, AClubListLostWithTheOldLinkLeavesTheClubButtonFree)
{
    TFakeServer a, b, c;
    ASSERT_TRUE(a.start() && b.start() && c.start());
    useServers({a.entry("1001", "Go A"), b.entry("1002", "Go B"), c.entry("1003", "Go C")});
    form->m_Connection.optLogin_Rdy("1001");
    ASSERT_TRUE(loginOn(a));
    a.main.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return form->PageControl_Main->isEnabled(); }));
    TQXMClubDesk &clubs = *form->club_Desk();
    // Its own state: the tool bar as a whole is locked while a login runs.
    const auto clubOn = [&] { return !form->m_Tools.btn(6)->testAttribute(Qt::WA_ForceDisabled); };
    const auto asks = [&](TFakeServer &s) {
        clubs.doRBtn_Group();
        return nextOf(s.main, 0, 116) != nullptr && !clubOn();
    };
    ASSERT_TRUE(asks(a));
    form->m_Connection.dts_DSnd_TrsSvKey("1002");
    ASSERT_TRUE(nextOf(a.main, 0, 25) != nullptr);
    a.main.send_Msg(1, 26, ser_Seq(ser_Int(0), ser_Str("1002"), ser_Str("newkey")));
    ASSERT_TRUE(b.portExchange("10086", "newkey"));
    EXPECT_FALSE(clubOn()) << "kept until the new login succeeds";
    b.loginReply(0);
    EXPECT_TRUE(b.main.expect_Msg(0, 2102) != nullptr);
    EXPECT_TRUE(clubOn());
    EXPECT_TRUE(asks(b));

    // The list came on this login; back at the login the next one asks for it again.
    b.main.send_Msg(1, 117, ser_Seq(ser_Int(0), ser_Seq(), ser_Seq()));
    ASSERT_TRUE(tenro_WaitUntil([&] { return clubOn(); }));
    Q_EMIT form->sig_TransUsidToLoginAbNormal(); // the user chose to log in again
    form->m_Connection.optLogin_Rdy("1003");
    ASSERT_TRUE(loginOn(c, "newkey"));
    EXPECT_TRUE(clubOn());
    EXPECT_TRUE(asks(c));
}
