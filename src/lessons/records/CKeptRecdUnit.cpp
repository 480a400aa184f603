#include "CKeptRecdUnit.h"
#include "CTenroRecdUtils.h"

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
