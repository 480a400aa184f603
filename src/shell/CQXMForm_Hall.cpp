// The hall tab: the frame is made anew for every login on page 0 and reached by the general
// handler; what it asks of the main window goes through a small host.
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CQXMCChsDesk.h"
#include "CQXMClubDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"
#include "CQXMHallDesk.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXGameInfo.h"
#include "CKZUserGroup.h"
#include "CKZWordShield.h"
#include "CTenroContext.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace shellhall_detail {
// What the hall asks of the main window: each goes to the window's own operation.
class TShellHallHost : public IHallHost
{
public:
    explicit TShellHallHost(TQXMForm *f) : m_Form(f) { }
    bool can_OpenNewRoom() override { return m_Form->m_Tabs.can_Open(); }
    bool is_RoomOpen(int rmid) const override { return m_Form->m_Tabs.frame(rmid) != nullptr; }
    void dotrs_CloseCurRoom(int rmid, bool sendexit) override { m_Form->m_Tabs.close_Room(rmid, sendexit); }
    void dotrs_AppComInRoom(int rmid) override { m_Form->m_Entry.come_In(rmid); }
    void dotrs_AppCrtSCLRM(const QString &dsc, bool issd, const QString &rmpwd, int rmgrpid, int rmmnytp,
                           int rmmnyct) override
    {
        m_Form->m_Entry.crt_SchoolRoom(dsc, issd, rmpwd, rmgrpid, rmmnytp, rmmnyct);
    }
    void dotrs_SendChatTxtMsg(int rmid, const QString &text) override { m_Form->m_Chat.send(rmid, text); }
    void dotrs_ReqUserInfo(const QString &usid, int opemark, bool byid) override
    {
        m_Form->m_Mod.req_UserInfo(usid, opemark, byid);
    }
    void dotrs_ReqAddUserToSAct(int usertype, const QString &usid) override
    {
        m_Form->m_Mod.add_ToList(usertype, usid);
    }
    void dotrs_ReqDelUserToSAct(int usertype, const QString &usid) override
    {
        m_Form->m_Mod.del_FromList(usertype, usid);
    }
    bool dotrs_GMApply(int chstype, const QString &usid) override
    {
        return m_Form->m_Session.apply_Game(chstype, usid);
    }
    const TKZWordShield *word_Shield() const override { return m_Form->WORDSHIELD_DIC.get(); }
    QIcon list_Icon(int index) const override { return m_Form->get_ListIcon(index); }
    QStringList self_PlgNotes() const override
    {
        return m_Form->frame_area ? m_Form->frame_area->core().get_AllSelfPlgNtInfo() : QStringList();
    }
    void open_SendMny(const QString &usid) override { m_Form->m_HallDlgs.show_SendMoney(usid); }
    void toShowDlg_SelfMny() override { m_Form->showDlg_UsSelfBox(); }
    void popup_PreChatMsg(int rmid, const QPoint &pos) override { m_Form->m_Chat.popup_Preset(rmid, pos); }
    QString cnt_GmRoomText(const QString &gmid) const override
    {
        TKZQXGameInfo *gm = m_Form->m_Cnt.model() ? m_Form->m_Cnt.model()->get_GameInfo(gmid) : nullptr;
        return gm ? gm->get_GmCntInfo_FRmList() : TKZQXGameInfo::get_GmShowStr(gmid);
    }
    void set_ShopBtnEnabled(bool enabled) override
    {
        if (TKZImgGdiBitBtn *b = m_Form->m_Tools.wallet_Btn())
            b->set_S_Enabled(enabled);
    }
    bool *mng_RecSwitch() override { return &m_Form->hall_Desk()->MngFnc_Set_IsRecMsg; }
    void show_SearchUserDlg() override { m_Form->m_HallDlgs.show_SearchUser(); }
    QString own_ClubName() const override { return club() ? club()->own_ClubName() : QString(); }
    QWidget *crt_GrpFrame(QWidget *parent) override { return club() ? club()->crt_GrpFrame(parent) : nullptr; }
    void sgrp_GpUsInCome(const QString &usid) override
    {
        if (club())
            club()->sgrp_GpUsInCome(usid);
    }
    void sgrp_GpUsOutLeave(const QString &usid) override
    {
        m_Form->m_Boxes.asks().user_LeftHall(usid);
        if (club())
            club()->sgrp_GpUsOutLeave(usid);
    }
    void dSnd_GnGrp_UserLeave() override
    {
        if (m_Form->GnrlTrs_Bean)
            m_Form->GnrlTrs_Bean->dSnd_GnGrp_UserLeave();
    }
    void show_Msg(const QString &text, int showtm) override
    {
        if (showtm > 0)
            m_Form->m_Boxes.show_Msg(text, showtm);
        else
            m_Form->m_Boxes.show_Msg(text);
    }
    int ask_Sure(const QString &text, int showtm) override { return m_Form->m_Boxes.ask_Sure(text, showtm); }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { m_Form->m_Mod.open_ShortMsg(usid); }
    void open_Url(const QString &url) override { m_Form->m_Tools.open_WebUrl(url); }
    // the hall's diagrams open as room -1
    void show_StudyDgm(const TKZHanvoSmcDgm &dgm) override { m_Form->show_DgmStudy(dgm, -1); }
    void show_CsmClrInfo(const QString &cntid) override { m_Form->hall_Desk()->web_CntPlgClick(cntid); }
    void get_UsLevAndIcon(const QString &usid, int chstype, QString &levstr, QString &icimg) override
    {
        m_Form->m_Chat.level_AndIcon(usid, chstype, levstr, icimg);
    }

private:
    TQXMClubDesk *club() const { return m_Form->club_Desk(); }
    TQXMForm *m_Form;
};
} // namespace shellhall_detail

