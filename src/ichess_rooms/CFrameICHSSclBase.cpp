/*
 * Builds the common frame of a chess school room and keeps its state: the user list with its
 * roles, the microphone holder, raised hands, the permissions, the chat panes and the loaded
 * record's page. Notices about the class arrive through the dNet_SclRc_ methods, which change the
 * state first and then redraw rows, order and buttons from it. Microphone data is coded here,
 * handed to the recording hook and sent on while the own user holds the microphone. Derived rooms
 * supply the room type, the exit and the hooks. Host and Board may be absent, so their uses are
 * guarded.
 */
#include "CFrameICHSSclBase.h"

#include "CACMWaveIn.h"
#include "CBoardCornerBtns.h"
#include "CGoRoomParts.h"
#include "CDlgIChsQPStudy.h"
#include "CKZICQiPuSaver.h"
#include "CKZICSclLkOnMng.h"
#include "CSclClassCtrl.h"
#include "CSclRoomTools.h"
#include "CRoomUserMenu.h"
#include "IIChsRooms.h"
#include "IICPlayRoomHost.h"
#include "IRoomUsersChatHost.h"
#include "IRoomFrameHost.h"
#include "CKZChatPaneGuard.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CRoomChatPane.h"
#include "CTenroUtils.h"
#include "CTenroVoiceFrames.h"
#include "IVoiceCodec.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// Builds the widgets first, then the helpers that need them: the tools take the chat line, and the
// menus and panes take the list and the text browsers. The callbacks fetch the room host when they
// run, so they hold no pointer to it.
TFrameICHSSclBase::TFrameICHSSclBase(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost,
                                     TTenroResourceMIX *resmix, bool teacher)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftBase->setMinimumSize(400, 400);
    Panel_Tools = new QWidget(this);
    Panel_Tools->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    left->addWidget(Panel_LeftBase, 1);
    // Both handlers test their target at the click, because the board is only attached later
    // through set_Board.
    Corner_Btns = new TBoardCornerBtns(
        Panel_LeftBase, TBoardCornerBtns::SmallB,
        [this] {
            if (IICPlayRoomHost *h = Host ? Host->room_Host() : nullptr)
                h->opt_FullScreen();
        },
        [this] {
            if (Board)
                Board->to_PaintBoardCod();
        });
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;
    left->addWidget(Panel_Tools);
    root->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    // Two pages: the room (teacher line, users, panes) and the loaded record's information.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *rminfo = new QWidget(PageControl1);
    rminfo->setObjectName(QStringLiteral("TbSht_RmInfo"));
    PageControl1->addTab(rminfo, tenroText("CAP_RMINFOHINT"));
    Memo_QPInfo = new QPlainTextEdit(PageControl1);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    PageControl1->addTab(Memo_QPInfo, tenroText("CAP_QPUNINFO"));
    auto *page = new QVBoxLayout(rminfo);
    page->setContentsMargins(2, 2, 2, 2);
    Label_RmOwnerInfo = new QLabel(this);
    Label_RmOwnerInfo->setObjectName(QStringLiteral("Label_RmOwnerInfo"));
    // The nickname goes into this label, and the plain format shows characters such as < as they
    // are instead of reading them as markup.
    Label_RmOwnerInfo->setTextFormat(Qt::PlainText);
    Label_RmOwnerInfo->setStyleSheet(QStringLiteral("color: darkred"));
    ListView_UserAll = new QTreeWidget(this);
    ListView_UserAll->setObjectName(QStringLiteral("ListView_UserAll"));
    doUs_LstVw_IniAllColumns(ListView_UserAll);
    Sort_FQ = true;
    WB_RmOwnerMsg = new QTextBrowser(this);
    WB_RmOwnerMsg->setObjectName(QStringLiteral("WB_RmOwnerMsg"));
    WB_ChatInfo = new QTextBrowser(this);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    auto *bottom = new QHBoxLayout;
    Btn_RStudy = new QPushButton(tenroText("CAP_STUDYGO"), this);
    Btn_RStudy->setObjectName(QStringLiteral("Btn_RStudy"));
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), this);
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    page->addWidget(Label_RmOwnerInfo);
    Lay_SdBar = new QHBoxLayout;
    Lay_SdBar->setSpacing(2);
    SBtn_SdSet_WvVol = GoRoomParts::text_Btn(this, "SBtn_SdSet_WvVol", "CAP_SOUNDVOLUME");
    SBtn_SdSet_Mic = GoRoomParts::text_Btn(this, "SBtn_SdSet_Mic", "SCM_MIC", "CAP_SDVOL_MIC");
    SBtn_SdSet_Set = GoRoomParts::text_Btn(this, "SBtn_SdSet_Set", "CAP_PTSET");
    Image_IsSound = new QLabel(QStringLiteral("-"), this);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    Lay_SdBar->addWidget(Image_IsSound);
    Lay_SdBar->addWidget(SBtn_SdSet_WvVol);
    Lay_SdBar->addWidget(SBtn_SdSet_Mic);
    Lay_SdBar->addWidget(SBtn_SdSet_Set);
    Lay_SdBar->addStretch();
    page->addLayout(Lay_SdBar);
    connect(SBtn_SdSet_WvVol, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->show_VolCtrl(SBtn_SdSet_WvVol, false);
    });
    connect(SBtn_SdSet_Mic, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->show_VolCtrl(SBtn_SdSet_Mic, true);
    });
    page->addWidget(ListView_UserAll, 1);
    page->addWidget(WB_RmOwnerMsg, 1);
    page->addWidget(WB_ChatInfo, 1);
    right->addWidget(PageControl1, 1);
    Edt_Chat = new QLineEdit(this);
    Edt_Chat->setObjectName(QStringLiteral("Edt_Chat"));
    Edt_Chat->setMaxLength(100);
    Tools = new TSclRoomTools(this, Edt_Chat);
    Tools->pop_PreChat = [this](const QPoint &pos) {
        if (IICPlayRoomHost *h = Host ? Host->room_Host() : nullptr)
            h->popup_PreChatMsg(get_RoomNum(), pos);
    };
    Tools->choose_Face = [this](QWidget *btn) {
        IICPlayRoomHost *h = Host ? Host->room_Host() : nullptr;
        return h ? h->choose_ChatFace(btn) : QString();
    };
    Tools->call_Mng = [this](int32_t reason) {
        if (IICPlayRoomHost *h = Host ? Host->room_Host() : nullptr)
            h->dotrs_USCallNTMNG(get_RoomNum(), reason);
    };
    // the item is on in the record modes; a pick is answered with a note when it cannot be saved
    Tools->save_Record = [this] { Menu_SaveSGFClick(); };
    // Runs when the menu is prepared, so both items follow the board mode and the own user of that
    // moment, not those of the construction.
    Tools->prep_Menu = [this] {
        Menu_SaveSGF->setEnabled(can_SaveSGF());
        // a platform manager is not the one to call a moderator
        const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
        Tools->Menu_CallMng->setEnabled(!(me && me->ustype_IsNormMng()));
    };
    Btn_RMenu = Tools->Btn_RMenu;
    R_UsOptMenu = Tools->R_UsOptMenu;
    Menu_SaveSGF = Tools->Menu_SaveSGF;
    auto *chat = new QHBoxLayout;
    chat->addWidget(Tools->Btn_PreChatMsg);
    chat->addWidget(Edt_Chat, 1);
    chat->addWidget(Tools->Btn_ChatImgs);
    right->addLayout(chat);
    bottom->addWidget(Btn_RStudy);
    bottom->addWidget(Btn_RMenu);
    bottom->addStretch();
    bottom->addWidget(Btn_RExtRoom);
    right->addLayout(bottom);
    root->addLayout(right, 1);

    Cls = new TSclClassCtrl(this, teacher);
    Cls->on_RecvMode = [this](bool udp) {
        // a choice that changes nothing leaves the checks where they were
        if (!choose_RecvMode(udp))
            Cls->set_RecvChecks(Is_recSound_Udp);
    };
    Menu_SdRc_UDP = Cls->Menu_SdRc_UDP;
    Menu_SdRc_TCP = Cls->Menu_SdRc_TCP;
    connect(SBtn_SdSet_Set, &QPushButton::clicked, this, [this] { Cls->popup_SetMenu(SBtn_SdSet_Set, is_Playing()); });
    // The order matters: crt_UserMenu makes UsHost, which crt_Panes passes to the chat pane, and
    // set_CanChat writes its tip into that pane. Calling set_CanChat earlier would use a pane that
    // does not exist yet.
    crt_UserMenu(teacher);
    crt_Panes();
    set_CanChat(true);
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { crt_StudyWindow(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    Panel_LeftBase->installEventFilter(this);
}

TFrameICHSSclBase::~TFrameICHSSclBase()
{
    // The panel is a child widget and outlives this body, since the QWidget destructor deletes it
    // later. Without the removal, its last events would still be directed to this half-destroyed
    // object.
    Panel_LeftBase->removeEventFilter(this);
    // Capture is closed while the codec and the other members used by its data handler still
    // exist.
    if (ACWave_In)
        ACWave_In->Close();
}

// ---- voice

bool TFrameICHSSclBase::is_OtherUser() const
{
    // Counts rows without looking whose they are: one row gives false, two give true.
    // ACMWaveIn1Data uses this to send no voice into a room with a single listed user.
    return ListView_UserAll->topLevelItemCount() > 1;
}

// Returns true only when the text went to the host. Text that is empty after trimming, or a
// missing permission, returns before the line is cleared, so what was typed stays there.
bool TFrameICHSSclBase::send_Chat()
{
    const QString text = Edt_Chat->text().trimmed();
    if (text.isEmpty() || !Host || !is_CanChatMsg)
        return false;
    // Cleared before the word check, so a refused text is gone from the line too; the sender gets
    // the civility tip instead, and the recording hook is not called.
    Edt_Chat->clear();
    if (UsHost->is_InWordShield(text)) {
        add_SysInfo(UsHost->get_SysTipsWordCivility());
        return false;
    }
    Host->send_ChatText(get_RoomNum(), text);
    rec_OwnText(text);
    return true;
}

void TFrameICHSSclBase::set_CanChat(bool canchat)
{
    IICPlayRoomHost *h = Host ? Host->room_Host() : nullptr;
    // The caller's wish and the host's general permission must both hold; with no room host the
    // wish alone decides. The tip is added on every call, even when nothing changed.
    const bool can = canchat && (!h || h->IS_CanChatAll());
    is_CanChatMsg = can;
    Edt_Chat->setEnabled(can);
    Tools->set_CanChat(can);
    add_SysInfo(GoRoomParts::chat_PermitTip(can));
}

bool TFrameICHSSclBase::can_SaveSGF() const
{
    // A true result also proves that Board is set; get_FrameTitleInfo relies on this when it reads
    // Board without a test of its own.
    return Board && (Board->Mng_Mode == 6 || Board->Mng_Mode == 7);
}

bool TFrameICHSSclBase::Menu_SaveSGFClick()
{
    // A wrong mode and a missing record get the same note. A missing record host further down
    // returns false without one.
    if (!can_SaveSGF() || !Board->Manul_Chs) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_NOSGFINFOTOSAVE"));
        return false;
    }
    IICRecordHost *rh = Host ? Host->record_Host() : nullptr;
    return rh && TKZICQiPuSaver::saveToFileByNODate(*Board->Manul_Chs, rh);
}

