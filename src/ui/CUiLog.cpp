/*
 * Defines the single lcUi category object that the header declares.
 */
#include "CUiLog.h"

Q_LOGGING_CATEGORY(lcUi, "tenro.ui")
