// Saves on a real full or nearly full disk (a small tmpfs the test fills): a failed save keeps
// the old file whole, leaves no temporary file and says why.
#include "CFullDisk.h"
#include "CTenroSaveFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
QByteArray savedBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct TSaveCase
{
    const char *name;
    qint64 leave; // bytes left free by the fill
    int size;     // bytes of the new file
    TTenroSaveFile::TSync sync;
};

void PrintTo(const TSaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveFileOnAFullDisk : public testing::TestWithParam<TSaveCase>
{ };
} // namespace

TEST_P(SaveFileOnAFullDisk, KeepsTheOldFileOrLeavesNone)
{
    const TSaveCase c = GetParam();
    TFullDisk disk;
    TENRO_NEED_FULLDISK(disk);
    const QString old = disk.path("old.txt"), fresh = disk.path("new.txt");
    const QByteArray before(3000, 'o');
    ASSERT_TRUE(TTenroSaveFile::write_Whole(old, before, nullptr, {}, c.sync));
    ASSERT_TRUE(disk.fill(c.leave));

    const QByteArray bytes(c.size, 'n');
    QString why;
    EXPECT_FALSE(TTenroSaveFile::write_Whole(old, bytes, &why, {}, c.sync));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(savedBytes(old), before);
    why.clear();
    EXPECT_FALSE(TTenroSaveFile::write_Whole(fresh, bytes, &why, {}, c.sync));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(QFile::exists(fresh));
    // Nothing but the old file and the filler: no temporary copy is left.
    const QStringList names = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(names, (QStringList{"filler1", "old.txt"}));

    // With room again the same save goes through.
    ASSERT_TRUE(QFile::remove(disk.path("filler1")));
    EXPECT_TRUE(TTenroSaveFile::write_Whole(old, bytes, nullptr, {}, c.sync));
    EXPECT_EQ(savedBytes(old), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFileOnAFullDisk,
                         testing::Values(TSaveCase{"FullSmall", 0, 200, TTenroSaveFile::Synced},
                                         TSaveCase{"FullLarge", 0, 40000, TTenroSaveFile::Synced},
                                         TSaveCase{"NearlyFullSmall", 8192, 12000, TTenroSaveFile::Synced},
                                         TSaveCase{"NearlyFullLarge", 20480, 40000, TTenroSaveFile::Synced},
                                         TSaveCase{"CacheFullSmall", 0, 200, TTenroSaveFile::NotSynced},
                                         TSaveCase{"CacheNearlyFullLarge", 20480, 40000, TTenroSaveFile::NotSynced}),
                         [](const testing::TestParamInfo<TSaveCase> &i) { return std::string(i.param.name); });

// The permissions asked for are the saved file's (the saved logins are the owner's only).
TEST(SaveFile, SavesWholeWithThePermissionsAskedFor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("a.dat");
    const auto own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const auto sync : {TTenroSaveFile::Synced, TTenroSaveFile::NotSynced}) {
        ASSERT_TRUE(TTenroSaveFile::write_Whole(path, "abc", nullptr, own, sync));
        EXPECT_EQ(savedBytes(path), "abc");
        EXPECT_EQ(QFile::permissions(path) & 0x7077, own & 0x7077);
        ASSERT_TRUE(QFile::remove(path));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}
