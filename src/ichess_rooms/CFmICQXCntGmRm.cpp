/*
 * Builds and drives the visible side of a chess contest game room: player panels, board, clocks,
 * chat, user list, menus and diagrams. The constructor makes the controls first, then the board
 * manager on the board panel, then the timers, and sets the view and button states last because
 * they read all of these. RmTp_IsLkON chooses between the watchers' and the players' view, while
 * Status_CntGm and the manager's mode decide which buttons work. Questions to the user go through
 * ask, which drops an answer that arrives after the room has closed or gone on to another game.
 */
#include "CFmICQXCntGmRm.h"
#include "CBoardCornerBtns.h"
#include "CGoRoomParts.h"

#include <QEvent>

#include "CDlgIChsQPStudy.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICQXCntGmMng.h"
#include "CKZICQiPu.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "IRoomUsersChatHost.h"
#include "CSclRoomTools.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IICCntGmRoomHost.h"
#include "IICPlayRoomHost.h"

#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// The room's frame: controls, slots, users, chat panes, menus, diagrams, the study window and
// closing. The game flow and the clocks are in CFmICQXCntGmRm_Game.cpp.

namespace fmicqxcntgmrm {

// Takes text keys, not finished texts. A null key leaves the caption blank and lowers the minimum
// width from 72 to 30, which suits the corner and step buttons.
TKZImgGdiBitBtn *cnt_Btn(QWidget *parent, const char *name, const char *key, const char *hint = nullptr)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(QLatin1String(name));
    if (key)
        b->set_Caption(tenroText(key));
    if (hint)
        b->setToolTip(tenroText(hint));
    b->setMinimumSize(key ? 72 : 30, 26);
    return b;
}

QLabel *cnt_Label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel *cnt_Clock(QWidget *parent, const char *name)
{
    QLabel *l = cnt_Label(parent, name);
    // the game clocks' font class, as every room's clocks
    QFont f = tenroUi().SFT_XBIG;
    f.setBold(true);
    l->setFont(f);
    l->setText(QStringLiteral("00:00:00"));
    // A clock starts as a waiting one, which is shown by the disabled state; build_Controls
    // enables the ready count-down again after this call.
    l->setEnabled(false);
    // the waiting clock stays readable, as in the other contest rooms
    TTenroDrawUtil::keep_WaitingClockReadable(l);
    return l;
}

} // namespace fmicqxcntgmrm

TFmICQXCntGmRm::TFmICQXCntGmRm(QWidget *aowner, IICPlayRoomHost *host, IICCntGmRoomHost *cnthost, IICBoardHost *bdhost,
                               TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), m_Host(host), m_Cnt(cnthost), m_BdHost(bdhost), m_Res(resmix)
{
    setObjectName(QStringLiteral("TFmICQXCntGmRm"));
    Questions = new TRoomQuestions(this);
    List_ShowDgm = std::make_unique<TKZmcDgmListMng>();
    // Has to run before the manager is made, since it creates Pnl_GmBoardBase, the manager's
    // parent. Mng_CntGm is still null during the call, so code that runs directly in
    // build_Controls must not use it.
    build_Controls();
    Mng_CntGm = std::make_unique<TKZICQXCntGmMng>(Pnl_GmBoardBase, resmix, bdhost);
    Pnl_GmBoardBase->installEventFilter(this);
    // Without a contest host the user counts as no manager.
    Mng_CntGm->Is_CntMng = m_Cnt && m_Cnt->is_SelfCntMng();
    Mng_CntGm->on_SelfMove = [this](QPoint s, QPoint d, int32_t rst, int32_t pw) { dts_SndGoStone(s, d, rst, pw); };
    // Makes a timer owned by the room that calls the given member function on each tick. It only
    // sets the interval and starts nothing, so a timer made here stays idle until other code
    // starts it.
    auto timer = [this](int ms, void (TFmICQXCntGmRm::*fn)()) {
        auto *t = new QTimer(this);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, [this, fn] { (this->*fn)(); });
        return t;
    };
    Timer_HeatBeat = timer(HEARTBEAT_MS, &TFmICQXCntGmRm::Timer_HeatBeatTimer);
    Timer_DisCt = timer(1000, &TFmICQXCntGmRm::Timer_DisCtTimer);
    Timer_Cal = timer(1000, &TFmICQXCntGmRm::Timer_CalTimer);
    Timer_GmReady = timer(1000, &TFmICQXCntGmRm::Timer_GmReadyTimer);
    // The room opens in the watchers' view. This call and set_ToolBtns use the manager, and the
    // latter may also ask Timer_DisCt, so both stay at the end of the constructor.
    setSkin_IsLkOn(true);
    set_ToolBtns();
}

TFmICQXCntGmRm::~TFmICQXCntGmRm()
{
    // The board's callback reaches back into the room.
    if (Mng_CntGm)
        Mng_CntGm->on_SelfMove = nullptr;
}

