/*
 * Keeps the props catalogue, the ids on sale and the user's own stock, and turns server replies
 * into stock changes, messages and page refreshes. ini_SysAllPrps has to fill the catalogue first,
 * because doNet_Rec_SysPropsLst updates only ids it finds there. Using a props goes from doUse_Sts
 * through local checks to waitAndSend and changes no stock; that happens when a dNet method
 * handles the reply. Stock sits in three lists by kind with counts of 1 or more, while money goes
 * to the balances in USER_INFO. Without a host the data still changes but nothing is shown.
 */
#include "CQXPropsTMnger.h"
#include "CTenroUserDirs.h"

#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IPropsHost.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {
// Successful purchases, exchanges, recyclings and lock uses list what was spent and received and
// stay up for 30 seconds; other messages get 20.
constexpr int32_t MSG_SECS = 20;
constexpr int32_t MNYMSG_SECS = 30;

QString quotedName(const QString &text)
{
    return QString::fromUtf8(" 『 ") + text + QString::fromUtf8(" 』 ");
}

// A section of a success message; nothing when its list text is empty.
QString section(const char *key, const QString &open, const QString &listText, const QString &close)
{
    if (listText.isEmpty())
        return QString();
    return TTenroUtils::fill_Pmt(tenroText(key), 1, open + listText + close);
}

int32_t addCount(int32_t have, int32_t more)
{
    // The sum is formed in 64 bits because a signed 32-bit overflow is undefined. 2147483647 and 1
    // more stay at 2147483647. Just the upper end is capped, so the counts passed must not be
    // negative.
    const int64_t sum = int64_t(have) + int64_t(more);
    return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(sum);
}

int64_t *balanceOf(TTenroUserInfo *us, int32_t id)
{
    // The result points into the user record, so callers change the balance in place. Null means
    // that there is no user or that the id has no balance here, and callers then do nothing.
    if (!us)
        return nullptr;
    switch (id) {
    case MNYTP_GOLD: return &us->omny_gold;
    case MNYTP_COPPER: return &us->omny_copp;
    case MNYTP_DMD: return &us->omny_dmd;
    default: return nullptr; // silver is never changed by props
    }
}

int32_t *scoreOf(TTenroUserInfo *us, int32_t chstype)
{
    // The user is not tested here, so callers must do it. They also use the result without a null
    // test, so the cases have to cover each game kind that get_ScrClrChsType and get_LevUpChsType
    // can return.
    switch (chstype) {
    case CHSTP_GO: return &us->usScore_GO;
    case CHSTP_CCHS: return &us->usScore_CC;
    case CHSTP_ICHS: return &us->usScore_IC;
    case CHSTP_PD: return &us->usScore_PD;
    case CHSTP_WZQ: return &us->usScore_WZQ;
    default: return nullptr;
    }
}

int32_t *levelOf(TTenroUserInfo *us, int32_t chstype)
{
    // The same conditions hold as for scoreOf. The Go level is the one kept in user_level.
    switch (chstype) {
    case CHSTP_GO: return &us->user_level;
    case CHSTP_CCHS: return &us->us_cchs_level;
    case CHSTP_ICHS: return &us->us_ichs_level;
    case CHSTP_PD: return &us->us_pd_level;
    case CHSTP_WZQ: return &us->us_wzq_level;
    default: return nullptr;
    }
}
} // namespace

TQXPropsTMnger::TQXPropsTMnger(const QString &rootPath, IPropsHost *host) : m_rootPath(rootPath), m_host(host)
{
}

TQXPropsTMnger::~TQXPropsTMnger() = default;

// ---------------------------------------------------------------- catalogue

void TQXPropsTMnger::ini_SysAllPrps(const QStringList &names, const QStringList &hints)
{
    // Messages and added lists look up names here by id, including ids that have no catalogue
    // entry.
    CQXBetToolsDef::set_PropsNameList(names);
    for (const QString &line : prp_ids) {
        // The trimmed text itself is the key for name and hint, so it must be written as in those
        // lists: "01001" would give the id 1001 but look for a line named "01001".
        const QString idText = line.trimmed();
        bool ok = false;
        const int id = idText.toInt(&ok, 10);
        if (!ok)
            continue;
        auto entry = std::make_unique<TQXPropsInfo>();
        entry->prp_id = id;
        entry->prp_name = CQXBetToolsDef::get_ListValue(names, idText);
        entry->prp_hint = CQXBetToolsDef::get_ListValue(hints, idText);
        add_OnePrpObjOwn(std::move(entry));
    }
}

