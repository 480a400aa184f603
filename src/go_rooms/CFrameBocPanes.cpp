/*
 * Builds and runs the panes common to the broadcast rooms: the large board's panel on the left,
 * and on the right the small board, the tool buttons and the information tabs. The subclass
 * creates the large board and supplies it through bigBoard(), so nothing here may use it until the
 * subclass is constructed. A relayed move goes to the large board first and reaches the small one
 * only if accepted. The small board's record is the source for saving and studying, and Boc_GmInfo
 * supplies the names and result for the title, the information tab and those records. Diagrams are
 * stored on arrival and shown in the commentary or the chat, depending on who sent them.
 */
#include "CFrameBocPanes.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroUiEnv.h"
#include "CGoRoomParts.h"

#include "CBocPaneTexts.h"
#include "CBoardCornerBtns.h"
#include "CKZWebBSUtil.h"
#include "CTenroBocBoardMng.h"
#include "CTenroBocSmallBdMng.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroDrawUtil.h"
#include "CTenroSGFInfo.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "IGoBocRoomHost.h"
#include "IGoPlayRoomHost.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <tuple>

namespace frameboc_detail {
// Has external linkage like the helper of the same name in CFrameBocLkOnRoom.cpp, so the two need
// differently named namespaces to link together.
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}

const TTenroUserInfo *ownUser()
{
    return tenroCtx().USER_INFO;
}

// Wraps the play-room host in the interface the base class expects for users and chat, with the Go
// variant of the apply string plugged in. It is a free function taking the host because it runs
// for the base constructor, before the Host member is set.
std::unique_ptr<IRoomUsersChatHost> usersChat(IGoPlayRoomHost *host)
{
    return std::make_unique<TRoomUsersChatCalls<IGoPlayRoomHost>>(
        host, [](IGoPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_Go(u); });
}
} // namespace frameboc_detail

namespace fbp = frameboc_detail;

