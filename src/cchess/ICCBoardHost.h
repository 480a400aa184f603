#pragma once
#include <QByteArray>
#include <QCursor>
#include <cstdint>

// What a Chinese-chess board manager needs of the program around it: move sounds and the
// program's numbered cursors. The main window implements it; tests record the calls.
class ICCBoardHost
{
public:
    virtual ~ICCBoardHost() = default;
    // Plays a WAVE held in memory without waiting for it.
    virtual void play_CCSound(const QByteArray &wave) = 0;
    // The program's cursor of that number (3 over a point of the board, 5 elsewhere).
    virtual QCursor get_ProgCursor(int32_t num) const = 0;
};
