/*
 * Runs a draughts game room around a board: it builds the window, keeps the two clocks, sends the
 * own player's moves and requests, and lets the record be browsed. The position and the game's
 * mode live in the manager behind pd_Mnger(); requests leave through the member pointers in Sends,
 * so rooms with different requests can share the same steps. An own move passes through
 * doGm_GoStn_Self(), which settles the clock, writes the grid, sends the move and ends in
 * do_Verdict(), where the game goes on or its end is reported. build_Frame() must come before
 * build_RoomMenu(), ini_Pictures() and skin_Buttons(), and ini_Timers() before any clock or
 * countdown is used.
 */
#include "CFmPDGmRoomBase.h"
#include "CBoardCornerBtns.h"

#include "CTenroNetRecvUtils.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPDGmPlyMnger.h"
#include "CKZPDLogicDef.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CKZPDTrsBean.h"
#include "CKZTimeShow.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomDgmLine.h"
#include "IRoomUsersChatHost.h"
#include "CSclRoomTools.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "IPDBoardHost.h"
#include "IPDPlayRoomHost.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace pdgmroombase {
// The player column at its narrowest, its panels, and the board's side bar.
constexpr int kPlayerColW = 112, kPlayerPanelW = 108, kSideBarW = 20;

// Picks the sound for a number of seconds left: 1 to 10 one by one, then 20, 30 and 40. Other
// values, such as 15 or 50, give null, which GmTmMng_SctSound() takes as silence. The pointer
// leads into r, so it is good only as long as the resource object lives.
const QByteArray *voice_Call(const TTenroResourceMIX &r, int32_t s)
{
    switch (s) {
    case 1: return &r.WAVEHANDLE_S1;
    case 2: return &r.WAVEHANDLE_S2;
    case 3: return &r.WAVEHANDLE_S3;
    case 4: return &r.WAVEHANDLE_S4;
    case 5: return &r.WAVEHANDLE_S5;
    case 6: return &r.WAVEHANDLE_S6;
    case 7: return &r.WAVEHANDLE_S7;
    case 8: return &r.WAVEHANDLE_S8;
    case 9: return &r.WAVEHANDLE_S9;
    case 10: return &r.WAVEHANDLE_S10M;
    case 20: return &r.WAVEHANDLE_S20M;
    case 30: return &r.WAVEHANDLE_S30M;
    case 40: return &r.WAVEHANDLE_S40M;
    default: return nullptr;
    }
}

