#include "CIChessLog.h"

Q_LOGGING_CATEGORY(lcIChess, "tenro.ichess")
