#include "../../fuzz/CsmTablesDrive.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Every input the pairing-table fuzzer kept: no crash, and the packages keep their shape.
namespace test_fuzz_corpus {

TEST(CsmTablesCorpus, Replays)
{
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_csmtables"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray in = f.readAll();
        const auto *p = reinterpret_cast<const uint8_t *>(in.constData());
        EXPECT_TRUE(csmtables_drive::drive(p, size_t(in.size()))) << name.toStdString();
        csmtables_drive::drive_Lines(p, size_t(in.size()));
    }
}

} // namespace test_fuzz_corpus
