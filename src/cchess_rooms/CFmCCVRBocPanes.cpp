/*
 * Builds and runs what the broadcast rooms share: the main board's panel, a small board, the
 * commentary, the users with their chat, and the game information. A subclass supplies the main
 * board through gameBoard(), and the relay functions feed game events to both boards before they
 * update the page. Commentary diagrams are stored by step in ScmDgm_BOC; show_GmVaryPage rebuilds
 * a page from there and records its step in Now_StIdx. Records for study and saving come from the
 * small board, and Usid_RmOwner steers both the commentator's label and the row order.
 */
#include "CFmCCVRBocPanes.h"

#include "CRoomDgmLine.h"
#include "CBoardCornerBtns.h"
#include "CCChsBtnSkins.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CGoRoomParts.h"

#include "CBocPaneTexts.h"
#include "CKZCCBocGameBoard.h"
#include "CKZCCQiPu.h"
#include "CKZCCQiPuSaver.h"
#include "CKZCCSmallBDMng.h"
#include "CKZChatPaneGuard.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "ICChsPlayRoomHost.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "ICChsBocRoomHost.h"
#include "IRoomUsersChatHost.h"
#include "CSclRoomTools.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <tuple>

namespace cfmccvrbocpanes {

// The button is appended to the layout at once, so the order of the calls is the order on screen.
// The hint is a text key, whereas the caption is shown as given.
TKZImgGdiBitBtn *nav_Btn(QWidget *parent, QHBoxLayout *lay, const char *name, const QString &cap, const char *hint)
{
    TKZImgGdiBitBtn *b = CChsBtnSkins::crt_Btn(parent, name, cap);
    b->setToolTip(tenroText(hint));
    b->setFixedSize(34, 24);
    lay->addWidget(b);
    return b;
}

QLabel *plain_Label(QWidget *parent)
{
    // Names come from outside: never read as markup.
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace cfmccvrbocpanes

using namespace cfmccvrbocpanes;

TFmCCVRBocPanes::TFmCCVRBocPanes(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *bochost,
                                 ICCBoardHost *boardhost, TTenroResourceMIX *resmix, bool rmtab)
    : TTenroFrameInterface(aowner), Host(host), BocHost(bochost)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    Lay_Left = new QVBoxLayout(left);
    Lay_Left->setContentsMargins(0, 0, 0, 0);
    Panel_BDBase = new QWidget(left);
    Panel_BDBase->setMinimumSize(400, 440);
    // The stretch of 1 gives spare height to the board, while the tool row below keeps its own.
    Lay_Left->addWidget(Panel_BDBase, 1);
    // the coordinates are the room's board's: each room connects the button
    Corner_Btns = new TBoardCornerBtns(Panel_BDBase, TBoardCornerBtns::SmallA,
                                       [this] {
                                           if (BocHost)
                                               BocHost->opt_FullScreen();
                                       },
                                       {});
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;
    Panel_Tools = new QWidget(left);
    Panel_Tools->setObjectName(QStringLiteral("Panel_Tools"));
    Lay_Tools = new QHBoxLayout(Panel_Tools);
    Lay_Tools->setContentsMargins(0, 0, 0, 0);
    Lay_Left->addWidget(Panel_Tools);
    lay->addWidget(left, 1);

    auto *right = new QWidget(this);
    right->setFixedWidth(322);
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(2, 2, 2, 2);
    Panel_VRRmBase = new QWidget(right);
    Panel_VRRmBase->setFixedHeight(250);
    rl->addWidget(Panel_VRRmBase);
    PageControl1 = new QTabWidget(right);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    rl->addWidget(PageControl1, 1);

    auto *gm = new QWidget(PageControl1);
    auto *gl = new QVBoxLayout(gm);
    gl->setContentsMargins(1, 1, 1, 1);
    Label_BocMngUserInfo = plain_Label(gm);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color:#800000"));
    gl->addWidget(Label_BocMngUserInfo);
    WB_GMVaryMsg = new QTextBrowser(gm);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    gl->addWidget(WB_GMVaryMsg, 2);
    Lay_NavRow = new QHBoxLayout;
    Btn_goStart = nav_Btn(gm, Lay_NavRow, "Btn_goStart", QStringLiteral("|<"), "HINT_GOSTART");
    Btn_goPres5 = nav_Btn(gm, Lay_NavRow, "Btn_goPres5", QStringLiteral("<<"), "HINT_GOPRES5");
    Btn_goPres = nav_Btn(gm, Lay_NavRow, "Btn_goPres", QStringLiteral("<"), "HINT_GOPRES");
    Btn_goNext = nav_Btn(gm, Lay_NavRow, "Btn_goNext", QStringLiteral(">"), "HINT_GONEXT");
    Btn_goNext5 = nav_Btn(gm, Lay_NavRow, "Btn_goNext5", QStringLiteral(">>"), "HINT_GONEXT5");
    Btn_goEnd = nav_Btn(gm, Lay_NavRow, "Btn_goEnd", QStringLiteral(">|"), "HINT_GOEND");
    CChsBtnSkins::skin_Steps({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
    Lay_NavRow->addStretch(1);
    gl->addLayout(Lay_NavRow);
    GoRoomParts::add_BetPanel(gm, gl, Split_Bet, Panel_Bet);
    // The users and the chat: on the room tab in the commentator's room, under the commentary in
    // the viewers'.
    auto *rm = new QWidget(PageControl1);
    rm->setObjectName(QStringLiteral("TbSht_RM"));
    // us is the page that owns the widgets and ul the layout that places them. The two must change
    // together; with rmtab false both belong to the commentary page.
    QWidget *us = rmtab ? rm : gm;
    QVBoxLayout *ul = gl;
    if (rmtab) {
        ul = new QVBoxLayout(rm);
        ul->setContentsMargins(1, 1, 1, 1);
    }
    ListView_RoomUser = new QTreeWidget(us);
    ListView_RoomUser->setRootIsDecorated(false);
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    ul->addWidget(ListView_RoomUser, 1);
    WB_ChatInfo = new QTextBrowser(us);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    ul->addWidget(WB_ChatInfo, 2);
    // The chat line: the prepared lines, the text, the faces.
    auto *chatrow = new QHBoxLayout;
    Btn_PreChatMsg = CChsBtnSkins::crt_Btn(us, "Btn_PreChatMsg", tenroText("PRECHAT_TITLE"));
    Edit_Chat = new QLineEdit(us);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = CChsBtnSkins::crt_Btn(us, "Btn_ChatImgs", tenroText("CAP_CHATIMGS"));
    chatrow->addWidget(Btn_PreChatMsg);
    chatrow->addWidget(Edit_Chat, 1);
    chatrow->addWidget(Btn_ChatImgs);
    ul->addLayout(chatrow);
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(Host, get_RoomNum(), Btn_PreChatMsg); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::pick_Face(Host, Btn_ChatImgs, Edit_Chat); });
    PageControl1->addTab(gm, tenroText("CAP_GMINFOHINT"));
    PageControl1->addTab(rm, tenroText("CAP_RMINFOHINT"));
    auto *info = new QWidget(PageControl1);
    auto *il = new QVBoxLayout(info);
    // Each side: the face (the viewers' room shows it), under it the side's piece and the name.
    auto *names = new QGridLayout;
    Label_RedName = plain_Label(info);
    Label_BlackName = plain_Label(info);
    int col = 0;
    // The tuples carry the addresses of the face and piece members because those labels are only
    // created inside the loop. The name labels exist already and go in by value.
    for (auto [face, stone, name, fcname, stname] :
         {std::tuple{&Image_RDFace, &ImgStone_F, Label_RedName, "Image_RDFace", "ImgStone_F"},
          std::tuple{&Image_BKFace, &ImgStone_S, Label_BlackName, "Image_BKFace", "ImgStone_S"}}) {
        *face = GoRoomParts::lbl(info, fcname);
        (*face)->setFixedSize(80, 80);
        (*face)->setScaledContents(true);
        (*face)->hide();
        *stone = GoRoomParts::lbl(info, stname);
        (*stone)->setFixedSize(16, 16);
        (*stone)->setScaledContents(true);
        // Each side takes two columns: red uses 0 and 1, black 2 and 3. The face spans both, and
        // below it the piece takes the first and the name the second, which alone stretches.
        names->addWidget(*face, 0, col, 1, 2, Qt::AlignHCenter);
        names->addWidget(*stone, 1, col);
        names->addWidget(name, 1, col + 1);
        names->setColumnStretch(col + 1, 1);
        col += 2;
    }
    // Without resources an empty icon list is passed instead of reading through a null pointer.
    GoRoomParts::ini_PlayerPics(resmix, resmix ? resmix->StoneIconList_CC : QList<QImage>(), {}, ImgStone_F,
                                ImgStone_S);
    il->addLayout(names);
    Memo_GmInfo = new QPlainTextEdit(info);
    Memo_GmInfo->setReadOnly(true);
    il->addWidget(Memo_GmInfo, 1);
    PageControl1->addTab(info, tenroText("BOC_GMCLRINFO"));

    auto *bot = new QHBoxLayout;
    Btn_RStudy = CChsBtnSkins::crt_Btn(right, "Btn_RStudy", tenroText("BOC_QPSTUDY"));
    Btn_RMenu = CChsBtnSkins::crt_Btn(right, "Btn_RMenu", tenroText("CAP_MENU"));
    Btn_RExtRoom = CChsBtnSkins::crt_Btn(right, "Btn_RExtRoom", tenroText("CAP_EXITROOM"));
    bot->addWidget(Btn_RStudy);
    bot->addWidget(Btn_RMenu);
    bot->addWidget(Btn_RExtRoom);
    rl->addLayout(bot);
    lay->addWidget(right);

    // The buttons' skins: the room buttons light, leaving light B, the prepared lines dark.
    const TTenroUiEnv &ui = tenroUi();
    for (TKZImgGdiBitBtn *b : {Btn_RStudy, Btn_RMenu})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_RExtRoom, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom}) {
        b->setFixedHeight(28);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    Btn_PreChatMsg->setFixedHeight(24);
    CChsBtnSkins::skin_Faces(Btn_ChatImgs, false);

    // Managers get the board menu with the revocation; anybody else the user's options.
    PMnu_RmMenu = new QMenu(this);
    Mnu_ShowSmallBD = PMnu_RmMenu->addAction(tenroText("BOC_SHOWSMALLBD"));
    Mnu_HideSmallBD = PMnu_RmMenu->addAction(tenroText("BOC_HIDESMALLBD"));
    Mnu_RmNotRmd = PMnu_RmMenu->addAction(tenroText("BOC_RMNOTRMD"));
    R_UsOptMenu = new QMenu(this);
    QMenu *callmng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    Menu_RmImpolite = callmng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    R_UsOptMenu->addSeparator();
    Menu_SaveSGF = R_UsOptMenu->addAction(tenroText("CAP_SGFSAVE"));
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] {
        if (Host)
            Host->dotrs_USCallNTMNG(get_RoomNum(), 2);
    });
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        if (BocHost)
            BocHost->dts_BocRevokeRm(Relat_RMId, get_RoomNum());
        // Greyed after the first request, so a second press does not send the revocation again.
        Mnu_RmNotRmd->setEnabled(false);
    });
    // Both entries can be ticked, but they are not grouped: show_SmallBoard keeps exactly one of
    // them ticked.
    Mnu_ShowSmallBD->setCheckable(true);
    Mnu_HideSmallBD->setCheckable(true);
    connect(Mnu_ShowSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(true); });
    connect(Mnu_HideSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(false); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { Menu_SaveSGFClick(); });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] {
        QMenu *m = room_Menu();
        // The managers' menu opens 102 pixels above the button and the users' menu 68. The offsets
        // are fixed, so a menu that gains entries needs a larger one or it will cover the button.
        m->popup(Btn_RMenu->mapToGlobal(QPoint(0, m == PMnu_RmMenu ? -102 : -68)));
    });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RStudyClick(); });

    SWeb_GmVaryInfo = std::make_unique<TKZWebBSUtil>(this, WB_GMVaryMsg);
    SWeb_GmVaryInfo->Report_MainWnd = false;
    // The commentary shows one move's page, which a clearing could not bring back.
    SWeb_GmVaryInfo->hide_ClrCnt();
    TKZChatPaneGuard::install(nullptr, {}, WB_GMVaryMsg);
    connect(SWeb_GmVaryInfo.get(), &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_BocDgmDlg(id); });
    // Made before the user menu and the chat pane, since both are handed its bare pointer.
    UsHost = cchs_UsersChatCalls(Host);
    UsMenu =
        new TRoomUserMenu(this, UsHost.get(),
                          {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                           TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                           TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                           TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = CHSTP_CCHS;
    // The number is fetched at each use, because the room gets its number only after this
    // constructor has run.
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    UsMenu->on_Prepare = [this](const QString &usid) { prep_UserMenu(usid); };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A click below the last row finds no item, and then no menu opens.
        if (QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos))
            UsMenu->popup(doUs_LstVw_getUsid(it), ListView_RoomUser->viewport()->mapToGlobal(pos));
    });
    ChatPane = new TRoomChatPane(this, WB_ChatInfo, UsHost.get(), UsMenu);
    ChatPane->room_Num = [this] { return get_RoomNum(); };
    // Borrowed from the chat pane. It has to be set before set_CanChat below, which already writes
    // a line through it.
    SWeb_ChatInfo = ChatPane->web();
    connect(SWeb_ChatInfo, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) {
        const TKZHanvoSmcDgm *d = ScmDgm_User.get_SmcDgm(id);
        // A diagram without a record has no position to open, so its link does nothing.
        if (d && !d->sdgm_qpinfo.isEmpty() && Host)
            Host->toShowStudyDlg_CC(*d, get_RoomNum(), is_CanDgmMsg);
    });
    WB_GMVaryMsg->setHtml(TTenroUtils::get_HtmlPageString());
    // The blank page has to be set before set_CanChat writes its first tip, as setHtml replaces
    // all that the view holds.
    WB_ChatInfo->setHtml(TTenroUtils::get_HtmlPageString());
    // The entry is emptied even if send_ChatMsg decides not to send.
    ChatPane->set_Entry(Edit_Chat, [this] {
        send_ChatMsg(Edit_Chat->text());
        Edit_Chat->clear();
    });
    // At creation the window's permission alone decides; the look-on room asks again at its number.
    set_CanChat(true);

    // Each board refits once its panel has its new size.
    Panel_BDBase->installEventFilter(this);
    Panel_VRRmBase->installEventFilter(this);
    // The resize filter is already installed, but it only queues its work, so no refit can reach
    // this pointer before it is set.
    Mng_Small = std::make_unique<TKZCCSmallBDMng>(Panel_VRRmBase, resmix, boardhost);
    Mng_Small->set_IsPlaySound(false);
    // The small board starts hidden yet takes every relayed move, because live_Record reads the
    // game from it. The call also sets the first ticks in the menu.
    show_SmallBoard(false);
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        add_user(*me, false);
}