void TFmICQXCntGmRm::build_Controls()
{
    using namespace fmicqxcntgmrm;
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);

    // Left: the players' area beside the board, the tool bar below.
    auto *left = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    auto *players = new QVBoxLayout;
    // Builds one player's panel and hands the new widgets back through the reference parameters,
    // so that both players get the same stack of face, nickname, clock and result badge. The badge
    // starts hidden.
    auto side = [this](QWidget *&panel, const char *name, QLabel *&face, const char *fcname, QLabel *&stone,
                       const char *stname, QLabel *&nick, const char *nkname, QLabel *&clock, const char *clname,
                       QLabel *&flag, const char *flname) {
        panel = new QWidget(this);
        panel->setObjectName(QLatin1String(name));
        auto *v = new QVBoxLayout(panel);
        face = cnt_Label(panel, fcname);
        face->setFixedSize(80, 80);
        face->setScaledContents(true);
        stone = GoRoomParts::crt_SideIcon(face, stname);
        nick = cnt_Label(panel, nkname);
        clock = cnt_Clock(panel, clname);
        flag = cnt_Label(panel, flname);
        flag->hide();
        v->addWidget(face, 0, Qt::AlignHCenter);
        v->addWidget(nick);
        v->addWidget(clock);
        v->addWidget(flag);
    };
    // The second player gets the BK controls and the first player the WT ones, as white moves
    // first in chess. The second player's panel starts at the top; place_PlayerPanels changes the
    // order when the board is turned.
    side(Panel_SctUser, "Panel_SctUser", Image_BKFace, "Image_BKFace", ImgStone_S, "ImgStone_S", Label_BKName,
         "Label_BKName", SpTm_BK_AllTm, "SpTm_BK_AllTm", Img_RstF_BK, "Img_RstF_BK");
    Panel_GmInfo = new QWidget(this);
    Panel_GmInfo->setObjectName(QStringLiteral("Panel_GmInfo"));
    auto *info = new QVBoxLayout(Panel_GmInfo);
    Label_LmtmInfo = cnt_Label(Panel_GmInfo, "Label_LmtmInfo");
    Label_StpTmInfo = cnt_Label(Panel_GmInfo, "Label_StpTmInfo");
    Img_RstF_EQ = cnt_Label(Panel_GmInfo, "Img_RstF_EQ");
    Img_RstF_VD = cnt_Label(Panel_GmInfo, "Img_RstF_VD");
    SpTm_DisCt = cnt_Clock(Panel_GmInfo, "SpTm_DisCt");
    for (QWidget *w :
         {static_cast<QWidget *>(Label_LmtmInfo), static_cast<QWidget *>(Label_StpTmInfo),
          static_cast<QWidget *>(Img_RstF_EQ), static_cast<QWidget *>(Img_RstF_VD), static_cast<QWidget *>(SpTm_DisCt)})
        info->addWidget(w);
    Img_RstF_EQ->hide();
    Img_RstF_VD->hide();
    TTenroDrawUtil::set_CountDownLabel(SpTm_DisCt);
    SpTm_DisCt->hide();
    side(Panel_FstUser, "Panel_FstUser", Image_WTFace, "Image_WTFace", ImgStone_F, "ImgStone_F", Label_WTName,
         "Label_WTName", SpTm_Wt_AllTm, "SpTm_Wt_AllTm", Img_RstF_WT, "Img_RstF_WT");
    if (m_Res) {
        GoRoomParts::ini_PlayerPics(m_Res, m_Res->StoneIconList_IC, {Image_WTFace, Image_BKFace}, ImgStone_F,
                                    ImgStone_S);
        // the result badges: the win picture in both players' panels, the draw and void ones between
        for (QLabel *l : {Img_RstF_WT, Img_RstF_BK})
            l->setPixmap(QPixmap::fromImage(m_Res->SGmRstPng_W));
        Img_RstF_EQ->setPixmap(QPixmap::fromImage(m_Res->SGmRstPng_S));
        Img_RstF_VD->setPixmap(QPixmap::fromImage(m_Res->SGmRstPng_N));
    }
    // Kept as a member because place_PlayerPanels later takes the two player panels out of this
    // layout and puts them back in the order that fits the board.
    Lay_Players = players;
    players->addWidget(Panel_SctUser);
    players->addStretch(1);
    players->addWidget(Panel_GmInfo);
    players->addStretch(1);
    players->addWidget(Panel_FstUser);
    top->addLayout(players);
    Pnl_GmBoardBase = new QWidget(this);
    Pnl_GmBoardBase->setObjectName(QStringLiteral("Pnl_GmBoardBase"));
    Pnl_GmBoardBase->setMinimumSize(400, 400);
    top->addWidget(Pnl_GmBoardBase, 1);
    auto *corner = new QVBoxLayout;
    Btn_FullScreenP = cnt_Btn(this, "Btn_FullScreenP", nullptr, "CAP_FULLSCREEN");
    Btn_ShowCodP = cnt_Btn(this, "Btn_ShowCodP", nullptr, "HINT_BOARDCOD");
    Btn_TrsBoard = cnt_Btn(this, "Btn_TrsBoard", nullptr, "HINT_TRSBOARD");
    Btn_ShowTools = cnt_Btn(this, "Btn_ShowTools", nullptr, "HINT_HIDETOOLBAR");
    // the tool pictures 1 to 3 and the turn picture as in the other rooms
    GoRoomParts::skin_SideTools(m_Res, {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP}, false);
    TBoardCornerBtns::skin_TurnTool(m_Res, Btn_TrsBoard, false);
    // The fixed size replaces the 30 by 26 minimum from cnt_Btn, which would otherwise keep these
    // buttons larger than 18 by 18.
    for (TKZImgGdiBitBtn *b : {Btn_FullScreenP, Btn_ShowCodP, Btn_TrsBoard, Btn_ShowTools})
        b->setFixedSize(18, 18);
    corner->addWidget(Btn_FullScreenP);
    corner->addStretch(1);
    corner->addWidget(Btn_TrsBoard);
    corner->addWidget(Btn_ShowCodP);
    corner->addWidget(Btn_ShowTools);
    // The corner buttons stay hidden until set_BdSmBtnPos is called with true.
    for (QWidget *w : {Btn_FullScreenP, Btn_ShowCodP, Btn_TrsBoard, Btn_ShowTools})
        w->setVisible(false);
    top->addLayout(corner);
    left->addLayout(top, 1);

    // The ready count-down over the board.
    Pnl_GmReady = new QWidget(Pnl_GmBoardBase);
    Pnl_GmReady->setObjectName(QStringLiteral("Pnl_GmReady"));
    Pnl_GmReady->setAutoFillBackground(true);
    auto *rdy = new QVBoxLayout(Pnl_GmReady);
    Lbl_RdyGm = cnt_Label(Pnl_GmReady, "Lbl_RdyGm");
    Lbl_RdyGm->setText(tenroText("QXGM_GMPYVSRDY"));
    STmShow_GmReady = cnt_Clock(Pnl_GmReady, "STmShow_GmReady");
    STmShow_GmReady->setEnabled(true);
    TTenroDrawUtil::set_CountDownLabel(STmShow_GmReady, 4);
    rdy->addWidget(Lbl_RdyGm);
    rdy->addWidget(STmShow_GmReady, 0, Qt::AlignHCenter);
    // No layout holds this panel, so it needs a size of its own here, and place_Ready works out
    // its position over the board from that size.
    Pnl_GmReady->resize(240, 110);
    Pnl_GmReady->hide();
    GoRoomParts::lay_BakPicture(m_Res, 6, Pnl_GmReady);

    Pnl_Lft_BtmBase = new QWidget(this);
    Pnl_Lft_BtmBase->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    auto *tools = new QHBoxLayout(Pnl_Lft_BtmBase);
    tools->setContentsMargins(0, 0, 0, 0);
    // Two bars share the bottom strip: the step buttons for watchers, and resign and draw for
    // players. setSkin_IsLkOn shows one and hides the other.
    Pnl_Lft_BtmTlLkOn = new QWidget(this);
    Pnl_Lft_BtmTlLkOn->setObjectName(QStringLiteral("Pnl_Lft_BtmTlLkOn"));
    auto *nav = new QHBoxLayout(Pnl_Lft_BtmTlLkOn);
    Btn_goStart = cnt_Btn(Pnl_Lft_BtmTlLkOn, "Btn_goStart", nullptr, "HINT_GOSTART");
    Btn_goPres5 = cnt_Btn(Pnl_Lft_BtmTlLkOn, "Btn_goPres5", nullptr, "HINT_GOPRES5");
    Btn_goPres = cnt_Btn(Pnl_Lft_BtmTlLkOn, "Btn_goPres", nullptr, "HINT_GOPRES");
    Btn_goNext = cnt_Btn(Pnl_Lft_BtmTlLkOn, "Btn_goNext", nullptr, "HINT_GONEXT");
    Btn_goNext5 = cnt_Btn(Pnl_Lft_BtmTlLkOn, "Btn_goNext5", nullptr, "HINT_GONEXT5");
    Btn_goEnd = cnt_Btn(Pnl_Lft_BtmTlLkOn, "Btn_goEnd", nullptr, "HINT_GOEND");
    // The signs are matched to the buttons of the loop below by position, so both lists must keep
    // the same order and length.
    const char *const arrows[] = {"|<", "<<", "<", ">", ">>", ">|"};
    int i = 0;
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd}) {
        b->set_Caption(QLatin1String(arrows[i++]));
        nav->addWidget(b);
    }
    Pnl_Lft_BtmTlGm = new QWidget(this);
    Pnl_Lft_BtmTlGm->setObjectName(QStringLiteral("Pnl_Lft_BtmTlGm"));
    auto *gm = new QHBoxLayout(Pnl_Lft_BtmTlGm);
    Btn_ToLoss = cnt_Btn(Pnl_Lft_BtmTlGm, "Btn_ToLoss", "CAP_TOLOSS");
    Btn_ToStdOff = cnt_Btn(Pnl_Lft_BtmTlGm, "Btn_ToStdOff", "CAP_STANDOFF");
    gm->addWidget(Btn_ToLoss);
    gm->addWidget(Btn_ToStdOff);
    tools->addStretch(1);
    // Adding the bars to this layout makes them children of Pnl_Lft_BtmBase. Hiding that one panel
    // therefore hides the strip as a whole and leaves the choice between the two bars untouched.
    tools->addWidget(Pnl_Lft_BtmTlLkOn);
    tools->addWidget(Pnl_Lft_BtmTlGm);
    tools->addStretch(1);
    left->addWidget(Pnl_Lft_BtmBase);
    lay->addLayout(left, 3);
    // the bottom bar lies on background picture 11
    GoRoomParts::lay_BakPicture(m_Res, 11, Pnl_Lft_BtmBase);

    // Right: memo, users, the two chat panes, the chat line and the room's buttons.
    auto *right = new QVBoxLayout;
    Memo_GmInfo = new QTextEdit(this);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
    right->addWidget(Memo_GmInfo, 2);
    // The bet panel under the memo: hidden until the room has bets.
    GoRoomParts::add_BetPanel(this, right, Split_Bet, Panel_Bet);
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    LstVw_UsList = new QTreeWidget(this);
    LstVw_UsList->setObjectName(QStringLiteral("LstVw_UsList"));
    LstVw_UsList->setRootIsDecorated(false);
    LstVw_UsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    doUs_LstVw_IniAllColumns(LstVw_UsList);
    right->addWidget(LstVw_UsList, 1);
    Wbw_LkOnChat = new QTextBrowser(this);
    Wbw_LkOnChat->setObjectName(QStringLiteral("Wbw_LkOnChat"));
    Wbw_GmChat = new QTextBrowser(this);
    Wbw_GmChat->setObjectName(QStringLiteral("Wbw_GmChat"));
    right->addWidget(Wbw_LkOnChat, 2);
    right->addWidget(Wbw_GmChat, 2);
    // The chat panes below receive UsHost and UsMenu in their constructors, so the user menu has
    // to be set up before them.
    crt_UserMenu();
    // User links in either pane open the menu; diagram lines are the watchers' pane's own.
    Pane_LkOn = new TRoomChatPane(this, Wbw_LkOnChat, UsHost.get(), UsMenu);
    Pane_Gm = new TRoomChatPane(this, Wbw_GmChat, UsHost.get(), UsMenu);
    for (TRoomChatPane *p : {Pane_LkOn, Pane_Gm}) {
        // A callback instead of a stored number, so that the panes see the number that set_RoomNum
        // gives the room later.
        p->room_Num = [this] { return get_RoomNum(); };
        p->add_RmOpeTips();
    }
    WBSUtil_Chat = Pane_LkOn->web();
    WBSUtil_GmUser = Pane_Gm->web();
    // The clicked id is looked up in List_ShowDgm, which rec_UsScmDgm fills. The handler reads
    // is_CanDgmMsg at the time of the click, so a mute that came after the diagram still counts.
    connect(WBSUtil_Chat, &TKZWebBSUtil::dgmClicked, this,
            [this](const QString &id) { show_ICRoomDgm(m_Host, *List_ShowDgm, id, get_RoomNum(), is_CanDgmMsg); });
    auto *chat = new QHBoxLayout;
    Edit_Chat = new QLineEdit(this);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_PreChatMsg = cnt_Btn(this, "Btn_PreChatMsg", "PRECHAT_TITLE");
    Btn_ChatImgs = cnt_Btn(this, "Btn_ChatImgs", "CAP_CHATIMGS");
    chat->addWidget(Btn_PreChatMsg);
    chat->addWidget(Edit_Chat, 1);
    chat->addWidget(Btn_ChatImgs);
    right->addLayout(chat);
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(m_Host, get_RoomNum(), Btn_PreChatMsg); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::pick_Face(m_Host, Btn_ChatImgs, Edit_Chat); });
    auto *rb = new QHBoxLayout;
    Btn_RStudy = cnt_Btn(this, "Btn_RStudy", "CAP_STUDYGO");
    Btn_RMenu = cnt_Btn(this, "Btn_RMenu", "CAP_MENU");
    Btn_RExtRoom = cnt_Btn(this, "Btn_RExtRoom", "CAP_EXITROOM");
    rb->addWidget(Btn_RStudy);
    rb->addWidget(Btn_RMenu);
    rb->addWidget(Btn_RExtRoom);
    right->addLayout(rb);
    auto *rightBase = new QWidget(this);
    Pnl_RgtBase = rightBase;
    rightBase->setObjectName(QStringLiteral("Pnl_RgtBase"));
    rightBase->setFixedWidth(262);
    right->setContentsMargins(0, 0, 0, 0);
    // The widgets of this column were created as children of the room. Setting the layout makes
    // rightBase their parent, which is what puts them inside the column of 262 pixels.
    rightBase->setLayout(right);
    lay->addWidget(rightBase);

    // The program's font classes: the resign button stands out, the other bar buttons read large;
    // the rule labels and the chat edit keep the frame's normal font.
    const TTenroUiEnv &ui = tenroUi();
    setFont(ui.SFT_NORM);
    QFont xbigBold = ui.SFT_XBIG;
    xbigBold.setBold(true);
    Btn_ToLoss->setFont(xbigBold);
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_RExtRoom, Btn_ToStdOff, Btn_RMenu, Btn_RStudy})
        w->setFont(ui.SFT_BIG);
    // Needs the step, game, chat and room buttons to exist already, because it styles all these
    // groups in one go.
    set_BtnSkins();

    // The room menu: call a manager, or judge the game as one.
    R_UsOptMenu = new QMenu(this);
    Menu_CallMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    Menu_GmRogue = Menu_CallMng->addAction(tenroText("MENU_CMNG_GMROGUE"));
    Menu_RmImpolite = Menu_CallMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(tenroText("MENU_MNGOPCP"));
    Menu_MngJdgFstWin = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGWTWIN"));
    Menu_MngJdgFstLoss = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKWIN"));
    Menu_MngJdgHe = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGHE"));
    connect(Menu_GmRogue, &QAction::triggered, this, [this] {
        if (m_Host)
            m_Host->dotrs_USCallNTMNG(get_RoomNum(), 1);
    });
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] {
        if (m_Host)
            m_Host->dotrs_USCallNTMNG(get_RoomNum(), 2);
    });
    // The number beside an action is the result sent to the contest host: 1 for Menu_MngJdgFstWin,
    // 2 for Menu_MngJdgFstLoss and 3 for Menu_MngJdgHe.
    const std::pair<QAction *, int> judge[] = {{Menu_MngJdgFstWin, 1}, {Menu_MngJdgFstLoss, 2}, {Menu_MngJdgHe, 3}};
    // The lambda copies the number with res = res, because C++17 does not let a lambda capture a
    // structured binding by its plain name.
    for (const auto &[act, res] : judge)
        connect(act, &QAction::triggered, this, [this, res = res] {
            if (m_Cnt)
                m_Cnt->dts_QXCTGM_JdgResult(get_RoomNum(), res);
        });

    build_UserMenu();
    // set_UserOptMenu first brings the entries up to date and returns false when none is left to
    // show, so an empty menu is not opened. The offset of -30 places the menu's corner 30 pixels
    // above the button's top edge.
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (set_UserOptMenu())
            R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { crt_StudyWindow(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { to_CloseRoom(); });
    connect(Btn_ToLoss, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ToLossClick(); });
    connect(Btn_ToStdOff, &TKZImgGdiBitBtn::clicked, this, [this] { dts_SndStdOff(); });
    // These handlers look up Mng_CntGm when the button is clicked, which is why they can be
    // connected here before the manager exists.
    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Start(); });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Pres5(); });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Pres(); });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Next(); });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Next5(); });
    // Start and end act on a click only.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_End(); });
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] {
        // The board turns first, because place_PlayerPanels reads the manager's is_WhiteDown and
        // would otherwise arrange the panels for the old direction.
        Mng_CntGm->to_TrsBoard();
        place_PlayerPanels();
    });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->to_PaintBoardCod(); });
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ShowToolsClick(); });
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->opt_FullScreen();
    });
    // Surrounding blanks are trimmed and a line of nothing but blanks is ignored, staying in the
    // field. The text is copied before the field is cleared, so sending works on the copy.
    auto sendLine = [this] {
        const QString t = Edit_Chat->text().trimmed();
        if (t.isEmpty())
            return;
        Edit_Chat->clear();
        send_ChatMsg(t);
    };
    // One edit field serves both views, so it is attached to one pane only; sendLine ends in
    // send_ChatMsg, which picks the pane of the current view.
    Pane_LkOn->set_Entry(Edit_Chat, sendLine);
}

