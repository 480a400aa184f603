/*
 * Plays the far end of a connection on a loopback port. Incoming bytes gather in m_Buf, are cut
 * into whole frames and appended to m_Frames, from which the take and expect calls read in order,
 * with m_Taken as the next index. Call start first, and have a client connected before sending, as
 * sends without a connection are dropped.
 */
#include "CScriptedPeer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtEndian>

#include <linux/sockios.h>
#include <sys/ioctl.h>

TScriptedPeer::TScriptedPeer(QObject *parent) : QObject(parent)
{
    connect(&m_Srv, &QTcpServer::newConnection, this, &TScriptedPeer::on_NewConnection);
}

TScriptedPeer::~TScriptedPeer()
{
    if (m_Conn)
        m_Conn->abort();
}

bool TScriptedPeer::start()
{
    // Port 0 lets the system pick a free port, so port() is useful only once this has succeeded.
    return m_Srv.listen(QHostAddress::LocalHost, 0);
}

quint16 TScriptedPeer::port() const
{
    return m_Srv.serverPort();
}

void TScriptedPeer::on_NewConnection()
{
    while (QTcpSocket *s = m_Srv.nextPendingConnection()) {
        // One exchange at a time: a newer connection replaces the older one.
        if (m_Conn)
            m_Conn->abort();
        m_Conn = s;
        // Half a frame from the old connection must not be joined to the new stream. Frames
        // already cut stay available.
        m_Buf.clear();
        s->setParent(this);
        connect(s, &QTcpSocket::readyRead, this, &TScriptedPeer::on_ReadyRead);
    }
}

void TScriptedPeer::on_ReadyRead()
{
    if (!m_Conn)
        return;
    m_Buf.append(m_Conn->readAll());
    while (m_Buf.size() >= 4) {
        // The big-endian prefix does not count its own 4 bytes: with a prefix of 10 and 20 bytes
        // buffered, 14 are cut off as a frame and 6 wait for more.
        const qsizetype whole = qsizetype(qFromBigEndian<quint32>(m_Buf.constData())) + 4;
        if (whole > m_Buf.size())
            break;
        m_Frames.append(m_Buf.left(whole));
        m_Buf.remove(0, whole);
    }
}

bool TScriptedPeer::wait_Connected(int ms)
{
    return tenro_WaitUntil([this] { return is_Connected(); }, ms);
}

bool TScriptedPeer::is_Connected() const
{
    return m_Conn && m_Conn->state() == QAbstractSocket::ConnectedState;
}

bool TScriptedPeer::wait_Disconnected(int ms)
{
    return tenro_WaitUntil([this] { return !is_Connected(); }, ms);
}

bool TScriptedPeer::wait_Frames(int n, int ms)
{
    return tenro_WaitUntil([this, n] { return frame_Count() >= n; }, ms);
}

QByteArray TScriptedPeer::take_Frame(int ms)
{
    if (!wait_Frames(m_Taken + 1, ms))
        return {};
    // The index moves only after a frame has arrived, so a timeout skips nothing.
    return m_Frames.value(m_Taken++);
}

std::unique_ptr<TTENRONETSERMessage> TScriptedPeer::take_Msg(int ms)
{
    const QByteArray f = take_Frame(ms);
    if (f.isEmpty())
        return nullptr;
    return std::make_unique<TTENRONETSERMessage>(f);
}

std::unique_ptr<TTENRONETSERMessage> TScriptedPeer::expect_Msg(int kind, int msgid, int ms)
{
    auto m = take_Msg(ms);
    // A message that does not match has already been taken; later calls go on with the one after
    // it.
    if (!m || m->MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED || m->get_MsgKind() != kind
        || m->get_Head_Operation() != msgid)
        return nullptr;
    return m;
}

bool TScriptedPeer::expect_Silence(int ms)
{
    const int before = frame_Count();
    tenro_WaitUntil([this, before] { return frame_Count() > before; }, ms);
    return frame_Count() == before;
}

void TScriptedPeer::send_Msg(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    send_Raw(ser_Message(kind, msgid, std::move(body))->create_NETMessage());
}

bool TScriptedPeer::wait_Delivered(int ms)
{
    // Both Qt's write buffer and the kernel's queue of unacknowledged bytes must be empty. That
    // means the other end's kernel has the data, not that its program has read it.
    return tenro_WaitUntil(
        [this] {
            int unacked = -1;
            return m_Conn && m_Conn->bytesToWrite() == 0
                   && ::ioctl(int(m_Conn->socketDescriptor()), SIOCOUTQ, &unacked) == 0 && unacked == 0;
        },
        ms);
}

void TScriptedPeer::send_Raw(const QByteArray &bytes)
{
    if (!m_Conn)
        return;
    m_Conn->write(bytes);
    m_Conn->flush();
}

void TScriptedPeer::close_Conn()
{
    // Closes only after pending writes have gone out, whereas abort in reset_Conn discards them.
    if (m_Conn)
        m_Conn->disconnectFromHost();
}

void TScriptedPeer::reset_Conn()
{
    if (m_Conn)
        m_Conn->abort();
}