TFmCCVRBocPanes::~TFmCCVRBocPanes() = default;

// Empty when there is no host or no own user yet.
QString TFmCCVRBocPanes::own_Id() const
{
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    return me ? me->user_id : QString();
}

// Without a host or an own user the answer is the ordinary users' menu, so the managers' entries
// need a proven right.
QMenu *TFmCCVRBocPanes::room_Menu() const
{
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    return me && me->ustype_CanMnyQXCntRm() ? PMnu_RmMenu : R_UsOptMenu;
}

void TFmCCVRBocPanes::resizeEvent(QResizeEvent *ev)
{
    TTenroFrameInterface::resizeEvent(ev);
    // The refit waits for the event loop so that the layout has given the panels their new sizes.
    // With this as context, Qt drops the call if the room is destroyed first.
    QTimer::singleShot(0, this, [this] {
        refit_MainBoard();
        Mng_Small->to_ResizeBdSize();
    });
}

bool TFmCCVRBocPanes::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::Resize) {
        if (obj == Panel_BDBase)
            QTimer::singleShot(0, this, [this] { refit_MainBoard(); });
        else if (obj == Panel_VRRmBase)
            QTimer::singleShot(0, this, [this] { Mng_Small->to_ResizeBdSize(); });
    }
    // The event is only watched: the base's answer is returned, so the panel still handles its own
    // resize.
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// The resources passed in are not used here; both boards are simply fitted again.
void TFmCCVRBocPanes::reset_GoImg(TTenroResourceMIX *)
{
    refit_MainBoard();
    Mng_Small->to_ResizeBdSize();
}

