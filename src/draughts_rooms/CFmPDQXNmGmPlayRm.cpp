#include "CFmPDQXNmGmPlayRm.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZPDGmPlyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IPDPlayRoomHost.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// The room's frame, its slots, users, menus, chat and diagrams; the game flow is in
// CFmPDQXNmGmPlayRm_Game.cpp, watching, coming back and browsing in CFmPDQXNmGmPlayRm_Watch.cpp.

TFmPDQXNmGmPlayRm::TFmPDQXNmGmPlayRm(QWidget *aowner, IPDPlayRoomHost *host, IPDBoardHost *bdhost,
                                     TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), m_Host(host), m_BdHost(bdhost), m_Res(resmix)
{
    setObjectName(QStringLiteral("TFmPDQXNmGmPlayRm"));
    build_Controls();
    PdCtrl_Mnger = std::make_unique<TKZPDGmPlyMnger>(Pnl_BdBase, resmix, bdhost, this);
    List_ShowDgm = std::make_unique<TKZmcDgmListMng>();
    build_Menus();
    Pnl_BdBase->installEventFilter(this);
    Edit_Chat->installEventFilter(this);
    Timer_Cal = new QTimer(this);
    Timer_Cal->setInterval(1000);
    Timer_Cal->setTimerType(Qt::PreciseTimer);
    connect(Timer_Cal, &QTimer::timeout, this, [this] { Timer_CalTimer(); });
    Timer_DisCt = new QTimer(this);
    Timer_DisCt->setInterval(1000);
    connect(Timer_DisCt, &QTimer::timeout, this, [this] { Timer_DisCtTimer(); });
    Timer_HeatBeat = new QTimer(this);
    Timer_HeatBeat->setInterval(30000);
    connect(Timer_HeatBeat, &QTimer::timeout, this, [this] { Timer_HeatBeatTimer(); });
    set_BtmToolsVisible(true);
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    setSkin_IsLkOn(true);
    if (m_Res) {
        Img_RstF_WT->setPixmap(QPixmap::fromImage(m_Res->SGmRstPng_W));
        Img_RstF_BK->setPixmap(QPixmap::fromImage(m_Res->SGmRstPng_W));
        if (m_Res->StoneIconList_PD.size() > 1) {
            ImgStone_F->setPixmap(QPixmap::fromImage(m_Res->StoneIconList_PD.at(0)));
            ImgStone_S->setPixmap(QPixmap::fromImage(m_Res->StoneIconList_PD.at(1)));
        }
    }
    set_BtnSkins();
    set_ButtonOpe();
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
    set_CanChat(true);
    add_SysTipsOnce();
}

TFmPDQXNmGmPlayRm::~TFmPDQXNmGmPlayRm() = default;

