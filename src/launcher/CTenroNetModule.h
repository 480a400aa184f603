#pragma once
#include "ITenroNet.h"

// Loads TenroNet.so from the program's folder on first use (on the main thread). Where the module
// is missing or broken, the launcher still runs: its links fail as an unreachable server does and
// nothing listens for a second launcher.
class TTenroNetModule
{
public:
    static constexpr const char *FILE_NAME = "TenroNet.so";
    static ITenroNet &net();
};
