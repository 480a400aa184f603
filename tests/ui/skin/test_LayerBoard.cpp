// The layer stack the board painters of the games share.
#include "CTenroLayerBoardCtrl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// A panel that counts the mouse presses reaching it.
class TPanel : public QWidget
{
public:
    int presses = 0;

protected:
    // The base handler is not called, so the press stays accepted and ends at the panel.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Three layers as a painter makes them: an opaque board, a mark layer and a sliding piece.
struct TBoard : TTenroLayerBoardCtrl
{
    // Makes the flag reachable for the test table outside the class; the using lines below do the
    // same for two methods.
    static constexpr int kKeepMouse = LayerKeepMouse;
    TTenroBoardLayer *board, *marks, *piece;
    TBoard(QWidget *panel, int markFlags = 0) : TTenroLayerBoardCtrl(panel, false)
    {
        // The order of these calls is the stacking order: each new layer lies on top of the
        // earlier ones.
        board = add_Layer(LayerOpaque);
        marks = add_Layer(markFlags);
        piece = add_Layer(LayerClickThrough | LayerTransient);
    }
    using TTenroLayerBoardCtrl::place_Layer;
    using TTenroLayerBoardCtrl::set_LayersVisible;
};

// The image comes from the board's own factory, so it has the format the layers work with, and
// fill sets every pixel before use.
QImage filled(int w, int h, QColor c)
{
    QImage img = TTenroLayerBoardCtrl::new_Image(w, h);
    img.fill(c);
    return img;
}

// The event goes straight to the given widget, without a search for the widget under the cursor.
// If the widget ignores it, Qt passes it on to the parent, which the mouse test relies on.
void click(QWidget *w, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}
} // namespace

