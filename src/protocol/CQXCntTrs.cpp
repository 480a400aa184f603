/*
 * Holds the row tables and counters of the contest messages, plus the helpers that build and read
 * their bodies. Senders make values with pmt or pmt_Tail and pass them to send_Body, which
 * encodes, sends and counts; guard_Send turns an exception on that path into a report. All
 * counters and rows sit in one shared state.
 */
#include "CQXCntTrs.h"
#include "CNetErrors.h"
#include "CProtocolLog.h"
#include "CTENRONETUtils.h"

#include "CSharedLog.h"

namespace qxcnt_trs {

struct TState
{
    std::vector<TQXCntSendRow> send;
    std::vector<std::pair<int, int>> rec;
    int frames = 0;
    int dropped = 0;
};

TState &state()
{
    // Built on first use, so rows can be added during static initialisation of other units,
    // whatever their order.
    static TState s;
    return s;
}

} // namespace qxcnt_trs

const std::vector<TQXCntSendRow> &qxcnt_SendRows()
{
    return qxcnt_trs::state().send;
}

const std::vector<std::pair<int, int>> &qxcnt_RecRows()
{
    return qxcnt_trs::state().rec;
}

// Empties the rows only; the sent and dropped counters keep running.
void qxcnt_ClearRows()
{
    qxcnt_trs::state().send.clear();
    qxcnt_trs::state().rec.clear();
}

int qxcnt_FramesSent()
{
    return qxcnt_trs::state().frames;
}

int qxcnt_DroppedCount()
{
    return qxcnt_trs::state().dropped;
}

bool qxcnt_SendTrs(int trsid, const QStringList &pmts)
{
    // Success is read from the counter: 5 becoming 6 means a frame went out, while an unchanged 5
    // gives false.
    const int before = qxcnt_trs::state().frames;
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
    return qxcnt_trs::state().frames != before;
}

namespace qxcnt_net {

void add_RecRow(int kind, int head)
{
    qxcnt_trs::state().rec.emplace_back(kind, head);
}

void add_SendRow(int trsid, int head)
{
    qxcnt_trs::state().send.push_back({trsid, head});
}

TObj pmt(const QString &v, char kind)
{
    switch (kind) {
    case 'I': return TTENRONETUtils::crt_TypedValue(v, NET_VT_INTEGER);
    case 'S': return ser_Str(v);
    // Anything but "0" counts as true, so "1" and "7" give the same value.
    case 'B': return ser_Bool(v != QLatin1String("0"));
    default: throw ENetConvertError("unknown parameter kind");
    }
}

std::unique_ptr<TSeq> pmt_Tail(const QStringList &p, int at, char kind)
{
    auto seq = std::make_unique<TSeq>();
    // With three parameters and at = 1, items 1 and 2 are taken; at = 3 gives an empty sequence.
    for (qsizetype i = at; i < p.size(); ++i)
        seq->add(pmt(p[i], kind));
    return seq;
}

void send_Body(int head, TObj body)
{
    const QByteArray frame = ser_Message(0, head, std::move(body))->create_NETMessage();
    // Tested before the socket, so a request that cannot be encoded throws even without a
    // connection.
    if (frame.isEmpty())
        throw ENetConvertError("the request did not encode");
    if (!TTENRONETUtils::get_MainSocket())
        return;
    TTENRONETUtils::do_SendBytes(frame);
    ++qxcnt_trs::state().frames;
}

void guard_Send(int trsid, void (*send)(const QStringList &), const QStringList &p)
{
    try {
        send(p);
    } catch (const std::exception &e) {
        R::report_SendFailed(trsid, e.what());
    }
}

template <> QStringList rd<QStringList>(const TTENRONETSERObject &v)
{
    const TSeq &s = v.to_Seq();
    QStringList out;
    out.reserve(s.count());
    for (int i = 0; i < s.count(); ++i)
        out.append(s.get_Str(i));
    return out;
}

template <> std::vector<int32_t> rd<std::vector<int32_t>>(const TTENRONETSERObject &v)
{
    const TSeq &s = v.to_Seq();
    std::vector<int32_t> out;
    out.reserve(size_t(s.count()));
    for (int i = 0; i < s.count(); ++i)
        out.push_back(s.get_Int(i));
    return out;
}

void log_Dropped(int head, const char *what)
{
    ++qxcnt_trs::state().dropped;
    qCWarning(lcProtocol) << "contest message" << head << "dropped:" << what;
}

} // namespace qxcnt_net
