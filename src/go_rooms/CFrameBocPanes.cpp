#include "CFrameBocPanes.h"

#include "CKZWebBSUtil.h"
#include "CTenroBocBoardMng.h"
#include "CTenroBocSmallBdMng.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IGoBocRoomHost.h"
#include "IGoPlayRoomHost.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frameboc_detail {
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
} // namespace frameboc_detail

namespace fbp = frameboc_detail;

TFrameBocPanes::TFrameBocPanes(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost, IGoBoardHost *boardhost,
                               TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BocHost(bochost)
{
    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    Lay_Left = new QVBoxLayout(left);
    Lay_Left->setContentsMargins(0, 0, 0, 0);
    Panel_LftTopBase = new QWidget(left);
    Panel_LftTopBase->setObjectName(QStringLiteral("Panel_LftTopBase"));
    Panel_LftTopBase->setMinimumSize(360, 360);
    Lay_Left->addWidget(Panel_LftTopBase, 1);
    Label_Hint = new QLabel(Panel_LftTopBase);
    Label_Hint->setStyleSheet(QStringLiteral("background:#ffffe0;border:1px solid gray"));
    Label_Hint->hide();
    Btn_FullScreenP = new QPushButton(QStringLiteral("[ ]"), Panel_LftTopBase);
    Btn_FullScreenP->setToolTip(fbp::K("CAP_FULLSCREEN"));
    Btn_ShowCodP = new QPushButton(QStringLiteral("#"), Panel_LftTopBase);
    Btn_ShowCodP->setToolTip(fbp::K("HINT_BOARDCOD"));
    for (QPushButton *b : {Btn_FullScreenP, Btn_ShowCodP})
        b->setFixedSize(18, 18);
    Panel_LftTopBase->installEventFilter(this);
    top->addWidget(left, 3);

    auto *right = new QWidget(this);
    right->setMinimumWidth(300);
    right->setMaximumWidth(360);
    auto *rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(2, 2, 2, 2);
    top->addWidget(right, 2);
    Panel_BocBd = new QWidget(right);
    Panel_BocBd->setFixedHeight(220);
    rlay->addWidget(Panel_BocBd);
    Boc_SmallBdMng = std::make_unique<TTenroBocSmallBdMng>(Panel_BocBd, 19, resmix, boardhost);

    auto *rbtns = new QHBoxLayout;
    rlay->addLayout(rbtns);
    auto addBtn = [&](const char *cap) {
        auto *b = new QPushButton(fbp::K(cap), right);
        rbtns->addWidget(b);
        return b;
    };
    Btn_RStudy = addBtn("BOC_QPSTUDY");
    Btn_ROrbit = addBtn("CAP_ORBITJUDGE");
    Btn_RShowNum = addBtn("CAP_SHOWNUM");
    Btn_RMenu = addBtn("CAP_MENU");
    Btn_RExtRoom = addBtn("CAP_EXITROOM");

    Page_Info = new QTabWidget(right);
    rlay->addWidget(Page_Info, 1);
    auto *gm = new QWidget;
    Lay_GmTab = new QVBoxLayout(gm);
    Lay_GmTab->setContentsMargins(1, 1, 1, 1);
    Web_GmVaryInfo = new QTextBrowser(gm);
    Lay_GmTab->addWidget(Web_GmVaryInfo, 2);
    Label_BocMngUserInfo = new QLabel(gm);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
    Lay_GmTab->addWidget(Label_BocMngUserInfo);
    ListView_RoomUser = new QTreeWidget(gm);
    Lay_GmTab->addWidget(ListView_RoomUser, 1);
    Web_ChatInfo = new QTextBrowser(gm);
    Lay_GmTab->addWidget(Web_ChatInfo, 2);
    auto *chatrow = new QHBoxLayout;
    Lay_GmTab->addLayout(chatrow);
    Btn_PreChatMsg = new QPushButton(fbp::K("PRECHAT_TITLE"), gm);
    Edit_Chat = new QLineEdit(gm);
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = new QPushButton(QStringLiteral(":)"), gm);
    Btn_ChatImgs->setMaximumWidth(28);
    chatrow->addWidget(Btn_PreChatMsg);
    chatrow->addWidget(Edit_Chat, 1);
    chatrow->addWidget(Btn_ChatImgs);
    // The bet panel under the chat: hidden until bet information for the room comes.
    Split_Bet = new QWidget(gm);
    Split_Bet->setObjectName(QStringLiteral("Split_Bet"));
    Split_Bet->setFixedHeight(6);
    Panel_Bet = new QWidget(gm);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    Lay_GmTab->addWidget(Split_Bet);
    Lay_GmTab->addWidget(Panel_Bet);
    Split_Bet->hide();
    Panel_Bet->hide();
    Page_Info->addTab(gm, fbp::K("CAP_GMINFOHINT"));

    auto *info = new QWidget;
    auto *ilay = new QVBoxLayout(info);
    Label_BlackName = new QLabel(info);
    Label_WhiteName = new QLabel(info);
    Memo_GmInfo = new QTextEdit(info);
    Memo_GmInfo->setReadOnly(true);
    ilay->addWidget(Label_BlackName);
    ilay->addWidget(Label_WhiteName);
    ilay->addWidget(Memo_GmInfo, 1);
    Page_Info->addTab(info, fbp::K("BOC_GMCLRINFO"));

    R_UsOptMenu = new QMenu(this);
    QMenu *callmng = R_UsOptMenu->addMenu(fbp::K("MENU_CALLPTMNG"));
    Menu_RmImpolite = callmng->addAction(fbp::K("MENU_CMNG_RMIMPOLITE"));
    Menu_SaveSGF = R_UsOptMenu->addAction(fbp::K("CAP_SGFSAVE"));
    PMnu_RmMenu = new QMenu(this);
    Mnu_RmNotRmd = PMnu_RmMenu->addAction(fbp::K("BOC_RMNOTRMD"));

    PopMenu_User = new QMenu(this);
    auto act = [this](QMenu *m, const char *key) {
        QAction *a = m->addAction(fbp::K(key));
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
    MenuUsMNG_FT = PopMenu_User->addMenu(fbp::K("MENU_MNGOPCP"));
    MenuUsMNG_FBTAllChat = act(MenuUsMNG_FT, "MENU_FBTMSGALL");
    MenuUsMNG_FBTRmEnter = act(MenuUsMNG_FT, "MENU_TICKOFFRM");
    MenuUsMNG_FBTPTCom = act(MenuUsMNG_FT, "MENU_TICKOFFPTFM");
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos);
        if (!it)
            return;
        USID_SHOW = doUs_LstVw_getUsid(it);
        set_MenuOpe();
        if (get_FrameHost() && get_FrameHost()->get_UserInfo_InAll(USID_SHOW))
            PopMenu_User->popup(ListView_RoomUser->viewport()->mapToGlobal(pos));
    });
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, [this](int c) { sort_Users(c); });

    // Panes report their links to the room only.
    Web_GmVaryInfo->setHtml(TTenroUtils::get_HtmlPageString_Boc(0, 0, nullptr, false));
    SWeb_GmVaryInfo = new TKZWebBSUtil(this, Web_GmVaryInfo);
    SWeb_GmVaryInfo->Report_MainWnd = false;
    connect(SWeb_GmVaryInfo, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_BocDgmDlg(id); });
    Web_ChatInfo->setHtml(TTenroUtils::get_HtmlPageString());
    SWeb_ChatInfo = new TKZWebBSUtil(this, Web_ChatInfo);
    SWeb_ChatInfo->Report_MainWnd = false;
    connect(SWeb_ChatInfo, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    connect(SWeb_ChatInfo, &TKZWebBSUtil::roomClicked, this, [this](int rmid) { Host->dotrs_AppComInRoom(rmid); });

    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { Host->opt_FullScreen(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { bigBoard()->draw_boardcod(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { bigBoard()->to_paintNum(); });
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { toshow_OrbitJudge(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { Menu_SaveSGFClick(); });
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] { Host->dotrs_USCallNTMNG(get_RoomNum(), 2); });
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        BocHost->dts_BocRevokeRm(Relat_RMId, get_RoomNum());
        Mnu_RmNotRmd->setEnabled(false);
    });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { Btn_RMenuClick(); });
    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] { Edit_ChatReturn(); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this,
            [this] { Host->popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2))); });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] {
        const QString face = Host->choose_ChatFace(Btn_ChatImgs);
        if (face.isEmpty())
            return;
        Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + face);
        Edit_Chat->setFocus();
        Edit_Chat->end(false);
    });
}