// One field gives bare seconds, two give minutes and seconds, anything above gives hours as well.
// 3725 seconds read "3725", "62:05" and "01:02:05": with two fields the minutes are not cut at 60,
// so a long clock still shows its full time.
QString clock_Text(int32_t secs, int fields)
{
    // clock_Tick() lets a counter fall from 0 to -1 before it stops the clock, so a clock that has
    // run out arrives here as -1 and must still read as zero.
    const int32_t s = secs < 0 ? 0 : secs;
    if (fields <= 1)
        return QString::number(s);
    const auto two = [](int32_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (fields == 2)
        return two(s / 60) + QLatin1Char(':') + two(s % 60);
    return two(s / 3600) + QLatin1Char(':') + two(s / 60 % 60) + QLatin1Char(':') + two(s % 60);
}

QLabel *plain_Label(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Nicknames and notes are other users' text: never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace pdgmroombase

using pdgmroombase::plain_Label;

TFmPDGmRoomBase::TFmPDGmRoomBase(QWidget *aowner, IPDPlayRoomHost *host, IPDBoardHost *bdhost,
                                 TTenroResourceMIX *resmix, const TLook &look, const TGmSends &sends)
    : TTenroFrameInterface(aowner), m_Host(host), m_BdHost(bdhost), m_Res(resmix), Look(look), Sends(sends)
{
    // Beyond the look and the send table little is set up here. The widgets come from
    // build_Frame() and the timers from ini_Timers(), and the methods below use both without a
    // null test, so they must not be called between construction and those two.
    Questions = new TRoomQuestions(this);
    // The draughts rooms draw their user lists in the list's own colour.
    UsLst_Colours = false;
}

TFmPDGmRoomBase::~TFmPDGmRoomBase() = default;

TKZImgGdiBitBtn *TFmPDGmRoomBase::crt_Button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->set_Caption(text);
    b->setObjectName(QLatin1String(name));
    // Read after the caption is set, so the hint can take the text into account. 28 by 26 is a
    // floor for each side on its own: a hint of 20 by 30 becomes 28 by 30.
    b->setMinimumSize(b->sizeHint().expandedTo(QSize(28, 26)));
    return b;
}

// ---- building

void TFmPDGmRoomBase::build_Frame(const std::function<void(QWidget *, QHBoxLayout *)> &gameButtons,
                                  const std::function<void(QWidget *, QVBoxLayout *)> &morePanes)
{
    // Btn_ToLoss is connected near the end of this method but not made in it, so it must exist by
    // then; gameButtons is handed the panel and the row for such buttons. gameButtons runs while
    // the right-hand column is still unbuilt, so it must not touch the grid, the user list or the
    // chat.
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    // ---- left: players, board, tool bars
    auto *left = new QVBoxLayout;
    // The player column, the board and its side bar share this panel by the width rule of
    // place_PlayerColumn.
    Pnl_Lft_TopBase = new QWidget(this);
    Pnl_Lft_TopBase->setObjectName(QStringLiteral("Pnl_Lft_TopBase"));
    auto *top = new QHBoxLayout(Pnl_Lft_TopBase);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // The labels come back through references to the member pointers, so one lambda fills both
    // players' sets. The members may be used only after their playerPanel call has returned.
    auto playerPanel = [&](const char *name, QLabel *&stone, QLabel *&face, QLabel *&nick, QLabel *&flag,
                           QLabel *&clock, const char *nickname, const char *clockname, const char *flagname) {
        auto *p = new QWidget(this);
        p->setObjectName(QLatin1String(name));
        p->setFixedWidth(pdgmroombase::kPlayerPanelW);
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(2, 2, 2, 2);
        auto *row = new QHBoxLayout;
        stone = plain_Label("", p);
        face = plain_Label("", p);
        face->setFixedSize(Look.faceSize, Look.faceSize);
        face->setScaledContents(true);
        row->addWidget(stone);
        row->addWidget(face);
        flag = plain_Label(flagname, p);
        flag->hide();
        v->addLayout(row);
        nick = plain_Label(nickname, p);
        // the program's normal font, also in a full-screen window, which has no main window to
        // take it from
        nick->setFont(tenroUi().SFT_NORM);
        v->addWidget(nick);
        clock = plain_Label(clockname, p);
        QFont f = clock->font();
        f.setPointSize(f.pointSize() + 6);
        f.setBold(true);
        clock->setFont(f);
        TTenroDrawUtil::keep_WaitingClockReadable(clock);
        v->addWidget(clock);
        // the winner's flag stands where his clock was: the panel keeps its width
        v->addWidget(flag);
        return p;
    };
    // The second seat is black and starts on top, the first seat is white and starts below. The
    // clocks follow the same pairing: GmTm_Sct is shown in SpTm_BK_AllTm and GmTm_Fst in
    // SpTm_Wt_AllTm. Crossing the two sets here would show each player the other's time.
    Panel_SctUser = playerPanel("Panel_SctUser", ImgStone_S, Image_BKFace, Label_BKName, Img_RstF_BK, SpTm_BK_AllTm,
                                "Label_BKName", "SpTm_BK_AllTm", "Img_RstF_BK");
    Panel_GmInfo = new QWidget(this);
    Panel_GmInfo->setObjectName(QStringLiteral("Panel_GmInfo"));
    Panel_GmInfo->setFixedWidth(pdgmroombase::kPlayerPanelW);
    auto *gi = new QVBoxLayout(Panel_GmInfo);
    gi->setContentsMargins(2, 2, 2, 2);
    Label_LmtmInfo = plain_Label("Label_LmtmInfo", Panel_GmInfo);
    Label_SctTmInfo = plain_Label("Label_SctTmInfo", Panel_GmInfo);
    for (QLabel *l : {Label_LmtmInfo, Label_SctTmInfo})
        l->setFont(tenroUi().SFT_BIG);
    Img_RstF_EQ = plain_Label("Img_RstF_EQ", Panel_GmInfo);
    Img_RstF_EQ->hide();
    SpTm_DisCnt = plain_Label("SpTm_DisCnt", Panel_GmInfo);
    SpTm_DisCnt->setFixedHeight(36);
    TTenroDrawUtil::set_CountDownLabel(SpTm_DisCnt);
    SpTm_DisCnt->hide();
    for (QLabel *l : {Label_LmtmInfo, Label_SctTmInfo, Img_RstF_EQ, SpTm_DisCnt})
        gi->addWidget(l);
    Panel_FstUser = playerPanel("Panel_FstUser", ImgStone_F, Image_WTFace, Label_WTName, Img_RstF_WT, SpTm_Wt_AllTm,
                                "Label_WTName", "SpTm_Wt_AllTm", "Img_RstF_WT");
    Panel_GMUsBase = new QWidget(this);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    auto *players = new QVBoxLayout(Panel_GMUsBase);
    // the panels at the column's right edge: black's 3 from the top, white's 2 above the bottom
    players->setContentsMargins(2, 3, 2, 2);
    // The two player panels must stay the first and the last item of this layout:
    // set_GmUsPnlOrder() puts them back at index 0 and at the end, with the stretches and the game
    // information between them.
    players->addWidget(Panel_SctUser, 0, Qt::AlignRight);
    players->addStretch(1);
    players->addWidget(Panel_GmInfo, 0, Qt::AlignRight);
    players->addStretch(1);
    players->addWidget(Panel_FstUser, 0, Qt::AlignRight);
    Panel_GMUsBase->setFixedWidth(pdgmroombase::kPlayerColW);
    // a new name or time line may need wider panels
    for (QWidget *w : {Panel_SctUser, Panel_GmInfo, Panel_FstUser})
        w->installEventFilter(this);
    top->addWidget(Panel_GMUsBase);
    Pnl_BdBase = new QWidget(this);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    top->addWidget(Pnl_BdBase, 1);
    Pnl_BdSToolBase = new QWidget(this);
    Pnl_BdSToolBase->setObjectName(QStringLiteral("Pnl_BdSToolBase"));
    Pnl_BdSToolBase->setFixedWidth(pdgmroombase::kSideBarW);
    auto *side = new QVBoxLayout(Pnl_BdSToolBase);
    side->setContentsMargins(0, 3, 0, 0);
    side->setSpacing(8);
    auto sideBtn = [this](const char *name, const QString &text) {
        auto *b = new TKZImgGdiBitBtn(Pnl_BdSToolBase);
        b->set_Caption(text);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(20, 20);
        return b;
    };
    Btn_FullScreenP = sideBtn("Btn_FullScreenP", QStringLiteral("▣"));
    Btn_TrsBoard = sideBtn("Btn_TrsBoard", QStringLiteral("⇅"));
    Btn_ShowCodP = sideBtn("Btn_ShowCodP", QStringLiteral("#"));
    Btn_ShowTools = sideBtn("Btn_ShowTools", QStringLiteral("▾"));
    // Pictures only: each names what it does when the pointer rests on it.
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    Btn_TrsBoard->setToolTip(tenroText("HINT_TRSBOARD"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    side->addWidget(Btn_FullScreenP);
    side->addStretch(1);
    side->addWidget(Btn_TrsBoard);
    side->addWidget(Btn_ShowCodP);
    side->addWidget(Btn_ShowTools);
    top->addWidget(Pnl_BdSToolBase);
    left->addWidget(Pnl_Lft_TopBase, 1);
    // Installed once the column, the names and the time lines exist, because the first resize
    // leads to place_PlayerColumn(), which reads them without a test.
    Pnl_Lft_TopBase->installEventFilter(this);

    Pnl_Lft_BtmBase = new QWidget(this);
    Pnl_Lft_BtmBase->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    Pnl_Lft_BtmBase->setFixedHeight(42);
    auto *btm = new QHBoxLayout(Pnl_Lft_BtmBase);
    btm->setContentsMargins(0, 0, 0, 0);
    Pnl_Lft_BtmTlGm = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlGm->setObjectName(QStringLiteral("Pnl_Lft_BtmTlGm"));
    auto *gm = new QHBoxLayout(Pnl_Lft_BtmTlGm);
    gm->setContentsMargins(0, 0, 0, 0);
    // The callback gets both the parent and the row layout: a button made with this parent and
    // added to this row shows and hides together with the player's tools.
    gameButtons(Pnl_Lft_BtmTlGm, gm);
    Pnl_Lft_BtmTlLkOn = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlLkOn->setObjectName(QStringLiteral("Pnl_Lft_BtmTlLkOn"));
    auto *lk = new QHBoxLayout(Pnl_Lft_BtmTlLkOn);
    lk->setContentsMargins(0, 0, 0, 0);
    SBtn_goStart = crt_Button(Pnl_Lft_BtmTlLkOn, "SBtn_goStart", QStringLiteral("|<"));
    SBtn_goPres = crt_Button(Pnl_Lft_BtmTlLkOn, "SBtn_goPres", QStringLiteral("<"));
    SBtn_goNext = crt_Button(Pnl_Lft_BtmTlLkOn, "SBtn_goNext", QStringLiteral(">"));
    SBtn_goEnd = crt_Button(Pnl_Lft_BtmTlLkOn, "SBtn_goEnd", QStringLiteral(">|"));
    for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd}) {
        b->setFixedSize(28, 28);
        b->set_DblClickAsClick(true);
        lk->addWidget(b);
    }
    // the skin's pictures to the start, back, forward and to the end; the hints name them
    TBoardCornerBtns::set_StepPictures({SBtn_goStart, nullptr, SBtn_goPres, SBtn_goNext, nullptr, SBtn_goEnd});
    // In the same order as the buttons in the loop below; h steps through both together, so a
    // button moved in one list must move in the other.
    const char *const hints[] = {"HINT_GOSTART", "HINT_GOPRES", "HINT_GONEXT", "HINT_GOEND"};
    int h = 0;
    for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd})
        b->setToolTip(tenroText(hints[h++]));
    // The stretches at both ends centre whatever stands between them. A hidden tool row takes no
    // room in the layout, so the other one moves to the middle by itself.
    btm->addStretch(1);
    btm->addWidget(Pnl_Lft_BtmTlGm);
    btm->addWidget(Pnl_Lft_BtmTlLkOn);
    btm->addStretch(1);
    left->addWidget(Pnl_Lft_BtmBase);
    lay->addLayout(left, 1);

    // ---- right: moves, users, chat
    auto *rightw = new QWidget(this);
    Pnl_RgtBase = rightw;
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
    // No layout pass has run yet, so without this the base would still have a new widget's default
    // size when the grid helper receives it in the next call.
    mvbase->resize(262, 160);
    TTenroDrawUtil::ini_PDStrGrid_Ctrl(StGrid_Stmv, mvbase);
    // A disabled table gets no mouse presses, so StGrid_StmvCellPress() is not reached from the
    // grid until something enables it.
    StGrid_Stmv->setEnabled(false);
    right->addWidget(mvbase, 2);
    // The room bets: a 6-pixel splitter and the panel, both hidden until the room has bets.
    Split_Bet = new QWidget(rightw);
    Split_Bet->setObjectName(QStringLiteral("Split_Bet"));
    Split_Bet->setFixedHeight(6);
    Panel_Bet = new QWidget(rightw);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    right->addWidget(Split_Bet);
    right->addWidget(Panel_Bet);
    Split_Bet->hide();
    Panel_Bet->hide();
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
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
    // A widget appended by the callback stands between the chat browser and the entry line, since
    // the layout keeps the order of the calls. The entry line itself does not exist yet at this
    // point.
    morePanes(rightw, right);
    auto *chat = new QHBoxLayout;
    Btn_PreChatMsg = crt_Button(rightw, "Btn_PreChatMsg", tenroText("PRECHAT_TITLE"));
    Btn_PreChatMsg->setFixedSize(46, 22);
    Edit_Chat = new QLineEdit(rightw);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = crt_Button(rightw, "Btn_ChatImgs", QString());
    Btn_ChatImgs->setFixedSize(22, 22);
    TTenroDrawUtil::set_SmallBtn_ChatImg(Btn_ChatImgs);
    chat->addWidget(Btn_PreChatMsg);
    chat->addWidget(Edit_Chat, 1);
    chat->addWidget(Btn_ChatImgs);
    right->addLayout(chat);
    auto *rb = new QHBoxLayout;
    Btn_RStudy = crt_Button(rightw, "Btn_RStudy", tenroText("CAP_STUDYGO"));
    Btn_RMenu = crt_Button(rightw, "Btn_RMenu", tenroText("CAP_MENU"));
    Btn_RExtRoom = crt_Button(rightw, "Btn_RExtRoom", tenroText("CAP_EXITROOM"));
    for (TKZImgGdiBitBtn *b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom}) {
        b->setMinimumHeight(36);
        rb->addWidget(b);
    }
    right->addLayout(rb);
    lay->addWidget(rightw);

    // The chat pane reports its links to the room: the room decides what a click means. Diagrams
    // open from this pane only.
    WBSUtil_Chat = crt_ChatPane(Wbw_LkOnChat);
    connect(WBSUtil_Chat, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    // front() is the first pane ever registered through crt_ChatPane(). It is the pane made just
    // above provided morePanes has registered none of its own.
    ChatPanes.front()->set_Entry(Edit_Chat, [this] { Edit_ChatReturn(); });

    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ChatImgsClick(); });
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(m_Host, get_RoomNum(), Btn_PreChatMsg); });
    connect(Btn_ToLoss, &TKZImgGdiBitBtn::clicked, this, [this] { dts_SfGmOver_Snd(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { to_CloseRoom(); });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { crt_StudyWindow(); });
    connect(SBtn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Start(); });
    connect(SBtn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Pres(); });
    connect(SBtn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Next(); });
    connect(SBtn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_End(); });
    // The manager is asked for at the click and not captured, so it need not exist while the frame
    // is being built, and a replaced manager would be picked up as well.
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { pd_Mnger()->to_ChgCodDraw(); });
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] {
        // The flip comes first because set_GmUsPnlOrder() reads is_WhiteDown() from the manager;
        // the other way round the panels would follow the old direction.
        pd_Mnger()->to_TrsWhiteDown();
        if (Look.trsBoardSwapsPanels)
            set_GmUsPnlOrder();
    });
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->opt_FullScreen();
    });
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the whole room is not on screen, and the toggle would then go the wrong way.
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this,
            [this] { set_BtmToolsVisible(Pnl_Lft_BtmBase->isHidden()); });
    connect(StGrid_Stmv, &QTableWidget::cellPressed, this,
            [this](int row, int col) { StGrid_StmvCellPress(row, col); });
}

