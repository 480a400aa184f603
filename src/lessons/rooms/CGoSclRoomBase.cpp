/*
 * Supplies what a Go lecture room needs on either side, teacher's or listener's: panes, chat, user
 * list and menu, diagrams, the record memo and voice coding. A derived room calls crt_Panes, makes
 * its own buttons and then calls crt_RoomBtns; it also has to set Board, Cls and dlg_orbit before
 * the handlers that use them run. Rows carry a user id, and the record behind it is looked up in
 * the hall when needed. Hands, Usid_Mic and Rm_IsSound feed the sort order, and Hands and
 * Rm_IsSound the user menu too. Through pane_OwnerId, lesson_Running, row_Icon and
 * dgm_ToRoomAllowed the derived room supplies its own teacher and rules.
 */
#include "CGoSclRoomBase.h"

#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CKZChatPaneGuard.h"
#include "CKZWebBSUtil.h"
#include "CSclClassCtrl.h"
#include "CSclRoomTools.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "CRoomDgmLine.h"
#include "CTenroStudyRMLookOnMng.h"
#include "CTenroUserOBJ.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"
#include "CTenroVoiceFrames.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "IGoPlayRoomHost.h"
#include "IRoomUsersChatHost.h"
#include "ILectureRoomHost.h"
#include "IVoiceCodec.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace goSclRoomBase {
// The last of the five columns. It is hidden and holds the user id by which a row is matched to
// its user.
constexpr int kColUsid = 4;

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace goSclRoomBase

TGoSclRoomBase::TGoSclRoomBase(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost,
                               TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), LecHost(lechost), ResMix(resmix)
{
    // The chat pane and the user menu both ask the window through it.
    UsHost = std::make_unique<TRoomUsersChatCalls<IGoPlayRoomHost>>(
        host, [](IGoPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_Go(u); });
    // Starting values only: chg_RecvMode changes the way of receiving, and Sort_FQ reaches the
    // comparison in less_User as its ascending flag.
    Is_recSound_Udp = true;
    Sort_FQ = true;
}

// Defined here, where the types behind the owning pointers are complete, as unique_ptr needs to
// delete them.
TGoSclRoomBase::~TGoSclRoomBase() = default;

// ---- controls

QVBoxLayout *TGoSclRoomBase::crt_Panes(QWidget *parent, QSplitter *&split, QWidget *&users)
{
    using namespace goSclRoomBase;
    // A splitter shows its children in the order they are made: the teacher's messages on top, the
    // users in the middle, the chat at the bottom.
    split = new QSplitter(Qt::Vertical, parent);
    WB_RmOwnerMsg = new QTextBrowser(split);
    WB_RmOwnerMsg->setObjectName(QStringLiteral("WB_RmOwnerMsg"));
    users = new QWidget(split);
    users->setMinimumHeight(105);
    auto *urow = new QHBoxLayout(users);
    urow->setContentsMargins(0, 0, 0, 0);
    // Returned empty; the derived room fills it with its own buttons to the left of the list.
    auto *btns = new QVBoxLayout;
    urow->addLayout(btns);
    ListView_RoomUser = new QTreeWidget(users);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    ListView_RoomUser->setColumnCount(5);
    ListView_RoomUser->setHeaderLabels({tenroText("USER_ROOMUSER"), tenroText("USER_LEVEL"), tenroText("USER_WINCT"),
                                        tenroText("USER_FAILCT"), QString()});
    ListView_RoomUser->setColumnWidth(0, 106);
    ListView_RoomUser->setColumnWidth(1, 56);
    ListView_RoomUser->setColumnWidth(2, 30);
    ListView_RoomUser->setColumnWidth(3, 30);
    ListView_RoomUser->setColumnHidden(kColUsid, true);
    ListView_RoomUser->setRootIsDecorated(false);
    ListView_RoomUser->setIconSize(QSize(16, 16));
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    // Header clicks sort; a double click does nothing here.
    doUs_LstVw_Bind(ListView_RoomUser, false);
    urow->addWidget(ListView_RoomUser, 1);

    WB_ChatInfo = new QTextBrowser(split);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    Web_Owner = new TKZWebBSUtil(this, WB_RmOwnerMsg);
    Web_Owner->Report_MainWnd = false;
    TKZChatPaneGuard::install(nullptr, {}, WB_RmOwnerMsg);
    // A name in the chat opens the room's user menu, a room link enters that room.
    Pane_Chat = new TRoomChatPane(this, WB_ChatInfo, UsHost.get(), nullptr);
    // Asked for at each use and not stored, because the panes are built before the room has its
    // number.
    Pane_Chat->room_Num = [this] { return get_RoomNum(); };
    Web_Chat = Pane_Chat->web();
    connect(Web_Chat, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) { chat_UserClick(usid); });
    // Both panes can show diagram links; either way the id in the link is looked up in
    // List_ShowDgm.
    for (TKZWebBSUtil *w : {Web_Owner, Web_Chat})
        connect(w, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { show_Dgm(id); });
    Pane_Chat->add_RmOpeTips();
    return btns;
}

