#include "CFrameICHSPlayRoom.h"

#include "CKZICGMPlayMng.h"
#include "IICPlayRoomHost.h"

#include "CKZIChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Watching: the room entered in every state of its game; and the post-game review as it is
// relayed from the holder of the review power. Relayed actions are repeated, never sent again.

using namespace IChsRm;

namespace ichsplayroom_review {
QString now_Text()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
} // namespace ichsplayroom_review

using namespace ichsplayroom_review;

void TFrameICHSPlayRoom::ini_RmInfo_BegLkOn(const QString &wtusid, const QString &bkusid,
                                            const TKZIChsGameRuleInfo &gmrule)
{
    fp_End(false);
    // A room without its owner has no game to show.
    if (!USER_ROOM)
        return;
    const TTenroUserInfo *wt = m_Host ? m_Host->get_UserInfo_InAll(wtusid) : nullptr;
    const TTenroUserInfo *bk = m_Host ? m_Host->get_UserInfo_InAll(bkusid) : nullptr;
    const bool ownwhite = USER_ROOM->user_id == wtusid;
    // The owner's opponent is gone from the hall: the game cannot be followed.
    if (!(ownwhite ? bk : wt)) {
        exit_Room();
        return;
    }
    SFRM_TYPE = RMTP_LOOKON;
    GM_RuleInfo = gmrule;
    Mng_GamePlay->GM_RuleInfo = gmrule;
    set_USER_CHALLENGER(ownwhite ? bk : wt);
    set_GmUsRmShowInfo(ownwhite ? wtusid : bkusid, ownwhite ? bkusid : wtusid, wt ? wt->user_nickname : QString(),
                       bk ? bk->user_nickname : QString(), wt ? wt->us_ichs_level : 0, bk ? bk->us_ichs_level : 0,
                       ownwhite);
    show_GmInfoByRule(gmrule);
    Is_InDiscuss = false;
    Gm_InGaming = true;
    Is_BlackTurn = false;
    ++Gm_Serial;
    Questions->game_Ended();
    ++Now_QPNumID;
    Mng_GamePlay->game_Start(1);
    Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_WAIT;
    start_Clocks(gmrule.time_base, gmrule.time_base);
    cal_Start();
    set_ButtonOpe();
    // The title names the players, as it does for the players themselves.
    if (m_Host)
        m_Host->update_FormCaption();
}

void TFrameICHSPlayRoom::ini_RmInfo_SAT(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                        const QStringList &, const QString &rmowner, const QString &rmrival,
                                        const QString &wtnick, const QString &bknick, int32_t wtlev, int32_t bklev,
                                        bool owisWhite, int32_t owlftm, int32_t rvlftm)
{
    SFRM_TYPE = RMTP_LOOKON;
    GM_RuleInfo = gmrule;
    if (m_Host) {
        set_RMUserOwner(m_Host->get_UserInfo_InAll(rmowner));
        set_USER_CHALLENGER(m_Host->get_UserInfo_InAll(rmrival));
    }
    if (!USER_ROOM && !USER_CHALLENGER) {
        exit_Room();
        return;
    }
    set_GmUsRmShowInfo(rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite);
    show_GmInfoByRule(gmrule);
    Mng_GamePlay->ini_QPAllInfo(gmrule, now_Text(), tenroText("APP_TITLE"), wtnick, QString::number(wtlev), bknick,
                                QString::number(bklev), QString(), strec);
    Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_WAIT;
    Gm_InGaming = true;
    ++Gm_Serial;
    Questions->game_Ended();
    ++Now_QPNumID;
    // The side to move follows from the moves played.
    Is_BlackTurn = Mng_GamePlay->the_board->play_history.stone_movs.size() % 2 == 1;
    start_Clocks(owisWhite ? owlftm : rvlftm, owisWhite ? rvlftm : owlftm);
    set_ButtonOpe();
    // A player who has left is waited for as after a lost connection: the watcher sees the
    // countdown at once, and the clocks stand until he is back.
    if (USER_ROOM && USER_CHALLENGER)
        cal_Start();
    else if (USER_ROOM)
        dotrs_SOneDisConnect(rmrival, owisWhite ? bknick : wtnick);
    else
        dotrs_SOneDisConnect(rmowner, owisWhite ? wtnick : bknick);
}

