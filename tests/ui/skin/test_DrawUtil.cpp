// Drawing utilities: colours, veils, tiling, frames, paths, clocks texts and control helpers.
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "FakeResources.h"
#include "SkinTestUtil.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

// The low byte gives red, the next green and the third blue. 11993087 is 0xB6FFFF, so red and
// green are 255 and blue is 0xB6 = 182. The alpha comes from the separate argument, not from the
// top byte: 0x12345678 with alpha 255 loses its 0x12.
TEST(DrawUtilColour, VclValuesTakeTheLowestByteAsRed)
{
    struct Case
    {
        unsigned int vcl;
        int alpha;
        int r, g, b;
    } cases[] = {
        {0x000000FF, 255, 255, 0, 0},        {0x00FF0000, 255, 0, 0, 255},
        {0x00008000, 200, 0, 128, 0},        {11993087, 255, 255, 255, 182}, // pale cream
        {0x12345678, 255, 0x78, 0x56, 0x34},                                 // the top byte is not a colour
    };
    for (const Case &c : cases) {
        const QColor q = TTenroDrawUtil::trs_DfColorToGDIColor(c.alpha, c.vcl);
        EXPECT_EQ(q, QColor(c.r, c.g, c.b, c.alpha)) << std::hex << c.vcl;
    }
    // With one argument the number is the colour, here a red of 128, and the result is opaque.
    // Reading 128 as an alpha would fail here.
    EXPECT_EQ(TTenroDrawUtil::trs_DfColorToGDIColor(128u).alpha(), 255);
}

// A channel above 12 loses 6 and one of 12 or less stays, so no subtraction can borrow from the
// neighbouring byte. The edge lies between 12, which stays 12, and 13, which becomes 7; a result
// may therefore end up below 12.
TEST(DrawUtilColour, DeeperLowersEachChannelAboveTwelve)
{
    // Packs red into the lowest byte, the same order the conversion reads. The shifts bind tighter
    // than the ors, so no brackets are needed.
    auto vcl = [](int r, int g, int b) { return unsigned(r) | unsigned(g) << 8 | unsigned(b) << 16; };
    EXPECT_EQ(TTenroDrawUtil::trs_DfColorToDepper(vcl(16, 16, 16)), vcl(10, 10, 10));
    EXPECT_EQ(TTenroDrawUtil::trs_DfColorToDepper(vcl(12, 32, 12)), vcl(12, 26, 12));
    EXPECT_EQ(TTenroDrawUtil::trs_DfColorToDepper(vcl(13, 255, 0)), vcl(7, 249, 0));
}

// Columns and rows are rounded up: 250 / 100 needs 3 columns, 60 / 30 exactly 2 rows, and one more
// pixel of height makes it 3. An area or a tile with a zero side gives an empty list, so a picture
// that is not there causes no division by zero.
TEST(DrawUtilTiling, ColumnsAndRowsCoverTheAreaCutAtItsEdge)
{
    struct Case
    {
        QSize tile, area;
        int cols, rows;
    } cases[] = {
        {{100, 30}, {250, 60}, 3, 2}, {{100, 30}, {250, 61}, 3, 3}, {{100, 30}, {100, 30}, 1, 1},
        {{100, 30}, {0, 30}, 0, 0},   {{0, 30}, {250, 60}, 0, 0},
    };
    for (const Case &c : cases) {
        const QVector<QPoint> pos = TTenroDrawUtil::calc_TilePos(c.tile, c.area);
        // Stops the test on a wrong count, since the checks below index into the list.
        ASSERT_EQ(pos.size(), c.cols * c.rows);
        if (!pos.isEmpty()) {
            // column by column: the second position is the next row of the first column
            EXPECT_EQ(pos.last(), QPoint((c.cols - 1) * c.tile.width(), (c.rows - 1) * c.tile.height()));
            // With a single row pos[1] would be the next column, or past the end for a single
            // tile, so the order is checked from two rows up.
            if (c.rows > 1) {
                EXPECT_EQ(pos[1], QPoint(0, c.tile.height()));
            }
        }
    }
}

