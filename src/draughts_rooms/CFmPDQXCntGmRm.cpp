#include "CFmPDQXCntGmRm.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPDCntGmPlyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CKZPDTrsBean.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IPDCntGmRoomHost.h"
#include "IPDPlayRoomHost.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// The contest room's frame, slots, users, menus, the two chat panes and diagrams; the game flow
// is in CFmPDQXCntGmRm_Game.cpp, disconnection, the end, the title and closing in
// CFmPDQXCntGmRm_End.cpp.

TFmPDQXCntGmRm::TFmPDQXCntGmRm(QWidget *aowner, IPDPlayRoomHost *host, IPDCntGmRoomHost *cnthost, IPDBoardHost *bdhost,
                               TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), m_Host(host), m_CntHost(cnthost), m_BdHost(bdhost), m_Res(resmix)
{
    setObjectName(QStringLiteral("TFmPDQXCntGmRm"));
    build_Controls();
    PdCtrl_Mnger = std::make_unique<TKZPDCntGmPlyMnger>(Pnl_BdBase, resmix, bdhost, this);
    List_ShowDgm = std::make_unique<TKZmcDgmListMng>();
    build_Menus();
    Pnl_BdBase->installEventFilter(this);
    Edit_Chat->installEventFilter(this);
    for (QTextBrowser *b : {Wbw_LkOnChat, Wbw_GmChat})
        b->installEventFilter(this);
    auto timer = [this](int ms, void (TFmPDQXCntGmRm::*fn)()) {
        auto *t = new QTimer(this);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, [this, fn] { (this->*fn)(); });
        return t;
    };
    Timer_Cal = timer(1000, &TFmPDQXCntGmRm::Timer_CalTimer);
    Timer_DisCt = timer(1000, &TFmPDQXCntGmRm::Timer_DisCtTimer);
    Timer_GmReady = timer(1000, &TFmPDQXCntGmRm::Timer_GmReadyTimer);
    Timer_HeatBeat = timer(30000, &TFmPDQXCntGmRm::Timer_HeatBeatTimer);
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
        const QImage face = m_Res->get_UsFace();
        Image_WTFace->setPixmap(QPixmap::fromImage(face));
        Image_BKFace->setPixmap(QPixmap::fromImage(face));
    }
    const TTenroUiEnv &ui = tenroUi();
    QFont bold = ui.SFT_XBIG;
    bold.setBold(true);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_ToLoss, bold, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_RExtRoom, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_RMenu, Btn_RStudy})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    hide_Results();
    set_ButtonOpe();
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
    set_CanChat(true);
    add_SysTipsOnce(false);
    add_SysTipsOnce(true);
}

TFmPDQXCntGmRm::~TFmPDQXCntGmRm() = default;

