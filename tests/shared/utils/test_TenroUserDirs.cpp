#include "CTENROSettingInfoDic.h"
#include "CTenroUserDirs.h"
#include "CTestUserDirs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace userdirs {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
QStringList filesBelow(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(dir.size());
    out.sort();
    return out;
}

TEST(TenroUserDirs, FoldersFollowTheXdgVariablesElseTheHomeFolder)
{
    const TTestUserDirs user;
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    struct Case
    {
        const char *var, *fallback;
        QString (*dir)();
    };
    for (const Case &c : {Case{"XDG_CONFIG_HOME", "/.config/tenro/", &TTenroUserDirs::config},
                          Case{"XDG_DATA_HOME", "/.local/share/tenro/", &TTenroUserDirs::data},
                          Case{"XDG_CACHE_HOME", "/.cache/tenro/", &TTenroUserDirs::cache}}) {
        SCOPED_TRACE(c.var);
        qputenv(c.var, (user.path() + "/set").toLocal8Bit());
        EXPECT_EQ(c.dir(), user.path() + "/set/tenro/");
        EXPECT_TRUE(QFileInfo(c.dir()).isDir());
        // Unset, empty or relative (which the XDG rules say to ignore): below the home folder.
        for (const char *v : {"", "relative/path"}) {
            qputenv(c.var, v);
            EXPECT_EQ(c.dir(), home.path() + c.fallback);
        }
        qunsetenv(c.var);
        EXPECT_EQ(c.dir(), home.path() + c.fallback);
    }
    // Saved passwords lie in the configuration folder: only its owner reads it.
    EXPECT_FALSE(
        QFileInfo(home.path() + "/.config/tenro").permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    qputenv("HOME", oldHome);
}

TEST(TenroUserDirs, OldFilesOfTheProgramFolderMoveOnceAndNothingIsLost)
{
    const TTestUserDirs user;
    QTemporaryDir prog;
    const QString p = prog.path() + "/";
    ASSERT_TRUE(writeFile(p + "TENROL.rcc", "library"));
    ASSERT_TRUE(writeFile(p + "TENRO.INI", "old settings"));
    ASSERT_TRUE(writeFile(p + "QXQp.dat", "accounts"));
    ASSERT_TRUE(writeFile(p + "atuswd.dat", "one login"));
    ASSERT_TRUE(writeFile(p + "SGF棋谱/围棋/a.sgf", "old game"));
    ASSERT_TRUE(writeFile(p + "SGF棋谱/围棋/b.sgf", "game b"));
    ASSERT_TRUE(writeFile(p + "self/lesson.sgd", "lesson"));
    ASSERT_TRUE(writeFile(p + "other/faces/1.gif", "face"));
    ASSERT_TRUE(writeFile(p + "tenro_other/skimg/0.jpg", "skin"));
    // What the user has already keeps its place; the older file of the same name goes beside it.
    ASSERT_TRUE(writeFile(TTenroUserDirs::config() + "TENRO.INI", "new settings"));
    ASSERT_TRUE(writeFile(TTenroUserDirs::data() + "SGF棋谱/围棋/a.sgf", "new game"));

    EXPECT_EQ(TTenroUserDirs::move_OldFiles(p), 8);
    EXPECT_EQ(filesBelow(p), QStringList({"TENROL.rcc"}));
    EXPECT_EQ(QDir(p).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    const QString cfg = TTenroUserDirs::config(), data = TTenroUserDirs::data();
    EXPECT_EQ(readFile(cfg + "TENRO.INI"), "new settings");
    EXPECT_EQ(readFile(cfg + "TENRO.old.INI"), "old settings");
    EXPECT_EQ(readFile(cfg + "QXQp.dat"), "accounts");
    EXPECT_EQ(readFile(cfg + "atuswd.dat"), "one login");
    EXPECT_EQ(readFile(data + "SGF棋谱/围棋/a.sgf"), "new game");
    EXPECT_EQ(readFile(data + "SGF棋谱/围棋/a.old.sgf"), "old game");
    EXPECT_EQ(readFile(data + "SGF棋谱/围棋/b.sgf"), "game b");
    EXPECT_EQ(readFile(data + "self/lesson.sgd"), "lesson");
    EXPECT_EQ(readFile(TTenroUserDirs::cache() + "other/faces/1.gif"), "face");
    EXPECT_EQ(readFile(TTenroUserDirs::cache() + "tenro_other/skimg/0.jpg"), "skin");

    // Once: the next start finds nothing; a later older copy is kept as well, under a free name.
    EXPECT_EQ(TTenroUserDirs::move_OldFiles(p), 0);
    ASSERT_TRUE(writeFile(p + "TENRO.INI", "older still"));
    EXPECT_EQ(TTenroUserDirs::move_OldFiles(p), 1);
    EXPECT_EQ(readFile(cfg + "TENRO.old2.INI"), "older still");
    EXPECT_EQ(readFile(cfg + "TENRO.INI"), "new settings");
}

// The tables a user exported from an older run's program folder move to the export folder the
// dialogs open now, the user's data folder; an export of the same name there keeps its place.
TEST(TenroUserDirs, OldExportsMoveToTheUsersExportFolder)
{
    const TTestUserDirs user;
    QTemporaryDir prog;
    const QString p = prog.path() + "/", exports = TTenroUserDirs::data() + "导出/";
    ASSERT_TRUE(writeFile(p + "导出/『 杯赛 』 报名名单.txt", "old list"));
    ASSERT_TRUE(writeFile(p + "导出/table.xls", "old table"));
    ASSERT_TRUE(writeFile(exports + "table.xls", "new table"));
    EXPECT_EQ(TTenroUserDirs::move_OldFiles(p), 2);
    EXPECT_EQ(filesBelow(p), QStringList());
    EXPECT_EQ(readFile(exports + "『 杯赛 』 报名名单.txt"), "old list");
    EXPECT_EQ(readFile(exports + "table.xls"), "new table");
    EXPECT_EQ(readFile(exports + "table.old.xls"), "old table");
}

// An earlier version kept the client's pictures in the data folder: they move to the cache
// folder even from an installed (read-only) program folder, and the data folder keeps the rest.
TEST(TenroUserDirs, PicturesOfTheDataFolderMoveToTheCache)
{
    const TTestUserDirs user;
    const QString data = TTenroUserDirs::data(), cache = TTenroUserDirs::cache();
    ASSERT_TRUE(writeFile(data + "other/faces/1.gif", "face"));
    ASSERT_TRUE(writeFile(data + "TENRO.ico", "icon"));
    ASSERT_TRUE(writeFile(data + "SGF棋谱/a.sgf", "game"));
    ASSERT_TRUE(writeFile(cache + "other/faces/2.gif", "newer face"));
    EXPECT_EQ(TTenroUserDirs::move_OldFiles("/nonexistent/program/"), 2);
    EXPECT_EQ(readFile(cache + "other/faces/1.gif"), "face");
    EXPECT_EQ(readFile(cache + "other/faces/2.gif"), "newer face");
    EXPECT_EQ(readFile(cache + "TENRO.ico"), "icon");
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"SGF棋谱"});
    EXPECT_EQ(TTenroUserDirs::move_OldFiles("/nonexistent/program/"), 0);
}

