/*
 * Turns string parameters into typed values, wraps them with kind and head into a frame, and
 * writes the frame to a connection. The do_SendMsg forms all build through crt_NormMsg and write
 * through send_Frame; those without a connection argument look up the main one on each call. An
 * empty frame means nothing could be built and is dropped silently.
 */
#include "CTENRONETUtils.h"
#include "CNetErrors.h"
#include "INetMainWnd.h"
#include "INetOut.h"

#include "CTenroContext.h"

std::unique_ptr<TTENRONETSERIntegerObject> TTENRONETUtils::crt_MsgType(int tpval)
{
    return std::make_unique<TTENRONETSERIntegerObject>(tpval);
}

std::unique_ptr<TTENRONETSERSequenceObject> TTENRONETUtils::crt_MsgHead(int hdval)
{
    return ser_Seq(ser_Int(hdval));
}

// Boolean is false for exactly "0", so "" and "00" are true. For Integer, "-12" passes, while "",
// "3.5" and "2147483648" throw.
std::unique_ptr<TTENRONETSERObject> TTENRONETUtils::crt_TypedValue(const QString &val, int valtype)
{
    switch (valtype) {
    case NET_VT_BOOLEAN: return ser_Bool(val != QLatin1String("0"));
    case NET_VT_INTEGER: {
        bool ok = false;
        const int v = val.toInt(&ok, 10);
        if (!ok)
            throw ENetConvertError("Integer parameter is not a decimal number");
        return ser_Int(v);
    }
    case NET_VT_STRING: return ser_Str(val);
    default: return nullptr;
    }
}

QByteArray TTENRONETUtils::crt_NormMsg(int msgtp, int msghd, const QString &msgval, int valtype)
{
    auto body = crt_TypedValue(msgval, valtype);
    if (!body)
        return {};
    return ser_Message(msgtp, msghd, std::move(body))->create_NETMessage();
}

QByteArray TTENRONETUtils::crt_NormMsg(int msgtp, int msghd, const QStringList &msgval, const QList<int> &valtype)
{
    if (msgval.isEmpty() || msgval.size() != valtype.size())
        return {};
    auto body = std::make_unique<TTENRONETSERSequenceObject>();
    body->the_value.reserve(size_t(msgval.size()));
    // An unknown code yields null and adds no item. A bad number throws out of the loop, before
    // any frame exists.
    for (qsizetype i = 0; i < msgval.size(); ++i)
        if (auto v = crt_TypedValue(msgval[i], valtype[i]))
            body->add(std::move(v));
    return ser_Message(msgtp, msghd, std::move(body))->create_NETMessage();
}

// Without a connection the frame is discarded and the caller is not told.
static void send_Frame(INetOut *socketctrl, const QByteArray &frame)
{
    if (socketctrl && !frame.isEmpty())
        socketctrl->net_SendMsg(frame);
}

void TTENRONETUtils::do_SendMsg(INetOut *socketctrl, int msgtp, int msghd, const QString &msgval, int valtype)
{
    // The frame is built before the connection is checked, so a bad number throws even when there
    // is no connection.
    send_Frame(socketctrl, crt_NormMsg(msgtp, msghd, msgval, valtype));
}

void TTENRONETUtils::do_SendMsg(INetOut *socketctrl, int msgtp, int msghd, const QStringList &msgval,
                                const QList<int> &valtype)
{
    send_Frame(socketctrl, crt_NormMsg(msgtp, msghd, msgval, valtype));
}

void TTENRONETUtils::do_SendMsg(int msgtp, int msghd, const QString &msgval, int valtype)
{
    do_SendMsg(get_MainSocket(), msgtp, msghd, msgval, valtype);
}

void TTENRONETUtils::do_SendMsg(int msgtp, int msghd, const QStringList &msgval, const QList<int> &valtype)
{
    do_SendMsg(get_MainSocket(), msgtp, msghd, msgval, valtype);
}

void TTENRONETUtils::do_SendBytes(const QByteArray &frame)
{
    send_Frame(get_MainSocket(), frame);
}

// Null both without a main window and when the window has no connection; send_Frame accepts
// either.
INetOut *TTENRONETUtils::get_MainSocket()
{
    INetMainWnd *wnd = tenroCtx().NET_MAINWND;
    return wnd ? wnd->Client_Socket() : nullptr;
}