void TQXPropsTMnger::add_OnePrpObj(const TQXPropsInfo &entry)
{
    // Stores a copy; the caller keeps its own entry.
    add_OnePrpObjOwn(std::make_unique<TQXPropsInfo>(&entry));
}

void TQXPropsTMnger::add_OnePrpObjOwn(std::unique_ptr<TQXPropsInfo> entry)
{
    if (!entry)
        return;
    // A known id is updated in place, so pointers from get_OnePrpObj stay valid. The update takes
    // over the prices too: running ini_SysAllPrps again sets them to 0 until the next server list
    // arrives.
    auto it = prpif_map.find(entry->prp_id);
    if (it != prpif_map.end()) {
        it->second->upd_Info(*entry);
        return;
    }
    entry->ini_AllShowStr();
    // The id is read while entry still owns the object; after the move the pointer is null.
    const int32_t id = entry->prp_id;
    prpif_map.emplace(id, std::move(entry));
}

TQXPropsInfo *TQXPropsTMnger::get_OnePrpObj(int32_t id) const
{
    // The map keeps ownership. The pointer is good until del_AllPrpObj or the end of the manager.
    const auto it = prpif_map.find(id);
    return it != prpif_map.end() ? it->second.get() : nullptr;
}

void TQXPropsTMnger::del_AllPrpObj()
{
    // Frees the entries, so pointers handed out before are dangling afterwards. The sale and stock
    // lists keep their ids.
    prpif_map.clear();
}

// ---------------------------------------------------------------- the server's props list

void TQXPropsTMnger::addUnique(QList<int32_t> &list, int32_t id)
{
    if (!list.contains(id))
        list << id;
}

void TQXPropsTMnger::doNet_Rec_SysPropsLst(int32_t mark, const TQXPropsCtList *own,
                                           const QList<TQXPropsNetPtIf> *server)
{
    // The sale lists are built anew each time, and a null server list leaves them empty. Catalogue
    // entries that the server does not mention keep their earlier prices.
    prpids_bet.clear();
    prpids_lck.clear();
    prpids_inf.clear();
    prpids_dmds.clear();
    ini_SfOwnPrps_WSys(own);
    if (server) {
        for (const TQXPropsNetPtIf &net : *server) {
            // An id outside the catalogue has no name or hint to show, so it is not offered for
            // sale.
            TQXPropsInfo *info = get_OnePrpObj(net.prp_id);
            if (!info)
                continue;
            info->upd_Info(net);
            // The two prices are judged separately. A bet props with a gold price of 50 and a dmd
            // price of 5 enters prpids_bet and prpids_dmds; with both at 0 it enters neither,
            // though its entry is still updated.
            if (net.prp_pct_gold > 0) {
                switch (CQXBetToolsDef::get_PropsKind(net.prp_id)) {
                case PRPKIND_BET: addUnique(prpids_bet, net.prp_id); break;
                case PRPKIND_LCK: addUnique(prpids_lck, net.prp_id); break;
                case PRPKIND_INF: addUnique(prpids_inf, net.prp_id); break;
                default: break;
                }
            }
            if (net.prp_pct_dmd > 0)
                addUnique(prpids_dmds, net.prp_id);
        }
    }
    if (walletExists())
        m_host->wallet_UpdStsPnl_All();
    // The ids are put in ascending order whatever order the server used, and the refresh after the
    // sorting shows it.
    std::sort(prpids_bet.begin(), prpids_bet.end());
    std::sort(prpids_lck.begin(), prpids_lck.end());
    std::sort(prpids_inf.begin(), prpids_inf.end());
    std::sort(prpids_dmds.begin(), prpids_dmds.end());
    if (walletExists())
        m_host->wallet_UpdStsPnl_All();
    // The button is enabled last, when the lists are complete, and also when no server list came.
    if (m_host)
        m_host->hall_SetWalletBtnEnabled(true);
}

// ---------------------------------------------------------------- own stock

TQXPropsCtList *TQXPropsTMnger::selfList(int32_t kind)
{
    // Money and unknown ids have no stock list. Callers must expect null.
    switch (kind) {
    case PRPKIND_BET: return &prpids_self_bet;
    case PRPKIND_LCK: return &prpids_self_lck;
    case PRPKIND_INF: return &prpids_self_inf;
    default: return nullptr;
    }
}

