/*
 * Assembles the chess play room around its board: widgets, timers, chat, user list and menus, and
 * answers the main window's calls about users and settings. Most actions go out through m_Host,
 * and most paths check it for null first. USER_ROOM and USER_CHALLENGER hold the two players, and
 * whether the own user is owner, player or watcher is worked out from their ids on each call.
 * Diagrams that arrive during a game wait in List_HdDgm until refresh_UsScmDgm() releases them.
 * The constructor must build the controls before the board, the menus and the chat permission,
 * which all use them.
 */
#include "CFrameICHSPlayRoom.h"

#include "CGoRoomParts.h"
#include "CKZImgGdiBitBtn.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZICBoard.h"
#include "CKZICQiPu.h"

#include "CKZICGMPlayMng.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "IRoomUsersChatHost.h"
#include "CSclRoomTools.h"
#include "IICPlayRoomHost.h"

#include "CKZIChsTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QColor>
#include <QCursor>
#include <QTreeWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

// The room's frame, its slots, users and chat; the game flow is in CFrameICHSPlayRoom_Game.cpp,
// watching and the review in CFrameICHSPlayRoom_Review.cpp.

using namespace IChsRm;

TFrameICHSPlayRoom::TFrameICHSPlayRoom(QWidget *aowner, IICPlayRoomHost *host, IICBoardHost *bdhost,
                                       TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), m_BdHost(bdhost), m_Host(host), m_Res(resmix)
{
    setObjectName(QStringLiteral("TFrameICHSPlayRoom"));
    Questions = new TRoomQuestions(this);
    setFont(tenroUi().SFT_NORM); // labels, lists and edits: the main window's own font is the large one
    // A gone user's nickname keeps its colour; his other cells turn grey.
    UsLst_GreyNick = false;
    Sort_FQ = true;
    build_Controls();
    // The board needs Panel_LeftTopBase, so build_Controls() has to come first. Handlers connected
    // there may mention Mng_GamePlay, because they run only on later clicks.
    Mng_GamePlay = std::make_unique<TKZICGMPlayMng>(Panel_LeftTopBase, resmix, bdhost);
    Mng_GamePlay->Mng_Mode = TKZICGMPlayMng::MD_NONE;
    Mng_GamePlay->ini_Board();
    List_ShowDgm = std::make_unique<TKZmcDgmListMng>();
    // Connects Btn_RMenu and ListView_User, which build_Controls() has made by now.
    build_UserMenu();
    set_BtnSkins();
    // The three timers are only prepared here, and none is started by the constructor.
    Timer_Cal = new QTimer(this);
    Timer_Cal->setInterval(1000);
    // Qt's default coarse timers may be up to 5 percent off, about 50 ms for this interval; a
    // clock shown in seconds would tick unevenly.
    Timer_Cal->setTimerType(Qt::PreciseTimer);
    connect(Timer_Cal, &QTimer::timeout, this, [this] { Timer_CalTimer(); });
    Timer_DisCt = new QTimer(this);
    Timer_DisCt->setInterval(1000);
    connect(Timer_DisCt, &QTimer::timeout, this, [this] { Timer_DisCtTimer(); });
    Timer_HeatBeat = new QTimer(this);
    // Thirty seconds. del_user() stops this timer as soon as either player leaves.
    Timer_HeatBeat->setInterval(30000);
    connect(Timer_HeatBeat, &QTimer::timeout, this, [this] { Timer_HeatBeatTimer(); });
    set_ButtonOpe();
    // Everybody in the room finds himself in its user list, a watcher too.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
    set_CanChat(true);
    add_SysOpeTips();
}

TFrameICHSPlayRoom::~TFrameICHSPlayRoom() = default;

