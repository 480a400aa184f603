/*
 * Checks the room's bet overview widget: its layout at two widths, the split bar and rates it
 * derives from a base record, its buttons, and its look with real pictures. The tests size the
 * widget and call reSet_Size before passing a record, because the split is a column on the
 * laid-out bar. They then read the public child controls. The picture test swaps global pictures,
 * texts and fonts and puts them back at the end.
 */
#include "CFmRmBetOvew.h"
#include "CShippedFiles.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZQXRmBetClrInfo.h"
#include "CTENROLangDic.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_bet_overview {

// Amounts stay text, as in the record itself, so a case can also pass something that is not a
// number.
TKZQXRmBetBsInfo record(const char *all, const char *fst, int32_t status)
{
    TKZQXRmBetBsInfo r;
    r.rbtbs_arct = 2;
    r.rbtbs_allc = QString::fromLatin1(all);
    r.rbtbs_fstc = QString::fromLatin1(fst);
    r.rbtbs_status = status;
    return r;
}

TEST(BetOverview, LayoutAtTheDesignWidth)
{
    TFmRmBetOvew ov;
    ov.resize(246, 76);
    ov.reSet_Size();
    // 17 pixels stay free on both sides of the bar: 246 - 17 - 17 = 212.
    EXPECT_EQ(ov.Img_Rate->x(), 17);
    EXPECT_EQ(ov.Img_Rate->x() + ov.Img_Rate->width() - 1, 228);
    EXPECT_EQ(ov.Img_Rate->width(), 212);
    EXPECT_EQ(ov.Img_Fst->x(), 5);
    EXPECT_EQ(ov.Img_Sct->x(), 217);
    EXPECT_EQ(ov.SBtn_Cheer->x(), 175);
    // The buttons fill the space left of SBtn_Cheer with a one-pixel gap after each: 5 + 84 + 1 =
    // 90 and 90 + 84 + 1 = 175.
    EXPECT_EQ(ov.SBtn_ToBet->geometry(), QRect(5, 43, 84, 30));
    EXPECT_EQ(ov.SBtn_BetInfo->geometry(), QRect(90, 43, 84, 30));
    // the second rate ends where the second icon begins
    EXPECT_EQ(ov.Lbl_Rate_Sct->geometry().right() + 1, ov.Img_Sct->x());
    EXPECT_FALSE(ov.SBtn_Cheer->S_Enabled());

    // a wider panel keeps the margins
    ov.resize(400, 76);
    ov.reSet_Size();
    EXPECT_EQ(ov.Img_Sct->x(), 371);
    EXPECT_EQ(ov.SBtn_Cheer->x(), 329);
    // The buttons share the gained width: (329 - 5 - 2) / 2 = 161.
    EXPECT_EQ(ov.SBtn_ToBet->width(), 161);
    EXPECT_EQ(ov.SBtn_BetInfo->x(), 167);
}

struct SplitCase
{
    const char *all, *fst;
    int32_t status;
    int col; // split column on the 212-wide bar
    const char *fstRate, *sctRate;
    bool toBet;
};

class BetSplit : public ::testing::TestWithParam<SplitCase>
{ };

TEST_P(BetSplit, BarRatesAndButton)
{
    const SplitCase c = GetParam();
    TFmRmBetOvew ov;
    ov.resize(246, 76);
    ov.reSet_Size();
    ov.ini_BetIf(0, record(c.all, c.fst, c.status));
    EXPECT_EQ(ov.now_SplitCol(), c.col);
    EXPECT_EQ(ov.Lbl_Rate_Fst->text(), QString::fromLatin1(c.fstRate));
    EXPECT_EQ(ov.Lbl_Rate_Sct->text(), QString::fromLatin1(c.sctRate));
    EXPECT_EQ(ov.SBtn_ToBet->S_Enabled(), c.toBet);
    EXPECT_FALSE(ov.SBtn_Cheer->S_Enabled());
}

// With 40 in total and 30 on the first side the split is 212 * 30 / 40 = 159, and the rates are 40
// / 30 = 1.3 and 40 / 10 = 4.0. One-sided records stop at column 1 or 211 instead of the bar's
// very edge, and the side without bets shows a star. In the last row the total 2^63 - 1 becomes a
// double and rounds up to the printed value.
INSTANTIATE_TEST_SUITE_P(
    Records, BetSplit,
    ::testing::Values(SplitCase{"0", "0", 2, 106, "1.0", "1.0", true},    // no bets: the middle
                      SplitCase{"12", "0", 2, 1, "*", "1.0", true},       // second side only
                      SplitCase{"12", "12", 3, 211, "1.0", "*", false},   // first side only
                      SplitCase{"40", "30", 2, 159, "1.3", "4.0", true},  // 75 %
                      SplitCase{"5", "10", 4, 211, "1.0", "*", false},    // total below the first: none second
                      SplitCase{"x7", "-3", 1, 106, "1.0", "1.0", false}, // no numbers count as none
                      SplitCase{"9223372036854775807", "1", 2, 1, "9223372036854775808.0", "1.0", true}));

