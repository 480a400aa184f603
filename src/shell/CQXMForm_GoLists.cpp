// The Go record lists of the main window: the user record list (USSGF_DLG) with its way into the
// study window, and the server record list that the school rooms and the courseware maker use.
#include "CQXMForm.h"
#include "CTenroContext.h"
#include "CQXMGoDesk.h"

#include "CDialogGameLookOn.h"
#include "CDialogServSGF.h"
#include "CDialogServVied.h"
#include "CDialogUserSGF.h"
#include "CKZGnrlTrsBean.h"
#include "CTenroFrameInterface.h"
#include "CTenroSgfRecords.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "IGoQPListHost.h"
#include "IRcdListHost.h"

#include <QPointer>

#include <utility>

namespace qxmform_golists {

// The requests of one of the two Go material lists: recordings (2110, 2111) or courseware
// (2100, 2101); club and price requests through the general handler.
class TGoRcdHost : public IRcdListHost
{
public:
    TGoRcdHost(TQXMForm &form, bool courseware) : m_Form(form), m_Un(courseware) { }
    void snd_VidList(int32_t, int32_t key, const QString &txt, int32_t grpid, int32_t mark, int32_t page) override
    {
        if (m_Un)
            m_Form.dotrs_ReqSRVSGFUNLIST(key, txt, grpid, mark, page);
        else
            m_Form.dotrs_ReqSRVVIDLIST(key, txt, grpid, mark, page);
    }
    void snd_VidInfo(int32_t, const QString &id, const QString &pwd) override
    {
        if (m_Un)
            m_Form.dotrs_ReqSRVSGFUNINFO(id, pwd);
        else
            m_Form.dotrs_ReqSRVVIDINFO(id, pwd);
    }
    void snd_GrpOwnList(int32_t rdktp, int32_t chstype) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->doSnd_GpOw_RdUnLst(rdktp, chstype);
    }
    void doSnd_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                         const QString &owusid) override
    {
        if (m_Form.GnrlTrs_Bean)
            m_Form.GnrlTrs_Bean->doSnd_UsCms_Qry(csmtp, csmchstp, csmmytp, csmcount, mnkey, owusid);
    }

private:
    TQXMForm &m_Form;
    bool m_Un;
};

// Download progress of one of them, for the main window's progress table.
class TGoRcdProgress : public TQXMForm::IProgressDlg
{
public:
    QPointer<TDlgRcdListBase> dlg;
    void set_UpDateProgess(qint64 msgsize, qint64 recsize) override
    {
        if (dlg)
            dlg->set_UpDateProgess(msgsize, recsize);
    }
    QWidget *dlg_Widget() override { return dlg.data(); }
};

constexpr int kVidHead = 183; // a Go recording's reply
constexpr int kUnHead = 173;  // a courseware's reply

} // namespace qxmform_golists

using namespace qxmform_golists;

class TShellGoLists : public QObject, public IGoQPListHost, public TQXMForm::IUserSGFDlg
{
public:
    TQXMForm &m_Form; // first: the members below take it

    explicit TShellGoLists(TQXMForm &form) : QObject(&form), m_Form(form)
    {
        m_UserDlg = new TDialogUserSGF(this);
        m_SvDlg = new TDialogServSGF(this);
    }
    ~TShellGoLists() override
    {
        delete m_UserDlg.data();
        delete m_SvDlg.data();
        delete m_VidDlg.data();
        delete m_UnDlg.data();
        if (m_Form.m_ProgressDlgs.value(kVidHead) == &m_VidProgress)
            m_Form.m_ProgressDlgs.remove(kVidHead);
        if (m_Form.m_ProgressDlgs.value(kUnHead) == &m_UnProgress)
            m_Form.m_ProgressDlgs.remove(kUnHead);
    }

    QPointer<TDialogUserSGF> m_UserDlg;
    QPointer<TDialogServSGF> m_SvDlg;
    // The recording and courseware lists, made on first use.
    QPointer<TDialogServVied> m_VidDlg;
    QPointer<TDialogServSGFUN> m_UnDlg;
    TGoRcdHost m_VidHost{m_Form, false}, m_UnHost{m_Form, true};
    TGoRcdProgress m_VidProgress, m_UnProgress;

