tenro_bench(lessons WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/lessons_replay.cpp LIBS tenro_lessons_boards tenro_test_support)
