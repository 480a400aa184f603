#include "CFrameStudyLookOn.h"

#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "CTenroStudyRMLookOnMng.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CTenroVoiceFrames.h"
#include "CSclClassCtrl.h"
#include "IGoPlayRoomHost.h"
#include "ILectureRoomHost.h"
#include "IVoiceCodec.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace framestudylookon {
constexpr int kColUsid = 4;
// The own id goes out again while a voice room is open, so that the server's NAT entry holds.
constexpr int HELLO_MS = 25000;

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace framestudylookon

TFrameStudyLookOn::TFrameStudyLookOn(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost,
                                     IGoBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), LecHost(lechost), ResMix(resmix)
{
    Is_recSound_Udp = true;
    Sort_FQ = true;
    crt_Controls();
    Mng_LookOn = std::make_unique<TTenroStudyRMLookOnMng>(Panel_LeftBase, ResMix, 19, boardhost);
    Mng_LookOn->on_Error = [this](const QString &e) { Show_KZFMsgDlg_Ifc(e); };
    if (LecHost) {
        ACWave_In = LecHost->crt_WaveIn(this);
        Codec = LecHost->crt_VoiceCodec();
    }
    if (ACWave_In)
        connect(ACWave_In.get(), &TACMWaveIn::OnData, this, &TFrameStudyLookOn::ACMWaveIn1Data);
    dlg_orbit = new TDialogOrbitJudgeShow(this);
    set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
    set_CanChat(Host ? Host->IS_CanChatAll() : true);
}