void TFmPDQXNmGmPlayRm::build_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    // ---- left: players, board, tool bars
    auto *left = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    auto *players = new QVBoxLayout;
    auto label = [](const char *name, QWidget *parent) {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        // Nicknames are other users' text: never read as markup.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto playerPanel = [&](const char *name, QLabel *&stone, QLabel *&face, QLabel *&nick, QLabel *&flag,
                           QLabel *&clock, const char *nickname, const char *clockname, const char *flagname) {
        auto *p = new QWidget(this);
        p->setObjectName(QLatin1String(name));
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(2, 2, 2, 2);
        auto *row = new QHBoxLayout;
        stone = label("", p);
        face = label("", p);
        face->setFixedSize(48, 48);
        face->setScaledContents(true);
        row->addWidget(stone);
        row->addWidget(face);
        flag = label(flagname, p);
        flag->hide();
        row->addWidget(flag);
        v->addLayout(row);
        nick = label(nickname, p);
        nick->setWordWrap(true);
        v->addWidget(nick);
        clock = label(clockname, p);
        QFont f = clock->font();
        f.setPointSize(f.pointSize() + 6);
        f.setBold(true);
        clock->setFont(f);
        v->addWidget(clock);
        return p;
    };
    Panel_SctUser = playerPanel("Panel_SctUser", ImgStone_S, Image_BKFace, Label_BKName, Img_RstF_BK, SpTm_BK_AllTm,
                                "Label_BKName", "SpTm_BK_AllTm", "Img_RstF_BK");
    Panel_GmInfo = new QWidget(this);
    Panel_GmInfo->setObjectName(QStringLiteral("Panel_GmInfo"));
    auto *gi = new QVBoxLayout(Panel_GmInfo);
    Label_LmtmInfo = label("Label_LmtmInfo", Panel_GmInfo);
    Label_SctTmInfo = label("Label_SctTmInfo", Panel_GmInfo);
    Img_RstF_EQ = label("Img_RstF_EQ", Panel_GmInfo);
    Img_RstF_EQ->hide();
    SpTm_DisCnt = label("SpTm_DisCnt", Panel_GmInfo);
    SpTm_DisCnt->setFixedHeight(36);
    SpTm_DisCnt->hide();
    for (QLabel *l : {Label_LmtmInfo, Label_SctTmInfo, Img_RstF_EQ, SpTm_DisCnt})
        gi->addWidget(l);
    Panel_FstUser = playerPanel("Panel_FstUser", ImgStone_F, Image_WTFace, Label_WTName, Img_RstF_WT, SpTm_Wt_AllTm,
                                "Label_WTName", "SpTm_Wt_AllTm", "Img_RstF_WT");
    players->addWidget(Panel_SctUser);
    players->addStretch(1);
    players->addWidget(Panel_GmInfo);
    players->addStretch(1);
    players->addWidget(Panel_FstUser);
    auto *playerCol = new QWidget(this);
    playerCol->setObjectName(QStringLiteral("Panel_GMUsBase"));
    playerCol->setLayout(players);
    playerCol->setFixedWidth(150);
    top->addWidget(playerCol);
    Pnl_BdBase = new QWidget(this);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(420, 420);
    top->addWidget(Pnl_BdBase, 1);
    auto *side = new QVBoxLayout;
    auto sideBtn = [this](const char *name, const QString &text) {
        auto *b = new TKZImgGdiBitBtn(this);
        b->set_Caption(text);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(20, 20);
        return b;
    };
    Btn_FullScreenP = sideBtn("Btn_FullScreenP", QStringLiteral("▣"));
    Btn_TrsBoard = sideBtn("Btn_TrsBoard", QStringLiteral("⇅"));
    Btn_ShowCodP = sideBtn("Btn_ShowCodP", QStringLiteral("#"));
    Btn_ShowTools = sideBtn("Btn_ShowTools", QStringLiteral("▾"));
    side->addWidget(Btn_FullScreenP);
    side->addStretch(1);
    side->addWidget(Btn_TrsBoard);
    side->addWidget(Btn_ShowCodP);
    side->addWidget(Btn_ShowTools);
    top->addLayout(side);
    left->addLayout(top, 1);

    Pnl_Lft_BtmBase = new QWidget(this);
    Pnl_Lft_BtmBase->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    Pnl_Lft_BtmBase->setFixedHeight(42);
    auto *btm = new QHBoxLayout(Pnl_Lft_BtmBase);
    btm->setContentsMargins(0, 0, 0, 0);
    auto button = [this](const char *name, const QString &text, QWidget *parent) {
        auto *b = new TKZImgGdiBitBtn(parent);
        b->set_Caption(text);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(b->sizeHint().expandedTo(QSize(28, 26)));
        return b;
    };
    Pnl_Lft_BtmTlGm = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlGm->setObjectName(QStringLiteral("Pnl_Lft_BtmTlGm"));
    auto *gm = new QHBoxLayout(Pnl_Lft_BtmTlGm);
    gm->setContentsMargins(0, 0, 0, 0);
    Btn_Regret = button("Btn_Regret", tenroText("CAP_REGRET"), Pnl_Lft_BtmTlGm);
    Btn_StandOff = button("Btn_StandOff", tenroText("CAP_STANDOFF"), Pnl_Lft_BtmTlGm);
    Btn_ToLoss = button("Btn_ToLoss", tenroText("CAP_TOLOSS"), Pnl_Lft_BtmTlGm);
    Btn_BgDiscuss = button("Btn_BgDiscuss", tenroText("CAP_BGDISCUSS"), Pnl_Lft_BtmTlGm);
    for (TKZImgGdiBitBtn *b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss})
        gm->addWidget(b);
    Pnl_Lft_BtmTlLkOn = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlLkOn->setObjectName(QStringLiteral("Pnl_Lft_BtmTlLkOn"));
    auto *lk = new QHBoxLayout(Pnl_Lft_BtmTlLkOn);
    lk->setContentsMargins(0, 0, 0, 0);
    SBtn_goStart = button("SBtn_goStart", QStringLiteral("|<"), Pnl_Lft_BtmTlLkOn);
    SBtn_goPres = button("SBtn_goPres", QStringLiteral("<"), Pnl_Lft_BtmTlLkOn);
    SBtn_goNext = button("SBtn_goNext", QStringLiteral(">"), Pnl_Lft_BtmTlLkOn);
    SBtn_goEnd = button("SBtn_goEnd", QStringLiteral(">|"), Pnl_Lft_BtmTlLkOn);
    for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd}) {
        b->setFixedSize(28, 28);
        lk->addWidget(b);
    }
    btm->addStretch(1);
    btm->addWidget(Pnl_Lft_BtmTlGm);
    btm->addWidget(Pnl_Lft_BtmTlLkOn);
    btm->addStretch(1);
    left->addWidget(Pnl_Lft_BtmBase);
    lay->addLayout(left, 1);

    // ---- right: moves, users, chat
    auto *rightw = new QWidget(this);
    rightw->setObjectName(QStringLiteral("Pnl_RgtBase"));
    rightw->setFixedWidth(262);
    auto *right = new QVBoxLayout(rightw);
    right->setContentsMargins(0, 0, 0, 0);
    auto *mvbase = new QWidget(rightw);
    mvbase->setObjectName(QStringLiteral("Pnl_PdnMvBs"));
    auto *mvlay = new QVBoxLayout(mvbase);
    mvlay->setContentsMargins(0, 0, 0, 0);
    StGrid_Stmv = new QTableWidget(mvbase);
    StGrid_Stmv->setObjectName(QStringLiteral("StGrid_Stmv"));
    StGrid_Stmv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StGrid_Stmv->setSelectionMode(QAbstractItemView::SingleSelection);
    mvlay->addWidget(StGrid_Stmv);
    mvbase->resize(262, 160);
    TTenroDrawUtil::ini_PDStrGrid_Ctrl(StGrid_Stmv, mvbase);
    StGrid_Stmv->setEnabled(false);
    right->addWidget(mvbase, 2);
    LstVw_UsList = new QTreeWidget(rightw);
    LstVw_UsList->setObjectName(QStringLiteral("LstVw_UsList"));
    LstVw_UsList->setRootIsDecorated(false);
    LstVw_UsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UsList->setMinimumHeight(40);
    doUs_LstVw_IniAllColumns(LstVw_UsList);
    right->addWidget(LstVw_UsList, 2);
    Wbw_LkOnChat = new QTextBrowser(rightw);
    Wbw_LkOnChat->setObjectName(QStringLiteral("Wbw_LkOnChat"));
    right->addWidget(Wbw_LkOnChat, 3);
    auto *chat = new QHBoxLayout;
    Btn_PreChatMsg = button("Btn_PreChatMsg", tenroText("PRECHAT_TITLE"), rightw);
    Btn_PreChatMsg->setFixedSize(46, 22);
    Edit_Chat = new QLineEdit(rightw);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Edit_Chat->setAlignment(Qt::AlignCenter);
    Btn_ChatImgs = button("Btn_ChatImgs", QString(), rightw);
    Btn_ChatImgs->setFixedSize(22, 22);
    chat->addWidget(Btn_PreChatMsg);
    chat->addWidget(Edit_Chat, 1);
    chat->addWidget(Btn_ChatImgs);
    right->addLayout(chat);
    auto *rb = new QHBoxLayout;
    Btn_RStudy = button("Btn_RStudy", tenroText("CAP_STUDYGO"), rightw);
    Btn_RMenu = button("Btn_RMenu", tenroText("CAP_MENU"), rightw);
    Btn_RExtRoom = button("Btn_RExtRoom", tenroText("CAP_EXITROOM"), rightw);
    for (TKZImgGdiBitBtn *b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom}) {
        b->setMinimumHeight(36);
        rb->addWidget(b);
    }
    right->addLayout(rb);
    lay->addWidget(rightw);

    // The chat pane reports its links to the room: the room decides what a click means.
    WBSUtil_Chat = new TKZWebBSUtil(this, Wbw_LkOnChat);
    WBSUtil_Chat->Report_MainWnd = false;
    WBSUtil_Chat->add_CmimHook();
    connect(WBSUtil_Chat, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
        USID_SHOW = usid;
        ini_UserMenu();
        PopMenu_User->popup(QCursor::pos());
    });
    connect(WBSUtil_Chat, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    connect(WBSUtil_Chat, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (m_Host)
            m_Host->dotrs_AppComInRoom(rmid);
    });
    connect(WBSUtil_Chat->MnWBFontOpe_ClrCnt, &QAction::triggered, WBSUtil_Chat, &TKZWebBSUtil::add_CmimHook);

    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] { Edit_ChatReturn(); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ChatImgsClick(); });
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2)));
    });
    connect(Btn_Regret, &TKZImgGdiBitBtn::clicked, this, [this] { doGm_RegSt_Apply(); });
    connect(Btn_StandOff, &TKZImgGdiBitBtn::clicked, this, [this] { doGm_GmToEq_Apply(); });
    connect(Btn_ToLoss, &TKZImgGdiBitBtn::clicked, this, [this] { dts_SfGmOver_Snd(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { to_CloseRoom(); });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { crt_StudyWindow(); });
    connect(SBtn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Start(); });
    connect(SBtn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Pres(); });
    connect(SBtn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Next(); });
    connect(SBtn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_End(); });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { PdCtrl_Mnger->to_ChgCodDraw(); });
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] {
        PdCtrl_Mnger->to_TrsWhiteDown();
        set_GmUsPnlOrder();
    });
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->opt_FullScreen();
    });
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this,
            [this] { set_BtmToolsVisible(Pnl_Lft_BtmBase->isHidden()); });
    connect(StGrid_Stmv, &QTableWidget::cellPressed, this,
            [this](int row, int col) { StGrid_StmvCellPress(row, col); });
}