const TQXPropsCtList *TQXPropsTMnger::selfList(int32_t kind) const
{
    // The cast lets both versions share one switch. It does no harm because the other version just
    // takes an address and the result is const again.
    return const_cast<TQXPropsTMnger *>(this)->selfList(kind);
}

void TQXPropsTMnger::ini_SfOwnPrps_WSys(const TQXPropsCtList *list)
{
    // The list replaces the whole stock, so a null one means that the user owns nothing.
    prpids_self_bet.clear();
    prpids_self_lck.clear();
    prpids_self_inf.clear();
    if (!list)
        return;
    for (const TQXPropsCtInfo &p : *list) {
        TQXPropsCtList *own = selfList(CQXBetToolsDef::get_PropsKind(p.prp_id));
        // Money, unknown ids and counts below 1 are skipped, which keeps the stock lists to
        // entries that are really owned.
        if (!own || p.prp_count <= 0)
            continue;
        // An id twice in the list is one entry with both counts.
        if (TQXPropsCtInfo *have = get_SfOwn_FLst(p.prp_id, own))
            have->prp_count = addCount(have->prp_count, p.prp_count);
        else
            own->append(p);
    }
}

void TQXPropsTMnger::doSts_SfOwn_Add(int32_t id, int32_t count, bool refresh)
{
    // A count of 0 or less adds nothing (it would break the count of 1 or more of an own entry).
    if (count <= 0)
        return;
    const int32_t kind = CQXBetToolsDef::get_PropsKind(id);
    if (kind == PRPKIND_MNY) {
        // The comparison is made against the maximum minus count, because adding first could
        // already overflow. A balance too close to the limit stops at the limit.
        if (int64_t *bal = balanceOf(tenroCtx().USER_INFO, id))
            *bal =
                *bal > std::numeric_limits<int64_t>::max() - count ? std::numeric_limits<int64_t>::max() : *bal + count;
        return;
    }
    TQXPropsCtList *own = selfList(kind);
    if (!own)
        return;
    if (TQXPropsCtInfo *have = get_SfOwn_FLst(id, own))
        have->prp_count = addCount(have->prp_count, count);
    else
        own->append(TQXPropsCtInfo(id, count));
    // Just the page of this kind is redrawn. The money branch above returns earlier and redraws
    // nothing, whatever refresh says.
    if (refresh && walletExists())
        m_host->wallet_UpdStsPnl_Self(kind);
}

void TQXPropsTMnger::doSts_SfOwn_Del(int32_t id, int32_t count, bool refresh)
{
    if (count <= 0)
        return;
    const int32_t kind = CQXBetToolsDef::get_PropsKind(id);
    if (kind == PRPKIND_MNY) {
        // A balance does not go below 0 here: 30 less 50 gives 0.
        if (int64_t *bal = balanceOf(tenroCtx().USER_INFO, id))
            *bal = *bal <= count ? 0 : *bal - count;
        return;
    }
    TQXPropsCtList *own = selfList(kind);
    if (!own)
        return;
    for (qsizetype i = 0; i < own->size(); ++i) {
        // Removing an entry inside the loop is harmless because the method returns right after it:
        // a count of 2 less 5 drops the entry. An id that is not owned ends the loop with no
        // change and no redraw.
        if ((*own)[i].prp_id != id)
            continue;
        (*own)[i].prp_count -= count;
        if ((*own)[i].prp_count < 1)
            own->removeAt(i);
        if (refresh && walletExists())
            m_host->wallet_UpdStsPnl_Self(kind);
        return;
    }
}

void TQXPropsTMnger::doAdd_Sts_SelfOwn(const TQXPropsCtList *list, bool refresh)
{
    // The single steps run without a redraw so that the pages are drawn once at the end, not once
    // for each entry.
    if (list)
        for (const TQXPropsCtInfo &p : *list)
            doSts_SfOwn_Add(p, false);
    if (refresh)
        refreshOwnPages(true);
}

void TQXPropsTMnger::doDel_Sts_SelfOwn(const QList<int32_t> *ids, bool refresh)
{
    // Each occurrence takes one piece, so an id listed twice loses two.
    if (ids)
        for (int32_t id : *ids)
            doSts_SfOwn_Del(id, 1, false);
    if (refresh)
        refreshOwnPages(true);
}

