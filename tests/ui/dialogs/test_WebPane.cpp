/*
 * Drives the web pane, which shows message fragments in a QTextBrowser and turns the script calls
 * in them into links. A fragment goes in through add_WebShowMsg, its onclick calls become tenro
 * addresses, and a click on one is parsed back into a channel and a value and passed to the main
 * window. The environment guard's fake main window records these calls, so the tests compare plain
 * lists. Room links work only while the room hook is set, and clearing the pane drops the hook
 * unless it was kept.
 */
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTextContrast.h"
#include "DlgTestEnv.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Every link address of the pane, in order.
QStringList hrefs(const QTextBrowser &b)
{
    QStringList out;
    // Qt splits a link into several fragments when its formatting changes inside the text, so an
    // address already listed is skipped. A link that occurs twice is therefore listed once.
    for (QTextBlock bl = b.document()->begin(); bl.isValid(); bl = bl.next())
        for (auto it = bl.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor() && !out.contains(it.fragment().charFormat().anchorHref()))
                out << it.fragment().charFormat().anchorHref();
    return out;
}

struct TPane
{
    // The order of the members matters. The guard comes first so that the context is ready for the
    // widgets, and the pane comes last so that it is destroyed while its browser and owner still
    // live. The browser is deleted by its owner.
    TDlgEnvGuard env;
    QWidget owner;
    QTextBrowser *browser = new QTextBrowser(&owner);
    TKZWebBSUtil pane{&owner, browser};
    TPane()
    {
        owner.resize(300, 200);
        browser->resize(300, 200);
        owner.show();
    }
    // Sends the browser's signal directly, so a test can also try addresses that no link on the
    // page has.
    void click(const QString &href) { emit browser->anchorClicked(QUrl(href)); }
};
} // namespace

TEST(WebPane, AppendsAtTheEndScrollsAndIgnoresEmpty)
{
    TPane p;
    p.pane.add_WebShowMsg(QString());
    EXPECT_TRUE(p.browser->toPlainText().isEmpty());
    for (int i = 0; i < 60; ++i)
        p.pane.add_WebShowMsg(TTenroUtils::get_HtmlTextMsgString(QStringLiteral("第%1行").arg(i), true));
    EXPECT_TRUE(p.browser->toPlainText().trimmed().endsWith(QStringLiteral("第59行")));
    EXPECT_TRUE(p.browser->toPlainText().contains(QStringLiteral("第0行")));
    QScrollBar *sb = p.browser->verticalScrollBar();
    // There must be something to scroll, otherwise the next check would hold trivially with 0
    // equal to 0.
    EXPECT_GT(sb->maximum(), 0);
    EXPECT_EQ(sb->value(), sb->maximum());
}

TEST(WebPane, WithoutABrowserFragmentsAreDropped)
{
    TDlgEnvGuard env;
    QWidget owner;
    TKZWebBSUtil pane(&owner, nullptr);
    pane.add_WebShowMsg(QStringLiteral("<div>x</div>"));
    pane.inc_WbFtSize();
    pane.clr_AllWBInfo();
    // The missing browser only affects the display. A link is still passed on, and this channel
    // needs no hook.
    pane.do_LinkClicked(QUrl(QStringLiteral("tenro://set_pm/1")));
    EXPECT_EQ(env.mainWnd.calls, QStringList{"user:1"});
}

TEST(WebPane, FontFamilyFollowsTheSetting)
{
    TPane p;
    TTENROSettingInfoDic st(QStringLiteral("/nonexistent/"), false);
    tenroCtx().SETTING_DIC = &st;
    tenroUi().SFT_NORM.setFamily(QStringLiteral("WenQuanYi Micro Hei"));
    st.INFO_USER_IsWebFontEqPrgFont = true;
    p.pane.reset_WebFont();
    EXPECT_EQ(p.browser->document()->defaultFont().family(), QStringLiteral("WenQuanYi Micro Hei"));
    st.INFO_USER_IsWebFontEqPrgFont = false;
    p.pane.reset_WebFont();
    // With the setting off the document goes back to the browser's own family, and the pixel size
    // is not disturbed by the change of font.
    EXPECT_EQ(p.browser->document()->defaultFont().family(), p.browser->font().family());
    EXPECT_EQ(p.browser->document()->defaultFont().pixelSize(), 12);
}

