/*
 * Drives a listener's side of a Go lecture. Board messages go straight to one board manager, while
 * room messages change who teaches, who holds the microphone and whose hands are up, and the
 * buttons, owner line and row icons are then set from that state. UsId_Owner, Usid_Mic,
 * Is_SclWorking and Hands are shared by nearly all of it, so the order in which a handler changes
 * them matters. Entry runs through ini_SclRmState, which sets the number, teacher, users, sound
 * and board before single messages follow. A teacher who drops out starts a countdown and keeps
 * his id; one who leaves ends the lecture and loses it.
 */
#include "CFrameStudyLookOn.h"

#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CKZWebBSUtil.h"
#include "CRoomUserMenu.h"
#include "CTenroDrawUtil.h"
#include "IResources.h"
#include "CKZWebMsgUtil.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroStudyRMLookOnMng.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CSclClassCtrl.h"
#include "CSclRoomTools.h"
#include "IGoPlayRoomHost.h"
#include "ILectureRoomHost.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace framestudylookon {
// The hidden last column of the user list, which carries the user id. The base class file defines
// the same index for itself, so both must change together.
constexpr int kColUsid = 4;
// The own id goes out again while a voice room is open, so that the server's NAT entry holds.
constexpr int HELLO_MS = 25000;

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Yes or no in the form the string lists of the requests use.
QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace framestudylookon

// The order counts here: the board manager needs Panel_LeftBase from crt_Controls, and set_CanChat
// needs the tools, chat entry and chat pane made there.
TFrameStudyLookOn::TFrameStudyLookOn(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost,
                                     IGoBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TGoSclRoomBase(aowner, host, lechost, resmix)
{
    crt_Controls();
    Mng_LookOn = std::make_unique<TTenroStudyRMLookOnMng>(Panel_LeftBase, ResMix, 19, boardhost);
    // Board is the base class's plain pointer to the manager; Mng_LookOn owns it. The base uses
    // Board without a null test in most places, so it must be set before a room number or a button
    // click arrives.
    Board = Mng_LookOn.get();
    Mng_LookOn->on_Error = [this](const QString &e) { Show_KZFMsgDlg_Ifc(e); };
    ini_Voice();
    dlg_orbit = new TDialogOrbitJudgeShow(this);
    set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
    set_CanChat(Host ? Host->IS_CanChatAll() : true);
}

TFrameStudyLookOn::~TFrameStudyLookOn()
{
    // The microphone goes back before the room goes.
    if (!own_Id().isEmpty() && Usid_Mic == own_Id() && capture_Open()) {
        // Request 201 with the room number gives the microphone back to the teacher. After
        // exit_Room the capture is already closed, so the test above fails and the request does
        // not go out a second time.
        TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(get_RoomNum())});
        Usid_Mic = UsId_Owner;
    }
    close_Capture();
    // Voice room 0 means none. A room whose sound was off leaves the host's setting alone.
    if (LecHost && Rm_IsSound)
        LecHost->set_VoiceRoom(0);
    // The manager goes while its panel still exists: Panel_LeftBase is a child widget, which the
    // QWidget base deletes later.
    Mng_LookOn.reset();
}