void TFmPDQXCntGmRm::build_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    auto label = [](const char *name, QWidget *parent) {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        // Nicknames and notes are other users' text: never read as markup.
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
        face->setFixedSize(64, 64);
        face->setScaledContents(true);
        row->addWidget(stone);
        row->addWidget(face);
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
        flag = label(flagname, p);
        v->addWidget(flag);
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
    SpTm_DisCnt = label("SpTm_DisCnt", Panel_GmInfo);
    SpTm_DisCnt->setFixedHeight(36);
    SpTm_DisCnt->setAlignment(Qt::AlignCenter);
    SpTm_DisCnt->hide();
    for (QLabel *l : {Label_LmtmInfo, Label_SctTmInfo, Img_RstF_EQ, SpTm_DisCnt})
        gi->addWidget(l);
    Panel_FstUser = playerPanel("Panel_FstUser", ImgStone_F, Image_WTFace, Label_WTName, Img_RstF_WT, SpTm_Wt_AllTm,
                                "Label_WTName", "SpTm_Wt_AllTm", "Img_RstF_WT");
    auto *playerCol = new QWidget(this);
    playerCol->setObjectName(QStringLiteral("Panel_GMUsBase"));
    auto *players = new QVBoxLayout(playerCol);
    players->addWidget(Panel_SctUser);
    players->addStretch(1);
    players->addWidget(Panel_GmInfo);
    players->addStretch(1);
    players->addWidget(Panel_FstUser);
    playerCol->setMinimumWidth(112);
    playerCol->setMaximumWidth(160);
    top->addWidget(playerCol);
    Pnl_BdBase = new QWidget(this);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(400, 400);
    top->addWidget(Pnl_BdBase, 1);
    // The ready count-down lies over the board.
    Pnl_GmReady = new QWidget(Pnl_BdBase);
    Pnl_GmReady->setObjectName(QStringLiteral("Pnl_GmReady"));
    Pnl_GmReady->setAutoFillBackground(true);
    Pnl_GmReady->resize(487, 122);
    auto *rdy = new QVBoxLayout(Pnl_GmReady);
    Lbl_RdyGm = label("Lbl_RdyGm", Pnl_GmReady);
    Lbl_RdyGm->setText(tenroText("QXGM_GMPYVSRDY"));
    Lbl_RdyGm->setAlignment(Qt::AlignCenter);
    STmShow_GmReady = label("STmShow_GmReady", Pnl_GmReady);
    STmShow_GmReady->setAlignment(Qt::AlignCenter);
    QFont rf = STmShow_GmReady->font();
    rf.setPointSize(rf.pointSize() + 10);
    rf.setBold(true);
    STmShow_GmReady->setFont(rf);
    rdy->addWidget(Lbl_RdyGm);
    rdy->addWidget(STmShow_GmReady);
    Pnl_GmReady->hide();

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
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    Btn_TrsBoard->setToolTip(tenroText("HINT_TRSBOARD"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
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
    auto button = [](const char *name, const QString &text, QWidget *parent) {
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
    Btn_ToStdOff = button("Btn_ToStdOff", tenroText("CAP_STANDOFF"), Pnl_Lft_BtmTlGm);
    Btn_ToLoss = button("Btn_ToLoss", tenroText("CAP_TOLOSS"), Pnl_Lft_BtmTlGm);
    for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_ToLoss}) {
        b->setMinimumSize(128, 28);
        gm->addWidget(b);
    }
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

    // ---- right: moves, users, the two chat panes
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
    StGrid_Stmv->setMinimumHeight(80);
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
    Wbw_GmChat = new QTextBrowser(rightw);
    Wbw_GmChat->setObjectName(QStringLiteral("Wbw_GmChat"));
    right->addWidget(Wbw_LkOnChat, 3);
    right->addWidget(Wbw_GmChat, 3);
    auto *chat = new QHBoxLayout;
    Btn_PreChatMsg = button("Btn_PreChatMsg", tenroText("PRECHAT_TITLE"), rightw);
    Btn_PreChatMsg->setFixedSize(46, 22);
    Edit_Chat = new QLineEdit(rightw);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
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

    // The panes report their links to the room: the room decides what a click means.
    WBSUtil_Chat = new TKZWebBSUtil(this, Wbw_LkOnChat);
    WBSUtil_GmUser = new TKZWebBSUtil(this, Wbw_GmChat);
    for (TKZWebBSUtil *u : {WBSUtil_Chat, WBSUtil_GmUser}) {
        u->Report_MainWnd = false;
        u->add_CmimHook();
        connect(u, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
            USID_SHOW = usid;
            ini_UserMenu();
            PopMenu_User->popup(QCursor::pos());
        });
        connect(u, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
            if (m_Host)
                m_Host->dotrs_AppComInRoom(rmid);
        });
        connect(u->MnWBFontOpe_ClrCnt, &QAction::triggered, u, &TKZWebBSUtil::add_CmimHook);
    }
    // Diagrams open from the onlookers' pane only.
    connect(WBSUtil_Chat, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });

    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] { Edit_ChatReturn(); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this, [this] {
        const QString face = m_Host ? m_Host->choose_ChatFace(Btn_ChatImgs) : QString();
        if (face.isEmpty())
            return;
        Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + face);
        Edit_Chat->setFocus();
        Edit_Chat->end(false);
    });
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2)));
    });
    connect(Btn_ToStdOff, &TKZImgGdiBitBtn::clicked, this, [this] { doGm_GmToEq_Apply(); });
    connect(Btn_ToLoss, &TKZImgGdiBitBtn::clicked, this, [this] { dts_SfGmOver_Snd(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { to_CloseRoom(); });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { crt_StudyWindow(); });
    connect(SBtn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Start(); });
    connect(SBtn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Pres(); });
    connect(SBtn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Next(); });
    connect(SBtn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_End(); });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { PdCtrl_Mnger->to_ChgCodDraw(); });
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] { PdCtrl_Mnger->to_TrsWhiteDown(); });
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->opt_FullScreen();
    });
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this,
            [this] { set_BtmToolsVisible(Pnl_Lft_BtmBase->isHidden()); });
    connect(StGrid_Stmv, &QTableWidget::cellPressed, this,
            [this](int row, int col) { StGrid_StmvCellPress(row, col); });
}

