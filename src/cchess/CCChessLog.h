#pragma once

#include <QLoggingCategory>

// Log category of Chinese chess ("tenro.cchess").
// Warnings show by default; QT_LOGGING_RULES="tenro.cchess.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcCChess)
