#pragma once

#include <QLoggingCategory>

// Log category of international chess ("tenro.ichess").
// Warnings show by default; QT_LOGGING_RULES="tenro.ichess.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcIChess)