    TDialogServVied *vid_Dlg()
    {
        if (!m_VidDlg) {
            m_VidDlg = new TDialogServVied(&m_VidHost);
            m_VidProgress.dlg = m_VidDlg.data();
            m_Form.m_ProgressDlgs.insert(kVidHead, &m_VidProgress);
        }
        return m_VidDlg;
    }
    TDialogServSGFUN *un_Dlg()
    {
        if (!m_UnDlg) {
            m_UnDlg = new TDialogServSGFUN(&m_UnHost);
            m_UnProgress.dlg = m_UnDlg.data();
            m_Form.m_ProgressDlgs.insert(kUnHead, &m_UnProgress);
        }
        return m_UnDlg;
    }

    // TQXMForm::IUserSGFDlg
    void set_UserID(const QString &usid) override
    {
        if (m_UserDlg)
            m_UserDlg->set_UserId(usid);
    }
    void set_UserNick(const QString &usnick) override
    {
        if (m_UserDlg)
            m_UserDlg->set_Nick(usnick);
    }
    void reset_PageIndex() override
    {
        if (m_UserDlg)
            m_UserDlg->set_Page(0);
    }
    void clear_Lists() override
    {
        if (m_UserDlg)
            m_UserDlg->clr_Rows();
    }
    void add_SgfListInfo(const QList<TenroSGF_Info> &sgflist) override
    {
        if (m_UserDlg)
            m_UserDlg->add_SgfListInfo(sgflist);
    }
    bool end_EmptyPage() override { return m_UserDlg && m_UserDlg->end_EmptyPage(); }
    QWidget *dlg_Widget() override { return m_UserDlg.data(); }

    // IGoQPListHost
    QString own_UserId() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_id : QString(); }
    QString own_Nick() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_nickname : QString(); }
    void dotrs_ReqUserSGFListSingle(const QString &usid, const QString &nick, int32_t pageidx) override
    {
        m_Form.dotrs_ReqUserSGFListSingle(usid, nick, pageidx);
    }
    void dotrs_ReqUserSGFInfoSingle(const QString &sgfid) override { m_Form.dotrs_ReqUserSGFInfoSingle(sgfid); }
    // A request that cannot leave gives the controls back at once.
    void dts_GOSclAppQPLIST(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        sent(bean() && bean()->dts_GOSclAppQPLIST(key, txt, rmid, page));
    }
    void dts_GOAppVRGmQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        sent(bean() && bean()->dts_GOAppVRGmQPList(key, txt, rmid, page));
    }
    void dts_GOAppBocQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        sent(bean() && bean()->dts_GOAppBocQPList(key, txt, rmid, page));
    }
    void dts_GOSclAppQPINFO(int32_t rmid, const QString &qpid) override
    {
        sent(bean() && bean()->dts_GOSclAppQPINFO(rmid, qpid));
    }
    void dts_GOAppVRGmQPInfo(int32_t rmid, const QString &qpid) override
    {
        sent(bean() && bean()->dts_GOAppVRGmQPInfo(rmid, qpid));
    }
    void dts_GOAppBocQPInfo(int32_t rmid, const QString &qpid) override
    {
        sent(bean() && bean()->dts_GOAppBocQPInfo(rmid, qpid));
    }
    void show_UserInfoAgain() override
    {
        if (IUserInfoDlg *d = m_Form.getDlg_UserInfo())
            m_Form.showDlg_InCenter(d);
    }

    // A record of the user list: studied in the Go study window, the list hidden until it closes.
    void study_Record(const QString &sgftext)
    {
        TQXMGoDesk *desk = m_Form.go_Desk();
        if (!desk)
            return;
        desk->toShowStudyDlg_Go(sgftext, -1, false, -1);
        QPointer<TDialogUserSGF> list = m_UserDlg;
        if (!list)
            return;
        list->set_ListOn(true);
        TDialogGameLookOn *study = desk->get_GoStudyDlg();
        if (!study)
            return;
        list->hide();
        QObject::connect(study, &QObject::destroyed, list, [list] {
            if (list) {
                list->set_ListOn(true);
                list->show();
            }
        });
    }

private:
    TTenroTrsBean *bean() const { return m_Form.GoTrs_Bean.get(); }
    void sent(bool ok)
    {
        if (!ok && m_SvDlg)
            m_SvDlg->set_OpeCtrlEnable(true);
    }
};

