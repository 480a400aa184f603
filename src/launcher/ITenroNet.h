#pragma once
#include "INetOut.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QObject;

// The launcher's connections. Qt Network and the libraries under it (Kerberos, the proxy
// resolver) live in the module TenroNet.so beside the program (TTenroNetModule), loaded once the
// login dialog is on screen rather than before the first window of every start.

// The hall connection. Its frames go out through INetOut, only while it is connected.
class ITenroTcpLink : public INetOut
{
public:
    // What the connection tells; each runs on the thread that made the link.
    struct Events
    {
        std::function<void()> connected, readyRead, disconnected;
        // Any failure but the peer's closing, which comes as disconnected.
        std::function<void()> failed;
    };

    virtual void connect_ToHost(const QString &host, quint16 port) = 0;
    virtual bool is_Connected() const = 0;
    virtual bool is_Unconnected() const = 0;
    virtual QByteArray read_All() = 0;
    // Writes what is pending, then closes once it has left.
    virtual void flush_AndClose() = 0;
    virtual void abort() = 0;
    virtual QString error_String() const = 0;
};

// A listening local socket; it listens for as long as it lives.
class ITenroLocalServer
{
public:
    virtual ~ITenroLocalServer() = default;
    virtual bool is_Listening() const = 0;
};

class ITenroNet
{
public:
    virtual ~ITenroNet() = default;
    // A link whose socket is a child of parent (made and used on parent's thread).
    virtual std::unique_ptr<ITenroTcpLink> make_TcpLink(QObject *parent, ITenroTcpLink::Events events) = 0;
    // Listens on name (an absolute path, or a name in the system's folder: userOnly then limits it
    // to the user). A socket file left by a program that died is taken over. Each connection's
    // first bytes go to onRequest, then the connection is closed. Null, with err set, on failure.
    virtual std::unique_ptr<ITenroLocalServer> listen_Local(const QString &name, bool userOnly,
                                                            std::function<void(const QByteArray &)> onRequest,
                                                            QString *err) = 0;
    // Connects to name and writes request; done(true) once it is written, done(false) when
    // nobody listens or after timeoutMs. Lives with ctx; needs the event loop.
    virtual void send_Local(const QString &name, const QByteArray &request, QObject *ctx,
                            std::function<void(bool)> done, int timeoutMs) = 0;
};

// The module's one entry.
extern "C" ITenroNet *tenro_MakeNet();
