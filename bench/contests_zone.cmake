# The contest zone tab filled with a login's contests.
if(TARGET tenro_contests_zone)
  tenro_bench(contests_zone WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/contests_zone.cpp LIBS tenro_contests_zone)
endif()
