/*
 * Checks the HTML fragments that the message builders produce for notices, room links, rewards and
 * contest tables. A marker dictionary replaces the real texts with short letters and bracketed
 * places, so an expected string shows both which key was chosen and which value landed in which
 * place. TMarkEnv installs that dictionary in the shared context and has to exist before a builder
 * is called. The contest builders are templates, so plain structs with the same field names stand
 * in for the contest, game and pairing types.
 */
#include "CKZWebMsgUtil.h"
#include "DlgTestEnv.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Dictionary texts that show where each value went.
class TMarkDic : public ILangDic
{
public:
    QString get_String(const QString &key) const override
    {
        // The letter before the bracket identifies the key and the bars separate the places.
        // Swapped arguments therefore show up: "R[%1%|%2%]" filled the wrong way round gives a
        // different string.
        static const QHash<QString, QString> t = {
            {"CNTWSG_RGSANYCNT_NT", "R[%1%|%2%]"},
            {"CNTWSG_RGSANYCNT", "D[%1%|%2%|%3%|%4%]"},
            {"CNTWSG_CNLSCRCNT", "C[%1%|%2%|%3%]"},
            {"CNTWSG_APPSCRCNTOK", "P[%1%|%2%|%3%]"},
            {"QXCNT_MSG_PSSCRREGCUNT", "N[%1%|%2%]"},
            {"QXCNT_MSG_SCRREGUSFULL", "FULL"},
            {"QXCNT_MSG_GPSCRREGCUNT", "G[%1%|%2%]"},
            {"CNTWSG_APPGRPSCRCNTOK", "U[%1%|%2%|%3%|%4%|%5%]"},
            {"QXCNT_USSCOR_CHGNOW", "S[%1%|%2%]"},
            {"CAP_CPGO", "GO"},
            {"QXGMMSG_GMWINRWD", "W[%1%]"},
            {"QXGMMSG_GMOTHRWD", "O[%1%]"},
            {"SMAIL_RWD_COP", "cop%1%"},
            {"SMAIL_RWD_DMD", "dmd%1%"},
            {"GAME_RDYSYSTP_CTP", "RDY[%1%]"},
            {"GAME_CLDSYSTP", "CNL[%1%]"},
            {"CNTWSG_GRPCTST", "H[%1%|%2%|%3%|%4%]"},
            {"QXGM_GRPSRCTWIN", "WIN"},
            {"QXGM_GRPSRCTWIN_ODMD", "ODMD[%4%|%5%]"},
            {"QXGM_GRPSRCTWIN_DMDCP", "BOTH"},
            {"QXGM_GRPSRCTWIN_DMDCP_2", "NONE[%1%|%2%|%3%]"},
            {"USIF_CLRIF_QXPTCAP", "DMD"},
            {"CNTWSG_PSCTST", "PS[%1%|%2%]"},
            {"QXGM_CNTSTAGE_1", "ST1"},
            {"QXCNT_MSG_PSJSCHPWEB1", "ONE[%1%|%2%|%3%]"},
            {"QXCNT_MSG_PSJSCHPWEB2", "TWO"},
            {"QXGM_WINNAME_1", "CHAMP"},
        };
        // A key outside the table gives an empty string, so a builder that asks for an unexpected
        // key loses that part of its text and the comparison fails.
        return t.value(key);
    }
};

struct TMarkEnv
{
    TDlgEnvGuard env;
    TMarkDic dic;
    // The environment guard is a member and so is already built when this body runs. The context
    // then points at a dictionary that lives only as long as this object, so each test keeps its
    // TMarkEnv in scope while it calls the builders.
    TMarkEnv() { tenroCtx().LANG_DIC = &dic; }
};

// The shared wrappers of the notices: a block with its line height, then a span with size and
// colour. END closes both, so an expected string is W180, one span, the text and END.
const QString W180 = "<div width=\"100%\" align=\"left\" style=\"line-height:180%\">";
const QString RED10 = "<span style=\"font-size:1.0em;color:#AA0000\">";
const QString MAROON11 = "<span style=\"font-size:1.1em;color:#800000\">";
const QString END = "</span></div>";

