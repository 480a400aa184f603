if(TARGET tenro_clubs)
  tenro_bench(clubs WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/clubs_settings.cpp LIBS tenro_clubs)
endif()
