#include "CKZHanvoLogicDef.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntPmt.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IQXCntEnv.h"

QString TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(int32_t, int32_t errcode)
{
    const QString F = csmpmt::txt(LANG_KEY("MSG_OPE_FAIL")) + QStringLiteral(" : ");
    const QString A = csmpmt::txt(LANG_KEY("QXCSMCT_CAP_APRGSER"));
    switch (errcode) {
    case 17017: return F + csmpmt::txt(LANG_KEY("QXGM_VT_USALLBEVTD"));
    case 17022: return A + QStringLiteral(" : ") + csmpmt::txt(LANG_KEY("KZR_SGSXP"));
    case 17023: return A + csmpmt::txt(LANG_KEY("KZR_SGAPER"));
    case 17026: return A + csmpmt::txt(LANG_KEY("QXCSMCT_MNG_SPRGS"));
    case 17027: return F + csmpmt::txt(LANG_KEY("QXCSMCT_MNG_SPRGS"));
    case 17028: return A + csmpmt::txt(LANG_KEY("ERR_CSCT_17028"));
    default: break;
    }
    if ((errcode >= 17001 && errcode <= 17021) || errcode == 17024)
        return F + tenroText(QStringLiteral("ERR_CSCT_%1").arg(errcode));
    return QString();
}

QString TKZQXCsmCntClrInfo::get_CsmCntTpStr(int32_t ctype)
{
    static const char *const keys[] = {LANG_KEY("QXCSMCT_TP_PSFANQI_N"), LANG_KEY("QXCSMCT_TP_PSDBSDT_N"),
                                       LANG_KEY("QXCSMCT_TP_GRPDSDT_N"), LANG_KEY("QXCSMCT_TP_GRPPCHG_N"),
                                       LANG_KEY("QXCSMCT_TP_PSITRDT_N"), LANG_KEY("QXCSMCT_TP_PSPLG_N")};
    return ctype >= CSMCT_FQ && ctype <= CSMCT_PLG ? csmpmt::txt(keys[ctype - CSMCT_FQ]) : QString();
}

bool TKZQXCsmCntClrInfo::get_UsRgsLmt_ShowStr(int32_t lmtmk, QString &outstr)
{
    static const char *const keys[] = {LANG_KEY("QXCSMCT_APUSLMT_0"), LANG_KEY("QXCSMCT_APUSLMT_1"),
                                       LANG_KEY("QXCSMCT_APUSLMT_2"), LANG_KEY("QXCSMCT_APUSLMT_3")};
    outstr = lmtmk >= 0 && lmtmk <= 3 ? csmpmt::txt(keys[lmtmk]) : QString();
    return lmtmk != 0;
}

QString TKZQXCsmCntClrInfo::getSStr_UsCountNote_Min(int32_t cttype)
{
    const int32_t min = get_UsRgsMin(cttype);
    if (min < 0)
        return QString();
    return csmpmt::fill(cttype <= CSMCT_GPG ? LANG_KEY("QXCSMCT_RLM_USMINNOTE") : LANG_KEY("QXCSMCT_RLM_USMINIDTNOTE"),
                        get_CsmCntTpStr(cttype), QString::number(min));
}

QString TKZQXCsmCntClrInfo::getCsmGpg_OrderNote(const QString &setorder)
{
    if (setorder.size() < 2)
        return QString();
    static const char *const keys[] = {LANG_KEY("QXCSMCT_GPCHGGP_1"), LANG_KEY("QXCSMCT_GPCHGGP_2"),
                                       LANG_KEY("QXCSMCT_GPCHGGP_3"), LANG_KEY("QXCSMCT_GPCHGGP_4")};
    QString chain;
    for (int i = 0; i < setorder.size(); ++i) {
        const int d = setorder[i].unicode() - '1';
        if (i > 0)
            chain += QStringLiteral(" , ");
        if (d >= 0 && d < 4)
            chain += csmpmt::txt(keys[d]);
    }
    return csmpmt::fill(LANG_KEY("QXCSMCT_GPODRMD_CAP"), QLatin1Char(' ') + chain + QLatin1Char(' '));
}

QString TKZQXCsmCntClrInfo::get_CsmCnt_StgClrStr() const
{
    switch (qxcsmct_nowstage) {
    case 1: return csmpmt::txt(LANG_KEY("QXCNT_JSSTAGE_1_NM"));
    case 2: return csmpmt::txt(qxcsmct_stgisactive ? LANG_KEY("QXCNT_JSUNTSTG_2_1") : LANG_KEY("QXCNT_JSUNTSTG_2_2"));
    case 3: return csmpmt::fill(LANG_KEY("QXCNT_JSUNTSTG_3_3"), QString::number(qxcsmct_nowround));
    case 99: return csmpmt::txt(LANG_KEY("QXCNT_JSUNTSTG_4"));
    default: return QString();
    }
}

QString TKZQXCsmCntClrInfo::get_CsmCnt_TypeShowStr() const
{
    return qxcsmct_cttype == CSMCT_PLG ? QString() : get_CsmCntTpStr(qxcsmct_cttype);
}

