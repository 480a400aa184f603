#include "CDbListStrPkg.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntPmt.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "IQXCntEnv.h"

#include <cmath>
#include <cstdlib>

namespace csmchk {
const TTenroUserInfo *me()
{
    return tenroCtx().USER_INFO;
}
bool isMng()
{
    const TTenroUserInfo *u = me();
    return u && u->ustype_CanMnyQXCntRm();
}
const TKZQXContestInfo *base(const QString &id)
{
    const IQXCntZone *z = qxCntEnv().ZONE;
    return z ? z->get_CsmCntBaseInfo(id) : nullptr;
}
QString n(int64_t v)
{
    return QString::number(v);
}
} // namespace csmchk

bool TKZQXCsmCntClrInfo::Is_SelfIsCntCreater() const
{
    const TTenroUserInfo *u = csmchk::me();
    return u && (u->user_id == qxcsmct_owuserid || u->user_nickname == qxcsmct_owusernick);
}

bool TKZQXCsmCntClrInfo::can_RgsCsmCt() const
{
    const TTenroUserInfo *u = csmchk::me();
    if (!u || csmchk::isMng())
        return false;
    if (qxcsmct_cttype == CSMCT_PRT || qxcsmct_cttype == CSMCT_PLG)
        return can_RgsCsmCt(0);
    const bool registered = qxcsmct_usermap.contains(u->user_id);
    if (qxcsmct_cttype == CSMCT_GDB)
        return qxcsmct_gdbrgsstus == 1 && qxcsmct_nowstage != 99 && !registered;
    if (qxcsmct_nowstage != 2 || !qxcsmct_stgisactive || registered)
        return false;
    QString msg;
    for (const auto &r : qxcsmct_rrgslist)
        if (r && r->Is_UsCanRgs(qxcsmct_chstype, msg))
            return true;
    return false;
}

bool TKZQXCsmCntClrInfo::can_RgsCsmCt(int32_t assig) const
{
    const TTenroUserInfo *u = csmchk::me();
    if (!u || csmchk::isMng())
        return false;
    const bool registered = qxcsmct_usermap.contains(u->user_id);
    QString msg;
    auto item = [this](int32_t i) -> const TKZQXCsmCntRgsRstnInfo * {
        return i >= 0 && i < int32_t(qxcsmct_rrgslist.size()) ? qxcsmct_rrgslist[size_t(i)].get() : nullptr;
    };
    if (qxcsmct_cttype == CSMCT_PLG) {
        const TKZQXCsmCntRgsRstnInfo *r = item(0);
        if (qxcsmct_gdbrgsstus != 1 || qxcsmct_nowstage == 99 || registered || !r)
            return false;
        return r->Is_UsCanRgs(qxcsmct_chstype, msg);
    }
    if (qxcsmct_cttype == CSMCT_GDB) {
        if (qxcsmct_gdbrgsstus != 1 || qxcsmct_nowstage == 99 || registered)
            return false;
        const TKZQXCsmCntRgsRstnInfo *r = item(assig - 1);
        return r && r->Is_UsCanRgs(qxcsmct_chstype, msg);
    }
    if (qxcsmct_nowstage != 2 || !qxcsmct_stgisactive || registered)
        return false;
    const TKZQXCsmCntRgsRstnInfo *r = item(qxcsmct_cttype == CSMCT_PRT ? 0 : assig - 1);
    return r && r->Is_UsCanRgs(qxcsmct_chstype, msg);
}

