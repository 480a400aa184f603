#include "CTenroRaiseLink.h"
#include "CLauncherLog.h"
#include "CTenroLaunchLib.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace tenro_raiselink {
const QByteArray REQUEST = QByteArrayLiteral("raise\n");
} // namespace tenro_raiselink

QString TTenroRaiseLink::get_LinkName(const QString &folder)
{
    // In the installation's runtime folder when only its user may enter it: the socket then needs
    // no access option of its own, whose set-up (a temporary folder made and removed) can wait
    // for the disk. Otherwise a name of the installation, with the user's access option.
    if (const QString dir = TTenroLaunchLib::privateRuntimeFolder(folder); !dir.isEmpty())
        return dir + QStringLiteral("/raise");
    const QByteArray h = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("tenro-hall-") + QString::fromLatin1(h);
}

TTenroRaiseLink::TTenroRaiseLink(const QString &folder, std::function<void()> onRaise, QObject *parent)
    : QObject(parent), m_server(new QLocalServer(this)), m_onRaise(std::move(onRaise))
{
    const QString name = get_LinkName(folder);
    if (!QDir::isAbsolutePath(name))
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A launcher that died leaves its socket file behind; the lock says we are the only one now.
    if (!m_server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!m_server->listen(name))
            qCWarning(lcLauncher) << "the raise link cannot listen:" << m_server->errorString();
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // Only the one request is understood; anything else closes the link.
                const QByteArray got = s->readAll();
                if (got.startsWith(tenro_raiselink::REQUEST.trimmed()) && m_onRaise)
                    m_onRaise();
                s->disconnectFromServer();
            });
        }
    });
}

bool TTenroRaiseLink::is_Listening() const
{
    return m_server->isListening();
}

void TTenroRaiseLink::ask_Raise(const QString &folder, QObject *ctx, std::function<void(bool)> done, int timeoutMs)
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
    QObject::connect(s, &QLocalSocket::connected, s, [s] { s->write(tenro_raiselink::REQUEST); });
    QObject::connect(s, &QLocalSocket::bytesWritten, s, [s, finish] {
        if (s->bytesToWrite() == 0)
            finish(true);
    });
    QObject::connect(s, &QLocalSocket::errorOccurred, s, [finish] { finish(false); });
    QTimer::singleShot(timeoutMs, s, [finish] { finish(false); });
    s->connectToServer(get_LinkName(folder));
}