void TQXPropsTMnger::doDel_Sts_SelfOwn_2(const TQXPropsCtList *list, bool refresh)
{
    if (list)
        for (const TQXPropsCtInfo &p : *list)
            doSts_SfOwn_Del(p, false);
    if (refresh)
        refreshOwnPages(true);
}

void TQXPropsTMnger::do_UpdStct_SfOwn(const TQXPropsCtInfo &pair, TQXPropsCtList *own)
{
    // Unlike adding and deleting, this sets the count as given: with 3 owned, a pair with 5 leaves
    // 5, not 8. A count of 0 or less removes the entry, and an unknown id with a positive count
    // becomes a new one.
    if (!own)
        return;
    for (qsizetype i = 0; i < own->size(); ++i) {
        if ((*own)[i].prp_id != pair.prp_id)
            continue;
        if (pair.prp_count <= 0)
            own->removeAt(i);
        else
            (*own)[i].prp_count = pair.prp_count;
        return;
    }
    if (pair.prp_count > 0)
        own->append(pair);
}

void TQXPropsTMnger::dNet_StsUs_Bet(int32_t id)
{
    if (!CQXBetToolsDef::is_BetProps(id))
        return;
    for (qsizetype i = 0; i < prpids_self_bet.size(); ++i) {
        if (prpids_self_bet[i].prp_id != id)
            continue;
        // One piece is used up, and the entry goes with the last one, so no entry stays at 0.
        if (--prpids_self_bet[i].prp_count <= 0)
            prpids_self_bet.removeAt(i);
        if (walletExists())
            m_host->wallet_UpdStsPnl_Self(PRPKIND_BET);
        return;
    }
}

// ---------------------------------------------------------------- own stock queries

TQXPropsCtInfo *TQXPropsTMnger::get_SfOwn_FLst(int32_t id, TQXPropsCtList *own)
{
    if (!own)
        return nullptr;
    // The pointer leads into the list itself, so it must not be kept across an append or a
    // removal.
    for (TQXPropsCtInfo &p : *own)
        if (p.prp_id == id)
            return &p;
    return nullptr;
}

const TQXPropsCtInfo *TQXPropsTMnger::get_OnePrpObj_SfOwn(int32_t id) const
{
    // An id is stored in the list of its own kind, so the first hit is the only place to look.
    for (const TQXPropsCtList *own : {&prpids_self_bet, &prpids_self_lck, &prpids_self_inf})
        for (const TQXPropsCtInfo &p : *own)
            if (p.prp_id == id)
                return &p;
    return nullptr;
}

bool TQXPropsTMnger::IsSf_OwnSts(int32_t id) const
{
    const TQXPropsCtInfo *p = get_OnePrpObj_SfOwn(id);
    return p && p->prp_count > 0;
}

bool TQXPropsTMnger::IsSf_OwnSts_Lck(int32_t id) const
{
    // Searching the lock list alone means that bet and info ids count as not owned here.
    for (const TQXPropsCtInfo &p : prpids_self_lck)
        if (p.prp_id == id)
            return p.prp_count > 0;
    return false;
}

bool TQXPropsTMnger::IsSf_OwnSts_LckOp(int32_t id) const
{
    int32_t partner = 0;
    // The left side must run first, since it fills in the partner that the right side asks about.
    return get_LckSts_OPStid(id, partner) && IsSf_OwnSts_Lck(partner);
}

bool TQXPropsTMnger::get_LckSts_OPStid(int32_t id, int32_t &partner) const
{
    // partner is overwritten even on failure and is then 0, which is no props id.
    partner = CQXBetToolsDef::get_LckPartnerId(id);
    return partner != 0;
}

QString TQXPropsTMnger::get_LckOp_NoStr(int32_t partner) const
{
    return TTenroUtils::fill_Pmt(tenroText("STS_FDTNONE"), 1, quotedName(CQXBetToolsDef::get_PropsName(partner)));
}

// ---------------------------------------------------------------- replies

bool TQXPropsTMnger::walletExists() const
{
    // Tests the host as well, so code behind a true result may call the wallet methods without a
    // further null test.
    return m_host && m_host->wallet_Exists();
}

void TQXPropsTMnger::refreshOwnPages(bool clearRcyCart)
{
    if (walletExists())
        m_host->wallet_UpdStsPnl_Self_All(clearRcyCart);
}

