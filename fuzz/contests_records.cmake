# The contest and club record readers: any value read by any reader. The readers need the
# contest and club records, compiled here from their sources (their libraries bring widgets).
tenro_fuzz_library(shared)
set(cntrec_proto ${TENRO_SRC}/protocol)
file(GLOB cntrec_models ${TENRO_SRC}/contests/CContestsLog.cpp ${TENRO_SRC}/contests/model/*.cpp
     ${TENRO_SRC}/contests/params/*.cpp ${TENRO_SRC}/clubs/model/*.cpp)
tenro_fuzz(fuzz_cntrec
  SOURCES ${cntrec_models} ${cntrec_proto}/CTENROSEROBJ.cpp ${cntrec_proto}/CTENROTRANSOBJ.cpp
          ${cntrec_proto}/CTENROTRANSOBJ_Contests.cpp ${cntrec_proto}/CTENROTRANSOBJ_Clubs.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/../tools/standin/CStandinCntRecords.cpp
  INCLUDES ${cntrec_proto} ${TENRO_SRC}/contests ${TENRO_SRC}/contests/model ${TENRO_SRC}/contests/params
           ${TENRO_SRC}/clubs/model ${CMAKE_CURRENT_SOURCE_DIR}/../tools/standin
  LIBS tenro_shared)
