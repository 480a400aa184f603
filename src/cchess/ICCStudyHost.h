#pragma once
#include <QString>
#include <cstdint>

// What the Chinese-chess study board needs of the main window: where step notes are shown (the
// record viewer room for room -202, else the open study dialog) and its message box.
class ICCStudyHost
{
public:
    virtual ~ICCStudyHost() = default;
    virtual void show_StudyNote(int32_t roomId, const QString &text) = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
};
