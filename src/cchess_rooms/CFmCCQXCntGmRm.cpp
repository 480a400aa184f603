// The contest room's frame: controls, layout, title, leaving, users, panes, menus, diagrams.
#include "CFmCCQXCntGmRm.h"

#include "CBoardCornerBtns.h"
#include "CRoomDgmLine.h"
#include "CCChsBtnSkins.h"
#include "CGoRoomParts.h"

#include "CTenroDrawUtil.h"

#include "CDlgCChsQPStudy.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZCCQXCntGmMng.h"
#include "CKZHanvoSmcDgm.h"
#include "CSclRoomTools.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "ICChsCntGmRoomHost.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "ICChsPlayRoomHost.h"
#include "IRoomFrameHost.h"
#include "IRoomUsersChatHost.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace fmccqxcntgmrm {

// Plain text is forced because QLabel otherwise guesses the format, and a nickname containing tags
// would then be rendered as rich text instead of being shown as typed.
QLabel *mk_Label(QWidget *parent, const QString &t = QString())
{
    auto *l = new QLabel(t, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}

using CChsBtnSkins::crt_Btn;

} // namespace fmccqxcntgmrm

using namespace fmccqxcntgmrm;

// The order of the steps counts. The two player objects come first because the room's methods read
// them unchecked. crt_Controls() then makes the widgets and Mng_CntGm, crt_Menus() attaches the
// menus and chat panes to those widgets, and after that the manager is told who the own user is.
TFmCCQXCntGmRm::TFmCCQXCntGmRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsCntGmRoomHost *cnthost,
                               ICCBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), CntHost(cnthost), BoardHost(boardhost), ResMix(resmix)
{
    // Queues a step for the next turn of the event loop, so the caller returns before it runs. The
    // timer is bound to this room, so a step still waiting when the room is destroyed is dropped.
    run_Later = [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); };
    Questions = new TRoomQuestions(this);
    GmUserObj_Fst = std::make_unique<TTenroUserInfo>();
    GmUserObj_Sct = std::make_unique<TTenroUserInfo>();
    TKZCChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    crt_Controls();
    crt_Menus();
    // The manager gets copies of the own id and role, taken once here. The room's own checks call
    // own_Id() and own_IsCntMng() anew and so follow later changes at the host.
    Mng_CntGm->Own_UserId = own_Id();
    Mng_CntGm->Own_IsCntMng = own_IsCntMng();
    setSkin_IsLkOn(true);
    refresh_ToolButtons();
    hide_ResultMarks();
}

TFmCCQXCntGmRm::~TFmCCQXCntGmRm() = default;

