// Lists and information: user information, friends and blocked lists, own settings, server
// user counts, record and courseware lists, record folders.
#include "CQXMForm.h"
#include "CQXMHallDesk.h"
#include "CKZLangUrlDic.h"

#include "dlgfrms/CDlgSrvLst.h"
#include "CFrameHall.h"
#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMDlgMnger.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroResourceMIX.h"
#include "CTenroSgfRecords.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "IGnrlTradeRelays.h"
#include "IGoRoomRelay.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QDir>
#include <QPointer>

namespace shelllists_detail {

void send(int trsid, const QStringList &pmts)
{
    // Parameters travel as plain strings in list order, so the callers below must keep the order
    // their request number expects.
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

// "name=value" lines of the web address list.
QString url_Value(const QStringList &list, const QString &name)
{
    // The equals sign belongs to the searched text, so lgsz_w does not match a line starting with
    // lgsz_w2=. Case is ignored, the first match wins and blanks are trimmed: "LGSZ_W= 800 " gives
    // "800". An absent name gives an empty string.
    const QString head = name + QLatin1Char('=');
    for (const QString &line : list)
        if (line.startsWith(head, Qt::CaseInsensitive))
            return line.mid(head.size()).trimmed();
    return {};
}

// The record folder of a game under the program folder, made when missing; a failure to make it
// is not reported and the path stays the same.
QString qipu_Path(const QString &root, const char *gamecap)
{
    QDir dir(root);
    // The folder names are language texts, so a change of language leads to other folders.
    const QString top = tenroText(QStringLiteral("CAP_SGFCAP"));
    dir.mkpath(top);
    const QString game = tenroText(gamecap);
    dir.mkpath(top + QLatin1Char('/') + game);
    // The root is joined without a separator and so must already end in one. With root "/app/" and
    // the captions "Rec" and "Go" the result is "/app/Rec/Go/", with a closing slash to which
    // callers can add a file name.
    return root + top + QLatin1Char('/') + game + QLatin1Char('/');
}

// The general handler's record and courseware answers, to the rooms and dialogs that show them.
class TShellRecordRelay : public IRecordListRelay
{
public:
    // The form is held as a plain pointer and also holds the relay, so the relay must be out of
    // the target table before the form goes.
    explicit TShellRecordRelay(TQXMForm *f) : m_Form(f) { }

    void dotrs_GetRspUserSGFListSingle(const QList<TenroSGF_Info> &sgflist) override
    {
        // The dialog may not exist. An empty answer then still brings the message, while a list
        // with entries is dropped.
        TQXMForm::IUserSGFDlg *dlg = m_Form->USSGF_DLG;
        if (sgflist.isEmpty()) {
            // Only an empty first page is news; a later one just ends the paging.
            if (!dlg || !dlg->end_EmptyPage())
                m_Form->Show_KZFMsgDlg(tenroText(QStringLiteral("MSG_NOQPLISTINFO")));
            return;
        }
        if (!dlg)
            return;
        QWidget *w = dlg->dlg_Widget();
        // A visible dialog keeps its pages and takes the next one.
        const bool hidden = !w || !w->isVisible();
        // Reopening starts from empty lists, or the records of an earlier request would stay above
        // the new ones.
        if (hidden)
            dlg->clear_Lists();
        dlg->add_SgfListInfo(sgflist);
        if (hidden && w)
            m_Form->showDlg_InCenter(w);
    }
    // The Go server records of a school room or the courseware maker: the Go handler routes them.
    void dts_GOSclRspQPLIST(const QString &usid, int rmid, const QList<TenroSGF_Info> &sgflist) override
    {
        // Without a Go handler the answer is dropped; the same holds for the record text below.
        if (m_Form->GoTrs_Bean)
            m_Form->GoTrs_Bean->dts_GOSclRspQPLIST(usid, rmid, sgflist);
    }
    void dts_GOSclRspQPINFO(int rmid, const QString &qpinfo) override
    {
        if (m_Form->GoTrs_Bean)
            m_Form->GoTrs_Bean->dts_GOSclRspQPINFO(rmid, qpinfo);
    }
    void dotrs_GetRspUserSGFInfoSingle(const QString &sgfinfo) override
    {
        if (m_Form->m_ShowUserSGF)
            m_Form->m_ShowUserSGF(sgfinfo);
    }
    void dotrs_RspSRVSGFUNLIST(int srchkey, int sgrpid, int sopemark,
                               const std::vector<std::unique_ptr<TTenroSgfUnInfo>> &sgfunlist) override
    {
        int tb = -1;
        // The answer goes to an open school room first and then also to the Go side. The tab index
        // is filled by the lookup and not used here.
        if (TTenroFrameInterface *rm = m_Form->get_RoomSchool(tb))
            rm->toRec_UnListInfo(srchkey, sgrpid, sopemark, sgfunlist);
        // The entries belong to the caller's list, so the Go side gets copies by value. Null
        // entries are skipped: three entries with one null give two rows.
        QList<TTenroSgfUnInfo> rows;
        for (const auto &e : sgfunlist)
            if (e)
                rows << *e;
        m_Form->go_SgfUnListPage(srchkey, sgrpid, sopemark, rows);
    }
    void dotrs_RspSRVSGFUNINFO(const QString &sgfuninfo) override
    {
        int tb = -1;
        if (TTenroFrameInterface *rm = m_Form->get_RoomSchool(tb))
            rm->dotrs_LoadSgfUNData(sgfuninfo);
        // The room receives the data itself, while the Go side is only told that it arrived.
        m_Form->go_SgfUnArrived();
    }
    void dotrs_RspSRVVIDLIST(int srchkey, int sgrpid, int sopemark,
                             const std::vector<std::unique_ptr<TTenroVidInfo>> &vidlist) override
    {
        if (TTenroFrameInterface *rm = m_Form->get_RoomVdLkOn())
            rm->toRec_VidListInfo(srchkey, sgrpid, sopemark, vidlist);
        // The same copying as for the courseware list, so the receiver holds no pointers into the
        // handler's list.
        QList<TTenroVidInfo> rows;
        for (const auto &e : vidlist)
            if (e)
                rows << *e;
        m_Form->go_VidListPage(srchkey, sgrpid, sopemark, rows);
    }
    void dotrs_RspSRVVIDINFO(const QByteArray &vidinfo) override { m_Form->go_VidArrived(vidinfo); }
    void pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l) override
    {
        m_Form->pd_UsQpList(usid, l);
    }
    void pd_UsQpInfo(const QString &qpinfo) override { m_Form->pd_UsQpInfo(qpinfo); }
    void pd_RmQpList(int k, const QString &v, int rmid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l) override
    {
        m_Form->pd_RmQpList(k, v, rmid, l);
    }
    void pd_RmQpInfo(int rmid, const QString &qpinfo) override { m_Form->pd_RmQpInfo(rmid, qpinfo); }

private:
    TQXMForm *m_Form;
};

} // namespace shelllists_detail

