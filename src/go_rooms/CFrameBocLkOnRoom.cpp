/*
 * Runs a viewer's room for a relayed Go game on which a commentator may be commenting. Game
 * notices go to both the large board's manager and the small board, while commentator notices
 * reach the large one alone and, apart from those ending or pausing the commentary, are dropped
 * unless follows_Study() agrees. Board steps, whoever makes them, yield a step index that
 * show_GmVaryPage turns into a commentary page. Two values in Boc_BdMng steer the rest: Now_Mod
 * says what the viewer is looking at and decides which buttons work, and RMW_MODE holds the
 * commentator's state. ini_FstSetInfo loads a newly built frame with the game, the diagrams, the
 * users and the commentator.
 */
#include "CFrameBocLkOnRoom.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroDrawUtil.h"
#include "CTenroBocLkOnMng.h"
#include "CTenroBocSmallBdMng.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CKZWebBSUtil.h"
#include "IGoBocRoomHost.h"
#include "IGoPlayRoomHost.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroUiEnv.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>

namespace frameboclkon_detail {
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}
} // namespace frameboclkon_detail

namespace fbl = frameboclkon_detail;

TFrameBocLkOnRoom::TFrameBocLkOnRoom(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost,
                                     IGoBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TFrameBocPanes(aowner, host, bochost, boardhost, resmix)
{
    // Until this line bigBoard() returns null, although the base constructor has already built the
    // panel and watches its resizes. Code that can run that early has to test the pointer.
    Boc_BdMng = std::make_unique<TTenroBocLkOnMng>(Panel_LftTopBase, 19, resmix, boardhost);
    Boc_BdMng->Label_Hint = Label_Hint;
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Split_Bet->show();

    // The viewer's navigation bar heads the commentary tab.
    Panel_LBTlsBase = new QWidget(Web_GmVaryInfo->parentWidget());
    Panel_LBTlsBase->setObjectName(QStringLiteral("Panel_LBTlsBase"));
    auto *nav = new QHBoxLayout(Panel_LBTlsBase);
    nav->setContentsMargins(2, 2, 2, 2);
    nav->setSpacing(2);
    // Index 0 puts the bar above Web_GmVaryInfo, which the base constructor had added first.
    Lay_GmTab->insertWidget(0, Panel_LBTlsBase);
    crt_NavBar(Panel_LBTlsBase, nav);
    set_BarPicture(Panel_LBTlsBase, 8);
    // The follow choice heads the bar in the dark skin, square-edged, in the big font.
    Btn_RefreshWithRmOwner = new TKZImgGdiBitBtn(Panel_LBTlsBase);
    Btn_RefreshWithRmOwner->setObjectName(QStringLiteral("Btn_RefreshWithRmOwner"));
    Btn_RefreshWithRmOwner->set_Caption(fbl::K("BOC_LKONCAP"));
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_RefreshWithRmOwner, tenroUi().SFT_BIG, false);
    Btn_RefreshWithRmOwner->set_DrawRndRectBoard(false);
    nav->addWidget(Btn_RefreshWithRmOwner);
    PMnu_BocStatus = new QMenu(this);
    Mnu_SynVRGm = PMnu_BocStatus->addAction(fbl::K("BOC_SYNBOCSTDY"));
    Mnu_QPStudy = PMnu_BocStatus->addAction(fbl::K("BOC_LKONBOCHIS"));
    Mnu_SynVRGm->setCheckable(true);
    Mnu_QPStudy->setCheckable(true);
    Mnu_SynVRGm->setChecked(true);

    // Each step returns the index it arrived at, and the commentary page follows that value, so
    // the board and the text stay together.
    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { show_GmVaryPage(Boc_BdMng->cli_go_Start()); });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [this] { show_GmVaryPage(Boc_BdMng->cli_go_Pres5()); });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { show_GmVaryPage(Boc_BdMng->cli_go_Pres()); });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { show_GmVaryPage(Boc_BdMng->cli_go_Next()); });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [this] { show_GmVaryPage(Boc_BdMng->cli_go_Next5()); });
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { show_GmVaryPage(Boc_BdMng->cli_go_End()); });
    connect(Btn_goJump, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goJumpClick(); });
    // Only forward steps again on a double click.
    Btn_goNext->set_DblClickAsClick(true);
    connect(Edit_GoJump, &QLineEdit::returnPressed, this, [this] { Btn_goJumpClick(); });
    connect(Btn_RefreshWithRmOwner, &TKZImgGdiBitBtn::clicked, this,
            [this] { PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68))); });
    // QAction::triggered fires on the user's choice and not on setChecked, so the two handlers can
    // set each other's check mark without calling each other.
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { Mnu_QPStudyClick(); });
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { Mnu_SynVRGmClick(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { exit_Room(); });
    // Viewers see the live game on their large board; the small one stays hidden.
    show_SmallBoard(false);
    set_CtrlsByMode();
}

