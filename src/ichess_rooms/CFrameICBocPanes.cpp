#include "CFrameICBocPanes.h"

#include "CKZICBocMngBase.h"
#include "CKZICQiPu.h"
#include "CKZICSmallBDMng.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IICBocRoomHost.h"
#include "IICPlayRoomHost.h"
#include "IIChsRooms.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frameicbocpanes {
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}

const TTenroUserInfo *ownUser()
{
    return tenroCtx().USER_INFO;
}

QString ownId()
{
    const TTenroUserInfo *me = ownUser();
    return me ? me->user_id : QString();
}
} // namespace frameicbocpanes

namespace ficbp = frameicbocpanes;

TFrameICBocPanes::TFrameICBocPanes(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost,
                                   IICBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BocHost(bochost)
{
    resize(981, 697);
    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    Lay_Left = new QVBoxLayout(left);
    Lay_Left->setContentsMargins(0, 0, 0, 0);
    Panel_BDBase = new QWidget(left);
    Panel_BDBase->setObjectName(QStringLiteral("Panel_BDBase"));
    Panel_BDBase->setMinimumSize(360, 360);
    Lay_Left->addWidget(Panel_BDBase, 1);
    Btn_FullScreenP = new QPushButton(QStringLiteral("[ ]"), Panel_BDBase);
    Btn_FullScreenP->setToolTip(ficbp::K("CAP_FULLSCREEN"));
    Btn_ShowCodP = new QPushButton(QStringLiteral("#"), Panel_BDBase);
    Btn_ShowCodP->setToolTip(ficbp::K("HINT_BOARDCOD"));
    for (QPushButton *b : {Btn_FullScreenP, Btn_ShowCodP})
        b->setFixedSize(18, 18);
    Panel_BDBase->installEventFilter(this);
    top->addWidget(left, 3);

    auto *right = new QWidget(this);
    right->setFixedWidth(322);
    auto *rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(2, 2, 2, 2);
    top->addWidget(right);
    Panel_VRRmBase = new QWidget(right);
    Panel_VRRmBase->setObjectName(QStringLiteral("Panel_VRRmBase"));
    Panel_VRRmBase->setFixedHeight(220);
    rlay->addWidget(Panel_VRRmBase);
    Mng_Small = std::make_unique<TKZICSmallBDMng>(Panel_VRRmBase, resmix, boardhost);
    Mng_Small->set_StoneSoundAffect(false);

    Page_Info = new QTabWidget(right);
    rlay->addWidget(Page_Info, 1);
    auto *gm = new QWidget;
    Lay_GmTab = new QVBoxLayout(gm);
    Lay_GmTab->setContentsMargins(1, 1, 1, 1);
    Label_BocMngUserInfo = new QLabel(gm);
    Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
    Lay_GmTab->addWidget(Label_BocMngUserInfo);
    WB_GMVaryMsg = new QTextBrowser(gm);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    Lay_GmTab->addWidget(WB_GMVaryMsg, 2);
    ListView_RoomUser = new QTreeWidget(gm);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    WB_ChatInfo = new QTextBrowser(gm);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    auto *chatrow = new QHBoxLayout;
    Btn_PreChatMsg = new QPushButton(ficbp::K("PRECHAT_TITLE"), gm);
    Edit_Chat = new QLineEdit(gm);
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = new QPushButton(QStringLiteral(":)"), gm);
    Btn_ChatImgs->setMaximumWidth(28);
    chatrow->addWidget(Btn_PreChatMsg);
    chatrow->addWidget(Edit_Chat, 1);
    chatrow->addWidget(Btn_ChatImgs);
    // The room's own tools (navigation) go between the commentary pane and the chat.
    Lay_GmTab->addLayout(chatrow);
    Lay_GmTab->addWidget(ListView_RoomUser, 1);
    Lay_GmTab->addWidget(WB_ChatInfo, 2);
    Page_Info->addTab(gm, ficbp::K("CAP_GMINFOHINT"));

    auto *info = new QWidget;
    auto *ilay = new QVBoxLayout(info);
    Label_WhiteName = new QLabel(info);
    Label_BlackName = new QLabel(info);
    for (QLabel *l : {Label_WhiteName, Label_BlackName})
        l->setTextFormat(Qt::PlainText);
    Memo_GmInfo = new QTextEdit(info);
    Memo_GmInfo->setReadOnly(true);
    ilay->addWidget(Label_WhiteName);
    ilay->addWidget(Label_BlackName);
    ilay->addWidget(Memo_GmInfo, 1);
    Page_Info->addTab(info, ficbp::K("BOC_GMCLRINFO"));

    auto *rbtns = new QHBoxLayout;
    rlay->addLayout(rbtns);
    auto addBtn = [&](const char *cap) {
        auto *b = new QPushButton(ficbp::K(cap), right);
        rbtns->addWidget(b);
        return b;
    };
    Btn_RStudy = addBtn("BOC_QPSTUDY");
    Btn_RMenu = addBtn("CAP_MENU");
    Btn_RExtRoom = addBtn("CAP_EXITROOM");

    R_UsOptMenu = new QMenu(this);
    QMenu *callmng = R_UsOptMenu->addMenu(ficbp::K("MENU_CALLPTMNG"));
    Menu_RmImpolite = callmng->addAction(ficbp::K("MENU_CMNG_RMIMPOLITE"));
    R_UsOptMenu->addSeparator();
    Menu_SaveSGF = R_UsOptMenu->addAction(ficbp::K("CAP_SGFSAVE"));
    PMnu_RmMenu = new QMenu(this);
    Mnu_ShowSmallBD = PMnu_RmMenu->addAction(ficbp::K("BOC_SHOWSMALLBD"));
    PMnu_RmMenu->addSeparator();
    Mnu_HideSmallBD = PMnu_RmMenu->addAction(ficbp::K("BOC_HIDESMALLBD"));
    Mnu_RmNotRmd = PMnu_RmMenu->addAction(ficbp::K("BOC_RMNOTRMD"));
    for (QAction *a : {Mnu_ShowSmallBD, Mnu_HideSmallBD})
        a->setCheckable(true);
    Mnu_ShowSmallBD->setChecked(true);

    PopMenu_User = new QMenu(this);
    auto act = [this](QMenu *m, const char *key) {
        QAction *a = m->addAction(ficbp::K(key));
        connect(a, &QAction::triggered, this, [this, a] { do_UserMenuItem(a); });
        return a;
    };
    MenuUs_PlayApply = act(PopMenu_User, "MENU_PLAYAPPLY");
    MenuUs_Usinfo = act(PopMenu_User, "MENU_USINFO");
    MenuUs_UsAddFd = act(PopMenu_User, "MENU_ADDFD");
    MenuUs_UsSetPris = act(PopMenu_User, "MENU_ADDPRS");
    MenuUs_SdMsg = act(PopMenu_User, "MENU_KZDMSG");
    MenuUs_TrsMoney = act(PopMenu_User, "MENU_TRSMNY");
    MenuUs_TickOff = act(PopMenu_User, "MENU_TICKOFFRM");
    MenuUs_ForbidMsg = act(PopMenu_User, "MENU_FORBIDMSG");
    MenuUs_PermitMsg = act(PopMenu_User, "MENU_PERMITMSG");
    MenuUsMNG_FT = PopMenu_User->addMenu(ficbp::K("MENU_MNGOPCP"));
    MenuUsMNG_FBTAllChat = act(MenuUsMNG_FT, "MENU_FBTMSGALL");
    MenuUsMNG_FBTRmEnter = act(MenuUsMNG_FT, "MENU_TICKOFFRM");
    MenuUsMNG_FBTPTCom = act(MenuUsMNG_FT, "MENU_TICKOFFPTFM");
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos);
        if (it)
            popup_UserMenu(doUs_LstVw_getUsid(it), ListView_RoomUser->viewport()->mapToGlobal(pos));
    });
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, [this](int c) { sort_Users(c); });

    // Panes report their links to the room only.
    WB_GMVaryMsg->setHtml(TTenroUtils::get_HtmlPageString_Boc(2, 0, nullptr, false));
    SWeb_GmVaryInfo = new TKZWebBSUtil(this, WB_GMVaryMsg);
    SWeb_GmVaryInfo->Report_MainWnd = false;
    connect(SWeb_GmVaryInfo, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_BocDgmDlg(id); });
    WB_ChatInfo->setHtml(TTenroUtils::get_HtmlPageString());
    SWeb_ChatInfo = new TKZWebBSUtil(this, WB_ChatInfo);
    SWeb_ChatInfo->Report_MainWnd = false;
    connect(SWeb_ChatInfo, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    connect(SWeb_ChatInfo, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (Host)
            Host->dotrs_AppComInRoom(rmid);
    });
    // The commentary pane has no clearing of its own: it shows one move's page.
    if (SWeb_GmVaryInfo->MnWBFontOpe_ClrCnt)
        SWeb_GmVaryInfo->MnWBFontOpe_ClrCnt->setVisible(false);

    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        if (BocHost)
            BocHost->opt_FullScreen();
    });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { bigBoard()->to_PaintBoardCod(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { Menu_SaveSGFClick(); });
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] {
        if (Host)
            Host->dotrs_USCallNTMNG(get_RoomNum(), 2);
    });
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        if (BocHost)
            BocHost->dts_BocRevokeRm(Relat_RMId, get_RoomNum());
        Mnu_RmNotRmd->setEnabled(false);
    });
    connect(Mnu_ShowSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(true); });
    connect(Mnu_HideSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(false); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { Btn_RMenuClick(); });
    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] { Edit_ChatReturn(); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2)));
    });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] {
        const QString face = Host ? Host->choose_ChatFace(Btn_ChatImgs) : QString();
        if (face.isEmpty())
            return;
        Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + face);
        Edit_Chat->setFocus();
        Edit_Chat->end(false);
    });
    // Only users allowed many contest rooms see the small board and the room menu.
    const TTenroUserInfo *me = ficbp::ownUser();
    show_SmallBoard(me && me->ustype_CanMnyQXCntRm());
}

