/*
 * Runs the room in which a viewer watches a relayed game on a board that can mirror the
 * commentator's. Network calls drive Mng_VRBoc, and the step it returns goes to show_GmVaryPage,
 * which picks the commentary page. The calls that move or mark the board are dropped while
 * follow() is false. The viewer's clicks work on the same board through its cli_ functions and two
 * menu actions. Its Mng_Mode is the shared state behind the buttons and the study step, so
 * set_BtnState has to run after the mode changes.
 */
#include "CFmCCVRBocLKOnRm.h"
#include "CGoRoomParts.h"

#include "CCChsNetStates.h"
#include "CKZCCSmallBDMng.h"
#include "CKZCCVRGmBocLkOnMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "ICChsBocRoomHost.h"
#include "ICChsPlayRoomHost.h"
#include "CCChsBtnSkins.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

TFmCCVRBocLKOnRm::TFmCCVRBocLKOnRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *bochost,
                                   ICCBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TFmCCVRBocPanes(aowner, host, bochost, boardhost, resmix, false)
{
    // The panel comes from the base constructor, so the board can only be made here. Refits that
    // the base has queued by then run from the event loop, when this pointer is set.
    Mng_VRBoc = std::make_unique<TKZCCVRGmBocLkOnMng>(Panel_BDBase, resmix, boardhost);
    // the viewers see the players' faces in the game information: the default one for both
    GoRoomParts::ini_PlayerPics(resmix, {}, {Image_RDFace, Image_BKFace}, nullptr, nullptr);
    Image_RDFace->show();
    Image_BKFace->show();
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Split_Bet->show();
    // The viewer's tabs in the normal type, not the main window's big one.
    PageControl1->setFont(tenroUi().SFT_NORM);
    Btn_RefreshWithRmOwner = CChsBtnSkins::crt_Btn(this, "Btn_RefreshWithRmOwner", tenroText("BOC_LKONCAP"));
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_RefreshWithRmOwner, tenroUi().SFT_BIG, false);
    Btn_RefreshWithRmOwner->setFixedHeight(24);
    Lay_NavRow->addWidget(Btn_RefreshWithRmOwner);
    PMnu_BocStatus = new QMenu(this);
    Mnu_SynVRGm = PMnu_BocStatus->addAction(tenroText("BOC_SYNBOCSTDY"));
    Mnu_QPStudy = PMnu_BocStatus->addAction(tenroText("BOC_LKONBOCHIS"));
    Mnu_SynVRGm->setCheckable(true);
    Mnu_QPStudy->setCheckable(true);
    // setChecked does not emit triggered, so ticking an action from code, here or in the handlers,
    // does not run its handler.
    Mnu_SynVRGm->setChecked(true);
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { Mnu_SynVRGmClick(); });
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { Mnu_QPStudyClick(); });
    // The menu's top left corner is put 68 pixels above the button's, so it opens upwards.
    connect(Btn_RefreshWithRmOwner, &TKZImgGdiBitBtn::clicked, this,
            [this] { PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68))); });
    // The order is a contract with Btn_StepClick, which gets only the index: Btn_goNext stands at
    // 3, and case 3 there steps forward. Moving an entry means moving its case too.
    TKZImgGdiBitBtn *nav[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    for (int i = 0; i < 6; ++i)
        connect(nav[i], &TKZImgGdiBitBtn::clicked, this, [this, i] { Btn_StepClick(i); });
    // Back and forward step again on a double click.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_VRBoc->to_PaintBoardCod(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { exit_Room(); });
    set_BtnState();
}

TFmCCVRBocLKOnRm::~TFmCCVRBocLKOnRm() = default;

bool TFmCCVRBocLKOnRm::follow() const
{
    return BocHost && BocHost->is_BocFollowStudy();
}

TKZCCBocGameBoard *TFmCCVRBocLKOnRm::gameBoard() const
{
    return Mng_VRBoc.get();
}

void TFmCCVRBocLKOnRm::refit_MainBoard()
{
    Mng_VRBoc->to_ResizeBdSize();
}

// The base asks this when it clears the commentator, to choose between the over and the pause
// caption.
bool TFmCCVRBocLKOnRm::is_BoardOver() const
{
    return Mng_VRBoc && Mng_VRBoc->Mng_Mode == TKZCCVRGmBocLkOnMng::BOCMD_OVER;
}

