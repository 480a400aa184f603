#include "CKZIChsTrsBean.h"
#include "CIChessLog.h"
#include "IIChsRooms.h"
#include "IIChsSclRooms.h"

#include "CTENRONETTransActionRoot.h"
#include "IRoomRegistry.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"

// The handler object, its finders, the operations shared by the chess rooms, the relays of a
// running game and of the post-game review.

using namespace IChsRm;

namespace ichstrsbean {

TKZIChsTrsBean *the_Bean = nullptr;

bool is_PlayType(int32_t tp)
{
    return tp == RMTP_PLAY || tp == RMTP_LOOKON;
}

IRoomFrame *frame_Of(int32_t roomid)
{
    IRoomRegistry *reg = ichsWndTargets().rooms;
    if (!reg)
        return nullptr;
    int tb = -1;
    IRoomFrame *rm = reg->get_RoomFrame(roomid, tb);
    return rm && rm->get_ChessType() == IC_CHSTYPE ? rm : nullptr;
}

} // namespace ichstrsbean

using namespace ichstrsbean;

TKZIChsWndTargets &ichsWndTargets()
{
    static TKZIChsWndTargets targets;
    return targets;
}

TKZIChsTrsBean *ichsTrsBean()
{
    return the_Bean;
}

TKZIChsTrsBean::TKZIChsTrsBean()
{
    if (the_Bean)
        return;
    the_Bean = this;
    TKZIChsTargets &t = ichsTargets();
    t.play = this;
    t.entry = this;
    t.review = this;
    t.lists = this;
    t.contest = this;
    t.vr = this;
    t.boc = this;
    t.school = this;
}

TKZIChsTrsBean::~TKZIChsTrsBean()
{
    if (the_Bean != this)
        return;
    the_Bean = nullptr;
    TKZIChsTargets &t = ichsTargets();
    if (t.play == this)
        t.play = nullptr;
    if (t.entry == this)
        t.entry = nullptr;
    if (t.review == this)
        t.review = nullptr;
    if (t.lists == this)
        t.lists = nullptr;
    if (t.contest == this)
        t.contest = nullptr;
    if (t.vr == this)
        t.vr = nullptr;
    if (t.boc == this)
        t.boc = nullptr;
    if (t.school == this)
        t.school = nullptr;
}

// ---- finders

IICPlayRoom *TKZIChsTrsBean::get_IChsGamePlayRoom(int32_t roomid)
{
    IRoomRegistry *reg = ichsWndTargets().rooms;
    if (!reg)
        return nullptr;
    try {
        // Own scan of the tabs: a frame of that number but another kind is passed over.
        for (IRoomFrame *rm : reg->get_TabRoomFrames()) {
            if (!rm || rm->get_RoomNum() != roomid)
                continue;
            if (!is_PlayType(rm->get_RoomType()) || rm->get_ChessType() != IC_CHSTYPE)
                continue;
            if (auto *play = dynamic_cast<IICPlayRoom *>(rm))
                return play;
        }
    } catch (...) {
        qCWarning(lcIChess) << "looking up the chess game room" << roomid << "failed";
    }
    return nullptr;
}

IICPlayRoom *TKZIChsTrsBean::room_Again(int32_t roomid, int32_t serial)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(roomid);
    if (rm && rm->get_GmSerial() != serial) {
        qCInfo(lcIChess) << "room" << roomid << "moved on while a question was open; the answer is dropped";
        return nullptr;
    }
    return rm;
}

// ---- queries

bool TKZIChsTrsBean::is_HaveGmRoomPlaying()
{
    IRoomRegistry *reg = ichsWndTargets().rooms;
    if (!reg)
        return false;
    try {
        // Contest games count too, on a tab or in their full-screen window.
        QList<IRoomFrame *> cnt = reg->get_TabRoomFrames();
        if (IICCntMainWnd *c = ichsWndTargets().cnt_wnd)
            cnt += c->get_ICFullScrRooms();
        for (IRoomFrame *rm : cnt)
            if (rm && rm->get_ChessType() == IC_CHSTYPE && rm->get_RoomType() == RMTP_CNTGM)
                if (auto *c = dynamic_cast<IICCntGmRoom *>(rm); c && c->is_SelfPlayGming())
                    return true;
        for (IRoomFrame *rm : reg->get_TabRoomFrames()) {
            if (!rm || rm->get_ChessType() != IC_CHSTYPE || rm->get_RoomType() != RMTP_PLAY)
                continue;
            auto *play = dynamic_cast<IICPlayRoom *>(rm);
            if (play && play->is_InPlyGming())
                return true;
        }
    } catch (...) {
        qCWarning(lcIChess) << "asking the chess rooms whether a game is on failed";
    }
    return false;
}