TFrameICBocPanes::~TFrameICBocPanes() = default;

// ---------------------------------------------------------------- frame

void TFrameICBocPanes::reset_GoImg(TTenroResourceMIX *)
{
    bigBoard()->to_ResizeBdSize();
    Mng_Small->to_ResizeBdSize();
}

void TFrameICBocPanes::reset_WebFont()
{
    SWeb_GmVaryInfo->reset_WebFont();
    SWeb_ChatInfo->reset_WebFont();
}

void TFrameICBocPanes::set_CanChat(bool canchat)
{
    const bool can = canchat && (!Host || Host->IS_CanChatAll());
    const bool same = Chat_Told && can == is_CanChatMsg;
    Chat_Told = true;
    is_CanChatMsg = is_CanDgmMsg = can;
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Chat, Btn_ChatImgs, Btn_PreChatMsg})
        w->setEnabled(can);
    if (!same)
        add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(ficbp::K("CAP_SYSTIPSHEAD"),
                                                          ficbp::K(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFrameICBocPanes::set_StoneSoundAffect(bool issd)
{
    // The small board never plays sounds.
    bigBoard()->set_StoneSoundAffect(issd);
}

void TFrameICBocPanes::add_ChatMsg(const QString &msg)
{
    SWeb_ChatInfo->add_WebShowMsg(msg);
}

QString TFrameICBocPanes::get_FrameTitleInfo()
{
    QString s = ficbp::K("ROOM_ICBDRM").replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (!Boc_GmInfo.gm_name.isEmpty())
        s += QStringLiteral("  ") + Boc_GmInfo.gm_name + QStringLiteral("  ");
    if (!Boc_GmInfo.wt_name.isEmpty() && !Boc_GmInfo.bk_name.isEmpty())
        s += Boc_GmInfo.bk_name + QStringLiteral("【") + ficbp::K("CAP_BLACK") + QStringLiteral("】 VS  ")
             + Boc_GmInfo.wt_name + QStringLiteral("【") + ficbp::K("CAP_WHITE") + QStringLiteral("】   ");
    if (Boc_GmInfo.gm_result.size() > 1)
        s += Boc_GmInfo.gm_result;
    return s;
}

// ---------------------------------------------------------------- game information and diagrams

void TFrameICBocPanes::show_GameInfo(const KZIC_GAMEINFO &gminfo)
{
    Boc_GmInfo = gminfo;
    Label_BlackName->setText(gminfo.bk_name);
    Label_WhiteName->setText(gminfo.wt_name);
    const QString tm = TTenroUtils::get_TimeStringShow(gminfo.gm_lmttm);
    QStringList lines;
    lines << QStringLiteral("============") << gminfo.gm_name
          << ficbp::K("GAME_WHITE") + QStringLiteral(" : ") + gminfo.wt_name + QStringLiteral(" , ") + gminfo.wt_level
          << ficbp::K("GAME_BLACK") + QStringLiteral(" : ") + gminfo.bk_name + QStringLiteral(" , ") + gminfo.bk_level
          << ficbp::K("BOC_GMLMTM").replace(QStringLiteral("%1%"), tm)
          << ficbp::K("BOC_GMLMSTPTM").replace(QStringLiteral("%1%"), QString::number(gminfo.gm_stplmtm))
          << ficbp::K("BOC_GMLMSEC").replace(QStringLiteral("%1%"), QString::number(gminfo.gm_lmtsec))
          << ficbp::K("BOC_GMLMSCT").replace(QStringLiteral("%1%"), QString::number(gminfo.gm_lmtsecct))
          << gminfo.gm_otherinfo;
    if (gminfo.gm_result.size() > 1)
        lines << gminfo.gm_result;
    lines << QStringLiteral("============");
    // Plain text: the names and notes come from other users.
    Memo_GmInfo->setPlainText(lines.join(QLatin1Char('\n')));
    if (Host)
        Host->update_FormCaption();
}

void TFrameICBocPanes::show_GmVaryPage(int32_t stidx, bool force, bool inputerror)
{
    if (stidx < 0 || (!force && stidx == Now_StIdx && !inputerror))
        return;
    Now_StIdx = stidx;
    QList<TKZHanvoSmcDgm *> dgms;
    if (const auto *l = ScmDgm_BOC.get_dgmlist(stidx))
        for (const auto &d : *l)
            dgms << d.get();
    WB_GMVaryMsg->setHtml(TTenroUtils::get_HtmlPageString_Boc(2, stidx, &dgms, inputerror));
    // Every page says so while the board waits for a full state.
    if (bigBoard() && bigBoard()->Is_OutOfStep)
        add_GmVaryTip(ficbp::K("BOC_OUTOFSTEP"));
}

void TFrameICBocPanes::add_GmVaryTip(const QString &text)
{
    SWeb_GmVaryInfo->add_WebShowMsg(
        TTenroUtils::get_HtmlSystemTipsString(ficbp::K("CAP_SYSTIPSHEAD"), text.toHtmlEscaped()));
}

void TFrameICBocPanes::tell_OutOfStep()
{
    if (OutOfStep_Told)
        return;
    OutOfStep_Told = true;
    add_GmVaryTip(ficbp::K("BOC_OUTOFSTEP"));
}

void TFrameICBocPanes::fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const
{
    const TTenroUserInfo *u = nullptr;
    if (dgm.sdgm_usid == ficbp::ownId())
        u = ficbp::ownUser();
    else if (get_FrameHost())
        u = get_FrameHost()->get_UserInfo_InAll(dgm.sdgm_usid);
    dgm.sdgm_usnick = u ? u->user_nickname : QString();
    dgm.sdgm_uslvstr = u ? TTenroUserInfo::getUserICHSLevelString(u->us_ichs_level) : QString();
}

void TFrameICBocPanes::rec_ScmDgmByBoc_Panes(const TKZHanvoSmcDgm &sminfo)
{
    if (sminfo.sdgm_stdidx < 0)
        return;
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    const int32_t n = ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    if (d.sdgm_stdidx != Now_StIdx)
        return;
    if (d.sdgm_qpinfo.isEmpty())
        SWeb_GmVaryInfo->add_WebShowMsg(
            TTenroUtils::get_HtmlBocVYDgmOnlyText(TTenroUtils::get_HtmlTextFromMsgString(d.sdgm_note)));
    else
        SWeb_GmVaryInfo->add_WebShowMsg(TTenroUtils::get_HtmlBocVYDgmShow(n, d.sdgm_id, d.sdgm_note));
}

void TFrameICBocPanes::rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo)
{
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    ScmDgm_User.add_SmcDgm(&d);
    QString lv, ic;
    if (Host)
        Host->doSet_UsWebScrLvAndIcImgUrl(d.sdgm_usid, 2, lv, ic);
    add_ChatMsg(TTenroUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick.toHtmlEscaped(), lv,
                                                           d.sdgm_note, ic, false));
}