void TFmPDQXNmGmPlayRm::build_Menus()
{
    PopMenu_User = new QMenu(this);
    auto item = [this](const char *key) { return PopMenu_User->addAction(tenroText(key)); };
    MenuUs_PlayApply = item("MENU_PLAYAPPLY");
    MenuUs_Usinfo = item("MENU_USINFO");
    MenuUs_UsDisOwner = item("CAP_GIVEPWOTHER");
    PopMenu_User->addSeparator();
    MenuUs_UsAddFd = item("MENU_ADDFD");
    MenuUs_UsSetPris = item("MENU_ADDPRS");
    MenuUs_SdMsg = item("MENU_KZDMSG");
    MenuUs_TrsMoney = item("MENU_TRSMNY");
    PopMenu_User->addSeparator();
    MenuUs_TickOff = item("MENU_TICKOFFRM");
    MenuUs_ForbidMsg = item("MENU_FORBIDMSG");
    MenuUs_PermitMsg = item("MENU_PERMITMSG");
    MenuUsMNG_FT = PopMenu_User->addMenu(tenroText("MENU_MNGOPCP"));
    MenuUsMNG_FBTAllChat = MenuUsMNG_FT->addAction(tenroText("MENU_FBTMSGALL"));
    MenuUsMNG_FBTRmEnter = MenuUsMNG_FT->addAction(tenroText("MENU_TICKOFFRM"));
    MenuUsMNG_FBTPTCom = MenuUsMNG_FT->addAction(tenroText("MENU_TICKOFFPTFM"));
    for (QAction *a : {MenuUs_PlayApply, MenuUs_Usinfo, MenuUs_UsDisOwner, MenuUs_UsAddFd, MenuUs_UsSetPris,
                       MenuUs_SdMsg, MenuUs_TrsMoney, MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg,
                       MenuUsMNG_FBTAllChat, MenuUsMNG_FBTRmEnter, MenuUsMNG_FBTPTCom})
        connect(a, &QAction::triggered, this, [this, a] { do_UserMenuItem(a); });

    R_UsOptMenu = new QMenu(this);
    Menu_CallMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    Menu_GmRogue = Menu_CallMng->addAction(tenroText("MENU_CMNG_GMROGUE"));
    Menu_RmImpolite = Menu_CallMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(tenroText("MENU_MNGOPCP"));
    Menu_MngJdgBKWin = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKWIN"));
    Menu_MngJdgBKLoss = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKLOSS"));
    Menu_MngJdgHe = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGHE"));
    // Judgement codes: 1 white wins (black loses), 2 black wins, 3 draw.
    const std::pair<QAction *, std::function<void(IPDPlayRoomHost *, int32_t)>> opts[] = {
        {Menu_GmRogue, [](IPDPlayRoomHost *h, int32_t r) { h->dotrs_USCallNTMNG(r, 1); }},
        {Menu_RmImpolite, [](IPDPlayRoomHost *h, int32_t r) { h->dotrs_USCallNTMNG(r, 2); }},
        {Menu_MngJdgBKLoss, [](IPDPlayRoomHost *h, int32_t r) { h->dotrs_NTMngJdgGMLoss(r, 1); }},
        {Menu_MngJdgBKWin, [](IPDPlayRoomHost *h, int32_t r) { h->dotrs_NTMngJdgGMLoss(r, 2); }},
        {Menu_MngJdgHe, [](IPDPlayRoomHost *h, int32_t r) { h->dotrs_NTMngJdgGMLoss(r, 3); }},
    };
    for (const auto &[a, act] : opts)
        connect(a, &QAction::triggered, this, [this, act] {
            if (m_Host)
                act(m_Host, get_RoomNum());
        });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (ini_MngMenu())
            R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *it = LstVw_UsList->itemAt(pos);
        if (!it)
            return;
        LstVw_UsList->setCurrentItem(it);
        USID_SHOW = doUs_LstVw_getUsid(it);
        ini_UserMenu();
        PopMenu_User->popup(LstVw_UsList->viewport()->mapToGlobal(pos));
    });
}