// Builds the pane in a fixed sequence: crt_Panes first, because it makes the chat pane and user
// list, then the sound buttons, then crt_RoomBtns, which connects signals of buttons made before
// it.
void TFrameStudyLookOn::crt_Controls()
{
    using namespace framestudylookon;
    resize(742, 680);
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Panel_LeftBase->setMinimumSize(300, 300);
    main->addWidget(Panel_LeftBase, 1);
    Btn_FullScreenP = button(Panel_LeftBase, "Btn_FullScreenP", QString());
    Btn_ShowCodP = button(Panel_LeftBase, "Btn_ShowCodP", QString());
    for (QPushButton *b : {Btn_FullScreenP, Btn_ShowCodP})
        b->setFixedSize(18, 18);
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    TTenroDrawUtil::set_BoardEdgeBtns(nullptr, Btn_ShowCodP, Btn_FullScreenP);
    // The two corner buttons are in no layout, so eventFilter moves them whenever the panel
    // changes size.
    Panel_LeftBase->installEventFilter(this);

    PageCtrl = new QTabWidget(this);
    PageCtrl->setFixedWidth(268);
    main->addWidget(PageCtrl);
    auto *info = new QWidget(PageCtrl);
    PageCtrl->addTab(info, tenroText("CAP_RMINFOHINT"));
    Memo_SGFInfo = new QPlainTextEdit(PageCtrl);
    Memo_SGFInfo->setReadOnly(true);
    PageCtrl->addTab(Memo_SGFInfo, tenroText("CAP_QPUNINFO"));

    auto *col = new QVBoxLayout(info);
    col->setContentsMargins(2, 2, 2, 2);
    auto *head = new QHBoxLayout;
    Label_UsRmOwner = new QLabel(info);
    Label_UsRmOwner->setObjectName(QStringLiteral("Label_UsRmOwner"));
    Label_UsRmOwner->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold"));
    // Nicknames are shown in this label; as plain text, one that contains markup characters
    // appears as typed.
    Label_UsRmOwner->setTextFormat(Qt::PlainText);
    Image_IsSound = new QLabel(info);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    head->addWidget(Label_UsRmOwner, 1);
    head->addWidget(Image_IsSound);
    col->addLayout(head);

    QSplitter *split = nullptr;
    QWidget *users = nullptr;
    // The splitter and the users' panel come back through the two references; the returned column
    // stands left of the user list and takes the sound buttons.
    QVBoxLayout *btns = crt_Panes(info, split, users);
    col->addWidget(split, 1);
    Cls = new TSclClassCtrl(this, false);
    Cls->STmS_OwDisNet->setStyleSheet(QStringLiteral("background: white; color: #9f0000; font-size: 18px"));
    Cls->place_Clock(Label_UsRmOwner);
    SBtn_SdSet_WvVol = button(users, "SBtn_SdSet_WvVol", QString());
    SBtn_SdSet_Mic = button(users, "SBtn_SdSet_Mic", QString());
    SBtn_SdSet_PHand = button(users, "SBtn_SdSet_PHand", QString());
    SBtn_SdSet_Renp = button(users, "SBtn_SdSet_Renp", QString());
    SBtn_SdSet_Set = button(users, "SBtn_SdSet_Set", QString());
    const char *hints[] = {"CAP_SOUNDVOLUME", "SCM_MIC", "SCM_PHAND", "SCM_RTMIC", "CAP_PTSET"};
    // Picture numbers, paired by position with the hints above and the button list below: the
    // third button, SBtn_SdSet_PHand, gets picture 6 and the hint SCM_PHAND.
    const int pics[] = {3, 4, 6, 7, 5};
    int i = 0;
    for (QPushButton *b : {SBtn_SdSet_WvVol, SBtn_SdSet_Mic, SBtn_SdSet_PHand, SBtn_SdSet_Renp, SBtn_SdSet_Set}) {
        b->setFixedSize(24, 24);
        // The index advances only in the hint line that follows, so the picture must be read
        // before it.
        TTenroDrawUtil::set_BtnPicture(b, TResName::SclWvBtnList, TResName::SclWvBtnAList, pics[i]);
        b->setToolTip(tenroText(hints[i++]));
        btns->addWidget(b);
    }
    btns->addStretch(1);
    // A checked button means the own hand is up. It stays disabled until the room's state shows a
    // running lecture in which hands are permitted.
    SBtn_SdSet_PHand->setCheckable(true);
    SBtn_SdSet_PHand->setEnabled(false);
    SBtn_SdSet_Renp->setEnabled(false);

    QMenu *callMng = crt_RoomBtns(info);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Btn_PreChatMsg);
    bottom->addWidget(Edit_Chat, 1);
    bottom->addWidget(Btn_ChatImgs);
    col->addLayout(bottom);
    auto *rbtns = new QHBoxLayout;
    rbtns->setSpacing(2);
    for (QPushButton *b : {Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom}) {
        TTenroDrawUtil::keep_Caption(b);
        rbtns->addWidget(b);
    }
    col->addLayout(rbtns);

    PMnu_SclSet = Cls->PMnu_SclSet;
    Menu_SdRcCap = Cls->Menu_SdRcCap;
    Menu_SdRc_UDP = Cls->Menu_SdRc_UDP;
    Menu_SdRc_TCP = Cls->Menu_SdRc_TCP;
    Cls->on_RecvMode = [this](bool udp) { choose_RecvMode(udp); };

    // False asks for the listener's menu. The pointers taken below refer to actions which that
    // menu already holds.
    crt_SclUserMenu(false);
    UsOpeMenu = UsMenu->menu();
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
    MenuUs_UsAddFd = UsMenu->action(TRoomUserMenu::UsAddFd);
    MenuUs_UsSetPris = UsMenu->action(TRoomUserMenu::UsSetPris);
    MenuUs_SdMsg = UsMenu->action(TRoomUserMenu::SdMsg);
    MenuUs_TrsMoney = UsMenu->action(TRoomUserMenu::TrsMoney);
    MenuUsMNG_FT = UsMenu->mngMenu();
    connect(ListView_RoomUser, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos);
        // A right click below the last row hits no item and opens nothing.
        if (!it)
            return;
        prep_UserMenu(it->text(framestudylookon::kColUsid));
        UsOpeMenu->popup(ListView_RoomUser->viewport()->mapToGlobal(pos));
    });

    Timer_Hello = new QTimer(this);
    Timer_Hello->setInterval(HELLO_MS);
    connect(Timer_Hello, &QTimer::timeout, this, &TFrameStudyLookOn::send_Hello);

    Tools->prep_Menu = [this, callMng] {
        // The way of receiving can be changed only while the player is open, the same condition
        // that chg_RecvMode hands to its check.
        Menu_SdRcCap->setEnabled(LecHost && LecHost->voice_Out() && !LecHost->voice_Out()->is_Closed());
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        // Calling a manager is turned off for an own record with ustp_ptf 8; without an own record
        // it stays on.
        callMng->setEnabled(!me || me->ustp_ptf != 8);
    };
    // The new state is the opposite of what Hands holds, not of the button: a click has already
    // flipped a checkable button when this runs.
    connect(SBtn_SdSet_PHand, &QPushButton::clicked, this, [this] { dNet_Snd_ACHnd(!Hands.contains(own_Id())); });
    connect(SBtn_SdSet_Renp, &QPushButton::clicked, this, &TFrameStudyLookOn::SBtn_SdSet_RenpClick);
}

