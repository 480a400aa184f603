#pragma once

#include <QLoggingCategory>

// Log category of draughts ("tenro.draughts").
// Warnings show by default; QT_LOGGING_RULES="tenro.draughts.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcDraughts)
