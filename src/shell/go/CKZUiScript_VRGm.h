#pragma once
#include <QString>

class TFrameVRGmRoomBase;

namespace uiscriptvrgm {
// The relayed-game console's commands every game's script shares: fill, memo, result, keep and
// delete; false for any other command. tag names the game's commands in what is printed.
bool run_Console(TFrameVRGmRoomBase *r, const char *tag, const QString &sub, const QString &rest);
} // namespace uiscriptvrgm