bool TFrameICHSSclBase::is_Playing() const
{
    return Host && Host->is_VoicePlaying();
}

// The whole list is redone because the sort gives the microphone holder his own rank only while
// the room has sound.
void TFrameICHSSclBase::set_IsSound(bool issound)
{
    Rm_IsSound = issound;
    show_SoundMark(Image_IsSound, issound);
    upd_AllUsView();
}

bool TFrameICHSSclBase::choose_RecvMode(bool udp)
{
    // False means that nothing was sent or changed. The menu handler then sets the checks back to
    // Is_recSound_Udp, since the click may already have moved them.
    if (!Host || !is_Playing() || Is_recSound_Udp == udp)
        return false;
    Host->send_RecvByUdp(get_RoomNum(), udp);
    Is_recSound_Udp = udp;
    Cls->set_RecvChecks(udp);
    if (get_RoomType() == 4) {
        // the pupil starts the player afresh, by UDP after telling the server where he is
        if (udp)
            Host->send_UdpHello();
        Host->reopen_VoicePlayer();
    }
    return true;
}

bool TFrameICHSSclBase::wants_Capture() const
{
    // The empty test is needed: own_Id() is empty when there is no own user, and an unassigned
    // microphone is empty too, so comparing alone would find them equal and open the device.
    return Rm_IsSound && !Usid_Mic.isEmpty() && Usid_Mic == own_Id();
}

