/*
 * Sets up the room's widgets, menus and timers, then answers who plays, which chat pane gets a
 * line and which menu items a user sees. The two seats keep their pairing order in GmUserObj_Fst
 * and GmUserObj_Sct, and User1_IsFst turns them into movers through fst_Id and sct_Id, on which
 * the menu and chat rules lean. Status_CntGm decides whether chat is filtered and whether a
 * judgement is passed on. The running clock rests on Cal_Count, with Timer_Cal as its wake-up, and
 * both ticks and stops charge time through clock_Charge.
 */
#include "CFmPDQXCntGmRm.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZPDCntGmPlyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDTrsBean.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "IPDCntGmRoomHost.h"
#include "IPDPlayRoomHost.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// The contest room's frame, slots, users, menus, the two chat panes and diagrams; the game flow
// is in CFmPDQXCntGmRm_Game.cpp, disconnection, the end, the title and closing in
// CFmPDQXCntGmRm_End.cpp. What it shares with the play room is TFmPDGmRoomBase.

namespace pdcntgmrm {
// The entries are matched to the fields of TGmSends by position, so their order here must follow
// that type.
const TFmPDGmRoomBase::TGmSends kSends = {&TKZPDTrsBean::dSnd_QXPDGm_GmMvStn,   &TKZPDTrsBean::dSnd_QXPDGm_SfWin,
                                          &TKZPDTrsBean::dSnd_QXPDGm_RuleOVF,   &TKZPDTrsBean::dSnd_QXPDGm_SysRuEql,
                                          &TKZPDTrsBean::dSnd_QXPDGm_TmOVF,     &TKZPDTrsBean::dSnd_QXPDGm_Surnd,
                                          &TKZPDTrsBean::dSnd_QXPDGm_EquApplay, &TKZPDTrsBean::dSnd_QXPDGm_EquRst};

// The ready count-down's width over a board panel wide enough.
constexpr int kReadyW = 487;

// A free function because its result is an argument of the base constructor, at which point no
// member of the room exists yet.
TFmPDGmRoomBase::TLook look()
{
    TFmPDGmRoomBase::TLook l;
    l.faceSize = 64;
    l.trsBoardSwapsPanels = false;
    l.roomNumMutesChat = true;
    l.overtimeOneField = true;
    l.disconFields = 3;
    l.timeRulesOnPlate = true;
    l.runOutByBoardSeat = false;
    l.verdictAsResult = false;
    l.surrenderKey = "MSG_QXCNTACQSURRD";
    return l;
}
} // namespace pdcntgmrm

