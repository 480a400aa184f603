#pragma once
#include <QString>

class TTenroSGFInfo;

// What saving a record needs of the main window: the record folder, a message box and the save
// dialog.
class IGoRecordHost
{
public:
    virtual ~IGoRecordHost() = default;
    virtual QString get_QiPuRtPath_Go() const = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                     const QString &proposed) = 0;
};

// Where a Go record is saved: the month folder of the record folder, or the file the player
// picks. The record itself only writes to a path.
class TTenroSGFSaver
{
public:
    // Written to a temporary file and renamed; false when nothing was written.
    static bool saveToFile(const TTenroSGFInfo &rec, IGoRecordHost *host);
    static bool saveToFileByNODate(const TTenroSGFInfo &rec, IGoRecordHost *host);
    // The name the save dialog proposes, without the extension: black(level)vs white(level) and
    // the date, with nothing in it that leaves the folder.
    static QString proposed_Name(const TTenroSGFInfo &rec);
};
