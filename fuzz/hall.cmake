set(hall_src ${TENRO_SRC}/hall)
tenro_fuzz(fuzz_qxqp
  SOURCES ${hall_src}/CKZUsActMng.cpp ${TENRO_SRC}/shared/CTenroStrUtils.cpp
  INCLUDES ${hall_src} ${TENRO_SRC}/shared)