TEST(TenroUserDirs, TheUsersFileWinsOverTheShippedDefault)
{
    const TTestUserDirs user;
    QTemporaryDir prog, root;
    ASSERT_TRUE(writeFile(prog.path() + "/TENRO.INI", "[APPSKIN]\r\nAPSKIN_BKIMGIDX=5\r\n"));
    ASSERT_TRUE(writeFile(prog.path() + "/TENROL.rcc", "shipped"));
    TTenroUserDirs::set_Program(prog.path());
    const QString cfg = TTenroUserDirs::config();

    // Without a file of the user's, a first start begins with the shipped settings and keeps them.
    EXPECT_EQ(TTENROSettingInfoDic::peek_SkinIndex(cfg), 5);
    TTENROSettingInfoDic first(cfg, true);
    EXPECT_EQ(first.INFO_APPSKIN_BKIMG, 5);
    EXPECT_TRUE(QFile::exists(cfg + "TENRO.INI"));
    first.INFO_APPSKIN_BKIMG = 2;
    ASSERT_TRUE(first.saveSettingInfo());
    EXPECT_EQ(TTENROSettingInfoDic(cfg, true).INFO_APPSKIN_BKIMG, 2);
    EXPECT_EQ(TTENROSettingInfoDic::peek_SkinIndex(cfg), 2);
    EXPECT_TRUE(readFile(prog.path() + "/TENRO.INI").contains("=5"));

    // A library: the root's own copy, else the program folder's.
    EXPECT_EQ(TTenroUserDirs::shipped(root.path(), "TENROL.rcc"), prog.path() + "/TENROL.rcc");
    ASSERT_TRUE(writeFile(root.path() + "/TENROL.rcc", "own"));
    EXPECT_EQ(TTenroUserDirs::shipped(root.path(), "TENROL.rcc"), root.path() + "/TENROL.rcc");
    TTenroUserDirs::set_Program(QString());
    EXPECT_EQ(TTenroUserDirs::shipped(prog.path(), "KZPD.rcc"), prog.path() + "/KZPD.rcc");
}
} // namespace userdirs
