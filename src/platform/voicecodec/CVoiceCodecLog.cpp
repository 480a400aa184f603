#include "CVoiceCodecLog.h"

Q_LOGGING_CATEGORY(lcVoiceCodec, "tenro.voicecodec")
