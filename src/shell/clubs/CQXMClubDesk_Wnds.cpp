// The club windows: the club frame of the hall's club page and the club dialogs (types 40-43),
// made here and reached by the club relays; their requests go out through the general handler.
#include "CQXMClubDesk.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMMailDesk.h"

#include "CFrameHall.h"
#include "CDlgQXGrpMny.h"
#include "CDlgQXGrpSetting2.h"
#include "CFrameUsGrp.h"
#include "CKZUsMailMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZShellGrpFrameLinks.h"
#include "CKZUserGroup.h"
#include "CQXMDlgMnger.h"
#include "CQXMForm.h" // the dialog types only
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CKZQXGroupListMng.h"

#include <QLineEdit>

// Connects the club frame and the club dialogs to the rest of the client. The link methods answer
// the frame's questions from the desk's session, hall and settings, and pass its commands on to
// moderation, chat, mail, boxes and records. The net methods forward the dialogs' requests to the
// general handler and send nothing while there is none. On the desk's side, ini_GrpWnds registers
// the makers that grp_OpenDlg later looks up by dialog type. The desk keeps the link and net
// objects, because the widgets get only raw pointers to them.
TKZUserGroup *TKZShellGrpFrameLinks::grp_Model() const
{
    return m_Desk.SelfGrp_Obj.get();
}

// Gives an empty id while the session has no own user; hall_CanInvite passes that empty id on as
// it is.
QString TKZShellGrpFrameLinks::own_UserId() const
{
    return m_Desk.session().own_User() ? m_Desk.session().own_User()->user_id : QString();
}

// The fallback of 0 for a missing own user looks the same to the caller as a stored role of 0.
int32_t TKZShellGrpFrameLinks::own_GrpRole() const
{
    return m_Desk.session().own_User() ? m_Desk.session().own_User()->ustp_grp : 0;
}

int32_t TKZShellGrpFrameLinks::client_ChsType() const
{
    return tenroCtx().PT_GM_TYPE;
}

// The found record is reduced to a yes or no; without a hall the answer is no, as in the two
// lookups below.
bool TKZShellGrpFrameLinks::hall_InAll(const QString &usid) const
{
    return m_Desk.session().hall() && m_Desk.session().hall()->get_UserInfo_InAll(usid);
}

bool TKZShellGrpFrameLinks::hall_InPS(const QString &usid) const
{
    return m_Desk.session().hall() && m_Desk.session().hall()->user_IsInPS(usid);
}

bool TKZShellGrpFrameLinks::hall_InFD(const QString &usid) const
{
    return m_Desk.session().hall() && m_Desk.session().hall()->get_UserInfo_InFD(usid);
}

bool TKZShellGrpFrameLinks::hall_CanInvite(const QString &usid) const
{
    if (!m_Desk.session().hall())
        return false;
    // The lookup can give null for a user who is not in the hall, and that null is passed on with
    // the current game type and the own id for is_CanInvated_Kind to judge.
    return TFrameHall::is_CanInvated_Kind(m_Desk.session().hall()->get_UserInfo_InAll(usid), tenroCtx().PT_GM_TYPE,
                                          own_UserId());
}

QString TKZShellGrpFrameLinks::hall_Nick(const QString &usid) const
{
    // No hall and an unknown user both end as null here, so the caller gets an empty nickname in
    // either case.
    const TTenroUserInfo *u = m_Desk.session().hall() ? m_Desk.session().hall()->get_UserInfo_InAll(usid) : nullptr;
    return u ? u->user_nickname : QString();
}

QPixmap TKZShellGrpFrameLinks::grp_Logo(int32_t grpid) const
{
    // The club's own logo number (from 1), not its place in the main window's icon list.
    const KZUsGrp_GrpInfo *g = m_Desk.get_OneGroupClrInfo(grpid);
    const TTenroResourceMIX *res = m_Desk.settings().res();
    // Keeps the index below within the list. With 10 logos the numbers 1 to 10 pass, while 0 and
    // 11 give a null pixmap, as does an unknown club or a missing resource object.
    if (!g || !res || g->qxgrp_imgidx < 1 || g->qxgrp_imgidx > res->ListBmp_UsGrpLogo.size())
        return {};
    // Number 1 is entry 0 of the list, so the last valid number equals the list's size.
    return QPixmap::fromImage(res->ListBmp_UsGrpLogo.at(g->qxgrp_imgidx - 1));
}

void TKZShellGrpFrameLinks::req_UserInfo(const QString &usid, int32_t opemark)
{
    if (!usid.isEmpty())
        m_Desk.mod().req_UserInfo(usid, opemark);
}