void TFrameICBocPanes::Show_BocDgmDlg(const QString &dgmid)
{
    if (const TKZHanvoSmcDgm *d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid))
        if (!d->sdgm_qpinfo.isEmpty() && BocHost)
            BocHost->toShowStudyDlg_IC(*d, get_RoomNum(), is_CanDgmMsg);
}

void TFrameICBocPanes::Show_UsScmDgmDlg(const QString &dgmid)
{
    if (const TKZHanvoSmcDgm *d = ScmDgm_User.get_SmcDgm(dgmid))
        if (!d->sdgm_qpinfo.isEmpty() && BocHost)
            BocHost->toShowStudyDlg_IC(*d, get_RoomNum(), is_CanDgmMsg);
}

// ---------------------------------------------------------------- users and chat

void TFrameICBocPanes::upd_UserCountCaption()
{
    ListView_RoomUser->headerItem()->setText(
        0, ficbp::K("USER_ROOMUSER") + QStringLiteral("(%1)").arg(ListView_RoomUser->topLevelItemCount()));
}

void TFrameICBocPanes::add_user(const TTenroUserInfo &usinfo, bool isroom_user)
{
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    if (isroom_user)
        on_RoomOwnerAdded(usinfo);
    upd_UserCountCaption();
    set_UserListGMOrder();
}

