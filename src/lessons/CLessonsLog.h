#pragma once

#include <QLoggingCategory>

// Log category of the lesson recordings and voice ("tenro.lessons").
// Warnings show by default; QT_LOGGING_RULES="tenro.lessons.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcLessons)
