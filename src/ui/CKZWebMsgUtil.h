/*
 * Builds HTML fragments as strings for message panes and keeps no state. Small helpers supply
 * escaped text, coloured pieces, table rows and outer wrappers, and the builders join them around
 * dictionary texts whose numbered slots are filled one after another. Several helpers and slot
 * values open or close tags that another piece completes, so the order of joining is part of the
 * correctness. The contest builders are templates whose bodies stand here because they are
 * instantiated with the caller's record types, and they return an empty string for a null contest.
 */
#pragma once
#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The HTML notices that the web panes append for server events: registrations and money, contest
// announcements and tables, room and game lines. Words come from the dictionary; values from other
// users (nicknames, names, notes, chat texts) are escaped before they go into the page.
// The contest builders take the contest model's records as they are (any type with the fields
// named), so that this layer does not depend on the contest model.
class TKZWebMsgUtil
{
public:
    // Every member is static, so an object would have no use.
    TKZWebMsgUtil() = delete;

    // ---- shared pieces
    static QString fill(const QString &text, int n, const QString &value)
    {
        // Builders call this once for each slot and pass the result on to the next call, so text
        // that is already filled goes through again with every further slot.
        return TTenroUtils::fill_Pmt(text, n, value);
    }
    static QString esc(const QString &userText) { return TTenroUtils::esc_HtmlText(userText); }
    static QString split(const QString &digits) { return TTenroUtils::to_splitMoneyStr(digits); }
    static QString boldPiece(const QString &v);
    static QString redAmount(const QString &v);
    static QString redCount(int32_t n);
    static QString blueCount(int32_t n);
    static QString unitPiece(const QString &name);
    // Chooses the outer span of wrap180. Among the templates below, a lost team contest uses
    // spBlue11 and a won one spMaroon11.
    enum TSpan { spRed10, spBlue10, spRed11, spBlue11, spMaroon11 };
    static QString wrap180(TSpan sp, const QString &body);
    static QString wrap240(const QString &body);

    // ---- registrations and money
    static QString getCntRgsHtmlStr_Nt(const QString &chsstr, const QString &cntpstr);
    static QString getCntCnlRgsHtmlStr_Nt(const QString &chsstr, const QString &cntpstr);
    static QString getPtpDBScrCntHtmlStr(const QString &chsstr, const QString &cntpstr, const QString &mnyctstr,
                                         const QString &mnytpestr);
    static QString getCancelDBScrCntHtmlStr(const QString &chsstr, const QString &cntpstr, const QString &mnyctstr,
                                            const QString &mnytpestr);
    static QString getCancelScrCntHtmlStr(const QString &chsstr, const QString &mnyctstr, const QString &mnytpestr);
    static QString getPtpScrCntHtmlStr(const QString &chsstr, const QString &mnyctstr, const QString &mnytpestr,
                                       int32_t rgscount, int32_t fullusct);
    static QString getPtpScrCntHtmlStr_SDMNY(int32_t sysusidallct, int32_t sysusidrmct, int32_t sysallsdct,
                                             int32_t sysnowsdct, int32_t rgscount, int32_t fullusct);
    static QString getGrpScrCntAppOkHtml(const QString &bchname, const QString &chesstype, const QString &mnyct,
                                         const QString &mnytp, const QStringList &uslist, int32_t rgscount,
                                         int32_t allndct);
    static QString getGrpScrCntCancelHtml(const QString &bchname, const QString &chesstype, const QString &mnyct,
                                          const QString &mnytp);
    static QString getGrpHtmlStr_RkMnyMnger(const QString &usid, const QString &usnick);
    static QString getGrpHtmlStr_SdMnyToGrp(const QString &usid, const QString &usnick, const QString &mnytp,
                                            const QString &mnyct, const QString &rmark, const QString &nowct,
                                            const QString &cmsnct);
    static QString get_UsNowScrChg(int32_t chstype, int32_t nowscr);