void TFmPDQXCntGmRm::build_Menus()
{
    PopMenu_User = new QMenu(this);
    auto item = [this](const char *key) { return PopMenu_User->addAction(tenroText(key)); };
    MenuUs_PlayApply = item("MENU_PLAYAPPLY");
    MenuUs_Usinfo = item("MENU_USINFO");
    PopMenu_User->addSeparator();
    MenuUs_UsAddFd = item("MENU_ADDFD");
    MenuUs_UsSetPris = item("MENU_ADDPRS");
    PopMenu_User->addSeparator();
    MenuUs_SdMsg = item("MENU_KZDMSG");
    PopMenu_User->addSeparator();
    MenuUs_TrsMoney = item("MENU_TRSMNY");
    MenuUsMNG_FT = PopMenu_User->addMenu(tenroText("MENU_MNGOPCP"));
    MenuUsMNG_FBTAllChat = MenuUsMNG_FT->addAction(tenroText("MENU_FBTMSGALL"));
    MenuUsMNG_FBTRmEnter = MenuUsMNG_FT->addAction(tenroText("MENU_TICKOFFRM"));
    MenuUsMNG_FBTPTCom = MenuUsMNG_FT->addAction(tenroText("MENU_TICKOFFPTFM"));
    for (QAction *a : {MenuUs_PlayApply, MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney,
                       MenuUsMNG_FBTAllChat, MenuUsMNG_FBTRmEnter, MenuUsMNG_FBTPTCom})
        connect(a, &QAction::triggered, this, [this, a] { do_UserMenuItem(a); });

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
    // Judgement codes: 1 the first mover wins, 2 he loses, 3 draw.
    const std::pair<QAction *, int32_t> jdg[] = {{Menu_MngJdgFstWin, 1}, {Menu_MngJdgFstLoss, 2}, {Menu_MngJdgHe, 3}};
    for (const auto &[a, code] : jdg)
        connect(a, &QAction::triggered, this, [this, code] {
            if (m_CntHost && Status_CntGm == RMST_PLAYING)
                m_CntHost->dts_QXCTGM_JdgResult(get_RoomNum(), code);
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

QString TFmPDQXCntGmRm::own_Id() const
{
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        return me->user_id;
    return m_Host ? m_Host->get_OwnUserId() : QString();
}

QString TFmPDQXCntGmRm::nick_Of(const QString &usid) const
{
    if (GmUserObj_Fst && GmUserObj_Fst->user_id == usid)
        return GmUserObj_Fst->user_nickname;
    if (GmUserObj_Sct && GmUserObj_Sct->user_id == usid)
        return GmUserObj_Sct->user_nickname;
    return {};
}

QString TFmPDQXCntGmRm::bracket_Nick(const QString &usid) const
{
    return QStringLiteral("【 ") + nick_Of(usid) + QStringLiteral(" 】");
}

bool TFmPDQXCntGmRm::is_UserInHall(const QString &usid) const
{
    if (usid.isEmpty())
        return false;
    if (usid == own_Id())
        return true;
    return m_Host && m_Host->get_UserInfo_InAll(usid);
}

TKZPDQiPu *TFmPDQXCntGmRm::qp_Record() const
{
    return PdCtrl_Mnger->qp_obj.get();
}

QString TFmPDQXCntGmRm::grid_Text() const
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

QString TFmPDQXCntGmRm::chat_Text(bool gmpane) const
{
    return (gmpane ? Wbw_GmChat : Wbw_LkOnChat)->toPlainText();
}

// ---- room slots

void TFmPDQXCntGmRm::reset_GoImg(TTenroResourceMIX *)
{
    PdCtrl_Mnger->to_ResizeBdSize();
}

void TFmPDQXCntGmRm::reset_WebFont()
{
    WBSUtil_Chat->reset_WebFont();
    WBSUtil_GmUser->reset_WebFont();
}

void TFmPDQXCntGmRm::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    PdCtrl_Mnger->Room_ID = roomnum;
    set_CanChat(!m_Host || !m_Host->is_InForbitChatRm(roomnum));
}

void TFmPDQXCntGmRm::set_CanChat(bool canchat)
{
    const bool can = canchat && (!m_Host || m_Host->IS_CanChatAll());
    // Told once at creation and then on every change.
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

void TFmPDQXCntGmRm::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    PdCtrl_Mnger->is_SoundAffect = issd;
}

bool TFmPDQXCntGmRm::can_CallManager()
{
    return !Timer_DisCt->isActive() && is_SelfPlayGming();
}

// ---- queries

QString TFmPDQXCntGmRm::fst_Id() const
{
    const auto &u = User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct;
    return u ? u->user_id : QString();
}

QString TFmPDQXCntGmRm::sct_Id() const
{
    const auto &u = User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst;
    return u ? u->user_id : QString();
}

bool TFmPDQXCntGmRm::is_SelfGmUser() const
{
    const QString me = own_Id();
    return !me.isEmpty()
           && ((GmUserObj_Fst && me == GmUserObj_Fst->user_id) || (GmUserObj_Sct && me == GmUserObj_Sct->user_id));
}

int32_t TFmPDQXCntGmRm::is_SelfIsFirst() const
{
    const QString me = own_Id();
    if (me.isEmpty())
        return -1;
    if (me == fst_Id())
        return 1;
    if (me == sct_Id())
        return 2;
    return -1;
}

bool TFmPDQXCntGmRm::is_SelfPlayGming() const
{
    const int32_t md = PdCtrl_Mnger->Mng_Mode;
    return is_SelfGmUser() && (md == PDMNG_GMPLAY || md == PDMNG_GMPAUSE);
}

bool TFmPDQXCntGmRm::can_CntinBet() const
{
    if (Status_CntGm == RMST_OVER)
        return false;
    const qsizetype n = qp_Record() ? qp_Record()->stone_id.size() : 0;
    return n <= (is_SelfGmUser() ? 20 : 50);
}

// ---- users

void TFmPDQXCntGmRm::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
    else
        doUs_LstVw_AddNew(LstVw_UsList, &usinfo);
}

void TFmPDQXCntGmRm::update_user(const TTenroUserInfo &usinfo)
{
    if (!usinfo.user_id.isEmpty() && doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
}

void TFmPDQXCntGmRm::del_user(const QString &userid)
{
    QTreeWidgetItem *item = userid.isEmpty() ? nullptr : doUs_LstVw_GetUsItem(LstVw_UsList, userid);
    if (!item)
        return;
    delete item;
    LstVw_UsList->headerItem()->setText(0, tenroText("USER_ROOMUSER") + QStringLiteral("(")
                                               + QString::number(LstVw_UsList->topLevelItemCount())
                                               + QStringLiteral(")"));
}

void TFmPDQXCntGmRm::add_userList(const QStringList &uslist)
{
    const QString me = own_Id();
    for (const QString &id : uslist) {
        const TTenroUserInfo *us = m_Host && id != me ? m_Host->get_UserInfo_InAll(id) : nullptr;
        if (us)
            add_user(*us, false);
    }
    doUs_LstVw_ReDrawAll(LstVw_UsList);
}

// ---- chat panes

void TFmPDQXCntGmRm::add_ChatMsg(const QString &msg)
{
    WBSUtil_Chat->add_WebShowMsg(msg);
    WBSUtil_GmUser->add_WebShowMsg(msg);
}

void TFmPDQXCntGmRm::add_GmInfo_ToWeb(const QString &showmsg)
{
    // The notice builder escapes the text.
    add_ChatMsg(TKZWebMsgUtil::get_RmNtWebMsg(showmsg));
}

void TFmPDQXCntGmRm::add_SysTipsOnce(bool gmpane)
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    bool &done = gmpane ? is_AddSystpInfo_GmUser : is_AddSystpInfo;
    if (done || (st && !st->INFO_USER_IsRmOpeTips))
        return;
    done = true;
    TKZWebBSUtil *u = gmpane ? WBSUtil_GmUser : WBSUtil_Chat;
    if (m_Host) {
        const QStringList tips = m_Host->get_SysOpeTipInfo_RmOpe();
        for (int i = 0; i < tips.size() && i < 3; ++i)
            u->add_WebShowMsg(tips.at(i));
    }
    if (gmpane) {
        u->add_WebShowMsg(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_PD_ONLYRD")));
        u->add_WebShowMsg(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_PD_MULTRD")));
    }
}

void TFmPDQXCntGmRm::dts_RecChatMsg(const QString &userid, const QString &msg)
{
    if (!m_CntHost)
        return;
    const QString line = m_CntHost->get_ShowChatMsg_New(userid, msg);
    if (line.isEmpty())
        return;
    WBSUtil_Chat->add_WebShowMsg(line);
    if (Status_CntGm != RMST_PLAYING) {
        WBSUtil_GmUser->add_WebShowMsg(line);
        return;
    }
    // During the game the players read only each other and the contest's managers.
    const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(userid) : nullptr;
    if (userid == (GmUserObj_Fst ? GmUserObj_Fst->user_id : QString())
        || userid == (GmUserObj_Sct ? GmUserObj_Sct->user_id : QString()) || (us && us->ustype_CanMnyQXCntRm()))
        WBSUtil_GmUser->add_WebShowMsg(line);
}

void TFmPDQXCntGmRm::dts_RecChatMsg(const QString &userid, int32_t msgid)
{
    if (!m_CntHost)
        return;
    const QString line = m_CntHost->get_ShowChatMsg_New(userid, msgid);
    if (line.isEmpty())
        return;
    WBSUtil_Chat->add_WebShowMsg(line);
    const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(userid) : nullptr;
    if (Status_CntGm != RMST_PLAYING || userid == fst_Id() || userid == sct_Id() || (us && us->ustype_CanMnyQXCntRm()))
        WBSUtil_GmUser->add_WebShowMsg(line);
}

void TFmPDQXCntGmRm::send_ChatMsg(const QString &msgstr)
{
    if (msgstr.isEmpty() || !m_Host)
        return;
    if (m_Host->is_InWordShield(msgstr)) {
        (RmTp_IsLkON ? WBSUtil_Chat : WBSUtil_GmUser)->add_WebShowMsg(m_Host->get_SysTipsWordCivility());
        return;
    }
    m_Host->dotrs_SendChatTxtMsg(get_RoomNum(), msgstr);
}

void TFmPDQXCntGmRm::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    if (text.isEmpty())
        return;
    send_ChatMsg(text);
    Edit_Chat->clear();
    Edit_Chat->setFocus();
}

// ---- diagrams

void TFmPDQXCntGmRm::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    auto d = std::make_unique<TKZHanvoSmcDgm>(dgminfo);
    const TTenroUserInfo *us = dgminfo.sdgm_usid == own_Id() ? tenroCtx().USER_INFO : nullptr;
    if (!us && m_Host)
        us = m_Host->get_UserInfo_InAll(dgminfo.sdgm_usid);
    d->sdgm_usnick = us ? us->user_nickname : QString();
    d->sdgm_uslvstr = us ? TTenroUserInfo::getUserPDLevelString(us->us_pd_level) : QString();
    if (List_ShowDgm->add_SmcDgm(d.get()) == 1)
        show_ScmInfoToWeb(*d);
}

void TFmPDQXCntGmRm::show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo)
{
    // The note is the sender's text: the line builder turns its angle brackets, the ampersand here.
    QString note = dgminfo.sdgm_note;
    note.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    WBSUtil_Chat->add_WebShowMsg(
        TTenroUtils::get_HtmlUsScmDgmMsgString_New(dgminfo.sdgm_id, dgminfo.sdgm_usid, dgminfo.sdgm_usnick,
                                                   dgminfo.sdgm_uslvstr.toHtmlEscaped(), note, QString(), false));
}

