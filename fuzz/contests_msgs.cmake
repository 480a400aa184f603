# The official contest messages through the dispatcher: the classes, their rows and the record
# readers they decode through, with the contest and club records compiled from their sources.
tenro_fuzz_library(shared)
set(qxcnt_proto ${TENRO_SRC}/protocol)
file(GLOB qxcnt_models ${TENRO_SRC}/contests/CContestsLog.cpp ${TENRO_SRC}/contests/model/*.cpp
     ${TENRO_SRC}/contests/params/*.cpp ${TENRO_SRC}/clubs/model/*.cpp)
file(GLOB qxcnt_msgs ${qxcnt_proto}/CTENRONTAct_QXCntOfcl*.cpp)
tenro_fuzz(fuzz_qxcnt
  SOURCES ${qxcnt_models} ${qxcnt_msgs} ${qxcnt_proto}/CQXCntTrs.cpp ${qxcnt_proto}/CTENROSEROBJ.cpp
          ${qxcnt_proto}/CTENROTRANSOBJ.cpp ${qxcnt_proto}/CTENROTRANSOBJ_Contests.cpp
          ${qxcnt_proto}/CTENROTRANSOBJ_Clubs.cpp ${qxcnt_proto}/CTENRONETTransActionRoot.cpp
          ${qxcnt_proto}/CTENRONETUtils.cpp ${qxcnt_proto}/CTENRONTAct_Login.cpp ${qxcnt_proto}/CProtocolLog.cpp
  INCLUDES ${qxcnt_proto} ${TENRO_SRC}/contests ${TENRO_SRC}/contests/model ${TENRO_SRC}/contests/params
           ${TENRO_SRC}/clubs/model
  LIBS tenro_shared)