    // ---- contest announcements and tables
    static QString tableOpening();
    // Leaves both the row and its cell open; the caller has to add the closing td and tr. The cell
    // spans all five columns, the same total as the 2 + 2 + 1 of a team row.
    static QString fullRowStart() { return QStringLiteral("<tr align=\"center\"><td colspan=5>"); }
    static QString ruleRow();
    static QString stageCaptionStart();
    static QString columnHeaderRow();
    static QString gameRow(const QString &lnick, int32_t lscr, const QString &rnick, int32_t rscr,
                           const QString &result);
    // Ends the table together with a span and a div around it, so it must come last, and only
    // after tableOpening.
    static QString tableClosing() { return ruleRow() + QStringLiteral("</table></span></div>"); }
    static QString getMemoStrToHtmlStr(const QString &srcstr);
    static QString get_CsmCntPlgInfo(const QString &cntid, const QString &cntname);
    static QString get_CsmCntPlgInfo_Rgs(const QString &cntid, const QString &cntname);
    static QString get_PSJSLastGmOverChpIf(const QString &cntshowstr, const QString &us1id, const QString &us1nick,
                                           const QString &us2id, const QString &us2nick);
    static QString get_PSJSReadyGameOk(const QString &showstr) { return wrap240(showstr); }

    template <class TCnt, class TGm>
    static QString getPsScrCntHtmlStr(const TCnt *cntinfo, const QList<TGm *> *gmlst_1, const QList<TGm *> *gmlst_2,
                                      const QList<TGm *> *gmlst_3);
    // TPair needs the team ids, names and units, the result text, and gpscrct_cntlist, a pointer
    // to a list of game pointers. A type that lacks one of them fails to compile only where the
    // template is used.
    template <class TCnt, class TPair>
    static QString getGrpScrCntHtml(const TCnt *cntinfo, const QList<TPair *> *gmlst_1, const QList<TPair *> *gmlst_2);
    template <class TPair>
    static QString getGrpScrCntClrGmInfoHtml(const QString &gmhdhtml, const QList<TPair *> *gmlst);
    template <class TCnt>
    static QString getGrpScrCntWinHtml(const TCnt *cntinfo, const QString &bchname, const QString &bchseqstr,
                                       const QString &mnyct, const QString &mnytp, int32_t rwddmd);
    template <class TCnt> static QString getGrpScrCntLoseHtml(const TCnt *cntinfo, const QString &bchname);
    template <class TCnt> static QString getJSCntHtmlStr(const TCnt *cntinfo, const QList<TCnt *> *allsub);
    // TClr gives the caption of a club contest kind (get_CsmCntTpStr).
    template <class TClr, class TCnt> static QString get_CsmCntHtmlStr(const TCnt *cntinfo);

    // ---- room and game lines
    static QString get_CmInRmWebMsg(int32_t rmid, const QString &showmsg);
    static QString get_RwdRmOpenWebMsg(int32_t rmid, const QString &showmsg);
    static QString get_LotRmResultWebMsg(int32_t rmid, const QString &showmsg);
    static QString get_NmMngSysWebMsg(const QString &showmsg, bool trshtml);
    static QString get_NmGmRwdWebMsg(int32_t rmid, int32_t gmrst, int32_t copct, int32_t dmdct);
    static QString get_RmNtWebMsg(const QString &ntmsg);
    static QString get_RmNtWebMsg(const QString &ntmsg, const QString &imgurl);
    static QString get_GmRuNtWebMsg(const QString &ntmsg);
    static QString get_GmRuNtWebMsg(const QString &ntmsg, const QString &imgurl);
    static QString get_GmRstNtWebMsg(const QString &gmrst);
    static QString get_GmRstNtWebMsg(const QString &gmrst, const QString &imgurl);
    static QString get_GmReadySysInfo();
    static QString get_GmReadySysInfo(const QString &ctpstr);
    static QString get_GmCnlRdySysInfo();
    static QString get_GmCnlRdySysInfo(const QString &ctpstr);
    static QString get_GmRdyOrCnlSysInfo(const QString &ctpstr, bool isrdy);
    // Face markers turned into pictures by the main window (unchanged without one).
    static QString parse_Faces(const QString &text);
    // Program folder + "other/faces/" + name.
    static QString faces_Path(const QString &name);

private:
    static QString stageBlock(const QString &stageKey);
    // Gives the contest heading for slot 1 of both the winning and the losing notice, so a change
    // here shows in both.
    static QString grpHead(const QString &bgdate, const QString &period, const QString &chs, const QString &lev);
};