// ---- room-frame slots

void TFmICQXCntGmRm::reset_GoImg(TTenroResourceMIX *)
{
    Mng_CntGm->set_Resize();
}

bool TFmICQXCntGmRm::eventFilter(QObject *obj, QEvent *ev)
{
    // The board has to follow the size of its panel, and the manager is checked because the panel
    // can exist without it. The event is not swallowed but goes on to the base class.
    if (obj == Pnl_GmBoardBase && ev->type() == QEvent::Resize && Mng_CntGm)
        Mng_CntGm->set_Resize();
    return TTenroFrameInterface::eventFilter(obj, ev);
}

void TFmICQXCntGmRm::reset_WebFont()
{
    WBSUtil_Chat->reset_WebFont();
    WBSUtil_GmUser->reset_WebFont();
}

void TFmICQXCntGmRm::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    // The manager keeps a room number of its own, which has to match the frame's.
    Mng_CntGm->Room_ID = roomnum;
    // A user muted in this room number stays muted in it.
    set_CanChat(!(m_Host && m_Host->is_InForbitChatRm(roomnum)));
}

void TFmICQXCntGmRm::set_BtnSkins()
{
    using D = TTenroDrawUtil;
    const TTenroUiEnv &ui = tenroUi();
    QFont xbigBold = ui.SFT_XBIG;
    xbigBold.setBold(true);
    D::set_GdiBtnSkin_LightB(Btn_ToLoss, xbigBold, false);
    D::set_GdiBtnSkin_LightB(Btn_RExtRoom, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_RMenu, Btn_RStudy})
        D::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    D::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    // One list in playing order, from start to end, used for the skin, the pictures and the
    // picture layout; set_StepPictures receives the buttons in this order.
    const QList<TKZImgGdiBitBtn *> steps = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    for (TKZImgGdiBitBtn *b : steps)
        D::set_GdiBtnSkin_SmBtnA(b, ui.SFT_NORM, false);
    // the skin's step pictures, where it has them, in place of the signs
    TBoardCornerBtns::set_StepPictures(steps);
    for (TKZImgGdiBitBtn *b : steps)
        b->set_S_ShowPicLayout(blGlyphTop);
    // The emoticon button shows its picture on the pane's ground; the caption only without one.
    const QImage face = m_Res && m_Res->SBtnIcnList.size() > 2 ? m_Res->SBtnIcnList.at(2) : QImage();
    // Index 2 needs a list of at least three pictures. With a shorter list, or without resources,
    // a null image is used and nothing is read past the end.
    const QImage faceDsb = m_Res && m_Res->SBtnIcnAList.size() > 2 ? m_Res->SBtnIcnAList.at(2) : QImage();
    D::set_GdiBtnSkin_SmBtnA(Btn_ChatImgs, face, faceDsb, ui.SFT_NORM, true);
    Btn_ChatImgs->set_DrawBoard(false);
    Btn_ChatImgs->set_OnlyBdInHot(true);
    if (!face.isNull()) {
        Btn_ChatImgs->set_Caption(QString());
        Btn_ChatImgs->setMinimumSize(24, 24);
        Btn_ChatImgs->setFixedSize(24, 24);
    }
}

