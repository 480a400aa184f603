// The play room's frame: controls, layout, users and chat.
#include "CFrameCCHSPlayRoom.h"

#include "CRoomDgmLine.h"
#include "CBoardCornerBtns.h"

#include "CGoRoomParts.h"
#include "CKZCCGMPlayMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroDrawUtil.h"
#include "CKZHanvoSmcDgm.h"
#include "CSclRoomTools.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "ICChsPlayRoomHost.h"
#include "IResources.h"
#include "IRoomUsersChatHost.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameCCHSPlayRoom::TFrameCCHSPlayRoom(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost,
                                       TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    // Puts a step off to the next turn of the event loop. With this frame as the timer's context,
    // a step still waiting when the frame is destroyed is dropped instead of running on a dead
    // object.
    run_Later = [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); };
    Questions = new TRoomQuestions(this);
    Sort_FQ = true;
    crt_Controls(resmix, boardhost);
    // The own user enters the list here, once; add_userList and add_Mainuser skip his id and rely
    // on this row.
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        doUs_LstVw_AddNew(ListView_RoomUser, me);
    set_ButtonOpe();
}

TFrameCCHSPlayRoom::~TFrameCCHSPlayRoom() = default;

// Builds the left side (players, board, tool bar), then the right side (information, users, chat),
// and after them the game manager, the timers, the connections and the menus. The order matters:
// Mng_GamePlay needs the board's panel and is still null while the left side is built, so what
// runs before it must not use it.
void TFrameCCHSPlayRoom::crt_Controls(TTenroResourceMIX *resmix, ICCBoardHost *boardhost)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    auto *llay = new QVBoxLayout(left);
    llay->setContentsMargins(2, 2, 2, 2);
    auto *top = new QHBoxLayout;
    auto *players = new QVBoxLayout;
    Lay_Players = players;
    auto mklabel = [left](const QString &t = QString()) {
        auto *l = new QLabel(t, left);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    Image_BKFace = mklabel();
    Image_RDFace = mklabel();
    Image_RDFace->setObjectName(QStringLiteral("Image_RDFace"));
    Image_BKFace->setObjectName(QStringLiteral("Image_BKFace"));
    // each face carries its side's piece in its corner, so the sides show before any name does
    ImgStone_F = GoRoomParts::crt_SideIcon(Image_RDFace, "ImgStone_F");
    ImgStone_S = GoRoomParts::crt_SideIcon(Image_BKFace, "ImgStone_S");
    GoRoomParts::ini_PlayerPics(resmix, resmix ? resmix->StoneIconList_CC : QList<QImage>(),
                                {Image_RDFace, Image_BKFace}, ImgStone_F, ImgStone_S);
    Label_BlackName = mklabel();
    Label_BlackName->setObjectName(QStringLiteral("Label_BlackName"));
    SpTm_BK_AllTm = mklabel(QStringLiteral("00:00:00"));
    Img_RstF_BK = mklabel();
    Label_LmtmInfo = mklabel();
    Label_StpTmInfo = mklabel();
    Img_RstF_EQ = mklabel();
    ShpLabel_DisCont = mklabel(QStringLiteral("05 : 00"));
    ShpLabel_DisCont->setStyleSheet(QStringLiteral("background:maroon;color:white;font-weight:bold;"));
    Label_RedName = mklabel();
    Label_RedName->setObjectName(QStringLiteral("Label_RedName"));
    SpTm_Rd_AllTm = mklabel(QStringLiteral("00:00:00"));
    SpTm_BK_AllTm->setObjectName(QStringLiteral("SpTm_BK_AllTm"));
    SpTm_Rd_AllTm->setObjectName(QStringLiteral("SpTm_Rd_AllTm"));
    for (QLabel *clk : {SpTm_BK_AllTm, SpTm_Rd_AllTm})
        TTenroDrawUtil::keep_WaitingClockReadable(clk);
    Img_RstF_WT = mklabel();
    Img_RstF_BK->setObjectName(QStringLiteral("Img_RstF_BK"));
    Img_RstF_EQ->setObjectName(QStringLiteral("Img_RstF_EQ"));
    Img_RstF_WT->setObjectName(QStringLiteral("Img_RstF_WT"));
    // Every label the method places must exist by now. Mng_GamePlay does not yet, so this first
    // layout is the default one, black at the top and red at the bottom.
    place_PlayerPanels();
    auto *pw = new QWidget(left);
    Panel_GMUsBase = pw;
    pw->setObjectName(QStringLiteral("Panel_GMUsBase"));
    pw->setLayout(players);
    // The same 112 as kColW in fit_PlayerColumn, which widens the column for long names.
    pw->setFixedWidth(112);
    top->addWidget(pw);
    Panel_LeftTopBase = new QWidget(left);
    // small enough that the room fits beside the main window's tool column at 800 wide: a room
    // squeezed below its layout's minimum lays the board under the right column
    Panel_LeftTopBase->setMinimumSize(300, 400);
    top->addWidget(Panel_LeftTopBase, 1);
    // a new name asks the column for a new layout; the board's room changes with the window
    pw->installEventFilter(this);
    Panel_LeftTopBase->installEventFilter(this);
    llay->addLayout(top, 1);
    auto *tools = new QHBoxLayout;
    Btn_Regret = new QPushButton(tenroText("CAP_REGRET"), left);
    Btn_StandOff = new QPushButton(tenroText("CAP_STANDOFF"), left);
    Btn_ToLoss = new QPushButton(tenroText("CAP_TOLOSS"), left);
    Btn_Regret->setObjectName(QStringLiteral("Btn_Regret"));
    Btn_StandOff->setObjectName(QStringLiteral("Btn_StandOff"));
    Btn_ToLoss->setObjectName(QStringLiteral("Btn_ToLoss"));
    for (QPushButton *b : {Btn_Regret, Btn_StandOff, Btn_ToLoss})
        tools->addWidget(b);
    Panel_LeftBotmBase = new QWidget(left);
    Panel_LeftBotmBase->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    auto *bar = new QVBoxLayout(Panel_LeftBotmBase);
    bar->setContentsMargins(0, 2, 0, 2);
    bar->addLayout(tools);
    llay->addWidget(Panel_LeftBotmBase);
    // Comes before the stretches are put into the bar, so that what it adds to the row is centred
    // with the game buttons.
    crt_ReviewControls(Panel_LeftBotmBase, bar, tools);
    // The bar's buttons keep their captions' widths, centred under the board, which stands right
    // of the players' column.
    // the players' column's width gives way when the room is narrow
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(2);
    // Both insertions go to index 0, so the later one ends up first. The row reads: spacer as wide
    // as the players' column, stretch, buttons, stretch.
    tools->insertStretch(0, 1);
    // maximumWidth() gives the fixed 112 set above; width() would not be settled before the first
    // layout.
    Spc_UnderColumn = new QSpacerItem(pw->maximumWidth(), 0, QSizePolicy::Maximum);
    tools->insertSpacerItem(0, Spc_UnderColumn);
    Lay_Tools = tools;
    tools->addStretch(1);
    // Adding the tools row to the bar's layout made the bar the parent of the three game buttons,
    // so findChildren reaches them although they were created on the left panel.
    for (QPushButton *b : Panel_LeftBotmBase->findChildren<QPushButton *>())
        TTenroDrawUtil::keep_Caption(b);
    crt_BoardButtons();
    // A fresh room shows the board alone: a game or the review brings the bar.
    Btn_ShowToolsClick();
    lay->addWidget(left, 1);

    auto *right = new QWidget(this);
    Panel_Right = right;
    right->setFixedWidth(260);
    auto *rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(0, 0, 0, 0);
    Memo_ResultInfo = new QPlainTextEdit(right);
    Memo_ResultInfo->setReadOnly(true);
    ListView_RoomUser = new QTreeWidget(right);
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    WBsw_ChatInfo = new QTextBrowser(right);
    // Created before the menu and the chat pane, as both are handed its plain pointer; it has to
    // stay alive as long as they use it.
    UsHost = cchs_UsersChatCalls(Host);
    UsMenu = new TRoomUserMenu(this, UsHost.get(),
                               {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                                TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                                TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                                TRoomUserMenu::UsDisOwner, TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm,
                                TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = CHSTP_CCHS;
    // The number is read at the time of each use: it is set by set_RoomNum only after this
    // constructor.
    UsMenu->room_Num = [this] { return Room_Num; };
    UsMenu->on_Prepare = [this](const QString &usid) { set_UserMenu(usid); };
    UsMenu->on_Allow = [this](TRoomUserMenu::Item it, const QString &usid) {
        // The challenger may have come since the menu opened.
        return it != TRoomUserMenu::TickOff || !(USER_CHALLENGER && USER_CHALLENGER->user_id == usid);
    };
    UsMenu->on_GiveOwner = [this](const QString &) { MenuUs_UsDisOwnerClick(); };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    PopMenu_User = UsMenu->menu();
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_TickOff = UsMenu->action(TRoomUserMenu::TickOff);
    MenuUs_UsDisOwner = UsMenu->action(TRoomUserMenu::UsDisOwner);
    ChatPane = new TRoomChatPane(this, WBsw_ChatInfo, UsHost.get(), UsMenu);
    ChatPane->room_Num = [this] { return Room_Num; };
    // A diagram line opens its diagram in the study window.
    connect(ChatPane->web(), &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = new QPushButton(tenroText("CAP_CHATIMGS"), right);
    Btn_PreChatMsg = new QPushButton(tenroText("PRECHAT_TITLE"), right);
    Btn_ChatImgs->setObjectName(QStringLiteral("Btn_ChatImgs"));
    Btn_PreChatMsg->setObjectName(QStringLiteral("Btn_PreChatMsg"));
    // the faces picture, as in the other rooms' chat lines, not a sign
    Btn_ChatImgs->setFixedSize(24, 24);
    TTenroDrawUtil::set_BtnChatImg(Btn_ChatImgs);
    auto *chatbtns = new QHBoxLayout;
    chatbtns->addWidget(Btn_ChatImgs);
    chatbtns->addWidget(Btn_PreChatMsg);
    chatbtns->addStretch(1);
    auto *btns = new QHBoxLayout;
    Btn_RStudy = new QPushButton(tenroText("CAP_STUDYGO"), right);
    Btn_RStudy->setObjectName(QStringLiteral("Btn_RStudy"));
    Btn_RStudy->setToolTip(tenroText("CAP_STUDYGO"));
    btns->addWidget(Btn_RStudy);
    Btn_RMenu = new QPushButton(tenroText("CAP_MENU"), right);
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), right);
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    btns->addWidget(Btn_RMenu);
    btns->addWidget(Btn_RExtRoom);
    rlay->addWidget(Memo_ResultInfo, 2);
    rlay->addWidget(ListView_RoomUser, 2);
    rlay->addWidget(WBsw_ChatInfo, 3);
    rlay->addLayout(chatbtns);
    rlay->addWidget(Edit_Chat);
    rlay->addLayout(btns);
    lay->addWidget(right);

    // The board's manager can be made only now that its panel exists. From here on
    // place_PlayerPanels follows the board's real orientation, and the corner buttons' handlers
    // have something to act on.
    Mng_GamePlay = std::make_unique<TKZCCGMPlayMng>(Panel_LeftTopBase, resmix, boardhost);
    // Exactly one of the two paths is taken. With a bean the move goes to it and comes back
    // through doself_GoStone; calling that here as well would play the move twice. Without a bean
    // the room plays it directly.
    Mng_GamePlay->on_SelfMove = [this](const QPoint &s, const QPoint &d, int32_t r) {
        // The handler forwards the own move to doself_GoStone of this room.
        if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
            b->dotrs_CChsGMGoStoneBySelf(Room_Num, s, d, r);
        else
            doself_GoStone(s, d, r);
    };

    Timer_Cal = new QTimer(this);
    Timer_Cal->setInterval(kCalMs);
    // Every screen counts the turn's seconds from the move: a coarse timer's late or early tick
    // would put a screen a second apart at a stop.
    Timer_Cal->setTimerType(Qt::PreciseTimer);
    // The heartbeat ticks every 30 seconds and Timer_DisCt every second. The timers are only
    // prepared here, not started.
    Timer_HeatBeat = new QTimer(this);
    Timer_HeatBeat->setInterval(30000);
    Timer_DisCt = new QTimer(this);
    Timer_DisCt->setInterval(1000);
    connect(Timer_Cal, &QTimer::timeout, this, [this] { cal_Tick(); });
    connect(Timer_HeatBeat, &QTimer::timeout, this, [this] { Timer_HeatBeatTimer(); });
    connect(Timer_DisCt, &QTimer::timeout, this, [this] { Timer_DisCtTimer(); });
    connect(Btn_Regret, &QPushButton::clicked, this, [this] { Btn_RegretClick(); });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] { Btn_StandOffClick(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { Btn_ToLossClick(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(Host, Room_Num, Btn_PreChatMsg); });
    connect(Btn_ChatImgs, &QPushButton::clicked, this,
            [this] { TSclRoomTools::pick_Face(Host, Btn_ChatImgs, Edit_Chat); });
    // Only the own running game asks before leaving; a watcher, or a player whose game is over,
    // leaves at once. Where there is no host to put the question, the answer counts as no and the
    // room stays.
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        if (is_InPlyGming()) {
            const QString t = tenroText("MSG_QTRMINGMING") + QStringLiteral("  ") + tenroText("MSG_ACQSURE");
            if (!Host || !Host->ask_Query(t, t))
                return;
        }
        exit_Room();
    });
    R_UsOptMenu = new QMenu(this);
    Menu_CallMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    Menu_GmRogue = Menu_CallMng->addAction(tenroText("MENU_CMNG_GMROGUE"));
    Menu_RmImpolite = Menu_CallMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    Menu_GmRogue->setObjectName(QStringLiteral("Menu_GmRogue"));
    Menu_RmImpolite->setObjectName(QStringLiteral("Menu_RmImpolite"));
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(tenroText("MENU_MNGOPCP"));
    Menu_MngJdgBKWin = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKWIN"));
    Menu_MngJdgBKLoss = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKLOSS"));
    Menu_MngJdgHe = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGHE"));
    Menu_MngJdgBKWin->setObjectName(QStringLiteral("Menu_MngJdgBKWin"));
    Menu_MngJdgBKLoss->setObjectName(QStringLiteral("Menu_MngJdgBKLoss"));
    Menu_MngJdgHe->setObjectName(QStringLiteral("Menu_MngJdgHe"));
    // A call goes out whenever it is asked for, a game running or not: rudeness in the chat is
    // as likely after a game, and the main window's own button is the one that follows the game.
    const auto call = [this](int32_t reason) {
        if (Host)
            Host->dotrs_USCallNTMNG(Room_Num, reason);
    };
    // Is_InGaming is checked again at the click, as the game can end while the menu is open.
    const auto judge = [this](int32_t result) {
        if (Host && Is_InGaming)
            Host->dotrs_NTMngJdgGMLoss(Room_Num, result);
    };
    // The lambdas are copied into the connections, because the locals call and judge are gone when
    // this method returns; what they hold is only the frame's pointer. The number is the reason
    // for a call, and for a judgement the result: 1 for black's loss, 2 for black's win.
    connect(Menu_GmRogue, &QAction::triggered, this, [call] { call(1); });
    connect(Menu_RmImpolite, &QAction::triggered, this, [call] { call(2); });
    connect(Menu_MngJdgBKLoss, &QAction::triggered, this, [judge] { judge(1); });
    connect(Menu_MngJdgBKWin, &QAction::triggered, this, [judge] { judge(2); });
    connect(Menu_MngJdgHe, &QAction::triggered, this, [judge] { judge(3); });
    // The menu is set up anew at each click, since its content depends on the game and the user. A
    // null menu means nothing to offer, and none is opened.
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        if (QMenu *m = set_RoomOptMenu())
            m->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    ChatPane->set_Entry(Edit_Chat, [this] {
        send_ChatMsg(Edit_Chat->text());
        Edit_Chat->clear();
    });
    // This room shows the first of the window's tips only.
    ChatPane->add_RmOpeTips(1);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is in the viewport's coordinates, for itemAt as well as for the mapping to the
    // screen; mapping it from the list itself would be off by the header's height. A click below
    // the last row opens no menu.
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos))
            UsMenu->popup(doUs_LstVw_getUsid(it), ListView_RoomUser->viewport()->mapToGlobal(pos));
    });
    // The result badges and the countdown label hold their places in the column but stay out of
    // sight until they are needed.
    hide_ResultPics();
    ShpLabel_DisCont->hide();
}

