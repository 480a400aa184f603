// The contest zone tab: made with every hall, after it, on page 1, with the contest desk's host; it
// receives the official contest replies first and passes what it does not handle to the desk.
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CQXMCntDesk.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "IQXCntEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CKZShellDlgCreator.h"
#include "CKZShellTradeLinks.h"
#include "CTenroContext.h"

#include <QTabWidget>
#include <QVBoxLayout>

void TQXMForm::crt_FrameArea()
{
    free_FrameArea();
    if (!TabSheet_QXArea->layout()) {
        auto *lay = new QVBoxLayout(TabSheet_QXArea);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    frame_area = new TFmQXArea(TabSheet_QXArea, &m_CntDesk->zone_Host());
    TabSheet_QXArea->layout()->addWidget(frame_area);
    if (frame_hall)
        frame_area->set_HallLists(frame_hall->LstVw_GmInfoList_All, frame_hall->LstVw_CsmCnt_All,
                                  frame_hall->LstVw_RgsIf_All);
    // A login's contests start afresh, shown in the zone's lists and the hall's.
    QXCntGm_Mng =
        std::make_unique<TKZQXCntGmMng>(frame_area->gmView(), frame_area->hallGmView(), frame_area->csmViews());
    frame_area->core().set_Manager(QXCntGm_Mng.get());
    PageControl_Main->setTabText(1, tenroText("CAP_QXCNTAREA"));
    TKZQXCntZoneCore &core = frame_area->core();
    if (CNTRULE_DIC) {
        const auto &v = CNTRULE_DIC->Vals;
        core.set_MinScores({v.psscr_min_go, v.psscr_min_cc, v.psscr_min_ic, v.psscr_min_pd, v.psscr_min_wzq});
    }
    // The zone takes the replies first; the desk gets what it hands on.
    if (m_CntDesk)
        m_CntDesk->wire(true);
    qxCntEnv().ZONE = &core;
    ini_CsmCntSubDlgs();
    // The openers ask the zone.
    m_OwnRunningCsmCnt = [this] { return QXCntGm_Mng ? int(QXCntGm_Mng->get_AllSelfOwnCsmCnt_Cnt(true)) : 0; };
    m_CsmCntLookup = [this](const QString &id) -> const TKZQXCsmCntClrInfo * {
        return frame_area ? frame_area->core().get_CsmCntClrInfo(id) : nullptr;
    };
    connect(this, &TQXMForm::sig_ZoneMoneyError, frame_area,
            [this](int code) { frame_area->core().qxmny_RspOpeError(code); });
    // The contest games' guess-first dialog, opened by the full-screen contest windows.
    static TKZShellDlgCreator dlgCreator;
    if (!tenroCtx().DLG_CREATOR)
        tenroCtx().DLG_CREATOR = &dlgCreator;
    m_CanAppDbScrGo = [this] { return frame_area && frame_area->core().doCan_AppDbScrGm(0); };
    if (frame_hall) {
        connect(frame_hall, &TFrameHall::sig_ScrCntClick, frame_area,
                [this](int k) { frame_area->core().do_RgsOrCnlPsCnt(k); });
        connect(frame_hall, &TFrameHall::sig_DBScrCntClick, frame_area,
                [this](int k) { frame_area->core().do_RgsOrCnlDBScrCnt(k); });
        // The hall switches its score button on when the login is complete; a contest game the
        // user already plays in keeps it off (a cancel there would do nothing), so the zone's
        // states are laid on it again after the hall's own setup.
        connect(this, &TQXMForm::sig_LoginInfoOver, frame_area, [this] { frame_area->core().reSet_AllPsCntBtn(); });
    }
}

void TQXMForm::free_FrameArea()
{
    if (!frame_area)
        return;
    if (qxCntEnv().ZONE == &frame_area->core())
        qxCntEnv().ZONE = nullptr;
    m_OwnRunningCsmCnt = nullptr;
    m_CsmCntLookup = nullptr;
    m_CanAppDbScrGo = nullptr;
    // The records outlive the tab's lists.
    QXCntGm_Mng = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
    if (gnrlTargets().cnt_area == &frame_area->core())
        gnrlTargets().cnt_area = nullptr;
    delete frame_area;
    frame_area = nullptr;
    if (m_CntDesk)
        m_CntDesk->wire(true);
}

void TKZShellTradeLinks::qxmny_RefreshSelf(const TKZMnyBalances &hold)
{
    if (m_Form->frame_area)
        m_Form->frame_area->core().qxmny_RefreshSelf(hold);
    else
        set_OwnBalances(TKZQXCntZoneCore::sane_Balances(hold));
}
