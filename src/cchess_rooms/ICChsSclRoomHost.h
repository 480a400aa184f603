#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class ICCRecordHost;
class QWidget;

// What the Chinese-chess school rooms ask of the main window beyond the play-room services: the
// voice player, the voice address, the volume popups, the chat lines it formats. The main window implements it; tests give a fake.
class ICChsSclRoomHost
{
public:
    virtual ~ICChsSclRoomHost() = default;

    // ---- voice (the window plays what arrives; a room only opens the player)
    virtual bool is_VoicePlaying() = 0;
    // Opens the window's voice player when it is closed; false when there is no sound output.
    virtual bool open_VoicePlayer() = 0;
    // Closes the player and opens it again (a change of delivery starts afresh).
    virtual void reopen_VoicePlayer() = 0;
    // Closes the player: a room that is left stops the lesson's voice.
    virtual void close_VoicePlayer() = 0;
    // The own user id by UDP to the server's voice address, so that voice finds this client.
    virtual void send_UdpHello() = 0;
    // Request 111: this room's voice by UDP (true) or by TCP.
    virtual void send_RecvByUdp(int32_t rmid, bool udp) = 0;
    // The volume popup under the button: the microphone's (true) or the speaker's.
    virtual void show_VolCtrl(QWidget *btn, bool mic) = 0;

    // ---- panes
    // A chat line of a user, escaped and formatted with his icon and level; the teacher's own
    // lines are plain (plain true).
    virtual QString get_ChatLine(const QString &usid, const QString &msg, bool plain) = 0;
    virtual QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) = 0;
    // The hall's notice of the room as a plain chat line; empty when it has none.
    virtual QString get_RoomNotice(int32_t rmid) = 0;

    // ---- leaving and saving
    // The window's yes/no question with its 20-second count-down, which ends as "no". It is asked
    // from the event loop: the answer comes later, when the room may be gone.
    virtual void ask_Sure(const QString &text, std::function<void(bool)> answer) = 0;
    // The window's box with two captions and a count-down of that many seconds, which ends as
    // the second caption; asked from the event loop like ask_Sure.
    virtual void ask_Choice(const QString &text, const QString &okcap, const QString &clscap, int seconds,
                            std::function<void(bool)> answer) = 0;
    // A notice that closes itself after that many seconds; closed runs when it has gone.
    virtual void show_Note(const QString &text, int seconds, std::function<void()> closed) = 0;
    // Opens a folder in the desktop's file browser.
    virtual void open_Folder(const QString &path) = 0;
    // Leaves the window's full screen when it is on.
    virtual void leave_FullScreen() = 0;
    // The record folder, the save dialog and its message box.
    virtual ICCRecordHost *get_CCRecordHost() = 0;
    // A .ccf file to open from the record folder; empty when the user cancelled.
    virtual QString choose_CCRecordFile(QWidget *parent) = 0;
    // The window's list of the server's records, for this room: shown when hidden (it then asks
    // for the user's own records), left as it is when already up.
    virtual void show_SvQPListDlg(int32_t rmid) = 0;
    // Another file for a lesson recording that could not be written; empty when cancelled.
    virtual QString ask_SaveAsPath(QWidget *parent, const QString &suggest) = 0;
};