bool TKZIChsTrsBean::is_RoomInGming(IRoomFrame *rm)
{
    if (!rm || rm->get_ChessType() != IC_CHSTYPE || !is_PlayType(rm->get_RoomType()))
        return false;
    auto *play = dynamic_cast<IICPlayRoom *>(rm);
    return play && (play->Is_InGaming() || play->is_InPlyGming());
}

// ---- chat and diagrams

namespace ichstrsbean {

template <class Msg> void route_Chat(int32_t roomid, const QString &userid, const Msg &msg)
{
    if (roomid < 0)
        return;
    IICTrsMainWnd *wnd = ichsWndTargets().main_wnd;
    const QString line = wnd ? wnd->get_ShowChatMsg_New(userid, msg, IC_CHSTYPE) : QString();
    IRoomFrame *rm = frame_Of(roomid);
    if (rm && (is_PlayType(rm->get_RoomType()) || rm->get_RoomType() == RMTP_BOC || rm->get_RoomType() == RMTP_BOCLKON))
        rm->add_ChatMsg(line);
    else if (auto *scl = dynamic_cast<IICSclChat *>(rm))
        scl->add_ChatLine(userid, line, wnd ? wnd->get_ShowChatMsg(userid, msg) : QString());
    else if (rm && rm->get_RoomType() == RMTP_CNTGM)
        if (auto *cnt = dynamic_cast<IICCntGmRoom *>(rm))
            cnt->dts_RecChatMsg(userid, line);
}

} // namespace ichstrsbean

void TKZIChsTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg)
{
    route_Chat(roomid, userid, msg);
}

void TKZIChsTrsBean::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid)
{
    route_Chat(roomid, userid, msgid);
}

void TKZIChsTrsBean::dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    if (rmid < 0)
        return;
    IRoomFrame *rm = frame_Of(rmid);
    if (rm && rm->get_RoomType() == RMTP_CNTGM) {
        if (auto *cnt = dynamic_cast<IICCntGmRoom *>(rm))
            cnt->rec_UsScmDgm(sminfo);
        return;
    }
    if (auto *scl = dynamic_cast<IICSclChat *>(rm)) {
        scl->rec_UsScmDgm(sminfo);
        return;
    }
    if (rm && (rm->get_RoomType() == RMTP_BOC || rm->get_RoomType() == RMTP_BOCLKON)) {
        if (auto *boc = dynamic_cast<IICBocGameRoom *>(rm))
            boc->rec_ScmDgmByUser(sminfo);
        return;
    }
    if (!rm || !is_PlayType(rm->get_RoomType()))
        return;
    if (auto *play = dynamic_cast<IICPlayRoom *>(rm))
        play->rec_UsScmDgm(sminfo);
}

// ---- play relay

void TKZIChsTrsBean::dotrs_IChsGMGoStoneBySelf(int32_t roomid, QPoint srcpt, QPoint dstpt, int32_t pwchg, int32_t rst)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->doself_GoStone(srcpt, dstpt, pwchg, rst);
}

void TKZIChsTrsBean::dotrs_IChsGm_AppRuleEqGm(int32_t rmid)
{
    TTENRONETTransActionRoot::do_SendTrs(30029, {QString::number(rmid)});
}

void TKZIChsTrsBean::dotrs_IChsAppUsDisconTmFlow(int32_t roomid)
{
    // A general request: the protocol core's message class writes it.
    TTENRONETTransActionRoot::do_SendTrs(2150, {QString::number(roomid)});
}

void TKZIChsTrsBean::dotrs_IChsGMGoStoneByOther(const QString &usid, int32_t roomid, int32_t lefttime, QPoint srcpt,
                                                QPoint dstpt, int32_t pwchg)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->doother_GoStone(usid, srcpt, dstpt, lefttime, pwchg);
}

void TKZIChsTrsBean::dotrs_IChsRecRegApp(int32_t roomid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecRegApp();
}

