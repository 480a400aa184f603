/*
 * Records a lesson in memory as two growing buffers, sound and actions, tied together by a mark
 * counted from the clock. Between start and stop_Write the actions are stamped by tm_mark;
 * stopping packs both buffers into one unit and hands it to m_Kept, which does the writing. After
 * that the buffers are empty, and further attempts to write work on the kept unit alone.
 */
#include "CTenroUtils.h"
#include "CICSclLessonRec.h"

#include "CTenroRecdUtils.h"

#include <QElapsedTimer>

namespace icscllessonrec {
qint64 mono_Ms()
{
    return TTenroUtils::get_SteadyMs();
}
} // namespace icscllessonrec

TICSclLessonRec::TICSclLessonRec() : clock_Ms(&icscllessonrec::mono_Ms)
{
}

qint64 TICSclLessonRec::now() const
{
    return clock_Ms ? clock_Ms() : icscllessonrec::mono_Ms();
}

// Separators are replaced before leading dots are stripped, so "../a:b" becomes ".._a_b" and then
// "_a_b". The second trim removes a space the cut at 60 may leave at the end; a name of nothing
// but underscores counts as empty.
QString TICSclLessonRec::safe_Name(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            out += QLatin1Char('_');
        else
            out += c;
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    out = out.left(60).trimmed();
    return out.isEmpty() || out.count(QLatin1Char('_')) == out.size() ? QString() : out;
}

void TICSclLessonRec::start(const QString &path, const QByteArray &iniaction)
{
    m_Path = path;
    m_Sound.clear();
    m_Sound.reserve(MAX_SOUND);
    m_Actions = iniaction;
    // An earlier lesson still kept after a failed write is dropped here.
    m_Kept.clear();
    m_Start = now();
    m_PausedMs = 0;
    m_Paused = false;
    m_On = true;
}

int32_t TICSclLessonRec::tm_mark() const
{
    if (!m_On)
        return m_EndMark;
    const qint64 at = m_Paused ? m_PauseAt : now();
    // Started at 1000 ms, paused from 1500 to 2500 and read at 2750, the recorded time is 750 ms
    // and the mark 8. The lower bound of 0 keeps the mark at 1 or more.
    return int32_t(1 + std::max<qint64>(0, at - m_Start - m_PausedMs) / 100);
}

void TICSclLessonRec::set_Pause(bool on)
{
    // A repeated pause must not move m_PauseAt, or the time already paused would count as
    // recorded.
    if (!m_On || on == m_Paused)
        return;
    if (on)
        m_PauseAt = now();
    else
        m_PausedMs += now() - m_PauseAt;
    m_Paused = on;
}

void TICSclLessonRec::add_Action(const std::function<QByteArray(int32_t)> &build)
{
    if (!m_On)
        return;
    m_Actions = TTenroRecdUtils::crt_TENROMsgUnit(m_Actions, build(tm_mark()));
}

bool TICSclLessonRec::add_Sound(const QByteArray &bytes)
{
    if (!m_On || m_Paused)
        return true;
    // With 100 bytes left, a block of 160 is cut to 100 and the result is false. A block that fits
    // exactly still returns true, though sound_Full then holds.
    const qsizetype room = MAX_SOUND - m_Sound.size();
    m_Sound.append(bytes.constData(), std::min(room, bytes.size()));
    return bytes.size() <= room;
}

bool TICSclLessonRec::stop_Write(QString *err, const QString &otherpath)
{
    if (m_On) {
        // The mark has to be taken before m_On is cleared, since tm_mark answers with the old
        // m_EndMark afterwards. Divided by 10 it gives whole seconds: 605 becomes 60.
        m_EndMark = tm_mark();
        m_On = false;
        m_Paused = false;
        const QByteArray unit =
            TTenroRecdUtils::crt_HanvoRecData(CHESS_KIND, m_Sound, m_Actions, m_EndMark / 10, int32_t(m_Sound.size()));
        m_Actions.clear();
        m_Sound.clear();
        if (!otherpath.isEmpty())
            m_Path = otherpath;
        return m_Kept.keep_AndWrite(m_Path, unit, err);
    }
    if (!otherpath.isEmpty())
        m_Path = otherpath;
    return m_Kept.write(m_Path, err);
}

bool TICSclLessonRec::save_Elsewhere(const std::function<QString(const QString &)> &ask,
                                     const std::function<void(const QString &)> &tell)
{
    if (m_On || !m_Kept.save_Elsewhere(ask, tell))
        return false;
    m_Path = m_Kept.path();
    return true;
}

void TICSclLessonRec::discard()
{
    m_On = false;
    m_Paused = false;
    m_Actions.clear();
    m_Sound.clear();
    m_Kept.clear();
}
