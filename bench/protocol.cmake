tenro_bench(protocol SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/protocol_framing.cpp LIBS tenro_protocol)
