/*
 * Runs the player's registration for score and double-score contests and answers look-ups on
 * contests, games and registration counts. User actions check the stored state and send requests
 * through m_Host; the server's replies then write balances and state, print notices and set the
 * button. The states are kept in m_Self (0 free, 1 registered, 2 in a running contest) and read as
 * 0 without it. Look-ups go to m_Mng, which may be null, while m_Host and m_Timers must be valid.
 * Server events are also passed on to the relay base, and data of a contest that ends is read
 * before that.
 */
#include "CKZQXCntZoneCore.h"

#include "CKZHanvoLogicDef.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZWebMsgUtil.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"

namespace kzqxcntzonecore {

constexpr int32_t MARK_SENT = 1, MARK_APPOK = 2, MARK_CNLOK = 3, MARK_APPERR = 4, MARK_CNLERR = 5;
constexpr int32_t ERR_NOMONEY = 15016;
constexpr int32_t CLOSE_ROOM_WINNER = 4;

// Replaces every occurrence of the mark and leaves a text without it unchanged. The text is taken
// by value, so calls can be nested to fill several marks.
QString arg(QString text, const char *mark, const QString &value)
{
    return text.replace(QLatin1String(mark), value);
}

bool validKind(int32_t chstype)
{
    return chstype >= 0 && chstype < TKZQXCntZoneCore::KIND_COUNT;
}

// Caption keys of the score button of a kind: registered, not registered.
const char *const PS_CAP_IN[] = {LANG_KEY("QXCNT_USCANCELCT_GO"), LANG_KEY("QXCNT_USCANCELCT_CC"),
                                 LANG_KEY("QXCNT_USCANCELCT_IC"), LANG_KEY("QXCNT_CTCNL_PD"),
                                 LANG_KEY("QXCNT_CTCNL_WZQ")};
// Both caption tables are indexed by chstype, so they need one entry for each kind below
// KIND_COUNT, in the same order.
const char *const PS_CAP_OUT[] = {LANG_KEY("QXCNT_USAPPCT_PS_GO"), LANG_KEY("QXCNT_USAPPCT_PS_CC"),
                                  LANG_KEY("QXCNT_USAPPCT_PS_IC"), LANG_KEY("QXCNT_CTAPP_PD"),
                                  LANG_KEY("QXCNT_CTAPP_WZQ")};

} // namespace kzqxcntzonecore

using namespace kzqxcntzonecore;

// The registration counts get a controller without a view at once, so count look-ups and replies
// work before set_RgsView is called.
TKZQXCntZoneCore::TKZQXCntZoneCore(IQXCntZoneHost *host, IQXCntZoneTimers *timers, TKZQXCntGmMng *mng,
                                   TKZQXCntSelfInfo *self)
    : m_Host(host), m_Timers(timers), m_Mng(mng), m_Self(self),
      QXCtRgsIf_Mng(std::make_unique<TQxCtRgsStsInfoMngCtrl>(nullptr, true))
{
    for (int32_t k = 0; k < KIND_COUNT; ++k)
        m_PsBtn[k].caption = QString::fromLatin1(PS_CAP_OUT[k]);
    static const char *const jsCaps[] = {LANG_KEY("QXCNT_USAPPCT_JS_GO"), LANG_KEY("QXCNT_USAPPCT_JS_CC"),
                                         LANG_KEY("QXCNT_USAPPCT_JS_IC")};
    for (int32_t k = 0; k < JS_KIND_COUNT; ++k) {
        m_JsBtn[k].caption = QString::fromLatin1(jsCaps[k]);
        m_JsBtn[k].enabled = false;
    }
}

QString TKZQXCntZoneCore::kindCaption(int32_t chstype)
{
    static const char *const keys[] = {LANG_KEY("CAP_CPGO"), LANG_KEY("CAP_CPCCHS"), LANG_KEY("CAP_CPICHS"),
                                       LANG_KEY("CAP_CPPD"), LANG_KEY("CAP_CPWZQ")};
    return validKind(chstype) ? tenroText(keys[chstype]) : QString();
}

// Leaves each balance either empty or a plain positive number: " 0120 " becomes "120", while
// "abc", "0" and "-5" become empty.
TKZMnyBalances TKZQXCntZoneCore::sane_Balances(const TKZMnyBalances &hold)
{
    TKZMnyBalances r = hold;
    for (QString *t : {&r.gold, &r.silver, &r.copper}) {
        bool ok = false;
        const qint64 v = t->trimmed().toLongLong(&ok);
        if (!ok || v <= 0)
            t->clear();
        else
            *t = QString::number(v);
    }
    return r;
}

QString TKZQXCntZoneCore::mnyCaption(int32_t mnytype)
{
    return tenroText(mnytype == 1 ? "MNY_GOLD" : mnytype == 2 ? "MNY_SILVER" : "MNY_COPPER");
}

