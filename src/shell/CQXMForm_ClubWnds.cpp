// The club windows: the club frame of the hall's club page and the club dialogs (types 41-43),
// made here and reached by the club relays.
#include "CQXMForm.h"
#include "CQXMGoDesk.h"
#include "CQXMCChsDesk.h"

#include "CFrameHall.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"
#include "CDlgQXGrpMny.h"
#include "CDlgQXGrpSetting2.h"
#include "CFrameUsGrp.h"
#include "CKZUsMailMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZShellGrpFrameLinks.h"
#include "CKZUserGroup.h"
#include "CKZWordShield.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CKZQXGroupListMng.h"

#include <QLineEdit>

// The pointer stays owned by the main window and is null while no club is set. It should be
// fetched anew for each use, since the window may replace the object.
TKZUserGroup *TKZShellGrpFrameLinks::grp_Model() const
{
    return m_Form->SelfGrp_Obj.get();
}

QString TKZShellGrpFrameLinks::own_UserId() const
{
    return m_Form->USER_INFO ? m_Form->USER_INFO->user_id : QString();
}

// Role 0 is also the answer while there is no user information, so it cannot tell the two cases
// apart.
int32_t TKZShellGrpFrameLinks::own_GrpRole() const
{
    return m_Form->USER_INFO ? m_Form->USER_INFO->ustp_grp : 0;
}

int32_t TKZShellGrpFrameLinks::client_ChsType() const
{
    return tenroCtx().PT_GM_TYPE;
}

bool TKZShellGrpFrameLinks::hall_InAll(const QString &usid) const
{
    // The hall's lookup returns a record or null, which is turned into yes or no here. Without a
    // hall the answer is no.
    return m_Form->frame_hall && m_Form->frame_hall->get_UserInfo_InAll(usid);
}

bool TKZShellGrpFrameLinks::hall_InPS(const QString &usid) const
{
    return m_Form->frame_hall && m_Form->frame_hall->user_IsInPS(usid);
}

bool TKZShellGrpFrameLinks::hall_InFD(const QString &usid) const
{
    return m_Form->frame_hall && m_Form->frame_hall->get_UserInfo_InFD(usid);
}

bool TKZShellGrpFrameLinks::hall_CanInvite(const QString &usid) const
{
    if (!m_Form->frame_hall)
        return false;
    // The user's record may be null here, when the id is not known to the hall; the decision is
    // left wholly to the hall's own rule.
    return TFrameHall::is_CanInvated_Kind(m_Form->frame_hall->get_UserInfo_InAll(usid), tenroCtx().PT_GM_TYPE,
                                          own_UserId());
}

QString TKZShellGrpFrameLinks::hall_Nick(const QString &usid) const
{
    const TTenroUserInfo *u = m_Form->frame_hall ? m_Form->frame_hall->get_UserInfo_InAll(usid) : nullptr;
    return u ? u->user_nickname : QString();
}

QPixmap TKZShellGrpFrameLinks::grp_Logo(int32_t grpid) const
{
    // The logo number is checked at both ends, as a negative one means no logo and one past the
    // list would read outside it: with 40 logos only 0 to 39 pass. Otherwise the caller gets a
    // null pixmap and has to cope with it. The conversion is made anew on each call.
    const int32_t idx = m_Form->get_GroupLogoImgidx(grpid);
    if (idx < 0 || !m_Form->RES_MIX || idx >= m_Form->RES_MIX->ListBmp_UsGrpLogo.size())
        return {};
    return QPixmap::fromImage(m_Form->RES_MIX->ListBmp_UsGrpLogo.at(idx));
}

void TKZShellGrpFrameLinks::req_UserInfo(const QString &usid, int32_t opemark)
{
    // An empty id, as when no user is selected, sends no request.
    if (!usid.isEmpty())
        m_Form->dotrs_ReqUserInfo(usid, opemark, true);
}

void TKZShellGrpFrameLinks::add_UserToList(int32_t kind, const QString &usid)
{
    if (!usid.isEmpty())
        m_Form->dotrs_ReqAddUserToSAct(kind, usid);
}

void TKZShellGrpFrameLinks::write_Mail(const QString &usnick)
{
    m_Form->dotrs_ToWriteMail_UsNick(usnick);
}

void TKZShellGrpFrameLinks::send_Money(const QString &usid)
{
    m_Form->dts_AppSndVRMny(usid);
}

void TKZShellGrpFrameLinks::gm_Apply(int32_t chstype, const QString &usid)
{
    m_Form->dotrs_GMApply(chstype, usid);
}

void TKZShellGrpFrameLinks::send_GrpChat(const QString &text)
{
    // Club chat uses the same way out as room chat, with the club's fixed room number, so the bans
    // checked there hold for it too.
    m_Form->dotrs_SendChatTxtMsg(TFrameUsGrp::GRP_CHAT_ROOM, text);
}