void TFmICQXCntGmRm::set_CanChat(bool canchat)
{
    // The caller and the host must both agree: set_CanChat(true) still locks the chat line while
    // IS_CanChatAll returns false.
    const bool can = canchat && (!m_Host || m_Host->IS_CanChatAll());
    Edit_Chat->setEnabled(can);
    Btn_PreChatMsg->setEnabled(can);
    Btn_ChatImgs->setEnabled(can);
    // Diagrams follow the same permission as text; crt_StudyWindow and the diagram links pass this
    // flag on.
    is_CanDgmMsg = can;
    // Only a change is told.
    if (Chat_Told && can == Chat_Can)
        return;
    // While Chat_Told is false the state is announced whatever Chat_Can holds. After that, two
    // calls in a row that both end in false write one line, and a later change to true writes
    // another.
    Chat_Told = true;
    Chat_Can = can;
    add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(tenroText("CAP_SYSTIPSHEAD"),
                                                      tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFmICQXCntGmRm::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    Mng_CntGm->set_StoneSoundAffect(issd);
}

// Writes to both panes, since only one of them is shown at a time and a later change of view must
// not lose the message.
void TFmICQXCntGmRm::add_ChatMsg(const QString &msg)
{
    WBSUtil_Chat->add_WebShowMsg(msg);
    WBSUtil_GmUser->add_WebShowMsg(msg);
}

void TFmICQXCntGmRm::dts_RecChatMsg(const QString &userid, const QString &line)
{
    WBSUtil_Chat->add_WebShowMsg(line);
    // While the game runs the players' pane has the players' and the managers' lines only.
    const bool running =
        Mng_CntGm->Mng_Mode != TKZICQXCntGmMng::MD_NONE && Mng_CntGm->Mng_Mode != TKZICQXCntGmMng::MD_OVER;
    // Either player or a contest manager qualifies. Outside a running game this method adds
    // nothing to the players' pane.
    const bool gmuser =
        userid == GmUserObj_Fst.user_id || userid == GmUserObj_Sct.user_id || (m_Cnt && m_Cnt->is_UserCntMng(userid));
    // The sender's id is checked for being empty because it would otherwise equal the id of a
    // player who is not set yet.
    if (running && gmuser && !userid.isEmpty())
        WBSUtil_GmUser->add_WebShowMsg(line);
}

// The pane of the current view does the sending: the watchers' one while RmTp_IsLkON is true,
// otherwise the players' one.
void TFmICQXCntGmRm::send_ChatMsg(const QString &msgstr)
{
    (RmTp_IsLkON ? Pane_LkOn : Pane_Gm)->send_Line(msgstr);
}

// Can be called again for the same user: a known id has its row updated instead of getting a
// second one. An empty id is ignored.
void TFmICQXCntGmRm::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
    else
        doUs_LstVw_AddNew(LstVw_UsList, &usinfo);
}

