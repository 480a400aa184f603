/*
 * Reads "name=value" lines into the platform parameters and prepares the display texts that go
 * with the amounts. Each field has its own key and, where needed, its own limits; a missing, empty
 * or refused value leaves the field as it stood, so a later list is laid over the earlier values.
 * Fee rows with a fallback are the exception, as they are refilled from a Go row on each load.
 * Texts and the derived round count are made last, after all amounts are in, and the two fee
 * lookups then answer from the loaded rows.
 */
#include "CKZQXContestDftRuleObj.h"

#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <cmath>
#include <limits>

namespace {
// The parameter list by lower-case name; the first line of a name counts. Names and values are
// taken as they stand (a blank before the "=" makes another name).
class TRuleList
{
public:
    explicit TRuleList(const QStringList &lines)
    {
        for (const QString &line : lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Covers both a line without "=" (-1) and one that starts with it (0). Only the first
            // "=" splits, so "a=b=c" gives name "a" and value "b=c".
            if (eq <= 0)
                continue;
            const QString name = line.left(eq).toLower();
            // The check is needed because QHash::insert would replace the earlier value. An empty
            // first value also holds the name: after "x=", a later "x=5" is ignored.
            if (!m_Vals.contains(name))
                m_Vals.insert(name, line.mid(eq + 1));
        }
    }

    bool find(const QString &key, QString &value) const
    {
        const auto it = m_Vals.constFind(key.toLower());
        // An empty value counts as absent, and the output is then left untouched.
        if (it == m_Vals.constEnd() || it->isEmpty())
            return false;
        value = *it;
        return true;
    }

    // A whole number within [lo, hi] replaces the field; anything else keeps it.
    bool rdInt(const QString &key, int32_t &field, int32_t lo = std::numeric_limits<int32_t>::min(),
               int32_t hi = std::numeric_limits<int32_t>::max()) const
    {
        QString s;
        if (!find(key, s))
            return false;
        bool ok = false;
        // Parsed in 64 bits so that a number too large for the field fails the range check instead
        // of being cut down to 32 bits.
        const qlonglong v = s.toLongLong(&ok, 10);
        if (!ok || v < lo || v > hi)
            return false;
        field = int32_t(v);
        return true;
    }

    bool rdInt64(const QString &key, int64_t &field) const
    {
        QString s;
        if (!find(key, s))
            return false;
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok, 10);
        // The only limit is what fits in 64 bits; negative numbers are accepted.
        if (!ok)
            return false;
        field = v;
        return true;
    }

    // Exactly "1" or "0".
    void rdBool(const QString &key, bool &field) const
    {
        QString s;
        if (!find(key, s))
            return;
        // Other spellings such as "true" keep the present setting.
        if (s == QLatin1String("1"))
            field = true;
        else if (s == QLatin1String("0"))
            field = false;
    }

    // A finite rate in [0, hi] (hi itself excluded when open); a point is the decimal separator.
    void rdRate(const QString &key, double &field, double hi, bool hiOpen) const
    {
        QString s;
        if (!find(key, s))
            return;
        bool ok = false;
        const double v = s.toDouble(&ok);
        // The finite check is needed because NaN passes every comparison here as false. With the
        // open limit, a value equal to hi is refused too.
        if (!ok || !std::isfinite(v) || v < 0.0 || v > hi || (hiOpen && v >= hi))
            return;
        field = v;
    }

private:
    QHash<QString, QString> m_Vals;
};

QString grouped(int32_t v)
{
    return TTenroUtils::to_splitMoneyStr(v);
}

// The key is the field's own name turned into text, so renaming a field also changes the key it is
// read from. The macros expect locals named rl and v at the place of use.
#define RD_INT(f) rl.rdInt(QStringLiteral(#f), v.f)
// Steps and units divide amounts: never below 1.
#define RD_UNIT(f) rl.rdInt(QStringLiteral(#f), v.f, 1)
// A shorter interval is refused, not raised to the minimum, so the field keeps its previous value.
#define RD_TIMER(f) rl.rdInt(QStringLiteral(#f), v.f, TKZQXContestDftRuleObj::MIN_INTERVAL_MS)
} // namespace

TKZQXContestDftRuleObj::TKZQXContestDftRuleObj(const QStringList *pmtList)
{
    upd_Texts();
    // A null list is allowed and is read as an empty one.
    upd_FromDftRuleDic(pmtList);
}

int32_t TKZQXContestDftRuleObj::get_KoRoundCount(int32_t players)
{
    // Held in 64 bits because adding 1 to the largest 32-bit count would overflow.
    int64_t n = players;
    int32_t ct = 0;
    while (n > 1) {
        // Rounds up, so an odd player goes on without an opponent: 9 players go 5, 3, 2, 1, which
        // makes 4 rounds, the same as for 16. Counts of 1 or less give 0.
        n = (n + 1) / 2;
        ++ct;
    }
    return ct;
}

