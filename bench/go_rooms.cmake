tenro_bench(go_rooms WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/go_rooms_resume.cpp ${CMAKE_CURRENT_LIST_DIR}/go_rooms_boc.cpp LIBS tenro_go_rooms tenro_territory tenro_test_support)
