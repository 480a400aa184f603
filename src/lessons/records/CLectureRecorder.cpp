/*
 * Collects the coded voice and the actions of a Go lecture and turns them into one compressed unit
 * at the stop. start resets the buffers and the clock values, pause and resume keep paused time
 * out of tm_Mark, and stop_AndSave hands the unit to Kept. From then on save_As and save_Elsewhere
 * work on Kept alone.
 */
#include "CLectureRecorder.h"

#include "CTenroRecdUtils.h"
#include "IClock.h"

#include <QDir>

QString TLectureRecorder::safe_Name(const QString &name)
{
    QString s;
    for (const QChar c : name.trimmed()) {
        static const QString bad = QStringLiteral("/\\:*?\"<>|");
        // The category test adds the control characters from 127 to 159, which the test below 32
        // misses. The name "..a/b" ends as "a_b".
        s += c.unicode() < 32 || c.category() == QChar::Other_Control || bad.contains(c) ? QLatin1Char('_') : c;
    }
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s.trimmed().left(120);
}

QString TLectureRecorder::file_Path(const QString &progdir, const QString &name)
{
    const QString safe = safe_Name(name);
    if (safe.isEmpty())
        return {};
    return QDir(TTenroRecdUtils::get_RecdFolder(progdir))
        .filePath(safe + QLatin1Char('.') + TTenroRecdUtils::get_RecdFileExt(TTenroRecdUtils::RECD_GO));
}

qint64 TLectureRecorder::now() const
{
    return Clock ? Clock->get_ElapsedMs() : 0;
}

void TLectureRecorder::start(const QString &path, const QByteArray &firstact)
{
    Path = path;
    Sound.clear();
    Sound.reserve(SOUND_CAP);
    Actions = firstact;
    Kept.clear();
    Start_Ms = now();
    Paused_Ms = 0;
    Recording = true;
    Paused = false;
}

void TLectureRecorder::pause()
{
    if (!Recording || Paused)
        return;
    Paused = true;
    Pause_At = now();
}

void TLectureRecorder::resume()
{
    if (!Recording || !Paused)
        return;
    Paused = false;
    Paused_Ms += qMax<qint64>(0, now() - Pause_At);
}

qint32 TLectureRecorder::tm_Mark() const
{
    if (!Recording)
        return Stop_Mark;
    // While paused the time is read as Pause_At, because Paused_Ms gets the current pause only in
    // resume. Started at 1000 with 500 ms paused, the time 2750 gives 1250 / 100 + 1 = 13.
    const qint64 end = Paused ? Pause_At : now();
    return qint32(qMin<qint64>(qMax<qint64>(0, end - Start_Ms - Paused_Ms) / TICK_MS + 1, INT32_MAX));
}

void TLectureRecorder::add_Action(const QByteArray &act)
{
    if (Recording && !act.isEmpty())
        Actions += act;
}

bool TLectureRecorder::add_Sound(const QByteArray &coded)
{
    // Voice during a pause is dropped yet reported as true, so false means only that the buffer
    // had no room.
    if (!Recording || Paused)
        return true;
    const qsizetype room = SOUND_CAP - Sound.size();
    Sound += coded.left(qMax<qsizetype>(0, room));
    return coded.size() <= room;
}

bool TLectureRecorder::stop_AndSave(QString *errtxt)
{
    if (!Recording)
        return false;
    // Taken while Recording is still set, since tm_Mark afterwards returns Stop_Mark itself. The
    // unit gets whole seconds: mark 125 is stored as 12.
    Stop_Mark = tm_Mark();
    Recording = Paused = false;
    const QByteArray unit = TTenroRecdUtils::crt_HanvoRecData(TTenroRecdUtils::RECD_GO, Sound, Actions, Stop_Mark / 10,
                                                              qint32(Sound.size()));
    Sound.clear();
    Actions.clear();
    return Kept.keep_AndWrite(Path, unit, errtxt);
}

bool TLectureRecorder::save_As(const QString &path, QString *errtxt)
{
    if (!Kept.write(path, errtxt))
        return false;
    Path = path;
    return true;
}

bool TLectureRecorder::save_Elsewhere(const std::function<QString(const QString &)> &ask,
                                      const std::function<void(const QString &)> &tell)
{
    if (Recording || !Kept.save_Elsewhere(ask, tell))
        return false;
    Path = Kept.path();
    return true;
}

void TLectureRecorder::discard()
{
    Stop_Mark = tm_Mark();
    Recording = Paused = false;
    Sound.clear();
    Actions.clear();
    Kept.clear();
}
