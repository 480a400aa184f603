tenro_bench(cchess_rooms WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/cchess_rooms_replay.cpp LIBS tenro_cchess_rooms tenro_test_support)
target_include_directories(bench_cchess_rooms PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
