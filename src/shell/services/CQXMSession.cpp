/*
 * Carries out session requests by passing them to the main form's desks, lists and sockets; it
 * keeps no state of its own, so what one call changes in the form the next one sees. Outgoing
 * commands leave as a numbered transaction with a list of text values, or through the handler that
 * owns them. The playing flag is worked out from the open rooms, while the inviting and arranging
 * flags are stored as set. For the change-server button, ini_ServerButton has to run before
 * set_ServerButtonLook, and it stays hidden until upd_ServerCounts finds more than one server.
 * Size and visibility changes of that button lead back to place_TitleButtons, which lays out the
 * row.
 */
#include "CQXMSession.h"
#include "CQXMForm.h"

#include "CQXMHallDesk.h"

#include "dlgfrms/CDlgSrvLst.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGnrlMainSnd.h"
#include "CKZImgGdiBitBtn.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"

#include "CKZCChsTrsBean.h"
#include "CKZIChsTrsBean.h"
#include "CKZLangUrlDic.h"
#include "CKZPDTrsBean.h"
#include "CKZUsActMng.h"
#include "CTENRONETTransActionRoot.h"

#include "CQXMGoDesk.h"
#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

namespace qxmsession_detail {

// Places the title bar's own buttons again whenever the minimise picture moves (the title bar
// changed width) or the change-server button comes or goes.
class TTitleBtnsPlacer : public QObject
{
public:
    // Being a child of the button, the placer is deleted with it and needs no other owner.
    TTitleBtnsPlacer(QWidget *btn, QWidget *minimg, std::function<void()> place)
        : QObject(btn), m_Btn(btn), m_Min(minimg), m_Place(std::move(place))
    {
        minimg->installEventFilter(this);
        btn->installEventFilter(this);
    }

protected:
    // The button's own Move is not watched: placing moves the button, so reacting to it would
    // start the placing again from within itself. Its Resize can be watched because placing never
    // resizes this button.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if ((o == m_Min && (t == QEvent::Move || t == QEvent::Resize))
            || (o == m_Btn && (t == QEvent::Show || t == QEvent::Hide || t == QEvent::Resize)))
            m_Place();
        // False lets the event go on to the widget, which still has to handle its own move, show
        // or resize.
        return false;
    }

private:
    // These pointers turn null when a widget is destroyed, so a late event cannot be matched
    // against a dead one.
    QPointer<QWidget> m_Btn, m_Min;
    std::function<void()> m_Place;
};

// "name=value" lines of the web address list.
QString url_Value(const QStringList &list, const QString &name)
{
    // The equals sign is part of the match, so a longer name with the same beginning is not taken.
    // Case is ignored, the first matching line wins and blanks around the value go: for lgsz_w the
    // line "LGSZ_W= 400 " gives "400".
    const QString head = name + QLatin1Char('=');
    for (const QString &line : list)
        if (line.startsWith(head, Qt::CaseInsensitive))
            return line.mid(head.size()).trimmed();
    return {};
}

} // namespace qxmsession_detail

int32_t TQXMSession::game_Type() const
{
    return m_F.PT_GM_TYPE;
}

TTenroUserInfo *TQXMSession::own_User() const
{
    return m_F.USER_INFO.get();
}

QString TQXMSession::own_UserId() const
{
    return m_F.get_OwnUserId();
}

const TTenroUserInfo *TQXMSession::hall_User(const QString &usid) const
{
    return m_F.frame_hall ? m_F.frame_hall->get_UserInfo_InAll(usid) : nullptr;
}

const TTenroUserInfo *TQXMSession::any_User(const QString &usid)
{
    return m_F.get_UserInfo_InAll(usid);
}

TFrameHall *TQXMSession::hall() const
{
    return m_F.frame_hall;
}

void TQXMSession::redraw_ListPictures()
{
    if (m_F.frame_hall)
        m_F.frame_hall->reDraw_ListPictures();
    if (m_F.frame_area)
        m_F.frame_area->reDraw_ListPictures();
}

TKZGnrlTrsBean *TQXMSession::gnrl() const
{
    return m_F.GnrlTrs_Bean.get();
}

