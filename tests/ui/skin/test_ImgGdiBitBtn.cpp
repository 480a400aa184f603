// Image button: caption and icon layout, face drawing, toggling and mouse behaviour.
#include "CKZImgGdiBitBtn.h"
#include "CTenroImage.h"
#include "FakeResources.h"
#include "SkinTestUtil.h"
#include "CTextContrast.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "TitleBarLook.h"
#include "CWaitUntil.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// One row of the layout table: the sizes and settings that go in, and the corners of caption and
// icon expected to come out.
struct LayoutCase
{
    const char *name;
    int W, H, tw, th;
    // When one of these is false, the matching corner is expected to be 0, 0.
    bool caption, icon;
    int iw, ih;
    TButtonLayout layout;
    TAlignment iconAlign, textAlign;
    int TM, IM, S;
    // Top left corners in the button's own pixels. A centred caption of 40 x 14 in 120 x 28 gives
    // (120 - 40) / 2 = 40 and (28 - 14) / 2 = 7.
    int cap_left, cap_top, icon_left, icon_top;
};

// A centred pair is placed as one block: 16 + 4 + 40 = 60 in 120 starts at 30, so the caption is
// at 50. If the block is wider than the button, the icon goes to 0 and the caption ends at the
// right edge, 50 - 40 = 10. A caption centred beside a left icon is centred in what is right of
// it, from 19 to 120, which gives 49. Stacked, 16 + 3 + 14 = 33 in 50 leaves 8 above and below;
// the caption is placed from the bottom, 50 - 8 - 14 = 28.
const LayoutCase layoutCases[] = {
    // name                  W   H  tw  th  cap  icon iw ih layout        icon align     text align     TM IM S  cl  ct  il  it
    {"caption centred", 120, 28, 40, 14, true, false, 0, 0, blGlyphLeft, taCenter, taCenter, 3, 3, 4, 40, 7, 0, 0},
    {"caption left", 120, 28, 40, 14, true, false, 0, 0, blGlyphLeft, taCenter, taLeftJustify, 3, 3, 4, 3, 7, 0, 0},
    {"caption left, big margin", 120, 28, 40, 14, true, false, 0, 0, blGlyphLeft, taCenter, taLeftJustify, 50, 3, 4, 40,
     7, 0, 0},
    {"caption right", 120, 28, 40, 14, true, false, 0, 0, blGlyphLeft, taCenter, taRightJustify, 3, 3, 4, 77, 7, 0, 0},
    {"caption wider than button", 120, 28, 120, 14, true, false, 0, 0, blGlyphLeft, taCenter, taCenter, 3, 3, 4, 0, 7,
     0, 0},
    {"icon only centred", 120, 28, 0, 14, false, true, 16, 16, blGlyphLeft, taCenter, taCenter, 3, 3, 4, 0, 0, 52, 6},
    {"icon only left", 120, 28, 0, 14, false, true, 16, 16, blGlyphLeft, taLeftJustify, taCenter, 3, 3, 4, 0, 0, 3, 6},
    {"icon only right", 120, 28, 0, 14, false, true, 16, 16, blGlyphLeft, taRightJustify, taCenter, 3, 3, 4, 0, 0, 101,
     6},
    {"pair centred, icon first", 120, 28, 40, 14, true, true, 16, 16, blGlyphLeft, taCenter, taCenter, 3, 3, 4, 50, 7,
     30, 6},
    {"pair too wide", 50, 28, 40, 14, true, true, 16, 16, blGlyphLeft, taCenter, taCenter, 3, 3, 4, 10, 7, 0, 6},
    {"icon left, text left", 120, 28, 40, 14, true, true, 16, 16, blGlyphLeft, taLeftJustify, taLeftJustify, 6, 10, 12,
     32, 7, 10, 6},
    {"icon left, text centred", 120, 28, 40, 14, true, true, 16, 16, blGlyphLeft, taLeftJustify, taCenter, 3, 3, 4, 49,
     7, 3, 6},
    {"icon left, text right", 120, 28, 40, 14, true, true, 16, 16, blGlyphLeft, taLeftJustify, taRightJustify, 3, 3, 4,
     77, 7, 3, 6},
    {"icon left beyond the button", 20, 28, 10, 14, true, true, 16, 16, blGlyphLeft, taLeftJustify, taLeftJustify, 3, 3,
     4, 19, 7, 3, 6},
    {"icon right, text centred", 120, 28, 40, 14, true, true, 16, 16, blGlyphRight, taRightJustify, taCenter, 3, 3, 4,
     30, 7, 101, 6},
    {"icon right, text left", 120, 28, 40, 14, true, true, 16, 16, blGlyphRight, taRightJustify, taLeftJustify, 3, 3, 4,
     3, 7, 101, 6},
    {"pair centred, caption first", 120, 28, 40, 14, true, true, 16, 16, blGlyphRight, taCenter, taCenter, 3, 3, 4, 30,
     7, 74, 6},
    {"icon above", 60, 50, 30, 14, true, true, 16, 16, blGlyphTop, taCenter, taCenter, 3, 3, 3, 15, 28, 22, 8},
    {"icon below", 60, 50, 30, 14, true, true, 16, 16, blGlyphBottom, taCenter, taCenter, 3, 3, 3, 15, 8, 22, 26},
    {"icon above, no room", 60, 28, 30, 14, true, true, 16, 16, blGlyphTop, taLeftJustify, taRightJustify, 3, 5, 3, 27,
     14, 5, 0},
};
} // namespace