void TFrameICHSPlayRoom::set_CanChat(bool canchat)
{
    // The caller's wish is only half of it: the host's general permission must hold as well.
    // Without a host the wish alone decides.
    const bool can = canchat && (!m_Host || m_Host->IS_CanChatAll());
    // Creation and every later call set the permission; only a change is told.
    const bool same = Chat_Told && can == is_CanChatMsg;
    Chat_Told = true;
    // One permission covers both chat lines and posting diagrams; the study window receives
    // is_CanDgmMsg from here.
    is_CanChatMsg = is_CanDgmMsg = can;
    Edit_Chat->setEnabled(can);
    Btn_PreChatMsg->setEnabled(can);
    Btn_ChatImgs->setEnabled(can);
    if (!same)
        add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(
            tenroText("CAP_SYSTIPSHEAD"), tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFrameICHSPlayRoom::reset_WebFont()
{
    SWeb_ChatInfo->reset_WebFont();
}

void TFrameICHSPlayRoom::build_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    // Has to run before the rest: Panel_LeftBase is used right after it, and Btn_RExtRoom and the
    // review buttons connected further down are not created in this method.
    build_LeftSide();
    lay->addWidget(Panel_LeftBase, 3);

    auto *right = new QVBoxLayout;
    Memo_ResultInfo = new QTextEdit(this);
    Memo_ResultInfo->setReadOnly(true);
    right->addWidget(Memo_ResultInfo, 1);
    ListView_User = new QTreeWidget(this);
    ListView_User->setObjectName(QStringLiteral("ListView_User"));
    ListView_User->setRootIsDecorated(false);
    ListView_User->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView_User->setEditTriggers(QAbstractItemView::NoEditTriggers);
    doUs_LstVw_IniAllColumns(ListView_User);
    right->addWidget(ListView_User, 1);
    GoRoomParts::add_BetPanel(this, right, Split_Bet, Panel_Bet);
    // Takes the two widgets that add_BetPanel() has just filled in, so the two calls cannot be
    // swapped.
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Web_Chat = new QTextBrowser(this);
    right->addWidget(Web_Chat, 1);
    auto *chatline = new QHBoxLayout;
    Btn_PreChatMsg = crt_Btn(this, "PRECHAT_TITLE");
    Btn_PreChatMsg->setObjectName(QStringLiteral("Btn_PreChatMsg"));
    Edit_Chat = new QLineEdit(this);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    // The line edit itself stops input at 100 characters, including pasted text.
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = new TKZImgGdiBitBtn(this);
    Btn_ChatImgs->setObjectName(QStringLiteral("Btn_ChatImgs"));
    Btn_ChatImgs->setFixedSize(22, 22);
    chatline->addWidget(Btn_PreChatMsg);
    chatline->addWidget(Edit_Chat, 1);
    chatline->addWidget(Btn_ChatImgs);
    right->addLayout(chatline);
    // The pane reports its links to the room only: the room decides what a click means.
    crt_UserMenu();
    // Takes UsHost and UsMenu, so crt_UserMenu() must have run. The pane gets a bare pointer to
    // UsHost, which the room keeps owning; replacing UsHost later would leave the pane with a dead
    // one.
    ChatPane = new TRoomChatPane(this, Web_Chat, UsHost.get(), UsMenu);
    // A callback and not a value, because the room number arrives through set_RoomNum() after the
    // controls are built.
    ChatPane->room_Num = [this] { return get_RoomNum(); };
    SWeb_ChatInfo = ChatPane->web();
    connect(ChatPane, &TRoomChatPane::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(m_Host, get_RoomNum(), Btn_PreChatMsg); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ChatImgsClick(); });
    auto *rbtns = new QHBoxLayout;
    Btn_RStudy = crt_Btn(this, "CAP_STUDYGO");
    Btn_RStudy->setObjectName(QStringLiteral("Btn_RStudy"));
    Btn_RStudy->setToolTip(tenroText("CAP_STUDYGO"));
    Btn_RMenu = crt_Btn(this, "CAP_MENU");
    Btn_RMenu->setObjectName(QStringLiteral("Btn_RMenu"));
    Btn_RMenu->setToolTip(tenroText("CAP_MENU"));
    rbtns->addWidget(Btn_RStudy);
    rbtns->addWidget(Btn_RMenu);
    rbtns->addWidget(Btn_RExtRoom);
    right->addLayout(rbtns);
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { crt_StudyWindow(); });
    ChatPane->set_Entry(Edit_Chat, [this] { Edit_ChatReturn(); });
    Panel_RightBase = new QWidget(this);
    Panel_RightBase->setObjectName(QStringLiteral("Panel_RightBase"));
    Panel_RightBase->setFixedWidth(262);
    right->setContentsMargins(0, 0, 0, 0);
    // Installing the layout moves the widgets, created as children of the room, under this panel,
    // so hiding the panel hides the whole right column.
    Panel_RightBase->setLayout(right);
    lay->addWidget(Panel_RightBase);

    connect(Btn_Regret, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RegretClick(); });
    connect(Btn_StandOff, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_StandOffClick(); });
    connect(Btn_ToLoss, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ToLossClick(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RExtRoomClick(); });
    connect(Btn_BgDiscuss, &TKZImgGdiBitBtn::clicked, this, [this] { fp_Begin(); });
    connect(Btn_DiscussOver, &TKZImgGdiBitBtn::clicked, this, [this] { fp_End(true); });
    // The six navigation buttons share fp_Step() and differ only in the step code they pass.
    connect(Btn_FPStart, &TKZImgGdiBitBtn::clicked, this, [this] { fp_Step(ICFP_BKST); });
    connect(Btn_FPPres5, &TKZImgGdiBitBtn::clicked, this, [this] { fp_Step(ICFP_BK5); });
    connect(Btn_FPPres, &TKZImgGdiBitBtn::clicked, this, [this] { fp_Step(ICFP_BKONE); });
    connect(Btn_FPNext, &TKZImgGdiBitBtn::clicked, this, [this] { fp_Step(ICFP_FDONE); });
    connect(Btn_FPNext5, &TKZImgGdiBitBtn::clicked, this, [this] { fp_Step(ICFP_FD5); });
    connect(Btn_FPEnd, &TKZImgGdiBitBtn::clicked, this, [this] { fp_Step(ICFP_FDED); });
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { fp_BgStudy(); });
    connect(Btn_Restore, &TKZImgGdiBitBtn::clicked, this, [this] { fp_EdStudy(); });
    connect(Btn_RecPower, &TKZImgGdiBitBtn::clicked, this, [this] { fp_OwnRecDsPower(); });
    connect(Btn_ClearMark, &TKZImgGdiBitBtn::clicked, this, [this] { fp_ClearMark(); });
    // Ticked sets the board's add_mode to 2 and unticked to -1; the board is looked up at the
    // moment of the toggle, not when this is connected.
    connect(ChkBox_AddMark, &QCheckBox::toggled, this, [this](bool on) { Mng_GamePlay->add_mode = on ? 2 : -1; });
}

