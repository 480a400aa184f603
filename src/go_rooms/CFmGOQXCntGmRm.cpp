// The Go contest game room's frame: its controls and skins, layout, title, the button states,
// leaving, the study window and the board view buttons.
#include "CFmGOQXCntGmRm.h"

#include "CGoRoomParts.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "IRoomUsersChatHost.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZTimeShow.h"
#include "CKZWebBSUtil.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IGoBoardHost.h"
#include "IGoCntGmRoomHost.h"
#include "IGoPlayRoomHost.h"
#include "IParamTable.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmgoqxcntgmrm_detail {
constexpr int PLAYERCOL_W = 112; // the player column at its narrowest
// Four pixels less than the column at its narrowest, so a panel placed at x = 2 keeps 2 pixels
// free on both sides (2 + 108 + 2 = 112).
constexpr int PLAYERPNL_W = 108;
constexpr int BTMBAR_H = 38;
const char *const MEMO_SEPARATOR = "=========";

// The name becomes the object name. The parent owns the clock, so callers keep a plain pointer and
// don't delete it.
TKZTimeShow *clock(QWidget *parent, const char *name)
{
    auto *t = new TKZTimeShow(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setMinimumSize(96, 28);
    return t;
}
} // namespace fmgoqxcntgmrm_detail

// The order of the steps matters: the widgets come first because the board manager is built on
// Pnl_GmBoardBase, then the rule and player objects, which the button states read through their
// pointers, and only then the skin, the connections and the first button update.
TFmGOQXCntGmRm::TFmGOQXCntGmRm(QWidget *aowner, IGoPlayRoomHost *host, IGoCntGmRoomHost *cnthost,
                               IGoBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), CntHost(cnthost), BoardHost(boardhost), ResMix(resmix)
{
    setObjectName(QStringLiteral("TFmGOQXCntGmRm"));
    Questions = new TRoomQuestions(this);
    // Puts a step off to the next pass of the event loop. With the frame as the timer's context, a
    // step still waiting when the frame is destroyed is dropped instead of running on a dead
    // object.
    run_Later = [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); };
    // A gone user's nickname keeps its colour; his other cells turn grey.
    UsLst_GreyNick = false;
    // Must stay ahead of the manager: Pnl_GmBoardBase and Label_Hint are null until this has run.
    crt_Controls();
    Mng_CntGm = std::make_unique<TTenroQXCntGmMng>(Pnl_GmBoardBase, ResMix, 19, BoardHost);
    Mng_CntGm->set_RoomFrame(this);
    Mng_CntGm->Label_Hint = Label_Hint;
    // With no user info the manager keeps its own default for this flag.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        Mng_CntGm->set_IsManager(me->ustype_CanMnyQXCntRm());
    ini_Panes();
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Split_Bet->setFixedHeight(6);
    Panel_Bet->hide();
    // Default rules stand in until a game brings its own, because set_GmBtnsByStatus reads
    // orbit_judge from this object without a null test.
    GM_RuleInfo = std::make_unique<TTENROGameRuleInfo>();
    TTENROGameRuleInfo::set_Default_GMRule(GM_RuleInfo.get());
    // Both player objects exist for the whole life of the frame, so the id comparisons and
    // nickname lookups need no null test. Until real players are set their ids are empty.
    GmUserObj_Fst = std::make_unique<TTenroUserInfo>();
    GmUserObj_Sct = std::make_unique<TTenroUserInfo>();
    // -1 is the state before a game: the title says the game has not begun and get_GmBtnsByStatus
    // returns its default state. 3 is a running game and 4 a finished one.
    Status_CntGm = -1;
    // The room opens in the onlooker's view. This already calls into Mng_CntGm and so can't move
    // above its creation.
    setSkin_IsLkOn(true);
    ini_RoomSkin();
    connect_Controls();
    set_GmBtnsByStatus();
    GoRoomParts::ini_ResultFlags(ResMix, Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ);
    SpTm_BK->show();
    SpTm_WT->show();
}

// The child widgets and timers are deleted by the base class after this body, so they still exist
// here. The reset also leaves Mng_CntGm null, which is what the queued step in eventFilter tests
// for.
TFmGOQXCntGmRm::~TFmGOQXCntGmRm()
{
    stop_AllTimers();
    // The board draws on Pnl_GmBoardBase: gone before the widgets.
    Mng_CntGm.reset();
}