// The order of the steps matters: the frame comes first because the later lines use its widgets,
// and the pictures, buttons and tips come last because they need the panes, menus and game
// manager. cnthost may be null, and the methods here that use it test for that.
TFmPDQXCntGmRm::TFmPDQXCntGmRm(QWidget *aowner, IPDPlayRoomHost *host, IPDCntGmRoomHost *cnthost, IPDBoardHost *bdhost,
                               TTenroResourceMIX *resmix)
    : TFmPDGmRoomBase(aowner, host, bdhost, resmix, pdcntgmrm::look(), pdcntgmrm::kSends), m_CntHost(cnthost)
{
    setObjectName(QStringLiteral("TFmPDQXCntGmRm"));
    // Both callbacks must have run by the time build_Frame returns: Wbw_GmChat and Btn_ToStdOff
    // start as null and are used further down for the chat pane and the click connection.
    build_Frame(
        [this](QWidget *parent, QHBoxLayout *gm) {
            auto button = [parent](const char *name, const char *key) {
                TKZImgGdiBitBtn *b = crt_Button(parent, name, tenroText(key));
                b->setMinimumSize(128, 28);
                return b;
            };
            Btn_ToStdOff = button("Btn_ToStdOff", "CAP_STANDOFF");
            Btn_ToLoss = button("Btn_ToLoss", "CAP_TOLOSS");
            for (TKZImgGdiBitBtn *b : {Btn_ToStdOff, Btn_ToLoss})
                gm->addWidget(b);
        },
        [this](QWidget *parent, QVBoxLayout *right) {
            // The players' pane: during the game the players read only each other and the managers.
            Wbw_GmChat = new QTextBrowser(parent);
            Wbw_GmChat->setObjectName(QStringLiteral("Wbw_GmChat"));
            right->addWidget(Wbw_GmChat, 3);
        });
    SpTm_DisCnt->setAlignment(Qt::AlignCenter);
    StGrid_Stmv->setMinimumHeight(80);
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    Btn_TrsBoard->setToolTip(tenroText("HINT_TRSBOARD"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    // The ready count-down lies over the board.
    Pnl_GmReady = new QWidget(Pnl_BdBase);
    Pnl_GmReady->setObjectName(QStringLiteral("Pnl_GmReady"));
    Pnl_GmReady->setAutoFillBackground(true);
    // The panel is in no layout, so its size and place are set by hand. The width is a starting
    // value that place_ReadyPanel narrows when needed, while the height of 122 is carried along.
    Pnl_GmReady->resize(pdcntgmrm::kReadyW, 122);
    auto *rdy = new QVBoxLayout(Pnl_GmReady);
    Lbl_RdyGm = new QLabel(tenroText("QXGM_GMPYVSRDY"), Pnl_GmReady);
    Lbl_RdyGm->setObjectName(QStringLiteral("Lbl_RdyGm"));
    // Plain text keeps Qt from reading markup into whatever is shown here, and the same goes for
    // the count-down label.
    Lbl_RdyGm->setTextFormat(Qt::PlainText);
    Lbl_RdyGm->setAlignment(Qt::AlignCenter);
    STmShow_GmReady = new QLabel(Pnl_GmReady);
    STmShow_GmReady->setObjectName(QStringLiteral("STmShow_GmReady"));
    STmShow_GmReady->setTextFormat(Qt::PlainText);
    STmShow_GmReady->setAlignment(Qt::AlignCenter);
    QFont rf = STmShow_GmReady->font();
    rf.setPointSize(rf.pointSize() + 10);
    rf.setBold(true);
    STmShow_GmReady->setFont(rf);
    rdy->addWidget(Lbl_RdyGm);
    rdy->addWidget(STmShow_GmReady);
    Pnl_GmReady->hide();
    WBSUtil_GmUser = crt_ChatPane(Wbw_GmChat);
    connect(Btn_ToStdOff, &TKZImgGdiBitBtn::clicked, this, [this] { doGm_GmToEq_Apply(); });

    // pd_Mnger() returns null until this line has run, so nothing before it may count on the game
    // manager.
    PdCtrl_Mnger = std::make_unique<TKZPDCntGmPlyMnger>(Pnl_BdBase, resmix, bdhost, this);
    List_ShowDgm = std::make_unique<TKZmcDgmListMng>();
    build_Menus();
    // Installed after Pnl_GmReady exists, since a resize of the board panel leads to
    // place_ReadyPanel, which uses that pointer untested.
    Pnl_BdBase->installEventFilter(this);
    ini_Timers(false);
    // Created stopped; the constructor sets the one-second interval and the handler but doesn't
    // start the count-down.
    Timer_GmReady = new QTimer(this);
    Timer_GmReady->setInterval(1000);
    connect(Timer_GmReady, &QTimer::timeout, this, [this] { Timer_GmReadyTimer(); });
    set_BtmToolsVisible(true);
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    setSkin_IsLkOn(true);
    ini_Pictures();
    // Without resources the face labels stay as they are. With them, both sides get the same
    // picture at this stage.
    if (m_Res) {
        const QImage face = m_Res->get_UsFace();
        Image_WTFace->setPixmap(QPixmap::fromImage(face));
        Image_BKFace->setPixmap(QPixmap::fromImage(face));
    }
    skin_Buttons({Btn_RExtRoom}, {Btn_ToStdOff, Btn_RMenu, Btn_RStudy});
    hide_Results();
    set_ButtonOpe();
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
    set_CanChat(true);
    add_SysTipsOnce(false);
    add_SysTipsOnce(true);
}

// Defaulted here and not in the header, because the header only forward-declares
// TKZPDCntGmPlyMnger and unique_ptr needs the full type to delete it.
TFmPDQXCntGmRm::~TFmPDQXCntGmRm() = default;

void TFmPDQXCntGmRm::build_Menus()
{
    crt_UserMenu({TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::Separator, TRoomUserMenu::UsAddFd,
                  TRoomUserMenu::UsSetPris, TRoomUserMenu::Separator, TRoomUserMenu::SdMsg, TRoomUserMenu::Separator,
                  TRoomUserMenu::TrsMoney, TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm,
                  TRoomUserMenu::MngTickOffPtFm});
    // Judgement codes: 1 the first mover wins, 2 he loses, 3 draw.
    build_RoomMenu({&Menu_MngJdgFstWin, "MENU_JDGWTWIN", 1}, {&Menu_MngJdgFstLoss, "MENU_JDGBKWIN", 2},
                   [this](int32_t code) {
                       // Tested at the click and not when the menu opens, as the game may end in
                       // between. In any other status the choice is dropped silently.
                       if (m_CntHost && Status_CntGm == RMST_PLAYING)
                           m_CntHost->dts_QXCTGM_JdgResult(get_RoomNum(), code);
                   });
}

// ---- helpers

TKZPDGmPlyMnger *TFmPDQXCntGmRm::pd_Mnger() const
{
    return PdCtrl_Mnger.get();
}

void TFmPDQXCntGmRm::clock_Start()
{
    // From the message's arrival, as on the other screens: a busy screen starts no later.
    Cal_Count.start(tenro_MsgAgeMs());
    // The timer merely wakes the room up. How much time is owed comes from Cal_Count, so late
    // ticks lose no seconds.
    Timer_Cal->start();
}

void TFmPDQXCntGmRm::clock_Stop()
{
    // Every screen stands at the whole seconds that passed to the same message, however late
    // its ticks.
    if (Timer_Cal->isActive())
        clock_Charge(tenro_MsgAgeMs());
    // Must stay after the charge: clock_Charge loops only while Timer_Cal is active, so stopping
    // first would lose the last seconds. A second call finds the timer inactive and charges
    // nothing.
    Timer_Cal->stop();
}

void TFmPDQXCntGmRm::Timer_CalTimer()
{
    clock_Charge(0);
}

void TFmPDQXCntGmRm::clock_Charge(int64_t ageMs)
{
    // Every whole second since the clock started, however late the tick; a game ended on the way
    // charges no more.
    const int32_t serial = Gm_Serial;
    // take_Due is asked once, before the loop. If it gives 3 and the first tick stops the timer,
    // the other two seconds are not charged.
    for (int64_t n = Cal_Count.take_Due(ageMs); n > 0 && Timer_Cal->isActive() && serial == Gm_Serial; --n)
        clock_Tick();
}

// Searches the seats as paired, whoever moves first. An id that belongs to neither player gives an
// empty string.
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
    // For an id of neither player the brackets still appear, with just the two spaces between
    // them.
    return QStringLiteral("【 ") + nick_Of(usid) + QStringLiteral(" 】");
}

QString TFmPDQXCntGmRm::chat_Text(bool gmpane) const
{
    return (gmpane ? Wbw_GmChat : Wbw_LkOnChat)->toPlainText();
}

// ---- room slots

void TFmPDQXCntGmRm::reset_WebFont()
{
    WBSUtil_Chat->reset_WebFont();
    WBSUtil_GmUser->reset_WebFont();
}

// ---- queries

QString TFmPDQXCntGmRm::fst_Id() const
{
    // With User1_IsFst false, user 2 moves first and the id comes from GmUserObj_Sct. An unfilled
    // seat gives an empty id, which callers must not take for a match. sct_Id is the mirror image.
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

// Returns 1 for the first mover, 2 for the second and -1 for everyone else.
int32_t TFmPDQXCntGmRm::is_SelfIsFirst() const
{
    const QString me = own_Id();
    // This test has to come first: fst_Id() is empty while its seat is unfilled, so an empty own
    // id would compare equal and be reported as the first mover.
    if (me.isEmpty())
        return -1;
    if (me == fst_Id())
        return 1;
    if (me == sct_Id())
        return 2;
    return -1;
}

bool TFmPDQXCntGmRm::can_CntinBet() const
{
    if (Status_CntGm == RMST_OVER)
        return false;
    const qsizetype n = qp_Record() ? qp_Record()->stone_id.size() : 0;
    // Both limits are inclusive and differ by role. With 21 stones on record a player gets false
    // while an onlooker still gets true, up to 50. A room without a record counts as 0 stones.
    return n <= (is_SelfGmUser() ? 20 : 50);
}

// ---- users

void TFmPDQXCntGmRm::add_userList(const QStringList &uslist)
{
    add_RoomUsers(uslist);
    doUs_LstVw_ReDrawAll(LstVw_UsList);
}

// ---- chat panes

void TFmPDQXCntGmRm::add_ChatMsg(const QString &msg)
{
    // Goes to both panes whatever the game status, unlike the users' lines in dts_RecChatMsg.
    WBSUtil_Chat->add_WebShowMsg(msg);
    WBSUtil_GmUser->add_WebShowMsg(msg);
}

// Each pane has its own flag, so tips already added to one don't hold back those of the other.
void TFmPDQXCntGmRm::add_SysTipsOnce(bool gmpane)
{
    // The draughts notes go to the players' pane only.
    if (gmpane)
        add_SysTips(WBSUtil_GmUser, is_AddSystpInfo_GmUser, true);
    else
        add_SysTips(WBSUtil_Chat, is_AddSystpInfo, false);
}

void TFmPDQXCntGmRm::dts_RecChatMsg(const QString &userid, const QString &msg)
{
    if (!m_CntHost)
        return;
    const QString line = m_CntHost->get_ShowChatMsg_New(userid, msg);
    // An empty line from the host means there is nothing to show, and neither pane is touched.
    if (line.isEmpty())
        return;
    WBSUtil_Chat->add_WebShowMsg(line);
    if (Status_CntGm != RMST_PLAYING) {
        WBSUtil_GmUser->add_WebShowMsg(line);
        return;
    }
    // During the game the players read only each other and the contest's managers.
    const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(userid) : nullptr;
    // A sender the host doesn't know has no manager rights here, so during play such a line stays
    // in WBSUtil_Chat unless the id is a player's.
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
    // Same routing as for typed text. fst_Id() and sct_Id() together name the same two seats
    // whichever way User1_IsFst stands.
    if (Status_CntGm != RMST_PLAYING || userid == fst_Id() || userid == sct_Id() || (us && us->ustype_CanMnyQXCntRm()))
        WBSUtil_GmUser->add_WebShowMsg(line);
}

TKZWebBSUtil *TFmPDQXCntGmRm::tips_Pane() const
{
    return RmTp_IsLkON ? WBSUtil_Chat : WBSUtil_GmUser;
}

// ---- diagrams

void TFmPDQXCntGmRm::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    auto d = named_Dgm(dgminfo, false);
    show_NewDgm(d.get());
}

// ---- menus

void TFmPDQXCntGmRm::ini_UserMenu()
{
    const QString usid = USID_SHOW;
    // This room shows or hides its items; a shown one is usable.
    UsMenu->reset(usid);
    for (QAction *a : {MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney}) {
        a->setVisible(false);
        a->setEnabled(true);
    }
    if (usid.isEmpty())
        return;
    if (usid == own_Id()) {
        MenuUs_Usinfo->setVisible(true);
        return;
    }
    // A user the host can't find gets none of the five items hidden above.
    const TTenroUserInfo *su = m_Host ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    if (!su)
        return;
    MenuUs_Usinfo->setVisible(true);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool imng = me && me->ustype_CanMnyQXCntRm();
    // A manager is offered a message only, whoever opens the menu.
    if (su->ustype_CanMnyQXCntRm()) {
        MenuUs_SdMsg->setVisible(true);
        return;
    }
    if (imng) {
        // The moderator's items are a platform manager's alone, a contest manager has none.
        UsMenu->show_Mng(me->ustype_IsNormMng());
        // The players are never put out of their own game.
        const bool player = usid == fst_Id() || usid == sct_Id();
        MenuUsMNG_FBTRmEnter->setEnabled(!player);
        MenuUsMNG_FBTPTCom->setEnabled(!player);
        MenuUs_SdMsg->setVisible(true);
        return;
    }
    // m_Host needs no test at this point, since su was obtained through it. Users in this list
    // keep the information item alone of the five.
    if (m_Host->is_UserInList(2, usid))
        return;
    for (QAction *a : {MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
        a->setVisible(true);
    MenuUs_PlayApply->setEnabled(su->is_CanInvatedGm(3));
}

bool TFmPDQXCntGmRm::allow_UserMenuItem(TRoomUserMenu::Item it, const QString &usid)
{
    // The players are never put out of their own game, whatever the menu showed.
    const bool kick = it == TRoomUserMenu::MngTickOffRm || it == TRoomUserMenu::MngTickOffPtFm;
    // Checked when an item is chosen, because the seats may have been filled after the menu was
    // built. Items other than the two removals pass for every user.
    return !kick || (usid != fst_Id() && usid != sct_Id());
}

bool TFmPDQXCntGmRm::ini_MngMenu()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool mng = me && me->ustype_CanMnyQXCntRm();
    Menu_CallMng->menuAction()->setVisible(!mng);
    // A manager sees the judgement menu during play and others see the call menu, so the two never
    // show together. A manager outside a running game has neither, and the method returns false.
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && Status_CntGm == RMST_PLAYING);
    return Menu_CallMng->menuAction()->isVisible() || Menu_MngJdgGmRes->menuAction()->isVisible();
}

// ---- layout

bool TFmPDQXCntGmRm::eventFilter(QObject *watched, QEvent *event)
{
    // Qt delivers the resize event after the panel has its new geometry, so place_ReadyPanel can
    // read the size directly. The event still goes on to the base and isn't swallowed.
    if (watched == Pnl_BdBase && event->type() == QEvent::Resize)
        place_ReadyPanel();
    return TFmPDGmRoomBase::eventFilter(watched, event);
}

void TFmPDQXCntGmRm::place_ReadyPanel()
{
    // centred over the board, no wider than a narrow board panel
    Pnl_GmReady->resize(std::min(pdcntgmrm::kReadyW, Pnl_BdBase->width()), Pnl_GmReady->height());
    // Runs after the resize because it uses the new width. On an 800 by 600 board the 487 by 122
    // panel lands at 156, 239; on one 300 wide it shrinks to 300 and starts at 0. The height isn't
    // limited, so on a board lower than the panel the top becomes negative.
    Pnl_GmReady->move((Pnl_BdBase->width() - Pnl_GmReady->width()) / 2,
                      (Pnl_BdBase->height() - Pnl_GmReady->height()) / 2);
}
