#pragma once

#include <QLoggingCategory>

// Log category of the launch library ("tenro.launchlib").
// Warnings show by default; QT_LOGGING_RULES="tenro.launchlib.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcLaunchLib)
