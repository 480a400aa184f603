/*
 * Turns received draughts calls into lines of text that a test can compare as plain strings. An
 * override formats its arguments with QString::arg and appends one entry to m_Calls, so the list
 * keeps the order of the calls and its size is their number. Flags go through b, string lists
 * through l and the two record types through cs and ru, which gives a value the same spelling
 * wherever it turns up. Some calls exist in both the dRec_NGm and the dRec_QXPDGm group under one
 * name, and the "QX " prefix tells them apart.
 */
#include "CPDRecRecv.h"

namespace pd_rec_recv {

// Uses the letters that the compact wire text has for booleans, so an expected line reads like the
// body that was fed in.
QString b(bool v)
{
    return v ? QStringLiteral("T") : QStringLiteral("F");
}

// The brackets keep an empty list visible: no entries give <>, and the entries a and b give <a,b>.
// Commas inside an entry are not escaped, and a list of one empty string also prints as <>.
QString l(const QStringList &v)
{
    return QLatin1Char('<') + v.join(u',') + QLatin1Char('>');
}

} // namespace pd_rec_recv

using namespace pd_rec_recv;

// A record with room 7, type 2, 2 take-backs, colour 1, rule 1, size 19, two zeros, flags true and
// false, 600, 5 and two zeros prints as C(7,2,2,1,1,19,0,0,T,F,600,5,0,0).
QString TPDRecRecv::cs(const TKZQXNGmConsule &c)
{
    // An arg call fills the lowest-numbered marker still left, so the calls must stay in the order
    // of the format. The call with two strings fills %9 and %10 in one pass.
    return QStringLiteral("C(%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14)")
        .arg(c.rmid)
        .arg(c.gmtype)
        .arg(c.reg_count)
        .arg(c.stone_col)
        .arg(c.chs_go_rutype)
        .arg(c.chs_go_bdsize)
        .arg(c.chs_go_komi)
        .arg(c.chpst_count)
        .arg(b(c.is_sysjudge), b(c.is_fullscreen))
        .arg(c.tm_all)
        .arg(c.tm_step)
        .arg(c.tm_sec)
        .arg(c.tm_sct);
}

// A base time of 600, 5 added seconds, colour 1, type 2 and 2 take-backs give R(600,5,1,2,2).
// TFakePDRoom::ru writes the same form, so both kinds of record can be compared with one expected
// text.
QString TPDRecRecv::ru(const TKZPDGmRuleIf &r)
{
    return QStringLiteral("R(%1,%2,%3,%4,%5)")
        .arg(r.time_base)
        .arg(r.time_adsec)
        .arg(r.stone_col)
        .arg(r.game_type)
        .arg(r.regt_count);
}

void TPDRecRecv::dRec_NGm_ApplyGm(const QString &userid)
{
    m_Calls << "ApplyGm " + userid;
}

void TPDRecRecv::dRec_NGm_ApplyGmRst(int32_t rst, const QString &usid, bool candblv)
{
    // The id and the flag go in together, so a percent sign inside the id cannot be taken for the
    // flag's marker.
    m_Calls << QStringLiteral("ApplyGmRst %1 %2 %3").arg(rst).arg(usid, b(candblv));
}

void TPDRecRecv::dRec_NGm_GmTypeRst(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid)
{
    m_Calls << QStringLiteral("GmTypeRst %1 %2 %3 %4").arg(rmid).arg(gmtype).arg(rmownusid, rmchgusid);
}

void TPDRecRecv::dRec_NGm_Consult(const TKZQXNGmConsule &c)
{
    m_Calls << "Consult " + cs(c);
}

void TPDRecRecv::dRec_NGm_ConsultRst(int32_t ctrst, int32_t rmid)
{
    m_Calls << QStringLiteral("ConsultRst %1 %2").arg(ctrst).arg(rmid);
}

void TPDRecRecv::dRec_NGm_GmStart(int32_t rmid, const QString &fstusid, const QString &sctusid,
                                  const TKZQXNGmConsule &c)
{
    // The format ends in a space to part the values from the record. The + binds tighter than <<,
    // so the whole line becomes one entry; a second << would add another entry and break tests
    // that count one entry per call.
    m_Calls << QStringLiteral("GmStart %1 %2 %3 ").arg(rmid).arg(fstusid, sctusid) + cs(c);
}