TTenroBocBoardMng *TFrameBocLkOnRoom::bigBoard() const
{
    return Boc_BdMng.get();
}

// Defined here because the header only forward-declares TTenroBocLkOnMng, and unique_ptr needs the
// complete type to delete it.
TFrameBocLkOnRoom::~TFrameBocLkOnRoom() = default;

// ---------------------------------------------------------------- frame

void TFrameBocLkOnRoom::set_RoomNum(int32_t roomnum)
{
    // The base class, the board manager and the chat permission all depend on the room number, so
    // they change together here.
    TTenroFrameInterface::set_RoomNum(roomnum);
    Boc_BdMng->Room_ID = roomnum;
    set_CanChat(!Host->is_InForbitChatRm(roomnum));
}

void TFrameBocLkOnRoom::exit_Room()
{
    // The notice needs both room numbers and goes out while the frame is still intact. Full screen
    // is then left before the closing is requested, which has to stay the last step.
    BocHost->dts_BocLkOnExtRm(Relat_RMId, get_RoomNum());
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    // The main window frees the tab later: nothing of this frame may run after a synchronous free.
    Host->post_CloseRoom(get_RoomNum());
}

bool TFrameBocLkOnRoom::follows_Study() const
{
    // Asked of the host at each notice and not kept here, so a changed answer takes effect with
    // the next notice.
    return BocHost->is_BocFollowStudy();
}

// ---------------------------------------------------------------- entry

void TFrameBocLkOnRoom::ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const TENRO_GAMEINFO &gminfo, int32_t gmnowstatus,
                                       const QList<TTenroStone> &strec, int32_t, int32_t, int32_t, int32_t,
                                       const QList<TKZHanvoSmcDgm> &bcsdgmlist, const QStringList &uslist,
                                       const TGoBocMngInfo &mnginfo)
{
    Relat_RMId = rlyrmid;
    set_RoomNum(rmid);
    show_GameInfo(gminfo);
    gm_now_mode = gmnowstatus;
    // A negative sdgm_stdidx names no step to file the diagram under, so it is skipped, as
    // rec_ScmDgmByBoc does for diagrams that come later.
    for (const TKZHanvoSmcDgm &d : bcsdgmlist)
        if (d.sdgm_stdidx >= 0)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // A 13 road board stays 13, while 0 or 21 falls back to 19.
    const int32_t road = gminfo.gm_road >= 5 && gminfo.gm_road <= 19 ? gminfo.gm_road : 19;
    TTenroBocLkOnMng &b = *Boc_BdMng;
    // What the board is loaded with depends on the commentator's mode. Record mode adds his step
    // index, study mode adds his index, his own stones and mkrecd, and in other modes, or when not
    // following, the board gets the game's stones alone.
    if (follows_Study() && mnginfo.bcmngmod == BOCMOD_RECORD)
        b.ini_StonesInfo(road, gminfo.gm_hdcap, strec, mnginfo.bcmngstidx);
    else if (follows_Study() && mnginfo.bcmngmod == BOCMOD_STUDY)
        b.ini_StonesInfo(road, gminfo.gm_hdcap, strec, mnginfo.bcmngstidx, mnginfo.bcstlist, mnginfo.mkrecd);
    else
        b.ini_StonesInfo(road, gminfo.gm_hdcap, strec);
    // Has to be set before set_UserRoomOwner below: if no commentator is found, the label text is
    // chosen by RMW_MODE, and the room would read as paused instead of over.
    if (follows_Study() && mnginfo.bcmngmod == BOCMOD_OVER)
        b.RMW_MODE = BOCMOD_OVER;
    Boc_SmallBdMng->ini_StonesInfo(road, gminfo.gm_hdcap, strec);
    Now_StIdx = 0;
    b.SGF_Info.set_SGFGameInfo(gminfo);
    set_UserRoomOwner(mnginfo.bcmngid);
    add_userList(uslist);
    set_CtrlsByMode();
    show_GmVaryPage(b.St_Index, true);
}

