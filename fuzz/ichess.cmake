set(ichess_src ${TENRO_SRC}/ichess/model)
set(ichess_shared ${TENRO_SRC}/shared)
tenro_fuzz(fuzz_ichess
  SOURCES ${ichess_src}/CKZICLogicDef.cpp ${ichess_src}/CKZICBoard.cpp ${ichess_src}/CKZICBoard_Setup.cpp
          ${ichess_src}/CKZICBoard_Rules.cpp ${ichess_src}/CKZICBoard_Pgn.cpp ${ichess_src}/CKZICQiPu.cpp
          ${ichess_src}/CKZICQiPu_Pgn.cpp
          ${ichess_shared}/CTenroContext.cpp ${ichess_shared}/CTenroUtils_Time.cpp ${ichess_shared}/CTenroUtils_Numbers.cpp
          ${ichess_shared}/CTenroStrUtils.cpp ${ichess_shared}/CTenroUserOBJ.cpp ${ichess_shared}/CKZHanvoLogicDef.cpp
          ${ichess_shared}/CTenroUtils_Money.cpp ${ichess_shared}/CTenroQiPuXml.cpp
  INCLUDES ${ichess_src} ${ichess_shared})
