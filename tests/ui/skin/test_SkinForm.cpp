// Skinned form: border hit-test, outline and shape, title bar, maximise and restore; drop shadow.
#include "CFormShadow.h"
#include "CSPanelSkinForm.h"
#include "FakeResources.h"
#include "SkinTestUtil.h"
#include "CTextContrast.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <memory>

// These tests check the skinned form through its panels, pictures and geometry, and its drop
// shadow through pure calculations and one live window. The SkinForm fixture supplies a hidden 400
// x 300 form with the skin applied, and tests that need it on screen show it themselves. The
// drawing tests build their own forms, because they depend on what happens before, at and after
// the first show. Many expected numbers follow from a few margins: 1 and 5 pixels around the
// panels, 26 per title button, 14 from shadow to form.
TEST(SkinFormHitTest, ZonesOfTheBorder)
{
    // The right and bottom edges are exclusive, at 500 and 400. The side bands are six pixels
    // deep: y 105 is still top and 106 is not, x 494 is right and 493 is not. The top-left corner
    // reaches to 119, and the bottom-right one starts at 481.
    const QRect f(100, 100, 400, 300); // L, T, W, H
    struct Case
    {
        int x, y;
        int ht;
    } cases[] = {
        {110, 397, HTBOTTOMLEFT}, {499, 100, HTRIGHT}, // no top-right corner code
        {102, 250, HTLEFT},       {250, 102, HTTOP},     {250, 105, HTTOP},     {250, 106, HTNOWHERE},
        {494, 250, HTRIGHT},      {493, 250, HTNOWHERE}, {250, 394, HTBOTTOM},  {481, 381, HTBOTTOMRIGHT},
        {480, 381, HTNOWHERE},    {480, 394, HTBOTTOM},  {119, 119, HTTOPLEFT}, {120, 119, HTNOWHERE},
        {120, 105, HTTOP},        {250, 250, HTNOWHERE},
    };
    for (const Case &c : cases)
        EXPECT_EQ(calc_SPFHitTest({c.x, c.y}, f, false, true), c.ht) << c.x << "," << c.y;
    // The third argument is the maximised state, as the maximise test below passes is_Max() there.
    // The same point on the left border then gives HTTRANSPARENT, and with the fourth argument
    // false it gives HTNOWHERE.
    EXPECT_EQ(calc_SPFHitTest({102, 250}, f, true, true), HTTRANSPARENT);
    EXPECT_EQ(calc_SPFHitTest({102, 250}, f, false, false), HTNOWHERE);
}

// The form is deleted in TearDown, before the member env is destroyed, so it lives entirely within
// the skin environment.
class SkinForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = new TSPanelSkinForm;
        form->resize(400, 300);
        form->apply_MainSkin();
        form->set_S_Title(QStringLiteral("对局室"));
    }
    void TearDown() override { delete form; }
    TSkinEnvGuard env;
    TSPanelSkinForm *form = nullptr;
};

TEST_F(SkinForm, PanelsOutlineAndShape)
{
    // The title panel lies one pixel inside the form: 400 - 2 = 398. The content panel starts
    // below it at 31 and keeps 5 pixels at the other sides: 400 - 10 = 390 and 300 - 31 - 5 = 264.
    EXPECT_EQ(form->Panel_SPF_TitlBase->geometry(), QRect(1, 1, 398, 30));
    EXPECT_EQ(form->Panel_SPF_ContBase->geometry(), QRect(5, 31, 390, 264));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("对局室"));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    const QRegion m = form->mask();
    EXPECT_FALSE(m.contains(QPoint(0, 0))); // cut corner
    EXPECT_TRUE(m.contains(QPoint(2, 0)));
    EXPECT_TRUE(m.contains(QPoint(200, 150)));
    EXPECT_FALSE(m.contains(QPoint(399, 299)));
    // the skin is drawn with the outline: the outer grey at the top edge, darker than the skin below it
    const QImage &bak = form->Image_Bak->Picture;
    ASSERT_EQ(bak.size(), QSize(400, 300));
    const QColor edge = pixelAt(bak, 200, 0), inner = pixelAt(bak, 200, 1), skin = pixelAt(bak, 200, 5);
    EXPECT_EQ(edge.alpha(), 255);
    EXPECT_NE(edge, skin);
    EXPECT_GT(inner.lightness(), edge.lightness());
    EXPECT_EQ(form->Image_TitlBak->Picture.size(), QSize(398, 30));
}

