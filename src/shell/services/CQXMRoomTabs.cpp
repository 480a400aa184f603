#include "CQXMRoomTabs.h"
#include "CQXMForm.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZRoomTabBar.h"
#include "CQXMHallDesk.h"
#include "CQXMLessonDesk.h"
#include "CQXMWalletDesk.h"
#include "CShellLog.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"
#include "CTenroResourceMIX.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace roomtabs_detail {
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
} // namespace roomtabs_detail

void TQXMRoomTabs::ini_Strip()
{
    TQXMForm *f = &m_F;
    if (!goTrsBean())
        f->GoTrs_Bean = std::make_unique<TTenroTrsBean>();
    QObject::connect(f->PageControl_Main, &QTabWidget::currentChanged, f, [this](int index) { on_PageChanged(index); });
    RoomTab_Bar = new TKZRoomTabBar(f->PageControl_Main->tabBar(), f);
    // The part of the window's picture, stretched over the window, that lies under the strip:
    // only that part is scaled (once per window size and place of the strip).
    RoomTab_Bar->m_Background = [f, strip = QImage(), key = QList<qint64>()](const QSize &sz) mutable {
        const QImage &bk = f->S_SkinBakGdiBmp();
        if (bk.isNull() || sz.isEmpty() || f->width() <= 0 || f->height() <= 0)
            return QImage();
        const QPoint at = f->PageControl_Main->tabBar()->mapTo(f, QPoint(0, 0));
        const QList<qint64> now{bk.cacheKey(), f->width(), f->height(), at.x(), at.y(), sz.width(), sz.height()};
        if (now != key) {
            strip = roomtabs_detail::stretched_Part(bk, f->size(), QRect(at, sz));
            key = now;
        }
        return strip;
    };
}

void TQXMRoomTabs::ini_Icons()
{
    if (!RoomTab_Bar || !m_F.RES_MIX)
        return;
    RoomTab_Bar->m_Icons = m_F.RES_MIX->SMenuIconList;
    // The zone's tab has its picture too; the hall's has none.
    if (m_F.PageControl_Main->count() > 1)
        RoomTab_Bar->set_TabIcon(1, ZONE_TAB_ICON);
}

TTenroFrameInterface *TQXMRoomTabs::frame(int32_t rmid)
{
    int idx = -1;
    return static_cast<TTenroFrameInterface *>(frame(rmid, idx));
}

IRoomFrame *TQXMRoomTabs::frame(int rmid, int &tbindex)
{
    if (TDlgCtGmFullScrInterface *dlg = fullScr_Dlg(rmid))
        if (TTenroFrameInterface *f = dlg->get_GmRmFrame())
            return f;
    for (int i = 2; i < m_F.PageControl_Main->count(); ++i)
        if (TTenroFrameInterface *f = frame_At(i); f && f->get_RoomNum() == rmid) {
            tbindex = i;
            return f;
        }
    return nullptr;
}

TTenroFrameInterface *TQXMRoomTabs::tab_Frame(int32_t rmid, int &tbindex)
{
    return static_cast<TTenroFrameInterface *>(frame(rmid, tbindex));
}

