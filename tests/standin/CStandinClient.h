#pragma once
#include "CScriptedPeer.h"
#include "CStandinServer.h"

#include <QTcpSocket>
#include <QtEndian>
#include <deque>

// A client's side of one connection to the stand-in: sends requests, collects what comes back.
class TStandinClient
{
public:
    QTcpSocket skt;
    QByteArray buf;
    std::deque<std::unique_ptr<TTENRONETSERMessage>> got;

    bool open(quint16 port)
    {
        QObject::connect(&skt, &QTcpSocket::readyRead, [this] { read(); });
        skt.connectToHost(QHostAddress::LocalHost, port);
        return tenro_WaitUntil([this] { return skt.state() == QAbstractSocket::ConnectedState; });
    }
    void read()
    {
        buf.append(skt.readAll());
        while (buf.size() >= 4) {
            const qsizetype whole = qsizetype(qFromBigEndian<quint32>(buf.constData())) + 4;
            if (whole > buf.size())
                break;
            got.push_back(std::make_unique<TTENRONETSERMessage>(buf.left(whole)));
            buf.remove(0, whole);
        }
    }
    void send(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        skt.write(ser_Message(kind, msgid, std::move(body))->create_NETMessage());
        skt.flush();
    }
    // The next message of that kind and id; earlier others are dropped. Null when none comes.
    std::unique_ptr<TTENRONETSERMessage> next(int kind, int msgid, int ms = 3000)
    {
        std::unique_ptr<TTENRONETSERMessage> m;
        tenro_WaitUntil(
            [&] {
                while (!got.empty()) {
                    auto f = std::move(got.front());
                    got.pop_front();
                    if (f->get_MsgKind() == kind && f->get_Head_Operation() == msgid) {
                        m = std::move(f);
                        return true;
                    }
                }
                return false;
            },
            ms);
        return m;
    }
    // True when no message of that kind and id arrives within ms (others are dropped).
    bool none(int kind, int msgid, int ms = 300) { return next(kind, msgid, ms) == nullptr; }
    bool wait_Closed(int ms = 3000)
    {
        return tenro_WaitUntil([this] { return skt.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
};

inline TStandinConfig standin_TestConfig()
{
    TStandinConfig c;
    QString err;
    c.parse(QStringLiteral("account 10001 Ann pw1\n"
                           "account 10002 Bob pw2 level=7\n"
                           "account 10003 Cid pw3 gamelogin=3006:60\n"
                           "room go 1 3 - open room\n"
                           "room go 2 3 sesame locked room\n"
                           "param max_frame=4096\n"
                           "param max_output=4096\n"),
            &err);
    return c;
}

// A user of account uid and password all the way into the stand-in's first Go server: hall
// login, game key, port query, game login (answered 0) and the end of the initial data.
inline bool standin_EnterGame(TStandinServer &srv, TStandinClient &hall, TStandinClient &g, const QString &uid,
                              const QString &pwd)
{
    if (!hall.open(srv.hallPort()))
        return false;
    hall.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(uid), ser_Str(pwd)));
    auto r = hall.next(1, 81);
    if (!r)
        return false;
    hall.send(0, 84, ser_Seq(ser_Int(0), ser_Str(uid), ser_Str(r->get_BdSeq().get_Str(3))));
    auto k = hall.next(1, 85);
    TStandinClient q;
    if (!k || !q.open(srv.servers().at(0).queryPort))
        return false;
    q.send(0, 41, ser_Int(1));
    auto port = q.next(1, 42);
    if (!port || !g.open(quint16(port->get_Bd().to_Int())))
        return false;
    g.send(0, 1, ser_Seq(ser_Str(uid), ser_Str(k->get_BdSeq().get_Str(2)), ser_Bool(true)));
    auto l = g.next(1, 1);
    return l && l->get_BdSeq().get_Int(0) == 0 && g.next(1, 115);
}