// ---- contest templates ------------------------------------------------------------------------------

template <class TCnt, class TGm>
QString TKZWebMsgUtil::getPsScrCntHtmlStr(const TCnt *c, const QList<TGm *> *g1, const QList<TGm *> *g2,
                                          const QList<TGm *> *g3)
{
    if (!c)
        return QString();
    // The heading's tags are spread over several pieces. The prefix added after the last fill
    // opens the bold text and the first font, slot 3 begins by closing that font, and slot 4 ends
    // the bold text. The dictionary text therefore has to hold slot 3 before slot 4, or the markup
    // no longer nests.
    QString h = tenroText(QStringLiteral("CNTWSG_PSCTST"));
    h = fill(h, 1, esc(c->qxcnt_bgdate));
    h = fill(h, 2, QStringLiteral("&nbsp;") + QString::number(c->qxcnt_Period) + QStringLiteral("&nbsp;"));
    h = fill(h, 3,
             QStringLiteral("</font>】&nbsp;&nbsp;【&nbsp;<font style=\"font-size:1.1em;color:#AA0000\">")
                 + c->qxcnt_chstypeshow + QStringLiteral("</font>&nbsp;】"));
    h = fill(h, 4,
             QStringLiteral("&nbsp;&nbsp;【&nbsp;<font style=\"font-size:1.1em;color:#AA0000\">") + c->qxcnt_levelshow
                 + QStringLiteral("</font>&nbsp;】</b>"));
    h = QStringLiteral("<b>【&nbsp;<font style=\"font-size:1.1em;color:#005AB5\">") + h;
    QString r = tableOpening() + fullRowStart() + h + QStringLiteral("</td></tr>");
    const QList<TGm *> *lists[3] = {g1, g2, g3};
    const char *keys[3] = {"QXGM_CNTSTAGE_1", "QXGM_CNTSTAGE_2", "QXGM_CNTSTAGE_3"};
    // Lists with 4, 2 and 0 games give two stage blocks; 4, 0 and 1 give only the first. With no
    // games at all the result is still a complete table that holds just the heading.
    for (int s = 0; s < 3; ++s) {
        // a later stage only when every earlier one has games
        if (!lists[s] || lists[s]->isEmpty())
            break;
        r += stageBlock(QLatin1String(keys[s]));
        for (const TGm *g : *lists[s])
            if (g)
                r += gameRow(g->qxgm_fstusnick, g->qxgm_fstusscore, g->qxgm_sctusnick, g->qxgm_sctusscore,
                             g->get_GmResult_WebStr());
    }
    return r + tableClosing();
}

