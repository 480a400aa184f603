/*
 * Runs an onlooker's broadcast room, whose big board is driven either by the commentator's relayed
 * actions or by the onlooker's own steps through the record. The constructor builds the board, the
 * navigation bar and the menu that switches between the two; ini_FstSetInfo then loads the game,
 * the stored diagrams and the commentator. Relayed steps pass follows(), move Mng_VRBoc, and give
 * the index it returns to show_GmVaryPage, so the comments match the position. The board's
 * Mng_Mode decides which buttons work, while its RMW_MODE picks the label text when there is no
 * commentator.
 */
#include "CFmICVRBocLKOnRm.h"

#include "CKZICSmallBDMng.h"
#include "CKZICVRGmBocLkOnMng.h"
#include "CKZIChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IICBocRoomHost.h"
#include "IICPlayRoomHost.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace fmicvrboclkonrm {
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}
} // namespace fmicvrboclkonrm

TFmICVRBocLKOnRm::TFmICVRBocLKOnRm(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost,
                                   IICBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TFrameICBocPanes(aowner, host, bochost, boardhost, resmix, false)
{
    setObjectName(QStringLiteral("TFmICVRBocLKOnRm"));
    Page_Info->setFont(tenroUi().SFT_NORM); // the main window's own font is the large one
    // The navigation handlers and upd_Buttons use this board without a null test, so it is created
    // before them.
    Mng_VRBoc = std::make_unique<TKZICVRGmBocLkOnMng>(Panel_BDBase, resmix, boardhost);
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Split_Bet->show();

    auto *tools = new QWidget(this);
    auto *nav = new QHBoxLayout(tools);
    nav->setContentsMargins(2, 2, 2, 2);
    crt_NavBar(tools, nav);
    Btn_RefreshWithRmOwner = new TKZImgGdiBitBtn(tools);
    Btn_RefreshWithRmOwner->setObjectName(QStringLiteral("Btn_RefreshWithRmOwner"));
    Btn_RefreshWithRmOwner->set_Caption(fmicvrboclkonrm::K("BOC_LKONCAP"));
    Btn_RefreshWithRmOwner->setMinimumHeight(24);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_RefreshWithRmOwner, tenroUi().SFT_NORM, false);
    nav->addWidget(Btn_RefreshWithRmOwner);
    // Under the commentary pane, as the commentator's tools are.
    Lay_GmTab->insertWidget(Lay_GmTab->indexOf(WB_GMVaryMsg) + 1, tools);

    PMnu_BocStatus = new QMenu(this);
    Mnu_SynVRGm = PMnu_BocStatus->addAction(fmicvrboclkonrm::K("BOC_SYNBOCSTDY"));
    PMnu_BocStatus->addSeparator();
    Mnu_QPStudy = PMnu_BocStatus->addAction(fmicvrboclkonrm::K("BOC_LKONBOCHIS"));
    // A checkable action flips its own mark before triggered is emitted, and no action group ties
    // these two together. The click handlers therefore set both marks themselves.
    for (QAction *a : {Mnu_SynVRGm, Mnu_QPStudy})
        a->setCheckable(true);
    Mnu_SynVRGm->setChecked(true);
    // The menu opens 68 pixels above the button's top edge.
    connect(Btn_RefreshWithRmOwner, &TKZImgGdiBitBtn::clicked, this,
            [this] { PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68))); });
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { Mnu_SynVRGmClick(); });
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { Mnu_QPStudyClick(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { exit_Room(); });

    // Each cli_go_ call moves the board and returns a step index; this shows the comments that
    // belong to it.
    auto follow = [this](int32_t idx) { show_GmVaryPage(idx); };
    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [this, follow] { follow(Mng_VRBoc->cli_go_Start()); });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [this, follow] { follow(Mng_VRBoc->cli_go_Pres5()); });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [this, follow] { follow(Mng_VRBoc->cli_go_Pres()); });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [this, follow] { follow(Mng_VRBoc->cli_go_Next()); });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [this, follow] { follow(Mng_VRBoc->cli_go_Next5()); });
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this, follow] { follow(Mng_VRBoc->cli_go_End()); });
    // Back and forward step again on a double click.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, false);
    upd_Buttons();
}

