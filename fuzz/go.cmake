tenro_fuzz_library(shared)
tenro_fuzz_library(go/model)
tenro_fuzz(fuzz_sgf LIBS tenro_go_model)
