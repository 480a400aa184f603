/*
 * Turns a contest record and the current user into plain decisions for the information views:
 * which controls show, and whether a typed request may go out. in_Of flattens the record into a
 * small input struct, and view_State derives the control flags from that struct alone. The chk_
 * functions test one condition after another and return at the first refusal with its text,
 * setting ok only as their last step. Cleaned values travel back in the result's amount and
 * target, so the caller need not parse the input again.
 */
#include "CKZCsmCtIfRules.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntFndMng.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QRegularExpression>

namespace csmctif_rules {
QString K(const char *key)
{
    return tenroText(key);
}
bool hasIjt(int32_t t)
{
    return t != CSMCT_PLG;
}
} // namespace csmctif_rules

TCsmCtIfIn TKZCsmCtIfRules::in_Of(const TKZQXCsmCntClrInfo &rec, const QString &selfid, const QString &selfnick,
                                  bool cntmng)
{
    TCsmCtIfIn in;
    in.cttype = rec.qxcsmct_cttype;
    in.stage = rec.qxcsmct_nowstage;
    in.stgactive = rec.qxcsmct_stgisactive;
    in.vdstate = rec.qxcsmct_mngvdst;
    // An empty id or nickname is ruled out before any comparison; otherwise a record with a blank
    // owner field would make a user without a name its organiser.
    in.registered = !selfid.isEmpty() && rec.get_OneRgsUsInfo(selfid) != nullptr;
    // The organiser is known by id or by nickname.
    in.organiser = (!selfid.isEmpty() && selfid == rec.qxcsmct_owuserid)
                   || (!selfnick.isEmpty() && selfnick == rec.qxcsmct_owusernick);
    in.cntmng = cntmng;
    in.pmtijt = rec.qxcsmct_pmtjnvnt;
    in.canijt = rec.can_ThirdIjtCt();
    return in;
}

TCsmCtIfState TKZCsmCtIfRules::view_State(const TCsmCtIfIn &in)
{
    TCsmCtIfState s;
    const bool over = in.stage == 99;
    // Stage 2 is registration and stays 2 when registration is closed; only the active flag tells
    // the two apart.
    const bool closedRgs = in.stage == 2 && !in.stgactive;
    s.mngShown = in.cntmng;
    s.hasIjt = csmctif_rules::hasIjt(in.cttype);
    // Each flag narrows the one before: an organiser sees the panel but no inputs, and another
    // user gets inputs but no button while canijt is false.
    s.ijtPanel = s.hasIjt && in.pmtijt;
    s.ijtInputs = s.ijtPanel && !in.organiser;
    s.ijtBtn = s.ijtInputs && in.canijt;
    switch (in.cttype) {
    case CSMCT_GDB:
    case CSMCT_PLG: s.nickTab = true; break;
    case CSMCT_PRT: s.nickTab = closedRgs || in.stage == 3; break;
    default: s.nickTab = closedRgs; break;
    }
    // For CSMCT_GDB and CSMCT_PLG the tab remains after the end, so its button needs its own test
    // for stage 99.
    s.mngRgsEnb = s.nickTab && !over;
    s.preDel = !over;
    s.destroy = over;
    s.hasNmOver = in.cttype == CSMCT_GDB || in.cttype == CSMCT_PRT || in.cttype == CSMCT_PLG;
    s.nmOver = s.hasNmOver && in.stage == 3;
    s.hasVd = in.cttype == CSMCT_GDB;
    // Before play, edRgs and toVd are offered together while vdstate is 0. During stage 3 all
    // three flags stay off. After the end only vdstate 1 gives vdOk, so an already granted 2
    // offers nothing.
    if (s.hasVd) {
        if (in.stage == 3 || over) {
            s.vdOk = in.vdstate == 1 && over;
        } else {
            s.edRgs = in.vdstate == 0;
            s.toVd = in.vdstate == 0;
        }
    }
    s.hasPlg = in.cttype == CSMCT_PLG;
    if (s.hasPlg) {
        s.gmStart = in.stage == 3 && !in.stgactive;
        s.gmStop = in.stage == 3 && in.stgactive;
        s.spcSet = !over;
    }
    return s;
}