void TFmCCVRBocPanes::reset_WebFont()
{
    SWeb_GmVaryInfo->reset_WebFont();
    SWeb_ChatInfo->reset_WebFont();
}

void TFmCCVRBocPanes::show_SmallBoard(bool on)
{
    Panel_VRRmBase->setVisible(on);
    Mnu_ShowSmallBD->setChecked(on);
    Mnu_HideSmallBD->setChecked(!on);
    // A hidden panel may not have its final size, so the board is fitted after showing; hiding
    // needs no refit.
    if (on)
        QTimer::singleShot(0, this, [this] { Mng_Small->to_ResizeBdSize(); });
}

// ---- game information and title

void TFmCCVRBocPanes::set_GmInfo(const KZCC_GAMEINFO &gi)
{
    // The copy is kept because the title, live_Record and relay_GmOver read it later.
    Boc_GmInfo = gi;
    Label_BlackName->setText(gi.bk_name);
    Label_RedName->setText(gi.rd_name);
    QStringList l;
    l << BocPaneTexts::sideLine("GAME_RED", gi.rd_name, gi.rd_level)
      << BocPaneTexts::sideLine("GAME_BLACK", gi.bk_name, gi.bk_level)
      << BocPaneTexts::clockLines(gi.gm_lmttm, gi.gm_lmtsec, gi.gm_lmtsecct, true, gi.gm_stplmtm);
    Memo_GmInfo->setPlainText(BocPaneTexts::infoText(gi.gm_name, l, gi.gm_otherinfo, gi.gm_result));
}