TFrameStudyLookOn::~TFrameStudyLookOn()
{
    // The microphone goes back before the room goes.
    if (!own_Id().isEmpty() && Usid_Mic == own_Id() && capture_Open()) {
        TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(get_RoomNum())});
        Usid_Mic = UsId_Owner;
    }
    close_Capture();
    if (LecHost && Rm_IsSound)
        LecHost->set_VoiceRoom(0);
    Web_Owner.reset();
    Web_Chat.reset();
    Mng_LookOn.reset();
}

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
    Label_UsRmOwner->setTextFormat(Qt::PlainText);
    Image_IsSound = new QLabel(info);
    head->addWidget(Label_UsRmOwner, 1);
    head->addWidget(Image_IsSound);
    col->addLayout(head);

    auto *split = new QSplitter(Qt::Vertical, info);
    col->addWidget(split, 1);
    WB_RmOwnerMsg = new QTextBrowser(split);
    WB_RmOwnerMsg->setObjectName(QStringLiteral("WB_RmOwnerMsg"));
    Cls = new TSclClassCtrl(this, false);
    Cls->STmS_OwDisNet->setParent(WB_RmOwnerMsg);
    Cls->STmS_OwDisNet->setStyleSheet(QStringLiteral("background: white; color: #9f0000; font-size: 18px"));
    Cls->STmS_OwDisNet->move(4, 4);

    auto *users = new QWidget(split);
    auto *urow = new QHBoxLayout(users);
    urow->setContentsMargins(0, 0, 0, 0);
    auto *btns = new QVBoxLayout;
    SBtn_SdSet_WvVol = button(users, "SBtn_SdSet_WvVol", QString());
    SBtn_SdSet_Mic = button(users, "SBtn_SdSet_Mic", QString());
    SBtn_SdSet_PHand = button(users, "SBtn_SdSet_PHand", QString());
    SBtn_SdSet_Renp = button(users, "SBtn_SdSet_Renp", QString());
    SBtn_SdSet_Set = button(users, "SBtn_SdSet_Set", QString());
    const char *hints[] = {"CAP_SOUNDVOLUME", "SCM_MIC", "SCM_PHAND", "SCM_RTMIC", "CAP_PTSET"};
    int i = 0;
    for (QPushButton *b : {SBtn_SdSet_WvVol, SBtn_SdSet_Mic, SBtn_SdSet_PHand, SBtn_SdSet_Renp, SBtn_SdSet_Set}) {
        b->setFixedSize(24, 24);
        b->setToolTip(tenroText(hints[i++]));
        btns->addWidget(b);
    }
    btns->addStretch(1);
    SBtn_SdSet_PHand->setCheckable(true);
    SBtn_SdSet_PHand->setEnabled(false);
    SBtn_SdSet_Renp->setEnabled(false);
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
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (ListView_RoomUser->topLevelItemCount() < 4 || c < 0 || c > 3)
            return;
        Sort_FQ = !Sort_FQ;
        UsComp_Sort = c;
        sort_Users();
    });
    urow->addWidget(ListView_RoomUser, 1);
    users->setMinimumHeight(105);

    WB_ChatInfo = new QTextBrowser(split);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    Web_Owner = std::make_unique<TKZWebBSUtil>(this, WB_RmOwnerMsg);
    Web_Chat = std::make_unique<TKZWebBSUtil>(this, WB_ChatInfo);
    for (TKZWebBSUtil *w : {Web_Owner.get(), Web_Chat.get()}) {
        w->Report_MainWnd = false;
        connect(w, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { show_Dgm(id); });
    }
    connect(Web_Chat.get(), &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (Host)
            Host->dotrs_AppComInRoom(rmid);
    });

    auto *bottom = new QHBoxLayout;
    Btn_PreChatMsg = button(info, "Btn_PreChatMsg", QStringLiteral("..."));
    Edit_Chat = new QLineEdit(info);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = button(info, "Btn_ChatImgs", QStringLiteral(":)"));
    bottom->addWidget(Btn_PreChatMsg);
    bottom->addWidget(Edit_Chat, 1);
    bottom->addWidget(Btn_ChatImgs);
    col->addLayout(bottom);
    auto *rbtns = new QHBoxLayout;
    Btn_ROrbit = button(info, "Btn_ROrbit", tenroText("CAP_ORBITJUDGE"));
    Btn_RStudy = button(info, "Btn_RStudy", tenroText("CAP_STUDYGO"));
    Btn_RShowNum = button(info, "Btn_RShowNum", tenroText("CAP_SHOWNUM"));
    Btn_RMenu = button(info, "Btn_RMenu", tenroText("CAP_MENU"));
    Btn_RExtRoom = button(info, "Btn_RExtRoom", tenroText("CAP_EXITROOM"));
    for (QPushButton *b : {Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom})
        rbtns->addWidget(b);
    col->addLayout(rbtns);

    R_UsOptMenu = new QMenu(this);
    QMenu *callMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
    QAction *impolite = callMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
    R_UsOptMenu->addSeparator();
    QAction *save = R_UsOptMenu->addAction(tenroText("CAP_SGFSAVE"));
    PMnu_SclSet = Cls->PMnu_SclSet;
    Menu_SdRcCap = Cls->Menu_SdRcCap;
    Menu_SdRc_UDP = Cls->Menu_SdRc_UDP;
    Menu_SdRc_TCP = Cls->Menu_SdRc_TCP;
    Cls->on_RecvMode = [this](bool udp) { choose_RecvMode(udp); };

    UsOpeMenu = new QMenu(this);
    MenuUs_PlayApply = UsOpeMenu->addAction(tenroText("MENU_PLAYAPPLY"));
    MenuUs_Usinfo = UsOpeMenu->addAction(tenroText("MENU_USINFO"));
    MenuUs_UsAddFd = UsOpeMenu->addAction(tenroText("MENU_ADDFD"));
    MenuUs_UsSetPris = UsOpeMenu->addAction(tenroText("MENU_ADDPRS"));
    MenuUs_SdMsg = UsOpeMenu->addAction(tenroText("MENU_KZDMSG"));
    MenuUs_TrsMoney = UsOpeMenu->addAction(tenroText("MENU_TRSMNY"));
    MenuUs_TickOff = UsOpeMenu->addAction(tenroText("MENU_TICKOFFRM"));
    MenuUs_ForbidMsg = UsOpeMenu->addAction(tenroText("MENU_FORBIDMSG"));
    MenuUs_PermitMsg = UsOpeMenu->addAction(tenroText("MENU_PERMITMSG"));
    MenuUsMNG_FT = UsOpeMenu->addAction(tenroText("MENU_FBTMSGALL"));
    for (QAction *a : UsOpeMenu->actions())
        connect(a, &QAction::triggered, this, [this, a] { do_UserMenuItem(a); });
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos);
        if (!it)
            return;
        prep_UserMenu(it->text(framestudylookon::kColUsid));
        UsOpeMenu->popup(ListView_RoomUser->viewport()->mapToGlobal(pos));
    });
    connect(Web_Chat.get(), &TKZWebBSUtil::userClicked, this, [this](const QString &usid) {
        prep_UserMenu(usid);
        UsOpeMenu->popup(QCursor::pos());
    });

    Timer_Hello = new QTimer(this);
    Timer_Hello->setInterval(HELLO_MS);
    connect(Timer_Hello, &QTimer::timeout, this, &TFrameStudyLookOn::send_Hello);

    connect(Btn_ROrbit, &QPushButton::clicked, this, &TFrameStudyLookOn::toshow_OrbitJudge);
    connect(Btn_RStudy, &QPushButton::clicked, this, &TFrameStudyLookOn::Btn_RStudyClick);
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { Mng_LookOn->to_paintNum(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, &TFrameStudyLookOn::exit_Room);
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_LookOn->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->opt_FullScreen();
    });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this, callMng] {
        Menu_SdRcCap->setEnabled(LecHost && LecHost->voice_Out() && !LecHost->voice_Out()->is_Closed());
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        callMng->setEnabled(!me || me->ustp_ptf != 8);
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -2)));
    });
    connect(impolite, &QAction::triggered, this, [this] {
        if (Host)
            Host->dotrs_USCallNTMNG(get_RoomNum(), 2);
    });
    connect(save, &QAction::triggered, this, [this] {
        if (!Mng_LookOn->SGF_Info)
            Show_KZFMsgDlg_Ifc(tenroText("ERR_NOSGFINFOTOSAVE"));
        else if (Host)
            Host->save_GoRecord(*Mng_LookOn->SGF_Info);
    });
    connect(SBtn_SdSet_PHand, &QPushButton::clicked, this, [this] {
        const TTenroUserInfo *me = hall_User(own_Id());
        dNet_Snd_ACHnd(!(me && me->us_isScl_PHand));
    });
    connect(SBtn_SdSet_Renp, &QPushButton::clicked, this, &TFrameStudyLookOn::SBtn_SdSet_RenpClick);
    connect(SBtn_SdSet_Set, &QPushButton::clicked, this, [this] {
        Cls->popup_SetMenu(SBtn_SdSet_Set, LecHost && LecHost->voice_Out() && !LecHost->voice_Out()->is_Closed());
    });
    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] {
        const QString text = Edit_Chat->text();
        Edit_Chat->clear();
        Edit_Chat->setFocus();
        send_ChatMsg(text);
    });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2)));
    });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] {
        if (!Host)
            return;
        QPointer<TFrameStudyLookOn> self(this);
        const QString face = Host->choose_ChatFace(Btn_ChatImgs);
        if (!self || face.isEmpty())
            return;
        Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + face);
        Edit_Chat->setFocus();
        Edit_Chat->end(false);
    });
}

