/*
 * Formats times, dates, results and captions, mostly by filling placeholders in tenroText strings,
 * and supplies the stamps and month folders used for saved records. Most functions with a clock
 * reading have an overload that takes the moment as a parameter and does the formatting. Date
 * stamps without a parameter use UTC, while full date and time stamps use local time. Shared state
 * is limited to the record-saved hook and the steady clock, both function-local statics.
 */
#include "CTenroUtils.h"

#include <QElapsedTimer>
#include "CTenroUserDirs.h"
#include "CTenroContext.h"

#include <QDir>
#include <QLocale>
#include <cmath>

// Replaces each occurrence of the numbered mark, so n = 1 fills every "%1%" in the text.
QString TTenroUtils::fill_Pmt(const QString &text, int n, const QString &value)
{
    QString out = text;
    out.replace(QLatin1Char('%') + QString::number(n) + QLatin1Char('%'), value, Qt::CaseInsensitive);
    return out;
}

bool TTenroUtils::is_ChineseApp()
{
    const QString lv = tenroText("APP_LV");
    return lv == QLatin1String("1") || lv == QLatin1String("2");
}

QString TTenroUtils::get_TimeShowStr(int32_t t)
{
    if (t < 0)
        return QString();
    if (t < 60)
        return fill_Pmt(tenroText("GAME_TMSNDCAP"), 1, QString::number(t));
    if (t < 3600)
        return fill_Pmt(tenroText("GAME_TMMINCAP"), 1, QString::number(t / 60));
    // The day test must come before the hour return, which would otherwise take these values too.
    // Division drops the rest: 150 shows 2 minutes, 90000 shows 1 day.
    if (t >= 86400)
        return fill_Pmt(tenroText("MNGS_OPETIME_DAY"), 1, QString::number(t / 86400));
    return fill_Pmt(tenroText("GAME_TMHORCAP"), 1, QString::number(t / 3600));
}

static QString twoDigits(int64_t v)
{
    return v < 10 ? QLatin1Char('0') + QString::number(v) : QString::number(v);
}

// Hours are not wrapped at a day: 3725 gives 01:02:05 and 360000 gives 100:00:00.
QString TTenroUtils::get_TimeStringShow(int32_t t)
{
    if (t <= 0)
        return QStringLiteral("0");
    return twoDigits(t / 3600) + QLatin1Char(':') + twoDigits((t / 60) % 60) + QLatin1Char(':') + twoDigits(t % 60);
}

// Whole hours are left out, so 3725 shows as "02 : 05".
QString TTenroUtils::get_TimeMidSecStringShow(int32_t t)
{
    if (t <= 0)
        return QStringLiteral("0");
    return twoDigits((t / 60) % 60) + QStringLiteral(" : ") + twoDigits(t % 60);
}

// Two decimal digits; signs and blanks are refused so that no negative part slips through.
static int twoDigitField(const QString &text, int pos)
{
    // Both positions must exist; get_TimeStringToIntVal ensures that with its length check.
    const QChar a = text.at(pos), b = text.at(pos + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

// Reads digit pairs at 0, 3 and 6, so "01:02:05" gives 3725. Hours may go up to 99, and -1 marks
// bad input because 0 is a valid time.
int32_t TTenroUtils::get_TimeStringToIntVal(const QString &text)
{
    if (text.size() != 8)
        return -1;
    const int h = twoDigitField(text, 0), m = twoDigitField(text, 3), s = twoDigitField(text, 6);
    if (h < 0 || m < 0 || s < 0 || m >= 60 || s >= 60)
        return -1;
    return h * 3600 + m * 60 + s;
}

// The program's locale for its date and time stamps: that of its language, whatever the desktop's
// (a stamp under another locale would not sort, nor match the records saved before).
static QLocale stampLocale()
{
    return QLocale(QLocale::Chinese, QLocale::China);
}

// The locale's long time format without its time-zone part: the stamp ends up in file names.
static QString localeLongTimeFormat()
{
    const QString fmt = stampLocale().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : fmt) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // Inside quotes a t is literal text of the format and has to stay.
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out += c;
    }
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("HH:mm:ss") : out;
}

QString TTenroUtils::get_NowDatetimeString()
{
    return get_NowDatetimeString(QDateTime::currentDateTime());
}

QString TTenroUtils::get_NowDatetimeString(const QDateTime &local)
{
    QString s =
        get_SysNowDate(local.date()) + QLatin1Char(' ') + stampLocale().toString(local.time(), localeLongTimeFormat());
    // Slashes would act as folder separators in a file name; the colons of the time are kept.
    s.remove(QLatin1Char('\\'));
    s.remove(QLatin1Char('/'));
    return s;
}

// Differs from get_NowDatetimeString in taking the locale's short date. Any slashes in that date
// vanish, so its parts then run together.
QString TTenroUtils::get_LocalDatetimeString(const QDateTime &local)
{
    const QLocale loc = stampLocale();
    QString s = loc.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                + loc.toString(local.time(), localeLongTimeFormat());
    s.remove(QLatin1Char('\\'));
    s.remove(QLatin1Char('/'));
    return s;
}

// Near midnight this UTC date can differ by a day from the local date in get_NowDatetimeString.
QString TTenroUtils::get_SysNowDate()
{
    return get_SysNowDate(QDateTime::currentDateTimeUtc().date());
}