// Runs before Mng_GamePlay is created. That is fine only because the handlers use it when clicked,
// not here; the bar's panel, though, has to exist already for the tools button.
void TFrameCCHSPlayRoom::crt_BoardButtons()
{
    Corner_Btns = new TBoardCornerBtns(
        Panel_LeftTopBase, TBoardCornerBtns::SmallB,
        [this] {
            if (Host)
                Host->opt_FullScreen();
        },
        [this] { Mng_GamePlay->to_PaintBoardCod(); });
    Corner_Btns->set_Step(26);
    Btn_ShowTools = Corner_Btns->add_ToolsBtn(Panel_LeftBotmBase);
    Btn_TrsBoard = Corner_Btns->add_TurnBtn([this] {
        // The board is turned first, as place_PlayerPanels asks it which side is down; the other
        // way round the names would stand beside the wrong pieces.
        Mng_GamePlay->to_TrsBoard();
        place_PlayerPanels();
    });
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;
}

void TFrameCCHSPlayRoom::Btn_ShowToolsClick()
{
    Btn_ShowTools->Click();
}

void TFrameCCHSPlayRoom::show_ToolBar()
{
    // isHidden() tells whether the bar itself was hidden. isVisible() is also false for a shown
    // bar in a tab at the back, and the click, which toggles, would then hide it.
    if (Panel_LeftBotmBase->isHidden())
        Btn_ShowToolsClick();
}

