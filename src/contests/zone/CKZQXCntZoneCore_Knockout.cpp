// The zone's knockout contests: the own state per game kind, its button, the requests and the
// replies; the series records themselves stay with the next receiver's keeping.
#include "CKZQXCntZoneCore.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZWebMsgUtil.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"

namespace kzqxcntzonejs {

// Keeps the user's knockout registration for Go, Chinese chess and chess, and turns it into one
// button per kind. The state and a contest id live in m_Self, the caption and enabled flag in
// m_JsBtn, and the contest records come from m_Mng. A click sends the request that fits the state
// and switches the button off; the reply handlers then store the new state or switch the button
// back on. Contest notices are passed to the relay before rfsh_SelfJsCntBtn works the button out
// again from the records.
constexpr int32_t JS_NONE = 0, JS_READY = 1, JS_PLAYING = 2, JS_OPEN = 3, JS_REGISTERED = 4;
constexpr int32_t JS_READY_GUARD_MS = 3000;
constexpr int32_t CNTTP_PSJS_LEVEL = 4;
constexpr int32_t CHAMPION_MSG_SECONDS = 120;

const char *const CAP_APP[] = {LANG_KEY("QXCNT_USAPPCT_JS_GO"), LANG_KEY("QXCNT_USAPPCT_JS_CC"),
                               LANG_KEY("QXCNT_USAPPCT_JS_IC")};
const char *const CAP_RDY[] = {LANG_KEY("QXCNT_USAPPCTGM_JS_GO"), LANG_KEY("QXCNT_USAPPCTGM_JS_CC"),
                               LANG_KEY("QXCNT_USAPPCTGM_JS_IC")};
const char *const CAP_CNL[] = {LANG_KEY("QXCNT_USCANCELCTGM_JS_GO"), LANG_KEY("QXCNT_USCANCELCTGM_JS_CC"),
                               LANG_KEY("QXCNT_USCANCELCTGM_JS_IC")};

// Guards the three-entry arrays here: 0 to 2 pass, while 3, 4 and the -1 that kindOfCnt gives for
// an unknown contest are refused.
bool jsKind(int32_t k)
{
    return k >= 0 && k < TKZQXCntZoneCore::JS_KIND_COUNT;
}

// Null counts as closed. Stage 3 or 4 is not enough on its own: the contest, its stage and its
// games must each be active too.
bool gamesOpen(const TKZQXContestInfo *c)
{
    return c && c->qxcnt_Isactive && (c->qxcnt_nowstage == 3 || c->qxcnt_nowstage == 4) && c->qxcnt_stg_Isactive
           && c->qxcnt_game_Isactive;
}

} // namespace kzqxcntzonejs

using namespace kzqxcntzonejs;

const TKZQXCntZoneBtn &TKZQXCntZoneCore::jsBtn(int32_t chstype) const
{
    // An out-of-range kind gets this shared blank button, static so that the returned reference
    // stays valid after the call.
    static const TKZQXCntZoneBtn none;
    return jsKind(chstype) ? m_JsBtn[chstype] : none;
}

int32_t TKZQXCntZoneCore::jsState(int32_t chstype) const
{
    if (!m_Self || !jsKind(chstype))
        return JS_NONE;
    // The kind is the index, so the order must follow the kind numbers: kind 1 reads jscnt_sts_cc.
    const int32_t *f[] = {&m_Self->jscnt_sts_go, &m_Self->jscnt_sts_cc, &m_Self->jscnt_sts_ic};
    return *f[chstype];
}

// Gives the id a click will send. What it names depends on the state: rfsh_SelfJsCntBtn stores the
// parent's id with JS_OPEN, but the contest's own id with JS_REGISTERED and JS_READY.
QString TKZQXCntZoneCore::jsStoredId(int32_t chstype) const
{
    if (!m_Self || !jsKind(chstype))
        return {};
    const QString *f[] = {&m_Self->self_jscntid_go, &m_Self->self_jscntid_cc, &m_Self->self_jscntid_ic};
    return *f[chstype];
}

// State and id are written together because do_JsBtnClick picks the request by the state and sends
// the stored id with it.
void TKZQXCntZoneCore::setJsState(int32_t chstype, int32_t sts, const QString &storedId)
{
    if (!m_Self || !jsKind(chstype))
        return;
    int32_t *f[] = {&m_Self->jscnt_sts_go, &m_Self->jscnt_sts_cc, &m_Self->jscnt_sts_ic};
    QString *id[] = {&m_Self->self_jscntid_go, &m_Self->self_jscntid_cc, &m_Self->self_jscntid_ic};
    *f[chstype] = sts;
    *id[chstype] = storedId;
}

