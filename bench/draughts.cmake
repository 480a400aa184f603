tenro_bench(draughts SOURCES ${CMAKE_CURRENT_LIST_DIR}/draughts_perft.cpp LIBS tenro_draughts_model)