// ---------------------------------------------------------------- following the commentator

void TFrameBocLkOnRoom::ntRc_BC_ChgMngMode(int32_t nowsts, int32_t stidx)
{
    if (!follows_Study())
        return;
    // The mode changes before the buttons are set, because set_CtrlsByMode reads Now_Mod from the
    // manager.
    Boc_BdMng->rmw_change_mode(nowsts, stidx);
    set_CtrlsByMode();
    // The commentary page goes with the commentator's move, also while the viewer browses.
    show_GmVaryPage(stidx);
}

// Stones and marks laid by the commentator alter the board but not the commentary page; that moves
// with his mode changes and steps.
void TFrameBocLkOnRoom::ntRc_BC_GoStone(int32_t posx, int32_t posy, int32_t stcol)
{
    if (follows_Study())
        Boc_BdMng->rmw_sty_AddStone(posx, posy, stcol);
}

void TFrameBocLkOnRoom::ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar admk)
{
    if (follows_Study())
        Boc_BdMng->rmw_sty_AddMark(posx, posy, admk);
}

void TFrameBocLkOnRoom::ntRc_BC_ClrMark()
{
    if (follows_Study())
        Boc_BdMng->rmw_sty_ClearMark();
}

// The page follows the index returned by the manager, not the one received, so the manager has the
// last word on where the step ended. The other stepping notices work the same way.
void TFrameBocLkOnRoom::ntRc_BC_Pres(int32_t stidx)
{
    if (follows_Study())
        show_GmVaryPage(Boc_BdMng->rmw_go_Pres(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Pres5(int32_t stidx)
{
    if (follows_Study())
        show_GmVaryPage(Boc_BdMng->rmw_go_Pres5(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Start()
{
    if (follows_Study())
        show_GmVaryPage(Boc_BdMng->rmw_go_Start());
}

void TFrameBocLkOnRoom::ntRc_BC_Next(int32_t stidx)
{
    if (follows_Study())
        show_GmVaryPage(Boc_BdMng->rmw_go_Next(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Next5(int32_t stidx)
{
    if (follows_Study())
        show_GmVaryPage(Boc_BdMng->rmw_go_Next5(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_End(int32_t stidx)
{
    if (follows_Study())
        show_GmVaryPage(Boc_BdMng->rmw_go_End(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_ToNum(int32_t stidx)
{
    if (follows_Study())
        show_GmVaryPage(Boc_BdMng->rmw_go_ToNum(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_extRmBocPause()
{
    // Set first, since both the resynchronising below and the label text at the end depend on it.
    // This notice is handled even when the viewer does not follow the commentator.
    Boc_BdMng->RMW_MODE = BOCMOD_GAME;
    // A viewer who is not browsing is switched to his own browsing and straight back, so that the
    // board synchronises again with RMW_MODE already at BOCMOD_GAME. One who is browsing keeps his
    // position.
    if (Boc_BdMng->Now_Mod != BOCMOD_OWN && Boc_BdMng->Now_Mod != BOCMOD_NONE) {
        Mnu_QPStudyClick();
        Mnu_SynVRGmClick();
    }
    if (!Usid_RmOwner.isEmpty())
        del_user(Usid_RmOwner);
    set_ShowUsRmOwnerInfo(nullptr);
}

void TFrameBocLkOnRoom::ntRc_BC_extRmBocOver()
{
    // Unlike a pause, the end leaves the board mode and the page alone; only the user list and the
    // label change.
    Boc_BdMng->RMW_MODE = BOCMOD_OVER;
    if (!Usid_RmOwner.isEmpty())
        del_user(Usid_RmOwner);
    set_ShowUsRmOwnerInfo(nullptr);
}

void TFrameBocLkOnRoom::ntRc_BC_UsCminCtnMng(const QString &usid)
{
    // A user the host does not know is ignored.
    if (const TTenroUserInfo *u = get_FrameHost()->get_UserInfo_InAll(usid))
        add_user(*u, true);
}

// ---------------------------------------------------------------- own browsing

void TFrameBocLkOnRoom::Mnu_QPStudyClick()
{
    if (!Boc_BdMng->to_LkOnGmQPMode())
        return;
    // A checkable action has already flipped its own mark when it is triggered, so both marks are
    // set outright to keep exactly one of the two checked.
    Mnu_QPStudy->setChecked(true);
    Mnu_SynVRGm->setChecked(false);
    set_CtrlsByMode();
    show_GmVaryPage(Boc_BdMng->St_Index);
}

void TFrameBocLkOnRoom::Mnu_SynVRGmClick()
{
    if (!Boc_BdMng->to_RefreshWithTeacher()) {
        // Refused: the click has already flipped the mark, so it is restored from the real mode,
        // checked unless the viewer is browsing by himself.
        Mnu_SynVRGm->setChecked(Boc_BdMng->Now_Mod != BOCMOD_OWN);
        return;
    }
    Mnu_SynVRGm->setChecked(true);
    Mnu_QPStudy->setChecked(false);
    set_CtrlsByMode();
    show_GmVaryPage(Boc_BdMng->St_Index);
}

void TFrameBocLkOnRoom::Btn_goJumpClick()
{
    bool ok = false;
    // The button, unlike the Return key, does not wait for the validator to accept the text, so
    // empty text gets this far and fails here. Zero passes the validator but is dropped as well.
    const int n = Edit_GoJump->text().trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return;
    show_GmVaryPage(Boc_BdMng->cli_go_ToNum(n));
}

void TFrameBocLkOnRoom::set_CtrlsByMode()
{
    // With BOCMOD_NONE all of these controls are off. In the followed modes the tools work but the
    // navigation does not, because the position is not the viewer's to change; BOCMOD_OWN enables
    // both.
    const int32_t mod = Boc_BdMng->Now_Mod;
    const bool any = mod != BOCMOD_NONE;
    const bool own = mod == BOCMOD_OWN;
    Btn_RefreshWithRmOwner->set_S_Enabled(any);
    for (TKZImgGdiBitBtn *b : {Btn_RStudy, Btn_ROrbit, Btn_RShowNum})
        b->set_S_Enabled(any);
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump})
        b->set_S_Enabled(own);
    Edit_GoJump->setEnabled(own);
}

// ---------------------------------------------------------------- the relayed game

void TFrameBocLkOnRoom::ntRc_GmStart()
{
    gm_now_mode = 2;
    TTENROGameRuleInfo rule;
    // The size comes from the record as ini_FstSetInfo or a later information change filled it; 19
    // stands in when it holds none.
    rule.game_road = Boc_BdMng->SGF_Info.game_road > 0 ? Boc_BdMng->SGF_Info.game_road : 19;
    rule.yield_count = Boc_GmInfo.gm_hdcap;
    Boc_SmallBdMng->game_Start(rule.game_road, rule.yield_count);
    Boc_BdMng->net_RmGoStart(rule);
    Boc_BdMng->SGF_Info.set_SGFGameInfo(Boc_GmInfo);
    set_CtrlsByMode();
    add_GmVaryBlock(TTenroUtils::get_HtmlSystemTipsString(QString(), fbl::K("BOC_GMSTART")));
}

void TFrameBocLkOnRoom::ntRc_GmPassOne()
{
    // Both boards take the pass whatever the viewer is looking at, so neither falls behind the
    // game. The page moves only if the large board is showing the live game.
    Boc_SmallBdMng->game_PassOne();
    Boc_BdMng->net_RmGoPass();
    if (Boc_BdMng->Now_Mod == BOCMOD_GAME)
        show_GmVaryPage(Boc_BdMng->St_Index);
}

void TFrameBocLkOnRoom::ntRc_GmRegretOne()
{
    Boc_SmallBdMng->game_Regret();
    Boc_BdMng->net_RmRegret();
    if (Boc_BdMng->Now_Mod == BOCMOD_GAME)
        show_GmVaryPage(Boc_BdMng->St_Index, true, true);
}

// ---------------------------------------------------------------- diagrams

// ---------------------------------------------------------------- users and chat

void TFrameBocLkOnRoom::set_ShowUsRmOwnerInfo(const TTenroUserInfo *usinfo)
{
    // Without a user the text depends on RMW_MODE, so callers must update that mode before passing
    // null.
    if (usinfo)
        Label_BocMngUserInfo->setText(
            fbl::K("CAP_SCLUSER") + QStringLiteral(" :  ") + usinfo->user_nickname
            + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserLevelString(usinfo->user_level)));
    else
        Label_BocMngUserInfo->setText(fbl::K(Boc_BdMng->RMW_MODE == BOCMOD_OVER ? "BOC_MODEOVER" : "BOC_MODEPAUSE"));
}

void TFrameBocLkOnRoom::set_UserRoomOwner(const QString &usid)
{
    // Cleared first and filled again only if the lookup succeeds. An empty or unknown id therefore
    // leaves no commentator and shows the paused or over text.
    Usid_RmOwner.clear();
    const TTenroUserInfo *u = usid.isEmpty() || !get_FrameHost() ? nullptr : get_FrameHost()->get_UserInfo_InAll(usid);
    set_ShowUsRmOwnerInfo(u);
    if (u)
        Usid_RmOwner = usid;
}

void TFrameBocLkOnRoom::set_RmOwnerUser(const TTenroUserInfo *usinfo)
{
    // Takes the record as given, without the lookup set_UserRoomOwner makes; null removes the
    // commentator.
    Usid_RmOwner = usinfo ? usinfo->user_id : QString();
    set_ShowUsRmOwnerInfo(usinfo);
}

// ---------------------------------------------------------------- tools

void TFrameBocLkOnRoom::on_RoomOwnerAdded(const TTenroUserInfo &usinfo)
{
    set_UserRoomOwner(usinfo.user_id);
    set_UserListGMOrder();
}

int32_t TFrameBocLkOnRoom::study_JumpIndex() const
{
    // The viewer's own position while he browses; else the whole game, at its end.
    return Boc_BdMng->Now_Mod == BOCMOD_OWN ? Boc_BdMng->St_Index : -1;
}

void TFrameBocLkOnRoom::on_UserGone(const QString &usid)
{
    // Usid_RmOwner is empty while there is no commentator, so without the first test an empty id
    // would count as his leaving.
    if (!usid.isEmpty() && usid == Usid_RmOwner)
        set_RmOwnerUser(nullptr);
}
