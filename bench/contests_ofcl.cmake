# The official contests' login summary through its message class, the handler and the contest
# model; the body is built by the stand-in's record writers.
tenro_bench(contests_ofcl SOURCES ${CMAKE_CURRENT_LIST_DIR}/contests_ofcl.cpp LIBS tenro_protocol tenro_standin)
