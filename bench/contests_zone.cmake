# The contest zone tab filled with a login's contests.
if(TARGET tenro_contests_zone)
  tenro_bench(contests_zone OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/contests_zone.cpp LIBS tenro_contests_zone)
endif()
