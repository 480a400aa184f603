#include "CKZAtUsPwdFile.h"
#include "CTenroSaveFile.h"

#include <QFile>
#include <QStringList>

namespace CKZAtUsPwdFile {
namespace {
const char SCRAMBLE = char(0x5A);
const QString MARKER = QStringLiteral("TNRATUS2");
// Far larger than any name and password; a bigger file is not ours.
const qint64 MAX_FILE = 64 * 1024;

bool write_Fields(const QString &rootPath, const QStringList &fields)
{
    // A CR inside a field would shift every later field when read back.
    for (const QString &v : fields)
        if (v.contains(QChar(13)))
            return false;
    return TTenroSaveFile::write_Whole(file_Path(rootPath), scramble(fields.join(QChar(13)).toUtf8()));
}
} // namespace

QString file_Path(const QString &rootPath)
{
    return rootPath + QStringLiteral("atuswd.dat");
}

QByteArray scramble(const QByteArray &bytes)
{
    QByteArray out = bytes;
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = char(out[i] ^ SCRAMBLE);
    return out;
}

bool read_Fields(const QString &rootPath, QStringList &fields)
{
    fields.clear();
    QFile f(file_Path(rootPath));
    if (!f.open(QIODevice::ReadOnly) || f.size() > MAX_FILE)
        return false;
    const QString text = QString::fromUtf8(scramble(f.readAll()));
    if (!text.isEmpty())
        fields = text.split(QChar(13));
    return true;
}

void auto_GetUsPwd(const QString &rootPath, bool &isid, QString &usname, QString &uspwd)
{
    isid = false;
    usname.clear();
    uspwd.clear();
    QStringList fl;
    if (!read_Fields(rootPath, fl))
        return;
    isid = true;
    if (fl.size() >= 4) {
        if (fl.at(0) == MARKER) {
            isid = fl.at(1) == QLatin1String("1");
            usname = fl.at(2);
            uspwd = fl.at(3);
        }
        return;
    }
    usname = fl.value(0);
    uspwd = fl.value(1);
}

void auto_GetUsPwd(const QString &rootPath, QString &usname, QString &uspwd, int32_t &idctmk)
{
    usname.clear();
    uspwd.clear();
    idctmk = 2;
    QStringList fl;
    if (!read_Fields(rootPath, fl))
        return;
    if (fl.size() >= 4) {
        if (fl.at(0) == MARKER) {
            bool ok = false;
            const int v = fl.at(1).toInt(&ok);
            if (ok)
                idctmk = v;
            usname = fl.at(2);
            uspwd = fl.at(3);
        }
        return;
    }
    usname = fl.value(0);
    uspwd = fl.value(1);
}

bool auto_SaveUsPwd(const QString &rootPath, bool isid, const QString &usname, const QString &uspwd)
{
    return write_Fields(rootPath, {MARKER, isid ? QStringLiteral("1") : QStringLiteral("2"), usname, uspwd});
}

bool auto_SaveUsPwd(const QString &rootPath, const QString &usname, const QString &uspwd, int32_t idctmk)
{
    return write_Fields(rootPath, {MARKER, QString::number(idctmk), usname, uspwd});
}
} // namespace CKZAtUsPwdFile
