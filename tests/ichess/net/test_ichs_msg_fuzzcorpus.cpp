#include "CICMsgFixture.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

// Every input the chess message fuzzer keeps, through the dispatcher as the fuzzer reads it
// (kind, head less 30000, body): at most one handler call, nothing reaches the exception
// handler, and only the five checked heads report an error.
TEST_F(ICMsgTest, FuzzCorpusReplays)
{
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_ichs_msg"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 123);
    std::vector<const TICMsgDecl *> recs;
    for (const TICMsgDecl &r : ichs_MsgDecls())
        if (r.rchead)
            recs.push_back(&r);
    QLoggingCategory::setFilterRules(QStringLiteral("tenro.ichess.net.warning=false"));
    int calls = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray in = f.readAll();
        if (in.size() < 3)
            continue;
        const int kind = quint8(in[0]), off = (quint8(in[1]) << 8) | quint8(in[2]);
        const TICMsgDecl *d = ichs_FindRec(kind, 30000 + off);
        if (!d)
            d = recs[size_t(off) % recs.size()];
        auto msg = ser_Message(d->rckind, d->rchead, TTENRONETSERCodeUtils::decodeSEROBJ(in.mid(3)));
        rec.m_Calls.clear();
        wnd.m_Errors.clear();
        TTENRONETTransActionRoot::do_ReceiveTrs(*msg);
        EXPECT_LE(rec.m_Calls.size(), 1);
        calls += int(rec.m_Calls.size());
        for (const QString &e : wnd.m_Errors)
            EXPECT_EQ(e, QStringLiteral("error %1 1001").arg(d->rchead));
        if (!wnd.m_Errors.isEmpty()) {
            EXPECT_EQ(d->guard, TICGuard::Report);
        }
    }
    QLoggingCategory::setFilterRules(QString());
    // The seeds of every pair do reach their handlers.
    EXPECT_GE(calls, 123);
}
