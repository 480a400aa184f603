/*
 * Builds the column and panes that the chess broadcast rooms share, and passes the relayed game on
 * to both boards. The constructor lays out the widgets and wires the buttons; after that the relay
 * methods take each notice, update the small live board and the commentary board, then refresh the
 * commentary page and the controls. Boc_GmInfo and gm_now_mode hold the shared game state, which
 * the title, the saved record and the study window read. Diagrams are filed by author: the
 * commentator's under their move, the users' in a list of their own that is announced in the chat.
 */
#include "CFrameICBocPanes.h"
#include "CBoardCornerBtns.h"
#include "CGoRoomParts.h"

#include "CBocPaneTexts.h"
#include "CKZICBocMngBase.h"
#include "CKZICQiPu.h"
#include "CKZICSmallBDMng.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "IICBocRoomHost.h"
#include "IICPlayRoomHost.h"
#include "IIChsRooms.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frameicbocpanes {
// Turns a text key into the interface's wording; the keys in this file are plain Latin-1 literals.
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}

const TTenroUserInfo *ownUser()
{
    return tenroCtx().USER_INFO;
}

// Wraps the room host for the base class, which takes its own host type; the lambda supplies the
// chess variant of the game application text.
std::unique_ptr<IRoomUsersChatHost> usersChat(IICPlayRoomHost *host)
{
    return std::make_unique<TRoomUsersChatCalls<IICPlayRoomHost>>(
        host, [](IICPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_IC(u); });
}
} // namespace frameicbocpanes

namespace ficbp = frameicbocpanes;

