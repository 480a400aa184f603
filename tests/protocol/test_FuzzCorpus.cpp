#include "CFakeNetWnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
QList<QByteArray> corpus(const char *target)
{
    QList<QByteArray> out;
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(target));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.append(f.readAll());
    }
    return out;
}
} // namespace

// Every input the fuzzers ever kept: a frame parses or is refused, and what parses re-encodes
// to bytes that parse again.
TEST(FuzzCorpus, FramesReplay)
{
    const auto inputs = corpus("fuzz_frame");
    ASSERT_FALSE(inputs.isEmpty());
    for (const QByteArray &in : inputs) {
        TTENRONETSERMessage m(in);
        if (m.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED)
            continue;
        const QByteArray again = m.create_NETMessage();
        if (!again.isEmpty()) {
            EXPECT_EQ(TTENRONETSERMessage(again).create_NETMessage(), again);
        }
    }
}

// Streams: the same messages arrive whether the bytes come in small reads or in one.
TEST(FuzzCorpus, StreamsReplay)
{
    const auto inputs = corpus("fuzz_stream");
    ASSERT_FALSE(inputs.isEmpty());
    for (const QByteArray &in : inputs) {
        if (in.size() < 2)
            continue;
        const QByteArray body = in.mid(2);
        const qsizetype cut = qsizetype(quint8(in[0]) % 64) + 1;
        QList<QPair<int, int>> seen[2];
        for (int mode = 0; mode < 2; ++mode) {
            TFakeNetWnd w;
            w.m_Dispatch = false;
            for (qsizetype pos = 0; pos < body.size(); pos += (mode ? body.size() : cut))
                w.NetTrans_Util.trs_NetReceive(body.mid(pos, mode ? body.size() : cut));
            QCoreApplication::processEvents();
            seen[mode] = w.m_Dispatched;
        }
        EXPECT_EQ(seen[0], seen[1]);
    }
}
