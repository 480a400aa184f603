#pragma once

#include <QString>

// Where a converted recording goes: the window layer answers with the save-file dialog.
class IRecdSaveTarget
{
public:
    virtual ~IRecdSaveTarget() = default;
    // The chosen file for the dialog filter given, or an empty text when the user cancelled.
    virtual QString ask_SavePath(const QString &filter) = 0;
};