// A result of -1 makes Btn_RStudyClick open the record without a chosen step.
int32_t TFmCCVRBocLKOnRm::study_Step() const
{
    // In his own view the viewer studies the position he shows.
    return Mng_VRBoc && Mng_VRBoc->Mng_Mode == TKZCCVRGmBocLkOnMng::BOCMD_OWNVIEW ? Mng_VRBoc->get_NowStoneIndex() : -1;
}

void TFmCCVRBocLKOnRm::set_RoomNum(int32_t roomnum)
{
    TFmCCVRBocPanes::set_RoomNum(roomnum);
    Mng_VRBoc->Room_ID = roomnum;
    // The ban depends on the room number, so the permission that the constructor set is worked out
    // again here. Without a host chatting stays allowed.
    set_CanChat(!(Host && Host->is_InForbitChatRm(roomnum)));
}

void TFmCCVRBocLKOnRm::set_StoneSoundAffect(bool issd)
{
    Mng_VRBoc->set_IsPlaySound(issd);
}

void TFmCCVRBocLKOnRm::exit_Room()
{
    // The notice is sent before exit_Room2 queues the closing, while both room numbers can still
    // be read from this object.
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCBocNmUserAppExtRm(Relat_RMId, get_RoomNum());
    exit_Room2();
}

// ---- entry and the relayed game

void TFmCCVRBocLKOnRm::ini_FstSetInfo(const TCCBocRmState &st, const KZCC_GAMEINFO &gi)
{
    Relat_RMId = st.rlyrmid;
    set_RoomNum(st.rmid);
    set_GmInfo(gi);
    gm_now_mode = st.gmnowstatus;
    // The diagrams have to be stored before show_GmVaryPage below, which builds the first page
    // from this store.
    for (const TKZHanvoSmcDgm &d : st.bcsdgmlist)
        ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    Mng_Small->set_MngIniInfo(st.gmnowstatus, st.strec);
    // A viewer who may not follow gets empty lists in the last two places, and mode 16 is handed
    // over as 14. Other modes pass unchanged.
    if (follow())
        Mng_VRBoc->set_MngIniInfo(st.gmnowstatus != 1, st.bcmngmod, st.bcmngstidx, st.strec, st.bcstlist, st.mkrecd);
    else
        Mng_VRBoc->set_MngIniInfo(st.gmnowstatus != 1, st.bcmngmod == 16 ? 14 : st.bcmngmod, st.bcmngstidx, st.strec,
                                  {}, {});
    set_RmOwnerUser(Host && !st.bcmngid.isEmpty() ? Host->get_UserInfo_InAll(st.bcmngid) : nullptr);
    // For an owner id that is not empty this sets the owner again, now that the rows exist and his
    // can be moved to the top.
    add_userList(st.uslist, st.bcmngid);
    // show_GmVaryPage ignores negative steps, so -1 is raised to 0 to get a page at all. Forcing
    // draws it even if that step already counts as shown.
    show_GmVaryPage(std::max(0, Mng_VRBoc->Index_QPStep), true);
    set_BtnState();
    if (Host)
        Host->update_FormCaption();
}

// ---- following the commentator

void TFmCCVRBocLKOnRm::ntRc_BC_ChgMngMode(int32_t mode, int32_t stidx)
{
    if (!follow())
        return;
    Mng_VRBoc->rmw_change_mode(mode, stidx);
    // Not forced: if the new mode stays on the step already shown, the page and the blocks
    // appended to it are kept.
    show_GmVaryPage(Mng_VRBoc->Index_QPStep);
    set_BtnState();
}

void TFmCCVRBocLKOnRm::ntRc_BC_GoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    // A studied move changes the board only; the commentary page stays at its step.
    if (follow())
        Mng_VRBoc->rmw_sty_AddStone(srcx, srcy, dstx, dsty);
}

void TFmCCVRBocLKOnRm::ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar addchr)
{
    if (follow())
        Mng_VRBoc->rmw_sty_AddMark(posx, posy, addchr);
}

void TFmCCVRBocLKOnRm::ntRc_BC_ClrMark()
{
    if (follow())
        Mng_VRBoc->rmw_sty_ClearMark();
}