// Offers one of two submenus: a manager gets the judgements, and only during a game; anybody else
// gets the calls to a manager. A manager outside a game has neither, so the result is null and the
// caller must check it. With no own user known, the call menu is shown.
QMenu *TFrameCCHSPlayRoom::set_RoomOptMenu()
{
    Menu_CallMng->menuAction()->setVisible(false);
    Menu_MngJdgGmRes->menuAction()->setVisible(false);
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    const bool mng = me && me->ustype_CanMnyQXCntRm();
    Menu_CallMng->menuAction()->setVisible(!mng);
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && Is_InGaming);
    if (!Menu_CallMng->menuAction()->isVisible() && !Menu_MngJdgGmRes->menuAction()->isVisible())
        return nullptr;
    return R_UsOptMenu;
}

// Gathers what this room knows into the rule and leaves the choice of items to UsMenu. It runs
// through on_Prepare, so the owner, the challenger and the discussion state are those of the
// moment the menu opens.
QMenu *TFrameCCHSPlayRoom::set_UserMenu(const QString &usid)
{
    USID_SHOW = usid;
    TRoomUserMenu::TRule rule;
    rule.selfOwner = USER_ROOM && USER_ROOM->user_id == own_Id();
    // The owner cannot put out the challenger.
    rule.noKick = USER_CHALLENGER ? USER_CHALLENGER->user_id : QString();
    rule.giveOwner = Is_Discuss;
    rule.giveOwnerNot = DisChg_Usid;
    UsMenu->prepare(usid, Host ? Host->get_OwnUser() : nullptr, Host ? Host->get_UserInfo_InAll(usid) : nullptr, rule);
    return PopMenu_User;
}