// Brings the device in line with wants_Capture and may be called at any time. An unwanted device
// is closed but kept, so the next turn opens the same object again.
void TFrameICHSSclBase::upd_Capture()
{
    const bool want = wants_Capture();
    if (!want) {
        if (ACWave_In)
            ACWave_In->Close();
        return;
    }
    // Made on first need. The signal is connected only here, together with the creation;
    // connecting on every call would deliver each block several times.
    if (!ACWave_In && Host) {
        ACWave_In = Host->crt_WaveIn(this);
        if (ACWave_In)
            connect(ACWave_In.get(), &TACMWaveIn::OnData, this,
                    [this](const QByteArray &d, int n) { ACMWaveIn1Data(d, n); });
    }
    if (!Codec && Host)
        Codec = Host->crt_VoiceCodec();
    // A microphone that cannot be opened is said, not left silent; once, not again on every
    // change, until one opens.
    if (ACWave_In && ACWave_In->is_Closed() && Codec) {
        // NoSdIn_Told remembers the last result. A first failure gives the notice and sets it, a
        // second failure stays quiet, and a success resets it, so that a later failure is told
        // again.
        const bool opened = ACWave_In->OpenByFormat_Ilbc();
        if (!opened && !NoSdIn_Told)
            add_Notice(tenroText("MSG_NOSDINDEVICE"));
        NoSdIn_Told = !opened;
    }
}

