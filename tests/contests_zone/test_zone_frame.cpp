#include "ZoneFakes.h"

#include "CFmQXArea.h"
#include "CKZImgGdiBitBtn.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using ZoneFrame = ZoneCoreTest;

TEST_F(ZoneFrame, ThreePagesANoticePaneAndNoReloadKey)
{
    TFmQXArea area(nullptr, &host, &mng);
    EXPECT_EQ(area.current_Page(), 0);
    Q_EMIT area.btnlist_topall[1]->clicked();
    EXPECT_EQ(area.current_Page(), 1);
    EXPECT_TRUE(area.btnlist_topall[1]->Down());
    EXPECT_FALSE(area.btnlist_topall[0]->Down());

    area.add_Notice(QStringLiteral("<b>hello</b>"));
    EXPECT_TRUE(area.WBSw_QXCntTopInfo->toPlainText().contains("hello"));
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    EXPECT_TRUE(area.eventFilter(area.WBSw_QXCntTopInfo, &f5));
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(area.eventFilter(area.WBSw_QXCntTopInfo, &a));
    EXPECT_EQ(area.WBSw_QXCntTopInfo->contextMenuPolicy(), Qt::CustomContextMenu);

    // The hidden registration buttons follow the core's state.
    area.core().reSet_PsCntBtn(3, true, false);
    area.reFresh_ScrCntBtns();
    EXPECT_FALSE(area.SBtn_AppCt_PS[3]->isEnabledTo(&area));
}

TEST_F(ZoneFrame, RegistrationCountsFillTheThirdPage)
{
    TFmQXArea area(nullptr, &host, &mng);
    IQXCntArea::TList<TQxCtRgsStsInfo> counts;
    for (int id : {1001, 1002, 2001}) {
        auto r = std::make_unique<TQxCtRgsStsInfo>();
        r->rgs_id = id;
        r->rgs_nowct = id % 10;
        counts.push_back(std::move(r));
    }
    area.core().rec_RgsStcInfo(counts);
    EXPECT_EQ(area.LstVw_RgsIf_All->topLevelItemCount(), 3);
    TQxCtRgsStsInfo one;
    one.rgs_id = 1001;
    one.rgs_nowct = 5;
    area.core().rec_RgsStcInfo(one, false);
    EXPECT_EQ(area.LstVw_RgsIf_All->topLevelItemCount(), 3);
}

TEST(ZoneBalances, NegativeAndUnreadableTextsAreLeftOut)
{
    const TKZMnyBalances b = TKZQXCntZoneCore::sane_Balances({" 12 ", "-1", "x"});
    EXPECT_EQ(b.gold, "12");
    EXPECT_TRUE(b.silver.isEmpty());
    EXPECT_TRUE(b.copper.isEmpty());
    EXPECT_EQ(TKZQXCntZoneCore::sane_Balances({"0", "0", "0"}), (TKZMnyBalances{"0", "0", "0"}));
}

} // namespace
