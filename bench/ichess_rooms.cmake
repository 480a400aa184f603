tenro_bench(ichess_rooms WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/ichess_rooms_replay.cpp LIBS tenro_ichess_rooms tenro_test_support)
target_include_directories(bench_ichess_rooms PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
