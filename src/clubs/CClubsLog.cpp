/*
 * Defines the lcClubs category function that the header only declares.
 */
#include "CClubsLog.h"

Q_LOGGING_CATEGORY(lcClubs, "tenro.clubs")
