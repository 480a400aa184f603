set(hall_src ${TENRO_SRC}/hall)
tenro_fuzz_library(shared)
tenro_fuzz(fuzz_qxqp
  SOURCES ${hall_src}/CKZUsActMng.cpp
  INCLUDES ${hall_src}
  LIBS tenro_shared)