const TKZQXCntZoneBtn &TKZQXCntZoneCore::psBtn(int32_t chstype) const
{
    // The result is a reference, so an invalid kind needs an object that outlives the call.
    static const TKZQXCntZoneBtn none;
    return validKind(chstype) ? m_PsBtn[chstype] : none;
}

int32_t TKZQXCntZoneCore::scrState(int32_t chstype) const
{
    // No store, or no field for this kind, reads as 0, the same as not registered.
    const int32_t *f = m_Self ? m_Self->scrStatus(chstype) : nullptr;
    return f ? *f : 0;
}

int32_t TKZQXCntZoneCore::dbState(int32_t chstype) const
{
    const int32_t *f = m_Self ? m_Self->dbStatus(chstype) : nullptr;
    return f ? *f : 0;
}

void TKZQXCntZoneCore::setScrState(int32_t chstype, int32_t sts)
{
    // The value is written through the store's own field; without a store or field the change is
    // dropped, and scrState keeps returning 0.
    if (int32_t *f = m_Self ? m_Self->scrStatus(chstype) : nullptr)
        *f = sts;
}

void TKZQXCntZoneCore::setDBState(int32_t chstype, int32_t sts)
{
    if (int32_t *f = m_Self ? m_Self->dbStatus(chstype) : nullptr)
        *f = sts;
}

void TKZQXCntZoneCore::toBothPanes(const QString &html)
{
    m_Host->write_ZonePane(html);
    m_Host->write_HallPane(html);
}

bool TKZQXCntZoneCore::selfPlays(const TKZQXGameInfo &gm) const
{
    const QString me = m_Host->own_Id();
    // The test for an empty id keeps a client without an id from matching a game whose player id
    // is empty.
    return !me.isEmpty() && (gm.qxgm_fstusid == me || gm.qxgm_sctusid == me);
}

// ---- buttons and timers

void TKZQXCntZoneCore::reSet_PsCntBtn(int32_t chstype, bool incnt, bool enabled)
{
    if (!validKind(chstype))
        return;
    TKZQXCntZoneBtn &b = m_PsBtn[chstype];
    b.caption = QString::fromLatin1(incnt ? PS_CAP_IN[chstype] : PS_CAP_OUT[chstype]);
    b.incnt = incnt;
    b.enabled = enabled;
    m_Host->btns_Changed();
    // The hall has one score button: it shows the client's own kind only.
    if (chstype == m_Host->client_ChsType())
        m_Host->set_HallScrBtn(chstype, incnt, enabled, tenroText(incnt ? "USGP_CNT_SCRCTCANCEL" : "USGP_CNT_JNSCRCT"));
}

// Sets button and guard timer together for each step of a registration. A sent request locks the
// button for 10 seconds, and an accepted registration or a refused cancellation for 5 seconds with
// the cancel caption. A finished cancellation or a refused registration stops the timer and frees
// the button for a new try. The timer id is the kind itself, which is how on_Timer finds the
// button again.
void TKZQXCntZoneCore::reSet_PsCntBtn_WhTmOpe(int32_t chstype, int32_t opemark)
{
    if (!validKind(chstype))
        return;
    switch (opemark) {
    case MARK_SENT:
        m_Timers->start(chstype, 10000);
        // The caption follows the state from before the reply: a cancel request still shows the
        // registered caption, a new registration the unregistered one.
        reSet_PsCntBtn(chstype, scrState(chstype) != 0, false);
        break;
    case MARK_APPOK:
        m_Timers->start(chstype, 5000);
        reSet_PsCntBtn(chstype, true, false);
        break;
    case MARK_CNLOK:
    case MARK_APPERR:
        m_Timers->stop(chstype);
        reSet_PsCntBtn(chstype, false, true);
        break;
    case MARK_CNLERR:
        m_Timers->start(chstype, 5000);
        reSet_PsCntBtn(chstype, true, false);
        break;
    default: break;
    }
}

void TKZQXCntZoneCore::on_Timer(int32_t id)
{
    if (id == CSM_FETCH_TIMER) {
        // The record never came: the lists and the hall are given back.
        if (!CmcLstVw_AppClrIf_SeqID.isEmpty()) {
            end_CsmFetch();
            m_Host->show_Msg(tenroText("USGP_MNY_OPEFAIL"));
        }
        return;
    }
    // Ids from JS_TIMER_BASE up stand for the base plus a kind, so subtracting the base gives the
    // kind back. Ids below KIND_COUNT belong to the score buttons.
    if (id >= JS_TIMER_BASE && id < TIMER_COUNT) {
        // The ready guard ran out: a player still ready may cancel now.
        m_Timers->stop(id);
        if (jsState(id - JS_TIMER_BASE) == 1)
            rfsh_SelfJsCntBtn(id - JS_TIMER_BASE);
        return;
    }
    if (!validKind(id))
        return;
    // Stopping the timer also ends its hold on the button, since reSet_AllPsCntBtn passes over
    // kinds whose timer is active.
    m_Timers->stop(id);
    // Only a plain registration may be cancelled; a player whose contest is already running, state
    // 2, stays locked.
    if (scrState(id) == 1)
        reSet_PsCntBtn(id, true, true);
}