// ---- the relayed game

void TFmCCVRBocPanes::relay_GmInfoChg(const KZCC_GAMEINFO &gi)
{
    set_GmInfo(gi);
    // The caption is built from Boc_GmInfo, so it is refreshed only after set_GmInfo has stored
    // the new data.
    if (Host)
        Host->update_FormCaption();
}

void TFmCCVRBocPanes::relay_GmStart()
{
    // The status is 2 from here until relay_GmOver sets 3.
    gm_now_mode = 2;
    Mng_Small->game_Start();
    gameBoard()->net_RmGoStart();
    // Step 0 may be the one already shown, and without force the page from before the start would
    // stay.
    show_GmVaryPage(0, true);
    upd_RoomCtrls();
}

void TFmCCVRBocPanes::relay_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    TKZCCBocGameBoard *b = gameBoard();
    // Both boards take each move whatever the viewer is looking at. The page advances only while
    // the main board is live, so somebody browsing or following a study keeps his commentary.
    Mng_Small->rec_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty));
    b->net_RmGoStone(srcx, srcy, dstx, dsty);
    if (b->Mng_Mode == TKZCCBocGameBoard::BOCMD_LIVE)
        show_GmVaryPage(b->Index_QPStep);
}

void TFmCCVRBocPanes::relay_GmRegretOne()
{
    TKZCCBocGameBoard *b = gameBoard();
    Mng_Small->goBack_OneStepBase();
    b->net_RmRegret();
    // The notice flag redraws the page even at an unchanged step and is passed on to the page
    // builder. Away from the live position the page is kept, and only a line is appended.
    if (b->Mng_Mode == TKZCCBocGameBoard::BOCMD_LIVE)
        show_GmVaryPage(b->Index_QPStep, false, true);
    else
        add_GmVaryBlock(TTenroUtils::get_HtmlSystemTipsString(QString(), tenroText("BOC_VYIPTERROR")));
}