void TFrameICHSSclBase::ACMWaveIn1Data(const QByteArray &data, int size)
{
    if (!Codec)
        return;
    // A negative size becomes 0 and gives an empty block; a size beyond the data gives just the
    // data that is there.
    const QByteArray pcm = data.left(std::max(0, size));
    int out = 0;
    // The frame count is a whole-number division, so a block of two and a half frames counts as 2
    // and the odd half is not counted. A block shorter than one frame asks for 0 frames.
    const QByteArray coded =
        TTenroVoiceFrames::ilbc_EncodeFrames(*Codec, pcm, int(pcm.size() / TTenroVoiceFrames::PCM_FrameBytes), out);
    if (coded.isEmpty())
        return;
    // The recording gets its sound before the sending test, so a room that records keeps the voice
    // even with the room sound off or nobody else listed.
    rec_Coded(coded);
    if (Rm_IsSound && Usid_Mic == own_Id() && is_OtherUser() && Host)
        Host->send_Voice(get_RoomNum(), coded);
}

void TFrameICHSSclBase::set_Board(TKZICSclLkOnMng *mng)
{
    Board = mng;
}

bool TFrameICHSSclBase::eventFilter(QObject *obj, QEvent *ev)
{
    // A resize only sets the flag and asks for a repaint; the next paint clears the flag and
    // orders the board resize. Several resizes before one paint therefore cost one board resize.
    // The events still go on to the base class.
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        Is_PanelResize = true;
        Panel_LeftBase->update();
    } else if (obj == Panel_LeftBase && ev->type() == QEvent::Paint && Is_PanelResize) {
        Is_PanelResize = false;
        // Put off to the event loop so that the board is not resized inside the panel's paint
        // event. With this as context the call is dropped if the frame is destroyed first, and
        // Board is tested when it runs.
        QTimer::singleShot(0, this, [this] {
            if (Board)
                Board->to_ResizeBdSize();
        });
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

void TFrameICHSSclBase::reset_GoImg(TTenroResourceMIX *)
{
    if (Board)
        Board->to_ResizeBdSize();
}

void TFrameICHSSclBase::set_RoomNum(int32_t roomnum)
{
    // The base class stores the number first; the board holds its own copy, which has to change
    // with it.
    TTenroFrameInterface::set_RoomNum(roomnum);
    if (Board)
        Board->Room_ID = roomnum;
}

void TFrameICHSSclBase::set_StoneSoundAffect(bool issd)
{
    if (Board)
        Board->set_StoneSoundAffect(issd);
}

// ---- users

void TFrameICHSSclBase::add_user(const TTenroUserInfo &usinfo, bool)
{
    // A row is found by its user id, so a record without one could not be updated or removed
    // later.
    if (usinfo.user_id.isEmpty())
        return;
    // A user already listed comes again with his record as it is now.
    if (doUs_LstVw_GetUsItem(ListView_UserAll, usinfo.user_id)) {
        update_user(usinfo);
        return;
    }
    doUs_LstVw_AddNew(ListView_UserAll, &usinfo);
    // The role can only be set once the row exists. Sorting comes last because the new row is
    // simply added and has yet to find its rank.
    fill_Role(doUs_LstVw_GetUsItem(ListView_UserAll, usinfo.user_id));
    sort_Users();
}

void TFrameICHSSclBase::del_user(const QString &userid)
{
    // Deleting a tree item also takes it out of the tree, and deleting null does nothing, so an
    // unknown id is harmless here. The count is shown afterwards so that it no longer includes the
    // row.
    delete doUs_LstVw_GetUsItem(ListView_UserAll, userid);
    doUs_LstVw_ShowCount(ListView_UserAll);
    // Without this a user who leaves with his hand up would still have it up on coming back.
    Us_Hands.remove(userid);
    upd_RoomButtons();
}

QString TFrameICHSSclBase::own_Id() const
{
    // An empty result means that there is no own user. Callers that compare it with another id
    // which may be empty must test for that first.
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    return me ? me->user_id : QString();
}

void TFrameICHSSclBase::show_OwnerLine(const TTenroUserInfo &teacher)
{
    Label_RmOwnerInfo->setText(tenroText("CAP_SCLUSER") + QStringLiteral(" :  ") + teacher.user_nickname
                               + QStringLiteral(" ( ") + TTenroUserInfo::getUserICHSLevelString(teacher.us_ichs_level)
                               + QStringLiteral(" )"));
}

// Orders the rows by rank, then by the chosen column, then by nickname and at last by id. The rank
// always wins, so a click on a column header rearranges users only within the same rank.
void TFrameICHSSclBase::sort_Users()
{
    const QString me = own_Id();
    const bool working = lesson_Runs();
    // The first match counts: 0 the teacher while the lesson runs, 1 the own row, 2 the microphone
    // holder, 3 a raised hand, 4 the rest. A pupil who holds the microphone himself thus stays at
    // 1, and a holder with his hand up is 2, not 3.
    const auto rank = [&](const QString &id) {
        if (working && !UsId_Owner.isEmpty() && id == UsId_Owner)
            return 0;
        if (id == me)
            return 1;
        if (Rm_IsSound && working && !Usid_Mic.isEmpty() && Usid_Mic != UsId_Owner && id == Usid_Mic)
            return 2;
        return Us_Hands.contains(id) ? 3 : 4;
    };
    const TTenroUserInfo *meu = Host ? Host->get_OwnUser() : nullptr;
    const int32_t org = meu ? meu->user_orgid : 0;
    const auto user = [&](const QString &id) { return id == me ? meu : Host ? Host->get_UserInfo_InAll(id) : nullptr; };
    // -1: a first, 1: b first, 0: the column does not separate them
    const auto by_Column = [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        const TTenroUserInfo *ua = user(doUs_LstVw_getUsid(a)), *ub = user(doUs_LstVw_getUsid(b));
        if (!ua || !ub)
            return 0;
        int64_t x = 0, y = 0;
        if (UsComp_Sort == 0) {
            // Column 0 puts members of the own organisation first, and Sort_FQ does not turn this
            // round. Id 0 counts as no organisation: with own id 5, a user with 5 comes before one
            // with 0; with own id 0 nobody is preferred.
            const bool ca = org != 0 && ua->user_orgid == org, cb = org != 0 && ub->user_orgid == org;
            return ca == cb ? 0 : ca ? -1 : 1;
        }
        if (UsComp_Sort == 1) {
            // The score is taken from the user record and not from the cell's text, unlike the
            // columns below.
            x = ua->usScore_IC;
            y = ub->usScore_IC;
        } else {
            // Cells are compared as numbers, so 950 sorts below 1200, where a text comparison
            // would put 1200 first. Text that is not a whole number counts as 0.
            x = a->text(UsComp_Sort).toLongLong();
            y = b->text(UsComp_Sort).toLongLong();
        }
        const int c = x < y ? -1 : x > y ? 1 : 0;
        return Sort_FQ ? c : -c;
    };
    // Items taken out belong to this list and no longer to the tree until addTopLevelItems gives
    // them back. Leaving the method in between would lose every row.
    QList<QTreeWidgetItem *> items;
    while (ListView_UserAll->topLevelItemCount() > 0)
        items << ListView_UserAll->takeTopLevelItem(0);
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        const QString ia = doUs_LstVw_getUsid(a), ib = doUs_LstVw_getUsid(b);
        const int ra = rank(ia), rb = rank(ib);
        if (ra != rb)
            return ra < rb;
        if (const int c = by_Column(a, b))
            return c < 0;
        // then by nickname, so that a list built in any order reads the same
        const int c = a->text(0).compare(b->text(0), Qt::CaseInsensitive);
        // Ids settle equal nicknames.
        return c != 0 ? c < 0 : ia < ib;
    });
    ListView_UserAll->addTopLevelItems(items);
}