TFmICVRBocLKOnRm::~TFmICVRBocLKOnRm()
{
    // The boards are built on the room's panels, and Qt deletes child widgets only later, in the
    // QWidget destructor. Both are released here while the panels still exist.
    Mng_VRBoc.reset();
    Mng_Small.reset();
}

TKZICBocMngBase *TFmICVRBocLKOnRm::bigBoard() const
{
    return Mng_VRBoc.get();
}

// Without a BocHost the answer is false, and the commentator's board actions are ignored.
bool TFmICVRBocLKOnRm::follows() const
{
    return BocHost && BocHost->is_BocFollowStudy();
}

void TFmICVRBocLKOnRm::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_VRBoc->Room_ID = roomnum;
    // A viewer muted here keeps the mute when he comes back.
    set_CanChat(!(Host && Host->is_InForbitChatRm(roomnum)));
}

void TFmICVRBocLKOnRm::exit_Room()
{
    // The server is told first, with both the relayed room's number and this room's. The close is
    // only posted, because this runs inside the click of Btn_RExtRoom, a button of the room being
    // closed.
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_ICBocNmUserAppExtRm(Relat_RMId, get_RoomNum());
    if (BocHost)
        BocHost->post_CloseBocRoom(get_RoomNum());
}

// ---------------------------------------------------------------- entry and the relayed game

void TFmICVRBocLKOnRm::ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const KZIC_GAMEINFO &gminfo, int32_t gmnowstatus,
                                      const QList<KZIC_MOVPOS> &strec, int32_t, int32_t, int32_t, int32_t,
                                      const QList<TKZHanvoSmcDgm> &bcsdgmlist, const QStringList &uslist,
                                      const TICBocMngInfo &mnginfo)
{
    // Kept for exit_Room, which has to name the relayed room as well as this one.
    Relat_RMId = rlyrmid;
    set_RoomNum(rmid);
    show_GameInfo(gminfo);
    gm_now_mode = gmnowstatus;
    // Diagrams with a negative step index belong to no move and are left out. The rest are stored
    // before the page is shown at the end.
    for (const TKZHanvoSmcDgm &d : bcsdgmlist)
        if (d.sdgm_stdidx >= 0)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    Mng_Small->set_MngIniInfo(gmnowstatus, strec);
    // A following onlooker gets the commentator's mode, step, study moves and marks. Without
    // following, the study moves and marks are passed empty, so MD_STUDY is turned into MD_LIVE: a
    // study mode would have no study to show. Other modes pass unchanged.
    if (follows())
        Mng_VRBoc->set_MngIniInfo(gmnowstatus != IChsRm::BOCGM_NOTSTART, mnginfo.bcmngmod, mnginfo.bcmngstidx, strec,
                                  mnginfo.bcstlist, mnginfo.mkrecd);
    else
        Mng_VRBoc->set_MngIniInfo(gmnowstatus != IChsRm::BOCGM_NOTSTART,
                                  mnginfo.bcmngmod == TKZICBocMngBase::MD_STUDY ? TKZICBocMngBase::MD_LIVE
                                                                                : mnginfo.bcmngmod,
                                  mnginfo.bcmngstidx, strec, {}, {});
    if (Mng_Small->Is_OutOfStep || Mng_VRBoc->Is_OutOfStep)
        tell_OutOfStep();
    set_RmOwnerUser(mnginfo.bcmngid);
    add_userList(uslist);
    upd_Buttons();
    // Comes after the board and the diagrams are loaded, since it reads the board's step and shows
    // the comments for it.
    show_GmVaryPage(Mng_VRBoc->Index_QPStep, true);
    if (Host)
        Host->update_FormCaption();
}

