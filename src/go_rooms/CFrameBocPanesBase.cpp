/*
 * Builds and runs the panes that the broadcast rooms share: user list, chat line, user menu,
 * commentary page and step buttons. The derived layout first calls the crt_ parts, then
 * bind_Panes, which needs the chat line already made; the frame methods rely on those widgets.
 * Typed text runs from the field through Edit_ChatReturn to the chat pane, while add_ChatMsg
 * writes to its web view. Now_StIdx ties the commentary page to the stored diagrams. A right click
 * on a row and a name clicked in the chat both end in popup_UserMenu.
 */
#include "CFrameBocPanesBase.h"

#include "CBoardCornerBtns.h"
#include "CKZChatPaneGuard.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "CTenroDrawUtil.h"
#include "CSclRoomTools.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QHBoxLayout>
#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>

#include <algorithm>

namespace framebocpanesbase {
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
} // namespace framebocpanesbase

namespace fbpb = framebocpanesbase;

TFrameBocPanesBase::TFrameBocPanesBase(QWidget *aowner, std::unique_ptr<IRoomUsersChatHost> ushost, int32_t chstype,
                                       int32_t varykind)
    : TTenroFrameInterface(aowner), UsHost(std::move(ushost)), Chs_Type(chstype), Vary_Kind(varykind)
{
}

// Defaulted here rather than in the header, because the unique_ptr needs the complete
// IRoomUsersChatHost to delete it and the header only declares that class.
TFrameBocPanesBase::~TFrameBocPanesBase() = default;

// ---------------------------------------------------------------- parts

QTreeWidget *TFrameBocPanesBase::crt_UserList(QWidget *parent)
{
    ListView_RoomUser = new QTreeWidget(parent);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    // itemAt takes viewport coordinates, and the same position is mapped through the viewport, so
    // the menu opens at the mouse and is not shifted by the header's height. A click below the
    // last row finds no item and opens nothing.
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (const QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos))
            popup_UserMenu(doUs_LstVw_getUsid(it), ListView_RoomUser->viewport()->mapToGlobal(pos));
    });
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    return ListView_RoomUser;
}

QHBoxLayout *TFrameBocPanesBase::crt_ChatRow(QWidget *parent)
{
    auto *chatrow = new QHBoxLayout;
    const TTenroUiEnv &ui = tenroUi();
    Btn_PreChatMsg = new TKZImgGdiBitBtn(parent);
    Btn_PreChatMsg->set_Caption(fbpb::K("PRECHAT_TITLE"));
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    // Wide enough for the caption plus 16 pixels, but at least 48: a caption of 40 pixels gives
    // 56, one of 20 gives 48 and not 36.
    Btn_PreChatMsg->setFixedSize(
        std::max(48, QFontMetrics(Btn_PreChatMsg->S_Font()).horizontalAdvance(Btn_PreChatMsg->Caption()) + 16), 24);
    Edit_Chat = new QLineEdit(parent);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_ChatImgs = new TKZImgGdiBitBtn(parent);
    Btn_ChatImgs->set_Caption(QStringLiteral(":)"));
    // the faces picture on a transparent small skin, framed only under the mouse
    TTenroDrawUtil::set_SmallBtn_ChatImg(Btn_ChatImgs);
    if (!Btn_ChatImgs->S_ShowPic().isNull())
        Btn_ChatImgs->set_Caption(QString());
    Btn_PreChatMsg->setObjectName(QStringLiteral("Btn_PreChatMsg"));
    Btn_ChatImgs->setObjectName(QStringLiteral("Btn_ChatImgs"));
    Btn_ChatImgs->setToolTip(fbpb::K("CAP_CHATIMGS"));
    Btn_ChatImgs->setFixedSize(24, 24);
    chatrow->addWidget(Btn_PreChatMsg);
    chatrow->addWidget(Edit_Chat, 1);
    chatrow->addWidget(Btn_ChatImgs);
    connect(Btn_PreChatMsg, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::popup_PreChat(UsHost.get(), get_RoomNum(), Btn_PreChatMsg); });
    connect(Btn_ChatImgs, &TKZImgGdiBitBtn::clicked, this,
            [this] { TSclRoomTools::pick_Face(UsHost.get(), Btn_ChatImgs, Edit_Chat); });
    return chatrow;
}

