tenro_bench(protocol SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/protocol_framing.cpp ${CMAKE_CURRENT_SOURCE_DIR}/protocol_trade.cpp LIBS tenro_protocol)
