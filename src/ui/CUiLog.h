#pragma once

#include <QLoggingCategory>

// Log category of the resources, skinned forms and controls ("tenro.ui").
// Warnings show by default; QT_LOGGING_RULES="tenro.ui.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
