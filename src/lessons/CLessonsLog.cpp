#include "CLessonsLog.h"

Q_LOGGING_CATEGORY(lcLessons, "tenro.lessons")
