#include "CQXMForm.h"
#include "CQXMWalletDesk.h"
#include "CQXPropsTMnger.h"

#include "CKZQXCntGmMng.h"
#include "CQXMCChsDesk.h"
#include "CQXMCntDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMHallDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMClubDesk.h"
#include "CQXMMailDesk.h"
#include "CKZShellTradeLinks.h"
#include "CQXMLessonDesk.h"
#include "CQXMPDDesk.h"

// The desk of the game kind the client was started with, and the peripheries' desks. Each is
// made after the shared targets are wired (it may take some over) and freed before they are
// dropped. The game kind is known only once the client starts (do_Set_GmTp), so this runs again
// then: each block makes its desk once.
void TQXMForm::wire_Desks(bool on)
{
    // Go desk
    if (on && PT_GM_TYPE == 0) {
        if (!m_GoDesk)
            m_GoDesk = std::make_unique<TQXMGoDesk>(*this);
    } else {
        m_GoDesk.reset();
    }

    // Chinese-chess desk
    if (on && PT_GM_TYPE == 1) {
        if (!m_CChsDesk) {
            m_CChsDesk = std::make_unique<TQXMCChsDesk>(*this);
            m_CChsDesk->wire_Targets(true);
        }
    } else {
        m_CChsDesk.reset();
    }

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

    // mail desk, made before the club desk, which writes mail through it; it sends and asks the
    // hall through the trade links (made before the targets)
    if (on && !m_MailDesk && m_TradeLinks)
        m_MailDesk = std::make_unique<TQXMMailDesk>(*this, *m_TradeLinks, *m_TradeLinks);

    // club desk
    if (on && !m_ClubDesk) {
        m_ClubDesk = std::make_unique<TQXMClubDesk>(*this, m_MailDesk.get());
    } else if (!on) {
        m_ClubDesk.reset();
        m_MailDesk.reset();
    }

    // lessons desk
    if (on && !m_LessonDesk) {
        m_LessonDesk = std::make_unique<TQXMLessonDesk>(*this);
        connect(this, &TQXMForm::sig_UdpSoundData, m_LessonDesk.get(),
                [d = m_LessonDesk.get()](const QByteArray &data) { d->play_SclVoice(data); });
    } else if (!on) {
        m_LessonDesk.reset();
    }

    // contest desk
    if (on) {
        // The records are there before the zone tab, which shows them.
        if (!QXCntGm_Mng)
            QXCntGm_Mng = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
        if (!m_CntDesk)
            m_CntDesk = std::make_unique<TQXMCntDesk>(*this);
        m_CntDesk->wire(true);
    } else {
        m_CntDesk.reset();
    }

    // hall desk
    if (on && !m_HallDesk)
        m_HallDesk = std::make_unique<TQXMHallDesk>(*this);
    else if (!on)
        m_HallDesk.reset();
}