// The tile is red with one green pixel in its corner, which marks where each copy starts. From (5,
// 5) the copies start at 5 and 25; the rectangle ends at 34, so the second copy shows 10 of its 20
// pixels.
TEST(DrawUtilTiling, TilesAreDrawnFromTheRectanglesCorner)
{
    QImage dst(50, 40, QImage::Format_ARGB32_Premultiplied);
    dst.fill(Qt::black);
    QImage tile(20, 20, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::red);
    {
        // The inner scope ends the painter before the tile is used as a source.
        QPainter p(&tile);
        p.fillRect(0, 0, 1, 1, Qt::green);
    }
    QPainter p(&dst);
    TTenroDrawUtil::draw_BakImg(p, QRect(5, 5, 30, 30), tile);
    p.end();
    EXPECT_EQ(pixelAt(dst, 5, 5), QColor(Qt::green));
    EXPECT_EQ(pixelAt(dst, 25, 25), QColor(Qt::green));
    EXPECT_EQ(pixelAt(dst, 34, 34), QColor(Qt::red));
    EXPECT_EQ(pixelAt(dst, 35, 35), QColor(Qt::black)); // cut at the rectangle
    EXPECT_EQ(pixelAt(dst, 4, 4), QColor(Qt::black));
}

// Drawn band by band, a window's outline and a stretched picture have the very pixels of one
// drawing, and a clip the painter already has still holds.
TEST(DrawUtilBands, TheSamePixelsAsOneDrawingInsideTheClip)
{
    // Colours that change with every pixel, wrapping past 255, show up a band that samples the
    // stretched picture from a slightly different place. A plain picture would hide such a seam.
    QImage pic(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            pic.setPixel(x, y, qRgb(x * 5, y * 3, x ^ y));
    // Larger than the sizes drawn below, so the intersection in paint cuts it to the target and
    // its cut corners show only where the target reaches them.
    const QPolygon outline({{2, 0}, {0, 2}, {0, 1000}, {2, 1002}, {1000, 1002}, {1002, 1000}, {1002, 2}, {1000, 0}});
    // The pen is translucent on purpose: a row painted by two bands would come out darker than in
    // the single drawing. The diagonal line crosses all the bands, so a break at a seam shows too.
    auto paint = [&](QPainter &p, const QSize &sz) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), sz), pic);
        p.setPen(QPen(QColor(96, 96, 96, 188), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(outline.intersected(QRect(QPoint(0, 0), sz)));
        p.drawLine(0, 0, sz.width(), sz.height());
    };
    // The bands are 40 rows high, as the next test shows. The sizes take in less than one band (1
    // row), one row more than a band (41), ten bands and a rest (411) and three bands and one row
    // (121).
    for (const QSize sz : {QSize(1, 1), QSize(39, 41), QSize(382, 411), QSize(700, 121)}) {
        for (const bool clipped : {false, true}) {
            QImage one(sz, QImage::Format_ARGB32_Premultiplied), banded;
            one.fill(QColor(20, 120, 200, 128));
            // Both images start from the same translucent ground, so any difference at the end
            // comes from the banding.
            banded = one.copy();
            // At 1 x 1 this clip has no width and nothing may be drawn. At 382 x 411 it covers
            // rows 5 to 142 and so touches four bands; each band must be cut by it and not replace
            // it.
            const QRect clip(3, 5, sz.width() / 2, sz.height() / 3 + 1);
            {
                QPainter p(&one);
                if (clipped)
                    p.setClipRect(clip);
                paint(p, sz);
            }
            {
                QPainter p(&banded);
                if (clipped)
                    p.setClipRect(clip);
                // The callback draws the whole picture each time; the clip set for each band
                // limits what lands. It must therefore be repeatable and leave the painter as the
                // next call needs it.
                TTenroDrawUtil::draw_InRowBands(p, QRect(QPoint(0, 0), sz), [&] { paint(p, sz); });
            }
            EXPECT_EQ(banded, one) << sz.width() << "x" << sz.height() << (clipped ? " clipped" : "");
        }
    }
}

