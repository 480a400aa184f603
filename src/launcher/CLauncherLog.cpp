/*
 * Defines the log category that the launcher's qCWarning calls write to.
 */
#include "CLauncherLog.h"

Q_LOGGING_CATEGORY(lcLauncher, "tenro.launcher")