// The rows are independent of each other, and expectations rather than assertions are used, so one
// run lists all the wrong rows by name.
TEST(ImgBtnLayout, TableOfCases)
{
    for (const LayoutCase &c : layoutCases) {
        TKZBtnLayoutIn in;
        in.W = c.W;
        in.H = c.H;
        in.tw = c.tw;
        in.th = c.th;
        in.hasCaption = c.caption;
        in.showIcon = c.icon;
        // The table has one flag for the icon, so being shown and having a graphic go together in
        // all its rows.
        in.iconHasGraphic = c.icon;
        in.iw = c.iw;
        in.ih = c.ih;
        in.layout = c.layout;
        in.iconAlign = c.iconAlign;
        in.textAlign = c.textAlign;
        in.TM = c.TM;
        in.IM = c.IM;
        in.S = c.S;
        const TKZBtnLayoutOut o = calc_BtnLabelPos(in);
        EXPECT_EQ(o.cap_left, c.cap_left) << c.name;
        EXPECT_EQ(o.cap_top, c.cap_top) << c.name;
        EXPECT_EQ(o.icon_left, c.icon_left) << c.name;
        EXPECT_EQ(o.icon_top, c.icon_top) << c.name;
    }
}

// Centring a text wider than the button would give a negative left edge. Its width is capped at
// the button's, so it starts at 0.
TEST(ImgBtnLayout, CaptionWiderThanTheButtonIsMeasuredAsItsWidth)
{
    TKZImgGdiBitBtn b;
    b.set_Caption(QString(60, QLatin1Char('W')));
    b.set_LabelPos();
    EXPECT_EQ(b.LabelPos().cap_left, 0);
}

// A caption a little too wide for its button is drawn smaller, not cut; one that fits keeps the
// button's font, and one far too wide shrinks by a third at the most.
TEST(ImgBtnLayout, ACaptionTooWideIsShrunkToFit)
{
    TKZImgGdiBitBtn b;
    QFont f = b.S_Font();
    f.setPointSizeF(10);
    b.set_S_Font(f);
    b.set_Caption(QStringLiteral("SGF棋谱"));
    // Measured at the full 10 points, so the button widths below are set relative to the caption
    // and hold for whatever font the machine has.
    const int wide = QFontMetrics(f).horizontalAdvance(b.Caption());
    b.resize(wide + 10, 24);
    EXPECT_EQ(b.fit_Font().pointSizeF(), 10);
    // At 85 % of the caption's width a smaller font is needed, and the one chosen must leave 2
    // pixels free.
    b.resize(wide * 85 / 100, 24);
    EXPECT_LT(b.fit_Font().pointSizeF(), 10);
    EXPECT_LE(QFontMetrics(b.fit_Font()).horizontalAdvance(b.Caption()), b.width() - 2);
    b.resize(wide / 4, 24);
    // At a quarter of the width the caption cannot fit. The size stops at two thirds, about 6.67
    // points; the 0.01 allows for rounding.
    EXPECT_GE(b.fit_Font().pointSizeF(), 10 * 2.0 / 3 - 0.01);
}

// Gives each face a plain picture of its own colour, so a single pixel tells which one was drawn:
// blue normal, red hot, green pressed, grey disabled.
class ImgBtnFace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(200, 100);
        btn = new TKZImgGdiBitBtn(&host);
        btn->setGeometry(10, 10, 60, 24);
        btn->set_S_BKNormPic(TFakeResources::solid(QColor(0, 0, 200)));
        btn->set_S_BKHotPic(TFakeResources::solid(QColor(200, 0, 0)));
        btn->set_S_BKPressPic(TFakeResources::solid(QColor(0, 200, 0)));
        btn->set_S_BKDisablePic(TFakeResources::solid(QColor(100, 100, 100)));
        // The button must be visible, since crt_DwDrctBmp gives a null image for one that is not.
        host.show();
        QApplication::processEvents();
    }
    QWidget host;
    // Owned by host, which deletes it at the end of each test.
    TKZImgGdiBitBtn *btn = nullptr;
};

