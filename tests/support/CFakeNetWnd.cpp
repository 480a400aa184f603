/*
 * Passes the bytes arriving on either socket to the one framer NetTrans_Util, which is given this
 * object as its window, and logs each callback in arrival order. The constructor saves the
 * context's current window and takes its place. The destructor puts the saved one back, so nested
 * instances must go in reverse order of creation.
 */
#include "CFakeNetWnd.h"
#include "CScriptedPeer.h"
#include "CTENRONETTransActionRoot.h"

#include "CTenroContext.h"

#include <QHostAddress>

TFakeNetWnd::TFakeNetWnd() : m_Prev(tenroCtx().NET_MAINWND)
{
    tenroCtx().NET_MAINWND = this;
    for (QTcpSocket *s : {&m_Main, &m_Qry})
        connect(s, &QTcpSocket::readyRead, this, [this, s] { NetTrans_Util.trs_NetReceive(s->readAll()); });
}

TFakeNetWnd::~TFakeNetWnd()
{
    // NetTrans_Util is declared after the sockets and so destroyed before them; they are closed
    // while it still exists.
    m_Main.abort();
    m_Qry.abort();
    tenroCtx().NET_MAINWND = m_Prev;
}

static bool connect_To(QTcpSocket &s, quint16 port, int ms)
{
    s.connectToHost(QHostAddress::LocalHost, port);
    return tenro_WaitUntil([&s] { return s.state() == QAbstractSocket::ConnectedState; }, ms);
}

bool TFakeNetWnd::connect_Main(quint16 port, int ms)
{
    return connect_To(m_Main, port, ms);
}

bool TFakeNetWnd::connect_Qry(quint16 port, int ms)
{
    return connect_To(m_Qry, port, ms);
}

void TFakeNetWnd::opt_netcommand(TTENRONETSERMessage &msg)
{
    // Logged ahead of the hook, so a message counts even when m_Dispatch is false.
    m_Dispatched.append({msg.get_MsgKind(), msg.get_Head_Operation()});
    if (m_BeforeDispatch)
        m_BeforeDispatch(msg);
    if (m_Dispatch)
        TTENRONETTransActionRoot::do_ReceiveTrs(msg);
}

void TFakeNetWnd::show_MsgRecLength(int msgid, qint64 msglen, qint64 held)
{
    m_Progress.append({msgid, msglen, held});
}

void TFakeNetWnd::opt_Error(int msgid, int code)
{
    m_Errors.append({msgid, code});
}

void TFakeNetWnd::KZGlobExceptionHandler(std::exception_ptr err, int msgid)
{
    QString what = QStringLiteral("unknown");
    try {
        std::rethrow_exception(err);
    } catch (const std::exception &e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    m_Exceptions.append({msgid, what});
}