void TQXMSession::send_UserCmd(const QString &usid, const QString &cmd)
{
    TTENRONETTransActionRoot::do_SendTrs(1010, {usid, cmd});
}

void TQXMSession::receive_UserCmd(const QString &usid, const QString &cmd)
{
    m_F.do_ReceiveUsCmd(usid, cmd);
}

bool TQXMSession::is_Apping() const
{
    return m_F.USIs_GmApping;
}

void TQXMSession::set_Apping(bool on)
{
    m_F.USIs_GmApping = on;
}

bool TQXMSession::is_Resting() const
{
    return m_F.USIs_GmRsting;
}

void TQXMSession::set_Resting(bool on)
{
    m_F.USIs_GmRsting = on;
}

// Asking is not a plain read: the flag is refreshed first, and that can bring another tab to the
// front when a game has just begun.
bool TQXMSession::is_Playing()
{
    upd_Playing();
    return m_F.UsIs_GmPlying;
}

void TQXMSession::upd_Playing()
{
    // Search starts at 2 because the hall and the zone hold no room frame; it ends at the first
    // tab with an own game.
    int owntab = -1;
    for (int i = 2; i < m_F.PageControl_Main->count() && owntab < 0; ++i)
        if (TTenroFrameInterface *f = m_F.m_Tabs.frame_At(i); f && f->is_OwnGmPlying())
            owntab = i;
    bool on = owntab >= 0;
    // Full-screen contest windows count for the flag but leave owntab at -1, so a game found only
    // there never switches tabs.
    if (m_F.CtGmDlg_List)
        for (TDlgCtGmFullScrInterface *d : m_F.CtGmDlg_List->get_AllDlgs())
            if (TTenroFrameInterface *f = d ? d->get_GmRmFrame() : nullptr)
                on = on || f->is_OwnGmPlying();
    // Compared with the old flag before that is overwritten, so the switch happens once per start.
    // With the flag already on, a later refresh leaves the user free to look at other tabs during
    // the game.
    const bool began = owntab >= 0 && !m_F.UsIs_GmPlying;
    m_F.UsIs_GmPlying = on;
    // The player's own game on a tab begins: neither a study window left open nor another room's
    // tab may hide it, its clock runs from now on.
    if (began) {
        m_F.m_Records.put_StudiesBehind();
        if (m_F.PageControl_Main->currentIndex() != owntab)
            m_F.m_Tabs.set_Active(owntab);
    }
}

// The playing flag stays off only until the next upd_Playing, which reads the rooms again; an own
// game found on a tab then counts as newly begun.
void TQXMSession::reset_GameFlags()
{
    m_F.USIs_GmApping = m_F.USIs_GmRsting = m_F.UsIs_GmPlying = false;
}

// For kinds 1 to 3 true means the invitation was handed to that kind's handler; for kind 0 the Go
// desk's own answer is returned. An empty user id or an absent handler for kinds 1 to 3 falls
// through to the last line, which gives false for them.
bool TQXMSession::apply_Game(int chstype, const QString &usid)
{
    if (chstype == 1 && m_F.cchsTrsBean() && !usid.isEmpty()) {
        m_F.cchsTrsBean()->dotrs_CChsGMApply(usid);
        return true;
    }
    // Other game kinds invite through their own handlers.
    if (chstype == 2 && ichsTrsBean() && !usid.isEmpty())
        return ichsTrsBean()->dotrs_IChsGMApply(usid), true;
    if (chstype == 3 && pdTrsBean() && !usid.isEmpty())
        return pdTrsBean()->dSnd_NGm_ApplyGm(usid), true;
    return chstype == 0 && m_F.m_GoDesk && m_F.m_GoDesk->dotrs_GMApply(usid);
}

QString TQXMSession::apply_Line(const TTenroUserInfo *usinfo) const
{
    if (!usinfo)
        return {};
    static const QString kBlue = QStringLiteral("#0000ff");
    static const QString kDarkRed = QStringLiteral("#800000");
    // The nickname goes into HTML, so its special characters are escaped: "<b>" is shown as typed
    // and does not turn the text bold.
    const QString nick = usinfo->user_nickname.toHtmlEscaped();
    return QStringLiteral("<div width=\"100%\" align=\"left\">")
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECPRE"), kBlue, false)
           + TTenroUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;") + nick + QStringLiteral("&nbsp;"),
                                                    kDarkRed, true)
           + TTenroUtils::get_HtmlSystemInfoClipStr(tenroText("MSG_GMAPRECAFT"), kBlue, false)
           + QStringLiteral("</div>");
}

