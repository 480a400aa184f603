# The club contest state reply through its message class.
tenro_bench(protocol_cntcsm SOURCES ${CMAKE_CURRENT_LIST_DIR}/protocol_cntcsm.cpp LIBS tenro_protocol tenro_standin)
