/*
 * Binds the shared game console to a Chinese-chess board and to the request handler of the play
 * room's host. The brd_ overrides pass the console's board actions to Mng_VirGm, the snd_
 * overrides turn its requests into bean calls carrying the room number, and the host_ overrides
 * reach the main window. A move made on the board comes back through on_GoStone to dts_NSdGoStone,
 * which sends it with both sides' clocks. A running game enters through the TCCVRGmState overload
 * of ini_VRGmInfo: texts and clocks first, then the moves, then the resume. Red is carried in the
 * console's white fields throughout.
 */
#include "CFrameCCHSVRGMRm.h"

#include "CCChsNetStates.h"
#include "CDlgCChsQPStudy.h"
#include "CDlgEditGmTime.h"
#include "CKZCCQiPu.h"
#include "CKZCCVRGmMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICChsBocRoomHost.h"
#include "ICChsPlayRoomHost.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include "CKZImgGdiBitBtn.h"
#include <QTimer>

namespace cframeccvrgm {
// Red's texts and edit style go into the console's white slots (wtInfoKey, wtWinKey, wtEditStyle),
// so the base needs no notion of red.
TVRGmRoomLook cchessLook()
{
    TVRGmRoomLook l;
    l.whiteFirst = true;
    l.stepTime = true;
    l.bkNameObj = "Edit_BkName";
    l.titleKey = "ROOM_CCFMTVRGM";
    l.titleWhiteFirst = false;
    l.wtInfoKey = "VRGM_RDBSINFO";
    l.wtWinKey = "VRGM_RESTRDWIN";
    l.wtEditStyle = EDTM_STYLE_RDBK;
    l.normalColumn = true;
    l.codSkin = TVRGmRoomLook::CodSmallA;
    return l;
}
} // namespace cframeccvrgm

TFrameCCHSVRGMRm::TFrameCCHSVRGMRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *vrhost,
                                   ICCBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TFrameVRGmRoomBase(aowner, cframeccvrgm::cchessLook(), resmix), Host(host), VRHost(vrhost)
{
    // Second names for widgets the base constructor has already made, not new widgets: a change
    // through either name shows in both, and ownership stays where it was.
    Edit_RDName = Edit_WTName;
    Edit_RDFace = Edit_WTFace;
    Edit_RDLevel = Edit_WTLevel;
    Edit_BkName = Edit_BKName;
    Label_BkFaceId = Label_BKFace;
    Label_RDUserName = Label_WTUserName;
    SShp_RDMTTime = SShp_WTMTTime;
    SShp_RDSecCT = SShp_WTSecCT;
    Mng_VirGm = std::make_unique<TKZCCVRGmMng>(Panel_LeftBase, resmix, boardhost);
    // Capturing this is sound because the room owns the manager and resets it in its own
    // destructor, so the callback cannot outlive the room.
    Mng_VirGm->on_GoStone = [this](int32_t a, int32_t b, int32_t c, int32_t d) { dts_NSdGoStone(a, b, c, d); };
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_StudyClick(); });
    upd_OpeBtnState();
}

TFrameCCHSVRGMRm::~TFrameCCHSVRGMRm()
{
    // The board draws on Panel_LeftBase: gone before the widgets.
    Timer_Gm->stop();
    Mng_VirGm.reset();
}

TKZCChsTrsBean *TFrameCCHSVRGMRm::bean() const
{
    // Null without a host. Each request below tests the result, so a room with no handler sends
    // nothing.
    return Host ? Host->cchsTrsBean() : nullptr;
}

// ---- frame

void TFrameCCHSVRGMRm::reset_GoImg(TTenroResourceMIX *)
{
    // The resource argument is not used here: the manager was given its resources when it was
    // constructed.
    Mng_VirGm->to_ResizeBdSize();
}

void TFrameCCHSVRGMRm::set_StoneSoundAffect(bool issd)
{
    Mng_VirGm->set_IsPlaySound(issd);
}

// ---- entering

void TFrameCCHSVRGMRm::ini_VRGmInfo(const QString &rmdsc)
{
    TFrameVRGmRoomBase::ini_VRGmInfo(rmdsc);
    upd_OpeBtnState();
}