void TKZQXCntZoneCore::reSet_AllPsCntBtn()
{
    // Until the own scores have arrived the buttons keep their look, because registering depends
    // on the score.
    if (!m_Host->own_ScoresKnown())
        return;
    for (int32_t k = 0; k < KIND_COUNT; ++k) {
        // A running guard means a request or its reply is still fresh; a refresh here would unlock
        // the button too early.
        if (m_Timers->isActive(k))
            continue;
        const int32_t s = scrState(k);
        // State 0 gives an enabled register button, 1 an enabled cancel button, and 2 the cancel
        // caption on a disabled button.
        reSet_PsCntBtn(k, s != 0, s == 0 || s == 1);
    }
}

// ---- score contest registration

void TKZQXCntZoneCore::do_RgsOrCnlPsCnt(int32_t chstype)
{
    if (!validKind(chstype))
        return;
    const int32_t s = scrState(chstype);
    if (s == 0) {
        const int32_t min = m_MinScore[chstype];
        if (m_Host->own_Score(chstype) < min) {
            // The button is disabled as well, so it stays off until a later refresh or reply
            // enables it.
            reSet_PsCntBtn(chstype, false, false);
            m_Host->show_Msg(
                arg(arg(tenroText("QXCNT_MSG_PSLSMIN"), "%1%", kindCaption(chstype)), "%2%", QString::number(min)));
            return;
        }
        doAppJnCnt_Scr(chstype);
    } else if (s == 1) {
        m_Host->snd_ScrCntCancel(chstype);
        reSet_PsCntBtn_WhTmOpe(chstype, MARK_SENT);
    }
}

// Checks the room, then the state, then the fee, and sends only when all three pass. The guard is
// started after sending, so a check that fails leaves no timer running.
void TKZQXCntZoneCore::doAppJnCnt_Scr(int32_t chstype)
{
    if (!m_Host->can_OpenNewRoom())
        return;
    if (scrState(chstype) != 0) {
        m_Host->show_Msg(arg(tenroText("QXCNT_USSCRCNT_BEINERR"), "%1%", kindCaption(chstype)));
        reSet_PsCntBtn(chstype, true, false);
        return;
    }
    const int32_t score = m_Host->own_Score(chstype);
    // The fee is checked here only once PsScr_AppChkMny is set, which happens when the sponsored
    // places are used up or the server has reported a lack of money. Before that the server
    // decides alone.
    if (PsScr_AppChkMny && !m_Host->chk_ScrCntFee(chstype, score)) {
        reSet_PsCntBtn(chstype, false, false);
        return;
    }
    m_Host->snd_ScrCntApp(chstype, get_ScrLevIdx(score, chstype));
    reSet_PsCntBtn_WhTmOpe(chstype, MARK_SENT);
}

void TKZQXCntZoneCore::rec_AppScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                                        const TKZMnyBalances &hold, bool issyssdmny, int32_t sysusidallct,
                                        int32_t sysusidrmct, int32_t sysallsdct, int32_t sysnowsdct, int32_t rgsuscount)
{
    // The balances come before the kind check, so money is updated even for a kind this client
    // doesn't know.
    m_Host->set_OwnBalances(hold);
    if (!validKind(chstype))
        return;
    const int32_t needct = QXCtRgsIf_Mng->get_PsScrCt_NeedCt(chstype, m_Host->own_Score(chstype));
    if (issyssdmny) {
        toBothPanes(TKZWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(sysusidallct, sysusidrmct, sysallsdct, sysnowsdct,
                                                             rgsuscount, needct));
        // Reaching either limit turns on the local fee check for later registrations: with
        // sysallsdct 3 and sysnowsdct 3 the flag is set, with sysnowsdct 2 it depends on the other
        // pair.
        if (sysnowsdct >= sysallsdct || sysusidrmct >= sysusidallct)
            PsScr_AppChkMny = true;
    }
    setScrState(chstype, 1);
    if (!issyssdmny)
        toBothPanes(
            TKZWebMsgUtil::getPtpScrCntHtmlStr(kindCaption(chstype), cntmny, mnyCaption(mnytype), rgsuscount, needct));
    // State 1 is already stored at this point; when the 5 seconds end, on_Timer needs it to enable
    // the cancel button.
    reSet_PsCntBtn_WhTmOpe(chstype, MARK_APPOK);
}

