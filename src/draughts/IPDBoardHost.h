#pragma once
#include "CKZPDQiPuSaver.h"

#include <QByteArray>
#include <QString>

// What a draughts board manager needs of the program around it: besides what a record needs to
// be saved (record folder, message boxes, save dialog), the move sounds, the open-file question
// and the user's id. The main window implements it; tests record the calls.
class IPDBoardHost : public IPDRecordHost
{
public:
    // Plays a WAVE held in memory without waiting for it.
    virtual void play_PDSound(const QByteArray &wave) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString ask_OpenFileName(const QString &filter, const QString &folder) = 0;
    virtual QString get_OwnUserId() const = 0;
};
