#include "CQXMForm.h"
#include "CQXMWalletDesk.h"
#include "CQXPropsTMnger.h"

// The desk of the game kind the client was started with, and the peripheries' desks. Each is
// made after the shared targets are wired (it may take some over) and freed before they are
// dropped.
void TQXMForm::wire_Desks(bool on)
{
    // Go desk

    // Chinese-chess desk

    // chess and draughts desks

    // wallet and shop desk
    if (on && !m_WalletDesk) {
        m_WalletDesk = std::make_unique<TQXMWalletDesk>(*this);
        connect(this, &TQXMForm::sig_LoadFinished, m_WalletDesk.get(), [d = m_WalletDesk.get()](bool ok) {
            if (ok)
                d->on_Loaded();
        });
    } else if (!on && m_WalletDesk) {
        if (Props_Dic)
            Props_Dic->set_Host(nullptr);
        m_WalletDesk.reset();
    }

    // contest desk

    (void)on;
}