// ---- helpers

QString TFmPDQXNmGmPlayRm::own_Id() const
{
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        return me->user_id;
    return m_Host ? m_Host->get_OwnUserId() : QString();
}

QString TFmPDQXNmGmPlayRm::nick_Of(const QString &usid) const
{
    const TTenroUserInfo *u = usid != gmusid_fst ? GmUserObj_Sct.get() : GmUserObj_Fst.get();
    return u ? u->user_nickname : QString();
}

QString TFmPDQXNmGmPlayRm::turn_Key(const char *key, const QString &nick) const
{
    return tenroText(key).replace(QStringLiteral("%1%"), QStringLiteral("【 ") + nick + QStringLiteral(" 】"));
}

bool TFmPDQXNmGmPlayRm::is_UserInHall(const QString &usid) const
{
    if (usid.isEmpty())
        return false;
    if (usid == own_Id())
        return true;
    return m_Host && m_Host->get_UserInfo_InAll(usid);
}

// ---- room slots

void TFmPDQXNmGmPlayRm::reset_GoImg(TTenroResourceMIX *)
{
    PdCtrl_Mnger->to_ResizeBdSize();
}

void TFmPDQXNmGmPlayRm::reset_WebFont()
{
    WBSUtil_Chat->reset_WebFont();
}