// In a widget's paint only the bands of the region being painted are drawn.
TEST(DrawUtilBands, AWidgetsPaintDrawsTheBandsOfItsRegion)
{
    // Counts how often the callback runs and notes where each band starts, so the test can tell
    // which bands a repaint asked for.
    struct TBanded : QWidget
    {
        int draws = 0;
        QList<int> tops; // the first row of each band drawn
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            TTenroDrawUtil::draw_InRowBands(p, rect(), [&] {
                ++draws;
                // Reads the clip that the band helper set, in the widget's own coordinates. It is
                // the full band and not just the rows being repainted.
                tops << p.clipBoundingRect().toRect().top();
                p.fillRect(rect(), Qt::red);
            });
        }
    } w;
    // On its own and as a child away from its window's origin.
    QWidget top;
    // The child starts at row 50 of its window, which is no multiple of 40. Bands counted from the
    // window's top instead of the widget's would give other tops than those expected below.
    top.resize(300, 520);
    TBanded *child = new TBanded;
    child->setParent(&top);
    child->setGeometry(30, 50, 200, 400);
    w.resize(200, 400);
    w.show();
    top.show();
    // The first paint comes through the event loop. The wait ends as soon as both widgets have
    // drawn, or after 100 rounds, when the assertion below reports it.
    for (int i = 0; i < 100 && !(w.draws && child->draws); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (TBanded *b : {&w, child}) {
        ASSERT_GT(b->draws, 0);
        // The number of paints before this point depends on the platform, so counting starts
        // afresh.
        b->draws = 0;
        // repaint() paints at once, so the count can be read on the next line: 400 rows in bands
        // of 40 are 10 calls.
        b->repaint();
        EXPECT_EQ(b->draws, 10);
        b->tops.clear();
        // Rows 100 to 109 lie within the band of rows 80 to 119, so one call is made and its top
        // is 80, not 100.
        b->repaint(QRect(10, 100, 50, 10));
        EXPECT_EQ(b->tops, QList<int>({80}));
        b->tops.clear();
        // Rows 70 to 89 cross the seam at 80 and need the bands from 40 and from 80.
        b->repaint(QRect(10, 70, 50, 20));
        EXPECT_EQ(b->tops, QList<int>({40, 80}));
    }
}

// Red keeps its 255 while green and blue rise from 0 to 208, which is what white at alpha 208
// gives. Two opposite corners are read to show that the veil covers the whole picture.
TEST(DrawUtilVeil, LightVeilOverRedIsPink)
{
    TTenroImage src;
    src.resize(100, 60);
    src.Picture = TFakeResources::solid(Qt::red, 100, 60);
    // As a child of the source, its position is already in the source's coordinates. The source
    // also owns it, hence no delete.
    auto *dst = new TTenroImage(&src);
    dst->setGeometry(10, 10, 40, 20);
    TTenroDrawUtil::copy_BakImg_WLgt(&src, dst);
    ASSERT_EQ(dst->Picture.size(), QSize(40, 20));
    EXPECT_TRUE(nearColor(pixelAt(dst->Picture, 0, 0), 255, 208, 208));
    EXPECT_TRUE(nearColor(pixelAt(dst->Picture, 39, 19), 255, 208, 208));
}

// The yellow block starts exactly at the destination's corner, so it must land at (0, 0) to (9,
// 9). Pixel (15, 15) comes from (45, 35) of the source, outside the block.
TEST(DrawUtilVeil, CopyTakesThePartUnderTheDestination)
{
    TTenroImage src;
    src.resize(100, 60);
    src.Picture = TFakeResources::solid(Qt::blue, 100, 60);
    {
        QPainter p(&src.Picture);
        p.fillRect(30, 20, 10, 10, Qt::yellow);
    }
    auto *dst = new TTenroImage(&src);
    dst->setGeometry(30, 20, 20, 20);
    TTenroDrawUtil::copy_BakImg(&src, dst, -1, false); // no veil
    EXPECT_EQ(pixelAt(dst->Picture, 0, 0), QColor(Qt::yellow));
    EXPECT_EQ(pixelAt(dst->Picture, 9, 9), QColor(Qt::yellow));
    EXPECT_EQ(pixelAt(dst->Picture, 15, 15), QColor(Qt::blue));
    // a null source does nothing
    TTenroDrawUtil::copy_BakImg(nullptr, dst, 100, false);
    EXPECT_EQ(pixelAt(dst->Picture, 0, 0), QColor(Qt::yellow));
}

