/*
 * Builds teacher and listener rooms in a test and lets the test play the devices, the dialogs and
 * the main window around them. TLectureRig points the program's global context and frame host at
 * its fakes, then listener() and teacher() create rooms on one shared parent and one THost. Sound
 * put in by speak() enters through the sink TAudio kept, and coded voice comes back to
 * THost::send_Voice. What rooms ask of the lecture host lands in its log, read with take(), while
 * the registered requests are read with sent(). The rig restores the globals when it ends, so
 * rooms must be destroyed before it.
 */
#pragma once
// The two Go lecture rooms on plain parents with fakes around them: the play-room rig's hall,
// dictionary and room services, a lecture host whose sound devices are fakes (capture fed by
// hand), and the school and microphone requests recorded as "<id> <p1>|<p2>|...".
#include "../../go/CGoSendRecorder.h"
#include "../../go_rooms/CPlayRoomRig.h"
#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CFrameSchoolRoom.h"
#include "CFrameStudyLookOn.h"
#include "CIlbcVoiceCodec.h"
#include "CTenroStudyRMMng.h"
#include "ILectureRoomHost.h"
#include "ITenroAudio.h"
#include "IVoiceEnv.h"

namespace lecturerig {

class TOut : public IPcmOut
{
public:
    // The list is borrowed from TAudio and must outlive this output.
    explicit TOut(QList<QByteArray> *played) : played(played) { }
    void write(const QByteArray &pcm) override { *played << pcm; }
    void pause() override { }
    void resume() override { }
    // Nothing is ever reported as waiting, so code that watches the queue sees it drained straight
    // after a write.
    qint64 queuedBytes() const override { return 0; }
    void setVolume(double) override { }
    QList<QByteArray> *played;
};

class TIn : public IPcmIn
{ };

// Capture hands out whatever the test feeds; playback keeps what it is given.
class TAudio : public ITenroAudio
{
public:
    FrameSink sink;
    QList<QByteArray> played;
    bool play_WaveData(const QByteArray &) override { return false; }
    void stop_WaveData() override { }
    // The format arguments are ignored, and every output opened appends to the same list.
    std::unique_ptr<IPcmOut> open_PcmOut(int, int) override { return std::make_unique<TOut>(&played); }
    std::unique_ptr<IPcmIn> open_PcmIn(int, FrameSink s) override
    {
        // One sink is kept: a later open replaces it, so with two rooms capturing, speak() reaches
        // the one that opened last.
        sink = std::move(s);
        return std::make_unique<TIn>();
    }
};

class TEnv : public IVoiceEnv
{
public:
    int SDBFCT_ILBC() const override { return 3; }
    int SDBFUT_ILBC() const override { return 20; }
    int sdvol_wave() const override { return 100; }
};

class THost : public ILectureRoomHost
{
public:
    TAudio audio;
    TEnv env;
    // Takes the addresses of audio and env, so it has to stay declared after them; it is then also
    // destroyed before them.
    TACMWaveOut out{&audio, &env};
    QStringList log; // voice, hello, 111, asks
    int32_t voiceRoom = 0;
    // The answer to the next question; unset: the question stays open.
    std::function<void(bool)> pending;