// Face 1 is normal, 2 hot, 3 pressed and 4 disabled; any other number tried here gives a null
// image. The 3D lines are white and black at a third over the face: a blue of 200 becomes 218 with
// red and green at 85, or falls to 133.
TEST_F(ImgBtnFace, SquareBorderWith3DLines)
{
    btn->set_DrawRndRectBoard(false);
    const QImage nm = btn->crt_DwDrctBmp(1);
    ASSERT_EQ(nm.size(), QSize(60, 24));
    EXPECT_TRUE(nearColor(pixelAt(nm, 0, 0), 86, 86, 86));
    EXPECT_TRUE(nearColor(pixelAt(nm, 30, 12), 0, 0, 200));
    EXPECT_TRUE(nearColor(pixelAt(nm, 1, 10), 85, 85, 218)); // light line left
    EXPECT_TRUE(nearColor(pixelAt(nm, 58, 10), 0, 0, 133));  // shadow line right
    const QImage hot = btn->crt_DwDrctBmp(2);
    EXPECT_TRUE(nearColor(pixelAt(hot, 0, 0), 66, 66, 66));
    EXPECT_TRUE(nearColor(pixelAt(hot, 30, 12), 200, 0, 0));
    const QImage prs = btn->crt_DwDrctBmp(3);
    // Pressing swaps the two sides: the left column, light on the normal face, now carries the
    // shadow, and 200 drops to 133.
    EXPECT_TRUE(nearColor(pixelAt(prs, 1, 10), 0, 133, 0)); // sunken: shadow on the left
    const QImage dsb = btn->crt_DwDrctBmp(4);
    EXPECT_EQ(pixelAt(dsb, 1, 10), pixelAt(dsb, 30, 12)); // no 3D lines
    EXPECT_TRUE(btn->crt_DwDrctBmp(5).isNull());
    EXPECT_TRUE(btn->crt_DwDrctBmp(0).isNull());
}

// With the 3D lines off, column 1 no longer holds the light line of 85, 85, 218 but an outline of
// one tone, which differs between the normal and the hot face.
TEST_F(ImgBtnFace, SquareBorderFlatInnerOutline)
{
    btn->set_DrawRndRectBoard(false);
    btn->set_Is3DInBoard(false);
    EXPECT_TRUE(nearColor(pixelAt(btn->crt_DwDrctBmp(1), 1, 10), 176, 176, 230));
    // hot: the amber highlight over red
    EXPECT_TRUE(nearColor(pixelAt(btn->crt_DwDrctBmp(2), 1, 10), 231, 108, 22));
}

// The rounded border is the default, as the fixture does not set it. Corner pixels stay partly
// clear, so what lies behind the button shows through there.
TEST_F(ImgBtnFace, RoundedFacesKeepTheCornersOpen)
{
    const QImage nm = btn->crt_DwDrctBmp(1);
    EXPECT_TRUE(nearColor(pixelAt(nm, 0, 0), 86, 86, 86, 128)); // a corner dot on the open background
    EXPECT_TRUE(nearColor(pixelAt(nm, 30, 12), 0, 0, 200));
    EXPECT_EQ(pixelAt(nm, 59, 1).alpha() < 255, true);
}

// Without a border the face reaches pixel (0, 0). The translucent setting replaces the hot and
// pressed pictures with white at alpha 128; the transparent one clears the normal and disabled
// faces altogether, though both have pictures.
TEST_F(ImgBtnFace, TranslucentAndTransparentFaces)
{
    btn->set_DrawBoard(false);
    btn->set_HotTransParent(true);
    EXPECT_TRUE(nearColor(pixelAt(btn->crt_DwDrctBmp(2), 30, 12), 255, 255, 255, 128));
    EXPECT_TRUE(nearColor(pixelAt(btn->crt_DwDrctBmp(3), 0, 0), 255, 255, 255, 128));
    btn->set_S_bkTransparent(true);
    EXPECT_EQ(pixelAt(btn->crt_DwDrctBmp(1), 30, 12).alpha(), 0);
    EXPECT_EQ(pixelAt(btn->crt_DwDrctBmp(4), 30, 12).alpha(), 0);
}

TEST_F(ImgBtnFace, NormalTranslucentRoundedFlatOutline)
{
    btn->set_S_IsNmTransParent(true);
    btn->set_Is3DInBoard(false);
    const QImage nm = btn->crt_DwDrctBmp(1);
    EXPECT_TRUE(nearColor(pixelAt(nm, 0, 10), 66, 66, 66));
    const QColor in = pixelAt(nm, 1, 10);
    // The inner line adds to the translucent face: its alpha is above 170 while the middle stays
    // at 88. The exact value is left open, but the colour must be pure white.
    EXPECT_GT(in.alpha(), 170);
    EXPECT_TRUE(nearColor(in, 255, 255, 255, in.alpha()));
    EXPECT_TRUE(nearColor(pixelAt(nm, 30, 12), 255, 255, 255, 88));
}