void TPDRecRecv::dRec_NGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mv)
{
    m_Calls << QStringLiteral("GmMvStn %1 %2 %3 %4").arg(rmid).arg(usid).arg(rmtm).arg(mv);
}

void TPDRecRecv::dRec_NGm_RBackApplay(int32_t rmid, const QString &appusid)
{
    m_Calls << QStringLiteral("RBackApplay %1 %2").arg(rmid).arg(appusid);
}

void TPDRecRecv::dRec_NGm_RBackRst(int32_t rmid, const QString &usid, bool isagree)
{
    m_Calls << QStringLiteral("RBackRst %1 %2 %3").arg(rmid).arg(usid, b(isagree));
}

void TPDRecRecv::dRec_NGm_EquApplay(int32_t rmid, const QString &appusid)
{
    m_Calls << QStringLiteral("EquApplay %1 %2").arg(rmid).arg(appusid);
}

void TPDRecRecv::dRec_NGm_EquRst(int32_t rmid, const QString &usid, bool isagree)
{
    m_Calls << QStringLiteral("EquRst %1 %2 %3").arg(rmid).arg(usid, b(isagree));
}

void TPDRecRecv::dRec_NGm_GmOver(int32_t rmid, const QString &requsid, const QString &ovrst)
{
    // An empty ovrst still leaves the space before it, so room 7 and user 10001 give "GmOver 7
    // 10001 " with a trailing blank that an expected text must keep.
    m_Calls << QStringLiteral("GmOver %1 %2 %3").arg(rmid).arg(requsid, ovrst);
}

void TPDRecRecv::dRec_NGm_ReGmQry(int32_t rmid, const QString &fstusid, int32_t gmtype)
{
    m_Calls << QStringLiteral("ReGmQry %1 %2 %3").arg(rmid).arg(fstusid).arg(gmtype);
}

void TPDRecRecv::dRec_NGm_ReGmNo(int32_t rmid, const QString &usid, bool isagree)
{
    m_Calls << QStringLiteral("ReGmNo %1 %2 %3").arg(rmid).arg(usid, b(isagree));
}

void TPDRecRecv::dRec_NGm_BkToGmSelf(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                                     const QString &rivalid, bool owniswt, int32_t regrmct, int32_t stdcut,
                                     const TKZPDGmRuleIf &gmruif, const QStringList &strec, const QStringList &uslist)
{
    // After the first three numbers are placed, the call with three strings lands on %4 to %6, and
    // the last two numbers take %7 and %8. The rule record and the two bracketed lists follow, so
    // an empty move list shows as <> and does not shift the user list into its place.
    m_Calls << QStringLiteral("BkToGmSelf %1 %2 %3 %4 %5 %6 %7 %8 ")
                       .arg(rmid)
                       .arg(wtlftm)
                       .arg(bklftm)
                       .arg(ownerid, rivalid, b(owniswt))
                       .arg(regrmct)
                       .arg(stdcut)
                   + ru(gmruif) + QLatin1Char(' ') + l(strec) + QLatin1Char(' ') + l(uslist);
}

