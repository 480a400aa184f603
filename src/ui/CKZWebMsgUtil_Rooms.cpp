/*
 * Builds the HTML lines shown for room events: clickable room links, reward lines, picture notices
 * and ready or cancel messages. Link messages are converted to HTML, passed through parse_Faces
 * and then wrapped by linkLine, while notices go through picLine, which escapes their text itself.
 * The main window from tenroCtx supplies the face parsing and the picture folder, and both helpers
 * have a fallback for when it is null. The opening and closing constants must be paired correctly,
 * since each closing one ends a fixed set of tags.
 */
#include "CKZWebMsgUtil.h"
#include "CTenroUserDirs.h"
#include "IDlgMainWnd.h"

namespace {
// Opens a div that stays open until kLinkClose or kBoldClose ends it.
const QLatin1String kLine("<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\">");
const QLatin1String kBlue("<span style=\"color:blue;font-size:1.0em;\">");
const QLatin1String kRed("<span style=\"color:red;font-size:1.0em;\">");
// Unlike the colour spans above, the two marks close their own tags and can be put anywhere in a
// line.
const QLatin1String kMark1("<span style=\"font-size:1.1em;\"><b>&nbsp;&gt;&nbsp;</b></span>");
const QLatin1String kMark2("<span style=\"font-size:1.1em;\"><b>&nbsp;&gt;&gt;&nbsp;</b></span>");
// Closes the anchor, the colour span and the div, in that order; kBoldClose does the same for a b
// element in place of the anchor.
const QLatin1String kLinkClose("</a></span></div>");
const QLatin1String kBoldClose("</b></span></div>");
const QLatin1String kPicOpen("<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:200%\">");
const QLatin1String
    kPicBlue("<span style=\"font-size:1.1em;color:blue;line-height:150%;vertical-align:text-bottom\"><b>");
const QLatin1String
    kPicRed("<span style=\"font-size:1.1em;color:red;line-height:150%;vertical-align:text-bottom\"><b>");
// Ends the b and span opened by kPicBlue or kPicRed, then draws a rule inside the div from
// kPicOpen before closing it.
const QLatin1String kPicClose("</b></span><hr width=\"96%\" align=\"center\"></div>");

// The anchor must end right after the opening quote of the set_cmrm argument, because the room
// number and the closing quote are added here: room 12 gives set_cmrm("12"). The message m is
// inserted unchanged, so it must already be HTML.
QString linkLine(int32_t rmid, const QString &m, const QLatin1String &span, const QLatin1String &mark,
                 const QString &anchor)
{
    return kLine + span + mark + anchor + QString::number(rmid) + QStringLiteral("\")>") + m + kLinkClose;
}

QString picLine(const QLatin1String &span, const QString &img, const QString &text)
{
    // a room notice is written by the room's owner: shown as text, never as markup
    return kPicOpen + span + QStringLiteral("<img src=\"") + img.toHtmlEscaped() + QStringLiteral("\" border=\"0\">")
           + QStringLiteral("&nbsp;&nbsp;") + TKZWebMsgUtil::esc(text) + kPicClose;
}

QString ctpPiece(const QString &ctpstr)
{
    return QStringLiteral("<span style=\"font-size:1.1em;\"><b>") + ctpstr + QStringLiteral("</b></span>");
}
} // namespace

// Without a main window the text comes back unchanged.
QString TKZWebMsgUtil::parse_Faces(const QString &text)
{
    const IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    return m ? m->parse_RecChatMsg(text) : text;
}

// Without a main window the result is only the relative path other/faces/ plus the name.
QString TKZWebMsgUtil::faces_Path(const QString &name)
{
    const IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    return (m ? TTenroUserDirs::pictures(m->RootPath_EXE()) : QString()) + QStringLiteral("other/faces/") + name;
}

QString TKZWebMsgUtil::get_CmInRmWebMsg(int32_t rmid, const QString &showmsg)
{
    // The conversion to HTML comes before parse_Faces; the other way round, any tags that
    // parse_Faces puts in would be converted as well.
    const QString m = parse_Faces(TTenroUtils::get_HtmlTextFromMsgString_New(showmsg));
    return linkLine(rmid, m, kBlue, kMark1, QStringLiteral("<a  class=\"cirmcol\" onclick=set_cmrm(\""));
}

QString TKZWebMsgUtil::get_RwdRmOpenWebMsg(int32_t rmid, const QString &showmsg)
{
    const QString m = parse_Faces(TTenroUtils::get_HtmlTextFromMsgString(showmsg));
    return linkLine(rmid, m, kBlue, kMark2, QStringLiteral("<a  class=\"rwdacol\" onclick=set_cmrm(\""));
}

