/*
 * Turns a text browser into an append-only message pane with clickable links. A fragment passes
 * through readable_Colours and trs_ClickChannels, is inserted at the end of the document, and the
 * view scrolls down. A click comes back through do_LinkClicked, which splits the address with
 * parse_ClickUrl, emits the matching signal and then, if allowed, calls the main window. The font
 * size lives in ftsize and is put on the document again by apply_Font, so it survives clearing.
 * load_Skeleton has to run before messages are accepted.
 */
#include "CKZWebBSUtil.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "IDlgMainWnd.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// Written by trs_ClickChannels and expected by parse_ClickUrl, so the two must go on sharing it.
const QLatin1String kScheme("tenro://");

// The style classes of the program's chat page, as far as the text browser draws them.
const char *kPaneCss = "a { text-decoration: underline; }"
                       "a.rwdacol { color:#990000; font-weight:bold; }"
                       "a.lotacol { color:#005600; font-weight:bold; }"
                       "a.cirmcol { color:#0000cc; font-weight:bold; }";
} // namespace

TKZWebBSUtil::TKZWebBSUtil(QWidget *owner, QTextBrowser *browser)
    : QObject(owner), WebBs_SShow(browser), Parnt_Owner(owner)
{
    PopMenu_WBFontOpe = new QMenu(owner);
    MnWBFontOpe_IncSz = PopMenu_WBFontOpe->addAction(tenroText(QStringLiteral("MENU_INCFTSIZE")));
    PopMenu_WBFontOpe->addSeparator();
    MnWBFontOpe_DecSz = PopMenu_WBFontOpe->addAction(tenroText(QStringLiteral("MENU_DECFTSIZE")));
    PopMenu_WBFontOpe->addSeparator();
    MnWBFontOpe_DftSz = PopMenu_WBFontOpe->addAction(tenroText(QStringLiteral("MENU_DFTFTSIZE")));
    MnSplit_N3 = PopMenu_WBFontOpe->addSeparator();
    MnWBFontOpe_ClrCnt = PopMenu_WBFontOpe->addAction(tenroText(QStringLiteral("MENU_CLRWBINFO")));
    connect(MnWBFontOpe_IncSz, &QAction::triggered, this, &TKZWebBSUtil::inc_WbFtSize);
    connect(MnWBFontOpe_DecSz, &QAction::triggered, this, &TKZWebBSUtil::dec_WbFtSize);
    connect(MnWBFontOpe_DftSz, &QAction::triggered, this, &TKZWebBSUtil::dft_WbFtSize);
    connect(MnWBFontOpe_ClrCnt, &QAction::triggered, this, &TKZWebBSUtil::clr_AllWBInfo);

    if (!browser)
        return;
    // With its own link handling on, the browser would try to load the clicked address in place of
    // the messages. Switched off, it only emits anchorClicked.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setReadOnly(true);
    browser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(browser, &QTextBrowser::anchorClicked, this, &TKZWebBSUtil::do_LinkClicked);
    connect(browser, &QWidget::customContextMenuRequested, this, [this](const QPoint &pt) {
        if (WebBs_SShow)
            PopMenu_WBFontOpe->popup(WebBs_SShow->viewport()->mapToGlobal(pt));
    });
    // load_Skeleton comes first as it empties the page and sets has_body; reset_WebFont then
    // chooses the family and applies the pixel size.
    load_Skeleton();
    reset_WebFont();
}

TKZWebBSUtil::~TKZWebBSUtil()
{
    // The menu's parent is the owner, not this object, so without this it would stay until the
    // owner is destroyed.
    delete PopMenu_WBFontOpe;
}

void TKZWebBSUtil::load_Skeleton()
{
    if (!WebBs_SShow)
        return;
    QTextDocument *doc = WebBs_SShow->document();
    // Past this count the document drops blocks from its start, so a long session does not grow
    // without end.
    doc->setMaximumBlockCount(WEB_MAX_LINES);
    // A default style sheet affects only HTML inserted after it is set, so it must be in place
    // before the first message.
    doc->setDefaultStyleSheet(QLatin1String(kPaneCss));
    WebBs_SShow->clear();
    apply_Font();
    has_body = true;
}

void TKZWebBSUtil::apply_Font()
{
    if (!WebBs_SShow)
        return;
    // Starts from the present default font so that the family picked by reset_WebFontFamily is
    // kept and only the size changes.
    QFont f = WebBs_SShow->document()->defaultFont();
    f.setPixelSize(ftsize);
    WebBs_SShow->document()->setDefaultFont(f);
}

void TKZWebBSUtil::add_WebShowMsg(const QString &html)
{
    if (html.isEmpty() || !WebBs_SShow || !has_body)
        return;
    QTextDocument *doc = WebBs_SShow->document();
    // A cursor of its own leaves the reader's selection in the browser as it is.
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    // a fresh block: one after a ruled notice line would take its rule and lose its text in the
    // page's HTML
    if (!doc->isEmpty())
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertHtml(trs_ClickChannels(readable_Colours(html)));
    scroll_AutoToBottom();
}

void TKZWebBSUtil::scroll_AutoToBottom()
{
    if (WebBs_SShow)
        WebBs_SShow->verticalScrollBar()->setValue(WebBs_SShow->verticalScrollBar()->maximum());
}

void TKZWebBSUtil::inc_WbFtSize()
{
    // The size stops at the limit: 20 still goes to 21, and 21 stays.
    if (ftsize > MAX_FT_SIZE - 1)
        return;
    ++ftsize;
    apply_Font();
}

