/*
 * Builds the window that the teacher's and the listener's lesson rooms share and runs its voice,
 * user list, chat and record functions. Derived frames supply the board through board(), which may
 * be null, and override the steps in which the two sides differ. Microphone blocks pass from
 * ACMWaveIn1Data through the codec to on_Coded and then, if the own user is the holder, to the
 * room. Usid_Mic, Rm_IsSound, UsId_Owner and Hands drive the capture, the role icons and the
 * sorting. Code that changes them must call upd_Capture or redraw the rows itself.
 */
#include "CFrameCCHSSclRoomBase.h"

#include "CACMWaveIn.h"
#include "CCChsNetStates.h"
#include "CDlgCChsQPStudy.h"
#include "CGoRoomParts.h"
#include "CKZCCQiPu.h"
#include "CKZCCSclBoardBase.h"
#include "CKZChatPaneGuard.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CSclClassCtrl.h"
#include "CSclRoomTools.h"
#include "CKZCCQiPuSaver.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CTenroVoiceFrames.h"
#include "CBoardCornerBtns.h"
#include "ICChsPlayRoomHost.h"
#include "ICChsSclRoomHost.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "IRoomUsersChatHost.h"
#include "IVoiceCodec.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// The board does not exist yet: a derived constructor puts it into Panel_LeftTopBase afterwards.
// So the callbacks made here ask for board() when they run and do not keep a pointer.
TFrameCCHSSclRoomBase::TFrameCCHSSclRoomBase(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost,
                                             TTenroResourceMIX *resmix, bool teacher)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    Sort_FQ = true;
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    Lay_Left = new QVBoxLayout(left);
    Lay_Left->setContentsMargins(2, 2, 2, 2);
    Panel_LeftTopBase = new QWidget(left);
    Panel_LeftTopBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftTopBase->setMinimumSize(360, 400);
    Lay_Left->addWidget(Panel_LeftTopBase, 1);
    Corner_Btns = new TBoardCornerBtns(
        Panel_LeftTopBase, TBoardCornerBtns::SmallB,
        [this] {
            if (Host)
                Host->opt_FullScreen();
        },
        [this] {
            if (TKZCCSclBoardBase *b = board())
                b->to_PaintBoardCod();
        });
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;
    Panel_Tools = new QWidget(left);
    Panel_Tools->setObjectName(QStringLiteral("Panel_Tools"));
    Lay_Left->addWidget(Panel_Tools);
    // the pupils' side has no tool bar to hide
    if (teacher)
        Btn_ShowTools = Corner_Btns->add_ToolsBtn(Panel_Tools);
    lay->addWidget(left, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setFixedWidth(300);
    auto *info = new QWidget(PageControl1);
    PageControl1->addTab(info, tenroText("CAP_RMINFOHINT"));
    Memo_QPInfo = new QPlainTextEdit(PageControl1);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    PageControl1->addTab(Memo_QPInfo, tenroText("CAP_QPUNINFO"));
    lay->addWidget(PageControl1);

    auto *rlay = new QVBoxLayout(info);
    rlay->setContentsMargins(2, 2, 2, 2);
    auto *head = new QHBoxLayout;
    Label_RmOwnerInfo = new QLabel(info);
    Label_RmOwnerInfo->setObjectName(QStringLiteral("Label_RmOwnerInfo"));
    // The line contains a nickname, and as plain text any markup in it is shown as typed instead
    // of being rendered.
    Label_RmOwnerInfo->setTextFormat(Qt::PlainText);
    Label_RmOwnerInfo->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold"));
    Image_IsSound = new QLabel(info);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    head->addWidget(Label_RmOwnerInfo, 1);
    head->addWidget(Image_IsSound);
    rlay->addLayout(head);
    WB_RmOwnerMsg = new QTextBrowser(info);
    WB_RmOwnerMsg->setObjectName(QStringLiteral("WB_RmOwnerMsg"));
    WB_RmOwnerMsg->setOpenLinks(false);
    rlay->addWidget(WB_RmOwnerMsg, 2);

    Cls = new TSclClassCtrl(this, teacher);
    Cls->place_Clock(Label_RmOwnerInfo);
    Cls->on_RecvMode = [this](bool udp) { choose_RecvMode(udp); };

    Lay_SdBar = new QHBoxLayout;
    Lay_SdBar->setSpacing(2);
    SBtn_SdSet_WvVol = GoRoomParts::text_Btn(this, "SBtn_SdSet_WvVol", "CAP_SOUNDVOLUME");
    SBtn_SdSet_Mic = GoRoomParts::text_Btn(this, "SBtn_SdSet_Mic", "SCM_MIC", "CAP_SDVOL_MIC");
    SBtn_SdSet_Set = GoRoomParts::text_Btn(this, "SBtn_SdSet_Set", "CAP_PTSET");
    Lay_SdBar->addWidget(SBtn_SdSet_WvVol);
    Lay_SdBar->addWidget(SBtn_SdSet_Mic);
    Lay_SdBar->addWidget(SBtn_SdSet_Set);
    rlay->addLayout(Lay_SdBar);
    // SclHost is not among the constructor's arguments, so it is tested at the click and not here.
    connect(SBtn_SdSet_WvVol, &QPushButton::clicked, this, [this] {
        if (SclHost)
            SclHost->show_VolCtrl(SBtn_SdSet_WvVol, false);
    });
    connect(SBtn_SdSet_Mic, &QPushButton::clicked, this, [this] {
        if (SclHost)
            SclHost->show_VolCtrl(SBtn_SdSet_Mic, true);
    });
    connect(SBtn_SdSet_Set, &QPushButton::clicked, this, [this] { Cls->popup_SetMenu(SBtn_SdSet_Set, is_Playing()); });

    ListView_RoomUser = new QTreeWidget(info);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    // Has to run before the teacher's widths are set. Those add up to 106 + 56 + 30 + 30 = 222,
    // which fits the tab of 300.
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    // The teacher's list is narrower than the base's.
    if (teacher)
        for (const auto &[col, w] : {std::pair{0, 106}, {1, 56}, {2, 30}, {3, 30}})
            ListView_RoomUser->setColumnWidth(col, w);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    rlay->addWidget(ListView_RoomUser, 2);
    WB_ChatInfo = new QTextBrowser(info);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    WB_ChatInfo->setOpenLinks(false);
    rlay->addWidget(WB_ChatInfo, 3);
    Edit_Chat = new QLineEdit(info);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Tools = new TSclRoomTools(this, Edit_Chat);
    Tools->pop_PreChat = [this](const QPoint &pos) {
        if (Host)
            Host->popup_PreChatMsg(Room_Num, pos);
    };
    Tools->choose_Face = [this](QWidget *btn) { return Host ? Host->choose_ChatFace(btn) : QString(); };
    Tools->call_Mng = [this](int32_t reason) {
        if (Host)
            Host->dotrs_USCallNTMNG(Room_Num, reason);
    };
    Tools->can_Save = [this] { return can_SaveRecord(); };
    Tools->save_Record = [this] { save_Record(); };
    auto *chat = new QHBoxLayout;
    chat->addWidget(Tools->Btn_PreChatMsg);
    chat->addWidget(Edit_Chat, 1);
    chat->addWidget(Tools->Btn_ChatImgs);
    rlay->addLayout(chat);
    auto *btns = new QHBoxLayout;
    Btn_RStudy = new QPushButton(tenroText("CAP_STUDYGO"), info);
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), info);
    Btn_RStudy->setObjectName(QStringLiteral("Btn_RStudy"));
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    btns->addWidget(Btn_RStudy);
    btns->addWidget(Tools->Btn_RMenu);
    btns->addWidget(Btn_RExtRoom);
    rlay->addLayout(btns);

    // Made before the user menu and the chat pane, which are both given its plain pointer.
    UsHost = cchs_UsersChatCalls(Host);
    UsMenu =
        new TRoomUserMenu(this, UsHost.get(),
                          {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                           TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                           TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                           TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = CHSTP_CCHS;
    UsMenu->room_Num = [this] { return Room_Num; };
    UsMenu->on_Prepare = [this](const QString &usid) { prep_UserMenu(usid, false); };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    UsOpeMenu = UsMenu->menu();
    UsOpeMenu->setObjectName(QStringLiteral("PMnu_SclUser"));

    Web_Owner = new TKZWebBSUtil(this, WB_RmOwnerMsg);
    Web_Owner->Report_MainWnd = false;
    TKZChatPaneGuard::install(nullptr, {}, WB_RmOwnerMsg);
    // A name in the chat opens the user menu (without the microphone), a room link enters that room.
    Pane_Chat = new TRoomChatPane(this, WB_ChatInfo, UsHost.get(), nullptr);
    Pane_Chat->room_Num = [this] { return Room_Num; };
    Web_Chat = Pane_Chat->web();
    connect(Web_Chat, &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
        prep_UserMenu(usid, false);
        UsOpeMenu->popup(QCursor::pos());
    });
    // Links of this kind open the same dialog from either pane.
    for (TKZWebBSUtil *w : {Web_Owner, Web_Chat})
        connect(w, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    Pane_Chat->add_RmOpeTips();
    // The teacher's microphone item heads the menu; it is this room's own.
    Mnu_Scl_SelPw = new QAction(tenroText("SCM_SELMIC"), UsOpeMenu);
    Mnu_Scl_SelPw->setObjectName(QStringLiteral("SCM_SELMIC"));
    Mnu_Scl_SelPw->setVisible(teacher);
    // Read before anything is inserted, so both new entries land ahead of it: microphone item,
    // separator, then the former first item. With an empty menu it is null and the entries are
    // simply appended.
    QAction *first = UsOpeMenu->actions().value(0);
    UsOpeMenu->insertAction(first, Mnu_Scl_SelPw);
    UsOpeMenu->insertSeparator(first);
    connect(Mnu_Scl_SelPw, &QAction::triggered, this, [this] {
        // USID_SHOW is the user for whom prep_UserMenu last prepared the menu, so that call has to
        // come before the popup.
        if (!USID_SHOW.isEmpty() && Mnu_Scl_SelPw->isEnabled())
            dNet_SclRc_OwnDoSelMicPw(USID_SHOW);
    });
    Mnu_Scl_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    Mnu_Scl_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
    Mnu_Scl_AddFd = UsMenu->action(TRoomUserMenu::UsAddFd);
    Mnu_Scl_SetPris = UsMenu->action(TRoomUserMenu::UsSetPris);
    Mnu_Scl_SdMsg = UsMenu->action(TRoomUserMenu::SdMsg);
    Mnu_Scl_TrsMoney = UsMenu->action(TRoomUserMenu::TrsMoney);
    Mnu_Scl_TickOff = UsMenu->action(TRoomUserMenu::TickOff);
    Mnu_Scl_ForbidMsg = UsMenu->action(TRoomUserMenu::ForbidMsg);
    Mnu_Scl_PermitMsg = UsMenu->action(TRoomUserMenu::PermitMsg);
    Mnu_Scl_FT = UsMenu->mngMenu();
    connect(ListView_RoomUser, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos);
        // A right click below the last row has no user and opens no menu.
        if (!it)
            return;
        prep_UserMenu(doUs_LstVw_getUsid(it), true);
        // The signal's position is relative to the viewport, not to the widget with its header.
        UsOpeMenu->popup(ListView_RoomUser->viewport()->mapToGlobal(pos));
    });

    Pane_Chat->set_Entry(Edit_Chat, [this] {
        const QString text = Edit_Chat->text();
        // The entry is emptied before sending, so a line that is refused does not stay in it
        // either.
        Edit_Chat->clear();
        send_ChatMsg(text);
    });
    // exit_Room is virtual: the listener's version gives the microphone back before leaving.
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { open_Study(); });
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr) {
        // The own row is put in directly. add_user would draw the role and sort, and virtual calls
        // do not reach the derived frame while this constructor runs.
        doUs_LstVw_AddNew(ListView_RoomUser, me);
        set_UserCount();
    }
    // Comes at the end because it uses the entry, the tools and the chat pane.
    set_CanChat(true);
}