// Red's values go to the white fields, for example rdtm to wttm and rdsct to wtsct, so that
// take_ReturnState can work without knowing the game.
void TFrameCCHSVRGMRm::ini_VRGmInfo(const TCCVRGmState &st)
{
    TVRGmReturnState rs;
    rs.wtname = st.rdname;
    rs.wtfcid = st.rdfcid;
    rs.wtlevel = st.rdlevel;
    rs.bkname = st.bkname;
    rs.bkfcid = st.bkfcid;
    rs.bklevel = st.bklevel;
    rs.gmname = st.gmname;
    rs.lmtm = st.lmtm;
    rs.lmsec = st.lmsec;
    rs.secct = st.secct;
    rs.gmotherinfo = st.gmotherinfo;
    rs.gmresult = st.gmresult;
    rs.gmstmod = st.gmstmod;
    rs.qpsvd = st.qpsvd;
    rs.aubocusid = st.aubocusid;
    rs.wttm = st.rdtm;
    rs.wtsct = st.rdsct;
    rs.bktm = st.bktm;
    rs.bksct = st.bksct;
    // The time per move is not among the fields copied to rs, so its edit box and the rule are set
    // here, before the base takes the rest.
    Edit_LmtStpTM->setText(QString::number(st.lmstptm));
    LmtStpTm_Rule = st.lmstptm;
    take_ReturnState(rs);
    // The other information, and the result on a line of its own; what the server kept is shown
    // whole, the length limit being the operator's typing.
    QString other = st.gmotherinfo;
    if (!st.gmresult.isEmpty())
        other += QLatin1Char('\n') + st.gmresult;
    {
        // Change handlers of the memo do not run for this text. The blocker ends with the inner
        // block, so the operator's typing is handled again right after it.
        const QSignalBlocker whole(Memo_OtherInfo);
        Memo_OtherInfo->setPlainText(other);
    }
    // A game still being prepared has no moves to load and no play to resume.
    if (GM_Mode == VRGM_PREPARE)
        return;
    // The moves must be on the board before the game resumes, since brd_IsBlackTurn and
    // brd_NowStoneIndex answer from the board.
    Mng_VirGm->set_MngIniInfo(true, st.strec);
    resume_Game();
}

// ---- the board

bool TFrameCCHSVRGMRm::brd_IsBlackTurn() const
{
    return !Mng_VirGm->is_RedStTurn();
}

void TFrameCCHSVRGMRm::brd_SetPlaying(bool on)
{
    if (on)
        Mng_VirGm->set_GmStart();
    else
        Mng_VirGm->set_GmOver();
}

bool TFrameCCHSVRGMRm::brd_TakeBack()
{
    return Mng_VirGm->goBack_OneStep();
}

int32_t TFrameCCHSVRGMRm::brd_NowStoneIndex() const
{
    return Mng_VirGm->get_NowStoneIndex();
}

void TFrameCCHSVRGMRm::brd_SetRoom(int32_t roomnum)
{
    Mng_VirGm->Room_ID = roomnum;
}

void TFrameCCHSVRGMRm::brd_PaintCod()
{
    // The manager is null until the constructor body makes it and again once the destructor has
    // reset it; a paint or resize call at such a time does nothing.
    if (Mng_VirGm)
        Mng_VirGm->to_PaintBoardCod();
}

void TFrameCCHSVRGMRm::brd_Resize()
{
    if (Mng_VirGm)
        Mng_VirGm->to_ResizeBdSize();
}

// ---- the requests

void TFrameCCHSVRGMRm::snd_GmInfo(const TVRGmInfoInput &in)
{
    KZCC_GAMEINFO gi;
    gi.gm_name = in.gmname;
    gi.rd_name = in.wtname;
    gi.rd_faceid = in.wtface;
    gi.rd_level = in.wtlevel;
    gi.bk_name = in.bkname;
    gi.bk_faceid = in.bkface;
    gi.bk_level = in.bklevel;
    gi.gm_otherinfo = in.memo;
    gi.gm_lmttm = in.lmtm;
    gi.gm_stplmtm = in.stptm;
    gi.gm_lmtsec = in.lmsec;
    gi.gm_lmtsecct = in.secct;
    if (TKZCChsTrsBean *b = bean())
        b->dts_CCAppUPVRGmInfo(get_RoomNum(), gi);
    // Taken at once from what the operator entered, not from the server's answer.
    LmtStpTm_Rule = in.stptm;
}