// Builds the widget tree and the menus only. Captions, fonts and pictures come from ini_RoomSkin,
// and the button, timer and menu signals from connect_Controls, so both must run after it. The
// widgets belong to their Qt parents; the members are plain pointers to them.
void TFmGOQXCntGmRm::crt_Controls()
{
    using namespace fmgoqxcntgmrm_detail;
    using namespace GoRoomParts;
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    Panel_LeftBase = pnl(this, "Panel_LeftBase");
    Pnl_Rgt_LkOnBase = pnl(this, "Pnl_Rgt_LkOnBase");
    root->addWidget(Panel_LeftBase, 1);
    root->addWidget(Pnl_Rgt_LkOnBase);
    // The right side keeps its width; the stretch of 1 on the left side makes the board area take
    // up each change of the window's width.
    Pnl_Rgt_LkOnBase->setFixedWidth(264);

    auto *left = new QVBoxLayout(Panel_LeftBase);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    Panel_LtTopBase = pnl(Panel_LeftBase, "Panel_LtTopBase");
    Panel_Bottom = pnl(Panel_LeftBase, "Panel_Bottom");
    Panel_Bottom->setFixedHeight(BTMBAR_H);
    left->addWidget(Panel_LtTopBase, 1);
    left->addWidget(Panel_Bottom);

    // These two panels are in no layout. set_GmUsPnlPos sets their geometry whenever
    // Panel_LtTopBase is resized, since the width of the player column depends on the room left
    // beside a square board.
    Panel_GMUsBase = pnl(Panel_LtTopBase, "Panel_GMUsBase");
    Pnl_GmBoardBase = pnl(Panel_LtTopBase, "Pnl_GmBoardBase");
    Btn_ShowCodP = btn(Pnl_GmBoardBase, "Btn_ShowCodP");
    Btn_FullScreenP = btn(Pnl_GmBoardBase, "Btn_FullScreenP");
    Btn_ShowTools = btn(Pnl_GmBoardBase, "Btn_ShowTools");
    // The small buttons lie on top of the board, outside a layout. They stay hidden until
    // set_BdSmBtnPos is called with true, which also places them.
    for (TKZImgGdiBitBtn *b : {Btn_ShowCodP, Btn_FullScreenP, Btn_ShowTools}) {
        b->resize(18, 18);
        b->hide();
    }
    Label_Hint = lbl(Pnl_GmBoardBase, "Label_Hint");
    Label_Hint->setStyleSheet(QStringLiteral("background:#ffffe1;border:1px solid #808080;"));
    Label_Hint->hide();

    // the ready panel over the board
    Pnl_GmReady = pnl(Pnl_GmBoardBase, "Pnl_GmReady");
    // A child widget doesn't paint a background of its own by default; without this the board
    // would show through the panel.
    Pnl_GmReady->setAutoFillBackground(true);
    {
        auto *v = new QVBoxLayout(Pnl_GmReady);
        Label_GmRdy = lbl(Pnl_GmReady, "Label_GmRdy");
        Label_GmRdy->setAlignment(Qt::AlignCenter);
        SpTm_GmRdy = clock(Pnl_GmReady, "SpTm_GmRdy");
        SpTm_GmRdy->set_S_TimeSize(1);
        v->addWidget(Label_GmRdy);
        v->addWidget(SpTm_GmRdy, 0, Qt::AlignHCenter);
    }
    // The size is fixed because the panel floats over the board; the resize step in eventFilter
    // centres it while it is visible.
    Pnl_GmReady->resize(300, 120);
    Pnl_GmReady->hide();

    // The three panels are placed by hand in set_GmUsPnlPos: top, middle and bottom of the column.
    Panel_FstUser = pnl(Panel_GMUsBase, "Panel_FstUser");
    Panel_GmInfo = pnl(Panel_GMUsBase, "Panel_GmInfo");
    Panel_SctUser = pnl(Panel_GMUsBase, "Panel_SctUser");
    // Builds one player's panel and hands each widget back through a reference to the member
    // pointer. The flag black only chooses object names; which player really has black is decided
    // by User1_IsFst.
    auto side = [](QWidget *p, bool black, QLabel *&face, QLabel *&stone, QLabel *&name, TKZTimeShow *&tm,
                   QLabel *&sctcap, QLabel *&sct, QLabel *&eatcap, QLabel *&eat, QLabel *&rst) {
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        auto *top = new QHBoxLayout;
        face = lbl(p, black ? "Image_BKFace" : "Image_WTFace");
        stone = lbl(p, black ? "ImgStone_F" : "ImgStone_S");
        rst = lbl(p, black ? "Img_RstF_BK" : "Img_RstF_WT");
        top->addWidget(face);
        top->addWidget(stone);
        v->addLayout(top);
        name = lbl(p, black ? "Label_BlackName" : "Label_WhiteName");
        // The panel has a fixed width, so a long nickname has to wrap and make the panel higher,
        // which the sizeHint height then follows.
        name->setWordWrap(true);
        v->addWidget(name);
        tm = clock(p, black ? "SpTm_BK" : "SpTm_WT");
        v->addWidget(tm);
        // the win mark takes the place of the clock it hides, beside the face it would squeeze
        v->addWidget(rst);
        // Adds a line with a caption and its value. The value starts at 0 and takes the stretch,
        // while the caption text is left empty until ini_RoomSkin fills it.
        auto row = [&](QLabel *&cap, QLabel *&val, const char *capn, const char *valn) {
            auto *h = new QHBoxLayout;
            cap = lbl(p, capn);
            val = lbl(p, valn, QStringLiteral("0"));
            h->addWidget(cap);
            h->addWidget(val, 1);
            v->addLayout(h);
        };
        row(sctcap, sct, black ? "Lb_BkSctCap" : "Lb_WtSctCap", black ? "Label_BlackSecCout" : "Label_WhiteSecCout");
        row(eatcap, eat, black ? "Lb_BkEatCap" : "Lb_WtEatCap", black ? "Label_BlackEat" : "Label_WhiteEat");
    };
    side(Panel_FstUser, true, Image_BKFace, ImgStone_F, Label_BlackName, SpTm_BK, Lb_BkSctCap, Label_BlackSecCout,
         Lb_BkEatCap, Label_BlackEat, Img_RstF_BK);
    side(Panel_SctUser, false, Image_WTFace, ImgStone_S, Label_WhiteName, SpTm_WT, Lb_WtSctCap, Label_WhiteSecCout,
         Lb_WtEatCap, Label_WhiteEat, Img_RstF_WT);
    // The callback makes the disconnect clock on the panel that crt_GmInfo passes in, and stores
    // it in the member as well as returning it. It has to run within this call, as SpTm_DisCnt is
    // used right after.
    crt_GmInfo(Panel_GmInfo, Label_LmtmInfo, Label_SctTmInfo, Img_RstF_EQ, [this](QWidget *panel) {
        SpTm_DisCnt = fmgoqxcntgmrm_detail::clock(panel, "SpTm_DisCnt");
        SpTm_DisCnt->set_S_TimeSize(2);
        return SpTm_DisCnt;
    });
    SpTm_DisCnt->hide();
    // Nothing lays these panels out from outside, so they need an explicit size: fixed width, and
    // the height their contents ask for.
    for (QWidget *p : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        p->resize(PLAYERPNL_W, p->sizeHint().height());

    // the two tool panels under the board, one shown at a time
    Pnl_GmTools = pnl(Panel_Bottom, "Pnl_GmTools");
    {
        auto *h = new QHBoxLayout(Pnl_GmTools);
        h->setContentsMargins(0, 0, 0, 0);
        // Each entry pairs the address of a member with its object name, so the loop can create
        // the button, store it and add it in display order. The first entry spells out std::pair
        // to give the list its element type.
        for (auto [ptr, name] : {std::pair{&Btn_ToLoss, "Btn_ToLoss"},
                                 {&Btn_AppCalc, "Btn_AppCalc"},
                                 {&Btn_SureDead, "Btn_SureDead"},
                                 {&Btn_CancelDead, "Btn_CancelDead"},
                                 {&Btn_PassOne, "Btn_PassOne"}}) {
            *ptr = btn(Pnl_GmTools, name);
            h->addWidget(*ptr);
        }
    }
    // Lies in the same place as Pnl_GmTools. Panel_Bottom has no layout, so set_BtmToolPos
    // positions whichever of the two is in use.
    Pnl_LkOnTools = pnl(Panel_Bottom, "Pnl_LkOnTools");
    {
        auto *h = new QHBoxLayout(Pnl_LkOnTools);
        h->setContentsMargins(0, 0, 0, 0);
        // Left to right in the order of the moves; ini_RoomSkin walks the same order when it hands
        // out the pictures by index.
        add_Buttons(Pnl_LkOnTools, h,
                    {{&Btn_goStart, "Btn_goStart"},
                     {&Btn_goPres5, "Btn_goPres5"},
                     {&Btn_goPres, "Btn_goPres"},
                     {&Btn_goNext, "Btn_goNext"},
                     {&Btn_goNext5, "Btn_goNext5"},
                     {&Btn_goEnd, "Btn_goEnd"}});
        // The field takes free text; Btn_goJumpClick ignores what isn't a number.
        Edit_GoJump = new QLineEdit(Pnl_LkOnTools);
        Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
        Edit_GoJump->setFixedWidth(40);
        h->addWidget(Edit_GoJump);
        Btn_goJump = btn(Pnl_LkOnTools, "Btn_goJump");
        h->addWidget(Btn_goJump);
    }

    // right side: memo, bets, users, the two chat panes, buttons and input
    auto *rv = new QVBoxLayout(Pnl_Rgt_LkOnBase);
    rv->setContentsMargins(0, 0, 0, 0);
    Memo_GmInfo = new QTextEdit(Pnl_Rgt_LkOnBase);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
    Split_Bet = pnl(Pnl_Rgt_LkOnBase, "Split_Bet");
    Panel_Bet = pnl(Pnl_Rgt_LkOnBase, "Panel_Bet");
    LstVw_UsList = new QTreeWidget(Pnl_Rgt_LkOnBase);
    LstVw_UsList->setObjectName(QStringLiteral("LstVw_UsList"));
    Wbw_GmChat = new QTextBrowser(Pnl_Rgt_LkOnBase);
    Wbw_GmChat->setObjectName(QStringLiteral("Wbw_GmChat"));
    Wbw_LkOnChat = new QTextBrowser(Pnl_Rgt_LkOnBase);
    Wbw_LkOnChat->setObjectName(QStringLiteral("Wbw_LkOnChat"));
    // Stretch shares of the right side. Only one chat pane is visible at a time and a hidden
    // widget takes no space, so memo, user list and chat divide the spare height 1 : 1 : 2.
    rv->addWidget(Memo_GmInfo, 1);
    rv->addWidget(Split_Bet);
    rv->addWidget(Panel_Bet);
    rv->addWidget(LstVw_UsList, 1);
    rv->addWidget(Wbw_GmChat, 2);
    rv->addWidget(Wbw_LkOnChat, 2);
    {
        auto *h = new QHBoxLayout;
        add_RoomButtons(Pnl_Rgt_LkOnBase, h, Btn_RExtRoom, Btn_RMenu, Btn_RStudy, Btn_RShowNum, Btn_ROrbit);
        rv->addLayout(h);
        auto *h2 = new QHBoxLayout;
        add_ChatLine(Pnl_Rgt_LkOnBase, h2, Btn_ChatImgs, Btn_PreChatMsg, Edit_Chat);
        rv->addLayout(h2);
    }

    // One tick a second for ready_Tick. The timer is only set up here, not started.
    Timer_GmReady = new QTimer(this);
    Timer_GmReady->setInterval(1000);
    crt_Timers(this, Timer_Cal, Timer_HeatBeat, Timer_DisCt);

    crt_UserMenu();

    // Two submenus hang under one menu. addMenu returns the entry that opens a submenu, and it is
    // kept apart from the submenu because showing or disabling the entry goes through that action.
    R_UsOptMenu = new QMenu(this);
    Menu_CallMng = new QMenu(R_UsOptMenu);
    Menu_CallMngAct = R_UsOptMenu->addMenu(Menu_CallMng);
    Menu_GmRogue = act(Menu_CallMng, "Menu_GmRogue");
    Menu_RmImpolite = act(Menu_CallMng, "Menu_RmImpolite");
    Menu_MngJdgGmRes = new QMenu(R_UsOptMenu);
    Menu_MngJdgAct = R_UsOptMenu->addMenu(Menu_MngJdgGmRes);
    Menu_MngJdgFstWin = act(Menu_MngJdgGmRes, "Menu_MngJdgFstWin");
    Menu_MngJdgFstLoss = act(Menu_MngJdgGmRes, "Menu_MngJdgFstLoss");
    Menu_MngJdgHe = act(Menu_MngJdgGmRes, "Menu_MngJdgHe");

    // Installed last, when the panels and tool bars that eventFilter and the layout methods touch
    // have been created. These panels have children placed by hand, so their resize events are the
    // only prompt to place them again.
    Panel_LtTopBase->installEventFilter(this);
    Pnl_GmBoardBase->installEventFilter(this);
    Panel_Bottom->installEventFilter(this);
    // faces and win marks come and go after the player panels were sized
    for (QWidget *p : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        p->installEventFilter(this);
}

// Gives the controls their captions, fonts and pictures. Captions and skins must be set before the
// widths are worked out, because the widths are measured from the caption in the button's font.
void TFmGOQXCntGmRm::ini_RoomSkin()
{
    auto K = [](const char *k) { return tenroText(k); };
    Btn_RShowNum->set_Caption(K("CAP_SHOWNUM"));
    Btn_RMenu->set_Caption(K("CAP_MENU"));
    Btn_RExtRoom->set_Caption(K("CAP_EXITROOM"));
    Btn_PreChatMsg->set_Caption(K("PRECHAT_TITLE"));
    Btn_ROrbit->set_Caption(K("CAP_ORBITJUDGE"));
    Btn_RStudy->set_Caption(K("CAP_STUDYGO"));
    Btn_PassOne->set_Caption(K("CAP_PASSONE"));
    Btn_AppCalc->set_Caption(K("CAP_APPCALC"));
    Btn_SureDead->set_Caption(K("CAP_SUREDEAD"));
    Btn_CancelDead->set_Caption(K("CAP_CANCELDEAD"));
    Btn_ToLoss->set_Caption(K("CAP_TOLOSS"));
    Btn_goJump->set_Caption(K("HINT_GOJUMP"));
    // Buttons that show pictures explain themselves through these hints. The jump button is listed
    // too, since its caption is removed below when it has a picture.
    const std::pair<TKZImgGdiBitBtn *, const char *> hints[] = {
        {Btn_ShowTools, "HINT_HIDETOOLBAR"}, {Btn_ShowCodP, "HINT_BOARDCOD"}, {Btn_FullScreenP, "CAP_FULLSCREEN"},
        {Btn_goStart, "HINT_GOSTART"},       {Btn_goPres5, "HINT_GOPRES5"},   {Btn_goPres, "HINT_GOPRES"},
        {Btn_goNext, "HINT_GONEXT"},         {Btn_goNext5, "HINT_GONEXT5"},   {Btn_goEnd, "HINT_GOEND"},
        {Btn_goJump, "HINT_GOJUMP"},
    };
    for (const auto &[b, k] : hints)
        b->setToolTip(K(k));
    const TTenroUiEnv &ui = tenroUi();
    setFont(ui.SFT_NORM);
    Label_LmtmInfo->setFont(ui.SFT_BIG);
    Label_SctTmInfo->setFont(ui.SFT_BIG);
    Edit_Chat->setFont(ui.SFT_BIG);
    // A copy, so that making it bold leaves the shared font in the environment as it was.
    QFont xbig = ui.SFT_XBIG;
    xbig.setBold(true);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_ToLoss, xbig, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_RExtRoom, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b :
         {Btn_PassOne, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_RShowNum, Btn_RMenu, Btn_ROrbit, Btn_RStudy})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    // Takes the picture list as a pointer to member, so one helper serves the normal and the
    // active lists. With no resources, or a list that is too short, it returns a null image and
    // the button simply gets no picture.
    auto pic = [this](const QList<QImage> TTenroResourceMIX::*list, int i) {
        return ResMix && i < (ResMix->*list).size() ? (ResMix->*list).at(i) : QImage();
    };
    int i = 0;
    // The position in this list is the picture index: Btn_goStart takes picture 0 and Btn_goJump
    // picture 6. Changing the order here would give the buttons each other's pictures.
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump}) {
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic(&TTenroResourceMIX::DirectBtnList, i),
                                              pic(&TTenroResourceMIX::DirectBtnAList, i), ui.SFT_NORM, false);
        b->setFixedSize(24, 24);
        ++i;
    }
    // The jump button's picture says it (the hint names it); its caption does not fit 24 pixels.
    if (!Btn_goJump->S_ShowPic().isNull())
        Btn_goJump->set_Caption(QString());
    GoRoomParts::skin_SideTools(ResMix, {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP}, false);
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(Btn_ChatImgs, pic(&TTenroResourceMIX::SBtnIcnList, 2),
                                          pic(&TTenroResourceMIX::SBtnIcnAList, 2), ui.SFT_NORM, true);
    Btn_ChatImgs->setFixedSize(24, 24);
    // Width is the caption's width plus 16 pixels, but at least 56: a caption of 60 pixels gives
    // 76, one of 30 gives 56. It runs after the skins because they are what hand the buttons their
    // fonts.
    for (TKZImgGdiBitBtn *b : {Btn_ToLoss, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_PassOne, Btn_PreChatMsg})
        b->setFixedSize(std::max(56, QFontMetrics(b->S_Font()).horizontalAdvance(b->Caption()) + 16), 30);
    // Fixed height, but free to widen, so the five buttons share the width of their row.
    for (TKZImgGdiBitBtn *b : {Btn_RExtRoom, Btn_RMenu, Btn_RStudy, Btn_RShowNum, Btn_ROrbit}) {
        b->setFixedHeight(26);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Both stones or neither: entry 0 goes to the first panel and entry 1 to the second, so a list
    // with fewer than two is not used at all.
    if (ResMix && ResMix->StoneIconList_GO.size() >= 2) {
        ImgStone_F->setPixmap(QPixmap::fromImage(ResMix->StoneIconList_GO.at(0)));
        ImgStone_S->setPixmap(QPixmap::fromImage(ResMix->StoneIconList_GO.at(1)));
    }
    if (ResMix) {
        // Both panels start with the same general face. A null face leaves the labels without a
        // picture.
        const QImage face = ResMix->get_UsFace();
        if (!face.isNull()) {
            Image_BKFace->setPixmap(QPixmap::fromImage(face));
            Image_WTFace->setPixmap(QPixmap::fromImage(face));
        }
    }
    TTenroDrawUtil::set_GameTimeShow(SpTm_BK, &ui.SFT_XBIG, true);
    TTenroDrawUtil::set_GameTimeShow(SpTm_WT, &ui.SFT_XBIG, true);
    TTenroDrawUtil::set_DisCNetTimeShow(SpTm_DisCnt, &ui.SFT_XBIG);
    TTenroDrawUtil::set_GmRdyTimeShow(SpTm_GmRdy);
    Label_LmtmInfo->clear();
    Label_SctTmInfo->clear();
    Label_BlackName->clear();
    Label_WhiteName->clear();
    // The two trailing spaces keep the caption apart from the number beside it.
    Lb_BkSctCap->setText(K("CAP_REMSECONDS") + QStringLiteral("  "));
    Lb_WtSctCap->setText(K("CAP_REMSECONDS") + QStringLiteral("  "));
    Lb_BkEatCap->setText(K("CAP_STONEDEADS") + QStringLiteral("  "));
    Lb_WtEatCap->setText(K("CAP_STONEDEADS") + QStringLiteral("  "));
    Memo_GmInfo->clear();
    doUs_LstVw_IniAllColumns(LstVw_UsList);
    QFont bold = Label_GmRdy->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    Label_GmRdy->setFont(bold);
    Label_GmRdy->setText(K("QXGM_GMPYVSRDY"));
    // Sized a second time, since the captions, fonts, stones and faces set above have changed what
    // sizeHint returns since crt_Controls.
    for (QWidget *p : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        p->resize(fmgoqxcntgmrm_detail::PLAYERPNL_W, p->sizeHint().height());
    Menu_CallMng->setTitle(K("MENU_CALLPTMNG"));
    Menu_GmRogue->setText(K("MENU_CMNG_GMROGUE"));
    Menu_RmImpolite->setText(K("MENU_CMNG_RMIMPOLITE"));
    Menu_MngJdgGmRes->setTitle(K("MENU_MNGOPCP"));
    Menu_MngJdgFstWin->setText(K("MENU_JDGBKWIN"));
    Menu_MngJdgFstLoss->setText(K("MENU_JDGWTWIN"));
    Menu_MngJdgHe->setText(K("MENU_JDGHE"));
}

// To be called once, because a second call would make each click act twice. Several handlers hold
// the raw manager pointer, so Mng_CntGm must not be replaced by another object afterwards; they
// would go on using the old one.
void TFmGOQXCntGmRm::connect_Controls()
{
    TTenroQXCntGmMng *m = Mng_CntGm.get();
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_RExtRoomClick);
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_ShowToolsClick);
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] { Host->opt_FullScreen(); });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [m] { m->draw_boardcod(); });
    connect(Btn_RShowNum, &TKZImgGdiBitBtn::clicked, this, [m] {
        m->to_paintNum();
        m->to_Repaint();
    });
    connect(Btn_ROrbit, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::to_ShowOrbitJudge);
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::crt_StudyWindow);
    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [m] { m->go_Start(); });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [m] { m->go_Pres5(); });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [m] { m->go_Pres(); });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [m] { m->go_Next(); });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [m] { m->go_Next5(); });
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [m] { m->go_End(); });
    // Qt reports the second of two fast presses as a double click. Treating it as a click keeps
    // quick stepping from losing moves; the start and end buttons don't need it, as going there
    // twice changes nothing.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    connect(Btn_goJump, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_goJumpClick);
    connect(Btn_PassOne, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_PassOneClick);
    connect(Btn_AppCalc, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_AppCalcClick);
    connect(Btn_SureDead, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_SureDeadClick);
    connect(Btn_CancelDead, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_CancelDeadClick);
    connect(Btn_ToLoss, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::dts_SfGmOver_Snd);
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, &TFmGOQXCntGmRm::Btn_RMenuClick);
    connect(Timer_GmReady, &QTimer::timeout, this, &TFmGOQXCntGmRm::ready_Tick);
    connect(Timer_Cal, &QTimer::timeout, this, &TFmGOQXCntGmRm::Timer_CalTimer);
    connect(Timer_HeatBeat, &QTimer::timeout, this, &TFmGOQXCntGmRm::Timer_HeatBeatTimer);
    connect(Timer_DisCt, &QTimer::timeout, this, &TFmGOQXCntGmRm::Timer_DisCtTimer);
    // Triggering an action in a submenu is also signalled by the menu that holds the submenu, so
    // this one connection serves both the manager call and the judgement entries.
    connect(R_UsOptMenu, &QMenu::triggered, this, &TFmGOQXCntGmRm::do_RoomMenuItem);
}