void TFrameICHSPlayRoom::send(int32_t trsid, const QStringList &p)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, p);
}

QString TFrameICHSPlayRoom::nick_Of(const QString &usid) const
{
    // Searches all users the host knows, not just this room's list; an unknown id or a missing
    // host gives an empty name.
    const TTenroUserInfo *us = m_Host ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    return us ? us->user_nickname : QString();
}

// Questions run through the main window; the answer finds the room again and only acts when the
// room is still open and on the same game.
void TFrameICHSPlayRoom::ask(TRoomQuestions::TAsker who, const QString &key,
                             std::function<void(TFrameICHSPlayRoom *, bool)> then)
{
    if (!m_Host)
        return;
    // A QPointer turns null when the room is deleted, so a late answer finds nothing to act on.
    QPointer<TFrameICHSPlayRoom> self(this);
    // Copied when the question is put. If it was asked at serial 4 and the room stands at 5 when
    // the answer comes, the answer is dropped.
    const int32_t serial = Gm_Serial;
    Questions->ask_Later(
        who,
        [this, &key](std::function<void(bool)> answer) {
            m_Host->ask_Query_IC(tenroText(key), tenroText(key), answer);
        },
        [self, serial, then](bool yes) {
            // Both yes and no reach the caller's function; only a closed room or another game
            // suppresses the call.
            if (self && self->Gm_Serial == serial)
                then(self, yes);
        });
}

// ---- room slots

void TFrameICHSPlayRoom::reset_GoImg(TTenroResourceMIX *)
{
    // The resource argument is ignored; refitting the board to its panel is all that happens here.
    Mng_GamePlay->to_ResizeBdSize();
}

void TFrameICHSPlayRoom::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    // An id already listed has its row refreshed, so repeated notices never give a user two rows.
    if (doUs_LstVw_GetUsItem(ListView_User, usinfo.user_id))
        doUs_LstVw_Update(ListView_User, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_User, &usinfo);
}