// ---- helpers

QString TFrameStudyLookOn::own_Id() const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_id : QString();
}

const TTenroUserInfo *TFrameStudyLookOn::hall_User(const QString &usid) const
{
    IRoomFrameHost *h = get_FrameHost();
    return h && !usid.isEmpty() ? h->get_UserInfo_InAll(usid) : nullptr;
}

void TFrameStudyLookOn::set_OwnerLine(const QString &text)
{
    Label_UsRmOwner->setText(text);
}

QString TFrameStudyLookOn::owner_Line() const
{
    return Label_UsRmOwner->text();
}

void TFrameStudyLookOn::set_ShowUsRmOwnerInfo()
{
    const TTenroUserInfo *t = hall_User(UsId_Owner);
    const QString nick = t ? t->user_nickname : UsNick_Owner;
    const QString lev = t ? TTenroUserInfo::getUserLevelString(t->user_level) : QString();
    set_OwnerLine(tenroText("CAP_SCLUSER") + QStringLiteral(" :  ") + nick + QStringLiteral(" ( ") + lev
                  + QStringLiteral(" )"));
}

QString TFrameStudyLookOn::chat_Text() const
{
    return WB_ChatInfo->toPlainText();
}

QString TFrameStudyLookOn::owner_Text() const
{
    return WB_RmOwnerMsg->toPlainText();
}

QString TFrameStudyLookOn::sgf_Memo() const
{
    return Memo_SGFInfo->toPlainText();
}

int32_t TFrameStudyLookOn::count_Down() const
{
    return Cls->OwDs_Left;
}

bool TFrameStudyLookOn::count_DownShown() const
{
    return Cls->count_DownShown();
}

bool TFrameStudyLookOn::capture_Open() const
{
    return ACWave_In && !ACWave_In->is_Closed();
}

void TFrameStudyLookOn::close_Capture()
{
    if (ACWave_In)
        ACWave_In->Close();
}

void TFrameStudyLookOn::open_Capture()
{
    if (ACWave_In && ACWave_In->is_Closed() && !ACWave_In->OpenByFormat_Ilbc())
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_NOSDINDEVICE")));
}

void TFrameStudyLookOn::send_Hello()
{
    if (LecHost)
        LecHost->send_UdpHello();
}

// ---- room slots

void TFrameStudyLookOn::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    Mng_LookOn->reset_GoImg(resmix);
}

void TFrameStudyLookOn::reset_WebFont()
{
    Web_Owner->reset_WebFont();
    Web_Chat->reset_WebFont();
}

void TFrameStudyLookOn::set_StoneSoundAffect(bool issd)
{
    Mng_LookOn->Is_SoundPlay = issd;
}

void TFrameStudyLookOn::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_LookOn->Room_ID = roomnum;
    set_CanChat(!(Host && Host->is_InForbitChatRm(roomnum)));
}

void TFrameStudyLookOn::add_ChatMsg(const QString &msg)
{
    Web_Chat->add_WebShowMsg(msg);
}

void TFrameStudyLookOn::add_SysInfo(const QString &html)
{
    Web_Chat->add_WebShowMsg(html);
}