void TFrameICBocPanes::add_userList(const QStringList &uslist)
{
    if (!get_FrameHost())
        return;
    for (const QString &id : uslist)
        if (const TTenroUserInfo *u = get_FrameHost()->get_UserInfo_InAll(id))
            add_user(*u, false);
    set_UserListGMOrder();
}

void TFrameICBocPanes::del_user(const QString &userid)
{
    delete doUs_LstVw_GetUsItem(ListView_RoomUser, userid);
    on_UserGone(userid);
    upd_UserCountCaption();
}

void TFrameICBocPanes::update_user(const TTenroUserInfo &usinfo)
{
    doUs_LstVw_Update(ListView_RoomUser, &usinfo);
}

void TFrameICBocPanes::set_UserListGMOrder()
{
    // The own row, then the commentator's above it: the commentator first, the own row second.
    for (const QString &id : {ficbp::ownId(), Usid_RmOwner}) {
        if (id.isEmpty())
            continue;
        if (QTreeWidgetItem *it = doUs_LstVw_GetUsItem(ListView_RoomUser, id)) {
            const int idx = ListView_RoomUser->indexOfTopLevelItem(it);
            ListView_RoomUser->insertTopLevelItem(0, ListView_RoomUser->takeTopLevelItem(idx));
        }
    }
}

