// The records service: the study windows, the general handler's record answers, the record
// requests and the Go record lists (the user record list with its way into the study window,
// the server record list the school rooms and the courseware maker use, the recording and
// courseware lists). The chess and draughts lists are in CQXMRecords_Chess.cpp.
#include "CQXMRecords.h"
#include "CQXMForm.h"
#include "CQXMGoDesk.h"

#include "CDialogGameLookOn.h"
#include "CDlgCChsQPStudy.h"
#include "CDlgIChsQPStudy.h"
#include "CDlgPDQPStudy.h"
#include "CFrameUsGrp.h"
#include "ICChsListDlgs.h"
#include "CKZFormStyle.h"
#include "CKZGmFullScrDlgMng.h"

#include "CQXMCChsDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"

#include "CDialogServSGF.h"
#include "CDialogServVied.h"
#include "CDialogUserSGF.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroSgfRecords.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "IGnrlTradeRelays.h"
#include "IGoQPListHost.h"
#include "IGoRoomRelay.h"
#include "IRcdListHost.h"

#include <QPointer>

#include <utility>

namespace qxmrecords_detail {

void send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

// The requests of one of the two Go material lists: recordings (2110, 2111) or courseware
// (2100, 2101); club and price requests through the general handler.
class TGoRcdHost : public IRcdListHost
{
public:
    TGoRcdHost(TQXMForm &form, bool courseware) : m_Form(form), m_Un(courseware) { }
    void snd_VidList(int32_t, int32_t key, const QString &txt, int32_t grpid, int32_t mark, int32_t page) override
    {
        if (m_Un)
            m_Form.m_Records.req_CoursewareList(key, txt, grpid, mark, page);
        else
            m_Form.m_Records.req_RecordingList(key, txt, grpid, mark, page);
    }
    void snd_VidInfo(int32_t, const QString &id, const QString &pwd) override
    {
        if (m_Un)
            m_Form.m_Records.req_Courseware(id, pwd);
        else
            m_Form.m_Records.req_Recording(id, pwd);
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

} // namespace qxmrecords_detail

// The general handler's record and courseware answers, to the rooms and dialogs that show them.
class TShellRecordRelay : public IRecordListRelay
{
public:
    explicit TShellRecordRelay(TQXMForm &f) : m_Form(f), m_R(f.m_Records) { }