void TFrameStudyLookOn::set_CanChat(bool canchat)
{
    const bool can = canchat && (!Host || Host->IS_CanChatAll());
    is_CanChatMsg = is_CanDgmMsg = can;
    Btn_PreChatMsg->setEnabled(can);
    Btn_ChatImgs->setEnabled(can);
    Edit_Chat->setEnabled(can);
    add_SysInfo(TTenroUtils::get_HtmlSystemTipsString(tenroText("CAP_SYSTIPSHEAD"),
                                                      tenroText(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFrameStudyLookOn::send_ChatMsg(const QString &text)
{
    if (text.isEmpty() || !Host)
        return;
    if (Host->is_InWordShield(text)) {
        add_SysInfo(Host->get_SysTipsWordCivility());
        return;
    }
    Host->dotrs_SendChatTxtMsg(get_RoomNum(), text);
}

void TFrameStudyLookOn::add_ChatMsgByUsid(const QString &userid, const QString &msg)
{
    const QString line = LecHost ? LecHost->get_ChatLine(userid, msg) : msg.toHtmlEscaped();
    // The teacher speaks in his own pane.
    (!userid.isEmpty() && userid == UsId_Owner ? Web_Owner : Web_Chat)->add_WebShowMsg(line);
}

void TFrameStudyLookOn::add_ChatMsgByUsid(const QString &userid, int32_t msgid)
{
    const QString line = LecHost ? LecHost->get_ChatLine(userid, msgid) : QString();
    if (!line.isEmpty())
        (!userid.isEmpty() && userid == UsId_Owner ? Web_Owner : Web_Chat)->add_WebShowMsg(line);
}

void TFrameStudyLookOn::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    if (dgminfo.sdgm_id.isEmpty())
        return;
    TKZHanvoSmcDgm d = dgminfo;
    if (const TTenroUserInfo *u = hall_User(d.sdgm_usid)) {
        d.sdgm_usnick = u->user_nickname;
        d.sdgm_uslvstr = TTenroUserInfo::getUserLevelString(u->user_level);
    } else {
        d.sdgm_usnick.clear();
        d.sdgm_uslvstr.clear();
    }
    List_ShowDgm.add_SmcDgm(&d);
    const bool owner = !d.sdgm_usid.isEmpty() && d.sdgm_usid == UsId_Owner;
    const QString html = TTenroUtils::get_HtmlUsScmDgmMsgString_New(
        d.sdgm_id.toHtmlEscaped(), d.sdgm_usid.toHtmlEscaped(), d.sdgm_usnick.toHtmlEscaped(),
        d.sdgm_uslvstr.toHtmlEscaped(), d.sdgm_note.toHtmlEscaped(), QString(), owner);
    (owner ? Web_Owner : Web_Chat)->add_WebShowMsg(html);
}

void TFrameStudyLookOn::show_Dgm(const QString &id)
{
    if (const TKZHanvoSmcDgm *d = List_ShowDgm.get_SmcDgm(id); d && Host)
        Host->toShowStudyDlg_Go(*d, get_RoomNum(), is_CanDgmMsg);
}

QString TFrameStudyLookOn::get_FrameTitleInfo()
{
    QString t = QString::number(get_RoomNum()) + tenroText("USPOS_ROOMHD") + tenroText("CAP_CPGO_AB")
                + tenroText("USPOS_RMCLASS");
    const TTenroSGFInfo *r = Mng_LookOn->SGF_Info.get();
    if (r && (Mng_LookOn->Now_Mod == STUDYMOD_REPLAY || Mng_LookOn->Now_Mod == STUDYMOD_RECTRIAL))
        t += QStringLiteral("  ") + tenroText("FMT_SCLQPSTD") + QStringLiteral(" >> ") + r->game_white
             + QStringLiteral(" ( ") + r->game_whitelevel + QStringLiteral(" )") + QStringLiteral("【")
             + tenroText("CAP_WHITE") + QStringLiteral("】") + QStringLiteral(" VS  ") + r->game_black
             + QStringLiteral(" ( ") + r->game_blacklevel + QStringLiteral(" )") + QStringLiteral("【")
             + tenroText("CAP_BLACK") + QStringLiteral("】") + QStringLiteral("   ")
             + TTenroSGFInfo::get_GmYieldShowStr(r->game_hate) + QStringLiteral("   ") + r->get_ResultString();
    return t;
}

void TFrameStudyLookOn::show_SgfInfo()
{
    Memo_SGFInfo->clear();
    if (const TTenroSGFInfo *r = Mng_LookOn->SGF_Info.get()) {
        QStringList l;
        l << tenroText("CAP_BLACK") + QStringLiteral(": ") + r->game_black + QStringLiteral("( ") + r->game_blacklevel
                 + QStringLiteral(" )");
        l << tenroText("CAP_WHITE") + QStringLiteral(": ") + r->game_white + QStringLiteral("( ") + r->game_whitelevel
                 + QStringLiteral(" )");
        l << TTenroSGFInfo::get_GMRuleShowString(r->game_rule);
        l << (r->game_hate <= 0 ? tenroText("GAME_RANDOM")
                                : tenroText("GAME_YIELDCAP") + QStringLiteral(" : ") + QString::number(r->game_hate)
                                      + tenroText("MSG_GAMEOVERCHN"));
        l << tenroText("CAP_SGFCOUNT") + QStringLiteral(": ") + QString::number(r->stone_id.size());
        l << tenroText("CAP_SGFRESULT") + QStringLiteral(": ") + r->get_ResultString();
        Memo_SGFInfo->setPlainText(l.join(QLatin1Char('\n')));
    }
    if (Host)
        Host->update_FormCaption();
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
    Memo_SGFInfo->clear();
    if (Host)
        Host->update_FormCaption();
}

void TFrameStudyLookOn::net_LoadSGFString(const QString &sgf)
{
    Mng_LookOn->load_SGFText(sgf);
    show_SgfInfo();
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
    if (st.form == 1025) {
        ini_AllRmInfo(st);
        return;
    }
    if (st.form < 1020 || st.form > 1023)
        return;
    set_RoomNum(st.roomid);
    const bool free = st.form == 1020 || st.form == 1023;
    if (free)
        net_ResetBDSize(st.bdsize);
    set_UserRoomOwner(st.ownid);
    UsNick_Owner = st.ownnick;
    USUDPPORT_RMOWNER = st.usport;
    add_userList(st.uslist);
    // The lecture runs when its teacher is here: only then may the room's voice play.
    const bool present = !UsId_Owner.isEmpty() && hall_User(UsId_Owner) && st.uslist.contains(UsId_Owner);
    if (present) {
        Is_SclWorking = true;
        if (Usid_Mic.isEmpty())
            Usid_Mic = UsId_Owner;
        set_ShowUsRmOwnerInfo();
        upd_AllUsView();
    } else {
        set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
    }
    set_IsSound(st.issound);
    if (free) {
        add_StoneList(st.strecd);
        add_MarkList(st.mkrecd);
    } else {
        net_LoadSGFString(st.sgfstring);
        if (st.sdindex < 0)
            net_GoStart();
        else
            net_GoJump(st.sdindex);
    }
    if (st.form == 1022 || st.form == 1023) {
        net_SetStudyPlay();
        add_StoneList(st.stdystlist);
        add_MarkList(st.stdymklist);
    }
}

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
        dNet_SclRc_OwDisnt(st.disnettm);
    } else if (Is_SclWorking) {
        SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
    } else {
        set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
        set_IsSound(false);
        Is_SclPmDgm = true;
        Is_SclPmHnd = false;
        SBtn_SdSet_PHand->setEnabled(false);
        dNet_SclRc_PmFtDgm(true);
    }
}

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

void TFrameStudyLookOn::set_UserCount()
{
    if (QTreeWidgetItem *h = ListView_RoomUser->headerItem())
        h->setText(0, tenroText("USER_ROOMUSER")
                          + TTenroUtils::get_ParenStr(QString::number(ListView_RoomUser->topLevelItemCount())));
}

void TFrameStudyLookOn::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    if (usinfo.user_id == UsId_Owner && (Cls->Timer_OwDsNet->isActive() || count_DownShown() || Is_SclWorking)) {
        // The teacher is back.
        send_Hello();
        stop_CountDown();
        const TTenroUserInfo *me = hall_User(own_Id());
        SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
        SBtn_SdSet_PHand->setChecked(me && me->us_isScl_PHand);
        Is_SclWorking = true;
        Usid_Mic = UsId_Owner;
        set_ShowUsRmOwnerInfo();
    }
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    set_UserCount();
    doSc_ReUpdUser(usinfo.user_id, true);
}

