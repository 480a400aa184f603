# The contest and club record readers: any value read by any reader.
tenro_fuzz(fuzz_cntrec
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/../tools/standin/CStandinCntRecords.cpp
  INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/../tools/standin
  LIBS fuzz_contest_records)
