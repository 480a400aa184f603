/*
 * Builds the HTML confirmations for contest registrations and cancellations, group money messages
 * and score changes. Each public message function loads a text by key, fills its numbered slots
 * with small styled pieces, and hands the result to wrap180 or wrap240, which add the enclosing
 * div and span. Registrations use the red or maroon spans and cancellations the blue ones. Some
 * pieces escape their argument and others insert it unchanged, so check the piece before passing
 * user text. No state is kept between calls.
 */
#include "CKZWebMsgUtil.h"

namespace {
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}

// Personal score-contest count line after a registration.
QString personalTail(int32_t rgscount, int32_t fullusct)
{
    // Wraps one number in the brackets and colour shared by both counts of the line.
    const auto piece = [](int32_t n) {
        return QStringLiteral("【&nbsp;<b><font color=\"#7a1010\">") + QString::number(n)
               + QStringLiteral("</font></b>&nbsp;】");
    };
    // A count of zero or less means there is nothing to report, and callers can append the empty
    // result without a check of their own.
    if (rgscount <= 0)
        return QString();
    // With rgscount 3 and fullusct 8 the line shows 3 registered and 5 still needed. At 8 of 8 or
    // above, the "full" text is used instead, so the remainder shown is always at least 1.
    if (rgscount < fullusct) {
        QString t = tenroText(QStringLiteral("QXCNT_MSG_PSSCRREGCUNT"));
        t = TKZWebMsgUtil::fill(t, 1, piece(rgscount));
        return TKZWebMsgUtil::fill(t, 2, piece(fullusct - rgscount));
    }
    return QStringLiteral("【&nbsp;<b><font color=\"#7a1010\">") + tenroText(QStringLiteral("QXCNT_MSG_SCRREGUSFULL"))
           + QStringLiteral("</font></b>&nbsp;】");
}

// The colour is passed as hex digits without the leading '#', which is added here. The value is
// not escaped, so callers pass nicknames and remarks through esc first.
QString nickFont(const QString &col, const QString &v)
{
    return QStringLiteral("<font color=\"#") + col + QStringLiteral("\"><b>") + v + QStringLiteral("</b></font>");
}
} // namespace

// Inserts v unchanged, so it may already hold markup.
QString TKZWebMsgUtil::boldPiece(const QString &v)
{
    return QStringLiteral("<b>&nbsp;") + v + QStringLiteral("&nbsp;</b>");
}

// Takes the amount as text and does no digit grouping; callers that want it apply split first.
QString TKZWebMsgUtil::redAmount(const QString &v)
{
    return QStringLiteral("&nbsp;<b><font color=\"#ff0000\">") + v + QStringLiteral("</font></b>&nbsp;");
}

QString TKZWebMsgUtil::redCount(int32_t n)
{
    return QStringLiteral("<b>&nbsp;<font color=\"#ff0000\">") + QString::number(n)
           + QStringLiteral("</font>&nbsp;</b>");
}

QString TKZWebMsgUtil::blueCount(int32_t n)
{
    return QStringLiteral("<b>&nbsp;<font color=\"#0000ff\">") + QString::number(n)
           + QStringLiteral("</font>&nbsp;</b>");
}

// Escapes the name itself, so pass it raw; a name escaped beforehand would show its entities as
// text.
QString TKZWebMsgUtil::unitPiece(const QString &name)
{
    return QStringLiteral("&nbsp;<font style=\"color:#AA0000\"><b>") + esc(name) + QStringLiteral("</b></font>&nbsp;");
}

QString TKZWebMsgUtil::wrap180(TSpan sp, const QString &body)
{
    // The TSpan value is used directly as an index, so the entries must stay in the order of that
    // enum. A new enum value needs an entry here too, or the lookup reads past the array.
    static const char *const spans[] = {
        "<span style=\"font-size:1.0em;color:#AA0000\">", "<span style=\"font-size:1.0em;color:#174893\">",
        "<span style=\"font-size:1.1em;color:#AA0000\">", "<span style=\"font-size:1.1em;color:#174893\">",
        "<span style=\"font-size:1.1em;color:#800000\">"};
    return QStringLiteral("<div width=\"100%\" align=\"left\" style=\"line-height:180%\">") + QLatin1String(spans[sp])
           + body + QStringLiteral("</span></div>");
}

QString TKZWebMsgUtil::wrap240(const QString &body)
{
    return QStringLiteral("<div width=\"100%\" align=\"left\" style=\"line-height:240%\">"
                          "<span style=\"font-size:1.1em;color:#000000\">")
           + body + QStringLiteral("</span></div>");
}