// ---- helpers

void TFrameStudyLookOn::chat_UserClick(const QString &usid)
{
    prep_UserMenu(usid);
    // A click on a name in the chat brings no position with it, so the menu opens at the mouse
    // pointer.
    UsOpeMenu->popup(QCursor::pos());
}

void TFrameStudyLookOn::set_OwnerLine(const QString &text)
{
    Label_UsRmOwner->setText(text);
}

QString TFrameStudyLookOn::owner_Line() const
{
    return Label_UsRmOwner->text();
}

// Prefers the hall's record of the teacher. Without one it shows the nickname kept in UsNick_Owner
// and leaves the level between the parentheses empty.
void TFrameStudyLookOn::set_ShowUsRmOwnerInfo()
{
    const TTenroUserInfo *t = hall_User(UsId_Owner);
    const QString nick = t ? t->user_nickname : UsNick_Owner;
    const QString lev = t ? TTenroUserInfo::getUserLevelString(t->user_level) : QString();
    set_OwnerLine(tenroText("CAP_SCLUSER") + QStringLiteral(" :  ") + nick + QStringLiteral(" ( ") + lev
                  + QStringLiteral(" )"));
}

int32_t TFrameStudyLookOn::count_Down() const
{
    return Cls->OwDs_Left;
}

bool TFrameStudyLookOn::count_DownShown() const
{
    return Cls->count_DownShown();
}

// Opens the recorder if it is closed. A failure is told in the chat and changes nothing else: the
// own id still holds the microphone.
void TFrameStudyLookOn::open_Capture()
{
    if (ACWave_In && ACWave_In->is_Closed() && !ACWave_In->OpenByFormat_Ilbc())
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_NOSDINDEVICE")));
}

// Sent by the timer and also at once when the voice is switched on, the teacher returns, the own
// id's turn at the microphone ends or UDP is chosen.
void TFrameStudyLookOn::send_Hello()
{
    if (LecHost)
        LecHost->send_UdpHello();
}

// ---- room slots