void TKZQXContestDftRuleObj::upd_Texts()
{
    // The texts are snapshots. Code that changes one of these amounts must run this again, or the
    // old text stays on show.
    TKZPmtRuleVals &v = Vals;
    v.pmt_vtgpmnymin_str = grouped(v.pmt_vtgpmnymin);
    v.pmt_vtgpmnyunt_str = grouped(v.pmt_vtgpmnyunt);
    v.pmt_gpdpmnyothus_max_str = grouped(v.pmt_gpdpmnyothus_max);
    v.pmt_gpdpmnyothus_unit_str = grouped(v.pmt_gpdpmnyothus_unit);
    v.pmt_gpmail_csmfee_str = grouped(v.pmt_gpmail_csmfee);
    // The two bet limits are 64-bit amounts and would be cut by grouped, which takes 32 bits.
    v.bet_btc_max_str = TTenroUtils::get_MnyShowDctStr_All(v.bet_btc_max);
    v.bet_lot_max_str = TTenroUtils::get_MnyShowDctStr_All(v.bet_lot_max);
    v.mnyfe_gold_max_str = grouped(v.mnyfe_gold_max);
    v.mnyfe_copp_max_str = grouped(v.mnyfe_copp_max);
    v.csmrwd_max_sig_str = grouped(v.csmrwd_max_sig);
    v.csmrwd_min_fq_str = grouped(v.csmrwd_min_fq);
    v.csmrwd_min_pdb_1_str = grouped(v.csmrwd_min_pdb_1);
    v.csmrwd_min_pdb_2_str = grouped(v.csmrwd_min_pdb_2);
    v.csmrwd_min_gdb_str = grouped(v.csmrwd_min_gdb);
    v.csmrwd_min_pcg_str = grouped(v.csmrwd_min_pcg);
    v.csmrwd_min_prt_str = grouped(v.csmrwd_min_prt);
    v.csmrgs_min_fee_str = grouped(v.csmrgs_min_fee);
    v.csmrgs_unt_fee_str = grouped(v.csmrgs_unt_fee);
    v.csmrwd_min_unt_str = grouped(v.csmrwd_min_unt);
    v.csmcrt_min_str = grouped(v.csmcrt_min);
    v.csmcrt_unt_str = grouped(v.csmcrt_unt);
    v.csmcrt_max_str = grouped(v.csmcrt_max);
    v.csmijt_min_str = grouped(v.csmijt_min);
    v.csmijt_unt_str = grouped(v.csmijt_unt);
    v.csmijt_max_str = grouped(v.csmijt_max);
    // A number, not a text, but derived in the same way: a maximum of 128 players gives 7 rounds.
    v.csmus_pdb_maxrnd = get_KoRoundCount(v.csmus_pdb_max);
}

