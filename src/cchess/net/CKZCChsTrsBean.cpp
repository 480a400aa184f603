// The Chinese-chess handler: game set-up, play-room game messages, room tabs, chat and diagrams.
#include "CKZCChsTrsBean.h"
#include "CTenroUtils.h"

#include "CCChsNetStates.h"
#include "CCChsTrs.h"
#include "CKZCChsGameRuleInfo.h"
#include "CKZHanvoSmcDgm.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICChsBocRooms.h"
#include "ICChsCntGmRoom.h"
#include "ICChsPlayRoom.h"
#include "ICChsSclRooms.h"
#include "IRoomRegistry.h"

#include <QRandomGenerator>
#include <QTimer>

namespace cchstrsbean {

constexpr const char *CLR_OK = "#165208";
constexpr const char *CLR_NO = "#b10006";
constexpr int32_t TRS_DISCONOVERTIME = 2150;
// The consultation dialog closed because the other player or the room went: nothing to send.
constexpr int32_t kConsultGone = -1;

QString num(int32_t v)
{
    return QString::number(v);
}

QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// The receiver's side of a proposal: red and black swap, random stays.
int32_t turn_Colour(int32_t col)
{
    if (col == 0)
        return 0;
    return col == 1 ? 2 : 1;
}

QStringList rule_Params(int32_t roomid, const TKZCChsGameRuleInfo &r)
{
    return {num(roomid),      num(r.time_base),  num(r.time_step), num(r.time_sec),
            num(r.game_type), num(r.regt_count), num(r.stone_col)};
}

QString room_Caption(int32_t roomid)
{
    return num(roomid) + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM");
}

} // namespace cchstrsbean

using namespace cchstrsbean;

TKZCChsTrsBean::TKZCChsTrsBean(ICChsTrsMainWnd *wnd, IRoomRegistry *rooms) : Wnd(wnd), Rooms(rooms)
{
    send_Trs = [](int32_t trsid, const QStringList &p) { TTENRONETTransActionRoot::do_SendTrs(trsid, p); };
    rand_Colour = [] { return int32_t(QRandomGenerator::global()->bounded(2)); };
    run_Later = [](std::function<void()> step) { QTimer::singleShot(0, std::move(step)); };
}

void TKZCChsTrsBean::later(std::function<void()> step)
{
    if (run_Later)
        run_Later(std::move(step));
    else
        step();
}

void TKZCChsTrsBean::send(int32_t trsid, const QStringList &p)
{
    if (send_Trs)
        send_Trs(trsid, p);
}

QString TKZCChsTrsBean::own_Id() const
{
    const TTenroUserInfo *me = Wnd ? Wnd->get_OwnUser() : nullptr;
    return me ? me->user_id : QString();
}

QString TKZCChsTrsBean::nick_Lev(const TTenroUserInfo *us) const
{
    if (!us)
        return QString();
    return us->user_nickname + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserCCHSLevelString(us->us_cchs_level));
}

// ---- finders and queries

ICChsPlayRoom *TKZCChsTrsBean::get_CChsGamePlayRoom(int32_t roomid)
{
    if (!Rooms)
        return nullptr;
    for (IRoomFrame *f : Rooms->get_TabRoomFrames()) {
        if (!f || f->get_RoomNum() != roomid)
            continue;
        const int tp = f->get_RoomType();
        if ((tp != 2 && tp != 3) || f->get_ChessType() != CCHS_CHSTYPE)
            continue;
        if (auto *rm = dynamic_cast<ICChsPlayRoom *>(f))
            return rm;
    }
    return nullptr;
}

ICChsPlayRoom *TKZCChsTrsBean::refind_Room(int32_t roomid, int32_t qpnum)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    return rm && rm->get_QPNumID() == qpnum ? rm : nullptr;
}

bool TKZCChsTrsBean::is_HaveGmRoomPlaying()
{
    if (!Rooms)
        return false;
    for (IRoomFrame *f : Rooms->get_TabRoomFrames())
        if (f && f->get_ChessType() == CCHS_CHSTYPE && f->get_RoomType() == 2)
            if (auto *rm = dynamic_cast<ICChsPlayRoom *>(f); rm && rm->is_InPlyGming())
                return true;
    for (ICChsCntGmRoom *rm : all_CntGmRooms())
        if (rm->is_SelfPlayGming())
            return true;
    return false;
}

bool TKZCChsTrsBean::is_RoomInGming(IRoomFrame *frm)
{
    if (frm && frm->get_ChessType() == CCHS_CHSTYPE && frm->get_RoomType() == CNTGM_RMTYPE) {
        auto *rm = dynamic_cast<ICChsCntGmRoom *>(frm);
        return rm && rm->is_SelfPlayGming();
    }
    if (!frm || frm->get_ChessType() != CCHS_CHSTYPE || (frm->get_RoomType() != 2 && frm->get_RoomType() != 3))
        return false;
    auto *rm = dynamic_cast<ICChsPlayRoom *>(frm);
    return rm && (rm->get_IsInGaming() || rm->is_InPlyGming());
}

