#pragma once

#include <QLoggingCategory>

// Log category of the game client's main window and start-up ("tenro.shell").
// Warnings show by default; QT_LOGGING_RULES="tenro.shell.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcShell)
