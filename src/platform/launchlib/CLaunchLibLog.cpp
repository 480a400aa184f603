/*
 * The one definition behind the lcLaunchLib declaration, shared by sources that log to it.
 */
#include "CLaunchLibLog.h"

Q_LOGGING_CATEGORY(lcLaunchLib, "tenro.launchlib")
