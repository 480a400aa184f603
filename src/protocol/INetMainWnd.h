#pragma once

#include <QtGlobal>
#include <exception>

class INetOut;
class TTENRONETSERMessage;

// What the protocol core needs of the main window: its connections, the error display,
// the exception handler and the sink of the receive queue.
class INetMainWnd
{
public:
    virtual ~INetMainWnd() = default;

    // Main game connection, port-query connection and extended connection; null when absent.
    virtual INetOut *Client_Socket() = 0;
    virtual INetOut *Client_Skt_Qry() = 0;
    virtual INetOut *Client_Skt_Ext() = 0;

    // A received message, in arrival order; the receive queue frees it afterwards.
    virtual void opt_netcommand(TTENRONETSERMessage &msg) = 0;
    // Progress of a long frame: message id, announced length, bytes held minus 4.
    // Called while the receive buffer is being cut: it must not feed bytes back in.
    virtual void show_MsgRecLength(int msgid, qint64 msglen, qint64 held) = 0;
    // An error reply or an error result of a message class (codes 1 to 99998).
    virtual void opt_Error(int msgid, int code) = 0;
    // An exception raised while a received message was handled.
    virtual void KZGlobExceptionHandler(std::exception_ptr err, int msgid) = 0;
};