ICChsPlayRoom *TKZCChsTrsBean::open_PlayRoom(int32_t roomid)
{
    return Wnd ? Wnd->crt_CChsPlayRoomTab(roomid, room_Caption(roomid)) : nullptr;
}

ICChsPlayRoom *TKZCChsTrsBean::open_LkOnRoom(int32_t roomid)
{
    ICChsPlayRoom *rm = open_PlayRoom(roomid);
    if (!rm && Wnd)
        Wnd->dts_SndExtRmMsg(roomid);
    return rm;
}

// ---- step 1: applying

void TKZCChsTrsBean::dotrs_CChsGMApply(const QString &usid)
{
    if (!Wnd)
        return;
    if (Wnd->user_IsInPS(usid)) {
        Wnd->do_ReceiveUsCmd(usid, QStringLiteral("ps_03"));
        return;
    }
    const TTenroUserInfo *us = Wnd->get_UserInfo_InAll(usid);
    if (!us)
        return;
    if (us->ustype_IsNormMng() || us->ustype_IsQXCntMng()) {
        Wnd->Show_KZFMsgDlg(tenroText("ERR_QXADM_NOTAPPGM"));
        return;
    }
    send(20001, {usid});
    const QString line = Wnd->get_GMApplyWebStr_CC(usid);
    if (line.size() > 1)
        Wnd->add_HallNote(line, QString());
}

void TKZCChsTrsBean::dotrs_CChsSdRspGMApply(int32_t rescode, const QString &usid)
{
    send(20002, {num(rescode), usid});
}

// ---- step 2: an application arrives

void TKZCChsTrsBean::dotrs_CChsRecGMApply(const QString &userid)
{
    later([this, userid] { rec_GMApply(userid); });
}

void TKZCChsTrsBean::rec_GMApply(const QString &userid)
{
    if (!Wnd)
        return;
    if (!Wnd->is_CChsInvate()) {
        dotrs_CChsSdRspGMApply(1, userid);
        return;
    }
    if (Wnd->user_IsInPS(userid)) {
        dotrs_CChsSdRspGMApply(2, userid);
        Wnd->do_SendUsCmd(userid, QStringLiteral("ps_04"));
        return;
    }
    if (Wnd->is_GmApping() || Wnd->is_GmRsting() || Wnd->is_GmPlying()) {
        dotrs_CChsSdRspGMApply(5, userid);
        return;
    }
    const TTenroUserInfo *us = Wnd->get_UserInfo_InAll(userid);
    if (!us)
        return;
    Wnd->set_GmApping(true);
    const QString nick = us->user_nickname;
    const QString line = nick + QString::fromUtf8("（") + TTenroUserInfo::getUserCCHSLevelString(us->us_cchs_level)
                         + QLatin1Char(' ') + num(us->us_cchs_wins) + tenroText("USER_WINCT") + QLatin1Char(' ')
                         + num(us->us_cchs_fails) + tenroText("USER_FAILCT") + QString::fromUtf8("）")
                         + tenroText("MSG_GAMEAPPLY");
    Wnd->add_HallNote(tenroText("GAME_APPCCGM").replace(QLatin1String("%1%"), nick), QLatin1String(CLR_NO));
    const int32_t mr = Wnd->ask_Invitation(userid, line);
    if (mr < 0) {
        Wnd->set_GmApping(false);
        return;
    }
    int32_t ans = mr == 1 ? 0 : (mr == 2 ? 1 : 2);
    if (ans == 0) {
        if (!Wnd->can_CrtPlayRoom())
            ans = 3;
        Wnd->auto_AppGmStop();
    }
    dotrs_CChsSdRspGMApply(ans, userid);
    Wnd->set_GmApping(false);
}

// ---- step 3: the answer to the own application

void TKZCChsTrsBean::dotrs_CChsRecGMResponse(int32_t resint, const QString &useid, bool candbscr)
{
    later([this, resint, useid, candbscr] { rec_GMResponse(resint, useid, candbscr); });
}

void TKZCChsTrsBean::rec_GMResponse(int32_t resint, const QString &useid, bool candbscr)
{
    if (!Wnd)
        return;
    const TTenroUserInfo *us = Wnd->get_UserInfo_InAll(useid);
    if (!us)
        return;
    const QString nick = us->user_nickname;
    const int32_t score = us->usScore_CC;
    static const char *keys[] = {
        "MSG_GAMEAPPLYOK", "MSG_GAMEAPPLYREFUSE", "MSG_GAMEAPPLYOVERTIME", "MSG_OTHERROOMOVERFLOW",
        nullptr,           "MSG_USERBEENAPPING"};
    QString line = nick + QLatin1Char(' ');
    if (resint >= 0 && resint < 6 && keys[resint])
        line += tenroText(keys[resint]);
    if (resint != 0) {
        Wnd->add_HallNote(line, QLatin1String(CLR_NO));
        Wnd->auto_AppGmContinue();
        return;
    }
    Wnd->auto_AppGmStop();
    Wnd->do_CnlDBScrCnt_CC();
    Wnd->add_HallNote(line, QLatin1String(CLR_OK));
    int32_t gmtype = 2;
    if (candbscr && Wnd->doCan_AppDbScrGm())
        gmtype = Wnd->ask_GmTpSel(nick, score) == 2 ? 2 : 1;
    dSnd_GmTpSel_CC(gmtype, useid);
}