QString TKZQXCsmCntClrInfo::get_CsmCnt_CNameCrStr() const
{
    return qxcsmct_name + QStringLiteral(" 【 ") + get_CsmCnt_TypeShowStr() + QStringLiteral(" 】 【 ")
           + get_ChessTypeCaption(qxcsmct_chstype, false) + QStringLiteral(" 】");
}

QString TKZQXCsmCntClrInfo::get_CsmCntResult_Str()
{
    if (qxcsmct_nowstage != 99)
        return QString();
    if (qxcsmct_ResultShow.isEmpty())
        set_CsmCtResult();
    return qxcsmct_ResultShow;
}

QString TKZQXCsmCntClrInfo::get_SideName(const QString &side) const
{
    bool ok = false;
    const int n = side.toInt(&ok);
    return ok && n >= 1 && n <= qxcsmct_gpnmlist.size() ? qxcsmct_gpnmlist[n - 1] : QString();
}

void TKZQXCsmCntClrInfo::set_CsmCtResult()
{
    if (qxcsmct_cttype == CSMCT_PLG)
        return;
    qxcsmct_ResultShow.clear();
    if (qxcsmct_nowstage != 99)
        return;
    const QString &W = qxcsmct_winner, &S = qxcsmct_winscr;
    auto bracket = [](const QString &t) { return QStringLiteral("【 ") + t + QStringLiteral(" 】"); };
    bool ok = false;
    const int w = W.toInt(&ok);
    const bool validSide = ok && w >= 1 && w <= qxcsmct_gpnmlist.size();
    const QString side = validSide ? qxcsmct_gpnmlist[w - 1] : QString();
    switch (qxcsmct_cttype) {
    case CSMCT_FQ:
    case CSMCT_PRT:
        if (!W.isEmpty())
            qxcsmct_ResultShow = csmpmt::txt(LANG_KEY("QXGM_WINNAME_1")) + bracket(W);
        break;
    case CSMCT_PDB: {
        if (!validSide)
            break;
        // The places stand by position: an empty first place must not move the second up.
        const QStringList parts = TTenroUtils::to_getStrLstBySplit(S, QString(QChar(0x0001)));
        if (parts.isEmpty())
            break;
        qxcsmct_ResultShow = csmpmt::txt(LANG_KEY("QXGM_WINNAME_1")) + bracket(parts[0]);
        if (parts.size() >= 2)
            qxcsmct_ResultShow += QStringLiteral(" ; ") + csmpmt::txt(LANG_KEY("QXGM_WINNAME_2")) + bracket(parts[1]);
        break;
    }
    case CSMCT_GDB: {
        if (!validSide)
            break;
        const int games = int(qxcsmct_nowvtlist.size() + qxcsmct_hisvtlist.size());
        QString t = csmpmt::txt(LANG_KEY("CAP_BETTOTAL")) + QStringLiteral(" : ")
                    + csmpmt::fill(LANG_KEY("QXCNT_GMUTTN_CAP"), QString::number(games)) + QStringLiteral(" ; ")
                    + csmpmt::txt(LANG_KEY("CAP_SCRRATE")) + QStringLiteral(" ") + QStringLiteral("『  ") + S
                    + QStringLiteral("  』 ; ");
        if (!side.isEmpty())
            t += QStringLiteral(" ") + csmpmt::fill(LANG_KEY("QXGM_WINNAME_CNT"), side);
        qxcsmct_ResultShow = t;
        break;
    }
    case CSMCT_GPG: {
        if (!validSide)
            break;
        QString t = S.isEmpty() ? QString() : S + QStringLiteral(" ; ");
        if (!side.isEmpty())
            t += csmpmt::fill(LANG_KEY("QXGM_WINNAME_CNT"), side);
        qxcsmct_ResultShow = t;
        break;
    }
    default: break;
    }
}

QString TKZQXCsmCntClrInfo::get_CsmGpg_OrderNoteShow(bool gpsetodrmd) const
{
    if (qxcsmct_cttype != CSMCT_GPG || qxcsmct_gpnmlist.size() <= 2 || qxcsmct_setcount <= 2)
        return QString();
    auto quoted = [](const QString &n) { return QLatin1Char('"') + n + QLatin1Char('"'); };
    QStringList entries;
    if (!gpsetodrmd) {
        for (const QString &n : qxcsmct_gpnmlist)
            entries << quoted(n);
    } else {
        if (qxcsmct_gporder.isEmpty())
            return csmpmt::txt(LANG_KEY("QXCSMCT_GPODRMD"));
        for (const QChar ch : qxcsmct_gporder) {
            const int d = ch.unicode() - '0';
            if (d >= 1 && d <= 4 && d <= qxcsmct_gpnmlist.size())
                entries << quoted(qxcsmct_gpnmlist[d - 1]);
        }
    }
    return csmpmt::fill(LANG_KEY("QXCSMCT_GPODRMD_CAP"),
                        QLatin1Char(' ') + entries.join(QStringLiteral(" -> ")) + QLatin1Char(' '));
}