QString TFrameCCHSPlayRoom::own_Id() const
{
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    // Empty when there is no host or no own user. Other ids can be empty as well, so an equality
    // test alone does not prove that a user is the own one; is_SelfIsFirst checks for it first.
    return me ? me->user_id : QString();
}

void TFrameCCHSPlayRoom::send_Room(int32_t trsid, const QStringList &more)
{
    // The room's text goes first in the list, so callers pass only the fields that follow it.
    if (Host)
        Host->send_Trs(trsid, QStringList{room()} + more);
}

void TFrameCCHSPlayRoom::set_RoomNum(int32_t roomnum)
{
    // The base goes first, because a chat tip or a handler started below reads Room_Num.
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_GamePlay->Room_ID = roomnum;
    // The room's owner is left out of the chat ban; for others, and while the owner is not yet
    // known, the host's list of banned rooms decides.
    if (!USER_ROOM || USER_ROOM->user_id != own_Id())
        set_CanChat(!(Host && Host->is_InForbitChatRm(roomnum)));
}

void TFrameCCHSPlayRoom::reset_GoImg(TTenroResourceMIX *)
{
    Mng_GamePlay->to_ResizeBdSize();
}

void TFrameCCHSPlayRoom::exit_Room()
{
    // The host's game state is cleared while the room still knows its players, as is_SelfGmUser
    // depends on them. Watchers must not clear it.
    if (Host && is_SelfGmUser())
        Host->set_GmRsting(false);
    // The hall comes back with its tabs and title bar, not in the room's full screen.
    if (Host && Host->is_FullScreen())
        Host->opt_FullScreen();
    // opt_FullScreen is a toggle, hence the test above it, and it comes before the close is posted
    // so that the window is back to normal when the tab goes.
    close_Posted();
}