// Alpha 230 gives one flat colour though a gradient is asked for, while 229 runs from white at the
// top to the colour at the bottom. Over black, red at 230 reads as 230, 0, 0.
TEST(DrawUtilVeil, GradientOnlyBelowTheSolidThreshold)
{
    auto veiled = [](int alpha) {
        QImage img = TFakeResources::solid(Qt::black, 10, 100);
        // The colour has red in its lowest byte, so 0x0000FF is red and not blue.
        TTenroDrawUtil::draw_Veil(img, 0x0000FF, alpha, 255, true);
        return img;
    };
    const QImage solid = veiled(230);
    EXPECT_EQ(pixelAt(solid, 5, 0), pixelAt(solid, 5, 99));
    EXPECT_TRUE(nearColor(pixelAt(solid, 5, 50), 230, 0, 0));
    const QImage grad = veiled(229);
    EXPECT_GT(pixelAt(grad, 5, 0).green(), 200); // white at the top
    EXPECT_LT(pixelAt(grad, 5, 99).green(), 10); // red at the bottom
    EXPECT_GT(pixelAt(grad, 5, 99).red(), 240);
    // below 0 no veil, above 255 counts as 255
    EXPECT_EQ(pixelAt(veiled(-1), 5, 5), QColor(Qt::black));
    EXPECT_TRUE(nearColor(pixelAt(veiled(300), 5, 5), 255, 0, 0));
}

// A fill blends white over the grey, or black when darken is set. Alpha 98 over 128 gives 128 +
// 127 * 98 / 255 = 176, alpha 200 gives 227, and the dark form keeps 157 / 255 of the grey, that
// is 78.
TEST(DrawUtilFrame, FillOutlineAndInnerEdge)
{
    const int grey = 128;
    auto framed = [&](int fill, bool darken) {
        QImage img = TFakeResources::solid(QColor(grey, grey, grey), 40, 20);
        TTenroDrawUtil::draw_Frame(img, img.rect(), fill, darken);
        return img;
    };
    const int lit98 = grey + (255 - grey) * 98 / 255;
    struct Case
    {
        int fill;
        bool darken;
        int centre;
    } cases[] = {
        {0, false, lit98},   // 0 takes the default alpha
        {255, false, lit98}, // so does anything above 254
        {98, false, lit98},
        {-1, false, grey}, // no fill
        {98, true, grey * 157 / 255},
        {200, false, grey + (255 - grey) * 200 / 255},
    };
    for (const Case &c : cases) {
        const QImage img = framed(c.fill, c.darken);
        EXPECT_TRUE(nearColor(pixelAt(img, 20, 10), c.centre, c.centre, c.centre)) << c.fill;
    }
    // Without a fill the edge lines lie on plain grey: half black over 128 is 64 and half white is
    // about 192.
    const QImage img = framed(-1, false);
    EXPECT_TRUE(nearColor(pixelAt(img, 20, 0), 64, 64, 64)); // dark outline
    EXPECT_TRUE(nearColor(pixelAt(img, 0, 10), 64, 64, 64));
    EXPECT_TRUE(nearColor(pixelAt(img, 20, 1), 192, 192, 192)); // light inner edge
    EXPECT_EQ(pixelAt(img, 0, 0), QColor(grey, grey, grey));    // cut corner untouched
}

// With alphas 20 and 240 the white grows from top to bottom. An alpha of -1 drops the gradient as
// a whole, even though the other value is valid, and leaves the flat default of 98, which over
// black reads as 98 in each channel.
TEST(DrawUtilFrame, GradientFrameFallsBackToDefaultForBadAlphas)
{
    QImage a = TFakeResources::solid(Qt::black, 40, 40), b = a;
    TTenroDrawUtil::draw_FrameGdu(a, a.rect(), 20, 240, false);
    EXPECT_LT(pixelAt(a, 20, 3).red(), pixelAt(a, 20, 36).red());
    TTenroDrawUtil::draw_FrameGdu(b, b.rect(), -1, 240, false);
    EXPECT_EQ(pixelAt(b, 20, 3), pixelAt(b, 20, 36));
    EXPECT_TRUE(nearColor(pixelAt(b, 20, 20), 98, 98, 98));
}