using namespace shelllists_detail;

// ---- wiring --------------------------------------------------------------------------------------

void TQXMForm::wire_ListTargets(bool on)
{
    TKZGnrlTargets &g = gnrlTargets();
    if (!on) {
        // The entry is cleared only if it is still this form's relay. The relay object is kept,
        // and wiring again uses the same one.
        if (m_RecordRelay && g.record_relay == m_RecordRelay.get())
            g.record_relay = nullptr;
        return;
    }
    if (!m_RecordRelay)
        m_RecordRelay = std::make_shared<TShellRecordRelay>(this);
    g.record_relay = m_RecordRelay.get();
    // The button is made once: a repeated call finds it and skips this block, and without the
    // title panel it is not made at all.
    if (!SBtn_Mn_ChgServer && Panel_SPF_TitlBase) {
        auto *btn = new TKZImgGdiBitBtn(Panel_SPF_TitlBase);
        btn->set_Caption(tenroText(QStringLiteral("CAP_CHG_SERVER")));
        btn->setGeometry(220, 4, 96, 22);
        // It starts hidden; upd_ServerUsCounts shows it once there is more than one server.
        btn->hide();
        connect(btn, &TKZImgGdiBitBtn::clicked, this, [this] {
            // The dialog can be gone when to_Show returns, so the pointer is tested before the
            // deletion is requested.
            QPointer<TDlgSrvLst> dlg = new TDlgSrvLst;
            dlg->to_Show(SBtn_Mn_ChgServer);
            if (dlg)
                dlg->deleteLater();
        });
        SBtn_Mn_ChgServer = btn;
    }
}

