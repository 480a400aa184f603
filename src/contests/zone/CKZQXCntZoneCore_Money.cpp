// The zone's money notices and the ends of contest games.
#include "CKZQXCntZoneCore.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

namespace kzqxcntzonemny {

// The answers of get_GmOverStatus, which doMsg_CntGmOver turns into a message, a question or
// nothing.
constexpr int32_t GMOVER_NONE = 0, GMOVER_PS_NEXT = 1, GMOVER_PS_R3 = 2, GMOVER_JS = 3, GMOVER_PLG_WIN = 4,
                  GMOVER_PLG_LOSS = 5, GMOVER_PLG_STDOFF = 6;
constexpr int32_t GMSTS_OVER = 5;
constexpr int32_t PLG_ASK_SECONDS = 20, JS_ASK_SECONDS = 15;

// The caller has to check c for null first.
bool stageWithGames(const TKZQXContestInfo *c)
{
    return c->qxcnt_nowstage == 3 || c->qxcnt_nowstage == 4;
}

} // namespace kzqxcntzonemny

using namespace kzqxcntzonemny;

// The balances are set before the buttons are worked out again. Both money notices below come
// through here, so neither sets balances itself.
void TKZQXCntZoneCore::qxmny_RefreshSelf(const TKZMnyBalances &hold)
{
    m_Host->set_OwnBalances(sane_Balances(hold));
    reSet_AllPsCntBtn();
}

namespace kzqxcntzonemny {
// The note of a transfer: "%1%" (the date) is left out, the other user in brackets, the kind, the
// amount, and the commission after it.
QString transferNote(const char *key, const QString &usid, int32_t mnytp, const QString &amount, const QString &fee)
{
    // The commission text has a "%1%" of its own, so it is filled separately and joined on last;
    // in one pass it would lose its place to the emptied date.
    QString t = tenroText(key);
    t.replace(QLatin1String("%1%"), QString());
    t.replace(QLatin1String("%2%"), QStringLiteral(" 【 ") + usid + QStringLiteral(" 】 "));
    t.replace(QLatin1String("%3%"), TKZQXCntZoneCore::mnyCaption(mnytp));
    t.replace(QLatin1String("%4%"), amount);
    return t + tenroText("MNY_COMMSIN").replace(QLatin1String("%1%"), fee);
}
} // namespace kzqxcntzonemny

void TKZQXCntZoneCore::qxmny_RecUsSdMoney(const QString &sender, int32_t mnytp, const QString &amount,
                                          const TKZMnyBalances &hold, const QString &fee)
{
    // Here the amount is shown just as it came, unlike in the sender's notice below.
    const QString t = transferNote("MNY_MNYRECMILINFO", sender, mnytp, amount, fee);
    qxmny_RefreshSelf(hold);
    m_Host->show_Msg(t);
}

void TKZQXCntZoneCore::qxmny_RspSdMoneyOk(const QString &receiver, int32_t mnytp, const QString &amount,
                                          const TKZMnyBalances &hold, const QString &fee)
{
    bool ok = false;
    // A whole number is shown in split form. Text that does not parse, such as an empty one, or a
    // number too large for 64 bits is shown as it came.
    const qint64 v = amount.trimmed().toLongLong(&ok);
    const QString t = transferNote("MNY_MNYSENDMILINFO", receiver, mnytp,
                                   ok ? TTenroUtils::to_splitMoneyStr(int64_t(v)) : amount, fee);
    qxmny_RefreshSelf(hold);
    // The wallet gets the full note, while the message box only says that the sending worked.
    m_Host->wallet_SendOk(t);
    m_Host->show_Msg(tenroText("MNY_MNYSENDOK"));
}