void TQXPropsTMnger::refreshRooms()
{
    if (!m_host)
        return;
    m_host->lottery_ReshSelfSts();
    m_host->betDlg_ReshSelfSts();
}

void TQXPropsTMnger::showMsg(const QString &text, int32_t seconds)
{
    if (text.isEmpty() || !m_host)
        return;
    // A visible wallet shows the message itself; otherwise the main window does. Empty texts were
    // dropped above, so callers can pass on a lookup that found nothing.
    if (m_host->wallet_IsVisible())
        m_host->wallet_ShowMsg(text, seconds);
    else
        m_host->main_ShowMsg(text, seconds);
}

void TQXPropsTMnger::doShowMsg_InStsOrMn(const QString &text)
{
    showMsg(text, MSG_SECS);
}

void TQXPropsTMnger::dNet_Rec_BuyOrChg(const QString &moneyCaption, const QString &spent, const TQXPropsCtList *sysSent,
                                       const TQXPropsCtList *got, int32_t panelType)
{
    // The amount spent serves the message alone; this method lowers no balance by it. Money found
    // in the got or sysSent lists does raise a balance through doAdd_Sts_SelfOwn.
    QString msg = tenroText("USGP_MNY_OPEOK");
    // An amount that is not a number gives an empty text, and the whole section then drops out of
    // the message.
    msg += section(LANG_KEY("STS_MSG_CSMCTCP"), QStringLiteral(" "),
                   CQXBetToolsDef::get_PropsCountStrT(moneyCaption, spent, true), QStringLiteral(" "));
    msg += section(LANG_KEY("STS_MSG_GETCTCP"), QString::fromUtf8(" 『  "), CQXBetToolsDef::get_PropsCtListStr(got),
                   QString::fromUtf8(" 』 "));
    msg += section(LANG_KEY("STS_MSG_SYSSDCP"), QString::fromUtf8(" 【  "), CQXBetToolsDef::get_PropsCtListStr(sysSent),
                   QString::fromUtf8(" 】 "));
    // The stock must be changed before the pages are redrawn below, or they would show the old
    // counts. An id in both lists gets both amounts.
    doAdd_Sts_SelfOwn(got, false);
    doAdd_Sts_SelfOwn(sysSent, false);
    if (walletExists()) {
        // Only the cart of the panel that sent the order is cleared here, while the redraw passes
        // true for the recycle cart because the stock behind it has changed.
        m_host->wallet_ClearCart(panelType);
        m_host->wallet_UpdStsPnl_Self_All(true);
        m_host->wallet_HideWait();
    }
    showMsg(msg, MNYMSG_SECS);
    refreshRooms();
}

void TQXPropsTMnger::dNet_Rec_BuyStsWGold(int32_t, const QString &goldSpent, const TQXPropsCtList *sysSent,
                                          const TQXPropsCtList *got)
{
    dNet_Rec_BuyOrChg(get_MnyKindCaption(MNYTP_GOLD), goldSpent, sysSent, got, PRPPNL_BUY);
}

void TQXPropsTMnger::dNet_Rec_ChgStsWDmd(int32_t, const QString &dmdSpent, const TQXPropsCtList *sysSent,
                                         const TQXPropsCtList *got)
{
    dNet_Rec_BuyOrChg(get_MnyKindCaption(MNYTP_DMD), dmdSpent, sysSent, got, PRPPNL_DMD);
}

void TQXPropsTMnger::dNet_Rec_RcyStsWCop(int32_t, const QString &coppGot, const TQXPropsCtList *recycled)
{
    // A reply that names nothing recycled counts as a failure. The cart and the wait display are
    // still cleared, so the wallet can be used again, and the stock stays as it is.
    if (!recycled || recycled->isEmpty()) {
        showMsg(tenroText("STS_FDTLOSE"), MSG_SECS);
        if (walletExists()) {
            m_host->wallet_ClearCart(PRPPNL_RCY);
            m_host->wallet_HideWait();
        }
        return;
    }
    QString msg = tenroText("USGP_MNY_OPEOK");
    msg += section(LANG_KEY("STS_MSG_GETCTCP"), QString::fromUtf8(" 『  "),
                   CQXBetToolsDef::get_PropsCountStrT(get_MnyKindCaption(MNYTP_COPPER), coppGot, true),
                   QString::fromUtf8(" 』 "));
    msg += section(LANG_KEY("STS_MSG_CSMCTCP"), QString::fromUtf8(" 【  "),
                   CQXBetToolsDef::get_PropsCtListStr(recycled), QString::fromUtf8(" 】 "));
    // Here the stock shrinks by the counts in the reply, not by those in the cart. The amount
    // received is shown but not added to a balance by this method.
    doDel_Sts_SelfOwn_2(recycled, false);
    if (walletExists()) {
        m_host->wallet_ClearCart(PRPPNL_RCY);
        m_host->wallet_UpdStsPnl_Self_All(true);
        m_host->wallet_HideWait();
    }
    showMsg(msg, MNYMSG_SECS);
    refreshRooms();
}