// Btn_ShowCodP, Btn_FullScreenP and SBtn_SdSet_Set must exist already, made by the derived room,
// and Pane_Chat by crt_Panes, since their signals are connected here. The submenu for calling a
// manager is returned so that the caller can turn it on and off.
QMenu *TGoSclRoomBase::crt_RoomBtns(QWidget *parent)
{
    using namespace goSclRoomBase;
    Edit_Chat = new QLineEdit(parent);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Tools = new TSclRoomTools(this, Edit_Chat);
    Btn_PreChatMsg = Tools->Btn_PreChatMsg;
    Btn_ChatImgs = Tools->Btn_ChatImgs;
    Btn_RMenu = Tools->Btn_RMenu;
    R_UsOptMenu = Tools->R_UsOptMenu;
    // Like the other tools below, this tests Host when used: in a room without a window the
    // buttons stay and do nothing.
    Tools->pop_PreChat = [this](const QPoint &pos) {
        if (Host)
            Host->popup_PreChatMsg(get_RoomNum(), pos);
    };
    Tools->choose_Face = [this](QWidget *btn) { return Host ? Host->choose_ChatFace(btn) : QString(); };
    Tools->call_Mng = [this](int32_t reason) {
        if (Host)
            Host->dotrs_USCallNTMNG(get_RoomNum(), reason);
    };
    // the item stays on: without a record the user is told so
    Tools->save_Record = [this] {
        if (!Board->SGF_Info)
            Show_KZFMsgDlg_Ifc(tenroText("ERR_NOSGFINFOTOSAVE"));
        else if (Host) {
            // The scope object must live until save_GoRecord returns; it ties the room's number to
            // that one call.
            const TRecordRoomScope scope(get_RoomNum());
            Host->save_GoRecord(*Board->SGF_Info);
        }
    };
    Btn_RStudy = button(parent, "Btn_RStudy", tenroText("CAP_STUDYGO"));
    Btn_RExtRoom = button(parent, "Btn_RExtRoom", tenroText("CAP_EXITROOM"));
    Btn_RShowNum = button(parent, "Btn_RShowNum", tenroText("CAP_SHOWNUM"));
    Btn_ROrbit = button(parent, "Btn_ROrbit", tenroText("CAP_ORBITJUDGE"));

    connect(Btn_ROrbit, &QPushButton::clicked, this, &TGoSclRoomBase::toshow_OrbitJudge);
    connect(Btn_RStudy, &QPushButton::clicked, this, &TGoSclRoomBase::Btn_RStudyClick);
    // Board is read at the click, not when the button is made: the derived room sets it only after
    // its controls are built.
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { Board->to_paintNum(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] {
        // the coordinates redraw the empty board: the stones go back on it
        Board->draw_boardcod();
        Board->to_Repaint();
    });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->opt_FullScreen();
    });
    connect(SBtn_SdSet_Set, &QPushButton::clicked, this, [this] {
        // The second argument tells whether the player is open, without which the way of receiving
        // cannot be changed.
        Cls->popup_SetMenu(SBtn_SdSet_Set, LecHost && LecHost->voice_Out() && !LecHost->voice_Out()->is_Closed());
    });
    Pane_Chat->set_Entry(Edit_Chat, [this] {
        // The text is copied before the field is cleared, and the focus returns so that the next
        // line can be typed at once.
        const QString text = Edit_Chat->text();
        Edit_Chat->clear();
        Edit_Chat->setFocus();
        send_ChatMsg(text);
    });
    return Tools->Menu_CallMng;
}