struct TFakeGm
{
    // The order of the fields matters, because the contest test fills this struct by position:
    // both nicknames, both scores, then the first player's group.
    QString qxgm_fstusnick, qxgm_sctusnick;
    int qxgm_fstusscore = 0, qxgm_sctusscore = 0, qxgm_fstusgroup = 0;
    QString get_GmResult_WebStr() const { return "RES"; }
};
struct TFakePair
{
    int gpscrct_gpid_1 = 1;
    QString gpscrct_gpnm_1 = "A", gpscrct_gpbchnm_1 = "a", gpscrct_gpnm_2 = "B", gpscrct_gpbchnm_2 = "b";
    // Null stands for a pairing that has no games yet.
    QList<TFakeGm *> *gpscrct_cntlist = nullptr;
    QString get_GmResult_WebStr() const { return "2:1"; }
};
struct TFakeCnt
{
    QString qxcnt_bgdate = "2026-03-01", qxcnt_chstypeshow, qxcnt_levelshow, qxcnt_info, qxcnt_allinfo, qxcnt_stginfo;
    int qxcnt_Period = 3;
};
} // namespace

TEST(WebMsgUtil, RegistrationAndMoneyNotices)
{
    TMarkEnv e;
    using U = TKZWebMsgUtil;
    // The last two numbers of getPtpScrCntHtmlStr are the registered count and the limit. With 0
    // of 8 no count is shown, with 3 of 8 the text names 3 and the remaining 8 - 3 = 5, and with 9
    // of 8 it says FULL instead of a negative remainder.
    const struct
    {
        QString got, want;
    } cases[] = {
        {U::getCntRgsHtmlStr_Nt("围棋", "积分赛"), W180 + RED10 + "R[<b>&nbsp;积分赛&nbsp;</b>|围棋]" + END},
        // the double-score amounts stay as given, the score-contest amounts are split
        {U::getPtpDBScrCntHtmlStr("GO", "X", "1234567", "金"),
         W180 + RED10
             + "D[<b>&nbsp;GO&nbsp;</b>|<b>&nbsp;X&nbsp;</b>|&nbsp;<b><font color=\"#ff0000\">1234567</font></b>&nbsp;|金]"
             + END},
        {U::getCancelScrCntHtmlStr("GO", "1234567", "金"),
         W180
             + "<span style=\"font-size:1.0em;color:#174893\">C[<b>&nbsp;GO&nbsp;</b>|&nbsp;<b><font color=\"#ff0000\">1,234,567</font></b>&nbsp;|金]"
             + END},
        {U::getPtpScrCntHtmlStr("GO", "500", "铜", 0, 8),
         W180 + RED10 + "P[<b>&nbsp;GO&nbsp;</b>|&nbsp;<b><font color=\"#ff0000\">500</font></b>&nbsp;|铜]" + END},
        {U::getPtpScrCntHtmlStr("GO", "500", "铜", 3, 8),
         W180 + RED10
             + "P[<b>&nbsp;GO&nbsp;</b>|&nbsp;<b><font color=\"#ff0000\">500</font></b>&nbsp;|铜]"
               "N[【&nbsp;<b><font color=\"#7a1010\">3</font></b>&nbsp;】|【&nbsp;<b><font color=\"#7a1010\">5</font></b>&nbsp;】]"
             + END},
        {U::getPtpScrCntHtmlStr("GO", "500", "铜", 9, 8),
         W180 + RED10
             + "P[<b>&nbsp;GO&nbsp;</b>|&nbsp;<b><font color=\"#ff0000\">500</font></b>&nbsp;|铜]"
               "【&nbsp;<b><font color=\"#7a1010\">FULL</font></b>&nbsp;】"
             + END},
        {U::getGrpScrCntAppOkHtml("一队", "GO", "100", "银", {}, 0, 4),
         W180 + MAROON11
             + "U[&nbsp;<font style=\"color:#AA0000\"><b>一队</b></font>&nbsp;|&nbsp;<b>GO</b>&nbsp;|"
               "&nbsp;<b><font color=\"#ff0000\">100</font></b>&nbsp;|银|]<br><b>&nbsp;<font color=\"#7a1010\">FULL</font>&nbsp;</b>"
             + END},
        {U::get_UsNowScrChg(0, 1850), W180 + MAROON11
                                          + "S[【&nbsp;<font style=\"color:#AA0000\"><b> GO</b></font>&nbsp;】|"
                                            "<b><font style=\"font-size:1.2em;color:#ff0000\">1850</font></b>]"
                                          + END},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(WebMsgUtil, UserTextIsEscaped)
{
    TMarkEnv e;
    const QString evil = "<script>x</script>";
    // Both the group name and a member's name carry markup here, since each is typed by users. The
    // count 1 of 3 also gives the pair 1 and 2 checked below.
    const QString s = TKZWebMsgUtil::getGrpScrCntAppOkHtml(evil, "GO", "1", "银", {"a<b", "c"}, 1, 3);
    EXPECT_FALSE(s.contains("<script>"));
    EXPECT_TRUE(s.contains("&lt;script&gt;x&lt;/script&gt;"));
    EXPECT_TRUE(s.contains("<b>a&lt;b</b>"));
    EXPECT_TRUE(s.contains(
        "G[【&nbsp;<font color=\"#7a1010\"><b>1</font></b>&nbsp;】|【&nbsp;<font color=\"#7a1010\"><b>2</font></b>&nbsp;】]"));
    // a room link line: the chat text cannot break the link
    const QString link = TKZWebMsgUtil::get_CmInRmWebMsg(12, "a<b>\")x");
    // Only the angle brackets are escaped. The quote and the parenthesis can stay, because the
    // chat text sits between the tags while the onclick argument holds nothing but the room
    // number.
    EXPECT_EQ(
        link,
        "<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\">"
        "<span style=\"color:blue;font-size:1.0em;\"><span style=\"font-size:1.1em;\"><b>&nbsp;&gt;&nbsp;</b></span>"
        "<a  class=\"cirmcol\" onclick=set_cmrm(\"12\")>a&lt;b&gt;\")x</a></span></div>");
    // The kinds of room link differ in their CSS class but share the set_cmrm call, so one click
    // channel serves them all.
    EXPECT_TRUE(TKZWebMsgUtil::get_LotRmResultWebMsg(3, "x").contains("<a class=\"lotacol\" onclick=set_cmrm(\"3\")>"));
    // A line break in the text has to become a br tag, as HTML would otherwise fold it into a
    // space.
    EXPECT_TRUE(TKZWebMsgUtil::get_RwdRmOpenWebMsg(3, "a\nb").contains(
        "<a  class=\"rwdacol\" onclick=set_cmrm(\"3\")>a<br>b</a>"));
    // a room notice written by its owner
    EXPECT_EQ(
        TKZWebMsgUtil::get_RmNtWebMsg("欢迎<i>", "/p/n.gif"),
        "<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:200%\">"
        "<span style=\"font-size:1.1em;color:blue;line-height:150%;vertical-align:text-bottom\"><b>"
        "<img src=\"/p/n.gif\" border=\"0\">&nbsp;&nbsp;欢迎&lt;i&gt;</b></span><hr width=\"96%\" align=\"center\"></div>");
    EXPECT_TRUE(TKZWebMsgUtil::get_GmRstNtWebMsg("黑胜").contains("<img src=\"/opt/tenro/other/faces/gmnt_3.gif\""));
    // Text made of white space alone counts as empty and does not turn into a row of breaks and
    // hard spaces.
    EXPECT_EQ(TKZWebMsgUtil::getMemoStrToHtmlStr("  \n\t "), QString());
    // Spaces become hard spaces so that runs of them survive in HTML, and the escaping does not
    // touch the tags inserted for the line breaks.
    EXPECT_EQ(TKZWebMsgUtil::getMemoStrToHtmlStr("a b\nc<d"), "a&nbsp;b<br>c&lt;d");
}

TEST(WebMsgUtil, GameRewardAndReadyLines)
{
    TMarkEnv e;
    const QString head =
        "<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\">"
        "<span style=\"color:red;font-size:1.0em;\"><span style=\"font-size:1.1em;\"><b>&nbsp;&gt;&nbsp;</b></span><b>";
    const QString pre = "<span style=\"font-size:1.1em;\"><b>&nbsp;", post = "&nbsp;</b></span>";
    // With both amounts at zero there is nothing to announce, so the result is empty rather than a
    // line with a blank reward.
    EXPECT_EQ(TKZWebMsgUtil::get_NmGmRwdWebMsg(1, 1, 0, 0), QString());
    // Equal first and second arguments select the W text, different ones the O text in the next
    // check. A zero amount is left out, so only "dmd5" remains.
    EXPECT_EQ(TKZWebMsgUtil::get_NmGmRwdWebMsg(1, 1, 0, 5), head + "W[" + pre + "dmd5" + post + "]</b></span></div>");
    // With both amounts present they are joined by " , ", and 12000 is written with a thousands
    // separator.
    EXPECT_EQ(TKZWebMsgUtil::get_NmGmRwdWebMsg(1, 2, 12000, 5),
              head + "O[" + pre + "cop12,000 , dmd5" + post + "]</b></span></div>");
    // The flag picks the ready text in red. The cancel line below uses another colour and, having
    // no name to show, leaves its bold part empty.
    EXPECT_EQ(TKZWebMsgUtil::get_GmRdyOrCnlSysInfo("赛", true),
              W180 + RED10 + "RDY[<span style=\"font-size:1.1em;\"><b>赛</b></span>]" + END);
    EXPECT_EQ(TKZWebMsgUtil::get_GmCnlRdySysInfo(),
              W180
                  + "<span style=\"font-size:1.0em;color:#174893\">CNL[<span style=\"font-size:1.1em;\"><b></b></span>]"
                  + END);
}

TEST(WebMsgUtil, ContestTables)
{
    TMarkEnv e;
    TFakeCnt c;
    // The first player belongs to group 2, while the pairing below has group 1 as its first team.
    // This mismatch is what forces the row to be turned round.
    TFakeGm g{"张三", "李四", 10, 20, 2};
    QList<TFakeGm *> one{&g}, none;
    // a later stage is shown only when every earlier one is
    const QString empty = TKZWebMsgUtil::getPsScrCntHtmlStr<TFakeCnt, TFakeGm>(&c, &none, &one, &one);
    // The first list is empty, so the two filled lists after it must not appear either. The table
    // still has to be closed, or the rest of the pane would end up inside it.
    EXPECT_FALSE(empty.contains("ST1"));
    EXPECT_FALSE(empty.contains("张三"));
    EXPECT_TRUE(empty.endsWith(TKZWebMsgUtil::tableClosing()));
    // The missing second list also hides the third. Both filled lists hold the same game, so a
    // count of one proves that only the first was shown.
    const QString full = TKZWebMsgUtil::getPsScrCntHtmlStr<TFakeCnt, TFakeGm>(&c, &one, nullptr, &one);
    EXPECT_EQ(full.count("<td>张三</td>"), 1);
    // the first team's player is always on the left
    TFakePair p;
    QList<TFakeGm *> games{&g};
    p.gpscrct_cntlist = &games;
    TFakePair bare;
    QList<TFakePair *> pairs{&p, &bare};
    const QString rows = TKZWebMsgUtil::getGrpScrCntClrGmInfoHtml<TFakePair>("HDR", &pairs);
    // The stored order is 10 to 20, but the row reads 20 to 10: names and scores have to be
    // swapped together, or a player would be shown with the opponent's score.
    EXPECT_TRUE(rows.contains(TKZWebMsgUtil::gameRow("李四", 20, "张三", 10, "RES")));
    EXPECT_EQ(rows.count("HDR"), 1) << "a pairing without games has no header row";
    EXPECT_EQ(rows.count(TKZWebMsgUtil::ruleRow()), 1);
    // key choice of a unit's win
    const QString dmdOnly = TKZWebMsgUtil::getGrpScrCntWinHtml(&c, "队", "1", "abc", "金", 5);
    EXPECT_TRUE(dmdOnly.contains("ODMD[<b><font color=\"#ff0000\">5</font></b>|DMD]"));
    // With "0" and 0 nothing was won, which selects the NONE text. Its first place holds the
    // contest line, where the fields left blank in the fake show as two empty places.
    EXPECT_TRUE(TKZWebMsgUtil::getGrpScrCntWinHtml(&c, "队", "2", "0", "金", 0).contains("NONE[H[2026-03-01|3||]|"));
    // No contest gives an empty string. The type has to be named here because it cannot be deduced
    // from nullptr.
    EXPECT_EQ(TKZWebMsgUtil::getGrpScrCntWinHtml<TFakeCnt>(nullptr, "队", "1", "5", "金", 1), QString());
    // the runner-up is shown only with both id and nickname
    EXPECT_TRUE(
        TKZWebMsgUtil::get_PSJSLastGmOverChpIf("赛", "1", "甲", "2", "").contains("ONE[&nbsp;&nbsp;<b>赛</b>|"));
    // Same call as above, but now the second nickname is filled in, and that alone switches from
    // the ONE text to the TWO text.
    EXPECT_TRUE(TKZWebMsgUtil::get_PSJSLastGmOverChpIf("赛", "1", "甲", "2", "乙").contains("TWO"));
    // Every colour is one the panes can show: a hex colour without "#" is ignored there.
    const QRegularExpression noHash(QStringLiteral("color(=\\\"|:)[0-9A-Fa-f]{6}"));
    for (const QString &html : {full, rows, dmdOnly, TKZWebMsgUtil::get_PSJSLastGmOverChpIf("赛", "1", "甲", "2", "乙"),
                                TKZWebMsgUtil::getJSCntHtmlStr<TFakeCnt>(&c, nullptr)})
        EXPECT_FALSE(noHash.match(html).hasMatch()) << html.toStdString();
}
