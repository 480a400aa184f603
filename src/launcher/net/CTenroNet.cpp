#include "ITenroNet.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
class TTcpLink : public ITenroTcpLink
{
public:
    TTcpLink(QObject *parent, Events ev) : m_skt(new QTcpSocket(parent)), m_ev(std::move(ev))
    {
        QTcpSocket *s = m_skt;
        QObject::connect(s, &QTcpSocket::connected, s, [this] { fire(m_ev.connected); });
        QObject::connect(s, &QTcpSocket::readyRead, s, [this] { fire(m_ev.readyRead); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this] { fire(m_ev.disconnected); });
        QObject::connect(s, &QTcpSocket::errorOccurred, s, [this](QAbstractSocket::SocketError err) {
            if (err != QAbstractSocket::RemoteHostClosedError)
                fire(m_ev.failed);
        });
    }
    ~TTcpLink() override
    {
        // The socket goes with the link; its last signals (the abort's) must not call back.
        if (m_skt) {
            m_skt->disconnect();
            m_skt->abort();
            delete m_skt;
        }
    }

    void net_SendMsg(const QByteArray &frame) override
    {
        if (is_Connected())
            m_skt->write(frame);
    }
    void connect_ToHost(const QString &host, quint16 port) override
    {
        if (m_skt)
            m_skt->connectToHost(host, port);
    }
    bool is_Connected() const override { return m_skt && m_skt->state() == QAbstractSocket::ConnectedState; }
    bool is_Unconnected() const override { return !m_skt || m_skt->state() == QAbstractSocket::UnconnectedState; }
    QByteArray read_All() override { return m_skt ? m_skt->readAll() : QByteArray(); }
    void flush_AndClose() override
    {
        if (!m_skt)
            return;
        m_skt->flush();
        m_skt->disconnectFromHost();
    }
    void abort() override
    {
        if (m_skt)
            m_skt->abort();
    }
    QString error_String() const override { return m_skt ? m_skt->errorString() : QString(); }

private:
    static void fire(const std::function<void()> &f)
    {
        if (f)
            f();
    }

    QPointer<QTcpSocket> m_skt;
    Events m_ev;
};

class TLocalServer : public ITenroLocalServer
{
public:
    explicit TLocalServer(std::function<void(const QByteArray &)> onRequest) : m_onRequest(std::move(onRequest))
    {
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
            while (QLocalSocket *s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
                    const QByteArray got = s->readAll();
                    s->disconnectFromServer();
                    if (m_onRequest)
                        m_onRequest(got);
                });
            }
        });
    }
    bool listen(const QString &name, bool userOnly, QString *err)
    {
        if (userOnly)
            m_server.setSocketOptions(QLocalServer::UserAccessOption);
        // A program that died leaves its socket file behind; the caller's lock says we are the only one now.
        if (!m_server.listen(name)) {
            QLocalServer::removeServer(name);
            if (!m_server.listen(name)) {
                if (err)
                    *err = m_server.errorString();
                return false;
            }
        }
        return true;
    }
    bool is_Listening() const override { return m_server.isListening(); }

private:
    QLocalServer m_server;
    std::function<void(const QByteArray &)> m_onRequest;
};

// The launcher's sockets over Qt Network.
class TTenroNet : public ITenroNet
{
public:
    std::unique_ptr<ITenroTcpLink> make_TcpLink(QObject *parent, ITenroTcpLink::Events events) override
    {
        return std::make_unique<TTcpLink>(parent, std::move(events));
    }
    std::unique_ptr<ITenroLocalServer> listen_Local(const QString &name, bool userOnly,
                                                    std::function<void(const QByteArray &)> onRequest,
                                                    QString *err) override;
    void send_Local(const QString &name, const QByteArray &request, QObject *ctx, std::function<void(bool)> done,
                    int timeoutMs) override;
};
} // namespace

std::unique_ptr<ITenroLocalServer> TTenroNet::listen_Local(const QString &name, bool userOnly,
                                                           std::function<void(const QByteArray &)> onRequest,
                                                           QString *err)
{
    auto server = std::make_unique<TLocalServer>(std::move(onRequest));
    if (!server->listen(name, userOnly, err))
        return nullptr;
    return server;
}

void TTenroNet::send_Local(const QString &name, const QByteArray &request, QObject *ctx, std::function<void(bool)> done,
                           int timeoutMs)
{
    auto *s = new QLocalSocket(ctx);
    auto finished = std::make_shared<bool>(false);
    auto finish = [s, finished, done](bool ok) {
        if (*finished)
            return;
        *finished = true;
        s->abort();
        s->deleteLater();
        done(ok);
    };
    QObject::connect(s, &QLocalSocket::connected, s, [s, request] { s->write(request); });
    QObject::connect(s, &QLocalSocket::bytesWritten, s, [s, finish] {
        if (s->bytesToWrite() == 0)
            finish(true);
    });
    QObject::connect(s, &QLocalSocket::errorOccurred, s, [finish] { finish(false); });
    QTimer::singleShot(timeoutMs, s, [finish] { finish(false); });
    s->connectToServer(name);
}

extern "C" Q_DECL_EXPORT ITenroNet *tenro_MakeNet()
{
    static TTenroNet net;
    return &net;
}
