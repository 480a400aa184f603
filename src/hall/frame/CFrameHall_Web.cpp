// Hall web panes: the hall pane's page, the broadcast pane (our own page with a link to the
// remote address), the panes' right-click menus and F5, and which addresses may be opened.
#include "CFrameHall.h"

#include "CKZWebBSUtil.h"
#include "CTenroContext.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QUrl>

bool TFrameHall::is_WebAddrOpenable(const QString &url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString s = u.scheme().toLower();
    return s == QLatin1String("http") || s == QLatin1String("https");
}

void TFrameHall::ini_WebBrowserCtrl()
{
    // Clearing comes first, since it would wipe the notes if it ran after them.
    SWeb_HallInfo->clr_AllWBInfo();
    SWeb_HallInfo->add_CmimHook();
    add_PlgNotes();
}

void TFrameHall::clr_HallInfoWB()
{
    SWeb_HallInfo->clr_AllWBInfo();
    SWeb_HallInfo->add_CmimHook();
    add_PlgNotes();
}

void TFrameHall::add_PlgNotes()
{
    if (!host())
        return;
    for (const QString &nt : host()->self_PlgNotes())
        SWeb_HallInfo->add_WebShowMsg(nt);
}

void TFrameHall::ini_WebPage_Boc()
{
    ++BocLoadCount;
    QString html =
        QStringLiteral("<html><body><p><b>%1</b></p>").arg(tenroText(QStringLiteral("CAP_BOTTOALL")).toHtmlEscaped());
    // The address becomes a link only if it may be opened; otherwise the page shows just the
    // caption. Escaping keeps a quote or ampersand in it from breaking the attribute.
    if (is_WebAddrOpenable(BocAddr))
        html += QStringLiteral("<p><a href=\"%1\">%2</a></p>").arg(BocAddr.toHtmlEscaped(), BocAddr.toHtmlEscaped());
    html += QStringLiteral("</body></html>");
    WBS_HallBoc->setHtml(html);
}

void TFrameHall::reRefsh_WebPage_Boc()
{
    ini_WebPage_Boc();
}

// Checked again at the click, because the address arrives from the page and not from BocAddr.
void TFrameHall::wbEvt_BocToJump(const QString &url)
{
    if (is_WebAddrOpenable(url))
        m_Host->open_Url(url);
}

// Size and show events only trigger redraws here and then travel on. Right clicks and F5 on the
// three text panes are handled and swallowed.
bool TFrameHall::eventFilter(QObject *o, QEvent *e)
{
    if ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && o == Panel_TopBase)
        reDraw_TopSvTrsBakImg();
    if ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && o == Pnl_HIfToolBase) {
        reDraw_RgsGmBtnsImg();
        reReDraw_TabLine();
    }
    if (e->type() == QEvent::Resize && o == PgCtrl_HallIf)
        reDraw_RgsGmBtnsImg();
    // The views are tested for null because events may arrive before both lists exist.
    if (e->type() == QEvent::Resize
        && ((ListView_RmInfo_All && o == ListView_RmInfo_All->viewport())
            || (ListView_VRRm_ALL && o == ListView_VRRm_ALL->viewport())))
        reSize_RmInfoColumn();
    // Mouse events reach a text browser through its viewport and keys through the widget itself,
    // so both count as the pane.
    auto in = [o](QTextBrowser *b) { return b && (o == b || o == b->viewport()); };
    const QEvent::Type t = e->type();
    const bool rpress = t == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton;
    const bool rdbl = t == QEvent::MouseButtonDblClick && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton;
    const bool f5 =
        (t == QEvent::KeyPress || t == QEvent::KeyRelease) && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F5;
    if (in(WBSw_GrpChatInfo)) {
        if (rpress) {
            SWebBws_GrpInfo->PopMenu_WBFontOpe->popup(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
            return true;
        }
        return rdbl || f5;
    }
    if (in(WBsw_HallInfo)) {
        if (rpress) {
            PopMenu_WBOpe->popup(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
            return true;
        }
        return rdbl || f5;
    }
    if (in(WBS_HallBoc)) {
        if (f5) {
            reRefsh_WebPage_Boc();
            return true;
        }
        // Right clicks are swallowed here without a menu of our own.
        return rpress || rdbl;
    }
    return QWidget::eventFilter(o, e);
}