void TKZShellGrpFrameLinks::add_UserToList(int32_t kind, const QString &usid)
{
    if (!usid.isEmpty())
        m_Desk.mod().add_ToList(kind, usid);
}

void TKZShellGrpFrameLinks::write_Mail(const QString &usnick)
{
    // The desk can be without a mail desk, and then the request is dropped. The user is named by
    // nickname here, not by id.
    if (TQXMMailDesk *d = m_Desk.mail_Desk())
        d->dotrs_ToWriteMail_UsNick(usnick);
}

void TKZShellGrpFrameLinks::send_Money(const QString &usid)
{
    m_Desk.mod().open_SendMoney(usid);
}

void TKZShellGrpFrameLinks::gm_Apply(int32_t chstype, const QString &usid)
{
    m_Desk.session().apply_Game(chstype, usid);
}

void TKZShellGrpFrameLinks::send_GrpChat(const QString &text)
{
    // Club chat shares the chat service with other rooms, so the fixed room number is what directs
    // the text to the club.
    m_Desk.chat().send(TFrameUsGrp::GRP_CHAT_ROOM, text);
}

bool TKZShellGrpFrameLinks::chat_IsShielded(const QString &text) const
{
    return m_Desk.chat().in_WordShield(text);
}

QString TKZShellGrpFrameLinks::civility_Tip() const
{
    return m_Desk.chat().civility_Tip();
}

int TKZShellGrpFrameLinks::ask_Sure(const QString &text, int showtm)
{
    return m_Desk.boxes().ask_Sure(text, showtm);
}

void TKZShellGrpFrameLinks::send_GrpLeave()
{
    // Sends at once without a question; a confirmation has to come before this call, for instance
    // through ask_Sure.
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dSnd_GnGrp_UserLeave();
}

void TKZShellGrpFrameLinks::open_GrpDlg(int32_t dgtp)
{
    m_Desk.grp_OpenDlg(dgtp);
}

void TKZShellGrpFrameLinks::add_HallGrpMsg(const QString &html)
{
    m_Desk.chat().pane_Msg(html);
}

void TKZShellGrpFrameLinks::show_StudyDgm(const TKZHanvoSmcDgm &dgm)
{
    m_Desk.records().show_Diagram(dgm);
}

// Defines one forwarding method per use. Args holds the typed parameters and Pass the same names
// without types, both in parentheses so that their commas do not split the macro's arguments. With
// dSnd_GnGrp_DelBranch, (int32_t bchid) and (bchid), the body calls
// b->dSnd_GnGrp_DelBranch(bchid). The order in Pass must follow the handler's method, since
// swapped values of the same type would still compile.
#define TENRO_GRPSET_SEND(Call, Args, Pass)                                                                            \
    void TKZShellGrpSetNet::Call Args                                                                                  \
    {                                                                                                                  \
        if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())                                                               \
            b->Call Pass;                                                                                              \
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
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dSnd_GnGrp_DspMnyOthUs(isusid, target, amount, note);
}

void TKZShellGrpInfoNet::dSnd_GnGrp_ToAppTkPIn(int32_t gpid, const QString &usid, const QString &usnick,
                                               const QString &note)
{
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dSnd_GnGrp_ToAppTkPIn(gpid, usid, usnick, note);
}

void TKZShellGrpInfoNet::dSnd_GnGrp_ToOpeRecOrJctApp(const QString &usid, bool agree)
{
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dSnd_GnGrp_ToOpeRecOrJctApp(usid, agree);
}

// The count travels as the text given and is not converted here, unlike the int32_t amount of
// dSnd_GnGrp_DspMnyOthUs.
void TKZShellGrpMnyNet::dReq_GnGrp_SdMnyToGroup(int32_t mnytp, const QString &count, const QString &note, int32_t grpid,
                                                int32_t opemark)
{
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dReq_GnGrp_SdMnyToGroup(mnytp, count, note, grpid, opemark);
}

void TKZShellGrpMnyNet::dReq_GnGrp_DspMnyToUser(const QString &count, const QString &note, const QStringList &ids)
{
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dReq_GnGrp_DspMnyToUser(count, note, ids);
}

void TKZShellGrpMnyNet::dReq_GnGrp_VdMnyOpeUser(const QString &usid)
{
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dReq_GnGrp_VdMnyOpeUser(usid);
}

void TKZShellGrpSetNet::dSnd_GrpMultMail(const QString &title, const QString &text, const QStringList &ids,
                                         const QStringList &nicks)
{
    // The handler takes both lists by pointer. They belong to the caller and are sure to live only
    // until this call returns.
    if (TKZGnrlTrsBean *b = m_Desk.session().gnrl())
        b->dSnd_GrpMultMail(title, text, &ids, &nicks);
}

