/*
 * Runs the operator's console for a relayed Go game by joining the shared console base to a Go
 * board manager and a main-window host. The base drives the game and calls down through the brd_
 * and host_ overrides, which mostly forward to VirGm_Mng or Host. Stones played on the board
 * travel the other way, through the on_GoStone callback. The board exists only from the
 * constructor's body until the destructor resets it.
 */
#include "CFrameVitrualGMRoom.h"

#include "CTENROVRGmMng.h"
#include "IGoVRGmRoomHost.h"

#include <QDialog>
#include <QLineEdit>
#include "CKZImgGdiBitBtn.h"
#include <QTimer>

namespace framevrgm_detail {
// Fields not set here keep their defaults: stepTime stays false, so the console has Edit_BKYet
// rather than Edit_LmtStpTM.
TVRGmRoomLook goLook()
{
    TVRGmRoomLook l;
    l.passAndNumbers = true;
    l.titleKey = "ROOM_GOFMTVRGM";
    return l;
}
} // namespace framevrgm_detail

TFrameVitrualGMRoom::TFrameVitrualGMRoom(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost,
                                         TTenroResourceMIX *resmix)
    : TFrameVRGmRoomBase(aowner, framevrgm_detail::goLook(), resmix), Host(host), BoardHost(boardhost)
{
    setObjectName(QStringLiteral("TFrameVitrualGMRoom"));
    Label_FaceID = Label_BKFace;
    // Must follow the base constructor, which supplies Panel_LeftBase and ResMix; 19 is the board
    // size.
    VirGm_Mng = std::make_unique<TTENROVRGmMng>(Panel_LeftBase, 19, ResMix, BoardHost);
    VirGm_Mng->on_GoStone = [this](int32_t x, int32_t y, int32_t col) { dts_NSdGoStone(x, y, col); };
    connect(Btn_PassOne, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_PassOneClick(); });
    connect(Btn_ShowNum, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ShowNumClick(); });
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_StudyClick(); });
    upd_OpeBtnState();
}

TFrameVitrualGMRoom::~TFrameVitrualGMRoom()
{
    // The board draws on Panel_LeftBase: gone before the widgets.
    Timer_Gm->stop();
    // reset() nulls the pointer before deleting the board, so a paint or resize request arriving
    // meanwhile stops at the null checks in brd_PaintCod and brd_Resize.
    VirGm_Mng.reset();
}

// ---------------------------------------------------------------- frame operations

void TFrameVitrualGMRoom::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    VirGm_Mng->reset_GoImg(resmix);
}

void TFrameVitrualGMRoom::set_StoneSoundAffect(bool issd)
{
    VirGm_Mng->Is_SoundPlay = issd;
}

// ---------------------------------------------------------------- set-up

void TFrameVitrualGMRoom::ini_VRGmInfo(const TGoVRGmIniInfo &info)
{
    TVRGmReturnState st;
    st.bkname = info.bkname;
    st.bkfcid = info.bkfcid;
    st.bklevel = info.bklevel;
    st.wtname = info.wtname;
    st.wtfcid = info.wtfcid;
    st.wtlevel = info.wtlevel;
    st.gmname = info.gmname;
    st.gmotherinfo = info.gmotherinfo;
    st.gmresult = info.gmresult;
    st.aubocusid = info.aubocusid;
    st.lmtm = info.lmtm;
    st.lmsec = info.lmsec;
    st.secct = info.secct;
    st.gmstmod = info.gmstmod;
    st.qpsvd = info.qpsvd;
    st.bktm = info.bktm;
    st.bksct = info.bksct;
    st.wttm = info.wttm;
    st.wtsct = info.wtsct;
    Edit_BKYet->setText(info.bkyet);
    take_ReturnState(st);
    // GM_Mode is tested only after the returned state has been taken over. A room still in
    // preparation has no stones to restore and no clocks to resume.
    if (GM_Mode == VRGM_PREPARE) {
        VirGm_Mng->set_GmOver();
        return;
    }
    // The stones go in before the game resumes, because brd_IsBlackTurn answers from the board.
    VirGm_Mng->ini_StonesInfo(info.strec);
    resume_Game();
}

// ---------------------------------------------------------------- the board

bool TFrameVitrualGMRoom::brd_IsBlackTurn() const
{
    return VirGm_Mng->is_BlackStTurn();
}

void TFrameVitrualGMRoom::brd_SetPlaying(bool on)
{
    if (on)
        VirGm_Mng->set_GmStart();
    else
        VirGm_Mng->set_GmOver();
}

bool TFrameVitrualGMRoom::brd_TakeBack()
{
    // Only a result of 1 counts as a move taken back; any other value is reported as false.
    return VirGm_Mng->game_Regret() == 1;
}

int32_t TFrameVitrualGMRoom::brd_NowStoneIndex() const
{
    return VirGm_Mng->get_NowStoneIndex();
}

void TFrameVitrualGMRoom::brd_SetRoom(int32_t roomnum)
{
    VirGm_Mng->Room_ID = roomnum;
}

void TFrameVitrualGMRoom::brd_PaintCod()
{
    // The base can ask for painting while no board exists.
    if (VirGm_Mng)
        VirGm_Mng->draw_boardcod();
}

void TFrameVitrualGMRoom::brd_Resize()
{
    if (VirGm_Mng)
        VirGm_Mng->set_Resize();
}

// ---------------------------------------------------------------- the main window

int TFrameVitrualGMRoom::host_ModalDlg(QDialog *dlg)
{
    // Without a host the dialog runs its own modal loop; both ways return its result code.
    return Host ? Host->show_ModalDlg(dlg) : dlg->exec();
}

void TFrameVitrualGMRoom::host_CaptionChanged()
{
    if (Host)
        Host->update_FormCaption();
}

void TFrameVitrualGMRoom::host_CloseTab()
{
    if (!Host)
        return;
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    // The request names the room by number, not by pointer.
    Host->post_CloseRoom(get_RoomNum());
}