void TKZCChsTrsBean::dSnd_GmTpSel_CC(int32_t gmtype, const QString &usid)
{
    send(20003, {num(gmtype), usid});
}

// ---- step 4: the room of an agreed game

void TKZCChsTrsBean::dotrs_CrtCChsGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                                           const QString &user_challenger)
{
    if (!Wnd)
        return;
    Wnd->set_GmRsting(true);
    Wnd->dts_NmGmRdyOrCnl_CC();
    if (!Wnd->can_OpenNewRoom()) {
        // No room, no arrangement to wait for: left set, every later invitation would be
        // answered "busy" for the rest of the session.
        Wnd->set_GmRsting(false);
        Wnd->dts_SndExtRmMsg(roomid);
        return;
    }
    ICChsPlayRoom *rm = open_PlayRoom(roomid);
    if (!rm) {
        Wnd->set_GmRsting(false);
        Wnd->dts_SndExtRmMsg(roomid);
        return;
    }
    const bool selfowner = user_room == own_Id();
    const TTenroUserInfo *me = Wnd->get_OwnUser();
    const TTenroUserInfo *owner = selfowner ? me : Wnd->get_UserInfo_InAll(user_room);
    const TTenroUserInfo *chlng = selfowner ? Wnd->get_UserInfo_InAll(user_challenger) : me;
    rm->add_Mainuser(owner, chlng);
    rm->set_ModeConsult();
    rm->set_RMTypeGMPlay();
    rm->doGmHeartBeat(true);
    if (selfowner)
        later([this, roomid, gametype, user_challenger] {
            dotrs_CChsFirstShowGmConsultDlg(roomid, gametype, user_challenger);
        });
}

// ---- step 5: the owner proposes

void TKZCChsTrsBean::dotrs_CChsFirstShowGmConsultDlg(int32_t roomid, int32_t gmtype, const QString &otherid)
{
    if (!Wnd)
        return;
    const TTenroUserInfo *other = Wnd->get_UserInfo_InAll(otherid);
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    if (!other || !rm) {
        Wnd->set_GmRsting(false);
        return;
    }
    const int32_t qp = rm->get_QPNumID();
    TKZCChsGameRuleInfo rule;
    const int32_t mr =
        Wnd->ask_GmConsult(roomid, true, gmtype, other, nick_Lev(Wnd->get_OwnUser()), nick_Lev(other), rule);
    rm = refind_Room(roomid, qp);
    if (mr == 2 || mr == kConsultGone) {
        if (mr == 2)
            send(20011, {QStringLiteral("1"), num(roomid)});
        Wnd->set_GmRsting(false);
        if (!rm)
            return;
        rm->doGmHeartBeat(false);
        rm->set_RMUserChlng(nullptr);
        rm->set_ModeWait();
        rm->set_GmConsultFalse(true);
        return;
    }
    if (!rm) {
        // The room closed while the dialog was open: the proposal has nowhere to go.
        Wnd->set_GmRsting(false);
        return;
    }
    rm->set_ModeConsult();
    rm->set_GmRule(rule);
    send(20010, rule_Params(roomid, rule));
}

// ---- steps 6 and 7: a proposal arrives

// The room a proposal is for, with the own seat and the other player; null (and the game request
// dropped) when the room or its players are gone.
ICChsPlayRoom *TKZCChsTrsBean::consult_Room(int32_t roomid, bool &selfowner, const TTenroUserInfo *&other)
{
    if (!Wnd)
        return nullptr;
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    if (!rm) {
        Wnd->set_GmRsting(false);
        return nullptr;
    }
    if (!rm->get_RmOwner()) {
        rm->doGmHeartBeat(false);
        Wnd->set_GmRsting(false);
        return nullptr;
    }
    const TTenroUserInfo *me = Wnd->get_OwnUser();
    selfowner = rm->get_RmOwner()->user_id == own_Id();
    if (!rm->get_RmChallenger() || !selfowner)
        rm->set_RMUserChlng(selfowner ? rm->get_RmChallenger() : me);
    other = selfowner ? rm->get_RmChallenger() : rm->get_RmOwner();
    return other ? rm : nullptr;
}

void TKZCChsTrsBean::dotrs_CChsRecGmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo)
{
    later([this, roomid, ruleinfo] { rec_GmConsult(roomid, ruleinfo); });
}

