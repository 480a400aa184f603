set(proto_src ${TENRO_SRC}/protocol)
tenro_fuzz_library(shared)
tenro_fuzz(fuzz_frame
  SOURCES ${proto_src}/CTENROSEROBJ.cpp
  INCLUDES ${proto_src}
  LIBS tenro_shared)
tenro_fuzz(fuzz_stream
  SOURCES ${proto_src}/CTENROSEROBJ.cpp ${proto_src}/CTenroNetRecvUtils.cpp ${proto_src}/CTenroNetRecvUtils.h
          ${proto_src}/CProtocolLog.cpp
  INCLUDES ${proto_src}
  LIBS tenro_shared)
