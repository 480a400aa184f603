tenro_bench(go SOURCES ${CMAKE_CURRENT_LIST_DIR}/go_board.cpp LIBS tenro_go_model)
