set(voicecodec_src ${TENRO_SRC}/platform/voicecodec)
tenro_fuzz(fuzz_ilbc
  SOURCES ${voicecodec_src}/CIlbcVoiceCodec.cpp ${voicecodec_src}/CIlbcEncoder.cpp
          ${voicecodec_src}/CIlbcDecoder.cpp ${voicecodec_src}/CIlbcEnhancer.cpp
          ${voicecodec_src}/CIlbcBitstream.cpp ${voicecodec_src}/CIlbcDsp.cpp
  INCLUDES ${voicecodec_src})
