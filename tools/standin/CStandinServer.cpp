/*
 * Listens on this machine's loopback addresses for one hall port and, for each game server, three
 * TCP ports and a UDP port, and carries frames between the clients and the handlers. Bytes read
 * from a socket are cut into length-prefixed frames, and each goes to the handler registered for
 * its link role, message kind and operation; answers leave through the send methods, which trace
 * them and cap the waiting output. Connections refer to their game server by its index in
 * srv_States, so that list only grows while starting and is emptied as a whole on stopping.
 * Closing a link has two steps: it is marked as closing, and later its user is taken out of rooms
 * and lists and the object is deleted.
 */
#include "CStandinServer.h"
#include "CStandinLecture.h"
#include "CStandinCChs.h"
#include "CStandinGoGame.h"
#include "CStandinIChsGame.h"
#include "CStandinPDGame.h"
#include "CStandinIChsSchool.h"
#include "CStandinCChsSchool.h"

#include "CNetErrors.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Registration datagrams carry a user id; voice datagrams are longer and are not served.
constexpr int UDP_RegMax = 99;

// Reads the monotonic clock, so a change of the system time cannot make a link look silent. The
// values only make sense as differences from one another.
qint64 steady_Ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Destroys the TCP socket of this machine that runs from local to remote, as `ss -K` does: its
// owner's next read fails with ECONNABORTED and the peer gets a reset. False with the reason when
// the kernel refuses (no such socket, no right to, or no socket destruction built in).
bool destroy_TcpSocket(const QHostAddress &local, quint16 lport, const QHostAddress &remote, quint16 rport,
                       QString *why)
{
    // Works through the kernel's socket diagnostics: one request naming the socket by its
    // addresses and ports, then one answer with an error number.
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Header and payload must lie directly behind each other, as the kernel reads them as one
    // message. The braces zero the fields not set below.
    struct
    {
        nlmsghdr nlh;
        inet_diag_req_v2 req;
    } msg{};
    msg.nlh.nlmsg_len = sizeof msg;
    msg.nlh.nlmsg_type = SOCK_DESTROY;
    // With the ACK flag the kernel answers success too, as an error message with number 0. Without
    // it the recv below would wait for an answer that does not come.
    msg.nlh.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
    msg.nlh.nlmsg_seq = 1;
    msg.req.sdiag_family = AF_INET;
    msg.req.sdiag_protocol = IPPROTO_TCP;
    msg.req.idiag_states = ~0u;
    // The source is the end owned by the socket to be destroyed, the destination its peer. Ports
    // and addresses go in network byte order; toIPv4Address() gives host order, hence the htonl
    // below.
    msg.req.id.idiag_sport = htons(lport);
    msg.req.id.idiag_dport = htons(rport);
    msg.req.id.idiag_src[0] = htonl(local.toIPv4Address());
    msg.req.id.idiag_dst[0] = htonl(remote.toIPv4Address());
    // No cookie is known for the socket, so the kernel matches it by addresses and ports alone.
    msg.req.id.idiag_cookie[0] = msg.req.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    // The port id stays zero from the initialisation, which addresses the kernel itself.
    kernel.nl_family = AF_NETLINK;
    bool ok = false;
    if (::sendto(fd, &msg, sizeof msg, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        // The alignment lets the buffer be read as an nlmsghdr through the cast below.
        alignas(nlmsghdr) char buf[512];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        const auto *h = reinterpret_cast<const nlmsghdr *>(buf);
        // The length is checked first, so neither the header nor the error record is read from
        // bytes that were not received.
        if (n < ssize_t(sizeof(nlmsghdr) + sizeof(nlmsgerr)) || h->nlmsg_type != NLMSG_ERROR) {
            *why = QStringLiteral("no answer from the kernel");
        } else {
            // The kernel gives the error as a negative errno: -2 becomes 2, which is ENOENT, and 0
            // means that the socket was destroyed.
            const int e = -reinterpret_cast<const nlmsgerr *>(NLMSG_DATA(h))->error;
            ok = e == 0;
            if (!ok)
                *why = QString::fromLocal8Bit(std::strerror(e));
        }
    }
    ::close(fd);
    return ok;
}

QString role_Name(TStandinRole r)
{
    switch (r) {
    case TStandinRole::Hall: return QStringLiteral("hall");
    case TStandinRole::Query: return QStringLiteral("query");
    case TStandinRole::Game: return QStringLiteral("game");
    case TStandinRole::Extra: return QStringLiteral("extra");
    }
    // Reached only by a value outside the enumerators. Leaving out a default label lets the
    // compiler warn when a new role has no name here.
    return {};
}

// Callers may pass a null err when they do not want the reason.
void err_Out(QString *err, const QString &text)
{
    if (err)
        *err = text;
}
} // namespace

// ---- connection ----------------------------------------------------------------------------