void TPDRecRecv::dRec_NGm_BkToGmOther(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                      int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                      int32_t actvus)
{
    m_Calls << QStringLiteral("BkToGmOther %1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(rmid)
                   .arg(usid, b(us1isdcnet), b(us2isdcnet))
                   .arg(us1lftm)
                   .arg(us2lftm)
                   .arg(us1dsct)
                   .arg(us2dsct)
                   .arg(actvus);
}

void TPDRecRecv::dRec_NGm_CrtNRm(int32_t rnum)
{
    m_Calls << QStringLiteral("CrtNRm %1").arg(rnum);
}

void TPDRecRecv::dRec_NGm_CToRm(int32_t rmid, int32_t rmstus, const QString &ownusid, const QString &chgusid,
                                const QString &adusid, const QString &fstusnk, int32_t fstuslev, const QString &sctusnk,
                                int32_t sctuslev, bool ownisfst, int32_t fstuslftm, int32_t sctuslftm, int32_t stdyidx,
                                const QString &ovrst, const TKZPDGmRuleIf &gmruif, const QStringList &rmuslist,
                                const QStringList &gmstrec, const QStringList &studyrec)
{
    // The 18 arguments are written in declaration order: nine in the first piece, five in the
    // second, then the rule record and three lists. Each piece numbers its markers from %1 and is
    // filled before the + joins them, so a percent sign in a nickname cannot catch a value of the
    // second piece.
    m_Calls << QStringLiteral("CToRm %1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(rmid)
                       .arg(rmstus)
                       .arg(ownusid, chgusid, adusid, fstusnk)
                       .arg(fstuslev)
                       .arg(sctusnk)
                       .arg(sctuslev)
                   + QStringLiteral(" %1 %2 %3 %4 %5 ")
                         .arg(b(ownisfst))
                         .arg(fstuslftm)
                         .arg(sctuslftm)
                         .arg(stdyidx)
                         .arg(ovrst)
                   + ru(gmruif) + QLatin1Char(' ') + l(rmuslist) + QLatin1Char(' ') + l(gmstrec) + QLatin1Char(' ')
                   + l(studyrec);
}

void TPDRecRecv::dRec_QXPDGm_CmStRm(const TPDCntGmPlayInfo &f)
{
    // The 29 single values are split into pieces of 9, 9, 7 and 4, followed by the two lists. A
    // field added in the middle means renumbering just its own piece, but it shifts the later
    // values in the expected texts.
    m_Calls << QStringLiteral("CmStRm %1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(f.rmid)
                       .arg(f.cntid, f.gmid, f.us1id, f.us1nick)
                       .arg(f.us1lev)
                       .arg(f.us1score)
                       .arg(f.us2id, f.us2nick)
                   + QStringLiteral(" %1 %2 %3 %4 %5 %6 %7 %8 %9")
                         .arg(f.us2lev)
                         .arg(f.us2score)
                         .arg(b(f.us1isfst), b(f.us1isdsnet), b(f.us2isdsnet))
                         .arg(f.us1lftm)
                         .arg(f.us2lftm)
                         .arg(f.us1dsct)
                         .arg(f.us2dsct)
                   + QStringLiteral(" %1 %2 %3 %4 %5 %6 %7")
                         .arg(f.us1apstct)
                         .arg(f.us2apstct)
                         .arg(f.actvus)
                         .arg(f.gmstus)
                         .arg(f.gmwiner)
                         .arg(f.winscr, b(f.isaddgm))
                   + QStringLiteral(" %1 %2 %3 %4 ").arg(f.stmall).arg(f.stmstp).arg(f.stmsnd).arg(f.stmcut)
                   + l(f.strec) + QLatin1Char(' ') + l(f.uslist);
}

void TPDRecRecv::dRec_QXPDGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mv)
{
    m_Calls << QStringLiteral("QX GmMvStn %1 %2 %3 %4").arg(rmid).arg(usid).arg(rmtm).arg(mv);
}

void TPDRecRecv::dRec_QXPDGm_EquApplay(int32_t rmid, const QString &appusid)
{
    m_Calls << QStringLiteral("QX EquApplay %1 %2").arg(rmid).arg(appusid);
}

void TPDRecRecv::dRec_QXPDGm_EquRst(int32_t rmid, const QString &usid, bool isagree)
{
    m_Calls << QStringLiteral("QX EquRst %1 %2 %3").arg(rmid).arg(usid, b(isagree));
}

void TPDRecRecv::dRec_QXPDGm_GmOver(int32_t rmid, int32_t winner, const QString &ovrst)
{
    // The second value is a number here, while dRec_NGm_GmOver has a user id in that place.
    m_Calls << QStringLiteral("QX GmOver %1 %2 %3").arg(rmid).arg(winner).arg(ovrst);
}

void TPDRecRecv::dRec_QXPDGm_GmUsCmBk(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet,
                                      int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                                      int32_t actvus)
{
    // Same nine values in the same order as BkToGmOther, so the two lines differ in their leading
    // name alone.
    m_Calls << QStringLiteral("QX GmUsCmBk %1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(rmid)
                   .arg(usid, b(us1isdcnet), b(us2isdcnet))
                   .arg(us1lftm)
                   .arg(us2lftm)
                   .arg(us1dsct)
                   .arg(us2dsct)
                   .arg(actvus);
}