void TFrameStudyLookOn::set_RoomNum(int32_t roomnum)
{
    TGoSclRoomBase::set_RoomNum(roomnum);
    // The tab and the room's own state both give the number on entry, and the room told its
    // permission when it opened: the pane says it again only when this room's differs.
    const bool can = !(Host && Host->is_InForbitChatRm(roomnum));
    // Combines the two permissions just as set_CanChat does, so that like is compared with like.
    // With the room open but IS_CanChatAll false, the result is false; if is_CanChatMsg is false
    // already, no second notice appears.
    if ((can && (!Host || Host->IS_CanChatAll())) != is_CanChatMsg)
        set_CanChat(can);
    // The room's notice from the hall heads the teacher's pane, once.
    if (!Notice_Shown && LecHost) {
        Notice_Shown = true;
        Web_Owner->add_WebShowMsg(LecHost->get_RoomNotice(roomnum));
    }
}

// ---- the teacher's board

void TFrameStudyLookOn::net_AddStone(int32_t posx, int32_t posy, int32_t stcol)
{
    Mng_LookOn->add_Stone(posx, posy, stcol, true);
}

void TFrameStudyLookOn::net_AddMark(int32_t posx, int32_t posy, QChar mark)
{
    Mng_LookOn->add_CNMark(posx, posy, mark);
}

void TFrameStudyLookOn::net_ClrMarks()
{
    Mng_LookOn->clear_Marks();
}

void TFrameStudyLookOn::net_GoPres()
{
    Mng_LookOn->go_Pres();
}

void TFrameStudyLookOn::net_GoPres5()
{
    Mng_LookOn->go_Pres5();
}

void TFrameStudyLookOn::net_GoStart()
{
    Mng_LookOn->go_Start();
}

void TFrameStudyLookOn::net_GoNext()
{
    Mng_LookOn->go_Next();
}

void TFrameStudyLookOn::net_GoNext5()
{
    Mng_LookOn->go_Next5();
}

void TFrameStudyLookOn::net_GoJump(int32_t stidx)
{
    Mng_LookOn->go_ToNum(stidx);
}

void TFrameStudyLookOn::net_GoEnd()
{
    Mng_LookOn->go_End();
}

void TFrameStudyLookOn::net_ResetBDSize(int32_t bdsize)
{
    Mng_LookOn->reset_BoardSize(bdsize);
    // The memo describes the former record and the caption may name its players, so both are
    // renewed with the board.
    Memo_SGFInfo->clear();
    if (Host)
        Host->update_FormCaption();
}

void TFrameStudyLookOn::net_LoadSGFString(const QString &sgf)
{
    Mng_LookOn->load_SGFText(sgf);
    // Reads the record that the manager has just loaded, so it must come second. False leaves out
    // the ruled lines around the text.
    show_SgfInfo(false);
}

void TFrameStudyLookOn::net_SetStudyPlay()
{
    Mng_LookOn->set_ToStudyPlay();
}

void TFrameStudyLookOn::net_SetStudyOnly()
{
    Mng_LookOn->set_ToStudyOnly();
}

void TFrameStudyLookOn::net_ClrSGF()
{
    Mng_LookOn->clear_RMBoard();
    Memo_SGFInfo->clear();
    if (Host)
        Host->update_FormCaption();
}

// Stones from a room state take the same path as single stones from the teacher, in the order of
// the list.
void TFrameStudyLookOn::add_StoneList(const QList<TTenroStone> &stlist)
{
    for (const TTenroStone &s : stlist)
        net_AddStone(s.pos_x, s.pos_y, s.st_color);
}

void TFrameStudyLookOn::add_MarkList(const QList<Stone_Mark> &mklist)
{
    for (const Stone_Mark &m : mklist)
        net_AddMark(m.x, m.y, m.adchr);
}

// ---- opening