void TFrameICHSPlayRoom::load_Finished(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                       const QString &wtnick, const QString &bknick, int32_t wtlevel, int32_t bklevel,
                                       const QString &ovrst, const QString &usownerid, const QStringList &uslist)
{
    SFRM_TYPE = RMTP_LOOKON;
    GM_RuleInfo = gmrule;
    gm_ovrst = ovrst;
    Gm_InGaming = false;
    if (m_Host)
        if (const TTenroUserInfo *o = m_Host->get_UserInfo_InAll(usownerid))
            set_RMUserOwner(o);
    wt_nickname_show = wtnick;
    bk_nickname_show = bknick;
    gm_uslv_wt = wtlevel;
    gm_uslv_bk = bklevel;
    QString wtid, bkid;
    find_PlayersByNick(QStringList{usownerid} + uslist, wtnick, bknick, wtid, bkid);
    set_GmUsRmShowInfo(wtid, bkid, wtnick, bknick, wtlevel, bklevel, true);
    Mng_GamePlay->ini_QPAllInfo(gmrule, now_Text(), tenroText("APP_TITLE"), wtnick, QString::number(wtlevel), bknick,
                                QString::number(bklevel), ovrst, strec);
    Mng_GamePlay->game_Over();
    show_FinishedInfo();
    Timer_Cal->stop();
    // What a finished room tells holds no clocks: they show nothing rather than a time no
    // player's clock showed at the end.
    SpTm_Wt_AllTm->clear();
    SpTm_BK_AllTm->clear();
    SpTm_Wt_AllTm->hide();
    SpTm_BK_AllTm->hide();
    show_RstFlags(ovrst);
    ++Gm_Serial;
    Questions->game_Ended();
    ++Now_QPNumID;
}

void TFrameICHSPlayRoom::show_FinishedInfo()
{
    // The record's lines without the date (the time of entering, not of the game), the
    // take-back allowance before the result.
    QStringList l = Mng_GamePlay->Manul_Chs->get_QPInfoShowStrList();
    if (l.size() < 4)
        return;
    const QString result = l.takeLast();
    l.removeAt(3);
    l << (GM_RuleInfo.regt_count > 0
              ? tenroText("GAME_PMTREGRET") + QStringLiteral(" : ") + QString::number(GM_RuleInfo.regt_count)
                    + QLatin1Char(' ') + tenroText("GAME_COUNTCAP")
              : tenroText("GAME_NOTPMTREGRET"));
    l << result;
    add_GameInfo(l);
}

