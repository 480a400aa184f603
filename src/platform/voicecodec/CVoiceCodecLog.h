#pragma once

#include <QLoggingCategory>

// Log category of the voice codecs ("tenro.voicecodec").
// Warnings show by default; QT_LOGGING_RULES="tenro.voicecodec.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcVoiceCodec)