void TKZCChsTrsBean::rec_GmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo)
{
    bool selfowner = false;
    const TTenroUserInfo *other = nullptr;
    ICChsPlayRoom *rm = consult_Room(roomid, selfowner, other);
    if (!rm)
        return;
    const QString otherid = other->user_id;
    if (Wnd->user_IsInPS(otherid)) {
        send(20011, {QStringLiteral("1"), num(roomid)});
        Wnd->do_SendUsCmd(otherid, QStringLiteral("ps_04"));
        return;
    }
    const int32_t qp = rm->get_QPNumID();
    TKZCChsGameRuleInfo rule = ruleinfo;
    const int32_t mr = Wnd->ask_GmConsult(roomid, false, ruleinfo.game_type, other, nick_Lev(rm->get_RmOwner()),
                                          nick_Lev(rm->get_RmChallenger()), rule);
    rm = refind_Room(roomid, qp);
    if (mr == 2 || mr == kConsultGone) {
        Wnd->set_GmRsting(false);
        if (rm) {
            rm->doGmHeartBeat(false);
            rm->set_GmConsultFalse(true);
        }
        if (mr == 2)
            send(20011, {QStringLiteral("1"), num(roomid)});
        return;
    }
    if (!rm)
        return;
    if (mr == 1) {
        send(20011, {QStringLiteral("0"), num(roomid)});
        consult_Agreed(rm, roomid, ruleinfo);
    } else if (mr == 4) {
        rm->set_GmRule(rule);
        send(20012, rule_Params(roomid, rule));
    }
}

void TKZCChsTrsBean::consult_Agreed(ICChsPlayRoom *rm, int32_t roomid, const TKZCChsGameRuleInfo &recv)
{
    TKZCChsGameRuleInfo own = recv;
    own.stone_col = turn_Colour(recv.stone_col);
    rm->set_GmRule(own);
    dotrs_GMPlayStart(roomid);
}

void TKZCChsTrsBean::dotrs_CChsRecEditGmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo)
{
    later([this, roomid, ruleinfo] { rec_EditGmConsult(roomid, ruleinfo); });
}

void TKZCChsTrsBean::rec_EditGmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo)
{
    bool selfowner = false;
    const TTenroUserInfo *other = nullptr;
    ICChsPlayRoom *rm = consult_Room(roomid, selfowner, other);
    if (!rm)
        return;
    const int32_t qp = rm->get_QPNumID();
    TKZCChsGameRuleInfo rule = ruleinfo;
    const int32_t mr = Wnd->ask_GmConsult(roomid, false, ruleinfo.game_type, other, nick_Lev(rm->get_RmOwner()),
                                          nick_Lev(rm->get_RmChallenger()), rule);
    rm = refind_Room(roomid, qp);
    if (mr == 2 || mr == kConsultGone) {
        if (rm) {
            rm->set_GmConsultFalse(true);
            rm->doGmHeartBeat(false);
        }
        if (mr == 2)
            send(20011, {QStringLiteral("1"), num(roomid)});
        Wnd->set_GmRsting(false);
        return;
    }
    if (!rm)
        return;
    if (mr == 1) {
        TKZCChsGameRuleInfo own = ruleinfo;
        own.stone_col = turn_Colour(ruleinfo.stone_col);
        rm->set_GmRule(own);
        if (!selfowner)
            send(20011, {QStringLiteral("0"), num(roomid)});
        else
            dotrs_GMPlayStart(roomid);
    } else if (mr == 4) {
        rm->set_GmRule(rule);
        send(20012, rule_Params(roomid, rule));
    }
}

// ---- step 8: the other side's answer

void TKZCChsTrsBean::dotrs_CChsRecGmConsultResult(int32_t roomid, bool rst)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    if (!rm)
        return;
    if (rst) {
        dotrs_GMPlayStart(roomid);
        return;
    }
    rm->doGmHeartBeat(false);
    if (Wnd)
        Wnd->set_GmRsting(false);
    rm->set_GmConsultFalse(false);
}

// ---- steps 9 and 10: start

void TKZCChsTrsBean::dotrs_GMPlayStart(int32_t roomid)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    if (!rm || !rm->can_GmStart() || !rm->get_RmOwner() || rm->get_RmOwner()->user_id != own_Id() || !rm->get_GmRule())
        return;
    TKZCChsGameRuleInfo rule = *rm->get_GmRule();
    if (rule.stone_col == 0) {
        // A fair draw, not the parity of the current second: with that the owner would pick his
        // colour by the moment he clicks start.
        rule.stone_col = (rand_Colour ? rand_Colour() : 0) == 0 ? 1 : 2;
        rm->set_GmRule(rule);
    }
    const QString red = rule.stone_col == 2 ? rm->get_RmChallenger()->user_id : own_Id();
    send(20013, {num(roomid), red});
    dotrs_CChsGMBegin(roomid, red);
}