void TFrameICHSPlayRoom::ini_RmInfo_OVR(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                        const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                        int32_t wtlevel, int32_t bklevel, const QString &ovrst,
                                        const QString &usownerid)
{
    load_Finished(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, uslist);
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::ini_RmInfo_FPSingle(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                             const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                             int32_t wtlevel, int32_t bklevel, const QString &ovrst,
                                             const QString &usownerid, const QString &dschgusid, int32_t stdx)
{
    load_Finished(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, uslist);
    Is_InDiscuss = true;
    DsChg_UsID = dschgusid;
    Label_ChgUsNick->setText(nick_Of(dschgusid));
    Mng_GamePlay->Is_ChgDiscuss = m_Host && dschgusid == m_Host->get_OwnUserId();
    Mng_GamePlay->fupan_Mid_Single(stdx);
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::ini_RmInfo_FUStudy(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                            const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                            int32_t wtlevel, int32_t bklevel, const QString &ovrst,
                                            const QString &usownerid, const QString &dschgusid, int32_t stdx,
                                            const QList<KZIC_MOVPOS> &stdyrec, const QList<KZIC_MARK> &mkrec)
{
    // A study line is the owner's: without him there is nothing to follow.
    if (!m_Host || !m_Host->get_UserInfo_InAll(usownerid)) {
        exit_Room();
        return;
    }
    load_Finished(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, uslist);
    Is_InDiscuss = true;
    DsChg_UsID = dschgusid;
    Label_ChgUsNick->setText(nick_Of(dschgusid));
    Mng_GamePlay->Is_ChgDiscuss = m_Host && dschgusid == m_Host->get_OwnUserId();
    Mng_GamePlay->fupan_Mid_Study(stdx, stdyrec, mkrec);
    set_ButtonOpe();
}

// ---- relayed review

void TFrameICHSPlayRoom::fp_RecCanDs()
{
    if (!is_SelfRMOwner())
        return;
    Is_CanDiscuss = true;
    set_ButtonOpe();
    // The review button stands on the bottom tool bar: a hidden bar comes back to offer it.
    if (!Tools_Shown)
        Btn_ShowToolsClick();
}

void TFrameICHSPlayRoom::fp_RecBegin()
{
    // The owner's own start comes back from the server: the review runs already.
    if (Is_InDiscuss && is_SelfRMOwner())
        return;
    // A review is the owner's: without him the room has nothing to show.
    if (!USER_ROOM) {
        exit_Room();
        return;
    }
    Is_InDiscuss = true;
    DsChg_UsID = USER_ROOM ? USER_ROOM->user_id : QString();
    Label_ChgUsNick->setText(USER_ROOM ? USER_ROOM->user_nickname : QString());
    Mng_GamePlay->Is_ChgDiscuss = is_SelfRMOwner();
    Mng_GamePlay->fupan_Begin();
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::fp_RecStep(int32_t action, int32_t stdx)
{
    TKZICGMPlayMng &m = *Mng_GamePlay;
    // A step carrying the holder's record index takes this board to the same place.
    if (stdx >= 0 && m.Mng_Mode == TKZICGMPlayMng::MD_REVIEW && action != ICFP_BKST) {
        m.doqp_goJump(stdx);
        return;
    }
    bool back = false;
    switch (action) {
    case ICFP_BKONE: back = m.doqp_goPres(); break;
    case ICFP_BK5: back = m.doqp_goPres5(); break;
    case ICFP_BKST: back = m.doqp_goStart(); break;
    case ICFP_FDONE: m.doqp_goNext(); break;
    case ICFP_FD5: m.doqp_goNext5(); break;
    case ICFP_FDED: m.doqp_goEnd(); break;
    default: break;
    }
    // The holder's marks went with his step back; they go here too.
    if (back)
        m.clear_AddMark();
}

void TFrameICHSPlayRoom::fp_RecBgStudy()
{
    Mng_GamePlay->do_BeginStudy();
}

void TFrameICHSPlayRoom::fp_RecEdStudy()
{
    if (Mng_GamePlay->do_EndStudy())
        Mng_GamePlay->clear_AddMark();
}

bool TFrameICHSPlayRoom::set_ChgUser(const QString &usid)
{
    const TTenroUserInfo *u = m_Host ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    if (!u)
        return false;
    Label_ChgUsNick->setText(u->user_nickname);
    DsChg_UsID = usid;
    Mng_GamePlay->set_ChgDiscuss(is_SelfChgDiscuss());
    set_ButtonOpe();
    return true;
}

void TFrameICHSPlayRoom::fp_RecSelChgUser(const QString &usid)
{
    // The owner handed the power over himself; everybody else reads who has it now.
    if (!set_ChgUser(usid) || is_SelfRMOwner())
        return;
    add_ChatMsg(QStringLiteral("<div width=\"100%\" align=\"left\">")
                + TTenroUtils::get_HtmlSystemInfoClipStr(nick_Of(usid).toHtmlEscaped(), QStringLiteral("#800000"), true)
                + TTenroUtils::get_HtmlSystemInfoClipStr(QStringLiteral("&nbsp;&nbsp;")
                                                             + tenroText("MSG_BESELEDFUPAN").toHtmlEscaped(),
                                                         QStringLiteral("#0000ff"), false)
                + QStringLiteral("</div>"));
}

void TFrameICHSPlayRoom::fp_RecOwnDsPower()
{
    if (!USER_ROOM)
        return;
    Label_ChgUsNick->setText(USER_ROOM->user_nickname);
    DsChg_UsID = USER_ROOM->user_id;
    Mng_GamePlay->set_ChgDiscuss(is_SelfRMOwner());
    set_ButtonOpe();
    if (!is_SelfRMOwner())
        add_ChatMsg(TTenroUtils::get_HtmlSystemInfoString(tenroText("MSG_RMOWNERRCFPPW").toHtmlEscaped(),
                                                          QStringLiteral("#0000ff")));
}

// The room hears the holder's study moves and marks, the holder too: his board has them already,
// and a mark counted twice would skip a letter of his next one.
void TFrameICHSPlayRoom::fp_RecMoveStone(QPoint srcpt, QPoint dstpt, int32_t pwchg)
{
    if (is_SelfChgDiscuss())
        return;
    TKZICGMPlayMng &m = *Mng_GamePlay;
    const int32_t before = m.Index_StdStep;
    m.dofp_recGoStone(srcpt, dstpt, pwchg);
    // The holder's marks went with his move: marks of the position before would mislead here,
    // and his next ones would add to them.
    if (m.Index_StdStep != before)
        m.clear_AddMark();
}

void TFrameICHSPlayRoom::fp_RecAddMark(QPoint srcpt, const QString &admk)
{
    if (!is_SelfChgDiscuss())
        Mng_GamePlay->AddMark_ToBoard(srcpt.x(), srcpt.y(), admk);
}

void TFrameICHSPlayRoom::fp_RecClrMark()
{
    if (!is_SelfChgDiscuss())
        Mng_GamePlay->clear_AddMark();
}

void TFrameICHSPlayRoom::fp_RecEnd()
{
    Mng_GamePlay->clear_AddMark();
    Is_InDiscuss = false;
    Mng_GamePlay->Is_ChgDiscuss = false;
    Mng_GamePlay->fupan_End();
    set_ButtonOpe();
}

// ---- the review led from this room

bool TFrameICHSPlayRoom::is_SelfChgDiscuss() const
{
    return USER_ROOM && m_Host && !DsChg_UsID.isEmpty() && DsChg_UsID == m_Host->get_OwnUserId();
}

void TFrameICHSPlayRoom::fp_Begin()
{
    if (!is_SelfRMOwner() || Is_InDiscuss)
        return;
    fp_RecBegin();
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_IChsAppStartFP_FP(get_RoomNum());
}

void TFrameICHSPlayRoom::fp_End(bool isntsd)
{
    if (!Is_InDiscuss)
        return;
    fp_RecEnd();
    if (isntsd && is_SelfRMOwner())
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_IChsAppEndFP_FP(get_RoomNum());
}

void TFrameICHSPlayRoom::fp_Step(int32_t action)
{
    if (!Is_InDiscuss || !is_SelfChgDiscuss())
        return;
    TKZICGMPlayMng &m = *Mng_GamePlay;
    const bool study = m.Mng_Mode == TKZICGMPlayMng::MD_STUDY;
    bool moved = false;
    switch (action) {
    case ICFP_BKONE: moved = m.doqp_goPres(); break;
    case ICFP_BK5: moved = m.doqp_goPres5(); break;
    case ICFP_BKST: moved = m.doqp_goStart(); break;
    case ICFP_FDONE: moved = !study && m.doqp_goNext(); break;
    case ICFP_FD5: moved = !study && m.doqp_goNext5(); break;
    case ICFP_FDED: moved = !study && m.doqp_goEnd(); break;
    default: break;
    }
    TKZIChsTrsBean *b = ichsTrsBean();
    if (!moved || !b)
        return;
    const int32_t rm = get_RoomNum();
    // Backward steps carry the replay index, -1 in free study.
    const int32_t back = study ? -1 : m.Index_QPStep;
    switch (action) {
    case ICFP_BKONE:
        m.clear_AddMark();
        b->dts_IChsAppBKOne_FP(rm, back);
        break;
    case ICFP_BK5:
        m.clear_AddMark();
        b->dts_IChsAppBK5_FP(rm, back);
        break;
    case ICFP_BKST:
        m.clear_AddMark();
        b->dts_IChsAppBKST_FP(rm);
        break;
    case ICFP_FDONE: b->dts_IChsAppFDOne_FP(rm, m.Index_QPStep); break;
    case ICFP_FD5: b->dts_IChsAppFD5_FP(rm, m.Index_QPStep); break;
    case ICFP_FDED: b->dts_IChsAppFDED_FP(rm, m.Index_QPStep); break;
    default: break;
    }
}

void TFrameICHSPlayRoom::fp_BgStudy()
{
    if (!Is_InDiscuss || !is_SelfChgDiscuss() || !Mng_GamePlay->do_BeginStudy())
        return;
    set_ButtonOpe();
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_IChsAppStdyBgn_FP(get_RoomNum());
}

void TFrameICHSPlayRoom::fp_EdStudy()
{
    if (!Is_InDiscuss || !is_SelfChgDiscuss() || !Mng_GamePlay->do_EndStudy())
        return;
    Mng_GamePlay->clear_AddMark();
    set_ButtonOpe();
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_IChsAppStdyOvr_FP(get_RoomNum());
}

void TFrameICHSPlayRoom::fp_SelChgUser(const QString &usid)
{
    if (!Is_InDiscuss || !is_SelfRMOwner() || !set_ChgUser(usid))
        return;
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_IChsAppSelDsChgUs_FP(get_RoomNum(), usid);
}

void TFrameICHSPlayRoom::fp_OwnRecDsPower()
{
    if (!Is_InDiscuss || !is_SelfRMOwner())
        return;
    fp_RecOwnDsPower();
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_IChsAppWDChgPower_FP(get_RoomNum());
}

void TFrameICHSPlayRoom::fp_ClearMark()
{
    if (!Is_InDiscuss || !is_SelfChgDiscuss() || Mng_GamePlay->Add_Marks.isEmpty())
        return;
    Mng_GamePlay->clear_AddMark();
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_IChsAppClrMark_FP(get_RoomNum());
}
