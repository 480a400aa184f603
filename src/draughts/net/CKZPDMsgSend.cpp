/*
 * Turns declared draughts requests into message frames and hands them to the main connection.
 * reg_PDTrs gives the dispatcher one bean maker for each declaration and has to run before the
 * dispatcher can create these beans. A bean passes outgoing parameters to TKZPDMsgCodec::send,
 * which builds the frame and sends it, and incoming messages to TKZPDMsgCodec::receive. Requests
 * that cannot be built are logged and tallied in unbuilt(), which the two getters read.
 */
#include "CDraughtsLog.h"
#include "CKZNetTRANSOBJPD.h"

#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENROSEROBJ.h"

#include <utility>

// Building requests by the layouts of the rows, the message classes and their registration: the
// part of the family that reaches the dispatcher and the main connection.

namespace pdnet_send {

// Filled by send when build yields no frame; a request dropped for lack of a connection is not
// counted.
struct TUnbuilt
{
    int count = 0;
    int last = 0;
};

TUnbuilt &unbuilt()
{
    static TUnbuilt u;
    return u;
}

// Converts one parameter by its layout letter. On failure it returns null and puts the reason in
// why: "12a" under 'I' is refused, while under 'B' any text but "0" counts as true.
std::unique_ptr<TTENRONETSERObject> build_Item(char c, const QString &v, QString &why)
{
    switch (c) {
    case 'I': {
        bool ok = false;
        const int n = v.toInt(&ok, 10);
        if (!ok) {
            why = QStringLiteral("\"%1\" is not a number").arg(v);
            return nullptr;
        }
        return ser_Int(n);
    }
    case 'B': return ser_Bool(v != QLatin1String("0"));
    case 'S': return ser_Str(v);
    default: why = QStringLiteral("bad layout at '%1'").arg(QLatin1Char(c)); return nullptr;
    }
}

class TKZPDMsg : public TTENRONETTransActionBean
{
public:
    explicit TKZPDMsg(const TPDMsgDecl &d) : m_D(d) { }
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        return m_D.rchead ? TKZPDMsgCodec::receive(m_D, recmsg) : 0;
    }
    void do_SendTrs(const QStringList &parmeters) override
    {
        if (m_D.trsid)
            TKZPDMsgCodec::send(m_D, parmeters);
    }

private:
    // Held by reference, so the declaration must outlive the bean.
    const TPDMsgDecl &m_D;
};

// The index is a template argument, so each declaration gets a plain function pointer that needs
// no captured state.
template <size_t N> std::unique_ptr<TTENRONETTransActionBean> make_Msg()
{
    return std::make_unique<TKZPDMsg>(pd_MsgDecls()[N]);
}

template <size_t... N> void reg_All(std::index_sequence<N...>)
{
    constexpr TTrsBeanMaker makers[] = {&make_Msg<N>...};
    const auto decls = pd_MsgDecls();
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t k = 0; k < decls.size() && k < sizeof...(N); ++k) {
        if (decls[k].trsid)
            TTENRONETTransActionRoot::reg_SendTrs(decls[k].trsid, makers[k]);
        // Only what the server sends (kind 1) has a class: the request heads are not ours to read.
        if (decls[k].rchead)
            TTENRONETTransActionRoot::reg_RecTrs(1, decls[k].rchead, makers[k]);
    }
}

} // namespace pdnet_send

void reg_PDTrs()
{
    pdnet_send::reg_All(std::make_index_sequence<PD_MSG_COUNT>());
}

QByteArray TKZPDMsgCodec::build(const TPDMsgDecl &d, const QStringList &p, QString *why)
{
    QString w;
    QByteArray frame;
    // One layout letter stands for one parameter: a layout "ISB" would need three.
    const int need = d.sndlayout ? int(strlen(d.sndlayout)) : 0;
    if (!d.trsid || need == 0) {
        w = QStringLiteral("the class only receives");
    } else if (p.size() != need) {
        w = QStringLiteral("%1 parameters, needs %2").arg(p.size()).arg(need);
    } else if (need == 1) {
        // A single parameter is the message body itself; two or more are wrapped in a sequence
        // object.
        if (auto body = pdnet_send::build_Item(d.sndlayout[0], p[0], w))
            frame = ser_Message(0, d.sndhead, std::move(body))->create_NETMessage();
    } else {
        auto seq = std::make_unique<TTENRONETSERSequenceObject>();
        bool ok = true;
        for (int k = 0; k < need && ok; ++k) {
            auto item = pdnet_send::build_Item(d.sndlayout[k], p[k], w);
            // The first bad parameter ends the loop, and the reason names its index counted from
            // 0.
            ok = item != nullptr;
            if (ok)
                seq->add(std::move(item));
            else
                w = QStringLiteral("parameter %1 ").arg(k) + w;
        }
        if (ok)
            frame = ser_Message(0, d.sndhead, std::move(seq))->create_NETMessage();
    }
    if (why)
        *why = w;
    return frame;
}

bool TKZPDMsgCodec::send(const TPDMsgDecl &d, const QStringList &p)
{
    QString why;
    const QByteArray frame = build(d, p, &why);
    // An empty frame is the sign of failure. It is tested before the connection, so a bad request
    // is counted even when offline.
    if (frame.isEmpty()) {
        auto &u = pdnet_send::unbuilt();
        ++u.count;
        u.last = d.trsid;
        qCWarning(lcDraughts).noquote() << "request" << d.trsid << d.name << "not sent:" << why;
        return false;
    }
    if (!TTENRONETUtils::get_MainSocket()) {
        qCDebug(lcDraughts) << "request" << d.trsid << "not sent: no connection";
        return false;
    }
    // True means that the frame was handed to do_SendBytes, not that the server has it.
    TTENRONETUtils::do_SendBytes(frame);
    return true;
}

int TKZPDMsgCodec::get_UnbuiltCount()
{
    return pdnet_send::unbuilt().count;
}

int TKZPDMsgCodec::get_LastUnbuiltId()
{
    return pdnet_send::unbuilt().last;
}