void TFrameStudyLookOn::ini_SclRmState(const TGoSclRmState &st)
{
    // Form 1025 is a fuller state with its own permissions, hands and microphone holder; it does
    // not go through the steps below.
    if (st.form == 1025) {
        ini_AllRmInfo(st);
        return;
    }
    if (st.form < 1020 || st.form > 1023)
        return;
    set_RoomNum(st.roomid);
    // Forms 1020 and 1023 bring loose stones and marks, 1021 and 1022 a game record with a
    // position in it. Forms 1022 and 1023 add a trial on top. So 1023 sets the size, places
    // strecd, switches to trial play and then places stdystlist.
    const bool free = st.form == 1020 || st.form == 1023;
    if (free)
        net_ResetBDSize(st.bdsize);
    set_UserRoomOwner(st.ownid);
    // Replaces the nickname that set_UserRoomOwner may have taken from the hall. The owner line
    // still prefers the hall's record when there is one.
    UsNick_Owner = st.ownnick;
    USUDPPORT_RMOWNER = st.usport;
    // The own row is there whether or not the room's list names the own user.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, false);
    add_userList(st.uslist);
    // The lecture runs when its teacher is here: only then may the room's voice play.
    const bool present = !UsId_Owner.isEmpty() && hall_User(UsId_Owner) && st.uslist.contains(UsId_Owner);
    if (present) {
        Is_SclWorking = true;
        // A microphone holder who is already known keeps it; the teacher gets it only when nobody
        // has.
        if (Usid_Mic.isEmpty())
            Usid_Mic = UsId_Owner;
        set_ShowUsRmOwnerInfo();
        upd_AllUsView();
    } else {
        set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
    }
    // Must follow the setting of Is_SclWorking, because set_IsSound keeps the sound off while no
    // lecture runs.
    set_IsSound(st.issound);
    if (free) {
        add_StoneList(st.strecd);
        add_MarkList(st.mkrecd);
    } else {
        net_LoadSGFString(st.sgfstring);
        // A negative index stands for the start of the record; 0 or more is passed on as the place
        // to jump to, so 25 leads to net_GoJump(25).
        if (st.sdindex < 0)
            net_GoStart();
        else
            net_GoJump(st.sdindex);
    }
    if (st.form == 1022 || st.form == 1023) {
        // The switch to trial play comes before the trial's stones, so that they are added in that
        // mode and not to the position before it.
        net_SetStudyPlay();
        add_StoneList(st.stdystlist);
        add_MarkList(st.stdymklist);
    }
}

// Takes over a complete room state. Here the microphone id decides whether a lecture runs: an
// empty one means none, one with the teacher missing from the hall means a dropped connection with
// a countdown, and otherwise the lecture goes on as usual.
void TFrameStudyLookOn::ini_AllRmInfo(const TGoSclRmState &st)
{
    set_RoomNum(st.roomid);
    UsId_Owner = st.ownid;
    UsNick_Owner = st.ownnick;
    Usid_Mic = st.micuserid;
    Is_SclPmDgm = st.candgm;
    Is_SclPmHnd = st.canhnd;
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, false);
    bool teacherFound = false;
    if (Usid_Mic.isEmpty()) {
        Is_SclWorking = false;
    } else {
        Is_SclWorking = true;
        if (const TTenroUserInfo *t = hall_User(UsId_Owner)) {
            teacherFound = true;
            USIP_RMOWNER = t->user_ip;
            set_ShowUsRmOwnerInfo();
        }
    }
    // Set before the users are added, since the sort order of the list reads both the sound and
    // the running state.
    set_IsSound(st.issound);
    add_userList(st.uslist, st.ushndlst);
    net_ResetBDSize(st.bdsize);
    const bool free = st.sclsts == STUDYMOD_FREE || st.sclsts == STUDYMOD_BOARDTRIAL;
    if (free) {
        add_StoneList(st.strecd);
        add_MarkList(st.mkrecd);
    } else if (st.sclsts == STUDYMOD_REPLAY || st.sclsts == STUDYMOD_RECTRIAL) {
        net_LoadSGFString(st.sgfstring);
        if (st.sdindex < 0)
            net_GoStart();
        else
            net_GoJump(st.sdindex);
    }
    if (st.sclsts == STUDYMOD_BOARDTRIAL || st.sclsts == STUDYMOD_RECTRIAL) {
        net_SetStudyPlay();
        add_StoneList(st.stdystlist);
        add_MarkList(st.stdymklist);
    }
    SBtn_SdSet_Renp->setEnabled(false);
    if (Is_SclWorking && !teacherFound) {
        // The teacher is away but his lecture still stands: the countdown starts from the time
        // given in the state.
        dNet_SclRc_OwDisnt(st.disnettm);
    } else if (Is_SclWorking) {
        SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
    } else {
        set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
        set_IsSound(false);
        // With no lecture there is no teacher's ban on diagrams, and no hand can be raised.
        Is_SclPmDgm = true;
        Is_SclPmHnd = false;
        SBtn_SdSet_PHand->setEnabled(false);
        dNet_SclRc_PmFtDgm(true);
    }
}

