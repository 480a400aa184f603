#pragma once
#include "CTenroImage.h"

#include <QEvent>
#include <QPointer>

class QFrame;
class QLabel;

// Reports of the thumb to its bar: moved by (dx, dy) pixels, released.
class TThumbEvent : public QEvent
{
public:
    static constexpr QEvent::Type MOVED = QEvent::Type(13025);
    static constexpr QEvent::Type RELEASED = QEvent::Type(13026);
    TThumbEvent(QEvent::Type t, int dx = 0, int dy = 0) : QEvent(t), dx(dx), dy(dy) { }
    int dx, dy;
};

// The thumb of the replay bar: a picture that reports being dragged to its bar.
class TLnMoveImage : public TTenroImage
{
    Q_OBJECT
public:
    explicit TLnMoveImage(QWidget *parent = nullptr);
    QPoint OldPoint;
    bool bMouseDown = false, bMouseIn = false;
    QPointer<QWidget> FParentHandle;
    QImage FPictureNormal, FPictureHot;
    void set_PictureNormal(const QImage &p);
    void set_PictureHot(const QImage &p) { FPictureHot = p; }
    // The mouse as the user moves it (global positions).
    void do_Down(const QPoint &global);
    void do_Move(const QPoint &global);
    void do_Up();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
};

// The picture-drawn progress bar of the recording players: how much is loaded, how much played;
// dragging the thumb seeks.
class TPlayProgress : public QWidget
{
    Q_OBJECT
public:
    explicit TPlayProgress(QWidget *parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int PosLoad() const { return FLoad; }
    int PosPlay() const { return FPlay; }
    void set_Min(int v) { set_All(v, FMax, FPlay, FLoad); }
    void set_Max(int v) { set_All(FMin, v, FPlay, FLoad); }
    void set_PosLoad(int v) { set_All(FMin, FMax, FPlay, v); }
    void set_PosPlay(int v) { set_All(FMin, FMax, v, FLoad); }
    void set_PictureLoad(const QImage &p);
    void set_PicturePlay(const QImage &p);
    void set_PictureThumbNormal(const QImage &p);
    void set_PictureThumbHot(const QImage &p);
    void set_ToolTip(const QString &t);
    void set_InnerBoxVisible(bool v);
    // The label of the recording players that shows the time under the dragged thumb; hidden
    // until a drag.
    static QLabel *crt_SeekLabel(QWidget *parent);

    int ThumbPos = 0;
    float tick_Size() const { return FTickSize; }
    TLnMoveImage *thumb() const { return FThumb; }
    int play_Width() const;
    int load_Width() const;

signals:
    void OnPlayPosChanged();
    void OnThumbDraged();
    void OnSMouseUp();

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;

private:
    void set_All(int mn, int mx, int play, int load);
    void do_Layout();
    void calc_Tick();
    void set_Widths();
    QFrame *FBevel = nullptr;
    int FMin = 0, FMax = 100, FPlay = 0, FLoad = 0;
    float FTickSize = 1.0f;
    TTenroImage *FImgLoad = nullptr, *FImgPlay = nullptr;
    TLnMoveImage *FThumb = nullptr;
    bool is_sMouseUp = false, fst_resize = true;
};