void TFrameICBocPanes::sort_Users(int column)
{
    if (ListView_RoomUser->topLevelItemCount() < 2 || column < 1 || column > 3)
        return;
    doUs_LstVw_AllColumnClick(ListView_RoomUser, column);
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    set_UserListGMOrder();
}

void TFrameICBocPanes::send_ChatMsg(const QString &text)
{
    if (text.isEmpty() || !Host)
        return;
    if (Host->is_InWordShield(text)) {
        add_ChatMsg(Host->get_SysTipsWordCivility());
        return;
    }
    Host->dotrs_SendChatTxtMsg(get_RoomNum(), text);
}

void TFrameICBocPanes::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    Edit_Chat->clear();
    Edit_Chat->setFocus();
    send_ChatMsg(text);
}

void TFrameICBocPanes::popup_UserMenu(const QString &usid, const QPoint &at)
{
    USID_SHOW = usid;
    set_MenuOpe();
    if (get_FrameHost() && get_FrameHost()->get_UserInfo_InAll(usid))
        PopMenu_User->popup(at);
}

void TFrameICBocPanes::set_MenuOpe()
{
    if (Host)
        Host->set_UsOpeMenuRec(get_RoomNum(), USID_SHOW);
    for (QAction *a : {MenuUs_PlayApply, MenuUs_Usinfo, MenuUs_UsAddFd, MenuUs_UsSetPris, MenuUs_SdMsg, MenuUs_TrsMoney,
                       MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg})
        a->setEnabled(false);
    // Putting out and muting belong to the commentator's room.
    for (QAction *a : {MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg})
        a->setVisible(is_SelfRoomOwner());
    MenuUsMNG_FT->menuAction()->setVisible(false);
    const QString s = USID_SHOW;
    const TTenroUserInfo *su = get_FrameHost() ? get_FrameHost()->get_UserInfo_InAll(s) : nullptr;
    const TTenroUserInfo *me = ficbp::ownUser();
    if (s.isEmpty() || !su || !me || !Host)
        return;
    if (su->ustype_CanMnyQXCntRm()) {
        MenuUs_SdMsg->setEnabled(true);
        return;
    }
    const bool notme = s != me->user_id;
    const bool friendof = Host->is_UserInList(3, s);
    if (!me->ustype_CanMnyQXCntRm()) {
        MenuUs_Usinfo->setEnabled(true);
        if (!notme)
            return;
        if (is_SelfRoomOwner())
            for (QAction *a : {MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg})
                a->setEnabled(true);
        MenuUs_TrsMoney->setEnabled(true);
        if (Host->is_UserInList(2, s))
            return;
        MenuUs_SdMsg->setEnabled(true);
        if (!friendof) {
            MenuUs_UsAddFd->setEnabled(true);
            MenuUs_UsSetPris->setEnabled(true);
        }
        if (su->is_CanInvatedGm(2))
            MenuUs_PlayApply->setEnabled(true);
        return;
    }
    if (!notme)
        return;
    MenuUs_Usinfo->setEnabled(true);
    if (!friendof) {
        MenuUs_UsAddFd->setEnabled(true);
        MenuUs_UsSetPris->setEnabled(true);
    }
    MenuUsMNG_FT->menuAction()->setVisible(true);
    MenuUs_SdMsg->setEnabled(true);
}

