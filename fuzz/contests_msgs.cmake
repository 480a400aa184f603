# The official contest messages through the dispatcher: the classes, their rows and the record
# readers they decode through.
set(qxcnt_proto ${TENRO_SRC}/protocol)
file(GLOB qxcnt_msgs ${qxcnt_proto}/CTENRONTAct_QXCntOfcl*.cpp)
tenro_fuzz(fuzz_qxcnt
  SOURCES ${qxcnt_msgs} ${qxcnt_proto}/CQXCntTrs.cpp ${qxcnt_proto}/CTENRONETTransActionRoot.cpp
          ${qxcnt_proto}/CTENRONETUtils.cpp ${qxcnt_proto}/CTENRONTAct_Login.cpp ${qxcnt_proto}/CProtocolLog.cpp
  LIBS fuzz_contest_records)
