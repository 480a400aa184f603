# The club contest pairing tables' rules and the contact form's attribute lines.
tenro_fuzz(fuzz_csmtables
  SOURCES ${TENRO_SRC}/club_contests/CCsmVtbBoard.cpp ${TENRO_SRC}/club_contests/CCsmSubDlgRules.cpp
  INCLUDES ${TENRO_SRC}/club_contests
  LIBS fuzz_contest_records)
