// A byte stream cut into reads of varying size: framing must deliver the same messages
// as when the whole stream arrives in one read.
#include "CTENROSEROBJ.h"
#include "CTenroNetRecvUtils.h"
#include "INetMainWnd.h"

#include <QCoreApplication>
#include <QList>
#include <cstdint>
#include <cstdlib>

namespace {
// Keeps each delivered message re-encoded as bytes, so the results of two runs can be compared by
// content.
class TSink : public INetMainWnd
{
public:
    QList<QByteArray> frames;
    INetOut *Client_Socket() override { return nullptr; }
    INetOut *Client_Skt_Qry() override { return nullptr; }
    INetOut *Client_Skt_Ext() override { return nullptr; }
    void opt_netcommand(TTENRONETSERMessage &msg) override { frames.append(msg.create_NETMessage()); }
    void show_MsgRecLength(int, qint64, qint64) override { }
    void opt_Error(int, int) override { }
    void KZGlobExceptionHandler(std::exception_ptr, int) override { }
};

QList<QByteArray> run(const char *p, qsizetype n, const qsizetype *cuts, int ncuts)
{
    // Sink and receiver are new for each run, so no half-read message carries over. With no cuts
    // the first read takes all n bytes.
    TSink sink;
    TTenroNetRecvUtils recv(&sink);
    qsizetype pos = 0;
    for (int i = 0; pos < n; ++i) {
        const qsizetype len = qMin(n - pos, ncuts ? cuts[i % ncuts] : n);
        recv.trs_NetReceive(p + pos, len);
        pos += len;
    }
    // No event loop runs here, so posted events are delivered and the queue emptied by hand before
    // the frames are read.
    QCoreApplication::sendPostedEvents();
    recv.opt_NetMsgQueue();
    return sink.frames;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, hence the
    // statics.
    static int argc = 1;
    static char name[] = "fuzz_stream";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Two bytes are needed for the cuts. The added 1 keeps reads at 1-64 and 1-256 bytes, so run()
    // always advances.
    if (size < 2)
        return 0;
    // The first two bytes choose the read sizes.
    const qsizetype cuts[2] = {qsizetype(data[0] % 64) + 1, qsizetype(data[1]) + 1};
    const char *p = reinterpret_cast<const char *>(data + 2);
    const qsizetype n = qsizetype(size - 2);
    if (run(p, n, cuts, 2) != run(p, n, nullptr, 0))
        std::abort();
    return 0;
}