void TFmCCVRBocLKOnRm::ntRc_BC_Pres(int32_t stidx)
{
    // As in the other step calls, the board's answer decides the page, and a negative one leaves
    // the page as it is.
    if (follow())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Pres(stidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Pres5(int32_t stidx)
{
    if (follow())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Pres5(stidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Start()
{
    if (follow())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Start());
}

void TFmCCVRBocLKOnRm::ntRc_BC_Next(int32_t stidx)
{
    if (follow())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Next(stidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Next5(int32_t stidx)
{
    if (follow())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Next5(stidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_End(int32_t stidx)
{
    if (follow())
        show_GmVaryPage(Mng_VRBoc->rmw_go_End(stidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocPause()
{
    // This and the next call are obeyed even by a viewer who does not follow, since they concern
    // the room and not the board's position.
    Mng_VRBoc->RMW_MODE = TKZCCVRGmBocLkOnMng::BOCMD_LIVE;
    del_user(Usid_RmOwner);
    set_RmOwnerUser(nullptr);
}

void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocOver()
{
    Mng_VRBoc->RMW_MODE = TKZCCVRGmBocLkOnMng::BOCMD_OVER;
    del_user(Usid_RmOwner);
    set_RmOwnerUser(nullptr);
}

void TFmCCVRBocLKOnRm::ntRc_BC_UsCminCtnMng(const QString &usid)
{
    // An id the host cannot resolve is ignored, as a row needs the full user data.
    if (const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(usid) : nullptr)
        add_user(*u, true);
}

// ---- the viewer's own view

void TFmCCVRBocLKOnRm::Btn_StepClick(int32_t which)
{
    int32_t s = -1;
    switch (which) {
    case 0: s = Mng_VRBoc->cli_go_Start(); break;
    case 1: s = Mng_VRBoc->cli_go_Pres5(); break;
    case 2: s = Mng_VRBoc->cli_go_Pres(); break;
    case 3: s = Mng_VRBoc->cli_go_Next(); break;
    case 4: s = Mng_VRBoc->cli_go_Next5(); break;
    case 5: s = Mng_VRBoc->cli_go_End(); break;
    default: return;
    }
    show_GmVaryPage(s);
}

void TFmCCVRBocLKOnRm::Mnu_SynVRGmClick()
{
    // A checkable action has already flipped its own tick when this runs. If the board refuses,
    // the tick is therefore set again from the mode that still holds.
    if (Mng_VRBoc->to_RefreshWithTeacher()) {
        Mnu_SynVRGm->setChecked(true);
        Mnu_QPStudy->setChecked(false);
        set_BtnState();
        show_GmVaryPage(Mng_VRBoc->Index_QPStep);
    } else {
        Mnu_SynVRGm->setChecked(Mng_VRBoc->Mng_Mode != TKZCCVRGmBocLkOnMng::BOCMD_OWNVIEW);
    }
}

void TFmCCVRBocLKOnRm::Mnu_QPStudyClick()
{
    // The reverse of Mnu_SynVRGmClick: the two actions are in no action group, so the ticks are
    // kept opposite by hand.
    if (Mng_VRBoc->to_LkOnGmQPMode()) {
        Mnu_QPStudy->setChecked(true);
        Mnu_SynVRGm->setChecked(false);
        set_BtnState();
        show_GmVaryPage(Mng_VRBoc->Index_QPStep);
    } else {
        Mnu_QPStudy->setChecked(Mng_VRBoc->Mng_Mode == TKZCCVRGmBocLkOnMng::BOCMD_OWNVIEW);
    }
}

void TFmCCVRBocLKOnRm::set_BtnState()
{
    const int32_t m = Mng_VRBoc->Mng_Mode;
    const bool own = m == TKZCCVRGmBocLkOnMng::BOCMD_OWNVIEW;
    // Stepping belongs to the viewer's own view alone; in the other modes the six buttons are
    // greyed.
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->setEnabled(own);
    const bool on = m != TKZCCVRGmBocLkOnMng::BOCMD_NONE;
    Btn_RefreshWithRmOwner->setEnabled(on);
    Btn_RStudy->setEnabled(on);
}