void TFmPDQXCntGmRm::Show_UsScmDgmDlg(const QString &scmid)
{
    const TKZHanvoSmcDgm *d = List_ShowDgm->get_SmcDgm(scmid);
    if (d && m_Host)
        m_Host->toShowStudyDlg_PD(*d, get_RoomNum(), is_CanDgmMsg);
}

// ---- menus

void TFmPDQXCntGmRm::ini_UserMenu()
{
    MenuUs_PlayApply->setEnabled(false);
    for (QAction *a :
         {MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney, MenuUsMNG_FT->menuAction()})
        a->setVisible(false);
    const QString usid = USID_SHOW;
    if (usid.isEmpty())
        return;
    if (m_Host)
        m_Host->set_UsOpeMenuRec(get_RoomNum(), usid);
    if (usid == own_Id()) {
        MenuUs_Usinfo->setVisible(true);
        return;
    }
    const TTenroUserInfo *su = m_Host ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    if (!su)
        return;
    MenuUs_Usinfo->setVisible(true);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool imng = me && me->ustype_CanMnyQXCntRm();
    if (su->ustype_CanMnyQXCntRm() && !imng) {
        MenuUs_SdMsg->setVisible(true);
        return;
    }
    if (imng) {
        MenuUsMNG_FT->menuAction()->setVisible(true);
        // The players are never put out of their own game.
        const bool player = usid == fst_Id() || usid == sct_Id();
        MenuUsMNG_FBTRmEnter->setEnabled(!player);
        MenuUsMNG_FBTPTCom->setEnabled(!player);
        MenuUs_SdMsg->setVisible(true);
        return;
    }
    if (m_Host->is_UserInList(2, usid))
        return;
    for (QAction *a : {MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
        a->setVisible(true);
    MenuUs_PlayApply->setEnabled(su->is_CanInvatedGm(3));
}

void TFmPDQXCntGmRm::do_UserMenuItem(QAction *item)
{
    const QString s = USID_SHOW;
    const int32_t r = get_RoomNum();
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
    } else if (item == MenuUsMNG_FBTAllChat) {
        m_Host->dotrs_UserReqForbidMsgPtFormByMng(s);
    } else if (item == MenuUsMNG_FBTRmEnter) {
        if (s != fst_Id() && s != sct_Id())
            m_Host->dotrs_UserReqTickOffRmByMng(r, s);
    } else if (item == MenuUsMNG_FBTPTCom) {
        if (s != fst_Id() && s != sct_Id())
            m_Host->dotrs_UserReqTickOffPtFormByMng(s);
    }
}

bool TFmPDQXCntGmRm::ini_MngMenu()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool mng = me && me->ustype_CanMnyQXCntRm();
    Menu_CallMng->menuAction()->setVisible(!mng);
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && Status_CntGm == RMST_PLAYING);
    return Menu_CallMng->menuAction()->isVisible() || Menu_MngJdgGmRes->menuAction()->isVisible();
}

