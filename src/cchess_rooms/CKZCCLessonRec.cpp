/*
 * Gathers a lesson in two buffers, one of actions and one of voice frames, and packs both into a
 * single block of file bytes. start empties them and opens the recording, tick moves the clock
 * that stamps texts and diagrams, and file_Bytes only reads, so it has to be called before clear
 * or a new start.
 */
#include "CKZCCLessonRec.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroRecdUtils.h"

#include <QRegularExpression>

void TKZCCLessonRec::start(const QByteArray &iniAction)
{
    clear();
    rec_acbts = iniAction;
    tm_mark = 1;
    is_inrecing = true;
}

bool TKZCCLessonRec::tick()
{
    if (!is_inrecing || is_inpause)
        return false;
    ++tm_mark;
    // The caller has to act on true; nothing here ends the recording.
    return tm_mark >= AUTO_STOP;
}

void TKZCCLessonRec::add(const QByteArray &action)
{
    if (is_inrecing)
        rec_acbts += action;
}

void TKZCCLessonRec::add_Text(const QString &text)
{
    if (is_inrecing)
        add(TTenroRecdUtils::crtMB_CC_SHOWTXT(tm_mark, text));
}

void TKZCCLessonRec::add_Dgm(const TKZHanvoSmcDgm &d)
{
    if (is_inrecing)
        add(TTenroRecdUtils::crtMsgBts_CC_SmcDgm(tm_mark, d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo,
                                                 d.sdgm_note, d.sdgm_usnick, d.sdgm_uslvstr));
}

bool TKZCCLessonRec::add_Sound(const QByteArray &frames)
{
    if (!is_inrecing || is_inpause)
        return true;
    // A chunk is stored whole or not at all, so the buffer never passes MAX_SOUND.
    if (rec_sdbts.size() + frames.size() > MAX_SOUND) {
        sound_Full = true;
        return false;
    }
    rec_sdbts += frames;
    return true;
}

QByteArray TKZCCLessonRec::file_Bytes() const
{
    return TTenroRecdUtils::crt_CompsMsgData(TTenroRecdUtils::crt_RawUnit(
        TTenroRecdUtils::RECD_CCHESS, TTenroRecdUtils::SDTYPE_ILBC, rec_sdbts, tm_mark / 10, rec_acbts));
}

void TKZCCLessonRec::clear()
{
    is_inrecing = false;
    is_inpause = false;
    sound_Full = false;
    tm_mark = 0;
    rec_acbts.clear();
    rec_sdbts.clear();
}

QString TKZCCLessonRec::clean_Name(const QString &typed)
{
    QString s = typed.trimmed();
    // Replacing comes before the dots are stripped: "../a:b" becomes ".._a_b", then "_a_b". A name
    // of dots alone ends up empty.
    s.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s.left(64).trimmed();
}