void TFrameICHSPlayRoom::del_user(const QString &userid)
{
    // A player leaving ends what needs him, whether or not he has a row.
    const bool owner = USER_ROOM && USER_ROOM->user_id == userid;
    const bool rival = USER_CHALLENGER && USER_CHALLENGER->user_id == userid;
    if (owner || rival) {
        Timer_HeatBeat->stop();
        // Asked before the leaver is cleared, because is_SelfGmUser() reads the same two pointers.
        const bool wasplayer = is_SelfGmUser();
        (owner ? USER_ROOM : USER_CHALLENGER).reset();
        // Still a player after the reset means it was the opponent who left, and only then is the
        // own user marked as no longer busy with a game. If the own user was the one removed, the
        // second test fails.
        if (wasplayer && is_SelfGmUser() && m_Host)
            m_Host->set_GmRsting(false);
        // The owner's departure ends a running review. false is passed here, where the
        // Btn_DiscussOver button passes true.
        if (owner && Is_InDiscuss)
            fp_End(false);
    }
    // An empty id never matches a row, so it leaves the list alone.
    QTreeWidgetItem *item = userid.isEmpty() ? nullptr : doUs_LstVw_GetUsItem(ListView_User, userid);
    if (!item)
        return;
    // Deleting the item also takes it out of the tree, so the count below is the new one: five
    // rows become four in the heading.
    delete item;
    ListView_User->headerItem()->setText(
        0, tenroText("USER_ROOMUSER") + TTenroUtils::get_ParenStr(QString::number(ListView_User->topLevelItemCount())));
}

void TFrameICHSPlayRoom::update_user(const TTenroUserInfo &usinfo)
{
    // Unlike add_user(), this never adds a row: news about somebody who is not in the list is
    // ignored.
    if (usinfo.user_id.isEmpty() || !doUs_LstVw_GetUsItem(ListView_User, usinfo.user_id))
        return;
    doUs_LstVw_Update(ListView_User, &usinfo);
}

void TFrameICHSPlayRoom::set_UserListGMOrder()
{
    doUs_LstVw_ReDrawAll(ListView_User);
}

void TFrameICHSPlayRoom::set_RoomNum(int32_t roomnum)
{
    // The base class goes first, since get_RoomNum() is what the callbacks and host calls of this
    // room use.
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_GamePlay->Room_ID = roomnum;
    // A user muted here keeps the mute when he comes back; the owner mutes, nobody mutes him.
    if (!is_SelfRMOwner())
        set_CanChat(!(m_Host && m_Host->is_InForbitChatRm(roomnum)));
}

void TFrameICHSPlayRoom::add_ChatMsg(const QString &msg)
{
    // The lines come built by the main window, user text escaped there.
    SWeb_ChatInfo->add_WebShowMsg(msg);
}

void TFrameICHSPlayRoom::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    // The line is emptied whether or not it could go out; only an empty line is refused. It comes
    // back from the server like everybody's, built and escaped by the main window.
    Edit_Chat->clear();
    ChatPane->send_Line(text);
}

void TFrameICHSPlayRoom::Btn_ChatImgsClick()
{
    // The picker gets the entry line as its target, so a choice does not go out by itself from
    // here.
    TSclRoomTools::pick_Face(m_Host, Btn_ChatImgs, Edit_Chat);
}

void TFrameICHSPlayRoom::exit_Room()
{
    // Only a player has a game state to clear; a watcher leaves without touching it.
    if (is_SelfGmUser() && m_Host)
        m_Host->set_GmRsting(false);
    // Closed by the main window with a posted event: never inside this call.
    if (m_Host)
        m_Host->post_CloseRoom(get_RoomNum());
}

void TFrameICHSPlayRoom::set_StoneSoundAffect(bool issd)
{
    // The setting is kept in the room as well as handed to the board.
    IS_SDPLAY = issd;
    Mng_GamePlay->set_StoneSoundAffect(issd);
}

bool TFrameICHSPlayRoom::can_CallManager()
{
    // Refused while Timer_DisCt is running, even if the own game is still on.
    return !Timer_DisCt->isActive() && is_InPlyGming();
}

