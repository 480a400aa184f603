#pragma once

#include <QLoggingCategory>

// Log category of the clubs and mail ("tenro.clubs").
// Warnings show by default; QT_LOGGING_RULES="tenro.clubs.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcClubs)
