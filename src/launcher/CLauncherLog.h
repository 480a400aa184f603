#pragma once

#include <QLoggingCategory>

// Log category of the launcher ("tenro.launcher").
// Warnings show by default; QT_LOGGING_RULES="tenro.launcher.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcLauncher)
