#pragma once
#include <QByteArray>
#include <cstdint>

class QWidget;

// What an international-chess board needs of the program around it: piece sounds and the
// promotion question. The main window implements it; tests record the calls.
class IICBoardHost
{
public:
    virtual ~IICBoardHost() = default;

    // Plays a WAVE held in memory without waiting for it.
    virtual void play_ICSound(const QByteArray &wave) = 0;

    // Asks the full-screen contest window of the room for the promotion piece of a pawn of
    // colour col. False when the room has no such window; may throw, the caller then asks
    // with the dialog.
    virtual bool ask_FullScrPawnChange(int32_t roomId, int32_t col, int32_t &type) = 0;

    // Shows the modal promotion dialog over owner and returns the chosen piece type
    // (2 queen, 3 bishop, 4 knight, 5 rook).
    virtual int32_t ask_DlgPawnChange(QWidget *owner, int32_t col) = 0;

    // Closes the promotion question standing open (its game ended or gave way to another): the
    // asking board reads the close as no move.
    virtual void end_PawnChange() = 0;
};