void TFmCCVRBocPanes::relay_GmOver(const QString &gmrst, const QString &gmotherinfo)
{
    gm_now_mode = 3;
    // Only the result changes, so the rest of the stored information is carried over. The extra
    // text goes to the commentary below and does not replace gm_otherinfo.
    KZCC_GAMEINFO gi = Boc_GmInfo;
    gi.gm_result = gmrst;
    set_GmInfo(gi);
    Mng_Small->game_Over();
    // Both texts come from the relay, so they are escaped: a "<" in a result is shown as a
    // character and does not open a tag.
    add_GmVaryBlock(
        TTenroUtils::get_HtmlSystemTipsString(QString(), (gmrst + QStringLiteral(". ") + gmotherinfo).toHtmlEscaped()));
    upd_RoomCtrls();
    if (Host)
        Host->update_FormCaption();
}

QString TFmCCVRBocPanes::get_FrameTitleInfo()
{
    return BocPaneTexts::title("ROOM_CCBDRM", get_RoomNum(), Boc_GmInfo.gm_name, Boc_GmInfo.bk_name, "CAP_BLACK",
                               Boc_GmInfo.rd_name, "CAP_RED", Boc_GmInfo.gm_result);
}
// ---- commentary

void TFmCCVRBocPanes::show_GmVaryPage(int32_t s, bool force, bool notice)
{
    // A negative step is refused even with force. With step 5 shown, another plain call for 5
    // returns here, which keeps the blocks appended since; force or notice redraws and loses those
    // that are not in the store.
    if (s < 0 || (s == Now_StIdx && !force && !notice))
        return;
    Now_StIdx = s;
    QList<TKZHanvoSmcDgm *> dgms;
    // A step without diagrams may have no list at all; the page is then built with none.
    if (const auto *l = ScmDgm_BOC.get_dgmlist(s))
        for (const auto &d : *l)
            dgms << d.get();
    WB_GMVaryMsg->setHtml(TTenroUtils::get_HtmlPageString_Boc(1, s, &dgms, notice));
}

