#pragma once
#include <QByteArray>
#include <QString>

// What a draughts board manager needs of the program around it: move sounds, the record folder,
// the open-file question and message boxes of the main window, and the user's id. The main window
// implements it; tests record the calls.
class IPDBoardHost
{
public:
    virtual ~IPDBoardHost() = default;

    // Plays a WAVE held in memory without waiting for it.
    virtual void play_PDSound(const QByteArray &wave) = 0;
    // The modal message box of the main window.
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // The draughts record folder, created when missing.
    virtual QString get_QiPuRtPath_PD() = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString ask_OpenFileName(const QString &filter, const QString &folder) = 0;
    virtual QString get_OwnUserId() const = 0;
};
