#pragma once

#include <QLoggingCategory>

// Log category of the wire codec, framing and dispatcher ("tenro.protocol").
// Warnings show by default; QT_LOGGING_RULES="tenro.protocol.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