// Returns bare rows without a table, so the caller must have one open. Each pair of teams gives a
// summary row, then the column header gmhdhtml and its games if it has some. A null list gives an
// empty string, and null pairs or games are skipped.
template <class TPair>
QString TKZWebMsgUtil::getGrpScrCntClrGmInfoHtml(const QString &gmhdhtml, const QList<TPair *> *gmlst)
{
    QString r;
    if (!gmlst)
        return r;
    // Both entities closed: the panes show a bare "&nbsp" as it stands.
    const auto team = [](const QString &nm, const QString &bch) {
        // Closes a td that it did not open: the caller writes the opening cell with its colspan
        // just before.
        return QStringLiteral("<font style=\"font-size:1.1em;color:#510002\"><b>") + esc(nm)
               + QStringLiteral("【&nbsp;") + esc(bch) + QStringLiteral("&nbsp;】</b></font></td>");
    };
    for (qsizetype i = 0; i < gmlst->size(); ++i) {
        const TPair *p = gmlst->at(i);
        if (!p)
            continue;
        // Two team cells of two columns each and one result cell fill the table's five columns.
        r += QStringLiteral("<tr align=\"center\"><td colspan=2>") + team(p->gpscrct_gpnm_1, p->gpscrct_gpbchnm_1)
             + QStringLiteral("<td colspan=2>") + team(p->gpscrct_gpnm_2, p->gpscrct_gpbchnm_2)
             + QStringLiteral("<td><font style=\"font-size:1.1em;color:#CE0005\"><b>") + p->get_GmResult_WebStr()
             + QStringLiteral("</b></font></td></tr>");
        if (p->gpscrct_cntlist && !p->gpscrct_cntlist->isEmpty()) {
            r += gmhdhtml;
            // The comparison uses the team id, not the order in the record. If the pair's first
            // team is 7 and a game's first player belongs to 9, the second player's name and score
            // are printed first, so each column stays with one team.
            for (const auto *g : *p->gpscrct_cntlist) {
                if (!g)
                    continue;
                // the first team's player always on the left
                if (g->qxgm_fstusgroup == p->gpscrct_gpid_1)
                    r += gameRow(g->qxgm_fstusnick, g->qxgm_fstusscore, g->qxgm_sctusnick, g->qxgm_sctusscore,
                                 g->get_GmResult_WebStr());
                else
                    r += gameRow(g->qxgm_sctusnick, g->qxgm_sctusscore, g->qxgm_fstusnick, g->qxgm_fstusscore,
                                 g->get_GmResult_WebStr());
            }
        }
        // A rule goes between pairs, not after the last: three pairs get rules after the first and
        // second, as tableClosing adds its own at the end.
        if (i < gmlst->size() - 1)
            r += ruleRow();
    }
    return r;
}

// Puts the heading and up to two stages into one table. The rows of each stage come from
// getGrpScrCntClrGmInfoHtml, which gets the column header so that it can repeat it under every
// pair that has games.
template <class TCnt, class TPair>
QString TKZWebMsgUtil::getGrpScrCntHtml(const TCnt *c, const QList<TPair *> *g1, const QList<TPair *> *g2)
{
    if (!c)
        return QString();
    // Here the opening tags stand before the dictionary text prior to filling. As in the personal
    // contest, slot 3 closes the font opened here and slot 4 closes the bold text, so the order of
    // the slots matters in this text too.
    QString h = QStringLiteral("<b>【&nbsp;<font style=\"font-size:1.1em;color:#AA0000\">")
                + tenroText(QStringLiteral("CNTWSG_GRPCTST"));
    h = fill(h, 1, esc(c->qxcnt_bgdate));
    h = fill(h, 2, QStringLiteral("&nbsp;") + QString::number(c->qxcnt_Period) + QStringLiteral("&nbsp;"));
    h = fill(h, 3,
             QStringLiteral("</font>】&nbsp;&nbsp;【&nbsp;<font style=\"font-size:1.1em;color:#005AB5\">")
                 + c->qxcnt_chstypeshow + QStringLiteral("</font>&nbsp;】"));
    h = fill(h, 4,
             QStringLiteral("&nbsp;&nbsp;【&nbsp;<font style=\"font-size:1.1em;color:#005AB5\">") + c->qxcnt_levelshow
                 + QStringLiteral("</font>&nbsp;】</b>"));
    QString r = tableOpening() + fullRowStart() + h + QStringLiteral("</td></tr>");
    // The second stage is tested inside the first, so pairs in g2 are not shown while g1 is null
    // or empty.
    if (g1 && !g1->isEmpty()) {
        // stageCaptionStart leaves the row, cell, font and bold text open; the literal after the
        // caption closes them before the rule row starts.
        r += stageCaptionStart() + tenroText(QStringLiteral("QXGM_CNTSTAGE_1"))
             + QStringLiteral("</b></font></td></tr>") + ruleRow() + getGrpScrCntClrGmInfoHtml(columnHeaderRow(), g1);
        if (g2 && !g2->isEmpty())
            r += stageCaptionStart() + tenroText(QStringLiteral("QXGM_CNTSTAGE_2"))
                 + QStringLiteral("</b></font></td></tr>") + ruleRow()
                 + getGrpScrCntClrGmInfoHtml(columnHeaderRow(), g2);
    }
    return r + tableClosing();
}