void TKZQXCntZoneCore::qxmny_RspOpeError(int32_t errcode)
{
    // The order matches the codes: 8002 gives index 1 and so silver, and 8006 gives index 2 and so
    // copper.
    static const char *const kinds[] = {"MNY_GOLD", "MNY_SILVER", "MNY_COPPER"};
    QString text;
    // Stays true for answers the wallet waits for. Codes 8001 to 8003 and 8008 turn it off, so
    // they only show a message.
    bool wallet = true;
    if (errcode >= 8001 && errcode <= 8003) {
        text = tenroText("MNY_ERRTRSBYNTEGH").replace(QLatin1String("%1%"), tenroText(kinds[errcode - 8001]));
        wallet = false;
    } else if (errcode == 8008) {
        text = tenroText("MNY_ERRTRSBYSYS");
        wallet = false;
    } else if (errcode >= 8004 && errcode <= 8006) {
        text = tenroText("MNY_ERRSNDBYNTEGH").replace(QLatin1String("%1%"), tenroText(kinds[errcode - 8004]));
    } else if (errcode == 8007) {
        text = tenroText("MNY_ERRSNDBYNTUS");
    } else if (errcode >= 8010 && errcode <= 8012) {
        text = tenroText("MNY_ERRSNDBYOVSF");
    } else if (errcode == 8009) {
        text = tenroText("MNY_ERRSNDBYSYS");
    }
    // An unknown code still frees the wallet's send button, which waits for an answer.
    if (wallet)
        m_Host->wallet_SendFailed(text);
    // An unknown code leaves the text empty and shows no message.
    if (!text.isEmpty())
        m_Host->show_Msg(text);
}

// Sorts the end of a game into one of the codes above. Both the contest and the game must still be
// known, otherwise there is nothing to tell.
int32_t TKZQXCntZoneCore::get_GmOverStatus(const QString &cntid, const QString &gmid, bool iswin, bool isstdoff) const
{
    const TKZQXContestInfo *c = get_ContestInfo(cntid);
    const TKZQXGameInfo *g = get_GameInfo(gmid);
    if (!c || !g)
        return GMOVER_NONE;
    // This contest type is decided first and by the contest alone; the game's own type and round
    // are not looked at.
    if (c->qxcnt_type == CNTTP_CSM_PSPLG)
        return isstdoff ? GMOVER_PLG_STDOFF : iswin ? GMOVER_PLG_WIN : GMOVER_PLG_LOSS;
    if (g->qxgm_cnttype == CNTTP_PSSCR) {
        // A drawn score game gives no code in any round, so this test comes before the one for
        // round 3.
        if (isstdoff)
            return GMOVER_NONE;
        if (g->qxgm_gmround == 3)
            return GMOVER_PS_R3;
        return iswin ? GMOVER_PS_NEXT : GMOVER_NONE;
    }
    // A knockout game counts only while its contest is in stage 3 or 4 and that stage is active.
    // Winner and loser get the same code.
    if (c->qxcnt_type == CNTTP_PSJS && stageWithGames(c) && c->qxcnt_stg_Isactive)
        return GMOVER_JS;
    return GMOVER_NONE;
}