bool TKZQXCsmCntClrInfo::chk_ToRgsCsmct(int32_t rgsst, QString &errmsg) const
{
    errmsg.clear();
    const bool single = qxcsmct_cttype == CSMCT_PRT || qxcsmct_cttype == CSMCT_PLG;
    const int32_t idx = single ? 0 : rgsst - 1;
    if (idx < 0 || idx >= int32_t(qxcsmct_rrgslist.size()) || !qxcsmct_rrgslist[size_t(idx)])
        return false;
    const TKZQXCsmCntRgsRstnInfo *r = qxcsmct_rrgslist[size_t(idx)].get();
    if (qxcsmct_cttype != CSMCT_GDB && qxcsmct_cttype != CSMCT_PLG) {
        if (qxcsmct_nowstage != 2) {
            errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_RLM_NOINSG"));
            return false;
        }
        if (!qxcsmct_stgisactive) {
            errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_RLM_NOACTV"));
            return false;
        }
    } else if (qxcsmct_nowstage == 99 || qxcsmct_gdbrgsstus != 1) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_RLM_NOACTV"));
        return false;
    }
    const TTenroUserInfo *u = csmchk::me();
    if (u && qxcsmct_usermap.contains(u->user_id)) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_RLM_BEINCT"));
        return false;
    }
    QString backed;
    int32_t side = -1;
    if (!get_SelfIjtName(backed, side))
        return r->Is_UsCanRgs(qxcsmct_chstype, errmsg);
    if (qxcsmct_cttype == CSMCT_PRT) {
        if (!u || backed != u->user_nickname) {
            errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_RGSIJTN3"), backed);
            return false;
        }
        return r->Is_UsCanRgs(qxcsmct_chstype, errmsg);
    }
    if (side == rgsst)
        return r->Is_UsCanRgs(qxcsmct_chstype, errmsg);
    errmsg = csmpmt::fill(Is_SelfIsCntCreater() ? LANG_KEY("QXCSMCT_MSG_RGSIJTN2") : LANG_KEY("QXCSMCT_MSG_RGSIJTN"),
                          backed);
    return false;
}

int32_t TKZQXCsmCntClrInfo::get_UsRgsMin(int32_t cttype)
{
    const TKZPmtRuleVals &v = csmpmt::vals();
    switch (cttype) {
    case CSMCT_FQ: return v.csmus_fq_min;
    case CSMCT_PDB: return v.csmus_pdb_min;
    case CSMCT_GDB: return v.csmus_gdb_min;
    case CSMCT_GPG: return v.csmus_gpg_min;
    case CSMCT_PRT: return v.csmus_prt_min;
    case CSMCT_PLG: return v.cmt_plg_minusr;
    default: return -1;
    }
}

bool TKZQXCsmCntClrInfo::doCheck_UsRgsAsgLmt_CtMin(int32_t cttype, int32_t asguscount, QString &showstr)
{
    const int32_t min = get_UsRgsMin(cttype);
    if (min < 0)
        return false;
    if (asguscount >= min)
        return true;
    showstr = csmpmt::fill(cttype <= CSMCT_GPG ? LANG_KEY("QXCSMCT_RLM_USLESMIN") : LANG_KEY("QXCSMCT_RLM_USLESMINIDT"),
                           get_CsmCntTpStr(cttype), csmchk::n(min));
    return false;
}

bool TKZQXCsmCntClrInfo::can_ThirdIjtCt() const
{
    if (!qxcsmct_pmtjnvnt)
        return false;
    const IQXCntZone *z = qxCntEnv().ZONE;
    const TKZQXContestInfo *c = z ? z->get_ContestInfo(qxcsmct_seqid) : nullptr;
    return c && !c->get_CsmCtSStr_IsOver() && c->get_CsmCtSStr_IsInRgs();
}

bool TKZQXCsmCntClrInfo::chk_SelfIjt_IsOk(int64_t ijtcut, const QString &assignwin, QString &showstr) const
{
    const TTenroUserInfo *u = csmchk::me();
    if (!u)
        return false;
    if (const TKZQXCsmCntUserInfo *self = get_OneRgsUsInfo(u->user_id)) {
        if (qxcsmct_cttype == CSMCT_PRT) {
            if (assignwin != u->user_nickname) {
                showstr = csmpmt::txt(LANG_KEY("QXCSMCT_MSG_IJTRGSN2"));
                return false;
            }
        } else if (assignwin != self->csmctuser_appwhich) {
            showstr = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_IJTRGSN"), get_GpNameWithRgsAsg(self));
            return false;
        }
    }
    const TKZQXCsmCntJnVntInfo *e = get_SelfIjtObj();
    if (!e) {
        if (ijtcut >= qxcsmct_injetmin)
            return true;
        showstr =
            csmpmt::fill(LANG_KEY("QXCSMCT_MSG_LCTERREQ"), TTenroUtils::to_splitMoneyStr(int64_t(qxcsmct_injetmin)));
        return false;
    }
    if (e->csmctjvt_asgnwin != assignwin) {
        QString what = e->csmctjvt_asgnwin;
        if (qxcsmct_cttype != CSMCT_PRT)
            what = get_SideName(e->csmctjvt_asgnwin);
        QString t = csmpmt::txt(LANG_KEY("QXCSMCT_MSG_IJTNTEQ"));
        if (!what.isEmpty() || qxcsmct_cttype == CSMCT_PRT)
            t = TTenroUtils::fill_Pmt(t, 1, what);
        showstr = t;
        return false;
    }
    const TKZPmtRuleVals &v = csmpmt::vals();
    if (csmpmt::addSat(e->csmctjvt_count, ijtcut) <= int64_t(v.csmijt_max))
        return true;
    QString t = csmpmt::txt(LANG_KEY("QXCSMCT_FD_CHKFAS")) + csmpmt::txt(LANG_KEY("QXCSMCT_MSG_IJTNOTE"));
    t = TTenroUtils::fill_Pmt(t, 1, csmpmt::mny(v.csmijt_min_str, v.csmijt_min));
    t = TTenroUtils::fill_Pmt(t, 2, csmpmt::mny(v.csmijt_max_str, v.csmijt_max));
    showstr = TTenroUtils::fill_Pmt(t, 3, csmpmt::mny(v.csmijt_unt_str, v.csmijt_unt));
    return false;
}