void TFmCCVRBocPanes::add_GmVaryBlock(const QString &html)
{
    // Appends to the page without storing, so the block is gone once show_GmVaryPage draws again.
    SWeb_GmVaryInfo->add_WebShowMsg(html);
}

QString TFmCCVRBocPanes::gmVary_Html() const
{
    return WB_GMVaryMsg->toHtml();
}

void TFmCCVRBocPanes::fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const
{
    const TTenroUserInfo *u = nullptr;
    // One's own data comes from the own user record, other people's from the host's lookup.
    if (Host)
        u = dgm.sdgm_usid == own_Id() ? Host->get_OwnUser() : Host->get_UserInfo_InAll(dgm.sdgm_usid);
    // Nick and level that came with the diagram are overwritten, with empty text if the author is
    // unknown, so the sender's claims are not shown.
    dgm.sdgm_usnick = u ? u->user_nickname : QString();
    dgm.sdgm_uslvstr = u ? TTenroUserInfo::getUserCCHSLevelString(u->us_cchs_level) : QString();
}

void TFmCCVRBocPanes::rec_BocDgm(const TKZHanvoSmcDgm &sminfo)
{
    // Commentary belongs to a step, so a diagram with a negative one is neither stored nor shown.
    if (sminfo.sdgm_stdidx < 0)
        return;
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    // Stored before the step is compared: a diagram for step 8 that arrives while 5 is shown stays
    // unseen until show_GmVaryPage(8) reads it from the store.
    const int32_t n = ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    if (d.sdgm_stdidx != Now_StIdx)
        return;
    // Without a record there is only a remark, so a text block is added instead of a diagram that
    // can be clicked.
    if (d.sdgm_qpinfo.isEmpty())
        add_GmVaryBlock(TTenroUtils::get_HtmlBocVYDgmOnlyText(TTenroUtils::get_HtmlTextFromMsgString(d.sdgm_note)));
    else
        add_GmVaryBlock(TTenroUtils::get_HtmlBocVYDgmShow(n, d.sdgm_id, d.sdgm_note));
}

void TFmCCVRBocPanes::Show_BocDgmDlg(const QString &dgmid)
{
    // Ids are looked up within the shown step only, since the links on the page belong to that
    // step.
    const TKZHanvoSmcDgm *d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid);
    if (d && !d->sdgm_qpinfo.isEmpty() && Host)
        Host->toShowStudyDlg_CC(*d, get_RoomNum(), is_CanDgmMsg);
}

void TFmCCVRBocPanes::rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo)
{
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    // Stored before the chat line appears, because a click on that line finds the diagram here by
    // its id.
    ScmDgm_User.add_SmcDgm(&d);
    add_ChatMsg(room_DgmLine(Host, CHSTP_CCHS, d));
}

// ---- users and chat

void TFmCCVRBocPanes::upd_UserCountCaption()
{
    if (QTreeWidgetItem *h = ListView_RoomUser->headerItem())
        h->setText(0, tenroText("USER_ROOMUSER")
                          + TTenroUtils::get_ParenStr(QString::number(ListView_RoomUser->topLevelItemCount())));
}

