#include "CQXMForm.h"
#include "CQXMGoDesk.h"

// The desk of the game kind the client was started with, and the peripheries' desks. Each is
// made after the shared targets are wired (it may take some over) and freed before they are
// dropped.
void TQXMForm::wire_Desks(bool on)
{
    // Go desk
    m_GoDesk.reset();
    if (on && PT_GM_TYPE == 0)
        m_GoDesk = std::make_unique<TQXMGoDesk>(*this);

    // Chinese-chess desk

    // chess and draughts desks

    // wallet and shop desk

    // contest desk

    (void)on;
}