bool TKZQXCsmCntClrInfo::chk_MUsBeIjtd_UsId(const QStringList *usidlst, int32_t ijtdrt, QString &errmsg) const
{
    if (!usidlst || usidlst->isEmpty())
        return false;
    const QString T = QString::number(ijtdrt);
    for (const QString &id : *usidlst) {
        if (id == qxcsmct_owuserid) {
            if (qxcsmct_owasgwin != QLatin1String("0") && qxcsmct_owasgwin != T) {
                errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MNG_MUSJT"), qxcsmct_owusernick, get_OwnAssWin_ShowStr());
                return false;
            }
            continue;
        }
        const TKZQXCsmCntJnVntInfo *e = get_OneIjtInfo(id);
        if (!e || e->csmctjvt_asgnwin == T)
            continue;
        const TKZQXCsmCntUserInfo *u = get_OneRgsUsInfo(id);
        errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MNG_MUSJT"), u ? u->csmctuser_nick : QStringLiteral("usid=") + id,
                              get_SideName(e->csmctjvt_asgnwin));
        return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::chk_MUsBeIjtd(const QStringList *usnicklst, int32_t ijtdrt, QString &errmsg) const
{
    if (!usnicklst || usnicklst->isEmpty())
        return false;
    const QString T = QString::number(ijtdrt);
    for (const QString &nk : *usnicklst)
        if (nk == qxcsmct_owusernick && qxcsmct_owasgwin != QLatin1String("0") && qxcsmct_owasgwin != T) {
            errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MNG_MUSJT"), qxcsmct_owusernick, get_OwnAssWin_ShowStr());
            return false;
        }
    for (const auto &it : qxcsmct_jnvtmap) {
        const TKZQXCsmCntJnVntInfo *e = it.second.get();
        for (const QString &nk : *usnicklst) {
            if (nk != e->csmctjvt_usernick)
                continue;
            if (qxcsmct_cttype == CSMCT_PRT) {
                if (e->csmctjvt_asgnwin != nk) {
                    errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MNG_MUSJT2"), nk, e->csmctjvt_asgnwin);
                    return false;
                }
            } else if (e->csmctjvt_asgnwin != T) {
                errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MNG_MUSJT"), nk, get_SideName(e->csmctjvt_asgnwin));
                return false;
            }
        }
    }
    return true;
}

bool TKZQXCsmCntClrInfo::chk_MUsBeIjtd(const QString &usnick, int32_t ijtdrt, QString &errmsg) const
{
    const QStringList one{usnick};
    return chk_MUsBeIjtd(&one, ijtdrt, errmsg);
}

bool TKZQXCsmCntClrInfo::chk_MUsBeRgsd(const QStringList *usnicklst, QString &errmsg) const
{
    if (!usnicklst || usnicklst->isEmpty()) {
        errmsg = csmpmt::txt(LANG_KEY("USGP_MSG_SRUSEMP"));
        return false;
    }
    for (const QString &nk : *usnicklst)
        if (get_OneRgsUsInfo_UsNick(nk)) {
            errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MNG_MUSBR"), nk);
            return false;
        }
    return true;
}

bool TKZQXCsmCntClrInfo::chk_MUsBeRgsd(const QString &usnick, QString &errmsg) const
{
    if (get_OneRgsUsInfo_UsNick(usnick)) {
        errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MNG_MUSBR"), usnick);
        return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::chk_MnyEnough(QString &errmsg) const
{
    // A refusal without a text of its own must not keep the text of an earlier check.
    errmsg.clear();
    const TKZPmtRuleVals &v = csmpmt::vals();
    const TKZQXCsmCntRwdMng &rw = *qxcsmct_rwdmng;
    const int64_t F = csmpmt::addSat(csmpmt::addSat(get_AllOthIjtMny(), qxcsmct_owusfund), get_AllUsRgsMny());
    auto r = [&rw](int32_t p) -> int64_t { return rw.cop(p); };
    int64_t R = 0;
    switch (qxcsmct_cttype) {
    case CSMCT_FQ:
        if (!rw.get_OneRwdInfo(1))
            return false;
        R = r(1) + r(2);
        break;
    case CSMCT_GDB: {
        if (!rw.get_OneRwdInfo(1))
            return false;
        const TKZQXContestInfo *b = csmchk::base(qxcsmct_seqid);
        R = (r(1) + r(2)) * (b ? b->qxcnt_csm_maxct : v.csmus_gdb_max);
        break;
    }
    case CSMCT_GPG: {
        if (!rw.get_OneRwdInfo(1))
            return false;
        int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        get_RgsUsCount(c1, c2, c3, c4);
        const int32_t sides = qxcsmct_setcount;
        R = (r(1) + r(2) + (sides > 2 ? r(3) : 0) + (sides == 4 ? r(4) : 0)) * c1;
        break;
    }
    case CSMCT_PDB: R = get_AllRwd_Pdb(); break;
    case CSMCT_PRT: {
        int32_t k = 0;
        R = get_AllRwdEcOth_Prt(k);
        const int64_t N = int64_t(qxcsmct_usermap.size());
        if (rw.get_OneRwdInfo(0) && N - k > 0)
            R += r(0) * (N - k);
        break;
    }
    case CSMCT_PLG: return true;
    default: return false;
    }
    const double share = 1.0 - v.csmapp_fee;
    if (share <= 0)
        return false;
    // Amounts come from the network: the need and the shortfall saturate instead of overflowing.
    const double q = std::nearbyint(double(R) / share);
    const int64_t Q = q >= 9.2e18 ? INT64_MAX : q <= -9.2e18 ? INT64_MIN : int64_t(q);
    if (F >= Q)
        return true;
    int64_t S = 0;
    if (__builtin_sub_overflow(Q, F, &S))
        S = INT64_MAX;
    const int64_t unt = v.csmcrt_unt;
    if (unt > 0 && S % unt != 0)
        S = S > INT64_MAX - unt ? INT64_MAX : S + (unt - S % unt);
    errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_CRTMNYSHT"), TTenroUtils::to_splitMoneyStr(S));
    return false;
}

void TKZQXCsmCntClrInfo::doShk_GdbEnb(bool &canrgs, bool &canctrgs)
{
    if (qxcsmct_cttype == CSMCT_GDB || qxcsmct_cttype == CSMCT_PLG) {
        canrgs = qxcsmct_gdbrgsstus == 1;
        canctrgs = qxcsmct_gdbrgsstus == 2;
        return;
    }
    qxcsmct_gdbrgsstus = 0;
    canrgs = qxcsmct_nowstage == 2 && qxcsmct_stgisactive;
    canctrgs = qxcsmct_nowstage == 2 && !qxcsmct_stgisactive;
}

bool TKZQXCsmCntClrInfo::can_StgOpe(int32_t opmark, QString &errmsg)
{
    switch (opmark) {
    case 1: return chk_StgOpe_CtnRgs(errmsg);
    case 2: return chk_StgOpe_StopRgs(errmsg);
    case 3: return chk_StgOpe_Start(errmsg);
    case 4: return chk_StgOpe_Del(errmsg);
    default: errmsg.clear(); return false;
    }
}

bool TKZQXCsmCntClrInfo::chk_StgOpe_CtnRgs(QString &errmsg)
{
    bool canrgs = false, canctrgs = false;
    doShk_GdbEnb(canrgs, canctrgs);
    errmsg = canctrgs ? QString() : csmpmt::txt(LANG_KEY("QXCSMCT_MSG_RGSCNERR"));
    return canctrgs;
}

bool TKZQXCsmCntClrInfo::chk_StgOpe_StopRgs(QString &errmsg)
{
    bool canrgs = false, canctrgs = false;
    doShk_GdbEnb(canrgs, canctrgs);
    errmsg = canrgs ? QString() : csmpmt::txt(LANG_KEY("QXCSMCT_MSG_RGSSPERR"));
    return canrgs;
}

bool TKZQXCsmCntClrInfo::chk_StgOpe_Start(QString &errmsg) const
{
    errmsg.clear();
    if (qxcsmct_nowstage == 99) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_MSG_SLCTOV"));
        return false;
    }
    if (qxcsmct_nowstage == 3) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_MSG_CSTSTED"));
        return false;
    }
    QString m;
    if (!chk_RgsUsList(m) || !chk_MnyEnough(m)) {
        errmsg = m;
        return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::chk_StgOpe_Del(QString &errmsg) const
{
    errmsg.clear();
    if (qxcsmct_nowstage == 99) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_MSG_SLCTOV"));
        return false;
    }
    if (qxcsmct_nowstage == 2)
        return true;
    const TTenroUserInfo *u = csmchk::me();
    if (!u || !u->ustype_IsQXCntMng()) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_MSG_CSTNOTDEL"));
        return false;
    }
    const IQXCntZone *z = qxCntEnv().ZONE;
    QString rooms;
    if (z && z->Is_CntExistInGmingRm(qxcsmct_seqid, rooms)) {
        errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_CTEGMINGCLR"), rooms);
        return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::chk_RgsUsList(QString &errmsg) const
{
    const TKZPmtRuleVals &v = csmpmt::vals();
    const QString cap = get_CsmCntTpStr(qxcsmct_cttype);
    int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    auto within = [](int32_t c, int32_t lo, int32_t hi) { return c >= lo && c <= hi; };
    auto gapText = [&](int32_t gap, int32_t lo, int32_t hi) {
        QString t = gap <= 0 ? csmpmt::txt(LANG_KEY("QXGM_VT_DBMSGEAQ"))
                             : TTenroUtils::fill_Pmt(csmpmt::txt(LANG_KEY("QXGM_VT_DBMSGEGP")), 4, csmchk::n(gap));
        t = TTenroUtils::fill_Pmt(t, 1, cap);
        t = TTenroUtils::fill_Pmt(t, 2, csmchk::n(lo));
        return TTenroUtils::fill_Pmt(t, 3, csmchk::n(hi));
    };
    const int32_t N = int32_t(qxcsmct_usermap.size());
    switch (qxcsmct_cttype) {
    case CSMCT_FQ:
        get_RgsUsCount(c1, c2);
        errmsg = csmpmt::txt(LANG_KEY("QXGM_VT_FQMSG"));
        return within(c1, v.csmus_fq_min, v.csmus_fq_max) && within(c2, v.csmus_fq_min, v.csmus_fq_max)
               && std::abs(c1 - c2) <= v.csmus_gap_fq;
    case CSMCT_PDB:
        get_RgsUsCount(c1, c2);
        errmsg = gapText(v.csmus_gap_pdb, v.csmus_pdb_min, v.csmus_pdb_max);
        return within(c1, v.csmus_pdb_min, v.csmus_pdb_max) && within(c2, v.csmus_pdb_min, v.csmus_pdb_max)
               && std::abs(c1 - c2) <= v.csmus_gap_pdb;
    case CSMCT_GDB:
        get_RgsUsCount(c1, c2);
        errmsg = csmpmt::fill(LANG_KEY("QXGM_VT_GDBMTGM"), cap, csmchk::n(v.csmus_gdb_min));
        return c1 >= v.csmus_gdb_min && c2 >= v.csmus_gdb_min;
    case CSMCT_GPG: {
        get_RgsUsCount(c1, c2, c3, c4);
        // The text stands before the counts are compared; callers go by the result.
        errmsg = gapText(v.csmus_gap_gpg, v.csmus_gpg_min, v.csmus_gpg_max);
        QVector<int32_t> cs{c1, c2};
        if (qxcsmct_setcount == 3)
            cs << c3;
        else if (qxcsmct_setcount != 2)
            cs << c3 << c4;
        for (int i = 0; i < cs.size(); ++i) {
            if (!within(cs[i], v.csmus_gpg_min, v.csmus_gpg_max))
                return false;
            for (int j = i + 1; j < cs.size(); ++j)
                if (std::abs(cs[i] - cs[j]) > v.csmus_gap_gpg)
                    return false;
        }
        return true;
    }
    case CSMCT_PRT:
        errmsg = csmpmt::fill(LANG_KEY("QXGM_VT_PTMSG"), cap, csmchk::n(v.csmus_prt_min), csmchk::n(v.csmus_prt_max));
        return within(N, v.csmus_prt_min, v.csmus_prt_max);
    case CSMCT_PLG:
        errmsg = csmpmt::fill(LANG_KEY("QXGM_VT_CMUSMIN"), cap, csmchk::n(v.csmus_plg_min));
        return N >= v.csmus_plg_min;
    default: errmsg.clear(); return false;
    }
}

// ---- play, pairing and management ----

bool TKZQXCsmCntClrInfo::can_CtGmActv(bool doact, QString &errmsg) const
{
    if (doact && !(qxcsmct_nowstage == 3 && !qxcsmct_stgisactive)) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_CAP_STGBGNER"));
        return false;
    }
    if (!doact && !(qxcsmct_nowstage == 3 && qxcsmct_stgisactive)) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_CAP_STGSTPER"));
        return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::can_GdbNmOver() const
{
    if (qxcsmct_cttype != CSMCT_GDB && qxcsmct_cttype != CSMCT_PRT && qxcsmct_cttype != CSMCT_PLG)
        return false;
    const TTenroUserInfo *u = csmchk::me();
    if (!u || !(u->ustype_IsQXCntMng() || u->user_nickname == qxcsmct_owusernick || u->user_id == qxcsmct_owuserid))
        return false;
    return qxcsmct_nowstage == 3;
}

bool TKZQXCsmCntClrInfo::can_GdbNmOver(QString &errmsg) const
{
    if (!can_GdbNmOver())
        return false;
    const IQXCntZone *z = qxCntEnv().ZONE;
    QString rooms;
    if (z && z->Is_CntExistInRdyOrGmingRm(qxcsmct_seqid, rooms)) {
        errmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_CTERDGMNGCR"), rooms);
        return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::can_MorePlgGm()
{
    upd_Plg_SelfGmStatus();
    const IQXCntZone *z = qxCntEnv().ZONE;
    if (z && !z->can_OpenNewRoom())
        return false;
    return qxcsmct_plgstatus_self == 1;
}

bool TKZQXCsmCntClrInfo::can_OpeVtbInfo() const
{
    if (qxcsmct_cttype == CSMCT_FQ || qxcsmct_nowstage != 3)
        return false;
    if (qxcsmct_cttype == CSMCT_GPG || qxcsmct_cttype == CSMCT_GDB)
        return true;
    for (const auto &vt : qxcsmct_nowvtlist)
        if (!vt->can_ReSetVtbGm())
            return false;
    if (qxcsmct_cttype == CSMCT_PRT)
        return true;
    return qxcsmct_nowround <= 1 && qxcsmct_hisvtlist.empty();
}

bool TKZQXCsmCntClrInfo::is_GrpBeSetVtOrder() const
{
    const auto &o = qxcsmct_usgmvtlist;
    switch (qxcsmct_cttype) {
    case CSMCT_PDB: return !qxcsmct_nowvtlist.empty() || !qxcsmct_hisvtlist.empty();
    case CSMCT_GDB: return o.size() >= 2 && o[0] && o[1];
    case CSMCT_GPG:
        return o.size() >= 2 && o[0] && o[1] && o[0]->str_list.size() >= csmpmt::vals().csmus_gpg_min
               && o[1]->str_list.size() >= csmpmt::vals().csmus_gpg_min;
    case CSMCT_PRT: return !qxcsmct_nowvtlist.empty();
    default: return false;
    }
}

bool TKZQXCsmCntClrInfo::is_EqualOriUsOrder(const TKZCsmPkgList *newusodlist) const
{
    if (!newusodlist || newusodlist->size() != qxcsmct_usgmvtlist.size())
        return false;
    for (size_t i = 0; i < newusodlist->size(); ++i) {
        const TDbListStrPkg *a = (*newusodlist)[i].get();
        const TDbListStrPkg *b = qxcsmct_usgmvtlist[i].get();
        if (!a || !b || !a->is_Equal(b))
            return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::is_EqualOriUsOrder_Pdb(const TKZCsmPkgList *newusodlist) const
{
    if (!newusodlist || qxcsmct_nowvtlist.empty() || newusodlist->size() != 4)
        return false;
    for (int g = 0; g < 2; ++g) {
        const TDbListStrPkg *a = (*newusodlist)[size_t(2 * g)].get();
        const TDbListStrPkg *b = (*newusodlist)[size_t(2 * g + 1)].get();
        if (!a || !b || b->str_list.size() < a->str_list.size())
            return false;
        for (int t = 0; t < a->str_list.size(); ++t)
            if (!is_UsInVtbOrder(a->str_list[t], b->str_list[t], t + 1))
                return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::is_UsInVtbOrder(const QString &usid1, const QString &usid2, int32_t tbseqnum) const
{
    for (const auto &vt : qxcsmct_nowvtlist)
        if (vt->usvt_usid_1 == usid1 && vt->usvt_usid_2 == usid2 && vt->get_GmInCtOdSeqNo() == tbseqnum)
            return true;
    return false;
}

bool TKZQXCsmCntClrInfo::is_UsInVtbOrder(const QString &usid1, const QString &usid2) const
{
    for (const auto &vt : qxcsmct_nowvtlist)
        if (vt->usvt_usid_1 == usid1 && vt->usvt_usid_2 == usid2)
            return true;
    return false;
}

namespace csmchk {
// First player, then second; when the first is there already neither goes in.
void addPair(TKZCsmUsMap &m, const TKZQXCntUsVsTableInfo *vt)
{
    if (m.contains(vt->usvt_usid_1))
        return;
    m.insert(vt->usvt_usid_1, vt->usvt_usnick_1);
    if (!m.contains(vt->usvt_usid_2))
        m.insert(vt->usvt_usid_2, vt->usvt_usnick_2);
}
} // namespace csmchk

void TKZQXCsmCntClrInfo::load_BeGamedUsMap(TKZCsmUsMap &beusmap) const
{
    beusmap.clear();
    for (const auto &vt : qxcsmct_hisvtlist) {
        if (!vt->usvt_usid_1.isEmpty() && !vt->usvt_usnick_1.isEmpty() && !beusmap.contains(vt->usvt_usid_1))
            beusmap.insert(vt->usvt_usid_1, vt->usvt_usnick_1);
        if (!vt->usvt_usid_2.isEmpty() && !vt->usvt_usnick_2.isEmpty() && !beusmap.contains(vt->usvt_usid_2))
            beusmap.insert(vt->usvt_usid_2, vt->usvt_usnick_2);
    }
    for (const auto &vt : qxcsmct_nowvtlist) {
        if (vt->can_ReSetVtbGm())
            continue;
        if (vt->usvt_winner == 1 || vt->usvt_winner == 2) {
            const QString id = vt->get_VtRstUsId(false), nk = vt->get_VtRstUsNick(false);
            if (!id.isEmpty() && !nk.isEmpty()) {
                if (!beusmap.contains(id))
                    beusmap.insert(id, nk);
                continue;
            }
        }
        csmchk::addPair(beusmap, vt.get());
    }
}

void TKZQXCsmCntClrInfo::load_BeGamedUsMap_Gdb(TKZCsmUsMap &beusmap, TKZCsmUsMap &usnotgm) const
{
    if (qxcsmct_nowstage != 3)
        return;
    beusmap.clear();
    usnotgm.clear();
    for (const auto &vt : qxcsmct_hisvtlist)
        csmchk::addPair(beusmap, vt.get());
    for (const auto &vt : qxcsmct_nowvtlist)
        csmchk::addPair(vt->can_ReSetVtbGm() ? usnotgm : beusmap, vt.get());
}

void TKZQXCsmCntClrInfo::load_BeGamedUsMap_Gdb(TKZCsmUsMap &beusmap) const
{
    if (qxcsmct_nowstage != 3)
        return;
    beusmap.clear();
    for (const auto &vt : qxcsmct_hisvtlist)
        csmchk::addPair(beusmap, vt.get());
    for (const auto &vt : qxcsmct_nowvtlist)
        if (!vt->can_ReSetVtbGm())
            csmchk::addPair(beusmap, vt.get());
}

bool TKZQXCsmCntClrInfo::is_Gdb_SpsUsNotGm(int32_t maxnum) const
{
    if (qxcsmct_nowstage != 3)
        return false;
    TKZCsmUsMap be, notgm;
    load_BeGamedUsMap_Gdb(be, notgm);
    if ((be.size() + 1) / 2 >= maxnum)
        return false;
    bool one = false, other = false;
    for (const auto &it : qxcsmct_usermap) {
        if (be.contains(it.first))
            continue;
        (it.second->csmctuser_appwhich == QLatin1String("1") ? one : other) = true;
    }
    return one && other;
}

bool TKZQXCsmCntClrInfo::is_Gdb_SpsUsNotVtb(int32_t maxnum) const
{
    if (qxcsmct_nowstage != 3)
        return false;
    TKZCsmUsMap be, notgm;
    load_BeGamedUsMap_Gdb(be, notgm);
    if (be.size() / 2 >= maxnum)
        return false;
    bool one = false, other = false;
    for (const auto &it : qxcsmct_usermap) {
        if (be.contains(it.first) || notgm.contains(it.first))
            continue;
        (it.second->csmctuser_appwhich == QLatin1String("1") ? one : other) = true;
    }
    return one && other;
}

bool TKZQXCsmCntClrInfo::is_Gdb_SpsUsNotVtb() const
{
    const TKZQXContestInfo *b = csmchk::base(qxcsmct_seqid);
    return b && is_Gdb_SpsUsNotVtb(b->qxcnt_csm_maxct);
}

bool TKZQXCsmCntClrInfo::mngvd_CanVd(QString &errmsg) const
{
    errmsg.clear();
    const char *key = nullptr;
    if (qxcsmct_cttype != CSMCT_GDB)
        key = LANG_KEY("QXCSMCT_MNG_CTPNP");
    else if (qxcsmct_mngvdst != 0)
        key = LANG_KEY("QXCSMCT_MNG_VDBED");
    else if (qxcsmct_nowstage == 3 || qxcsmct_nowstage == 99)
        key = LANG_KEY("QXCSMCT_MNG_CTBST");
    else
        for (const auto &r : qxcsmct_rrgslist)
            if (r && r->csmctrgs_mark != 2)
                key = LANG_KEY("ERR_CSCT_17024");
    if (key)
        errmsg = csmpmt::txt(key);
    return !key;
}

bool TKZQXCsmCntClrInfo::mngvd_CanEdRgs(QString &errmsg) const
{
    errmsg.clear();
    if (qxcsmct_cttype != CSMCT_GDB) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_MNG_CTPNP"));
        return false;
    }
    if (qxcsmct_nowstage == 3 || qxcsmct_nowstage == 99) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_MNG_CTBST"));
        return false;
    }
    return true;
}

bool TKZQXCsmCntClrInfo::mngvd_CanSdRwd(QString &errmsg) const
{
    errmsg.clear();
    const char *key = nullptr;
    if (qxcsmct_cttype != CSMCT_GDB)
        key = LANG_KEY("QXCSMCT_MNG_CTPNP");
    else if (qxcsmct_mngvdst == 0)
        key = LANG_KEY("QXCSMCT_MNG_CTNVD");
    else if (qxcsmct_mngvdst == 2)
        key = LANG_KEY("QXCSMCT_MNG_CTBRD");
    else if (qxcsmct_nowstage != 99)
        key = LANG_KEY("QXCSMCT_MNG_CTNOV");
    if (key)
        errmsg = csmpmt::txt(key);
    return !key;
}

bool TKZQXCsmCntClrInfo::canDtOut_CntUsLst(QString &showmsg) const
{
    if (qxcsmct_usermap.empty()) {
        showmsg = csmpmt::txt(LANG_KEY("DTT_MSG_NODTT"));
        return false;
    }
    showmsg = QStringLiteral("『 ") + qxcsmct_name + QStringLiteral(" 』 ") + csmpmt::txt(LANG_KEY("QXCSMCT_UIF_USER"));
    return true;
}

bool TKZQXCsmCntClrInfo::canDtOut_RgsUsLst(QString &showmsg) const
{
    if (qxcsmct_usermap.empty()) {
        showmsg = csmpmt::txt(LANG_KEY("DTT_MSG_NODTT"));
        return false;
    }
    showmsg = csmpmt::fill(LANG_KEY("QXCSMCT_RGSSOME"), QStringLiteral("『 ") + qxcsmct_name + QStringLiteral(" 』 "));
    return true;
}

bool TKZQXCsmCntClrInfo::canDtOut_IjtInfoLst(QString &showmsg) const
{
    if (!qxcsmct_pmtjnvnt || qxcsmct_jnvtmap.empty()) {
        showmsg = csmpmt::txt(LANG_KEY("DTT_MSG_NODTT"));
        return false;
    }
    showmsg =
        csmpmt::fill(LANG_KEY("QXCSMCT_JTMNYIF_CAP"), QStringLiteral("『 ") + qxcsmct_name + QStringLiteral(" 』 "));
    return true;
}