void TFrameCCHSPlayRoom::close_Posted()
{
    // The main window closes the tab from its message queue, never inside this call.
    if (Host)
        Host->post_CloseRoom(Room_Num);
}

void TFrameCCHSPlayRoom::set_CanChat(bool canchat)
{
    // Both the room's permission and the host's general one are needed: a room that allows chat
    // still stays silent while IS_CanChatAll() is false. Diagrams follow the same permission as
    // chat lines.
    const bool can = canchat && (!Host || Host->IS_CanChatAll());
    // Only a change is told: the room number sets the permission again.
    const bool told = can != is_CanChatMsg;
    is_CanChatMsg = is_CanDgmMsg = can;
    for (QWidget *w : {static_cast<QWidget *>(Edit_Chat), static_cast<QWidget *>(Btn_ChatImgs),
                       static_cast<QWidget *>(Btn_PreChatMsg)})
        w->setEnabled(can);
    if (told)
        add_ChatMsg(GoRoomParts::chat_PermitTip(can));
}

void TFrameCCHSPlayRoom::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    Mng_GamePlay->set_IsPlaySound(issd);
}

bool TFrameCCHSPlayRoom::can_CallManager()
{
    // Stricter than the room menu's call: it needs a running game of the own user, and is refused
    // while Timer_DisCt runs.
    return !Timer_DisCt->isActive() && is_InPlyGming();
}

QString TFrameCCHSPlayRoom::get_FrameTitleInfo()
{
    QString t = room() + tenroText("USPOS_ROOMHD") + tenroText("CAP_CPCCHS_AB") + tenroText("USPOS_RMGM")
                + QStringLiteral("   ");
    if (Is_Discuss)
        t += tenroText("FMT_FUPAN") + QStringLiteral("   ");
    // Players are named only when both labels are filled, so the title never shows half a pairing.
    if (!Label_RedName->text().isEmpty() && !Label_BlackName->text().isEmpty())
        t += Label_BlackName->text() + QString::fromUtf8("【") + tenroText("CAP_BLACK") + QString::fromUtf8("】")
             + QStringLiteral(" VS  ") + Label_RedName->text() + QString::fromUtf8("【") + tenroText("CAP_RED")
             + QString::fromUtf8("】   ");
    // Until set_GmRule has run GM_RuleInfo holds no real terms, and without this flag the title
    // would announce the FMT_GMCT kind. Afterwards game type 2 gives FMT_GMFD and other types
    // FMT_GMCT.
    if (Has_Rule)
        t += tenroText(GM_RuleInfo.game_type == 2 ? "FMT_GMFD" : "FMT_GMCT") + QStringLiteral("   ");
    if (!gm_ovrst.isEmpty())
        t += TKZCCQiPu::get_GameOverString(gm_ovrst);
    return t;
}