TTenroFrameInterface *TQXMRoomTabs::frame_At(int tbindex) const
{
    if (tbindex < 2 || tbindex >= m_F.PageControl_Main->count())
        return nullptr;
    QWidget *page = m_F.PageControl_Main->widget(tbindex);
    return page ? page->findChild<TTenroFrameInterface *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TTenroFrameInterface *TQXMRoomTabs::play_Room(int32_t rmid)
{
    for (TTenroFrameInterface *f : all_Frames())
        if (f->get_RoomNum() == rmid && (f->get_RoomType() == FRMTP_PLAY || f->get_RoomType() == FRMTP_LOOKON)
            && f->get_ChessType() == 0)
            return f;
    return nullptr;
}

QList<TTenroFrameInterface *> TQXMRoomTabs::all_Frames()
{
    QList<TTenroFrameInterface *> out;
    for (int i = 2; i < m_F.PageControl_Main->count(); ++i)
        if (TTenroFrameInterface *f = frame_At(i))
            out << f;
    return out;
}

TTenroFrameInterface *TQXMRoomTabs::first_OfType(int rmtype, int &tbindex)
{
    for (int i = 2; i < m_F.PageControl_Main->count(); ++i)
        if (TTenroFrameInterface *r = frame_At(i); r && r->get_RoomType() == rmtype) {
            tbindex = i;
            return r;
        }
    return nullptr;
}

TTenroFrameInterface *TQXMRoomTabs::school_Room(int &tbindex)
{
    return first_OfType(FRMTP_CLASS, tbindex);
}

TTenroFrameInterface *TQXMRoomTabs::school_LookOn(int &tbindex)
{
    return first_OfType(FRMTP_CLASS_LKON, tbindex);
}

TDlgCtGmFullScrInterface *TQXMRoomTabs::fullScr_Dlg(int32_t rmid)
{
    return m_F.CtGmDlg_List ? m_F.CtGmDlg_List->get_OneDlg(rmid) : nullptr;
}

TDlgCtGmFullScrInterface *TQXMRoomTabs::fullScr_DlgOfGame(const QString &ctgmid)
{
    return m_F.CtGmDlg_List ? m_F.CtGmDlg_List->get_OneDlg_WithGmID(ctgmid) : nullptr;
}

TTenroFrameInterface *TQXMRoomTabs::open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx)
{
    if (!m_RoomFactory) {
        qCInfo(lcShell) << "room" << rmid << "of kind" << int(kind) << "has no frame to show it";
        return nullptr;
    }
    if (RoomTab_Bar && RoomTab_Bar->m_Icons.isEmpty())
        ini_Icons();
    auto *page = new QWidget;
    auto *lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    TTenroFrameInterface *frm = m_RoomFactory->crt_RoomFrame(kind, page);
    if (!frm) {
        qCInfo(lcShell) << "room" << rmid << "of kind" << int(kind) << "has no frame to show it";
        delete page;
        return nullptr;
    }
    lay->addWidget(frm);
    frm->set_RoomNum(rmid);
    const int idx = m_F.PageControl_Main->addTab(page, caption);
    if (imgidx >= 0 && RoomTab_Bar)
        RoomTab_Bar->set_TabIcon(idx, imgidx);
    else if (imgidx >= 0)
        m_F.PageControl_Main->tabBar()->setTabData(idx, imgidx);
    set_Active(idx);
    // A study window left open must not hide the new room nor take its clicks.
    m_F.m_Records.put_StudiesBehind();
    return frm;
}

TTenroFrameInterface *TQXMRoomTabs::open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx,
                                             bool activate)
{
    TTenroFrameInterface *frm = open_Tab(kind, rmid, caption, imgidx);
    if (frm && activate)
        show_LastPage();
    return frm;
}

void TQXMRoomTabs::set_Active(int tbindex)
{
    if (tbindex >= 0 && tbindex < m_F.PageControl_Main->count())
        m_F.PageControl_Main->setCurrentIndex(tbindex);
    page_Changed();
}

void TQXMRoomTabs::show_Page(int tbindex)
{
    if (tbindex >= 0)
        set_Active(tbindex);
    page_Changed();
}

void TQXMRoomTabs::show_LastPage()
{
    show_Page(m_F.PageControl_Main->count() - 1);
}

void TQXMRoomTabs::on_PageChanged(int index)
{
    if (index < 0 && m_F.PageControl_Main->count() > 0) {
        m_F.PageControl_Main->setCurrentIndex(0);
        index = 0;
    }
    if (index == 0 || index == 1)
        m_F.USBE_PAGE_DFTIDX = index;
    page_Changed();
}

void TQXMRoomTabs::page_Changed()
{
    m_F.m_Sound.update_StoneSounds();
    m_F.update_FormCaption();
    m_F.PageControl_Main->tabBar()->update();
}

int32_t TQXMRoomTabs::page_Count()
{
    return m_F.PageControl_Main->count();
}

int TQXMRoomTabs::active_Page()
{
    return m_F.PageControl_Main ? m_F.PageControl_Main->currentIndex() : -1;
}

int32_t TQXMRoomTabs::active_Room()
{
    const int idx = m_F.PageControl_Main->currentIndex();
    if (idx == 0)
        return -1;
    if (idx == 1)
        return -2;
    const TTenroFrameInterface *f = frame_At(idx);
    return f ? f->get_RoomNum() : -1;
}

void TQXMRoomTabs::update_Caption()
{
    m_F.update_FormCaption();
}

QString TQXMRoomTabs::title_Prefix() const
{
    return m_F.get_AppTitlePreStr();
}

void TQXMRoomTabs::close_ByMsg(int32_t rmid)
{
    m_F.close_RoomByMsg(rmid);
}

void TQXMRoomTabs::close_Room(int32_t rmid, bool sendexit)
{
    QTabWidget *tabs = m_F.PageControl_Main;
    try {
        if (sendexit && rmid > 0)
            send_Exit(rmid);
        if (fullScr_Dlg(rmid)) {
            m_F.CtGmDlg_List->del_Dlg(rmid);
            return;
        }
        int idx = -1;
        if (!frame(rmid, idx) || idx < 2)
            return;
        m_F.m_Boxes.asks().room_Closed(rmid);
        QWidget *page = tabs->widget(idx);
        // Taken first: removing the shown tab makes its left neighbour current, and the zone
        // tab next to the rooms would pass for the tab to return to.
        const int back = m_F.USBE_PAGE_DFTIDX;
        tabs->setUpdatesEnabled(false);
        tabs->removeTab(idx);
        // The frame may be the sender of this very call: it goes once the call has returned.
        page->hide();
        page->deleteLater();
        set_Active(back);
        // Back on a fixed tab: full screen is a room's view, and with it the tab strip and the
        // title bar would stay out of reach.
        leave_FullScreen();
        tabs->setUpdatesEnabled(true);
    } catch (...) {
        tabs->setUpdatesEnabled(true);
        qCWarning(lcShell) << "closing room" << rmid << "failed";
    }
}