int TFmPDQXNmGmPlayRm::get_RoomType() const
{
    const int32_t md = PdCtrl_Mnger->Mng_Mode;
    return is_SelfGmUser() && (md == PDMNG_GMPLAY || md == PDMNG_GMPAUSE) ? FRMTP_PLAY : FRMTP_LOOKON;
}

void TFmPDQXNmGmPlayRm::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    PdCtrl_Mnger->Room_ID = roomnum;
    if (!m_Host || !m_Host->is_InForbitChatRm(roomnum))
        set_CanChat(true);
}

void TFmPDQXNmGmPlayRm::set_CanChat(bool canchat)
{
    const bool can = canchat && (!m_Host || m_Host->IS_CanChatAll());
    // Creation and every room number set the permission; the pane tells it once and on a change.
    const bool same = Chat_Told && can == is_CanChatMsg;
    Chat_Told = true;
    is_CanChatMsg = is_CanDgmMsg = can;
    Btn_PreChatMsg->setEnabled(can);
    Edit_Chat->setEnabled(can);
    Btn_ChatImgs->setEnabled(can);
    if (!same)
        add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(
            tenroText("CAP_SYSTIPSHEAD"), tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFmPDQXNmGmPlayRm::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    PdCtrl_Mnger->is_SoundAffect = issd;
}

bool TFmPDQXNmGmPlayRm::can_CallManager()
{
    return !Timer_DisCt->isActive() && is_SelfPlayGming();
}

void TFmPDQXNmGmPlayRm::exit_Room()
{
    if (is_SelfPlayGming() && m_Host)
        m_Host->set_GmRsting(false);
    if (!m_Host)
        return;
    if (window() && window()->isFullScreen())
        m_Host->opt_FullScreen();
    // Closed by the main window with a posted event: never inside this call.
    m_Host->post_CloseRoom(get_RoomNum());
}

QString TFmPDQXNmGmPlayRm::get_FrameTitleInfo()
{
    const QString base = tenroText("USPOS_GMRMALLCP").replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (Status_CntGm == RMST_NONE)
        return base;
    if (Status_CntGm != RMST_PLAYING && Status_CntGm != RMST_OVER)
        return {};
    QString t = base + (GmUserObj_Sct ? GmUserObj_Sct->user_nickname : QString()) + QStringLiteral("【")
                + tenroText("CAP_BLACK") + QStringLiteral("】") + QStringLiteral(" VS  ")
                + (GmUserObj_Fst ? GmUserObj_Fst->user_nickname : QString()) + QStringLiteral("【")
                + tenroText("CAP_WHITE") + QStringLiteral("】   ");
    if (Status_CntGm == RMST_OVER)
        t += GmOverRst_ShowStr;
    return t;
}

// ---- queries

bool TFmPDQXNmGmPlayRm::is_SelfGmUser() const
{
    const QString me = own_Id();
    return !me.isEmpty() && (me == gmusid_fst || me == gmusid_sct);
}

int32_t TFmPDQXNmGmPlayRm::is_SelfIsFirst() const
{
    const QString me = own_Id();
    if (me.isEmpty())
        return -1;
    if (me == gmusid_fst)
        return 1;
    if (me == gmusid_sct)
        return 2;
    return -1;
}

bool TFmPDQXNmGmPlayRm::is_SelfPlayGming() const
{
    const int32_t md = PdCtrl_Mnger->Mng_Mode;
    return is_SelfGmUser() && (md == PDMNG_GMPLAY || md == PDMNG_GMPAUSE);
}

bool TFmPDQXNmGmPlayRm::is_SelfRmGmUs() const
{
    const QString me = own_Id();
    return !me.isEmpty() && (me == RmOwner_UsId || me == RmChg_UsId);
}

bool TFmPDQXNmGmPlayRm::is_SelfRmOwner() const
{
    const QString me = own_Id();
    return !me.isEmpty() && me == RmOwner_UsId;
}

// ---- users

void TFmPDQXNmGmPlayRm::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
    else
        doUs_LstVw_AddNew(LstVw_UsList, &usinfo);
}