void TGoSclRoomBase::ini_Voice()
{
    // Without a lecture host both the recorder and the codec stay null; capture_Open,
    // close_Capture and code_Voice each allow for that.
    if (LecHost) {
        ACWave_In = LecHost->crt_WaveIn(this);
        Codec = LecHost->crt_VoiceCodec();
    }
    if (ACWave_In)
        connect(ACWave_In.get(), &TACMWaveIn::OnData, this,
                [this](const QByteArray &data, int size) { ACMWaveIn1Data(data, size); });
}

// ---- the user menu

void TGoSclRoomBase::crt_SclUserMenu(bool teacher)
{
    // Game applications are the listeners'; kick and mute the teacher's.
    UsMenu = teacher ? new TRoomUserMenu(
                 this, UsHost.get(),
                 {TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd, TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg,
                  TRoomUserMenu::TrsMoney, TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                  TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm})
                     : new TRoomUserMenu(this, UsHost.get(),
                                         {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                                          TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                                          TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm,
                                          TRoomUserMenu::MngTickOffPtFm});
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    // Lets the menu prepare itself when it is opened from inside UsMenu, by the same rules as a
    // direct call of prep_SclUserMenu.
    UsMenu->on_Prepare = [this](const QString &usid) { prep_SclUserMenu(usid, false); };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    UsMenu->menu()->setObjectName(QStringLiteral("PMnu_SclUser"));
    // For a listener Mnu_Scl_SelPw stays null, and prep_SclUserMenu takes just that as the sign of
    // which menu it has.
    if (!teacher)
        return;
    QMenu *m = UsMenu->menu();
    Mnu_Scl_SelPw = new QAction(tenroText("SCM_SELMIC"), m);
    Mnu_Scl_SelPw->setObjectName(QStringLiteral("SCM_SELMIC"));
    // The microphone entry goes above the first entry. If the menu were empty, value(0) would give
    // null and insertAction would append instead.
    QAction *first = m->actions().value(0);
    m->insertAction(first, Mnu_Scl_SelPw);
    m->insertSeparator(first);
    connect(Mnu_Scl_SelPw, &QAction::triggered, this, [this] {
        if (!UsMenu->user().isEmpty() && Mnu_Scl_SelPw->isEnabled())
            dNet_SclRc_OwnDoSelMicPw(UsMenu->user());
    });
}

