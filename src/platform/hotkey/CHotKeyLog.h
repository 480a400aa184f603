#pragma once

#include <QLoggingCategory>

// Log category of the global hot key ("tenro.hotkey").
// Warnings show by default; QT_LOGGING_RULES="tenro.hotkey.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcHotKey)
