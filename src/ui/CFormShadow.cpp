/*
 * Draws a soft drop shadow for a borderless form in a separate click-through window.
 * TFormShadowCalc holds the geometry and pixel work: the form's shape is painted white on black,
 * blurred, and turned into a coloured picture whose alpha is the blurred brightness. TFormShadow
 * watches the form through an event filter; its events and the setters other than set_FormShape
 * lead to UpdateShadowWindow. That hides the window, or has RebuildBlend renew the picture when
 * the rebuild flag or the size demands it, then places the shadow and raises the form above it.
 */
#include "CFormShadow.h"
#include "CTenroUiEnv.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibrary>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <xcb/xcb.h>

QRect TFormShadowCalc::shadow_Rect(const QRect &form, int offset)
{
    // A form at (100, 100) of 200 by 150 with offset 2 gives (86, 86) and 232 by 182: the shadow
    // reaches 14 pixels out at the left and top and 18 at the right and bottom.
    return QRect(form.left() + offset - MARGIN, form.top() + offset - MARGIN, form.width() + 2 * MARGIN,
                 form.height() + 2 * MARGIN);
}

bool TFormShadowCalc::IsFormPixel(int x, int y, int FW, int FH, int offset)
{
    // The form's corner in shadow coordinates, the inverse of shadow_Rect: with offset 2 it is 16
    // - 2 = 14. A form 10 wide then covers x 14 to 23, but 16 to 21 in its first and last rows and
    // 15 to 22 in the rows next to them.
    const int c = MARGIN - offset;
    if (x < c || x >= c + FW || y < c || y >= c + FH)
        return false;
    if (y == c || y == c + FH - 1)
        return x >= c + 2 && x <= c + FW - 3;
    if (y == c + 1 || y == c + FH - 2)
        return x >= c + 1 && x <= c + FW - 2;
    return true;
}

// Each pixel becomes the mean of the four corners of a box reaching r to each side, clamped at the
// borders. Working in place, later pixels read values already blurred, so the scan order is part
// of the result.
void TFormShadowCalc::BlurPass(QImage &img, int r)
{
    const int W = img.width(), H = img.height();
    for (int y = 0; y < H; ++y) {
        const int y0 = qBound(0, y - r, H - 1), y1 = qBound(0, y + r, H - 1);
        for (int x = 0; x < W; ++x) {
            const int x0 = qBound(0, x - r, W - 1), x1 = qBound(0, x + r, W - 1);
            const QRgb a = reinterpret_cast<const QRgb *>(img.constScanLine(y0))[x0];
            const QRgb b = reinterpret_cast<const QRgb *>(img.constScanLine(y0))[x1];
            const QRgb c = reinterpret_cast<const QRgb *>(img.constScanLine(y1))[x0];
            const QRgb d = reinterpret_cast<const QRgb *>(img.constScanLine(y1))[x1];
            QRgb &px = reinterpret_cast<QRgb *>(img.scanLine(y))[x];
            const int rr = (qRed(a) + qRed(b) + qRed(c) + qRed(d)) >> 2;
            const int gg = (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d)) >> 2;
            const int bb = (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d)) >> 2;
            px = qRgba(rr, gg, bb, qAlpha(px));
        }
    }
}

QImage TFormShadowCalc::crt_ShadowImage(const QSize &form, const QPolygon &mask, int offset, unsigned int vclColor)
{
    // Table of i * j / 255, built once, for premultiplying: colour 128 at alpha 100 gives 50.
    static const auto mul = [] {
        std::array<std::array<unsigned char, 256>, 256> t{};
        for (int i = 0; i < 256; ++i)
            for (int j = 0; j < 256; ++j)
                t[i][j] = static_cast<unsigned char>(i * j / 255);
        return t;
    }();
    const int W = form.width() + 2 * MARGIN, H = form.height() + 2 * MARGIN;
    if (form.width() <= 0 || form.height() <= 0)
        return {};
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 255));
    {
        // The painter's block ends before the blur, since BlurPass writes the same image directly.
        QPainter p(&img);
        p.translate(MARGIN, MARGIN);
        if (mask.size() >= 3) {
            QPainterPath path;
            path.addPolygon(QPolygonF(mask));
            path.closeSubpath();
            p.fillPath(path, Qt::white);
        } else {
            p.fillRect(QRect(QPoint(0, 0), form), Qt::white);
        }
    }
    for (int r : {1, 2, 3})
        BlurPass(img, r);
    const QColor col = trs_VclColor(vclColor);
    QImage out(W, H, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < H; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < W; ++x) {
            // White on black keeps the three channels equal, so blue alone serves as alpha. Pixels
            // over the form get 0, which leaves the shadow out from under it.
            const int a = IsFormPixel(x, y, form.width(), form.height(), offset) ? 0 : qBlue(src[x]);
            dst[x] = qRgba(mul[col.red()][a], mul[col.green()][a], mul[col.blue()][a], a);
        }
    }
    return out;
}

