#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// The one login that earlier clients remembered in "atuswd.dat" (in the folder given, the user's
// configuration folder): fields joined by CR, UTF-8, every byte after the first scrambled with a
// fixed value.
namespace CKZAtUsPwdFile {
QString file_Path(const QString &rootPath);
QByteArray scramble(const QByteArray &bytes); // its own inverse
// Fields of the file; false when it is missing or unreadable.
bool read_Fields(const QString &rootPath, QStringList &fields);

// Missing file: empty name and password, isid false.
void auto_GetUsPwd(const QString &rootPath, bool &isid, QString &usname, QString &uspwd);
// idctmk: field 2 as a number, else 2.
void auto_GetUsPwd(const QString &rootPath, QString &usname, QString &uspwd, int32_t &idctmk);
// Replace the file; false when it could not be written (the old file then stays whole).
bool auto_SaveUsPwd(const QString &rootPath, bool isid, const QString &usname, const QString &uspwd);
bool auto_SaveUsPwd(const QString &rootPath, const QString &usname, const QString &uspwd, int32_t idctmk);
} // namespace CKZAtUsPwdFile
