set(go_src ${TENRO_SRC}/go)
set(go_shared ${TENRO_SRC}/shared)
tenro_fuzz(fuzz_sgf
  SOURCES ${go_src}/CTenroSGFInfo.cpp ${go_src}/CTenroSGFInfo_Read.cpp ${go_src}/CTenroSGFInfo_Captions.cpp
          ${go_shared}/CTenroContext.cpp ${go_shared}/CTenroUtils_Time.cpp ${go_shared}/CTenroUtils_Numbers.cpp
  INCLUDES ${go_src} ${go_shared})
