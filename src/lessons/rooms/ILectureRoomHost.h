#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QWidget;
class TACMWaveIn;
class TACMWaveOut;
class IVoiceCodec;

// What the two Go lecture rooms ask of the program beyond the play-room services: the voice path
// (the window's playback device, capture and coder, head 60, the own-id datagram, request 111), the
// chat lines the window formats and its timed questions. The lessons desk implements it; tests
// give a fake.
class ILectureRoomHost
{
public:
    virtual ~ILectureRoomHost() = default;

    // ---- chat lines, escaped and formatted with the sender's icon and level; plain: the text
    // alone, as the teacher's lines of his own pane read
    virtual QString get_ChatLine(const QString &usid, const QString &msg, bool plain) = 0;
    virtual QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) = 0;
    // A user's score level text and icon tag for a game kind, as the panes show them beside his name.
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) = 0;
    // The hall's notice of the room as a plain chat line; empty when it has none.
    virtual QString get_RoomNotice(int32_t rmid) = 0;

    // ---- voice
    // The window's playback device (one for all rooms); null when the window has none.
    virtual TACMWaveOut *voice_Out() = 0;
    // A capture control for a room, closed; null when this build has no capture.
    virtual std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) = 0;
    // A voice coder of the room's own (the coder keeps state between frames).
    virtual std::unique_ptr<IVoiceCodec> crt_VoiceCodec() = 0;
    // 0/60 [room, coded voice] on the main connection.
    virtual void send_Voice(int32_t rmid, const QByteArray &coded) = 0;
    // The own user id by UDP to the server's voice address, so that voice finds this client.
    virtual void send_UdpHello() = 0;
    // Request 111: a room's voice by UDP (true) or by TCP.
    virtual void send_RecvByUdp(int32_t rmid, bool udp) = 0;
    // The room whose voice the window plays; 0 for none.
    virtual void set_VoiceRoom(int32_t rmid) = 0;

    // ---- questions
    // The window's timed yes/no box (20 s); answer runs later, and never when the box timed out
    // or was closed. The room that asked may be gone by then: the caller guards itself.
    virtual void ask_YesNo(QWidget *room, const QString &text, std::function<void(bool)> answer) = 0;
    // The same with the buttons' own captions and the box's own count-down in seconds.
    virtual void ask_Choice(QWidget *room, const QString &text, const QString &okcap, const QString &clscap,
                            int seconds, std::function<void(bool)> answer) = 0;
    // A file chosen in an open-file dialog; empty when none.
    virtual QString choose_OpenFile(QWidget *parent, const QString &filter, const QString &dir) = 0;
    // A file to save to; empty when none.
    virtual QString choose_SaveFile(QWidget *parent, const QString &filter, const QString &dir) = 0;
    // A one-line text typed by the user (the recording's name); empty when cancelled.
    virtual QString ask_Text(QWidget *parent, const QString &caption) = 0;
    // A note with OK; closed runs when the user closed it (later, or never).
    virtual void show_Note(QWidget *room, const QString &text, std::function<void()> closed) = 0;
    // The system's file browser on a folder.
    virtual void open_Folder(const QString &path) = 0;
    // The folder the program runs from (recordings go below it).
    virtual QString prog_Dir() = 0;
    // The window's Go server record dialog for a room; false when the window has none.
    virtual bool show_ServerSgfDlg(int32_t rmid) = 0;
    // The window's server courseware list, shown; what is fetched from it comes back to the
    // room. Null when the window has none.
    virtual QWidget *show_ServerSgfUnList() = 0;
    // The window's Go study dialog has just opened on a lecture room's board: diagrams may go to
    // that room as given, and the record may be saved.
    virtual void set_StudyDlgOfRoom(int32_t rmid, bool dgmtorm) = 0;
};
