#include "CTenroNetModule.h"
#include "CLauncherLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>

namespace {
// Stands in for a module that did not load.
class TNoNet : public ITenroNet
{
public:
    explicit TNoNet(QString why) : m_why(std::move(why)) { }

    std::unique_ptr<ITenroTcpLink> make_TcpLink(QObject *parent, ITenroTcpLink::Events events) override
    {
        return std::make_unique<TNoLink>(parent, std::move(events), m_why);
    }
    std::unique_ptr<ITenroLocalServer> listen_Local(const QString &, bool, std::function<void(const QByteArray &)>,
                                                    QString *err) override
    {
        if (err)
            *err = m_why;
        return nullptr;
    }
    void send_Local(const QString &, const QByteArray &, QObject *ctx, std::function<void(bool)> done, int) override
    {
        QTimer::singleShot(0, ctx, [done] { done(false); });
    }

private:
    class TNoLink : public ITenroTcpLink
    {
    public:
        TNoLink(QObject *parent, Events ev, QString why) : m_ctx(parent), m_ev(std::move(ev)), m_why(std::move(why)) { }
        void net_SendMsg(const QByteArray &) override { }
        void connect_ToHost(const QString &, quint16) override
        {
            // As a socket does: the failure comes from the event loop, never inside the call.
            QTimer::singleShot(0, m_ctx, [f = m_ev.failed] {
                if (f)
                    f();
            });
        }
        bool is_Connected() const override { return false; }
        bool is_Unconnected() const override { return true; }
        QByteArray read_All() override { return {}; }
        void flush_AndClose() override { }
        void abort() override { }
        QString error_String() const override { return m_why; }

    private:
        QObject *m_ctx;
        Events m_ev;
        QString m_why;
    };

    QString m_why;
};
} // namespace

ITenroNet &TTenroNetModule::net()
{
    static ITenroNet *const loaded = []() -> ITenroNet * {
        QLibrary lib(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(FILE_NAME)));
        using Make = ITenroNet *(*)();
        if (const auto make = reinterpret_cast<Make>(lib.resolve("tenro_MakeNet")))
            return make();
        const QString why = lib.errorString();
        qCWarning(lcLauncher) << "no network module:" << why;
        return new TNoNet(why);
    }();
    return *loaded;
}