void TKZCChsTrsBean::dotrs_CChsRecStCol(int32_t roomid, const QString &firstuser)
{
    dotrs_CChsGMBegin(roomid, firstuser);
}

void TKZCChsTrsBean::dotrs_CChsGMBegin(int32_t roomid, const QString &rdusid)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    if (!rm || !rm->can_GmStart())
        return;
    TKZCChsGameRuleInfo rule = rm->get_GmRule() ? *rm->get_GmRule() : TKZCChsGameRuleInfo();
    rule.stone_col = rdusid == own_Id() ? 1 : 2;
    rm->set_GmRule(rule);
    rm->set_RMTypeGMPlay();
    rm->set_GmStart();
    if (Wnd)
        Wnd->dts_NmGmRdyOrCnl_CC();
}

void TKZCChsTrsBean::dotrs_CChsRecGmConsultLKON(int32_t roomid, const QString &rduserid, const QString &bkuserid,
                                                const TKZCChsGameRuleInfo &ruleinfo)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->ini_RmInfo_BegLkOn(rduserid, bkuserid, ruleinfo);
}

void TKZCChsTrsBean::dotrs_CChsAppSetGmRmRival(int32_t roomid, const QString &usid)
{
    if (Wnd && Wnd->user_IsInPS(usid)) {
        Wnd->do_ReceiveUsCmd(usid, QStringLiteral("ps_03"));
        return;
    }
    send(20042, {num(roomid), usid});
}

void TKZCChsTrsBean::dotrs_CChsSetGmRmRival(int32_t roomid, int32_t isok)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    if (!rm || isok != 3 || !rm->get_RmOwner() || rm->get_RmOwner()->user_id != own_Id() || !rm->get_RmChallenger())
        return;
    const QString nick = rm->get_RmChallenger()->user_nickname;
    rm->set_RMUserChlng(nullptr);
    if (Wnd)
        Wnd->Show_KZFMsgDlg(nick + QStringLiteral("  ") + tenroText("MSG_CHGERREFUSE"));
}

void TKZCChsTrsBean::dotrs_CChsAppCrtGmRm(const QString &desc, bool islock, const QString &pwd)
{
    send(20040, {desc, flag(islock), pwd});
}

// ---- play

void TKZCChsTrsBean::dotrs_CChsGMGoStoneBySelf(int32_t roomid, const QPoint &src, const QPoint &dst, int32_t mvrst)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->doself_GoStone(src, dst, mvrst);
}

void TKZCChsTrsBean::dotrs_CChsGMGoStoneByOther(const QString &usid, int32_t roomid, int32_t lefttime, QPoint srcpt,
                                                QPoint dstpt)
{
    // The echo of the own move goes on too: the room takes the own clock from the server.
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->doother_GoStone(usid, srcpt, dstpt, lefttime);
}

void TKZCChsTrsBean::dotrs_CChsGm_AppRuleEqGm(int32_t roomid)
{
    send(20037, {num(roomid)});
}

void TKZCChsTrsBean::dotrs_CChsRecRegApp(int32_t roomid)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecRegApp();
}

void TKZCChsTrsBean::dotrs_CChsRecRegApp(int32_t roomid, const QString &userid)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecRegApp(userid);
}

void TKZCChsTrsBean::dotrs_CChsRecRegRst(int32_t roomid, bool isgree)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecRegRsp(isgree);
}

void TKZCChsTrsBean::dotrs_CChsRecRegRst(int32_t roomid, const QString &userid, bool isgree)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecRegRsp(isgree, userid);
}

void TKZCChsTrsBean::dotrs_CChsRecStdOffApp(int32_t roomid)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecStdOffApp();
}

void TKZCChsTrsBean::dotrs_CChsRecStdOffApp(int32_t roomid, const QString &userid)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecStdOffApp(userid);
}

void TKZCChsTrsBean::dotrs_CChsRecStdOffRst(int32_t roomid, bool isgree)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecStdOffRsp(isgree);
}

void TKZCChsTrsBean::dotrs_CChsRecStdOffRst(int32_t roomid, const QString &userid, bool isgree)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecStdOffRsp(isgree, userid);
}

void TKZCChsTrsBean::dotrs_CChsRecGmOver(int32_t roomid, const QString &userid, const QString &overrst)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->do_RecGmOverRst(userid, overrst);
}

void TKZCChsTrsBean::dts_CChsGMRMNtMngResult(int32_t roomid, int32_t resid)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid);
    if (!rm)
        return;
    const QString code =
        resid == 3 ? QStringLiteral("SJT") : (resid == 1 ? QStringLiteral("RJ+") : QStringLiteral("RJ-"));
    rm->do_RecGmOverRst(QString(), code);
}