bool TFmGOQXCntGmRm::ask_Query(const QString &title, const QString &text)
{
    return GoRoomParts::ask_Query(title, text);
}

// ---------------------------------------------------------------- queries

QString TFmGOQXCntGmRm::own_Id() const
{
    // Empty when there is no user info; callers must test for that before comparing.
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_id : QString();
}

bool TFmGOQXCntGmRm::is_SelfGmUser() const
{
    const QString me = own_Id();
    // The empty test is needed because the player objects also have empty ids before a game is set
    // up. Without it a missing own id would match them and an onlooker would count as a player.
    return !me.isEmpty() && (me == GmUserObj_Fst->user_id || me == GmUserObj_Sct->user_id);
}

// Tells the own colour: 1 for black, 2 for white, -1 for someone who isn't playing. For example,
// the second player with User1_IsFst false has black and gets 1. setSkin_IsLkOn passes the value
// on to the board as the own side.
int32_t TFmGOQXCntGmRm::is_SelfIsFirst() const
{
    const QString me = own_Id();
    if (me.isEmpty())
        return -1;
    if (me == GmUserObj_Fst->user_id)
        return User1_IsFst ? 1 : 2;
    if (me == GmUserObj_Sct->user_id)
        return User1_IsFst ? 2 : 1;
    return -1;
}

