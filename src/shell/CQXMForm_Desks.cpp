#include "CQXMForm.h"

// The desk of the game kind the client was started with, and the peripheries' desks. Each is
// made after the shared targets are wired (it may take some over) and freed before they are
// dropped.
void TQXMForm::wire_Desks(bool on)
{
    // Go desk

    // Chinese-chess desk

    // chess and draughts desks

    // wallet and shop desk

    // contest desk

    (void)on;
}