// Uses the same first two slots as the winning notice, heading and unit, and no reward slots.
template <class TCnt> QString TKZWebMsgUtil::getGrpScrCntLoseHtml(const TCnt *c, const QString &bchname)
{
    if (!c)
        return QString();
    QString t = tenroText(QStringLiteral("QXGM_GRPSRCTLOST"));
    t = fill(t, 1,
             grpHead(c->qxcnt_bgdate, QString::number(c->qxcnt_Period), c->qxcnt_chstypeshow, c->qxcnt_levelshow));
    t = fill(t, 2, unitPiece(bchname));
    return wrap180(spBlue11, t);
}

// Picks one of four dictionary texts by whether there is a money amount, a positive rwddmd, both
// or neither, and then fills the slots which that text has. The choice of the text and the later
// choice of the slots rest on the same two flags, so a change to one must be made in the other.
template <class TCnt>
QString TKZWebMsgUtil::getGrpScrCntWinHtml(const TCnt *c, const QString &bchname, const QString &bchseqstr,
                                           const QString &mnyct, const QString &mnytp, int32_t rwddmd)
{
    if (!c)
        return QString();
    // The amount must arrive as plain digits, since a grouped number such as "5,000" does not
    // parse. Whatever fails to parse becomes -1 and counts as no money, the same as "0"; grouping
    // is added only for display, by split.
    bool ok = false;
    qint64 amount = mnyct.toLongLong(&ok);
    if (!ok)
        amount = -1;
    const bool money = amount > 0, dmd = rwddmd > 0;
    QString t;
    if (money && dmd)
        t = tenroText(QStringLiteral("QXGM_GRPSRCTWIN_DMDCP"));
    else if (money)
        t = tenroText(QStringLiteral("QXGM_GRPSRCTWIN"));
    else if (dmd)
        t = tenroText(QStringLiteral("QXGM_GRPSRCTWIN_ODMD"));
    else
        t = tenroText(QStringLiteral("QXGM_GRPSRCTWIN_DMDCP_2"));
    // Slots 1 to 3 are common to all four texts: heading, unit and placing.
    t = fill(t, 1,
             grpHead(c->qxcnt_bgdate, QString::number(c->qxcnt_Period), c->qxcnt_chstypeshow, c->qxcnt_levelshow));
    t = fill(t, 2, unitPiece(bchname));
    t = fill(t, 3,
             QStringLiteral("&nbsp;<b><font style=\"font-size:1.1em;color:#ff0000\">") + esc(bchseqstr)
                 + QStringLiteral("</font></b>&nbsp;"));
    const auto red = [](const QString &v) {
        return QStringLiteral("<b><font color=\"#ff0000\">") + v + QStringLiteral("</font></b>");
    };
    // Slot numbers depend on the case. With mnyct "5000" and rwddmd 20, slots 4 and 5 take the
    // amount and its kind, 6 and 7 take 20 and its caption. With only one of the two rewards, that
    // one uses slots 4 and 5, and with neither nothing more is filled.
    if (money && dmd) {
        t = fill(t, 4, red(split(mnyct)));
        t = fill(t, 5, mnytp);
        t = fill(t, 6, red(QString::number(rwddmd)));
        t = fill(t, 7, tenroText(QStringLiteral("USIF_CLRIF_QXPTCAP")));
    } else if (money) {
        t = fill(t, 4, red(split(mnyct)));
        t = fill(t, 5, mnytp);
    } else if (dmd) {
        t = fill(t, 4, red(QString::number(rwddmd)));
        t = fill(t, 5, tenroText(QStringLiteral("USIF_CLRIF_QXPTCAP")));
    }
    return wrap180(spMaroon11, t);
}

