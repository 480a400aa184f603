#pragma once
#include "IGnrlRelays.h"
#include "ILectureRoomHost.h"
#include "IUpdSvdHost.h"

#include <QObject>
#include <memory>

#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMSound.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
class TIlbcVoiceCodec;
class TTenroFrameInterface;

// The lessons desk: what the main window does for the lecture rooms and lesson recordings of every
// game kind. It plays the lecture voice the server relays (ISchoolRelay, and the UDP datagrams the
// window hands on), hosts the Go lecture rooms' voice path and questions (ILectureRoomHost) and
// the recording upload dialog (IUpdSvdHost, type 103), and takes the user out of the teachers'
// lecture rooms when the window closes or changes server. Made by the main window for every game
// kind; it reaches the window only through the services it is given. CQXMLessonDesk.cpp (voice, lectures),
// CQXMLessonDesk_Upload.cpp (the upload dialog's host).
class TQXMLessonDesk : public QObject, public ISchoolRelay, public ILectureRoomHost, public IUpdSvdHost
{
public:
    // Takes the lecture voice of the general handler while it lives.
    TQXMLessonDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMChat &chat, TQXMSound &sound,
                   TQXMSettings &settings, TQXMRecords &records);
    ~TQXMLessonDesk() override;
    TQXMLessonDesk(const TQXMLessonDesk &) = delete;
    TQXMLessonDesk &operator=(const TQXMLessonDesk &) = delete;

    // ---- the lecture voice in (62, and UDP): whole 38-byte frames decoded and played on the
    // window's playback; nothing while it is closed
    void doNt_Rec_SoundData(int rmid, const QByteArray &sddata) override;
    void play_SclVoice(const QByteArray &sddata);

    // ---- the teachers' lecture rooms when the window takes the user out
    // Leaves a room the user was put out of, without the room's own question.
    void exit_RoomFrc(TTenroFrameInterface *frm);
    // Asked (false when the user stays) or, forced, without asking: a running recording is lost.
    bool exit_LecturesQry(bool force);

    // ---- what the Go lecture rooms ask (ILectureRoomHost)
    QString get_ChatLine(const QString &usid, const QString &msg, bool plain) override;
    QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) override;
    QString get_RoomNotice(int32_t rmid) override { return m_Chat.room_Notice(rmid); }
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) override
    {
        m_Chat.level_AndIcon(usid, chstype, levstr, icimg);
    }
    TACMWaveOut *voice_Out() override;
    std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) override;
    std::unique_ptr<IVoiceCodec> crt_VoiceCodec() override;
    void send_Voice(int32_t rmid, const QByteArray &coded) override;
    void send_UdpHello() override;
    void send_RecvByUdp(int32_t rmid, bool udp) override;
    void set_VoiceRoom(int32_t rmid) override { m_VoiceRoom = rmid; }
    void ask_YesNo(QWidget *room, const QString &text, std::function<void(bool)> answer) override;
    void ask_Choice(QWidget *room, const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> answer) override;
    QString choose_OpenFile(QWidget *parent, const QString &filter, const QString &dir) override;
    QString choose_SaveFile(QWidget *parent, const QString &filter, const QString &dir) override;
    QString ask_Text(QWidget *parent, const QString &caption) override;
    void show_Note(QWidget *room, const QString &text, std::function<void()> closed) override;
    void open_Folder(const QString &path) override;
    QString prog_Dir() override;
    bool show_ServerSgfDlg(int32_t rmid) override;
    QWidget *show_ServerSgfUnList() override;
    void set_StudyDlgOfRoom(int32_t rmid, bool dgmtorm) override;

    // ---- the recording upload dialog (CQXMLessonDesk_Upload.cpp)
    // A new dialog owned by the main window, with this desk as its host.
    QWidget *crt_UpdSvdDlg();
    QString upload_Host() override;
    QString upload_PortPath() override;
    int32_t game_Kind() override;
    QString club_Name() override;
    int32_t club_Id() override;
    QString choose_File(QWidget *parent, const QString &filter, const QString &dir) override;
    void show_Msg(QWidget *dlg, const QString &text) override;
    QList<QStringList> type_Lists(int32_t gmkind) override;
    QString ct_Prefix(int32_t gmkind, bool courseware) override;
    QString token() override;

private:
    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMSound &m_Sound;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
    // The decoder keeps state from frame to frame: one for the one incoming stream.
    std::unique_ptr<TIlbcVoiceCodec> m_Decoder;
    bool m_DecoderOk = false;
    int32_t m_VoiceRoom = 0;
};
