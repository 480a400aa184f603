# The club contest pairing tables' rules and the contact form's attribute lines, with the
# contest model compiled from its sources.
tenro_fuzz_library(shared)
file(GLOB csmtables_models ${TENRO_SRC}/contests/CContestsLog.cpp ${TENRO_SRC}/contests/model/*.cpp
     ${TENRO_SRC}/contests/params/*.cpp)
tenro_fuzz(fuzz_csmtables
  SOURCES ${csmtables_models} ${TENRO_SRC}/club_contests/CCsmVtbBoard.cpp ${TENRO_SRC}/club_contests/CCsmSubDlgRules.cpp
  INCLUDES ${TENRO_SRC}/contests ${TENRO_SRC}/contests/model ${TENRO_SRC}/contests/params ${TENRO_SRC}/club_contests
           ${TENRO_SRC}/protocol
  LIBS tenro_shared)