void TKZWebBSUtil::dec_WbFtSize()
{
    if (ftsize < MIN_FT_SIZE + 1)
        return;
    --ftsize;
    apply_Font();
}

void TKZWebBSUtil::dft_WbFtSize()
{
    ftsize = DFT_FT_SIZE;
    apply_Font();
}

void TKZWebBSUtil::clr_AllWBInfo()
{
    // A new page: the room-link hook has to be set again, as after any reload (a room's pane
    // sets it again itself).
    cmrm_hooked = cmrm_keep;
    load_Skeleton();
}

void TKZWebBSUtil::reset_WebFontFamily(QTextBrowser *browser)
{
    if (!browser)
        return;
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    QFont f = browser->document()->defaultFont();
    // Without a settings object the browser's own family is used. Only the family is changed here,
    // never the size.
    if (st && st->INFO_USER_IsWebFontEqPrgFont)
        f.setFamily(tenroUi().SFT_NORM.family());
    else
        f.setFamily(browser->font().family());
    browser->document()->setDefaultFont(f);
}

void TKZWebBSUtil::reset_WebFont()
{
    if (!WebBs_SShow)
        return;
    reset_WebFontFamily(WebBs_SShow);
    apply_Font();
}

void TKZWebBSUtil::add_CmimHook()
{
    // Until this is set, do_LinkClicked drops room links before any signal is sent.
    cmrm_hooked = true;
}

void TKZWebBSUtil::keep_CmimHook()
{
    cmrm_keep = true;
    add_CmimHook();
}

void TKZWebBSUtil::hide_ClrCnt()
{
    // The separator goes too, or the menu would end in a loose line.
    MnSplit_N3->setVisible(false);
    MnWBFontOpe_ClrCnt->setVisible(false);
}

QString TKZWebBSUtil::readable_Colours(const QString &html)
{
    // The first group keeps the property name, separator and opening quote, so color="red" becomes
    // color="#d00000". The word boundary leaves longer words such as "reddish" alone.
    static const QRegularExpression red(QStringLiteral(R"re((color\s*[:=]\s*["']?)(?:red\b|#ff0000\b|#f00\b))re"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(red, QStringLiteral("\\1#d00000"));
    return out;
}

QString TKZWebBSUtil::trs_ClickChannels(const QString &html)
{
    static const QRegularExpression re(
        QStringLiteral(
            R"re(<(a|img)\b([^>]*?)\s*onclick=(set_pm|set_scdg|set_cmrm|set_ct_plg)\("([^"<>]*)"\)([^>]*)>)re"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        // the value goes into the address percent-encoded, whatever it holds
        const QString href =
            QStringLiteral("href=\"") + kScheme + m.captured(3) + QLatin1Char('/')
            + QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromPercentEncoding(m.captured(4).toUtf8())))
            + QLatin1Char('"');
        // An anchor can take the href itself; a picture cannot, so it is wrapped in a new anchor.
        if (m.captured(1).compare(QLatin1String("a"), Qt::CaseInsensitive) == 0)
            out += QStringLiteral("<a") + m.captured(2) + QLatin1Char(' ') + href + m.captured(5) + QLatin1Char('>');
        else
            out += QStringLiteral("<a ") + href + QStringLiteral("><") + m.captured(1) + m.captured(2) + m.captured(5)
                   + QStringLiteral("></a>");
        last = m.capturedEnd();
    }
    out += html.mid(last);
    return out;
}

const TKZWebBSUtil *TKZWebBSUtil::s_Reporting = nullptr;

const TKZWebBSUtil *TKZWebBSUtil::reporting_Pane()
{
    return s_Reporting;
}

bool TKZWebBSUtil::parse_ClickUrl(const QUrl &url, QString &channel, QString &value)
{
    const QString s = url.toString(QUrl::FullyEncoded);
    if (!s.startsWith(kScheme))
        return false;
    const QString rest = s.mid(kScheme.size());
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return false;
    channel = rest.left(slash).toLower();
    value = QUrl::fromPercentEncoding(rest.mid(slash + 1).toUtf8());
    return true;
}

void TKZWebBSUtil::do_LinkClicked(const QUrl &url)
{
    QString ch, v;
    if (!parse_ClickUrl(url, ch, v)) {
        const QString sch = url.scheme().toLower();
        if (url.isValid() && (sch == QLatin1String("http") || sch == QLatin1String("https")))
            QDesktopServices::openUrl(url);
        return;
    }
    IDlgMainWnd *m = Report_MainWnd ? tenroCtx().DLG_MAINWND : nullptr;
    // Set before the signals as well as the window calls, and put back to its former value on
    // every return path, also when calls are nested.
    const QScopedValueRollback<const TKZWebBSUtil *> reporting(s_Reporting, this);
    if (ch == QLatin1String("set_cmrm")) {
        if (!cmrm_hooked)
            return;
        bool ok = false;
        // Room numbers must be whole integers: " 12 " gives 12, while "12a" and an empty value are
        // dropped before the signal.
        const int rmid = v.trimmed().toInt(&ok);
        if (!ok)
            return;
        emit roomClicked(rmid);
        if (m)
            m->dotrs_AppComInRoom(rmid);
        return;
    }
    if (v.isEmpty())
        return;
    if (ch == QLatin1String("set_pm")) {
        emit userClicked(v);
        if (m)
            m->web_UserClick(v);
    } else if (ch == QLatin1String("set_scdg")) {
        emit dgmClicked(v);
        if (m)
            m->web_DgmClick(v);
    } else if (ch == QLatin1String("set_ct_plg")) {
        emit cntPlgClicked(v);
        if (m)
            m->web_CntPlgClick(v);
    }
}