TFrameBocPanes::~TFrameBocPanes() = default;

// ---------------------------------------------------------------- frame

void TFrameBocPanes::reset_GoImg(TTenroResourceMIX *resmix)
{
    bigBoard()->reset_GoImg(resmix);
    Boc_SmallBdMng->reset_GoImg(resmix);
}

void TFrameBocPanes::reset_WebFont()
{
    SWeb_GmVaryInfo->reset_WebFont();
    SWeb_ChatInfo->reset_WebFont();
}

void TFrameBocPanes::set_CanChat(bool canchat)
{
    const bool can = canchat && Host->IS_CanChatAll();
    // The tip tells a change: creation and the room number both set the permission.
    const bool same = Chat_Told && can == is_CanChatMsg;
    Chat_Told = true;
    is_CanChatMsg = is_CanDgmMsg = can;
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Chat, Btn_ChatImgs, Btn_PreChatMsg})
        w->setEnabled(can);
    if (!same)
        add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(fbp::K("CAP_SYSTIPSHEAD"),
                                                          fbp::K(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFrameBocPanes::set_StoneSoundAffect(bool issd)
{
    // The small board never plays sounds.
    bigBoard()->Is_SoundPlay = issd;
}

void TFrameBocPanes::add_ChatMsg(const QString &msg)
{
    SWeb_ChatInfo->add_WebShowMsg(msg);
}

QString TFrameBocPanes::get_FrameTitleInfo()
{
    QString s = fbp::K("ROOM_GOBDRM").replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (!Boc_GmInfo.gm_name.isEmpty())
        s += QStringLiteral("  ") + Boc_GmInfo.gm_name + QStringLiteral("  ");
    if (!Boc_GmInfo.wt_name.isEmpty() && !Boc_GmInfo.bk_name.isEmpty())
        s += Boc_GmInfo.wt_name + QStringLiteral("【") + fbp::K("CAP_WHITE") + QStringLiteral("】 VS  ")
             + Boc_GmInfo.bk_name + QStringLiteral("【") + fbp::K("CAP_BLACK") + QStringLiteral("】   ");
    if (Boc_GmInfo.gm_result.size() > 1)
        s += Boc_GmInfo.gm_result;
    return s;
}

// ---------------------------------------------------------------- game information and diagrams

void TFrameBocPanes::show_GameInfo(const TENRO_GAMEINFO &gminfo)
{
    Boc_GmInfo = gminfo;
    Label_BlackName->setText(gminfo.bk_name);
    Label_WhiteName->setText(gminfo.wt_name);
    const QString tm = TTenroUtils::get_TimeStringShow(gminfo.gm_lmttm);
    QStringList lines;
    lines << QStringLiteral("============") << gminfo.gm_name
          << fbp::K("GAME_BLACK") + QStringLiteral(" : ") + gminfo.bk_name + QStringLiteral(" , ") + gminfo.bk_level
          << fbp::K("GAME_WHITE") + QStringLiteral(" : ") + gminfo.wt_name + QStringLiteral(" , ") + gminfo.wt_level
          << fbp::K("BOC_GMLMTM").replace(QStringLiteral("%1%"), tm)
          << fbp::K("BOC_GMLMSEC").replace(QStringLiteral("%1%"), QString::number(gminfo.gm_lmtsec))
          << fbp::K("BOC_GMLMSCT").replace(QStringLiteral("%1%"), QString::number(gminfo.gm_lmtsecct))
          << fbp::K("BOC_BKYETCT").replace(QStringLiteral("%1%"), gminfo.gm_bkyet) << gminfo.gm_otherinfo;
    if (gminfo.gm_result.size() > 1)
        lines << gminfo.gm_result;
    lines << QStringLiteral("============");
    // Plain text: the names and notes come from other users.
    Memo_GmInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFrameBocPanes::ntRc_GmInfoChg(const TENRO_GAMEINFO &gminfo)
{
    show_GameInfo(gminfo);
    bigBoard()->SGF_Info.set_SGFGameInfo(gminfo);
    Host->update_FormCaption();
}

void TFrameBocPanes::show_GmVaryPage(int32_t stidx, bool force, bool inputerror)
{
    if (stidx < 0 || (!force && stidx == Now_StIdx && !inputerror))
        return;
    Now_StIdx = stidx;
    QList<TKZHanvoSmcDgm *> dgms;
    if (const auto *l = ScmDgm_BOC.get_dgmlist(stidx))
        for (const auto &d : *l)
            dgms << d.get();
    Web_GmVaryInfo->setHtml(TTenroUtils::get_HtmlPageString_Boc(0, stidx, &dgms, inputerror));
}

void TFrameBocPanes::add_GmVaryBlock(const QString &html)
{
    SWeb_GmVaryInfo->add_WebShowMsg(html);
}

void TFrameBocPanes::fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const
{
    const TTenroUserInfo *u = nullptr;
    if (dgm.sdgm_usid == fbp::ownId())
        u = fbp::ownUser();
    else if (get_FrameHost())
        u = get_FrameHost()->get_UserInfo_InAll(dgm.sdgm_usid);
    dgm.sdgm_usnick = u ? u->user_nickname : QString();
    dgm.sdgm_uslvstr = u ? TTenroUserInfo::getUserLevelString(u->user_level) : QString();
}

void TFrameBocPanes::rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo)
{
    if (sminfo.sdgm_stdidx < 0)
        return;
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    const int32_t n = ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    if (d.sdgm_stdidx == Now_StIdx) {
        if (d.sdgm_qpinfo.isEmpty() && d.sdgm_admkinfo.isEmpty())
            add_GmVaryBlock(TTenroUtils::get_HtmlBocVYDgmOnlyText(TTenroUtils::get_HtmlTextFromMsgString(d.sdgm_note)));
        else
            add_GmVaryBlock(TTenroUtils::get_HtmlBocVYDgmShow(n, d.sdgm_id, d.sdgm_note));
    }
    on_BocDgm(d);
}

void TFrameBocPanes::rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo)
{
    TKZHanvoSmcDgm d = sminfo;
    fill_DgmAuthor(d);
    ScmDgm_User.add_SmcDgm(&d);
    QString lv, ic;
    Host->get_UsWebLvAndIcon(d.sdgm_usid, lv, ic);
    add_ChatMsg(
        TTenroUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, lv, d.sdgm_note, ic, false));
}