void TFrameICHSSclBase::doUs_LstVw_SortRows(QTreeWidget *)
{
    // There is a single list here, so the argument is not needed. Sending the column sort through
    // sort_Users keeps the ranks above the chosen column.
    sort_Users();
}

int32_t TFrameICHSSclBase::role_Icon(const QString &usid) const
{
    // Reads the role back from the row, so it tells what the row was last given, not what the
    // current state would give.
    return TSclClassCtrl::row_Role(doUs_LstVw_GetUsItem(ListView_UserAll, usid));
}

// Works out one row's role from the owner, microphone and hand state; the first that fits wins. It
// must run again after any of these change, as the row keeps its old role until then. A null item
// is accepted, so callers can pass a lookup result directly.
void TFrameICHSSclBase::fill_Role(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString usid = doUs_LstVw_getUsid(item);
    int32_t icon = TSclClassCtrl::ICON_NONE;
    // The teacher's row ends here even when his icon is not shown: it then has none, and does not
    // fall through to the microphone or the hand.
    if (!usid.isEmpty() && usid == UsId_Owner)
        icon = show_TeacherIcon() ? TSclClassCtrl::ICON_TEACHER : TSclClassCtrl::ICON_NONE;
    else if (!usid.isEmpty() && usid == Usid_Mic)
        icon = TSclClassCtrl::ICON_MIC;
    else if (Us_Hands.contains(usid))
        icon = TSclClassCtrl::ICON_HAND;
    IRoomFrameHost *h = get_FrameHost();
    // A number below zero or a missing frame host gives an empty picture; the role number is
    // handed to the row either way.
    TSclClassCtrl::set_RowRole(item, icon, icon >= 0 && h ? h->get_ListIcon(icon) : QIcon());
}

void TFrameICHSSclBase::upd_AllUsView()
{
    for (int i = 0; i < ListView_UserAll->topLevelItemCount(); ++i)
        fill_Role(ListView_UserAll->topLevelItem(i));
    // Sorting waits until the loop is done, because it takes all rows out and puts them back in a
    // new order, which would shift them under the index.
    sort_Users();
    upd_RoomButtons();
}