TKZWebBSUtil *TFmPDGmRoomBase::crt_ChatPane(QTextBrowser *browser)
{
    // Either this method or crt_UserMenu() may come first, so both create the shared adapter when
    // it is still null. Later calls keep the existing one, because panes and menu hold the raw
    // pointer to it.
    if (!UsHost)
        UsHost = std::make_unique<TRoomUsersChatCalls<IPDPlayRoomHost>>(
            m_Host, [](IPDPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_IC(u); });
    // The menu comes later, with the room's items.
    auto *pane = new TRoomChatPane(this, browser, UsHost.get(), UsMenu);
    // A function and not a number: set_RoomNum() may be called after the pane is made, and the
    // pane then still gets the current value.
    pane->room_Num = [this] { return get_RoomNum(); };
    // Kept so that crt_UserMenu() can hand its menu to panes that were made before it. Panes made
    // afterwards receive UsMenu through the constructor call above.
    ChatPanes.push_back(pane);
    return pane->web();
}

void TFmPDGmRoomBase::crt_UserMenu(std::initializer_list<TRoomUserMenu::Item> items)
{
    // Same lazy creation as in crt_ChatPane(). This method must have run before the user list is
    // right-clicked, since the handler in build_RoomMenu() uses UsMenu without a test.
    if (!UsHost)
        UsHost = std::make_unique<TRoomUsersChatCalls<IPDPlayRoomHost>>(
            m_Host, [](IPDPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_IC(u); });
    UsMenu = new TRoomUserMenu(this, UsHost.get(), items);
    UsMenu->Chs_Type = 3;
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    UsMenu->on_Prepare = [this](const QString &usid) {
        // Stored before ini_UserMenu() runs: that method takes no argument, so this field is where
        // it can find the user the menu is opened for.
        USID_SHOW = usid;
        ini_UserMenu();
    };
    UsMenu->on_Allow = [this](TRoomUserMenu::Item it, const QString &usid) { return allow_UserMenuItem(it, usid); };
    UsMenu->on_ApplyLine = [this](const QString &line) {
        if (line.size() > 1)
            add_ChatMsg(line);
    };
    // Copies of the menu's own pointers, for code that wants to reach single entries by name. They
    // belong to UsMenu and must not be deleted here.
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
    for (TRoomChatPane *p : ChatPanes)
        p->set_Menu(UsMenu);
}

void TFmPDGmRoomBase::build_RoomMenu(const TJdgItem &first, const TJdgItem &second, std::function<void(int32_t)> judge)
{
    // Needs build_Frame() first, for Btn_RMenu and LstVw_UsList. Each TJdgItem brings a text key,
    // a code and the address of an action pointer; the action made here is written back through
    // that address, so the caller's own field is filled as well.
    R_UsOptMenu = new QMenu(this);
    Menu_CallMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    Menu_GmRogue = Menu_CallMng->addAction(tenroText("MENU_CMNG_GMROGUE"));
    Menu_RmImpolite = Menu_CallMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(tenroText("MENU_MNGOPCP"));
    // Calling a referee: 1 a rogue game, 2 an impolite room.
    for (const auto &[a, code] : {std::pair{Menu_GmRogue, 1}, std::pair{Menu_RmImpolite, 2}})
        connect(a, &QAction::triggered, this, [this, code] {
            if (m_Host)
                m_Host->dotrs_USCallNTMNG(get_RoomNum(), code);
        });
    for (const TJdgItem &j : {first, second})
        *j.act = Menu_MngJdgGmRes->addAction(tenroText(j.key));
    Menu_MngJdgHe = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGHE"));
    Menu_MngJdgHe->setObjectName(QStringLiteral("Menu_MngJdgHe"));
    // Reads *first.act and *second.act, which the loop above has just filled; connecting before
    // that loop would use unset pointers. judge receives the item's own code for the two passed
    // entries and 3 for Menu_MngJdgHe, so 3 should not be given to either of them.
    for (const auto &[a, code] :
         {std::pair{*first.act, first.code}, std::pair{*second.act, second.code}, std::pair{Menu_MngJdgHe, 3}})
        connect(a, &QAction::triggered, this, [judge, code] { judge(code); });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] {
        // ini_MngMenu() runs at each click and can refuse the menu by returning false. The offset
        // puts the menu's top 30 pixels above the button's top edge.
        if (ini_MngMenu())
            R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A click below the last row hits no item and opens nothing. For an item view Qt reports
        // this position in viewport coordinates, which is why the viewport maps it to the screen
        // below; mapping by the tree itself would be off by the header's height.
        QTreeWidgetItem *it = LstVw_UsList->itemAt(pos);
        if (!it)
            return;
        LstVw_UsList->setCurrentItem(it);
        UsMenu->popup(doUs_LstVw_getUsid(it), LstVw_UsList->viewport()->mapToGlobal(pos));
    });
}

void TFmPDGmRoomBase::ini_Timers(bool precise)
{
    // The timers are only prepared here, none is started. They must exist early all the same:
    // can_CallManager() and apply_StdOff() ask Timer_DisCt whether it is active, and
    // net_OwnMoveConfirmed() asks Timer_Cal, none of them with a null test.
    Timer_Cal = new QTimer(this);
    Timer_Cal->setInterval(1000);
    // Qt's default coarse timer may be off by 5 percent, 50 ms on a one-second tick. A precise
    // timer keeps to the millisecond as far as the system can.
    if (precise)
        Timer_Cal->setTimerType(Qt::PreciseTimer);
    connect(Timer_Cal, &QTimer::timeout, this, [this] { Timer_CalTimer(); });
    Timer_DisCt = new QTimer(this);
    Timer_DisCt->setInterval(1000);
    connect(Timer_DisCt, &QTimer::timeout, this, [this] { Timer_DisCtTimer(); });
    Timer_HeatBeat = new QTimer(this);
    Timer_HeatBeat->setInterval(30000);
    connect(Timer_HeatBeat, &QTimer::timeout, this, [this] { Timer_HeatBeatTimer(); });
}

void TFmPDGmRoomBase::ini_Pictures()
{
    if (!m_Res)
        return;
    // Both winner's flags carry the same picture, because only the winner's one is ever shown. The
    // picture in the middle depends on the result and is therefore chosen in doSet_UsIf_GmRst().
    Img_RstF_WT->setPixmap(QPixmap::fromImage(m_Res->SGmRstPng_W));
    Img_RstF_BK->setPixmap(QPixmap::fromImage(m_Res->SGmRstPng_W));
    // Both stones or neither: index 0 is the first seat's stone and 1 the second's, so a list with
    // a single picture is left unused.
    if (m_Res->StoneIconList_PD.size() > 1) {
        ImgStone_F->setPixmap(QPixmap::fromImage(m_Res->StoneIconList_PD.at(0)));
        ImgStone_S->setPixmap(QPixmap::fromImage(m_Res->StoneIconList_PD.at(1)));
    }
}

