#pragma once
#include <QByteArray>
#include <QString>

// The file of a finished lesson recording, held until it is written: a write that fails loses
// nothing, and the teacher can give another file. Shared by the Go, Chinese-chess and chess
// school rooms.
class TKeptRecdUnit
{
public:
    // Holds unit as the recording to write and writes it to path.
    bool keep_AndWrite(const QString &path, const QByteArray &unit, QString *errtxt = nullptr);
    // Writes what is held to path (another file after a failed write); false with the reason
    // when it could not, the unit then still held.
    bool write(const QString &path, QString *errtxt = nullptr);
    bool is_Kept() const { return !Unit.isEmpty(); }
    // The file last written or tried.
    QString path() const { return Path; }
    void clear() { Unit.clear(); }

private:
    QString Path;
    QByteArray Unit;
};
