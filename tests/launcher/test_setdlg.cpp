/*
 * Runs the launcher's settings dialog without a user and checks what it leaves behind. A test puts
 * a function into the static TQPHall::setDlg_Runner and calls doShow_SetDlg(), which hands the
 * function the dialog and returns the function's result: 1 accepts the choices, 2 gives them up.
 * What was saved is then read back from the settings folder through a new TTENROSettingInfoDic.
 * The runner and TDlgHallSet::desktop_Dir are static, so they must be put back before the next
 * test uses them.
 */
#include "CHallFixture.h"

#include "CDlgHallSet.h"
#include "CKZQPExeStDllFnc.h"
#include "ILaunchLib.h"
#include "CQPResourceMIX.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUiEnv.h"
#include "CTenroUserDirs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
class HallSetDlg : public HallFixture
{
protected:
    void TearDown() override
    {
        // Some runners capture locals of their test by reference, so one left here would point at
        // dead variables in the next test.
        TQPHall::setDlg_Runner = nullptr;
        HallFixture::TearDown();
        // The choices a test saved are not the next test's start.
        QFile::remove(QDir(TTenroUserDirs::config()).filePath(TTENROSettingInfoDic::fileName()));
    }
};

TEST_F(HallSetDlg, OkStoresTheChoicesInTheSettingsFile)
{
    // The runner picks index 1, which needs a second picture.
    ASSERT_GE(hall->RES_MIX->qxskin_count, 2);
    TQPHall::setDlg_Runner = [](TDlgHallSet *d) {
        EXPECT_TRUE(d->is_SkinChoiceShown());
        EXPECT_EQ(d->CBox_SkinSel->count(), d->skbkimg_lst.size());
        d->CBox_SkinSel->setCurrentIndex(1);
        d->CBx_AtDLgn->setChecked(true);
        d->stft_name = "WenQuanYi Micro Hei";
        d->stft_size = 11;
        return 1;
    };
    EXPECT_EQ(hall->doShow_SetDlg(), 1);
    EXPECT_EQ(hall->now_skidx, 1);
    // A second dictionary is filled from the folder, so these values cannot come from the hall's
    // own copy in memory.
    TTENROSettingInfoDic read(TTenroUserDirs::config(), true);
    EXPECT_EQ(read.INFO_APPSKIN_BKIMG, 1);
    EXPECT_TRUE(read.INFO_HALL_AUTOLOGIN);
    EXPECT_EQ(read.INFO_FONT_NAME, "WenQuanYi Micro Hei");
    EXPECT_EQ(read.INFO_FONT_SIZE, 11);
}