// Builds the room from left to right: the players' column and the board above the bottom bar, then
// a right column of fixed width. The board manager, the timers and the button connections follow
// at the end, because they work on the widgets made before.
void TFmCCQXCntGmRm::crt_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    auto *llay = new QVBoxLayout(left);
    llay->setContentsMargins(2, 2, 2, 2);
    auto *top = new QHBoxLayout;

    // The players' column: red, the game's rules and marks, black.
    auto *col = new QWidget(left);
    col->setObjectName(QStringLiteral("Panel_GMUsBase"));
    col->setFixedWidth(130);
    Lay_Players = new QVBoxLayout(col);
    Lay_Players->setContentsMargins(0, 3, 0, 2);
    // Gives each player panel a vertical layout without margins. The loops below fetch it through
    // layout() and add widgets unchecked, so a panel made without one would crash there.
    auto mkpanel = [col](const char *name) {
        auto *p = new QWidget(col);
        p->setObjectName(QLatin1String(name));
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(0, 0, 0, 0);
        return p;
    };
    Panel_FstUser = mkpanel("Panel_FstUser");
    Panel_GmInfo = mkpanel("Panel_GmInfo");
    Panel_SctUser = mkpanel("Panel_SctUser");
    Image_RedFace = mk_Label(Panel_FstUser);
    Label_RedName = mk_Label(Panel_FstUser);
    Label_RedName->setObjectName(QStringLiteral("Label_RedName"));
    Label_RedName->setWordWrap(true);
    SpTm_Rd_AllTm = mk_Label(Panel_FstUser, QStringLiteral("00:00:00"));
    Img_RstF_WT = mk_Label(Panel_FstUser);
    for (QWidget *w : {static_cast<QWidget *>(Image_RedFace), static_cast<QWidget *>(Label_RedName),
                       static_cast<QWidget *>(SpTm_Rd_AllTm), static_cast<QWidget *>(Img_RstF_WT)})
        Panel_FstUser->layout()->addWidget(w);
    Label_LmtmInfo = mk_Label(Panel_GmInfo);
    Label_StpTmInfo = mk_Label(Panel_GmInfo);
    Img_RstF_EQ = mk_Label(Panel_GmInfo);
    SpTm_DisCnt = mk_Label(Panel_GmInfo, QStringLiteral("05:00"));
    for (QWidget *w : {Label_LmtmInfo, Label_StpTmInfo, Img_RstF_EQ, SpTm_DisCnt})
        Panel_GmInfo->layout()->addWidget(w);
    Image_BKFace = mk_Label(Panel_SctUser);
    Label_BlackName = mk_Label(Panel_SctUser);
    Label_BlackName->setObjectName(QStringLiteral("Label_BlackName"));
    Label_BlackName->setWordWrap(true);
    SpTm_Bk_AllTm = mk_Label(Panel_SctUser, QStringLiteral("00:00:00"));
    Img_RstF_BK = mk_Label(Panel_SctUser);
    for (QWidget *w : {static_cast<QWidget *>(Image_BKFace), static_cast<QWidget *>(Label_BlackName),
                       static_cast<QWidget *>(SpTm_Bk_AllTm), static_cast<QWidget *>(Img_RstF_BK)})
        Panel_SctUser->layout()->addWidget(w);
    // the clocks' font classes, as every room's game and countdown clocks
    QFont clkfont = tenroUi().SFT_XBIG;
    clkfont.setBold(true);
    TTenroDrawUtil::set_CountDownLabel(SpTm_DisCnt);
    // Shown only while a player is away.
    SpTm_DisCnt->hide();
    for (QLabel *clk : {SpTm_Rd_AllTm, SpTm_Bk_AllTm}) {
        clk->setFont(clkfont);
        clk->setEnabled(false);
        TTenroDrawUtil::keep_WaitingClockReadable(clk);
    }
    Image_RedFace->setObjectName(QStringLiteral("Image_RedFace"));
    Image_BKFace->setObjectName(QStringLiteral("Image_BKFace"));
    // each face as wide as its picture, so that its side's piece sits on its corner
    for (QLabel *f : {Image_RedFace, Image_BKFace})
        f->parentWidget()->layout()->setAlignment(f, Qt::AlignHCenter);
    ImgStone_F = GoRoomParts::crt_SideIcon(Image_RedFace, "ImgStone_F");
    ImgStone_S = GoRoomParts::crt_SideIcon(Image_BKFace, "ImgStone_S");
    // ResMix may be null. The piece pictures are then passed as an empty list, just as the toolbar
    // button further down falls back to a null image.
    GoRoomParts::ini_PlayerPics(ResMix, ResMix ? ResMix->StoneIconList_CC : QList<QImage>(),
                                {Image_RedFace, Image_BKFace}, ImgStone_F, ImgStone_S);
    top->addWidget(col);

    Pnl_GmBoardBase = new QWidget(left);
    Pnl_GmBoardBase->setObjectName(QStringLiteral("Pnl_GmBoardBase"));
    Pnl_GmBoardBase->setMinimumSize(360, 400);
    top->addWidget(Pnl_GmBoardBase, 1);
    llay->addLayout(top, 1);

    // The ready panel over the board.
    Pnl_GmReady = new QWidget(Pnl_GmBoardBase);
    Pnl_GmReady->setObjectName(QStringLiteral("Pnl_GmReady"));
    Pnl_GmReady->setAutoFillBackground(true);
    auto *rlayr = new QVBoxLayout(Pnl_GmReady);
    Lbl_RdyGm = mk_Label(Pnl_GmReady, tenroText("QXGM_GMPYVSRDY"));
    STmShow_GmReady = mk_Label(Pnl_GmReady, QStringLiteral("0"));
    QFont rf = Lbl_RdyGm->font();
    rf.setPointSize(rf.pointSize() + 6);
    rf.setBold(true);
    Lbl_RdyGm->setFont(rf);
    TTenroDrawUtil::set_CountDownLabel(STmShow_GmReady, 4);
    rlayr->addWidget(Lbl_RdyGm);
    rlayr->addWidget(STmShow_GmReady, 0, Qt::AlignHCenter);
    Pnl_GmReady->resize(260, 110);
    Pnl_GmReady->hide();

    // Board buttons at the board's right edge.
    Btn_FullScreenP = crt_Btn(Pnl_GmBoardBase, "Btn_FullScreenP", QString());
    Btn_TrsBoard = crt_Btn(Pnl_GmBoardBase, "Btn_TrsBoard", QString());
    Btn_ShowCodP = crt_Btn(Pnl_GmBoardBase, "Btn_ShowCodP", QString());
    Btn_ShowTools = crt_Btn(Pnl_GmBoardBase, "Btn_ShowTools", QString());
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    Btn_TrsBoard->setToolTip(tenroText("HINT_TRSBOARD"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    Btn_ShowTools->setToolTip(tenroText("HINT_HIDETOOLBAR"));
    // The tool pictures: 0 bar hidden, 1 bar shown, 2 coordinates, 3 full screen, 13 turn, on the
    // small skin B, bordered only under the mouse. A picture the
    // skin lacks leaves a letter (the turn button its sign).
    GoRoomParts::skin_SideTools(ResMix, {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP}, true);
    TBoardCornerBtns::skin_TurnTool(ResMix, Btn_TrsBoard, true);
    const std::pair<TKZImgGdiBitBtn *, const char *> alts[] = {
        {Btn_FullScreenP, "F"}, {Btn_ShowCodP, "C"}, {Btn_ShowTools, "B"}};
    for (const auto &[b, alt] : alts)
        if (b->S_ShowPic().isNull())
            b->set_Caption(QLatin1String(alt));
    // These buttons belong to no layout. They stay hidden at the board's top left until
    // set_BdSmBtnPos() places them, and it shows them only when called with true.
    for (TKZImgGdiBitBtn *b : {Btn_FullScreenP, Btn_TrsBoard, Btn_ShowCodP, Btn_ShowTools}) {
        b->setFixedSize(18, 18);
        b->hide();
    }

    // The bottom bar: the game bar or the navigation bar.
    Pnl_Lft_BtmBase = new QWidget(left);
    Pnl_Lft_BtmBase->setFixedHeight(38);
    auto *blay = new QHBoxLayout(Pnl_Lft_BtmBase);
    blay->setContentsMargins(0, 2, 0, 2);
    Pnl_Lft_BtmTlGm = new QWidget(Pnl_Lft_BtmBase);
    auto *glay = new QHBoxLayout(Pnl_Lft_BtmTlGm);
    glay->setContentsMargins(0, 0, 0, 0);
    Btn_ToStdOff = crt_Btn(Pnl_Lft_BtmTlGm, "Btn_ToStdOff", tenroText("CAP_STANDOFF"));
    Btn_ToLoss = crt_Btn(Pnl_Lft_BtmTlGm, "Btn_ToLoss", tenroText("CAP_TOLOSS"));
    glay->addWidget(Btn_ToStdOff);
    glay->addWidget(Btn_ToLoss);
    Pnl_Lft_BtmTlLkOn = new QWidget(Pnl_Lft_BtmBase);
    auto *nlay = new QHBoxLayout(Pnl_Lft_BtmTlLkOn);
    nlay->setContentsMargins(0, 0, 0, 0);
    const char *navnames[] = {"Btn_goStart", "Btn_goPres5", "Btn_goPres", "Btn_goNext", "Btn_goNext5", "Btn_goEnd"};
    const char *navhints[] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES",
                              "HINT_GONEXT",  "HINT_GONEXT5", "HINT_GOEND"};
    const char *navcaps[] = {"|<", "<<", "<", ">", ">>", ">|"};
    // Holds the addresses of the member pointers, so the loop can fill the members themselves. The
    // four arrays run in parallel and must keep the same order: k = 3 makes Btn_goNext with the
    // hint HINT_GONEXT and the caption ">".
    TKZImgGdiBitBtn **nav[] = {&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd};
    for (int k = 0; k < 6; ++k) {
        TKZImgGdiBitBtn *b = *nav[k] = crt_Btn(Pnl_Lft_BtmTlLkOn, navnames[k], QLatin1String(navcaps[k]));
        b->setToolTip(tenroText(navhints[k]));
        nlay->addWidget(b);
    }
    CChsBtnSkins::skin_Steps({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
    // Both bars share one row between two equal stretches, so when one of them is hidden the other
    // still sits in the middle.
    blay->addStretch(1);
    blay->addWidget(Pnl_Lft_BtmTlGm);
    blay->addWidget(Pnl_Lft_BtmTlLkOn);
    blay->addStretch(1);
    llay->addWidget(Pnl_Lft_BtmBase);
    lay->addWidget(left, 1);

    // The right column: memo, users, the panes and the tool row.
    auto *right = new QWidget(this);
    Pnl_Right = right;
    right->setFixedWidth(262);
    auto *rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(0, 0, 0, 0);
    Memo_GmInfo = new QPlainTextEdit(right);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
    LstVw_UsList = new QTreeWidget(right);
    LstVw_UsList->setObjectName(QStringLiteral("LstVw_UsList"));
    doUs_LstVw_IniAllColumns(LstVw_UsList);
    // With Qt's own sorting on, rows would move whenever a cell changes. Off, they keep the order
    // that sort_Users() gives them.
    LstVw_UsList->setSortingEnabled(false);
    Wbw_GmChat = new QTextBrowser(right);
    Wbw_GmChat->setObjectName(QStringLiteral("Wbw_GmChat"));
    Wbw_LkOnChat = new QTextBrowser(right);
    Wbw_LkOnChat->setObjectName(QStringLiteral("Wbw_LkOnChat"));
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_PreChatMsg = crt_Btn(right, "Btn_PreChatMsg", tenroText("PRECHAT_TITLE"));
    Btn_ChatImgs = crt_Btn(right, "Btn_ChatImgs", tenroText("CAP_CHATIMGS"));
    Btn_RStudy = crt_Btn(right, "Btn_RStudy", tenroText("CAP_STUDYGO"));
    Btn_RMenu = crt_Btn(right, "Btn_RMenu", tenroText("CAP_MENU"));
    Btn_RExtRoom = crt_Btn(right, "Btn_RExtRoom", tenroText("CAP_EXITROOM"));
    auto *chatrow = new QHBoxLayout;
    chatrow->addWidget(Btn_PreChatMsg);
    chatrow->addWidget(Edit_Chat, 1);
    chatrow->addWidget(Btn_ChatImgs);
    auto *btnrow = new QHBoxLayout;
    btnrow->addWidget(Btn_RStudy);
    btnrow->addWidget(Btn_RMenu);
    btnrow->addWidget(Btn_RExtRoom);
    rlay->addWidget(Memo_GmInfo, 2);
    rlay->addWidget(LstVw_UsList, 2);
    rlay->addWidget(Wbw_GmChat, 3);
    rlay->addWidget(Wbw_LkOnChat, 3);
    rlay->addLayout(chatrow);
    rlay->addLayout(btnrow);
    lay->addWidget(right);

    // The program's font classes: the resign button stands out, the bars and rules read large.
    const TTenroUiEnv &ui = tenroUi();
    setFont(ui.SFT_NORM);
    QFont xbigBold = ui.SFT_XBIG;
    xbigBold.setBold(true);
    Lbl_RdyGm->setFont(xbigBold);
    for (QWidget *w : std::initializer_list<QWidget *>{Label_LmtmInfo, Label_StpTmInfo, Edit_Chat})
        w->setFont(ui.SFT_BIG);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_ToLoss, xbigBold, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_RExtRoom, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_RMenu, Btn_RStudy})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    // The bottom bar lies on background picture 11, the ready panel on picture 6.
    GoRoomParts::lay_BakPicture(ResMix, 11, Pnl_Lft_BtmBase);
    GoRoomParts::lay_BakPicture(ResMix, 6, Pnl_GmReady);
    // The faces button: its picture, drawn on what lies behind it, bordered only under the mouse.
    CChsBtnSkins::skin_Faces(Btn_ChatImgs, true);
    Btn_ChatImgs->set_OnlyBdInHot(true);
    // Has to come after the skin calls above, because the width is measured with the font they
    // set. A caption 30 pixels wide gives 50 and is raised to the minimum of 64, while one of 70
    // gives 90.
    for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_ToLoss})
        b->setFixedSize(std::max(64, QFontMetrics(b->S_Font()).horizontalAdvance(b->Caption()) + 20), 30);
    for (TKZImgGdiBitBtn *b : {Btn_RExtRoom, Btn_RMenu, Btn_RStudy}) {
        b->setFixedHeight(28);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    Btn_PreChatMsg->setFixedHeight(24);

    // The button slots below, and methods such as set_RoomNum() and set_StoneSoundAffect(), use
    // Mng_CntGm without a null check, so they must not run before this line. Moves made on the
    // board come back through on_SelfMove and are passed to dts_SndGoStone().
    Mng_CntGm = std::make_unique<TKZCCQXCntGmMng>(Pnl_GmBoardBase, ResMix, BoardHost);
    Mng_CntGm->on_SelfMove = [this](const QPoint &s, const QPoint &d, int32_t r) { dts_SndGoStone(s, d, r); };
    // The manager was given the same parent widget after the ready panel was created, and later
    // children lie on top in Qt. Raising the panel brings it back above whatever the manager
    // placed there.
    Pnl_GmReady->raise();
    order_PlayerPanels();

    // The timers are only created and given their intervals here: one second for the first three,
    // thirty seconds for Timer_HeatBeat. None is started in this method. can_CallManager() reads
    // whether Timer_DisCt is running as part of the room's state.
    Timer_Cal = new QTimer(this);
    Timer_Cal->setInterval(1000);
    Timer_DisCt = new QTimer(this);
    Timer_DisCt->setInterval(1000);
    Timer_GmReady = new QTimer(this);
    Timer_GmReady->setInterval(1000);
    Timer_HeatBeat = new QTimer(this);
    Timer_HeatBeat->setInterval(30000);
    connect(Timer_Cal, &QTimer::timeout, this, [this] { Timer_CalTimer(); });
    connect(Timer_DisCt, &QTimer::timeout, this, [this] { Timer_DisCtTimer(); });
    connect(Timer_GmReady, &QTimer::timeout, this, [this] { Timer_GmReadyTimer(); });
    connect(Timer_HeatBeat, &QTimer::timeout, this, [this] { Timer_HeatBeatTimer(); });

    connect(Btn_ToStdOff, &TKZImgGdiBitBtn::clicked, this, [this] { dts_SndStdOff(); });
    connect(Btn_ToLoss, &TKZImgGdiBitBtn::clicked, this, [this] { dts_SfGmOver_Snd(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { to_CloseRoom(); });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { crt_StudyWindow(); });
    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Start(); });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Pres5(); });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Pres(); });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Next(); });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_Next5(); });
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->go_End(); });
    // Back and forward step again on a double click.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    // The board is turned first and the player panels are ordered again straight after, so that
    // the column and the board change together.
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] {
        Mng_CntGm->to_TrsBoard();
        order_PlayerPanels();
    });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_CntGm->to_PaintBoardCod(); });
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] {
        // Inside a full-screen window the main window's switch is not this room's.
        if (Host && !(CntHost && CntHost->has_CntFullScrDlg(Room_Num)))
            Host->opt_FullScreen();
    });
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this, [this] {
        // No separate flag is kept: the bar's visibility is the state. isVisible() is also false
        // when a parent is hidden, but a mouse click on the button implies that the room is on
        // screen.
        const bool show = !Pnl_Lft_BtmBase->isVisible();
        Pnl_Lft_BtmBase->setVisible(show);
        Btn_ShowTools->setToolTip(tenroText(show ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
        // normal and disabled picture alike: 1 with the bar shown, 0 with it hidden
        const QImage pic = ResMix ? ResMix->NormToolsBtnList.value(show ? 1 : 0) : QImage();
        if (!pic.isNull()) {
            Btn_ShowTools->set_S_ShowPic(pic);
            Btn_ShowTools->set_S_DisableShowPic(pic);
        }
    });
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(Host, Room_Num, Btn_PreChatMsg); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::pick_Face(Host, Btn_ChatImgs, Edit_Chat); });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] {
        // A null menu means that neither submenu applies to the user at the moment, so nothing
        // opens rather than an empty box. The menu's corner is placed 30 pixels above the button's
        // top left.
        if (QMenu *m = update_OptionMenu())
            m->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
}

