#pragma once

#include <QIcon>

// The export menus' own 24-pixel pictures of the organiser's windows: 0 spreadsheet, 1 text file.
class TCsmDtOutIcons
{
public:
    static QIcon icon(int idx);
};
