#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "CKeptRecdUnit.h"

// A chess lesson being recorded: the coded microphone sound and the board actions, each stamped
// with its 100-ms mark, written at the end as one `.igd` unit. Marks come from elapsed time, not
// from timer ticks; paused time does not count, so every action during a pause keeps one mark.
class TICSclLessonRec
{
public:
    // 40 minutes of coded voice at 1900 bytes a second.
    static constexpr qsizetype MAX_SOUND = 4560000;
    static constexpr int32_t SHORT_TICKS = 4800;      // 8 minutes: stopping earlier asks first
    static constexpr int32_t AUTO_STOP_TICKS = 18000; // 30 minutes
    static constexpr int CHESS_KIND = 3;

    TICSclLessonRec();

    // Milliseconds of a monotonic clock; tests set their own.
    std::function<qint64()> clock_Ms;

    // A file name from a text a user typed: no folder parts, no characters file systems refuse,
    // at most 60 characters; empty when nothing usable is left.
    static QString safe_Name(const QString &text);

    void start(const QString &path, const QByteArray &iniaction);
    bool is_Recording() const { return m_On; }
    bool is_Paused() const { return m_Paused; }
    void set_Pause(bool on);
    // 1 at the start, one more for every 100 ms recorded.
    int32_t tm_mark() const;
    // Builds the action with the current mark and appends it; nothing while not recording.
    void add_Action(const std::function<QByteArray(int32_t)> &build);
    // Coded sound while recording and not paused. False when the buffer is full: the sound stops
    // there (the caller stops the recording).
    bool add_Sound(const QByteArray &bytes);
    bool sound_Full() const { return m_Sound.size() >= MAX_SOUND; }
    // Ends the recording and writes it (atomically) to the path given at the start, or to
    // another path ("save as" after a failed write). False with the reason when nothing was
    // written; the recording is then kept for another try.
    bool stop_Write(QString *err = nullptr, const QString &otherpath = QString());
    // Ends the recording without writing it.
    void discard();
    bool has_Kept() const { return m_Kept.is_Kept(); }
    // A stopped recording whose file could not be written, offered for another file (see
    // TKeptRecdUnit::save_Elsewhere); true once written there.
    bool save_Elsewhere(const std::function<QString(const QString &)> &ask,
                        const std::function<void(const QString &)> &tell);
    QString path() const { return m_Path; }
    const QByteArray &actions() const { return m_Actions; }
    const QByteArray &sound() const { return m_Sound; }

private:
    qint64 now() const;
    bool m_On = false;
    bool m_Paused = false;
    qint64 m_Start = 0;
    qint64 m_PausedMs = 0;
    qint64 m_PauseAt = 0;
    int32_t m_EndMark = 1;
    QString m_Path;
    QByteArray m_Actions;
    QByteArray m_Sound;
    TKeptRecdUnit m_Kept;
};
