# The contest-game and club-organised contest messages: any body under any of their received
# heads, decoded by the message classes through the dispatcher into a recording receiver.
tenro_fuzz_library(shared)
set(cntcsm_proto ${TENRO_SRC}/protocol)
file(GLOB cntcsm_models ${TENRO_SRC}/contests/CContestsLog.cpp ${TENRO_SRC}/contests/model/*.cpp
     ${TENRO_SRC}/contests/params/*.cpp ${TENRO_SRC}/clubs/model/*.cpp)
find_package(Qt6 REQUIRED COMPONENTS Network)
tenro_fuzz(fuzz_cntcsm
  SOURCES ${cntcsm_models} ${cntcsm_proto}/CTENROSEROBJ.cpp ${cntcsm_proto}/CTENROTRANSOBJ.cpp
          ${cntcsm_proto}/CTENROTRANSOBJ_Contests.cpp ${cntcsm_proto}/CTENROTRANSOBJ_Clubs.cpp
          ${cntcsm_proto}/CTENRONETTransActionRoot.cpp ${cntcsm_proto}/CTENRONETUtils.cpp
          ${cntcsm_proto}/CTENRONTAct_Login.cpp ${cntcsm_proto}/CProtocolLog.cpp ${cntcsm_proto}/CQXCntTrs.cpp
          ${cntcsm_proto}/CTENRONTAct_QXCntCsm.cpp
  INCLUDES ${cntcsm_proto} ${TENRO_SRC}/contests ${TENRO_SRC}/contests/model ${TENRO_SRC}/contests/params
           ${TENRO_SRC}/clubs/model
  LIBS tenro_shared Qt6::Network)