void TQXPropsTMnger::dNet_RecErr_BCR(int32_t, int32_t code)
{
    // The waiting ends even for a code that has no text and so shows no message.
    if (walletExists())
        m_host->wallet_HideWait();
    showMsg(CQXBetToolsDef::get_PropsErrStr(code), MSG_SECS);
}

void TQXPropsTMnger::dNet_Rec_StsUse_Err(int32_t code)
{
    dNet_RecErr_BCR(1, code);
}

void TQXPropsTMnger::dNet_Rec_SelfOwnSts(const TQXPropsCtList *list)
{
    // The counts given replace the known ones, and ids not listed stay untouched. Money has no
    // stock list, so selfList gives null and do_UpdStct_SfOwn skips it.
    if (list)
        for (const TQXPropsCtInfo &p : *list)
            do_UpdStct_SfOwn(p, selfList(CQXBetToolsDef::get_PropsKind(p.prp_id)));
    // The argument false leaves the recycle cart alone, since this reply does not come from an
    // order in the wallet.
    refreshOwnPages(false);
    refreshRooms();
}

void TQXPropsTMnger::dNet_Rec_StUs_Lck(int32_t, const QList<int32_t> *consumed, const TQXPropsCtList *got)
{
    QString msg = tenroText("USGP_MNY_OPEOK");
    // The consumed props come as bare ids, so each is shown and later taken away as one piece.
    msg += section(LANG_KEY("STS_MSG_CSMCTCP"), QString::fromUtf8(" 【  "),
                   CQXBetToolsDef::get_PropsIdListStr(consumed), QString::fromUtf8(" 】 "));
    msg += section(LANG_KEY("STS_MSG_GETCTCP"), QString::fromUtf8(" 『  "), CQXBetToolsDef::get_PropsCtListStr(got),
                   QString::fromUtf8(" 』 "));
    // Taking away comes before adding, and both come before the redraw so that the pages show the
    // final counts.
    doDel_Sts_SelfOwn(consumed, false);
    doAdd_Sts_SelfOwn(got, false);
    if (walletExists()) {
        m_host->wallet_UpdStsPnl_Self_All(true);
        m_host->wallet_HideWait();
    }
    showMsg(msg, MNYMSG_SECS);
}

void TQXPropsTMnger::dNet_Rec_StUs_Inf(int32_t, int32_t id, const QString &text)
{
    // The used piece leaves the stock before the user record is tested, so the stock is right even
    // when there is no user to update.
    doSts_SfOwn_Del(id, 1, false);
    if (walletExists()) {
        m_host->wallet_UpdStsPnl_Self_All(true);
        m_host->wallet_HideWait();
    }
    TTenroUserInfo *us = tenroCtx().USER_INFO;
    if (!us)
        return;
    QString msg;
    // The meaning of text depends on the id: a face id here, the new nickname for PRPID_CHGNICK,
    // and a score for the clearing and level-up props.
    if (id == PRPID_CHGFACE) {
        us->user_faceid = text;
        msg = tenroText("USGP_MNY_OPEOK") + QLatin1Char(' ') + tenroText("STS_SFCOK");
        // The message goes out together with the picture, so it appears only when the host has
        // that face. The new face id is stored either way.
        if (m_host && m_host->has_UsFace(text)) {
            if (m_host->wallet_IsVisible())
                m_host->wallet_ShowMsgImg(text, msg, MSG_SECS);
            else
                m_host->notice_ShowImgAndStr(text, msg, MSG_SECS);
        }
        return;
    }
    // The number is read ahead for the two score branches; a nickname ignores it.
    bool ok = false;
    const int32_t score = text.trimmed().toInt(&ok, 10);
    if (id == PRPID_CHGNICK) {
        // The old nickname tells the accounts which one to change, so this call must come before
        // the new one is stored.
        if (m_host)
            m_host->accounts_UpdNick(us->user_nickname, text);
        us->user_nickname = text;
        msg = tenroText("USGP_MNY_OPEOK") + QLatin1Char(' ') + TTenroUtils::fill_Pmt(tenroText("STS_SNKOK"), 1, text);
    } else if (const int32_t kind = CQXBetToolsDef::get_ScrClrChsType(id); kind >= 0) {
        // A score that cannot be read leaves the known one rather than inventing 0.
        if (ok)
            *scoreOf(us, kind) = score;
        msg = CQXBetToolsDef::get_ScrClrOkStr(id);
    } else if (const int32_t lkind = CQXBetToolsDef::get_LevUpChsType(id); lkind >= 0) {
        // The level rises by one even when the score cannot be read, because the text carries no
        // level.
        ++*levelOf(us, lkind);
        if (ok)
            *scoreOf(us, lkind) = score;
        msg = CQXBetToolsDef::get_LevUpOkStr(id);
    } else {
        // Ids outside these groups, such as 3008, have already lost their piece above and need
        // nothing more.
        return;
    }
    if (msg.isEmpty())
        return;
    // The row of the user in the hall is redrawn after the record has changed, so that it picks up
    // the new nickname, score or level.
    if (m_host)
        m_host->hall_UpdSelfRow();
    showMsg(msg, MSG_SECS);
}

