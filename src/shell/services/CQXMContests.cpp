#include "CQXMContests.h"
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZQXCntZoneCore.h"
#include "CQXMCntCsm.h"
#include "CQXMCntDesk.h"
#include "CTenroTrsBean.h"

TKZQXCntZoneCore *TQXMContests::zone()
{
    return m_F.frame_area ? &m_F.frame_area->core() : nullptr;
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

bool TQXMContests::can_AppDbScrGo()
{
    return m_F.m_CanAppDbScrGo && m_F.m_CanAppDbScrGo();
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

void TQXMContests::buy_Money(int32_t mnytp)
{
    m_F.Show_VrMnyToBuy(mnytp);
}

void TQXMContests::buy_Gold()
{
    m_F.m_Tools.open_BuyGold();
}

TDlgSelfMnyBox *TQXMContests::money_Box()
{
    return m_F.getDlg_Sts_SelfBox();
}