TEST_F(SkinForm, TitleButtonsSitAtTheRightAndLimitTheCaption)
{
    // The three buttons are packed from the right of the 398 pixel title panel, at 372, 346 and
    // 320. The caption starts at 30 and stops 4 before the leftmost button: 320 - 30 - 4 = 286.
    EXPECT_EQ(form->Img_Close->geometry(), QRect(398 - 26, 0, 26, 22));
    EXPECT_EQ(form->Img_Norm->x(), 398 - 52);
    EXPECT_EQ(form->Img_Min->x(), 398 - 78);
    EXPECT_EQ(form->Img_Icon->geometry(), QRect(5, 4, 22, 22));
    EXPECT_EQ(form->Lab_Caption->x(), 30);
    EXPECT_EQ(form->Lab_Caption->maximumWidth(), 398 - 78 - 30 - 4);

    form->set_S_WinIconMinEnable(false);
    form->set_S_WinIconMaxEnable(false);
    form->set_S_WinIconCloseEnable(false);
    // With all three off, the close button sits just beyond the panel's edge and the caption gains
    // their 78 pixels: 286 + 78 = 364. Its minimum width stays 2 below that.
    EXPECT_EQ(form->Img_Close->x(), 398);
    EXPECT_EQ(form->Lab_Caption->maximumWidth(), 398 - 30 - 4);
    EXPECT_EQ(form->Lab_Caption->minimumWidth(), 398 - 30 - 4 - 2);
}

TEST_F(SkinForm, AHiddenFormPlacesItsCaptionAtItsShowAsAShownOneDoes)
{
    // The fixture's form got its title while hidden; this one gets it on screen.
    TSPanelSkinForm shown;
    shown.resize(400, 300);
    shown.apply_MainSkin();
    shown.show();
    shown.set_S_Title(QStringLiteral("对局室"));
    form->show();
    EXPECT_EQ(form->Lab_Caption->geometry(), shown.Lab_Caption->geometry());
    // Equal geometry could also mean that both captions are wrong in the same way, so the height
    // must be neither collapsed nor that of the whole title bar.
    EXPECT_GT(form->Lab_Caption->height(), 8);
    EXPECT_LT(form->Lab_Caption->height(), 30);
}

TEST_F(SkinForm, ABackgroundDrawnAheadIsTheOneTheShowDraws)
{
    // Makes a form whose skin waits for the show; the unique_ptr below takes ownership of it.
    const auto hidden = [] {
        auto *f = new TSPanelSkinForm;
        f->resize(400, 300);
        f->apply_MainSkinWhenShown();
        return f;
    };
    std::unique_ptr<TSPanelSkinForm> plain(hidden()), ahead(hidden()), resized(hidden());
    // Starts the drawing while the form is still hidden.
    ahead->prepare_SkinBak();
    // Resized after the drawing began: that drawing is not the one shown.
    resized->prepare_SkinBak();
    resized->resize(420, 320);
    for (TSPanelSkinForm *f : {plain.get(), ahead.get(), resized.get()})
        f->show();
    // Two null pictures would compare equal, so the reference must have been drawn.
    ASSERT_FALSE(plain->Image_Bak->Picture.isNull());
    EXPECT_EQ(ahead->Image_Bak->Picture, plain->Image_Bak->Picture);
    EXPECT_EQ(resized->Image_Bak->Picture.size(), QSize(420, 320));
}

