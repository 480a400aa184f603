/*
 * Builds the HTML strings for contest messages: the parts of a game result table, a group heading,
 * a plain-text converter and two kinds of notice. The wording comes from tenroText by key, and
 * fill then puts values into its numbered slots. The table helpers return open or complete rows
 * that have to be concatenated in order: tableOpening, then a stageBlock, then gameRow results.
 * Nicknames and contest names pass through esc here, while several other arguments go in exactly
 * as given and may carry markup.
 */
#include "CKZWebMsgUtil.h"
#include "CTenroUtils.h"
#include "CTenroLangKey.h"

// Leaves the div, span and table open, so the closing tags have to follow the last row.
QString TKZWebMsgUtil::tableOpening()
{
    return QStringLiteral("<br><div width=\"100%\" align=\"left\" style=\"line-height:200%\">"
                          "<span style=\"font-size:1.1em;color:#0B006C\">"
                          "<table border=0 style=\"line-height:120%;font-size:12px;color:#510002\" width=\"454\">");
}

// The ending closes one cell and one row, so fullRowStart must leave exactly those two open.
QString TKZWebMsgUtil::ruleRow()
{
    return fullRowStart() + QStringLiteral("<hr width=\"86%\"></td></tr>");
}

// Ends inside an open font and b element; stageBlock appends the caption and closes them along
// with the cell and row.
QString TKZWebMsgUtil::stageCaptionStart()
{
    return ruleRow() + fullRowStart() + QStringLiteral("<font style=\"font-size:1.1em;color:#CE0005\"><b>");
}

// The five widths add up to 118 + 50 + 118 + 50 + 118 = 454, the table width set in tableOpening.
// A change to the columns needs both places changed, and gameRow must keep giving five cells in
// this order.
QString TKZWebMsgUtil::columnHeaderRow()
{
    const QString nick = QStringLiteral("<td width=118><b>") + tenroText(QStringLiteral("CAP_USNICK"))
                         + QStringLiteral("</b></font></td>");
    const QString scr = QStringLiteral("<td width=50><b>") + tenroText(QStringLiteral("QXCNT_LVCLM_SCORE"))
                        + QStringLiteral("</b></font></td>");
    return QStringLiteral("<tr align=\"center\" style=\"color:#005B00\">") + nick + scr + nick + scr
           + QStringLiteral("<td width=118><b>") + tenroText(QStringLiteral("QXGM_WINNERCAP"))
           + QStringLiteral("</b></font></td></tr>");
}

// Both nicknames are escaped here, so pass them raw. The result goes in as it is, which lets it
// carry markup but leaves any escaping to the caller.
QString TKZWebMsgUtil::gameRow(const QString &lnick, int32_t lscr, const QString &rnick, int32_t rscr,
                               const QString &result)
{
    return QStringLiteral("<tr align=\"center\"><td>") + esc(lnick) + QStringLiteral("</td><td>")
           + QString::number(lscr) + QStringLiteral("</td><td>") + esc(rnick) + QStringLiteral("</td><td>")
           + QString::number(rscr) + QStringLiteral("</td><td><font style=\"font-size:1.1em;color:#CE0005\"><b>")
           + result + QStringLiteral("</b></font></td></tr>");
}

QString TKZWebMsgUtil::stageBlock(const QString &stageKey)
{
    return stageCaptionStart() + tenroText(stageKey) + QStringLiteral("</b></font></td></tr>") + columnHeaderRow()
           + ruleRow();
}

QString TKZWebMsgUtil::grpHead(const QString &bgdate, const QString &period, const QString &chs, const QString &lev)
{
    QString h = tenroText(QStringLiteral("CNTWSG_GRPCTST"));
    h = fill(h, 1, esc(bgdate));
    h = fill(h, 2, period);
    // An empty chs or lev still fills its slot, with an empty string, so neither the placeholder
    // nor a pair of empty brackets shows up in the heading.
    h = fill(h, 3, chs.isEmpty() ? QString() : QStringLiteral(" < ") + chs + QStringLiteral(" > "));
    h = fill(h, 4, lev.isEmpty() ? QString() : TTenroUtils::get_ParenStr(lev));
    return h;
}

QString TKZWebMsgUtil::getMemoStrToHtmlStr(const QString &srcstr)
{
    // Text made only of whitespace counts as empty, so no stray line breaks or spaces are
    // produced.
    if (srcstr.trimmed().isEmpty())
        return QString();
    // a plain text: its markup characters are shown, not obeyed
    QString s = esc(srcstr);
    // Both replacements must come after esc, which would otherwise turn their markup into visible
    // text. The br tag holds no space, so the second replacement leaves it intact: "a b", newline,
    // "c" becomes a&nbsp;b<br>c.
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    s.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    return s;
}