    // The full line names its sender; the plain line is the text alone.
    QString get_ChatLine(const QString &usid, const QString &msg, bool plain) override
    {
        // Sender and text are both escaped, so markup typed by a user is displayed as text.
        return QStringLiteral("<p>") + (plain ? QString() : usid.toHtmlEscaped() + QStringLiteral(": "))
               + msg.toHtmlEscaped() + QStringLiteral("</p>");
    }
    QString get_ChatLine(const QString &usid, int32_t msgid, bool plain) override
    {
        // Message 3 becomes the text "#3" and takes the same path as typed text, with or without
        // the sender.
        return get_ChatLine(usid, QStringLiteral("#%1").arg(msgid), plain);
    }
    // A sender's level and icon as the window gives them, naming whom and which game kind.
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) override
    {
        // User 10005 with game kind 0 gives "lv10005k0", which a test can look for in the chat.
        levstr = QStringLiteral("lv%1k%2").arg(usid).arg(chstype);
        icimg = QStringLiteral("<img src=\"ic%1\">").arg(usid);
    }
    // The hall's notice of each room, as a plain line.
    QMap<int32_t, QString> notices;
    QString get_RoomNotice(int32_t rmid) override
    {
        // A room without an entry gives a null string, not an empty paragraph.
        return notices.contains(rmid) ? QStringLiteral("<p>") + notices[rmid].toHtmlEscaped() + QStringLiteral("</p>")
                                      : QString();
    }
    TACMWaveOut *voice_Out() override { return &out; }
    std::unique_ptr<TACMWaveIn> crt_WaveIn(QObject *parent) override
    {
        return std::make_unique<TACMWaveIn>(&audio, &env, parent);
    }
    std::unique_ptr<IVoiceCodec> crt_VoiceCodec() override
    {
        auto c = std::make_unique<TIlbcVoiceCodec>();
        // The codec is initialised before it is handed over, so the room gets one ready for use.
        c->ilbc_init();
        return c;
    }
    void send_Voice(int32_t rmid, const QByteArray &coded) override
    {
        // Only the length of the coded data is logged, for example "60 5001 760".
        log << QStringLiteral("60 %1 %2").arg(rmid).arg(coded.size());
    }
    void send_UdpHello() override { log << QStringLiteral("hello"); }
    void send_RecvByUdp(int32_t rmid, bool udp) override { log << QStringLiteral("111 %1|%2").arg(rmid).arg(udp); }
    void set_VoiceRoom(int32_t rmid) override { voiceRoom = rmid; }
    void ask_YesNo(QWidget *, const QString &text, std::function<void(bool)> answer) override
    {
        log << QStringLiteral("ask ") + text;
        // The call returns with the question still open; the test answers by calling pending
        // itself. A second question replaces the first answer.
        pending = std::move(answer);
    }
    void ask_Choice(QWidget *, const QString &text, const QString &okcap, const QString &clscap, int seconds,
                    std::function<void(bool)> answer) override
    {
        // The seconds are only logged, as in "ask MSG_CTVCD_NT1 [CAP_STPUS_YES|CAP_STPUS_NO] 30s".
        // No timer runs here, so the box never closes by itself.
        log << QStringLiteral("ask %1 [%2|%3] %4s").arg(text, okcap, clscap).arg(seconds);
        pending = std::move(answer);
    }
    QString fileChoice;
    QString choose_OpenFile(QWidget *, const QString &, const QString &) override { return fileChoice; }
    // Set these before the step that asks, since the answers are returned at once; an empty
    // saveChoice plays a cancelled box.
    QString saveChoice, textAnswer, progDir;
    QString choose_SaveFile(QWidget *, const QString &, const QString &) override { return saveChoice; }
    QString ask_Text(QWidget *, const QString &) override { return textAnswer; }
    std::function<void()> noteClosed;
    void show_Note(QWidget *, const QString &text, std::function<void()> closed) override
    {
        log << QStringLiteral("note ") + text;
        // The note counts as open until the test calls noteClosed.
        noteClosed = std::move(closed);
    }
    void open_Folder(const QString &path) override { log << QStringLiteral("folder ") + path; }
    QString prog_Dir() override { return progDir; }
    bool show_ServerSgfDlg(int32_t rmid) override
    {
        log << QStringLiteral("svsgf %1").arg(rmid);
        return true;
    }
    QWidget *show_ServerSgfUnList() override
    {
        log << QStringLiteral("svsgfun");
        // The widget belongs to the test, which must reset the pointer when it deletes it.
        if (sgfun_Dlg)
            sgfun_Dlg->show();
        return sgfun_Dlg;
    }
    void set_StudyDlgOfRoom(int32_t rmid, bool dgmtorm) override
    {
        log << QStringLiteral("studyroom %1 %2").arg(rmid).arg(dgmtorm ? 1 : 0);
    }
    // The courseware list the window shows (null: none).
    QWidget *sgfun_Dlg = nullptr;
    // Empties the log as it reads, so a call just before a step discards what the setup logged.
    QStringList take()
    {
        const QStringList l = log;
        log.clear();
        return l;
    }
};