TEST_F(ImgBtnFace, GradientNeedsABackgroundControlAndNeverFillsTheDisabledFace)
{
    // Taken before the gradient is switched on, as the reference the disabled face must still
    // match afterwards.
    const QColor plainDsb = pixelAt(btn->crt_DwDrctBmp(4), 30, 12);
    btn->is_GduChgDraw = true;
    EXPECT_EQ(pixelAt(btn->crt_DwDrctBmp(2), 30, 12).alpha(), 0); // borders only
    EXPECT_EQ(pixelAt(btn->crt_DwDrctBmp(4), 30, 12), plainDsb);

    // Covers the whole host at its origin, so the button's position is also its position in the
    // picture. It is lowered to lie behind the button, being the younger sibling.
    auto *bak = new TTenroImage(&host);
    bak->setGeometry(0, 0, 200, 100);
    bak->Picture = TFakeResources::solid(Qt::black, 200, 100);
    bak->lower();
    btn->set_S_BKTimageCtrl(bak);
    const QImage hot = btn->crt_DwDrctBmp(2);
    // default alphas 88 at the top and 168 at the bottom, white over the black background
    EXPECT_LT(pixelAt(hot, 30, 2).red(), pixelAt(hot, 30, 21).red());
    // Rows 2 and 21 of 24 lie a little inside the two ends, so about 96 and 160 are expected
    // instead of 88 and 168. The tolerance of 12 takes this in.
    EXPECT_NEAR(pixelAt(hot, 30, 2).red(), 88, 12);
    EXPECT_NEAR(pixelAt(hot, 30, 21).red(), 168, 12);
    const QImage dsb = btn->crt_DwDrctBmp(4);
    EXPECT_EQ(pixelAt(dsb, 30, 2), pixelAt(dsb, 30, 21)); // flat: no gradient
}

// A disabled caption is greyed, yet read: at least 4.5 : 1 against the face under it, whether the
// face is a light, a mid grey-blue or a dark picture, or clear over its parent's colour.
TEST_F(ImgBtnFace, DisabledCaptionStaysReadableOnEveryFace)
{
    // The caption's box is taken from fit_Font() and not from the button's font, because a caption
    // too wide for the button is drawn smaller and a box too large would take in other pixels.
    btn->set_Caption(QStringLiteral("呼叫管理员"));
    btn->set_DrawBoard(false);
    btn->set_S_Enabled(false);
    for (const QColor face :
         {QColor(224, 224, 224), QColor(107, 115, 163), QColor(128, 128, 128), QColor(20, 30, 60)}) {
        btn->set_S_BKDisablePic(TFakeResources::solid(face));
        btn->set_S_bkTransparent(false);
        // The face is drawn before the layout is read, so that the position belongs to the caption
        // just drawn.
        const QImage dsb = btn->crt_DwDrctBmp(4);
        const TKZBtnLayoutOut lay = btn->LabelPos();
        const QRect cap(lay.cap_left, lay.cap_top, QFontMetrics(btn->fit_Font()).horizontalAdvance(btn->Caption()),
                        QFontMetrics(btn->fit_Font()).height());
        EXPECT_GE(tenro_TextContrast(dsb, cap), 4.5) << face.name().toStdString();
    }
    // A clear face: the parent's colour shows under the caption.
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, QColor(160, 160, 160));
    host.setPalette(pal);
    // The face is now clear and its ink lies on nothing. It is laid over the parent's colour below
    // before its contrast is measured, as it would be on the screen.
    btn->set_S_bkTransparent(true);
    QImage shown(btn->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(QColor(160, 160, 160));
    {
        QPainter p(&shown);
        p.drawImage(0, 0, btn->crt_DwDrctBmp(4));
    }
    const TKZBtnLayoutOut lay = btn->LabelPos();
    EXPECT_GE(tenro_TextContrast(shown, QRect(lay.cap_left, lay.cap_top, 40, 12)), 4.5);
}

