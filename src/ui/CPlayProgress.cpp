/*
 * Shows a recording's progress as two pictures that widen with the position inside a frame, and
 * lets the user seek by dragging a thumb. The thumb knows nothing of positions: it sends pixel
 * steps and a release as TThumbEvent, and TPlayProgress::event turns them into positions with
 * FTickSize, the pixels per unit. The position setters meet in set_All, which bounds the values
 * first. FTickSize depends on the frame's width and the range, so calc_Tick has to follow a change
 * of either and come before set_Widths.
 */
#include "CPlayProgress.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

TLnMoveImage::TLnMoveImage(QWidget *parent) : TTenroImage(parent)
{
}

void TLnMoveImage::set_PictureNormal(const QImage &p)
{
    FPictureNormal = p;
    set_Picture(p);
    if (!p.isNull())
        resize(p.width(), height());
}

void TLnMoveImage::do_Down(const QPoint &global)
{
    OldPoint = global;
    bMouseDown = true;
}

void TLnMoveImage::do_Move(const QPoint &global)
{
    if (!bMouseDown || global.x() == OldPoint.x())
        return;
    // FParentHandle is set at the bar's first resize; until then drags are tracked but go
    // unreported. The event can live on the stack because sendEvent delivers it before it returns.
    if (FParentHandle) {
        TThumbEvent ev(TThumbEvent::MOVED, global.x() - OldPoint.x(), global.y() - OldPoint.y());
        QCoreApplication::sendEvent(FParentHandle, &ev);
    }
    // Each report is a step, not the distance from the press: x at 100, 103 and 105 sends 3, then
    // 2.
    OldPoint = global;
}

void TLnMoveImage::do_Up()
{
    bMouseDown = false;
    if (FParentHandle) {
        TThumbEvent ev(TThumbEvent::RELEASED);
        QCoreApplication::sendEvent(FParentHandle, &ev);
    }
}

void TLnMoveImage::mousePressEvent(QMouseEvent *e)
{
    do_Down(e->globalPosition().toPoint());
}

void TLnMoveImage::mouseMoveEvent(QMouseEvent *e)
{
    do_Move(e->globalPosition().toPoint());
}

void TLnMoveImage::mouseReleaseEvent(QMouseEvent *)
{
    do_Up();
}

void TLnMoveImage::enterEvent(QEnterEvent *)
{
    bMouseIn = true;
    if (!FPictureHot.isNull())
        set_Picture(FPictureHot);
}

void TLnMoveImage::leaveEvent(QEvent *)
{
    bMouseIn = false;
    set_Picture(FPictureNormal);
}