void TFmCCVRBocPanes::add_user(const TTenroUserInfo &usinfo, bool isroom_user)
{
    // An id already listed is only refreshed, which keeps one row per user and leaves the count as
    // it is.
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id)) {
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
        return;
    }
    doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    upd_UserCountCaption();
    if (isroom_user)
        set_RmOwnerUser(&usinfo);
    // A new row may upset the fixed top places, so they are restored; set_RmOwnerUser does the
    // same in the other branch.
    set_UserListGMOrder();
}

void TFmCCVRBocPanes::update_user(const TTenroUserInfo &usinfo)
{
    // Somebody who is not in this room is ignored, not added.
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
}

void TFmCCVRBocPanes::del_user(const QString &userid)
{
    // Deleting a tree item also takes it out of the widget, so the count below is already right.
    if (QTreeWidgetItem *it = doUs_LstVw_GetUsItem(ListView_RoomUser, userid))
        delete it;
    upd_UserCountCaption();
    // userid may be a reference to Usid_RmOwner itself, as when the look-on room removes the
    // commentator. set_RmOwnerUser(nullptr) then empties it, so it must not be read after this
    // call.
    if (!userid.isEmpty() && userid == Usid_RmOwner)
        set_RmOwnerUser(nullptr);
}

void TFmCCVRBocPanes::add_userList(const QStringList &uslist, const QString &ownerid)
{
    // Set before the loop, because each add_user puts the row with this id on top.
    Usid_RmOwner = ownerid;
    for (const QString &id : uslist)
        if (const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(id) : nullptr)
            add_user(*u, false);
    // An owner whom the host does not know clears the id again and shows the pause or over
    // caption. An empty id leaves the label untouched.
    if (!ownerid.isEmpty())
        set_RmOwnerUser(Host ? Host->get_UserInfo_InAll(ownerid) : nullptr);
    set_UserListGMOrder();
}

// Null means that no commentator is present: the id is cleared and the label tells whether the
// broadcast is paused or over.
void TFmCCVRBocPanes::set_RmOwnerUser(const TTenroUserInfo *usinfo)
{
    if (usinfo) {
        Usid_RmOwner = usinfo->user_id;
        Label_BocMngUserInfo->setText(
            tenroText("BOC_MNGUSCAP") + QStringLiteral(" :  ") + usinfo->user_nickname + QStringLiteral(" ( ")
            + TTenroUserInfo::getUserCCHSLevelString(usinfo->us_cchs_level) + QStringLiteral(" )"));
    } else {
        Usid_RmOwner.clear();
        Label_BocMngUserInfo->setText(tenroText(is_BoardOver() ? "BOC_MODEOVER" : "BOC_MODEPAUSE"));
    }
    set_UserListGMOrder();
}

void TFmCCVRBocPanes::set_UserListGMOrder()
{
    // The commentator is moved last so that he ends up first: from A, me, owner the first call
    // makes me, A, owner and the second owner, me, A.
    doUs_LstVw_ToTop(ListView_RoomUser, own_Id());
    doUs_LstVw_ToTop(ListView_RoomUser, Usid_RmOwner);
}

void TFmCCVRBocPanes::doUs_LstVw_SortRows(QTreeWidget *uslstvw)
{
    // By the cells' texts, then the commentator first and the own row after him again.
    doUs_LstVw_Reorder(uslstvw, [this](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return doUs_LstVw_CellCompare(a, b, UsComp_Sort, Sort_FQ);
    });
    set_UserListGMOrder();
}

// The ids come in the order shown, from top to bottom.
QStringList TFmCCVRBocPanes::user_Rows() const
{
    QStringList l;
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        l << doUs_LstVw_getUsid(ListView_RoomUser->topLevelItem(i));
    return l;
}

void TFmCCVRBocPanes::add_ChatMsg(const QString &msg)
{
    SWeb_ChatInfo->add_WebShowMsg(msg);
}

void TFmCCVRBocPanes::send_ChatMsg(const QString &text)
{
    // Checked here as well as by the disabled entry, so a caller that bypasses the entry cannot
    // send either.
    if (is_CanChatMsg && Host)
        ChatPane->send_Line(text.trimmed());
}