void TFmICQXCntGmRm::del_user(const QString &userid)
{
    QTreeWidgetItem *item = userid.isEmpty() ? nullptr : doUs_LstVw_GetUsItem(LstVw_UsList, userid);
    if (!item)
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree, so the count read next is already
    // the new one. With five users listed, the header then shows four.
    delete item;
    LstVw_UsList->headerItem()->setText(
        0, tenroText("USER_ROOMUSER") + TTenroUtils::get_ParenStr(QString::number(LstVw_UsList->topLevelItemCount())));
}

void TFmICQXCntGmRm::update_user(const TTenroUserInfo &usinfo)
{
    // An update for a user who has no row is ignored; it does not add one.
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
}

void TFmICQXCntGmRm::add_userList(const QStringList &uslist)
{
    const QString me = own_Id();
    for (const QString &id : uslist) {
        // The own user is left out here and added after the loop from the program's own user data,
        // which works even without a host.
        if (id == me)
            continue;
        // Ids the host does not know are skipped, so the list can end up shorter than uslist.
        if (const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(id) : nullptr)
            add_user(*us, false);
    }
    if (const TTenroUserInfo *self = tenroCtx().USER_INFO)
        add_user(*self, false);
    // Sorted once, after the last row is in.
    doUs_LstVw_SortRows(LstVw_UsList);
}

