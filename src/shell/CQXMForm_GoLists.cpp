// The Go record lists of the main window: the user record list (USSGF_DLG) with its way into the
// study window, and the server record list that the school rooms and the courseware maker use.
#include "CQXMForm.h"

#include "CDialogGameLookOn.h"
#include "CDialogServSGF.h"
#include "CDialogUserSGF.h"
#include "CTenroSgfRecords.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "IGoQPListHost.h"

#include <QPointer>

#include <utility>

class TShellGoLists : public QObject, public IGoQPListHost, public TQXMForm::IUserSGFDlg
{
public:
    explicit TShellGoLists(TQXMForm &form) : QObject(&form), m_Form(form)
    {
        m_UserDlg = new TDialogUserSGF(this);
        m_SvDlg = new TDialogServSGF(this);
    }
    ~TShellGoLists() override
    {
        delete m_UserDlg.data();
        delete m_SvDlg.data();
    }

    QPointer<TDialogUserSGF> m_UserDlg;
    QPointer<TDialogServSGF> m_SvDlg;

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
        m_Form.toShowStudyDlg_Go(sgftext, -1, false, -1);
        QPointer<TDialogUserSGF> list = m_UserDlg;
        if (!list)
            return;
        list->set_ListOn(true);
        TDialogGameLookOn *study = m_Form.get_GoStudyDlg();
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

    TQXMForm &m_Form;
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
