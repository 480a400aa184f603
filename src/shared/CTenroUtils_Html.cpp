#include "CTenroUtils.h"
#include "CKZHanvoLogicDef.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"

#include <QUrl>

namespace {
const QLatin1String kBlock("<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\">");
const QLatin1String kBlue("<span style=\"color:blue;font-isze:1.0em;\">");
const QLatin1String kBlueLink("<span style=\"color:blue;font-isze:1.0em;\"><a ");
const QLatin1String kLinkEnd("</a></span>&nbsp;&gt;&nbsp;");
const QLatin1String kDgmLink("<a  style=cursor:hand onclick=set_scdg(\"");
const QLatin1String kMsgSpan("&gt;<span style=\"font-size:1.0em;color:#630000\">");
const QLatin1String kTipsHead("<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\">"
                              "<span style=\"font-size:1.0em;color:red\">");

const QLatin1String kHead("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                          "<style type=\"text/css\">"
                          ".rwdacol{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".rwdacol:visited{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".rwdacol:hover{color:#CF0000;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".lotacol{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".lotacol:visited{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".lotacol:hover{color:#008600;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".cirmcol{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;}"
                          ".cirmcol:visited{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;}"
                          ".cirmcol:hover{color:#0000ff; text-decoration:underline;font-weight:bold;}"
                          "</style></head>");
const QLatin1String kBody("<body width=100% bgcolor=#f8f8f8 align=left clientTop=0 clientLeft=0 "
                          "style=\"{margin:3;line-height:170%;overflow:auto;font-size:12px;border:0;padding:0}\">");
const QLatin1String kFormTen("<form name=\"myform\" id=\"myform\">"
                             "<input type=\"hidden\" id=\"auto_scroll\" onclick=to_scroll()>"
                             "<input type=\"hidden\" id=\"inc_ftsize\" onclick=incFontSz()>"
                             "<input type=\"hidden\" id=\"dec_ftsize\" onclick=decFontSz()>"
                             "<input type=\"hidden\" id=\"dft_ftsize\" onclick=dftFontSz()>"
                             "<input type=\"hidden\" id=\"hd_pmt\">"
                             "<input type=\"hidden\"  id=\"hd_event\">"
                             "<input type=\"hidden\" id=\"hd_scdgmpt\">"
                             "<input type=\"hidden\"  id=\"hd_scdgevent\">"
                             "<input type=\"hidden\" id=\"hd_cmrm\">"
                             "<input type=\"hidden\"  id=\"hd_cmrmevent\">");
const QLatin1String kFormContest("<input type=\"hidden\" id=\"rqct_plg\">"
                                 "<input type=\"hidden\"  id=\"rqct_plgevent\">");
const QLatin1String kJsSetPm("function set_pm(pm){window.myform.hd_pmt.value=pm;window.myform.hd_event.click();}");
const QLatin1String
    kJsSetScdg("function set_scdg(pm){window.myform.hd_scdgmpt.value=pm;window.myform.hd_scdgevent.click();}");
const QLatin1String
    kJsSetCmrm("function set_cmrm(pm){window.myform.hd_cmrm.value=pm;window.myform.hd_cmrmevent.click();}");
const QLatin1String
    kJsSetCtPlg("function set_ct_plg(pm){window.myform.rqct_plg.value=pm;window.myform.rqct_plgevent.click();}");
const QLatin1String kJsScroll("function to_scroll(){document.body.scrollTop=1000000;}");
const QLatin1String kJsFonts("function incFontSz(){var sz=parseInt(document.body.style.fontSize);if(sz>20)return;"
                             "document.body.style.fontSize=(sz+1)+\"px\";}"
                             "function decFontSz(){var sz=parseInt(document.body.style.fontSize);if(sz<10)return;"
                             "document.body.style.fontSize=(sz-1)+\"px\";}"
                             "function dftFontSz(){document.body.style.fontSize=\"12px\";}");
const QLatin1String kTableOpen("<table width=\"100%\"><tr><td><table border=\"0\" width=\"100%\" align=\"left\" "
                               "cellspacing=\"0\" cellpadding=\"0\" style={font-size:12px;}>");
const QLatin1String kTableClose("</td></tr></table></td></tr></table>");

// The user link that opens a user's menu.
QString userLink(const QString &usid, const QString &nick)
{
    return QLatin1String(" style=cursor:hand onclick=set_pm(\"") + TTenroUtils::esc_HtmlLinkArg(usid)
           + QLatin1String("\")><u>") + TTenroUtils::esc_HtmlText(nick) + QLatin1String("</u>");
}

QString imageAndLink(const QString &imgTag, const QString &blanks, const QString &usid, const QString &nick,
                     const QString &level)
{
    QString s = kBlue;
    if (!imgTag.isEmpty())
        s += imgTag + QLatin1String("&nbsp;");
    s += QLatin1String("<a") + blanks + userLink(usid, nick).mid(1);
    if (!level.isEmpty())
        s += QLatin1String("&nbsp;") + level;
    return s + kLinkEnd;
}

QString dgmLink(const QString &dgmid, const QString &caption)
{
    return kBlue + kDgmLink + TTenroUtils::esc_HtmlLinkArg(dgmid) + QLatin1String("\")>") + caption
           + QLatin1String("</a></span></div>");
}

QString roomDgmCaption(const QString &dgmid)
{
    return TTenroUtils::get_BlankParenStr(tenroText("CAP_SCMDGM") + QLatin1Char('-')
                                          + TTenroUtils::esc_HtmlText(dgmid));
}

QString hallDgmCaption(const QString &dgmid, int32_t chstype)
{
    return QLatin1Char(' ')
           + TTenroUtils::get_BlankParenStr(tenroText("CAP_SCMDGM") + QStringLiteral(" : ")
                                            + TTenroUtils::esc_HtmlText(dgmid))
           + QString::fromUtf8("【 * ") + get_ChessTypeCaption(chstype, false) + QString::fromUtf8(" * 】");
}

QString bocDgmCaption(int32_t number)
{
    return QString::fromUtf8(" 【 ") + tenroText("CAP_SCMDGM") + QLatin1Char('-') + QString::number(number)
           + QString::fromUtf8(" 】");
}
} // namespace

QString TTenroUtils::esc_HtmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

QString TTenroUtils::esc_HtmlLinkArg(const QString &id)
{
    // Ids are digits and letters; anything else could leave the script call or the tag.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString TTenroUtils::get_HtmlTextFromMsgString(const QString &text)
{
    QString s = get_HtmlTextFromMsgString_New(text);
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return s;
}

QString TTenroUtils::get_HtmlTextFromMsgString_New(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    return s;
}

QString TTenroUtils::get_HtmlPageString()
{
    return kHead + kBody + kFormTen + kFormContest + QLatin1String("</form></body><script>") + kJsSetPm + kJsSetScdg
           + kJsSetCmrm + kJsSetCtPlg + kJsScroll + kJsFonts + QLatin1String("</script></html>");
}

QString TTenroUtils::get_HtmlTextMsgString(const QString &text, bool escape)
{
    return kBlock + kMsgSpan + QLatin1String("&nbsp;") + (escape ? get_HtmlTextFromMsgString(text) : text)
           + QLatin1String("</span></div>");
}

QString TTenroUtils::get_HtmlUsTextMsgString(const QString &usid, const QString &nick, const QString &level,
                                             const QString &text, bool escape)
{
    return kBlock + kBlueLink + userLink(usid, nick) + QLatin1String("&nbsp;&nbsp;(") + level + QLatin1Char(')')
           + kLinkEnd + (escape ? get_HtmlTextFromMsgString(text) : text) + QLatin1String("</div>");
}

QString TTenroUtils::get_HtmlUsTextMsgString_InGroup(const QString &usid, const QString &nick, const QString &text,
                                                     bool escape)
{
    return kBlock + kBlueLink + userLink(usid, nick) + kLinkEnd + (escape ? get_HtmlTextFromMsgString(text) : text)
           + QLatin1String("</div>");
}

QString TTenroUtils::get_HtmlUsTextMsgString_New(const QString &usid, const QString &nick, const QString &level,
                                                 const QString &text, bool manager, const QString &imgTag, bool escape)
{
    const QString t = escape ? get_HtmlTextFromMsgString(text) : text;
    return kBlock + imageAndLink(imgTag, QStringLiteral("  "), usid, nick, level)
           + (manager ? QLatin1String("<span style=\"color:red;\"><b>") + t + QLatin1String("</b></span>") : t)
           + QLatin1String("</div>");
}

QString TTenroUtils::get_HtmlUsScmDgmMsgString(const QString &dgmid, const QString &usid, const QString &nick,
                                               const QString &level, const QString &note, bool roomOwner)
{
    const QString n = get_HtmlTextFromMsgString(note);
    QString s = kBlock;
    if (roomOwner)
        s += kMsgSpan + QLatin1String("&nbsp;") + n + QLatin1String("</span>");
    else
        s +=
            kBlueLink + userLink(usid, nick) + QLatin1String("&nbsp;&nbsp;(") + level + QLatin1Char(')') + kLinkEnd + n;
    return s + dgmLink(dgmid, roomDgmCaption(dgmid));
}

QString TTenroUtils::get_HtmlUsScmDgmMsgString_New(const QString &dgmid, const QString &usid, const QString &nick,
                                                   const QString &level, const QString &note, const QString &imgTag,
                                                   bool roomOwner)
{
    const QString n = get_HtmlTextFromMsgString_New(note);
    QString s = kBlock;
    if (roomOwner)
        s += kMsgSpan + QLatin1String("&nbsp;") + n + QLatin1String("</span>");
    else
        s += imageAndLink(imgTag, QStringLiteral(" "), usid, nick, level) + n;
    return s + dgmLink(dgmid, roomDgmCaption(dgmid));
}

QString TTenroUtils::get_HtmlUsScmDgmMsgString_InHaGp(const QString &dgmid, const QString &usid, const QString &nick,
                                                      const QString &note, int32_t chstype)
{
    return kBlock + kBlueLink + userLink(usid, nick) + kLinkEnd + get_HtmlTextFromMsgString_New(note)
           + dgmLink(dgmid, hallDgmCaption(dgmid, chstype));
}

QString TTenroUtils::get_HtmlUsScmDgmMsgString_InHall(const QString &dgmid, const QString &usid, const QString &nick,
                                                      const QString &note, int32_t chstype, const QString &level,
                                                      const QString &imgTag)
{
    return kBlock + imageAndLink(imgTag, QStringLiteral(" "), usid, nick, level) + get_HtmlTextFromMsgString(note)
           + dgmLink(dgmid, hallDgmCaption(dgmid, chstype));
}

QString TTenroUtils::get_HtmlSystemInfoString(const QString &text, const QString &colour)
{
    return QLatin1String(
               "<div width=\"100%\" align=\"left\" style=\"line-height:240%\"><span style=\"font-size:1.0em;color:")
           + colour + QLatin1String("\">") + text + QLatin1String("</span></div>");
}

QString TTenroUtils::get_HtmlSystemInfoClipStr(const QString &text, const QString &colour, bool bold)
{
    QString s = QLatin1String("<span style=\"font-size:1.0em;line-height:240%;color:") + colour + QLatin1String("\">");
    return bold ? s + QLatin1String("<b>") + text + QLatin1String("</b></span>") : s + text + QLatin1String("</span>");
}

QString TTenroUtils::get_HtmlSystemTipsString(const QString &head, const QString &content)
{
    return kTipsHead + head + QLatin1String("&nbsp; &gt;&nbsp; </span><span style=\"font-size:1.0em;color:blue\">")
           + content + QLatin1String("</span></div>");
}

QString TTenroUtils::get_HtmlSplitLineStr()
{
    return kTipsHead + QString::fromUtf8(" ※※※※※※※※  </span></div>");
}

QString TTenroUtils::get_HtmlOnlyIMGString(const QString &address, bool noBorder)
{
    QString a = address;
    a.replace(QLatin1Char('"'), QLatin1String("%22"));
    return QLatin1String("<img src=\"") + a
           + (noBorder ? QLatin1String("\" border=\"0\" style=\"vertical-align:middle\">")
                       : QLatin1String("\" border=\"1\" style=\"vertical-align:middle\">"));
}

QString TTenroUtils::get_HtmlBocVYDgmOnlyText(const QString &text)
{
    return kBlock + text + QLatin1String("</div>");
}

QString TTenroUtils::get_HtmlBocVYDgmShow(int32_t dgmNumber, const QString &dgmid, const QString &note)
{
    return kBlock + get_HtmlTextFromMsgString(note) + kBlue + kDgmLink + esc_HtmlLinkArg(dgmid)
           + QLatin1String("\")><b>") + bocDgmCaption(dgmNumber) + QLatin1String("</b></a></span></div>");
}

QString TTenroUtils::get_HtmlBocVYDgmNoteCap(int32_t step, int32_t chstype)
{
    const char *key = chstype == CHSTP_CCHS   ? LANG_KEY("BOC_VYDGMNTCAP_CC")
                      : chstype == CHSTP_ICHS ? LANG_KEY("BOC_VYDGMNTCAP_IC")
                                              : LANG_KEY("BOC_VYDGMNTCAP_GO");
    const QString cap = fill_Pmt(tenroText(QLatin1String(key)), 1,
                                 QLatin1String("&nbsp;<font color=\"#800000\">") + QString::number(step)
                                     + QLatin1String("</font>&nbsp;"));
    return QLatin1String(
               "<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\"><span style=\"color:")
           + QLatin1String("#0000ff") + QLatin1String("\"><b>") + cap + QLatin1String("</b></span></div>");
}

QString TTenroUtils::get_HtmlPageString_Boc(int32_t chstype, int32_t step, const QList<TKZHanvoSmcDgm *> *dgms,
                                            bool inputError)
{
    QString s = kHead + kBody + kFormTen + QLatin1String("</form>");
    if (step > 0)
        s += get_HtmlBocVYDgmNoteCap(step, chstype);
    if (dgms) {
        int32_t n = 0;
        for (const TKZHanvoSmcDgm *d : *dgms) {
            ++n;
            if (!d)
                continue;
            // The commentator's note is text, never markup.
            const QString note = get_HtmlTextFromMsgString(d->sdgm_note);
            if (!d->sdgm_qpinfo.isEmpty())
                s += kBlock + kBlock + note + QLatin1String("</div>") + kBlue + kDgmLink + esc_HtmlLinkArg(d->sdgm_id)
                     + QLatin1String("\")><b>") + bocDgmCaption(n) + QLatin1String("</b></a></span></div>");
            else
                s += kBlock + note + QLatin1String("</div>");
        }
    }
    if (inputError)
        s += get_HtmlSystemTipsString(QString(), tenroText("BOC_VYIPTERROR"));
    return s + QLatin1String("</body><script>") + kJsSetPm + kJsSetScdg + kJsSetCmrm + kJsScroll + kJsFonts
           + QLatin1String("</script></html>");
}

QString TTenroUtils::get_HtmlPageBocRMHeadString()
{
    return kHead
           + QLatin1String("<body width=100% bgcolor=#f8f8f8 align=left clientTop=0 clientLeft=0 "
                           "style={margin:3;line-height:150%;overflow:auto;font-size:12px;border:0;padding:0}>"
                           "<form name='myform'><input type=\"hidden\" id=\"auto_scroll\" onclick=to_scroll()>"
                           "<input type=\"hidden\" id=\"hd_pmt\"><input type=\"hidden\"  id=\"hd_event\"></form>");
}

QString TTenroUtils::get_HtmlPageBocRMBottomString()
{
    return QLatin1String("</body><script>") + kJsSetPm + kJsScroll + QLatin1String("</script></html>");
}

QString TTenroUtils::get_HtmlVaryEntry(const QString &caption, int number, const QString &text, const QString &id)
{
    QString s;
    if (!text.isEmpty())
        s += kTableOpen + QLatin1String("<tr><td><font size=\"2\">") + get_HtmlTextFromMsgString(text)
             + QLatin1String(" </font>") + kTableClose;
    if (!id.isEmpty())
        s += kTableOpen + QLatin1String("<tr><td><font size=\"2\"><font color=blue><a ")
             + QLatin1String(" style=cursor:hand onclick=set_pm(\"") + esc_HtmlLinkArg(id) + QLatin1String("\")>")
             + caption + QLatin1Char('-') + QString::number(number) + QLatin1String("</a>") + kTableClose;
    return s;
}