void TFmCCVRBocPanes::prep_UserMenu(const QString &usid)
{
    TRoomUserMenu::TRule rule;
    // Kick and mute are the commentator room's.
    rule.selfOwner = Us_RoomItems;
    rule.notFriends = true;
    // Either user may be null here, for lack of a host or because the id is unknown.
    UsMenu->prepare(usid, Host ? Host->get_OwnUser() : nullptr, Host ? Host->get_UserInfo_InAll(usid) : nullptr, rule);
}

void TFmCCVRBocPanes::set_CanChat(bool canchat)
{
    // A user the platform has muted may chat nowhere, whatever the room allows.
    const bool can = canchat && (!Host || Host->IS_CanChatAll());
    // Creation and the room number both set it: the tip tells the first state and each change.
    const bool same = Chat_Told && can == is_CanChatMsg;
    Chat_Told = true;
    // One decision covers chatting and diagrams; the second flag is what the study dialogs are
    // given.
    is_CanChatMsg = is_CanDgmMsg = can;
    for (QWidget *w : {static_cast<QWidget *>(Edit_Chat), static_cast<QWidget *>(Btn_PreChatMsg),
                       static_cast<QWidget *>(Btn_ChatImgs)})
        w->setEnabled(can);
    // The constructor's call finds Chat_Told false and shows a tip. A second call with the same
    // outcome is silent, and a later change from permitted to muted shows one again.
    if (!same)
        add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(
            tenroText("CAP_SYSTIPSHEAD"), tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

// ---- study, saving and leaving

std::unique_ptr<TKZCCQiPu> TFmCCVRBocPanes::live_Record() const
{
    // The small board follows the relayed game, so the record is the live one even while the main
    // board shows a study or an earlier step. The caller owns the result and must handle null.
    std::unique_ptr<TKZCCQiPu> qp = Mng_Small->get_NowStdyDlgQPString();
    if (!qp)
        return nullptr;
    // Names, levels and result are taken from the stored game information, so they include a
    // result set by relay_GmOver.
    qp->game_red = Boc_GmInfo.rd_name;
    qp->game_redlevel = Boc_GmInfo.rd_level;
    qp->game_black = Boc_GmInfo.bk_name;
    qp->game_blacklevel = Boc_GmInfo.bk_level;
    qp->game_name = Boc_GmInfo.gm_name;
    qp->game_result = Boc_GmInfo.gm_result;
    qp->game_alltime =
        tenroText("BOC_GMLMTM").replace(QStringLiteral("%1%"), TTenroUtils::get_TimeStringShow(Boc_GmInfo.gm_lmttm));
    return qp;
}

void TFmCCVRBocPanes::Btn_RStudyClick()
{
    std::unique_ptr<TKZCCQiPu> qp = live_Record();
    // The main host is required even when the broadcast host would open the dialog.
    if (!qp || !Host)
        return;
    const int32_t step = study_Step();
    // Step 0 is a valid choice and opens at the start of the game; only a negative step, or a
    // missing broadcast host, leads to the plain study dialog.
    if (step >= 0 && BocHost)
        BocHost->show_StudyAtStep(qp->get_SaveQiPuString(), get_RoomNum(), is_CanDgmMsg, step);
    else
        Host->toShowStudyDlg_CC(*qp, get_RoomNum(), is_CanDgmMsg, 0, -1);
}

void TFmCCVRBocPanes::Menu_SaveSGFClick()
{
    std::unique_ptr<TKZCCQiPu> qp = live_Record();
    // Without a record the user gets a message and nothing is saved.
    if (!qp) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    if (Host) {
        // The scope has to be a named object: it lasts to the end of this block and so covers the
        // save, while a temporary would end before it.
        const TRecordRoomScope scope(get_RoomNum());
        Host->save_CCRecord(*qp);
    }
}

void TFmCCVRBocPanes::exit_Room2()
{
    ICChsBocRoomHost *bh = BocHost;
    // Full screen is left through the same toggle that enters it, so the state is tested first; an
    // untested call would switch it on.
    if (bh && bh->is_FullScreen())
        bh->opt_FullScreen();
    // Closed from the event loop: the caller may still be inside this room.
    const int32_t num = get_RoomNum();
    // The host and the number are captured by value, so the closing reads nothing from the room.
    // The room is still the timer's context: if it is destroyed earlier, the call is dropped.
    QTimer::singleShot(0, this, [bh, num] {
        if (bh)
            bh->close_RoomNoExit(num);
    });
}