void TFrameStudyLookOn::update_user(const TTenroUserInfo &usinfo)
{
    if (!doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        return;
    doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    doSc_ReUpdUser(usinfo.user_id, false);
}

void TFrameStudyLookOn::add_userList(const QStringList &uslist, const QStringList &hndlist)
{
    TSclClassCtrl::add_Users(
        ListView_RoomUser, uslist, hndlist,
        [this](const QString &id) { return const_cast<TTenroUserInfo *>(hall_User(id)); },
        [this](const TTenroUserInfo &u) { add_user(u, false); });
    if (uslist.size() > 3)
        doSc_ReSortUsLisVw();
}

void TFrameStudyLookOn::del_user(const QString &userid)
{
    if (userid.isEmpty())
        return;
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, userid))
        delete item;
    set_UserCount();
    if (userid == UsId_Owner) {
        // The lecture is over.
        set_OwnerLine(tenroText("MSG_USRMOWNEREXIT"));
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_USRMOWNEREXIT")));
        UsId_Owner.clear();
        set_IsSound(false);
        close_Capture();
        SBtn_SdSet_Renp->setEnabled(false);
        SBtn_SdSet_PHand->setEnabled(false);
        Usid_Mic.clear();
        stop_CountDown();
        Is_SclWorking = false;
        upd_AllUsPwHnd();
        Is_SclPmHnd = false;
        dNet_SclRc_PmFtDgm(true);
    } else if (userid == Usid_Mic) {
        dNet_SclRc_WhoMicPw(UsId_Owner, 4);
    }
}