void TQXPropsTMnger::dNet_Rec_SysRwdIf(int32_t id, int32_t count, int32_t)
{
    // A reward of money raises the balance and redraws no page; props redraw the page of their
    // kind.
    doSts_SfOwn_Add(id, count, true);
}

// ---------------------------------------------------------------- use

void TQXPropsTMnger::doUse_Sts(int32_t id)
{
    // Bet props, money and unknown ids are ignored. Lock props need their partner checked, and
    // info props are told apart by id below.
    switch (CQXBetToolsDef::get_PropsKind(id)) {
    case PRPKIND_LCK: doUse_Sts_Lck(id); return;
    case PRPKIND_INF: break;
    default: return;
    }
    // A new face or nickname has to be entered first, so these two open a dialog where the others
    // send at once.
    if (id == PRPID_CHGFACE || id == PRPID_CHGNICK) {
        if (!IsSf_OwnSts(id))
            doShowMsg_InStsOrMn(tenroText("STS_FDTLOSE"));
        else if (m_host)
            m_host->open_InfoPropsDlg(id);
    } else if (const int32_t kind = CQXBetToolsDef::get_ScrClrChsType(id); kind >= 0) {
        doUse_Sts_ScrClr(id, kind);
    } else if (const int32_t lkind = CQXBetToolsDef::get_LevUpChsType(id); lkind >= 0) {
        doUse_Sts_LevUp(id, lkind);
    }
}

void TQXPropsTMnger::waitAndSend(int32_t id)
{
    if (!m_host)
        return;
    // The wait display starts only in a visible wallet; the reply handlers end it with
    // wallet_HideWait.
    if (m_host->wallet_IsVisible())
        m_host->wallet_ShowWait();
    // Lock and info props use different requests. The text of an info request is empty here
    // because clearing a score or raising a level needs no input.
    if (CQXBetToolsDef::get_PropsKind(id) == PRPKIND_LCK)
        m_host->send_StsLck(1, id);
    else
        m_host->send_StsUsInf(1, id, QString());
}

void TQXPropsTMnger::doUse_Sts_Lck(int32_t id)
{
    int32_t partner = 0;
    // Both halves of a pair are needed: using 2001 also requires 2005. A props that is not owned
    // or has no partner gets the general message, while a missing partner is named.
    if (!IsSf_OwnSts(id) || !get_LckSts_OPStid(id, partner)) {
        doShowMsg_InStsOrMn(tenroText("STS_FDTLOSE"));
        return;
    }
    if (IsSf_OwnSts(partner))
        waitAndSend(id);
    else
        doShowMsg_InStsOrMn(get_LckOp_NoStr(partner));
}