TShellGoLists *TQXMForm::go_Lists()
{
    if (!m_GoLists) {
        m_GoLists = new TShellGoLists(*this);
        USSGF_DLG = m_GoLists;
        m_ShowUserSGF = [this](const QString &sgf) { m_GoLists->study_Record(sgf); };
    }
    return m_GoLists;
}

void TQXMForm::free_GoLists()
{
    if (USSGF_DLG == m_GoLists)
        USSGF_DLG = nullptr;
    delete std::exchange(m_GoLists, nullptr);
}

IGoSvSgfDlg *TQXMForm::get_SvSgfDlg()
{
    return go_Lists()->m_SvDlg.data();
}

void TQXMForm::showDlg_InCenter(IGoSvSgfDlg *dlg)
{
    if (auto *w = dynamic_cast<QWidget *>(dlg))
        showDlg_InCenter(w);
}

// The record replay room's own list: every kind of record, for that room, freed with it.
QWidget *TQXMForm::crt_GoSvSgfDlg(QWidget *owner, int32_t rmid)
{
    auto *dlg = new TDialogServSGF(go_Lists());
    dlg->set_RoomID(rmid);
    dlg->set_ServQPAll(true);
    dlg->set_S_Title(tenroText(QStringLiteral("QP_QPAPPC")) + QStringLiteral("  ") + dlg->S_Title());
    QPointer<TDialogServSGF> held(dlg);
    if (owner)
        QObject::connect(owner, &QObject::destroyed, dlg, [held] { delete held.data(); });
    return dlg;
}

// The school rooms and the courseware maker: the list serves the room and shows.
void TQXMForm::show_GoSvSgfDlg(int32_t rmid)
{
    TDialogServSGF *dlg = go_Lists()->m_SvDlg.data();
    if (!dlg)
        return;
    dlg->set_RoomID(rmid);
    if (dlg->isVisible()) {
        dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
    } else {
        showDlg_InCenter(static_cast<QWidget *>(dlg));
    }
}

// ---- recordings and courseware

TDialogServVied *TQXMForm::get_GoVidDlg(bool make)
{
    return make ? go_Lists()->vid_Dlg() : go_Lists()->m_VidDlg.data();
}

TDialogServSGFUN *TQXMForm::get_GoSgfUnDlg(bool make)
{
    return make ? go_Lists()->un_Dlg() : go_Lists()->m_UnDlg.data();
}

void TQXMForm::show_GoMaterialDlg(bool courseware)
{
    QWidget *dlg = courseware ? static_cast<QWidget *>(get_GoSgfUnDlg(true)) : get_GoVidDlg(true);
    if (dlg->isVisible()) {
        dlg->showNormal();
        dlg->raise();
    } else {
        showDlg_InCenter(dlg);
    }
}

void TQXMForm::go_VidListPage(int32_t srchkey, int32_t grpid, int32_t mark, const QList<TTenroVidInfo> &rows)
{
    // A page with no list open: the list opens (its first search) and then takes the page.
    if (!get_GoVidDlg(false))
        show_GoMaterialDlg(false);
    get_GoVidDlg(true)->add_UnListInfoToList(srchkey, grpid, mark, rows);
}

void TQXMForm::go_SgfUnListPage(int32_t srchkey, int32_t grpid, int32_t mark, const QList<TTenroSgfUnInfo> &rows)
{
    if (!get_GoSgfUnDlg(false))
        show_GoMaterialDlg(true);
    get_GoSgfUnDlg(true)->add_UnListInfoToList(srchkey, grpid, mark, rows);
}

// A recording: to the playback room, the list gives its controls back and makes way; with the
// room closed meanwhile it is dropped and the list stays.
void TQXMForm::go_VidArrived(const QByteArray &vidinfo)
{
    TTenroFrameInterface *rm = get_RoomVdLkOn();
    if (TDialogServVied *dlg = get_GoVidDlg(false)) {
        dlg->set_SrchCtrlEnable(true);
        dlg->Panel_ShowInfo->hide();
        if (rm)
            dlg->hide();
    }
    if (rm)
        rm->Load_RecData(vidinfo);
}

void TQXMForm::go_SgfUnArrived()
{
    if (TDialogServSGFUN *dlg = get_GoSgfUnDlg(false)) {
        dlg->set_SrchCtrlEnable(true);
        dlg->Panel_ShowInfo->hide();
    }
}
