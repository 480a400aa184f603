#pragma once
#include <QByteArray>
#include <cstdint>
#include <memory>

class IVoiceEnv;
class QWidget;
class TACMWaveOut;
class TQXMForm;

// Sound and voice: stone and piece sounds, the window's one voice player as the school rooms of
// every game kind use it, and the voice to and from the server.
class TQXMSound
{
public:
    // The program's sound and the voice player are made with the window and gone after it.
    explicit TQXMSound(TQXMForm &form);
    ~TQXMSound();

    // A WAVE held in memory, played without waiting.
    void play_Wave(const QByteArray &wave);
    // The voice player (made when asked), opened, restarted, closed; it plays while open.
    TACMWaveOut *voice_Player(bool make);
    bool is_Playing();
    bool open_Voice();
    void reopen_Voice();
    void close_Voice();
    int wave_Volume() const;
    const IVoiceEnv *voice_Env() const;
    // The own id to the server's UDP port, voice out over the main connection (0/60) and the
    // voice of a room by UDP (true) or by TCP.
    void send_UdpHello();
    void send_Voice(int32_t rmid, const QByteArray &coded);
    void send_RecvMode(int32_t rmid, bool udp);
    // A tab holds a school, school look-on or lesson-record room.
    bool has_VoiceRoom();
    // Stone sounds on or off in every room frame by the stone-sound setting.
    void update_StoneSounds();

private:
    class TVoiceParts;
    TQXMForm &m_F;
    std::unique_ptr<TVoiceParts> m_Parts;
};