// The hall knows the teacher 20001 "teacher", the own user 10001 "me" and listeners 10002-10005.
struct TLectureRig
{
    // Copied during member initialisation, before the constructor body overwrites the context.
    TTenroContext savedCtx = tenroCtx();
    IRoomFrameHost *savedFrameHost = TTenroFrameInterface::get_FrameHost();
    TPlayRoomKeyDic dic;
    TPlayRoomBoxes boxes;
    TGoBoardRig board{1100, 700};
    TRecGoHost boardHost;
    TPlayRoomFrameHost frameHost;
    TFakePlayRoomHost host;
    THost lec;
    // Borrowed from frameHost.hall, so it is valid only while that entry stays.
    TTenroUserInfo *me = nullptr;

    explicit TLectureRig(const QString &ownid = QStringLiteral("10001"))
    {
        // Registrations left from before are cleared first, then a recorder is set for each id
        // listed. A test that expects another request has to add its id here.
        TTENRONETTransActionRoot::clear_AllTrs();
        go_send_rec::reg_Recorders<200, 201, 202, 203, 204, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509, 1510, 1511,
                                   1512, 1513, 1514, 1515>();
        go_send_rec::sent().clear();
        tenroCtx().LANG_DIC = &dic;
        tenroCtx().DIALOG_HUB = &boxes;
        tenroCtx().AUDIO = nullptr;
        // The last nickname contains markup on purpose of use: a room that shows it unescaped
        // gives itself away.
        for (auto [id, nick] : {std::pair{"20001", "teacher"},
                                {"10001", "me"},
                                {"10002", "ann"},
                                {"10003", "bob"},
                                {"10004", "cy"},
                                {"10005", "<b>dee</b>"}})
            frameHost.hall[id] = TPlayRoomRig::user(id, nick);
        // ownid must be one of the ids above, as there is no check for an unknown one.
        me = frameHost.hall[ownid].get();
        tenroCtx().USER_INFO = me;
        TTenroFrameInterface::set_FrameHost(&frameHost);
    }
    ~TLectureRig()
    {
        // The globals point at members of this rig, so they are put back here, before those
        // members are destroyed.
        TTenroFrameInterface::set_FrameHost(savedFrameHost);
        tenroCtx() = savedCtx;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    std::unique_ptr<TFrameStudyLookOn> listener()
    {
        // No room number is set; the test gives one with set_RoomNum or through ini_SclRmState.
        auto r = std::make_unique<TFrameStudyLookOn>(&board.parent, &host, &lec, &boardHost, board.res.get());
        r->manager()->Is_SoundPlay = false;
        return r;
    }
    std::unique_ptr<TFrameSchoolRoom> teacher()
    {
        auto r = std::make_unique<TFrameSchoolRoom>(&board.parent, &host, &lec, &boardHost, board.res.get());
        r->manager()->Is_SoundPlay = false;
        r->set_RoomNum(5001);
        return r;
    }
    // Static because the recorder's store is shared, not part of a rig; reading empties it.
    static QStringList sent()
    {
        const QStringList s = go_send_rec::sent();
        go_send_rec::sent().clear();
        return s;
    }
    // A whole buffer of a 400 Hz tone at the capture.
    void speak()
    {
        // 20 blocks of 320 bytes are 3200 samples of 16 bits, or 400 ms at 8000 samples a second.
        // In iLBC's 20 ms mode each block codes to 38 bytes, hence the 760 the tests expect.
        QByteArray pcm(20 * 320, Qt::Uninitialized);
        for (int i = 0; i < pcm.size() / 2; ++i) {
            const qint16 v = qint16(8000 * std::sin(2 * M_PI * 400 * i / 8000.0));
            // Low byte first whatever the machine's order: sample 5 is the peak, 8000 or 0x1F40,
            // stored as 0x40, 0x1F.
            pcm[2 * i] = char(v & 0xff);
            pcm[2 * i + 1] = char((v >> 8) & 0xff);
        }
        // Until a capture has been opened the sink is empty, and calling an empty std::function
        // throws.
        if (lec.audio.sink)
            lec.audio.sink(pcm);
    }
};

} // namespace lecturerig