void TFmICQXCntGmRm::doUs_LstVw_SortRows(QTreeWidget *uslstvw)
{
    // The room never changes its own sort, whatever column was clicked: nicknames, Z to A.
    doUs_LstVw_Reorder(uslstvw, [this](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return doUs_LstVw_CellCompare(a, b, 0, false);
    });
}

// The first matching test decides. A missing sequence id comes before any status, then -1 stands
// for a game not begun, and 3 and 4 name the players by colour. Any other status gives the plain
// room caption.
QString TFmICQXCntGmRm::get_FrameTitleInfo()
{
    const QString caption =
        tenroText("QXGM_RMTIT_ALLSMP").replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty())
        return caption + QStringLiteral(" ") + GmUserObj_Fst.user_nickname + QStringLiteral(" VS ")
               + GmUserObj_Sct.user_nickname + QStringLiteral("  ") + tenroText("QXGM_GMBEDEL");
    if (Status_CntGm == -1)
        return QXCntGm_SInfo + QStringLiteral(" ") + GmUserObj_Fst.user_nickname + QStringLiteral(" VS ")
               + GmUserObj_Sct.user_nickname + QStringLiteral("  ") + tenroText("QXGM_GMNOTBEGIN");
    if (Status_CntGm == 3 || Status_CntGm == 4) {
        // From here the names come from black_User and white_User, not from the first and second
        // player as in the titles above. Status 4 also appends the result text.
        QString t = QXCntGm_SInfo + QStringLiteral(" ") + black_User().user_nickname + QStringLiteral("【")
                    + tenroText("CAP_BLACK") + QStringLiteral("】 VS  ") + white_User().user_nickname
                    + QStringLiteral("【") + tenroText("CAP_WHITE") + QStringLiteral("】   ");
        if (Status_CntGm == 4)
            t += GmOverRst_ShowStr;
        return t;
    }
    return caption;
}

bool TFmICQXCntGmRm::can_CallManager()
{
    // A player cannot call a manager while Timer_DisCt runs or the ready panel is up. Watchers are
    // refused by the last test.
    if (Timer_DisCt->isActive() || Pnl_GmReady->isVisible())
        return false;
    return is_SelfPlayGming();
}

// Leaves without asking; to_CloseRoom is the way out that puts the question first. The host's game
// flag is cleared before the close is posted, and only when the user was playing here.
void TFmICQXCntGmRm::exit_Room()
{
    if (is_SelfPlayGming() && m_Host)
        m_Host->set_GmRsting(false);
    // Closed by the main window from its event loop, with the exit request.
    if (m_Host)
        m_Host->post_CloseRoom(get_RoomNum());
}

void TFmICQXCntGmRm::to_CloseRoom()
{
    if (!is_SelfPlayGming()) {
        exit_Room();
        return;
    }
    // While is_SelfDisconNet holds, a player's wish to leave is dropped without a question.
    if (is_SelfDisconNet())
        return;
    // The answer comes later, so this method returns with the room still open. Only a yes that
    // belongs to the same game closes it.
    ask(TRoomQuestions::kSelf, box_Title(), tenroText("MSG_QXCNTQTRMGMG"), [](TFmICQXCntGmRm *rm, bool yes) {
        if (yes)
            rm->exit_Room();
    });
}

// ---- skins, buttons and menus

