/*
 * Defines the log category that the header declares for the draughts code.
 */
#include "CDraughtsLog.h"

Q_LOGGING_CATEGORY(lcDraughts, "tenro.draughts")