void TFmPDQXNmGmPlayRm::update_user(const TTenroUserInfo &usinfo)
{
    if (!usinfo.user_id.isEmpty() && doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
}

void TFmPDQXNmGmPlayRm::del_user(const QString &userid)
{
    QTreeWidgetItem *item = userid.isEmpty() ? nullptr : doUs_LstVw_GetUsItem(LstVw_UsList, userid);
    if (!item)
        return;
    delete item;
    LstVw_UsList->headerItem()->setText(0, tenroText("USER_ROOMUSER") + QStringLiteral("(")
                                               + QString::number(LstVw_UsList->topLevelItemCount())
                                               + QStringLiteral(")"));
}

void TFmPDQXNmGmPlayRm::add_userList(const QStringList &uslist)
{
    const QString me = own_Id();
    for (const QString &id : uslist) {
        const TTenroUserInfo *us = m_Host && id != me ? m_Host->get_UserInfo_InAll(id) : nullptr;
        if (us)
            add_user(*us, false);
    }
    if (!uslist.isEmpty())
        LstVw_UsList->sortItems(0, Qt::AscendingOrder);
}

void TFmPDQXNmGmPlayRm::add_userList(const QString &ownerid, const QString &chgusid)
{
    add_userList(QStringList{ownerid, chgusid});
}

void TFmPDQXNmGmPlayRm::set_UserListGMOrder()
{
    doUs_LstVw_ReDrawAll(LstVw_UsList);
}

// ---- chat

void TFmPDQXNmGmPlayRm::add_ChatMsg(const QString &msg)
{
    // The lines come built by the main window, user text escaped there.
    WBSUtil_Chat->add_WebShowMsg(msg);
}

void TFmPDQXNmGmPlayRm::add_GmInfo_ToWeb(const QString &showmsg)
{
    // The notice text is escaped by the notice builder.
    add_ChatMsg(TKZWebMsgUtil::get_RmNtWebMsg(showmsg));
}

QString TFmPDQXNmGmPlayRm::chat_Text() const
{
    return Wbw_LkOnChat->toPlainText();
}

void TFmPDQXNmGmPlayRm::add_SysTipsOnce()
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if (is_AddSystpInfo || (st && !st->INFO_USER_IsRmOpeTips))
        return;
    is_AddSystpInfo = true;
    if (m_Host) {
        const QStringList tips = m_Host->get_SysOpeTipInfo_RmOpe();
        for (int i = 0; i < tips.size() && i < 3; ++i)
            add_ChatMsg(tips.at(i));
    }
    add_GmInfo_ToWeb(tenroText("MSG_PD_ONLYRD"));
    add_GmInfo_ToWeb(tenroText("MSG_PD_MULTRD"));
}

void TFmPDQXNmGmPlayRm::send_ChatMsg(const QString &msgstr)
{
    if (msgstr.isEmpty() || !m_Host)
        return;
    if (m_Host->is_InWordShield(msgstr)) {
        add_ChatMsg(m_Host->get_SysTipsWordCivility());
        return;
    }
    // The line comes back from the server like everybody's, built and escaped by the main window.
    m_Host->dotrs_SendChatTxtMsg(get_RoomNum(), msgstr);
}

void TFmPDQXNmGmPlayRm::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    if (text.isEmpty())
        return;
    send_ChatMsg(text);
    Edit_Chat->clear();
    Edit_Chat->setFocus();
}

void TFmPDQXNmGmPlayRm::Btn_ChatImgsClick()
{
    const QString face = m_Host ? m_Host->choose_ChatFace(Btn_ChatImgs) : QString();
    if (face.isEmpty())
        return;
    Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + face);
    Edit_Chat->setFocus();
    Edit_Chat->end(false);
}

// ---- diagrams

void TFmPDQXNmGmPlayRm::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    auto d = std::make_unique<TKZHanvoSmcDgm>(dgminfo);
    const bool self = dgminfo.sdgm_usid == own_Id();
    const TTenroUserInfo *us = self ? tenroCtx().USER_INFO : nullptr;
    if (!us && m_Host)
        us = m_Host->get_UserInfo_InAll(dgminfo.sdgm_usid);
    d->sdgm_usnick = us ? us->user_nickname : QString();
    d->sdgm_uslvstr = us ? us->get_UsLevelStr_InLstVw(3) : QString();
    // Diagrams would give the players hints: they wait for the end of the game.
    if (Status_CntGm == RMST_PLAYING) {
        List_HdDgm.push_back(std::move(d));
        return;
    }
    if (List_ShowDgm->add_SmcDgm(d.get()) == 1)
        show_ScmInfoToWeb(*d);
}

void TFmPDQXNmGmPlayRm::refresh_UsScmDgm()
{
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> held;
    held.swap(List_HdDgm);
    for (const auto &d : held)
        if (List_ShowDgm->add_SmcDgm(d.get()) == 1)
            show_ScmInfoToWeb(*d);
}

void TFmPDQXNmGmPlayRm::show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo)
{
    // The note is the sender's text: the line builder turns its angle brackets, the ampersand is
    // turned here.
    QString note = dgminfo.sdgm_note;
    note.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    add_ChatMsg(TTenroUtils::get_HtmlUsScmDgmMsgString_New(dgminfo.sdgm_id, dgminfo.sdgm_usid, dgminfo.sdgm_usnick,
                                                           dgminfo.sdgm_uslvstr.toHtmlEscaped(), note, QString(),
                                                           false));
}