// For a side of 20 the radius is held between 2 and 9: a request of 11 comes down to 9, one of 1
// goes up to 2, and 6 stays.
TEST(DrawUtilPath, RoundRectRadiusAndRefusals)
{
    EXPECT_EQ(TTenroDrawUtil::calc_RoundRadius(20, 11), 9);
    EXPECT_EQ(TTenroDrawUtil::calc_RoundRadius(20, 1), 2);
    EXPECT_EQ(TTenroDrawUtil::calc_RoundRadius(20, 6), 6);
    QPainterPath out, in;
    // The path is filled beforehand so that a refused call can be seen to leave it untouched.
    out.addRect(0, 0, 1, 1);
    const QPainterPath before = out;
    EXPECT_FALSE(TTenroDrawUtil::doSetPath_RoundRect2(0, 0, 3, 20, &out, &in, 4));
    EXPECT_EQ(out, before);
    EXPECT_FALSE(TTenroDrawUtil::doSetPath_RoundRect2(0, 0, 20, 20, nullptr, &in, 4));
    ASSERT_TRUE(TTenroDrawUtil::doSetPath_RoundRect2(10, 10, 40, 20, &out, &in, 6));
    EXPECT_EQ(out.boundingRect().toRect(), QRect(10, 10, 40, 20));
    // The arc's centre is (16, 16), about 7.8 away from this point, which is more than the radius
    // of 6. A square corner would contain it.
    EXPECT_FALSE(out.contains(QPointF(10.5, 10.5))); // rounded corner
    EXPECT_TRUE(out.contains(QPointF(30, 20)));
    EXPECT_TRUE(in.boundingRect().width() < 40);
}