void TQXPropsTMnger::doUse_Sts_ScrClr(int32_t id, int32_t chstype)
{
    TTenroUserInfo *us = tenroCtx().USER_INFO;
    // The user is tested before scoreOf, which reads through the pointer without a check.
    if (!IsSf_OwnSts(id) || !us) {
        doShowMsg_InStsOrMn(tenroText("STS_FDTLOSE"));
        return;
    }
    // Only a negative score can be cleared: -20 sends the request, while 0 or more gives a message
    // naming the game.
    if (*scoreOf(us, chstype) < 0)
        waitAndSend(id);
    else
        doShowMsg_InStsOrMn(
            TTenroUtils::fill_Pmt(tenroText("STS_FSCNC"), 1, quotedName(get_ChessTypeCaption(chstype, false))));
}

void TQXPropsTMnger::doUse_Sts_LevUp(int32_t id, int32_t chstype)
{
    TTenroUserInfo *us = tenroCtx().USER_INFO;
    if (!IsSf_OwnSts(id) || !us) {
        doShowMsg_InStsOrMn(tenroText("STS_FDTLOSE"));
        return;
    }
    // The level must be below the limit: with a limit of 9, level 8 sends and level 9 is refused.
    // Without a host the limit is 0, and nothing could be sent anyway.
    const int32_t limit = m_host ? m_host->get_LevUpLimit(chstype) : 0;
    if (*levelOf(us, chstype) < limit)
        waitAndSend(id);
    else
        doShowMsg_InStsOrMn(
            TTenroUtils::fill_Pmt(tenroText("STS_FLVOF"), 1, quotedName(get_ChessTypeCaption(chstype, false))));
}

// ---------------------------------------------------------------- pictures and hints

QString TQXPropsTMnger::getProps_ImgFileName(int32_t id) const
{
    // A picture is looked for only when the id is in the catalogue. Its file is named after the
    // id, as in other/props/1001.png, and an empty result covers a missing entry as well as a
    // missing file.
    if (!get_OnePrpObj(id))
        return QString();
    const QString path = TTenroUserDirs::pictures(m_rootPath) + QStringLiteral("other/props/") + QString::number(id)
                         + QStringLiteral(".png");
    return QFileInfo::exists(path) ? path : QString();
}

QImage TQXPropsTMnger::propsPicture(int32_t id) const
{
    const QString file = getProps_ImgFileName(id);
    // A file that exists but cannot be read also gives a null image, so callers test the image and
    // not the file name.
    return file.isEmpty() ? QImage() : QImage(file);
}

void TQXPropsTMnger::doSet_PropsImg(int32_t id, TTenroImage *img, bool large) const
{
    if (!img)
        return;
    const QImage pic = propsPicture(id);
    // A missing picture is replaced by the large or the small placeholder, so that a reused
    // control does not keep the picture of its previous props.
    img->set_Picture(!pic.isNull() ? pic : large ? ptimg_none : ptimg_none_s);
}

void TQXPropsTMnger::doSet_PropsImg_Bet(int32_t id, TTenroImage *img, bool small) const
{
    if (!img)
        return;
    // Ids of other kinds get the placeholder even if they have a picture, and no file is looked up
    // for them.
    const QImage pic = CQXBetToolsDef::is_BetProps(id) ? propsPicture(id) : QImage();
    img->set_Picture(!pic.isNull() ? pic : small ? ptimg_none_s : ptimg_none);
}

void TQXPropsTMnger::doSet_PropsImg_IVs(int32_t id, TTenroImage *img) const
{
    if (!img)
        return;
    const QImage pic = propsPicture(id);
    // This variant has no placeholder: without a picture the control keeps its old one but is
    // hidden, and it is shown again with the next picture found.
    if (!pic.isNull())
        img->set_Picture(pic);
    img->setVisible(!pic.isNull());
}

QString TQXPropsTMnger::getProps_TipsInfo(int32_t id, int32_t panelType) const
{
    const TQXPropsInfo *info = get_OnePrpObj(id);
    if (!info)
        return QString();
    // Panel types other than recycling and dmd, unknown ones included, get the hint for buying.
    switch (panelType) {
    case PRPPNL_RCY: return info->getHint_Rcy();
    case PRPPNL_DMD: return info->getHint_Dmd();
    default: return info->getHint_Buy();
    }
}

QString TQXPropsTMnger::getProps_TipsInfo_FToBet(int32_t id) const
{
    const TQXPropsInfo *info = get_OnePrpObj(id);
    return info ? info->getHint_Bet() : QString();
}

QString TQXPropsTMnger::get_PropsLstStrByStr(const QString &propsList) const
{
    return CQXBetToolsDef::get_PropsLstStrByStr(propsList);
}
