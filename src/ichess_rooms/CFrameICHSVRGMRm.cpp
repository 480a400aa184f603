/*
 * Joins the console shared by the game rooms to a chess board. The constructor hands the base its
 * look and builds the board manager on Panel_LeftBase; from then on the base's brd_ calls are
 * passed to that manager and its host_ calls to the main window. Moves travel the other way: the
 * manager reports a keyed move through on_MoveKeyed, and the frame sends it on. A room entered
 * again comes in through ini_VRGmInfo, which restores the console first and the moves after it.
 */
#include "CFrameICHSVRGMRm.h"

#include "CKZICVRGmMng.h"
#include "IICBocRoomHost.h"

#include <QDialog>
#include <QLineEdit>
#include "CKZImgGdiBitBtn.h"
#include <QTimer>

namespace frameicvrgm {
// Evaluated as an argument of the base constructor, before the members of the frame exist, so it
// is a free function that uses nothing of the frame.
TVRGmRoomLook chessLook()
{
    TVRGmRoomLook l;
    l.whiteFirst = true;
    l.stepTime = true;
    l.elapsedClocks = true;
    l.bkNameObj = "Edit_BkName";
    l.titleKey = "ROOM_ICFMTVRGM";
    l.titleWhiteFirst = false;
    l.codSkin = TVRGmRoomLook::CodSmallB;
    return l;
}
} // namespace frameicvrgm

TFrameICHSVRGMRm::TFrameICHSVRGMRm(QWidget *aowner, IICBocRoomHost *host, IICBoardHost *boardhost,
                                   TTenroResourceMIX *resmix)
    : TFrameVRGmRoomBase(aowner, frameicvrgm::chessLook(), resmix), Host(host), BoardHost(boardhost)
{
    setObjectName(QStringLiteral("TFrameICHSVRGMRm"));
    Edit_BkName = Edit_BKName;
    Label_BkFaceId = Label_BKFace;
    Mng_VirGm = std::make_unique<TKZICVRGmMng>(Panel_LeftBase, ResMix, BoardHost);
    // The callback keeps a bare this; that holds because the frame owns the manager and drops it
    // in its own destructor.
    Mng_VirGm->on_MoveKeyed = [this](int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t bg) {
        dts_NSdGoStone(sx, sy, dx, dy, bg);
    };
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_StudyClick(); });
    upd_OpeBtnState();
}

TFrameICHSVRGMRm::~TFrameICHSVRGMRm()
{
    // The board draws on Panel_LeftBase: gone before the widgets.
    Timer_Gm->stop();
    Mng_VirGm.reset();
}

// ---------------------------------------------------------------- frame operations

void TFrameICHSVRGMRm::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    Mng_VirGm->to_ResizeBdSize();
}

void TFrameICHSVRGMRm::set_StoneSoundAffect(bool issd)
{
    Mng_VirGm->set_StoneSoundAffect(issd);
}

// ---------------------------------------------------------------- set-up

void TFrameICHSVRGMRm::ini_VRGmInfo(const QString &wtname, const QString &wtfcid, const QString &wtlevel,
                                    const QString &bkname, const QString &bkfcid, const QString &bklevel,
                                    const QString &gmname, int32_t lmtm, int32_t lmstptm, int32_t lmsec, int32_t secct,
                                    const QString &gmotherinfo, int32_t gmstmod, bool qpsvd, const QString &gmresult,
                                    const QString &aubocusid, int32_t wttm, int32_t wtsct, int32_t bktm, int32_t bksct,
                                    const QList<KZIC_MOVPOS> &strec)
{
    TVRGmReturnState st;
    st.wtname = wtname;
    st.wtfcid = wtfcid;
    st.wtlevel = wtlevel;
    st.bkname = bkname;
    st.bkfcid = bkfcid;
    st.bklevel = bklevel;
    st.gmname = gmname;
    st.lmtm = lmtm;
    st.lmsec = lmsec;
    st.secct = secct;
    st.gmotherinfo = gmotherinfo;
    st.gmstmod = gmstmod;
    st.qpsvd = qpsvd;
    st.gmresult = gmresult;
    st.aubocusid = aubocusid;
    st.wttm = wttm;
    st.wtsct = wtsct;
    st.bktm = bktm;
    st.bksct = bksct;
    // The return state is not given the step limit, so the field and LmtStpTm_Rule are set here by
    // hand, before take_ReturnState runs.
    Edit_LmtStpTM->setText(QString::number(lmstptm));
    LmtStpTm_Rule = lmstptm;
    take_ReturnState(st);
    // While the game is still being prepared there is nothing to replay: strec is left aside and
    // resume_Game is not called.
    if (GM_Mode == MD_INFO)
        return;
    Mng_VirGm->set_MngIniInfo(true, strec);
    resume_Game();
}

// ---------------------------------------------------------------- the board

bool TFrameICHSVRGMRm::brd_IsBlackTurn() const
{
    return !Mng_VirGm->is_WhiteStTurn();
}

void TFrameICHSVRGMRm::brd_SetPlaying(bool on)
{
    if (on)
        Mng_VirGm->set_GmStart();
    else
        Mng_VirGm->set_GmOver();
}

bool TFrameICHSVRGMRm::brd_TakeBack()
{
    return Mng_VirGm->goBack_OneStep();
}

int32_t TFrameICHSVRGMRm::brd_NowStoneIndex() const
{
    return Mng_VirGm->get_NowStoneIndex();
}

void TFrameICHSVRGMRm::brd_SetRoom(int32_t roomnum)
{
    Mng_VirGm->Room_ID = roomnum;
}

void TFrameICHSVRGMRm::brd_PaintCod()
{
    // The manager is there only from its creation in the constructor until the reset in the
    // destructor; a paint or resize call outside that span must do nothing.
    if (Mng_VirGm)
        Mng_VirGm->to_PaintBoardCod();
}

void TFrameICHSVRGMRm::brd_Resize()
{
    if (Mng_VirGm)
        Mng_VirGm->to_ResizeBdSize();
}

// ---------------------------------------------------------------- the main window

int TFrameICHSVRGMRm::host_ModalDlg(QDialog *dlg)
{
    // Without a host the dialog runs its own loop; the caller gets the dialog's result code from
    // exec in that case.
    return Host ? Host->show_ModalDlg(dlg) : dlg->exec();
}

void TFrameICHSVRGMRm::host_CaptionChanged()
{
    if (Host)
        Host->update_FormCaption();
}

void TFrameICHSVRGMRm::host_CloseTab()
{
    if (!Host)
        return;
    // Full screen is left while the tab still exists, and the call is made only when the window is
    // in that mode.
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    // Closed later from the event loop: this call may come from the room's own menu.
    Host->post_CloseBocRoom(get_RoomNum());
}