void TFmICQXCntGmRm::setSkin_IsLkOn(bool islkon)
{
    RmTp_IsLkON = islkon;
    Wbw_LkOnChat->setVisible(islkon);
    Wbw_GmChat->setVisible(!islkon);
    Pnl_Lft_BtmTlLkOn->setVisible(islkon);
    Pnl_Lft_BtmTlGm->setVisible(!islkon);
    // A watcher holds neither side, so the board gets -1 in place of the answer from
    // is_SelfIsFirst.
    Mng_CntGm->game_setSelfActor(islkon ? -1 : is_SelfIsFirst());
}

void TFmICQXCntGmRm::set_ToolBtns()
{
    Btn_RExtRoom->setEnabled(true);
    // Switches the buttons off first and then enables what the present state allows, so nothing
    // stays enabled from an earlier status. With status -1 only leaving remains possible among the
    // buttons handled here.
    for (QWidget *w : {Btn_ToStdOff, Btn_ToLoss, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                       Btn_goEnd, Btn_RStudy, Btn_TrsBoard, Btn_ShowCodP})
        w->setEnabled(false);
    if (Status_CntGm == -1)
        return;
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    // Stepping through the moves and opening the study are for a finished game, or for watchers of
    // a running one. A player whose game has status 3 gets neither.
    if (Status_CntGm == 4 || (Status_CntGm == 3 && !is_SelfGmUser()))
        for (QWidget *w : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_RStudy})
            w->setEnabled(true);
    if (is_SelfPlayGming() && !Timer_DisCt->isActive()) {
        Btn_ToLoss->setEnabled(true);
        // Resigning is possible at any point of the user's own game, but a draw offer also needs
        // MD_PLAY, Game_Turn and an offer left. Once AppStdOff_Count reaches STDOFF_MAX, the
        // button stays off.
        Btn_ToStdOff->setEnabled(Mng_CntGm->Mng_Mode == TKZICQXCntGmMng::MD_PLAY && Mng_CntGm->Game_Turn
                                 && AppStdOff_Count < TTenroUtils::STDOFF_MAX);
    }
}

// Refreshes the draw button alone, without the full pass of set_ToolBtns. The condition is the
// same in both methods, so a change to one belongs in the other too.
void TFmICQXCntGmRm::set_GmToolBtnEnb()
{
    if (!is_SelfPlayGming())
        return;
    Btn_ToStdOff->setEnabled(!Timer_DisCt->isActive() && Mng_CntGm->Mng_Mode == TKZICQXCntGmMng::MD_PLAY
                             && Mng_CntGm->Game_Turn && AppStdOff_Count < TTenroUtils::STDOFF_MAX);
}

// Contest managers can judge a running game, and other users can call a manager. The return value
// tells whether an entry is left: for a manager outside a running game both are hidden, the result
// is false and Btn_RMenu opens nothing.
bool TFmICQXCntGmRm::set_UserOptMenu()
{
    const bool mng = m_Cnt && m_Cnt->is_SelfCntMng();
    const bool running =
        Mng_CntGm->Mng_Mode != TKZICQXCntGmMng::MD_NONE && Mng_CntGm->Mng_Mode != TKZICQXCntGmMng::MD_OVER;
    // menuAction is the entry that stands for the submenu in its parent menu, so hiding it hides
    // the submenu with its actions.
    Menu_CallMng->menuAction()->setVisible(!mng);
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && running);
    return Menu_CallMng->menuAction()->isVisible() || Menu_MngJdgGmRes->menuAction()->isVisible();
}

// Passing false does not hide the corner buttons; it only centres the ready panel again.
void TFmICQXCntGmRm::set_BdSmBtnPos(bool toshow)
{
    if (toshow)
        for (QWidget *w : {Btn_FullScreenP, Btn_ShowCodP, Btn_TrsBoard, Btn_ShowTools})
            w->setVisible(true);
    place_Ready();
}