void TFrameICHSSclBase::crt_UserMenu(bool teacher)
{
    // Must exist before the menu, which takes its plain pointer. send_Chat and prep_UserMenu use
    // the same object.
    UsHost = std::make_unique<TRoomUsersChatCalls<IICPlayRoomHost>>(
        Host ? Host->room_Host() : nullptr,
        [](IICPlayRoomHost *h, const TTenroUserInfo *u) { return h->get_GMApplyWebStr_IC(u); });
    UsMenu =
        new TRoomUserMenu(this, UsHost.get(),
                          {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                           TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                           TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                           TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = 2;
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    UsMenu->on_Prepare = [this](const QString &usid) { prep_UserMenu(usid, false); };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    UsOpeMenu = UsMenu->menu();
    UsOpeMenu->setObjectName(QStringLiteral("PMnu_SclUser"));
    // The teacher's microphone item heads the menu; it is this room's own.
    Mnu_Scl_SelPw = new QAction(tenroText("SCM_SELMIC"), UsOpeMenu);
    Mnu_Scl_SelPw->setObjectName(QStringLiteral("SCM_SELMIC"));
    Mnu_Scl_SelPw->setVisible(teacher);
    // Both insertions go before the item that was first, so the result is the microphone item, the
    // separator, then the old menu. On an empty menu the value is null and Qt appends instead.
    QAction *first = UsOpeMenu->actions().value(0);
    UsOpeMenu->insertAction(first, Mnu_Scl_SelPw);
    UsOpeMenu->insertSeparator(first)->setVisible(teacher);
    connect(Mnu_Scl_SelPw, &QAction::triggered, this, [this] {
        // USID_SHOW is the user for whom prep_UserMenu last prepared the menu, so that method has
        // to run before every popup.
        if (!USID_SHOW.isEmpty() && Mnu_Scl_SelPw->isEnabled())
            dNet_SclRc_OwnDoSelMicPw(USID_SHOW);
    });
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
    MenuUs_UsAddFd = UsMenu->action(TRoomUserMenu::UsAddFd);
    MenuUs_UsSetPris = UsMenu->action(TRoomUserMenu::UsSetPris);
    MenuUs_SdMsg = UsMenu->action(TRoomUserMenu::SdMsg);
    MenuUs_TrsMoney = UsMenu->action(TRoomUserMenu::TrsMoney);
    MenuUs_TickOff = UsMenu->action(TRoomUserMenu::TickOff);
    MenuUs_ForbidMsg = UsMenu->action(TRoomUserMenu::ForbidMsg);
    MenuUs_PermitMsg = UsMenu->action(TRoomUserMenu::PermitMsg);
    MenuUsMNG_FT = UsMenu->mngMenu();
    ListView_UserAll->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_UserAll, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *it = ListView_UserAll->itemAt(pos);
        if (!it)
            return;
        prep_UserMenu(doUs_LstVw_getUsid(it), true);
        // The position comes in viewport coordinates, so it fits itemAt as it is and must be
        // mapped through the viewport, not through the list widget with its header.
        UsOpeMenu->popup(ListView_UserAll->viewport()->mapToGlobal(pos));
    });
}

void TFrameICHSSclBase::prep_UserMenu(const QString &usid, bool fromlist)
{
    USID_SHOW = usid;
    UsMenu->reset(usid);
    // Switched off before the checks, so the early return for an unknown user leaves it disabled
    // and not as the previous user had it.
    Mnu_Scl_SelPw->setEnabled(false);
    const bool teacher = get_RoomType() == 1;
    // kicking and muting belong to the teacher's own room
    for (QAction *a : {MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg})
        a->setVisible(teacher);
    // Without a host this is null, so getting past the next test also proves Host for the lines
    // after it.
    const TTenroUserInfo *u = Host && !usid.isEmpty() ? Host->get_UserInfo_InAll(usid) : nullptr;
    if (!u || !UsHost->is_Bound())
        return;
    const TTenroUserInfo *me = Host->get_OwnUser();
    // The user as this room knows him: his hand is the one raised here.
    TTenroUserInfo target(u);
    // The hand is set on a local copy; the host's own record of the user stays as it was.
    target.us_isScl_PHand = Us_Hands.contains(usid);
    const TSclClassCtrl::TUserMenu m =
        TSclClassCtrl::user_Menu(teacher, &target, me, UsHost->is_UserInList(3, usid), UsHost->is_UserInList(2, usid),
                                 Rm_IsSound, fromlist, u->is_CanInvatedGm(2));
    Mnu_Scl_SelPw->setEnabled(m.selmic);
    MenuUs_PlayApply->setEnabled(m.playapply);
    MenuUs_Usinfo->setEnabled(m.usinfo);
    MenuUs_UsAddFd->setEnabled(m.addfd);
    MenuUs_UsSetPris->setEnabled(m.setpris);
    MenuUs_SdMsg->setEnabled(m.sdmsg);
    MenuUs_TrsMoney->setEnabled(m.trsmoney);
    MenuUs_TickOff->setEnabled(m.tickoff);
    MenuUs_ForbidMsg->setEnabled(m.forbidmsg);
    MenuUs_PermitMsg->setEnabled(m.permitmsg);
    UsMenu->show_Mng(m.mngft);
}