    void dotrs_GetRspUserSGFListSingle(const QList<TenroSGF_Info> &sgflist) override
    {
        TQXMForm::IUserSGFDlg *dlg = m_Form.USSGF_DLG;
        if (sgflist.isEmpty()) {
            // Only an empty first page is news; a later one just ends the paging.
            if (!dlg || !dlg->end_EmptyPage())
                m_Form.m_Boxes.show_Msg(tenroText(QStringLiteral("MSG_NOQPLISTINFO")));
            return;
        }
        if (!dlg)
            return;
        QWidget *w = dlg->dlg_Widget();
        // A visible dialog keeps its pages and takes the next one.
        const bool hidden = !w || !w->isVisible();
        if (hidden)
            dlg->clear_Lists();
        dlg->add_SgfListInfo(sgflist);
        if (hidden && w)
            m_Form.m_Boxes.show_Centered(w);
    }
    // The Go server records of a school room or the courseware maker: the Go handler routes them.
    void dts_GOSclRspQPLIST(const QString &usid, int rmid, const QList<TenroSGF_Info> &sgflist) override
    {
        if (m_Form.GoTrs_Bean)
            m_Form.GoTrs_Bean->dts_GOSclRspQPLIST(usid, rmid, sgflist);
    }
    void dts_GOSclRspQPINFO(int rmid, const QString &qpinfo) override
    {
        if (m_Form.GoTrs_Bean)
            m_Form.GoTrs_Bean->dts_GOSclRspQPINFO(rmid, qpinfo);
    }
    void dotrs_GetRspUserSGFInfoSingle(const QString &sgfinfo) override
    {
        if (m_R.m_ShowUserSGF)
            m_R.m_ShowUserSGF(sgfinfo);
    }
    void dotrs_RspSRVSGFUNLIST(int srchkey, int sgrpid, int sopemark,
                               const std::vector<std::unique_ptr<TTenroSgfUnInfo>> &sgfunlist) override
    {
        int tb = -1;
        if (TTenroFrameInterface *rm = m_Form.m_Tabs.school_Room(tb))
            rm->toRec_UnListInfo(srchkey, sgrpid, sopemark, sgfunlist);
        QList<TTenroSgfUnInfo> rows;
        for (const auto &e : sgfunlist)
            if (e)
                rows << *e;
        m_R.go_SgfUnListPage(srchkey, sgrpid, sopemark, rows);
    }
    void dotrs_RspSRVSGFUNINFO(const QString &sgfuninfo) override
    {
        int tb = -1;
        TTenroFrameInterface *rm = m_Form.m_Tabs.school_Room(tb);
        if (rm)
            rm->dotrs_LoadSgfUNData(sgfuninfo);
        m_R.go_SgfUnArrived(rm != nullptr);
    }
    void dotrs_RspSRVVIDLIST(int srchkey, int sgrpid, int sopemark,
                             const std::vector<std::unique_ptr<TTenroVidInfo>> &vidlist) override
    {
        if (TTenroFrameInterface *rm = m_Form.m_Entry.recd_LookOn())
            rm->toRec_VidListInfo(srchkey, sgrpid, sopemark, vidlist);
        QList<TTenroVidInfo> rows;
        for (const auto &e : vidlist)
            if (e)
                rows << *e;
        m_R.go_VidListPage(srchkey, sgrpid, sopemark, rows);
    }
    void dotrs_RspSRVVIDINFO(const QByteArray &vidinfo) override { m_R.go_VidArrived(vidinfo); }
    bool pd_UsQpEnd(const QString &usid) override { return m_R.pd_UsQpEnd(usid); }
    void pd_UsQpList(const QString &usid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l) override
    {
        m_R.pd_UsQpList(usid, l);
    }
    void pd_UsQpInfo(const QString &qpinfo) override { m_R.pd_UsQpInfo(qpinfo); }
    void pd_RmQpList(int k, const QString &v, int rmid, const std::vector<std::unique_ptr<TSQXQPListInfo>> &l) override
    {
        m_R.pd_RmQpList(k, v, rmid, l);
    }
    void pd_RmQpInfo(int rmid, const QString &qpinfo) override { m_R.pd_RmQpInfo(rmid, qpinfo); }

private:
    TQXMForm &m_Form;
    TQXMRecords &m_R;
};

// The Go record lists, made with the window's second loading phase.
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
        using namespace qxmrecords_detail;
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
    qxmrecords_detail::TGoRcdHost m_VidHost{m_Form, false}, m_UnHost{m_Form, true};
    qxmrecords_detail::TGoRcdProgress m_VidProgress, m_UnProgress;

