/*
 * Holds the single definition of the logging category that its header declares.
 */
#include "CHallLog.h"

Q_LOGGING_CATEGORY(lcHall, "tenro.hall")