void TFmCCQXCntGmRm::crt_Menus()
{
    // Has to be made first, because the user menu and both chat panes below are constructed with a
    // raw pointer to this object, which the room owns.
    UsHost = cchs_UsersChatCalls(Host);
    UsMenu =
        new TRoomUserMenu(this, UsHost.get(),
                          {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                           TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                           TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = CHSTP_CCHS;
    // Passed as a function and not as a number, because set_RoomNum() can change Room_Num after
    // the menu is built. The panes get theirs the same way further down.
    UsMenu->room_Num = [this] { return Room_Num; };
    UsMenu->on_Prepare = [this](const QString &usid) { update_UserMenu(usid); };
    UsMenu->on_Allow = [this](TRoomUserMenu::Item it, const QString &usid) {
        // Players cannot be put out, whatever the menu showed.
        const bool player = usid == GmUserObj_Fst->user_id || usid == GmUserObj_Sct->user_id;
        // Repeats the rule that update_UserMenu() shows by greying the two items, because the
        // players may change while the menu is open. For a player's id MngTickOffRm gives false
        // but MngForbidAll gives true, while for a spectator both give true.
        return !(player && (it == TRoomUserMenu::MngTickOffRm || it == TRoomUserMenu::MngTickOffPtFm));
    };
    // An empty line or one of a single character is dropped; longer ones go to both chat panes.
    UsMenu->on_ApplyLine = [this](const QString &line) {
        if (line.size() > 1)
            add_ChatMsg(line);
    };
    // These members are shortcuts to the objects inside UsMenu, fetched once. update_UserMenu()
    // shows, hides and enables items through them, so they must be set before the first popup.
    PopMenu_User = UsMenu->menu();
    MenuUsMNG_FT = UsMenu->mngMenu();
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
    MenuUs_UsAddFd = UsMenu->action(TRoomUserMenu::UsAddFd);
    MenuUs_UsSetPris = UsMenu->action(TRoomUserMenu::UsSetPris);
    MenuUs_SdMsg = UsMenu->action(TRoomUserMenu::SdMsg);
    MenuUs_TrsMoney = UsMenu->action(TRoomUserMenu::TrsMoney);
    MenuUsMNG_FBTAllChat = UsMenu->action(TRoomUserMenu::MngForbidAll);
    MenuUsMNG_FBTRmEnter = UsMenu->action(TRoomUserMenu::MngTickOffRm);
    MenuUsMNG_FBTPTCom = UsMenu->action(TRoomUserMenu::MngTickOffPtFm);
    // User links in either pane open the menu; diagram lines are the room pane's own.
    Pane_LkOn = new TRoomChatPane(this, Wbw_LkOnChat, UsHost.get(), UsMenu);
    Pane_Gm = new TRoomChatPane(this, Wbw_GmChat, UsHost.get(), UsMenu);
    // Only this pane is connected, because rec_UsScmDgm() writes diagram lines to Wbw_LkOnChat
    // alone. The id in the signal is looked up among the diagrams stored there.
    connect(Pane_LkOn, &TRoomChatPane::dgmClicked, this, [this](const QString &id) { show_DiagramStudy(id); });
    for (TRoomChatPane *p : {Pane_LkOn, Pane_Gm}) {
        p->room_Num = [this] { return Room_Num; };
        p->add_RmOpeTips();
    }
    // The entry is emptied after the call in either case, even when send_ChatMsg() drops the line
    // because chatting is not permitted.
    Pane_LkOn->set_Entry(Edit_Chat, [this] {
        send_ChatMsg(Edit_Chat->text());
        Edit_Chat->clear();
    });
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A click below the last row finds no item and opens nothing. The position is relative to
        // the viewport, not to the whole widget, so it must be mapped through the viewport or the
        // menu would be off by the header's height.
        if (QTreeWidgetItem *it = LstVw_UsList->itemAt(pos))
            UsMenu->popup(doUs_LstVw_getUsid(it), LstVw_UsList->viewport()->mapToGlobal(pos));
    });

    R_UsOptMenu = new QMenu(this);
    Menu_CallMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    QAction *rogue = Menu_CallMng->addAction(tenroText("MENU_CMNG_GMROGUE"));
    QAction *impolite = Menu_CallMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(tenroText("MENU_MNGOPCP"));
    QAction *fstwin = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGRDWIN"));
    QAction *fstloss = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKWIN"));
    QAction *draw = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGHE"));
    // Sends the host a reason code with the room number: 1 for the rogue entry, 2 for the impolite
    // entry. The slots below capture this lambda by copy, because the local variable is gone once
    // crt_Menus() returns.
    const auto call = [this](int32_t reason) {
        if (Host)
            Host->dotrs_USCallNTMNG(Room_Num, reason);
    };
    // The conditions are tested when the entry is chosen, not when the menu opens, since the game
    // can end in between. The code sent is 1 for the red-wins entry, 2 for the black-wins entry
    // and 3 for the draw.
    const auto judge = [this](int32_t res) {
        if (CntHost && Status_CntGm == ST_PLAY && own_IsCntMng())
            CntHost->dts_QXCTGM_JdgResult(Room_Num, res);
    };
    connect(rogue, &QAction::triggered, this, [call] { call(1); });
    connect(impolite, &QAction::triggered, this, [call] { call(2); });
    connect(fstwin, &QAction::triggered, this, [judge] { judge(1); });
    connect(fstloss, &QAction::triggered, this, [judge] { judge(2); });
    connect(draw, &QAction::triggered, this, [judge] { judge(3); });
}