void TFrameStudyLookOn::fill_Role(QTreeWidgetItem *item)
{
    const QString usid = item->text(framestudylookon::kColUsid);
    const TTenroUserInfo *u = hall_User(usid);
    int32_t icon = -1;
    if (!usid.isEmpty() && usid == UsId_Owner)
        icon = SCLICON_TEACHER;
    else if (!usid.isEmpty() && usid == Usid_Mic)
        icon = SCLICON_MIC;
    else if (u && u->us_isScl_PHand)
        icon = SCLICON_HAND;
    IRoomFrameHost *h = get_FrameHost();
    TSclClassCtrl::set_RowRole(item, icon, icon >= 0 && h ? h->get_ListIcon(icon) : QIcon(), u != nullptr);
}

int32_t TFrameStudyLookOn::role_Icon(const QString &usid) const
{
    return TSclClassCtrl::row_Role(doUs_LstVw_GetUsItem(ListView_RoomUser, usid));
}

void TFrameStudyLookOn::doSc_ReUpdUser(const QString &usid, bool resort)
{
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, usid))
        fill_Role(item);
    if (resort)
        doSc_ReSortUsLisVw();
}

void TFrameStudyLookOn::doSc_ReSortUsLisVw()
{
    if (ListView_RoomUser->topLevelItemCount() >= 4)
        sort_Users();
}

void TFrameStudyLookOn::upd_AllUsView()
{
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        fill_Role(ListView_RoomUser->topLevelItem(i));
    if (ListView_RoomUser->topLevelItemCount() > 3)
        sort_Users();
}

void TFrameStudyLookOn::upd_AllUsPwHnd()
{
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ListView_RoomUser->topLevelItem(i);
        if (auto *u = const_cast<TTenroUserInfo *>(hall_User(item->text(framestudylookon::kColUsid))))
            u->us_isScl_PHand = false;
        fill_Role(item);
    }
    SBtn_SdSet_PHand->setChecked(false);
}

// A strict weak order: each rule decides only when exactly one of the two users has the property.
bool TFrameStudyLookOn::less_User(const TTenroUserInfo &a, const TTenroUserInfo &b) const
{
    TSclClassCtrl::TOrder o;
    o.working = Is_SclWorking;
    o.sound = Rm_IsSound;
    o.owner = UsId_Owner;
    o.me = own_Id();
    o.mic = Usid_Mic;
    o.comp = UsComp_Sort;
    o.asc = Sort_FQ;
    const TTenroUserInfo *meu = tenroCtx().USER_INFO;
    o.ownorg = meu ? meu->user_orgid : 0;
    o.score = [](const TTenroUserInfo &u) { return int64_t(u.usScore_GO); };
    o.count = [this](const TTenroUserInfo &u, int32_t col) {
        QString w, f;
        doUs_LstVw_SetUsWFStr(u, w, f);
        return (col == 2 ? w : f).toLongLong();
    };
    return TSclClassCtrl::less_User(o, a, b);
}

void TFrameStudyLookOn::sort_Users()
{
    QList<QTreeWidgetItem *> items;
    while (ListView_RoomUser->topLevelItemCount() > 0)
        items << ListView_RoomUser->takeTopLevelItem(0);
    std::stable_sort(items.begin(), items.end(), [this](QTreeWidgetItem *x, QTreeWidgetItem *y) {
        const TTenroUserInfo *a = hall_User(x->text(framestudylookon::kColUsid));
        const TTenroUserInfo *b = hall_User(y->text(framestudylookon::kColUsid));
        // Rows without a record keep their places relative to each other, after the known ones.
        if (!a || !b)
            return a && !b;
        return less_User(*a, *b);
    });
    ListView_RoomUser->addTopLevelItems(items);
}

QStringList TFrameStudyLookOn::user_Order() const
{
    QStringList l;
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        l << ListView_RoomUser->topLevelItem(i)->text(framestudylookon::kColUsid);
    return l;
}

// ---- microphone and hands

