#pragma once

#include <QLoggingCategory>

// Log category of the contest model ("tenro.contests").
// Warnings show by default; QT_LOGGING_RULES="tenro.contests.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcContests)
