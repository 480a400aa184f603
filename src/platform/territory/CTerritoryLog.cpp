/*
 * Defines the log category to which the territory judge writes its warnings.
 */
#include "CTerritoryLog.h"

Q_LOGGING_CATEGORY(lcTerritory, "tenro.territory")
