set(lesson_src ${TENRO_SRC}/lessons)
find_package(ZLIB REQUIRED)
tenro_fuzz(fuzz_lesson
  SOURCES ${lesson_src}/records/CTenroRecdUtils.cpp ${lesson_src}/records/CTenroRecdUtils_Replay.cpp
          ${lesson_src}/records/CTenroRecdUtils_ReplayXQ.cpp
          ${lesson_src}/voice/CTenroVoiceFrames.cpp ${TENRO_SRC}/protocol/CTENROSEROBJ.cpp
  INCLUDES ${lesson_src}/records ${lesson_src}/voice ${TENRO_SRC}/protocol ${TENRO_SRC}/platform/voicecodec
           ${TENRO_SRC}/shared
  LIBS tenro_shared ZLIB::ZLIB)