TFrameBocPanes::TFrameBocPanes(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost, IGoBoardHost *boardhost,
                               TTenroResourceMIX *resmix, bool rmtab)
    : TFrameBocPanesBase(aowner, fbp::usersChat(host), 0, 0), Host(host), BocHost(bochost), ResMix(resmix)
{
    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    Lay_Left = new QVBoxLayout(left);
    Lay_Left->setContentsMargins(0, 0, 0, 0);
    Panel_LftTopBase = new QWidget(left);
    Panel_LftTopBase->setObjectName(QStringLiteral("Panel_LftTopBase"));
    Panel_LftTopBase->setMinimumSize(360, 360);
    Lay_Left->addWidget(Panel_LftTopBase, 1);
    Label_Hint = new QLabel(Panel_LftTopBase);
    Label_Hint->setStyleSheet(QStringLiteral("background:#ffffe0;border:1px solid gray"));
    Label_Hint->hide();
    // Both actions are lambdas that run on a click. bigBoard() belongs to the subclass and cannot
    // be reached while this constructor is running.
    Corner_Btns = new TBoardCornerBtns(
        Panel_LftTopBase, TBoardCornerBtns::SmallB, [this] { Host->opt_FullScreen(); },
        [this] { bigBoard()->draw_boardcod(); });
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;
    Panel_LftTopBase->installEventFilter(this);
    top->addWidget(left, 3);

    auto *right = new QWidget(this);
    Panel_RtBase = right;
    right->setObjectName(QStringLiteral("Panel_RtBase"));
    // Installed before the user list exists, which is why eventFilter checks ListView_RoomUser
    // before setting its column width.
    right->installEventFilter(this);
    right->setMinimumWidth(300);
    right->setMaximumWidth(360);
    auto *rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(2, 2, 2, 2);
    top->addWidget(right, 2);
    Panel_BocBd = new QWidget(right);
    Panel_BocBd->setFixedHeight(220);
    rlay->addWidget(Panel_BocBd);
    // 19 is only the starting size; the real one comes when a game is loaded or started.
    Boc_SmallBdMng = std::make_unique<TTenroBocSmallBdMng>(Panel_BocBd, 19, resmix, boardhost);

    auto *rbtns = new QHBoxLayout;
    rlay->addLayout(rbtns);
    // Receives the addresses of the members and fills them with the new buttons.
    GoRoomParts::add_Buttons(right, rbtns,
                             {{&Btn_RStudy, "Btn_RStudy"},
                              {&Btn_ROrbit, "Btn_ROrbit"},
                              {&Btn_RShowNum, "Btn_RShowNum"},
                              {&Btn_RMenu, "Btn_RMenu"},
                              {&Btn_RExtRoom, "Btn_RExtRoom"}});
    // Copies the pointer values, so this table has to come after add_Buttons has filled them.
    const std::pair<TKZImgGdiBitBtn *, const char *> rcaps[] = {{Btn_RStudy, "BOC_QPSTUDY"},
                                                                {Btn_ROrbit, "CAP_ORBITJUDGE"},
                                                                {Btn_RShowNum, "CAP_SHOWNUM"},
                                                                {Btn_RMenu, "CAP_MENU"},
                                                                {Btn_RExtRoom, "CAP_EXITROOM"}};
    for (const auto &[b, cap] : rcaps)
        b->set_Caption(fbp::K(cap));
    // the room's tools light A, leaving light B
    for (TKZImgGdiBitBtn *b : {Btn_RStudy, Btn_ROrbit, Btn_RShowNum, Btn_RMenu})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, tenroUi().SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_RExtRoom, tenroUi().SFT_BIG, false);

    Page_Info = new QTabWidget(right);
    rlay->addWidget(Page_Info, 1);
    auto *gm = new QWidget;
    // Kept as a member so that a subclass can put its navigation bar at the top of this tab.
    Lay_GmTab = new QVBoxLayout(gm);
    Lay_GmTab->setContentsMargins(1, 1, 1, 1);
    Web_GmVaryInfo = new QTextBrowser(gm);
    Web_GmVaryInfo->setObjectName(QStringLiteral("Web_GmVaryInfo"));
    Lay_GmTab->addWidget(Web_GmVaryInfo, 2);
    Label_BocMngUserInfo = new QLabel(gm);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color:#800000"));
    Label_BocMngUserInfo->setFont(tenroUi().SFT_BIG);
    Lay_GmTab->addWidget(Label_BocMngUserInfo);
    QWidget *rm = gm;
    QVBoxLayout *rmlay = Lay_GmTab;
    // With rmtab the user list and the chat get a tab of their own; otherwise rm and rmlay still
    // point at the commentary tab and they are added below the commentator's label.
    if (rmtab) {
        rm = new QWidget;
        rmlay = new QVBoxLayout(rm);
        rmlay->setContentsMargins(1, 1, 1, 1);
    }
    rmlay->addWidget(crt_UserList(rm), 1);
    Web_ChatInfo = new QTextBrowser(rm);
    Web_ChatInfo->setObjectName(QStringLiteral("Web_ChatInfo"));
    rmlay->addWidget(Web_ChatInfo, 2);
    rmlay->addLayout(crt_ChatRow(rm));
    // The bet panel at the foot of the commentary tab: hidden until bet information for the room comes.
    GoRoomParts::add_BetPanel(gm, Lay_GmTab, Split_Bet, Panel_Bet);
    Page_Info->addTab(gm, fbp::K("CAP_GMINFOHINT"));
    if (rmtab)
        Page_Info->addTab(rm, fbp::K("CAP_RMINFOHINT"));

    // The players side by side on background picture 7: each face, under it the side's stone and
    // the name; the game information below.
    auto *info = TbSht_GmInfo = GoRoomParts::pnl(nullptr, "TbSht_GmInfo");
    auto *ilay = new QVBoxLayout(info);
    auto *players = new QGridLayout;
    Label_BlackName = GoRoomParts::lbl(info, "Label_BlackName");
    Label_WhiteName = GoRoomParts::lbl(info, "Label_WhiteName");
    int col = 0;
    // Each side takes two grid columns, the stone in the first and the name in the second, with
    // the face spanning both. Black gets columns 0 and 1, and after col += 2 White gets 2 and 3.
    for (auto [face, stone, name, fcname, stname] :
         {std::tuple{&Image_BKFace, &ImgStone_F, Label_BlackName, "Image_BKFace", "ImgStone_F"},
          std::tuple{&Image_WTFace, &ImgStone_S, Label_WhiteName, "Image_WTFace", "ImgStone_S"}}) {
        *face = GoRoomParts::lbl(info, fcname);
        (*face)->setFixedSize(80, 80);
        (*face)->setScaledContents(true);
        *stone = GoRoomParts::lbl(info, stname);
        (*stone)->setFixedSize(16, 16);
        (*stone)->setScaledContents(true);
        // A QLabel detects rich text by default, so a name containing tags would be rendered as
        // markup.
        name->setTextFormat(Qt::PlainText);
        players->addWidget(*face, 0, col, 1, 2, Qt::AlignHCenter);
        players->addWidget(*stone, 1, col);
        players->addWidget(name, 1, col + 1);
        players->setColumnStretch(col + 1, 1);
        col += 2;
    }
    // Without resources the stone list is empty, so the frame can still be built.
    GoRoomParts::ini_PlayerPics(resmix, resmix ? resmix->StoneIconList_GO : QList<QImage>(),
                                {Image_BKFace, Image_WTFace}, ImgStone_F, ImgStone_S);
    ilay->addLayout(players);
    Memo_GmInfo = new QTextEdit(info);
    Memo_GmInfo->setReadOnly(true);
    ilay->addWidget(Memo_GmInfo, 1);
    Page_Info->addTab(info, fbp::K("BOC_GMCLRINFO"));
    set_BarPicture(info, 7);

    R_UsOptMenu = new QMenu(this);
    QMenu *callmng = R_UsOptMenu->addMenu(fbp::K("MENU_CALLPTMNG"));
    Menu_RmImpolite = callmng->addAction(fbp::K("MENU_CMNG_RMIMPOLITE"));
    Menu_SaveSGF = R_UsOptMenu->addAction(fbp::K("CAP_SGFSAVE"));
    PMnu_RmMenu = new QMenu(this);
    Mnu_RmNotRmd = PMnu_RmMenu->addAction(fbp::K("BOC_RMNOTRMD"));

    crt_UserMenu();
    // Needs both browsers, so it follows their creation.
    bind_Panes(Web_GmVaryInfo, Web_ChatInfo);

    connect(Btn_RShowNum, &TKZImgGdiBitBtn::clicked, this, [this] { bigBoard()->to_paintNum(); });
    connect(Btn_ROrbit, &TKZImgGdiBitBtn::clicked, this, [this] { toshow_OrbitJudge(); });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { Menu_SaveSGFClick(); });
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] { Host->dotrs_USCallNTMNG(get_RoomNum(), 2); });
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        BocHost->dts_BocRevokeRm(Relat_RMId, get_RoomNum());
        // Disabled at once so that a second click cannot repeat the request.
        Mnu_RmNotRmd->setEnabled(false);
    });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RMenuClick(); });
}