void TFrameBocPanes::Show_BocDgmDlg(const QString &dgmid)
{
    if (const TKZHanvoSmcDgm *d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid))
        if (!d->sdgm_qpinfo.isEmpty())
            Host->toShowStudyDlg_Go(*d, get_RoomNum(), is_CanDgmMsg);
}

void TFrameBocPanes::Show_UsScmDgmDlg(const QString &dgmid)
{
    if (const TKZHanvoSmcDgm *d = ScmDgm_User.get_SmcDgm(dgmid))
        if (!d->sdgm_qpinfo.isEmpty())
            Host->toShowStudyDlg_Go(*d, get_RoomNum(), is_CanDgmMsg);
}

// ---------------------------------------------------------------- users and chat

void TFrameBocPanes::upd_UserCountCaption()
{
    ListView_RoomUser->headerItem()->setText(
        0, fbp::K("USER_ROOMUSER") + QStringLiteral("(%1)").arg(ListView_RoomUser->topLevelItemCount()));
}

void TFrameBocPanes::add_user(const TTenroUserInfo &usinfo, bool isroom_user)
{
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    if (isroom_user)
        on_RoomOwnerAdded(usinfo);
    upd_UserCountCaption();
}

void TFrameBocPanes::add_userList(const QStringList &uslist)
{
    if (!get_FrameHost())
        return;
    for (const QString &id : uslist)
        if (const TTenroUserInfo *u = get_FrameHost()->get_UserInfo_InAll(id))
            add_user(*u, false);
    set_UserListGMOrder();
}