void TFmPDQXNmGmPlayRm::Show_UsScmDgmDlg(const QString &scmid)
{
    const TKZHanvoSmcDgm *d = List_ShowDgm->get_SmcDgm(scmid);
    if (d && m_Host)
        m_Host->toShowStudyDlg_PD(*d, get_RoomNum(), is_CanDgmMsg);
}

// ---- the user menu

void TFmPDQXNmGmPlayRm::ini_UserMenu()
{
    const QString usid = USID_SHOW;
    if (m_Host)
        m_Host->set_UsOpeMenuRec(get_RoomNum(), usid);
    for (QAction *a : {MenuUs_PlayApply, MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney,
                       MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg, MenuUs_UsDisOwner})
        a->setEnabled(false);
    for (QAction *a : {MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg, MenuUsMNG_FT->menuAction()})
        a->setVisible(false);
    const TTenroUserInfo *su = m_Host && !usid.isEmpty() ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!su || !me)
        return;
    if (su->ustype_CanMnyQXCntRm()) {
        MenuUs_SdMsg->setEnabled(true);
        return;
    }
    const bool self = usid == me->user_id;
    const bool friendof = m_Host->is_UserInList(3, usid);
    if (me->ustype_IsNormMng() || me->ustype_IsQXCntMng()) {
        if (self)
            return;
        MenuUs_Usinfo->setEnabled(true);
        MenuUsMNG_FT->menuAction()->setVisible(me->ustype_IsNormMng());
        MenuUs_UsAddFd->setEnabled(!friendof);
        MenuUs_UsSetPris->setEnabled(!friendof);
        MenuUs_SdMsg->setEnabled(true);
        return;
    }
    // The owner may put out or mute anybody but his opponent.
    if (is_SelfRmOwner() && usid != RmChg_UsId) {
        for (QAction *a : {MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg}) {
            a->setVisible(true);
            a->setEnabled(!self);
        }
    }
    MenuUs_Usinfo->setEnabled(true);
    if (self)
        return;
    MenuUs_TrsMoney->setEnabled(true);
    if (m_Host->is_UserInList(2, usid))
        return;
    MenuUs_SdMsg->setEnabled(true);
    MenuUs_UsAddFd->setEnabled(!friendof);
    MenuUs_UsSetPris->setEnabled(!friendof);
    MenuUs_PlayApply->setEnabled(su->is_CanInvatedGm(3));
}

void TFmPDQXNmGmPlayRm::do_UserMenuItem(QAction *item)
{
    const QString s = USID_SHOW;
    const int32_t r = get_RoomNum();
    // The menu may have been open for a while: an entry disabled since does nothing.
    if (!item || s.isEmpty() || !item->isEnabled() || !m_Host)
        return;
    if (item == MenuUs_PlayApply) {
        if (m_Host->dotrs_GMApply(3, s)) {
            const QString line = m_Host->get_GMApplyWebStr_IC(m_Host->get_UserInfo_InAll(s));
            if (line.size() > 1)
                add_ChatMsg(line);
        }
    } else if (item == MenuUs_Usinfo) {
        m_Host->dotrs_ReqUserInfo(s, 1);
    } else if (item == MenuUs_UsAddFd) {
        m_Host->dotrs_ReqAddUserToSAct(3, s);
    } else if (item == MenuUs_UsSetPris) {
        m_Host->dotrs_ReqAddUserToSAct(2, s);
    } else if (item == MenuUs_SdMsg) {
        m_Host->dotrs_ShowReqSdMsgDlg(s);
    } else if (item == MenuUs_TrsMoney) {
        m_Host->dts_AppSndVRMny(s);
    } else if (item == MenuUs_TickOff) {
        // The opponent is never put out, whatever the menu showed.
        if (s != RmChg_UsId)
            m_Host->dotrs_UserReqTickOffRm(r, s);
    } else if (item == MenuUs_ForbidMsg) {
        m_Host->dotrs_UserReqForbidMsg(r, s);
    } else if (item == MenuUs_PermitMsg) {
        m_Host->dotrs_UserReqPermitMsg(r, s);
    } else if (item == MenuUsMNG_FBTAllChat) {
        m_Host->dotrs_UserReqForbidMsgPtFormByMng(s);
    } else if (item == MenuUsMNG_FBTRmEnter) {
        m_Host->dotrs_UserReqTickOffRmByMng(r, s);
    } else if (item == MenuUsMNG_FBTPTCom) {
        m_Host->dotrs_UserReqTickOffPtFormByMng(s);
    }
}