namespace {
// Shared body of the two public prompts below, which differ only in their language keys. The
// escaped name fills slot 1 of the text, and the link follows it.
QString plgInfo(const QString &cntid, const QString &cntname, const char *textKey, const char *linkKey)
{
    const QString n = QStringLiteral("<span style=\"color:#005600;\">&nbsp;") + TKZWebMsgUtil::esc(cntname)
                      + QStringLiteral("&nbsp;</span>");
    const QString text = QStringLiteral("<span style=\"font-size:1.2em;line-height:150%;\">")
                         + TKZWebMsgUtil::fill(tenroText(QLatin1String(textKey)), 1, n) + QStringLiteral("</span>");
    // The id lands inside a quoted script argument in an onclick attribute, so it goes through
    // esc_HtmlLinkArg and not through esc like the visible name.
    const QString link = QStringLiteral("<span style=\"font-size:1.3em;color:red;line-height:150%;\">&nbsp;"
                                        "<a class=\"rwdacol\" onclick=set_ct_plg(\"")
                         + TTenroUtils::esc_HtmlLinkArg(cntid) + QStringLiteral("\")>")
                         + tenroText(QLatin1String(linkKey)) + QStringLiteral("</a></span>");
    return QStringLiteral("<br><div width=\"100%\" align=\"left\" style=\"line-height:200%\"><b>") + text + link
           + QStringLiteral("</b></div><br>");
}
} // namespace

QString TKZWebMsgUtil::get_CsmCntPlgInfo(const QString &cntid, const QString &cntname)
{
    return plgInfo(cntid, cntname, LANG_KEY("QXCSMCT_MSG_SELFINT1"), LANG_KEY("QXCSMCT_MSG_SELFINT2"));
}

QString TKZWebMsgUtil::get_CsmCntPlgInfo_Rgs(const QString &cntid, const QString &cntname)
{
    return plgInfo(cntid, cntname, LANG_KEY("QXCSMCT_MSG_SELFINT3"), LANG_KEY("QXCSMCT_MSG_SELFINT4"));
}

QString TKZWebMsgUtil::get_PSJSLastGmOverChpIf(const QString &cntshowstr, const QString &us1id, const QString &us1nick,
                                               const QString &us2id, const QString &us2nick)
{
    // The two-player wording is used only when both the id and the nickname of the second player
    // are present; if either is empty, that player is left out entirely.
    const bool second = !us2id.isEmpty() && !us2nick.isEmpty();
    QString t = tenroText(second ? QStringLiteral("QXCNT_MSG_PSJSCHPWEB2") : QStringLiteral("QXCNT_MSG_PSJSCHPWEB1"));
    t = fill(t, 2,
             QStringLiteral("&nbsp;&nbsp;<b><font style=\"font-size:1.2em;color:#AA0000\"> 【") + esc(us1nick)
                 + QStringLiteral(" ( ID=") + esc(us1id) + QStringLiteral(") 】</font></b>"));
    t = fill(t, 3,
             QStringLiteral("&nbsp;<b><font  style=\"font-size:1.2em;color:#FF0000\">")
                 + tenroText(QStringLiteral("QXGM_WINNAME_1")) + QStringLiteral("</font></b>"));
    // Slots 4 and 5 are filled only for the two-player wording.
    if (second) {
        t = fill(t, 4,
                 QStringLiteral("&nbsp;<b><font style=\"font-size:1.2em;color:#0000AA\"> 【 ") + esc(us2nick)
                     + QStringLiteral(" ( ID=") + esc(us2id) + QStringLiteral(") 】</font></b>"));
        t = fill(t, 5,
                 QStringLiteral("&nbsp;<b><font style=\"font-size:1.2em;color:#0000FF\">")
                     + tenroText(QStringLiteral("QXGM_WINNAME_2")) + QStringLiteral("</font></b>"));
    }
    // Slot 1 is filled last, so cntshowstr never passes through the fills for the other slots. It
    // is inserted unescaped, unlike the nicknames and ids.
    t = fill(t, 1, QStringLiteral("&nbsp;&nbsp;<b>") + cntshowstr + QStringLiteral("</b>"));
    const QString hr = QStringLiteral("<hr color=\"#173706\" style=\"width:100%;height:3px;\">");
    return QStringLiteral("<br>") + hr
           + QStringLiteral("<br><div width=\"100%\" align=\"left\" style=\"line-height:180%\">"
                            "<span style=\"font-size:1.1em;color:#CE0005\">")
           + t + QStringLiteral("</span></div><br>") + hr;
}
