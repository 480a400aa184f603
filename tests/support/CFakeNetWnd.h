#pragma once

#include "CTenroNetRecvUtils.h"
#include "CTenroSktOut.h"
#include "INetMainWnd.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTcpSocket>
#include <functional>

// A recording stand-in for the main window's network side: a main and a query socket whose
// bytes go through the receive framing to the dispatcher. Installs itself in the context.
class TFakeNetWnd : public QObject, public INetMainWnd
{
    Q_OBJECT

public:
    struct TProgress
    {
        int msgid;
        qint64 msglen, held;
    };

    TFakeNetWnd();
    ~TFakeNetWnd() override;

    QTcpSocket m_Main, m_Qry;
    TTenroSktOut m_MainOut{&m_Main}, m_QryOut{&m_Qry};
    TTenroNetRecvUtils NetTrans_Util{this};

    // Dispatched messages as (kind, message id), errors as (message id, code).
    QList<QPair<int, int>> m_Dispatched;
    QList<QPair<int, int>> m_Errors;
    QList<QPair<int, QString>> m_Exceptions;
    QList<TProgress> m_Progress;
    // Runs before each message is dispatched (a test may open a nested loop here).
    std::function<void(TTENRONETSERMessage &)> m_BeforeDispatch;
    bool m_Dispatch = true;

    bool connect_Main(quint16 port, int ms = 5000);
    bool connect_Qry(quint16 port, int ms = 5000);

    INetOut *Client_Socket() override { return &m_MainOut; }
    INetOut *Client_Skt_Qry() override { return &m_QryOut; }
    INetOut *Client_Skt_Ext() override { return nullptr; }
    void opt_netcommand(TTENRONETSERMessage &msg) override;
    void show_MsgRecLength(int msgid, qint64 msglen, qint64 held) override;
    void opt_Error(int msgid, int code) override;
    void KZGlobExceptionHandler(std::exception_ptr err, int msgid) override;

private:
    INetMainWnd *m_Prev;
};