void TKZCChsTrsBean::dotrs_CChsSNDisConnect(int32_t roomid, const QString &usid, const QString &nick)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->dotrs_SOneDisConnect(usid, nick);
    else if (ICChsCntGmRoom *cnt = get_CCQXCntGmRm(roomid))
        cnt->dts_SOneDisConnect(usid, nick);
}

void TKZCChsTrsBean::dotrs_CChsAppUsDisconTmFlow(int32_t roomid)
{
    send(TRS_DISCONOVERTIME, {num(roomid)});
}

void TKZCChsTrsBean::dotrs_CChsRecUsDisconTmFlow(int32_t roomid, const QString &usid, const QString &nick)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->dotm_gmtmoverflow(usid, nick);
}

void TKZCChsTrsBean::dotrs_CChsRecGmInvalidByDiscont(int32_t roomid)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid))
        rm->dotm_gmfail();
}

// ---- room tabs

void TKZCChsTrsBean::dotrs_CChsCrtGmRm(int32_t roomid)
{
    if (ICChsPlayRoom *rm = open_PlayRoom(roomid)) {
        rm->set_RMUserOwner(Wnd->get_OwnUser());
        rm->set_ModeWait();
    }
}

void TKZCChsTrsBean::dotrs_CChsCrtSCLRm(int32_t roomid, bool issound)
{
    TCCSclRmState st;
    st.rmid = roomid;
    st.issound = issound;
    st.rmmode = -1;
    // a new lesson allows diagrams and hands until the teacher says otherwise
    st.candgm = st.canhnd = true;
    dotrs_CChsCrtSCLRm(st);
}

void TKZCChsTrsBean::dotrs_CChsCrtLkOnGmRmRDY(int32_t roomid, const QStringList &uslist, const QString &usownerid)
{
    if (get_CChsGamePlayRoom(roomid))
        return;
    if (ICChsPlayRoom *rm = open_LkOnRoom(roomid)) {
        rm->add_userList(uslist);
        if (const TTenroUserInfo *ow = Wnd->get_UserInfo_InAll(usownerid))
            rm->set_RMUserOwner(ow);
        rm->set_ModeWait();
    }
}

void TKZCChsTrsBean::dotrs_CChsCrtLkOnGmRmSAT(int32_t roomid, const TKZCChsGameRuleInfo &gmrule,
                                              const KZCCMovPsList &strec, const QStringList &uslist,
                                              const QString &rmowner, const QString &rmrival, const QString &rdnick,
                                              const QString &bknick, int32_t rdlev, int32_t bklev, bool owisRed,
                                              int32_t owlftm, int32_t rvlftm)
{
    if (get_CChsGamePlayRoom(roomid))
        return;
    if (ICChsPlayRoom *rm = open_LkOnRoom(roomid)) {
        rm->add_userList(uslist);
        rm->ini_RmInfo_SAT(gmrule, strec, rmowner, rmrival, rdnick, bknick, rdlev, bklev, owisRed, owlftm, rvlftm);
    }
}

void TKZCChsTrsBean::dotrs_CChsCrtLkOnGmRmOVR(int32_t roomid, const TKZCChsGameRuleInfo &gmrule,
                                              const KZCCMovPsList &strec, const QStringList &uslist,
                                              const QString &rdnick, const QString &bknick, int32_t rdlevel,
                                              int32_t bklevel, const QString &ovrst, const QString &usownerid)
{
    if (get_CChsGamePlayRoom(roomid))
        return;
    if (ICChsPlayRoom *rm = open_LkOnRoom(roomid)) {
        rm->add_userList(uslist);
        rm->ini_RmInfo_OVR(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid);
    }
}

void TKZCChsTrsBean::dotrs_CChsUsCmBackToGmSelf(int32_t roomid, int32_t rdlftm, int32_t bklftm, const QString &ownerid,
                                                const QString &rivalid, bool ownisbk, int32_t regrmct, int32_t stfcut,
                                                const TKZCChsGameRuleInfo &gmrule, const KZCCMovPsList &strec,
                                                const QStringList &uslist)
{
    // A come-back must name both players, one of them the own user; a second tab of the same
    // room is never opened.
    const QString me = own_Id();
    if (ownerid.isEmpty() || rivalid.isEmpty() || (ownerid != me && rivalid != me) || get_CChsGamePlayRoom(roomid))
        return;
    if (ICChsPlayRoom *rm = open_PlayRoom(roomid)) {
        rm->dotm_ReCCmBackToGmSelf(rdlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist);
        // The tab was shown before the room knew its players: the title names them now.
        if (Wnd)
            Wnd->update_FormCaption();
    }
}

void TKZCChsTrsBean::dotrs_CChsUsCmBackToGmOther(int32_t roomid, const QString &usid, bool usisown, bool ownisred,
                                                 int32_t rdlftm, int32_t bklftm)
{
    if (ICChsPlayRoom *rm = get_CChsGamePlayRoom(roomid)) {
        rm->dotm_ReCCmBackToGmOther(usid, usisown, ownisred, rdlftm, bklftm);
        if (Wnd)
            Wnd->update_FormCaption();
    }
}