// ---------------------------------------------------------------- the commentator's board

void TFmICVRBocLKOnRm::ntRc_BC_ChgMngMode(int32_t nowsts, int32_t stidx)
{
    if (!follows())
        return;
    Mng_VRBoc->rmw_change_mode(nowsts, stidx);
    // The board stands on the commentator's move now: its comments with it, not another move's.
    show_GmVaryPage(Mng_VRBoc->Index_QPStep);
}

void TFmICVRBocLKOnRm::ntRc_BC_GoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    // Stones and marks change only the board. The step index stays, so no other comment page is
    // needed.
    if (follows())
        Mng_VRBoc->rmw_sty_AddStone(srcx, srcy, dstx, dsty, bgchg);
}

void TFmICVRBocLKOnRm::ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar admk)
{
    if (follows())
        Mng_VRBoc->rmw_sty_AddMark(posx, posy, admk);
}

void TFmICVRBocLKOnRm::ntRc_BC_ClrMark()
{
    if (follows())
        Mng_VRBoc->rmw_sty_ClearMark();
}

void TFmICVRBocLKOnRm::ntRc_BC_Pres(int32_t stidx)
{
    // The board takes the commentator's step number and returns the index to show. The other
    // relayed steps work the same way, except that the start needs no number.
    if (follows())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Pres(stidx));
}

void TFmICVRBocLKOnRm::ntRc_BC_Pres5(int32_t stidx)
{
    if (follows())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Pres5(stidx));
}

void TFmICVRBocLKOnRm::ntRc_BC_Start()
{
    if (follows())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Start());
}

void TFmICVRBocLKOnRm::ntRc_BC_Next(int32_t stidx)
{
    if (follows())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Next(stidx));
}

void TFmICVRBocLKOnRm::ntRc_BC_Next5(int32_t stidx)
{
    if (follows())
        show_GmVaryPage(Mng_VRBoc->rmw_go_Next5(stidx));
}

void TFmICVRBocLKOnRm::ntRc_BC_End(int32_t stidx)
{
    if (follows())
        show_GmVaryPage(Mng_VRBoc->rmw_go_End(stidx));
}

void TFmICVRBocLKOnRm::ntRc_BC_extRmBocPause()
{
    // Set before set_RmOwnerUser(nullptr), which reads RMW_MODE to choose between the paused and
    // the over label. It is set without asking follows(), as the commentator's leaving concerns
    // onlookers who do not follow too.
    Mng_VRBoc->RMW_MODE = TKZICBocMngBase::MD_LIVE;
    // A copy, because on_UserGone clears Usid_RmOwner and would empty an id passed on by
    // reference.
    const QString owner = Usid_RmOwner;
    if (!owner.isEmpty())
        del_user(owner);
    set_RmOwnerUser(nullptr);
}

void TFmICVRBocLKOnRm::ntRc_BC_extRmBocOver()
{
    // The same steps as for a pause, but MD_OVER makes the label say that the commentary has
    // ended.
    Mng_VRBoc->RMW_MODE = TKZICBocMngBase::MD_OVER;
    const QString owner = Usid_RmOwner;
    if (!owner.isEmpty())
        del_user(owner);
    set_RmOwnerUser(nullptr);
}

void TFmICVRBocLKOnRm::ntRc_BC_UsCminCtnMng(const QString &usid)
{
    // An id the hall does not know changes nothing here, whereas set_RmOwnerUser with such an id
    // clears the commentator.
    const TTenroUserInfo *u = get_FrameHost() ? get_FrameHost()->get_UserInfo_InAll(usid) : nullptr;
    if (u)
        add_user(*u, true);
}

void TFmICVRBocLKOnRm::on_UserGone(const QString &usid)
{
    // With no commentator Usid_RmOwner is empty, so an empty usid would match it; the first test
    // prevents that.
    if (!usid.isEmpty() && usid == Usid_RmOwner)
        set_RmOwnerUser(nullptr);
}

