/*
 * Checks the texts typed into the creation wizards and turns them into the values of one creation
 * request. The checks stop at the first refusal and return its key and text; an empty key means
 * passed. chk_Page1 hands out the stage count that set_PlgRwd takes as its upper bound, and the
 * prize methods fill a reward table that build_Req takes over. build_Req reads the same texts
 * again but refuses nothing, turning unreadable numbers into 0, so the checks have to run before
 * it. send_Req then passes the finished request to the bean.
 */
#include "CKZCsmCrtRules.h"

#include "CKZGnrlTrsBean.h"
#include "params/CKZQXCsmCntDftTmSet.h"
#include "CKZQXCsmCntFndMng.h"
#include "CKZQXCsmCntPmt.h"
#include "CTenroLangKey.h"
#include "CTenroUtils.h"

#include <limits>

namespace csmcrtrules {

TKZCsmChk fail(const char *key, const QString &msg)
{
    TKZCsmChk c;
    // The key must not be empty, since TKZCsmChk::ok() takes an empty key as passed.
    c.key = QString::fromLatin1(key);
    c.msg = msg;
    return c;
}

QString emptyMsg(const char *labelKey)
{
    return TTenroUtils::fill_Pmt(tenroText(LANG_KEY("MSG_DATAEP_ERRIPT")), 1, tenroText(labelKey));
}

// A trimmed whole number within [lo, hi].
bool intIn(const QString &text, int32_t lo, int32_t hi, int32_t &value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    // On failure value keeps what it had. With the range 3 to 10, " 7 " gives 7, while "", "7.5"
    // and "11" are refused.
    if (!ok || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

const char *const kSetNameKeys[4] = {LANG_KEY("QXCSMCT_DBSTNM_A"), LANG_KEY("QXCSMCT_DBSTNM_B"),
                                     LANG_KEY("QXCSMCT_GPCHGRNM_3"), LANG_KEY("QXCSMCT_GPCHGRNM_4")};
const char *const kGpgNameKeys[4] = {LANG_KEY("QXCSMCT_GPCHGRNM_1"), LANG_KEY("QXCSMCT_GPCHGRNM_2"),
                                     LANG_KEY("QXCSMCT_GPCHGRNM_3"), LANG_KEY("QXCSMCT_GPCHGRNM_4")};

// Names of the active sides: none empty, all different after trimming.
TKZCsmChk chkNames(const TKZCsmCrtInput &in, int32_t count, const char *const *labels, const char *eqkey)
{
    // Two passes, so an empty name is reported before a duplicate: "Red", "Red", "" is refused for
    // the empty third name. A list shorter than count also ends as an empty name, because value(i)
    // returns an empty string past the end. The comparison is case-sensitive.
    QStringList seen;
    for (int i = 0; i < count; ++i) {
        const QString n = in.setnames.value(i).trimmed();
        if (n.isEmpty())
            return fail(LANG_KEY("MSG_DATAEP_ERRIPT"), emptyMsg(labels[i]));
    }
    for (int i = 0; i < count; ++i) {
        const QString n = in.setnames.value(i).trimmed();
        if (seen.contains(n))
            return fail(eqkey, tenroText(eqkey));
        seen << n;
    }
    return {};
}

// A single prize: read as 64 bits, the maximum first, then offered to the table.
TKZCsmChk offerPrize(TKZQXCsmCntRwdMng &rwd, int32_t seq, const QString &text)
{
    int64_t v = 0;
    TKZCsmCrtRules::read_Amount(text, v); // unreadable counts 0
    const TKZPmtRuleVals &pv = csmpmt::vals();
    // The limit is tested on the 64-bit value because the entry below takes 32 bits: 5000000000
    // would narrow to 705032704 and could slip under the maximum.
    if (v > pv.csmrwd_max_sig || v < 0)
        return fail(LANG_KEY("QXCSMCT_FD_MAXSIG"),
                    csmpmt::fill(LANG_KEY("QXCSMCT_FD_MAXSIG"), csmpmt::mny(pv.csmrwd_max_sig_str, pv.csmrwd_max_sig)));
    const TKZQXCsmCntRwdInfo e(seq, int32_t(v), 0);
    QString msg;
    bool ok = false;
    rwd.add_OneRwdInfo(&e, msg, ok);
    if (!ok) {
        // The format only picks the key for a refused first prize; the text shown is the one the
        // table returned.
        const bool first = seq == 1;
        const char *key = LANG_KEY("QXCSMCT_FD_RWDUNT");
        if (first && rwd.CsmCt_Type == CSMCT_FQ)
            key = LANG_KEY("QXCSMCT_FD_RWDFQS");
        else if (first && (rwd.CsmCt_Type == CSMCT_GDB || rwd.CsmCt_Type == CSMCT_GPG))
            key = LANG_KEY("QXCSMCT_FD_RWDGPD");
        return fail(key, msg);
    }
    return {};
}

} // namespace csmcrtrules

int32_t TKZCsmCrtRules::get_SideCount(const TKZCsmCrtInput &in)
{
    switch (in.cttype) {
    case CSMCT_PLG:
    case CSMCT_PRT: return 1;
    // The clamp keeps the count within the four entries of lmt, rwd and the name labels, which are
    // indexed by it: a teamcount of 7 counts as 4.
    case CSMCT_GPG: return std::clamp(in.teamcount, 2, 4);
    default: return 2;
    }
}

QString TKZCsmCrtRules::get_SideCap(int32_t cttype, int32_t side)
{
    static const char *const two[2] = {LANG_KEY("QXCSMCT_DBSTA_N"), LANG_KEY("QXCSMCT_DBSTB_N")};
    static const char *const four[4] = {LANG_KEY("QXCSMCT_GPCHGGP_1"), LANG_KEY("QXCSMCT_GPCHGGP_2"),
                                        LANG_KEY("QXCSMCT_GPCHGGP_3"), LANG_KEY("QXCSMCT_GPCHGGP_4")};
    if (cttype == CSMCT_GPG && side >= 0 && side < 4)
        return tenroText(four[side]);
    if (is_TwoSided(cttype) && side >= 0 && side < 2)
        return tenroText(two[side]);
    // One-sided formats and sides out of range have no caption, so the limit refusal of PSPLG and
    // PSITRDT is filled with an empty one.
    return QString();
}

bool TKZCsmCrtRules::read_Amount(const QString &text, int64_t &value)
{
    // Set before the first return, so callers that ignore the result, such as offerPrize, work
    // with 0.
    value = 0;
    const QString t = QString(text).remove(QLatin1Char(',')).trimmed();
    // Eighteen digits always fit into 64 bits, whose maximum has nineteen. The length counts after
    // the commas are gone: "1,500" becomes 1500. A sign or an inner space fails the digit test
    // below, so the result is never negative.
    if (t.isEmpty() || t.size() > 18)
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    value = t.toLongLong(&ok);
    if (!ok)
        value = 0;
    return ok;
}

int32_t TKZCsmCrtRules::read_Amount32(const QString &text)
{
    int64_t v = 0;
    // 2147483647 still passes; 2147483648 gives 0 instead of wrapping to a negative amount.
    if (!read_Amount(text, v) || v > std::numeric_limits<int32_t>::max())
        return 0;
    return int32_t(v);
}

TKZCsmChk TKZCsmCrtRules::chk_Page1(const TKZCsmCrtInput &in, const std::function<bool(const QString &)> &nameTaken,
                                    int32_t &maxplgrnd)
{
    using namespace csmcrtrules;
    const TKZPmtRuleVals &pv = csmpmt::vals();
    const QString name = in.name.trimmed();
    if (name.isEmpty())
        return fail(LANG_KEY("MSG_DATAEP_ERRIPT"), emptyMsg(LANG_KEY("QXCNT_LVCLM_CNTNAME")));
    // An empty nameTaken skips the uniqueness check.
    if (nameTaken && nameTaken(name)) {
        TKZCsmChk c = fail(LANG_KEY("QXCSMCT_MSG_EXEQNMCT"),
                           TTenroUtils::fill_Pmt(tenroText(LANG_KEY("QXCSMCT_MSG_EXEQNMCT")), 1, name));
        // Tries the name with -1, -2 and so on: when "Cup" and "Cup-1" exist, "Cup-2" is
        // suggested. The bound on n ends the search at 99999 whatever nameTaken answers.
        int n = 1;
        QString free;
        do
            free = name + QLatin1Char('-') + QString::number(n++);
        while (nameTaken(free) && n < 100000);
        c.suggest = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_CRTCNMSG"), name, free);
        return c;
    }
    switch (in.cttype) {
    case CSMCT_PLG: {
        int32_t v = 0;
        // The refusal text is given the values just outside the range, so stages 3 to 10 are
        // passed to it as 2 and 11. PSITRDT below passes its limits themselves.
        if (!intIn(in.rounds, pv.cmt_plgstg_min, pv.cmt_plgstg_max, v))
            return fail(LANG_KEY("QXCSMCT_MSG_PLGRDER"),
                        csmpmt::fill(LANG_KEY("QXCSMCT_MSG_PLGRDER"), QString::number(pv.cmt_plgstg_min - 1),
                                     QString::number(pv.cmt_plgstg_max + 1)));
        // Written only for PSPLG and only after the range check; in the other cases the caller's
        // value stays as it was.
        maxplgrnd = v;
        break;
    }
    case CSMCT_PRT: {
        if (in.rounds.trimmed().isEmpty())
            return fail(LANG_KEY("MSG_DATAEP_ERRIPT"), emptyMsg(LANG_KEY("QXCSMCT_PITRNDCUT")));
        int32_t v = 0;
        if (!intIn(in.rounds, pv.cmt_prt_rd_min, pv.cmt_prt_rd_max, v))
            return fail(LANG_KEY("QXCSMCT_MSG_PRTRDNT"),
                        csmpmt::fill(LANG_KEY("QXCSMCT_MSG_PRTRDNT"), QString::number(pv.cmt_prt_rd_min),
                                     QString::number(pv.cmt_prt_rd_max)));
        break;
    }
    case CSMCT_FQ:
    case CSMCT_PDB:
        if (TKZCsmChk c = chkNames(in, 2, kSetNameKeys, LANG_KEY("QXCSMCT_MSG_TGPNMEQ")); !c.ok())
            return c;
        break;
    case CSMCT_GDB: {
        if (TKZCsmChk c = chkNames(in, 2, kSetNameKeys, LANG_KEY("QXCSMCT_MSG_TGPNMEQ")); !c.ok())
            return c;
        int32_t v = 0;
        // v serves only the range test. build_Req converts in.maxct again without one, so this
        // check is what keeps the sent number within the limits.
        if (!intIn(in.maxct, pv.csmus_gdb_min, pv.csmus_gdb_max, v))
            return fail(LANG_KEY("MSG_INPUT_ERROR"),
                        tenroText(LANG_KEY("MSG_INPUT_ERROR")) + QStringLiteral(" : ")
                            + tenroText(LANG_KEY("QXCSMCT_CAP_MAXGCT")) + QLatin1Char(' ')
                            + csmpmt::fill(LANG_KEY("QXCSMCT_CAP_MAXNOT"), QString::number(pv.csmus_gdb_min),
                                           QString::number(pv.csmus_gdb_max)));
        break;
    }
    case CSMCT_GPG:
        if (TKZCsmChk c = chkNames(in, get_SideCount(in), kGpgNameKeys, LANG_KEY("QXCSMCT_MSG_SGPNMEQ")); !c.ok())
            return c;
        break;
    default: break;
    }
    bool hasNote = false;
    // Only the flag matters here; the joined text is dropped and built again in build_Req.
    TTenroUtils::get_MemoLinesString(in.note, hasNote);
    if (!hasNote)
        return fail(LANG_KEY("MSG_DATAEP_ERRIPT"), emptyMsg(LANG_KEY("QXCNT_OPE_JSALLINFO")));
    // Of the four limits only those of the active sides are looked at, so PSPLG and PSITRDT check
    // lmt[0] alone.
    const int32_t sides = get_SideCount(in);
    for (int i = 0; i < sides; ++i) {
        QString why;
        if (!TKZQXCsmCntRgsRstnInfo::chk_RgsIfIsOk(in.cttype, &in.lmt[size_t(i)], why))
            return fail(LANG_KEY("QXCSMCT_MSG_RGMER"),
                        csmpmt::fill(LANG_KEY("QXCSMCT_MSG_RGMER"), get_SideCap(in.cttype, i), why));
    }
    return {};
}

TKZCsmChk TKZCsmCrtRules::chk_Money(const TKZCsmCrtInput &in)
{
    using namespace csmcrtrules;
    QString msg;
    int64_t sf = 0;
    if (!read_Amount(in.sfmny, sf) || !TKZQXCsmCntFndMng::chk_SelfPay_IsOk(sf, msg)) {
        // An unreadable amount never reaches the check, which leaves msg empty. The second call
        // with -1 is made only to obtain the refusal text; its result is ignored. Fee and
        // injection below do the same.
        if (msg.isEmpty())
            TKZQXCsmCntFndMng::chk_SelfPay_IsOk(int64_t(-1), msg);
        return fail(LANG_KEY("QXCSMCT_MSG_SFPNOTE"), msg);
    }
    if (in.cttype != CSMCT_PLG && !TKZQXCsmCntFndMng::chk_SelfMny_IsEnough(sf, msg)) {
        TKZCsmChk c = fail(LANG_KEY("MSG_SUGS_MNYNTEGH"), msg);
        // Set for this refusal only, so the caller can tell missing funds from a badly typed
        // amount.
        c.buyBox = true;
        return c;
    }
    // PSITRDT takes no fee, so whatever was typed is replaced by "0". An empty text or exactly "0"
    // skips the fee check; "00" does not.
    const QString fee = in.cttype == CSMCT_PRT ? QStringLiteral("0") : in.rgsmny.trimmed();
    if (!fee.isEmpty() && fee != QLatin1String("0")) {
        int64_t f = 0;
        if (!read_Amount(fee, f) || !TKZQXCsmCntFndMng::chk_RgsReq_IsOk(f, msg)) {
            if (msg.isEmpty())
                TKZQXCsmCntFndMng::chk_RgsReq_IsOk(int64_t(-1), msg);
            return fail(LANG_KEY("QXCSMCT_FD_ERRRGS"), msg);
        }
    }
    const bool hasIjt = in.cttype != CSMCT_PLG && in.cttype != CSMCT_PRT;
    // With injection switched off, its amount is not checked, even when it is unreadable.
    if (hasIjt && in.pmtijt) {
        int64_t m = 0;
        if (!read_Amount(in.ijtmny, m) || !TKZQXCsmCntFndMng::chk_IjtReq_IsOk(m, msg)) {
            if (msg.isEmpty())
                TKZQXCsmCntFndMng::chk_IjtReq_IsOk(int64_t(-1), msg);
            return fail(LANG_KEY("QXCSMCT_FD_ERRTHD"), msg);
        }
    }
    return {};
}

TKZCsmChk TKZCsmCrtRules::chk_Prizes(const TKZCsmCrtInput &in, TKZQXCsmCntRwdMng &rwd)
{
    using namespace csmcrtrules;
    // Collects place and text pairs for the loop below. PSDBSDT and PSPLG offer none, because
    // set_PdbRwd and set_PlgRwd have already filled their table; they only go through the final
    // check.
    std::vector<std::pair<int32_t, QString>> offers;
    switch (in.cttype) {
    case CSMCT_FQ: offers = {{1, in.rwd[0]}, {2, in.rwd[1]}}; break;
    case CSMCT_GDB:
        // Set before the prizes are offered, and it also decides which pair of edits they come
        // from: rwd for the team, rwdps for the members.
        rwd.Is_RwdToGrpAll = in.rwdtogrp;
        offers = in.rwdtogrp ? decltype(offers){{1, in.rwd[0]}, {2, in.rwd[1]}}
                             : decltype(offers){{1, in.rwdps[0]}, {2, in.rwdps[1]}};
        break;
    case CSMCT_GPG: {
        const int32_t n = get_SideCount(in);
        // Ranks that no team can reach are no prizes.
        for (int32_t r = n + 1; r <= 4; ++r)
            rwd.Rwd_ListMap.remove(r);
        // With three teams, rank 4 has just been removed and ranks 1 to 3 are offered in order.
        for (int32_t r = 1; r <= n; ++r)
            offers.emplace_back(r, in.rwd[size_t(r - 1)]);
        break;
    }
    default: break;
    }
    // Prizes accepted before a refusal stay in rwd, so a failed check can leave the table partly
    // updated.
    for (const auto &[seq, text] : offers)
        if (TKZCsmChk c = offerPrize(rwd, seq, text); !c.ok())
            return c;
    QString msg;
    if (!rwd.check_IsVad(msg))
        return fail(LANG_KEY("QXCSMCT_FD_STBORD"), msg);
    return {};
}

TKZCsmChk TKZCsmCrtRules::set_PdbRwd(TKZQXCsmCntRwdMng &rwd, int32_t seq, const QString &amount, bool &refill)
{
    using namespace csmcrtrules;
    refill = false;
    int64_t v = 0;
    // Returns a passed result with refill false, so the caller sees no refusal although nothing
    // was entered.
    if (!read_Amount(amount, v))
        return {};
    const TKZPmtRuleVals &pv = csmpmt::vals();
    if (v > pv.csmrwd_max_sig)
        return fail(LANG_KEY("QXCSMCT_FD_MAXSIG"),
                    csmpmt::fill(LANG_KEY("QXCSMCT_FD_MAXSIG"), csmpmt::mny(pv.csmrwd_max_sig_str, pv.csmrwd_max_sig)));
    const TKZQXCsmCntRwdInfo e(seq, int32_t(v), 0);
    bool ok = false;
    const QString msg = rwd.add_OneRwdInfo_Pdb(&e, ok);
    // The message decides whether something is shown, and ok only picks the key. A message can
    // therefore come back as a failed check even when the table reported ok, and refill is set in
    // both cases.
    if (msg.size() > 1) {
        refill = true;
        TKZCsmChk c = fail(ok ? LANG_KEY("QXCSMCT_FD_PBAST") : LANG_KEY("QXCSMCT_FD_RWDUNT"), msg);
        return c;
    }
    return {};
}

TKZCsmChk TKZCsmCrtRules::set_PlgRwd(TKZQXCsmCntRwdMng &rwd, int32_t maxplgrnd, const QString &stage,
                                     const QString &cop, const QString &dmd, bool toall)
{
    using namespace csmcrtrules;
    int32_t st = 0;
    // maxplgrnd is the stage count chk_Page1 handed out. With 5 stages, 1 to 5 are accepted and
    // the text is given 0 and 6.
    if (!intIn(stage, 1, maxplgrnd, st))
        return fail(LANG_KEY("QXCSMCT_MSG_PLGRDER"),
                    csmpmt::fill(LANG_KEY("QXCSMCT_MSG_PLGRDER"), QStringLiteral("0"), QString::number(maxplgrnd + 1)));
    int64_t c = 0;
    if (!read_Amount(cop, c))
        return {};
    bool dok = false;
    // Unlike the copper amount, this text is not stripped of commas: "1,000" does not convert, and
    // the table stays unchanged.
    const int d = dmd.trimmed().toInt(&dok);
    if (!dok)
        return {};
    const TKZPmtRuleVals &pv = csmpmt::vals();
    if (c > pv.csmrwd_max_sig)
        return fail(LANG_KEY("QXCSMCT_FD_MAXSIG"),
                    csmpmt::fill(LANG_KEY("QXCSMCT_FD_MAXSIG"), csmpmt::mny(pv.csmrwd_max_sig_str, pv.csmrwd_max_sig)));
    const TKZQXCsmCntRwdInfo e(st, int32_t(c), d);
    bool ok = false;
    const QString msg = toall ? rwd.add_OneRwdInfo_PlgAll(&e, ok) : rwd.add_OneRwdInfo_Plg(&e, ok);
    if (!ok)
        return fail(LANG_KEY("QXCSMCT_FD_RWDUNT"), msg);
    return {};
}

TKZHanvoGmTmMng TKZCsmCrtRules::crt_TmRule(int32_t chstype, int32_t allpos, int32_t sndpos, int32_t sctpos)
{
    // Clamps a list position to the array: -1 takes the first entry, a position past the end the
    // last. The arrays must not be empty.
    auto at = [](const auto &arr, int32_t i) {
        return arr[size_t(std::clamp<int32_t>(i, 0, int32_t(arr.size()) - 1))];
    };
    TKZHanvoGmTmMng t;
    t.tm_all = at(csmtm_all_val, allpos);
    // sndpos points into a different list for each clock type. Without the Go clock sctpos is not
    // used, and tm_scnd and tm_scount keep the values of a new TKZHanvoGmTmMng.
    if (is_GoClock(chstype)) {
        t.tm_stp = t.tm_all;
        t.tm_scnd = at(csmtm_snd_val, sndpos);
        t.tm_scount = at(csmtm_sct_val, sctpos);
    } else {
        t.tm_stp = at(csmtm_stpsnd_val, sndpos);
    }
    return t;
}

QString TKZCsmCrtRules::get_OwnAsgWin(const TKZCsmCrtInput &in)
{
    if (!in.pmtijt)
        return QStringLiteral("0");
    if (is_TwoSided(in.cttype))
        return in.asgwin == 1 || in.asgwin == 2 ? QString::number(in.asgwin) : QStringLiteral("0");
    if (in.cttype == CSMCT_GPG) {
        const int32_t n = get_SideCount(in);
        // The position counts from 0 and the answer from 1. With three teams, 0 gives "1", 2 gives
        // "3", and 3, the "none" entry, gives "0". Two-sided formats already count from 1.
        return in.asgwin >= 0 && in.asgwin < n ? QString::number(in.asgwin + 1) : QStringLiteral("0");
    }
    return QStringLiteral("0");
}

TKZCsmCrtReq TKZCsmCrtRules::build_Req(const TKZCsmCrtInput &in, const TKZQXCsmCntRwdMng &rwd)
{
    const int32_t k = in.cttype;
    const bool personalOnly = k == CSMCT_PLG || k == CSMCT_PRT;
    TKZCsmCrtReq r;
    r.cmcname = in.name.trimmed();
    r.cmctp = k;
    r.chstp = in.chstype;
    // PSITRDT is tested first, so its 3 holds even with a Go clock. For the remaining clocks the
    // list positions 0 and 1 become 1 and 2.
    if (k == CSMCT_PRT)
        r.stdopmk = 3;
    else if (is_GoClock(in.chstype))
        r.stdopmk = 2;
    else
        r.stdopmk = std::clamp(in.stdsel, 0, 1) + 1;
    switch (k) {
    case CSMCT_PLG:
    case CSMCT_PRT: r.rndcut = in.rounds.trimmed().toInt(); break;
    // Positions 0, 1 and 2 give series of 3, 5 and 7.
    case CSMCT_FQ: r.rndcut = 3 + 2 * std::clamp(in.fqseries, 0, 2); break;
    default: r.rndcut = 1; break;
    }
    r.usrgsmny = k == CSMCT_PRT ? 0 : read_Amount32(in.rgsmny);
    r.ownoffer = read_Amount32(in.sfmny);
    r.ownasgwn = personalOnly ? QStringLiteral("0") : get_OwnAsgWin(in);
    r.pmtactmny = !personalOnly && in.pmtijt;
    r.actminct = personalOnly ? 0 : read_Amount32(in.ijtmny);
    r.gpgisrmd = k == CSMCT_GPG && get_SideCount(in) >= 3 && in.gpgrandom;
    // Full screen counts only without the Go display, nojudge only with it. Gomoku in PSFANQI can
    // therefore send nojudge, while gomoku in GRPDSDT can send full screen.
    const bool goDisp = is_GoDisplay(k, in.chstype);
    r.isfullscreen = !goDisp && in.fullscreen;
    r.gocanjudge = !(goDisp && in.nojudge);
    r.rgsadif = k == CSMCT_PLG && in.rgsadif;
    r.maxct = k == CSMCT_GDB ? in.maxct.trimmed().toInt() : 1;
    bool has = false;
    r.cmcnote = TTenroUtils::get_MemoLinesString(in.note, has);
    r.tmrule = crt_TmRule(in.chstype, in.tmall, in.tmsnd, in.tmsct);
    const int32_t sides = get_SideCount(in);
    // PSPLG and PSITRDT send no side names but still one entry limit.
    if (!personalOnly)
        for (int i = 0; i < sides; ++i)
            r.dbstnms << in.setnames.value(i).trimmed();
    for (int i = 0; i < sides; ++i)
        r.rgslmtlst.push_back(in.lmt[size_t(i)]);
    // The request owns a table of its own, so the changes below are made there and not through
    // rwd, which is const.
    r.rwdmng = std::make_unique<TKZQXCsmCntRwdMng>();
    r.rwdmng->Set_AllRwdInfo(&rwd);
    if (k == CSMCT_PRT) {
        // PSITRDT has no prize page: everything goes as zero.
        r.rwdmng->delAllRwdInfo();
        // Entries 0 and 1 are put back with zero amounts after the table was cleared, and both
        // flags are set by hand, since chk_Prizes offers nothing for this format.
        const TKZQXCsmCntRwdInfo e0(0, 0, 0), e1(1, 0, 0);
        r.rwdmng->add_OneRwdInfo(&e0);
        r.rwdmng->add_OneRwdInfo(&e1);
        r.rwdmng->Is_RwdRulVad = true;
        r.rwdmng->Is_RwdToGrpAll = true;
    }
    // Repeats the removal done in chk_Prizes, so the request holds no rank above the team count
    // even if the table did not pass through there.
    if (k == CSMCT_GPG)
        for (int32_t rk = sides + 1; rk <= 4; ++rk)
            r.rwdmng->Rwd_ListMap.remove(rk);
    return r;
}

bool TKZCsmCrtRules::send_Req(TKZGnrlTrsBean &bean, const TKZCsmCrtReq &r)
{
    // Holds pointers into r.rgslmtlst, so r has to stay alive and unchanged until the call
    // returns.
    std::vector<const TKZQXCsmCntRgsRstnInfo *> lmts;
    for (const auto &l : r.rgslmtlst)
        lmts.push_back(&l);
    // Only PSPLG uses the overload that takes rgsadif; build_Req leaves it false for the other
    // formats.
    if (r.cmctp == CSMCT_PLG)
        return bean.dSnd_CmC_AppCrt(r.cmcname, r.cmctp, r.chstp, r.stdopmk, r.rndcut, r.usrgsmny, r.ownoffer,
                                    r.ownasgwn, r.pmtactmny, r.actminct, r.gpgisrmd, r.isfullscreen, r.gocanjudge,
                                    r.rgsadif, r.maxct, r.cmcnote, r.cmcstgnote, &r.tmrule, r.dbstnms, lmts,
                                    r.rwdmng.get());
    return bean.dSnd_CmC_AppCrt(r.cmcname, r.cmctp, r.chstp, r.stdopmk, r.rndcut, r.usrgsmny, r.ownoffer, r.ownasgwn,
                                r.pmtactmny, r.actminct, r.gpgisrmd, r.isfullscreen, r.gocanjudge, r.maxct, r.cmcnote,
                                r.cmcstgnote, &r.tmrule, r.dbstnms, lmts, r.rwdmng.get());
}
