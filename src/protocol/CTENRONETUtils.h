#pragma once

#include "CTENROSEROBJ.h"

#include <QList>
#include <QStringList>

class INetOut;

// Value-type codes of request parameters: the wire tags of the kinds they become.
enum : int { NET_VT_BOOLEAN = 1, NET_VT_INTEGER = 2, NET_VT_STRING = 4 };

// Builds request frames from string parameters and writes them to a connection.
class TTENRONETUtils
{
public:
    static std::unique_ptr<TTENRONETSERIntegerObject> crt_MsgType(int tpval);
    static std::unique_ptr<TTENRONETSERSequenceObject> crt_MsgHead(int hdval);
    // One typed value from its text; null for an unknown code. Throws ENetConvertError
    // for an Integer parameter that is not a decimal 32-bit number.
    static std::unique_ptr<TTENRONETSERObject> crt_TypedValue(const QString &val, int valtype);

    // Body is the typed value itself; empty result for an unknown code.
    static QByteArray crt_NormMsg(int msgtp, int msghd, const QString &msgval, int valtype);
    // Body is a Sequence of the typed values; empty result when the lists are empty or differ in length.
    static QByteArray crt_NormMsg(int msgtp, int msghd, const QStringList &msgval, const QList<int> &valtype);

    static void do_SendMsg(INetOut *socketctrl, int msgtp, int msghd, const QString &msgval, int valtype);
    static void do_SendMsg(INetOut *socketctrl, int msgtp, int msghd, const QStringList &msgval,
                           const QList<int> &valtype);
    // The same on the main window's main connection.
    static void do_SendMsg(int msgtp, int msghd, const QString &msgval, int valtype);
    static void do_SendMsg(int msgtp, int msghd, const QStringList &msgval, const QList<int> &valtype);
    // Writes ready frame bytes to the main connection.
    static void do_SendBytes(const QByteArray &frame);

    static QString crt_SERBooleanStrPmt(bool booval) { return booval ? QStringLiteral("1") : QStringLiteral("0"); }

    // The main window's main connection, or null.
    static INetOut *get_MainSocket();
};
