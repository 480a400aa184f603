#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

// The chat line's preset-line and face buttons and the room menu of a school room, whatever its
// game: the preset lines are the main window's menu at the button, a chosen face goes into the
// chat field as "///" and its code, and the room menu calls a moderator about the room or saves
// the board's record. The room places the buttons and hands in what the main window does.
class TSclRoomTools : public QObject
{
public:
    // The reason a moderator is called with: rude talk in the room.
    static constexpr int32_t CALLMNG_RMIMPOLITE = 2;

    // The buttons are made on room; edit is the room's chat field.
    TSclRoomTools(QWidget *room, QLineEdit *edit);
    // Only the menu button and a menu with the save item, for a room without the chat buttons
    // and without the call to a moderator; their fields stay null.
    explicit TSclRoomTools(QWidget *room);

    QPushButton *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr, *Btn_RMenu = nullptr;
    QMenu *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr;
    QAction *Menu_RmImpolite = nullptr, *Menu_SaveSGF = nullptr;

    // The main window's preset lines at a point of the screen.
    std::function<void(const QPoint &)> pop_PreChat;
    // The face picker at the button (modal): the chosen face's code, empty for none.
    std::function<QString(QWidget *)> choose_Face;
    // A moderator called to the room for a reason.
    std::function<void(int32_t)> call_Mng;
    // Whether the record can be saved now; asked each time the menu opens (unset: always).
    std::function<bool()> can_Save;
    std::function<void()> save_Record;
    // The room's own settings for the menu, made just before it opens.
    std::function<void()> prep_Menu;
    // Where the menu opens, from the button's top-left corner.
    QPoint Menu_At{0, -2};

    // The preset and face buttons follow the chat permission.
    void set_CanChat(bool can);
    // The menu's items set for now; then shown at Menu_At.
    void prep_RoomMenu();
    void popup_RoomMenu();
    // The picker's choice appended to the field, which gets the focus with the caret at its end.
    static void add_Face(QLineEdit *edit, const QString &face);

    // The same two buttons in any room, with its own host (the main window): the preset lines
    // for room rmid open just above the button's corner; the face picker opens at the button and
    // its choice goes into edit. Nothing happens without a host.
    static QPoint preChat_At(const QWidget *btn);
    template <class Host> static void popup_PreChat(Host *host, int32_t rmid, const QWidget *btn)
    {
        if (host)
            host->popup_PreChatMsg(rmid, preChat_At(btn));
    }
    template <class Host> static void pick_Face(Host *host, QWidget *btn, QLineEdit *edit)
    {
        if (host)
            pick_Face(edit, [host, btn] { return host->choose_ChatFace(btn); });
    }
    // The picker is modal: the field (and its room) may be gone when choose returns.
    static void pick_Face(QLineEdit *edit, const std::function<QString()> &choose);

private:
    QLineEdit *Edit = nullptr;
    void crt_Menu(QWidget *room, bool callmng);
};