// Builds a block with its own rule, div and span, so tableOpening and tableClosing play no part.
// The main contest's three texts are written even when empty, each through getMemoStrToHtmlStr,
// and the sub-contests follow inside the same span.
template <class TCnt> QString TKZWebMsgUtil::getJSCntHtmlStr(const TCnt *c, const QList<TCnt *> *allsub)
{
    if (!c)
        return QString();
    // HTML collapses ordinary spaces, so the indent is made of six non-breaking ones.
    const QString ind6 = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    QString r =
        QStringLiteral("<hr width=\"100%\"><div width=\"100%\" align=\"left\" style=\"line-height:180%\">"
                       "<span style=\"font-size:1.1em;color:#CE0005\">&nbsp;&nbsp;&nbsp;&nbsp;<b>【&nbsp;&nbsp;")
        + getMemoStrToHtmlStr(c->qxcnt_info) + QStringLiteral("&nbsp;&nbsp;】</b><br>") + ind6
        + QStringLiteral("<font color=\"#173706\">") + getMemoStrToHtmlStr(c->qxcnt_allinfo)
        + QStringLiteral("</font><br>") + ind6 + QStringLiteral("<font color=\"#0B006C\">")
        + getMemoStrToHtmlStr(c->qxcnt_stginfo) + QStringLiteral("</font>");
    // A null list just means no sub-contests. Of three subs where one has an empty qxcnt_allinfo,
    // two lines are added; each starts with its own line break, so none is left over at the end.
    if (allsub)
        for (const TCnt *s : *allsub)
            if (s && !s->qxcnt_allinfo.isEmpty())
                r += QStringLiteral("<br>") + ind6 + QStringLiteral("<b>【&nbsp;&nbsp;") + s->qxcnt_levelshow
                     + QStringLiteral("&nbsp;&nbsp;】</b><font color=\"#173706\">")
                     + getMemoStrToHtmlStr(s->qxcnt_allinfo) + QStringLiteral("</font>");
    return r + QStringLiteral("</span></div>");
}

// TClr stands first because it cannot be deduced: callers name it and leave TCnt to the argument.
// A contest without the qxcnt_IsCsmCnt flag gives an empty string, just like a null one.
template <class TClr, class TCnt> QString TKZWebMsgUtil::get_CsmCntHtmlStr(const TCnt *c)
{
    if (!c || !c->qxcnt_IsCsmCnt)
        return QString();
    const QString rule = QStringLiteral("<hr width=\"76%\" noshade=\"noshade\" style=\"height:1px;color:gray\" />");
    QString b = QStringLiteral("&nbsp;&nbsp;『 <font style=\"font-size:1.1em;color:#A60000\"><b>") + esc(c->qxcnt_name)
                + QStringLiteral("&nbsp;&nbsp;</b></font> 』<br><hr width=\"76%\" style=\"height:2px;color:green\" />"
                                 "&nbsp;&nbsp;【&nbsp;")
                + TClr::get_CsmCntTpStr(c->qxcnt_type) + QStringLiteral("&nbsp;】&nbsp;&nbsp;【&nbsp;")
                + get_ChessTypeCaption(c->qxcnt_chstype, false) + QStringLiteral("&nbsp;】&nbsp;&nbsp;&nbsp;&nbsp;")
                + tenroText(QStringLiteral("QXCSMCT_OWNUSER"))
                + QStringLiteral(" : &nbsp;【&nbsp;<font style=\"font-size:1.1em;color:#FF0000\"><b>")
                + esc(c->qxcnt_csm_ownusnick) + QStringLiteral("</b></font>&nbsp;】&nbsp;<br>");
    // A text of one character counts as none: "" and "-" are left out together with their rule,
    // while "ab" is shown. The main text after it has no such test.
    if (c->qxcnt_stginfo.size() > 1)
        b += rule + QStringLiteral("&nbsp;&nbsp;") + esc(c->qxcnt_stginfo) + QStringLiteral("<br>");
    b += rule + QStringLiteral("&nbsp;&nbsp;") + esc(c->qxcnt_allinfo) + QStringLiteral("<br>");
    return QStringLiteral("<br><div width=\"100%\" align=\"left\" style=\"line-height:180%;font-size:1.1em;\">") + b
           + QStringLiteral("</div>");
}