// True only for one of the two players and only while the status is 3; leaving, calling a manager
// and the tool buttons depend on it.
bool TFmGOQXCntGmRm::is_SelfPlayGming() const
{
    return Status_CntGm == 3 && is_SelfGmUser();
}

// Asks the user's right afresh, whereas the board keeps the answer it was given in the
// constructor.
bool TFmGOQXCntGmRm::is_SelfManager() const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && me->ustype_CanMnyQXCntRm();
}

// Betting closes when the game is over, or once the move count passes a limit that is inclusive: a
// player may still bet at 20 moves but not at 21, an onlooker at 50 but not at 51.
bool TFmGOQXCntGmRm::can_CntinBet() const
{
    if (Status_CntGm == 4)
        return false;
    return Mng_CntGm->get_NowStCount() <= (is_SelfGmUser() ? 20 : 50);
}

// Asks with the same room and record numbers that crt_StudyWindow passes when it opens the dialog,
// so the host can tell whether its dialog belongs to this game.
bool TFmGOQXCntGmRm::Is_NeedRfhStdyDlg() const
{
    return Host->Is_NeedRfhStdyDlg(get_RoomNum(), Now_QPNumID);
}

// Open to a player in a running game, except while the disconnect countdown runs or the ready
// panel is up.
bool TFmGOQXCntGmRm::can_CallManager()
{
    if (Timer_DisCt->isActive() || Pnl_GmReady->isVisible())
        return false;
    return is_SelfPlayGming();
}