void TKZQXCntZoneCore::rec_AppScrCntError(int32_t chstype, int32_t errcode)
{
    // A lack of money opens the purchase prompt instead of a message and makes later registrations
    // check the fee first. Other codes show their text, or nothing when the host has none.
    if (errcode == ERR_NOMONEY) {
        PsScr_AppChkMny = true;
        m_Host->show_BuyMny();
    } else if (const QString t = m_Host->error_Text(errcode); !t.isEmpty()) {
        m_Host->show_Msg(t);
    }
    // Runs for every error code, so a refused registration stops the guard and makes the button
    // usable again.
    reSet_PsCntBtn_WhTmOpe(chstype, MARK_APPERR);
}

void TKZQXCntZoneCore::rec_CancelScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                                           const TKZMnyBalances &hold)
{
    m_Host->set_OwnBalances(hold);
    if (!validKind(chstype))
        return;
    // The state is cleared before the button is reset, so a later full refresh agrees with the
    // enabled register button.
    setScrState(chstype, 0);
    toBothPanes(TKZWebMsgUtil::getCancelScrCntHtmlStr(kindCaption(chstype), cntmny, mnyCaption(mnytype)));
    reSet_PsCntBtn_WhTmOpe(chstype, MARK_CNLOK);
}

void TKZQXCntZoneCore::rec_CancelScrCntError(int32_t chstype, int32_t errcode)
{
    if (const QString t = m_Host->error_Text(errcode); !t.isEmpty())
        m_Host->show_Msg(t);
    // The player is still registered, so the cancel caption stays and a new try is possible after
    // 5 seconds.
    reSet_PsCntBtn_WhTmOpe(chstype, MARK_CNLERR);
}

void TKZQXCntZoneCore::dRec_QXScrCntAtvNow(bool isactive)
{
    CANRGS_QXSCRCNT = isactive;
    TKZQXCntAreaRelay::dRec_QXScrCntAtvNow(isactive);
}

void TKZQXCntZoneCore::dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr)
{
    // Every club member's record takes the scores; the own user also hears them.
    m_Host->set_MemberScores(usid, goscr, ccscr, icscr);
    const QString me = m_Host->own_Id();
    // Scores of other members, or any scores while the own id is unknown, are only passed on and
    // don't touch the own scores or show a message.
    if (me.isEmpty() || usid != me) {
        TKZQXCntAreaRelay::dRec_IniScoreUs(usid, goscr, ccscr, icscr);
        return;
    }
    // From here on reSet_AllPsCntBtn may change the score buttons.
    m_Host->set_OwnScoresKnown();
    const int32_t scores[3] = {goscr, ccscr, icscr};
    QString text = tenroText("QXCNT_USSCOR_INIOK");
    // The index is both the kind and the place in the text: go fills %1%, cc %2% and ic %3%, each
    // as the score followed by its level caption.
    for (int32_t k = 0; k < 3; ++k) {
        m_Host->set_OwnScore(k, scores[k]);
        const QString shown = QString::number(scores[k]) + QStringLiteral("【 ") + get_ScrLevCaption(scores[k], k)
                              + QStringLiteral(" 】");
        text = arg(text, k == 0 ? "%1%" : (k == 1 ? "%2%" : "%3%"), shown);
    }
    m_Host->show_Msg(text);
    TKZQXCntAreaRelay::dRec_IniScoreUs(usid, goscr, ccscr, icscr);
}

void TKZQXCntZoneCore::dRec_IniScoreUs_Error(int32_t errcode)
{
    if (const QString t = m_Host->error_Text(errcode); !t.isEmpty())
        m_Host->show_Msg(t);
    TKZQXCntAreaRelay::dRec_IniScoreUs_Error(errcode);
}