// ---- who is who

QString TFmCCQXCntGmRm::own_Id() const
{
    const TTenroUserInfo *me = own_User();
    // Returns an empty string when there is no host or no own user, so callers that compare ids
    // have to consider the empty case.
    return me ? me->user_id : QString();
}

const TTenroUserInfo *TFmCCQXCntGmRm::own_User() const
{
    return Host ? Host->get_OwnUser() : nullptr;
}

// Asks the host's user object at each call, so a changed role counts at once. Without an own user
// the answer is false.
bool TFmCCQXCntGmRm::own_IsCntMng() const
{
    const TTenroUserInfo *me = own_User();
    return me && me->ustype_CanMnyQXCntRm();
}

bool TFmCCQXCntGmRm::is_SelfGmUser() const
{
    const QString me = own_Id();
    // The empty test matters: without it, a missing own user would match a player object whose id
    // is still empty and be taken for a player.
    return !me.isEmpty() && (me == GmUserObj_Fst->user_id || me == GmUserObj_Sct->user_id);
}

// Answers with 1, 2 or -1 and not with a truth value. Callers have to compare against 1 or 2,
// because -1, meaning neither player, would count as true in a plain condition. It compares with
// gmusid_fst and gmusid_sct, not with the two player objects that is_SelfGmUser() uses.
int32_t TFmCCQXCntGmRm::is_SelfIsFirst() const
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

