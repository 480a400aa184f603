// The draughts contest room's side of the desk: the full-screen windows it is held in, the
// contest zone's records and messages, the moderator's judgement and the boxes it asks.
#include "CQXMPDDesk.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"

#include "CDialogSysInfoQuery.h"
#include "CDlgCtGmFullScrPD.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlMainSnd.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntZoneCore.h"
#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "IPDCntGmRoomHost.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

#include <QPointer>

namespace qxmpddesk_cnt {
// Serves the draughts contest room: a link object answers the room's requests, and the desk opens
// the full-screen windows the room is held in. cnt_Host() makes the link on first use, and
// crt_PDFullScrRoom() hands it to each new window together with the desk. Questions are queued to
// the event loop and answered through a callback, while the other calls are carried out directly.
// A room's full-screen window is looked up by room number at the moment it is needed, as it may
// have come or gone meanwhile.
constexpr int kPDKind = 3;

// Holds references only and owns nothing. The desk owns the link through m_CntHost, so the tabs,
// boxes, chat and contests given here have to outlive the desk.
class TPDCntLink : public IPDCntGmRoomHost
{
public:
    TPDCntLink(TQXMPDDesk &desk, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMChat &chat, TQXMContests &cnt)
        : m_Desk(desk), m_Tabs(tabs), m_Boxes(boxes), m_Chat(chat), m_Cnt(cnt)
    {
    }

    const TKZQXGameInfo *get_CntGameInfo(const QString &gmid) override { return m_Desk.get_CntGameInfo_PD(gmid); }
    QString doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isstdoff) override
    {
        // The zone shows its own notices and questions.
        if (TKZQXCntZoneCore *z = m_Cnt.zone())
            z->doMsg_CntGmOver(kPDKind, cntid, gmid, iswin, isstdoff);
        // The returned text is empty in every case; without a contest zone the game's end brings
        // no message from here.
        return {};
    }
    void dts_QXCTGM_JdgResult(int32_t rmid, int32_t jdgcode) override
    {
        TKZGnrlMainSnd::dts_QXCTGM_JdgResult(rmid, jdgcode);
    }
    void dts_NmGmRdyOrCnl_PD() override { m_Desk.dts_NmGmRdyOrCnl_PD(); }
    void set_CntFullScreen(int32_t rmid, bool full) override
    {
        TDlgCtGmFullScrInterface *dlg = m_Cnt.fullScr_Dlg(rmid);
        // A room held in a tab has no such window, and the request then does nothing.
        if (!dlg)
            return;
        full ? dlg->reStore_DlgFullScreen() : dlg->reStore_DlgNorm();
    }
    bool is_InFullScrDlg(int32_t rmid) override { return m_Cnt.fullScr_Dlg(rmid) != nullptr; }
    void ask_CntQuery(int32_t rmid, const QString &title, const QString &text, std::function<void(bool)> done) override
    {
        // The call returns at once and done runs later. With the desk as context object, Qt drops
        // the queued call if the desk is destroyed first, so the captured pointers are not used
        // after it. The closer is taken now, while the question is being put, and not when the box
        // opens; if it is gone by then, done is not called at all.
        QMetaObject::invokeMethod(
            &m_Desk,
            [cnt = &m_Cnt, boxes = &m_Boxes, rmid, title, text, done, c = tenro_TakeBoxCloser()] {
                // A question gone meanwhile is not asked.
                if (c.gone())
                    return;
                // Over the full-screen window when the room sits in one.
                if (QPointer<TDlgCtGmFullScrInterface> dlg = cnt->fullScr_Dlg(rmid)) {
                    // showModelDlg_InCenter has no parameter for the closer, so it is armed again
                    // just before the box opens and taken back once the box returns.
                    tenro_ArmBoxCloser(c);
                    const int r = dlg->showModelDlg_InCenter(title, text);
                    tenro_TakeBoxCloser();
                    // The box runs its own event loop, in which the window can be deleted; the
                    // QPointer is then null and the answer is false, even if r is mrOk.
                    done(dlg && r == TDialogSysInfoQuery::mrOk);
                    return;
                }
                TKZBoxAsk a;
                a.kind = TKZBoxAsk::kMain;
                a.title = title;
                a.text = text;
                a.closer = c.obj;
                // Only the result 1 counts as yes; any other result becomes false.
                done(boxes->ask(a) == 1);
            },
            Qt::QueuedConnection);
    }
    void ask_GuessFst(int32_t rmid, bool isfst, std::function<void(int32_t)> done) override
    {
        // Queued like the query above but without a closer, so done is called whenever the queued
        // call runs. Only done is used once the dialog has returned, so the window may vanish
        // meanwhile.
        QMetaObject::invokeMethod(
            &m_Desk,
            [cnt = &m_Cnt, rmid, isfst, done] {
                if (QPointer<TDlgCtGmFullScrInterface> dlg = cnt->fullScr_Dlg(rmid)) {
                    done(dlg->show_GuessFstDlg(kPDKind, isfst));
                    return;
                }
                done(TDlgQXCntGuessFst::ask_Guess(kPDKind, isfst));
            },
            Qt::QueuedConnection);
    }
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg) override
    {
        return m_Chat.line(userid, msg, kPDKind);
    }
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid) override
    {
        return m_Chat.line(userid, msgid, kPDKind);
    }
    bool is_ActiveRoom(int32_t rmid) override { return m_Tabs.active_Room() == rmid; }

private:
    TQXMPDDesk &m_Desk;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMContests &m_Cnt;
};
} // namespace qxmpddesk_cnt

IPDCntGmRoomHost *TQXMPDDesk::cnt_Host()
{
    // One link is made and kept for the desk's lifetime; callers get a plain pointer and must not
    // delete it.
    if (!m_CntHost)
        m_CntHost = std::make_unique<qxmpddesk_cnt::TPDCntLink>(*this, m_Tabs, m_Boxes, m_Chat, m_Cnt);
    return m_CntHost.get();
}

IRoomFrame *TQXMPDDesk::crt_PDFullScrRoom(int32_t rmid, const QString &gmid)
{
    TKZGmFullScrDlgMng *dlgs = m_Cnt.fullScr_Dlgs();
    if (!dlgs)
        return nullptr;
    auto *dlg = new TDlgCtGmFullScrPD(this, cnt_Host(), this, m_Settings.res());
    // The number must be set before add_Dlg, because the register tells a second window of the
    // same room by it.
    dlg->set_RoomNum(rmid);
    dlg->set_RoomCtGmId(gmid);
    if (dlgs->add_Dlg(dlg) < 0) {
        // The register keeps its first window of a room.
        qCInfo(lcShell) << "draughts contest room" << rmid << "already has a full-screen window";
        delete dlg;
        // For a second request for room 12, the new window is deleted and the frame of the first
        // one returned, so the caller still gets a usable room. It is nullptr if the window
        // already there belongs to another game.
        return get_PDFullScrRoom(rmid);
    }
    return dlg->get_GmRmFrame();
}