void TFmICVRBocLKOnRm::set_RmOwnerUser(const TTenroUserInfo *usinfo)
{
    if (usinfo) {
        Usid_RmOwner = usinfo->user_id;
        Label_BocMngUserInfo->setText(
            fmicvrboclkonrm::K("BOC_MNGUSCAP") + QStringLiteral(" :  ") + usinfo->user_nickname + QStringLiteral(" ( ")
            + TTenroUserInfo::getUserICHSLevelString(usinfo->us_ichs_level) + QStringLiteral(" )"));
        set_UserListGMOrder();
        return;
    }
    Usid_RmOwner.clear();
    // MD_OVER gives the over text. Any other mode, MD_LIVE for example, gives the paused text.
    Label_BocMngUserInfo->setText(
        fmicvrboclkonrm::K(Mng_VRBoc->RMW_MODE == TKZICBocMngBase::MD_OVER ? "BOC_MODEOVER" : "BOC_MODEPAUSE"));
}

void TFmICVRBocLKOnRm::set_RmOwnerUser(const QString &usid)
{
    // A missing frame host, an empty id and an unknown id all give null, and so end in the same
    // branch.
    const TTenroUserInfo *u = get_FrameHost() && !usid.isEmpty() ? get_FrameHost()->get_UserInfo_InAll(usid) : nullptr;
    // A commentator the hall does not list is no commentator: the commentary is paused or over.
    if (u)
        add_user(*u, true);
    else
        set_RmOwnerUser(nullptr);
}

// ---------------------------------------------------------------- following and own study

void TFmICVRBocLKOnRm::upd_Buttons()
{
    const int32_t md = Mng_VRBoc->Mng_Mode;
    // The onlooker steps by himself only in his own study; in the other modes these buttons are
    // off. The menu and the study button need no more than a mode other than MD_NONE.
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->set_S_Enabled(md == TKZICBocMngBase::MD_OWNSTUDY);
    Btn_RefreshWithRmOwner->setEnabled(md != TKZICBocMngBase::MD_NONE);
    Btn_RStudy->setEnabled(md != TKZICBocMngBase::MD_NONE);
}

// In the other modes it gives -1, which is no move index.
int32_t TFmICVRBocLKOnRm::study_OpenAt() const
{
    // In his own study the onlooker goes on from the move he is at.
    return Mng_VRBoc->Mng_Mode == TKZICBocMngBase::MD_OWNSTUDY ? Mng_VRBoc->get_NowStoneIndex() : -1;
}

bool TFmICVRBocLKOnRm::Mnu_QPStudyClick()
{
    // The board decides whether the switch is possible. Buttons and page are renewed only after
    // it, because both read the mode and step it leaves behind.
    if (!Mng_VRBoc->to_LkOnGmQPMode())
        return false;
    Mnu_QPStudy->setChecked(true);
    Mnu_SynVRGm->setChecked(false);
    upd_Buttons();
    show_GmVaryPage(Mng_VRBoc->Index_QPStep);
    return true;
}

bool TFmICVRBocLKOnRm::Mnu_SynVRGmClick()
{
    if (!Mng_VRBoc->to_RefreshWithTeacher()) {
        // The click has already flipped the mark, so after a refusal it is set again from the real
        // mode. In MD_LIVE, for example, a click that took the tick off gets it back; in
        // MD_OWNSTUDY it stays off.
        Mnu_SynVRGm->setChecked(Mng_VRBoc->Mng_Mode != TKZICBocMngBase::MD_OWNSTUDY);
        return false;
    }
    Mnu_SynVRGm->setChecked(true);
    Mnu_QPStudy->setChecked(false);
    upd_Buttons();
    show_GmVaryPage(Mng_VRBoc->Index_QPStep);
    return true;
}