// ---- requests ------------------------------------------------------------------------------------

// Purposes are 1 (show) and 2 (locate); the hall's menus pass 0 for showing.
void TQXMForm::dotrs_ReqUserInfo(const QString &usid, int opemark, bool byid)
{
    // Only 2 passes as 2; 0, 1 and other values are sent as 1, so the hall's 0 reaches the server
    // as a request to show.
    TKZGnrlMainSnd::dotrs_ReqUserInfo(usid, opemark == 2 ? 2 : 1, byid);
}

// A room's user menu: kind 1 shows the information, 2 locates the user.
void TQXMForm::dotrs_ReqUserInfo(const QString &usid, int32_t kind)
{
    dotrs_ReqUserInfo(usid, kind == 2 ? 2 : 1, true);
}

void TQXMForm::dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqAddUserToSAct(usertype, usid);
}

void TQXMForm::dotrs_ReqDelUserToSAct(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqDelUserToSAct(usertype, usid);
}

void TQXMForm::doNt_Snd_SrvLstUsCt()
{
    const TTenroServerInfo *now = SrvLst_Login.get_NowServer();
    // With no server list or no current server there is nothing to ask about, so the button is
    // hidden and no request goes out.
    if (SrvLst_Login.get_ServerCount() == 0 || !now) {
        if (SBtn_Mn_ChgServer)
            SBtn_Mn_ChgServer->hide();
        return;
    }
    send(120, {now->Server_ID});
}

void TQXMForm::dotrs_ReqUserSGFListSingle(const QString &usid, const QString &usnick, int32_t pgidx)
{
    // The dialog learns whose records are coming before the request is sent. Without a dialog the
    // request still goes out.
    if (USSGF_DLG) {
        USSGF_DLG->set_UserID(usid);
        USSGF_DLG->set_UserNick(usnick);
        // Page 0 begins a new listing, so the dialog's page counter restarts; later pages keep it.
        if (pgidx == 0)
            USSGF_DLG->reset_PageIndex();
    }
    send(1701, {usid, QString::number(pgidx)});
}

void TQXMForm::dotrs_ReqUserSGFInfoSingle(const QString &sgfid)
{
    send(1703, {sgfid});
}

void TQXMForm::dotrs_ReqSRVSGFUNLIST(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark,
                                     int32_t pgidx)
{
    // The page index goes third in the message although it is the last argument here. Swapping it
    // with the group would ask for the wrong page without an error.
    send(2100,
         {QString::number(srchkey), srchtxt, QString::number(pgidx), QString::number(grpid), QString::number(opemark)});
}

void TQXMForm::dotrs_ReqSRVSGFUNINFO(const QString &unid, const QString &pwd)
{
    send(2101, {unid, pwd});
}

void TQXMForm::dotrs_ReqSRVVIDLIST(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark,
                                   int32_t pgidx)
{
    // The same parameter order as in the courseware list request, with the page index third.
    send(2110,
         {QString::number(srchkey), srchtxt, QString::number(pgidx), QString::number(grpid), QString::number(opemark)});
}

void TQXMForm::dotrs_ReqSRVVIDINFO(const QString &vdid, const QString &pwd)
{
    send(2111, {vdid, pwd});
}

void TQXMForm::dotrs_ReqUpdateUserSetInfo(const USER_SETTING &ust)
{
    TKZGnrlMainSnd::dotrs_ReqUpdateUserSetInfo(ust);
}

void TQXMForm::dotrs_ReqUpdateUserSetInfo()
{
    // The settings are collected from the hall desk; before it exists nothing is sent.
    if (m_HallDesk)
        dotrs_ReqUpdateUserSetInfo(m_HallDesk->get_UserSetInfo());
}

// ---- answers -------------------------------------------------------------------------------------

void TQXMForm::upd_ServerUsCounts(const QList<TGoSrvUsCount> &srviflst)
{
    // The counts are stored first and the button is judged afterwards. It appears only with two or
    // more servers, since with one there is nothing to change to.
    for (const TGoSrvUsCount &c : srviflst)
        SrvLst_Login.doUpd_SvUsCount(c.Server_ID, c.Server_NUsCount);
    if (SBtn_Mn_ChgServer)
        SBtn_Mn_ChgServer->setVisible(SrvLst_Login.get_ServerCount() > 1);
}

