tenro_bench(protocol SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/protocol_framing.cpp ${CMAKE_CURRENT_SOURCE_DIR}/protocol_trade.cpp LIBS tenro_protocol)
# The chess family's largest snapshot.
target_sources(bench_protocol PRIVATE ${CMAKE_CURRENT_LIST_DIR}/protocol_ichess.cpp)
target_link_libraries(bench_protocol PRIVATE tenro_ichess_net)
target_sources(bench_protocol PRIVATE ${CMAKE_CURRENT_LIST_DIR}/protocol_club.cpp)
