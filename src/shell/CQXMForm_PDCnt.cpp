// The draughts contest room's side of the main window: the full-screen windows it is held in,
// the contest zone's records and messages, the moderator's judgement and the boxes it asks.
#include "CQXMForm.h"

#include "CDialogSysInfoQuery.h"
#include "CDlgCtGmFullScrPD.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntZoneCore.h"
#include "CShellLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"
#include "IPDCntGmRoomHost.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

#include <QPointer>

namespace qxmform_pdcnt {
// The game kind passed to the zone, chat and guess calls, which take it as an argument.
constexpr int kPDKind = 3;

// Adapter through which a draughts contest room reaches the main window. It keeps no state beyond
// the reference to the form, which owns it through PDCnt_Host. Most calls are passed straight on;
// the two questions are queued and answer through a callback.
class TPDCntLink : public IPDCntGmRoomHost
{
public:
    explicit TPDCntLink(TQXMForm &form) : m_Form(form) { }

    const TKZQXGameInfo *get_CntGameInfo(const QString &gmid) override { return m_Form.get_CntGameInfo_PD(gmid); }
    // The result goes to the zone core, if there is a zone. The returned text is always empty, so
    // the room gets nothing from here to show.
    QString doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isstdoff) override
    {
        // The zone shows its own notices and questions.
        if (m_Form.frame_area)
            m_Form.frame_area->core().doMsg_CntGmOver(kPDKind, cntid, gmid, iswin, isstdoff);
        return {};
    }
    // Sends message 3700 with both numbers as text: room 12 and code 1 go out as "12" and "1".
    void dts_QXCTGM_JdgResult(int32_t rmid, int32_t jdgcode) override
    {
        TTENRONETTransActionRoot::do_SendTrs(3700, {QString::number(rmid), QString::number(jdgcode)});
    }
    void dts_NmGmRdyOrCnl_PD() override { m_Form.dts_NmGmRdyOrCnl_PD(); }
    // Applies only to a room held in a full-screen window; for a room in a tab there is no such
    // window and nothing happens.
    void set_CntFullScreen(int32_t rmid, bool full) override
    {
        TDlgCtGmFullScrInterface *dlg = m_Form.get_GmFullScrDlg(rmid);
        if (!dlg)
            return;
        full ? dlg->reStore_DlgFullScreen() : dlg->reStore_DlgNorm();
    }
    bool is_InFullScrDlg(int32_t rmid) override { return m_Form.get_GmFullScrDlg(rmid) != nullptr; }
    // Returns before the question is shown; the answer comes later through done. The arguments are
    // captured by value because the caller's may be gone by then. If the form is destroyed first,
    // Qt drops the queued call and done is never called.
    void ask_CntQuery(int32_t rmid, const QString &title, const QString &text, std::function<void(bool)> done) override
    {
        TQXMForm *f = &m_Form;
        QMetaObject::invokeMethod(
            f,
            [f, rmid, title, text, done] {
                // Over the full-screen window when the room sits in one.
                if (QPointer<TDlgCtGmFullScrInterface> dlg = f->get_GmFullScrDlg(rmid)) {
                    const int r = dlg->showModelDlg_InCenter(title, text);
                    // The window may be destroyed while the question is open. The answer then
                    // counts as no.
                    done(dlg && r == TDialogSysInfoQuery::mrOk);
                    return;
                }
                QPointer<TDialogSysInfoQuery> box = new TDialogSysInfoQuery(f);
                box->setWindowTitle(title);
                box->set_ShowInfo(text);
                const int r = f->m_GmDlgRunner ? f->m_GmDlgRunner(box) : f->showModelDlg_InCenter(box, true);
                if (box)
                    box->deleteLater();
                // deleteLater does not clear the QPointer at once, so box is null here only if it
                // was destroyed during the question, which counts as no. Any result other than
                // mrOk is a no as well.
                done(box && r == TDialogSysInfoQuery::mrOk);
            },
            Qt::QueuedConnection);
    }
    // Queued like ask_CntQuery. The choice is passed to done unchanged, whether the full-screen
    // window or the free-standing dialog asked for it.
    void ask_GuessFst(int32_t rmid, bool isfst, std::function<void(int32_t)> done) override
    {
        TQXMForm *f = &m_Form;
        QMetaObject::invokeMethod(
            f,
            [f, rmid, isfst, done] {
                if (QPointer<TDlgCtGmFullScrInterface> dlg = f->get_GmFullScrDlg(rmid)) {
                    done(dlg->show_GuessFstDlg(kPDKind, isfst));
                    return;
                }
                done(TDlgQXCntGuessFst::ask_Guess(kPDKind, isfst));
            },
            Qt::QueuedConnection);
    }
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg) override
    {
        return m_Form.get_ShowChatMsg_New(userid, msg, kPDKind);
    }
    // The overload for a message given by number instead of by text.
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid) override
    {
        return m_Form.get_ShowChatMsg_New(userid, msgid, kPDKind);
    }
    bool is_ActiveRoom(int32_t rmid) override { return m_Form.get_NowPageRmNum() == rmid; }

private:
    TQXMForm &m_Form;
};
} // namespace qxmform_pdcnt

// Created on first use and kept as long as the form, so every room gets the same host object.
IPDCntGmRoomHost *TQXMForm::pdCnt_Host()
{
    if (!PDCnt_Host)
        PDCnt_Host = std::make_unique<qxmform_pdcnt::TPDCntLink>(*this);
    return PDCnt_Host.get();
}

IRoomFrame *TQXMForm::crt_PDFullScrRoom(int32_t rmid, const QString &gmid)
{
    // Without the register of full-screen windows nothing is created, and the caller gets null.
    if (!CtGmDlg_List)
        return nullptr;
    auto *dlg = new TDlgCtGmFullScrPD(this, pdCnt_Host(), this, RES_MIX.get());
    // Room number and game id are set before add_Dlg, because the register tells its windows apart
    // by room.
    dlg->set_RoomNum(rmid);
    dlg->set_RoomCtGmId(gmid);
    if (CtGmDlg_List->add_Dlg(dlg) < 0) {
        // The register keeps its first window of a room.
        qCInfo(lcShell) << "draughts contest room" << rmid << "already has a full-screen window";
        // A refused window was not taken over, so it is deleted here. The caller gets the frame of
        // the window already registered, or null if that one is not a draughts room.
        delete dlg;
        return get_PDFullScrRoom(rmid);
    }
    return dlg->get_GmRmFrame();
}