// A disabled button must not pass for a live one (a room's tool row with some buttons switched
// off): on the panel it sits on, its face, outline and caption stand out far less than the live
// button's, the mouse over it lights nothing, and its caption still reads 4.5 : 1. Both with the
// light skin's grey disabled picture and with a skin that gives the normal picture for both.
TEST_F(ImgBtnFace, DisabledButtonPlainlyRecedesYetReads)
{
    // As large as the button, so the picture's shading is not changed by scaling.
    const auto shaded = [](const QColor &top, const QColor &bottom) {
        QImage img(60, 24, QImage::Format_ARGB32_Premultiplied);
        QLinearGradient lg(0, 0, 0, 24);
        lg.setColorAt(0, top);
        lg.setColorAt(1, bottom);
        // The painter is a temporary that ends with this statement, so the image is finished when
        // it is returned.
        QPainter(&img).fillRect(img.rect(), lg);
        return img;
    };
    // how far the button's pixels lie from the panel's colour, on average
    const auto standOut = [](const QImage &shot, const QColor &panel) {
        const QImage img = shot.convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                sum += (std::abs(c.red() - panel.red()) + std::abs(c.green() - panel.green())
                        + std::abs(c.blue() - panel.blue()))
                       / 3.0;
            }
        return sum / (img.width() * img.height());
    };
    struct Case
    {
        const char *name;
        QColor panel;
        QImage nm, dsb;
        QColor caption;
    };
    // Used for both the normal and the disabled picture in the second case. There the button
    // itself has to make the difference, since the skin gives none.
    const QImage blue = TFakeResources::solid(QColor(40, 90, 170));
    const Case cases[] = {
        {"light skin", QColor(236, 236, 236), shaded(QColor(252, 252, 252), QColor(228, 228, 228)),
         shaded(QColor(225, 225, 225), QColor(200, 200, 200)), QColor(Qt::black)},
        {"one picture on a dark room", QColor(7, 66, 124), blue, blue, QColor(Qt::white)},
    };
    btn->set_Caption(QStringLiteral("试下"));
    // Without this the palette's colour might not be painted under the button, and the shots would
    // be compared with a colour that is not there.
    host.setAutoFillBackground(true);
    for (const Case &c : cases) {
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, c.panel);
        host.setPalette(pal);
        btn->set_S_BKNormPic(c.nm);
        btn->set_S_BKDisablePic(c.dsb);
        btn->set_S_FontColor(c.caption);
        // Grabs the host and not the button's own picture, so that the panel shows through
        // wherever the button is translucent.
        const auto look = [&](bool on) {
            btn->set_S_Enabled(on);
            btn->to_rePaint();
            return host.grab(btn->geometry()).toImage();
        };
        // Initialised from left to right, so the button is left disabled, as the contrast and
        // hover checks below need it.
        const QImage live = look(true), off = look(false);
        // The disabled button may differ from the panel by less than 60 % of what the live one
        // does.
        EXPECT_LT(standOut(off, c.panel), 0.6 * standOut(live, c.panel)) << c.name;

        const TKZBtnLayoutOut lay = btn->LabelPos();
        const QFontMetrics fm(btn->fit_Font());
        const QRect cap(lay.cap_left, lay.cap_top, fm.horizontalAdvance(btn->Caption()), fm.height());
        EXPECT_GE(tenro_TextContrast(off, cap), 4.5) << c.name;

        const QPointF in(5, 5);
        QEnterEvent enter(in, in, btn->mapToGlobal(in));
        QApplication::sendEvent(btn, &enter);
        // Compares whole images, so a change of a single pixel in face, outline or caption under
        // the mouse fails.
        EXPECT_EQ(host.grab(btn->geometry()).toImage(), off) << c.name;
        QEvent leave(QEvent::Leave);
        // Takes the hover back, so the next case does not begin with the mouse inside.
        QApplication::sendEvent(btn, &leave);
    }
}

// A switched-off caption is engraved: beside its grey ink a relief of the far extreme lies one
// pixel down and right, lighter than a light face (darker than a dark one); a live caption on the
// same face has none. The ink itself still reads (the case above).
TEST_F(ImgBtnFace, DisabledCaptionIsEngraved)
{
    btn->set_Caption(QStringLiteral("试下"));
    btn->set_DrawBoard(false);
    btn->set_S_bkTransparent(false);
    for (const QColor face : {QColor(224, 224, 224), QColor(20, 30, 60)}) {
        // A grey of 224 counts as light and (20, 30, 60), whose grey is 31, as dark. This chooses
        // the caption's colour and the side on which the relief is looked for.
        const bool light = qGray(face.rgb()) >= 128;
        // Both states get the same picture, so the caption alone can make the counts differ.
        btn->set_S_BKNormPic(TFakeResources::solid(face));
        btn->set_S_BKDisablePic(TFakeResources::solid(face));
        btn->set_S_FontColor(light ? QColor(Qt::black) : QColor(Qt::white));
        // pixels of the caption beyond the face on the side away from the ink
        const auto relief = [&](bool on) {
            btn->set_S_Enabled(on);
            const QImage img = btn->crt_DwDrctBmp(on ? 1 : 4).convertToFormat(QImage::Format_RGB32);
            const TKZBtnLayoutOut lay = btn->LabelPos();
            const QFontMetrics fm(btn->fit_Font());
            // Two pixels larger than the text to take in the relief, which is shifted down and
            // right, then cut to the image so that no pixel outside it is read.
            const QRect cap =
                QRect(lay.cap_left, lay.cap_top, fm.horizontalAdvance(btn->Caption()) + 2, fm.height() + 2)
                    .intersected(img.rect());
            int n = 0;
            for (int y = cap.top(); y <= cap.bottom(); ++y)
                for (int x = cap.left(); x <= cap.right(); ++x) {
                    // Pixel (1, 1) stands for the bare face: no border is drawn and the picture is
                    // one plain colour.
                    const int g = qGray(img.pixel(x, y)), f = qGray(img.pixel(1, 1));
                    // The bool counts as 0 or 1. The margins pass over small rounding differences:
                    // on 224 a pixel must be above 236, on 31 below 23.
                    n += light ? g > f + 12 : g < f - 8;
                }
            return n;
        };
        EXPECT_EQ(relief(true), 0) << face.name().toStdString();
        EXPECT_GT(relief(false), 10) << face.name().toStdString();
    }
}

namespace {
// A room's panel that draws its own ground (a picture), whatever its palette says.
class TPaintedGround : public QWidget
{
public:
    QColor ground;
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ground); }
};
} // namespace

