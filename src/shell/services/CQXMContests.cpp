// The contest model and zone. The zone tab is made with every hall, after it, on page 1, with the
// contest desk's host; it receives the official contest replies first and passes what it does not
// handle to the desk.
#include "CQXMContests.h"
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntZoneCore.h"
#include "CKZShellDlgCreator.h"
#include "CQXMCntCsm.h"
#include "CQXMCntDesk.h"
#include "CTenroContext.h"
#include "CTenroTrsBean.h"
#include "IQXCntEnv.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QTabWidget>
#include <QVBoxLayout>

TKZQXCntZoneCore *TQXMContests::zone()
{
    return m_F.frame_area ? &m_F.frame_area->core() : nullptr;
}

bool TQXMContests::can_RgsScrCnt()
{
    const TKZQXCntZoneCore *z = zone();
    return !z || z->CANRGS_QXSCRCNT;
}

TFmQXArea *TQXMContests::zone_Tab()
{
    return m_F.frame_area;
}

TKZQXCntGmMng *TQXMContests::model()
{
    return m_F.QXCntCsm_Links ? &m_F.QXCntCsm_Links->model() : m_F.QXCntGm_Mng.get();
}

TKZQXCntGmMng *TQXMContests::game_Records()
{
    return m_F.QXCntGm_Mng.get();
}

IQXCntArea *TQXMContests::area()
{
    return m_F.m_CntDesk.get();
}

