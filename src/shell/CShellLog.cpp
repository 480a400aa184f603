/*
 * Holds the single definition of the log category its header declares.
 */
#include "CShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "tenro.shell")