// The order matters here: the panels exist before the boards and buttons placed on them, and the
// panes are bound and the chat permission set only once the chat widgets exist. bigBoard() is pure
// virtual in this class, so the constructor may not call it directly.
TFrameICBocPanes::TFrameICBocPanes(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost,
                                   IICBoardHost *boardhost, TTenroResourceMIX *resmix, bool rmtab)
    : TFrameBocPanesBase(aowner, ficbp::usersChat(host), 2, 2), Host(host), BocHost(bochost)
{
    resize(981, 697);
    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    Lay_Left = new QVBoxLayout(left);
    Lay_Left->setContentsMargins(0, 0, 0, 0);
    Panel_BDBase = new QWidget(left);
    Panel_BDBase->setObjectName(QStringLiteral("Panel_BDBase"));
    Panel_BDBase->setMinimumSize(360, 360);
    Lay_Left->addWidget(Panel_BDBase, 1);
    // The callbacks are only handed over here. The second one calls bigBoard(), which works once
    // the derived room is constructed and has its board, not while this constructor is still
    // running.
    Corner_Btns = new TBoardCornerBtns(
        Panel_BDBase, TBoardCornerBtns::SmallB,
        [this] {
            if (BocHost)
                BocHost->opt_FullScreen();
        },
        [this] { bigBoard()->to_PaintBoardCod(); });
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;
    // eventFilter() below reacts to this panel's resizing, because the commentary board and the
    // corner buttons have to follow its size.
    Panel_BDBase->installEventFilter(this);
    top->addWidget(left, 3);

    auto *right = new QWidget(this);
    // With the right column fixed at 322 pixels, the left side takes up all the change when the
    // window is resized.
    right->setFixedWidth(322);
    auto *rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(2, 2, 2, 2);
    top->addWidget(right);
    Panel_VRRmBase = new QWidget(right);
    Panel_VRRmBase->setObjectName(QStringLiteral("Panel_VRRmBase"));
    Panel_VRRmBase->setFixedHeight(220);
    rlay->addWidget(Panel_VRRmBase);
    // The small board is drawn on Panel_VRRmBase but owned by a unique_ptr member, so it is
    // destroyed before the widget base class deletes the panel.
    Mng_Small = std::make_unique<TKZICSmallBDMng>(Panel_VRRmBase, resmix, boardhost);
    Mng_Small->set_StoneSoundAffect(false);

    Page_Info = new QTabWidget(right);
    Page_Info->setObjectName(QStringLiteral("PageControl1"));
    rlay->addWidget(Page_Info, 1);
    // Made without a parent: addTab() in either branch below gives the page to the tab widget,
    // which then owns it.
    auto *gm = new QWidget;
    Lay_GmTab = new QVBoxLayout(gm);
    Lay_GmTab->setContentsMargins(1, 1, 1, 1);
    Label_BocMngUserInfo = new QLabel(gm);
    Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
    Lay_GmTab->addWidget(Label_BocMngUserInfo);
    WB_GMVaryMsg = new QTextBrowser(gm);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    Lay_GmTab->addWidget(WB_GMVaryMsg, 2);
    GoRoomParts::add_BetPanel(gm, Lay_GmTab, Split_Bet, Panel_Bet);
    if (rmtab) {
        // The commentator's users and chat: the list, the chat and its line under it.
        auto *rm = new QWidget;
        rm->setObjectName(QStringLiteral("TbSht_RM"));
        auto *rmlay = new QVBoxLayout(rm);
        rmlay->setContentsMargins(1, 1, 1, 1);
        rmlay->addWidget(crt_UserList(rm), 1);
        WB_ChatInfo = new QTextBrowser(rm);
        WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
        rmlay->addWidget(WB_ChatInfo, 2);
        rmlay->addLayout(crt_ChatRow(rm));
        Page_Info->addTab(gm, ficbp::K("CAP_GMINFOHINT"));
        Page_Info->addTab(rm, ficbp::K("CAP_RMINFOHINT"));
    } else {
        // The list is created here but placed further down through ListView_RoomUser, so that the
        // chat row can come above it.
        crt_UserList(gm);
        WB_ChatInfo = new QTextBrowser(gm);
        WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
        QHBoxLayout *chatrow = crt_ChatRow(gm);
        // The room's own tools (navigation) go between the commentary pane and the chat.
        Lay_GmTab->addLayout(chatrow);
        Lay_GmTab->addWidget(ListView_RoomUser, 1);
        Lay_GmTab->addWidget(WB_ChatInfo, 2);
        Page_Info->addTab(gm, ficbp::K("CAP_GMINFOHINT"));
    }

    auto *info = new QWidget;
    auto *ilay = new QVBoxLayout(info);
    Label_WhiteName = new QLabel(info);
    Label_BlackName = new QLabel(info);
    // Player names come from outside, and a QLabel left to detect the format itself could read
    // them as markup.
    for (QLabel *l : {Label_WhiteName, Label_BlackName})
        l->setTextFormat(Qt::PlainText);
    Memo_GmInfo = new QTextEdit(info);
    Memo_GmInfo->setReadOnly(true);
    ilay->addWidget(Label_WhiteName);
    ilay->addWidget(Label_BlackName);
    ilay->addWidget(Memo_GmInfo, 1);
    Page_Info->addTab(info, ficbp::K("BOC_GMCLRINFO"));

    auto *rbtns = new QHBoxLayout;
    rlay->addLayout(rbtns);
    // Creates a button in the bottom row; the object name identifies the widget, while the caption
    // is a text key that is looked up here.
    auto addBtn = [&](const char *name, const char *cap) {
        auto *b = new TKZImgGdiBitBtn(right);
        b->setObjectName(QLatin1String(name));
        b->set_Caption(ficbp::K(cap));
        b->setMinimumHeight(26);
        rbtns->addWidget(b);
        return b;
    };
    Btn_RStudy = addBtn("Btn_RStudy", "BOC_QPSTUDY");
    Btn_RMenu = addBtn("Btn_RMenu", "CAP_MENU");
    Btn_RExtRoom = addBtn("Btn_RExtRoom", "CAP_EXITROOM");
    // the room buttons in the large font, as the main window shows its own
    const QFont big = tenroUi().SFT_BIG;
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_RStudy, big, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_RMenu, big, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_RExtRoom, big, false);

    // Two menus hang on the same button: this one for ordinary users and PMnu_RmMenu for those
    // with the manager right. Btn_RMenuClick() picks one at each click.
    R_UsOptMenu = new QMenu(this);
    QMenu *callmng = R_UsOptMenu->addMenu(ficbp::K("MENU_CALLPTMNG"));
    Menu_RmImpolite = callmng->addAction(ficbp::K("MENU_CMNG_RMIMPOLITE"));
    R_UsOptMenu->addSeparator();
    Menu_SaveSGF = R_UsOptMenu->addAction(ficbp::K("CAP_SGFSAVE"));
    PMnu_RmMenu = new QMenu(this);
    Mnu_ShowSmallBD = PMnu_RmMenu->addAction(ficbp::K("BOC_SHOWSMALLBD"));
    PMnu_RmMenu->addSeparator();
    Mnu_HideSmallBD = PMnu_RmMenu->addAction(ficbp::K("BOC_HIDESMALLBD"));
    Mnu_RmNotRmd = PMnu_RmMenu->addAction(ficbp::K("BOC_RMNOTRMD"));
    for (QAction *a : {Mnu_ShowSmallBD, Mnu_HideSmallBD})
        a->setCheckable(true);
    Mnu_ShowSmallBD->setChecked(true);

    crt_UserMenu();
    // Needs both browsers, so it has to come after the branch that creates WB_ChatInfo.
    bind_Panes(WB_GMVaryMsg, WB_ChatInfo);

    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { Menu_SaveSGFClick(); });
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] {
        if (Host)
            Host->dotrs_USCallNTMNG(get_RoomNum(), 2);
    });
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        if (BocHost)
            BocHost->dts_BocRevokeRm(Relat_RMId, get_RoomNum());
        // Greyed after one use, even without a host, so the same request is not sent again by a
        // second click.
        Mnu_RmNotRmd->setEnabled(false);
    });
    connect(Mnu_ShowSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(true); });
    connect(Mnu_HideSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(false); });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RMenuClick(); });
    // The small board waits for the room's own choice: the commentator's shows it, the onlookers'
    // only on a manager's menu.
    show_SmallBoard(false);
    // At creation the window's permission alone decides (a user the platform has muted may not chat).
    set_CanChat(true);
}