// The common gate for actions of a player in a running game: to_CloseRoom() asks before leaving
// when this is true, and can_CallManager() is refused when it is false.
bool TFmCCQXCntGmRm::is_SelfPlayGming() const
{
    return Status_CntGm == ST_PLAY && is_SelfGmUser();
}

// A disconnection flag counts only together with its own side's id. If the own user is
// GmUserObj_Fst and just IsGmUsDsNet_Sct is set, the opponent is the one away and the result is
// false.
bool TFmCCQXCntGmRm::is_SelfDisconNet() const
{
    const QString me = own_Id();
    return (me == GmUserObj_Fst->user_id && IsGmUsDsNet_Fst) || (me == GmUserObj_Sct->user_id && IsGmUsDsNet_Sct);
}

// GmUserObj_Fst and GmUserObj_Sct name the two users, not their colours; User1_IsFst joins the
// two. When it is false, red is GmUserObj_Sct and black_User() gives GmUserObj_Fst, so the two
// methods must stay mirror images.
const TTenroUserInfo *TFmCCQXCntGmRm::red_User() const
{
    return User1_IsFst ? GmUserObj_Fst.get() : GmUserObj_Sct.get();
}

const TTenroUserInfo *TFmCCQXCntGmRm::black_User() const
{
    return User1_IsFst ? GmUserObj_Sct.get() : GmUserObj_Fst.get();
}