void TFrameCCHSPlayRoom::set_RMType_GMPlay()
{
    // The type is 2 for a player and 3 for a watcher. It has to change before set_ButtonOpe, which
    // leaves the game buttons off for anything but 2.
    SFRM_TYPE = 2;
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::set_RMType_GMLkOn()
{
    SFRM_TYPE = 3;
    set_ButtonOpe();
}

bool TFrameCCHSPlayRoom::is_InPlyGming() const
{
    return SFRM_TYPE == 2 && Is_InGaming;
}

bool TFrameCCHSPlayRoom::self_Turn() const
{
    return Mng_GamePlay->Game_Turn;
}

// Starts with all three game buttons off and turns on what the state allows, so leaving a game
// needs no code of its own. It has to be called again after a change of type, mode, turn or the
// counters it reads.
void TFrameCCHSPlayRoom::set_ButtonOpe()
{
    set_ReviewButtons();
    Btn_RStudy->setEnabled(can_StudyRoomGame(Is_Discuss, is_InPlyGming() && is_SelfGmUser()));
    for (QPushButton *b : {Btn_Regret, Btn_StandOff, Btn_ToLoss})
        b->setEnabled(false);
    if (SFRM_TYPE != 2 || Mng_GamePlay->Mng_Mode != TKZCCGMPlayMng::MD_PLAY)
        return;
    Btn_ToLoss->setEnabled(true);
    if (self_Turn()) {
        // Taking back needs requests left, the own turn and at least two moves in the record. With
        // one move, the opponent's opening, there is no own move to take back; with two, the own
        // move and the reply are there.
        Btn_Regret->setEnabled(Reg_Count > 0 && Mng_GamePlay->get_HisStoneMVCount() > 1);
        Btn_StandOff->setEnabled(AppStdOff_Count < TTenroUtils::STDOFF_MAX);
    }
}

// ---- users and chat

void TFrameCCHSPlayRoom::add_user(const TTenroUserInfo &usinfo, bool)
{
    // A user already listed gets his row refreshed, so a repeated arrival does not make a second
    // row.
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
}

void TFrameCCHSPlayRoom::update_user(const TTenroUserInfo &usinfo)
{
    // Unlike add_user, news of somebody not in the list is dropped: an update alone does not place
    // a user in the room.
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
}

void TFrameCCHSPlayRoom::del_user(const QString &userid)
{
    // Taken before the owner or the challenger is reset below. Afterwards is_SelfGmUser could no
    // longer see the own user as a player, and the host's game state would stay set.
    const bool selfplayer = is_SelfGmUser();
    if (USER_ROOM && USER_ROOM->user_id == userid) {
        // The owner's leaving also ends the review; the challenger's leaving only stops the
        // heartbeat and clears his place.
        fp_End(false);
        doGm_HeartBeat(false);
        USER_ROOM.reset();
        if (Host && selfplayer)
            Host->set_GmRsting(false);
    } else if (USER_CHALLENGER && USER_CHALLENGER->user_id == userid) {
        doGm_HeartBeat(false);
        USER_CHALLENGER.reset();
        if (Host && selfplayer)
            Host->set_GmRsting(false);
    }
    // Deleting the item also takes its row out of the tree, and deleting null does nothing, so an
    // id that is not listed is harmless. The caption's count is read after it.
    delete doUs_LstVw_GetUsItem(ListView_RoomUser, userid);
    if (QTreeWidgetItem *h = ListView_RoomUser->headerItem())
        h->setText(0, tenroText("USER_ROOMUSER")
                          + TTenroUtils::get_ParenStr(QString::number(ListView_RoomUser->topLevelItemCount())));
}

// The first id is taken as the owner's. Users the host does not know are passed over, and so is
// the own user, whose row the constructor made. When the first id is one of these, USER_ROOM stays
// empty here.
void TFrameCCHSPlayRoom::add_userList(const QStringList &uslist)
{
    USER_ROOM.reset();
    const QString me = own_Id();
    for (int i = 0; i < uslist.size(); ++i) {
        const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(uslist[i]) : nullptr;
        if (!us || uslist[i] == me)
            continue;
        add_user(*us, false);
        if (i == 0)
            USER_ROOM = std::make_unique<TTenroUserInfo>(us);
    }
    // Sorted once at the end, after the owner is known, and not for each user added.
    doUs_LstVw_SortRows(ListView_RoomUser);
}

void TFrameCCHSPlayRoom::reset_WebFont()
{
    ChatPane->reset_WebFont();
}

void TFrameCCHSPlayRoom::add_ChatMsg(const QString &msg)
{
    // The line comes as HTML built by the main window with the outside texts escaped.
    ChatPane->add_Msg(msg);
}

void TFrameCCHSPlayRoom::send_ChatMsg(const QString &text)
{
    // Checked here as well as by disabling the entry, since this method can be called without it.
    // Blanks around the text are cut off before it goes to the chat pane.
    if (is_CanChatMsg && Host)
        ChatPane->send_Line(text.trimmed());
}

void TFrameCCHSPlayRoom::add_GameInfo(const QString &text)
{
    Memo_ResultInfo->appendPlainText(text);
}

// ---- players

void TFrameCCHSPlayRoom::set_RMUserOwner(const TTenroUserInfo *usinfo)
{
    // The room keeps an object of its own, made from the given one, so the place does not depend
    // on how long the host keeps its user; null empties it.
    USER_ROOM = usinfo ? std::make_unique<TTenroUserInfo>(usinfo) : nullptr;
}

void TFrameCCHSPlayRoom::set_RMUserChlng(const TTenroUserInfo *usinfo)
{
    USER_CHALLENGER = usinfo ? std::make_unique<TTenroUserInfo>(usinfo) : nullptr;
}

void TFrameCCHSPlayRoom::add_Mainuser(const TTenroUserInfo *owner, const TTenroUserInfo *chlng)
{
    // The places are set even for the own user; only the list skips him, as his row is there
    // already.
    set_RMUserOwner(owner);
    set_RMUserChlng(chlng);
    const QString me = own_Id();
    for (const TTenroUserInfo *u : {owner, chlng})
        if (u && u->user_id != me)
            add_user(*u, false);
}

void TFrameCCHSPlayRoom::set_GmRule(const TKZCChsGameRuleInfo &rule)
{
    // The room's copy serves the title, the manager's the game. They are set together here and
    // would disagree if only one were changed.
    GM_RuleInfo = rule;
    Has_Rule = true;
    Mng_GamePlay->GM_RuleInfo = rule;
}

void TFrameCCHSPlayRoom::set_ModeWait()
{
    Mng_GamePlay->Mng_Mode = TKZCCGMPlayMng::MD_WAIT;
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::set_ModeConsult()
{
    Mng_GamePlay->Mng_Mode = TKZCCGMPlayMng::MD_CONSULT;
    set_ButtonOpe();
}

// Turns the room back to the watcher's type 3 and the waiting mode. Dropping the challenger also
// ends the own user's standing as a player, unless he still holds a colour. The flag own only
// decides whether the cancel line is written, not what is reset.
void TFrameCCHSPlayRoom::set_GmConsultFalse(bool own)
{
    // Back to waiting for the next challenge, whichever side ended the terms.
    SFRM_TYPE = 3;
    Mng_GamePlay->Mng_Mode = TKZCCGMPlayMng::MD_WAIT;
    USER_CHALLENGER.reset();
    if (!own)
        add_GameInfo(tenroText("MSG_GAMEPLAYCANCEL"));
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::set_Players(const QString &rdid, const QString &bkid, const QString &rdnick,
                                     const QString &bknick, int32_t rdlev, int32_t bklev)
{
    gm_usid_rd = rdid;
    gm_usid_bk = bkid;
    // Red is the first player and black the second, so the two pairs of ids have to be kept equal.
    gmusid_fst = rdid;
    gmusid_sct = bkid;
    rd_nickname_show = rdnick;
    bk_nickname_show = bknick;
    gm_uslv_rd = rdlev;
    gm_uslv_bk = bklev;
    // Plain-text labels: nicknames are shown as typed.
    Label_RedName->setTextFormat(Qt::PlainText);
    Label_BlackName->setTextFormat(Qt::PlainText);
    Label_RedName->setText(rdnick + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserCCHSLevelString(rdlev)));
    Label_BlackName->setText(bknick + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserCCHSLevelString(bklev)));
    // The players' faces; a user the hall does not know keeps the last picture.
    for (auto [uid, label] : {std::pair{rdid, Image_RDFace}, std::pair{bkid, Image_BKFace}}) {
        const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(uid) : nullptr;
        const QImage img = u && ResMix ? ResMix->get_UsFace(u->user_faceid) : QImage();
        // A user without a known face gives a null image. Skipping it keeps the label's picture,
        // where setting it would blank the label.
        if (!img.isNull())
            label->setPixmap(QPixmap::fromImage(img));
    }
    place_PlayerPanels();
    // The room list marks each player's side once the sides are known, on every way in.
    doUs_LstVw_ReDrawAll(ListView_RoomUser);
}

void TFrameCCHSPlayRoom::place_PlayerPanels()
{
    // The panels follow the board (own side at the start, red's in a review, either when turned),
    // so that each name stays beside its pieces.
    const bool blackdown = Mng_GamePlay && !Mng_GamePlay->get_IsRedDown();
    // The layout is emptied and filled anew on each call. Deleting what takeAt returns frees only
    // the layout's items, the stretches included; the widgets belong to their parent and are added
    // again below.
    const QList<QWidget *> black{Image_BKFace, Label_BlackName, SpTm_BK_AllTm, Img_RstF_BK};
    const QList<QWidget *> red{Image_RDFace, Label_RedName, SpTm_Rd_AllTm, Img_RstF_WT};
    const QList<QWidget *> terms{Label_LmtmInfo, Label_StpTmInfo, Img_RstF_EQ, ShpLabel_DisCont};
    // The other player at the top, the own panel at the bottom, the terms (and a draw's badge,
    // which belongs to both) in the middle between them.
    while (QLayoutItem *it = Lay_Players->takeAt(0))
        delete it;
    // a face as wide as its picture, so that its side's piece sits on its corner
    const auto add = [this](QWidget *w) {
        Lay_Players->addWidget(w, 0, w == Image_RDFace || w == Image_BKFace ? Qt::AlignHCenter : Qt::Alignment());
    };
    // With black down, the column reads from the top: red's panel, stretch, terms, stretch,
    // black's panel. The two equal stretches keep the terms in the middle.
    for (QWidget *w : blackdown ? red : black)
        add(w);
    Lay_Players->addStretch(1);
    for (QWidget *w : terms)
        add(w);
    Lay_Players->addStretch(1);
    for (QWidget *w : blackdown ? black : red)
        add(w);
}

// Widens the players' column for long names with width the board does not need. The sum of both
// panels is used because it stays the same when the border between them moves; measuring the
// board's panel alone would make each result change the next.
void TFrameCCHSPlayRoom::fit_PlayerColumn()
{
    constexpr int kColW = 112;
    // the board's room: nine tenths of the height and a margin
    const int W = Panel_GMUsBase->width() + Panel_LeftTopBase->width();
    // Example: a column of 112 and a board panel of 600 by 500 give W = 712. The board needs 500 /
    // 10 * 9 + 22 = 472, so 712 - 112 - 472 = 128 are spare and the column may grow to 240.
    const int spare = W - kColW - (Panel_LeftTopBase->height() / 10 * 9 + 22);
    const int w = TTenroDrawUtil::fit_Panels({Label_RedName, Label_BlackName}, {Label_RedName, Label_BlackName}, kColW,
                                             kColW + spare);
    // set only on a change: setting it asks for a new layout, which comes back here
    if (Panel_GMUsBase->minimumWidth() == w)
        return;
    Panel_GMUsBase->setFixedWidth(w);
    // The filters that lead here are installed before the spacer is made, hence the test. The
    // spacer takes the column's new width so that the buttons stay under the board, and Qt needs
    // the layout invalidated before a changed spacer counts.
    if (Spc_UnderColumn) {
        Spc_UnderColumn->changeSize(w, 0, QSizePolicy::Maximum);
        Lay_Tools->invalidate();
    }
}

// Watches two events: the column's layout request, sent when a name changes its size, and the
// board panel's resize. Both are only observed and passed on to the base, so the widgets still
// handle them.
bool TFrameCCHSPlayRoom::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Panel_GMUsBase && event->type() == QEvent::LayoutRequest)
        || (watched == Panel_LeftTopBase && event->type() == QEvent::Resize))
        fit_PlayerColumn();
    return TTenroFrameInterface::eventFilter(watched, event);
}