TFrameCCHSSclRoomBase::~TFrameCCHSSclRoomBase()
{
    // Closed while the codec and the other members used by ACMWaveIn1Data still exist.
    if (ACWave_In)
        ACWave_In->Close();
}

// ---- voice

QString TFrameCCHSSclRoomBase::own_Id() const
{
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    // Empty when there is no own user. Code that compares it with Usid_Mic must rule out empty
    // first, since a room without a holder has an empty id too.
    return me ? me->user_id : QString();
}

// Null for an empty id, without a host, or for a user nobody knows; a listed row can therefore
// lack a record, and callers have to test the result.
const TTenroUserInfo *TFrameCCHSSclRoomBase::hall_User(const QString &usid) const
{
    if (usid.isEmpty() || !Host)
        return nullptr;
    if (const TTenroUserInfo *u = Host->get_UserInfo_InAll(usid))
        return u;
    // the own user is listed even where the hall does not hold him
    const TTenroUserInfo *me = Host->get_OwnUser();
    return me && me->user_id == usid ? me : nullptr;
}

bool TFrameCCHSSclRoomBase::is_OtherUser() const
{
    // The own user has a row as well, so one row means nobody else is here.
    return ListView_RoomUser->topLevelItemCount() > 1;
}

bool TFrameCCHSSclRoomBase::is_Playing() const
{
    return SclHost && SclHost->is_VoicePlaying();
}