// Meant for the ids of the two players. Whatever differs from the first player's id gets the
// second player's nickname, so a spectator's id would give a wrong name instead of an empty one.
QString TFmCCQXCntGmRm::nick_Of(const QString &usid) const
{
    return usid == GmUserObj_Fst->user_id ? GmUserObj_Fst->user_nickname : GmUserObj_Sct->user_nickname;
}

// ---- frame

void TFmCCQXCntGmRm::set_RoomNum(int32_t roomnum)
{
    // Stores the number in the frame first; the manager's copy in Room_ID has to be kept equal to
    // it by hand.
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_CntGm->Room_ID = roomnum;
    // The chat ban depends on the room number, so it is asked again after a renumbering. Without a
    // host the room counts as permitted.
    set_CanChat(!(Host && Host->is_InForbitChatRm(roomnum)));
}

// The argument is ignored: the room goes on with the ResMix it was constructed with, and the
// manager is only told to fit the board again.
void TFmCCQXCntGmRm::reset_GoImg(TTenroResourceMIX *)
{
    Mng_CntGm->to_ResizeBdSize();
}

void TFmCCQXCntGmRm::set_CanChat(bool canchat)
{
    // A user the platform has muted may chat nowhere, whatever the room allows.
    const bool can = canchat && (!Host || Host->IS_CanChatAll());
    // The tip is written when the permission is first known or changes, not at every renumbering.
    const bool tip = Chat_Tip != (can ? 1 : 0);
    // Remembers the permission last told to the user as 1 or 0. If it is 1, another
    // set_CanChat(true) refreshes the controls but writes no tip, while set_CanChat(false) stores
    // 0 and writes the forbidding text to both panes.
    Chat_Tip = can ? 1 : 0;
    // One permission governs both chat lines and diagrams. send_ChatMsg() tests the first flag,
    // and show_DiagramStudy() passes the second to the study window.
    is_CanChatMsg = is_CanDgmMsg = can;
    for (QWidget *w : {static_cast<QWidget *>(Btn_PreChatMsg), static_cast<QWidget *>(Btn_ChatImgs),
                       static_cast<QWidget *>(Edit_Chat)})
        w->setEnabled(can);
    const QString text = TTenroUtils::get_HtmlSystemTipsString(
        tenroText("CAP_SYSTIPSHEAD"), tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW"));
    if (!tip)
        return;
    add_Pane(Wbw_LkOnChat, text);
    add_Pane(Wbw_GmChat, text);
}

void TFmCCQXCntGmRm::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    Mng_CntGm->set_IsPlaySound(issd);
}

// Refused while Timer_DisCt runs or the ready panel is on screen, even to a player. Otherwise a
// player of a running game may call, and a spectator may not.
bool TFmCCQXCntGmRm::can_CallManager()
{
    if (Timer_DisCt->isActive() || Pnl_GmReady->isVisible())
        return false;
    return is_SelfPlayGming();
}

QString TFmCCQXCntGmRm::get_FrameTitleInfo()
{
    const QString us1 = GmUserObj_Fst->user_nickname, us2 = GmUserObj_Sct->user_nickname;
    // The text carries the marker %1% where the number belongs. For room 12 the marker becomes 12,
    // and the case of the marker's letters does not matter.
    const QString rmcap =
        tenroText("QXGM_RMTIT_ALLSMP").replace(QStringLiteral("%1%"), QString::number(Room_Num), Qt::CaseInsensitive);
    // The tests run from the least known to the most known. If either sequence id is missing, the
    // title falls back to the room caption and does not use QXCntGm_SInfo.
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty())
        return rmcap + QStringLiteral(" ") + us1 + QStringLiteral(" VS ") + us2 + QStringLiteral("  ")
               + tenroText("QXGM_GMBEDEL");
    if (Status_CntGm == ST_NONE)
        return QXCntGm_SInfo + QStringLiteral(" ") + us1 + QStringLiteral(" VS ") + us2 + QStringLiteral("  ")
               + tenroText("QXGM_GMNOTBEGIN");
    // From here on the names follow the colours and not the order of the users, with black first.
    // If User1_IsFst is true, GmUserObj_Sct is therefore named before GmUserObj_Fst. The result
    // text is added once the game is over.
    if (Status_CntGm == ST_PLAY || Status_CntGm == ST_OVER) {
        QString t = QXCntGm_SInfo + QStringLiteral(" ") + black_User()->user_nickname + QString::fromUtf8("【")
                    + tenroText("CAP_BLACK") + QString::fromUtf8("】") + QStringLiteral(" VS  ")
                    + red_User()->user_nickname + QString::fromUtf8("【") + tenroText("CAP_RED")
                    + QString::fromUtf8("】   ");
        if (Status_CntGm == ST_OVER)
            t += GmOverRst_ShowStr;
        return t;
    }
    // Reached for a status other than the three handled above; the title is then the bare room
    // caption.
    return rmcap;
}

// Places the four small buttons from the current board panel size, so it has to run again after a
// resize. For a panel of 400 by 420 they stand at x = 380, which leaves 2 pixels beside the
// 18-pixel buttons, at y = 3, 400, 374 and 348. Passing false moves them without hiding them.
void TFmCCQXCntGmRm::set_BdSmBtnPos(bool show)
{
    const int w = Pnl_GmBoardBase->width(), h = Pnl_GmBoardBase->height();
    if (show)
        for (TKZImgGdiBitBtn *b : {Btn_FullScreenP, Btn_TrsBoard, Btn_ShowCodP, Btn_ShowTools})
            b->show();
    Btn_FullScreenP->move(w - 20, 3);
    Btn_ShowTools->move(w - 20, h - 20);
    Btn_ShowCodP->move(w - 20, h - 46);
    Btn_TrsBoard->move(w - 20, h - 72);
    for (TKZImgGdiBitBtn *b : {Btn_FullScreenP, Btn_TrsBoard, Btn_ShowCodP, Btn_ShowTools})
        b->raise();
}