void TFrameCCHSVRGMRm::snd_RoomReq(TVRGmReq req)
{
    TKZCChsTrsBean *b = bean();
    if (!b)
        return;
    const int32_t rm = get_RoomNum();
    switch (req) {
    case TVRGmReq::Start: b->dts_CCAppVRGmStart(rm); break;
    case TVRGmReq::TakeBack: b->dts_CCAppVRGmPst(rm); break;
    case TVRGmReq::SaveQP: b->dts_CCAppVRGmSvQP(rm); break;
    case TVRGmReq::ExitKeep: b->dts_CCAppVRGmExtRmMtRm(rm); break;
    case TVRGmReq::ExitDelete: b->dts_CCAppVRGmExtRmDelRm(rm); break;
    }
}

void TFrameCCHSVRGMRm::dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    // The lambda holds the coordinates by reference, so send_Move has to run it before returning
    // and must not store it. The clocks are members read when the lambda runs, so a change
    // send_Move makes to them beforehand is sent too.
    send_Move([&] {
        if (TKZCChsTrsBean *b = bean())
            b->dts_CCAppVRGmGoSt(get_RoomNum(), srcx, srcy, dstx, dsty, LmtTm_RD, LmtSct_RD, LmtTm_BK, LmtSct_BK);
    });
}

void TFrameCCHSVRGMRm::snd_MidInfo(int32_t stidx, const QString &text)
{
    if (TKZCChsTrsBean *b = bean())
        b->dts_CCAppVRGmMidInfo(get_RoomNum(), stidx, text);
}

void TFrameCCHSVRGMRm::snd_GmOver(const QString &text, int32_t result)
{
    if (TKZCChsTrsBean *b = bean())
        b->dts_CCAppVRGmOver(get_RoomNum(), text, QString(), result);
}

void TFrameCCHSVRGMRm::snd_AuthBocUser(const QString &usid)
{
    if (TKZCChsTrsBean *b = bean())
        b->dts_CCAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

// ---- the main window

int TFrameCCHSVRGMRm::host_ModalDlg(QDialog *dlg)
{
    // With no host the dialog is not shown and the answer is 2, which is neither QDialog::Rejected
    // (0) nor QDialog::Accepted (1).
    return VRHost ? VRHost->show_ModalDlg(dlg) : 2;
}

void TFrameCCHSVRGMRm::host_CaptionChanged()
{
    if (Host)
        Host->update_FormCaption();
}

void TFrameCCHSVRGMRm::host_CloseTab()
{
    // Full screen is left first, while the tab still exists.
    ICChsBocRoomHost *bh = VRHost;
    if (bh && bh->is_FullScreen())
        bh->opt_FullScreen();
    // Closed from the event loop: the caller may still be inside this room.
    const int32_t num = get_RoomNum();
    // The host pointer and room number are captured by value, so the lambda reads no member of the
    // room. With this as context, Qt drops the call if the room is destroyed before it runs.
    QTimer::singleShot(0, this, [bh, num] {
        if (bh)
            bh->close_RoomNoExit(num);
    });
}

void TFrameCCHSVRGMRm::show_MsgText(const QString &text) const
{
    if (Host)
        Host->Show_KZFMsgDlg(text);
}

bool TFrameCCHSVRGMRm::ask_Sure(const char *key)
{
    // Without a host nobody can be asked, which counts as a no.
    return Host && Host->ask_Query(tenroText("CAP_EXITROOM"), tenroText(key));
}

QString TFrameCCHSVRGMRm::get_OwnNickname() const
{
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    return me ? me->user_nickname : QString();
}

// ---- study

void TFrameCCHSVRGMRm::Btn_StudyClick()
{
    if (!Host)
        return;
    // A study window already up is left as the operator has it.
    if (const TDlgCChsQPStudy *d = Host->get_CChsStudyDlg(); d && d->isVisible())
        return;
    TKZCCQiPu qp;
    qp.initial_sgf();
    qp.game_red = UserNm_RD;
    qp.game_black = UserNm_BK;
    qp.game_redlevel = Edit_RDLevel->text();
    qp.game_blacklevel = Edit_BKLevel->text();
    qp.game_name = Edit_GMName->text();
    // The steps come from the board's own history, so the study gets the moves actually played on
    // it.
    qp.set_StepList(&Mng_VirGm->the_board->play_history.stone_movs);
    Host->toShowStudyDlg_CC(qp, get_RoomNum(), false, 0, -1);
}
