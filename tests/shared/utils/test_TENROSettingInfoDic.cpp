#include "CFullDisk.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUserDirs.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
bool sameStored(const TTENROSettingInfoDic &a, const TTENROSettingInfoDic &b)
{
    return a.INFO_SKIN_BOARD == b.INFO_SKIN_BOARD && a.INFO_CCSKIN_BOARD == b.INFO_CCSKIN_BOARD
           && a.INFO_ICSKIN_STONE3D == b.INFO_ICSKIN_STONE3D && a.INFO_PD_SHADOW == b.INFO_PD_SHADOW
           && a.INFO_WZQ_MOUSEDTIMG == b.INFO_WZQ_MOUSEDTIMG && a.INFO_SYS_AUTOAPPGM == b.INFO_SYS_AUTOAPPGM
           && a.INFO_USER_IsGrpCtRmd == b.INFO_USER_IsGrpCtRmd && a.INFO_FONT_NAME == b.INFO_FONT_NAME
           && a.INFO_FONT_HEIGHT == b.INFO_FONT_HEIGHT && a.INFO_HTKEY_KECHR == b.INFO_HTKEY_KECHR
           && a.INFO_HALL_AUTOLOGIN == b.INFO_HALL_AUTOLOGIN && a.INFO_SYS_NMAILADLG == b.INFO_SYS_NMAILADLG;
}

const char kFirstStartFile[] =
    "[SKIN]\r\nBOARD=3\r\nSTONE=1\r\nSHADOW=3\r\nBOARD3D=3\r\nMOUSEDTIMG=3\r\n"
    "[CCHSSKIN]\r\nBOARD=11\r\nSTONE=0\r\nSHADOW=4\r\nBOARD3D=7\r\n"
    "[ICHSSKIN]\r\nSTONE3D=1\r\nSTONE=0\r\nBOARD=2\r\nSTMVAVI=1\r\nSELSTMV=0\r\nDWDDSTN=0\r\n"
    "[PDSKIN]\r\nSTONE=0\r\nBOARD=3\r\nSHADOW=2\r\nSTMVAVI=1\r\n"
    "[WZQSKIN]\r\nBOARD=3\r\nSTONE=1\r\nSHADOW=3\r\nBOARD3D=3\r\nMOUSEDTIMG=3\r\n"
    "[SYS]\r\nMOUSECRT=1\r\nATUP=1\r\nATAPGM=0\r\nCNTSTRMD=1\r\nSHDRGRMD=0\r\nNMAILADLG=1\r\n"
    "RUNTDLGCC=1\r\nRUNTDLGIC=1\r\nFNT_NAME=Menu Font\r\nFNT_CHRST=134\r\nFNT_SIZE=9\r\n"
    "FNT_HEIGHT=-12\r\nRMSD_AFFECT=3\r\nRMSD_HDSDSD=0\r\n"
    "[USER]\r\nFGMSG=1\r\nOVFLASH=0\r\nWEBFONT=1\r\nRMOPTIP=1\r\nACGPCT=1\r\nGPCTNT=1\r\n"
    "[APPSKIN]\r\nAPSKIN_BKIMGIDX=0\r\n"
    "[HTKEY]\r\nINFO_HTKEY_ISSET=0\r\nINFO_HTKEY_CTRL=0\r\nINFO_HTKEY_ALT=0\r\nINFO_HTKEY_SHIFT=0\r\n"
    "INFO_HTKEY_KECHR=18\r\n"
    "[HALL]\r\nAUTOLOGIN=0\r\n";

class SettingsFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path;
    void SetUp() override
    {
        TTENROSettingInfoDic::set_SysMenuFont("Menu Font", 134);
        path = dir.filePath("TENRO.INI");
    }
};
} // namespace

TEST_F(SettingsFile, FirstStartWritesEveryKeyInOrder)
{
    TTENROSettingInfoDic s(dir.path() + "/", true);
    EXPECT_EQ(s.get_FilePath(), path);
    EXPECT_EQ(readAll(path), QByteArray(kFirstStartFile));
    EXPECT_TRUE(sameStored(s, TTENROSettingInfoDic(dir.path())));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"TENRO.INI"}));
}

