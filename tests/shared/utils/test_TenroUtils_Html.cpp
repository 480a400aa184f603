/*
 * Pins down the HTML that the TTenroUtils builders return for chat lines, diagram lines and whole
 * pages, and the text form of stone and mark lists. The plain cases compare against literal
 * markup, put together from the shared pieces below, so a changed space or attribute in a builder
 * fails here. The hostile-input test works differently: it builds the same output twice, from
 * harmful and from harmless values, and compares the structure. Captions come from a FakeLangDic
 * that a test creates before it calls the builders.
 */
#include "CKZHanvoLogicDef.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroUtils.h"
#include "FakeLangDic.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Opens the block around a line. The expected texts have to supply the closing div themselves.
const QString kBlock = R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%">)";
const QString kBlue = R"(<span style="color:blue;font-isze:1.0em;">)";
// Closes the nickname link and the blue span together, then adds the separator before the message,
// so it fits only after an opened kBlue and link.
const QString kEnd = "</a></span>&nbsp;&gt;&nbsp;";

// Hostile values may add no tag, attribute or script call: the page holds as many "<", ">"
// and '"' as with harmless values, and every script call argument is made of safe characters.
void expectSameShape(const QString &hostile, const QString &benign)
{
    // These three characters are what markup is built from. A value that got through unescaped
    // would raise at least one count above that of the harmless page, while an escaped one leaves
    // them equal.
    for (QChar c : {QChar('<'), QChar('>'), QChar('"')})
        EXPECT_EQ(hostile.count(c), benign.count(c)) << c.toLatin1() << " in " << hostile.toStdString();
    // Group 1 is the function name and group 2 the argument between the quotes, which is why
    // captured(2) is read below.
    static const QRegularExpression call(R"re(set_(pm|scdg)\("([^"]*)"\))re");
    auto it = call.globalMatch(hostile);
    int calls = 0;
    while (it.hasNext()) {
        const QString arg = it.next().captured(2);
        ++calls;
        // The allowed set is letters, digits, percent sign, dot, underscore, tilde and hyphen,
        // which is what percent-encoded text consists of. A quote, bracket or space in an argument
        // fails.
        EXPECT_TRUE(QRegularExpression(R"(^[A-Za-z0-9%._~-]*$)").match(arg).hasMatch()) << arg.toStdString();
    }
    // The opening quote is part of the searched text, so the script's own definition, function
    // set_pm(pm), is not counted as a call. Equal numbers show that no call was added and none was
    // broken by a value.
    EXPECT_EQ(calls, benign.count("set_pm(\"") + benign.count("set_scdg(\""));
}
} // namespace

TEST(TenroUtilsHtml, Escaping)
{
    // Spaces become non-breaking ones and angle brackets become entities.
    EXPECT_EQ(TTenroUtils::get_HtmlTextFromMsgString("a <b> c"), "a&nbsp;&lt;b&gt;&nbsp;c");
    EXPECT_EQ(TTenroUtils::get_HtmlTextFromMsgString("x\ny&z"), "x<br>y&z");
    // Unlike the function above, the _New form leaves the line break as it is instead of turning
    // it into a br tag. The ampersand in the case above stays unescaped.
    EXPECT_EQ(TTenroUtils::get_HtmlTextFromMsgString_New("x\ny <"), "x\ny&nbsp;&lt;");
    EXPECT_EQ(TTenroUtils::esc_HtmlLinkArg("12345"), "12345");
    EXPECT_EQ(TTenroUtils::esc_HtmlText(QString::fromUtf8("棋手_1")), QString::fromUtf8("棋手_1"));
}

TEST(TenroUtilsHtml, ChatLinesForOrdinaryInput)
{
    // An empty grade leaves nothing between the nickname and the closing pieces, and the final
    // true has the message escaped.
    EXPECT_EQ(TTenroUtils::get_HtmlUsTextMsgString_New("7", "Ann", "", "hi there", false, "", true),
              kBlock + kBlue + R"(<a  style=cursor:hand onclick=set_pm("7")><u>Ann</u>)" + kEnd
                  + "hi&nbsp;there</div>");
    // The first flag wraps the message in red and bold. With the last flag false the message goes
    // out as markup, so its own b tag stands unescaped inside the added one. The image text is put
    // in front of the link unchanged.
    EXPECT_EQ(TTenroUtils::get_HtmlUsTextMsgString_New("7", "Ann", "5D", "<b>", true, "<img src=\"f.png\">", false),
              kBlock + kBlue + R"(<img src="f.png">&nbsp;<a  style=cursor:hand onclick=set_pm("7")><u>Ann</u>&nbsp;5D)"
                  + kEnd + R"(<span style="color:red;"><b><b></b></span></div>)");
    // The older form writes the grade in round brackets after two non-breaking spaces, where the
    // _New form uses one space and no brackets. False again means that the message is not escaped,
    // so its space stays plain.
    EXPECT_EQ(TTenroUtils::get_HtmlUsTextMsgString("7", "Ann", "3K", "a b", false),
              kBlock + kBlue + R"(<a  style=cursor:hand onclick=set_pm("7")><u>Ann</u>&nbsp;&nbsp;(3K))" + kEnd
                  + "a b</div>");
    EXPECT_EQ(TTenroUtils::get_HtmlUsTextMsgString_InGroup("7", "Ann", "<i>", true),
              kBlock + kBlue + R"(<a  style=cursor:hand onclick=set_pm("7")><u>Ann</u>)" + kEnd + "&lt;i&gt;</div>");
    // This line has no sender: the text follows an escaped arrow in a dark red span.
    EXPECT_EQ(TTenroUtils::get_HtmlTextMsgString("a b", true),
              kBlock + R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;a&nbsp;b</span></div>)");
}