void TFrameICBocPanes::do_UserMenuItem(QAction *item)
{
    const QString s = USID_SHOW;
    const int32_t r = get_RoomNum();
    if (!item || s.isEmpty() || !item->isEnabled() || !Host)
        return;
    if (item == MenuUs_PlayApply) {
        if (Host->dotrs_GMApply(2, s)) {
            const QString line =
                Host->get_GMApplyWebStr_IC(get_FrameHost() ? get_FrameHost()->get_UserInfo_InAll(s) : nullptr);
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
    } else if (item == MenuUs_TickOff) {
        Host->dotrs_UserReqTickOffRm(r, s);
    } else if (item == MenuUs_ForbidMsg) {
        Host->dotrs_UserReqForbidMsg(r, s);
    } else if (item == MenuUs_PermitMsg) {
        Host->dotrs_UserReqPermitMsg(r, s);
    } else if (item == MenuUsMNG_FBTAllChat) {
        Host->dotrs_UserReqForbidMsgPtFormByMng(s);
    } else if (item == MenuUsMNG_FBTRmEnter) {
        Host->dotrs_UserReqTickOffRmByMng(r, s);
    } else if (item == MenuUsMNG_FBTPTCom) {
        Host->dotrs_UserReqTickOffPtFormByMng(s);
    }
}

// ---------------------------------------------------------------- tools

namespace frameicbocpanes {
// The live record with the broadcast's header; null before the first move.
std::unique_ptr<TKZICQiPu> live_Record(const TKZICSmallBDMng &small, const KZIC_GAMEINFO &gi, int32_t gmmode)
{
    std::unique_ptr<TKZICQiPu> rec = small.get_NowStdyDlgQPString();
    if (!rec)
        return nullptr;
    rec->game_white = gi.wt_name;
    rec->game_whitelevel = gi.wt_level;
    rec->game_black = gi.bk_name;
    rec->game_blacklevel = gi.bk_level;
    rec->game_name = gi.gm_name;
    rec->game_result = gi.gm_result;
    rec->game_alltime = K("BOC_GMLMTM").replace(QStringLiteral("%1%"), TTenroUtils::get_TimeStringShow(gi.gm_lmttm));
    TKZICPgnMovList *pgn = &small.the_board->play_history.stone_movs_pgn;
    if (gmmode == IChsRm::BOCGM_OVER)
        rec->PgnFile_DoCreate_Boc(pgn);
    else
        rec->PgnFile_DoCreate(pgn, true);
    return rec;
}
} // namespace frameicbocpanes

std::unique_ptr<TKZICQiPu> TFrameICBocPanes::get_LiveRecord() const
{
    return ficbp::live_Record(*Mng_Small, Boc_GmInfo, gm_now_mode);
}

void TFrameICBocPanes::Menu_SaveSGFClick()
{
    const std::unique_ptr<TKZICQiPu> rec = ficbp::live_Record(*Mng_Small, Boc_GmInfo, gm_now_mode);
    if (!rec) {
        if (get_FrameHost())
            get_FrameHost()->Show_KZFMsgDlg(ficbp::K("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    if (Host)
        Host->save_IChsRecord(*rec);
}

void TFrameICBocPanes::Btn_RStudyClick()
{
    const std::unique_ptr<TKZICQiPu> rec = ficbp::live_Record(*Mng_Small, Boc_GmInfo, gm_now_mode);
    if (rec && BocHost)
        BocHost->toShowStudyDlg_IC(*rec, get_RoomNum(), is_CanDgmMsg, Now_StIdx);
}

void TFrameICBocPanes::show_SmallBoard(bool isshow)
{
    Panel_VRRmBase->setVisible(isshow);
    Mnu_ShowSmallBD->setChecked(isshow);
    Mnu_HideSmallBD->setChecked(!isshow);
}

void TFrameICBocPanes::crt_NavBar(QWidget *parent, QHBoxLayout *nav)
{
    auto mk = [&](const QString &cap, const char *hint) {
        auto *b = new QPushButton(cap, parent);
        // Named after its hint: "HINT_GOPRES" names Btn_goPres.
        b->setObjectName(QStringLiteral("Btn_go") + QString::fromLatin1(hint + 7).left(1)
                         + QString::fromLatin1(hint + 8).toLower());
        b->setToolTip(ficbp::K(hint));
        b->setMaximumWidth(34);
        nav->addWidget(b);
        return b;
    };
    Btn_goStart = mk(QStringLiteral("|<"), "HINT_GOSTART");
    Btn_goPres5 = mk(QStringLiteral("<<"), "HINT_GOPRES5");
    Btn_goPres = mk(QStringLiteral("<"), "HINT_GOPRES");
    Btn_goNext = mk(QStringLiteral(">"), "HINT_GONEXT");
    Btn_goNext5 = mk(QStringLiteral(">>"), "HINT_GONEXT5");
    Btn_goEnd = mk(QStringLiteral(">|"), "HINT_GOEND");
}

void TFrameICBocPanes::Btn_RMenuClick()
{
    const TTenroUserInfo *me = ficbp::ownUser();
    if (me && me->ustype_CanMnyQXCntRm())
        PMnu_RmMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -102)));
    else
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -68)));
}

bool TFrameICBocPanes::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_BDBase && ev->type() == QEvent::Resize) {
        const int W = Panel_BDBase->width(), H = Panel_BDBase->height();
        Btn_FullScreenP->move(W - 20, 3);
        Btn_ShowCodP->move(W - 20, H - 20);
        Btn_FullScreenP->raise();
        Btn_ShowCodP->raise();
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}