// Looks at the two players first, then among the users the frame host knows. An id found nowhere,
// or a frame without a host, gives back the id itself, so there is still something to display.
QString TFmGOQXCntGmRm::nick_Of(const QString &usid) const
{
    if (usid == GmUserObj_Fst->user_id)
        return GmUserObj_Fst->user_nickname;
    if (usid == GmUserObj_Sct->user_id)
        return GmUserObj_Sct->user_nickname;
    IRoomFrameHost *h = get_FrameHost();
    const TTenroUserInfo *u = h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
    return u ? u->user_nickname : usid;
}

// User1_IsFst true means the first player object has black. white_Nick is the exact mirror and has
// to change together with this.
QString TFmGOQXCntGmRm::black_Nick() const
{
    return User1_IsFst ? GmUserObj_Fst->user_nickname : GmUserObj_Sct->user_nickname;
}

QString TFmGOQXCntGmRm::white_Nick() const
{
    return User1_IsFst ? GmUserObj_Sct->user_nickname : GmUserObj_Fst->user_nickname;
}

// ---------------------------------------------------------------- frame

void TFmGOQXCntGmRm::set_RoomNum(int32_t roomnum)
{
    // The base class goes first, then the board gets its own copy of the number. The right to chat
    // depends on the room, so it is worked out again with each new number.
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_CntGm->Room_ID = roomnum;
    set_CanChat(!Host->is_InForbitChatRm(roomnum));
}