TPlayProgress::TPlayProgress(QWidget *parent) : QWidget(parent)
{
    resize(200, 16);
    FBevel = new QFrame(this);
    FBevel->setFrameShape(QFrame::Box);
    FBevel->setFrameShadow(QFrame::Sunken);
    FBevel->setGeometry(5, 5, 190, 10);
    FImgLoad = new TTenroImage(this);
    FImgPlay = new TTenroImage(this);
    FImgLoad->Stretch = FImgPlay->Stretch = false;
    FThumb = new TLnMoveImage(this);
    FThumb->setGeometry(0, 0, 10, height());
    FThumb->raise();
    // Without pictures of its own the bar still shows what is played and where the thumb is.
    FImgPlay->Drawer = [this](QPainter &p) {
        if (!FImgPlay->Picture.isNull())
            p.drawImage(0, 0, FImgPlay->Picture);
        else
            p.fillRect(FImgPlay->rect(), QColor(0x1f, 0x4e, 0x99));
    };
    FThumb->Drawer = [this](QPainter &p) {
        if (!FThumb->Picture.isNull()) {
            p.drawImage(0, 0, FThumb->Picture);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        p.drawRoundedRect(QRectF(FThumb->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    };
}

int TPlayProgress::play_Width() const
{
    return FImgPlay->width();
}

int TPlayProgress::load_Width() const
{
    return FImgLoad->width();
}

void TPlayProgress::set_PictureLoad(const QImage &p)
{
    FImgLoad->Picture = p;
    FImgLoad->resize(FImgLoad->width(), p.height());
    do_Layout();
}

void TPlayProgress::set_PicturePlay(const QImage &p)
{
    FImgPlay->Picture = p;
    FImgPlay->resize(FImgPlay->width(), p.height());
    do_Layout();
}

void TPlayProgress::set_PictureThumbNormal(const QImage &p)
{
    FThumb->set_PictureNormal(p);
    do_Layout();
}

void TPlayProgress::set_PictureThumbHot(const QImage &p)
{
    FThumb->set_PictureHot(p);
}

void TPlayProgress::set_ToolTip(const QString &t)
{
    FThumb->setToolTip(t);
}

void TPlayProgress::set_InnerBoxVisible(bool v)
{
    FBevel->setVisible(v);
}

void TPlayProgress::calc_Tick()
{
    // Two pixels go to the frame's border. A frame 190 wide and a range of 0 to 100 give 188 / 100
    // = 1.88 pixels per unit; set_All keeps FMax above FMin, so the divisor is not zero.
    FTickSize = float(FBevel->width() - 2) / float(FMax - FMin);
}

void TPlayProgress::set_Widths()
{
    FImgLoad->resize(int(std::lround(FLoad * FTickSize)), FImgLoad->height());
    FImgPlay->resize(int(std::lround(FPlay * FTickSize)), FImgPlay->height());
    // The frame starts half a thumb in, so a thumb whose left edge is at the played width has its
    // middle over the end of the played part.
    FThumb->move(FImgPlay->width(), FThumb->y());
}

void TPlayProgress::do_Layout()
{
    const int tw = FThumb->width(), th = FThumb->height();
    // the bar's pictures keep within the control, however tall the pictures given
    const int ih = qMin(FImgPlay->height(), qMax(0, qMin(th, height()) - 2));
    FImgPlay->resize(FImgPlay->width(), ih);
    FImgLoad->resize(FImgLoad->width(), qMin(FImgLoad->height(), ih));
    // Narrower by the thumb, which overhangs the frame by half its width at either end: 200 wide
    // with a thumb of 10 leaves 190, starting at 5.
    const int fw = width() - tw, fh = ih + 2;
    FBevel->setGeometry(int(std::lround(tw / 2.0)), int(std::lround((th - fh) / 2.0)), fw, fh);
    FImgLoad->move(FBevel->x() + 1, FBevel->y() + 1);
    FImgPlay->move(FBevel->x() + 1, FBevel->y() + 1);
    calc_Tick();
    set_Widths();
}

void TPlayProgress::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (fst_resize) {
        fst_resize = false;
        FThumb->FParentHandle = this;
    }
    FThumb->resize(FThumb->width(), height());
    do_Layout();
}

void TPlayProgress::set_All(int mn, int mx, int play, int load)
{
    if (mn < 0)
        mn = 0;
    if (mn >= mx)
        mx = mn + 1;
    load = qBound(mn, load, mx);
    play = qBound(mn, play, mx);
    // one cannot play beyond what is loaded
    if (!FImgLoad->Picture.isNull() && load < play)
        play = load;
    // set_Widths still works with the old FLoad and FPlay here; the blocks below correct whichever
    // of them changes.
    if (mn != FMin || mx != FMax) {
        FMin = mn;
        FMax = mx;
        calc_Tick();
        set_Widths();
    }
    if (load != FLoad) {
        FLoad = load;
        FImgLoad->resize(int(std::lround(FLoad * FTickSize)), FImgLoad->height());
    }
    if (play != FPlay) {
        FPlay = play;
        ThumbPos = play;
        FImgPlay->resize(int(std::lround(FPlay * FTickSize)), FImgPlay->height());
        FThumb->move(FImgPlay->width(), FThumb->y());
        // Set only by a release, so a position set from code moves the bar without this signal.
        // Cleared before emitting, so that a slot which sets a position does not set it off again.
        if (is_sMouseUp) {
            is_sMouseUp = false;
            emit OnPlayPosChanged();
        }
    }
    // A release that left the position as it was ends here, so a release yields one of the two
    // signals.
    if (is_sMouseUp) {
        is_sMouseUp = false;
        emit OnSMouseUp();
    }
}

bool TPlayProgress::event(QEvent *e)
{
    if (e->type() == TThumbEvent::MOVED) {
        const int nl = FThumb->x() + static_cast<TThumbEvent *>(e)->dx;
        // A step past either end, or past the loaded part when there is a load picture, is
        // swallowed and not shortened: at 1.88 pixels per unit with 50 loaded the limit is 94.
        if (nl < 0 || nl > FMax * FTickSize || (!FImgLoad->Picture.isNull() && nl > FLoad * FTickSize))
            return true;
        FThumb->move(nl, FThumb->y());
        FImgPlay->resize(nl, FImgPlay->height());
        ThumbPos = int(std::lround(nl / FTickSize));
        emit OnThumbDraged();
        return true;
    }
    if (e->type() == TThumbEvent::RELEASED) {
        is_sMouseUp = true;
        // FPlay has kept its value during the drag; the width left by the last step now becomes
        // the position, 94 pixels at 1.88 giving 50.
        set_PosPlay(int(std::lround(FImgPlay->width() / FTickSize)));
        return true;
    }
    return QWidget::event(e);
}

QLabel *TPlayProgress::crt_SeekLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    l->hide();
    return l;
}
