/*
 * Defines the logging category through which the sound loader warns.
 */
#include "CAudioLog.h"

Q_LOGGING_CATEGORY(lcAudio, "tenro.audio")