TEST_F(SettingsFile, PartialFileKeepsUnknownKeysAndIsNotRewrittenByReading)
{
    const QByteArray partial =
        "; launcher keys\r\n[Launcher]\r\nLastUser=12\r\n\r\n[skin]\r\n board = 5 \r\nTheme=dark\r\n\r\n";
    writeAll(path, partial);
    TTENROSettingInfoDic s(dir.path(), true);
    EXPECT_EQ(s.INFO_SKIN_BOARD, 5);
    EXPECT_EQ(s.INFO_SKIN_STONE, 1);
    EXPECT_EQ(s.INFO_CCSKIN_BOARD, 11);
    EXPECT_EQ(s.INFO_FONT_NAME, "Menu Font");
    EXPECT_EQ(readAll(path), partial);

    s.INFO_SKIN_BOARD = 6;
    ASSERT_TRUE(s.saveSettingInfo());
    const QString text = QString::fromUtf8(readAll(path));
    EXPECT_TRUE(text.startsWith(
        "; launcher keys\r\n[Launcher]\r\nLastUser=12\r\n\r\n[skin]\r\nboard=6\r\nTheme=dark\r\nSTONE=1\r\n"))
        << text.toStdString();
    EXPECT_EQ(text.count("[SKIN]", Qt::CaseInsensitive), 1);
    EXPECT_EQ(text.count("board=", Qt::CaseInsensitive), 5); // SKIN, CCHSSKIN, ICHSSKIN, PDSKIN, WZQSKIN
    TTENROSettingInfoDic again(dir.path(), true);
    EXPECT_EQ(again.INFO_SKIN_BOARD, 6);
}

TEST_F(SettingsFile, BadValuesFallBack)
{
    writeAll(path, "[SYS]\nATAPGM=7\nMOUSECRT=2\nATUP=0\nFNT_SIZE=big\nFNT_NAME=\"Noto Sans\"\nRMSD_AFFECT=\n"
                   "[ICHSSKIN]\nSTONE3D=yes\n[HALL]\nAUTOLOGIN=1\n");
    TTENROSettingInfoDic s(dir.path(), true);
    EXPECT_EQ(s.INFO_SYS_AUTOAPPGM, 0);
    EXPECT_TRUE(s.INFO_SYS_MOUSECRT);
    EXPECT_FALSE(s.INFO_SYS_AUTOUSPWD);
    EXPECT_EQ(s.INFO_FONT_SIZE, 9);
    EXPECT_EQ(s.INFO_FONT_NAME, "Noto Sans");
    EXPECT_EQ(s.INFO_STSDAFFECT, 3);
    EXPECT_TRUE(s.INFO_ICSKIN_STONE3D);
    EXPECT_TRUE(s.INFO_HALL_AUTOLOGIN);
    writeAll(path, "[SYS]\nATAPGM=2\nATAPGM=1\n");
    s.load_SettingInfo();
    EXPECT_EQ(s.INFO_SYS_AUTOAPPGM, 2);
}

TEST_F(SettingsFile, OldCodePageFileIsRead)
{
    QStringEncoder gb("GB18030");
    if (!gb.isValid())
        GTEST_SKIP() << "no GB18030 codec";
    const QByteArray name = gb.encode(QString::fromUtf8("宋体"));
    writeAll(path, "[SYS]\r\nFNT_NAME=" + name + "\r\n");
    TTENROSettingInfoDic s(dir.path(), true);
    EXPECT_EQ(s.INFO_FONT_NAME, QString::fromUtf8("宋体"));
    s.saveSettingInfo();
    EXPECT_TRUE(readAll(path).contains(QString::fromUtf8("FNT_NAME=宋体").toUtf8()));
}

TEST_F(SettingsFile, WritingReplacesTheFileWhole)
{
    TTENROSettingInfoDic s(dir.path(), true);
    // A second name for the old file: writing in place would change it too.
    const QString link = dir.filePath("old.ini");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    s.INFO_PD_BOARD = 9;
    ASSERT_TRUE(s.saveSettingInfo());
    EXPECT_EQ(readAll(link), QByteArray(kFirstStartFile));
    EXPECT_TRUE(readAll(path).contains("[PDSKIN]\r\nSTONE=0\r\nBOARD=9\r\n"));

    // A value cannot break the file into extra lines.
    s.INFO_FONT_NAME = "A\r\n[HALL]\r\nAUTOLOGIN=1";
    ASSERT_TRUE(s.saveSettingInfo());
    EXPECT_FALSE(TTENROSettingInfoDic(dir.path(), true).INFO_HALL_AUTOLOGIN);

    // An unwritable target leaves the old file as it was and says so.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir("TENRO.INI"));
    TTENROSettingInfoDic blocked(other.path());
    EXPECT_FALSE(blocked.saveSettingInfo());
}