QString TTenroUtils::get_SysNowDate(const QDate &d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString TTenroUtils::get_SysYearAndMonthStr()
{
    return get_SysYearAndMonthStr(QDateTime::currentDateTimeUtc().date());
}

// Returns the folder with a closing slash, or an empty string if it can't be created. An existing
// folder counts as success, and an empty root gives a path relative to the working directory.
QString TTenroUtils::make_MonthFolder(const QString &root)
{
    QString folder = root;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder += get_SysYearAndMonthStr() + QLatin1Char('/');
    return QDir().mkpath(folder) ? folder : QString();
}

// Builds the month path anew for the message without creating it; an empty name reports the folder
// itself.
void TTenroUtils::tell_RecordNotSaved(const QString &root, const QString &name)
{
    const QString folder = QDir(root).filePath(get_SysYearAndMonthStr());
    tell_IfRecordNotSaved(name.isEmpty() ? folder : QDir(folder).filePath(name), false);
}

// Hands ok back unchanged, so a caller can report a failure and return the result in one
// expression.
bool TTenroUtils::tell_IfRecordNotSaved(const QString &path, bool ok)
{
    if (!ok)
        TTenroUserDirs::tell_SaveFailed(QStringLiteral("棋谱"), path);
    return ok;
}

namespace {
// The local static is built on first use, so setting the hook during static initialisation is
// possible whatever the order of the source files.
std::function<void(const QString &)> &recordSavedHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}
} // namespace

void TTenroUtils::tell_RecordSaved(const QString &path)
{
    if (recordSavedHook())
        recordSavedHook()(path);
}

// Replaces the previous hook; an empty function turns the notice off.
void TTenroUtils::set_RecordSavedHook(std::function<void(const QString &)> hook)
{
    recordSavedHook() = std::move(hook);
}

// The month has no leading zero, as in 2024-3, unlike get_SysNowDate. Padding it would make
// make_MonthFolder start a second folder for the same month.
QString TTenroUtils::get_SysYearAndMonthStr(const QDate &d)
{
    return QString::number(d.year()) + QLatin1Char('-') + QString::number(d.month());
}

QString TTenroUtils::get_NowTimeString()
{
    return get_NowTimeString(QTime::currentTime());
}

QString TTenroUtils::get_NowTimeString(const QTime &t)
{
    return twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute());
}

int32_t TTenroUtils::get_NowSec()
{
    return QTime::currentTime().second();
}

QString TTenroUtils::trimDtStr(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char(':'));
    return s;
}

QString TTenroUtils::get_ChineseResultCaption(float m)
{
    // A margin is a count of stones; anything that is no such number has no caption.
    if (m == 0.0f || !std::isfinite(m) || std::fabs(m) > 1.0e9f)
        return QString();
    const float wf = std::trunc(m);
    const float f = m - wf;
    const int64_t w = static_cast<int64_t>(wf);
    const QString whole = QString::number(w);
    const QString over = tenroText("MSG_GAMEOVERCHN");
    // The quarters are bands, not exact matches: a fraction from 0.25 up to 0.5 counts as 1/4, one
    // from 0.75 as 3/4.
    if (f < 0.25f)
        return whole + over;
    // A zero whole part is left out, so 0.25 starts directly with "1/4" while 3.25 starts with 3
    // and the joining text.
    if (f < 0.5f)
        return (w > 0 ? whole + tenroText("MSG_CHNRESPREOVER") : QString()) + QStringLiteral("1/4") + over;
    // With a whole number the half goes after the closing text; alone, it goes before.
    if (f < 0.75f)
        return w > 0 ? whole + over + tenroText("MSG_CHNRESHALF") : tenroText("MSG_CHNRESHALF") + over;
    return (w > 0 ? whole + tenroText("MSG_CHNRESPREOVER") : QString()) + QStringLiteral("3/4") + over;
}

// Gives 0 or 1 from the parity of the clock's second, so calls within the same second agree.
int32_t TTenroUtils::get_RandomInt()
{
    return get_NowSec() % 2;
}

int32_t TTenroUtils::get_BoolRandomInt()
{
    return get_NowSec() % 2;
}

// From 60 seconds on, whole minutes are shown and the rest is dropped: 150 gives 2.
QString TTenroUtils::get_LmtmCaption(int32_t seconds)
{
    if (seconds < 60)
        return tenroText("GAME_LMTMCAPS").replace(QLatin1String("%S1%"), QString::number(seconds), Qt::CaseInsensitive);
    // The minutes caption leaves its unit to a second place, shared with the Go record header.
    return tenroText("GAME_LMTMCAP")
        .replace(QLatin1String("%S1%"), QString::number(seconds / 60), Qt::CaseInsensitive)
        .replace(QLatin1String("%S2%"), tenroText("GAME_TIMEMINS"), Qt::CaseInsensitive);
}

// Uses full-width brackets and trims the inner text, whereas get_BlankParenStr uses ASCII brackets
// and keeps it as given.
QString TTenroUtils::get_ParenStr(const QString &inner)
{
    return QChar(0xFF08) + inner.trimmed() + QChar(0xFF09);
}

QString TTenroUtils::get_BlankParenStr(const QString &inner)
{
    return QStringLiteral(" ( ") + inner + QStringLiteral(" )");
}

QString TTenroUtils::get_ReGmQryTitle(int64_t rmid, const QString &roomWord)
{
    return tenroText("MSG_REGM") + QStringLiteral("( ") + QString::number(rmid) + QLatin1Char(' ') + roomWord
           + QStringLiteral(" )");
}

QString TTenroUtils::get_StdOffNote(int32_t used)
{
    // Leaving here at the limit keeps the remaining count below at 1 or more.
    if (used >= STDOFF_MAX)
        return tenroText("MSG_GMRMSTDOFFOVF");
    return tenroText("MSG_GMRMSTDOFF")
        .replace(QStringLiteral("%1%"), QString::number(STDOFF_MAX))
        .replace(QStringLiteral("%2%"), QString::number(STDOFF_MAX - used));
}

// The first call starts the clock, so a reading means something only when compared with another
// from the same run. Use it for intervals, not as a time of day.
int64_t TTenroUtils::get_SteadyMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