TStandinConn::TStandinConn(int cid, TStandinRole r, int sidx, QTcpSocket *s, QObject *parent)
    : QObject(parent), id(cid), role(r), srvIdx(sidx), skt(s)
{
}

// Names the link in notes and traces: "game#7" before the login, "game#7 anna" once uid is set.
QString TStandinConn::who() const
{
    QString w = role_Name(role) + QLatin1Char('#') + QString::number(id);
    if (!uid.isEmpty())
        w += QLatin1Char(' ') + uid;
    return w;
}

// ---- text form -------------------------------------------------------------------------------

QString standin_Text(const TTENRONETSERObject *v)
{
    // A missing value shows as "-", which keeps it apart from a null value that was really sent,
    // shown as "null".
    if (!v)
        return QStringLiteral("-");
    switch (v->get_Type()) {
    case SER_TAG_BOOLEAN: return v->to_Bool() ? QStringLiteral("true") : QStringLiteral("false");
    case SER_TAG_INTEGER: return QString::number(v->to_Int());
    case SER_TAG_NULL: return QStringLiteral("null");
    case SER_TAG_STRING: {
        QString s = v->to_Str();
        // A text of 81 characters becomes 77 and three dots, 80 in all. The cut comes before the
        // line feeds are escaped, so the shown text can still grow a little.
        if (s.size() > 80)
            s = s.left(77) + QStringLiteral("...");
        // Escaped line feeds keep a traced frame on one line.
        return QLatin1Char('"') + s.replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('"');
    }
    case SER_TAG_SEQUENCE: {
        const auto &seq = v->to_Seq();
        QStringList parts;
        // The limit holds for each sequence by itself, nested ones included: of 45 elements 40 are
        // shown, followed by "... 5 more".
        const int shown = qMin(seq.count(), 40);
        for (int i = 0; i < shown; ++i)
            parts << standin_Text(seq.the_value[size_t(i)].get());
        if (seq.count() > shown)
            parts << QStringLiteral("... %1 more").arg(seq.count() - shown);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default: return QStringLiteral("?");
    }
}

// ---- server ----------------------------------------------------------------------------------

TStandinServer::TStandinServer(QObject *parent) : QObject(parent)
{
    // The handler table is filled once here; stop() leaves it alone, so the server can be started
    // again.
    reg_StandinFamilies(m_table);
}

TStandinServer::~TStandinServer()
{
    // Whoever listened may be gone already.
    blockSignals(true);
    // Must run here, while the members still exist: QObject deletes remaining children only after
    // the members of this class are gone.
    stop();
}

// Binds to loopback only, so other machines cannot connect. Port 0 lets the system choose a free
// port.
bool TStandinServer::listen_Tcp(QTcpServer *s, quint16 port, QString *err)
{
    if (s->listen(QHostAddress::LocalHost, port))
        return true;
    err_Out(err, QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(s->errorString()));
    return false;
}

// Reads configuration and server list, then opens the hall and each game server in turn. When a
// port cannot be opened, stop() closes those already open, so a failed start leaves no listener
// behind.
bool TStandinServer::start(const TStandinOptions &opt, QString *err)
{
    // A second start begins from nothing; even one that fails on its configuration has ended the
    // earlier run.
    stop();
    m_trace = opt.trace;
    // An empty folder stays empty, which makes the paths relative to the working directory; "data"
    // becomes "data/".
    const QString folder =
        opt.folder.isEmpty() || opt.folder.endsWith(QLatin1Char('/')) ? opt.folder : opt.folder + QLatin1Char('/');
    const QString cfgPath = opt.configPath.isEmpty() ? folder + QStringLiteral("TenroStandin.txt") : opt.configPath;
    // A configuration handed over in memory is copied and takes the place of the file, which is
    // then not read.
    if (opt.config)
        cfg = *opt.config;
    else if (!cfg.load(cfgPath, err))
        return false;
    // The lower bounds keep a tiny setting from refusing ordinary frames: a max_frame of 10 counts
    // as 64.
    m_maxFrame = qMax(64, cfg.param_Int(QStringLiteral("max_frame"), 1024 * 1024));
    m_maxOutput = qMax(1024, cfg.param_Int(QStringLiteral("max_output"), 4 * 1024 * 1024));
    // The clients' own watchdog gives a silent server 480 s: the server waits as long.
    set_LinkTimeout(cfg.param_Int(QStringLiteral("link_timeout"), 480000));

    // A port given in the options wins over the one in the server list, and ephemeral replaces
    // both with 0. The list file is read only when the options name no servers, so with servers
    // given and no hall port the start fails unless it is ephemeral.
    int hallPort = opt.hallPort;
    QList<TStandinGameSrv> list = opt.servers;
    if (list.isEmpty()) {
        int listed = -1;
        if (!standin_ReadServerList(folder, listed, list, err))
            return false;
        if (hallPort < 0)
            hallPort = listed;
    }
    if (opt.ephemeral)
        hallPort = 0;
    // Checked before the cast to quint16, which would turn 70000 into 4464 without a word.
    if (hallPort < 0 || hallPort > 65535) {
        err_Out(err, QStringLiteral("no hall port"));
        return false;
    }

    m_hall = new QTcpServer(this);
    if (!listen_Tcp(m_hall, quint16(hallPort), err)) {
        stop();
        return false;
    }
    connect(m_hall, &QTcpServer::newConnection, this, [this] { on_NewConn(m_hall, TStandinRole::Hall, -1); });

    for (const TStandinGameSrv &g : std::as_const(list)) {
        auto st = std::make_unique<TSrvState>();
        st->info = g;
        if (opt.ephemeral)
            st->info.queryPort = st->info.normalPort = st->info.extraPort = st->info.udpPort = 0;
        // The position in srv_States is the srvIdx that the lambdas below and their connections
        // keep, so entries must not be removed or reordered while the server runs.
        const int idx = int(srv_States.size());
        st->qry = new QTcpServer(this);
        st->nm = new QTcpServer(this);
        st->ex = new QTcpServer(this);
        st->udp = new QUdpSocket(this);
        // The vector holds unique_ptrs, so p stays valid when the vector grows and moves them.
        TSrvState *p = st.get();
        // Stored before the ports are opened, so that stop() finds and deletes these sockets if
        // one of them fails.
        srv_States.push_back(std::move(st));
        if (!listen_Tcp(p->qry, p->info.queryPort, err) || !listen_Tcp(p->nm, p->info.normalPort, err)
            || !listen_Tcp(p->ex, p->info.extraPort, err)) {
            stop();
            return false;
        }
        if (!p->udp->bind(QHostAddress::LocalHost, p->info.udpPort)) {
            err_Out(err, QStringLiteral("cannot bind UDP 127.0.0.1:%1").arg(p->info.udpPort));
            stop();
            return false;
        }
        // The ports are read back because with port 0 the system chose them; servers() then
        // reports the ones really in use.
        p->info.queryPort = p->qry->serverPort();
        p->info.normalPort = p->nm->serverPort();
        p->info.extraPort = p->ex->serverPort();
        p->info.udpPort = p->udp->localPort();
        connect(p->qry, &QTcpServer::newConnection, this,
                [this, p, idx] { on_NewConn(p->qry, TStandinRole::Query, idx); });
        connect(p->nm, &QTcpServer::newConnection, this,
                [this, p, idx] { on_NewConn(p->nm, TStandinRole::Game, idx); });
        connect(p->ex, &QTcpServer::newConnection, this,
                [this, p, idx] { on_NewConn(p->ex, TStandinRole::Extra, idx); });
        connect(p->udp, &QUdpSocket::readyRead, this, [this, idx] { on_Udp(idx); });
        // Each server of the room's kind gets its own state for the room. Should two configured
        // rooms of a kind share a number, the later one stays.
        for (const TStandinRoom &r : std::as_const(cfg.rooms))
            if (r.kind == p->info.kind)
                p->rooms[r.num].cfg = r;
    }
    return true;
}

// Closes all links and listeners and forgets sessions and game keys. Test settings such as
// stalled_Users and login_Override stay as they are.
void TStandinServer::stop()
{
    // Closing everything at once tells nobody anything.
    for (const QPointer<TStandinConn> &c : std::as_const(m_conns))
        if (c) {
            // With its signals cut, abort() cannot call on_Gone, which would remove entries from
            // m_conns during this loop and announce departures.
            c->skt->disconnect();
            c->skt->abort();
            // The socket is a child of the connection and goes with it.
            delete c;
        }
    m_conns.clear();
    delete m_hall;
    m_hall = nullptr;
    for (auto &st : srv_States) {
        delete st->qry;
        delete st->nm;
        delete st->ex;
        delete st->udp;
    }
    srv_States.clear();
    hall_Sessions.clear();
    game_Keys.clear();
}

// Gives the port really listened on, also when the system chose it, or 0 while the server is
// stopped.
quint16 TStandinServer::hallPort() const
{
    return m_hall ? m_hall->serverPort() : 0;
}

QList<TStandinGameSrv> TStandinServer::servers() const
{
    QList<TStandinGameSrv> l;
    for (const auto &st : srv_States)
        l << st->info;
    return l;
}

void TStandinServer::on_NewConn(QTcpServer *s, TStandinRole role, int srvIdx)
{
    // One signal may stand for several waiting connections, so the loop takes them all.
    while (QTcpSocket *skt = s->nextPendingConnection()) {
        auto *c = new TStandinConn(m_nextId++, role, srvIdx, skt, this);
        // The socket belongs to the listener at first; now it lives and dies with its connection.
        skt->setParent(c);
        m_conns << c;
        // Counts silence from the moment of connecting, before the first byte has come.
        c->lastIn = steady_Ms();
        connect(skt, &QTcpSocket::readyRead, c, [this, c] { on_Read(c); });
        connect(skt, &QTcpSocket::disconnected, c, [this, c] { on_Gone(c); });
        if (m_trace)
            note(QStringLiteral("%1 connected").arg(c->who()));
        // Bytes may have arrived before readyRead was connected, and no further signal need come
        // for them.
        if (skt->bytesAvailable() > 0)
            on_Read(c);
    }
}

// Collects bytes in inbuf and takes whole frames out of it. A frame may come in pieces over
// several calls, and one call may bring several frames.
void TStandinServer::on_Read(TStandinConn *c)
{
    if (c->closing)
        return;
    // The bytes are read only to be thrown away. lastIn is left untouched, so check_Silent sees
    // the link fall silent although the client is sending.
    if (c->role == TStandinRole::Game && stalled_Users.contains(c->uid)) {
        // Lost on the way: the server hears nothing.
        const qint64 n = c->skt->readAll().size();
        note(QStringLiteral("%1: %2 bytes lost on the stalled link").arg(c->who()).arg(n));
        return;
    }
    c->lastIn = steady_Ms();
    c->inbuf.append(c->skt->readAll());
    qsizetype pos = 0;
    // closing is tested on every round, since the handler of one frame can close the link and the
    // frames behind it must not run.
    while (!c->closing && c->inbuf.size() - pos >= 4) {
        // The prefix counts only the bytes after itself: a prefix of 10 means 14 bytes in all.
        const quint32 len = qFromBigEndian<quint32>(c->inbuf.constData() + pos);
        // Tested before the body is awaited, so a huge prefix cannot make inbuf grow towards it.
        if (len > quint32(m_maxFrame)) {
            close_Conn(*c, QStringLiteral("frame of %1 bytes over the cap of %2").arg(len).arg(m_maxFrame));
            return;
        }
        const qsizetype whole = qsizetype(len) + 4;
        // An incomplete frame stays in inbuf until more bytes arrive.
        if (c->inbuf.size() - pos < whole)
            break;
        TTENRONETSERMessage msg(c->inbuf.constData() + pos, whole);
        pos += whole;
        if (msg.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED || msg.get_MsgKind() < 0) {
            close_Conn(*c, QStringLiteral("malformed frame"));
            return;
        }
        trace_Frame(true, *c, msg);
        // Holding looks at the operation alone, whatever the role or kind. The bytes are copied,
        // since inbuf is cut below, and the QPointer notices if the connection is deleted
        // meanwhile.
        if (hold_Ids.contains(msg.get_Head_Operation())) {
            m_held.append({QPointer<TStandinConn>(c), c->inbuf.mid(pos - whole, whole)});
            note(QStringLiteral("held: %1 %2").arg(c->uid).arg(msg.get_Head_Operation()));
            continue;
        }
        if (c->role == TStandinRole::Game && slow_Users.contains(c->uid)) {
            // Frames of one link keep their order: each waits as long as the one before it did.
            QTimer::singleShot(slow_Users.value(c->uid), this,
                               [this, cp = QPointer<TStandinConn>(c), frame = c->inbuf.mid(pos - whole, whole)] {
                                   // The link may have closed or been deleted during the delay, so
                                   // both are asked again.
                                   if (cp && !cp->closing)
                                       dispatch(*cp, TTENRONETSERMessage(frame));
                               });
            continue;
        }
        dispatch(*c, msg);
    }
    if (!c->closing)
        c->inbuf.remove(0, pos);
}

void TStandinServer::release_Held()
{
    // The list is emptied first, so a frame held while these are dispatched lands in the new list
    // and does not disturb the loop. Released frames go straight to dispatch, in order of arrival,
    // and are not checked against hold_Ids again.
    const auto held = std::exchange(m_held, {});
    for (const auto &[c, frame] : held) {
        if (!c || c->closing)
            continue;
        const TTENRONETSERMessage msg(frame);
        dispatch(*c, msg);
    }
}

// Plays a configured fault in place of the real answer. When it returns true the handler does not
// run, so the request changes no state.
bool TStandinServer::misbehave(TStandinConn &c, const TTENRONETSERMessage &msg)
{
    const int role = c.role == TStandinRole::Hall    ? 0
                     : c.role == TStandinRole::Query ? 1
                     : c.role == TStandinRole::Game  ? 2
                                                     : -1;
    const TStandinMisbehave *m = cfg.find_Misbehave(role, msg.get_Head_Operation());
    if (!m)
        return false;
    // m->how is the index, so the order here must follow the enumerators of TStandinMisbehave.
    static const char *const names[] = {"silent", "malformed", "midframe", "hugeprefix", "badbody"};
    note(
        QStringLiteral("%1: %2 answer to %3").arg(c.who(), QLatin1String(names[m->how])).arg(msg.get_Head_Operation()));
    auto prefix = [](quint32 len) {
        QByteArray b(4, '\0');
        qToBigEndian<quint32>(len, b.data());
        return b;
    };
    switch (m->how) {
    case TStandinMisbehave::Silent: break;
    case TStandinMisbehave::Malformed: {
        // The right length, then bytes that are no wire value.
        const QByteArray junk(24, char(0xEE));
        c.skt->write(prefix(quint32(junk.size())) + junk);
        break;
    }
    case TStandinMisbehave::MidFrame:
        // Announces 200 bytes, sends 10 and closes, which leaves the client waiting in the middle
        // of a frame. close_Conn knows the reason text and closes in an orderly way, so the 10
        // bytes still go out.
        c.skt->write(prefix(200) + QByteArray(10, char(0x01)));
        c.skt->flush();
        close_Conn(c, QStringLiteral("closed mid-frame"));
        break;
    // Announces 2147483632 bytes but sends 16 and leaves the link open, which tests the client's
    // own cap on frame sizes.
    case TStandinMisbehave::HugePrefix: c.skt->write(prefix(0x7FFFFFF0u) + QByteArray(16, char(0x02))); break;
    // The frame itself is well formed and carries the expected reply id; only its body has the
    // wrong type.
    case TStandinMisbehave::BadBody: send(c, 1, m->reply, ser_Str(QStringLiteral("not what a reply holds"))); break;
    }
    return true;
}

void TStandinServer::dispatch(TStandinConn &c, const TTENRONETSERMessage &msg)
{
    if (misbehave(c, msg))
        return;
    const TStandinHandler h = m_table.find(c.role, msg.get_MsgKind(), msg.get_Head_Operation());
    // An unknown message is dropped and the link stays open; it is noted only when tracing.
    if (!h) {
        if (m_trace)
            note(QStringLiteral("%1: no handler for %2/%3")
                     .arg(c.who())
                     .arg(msg.get_MsgKind())
                     .arg(msg.get_Head_Operation()));
        return;
    }
    // A handler may bring about the end of its own connection, so the catch block asks this
    // pointer before it touches c.
    QPointer<TStandinConn> alive(&c);
    // A handler that throws, as on a body of the wrong shape, costs only this connection. The
    // exception must not travel on into Qt's event loop.
    try {
        TStandinReq req{*this, c, msg};
        h(req);
    } catch (const std::exception &e) {
        if (alive)
            close_Conn(c, QStringLiteral("bad body of %1/%2: %3")
                              .arg(msg.get_MsgKind())
                              .arg(msg.get_Head_Operation())
                              .arg(QString::fromLatin1(e.what())));
    }
}

void TStandinServer::on_Gone(TStandinConn *c)
{
    // Both disconnected() and the queued call from close_Conn can lead here; the second one finds
    // the connection gone from the list and does nothing.
    if (!m_conns.contains(c))
        return;
    m_conns.removeAll(c);
    if (c->role == TStandinRole::Game && !c->uid.isEmpty() && c->srvIdx >= 0) {
        // A user whose line broke leaves like one who logged out, without the goodbye.
        TSrvState &st = *srv_States[size_t(c->srvIdx)];
        auto it = st.users.find(c->uid);
        // If the user's entry already points to another connection, the end of this old one must
        // not log him out.
        if (it != st.users.end() && it->conn == c)
            game_UserGone(c->srvIdx, c->uid, QStringLiteral("connection lost"), false);
    }
    if (c->role == TStandinRole::Hall && !c->uid.isEmpty())
        note(QStringLiteral("hall: %1 left the hall link").arg(c->uid));
    else if (m_trace)
        note(QStringLiteral("%1 closed").arg(c->who()));
    // Deletion waits for the event loop, because on_Read or a handler further up the stack may
    // still be using c.
    c->deleteLater();
}

void TStandinServer::on_Udp(int srvIdx)
{
    TSrvState &st = *srv_States[size_t(srvIdx)];
    while (st.udp->hasPendingDatagrams()) {
        // One byte more than allowed is read: a longer datagram is cut to 100 bytes and so fails
        // the test for 99 below, without being read whole.
        const QNetworkDatagram d = st.udp->receiveDatagram(UDP_RegMax + 1);
        if (d.data().isEmpty() || d.data().size() > UDP_RegMax)
            continue;
        // Only this machine's clients register, and only users logged in here are confirmed.
        if (!d.senderAddress().isLoopback())
            continue;
        const QString uid = QString::fromUtf8(d.data());
        auto it = st.users.find(uid);
        if (it == st.users.end() || !it->conn)
            continue;
        if (m_trace)
            note(QStringLiteral("udp %1: registration of %2 from port %3").arg(st.info.id, uid).arg(d.senderPort()));
        // Taken from each registration, so a client that comes back from another port is followed.
        it->udpPort = d.senderPort();
        standin_LectureUdp(*this, srvIdx, uid);
        if (!it->udpOk) {
            it->udpOk = true;
            note(QStringLiteral("game %1: %2 registered UDP").arg(st.info.id, uid));
        }
        // Each registration is confirmed over the user's TCP game link, while the note above is
        // written only for the first.
        send(*it->conn, 2, 109, ser_Null());
    }
}

void TStandinServer::trace_Frame(bool incoming, const TStandinConn &c, const TTENRONETSERMessage &msg)
{
    const int kind = msg.get_MsgKind(), id = msg.get_Head_Operation();
    // The text is built only if someone reads it. The signature in SIGNAL must match sig_Frame
    // exactly, or its listeners are not counted.
    const bool wanted = m_trace || receivers(SIGNAL(sig_Frame(bool, int, QString, int, int, QString))) > 0;
    if (!wanted)
        return;
    QString body = standin_Text(msg.MSG_Body.get());
    // The hall login's password stays off the screen.
    if (incoming && c.role == TStandinRole::Hall && id == 80)
        body = QStringLiteral("[login, password hidden]");
    // Listeners and the printed line share one body, so the hidden password reaches neither.
    Q_EMIT sig_Frame(incoming, c.id, c.who(), kind, id, body);
    if (m_trace) {
        const QString line = QStringLiteral("standin %1 %2 %3/%4 %5")
                                 .arg(incoming ? QStringLiteral("in ") : QStringLiteral("out"), c.who())
                                 .arg(kind)
                                 .arg(id)
                                 .arg(body);
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        std::fflush(stderr);
    }
}

// Takes over the body, also when the link is closing and nothing is sent.
void TStandinServer::send(TStandinConn &c, int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    if (c.closing)
        return;
    const auto msg = ser_Message(kind, msgid, std::move(body));
    const QByteArray bytes = msg->create_NETMessage();
    // A client that stops reading must not make the server hold its output without end.
    if (c.skt->bytesToWrite() + bytes.size() > m_maxOutput) {
        // The new message counts too: under the default cap of 4194304 bytes, 4194000 waiting
        // bytes and a message of 400 close the link. Closing for this reason discards what was
        // waiting.
        close_Conn(c, QStringLiteral("client stopped reading (%1 bytes waiting)").arg(c.skt->bytesToWrite()));
        return;
    }
    trace_Frame(false, c, *msg);
    c.skt->write(bytes);
}

// An error is kind 1, id -1 with a sequence of one number; room_Enter's unknown room goes out as
// [9004].
void TStandinServer::send_Error(TStandinConn &c, int code)
{
    send(c, 1, -1, ser_Seq(ser_Int(code)));
}

void TStandinServer::send_ToSrv(int srvIdx, int kind, int msgid, const TTENRONETSERObject &body, const QString &except)
{
    const TSrvState &st = *srv_States[size_t(srvIdx)];
    // send() uses up the body it gets, so the shared one is encoded once and decoded anew for each
    // receiver.
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : st.order) {
        if (uid == except)
            continue;
        // On a const container operator[] adds nothing: it returns a value, which this reference
        // keeps alive.
        const TGameUser &u = st.users[uid];
        if (u.conn)
            send(*u.conn, kind, msgid, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

void TStandinServer::send_ToRoom(int srvIdx, int room, int kind, int msgid, const TTENRONETSERObject &body)
{
    const TSrvState &st = *srv_States[size_t(srvIdx)];
    const auto r = st.rooms.constFind(room);
    if (r == st.rooms.cend())
        return;
    const QByteArray enc = body.get_Encoded();
    for (const QString &uid : r->users) {
        const auto u = st.users.constFind(uid);
        // A name in the room without a user entry or a link is passed over. The user who caused
        // the message gets it like the others.
        if (u != st.users.cend() && u->conn)
            send(*u->conn, kind, msgid, TTENRONETSERCodeUtils::decodeSEROBJ(enc));
    }
}

void TStandinServer::close_Conn(TStandinConn &c, const QString &why)
{
    if (c.closing)
        return;
    // Set before the note and the close, so that anything they trigger finds the link closing:
    // further sends and closes do nothing.
    c.closing = true;
    note(QStringLiteral("%1 closed by the server: %2").arg(c.who(), why));
    // The wording of the reason decides how the link ends. A changed text at a caller can turn an
    // orderly close into an abort that loses the goodbye.
    if (why.startsWith(QLatin1String("logged out")) || why.startsWith(QLatin1String("port told"))
        || why.startsWith(QLatin1String("closed mid-frame"))) {
        // What was written before (a goodbye) still leaves.
        c.skt->disconnectFromHost();
    } else {
        c.skt->abort();
    }
    // abort() emits no disconnected() for a connected socket in every case: clean up here too.
    if (c.skt->state() == QAbstractSocket::UnconnectedState)
        QMetaObject::invokeMethod(
            this,
            [this, p = QPointer<TStandinConn>(&c)] {
                // Null if on_Gone already ran and the connection was deleted. The call is queued
                // so that callers of close_Conn can still use c when it returns.
                if (p)
                    on_Gone(p);
            },
            Qt::QueuedConnection);
}

void TStandinServer::note(const QString &text)
{
    if (m_trace) {
        std::fprintf(stderr, "standin %s\n", text.toUtf8().constData());
        std::fflush(stderr);
    }
    Q_EMIT sig_Event(text);
}

// Makes 32 hexadecimal digits from 128 random bits of the system's generator, so keys cannot be
// foretold and practically do not repeat.
QString TStandinServer::new_Key() const
{
    quint32 w[4];
    QRandomGenerator::system()->fillRange(w);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(w), sizeof w).toHex());
}

// ---- state for tests -------------------------------------------------------------------------

void TStandinServer::set_GameLoginResult(const QString &uid, int code, int value)
{
    kick_Ends.remove(uid);
    // Code 0 takes the override away; another code replaces the user's earlier one.
    if (code == 0)
        login_Override.remove(uid);
    else
        login_Override.insert(uid, {code, value});
}

QString TStandinServer::issue_GameKey(const QString &uid, int kind)
{
    const QString key = new_Key();
    // Kept until it is removed or stop() clears the table, so a key does not outlast a restart.
    game_Keys.insert(key, TGameKey{uid, kind, -1});
    return key;
}

void TStandinServer::drop_User(const QString &uid)
{
    // Works on a copy, since close_Conn can lead to on_Gone at once, and that removes entries from
    // m_conns. The other loops that close links do the same.
    const auto conns = m_conns;
    for (const QPointer<TStandinConn> &c : conns)
        if (c && c->uid == uid)
            close_Conn(*c, QStringLiteral("dropped"));
}

void TStandinServer::drop_GameUser(const QString &uid)
{
    const auto conns = m_conns;
    // Only sends the message on the user's game links; the server does not close them here.
    for (const QPointer<TStandinConn> &c : conns)
        if (c && c->uid == uid && c->role == TStandinRole::Game)
            send(*c, 0, 2101, ser_Null());
}

void TStandinServer::reset_Conn(TStandinConn &c, const QString &why)
{
    // No linger: the close sends a reset, not the orderly end.
    const qintptr fd = c.skt->socketDescriptor();
    // A socket without a descriptor cannot be given the option but is still closed below.
    if (fd >= 0) {
        // Lingering switched on with a time of zero makes the close discard unsent data and send a
        // reset.
        const linger l{1, 0};
        ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }
    // The reason must not begin with one of the texts for which close_Conn closes in an orderly
    // way.
    close_Conn(c, why);
}

// Cuts the user's game links, on servers of one kind or, with a negative kind, on all. True only
// if there was a link and every cut worked; after a failure the remaining links are still tried.
bool TStandinServer::cut_GameLink(const QString &uid, TLinkCut how, int kind, QString *err)
{
    bool any = false, ok = true;
    const auto conns = m_conns;
    for (const QPointer<TStandinConn> &c : conns) {
        if (!c || c->closing || c->uid != uid || c->role != TStandinRole::Game)
            continue;
        if (kind >= 0 && srv_States[size_t(c->srvIdx)]->info.kind != kind)
            continue;
        any = true;
        if (how == TLinkCut::Reset) {
            reset_Conn(*c, QStringLiteral("link reset"));
            continue;
        }
        // The client's end is the peer of ours; the server hears of it by the reset that follows.
        QString why;
        // Local and peer are swapped to name the client's socket, which is on this machine too.
        // With the server on port 7001 and the client on 50000, the socket from 50000 to 7001 is
        // destroyed.
        if (destroy_TcpSocket(c->skt->peerAddress(), c->skt->peerPort(), c->skt->localAddress(), c->skt->localPort(),
                              &why)) {
            note(QStringLiteral("%1: the client's end failed").arg(c->who()));
        } else {
            ok = false;
            err_Out(err, QStringLiteral("cannot make the client's end of %1 fail: %2").arg(c->who(), why));
        }
    }
    if (!any)
        err_Out(err, QStringLiteral("%1 has no game link").arg(uid));
    return any && ok;
}

void TStandinServer::set_LinkTimeout(int ms)
{
    // Zero or less switches the watch off.
    m_linkTimeout = qMax(0, ms);
    if (!m_silence) {
        m_silence = new QTimer(this);
        connect(m_silence, &QTimer::timeout, this, [this] { check_Silent(); });
    }
    if (m_linkTimeout == 0) {
        m_silence->stop();
        return;
    }
    // Looks four times per timeout, but at least 50 and at most 1000 ms apart: 480000 gives 1000,
    // 2000 gives 500, 100 gives 50. A silent link can thus outlive its timeout by about one
    // interval.
    m_silence->start(qBound(50, m_linkTimeout / 4, 1000));
}

// Watches only game links with a logged-in user. Any bytes that on_Read accepts count as a sign of
// life, even part of a frame.
void TStandinServer::check_Silent()
{
    const qint64 now = steady_Ms();
    const auto conns = m_conns;
    for (const QPointer<TStandinConn> &c : conns)
        if (c && !c->closing && c->role == TStandinRole::Game && !c->uid.isEmpty() && now - c->lastIn > m_linkTimeout)
            reset_Conn(*c, QStringLiteral("silent for %1 ms").arg(now - c->lastIn));
}

bool TStandinServer::is_HallOnline(const QString &uid) const
{
    const auto it = hall_Sessions.constFind(uid);
    return it != hall_Sessions.cend();
}

int TStandinServer::game_SrvOf(const QString &uid, int kind) const
{
    // Takes the first server of that kind with the user on it. Unlike in cut_GameLink, a negative
    // kind is no wildcard.
    for (size_t i = 0; i < srv_States.size(); ++i)
        if (srv_States[i]->info.kind == kind && srv_States[i]->users.contains(uid))
            return int(i);
    return -1;
}

QStringList TStandinServer::game_Users(int srvIdx) const
{
    return srvIdx >= 0 && size_t(srvIdx) < srv_States.size() ? srv_States[size_t(srvIdx)]->order : QStringList();
}

QStringList TStandinServer::room_Users(int srvIdx, int room) const
{
    if (srvIdx < 0 || size_t(srvIdx) >= srv_States.size())
        return {};
    // value() gives an empty state for an unknown room and does not create the room.
    return srv_States[size_t(srvIdx)]->rooms.value(room).users;
}

// False when the room is unknown or the user is not in it, which lets game_UserGone try every
// room. srvIdx must be valid; it is not checked here.
bool TStandinServer::leave_Room(int srvIdx, int room, const QString &uid)
{
    TSrvState &st = *srv_States[size_t(srvIdx)];
    auto r = st.rooms.find(room);
    if (r == st.rooms.end() || !r->users.contains(uid))
        return false;
    // The leaver is told too: that is how a client closes its room.
    send_ToRoom(srvIdx, room, 0, 990, *ser_Seq(ser_Int(room), ser_Str(uid)));
    // Comes after the message above, which goes only to users still in the room.
    r->users.removeAll(uid);
    note(QStringLiteral("game %1: %2 left room %3").arg(st.info.id, uid).arg(room));
    // A player who leaves his running game does not take his clock along: the game waits for him.
    standin_GoPlayerGone(*this, srvIdx, uid, room);
    if (r->status == 3 && (r->first == uid || r->second == uid))
        set_UserAct(srvIdx, uid, 1);
    // The games are told once the user is off the room's list. They must leave this room in place,
    // since r is read again below.
    standin_PDPlayerLeft(*this, srvIdx, room, uid);
    standin_CChsPlayerLeft(*this, srvIdx, room, uid);
    standin_IChsPlayerLeft(*this, srvIdx, room, uid);
    // A transient room, such as a play room made by a user, goes with its last user. r no longer
    // refers to a room then, so the method returns before the count is sent.
    if (r->users.isEmpty() && r->cfg.transient) {
        remove_Room(srvIdx, room);
        return true;
    }
    send_ToSrv(srvIdx, 1, 119, *ser_Seq(rec_RoomUsers(room, int(r->users.size()))));
    return true;
}

// Takes a user off a game server in a fixed order: running games and lessons first, while he is
// still listed, then his rooms, then his entry, and last the news to the others.
void TStandinServer::game_UserGone(int srvIdx, const QString &uid, const QString &why, bool loggedOut)
{
    TSrvState &st = *srv_States[size_t(srvIdx)];
    standin_GoPlayerGone(*this, srvIdx, uid);
    standin_IChsPlayerGone(*this, srvIdx, uid);
    standin_PDPlayerGone(*this, srvIdx, uid);
    // A teacher who logged out leaves his classroom below, as by its exit button.
    if (!loggedOut) {
        standin_IChsTeacherGone(*this, srvIdx, uid);
        standin_CChsTeacherGone(*this, srvIdx, uid);
    }
    standin_CChsPlayerGone(*this, srvIdx, uid);
    standin_LecturerGone(*this, srvIdx, uid);
    // Leaving may remove a room: the numbers are taken first.
    for (const int room : st.rooms.keys())
        leave_Room(srvIdx, room, uid);
    // Only after the rooms are left, because send_ToRoom finds the receivers through this entry.
    st.users.remove(uid);
    for (QStringList &r : st.ready)
        r.removeAll(uid);
    st.order.removeAll(uid);
    // The user is already off the order list, so this goes to the others only. The counts that
    // follow are taken from users and no longer include him.
    send_ToSrv(srvIdx, 2, 106, *ser_Str(uid));
    tell_SrvCounts(st.info.kind);
    note(QStringLiteral("game %1: %2 gone (%3)").arg(st.info.id, uid, why));
}