void TFmPDGmRoomBase::skin_Buttons(std::initializer_list<TKZImgGdiBitBtn *> lightb,
                                   std::initializer_list<TKZImgGdiBitBtn *> lighta)
{
    const TTenroUiEnv &ui = tenroUi();
    QFont bold = ui.SFT_XBIG;
    bold.setBold(true);
    // Btn_ToLoss gets its bold font here and should stay out of the lightb list: the loop that
    // follows would set the plain font over it.
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_ToLoss, bold, false);
    for (TKZImgGdiBitBtn *b : lightb)
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : lighta)
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    // The board-side buttons: the tool pictures replace their glyphs.
    TBoardCornerBtns::skin_SideTools(m_Res, Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP, Btn_TrsBoard);
}

// ---- helpers

QString TFmPDGmRoomBase::own_Id() const
{
    // The signed-in user of the program context comes first, the host's id only when that is null.
    // Without both the result is empty, which callers must expect.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        return me->user_id;
    return m_Host ? m_Host->get_OwnUserId() : QString();
}

bool TFmPDGmRoomBase::is_UserInHall(const QString &usid) const
{
    if (usid.isEmpty())
        return false;
    // The own user counts as present without a look at the host's list, so this answer also holds
    // while there is no host; anyone else is then reported absent.
    if (usid == own_Id())
        return true;
    return m_Host && m_Host->get_UserInfo_InAll(usid);
}

bool TFmPDGmRoomBase::can_OwnMngQXCntRm() const
{
    // A platform or contest manager, as the hall lists the own user.
    const TTenroUserInfo *me = m_Host ? m_Host->get_UserInfo_InAll(own_Id()) : nullptr;
    return me && me->ustype_CanMnyQXCntRm();
}

// Requests go through the draughts handler; without one nothing is sent.
TKZPDTrsBean *TFmPDGmRoomBase::bean() const
{
    return pdTrsBean();
}

void TFmPDGmRoomBase::ask_Text(TRoomQuestions::TAsker who, const QString &text,
                               std::function<void(TFmPDGmRoomBase *, bool)> then)
{
    // The answer comes when the box is closed, and by then the room may be deleted or another game
    // begun. The QPointer is null after a deletion, and a question asked at Gm_Serial 4 but
    // answered at 5 is dropped. So then() may rely on a living room and the same game, but must
    // still test for itself whether that game is running.
    QPointer<TFmPDGmRoomBase> self(this);
    const int32_t serial = Gm_Serial;
    Questions->ask_Later(
        who, [this, &text](std::function<void(bool)> answer) { show_Box(text, std::move(answer)); },
        [self, serial, then](bool yes) {
            if (self && self->Gm_Serial == serial)
                then(self, yes);
        });
}

TKZPDQiPu *TFmPDGmRoomBase::qp_Record() const
{
    // Borrowed: the manager's qp_obj stays the owner. The result can be null, so code that works
    // on the record tests it first, as take_BackUnconfirmed() and do_Save_GmQp() do.
    return pd_Mnger()->qp_obj.get();
}

QString TFmPDGmRoomBase::grid_Text() const
{
    // Cells are joined by commas and rows by bars, three columns to a row. A cell without an item
    // counts as empty text, so the number of commas stays the same: two rows may read
    // "1,a,b|2,c,".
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

// ---- room slots

void TFmPDGmRoomBase::reset_GoImg(TTenroResourceMIX *)
{
    pd_Mnger()->to_ResizeBdSize();
}

void TFmPDGmRoomBase::reset_WebFont()
{
    WBSUtil_Chat->reset_WebFont();
}

void TFmPDGmRoomBase::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    pd_Mnger()->Room_ID = roomnum;
    // Without a host the room counts as allowed. In a forbidden room the permission is withdrawn
    // only when Look.roomNumMutesChat is set; otherwise it is left as it was.
    const bool can = !m_Host || !m_Host->is_InForbitChatRm(roomnum);
    if (can || Look.roomNumMutesChat)
        set_CanChat(can);
}

void TFmPDGmRoomBase::set_CanChat(bool canchat)
{
    // The caller's no always stands, but his yes counts only if the host also lets the user chat
    // at all.
    const bool can = canchat && (!m_Host || m_Host->IS_CanChatAll());
    // Creation and every room number set the permission; the pane tells it once and on a change.
    const bool same = Chat_Told && can == is_CanChatMsg;
    // same was worked out above against the old is_CanChatMsg. If the fields were assigned before
    // that, each call would look like no change and a later ban would go unannounced.
    Chat_Told = true;
    is_CanChatMsg = is_CanDgmMsg = can;
    Btn_PreChatMsg->setEnabled(can);
    Edit_Chat->setEnabled(can);
    Btn_ChatImgs->setEnabled(can);
    if (!same)
        add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(
            tenroText("CAP_SYSTIPSHEAD"), tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFmPDGmRoomBase::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    pd_Mnger()->is_SoundAffect = issd;
}

bool TFmPDGmRoomBase::can_CallManager()
{
    return !Timer_DisCt->isActive() && is_SelfPlayGming();
}

bool TFmPDGmRoomBase::is_SelfPlayGming() const
{
    // A paused game still counts as being played. This is what lets the own player resign or call
    // a referee while a draw offer has stopped the clocks.
    const int32_t md = pd_Mnger()->Mng_Mode;
    return is_SelfGmUser() && (md == PDMNG_GMPLAY || md == PDMNG_GMPAUSE);
}

// ---- users

void TFmPDGmRoomBase::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    // Safe to call twice for one user: a known id only has its row refreshed, so the list never
    // gets a second row for it through this method. update_user() differs in that it never adds a
    // row.
    if (doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
    else
        doUs_LstVw_AddNew(LstVw_UsList, &usinfo);
}

void TFmPDGmRoomBase::update_user(const TTenroUserInfo &usinfo)
{
    if (!usinfo.user_id.isEmpty() && doUs_LstVw_GetUsItem(LstVw_UsList, usinfo.user_id))
        doUs_LstVw_Update(LstVw_UsList, &usinfo);
}

void TFmPDGmRoomBase::del_user(const QString &userid)
{
    QTreeWidgetItem *item = userid.isEmpty() ? nullptr : doUs_LstVw_GetUsItem(LstVw_UsList, userid);
    if (!item)
        return;
    // Deleting a tree item also takes it out of its tree, so the count in the next line is already
    // without this user.
    delete item;
    doUs_LstVw_ShowCount(LstVw_UsList);
}

void TFmPDGmRoomBase::add_RoomUsers(const QStringList &uslist)
{
    const QString me = own_Id();
    for (const QString &id : uslist) {
        // Skips the own user and ids the host does not know, so the list may end up shorter than
        // uslist. Without a host nobody is added.
        const TTenroUserInfo *us = m_Host && id != me ? m_Host->get_UserInfo_InAll(id) : nullptr;
        if (us)
            add_user(*us, false);
    }
}

// ---- chat

void TFmPDGmRoomBase::add_ChatMsg(const QString &msg)
{
    // The lines come built by the main window, user text escaped there.
    WBSUtil_Chat->add_WebShowMsg(msg);
}

void TFmPDGmRoomBase::add_GmInfo_ToWeb(const QString &showmsg)
{
    // The notice text is escaped by the notice builder.
    add_ChatMsg(TKZWebMsgUtil::get_RmNtWebMsg(showmsg));
}

void TFmPDGmRoomBase::show_MustCapture()
{
    add_GmInfo_ToWeb(tenroText("MSG_PD_MUSTEAT"));
}

void TFmPDGmRoomBase::add_SysTips(TKZWebBSUtil *pane, bool &done, bool pdnotes)
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    // done belongs to the caller, so each pane can have its tips once. With the tips switched off
    // it stays false, and a call after they are switched on still shows them. Missing settings
    // count as switched on.
    if (done || (st && !st->INFO_USER_IsRmOpeTips))
        return;
    done = true;
    if (m_Host) {
        const QStringList tips = m_Host->get_SysOpeTipInfo_RmOpe();
        for (int i = 0; i < tips.size() && i < 3; ++i)
            pane->add_WebShowMsg(tips.at(i));
    }
    if (pdnotes) {
        pane->add_WebShowMsg(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_PD_ONLYRD")));
        pane->add_WebShowMsg(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_PD_MULTRD")));
    }
}

void TFmPDGmRoomBase::send_ChatMsg(const QString &msgstr)
{
    // The line comes back from the server like everybody's, built and escaped by the main window.
    TRoomChatPane::send_Filtered(UsHost.get(), get_RoomNum(), msgstr,
                                 [this](const QString &tip) { tips_Pane()->add_WebShowMsg(tip); });
}

void TFmPDGmRoomBase::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    if (text.isEmpty())
        return;
    send_ChatMsg(text);
    Edit_Chat->clear();
    Edit_Chat->setFocus();
}

void TFmPDGmRoomBase::Btn_ChatImgsClick()
{
    TSclRoomTools::pick_Face(m_Host, Btn_ChatImgs, Edit_Chat);
}

// ---- diagrams

std::unique_ptr<TKZHanvoSmcDgm> TFmPDGmRoomBase::named_Dgm(const TKZHanvoSmcDgm &dgminfo, bool lstvwlevel) const
{
    // Works on a copy, so the caller's diagram keeps its old name and level. The own user is taken
    // from the program context, others from the host's list; a sender found in neither leaves both
    // texts empty, and no stale name survives from dgminfo.
    auto d = std::make_unique<TKZHanvoSmcDgm>(dgminfo);
    const TTenroUserInfo *us = dgminfo.sdgm_usid == own_Id() ? tenroCtx().USER_INFO : nullptr;
    if (!us && m_Host)
        us = m_Host->get_UserInfo_InAll(dgminfo.sdgm_usid);
    d->sdgm_usnick = us ? us->user_nickname : QString();
    d->sdgm_uslvstr = !us          ? QString()
                      : lstvwlevel ? us->get_UsLevelStr_InLstVw(3)
                                   : TTenroUserInfo::getUserPDLevelString(us->us_pd_level);
    return d;
}

void TFmPDGmRoomBase::show_NewDgm(TKZHanvoSmcDgm *d)
{
    // Only a return of 1 brings a chat line. d is read again after the list has been given it, so
    // in that case it must still be alive.
    if (List_ShowDgm->add_SmcDgm(d) == 1)
        show_ScmInfoToWeb(*d);
}

void TFmPDGmRoomBase::show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo)
{
    WBSUtil_Chat->add_WebShowMsg(room_DgmLine(m_Host, CHSTP_PD, dgminfo));
}