void TKZQXContestDftRuleObj::upd_FromDftRuleDic(const QStringList *pmtList)
{
    // Derived values and texts are made even without a list, so they always match the amounts.
    const TRuleList rl(pmtList ? *pmtList : QStringList());
    TKZPmtRuleVals &v = Vals;

    // Voice ring: at least one buffer of at least one frame; bounded to keep the buffers small.
    rl.rdInt(QStringLiteral("SDBFCT_ILBC"), v.SDBFCT_ILBC, 1, 64);
    rl.rdInt(QStringLiteral("SDBFUT_ILBC"), v.SDBFUT_ILBC, 1, 100);

    rl.rdBool(QStringLiteral("pmt_boc_sstdy"), v.pmt_boc_sstdy);
    RD_INT(pmt_lotct);
    RD_INT(pmt_etipt);
    RD_INT(pmt_lotft);
    RD_TIMER(pmt_ftmrwd);
    RD_INT(pmt_lotprc);
    RD_INT(pmt_boxprc);
    RD_TIMER(pmt_nmsdht);
    RD_TIMER(pmt_nmrcht);
    RD_TIMER(pmt_lgnwait);
    RD_INT(pmt_vtgpmnymin);
    RD_UNIT(pmt_vtgpmnyunt);
    RD_INT(pmt_gpdpmnyothus_max);
    RD_UNIT(pmt_gpdpmnyothus_unit);
    RD_INT(pmt_gmgo_passct);
    RD_INT(pmt_csmct_maxct);
    RD_INT(pmt_gpmail_freect);
    RD_INT(pmt_gpmail_csmfee);
    RD_INT(pmt_srv_maxct);
    RD_INT(pmt_uspwd_minsz);

    RD_INT(bet_area_maxct);
    RD_UNIT(bet_btc_unit);
    RD_INT(bet_btc_min);
    rl.rdInt64(QStringLiteral("bet_btc_max"), v.bet_btc_max);
    rl.rdInt64(QStringLiteral("bet_lot_max"), v.bet_lot_max);

    RD_INT(sts_bycmax_osts);
    RD_INT(sts_bycmax_gold);
    RD_INT(sts_uplv_go);
    RD_INT(sts_uplv_cc);
    RD_INT(sts_uplv_ic);
    RD_INT(sts_uplv_pd);
    RD_INT(sts_uplv_wzq);
    RD_INT(cmt_plgstg_min);
    RD_INT(cmt_plgstg_max);
    RD_INT(cmt_plg_minusr);
    RD_INT(cmt_prt_rd_min);
    RD_INT(cmt_prt_rd_max);
    RD_INT(cmt_spcgtm_stmn);

    // Fee rates are shares of an amount: 0..1.
    rl.rdRate(QStringLiteral("mnyfe_ustous"), v.mnyfe_ustous, 1.0, false);
    rl.rdRate(QStringLiteral("mnyfe_ustogp"), v.mnyfe_ustogp, 1.0, false);
    rl.rdRate(QStringLiteral("mnyfe_gptous"), v.mnyfe_gptous, 1.0, false);
    RD_INT(mnyfe_gold_min);
    RD_INT(mnyfe_copp_min);
    RD_UNIT(mnyfe_gold_unt);
    RD_UNIT(mnyfe_copp_unt);
    RD_INT(mnyfe_gold_max);
    RD_INT(mnyfe_copp_max);

    // Amounts are divided by (1 - rate): a rate of 1 or more is refused.
    rl.rdRate(QStringLiteral("csmapp_fee"), v.csmapp_fee, 1.0, true);
    RD_INT(csmrwd_max_sig);
    RD_INT(csmrwd_min_fq);
    RD_INT(csmrwd_min_pdb_1);
    RD_INT(csmrwd_min_pdb_2);
    RD_INT(csmrwd_min_gdb);
    RD_INT(csmrwd_min_pcg);
    RD_INT(csmrwd_min_prt);
    RD_INT(csmrgs_min_fee);
    RD_UNIT(csmrgs_unt_fee);
    RD_UNIT(csmrwd_min_unt);
    RD_INT(csmcrt_min);
    RD_UNIT(csmcrt_unt);
    RD_INT(csmcrt_max);
    RD_INT(csmijt_min);
    RD_UNIT(csmijt_unt);
    RD_INT(csmijt_max);

    RD_INT(csmus_fq_min);
    RD_INT(csmus_fq_max);
    RD_INT(csmus_pdb_min);
    // Also decides csmus_pdb_maxrnd, which is worked out again at the end of the load.
    RD_INT(csmus_pdb_max);
    RD_INT(csmus_gdb_min);
    RD_INT(csmus_gdb_max);
    RD_INT(csmus_gpg_min);
    RD_INT(csmus_gpg_max);
    RD_INT(csmus_prt_min);
    RD_INT(csmus_prt_max);
    RD_INT(csmus_plg_min);
    RD_INT(csmus_gap_fq);
    RD_INT(csmus_gap_pdb);
    RD_INT(csmus_gap_gdb);
    RD_INT(csmus_gap_gpg);
    RD_INT(csmus_gap_prt);
    RD_INT(psscr_min_go);
    RD_INT(psscr_min_cc);
    RD_INT(psscr_min_ic);
    RD_INT(psscr_min_pd);
    RD_INT(psscr_min_wzq);
    RD_INT(psscr_go_1);
    RD_INT(psscr_go_2);
    RD_INT(psscr_go_3);
    RD_INT(psscr_go_4);

    // The table pointers let one loop fill both sets of score ranges in place.
    for (const auto &[stem, range] :
         {std::pair<const char *, std::array<TKZScrRange, 4> *>{"pstmtscr_", &v.pstmtscr_range},
          {"gctscr_", &v.gctscr_range}}) {
        for (int b = 0; b < 4; ++b) {
            // Bands count from 1 in the key and from 0 in the array: "gctscr_4_1" is the high end
            // of index 3, "gctscr_4_0" its low end.
            const QString key = QLatin1String(stem) + QString::number(b + 1);
            rl.rdInt(key + QLatin1String("_0"), (*range)[b].low);
            rl.rdInt(key + QLatin1String("_1"), (*range)[b].high);
        }
    }

    RD_INT(dft_tmall_go);
    RD_INT(dft_tmstp_go);
    RD_INT(dft_tmscnd_go);
    RD_INT(dft_tmscount_go);
    RD_INT(dft_tmall_cc);
    RD_INT(dft_tmstp_cc);
    RD_INT(dft_tmscnd_cc);
    RD_INT(dft_tmscount_cc);
    RD_INT(dft_tmall_ic);
    RD_INT(dft_tmstp_ic);
    RD_INT(dft_tmscnd_ic);
    RD_INT(dft_tmscount_ic);
    RD_INT(dft_tmall_pd);
    RD_INT(dft_tmstp_pd);
    RD_INT(dft_tmscnd_pd);
    RD_INT(dft_tmscount_pd);
    // These do not fall back to the dft_ times above; an absent key keeps the field's own value.
    RD_INT(adgm_tmall_go);
    RD_INT(adgm_tmstp_go);
    RD_INT(adgm_tmscnd_go);
    RD_INT(adgm_tmscount_go);
    RD_INT(adgm_tmall_cc);
    RD_INT(adgm_tmstp_cc);
    RD_INT(adgm_tmscnd_cc);
    RD_INT(adgm_tmscount_cc);
    RD_INT(adgm_tmall_ic);
    RD_INT(adgm_tmstp_ic);
    RD_INT(adgm_tmscnd_ic);
    RD_INT(adgm_tmscount_ic);
    RD_INT(adgm_tmall_pd);
    RD_INT(adgm_tmstp_pd);
    RD_INT(adgm_tmscnd_pd);
    RD_INT(adgm_tmscount_pd);

    // A row with a key reads each level; an absent level falls back to the given row's value.
    const auto readRow = [&rl](const char *stem, auto &row, const auto *fallback) {
        for (size_t i = 0; i < row.size(); ++i) {
            // Copied before reading, so the fallback also stands when the key is present but its
            // number is refused. It replaces whatever the row held from an earlier load.
            if (fallback)
                row[i] = (*fallback)[i];
            rl.rdInt(QLatin1String(stem) + QString::number(i + 1), row[i]);
        }
    };
    // The Go rows have no fallback and keep their own values for absent levels. The null pointer
    // is cast because a bare nullptr gives the lambda no array type to deduce.
    readRow("psscrfee_go_", v.cntfee_psscr_go, static_cast<const std::array<int32_t, 14> *>(nullptr));
    // Must come after the Go row, whose new values it copies. Without "psscrfee_cc_3", index 2
    // here takes index 2 of the Go row.
    readRow("psscrfee_cc_", v.cntfee_psscr_cc, &v.cntfee_psscr_go);
    readRow("psscrfee_ic_", v.cntfee_psscr_ic, &v.cntfee_psscr_go);
    readRow("grpscrfee_go_", v.cntfee_grpscr_go, static_cast<const std::array<int32_t, 4> *>(nullptr));
    readRow("grpscrfee_cc_", v.cntfee_grpscr_cc, &v.cntfee_grpscr_go);
    readRow("grpscrfee_ic_", v.cntfee_grpscr_ic, &v.cntfee_grpscr_go);
    // All three rows of this group fall back to the personal Go row, not to each other, so a new
    // "psscrfee_go_1" also reaches each of them that lacks its own level 1 key.
    readRow("dbscrfee_go_", v.cntfee_dbscr_go, &v.cntfee_psscr_go);
    readRow("dbscrfee_cc_", v.cntfee_dbscr_cc, &v.cntfee_psscr_go);
    readRow("dbscrfee_ic_", v.cntfee_dbscr_ic, &v.cntfee_psscr_go);

    // Has to stay last, since texts made earlier would show the amounts from before this load.
    upd_Texts();
}