QString TFrameICHSPlayRoom::get_FrameTitleInfo()
{
    // The title grows from left to right: room number and kind, the review mark, the players, the
    // game type and the result.
    QString t = QString::number(get_RoomNum()) + tenroText("USPOS_ROOMHD") + tenroText("CAP_CPICHS_AB")
                + tenroText("USPOS_RMGM") + QStringLiteral("   ");
    if (Is_InDiscuss)
        t += tenroText("FMT_FUPAN") + QStringLiteral("   ");
    // The names appear only as a pair; with one side still empty neither is shown.
    if (!Label_BlackName->text().isEmpty() && !Label_WTName->text().isEmpty())
        t += Label_BlackName->text() + QStringLiteral("【") + tenroText("CAP_BLACK") + QStringLiteral("】")
             + QStringLiteral(" VS  ") + Label_WTName->text() + QStringLiteral("【") + tenroText("CAP_WHITE")
             + QStringLiteral("】   ");
    // Types 2 and 1 add their own wording. Any other type returns early, so the result is never
    // added for it.
    if (GM_RuleInfo.game_type == 2)
        t += tenroText("FMT_GMFD") + QStringLiteral("  ");
    else if (GM_RuleInfo.game_type == 1)
        t += tenroText("FMT_GMCT") + QStringLiteral("  ");
    else
        return t;
    if (!Mng_GamePlay->Manul_Chs->game_result.isEmpty())
        t += TKZICQiPu::get_GameOverString(Mng_GamePlay->Manul_Chs->game_result);
    return t;
}

// ---- users

bool TFrameICHSPlayRoom::is_SelfRMOwner() const
{
    // False as long as the room has no owner or no host, so callers need no null check of their
    // own.
    return USER_ROOM && m_Host && USER_ROOM->user_id == m_Host->get_OwnUserId();
}

bool TFrameICHSPlayRoom::is_SelfGmUser() const
{
    if (!m_Host)
        return false;
    const QString me = m_Host->get_OwnUserId();
    // Owner and challenger both count as players, whichever colour they have.
    return (USER_ROOM && USER_ROOM->user_id == me) || (USER_CHALLENGER && USER_CHALLENGER->user_id == me);
}

int32_t TFrameICHSPlayRoom::is_SelfIsFirst() const
{
    // Gives -1 for a watcher, 1 for white and 2 for black. The ids recorded for the game decide
    // first; if neither is the own id, stone_col decides, where 2 means black and any other value
    // white.
    if (!is_SelfGmUser())
        return -1;
    // By user id: nicknames of the two players may be alike.
    const QString me = m_Host->get_OwnUserId();
    if (gm_usid_wt == me)
        return 1;
    if (gm_usid_bk == me)
        return 2;
    return GM_RuleInfo.stone_col == 2 ? 2 : 1;
}

void TFrameICHSPlayRoom::set_USER_CHALLENGER(const TTenroUserInfo *usinfo)
{
    // The room holds an object of its own built from the argument, and null empties the seat,
    // which is_SelfGmUser() then sees at once.
    USER_CHALLENGER = usinfo ? std::make_unique<TTenroUserInfo>(usinfo) : nullptr;
}

void TFrameICHSPlayRoom::set_RMUserOwner(const TTenroUserInfo *usinfo)
{
    USER_ROOM = usinfo ? std::make_unique<TTenroUserInfo>(usinfo) : nullptr;
}

void TFrameICHSPlayRoom::add_Mainuser(const TTenroUserInfo *owner, const TTenroUserInfo *other)
{
    // Both seats are replaced, so a null argument clears one instead of keeping the previous
    // player.
    set_RMUserOwner(owner);
    set_USER_CHALLENGER(other);
    const QString me = m_Host ? m_Host->get_OwnUserId() : QString();
    // The own row was already made in the constructor from the full user information, so it is
    // left out here.
    for (const TTenroUserInfo *u : {owner, other})
        if (u && u->user_id != me)
            add_user(*u, true);
}

void TFrameICHSPlayRoom::add_userList(const QStringList &uslist)
{
    // The owner is taken from the list alone. With ids A, B, C and B as the own id, A becomes
    // owner and rows are added for A and C.
    USER_ROOM.reset();
    const QString me = m_Host ? m_Host->get_OwnUserId() : QString();
    // The own id is skipped: first in the list it leaves the room without an owner.
    for (int i = 0; i < uslist.size(); ++i) {
        const TTenroUserInfo *us = m_Host && uslist[i] != me ? m_Host->get_UserInfo_InAll(uslist[i]) : nullptr;
        // Ids unknown to the host are skipped. If that is the first one, the room has no owner,
        // since only index 0 can set it.
        if (!us)
            continue;
        if (i == 0)
            set_RMUserOwner(us);
        add_user(*us, false);
    }
    // Sorted once after the loop instead of after each row.
    if (!uslist.isEmpty())
        doUs_LstVw_SortRows(ListView_User);
}

