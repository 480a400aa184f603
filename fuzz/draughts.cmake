tenro_fuzz_library(shared)
tenro_fuzz_library(draughts/model)
tenro_fuzz(fuzz_pdn LIBS tenro_draughts_model)
