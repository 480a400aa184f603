#pragma once
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

class QMouseEvent;
class QPainter;

// One layer of a board: a child of the board's panel showing its own picture. A board manager
// may paint over the picture (on_Paint) and take the mouse through the hooks.
class TTenroBoardLayer : public QWidget
{
public:
    using PaintHook = std::function<void(QPainter &)>;
    using MouseHook = std::function<void(QMouseEvent *)>;
    TTenroBoardLayer(QWidget *parent, bool opaque);

    QImage img;
    PaintHook on_Paint;
    MouseHook on_MouseDown, on_MouseUp, on_MouseMove;
    std::function<void()> on_MouseLeave;
    // Mouse events without a hook stop here instead of going on to the panel.
    bool keep_Mouse = false;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    void take_Mouse(const MouseHook &hook, QMouseEvent *e);
};

// What the board painters of the games share: a stack of layers of equal standing on a panel,
// each a picture of its own, put together on screen by the widgets. The painter creates its
// layers bottom to top and draws into their pictures; this class stacks, places, shows, clears
// and frees them, and composes them as the user sees them. The layers are the panel's children
// and are guarded, since the panel may be freed before the painter.
class TTenroLayerBoardCtrl
{
public:
    TTenroLayerBoardCtrl(QWidget *owner, bool smallboard);
    virtual ~TTenroLayerBoardCtrl();
    TTenroLayerBoardCtrl(const TTenroLayerBoardCtrl &) = delete;
    TTenroLayerBoardCtrl &operator=(const TTenroLayerBoardCtrl &) = delete;

    // The bottom layer's picture with every other shown layer drawn over it where it stands
    // (in the bottom layer's pixels); null while the bottom layer has no picture.
    QImage get_ComposedImage() const;

    QWidget *ctl_parent = nullptr;
    // The empty board: what a square shows with nothing on it.
    QImage img_bgbmp;
    bool Is_SmallBoard = false;

    // A transparent picture of that size, null when it has no area.
    static QImage new_Image(int32_t w, int32_t h);
    // Copies the rectangle r of src into the same place of dst, replacing what was there.
    static void copy_Rect(QImage &dst, const QImage &src, const QRect &r);
    static void clear_Rect(QImage &img, const QRect &r);
    static void clear_Image(QImage &img);
    // Fills area with a board picture: tiled from its top left when the picture is a tile (at
    // most 400 pixels wide), else stretched over it with the painter's hints.
    static void paint_BoardPicture(QPainter &p, const QRect &area, const QImage &pic);
    // The entry of a picture list a look index shows: one out of range shows the first, as the
    // settings dialog offers it, so that OK with nothing changed leaves the board as it was.
    static int shown_Entry(int idx, qsizetype count) { return idx >= 0 && idx < count ? idx : 0; }

protected:
    enum LayerFlag {
        LayerOpaque = 1,       // paints every pixel: nothing under it is drawn
        LayerKeepMouse = 2,    // see TTenroBoardLayer::keep_Mouse
        LayerTracking = 4,     // gets mouse moves while no button is down
        LayerClickThrough = 8, // the mouse goes to what lies under it
        LayerTransient = 16,   // shown only while in use (a sliding piece): hidden at first and by set_LayersVisible
    };
    // A new layer above the others.
    TTenroBoardLayer *add_Layer(int flags = 0);
    // Shows or hides every layer; transient ones are hidden either way.
    void set_LayersVisible(bool vis);
    // Moves a layer and gives it a fresh transparent picture of its new size.
    static void place_Layer(TTenroBoardLayer *l, const QRect &geo);
    static void update_Layer(TTenroBoardLayer *l);
    // Empties a layer's picture and repaints it.
    static void clear_Layer(TTenroBoardLayer *l);
    // Puts the empty board back into rectangle r of a layer (a picture the size of img_bgbmp).
    void restore_Empty(TTenroBoardLayer *l, const QRect &r) const;

private:
    QList<QPointer<TTenroBoardLayer>> ctl_layers; // bottom to top
    QList<int> layer_Flags;
};