TEST(BetOverview, UpdateKeepsTheGameKindAndButtonsFollowTheRoom)
{
    TFmRmBetOvew ov;
    ov.resize(246, 76);
    ov.reSet_Size();
    int tobet = 0, info = 0;
    ov.set_BtnClicks([&] { ++tobet; }, [&] { ++info; });
    ov.ini_BetIf(1, record("0", "0", 2));
    // An update carries no game kind, so it relies on the earlier ini_BetIf. Status 3 also turns
    // the bet button off, which the room may override afterwards.
    ov.upd_BetIf(record("40", "30", 3));
    EXPECT_EQ(ov.now_SplitCol(), 159);
    EXPECT_FALSE(ov.SBtn_ToBet->S_Enabled());
    ov.set_ToBetEnabled(true);
    ov.SBtn_ToBet->Click();
    ov.SBtn_BetInfo->Click();
    EXPECT_EQ(tobet, 1);
    EXPECT_EQ(info, 1);
    ov.set_BetInfoEnabled(false);
    EXPECT_FALSE(ov.SBtn_BetInfo->S_Enabled());
}

// With the program's own pictures, kept as a picture of the build.
TEST(BetOverview, PictureWithTheProgramResources)
{
    QTemporaryDir dir;
    for (const QString &lib : QDir(tenro_ShippedDir()).entryList({QStringLiteral("*.rcc")}))
        QFile::copy(tenro_ShippedDir() + lib, dir.filePath(lib));
    TTenroResourceMIX res(dir.path() + QLatin1Char('/'), 0, false);
    res.load_BsRes(0);
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    res.load_MnRes();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    TTENROLangDic dic(&res.LangDic_List);
    dic.ini_allIf();

    TTenroUiEnv &ui = tenroUi();
    // The fatal asserts above run before any global is replaced, so an early return there leaves
    // nothing to restore.
    IResources *savedRes = ui.RES_MIX;
    ILangDic *savedDic = tenroCtx().LANG_DIC;
    const QFont savedFonts[] = {ui.SFT_SMALL, ui.SFT_NORM, ui.SFT_BIG, ui.SFT_XBIG};
    ui.RES_MIX = &res;
    tenroCtx().LANG_DIC = &dic;
    ui.ini_Fonts(QStringLiteral("WenQuanYi Micro Hei"), 9);
    {
        // The inner block destroys the widgets while the test's pictures, texts and fonts are
        // still installed.
        QWidget panel;
        panel.resize(246, 76);
        TFmRmBetOvew ov(&panel);
        ov.setGeometry(panel.rect());
        ov.reSet_Size();
        ov.ini_BetIf(0, record("40", "30", 2));
        EXPECT_FALSE(ov.Lbl_Rate_Cap->text().isEmpty());
        EXPECT_FALSE(ov.Img_Fst->Picture.isNull());
        EXPECT_FALSE(ov.Img_Rate->Picture.isNull());
        panel.show();
        const QImage shot = panel.grab().toImage();
        // the two strips meet at the split: the bar differs on its two sides
        const int y = ov.Img_Rate->y() + ov.Img_Rate->height() / 2;
        const int split = ov.Img_Rate->x() + ov.now_SplitCol();
        // The split lies at 17 + 159 = 176, so columns 170 and 182 are compared, clear of the seam
        // itself.
        EXPECT_NE(shot.pixel(split - 6, y), shot.pixel(split + 6, y));
        QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
        EXPECT_TRUE(shot.save(QStringLiteral(TENRO_ARTIFACT_DIR "/rooms_bet_overview.png")));
    }
    ui.RES_MIX = savedRes;
    tenroCtx().LANG_DIC = savedDic;
    ui.SFT_SMALL = savedFonts[0];
    ui.SFT_NORM = savedFonts[1];
    ui.SFT_BIG = savedFonts[2];
    ui.SFT_XBIG = savedFonts[3];
}

} // namespace test_bet_overview