void TFrameCCHSSclRoomBase::set_IsSound(bool issound)
{
    Rm_IsSound = issound;
    show_SoundMark(Image_IsSound, Rm_IsSound);
    // Follows the assignment, because wants_Capture reads Rm_IsSound.
    upd_Capture();
}

bool TFrameCCHSSclRoomBase::wants_Capture() const
{
    return Rm_IsSound && !Usid_Mic.isEmpty() && Usid_Mic == own_Id();
}

bool TFrameCCHSSclRoomBase::capture_Open() const
{
    return ACWave_In && !ACWave_In->is_Closed();
}

// Brings the microphone into line with wants_Capture and may be called after any change, also when
// nothing differs. Closing keeps the object, so the next opening uses the same one again.
void TFrameCCHSSclRoomBase::upd_Capture()
{
    if (!wants_Capture()) {
        if (ACWave_In)
            ACWave_In->Close();
        return;
    }
    // Creating and connecting happen once. A second connection would deliver each block twice.
    if (!ACWave_In && Voice.crt_WaveIn) {
        ACWave_In = Voice.crt_WaveIn(this);
        if (ACWave_In)
            connect(ACWave_In.get(), &TACMWaveIn::OnData, this,
                    [this](const QByteArray &d, int n) { ACMWaveIn1Data(d, n); });
    }
    // Without a codec the device stays closed, as its blocks could not be encoded.
    if (!Codec && Voice.crt_Codec)
        Codec = Voice.crt_Codec();
    // A microphone that cannot be opened is said once, not again on every change, until one opens.
    if (ACWave_In && ACWave_In->is_Closed() && Codec) {
        const bool opened = ACWave_In->OpenByFormat_Ilbc();
        if (!opened && !NoSdIn_Told)
            add_Notice(tenroText("MSG_NOSDINDEVICE"));
        NoSdIn_Told = !opened;
    }
}

