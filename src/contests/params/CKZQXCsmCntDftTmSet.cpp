/*
 * Turns the header's clock tables into captions by putting their numbers into templates of the
 * language dictionary, and gives default and looked-up positions in those tables. The constructor
 * fills the captions once, so an object shows the language that was loaded when it was made. The
 * static methods deal in positions, not seconds, so inserting a table entry shifts what the fixed
 * defaults mean.
 */
#include "CKZQXCsmCntDftTmSet.h"

#include "CTenroContext.h"

namespace {
// Captions come from the minutes and lookups from the seconds, so both tables must agree position
// by position: at 4 they hold 15 and 900.
static_assert(
    [] {
        for (size_t i = 0; i < csmtm_all_val.size(); ++i)
            if (csmtm_all_min[i] * 60 != csmtm_all_val[i])
                return false;
        return true;
    }(),
    "main times in minutes and seconds out of step");

QString fill(const QString &tpl, int32_t v)
{
    return QString(tpl).replace(QLatin1String("%1%"), QString::number(v));
}

template <size_t N> int32_t indexOf(const std::array<int32_t, N> &tbl, int32_t v)
{
    for (size_t i = 0; i < N; ++i)
        if (tbl[i] == v)
            return int32_t(i);
    // An unlisted value looks the same as the first choice: a main time of 45 seconds gives 0, the
    // position of 60.
    return 0;
}
} // namespace

TKZQXCsmCntDftTmSet::TKZQXCsmCntDftTmSet()
{
    const QString hor = tenroText(QStringLiteral("GAME_TMHORCAP"));
    const QString min = tenroText(QStringLiteral("GAME_TMMINCAP"));
    const QString snd = tenroText(QStringLiteral("GAME_TMSNDCAP"));
    const QString sct = tenroText(QStringLiteral("GAME_TMSCTCAP"));
    for (size_t i = 0; i < csmtm_all_min.size(); ++i) {
        const int32_t v = csmtm_all_min[i];
        // Integer division, so only whole hours come out right: 120 gives 2, but a 90 would be
        // captioned as 1.
        csmtm_all_str[i] = v < 1 ? QStringLiteral("0") : v < 60 ? fill(min, v) : fill(hor, v / 60);
    }
    for (size_t i = 0; i < csmtm_snd_val.size(); ++i)
        csmtm_snd_str[i] = fill(snd, csmtm_snd_val[i]);
    for (size_t i = 0; i < csmtm_sct_val.size(); ++i)
        csmtm_sct_str[i] = fill(sct, csmtm_sct_val[i]);
    // Bounded by the values, since the caption array is one longer.
    for (size_t i = 0; i < csmtm_stpsnd_val.size(); ++i)
        csmtm_stpsnd_str[i] = fill(snd, csmtm_stpsnd_val[i]);
}

void TKZQXCsmCntDftTmSet::set_DftTmSel_GO(int32_t &alltm, int32_t &sndtm, int32_t &sctse)
{
    alltm = 4; // 15 minutes
    sndtm = 3; // 30 seconds
    sctse = 1; // 3 periods
}

void TKZQXCsmCntDftTmSet::set_DftTmSel_CC(int32_t &alltm, int32_t &stptm, int32_t &sndtm)
{
    alltm = 4;
    stptm = 2; // 3 seconds per move
    sndtm = 1;
}

void TKZQXCsmCntDftTmSet::set_DftTmSel_IC(int32_t &alltm, int32_t &stptm, int32_t &sndtm)
{
    set_DftTmSel_CC(alltm, stptm, sndtm);
}

void TKZQXCsmCntDftTmSet::set_DftTmSel_PD(int32_t &alltm, int32_t &stptm)
{
    alltm = 4;
    stptm = 2;
}

int32_t TKZQXCsmCntDftTmSet::get_TmAllSelIdx(int32_t tmval)
{
    return indexOf(csmtm_all_val, tmval);
}

int32_t TKZQXCsmCntDftTmSet::get_StpAdSndSelIdx(int32_t tmval)
{
    return indexOf(csmtm_stpsnd_val, tmval);
}

bool TKZQXCsmCntDftTmSet::Is_TmSelOk(int32_t, int32_t, int32_t, QString &showstr, int32_t &, int32_t &)
{
    showstr.clear();
    return true;
}