TEST(LayerBoard, StacksInCreationOrderAndKeepsTheSlidingPieceHidden)
{
    QWidget panel;
    QWidget *before = new QWidget(&panel);
    TBoard b(&panel);
    QWidget *after = new QWidget(&panel); // made after the board: on top of it
    // Qt keeps child widgets in stacking order, lowest first, so a larger index means nearer the
    // top.
    const QObjectList kids = panel.children();
    EXPECT_LT(kids.indexOf(b.piece), kids.indexOf(after));
    EXPECT_LT(kids.indexOf(before), kids.indexOf(b.board));
    EXPECT_LT(kids.indexOf(b.board), kids.indexOf(b.marks));
    EXPECT_LT(kids.indexOf(b.marks), kids.indexOf(b.piece));
    EXPECT_TRUE(b.board->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(b.piece->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The panel is never shown, so isVisible would be false for every layer. isHidden tells
    // whether the layer itself was hidden.
    EXPECT_TRUE(b.piece->isHidden());
    b.set_LayersVisible(false);
    EXPECT_TRUE(b.board->isHidden() && b.marks->isHidden() && b.piece->isHidden());
    // Showing the layers again leaves the transient piece hidden; it has to be shown separately.
    b.set_LayersVisible(true);
    EXPECT_FALSE(b.board->isHidden() || b.marks->isHidden());
    EXPECT_TRUE(b.piece->isHidden());
}

TEST(LayerBoard, ComposesTheShownLayersWhereTheyStand)
{
    QWidget panel;
    panel.resize(200, 200);
    TBoard b(&panel);
    EXPECT_TRUE(b.get_ComposedImage().isNull()) << "no board picture yet";

    b.place_Layer(b.board, QRect(10, 10, 100, 100));
    b.board->img = filled(100, 100, Qt::white);
    b.place_Layer(b.marks, QRect(30, 30, 20, 20));
    // The marks image is filled without being assigned first, so place_Layer must already have
    // given the layer an image of its size. The board and the piece get theirs explicitly.
    b.marks->img.fill(Qt::red);
    b.piece->setGeometry(60, 60, 10, 10);
    b.piece->img = filled(10, 10, Qt::blue);

    // The result has the board's size and its coordinates. The marks at 30 on the panel land at 30
    // - 10 = 20, so (25, 25) is inside them; the piece at 60 lands at 50 and covers (55, 55).
    QImage img = b.get_ComposedImage();
    ASSERT_EQ(img.size(), QSize(100, 100));
    EXPECT_EQ(img.pixel(25, 25), QColor(Qt::red).rgb()) << "the marks stand 20 pixels into the board";
    EXPECT_EQ(img.pixel(15, 15), QColor(Qt::white).rgb());
    EXPECT_EQ(img.pixel(55, 55), QColor(Qt::white).rgb()) << "the hidden piece is left out";

    // Swapping which of the two is hidden must swap the result: the piece now appears, and white
    // board shows where the marks were.
    b.piece->show();
    b.marks->hide();
    img = b.get_ComposedImage();
    EXPECT_EQ(img.pixel(55, 55), QColor(Qt::blue).rgb());
    EXPECT_EQ(img.pixel(25, 25), QColor(Qt::white).rgb());
}

TEST(LayerBoard, MouseGoesToTheHookOrStopsOrPassesToThePanel)
{
    struct Case
    {
        const char *name;
        int flags;
        bool hook;
        int hooked, atPanel;
    };
    // With neither flag nor hook the press reaches the panel. The keep flag stops it at the layer,
    // and a hook uses it up, so it is never counted twice.
    const Case cases[] = {
        {"passes", 0, false, 0, 1}, {"kept", TBoard::kKeepMouse, false, 0, 0}, {"hooked", 0, true, 1, 0}};
    for (const Case &c : cases) {
        // The panel is declared before the board, so the board and its layers go first at the end
        // of each round.
        TPanel panel;
        TBoard b(&panel, c.flags);
        int hooked = 0;
        if (c.hook)
            b.marks->on_MouseDown = [&](QMouseEvent *) { ++hooked; };
        b.marks->setGeometry(0, 0, 50, 50);
        click(b.marks, QPoint(5, 5));
        EXPECT_EQ(hooked, c.hooked) << c.name;
        EXPECT_EQ(panel.presses, c.atPanel) << c.name;
    }
}

TEST(LayerBoard, FreesItsLayersUnlessThePanelWentFirst)
{
    QWidget panel;
    // A QPointer turns null when its object is deleted, so it can be asked after the board has
    // gone.
    QPointer<TTenroBoardLayer> marks;
    {
        TBoard b(&panel);
        marks = b.marks;
    }
    EXPECT_TRUE(marks.isNull());
    EXPECT_TRUE(panel.children().isEmpty());

    // The panel is on the heap so that it can be deleted before the board. As its children the
    // layers die with it, and the board has to notice this, both when composing and in its own
    // destructor.
    auto *gone = new QWidget;
    TBoard b(gone);
    delete gone;
    EXPECT_TRUE(b.get_ComposedImage().isNull());
    // The painter's own end must not touch the freed layers.
}

TEST(LayerBoard, BoardPictureIsTiledOrStretched)
{
    // Only the tile's top left pixel is red, which makes the phase of the tiling visible.
    QImage tile(2, 2, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::black);
    tile.setPixel(0, 0, QColor(Qt::red).rgb());
    QImage out = filled(10, 10, Qt::white);
    {
        // The inner block ends the painter before the pixels of the image are read.
        QPainter p(&out);
        TTenroLayerBoardCtrl::paint_BoardPicture(p, QRect(1, 3, 5, 5), tile);
    }
    EXPECT_EQ(out.pixel(1, 3), QColor(Qt::red).rgb()) << "tiles start at the area's corner";
    // (3, 7) lies (2, 4) from the corner (1, 3), even both ways, so it repeats the red pixel; (2,
    // 4) lies (1, 1) from it and is black.
    EXPECT_EQ(out.pixel(3, 7), QColor(Qt::red).rgb());
    EXPECT_EQ(out.pixel(2, 4), QColor(Qt::black).rgb());
    // The area covers x from 1 to 5 and y from 3 to 7, so 6 and 8 are the first positions outside.
    EXPECT_EQ(out.pixel(6, 3), QColor(Qt::white).rgb()) << "nothing beyond the area";
    EXPECT_EQ(out.pixel(1, 8), QColor(Qt::white).rgb());

    QImage wide(401, 1, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::green);
    QImage out2 = filled(10, 10, Qt::white);
    {
        QPainter p(&out2);
        TTenroLayerBoardCtrl::paint_BoardPicture(p, QRect(0, 0, 4, 4), wide);
    }
    EXPECT_EQ(out2.pixel(3, 3), QColor(Qt::green).rgb()) << "a wide picture is stretched over the area";
    // The area covers 0 to 3 both ways, so (3, 3) is its last pixel and (4, 4) must keep the white
    // ground.
    EXPECT_EQ(out2.pixel(4, 4), QColor(Qt::white).rgb());
}