void TFmGOQXCntGmRm::reset_GoImg(TTenroResourceMIX *resmix)
{
    Mng_CntGm->reset_GoImg(resmix);
}

void TFmGOQXCntGmRm::set_StoneSoundAffect(bool issd)
{
    // The setting is held twice, in the frame and in the board, and both must change together.
    IS_SDPLAY = issd;
    Mng_CntGm->Is_SoundPlay = issd;
}

// Leaves without asking. The question belongs to Btn_RExtRoomClick; here the host is only told
// whether a game in progress is being left.
void TFmGOQXCntGmRm::exit_Room()
{
    GoRoomParts::leave_Room(Host, get_RoomNum(), is_SelfPlayGming());
}

// Only a player in a running game is asked first; everyone else leaves at once.
void TFmGOQXCntGmRm::Btn_RExtRoomClick()
{
    if (is_SelfPlayGming()) {
        // The window stays responsive while the question is open, so the frame may be destroyed or
        // the game replaced before the answer comes. The guarded pointer and the remembered serial
        // make both visible afterwards.
        QPointer<TFmGOQXCntGmRm> self(this);
        const int32_t serial = Game_Serial;
        const QString title =
            tenroText("APP_CAP") + QStringLiteral(" 【*** ") + tenroText("QXGM_CAP") + QStringLiteral(" ***】");
        // The order of the tests counts: self is checked before same_Game, which would otherwise
        // be called on a destroyed frame. An answer given for an earlier game is dropped.
        if (!ask_Query(title, tenroText("MSG_QXCNTQTRMGMG")) || !self || !same_Game(serial))
            return;
    }
    exit_Room();
}

// The cases are tested in order. A missing contest or game id comes first and wins over any
// status; then not begun, then running or over, and any other status gets the plain room title.
QString TFmGOQXCntGmRm::get_FrameTitleInfo()
{
    const QString n1 = GmUserObj_Fst->user_nickname, n2 = GmUserObj_Sct->user_nickname;
    const QString simple =
        tenroText("QXGM_RMTIT_ALLSMP").replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (QXCTGM_SeqId.isEmpty() || QXCnt_SeqId.isEmpty())
        return simple + QStringLiteral(" ") + n1 + QStringLiteral(" VS ") + n2 + QStringLiteral("  ")
               + tenroText("QXGM_GMBEDEL");
    if (Status_CntGm == -1)
        return QXCntGm_SInfo + QStringLiteral(" ") + n1 + QStringLiteral(" VS ") + n2 + QStringLiteral("  ")
               + tenroText("QXGM_GMNOTBEGIN");
    if (Status_CntGm == 3 || Status_CntGm == 4) {
        // White is named before black here, whatever the order of the player objects: with
        // User1_IsFst true the second player comes first. The earlier cases name the players in
        // object order, without colours.
        QString t = QXCntGm_SInfo + QStringLiteral(" ") + white_Nick() + QStringLiteral("【") + tenroText("CAP_WHITE")
                    + QStringLiteral("】") + QStringLiteral(" VS  ") + black_Nick() + QStringLiteral("【")
                    + tenroText("CAP_BLACK") + QStringLiteral("】   ");
        if (Status_CntGm == 4)
            t += GmOverRst_ShowStr;
        return t;
    }
    return simple;
}

// Switches the whole frame between onlooker and player: chat pane, tool panel and the side the
// board treats as its own. For a player the two player objects and User1_IsFst must be set
// beforehand, because is_SelfIsFirst reads them.
void TFmGOQXCntGmRm::setSkin_IsLkOn(bool islkon)
{
    RmTp_IsLkON = islkon;
    Wbw_LkOnChat->setVisible(islkon);
    Wbw_GmChat->setVisible(!islkon);
    Pnl_LkOnTools->setVisible(islkon);
    Pnl_GmTools->setVisible(!islkon);
    // Needs the new RmTp_IsLkON, which picks the panel to be placed.
    set_BtmToolPos();
    if (islkon)
        Mng_CntGm->game_setSelfActor(-1);
    else
        Mng_CntGm->game_setSelfActor(is_SelfIsFirst());
}

// ---------------------------------------------------------------- buttons

TCntGmBtnState TFmGOQXCntGmRm::get_GmBtnsByStatus(int32_t status, bool isplayer, bool canorbit, bool indiscnt,
                                                  int32_t mode, bool ownturn, int32_t passct, int32_t passmax)
{
    // The result depends on the arguments alone, starting from the defaults of the state; exit,
    // chat and face are not touched here and keep those defaults. For a player on turn in play
    // mode with 3 passes used out of 3, resigning and asking for the count are on, while pass is
    // off.
    TCntGmBtnState s;
    if (status == -1)
        return s;
    s.shownum = s.cod = true;
    // Walking through the moves and the study window are for onlookers and for a finished game. A
    // player in a running game falls through to the cases below and gets neither.
    if (status == 4 || !isplayer) {
        s.orbit = s.study = s.nav = s.jump = true;
        return s;
    }
    // Set before the disconnect test, so the territory judgement stays available while the
    // countdown runs if the rules allow it.
    s.orbit = canorbit;
    if (indiscnt)
        return s;
    s.toloss = true;
    if (mode == CNTMOD_PLAY && ownturn) {
        // With a limit of 3, a player who has passed 0, 1 or 2 times may pass again.
        s.pass = passct < passmax;
        s.appcalc = true;
    } else if (mode == CNTMOD_CALC) {
        s.suredead = s.canceldead = true;
    }
    return s;
}

// The short form for changes within a game: it covers only the four move and counting buttons.
// Once the own side of the count is settled (CNTMOD_CALCDONE), cancelling is the one step left.
TCntGmToolState TFmGOQXCntGmRm::get_GmToolBtnEnb(bool indiscnt, int32_t mode, bool ownturn)
{
    TCntGmToolState s;
    if (indiscnt)
        return s;
    if (mode == CNTMOD_PLAY && ownturn)
        s.pass = s.appcalc = true;
    else if (mode == CNTMOD_CALC)
        s.suredead = s.canceldead = true;
    else if (mode == CNTMOD_CALCDONE)
        s.canceldead = true;
    return s;
}

