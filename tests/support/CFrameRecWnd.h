#pragma once

#include "CTENROSEROBJ.h"
#include "INetMainWnd.h"
#include "INetOut.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Compact text of a wire value: I as a number, S quoted, B as T/F, N, Q as [a,b].
QString ser_Text(const TTENRONETSERObject *obj);
// "kind/head body" of a frame; "invalid" when it does not parse.
QString frame_Text(const QByteArray &frame);

// A main window whose main and query connections record the frames written to them and whose
// error display and exception handler record what they get ("error <id> <code>",
// "exception <id>"). Installs itself in the context while it lives.
class TFrameRecWnd : public INetMainWnd, public INetOut
{
public:
    TFrameRecWnd();
    ~TFrameRecWnd() override;
    TFrameRecWnd(const TFrameRecWnd &) = delete;
    TFrameRecWnd &operator=(const TFrameRecWnd &) = delete;

    QList<QByteArray> m_Frames;
    QStringList m_Errors;
    QStringList frame_Texts() const;

    void net_SendMsg(const QByteArray &frame) override { m_Frames.append(frame); }
    INetOut *Client_Socket() override { return this; }
    INetOut *Client_Skt_Qry() override { return this; }
    INetOut *Client_Skt_Ext() override { return nullptr; }
    void opt_netcommand(TTENRONETSERMessage &) override { }
    void show_MsgRecLength(int, qint64, qint64) override { }
    void opt_Error(int msgid, int code) override { m_Errors << QStringLiteral("error %1 %2").arg(msgid).arg(code); }
    void KZGlobExceptionHandler(std::exception_ptr, int msgid) override
    {
        m_Errors << QStringLiteral("exception %1").arg(msgid);
    }

private:
    INetMainWnd *m_Prev;
};