TEST_F(SettingsFile, DefaultsCopiesAndUnsavedSettings)
{
    TTENROSettingInfoDic s(dir.path(), true);
    s.INFO_USER_IsGmInvate = false;
    s.INFO_USER_IsDrtMsg = false;
    s.INFO_USER_IsFdMsg = false;
    s.INFO_SKIN_BOARD = 8;
    s.saveSettingInfo();
    writeAll(dir.filePath("TENRO.INI"), readAll(path) + "[Extra]\r\nK=1\r\n");
    ASSERT_TRUE(s.doSet_DefaultSetting());
    EXPECT_FALSE(s.INFO_USER_IsGmInvate);
    EXPECT_FALSE(s.INFO_USER_IsDrtMsg);
    EXPECT_TRUE(s.INFO_USER_IsFdMsg);
    EXPECT_EQ(s.INFO_SKIN_BOARD, 3);
    EXPECT_EQ(readAll(path), QByteArray(kFirstStartFile));

    TTENROSettingInfoDic copy(dir.path());
    copy.INFO_SYS_AUTOUSPWD = false;
    copy.INFO_USER_IsRcBetMsg = false;
    copy.INFO_WZQ_STONE = 4;
    s.setIfWithSet(&copy);
    EXPECT_TRUE(s.INFO_SYS_AUTOUSPWD);
    EXPECT_FALSE(s.INFO_USER_IsRcBetMsg);
    EXPECT_EQ(s.INFO_WZQ_STONE, 4);
    s.setIfWithSet(nullptr);
    EXPECT_EQ(s.INFO_WZQ_STONE, 4);
    ASSERT_TRUE(s.saveSettingInfo(&copy));
    EXPECT_EQ(TTENROSettingInfoDic(dir.path(), true).INFO_WZQ_STONE, 4);
}

// Font sizes that would cut every text or draw empty boxes come back in range; the height then
// follows the size.
TEST_F(SettingsFile, FontSizeIsBounded)
{
    const struct
    {
        const char *size, *height;
        int32_t wantSize, wantHeight;
    } cases[] = {
        {"200", "-12", TTENROSettingInfoDic::MAX_FONT_SIZE, -12},
        {"1000000", "-1333333", TTENROSettingInfoDic::MAX_FONT_SIZE, -(TTENROSettingInfoDic::MAX_FONT_SIZE * 4 / 3)},
        {"0", "0", TTENROSettingInfoDic::MIN_FONT_SIZE, -(TTENROSettingInfoDic::MIN_FONT_SIZE * 4 / 3)},
        {"-5", "-12", TTENROSettingInfoDic::MIN_FONT_SIZE, -12},
        {"11", "-15", 11, -15}};
    for (const auto &c : cases) {
        writeAll(path, QByteArray("[SYS]\r\nFNT_SIZE=") + c.size + "\r\nFNT_HEIGHT=" + c.height + "\r\n");
        TTENROSettingInfoDic s(dir.path(), true);
        EXPECT_EQ(s.INFO_FONT_SIZE, c.wantSize) << c.size;
        EXPECT_EQ(s.INFO_FONT_HEIGHT, c.wantHeight) << c.size;
        EXPECT_FALSE(s.file_Damaged);
    }
}

// A file far beyond any settings file is not read: it is set aside whole, the defaults are
// written in its place and the program is told.
TEST_F(SettingsFile, HugeFileIsSetAsideAndTheDefaultsTakeItsPlace)
{
    QByteArray huge = "[SYS]\r\nFNT_SIZE=11\r\n";
    huge += QByteArray(int(TTENROSettingInfoDic::MAX_FILE_SIZE), 'x');
    writeAll(path, huge);
    TTENROSettingInfoDic s(dir.path(), true);
    EXPECT_TRUE(s.file_Damaged);
    EXPECT_EQ(s.INFO_FONT_SIZE, TTENROSettingInfoDic(dir.path()).INFO_FONT_SIZE);
    EXPECT_EQ(readAll(path + ".bad"), huge);
    EXPECT_LT(QFile(path).size(), 4096);
    TTENROSettingInfoDic again(dir.path(), true);
    EXPECT_FALSE(again.file_Damaged);
}