// Zero and negative times share the short "0". From there on hours, minutes and seconds are all
// written: 3725 is 1 h 2 min 5 s. The hours are not cut to two digits, as 360000 seconds show.
TEST(DrawUtilText, TimeStrings)
{
    struct Case
    {
        int s;
        const char *text;
    } cases[] = {
        {0, "0"}, {-3, "0"}, {59, "00:00:59"}, {3725, "01:02:05"}, {360000, "100:00:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TTenroDrawUtil::get_TimeStringShow(c.s), QString::fromLatin1(c.text)) << c.s;
}

// Both widgets share a parent, so their positions compare directly. Horizontally (100 - 41) / 2 is
// cut to 29; vertically (50 - 10) / 2 is 20, and the last argument adds 3 more.
TEST(DrawUtilControls, CentringAndDraughtsColumns)
{
    QWidget parent;
    auto *src = new QWidget(&parent);
    auto *dst = new QWidget(&parent);
    src->setGeometry(10, 20, 100, 50);
    dst->setGeometry(0, 0, 41, 10);
    TTenroDrawUtil::set_CtrlHor_InCntr(src, dst);
    EXPECT_EQ(dst->x(), 10 + 29);
    TTenroDrawUtil::set_CtrlTop_InCntr(src, dst, 3);
    EXPECT_EQ(dst->y(), 20 + 20 + 3);
    TTenroDrawUtil::set_CtrlSzPos_Eq(src, dst);
    EXPECT_EQ(dst->geometry(), src->geometry());

    // The two wide columns share what is left after 66 pixels: (200 - 66) / 2 = 67. At a panel
    // width of 266 the same sum gives 100.
    EXPECT_EQ(TTenroDrawUtil::calc_PDStrGridCols(200), QVector<int>({36, 67, 67}));
    QWidget panel;
    panel.resize(200, 300);
    auto *grid = new QTableWidget(&panel);
    TTenroDrawUtil::ini_PDStrGrid_Ctrl(grid, &panel);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(grid->columnWidth(1), 67);
    // Qt holds back a hidden widget's resize event until it is shown. Showing the panel first lets
    // the new width reach the grid at once.
    panel.show();
    panel.resize(266, 300);
    EXPECT_EQ(grid->columnWidth(2), 100);
}

// The school rooms' recording clock: hidden until a recording runs, large bold white figures on a
// dark plate, minutes and seconds of the time mark.
TEST(DrawUtilControls, RecordingClockOfTheSchoolRooms)
{
    TTenroUiEnv &ui = tenroUi();
    // The font is shared by the whole program, so it is put back right after the label is made.
    // The size of 19 read below then also shows that the label took its own copy.
    const QFont keep = ui.SFT_BIG;
    ui.SFT_BIG.setPointSize(19);
    QWidget parent;
    QLabel *clk = TTenroDrawUtil::crt_RecClockLabel(&parent);
    ui.SFT_BIG = keep;
    parent.show();
    // isHidden() tells that the label itself was hidden; a label merely waiting for its parent
    // would report false once the parent is shown.
    EXPECT_TRUE(clk->isHidden());
    // Font and palette may come from a style that is applied on polishing, so this must precede
    // reading them.
    clk->ensurePolished();
    EXPECT_EQ(clk->font().pointSize(), 19);
    EXPECT_TRUE(clk->font().bold());
    const QColor fg = clk->palette().color(QPalette::WindowText);
    EXPECT_EQ(fg, QColor(Qt::white));
    EXPECT_GE(TTenroDrawUtil::contrast(fg, clk->palette().color(clk->backgroundRole())), 4.5);
    // The mark counts tenths of a second: 835 is 83.5 s, shown as 01 : 23, and 17999 is 1799 s, or
    // 29 : 59. A mark of 1 is less than a second and still shows "0".
    struct Case
    {
        int32_t mark;
        const char *text;
    } cases[] = {{0, "0"}, {1, "0"}, {835, "01 : 23"}, {17999, "29 : 59"}};
    for (const Case &c : cases) {
        TTenroDrawUtil::set_RecClockMark(clk, c.mark);
        EXPECT_EQ(clk->text(), QString::fromLatin1(c.text)) << c.mark;
    }
}

// Compares the HTML for the empty string, so that neither a blank paragraph nor a changed format
// goes unnoticed. A real text becomes a new paragraph in bold; 255 is red, as the lowest byte is
// red.
TEST(DrawUtilControls, RichEditLinesAndListViews)
{
    QTextEdit edt;
    edt.setPlainText(QStringLiteral("first"));
    const QString before = edt.toHtml();
    TTenroDrawUtil::Add_RichEdtStr(&edt, QString(), 255);
    EXPECT_EQ(edt.toHtml(), before);
    TTenroDrawUtil::Add_RichEdtStr(&edt, QStringLiteral("second"), 255);
    EXPECT_EQ(edt.toPlainText(), QStringLiteral("first\nsecond"));
    QTextCursor c(edt.document());
    c.movePosition(QTextCursor::End);
    // At the end of the document the cursor reports the format of the last character, so this
    // reads the format of the added text.
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(edt.currentCharFormat().fontWeight(), QFont::Bold); // the typing format is back to regular

    QTreeWidget lv;
    for (int i = 0; i < 3; ++i)
        new QTreeWidgetItem(&lv, QStringList(QString::number(i)));
    TTenroDrawUtil::setLstAllItem_IsCheck(&lv, true); // no check boxes: nothing
    // An invalid variant means the item has no check box. Writing a state, even an unchecked one,
    // would make a box appear.
    EXPECT_EQ(lv.topLevelItem(0)->data(0, Qt::CheckStateRole), QVariant());
    // Giving each item a state is what gives it a check box, so the second call has something to
    // set.
    for (int i = 0; i < 3; ++i)
        lv.topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    TTenroDrawUtil::setLstAllItem_IsCheck(&lv, true);
    EXPECT_EQ(lv.topLevelItem(2)->checkState(0), Qt::Checked);
    // Blanks the texts but keeps the rows, unlike the call below, which removes them.
    TTenroDrawUtil::clrAllCpemp_InListView(&lv);
    EXPECT_EQ(lv.topLevelItemCount(), 3);
    EXPECT_TRUE(lv.topLevelItem(1)->text(0).isEmpty());
    TTenroDrawUtil::clrAllItem_InListView(&lv);
    EXPECT_EQ(lv.topLevelItemCount(), 0);
}

// The shorter lists hold pointers to the same five buttons. The refusals must therefore be checked
// before the accepted calls, which turn icons on and leave them on.
TEST(DrawUtilSkins, ButtonListsOfTheWrongSizeChangeNothing)
{
    TSkinEnvGuard env;
    QWidget w;
    QList<TKZImgGdiBitBtn *> five, two, three;
    for (int i = 0; i < 5; ++i)
        five.append(new TKZImgGdiBitBtn(&w));
    TTenroDrawUtil::set_SmallIcon_SGoBtns(five, nullptr);
    for (auto *b : five)
        EXPECT_FALSE(b->S_IsShowIcon());
    two = five.mid(0, 2);
    TTenroDrawUtil::set_SmallIcon_BdRgTool(two);
    EXPECT_FALSE(two[0]->S_IsShowIcon());
    three = five.mid(0, 3);
    TTenroDrawUtil::set_SmallIcon_BdRgTool(three);
    EXPECT_TRUE(three[2]->S_IsShowIcon());
    EXPECT_FALSE(five[3]->S_IsShowIcon()); // the fourth is not touched

    QList<TKZImgGdiBitBtn *> four = five.mid(0, 4);
    TTenroDrawUtil::set_SmallIcon_SGoBtns(four, nullptr);
    // The picture's index is not the button's place in the list: the second button takes picture
    // 2.
    EXPECT_EQ(four[1]->S_ShowPic(), env.res.get_ListPicture(TResName::KZToolsBtnList, 2));
}

// With one of the two icons missing the button gets no icon, but the background and the font
// colours are applied all the same.
TEST(DrawUtilSkins, IconFormNeedsBothIcons)
{
    TSkinEnvGuard env;
    TKZImgGdiBitBtn b;
    const QImage icon = env.res.get_ListPicture(TResName::SBtnIcnList, 0);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(&b, icon, QImage(), tenroUi().SFT_BIG, false);
    EXPECT_FALSE(b.S_IsShowIcon());
    EXPECT_EQ(b.S_BKNormPic(), env.res.get_Picture(TResName::BTNBKLGTA_NM));
    EXPECT_EQ(b.S_HotFontColor(), QColor(128, 0, 0));
    EXPECT_EQ(b.S_PrsFontColor(), QColor(0, 0, 0));
    TTenroDrawUtil::set_GdiBtnSkin_LightA(&b, icon, icon, tenroUi().SFT_BIG, false);
    EXPECT_TRUE(b.S_IsShowIcon());
    EXPECT_EQ(b.S_ShowPicLayout(), blGlyphLeft);

    TKZImgGdiBitBtn d;
    TTenroDrawUtil::set_GdiBtnSkin_Dark(&d, tenroUi().SFT_BIG, true);
    EXPECT_FALSE(d.Is_InLine3D);
    EXPECT_TRUE(d.S_bkTransparent());
    EXPECT_EQ(d.S_FontColor(), QColor(255, 255, 255));
    EXPECT_EQ(d.S_HotFontColor(), QColor(254, 254, 175));

    TKZImgGdiBitBtn t;
    TTenroDrawUtil::set_TrsBtn_WithBoard2(&t, tenroUi().SFT_BIG, nullptr);
    EXPECT_EQ(t.Alpha_GduStart, 150);
    EXPECT_EQ(t.gdu_Alpha(0), 8);
    EXPECT_EQ(t.gdu_Alpha(3), 198);
}

// The last four numbers are the top of the pressed tab, the top of the others, then the two
// heights. 2 + 28 and 5 + 25 both end at 30, where the line begins, so the tabs stand on it
// whichever is pressed.
TEST(DrawUtilControls, TabButtonsSwitchTheNotebook)
{
    TSkinEnvGuard env;
    QWidget host;
    host.resize(400, 200);
    auto *nbk = new QStackedWidget(&host);
    for (int i = 0; i < 3; ++i)
        nbk->addWidget(new QWidget);
    auto *lineBak = new TTenroImage(&host);
    lineBak->setGeometry(0, 30, 400, 2);
    lineBak->Picture = TFakeResources::solid(Qt::black, 400, 2);
    auto *line = new TTenroImage(&host);
    line->setGeometry(0, 30, 400, 2);
    QList<TKZImgGdiBitBtn *> tabs;
    for (int i = 0; i < 3; ++i) {
        auto *b = new TKZImgGdiBitBtn(&host);
        b->setGeometry(10 + i * 90, 4, 86, 24);
        TTenroDrawUtil::set_GdiBtnSkin_TabNm(b, tenroUi().SFT_NORM, false);
        tabs.append(b);
    }
    // A button draws no face while it is invisible, so the tabs must have been shown before the
    // line can take their colour.
    host.show();
    QApplication::processEvents();
    TTenroDrawUtil::SfTbNbk_DwBtnDown(nbk, lineBak, line, tabs, tabs[1], 2, 5, 28, 25);
    EXPECT_EQ(nbk->currentIndex(), 1);
    EXPECT_TRUE(tabs[1]->Down());
    EXPECT_FALSE(tabs[0]->Down());
    EXPECT_EQ(tabs[1]->geometry(), QRect(100, 2, 86, 28));
    EXPECT_EQ(tabs[2]->geometry(), QRect(190, 5, 86, 25));
    // the line under the pressed tab takes the tab's colour; elsewhere it stays
    EXPECT_EQ(line->Picture.pixelColor(5, 0), QColor(Qt::black));
    // The tabs are 86 wide and start at 10, 100 and 190. Column 140 is under the pressed one;
    // column 5, checked above, is left of all three.
    EXPECT_NE(line->Picture.pixelColor(140, 0), QColor(Qt::black));
}