TFrameBocPanes::~TFrameBocPanes() = default;

// ---------------------------------------------------------------- frame

void TFrameBocPanes::reset_GoImg(TTenroResourceMIX *resmix)
{
    // Replaced first, because the bar pictures below are laid from ResMix. Bar_Pics remembers
    // which picture each bar had, so every registered bar gets the same index from the new set.
    ResMix = resmix;
    bigBoard()->reset_GoImg(resmix);
    Boc_SmallBdMng->reset_GoImg(resmix);
    for (const auto &[bar, idx] : Bar_Pics)
        GoRoomParts::lay_BakPicture(ResMix, idx, bar);
}

void TFrameBocPanes::set_StoneSoundAffect(bool issd)
{
    // The small board never plays sounds.
    bigBoard()->Is_SoundPlay = issd;
}

QString TFrameBocPanes::get_FrameTitleInfo()
{
    return BocPaneTexts::title("ROOM_GOBDRM", get_RoomNum(), Boc_GmInfo.gm_name, Boc_GmInfo.wt_name, "CAP_WHITE",
                               Boc_GmInfo.bk_name, "CAP_BLACK", Boc_GmInfo.gm_result);
}

// ---------------------------------------------------------------- game information and diagrams

void TFrameBocPanes::show_GameInfo(const TENRO_GAMEINFO &gminfo)
{
    // The copy is kept whole because the title, the saved record and the study dialog read it
    // later, long after the notice has gone.
    Boc_GmInfo = gminfo;
    Label_BlackName->setText(gminfo.bk_name);
    Label_WhiteName->setText(gminfo.wt_name);
    QStringList lines;
    lines << BocPaneTexts::sideLine("GAME_BLACK", gminfo.bk_name, gminfo.bk_level)
          << BocPaneTexts::sideLine("GAME_WHITE", gminfo.wt_name, gminfo.wt_level)
          << BocPaneTexts::clockLines(gminfo.gm_lmttm, gminfo.gm_lmtsec, gminfo.gm_lmtsecct)
          << fbp::K("BOC_BKYETCT").replace(QStringLiteral("%1%"), gminfo.gm_bkyet);
    // Plain text: the names and notes come from other users.
    Memo_GmInfo->setPlainText(BocPaneTexts::infoText(gminfo.gm_name, lines, gminfo.gm_otherinfo, gminfo.gm_result));
}

