/*
 * Defines the one logging category object that lcWallet() hands to its callers.
 */
#include "CWalletLog.h"

Q_LOGGING_CATEGORY(lcWallet, "tenro.wallet")
