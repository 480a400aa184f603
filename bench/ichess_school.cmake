tenro_bench(ichess_school SOURCES ${CMAKE_CURRENT_LIST_DIR}/ichess_school_voice.cpp LIBS tenro_ichess_rooms tenro_voicecodec Qt6::Network)
