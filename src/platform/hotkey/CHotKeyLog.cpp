/*
 * The one definition behind the lcHotKey declaration; a second would not link.
 */
#include "CHotKeyLog.h"

Q_LOGGING_CATEGORY(lcHotKey, "tenro.hotkey")
