#pragma once

#include <QLoggingCategory>

// Log category of the wallet, props and bets ("tenro.wallet").
// Warnings show by default; QT_LOGGING_RULES="tenro.wallet.debug=true" turns on its debug output.
Q_DECLARE_LOGGING_CATEGORY(lcWallet)
