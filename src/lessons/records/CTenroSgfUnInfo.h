#pragma once
// The courseware and recording entries of the server's lists (TTenroSgfUnInfo, TTenroVidInfo)
// are filled by the message classes, which sit below this library: they live in the shared
// records header.
#include "CTenroSgfRecords.h"