// A file the program wrote, cut short or overwritten by other bytes, is set aside whole at once
// and the program told, as a huge one is; the defaults take its place.
TEST_F(SettingsFile, CutOrGarbledFileIsSetAsideAndTheDefaultsTakeItsPlace)
{
    TTENROSettingInfoDic saved(dir.path());
    saved.INFO_SKIN_BOARD = 7;
    saved.INFO_HALL_AUTOLOGIN = true;
    ASSERT_TRUE(saved.saveSettingInfo());
    const QByteArray whole = readAll(path);
    qsizetype half = whole.size() / 2;
    while (whole.at(half - 1) == '\n' || whole.at(half - 1) == '\r')
        ++half;
    QByteArray garbled(4096, 0);
    for (int i = 0; i < garbled.size(); ++i)
        garbled[i] = char((i * 131 + 7) % 256);
    const struct
    {
        const char *label;
        QByteArray bytes;
    } cases[] = {
        {"cut in half", whole.left(half)},
        {"cut inside its last line", whole.left(whole.size() - 3)},
        {"emptied", QByteArray()},
        {"other bytes", garbled},
    };
    const TTENROSettingInfoDic defaults(dir.path());
    for (const auto &c : cases) {
        QFile::remove(path + ".bad");
        writeAll(path, c.bytes);
        TTENROSettingInfoDic s(dir.path(), true);
        EXPECT_TRUE(s.file_Damaged) << c.label;
        EXPECT_EQ(s.INFO_SKIN_BOARD, defaults.INFO_SKIN_BOARD) << c.label;
        EXPECT_EQ(s.INFO_HALL_AUTOLOGIN, defaults.INFO_HALL_AUTOLOGIN) << c.label;
        EXPECT_EQ(readAll(path + ".bad"), c.bytes) << c.label;
        TTENROSettingInfoDic again(dir.path(), true);
        EXPECT_FALSE(again.file_Damaged) << c.label;
    }
    // Whole, it reads as written.
    writeAll(path, whole);
    TTENROSettingInfoDic s(dir.path(), true);
    EXPECT_FALSE(s.file_Damaged);
    EXPECT_EQ(s.INFO_SKIN_BOARD, 7);
}

// A file a user wrote by hand may end without a line break: a whole last line still reads, the
// other keys take their defaults and reading leaves the file as it was.
TEST_F(SettingsFile, AHandWrittenFileWithoutAFinalLineBreakReads)
{
    const TTENROSettingInfoDic defaults(dir.path());
    for (const QByteArray &text : {QByteArray("[SKIN]\r\nBOARD=5"), QByteArray("[SKIN]\nBOARD = 5\n[WZQSKIN]"),
                                   QByteArray("[SKIN]\r\nBOARD=5\r\n; mine")}) {
        QFile::remove(path + ".bad");
        writeAll(path, text);
        TTENROSettingInfoDic s(dir.path(), true);
        EXPECT_FALSE(s.file_Damaged) << text.constData();
        EXPECT_EQ(s.INFO_SKIN_BOARD, 5) << text.constData();
        EXPECT_EQ(s.INFO_SKIN_STONE, defaults.INFO_SKIN_STONE) << text.constData();
        EXPECT_EQ(readAll(path), text);
        EXPECT_FALSE(QFile::exists(path + ".bad"));
    }
}

TEST_F(SettingsFile, SkinIndexIsPeekedWithoutTouchingTheFile)
{
    // No file: the default, and still no file.
    EXPECT_EQ(TTENROSettingInfoDic::peek_SkinIndex(dir.path()), TTENROSettingInfoDic(dir.path()).INFO_APPSKIN_BKIMG);
    EXPECT_FALSE(QFile::exists(path));
    const QByteArray text = "[APPSKIN]\r\nAPSKIN_BKIMGIDX=3\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    EXPECT_EQ(TTENROSettingInfoDic::peek_SkinIndex(dir.path() + "/"), 3);
    EXPECT_EQ(readAll(path), text);
    EXPECT_EQ(TTENROSettingInfoDic(dir.path(), true).INFO_APPSKIN_BKIMG, 3);
    // A value that is no number: the default, as the loading gives.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[APPSKIN]\r\nAPSKIN_BKIMGIDX=blue\r\n");
    }
    EXPECT_EQ(TTENROSettingInfoDic::peek_SkinIndex(dir.path()),
              TTENROSettingInfoDic(dir.path(), true).INFO_APPSKIN_BKIMG);
}

