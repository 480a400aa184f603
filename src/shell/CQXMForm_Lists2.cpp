// The record lists of both chess games: the main window's instances, the requests they send and
// the way back to the user information window.
#include "CQXMForm.h"

#include "CDlgCChsSvQPList.h"
#include "CDlgCChsUsQPList.h"
#include "CKZCChsTrsBean.h"
#include "CTenroUserOBJ.h"
#include "ICCQPListHost.h"

#include <QPointer>

// The list windows of the main window; freed with it.
class TShellQPLists : public QObject, public ICCQPListHost
{
public:
    // The form is the QObject parent and deletes this object with its other children, so m_Form
    // can be a plain reference.
    explicit TShellQPLists(TQXMForm &form) : QObject(&form), m_Form(form) { }
    ~TShellQPLists() override
    {
        // The windows were given this object as their host, so they go while it still exists. A
        // window destroyed earlier has left its QPointer null, and deleting null does nothing.
        delete USCCHS_QPDLG.data();
        delete SVQPDLG_CCHS.data();
    }

    QPointer<TDlgCChsUsQPList> USCCHS_QPDLG;
    QPointer<TDlgCChsSvQPList> SVQPDLG_CCHS;

    TDlgCChsUsQPList *cc_UsQPDlg()
    {
        // QPointer turns null by itself when the window is destroyed elsewhere, so the next call
        // builds a new one instead of returning a dangling pointer.
        if (!USCCHS_QPDLG)
            USCCHS_QPDLG = new TDlgCChsUsQPList(this);
        return USCCHS_QPDLG;
    }
    TDlgCChsSvQPList *cc_SvQPDlg()
    {
        if (!SVQPDLG_CCHS)
            SVQPDLG_CCHS = new TDlgCChsSvQPList(this);
        return SVQPDLG_CCHS;
    }

    // ICCQPListHost
    QString own_UserId() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_id : QString(); }
    // USER_INFO is made by the login reply or after loader phase A, whichever comes first; until
    // then the name is empty.
    QString own_Nick() const override { return m_Form.USER_INFO ? m_Form.USER_INFO->user_nickname : QString(); }
    void dts_CChsAppUserQPList(const QString &usid, const QString &nick, int32_t pageidx) override
    {
        // The bean is asked for at each request and not kept. Without one the request is dropped
        // and the caller is not told.
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsAppUserQPList(usid, nick, pageidx);
    }
    void dts_CChsAppUserQPInfo(const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsAppUserQPInfo(qpid);
    }
    // rmid and page are neighbours of the same type, so swapping them would still compile.
    void dts_CChsSclAppQPLIST(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclAppQPLIST(key, txt, rmid, page);
    }
    void dts_CChsSclAppQPINFO(int32_t rmid, const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CChsSclAppQPINFO(rmid, qpid);
    }
    void dts_CCAppVRGmQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppVRGmQPList(key, txt, rmid, page);
    }
    void dts_CCAppBocQPList(int32_t key, const QString &txt, int32_t rmid, int32_t page) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppBocQPList(key, txt, rmid, page);
    }
    // rmid comes first here, but third in the list requests.
    void dts_CCAppVRGmQPInfo(int32_t rmid, const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppVRGmQPInfo(rmid, qpid);
    }
    void dts_CCAppBocQPInfo(int32_t rmid, const QString &qpid) override
    {
        if (TKZCChsTrsBean *b = m_Form.cchsTrsBean())
            b->dts_CCAppBocQPInfo(rmid, qpid);
    }
    void show_UserInfoAgain() override
    {
        if (IUserInfoDlg *d = m_Form.getDlg_UserInfo())
            m_Form.showDlg_InCenter(d);
    }

private:
    TQXMForm &m_Form;
};

TShellQPLists *TQXMForm::qp_Lists()
{
    // Making the holder opens no window; each list is built when its own getter first runs.
    if (!m_QPLists)
        m_QPLists = new TShellQPLists(*this);
    return m_QPLists;
}

ICChsUsQPListDlg *TQXMForm::get_CChsUsQPListDlg()
{
    // The holder keeps ownership. Ask again rather than store the pointer, which dies with the
    // window.
    return qp_Lists()->cc_UsQPDlg();
}

ICChsSvQPListDlg *TQXMForm::get_CChsSvQPListDlg()
{
    return qp_Lists()->cc_SvQPDlg();
}