void TQXMForm::crt_FrameHall()
{
    free_FrameHall();
    m_HallHost = std::make_unique<shellhall_detail::TShellHallHost>(this);
    if (!TabSheet_Hall->layout()) {
        auto *lay = new QVBoxLayout(TabSheet_Hall);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    frame_hall = new TFrameHall(TabSheet_Hall, m_HallHost.get());
    TabSheet_Hall->layout()->addWidget(frame_hall);
    frame_hall->set_HallTabActive(PageControl_Main->currentIndex() == 0);
    gnrlTargets().frame_hall = frame_hall;

    TFrameHall *fh = frame_hall;
    connect(this, &TQXMForm::sig_ShowHall, fh, &TFrameHall::ini_WebPage_Boc);
    connect(this, &TQXMForm::sig_LoginInfoOver, fh, &TFrameHall::dotrs_LoginInfoOver);
    connect(this, &TQXMForm::sig_HallAutoAppGmStop, fh, &TFrameHall::auto_AppGmStop);
    connect(this, &TQXMForm::sig_SrchUserEnable, fh, [fh] { fh->doSetBtnEnb_SrchUser(true); });
    connect(this, &TQXMForm::sig_CntRmCheck, fh, &TFrameHall::doCntRm_CheckIn);
    connect(PageControl_Main, &QTabWidget::currentChanged, fh, [fh](int idx) { fh->set_HallTabActive(idx == 0); });
    m_HallDlgs.hook(fh);
    wire_CsmCntHall(fh);
    m_Cnt.crt_Zone();
    if (m_UiScriptHook)
        m_UiScriptHook(fh);
}

void TQXMForm::free_FrameHall()
{
    m_Cnt.free_Zone();
    if (gnrlTargets().frame_hall == frame_hall)
        gnrlTargets().frame_hall = nullptr;
    delete frame_hall;
    frame_hall = nullptr;
    m_HallHost.reset();
}

void TQXMForm::show_DgmStudy(const TKZHanvoSmcDgm &dgm, int32_t rmid)
{
    switch (dgm.sdgm_chstype) {
    // a client has the desk of its own game kind only
    case 0:
        if (TQXMGoDesk *d = go_Desk())
            d->toShowStudyDlg_Go(dgm, rmid, true);
        break;
    case 1:
        if (TQXMCChsDesk *d = cchs_Desk())
            d->toShowStudyDlg_CC(dgm, rmid, true);
        break;
    case 2:
        if (TQXMIChsDesk *d = ichs_Desk())
            d->toShowStudyDlg_IC(dgm, rmid, true);
        break;
    case 3:
        if (TQXMPDDesk *d = pd_Desk())
            d->toShowStudyDlg_PD(dgm, rmid, true);
        break;
    default: break;
    }
}