TFrameICBocPanes::~TFrameICBocPanes() = default;

// ---------------------------------------------------------------- frame

void TFrameICBocPanes::reset_GoImg(TTenroResourceMIX *)
{
    bigBoard()->to_ResizeBdSize();
    Mng_Small->to_ResizeBdSize();
}

void TFrameICBocPanes::set_StoneSoundAffect(bool issd)
{
    // The small board never plays sounds.
    bigBoard()->set_StoneSoundAffect(issd);
}

// Built afresh from Boc_GmInfo on each call, black named before white; the result therefore
// appears as soon as relay_GmOver() has stored it.
QString TFrameICBocPanes::get_FrameTitleInfo()
{
    return BocPaneTexts::title("ROOM_ICBDRM", get_RoomNum(), Boc_GmInfo.gm_name, Boc_GmInfo.bk_name, "CAP_BLACK",
                               Boc_GmInfo.wt_name, "CAP_WHITE", Boc_GmInfo.gm_result);
}

// ---------------------------------------------------------------- game information and diagrams

void TFrameICBocPanes::show_GameInfo(const KZIC_GAMEINFO &gminfo)
{
    // Stored before the caption is refreshed, because the title is built from Boc_GmInfo and not
    // from the argument.
    Boc_GmInfo = gminfo;
    Label_BlackName->setText(gminfo.bk_name);
    Label_WhiteName->setText(gminfo.wt_name);
    QStringList lines;
    lines << BocPaneTexts::sideLine("GAME_WHITE", gminfo.wt_name, gminfo.wt_level)
          << BocPaneTexts::sideLine("GAME_BLACK", gminfo.bk_name, gminfo.bk_level)
          << BocPaneTexts::clockLines(gminfo.gm_lmttm, gminfo.gm_lmtsec, gminfo.gm_lmtsecct, true, gminfo.gm_stplmtm);
    // Plain text: the names and notes come from other users.
    Memo_GmInfo->setPlainText(BocPaneTexts::infoText(gminfo.gm_name, lines, gminfo.gm_otherinfo, gminfo.gm_result));
    if (Host)
        Host->update_FormCaption();
}

