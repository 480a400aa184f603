// Room tabs: tab 0 the hall, tab 1 the zone, one tab per open room from tab 2. Full-screen
// contest windows hold their room frame themselves and are looked at first.
#include "CQXMForm.h"
#include "CKZCChsTrsBean.h"

#include "CKZIChsTrsBean.h"
#include "CKZPDTrsBean.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGmFullScrDlgMng.h"
#include "CShellLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include "dlgfrms/CDialogIptPwdToRm.h"
#include "CKZGnrlMainSnd.h"
#include "CKZHanvoLogicDef.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZRoomTabBar.h"
#include "CTENROLangDic.h"
#include "CTenroResourceMIX.h"
#include "CTenroTrsBean.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTabBar>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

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

bool TQXMForm::rm_IsInGming(int32_t rmid)
{
    try {
        TTenroFrameInterface *f = get_RoomFrame(rmid);
        if (f && f->get_ChessType() == 1 && cchsTrsBean())
            return cchsTrsBean()->is_RoomInGming(f);
        if (f && f->get_ChessType() == 2 && ichsTrsBean())
            return ichsTrsBean()->is_RoomInGming(f);
        if (!f || f->get_ChessType() != 0)
            return false;
        TTenroTrsBean *go = goTrsBean();
        return go && go->is_RoomInGming(f);
    } catch (...) {
        return false;
    }
}

TDlgCtGmFullScrInterface *TQXMForm::get_GmFullScrDlg(int32_t roomnum)
{
    return CtGmDlg_List ? CtGmDlg_List->get_OneDlg(roomnum) : nullptr;
}

TDlgCtGmFullScrInterface *TQXMForm::get_GmFullScrDlg_WithGmID(const QString &ctgmid)
{
    return CtGmDlg_List ? CtGmDlg_List->get_OneDlg_WithGmID(ctgmid) : nullptr;
}