void TFrameBocPanesBase::crt_UserMenu()
{
    UsMenu =
        new TRoomUserMenu(this, UsHost.get(),
                          {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                           TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                           TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                           TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = Chs_Type;
    UsMenu->room_Num = [this] { return get_RoomNum(); };
    // set_MenuOpe works on USID_SHOW, so the id has to be stored before it runs; otherwise the
    // menu would be set up for the user of the previous opening.
    UsMenu->on_Prepare = [this](const QString &usid) {
        USID_SHOW = usid;
        set_MenuOpe();
    };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    PopMenu_User = UsMenu->menu();
    MenuUsMNG_FT = UsMenu->mngMenu();
    MenuUs_PlayApply = UsMenu->action(TRoomUserMenu::PlayApply);
    MenuUs_Usinfo = UsMenu->action(TRoomUserMenu::Usinfo);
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

void TFrameBocPanesBase::bind_Panes(QTextBrowser *vary, QTextBrowser *chat)
{
    Vary_Web = vary;
    // Starts on the page of move 0 without diagrams. This agrees with Now_StIdx, which also starts
    // at 0, so an unforced show_GmVaryPage(0) has nothing to redraw.
    vary->setHtml(TTenroUtils::get_HtmlPageString_Boc(Vary_Kind, 0, nullptr, false));
    SWeb_GmVaryInfo = new TKZWebBSUtil(this, vary);
    SWeb_GmVaryInfo->Report_MainWnd = false;
    // The commentary shows one move's page, which a clearing could not bring back.
    SWeb_GmVaryInfo->hide_ClrCnt();
    TKZChatPaneGuard::install(nullptr, {}, vary);
    connect(SWeb_GmVaryInfo, &TKZWebBSUtil::dgmClicked, this, [this](const QString &id) { Show_BocDgmDlg(id); });
    chat->setHtml(TTenroUtils::get_HtmlPageString());
    // A name in the chat opens the list's user menu (for a user the hall knows).
    ChatPane = new TRoomChatPane(this, chat, UsHost.get(), nullptr);
    ChatPane->room_Num = [this] { return get_RoomNum(); };
    SWeb_ChatInfo = ChatPane->web();
    connect(ChatPane, &TRoomChatPane::dgmClicked, this, [this](const QString &id) { Show_UsScmDgmDlg(id); });
    connect(SWeb_ChatInfo, &TKZWebBSUtil::userClicked, this,
            [this](const QString &usid) { popup_UserMenu(usid, QCursor::pos()); });
    ChatPane->set_Entry(Edit_Chat, [this] { Edit_ChatReturn(); });
}

TKZImgGdiBitBtn *TFrameBocPanesBase::crt_NavBtn(QWidget *parent, QHBoxLayout *lay, const QString &cap, const char *hint)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->set_Caption(cap);
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, tenroUi().SFT_NORM, false);
    b->setToolTip(fbpb::K(hint));
    b->setFixedSize(24, 24);
    lay->addWidget(b);
    return b;
}

void TFrameBocPanesBase::crt_NavBtns(QWidget *parent, QHBoxLayout *nav, bool named)
{
    // Naming skips the seven characters of "HINT_GO", keeps the next letter and lowers the rest:
    // "HINT_GOPRES5" gives "P" and "res5", so Btn_goPres5. A hint passed here must therefore start
    // with that prefix and have at least one more character.
    auto mk = [&](const QString &cap, const char *hint) {
        TKZImgGdiBitBtn *b = crt_NavBtn(parent, nav, cap, hint);
        // Named after its hint: "HINT_GOPRES" names Btn_goPres.
        if (named)
            b->setObjectName(QStringLiteral("Btn_go") + QString::fromLatin1(hint + 7).left(1)
                             + QString::fromLatin1(hint + 8).toLower());
        return b;
    };
    Btn_goStart = mk(QStringLiteral("|<"), "HINT_GOSTART");
    Btn_goPres5 = mk(QStringLiteral("<<"), "HINT_GOPRES5");
    Btn_goPres = mk(QStringLiteral("<"), "HINT_GOPRES");
    Btn_goNext = mk(QStringLiteral(">"), "HINT_GONEXT");
    Btn_goNext5 = mk(QStringLiteral(">>"), "HINT_GONEXT5");
    Btn_goEnd = mk(QStringLiteral(">|"), "HINT_GOEND");
    TBoardCornerBtns::set_StepPictures({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
}

// ---------------------------------------------------------------- frame

void TFrameBocPanesBase::reset_WebFont()
{
    SWeb_GmVaryInfo->reset_WebFont();
    SWeb_ChatInfo->reset_WebFont();
}

void TFrameBocPanesBase::set_CanChat(bool canchat)
{
    const bool can = canchat && UsHost->IS_CanChatAll();
    // The tip tells a change: creation and the room number both set the permission.
    const bool same = Chat_Told && can == is_CanChatMsg;
    // The comparison above needs the old values, so it must stay ahead of these lines. On the
    // first call Chat_Told is still false, so a tip is shown even if the permission equals the
    // initial true; a second call with the same result shows none.
    Chat_Told = true;
    is_CanChatMsg = is_CanDgmMsg = can;
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Chat, Btn_ChatImgs, Btn_PreChatMsg})
        w->setEnabled(can);
    if (!same)
        add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(fbpb::K("CAP_SYSTIPSHEAD"),
                                                          fbpb::K(can ? "MSG_PERMITMSG_SHOW" : "MSG_FORBIDMSG_SHOW")));
}