void TQXMSession::place_Stone(int32_t posx, int32_t posy, int32_t stcol, int32_t rmid)
{
    // An exception from the room ends here with a log line, so one failing room does not take the
    // caller down. A number with no open room is passed over.
    try {
        if (TTenroFrameInterface *f = m_F.m_Tabs.frame(rmid))
            f->game_goStone(posx, posy, stcol);
    } catch (...) {
        qCWarning(lcShell) << "room" << rmid << "failed on a stone";
    }
}

void TQXMSession::place_Mark(int32_t posx, int32_t posy, int32_t rmid, QChar addmark)
{
    try {
        if (TTenroFrameInterface *f = m_F.m_Tabs.frame(rmid))
            f->game_goMark(posx, posy, addmark);
    } catch (...) {
        qCWarning(lcShell) << "room" << rmid << "failed on a mark";
    }
}

void TQXMSession::send_HeartBeat(int32_t rmid, int32_t lefttime, int32_t scdct)
{
    TKZNetKeepAlive::dts_SdHrtBeatWithGmPlay(rmid, lefttime, scdct);
}

void TQXMSession::send_Diagram(int32_t rmid, const TKZHanvoSmcDgm &dgm)
{
    m_F.dts_SdSmcDgm(rmid, dgm);
}

void TQXMSession::send_UserSet()
{
    if (m_F.m_HallDesk)
        TKZGnrlMainSnd::dotrs_ReqUpdateUserSetInfo(m_F.m_HallDesk->get_UserSetInfo());
}

void TQXMSession::revoke_Broadcast(int32_t vrrmid, int32_t bcrmid)
{
    TTENRONETTransActionRoot::do_SendTrs(2015, {QString::number(vrrmid), QString::number(bcrmid)});
}

QString TQXMSession::srv_HostName() const
{
    const QTcpSocket *s = m_F.Client_Skt_Main;
    if (!s)
        return {};
    // The name used for connecting is preferred; without one the numeric peer address is returned.
    return s->peerName().isEmpty() ? s->peerAddress().toString() : s->peerName();
}

QString TQXMSession::upload_UrlPath() const
{
    return m_F.LGURL_DIC ? m_F.LGURL_DIC->NTURL_USUPSGN : QString();
}

void TQXMSession::upd_SavedNick(const QString &oldNick, const QString &newNick)
{
    if (m_F.USActSet_Mng)
        m_F.USActSet_Mng->do_UpdNkSelf(oldNick, newNick);
}

void TQXMSession::start_RwdCountdown()
{
    static const TKZPmtRuleVals dft;
    m_F.Timer_RwdRm_DwCt->stop();
    // The start value comes from the loaded rules, or from the built-in defaults while none are
    // loaded.
    m_F.EntRwdRm_DwCt = m_F.CNTRULE_DIC ? m_F.CNTRULE_DIC->Vals.pmt_etipt : dft.pmt_etipt;
    m_F.Timer_RwdRm_DwCt->start();
}

// The count is returned whether or not the timer runs, so callers need the running flag to tell a
// live countdown from a leftover value.
int32_t TQXMSession::rwd_Countdown(bool &running) const
{
    running = m_F.Timer_RwdRm_DwCt && m_F.Timer_RwdRm_DwCt->isActive();
    return m_F.EntRwdRm_DwCt;
}

void TQXMSession::udp_Ok()
{
    m_F.m_KeepAlive.dotrs_UDPOK();
}

void TQXMSession::login_Over()
{
    m_F.m_Connection.dts_RecLoginSussOver();
}

void TQXMSession::login_Registered(int retcode)
{
    Q_EMIT m_F.sig_LoginFrameUsDoRgs(retcode);
}