// Here the contest text takes slot 1 in bold and chsstr goes plain into slot 2, the reverse of the
// order in the messages that also name an amount.
QString TKZWebMsgUtil::getCntRgsHtmlStr_Nt(const QString &chsstr, const QString &cntpstr)
{
    QString t = K("CNTWSG_RGSANYCNT_NT");
    t = fill(t, 1, boldPiece(cntpstr));
    t = fill(t, 2, chsstr);
    return wrap180(spRed10, t);
}

QString TKZWebMsgUtil::getCntCnlRgsHtmlStr_Nt(const QString &chsstr, const QString &cntpstr)
{
    QString t = K("CNTWSG_CNLANYCNT_NT");
    t = fill(t, 1, boldPiece(cntpstr));
    t = fill(t, 2, chsstr);
    return wrap180(spBlue10, t);
}

// mnyctstr is shown exactly as passed, without the split call that getPtpScrCntHtmlStr applies, so
// any grouping must already be in it.
QString TKZWebMsgUtil::getPtpDBScrCntHtmlStr(const QString &chsstr, const QString &cntpstr, const QString &mnyctstr,
                                             const QString &mnytpestr)
{
    QString t = K("CNTWSG_RGSANYCNT");
    t = fill(t, 1, boldPiece(chsstr));
    t = fill(t, 2, boldPiece(cntpstr));
    t = fill(t, 3, redAmount(mnyctstr));
    t = fill(t, 4, mnytpestr);
    return wrap180(spRed10, t);
}

// Uses the same slot order as getPtpDBScrCntHtmlStr, with the cancellation text and the blue span.
QString TKZWebMsgUtil::getCancelDBScrCntHtmlStr(const QString &chsstr, const QString &cntpstr, const QString &mnyctstr,
                                                const QString &mnytpestr)
{
    QString t = K("CNTWSG_CNLANYCNT");
    t = fill(t, 1, boldPiece(chsstr));
    t = fill(t, 2, boldPiece(cntpstr));
    t = fill(t, 3, redAmount(mnyctstr));
    t = fill(t, 4, mnytpestr);
    return wrap180(spBlue10, t);
}

QString TKZWebMsgUtil::getCancelScrCntHtmlStr(const QString &chsstr, const QString &mnyctstr, const QString &mnytpestr)
{
    QString t = K("CNTWSG_CNLSCRCNT");
    t = fill(t, 1, boldPiece(chsstr));
    t = fill(t, 2, redAmount(split(mnyctstr)));
    t = fill(t, 3, mnytpestr);
    return wrap180(spBlue10, t);
}

// The count line is appended after all slots are filled, so its own text never goes through these
// fills. It is empty when rgscount is zero or less.
QString TKZWebMsgUtil::getPtpScrCntHtmlStr(const QString &chsstr, const QString &mnyctstr, const QString &mnytpestr,
                                           int32_t rgscount, int32_t fullusct)
{
    QString t = K("CNTWSG_APPSCRCNTOK");
    t = fill(t, 1, boldPiece(chsstr));
    t = fill(t, 2, redAmount(split(mnyctstr)));
    t = fill(t, 3, mnytpestr);
    return wrap180(spRed10, t + personalTail(rgscount, fullusct));
}

// The first two counts are shown in red and the last two in blue; the arguments fill slots 1 to 4
// in the order they are declared.
QString TKZWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(int32_t sysusidallct, int32_t sysusidrmct, int32_t sysallsdct,
                                                 int32_t sysnowsdct, int32_t rgscount, int32_t fullusct)
{
    QString t = K("QXCNT_USCNTMNY_PSSCRSYSSD");
    t = fill(t, 1, redCount(sysusidallct));
    t = fill(t, 2, redCount(sysusidrmct));
    t = fill(t, 3, blueCount(sysallsdct));
    t = fill(t, 4, blueCount(sysnowsdct));
    return wrap180(spRed11, t + personalTail(rgscount, fullusct));
}

