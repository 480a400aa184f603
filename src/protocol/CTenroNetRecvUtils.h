#pragma once

#include "CTENROSEROBJ.h"

#include <QByteArray>
#include <QObject>
#include <deque>
#include <memory>

class INetMainWnd;

// Milliseconds since the message now being handled came off its connection (0 outside a
// handler). A game clock that starts or stops on a message counts from its arrival: a handler
// that first builds a room, or waits behind others, would otherwise start it late by that much.
int64_t tenro_MsgAgeMs();

// Receive side of one connection: collects the bytes, cuts them into frames, queues the
// valid messages and hands them one by one, in arrival order, to the main window.
// The queue is drained from a posted call, so a handler that runs a nested event loop
// (a modal dialog) lets further bytes arrive and queue behind the current message.
// Everything runs on the connection's (the main) thread.
class TTenroNetRecvUtils : public QObject
{
    Q_OBJECT

public:
    // Longest frame accepted; a longer announced length can only be a broken stream.
    static constexpr quint32 MAX_NetFrameLen = 16 * 1024 * 1024;

    explicit TTenroNetRecvUtils(INetMainWnd *owner, QObject *parent = nullptr);
    ~TTenroNetRecvUtils() override;

    // Bytes read from the socket. False once the stream is broken: the bytes are then
    // ignored until reSet_NetMsgQuene.
    bool trs_NetReceive(const QByteArray &rcbyte);
    bool trs_NetReceive(const char *rcbyte, qsizetype btlength);
    // Forgets held bytes, queued messages, a hold and a broken state.
    void reSet_NetMsgQuene();
    // While held, received messages wait in the queue, in order; released, they are handed on.
    void set_Held(bool held);
    // Cuts and parses the whole frames held in the buffer.
    void split_NetFrames();
    void add_NetMsg(std::unique_ptr<TTENRONETSERMessage> msg);
    // Hands the queued messages to the main window; does nothing while a drain runs.
    void opt_NetMsgQueue();

    bool is_Broken() const { return m_Broken; }
    qsizetype get_HeldBytes() const { return S_MsgBytes.size() - m_Head; }
    // Memory the receive buffer holds (at least the bytes held).
    qsizetype get_BufCapacity() const { return S_MsgBytes.capacity(); }
    int get_QueueCount() const;

Q_SIGNALS:
    // The peer announced a frame length no frame can have; the connection should be closed.
    void sig_StreamBroken();
    // A whole frame came that does not read as a message; it was dropped. Connect it queued: it
    // is emitted while frames are being cut.
    void sig_FrameUnread();

private:
    qsizetype cut_Frames(const char *p, qsizetype n);
    void post_Drain();
    void set_Broken();

    INetMainWnd *m_Owner;
    QByteArray S_MsgBytes;
    qsizetype m_Head = 0; // consumed bytes at the front of S_MsgBytes
    std::deque<std::unique_ptr<TTENRONETSERMessage>> MSG_Queue;
    std::deque<int64_t> MSG_Arrived; // when each queued message's last bytes were read
    int64_t m_ReadAt = -1;           // the read being cut, while it is
    bool Is_OpeMsgIng = false;
    bool m_DrainPosted = false;
    bool m_Broken = false;
    bool m_Held = false;
    // Frame bytes cut since the last drain ended. A drain after many of them (a long frame, or a
    // flood of small ones, in one read or many) gives the heap's free memory back to the system:
    // the allocator keeps what their values needed otherwise, a dozen times their bytes.
    static constexpr qsizetype GIVE_BackAfter = 64 * 1024;
    qsizetype m_CutBytes = 0;
};
