/*
 * Defines the one logging category that the Go code shares.
 */
#include "CGoLog.h"

Q_LOGGING_CATEGORY(lcGo, "tenro.go")