void TFmICQXCntGmRm::Btn_ShowToolsClick()
{
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // room's window is not shown, and the first click would then change nothing.
    const bool show = Pnl_Lft_BtmBase->isHidden();
    Pnl_Lft_BtmBase->setVisible(show);
    // Picture 1 goes with a visible bar and picture 0 with a hidden one. If the list is too short,
    // the button keeps the picture it has, while the tooltip still changes.
    if (m_Res && (show ? 1 : 0) < m_Res->NormToolsBtnList.size())
        Btn_ShowTools->set_S_ShowPic(m_Res->NormToolsBtnList.at(show ? 1 : 0));
    Btn_ShowTools->setToolTip(tenroText(show ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
}

void TFmICQXCntGmRm::place_PlayerPanels()
{
    if (!Lay_Players)
        return;
    // The panel of the player whose side is at the bottom of the board goes to the bottom too:
    // Panel_FstUser when white is down.
    const bool whiteDown = Mng_CntGm->is_WhiteDown;
    // Both panels are taken out first, which leaves the two stretches with Panel_GmInfo between
    // them. Inserting at 0 and appending at the end then restores the five items in the wanted
    // order.
    Lay_Players->removeWidget(Panel_FstUser);
    Lay_Players->removeWidget(Panel_SctUser);
    Lay_Players->insertWidget(0, whiteDown ? Panel_SctUser : Panel_FstUser);
    Lay_Players->addWidget(whiteDown ? Panel_FstUser : Panel_SctUser);
}

void TFmICQXCntGmRm::place_Ready()
{
    // Half of the spare space goes on either side: a board 640 wide gives (640 - 240) / 2 = 200.
    // For a board of 200 the result would be -20, and the lower bound of 0 keeps the panel's left
    // edge inside.
    Pnl_GmReady->move(std::max(0, (Pnl_GmBoardBase->width() - Pnl_GmReady->width()) / 2),
                      std::max(0, (Pnl_GmBoardBase->height() - Pnl_GmReady->height()) / 2));
}

// ---- diagrams and the study window

void TFmICQXCntGmRm::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    // Works on a copy, because the nickname and level are filled in below and dgminfo is const.
    auto d = std::make_unique<TKZHanvoSmcDgm>(dgminfo);
    // The own user's data comes from tenroCtx and other senders' from the host. A sender found in
    // neither place gets an empty nickname and level, and the diagram is still handled.
    const bool self = dgminfo.sdgm_usid == own_Id();
    const TTenroUserInfo *us = self ? tenroCtx().USER_INFO : nullptr;
    if (!us && m_Host)
        us = m_Host->get_UserInfo_InAll(dgminfo.sdgm_usid);
    d->sdgm_usnick = us ? us->user_nickname : QString();
    d->sdgm_uslvstr = us ? us->get_UsLevelStr_InLstVw(IChsRm::IC_CHSTYPE) : QString();
    // Any result other than 1 ends here, so a diagram the list did not take leaves no line in the
    // chat.
    if (List_ShowDgm->add_SmcDgm(d.get()) != 1)
        return;
    QString lev, icon;
    if (m_Host)
        m_Host->doSet_UsWebScrLvAndIcImgUrl(d->sdgm_usid, IChsRm::IC_CHSTYPE, lev, icon);
    // The line carries the diagram's id, the key with which a click finds it again in
    // List_ShowDgm. Without a host, lev and icon are still empty here.
    WBSUtil_Chat->add_WebShowMsg(TTenroUtils::get_HtmlUsScmDgmMsgString_New(d->sdgm_id, d->sdgm_usid, d->sdgm_usnick,
                                                                            lev, d->sdgm_note, icon, false));
}

void TFmICQXCntGmRm::crt_StudyWindow()
{
    // The record is owned by rec and released when this method returns; the host gets it by
    // reference for the call. Without a record or a host, no window opens.
    std::unique_ptr<TKZICQiPu> rec = Mng_CntGm->get_NowStdyManulChs();
    if (!rec || !m_Host)
        return;
    // At the move the room's board shows.
    m_Host->toShowStudyDlgAt_IC(*rec, get_RoomNum(), is_CanDgmMsg, Now_QPNumID, Mng_CntGm->St_Index);
}

TDlgIChsQPStudy *TFmICQXCntGmRm::Is_NeedRfhStdyDlg() const
{
    TDlgIChsQPStudy *d = m_Host ? m_Host->get_IChsStudyDlg() : nullptr;
    // The window counts only if it is visible, belongs to this room and shows the same
    // Now_QPNumID. One still open on another game of the same room gives null, so it is not
    // refreshed with moves that are not its own.
    return d && d->isVisible() && d->Room_Num == get_RoomNum() && d->Now_QPNumID == Now_QPNumID ? d : nullptr;
}

// ---- helpers

QString TFmICQXCntGmRm::own_Id() const
{
    // The host's answer is used as it is, even if empty; tenroCtx is asked only when there is no
    // host, and no user there gives an empty id.
    if (m_Host)
        return m_Host->get_OwnUserId();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_id : QString();
}

QString TFmICQXCntGmRm::nick_OfPlayer(const QString &usid) const
{
    // An id that is not the first player's gives the second player's nickname, whoever it belongs
    // to, so pass only the id of one of the two players.
    return usid == GmUserObj_Fst.user_id ? GmUserObj_Fst.user_nickname : GmUserObj_Sct.user_nickname;
}

QString TFmICQXCntGmRm::box_Title() const
{
    return tenroText("APP_CAP") + QStringLiteral(" 【*** ") + tenroText("QXGM_CAP") + QStringLiteral(" ***】");
}

// Asks a yes-or-no question without blocking and passes the answer to then, together with the
// room. Without a contest host nothing is asked and then is not called, so callers must not count
// on an answer.
void TFmICQXCntGmRm::ask(TRoomQuestions::TAsker who, const QString &title, const QString &text,
                         std::function<void(TFmICQXCntGmRm *, bool)> then)
{
    if (!m_Cnt)
        return;
    // The pointer turns null once the room is deleted, and the serial marks the game the question
    // was about. A question asked at Gm_Serial 3 and answered at 4 is dropped.
    QPointer<TFmICQXCntGmRm> self(this);
    const int32_t serial = Gm_Serial;
    Questions->ask_Later(
        who, [&](std::function<void(bool)> answer) { m_Cnt->ask_CntBox(get_RoomNum(), title, text, answer); },
        [self, serial, then](bool yes) {
            // The room may have closed or moved on to another game meanwhile.
            if (!self || self->Gm_Serial != serial)
                return;
            // The room is handed over as an argument, so callers need not capture this, which
            // could be gone by the time the answer comes.
            then(self, yes);
        });
}

void TFmICQXCntGmRm::addGmInfo_ToMemo(const QString &addif, bool needsplit)
{
    if (addif.isEmpty())
        return;
    // Plain text: nicknames and notes never become markup.
    QTextCursor c(Memo_GmInfo->document());
    c.movePosition(QTextCursor::End);
    // An empty document already has one block, so the first line goes into it and only later lines
    // start a new one. This avoids a blank line at the top.
    const auto line = [&c, this](const QString &t) {
        if (!Memo_GmInfo->document()->isEmpty())
            c.insertBlock();
        c.insertText(t);
    };
    // The separator goes above the new text and is a line of its own; an empty addif has already
    // returned, so it is not written alone.
    if (needsplit)
        line(QStringLiteral("========="));
    line(addif);
}

QString TFmICQXCntGmRm::memo_Text() const
{
    return Memo_GmInfo->toPlainText();
}
