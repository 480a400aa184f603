/*
 * Defines the one category object behind lcProtocol(), shared by its users.
 */
#include "CProtocolLog.h"

Q_LOGGING_CATEGORY(lcProtocol, "tenro.protocol")