// ---- the user information dialog -----------------------------------------------------------------

IUserInfoDlg *TQXMForm::getDlg_UserInfo()
{
    // The manager may hold a dialog that does not offer this interface; the cast then gives null,
    // as it does without a manager, and callers have to test for it.
    return QXMDlg_Mnger ? dynamic_cast<IUserInfoDlg *>(QXMDlg_Mnger->get_Dlg(DGTP_USERINFO)) : nullptr;
}

void TQXMForm::showDlg_InCenter(IUserInfoDlg *dlg)
{
    // The cast goes from the interface to the widget behind it. A null pointer or an object that
    // is no widget is ignored.
    if (auto *w = dynamic_cast<QWidget *>(dlg))
        showDlg_InCenter(w);
}

bool TQXMForm::is_UserInList(int32_t usertype, const QString &usid) const
{
    return m_HallDesk && m_HallDesk->is_UserInList(usertype, usid);
}

// ---- servers for the dialogs ---------------------------------------------------------------------

QVector<TDlgSrvItem> TQXMForm::get_ServerList(int32_t &nowIndex) const
{
    // The rows below keep the order of the server list, so this index also fits the returned
    // vector.
    nowIndex = SrvLst_Login.Server_Index;
    QVector<TDlgSrvItem> out;
    for (const auto &sv : SrvLst_Login.Server_List)
        out.append({sv->Server_ID.toInt(), sv->Server_Name, sv->Server_NUsCount});
    // An index past the end becomes -1, meaning no current server: index 3 with three servers,
    // numbered 0 to 2, gives -1.
    if (nowIndex >= out.size())
        nowIndex = -1;
    return out;
}

void TQXMForm::set_NowServerUserCount(int32_t count)
{
    // Only the current server's count is changed; without a current server the number is dropped.
    if (TTenroServerInfo *now = SrvLst_Login.get_NowServer())
        now->Server_NUsCount = count;
}

int32_t TQXMForm::pmt_srv_maxct() const
{
    // The static defaults apply until the rule dictionary exists, so the limit can be asked early.
    static const TKZPmtRuleVals dft;
    return (CNTRULE_DIC ? CNTRULE_DIC->get_RuleVals() : dft).pmt_srv_maxct;
}

QString TQXMForm::lgurl_LoginPage() const
{
    // The address dictionary has priority. Without it the name is searched in the resource's
    // address list, and without that the result is empty.
    if (LGURL_DIC)
        return LGURL_DIC->NTURL_LGFMPG;
    return RES_MIX ? url_Value(RES_MIX->WebUrlDic_List, QStringLiteral("NTURL_LGFMPG")) : QString();
}

int32_t TQXMForm::lgsz_w() const
{
    if (LGURL_DIC)
        return LGURL_DIC->lgsz_w;
    // A missing or unreadable width becomes 0 through toInt, so callers need to treat 0 as not
    // given.
    return RES_MIX ? url_Value(RES_MIX->WebUrlDic_List, QStringLiteral("lgsz_w")).toInt() : 0;
}

void TQXMForm::dts_DSnd_TrsSvKey(int32_t svid)
{
    dts_DSnd_TrsSvKey(QString::number(svid));
}

void TQXMForm::doPageUrl_BuyGold()
{
    m_Tools.open_BuyGold();
}

// ---- record folders ------------------------------------------------------------------------------

QString TQXMForm::get_QiPuRtPath_Go() const
{
    // Asking for the path also creates the folder, here and in the other games' versions below;
    // only the caption key differs between them.
    return qipu_Path(m_RootPath, "CAP_CPGO");
}

QString TQXMForm::get_QiPuRtPath_CChs() const
{
    return qipu_Path(m_RootPath, "CAP_CPCCHS");
}

QString TQXMForm::get_QiPuRtPath_IChs() const
{
    // Both the school rooms' file dialog and the chess record saver take their folder from here,
    // so a change moves both together.
    return qipu_Path(m_RootPath, "CAP_CPICHS");
}

QString TQXMForm::get_QiPuRtPath_PD() const
{
    return qipu_Path(m_RootPath, "CAP_CPPD");
}

QString TQXMForm::get_QiPuRtPath_WZQ() const
{
    return qipu_Path(m_RootPath, "CAP_CPWZQ");
}