    TDialogServVied *vid_Dlg()
    {
        if (!m_VidDlg) {
            m_VidDlg = new TDialogServVied(&m_VidHost);
            m_VidProgress.dlg = m_VidDlg.data();
            m_Form.m_ProgressDlgs.insert(qxmrecords_detail::kVidHead, &m_VidProgress);
        }
        return m_VidDlg;
    }
    TDialogServSGFUN *un_Dlg()
    {
        if (!m_UnDlg) {
            m_UnDlg = new TDialogServSGFUN(&m_UnHost);
            m_UnProgress.dlg = m_UnDlg.data();
            m_Form.m_ProgressDlgs.insert(qxmrecords_detail::kUnHead, &m_UnProgress);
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
        m_Form.m_Records.req_UserRecords(usid, nick, pageidx);
    }
    void dotrs_ReqUserSGFInfoSingle(const QString &sgfid) override { m_Form.m_Records.req_UserRecord(sgfid); }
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
    void show_UserInfoAgain() override { m_Form.m_Mod.show_UserInfoDlg(); }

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
        if (!desk->get_GoStudyDlg())
            return;
        list->hide();
        // The list comes back when this study dialog closes, or the one that replaces it.
        m_Form.m_Records.set_StudyOwner(0, list);
    }

private:
    TTenroTrsBean *bean() const { return m_Form.GoTrs_Bean.get(); }
    void sent(bool ok)
    {
        if (!ok && m_SvDlg)
            m_SvDlg->set_OpeCtrlEnable(true);
    }
};

// ---- study windows -------------------------------------------------------------------------------

namespace {

// The study dialogs of the chess games and draughts hold the list they came from and show it when
// they close; the Go one leaves that to the main window (StudyDlgOwner).
QWidget *dlg_Owner(const QWidget *dlg)
{
    if (auto *cc = dynamic_cast<const TDlgCChsQPStudy *>(dlg))
        return cc->get_OwnerDlg();
    if (auto *ic = dynamic_cast<const TDlgIChsQPStudy *>(dlg))
        return ic->ownerdlg;
    if (auto *pd = dynamic_cast<const TDlgPDQPStudy *>(dlg))
        return pd->ownerdlg;
    return nullptr;
}

bool put_DlgOwner(QWidget *dlg, QWidget *owner)
{
    if (auto *cc = dynamic_cast<TDlgCChsQPStudy *>(dlg))
        cc->set_OwnerDlg(dynamic_cast<ICChsUsQPListDlg *>(owner));
    else if (auto *ic = dynamic_cast<TDlgIChsQPStudy *>(dlg))
        ic->ownerdlg = owner;
    else if (auto *pd = dynamic_cast<TDlgPDQPStudy *>(dlg))
        pd->ownerdlg = owner;
    else
        return false;
    return true;
}

} // namespace

void TQXMRecords::set_StudyOwner(int chstype, QWidget *owner)
{
    QWidget *dlg = study_Dlg(chstype);
    if (!dlg || !owner)
        return;
    if (!put_DlgOwner(dlg, owner) && m_F.StudyDlgOwner[chstype])
        *m_F.StudyDlgOwner[chstype] = owner;
}

QWidget *TQXMRecords::study_Owner(int chstype) const
{
    QWidget *dlg = study_Dlg(chstype);
    if (!dlg)
        return nullptr;
    if (QWidget *o = dlg_Owner(dlg))
        return o;
    const std::shared_ptr<QPointer<QWidget>> &cell = m_F.StudyDlgOwner[chstype];
    return cell ? cell->data() : nullptr;
}

QWidget *TQXMRecords::study_Dlg(int index) const
{
    return index >= 0 && index < 5 ? m_F.StudyDlg[index].data() : nullptr;
}

void TQXMRecords::reg_Study(int index, QWidget *dlg)
{
    reg_StudyDlg(index, dlg, true);
}

QWidget *TQXMRecords::reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner)
{
    if (chstype < 0 || chstype > 4 || !dlg)
        return nullptr;
    QPointer<QWidget> owner;
    if (m_F.StudyDlg[chstype]) {
        QWidget *old = m_F.StudyDlg[chstype].data();
        owner = study_Owner(chstype);
        m_F.StudyDlg[chstype] = nullptr;
        // Replaced, not closed: the list it came from waits for the new one's close.
        QObject::disconnect(old, &QObject::destroyed, &m_F, nullptr);
        put_DlgOwner(old, nullptr);
        old->hide();
        old->deleteLater();
        // The own record list of the game and the user card make room for the new one.
        QWidget *list = chstype == 0 && m_F.USSGF_DLG ? m_F.USSGF_DLG->dlg_Widget() : own_RecordList(chstype);
        if (list)
            list->hide();
        if (QWidget *info = m_F.m_Boxes.reg_Dlg(DGTP_USERINFO))
            info->hide();
    }
    m_F.StudyDlg[chstype] = dlg;
    m_F.StudyDlgOwner[chstype] = std::make_shared<QPointer<QWidget>>();
    if (carryowner && owner && !dlg_Owner(dlg))
        set_StudyOwner(chstype, owner);
    // Closing a Go study dialog brings back the list it was opened from.
    QObject::connect(dlg, &QObject::destroyed, &m_F, [back = m_F.StudyDlgOwner[chstype]] {
        if (QWidget *w = std::exchange(*back, nullptr))
            w->show();
    });
    if (chstype == 1 && m_F.CtGmDlg_List && m_F.CtGmDlg_List->get_DlgCount() > 0)
        TKZFormStyle::set_StayOnTop(dlg, true);
    m_F.m_Boxes.show_Centered(dlg);
    return dlg;
}