namespace {
// Records the failed saves told while it lives.
struct TSaveFailRecorder
{
    QStringList told;
    TSaveFailRecorder()
    {
        TTenroUserDirs::set_SaveFailHook(
            [this](const QString &what, const QString &path) { told << what + "|" + path; });
    }
    ~TSaveFailRecorder() { TTenroUserDirs::set_SaveFailHook({}); }
};
} // namespace

// A folder that cannot take the file (here: a file stands where the folder should be): every
// save answers false and is told with the file's path; the settings in use stay.
TEST_F(SettingsFile, AFailedSaveIsToldWithThePathOfTheFile)
{
    writeAll(dir.filePath("blocked"), "not a folder");
    const QString root = dir.filePath("blocked") + "/";
    TSaveFailRecorder rec;
    TTENROSettingInfoDic s(root, true);
    EXPECT_EQ(rec.told, QStringList{"设置|" + root + "TENRO.INI"});
    s.INFO_FONT_SIZE = 12;
    EXPECT_FALSE(s.saveSettingInfo());
    EXPECT_FALSE(s.doSet_DefaultSetting());
    EXPECT_EQ(rec.told.size(), 3);
    // A folder that works again saves without a word.
    rec.told.clear();
    TTENROSettingInfoDic ok(dir.path(), true);
    EXPECT_TRUE(ok.saveSettingInfo());
    EXPECT_TRUE(rec.told.isEmpty());
}

// On a full disk, and on a nearly full one, the settings file is not replaced: the old one stays
// whole and the player is told which file was not saved.
TEST(SettingsFileOnAFullDisk, KeepsTheOldFileAndTellsWhichFile)
{
    for (const qint64 leave : {qint64(0), qint64(4096)}) {
        TFullDisk disk;
        TENRO_NEED_FULLDISK(disk);
        const QString root = disk.path() + "/";
        TTENROSettingInfoDic s(root, true);
        s.INFO_FONT_NAME = QString(6000, QChar(u'宋')); // more than the space left
        ASSERT_TRUE(s.saveSettingInfo());
        const QByteArray before = readAll(root + "TENRO.INI");
        ASSERT_GT(before.size(), 700);
        ASSERT_TRUE(disk.fill(leave));
        TSaveFailRecorder rec;
        s.INFO_FONT_SIZE = 12;
        s.INFO_FONT_NAME += "x";
        EXPECT_FALSE(s.saveSettingInfo()) << leave;
        EXPECT_EQ(readAll(root + "TENRO.INI"), before) << leave;
        EXPECT_EQ(rec.told, QStringList{"设置|" + root + "TENRO.INI"}) << leave;
    }
}

// A save killed between writing its temporary copy and the rename leaves "TENRO.INI.XXXXXX"
// behind; the next start removes such copies once no save can still be using them.
TEST_F(SettingsFile, TemporaryCopiesLeftByAKilledSaveAreRemovedAtTheNextLoad)
{
    const auto make = [&](const QString &name, qint64 ageSecs) {
        writeAll(dir.filePath(name), kFirstStartFile);
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSecs), QFileDevice::FileModificationTime));
    };
    make("TENRO.INI.Ab12Cd", 3600);
    make("TENRO.INI.IivPfZ", 120);
    make("TENRO.INI.newer1", 0); // a save of the other program may be under way
    make("TENRO.INI.bad", 3600); // the set-aside damaged file
    make("TENRO.INI.old100", 3600);
    make("TENRO.INI.toolong1", 3600);
    make("OTHER.INI.Ab12Cd", 3600);
    TTENROSettingInfoDic s(dir.path(), true);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({"OTHER.INI.Ab12Cd", "TENRO.INI", "TENRO.INI.bad", "TENRO.INI.newer1",
                                 "TENRO.INI.old100", "TENRO.INI.toolong1"}));
}