// ---- layout

void TFmPDQXCntGmRm::set_BtmToolsVisible(bool isvis)
{
    Pnl_Lft_BtmBase->setVisible(isvis);
    Btn_ShowTools->setToolTip(tenroText(isvis ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
    const int k = isvis ? 1 : 0;
    if (m_Res && k < m_Res->NormToolsBtnList.size() && !m_Res->NormToolsBtnList[k].isNull())
        Btn_ShowTools->set_S_ShowPic(m_Res->NormToolsBtnList[k]);
    else
        Btn_ShowTools->set_Caption(isvis ? QStringLiteral("▾") : QStringLiteral("▴"));
}

void TFmPDQXCntGmRm::set_GmUsPnlOrder()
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

bool TFmPDQXCntGmRm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Pnl_BdBase) {
        if (event->type() == QEvent::Resize) {
            Is_PanelResize = true;
            Pnl_GmReady->move((Pnl_BdBase->width() - Pnl_GmReady->width()) / 2,
                              (Pnl_BdBase->height() - Pnl_GmReady->height()) / 2);
        } else if (event->type() == QEvent::Paint && Is_PanelResize) {
            Is_PanelResize = false;
            PdCtrl_Mnger->to_ResizeBdSize();
        }
        return false;
    }
    if (watched == Edit_Chat && event->type() == QEvent::MouseButtonDblClick) {
        Edit_ChatReturn();
        return false;
    }
    // F5 would reload a pane: it never reaches one.
    if ((watched == Wbw_LkOnChat || watched == Wbw_GmChat)
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5)
        return true;
    return TTenroFrameInterface::eventFilter(watched, event);
}
