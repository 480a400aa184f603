#pragma once
#include <QString>
#include <cstdint>

class TKZICQiPu;

// What saving a record needs of the main window: the record folder, message boxes and the save
// dialog.
class IICRecordHost
{
public:
    virtual ~IICRecordHost() = default;
    virtual QString get_QiPuRtPath_IChs() const = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // 1 for yes.
    virtual int32_t Show_KZFMsgDlg_UsSure(const QString &text, int32_t seconds) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                     const QString &proposed) = 0;
};

// Where an international-chess record is saved: the month folder of the record folder, or the
// file the player picks (as a record or as PGN). The record itself only writes to a path.
class TKZICQiPuSaver
{
public:
    // Written to a temporary file and renamed; false when nothing was written.
    static bool saveToFile(const TKZICQiPu &rec, IICRecordHost *host);
    static bool saveToFileByNODate(const TKZICQiPu &rec, IICRecordHost *host);
    static bool saveToFile_AllFmt(const TKZICQiPu &rec, IICRecordHost *host);
};
