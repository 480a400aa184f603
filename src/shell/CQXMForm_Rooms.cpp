// Room tabs: tab 0 the hall, tab 1 the zone, one tab per open room from tab 2. Full-screen
// contest windows hold their room frame themselves and are looked at first.
#include "CQXMForm.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CFrameHall.h"
#include "CKZGmFullScrDlgMng.h"
#include "CShellLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include <QTabWidget>
#include <QVBoxLayout>

TTenroFrameInterface *TQXMForm::get_RoomFrameAt(int tbindex) const
{
    if (tbindex < 2 || tbindex >= PageControl_Main->count())
        return nullptr;
    QWidget *page = PageControl_Main->widget(tbindex);
    return page ? page->findChild<TTenroFrameInterface *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

IRoomFrame *TQXMForm::get_RoomFrame(int roomid, int &tbindex)
{
    if (TDlgCtGmFullScrInterface *dlg = get_GmFullScrDlg(roomid))
        if (TTenroFrameInterface *f = dlg->get_GmRmFrame())
            return f;
    for (int i = 2; i < PageControl_Main->count(); ++i)
        if (TTenroFrameInterface *f = get_RoomFrameAt(i); f && f->get_RoomNum() == roomid) {
            tbindex = i;
            return f;
        }
    return nullptr;
}

TTenroFrameInterface *TQXMForm::get_RoomFrame(int32_t roomid)
{
    int idx = -1;
    return static_cast<TTenroFrameInterface *>(get_RoomFrame(roomid, idx));
}

IRoomFrame *TQXMForm::get_NowOpenRoomFrame()
{
    return get_RoomFrameAt(PageControl_Main->currentIndex());
}

QList<IRoomFrame *> TQXMForm::get_TabRoomFrames()
{
    QList<IRoomFrame *> out;
    for (TTenroFrameInterface *f : get_AllRoomFrame())
        out << f;
    return out;
}

QList<TTenroFrameInterface *> TQXMForm::get_AllRoomFrame()
{
    QList<TTenroFrameInterface *> out;
    for (int i = 2; i < PageControl_Main->count(); ++i)
        if (TTenroFrameInterface *f = get_RoomFrameAt(i))
            out << f;
    return out;
}

TTenroFrameInterface *TQXMForm::get_GamePlayRoom(int32_t roomid)
{
    for (TTenroFrameInterface *f : get_AllRoomFrame())
        if (f->get_RoomNum() == roomid && (f->get_RoomType() == FRMTP_PLAY || f->get_RoomType() == FRMTP_LOOKON)
            && f->get_ChessType() == 0)
            return f;
    return nullptr;
}

int32_t TQXMForm::get_NowPageRmNum()
{
    const int idx = PageControl_Main->currentIndex();
    if (idx == 0)
        return -1;
    if (idx == 1)
        return -2;
    const TTenroFrameInterface *f = get_RoomFrameAt(idx);
    return f ? f->get_RoomNum() : -1;
}

namespace shellrooms_detail {
TTenroFrameInterface *first_OfType(TQXMForm *f, int rmtype, int &tbindex)
{
    for (int i = 2; i < f->PageControl_Main->count(); ++i)
        if (TTenroFrameInterface *r = f->get_RoomFrameAt(i); r && r->get_RoomType() == rmtype) {
            tbindex = i;
            return r;
        }
    return nullptr;
}
} // namespace shellrooms_detail

TTenroFrameInterface *TQXMForm::get_RoomSchool(int &tbindex)
{
    return shellrooms_detail::first_OfType(this, FRMTP_CLASS, tbindex);
}

TTenroFrameInterface *TQXMForm::get_RoomSchoolLookOn(int &tbindex)
{
    return shellrooms_detail::first_OfType(this, FRMTP_CLASS_LKON, tbindex);
}

TTenroFrameInterface *TQXMForm::get_RoomVdLkOn()
{
    for (TTenroFrameInterface *f : get_AllRoomFrame())
        if (f->get_RoomNum() == -100)
            return f->get_RoomType() == FRMTP_GOLESSON_LKON ? f : nullptr;
    return nullptr;
}

int32_t TQXMForm::get_RoomChessType(int32_t rmnum)
{
    const TTenroRoomInfo *r = frame_hall ? frame_hall->get_RoomInfo_InAll(rmnum) : nullptr;
    return r ? r->chess_type : 0;
}

bool TQXMForm::rm_IsInGming(int32_t)
{
    return false;
}

TDlgCtGmFullScrInterface *TQXMForm::get_GmFullScrDlg(int32_t roomnum)
{
    return CtGmDlg_List ? CtGmDlg_List->get_OneDlg(roomnum) : nullptr;
}

TTenroFrameInterface *TQXMForm::open_RoomTab(TRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    if (!m_RoomFactory)
        return nullptr;
    auto *page = new QWidget;
    auto *lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    TTenroFrameInterface *frm = m_RoomFactory->crt_RoomFrame(kind, page);
    if (!frm) {
        delete page;
        return nullptr;
    }
    lay->addWidget(frm);
    frm->set_RoomNum(roomid);
    const int idx = PageControl_Main->addTab(page, caption);
    if (imgidx >= 0)
        PageControl_Main->tabBar()->setTabData(idx, imgidx);
    set_ActivePageIndex(idx);
    return frm;
}

IRoomFrame *TQXMForm::crt_RoomTab(TGoRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    static const TRoomKind map[] = {TRoomKind::PlayGo, TRoomKind::CntGmGo, TRoomKind::VRGmGo, TRoomKind::BocGo,
                                    TRoomKind::BocLkOnGo};
    return open_RoomTab(map[int(kind)], roomid, caption, imgidx);
}

bool TQXMForm::can_OpenNewRoom()
{
    return PageControl_Main->count() < 7;
}

bool TQXMForm::can_OpenNewRoom_BeAcceptIvt()
{
    return PageControl_Main->count() < 7;
}

void TQXMForm::dotrs_AppComInRoom(int32_t rmid)
{
    TTENRONETTransActionRoot::do_SendTrs(1410, {QString::number(rmid), QString()});
}

void TQXMForm::dotrs_CloseCurRoom(int32_t roomid, bool)
{
    int idx = -1;
    if (!get_RoomFrame(roomid, idx) || idx < 2)
        return;
    QWidget *page = PageControl_Main->widget(idx);
    PageControl_Main->removeTab(idx);
    page->deleteLater();
    set_ActivePageIndex(USBE_PAGE_DFTIDX);
}

void TQXMForm::to_CloseAllRoomTabs()
{
    close_RoomTabs();
}

void TQXMForm::doUpdate_PageChged()
{
}

void TQXMForm::update_FormCaption()
{
}

const TTenroUserInfo *TQXMForm::get_UserInfo_InAll(const QString &usid)
{
    if (USER_INFO && usid == USER_INFO->user_id)
        return USER_INFO.get();
    return frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
}

void TQXMForm::set_ActivePageIndex(int32_t tbindex)
{
    if (tbindex >= 0 && tbindex < PageControl_Main->count())
        PageControl_Main->setCurrentIndex(tbindex);
    doUpdate_PageChged();
}

int32_t TQXMForm::get_PageCount()
{
    return PageControl_Main->count();
}

bool TQXMForm::is_HallRoom(int32_t roomid)
{
    return frame_hall && frame_hall->get_RoomInfo_InAll(roomid);
}

QString TQXMForm::get_OwnUserId()
{
    return USER_INFO ? USER_INFO->user_id : QString();
}

bool TQXMForm::ask_SysInfoQuery(const QString &, const QString &, const QString &, const QString &)
{
    return false;
}

void TQXMForm::area_SelfDBScrCntOver(const QString &, const QString &)
{
}

void TQXMForm::close_RoomByMsg(int32_t rmid)
{
    dotrs_CloseCurRoom(rmid, false);
}

void TQXMForm::show_ErrorResult(int32_t)
{
}

IGoSvSgfDlg *TQXMForm::get_SvSgfDlg()
{
    return nullptr;
}

void TQXMForm::showDlg_InCenter(IGoSvSgfDlg *)
{
}

QIcon TQXMForm::get_ListIcon(int32_t)
{
    return {};
}

void TQXMForm::close_RmBetDlgs(int32_t)
{
}
void TQXMForm::showDlg_RmBetIf(int32_t, const TKZQXRmBetClrInfo &)
{
}
void TQXMForm::dNet_StsUs_Bet(int32_t)
{
}

QString TQXMForm::get_PropsName(int32_t)
{
    return {};
}

void TQXMForm::dSnd_NwBet_BsClrIf(int32_t, int32_t)
{
}

int32_t TQXMForm::get_bet_area_maxct()
{
    return 0;
}

IRmBetOvew *TQXMForm::crt_RmBetOvew(QWidget *)
{
    return nullptr;
}

bool TQXMForm::do_DllJudge(const std::vector<int32_t> &, std::vector<int32_t> &, int32_t)
{
    return false;
}

void TQXMForm::send_WndMessage(int32_t, int32_t, int32_t)
{
}