void TFrameBocPanes::ntRc_GmInfoChg(const TENRO_GAMEINFO &gminfo)
{
    // The caption comes last: get_FrameTitleInfo builds the title from Boc_GmInfo, which
    // show_GameInfo has just replaced.
    show_GameInfo(gminfo);
    bigBoard()->SGF_Info.set_SGFGameInfo(gminfo);
    Host->update_FormCaption();
}

void TFrameBocPanes::ntRc_GmGoSt(int32_t posx, int32_t posy, int32_t stcol, int32_t, int32_t, int32_t, int32_t)
{
    TTenroBocBoardMng &b = *bigBoard();
    // Coordinates count from 0, so (18, 18) is accepted while (19, 0) and (-1, -1) are dropped
    // before they reach either board.
    const bool onboard = posx >= 0 && posy >= 0 && posx < 19 && posy < 19;
    if (!onboard || !b.net_RmGoStone(posx, posy, stcol))
        return;
    // Reached only when the large board accepted the stone, so a refused move cannot make the two
    // records differ.
    Boc_SmallBdMng->game_NetGoStone(posx, posy, stcol);
    // While the viewer is on something other than the live game, the stone is recorded but his
    // commentary page stays where it is.
    if (b.Now_Mod == BOCMOD_GAME)
        show_GmVaryPage(b.St_Index);
}

void TFrameBocPanes::ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo)
{
    gm_now_mode = 3;
    // The notice carries only the result and a note, so the other fields are taken over from the
    // current information.
    TENRO_GAMEINFO gi = Boc_GmInfo;
    gi.gm_result = gmrst;
    show_GameInfo(gi);
    bigBoard()->SGF_Info.game_result = gmrst;
    Boc_SmallBdMng->game_Over();
    // The result and the note are plain message text and are converted to HTML before they join
    // the block.
    add_GmVaryBlock(TTenroUtils::get_HtmlSystemTipsString(
        QString(), TTenroUtils::get_HtmlTextFromMsgString(gmrst + QStringLiteral("。 ") + gmotherinfo)));
    set_CtrlsByMode();
    Host->update_FormCaption();
}

void TFrameBocPanes::add_GmVaryBlock(const QString &html)
{
    SWeb_GmVaryInfo->add_WebShowMsg(html);
}