bool TFmPDQXNmGmPlayRm::ini_MngMenu()
{
    for (QMenu *m : {Menu_CallMng, Menu_MngJdgGmRes}) {
        m->menuAction()->setEnabled(true);
        m->menuAction()->setVisible(false);
    }
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool mng = me && (me->ustype_IsNormMng() || me->ustype_IsQXCntMng());
    Menu_CallMng->menuAction()->setVisible(!mng);
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && Status_CntGm == RMST_PLAYING);
    return Menu_CallMng->menuAction()->isVisible() || Menu_MngJdgGmRes->menuAction()->isVisible();
}

// ---- layout

void TFmPDQXNmGmPlayRm::set_BtmToolsVisible(bool isvis)
{
    Pnl_Lft_BtmBase->setVisible(isvis);
    Btn_ShowTools->setToolTip(tenroText(isvis ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
    // The tool-button pictures: 1 while the tools show, 0 while they are hidden.
    const QList<QImage> none;
    const QList<QImage> &pics = m_Res ? m_Res->NormToolsBtnList : none;
    const int k = isvis ? 1 : 0;
    if (k < pics.size() && !pics[k].isNull())
        Btn_ShowTools->set_S_ShowPic(pics[k]);
    else
        Btn_ShowTools->set_Caption(isvis ? QStringLiteral("▾") : QStringLiteral("▴"));
}

bool TFmPDQXNmGmPlayRm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Pnl_BdBase) {
        if (event->type() == QEvent::Resize) {
            Is_PanelResize = true;
        } else if (event->type() == QEvent::Paint && Is_PanelResize) {
            Is_PanelResize = false;
            PdCtrl_Mnger->to_ResizeBdSize();
        }
        return false;
    }
    // A double click in the chat line sends it as Enter does.
    if (watched == Edit_Chat && event->type() == QEvent::MouseButtonDblClick) {
        Edit_ChatReturn();
        return false;
    }
    return TTenroFrameInterface::eventFilter(watched, event);
}

void TFmPDQXNmGmPlayRm::set_GmUsPnlOrder()
{
    auto *col = qobject_cast<QVBoxLayout *>(Panel_FstUser->parentWidget()->layout());
    if (!col)
        return;
    QWidget *top = PdCtrl_Mnger->is_WhiteDown() ? Panel_SctUser : Panel_FstUser;
    QWidget *btm = top == Panel_SctUser ? Panel_FstUser : Panel_SctUser;
    col->removeWidget(top);
    col->removeWidget(btm);
    col->insertWidget(0, top);
    col->addWidget(btm);
}

TKZPDQiPu *TFmPDQXNmGmPlayRm::qp_Record() const
{
    return PdCtrl_Mnger->qp_obj.get();
}

QString TFmPDQXNmGmPlayRm::grid_Text() const
{
    QStringList rows;
    for (int r = 0; r < StGrid_Stmv->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem *it = StGrid_Stmv->item(r, c);
            cells << (it ? it->text() : QString());
        }
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

void TFmPDQXNmGmPlayRm::set_BtnSkins()
{
    const TTenroUiEnv &ui = tenroUi();
    QFont bold = ui.SFT_XBIG;
    bold.setBold(true);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_ToLoss, bold, false);
    for (TKZImgGdiBitBtn *b : {Btn_RExtRoom, Btn_BgDiscuss})
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_StandOff, Btn_Regret, Btn_RMenu, Btn_RStudy})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    const QList<QImage> none;
    const TTenroResourceMIX *res = m_Res;
    auto pic = [](const QList<QImage> &l, int i) { return i >= 0 && i < l.size() ? l[i] : QImage(); };
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(Btn_ChatImgs, pic(res ? res->SBtnIcnList : none, 2),
                                          pic(res ? res->SBtnIcnAList : none, 2), ui.SFT_NORM, false);
    int i = 0;
    for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd}) {
        // The four navigation pictures: to the start, back, forward, to the end.
        const int k = i == 0 ? 0 : (i == 1 ? 2 : (i == 2 ? 3 : 5));
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic(res ? res->DirectBtnList : none, k),
                                              pic(res ? res->DirectBtnAList : none, k), ui.SFT_NORM, false);
        b->set_S_ShowPicLayout(blGlyphTop);
        ++i;
    }
    i = 1;
    for (TKZImgGdiBitBtn *b : {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP}) {
        const QImage icon = pic(res ? res->NormToolsBtnList : none, i);
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(b, icon, pic(res ? res->NormToolsBtnAList : none, i), ui.SFT_NORM, true);
        // A picture replaces the glyph; without one the glyph stays.
        if (!icon.isNull())
            b->set_Caption(QString());
        ++i;
    }
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(Btn_TrsBoard, ui.SFT_NORM, true);
    for (TKZImgGdiBitBtn *b : {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP, Btn_TrsBoard}) {
        b->set_S_ShowPicLayout(blGlyphTop);
        b->set_DrawBoard(false);
        b->set_OnlyBdInHot(true);
    }
}