// Returns copies, so the caller's list does not follow later count updates. An index past the end
// becomes -1: with three servers, 3 gives -1 and 2 stays.
QVector<TDlgSrvItem> TQXMSession::server_List(int32_t &nowIndex) const
{
    nowIndex = m_F.SrvLst_Login.Server_Index;
    QVector<TDlgSrvItem> out;
    for (const auto &sv : m_F.SrvLst_Login.Server_List)
        out.append({sv->Server_ID.toInt(), sv->Server_Name, sv->Server_NUsCount});
    if (nowIndex >= out.size())
        nowIndex = -1;
    return out;
}

void TQXMSession::set_ServerUserCount(int32_t count)
{
    if (TTenroServerInfo *now = m_F.SrvLst_Login.get_NowServer())
        now->Server_NUsCount = count;
}

bool TQXMSession::server_Name(QString &name) const
{
    return m_F.get_NowServerName(name);
}

QString TQXMSession::server_Id() const
{
    const TTenroServerInfo *now = m_F.SrvLst_Login.get_NowServer();
    return now ? now->Server_ID : QString();
}

int32_t TQXMSession::server_MaxUsers() const
{
    return m_F.m_Settings.rule_Vals().pmt_srv_maxct;
}

// The loaded address dictionary comes first; before it exists the value is read from the raw lines
// in the resources, and with neither the result is empty.
QString TQXMSession::login_Page() const
{
    if (m_F.LGURL_DIC)
        return m_F.LGURL_DIC->NTURL_LGFMPG;
    return m_F.RES_MIX ? qxmsession_detail::url_Value(m_F.RES_MIX->WebUrlDic_List, QStringLiteral("NTURL_LGFMPG"))
                       : QString();
}

int32_t TQXMSession::login_PageWidth() const
{
    if (m_F.LGURL_DIC)
        return m_F.LGURL_DIC->lgsz_w;
    // A missing or non-numeric line gives 0, just as absent resources do.
    return m_F.RES_MIX ? qxmsession_detail::url_Value(m_F.RES_MIX->WebUrlDic_List, QStringLiteral("lgsz_w")).toInt()
                       : 0;
}

void TQXMSession::move_ToServer(int32_t svid)
{
    m_F.m_Connection.dts_DSnd_TrsSvKey(QString::number(svid));
}

void TQXMSession::req_ServerCounts()
{
    // With no server listed or none in use there is no id to ask with, so the button is hidden and
    // nothing is sent.
    const TTenroServerInfo *now = m_F.SrvLst_Login.get_NowServer();
    if (m_F.SrvLst_Login.get_ServerCount() == 0 || !now) {
        if (m_F.SBtn_Mn_ChgServer)
            m_F.SBtn_Mn_ChgServer->hide();
        return;
    }
    TTENRONETTransActionRoot::do_SendTrs(120, {now->Server_ID});
}

void TQXMSession::upd_ServerCounts(const QList<TGoSrvUsCount> &counts)
{
    for (const TGoSrvUsCount &c : counts)
        m_F.SrvLst_Login.doUpd_SvUsCount(c.Server_ID, c.Server_NUsCount);
    if (m_F.SBtn_Mn_ChgServer)
        m_F.SBtn_Mn_ChgServer->setVisible(m_F.SrvLst_Login.get_ServerCount() > 1);
}

void TQXMSession::ini_ServerButton()
{
    // Repeated calls leave the existing button alone, so there is never a second one or a second
    // click connection.
    if (m_F.SBtn_Mn_ChgServer || !m_F.Panel_SPF_TitlBase)
        return;
    auto *btn = new TKZImgGdiBitBtn(m_F.Panel_SPF_TitlBase);
    btn->setObjectName(QStringLiteral("SBtn_Mn_ChgServer"));
    btn->setGeometry(220, 4, 96, 22);
    btn->hide();
    // The form is the connection's context, so the handler is dropped when the form goes. The
    // dialog is held weakly because it may be destroyed while it is open, and is then not deleted
    // again.
    QObject::connect(btn, &TKZImgGdiBitBtn::clicked, &m_F, [this, btn] {
        // Over the middle of the window, the button off while it is open.
        QPointer<TDlgSrvLst> dlg = new TDlgSrvLst;
        btn->setEnabled(false);
        dlg->move(m_F.geometry().center() - dlg->rect().center());
        dlg->ShowModal();
        if (dlg)
            dlg->deleteLater();
        btn->setEnabled(true);
    });
    // Stored before the first placing, since place_TitleButtons finds the button through the form.
    m_F.SBtn_Mn_ChgServer = btn;
    if (m_F.Img_Min)
        new qxmsession_detail::TTitleBtnsPlacer(btn, m_F.Img_Min, [this] { place_TitleButtons(); });
    place_TitleButtons();
}