void TKZQXCntZoneCore::doMsg_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin,
                                       bool isstdoff)
{
    // GMOVER_NONE and GMOVER_PLG_STDOFF have no case below and end in the default, without a
    // message.
    const int32_t code = get_GmOverStatus(cntid, gmid, iswin, isstdoff);
    switch (code) {
    case GMOVER_PS_NEXT: m_Host->show_Msg(tenroText("QXGMOV_RDYNXT")); break;
    case GMOVER_PS_R3: m_Host->show_Msg(tenroText("QXGMOV_WINPS")); break;
    case GMOVER_PLG_WIN:
    case GMOVER_PLG_LOSS: {
        TKZQXCsmCntClrInfo *clr = m_Mng ? m_Mng->get_CsmCntClrInfo(cntid) : nullptr;
        // The question is put only if the club record exists and allows another game.
        if (!clr || !clr->can_MorePlgGm())
            break;
        // cntid is captured by value, since the answer may come after this call has returned and
        // the reference is gone.
        m_Host->ask_Query(tenroText(code == GMOVER_PLG_WIN ? "QXGM_MOGM_WIN" : "QXGM_MOGM_LOSS"),
                          tenroText("CAP_CANCELDEAD"), PLG_ASK_SECONDS, [this, cntid](int32_t ok) {
                              // The contest may have gone while the question was open.
                              if (ok == 1 && get_ContestInfo(cntid))
                                  m_Host->snd_PlgRdy(cntid);
                          });
        break;
    }
    case GMOVER_JS: {
        // Kinds 0 and 1 keep their number and every other kind shares slot 2. A chstype of 5 gives
        // k = 2 with hasLevel false, so a yes readies nothing.
        const int32_t k = chstype == 0 || chstype == 1 ? chstype : 2;
        // Only Go, Chinese chess and chess have knockout levels to be readied in; a game of
        // another kind waits like a chess one but readies nothing.
        const bool hasLevel = chstype >= 0 && chstype <= 2;
        // The state is set before the question opens, so it holds whatever the answer is.
        setJsState(k, 4, jsStoredId(k));
        m_Host->ask_Query(tenroText("QXGMOV_CNPQXS"), tenroText("CAP_STPUS_YES"), JS_ASK_SECONDS,
                          [this, k, hasLevel](int32_t ok) {
                              // The id is read when the answer comes, not when the question was
                              // put, because the stored one may have changed meanwhile.
                              const QString id = hasLevel ? jsStoredId(k) : QString();
                              if (ok == 1 && m_Host->can_OpenNewRoom() && !id.isEmpty() && get_ContestInfo(id)) {
                                  m_Host->snd_JSRdy(id);
                                  // Once the ready is sent the button is switched off. In the
                                  // other branch, for a no or a failed condition, it is worked out
                                  // again.
                                  setJsBtn(k, nullptr, false);
                              } else {
                                  rfsh_SelfJsCntBtn(k);
                              }
                          });
        break;
    }
    default: break;
    }
}

void TKZQXCntZoneCore::dRec_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts, int32_t winner,
                                           const QString &winscr)
{
    // If either record is unknown the change stops here, before the relay is called.
    const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(cntid) : nullptr;
    const TKZQXGameInfo *g = m_Mng ? m_Mng->get_GameInfo(gmseqid) : nullptr;
    if (!c || !g)
        return;
    // These three are worked out now because the game record may be deleted further down; after
    // that g must not be read.
    const bool jsOver = c->qxcnt_type == CNTTP_PSJS && gmsts == GMSTS_OVER && stageWithGames(c);
    const bool mine = selfPlays(*g);
    const int32_t k = g->qxgm_chstype;
    // The contest's pairing of the game takes the result, and so does the player's own copy of it.
    if (TKZQXCntUsVsTableInfo *v = c->get_OneUsVtInfo(gmseqid)) {
        // The contest's pairing is updated first, since the player's copy is then brought up to
        // date from it. An empty own id matches nobody.
        v->upd_VtbStsWithGmRst(gmsts, winner, winscr);
        const QString me = m_Host->own_Id();
        if (m_Self && !me.isEmpty() && (v->usvt_usid_1 == me || v->usvt_usid_2 == me))
            m_Self->update_SelfVtbIf(cntid, v);
    }
    // The game record, its room in the hall and the club record's pairing.
    TKZQXCntAreaRelay::dRec_CngGmStsChange(cntid, gmseqid, gmsts, winner, winscr);
    // Other contest types, other game states and other stages are finished at this point and keep
    // their game record.
    if (!jsOver)
        return;
    // A knockout game that is over leaves every list; its players wait for the next one.
    if (m_Mng->get_GameInfo(gmseqid))
        m_Mng->del_OneGmInfo(gmseqid);
    // Uses the values saved before the deletion. The state is set first, and the button is worked
    // out again only if it is enabled now.
    if (mine) {
        setJsState(k, 4, jsStoredId(k));
        if (jsBtn(k).enabled)
            rfsh_SelfJsCntBtn(k);
    }
}
