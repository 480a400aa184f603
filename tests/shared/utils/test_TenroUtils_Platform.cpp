/*
 * Exercises the helpers that touch the file system, and those that delete the objects held by
 * containers. The file tests work in a temporary folder of their own that disappears with the
 * test, and compare file contents before and after a call. The container test relies on a shared
 * count of living objects.
 */
#include "CTenroUtils.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {
// The assert leaves only this helper, not the calling test. The file is closed on return, so the
// bytes are on disk for the next step.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// A missing file and an empty one both read as empty, so tests that care about the difference ask
// QFile::exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
struct Counted
{
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};
} // namespace

TEST(TenroUtilsPlatform, UpdaterIsReplacedInOneStep)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath("TenroUpGrade"), bak = dir.filePath("TenroUpGrade.bak");
    writeFile(exe, "old");
    // Without a .bak file there is nothing to do, which counts as success.
    EXPECT_TRUE(TTenroUtils::doUpFile_Replace(dir.path()));
    EXPECT_EQ(readFile(exe), "old");
    writeFile(bak, "new");
    EXPECT_TRUE(TTenroUtils::doUpFile_Replace(dir.path()));
    EXPECT_EQ(readFile(exe), "new");
    EXPECT_FALSE(QFile::exists(bak));
    // Nothing to replace with: the updater stays.
    writeFile(bak, "newer");
    QFile::remove(exe);
    // A non-empty folder in the updater's place cannot be overwritten by renaming a file onto it.
    // The call still returns true, and the .bak file must survive with its contents.
    ASSERT_TRUE(QDir(dir.path()).mkdir("TenroUpGrade"));
    writeFile(dir.filePath("TenroUpGrade/keep"), "x");
    EXPECT_TRUE(TTenroUtils::doUpFile_Replace(dir.path()));
    EXPECT_EQ(readFile(bak), "newer"); // the failed rename left both in place
}

TEST(TenroUtilsPlatform, DesktopEntry)
{
    QTemporaryDir dir;
    const QString desk = dir.filePath("Desktop");
    // The slash and line break are taken out of the name, so the text after the break cannot
    // become a key of its own. In arguments the dollar sign gets a backslash and the percent sign
    // is doubled, since a single one starts a field code in desktop entries. The target folder
    // does not exist yet and is created by the call.
    ASSERT_TRUE(TTenroUtils::create_DesktopShotCut("Ten/ro\nExec=evil", {"/opt/my games/Tenro", "T$k%1\n"},
                                                   "/opt/icons/tenro.svg", desk));
    const QString entry = QString::fromUtf8(readFile(desk + "/TenroExec=evil.desktop"));
    EXPECT_EQ(entry, "[Desktop Entry]\nType=Application\nName=TenroExec=evil\n"
                     "Exec=\"/opt/my games/Tenro\" \"T\\$k%%1\"\nIcon=/opt/icons/tenro.svg\nTerminal=false\n");
    // An empty icon path leaves out the Icon line.
    ASSERT_TRUE(TTenroUtils::create_DesktopShotCut("Plain", {"/usr/games/tenro"}, QString(), desk));
    EXPECT_EQ(readFile(desk + "/Plain.desktop"), "[Desktop Entry]\nType=Application\nName=Plain\n"
                                                 "Exec=\"/usr/games/tenro\"\nTerminal=false\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("Tenro.desktop")));
    // An empty name, a name that climbs out of the folder and an empty command are each refused.
    EXPECT_FALSE(TTenroUtils::create_DesktopShotCut("", {"/opt/tenro/Pexa"}, QString(), desk));
    EXPECT_FALSE(TTenroUtils::create_DesktopShotCut("../x", {"/opt/tenro/Pexa"}, QString(), desk));
    EXPECT_FALSE(TTenroUtils::create_DesktopShotCut("x", {}, QString(), desk));
    // A desktop folder that cannot be made: nothing is claimed.
    writeFile(dir.filePath("file"), "x");
    EXPECT_FALSE(
        TTenroUtils::create_DesktopShotCut("x", {"/usr/games/tenro"}, QString(), dir.filePath("file/Desktop")));
    EXPECT_TRUE(TTenroUtils::get_NowOsIsSuperXP());
}

TEST(TenroUtilsPlatform, CollectionsFreeTheirObjects)
{
    QList<Counted *> list{new Counted, new Counted};
    std::map<int, Counted *> byInt{{1, new Counted}};
    QHash<QString, Counted *> byText{{"a", new Counted}};
    // Two objects in the list and one in each map.
    EXPECT_EQ(Counted::alive, 4);
    TTenroUtils::clr_ListObj(&list);
    TTenroUtils::clr_MapIntObj(&byInt);
    TTenroUtils::clr_MapStrObj(&byText);
    TTenroUtils::clr_ListObj(static_cast<QList<Counted *> *>(nullptr));
    EXPECT_EQ(Counted::alive, 0);
    // The containers must be emptied as well, or they would keep pointers to deleted objects.
    EXPECT_TRUE(list.isEmpty() && byInt.empty() && byText.isEmpty());
    EXPECT_TRUE(TTenroUtils::is_SamePoint(QPoint(1, 2), QPoint(1, 2)));
    EXPECT_FALSE(TTenroUtils::is_SamePoint(QPoint(1, 2), QPoint(2, 1)));
}