QString TKZQXContestDftRuleObj::get_GrpDspMnyToOthUs_ErrNote() const
{
    // The unit fills two places in the message. The prepared texts are used, so the amounts appear
    // with their digits grouped.
    return tenroText(QStringLiteral("USGP_MNY_DPMYOTMSGOFMSG"))
        .replace(QLatin1String("%1%"), Vals.pmt_gpdpmnyothus_max_str)
        .replace(QLatin1String("%2%"), Vals.pmt_gpdpmnyothus_unit_str)
        .replace(QLatin1String("%3%"), Vals.pmt_gpdpmnyothus_unit_str);
}

bool TKZQXContestDftRuleObj::cntfee_psscr(int32_t chstype, int32_t levidx, int64_t &fee) const
{
    // A level outside 1..14 leaves fee unchanged, so the caller must look at the result before
    // using it.
    if (levidx < 1 || levidx > 14)
        return false;
    // Levels count from 1 and the row from 0: level 14 reads index 13.
    fee = Vals.psscr_Row(chstype)[size_t(levidx - 1)];
    return true;
}

bool TKZQXContestDftRuleObj::cntfee_grpscr(int32_t chstype, int32_t levidx, int64_t &fee) const
{
    // Team rows hold four levels; as above, fee is not touched on failure.
    if (levidx < 1 || levidx > 4)
        return false;
    fee = Vals.grpscr_Row(chstype)[size_t(levidx - 1)];
    return true;
}