void TFrameBocPanesBase::add_ChatMsg(const QString &msg)
{
    SWeb_ChatInfo->add_WebShowMsg(msg);
}

// ---------------------------------------------------------------- diagrams

void TFrameBocPanesBase::show_GmVaryPage(int32_t stidx, bool force, bool inputerror)
{
    // A negative index is refused even when forced. With page 5 shown, a plain call for 5 returns,
    // while force or inputerror redraws it; a call for 6 goes on.
    if (stidx < 0 || (!force && stidx == Now_StIdx && !inputerror))
        return;
    Now_StIdx = stidx;
    // Borrowed pointers for the page builder; ScmDgm_BOC keeps the diagrams. A move without a
    // stored list passes an empty one, so no diagrams of the previous move are carried over.
    QList<TKZHanvoSmcDgm *> dgms;
    if (const auto *l = ScmDgm_BOC.get_dgmlist(stidx))
        for (const auto &d : *l)
            dgms << d.get();
    Vary_Web->setHtml(TTenroUtils::get_HtmlPageString_Boc(Vary_Kind, stidx, &dgms, inputerror));
    on_VaryPageShown();
}

// The own user is taken from the context, without asking the host. An author the host does not
// know, or a missing host, leaves u null, and then name and level are emptied so that no old text
// stays in the diagram.
void TFrameBocPanesBase::fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const
{
    const TTenroUserInfo *u = nullptr;
    if (dgm.sdgm_usid == fbpb::ownId())
        u = fbpb::ownUser();
    else if (get_FrameHost())
        u = get_FrameHost()->get_UserInfo_InAll(dgm.sdgm_usid);
    dgm.sdgm_usnick = u ? u->user_nickname : QString();
    dgm.sdgm_uslvstr = u ? get_DgmLevelString(*u) : QString();
}

void TFrameBocPanesBase::Show_BocDgmDlg(const QString &dgmid)
{
    // Searched under Now_StIdx only, as the page was built from the diagrams of that move alone.
    // An unknown id or a diagram with an empty sdgm_qpinfo opens no window.
    if (const TKZHanvoSmcDgm *d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid))
        if (!d->sdgm_qpinfo.isEmpty())
            show_DgmStudy(*d);
}

