#pragma once
#include <QImage>
#include <QWidget>

#include <functional>

// A picture control: shows its picture at (0, 0), or stretched over the control. The skinned
// controls copy the part of such a picture that lies under them as their background.
class TTenroImage : public QWidget
{
    Q_OBJECT
public:
    explicit TTenroImage(QWidget *parent = nullptr);

    QImage Picture;
    bool Stretch = false;
    // Draws the picture whenever it is needed instead of keeping it (a window-sized background
    // is 4 MB); when set it stands for Picture, which stays null.
    std::function<void(QPainter &)> Drawer;

    bool has_Picture() const { return !Picture.isNull() || Drawer; }

    // Sizes the picture to the control, keeping what fits of its content.
    void size_PictureToCtrl();
    // Sets the picture and repaints.
    void set_Picture(const QImage &img);

    // The rectangle of this control's picture that lies under another widget on the screen.
    QRect rect_Under(const QWidget *w) const;
    // The part of the picture under a widget (transparent where the picture has no pixels).
    QImage part_Under(const QWidget *w) const;
    // The picture's pixels in r of this control (transparent where it has none).
    QImage part_At(const QRect &r) const;

protected:
    void paintEvent(QPaintEvent *) override;
};
