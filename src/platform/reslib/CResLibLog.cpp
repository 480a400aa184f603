/*
 * The one definition behind the lcResLib declaration; including the header only declares it.
 */
#include "CResLibLog.h"

Q_LOGGING_CATEGORY(lcResLib, "tenro.reslib")
