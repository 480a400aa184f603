# The draughts message family: arbitrary bodies under every received head, decoded and handed
# to a receiver that records the calls. The decoding needs the wire values and the rows only.
set(pd_net_src ${TENRO_SRC}/draughts/net)
tenro_fuzz_library(shared)
tenro_fuzz(fuzz_pd_msg
  SOURCES ${pd_net_src}/CKZPDMsgCodec.cpp ${pd_net_src}/CKZNetTRANSOBJPD.cpp ${TENRO_SRC}/draughts/CKZPDGmRuleIf.cpp
          ${TENRO_SRC}/draughts/CDraughtsLog.cpp ${TENRO_SRC}/protocol/CTENROSEROBJ.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../tests/draughts/net/CPDRecRecv.cpp
  INCLUDES ${pd_net_src} ${TENRO_SRC}/draughts ${TENRO_SRC}/protocol ${CMAKE_CURRENT_SOURCE_DIR}/../tests/draughts/net
  LIBS tenro_shared)