// If the hall does not know the user, only the id changes; the address, nickname and owner line
// keep what they had.
void TFrameStudyLookOn::set_UserRoomOwner(const QString &usid)
{
    UsId_Owner = usid;
    if (const TTenroUserInfo *t = hall_User(usid)) {
        USIP_RMOWNER = t->user_ip;
        UsNick_Owner = t->user_nickname;
        set_ShowUsRmOwnerInfo();
    }
}

// ---- users

void TFrameStudyLookOn::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    // A running timer, a visible countdown or a running lecture each make the teacher's arrival
    // count as a return. When none of them holds, he is simply added as a row.
    if (usinfo.user_id == UsId_Owner && (Cls->Timer_OwDsNet->isActive() || count_DownShown() || Is_SclWorking)) {
        // The teacher is back.
        send_Hello();
        stop_CountDown();
        // dNet_SclRc_OwDisnt turned the hand button off; its state is restored from the permission
        // and from Hands.
        SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
        SBtn_SdSet_PHand->setChecked(Hands.contains(own_Id()));
        Is_SclWorking = true;
        Usid_Mic = UsId_Owner;
        set_ShowUsRmOwnerInfo();
    }
    // The row is written last, so that its icon is drawn with the teacher and microphone holder
    // set above.
    put_User(usinfo);
}

void TFrameStudyLookOn::add_userList(const QStringList &uslist, const QStringList &hndlist)
{
    TSclClassCtrl::add_Users(
        ListView_RoomUser, uslist, hndlist, Hands,
        [this](const QString &id) { return const_cast<TTenroUserInfo *>(hall_User(id)); },
        [this](const TTenroUserInfo &u) { add_user(u, false); });
    // This counts the ids in the message and doSc_ReSortUsLisVw counts the rows; a sort needs at
    // least four of both.
    if (uslist.size() > 3)
        doSc_ReSortUsLisVw();
}

void TFrameStudyLookOn::del_user(const QString &userid)
{
    if (userid.isEmpty())
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree, so the count below is already the
    // new one.
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, userid))
        delete item;
    set_UserCount();
    Hands.remove(userid);
    if (userid == UsId_Owner) {
        // The lecture is over.
        set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_USRMOWNEREXIT")));
        // dNet_SclRc_OwDsOff passes UsId_Owner itself by reference, so userid may be empty from
        // here on. Nothing further down in this branch may read it.
        UsId_Owner.clear();
        // Has to come before Is_SclWorking is cleared: set_IsSound redraws the sound mark only
        // while the lecture counts as running.
        set_IsSound(false);
        close_Capture();
        SBtn_SdSet_Renp->setEnabled(false);
        SBtn_SdSet_PHand->setEnabled(false);
        Usid_Mic.clear();
        stop_CountDown();
        Is_SclWorking = false;
        // Runs after the teacher and microphone ids are cleared, so that the redrawn icons no
        // longer show either role.
        upd_AllUsPwHnd();
        Is_SclPmHnd = false;
        dNet_SclRc_PmFtDgm(true);
    } else if (userid == Usid_Mic) {
        // The speaker left but the lecture goes on: the microphone falls back to the teacher, and
        // mark 4 selects the text of the notice.
        dNet_SclRc_WhoMicPw(UsId_Owner, 4);
    }
}

int32_t TFrameStudyLookOn::row_Icon(const QString &usid, const TTenroUserInfo *u) const
{
    return TSclClassCtrl::role_Icon(usid, Hands.contains(usid), UsId_Owner, Usid_Mic, true);
}

void TFrameStudyLookOn::doSc_ReSortUsLisVw()
{
    if (ListView_RoomUser->topLevelItemCount() >= 4)
        sort_Users();
}

void TFrameStudyLookOn::upd_AllUsPwHnd()
{
    TGoSclRoomBase::upd_AllUsPwHnd();
    SBtn_SdSet_PHand->setChecked(false);
}

// ---- microphone and hands