void TKZIChsTrsBean::dotrs_IChsRecRegApp(int32_t roomid, const QString &userid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecRegApp(userid);
}

void TKZIChsTrsBean::dotrs_IChsRecRegRst(int32_t roomid, bool isgree)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecRegRsp(isgree);
}

void TKZIChsTrsBean::dotrs_IChsRecRegRst(int32_t roomid, const QString &userid, bool isgree)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecRegRsp(isgree, userid);
}

void TKZIChsTrsBean::dotrs_IChsRecStdOffApp(int32_t roomid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecStdOffApp();
}

void TKZIChsTrsBean::dotrs_IChsRecStdOffApp(int32_t roomid, const QString &userid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecStdOffApp(userid);
}

void TKZIChsTrsBean::dotrs_IChsRecStdOffRst(int32_t roomid, bool isgree)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecStdOffRsp(isgree);
}

void TKZIChsTrsBean::dotrs_IChsRecStdOffRst(int32_t roomid, const QString &userid, bool isgree)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecStdOffRsp(isgree, userid);
}

void TKZIChsTrsBean::dotrs_IChsRecGmOver(int32_t roomid, const QString &userid, const QString &overrst)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->do_RecGmOverRst(userid, overrst);
}

void TKZIChsTrsBean::dts_IChsGMRMNtMngResult(int32_t rmid, int32_t resid)
{
    IICPlayRoom *rm = get_IChsGamePlayRoom(rmid);
    if (!rm)
        return;
    const QString code = resid == 3   ? QStringLiteral("SJT")
                         : resid == 1 ? QStringLiteral("WJ+")
                                      : QStringLiteral("WJ-");
    rm->do_RecGmOverRst(QString(), code);
}

void TKZIChsTrsBean::dotrs_IChsSNDisConnect(int32_t roomid, const QString &usid, const QString &usnick)
{
    try {
        IRoomFrame *rm = frame_Of(roomid);
        if (rm && rm->get_RoomType() == RMTP_CNTGM)
            if (auto *cnt = dynamic_cast<IICCntGmRoom *>(rm))
                cnt->dts_SOneDisConnect(usid, usnick);
        if (rm && is_PlayType(rm->get_RoomType()))
            if (auto *play = dynamic_cast<IICPlayRoom *>(rm))
                play->dotrs_SOneDisConnect(usid, usnick);
    } catch (...) {
        qCWarning(lcIChess) << "a disconnection notice for room" << roomid << "failed";
    }
}

void TKZIChsTrsBean::dotrs_IChsRecUsDisconTmFlow(int32_t roomid, const QString &usid, const QString &usnick)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->dotm_gmtmoverflow(usid, usnick);
}

void TKZIChsTrsBean::dotrs_IChsRecGmInvalidByDiscont(int32_t roomid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->dotm_gmfail();
}

void TKZIChsTrsBean::dotrs_IChsUsCmBackToGmOther(int32_t roomid, const QString &usid, bool usisown, bool owniswhite,
                                                 int32_t wtlftm, int32_t bklftm)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(roomid))
        rm->dotm_ReCCmBackToGmOther(usid, usisown, owniswhite, wtlftm, bklftm);
}

// ---- review: senders

namespace ichstrsbean {
void send_Ints(int32_t trsid, std::initializer_list<int32_t> vals)
{
    QStringList p;
    for (int32_t v : vals)
        p << QString::number(v);
    TTENRONETTransActionRoot::do_SendTrs(trsid, p);
}
} // namespace ichstrsbean

void TKZIChsTrsBean::dts_IChsAppStartFP_FP(int32_t rmid)
{
    send_Ints(30045, {rmid});
}

void TKZIChsTrsBean::dts_IChsAppBKOne_FP(int32_t rmid, int32_t stdx)
{
    send_Ints(30046, {rmid, stdx});
}

void TKZIChsTrsBean::dts_IChsAppBK5_FP(int32_t rmid, int32_t stdx)
{
    send_Ints(30047, {rmid, stdx});
}

void TKZIChsTrsBean::dts_IChsAppBKST_FP(int32_t rmid)
{
    send_Ints(30048, {rmid});
}

void TKZIChsTrsBean::dts_IChsAppFDOne_FP(int32_t rmid, int32_t stdx)
{
    send_Ints(30049, {rmid, stdx});
}