void TKZQXCntZoneCore::rec_ScrCntStgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd,
                                         int32_t uscntseq, int32_t usowmnytp, const QString &cntmny,
                                         const TKZMnyBalances &hold, int32_t rwddmd)
{
    // Diamonds are credited before the contest is looked up, so they arrive even when the manager
    // doesn't hold the contest.
    if (rwddmd > 0)
        m_Host->add_OwnDiamonds(rwddmd);
    if (!m_Mng || !m_Mng->get_ContestInfo(cntseqid))
        return;
    // The contest is over for the player after the last stage or when they don't advance; the
    // entry is then dropped and the buttons are refreshed. A player who advances keeps both entry
    // and state.
    if (islststg || !isupd) {
        const TKZQXContestInfo *c = m_Mng->get_ContestInfo(cntseqid);
        const int32_t kind = c->qxcnt_chstype;
        if (m_Self)
            m_Self->del_ScrCntInfo(cntseqid);
        // Only state 2 is cleared; a state of 1 is left, so a waiting registration isn't lost.
        if (scrState(kind) == 2)
            setScrState(kind, 0);
        reSet_AllPsCntBtn();
    }
    QString msg;
    if (islststg) {
        m_Host->set_OwnBalances(hold);
        bool ok = false;
        qint64 amount = cntmny.trimmed().toLongLong(&ok);
        // A text that isn't a number becomes -1, which the tests for > 0 below treat as no money
        // reward.
        if (!ok)
            amount = -1;
        // With 500 in money and 3 diamonds, %2% gets 3 and %4% gets 500. With only one reward the
        // shorter text is used, and %2% gets 500 or 3 with the caption of that reward in %3%.
        if (amount > 0 && rwddmd > 0) {
            msg = tenroText("QXGM_SRCTWIN_DMDCP");
            msg = arg(msg, "%2%", QString::number(rwddmd));
            msg = arg(msg, "%3%", tenroText("USIF_CLRIF_QXPTCAP"));
            msg = arg(msg, "%4%", QString::number(amount));
            msg = arg(msg, "%5%", mnyCaption(usowmnytp));
        } else if (amount > 0 || rwddmd > 0) {
            msg = tenroText("QXGM_SRCTWIN");
            msg = arg(msg, "%2%", QString::number(amount > 0 ? amount : rwddmd));
            msg = arg(msg, "%3%", amount > 0 ? mnyCaption(usowmnytp) : tenroText("USIF_CLRIF_QXPTCAP"));
        }
        // The last stage without any reward leaves the text empty, and then no message is shown.
        if (!msg.isEmpty())
            msg = arg(msg, "%1%", tenroText(uscntseq == 1 ? "QXGM_WINNAME_1" : "QXGM_WINNAME_2"));
    } else {
        msg = tenroText(isupd ? "QXGM_SRCTUPD" : "QXGM_SRCTLOST");
    }
    Q_UNUSED(cntstg);
    if (msg.size() > 1)
        m_Host->show_Msg(msg);
}

void TKZQXCntZoneCore::rec_ScrCntDel(const QString &cntid)
{
    // The buttons are refreshed only when the player had an entry in this contest, but the
    // deletion is passed on either way.
    if (m_Self && m_Self->get_ScrCntInfo(cntid)) {
        m_Self->del_ScrCntInfo(cntid);
        reSet_AllPsCntBtn();
    }
    TKZQXCntAreaRelay::rec_ScrCntDel(cntid);
}

void TKZQXCntZoneCore::qxcnt_Rec_SelfCtScrChg(int32_t chstype, int32_t nowscr)
{
    if (!validKind(chstype))
        return;
    m_Host->set_OwnScore(chstype, nowscr);
    m_Host->write_ZonePane(TKZWebMsgUtil::get_UsNowScrChg(chstype, nowscr));
    TKZQXCntAreaRelay::qxcnt_Rec_SelfCtScrChg(chstype, nowscr);
}

// ---- double-score contest

void TKZQXCntZoneCore::do_RgsOrCnlDBScrCnt(int32_t chstype)
{
    // Double-score contests exist here for kinds 0 to 2 only, a narrower range than validKind
    // accepts.
    if (chstype < 0 || chstype > 2)
        return;
    const int32_t s = dbState(chstype);
    // State 1 makes the same action a cancellation, which is decided before any check for a new
    // registration.
    if (s == 1) {
        m_Host->snd_DBScrCntCancel(chstype);
        return;
    }
    if (s != 0) {
        // A running game: nothing to register or cancel.
        return;
    }
    doAppJnCnt_DBScr(chstype);
}

void TKZQXCntZoneCore::doAppJnCnt_DBScr(int32_t chstype)
{
    if (chstype < 0 || chstype > 2 || !m_Host->can_OpenNewRoom())
        return;
    // This is tested again here because the play-again answer calls this method directly, possibly
    // after another registration was made.
    if (dbState(chstype) != 0) {
        m_Host->show_Msg(arg(arg(tenroText("QXCNT_USANYCNT_BEINERR"), "%1%", kindCaption(chstype)), "%2%",
                             tenroText("QXCNT_DBUSSCR")));
        return;
    }
    m_Host->snd_DBScrCntApp(chstype);
}

void TKZQXCntZoneCore::do_CnlDBScrCnt(int32_t chstype)
{
    // Any state other than 1 makes this a silent no-op, so a running game can't be cancelled from
    // here.
    if (dbState(chstype) == 1)
        m_Host->snd_DBScrCntCancel(chstype);
}

// The reply without money data: it only writes the notice and sets state 1. The longer overload
// also takes over the balances and the sponsored counts.
void TKZQXCntZoneCore::rec_AppDBScrCnt_Ok(int32_t chstype)
{
    m_Host->write_HallPane(TKZWebMsgUtil::getCntRgsHtmlStr_Nt(kindCaption(chstype), tenroText("QXCNT_DBUSSCR")));
    setDBState(chstype, 1);
}