void TFrameICHSPlayRoom::add_GameInfo(const QString &text)
{
    Memo_ResultInfo->append(QStringLiteral("----------"));
    // User text (nicknames) must not be read as markup.
    Memo_ResultInfo->append(text.toHtmlEscaped());
}

void TFrameICHSPlayRoom::add_GameInfo(const QStringList &lines)
{
    // Without this an empty list would still print a separator line.
    if (lines.isEmpty())
        return;
    Memo_ResultInfo->append(QStringLiteral("----------"));
    // Each line is escaped and appended on its own, so a batch shares one separator and keeps its
    // line breaks.
    for (const QString &l : lines)
        Memo_ResultInfo->append(l.toHtmlEscaped());
}

QString TFrameICHSPlayRoom::memo_Text() const
{
    return Memo_ResultInfo->toPlainText();
}

void TFrameICHSPlayRoom::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    auto d = std::make_unique<TKZHanvoSmcDgm>(dgminfo);
    // For the own diagrams the logged-in user's information is used; for others, or if that is
    // missing, the host is asked.
    const bool self = m_Host && dgminfo.sdgm_usid == m_Host->get_OwnUserId();
    const TTenroUserInfo *us = self ? tenroCtx().USER_INFO : nullptr;
    if (!us && m_Host)
        us = m_Host->get_UserInfo_InAll(dgminfo.sdgm_usid);
    // Nickname and level are filled in from the user found here and overwrite what the message
    // carried; an unknown author leaves both empty.
    d->sdgm_usnick = us ? us->user_nickname : QString();
    d->sdgm_uslvstr = us ? us->get_UsLevelStr_InLstVw(IC_CHSTYPE) : QString();
    // Diagrams would give the players hints: they wait for the end of the game.
    if (Gm_InGaming || is_InPlyGming()) {
        List_HdDgm.push_back(std::move(d));
        return;
    }
    // Only a return value of 1 leads to a chat line; any other outcome of the storing stays
    // silent.
    if (List_ShowDgm->add_SmcDgm(d.get()) == 1)
        show_ScmInfoToWeb(*d);
}

void TFrameICHSPlayRoom::refresh_UsScmDgm()
{
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> held;
    // The waiting list is emptied by the swap before anything is shown, so a second call cannot
    // announce the same diagrams again. This method does not check the game's state: the caller
    // must call it only when hints no longer matter.
    held.swap(List_HdDgm);
    for (const auto &d : held)
        if (List_ShowDgm->add_SmcDgm(d.get()) == 1)
            show_ScmInfoToWeb(*d);
}

void TFrameICHSPlayRoom::Show_UsScmDgmDlg(const QString &scmid)
{
    show_ICRoomDgm(m_Host, *List_ShowDgm, scmid, get_RoomNum(), is_CanDgmMsg);
}

void show_ICRoomDgm(IICPlayRoomHost *host, const TKZmcDgmListMng &list, const QString &dgmid, int32_t rmid,
                    bool cansddgm)
{
    // An id that is not in the list, such as one from an old link in the chat, opens nothing.
    if (const TKZHanvoSmcDgm *d = list.get_SmcDgm(dgmid); d && host)
        host->toShowStudyDlg_IC(*d, rmid, cansddgm);
}

void TFrameICHSPlayRoom::show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo)
{
    QString lev, icon;
    if (m_Host)
        m_Host->doSet_UsWebScrLvAndIcImgUrl(dgminfo.sdgm_usid, IC_CHSTYPE, lev, icon);
    add_ChatMsg(TTenroUtils::get_HtmlUsScmDgmMsgString_New(dgminfo.sdgm_id, dgminfo.sdgm_usid, dgminfo.sdgm_usnick, lev,
                                                           dgminfo.sdgm_note, icon, false));
}

void TFrameICHSPlayRoom::add_SysOpeTips()
{
    // The flag takes the call's own result, so tips that could not be added are tried again next
    // time, and added ones are not repeated.
    if (!is_AddSystpInfo && m_Host)
        is_AddSystpInfo = ChatPane->add_RmOpeTips();
}

// ---- the user pop-up menu