// Nothing updates the buttons by itself: this has to be called after a change of status, players,
// rules, turn, mode, pass count, chat right or disconnect timer.
void TFmGOQXCntGmRm::set_GmBtnsByStatus()
{
    const IParamTable *pt = tenroCtx().CNTRULE_DIC;
    // Three passes when no rule table has been loaded.
    const int32_t passmax = pt ? pt->get_RuleVals().pmt_gmgo_passct : 3;
    const TCntGmBtnState s =
        get_GmBtnsByStatus(Status_CntGm, is_SelfGmUser(), GM_RuleInfo->orbit_judge, Timer_DisCt->isActive(),
                           Mng_CntGm->Now_Mod, Mng_CntGm->Game_Turn, sf_pass_count, passmax);
    Btn_RExtRoom->set_S_Enabled(s.exit);
    // Two conditions must agree: the state of the game and the right to chat in this room.
    Edit_Chat->setEnabled(s.chat && is_CanChatMsg);
    Btn_ChatImgs->set_S_Enabled(s.face && is_CanChatMsg);
    Btn_PassOne->set_S_Enabled(s.pass);
    Btn_AppCalc->set_S_Enabled(s.appcalc);
    Btn_SureDead->set_S_Enabled(s.suredead);
    Btn_CancelDead->set_S_Enabled(s.canceldead);
    Btn_ToLoss->set_S_Enabled(s.toloss);
    Btn_ROrbit->set_S_Enabled(s.orbit);
    Btn_RStudy->set_S_Enabled(s.study);
    Btn_RShowNum->set_S_Enabled(s.shownum);
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->set_S_Enabled(s.nav);
    Btn_goJump->set_S_Enabled(s.jump);
    Edit_GoJump->setEnabled(s.jump);
    Btn_ShowCodP->set_S_Enabled(s.cod);
}

// Refreshes the four tool buttons without touching the others. Outside a running game of one's own
// it does nothing, leaving what set_GmBtnsByStatus set.
void TFmGOQXCntGmRm::set_GmToolBtnEnb()
{
    if (!is_SelfPlayGming())
        return;
    const TCntGmToolState s = get_GmToolBtnEnb(Timer_DisCt->isActive(), Mng_CntGm->Now_Mod, Mng_CntGm->Game_Turn);
    Btn_PassOne->set_S_Enabled(s.pass);
    Btn_AppCalc->set_S_Enabled(s.appcalc);
    Btn_SureDead->set_S_Enabled(s.suredead);
    Btn_CancelDead->set_S_Enabled(s.canceldead);
}

// ---------------------------------------------------------------- memo, study, judgement

void TFmGOQXCntGmRm::addGmInfo_ToMemo(const QString &addif, bool needsplit)
{
    // Returning here also keeps a separator from standing alone with no text under it.
    if (addif.isEmpty())
        return;
    if (needsplit)
        Memo_GmInfo->append(QString::fromLatin1(fmgoqxcntgmrm_detail::MEMO_SEPARATOR));
    Memo_GmInfo->append(addif);
    // Scrolls to the end by hand, so the new line is seen even if the reader had moved up in the
    // memo.
    Memo_GmInfo->verticalScrollBar()->setValue(Memo_GmInfo->verticalScrollBar()->maximum());
}

void TFmGOQXCntGmRm::addGmInfo_ToMemo(const QStringList &infolist)
{
    if (infolist.isEmpty())
        return;
    // One separator for the whole list, so its lines read as one block.
    Memo_GmInfo->append(QString::fromLatin1(fmgoqxcntgmrm_detail::MEMO_SEPARATOR));
    for (const QString &l : infolist)
        Memo_GmInfo->append(l);
    Memo_GmInfo->verticalScrollBar()->setValue(Memo_GmInfo->verticalScrollBar()->maximum());
}

void TFmGOQXCntGmRm::crt_StudyWindow()
{
    // The record is a separate object owned by this function. The dialog gets it as SGF text, so
    // nothing done there reaches the game's own record. Without a record no dialog opens.
    std::unique_ptr<TTenroSGFInfo> copy = Mng_CntGm->get_NowStdyManulChs();
    if (!copy)
        return;
    // At the move the room's board shows, following the game by its game number.
    Host->toShowStudyDlg_Go(copy->create_SgfString(), get_RoomNum(), Now_QPNumID, is_CanDgmMsg, Mng_CntGm->St_Index);
}