void TKZQXCntZoneCore::rec_AppDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                                          const TKZMnyBalances &hold, bool issyssdmny, int32_t sysallsdct,
                                          int32_t sysnowsdct)
{
    m_Host->set_OwnBalances(hold);
    if (issyssdmny) {
        // The reply has no user counts or registrant count, so 0, 0 and -1 fill those places.
        m_Host->write_HallPane(TKZWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(0, 0, sysallsdct, sysnowsdct, -1, 2));
        // Once the sponsored count is reached, say 5 of 5, the flag for checking money is set, as
        // it is after a no-money error.
        if (sysnowsdct >= sysallsdct)
            DBScr_AppChkMny = true;
    } else {
        m_Host->write_HallPane(TKZWebMsgUtil::getPtpDBScrCntHtmlStr(kindCaption(chstype), tenroText("QXCNT_DBUSSCR"),
                                                                    cntmny, mnyCaption(mnytype)));
    }
    setDBState(chstype, 1);
}

void TKZQXCntZoneCore::rec_AppDBScrCntError(int32_t chstype, int32_t errcode)
{
    Q_UNUSED(chstype);
    if (errcode == ERR_NOMONEY) {
        DBScr_AppChkMny = true;
        m_Host->show_BuyMny();
    } else if (const QString t = m_Host->error_Text(errcode); !t.isEmpty()) {
        m_Host->show_Msg(t);
    }
}

void TKZQXCntZoneCore::rec_CancelDBScrCnt_Ok(int32_t chstype)
{
    setDBState(chstype, 0);
    m_Host->write_HallPane(TKZWebMsgUtil::getCntCnlRgsHtmlStr_Nt(kindCaption(chstype), tenroText("QXCNT_DBUSSCR")));
}

void TKZQXCntZoneCore::rec_CancelDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                                             const TKZMnyBalances &hold)
{
    // The balances are taken over first, then the state is cleared, so a new registration can
    // follow at once.
    m_Host->set_OwnBalances(hold);
    setDBState(chstype, 0);
    m_Host->write_HallPane(TKZWebMsgUtil::getCancelDBScrCntHtmlStr(kindCaption(chstype), tenroText("QXCNT_DBUSSCR"),
                                                                   cntmny, mnyCaption(mnytype)));
}

void TKZQXCntZoneCore::rec_CancelDBScrCntError(int32_t chstype, int32_t errcode)
{
    Q_UNUSED(chstype);
    if (const QString t = m_Host->error_Text(errcode); !t.isEmpty())
        m_Host->show_Msg(t);
}

void TKZQXCntZoneCore::rec_NewScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo)
{
    // The relay runs first, so the look-up below tests what the manager holds after the event was
    // passed on.
    TKZQXCntAreaRelay::rec_NewScrCnt(dbcntif, dbgminfo);
    // A game with status 5, or one the own user doesn't play in, leaves the state alone.
    if (dbgminfo.qxgm_status == 5 || !selfPlays(dbgminfo))
        return;
    if (m_Mng && m_Mng->get_GameInfo(dbgminfo.qxgm_seqid))
        setDBState(dbgminfo.qxgm_chstype, 2);
}

void TKZQXCntZoneCore::rec_DBScrCntOver(const QString &cntid)
{
    TKZQXCntAreaRelay::rec_DBScrCntOver(cntid);
}

void TKZQXCntZoneCore::rec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid)
{
    // The kind is read from the game before the relay call, because the game may be dropped
    // together with its contest there.
    if (const TKZQXGameInfo *gm = get_GameInfo(gmid); gm && selfPlays(*gm))
        setDBState(gm->qxgm_chstype, 0);
    TKZQXCntAreaRelay::rec_DBScrCntOver(cntseqid);
}