QString TKZQXCsmCntClrInfo::get_CanOpVtbCtNote() const
{
    if (qxcsmct_cttype != CSMCT_GDB || qxcsmct_nowstage != 3)
        return QString();
    const IQXCntZone *z = qxCntEnv().ZONE;
    const TKZQXContestInfo *b = z ? z->get_CsmCntBaseInfo(qxcsmct_seqid) : nullptr;
    if (!b)
        return QString();
    TKZCsmUsMap be, notgm;
    load_BeGamedUsMap_Gdb(be, notgm);
    return csmpmt::fill(LANG_KEY("QXCSMCT_MSG_GRPRMGMT"), QString::number(b->qxcnt_csm_maxct),
                        QString::number(be.size() / 2 + notgm.size() / 2));
}

QString TKZQXCsmCntClrInfo::get_GpNameWithRgsAsg(const TKZQXCsmCntUserInfo *usobj) const
{
    if (!usobj || qxcsmct_cttype == CSMCT_PRT)
        return QString();
    return get_SideName(usobj->csmctuser_appwhich);
}

QString TKZQXCsmCntClrInfo::get_OwnAssWin_ShowStr() const
{
    if (!qxcsmct_pmtjnvnt)
        return QString();
    return qxcsmct_cttype == CSMCT_PRT ? qxcsmct_owasgwin : get_SideName(qxcsmct_owasgwin);
}

// ---- restriction ----

bool TKZQXCsmCntRgsRstnInfo::chk_RgsIfIsOk(int32_t cttype, const TKZQXCsmCntRgsRstnInfo *r, QString &showmsg)
{
    if (!r)
        return false;
    switch (r->csmctrgs_mark) {
    case 0: return true;
    case 1: {
        const QString title =
            QStringLiteral("【 ") + csmpmt::txt(LANG_KEY("QXCSMCT_APUSLMT_1")) + QStringLiteral(" 】");
        if (r->csmctrgs_dsc.size() < 2) {
            showmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_RGMEREMP"), title);
            return false;
        }
        bool ok1 = false, ok2 = false;
        const int lo = r->csmctrgs_dsc[0].toInt(&ok1), hi = r->csmctrgs_dsc[1].toInt(&ok2);
        if (!ok1 || !ok2)
            return false;
        if (lo > hi) {
            showmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_RGMERSCR"), title);
            return false;
        }
        return true;
    }
    case 2: return true;
    case 3: {
        const QString title =
            QStringLiteral("【 ") + csmpmt::txt(LANG_KEY("QXCSMCT_APUSLMT_3")) + QStringLiteral(" 】");
        if (r->csmctrgs_dsc.isEmpty()) {
            showmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_RGMEREMP"), title);
            return false;
        }
        QString note;
        if (TKZQXCsmCntClrInfo::doCheck_UsRgsAsgLmt_CtMin(cttype, int32_t(r->csmctrgs_dsc.size()), note))
            return true;
        showmsg = csmpmt::fill(LANG_KEY("QXCSMCT_MSG_RGMERUID"), title, note);
        return false;
    }
    default: return false;
    }
}

bool TKZQXCsmCntRgsRstnInfo::chk_UsInLmt_AsgUs(const QString &susnick) const
{
    return csmctrgs_mark != 3 || csmctrgs_dsc.contains(susnick);
}

bool TKZQXCsmCntRgsRstnInfo::Is_UsCanRgs(int32_t chstype, QString &errmsg) const
{
    return Is_UsCanRgs(chstype, tenroCtx().USER_INFO, errmsg);
}

bool TKZQXCsmCntRgsRstnInfo::Is_UsCanRgs(int32_t chstype, const TTenroUserInfo *u, QString &errmsg) const
{
    errmsg.clear();
    if (!u)
        return false;
    if (u->ustype_CanMnyQXCntRm()) {
        errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_RLM_MGUSOT"));
        return false;
    }
    if (csmctrgs_mark == 0)
        return true;
    errmsg = csmpmt::txt(LANG_KEY("QXCSMCT_RLM_RGSOUT")) + QStringLiteral(" ( ")
             + csmpmt::txt(LANG_KEY("QXCSMCT_RLM_RGSOTC")) + QStringLiteral(" ) ");
    switch (csmctrgs_mark) {
    case 1: {
        if (csmctrgs_dsc.size() < 2)
            return false;
        bool ok1 = false, ok2 = false;
        const int lo = csmctrgs_dsc[0].toInt(&ok1), hi = csmctrgs_dsc[1].toInt(&ok2);
        if (!ok1 || !ok2)
            return false;
        const int32_t scores[] = {u->usScore_GO, u->usScore_CC, u->usScore_IC, u->usScore_PD, u->usScore_WZQ};
        const int32_t score = chstype >= 0 && chstype <= 4 ? scores[chstype] : 0;
        const int32_t lev = get_ScrLevIdx(score, chstype);
        return lo <= lev && lev <= hi;
    }
    case 2:
        if (!u->ustype_IsInQXGroup())
            return false;
        return csmctrgs_dsc.isEmpty() || csmctrgs_dsc.contains(QString::number(u->user_orgid));
    case 3: return chk_UsInLmt_AsgUs(u->user_nickname);
    default: return false;
    }
}
