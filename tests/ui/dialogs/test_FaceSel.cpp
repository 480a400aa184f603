#include "CDlgUsFaceSel.h"

#include <QDir>
#include <QImage>
#include <QTextBrowser>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_facesel {
// The picker shows the face page and offers the faces it links, those whose ids can be file
// names; a click on one chooses it, any other link nothing.
TEST(FaceSel, OffersThePagesFacesAndAClickChoosesOne)
{
    QString page = QStringLiteral("<html><body><p>faces</p>");
    for (const char *id : {"U10001", "U10002", "bad name", "a.b", "x_y-1"})
        page +=
            QStringLiteral("<a href=\"tenro://set_face/%1\"><img src=\"none.png\"></a>").arg(QString::fromLatin1(id));
    page += QStringLiteral("<a href=\"tenro://set_pm/U10009\">x</a></body></html>");
    TDlgUsFaceSel pick(page);
    EXPECT_EQ(pick.offered_Faces(), (QStringList{"U10001", "U10002", "x_y-1"}));
    pick.link_Clicked(QUrl("tenro://set_pm/U10009"));
    pick.link_Clicked(QUrl("tenro://set_face/a.b"));
    EXPECT_TRUE(pick.sel_img.isEmpty());
    EXPECT_EQ(pick.ModalResult(), TKPopupWndBase::mrNone);
    emit pick.Web_Faces->anchorClicked(QUrl("tenro://set_face/U10002"));
    EXPECT_EQ(pick.sel_img, QStringLiteral("U10002"));
    EXPECT_EQ(pick.ModalResult(), TKPopupWndBase::mrOk);
}

TEST(FaceSel, FaceIdCheck)
{
    for (const char *ok : {"U1", "abc_DEF-09", "0"})
        EXPECT_TRUE(TDlgUsFaceSel::is_FaceIdOk(QString::fromLatin1(ok))) << ok;
    for (const char *bad : {"", "../x", "a/b", "a\\b", "a.b", "a b", "é"})
        EXPECT_FALSE(TDlgUsFaceSel::is_FaceIdOk(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(TDlgUsFaceSel::is_FaceIdOk(QString(64, QLatin1Char('a'))));
    EXPECT_FALSE(TDlgUsFaceSel::is_FaceIdOk(QString(65, QLatin1Char('a'))));
}
} // namespace test_facesel