// Ends the player's double-score contest with its result: clears the state, passes the end on,
// takes over the balances and offers a new game. When the server closes the room, the result is
// told to the room before the question, and the room is closed after it.
void TKZQXCntZoneCore::rec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin,
                                            int32_t usowmnytp, const QString &cntmny, const TKZMnyBalances &hold)
{
    const TKZQXGameInfo *gm = get_GameInfo(gmid);
    const TKZQXContestInfo *cnt = get_ContestInfo(cntseqid);
    if (!gm && !cnt) {
        // The balances are the server's word even for a contest the zone does not know.
        m_Host->set_OwnBalances(hold);
        return;
    }
    // Kind and room are copied now because both pointers are dead after the relay call. Either
    // source gives the kind; without the game the room is -1, which rules out closing a room.
    const int32_t kind = gm ? gm->qxgm_chstype : cnt->qxcnt_chstype;
    const int32_t rmid = gm ? gm->qxgm_rmid : -1;
    if (gm && selfPlays(*gm))
        setDBState(kind, 0);
    TKZQXCntAreaRelay::rec_DBScrCntOver(cntseqid);
    gm = nullptr; // dropped with its contest
    cnt = nullptr;
    m_Host->set_OwnBalances(hold);

    QString reward;
    bool ok = false;
    const qint64 won = cntmny.trimmed().toLongLong(&ok);
    // No valid positive amount leaves the reward empty, and the result line then simply loses its
    // %1% mark.
    if (ok && won > 0)
        reward = arg(arg(tenroText("QXGM_SRCTWIN_CUT"), "%2%", mnyCaption(usowmnytp)), "%1%", QString::number(won));
    static const char *const lines[] = {LANG_KEY("QXGM_DBSRC_WIN"), LANG_KEY("QXGM_DBSRCTLOST"),
                                        LANG_KEY("QXGM_DBSRC_STD"), LANG_KEY("QXGM_DBSRC_VID")};
    // Results 1 to 4 pick the entry one lower, so 2 gives lines[1], the lost text. Any other
    // value, 5 included, uses QXGM_DBSRC_VIDUNQ.
    const QString line =
        arg(tenroText(selfiswin >= 1 && selfiswin <= 4 ? lines[selfiswin - 1] : "QXGM_DBSRC_VIDUNQ"), "%1%", reward);

    const bool closeRoom = selfiswin == 5 && rmid > 0;
    if (closeRoom)
        m_Host->tell_RoomGameOver(kind, rmid, CLOSE_ROOM_WINNER);
    // The callback holds this and a copy of the kind, so the core must still exist when the answer
    // comes. Only answer 1 registers again.
    m_Host->ask_PlayAgain(line, [this, kind](int32_t answer) {
        // Asked outside this reply: a registration made meanwhile is named, not repeated.
        if (answer == 1)
            doAppJnCnt_DBScr(kind);
    });
    if (closeRoom)
        m_Host->close_Room(rmid);
}

// ---- look-ups

const TKZQXContestInfo *TKZQXCntZoneCore::get_ContestInfo(const QString &cntid) const
{
    if (!m_Mng)
        return nullptr;
    // The manager's contest list is asked first and the club contests second, so an id known to
    // both gives the first.
    if (const TKZQXContestInfo *c = m_Mng->get_ContestInfo(cntid))
        return c;
    return m_Mng->get_CsmCntBaseInfo(cntid);
}

const TKZQXContestInfo *TKZQXCntZoneCore::get_CsmCntBaseInfo(const QString &cntid) const
{
    return m_Mng ? m_Mng->get_CsmCntBaseInfo(cntid) : nullptr;
}

const TKZQXCsmCntClrInfo *TKZQXCntZoneCore::get_CsmCntClrInfo(const QString &cntid) const
{
    return m_Mng ? m_Mng->get_CsmCntClrInfo(cntid) : nullptr;
}

int32_t TKZQXCntZoneCore::show_SysInfoQuery(const QString &title, const QString &text, const QString &okCaption,
                                            int32_t seconds, bool autoRefuse)
{
    return m_Host->ask_SysQuery(title, text, okCaption, seconds, autoRefuse);
}

void TKZQXCntZoneCore::doPageUrl_BuyGold()
{
    m_Host->buy_Gold();
}

QStringList TKZQXCntZoneCore::get_AllSelfPlgNtInfo() const
{
    QStringList notes;
    if (!m_Mng)
        return notes;
    // Notes for contests with registration come before the other notes, in the order the manager
    // returns them.
    for (const TKZQXContestInfo *c : m_Mng->get_AllSelfActvCnt_Plg_Rgs())
        notes << TKZWebMsgUtil::get_CsmCntPlgInfo_Rgs(c->qxcnt_seqid, c->qxcnt_name);
    for (const TKZQXContestInfo *c : m_Mng->get_AllSelfActvCnt_Plg())
        notes << TKZWebMsgUtil::get_CsmCntPlgInfo(c->qxcnt_seqid, c->qxcnt_name);
    return notes;
}

QString TKZQXCntZoneCore::get_CsmCntPlgInfo(const QString &cntid, const QString &name) const
{
    return TKZWebMsgUtil::get_CsmCntPlgInfo(cntid, name);
}

bool TKZQXCntZoneCore::Is_CntExistInGmingRm(const QString &cntid, QString &rmidstr) const
{
    // Cleared first, so a caller's old room text doesn't survive when there is no manager to ask.
    rmidstr.clear();
    return m_Mng && m_Mng->Is_CntExistInGmingRm(cntid, rmidstr);
}

bool TKZQXCntZoneCore::Is_CntExistInRdyOrGmingRm(const QString &cntid, QString &rmidstr) const
{
    rmidstr.clear();
    return m_Mng && m_Mng->Is_CntExistInRdyOrGmingRm(cntid, rmidstr);
}

bool TKZQXCntZoneCore::get_SelfInCtGaming(const QString &cntid) const
{
    return m_Mng && m_Mng->get_SelfInCtGaming(cntid);
}

