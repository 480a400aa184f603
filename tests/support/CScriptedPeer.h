#pragma once

#include "CTENROSEROBJ.h"
#include "CWaitUntil.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

// The server's side of one exchange, on 127.0.0.1 with an ephemeral port. It reads the
// client's frames with the project's codec and sends what the test scripts.
class TScriptedPeer : public QObject
{
    Q_OBJECT

public:
    explicit TScriptedPeer(QObject *parent = nullptr);
    ~TScriptedPeer() override;

    bool start();
    quint16 port() const;
    bool wait_Connected(int ms = 5000);
    bool is_Connected() const;
    bool wait_Disconnected(int ms = 5000);

    // Frames the client sent, length prefix included, in order.
    int frame_Count() const { return int(m_Frames.size()); }
    QByteArray frame(int i) const { return m_Frames.value(i); }
    bool wait_Frames(int n, int ms = 5000);
    // The next frame not yet taken (raw or parsed); empty or null when none came in time.
    QByteArray take_Frame(int ms = 5000);
    std::unique_ptr<TTENRONETSERMessage> take_Msg(int ms = 5000);
    // The next frame, when it is a valid message of that kind and id; null otherwise.
    std::unique_ptr<TTENRONETSERMessage> expect_Msg(int kind, int msgid, int ms = 5000);
    // True when no further frame arrives within ms.
    bool expect_Silence(int ms = 200);

    void send_Msg(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body);
    // True once the client's system has taken in every byte sent so far (nothing of it waits to
    // be acknowledged); what the client program has read of it is for the caller to see.
    bool wait_Delivered(int ms = 5000);
    void send_Raw(const QByteArray &bytes);
    void close_Conn();
    // Drops the connection with a reset.
    void reset_Conn();

private:
    void on_NewConnection();
    void on_ReadyRead();

    QTcpServer m_Srv;
    QPointer<QTcpSocket> m_Conn;
    QByteArray m_Buf;
    QList<QByteArray> m_Frames;
    int m_Taken = 0;
};
