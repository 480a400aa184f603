#pragma once

#include <QLoggingCategory>
#include <exception>

// Log category of the shared records and helpers ("tenro.shared").
// Warnings show by default; QT_LOGGING_RULES="tenro.shared.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcShared)

// The text of the exception being handled, for a catch (...) block's log line; call it only
// inside a catch block.
inline const char *tenro_ErrWhat() noexcept
{
    try {
        throw;
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}
