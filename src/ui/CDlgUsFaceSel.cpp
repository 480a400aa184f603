/*
 * Shows a page of face links in a text browser and ends the popup once a face is chosen. Clicks
 * arrive in link_Clicked, which takes the id through faceOf, the same filter offered_Faces applies
 * to the page's links.
 */
#include "CDlgUsFaceSel.h"
#include "CKZWebBSUtil.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString faceOf(const QUrl &url)
{
    QString channel, id;
    if (!TKZWebBSUtil::parse_ClickUrl(url, channel, id) || channel != QLatin1String("set_face"))
        return {};
    return TDlgUsFaceSel::is_FaceIdOk(id) ? id : QString();
}
} // namespace

TDlgUsFaceSel::TDlgUsFaceSel(const QString &pageHtml)
{
    resize(620, 480);
    Web_Faces = new QTextBrowser(this);
    // With link opening on, the browser would try to load the tenro address and replace the page.
    Web_Faces->setOpenLinks(false);
    Web_Faces->setOpenExternalLinks(false);
    Web_Faces->setContextMenuPolicy(Qt::NoContextMenu);
    Web_Faces->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addWidget(Web_Faces);
    Web_Faces->setHtml(pageHtml);
    connect(Web_Faces, &QTextBrowser::anchorClicked, this, &TDlgUsFaceSel::link_Clicked);
}

bool TDlgUsFaceSel::is_FaceIdOk(const QString &faceid)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(faceid).hasMatch();
}

QStringList TDlgUsFaceSel::offered_Faces() const
{
    static const QRegularExpression link(QStringLiteral("href=\"(tenro://set_face/[^\"]*)\""));
    QStringList ids;
    for (const QRegularExpressionMatch &m : link.globalMatch(Web_Faces->toHtml()))
        if (const QString id = faceOf(QUrl(m.captured(1))); !id.isEmpty())
            ids << id;
    return ids;
}

void TDlgUsFaceSel::link_Clicked(const QUrl &url)
{
    const QString id = faceOf(url);
    if (id.isEmpty())
        return;
    // Stored before the result is set, because that ends the modal loop and the caller may then
    // read the id.
    sel_img = id;
    set_ModalResult(mrOk);
}