QString TFrameBocPanes::get_DgmLevelString(const TTenroUserInfo &u) const
{
    return TTenroUserInfo::getUserLevelString(u.user_level);
}

void TFrameBocPanes::show_DgmStudy(const TKZHanvoSmcDgm &dgm)
{
    Host->toShowStudyDlg_Go(dgm, get_RoomNum(), is_CanDgmMsg);
}

void TFrameBocPanes::rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo)
{
    // A negative index belongs to no step, so there is no page to file the diagram under.
    if (sminfo.sdgm_stdidx < 0)
        return;
    // Works on a copy, since the author's data has to be filled in before the diagram is stored
    // and the argument is const.
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    const int32_t n = ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // The diagram is stored in any case but shown now only if its step is on display. With page 38
    // open, a diagram for step 40 just waits in ScmDgm_BOC.
    if (d.sdgm_stdidx == Now_StIdx) {
        // With neither sdgm_qpinfo nor sdgm_admkinfo there is no picture to open, so the note is
        // written out as text. Otherwise the entry carries n, the value add_SmcDgm returned for
        // it.
        if (d.sdgm_qpinfo.isEmpty() && d.sdgm_admkinfo.isEmpty())
            add_GmVaryBlock(TTenroUtils::get_HtmlBocVYDgmOnlyText(TTenroUtils::get_HtmlTextFromMsgString(d.sdgm_note)));
        else
            add_GmVaryBlock(TTenroUtils::get_HtmlBocVYDgmShow(n, d.sdgm_id, d.sdgm_note));
    }
    // Called whether or not the page is on display, so a subclass hears of every diagram that was
    // stored.
    on_BocDgm(d);
}

void TFrameBocPanes::rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo)
{
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    // Viewers' diagrams are not tied to a step: they go into a list of their own and are announced
    // in the chat instead of the commentary.
    ScmDgm_User.add_SmcDgm(&d);
    QString lv, ic;
    Host->get_UsWebLvAndIcon(d.sdgm_usid, lv, ic);
    add_ChatMsg(
        TTenroUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, lv, d.sdgm_note, ic, false));
}

// ---------------------------------------------------------------- tools