void TFrameBocPanes::del_user(const QString &userid)
{
    delete doUs_LstVw_GetUsItem(ListView_RoomUser, userid);
    on_UserGone(userid);
    upd_UserCountCaption();
}

void TFrameBocPanes::update_user(const TTenroUserInfo &usinfo)
{
    doUs_LstVw_Update(ListView_RoomUser, &usinfo);
}

void TFrameBocPanes::set_UserListGMOrder()
{
    for (const QString &id : {fbp::ownId(), Usid_RmOwner}) {
        if (id.isEmpty())
            continue;
        if (QTreeWidgetItem *it = doUs_LstVw_GetUsItem(ListView_RoomUser, id)) {
            const int idx = ListView_RoomUser->indexOfTopLevelItem(it);
            ListView_RoomUser->insertTopLevelItem(0, ListView_RoomUser->takeTopLevelItem(idx));
        }
    }
}

void TFrameBocPanes::sort_Users(int column)
{
    if (ListView_RoomUser->topLevelItemCount() < 2 || column < 1 || column > 3)
        return;
    doUs_LstVw_AllColumnClick(ListView_RoomUser, column);
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    set_UserListGMOrder();
}

void TFrameBocPanes::send_ChatMsg(const QString &text)
{
    if (text.isEmpty())
        return;
    if (Host->is_InWordShield(text)) {
        add_ChatMsg(Host->get_SysTipsWordCivility());
        return;
    }
    Host->dotrs_SendChatTxtMsg(get_RoomNum(), text);
}

