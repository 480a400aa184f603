tenro_fuzz_library(shared)
tenro_fuzz_library(cchess/model)
tenro_fuzz(fuzz_ccf LIBS tenro_cchess_model)
