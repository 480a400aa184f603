#include "CTenroResLib.h"
#include "CTenroSha256.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fixturePayload()
{
    QFile f(QStringLiteral(RESLIB_FIXTURE));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Reads everything Qt shows of a registered library, as a loader could.
void readAll(const QString &root)
{
    QDirIterator it(QLatin1Char(':') + root, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QResource r(it.next());
        if (r.data())
            (void)qChecksum(QByteArrayView(reinterpret_cast<const char *>(r.data()), qsizetype(r.size())));
    }
}

} // namespace

TEST(ResLib, OpensAndReadsByTypeAndNumber)
{
    TTenroResLib::TOpenResult why = TTenroResLib::rlDamaged;
    auto lib = TTenroResLib::fromBytes(TTenroResLib::wrap_Payload(fixturePayload()), &why);
    ASSERT_TRUE(lib);
    EXPECT_EQ(why, TTenroResLib::rlOk);
    EXPECT_EQ(lib->get_Data("PNG", 1001), QByteArray("not a picture, just bytes"));
    EXPECT_EQ(lib->get_String(100), QStringLiteral("3"));
    EXPECT_EQ(QString::fromUtf8(lib->get_Data("RCDATA", 100)), QStringLiteral("KEY=值\nOTHER=x=y\n"));
    // An empty entry is there, an absent one is not.
    EXPECT_TRUE(lib->has_Res("RCDATA", 101));
    EXPECT_FALSE(lib->get_Data("RCDATA", 101).isNull());
    EXPECT_TRUE(lib->get_Data("RCDATA", 102).isNull());
    EXPECT_FALSE(lib->has_Res("PNG", 100));
    EXPECT_FALSE(lib->has_Res("RCDATA", 1));
}

TEST(ResLib, TwoLibrariesWithTheSamePathsStayApartAndUnregister)
{
    const QByteArray file = TTenroResLib::wrap_Payload(fixturePayload());
    auto a = TTenroResLib::fromBytes(file);
    auto b = TTenroResLib::fromBytes(file);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->get_Root(), b->get_Root());
    const QString path = QLatin1Char(':') + a->get_Root() + QStringLiteral("/PNG/1001");
    EXPECT_TRUE(QResource(path).isValid());
    a.reset();
    EXPECT_FALSE(QResource(path).isValid());
    EXPECT_EQ(b->get_String(100), QStringLiteral("3"));
}

// A library opened from its file is mapped: it reads as one read whole, its views stay valid
// while it lives, and it unregisters when it goes.
TEST(ResLib, AnOpenedFileReadsLikeItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TENROL.rcc");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TTenroResLib::wrap_Payload(fixturePayload()));
    }
    TTenroResLib::TOpenResult why = TTenroResLib::rlDamaged;
    auto lib = TTenroResLib::open(path, &why);
    ASSERT_TRUE(lib);
    EXPECT_EQ(why, TTenroResLib::rlOk);
    const QByteArray view = lib->get_DataView("PNG", 1001);
    EXPECT_EQ(view, QByteArray("not a picture, just bytes"));
    EXPECT_EQ(lib->get_Data("PNG", 1001), view);
    EXPECT_FALSE(lib->get_DataView("RCDATA", 101).isNull());
    EXPECT_TRUE(lib->get_DataView("RCDATA", 102).isNull());
    EXPECT_EQ(lib->get_String(100), QStringLiteral("3"));
    readAll(lib->get_Root());
    // Dropped pages come back from the file when read.
    lib->drop_Pages();
    EXPECT_EQ(view, QByteArray("not a picture, just bytes"));
    EXPECT_EQ(lib->get_String(100), QStringLiteral("3"));
    const QString res = QLatin1Char(':') + lib->get_Root() + QStringLiteral("/PNG/1001");
    const QByteArray copy = lib->get_Data("PNG", 1001);
    lib.reset(); // unmapped: a copy outlives it
    EXPECT_FALSE(QResource(res).isValid());
    EXPECT_EQ(copy, QByteArray("not a picture, just bytes"));
}