void TFrameICBocPanes::relay_GmInfoChg(const KZIC_GAMEINFO &gminfo)
{
    // The notice's own result field is overwritten with the one already known. If the room shows
    // 1-0 and a later notice arrives with an empty result, 1-0 stays on display.
    KZIC_GAMEINFO gi = gminfo;
    gi.gm_result = Boc_GmInfo.gm_result;
    show_GameInfo(gi);
}

void TFrameICBocPanes::relay_GmStart()
{
    // Set before upd_RoomCtrls(), whose job is to set the controls for the state of the game.
    gm_now_mode = IChsRm::BOCGM_PLAYING;
    Mng_Small->game_Start();
    bigBoard()->net_RmGoStart();
    // A new game clears the flag, so that a mismatch in this game is reported again.
    OutOfStep_Told = false;
    upd_RoomCtrls();
    show_GmVaryPage(0, true);
}

void TFrameICBocPanes::relay_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    TKZICBocMngBase *b = bigBoard();
    // Both calls are made before either result is tested. Joining them in one condition would skip
    // the commentary board whenever the small board refused the move.
    const bool small = Mng_Small->rec_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty), bgchg) != KZIC_MV_ILLEGAL;
    const bool big = b->net_RmGoStone(srcx, srcy, dstx, dsty, bgchg);
    // One refusal is enough to stop here: the page and the controls keep their state, and the
    // warning is given instead.
    if (!small || !big) {
        tell_OutOfStep();
        return;
    }
    // Only a board in live mode turns the page to the new move. While the commentator walks
    // through or studies the game, the page he is on stays put.
    if (b->Mng_Mode == TKZICBocMngBase::MD_LIVE)
        show_GmVaryPage(b->Index_QPStep);
    if (Ctrls_FollowMoves)
        upd_RoomCtrls();
}

void TFrameICBocPanes::relay_GmRegretOne()
{
    // Both boards take the notice first, and the out-of-step test comes after net_RmRegret(), so
    // it sees the board's state once the notice has been handled.
    TKZICBocMngBase *b = bigBoard();
    Mng_Small->rec_Regret();
    b->net_RmRegret();
    // A board out of step takes no take-back: it waits for the next full state.
    if (b->Is_OutOfStep)
        return;
    if (b->Mng_Mode == TKZICBocMngBase::MD_LIVE)
        show_GmVaryPage(b->Index_QPStep, true, true);
    else // the bare note, as the page of a live take-back ends
        SWeb_GmVaryInfo->add_WebShowMsg(
            TTenroUtils::get_HtmlSystemTipsString(QString(), ficbp::K("BOC_VYIPTERROR").toHtmlEscaped()));
    if (Ctrls_FollowMoves)
        upd_RoomCtrls();
}

void TFrameICBocPanes::relay_GmOver(const QString &gmrst, const QString &gmotherinfo)
{
    // live_Record() reads this mode to choose how the PGN text is made, so a record saved after
    // this point is written as a finished game.
    gm_now_mode = IChsRm::BOCGM_OVER;
    // Starts from the stored information and replaces the result alone, so names, levels and clock
    // settings survive the end of the game.
    KZIC_GAMEINFO gi = Boc_GmInfo;
    gi.gm_result = gmrst;
    show_GameInfo(gi);
    Mng_Small->game_Over();
    // Result and remark are joined into one tip: "1-0" with "time" gives "1-0. time".
    // add_GmVaryTip() escapes the whole line.
    add_GmVaryTip(gmrst + QStringLiteral(". ") + gmotherinfo);
    upd_RoomCtrls();
}

