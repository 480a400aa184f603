// Game records of every kind on a real full or nearly full disk: the save answers false, and the
// record saved before (or the folder without it) stays as it was.
#include "CFullDisk.h"
#include "CKZCCQiPu.h"
#include "CKZICQiPu.h"
#include "CKZPDQiPu.h"
#include "CTenroSGFInfo.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
// One kind of record. The write function builds a record around the given text and passes on the
// writer's own answer, so one test body serves all kinds.
struct TRecordWriter
{
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores, without duplicates.
    const char *name;
    const char *file;
    std::function<bool(const QString &path, const QString &text)> write;
};

const TRecordWriter kWriters[] = {
    {"GoSgf", "game.sgf",
     [](const QString &path, const QString &text) {
         TTenroSGFInfo r;
         r.game_name = text;
         return r.writeToFile(path);
     }},
    {"ChineseChessRecord", "game.ccf",
     [](const QString &path, const QString &text) {
         TKZCCQiPu q;
         q.game_name = text;
         return q.writeRecordFile(path);
     }},
    {"ChessRecord", "game.icf",
     [](const QString &path, const QString &text) {
         TKZICQiPu q;
         q.game_name = text;
         return q.writeRecordFile(path);
     }},
    {"ChessPgn", "game.pgn",
     [](const QString &path, const QString &text) {
         TKZICQiPu q;
         q.pgn_filecont = text;
         return q.writePgnFile(path);
     }},
    {"DraughtsPdn", "game.pdn",
     [](const QString &path, const QString &text) {
         TKZPDQiPu q;
         QString err;
         return q.writeFile(path, text, err);
     }},
};

// The "<missing>" text keeps a file that cannot be opened apart from one that is empty.
QByteArray recordBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// GoogleTest finds this by the argument's namespace; without it a failing parameter is printed as
// raw bytes.
void PrintTo(const TRecordWriter &w, std::ostream *os)
{
    *os << w.name;
}

class RecordOnAFullDisk : public testing::TestWithParam<TRecordWriter>
{ };
} // namespace

TEST_P(RecordOnAFullDisk, KeepsTheOldRecordAndLeavesNoEmptyFile)
{
    const TRecordWriter &w = GetParam();
    // Full to the last byte with a small record; nearly full with one larger than the space left.
    for (const auto &[leave, size] : {std::pair<qint64, int>{0, 300}, std::pair<qint64, int>{20480, 40000}}) {
        // A new disk for each pair, so the second round starts with free space again.
        TFullDisk disk;
        TENRO_NEED_FULLDISK(disk);
        const QString path = disk.path(QString::fromLatin1(w.file));
        const QString other = disk.path(QStringLiteral("other_") + QString::fromLatin1(w.file));
        // Saved before the disk is filled. The later text uses "b" for "a", so even a partly
        // overwritten record differs from the bytes read here.
        ASSERT_TRUE(w.write(path, QString(size, QLatin1Char('a'))));
        const QByteArray before = recordBytes(path);
        ASSERT_TRUE(disk.fill(leave));
        EXPECT_FALSE(w.write(path, QString(size, QLatin1Char('b')))) << leave;
        EXPECT_EQ(recordBytes(path), before) << leave;
        // The same failure for a name with no earlier record, where nothing may be left behind.
        EXPECT_FALSE(w.write(other, QString(size, QLatin1Char('b')))) << leave;
        EXPECT_FALSE(QFile::exists(other)) << leave;
        // Hidden files are counted too, so a temporary file left by either failed save would raise
        // the number above two.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << leave;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordOnAFullDisk, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<TRecordWriter> &i) { return std::string(i.param.name); });