bool TKZShellGrpFrameLinks::chat_IsShielded(const QString &text) const
{
    return m_Form->WORDSHIELD_DIC && m_Form->WORDSHIELD_DIC->Is_InWordShield(text);
}

QString TKZShellGrpFrameLinks::civility_Tip() const
{
    return m_Form->get_SysTipsWordCivility();
}

int TKZShellGrpFrameLinks::ask_Sure(const QString &text, int showtm)
{
    return m_Form->Show_KZFMsgDlg_UsSure(text, showtm);
}

void TKZShellGrpFrameLinks::send_GrpLeave()
{
    // The request bean can be missing. The request is then dropped without a word, as in the other
    // relays below, so the caller must not take a return as proof of sending.
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dSnd_GnGrp_UserLeave();
}

void TKZShellGrpFrameLinks::open_GrpDlg(int32_t dgtp)
{
    m_Form->grp_OpenDlg(dgtp);
}

void TKZShellGrpFrameLinks::add_HallGrpMsg(const QString &html)
{
    // Whether the hall had a pane for the line is not passed on.
    m_Form->sgrp_AddWebShowMsg(html);
}

void TKZShellGrpFrameLinks::show_StudyDgm(const TKZHanvoSmcDgm &dgm)
{
    // The diagram is opened under the club's chat room number, as it belongs to no game room.
    m_Form->show_DgmStudy(dgm, TFrameUsGrp::GRP_CHAT_ROOM);
}

// The desk is chosen by the diagram's own game kind, not the client's. A desk this client lacks
// comes back as null, so a diagram of another game opens nothing, and so does a kind outside 0 to
// 3.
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

// Writes one relay for each request. Args holds the typed parameters and Pass their bare names,
// both with their own parentheses so that the commas inside do not split the macro's arguments.
// Names and order must agree in the two lists, and the class declaration must match Args.
#define TENRO_GRPSET_SEND(Call, Args, Pass)                                                                            \
    void TKZShellGrpSetNet::Call Args                                                                                  \
    {                                                                                                                  \
        if (m_Form->GnrlTrs_Bean)                                                                                      \
            m_Form->GnrlTrs_Bean->Call Pass;                                                                           \
    }
TENRO_GRPSET_SEND(dSnd_GnGrp_AsDpMng, (const QStringList &ids), (ids))
TENRO_GRPSET_SEND(dSnd_GnGrp_RvkDpMng, (const QStringList &ids), (ids))
TENRO_GRPSET_SEND(dSnd_GnGrp_TickOffUser, (const QStringList &ids), (ids))
TENRO_GRPSET_SEND(dSnd_GnGrp_CrtNewBranch, (const QString &name, int32_t chstype, int32_t level),
                  (name, chstype, level))
TENRO_GRPSET_SEND(dSnd_GnGrp_DelBranch, (int32_t bchid), (bchid))
TENRO_GRPSET_SEND(dSnd_GnGrp_RenBchName, (int32_t bchid, const QString &name), (bchid, name))
TENRO_GRPSET_SEND(dSnd_GnGrp_MvUserToBranch, (int32_t src, int32_t dst, const QStringList &ids), (src, dst, ids))
TENRO_GRPSET_SEND(dSnd_GnGrp_AsOrRvkBchMng, (int32_t bchid, const QString &usid), (bchid, usid))
#undef TENRO_GRPSET_SEND

void TKZShellGrpMnyNet::dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString &target, int32_t amount, const QString &note)
{
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dSnd_GnGrp_DspMnyOthUs(isusid, target, amount, note);
}

void TKZShellGrpInfoNet::dSnd_GnGrp_ToAppTkPIn(int32_t gpid, const QString &usid, const QString &usnick,
                                               const QString &note)
{
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dSnd_GnGrp_ToAppTkPIn(gpid, usid, usnick, note);
}

void TKZShellGrpInfoNet::dSnd_GnGrp_ToOpeRecOrJctApp(const QString &usid, bool agree)
{
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dSnd_GnGrp_ToOpeRecOrJctApp(usid, agree);
}

// The amount travels as text and is passed on without a check here, so its form has to be settled
// by the dialog.
void TKZShellGrpMnyNet::dReq_GnGrp_SdMnyToGroup(int32_t mnytp, const QString &count, const QString &note, int32_t grpid,
                                                int32_t opemark)
{
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dReq_GnGrp_SdMnyToGroup(mnytp, count, note, grpid, opemark);
}

void TKZShellGrpMnyNet::dReq_GnGrp_DspMnyToUser(const QString &count, const QString &note, const QStringList &ids)
{
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dReq_GnGrp_DspMnyToUser(count, note, ids);
}

