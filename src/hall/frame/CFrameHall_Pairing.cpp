// Readiness for a quick game (0/20 with its 3-s button lock) and automatic pairing: one
// application at a time to candidates held by id, in the order of levels.
#include "CFrameHall.h"

#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "CKZWebMsgUtil.h"

#include <QTimer>

namespace hallpairing_detail {
// Kinds 0 to 3 have their own field and every other value reads the field of kind 4, so an
// out-of-range kind gives a plausible level instead of an error. Callers check for 0 to 4 first.
int level_Of(const TTenroUserInfo &u, int k)
{
    switch (k) {
    case 0: return u.user_level;
    case 1: return u.us_cchs_level;
    case 2: return u.us_ichs_level;
    case 3: return u.us_pd_level;
    default: return u.us_wzq_level;
    }
}
bool invited_Of(const TTenroUserInfo &u, int k)
{
    switch (k) {
    case 0: return u.is_invated;
    case 1: return u.us_cchs_isinvated;
    case 2: return u.us_ichs_isinvated;
    case 3: return u.us_pd_isinvated;
    default: return u.us_wzq_isinvated;
    }
}
// The index is not checked here: k must be 0 to 4, which dts_NmGmRdyOrCnl ensures before it calls.
const char *kind_Cap(int k)
{
    static const char *caps[5] = {"CAP_CPGO", "CAP_CPCCHS", "CAP_CPICHS", "CAP_CPPD", "CAP_CPWZQ"};
    return caps[k];
}
} // namespace hallpairing_detail
using namespace hallpairing_detail;

// Null, a kind outside 0 to 4 and the own id are refused first, because invited_Of would quietly
// treat an unknown kind as kind 4. Then the user's flag for this kind must be set and user_act
// must be 1 or 2.
bool TFrameHall::is_CanInvated_Kind(const TTenroUserInfo *us, int chstype, const QString &ownid)
{
    if (!us || chstype < 0 || chstype > 4 || us->user_id == ownid)
        return false;
    return invited_Of(*us, chstype) && (us->user_act == 1 || us->user_act == 2);
}

// Candidates fall into three groups by distance from the own level: a equal, b one apart, c the
// rest. With own level 5, a 5 goes to a, a 4 or 6 to b and an 8 to c. Setting 0 returns a, b, c in
// that order, setting 2 returns a and b, and other values return a alone.
QStringList TFrameHall::get_AllAppGmUs(int chstype, int setting) const
{
    QStringList a, b, c;
    const TTenroUserInfo *me = ownUser();
    if (chstype < 0 || chstype > 4)
        return a;
    // Without an own record the distance is measured from level 0.
    const int own = me ? level_Of(*me, chstype) : 0;
    const QString ownid = me ? me->user_id : QString();
    for (const auto &[id, u] : ListMng_User_All.User_ListMap) {
        if (!u || u->ustype_IsNormMng() || u->ustype_IsQXCntMng() || user_IsInPS(id)
            || !is_CanInvated_Kind(u.get(), chstype, ownid))
            continue;
        const int d = level_Of(*u, chstype) - own;
        (d == 0 ? a : (d == 1 || d == -1 ? b : c)) << id;
    }
    if (setting == 0)
        a << b << c;
    else if (setting == 2)
        a << b;
    return a;
}

void TFrameHall::auto_AppGmStart(int chstype)
{
    if (chstype < 0 || chstype > 4 || !m_Host->can_OpenNewRoom())
        return;
    AutoApp_Chess = chstype;
    if (const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC)
        AutoAppSetting = set->INFO_SYS_AUTOAPPGM;
    AutoApp_UsList = get_AllAppGmUs(chstype, AutoAppSetting);
    AutoApp_Index = 0;
    if (AutoApp_UsList.isEmpty()) {
        Is_AutoApping = false;
        add_HallInfo(TTenroUtils::get_HtmlSystemInfoString(tenroText(QStringLiteral("MSG_GMAUTOAPPFAIL")),
                                                           QStringLiteral("#490101")),
                     false);
        return;
    }
    Is_AutoApping = true;
    // The caption must change before the first application: auto_AppGmContinue may run through the
    // whole list at once and stop, and auto_AppGmStop then puts the normal caption back.
    Btn_AutoReq->set_Caption(tenroText(QStringLiteral("CAP_AUTOAPPLYGO_CNL")));
    auto_AppGmContinue();
}

bool TFrameHall::apply_To(int chstype, const QString &usid)
{
    return m_Host->dotrs_GMApply(chstype, usid);
}

void TFrameHall::note_InvitationLapsed(const QString &usid)
{
    const TTenroUserInfo *us = get_UserInfo_InAll(usid);
    const QString nick = us ? us->user_nickname : usid;
    add_HallInfo(
        TTenroUtils::get_HtmlSystemInfoString(
            tenroText(QStringLiteral("MSG_GAMEAPPLYLAPSED")).replace(QStringLiteral("%1%"), nick.toHtmlEscaped()),
            QStringLiteral("#b10006")),
        true);
}