// ---- rematch

void TKZCChsTrsBean::dotrs_CChsRecQyReGm(int32_t rmid, int32_t gmtp)
{
    m_RematchAsking.insert(rmid);
    later([this, rmid, gmtp] { rematch_Query(rmid, false, gmtp, QString()); });
}

void TKZCChsTrsBean::dotrs_CChsRecQyReGm_CT(int32_t rmid, const QString &redusid)
{
    m_RematchAsking.insert(rmid);
    later([this, rmid, redusid] { rematch_Query(rmid, true, 0, redusid); });
}

void TKZCChsTrsBean::rematch_Query(int32_t rmid, bool ctform, int32_t gmtp, const QString &redusid)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(rmid);
    if (!rm || !rm->get_RmOwner() || !rm->get_RmChallenger() || !rm->get_GmRule() || !Wnd) {
        m_RematchAsking.remove(rmid);
        m_RematchHeld.remove(rmid);
        return;
    }
    QString text;
    if (ctform)
        text = tenroText(redusid == own_Id() ? "MSG_REGM_OTHERYD" : "MSG_REGM_SELFYD");
    else
        text = tenroText(gmtp != rm->get_GmRule()->game_type ? "MSG_REGM_COLGMTPCG" : "MSG_REGM_BWTRS");
    const QString cap = TTenroUtils::get_ReGmQryTitle(rmid, tenroText("USPOS_GMRMNMCCHS"));
    const int32_t qp = rm->get_QPNumID();
    const bool ok = Wnd->ask_Query(cap, text);
    m_RematchAsking.remove(rmid);
    const bool held = m_RematchHeld.remove(rmid);
    rm = refind_Room(rmid, qp);
    if (!rm || !rm->get_GmRule()) {
        // The room went away meanwhile: the server still gets a refusal.
        rematch_Answer(rmid, ctform, false);
        return;
    }
    if (!ok) {
        rm->set_RMUserChlng(nullptr);
    } else {
        TKZCChsGameRuleInfo rule = *rm->get_GmRule();
        if (ctform) {
            rule.stone_col = redusid == own_Id() ? 1 : 2;
        } else {
            rule.stone_col = rule.stone_col == 2 ? 1 : 2;
            rule.game_type = gmtp;
        }
        rm->set_GmRule(rule);
    }
    rematch_Answer(rmid, ctform, ok);
    if (held)
        rematch_Start(rmid, ctform, true);
}

void TKZCChsTrsBean::rematch_Answer(int32_t rmid, bool ctform, bool isok)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(rmid);
    const bool selfowner = rm && rm->get_RmOwner() && rm->get_RmOwner()->user_id == own_Id();
    if (ctform)
        selfowner ? dotrs_CChsRmOwnerRspReGm_CT(rmid, isok) : dotrs_CChsRmRivalRspReGm_CT(rmid, isok);
    else
        selfowner ? dotrs_CChsRmOwnerRspReGm(rmid, isok) : dotrs_CChsRmRivalRspReGm(rmid, isok);
}

void TKZCChsTrsBean::dotrs_CChsRmOwnerRspReGm(int32_t roomid, bool agree)
{
    send(20031, {num(roomid), flag(agree)});
}

void TKZCChsTrsBean::dotrs_CChsRmRivalRspReGm(int32_t roomid, bool agree)
{
    send(20032, {num(roomid), flag(agree)});
}

void TKZCChsTrsBean::dotrs_CChsRmOwnerRspReGm_CT(int32_t roomid, bool agree)
{
    send(20034, {num(roomid), flag(agree)});
}

void TKZCChsTrsBean::dotrs_CChsRmRivalRspReGm_CT(int32_t roomid, bool agree)
{
    send(20035, {num(roomid), flag(agree)});
}

void TKZCChsTrsBean::dotrs_CChsRecRspReGm(int32_t rmid, bool isok)
{
    rematch_Start(rmid, false, isok);
}

void TKZCChsTrsBean::dotrs_CChsRecRspReGm_CT(int32_t rmid, bool isok)
{
    rematch_Start(rmid, true, isok);
}

void TKZCChsTrsBean::rematch_Start(int32_t rmid, bool ctform, bool isok)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(rmid);
    if (!rm || !rm->get_RmOwner() || !rm->get_RmChallenger() || !rm->get_GmRule())
        return;
    if (isok) {
        if (rm->get_RmOwner()->user_id != own_Id())
            return;
        // The challenger said yes before the owner did: the start waits for the owner's own yes
        // (a refusal drops the challenger, and the start with it).
        if (m_RematchAsking.contains(rmid)) {
            m_RematchHeld.insert(rmid);
            return;
        }
        send(ctform ? 20036 : 20033, {num(rmid)});
        rm->set_GmStart();
        return;
    }
    rm->add_GameInfo(rm->get_RmChallenger()->user_nickname + QLatin1Char(' ') + tenroText("MSG_REGM_DENY"));
    rm->set_RMUserChlng(nullptr);
}

