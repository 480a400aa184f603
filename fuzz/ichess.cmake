tenro_fuzz_library(shared)
tenro_fuzz_library(ichess/model)
tenro_fuzz(fuzz_ichess LIBS tenro_ichess_model)
