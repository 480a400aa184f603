// The draughts contest room's side of the desk: the full-screen windows it is held in, the
// contest zone's records and messages, the moderator's judgement and the boxes it asks.
#include "CQXMPDDesk.h"

#include "CDialogSysInfoQuery.h"
#include "CDlgCtGmFullScrPD.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntZoneCore.h"
#include "CShellLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"
#include "IPDCntGmRoomHost.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

#include <QPointer>

namespace qxmpddesk_cnt {
constexpr int kPDKind = 3;

class TPDCntLink : public IPDCntGmRoomHost
{
public:
    TPDCntLink(TQXMPDDesk &desk, IQXMCore &core) : m_Desk(desk), m_Core(core) { }

    const TKZQXGameInfo *get_CntGameInfo(const QString &gmid) override { return m_Desk.get_CntGameInfo_PD(gmid); }
    QString doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isstdoff) override
    {
        // The zone shows its own notices and questions.
        if (TKZQXCntZoneCore *z = m_Core.cnt_Zone())
            z->doMsg_CntGmOver(kPDKind, cntid, gmid, iswin, isstdoff);
        return {};
    }
    void dts_QXCTGM_JdgResult(int32_t rmid, int32_t jdgcode) override
    {
        TTENRONETTransActionRoot::do_SendTrs(3700, {QString::number(rmid), QString::number(jdgcode)});
    }
    void dts_NmGmRdyOrCnl_PD() override { m_Desk.dts_NmGmRdyOrCnl_PD(); }
    void set_CntFullScreen(int32_t rmid, bool full) override
    {
        TDlgCtGmFullScrInterface *dlg = m_Core.get_GmFullScrDlg(rmid);
        if (!dlg)
            return;
        full ? dlg->reStore_DlgFullScreen() : dlg->reStore_DlgNorm();
    }
    bool is_InFullScrDlg(int32_t rmid) override { return m_Core.get_GmFullScrDlg(rmid) != nullptr; }
    void ask_CntQuery(int32_t rmid, const QString &title, const QString &text, std::function<void(bool)> done) override
    {
        IQXMCore *f = &m_Core;
        QMetaObject::invokeMethod(
            &m_Desk,
            [f, rmid, title, text, done] {
                // Over the full-screen window when the room sits in one.
                if (QPointer<TDlgCtGmFullScrInterface> dlg = f->get_GmFullScrDlg(rmid)) {
                    const int r = dlg->showModelDlg_InCenter(title, text);
                    done(dlg && r == TDialogSysInfoQuery::mrOk);
                    return;
                }
                QPointer<TDialogSysInfoQuery> box = new TDialogSysInfoQuery(f->core_Window());
                box->setWindowTitle(title);
                box->set_ShowInfo(text);
                const int r = f->run_GmDlg(box);
                if (box)
                    box->deleteLater();
                done(box && r == TDialogSysInfoQuery::mrOk);
            },
            Qt::QueuedConnection);
    }
    void ask_GuessFst(int32_t rmid, bool isfst, std::function<void(int32_t)> done) override
    {
        IQXMCore *f = &m_Core;
        QMetaObject::invokeMethod(
            &m_Desk,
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
        return m_Core.get_ShowChatMsg_New(userid, msg, kPDKind);
    }
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid) override
    {
        return m_Core.get_ShowChatMsg_New(userid, msgid, kPDKind);
    }
    bool is_ActiveRoom(int32_t rmid) override { return m_Core.get_NowPageRmNum() == rmid; }

private:
    TQXMPDDesk &m_Desk;
    IQXMCore &m_Core;
};
} // namespace qxmpddesk_cnt

IPDCntGmRoomHost *TQXMPDDesk::cnt_Host()
{
    if (!m_CntHost)
        m_CntHost = std::make_unique<qxmpddesk_cnt::TPDCntLink>(*this, m_Core);
    return m_CntHost.get();
}

IRoomFrame *TQXMPDDesk::crt_PDFullScrRoom(int32_t rmid, const QString &gmid)
{
    TKZGmFullScrDlgMng *dlgs = m_Core.fullScr_Dlgs();
    if (!dlgs)
        return nullptr;
    auto *dlg = new TDlgCtGmFullScrPD(this, cnt_Host(), this, m_Core.res_Mix());
    dlg->set_RoomNum(rmid);
    dlg->set_RoomCtGmId(gmid);
    if (dlgs->add_Dlg(dlg) < 0) {
        // The register keeps its first window of a room.
        qCInfo(lcShell) << "draughts contest room" << rmid << "already has a full-screen window";
        delete dlg;
        return get_PDFullScrRoom(rmid);
    }
    return dlg->get_GmRmFrame();
}