void TQXMSession::place_TitleButtons()
{
    QWidget *bar = m_F.Panel_SPF_TitlBase;
    if (!bar || !m_F.Img_Min)
        return;
    // Right to left from the minimise picture: the change-server button, then the settings and
    // volume buttons; the caption has the rest of the bar.
    int right = m_F.Img_Min->x() - 1;
    // Each shown button pushes the free edge left; a hidden one is moved too but takes no room.
    // With the minimise picture at x 900 the edge is 899: a 96 wide server button lands at 803,
    // the edge becomes 795, and a 60 wide button follows at 735.
    const auto put = [&](QWidget *w, int gap) {
        w->move(right - w->width(), qMax(0, (bar->height() - w->height()) / 2));
        if (!w->isHidden())
            right = w->x() - gap;
    };
    if (m_F.SBtn_Mn_ChgServer)
        put(m_F.SBtn_Mn_ChgServer, 8);
    // In a narrow window the settings and volume buttons are no wider than their captions: the
    // room's title keeps more of the bar.
    const bool narrow = bar->width() < 1200;
    // The order of the names is the order on screen from right to left. A name without a widget is
    // skipped and leaves no gap.
    for (const char *name : {"SBtn_Mn_Vol2", "SBtn_Mn_Vol1", "SBtn_Mn_Setting"})
        if (QWidget *w = bar->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            if (auto *b = qobject_cast<TKZImgGdiBitBtn *>(w)) {
                const int need = QFontMetrics(b->S_Font()).horizontalAdvance(b->Caption()) + 14;
                // Resized before it is placed, as the position depends on the width. In a narrow
                // bar a 30 pixel caption needs 44 and gets it, 15 is raised from 29 to 36, and 70
                // is cut from 84 to 60.
                b->resize(narrow ? qBound(36, need, 60) : 60, b->height());
            }
            put(w, 4);
        }
    // Comes last, because the caption's room depends on where the buttons ended up.
    m_F.reset_CapTitlePos();
}

void TQXMSession::set_ServerButtonLook()
{
    auto *btn = qobject_cast<TKZImgGdiBitBtn *>(m_F.SBtn_Mn_ChgServer);
    if (!btn)
        return;
    // Made before the texts and pictures are loaded: they come here.
    QFont f = tenroUi().SFT_BIG;
    // Only the local copy turns bold; the shared interface font stays as it is.
    f.setBold(true);
    btn->set_S_Font(f);
    m_F.m_Tools.setRgtBtn_Ope(btn, true);
    btn->set_S_HotFontColor(Qt::yellow);
    btn->set_Caption(tenroText(QStringLiteral("CAP_CHG_SERVER")));
    int iw = 0;
    // The picture is at index 28, so the list needs at least 29 entries; otherwise the button
    // keeps to its text and iw stays 0.
    if (const TTenroResourceMIX *mix = m_F.RES_MIX.get(); mix && mix->SBtnIcnList.size() > 28) {
        const QImage ic = mix->SBtnIcnList.at(28);
        btn->set_S_ShowPic(ic);
        btn->set_S_IsShowIcon(!ic.isNull());
        btn->set_S_ShowPicLayout(blGlyphLeft);
        btn->set_S_Spacing(3);
        iw = ic.isNull() ? 0 : ic.width() + 3;
    }
    const QFontMetrics fm(f);
    // Measured with the bold font set above: an 80 pixel text and a 16 pixel picture give 80 + 19
    // + 16 = 115. The height stays 2 below the title bar's.
    btn->resize(fm.horizontalAdvance(btn->Caption()) + iw + 16,
                qMin(fm.height() + 8, TSPanelSkinForm::SPF_TITLE_H - 2));
    // Called directly because Qt holds back the resize event of a hidden widget until it is shown,
    // so the placer may not react yet.
    place_TitleButtons();
    btn->to_rePaint();
}
