// The play room's look: the players' faces, and the buttons that reach the main window (full
// screen, preset messages, the face picker) or the board (coordinates).
#include "CCChsRoomRig.h"
#include "CTextContrast.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ccroomrig;

namespace test_cchs_look {

TEST(CChsLook, FacesAndButtonsOfThePlayRoom)
{
    TwoClients g;
    // b's face is on disk; a's id names no file (and one with a path in it never becomes one).
    QDir().mkpath(g.a.res->file_path + "other/usfaces");
    QImage face(20, 20, QImage::Format_RGB32);
    face.fill(Qt::blue);
    ASSERT_TRUE(face.save(g.a.res->file_path + "other/usfaces/U3.png", "PNG"));
    g.a.hall["b"]->user_faceid = "U3";
    g.a.me->user_faceid = "../U3";
    g.agree();
    TFrameCCHSPlayRoom *r = g.a.room(7);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Image_RDFace->pixmap().isNull()) << "b plays red";
    EXPECT_TRUE(r->Image_BKFace->pixmap().isNull());
    // The waiting side's clock (black's: red moves first) is switched off and still readable.
    {
        r->resize(1000, 700);
        r->show();
        QApplication::processEvents();
        QLabel *waiting = r->SpTm_BK_AllTm;
        ASSERT_FALSE(waiting->isEnabled());
        const QImage shot = r->grab().toImage();
        const QRect at(waiting->mapTo(r, QPoint(0, 0)), waiting->size());
        EXPECT_GE(tenro_TextContrast(shot, at), 4.5) << waiting->text().toStdString();
    }

    r->Btn_FullScreenP->Click();
    r->Btn_PreChatMsg->click();
    EXPECT_EQ(g.a.looks, (QStringList{"fullscreen", "prechat:7"}));
    // A chosen face is appended to the chat line; none chosen leaves it as it was.
    r->Edit_Chat->setText("hi");
    g.a.chosenFace = "F12";
    r->Btn_ChatImgs->click();
    EXPECT_EQ(r->Edit_Chat->text(), "hi///F12");
    g.a.chosenFace.clear();
    r->Btn_ChatImgs->click();
    EXPECT_EQ(r->Edit_Chat->text(), "hi///F12");
    // The coordinates toggle on the board and back without touching the game.
    r->Btn_ShowCodP->Click();
    r->Btn_ShowCodP->Click();
    EXPECT_EQ(r->manager()->get_HisStoneMVCount(), 0);
    EXPECT_TRUE(g.a.take().filter("20020").isEmpty());

    // The result: the winner's side shows the win picture with the verdict as its tip; where the
    // picture is missing (b's resources here) the verdict's words stand in.
    QImage win(24, 24, QImage::Format_RGB32);
    win.fill(Qt::green);
    g.a.res->SGmRstPng_W = win;
    g.a.bean->dotrs_CChsRecGmOver(7, "", "RL+");
    g.b.bean->dotrs_CChsRecGmOver(7, "", "RL+");
    EXPECT_FALSE(r->Img_RstF_WT->pixmap().isNull());
    EXPECT_FALSE(r->Img_RstF_WT->toolTip().isEmpty());
    EXPECT_TRUE(r->Img_RstF_WT->isVisibleTo(r));
    EXPECT_FALSE(r->Img_RstF_BK->isVisibleTo(r));
    EXPECT_EQ(g.b.room(7)->Img_RstF_WT->text(), g.b.room(7)->Img_RstF_WT->toolTip());
}

} // namespace test_cchs_look
