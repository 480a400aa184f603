#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "CKZHanvoGmTmMng.h"

class TTENRONETSERObject;
class TTENRONETSERMessage;

// The draughts messages, declared in one table (one row per message class) and coded by the
// layouts written in the rows.
//
// Layouts: I Integer, S String, B Boolean; C the consultation record (a Sequence of 14 items,
// IIIIIIIIBBIIII); L a string list (a Sequence of Strings, cut at the first item that is not
// one). A layout of one item is carried as the bare value, a longer one as a Sequence; items
// after the layout's last one are ignored. On sending, B is false for "0" and true for any
// other text.

// One decoded value.
struct TPDVal
{
    int32_t i = 0;
    bool b = false;
    QString s;
    QStringList list;
    TKZQXNGmConsule cs;
};
using TPDVals = std::vector<TPDVal>;
using TPDCall = void (*)(const TPDVals &v);

struct TPDMsgDecl
{
    const char *name;
    int trsid;   // 0: only receives
    int sndhead; // kind 0
    const char *sndlayout;
    int rchead; // kind 1; 0: only sends
    const char *rclayout;
    TPDCall call;
};

// The message classes of the family, one row each.
inline constexpr int PD_MSG_COUNT = 36;
std::span<const TPDMsgDecl> pd_MsgDecls();
const TPDMsgDecl *pd_FindSend(int trsid);
const TPDMsgDecl *pd_FindRec(int head);

// Registers every class with the dispatcher.
void reg_PDTrs();

class TKZPDMsgCodec
{
public:
    // Checks a body against a receive layout; false (with the reason) when an item is missing
    // or of another kind.
    static bool decode(const char *layout, const TTENRONETSERObject *body, TPDVals &out, QString *why = nullptr);
    // Decodes one received message of the row and hands it on; always 0.
    static int receive(const TPDMsgDecl &d, const TTENRONETSERMessage &msg);
    // The request's frame, empty when it cannot be built (with the reason).
    static QByteArray build(const TPDMsgDecl &d, const QStringList &p, QString *why = nullptr);
    // Builds and writes a request on the main connection; false when nothing was written. A
    // request that cannot be built is logged and counted.
    static bool send(const TPDMsgDecl &d, const QStringList &p);

    // Requests that could not be built since start, and the last such request id.
    static int get_UnbuiltCount();
    static int get_LastUnbuiltId();
};