void TKZIChsTrsBean::dts_IChsAppFD5_FP(int32_t rmid, int32_t stdx)
{
    send_Ints(30050, {rmid, stdx});
}

void TKZIChsTrsBean::dts_IChsAppFDED_FP(int32_t rmid, int32_t stdx)
{
    send_Ints(30051, {rmid, stdx});
}

void TKZIChsTrsBean::dts_IChsAppStdyBgn_FP(int32_t rmid)
{
    send_Ints(30052, {rmid});
}

void TKZIChsTrsBean::dts_IChsAppStdyOvr_FP(int32_t rmid)
{
    send_Ints(30053, {rmid});
}

void TKZIChsTrsBean::dts_IChsAppSelDsChgUs_FP(int32_t rmid, const QString &usid)
{
    TTENRONETTransActionRoot::do_SendTrs(30054, {QString::number(rmid), usid});
}

void TKZIChsTrsBean::dts_IChsAppWDChgPower_FP(int32_t rmid)
{
    send_Ints(30055, {rmid});
}

void TKZIChsTrsBean::dts_IChsAppMoveStone_FP(int32_t rmid, QPoint srcpt, QPoint dstpt, int32_t pwchg)
{
    send_Ints(30056, {rmid, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y(), pwchg});
}

void TKZIChsTrsBean::dts_IChsAppAddMark_FP(int32_t rmid, QPoint srcpt, const QString &admk)
{
    TTENRONETTransActionRoot::do_SendTrs(
        30057, {QString::number(rmid), admk, QString::number(srcpt.x()), QString::number(srcpt.y())});
}

void TKZIChsTrsBean::dts_IChsAppClrMark_FP(int32_t rmid)
{
    send_Ints(30058, {rmid});
}

void TKZIChsTrsBean::dts_IChsAppEndFP_FP(int32_t rmid)
{
    send_Ints(30059, {rmid});
}

// ---- review: receivers

void TKZIChsTrsBean::dts_IChsRecSvCFP_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecCanDs();
}

void TKZIChsTrsBean::dts_IChsRecStartFP_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecBegin();
}

void TKZIChsTrsBean::dts_IChsRecBKOne_FP(int32_t rmid, int32_t stdx)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecStep(ICFP_BKONE, stdx);
}

void TKZIChsTrsBean::dts_IChsRecBK5_FP(int32_t rmid, int32_t stdx)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecStep(ICFP_BK5, stdx);
}

void TKZIChsTrsBean::dts_IChsRecBKST_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecStep(ICFP_BKST, 0);
}

void TKZIChsTrsBean::dts_IChsRecFDOne_FP(int32_t rmid, int32_t stdx)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecStep(ICFP_FDONE, stdx);
}

void TKZIChsTrsBean::dts_IChsRecFD5_FP(int32_t rmid, int32_t stdx)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecStep(ICFP_FD5, stdx);
}

void TKZIChsTrsBean::dts_IChsRecFDED_FP(int32_t rmid, int32_t stdx)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecStep(ICFP_FDED, stdx);
}

void TKZIChsTrsBean::dts_IChsRecStdyBgn_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecBgStudy();
}

void TKZIChsTrsBean::dts_IChsRecStdyOvr_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecEdStudy();
}

void TKZIChsTrsBean::dts_IChsRecSelDsChgUs_FP(int32_t rmid, const QString &usid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecSelChgUser(usid);
}

void TKZIChsTrsBean::dts_IChsRecWDChgPower_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecOwnDsPower();
}

void TKZIChsTrsBean::dts_IChsRecMoveStone_FP(int32_t rmid, QPoint srcpt, QPoint dstpt, int32_t pwchg)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecMoveStone(srcpt, dstpt, pwchg);
}

void TKZIChsTrsBean::dts_IChsRecAddMark_FP(int32_t rmid, QPoint srcpt, const QString &admk)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecAddMark(srcpt, admk);
}

void TKZIChsTrsBean::dts_IChsRecClrMark_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecClrMark();
}

void TKZIChsTrsBean::dts_IChsRecEndFP_FP(int32_t rmid)
{
    if (IICPlayRoom *rm = get_IChsGamePlayRoom(rmid))
        rm->fp_RecEnd();
}