// The asking way out: whoever is not playing leaves at once, while a player in a running game is
// first asked to confirm. exit_Room() itself asks nothing.
void TFmCCQXCntGmRm::to_CloseRoom()
{
    if (!is_SelfPlayGming()) {
        exit_Room();
        return;
    }
    // A player reported disconnected himself stays: the server decides his game.
    if (is_SelfDisconNet())
        return;
    QPointer<TFmCCQXCntGmRm> self(this);
    // Remembers which game the question is about. If another one has begun by the time the queued
    // step runs, the numbers differ and the question is not put.
    const int32_t qp = Now_QPNumID;
    run_Later([self, qp] {
        // Checks everything again, because the step runs later from the event loop: the room may
        // be gone, the game may have ended, or the user may have been reported disconnected since
        // the click.
        if (!self || self->Now_QPNumID != qp || !self->is_SelfPlayGming() || self->is_SelfDisconNet())
            return;
        const QString cap =
            tenroText("APP_CAP") + QString::fromUtf8(" 【*** ") + tenroText("QXGM_CAP") + QString::fromUtf8(" ***】");
        // Without a CntHost there is nobody to ask; the answer then counts as no and the player
        // stays in the room.
        const bool ok =
            self->CntHost && self->CntHost->ask_CntQuery(self->Room_Num, cap, tenroText("MSG_QXCNTQTRMGMG"));
        // The box is modal: the room may have gone or the game ended meanwhile.
        if (self && ok)
            self->exit_Room();
    });
}

void TFmCCQXCntGmRm::exit_Room()
{
    // Done only for a player whose game is still running; a spectator's exit leaves the host's
    // flag as it is.
    if (Status_CntGm == ST_PLAY && is_SelfGmUser() && Host)
        Host->set_GmRsting(false);
    // opt_FullScreen() is a switch, so it must be called only when the main window really is full
    // screen, or leaving would turn that mode on. A room shown in its own full-screen window
    // leaves the main window's mode alone.
    if (CntHost && !CntHost->has_CntFullScrDlg(Room_Num) && CntHost->is_MainFullScreen() && Host)
        Host->opt_FullScreen();
    // The main window closes the room from its message queue, never inside this call.
    if (Host)
        Host->post_CloseRoom(Room_Num);
}

// ---- users

void TFmCCQXCntGmRm::add_user(const TTenroUserInfo &usinfo, bool)
{
    // A user who is already listed gets the row refreshed, so a repeated arrival makes no second
    // row. New rows are not sorted here.
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
    else
        doUs_LstVw_AddNew(LstVw_UsList, &usinfo);
}

// A user who is not in the list is ignored, so a late update cannot bring back somebody who has
// left.
void TFmCCQXCntGmRm::update_user(const TTenroUserInfo &usinfo)
{
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
}

void TFmCCQXCntGmRm::del_user(const QString &userid)
{
    // Deleting a tree item also takes its row out of the list. For an unknown id the lookup gives
    // null, and deleting null does nothing. The count is refreshed afterwards so that it matches
    // the remaining rows.
    delete doUs_LstVw_GetUsItem(LstVw_UsList, userid);
    doUs_LstVw_ShowCount(LstVw_UsList);
}

void TFmCCQXCntGmRm::add_userList(const QStringList &uslist)
{
    // Repainting is held back while the rows are added, which avoids redrawing for each one, and
    // must be switched on again below or the list would stay frozen. Sorting is done once at the
    // end.
    LstVw_UsList->setUpdatesEnabled(false);
    const QString me = own_Id();
    for (const QString &id : uslist) {
        // The condition covers both parts, Host and the id. The own user is skipped, and so is an
        // id that the host does not know.
        const TTenroUserInfo *us = Host && id != me ? Host->get_UserInfo_InAll(id) : nullptr;
        if (us)
            add_user(*us, false);
    }
    LstVw_UsList->setUpdatesEnabled(true);
    sort_Users();
}

void TFmCCQXCntGmRm::sort_Users()
{
    doUs_LstVw_SortRows(LstVw_UsList);
}

void TFmCCQXCntGmRm::doUs_LstVw_SortRows(QTreeWidget *uslstvw)
{
    // The room never changes its own sort, whatever column was clicked: nicknames as text, Z to A.
    doUs_LstVw_Reorder(uslstvw, [this](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return doUs_LstVw_CellCompare(a, b, 0, false);
    });
}

QStringList TFmCCQXCntGmRm::listed_UserIds() const
{
    QStringList out;
    for (int i = 0; i < LstVw_UsList->topLevelItemCount(); ++i)
        out << doUs_LstVw_getUsid(LstVw_UsList->topLevelItem(i));
    return out;
}

// ---- panes

void TFmCCQXCntGmRm::add_Pane(QTextBrowser *pane, const QString &html)
{
    // Translates the browser widget into the TRoomChatPane wrapped around it, so that lines go in
    // through add_Msg() and not straight into the widget. A browser that is neither of the two
    // drops the line silently.
    if (pane == Wbw_LkOnChat)
        Pane_LkOn->add_Msg(html);
    else if (pane == Wbw_GmChat)
        Pane_Gm->add_Msg(html);
}

void TFmCCQXCntGmRm::reset_WebFont()
{
    for (TRoomChatPane *p : {Pane_LkOn, Pane_Gm})
        p->reset_WebFont();
}

void TFmCCQXCntGmRm::add_ChatMsg(const QString &msg)
{
    // Lines built by the main window with the outside texts escaped, for both panes.
    add_Pane(Wbw_LkOnChat, msg);
    add_Pane(Wbw_GmChat, msg);
}

