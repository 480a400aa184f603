#include "CPDMsgFixture.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace pd_msg_fuzzcorpus_test {

// Every input the draughts message fuzzer keeps, through the dispatcher as the fuzzer reads it
// (head less 40000, body): at most one handler call and nothing reaches the error display or the
// exception handler.
TEST_F(PDMsgTest, FuzzCorpusReplays)
{
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_pd_msg"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 24);
    std::vector<const TPDMsgDecl *> recs;
    for (const TPDMsgDecl &r : pd_MsgDecls())
        if (r.rchead)
            recs.push_back(&r);
    QLoggingCategory::setFilterRules(QStringLiteral("tenro.draughts.warning=false"));
    int calls = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray in = f.readAll();
        if (in.size() < 2)
            continue;
        const int off = (quint8(in[0]) << 8) | quint8(in[1]);
        const TPDMsgDecl *d = pd_FindRec(40000 + off);
        if (!d)
            d = recs[size_t(off) % recs.size()];
        auto msg = ser_Message(1, d->rchead, TTENRONETSERCodeUtils::decodeSEROBJ(in.mid(2)));
        rec.m_Calls.clear();
        wnd.m_Errors.clear();
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
        EXPECT_LE(rec.m_Calls.size(), 1);
        EXPECT_TRUE(wnd.m_Errors.isEmpty());
        calls += int(rec.m_Calls.size());
    }
    QLoggingCategory::setFilterRules(QString());
    // The seeds of every head do reach their receivers.
    EXPECT_GE(calls, 24);
}

} // namespace pd_msg_fuzzcorpus_test
