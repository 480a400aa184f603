/*
 * Defines the log category that the Chinese chess code writes to.
 */
#include "CCChessLog.h"

Q_LOGGING_CATEGORY(lcCChess, "tenro.cchess")
