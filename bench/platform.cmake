tenro_bench(territory SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_territory.cpp LIBS tenro_territory)
tenro_bench(digest SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_digest.cpp LIBS tenro_reslib)
tenro_bench(voicecodec SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_voicecodec.cpp LIBS tenro_voicecodec)
target_include_directories(bench_voicecodec PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform/voicecodec)
