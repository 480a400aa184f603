#include "CTenroNetRecvUtils.h"
#include "CProtocolLog.h"
#include "INetMainWnd.h"

#include "CSharedLog.h"

#include <QPointer>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QtEndian>

namespace {
// A buffer grown by a long frame is given back rather than kept for the session.
constexpr qsizetype KEEP_BufCapacity = 256 * 1024;
// Room for a whole announced frame is made at once only for a small frame, or once a
// quarter of it has arrived: a length prefix alone never costs much memory.
constexpr qsizetype RESERVE_AheadMax = 256 * 1024;

qsizetype room_For(quint32 len, qsizetype have)
{
    const qsizetype whole = qsizetype(len) + 4;
    if (whole <= RESERVE_AheadMax || have >= whole / 4)
        return qMax(whole, have);
    return have;
}
} // namespace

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
    bool held;
    {
        std::lock_guard<std::mutex> lk(Syn_NetBytes);
        held = get_HeldBytes() > 0;
        if (held) {
            if (S_MsgBytes.size() - m_Head >= 4) {
                const quint32 len = qFromBigEndian<quint32>(S_MsgBytes.constData() + m_Head);
                const qsizetype room = m_Head + room_For(len, S_MsgBytes.size() - m_Head + btlength);
                if (room > S_MsgBytes.capacity())
                    S_MsgBytes.reserve(room);
            }
            S_MsgBytes.append(rcbyte, btlength);
        }
    }
    if (held) {
        split_NetFrames();
    } else {
        // Nothing held: cut the frames straight out of the read and keep only the tail.
        std::lock_guard<std::mutex> lk(Syn_NetBytes);
        const qsizetype used = cut_Frames(rcbyte, btlength);
        if (!m_Broken && used < btlength) {
            const quint32 len = btlength - used >= 4 ? qFromBigEndian<quint32>(rcbyte + used) : 0;
            S_MsgBytes.reserve(room_For(len, btlength - used));
            S_MsgBytes.append(rcbyte + used, btlength - used);
        }
    }
    if (m_Broken) {
        set_Broken();
        return false;
    }
    post_Drain();
    return true;
}

void TTenroNetRecvUtils::split_NetFrames()
{
    {
        std::lock_guard<std::mutex> lk(Syn_NetBytes);
        const qsizetype used = cut_Frames(S_MsgBytes.constData() + m_Head, get_HeldBytes());
        if (!m_Broken) {
            m_Head += used;
            if (m_Head == S_MsgBytes.size()) {
                if (S_MsgBytes.capacity() > KEEP_BufCapacity)
                    S_MsgBytes = QByteArray();
                else
                    S_MsgBytes.resize(0);
                m_Head = 0;
            } else if (m_Head > 0) {
                S_MsgBytes.remove(0, m_Head);
                m_Head = 0;
            }
        }
    }
    if (m_Broken)
        set_Broken();
}

// Parses every whole frame at p; returns the bytes consumed. Runs under Syn_NetBytes.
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
        auto msg = std::make_unique<TTENRONETSERMessage>(f, whole);
        pos += whole;
        if (whole > BIG_FrameLen) {
            std::lock_guard<std::mutex> lk(Syn_OpeMsg);
            m_BigFrameHandled = true;
        }
        if (msg->MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED)
            add_NetMsg(std::move(msg));
    }
    return pos;
}

void TTenroNetRecvUtils::set_Broken()
{
    {
        std::lock_guard<std::mutex> lk(Syn_NetBytes);
        S_MsgBytes = QByteArray();
        m_Head = 0;
    }
    // Messages cut before the bad prefix are still delivered.
    post_Drain();
    Q_EMIT sig_StreamBroken();
}

void TTenroNetRecvUtils::add_NetMsg(std::unique_ptr<TTENRONETSERMessage> msg)
{
    if (!msg)
        return;
    std::lock_guard<std::mutex> lk(Syn_OpeMsg);
    MSG_Queue.push_back(std::move(msg));
}

int TTenroNetRecvUtils::get_QueueCount() const
{
    std::lock_guard<std::mutex> lk(Syn_OpeMsg);
    return int(MSG_Queue.size());
}

void TTenroNetRecvUtils::post_Drain()
{
    {
        std::lock_guard<std::mutex> lk(Syn_OpeMsg);
        if (Is_OpeMsgIng || m_DrainPosted || MSG_Queue.empty())
            return;
        m_DrainPosted = true;
    }
    QMetaObject::invokeMethod(this, &TTenroNetRecvUtils::opt_NetMsgQueue, Qt::QueuedConnection);
}

void TTenroNetRecvUtils::opt_NetMsgQueue()
{
    {
        std::lock_guard<std::mutex> lk(Syn_OpeMsg);
        m_DrainPosted = false;
        if (Is_OpeMsgIng)
            return;
        Is_OpeMsgIng = true;
    }
    // A handler may close the connection and free this instance.
    const QPointer<TTenroNetRecvUtils> alive(this);
    bool trim = false;
    for (;;) {
        std::unique_ptr<TTENRONETSERMessage> msg;
        {
            std::lock_guard<std::mutex> lk(Syn_OpeMsg);
            if (MSG_Queue.empty()) {
                Is_OpeMsgIng = false;
                trim = std::exchange(m_BigFrameHandled, false);
                break;
            }
            msg = std::move(MSG_Queue.front());
            MSG_Queue.pop_front();
        }
        // The handler may run a nested event loop; locks are not held across it.
        if (m_Owner) {
            try {
                m_Owner->opt_netcommand(*msg);
            } catch (...) {
                // The dispatcher reports its own exceptions; nothing else may stop the drain.
                qCWarning(lcProtocol) << "handling message" << msg->get_Head_Operation() << "of kind"
                                      << msg->get_MsgKind() << "failed:" << tenro_ErrWhat();
            }
            if (!alive)
                return;
        }
    }
    if (trim)
        give_BackHeap();
}

void TTenroNetRecvUtils::give_BackHeap()
{
    // A frame of many small values is decoded into millions of small blocks; freed, they stay
    // with the allocator (about 100 MB for the longest frame) unless it is asked to return them.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void TTenroNetRecvUtils::reSet_NetMsgQuene()
{
    std::lock_guard<std::mutex> lk1(Syn_OpeMsg);
    std::lock_guard<std::mutex> lk2(Syn_NetBytes);
    MSG_Queue.clear();
    S_MsgBytes = QByteArray();
    m_Head = 0;
    Is_OpeMsgIng = false;
    m_Broken = false;
}