void TFrameICBocPanes::on_VaryPageShown()
{
    // Does not look at OutOfStep_Told: that flag limits the warning given on a refused move, while
    // each newly shown page needs the warning again.
    if (bigBoard() && bigBoard()->Is_OutOfStep)
        add_GmVaryTip(ficbp::K("BOC_OUTOFSTEP"));
}

void TFrameICBocPanes::add_GmVaryTip(const QString &text)
{
    // The text is escaped here, so callers pass it raw; "<b>" appears as those three characters.
    // Escaping it beforehand would show the entities.
    SWeb_GmVaryInfo->add_WebShowMsg(
        TTenroUtils::get_HtmlSystemTipsString(ficbp::K("CAP_SYSTIPSHEAD"), text.toHtmlEscaped()));
}

void TFrameICBocPanes::tell_OutOfStep()
{
    if (OutOfStep_Told)
        return;
    // Set when the warning is given and cleared in relay_GmStart(), so a run of refused moves
    // gives a single tip.
    OutOfStep_Told = true;
    add_GmVaryTip(ficbp::K("BOC_OUTOFSTEP"));
}

QString TFrameICBocPanes::get_DgmLevelString(const TTenroUserInfo &u) const
{
    return TTenroUserInfo::getUserICHSLevelString(u.us_ichs_level);
}

void TFrameICBocPanes::show_DgmStudy(const TKZHanvoSmcDgm &dgm)
{
    if (BocHost)
        BocHost->toShowStudyDlg_IC(dgm, get_RoomNum(), is_CanDgmMsg);
}

void TFrameICBocPanes::rec_ScmDgmByBoc_Panes(const TKZHanvoSmcDgm &sminfo)
{
    // A diagram with a negative move index belongs to no move and is dropped.
    if (sminfo.sdgm_stdidx < 0)
        return;
    // Works on a copy, since the author's details are filled in and the argument is const.
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    // Filed under its move even when another move is on display. For example, a diagram for move
    // 12 arriving while page 10 is shown is stored but not printed now.
    const int32_t n = ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    if (d.sdgm_stdidx != Now_StIdx)
        return;
    // Without a position the entry is only a remark and is shown as text; otherwise it gets a
    // diagram entry with the number returned when it was stored.
    if (d.sdgm_qpinfo.isEmpty())
        SWeb_GmVaryInfo->add_WebShowMsg(
            TTenroUtils::get_HtmlBocVYDgmOnlyText(TTenroUtils::get_HtmlTextFromMsgString(d.sdgm_note)));
    else
        SWeb_GmVaryInfo->add_WebShowMsg(TTenroUtils::get_HtmlBocVYDgmShow(n, d.sdgm_id, d.sdgm_note));
}

void TFrameICBocPanes::rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo)
{
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    ScmDgm_User.add_SmcDgm(&d);
    // The host fills both strings by reference; without a host they stay empty and the line is
    // still shown.
    QString lv, ic;
    if (Host)
        Host->doSet_UsWebScrLvAndIcImgUrl(d.sdgm_usid, 2, lv, ic);
    add_ChatMsg(
        TTenroUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, lv, d.sdgm_note, ic, false));
}

// ---------------------------------------------------------------- tools

