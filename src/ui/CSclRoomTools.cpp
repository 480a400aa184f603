/*
 * Makes the chat helpers and the room menu of a school room and links their clicks to callbacks
 * that the room fills in. Both constructors end in crt_Menu; the short one leaves out the chat
 * buttons and the moderator call. Opening the menu first refreshes its items through
 * prep_RoomMenu. Callbacks are tested at the moment of use, so they may be set after construction
 * or left unset.
 */
#include "CSclRoomTools.h"

#include "CTenroContext.h"
#include "CTenroDrawUtil.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace sclRoomTools {
QPushButton *button(QWidget *room, const char *cap, const char *name)
{
    auto *b = new QPushButton(tenroText(cap), room);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace sclRoomTools

TSclRoomTools::TSclRoomTools(QWidget *room, QLineEdit *edit) : QObject(room), Edit(edit)
{
    using sclRoomTools::button;
    Btn_PreChatMsg = button(room, "PRECHAT_TITLE", "Btn_PreChatMsg");
    Btn_ChatImgs = button(room, "CAP_CHATIMGS", "Btn_ChatImgs");
    TTenroDrawUtil::set_BtnChatImg(Btn_ChatImgs);
    connect(Btn_PreChatMsg, &QPushButton::clicked, this, [this] {
        if (pop_PreChat)
            pop_PreChat(preChat_At(Btn_PreChatMsg));
    });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] {
        if (choose_Face)
            pick_Face(Edit, [this] { return choose_Face(Btn_ChatImgs); });
    });
    crt_Menu(room, true);
}

TSclRoomTools::TSclRoomTools(QWidget *room) : QObject(room)
{
    crt_Menu(room, false);
}

void TSclRoomTools::crt_Menu(QWidget *room, bool callmng)
{
    Btn_RMenu = sclRoomTools::button(room, "CAP_MENU", "Btn_RMenu");
    R_UsOptMenu = new QMenu(room);
    R_UsOptMenu->setObjectName(QStringLiteral("R_UsOptMenu"));
    if (callmng) {
        Menu_CallMng = R_UsOptMenu->addMenu(tenroText("MENU_CALLPTMNG"));
        Menu_RmImpolite = Menu_CallMng->addAction(tenroText("MENU_CMNG_RMIMPOLITE"));
        Menu_RmImpolite->setObjectName(QStringLiteral("Menu_RmImpolite"));
        R_UsOptMenu->addSeparator();
        connect(Menu_RmImpolite, &QAction::triggered, this, [this] {
            if (call_Mng)
                call_Mng(CALLMNG_RMIMPOLITE);
        });
    }
    Menu_SaveSGF = R_UsOptMenu->addAction(tenroText("CAP_SGFSAVE"));
    Menu_SaveSGF->setObjectName(QStringLiteral("Menu_SaveSGF"));
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { popup_RoomMenu(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] {
        // a pick that comes after the state changed is checked again
        if (save_Record && (!can_Save || can_Save()))
            save_Record();
    });
}

void TSclRoomTools::set_CanChat(bool can)
{
    // The two chat buttons are made together, so this test covers both; a room with only the menu
    // has neither.
    if (!Btn_PreChatMsg)
        return;
    Btn_PreChatMsg->setEnabled(can);
    Btn_ChatImgs->setEnabled(can);
}

void TSclRoomTools::prep_RoomMenu()
{
    // An unset can_Save permits saving, but without save_Record the item stays disabled.
    Menu_SaveSGF->setEnabled(save_Record && (!can_Save || can_Save()));
    // The room's own step runs last, so it can change what was set above.
    if (prep_Menu)
        prep_Menu();
}

void TSclRoomTools::popup_RoomMenu()
{
    prep_RoomMenu();
    R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(Menu_At));
}

void TSclRoomTools::add_Face(QLineEdit *edit, const QString &face)
{
    if (!edit || face.isEmpty())
        return;
    // The code goes to the end of the text wherever the caret stood: "abc" with the face "05"
    // becomes "abc///05".
    edit->setText(edit->text() + QStringLiteral("///") + face);
    edit->setFocus();
    edit->end(false);
}

QPoint TSclRoomTools::preChat_At(const QWidget *btn)
{
    return btn->mapToGlobal(QPoint(0, -2));
}

void TSclRoomTools::pick_Face(QLineEdit *edit, const std::function<QString()> &choose)
{
    // The pointer turns null if the field is destroyed while choose runs, and add_Face then does
    // nothing.
    QPointer<QLineEdit> field(edit);
    const QString face = choose();
    add_Face(field, face);
}