void TFrameBocPanes::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    // The field is emptied whether or not the line could go out.
    Edit_Chat->clear();
    Edit_Chat->setFocus();
    send_ChatMsg(text);
}

// ---------------------------------------------------------------- tools

void TFrameBocPanes::Menu_SaveSGFClick()
{
    const std::unique_ptr<TTenroSGFInfo> rec = Boc_SmallBdMng->get_NowStudyDlgSgfObj();
    if (!rec) {
        if (get_FrameHost())
            get_FrameHost()->Show_KZFMsgDlg(fbp::K("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    rec->set_SGFGameInfo(Boc_GmInfo);
    Host->save_GoRecord(*rec);
}

void TFrameBocPanes::Btn_RStudyClick()
{
    const std::unique_ptr<TTenroSGFInfo> rec = Boc_SmallBdMng->get_NowStudyDlgSgfObj();
    if (!rec)
        return;
    rec->set_SGFGameInfo(Boc_GmInfo);
    Host->toShowStudyDlg_Go(rec->create_SgfString(), get_RoomNum(), is_CanDgmMsg, Now_StIdx);
}

void TFrameBocPanes::toshow_OrbitJudge()
{
    TTenroBocBoardMng &b = *bigBoard();
    if (b.IsOrbit_Judge) {
        if (dlg_orbit && dlg_orbit->isVisible())
            dlg_orbit->close(); // turns the view off through toclose_OrbitJudge
        else
            toclose_OrbitJudge();
        return;
    }
    const QList<int32_t> c = b.orbit_calc();
    if (c.size() < 6)
        return;
    if (!dlg_orbit)
        dlg_orbit = new TDialogOrbitJudgeShow(this);
    dlg_orbit->set_OrbitInfo(c[2], c[3], c[4], c[5], b.Logic_Board->dead_black, b.Logic_Board->dead_white);
    dlg_orbit->show_AtRight();
}

void TFrameBocPanes::toclose_OrbitJudge()
{
    TTenroBocBoardMng &b = *bigBoard();
    if (!b.IsOrbit_Judge)
        return;
    b.orbit_cancel();
    b.to_Repaint();
}

void TFrameBocPanes::show_SmallBoard(bool isshow)
{
    Panel_BocBd->setVisible(isshow);
}

QPushButton *TFrameBocPanes::crt_NavBtn(QWidget *parent, QHBoxLayout *lay, const QString &cap, const char *hint)
{
    auto *b = new QPushButton(cap, parent);
    b->setToolTip(fbp::K(hint));
    b->setMaximumWidth(34);
    lay->addWidget(b);
    return b;
}

void TFrameBocPanes::crt_NavBar(QWidget *parent, QHBoxLayout *nav)
{
    Btn_goStart = crt_NavBtn(parent, nav, QStringLiteral("|<"), "HINT_GOSTART");
    Btn_goPres5 = crt_NavBtn(parent, nav, QStringLiteral("<<"), "HINT_GOPRES5");
    Btn_goPres = crt_NavBtn(parent, nav, QStringLiteral("<"), "HINT_GOPRES");
    Btn_goNext = crt_NavBtn(parent, nav, QStringLiteral(">"), "HINT_GONEXT");
    Btn_goNext5 = crt_NavBtn(parent, nav, QStringLiteral(">>"), "HINT_GONEXT5");
    Btn_goEnd = crt_NavBtn(parent, nav, QStringLiteral(">|"), "HINT_GOEND");
    Edit_GoJump = new QLineEdit(parent);
    Edit_GoJump->setMaximumWidth(40);
    Edit_GoJump->setValidator(new QIntValidator(0, 9999, Edit_GoJump));
    nav->addWidget(Edit_GoJump);
    Btn_goJump = crt_NavBtn(parent, nav, QStringLiteral("Go"), "HINT_GOJUMP");
}

void TFrameBocPanes::Btn_RMenuClick()
{
    const TTenroUserInfo *me = fbp::ownUser();
    if (me && me->ustype_CanMnyQXCntRm())
        PMnu_RmMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -(PMnu_RmMenu->sizeHint().height() + 2))));
    else
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -68)));
}