void TFrameStudyLookOn::dNet_SclRc_WhoMicPw(const QString &usid, int opmark)
{
    const QString me = own_Id();
    close_Capture();
    if (!me.isEmpty() && Usid_Mic == me)
        send_Hello();
    Usid_Mic = usid;
    if (!me.isEmpty() && usid == me) {
        if (auto *u = const_cast<TTenroUserInfo *>(hall_User(me)))
            u->us_isScl_PHand = false;
        SBtn_SdSet_PHand->setChecked(false);
        SBtn_SdSet_PHand->setEnabled(false);
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("SCM_PUNT9")));
        SBtn_SdSet_Renp->setEnabled(true);
        open_Capture();
        upd_AllUsView();
        return;
    }
    if (Is_SclPmHnd) {
        const TTenroUserInfo *meu = hall_User(me);
        SBtn_SdSet_PHand->setEnabled(true);
        SBtn_SdSet_PHand->setChecked(meu && meu->us_isScl_PHand);
    }
    SBtn_SdSet_Renp->setEnabled(false);
    auto *holder = const_cast<TTenroUserInfo *>(hall_User(usid));
    if (!holder)
        return;
    if (usid == UsId_Owner) {
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(get_SdOpeNoteStr(opmark)));
    } else {
        holder->us_isScl_PHand = false;
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(get_SdOpeNoteStr(opmark, holder->user_nickname)));
    }
    upd_AllUsView();
}

void TFrameStudyLookOn::SBtn_SdSet_RenpClick()
{
    SBtn_SdSet_Renp->setEnabled(false);
    Usid_Mic = UsId_Owner;
    doSc_ReUpdUser(own_Id(), false);
    TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(get_RoomNum())});
    close_Capture();
}

void TFrameStudyLookOn::dNet_Snd_ACHnd(bool israise)
{
    auto *me = const_cast<TTenroUserInfo *>(hall_User(own_Id()));
    if (TSclClassCtrl::set_OwnHand(SBtn_SdSet_PHand, Is_SclPmHnd, me, israise))
        TTENRONETTransActionRoot::do_SendTrs(204, {QString::number(get_RoomNum()), framestudylookon::flag(israise)});
}

void TFrameStudyLookOn::dNet_SclRc_UsACHnd(const QString &usid, bool isahd)
{
    auto *u = const_cast<TTenroUserInfo *>(hall_User(usid));
    if (!u)
        return;
    u->us_isScl_PHand = isahd;
    doSc_ReUpdUser(usid, false);
}

void TFrameStudyLookOn::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    upd_AllUsPwHnd();
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText(ispms ? "SCM_PUNT7" : "SCM_PUNT6")));
    SBtn_SdSet_PHand->setChecked(false);
    SBtn_SdSet_PHand->setEnabled(ispms && Usid_Mic != own_Id());
}

void TFrameStudyLookOn::dNet_SclRc_PmFtDgm(bool ispms)
{
    Is_SclPmDgm = ispms;
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText(ispms ? "SCM_PUNT5" : "SCM_PUNT4")));
}

void TFrameStudyLookOn::stop_CountDown()
{
    Cls->stop_CountDown();
}

void TFrameStudyLookOn::dNet_SclRc_OwDisnt(int wtsnd)
{
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, UsId_Owner))
        delete item;
    set_UserCount();
    QString text = tenroText("SCM_PUNT11");
    text.replace(QStringLiteral("%1%"), UsNick_Owner);
    close_Capture();
    SBtn_SdSet_Renp->setEnabled(false);
    SBtn_SdSet_PHand->setEnabled(false);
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
        LecHost->set_VoiceRoom(0);
        Timer_Hello->stop();
    }
}

void TFrameStudyLookOn::set_IsSound(bool issound)
{
    close_Capture();
    Rm_IsSound = issound && Is_SclWorking;
    play_Switch(Rm_IsSound);
    if (Is_SclWorking) {
        Image_IsSound->setText(Rm_IsSound ? QStringLiteral("♪") : QStringLiteral("-"));
        Image_IsSound->show();
    }
}

void TFrameStudyLookOn::ACMWaveIn1Data(const QByteArray &data, int size)
{
    const QString me = own_Id();
    if (me.isEmpty() || Usid_Mic != me) {
        close_Capture();
        return;
    }
    if (!Codec || !LecHost)
        return;
    int out = 0;
    const QByteArray pcm = data.left(qMax(0, size));
    const QByteArray coded =
        TTenroVoiceFrames::ilbc_EncodeFrames(*Codec, pcm, int(pcm.size() / TTenroVoiceFrames::PCM_FrameBytes), out);
    if (!coded.isEmpty())
        LecHost->send_Voice(get_RoomNum(), coded);
}