TEST(WebPane, KeepsOnlyTheRecentLines)
{
    TPane p;
    // Fifty lines more than the limit, so the first ones must have been dropped while the last,
    // numbered WEB_MAX_LINES + 49, is kept.
    for (int i = 0; i < TKZWebBSUtil::WEB_MAX_LINES + 50; ++i)
        p.pane.add_WebShowMsg(QStringLiteral("<div>line %1</div>").arg(i));
    EXPECT_LE(p.browser->document()->blockCount(), TKZWebBSUtil::WEB_MAX_LINES);
    const QString text = p.browser->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("line 0\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("line %1").arg(TKZWebBSUtil::WEB_MAX_LINES + 49)));
}

TEST(WebPane, FontSizesStopAtTheirLimits)
{
    TPane p;
    EXPECT_EQ(p.pane.ft_Size(), 12);
    for (int i = 0; i < 20; ++i)
        p.pane.MnWBFontOpe_IncSz->trigger();
    // Twenty steps up from 12 would pass 21 by far, so the size has to stop there. The same number
    // of steps down then stops at 9. The menu entries and the direct calls work on one shared
    // size.
    EXPECT_EQ(p.pane.ft_Size(), 21);
    EXPECT_EQ(p.browser->document()->defaultFont().pixelSize(), 21);
    for (int i = 0; i < 20; ++i)
        p.pane.dec_WbFtSize();
    EXPECT_EQ(p.pane.ft_Size(), 9);
    p.pane.MnWBFontOpe_DftSz->trigger();
    EXPECT_EQ(p.browser->document()->defaultFont().pixelSize(), 12);
}

TEST(WebPane, ClickChannelsReachTheMainWindow)
{
    TPane p;
    // Needed for the room link only; the other three channels work without it.
    p.pane.add_CmimHook();
    p.pane.add_WebShowMsg(TTenroUtils::get_HtmlUsTextMsgString(QStringLiteral("12345"), QStringLiteral("小明"),
                                                               QStringLiteral("1段"), QStringLiteral("你好"), true));
    p.pane.add_WebShowMsg(TKZWebMsgUtil::get_CmInRmWebMsg(678, QStringLiteral("来下棋")));
    p.pane.add_WebShowMsg(TKZWebMsgUtil::get_CsmCntPlgInfo(QStringLiteral("55"), QStringLiteral("春季赛")));
    p.pane.add_WebShowMsg(QStringLiteral("<a style=cursor:hand onclick=set_scdg(\"D9\")>图</a>"));
    const QStringList links = hrefs(*p.browser);
    // The addresses come in the order of the fragments, and each onclick function name has become
    // the host part with its argument as the path.
    ASSERT_EQ(links, (QStringList{"tenro://set_pm/12345", "tenro://set_cmrm/678", "tenro://set_ct_plg/55",
                                  "tenro://set_scdg/D9"}));
    int rooms = 0;
    // The room numbers are added up, so 678 proves that the signal came once and with the right
    // number. A second signal would make it 1356, and a call for another channel would change the
    // sum too.
    QObject::connect(&p.pane, &TKZWebBSUtil::roomClicked, [&rooms](int r) { rooms += r; });
    for (const QString &h : links)
        p.click(h);
    EXPECT_EQ(p.env.mainWnd.calls, (QStringList{"user:12345", "room:678", "cnt:55", "dgm:D9"}));
    EXPECT_EQ(rooms, 678);
}

TEST(WebPane, ValuesOfTheWrongKindAndOtherAddressesDoNothing)
{
    TPane p;
    // The hook is set so that the room addresses below fail because of their values and not
    // because room links are off.
    p.pane.add_CmimHook();
    // A room number has to be numeric as a whole, so "12a" is refused rather than read as 12. An
    // empty value, an unknown channel and any other scheme are refused as well.
    for (const char *h : {"tenro://set_cmrm/abc", "tenro://set_cmrm/", "tenro://set_cmrm/12a", "tenro://set_pm/",
                          "tenro://unknown/5", "javascript:alert(1)", "file:///etc/passwd", "tenro://"})
        p.click(QLatin1String(h));
    EXPECT_TRUE(p.env.mainWnd.calls.isEmpty()) << p.env.mainWnd.calls.join(',').toStdString();
}

TEST(WebPane, ClearingLeavesAWorkingPaneWhoseRoomLinksWaitForTheHook)
{
    TPane p;
    p.pane.add_CmimHook();
    p.pane.add_WebShowMsg(QStringLiteral("<div>old</div>"));
    p.pane.MnWBFontOpe_ClrCnt->trigger();
    EXPECT_TRUE(p.browser->toPlainText().trimmed().isEmpty());
    p.pane.add_WebShowMsg(TKZWebMsgUtil::get_CmInRmWebMsg(9, QStringLiteral("进来")));
    EXPECT_TRUE(p.browser->toPlainText().contains(QStringLiteral("进来")));
    // The new link is visible but the clearing took the hook away, so the click has no effect
    // until add_CmimHook is called again.
    p.click(QStringLiteral("tenro://set_cmrm/9"));
    EXPECT_TRUE(p.env.mainWnd.calls.isEmpty());
    p.pane.add_CmimHook();
    p.click(QStringLiteral("tenro://set_cmrm/9"));
    EXPECT_EQ(p.env.mainWnd.calls, QStringList{"room:9"});
}

TEST(WebPane, AKeptRoomHookOutlivesTheClearingAndAPaneWithoutClearingOffersOnlyTheFontEntries)
{
    TPane p;
    // Unlike add_CmimHook, this setting survives a clearing, so both clicks arrive without another
    // call in between.
    p.pane.keep_CmimHook();
    p.click(QStringLiteral("tenro://set_cmrm/9"));
    // a clearing from the pane's menu, as the page's reload, hooks the room links again
    p.pane.MnWBFontOpe_ClrCnt->trigger();
    p.click(QStringLiteral("tenro://set_cmrm/10"));
    EXPECT_EQ(p.env.mainWnd.calls, (QStringList{"room:9", "room:10"}));

    // What the menu shows: the font entries with their separators, the clearing last.
    const auto shown = [&p] {
        QStringList out;
        // Hidden entries stay in the menu's action list, so visibility has to be checked to get
        // what a user would see.
        for (QAction *a : p.pane.PopMenu_WBFontOpe->actions())
            if (a->isVisible())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    const QStringList all = shown();
    ASSERT_EQ(all.size(), 7);
    EXPECT_EQ(all.last(), p.pane.MnWBFontOpe_ClrCnt->text());
    p.pane.hide_ClrCnt();
    // Of the seven entries the last two go, the clearing and the separator in front of it. That
    // leaves the first five.
    EXPECT_EQ(shown(), all.mid(0, 5)) << "no clearing and no separator left hanging";
}

TEST(WebPane, ScriptCallsBecomeLinks)
{
    // In an anchor the onclick is replaced by an href, while an image keeps its other attributes
    // and is wrapped in a new link. Function names that are not a known channel are left as they
    // are. A percent code stays encoded in the address and is decoded only when the click is
    // parsed, as the checks after the loop show.
    const struct
    {
        const char *in, *out;
    } cases[] = {
        {R"(<a  class="cirmcol" onclick=set_cmrm("42")>go</a>)",
         R"(<a  class="cirmcol" href="tenro://set_cmrm/42">go</a>)"},
        {R"(<img src="f.gif" width="30" onclick=set_pm("1100")>)",
         R"(<a href="tenro://set_pm/1100"><img src="f.gif" width="30"></a>)"},
        {R"(<a onclick=set_pm("a%20b")>x</a>)", R"(<a href="tenro://set_pm/a%20b">x</a>)"},
        {R"(<a onclick=evil("1")>x</a>)", R"(<a onclick=evil("1")>x</a>)"},
        {R"(plain text)", R"(plain text)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TKZWebBSUtil::trs_ClickChannels(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    QString ch, v;
    ASSERT_TRUE(TKZWebBSUtil::parse_ClickUrl(QUrl(QStringLiteral("tenro://set_pm/a%20b")), ch, v));
    EXPECT_EQ(ch, QStringLiteral("set_pm"));
    EXPECT_EQ(v, QStringLiteral("a b"));
}

// The messages' red (the tips' heading, a result in red) reads at least 4.5 : 1 on the pane's
// face, in the pane and in the club's; other colours are shown as they come.
TEST(WebPane, RedTextOfTheMessagesReadsOnThePane)
{
    TPane p;
    p.pane.add_WebShowMsg(
        TTenroUtils::get_HtmlSystemTipsString(QStringLiteral("系统提示"), QStringLiteral("您可以聊天")));
    p.pane.add_WebShowMsg(QStringLiteral("<font color=\"#FF0000\">红</font><font color=red>胜</font>"
                                         "<span style=\"color: #f00\">负</span><font color=\"#ff00ff\">紫</font>"));
    // The face against which the contrast is measured. By the usual WCAG formula pure red reaches
    // only about 3.8 on it, while #d00000 reaches about 5.4.
    const QRgb face = qRgb(0xf8, 0xf8, 0xf8);
    QStringList seen;
    for (QTextBlock bl = p.browser->document()->begin(); bl.isValid(); bl = bl.next())
        for (auto it = bl.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Text without a colour of its own uses the pane's default and is not part of this
            // check.
            if (!f.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor c = f.foreground().color();
            seen << c.name();
            // Magenta is the control: it must come through unchanged and is therefore exempt from
            // the limit.
            if (c != QColor(0xff, 0x00, 0xff)) {
                EXPECT_GE(tenro_Contrast(c.rgb(), face), 4.5) << it.fragment().text().toStdString();
            }
        }
    EXPECT_TRUE(seen.contains(QStringLiteral("#ff00ff"))) << seen.join(' ').toStdString();
    // Guards against an empty pass: without any red fragment on the pane the contrast check in the
    // loop would never run.
    EXPECT_TRUE(seen.contains(QStringLiteral("#d00000"))) << seen.join(' ').toStdString();
}
