/*
 * Keeps both sides' bets as decimal texts and does the arithmetic on them in checked 64-bit
 * integers. Adding a bet goes through addBet, which merges it into the user's entry on that side,
 * while totals and per-user amounts go through sum. The black and white methods differ only in the
 * map they pass on. Text stays the stored form, so amounts are parsed again for an addition or a
 * sum.
 */
#include "CTENROBetInfo.h"

#include <limits>

// Surrounding spaces are accepted, so " 120 " gives 120. "12.5" gives false, and value is then set
// to 0 rather than left alone.
bool TTENROBetInfo::parse_Amount(const QString &text, int64_t &value)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    value = ok ? int64_t(v) : 0;
    return ok;
}

namespace {
bool checkedAdd(int64_t a, int64_t b, int64_t &out)
{
    return !__builtin_add_overflow(a, b, &out);
}
} // namespace

// The parse and overflow checks come before the map is changed, so a refusal leaves it as it was.
// A user's first bet is stored with its text as given; a later one rewrites the sum, so "50" then
// "30" leaves "80".
bool TTENROBetInfo::addBet(std::map<QString, UserBet_Record> &side, const UserBet_Record &bet)
{
    int64_t given = 0;
    if (!parse_Amount(bet.usmoney, given))
        return false;
    auto it = side.find(bet.usid);
    if (it == side.end()) {
        side.emplace(bet.usid, bet);
        return true;
    }
    int64_t stored = 0, total = 0;
    if (!parse_Amount(it->second.usmoney, stored) || !checkedAdd(stored, given, total))
        return false;
    // The first nickname stays.
    it->second.usmoney = QString::number(total);
    return true;
}

bool TTENROBetInfo::add_BkBetMoney(const UserBet_Record &bkbt)
{
    return addBet(black_BetInfo, bkbt);
}

bool TTENROBetInfo::add_WtBetMoney(const UserBet_Record &wtbt)
{
    return addBet(white_BetInfo, wtbt);
}

static std::unique_ptr<TTENROBetList> listOf(const std::map<QString, UserBet_Record> &side)
{
    if (side.empty())
        return nullptr;
    auto list = std::make_unique<TTENROBetList>();
    for (const auto &kv : side)
        list->append(kv.second);
    return list;
}

std::unique_ptr<TTENROBetList> TTENROBetInfo::get_BkBetList() const
{
    return listOf(black_BetInfo);
}

std::unique_ptr<TTENROBetList> TTENROBetInfo::get_WtBetList() const
{
    return listOf(white_BetInfo);
}

void TTENROBetInfo::clear_AllInfo()
{
    black_BetInfo.clear();
    white_BetInfo.clear();
    bk_ClrScore.clear();
    wt_ClrScore.clear();
}

// With userid null all entries count; otherwise only records whose usid matches, and no match
// yields 0 with ok true.
int64_t TTENROBetInfo::sum(const std::map<QString, UserBet_Record> &side, const QString *userid, bool *ok)
{
    int64_t total = 0;
    bool good = true;
    for (const auto &kv : side) {
        if (userid && kv.second.usid != *userid)
            continue;
        int64_t v = 0;
        // Amounts are checked when added; one set directly may still be unreadable.
        if (!parse_Amount(kv.second.usmoney, v) || !checkedAdd(total, v, total)) {
            // On overflow checkedAdd has already written a wrapped result into total, so it is
            // reset.
            good = false;
            total = 0;
            break;
        }
    }
    if (ok)
        *ok = good;
    return total;
}

int64_t TTENROBetInfo::get_BkBetTotal(bool *ok) const
{
    return sum(black_BetInfo, nullptr, ok);
}

int64_t TTENROBetInfo::get_WtBetTotal(bool *ok) const
{
    return sum(white_BetInfo, nullptr, ok);
}

int64_t TTENROBetInfo::get_UserBkBetMoney(const QString &userid, bool *ok) const
{
    return sum(black_BetInfo, &userid, ok);
}

int64_t TTENROBetInfo::get_UserWtBetMoney(const QString &userid, bool *ok) const
{
    return sum(white_BetInfo, &userid, ok);
}

void TTENROBetInfo::set_BetInfo(const TTENROBetInfo &usbet_info)
{
    // Copying from itself would lose the bets, since clear_AllInfo would empty the source first.
    if (&usbet_info == this)
        return;
    clear_AllInfo();
    bk_rank = usbet_info.bk_rank;
    bk_score = usbet_info.bk_score;
    wt_rank = usbet_info.wt_rank;
    wt_score = usbet_info.wt_score;
    bk_curlevscr = usbet_info.bk_curlevscr;
    bk_totalscr = usbet_info.bk_totalscr;
    wt_curlevscr = usbet_info.wt_curlevscr;
    wt_totalscr = usbet_info.wt_totalscr;
    // Entries are filed under their own user id, which keeps key and id equal.
    for (const auto &kv : usbet_info.black_BetInfo)
        black_BetInfo[kv.second.usid] = kv.second;
    for (const auto &kv : usbet_info.white_BetInfo)
        white_BetInfo[kv.second.usid] = kv.second;
    bk_ClrScore = usbet_info.bk_ClrScore;
    wt_ClrScore = usbet_info.wt_ClrScore;
}
