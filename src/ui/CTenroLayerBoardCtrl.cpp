#include "CTenroLayerBoardCtrl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int32_t kMaxTileWidth = 400;
} // namespace

// ---- layer widget ----

TTenroBoardLayer::TTenroBoardLayer(QWidget *parent, bool opaque) : QWidget(parent)
{
    if (opaque)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTenroBoardLayer::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (!img.isNull())
        p.drawImage(e->rect(), img, e->rect());
    if (on_Paint)
        on_Paint(p);
}

void TTenroBoardLayer::take_Mouse(const MouseHook &hook, QMouseEvent *e)
{
    if (hook)
        hook(e);
    else if (!keep_Mouse)
        e->ignore();
}

void TTenroBoardLayer::mousePressEvent(QMouseEvent *e)
{
    take_Mouse(on_MouseDown, e);
}

void TTenroBoardLayer::mouseReleaseEvent(QMouseEvent *e)
{
    take_Mouse(on_MouseUp, e);
}

void TTenroBoardLayer::mouseMoveEvent(QMouseEvent *e)
{
    take_Mouse(on_MouseMove, e);
}

void TTenroBoardLayer::leaveEvent(QEvent *)
{
    if (on_MouseLeave)
        on_MouseLeave();
}

// ---- layer stack ----

TTenroLayerBoardCtrl::TTenroLayerBoardCtrl(QWidget *owner, bool smallboard)
    : ctl_parent(owner), Is_SmallBoard(smallboard)
{
}

TTenroLayerBoardCtrl::~TTenroLayerBoardCtrl()
{
    // Top first; a layer the panel freed already is null here.
    for (qsizetype i = ctl_layers.size() - 1; i >= 0; --i)
        delete ctl_layers[i].data();
}

TTenroBoardLayer *TTenroLayerBoardCtrl::add_Layer(int flags)
{
    auto *l = new TTenroBoardLayer(ctl_parent, flags & LayerOpaque);
    l->keep_Mouse = flags & LayerKeepMouse;
    if (flags & LayerTracking)
        l->setMouseTracking(true);
    if (flags & LayerClickThrough)
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Creation order is the stacking order, bottom to top, above whatever the panel holds.
    l->raise();
    if (flags & LayerTransient)
        l->hide();
    ctl_layers.append(l);
    layer_Flags.append(flags);
    return l;
}

void TTenroLayerBoardCtrl::set_LayersVisible(bool vis)
{
    for (qsizetype i = 0; i < ctl_layers.size(); ++i)
        if (TTenroBoardLayer *l = ctl_layers[i])
            l->setVisible(vis && !(layer_Flags[i] & LayerTransient));
}

void TTenroLayerBoardCtrl::place_Layer(TTenroBoardLayer *l, const QRect &geo)
{
    if (!l)
        return;
    l->setGeometry(geo);
    l->img = new_Image(geo.width(), geo.height());
}

void TTenroLayerBoardCtrl::update_Layer(TTenroBoardLayer *l)
{
    if (l)
        l->update();
}

void TTenroLayerBoardCtrl::clear_Layer(TTenroBoardLayer *l)
{
    if (!l)
        return;
    clear_Image(l->img);
    l->update();
}

void TTenroLayerBoardCtrl::restore_Empty(TTenroBoardLayer *l, const QRect &r) const
{
    if (l)
        copy_Rect(l->img, img_bgbmp, r);
}

QImage TTenroLayerBoardCtrl::get_ComposedImage() const
{
    const TTenroBoardLayer *bottom = ctl_layers.isEmpty() ? nullptr : ctl_layers.first().data();
    if (!bottom || bottom->img.isNull())
        return QImage();
    QImage out = bottom->img.copy();
    QPainter p(&out);
    for (qsizetype i = 1; i < ctl_layers.size(); ++i) {
        const TTenroBoardLayer *l = ctl_layers[i];
        if (l && !l->img.isNull() && !l->isHidden())
            p.drawImage(l->pos() - bottom->pos(), l->img);
    }
    return out;
}

// ---- pictures ----

QImage TTenroLayerBoardCtrl::new_Image(int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0)
        return QImage();
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void TTenroLayerBoardCtrl::copy_Rect(QImage &dst, const QImage &src, const QRect &r)
{
    if (dst.isNull() || src.isNull())
        return;
    const QRect rr = r.intersected(dst.rect()).intersected(src.rect());
    if (rr.isEmpty())
        return;
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(rr, src, rr);
}

void TTenroLayerBoardCtrl::clear_Rect(QImage &img, const QRect &r)
{
    if (img.isNull())
        return;
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, Qt::transparent);
}

void TTenroLayerBoardCtrl::clear_Image(QImage &img)
{
    if (!img.isNull())
        img.fill(Qt::transparent);
}

void TTenroLayerBoardCtrl::paint_BoardPicture(QPainter &p, const QRect &area, const QImage &pic)
{
    if (pic.isNull() || area.isEmpty())
        return;
    if (pic.width() > kMaxTileWidth) {
        p.drawImage(area, pic);
        return;
    }
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    for (int y = area.top(); y <= area.bottom(); y += pic.height())
        for (int x = area.left(); x <= area.right(); x += pic.width())
            p.drawImage(x, y, pic);
    p.restore();
}