void TFrameBocPanesBase::Show_UsScmDgmDlg(const QString &dgmid)
{
    if (const TKZHanvoSmcDgm *d = ScmDgm_User.get_SmcDgm(dgmid))
        if (!d->sdgm_qpinfo.isEmpty())
            show_DgmStudy(*d);
}

// ---------------------------------------------------------------- users and chat

void TFrameBocPanesBase::upd_UserCountCaption()
{
    doUs_LstVw_ShowCount(ListView_RoomUser);
}

void TFrameBocPanesBase::add_user(const TTenroUserInfo &usinfo, bool isroom_user)
{
    // A user who already has a row gets it refreshed instead of a second one, so being announced
    // twice does not raise the count.
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    if (isroom_user)
        on_RoomOwnerAdded(usinfo);
    upd_UserCountCaption();
    if (Order_OnAdd)
        set_UserListGMOrder();
}

void TFrameBocPanesBase::add_userList(const QStringList &uslist)
{
    if (!get_FrameHost())
        return;
    // Ids the host cannot resolve are skipped. The rows are added without the room-owner flag, so
    // on_RoomOwnerAdded is not called for them.
    for (const QString &id : uslist)
        if (const TTenroUserInfo *u = get_FrameHost()->get_UserInfo_InAll(id))
            add_user(*u, false);
    set_UserListGMOrder();
}

void TFrameBocPanesBase::del_user(const QString &userid)
{
    // Deleting an item takes it out of the tree as well, and deleting null does nothing, so a user
    // without a row needs no test. on_UserGone still runs for him, before the count is renewed.
    delete doUs_LstVw_GetUsItem(ListView_RoomUser, userid);
    on_UserGone(userid);
    upd_UserCountCaption();
}

void TFrameBocPanesBase::update_user(const TTenroUserInfo &usinfo)
{
    doUs_LstVw_Update(ListView_RoomUser, &usinfo);
}

// The two ids are moved to the top in turn, so the last one moved ends up first. With the rows A,
// own, owner the first move gives own, A, owner and the second gives owner, own, A.
void TFrameBocPanesBase::set_UserListGMOrder()
{
    // The own row, then the commentator's above it: the commentator first, the own row second.
    for (const QString &id : {fbpb::ownId(), Usid_RmOwner})
        doUs_LstVw_ToTop(ListView_RoomUser, id);
}

void TFrameBocPanesBase::doUs_LstVw_SortRows(QTreeWidget *uslstvw)
{
    // By the cells' texts, then the commentator first and the own row after him again.
    doUs_LstVw_Reorder(uslstvw, [this](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return doUs_LstVw_CellCompare(a, b, UsComp_Sort, Sort_FQ);
    });
    set_UserListGMOrder();
}

void TFrameBocPanesBase::send_ChatMsg(const QString &text)
{
    ChatPane->send_Line(text);
}

void TFrameBocPanesBase::Edit_ChatReturn()
{
    // Taken before the field is cleared; reading it afterwards would send an empty line.
    const QString text = Edit_Chat->text();
    // The field is emptied whether or not the line could go out.
    Edit_Chat->clear();
    Edit_Chat->setFocus();
    send_ChatMsg(text);
}

// ---------------------------------------------------------------- the user menu

void TFrameBocPanesBase::popup_UserMenu(const QString &usid, const QPoint &at)
{
    // The menu is prepared even for an unknown user, but it is shown only when the host knows him,
    // which a name clicked in an old chat line need not be.
    UsMenu->prepare_For(usid);
    if (get_FrameHost() && get_FrameHost()->get_UserInfo_InAll(usid))
        PopMenu_User->popup(at);
}

void TFrameBocPanesBase::set_MenuOpe()
{
    if (!UsHost->is_Bound()) {
        UsMenu->reset(USID_SHOW);
        return;
    }
    TRoomUserMenu::TRule rule;
    // Putting out and muting belong to the commentator's room.
    rule.selfOwner = is_SelfRoomOwner();
    rule.notFriends = true;
    UsMenu->prepare(USID_SHOW, fbpb::ownUser(),
                    get_FrameHost() ? get_FrameHost()->get_UserInfo_InAll(USID_SHOW) : nullptr, rule);
}