void TQXMRoomTabs::close_All()
{
    m_F.setUpdatesEnabled(false);
    drop_All();
    m_F.setUpdatesEnabled(true);
}

void TQXMRoomTabs::drop_All()
{
    leave_FullScreen();
    // Taken first, as for one room: removing the room in front makes the zone tab current, which
    // would pass for the tab the hall comes back to.
    const int back = m_F.USBE_PAGE_DFTIDX;
    const bool had = m_F.PageControl_Main->count() > 2;
    while (m_F.PageControl_Main->count() > 2) {
        QWidget *w = m_F.PageControl_Main->widget(2);
        m_F.PageControl_Main->removeTab(2);
        w->deleteLater();
    }
    m_F.USBE_PAGE_DFTIDX = back;
    if (had)
        set_Active(back);
}

void TQXMRoomTabs::post_Close(int32_t rmid)
{
    m_F.send_WndMessage(TQXMForm::WM_CLOSEROOM, rmid, rmid);
}

void TQXMRoomTabs::post_CloseNoExit(int32_t rmid)
{
    m_F.send_WndMessage(TQXMForm::WM_CLOSEROOM_NS, rmid, rmid);
}

void TQXMRoomTabs::leave_Room(int32_t rmid)
{
    if (is_FullScreen())
        toggle_FullScreen();
    post_Close(rmid);
}

void TQXMRoomTabs::send_Exit(int32_t rmid)
{
    TTENRONETTransActionRoot::do_SendTrs(1400, {QString::number(rmid), m_F.get_OwnUserId()});
}

void TQXMRoomTabs::exit_Forced(TTenroFrameInterface *frm)
{
    m_F.exit_RoomFrc(frm);
}

bool TQXMRoomTabs::can_Open()
{
    if (m_F.USER_INFO && m_F.USER_INFO->ustype_CanMnyQXCntRm())
        return true;
    if (can_OpenForInvite())
        return true;
    const QString msg = m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("MSG_CNTNRMOVFW")) : QString();
    m_F.m_Boxes.show_Msg(QString(msg).replace(QStringLiteral("%1%"), QString::number(TQXMForm::MAX_ROOMTABS)));
    return false;
}

bool TQXMRoomTabs::can_OpenForInvite()
{
    return m_F.PageControl_Main->count() < 2 + TQXMForm::MAX_ROOMTABS;
}

bool TQXMRoomTabs::can_CrtPlayRoom()
{
    // Every user may make a play room: the platform puts no limit here. The tab limit is judged
    // by can_Open where tabs open; this stays the hook the game-application steps ask.
    return true;
}

void TQXMRoomTabs::leave_FullScreen()
{
    if (m_FullScreen)
        toggle_FullScreen();
}

bool TQXMRoomTabs::is_FullScreen() const
{
    return m_FullScreen;
}

void TQXMRoomTabs::toggle_FullScreen()
{
    TQXMForm &f = m_F;
    m_FullScreen = !m_FullScreen;
    const QScreen *scr = QGuiApplication::primaryScreen();
    const QRect wa = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    if (m_FullScreen) {
        if (!f.isMaximized())
            f.to_maxWindow();
        f.Panel_SPF_TitlBase->hide();
        // The room takes the whole screen: the tool bar and the tab strip give way instead of
        // lying past its edges, which a desktop would clamp or cut.
        m_ToolsBeforeFull = f.Panel_RightTools->isVisible();
        f.Panel_RightTools->hide();
        f.PageControl_Main->tabBar()->hide();
        f.setGeometry(wa);
    } else {
        f.Panel_SPF_TitlBase->show();
        if (m_ToolsBeforeFull)
            f.Panel_RightTools->show();
        f.PageControl_Main->tabBar()->show();
        f.to_maxWindow();
    }
    // The content follows the title bar at once, whether or not the size changed.
    f.to_ReAlign();
    f.PageControl_Main->update();
}

IRoomRegistry &TQXMRoomTabs::registry()
{
    return m_F;
}

IRoomFrameHost &TQXMRoomTabs::frame_Host()
{
    return *m_F.m_WalletDesk;
}
