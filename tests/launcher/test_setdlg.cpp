#include "CHallFixture.h"

#include "CDlgHallSet.h"
#include "CQPResourceMIX.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUserDirs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {
class HallSetDlg : public HallFixture
{
protected:
    void TearDown() override
    {
        TQPHall::setDlg_Runner = nullptr;
        HallFixture::TearDown();
        // The choices a test saved are not the next test's start.
        QFile::remove(QDir(TTenroUserDirs::config()).filePath(TTENROSettingInfoDic::fileName()));
    }
};

TEST_F(HallSetDlg, OkStoresTheChoicesInTheSettingsFile)
{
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
    TTENROSettingInfoDic read(TTenroUserDirs::config(), true);
    EXPECT_EQ(read.INFO_APPSKIN_BKIMG, 1);
    EXPECT_TRUE(read.INFO_HALL_AUTOLOGIN);
    EXPECT_EQ(read.INFO_FONT_NAME, "WenQuanYi Micro Hei");
    EXPECT_EQ(read.INFO_FONT_SIZE, 11);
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
        d->CBox_SkinSel->setCurrentIndex(0);
        return 1;
    };
    hall->SETTING_DIC->INFO_APPSKIN_BKIMG = 2;
    EXPECT_EQ(hall->doShow_SetDlg(), 1);
    EXPECT_EQ(TTENROSettingInfoDic(TTenroUserDirs::config(), true).INFO_APPSKIN_BKIMG, 2);
}

TEST_F(HallSetDlg, TheQuickLinkPointsAtTheUpdater)
{
    QTemporaryDir desk;
    TDlgHallSet::desktop_Dir = desk.path();
    TQPHall::setDlg_Runner = [](TDlgHallSet *d) {
        d->SBtn_Set_CrtStClick();
        return 2;
    };
    hall->doShow_SetDlg();
    TDlgHallSet::desktop_Dir.clear();
    const QStringList made = QDir(desk.path()).entryList(QDir::Files);
    ASSERT_EQ(made.size(), 1);
    QFile f(desk.filePath(made.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(dir.filePath("TenroUpGrade")));
    EXPECT_EQ(hub.hub.texts, QStringList{tenroText("MSG_OPE_OK")});
}
} // namespace