void TFrameCCHSSclRoomBase::ACMWaveIn1Data(const QByteArray &data, int size)
{
    if (!Codec)
        return;
    // Takes the filled part of the buffer: a negative size counts as 0, and left() stops at the
    // end of the data.
    const QByteArray pcm = data.left(std::max(0, size));
    int out = 0;
    // Whole frames are encoded. A block of two and a half frames gives two, and the remaining half
    // is not carried over to the next block.
    const QByteArray coded =
        TTenroVoiceFrames::ilbc_EncodeFrames(*Codec, pcm, int(pcm.size() / TTenroVoiceFrames::PCM_FrameBytes), out);
    if (coded.isEmpty())
        return;
    // Comes before the test for sending, so the teacher's recording gets its sound with no
    // listener in the room or with a pupil holding the microphone.
    on_Coded(coded);
    // The holder is tested again because the capture can be open for a recording alone; that voice
    // must not go out to the room.
    if (Rm_IsSound && !Usid_Mic.isEmpty() && Usid_Mic == own_Id() && is_OtherUser() && Voice.send_Voice)
        Voice.send_Voice(Room_Num, coded);
}

void TFrameCCHSSclRoomBase::choose_RecvMode(bool udp)
{
    if (!SclHost || !TSclClassCtrl::can_ChgRecv(is_Playing(), Is_recSound_Udp, udp)) {
        // Puts the menu's check marks back to the mode really in use when the change is refused.
        Cls->set_RecvChecks(Is_recSound_Udp);
        return;
    }
    SclHost->send_RecvByUdp(Room_Num, udp);
    Is_recSound_Udp = udp;
    Cls->set_RecvChecks(udp);
    // Type 4 is the listener's room. For other types the server is told, but no player is
    // restarted here.
    if (get_RoomType() == 4) {
        // the listener starts the player afresh, by UDP after telling the server where he is
        if (udp)
            SclHost->send_UdpHello();
        SclHost->reopen_VoicePlayer();
    }
}

void TFrameCCHSSclRoomBase::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    // The board keeps its own copy of the room number, so a change has to reach it too.
    if (TKZCCSclBoardBase *b = board())
        b->Room_ID = roomnum;
}

void TFrameCCHSSclRoomBase::reset_GoImg(TTenroResourceMIX *)
{
    if (TKZCCSclBoardBase *b = board())
        b->to_ResizeBdSize();
}

