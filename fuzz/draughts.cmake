set(pd_src ${TENRO_SRC}/draughts)
set(pd_shared ${TENRO_SRC}/shared)
tenro_fuzz(fuzz_pdn
  SOURCES ${pd_src}/CKZPDLogicDef.cpp ${pd_src}/CKZPDLogicDef_Pdn.cpp ${pd_src}/CKZPDQiPu.cpp
          ${pd_src}/CKZPDHistory.cpp ${pd_src}/CKZPDBoard.cpp
          ${pd_shared}/CTenroStrUtils.cpp ${pd_shared}/CTenroContext.cpp ${pd_shared}/CSQXQPListInfo.cpp
          ${pd_shared}/CTenroUserOBJ.cpp ${pd_shared}/CTenroUtils_Time.cpp ${pd_shared}/CTenroUtils_Numbers.cpp
          ${pd_shared}/CKZHanvoLogicDef.cpp ${pd_shared}/CTenroUtils_Money.cpp
  INCLUDES ${pd_src} ${pd_shared})