void TFmPDGmRoomBase::Show_UsScmDgmDlg(const QString &scmid)
{
    const TKZHanvoSmcDgm *d = List_ShowDgm->get_SmcDgm(scmid);
    if (d && m_Host)
        m_Host->toShowStudyDlg_PD(*d, get_RoomNum(), is_CanDgmMsg);
}

// ---- layout

void TFmPDGmRoomBase::set_BtmToolsVisible(bool isvis)
{
    Pnl_Lft_BtmBase->setVisible(isvis);
    Btn_ShowTools->setToolTip(tenroText(isvis ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
    // The tool-button pictures: 1 while the tools show, 0 while they are hidden.
    const int k = isvis ? 1 : 0;
    // a picture replaces the glyph, which would be drawn over it
    if (m_Res && k < m_Res->NormToolsBtnList.size() && !m_Res->NormToolsBtnList[k].isNull()) {
        Btn_ShowTools->set_S_ShowPic(m_Res->NormToolsBtnList[k]);
        Btn_ShowTools->set_Caption(QString());
    } else
        Btn_ShowTools->set_Caption(isvis ? QStringLiteral("▾") : QStringLiteral("▴"));
}

void TFmPDGmRoomBase::set_GmUsPnlOrder()
{
    auto *col = qobject_cast<QVBoxLayout *>(Panel_GMUsBase->layout());
    if (!col)
        return;
    // With white at the bottom, black's panel goes on top. Taking both panels out leaves stretch,
    // information, stretch; inserting one at 0 and appending the other restores the five-item
    // order, whichever way they stood before, so a repeated call does no harm.
    QWidget *top = pd_Mnger()->is_WhiteDown() ? Panel_SctUser : Panel_FstUser;
    QWidget *btm = top == Panel_SctUser ? Panel_FstUser : Panel_SctUser;
    col->removeWidget(top);
    col->removeWidget(btm);
    col->insertWidget(0, top, 0, Qt::AlignRight);
    col->addWidget(btm, 0, Qt::AlignRight);
}

void TFmPDGmRoomBase::place_PlayerColumn()
{
    using namespace pdgmroombase;
    // What the board, square at nine tenths of the height, leaves over goes a third to the column.
    const int free = Pnl_Lft_TopBase->width() - kPlayerColW - kSideBarW - (Pnl_Lft_TopBase->height() / 10 * 9 + 22);
    // With an area of 1000 by 600 the board's share is 600 / 10 * 9 + 22 = 562, so 1000 - 112 - 20
    // - 562 = 306 is free and the column gets 112 + 102 = 214. In a narrow area free turns
    // negative and the column stays at 112 unless the texts need more.
    const int rule = free > 0 ? kPlayerColW + free / 3 : kPlayerColW;
    // the panels keep their 2-pixel margin in a column widened for their texts
    Panel_GMUsBase->setFixedWidth(std::max(rule, fit_PlayerPanels() + kPlayerColW - kPlayerPanelW));
}

int TFmPDGmRoomBase::fit_PlayerPanels()
{
    using namespace pdgmroombase;
    // The three panels share the width the longest name or time line needs on one line, from
    // their designed width up to a third of the width of the board's area, which leaves the board
    // its room; only a name longer than that goes on two lines.
    const int w = TTenroDrawUtil::fit_Panels({Label_LmtmInfo, Label_SctTmInfo, Label_WTName, Label_BKName},
                                             {Label_WTName, Label_BKName}, kPlayerPanelW, Pnl_Lft_TopBase->width() / 3);
    // All three get the same width, so the column's edge stays straight. A width that a panel
    // already has is no change for Qt, so the calls that arrive through eventFilter() settle.
    for (QWidget *p : {Panel_SctUser, Panel_GmInfo, Panel_FstUser})
        p->setFixedWidth(w);
    return w;
}

void TFmPDGmRoomBase::show_TimeRule()
{
    // The placeholder in the text is the literal %1%, so it is replaced as a string: with 5
    // seconds "%1% s" becomes "5 s". QString::arg() would take only the %1 and leave the second
    // percent sign behind.
    const QString lm = TTenroUtils::get_LmtmCaption(GM_RuleInfo.time_base);
    const QString sct =
        tenroText("GAME_ONESTEPADSEC") + QStringLiteral(":")
        + tenroText("GAME_TMSNDCAP").replace(QStringLiteral("%1%"), QString::number(GM_RuleInfo.time_adsec));
    if (Look.timeRulesOnPlate) {
        TTenroDrawUtil::set_TextOnPlate(Label_LmtmInfo, lm);
        TTenroDrawUtil::set_TextOnPlate(Label_SctTmInfo, sct);
    } else {
        Label_LmtmInfo->setText(lm);
        Label_SctTmInfo->setText(sct);
    }
}

QString TFmPDGmRoomBase::vs_Title(const QString &head, const QString &bknick, const QString &wtnick) const
{
    // Black is named first, although white holds the first seat. The result is added only at
    // status RMST_OVER, so GmOverRst_ShowStr need not be valid before that.
    QString t = head + bknick + QStringLiteral("【") + tenroText("CAP_BLACK") + QStringLiteral("】")
                + QStringLiteral(" VS  ") + wtnick + QStringLiteral("【") + tenroText("CAP_WHITE")
                + QStringLiteral("】   ");
    if (Status_CntGm == RMST_OVER)
        t += GmOverRst_ShowStr;
    return t;
}

bool TFmPDGmRoomBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Pnl_Lft_TopBase) {
        if (event->type() == QEvent::Resize)
            place_PlayerColumn();
        // The branches for watched widgets return false: the room only looks on, and the widget
        // still handles the event itself.
        return false;
    }
    // a label's new text asks its panel for a new layout
    if ((watched == Panel_SctUser || watched == Panel_GmInfo || watched == Panel_FstUser)
        && event->type() == QEvent::LayoutRequest) {
        place_PlayerColumn();
        return false;
    }
    if (watched == Pnl_BdBase) {
        if (event->type() == QEvent::Resize) {
            // A drag of the window brings many Resize events. They only set the flag, and the
            // board is resized once, at the next Paint, when the panel has its new size.
            Is_PanelResize = true;
        } else if (event->type() == QEvent::Paint && Is_PanelResize) {
            // Cleared before the call: should resizing the board cause another Resize of the
            // panel, that one sets the flag again and is not lost.
            Is_PanelResize = false;
            pd_Mnger()->to_ResizeBdSize();
        }
        return false;
    }
    return TTenroFrameInterface::eventFilter(watched, event);
}

