# The chess message family: arbitrary bodies under every received pair, decoded and handed to
# a receiver that records the calls. The decoding needs the wire values and the rows only.
set(ichs_net_src ${TENRO_SRC}/ichess/net)
tenro_fuzz_library(shared)
tenro_fuzz_library(ichess/model)
tenro_fuzz(fuzz_ichs_msg
  SOURCES ${ichs_net_src}/CKZIChsMsgCodec.cpp ${ichs_net_src}/CKZIChsMsgTable.cpp ${ichs_net_src}/CIChsNetLog.cpp
          ${TENRO_SRC}/protocol/CTENROSEROBJ.cpp ${CMAKE_CURRENT_SOURCE_DIR}/../tests/ichess/net/CICRecRelays.cpp
  INCLUDES ${ichs_net_src} ${TENRO_SRC}/protocol ${CMAKE_CURRENT_SOURCE_DIR}/../tests/ichess/net
           ${CMAKE_CURRENT_SOURCE_DIR}/../tests/support
  LIBS tenro_ichess_model tenro_shared)