bool tenro_HasCompositor()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
    if (!conn)
        return false;
    // resolved at run time: the library links no X11 client library of its own
    QLibrary lib(QStringLiteral("xcb"), 1);
    using InternFn = xcb_intern_atom_cookie_t (*)(xcb_connection_t *, uint8_t, uint16_t, const char *);
    using InternReplyFn =
        xcb_intern_atom_reply_t *(*)(xcb_connection_t *, xcb_intern_atom_cookie_t, xcb_generic_error_t **);
    using OwnerFn = xcb_get_selection_owner_cookie_t (*)(xcb_connection_t *, xcb_atom_t);
    using OwnerReplyFn = xcb_get_selection_owner_reply_t *(*)(xcb_connection_t *, xcb_get_selection_owner_cookie_t,
                                                              xcb_generic_error_t **);
    auto intern = reinterpret_cast<InternFn>(lib.resolve("xcb_intern_atom"));
    auto internReply = reinterpret_cast<InternReplyFn>(lib.resolve("xcb_intern_atom_reply"));
    auto owner = reinterpret_cast<OwnerFn>(lib.resolve("xcb_get_selection_owner"));
    auto ownerReply = reinterpret_cast<OwnerReplyFn>(lib.resolve("xcb_get_selection_owner_reply"));
    if (!intern || !internReply || !owner || !ownerReply)
        return false;
    // By X11 convention a compositing manager owns this selection for screen 0; an owner of
    // XCB_NONE means none runs. The length passed leaves out the closing zero.
    static const char name[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *ar = internReply(conn, intern(conn, 0, sizeof(name) - 1, name), nullptr);
    if (!ar)
        return false;
    const xcb_atom_t atom = ar->atom;
    // xcb replies are allocated for the caller, who frees them; the connection belongs to Qt and
    // stays open.
    free(ar);
    xcb_get_selection_owner_reply_t *orep = ownerReply(conn, owner(conn, atom), nullptr);
    if (!orep)
        return false;
    const bool has = orep->owner != XCB_NONE;
    free(orep);
    return has;
}

TFormShadow::TFormShadow(QWidget *owner)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    // The window gets no parent, so Qt does not delete it with the owner.
    Q_UNUSED(owner);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TFormShadow::~TFormShadow()
{
    set_ParentForm(nullptr);
}

void TFormShadow::set_ParentForm(QWidget *f)
{
    if (f == FForm)
        return;
    if (FForm)
        FForm->removeEventFilter(this);
    FForm = f;
    if (FForm)
        FForm->installEventFilter(this);
    FNeedRebuildBlend = true;
    UpdateShadowWindow();
}

void TFormShadow::set_Active(bool a)
{
    if (a == FActive)
        return;
    FActive = a;
    UpdateShadowWindow();
}

void TFormShadow::set_ShadowOffset(int o)
{
    if (o == FShadowOffset)
        return;
    FShadowOffset = o;
    FNeedRebuildBlend = true;
    UpdateShadowWindow();
}

void TFormShadow::set_ShadowColor(unsigned int c)
{
    if (c == FShadowColor)
        return;
    FShadowColor = c;
    FNeedRebuildBlend = true;
    UpdateShadowWindow();
}

void TFormShadow::ResetShadow()
{
    FNeedRebuildBlend = true;
    UpdateShadowWindow();
}

void TFormShadow::set_FormShape(const QPolygon &p)
{
    if (p == FFormShape)
        return;
    FFormShape = p;
    // Only marks the picture as outdated; the new outline appears with the next update, such as a
    // resize of the form or ResetShadow.
    FNeedRebuildBlend = true;
}

void TFormShadow::RebuildBlend()
{
    if (!FActive || !FForm)
        return;
    // A resize changes the wanted size and forces a new picture, while a mere move reuses the old
    // one.
    const QSize want = FForm->size() + QSize(2 * TFormShadowCalc::MARGIN, 2 * TFormShadowCalc::MARGIN);
    if (FBlendBmp.size() != want)
        FNeedRebuildBlend = true;
    if (!FNeedRebuildBlend)
        return;
    FNeedRebuildBlend = false;
    FBlendBmp = TFormShadowCalc::crt_ShadowImage(FForm->size(), FFormShape, FShadowOffset, FShadowColor);
    update();
}

void TFormShadow::UpdateShadowWindow()
{
    if (!FForm)
        return;
    const bool normal = !(FForm->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!FActive || !normal || !FForm->isVisible()) {
        hide();
        return;
    }
    RebuildBlend();
    setGeometry(TFormShadowCalc::shadow_Rect(FForm->frameGeometry(), FShadowOffset));
    show();
    // directly behind the form
    FForm->raise();
}

bool TFormShadow::eventFilter(QObject *o, QEvent *e)
{
    if (o == FForm) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange: UpdateShadowWindow(); break;
        default: break;
        }
    }
    // False lets the form still handle the event itself.
    return false;
}

void TFormShadow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Source mode replaces the window's pixels, alpha included, instead of blending over what was
    // there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, FBlendBmp);
}
