#pragma once
#include <QObject>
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
// font menu; a line holding a filtered word stays here and the civility tip shows instead.
class TRoomChatPane : public QObject
{
    Q_OBJECT
public:
    // menu may be null: a user link then does nothing.
    TRoomChatPane(QWidget *owner, QTextBrowser *browser, IRoomUsersChatHost *host, TRoomUserMenu *menu);

    TKZWebBSUtil *web() const { return Web; }
    // For a room whose pane is built before its user menu.
    void set_Menu(TRoomUserMenu *menu) { Menu = menu; }
    void add_Msg(const QString &html);
    void reset_WebFont();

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
};