void TFrameStudyLookOn::dNet_SclRc_WhoMicPw(const QString &usid, int opmark)
{
    const QString me = own_Id();
    // Recording stops whoever gets the microphone; it starts again further down only if that is
    // the own id.
    close_Capture();
    if (!me.isEmpty() && Usid_Mic == me)
        send_Hello();
    Usid_Mic = usid;
    if (!me.isEmpty() && usid == me) {
        // Getting the microphone settles a raised hand, and the button stays off for as long as
        // the own id holds it.
        Hands.remove(me);
        SBtn_SdSet_PHand->setChecked(false);
        SBtn_SdSet_PHand->setEnabled(false);
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("SCM_PUNT9")));
        SBtn_SdSet_Renp->setEnabled(true);
        open_Capture();
        upd_AllUsView();
        return;
    }
    // The microphone is with somebody else, so the own hand can go up again if the teacher permits
    // hands. Its check mark comes from Hands, as a hand raised earlier still counts.
    if (Is_SclPmHnd) {
        SBtn_SdSet_PHand->setEnabled(true);
        SBtn_SdSet_PHand->setChecked(Hands.contains(me));
    }
    SBtn_SdSet_Renp->setEnabled(false);
    auto *holder = const_cast<TTenroUserInfo *>(hall_User(usid));
    // For a holder the hall does not know, the microphone and buttons have changed already, but no
    // notice appears and the icons stay as they were.
    if (!holder)
        return;
    // the note comes as a notice line already
    QString note;
    if (usid == UsId_Owner) {
        note = get_SdOpeNoteStr(opmark);
    } else {
        Hands.remove(usid);
        note = get_SdOpeNoteStr(opmark, holder->user_nickname);
    }
    if (!note.isEmpty())
        add_SysInfo(note);
    upd_AllUsView();
}

void TFrameStudyLookOn::SBtn_SdSet_RenpClick()
{
    // Turned off first so that a second click cannot send the request again. The local state
    // changes at once, without waiting for the server's answer.
    SBtn_SdSet_Renp->setEnabled(false);
    Usid_Mic = UsId_Owner;
    doSc_ReUpdUser(own_Id(), false);
    TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(get_RoomNum())});
    close_Capture();
}

void TFrameStudyLookOn::dNet_Snd_ACHnd(bool israise)
{
    const QString me = own_Id();
    const bool known = !me.isEmpty() && hall_User(me);
    // An own id that the hall does not know counts as hand down and cannot be raised. If
    // set_OwnHand refuses, neither Hands nor the server hears of it.
    bool up = known && Hands.contains(me);
    if (!TSclClassCtrl::set_OwnHand(SBtn_SdSet_PHand, Is_SclPmHnd, up, known && israise))
        return;
    if (up)
        Hands.insert(me);
    else
        Hands.remove(me);
    TTENRONETTransActionRoot::do_SendTrs(204, {QString::number(get_RoomNum()), framestudylookon::flag(israise)});
}

void TFrameStudyLookOn::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    // Every change of the permission lowers all hands, also when hands are permitted anew.
    upd_AllUsPwHnd();
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText(ispms ? "SCM_PUNT7" : "SCM_PUNT6")));
    SBtn_SdSet_PHand->setChecked(false);
    // Whoever holds the microphone has no need of a hand, so for him the button stays off even
    // when hands are permitted.
    SBtn_SdSet_PHand->setEnabled(ispms && Usid_Mic != own_Id());
}

void TFrameStudyLookOn::dNet_SclRc_PmFtDgm(bool ispms)
{
    // Kept for later as well: dgm_ToRoomAllowed reads it when the next study window is opened.
    Is_SclPmDgm = ispms;
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText(ispms ? "SCM_PUNT5" : "SCM_PUNT4")));
    // a study window already open for this room follows the teacher's change
    if (Host)
        Host->set_GoStudyDlgToRoom(get_RoomNum(), ispms);
}

void TFrameStudyLookOn::stop_CountDown()
{
    Cls->stop_CountDown();
}

void TFrameStudyLookOn::dNet_SclRc_OwDisnt(int wtsnd)
{
    // Only the row goes. UsId_Owner stays, unlike in del_user, because add_user recognises the
    // returning teacher by it.
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, UsId_Owner))
        delete item;
    set_UserCount();
    QString text = tenroText("SCM_PUNT11");
    // The placeholder has a percent sign on both sides, so it is replaced as literal text;
    // QString::arg would leave the second sign behind.
    text.replace(QStringLiteral("%1%"), UsNick_Owner);
    close_Capture();
    SBtn_SdSet_Renp->setEnabled(false);
    SBtn_SdSet_PHand->setEnabled(false);
    // A listener who was speaking loses the microphone; it is noted for the teacher until he
    // returns.
    Usid_Mic = UsId_Owner;
    Cls->start_CountDown(wtsnd);
    Is_SclWorking = true;
    set_OwnerLine(text);
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(text));
}