void TKZShellGrpMnyNet::dReq_GnGrp_VdMnyOpeUser(const QString &usid)
{
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dReq_GnGrp_VdMnyOpeUser(usid);
}

void TKZShellGrpSetNet::dSnd_GrpMultMail(const QString &title, const QString &text, const QStringList &ids,
                                         const QStringList &nicks)
{
    // The bean takes the two lists by address. They belong to the caller and are sure to exist
    // only during this call, so they must not be kept beyond it.
    if (m_Form->GnrlTrs_Bean)
        m_Form->GnrlTrs_Bean->dSnd_GrpMultMail(title, text, &ids, &nicks);
}

QString TKZShellGrpSetNet::mail_ErrText(int32_t code) const
{
    return TKZUsMailMng::get_NtErrMsg(code);
}

// ---- the main window's side --------------------------------------------------------------------

QWidget *TQXMForm::crt_GrpFrame(QWidget *parent)
{
    // Made once and shared by every club frame made later. The frame holds only a bare pointer to
    // it, so the links have to outlive the frames.
    if (!m_GrpFrameLinks)
        m_GrpFrameLinks = std::make_unique<TKZShellGrpFrameLinks>(this);
    auto *fr = new TFrameUsGrp(parent, m_GrpFrameLinks.get());
    // Remembers the newest frame, while the frame itself belongs to its Qt parent. The connection
    // below names the frame as its context, so Qt cuts it when the frame is destroyed and no call
    // reaches a dead one.
    Frame_UsGrp = fr;
    // The hall's club input line sends through the frame that is current.
    if (frame_hall && frame_hall->Edit_Chat_Grp)
        connect(frame_hall->Edit_Chat_Grp, &QLineEdit::returnPressed, fr, [this, fr] {
            // The input line is looked up again at each return key and not captured, as the hall
            // may be gone by then. An empty line sends nothing.
            QLineEdit *ed = frame_hall ? frame_hall->Edit_Chat_Grp : nullptr;
            if (!ed || ed->text().isEmpty())
                return;
            // The text is handed over before the line is cleared. It is cleared whatever became of
            // the message, so a refused one has to be typed again.
            fr->qxgrp_Web_SendChatInfo(ed->text());
            ed->clear();
        });
    return fr;
}

void TQXMForm::ini_GrpWnds()
{
    // The relay objects are made before the makers that use them, and the tests let this method
    // run again without replacing one that an open dialog still points to.
    if (!m_GrpInfoNet)
        m_GrpInfoNet = std::make_unique<TKZShellGrpInfoNet>(this);
    if (!m_GrpInfoDlgMaker)
        m_GrpInfoDlgMaker = [this]() -> QWidget * {
            // The makers run only when a dialog is opened, so the lists are read at that moment
            // and not when the windows are set up.
            return new TDlgQXUsGrpInfoOpe2(GrpInfo_LstMng.get(), GrpOpeLstMng_BeApp.get(), m_GrpInfoNet.get());
        };
    if (!m_GrpSetNet)
        m_GrpSetNet = std::make_unique<TKZShellGrpSetNet>(this);
    m_GrpDlgMakers[DGTP_GRPSET] = [this]() -> QWidget * {
        // Null means the dialog is refused: no user information, no club, or a member who does not
        // manage it. As the test runs at each opening, a change of role counts from the next one.
        if (!USER_INFO || !USER_INFO->ustype_IsInQXGroup() || USER_INFO->ustype_IsQXGroupAndNotMng())
            return nullptr;
        // The dialog gets a function and not the club itself, so it finds the current object even
        // if the window has replaced it while the dialog is open.
        return new TDlgQXGrpSetting2([this] { return SelfGrp_Obj.get(); }, m_GrpSetNet.get());
    };
    if (!m_GrpMnyNet)
        m_GrpMnyNet = std::make_unique<TKZShellGrpMnyNet>(this);
    m_GrpDlgMakers[DGTP_GRPMNY] = [this]() -> QWidget * {
        // Any member of a club may open this one; unlike the settings, it does not ask for a
        // manager.
        if (!USER_INFO || !USER_INFO->ustype_IsInQXGroup())
            return nullptr;
        auto *dlg = new TDlgQXGrpMny([this] { return SelfGrp_Obj.get(); }, m_GrpMnyNet.get());
        // The history is requested while the dialog is being made, once for each new dialog,
        // before it is handed over to be shown.
        dlg->dReq_AllHisRcdFirst();
        return dlg;
    };
    ini_GrpCntDlg();
}

void TQXMForm::grp_OpenDlg(int32_t dgtp)
{
    // Searched with find, as the index operator would add an empty entry for an unknown type. A
    // type without a maker opens nothing.
    if (auto it = m_GrpDlgMakers.find(dgtp); it != m_GrpDlgMakers.end() && it->second)
        opn_RegDlg(dgtp, it->second);
}