const char *TKZCsmCtIfRules::kind_CaptionKey(int32_t cttype, int32_t rndcount, const char *formatkey)
{
    // The caller's pointer is handed back unchanged, so its text must outlive the use of the
    // result.
    if (cttype != CSMCT_FQ)
        return formatkey;
    return rndcount == 3 ? "QXCSMCT_TP_PSFANQI_3" : rndcount == 5 ? "QXCSMCT_TP_PSFANQI_5" : "QXCSMCT_TP_PSFANQI_7";
}

int32_t TKZCsmCtIfRules::team_Of(const QString &appwhich, int32_t teams)
{
    bool ok = false;
    const int v = appwhich.toInt(&ok);
    // With teams 3, "3" gives 3, while "4", "0" and "x" all fall back to 1.
    return ok && v >= 1 && v <= teams ? v : 1;
}

QString TKZCsmCtIfRules::score_Text(int32_t score)
{
    // Widened to 64 bits so that negating the smallest int32_t cannot overflow.
    const int64_t s = score;
    const int64_t whole = s / 10, tenth = (s < 0 ? -s : s) % 10;
    QString t = QString::number(whole);
    // Division truncates toward zero, so -5 gives whole 0 and loses its sign; restoring it yields
    // "-0.5". -15 reads "-1.5" without this, and 20 reads "2".
    if (s < 0 && whole == 0)
        t = QStringLiteral("-0");
    return tenth ? t + QLatin1Char('.') + QString::number(tenth) : t;
}

int64_t TKZCsmCtIfRules::money_Of(const QString &text)
{
    QString t = text;
    // Separators go wherever they stand, so "1,234 567" reads as 1234567. A minus sign survives,
    // which leaves range checks to the caller.
    t.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok ? int64_t(v) : 0;
}

TCsmCtIfCheck TKZCsmCtIfRules::chk_Register(const TKZQXCsmCntClrInfo &rec, int32_t side, int64_t copper)
{
    TCsmCtIfCheck c;
    QString msg;
    // Asked before the fee, so a user who may not register is not pointed to buying money first.
    if (!rec.chk_ToRgsCsmct(side, msg)) {
        c.text = msg;
        return c;
    }
    if (copper < int64_t(rec.qxcsmct_rstfee)) {
        c.text = csmctif_rules::K("QXCSMCT_RLM_NOMONY")
                     .replace(QStringLiteral("%1%"), TTenroUtils::to_splitMoneyStr(int64_t(rec.qxcsmct_rstfee)));
        c.buyMny = true;
        return c;
    }
    c.ok = true;
    return c;
}

TCsmCtIfCheck TKZCsmCtIfRules::chk_Inject(const TKZQXCsmCntClrInfo *rec, const TKZQXContestInfo *base,
                                          const QString &amounttext, const QString &target)
{
    TCsmCtIfCheck c;
    if (!rec || !base) {
        c.text = csmctif_rules::K("USGP_CNT_SCRDATALOSE");
        return c;
    }
    // The stage comes from the zone's base record, not from rec. Stage 99 would also fail the next
    // test, but gets its own text here.
    if (base->qxcnt_nowstage == 99) {
        c.text = csmctif_rules::K("QXCSMCT_MSG_SLCTOV");
        return c;
    }
    if (base->qxcnt_nowstage != 2) {
        c.text = csmctif_rules::K("QXCSMCT_MSG_IVTINRGS");
        return c;
    }
    // An amount that does not read arrives as 0 and is left to the limits check below.
    c.amount = money_Of(amounttext);
    QString msg;
    if (!TKZQXCsmCntFndMng::chk_IjtAdd_IsOk(c.amount, msg)) {
        c.text = msg;
        return c;
    }
    if (!TKZQXCsmCntFndMng::chk_SelfMny_IsEnough(c.amount, msg)) {
        c.text = msg;
        c.buyMny = true;
        return c;
    }
    c.target = target.trimmed();
    if (rec->qxcsmct_cttype == CSMCT_PRT) {
        if (c.target.isEmpty()) {
            c.text = csmctif_rules::K("QXCSMCT_MSG_PTIJTMASWIN");
            return c;
        }
        // Only the first restriction entry counts. With an empty list, a null entry or a mark
        // other than 3, any non-empty winner passes this step.
        const TKZQXCsmCntRgsRstnInfo *r = rec->qxcsmct_rrgslist.empty() ? nullptr : rec->qxcsmct_rrgslist[0].get();
        if (r && r->csmctrgs_mark == 3 && !r->csmctrgs_dsc.contains(c.target)) {
            c.text = csmctif_rules::K("QXCSMCT_MSG_PTIJTUSOTLT");
            return c;
        }
    }
    // Comes last because it needs both the parsed amount and the trimmed target.
    if (!rec->chk_SelfIjt_IsOk(c.amount, c.target, msg)) {
        c.text = msg;
        return c;
    }
    c.ok = true;
    return c;
}