void TFrameCCHSSclRoomBase::reset_WebFont()
{
    Web_Owner->reset_WebFont();
    Web_Chat->reset_WebFont();
}

void TFrameCCHSSclRoomBase::exit_Room()
{
    leave_Room();
}

// Stops both directions of the voice before the room goes. The frame still exists when this
// returns, so callers may finish their work.
void TFrameCCHSSclRoomBase::leave_Room()
{
    if (ACWave_In)
        ACWave_In->Close();
    if (SclHost) {
        SclHost->close_VoicePlayer();
        SclHost->leave_FullScreen();
    }
    // The main window closes the tab from its queue, never inside this call.
    if (Host)
        Host->post_CloseRoom(Room_Num);
}

bool TFrameCCHSSclRoomBase::can_SaveRecord() const
{
    // only a loaded record (browsed or studied) is offered for saving
    const TKZCCSclBoardBase *b = board();
    return b && (b->Mng_Mode == SCLMD_QP || b->Mng_Mode == SCLMD_QPSTUDY);
}

bool TFrameCCHSSclRoomBase::save_Record()
{
    const TKZCCSclBoardBase *b = board();
    ICCRecordHost *rh = SclHost ? SclHost->get_CCRecordHost() : nullptr;
    // There is nothing to save without a board or a record, which is told to the user. A missing
    // record host ends in a silent false below.
    if (!b || !b->Manul_Chs) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_NOSGFINFOTOSAVE"));
        return false;
    }
    // the save dialog says itself when the record holds nothing to save
    return rh && TKZCCQiPuSaver::saveToFileByNODate(*b->Manul_Chs, rh);
}

void TFrameCCHSSclRoomBase::set_CanChat(bool canchat)
{
    // A ban for the whole hall outweighs the room's permission; without a host just the room's
    // counts.
    const bool can = canchat && (!Host || Host->IS_CanChatAll());
    is_CanChatMsg = can;
    Edit_Chat->setEnabled(can);
    Tools->set_CanChat(can);
    // The tip appears with each call, also when the permission stays the same, and the
    // constructor's call puts the first one into the pane.
    add_ChatMsg(GoRoomParts::chat_PermitTip(can));
}

void TFrameCCHSSclRoomBase::set_StoneSoundAffect(bool issd)
{
    // Reaches the board that exists at this moment; nothing is stored for a later one.
    if (TKZCCSclBoardBase *b = board())
        b->is_playSound = issd;
}

QString TFrameCCHSSclRoomBase::get_FrameTitleInfo()
{
    QString t =
        QString::number(Room_Num) + tenroText("USPOS_ROOMHD") + tenroText("CAP_CPCCHS_AB") + tenroText("USPOS_RMCLASS");
    const TKZCCSclBoardBase *b = board();
    if (!b || !b->Manul_Chs || (b->Mng_Mode != SCLMD_QP && b->Mng_Mode != SCLMD_QPSTUDY))
        return t;
    const TKZCCQiPu &qp = *b->Manul_Chs;
    // The list starts with red's line, then black's, then a third that is shown after both. With
    // fewer than three lines the title ends after the room part.
    const QStringList l = qp.get_QPInfoShowStrListSimple();
    if (l.size() < 3)
        return t;
    // a record without player names shows none
    const auto side = [](const QString &name, const QString &line, const char *key) {
        return name.trimmed().isEmpty() ? QString()
                                        : line + QStringLiteral("【") + tenroText(key) + QStringLiteral("】");
    };
    // Black is put first although its line is second in the list. A missing name leaves that side
    // blank, but the VS stays.
    t += QStringLiteral("  ") + tenroText("FMT_SCLQPSTD") + QStringLiteral(" >> ")
         + side(qp.game_black, l.at(1), "CAP_BLACK") + QStringLiteral(" VS  ") + side(qp.game_red, l.at(0), "CAP_RED")
         + QStringLiteral("   ") + l.at(2) + QStringLiteral("   ");
    // the result is the list's last line, after the date and the time lines
    if (title_ShowsResult())
        t += l.last();
    return t;
}

// ---- users

void TFrameCCHSSclRoomBase::set_UserCount()
{
    // Counts the rows in the tree, so it has to run after a row is added or deleted.
    if (QTreeWidgetItem *h = ListView_RoomUser->headerItem())
        h->setText(0, tenroText("USER_ROOMUSER")
                          + TTenroUtils::get_ParenStr(QString::number(ListView_RoomUser->topLevelItemCount())));
}

