#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// The file of a finished lesson recording, held until it is written: a write that fails loses
// nothing, and the teacher can give another file until one is written or he leaves the room.
// Shared by the Go, Chinese-chess and chess lecture rooms, with the texts they show about it.
class TKeptRecdUnit
{
public:
    // Holds unit as the recording to write and writes it to path.
    bool keep_AndWrite(const QString &path, const QByteArray &unit, QString *errtxt = nullptr);
    // Writes what is held to path (another file after a failed write); false with the reason
    // when it could not, the unit then still held.
    bool write(const QString &path, QString *errtxt = nullptr);
    // Asks for another file, proposing the one that failed (ask returns the chosen file, empty for
    // none), and writes what is held there; a file that cannot be written either is told (tell)
    // and the recording stays held for the next try. True once written.
    bool save_Elsewhere(const std::function<QString(const QString &proposed)> &ask,
                        const std::function<void(const QString &text)> &tell);
    bool is_Kept() const { return !Unit.isEmpty(); }
    // The file last written or tried.
    QString path() const { return Path; }
    void clear() { Unit.clear(); }

    // The box for a recording that could not be written to path: names the file and offers
    // another (the reason goes to the log; the box speaks the player's language).
    static QString fail_Text(const QString &path, const QString &why);
    // The leave question: a recording running or waiting for its file is lost by leaving.
    static QString leave_Text(bool lost);

private:
    QString Path;
    QByteArray Unit;
};
