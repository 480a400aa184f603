#include "CFmEntRoomBase.h"

#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "CSclRoomTools.h"
#include "IRoomUsersChatHost.h"
#include "IWalletRoomHost.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

TFmEntRoomBase::TFmEntRoomBase(QWidget *owner) : TTenroFrameInterface(owner)
{
}

TFmEntRoomBase::~TFmEntRoomBase() = default;

QWidget *TFmEntRoomBase::ini_UsersAndChat()
{
    auto *pnl = new QWidget(this);
    auto *lay = new QVBoxLayout(pnl);
    lay->setContentsMargins(0, 0, 0, 0);
    LstVw_UsList = new QTreeWidget(pnl);
    LstVw_UsList->setRootIsDecorated(false);
    LstVw_UsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UsList->setHeaderLabels({QString(), tenroText("USER_ROOMUSER")});
    LstVw_UsList->setColumnWidth(0, 21);
    lay->addWidget(LstVw_UsList, 1);
    IWalletRoomHost *h = walletRoomHost();
    IRoomUsersChatHost *uh = h ? h->room_UsersChat() : nullptr;
    UsMenu =
        new TRoomUserMenu(this, uh,
                          {TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd,
                           TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                           TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                           TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    UsMenu->Chs_Type = tenroCtx().PT_GM_TYPE;
    UsMenu->room_Num = [this] { return Room_Num; };
    UsMenu->on_ApplyLine = [this](const QString &line) { add_ChatMsg(line); };
    UsMenu->on_Prepare = [this](const QString &usid) {
        TRoomUserMenu::TRule rule;
        rule.notFriends = true;
        IWalletRoomHost *wh = walletRoomHost();
        UsMenu->prepare(usid, tenroCtx().USER_INFO, wh ? wh->user_InHall(usid) : nullptr, rule);
    };
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QTreeWidgetItem *it = LstVw_UsList->itemAt(pos))
            UsMenu->popup(it->text(2), LstVw_UsList->viewport()->mapToGlobal(pos));
    });
    auto *tools = new QHBoxLayout;
    Btn_RMenu = new QPushButton(tenroText("CAP_MENU"), pnl);
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), pnl);
    Edit_Chat = new QLineEdit(pnl);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    tools->addWidget(Btn_RMenu);
    tools->addWidget(Btn_RExtRoom);
    lay->addLayout(tools);
    Wbw_LkOnChat = new QTextBrowser(pnl);
    ChatPane = new TRoomChatPane(this, Wbw_LkOnChat, uh, UsMenu);
    ChatPane->room_Num = [this] { return Room_Num; };
    WBSUtil_Chat = ChatPane->web();
    lay->addWidget(Wbw_LkOnChat, 2);
    auto *chat = new QHBoxLayout;
    Btn_ChatImgs = new QPushButton(tenroText("CAP_CHATIMGS"), pnl);
    Btn_PreChatMsg = new QPushButton(tenroText("PRECHAT_TITLE"), pnl);
    Btn_ChatImgs->setObjectName(QStringLiteral("Btn_ChatImgs"));
    Btn_PreChatMsg->setObjectName(QStringLiteral("Btn_PreChatMsg"));
    chat->addWidget(Btn_PreChatMsg);
    chat->addWidget(Edit_Chat, 1);
    chat->addWidget(Btn_ChatImgs);
    lay->addLayout(chat);
    connect(Btn_ChatImgs, &QPushButton::clicked, this,
            [this, uh] { TSclRoomTools::pick_Face(uh, Btn_ChatImgs, Edit_Chat); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this,
            [this, uh] { TSclRoomTools::popup_PreChat(uh, Room_Num, Btn_PreChatMsg); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    ChatPane->set_Entry(Edit_Chat, [this] { do_SendChat(); });
    upd_UserCaption();
    return pnl;
}

void TFmEntRoomBase::reset_WebFont()
{
    if (WBSUtil_Chat)
        WBSUtil_Chat->reset_WebFont();
}

void TFmEntRoomBase::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (!LstVw_UsList || usinfo.user_id.isEmpty())
        return;
    for (int i = 0; i < LstVw_UsList->topLevelItemCount(); ++i)
        if (LstVw_UsList->topLevelItem(i)->text(2) == usinfo.user_id)
            return;
    auto *it = new QTreeWidgetItem;
    if (IRoomFrameHost *fh = get_FrameHost())
        it->setIcon(0, fh->get_ListIcon(usinfo.usicon_GetListVWIconIdx()));
    it->setText(1, usinfo.user_nickname);
    it->setText(2, usinfo.user_id);
    if (Us_Centred)
        it->setTextAlignment(1, Qt::AlignCenter);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (me && me->user_id == usinfo.user_id)
        LstVw_UsList->insertTopLevelItem(0, it);
    else
        LstVw_UsList->addTopLevelItem(it);
    upd_UserCaption();
}

void TFmEntRoomBase::del_user(const QString &userid)
{
    if (!LstVw_UsList)
        return;
    for (int i = LstVw_UsList->topLevelItemCount() - 1; i >= 0; --i)
        if (LstVw_UsList->topLevelItem(i)->text(2) == userid)
            delete LstVw_UsList->takeTopLevelItem(i);
    upd_UserCaption();
}

void TFmEntRoomBase::upd_UserCaption()
{
    if (LstVw_UsList)
        LstVw_UsList->headerItem()->setText(
            1,
            tenroText("USER_ROOMUSER") + TTenroUtils::get_ParenStr(QString::number(LstVw_UsList->topLevelItemCount())));
}

QStringList TFmEntRoomBase::get_UserIds() const
{
    QStringList ids;
    if (LstVw_UsList)
        for (int i = 0; i < LstVw_UsList->topLevelItemCount(); ++i)
            ids << LstVw_UsList->topLevelItem(i)->text(2);
    return ids;
}

void TFmEntRoomBase::add_RoomUsers(const QStringList &usids)
{
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
    IWalletRoomHost *h = walletRoomHost();
    for (const QString &id : usids)
        if (const TTenroUserInfo *u = h ? h->user_InHall(id) : nullptr)
            add_user(*u, true);
}

void TFmEntRoomBase::add_ChatMsg(const QString &msg)
{
    if (WBSUtil_Chat)
        WBSUtil_Chat->add_WebShowMsg(msg);
}

QString TFmEntRoomBase::get_ChatText() const
{
    return Wbw_LkOnChat ? Wbw_LkOnChat->toPlainText() : QString();
}

void TFmEntRoomBase::add_SysTip(const QString &text)
{
    add_ChatMsg(TTenroUtils::get_HtmlSystemTipsString(tenroText("CAP_SYSTIPSHEAD"), text));
}

void TFmEntRoomBase::do_SendChat()
{
    if (!Edit_Chat)
        return;
    const QString text = Edit_Chat->text();
    if (text.isEmpty())
        return;
    Edit_Chat->clear();
    IWalletRoomHost *h = walletRoomHost();
    if (!h)
        return;
    if (h->is_InWordShield(text))
        add_ChatMsg(h->get_SysTipsWordCivility());
    else
        h->send_Chat(Room_Num, text);
}

void TFmEntRoomBase::exit_Room()
{
    if (IWalletRoomHost *h = walletRoomHost())
        h->exit_Room(Room_Num);
}
