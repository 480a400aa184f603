#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "CKeptRecdUnit.h"

class IClock;

// One lecture being recorded: the coded voice and the board actions, stamped in ticks of 100 ms
// of recording time (time elapsed minus time paused), written at the end as one lesson file.
// A write that fails keeps everything, so that the lesson can still be saved elsewhere.
class TLectureRecorder
{
public:
    // 40 minutes of coded voice at 1,900 bytes a second.
    static constexpr qsizetype SOUND_CAP = 4560000;
    static constexpr qint32 TICK_MS = 100;
    // Shorter recordings are kept only when asked; longer ones stop by themselves.
    static constexpr qint32 MIN_TICKS = 4800;
    static constexpr qint32 MAX_TICKS = 18000;

    explicit TLectureRecorder(const IClock *clock) : Clock(clock) { }

    // A name the user typed as a file name: path separators, control characters and characters
    // that file systems refuse become "_", leading dots go; empty when nothing is left.
    static QString safe_Name(const QString &name);
    // The file a recording of that name is written to, in the recordings folder below progdir;
    // empty for a name that is not safe to use.
    static QString file_Path(const QString &progdir, const QString &name);

    // Starts with the first action (the board as it is); anything recorded before is dropped.
    void start(const QString &path, const QByteArray &firstact);
    void pause();
    void resume();
    bool is_Recording() const { return Recording; }
    bool is_Paused() const { return Paused; }
    // A stopped recording whose file could not be written.
    bool has_Unsaved() const { return !Recording && Kept.is_Kept(); }
    // The time mark: 1 at the start, one more every 100 ms of recording time.
    qint32 tm_Mark() const;
    // Appends an action while recording (also while paused).
    void add_Action(const QByteArray &act);
    // Appends coded voice while recording and not paused; false once the buffer is full, when the
    // part that did not fit is dropped.
    bool add_Sound(const QByteArray &coded);
    bool sound_Full() const { return Sound.size() >= SOUND_CAP; }
    // Stops and writes the file; false with the reason when it could not be written, the lesson
    // then kept for save_As.
    bool stop_AndSave(QString *errtxt = nullptr);
    bool save_As(const QString &path, QString *errtxt = nullptr);
    // A stopped recording whose file could not be written, offered for another file (see
    // TKeptRecdUnit::save_Elsewhere); true once written there.
    bool save_Elsewhere(const std::function<QString(const QString &)> &ask,
                        const std::function<void(const QString &)> &tell);
    // Stops and drops everything.
    void discard();

    QString path() const { return Path; }
    const QByteArray &sound() const { return Sound; }
    const QByteArray &actions() const { return Actions; }

private:
    qint64 now() const;
    const IClock *Clock;
    bool Recording = false, Paused = false;
    qint64 Start_Ms = 0, Paused_Ms = 0, Pause_At = 0;
    qint32 Stop_Mark = 0;
    QString Path;
    QByteArray Sound, Actions;
    TKeptRecdUnit Kept;
};