void TKZQXCntZoneCore::setJsBtn(int32_t chstype, const char *const *captions, bool enabled)
{
    if (!jsKind(chstype))
        return;
    // Null captions keep the present text, so callers can switch the button on or off alone.
    if (captions)
        m_JsBtn[chstype].caption = QString::fromLatin1(captions[chstype]);
    m_JsBtn[chstype].enabled = enabled;
    m_Host->btns_Changed();
}

int32_t TKZQXCntZoneCore::kindOfCnt(const QString &cntid) const
{
    const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(cntid) : nullptr;
    return c ? c->qxcnt_chstype : -1;
}

void TKZQXCntZoneCore::do_JsBtnClick(int32_t chstype)
{
    if (!jsKind(chstype))
        return;
    const QString id = jsStoredId(chstype);
    switch (jsState(chstype)) {
    case JS_OPEN: m_Host->snd_JSApp(id); break;
    case JS_PLAYING: break;
    case JS_REGISTERED:
        // Returning here skips the switch-off below, so the button stays usable and the user can
        // try again once a room can be opened.
        if (!m_Host->can_OpenNewRoom())
            return;
        m_Host->snd_JSRdy(id);
        break;
    case JS_READY: m_Host->snd_JSCnlRdy(id); break;
    default: return;
    }
    // Off until a reply or a refresh.
    setJsBtn(chstype, nullptr, false);
}

// Looks first for a contest open for registration, unless the state is already registered, then
// among the user's own contests for one whose games are open. The button is switched off at the
// start, so a search that finds nothing leaves it disabled.
void TKZQXCntZoneCore::rfsh_SelfJsCntBtn(int32_t chstype)
{
    if (!jsKind(chstype))
        return;
    setJsBtn(chstype, nullptr, false);
    const int32_t sts = jsState(chstype);
    if (sts != JS_REGISTERED && m_Mng) {
        TKZQXContestInfo *open = chstype == 0   ? m_Mng->get_SelfCanAppJsInfo_GO()
                                 : chstype == 1 ? m_Mng->get_SelfCanAppJsInfo_CC()
                                                : m_Mng->get_SelfCanAppJsInfo_IC();
        if (open) {
            // The user already has an entry for this contest, so the button moves on to readiness
            // instead of a second registration. It stays off until a later refresh finds the games
            // open.
            if (m_Self && m_Self->get_JsCntInfo(open->qxcnt_seqid)) {
                setJsState(chstype, JS_REGISTERED, open->qxcnt_seqid);
                setJsBtn(chstype, CAP_RDY, false);
            } else {
                // Knockout timer ids follow the five score timers, so kind 1 uses 5 + 1 = 6. A
                // guard left from an earlier ready state no longer applies.
                m_Timers->stop(JS_TIMER_BASE + chstype);
                setJsState(chstype, JS_OPEN, open->qxcnt_prntseqid);
                setJsBtn(chstype, CAP_APP, true);
            }
            return;
        }
    }
    if (sts == JS_PLAYING || !m_Self)
        return;
    const QStringList ids = m_Self->get_JsPsCntSeqId(chstype);
    if (ids.isEmpty())
        return;
    setJsBtn(chstype, sts == JS_READY ? CAP_CNL : CAP_RDY, false);
    for (const QString &id : ids) {
        const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(id) : nullptr;
        if (!gamesOpen(c))
            continue;
        if (sts == JS_READY) {
            setJsState(chstype, JS_READY, id);
            // Cancelling stays off while the 3000 ms guard started by qxcnt_Rec_PSJSReadyOk runs,
            // so a refresh in that time cannot enable it early.
            setJsBtn(chstype, CAP_CNL, !m_Timers->isActive(JS_TIMER_BASE + chstype));
        } else {
            setJsState(chstype, JS_REGISTERED, id);
            setJsBtn(chstype, CAP_RDY, true);
        }
        // Only one id is stored per kind, so the first contest with open games wins.
        break;
    }
}