TCsmCtIfCheck TKZCsmCtIfRules::chk_URgs(const TKZQXCsmCntClrInfo &rec, const QStringList &lines, int32_t side,
                                        QStringList &nicks)
{
    TCsmCtIfCheck c;
    // The caller's list is replaced, not extended, and stays filled on a refusal too.
    nicks.clear();
    for (const QString &l : lines) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            nicks << t;
    }
    QString msg;
    if (nicks.isEmpty()) {
        c.text = csmctif_rules::K("USGP_MSG_SRUSEMP");
        return c;
    }
    if (!rec.chk_MUsBeRgsd(&nicks, msg)) {
        c.text = msg;
        return c;
    }
    if (rec.qxcsmct_cttype != CSMCT_PLG && !rec.chk_MUsBeIjtd(&nicks, side, msg)) {
        c.text = msg;
        return c;
    }
    c.ok = true;
    return c;
}

QStringList TKZCsmCtIfRules::report_URgs(int32_t errcode, const QString &errtext, const QStringList &ok,
                                         const QStringList &failed)
{
    QStringList out;
    // An error code does not end the report: the lists are still counted below when either holds a
    // name.
    if (errcode != 0) {
        out << csmctif_rules::K("USGP_MNY_OPEFAIL") << QString();
        if (!errtext.isEmpty())
            out << errtext;
    }
    const int total = int(ok.size() + failed.size());
    if (total == 0)
        return out;
    // With two accepted and one failed the placeholders become 3, 2 and 1.
    out << csmctif_rules::K("QXCSMCT_MNG_MURST")
               .replace(QStringLiteral("%1%"), QString::number(total))
               .replace(QStringLiteral("%2%"), QString::number(ok.size()))
               .replace(QStringLiteral("%3%"), QString::number(failed.size()));
    if (!ok.isEmpty())
        out << QStringLiteral("  ") << QStringLiteral("  ======") << csmctif_rules::K("QXCSMCT_MNG_MOKLT")
            << QStringLiteral("  ") << ok;
    if (!failed.isEmpty())
        out << QStringLiteral("  ") << QStringLiteral("  ======") << QStringLiteral("  ")
            << csmctif_rules::K("QXCSMCT_MNG_MFALT") << failed;
    return out;
}

TCsmCtIfCheck TKZCsmCtIfRules::chk_SpcTimes(const QStringList &lines, const QString &stored)
{
    TCsmCtIfCheck c;
    bool any = false;
    for (const QString &l : lines)
        any = any || !l.trimmed().isEmpty();
    if (!any) {
        c.text = csmctif_rules::K("MSG_INPUT_ERROR2");
        return c;
    }
    // Both parts need two digits: "09:30" and "23:59" pass, "9:30" and "24:00" do not.
    static const QRegularExpression hhmm(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    QStringList times;
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines.at(i).trimmed();
        if (t.isEmpty())
            continue;
        if (!hhmm.match(t).hasMatch()) {
            // Blank lines are skipped but still counted, so the number matches the line the user
            // sees: a blank line followed by "25:00" reports 2.
            c.text =
                csmctif_rules::K("MSG_INPUT_ERROR2") + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(' ') + t;
            return c;
        }
        times << t;
    }
    c.target = times.join(QLatin1Char(';'));
    // Compared as text, so the same times in another order count as a change.
    if (c.target == stored) {
        c.text = csmctif_rules::K("MSG_OP_EQNOCHG");
        return c;
    }
    c.ok = true;
    return c;
}

TCsmCtIfCheck TKZCsmCtIfRules::chk_DwTns(const QString &text, int32_t stored)
{
    TCsmCtIfCheck c;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 1 || v > 9) {
        c.text = csmctif_rules::K("MSG_INPUT_ERROR2");
        return c;
    }
    c.amount = v;
    if (v == stored) {
        c.text = csmctif_rules::K("MSG_OP_EQNOCHG");
        return c;
    }
    c.ok = true;
    return c;
}
