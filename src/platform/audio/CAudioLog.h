#pragma once

#include <QLoggingCategory>

// Log category of the sound output ("tenro.audio").
// Warnings show by default; QT_LOGGING_RULES="tenro.audio.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