// The light skins of the default set, disabled, on the grounds rooms lay them on: the caption
// reads at 4.5 : 1 or more, face drawn or see-through.
TEST(ImgBtnLightSkins, DisabledCaptionReadsOnItsGround)
{
    // Puts the shared environment back in its destructor, so it is restored even when the
    // assertion below leaves the test early.
    struct UiBack
    {
        TTenroUiEnv saved = tenroUi();
        ~UiBack() { tenroUi() = saved; }
    } back;
    titlebarlook::TDefaultTitlePics real;
    ASSERT_TRUE(real.load());
    // Only borrowed: real keeps the ownership and has to outlive the buttons that draw with these
    // pictures.
    tenroUi().RES_MIX = real.mix.get();
    const struct
    {
        const char *name;
        QColor ground;
    } grounds[] = {{"dark skin", QColor(7, 66, 124)},
                   {"bar picture", QColor(184, 193, 219)},
                   {"white page", QColor(Qt::white)},
                   {"mid blue", QColor(58, 110, 165)}};
    using TSkin = void (*)(TKZImgGdiBitBtn *, const QFont &, bool);
    // The cast picks the overload that takes just a font and a flag; set_GdiBtnSkin_LightA has
    // another one that takes two icons.
    const std::pair<const char *, TSkin> skins[] = {
        {"light A", static_cast<TSkin>(&TTenroDrawUtil::set_GdiBtnSkin_LightA)},
        {"light B", static_cast<TSkin>(&TTenroDrawUtil::set_GdiBtnSkin_LightB)}};
    for (const auto &g : grounds)
        for (const auto &[skinName, skin] : skins)
            for (bool seeThrough : {false, true}) {
                // Names the combination in a failure, as the checks below are the same for all 16.
                SCOPED_TRACE(std::string(g.name) + ", " + skinName + (seeThrough ? ", see-through" : ""));
                TPaintedGround host;
                host.ground = g.ground;
                host.resize(200, 60);
                auto *b = new TKZImgGdiBitBtn(&host);
                b->setGeometry(10, 10, 90, 30);
                skin(b, tenroUi().SFT_BIG, seeThrough);
                b->set_Caption(QStringLiteral("恢复"));
                b->set_S_Enabled(false);
                host.show();
                // Kept outside the lambda so that the last contrast measured is still there for
                // the final check and its message.
                double seen = 0;
                // the face that shows once the window is drawn
                tenro_WaitUntil(
                    [&] {
                        // Grabbed anew at each try, since an early shot may be from before the
                        // button has its face. The host is grabbed, so a see-through face is
                        // measured against the ground.
                        const QImage shot = host.grab(b->geometry()).toImage();
                        const TKZBtnLayoutOut lay = b->LabelPos();
                        const QFontMetrics fm(b->fit_Font());
                        const QRect cap(lay.cap_left, lay.cap_top, fm.horizontalAdvance(b->Caption()), fm.height());
                        return (seen = tenro_TextContrast(shot, cap)) >= 4.5;
                    },
                    2000);
                EXPECT_GE(seen, 4.5);
            }
}

// A caption whose glyphs reach past their advance (slanted or emboldened letters) is drawn whole,
// not cut at the measured width.
TEST_F(ImgBtnFace, CaptionInkPastItsAdvanceIsNotCut)
{
    QFont f = btn->S_Font();
    f.setPointSize(36);
    f.setItalic(true);
    f.setBold(true);
    const QString cap = QStringLiteral("ff");
    const QFontMetrics fm(f);
    // How far the ink passes the measured width. QRect::right() is the last column inside the
    // rectangle, hence the + 1.
    const int overhang = fm.boundingRect(cap).right() + 1 - fm.horizontalAdvance(cap);
    // Depends on the fonts installed. With a smaller overhang the last check could not tell a cut
    // caption from a whole one.
    ASSERT_GT(overhang, 3) << "the test needs a font whose letters reach past their advance";
    // Leaves room on both sides for the overhang, so neither the button's edge nor shrinking to
    // fit can affect the result.
    btn->setGeometry(10, 10, fm.horizontalAdvance(cap) + 4 * overhang + 20, fm.height() + 8);
    // The borders go because their light lines could be taken for ink by the scan below.
    btn->set_DrawBoard(false);
    btn->set_DrawRndRectBoard(false);
    btn->set_S_FontColor(Qt::white);
    btn->set_S_Font(f);
    btn->set_Caption(cap);
    btn->set_LabelPos();
    const TKZBtnLayoutOut lay = btn->LabelPos();
    const QImage face = btn->crt_DwDrctBmp(1);
    // The face is blue with no red or green, so a pixel with all three channels above 128 must
    // belong to the white caption. The scan keeps the rightmost such column.
    int inkRight = -1;
    for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y)
            if (face.pixelColor(x, y).red() > 128 && face.pixelColor(x, y).blue() > 128
                && face.pixelColor(x, y).green() > 128)
                inkRight = qMax(inkRight, x);
    EXPECT_GT(inkRight, lay.cap_left + fm.horizontalAdvance(cap) + 2);
}