void TQXMRecords::put_StudiesBehind()
{
    bool any = false;
    for (QPointer<QWidget> &d : m_F.StudyDlg)
        if (d && d->isVisible()) {
            TKZFormStyle::set_StayOnTop(d, false);
            d->lower();
            any = true;
        }
    if (!any || !m_F.isVisible())
        return;
    m_F.raise();
    m_F.activateWindow();
}

void TQXMRecords::show_Diagram(const TKZHanvoSmcDgm &dgm)
{
    m_F.show_DgmStudy(dgm, TFrameUsGrp::GRP_CHAT_ROOM);
}

void TQXMRecords::set_StudyCanSend(int32_t rmid, bool cansd)
{
    // Go, Chinese chess, chess, draughts in that order: with a room, only the first visible window of that
    // room; without one (0), every visible window.
    auto fits = [rmid](QWidget *dlg, int32_t dlgroom) {
        return dlg && dlg->isVisible() && (rmid == 0 || dlgroom == rmid);
    };
    if (TDialogGameLookOn *go = m_F.m_GoDesk ? m_F.m_GoDesk->get_GoStudyDlg() : nullptr;
        fits(go, go ? go->room_num : -1)) {
        go->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    if (TDlgCChsQPStudy *cc = m_F.cchs_Desk() ? m_F.cchs_Desk()->get_CChsStudyDlg() : nullptr;
        fits(cc, cc ? cc->Room_Num : -1)) {
        cc->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    TDlgIChsQPStudy *ic = m_F.m_IChsDesk ? m_F.m_IChsDesk->get_IChsStudyDlg() : nullptr;
    if (fits(ic, ic ? ic->Room_Num : -1)) {
        ic->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    TDlgPDQPStudy *pd = m_F.m_PDDesk ? m_F.m_PDDesk->get_StudyDlg() : nullptr;
    if (fits(pd, pd ? pd->Room_Num : -1))
        pd->set_CanSdDgm(cansd);
}

// ---- wiring and the lists' life ------------------------------------------------------------------

void TQXMRecords::wire(bool on)
{
    TKZGnrlTargets &g = gnrlTargets();
    if (!on) {
        if (m_RecordRelay && g.record_relay == m_RecordRelay.get())
            g.record_relay = nullptr;
        return;
    }
    if (!m_RecordRelay)
        m_RecordRelay = std::make_shared<TShellRecordRelay>(m_F);
    g.record_relay = m_RecordRelay.get();
}

void TQXMRecords::ini_Lists()
{
    ini_QPLists();
    go_Lists();
}

void TQXMRecords::free_Lists()
{
    free_QPLists();
    free_GoLists();
}

// ---- requests ------------------------------------------------------------------------------------

void TQXMRecords::req_UserRecords(const QString &usid, const QString &usnick, int32_t pgidx)
{
    if (TQXMForm::IUserSGFDlg *dlg = m_F.USSGF_DLG) {
        dlg->set_UserID(usid);
        dlg->set_UserNick(usnick);
        if (pgidx == 0)
            dlg->reset_PageIndex();
    }
    qxmrecords_detail::send(1701, {usid, QString::number(pgidx)});
}

void TQXMRecords::req_UserRecord(const QString &sgfid)
{
    qxmrecords_detail::send(1703, {sgfid});
}

void TQXMRecords::req_CoursewareList(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark,
                                     int32_t pgidx)
{
    qxmrecords_detail::send(2100, {QString::number(srchkey), srchtxt, QString::number(pgidx), QString::number(grpid),
                                   QString::number(opemark)});
}

void TQXMRecords::req_Courseware(const QString &unid, const QString &pwd)
{
    qxmrecords_detail::send(2101, {unid, pwd});
}

void TQXMRecords::req_RecordingList(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark,
                                    int32_t pgidx)
{
    qxmrecords_detail::send(2110, {QString::number(srchkey), srchtxt, QString::number(pgidx), QString::number(grpid),
                                   QString::number(opemark)});
}

void TQXMRecords::req_Recording(const QString &vdid, const QString &pwd)
{
    qxmrecords_detail::send(2111, {vdid, pwd});
}

// ---- the Go lists --------------------------------------------------------------------------------

TShellGoLists *TQXMRecords::go_Lists()
{
    if (!m_GoLists) {
        m_GoLists = new TShellGoLists(m_F);
        m_F.USSGF_DLG = m_GoLists;
        m_ShowUserSGF = [this](const QString &sgf) { m_GoLists->study_Record(sgf); };
    }
    return m_GoLists;
}

QList<QWidget *> TQXMRecords::made_Lists() const
{
    QList<QWidget *> l = qp_MadeLists();
    if (m_GoLists)
        for (QWidget *w : std::initializer_list<QWidget *>{m_GoLists->m_UserDlg, m_GoLists->m_SvDlg,
                                                           m_GoLists->m_VidDlg, m_GoLists->m_UnDlg})
            if (w)
                l << w;
    return l;
}

void TQXMRecords::free_GoLists()
{
    if (m_F.USSGF_DLG == m_GoLists)
        m_F.USSGF_DLG = nullptr;
    delete std::exchange(m_GoLists, nullptr);
}

IGoSvSgfDlg *TQXMRecords::go_SvSgfDlg()
{
    return go_Lists()->m_SvDlg.data();
}

// The record replay room's own list: every kind of record, for that room, freed with it.
QWidget *TQXMRecords::crt_GoSvSgfDlg(QWidget *owner, int32_t rmid)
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
void TQXMRecords::show_GoSvSgfDlg(int32_t rmid)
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
        m_F.m_Boxes.show_Centered(static_cast<QWidget *>(dlg));
    }
}

TDialogServVied *TQXMRecords::go_VidDlg(bool make)
{
    return make ? go_Lists()->vid_Dlg() : go_Lists()->m_VidDlg.data();
}

TDialogServSGFUN *TQXMRecords::go_CoursewareDlg(bool make)
{
    return make ? go_Lists()->un_Dlg() : go_Lists()->m_UnDlg.data();
}

QWidget *TQXMRecords::show_GoMaterial(bool courseware)
{
    QWidget *dlg = courseware ? static_cast<QWidget *>(go_CoursewareDlg(true)) : go_VidDlg(true);
    if (dlg->isVisible()) {
        dlg->showNormal();
        dlg->raise();
    } else {
        m_F.m_Boxes.show_Centered(dlg);
    }
    return dlg;
}

void TQXMRecords::go_VidListPage(int32_t srchkey, int32_t grpid, int32_t mark, const QList<TTenroVidInfo> &rows)
{
    // A page with no list open: the list opens (its first search) and then takes the page.
    if (!go_VidDlg(false))
        show_GoMaterial(false);
    go_VidDlg(true)->add_UnListInfoToList(srchkey, grpid, mark, rows);
}

void TQXMRecords::go_SgfUnListPage(int32_t srchkey, int32_t grpid, int32_t mark, const QList<TTenroSgfUnInfo> &rows)
{
    if (!go_CoursewareDlg(false))
        show_GoMaterial(true);
    go_CoursewareDlg(true)->add_UnListInfoToList(srchkey, grpid, mark, rows);
}

// A recording: to the playback room, the list gives its controls back and makes way; with the
// room closed meanwhile it is dropped and the list stays.
void TQXMRecords::go_VidArrived(const QByteArray &vidinfo)
{
    TTenroFrameInterface *rm = m_F.m_Entry.recd_LookOn();
    if (TDialogServVied *dlg = go_VidDlg(false)) {
        dlg->set_SrchCtrlEnable(true);
        dlg->Panel_ShowInfo->hide();
        if (rm)
            dlg->hide();
    }
    if (rm)
        rm->Load_RecData(vidinfo);
}

// Courseware: the list gives its controls back and, when a school room took the courseware,
// makes way for the room's list of it; with no room it stays.
void TQXMRecords::go_SgfUnArrived(bool taken)
{
    if (TDialogServSGFUN *dlg = go_CoursewareDlg(false)) {
        dlg->set_SrchCtrlEnable(true);
        dlg->Panel_ShowInfo->hide();
        if (taken)
            dlg->hide();
    }
}
