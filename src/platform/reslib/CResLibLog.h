#pragma once

#include <QLoggingCategory>

// Log category of the resource libraries ("tenro.reslib").
// Warnings show by default; QT_LOGGING_RULES="tenro.reslib.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcResLib)
