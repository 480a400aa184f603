set(cc_src ${TENRO_SRC}/cchess)
set(cc_shared ${TENRO_SRC}/shared)
tenro_fuzz(fuzz_ccf
  SOURCES ${cc_src}/CKZCCQiPu.cpp ${cc_src}/CKZCCBoard.cpp ${cc_src}/CKZCCBoard_Rules.cpp ${cc_src}/CKZCCLogicDef.cpp
          ${cc_shared}/CTenroContext.cpp ${cc_shared}/CTenroUtils_Text.cpp ${cc_shared}/CTenroQiPuXml.cpp
  INCLUDES ${cc_src} ${cc_shared})