QString TKZWebMsgUtil::getGrpScrCntAppOkHtml(const QString &bchname, const QString &chesstype, const QString &mnyct,
                                             const QString &mnytp, const QStringList &uslist, int32_t rgscount,
                                             int32_t allndct)
{
    // Each name is escaped and bracketed on its own; an empty list simply fills slot 5 with an
    // empty string.
    QString players;
    for (const QString &n : uslist)
        players += QStringLiteral("【&nbsp;<font style=\"color:#000080\"><b>") + esc(n)
                   + QStringLiteral("</b></font>&nbsp;】");
    QString t = K("CNTWSG_APPGRPSCRCNTOK");
    t = fill(t, 1, unitPiece(bchname));
    t = fill(t, 2, QStringLiteral("&nbsp;<b>") + chesstype + QStringLiteral("</b>&nbsp;"));
    t = fill(t, 3, redAmount(split(mnyct)));
    t = fill(t, 4, mnytp);
    t = fill(t, 5, players);
    QString tail = QStringLiteral("<br>");
    // Zero means the group is full here, whereas personalTail prints nothing for zero, so the two
    // count conventions must not be mixed.
    if (rgscount == 0) {
        tail += QStringLiteral("<b>&nbsp;<font color=\"#7a1010\">") + K("QXCNT_MSG_SCRREGUSFULL")
                + QStringLiteral("</font>&nbsp;</b>");
    } else {
        const auto piece = [](int32_t n) {
            return QStringLiteral("【&nbsp;<font color=\"#7a1010\"><b>") + QString::number(n)
                   + QStringLiteral("</font></b>&nbsp;】");
        };
        // With allndct 10 and rgscount 4 the line shows 4 and 6. The difference is not clamped, so
        // rgscount is expected not to exceed allndct.
        QString c = K("QXCNT_MSG_GPSCRREGCUNT");
        c = fill(c, 1, piece(rgscount));
        c = fill(c, 2, piece(allndct - rgscount));
        tail += c;
    }
    return wrap180(spMaroon11, t + tail);
}

// bchname is escaped inside unitPiece, while chesstype and mnytp go in as given.
QString TKZWebMsgUtil::getGrpScrCntCancelHtml(const QString &bchname, const QString &chesstype, const QString &mnyct,
                                              const QString &mnytp)
{
    QString t = K("CNTWSG_CNLGRPSCRCNT");
    t = fill(t, 1, unitPiece(bchname));
    t = fill(t, 2, QStringLiteral("&nbsp;<b>") + chesstype + QStringLiteral("</b>&nbsp;"));
    t = fill(t, 3, redAmount(split(mnyct)));
    t = fill(t, 4, mnytp);
    return wrap180(spBlue11, t);
}

// The nickname is escaped before nickFont because that helper inserts its value unchanged.
QString TKZWebMsgUtil::getGrpHtmlStr_RkMnyMnger(const QString &usid, const QString &usnick)
{
    QString t = K("USGP_MNY_MNYMNGERVKWEB");
    t = fill(t, 1, nickFont(QStringLiteral("800000"), esc(usnick)));
    t = fill(t, 2, esc(usid));
    return wrap240(t);
}

QString TKZWebMsgUtil::getGrpHtmlStr_SdMnyToGrp(const QString &usid, const QString &usnick, const QString &mnytp,
                                                const QString &mnyct, const QString &rmark, const QString &nowct,
                                                const QString &cmsnct)
{
    Q_UNUSED(usid);
    Q_UNUSED(nowct);
    QString t = K("USGP_MNY_SDMNYWEBSTR");
    t = fill(t, 1, nickFont(QStringLiteral("800000"), esc(usnick)));
    t = fill(t, 3, nickFont(QStringLiteral("000080"), split(mnyct)));
    t = fill(t, 4, mnytp);
    t = fill(t, 5, nickFont(QStringLiteral("008000"), esc(rmark)));
    // The commission sentence is a separate text with its own slot 1, so it is filled apart and
    // joined only afterwards.
    QString c = K("MNY_COMMSIN");
    c = fill(c, 1, split(cmsnct));
    return wrap240(t + c);
}

// The chess type caption fills slot 1 and the new score slot 2, the score in larger type so that
// it stands out.
QString TKZWebMsgUtil::get_UsNowScrChg(int32_t chstype, int32_t nowscr)
{
    QString t = K("QXCNT_USSCOR_CHGNOW");
    t = fill(t, 1,
             QStringLiteral("【&nbsp;<font style=\"color:#AA0000\"><b> ") + get_ChessTypeCaption(chstype, false)
                 + QStringLiteral("</b></font>&nbsp;】"));
    t = fill(t, 2,
             QStringLiteral("<b><font style=\"font-size:1.2em;color:#ff0000\">") + QString::number(nowscr)
                 + QStringLiteral("</font></b>"));
    return wrap180(spMaroon11, t);
}
