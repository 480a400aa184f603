/*
 * Keeps a room's bets per area and side and derives totals, percent shares and odds from them. A
 * change enters at the settlement record, which finds the area by id; the area picks one of its
 * three side maps and adds the amount to that user's entry. Side totals are summed from the maps
 * on request, while the record's own grand totals are worked out in its copying constructor. The
 * own bet is a cached pointer into those maps, so code that clears them must reset it too. The
 * room summary is separate and keeps its totals as decimal text.
 */
#include "CKZQXRmBetClrInfo.h"
#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IMainWndLookup.h"

#include <limits>

namespace {

// Sums of amounts from the wire stop at the largest value instead of wrapping.
int64_t satAdd(int64_t a, int64_t b)
{
    int64_t r = 0;
    if (!__builtin_add_overflow(a, b, &r))
        return r;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t sumOf(const TKZRmBetUsMap &m)
{
    int64_t s = 0;
    for (const auto &kv : m)
        s = satAdd(s, kv.second->rbtus_btct);
    return s;
}

void copyMap(const TKZRmBetUsMap &from, TKZRmBetUsMap &to)
{
    // Each bet is cloned, so source and target never share an entry and can be changed or cleared
    // independently.
    for (const auto &kv : from)
        to.emplace(kv.first, std::make_unique<TKZQXRmBetUsInfo>(kv.second.get()));
}

QString oddsText(double v)
{
    return QString::number(v, 'f', 1);
}

} // namespace

TKZQXRmBetBsInfo::TKZQXRmBetBsInfo(const TKZQXRmBetBsInfo *other)
{
    doSet_BsIf(other);
}

void TKZQXRmBetBsInfo::doSet_BsIf(const TKZQXRmBetBsInfo *other)
{
    if (other && other != this)
        *this = *other;
}

void TKZQXRmBetBsInfo::addAmount(int32_t side, const QString &amount)
{
    // The two totals are text and must be parsed first. Nothing is stored until all checks pass,
    // so both change or neither does. With totals 300 and 100, an amount of 50 gives 350 and 150
    // on side 1, but 350 and 100 on another side.
    int64_t all = 0, fst = 0, add = 0;
    if (!kz_ToInt64(rbtbs_allc, all) || !kz_ToInt64(rbtbs_fstc, fst) || !kz_ToInt64(amount, add))
        return;
    int64_t newAll = 0, newFst = fst;
    // An amount that would overflow the totals is not counted.
    if (__builtin_add_overflow(all, add, &newAll))
        return;
    if (side == 1 && __builtin_add_overflow(fst, add, &newFst))
        return;
    rbtbs_allc = QString::number(newAll);
    rbtbs_fstc = QString::number(newFst);
}

void TKZQXRmBetBsInfo::btbs_chg(int32_t area, int32_t side, const QString &amount)
{
    // The area is noted even when it is 0 or the side is not positive; the totals then stay as
    // they are.
    rbtbs_nowa = area;
    if (area != 0 && side > 0)
        addAmount(side, amount);
}

void TKZQXRmBetBsInfo::btbs_chg(int32_t area, int32_t state, int32_t side, const QString &amount)
{
    rbtbs_nowa = area;
    rbtbs_status = state;
    // Here the state decides whether the amount counts: in states 3 and 4 only area and status
    // change.
    if (state != 3 && state != 4 && side > 0)
        addAmount(side, amount);
}

TKZQXRmBetUsInfo::TKZQXRmBetUsInfo(const TKZQXRmBetUsInfo *other)
{
    if (other)
        *this = *other;
}

QString TKZQXRmBetUsInfo::get_UsBetLevelStr() const
{
    return get_LevCaption(1, CHSTP_GO);
}

QString TKZQXRmBetUsInfo::get_UsToolStr() const
{
    const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    if (lk)
        return lk->get_PropsNameOrNone(rbtus_tool);
    return tenroText(QStringLiteral("CAP_MSIMGNONE"));
}

TKZQXRmBetAreaIf::TKZQXRmBetAreaIf(const TKZQXRmBetAreaIf *other)
{
    // The pointer to the own bet is not copied, since it would lead into the maps of other and
    // dangle once they are gone. It stays null and is_iniself stays false, which lets selfBet
    // search the new maps.
    if (!other)
        return;
    rbtar_id = other->rbtar_id;
    self_betdrt = other->self_betdrt;
    copyMap(other->rbtar_fst, rbtar_fst);
    copyMap(other->rbtar_sct, rbtar_sct);
    copyMap(other->rbtar_eqf, rbtar_eqf);
}

void TKZQXRmBetAreaIf::clr_alllist()
{
    // The own bet lives in these maps: drop the reference with them.
    self_btif = nullptr;
    self_betdrt = 0;
    // Without this an unforced search would not run again after the clearing.
    is_iniself = false;
    rbtar_fst.clear();
    rbtar_sct.clear();
    rbtar_eqf.clear();
}

TKZRmBetUsMap *TKZQXRmBetAreaIf::sideMap(int32_t side)
{
    switch (side) {
    case 1: return &rbtar_fst;
    case 2: return &rbtar_sct;
    case 3: return &rbtar_eqf;
    default: return nullptr;
    }
}

void TKZQXRmBetAreaIf::do_IniSelfBetInfo(bool force)
{
    // A cached bet ends the call even when forced, so a caller that wants a new search must null
    // self_btif first. An unforced search runs once: is_iniself also remembers that nothing was
    // found.
    if (self_btif || (!force && is_iniself))
        return;
    is_iniself = true;
    self_betdrt = 0;
    const TTenroUserInfo *self = tenroCtx().USER_INFO;
    if (!self)
        return;
    // The first hit wins: a user with bets on sides 2 and 3 gets side 2 as the own bet.
    for (int32_t side = 1; side <= 3; ++side) {
        TKZRmBetUsMap &m = *sideMap(side);
        const auto it = m.find(self->user_id);
        if (it != m.end()) {
            self_btif = it->second.get();
            self_betdrt = side;
            return;
        }
    }
}

void TKZQXRmBetAreaIf::do_RmBet_BsIfChg(const QString &usid, const QString &usnick, int32_t side, const QString &amount,
                                        int32_t toolid, int32_t level)
{
    if (side <= 0)
        return;
    TKZRmBetUsMap *m = sideMap(side);
    if (!m)
        return;
    auto it = m->find(usid);
    // Nickname and level are taken from the user's first bet on this side; later bets only add to
    // the entry.
    if (it == m->end()) {
        auto bet = std::make_unique<TKZQXRmBetUsInfo>();
        bet->rbtus_usid = usid;
        bet->rbtus_usnk = usnick;
        bet->rbtus_chlv = level;
        it = m->emplace(usid, std::move(bet)).first;
    }
    TKZQXRmBetUsInfo &bet = *it->second;
    int64_t add = 0;
    kz_ToInt64(amount, add);
    bet.rbtus_btct = satAdd(bet.rbtus_btct, add);
    bet.rbtus_bet_tms += 1;
    // The first nonzero props id is kept; later ones do not replace it.
    if (bet.rbtus_tool == 0)
        bet.rbtus_tool = toolid;
    // The change may have created the own bet, or one on a lower side than the cached one, so the
    // search starts afresh. With side 2 cached, a first own bet on side 1 moves the result to side
    // 1.
    self_btif = nullptr;
    do_IniSelfBetInfo(true);
}

QList<TKZQXRmBetUsInfo *> TKZQXRmBetAreaIf::get_AllBetUsIf(bool isfst) const
{
    // The draw side cannot be asked for here. The pointers still belong to the maps and become
    // invalid when clr_alllist runs.
    QList<TKZQXRmBetUsInfo *> out;
    for (const auto &kv : isfst ? rbtar_fst : rbtar_sct)
        out << kv.second.get();
    return out;
}

int64_t TKZQXRmBetAreaIf::get_AllCount_Fst() const
{
    return sumOf(rbtar_fst);
}
int64_t TKZQXRmBetAreaIf::get_AllCount_Sct() const
{
    return sumOf(rbtar_sct);
}
int64_t TKZQXRmBetAreaIf::get_AllCount_Eqf() const
{
    return sumOf(rbtar_eqf);
}

void TKZQXRmBetAreaIf::calcShares(int64_t fst, int64_t sct, int32_t &fstrate, int32_t &sctrate)
{
    if (fst <= 0 && sct <= 0) {
        fstrate = sctrate = 0;
    } else if (fst <= 0) {
        fstrate = 0;
        sctrate = 100;
    } else if (sct <= 0) {
        fstrate = 100;
        sctrate = 0;
    } else {
        // 128-bit: F * 100 and F + S overflow 64 bits for large totals.
        const __int128 f = fst;
        // The first share is rounded down and the second takes the rest, so they always add up to
        // 100: totals 1 and 2 give 33 and 67.
        fstrate = int32_t(f * 100 / (f + __int128(sct)));
        sctrate = 100 - fstrate;
    }
}

void TKZQXRmBetAreaIf::doGet_BetCtRate(int32_t &fstrate, int32_t &sctrate) const
{
    calcShares(get_AllCount_Fst(), get_AllCount_Sct(), fstrate, sctrate);
}

void TKZQXRmBetAreaIf::doGet_BetWinRate(QString &fstodds, QString &sctodds) const
{
    const int64_t f = get_AllCount_Fst();
    const int64_t s = get_AllCount_Sct();
    // These values stand when there is no money at all; if one side has none, it shows a star and
    // the other keeps 1.0. Totals of 300 and 100 give 1.3 and 4.0.
    fstodds = sctodds = QStringLiteral("1.0");
    if (f <= 0 && s <= 0)
        return;
    if (f <= 0) {
        fstodds = QStringLiteral("*");
    } else if (s <= 0) {
        sctodds = QStringLiteral("*");
    } else {
        fstodds = oddsText(1.0 + double(s) / double(f));
        sctodds = oddsText(1.0 + double(f) / double(s));
    }
}

const TKZQXRmBetUsInfo *TKZQXRmBetAreaIf::selfBet()
{
    if (!self_btif)
        do_IniSelfBetInfo(false);
    return self_btif;
}

int32_t TKZQXRmBetAreaIf::get_SelfBet_BtTms()
{
    const TKZQXRmBetUsInfo *b = selfBet();
    return b ? b->rbtus_bet_tms : 0;
}

int64_t TKZQXRmBetAreaIf::get_SelfBet_Count()
{
    const TKZQXRmBetUsInfo *b = selfBet();
    return b ? b->rbtus_btct : 0;
}

int32_t TKZQXRmBetAreaIf::get_SelfBet_Drt()
{
    // selfBet must run before self_betdrt is read, because its search sets the side anew.
    return selfBet() ? self_betdrt : 0;
}

int32_t TKZQXRmBetAreaIf::get_SelfBet_ToolId()
{
    const TKZQXRmBetUsInfo *b = selfBet();
    return b ? b->rbtus_tool : 0;
}

TKZQXRmBetClrInfo::TKZQXRmBetClrInfo(const TKZQXRmBetClrInfo *other)
{
    if (!other)
        return;
    rbtcrf_rmid = other->rbtcrf_rmid;
    rbtcrf_arct = other->rbtcrf_arct;
    rbtcrf_nowa = other->rbtcrf_nowa;
    rbtcrf_gmct = other->rbtcrf_gmct;
    rbtcrf_fstnk = other->rbtcrf_fstnk;
    rbtcrf_fstlv = other->rbtcrf_fstlv;
    rbtcrf_fstsc = other->rbtcrf_fstsc;
    rbtcrf_sctnk = other->rbtcrf_sctnk;
    rbtcrf_sctlv = other->rbtcrf_sctlv;
    rbtcrf_sctsc = other->rbtcrf_sctsc;
    rbtcrf_status = other->rbtcrf_status;
    const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    // The chess type is asked for by room id instead of being copied, so rbtcrf_rmid must already
    // be set.
    rbtcrf_chstp = lk ? lk->get_RoomChessType(rbtcrf_rmid) : CHSTP_GO;

    if (!other->rbtcrf_arclif.empty() && rbtcrf_arct > 0) {
        for (const auto &kv : other->rbtcrf_arclif)
            rbtcrf_arclif[kv.second->rbtar_id] = std::make_unique<TKZQXRmBetAreaIf>(kv.second.get());
        // Gaps get empty areas so that later bets find a place: with a count of 5 and areas 1 and
        // 3 copied, areas 2, 4 and 5 are made. A source without areas is not filled at all.
        const int32_t fill = std::min(rbtcrf_arct, MAX_FILLED_AREAS);
        for (int32_t id = 1; id <= fill; ++id) {
            auto &slot = rbtcrf_arclif[id];
            if (!slot) {
                slot = std::make_unique<TKZQXRmBetAreaIf>();
                slot->rbtar_id = id;
            }
        }
    }
    // These sums show the bets at the time of copying; do_RmBet_BsIfChg does not update them.
    for (const auto &kv : rbtcrf_arclif) {
        rvtcrf_pv_btctall_fst = satAdd(rvtcrf_pv_btctall_fst, kv.second->get_AllCount_Fst());
        rvtcrf_pv_btctall_sct = satAdd(rvtcrf_pv_btctall_sct, kv.second->get_AllCount_Sct());
        rvtcrf_pv_btctall_eqf = satAdd(rvtcrf_pv_btctall_eqf, kv.second->get_AllCount_Eqf());
    }
}

TKZQXRmBetAreaIf *TKZQXRmBetClrInfo::area(int32_t areaid) const
{
    const auto it = rbtcrf_arclif.find(areaid);
    return it == rbtcrf_arclif.end() ? nullptr : it->second.get();
}

void TKZQXRmBetClrInfo::do_RmBet_BsIfChg(int32_t areaid, int32_t state, const QString &usid, const QString &usnick,
                                         int32_t side, const QString &amount, int32_t toolid, int32_t level)
{
    rbtcrf_status = state;
    do_RmBet_BsIfChg(areaid, usid, usnick, side, amount, toolid, level);
}

void TKZQXRmBetClrInfo::do_RmBet_BsIfChg(int32_t areaid, const QString &usid, const QString &usnick, int32_t side,
                                         const QString &amount, int32_t toolid, int32_t level)
{
    // The area number is kept even if no such area is held; the bet itself is then dropped.
    rbtcrf_nowa = areaid;
    if (TKZQXRmBetAreaIf *a = area(areaid))
        a->do_RmBet_BsIfChg(usid, usnick, side, amount, toolid, level);
}

void TKZQXRmBetClrInfo::doGet_BetCtRate(int32_t areaid, int32_t &fstrate, int32_t &sctrate) const
{
    fstrate = sctrate = 0;
    if (const TKZQXRmBetAreaIf *a = area(areaid))
        a->doGet_BetCtRate(fstrate, sctrate);
}

int64_t TKZQXRmBetClrInfo::get_AllCount_Fst(int32_t areaid) const
{
    const TKZQXRmBetAreaIf *a = area(areaid);
    return a ? a->get_AllCount_Fst() : 0;
}

int64_t TKZQXRmBetClrInfo::get_AllCount_Sct(int32_t areaid) const
{
    const TKZQXRmBetAreaIf *a = area(areaid);
    return a ? a->get_AllCount_Sct() : 0;
}

int64_t TKZQXRmBetClrInfo::get_AllCount_Eqf(int32_t areaid) const
{
    const TKZQXRmBetAreaIf *a = area(areaid);
    return a ? a->get_AllCount_Eqf() : 0;
}