// Shows each line in the room pane and repeats it in the game pane only while a game is on and the
// sender is a player or a contest manager. A spectator's line during play thus appears once, a
// player's in both panes.
void TFmCCQXCntGmRm::dts_RecChatMsg(const QString &usid, const QString &html)
{
    add_Pane(Wbw_LkOnChat, html);
    const int32_t md = Mng_CntGm->Mng_Mode;
    if (md == TKZCCQXCntGmMng::MD_NONE || md == TKZCCQXCntGmMng::MD_OVER)
        return;
    // The players are recognised by id alone; the host is asked about the sender's role only when
    // that fails. A sender it does not know stays out of the game pane.
    bool toplayers = usid == GmUserObj_Fst->user_id || usid == GmUserObj_Sct->user_id;
    if (!toplayers && Host)
        if (const TTenroUserInfo *us = Host->get_UserInfo_InAll(usid))
            toplayers = us->ustype_CanMnyQXCntRm();
    if (toplayers)
        add_Pane(Wbw_GmChat, html);
}

// Without permission or without a host the line is dropped in silence. The disabled entry field
// normally prevents that case, and this test covers calls that come another way.
void TFmCCQXCntGmRm::send_ChatMsg(const QString &text)
{
    // The civility tip goes to the pane that shows.
    if (is_CanChatMsg && Host)
        (RmTp_IsLkON ? Pane_LkOn : Pane_Gm)->send_Line(text.trimmed());
}

void TFmCCQXCntGmRm::rec_UsScmDgm(const TKZHanvoSmcDgm &dgm)
{
    // Works on an own copy that is kept in List_ShowDgm, because a click on the line may come much
    // later and show_DiagramStudy() then needs the whole diagram.
    auto d = std::make_unique<TKZHanvoSmcDgm>(dgm);
    const TTenroUserInfo *me = own_User();
    // The own user is taken from own_User(), others from the host's list. If the sender is found
    // in neither place, nickname and level stay empty and the line is still shown.
    const TTenroUserInfo *who = me && me->user_id == dgm.sdgm_usid ? me
                                : Host                             ? Host->get_UserInfo_InAll(dgm.sdgm_usid)
                                                                   : nullptr;
    d->sdgm_usnick = who ? who->user_nickname : QString();
    d->sdgm_uslvstr = who ? TTenroUserInfo::getUserCCHSLevelString(who->us_cchs_level) : QString();
    // The line has to be built before the next statement, which moves the diagram into the list
    // and leaves d null.
    const QString line = room_DgmLine(Host, CHSTP_CCHS, *d);
    List_ShowDgm.push_back(std::move(d));
    add_Pane(Wbw_LkOnChat, line);
}

// Searches from the oldest entry and stops at the first match, so if an id was received twice the
// earlier diagram opens. An unknown id does nothing.
void TFmCCQXCntGmRm::show_DiagramStudy(const QString &dgmid)
{
    for (const auto &d : List_ShowDgm)
        if (d->sdgm_id == dgmid) {
            if (Host)
                Host->toShowStudyDlg_CC(*d, Room_Num, is_CanDgmMsg);
            return;
        }
}

// ---- menus

QMenu *TFmCCQXCntGmRm::update_UserMenu(const QString &usid)
{
    USID_SHOW = usid;
    // This room shows or hides its items; a shown one is usable.
    UsMenu->reset(usid);
    // The five items start hidden and each case below shows just what it permits and returns. The
    // order of the tests is therefore part of the rule: no id, the own user, an unknown user, a
    // contest manager, and then what the own role allows.
    for (QAction *a : {MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney}) {
        a->setVisible(false);
        a->setEnabled(true);
    }
    if (usid.isEmpty())
        return PopMenu_User;
    if (usid == own_Id()) {
        MenuUs_Usinfo->setVisible(true);
        return PopMenu_User;
    }
    const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(usid) : nullptr;
    if (!us)
        return PopMenu_User;
    MenuUs_Usinfo->setVisible(true);
    // Tested before the own role, so it holds for whoever opens the menu: a contest manager can be
    // looked up and written to, but gets no friend, blocking, money or moderator items.
    if (us->ustype_CanMnyQXCntRm()) {
        MenuUs_SdMsg->setVisible(true);
        return PopMenu_User;
    }
    if (!own_IsCntMng()) {
        // A user on the own blocked list gets the information item only.
        if (UsHost->is_UserInList(2, usid))
            return PopMenu_User;
        for (QAction *a : {MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
            a->setVisible(true);
        // Set only on this path, where neither side is a contest manager and the user is not
        // blocked. On the others the item stays as UsMenu->reset() left it.
        MenuUs_PlayApply->setEnabled(us->is_CanInvatedGm(CHSTP_CCHS));
        return PopMenu_User;
    }
    // The moderator's items are a platform manager's alone, a contest manager has none.
    const TTenroUserInfo *me = own_User();
    UsMenu->show_Mng(me && me->ustype_IsNormMng());
    // The same player test stands in the on_Allow callback set in crt_Menus(), which refuses the
    // action itself; a change to one has to be made in both.
    const bool player = usid == GmUserObj_Fst->user_id || usid == GmUserObj_Sct->user_id;
    MenuUsMNG_FBTRmEnter->setEnabled(!player);
    MenuUsMNG_FBTPTCom->setEnabled(!player);
    MenuUs_SdMsg->setVisible(true);
    return PopMenu_User;
}

QMenu *TFmCCQXCntGmRm::update_OptionMenu()
{
    const int32_t md = Mng_CntGm->Mng_Mode;
    const bool mng = own_IsCntMng();
    // The two submenus exclude each other by role: users who are not contest managers may call a
    // manager, while contest managers may judge the game.
    Menu_CallMng->menuAction()->setVisible(!mng);
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && md != TKZCCQXCntGmMng::MD_NONE && md != TKZCCQXCntGmMng::MD_OVER);
    // Happens for a contest manager when the mode is MD_NONE or MD_OVER: calling is not for that
    // role and there is no game to judge. The caller must therefore expect null. Other users
    // always get the menu with the call entries.
    if (!Menu_CallMng->menuAction()->isVisible() && !Menu_MngJdgGmRes->menuAction()->isVisible())
        return nullptr;
    return R_UsOptMenu;
}