TEST_F(HallSetDlg, TitleTakesTheLargestFontInBold)
{
    // The expectations sit inside the runner, so without this flag the test would pass even if the
    // runner were not called.
    bool ran = false;
    TQPHall::setDlg_Runner = [&ran](TDlgHallSet *d) {
        ran = true;
        QFont want = tenroUi().SFT_XBIG;
        want.setBold(true);
        EXPECT_EQ(d->Lab_Caption->font(), want);
        EXPECT_EQ(d->Lab_Caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        return 0;
    };
    hall->doShow_SetDlg();
    EXPECT_TRUE(ran);
}

TEST_F(HallSetDlg, CancelAfterAPreviewRestoresTheHallBackground)
{
    const QImage before = hall->S_SkinBakGdiBmp();
    QImage previewed;
    TQPHall::setDlg_Runner = [this, &previewed](TDlgHallSet *d) {
        d->CBox_SkinSel->setCurrentIndex(1);
        previewed = hall->S_SkinBakGdiBmp();
        d->CBox_SkinSel->setCurrentIndex(7); // beyond the pictures: nothing
        return 2;
    };
    EXPECT_EQ(hall->doShow_SetDlg(), 2);
    // Without a preview that really differs, the restored background below would prove nothing.
    EXPECT_NE(previewed, before);
    EXPECT_EQ(hall->S_SkinBakGdiBmp(), before);
    EXPECT_EQ(hall->now_skidx, 0);
    EXPECT_EQ(TTENROSettingInfoDic(TTenroUserDirs::config(), true).INFO_APPSKIN_BKIMG, 0);
}

TEST_F(HallSetDlg, AMissingSkinPictureHidesTheChoiceAndOkKeepsTheSavedIndex)
{
    ASSERT_TRUE(QFile::remove(hall->RES_MIX->get_SkinDir() + TQPResourceMIX::get_SkinBkImgFName(1)));
    TQPHall::setDlg_Runner = [](TDlgHallSet *d) {
        EXPECT_FALSE(d->is_SkinChoiceShown());
        EXPECT_FALSE(d->CBox_SkinSel->isVisibleTo(d));
        // Index 0 in the hidden box must not replace the 2 set below when OK is taken.
        d->CBox_SkinSel->setCurrentIndex(0);
        return 1;
    };
    hall->SETTING_DIC->INFO_APPSKIN_BKIMG = 2;
    EXPECT_EQ(hall->doShow_SetDlg(), 1);
    EXPECT_EQ(TTENROSettingInfoDic(TTenroUserDirs::config(), true).INFO_APPSKIN_BKIMG, 2);
}

// The shortcut starts the launcher as the menu entry does: the command installed beside the
// program folder with the installed icon, or in a build's folder the launcher with its token.
// It says it worked only when the entry was written.
TEST_F(HallSetDlg, TheQuickLinkStartsTheInstalledLauncherAndTellsWhetherItWasMade)
{
    QTemporaryDir prefix;
    const QString installed = prefix.path() + "/usr/lib/games/tenro/";
    ASSERT_TRUE(QDir().mkpath(installed) && QDir().mkpath(prefix.path() + "/usr/games")
                && QDir().mkpath(prefix.path() + "/usr/share/icons/hicolor/scalable/apps"));
    const QString command = prefix.path() + "/usr/games/tenro";
    const QString icon = prefix.path() + "/usr/share/icons/hicolor/scalable/apps/tenro.svg";
    for (const QString &f : {command, icon}) {
        QFile w(f);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    }
    // A file made by QFile has no execute right, so the command gets it here.
    ASSERT_TRUE(QFile::setPermissions(command, QFile::permissions(command) | QFile::ExeOwner));
    const QString root = hall->RootPath_Hall;
    bool found = false;
    // The build folder case expects this token as the first argument of its Exec line.
    const QString token = CKZQPExeStDllFnc::call_Get_StExePmt_Hall(CKZQPExeStDllFnc::load_Lib(root).get(), found);
    ASSERT_TRUE(found);
    QTemporaryDir desk;
    // A plain file cannot have a folder below it, so making "file/c" fails.
    QFile blocker(desk.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const struct
    {
        // An empty exec marks a case where no entry may be written; an empty iconLine means that
        // no Icon line is expected.
        const char *name;
        QString root, desktop, exec, iconLine, said;
    } cases[] = {
        {"installed", installed, desk.filePath("a"), "Exec=\"" + command + "\"\n", "Icon=" + icon + "\n",
         tenroText("MSG_OPE_OK")},
        {"build folder", hall->RootPath_Hall, desk.filePath("b"), "Exec=\"" + root + "Tenro\" \"" + token + "\"\n", "",
         tenroText("MSG_OPE_OK")},
        {"desktop cannot be made", installed, desk.filePath("file/c"), "", "", tenroText("MSG_OPE_FAIL")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        hub.hub.texts.clear();
        hall->RootPath_Hall = c.root;
        TDlgHallSet::desktop_Dir = c.desktop;
        TQPHall::setDlg_Runner = [](TDlgHallSet *d) {
            d->SBtn_Set_CrtStClick();
            return 2;
        };
        hall->doShow_SetDlg();
        // Both are put back before the first ASSERT, which leaves the test at once when it fails.
        hall->RootPath_Hall = root;
        TDlgHallSet::desktop_Dir.clear();
        // A failure names the entry that was not made on a line of its own.
        ASSERT_EQ(hub.hub.texts.size(), 1);
        EXPECT_EQ(hub.hub.texts.first().section(QLatin1Char('\n'), 0, 0), c.said);
        if (c.exec.isEmpty()) {
            EXPECT_TRUE(hub.hub.texts.first().contains(c.desktop)) << hub.hub.texts.first().toStdString();
        }
        // A folder that does not exist lists no files, so the failing case gives 0 here.
        const QStringList made = QDir(c.desktop).entryList(QDir::Files);
        ASSERT_EQ(made.size(), c.exec.isEmpty() ? 0 : 1);
        if (made.isEmpty())
            continue;
        QFile f(QDir(c.desktop).filePath(made.first()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(f.readAll());
        // The line break in front ties the match to the start of a line, so a key that merely ends
        // in Exec does not count.
        EXPECT_TRUE(entry.contains("\n" + c.exec)) << entry.toStdString();
        EXPECT_EQ(entry.contains("Icon="), !c.iconLine.isEmpty()) << entry.toStdString();
        EXPECT_TRUE(c.iconLine.isEmpty() || entry.contains("\n" + c.iconLine)) << entry.toStdString();
    }
}
} // namespace