// ---- moves and the game's own ends

void TFmPDGmRoomBase::doGm_GoStn_Self()
{
    TKZPDGmPlyMnger *mng = pd_Mnger();
    // The manager has passed the turn already: the seconds due at the click (a tick late on a
    // busy screen) are the mover's, not his opponent's.
    mng->Is_GmFstTurn = !mng->Is_GmFstTurn;
    clock_Stop();
    mng->Is_GmFstTurn = !mng->Is_GmFstTurn;
    // Kept until the server has the move: one lost on the way gives the clocks back.
    Clock_AtMove.keep(Own_Unconfirmed, GmTm_Fst, GmTm_Sct);
    // The manager has passed the turn: the mover is the side not to move now.
    const bool moverfst = !mng->Is_GmFstTurn;
    TKZHanvoGmTmMng &t = moverfst ? GmTm_Fst : GmTm_Sct;
    // A move in the clock's last shown second goes out with its increment too: the server, which
    // keeps the time, decides whether it came in time.
    const int32_t newtm = t.tm_remall + GM_RuleInfo.time_adsec;
    // The mover's new time is written and the opponent's clock is lit. White moving with 57
    // seconds left and 5 added gets 62; white's label is then greyed and black's enabled.
    GmTmMng_ReSetTmVal(moverfst, newtm);
    // The manager gives the move in two forms: this one is for the grid, the one asked for with
    // false goes to the server. They must not be exchanged.
    const QString smp = mng->get_LastMvPdnStr(true);
    if (!smp.isEmpty())
        TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(StGrid_Stmv, smp, true);
    // The request is chosen by the room through a member pointer. Without a request handler the
    // move stays local but is still counted as unconfirmed below.
    if (TKZPDTrsBean *b = bean())
        (b->*Sends.mvStn)(get_RoomNum(), own_Id(), newtm, mng->get_LastMvPdnStr(false));
    // Called before the counter goes up, so it is told how many own moves were already waiting
    // when this one left.
    Link_Delay.sent(Own_Unconfirmed);
    ++Own_Unconfirmed;
    // Last, so that a win or draw found by the verdict is reported after the move that caused it.
    do_Verdict();
}

void TFmPDGmRoomBase::net_OwnMoveConfirmed()
{
    // Held at zero because take_BackUnconfirmed() may have cleared the counter before a late
    // confirmation comes in.
    Own_Unconfirmed = std::max(0, Own_Unconfirmed - 1);
    Link_Delay.echoed(tenro_MsgAgeMs());
    // The opponent's turn begins when the server has the move, as it does on his screen: time his
    // clock ran while the move was on its way (a stalled link) is given back.
    TKZPDGmPlyMnger *mng = pd_Mnger();
    // The clock is corrected only when no own move is still waiting, the game is running and it is
    // the opponent's turn. In any other state the times kept at the move no longer describe the
    // running clock.
    if (Own_Unconfirmed > 0 || mng->Mng_Mode != PDMNG_GMPLAY || mng->Game_Turn || !is_SelfPlayGming())
        return;
    // Remembered before the stop, so that a clock standing for another reason, such as a
    // disconnection, is not set going here.
    const bool running = Timer_Cal->isActive();
    clock_Stop();
    if (Clock_AtMove.give_Back(mng->Is_GmFstTurn, GmTm_Fst, GmTm_Sct)) {
        GmTmMng_OnlyShow(true, mng->Is_GmFstTurn);
        GmTmMng_OnlyShow(false, !mng->Is_GmFstTurn);
    }
    if (running)
        clock_Start();
}

bool TFmPDGmRoomBase::take_BackUnconfirmed()
{
    // Read and cleared in one step, even if the method then refuses: a second call finds zero and
    // cannot take the same moves back again. The return value tells whether moves were really
    // taken back.
    const int32_t n = std::exchange(Own_Unconfirmed, 0);
    Link_Delay.forget();
    TKZPDGmPlyMnger *mng = pd_Mnger();
    if (n <= 0 || !is_SelfPlayGming() || (mng->Mng_Mode != PDMNG_GMPLAY && mng->Mng_Mode != PDMNG_GMPAUSE))
        return false;
    // The whole move comes off, every piece it took back on its square; the record and the grid
    // lose it too.
    TKZPDQiPu *qp = qp_Record();
    // Board, grid, record and turn go back together, one move at a time; if one were left out,
    // browsing by grid cell would lead to the wrong position. After one unconfirmed white move
    // Is_GmFstTurn goes from false back to true and the own player may move again. The loop also
    // ends when the board has no step left.
    for (int32_t k = 0; k < n && mng->goBack_OneStepBase(); ++k) {
        TKZPDQiPuGrid::doSGrid_DelLstPdn(StGrid_Stmv);
        if (qp)
            qp->del_LastMvDsc();
        mng->Is_GmFstTurn = !mng->Is_GmFstTurn;
        mng->Game_Turn = true;
    }
    mng->doParse_NowBd();
    mng->doDraw_NowBd();
    // The clocks stand as they stood when the move went out: without its increment, and the
    // opponent's turn never began.
    Clock_AtMove.restore(GmTm_Fst, GmTm_Sct);
    GmTmMng_OnlyShow(true, mng->Is_GmFstTurn);
    GmTmMng_OnlyShow(false, !mng->Is_GmFstTurn);
    add_GmInfo_ToWeb(tenroText("MSG_MOVENOTSENT"));
    return true;
}

void TFmPDGmRoomBase::do_Verdict(const std::function<void()> &goingOn)
{
    QString text;
    // text can be filled without the game being over, so it is shown whatever v is. Only v decides
    // how the game proceeds.
    const int32_t v = CKZPDLogicDef::get_PdnRstByBdRst(pd_Mnger()->get_NowBoardResult(text));
    if (!text.isEmpty())
        WBSUtil_Chat->add_WebShowMsg(Look.verdictAsResult && v != PDNRST_NONE ? TKZWebMsgUtil::get_GmRstNtWebMsg(text)
                                                                              : TKZWebMsgUtil::get_GmRuNtWebMsg(text));
    const int32_t seat = is_SelfIsFirst();
    if (v == PDNRST_EQ) {
        do_SfGmOver_SfSysStdOff();
    } else if (v == PDNRST_WTWIN || v == PDNRST_BKWIN) {
        // Seat 1 is white. White wins and seat 1: true == true, a win; white wins and seat 2: true
        // == false, a loss; black wins and seat 2: false == false, a win. Any seat but 1 is
        // treated as black, so the caller must be one of the two players.
        const bool won = (v == PDNRST_WTWIN) == (seat == 1);
        won ? do_SfGmOver_SfSysWin() : do_SfGmOver_SfSysLoss();
    } else {
        // Runs only when the game continues, and before the buttons and the clock, so that what
        // the callback changes is already in place for both.
        if (goingOn)
            goingOn();
        set_ButtonOpe();
        clock_Start();
    }
}

// ---- draw offers