void TFrameBocPanes::Menu_SaveSGFClick()
{
    // Taken from the small board, which follows the relayed game, and not from the large one,
    // which may be showing the commentator's or the viewer's own position. The method owns the
    // returned record; null means there is nothing to save.
    const std::unique_ptr<TTenroSGFInfo> rec = Boc_SmallBdMng->get_NowStudyDlgSgfObj();
    if (!rec) {
        if (get_FrameHost())
            get_FrameHost()->Show_KZFMsgDlg(fbp::K("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    rec->set_SGFGameInfo(Boc_GmInfo);
    // Must stay a named variable: a temporary would be destroyed at the end of its statement,
    // before the save runs.
    const TRecordRoomScope scope(get_RoomNum());
    Host->save_GoRecord(*rec);
}

void TFrameBocPanes::Btn_RStudyClick()
{
    // The same record as for saving, but here a missing one ends the click without a message.
    const std::unique_ptr<TTenroSGFInfo> rec = Boc_SmallBdMng->get_NowStudyDlgSgfObj();
    if (!rec)
        return;
    rec->set_SGFGameInfo(Boc_GmInfo);
    // The last argument is the step to open at; the viewer's room returns -1 for the whole game at
    // its end.
    Host->toShowStudyDlg_Go(rec->create_SgfString(), get_RoomNum(), is_CanDgmMsg, study_JumpIndex());
}

void TFrameBocPanes::toshow_OrbitJudge()
{
    TTenroBocBoardMng &b = *bigBoard();
    // The button works as a switch. When the view is on, a visible dialog is closed and turns the
    // view off itself; if the dialog is missing or hidden, the view is turned off directly.
    if (b.IsOrbit_Judge) {
        if (dlg_orbit && dlg_orbit->isVisible())
            dlg_orbit->close(); // turns the view off through toclose_OrbitJudge
        else
            toclose_OrbitJudge();
        return;
    }
    const QList<int32_t> c = b.orbit_calc();
    // Entries up to index 5 are read below, so a shorter list ends here and no dialog opens.
    if (c.size() < 6)
        return;
    // Created on first use and then reused; as its parent, the frame deletes it.
    if (!dlg_orbit)
        dlg_orbit = new TDialogOrbitJudgeShow(this);
    dlg_orbit->set_OrbitInfo(c[2], c[3], c[4], c[5], b.Logic_Board->dead_black, b.Logic_Board->dead_white);
    dlg_orbit->show_AtRight();
}

void TFrameBocPanes::toclose_OrbitJudge()
{
    TTenroBocBoardMng &b = *bigBoard();
    // Makes a second call harmless, since both the dialog's closing and the button can lead here.
    if (!b.IsOrbit_Judge)
        return;
    b.orbit_cancel();
    b.to_Repaint();
}

void TFrameBocPanes::show_SmallBoard(bool isshow)
{
    // Hides the panel only. Boc_SmallBdMng goes on taking moves while hidden, and saving and
    // studying depend on that.
    Panel_BocBd->setVisible(isshow);
}

void TFrameBocPanes::crt_NavBar(QWidget *parent, QHBoxLayout *nav)
{
    // Creates the step buttons that the lists below use, so it has to come first.
    crt_NavBtns(parent, nav, false);
    Edit_GoJump = new QLineEdit(parent);
    Edit_GoJump->setMaximumWidth(40);
    Edit_GoJump->setFont(tenroUi().SFT_SMALL);
    // Limits typing to whole numbers from 0 to 9999; what 0 or an empty field means is left to the
    // jump handler.
    Edit_GoJump->setValidator(new QIntValidator(0, 9999, Edit_GoJump));
    nav->addWidget(Edit_GoJump);
    Btn_goJump = crt_NavBtn(parent, nav, QStringLiteral("Go"), "HINT_GOJUMP");
    TBoardCornerBtns::set_StepPictures(
        {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump});
    // the bar's background shows through the Go rooms' step buttons
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump})
        b->set_S_bkTransparent(true);
}

void TFrameBocPanes::Btn_RMenuClick()
{
    const TTenroUserInfo *me = fbp::ownUser();
    // Without a logged-in user record, or without this permission, the ordinary menu opens. The
    // room menu is placed by its own height plus 2 pixels, so one 30 pixels high opens 32 above
    // the button's top edge.
    if (me && me->ustype_CanMnyQXCntRm())
        PMnu_RmMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -(PMnu_RmMenu->sizeHint().height() + 2))));
    else
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -68)));
}

void TFrameBocPanes::set_BarPicture(QWidget *bar, int idx)
{
    // Remembered so that reset_GoImg can lay the same picture again from new resources.
    Bar_Pics.append({bar, idx});
    GoRoomParts::lay_BakPicture(ResMix, idx, bar);
}

bool TFrameBocPanes::eventFilter(QObject *obj, QEvent *ev)
{
    // The filter only reacts to the resizes and then hands every event on to the base class, so
    // the panels' own handling is not cut short here.
    if (obj == Panel_LftTopBase && ev->type() == QEvent::Resize)
        Panel_LftTopBaseResize();
    // The user list's first column takes two fifths of the right-hand panel.
    if (obj == Panel_RtBase && ev->type() == QEvent::Resize && ListView_RoomUser)
        ListView_RoomUser->setColumnWidth(0, (Panel_RtBase->width() - 3) * 2 / 5);
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// The panel exists before the subclass has created its board, so an early resize may find none and
// then only places the buttons.
void TFrameBocPanes::Panel_LftTopBaseResize()
{
    // the big board takes the panel's space; the corner buttons stay above it
    if (TTenroBocBoardMng *bd = bigBoard())
        bd->set_Resize();
    Corner_Btns->place();
}