void TFrameStudyLookOn::Timer_OwDsNetTimer()
{
    Cls->Timer_OwDsNetTimer();
}

void TFrameStudyLookOn::dNet_SclRc_OwDsOff()
{
    // The wait ended without him, which is treated exactly like the teacher leaving the room.
    del_user(UsId_Owner);
}

// ---- voice

void TFrameStudyLookOn::play_Switch(bool on)
{
    TACMWaveOut *out = LecHost ? LecHost->voice_Out() : nullptr;
    if (!LecHost)
        return;
    if (on) {
        if (out && out->is_Closed())
            out->OpenByFormat_Ilbc();
        LecHost->set_VoiceRoom(get_RoomNum());
        send_Hello();
        Timer_Hello->start();
    } else {
        // The player itself is not closed here; only the voice room is cleared and the regular
        // hello stopped.
        LecHost->set_VoiceRoom(0);
        Timer_Hello->stop();
    }
}

void TFrameStudyLookOn::set_IsSound(bool issound)
{
    // Any change of the sound ends the own recording, even a switch to on. It opens again only
    // when dNet_SclRc_WhoMicPw gives the microphone to the own id.
    close_Capture();
    Rm_IsSound = issound && Is_SclWorking;
    play_Switch(Rm_IsSound);
    // Outside a lecture the mark keeps its last picture.
    if (Is_SclWorking) {
        show_SoundMark(Image_IsSound, Rm_IsSound);
        Image_IsSound->show();
    }
}

void TFrameStudyLookOn::ACMWaveIn1Data(const QByteArray &data, int size)
{
    const QString me = own_Id();
    // Each recorded block is checked against the current holder, so a block that arrives after the
    // microphone has moved on is dropped and closes the recorder.
    if (me.isEmpty() || Usid_Mic != me) {
        close_Capture();
        return;
    }
    if (!LecHost)
        return;
    const QByteArray coded = code_Voice(data, size);
    if (!coded.isEmpty())
        LecHost->send_Voice(get_RoomNum(), coded);
}

void TFrameStudyLookOn::choose_RecvMode(bool udp)
{
    // On a refusal chg_RecvMode has already put the menu's check marks back.
    if (!chg_RecvMode(udp))
        return;
    if (udp)
        send_Hello();
    // the player starts again on the new way
    TACMWaveOut *out = LecHost->voice_Out();
    out->Close();
    out->OpenByFormat_Ilbc();
}

// ---- other controls

bool TFrameStudyLookOn::eventFilter(QObject *obj, QEvent *ev)
{
    // Positions are counted from the right and lower edges: a panel of 500 by 600 puts
    // Btn_FullScreenP at 480, 3 and Btn_ShowCodP at 478, 578. Raising them keeps them above
    // whatever else the panel holds. The manager is tested because a resize can come before the
    // constructor has made it.
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        const int w = Panel_LeftBase->width(), h = Panel_LeftBase->height();
        Btn_FullScreenP->move(w - 20, 3);
        Btn_ShowCodP->move(w - 22, h - 22);
        Btn_FullScreenP->raise();
        Btn_ShowCodP->raise();
        // A new size draws the empty board again: the stones go back on it.
        if (Mng_LookOn) {
            Mng_LookOn->set_Resize();
            Mng_LookOn->to_Repaint();
        }
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// Gives the microphone back if the own id is recording, then stops the voice. The steps up to the
// host test also run in a room without a window.
void TFrameStudyLookOn::exit_Room()
{
    const QString me = own_Id();
    if (!me.isEmpty() && Usid_Mic == me && capture_Open()) {
        TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(get_RoomNum())});
        Usid_Mic = UsId_Owner;
    }
    close_Capture();
    play_Switch(false);
    if (!Host)
        return;
    // The same call serves the full screen button, so it is made only while full screen is on.
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    // The last step on purpose: nothing here touches the frame once the window has been asked to
    // close the room.
    Host->post_CloseRoom(get_RoomNum());
}

// ---- the user menu

void TFrameStudyLookOn::prep_UserMenu(const QString &usid)
{
    USID_SHOW = usid;
    prep_SclUserMenu(usid, false);
}
