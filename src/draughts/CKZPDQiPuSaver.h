#pragma once
#include <QString>

class TKZPDQiPu;

// What saving a draughts record needs of the main window: the record folder, message boxes and
// the save dialog.
class IPDRecordHost
{
public:
    virtual ~IPDRecordHost() = default;
    virtual QString get_QiPuRtPath_PD() const = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // 1 for yes; any other answer refuses.
    virtual int Show_KZFMsgDlg_UsSure(const QString &text, int seconds) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                     const QString &proposed) = 0;
};

// Where a draughts record is saved: the month folder of the record folder (a finished game of
// one's own, under a name no file has yet), or the file the player picks (an existing one
// replaced only on a yes). The record itself only writes to a path.
class TKZPDQiPuSaver
{
public:
    static bool do_SaveQP_SelfGm(TKZPDQiPu &rec, IPDRecordHost *host);
    static bool do_SaveQP_ToFile(TKZPDQiPu &rec, IPDRecordHost *host);
};
