tenro_bench(ichess SOURCES ${CMAKE_CURRENT_LIST_DIR}/ichess_perft.cpp LIBS tenro_ichess_model)