TEST(TenroUtilsHtml, DiagramLines)
{
    FakeLangDic d;
    d.texts = {{"CAP_SCMDGM", "Dgm"}, {"CAP_CPGO", "Go"}};
    // With the last argument true the line shows neither the nickname nor a set_pm link, though
    // both id and nickname are passed. Only the note and the diagram link remain.
    EXPECT_EQ(TTenroUtils::get_HtmlUsScmDgmMsgString("D1", "7", "Ann", "1D", "my note", true),
              kBlock + R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;my&nbsp;note</span>)" + kBlue
                  + QString::fromUtf8(R"(<a  style=cursor:hand onclick=set_scdg("D1")> ( Dgm-D1 )</a></span></div>)"));
    EXPECT_EQ(TTenroUtils::get_HtmlUsScmDgmMsgString_New("D1", "7", "Ann", "", "n", "", false),
              kBlock + kBlue + R"(<a style=cursor:hand onclick=set_pm("7")><u>Ann</u>)" + kEnd + "n" + kBlue
                  + QString::fromUtf8(R"(<a  style=cursor:hand onclick=set_scdg("D1")> ( Dgm-D1 )</a></span></div>)"));
    // The game kind is shown by its caption: CHSTP_GO becomes Go through CAP_CPGO. This form also
    // writes a colon between caption and diagram id, where the two above use a hyphen.
    EXPECT_EQ(TTenroUtils::get_HtmlUsScmDgmMsgString_InHaGp("D1", "7", "Ann", "n", CHSTP_GO),
              kBlock + kBlue + R"(<a  style=cursor:hand onclick=set_pm("7")><u>Ann</u>)" + kEnd + "n" + kBlue
                  + QString::fromUtf8(
                      R"(<a  style=cursor:hand onclick=set_scdg("D1")>  ( Dgm : D1 )【 * Go * 】</a></span></div>)"));
}

TEST(TenroUtilsHtml, UserValuesNeverBecomeMarkup)
{
    // No captions are set. Both sides of each comparison use the same dictionary, so whatever it
    // returns for an unknown key cannot make them differ.
    FakeLangDic d;
    struct Values
    {
        QString nick, id, note, dgm;
    };
    // In field order: a nickname that is a tag with an attribute, an id that tries to close the
    // quoted call argument and add a second handler, a note that is a script element, and a
    // diagram id that closes both argument and tag.
    const Values bad{R"(<img src=x onerror=alert(1)>")", R"(1") onclick=set_pm("9)", "<script>x</script>",
                     R"(D")><script>x</script>)"};
    const Values good{"Ann", "1", "note", "D"};
    // Builds the lines in a fixed order, so that entry i of the hostile list pairs with entry i of
    // the harmless one. The text builders get true for their escaping flag, since with false they
    // pass the message through as markup.
    auto lines = [](const Values &v) {
        return QStringList{
            TTenroUtils::get_HtmlUsTextMsgString(v.id, v.nick, "1D", v.note, true),
            TTenroUtils::get_HtmlUsTextMsgString_InGroup(v.id, v.nick, v.note, true),
            TTenroUtils::get_HtmlUsTextMsgString_New(v.id, v.nick, "1D", v.note, true, "", true),
            TTenroUtils::get_HtmlUsScmDgmMsgString(v.dgm, v.id, v.nick, "1D", v.note, false),
            TTenroUtils::get_HtmlUsScmDgmMsgString_New(v.dgm, v.id, v.nick, "1D", v.note, "", false),
            TTenroUtils::get_HtmlUsScmDgmMsgString_InHaGp(v.dgm, v.id, v.nick, v.note, CHSTP_GO),
            TTenroUtils::get_HtmlUsScmDgmMsgString_InHall(v.dgm, v.id, v.nick, v.note, CHSTP_GO, "1D", ""),
            TTenroUtils::get_HtmlBocVYDgmShow(1, v.dgm, v.note),
        };
    };
    const QStringList hostile = lines(bad), benign = lines(good);
    for (int i = 0; i < hostile.size(); ++i)
        expectSameShape(hostile[i], benign[i]);

    auto bocPage = [](const Values &v) {
        TKZHanvoSmcDgm a;
        a.sdgm_id = v.dgm;
        // The entry needs diagram data as well as an id to be shown with a link, as the page test
        // below does it; the link puts the hostile id into a call argument.
        a.sdgm_qpinfo = "data";
        a.sdgm_note = v.note;
        const QList<TKZHanvoSmcDgm *> list{&a};
        return TTenroUtils::get_HtmlPageString_Boc(CHSTP_GO, 0, &list, false);
    };
    expectSameShape(bocPage(bad), bocPage(good));

    // A local type is enough because the function is a template that needs just these two member
    // names.
    struct V
    {
        QString vary_id, vary_text;
    };
    const QList<V> vBad{{bad.id, bad.note}}, vGood{{good.id, good.note}};
    expectSameShape(TTenroUtils::get_HtmlTextFromGMVaryInfo(QString("Var"), &vBad),
                    TTenroUtils::get_HtmlTextFromGMVaryInfo(QString("Var"), &vGood));
}

