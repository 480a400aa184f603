/*
 * Holds one built recording until a file takes it. keep_AndWrite stores the unit and tries at
 * once, and save_Elsewhere asks for another path and goes through the same write. A failed write
 * leaves Unit filled, so a filled Unit means a recording still waiting.
 */
#include "CKeptRecdUnit.h"
#include "CLessonsLog.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"

#include <QDir>

bool TKeptRecdUnit::keep_AndWrite(const QString &path, const QByteArray &unit, QString *errtxt)
{
    Unit = unit;
    Path = path;
    if (Unit.isEmpty()) {
        if (errtxt)
            *errtxt = QStringLiteral("the recording could not be built");
        return false;
    }
    return write(path, errtxt);
}

bool TKeptRecdUnit::write(const QString &path, QString *errtxt)
{
    if (Unit.isEmpty() || path.isEmpty())
        return false;
    // Set before the attempt, so that after a failure save_Elsewhere proposes the path that
    // failed.
    Path = path;
    QString why;
    if (!TTenroRecdUtils::save_RecdFile(path, Unit, &why)) {
        if (errtxt)
            *errtxt = why.isEmpty() ? QStringLiteral("the file could not be written") : why;
        return false;
    }
    Unit.clear();
    return true;
}

bool TKeptRecdUnit::save_Elsewhere(const std::function<QString(const QString &)> &ask,
                                   const std::function<void(const QString &)> &tell)
{
    if (Unit.isEmpty())
        return false;
    const QString other = ask(Path);
    // ask is the caller's code and may clear the unit before it returns, hence the second look.
    if (other.isEmpty() || Unit.isEmpty())
        return false;
    QString why;
    if (write(other, &why))
        return true;
    tell(fail_Text(other, why));
    return false;
}

QString TKeptRecdUnit::fail_Text(const QString &path, const QString &why)
{
    qCWarning(lcLessons).noquote() << "lesson recording not written to" << path << ":" << why;
    // arg() would leave the closing % of %1% standing.
    return tenroText("ERR_RECSAVE").replace(QStringLiteral("%1%"), QDir::toNativeSeparators(path));
}

QString TKeptRecdUnit::leave_Text(bool lost)
{
    return tenroText(lost ? "MSG_CTVCD_NT2" : "MSG_CTVCD_NT3");
}
