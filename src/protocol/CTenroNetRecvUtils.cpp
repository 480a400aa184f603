#include "CTenroNetRecvUtils.h"
#include "CProtocolLog.h"
#include "INetMainWnd.h"

#include "CSharedLog.h"

#include <QPointer>
#include <chrono>
#include <algorithm>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QtEndian>

namespace netrecv {
// The arrival of the message being handled (-1: none).
int64_t g_Arrived = -1;

int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
// The buffer is kept for the next frames up to this size; a larger one is given back.
constexpr qsizetype KEEP_BufCapacity = 1024 * 1024;
// A frame this long that fills the buffer is handed to its message as it is: no copy.
constexpr qsizetype SHARE_FrameMin = 64 * 1024;
} // namespace netrecv

int64_t tenro_MsgAgeMs()
{
    return netrecv::g_Arrived < 0 ? 0 : std::max<int64_t>(0, netrecv::steadyMs() - netrecv::g_Arrived);
}

TTenroNetRecvUtils::TTenroNetRecvUtils(INetMainWnd *owner, QObject *parent) : QObject(parent), m_Owner(owner)
{
}

TTenroNetRecvUtils::~TTenroNetRecvUtils() = default;

bool TTenroNetRecvUtils::trs_NetReceive(const QByteArray &rcbyte)
{
    return trs_NetReceive(rcbyte.constData(), rcbyte.size());
}

bool TTenroNetRecvUtils::trs_NetReceive(const char *rcbyte, qsizetype btlength)
{
    if (m_Broken)
        return false;
    if (!rcbyte || btlength <= 0)
        return true;
    m_ReadAt = netrecv::steadyMs();
    if (get_HeldBytes() > 0) {
        S_MsgBytes.append(rcbyte, btlength);
        split_NetFrames();
    } else {
        // Nothing held: cut the frames straight out of the read and keep only the tail.
        const qsizetype used = cut_Frames(rcbyte, btlength);
        if (!m_Broken && used < btlength) {
            // Only the bytes that came are held: an announced length reserves nothing.
            S_MsgBytes.resize(0);
            m_Head = 0;
            S_MsgBytes.append(rcbyte + used, btlength - used);
        }
    }
    m_ReadAt = -1;
    if (m_Broken) {
        set_Broken();
        return false;
    }
    post_Drain();
    return true;
}

void TTenroNetRecvUtils::split_NetFrames()
{
    const qsizetype used = cut_Frames(S_MsgBytes.constData() + m_Head, get_HeldBytes());
    if (m_Broken) {
        set_Broken();
        return;
    }
    m_Head += used;
    if (m_Head == S_MsgBytes.size()) {
        // The buffer is kept for the next frames unless a long frame grew it or a message
        // shares it.
        if (S_MsgBytes.capacity() > netrecv::KEEP_BufCapacity || !S_MsgBytes.isDetached())
            S_MsgBytes = QByteArray();
        else
            S_MsgBytes.resize(0);
        m_Head = 0;
        return;
    }
    if (m_Head > 0) {
        S_MsgBytes.remove(0, m_Head);
        m_Head = 0;
    }
}

// Parses every whole frame at p; returns the bytes consumed.
qsizetype TTenroNetRecvUtils::cut_Frames(const char *p, qsizetype n)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype held = n - pos;
        if (held < 4)
            break;
        const char *f = p + pos;
        // Read unsigned: a length with its top bit set must not turn into a step backwards.
        const quint32 len = qFromBigEndian<quint32>(f);
        if (held >= 32 && m_Owner)
            m_Owner->show_MsgRecLength(qFromBigEndian<qint32>(f + 28), qint64(len), qint64(held - 4));
        if (len > MAX_NetFrameLen) {
            m_Broken = true;
            break;
        }
        const qsizetype whole = qsizetype(len) + 4;
        if (whole > held)
            break;
        // A length of 0 to 4 still moves on by its 4-byte prefix; the frame is dropped.
        std::unique_ptr<TTENRONETSERMessage> msg;
        const bool inBuf = p >= S_MsgBytes.constData() && p < S_MsgBytes.constData() + S_MsgBytes.size();
        if (inBuf && whole >= netrecv::SHARE_FrameMin)
            msg = std::make_unique<TTENRONETSERMessage>(S_MsgBytes, f - S_MsgBytes.constData(), whole);
        else
            msg = TTENRONETSERMessage::crt_FromFrame(f, whole);
        pos += whole;
        m_CutBytes += whole;
        if (msg->MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED)
            add_NetMsg(std::move(msg));
        else
            Q_EMIT sig_FrameUnread();
    }
    return pos;
}

void TTenroNetRecvUtils::set_Broken()
{
    S_MsgBytes = QByteArray();
    m_Head = 0;
    // Messages cut before the bad prefix are still delivered.
    post_Drain();
    Q_EMIT sig_StreamBroken();
}

void TTenroNetRecvUtils::add_NetMsg(std::unique_ptr<TTENRONETSERMessage> msg)
{
    if (!msg)
        return;
    MSG_Queue.push_back(std::move(msg));
    MSG_Arrived.push_back(m_ReadAt >= 0 ? m_ReadAt : netrecv::steadyMs());
}

int TTenroNetRecvUtils::get_QueueCount() const
{
    return int(MSG_Queue.size());
}

void TTenroNetRecvUtils::set_Held(bool held)
{
    m_Held = held;
    if (!held)
        post_Drain();
}

void TTenroNetRecvUtils::post_Drain()
{
    if (m_Held || Is_OpeMsgIng || m_DrainPosted || MSG_Queue.empty())
        return;
    m_DrainPosted = true;
    QMetaObject::invokeMethod(this, &TTenroNetRecvUtils::opt_NetMsgQueue, Qt::QueuedConnection);
}

void TTenroNetRecvUtils::opt_NetMsgQueue()
{
    m_DrainPosted = false;
    if (Is_OpeMsgIng)
        return;
    Is_OpeMsgIng = true;
    // A handler may close the connection and free this instance.
    const QPointer<TTenroNetRecvUtils> alive(this);
    // A handler may hold the rest back (set_Held): they stay queued in order.
    while (!MSG_Queue.empty() && !m_Held) {
        std::unique_ptr<TTENRONETSERMessage> msg = std::move(MSG_Queue.front());
        MSG_Queue.pop_front();
        const int64_t arrived = MSG_Arrived.empty() ? netrecv::steadyMs() : MSG_Arrived.front();
        if (!MSG_Arrived.empty())
            MSG_Arrived.pop_front();
        if (!m_Owner)
            continue;
        // The handler may run a nested event loop: bytes arriving meanwhile queue behind.
        const int64_t outer = std::exchange(netrecv::g_Arrived, arrived);
        try {
            m_Owner->opt_netcommand(*msg);
        } catch (...) {
            // The dispatcher reports its own exceptions; nothing else may stop the drain.
            qCWarning(lcProtocol) << "handling message" << msg->get_Head_Operation() << "of kind" << msg->get_MsgKind()
                                  << "failed:" << tenro_ErrWhat();
        }
        netrecv::g_Arrived = outer;
        if (!alive)
            return;
    }
    Is_OpeMsgIng = false;
    if (std::exchange(m_CutBytes, 0) >= GIVE_BackAfter) {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

void TTenroNetRecvUtils::reSet_NetMsgQuene()
{
    MSG_Queue.clear();
    MSG_Arrived.clear();
    S_MsgBytes = QByteArray();
    m_Head = 0;
    Is_OpeMsgIng = false;
    m_Broken = false;
    m_Held = false;
}
