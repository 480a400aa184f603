#pragma once

#include <QLoggingCategory>

// Log category of the territory judgement ("tenro.territory").
// Warnings show by default; QT_LOGGING_RULES="tenro.territory.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcTerritory)
