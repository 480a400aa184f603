/*
 * Defines the log category through which the shared code reports.
 */
#include "CSharedLog.h"

Q_LOGGING_CATEGORY(lcShared, "tenro.shared")