bool TFrameCCHSPlayRoom::is_SelfGmUser() const
{
    // The colours come with the start; while the terms are settled the owner and the challenger
    // are the players. An owner waiting alone plays nothing here.
    const QString me = own_Id();
    if (me.isEmpty())
        return false;
    // A colour is enough by itself. Without one, both places must be filled and one of them be the
    // own user's.
    if (is_SelfIsFirst() > 0)
        return true;
    return USER_ROOM && USER_CHALLENGER && (USER_ROOM->user_id == me || USER_CHALLENGER->user_id == me);
}

// Returns 1 for red, who moves first, 2 for black and -1 for anybody else, so callers test for a
// player with > 0.
int32_t TFrameCCHSPlayRoom::is_SelfIsFirst() const
{
    const QString me = own_Id();
    // Before set_Players the colours' ids are empty too, and an unknown own id would match red's
    // and make a watcher the first player.
    if (me.isEmpty())
        return -1;
    if (me == gm_usid_rd)
        return 1;
    if (me == gm_usid_bk)
        return 2;
    return -1;
}

// ---- diagrams: held during a game, shown after it in order, once

void TFrameCCHSPlayRoom::rec_UsScmDgm(const TKZHanvoSmcDgm &dgm)
{
    // A copy, because the sender's name and level are filled in and the diagram may have to wait
    // until the game is over, when the caller's object is gone.
    auto d = std::make_unique<TKZHanvoSmcDgm>(dgm);
    // the sender as this client knows him; nobody named when the hall does not
    const bool own = !d->sdgm_usid.isEmpty() && d->sdgm_usid == own_Id();
    const TTenroUserInfo *who = !Host ? nullptr : own ? Host->get_OwnUser() : Host->get_UserInfo_InAll(d->sdgm_usid);
    d->sdgm_usnick = who ? who->user_nickname : QString();
    d->sdgm_uslvstr = who ? TTenroUserInfo::getUserCCHSLevelString(who->us_cchs_level) : QString();
    // Even a diagram to be shown at once goes through the held list, so it cannot overtake those
    // still waiting, and the check for repeats stays in one place.
    List_HdDgm.push_back(std::move(d));
    if (!Is_InGaming)
        show_HeldDgms();
}

void TFrameCCHSPlayRoom::show_HeldDgms()
{
    // Runs in the order of arrival. A result other than 1 from add_SmcDgm marks a diagram
    // List_ShowDgm already has, so it gets no second chat line.
    for (auto &d : List_HdDgm) {
        // a diagram already shown (a repeat) is shown once
        if (List_ShowDgm.add_SmcDgm(d.get()) != 1)
            continue;
        add_ChatMsg(room_DgmLine(Host, CHSTP_CCHS, *d));
    }
    // Emptied whether a diagram was shown or passed over, so the next call starts with new
    // arrivals only.
    List_HdDgm.clear();
}

void TFrameCCHSPlayRoom::Show_UsScmDgmDlg(const QString &dgmid)
{
    // Looks only among the diagrams already shown, so an id still held during a game, or an
    // unknown one, opens nothing. The study window is also told whether the user may send
    // diagrams.
    const TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(dgmid);
    if (d && Host)
        Host->toShowStudyDlg_CC(*d, Room_Num, is_CanDgmMsg);
}