void TGoSclRoomBase::prep_SclUserMenu(const QString &usid, bool fromlist)
{
    // Starts from a cleared menu, so that nothing from the user shown before remains when the
    // function returns early below.
    UsMenu->reset(usid);
    const bool teacher = Mnu_Scl_SelPw;
    if (teacher) {
        // Off until the rules below allow it; for a user without a hall record it stays off.
        Mnu_Scl_SelPw->setEnabled(false);
        for (TRoomUserMenu::Item it : {TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg})
            UsMenu->show(it, true);
    }
    // Without an id, a hall record or a window no entry can be judged, and the menu keeps its
    // reset state.
    const TTenroUserInfo *u = hall_User(usid);
    if (usid.isEmpty() || !u || !Host)
        return;
    // The user as this room knows him: his hand is the one raised here.
    TTenroUserInfo target(u);
    // The hand is set on the local object, so the hall's own record does not change.
    target.us_isScl_PHand = Hands.contains(usid);
    // All the rules are in user_Menu, which gets both records, the lists the user is in, the sound
    // state and the kind of room and returns one flag for each entry.
    const TSclClassCtrl::TUserMenu m =
        TSclClassCtrl::user_Menu(teacher, &target, tenroCtx().USER_INFO, UsHost->is_UserInList(3, usid),
                                 UsHost->is_UserInList(2, usid), Rm_IsSound, fromlist, u->is_invated);
    if (teacher)
        Mnu_Scl_SelPw->setEnabled(m.selmic);
    UsMenu->set(TRoomUserMenu::PlayApply, m.playapply);
    UsMenu->set(TRoomUserMenu::Usinfo, m.usinfo);
    UsMenu->set(TRoomUserMenu::UsAddFd, m.addfd);
    UsMenu->set(TRoomUserMenu::UsSetPris, m.setpris);
    UsMenu->set(TRoomUserMenu::SdMsg, m.sdmsg);
    UsMenu->set(TRoomUserMenu::TrsMoney, m.trsmoney);
    // These three are set for both kinds of room, although a listener's menu is made without them.
    UsMenu->set(TRoomUserMenu::TickOff, m.tickoff);
    UsMenu->set(TRoomUserMenu::ForbidMsg, m.forbidmsg);
    UsMenu->set(TRoomUserMenu::PermitMsg, m.permitmsg);
    UsMenu->show_Mng(m.mngft);
}

// ---- helpers

QString TGoSclRoomBase::own_Id() const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // Empty when there is no own record. Usid_Mic can be empty too and would then match it, which
    // is why the voice code tests for an empty id before it compares.
    return me ? me->user_id : QString();
}

// Looks in the whole hall, not only among the rows of this room. The result is null without a
// window or for an empty id, so callers test it before use.
const TTenroUserInfo *TGoSclRoomBase::hall_User(const QString &usid) const
{
    IRoomFrameHost *h = get_FrameHost();
    return h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
}

QString TGoSclRoomBase::chat_Text() const
{
    return WB_ChatInfo->toPlainText();
}

QString TGoSclRoomBase::owner_Text() const
{
    return WB_RmOwnerMsg->toPlainText();
}

QString TGoSclRoomBase::sgf_Memo() const
{
    return Memo_SGFInfo->toPlainText();
}

bool TGoSclRoomBase::capture_Open() const
{
    return ACWave_In && !ACWave_In->is_Closed();
}

void TGoSclRoomBase::close_Capture()
{
    if (ACWave_In)
        ACWave_In->Close();
}

QByteArray TGoSclRoomBase::code_Voice(const QByteArray &data, int size) const
{
    if (!Codec)
        return {};
    // A negative size is taken as 0, and left() returns the whole block if size is larger than the
    // data. The division then counts whole frames only: two and a half frames of sound are encoded
    // as two.
    const QByteArray pcm = data.left(qMax(0, size));
    int out = 0;
    return TTenroVoiceFrames::ilbc_EncodeFrames(*Codec, pcm, int(pcm.size() / TTenroVoiceFrames::PCM_FrameBytes), out);
}

bool TGoSclRoomBase::chg_RecvMode(bool udp)
{
    TACMWaveOut *out = LecHost ? LecHost->voice_Out() : nullptr;
    // The click may already have moved the menu's check mark, so a refusal sets it back to the way
    // still in use.
    if (!TSclClassCtrl::can_ChgRecv(out && !out->is_Closed(), Is_recSound_Udp, udp)) {
        Cls->set_RecvChecks(Is_recSound_Udp);
        return false;
    }
    // The server is told first; the flag and the check marks then follow. True lets the caller
    // restart the player.
    LecHost->send_RecvByUdp(get_RoomNum(), udp);
    Is_recSound_Udp = udp;
    Cls->set_RecvChecks(udp);
    return true;
}

// ---- room slots

void TGoSclRoomBase::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    Board->reset_GoImg(resmix);
}

void TGoSclRoomBase::reset_WebFont()
{
    Web_Owner->reset_WebFont();
    Web_Chat->reset_WebFont();
}