void TKZQXCntZoneCore::qxcnt_Rec_PSJSAppOK(const QString &rootid, const QString &ctseqid)
{
    const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(ctseqid) : nullptr;
    // A repeated confirmation changes nothing.
    if (!c || !m_Self || m_Self->get_JsCntInfo(ctseqid))
        return;
    TKZQXCntUserJSClrPtInfo e;
    e.jsseq_id = rootid;
    e.cntseq_id = ctseqid;
    e.cuser_isctactv = true;
    e.set_cnttp();
    if (!m_Self->add_JsCntInfo(&e))
        return;
    setJsState(c->qxcnt_chstype, JS_REGISTERED, ctseqid);
    m_Host->show_Msg(c->qxcnt_info + QStringLiteral("  ") + tenroText("QXCNT_PSJSAPPOK_MSG"));
    // With the state now registered, the refresh skips the search for open contests and enables
    // the button only if one of the user's contests has open games.
    rfsh_SelfJsCntBtn(c->qxcnt_chstype);
}

void TKZQXCntZoneCore::qxcnt_Rec_PSJSAppError(const QString &rootid, int32_t errcode)
{
    if (const QString t = m_Host->error_Text(errcode); !t.isEmpty())
        m_Host->show_Msg(t);
    const int32_t k = kindOfCnt(rootid);
    // The state is untouched by a refusal, so the button comes back with its old caption and the
    // same request can be sent again.
    if (jsKind(k))
        setJsBtn(k, nullptr, true);
}

void TKZQXCntZoneCore::qxcnt_Rec_PSJSReadyOk(const QString &ctseqid)
{
    const int32_t k = kindOfCnt(ctseqid);
    if (!jsKind(k))
        return;
    setJsState(k, JS_READY, ctseqid);
    m_Timers->start(JS_TIMER_BASE + k, JS_READY_GUARD_MS);
    setJsBtn(k, CAP_CNL, false);
    m_Host->write_ZonePane(TKZWebMsgUtil::get_PSJSReadyGameOk(tenroText("QXCNT_PSJSAPPOK_MSG")));
}

void TKZQXCntZoneCore::qxcnt_Rec_PSJSReadyError(const QString &ctseqid, int32_t errcode)
{
    if (const QString t = m_Host->error_Text(errcode); !t.isEmpty())
        m_Host->show_Msg(t);
    const int32_t k = kindOfCnt(ctseqid);
    if (jsKind(k))
        setJsBtn(k, nullptr, true);
}

void TKZQXCntZoneCore::qxcnt_Rec_PSJSCanCelRdyGm(const QString &ctseqid)
{
    const int32_t k = kindOfCnt(ctseqid);
    if (!jsKind(k))
        return;
    setJsState(k, JS_REGISTERED, ctseqid);
    setJsBtn(k, CAP_RDY, true);
    m_Host->write_ZonePane(TKZWebMsgUtil::get_PSJSReadyGameOk(tenroText("QXCNT_PSJSGMCNCLRDOK_MSG")));
}

void TKZQXCntZoneCore::qxcnt_Rec_PSJSCanCelRdyGmError(const QString &ctseqid, int32_t errcode)
{
    // The state is kept here as well, so a button that offered to cancel still does.
    qxcnt_Rec_PSJSReadyError(ctseqid, errcode);
}

void TKZQXCntZoneCore::qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist,
                                              bool isupdweb, bool isupdbtns)
{
    // The notice is passed on before the refresh reads m_Mng; the other way round, the button
    // could be worked out from old records.
    TKZQXCntAreaRelay::qxcnt_Rec_JSCntInfo_PS(cntinfo, ctslist, isupdweb, isupdbtns);
    if (isupdbtns && cntinfo.qxcnt_type == CNTTP_JSPS_ALL)
        rfsh_SelfJsCntBtn(cntinfo.qxcnt_chstype);
}

void TKZQXCntZoneCore::qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &subcntinfo, bool isupdweb, bool isupdbtns)
{
    TKZQXCntAreaRelay::qxcnt_Rec_UpJSCntInfo_PS(subcntinfo, isupdweb, isupdbtns);
    rfsh_SelfJsCntBtn(subcntinfo.qxcnt_chstype);
}

void TKZQXCntZoneCore::qxcnt_Rec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid)
{
    TKZQXCntAreaRelay::qxcnt_Rec_JSPSCnt_StgMng(rootseqid, subseqid, opeid);
    const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(subseqid) : nullptr;
    if (c && c->qxcnt_type == CNTTP_PSJS_LEVEL)
        rfsh_SelfJsCntBtn(c->qxcnt_chstype);
}