void TQXMContests::crt_Zone()
{
    free_Zone();
    QWidget *page = m_F.TabSheet_QXArea;
    if (!page->layout()) {
        auto *lay = new QVBoxLayout(page);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    TFmQXArea *area = m_F.frame_area = new TFmQXArea(page, &m_F.m_CntDesk->zone_Host());
    page->layout()->addWidget(area);
    TFrameHall *hall = m_F.frame_hall;
    if (hall)
        area->set_HallLists(hall->LstVw_GmInfoList_All, hall->LstVw_CsmCnt_All, hall->LstVw_RgsIf_All);
    // A login's contests start afresh, shown in the zone's lists and the hall's.
    m_F.QXCntGm_Mng = std::make_unique<TKZQXCntGmMng>(area->gmView(), area->hallGmView(), area->csmViews());
    area->core().set_Manager(m_F.QXCntGm_Mng.get());
    TKZQXCntZoneCore &core = area->core();
    if (m_F.CNTRULE_DIC) {
        const auto &v = m_F.CNTRULE_DIC->Vals;
        core.set_MinScores({v.psscr_min_go, v.psscr_min_cc, v.psscr_min_ic, v.psscr_min_pd, v.psscr_min_wzq});
    }
    // The zone takes the replies first; the desk gets what it hands on.
    if (m_F.m_CntDesk)
        m_F.m_CntDesk->wire(true);
    qxCntEnv().ZONE = &core;
    m_F.m_ClubCnt.ini_SubDlgs();
    // The openers ask the zone.
    m_F.m_ClubCnt.m_OwnRunningCsmCnt = [this] {
        return m_F.QXCntGm_Mng ? int(m_F.QXCntGm_Mng->get_AllSelfOwnCsmCnt_Cnt(true)) : 0;
    };
    m_F.m_ClubCnt.m_CsmCntLookup = [this](const QString &id) -> const TKZQXCsmCntClrInfo * {
        return m_F.frame_area ? m_F.frame_area->core().get_CsmCntClrInfo(id) : nullptr;
    };
    QObject::connect(&m_F, &TQXMForm::sig_ZoneMoneyError, area,
                     [this](int code) { m_F.frame_area->core().qxmny_RspOpeError(code); });
    // The contest games' guess-first dialog, opened by the full-screen contest windows.
    static TKZShellDlgCreator dlgCreator;
    if (!tenroCtx().DLG_CREATOR)
        tenroCtx().DLG_CREATOR = &dlgCreator;
    m_CanAppDbScrGo = [this] { return m_F.frame_area && m_F.frame_area->core().doCan_AppDbScrGm(0); };
    if (hall) {
        QObject::connect(hall, &TFrameHall::sig_ScrCntClick, area,
                         [this](int k) { m_F.frame_area->core().do_RgsOrCnlPsCnt(k); });
        QObject::connect(hall, &TFrameHall::sig_DBScrCntClick, area,
                         [this](int k) { m_F.frame_area->core().do_RgsOrCnlDBScrCnt(k); });
        // The hall switches its score button on when the login is complete; a contest game the
        // user already plays in keeps it off (a cancel there would do nothing), so the zone's
        // states are laid on it again after the hall's own setup.
        QObject::connect(&m_F, &TQXMForm::sig_LoginInfoOver, area,
                         [this] { m_F.frame_area->core().reSet_AllPsCntBtn(); });
    }
}

void TQXMContests::free_Zone()
{
    TFmQXArea *area = m_F.frame_area;
    if (!area)
        return;
    if (qxCntEnv().ZONE == &area->core())
        qxCntEnv().ZONE = nullptr;
    m_F.m_ClubCnt.m_OwnRunningCsmCnt = nullptr;
    m_F.m_ClubCnt.m_CsmCntLookup = nullptr;
    m_CanAppDbScrGo = nullptr;
    // The records outlive the tab's lists.
    m_F.QXCntGm_Mng = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
    if (gnrlTargets().cnt_area == &area->core())
        gnrlTargets().cnt_area = nullptr;
    delete area;
    m_F.frame_area = nullptr;
    if (m_F.m_CntDesk)
        m_F.m_CntDesk->wire(true);
}

void TQXMContests::show_OpeDlg()
{
    if (m_F.m_CntDlgMaker)
        m_F.m_Boxes.open_RegDlg(DGTP_QXCNTOPE, [this] { return m_F.m_CntDlgMaker(DGTP_QXCNTOPE); });
}

bool TQXMContests::can_AppDbScrGo()
{
    return m_CanAppDbScrGo && m_CanAppDbScrGo();
}

bool TQXMContests::can_AppDbScr(int32_t chstype)
{
    return m_F.frame_area && m_F.frame_area->core().doCan_AppDbScrGm(chstype);
}

void TQXMContests::cancel_DbScr(int32_t chstype)
{
    if (m_F.frame_area)
        m_F.frame_area->core().do_CnlDBScrCnt(chstype);
}

void TQXMContests::self_DbScrOver(const QString &cntid, const QString &gmid)
{
    if (m_F.frame_area)
        m_F.frame_area->core().rec_SelfDBScrCntOver(cntid, gmid);
}

void TQXMContests::game_Over(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin, bool isdraw)
{
    if (m_F.frame_area)
        m_F.frame_area->core().doMsg_CntGmOver(chstype, cntid, gmid, iswin, isdraw);
}

void TQXMContests::go_RoomGameOver(int32_t rmid, int32_t winner)
{
    if (m_F.GoTrs_Bean)
        m_F.GoTrs_Bean->dts_GoQXGm_RecGameOver(rmid, QString::number(winner), QString());
}

TKZGmFullScrDlgMng *TQXMContests::fullScr_Dlgs()
{
    return m_F.CtGmDlg_List.get();
}

QList<IRoomFrame *> TQXMContests::fullScr_Rooms()
{
    return m_F.get_FullScrRoomFrames();
}

TDlgCtGmFullScrInterface *TQXMContests::fullScr_Dlg(int32_t rmid)
{
    return m_F.m_Tabs.fullScr_Dlg(rmid);
}

bool TQXMContests::add_FullScrDlg(TDlgCtGmFullScrInterface *dlg)
{
    return m_F.CtGmDlg_List && m_F.CtGmDlg_List->add_Dlg(dlg) >= 0;
}

void TQXMContests::buy_Money()
{
    m_F.Show_VrMnyToBuy();
}

void TQXMContests::buy_Gold()
{
    m_F.m_Tools.open_BuyGold();
}

TDlgSelfMnyBox *TQXMContests::money_Box()
{
    return m_F.getDlg_Sts_SelfBox();
}
