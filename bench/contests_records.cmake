# Contest records through the client's readers; the inputs are built by the stand-in's writers.
tenro_bench(contests_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/contests_records.cpp LIBS tenro_protocol tenro_standin)