TEST(ResLib, MissingAndDamagedFilesAreTold)
{
    QTemporaryDir dir;
    TTenroResLib::TOpenResult why = TTenroResLib::rlOk;
    EXPECT_FALSE(TTenroResLib::open(dir.filePath("TENROL.rcc"), &why));
    EXPECT_EQ(why, TTenroResLib::rlMissing);

    const QByteArray good = TTenroResLib::wrap_Payload(fixturePayload());
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    QByteArray flippedMagic = good;
    flippedMagic[0] = 'X';
    QByteArray flippedVersion = good;
    flippedVersion[7] = 2;
    QByteArray flippedLength = good;
    flippedLength[11] = char(flippedLength[11] ^ 1);
    QByteArray flippedDigest = good;
    flippedDigest[20] = char(flippedDigest[20] ^ 0x40);
    QByteArray flippedPayload = good;
    flippedPayload[good.size() - 3] = char(flippedPayload[good.size() - 3] ^ 1);
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(TTenroResLib::HeaderSize)},
        {"cut short", good.left(good.size() - 1)},
        {"one byte more", good + 'x'},
        {"magic", flippedMagic},
        {"version", flippedVersion},
        {"length", flippedLength},
        {"digest", flippedDigest},
        {"payload byte", flippedPayload},
        {"bare rcc data", fixturePayload()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(dir.filePath("X.rcc"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        why = TTenroResLib::rlOk;
        EXPECT_FALSE(TTenroResLib::open(f.fileName(), &why));
        EXPECT_EQ(why, TTenroResLib::rlDamaged);
    }
}

TEST(ResLib, PayloadStructureIsCheckedEvenUnderAGoodDigest)
{
    const QByteArray payload = fixturePayload();
    ASSERT_TRUE(TTenroResLib::check_Payload(payload));
    EXPECT_FALSE(TTenroResLib::check_Payload(payload.left(payload.size() - 1)));
    EXPECT_FALSE(TTenroResLib::check_Payload(QByteArray("qres")));
    QByteArray compressed = payload;
    compressed[23] = 1; // overall flags: compressed data
    EXPECT_FALSE(TTenroResLib::check_Payload(compressed));
    QByteArray farTree = payload;
    farTree[8] = char(0x7f); // tree offset past the end
    EXPECT_FALSE(TTenroResLib::check_Payload(farTree));
    EXPECT_FALSE(TTenroResLib::fromBytes(TTenroResLib::wrap_Payload(farTree)));
}

// Anything the structure check lets through must be safe for Qt's reader: damaged payloads with
// a digest made to match are either refused or read whole without harm.
TEST(ResLib, RandomDamageUnderAMatchingDigestNeverReachesQtUnchecked)
{
    const QByteArray payload = fixturePayload();
    QRandomGenerator rng(20261212);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray p = payload;
        const int changes = 1 + int(rng.bounded(4));
        for (int k = 0; k < changes; ++k)
            p[int(rng.bounded(p.size()))] = char(rng.bounded(256));
        auto lib = TTenroResLib::fromBytes(TTenroResLib::wrap_Payload(p));
        if (lib) {
            ++accepted;
            readAll(lib->get_Root());
            (void)lib->get_Data("PNG", 1001);
            (void)lib->get_String(100);
        }
    }
    EXPECT_GT(accepted, 0); // data bytes may change freely
}

// Inputs kept by the fuzz target replay here through both of its paths.
TEST(ResLib, FuzzCorpusReplays)
{
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_reslib"));
    const QStringList files = dir.entryList(QDir::Files);
    EXPECT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray in = f.readAll();
        if (auto lib = TTenroResLib::fromBytes(in))
            readAll(lib->get_Root());
        if (auto lib = TTenroResLib::fromBytes(TTenroResLib::wrap_Payload(in)))
            readAll(lib->get_Root());
    }
}

// The processor's SHA instructions (where there are any) give Qt's digest for every length
// around the block and padding edges, for a view at any offset, and for a large payload.
TEST(ResLibDigest, TheFastDigestIsQtsDigest)
{
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (char &c : bytes)
        c = char(gen.bounded(256));
    for (int len = 0; len <= 200; ++len)
        for (int off : {0, 1, 13})
            EXPECT_EQ(TTenroSha256::hash(QByteArrayView(bytes).sliced(off, len)),
                      TTenroSha256::hash_Plain(QByteArrayView(bytes).sliced(off, len)))
                << len << " at " << off;
    EXPECT_EQ(TTenroSha256::hash(bytes), TTenroSha256::hash_Plain(bytes));
    EXPECT_EQ(TTenroSha256::hash("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
