#include "CContestsLog.h"

Q_LOGGING_CATEGORY(lcContests, "tenro.contests")
