// The territory judgement popup: its lead line, its state when new, and what it shows.
#include "CDialogOrbitJudgeShow.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "FakeLangDic.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbitpopup {

TEST(OrbitPopup, LeadLineNamesTheLeaderAndATieGoesToWhite)
{
    // The expected texts show dictionary keys in angle brackets, so the checks do not depend on a
    // translation.
    FakeLangDic dic;
    struct
    {
        int bk, wt;
        const char *line;
    } cases[] = {
        {60, 60, "<MSG_WHITEPRE> : 0  <MSG_GAMEOVERJPN>"},
        {45, 52, "<MSG_WHITEPRE> : 7  <MSG_GAMEOVERJPN>"},
        {52, 45, "<MSG_BLACKPRE> : 7  <MSG_GAMEOVERJPN>"},
        {0, 361, "<MSG_WHITEPRE> : 361  <MSG_GAMEOVERJPN>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TDialogOrbitJudgeShow::get_LeadLine(c.bk, c.wt), QString::fromLatin1(c.line)) << c.bk << "/" << c.wt;
}

TEST(OrbitPopup, StartsAtZeroAndShowsEachSidesPrisoners)
{
    FakeLangDic dic;
    QWidget parent;
    TDialogOrbitJudgeShow d(&parent);
    for (QLabel *l : {d.Label_BKSC, d.Label_WTSC, d.Label_BKDead, d.Label_WTDead})
        EXPECT_EQ(l->text(), QStringLiteral("0"));
    EXPECT_TRUE(d.Shp_Res->text().isEmpty());
    d.set_OrbitInfo(45, 52, 3, 4, 6, 2); // black lost 6 stones in play, white 2
    EXPECT_EQ(d.Label_BKSC->text(), QStringLiteral("45"));
    EXPECT_EQ(d.Label_WTSC->text(), QStringLiteral("52"));
    // The counts cross over: each side's label shows the stones it captured, so black gets white's
    // 2 and white gets black's 6.
    EXPECT_EQ(d.Label_BKDead->text(), QStringLiteral("2"));
    EXPECT_EQ(d.Label_WTDead->text(), QStringLiteral("6"));
    EXPECT_EQ(d.Shp_Res->text(), QStringLiteral("<MSG_WHITEPRE> : 7  <MSG_GAMEOVERJPN>"));
    // Under a parent that is no room it closes without anything to tell.
    d.show();
    d.close();
    EXPECT_FALSE(d.isVisible());
}

TEST(OrbitPopup, LargeFontOverTheTiledBackgroundPicture)
{
    FakeLangDic dic;
    QTemporaryDir dir;
    TTenroResourceMIX res(dir.path(), 0, false);
    // The tiles differ only in their red value, 190 to 201, so the comparison below can match just
    // the tile at index 7.
    for (int i = 0; i < 12; ++i) {
        QImage tile(16, 16, QImage::Format_RGB32);
        tile.fill(QColor(190 + i, 200, 230));
        res.bak_bmpList << tile;
    }
    TTenroUiEnv &ui = tenroUi();
    // The environment is global, so its old values are kept and put back at the end. The resources
    // are local to this test, and the pointer must not outlive them. The checks in between are
    // EXPECTs, which let a failing test still reach the restore.
    IResources *const oldRes = ui.RES_MIX;
    const QFont oldBig = ui.SFT_BIG;
    ui.RES_MIX = &res;
    ui.SFT_BIG = QFont(QStringLiteral("Sans"), 15);
    {
        // The inner block destroys the popup while the environment still points to the test's
        // resources and font.
        QWidget parent;
        TDialogOrbitJudgeShow d(&parent);
        EXPECT_EQ(d.font().pointSize(), 15);
        EXPECT_EQ(d.Label_BKSC->font().pointSize(), 15);
        EXPECT_TRUE(d.Label_BKSC->font().bold());
        EXPECT_EQ(d.palette().brush(QPalette::Window).textureImage(), res.bak_bmpList.at(7));
    }
    ui.RES_MIX = oldRes;
    ui.SFT_BIG = oldBig;
}

} // namespace orbitpopup