void TFrameICHSPlayRoom::crt_UserMenu()
{
    // The menu below and the chat pane both receive bare pointers to this object, so it must exist
    // before them and stay in place while they are used.
    UsHost = std::make_unique<TRoomUsersChatCalls<IICPlayRoomHost>>(
        m_Host, [](IICPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_IC(u); });
    UsMenu = new TRoomUserMenu(
        this, UsHost.get(),
        {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsDisOwner, TRoomUserMenu::Separator,
         TRoomUserMenu::UsAddFd, TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
         TRoomUserMenu::Separator, TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
         TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    // Tells the general user menu which game it is working for.
    UsMenu->Chs_Type = IC_CHSTYPE;
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    // Runs set_MenuOpe() for the user the menu is about, so the entries follow the present owner,
    // challenger and review state.
    UsMenu->on_Prepare = [this](const QString &usid) { set_MenuOpe(usid); };
    // The opponent cannot be put out of the room, whenever the menu was opened.
    UsMenu->on_Allow = [this](TRoomUserMenu::Item it, const QString &usid) {
        // Only the kick entry is restricted. The challenger is looked up when this is asked, so
        // somebody who took the seat after the menu opened is covered too.
        return it != TRoomUserMenu::TickOff || !(USER_CHALLENGER && USER_CHALLENGER->user_id == usid);
    };
    UsMenu->on_GiveOwner = [this](const QString &usid) { fp_SelChgUser(usid); };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    // From here on the fields are shortcuts to objects the user menu made; they must not be
    // deleted through these names.
    PopMenu_User = UsMenu->menu();
    MenuUsMNG_FT = UsMenu->mngMenu();
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
    MenuUs_UsDisOwner = UsMenu->action(TRoomUserMenu::UsDisOwner);
    MenuUs_UsAddFd = UsMenu->action(TRoomUserMenu::UsAddFd);
    MenuUs_UsSetPris = UsMenu->action(TRoomUserMenu::UsSetPris);
    MenuUs_SdMsg = UsMenu->action(TRoomUserMenu::SdMsg);
    MenuUs_TrsMoney = UsMenu->action(TRoomUserMenu::TrsMoney);
    MenuUs_TickOff = UsMenu->action(TRoomUserMenu::TickOff);
    MenuUs_ForbidMsg = UsMenu->action(TRoomUserMenu::ForbidMsg);
    MenuUs_PermitMsg = UsMenu->action(TRoomUserMenu::PermitMsg);
    MenuUsMNG_FBTAllChat = UsMenu->action(TRoomUserMenu::MngForbidAll);
    MenuUsMNG_FBTRmEnter = UsMenu->action(TRoomUserMenu::MngTickOffRm);
    MenuUsMNG_FBTPTCom = UsMenu->action(TRoomUserMenu::MngTickOffPtFm);
}

void TFrameICHSPlayRoom::build_UserMenu()
{
    R_UsOptMenu = new QMenu(this);
    Menu_CallMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    Menu_GmRogue = Menu_CallMng->addAction(tenroText("MENU_CMNG_GMROGUE"));
    Menu_RmImpolite = Menu_CallMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(tenroText("MENU_MNGOPCP"));
    Menu_MngJdgBKWin = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKWIN"));
    Menu_MngJdgBKLoss = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGBKLOSS"));
    Menu_MngJdgHe = Menu_MngJdgGmRes->addAction(tenroText("MENU_JDGHE"));
    Menu_MngJdgBKWin->setObjectName(QStringLiteral("Menu_MngJdgBKWin"));
    Menu_MngJdgBKLoss->setObjectName(QStringLiteral("Menu_MngJdgBKLoss"));
    Menu_MngJdgHe->setObjectName(QStringLiteral("Menu_MngJdgHe"));
    // Each row ties a menu entry to the request it sends. The codes belong to the host's protocol,
    // so a new entry needs a row here and not a handler of its own.
    const std::pair<QAction *, std::function<void(IICPlayRoomHost *, int32_t)>> opts[] = {
        {Menu_GmRogue, [](IICPlayRoomHost *h, int32_t r) { h->dotrs_USCallNTMNG(r, 1); }},
        {Menu_RmImpolite, [](IICPlayRoomHost *h, int32_t r) { h->dotrs_USCallNTMNG(r, 2); }},
        {Menu_MngJdgBKWin, [](IICPlayRoomHost *h, int32_t r) { h->dotrs_NTMngJdgGMLoss(r, 2); }},
        {Menu_MngJdgBKLoss, [](IICPlayRoomHost *h, int32_t r) { h->dotrs_NTMngJdgGMLoss(r, 1); }},
        {Menu_MngJdgHe, [](IICPlayRoomHost *h, int32_t r) { h->dotrs_NTMngJdgGMLoss(r, 3); }},
    };
    // The function is captured by value because the table is local and gone once this method
    // returns. Host and room number are read at the click.
    for (const auto &[a, act] : opts)
        connect(a, &QAction::triggered, this, [this, act] {
            if (m_Host)
                act(m_Host, get_RoomNum());
        });
    connect(Btn_RMenu, &TKZImgGdiBitBtn::clicked, this, [this] {
        // The menu opens only if at least one submenu is left visible; otherwise the click would
        // bring up an empty box.
        if (set_UserOptMenu())
            R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    ListView_User->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_User, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // No row lies under the pointer when the free space below the list is clicked, and then no
        // menu appears.
        QTreeWidgetItem *it = ListView_User->itemAt(pos);
        if (!it)
            return;
        ListView_User->setCurrentItem(it);
        // The position is in viewport coordinates, below the header, so it has to be mapped
        // through the viewport and not the list itself.
        UsMenu->popup(doUs_LstVw_getUsid(it), ListView_User->viewport()->mapToGlobal(pos));
    });
}

void TFrameICHSPlayRoom::set_MenuOpe(const QString &usid)
{
    USID_SHOW = usid;
    TRoomUserMenu::TRule rule;
    rule.selfOwner = is_SelfRMOwner();
    // Names the one user who may not be put out; empty when the challenger's seat is free.
    rule.noKick = USER_CHALLENGER ? USER_CHALLENGER->user_id : QString();
    // The review can be handed over only while one is running and an owner is there; the next line
    // excludes the owner himself as the receiver.
    rule.giveOwner = Is_InDiscuss && USER_ROOM;
    rule.giveOwnerNot = USER_ROOM ? USER_ROOM->user_id : QString();
    rule.notFriends = true;
    // An empty id or an unknown user passes null as the target's information, and the id still
    // goes along.
    UsMenu->prepare(usid, tenroCtx().USER_INFO, m_Host && !usid.isEmpty() ? m_Host->get_UserInfo_InAll(usid) : nullptr,
                    rule);
}

void TFrameICHSPlayRoom::crt_StudyWindow()
{
    if (!m_Host)
        return;
    TKZICQiPu rec;
    // The record is reset first, then given its header and its moves; a later reset would wipe
    // what was filled in.
    rec.initial_sgf();
    // The date is the moment of the click, and the result is whatever the game has reached so far,
    // so an unfinished game can be studied too.
    rec.set_QiPuAttrInfo(&GM_RuleInfo, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                         QString(), gm_ovrst, QString::number(gm_uslv_bk), bk_nickname_show,
                         QString::number(gm_uslv_wt), wt_nickname_show, tenroText("APP_TITLE"));
    rec.set_StepList(&Mng_GamePlay->the_board->play_history.stone_movs);
    // Now_QPNumID goes along as the position in the record, beside the permission to post
    // diagrams.
    m_Host->toShowStudyDlg_IC(rec, get_RoomNum(), is_CanDgmMsg, Now_QPNumID);
}

bool TFrameICHSPlayRoom::set_UserOptMenu()
{
    // Both submenus are hidden first, so nothing is left over from the previous opening when
    // rights or the game's state have changed.
    for (QMenu *m : {Menu_CallMng, Menu_MngJdgGmRes}) {
        m->menuAction()->setEnabled(true);
        m->menuAction()->setVisible(false);
    }
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool mng = me && me->ustype_CanMnyQXCntRm();
    // Ordinary users get the call for a manager, managers the judging menu, and that one only
    // during a game. A manager in a room without a running game therefore gets false, and the
    // button opens nothing.
    Menu_CallMng->menuAction()->setVisible(!mng);
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && Gm_InGaming);
    // isVisible() on an action reports the flag set above, so it is right even though the menu is
    // not on the screen yet.
    return Menu_CallMng->menuAction()->isVisible() || Menu_MngJdgGmRes->menuAction()->isVisible();
}