// A user who is already listed is updated in place, so a repeated message gives no second row. The
// role is drawn before sorting, once the row is there. The second argument has no effect here.
void TFrameCCHSSclRoomBase::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    set_UserCount();
    doSc_ReUpdUser(usinfo.user_id, false);
    sort_Users();
}

void TFrameCCHSSclRoomBase::update_user(const TTenroUserInfo &usinfo)
{
    // Someone without a row in this room is ignored and not added.
    if (!doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        return;
    doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    doSc_ReUpdUser(usinfo.user_id, false);
}

void TFrameCCHSSclRoomBase::del_user(const QString &userid)
{
    // Deleting the item also takes it out of the tree, so the count below is already right.
    if (QTreeWidgetItem *it = doUs_LstVw_GetUsItem(ListView_RoomUser, userid))
        delete it;
    set_UserCount();
    // Someone who comes back starts with his hand down.
    Hands.remove(userid);
}

void TFrameCCHSSclRoomBase::add_userList(const QStringList &uslist, const QStringList &hands)
{
    // Hands is handed over to be filled from the hands list. Rows go through the virtual add_user,
    // so the listener's version runs for each and needs its Is_Entering flag.
    TSclClassCtrl::add_Users(
        ListView_RoomUser, uslist, hands, Hands,
        [this](const QString &id) { return const_cast<TTenroUserInfo *>(hall_User(id)); },
        [this](const TTenroUserInfo &u) { add_user(u, false); });
}

QStringList TFrameCCHSSclRoomBase::user_Ids() const
{
    QStringList out;
    // The ids come in the order now shown, which sort_Users decides.
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        out << doUs_LstVw_getUsid(ListView_RoomUser->topLevelItem(i));
    return out;
}

void TFrameCCHSSclRoomBase::fill_Role(QTreeWidgetItem *item)
{
    const QString usid = doUs_LstVw_getUsid(item);
    // The role is worked out afresh from the hands, the teacher and the holder, so a change of one
    // of them shows when this runs again. A negative icon, or no frame host, leaves the row
    // without a picture.
    const int32_t icon = TSclClassCtrl::role_Icon(usid, Hands.contains(usid), UsId_Owner, Usid_Mic, show_TeacherIcon());
    IRoomFrameHost *h = get_FrameHost();
    TSclClassCtrl::set_RowRole(item, icon, icon >= 0 && h ? h->get_ListIcon(icon) : QIcon());
}

int32_t TFrameCCHSSclRoomBase::role_Icon(const QString &usid) const
{
    // Reads back what fill_Role stored in the row and computes nothing itself.
    return TSclClassCtrl::row_Role(doUs_LstVw_GetUsItem(ListView_RoomUser, usid));
}

void TFrameCCHSSclRoomBase::doSc_ReUpdUser(const QString &usid, bool resort)
{
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, usid))
        fill_Role(item);
    // A wanted sorting is skipped for up to three rows: with 3 the order stays, with 4 it is
    // redone.
    if (resort && ListView_RoomUser->topLevelItemCount() >= 4)
        sort_Users();
}

// Needed after a change of the holder or the teacher, which can affect the icon of more than one
// row and the order.
void TFrameCCHSSclRoomBase::upd_AllUsView()
{
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        fill_Role(ListView_RoomUser->topLevelItem(i));
    sort_Users();
}

// Lowers all hands and redraws, but does not sort. Callers that need the new order call
// upd_AllUsView afterwards.
void TFrameCCHSSclRoomBase::upd_AllUsPwHnd()
{
    Hands.clear();
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        fill_Role(ListView_RoomUser->topLevelItem(i));
}