TEST(TenroUtilsHtml, PageSkeletons)
{
    FakeLangDic d;
    // The placeholder %1% stands for the step number, which the page sets in a coloured font
    // between non-breaking spaces.
    d.texts = {{"CAP_SCMDGM", "Dgm"}, {"BOC_VYDGMNTCAP_CC", "step %1% cc"}, {"BOC_VYIPTERROR", "bad"}};
    const QString page = TTenroUtils::get_HtmlPageString();
    EXPECT_TRUE(page.startsWith(
        R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8" /><style type="text/css">.rwdacol{)"));
    EXPECT_TRUE(page.contains(
        R"(</style></head><body width=100% bgcolor=#f8f8f8 align=left clientTop=0 clientLeft=0 style="{margin:3;line-height:170%;overflow:auto;font-size:12px;border:0;padding:0}"><form name="myform" id="myform"><input type="hidden" id="auto_scroll" onclick=to_scroll()>)"));
    EXPECT_TRUE(page.contains(
        R"(<input type="hidden" id="rqct_plg"><input type="hidden"  id="rqct_plgevent"></form></body><script>)"));
    EXPECT_TRUE(page.endsWith("</script></html>"));
    // The last two entries are limits on sz rather than functions, so the second half of the
    // condition, a plain search, is what finds them.
    for (const char *f : {"set_pm(pm)", "set_scdg(pm)", "set_cmrm(pm)", "set_ct_plg(pm)", "to_scroll()", "incFontSz()",
                          "decFontSz()", "dftFontSz()", "if(sz>20)return;", "if(sz<10)return;"})
        EXPECT_TRUE(page.contains(QString("function ") + f) || page.contains(f)) << f;

    // The broadcast page with nothing in it is the bare skeleton without the contest channel.
    const QString bare = TTenroUtils::get_HtmlPageString_Boc(CHSTP_GO, 0, nullptr, false);
    // Step 0, a null list and a false flag add nothing: the form's end is directly followed by the
    // body's end.
    EXPECT_TRUE(bare.contains(R"(id="hd_cmrmevent"></form></body><script>function set_pm)"));
    EXPECT_FALSE(bare.contains("rqct_plg"));
    EXPECT_FALSE(bare.contains("set_ct_plg"));

    TKZHanvoSmcDgm withData, plain;
    withData.sdgm_id = "9";
    withData.sdgm_qpinfo = "x";
    withData.sdgm_note = "A";
    plain.sdgm_note = "B";
    // The entry without data comes first on purpose. The link of the second one reads Dgm-2, so
    // the number is the position in the list counted from 1, not a count of links.
    const QList<TKZHanvoSmcDgm *> list{&plain, &withData};
    const QString full = TTenroUtils::get_HtmlPageString_Boc(CHSTP_CCHS, 12, &list, true);
    EXPECT_TRUE(full.contains(
        R"(</form><div width="100%" align="left" style="font-size:1.0em;line-height:170%"><span style="color:#0000ff"><b>step &nbsp;<font color="#800000">12</font>&nbsp; cc</b></span></div>)"));
    // An entry with no data is just its note in a block. One with data gets an outer block that
    // holds the note's block and then the link.
    EXPECT_TRUE(full.contains(
        kBlock + "B</div>" + kBlock + kBlock + "A</div>" + kBlue
        + QString::fromUtf8(R"(<a  style=cursor:hand onclick=set_scdg("9")><b> 【 Dgm-2 】</b></a></span></div>)")));
    // The final true adds this error line, whose text is the BOC_VYIPTERROR caption.
    EXPECT_TRUE(full.contains(
        R"(<span style="font-size:1.0em;color:red">&nbsp; &gt;&nbsp; </span><span style="font-size:1.0em;color:blue">bad</span></div></body>)"));

    struct V
    {
        QString vary_id, vary_text;
    };
    const QString head = TTenroUtils::get_HtmlPageBocRMHeadString(),
                  tail = TTenroUtils::get_HtmlPageBocRMBottomString();
    EXPECT_EQ(TTenroUtils::get_HtmlTextFromGMVaryInfo(QString("Var"), static_cast<const QList<V> *>(nullptr)),
              head + tail);
    // One entry has text but no id, the other an id but no text: the first yields a text cell, the
    // second a link captioned with its position, Var-2.
    const QList<V> vs{{"", "only text"}, {"v2", ""}};
    const QString vary = TTenroUtils::get_HtmlTextFromGMVaryInfo(QString("Var"), &vs);
    EXPECT_TRUE(vary.contains(R"(<font size="2">only&nbsp;text </font></td></tr></table></td></tr></table>)"));
    EXPECT_TRUE(vary.contains(
        R"(<font color=blue><a  style=cursor:hand onclick=set_pm("v2")>Var-2</a></td></tr></table></td></tr></table></body><script>)"));
    EXPECT_TRUE(head.contains("line-height:150%") && head.contains("<form name='myform'>"));
}

TEST(TenroUtilsHtml, SystemTexts)
{
    EXPECT_EQ(TTenroUtils::get_HtmlSystemInfoClipStr("t", "red", true),
              R"(<span style="font-size:1.0em;line-height:240%;color:red"><b>t</b></span>)");
    EXPECT_EQ(
        TTenroUtils::get_HtmlSystemInfoString("t", "#00f"),
        R"(<div width="100%" align="left" style="line-height:240%"><span style="font-size:1.0em;color:#00f">t</span></div>)");
    EXPECT_EQ(
        TTenroUtils::get_HtmlSplitLineStr(),
        QString::fromUtf8(
            R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%"><span style="font-size:1.0em;color:red"> ※※※※※※※※  </span></div>)"));
    EXPECT_EQ(TTenroUtils::get_HtmlOnlyIMGString("a.png", false),
              R"(<img src="a.png" border="1" style="vertical-align:middle">)");
}

TEST(TenroUtilsHtml, StoneAndMarkListTexts)
{
    struct Stone
    {
        int pos_x = 0, pos_y = 0, st_color = 0;
        // Declaring the three-argument constructor suppresses the implicit default one, so it is
        // asked for explicitly.
        Stone() = default;
        Stone(int x, int y, int c) : pos_x(x), pos_y(y), st_color(c) { }
    };
    struct Mark
    {
        int x = 0, y = 0;
        QChar adchr;
    };
    Stone s1(3, 4, 1), s2(10, 0, 2);
    const QList<Stone *> ptrs{&s1, &s2};
    // Each stone is written as x,y,colour and closed by a semicolon, the last one too. Lists of
    // pointers and lists of values are both accepted, and a null list gives an empty text.
    EXPECT_EQ(TTenroUtils::to_getStringByStoneList(&ptrs), "3,4,1;10,0,2;");
    EXPECT_EQ(TTenroUtils::to_getStringByStoneList(static_cast<const QList<Stone> *>(nullptr)), "");
    const QList<Mark> marks{{1, 2, 'A'}};
    EXPECT_EQ(TTenroUtils::to_getStringByMarkList(&marks), "1,2,A;");

    QList<Stone> back;
    // Parts without exactly three fields are skipped: "bad" has one and "1,2,3,4" has four. The
    // two good stones still make the call succeed.
    EXPECT_TRUE(TTenroUtils::to_getStoneListByString("3,4,1;bad;10,0,2;1,2,3,4;", back));
    // An assert rather than an expect, because indexing a shorter list below would be invalid.
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].pos_x, 10);
    EXPECT_EQ(back[1].st_color, 2);
    // The middle field is no number, so nothing is read. The list still held two stones from the
    // call before and must come back empty.
    EXPECT_FALSE(TTenroUtils::to_getStoneListByString("3,x,1;", back));
    EXPECT_TRUE(back.isEmpty());
    QList<Mark> mk;
    // A longer mark is cut to its first character, so AB gives A. The second part has an empty
    // mark and is dropped, which leaves one entry.
    EXPECT_TRUE(TTenroUtils::to_getMarkListByString("1,2,AB;3,3,;", mk));
    ASSERT_EQ(mk.size(), 1);
    EXPECT_EQ(mk[0].adchr, QChar('A'));
}
