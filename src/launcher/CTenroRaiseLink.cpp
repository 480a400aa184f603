#include "CTenroRaiseLink.h"
#include "CLauncherLog.h"
#include "CTenroLaunchLib.h"
#include "CTenroNetModule.h"

#include <QCryptographicHash>
#include <QDir>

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

TTenroRaiseLink::TTenroRaiseLink(const QString &folder, std::function<void()> onRaise)
{
    const QString name = get_LinkName(folder);
    QString err;
    m_server = TTenroNetModule::net().listen_Local(
        name, !QDir::isAbsolutePath(name),
        [onRaise = std::move(onRaise)](const QByteArray &got) {
            // Only the one request is understood; anything else just closes the link.
            if (got.startsWith(tenro_raiselink::REQUEST.trimmed()) && onRaise)
                onRaise();
        },
        &err);
    if (!m_server)
        qCWarning(lcLauncher) << "the raise link cannot listen:" << err;
}

TTenroRaiseLink::~TTenroRaiseLink() = default;

bool TTenroRaiseLink::is_Listening() const
{
    return m_server && m_server->is_Listening();
}

void TTenroRaiseLink::ask_Raise(const QString &folder, QObject *ctx, std::function<void(bool)> done, int timeoutMs)
{
    TTenroNetModule::net().send_Local(get_LinkName(folder), tenro_raiselink::REQUEST, ctx, std::move(done), timeoutMs);
}