void TFrameCCHSSclRoomBase::sort_Users()
{
    TSclClassCtrl::TOrder o;
    o.working = Is_SclWorking;
    o.sound = Rm_IsSound;
    o.owner = UsId_Owner;
    o.me = own_Id();
    o.mic = Usid_Mic;
    o.comp = UsComp_Sort;
    o.asc = Sort_FQ;
    const TTenroUserInfo *me = hall_User(o.me);
    // An own user without a record counts as organisation 0.
    o.ownorg = me ? me->user_orgid : 0;
    o.score = [](const TTenroUserInfo &u) { return int64_t(u.usScore_CC); };
    o.hand = [this](const TTenroUserInfo &u) { return Hands.contains(u.user_id); };
    o.count = [this](const TTenroUserInfo &u, int32_t col) {
        QString w, f;
        doUs_LstVw_SetUsWFStr(u, w, f);
        // Column 2 takes the first of the two texts, any other column the second. Text that is not
        // a number counts as 0.
        return (col == 2 ? w : f).toLongLong();
    };
    // The rows are taken out without being deleted and belong to this list until they are added
    // again, so nothing may return in between.
    QList<QTreeWidgetItem *> items;
    while (ListView_RoomUser->topLevelItemCount() > 0)
        items << ListView_RoomUser->takeTopLevelItem(0);
    // Stable, so users that less_User holds equal keep their places and do not jump at each
    // refresh. Records are looked up by id for every comparison.
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem *x, QTreeWidgetItem *y) {
        const TTenroUserInfo *a = hall_User(doUs_LstVw_getUsid(x));
        const TTenroUserInfo *b = hall_User(doUs_LstVw_getUsid(y));
        // rows without a record keep their order, after the known ones
        if (!a || !b)
            return a && !b;
        return TSclClassCtrl::less_User(o, *a, *b);
    });
    ListView_RoomUser->addTopLevelItems(items);
}

void TFrameCCHSSclRoomBase::doUs_LstVw_SortRows(QTreeWidget *)
{
    // The room's own order, with teacher, holder and hands, replaces plain sorting by a column;
    // Sort_FQ and UsComp_Sort still feed into it.
    sort_Users();
}

void TFrameCCHSSclRoomBase::dNet_SclRc_UsACHnd(const QString &usid, bool isahd)
{
    if (!hall_User(usid))
        return;
    if (isahd)
        Hands.insert(usid);
    else
        Hands.remove(usid);
    // Redraws the one row and leaves it in its place.
    doSc_ReUpdUser(usid, false);
}

// Prepares the menu for one user and must run before each popup, because the items keep their
// state from the last one.
void TFrameCCHSSclRoomBase::prep_UserMenu(const QString &usid, bool fromlist)
{
    USID_SHOW = usid;
    UsMenu->reset(usid);
    // Disabled at the start, since an unknown user leaves this method early and must not inherit
    // the former user's microphone item.
    Mnu_Scl_SelPw->setEnabled(false);
    const bool teacher = get_RoomType() == 1;
    // kick and mute belong to the teacher's own room
    for (QAction *a : {Mnu_Scl_TickOff, Mnu_Scl_ForbidMsg, Mnu_Scl_PermitMsg})
        a->setVisible(teacher);
    const TTenroUserInfo *u = hall_User(usid);
    if (!u)
        return;
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    const bool isfriend = UsHost->is_UserInList(3, usid);
    const bool blocked = UsHost->is_UserInList(2, usid);
    // The user as this room knows him: his hand is the one raised here.
    TTenroUserInfo target(u);
    // Set on a separate object, so the hall's record of the user is not changed.
    target.us_isScl_PHand = Hands.contains(usid);
    // The rules are decided in one place for both kinds of room; the lines below carry the result
    // over to the items.
    const TSclClassCtrl::TUserMenu m = TSclClassCtrl::user_Menu(teacher, &target, me, isfriend, blocked, Rm_IsSound,
                                                                fromlist, u->is_CanInvatedGm(CHSTP_CCHS));
    Mnu_Scl_SelPw->setEnabled(m.selmic);
    Mnu_Scl_PlayApply->setEnabled(m.playapply);
    Mnu_Scl_Usinfo->setEnabled(m.usinfo);
    Mnu_Scl_AddFd->setEnabled(m.addfd);
    Mnu_Scl_SetPris->setEnabled(m.setpris);
    Mnu_Scl_SdMsg->setEnabled(m.sdmsg);
    Mnu_Scl_TrsMoney->setEnabled(m.trsmoney);
    Mnu_Scl_TickOff->setEnabled(m.tickoff);
    Mnu_Scl_ForbidMsg->setEnabled(m.forbidmsg);
    Mnu_Scl_PermitMsg->setEnabled(m.permitmsg);
    UsMenu->show_Mng(m.mngft);
}

// ---- panes

void TFrameCCHSSclRoomBase::add_ChatMsg(const QString &msg)
{
    // The line comes as HTML built by the main window with the outside texts escaped.
    Web_Chat->add_WebShowMsg(msg);
}

// Takes finished HTML and inserts it as it is. Plain text belongs in add_Notice.
void TFrameCCHSSclRoomBase::add_SysInfo(const QString &html)
{
    Web_Chat->add_WebShowMsg(html);
}

void TFrameCCHSSclRoomBase::add_Notice(const QString &text)
{
    // the notice line escapes the text itself
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(text));
}

