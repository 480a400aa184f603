set(reslib_src ${TENRO_SRC}/platform/reslib)
tenro_fuzz(fuzz_reslib
  SOURCES ${reslib_src}/CTenroResLib.cpp ${reslib_src}/CTenroSha256.cpp
  INCLUDES ${reslib_src})