void TFmPDGmRoomBase::apply_StdOff(TKZImgGdiBitBtn *btn, bool strict, const std::function<QString()> &note)
{
    // Disabled at once, so that a second click cannot ask again while the box is open. After a no,
    // set_ButtonOpe() decides its state anew; the early returns leave it disabled until the next
    // such call.
    btn->setEnabled(false);
    // strict is for rooms where a draw may be offered only on the own turn; it also makes the
    // answer below test for a disconnection once more.
    if (!is_SelfGmUser() || pd_Mnger()->Mng_Mode != PDMNG_GMPLAY || Timer_DisCt->isActive()
        || (strict && !pd_Mnger()->Game_Turn))
        return;
    if (AppStdOff_Count >= TTenroUtils::STDOFF_MAX) {
        add_GmInfo_ToWeb(tenroText("MSG_GMRMSTDOFFOVF"));
        return;
    }
    ask_Text(TRoomQuestions::kSelf, (note ? note() : QString()) + tenroText("MSG_ASAPPSTDOFF"),
             [strict](TFmPDGmRoomBase *rm, bool yes) {
                 // The game may have moved on while the box was open.
                 if (!yes || rm->AppStdOff_Count >= TTenroUtils::STDOFF_MAX || rm->pd_Mnger()->Mng_Mode != PDMNG_GMPLAY
                     || (strict && rm->Timer_DisCt->isActive())) {
                     rm->set_ButtonOpe();
                     return;
                 }
                 // If the clock cannot be settled the offer ends here, before the game is paused,
                 // the offer counted or anything sent.
                 if (!rm->clock_ChargeToServer())
                     return;
                 // Paused before the request goes out, so no time runs on this side while the
                 // opponent thinks it over. Only an offer that gets this far uses up one of the
                 // STDOFF_MAX; a question answered with no costs nothing.
                 rm->doGm_Pause();
                 ++rm->AppStdOff_Count;
                 if (TKZPDTrsBean *b = rm->bean())
                     (b->*rm->Sends.equApply)(rm->get_RoomNum());
                 rm->add_GmInfo_ToWeb(TTenroUtils::get_StdOffNote(rm->AppStdOff_Count));
                 rm->set_ButtonOpe();
             });
}

void TFmPDGmRoomBase::answer_StdOff(const QString &note)
{
    // The offerer's clock stands until the answer; here too, so both screens keep the same time.
    doGm_Pause();
    ask_Text(TRoomQuestions::kOpponent, note + tenroText("MSG_APPSTDOFF"), [](TFmPDGmRoomBase *rm, bool yes) {
        if (TKZPDTrsBean *b = rm->bean())
            (b->*rm->Sends.equRst)(rm->get_RoomNum(), yes);
        // Only a refusal restarts the game here. After a yes the room stays paused, since nothing
        // in this method ends the game.
        if (!yes)
            rm->continue_AfterOwnAnswer();
    });
}

// ---- disconnection

void TFmPDGmRoomBase::start_DisConnect(const QStringList &missingnicks)
{
    // Two marks are kept together: Is_InDiscont for the manager and the running Timer_DisCt, by
    // which can_CallManager() and apply_StdOff() recognise the countdown. end_DisConnect() takes
    // both back. The buttons are set last, when both are in place.
    pd_Mnger()->Is_InDiscont = true;
    clock_Stop();
    Timer_HeatBeat->stop();
    time_discont = kDisconSecs;
    for (const QString &nick : missingnicks)
        Questions->player_Gone(nick);
    for (const QString &nick : missingnicks)
        add_GmInfo_ToWeb(QStringLiteral("【 ") + nick + QStringLiteral(" 】") + tenroText("MSG_DISCONNECTSONE"));
    show_DisCnt();
    SpTm_DisCnt->show();
    Timer_DisCt->start();
    set_ButtonOpe();
}

void TFmPDGmRoomBase::show_DisCnt()
{
    SpTm_DisCnt->setText(TKZTimeShow::get_TmText(time_discont, Look.disconFields));
}

void TFmPDGmRoomBase::end_DisConnect(bool player)
{
    // The timer, the flag and Questions are put back before clock_Start() and set_ButtonOpe(), so
    // that these find the room connected again.
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    pd_Mnger()->Is_InDiscont = false;
    Questions->players_Back();
    clock_Start();
    // Only a player has a heartbeat and a game to resume. doGm_Continue() does nothing unless the
    // manager is paused, so a game that was never paused is not disturbed.
    if (player) {
        Timer_HeatBeat->start();
        doGm_Continue();
    }
    set_ButtonOpe();
}

void TFmPDGmRoomBase::do_SfGmOver_SfSysWin()
{
    // The board and clock are stopped first, then the result is claimed. Nothing here shows the
    // game as over or saves it. The two methods that follow work the same way with other requests.
    doGm_Pause();
    if (TKZPDTrsBean *b = bean())
        (b->*Sends.sfWin)(get_RoomNum());
}

void TFmPDGmRoomBase::do_SfGmOver_SfSysLoss()
{
    doGm_Pause();
    // A loss by position goes out as ruleOvf; a run-out clock has its own request, tmOvf, in
    // dts_SfGmOver_TmFw().
    if (TKZPDTrsBean *b = bean())
        (b->*Sends.ruleOvf)(get_RoomNum());
}

void TFmPDGmRoomBase::do_SfGmOver_SfSysStdOff()
{
    doGm_Pause();
    if (TKZPDTrsBean *b = bean())
        (b->*Sends.sysEql)(get_RoomNum());
}

void TFmPDGmRoomBase::dts_SfGmOver_TmFw()
{
    doGm_Pause();
    if (TKZPDTrsBean *b = bean())
        (b->*Sends.tmOvf)(get_RoomNum());
    if (IS_SDPLAY && m_Res)
        play_Wave(m_Res->WAVEHANDLE_CSPF);
}

void TFmPDGmRoomBase::dts_SfGmOver_Snd()
{
    if (!is_SelfPlayGming())
        return;
    ask_Text(TRoomQuestions::kSelf, tenroText(Look.surrenderKey), [](TFmPDGmRoomBase *rm, bool yes) {
        // Tested again because ask_Text() drops an answer only for a deleted room or a new game. A
        // game that ended while the box was open would otherwise still be resigned.
        if (yes && rm->is_SelfPlayGming())
            rm->do_SfGmOver_SelfSurnd();
    });
}

void TFmPDGmRoomBase::do_SfGmOver_SelfSurnd()
{
    // The board takes no more moves, but the clock runs on to the server's word of the end, on
    // which every screen stops it.
    if (pd_Mnger()->Mng_Mode == PDMNG_GMPLAY) {
        // The manager is paused directly, as doGm_Pause() would stop the clock too. Leaving
        // PDMNG_GMPLAY is also what keeps clock_Tick() from reporting a run-out after the
        // resignation.
        pd_Mnger()->game_Pause();
        set_ButtonOpe();
    }
    // After the buttons are set again: one resignation is enough.
    Btn_ToLoss->setEnabled(false);
    if (TKZPDTrsBean *b = bean())
        (b->*Sends.surnd)(get_RoomNum());
}

void TFmPDGmRoomBase::doGm_Pause()
{
    // Does nothing unless the game is running, so callers may pause without asking, for example to
    // report a result while a draw offer has already stopped the game.
    if (pd_Mnger()->Mng_Mode != PDMNG_GMPLAY)
        return;
    clock_Stop();
    pd_Mnger()->game_Pause();
    set_ButtonOpe();
}

void TFmPDGmRoomBase::doGm_Continue()
{
    if (pd_Mnger()->Mng_Mode != PDMNG_GMPAUSE)
        return;
    pd_Mnger()->game_Continue();
    clock_Start();
    set_ButtonOpe();
}

void TFmPDGmRoomBase::continue_AfterOwnAnswer()
{
    // Unlike doGm_Continue(), this one also asks Questions whether the clocks may run and stays
    // paused if not. It then uses the clock start meant for the time after an own answer.
    if (pd_Mnger()->Mng_Mode != PDMNG_GMPAUSE || !Questions->may_RunClocks())
        return;
    pd_Mnger()->game_Continue();
    clock_StartAfterOwnAnswer();
    set_ButtonOpe();
}

// ---- clocks

void TFmPDGmRoomBase::clock_Tick()
{
    const bool fst = pd_Mnger()->Is_GmFstTurn;
    TKZHanvoGmTmMng &t = fst ? GmTm_Fst : GmTm_Sct;
    // Zero still passes this test: at 1 left a tick shows 0, the next one makes it -1, still shown
    // as zero and without a sound, and only the tick after that stops the clock and reports. The
    // owner's last second is thus never cut short.
    if (t.tm_remall >= 0) {
        --t.tm_remall;
        if (t.tm_remall < 60)
            GmTmMng_SctSound(t.tm_remall);
        GmTmMng_OnlyShow(fst, true);
        return;
    }
    // Run out: the clock stops; only the owner of that clock reports it.
    clock_Stop();
    // Depending on the room, the own seat is read from the board manager or from the room itself.
    // It is compared with 1 for the first clock and 2 for the second, so a watcher matches
    // neither.
    const int32_t own = Look.runOutByBoardSeat ? pd_Mnger()->UsTp_Self : is_SelfIsFirst();
    // After his resignation the own clock runs to the server's word, but claims nothing.
    if (own == (fst ? 1 : 2) && is_SelfPlayGming() && pd_Mnger()->Mng_Mode == PDMNG_GMPLAY)
        dts_SfGmOver_TmFw();
}

