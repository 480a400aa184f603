// The chess game's requests: information, start, moves, take-backs, comments, result, record,
// authorisation, leaving; the study.
#include "CFrameICHSVRGMRm.h"
#include "CDlgIChsQPStudy.h"
#include "CKZICQiPu.h"
#include "CKZICVRGmMng.h"
#include "CKZIChsTrsBean.h"
#include "CTenroContext.h"
#include "IICBocRoomHost.h"

#include <QLineEdit>
#include <QTimer>

void TFrameICHSVRGMRm::snd_GmInfo(const TVRGmInfoInput &in)
{
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_ICAppUPVRGmInfo(get_RoomNum(), in.wtname, in.wtface, in.wtlevel, in.bkname, in.bkface, in.bklevel,
                               in.gmname, in.lmtm, in.stptm, in.lmsec, in.secct, in.memo);
    // The limit is taken over when the request goes out, without waiting for the answer that
    // reaches rcv_GmInfo. ini_VRGmInfo sets the same field for a room entered again.
    LmtStpTm_Rule = in.stptm;
}

// These requests carry nothing but the room number, so one switch serves them; a request without a
// case here would be dropped silently.
void TFrameICHSVRGMRm::snd_RoomReq(TVRGmReq req)
{
    TKZIChsTrsBean *b = ichsTrsBean();
    if (!b)
        return;
    const int32_t rm = get_RoomNum();
    switch (req) {
    case TVRGmReq::Start: b->dts_ICAppVRGmStart(rm); break;
    case TVRGmReq::TakeBack: b->dts_ICAppVRGmPst(rm); break;
    case TVRGmReq::SaveQP: b->dts_ICAppVRGmSvQP(rm); break;
    case TVRGmReq::ExitKeep: b->dts_ICAppVRGmExtRmMtRm(rm); break;
    case TVRGmReq::ExitDelete: b->dts_ICAppVRGmExtRmDelRm(rm); break;
    }
}

void TFrameICHSVRGMRm::dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    // The lambda captures by reference, so send_Move has to run it before this method returns. The
    // four clock values are read when it runs, not when the move was keyed, so a change send_Move
    // makes to them beforehand goes out with the move.
    send_Move([&] {
        if (TKZIChsTrsBean *b = ichsTrsBean())
            b->dts_ICAppVRGmGoSt(get_RoomNum(), srcx, srcy, dstx, dsty, bgchg, LmtTm_WT, LmtSct_WT, LmtTm_BK,
                                 LmtSct_BK);
    });
}

void TFrameICHSVRGMRm::snd_MidInfo(int32_t stidx, const QString &text)
{
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_ICAppVRGmMidInfo(get_RoomNum(), stidx, text);
}

void TFrameICHSVRGMRm::snd_GmOver(const QString &text, int32_t result)
{
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_ICAppVRGmOver(get_RoomNum(), text, QString(), result);
}

void TFrameICHSVRGMRm::snd_AuthBocUser(const QString &usid)
{
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_ICAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

// ---------------------------------------------------------------- study

void TFrameICHSVRGMRm::Btn_StudyClick()
{
    if (!Host)
        return;
    // A study window already up is left as the operator has it.
    if (const TDlgIChsQPStudy *d = Host->get_IChsStudyDlg(); d && d->isVisible())
        return;
    // A fresh record is filled for the study, starting with initial_sgf so that it cannot undo the
    // fields set below. Player names come from the stored members, while levels and the game name
    // are whatever the edit fields show at the click.
    TKZICQiPu rec;
    rec.initial_sgf();
    rec.game_white = UserNm_WT;
    rec.game_black = UserNm_BK;
    rec.game_whitelevel = Edit_WTLevel->text();
    rec.game_blacklevel = Edit_BKLevel->text();
    rec.game_name = Edit_GMName->text();
    rec.set_StepList(&Mng_VirGm->the_board->play_history.stone_movs);
    // The size of stone_id is read last, once set_StepList has put the moves into the record.
    Host->toShowStudyDlg_IC(rec, get_RoomNum(), false, int32_t(rec.stone_id.size()));
}
