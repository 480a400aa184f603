if(TARGET tenro_hall_frame)
  tenro_bench(hall WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/hall_lists.cpp LIBS tenro_hall_frame)
endif()