// The pressed face moves its content by one pixel right and down. The icon's old corner then shows
// the green pressed picture, and its yellow starts at the next pixel diagonally.
TEST_F(ImgBtnFace, IconAndCaptionOffsetOnThePressedFace)
{
    QImage icon(8, 8, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::yellow);
    btn->set_DrawRndRectBoard(false);
    btn->set_DrawBoard(false);
    btn->set_S_ShowPic(icon);
    btn->set_LabelPos();
    const TKZBtnLayoutOut lay = btn->LabelPos();
    EXPECT_EQ(pixelAt(btn->crt_DwDrctBmp(1), lay.icon_left, lay.icon_top), QColor(Qt::yellow));
    const QImage prs = btn->crt_DwDrctBmp(3);
    EXPECT_TRUE(nearColor(pixelAt(prs, lay.icon_left, lay.icon_top), 0, 200, 0));
    EXPECT_EQ(pixelAt(prs, lay.icon_left + 1, lay.icon_top + 1), QColor(Qt::yellow));
}

TEST(ImgBtnState, SettersKeepTheirRules)
{
    TKZImgGdiBitBtn b;
    b.set_GduNmHotAlpha(1, 2, 3, 4);
    b.set_GduNmHotAlpha(1, 2, 256, 4);
    b.set_GduNmHotAlpha(-1, 2, 3, 4);
    // The call with 256 was refused, so index 2, the third argument, still holds the 3 from the
    // first call.
    EXPECT_EQ(b.gdu_Alpha(2), 3);
    b.set_GduStartAlpha(176);
    // A start alpha of 176 is not taken as given but stored as 168.
    EXPECT_EQ(b.Alpha_GduStart, 168);
    b.set_S_HotFontColor(Qt::red);
    // Setting the hot colour sets the pressed one too, but not the reverse. A form that wants two
    // colours must set the hot one first, or its pressed colour is overwritten, as the next lines
    // show.
    EXPECT_EQ(b.S_PrsFontColor(), QColor(Qt::red));
    b.set_S_PrsFontColor(Qt::blue);
    b.set_S_HotFontColor(Qt::green);
    EXPECT_EQ(b.S_PrsFontColor(), QColor(Qt::green));
    b.set_S_PrsFontColor(Qt::blue);
    EXPECT_EQ(b.S_HotFontColor(), QColor(Qt::green));
    EXPECT_EQ(b.S_PrsFontColor(), QColor(Qt::blue));
    b.set_S_TextMargin(500);
    // A margin larger than the button is cut to its width.
    EXPECT_EQ(b.S_TextMargin(), b.width());
    b.set_S_ShowPic(QImage());
    EXPECT_FALSE(b.S_IsShowIcon());
    b.set_Down(true); // no toggling: stays up
    EXPECT_FALSE(b.Down());
}

// Disabling releases a button that is down, and enabling it again does not press it. Whoever needs
// the pressed state back has to set it again.
TEST(ImgBtnState, ToggleDisabledWhileDownComesBackUp)
{
    TKZImgGdiBitBtn b;
    b.set_s_AlowDown(true);
    int clicks = 0;
    QObject::connect(&b, &TKZImgGdiBitBtn::clicked, [&] { ++clicks; });
    b.Click();
    EXPECT_TRUE(b.Down());
    EXPECT_EQ(clicks, 1);
    b.set_S_Enabled(false);
    EXPECT_FALSE(b.Down());
    EXPECT_FALSE(b.isEnabled());
    b.setEnabled(true);
    // Qt's own setEnabled() was called, yet S_Enabled() agrees: the two flags are kept in step
    // whichever way the state is changed.
    EXPECT_TRUE(b.S_Enabled());
    EXPECT_FALSE(b.Down());
}