void TKZCChsTrsBean::dotrs_CChsRecReGmStart(int32_t rmid)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(rmid);
    if (rm && rm->get_RmOwner() && rm->get_RmChallenger() && rm->get_GmRule())
        rm->set_GmStart();
}

void TKZCChsTrsBean::dotrs_CChsRecReGmStart_CT(int32_t rmid)
{
    dotrs_CChsRecReGmStart(rmid);
}

void TKZCChsTrsBean::dotrs_CChsRecReGmStartLKOn(int32_t rmid, int32_t gmtp, const QString &rdusid,
                                                const QString &bkusid)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(rmid);
    if (!rm || !rm->get_RmOwner() || !rm->get_GmRule())
        return;
    TKZCChsGameRuleInfo rule = *rm->get_GmRule();
    rule.game_type = gmtp;
    rm->ini_RmInfo_BegLkOn(rdusid, bkusid, rule);
}

void TKZCChsTrsBean::dotrs_CChsRecReGmStartLKOn_CT(int32_t rmid, const QString &rdusid, const QString &bkusid)
{
    ICChsPlayRoom *rm = get_CChsGamePlayRoom(rmid);
    if (!rm || !rm->get_RmOwner() || !rm->get_GmRule())
        return;
    const TKZCChsGameRuleInfo rule = *rm->get_GmRule();
    rm->ini_RmInfo_BegLkOn(rdusid, bkusid, rule);
}

// ---- chat and diagrams

void TKZCChsTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &usid, const QString &msg)
{
    if (roomid < 0 || !Wnd || !Rooms)
        return;
    int idx = -1;
    IRoomFrame *f = Rooms->get_RoomFrame(roomid, idx);
    if (!f || f->get_ChessType() != CCHS_CHSTYPE)
        return;
    const int tp = f->get_RoomType();
    if (tp == 2 || tp == 3 || tp == 5 || tp == 6)
        f->add_ChatMsg(Wnd->get_ShowChatMsg_New(usid, msg, CCHS_CHSTYPE));
    else if (tp == 1 || tp == 4) {
        if (auto *rm = dynamic_cast<ICChsSclChat *>(f))
            rm->add_ChatMsgByUsid(usid, msg);
    } else if (tp == CNTGM_RMTYPE)
        if (auto *rm = dynamic_cast<ICChsCntGmRoom *>(f))
            rm->dts_RecChatMsg(usid, Wnd->get_ShowChatMsg_New(usid, msg, CCHS_CHSTYPE));
}

void TKZCChsTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &usid, int32_t msgid)
{
    if (roomid < 0 || !Wnd || !Rooms)
        return;
    int idx = -1;
    IRoomFrame *f = Rooms->get_RoomFrame(roomid, idx);
    if (!f || f->get_ChessType() != CCHS_CHSTYPE)
        return;
    const int tp = f->get_RoomType();
    if (tp == 2 || tp == 3 || tp == 5 || tp == 6)
        f->add_ChatMsg(Wnd->get_ShowChatMsg_New(usid, msgid, CCHS_CHSTYPE));
    else if (tp == 1 || tp == 4) {
        if (auto *rm = dynamic_cast<ICChsSclChat *>(f))
            rm->add_ChatMsgByUsid(usid, msgid);
    } else if (tp == CNTGM_RMTYPE)
        if (auto *rm = dynamic_cast<ICChsCntGmRoom *>(f))
            rm->dts_RecChatMsg(usid, Wnd->get_ShowChatMsg_New(usid, msgid, CCHS_CHSTYPE));
}

void TKZCChsTrsBean::dts_RecSmcDgm(int32_t roomid, const TKZHanvoSmcDgm &dgm)
{
    if (roomid < 0 || !Rooms)
        return;
    int idx = -1;
    IRoomFrame *f = Rooms->get_RoomFrame(roomid, idx);
    if (!f || f->get_ChessType() != CCHS_CHSTYPE)
        return;
    const int tp = f->get_RoomType();
    if (tp == 2 || tp == 3) {
        if (auto *rm = dynamic_cast<ICChsPlayRoom *>(f))
            rm->rec_UsScmDgm(dgm);
    } else if (tp == CNTGM_RMTYPE) {
        if (auto *rm = dynamic_cast<ICChsCntGmRoom *>(f))
            rm->rec_UsScmDgm(dgm);
    } else if (tp == 5 || tp == 6) {
        if (auto *rm = dynamic_cast<ICChsBocGameView *>(f))
            rm->rec_ScmDgmByUser(dgm);
    } else if (tp == 1 || tp == 4) {
        if (auto *rm = dynamic_cast<ICChsSclDgmRoom *>(f))
            rm->rec_UsScmDgm(dgm);
    }
}
