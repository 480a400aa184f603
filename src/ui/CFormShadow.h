#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>

// Pure parts of the drop shadow, testable without a window.
struct TFormShadowCalc
{
    static constexpr int MARGIN = 16;
    // The shadow window: 16 pixels larger on every side, shifted by the offset.
    static QRect shadow_Rect(const QRect &form, int offset);
    // Whether a shadow pixel lies over the form (cut corners as the skinned form's outline).
    static bool IsFormPixel(int x, int y, int formW, int formH, int offset);
    // One in-place blur pass over blue, green and red (alpha untouched).
    static void BlurPass(QImage &img, int r);
    // The premultiplied shadow picture of a form of that size and window mask (empty: the rectangle).
    static QImage crt_ShadowImage(const QSize &form, const QPolygon &mask, int offset, unsigned int vclColor);
};

// True when an X11 compositing manager runs: translucent windows then show as such.
bool tenro_HasCompositor();

// A click-through translucent window behind a borderless form that shows its soft shadow.
// It follows the form's moves and size changes and shows only while Active.
class TFormShadow : public QWidget
{
    Q_OBJECT
public:
    explicit TFormShadow(QWidget *owner = nullptr);
    ~TFormShadow() override;

    QWidget *ParentForm() const { return FForm; }
    void set_ParentForm(QWidget *f);
    bool Active() const { return FActive; }
    void set_Active(bool a);
    int ShadowOffset() const { return FShadowOffset; }
    void set_ShadowOffset(int o);
    unsigned int ShadowColor() const { return FShadowColor; }
    void set_ShadowColor(unsigned int c);
    void ResetShadow();
    // Polygon of the form's shape (its window mask); empty for a plain rectangle.
    void set_FormShape(const QPolygon &p);

    const QImage &ShadowImage() const { return FBlendBmp; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void paintEvent(QPaintEvent *) override;

private:
    void UpdateShadowWindow();
    void RebuildBlend();

    QPointer<QWidget> FForm;
    bool FActive = false;
    int FShadowOffset = 2;
    unsigned int FShadowColor = 0;
    QPolygon FFormShape;
    QImage FBlendBmp;
    bool FNeedRebuildBlend = true;
};
