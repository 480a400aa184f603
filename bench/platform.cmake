tenro_bench(territory SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_territory.cpp LIBS tenro_territory)
tenro_bench(digest SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_digest.cpp LIBS tenro_reslib)
