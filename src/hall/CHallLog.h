#pragma once

#include <QLoggingCategory>

// Log category of the server list and saved accounts ("tenro.hall").
// Warnings show by default; QT_LOGGING_RULES="tenro.hall.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcHall)
