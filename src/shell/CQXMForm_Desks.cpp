#include "CQXMForm.h"

#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"

// The desk of the game kind the client was started with, and the peripheries' desks. Each is
// made after the shared targets are wired (it may take some over) and freed before they are
// dropped.
void TQXMForm::wire_Desks(bool on)
{
    // Go desk

    // Chinese-chess desk

    // chess and draughts desks
    if (on && PT_GM_TYPE == 2) {
        if (!m_IChsDesk)
            m_IChsDesk = std::make_unique<TQXMIChsDesk>(*this);
    } else {
        m_IChsDesk.reset();
    }
    if (on && PT_GM_TYPE == 3) {
        if (!m_PDDesk)
            m_PDDesk = std::make_unique<TQXMPDDesk>(*this);
    } else {
        m_PDDesk.reset();
    }

    // wallet and shop desk

    // contest desk

    (void)on;
}