TEST_F(SkinForm, MaximiseToTheWorkAreaAndBack)
{
    // A position away from the screen's corner, so that a restore to the wrong place is noticed.
    form->move(40, 50);
    form->show();
    QApplication::processEvents();
    const QRect before = form->geometry();
    const QRect wa = QGuiApplication::primaryScreen()->availableGeometry();
    form->to_TrsMaxNormWindow();
    EXPECT_TRUE(form->is_Max());
    EXPECT_EQ(form->geometry(), wa);
    // The mask is in the form's own coordinates and covers the full rectangle: a maximised form
    // has no cut corners. They must be back after the restore.
    EXPECT_EQ(form->mask(), QRegion(0, 0, wa.width(), wa.height()));
    EXPECT_EQ(form->Img_Norm->Picture, env.res.titlePics().pmax); // restore face
    EXPECT_EQ(calc_SPFHitTest(wa.topLeft(), wa, form->is_Max(), true), HTTRANSPARENT);
    form->to_TrsMaxNormWindow();
    EXPECT_FALSE(form->is_Max());
    EXPECT_EQ(form->geometry(), before);
    EXPECT_EQ(form->Img_Norm->Picture, env.res.titlePics().pnm);
    EXPECT_FALSE(form->mask().contains(QPoint(0, 0)));
}

TEST_F(SkinForm, EnablingMaximiseWhileMaximisedShowsTheRestoreFace)
{
    // The window is maximised while its button is off, so turning the button on has to choose the
    // picture by the current state, not assume the normal one.
    form->set_S_WinIconMaxEnable(false);
    form->to_maxWindow();
    form->set_S_WinIconMaxEnable(true);
    EXPECT_EQ(form->Img_Norm->Picture, env.res.titlePics().pmax);
    form->to_normWindow();
}

TEST_F(SkinForm, DoubleClickOnTheContentPanelFollowsSizeable)
{
    form->show();
    QApplication::processEvents();
    const QPointF p(20, 20);
    // sendEvent delivers at once, so the state can be read right after it. The same event is sent
    // twice, and what differs is the sizeable setting.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, form->Panel_SPF_ContBase->mapToGlobal(p), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    form->set_S_BoardSizeable(false);
    QApplication::sendEvent(form->Panel_SPF_ContBase, &dbl);
    EXPECT_FALSE(form->is_Max());
    // and the maximise picture does not react to hover
    emit form->Img_Norm->entered();
    EXPECT_EQ(form->Img_Norm->Picture, env.res.titlePics().pnm);
    form->set_S_BoardSizeable(true);
    QApplication::sendEvent(form->Panel_SPF_ContBase, &dbl);
    EXPECT_TRUE(form->is_Max());
    // Sizeable and maximised, hovering now gives the pressed form of the restore picture.
    emit form->Img_Norm->entered();
    EXPECT_EQ(form->Img_Norm->Picture, env.res.titlePics().pmaxps);
    form->to_normWindow();
}