const TKZQXContestInfo *TKZQXCntZoneCore::get_ContestInfo_WithGmId(const QString &gmid) const
{
    // Goes from game to contest id to contest; a null result means either that the game is unknown
    // or that its contest is.
    const TKZQXGameInfo *gm = get_GameInfo(gmid);
    return gm ? get_ContestInfo(gm->qxgm_cntseqid) : nullptr;
}

const TKZQXGameInfo *TKZQXCntZoneCore::get_GameInfo(const QString &gmid) const
{
    return m_Mng ? m_Mng->get_GameInfo(gmid) : nullptr;
}

bool TKZQXCntZoneCore::is_EqNameCsmCt(const QString &name) const
{
    return m_Mng && m_Mng->is_EqNameCsmCt(name);
}

// Checks a new contest name and, when it is taken, fills both the message and a free name to
// suggest. Both texts are empty when the name is free.
bool TKZQXCntZoneCore::is_EqNameCsmCt(const QString &name, QString &msg, QString &suggest) const
{
    msg.clear();
    suggest.clear();
    if (!is_EqNameCsmCt(name))
        return false;
    msg = arg(tenroText("QXCSMCT_MSG_EXEQNMCT"), "%1%", name);
    int n = 1;
    QString free;
    // Counts up until a name is free: with "Cup" and "Cup-1" taken, "Cup-1" is tried, then "Cup-2"
    // is suggested.
    do
        free = name + QLatin1Char('-') + QString::number(n++);
    while (is_EqNameCsmCt(free));
    suggest = arg(arg(tenroText("QXCSMCT_MSG_CRTCNMSG"), "%1%", name), "%2%", free);
    return true;
}

bool TKZQXCntZoneCore::is_SelfCanCrtMoreCt(int32_t limit, QString &msg) const
{
    // Contest managers have no limit, so the count is skipped for them.
    if (m_Host->own_IsCntMng())
        return true;
    const int32_t own = m_Mng ? m_Mng->get_AllSelfOwnCsmCnt_Cnt(true) : 0;
    // With a limit of 3, a player who owns 2 contests may create another, and one who owns 3 may
    // not. The message is written only on refusal.
    if (own < limit)
        return true;
    msg = arg(tenroText("QXCSMCT_MSG_MAXCSMCUT"), "%1%", QString::number(limit));
    return false;
}

// ---- registration counts

void TKZQXCntZoneCore::set_RgsView(IQXRgsListView *view)
{
    // The controller is replaced, and the counts held in the old one go with it, so the view
    // should be set before registration data arrives.
    QXCtRgsIf_Mng = std::make_unique<TQxCtRgsStsInfoMngCtrl>(view, true);
}

void TKZQXCntZoneCore::set_HallRgsView(IQXRgsListView *view)
{
    // A null view removes the hall's controller. The zone's own controller exists from the
    // constructor on, so only m_HallRgs is tested before use.
    m_HallRgs = view ? std::make_unique<TQxCtRgsStsInfoMngCtrl>(view, false) : nullptr;
}

void TKZQXCntZoneCore::rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst)
{
    std::vector<const TQxCtRgsStsInfo *> l;
    // Empty entries are left out. The collected pointers still belong to rgslst and are valid only
    // as long as it is.
    for (const auto &r : rgslst)
        if (r)
            l.push_back(r.get());
    QXCtRgsIf_Mng->add_RgsInfo(&l);
    if (m_HallRgs)
        m_HallRgs->add_RgsInfo(&l);
    // All kinds are sent to the hall, including those absent from this list, and the totals come
    // from the zone's controller even when the hall has its own.
    for (int32_t k = 0; k < KIND_COUNT; ++k)
        m_Host->set_HallRgsCount(k, QXCtRgsIf_Mng->get_UsRgsCnt_OneChs(k));
    TKZQXCntAreaRelay::rec_RgsStcInfo(rgslst);
}

void TKZQXCntZoneCore::rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif, bool isrfnote)
{
    const TQxCtRgsStsInfo *held = QXCtRgsIf_Mng->add_RgsInfo_One(&rgsif, true);
    if (m_HallRgs)
        m_HallRgs->add_RgsInfo_One(&rgsif, true);
    // Only the kind of the changed entry is recounted; a null result leaves the hall's count as it
    // was.
    if (held)
        m_Host->set_HallRgsCount(held->rgs_chstype, QXCtRgsIf_Mng->get_UsRgsCnt_OneChs(held->rgs_chstype));
    if (isrfnote) {
        // Only a level that lacks one registrant has a note.
        if (const QString nt = rgsif.get_RsgLimitOneStr(); !nt.isEmpty())
            m_Host->show_SysNotice(nt);
    }
    TKZQXCntAreaRelay::rec_RgsStcInfo(rgsif, isrfnote);
}
