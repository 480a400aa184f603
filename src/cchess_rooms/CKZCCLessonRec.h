#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

class TKZHanvoSmcDgm;

// The lesson recording of a Chinese-chess school room: the actions, each stamped with the time
// mark (tenths of a second since the start) at which it came, and the teacher's voice frames,
// written as one .cgd file.
class TKZCCLessonRec
{
public:
    // 40 minutes of voice frames at 1,900 bytes a second; more is not stored.
    static constexpr int32_t MAX_SOUND = 4560000;
    // The recording stops by itself at 30 minutes; one of less than 8 minutes is kept only on
    // the teacher's word.
    static constexpr int32_t AUTO_STOP = 18000;
    static constexpr int32_t MIN_KEEP = 4800;

    // Starts over with the initial-state action alone, time mark 1.
    void start(const QByteArray &iniAction);
    // One tick of 100 ms (none while paused); true when the recording must stop now.
    bool tick();
    void set_Pause(bool on) { is_inpause = on; }
    // An action built with the current time mark; dropped when no recording runs.
    void add(const QByteArray &action);
    // The teacher's own chat text and a diagram taken into the room, at the current mark.
    void add_Text(const QString &text);
    void add_Dgm(const TKZHanvoSmcDgm &dgm);
    // Voice frames; false once the buffer is full (that sound is not stored, the rest goes on).
    bool add_Sound(const QByteArray &frames);
    // The file's bytes: game kind 2, voice frames (sound type 3), the actions, the length in
    // seconds.
    QByteArray file_Bytes() const;
    void clear();

    // A typed name as a file name: path separators, reserved characters and leading dots go.
    static QString clean_Name(const QString &typed);

    bool is_inrecing = false;
    bool is_inpause = false;
    bool sound_Full = false;
    int32_t tm_mark = 0;
    QByteArray rec_acbts;
    QByteArray rec_sdbts;
};