namespace frameicbocpanes {
// The live record with the broadcast's header; null before the first move.
std::unique_ptr<TKZICQiPu> live_Record(const TKZICSmallBDMng &small, const KZIC_GAMEINFO &gi, int32_t gmmode)
{
    // Returns a new record owned by the caller. The header is filled in first and the PGN text is
    // made last, from the small board's own move list, so what the commentator tries out on the
    // big board is not taken from there.
    std::unique_ptr<TKZICQiPu> rec = small.get_NowStdyDlgQPString();
    if (!rec)
        return nullptr;
    rec->game_white = gi.wt_name;
    rec->game_whitelevel = gi.wt_level;
    rec->game_black = gi.bk_name;
    rec->game_blacklevel = gi.bk_level;
    rec->game_name = gi.gm_name;
    rec->game_result = gi.gm_result;
    // The wording holds the placeholder %1%, which is replaced by the formatted time limit.
    rec->game_alltime = K("BOC_GMLMTM").replace(QStringLiteral("%1%"), TTenroUtils::get_TimeStringShow(gi.gm_lmttm));
    TKZICPgnMovList *pgn = &small.the_board->play_history.stone_movs_pgn;
    // A finished game and one still running use different PGN writers, chosen by the room's mode
    // and not by the result text.
    if (gmmode == IChsRm::BOCGM_OVER)
        rec->PgnFile_DoCreate_Boc(pgn);
    else
        rec->PgnFile_DoCreate(pgn, true);
    return rec;
}
} // namespace frameicbocpanes

std::unique_ptr<TKZICQiPu> TFrameICBocPanes::get_LiveRecord() const
{
    return ficbp::live_Record(*Mng_Small, Boc_GmInfo, gm_now_mode);
}

void TFrameICBocPanes::Menu_SaveSGFClick()
{
    const std::unique_ptr<TKZICQiPu> rec = ficbp::live_Record(*Mng_Small, Boc_GmInfo, gm_now_mode);
    if (!rec) {
        if (get_FrameHost())
            get_FrameHost()->Show_KZFMsgDlg(ficbp::K("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    if (Host) {
        // The scope object lives to the end of this block and so covers the save call; it has to
        // be declared before it.
        const TRecordRoomScope scope(get_RoomNum());
        Host->save_IChsRecord(*rec);
    }
}

void TFrameICBocPanes::Btn_RStudyClick()
{
    const std::unique_ptr<TKZICQiPu> rec = ficbp::live_Record(*Mng_Small, Boc_GmInfo, gm_now_mode);
    if (!rec || !BocHost)
        return;
    // A room may name the move to open at. A negative answer, the default, falls back to the call
    // that passes the move now shown.
    if (const int32_t at = study_OpenAt(); at >= 0)
        BocHost->toShowStudyDlgAt_IC(*rec, get_RoomNum(), is_CanDgmMsg, at);
    else
        BocHost->toShowStudyDlg_IC(*rec, get_RoomNum(), is_CanDgmMsg, Now_StIdx);
}

void TFrameICBocPanes::show_SmallBoard(bool isshow)
{
    Panel_VRRmBase->setVisible(isshow);
    // Choosing a checkable action toggles its own mark, so both marks are set again here to keep
    // exactly one ticked. setChecked() does not emit triggered, so this cannot call itself.
    Mnu_ShowSmallBD->setChecked(isshow);
    Mnu_HideSmallBD->setChecked(!isshow);
}

void TFrameICBocPanes::crt_NavBar(QWidget *parent, QHBoxLayout *nav)
{
    crt_NavBtns(parent, nav, true);
}

void TFrameICBocPanes::Btn_RMenuClick()
{
    // Read at each click, so a change in the user's rights takes effect without rebuilding the
    // menus. The negative offsets open the menu above the button's top edge.
    const TTenroUserInfo *me = ficbp::ownUser();
    if (me && me->ustype_CanMnyQXCntRm())
        PMnu_RmMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -102)));
    else
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -68)));
}

bool TFrameICBocPanes::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_BDBase && ev->type() == QEvent::Resize) {
        // the big board takes the panel's space; the corner buttons stay above it
        if (TKZICBocMngBase *bd = bigBoard())
            bd->to_ResizeBdSize();
        Corner_Btns->place();
    }
    // The event is passed on and not swallowed, so the panel still handles its own resize.
    return TTenroFrameInterface::eventFilter(obj, ev);
}