// Runs until one application is out, then returns and waits; dRec_GmApplyAnswer calls it again
// after a refusal. With three candidates, the first gone and the second refused by apply_To, the
// third is asked and the index stands at 3. If he declines, the next call finds 3 >= 3, stops and
// reports failure.
void TFrameHall::auto_AppGmContinue()
{
    // A loop, not recursion: candidates who left or whom the applier refuses here are passed
    // over at once.
    while (Is_AutoApping && !AutoApp_UsList.isEmpty()) {
        if (AutoApp_Index >= AutoApp_UsList.size()) {
            auto_AppGmStop();
            add_HallInfo(TTenroUtils::get_HtmlSystemInfoString(tenroText(QStringLiteral("MSG_GMAUTOAPPFAIL")),
                                                               QStringLiteral("#490101")),
                         false);
            Q_EMIT sig_Note(QStringLiteral("autoapp failed"));
            return;
        }
        // The index moves on before the attempt, so the next call resumes with the following
        // candidate and nobody is asked twice.
        const QString id = AutoApp_UsList.at(AutoApp_Index++);
        // The candidate may have logged out since the list was made.
        if (!ListMng_User_All.get_user(id))
            continue;
        if (apply_To(AutoApp_Chess, id)) {
            Q_EMIT sig_Note(QStringLiteral("autoapp %1").arg(id));
            return;
        }
    }
}

void TFrameHall::auto_AppGmStop()
{
    AutoApp_UsList.clear();
    Is_AutoApping = false;
    AutoApp_Index = 0;
    Btn_AutoReq->set_Caption(tenroText(QStringLiteral("CAP_AUTOAPPLYGO")));
}

// A refusal outside an automatic run changes nothing, while an acceptance ends the run whichever
// application it answers.
void TFrameHall::dRec_GmApplyAnswer(bool accepted)
{
    if (accepted)
        auto_AppGmStop();
    else if (Is_AutoApping)
        auto_AppGmContinue();
}

void TFrameHall::Btn_AutoReqClick()
{
    if (Is_AutoApping) {
        auto_AppGmStop();
        return;
    }
    // Gomoku has no application message in this client yet.
    if (gmType() == 4)
        return;
    auto_AppGmStart(gmType());
}

bool TFrameHall::canRdyGm(int chstype) const
{
    return chstype >= 0 && chstype <= 4 ? CanRdyGm[chstype] : CanRdyGm[4];
}

// CanRdyGm holds what the button offers: true means the user can still declare himself ready,
// false that he can cancel. The old value is therefore also the request sent: true asks for ready,
// false cancels.
void TFrameHall::dts_NmGmRdyOrCnl(int chstype)
{
    if (chstype < 0 || chstype > 4)
        return;
    const bool old = CanRdyGm[chstype];
    // Only becoming ready needs a free place for a new room; cancelling passes regardless.
    if (old && !m_Host->can_OpenNewRoom())
        return;
    const QString label =
        QStringLiteral("【 ") + tenroText(QString::fromLatin1(kind_Cap(chstype))) + QStringLiteral(" 】");
    const QString note = TKZWebMsgUtil::get_GmRdyOrCnlSysInfo(label, old);
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_GrlGm_RdyOrCnl(chstype, old);
    CanRdyGm[chstype] = !old;
    // Must come before the timer starts, since reDraw_RdyGmBtn does nothing while the timer is
    // active and the button would stay enabled.
    reDraw_RdyGmBtn(chstype, false);
    Timer_RdGm->start();
    add_HallInfo(note, false);
}

// Sets a given state instead of toggling, without the timer lock. A message goes out only on a
// real change: with doready true and the flag still true it is sent, but with the flag already
// false the user is ready and nothing is sent.
void TFrameHall::dts_NmGmRdyOrCnl(int chstype, bool doready, bool dosdmsg)
{
    if (chstype < 0 || chstype > 4)
        return;
    const bool old = CanRdyGm[chstype];
    CanRdyGm[chstype] = !doready;
    reDraw_RdyGmBtn(chstype, true);
    if (dosdmsg && old == doready)
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dSnd_GrlGm_RdyOrCnl(chstype, doready);
}

// During the lock the call is dropped; the flag is already stored, so Timer_RdGmTimer shows the
// latest state when the lock ends.
void TFrameHall::reDraw_RdyGmBtn(int chstype, bool enabled)
{
    if (Timer_RdGm->isActive())
        return;
    SBtn_GmRdy_All->set_Caption(
        tenroText(canRdyGm(chstype) ? QStringLiteral("GAME_NMGMCAP") : QStringLiteral("GAME_CTGMCNL")));
    SBtn_GmRdy_All->set_S_Enabled(enabled);
    SBtn_GmRdy_All->update();
}

void TFrameHall::Timer_RdGmTimer()
{
    // Stopped first, or reDraw_RdyGmBtn would see an active timer and leave the button locked.
    Timer_RdGm->stop();
    reDraw_RdyGmBtn(gmType(), true);
}
