// The Go game's requests: information, start, stones, passes, take-backs, comments, result,
// record, authorisation, leaving; the study and the move numbers.
#include "CFrameVitrualGMRoom.h"
#include "CDialogGameLookOn.h"
#include "CTENROVRGmMng.h"
#include "CTenroContext.h"
#include "CTenroTrsBean.h"
#include "IGoVRGmRoomHost.h"

#include <QLineEdit>
#include <QTimer>

// Black's extra stones are read here from Edit_BKYet, since the input record does not carry them;
// the trimmed text is passed on as typed, without a check that it is a number.
void TFrameVitrualGMRoom::snd_GmInfo(const TVRGmInfoInput &in)
{
    goTrsBean()->dts_GOAppUPVRGmInfo(get_RoomNum(), in.bkname, in.bkface, in.bklevel, in.wtname, in.wtface, in.wtlevel,
                                     in.gmname, in.lmtm, in.lmsec, in.secct, Edit_BKYet->text().trimmed(), in.memo);
}

// The room number is read once for whichever request follows. There is no default branch, so a
// value not listed here sends nothing.
void TFrameVitrualGMRoom::snd_RoomReq(TVRGmReq req)
{
    TTenroTrsBean *b = goTrsBean();
    const int32_t rm = get_RoomNum();
    switch (req) {
    case TVRGmReq::Start: b->dts_GOAppVRGmStart(rm); break;
    case TVRGmReq::TakeBack: b->dts_GOAppVRGmRegOne(rm); break;
    case TVRGmReq::SaveQP: b->dts_GOAppVRGmSvQP(rm); break;
    case TVRGmReq::ExitKeep: b->dts_GOAppVRGmExtRmMtRm(rm); break;
    case TVRGmReq::ExitDelete: b->dts_GOAppVRGmExtRmDelRm(rm); break;
    }
}

void TFrameVitrualGMRoom::dts_NSdGoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    // The lambda captures by reference, so the clock fields are read when send_Move runs it. It
    // must not be kept after this call, because posx, posy and stcol end with it.
    send_Move([&] {
        goTrsBean()->dts_GOAppVRGmGoSt(get_RoomNum(), stcol, posx, posy, LmtTm_BK, LmtSct_BK, LmtTm_WT, LmtSct_WT);
    });
}

void TFrameVitrualGMRoom::Btn_PassOneClick()
{
    // go_PassOne does not tell whether it passed, so this test keeps a pass request from going out
    // when no game runs.
    if (!VirGm_Mng->is_InGaming())
        return;
    // The board passes first because go_PassOne turns Is_BlackTurn over; the clock's turn is
    // updated after that.
    VirGm_Mng->go_PassOne();
    goTrsBean()->dts_GOAppVRGmPst(get_RoomNum());
    upd_GmTimeTurn();
}

void TFrameVitrualGMRoom::snd_MidInfo(int32_t stidx, const QString &text)
{
    goTrsBean()->dts_GOAppVRGmMidInfo(get_RoomNum(), stidx, text);
}

void TFrameVitrualGMRoom::snd_GmOver(const QString &text, int32_t result)
{
    goTrsBean()->dts_GOAppVRGmOver(get_RoomNum(), text, QString(), result);
}

void TFrameVitrualGMRoom::snd_AuthBocUser(const QString &usid)
{
    goTrsBean()->dts_GOAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

// ---------------------------------------------------------------- study and board aids

void TFrameVitrualGMRoom::Btn_StudyClick()
{
    std::unique_ptr<TTenroSGFInfo> rec = VirGm_Mng->get_NowQPObj();
    if (!rec || !Host)
        return;
    // A study window already up is left as the operator has it.
    if (const TDialogGameLookOn *d = Host->get_GoStudyDlg(); d && d->isVisible())
        return;
    // get_NowQPObj fills in the board size and the moves but no players, so the names must be set
    // before create_SgfString writes the record out.
    rec->game_black = UserNm_BK;
    rec->game_white = UserNm_WT;
    // The levels too, so the study names the players as the room does.
    rec->game_blacklevel = UserLv_BK;
    rec->game_whitelevel = UserLv_WT;
    Host->toShowStudyDlg_Go(rec->create_SgfString(), get_RoomNum(), false, int32_t(rec->stone_id.size()));
}

void TFrameVitrualGMRoom::Btn_ShowNumClick()
{
    if (VirGm_Mng->is_InGaming())
        VirGm_Mng->to_paintNum();
}
