#pragma once

#include <QLoggingCategory>

// Log category of the Go rooms, boards and messages ("tenro.go").
// Warnings show by default; QT_LOGGING_RULES="tenro.go.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcGo)
