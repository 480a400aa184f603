# The contest-game and club-organised contest messages: any body under any of their received
# heads, decoded by the message classes through the dispatcher into a recording receiver.
set(cntcsm_proto ${TENRO_SRC}/protocol)
find_package(Qt6 REQUIRED COMPONENTS Network)
tenro_fuzz(fuzz_cntcsm
  SOURCES ${cntcsm_proto}/CTENRONETTransActionRoot.cpp ${cntcsm_proto}/CTENRONETUtils.cpp
          ${cntcsm_proto}/CTENRONTAct_Login.cpp ${cntcsm_proto}/CProtocolLog.cpp ${cntcsm_proto}/CQXCntTrs.cpp
          ${cntcsm_proto}/CTENRONTAct_QXCntCsm.cpp
  LIBS fuzz_contest_records Qt6::Network)
