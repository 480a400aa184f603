// The contest zone tab: made with the hall on page 1, it receives the contest replies first and
// passes the rest to the window's own keeping.
#include "CFmQXArea.h"
#include "CShippedFiles.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZTxtHoriScrollCtrl.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CQXMForm.h"
#include "CTenroContext.h"
#include "CTenroFailBox.h"
#include "CTenroUserOBJ.h"
#include "CWaitUntil.h"
#include "IDlgCreator.h"
#include "IQXCntEnv.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace zonetab {

QString rootWithResources(QTemporaryDir &dir)
{
    tenro_CopyShipped(dir.path());
    return dir.path() + "/";
}

TEST(ZoneTab, MadeWithTheHallAndFirstToHearContestReplies)
{
    qApp->setQuitOnLastWindowClosed(false);
    TTenroFailBox::set_Hook([](const QString &, const QString &, bool) { return false; });
    QTemporaryDir dir;
    auto form = std::make_unique<TQXMForm>(rootWithResources(dir));
    form->m_Terminator = [] {};
    form->m_BoxRunner = [](TKZBoxAsk &) { return 1; };
    int finished = -1;
    QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [&](bool ok) { finished = ok ? 1 : 0; });
    form->do_Set_GmTp(false, 0, "10086", "key", "pw");
    ASSERT_TRUE(tenro_WaitUntil([&] { return finished >= 0; }, 20000));

    form->crt_FrameHall();
    QPointer<TFmQXArea> zone = form->frame_area;
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->parentWidget(), form->TabSheet_QXArea);
    EXPECT_EQ(form->PageControl_Main->indexOf(form->TabSheet_QXArea), 1);
    TKZQXCntZoneCore &core = zone->core();
    ASSERT_EQ(gnrlTargets().cnt_area, static_cast<IQXCntArea *>(&core));
    EXPECT_EQ(core.manager(), form->QXCntGm_Mng.get());
    EXPECT_EQ(qxCntEnv().ZONE, static_cast<IQXCntZone *>(&core));
    ASSERT_TRUE(form->m_ClubCnt.m_OwnRunningCsmCnt);
    EXPECT_EQ(form->m_ClubCnt.m_OwnRunningCsmCnt(), 0);
    ASSERT_TRUE(tenroCtx().DLG_CREATOR);
    std::unique_ptr<QDialog> guess(tenroCtx().DLG_CREATOR->crt_GuessFstDlg(3, true));
    EXPECT_EQ(tenroCtx().DLG_CREATOR->get_GuessIdx(guess.get()), 0);

    // Pages follow the top buttons.
    Q_EMIT zone->btnlist_topall[2]->clicked();
    EXPECT_EQ(zone->current_Page(), 2);

    // A double-score contest with the user's game: the window's model keeps it, the zone the state.
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    ASSERT_TRUE(me);
    me->user_id = "u1";
    TKZQXContestInfo cnt(QStringLiteral("2~x~0~7~3~0501~d"));
    TKZQXGameInfo gm;
    gm.qxgm_cntseqid = cnt.qxcnt_seqid;
    gm.qxgm_seqid = "g1";
    gm.qxgm_chstype = 1;
    gm.qxgm_fstusid = "u1";
    gnrlTargets().cnt_area->rec_NewScrCnt(cnt, gm);
    EXPECT_TRUE(form->QXCntGm_Mng->get_GameInfo("g1"));
    EXPECT_EQ(zone->selfInfo().dbcnt_sts_cc, 2);
    // The game handlers reach the zone: double-score games may be offered, and a game that ends
    // without a result frees the registration.
    EXPECT_TRUE(form->m_Cnt.can_AppDbScr(1));
    ASSERT_TRUE(form->m_Cnt.m_CanAppDbScrGo);
    EXPECT_TRUE(form->m_Cnt.m_CanAppDbScrGo());
    form->area_SelfDBScrCntOver(cnt.qxcnt_seqid, "g1");
    EXPECT_EQ(zone->selfInfo().dbcnt_sts_cc, 0);
    EXPECT_FALSE(form->QXCntGm_Mng->get_GameInfo("g1"));
    gnrlTargets().cnt_area->rec_NewScrCnt(cnt, gm);
    // The zone's game list and the hall's show the contest games.
    form->QXCntGm_Mng->add_LstGmInfo({&gm});
    EXPECT_EQ(zone->LstVw_GmInfoList_All->topLevelItemCount(), 1);
    EXPECT_EQ(form->frame_hall->LstVw_GmInfoList_All->topLevelItemCount(), 1);
    // with the Chinese-chess picture of the window's icon list in the kind column.
    ASSERT_GT(form->IMGLIST_ICONS.size(), 10);
    EXPECT_FALSE(zone->LstVw_GmInfoList_All->topLevelItem(0)->icon(2).isNull());
    EXPECT_FALSE(form->frame_hall->LstVw_GmInfoList_All->topLevelItem(0)->icon(2).isNull());
    // The hall's own lists draw from the same icon list.
    EXPECT_FALSE(form->get_ListIcon(10).isNull());
    EXPECT_TRUE(form->get_ListIcon(-1).isNull());
    // A club contest reaches both club lists.
    TKZQXContestInfo club(QStringLiteral("2~x~0~91~u9~0501~t"));
    club.qxcnt_name = "Cup";
    form->QXCntGm_Mng->add_NewCsmCtBaseInfo(&club, true);
    EXPECT_EQ(zone->LstVw_CsmCnt_All->topLevelItemCount(), 1);
    EXPECT_EQ(form->frame_hall->LstVw_CsmCnt_All->topLevelItemCount(), 1);

    // Balances by name: a negative, 0 or empty text leaves the amount alone.
    me->omny_gold = 10;
    me->omny_silv = 20;
    me->omny_copp = 30;
    gnrlTargets().cnt_area->rec_CancelScrCnt_Ok(0, 2, "5", TKZMnyBalances{"-4", "0", ""});
    EXPECT_EQ(me->omny_gold, 10);
    EXPECT_EQ(me->omny_silv, 20);
    EXPECT_EQ(me->omny_copp, 30);

    // The initial scores of the own user: known and stored.
    me->usScore_IsIni = false;
    gnrlTargets().cnt_area->dRec_IniScoreUs("u1", 4600, 1300, 900);
    EXPECT_TRUE(me->usScore_IsIni);
    EXPECT_EQ(me->usScore_GO, 4600);
    EXPECT_EQ(me->usScore_CC, 1300);
    EXPECT_EQ(me->usScore_IC, 900);

    // The hall's score button registers for the client's kind.
    me->usScore_GO = 5000;
    me->usScore_IsIni = true;
    tenroCtx().PT_GM_TYPE = 0;
    form->frame_hall->SBtn_AppPSCt->set_S_Enabled(true);
    Q_EMIT form->frame_hall->SBtn_AppPSCt->clicked();
    EXPECT_FALSE(core.psBtn(0).enabled);
    EXPECT_FALSE(form->frame_hall->SBtn_AppPSCt->isEnabledTo(form->TabSheet_Hall));

    // Registration counts fill the hall's list and its scrolling note as well as the zone's page.
    IQXCntArea::TList<TQxCtRgsStsInfo> counts;
    for (int id : {1003, 2002}) {
        auto r = std::make_unique<TQxCtRgsStsInfo>();
        r->rgs_id = id;
        r->set_RgsIfId();
        r->rgs_nowct = id % 10;
        counts.push_back(std::move(r));
    }
    gnrlTargets().cnt_area->rec_RgsStcInfo(counts);
    EXPECT_EQ(zone->LstVw_RgsIf_All->topLevelItemCount(), 2);
    EXPECT_EQ(form->frame_hall->LstVw_RgsIf_All->topLevelItemCount(), 2);
    EXPECT_EQ(form->frame_hall->UsCt_ScrollCtrl->cntCount(2)->text(), "2");

    // A new login makes a new zone; the old one is gone and no longer reached.
    form->crt_FrameHall();
    EXPECT_TRUE(zone.isNull());
    ASSERT_TRUE(form->frame_area);
    EXPECT_EQ(gnrlTargets().cnt_area, static_cast<IQXCntArea *>(&form->frame_area->core()));
    form.reset();
    EXPECT_EQ(gnrlTargets().cnt_area, nullptr);
    EXPECT_EQ(qxCntEnv().ZONE, nullptr);
    TTenroFailBox::set_Hook({});
}

} // namespace zonetab