// Works as a switch: the first press shows the judgement and writes the score to the memo, the
// next one takes it off the board without a new entry. During the counting phase it does nothing,
// as the board is then used for marking dead stones.
void TFmGOQXCntGmRm::to_ShowOrbitJudge()
{
    TTenroQXCntGmMng *m = Mng_CntGm.get();
    if (m->Now_Mod == CNTMOD_CALC || m->Now_Mod == CNTMOD_CALCDONE)
        return;
    if (m->IsOrbit_Judge) {
        m->orbit_cancel();
        return;
    }
    // The totals are entries 2 (black) and 3 (white), so a list shorter than four means there is
    // no result to report.
    const QList<int32_t> l = m->orbit_calc();
    if (l.size() < 4)
        return;
    const int32_t b = l.at(2), w = l.at(3);
    QStringList lines;
    lines << tenroText("CAP_SGFCOUNT") + QStringLiteral(" : ")
                 + QString::number(m->Logic_Board->get_History().stone_id.size());
    lines << tenroText("HINT_BLACKORBIT") + QStringLiteral(" :") + QString::number(b) + QStringLiteral("; ")
                 + tenroText("HINT_WHITEORBIT") + QStringLiteral(" :") + QString::number(w);
    // The lead is the difference of the totals: with black at 50 and white at 44 the line says
    // that black is ahead by 6.
    lines << (b > w ? tenroText("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(b - w)
                    : tenroText("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(w - b))
                 + QStringLiteral("  ") + tenroText("MSG_GAMEOVERJPN");
    addGmInfo_ToMemo(lines);
}

void TFmGOQXCntGmRm::Btn_goJumpClick()
{
    bool ok = false;
    // Text that is empty, not a number or too large for an int leaves ok false and the board stays
    // where it is. A number that does parse goes on unchanged, without a range test here.
    const int n = Edit_GoJump->text().trimmed().toInt(&ok);
    if (ok)
        Mng_CntGm->go_ToNum(n);
}

void TFmGOQXCntGmRm::Btn_ShowToolsClick()
{
    // isHidden looks at the bar's own state, not at whether the room is on screen, so the switch
    // also works while the room is in a hidden window.
    const bool show = Panel_Bottom->isHidden();
    Panel_Bottom->setVisible(show);
    if (ResMix) {
        // Picture and hint describe what the next click will do: picture 1 with the hide hint
        // while the bar is shown, picture 0 with the show hint while it is hidden.
        const int i = show ? 1 : 0;
        if (i < ResMix->NormToolsBtnList.size())
            Btn_ShowTools->set_S_ShowPic(ResMix->NormToolsBtnList.at(i));
    }
    Btn_ShowTools->setToolTip(tenroText(show ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
    // Has an effect only when the bar has just been shown; a hidden bar returns at once and is
    // placed when it comes back.
    set_BtmToolPos();
}

// ---------------------------------------------------------------- layout

void TFmGOQXCntGmRm::set_BtmToolPos()
{
    if (Panel_Bottom->isHidden())
        return;
    // Only the panel in use is placed, so setSkin_IsLkOn has to call this after switching.
    QWidget *tools = RmTp_IsLkON ? Pnl_LkOnTools : Pnl_GmTools;
    tools->adjustSize();
    const int pw = tools->sizeHint().width();
    const int boardw = Pnl_GmBoardBase->width();
    int left;
    // Centres the tools under the board, not under the whole bar, leaving out 22 pixels at the
    // right where the small board buttons stand. With a column of 112, a board panel of 722 and
    // tools of 300, left is 112 + (722 - 22 - 300) / 2 = 312. Tools too wide for that are centred
    // in the bar, never starting left of 0.
    if (pw < boardw - 22)
        left = Panel_GMUsBase->width() + (boardw - 22 - pw) / 2;
    else
        left = std::max(0, (Panel_Bottom->width() - pw) / 2);
    tools->setGeometry(left, 2, pw, std::max(tools->sizeHint().height(), 30));
}

void TFmGOQXCntGmRm::set_GmUsPnlPos()
{
    using namespace fmgoqxcntgmrm_detail;
    const int W = Panel_LtTopBase->width(), H = Panel_LtTopBase->height();
    // D is the width to spare after the narrowest column, a square board as high as the area, and
    // 22 pixels for the small buttons. A third of it widens the column. At 1000 x 700, D is 166,
    // the column 112 + 55 = 167 and the board panel 833; at 800 x 700, D is -34, so the column
    // stays at 112 and the board panel gets 688.
    const int D = W - PLAYERCOL_W - H - 22;
    const int colw = D <= 0 ? PLAYERCOL_W : PLAYERCOL_W + D / 3;
    Panel_GMUsBase->setGeometry(0, 0, colw, H);
    Pnl_GmBoardBase->setGeometry(colw, 0, std::max(0, W - colw), H);
    for (QWidget *p : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        p->resize(PLAYERPNL_W, p->sizeHint().height());
    // In a widened column the panels stand against the board, 2 pixels from it: 167 - 2 - 108 = 57
    // in the example above.
    const int x = D <= 0 ? 2 : colw - 2 - Panel_FstUser->width();
    Panel_FstUser->move(x, 2);
    // The lower bound of 0 keeps the top of the panel in view when the area is lower than the
    // panel.
    Panel_GmInfo->move(x, std::max(0, (H - Panel_GmInfo->height()) / 2));
    Panel_SctUser->move(x, std::max(0, H - 2 - Panel_SctUser->height()));
}

// With true the buttons are shown and placed; with false they are only moved along with the board,
// and nothing happens while they are hidden.
void TFmGOQXCntGmRm::set_BdSmBtnPos(bool toshow)
{
    if (toshow)
        for (TKZImgGdiBitBtn *b : {Btn_ShowCodP, Btn_FullScreenP, Btn_ShowTools})
            b->show();
    // One button answers for the three, as they are shown together. toshow is tested too, because
    // a button just shown still counts as not visible while its window is hidden.
    if (!Btn_FullScreenP->isVisible() && !toshow)
        return;
    // The buttons are 18 pixels wide, so 20 leaves a 2 pixel margin at the right and, for
    // Btn_ShowTools, at the bottom. Btn_ShowCodP at h - 45 ends at h - 27, 7 pixels above it.
    const int x = Pnl_GmBoardBase->width() - 20, h = Pnl_GmBoardBase->height();
    Btn_FullScreenP->move(x, 3);
    Btn_ShowTools->move(x, h - 20);
    Btn_ShowCodP->move(x, h - 45);
    // Lifts the buttons over the other children of the board panel, which could otherwise cover
    // them.
    for (TKZImgGdiBitBtn *b : {Btn_ShowCodP, Btn_FullScreenP, Btn_ShowTools})
        b->raise();
}

// Watches the panels that no layout manages and calls the matching placement. It reacts to events
// but doesn't consume them; the base class decides the return value.
bool TFmGOQXCntGmRm::eventFilter(QObject *watched, QEvent *event)
{
    // A panel gets a LayoutRequest when its contents want a different size, for instance when a
    // face or a win mark appears. As nothing outside lays the panels out, their new height has to
    // be taken over here.
    if ((watched == Panel_LtTopBase && event->type() == QEvent::Resize)
        || (event->type() == QEvent::LayoutRequest
            && (watched == Panel_FstUser || watched == Panel_GmInfo || watched == Panel_SctUser))) {
        set_GmUsPnlPos();
    } else if (watched == Pnl_GmBoardBase && event->type() == QEvent::Resize) {
        // The board is resized once the panel paints again, not at every step of a drag.
        Is_PanelResize = true;
    } else if (watched == Pnl_GmBoardBase && event->type() == QEvent::Paint && Is_PanelResize) {
        // Cleared before the step is queued, so a row of resize events followed by a paint leads
        // to one board resize, and later paints to none.
        Is_PanelResize = false;
        // Queued, so that the board isn't resized in the middle of the panel's paint event.
        QTimer::singleShot(0, this, [this] {
            if (!Mng_CntGm)
                return;
            Mng_CntGm->set_Resize();
            set_BdSmBtnPos(false);
            // Centres the ready panel on the new size: 300 x 120 on a board panel of 800 x 700
            // goes to 250, 290. While hidden it is not moved.
            if (Pnl_GmReady->isVisible())
                Pnl_GmReady->move((Pnl_GmBoardBase->width() - Pnl_GmReady->width()) / 2,
                                  (Pnl_GmBoardBase->height() - Pnl_GmReady->height()) / 2);
        });
    } else if (watched == Panel_Bottom && event->type() == QEvent::Resize) {
        set_BtmToolPos();
    }
    return TTenroFrameInterface::eventFilter(watched, event);
}