void TFrameStudyLookOn::choose_RecvMode(bool udp)
{
    TACMWaveOut *out = LecHost ? LecHost->voice_Out() : nullptr;
    if (!TSclClassCtrl::can_ChgRecv(out && !out->is_Closed(), Is_recSound_Udp, udp)) {
        Cls->set_RecvChecks(Is_recSound_Udp);
        return;
    }
    LecHost->send_RecvByUdp(get_RoomNum(), udp);
    Is_recSound_Udp = udp;
    Cls->set_RecvChecks(udp);
    if (udp)
        send_Hello();
    out->Close();
    out->OpenByFormat_Ilbc();
}

// ---- other controls

bool TFrameStudyLookOn::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        const int w = Panel_LeftBase->width(), h = Panel_LeftBase->height();
        Btn_FullScreenP->move(w - 20, 3);
        Btn_ShowCodP->move(w - 22, h - 22);
        Btn_FullScreenP->raise();
        Btn_ShowCodP->raise();
        if (Mng_LookOn)
            Mng_LookOn->set_Resize();
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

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
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    Host->post_CloseRoom(get_RoomNum());
}

void TFrameStudyLookOn::Btn_RStudyClick()
{
    std::unique_ptr<TTenroSGFInfo> rec = Mng_LookOn->get_NowStudyDlgSgfObj();
    if (rec && Host)
        Host->toShowStudyDlg_Go(rec->create_SgfString(), get_RoomNum(), is_CanDgmMsg && Is_SclPmDgm,
                                int32_t(rec->stone_id.size()));
}

void TFrameStudyLookOn::toshow_OrbitJudge()
{
    if (Mng_LookOn->IsOrbit_Judge) {
        if (dlg_orbit->isVisible())
            dlg_orbit->close();
        else
            toclose_OrbitJudge();
        return;
    }
    const QList<int32_t> c = Mng_LookOn->orbit_calc();
    if (c.size() < 6)
        return;
    dlg_orbit->set_OrbitInfo(c[2], c[3], c[4], c[5], Mng_LookOn->Logic_Board->dead_black,
                             Mng_LookOn->Logic_Board->dead_white);
    dlg_orbit->show_AtRight();
}

void TFrameStudyLookOn::toclose_OrbitJudge()
{
    if (Mng_LookOn->IsOrbit_Judge) {
        Mng_LookOn->orbit_cancel();
        Mng_LookOn->to_Repaint();
    }
}

// ---- the user menu

void TFrameStudyLookOn::prep_UserMenu(const QString &usid)
{
    USID_SHOW = usid;
    if (Host)
        Host->set_UsOpeMenuRec(get_RoomNum(), usid);
    for (QAction *a :
         {MenuUs_PlayApply, MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney})
        a->setEnabled(false);
    for (QAction *a : {MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg, MenuUsMNG_FT})
        a->setVisible(false);
    const TTenroUserInfo *u = hall_User(usid);
    if (usid.isEmpty() || !u || !Host)
        return;
    const TSclClassCtrl::TUserMenu m =
        TSclClassCtrl::user_Menu(false, u, tenroCtx().USER_INFO, Host->is_UserInList(3, usid),
                                 Host->is_UserInList(2, usid), Rm_IsSound, false, u->is_invated);
    MenuUs_PlayApply->setEnabled(m.playapply);
    MenuUs_Usinfo->setEnabled(m.usinfo);
    MenuUs_UsAddFd->setEnabled(m.addfd);
    MenuUs_UsSetPris->setEnabled(m.setpris);
    MenuUs_SdMsg->setEnabled(m.sdmsg);
    MenuUs_TrsMoney->setEnabled(m.trsmoney);
    MenuUsMNG_FT->setVisible(m.mngft);
}

void TFrameStudyLookOn::do_UserMenuItem(QAction *item)
{
    const QString s = USID_SHOW;
    if (!item || s.isEmpty() || !item->isEnabled() || !Host)
        return;
    if (item == MenuUs_PlayApply) {
        if (Host->dotrs_GMApply(0, s)) {
            const QString line = Host->get_GMApplyWebStr_Go(hall_User(s));
            if (!line.isEmpty())
                add_ChatMsg(line);
        }
    } else if (item == MenuUs_Usinfo) {
        if (IRoomFrameHost *h = get_FrameHost())
            h->dotrs_ReqUserInfo(s, 1);
    } else if (item == MenuUs_UsAddFd) {
        Host->dotrs_ReqAddUserToSAct(3, s);
    } else if (item == MenuUs_UsSetPris) {
        Host->dotrs_ReqAddUserToSAct(2, s);
    } else if (item == MenuUs_SdMsg) {
        Host->dotrs_ShowReqSdMsgDlg(s);
    } else if (item == MenuUs_TrsMoney) {
        Host->dts_AppSndVRMny(s);
    } else if (item == MenuUsMNG_FT) {
        Host->dotrs_UserReqForbidMsgPtFormByMng(s);
    }
}