bool TFrameBocPanes::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_LftTopBase && ev->type() == QEvent::Resize)
        Panel_LftTopBaseResize();
    return TTenroFrameInterface::eventFilter(obj, ev);
}

void TFrameBocPanes::Panel_LftTopBaseResize()
{
    const int W = Panel_LftTopBase->width(), H = Panel_LftTopBase->height();
    Btn_FullScreenP->move(W - 20, 3);
    Btn_ShowCodP->move(W - 20, H - 20);
    on_BoardPanelResize(W, H);
    Btn_FullScreenP->raise();
    Btn_ShowCodP->raise();
}

void TFrameBocPanes::set_MenuOpe()
{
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
    const TTenroUserInfo *me = fbp::ownUser();
    if (s.isEmpty() || !su || !me)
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
        if (su->is_CanInvatedGm(0))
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

void TFrameBocPanes::do_UserMenuItem(QAction *item)
{
    const QString s = USID_SHOW;
    const int32_t r = get_RoomNum();
    if (!item || s.isEmpty() || !item->isEnabled())
        return;
    if (item == MenuUs_PlayApply) {
        if (Host->dotrs_GMApply(0, s)) {
            const QString line =
                Host->get_GMApplyWebStr_Go(get_FrameHost() ? get_FrameHost()->get_UserInfo_InAll(s) : nullptr);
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