// ---- microphone, permissions and hands

void TFrameICHSSclBase::dNet_SclRc_WhoMicPw(const QString &usid, int)
{
    // Stored first, because the rows, the order and the capture decision below all read it.
    Usid_Mic = usid;
    upd_AllUsView();
    // He hears that the microphone is his before anything the capture has to say about it.
    if (!usid.isEmpty() && usid == own_Id())
        add_Notice(tenroText(usid == UsId_Owner ? "SCM_PUNT10" : "SCM_PUNT9"));
    // Needed for every change of holder, not just when the microphone comes here: if it passes
    // from the own user to another, wants_Capture turns false and the device is closed.
    upd_Capture();
}

void TFrameICHSSclBase::dNet_SclRc_PmFtDgm(bool ispms)
{
    Is_SclPmDgm = ispms;
    add_Notice(tenroText(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
    upd_StudyDlgToRoom();
}

void TFrameICHSSclBase::upd_StudyDlgToRoom()
{
    IICPlayRoomHost *h = Host ? Host->room_Host() : nullptr;
    // The host has one study window, which may belong to another room; it is changed only if its
    // room number is this one.
    if (TDlgIChsQPStudy *d = h ? h->get_IChsStudyDlg() : nullptr; d && d->Room_Num == get_RoomNum())
        d->Is_CanDgmToRm = dgm_ToRoomAllowed();
}

void TFrameICHSSclBase::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    // Withdrawing the permission lowers all hands at once, and before the redraw, which would
    // otherwise still show and rank them.
    if (!ispms)
        Us_Hands.clear();
    upd_AllUsView();
    add_Notice(tenroText(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
}

void TFrameICHSSclBase::dNet_SclRc_UsACHnd(const QString &usid, bool isahd)
{
    // A hand reported while hands are not permitted is handled as a lowered one. Removing an id
    // that is not in the set does nothing.
    if (isahd && Is_SclPmHnd)
        Us_Hands.insert(usid);
    else
        Us_Hands.remove(usid);
    // the picture changes in place; the order waits for the next change of the list
    fill_Role(doUs_LstVw_GetUsItem(ListView_UserAll, usid));
    upd_RoomButtons();
}

void TFrameICHSSclBase::crt_Panes()
{
    // The teacher's pane: his lines and diagrams, with the font menu.
    Web_Owner = new TKZWebBSUtil(this, WB_RmOwnerMsg);
    Web_Owner->Report_MainWnd = false;
    TKZChatPaneGuard::install(nullptr, {}, WB_RmOwnerMsg);
    // The chat pane: a name opens the user menu (without the microphone), a room link enters that
    // room; Enter and a double click on the line send it.
    Pane_Chat = new TRoomChatPane(this, WB_ChatInfo, UsHost.get(), nullptr);
    Pane_Chat->room_Num = [this] { return get_RoomNum(); };
    connect(Pane_Chat->web(), &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
        prep_UserMenu(usid, false);
        UsOpeMenu->popup(QCursor::pos());
    });
    // Diagram links can stand in either pane, as rec_UsScmDgm picks the pane by sender, so both
    // open them the same way.
    for (TKZWebBSUtil *w : {Web_Owner, Pane_Chat->web()})
        connect(w, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    Pane_Chat->set_Entry(Edt_Chat, [this] { send_Chat(); });
    Pane_Chat->add_RmOpeTips();
}

void TFrameICHSSclBase::reset_WebFont()
{
    Web_Owner->reset_WebFont();
    Pane_Chat->reset_WebFont();
}

bool TFrameICHSSclBase::Show_UsScmDgmDlg(const QString &dgmid)
{
    // Finds only diagrams that rec_UsScmDgm has stored in this room; for another id nothing opens
    // and the result is false.
    const TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(dgmid);
    if (!d || !Host)
        return false;
    // Sending follows the chat permission; sending to the room also the teacher's (the hall and
    // the club stay open to a pupil whose teacher forbids diagrams).
    Host->toShowStudyDlg_IC(d->sdgm_qpinfo, get_RoomNum(), is_CanChatMsg, -1);
    // Comes after the opening, since the permission is set on the window the host has at that
    // moment.
    upd_StudyDlgToRoom();
    return true;
}

// In the teacher's pane the plain form is preferred, and html serves when plain is empty. The
// empty test keeps a line without a sender out of his pane while no teacher is known.
void TFrameICHSSclBase::add_ChatLine(const QString &userid, const QString &html, const QString &plain)
{
    // The teacher speaks in his own pane, without a picture and level beside his name.
    if (!userid.isEmpty() && userid == UsId_Owner)
        Web_Owner->add_WebShowMsg(plain.isEmpty() ? html : plain);
    else
        add_ChatMsg(html);
}

// Refreshes the row in place without sorting, so a changed score moves the user only at the next
// sort. The role is set again after the update.
void TFrameICHSSclBase::update_user(const TTenroUserInfo &usinfo)
{
    doUs_LstVw_Update(ListView_UserAll, &usinfo);
    fill_Role(doUs_LstVw_GetUsItem(ListView_UserAll, usinfo.user_id));
}

QStringList TFrameICHSSclBase::user_Ids() const
{
    QStringList out;
    for (int i = 0; i < ListView_UserAll->topLevelItemCount(); ++i)
        out << doUs_LstVw_getUsid(ListView_UserAll->topLevelItem(i));
    return out;
}

// ---- panes

void TFrameICHSSclBase::add_ChatMsg(const QString &msg)
{
    Pane_Chat->add_Msg(msg);
}

QString TFrameICHSSclBase::pane_Html() const
{
    return WB_ChatInfo->toHtml();
}

QString TFrameICHSSclBase::owner_Html() const
{
    return WB_RmOwnerMsg->toHtml();
}

void TFrameICHSSclBase::add_SysInfo(const QString &html)
{
    add_ChatMsg(html);
}

void TFrameICHSSclBase::add_Notice(const QString &text)
{
    // the room notice line, with its picture
    add_ChatMsg(TKZWebMsgUtil::get_RmNtWebMsg(text));
}

QString TFrameICHSSclBase::get_FrameTitleInfo()
{
    QString t = QString::number(get_RoomNum()) + tenroText("USPOS_ROOMHD") + tenroText("CAP_CPICHS_AB")
                + tenroText("USPOS_RMCLASS");
    // A loaded record names its game: black, white and the game type.
    if (!can_SaveSGF() || !Board->Manul_Chs)
        return t;
    // The list holds white at 0, black at 1 and the game type at 2, while the title names black
    // first, hence the swapped indexes. Fewer than three entries leave the plain room title.
    const QStringList it = Board->Manul_Chs->get_QPInfoShowStrListSimple();
    if (it.size() < 3)
        return t;
    t += QStringLiteral("  ") + tenroText("FMT_SCLQPSTD") + QStringLiteral(" >> ") + it.at(1) + QStringLiteral("【")
         + tenroText("CAP_BLACK") + QStringLiteral("】") + QStringLiteral(" VS  ") + it.at(0) + QStringLiteral("【")
         + tenroText("CAP_WHITE") + QStringLiteral("】   ") + it.at(2) + QStringLiteral("   ");
    return t;
}

void TFrameICHSSclBase::show_RecordInfo()
{
    if (!Board || !Board->Manul_Chs)
        return;
    const QStringList lines = Board->Manul_Chs->get_QPInfoShowStrList();
    // An empty list leaves the page and the caption as they were; clear_RecordInfo is the way to
    // empty the page.
    if (lines.isEmpty())
        return;
    Memo_QPInfo->setPlainText(QStringLiteral("=============\n") + lines.join(QLatin1Char('\n'))
                              + QStringLiteral("\n============="));
    // The frame title names the loaded game, so the caption has to be refreshed along with the
    // page.
    if (Host)
        Host->update_FormCaption();
}

void TFrameICHSSclBase::clear_RecordInfo()
{
    Memo_QPInfo->clear();
    if (Host)
        Host->update_FormCaption();
}

void TFrameICHSSclBase::crt_StudyWindow()
{
    if (!Host || !Board)
        return;
    Host->toShowStudyDlg_IC(Board->get_NowStdyDlgQPString(), get_RoomNum(), is_CanChatMsg, -1);
    upd_StudyDlgToRoom();
}

void TFrameICHSSclBase::rec_UsScmDgm(const TKZHanvoSmcDgm &dgm)
{
    // The id is what a click on the line looks up, so a diagram without one could not be opened
    // and is dropped.
    if (dgm.sdgm_id.isEmpty())
        return;
    // An id already listed keeps its first diagram; every arrival still gets its line.
    List_ShowDgm.add_SmcDgm(&dgm);
    // Called for every arrival, also for an id already listed, so the recording hook sees repeats
    // too.
    rec_Dgm(dgm);
    // The teacher's diagram is marked as his, and goes to his pane, while he gives the lesson.
    const bool owner = !dgm.sdgm_usid.isEmpty() && dgm.sdgm_usid == UsId_Owner && lesson_Runs();
    QString lev, icon;
    // Without a room host both strings stay empty and the line is still shown.
    if (IICPlayRoomHost *h = Host ? Host->room_Host() : nullptr)
        h->doSet_UsWebScrLvAndIcImgUrl(dgm.sdgm_usid, IChsRm::IC_CHSTYPE, lev, icon);
    const QString html = TTenroUtils::get_HtmlUsScmDgmMsgString_New(dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick, lev,
                                                                    dgm.sdgm_note, icon, owner);
    if (owner)
        Web_Owner->add_WebShowMsg(html);
    else
        add_ChatMsg(html);
}