void TFmPDGmRoomBase::play_Wave(const QByteArray &wave)
{
    if (m_BdHost && !wave.isEmpty())
        m_BdHost->play_PDSound(wave);
}

void TFmPDGmRoomBase::GmTmMng_OnlyShow(bool isfst, bool isenb)
{
    const TKZHanvoGmTmMng &t = isfst ? GmTm_Fst : GmTm_Sct;
    QLabel *l = isfst ? SpTm_Wt_AllTm : SpTm_BK_AllTm;
    // One switch for each clock, index 0 for the first seat. With two fields 12 seconds read
    // "00:12" and 9 read "9"; if a move then adds 5, the clock reads "14" and not "00:14", because
    // nothing here sets the switch back.
    bool &onefield = Clock_OneField[isfst ? 0 : 1];
    // Under ten seconds the running clock shows the seconds alone, for the rest of the room's life.
    if (isenb && t.tm_remall <= 9 && (t.tm_remall >= 0 || Look.overtimeOneField))
        onefield = true;
    TTenroDrawUtil::show_ClockAlarm(l, onefield);
    l->setText(pdgmroombase::clock_Text(t.tm_remall, onefield ? 1 : Look.clockFields));
    l->setEnabled(isenb);
}

void TFmPDGmRoomBase::GmTmMng_ReSetTmVal(bool isfst, int32_t rmtm)
{
    (isfst ? GmTm_Fst : GmTm_Sct).tm_remall = rmtm;
    // The clock that was just set is greyed and the other one lit, so calling this also shows the
    // turn as passed. To change a time without that, use GmTmMng_OnlyShow().
    GmTmMng_OnlyShow(true, !isfst);
    GmTmMng_OnlyShow(false, isfst);
}

void TFmPDGmRoomBase::GmTmMng_SctSound(int32_t scnd)
{
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    if ((st && st->INFO_CLOSESNDSD) || !IS_SDPLAY || !m_Res)
        return;
    if (const QByteArray *w = pdgmroombase::voice_Call(*m_Res, scnd))
        play_Wave(*w);
}

void TFmPDGmRoomBase::Timer_HeatBeatTimer()
{
    // Only seats 1 and 2 send a heartbeat, each with its own remaining seconds; a watcher sends
    // nothing.
    const int32_t seat = is_SelfIsFirst();
    if ((seat == 1 || seat == 2) && m_Host)
        m_Host->dts_SdHrtBeatWithGmPlay(get_RoomNum(), (seat == 1 ? GmTm_Fst : GmTm_Sct).tm_remall, 1);
}

// ---- the end of a game

int32_t TFmPDGmRoomBase::get_GameOverFlashId(const QString &winscr) const
{
    // The ids depend on who is looking. A white win gives 4 to the black player and 2 to everybody
    // else, watchers included; a black win gives 5 to the white player and 1 to the rest. A draw
    // is 7 for all, and -1 means that there is no result to show.
    const int32_t seat = is_SelfIsFirst();
    switch (TKZPDQiPu::get_GameOverItval(winscr)) {
    case PDNRST_EQ: return 7;
    case PDNRST_WTWIN: return seat == 2 ? 4 : 2;
    case PDNRST_BKWIN: return seat == 1 ? 5 : 1;
    default: return -1;
    }
}

void TFmPDGmRoomBase::doSet_UsIf_GmRst(const QString &winscr)
{
    const int32_t code = TKZPDQiPu::get_GameOverItval(winscr);
    if (code == PDNRST_WTWIN) {
        Img_RstF_WT->show();
        SpTm_Wt_AllTm->hide();
    } else if (code == PDNRST_BKWIN) {
        Img_RstF_BK->show();
        SpTm_BK_AllTm->hide();
    } else {
        // Any code other than the two wins ends up here, so a game without a result also gets a
        // picture, a different one from a draw. The countdown is hidden because it shares this
        // panel with the picture.
        if (m_Res)
            Img_RstF_EQ->setPixmap(QPixmap::fromImage(code == PDNRST_EQ ? m_Res->SGmRstPng_S : m_Res->SGmRstPng_N));
        Img_RstF_EQ->show();
        SpTm_DisCnt->hide();
    }
}

void TFmPDGmRoomBase::do_Save_GmQp(const QString &winscr)
{
    TKZPDQiPu *qp = qp_Record();
    if (!qp || !m_Host)
        return;
    // The result is written into the record before it is saved; saved the other way round, the
    // file would lack it.
    set_QPProp(TKZPDQiPu::get_GameOverItval(winscr));
    // A named object, so that it lives to the end of the method and the room number covers the
    // save in the next line.
    const TRecordRoomScope scope(get_RoomNum());
    m_Host->save_PDRecord(*qp);
}

// ---- browsing

void TFmPDGmRoomBase::select_GridCell(int32_t col, int32_t row)
{
    // Column first here, while Qt's call below wants the row first. Values outside the grid, among
    // them the -1 for "no cell", leave the selection as it is.
    if (col < 0 || row < 0 || row >= StGrid_Stmv->rowCount() || col >= StGrid_Stmv->columnCount())
        return;
    StGrid_Stmv->setCurrentCell(row, col);
}

void TFmPDGmRoomBase::select_MoveCell(int32_t stidx)
{
    // Start at -1, so that an index for which no cell is filled in selects nothing.
    int32_t col = -1, row = -1;
    TKZPDQiPuGrid::get_GridColRow(stidx, qp_Record(), col, row);
    select_GridCell(col, row);
}

void TFmPDGmRoomBase::do_QPShow_FNowIdx()
{
    select_MoveCell(pd_Mnger()->qp_now_stidx);
}

bool TFmPDGmRoomBase::goQP_Start()
{
    // The board moves first and the grid follows only if it did; on false the selection stays with
    // the position still shown. The other goQP methods keep the same order.
    if (!pd_Mnger()->goGmQP_Start())
        return false;
    // The start position belongs to no move, so its cell is given directly and not looked up from
    // an index.
    select_GridCell(0, 0);
    return true;
}

bool TFmPDGmRoomBase::goQP_Pres()
{
    if (!pd_Mnger()->goGmQP_Pres())
        return false;
    do_QPShow_FNowIdx();
    return true;
}

bool TFmPDGmRoomBase::goQP_Next()
{
    if (!pd_Mnger()->goGmQP_Next())
        return false;
    do_QPShow_FNowIdx();
    return true;
}

bool TFmPDGmRoomBase::goQP_End()
{
    if (!pd_Mnger()->goGmQP_End())
        return false;
    do_QPShow_FNowIdx();
    return true;
}

bool TFmPDGmRoomBase::goQP_Jump(int32_t jmpto)
{
    if (!pd_Mnger()->goGmQP_Jump(jmpto))
        return false;
    do_QPShow_FNowIdx();
    return true;
}

void TFmPDGmRoomBase::StGrid_StmvCellPress(int32_t row, int32_t col)
{
    auto cell = [this](int32_t c, int32_t r) {
        const QTableWidgetItem *it = StGrid_Stmv->item(r, c);
        return it ? it->text() : QString();
    };
    // The first cell must read "1", which shows that the grid holds a numbered move list; an empty
    // grid, or one with other content, ignores the press. Column 0 holds the number, 1 and 2 the
    // moves of the pair.
    if (StGrid_Stmv->rowCount() < 1 || cell(0, 0) != QLatin1String("1") || row < 0 || col < 0
        || row >= StGrid_Stmv->rowCount() || col > 2)
        return;
    int32_t c = col, r = row;
    const QString hit = cell(col, row);
    // "..." stands where a pair has no first move. There is nothing to jump to, so the press
    // counts as one on the top left cell.
    if (hit == QLatin1String("...")) {
        c = 0;
        r = 0;
    } else if (hit.isEmpty() && col == 2) {
        // An empty second cell means that the pair has only its first move: in a last row "3",
        // "a", "" a press on the right-hand cell goes to "a".
        c = 1;
    } else if (!hit.isEmpty() && col == 0) {
        // A press on the number means the pair's first move. If that cell holds "...", it leads to
        // the top left cell, as a direct press on the dots does.
        c = 1;
        if (cell(1, row) == QLatin1String("...")) {
            c = 0;
            r = 0;
        }
    }
    select_GridCell(c, r);
    // Looked up with the corrected cell, not the one pressed. A negative index means no position
    // to show: the cell stays selected and the board does not move.
    const int32_t idx = TKZPDQiPuGrid::get_GridSelIdx(c, r, qp_Record());
    if (idx >= 0)
        goQP_Jump(idx);
}