QString TFrameCCHSSclRoomBase::owner_Line(const TTenroUserInfo &usinfo)
{
    return tenroText("CAP_SCLUSER") + QStringLiteral(" :  ") + usinfo.user_nickname + QStringLiteral(" ( ")
           + TTenroUserInfo::getUserCCHSLevelString(usinfo.us_cchs_level) + QStringLiteral(" )");
}

// Writes to the teacher's pane, while add_Notice writes to the chat. The text is escaped here, so
// callers pass it plain.
void TFrameCCHSSclRoomBase::add_RmNote(const QString &text)
{
    Web_Owner->add_WebShowMsg(QStringLiteral("<div>") + text.toHtmlEscaped() + QStringLiteral("</div>"));
}

void TFrameCCHSSclRoomBase::add_ChatMsgByUsid(const QString &usid, const QString &msg)
{
    // An empty id is nobody's, so after the teacher has left, lines without a sender do not land
    // in his pane.
    const bool owner = !usid.isEmpty() && usid == UsId_Owner;
    const QString line = SclHost ? SclHost->get_ChatLine(usid, msg, owner)
                                 : QStringLiteral("<div>") + msg.toHtmlEscaped() + QStringLiteral("</div>");
    (owner ? Web_Owner : Web_Chat)->add_WebShowMsg(line);
}

void TFrameCCHSSclRoomBase::add_ChatMsgByUsid(const QString &usid, int32_t msgid)
{
    const bool owner = !usid.isEmpty() && usid == UsId_Owner;
    const QString line = SclHost ? SclHost->get_ChatLine(usid, msgid, owner) : QString();
    // Unlike the text version there is nothing to fall back on: without a host or a line for this
    // id, nothing is shown.
    if (!line.isEmpty())
        (owner ? Web_Owner : Web_Chat)->add_WebShowMsg(line);
}

void TFrameCCHSSclRoomBase::send_ChatMsg(const QString &text)
{
    const QString t = text.trimmed();
    if (!is_CanChatMsg || !Host)
        return;
    // on_OwnChat runs for lines that were really sent, with the trimmed text.
    if (Pane_Chat->send_Line(t))
        on_OwnChat(t);
}

void TFrameCCHSSclRoomBase::open_Study()
{
    TKZCCSclBoardBase *b = board();
    if (!b || !Host)
        return;
    TKZCCQiPu rec;
    // The record is rebuilt from its string, so the study works on a copy and not on the board's
    // own record. A negative result means it could not be read.
    if (rec.loadFromString(b->get_NowStdyDlgQPString()) < 0)
        return;
    Host->toShowStudyDlg_CC(rec, Room_Num, can_SendDgm(), 0, -1);
}

void TFrameCCHSSclRoomBase::show_RecordInfo()
{
    const TKZCCSclBoardBase *b = board();
    if (!b || !b->Manul_Chs)
        return;
    const TKZCCQiPu &qp = *b->Manul_Chs;
    const QStringList l = qp.get_QPInfoShowStrList();
    // a record without a player's name leaves his line out rather than show "( )"
    QStringList shown;
    for (int i = 0; i < l.size(); ++i)
        if ((i != 0 || !qp.game_red.trimmed().isEmpty()) && (i != 1 || !qp.game_black.trimmed().isEmpty()))
            shown << l.at(i);
    // With no line left, the pane and the caption stay as they were.
    if (shown.isEmpty())
        return;
    Memo_QPInfo->setPlainText(QStringLiteral("=============\n") + shown.join(QLatin1Char('\n'))
                              + QStringLiteral("\n============="));
    if (Host)
        Host->update_FormCaption();
}

void TFrameCCHSSclRoomBase::clear_QPInfo()
{
    Memo_QPInfo->clear();
    // the record's players leave the title with the record
    if (Host)
        Host->update_FormCaption();
}

// Picks out the part of the room state that the board manager needs. A new board field in the room
// state has to be copied here too, or the manager never sees it.
TCCSclBoardState TFrameCCHSSclRoomBase::board_State(const TCCSclRmState &st)
{
    TCCSclBoardState b;
    b.rmmode = st.rmmode;
    b.qpinfo = st.qpinfo;
    b.nowstpidx = st.nowstpidx;
    b.addstlist = st.addstlist;
    b.admklist = st.admklist;
    b.stplaymvlist = st.stplaymvlist;
    b.ststdymvlist = st.ststdymvlist;
    b.stdymklist = st.stdymklist;
    return b;
}
