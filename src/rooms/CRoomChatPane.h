#pragma once
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class IRoomUsersChatHost;
class QTextBrowser;
class QWidget;
class TKZWebBSUtil;
class TRoomUserMenu;

// A room's chat pane and what leaves its input line: a user link opens the room's user menu, a
// room link asks to enter that room (the hook stays on after the pane is cleared), the pane's
// font menu; F5 and a right double click do nothing in the pane; a line holding a filtered word
// stays here and the civility tip shows instead.
class TRoomChatPane : public QObject
{
    Q_OBJECT
public:
    // menu may be null: the room then answers web()->userClicked itself.
    TRoomChatPane(QWidget *owner, QTextBrowser *browser, IRoomUsersChatHost *host, TRoomUserMenu *menu);

    TKZWebBSUtil *web() const { return Web; }
    // For a room whose pane is built before its user menu.
    void set_Menu(TRoomUserMenu *menu) { Menu = menu; }
    void add_Msg(const QString &html);
    void reset_WebFont();

    // The room's chat line: Enter and a double click on it both run send (the line keeps the
    // focus); a disabled line sends nothing.
    void set_Entry(QLineEdit *edit, std::function<void()> send);
    QLineEdit *entry() const { return Entry; }
    // The window's first count room-operation tips, once per pane and only while the user's
    // setting asks for them; true when they were added now.
    bool add_RmOpeTips(int count = 3);
    bool tips_Added() const { return Tips_Added; }

    // The room's number, asked when a line is sent.
    std::function<int32_t()> room_Num;
    // Sends a non-empty line unless the word filter holds it; false when nothing went out.
    bool send_Line(const QString &text);
    // The same for a room without this pane: tip gets the civility tip.
    static bool send_Filtered(IRoomUsersChatHost *host, int32_t rmid, const QString &text,
                              const std::function<void(const QString &)> &tip);

signals:
    void dgmClicked(const QString &dgmid);

private:
    IRoomUsersChatHost *Host;
    TRoomUserMenu *Menu;
    TKZWebBSUtil *Web;
    bool Tips_Added = false;
    QPointer<QLineEdit> Entry;
};