void TKZQXCntZoneCore::qxcnt_Rec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid)
{
    TKZQXCntAreaRelay::qxcnt_Rec_JSPSCnt_GMActive(rootseqid, subseqid, opeid);
    const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(subseqid) : nullptr;
    if (c && c->qxcnt_type == CNTTP_PSJS_LEVEL)
        rfsh_SelfJsCntBtn(c->qxcnt_chstype);
}

void TKZQXCntZoneCore::qxcnt_Rec_PSJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel,
                                             bool jsdel)
{
    // Read before the deletion is passed on, since the series may not be found afterwards and its
    // kind would be lost.
    const int32_t k = kindOfCnt(rootseqid);
    if (k < 0)
        return; // an unknown series changes nothing
    TKZQXCntAreaRelay::qxcnt_Rec_PSJSCnt_Del(rootseqid, subseqid, allsubdel, jsdel);
    rfsh_SelfJsCntBtn(k);
}

void TKZQXCntZoneCore::qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &gmlst)
{
    TKZQXCntAreaRelay::qxcnt_Rec_JSGame_PS(gmlst);
    for (const auto &g : gmlst) {
        if (!g)
            continue;
        const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(g->qxgm_cntseqid) : nullptr;
        if (c && c->qxcnt_type == CNTTP_PSJS_LEVEL && (c->qxcnt_nowstage == 3 || c->qxcnt_nowstage == 4)
            && selfPlays(*g) && jsKind(c->qxcnt_chstype)) {
            // The game's contest replaces the stored id, and the button goes off because a click
            // has nothing to request while playing.
            setJsState(c->qxcnt_chstype, JS_PLAYING, c->qxcnt_seqid);
            setJsBtn(c->qxcnt_chstype, nullptr, false);
        }
    }
}

void TKZQXCntZoneCore::qxcnt_Rec_JSPtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr,
                                                 int32_t jsscr)
{
    TKZQXCntAreaRelay::qxcnt_Rec_JSPtpSelfChange(rootid, cntid, gmscr, jsscr);
    TKZQXCntUserJSClrPtInfo *e = m_Self ? m_Self->get_JsCntInfo(rootid) : nullptr;
    if (e)
        e->add_GameResult(gmscr, jsscr);
}

void TKZQXCntZoneCore::qxcnt_Rec_JSPSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                                     const TKZQXCsmCntUserInfo &us2obj)
{
    TKZQXCntAreaRelay::qxcnt_Rec_JSPSLastGmOverChpIf(cntid, us1obj, us2obj);
    const TKZQXContestInfo *c = m_Mng ? m_Mng->get_ContestInfo(cntid) : nullptr;
    if (!c)
        return;
    QString title =
        QStringLiteral("【 ") + TKZQXContestInfo::get_JSALL_ShowInfo(c->qxcnt_prntseqid) + QStringLiteral(" 】");
    if (!c->qxcnt_levelshow.isEmpty())
        title += QStringLiteral(" ( ") + c->qxcnt_levelshow + QStringLiteral(" )");
    m_Host->write_ZonePane(TKZWebMsgUtil::get_PSJSLastGmOverChpIf(title, us1obj.csmctuser_id, us1obj.csmctuser_nick,
                                                                  us2obj.csmctuser_id, us2obj.csmctuser_nick));
    const QString me = m_Host->own_Id(), nick = m_Host->own_Nick();
    const auto isMe = [&](const TKZQXCsmCntUserInfo &u) {
        // Either the id or the nickname is enough. Without the empty checks, an unset own id would
        // match an empty id in the record.
        return (!me.isEmpty() && u.csmctuser_id == me) || (!nick.isEmpty() && u.csmctuser_nick == nick);
    };
    // The first user is tested first and gets QXGM_WINNAME_1, the second QXGM_WINNAME_2. Anyone
    // else has only the pane's announcement.
    const char *place = isMe(us1obj) ? "QXGM_WINNAME_1" : isMe(us2obj) ? "QXGM_WINNAME_2" : nullptr;
    if (!place)
        return;
    QString msg = tenroText("QXCNT_MSG_PSJSCHPUS");
    msg.replace(QLatin1String("%1%"), title).replace(QLatin1String("%2%"), tenroText(place));
    m_Host->show_Msg(msg, CHAMPION_MSG_SECONDS);
}