QString TKZShellGrpSetNet::mail_ErrText(int32_t code) const
{
    return TKZUsMailMng::get_NtErrMsg(code);
}

// ---- the desk's side -----------------------------------------------------------------------------

QWidget *TQXMClubDesk::crt_GrpFrame(QWidget *parent)
{
    // Made on the first call and reused for later frames, so a frame made earlier keeps a valid
    // pointer.
    if (!m_GrpFrameLinks)
        m_GrpFrameLinks = std::make_unique<TKZShellGrpFrameLinks>(*this);
    auto *fr = new TFrameUsGrp(parent, m_GrpFrameLinks.get());
    Frame_UsGrp = fr;
    // The hall's club input line sends through the frame that is current.
    if (TFrameHall *fh = m_Session.hall(); fh && fh->Edit_Chat_Grp)
        connect(fh->Edit_Chat_Grp, &QLineEdit::returnPressed, fr, [this, fr] {
            // The hall and its input line are fetched again at each press, as they may have gone
            // since the connection was made. The frame is the connection's context object, so Qt
            // drops the connection when the frame is destroyed and the captured pointer is not
            // used after that.
            TFrameHall *h = m_Session.hall();
            QLineEdit *ed = h ? h->Edit_Chat_Grp : nullptr;
            if (!ed || ed->text().isEmpty())
                return;
            // The text must be sent before the line is cleared, as it is read from the line
            // itself.
            fr->qxgrp_Web_SendChatInfo(ed->text());
            ed->clear();
        });
    return fr;
}

void TQXMClubDesk::ini_GrpWnds()
{
    // The null tests let this method run again without replacing net objects that open dialogs
    // still point to. No dialog is made here; the makers run later.
    if (!m_GrpInfoNet)
        m_GrpInfoNet = std::make_unique<TKZShellGrpInfoNet>(*this);
    // A maker that is already set stays. The managers' pointers are read when the maker runs, so
    // it uses the objects that exist at that moment.
    if (!m_GrpInfoDlgMaker)
        m_GrpInfoDlgMaker = [this]() -> QWidget * {
            return new TDlgQXUsGrpInfoOpe2(GrpInfo_LstMng.get(), GrpOpeLstMng_BeApp.get(), m_GrpInfoNet.get());
        };
    if (!m_GrpSetNet)
        m_GrpSetNet = std::make_unique<TKZShellGrpSetNet>(*this);
    m_GrpDlgMakers[DGTP_GRPSET] = [this]() -> QWidget * {
        const TTenroUserInfo *me = m_Session.own_User();
        // Club settings need a member with a managing role. A user outside a club or a plain
        // member gets null instead of a dialog, judged when the maker runs and not when it is
        // registered.
        if (!me || !me->ustype_IsInQXGroup() || me->ustype_IsQXGroupAndNotMng())
            return nullptr;
        // The dialog gets a function instead of the club model's pointer, so it sees the present
        // model even after SelfGrp_Obj has been replaced.
        return new TDlgQXGrpSetting2([this] { return SelfGrp_Obj.get(); }, m_GrpSetNet.get());
    };
    if (!m_GrpMnyNet)
        m_GrpMnyNet = std::make_unique<TKZShellGrpMnyNet>(*this);
    m_GrpDlgMakers[DGTP_GRPMNY] = [this]() -> QWidget * {
        const TTenroUserInfo *me = m_Session.own_User();
        // Membership is enough for the money dialog; the managing role is not asked for as it is
        // for the settings.
        if (!me || !me->ustype_IsInQXGroup())
            return nullptr;
        auto *dlg = new TDlgQXGrpMny([this] { return SelfGrp_Obj.get(); }, m_GrpMnyNet.get());
        // Called in the maker, so the history is requested once for each dialog made.
        dlg->dReq_AllHisRcdFirst();
        return dlg;
    };
    ini_GrpCntDlg();
}

void TQXMClubDesk::grp_OpenDlg(int32_t dgtp)
{
    // A type without a maker, or with an empty one, is ignored. Using find keeps an unknown type
    // from adding an empty entry to the map.
    if (auto it = m_GrpDlgMakers.find(dgtp); it != m_GrpDlgMakers.end() && it->second)
        m_Boxes.open_RegDlg(dgtp, it->second);
}

QWidget *TQXMClubDesk::grp_Dlg(int dgtp) const
{
    // Only looks the dialog up and never makes one; null also covers a register that does not
    // exist.
    TQXMDlgMnger *reg = m_Boxes.dlg_Register();
    return reg ? reg->get_Dlg(dgtp) : nullptr;
}