QString TKZWebMsgUtil::get_LotRmResultWebMsg(int32_t rmid, const QString &showmsg)
{
    const QString m = parse_Faces(TTenroUtils::get_HtmlTextFromMsgString(showmsg));
    return linkLine(rmid, m, kRed, kMark2, QStringLiteral("<a class=\"lotacol\" onclick=set_cmrm(\""));
}

// With trshtml false, showmsg skips the conversion and must already be HTML.
QString TKZWebMsgUtil::get_NmMngSysWebMsg(const QString &showmsg, bool trshtml)
{
    const QString m = parse_Faces(trshtml ? TTenroUtils::get_HtmlTextFromMsgString_New(showmsg) : showmsg);
    return kLine + kBlue + kMark1 + QStringLiteral("<b>") + m + kBoldClose;
}

QString TKZWebMsgUtil::get_NmGmRwdWebMsg(int32_t rmid, int32_t gmrst, int32_t copct, int32_t dmdct)
{
    Q_UNUSED(rmid);
    // No line is produced when neither reward is positive, so callers should expect an empty
    // string.
    if (copct <= 0 && dmdct <= 0)
        return QString();
    QString t = tenroText(gmrst == 1 ? QStringLiteral("QXGMMSG_GMWINRWD") : QStringLiteral("QXGMMSG_GMOTHRWD"));
    QString c, d;
    // The comma is added only when both rewards are present: 1500 and 20 give two parts joined by
    // " , ", while 1500 and 0 give the first part alone.
    if (copct > 0) {
        c = fill(tenroText(QStringLiteral("SMAIL_RWD_COP")), 1, TTenroUtils::to_splitMoneyStr(copct));
        if (dmdct > 0)
            c += QStringLiteral(" , ");
    }
    if (dmdct > 0)
        d = fill(tenroText(QStringLiteral("SMAIL_RWD_DMD")), 1, TTenroUtils::to_splitMoneyStr(dmdct));
    t = fill(t, 1,
             QStringLiteral("<span style=\"font-size:1.1em;\"><b>&nbsp;") + c + d
                 + QStringLiteral("&nbsp;</b></span>"));
    return kLine + kRed + kMark1 + QStringLiteral("<b>") + t + kBoldClose;
}

// Supplies the default picture; the overload below takes any image address.
QString TKZWebMsgUtil::get_RmNtWebMsg(const QString &ntmsg)
{
    return get_RmNtWebMsg(ntmsg, faces_Path(QStringLiteral("gmnt_2.gif")));
}

QString TKZWebMsgUtil::get_RmNtWebMsg(const QString &ntmsg, const QString &imgurl)
{
    return picLine(kPicBlue, imgurl, ntmsg);
}

QString TKZWebMsgUtil::get_GmRuNtWebMsg(const QString &ntmsg)
{
    return get_GmRuNtWebMsg(ntmsg, faces_Path(QStringLiteral("gmnt_1.gif")));
}

QString TKZWebMsgUtil::get_GmRuNtWebMsg(const QString &ntmsg, const QString &imgurl)
{
    return picLine(kPicBlue, imgurl, ntmsg);
}

QString TKZWebMsgUtil::get_GmRstNtWebMsg(const QString &gmrst)
{
    return get_GmRstNtWebMsg(gmrst, faces_Path(QStringLiteral("gmnt_3.gif")));
}

// The result notice differs from the room and rule notices in its red span.
QString TKZWebMsgUtil::get_GmRstNtWebMsg(const QString &gmrst, const QString &imgurl)
{
    return picLine(kPicRed, imgurl, gmrst);
}

// Uses a text of its own with no slot to fill, while the overload with ctpstr loads a different
// key.
QString TKZWebMsgUtil::get_GmReadySysInfo()
{
    return wrap180(spRed10, tenroText(QStringLiteral("GAME_RDYSYSTP")));
}

QString TKZWebMsgUtil::get_GmReadySysInfo(const QString &ctpstr)
{
    return wrap180(spRed10, fill(tenroText(QStringLiteral("GAME_RDYSYSTP_CTP")), 1, ctpPiece(ctpstr)));
}

// Passes an empty string on, so slot 1 is still filled, with an empty bold span.
QString TKZWebMsgUtil::get_GmCnlRdySysInfo()
{
    return get_GmCnlRdySysInfo(QString());
}

QString TKZWebMsgUtil::get_GmCnlRdySysInfo(const QString &ctpstr)
{
    return wrap180(spBlue10, fill(tenroText(QStringLiteral("GAME_CLDSYSTP")), 1, ctpPiece(ctpstr)));
}

QString TKZWebMsgUtil::get_GmRdyOrCnlSysInfo(const QString &ctpstr, bool isrdy)
{
    return isrdy ? get_GmReadySysInfo(ctpstr) : get_GmCnlRdySysInfo(ctpstr);
}