// Events are sent straight to the button, so the real mouse plays no part. After the release the
// face is 2 and not 1, because the pointer is still inside; it takes the leave event to return to
// 1.
TEST(ImgBtnState, MouseWalksThroughTheFaces)
{
    QWidget host;
    auto *b = new TKZImgGdiBitBtn(&host);
    b->set_S_BKNormPic(TFakeResources::solid(Qt::blue));
    host.show();
    QApplication::processEvents();
    int clicks = 0;
    QObject::connect(b, &TKZImgGdiBitBtn::clicked, [&] { ++clicks; });
    const QPointF in(5, 5);
    QEnterEvent enter(in, in, b->mapToGlobal(in));
    QApplication::sendEvent(b, &enter);
    EXPECT_EQ(b->now_Face(), 2);
    QMouseEvent press(QEvent::MouseButtonPress, in, b->mapToGlobal(in), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &press);
    EXPECT_EQ(b->now_Face(), 3);
    QMouseEvent release(QEvent::MouseButtonRelease, in, b->mapToGlobal(in), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(b, &release);
    EXPECT_EQ(b->now_Face(), 2);
    EXPECT_EQ(clicks, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    EXPECT_EQ(b->now_Face(), 1);
    // a middle double click without a double-click handler clicks once
    QMouseEvent mdbl(QEvent::MouseButtonDblClick, in, b->mapToGlobal(in), Qt::MiddleButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QApplication::sendEvent(b, &mdbl);
    EXPECT_EQ(clicks, 2);
    int dbl = 0;
    // Connecting to OnDBClick changes what the same event does: it is now reported as a double
    // click and no longer counts as a click.
    QObject::connect(b, &TKZImgGdiBitBtn::OnDBClick, [&] { ++dbl; });
    QApplication::sendEvent(b, &mdbl);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dbl, 1);
}

// The button is never shown, so to_rePaint() leaves the picture null instead of drawing a face
// nobody can see.
TEST(ImgBtnState, NothingIsDrawnBeforeTheFirstPaint)
{
    TKZImgGdiBitBtn b;
    b.set_Caption(QStringLiteral("OK"));
    b.to_rePaint();
    EXPECT_TRUE(b.Picture().isNull());
    EXPECT_TRUE(b.crt_DwDrctBmp(1).isNull()); // invisible
}

TEST(ImgBtnState, CaptionChangedWhileHiddenShowsWhenShownAgain)
{
    QWidget host;
    auto *b = new TKZImgGdiBitBtn(&host);
    b->set_S_BKNormPic(TFakeResources::solid(Qt::white));
    b->set_S_FontColor(Qt::black);
    host.show();
    QApplication::processEvents();
    const QImage empty = b->Picture();
    // Were the first picture null, the last comparison would succeed without the new caption
    // having been drawn.
    ASSERT_FALSE(empty.isNull());
    b->hide();
    b->set_Caption(QStringLiteral("确定"));
    b->show();
    // The paint that follows show() comes through the event loop, so it has to run before the
    // picture is read again.
    QApplication::processEvents();
    EXPECT_NE(b->Picture(), empty);
}

TEST(ImgBtnState, FollowsItsParentBackToEnabled)
{
    QWidget panel;
    // On the stack after its parent, so it is destroyed first and takes itself off the panel,
    // which then does not delete it.
    TKZImgGdiBitBtn btn(&panel);
    panel.setEnabled(false);
    EXPECT_FALSE(btn.S_Enabled());
    panel.setEnabled(true);
    EXPECT_TRUE(btn.S_Enabled());
    EXPECT_TRUE(btn.isEnabled());

    // Switched off on its own, it stays off whatever its parent does.
    btn.set_S_Enabled(false);
    // The button has to remember that it was switched off itself. Otherwise the panel's return to
    // enabled would switch it on, as it rightly did above.
    panel.setEnabled(false);
    panel.setEnabled(true);
    EXPECT_FALSE(btn.S_Enabled());
    btn.set_S_Enabled(true);
    EXPECT_TRUE(btn.S_Enabled());
}

// A left double click as the mouse gives it (press, release, double click, release): one click,
// unless the button takes double clicks as further clicks.
TEST(ImgBtnState, LeftDoubleClickIsOneClickUnlessTheFormAsksForTwo)
{
    struct Case
    {
        const char *name;
        bool dblAsClick, toggle, enabled;
        int clicks;
        bool down;
    };
    // Each press that counts turns a toggle once. With two clicks it goes down and up again and so
    // ends up, with one it stays down. A disabled button gives no click even when it takes double
    // clicks.
    const Case cases[] = {
        {"plain", false, false, true, 1, false},    {"step button", true, false, true, 2, false},
        {"toggle", false, true, true, 1, true},     {"toggle taking double clicks", true, true, true, 2, false},
        {"disabled", true, false, false, 0, false},
    };
    for (const Case &c : cases) {
        QWidget host;
        auto *b = new TKZImgGdiBitBtn(&host);
        b->set_S_BKNormPic(TFakeResources::solid(Qt::blue));
        b->set_s_AlowDown(c.toggle);
        b->set_DblClickAsClick(c.dblAsClick);
        b->set_S_Enabled(c.enabled);
        host.show();
        QApplication::processEvents();
        int clicks = 0;
        QObject::connect(b, &TKZImgGdiBitBtn::clicked, [&] { ++clicks; });
        const QPointF in(5, 5);
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                     QEvent::MouseButtonRelease}) {
            // On a release the button is no longer among those held, so the event carries NoButton
            // there, as Qt's own events do.
            const bool held = t != QEvent::MouseButtonRelease;
            QMouseEvent e(t, in, b->mapToGlobal(in), Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(b, &e);
        }
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(b->Down(), c.down) << c.name;
        // The next single click is a click again.
        if (c.enabled) {
            QMouseEvent press(QEvent::MouseButtonPress, in, b->mapToGlobal(in), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, in, b->mapToGlobal(in), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(b, &press);
            QApplication::sendEvent(b, &release);
            // Dropping the second press must leave nothing behind that would also swallow the next
            // ordinary click.
            EXPECT_EQ(clicks, c.clicks + 1) << c.name;
        }
    }
}