TTenroFrameInterface *TQXMForm::open_RoomTab(TRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    if (!m_RoomFactory) {
        qCInfo(lcShell) << "room" << roomid << "of kind" << int(kind) << "has no frame to show it";
        return nullptr;
    }
    if (RoomTab_Bar && RoomTab_Bar->m_Icons.isEmpty())
        ini_RoomTabIcons();
    auto *page = new QWidget;
    auto *lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    TTenroFrameInterface *frm = m_RoomFactory->crt_RoomFrame(kind, page);
    if (!frm) {
        qCInfo(lcShell) << "room" << roomid << "of kind" << int(kind) << "has no frame to show it";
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

namespace shellrooms_detail {
QString txt(const TQXMForm *f, const char *key)
{
    return f->LANG_DIC ? f->LANG_DIC->get_String(QString::fromLatin1(key)) : QString();
}

// The frame of a local room when it is on a tab (its tab made active), else null.
TTenroFrameInterface *activate_Open(TQXMForm *f, int32_t roomid)
{
    int idx = -1;
    if (!f->get_RoomFrame(roomid, idx) || idx < 2)
        return nullptr;
    f->set_ActivePageIndex(idx);
    return f->get_RoomFrameAt(idx);
}

// The steps every local room shares: already open → activated; the room limit; a new tab.
TTenroFrameInterface *open_Local(TQXMForm *f, TRoomKind kind, int32_t roomid, const char *capkey, int imgidx,
                                 bool voicecheck)
{
    if (!f->can_OpenNewRoom())
        return nullptr;
    if (TTenroFrameInterface *open = activate_Open(f, roomid))
        return open;
    if (voicecheck && f->Is_HaveVoiceRm()) {
        f->Show_KZFMsgDlg(txt(f, "MSG_VOICERM"));
        return nullptr;
    }
    return f->open_RoomTab(kind, roomid, txt(f, capkey), imgidx);
}

QString room_Caption(const TQXMForm *f, int32_t roomid, const char *kindkey)
{
    return QString::number(roomid) + txt(f, "USPOS_ROOMHD") + txt(f, kindkey);
}
// The part `part` of a picture stretched over `whole`, without scaling the rest of it.
QImage stretched_Part(const QImage &pic, const QSize &whole, const QRect &part)
{
    QImage out(part.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const qreal sx = qreal(pic.width()) / whole.width(), sy = qreal(pic.height()) / whole.height();
    QPainter p(&out);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(part.size())), pic,
                QRectF(part.x() * sx, part.y() * sy, part.width() * sx, part.height() * sy));
    return out;
}

} // namespace shellrooms_detail

void TQXMForm::ini_RoomTabs()
{
    if (!goTrsBean())
        GoTrs_Bean = std::make_unique<TTenroTrsBean>();
    connect(PageControl_Main, &QTabWidget::currentChanged, this, &TQXMForm::PageControl_MainChange);
    RoomTab_Bar = new TKZRoomTabBar(PageControl_Main->tabBar(), this);
    // The part of the window's picture, stretched over the window, that lies under the strip:
    // only that part is scaled (once per window size and place of the strip).
    RoomTab_Bar->m_Background = [this, strip = QImage(), key = QList<qint64>()](const QSize &sz) mutable {
        const QImage &bk = S_SkinBakGdiBmp();
        if (bk.isNull() || sz.isEmpty() || width() <= 0 || height() <= 0)
            return QImage();
        const QPoint at = PageControl_Main->tabBar()->mapTo(this, QPoint(0, 0));
        const QList<qint64> now{bk.cacheKey(), width(), height(), at.x(), at.y(), sz.width(), sz.height()};
        if (now != key) {
            strip = shellrooms_detail::stretched_Part(bk, size(), QRect(at, sz));
            key = now;
        }
        return strip;
    };
}

void TQXMForm::ini_RoomTabIcons()
{
    if (RoomTab_Bar && RES_MIX)
        RoomTab_Bar->m_Icons = RES_MIX->SMenuIconList;
}

bool TQXMForm::can_OpenNewRoom()
{
    if (USER_INFO && USER_INFO->ustype_CanMnyQXCntRm())
        return true;
    if (can_OpenNewRoom_BeAcceptIvt())
        return true;
    Show_KZFMsgDlg(
        shellrooms_detail::txt(this, "MSG_CNTNRMOVFW").replace(QStringLiteral("%1%"), QString::number(MAX_ROOMTABS)));
    return false;
}

bool TQXMForm::can_OpenNewRoom_BeAcceptIvt()
{
    return PageControl_Main->count() < 2 + MAX_ROOMTABS;
}

void TQXMForm::dotrs_AppComInRoom(int32_t rmid)
{
    using namespace shellrooms_detail;
    const QString prefix = txt(this, "USER_HALLRMCD") + QLatin1Char(':') + QString::number(rmid);
    if (is_InForbitEnterRm(rmid)) {
        Show_KZFMsgDlg(prefix + QLatin1Char('>') + txt(this, "MSG_TICKOFFRM_SHOW"));
        return;
    }
    // The room comes in front of the window as it is normally laid out.
    if (is_FullScreen())
        opt_FullScreen();
    int idx = -1;
    if (get_RoomFrame(rmid, idx) && idx >= 2) {
        set_ActivePageIndex(idx);
        return;
    }
    const TTenroRoomInfo *found = frame_hall ? frame_hall->get_RoomInfo_InAll(rmid) : nullptr;
    if (!found)
        return;
    // A copy: the hall may change its lists while a box or the password dialog is up.
    const TTenroRoomInfo rm(found);
    if (rm.room_type == RMTP_VRGM) {
        const TTenroUserInfo *us = USER_INFO.get();
        if (!us)
            return;
        if (!us->ustype_IsBocUser()) {
            if (!us->ustype_CanMnyQXCntRm())
                return;
        } else if (us->user_nickname != rm.rm_fuser_nknm && us->user_nickname != rm.rm_suser_nknm) {
            Show_KZFMsgDlg(txt(this, "ERR_VIPBC_NSF"));
            return;
        }
    }
    if (rm.room_type == RMTP_CLASS && Is_HaveVoiceRm()) {
        Show_KZFMsgDlg(txt(this, "MSG_VOICERM"));
        return;
    }
    if (!can_OpenNewRoom())
        return;
    QString pwd;
    QPointer<TQXMForm> self(this);
    if (!get_IsCmInRoomCd(rm, pwd) || !self)
        return;
    if (rm.room_type == RMTP_CLASS)
        m_KeepAlive.dotrs_PreCntSvByUdp();
    TTENRONETTransActionRoot::do_SendTrs(1410, {QString::number(rmid), pwd});
}

bool TQXMForm::get_IsCmInRoomCd(const TTenroRoomInfo &rminfo, QString &rmpwd)
{
    rmpwd.clear();
    QString msg;
    const int32_t cd = chk_CanInRoom(rminfo.is_lock, rminfo.is_csmmny, rminfo.rm_lmtgrp, false, msg);
    if (cd == RMIN_FREE)
        return true;
    if (cd == RMIN_REFUSED) {
        Show_KZFMsgDlg(msg);
        return false;
    }
    // 2: locked with a fee (paying enters without the password); 3: locked, password only.
    auto dlg = std::make_unique<TDialogIptPwdToRm>();
    dlg->do_SetHasCsmFee(cd == RMIN_PWDFEE);
    const int ret = m_PwdDlgRunner ? m_PwdDlgRunner(*dlg) : showModelDlg_InCenter(dlg.get(), true);
    rmpwd = dlg->Edit_Pwd ? dlg->Edit_Pwd->text() : QString();
    return ret == 1 || cd == RMIN_PWDFEE;
}

void TQXMForm::dotrs_AppCrtGameRoom(const QString &dsc, bool islock, const QString &rmpwd)
{
    TKZGnrlMainSnd::dotrs_AppCrtGameRoom(dsc, islock, rmpwd);
}

void TQXMForm::dotrs_AppCrtSCLRM(const QString &dsc, bool issd, const QString &rmpwd, int32_t rmgrpid, int32_t rmmnytp,
                                 int32_t rmmnyct)
{
    if (get_RoomVdLkOn()) {
        Show_KZFMsgDlg(shellrooms_detail::txt(this, "MSG_VOICERM"));
        return;
    }
    TTENRONETTransActionRoot::do_SendTrs(1501, {dsc, issd ? QStringLiteral("1") : QStringLiteral("0"), rmpwd,
                                                QString::number(rmgrpid), QString::number(rmmnytp),
                                                QString::number(rmmnyct)});
}

TTenroFrameInterface *TQXMForm::dotrs_CrtRecoreViewRoom()
{
    return shellrooms_detail::open_Local(this, TRoomKind::RecdLkOnGo, -100, "USPOS_RMVDLK", 0, true);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtCChsRecoreViewRoom()
{
    return shellrooms_detail::open_Local(this, TRoomKind::RecdLkOnCC, -200, "USPOS_RMVDLK", 1, true);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtIChsRecoreViewRoom()
{
    return shellrooms_detail::open_Local(this, TRoomKind::RecdLkOnIC, -300, "USPOS_RMVDLK", 2, true);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtQPPcRm_GO()
{
    return shellrooms_detail::open_Local(this, TRoomKind::QPPcGo, -102, "QP_QPAPPC", 0, false);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtQPPcRm_CC()
{
    return shellrooms_detail::open_Local(this, TRoomKind::QPPcCC, -202, "QP_QPAPPC", 1, false);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtQPPcRm_IC()
{
    return shellrooms_detail::open_Local(this, TRoomKind::QPPcIC, -302, "QP_QPAPPC", 2, false);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtQPPcRm_PD()
{
    // The draughts one is found again even at the room limit.
    if (TTenroFrameInterface *open = shellrooms_detail::activate_Open(this, -402))
        return open;
    return shellrooms_detail::open_Local(this, TRoomKind::QPPcPD, -402, "QP_QPAPPC", 11, false);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtSGFMakerRoom()
{
    return shellrooms_detail::open_Local(this, TRoomKind::SGFMaker, -101, "USPOS_RMSGFMK", 0, false);
}

void TQXMForm::dotrs_CrtSchoolRoom(int32_t roomid, bool issound)
{
    TTenroFrameInterface *frm =
        open_RoomTab(TRoomKind::SchoolGo, roomid, shellrooms_detail::room_Caption(this, roomid, "USPOS_RMCLASS"), 0);
    if (!frm)
        return;
    // a teacher back through the hall's entry waited with the window locked: the room came
    do_SysWaitDlg_Close(true);
    frm->set_IsSound(issound);
    if (USER_INFO)
        frm->add_user(*USER_INFO, true);
}

TTenroFrameInterface *TQXMForm::dotrs_CrtStudyLookOnRM(int32_t roomid)
{
    TTenroFrameInterface *frm = open_RoomTab(TRoomKind::SchoolLkOnGo, roomid,
                                             shellrooms_detail::room_Caption(this, roomid, "USPOS_RMCLASS"), 0);
    if (!frm)
        return nullptr;
    // the entry was awaited with the window locked (a class room's entry): it came
    do_SysWaitDlg_Close(true);
    if (USER_INFO)
        frm->add_user(*USER_INFO, false);
    return frm;
}

void TQXMForm::dotrs_CloseCurRoom(int32_t roomid, bool ntsd)
{
    try {
        if (ntsd && roomid > 0)
            TTENRONETTransActionRoot::do_SendTrs(1400, {QString::number(roomid), get_OwnUserId()});
        if (get_GmFullScrDlg(roomid)) {
            CtGmDlg_List->del_Dlg(roomid);
            return;
        }
        int idx = -1;
        if (!get_RoomFrame(roomid, idx) || idx < 2)
            return;
        QWidget *page = PageControl_Main->widget(idx);
        // Taken first: removing the shown tab makes its left neighbour current, and the zone
        // tab next to the rooms would pass for the tab to return to.
        const int back = USBE_PAGE_DFTIDX;
        PageControl_Main->setUpdatesEnabled(false);
        PageControl_Main->removeTab(idx);
        // The frame may be the sender of this very call: it goes once the call has returned.
        page->hide();
        page->deleteLater();
        set_ActivePageIndex(back);
        PageControl_Main->setUpdatesEnabled(true);
    } catch (...) {
        PageControl_Main->setUpdatesEnabled(true);
        qCWarning(lcShell) << "closing room" << roomid << "failed";
    }
}

void TQXMForm::to_CloseAllRoomTabs()
{
    setUpdatesEnabled(false);
    m_Connection.close_RoomTabs();
    setUpdatesEnabled(true);
}

void TQXMForm::PageControl_MainChange(int index)
{
    if (index < 0 && PageControl_Main->count() > 0) {
        PageControl_Main->setCurrentIndex(0);
        index = 0;
    }
    if (index == 0 || index == 1)
        USBE_PAGE_DFTIDX = index;
    doUpdate_PageChged();
}

void TQXMForm::doUpdate_PageChged()
{
    update_RoomSoundAffect();
    update_FormCaption();
    PageControl_Main->tabBar()->update();
}

void TQXMForm::dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    using namespace shellrooms_detail;
    if (!IS_CanChatAll()) {
        Show_KZFMsgDlg(txt(this, "MSG_FBTMSG_SHOW").replace(QStringLiteral("%1%"), QString::number(fbtmsg_dwct)));
        return;
    }
    if (is_InForbitChatRm(rmid) || sminfo.sdgm_qpinfo.isEmpty())
        return;
    TTENRONETTransActionRoot::do_SendTrs(
        1403, {QString::number(rmid), sminfo.sdgm_usid, sminfo.sdgm_qpinfo, sminfo.sdgm_admkinfo, sminfo.sdgm_note});
    Show_KZFMsgDlg(txt(this, rm_IsInGming(rmid) ? "MSG_SCMDGMAFGMOV" : "MSG_SCMDGMBESDED"));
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

QString TQXMForm::get_OwnUserId() const
{
    return USER_INFO ? USER_INFO->user_id : QString();
}

void TQXMForm::area_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    if (frame_area)
        frame_area->core().rec_SelfDBScrCntOver(cntid, gmid);
}

QIcon TQXMForm::get_ListIcon(int32_t idx)
{
    if (idx < 0 || idx >= IMGLIST_ICONS.size() || IMGLIST_ICONS.at(idx).isNull())
        return {};
    return QIcon(QPixmap::fromImage(IMGLIST_ICONS.at(idx)));
}