void TGoSclRoomBase::set_StoneSoundAffect(bool issd)
{
    Board->Is_SoundPlay = issd;
}

void TGoSclRoomBase::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    // Board is not tested here, so the derived room has to set it before the first number arrives.
    Board->Room_ID = roomnum;
}

void TGoSclRoomBase::add_ChatMsg(const QString &msg)
{
    Pane_Chat->add_Msg(msg);
}

void TGoSclRoomBase::add_SysInfo(const QString &html)
{
    Pane_Chat->add_Msg(html);
}

void TGoSclRoomBase::set_CanChat(bool canchat)
{
    // The window's general permission can only narrow the caller's wish: canchat true with
    // IS_CanChatAll false gives false. Without a window the wish alone counts.
    const bool can = canchat && (!Host || Host->IS_CanChatAll());
    // The tip tells a change: creation and the room number both set the permission.
    const bool same = Chat_Told && can == is_CanChatMsg;
    Chat_Told = true;
    // Sending diagrams follows the chat permission. Whether they may go to this room is a separate
    // matter, asked through dgm_ToRoomAllowed.
    is_CanChatMsg = is_CanDgmMsg = can;
    Tools->set_CanChat(can);
    Edit_Chat->setEnabled(can);
    if (!same)
        add_SysInfo(TTenroUtils::get_HtmlSystemTipsString(
            tenroText("CAP_SYSTIPSHEAD"), tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

bool TGoSclRoomBase::send_Chat(const QString &text)
{
    if (!Host)
        return false;
    return Pane_Chat->send_Line(text);
}

void TGoSclRoomBase::send_ChatMsg(const QString &text)
{
    send_Chat(text);
}

// The owner pane is under the teacher's line: his own lines there go without his name.
void TGoSclRoomBase::add_ChatMsgByUsid(const QString &userid, const QString &msg)
{
    // An empty id is never the teacher's, even when pane_OwnerId is empty as well because no
    // teacher is there; such a line goes to the chat pane.
    const bool owner = !userid.isEmpty() && userid == pane_OwnerId();
    // Without a lecture host nobody builds the line, so the text is escaped and shows as typed in
    // a pane that reads HTML.
    const QString line = LecHost ? LecHost->get_ChatLine(userid, msg, owner) : msg.toHtmlEscaped();
    (owner ? Web_Owner : Web_Chat)->add_WebShowMsg(line);
}

void TGoSclRoomBase::add_ChatMsgByUsid(const QString &userid, int32_t msgid)
{
    const bool owner = !userid.isEmpty() && userid == pane_OwnerId();
    const QString line = LecHost ? LecHost->get_ChatLine(userid, msgid, owner) : QString();
    // A numbered message has no text of its own to fall back on: with no host, or an empty line
    // from it, nothing is shown.
    if (!line.isEmpty())
        (owner ? Web_Owner : Web_Chat)->add_WebShowMsg(line);
}

// Files a received diagram and puts its link into the teacher's pane or the chat. The sender's
// name and level are written into d itself.
bool TGoSclRoomBase::put_ScmDgm(TKZHanvoSmcDgm &d)
{
    // Without an id no click could find the diagram again.
    if (d.sdgm_id.isEmpty())
        return false;
    if (const TTenroUserInfo *u = hall_User(d.sdgm_usid)) {
        d.sdgm_usnick = u->user_nickname;
        d.sdgm_uslvstr = TTenroUserInfo::getUserLevelString(u->user_level);
    } else {
        // The name and level come from the hall alone; for a sender it does not know, whatever the
        // message brought is removed.
        d.sdgm_usnick.clear();
        d.sdgm_uslvstr.clear();
    }
    // Stored before its line appears, so that a click on the link finds it.
    List_ShowDgm.add_SmcDgm(&d);
    const QString owner = pane_OwnerId();
    const bool own = !d.sdgm_usid.isEmpty() && d.sdgm_usid == owner;
    // the sender's icon and score level come from the window, as in every other room kind
    (own ? Web_Owner : Web_Chat)->add_WebShowMsg(room_DgmLine(LecHost, 0, d, own));
    return true;
}

void TGoSclRoomBase::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    // put_ScmDgm changes the sender fields, so it gets a copy and the caller's diagram stays as it
    // was.
    TKZHanvoSmcDgm d = dgminfo;
    put_ScmDgm(d);
}

void TGoSclRoomBase::show_Dgm(const QString &id)
{
    const TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(id);
    if (!d || !Host)
        return;
    // The window is opened first, as the room permission in the next call is meant for the study
    // window that this one shows.
    Host->toShowStudyDlg_Go(*d, get_RoomNum(), is_CanDgmMsg);
    // a diagram opened while the teacher forbids diagrams goes back to the hall or club only
    Host->set_GoStudyDlgToRoom(get_RoomNum(), dgm_ToRoomAllowed());
}

QString TGoSclRoomBase::get_FrameTitleInfo()
{
    QString t = QString::number(get_RoomNum()) + tenroText("USPOS_ROOMHD") + tenroText("CAP_CPGO_AB")
                + tenroText("USPOS_RMCLASS");
    const TTenroSGFInfo *r = Board->SGF_Info.get();
    // The players are named only while a record is replayed or tried out; a free board may still
    // have a record object, but the title leaves it out.
    if (r && (Board->Now_Mod == STUDYMOD_REPLAY || Board->Now_Mod == STUDYMOD_RECTRIAL))
        t += QStringLiteral("  ") + tenroText("FMT_SCLQPSTD") + QStringLiteral(" >> ") + r->game_white
             + QStringLiteral(" ( ") + r->game_whitelevel + QStringLiteral(" )【") + tenroText("CAP_WHITE")
             + QStringLiteral("】 VS  ") + r->game_black + QStringLiteral(" ( ") + r->game_blacklevel
             + QStringLiteral(" )【") + tenroText("CAP_BLACK") + QStringLiteral("】   ")
             + TTenroSGFInfo::get_GmYieldShowStr(r->game_hate) + QStringLiteral("   ") + r->get_ResultString();
    return t;
}

void TGoSclRoomBase::show_SgfInfo(bool framed)
{
    // Cleared first, so that the memo is left empty when the board has no record.
    Memo_SGFInfo->clear();
    if (const TTenroSGFInfo *r = Board->SGF_Info.get()) {
        const QString rule = QStringLiteral("=============");
        QStringList l;
        if (framed)
            l << rule;
        l << tenroText("CAP_BLACK") + QStringLiteral(": ") + r->game_black + QStringLiteral("( ") + r->game_blacklevel
                 + QStringLiteral(" )");
        l << tenroText("CAP_WHITE") + QStringLiteral(": ") + r->game_white + QStringLiteral("( ") + r->game_whitelevel
                 + QStringLiteral(" )");
        l << TTenroSGFInfo::get_GMRuleShowString(r->game_rule);
        // A game_hate of 0 or less shows the GAME_RANDOM text; 3 shows the GAME_YIELDCAP text,
        // then " : 3" and the MSG_GAMEOVERCHN text.
        l << (r->game_hate <= 0 ? tenroText("GAME_RANDOM")
                                : tenroText("GAME_YIELDCAP") + QStringLiteral(" : ") + QString::number(r->game_hate)
                                      + tenroText("MSG_GAMEOVERCHN"));
        l << tenroText("CAP_SGFCOUNT") + QStringLiteral(": ") + QString::number(r->stone_id.size());
        l << tenroText("CAP_SGFRESULT") + QStringLiteral(": ") + r->get_ResultString();
        if (framed)
            l << rule;
        Memo_SGFInfo->setPlainText(l.join(QLatin1Char('\n')));
    }
    // Told in both cases, as the title also depends on whether there is a record.
    if (Host)
        Host->update_FormCaption();
}

// ---- users

void TGoSclRoomBase::set_UserCount()
{
    // The number is taken from the rows at this moment, so the call has to come after a row is
    // added or deleted.
    if (QTreeWidgetItem *h = ListView_RoomUser->headerItem())
        h->setText(0, tenroText("USER_ROOMUSER")
                          + TTenroUtils::get_ParenStr(QString::number(ListView_RoomUser->topLevelItemCount())));
}

void TGoSclRoomBase::put_User(const TTenroUserInfo &usinfo)
{
    // A user who is reported twice gets his row renewed, not a second one.
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    set_UserCount();
    doSc_ReUpdUser(usinfo.user_id, true);
}

void TGoSclRoomBase::update_user(const TTenroUserInfo &usinfo)
{
    // News of a user who has no row here is dropped; only put_User adds rows.
    if (!doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        return;
    doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    // The icon is renewed but the row is not moved, even if its new values would sort elsewhere;
    // the next sort puts it in place.
    doSc_ReUpdUser(usinfo.user_id, false);
}

void TGoSclRoomBase::fill_Role(QTreeWidgetItem *item)
{
    const QString usid = item->text(goSclRoomBase::kColUsid);
    const TTenroUserInfo *u = hall_User(usid);
    const int32_t icon = row_Icon(usid, u);
    IRoomFrameHost *h = get_FrameHost();
    // A negative icon number means no role picture; the row then gets an empty icon. The number is
    // handed over too, so that role_Icon can read it back from the row.
    TSclClassCtrl::set_RowRole(item, icon, icon >= 0 && h ? h->get_ListIcon(icon) : QIcon());
}

int32_t TGoSclRoomBase::role_Icon(const QString &usid) const
{
    return TSclClassCtrl::row_Role(doUs_LstVw_GetUsItem(ListView_RoomUser, usid));
}

void TGoSclRoomBase::doSc_ReUpdUser(const QString &usid, bool resort)
{
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, usid))
        fill_Role(item);
    // Lists of three rows or fewer keep their order. upd_AllUsView has the same limit, written as
    // more than 3.
    if (resort && ListView_RoomUser->topLevelItemCount() >= 4)
        sort_Users();
}

void TGoSclRoomBase::upd_AllUsView()
{
    // The icons are filled before sorting, because sort_Users takes the rows out of the list and
    // puts them back in another order.
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        fill_Role(ListView_RoomUser->topLevelItem(i));
    if (ListView_RoomUser->topLevelItemCount() > 3)
        sort_Users();
}

void TGoSclRoomBase::upd_AllUsPwHnd()
{
    // Emptied before the icons are drawn, as row_Icon may read it. The rows are not sorted again.
    Hands.clear();
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        fill_Role(ListView_RoomUser->topLevelItem(i));
}

// A strict weak order: each rule decides only when exactly one of the two users has the property.
bool TGoSclRoomBase::less_User(const TTenroUserInfo &a, const TTenroUserInfo &b) const
{
    // Collects the room's state at this moment for the shared comparison in TSclClassCtrl. While a
    // sort runs nothing here may change, or the order would contradict itself.
    TSclClassCtrl::TOrder o;
    o.working = lesson_Running();
    o.sound = Rm_IsSound;
    o.owner = pane_OwnerId();
    o.me = own_Id();
    o.mic = Usid_Mic;
    o.comp = UsComp_Sort;
    o.asc = Sort_FQ;
    const TTenroUserInfo *meu = tenroCtx().USER_INFO;
    // Without an own record the group is 0.
    o.ownorg = meu ? meu->user_orgid : 0;
    o.score = [](const TTenroUserInfo &u) { return int64_t(u.usScore_GO); };
    o.hand = [this](const TTenroUserInfo &u) { return Hands.contains(u.user_id); };
    o.count = [this](const TTenroUserInfo &u, int32_t col) {
        QString w, f;
        // Wins and losses come back as display text. Column 2 means wins and any other column
        // losses; "37" compares as 37, and text that is not a number as 0.
        doUs_LstVw_SetUsWFStr(u, w, f);
        return (col == 2 ? w : f).toLongLong();
    };
    return TSclClassCtrl::less_User(o, a, b);
}

void TGoSclRoomBase::sort_Users()
{
    QList<QTreeWidgetItem *> items;
    // takeTopLevelItem hands the rows over without deleting them; until they are added back below,
    // this list is the only place that holds them.
    while (ListView_RoomUser->topLevelItemCount() > 0)
        items << ListView_RoomUser->takeTopLevelItem(0);
    // A stable sort, so rows that compare equal do not change places each time the list is sorted.
    std::stable_sort(items.begin(), items.end(), [this](QTreeWidgetItem *x, QTreeWidgetItem *y) {
        const TTenroUserInfo *a = hall_User(x->text(goSclRoomBase::kColUsid));
        const TTenroUserInfo *b = hall_User(y->text(goSclRoomBase::kColUsid));
        // Rows without a record keep their places relative to each other, after the known ones.
        if (!a || !b)
            return a && !b;
        return less_User(*a, *b);
    });
    ListView_RoomUser->addTopLevelItems(items);
}

void TGoSclRoomBase::doUs_LstVw_SortRows(QTreeWidget *)
{
    // The room has just one user list, so the argument does not matter.
    sort_Users();
}

QStringList TGoSclRoomBase::user_Order() const
{
    QStringList l;
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        l << ListView_RoomUser->topLevelItem(i)->text(goSclRoomBase::kColUsid);
    return l;
}

QStringList TGoSclRoomBase::raised_Hands() const
{
    QStringList l;
    // Follows the order on the screen; a hand in Hands whose user has no row is left out.
    for (const QString &u : user_Order())
        if (Hands.contains(u))
            l << u;
    return l;
}

void TGoSclRoomBase::dNet_SclRc_UsACHnd(const QString &usid, bool isahd)
{
    // A message about a user the hall does not know is ignored, so no hand is kept for him.
    if (!hall_User(usid))
        return;
    if (isahd)
        Hands.insert(usid);
    else
        Hands.remove(usid);
    // Only the icon changes at once. Although less_User reads the hands, the row moves no earlier
    // than the next sort.
    doSc_ReUpdUser(usid, false);
}

// ---- other controls

void TGoSclRoomBase::Btn_RStudyClick()
{
    // The board returns a record object that this function owns and frees at its end. Null means
    // there is nothing to study, and no window opens.
    std::unique_ptr<TTenroSGFInfo> rec = Board->get_NowStudyDlgSgfObj();
    if (!rec || !Host)
        return;
    // Diagrams in general follow the chat permission; to this room, the room's own permission.
    Host->toShowStudyDlg_Go(rec->create_SgfString(), get_RoomNum(), is_CanDgmMsg, int32_t(rec->stone_id.size()));
    // Follows the opening of the window, since it sets the room permission of the study window
    // that belongs to this room.
    if (LecHost)
        LecHost->set_StudyDlgOfRoom(get_RoomNum(), dgm_ToRoomAllowed());
}

void TGoSclRoomBase::toshow_OrbitJudge()
{
    // The button works as a switch: if the board is being judged already, a visible dialog is
    // closed, and with the dialog hidden the judging is cancelled here directly.
    if (Board->IsOrbit_Judge) {
        if (dlg_orbit->isVisible())
            dlg_orbit->close();
        else
            toclose_OrbitJudge();
        return;
    }
    const QList<int32_t> c = Board->orbit_calc();
    // Entries 2 to 5 are read below, so a shorter list means there is no result to show.
    if (c.size() < 6)
        return;
    dlg_orbit->set_OrbitInfo(c[2], c[3], c[4], c[5], Board->Logic_Board->dead_black, Board->Logic_Board->dead_white);
    dlg_orbit->show_AtRight();
}

void TGoSclRoomBase::toclose_OrbitJudge()
{
    // A second call finds the flag down and does nothing. After a cancel the board is painted
    // again, so that the display follows its changed state.
    if (Board->IsOrbit_Judge) {
        Board->orbit_cancel();
        Board->to_Repaint();
    }
}