// A double click on a control of the content panel (a room's board, a label) is the control's:
// it leaves the window's size alone even when the control does not take it.
TEST_F(SkinForm, DoubleClickOnAControlOfTheContentLeavesTheWindowAlone)
{
    auto *label = new QLabel(QStringLiteral("棋盘"), form->Panel_SPF_ContBase);
    label->setGeometry(10, 10, 100, 40);
    form->set_S_BoardSizeable(true);
    form->show();
    QApplication::processEvents();
    ASSERT_FALSE(form->is_Max());
    // QLabel ignores a double click, so Qt passes it on to the content panel, which has to tell it
    // from a click on its own area.
    const auto dblClick = [](QWidget *w, QPointF at) {
        QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    dblClick(label, QPointF(20, 20));
    EXPECT_FALSE(form->is_Max());
    // the panel's own area still maximises, as the title bar does
    dblClick(form->Panel_SPF_ContBase, QPointF(200, 150));
    EXPECT_TRUE(form->is_Max());
    form->to_normWindow();
}

TEST_F(SkinForm, HoverShowsTheResourcesPressedPictures)
{
    // The signals are emitted directly, so neither a pointer nor a visible form is needed.
    emit form->Img_Close->entered();
    EXPECT_EQ(form->Img_Close->Picture, env.res.titlePics().pclsps);
    emit form->Img_Close->left();
    EXPECT_EQ(form->Img_Close->Picture, env.res.titlePics().pcls);
    emit form->Img_Min->entered();
    EXPECT_EQ(form->Img_Min->Picture, env.res.titlePics().pminps);
}

TEST_F(SkinForm, CloseButtonClosesAndTitlePicturesCanComeFromTheProgram)
{
    form->show();
    QApplication::processEvents();
    // Closing must leave the object alive, since TearDown still deletes it.
    emit form->Img_Close->clicked();
    EXPECT_FALSE(form->isVisible());

    // A form that had no skin applied, so its pictures can come from this call alone.
    TSPanelSkinForm own;
    own.load_DftIconFromRes();
    EXPECT_TRUE(own.Is_TitleIconRes);
    EXPECT_EQ(own.Img_Close->Picture, env.res.titlePics().pcls);
    EXPECT_EQ(own.Img_Icon->size(), QSize(22, 22));
}

TEST(SkinFormDraw, ASkinForAWindowNotShownYetIsDrawnWhenItIsShown)
{
    TSkinEnvGuard env;
    TSPanelSkinForm form;
    form.resize(400, 300);
    form.apply_MainSkinWhenShown();
    // The skin settings and the title pictures are taken over at once; just the background drawing
    // waits, which is why its picture is still null.
    EXPECT_EQ(form.S_SkinBakGdiBmp(), tenroUi().S_SkinBakGdiBmp);
    EXPECT_EQ(form.S_SBkImgDwStyle(), tenroUi().S_SBkImgDwStyle);
    EXPECT_EQ(form.Img_Close->Picture, env.res.titlePics().pcls);
    EXPECT_TRUE(form.Image_Bak->Picture.isNull());
    form.show();
    EXPECT_EQ(form.Image_Bak->Picture.size(), QSize(400, 300));
    // Once on screen the skin is drawn at once.
    QImage other(50, 50, QImage::Format_RGB32);
    other.fill(Qt::green);
    // The form is visible now, so the green must appear in the kept picture without another show.
    tenroUi().S_SkinBakGdiBmp = other;
    form.apply_MainSkinWhenShown();
    EXPECT_EQ(form.Image_Bak->Picture.pixelColor(200, 150), QColor(Qt::green));
}

// The white title reads at 4.5 : 1 or more on the title bar of any skin: the dark blue one, the
// lighter blue the wallet showed its title on, a pale one; drawn ahead or at the show.
TEST(SkinFormDraw, TheTitleReadsOnDarkAndLightSkins)
{
    TSkinEnvGuard env;
    // Three skins, each drawn ahead and at the show, make six cases; the trace names the one that
    // fails.
    for (const QColor &skin : {QColor(7, 66, 124), QColor(104, 171, 237), QColor(225, 233, 245)})
        for (bool ahead : {false, true}) {
            SCOPED_TRACE(skin.name().toStdString() + (ahead ? ", drawn ahead" : ""));
            QImage pic(64, 64, QImage::Format_RGB32);
            pic.fill(skin);
            tenroUi().S_SkinBakGdiBmp = pic;
            TSPanelSkinForm form;
            form.resize(810, 506);
            form.apply_MainSkinWhenShown();
            form.set_S_Title(QStringLiteral("我的钱包和道具箱"));
            if (ahead)
                form.prepare_SkinBak();
            form.show();
            QApplication::processEvents();
            const QImage shot = form.grab().toImage();
            // The caption's geometry is relative to the title panel, while the shot covers the
            // form, so the panel's position is added before measuring.
            EXPECT_GE(tenro_TextContrast(shot, form.Lab_Caption->geometry().translated(form.Panel_SPF_TitlBase->pos())),
                      4.5);
        }
}

// The resize that comes with the first show draws nothing: that show draws the skin once.
TEST(SkinFormDraw, TheFirstShowDrawsTheSkinOnce)
{
    TSkinEnvGuard env;
    // The override counts and draws nothing. That the picture still has the right size shows that
    // it is allocated outside this hook.
    struct TCounting : TSPanelSkinForm
    {
        int draws = 0;
        void draw_SkinBakImg_Ext() override { ++draws; }
    } form;
    form.resize(400, 300);
    form.apply_MainSkinWhenShown();
    form.show();
    EXPECT_EQ(form.draws, 1);
    EXPECT_EQ(form.Image_Bak->Picture.size(), QSize(400, 300));
    // On a visible form a resize draws straight away; no events are processed before the count is
    // read.
    form.resize(420, 320);
    EXPECT_EQ(form.draws, 2);
    EXPECT_EQ(form.Image_Bak->Picture.size(), QSize(420, 320));
}

// A background painted where it shows holds no picture of the window's size, yet looks, copies
// and gives the title bar what the kept picture does, after a resize and a maximise too.
TEST(SkinFormDraw, ABackgroundPaintedOnDemandMatchesTheKeptOne)
{
    TSkinEnvGuard env;
    // A gradient in which neighbouring pixels differ, so a picture shifted by one pixel would not
    // match. The largest values are 63 * 4 = 252, 47 * 5 = 235 and 110 * 2 = 220, all valid colour
    // values.
    QImage skin(64, 48, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            skin.setPixelColor(x, y, QColor(x * 4, y * 5, (x + y) * 2)); // skins are photographs
    tenroUi().S_SkinBakGdiBmp = skin;
    TSPanelSkinForm kept, lazy;
    // Set before the skin is applied, so no kept picture is made at any stage of this form.
    lazy.set_BakOnDemand(true);
    for (TSPanelSkinForm *f : {&kept, &lazy}) {
        f->resize(420, 310);
        f->apply_MainSkin();
        f->show();
    }
    // Compares both forms in their current size: the whole background, a part, the title picture
    // and what the widget paints.
    auto same = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(lazy.Image_Bak->Picture.isNull());
        const QRect r = kept.Image_Bak->rect();
        EXPECT_EQ(lazy.Image_Bak->part_At(r), kept.Image_Bak->Picture);
        // A part that starts away from the origin must line up with the same area of the full
        // picture, not start the skin anew.
        EXPECT_EQ(lazy.Image_Bak->part_At(QRect(37, 21, 90, 60)), kept.Image_Bak->Picture.copy(37, 21, 90, 60));
        EXPECT_EQ(lazy.Image_TitlBak->Picture, kept.Image_TitlBak->Picture);
        EXPECT_EQ(lazy.Image_Bak->grab().toImage(), kept.Image_Bak->grab().toImage());
    };
    same("shown");
    for (TSPanelSkinForm *f : {&kept, &lazy})
        f->resize(333, 222);
    same("resized");
    for (TSPanelSkinForm *f : {&kept, &lazy})
        f->to_maxWindow();
    same("maximised");
}

TEST(SkinFormDraw, StylesOfTheSkinPicture)
{
    // One red pixel at the origin marks where each copy of the tile begins.
    QImage tile(30, 20, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    // Draws the tile in one style over a black 100 x 50 picture.
    auto drawn = [&](TSPnlSkFmImgDwStyle st) {
        QImage img(100, 50, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter p(&img);
        TSPanelSkinForm::draw_SkinPicture(p, tile, 100, 50, st);
        return img;
    };
    const QImage t = drawn(spfdws_title);
    // Unscaled tiles start at x 0, 30, 60, 90 and y 0, 20, 40, so (30, 20) and (90, 40) are red.
    // The last tile is cut off at the edges, and (99, 49) lies in its blue part.
    EXPECT_EQ(t.pixelColor(30, 20), QColor(Qt::red));
    EXPECT_EQ(t.pixelColor(90, 40), QColor(Qt::red));
    EXPECT_EQ(t.pixelColor(99, 49), QColor(Qt::blue));
    const QImage h = drawn(spfdws_hortitle); // tiles as high as the window
    // Each tile is still 30 wide but stretched to 50 high, so a second one starts at (30, 0) and
    // none starts at y 20.
    EXPECT_EQ(h.pixelColor(30, 0), QColor(Qt::red));
    EXPECT_EQ(h.pixelColor(30, 20), QColor(Qt::blue));
    const QImage v = drawn(spfdws_vertitle); // tiles as wide as the window
    // Here the height of 20 stays and the width grows to 100: a new tile starts at (0, 20) and
    // none at x 30.
    EXPECT_EQ(v.pixelColor(0, 20), QColor(Qt::red));
    EXPECT_EQ(v.pixelColor(30, 20), QColor(Qt::blue));
    const QImage s = drawn(spfdws_stretch);
    // A single stretched copy keeps its red in the top left corner, so both the far corner and the
    // middle are blue.
    EXPECT_EQ(s.pixelColor(99, 49), QColor(Qt::blue));
    EXPECT_EQ(s.pixelColor(50, 25), QColor(Qt::blue));
}

TEST(FormShadow, GeometryAndFormPixels)
{
    // The shadow is 32 larger than the form in each direction and starts 14 before it, which
    // leaves 18 on the right and bottom: 16 on each side, shifted by the 2 passed in.
    EXPECT_EQ(TFormShadowCalc::shadow_Rect(QRect(100, 100, 100, 50), 2), QRect(86, 86, 132, 82));
    // Points are in shadow coordinates, where the form covers x 14 to 113 and y 14 to 63. In the
    // top left corner (14, 14) and (15, 14) are cut away, while (16, 14), (15, 15) and (14, 16)
    // belong to the form.
    struct Case
    {
        int x, y;
        bool form;
    } cases[] = {
        {14, 14, false}, {16, 14, true},  {15, 14, false},  {15, 15, true}, {14, 16, true},  {113, 14, false},
        {111, 14, true}, {113, 20, true}, {114, 20, false}, {20, 63, true}, {20, 64, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TFormShadowCalc::IsFormPixel(c.x, c.y, 100, 50, 2), c.form) << c.x << "," << c.y;
}

TEST(FormShadow, BlurredMaskInTheShadowColour)
{
    const QImage img = TFormShadowCalc::crt_ShadowImage({100, 50}, TSPanelSkinForm::outline_Region(100, 50), 2, 0);
    ASSERT_EQ(img.size(), QSize(132, 82));
    EXPECT_EQ(img.pixelColor(16, 14).alpha(), 0); // over the form
    EXPECT_EQ(img.pixelColor(60, 40).alpha(), 0);
    // The point (14, 14) is in the form's cut corner, so the shadow must show there; (12, 40) is
    // two pixels left of the form, and (0, 0) is the far end of the blur.
    const QColor corner = img.pixelColor(14, 14), side = img.pixelColor(12, 40), far = img.pixelColor(0, 0);
    EXPECT_GT(corner.alpha(), 0);
    EXPECT_GT(side.alpha(), far.alpha());
    EXPECT_GT(img.pixelColor(120, 70).alpha(), img.pixelColor(4, 4).alpha()); // shifted right and down
    EXPECT_EQ(side.red() + side.green() + side.blue(), 0);                    // black: only alpha carries it
    // The colour has red in its lowest byte, so 0x0000FF is red, not blue.
    const QImage red = TFormShadowCalc::crt_ShadowImage({100, 50}, QPolygon(), 2, 0x0000FF);
    EXPECT_TRUE(nearColor(red.pixelColor(12, 40), 255, 0, 0, red.pixelColor(12, 40).alpha(), 4));
    // A form without width gives a null image.
    EXPECT_TRUE(TFormShadowCalc::crt_ShadowImage({0, 50}, QPolygon(), 2, 0).isNull());
}

TEST(FormShadow, BlurPassAveragesTheDiagonalNeighbours)
{
    QImage img(5, 5, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 255));
    img.setPixel(2, 2, qRgba(200, 200, 200, 255));
    // The pass works in place, so later pixels read results of earlier ones. Pixel (1, 1) becomes
    // 200 / 4 = 50, and so does (3, 1); the centre then gets (50 + 50 + 0 + 0) / 4 = 25. With a
    // separate target it would be 0.
    TFormShadowCalc::BlurPass(img, 1);
    EXPECT_EQ(qBlue(img.pixel(1, 1)), 50);   // one of its four diagonals was white
    EXPECT_EQ(qAlpha(img.pixel(1, 1)), 255); // alpha untouched
    EXPECT_EQ(qBlue(img.pixel(2, 2)), 25);   // reads (1,1) and (3,1) already blurred in this pass
}

TEST_F(SkinForm, DraggedByTheTitleResizedByTheEdgeEscapeIgnored)
{
    form->move(100, 100);
    form->show();
    QApplication::processEvents();
    const QPoint start = form->pos();
    QWidget *title = form->Panel_SPF_TitlBase;
    // Takes a point in the widget and works out the global one from where the widget is at that
    // moment, as a drag moves the window under the pointer.
    auto send = [](QWidget *w, QEvent::Type t, QPoint local, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(t, QPointF(local), QPointF(w->mapToGlobal(local)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // The pointer goes from (100, 10) to (130, 30), and the form must follow by the difference,
    // (30, 20).
    send(title, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    send(title, QEvent::MouseMove, {130, 30}, Qt::NoButton, Qt::LeftButton);
    send(title, QEvent::MouseButtonRelease, {130, 30}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->pos(), start + QPoint(30, 20));

    // the right edge of the form itself (not covered by the panels)
    const QPoint edge(398, 150);
    send(form, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    // The target is fixed on the screen, 40 right of the press, and mapped back for the local
    // position. The form grows from 400 to 440, and the content panel, 10 narrower, to 430.
    const QPoint g = form->mapToGlobal(edge) + QPoint(40, 0);
    QMouseEvent mv(QEvent::MouseMove, QPointF(form->mapFromGlobal(g)), QPointF(g), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(form, &mv);
    send(form, QEvent::MouseButtonRelease, edge, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->width(), 440);
    EXPECT_EQ(form->Panel_SPF_ContBase->width(), 430);

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form, &esc);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SkinForm, CentredOnTheWorkArea)
{
    const QRect wa = QGuiApplication::primaryScreen()->availableGeometry();
    set_DlgInScreenCenter(form);
    // Half of the space left over on each axis, counted from the work area's corner.
    EXPECT_EQ(form->pos(), wa.topLeft() + QPoint((wa.width() - 400) / 2, (wa.height() - 300) / 2));
    // A null form must be accepted without a crash.
    set_DlgInScreenCenter(nullptr);
    // The work area's own offset counts: (1024 - 400) / 2 = 312 and 30 + (738 - 300) / 2 = 249.
    EXPECT_EQ(calc_CenterInWorkArea({400, 300}, QRect(0, 30, 1024, 738)), QPoint(312, 249));
}

TEST(FormShadow, FollowsItsFormWithoutRebuildingOnAMove)
{
    QWidget f(nullptr, Qt::FramelessWindowHint);
    f.setGeometry(100, 100, 100, 50);
    f.show();
    TFormShadow sh;
    sh.set_ParentForm(&f);
    sh.set_Active(true);
    ASSERT_TRUE(sh.isVisible());
    EXPECT_EQ(sh.geometry(), QRect(86, 86, 132, 82));
    // The cache key changes when the image is replaced or altered, so an equal key after the move
    // proves that the same picture is still in use.
    const qint64 key = sh.ShadowImage().cacheKey();
    f.move(200, 150);
    QApplication::processEvents();
    EXPECT_EQ(sh.geometry().topLeft(), QPoint(186, 136));
    EXPECT_EQ(sh.ShadowImage().cacheKey(), key);
    f.resize(120, 60);
    QApplication::processEvents();
    // A new size does need a new picture: 120 + 32 = 152 and 60 + 32 = 92.
    EXPECT_EQ(sh.ShadowImage().size(), QSize(152, 92));
    sh.set_Active(false);
    EXPECT_FALSE(sh.isVisible());
    // Active again, the shadow must still disappear together with its form.
    sh.set_Active(true);
    f.hide();
    QApplication::processEvents();
    EXPECT_FALSE(sh.isVisible());
}

// The program's full hinting reaches the fonts its windows set for themselves, and painting on a
// picture; the application's font is put back afterwards for the other tests.
TEST(SkinFormFonts, FullHintingReachesWindowFonts)
{
    // The checks below are EXPECT, not ASSERT, so a failure still reaches the line that puts this
    // font back.
    const QFont before = QGuiApplication::font();
    tenro_UseFullHinting();
    TSPanelSkinForm form;
    QLabel label(&form);
    // This font sets no hinting of its own. Qt fills such gaps from the application's font, for
    // the label and for the painter on the picture alike, while the size of 11 set here is kept.
    QFont own(QStringLiteral("Tahoma"));
    own.setPixelSize(11);
    label.setFont(own);
    EXPECT_EQ(form.font().hintingPreference(), QFont::PreferFullHinting);
    EXPECT_EQ(label.font().hintingPreference(), QFont::PreferFullHinting);
    EXPECT_EQ(label.font().pixelSize(), 11);
    QImage pic(4, 4, QImage::Format_ARGB32);
    QPainter p(&pic);
    p.setFont(own);
    EXPECT_EQ(p.font().hintingPreference(), QFont::PreferFullHinting);
    p.end();
    QGuiApplication::setFont(before);
}
