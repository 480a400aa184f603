set(lesson_src ${TENRO_SRC}/lessons/records)
find_package(ZLIB REQUIRED)
tenro_fuzz(fuzz_lesson
  SOURCES ${lesson_src}/CTenroRecdUtils.cpp ${lesson_src}/CTenroRecdUtils_Replay.cpp
          ${TENRO_SRC}/protocol/CTENROSEROBJ.cpp
  INCLUDES ${lesson_src} ${TENRO_SRC}/protocol ${TENRO_SRC}/platform/voicecodec ${TENRO_SRC}/shared
  LIBS ZLIB::ZLIB)
