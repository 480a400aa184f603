/*
 * Builds the group box from four stacked children: background picture, frame, caption patch and
 * caption label. Layout runs from the whole box to the label and then to the patch, each step
 * using the geometry set by the one before. The two pictures are cut from a shared background
 * image that the box does not own, so they are copied again when their place changes.
 */
#include "CKZQXGroup.h"
#include "CTenroImage.h"

#include <QFrame>
#include <QLabel>

TKZQXGroup::TKZQXGroup(QWidget *parent) : QWidget(parent)
{
    sCtrl_BkImg = new TTenroImage(this);
    sCtrl_Bevel = new QFrame(this);
    sCtrl_Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    sCtrl_LbImg = new TTenroImage(this);
    sCtrl_Label = new QLabel(this);
    sCtrl_Label->setAttribute(Qt::WA_TranslucentBackground);
    sCtrl_LbImg->raise();
    sCtrl_Label->raise();
    sCtrl_Label->move(12, 3);
    sCtrl_Label->adjustSize();
    sCtrl_Bevel->move(2, sCtrl_Bevel->y());
    sCtrl_LbImg->move(3, 1);
    resize(185, 105);
    // A widget not yet shown gets its resize event only on showing, so the first layout is done by
    // hand.
    doReSet_CtrlPs_All();
}

QString TKZQXGroup::Caption() const
{
    return sCtrl_Label->text();
}

void TKZQXGroup::set_Caption(const QString &c)
{
    if (c == sCtrl_Label->text())
        return;
    sCtrl_Label->setText(c);
    sCtrl_Label->adjustSize();
    doReSet_CtrlPs_LbImg();
}

QFont TKZQXGroup::S_Font() const
{
    return sCtrl_Label->font();
}

void TKZQXGroup::set_S_Font(const QFont &f)
{
    sCtrl_Label->setFont(f);
    sCtrl_Label->adjustSize();
    doReSet_CtrlPs_LbImg();
}

void TKZQXGroup::set_S_Alignment(TAlignment a)
{
    if (a == f_Lb_Alignment)
        return;
    f_Lb_Alignment = a;
    doReset_CtrlPs_Label();
}

void TKZQXGroup::set_S_Spacing(int s)
{
    if (s == f_Lb_Spacing)
        return;
    f_Lb_Spacing = s;
    doReSet_CtrlPs_LbImg();
}

void TKZQXGroup::set_S_BkImgCtrl(TTenroImage *img)
{
    if (img == f_pnl_bkimg)
        return;
    // Held by a QPointer, which turns null when the image is destroyed; the null checks before
    // copying rely on that.
    f_pnl_bkimg = img;
    doReDraw_BkImg();
}

void TKZQXGroup::copy_ImgBk(const TTenroImage *src, TTenroImage *dst)
{
    if (!src || !dst)
        return;
    // The part is chosen by where dst lies, so its geometry must be set before the call.
    dst->set_Picture(src->part_Under(dst));
}

void TKZQXGroup::doReSet_CtrlPs_All()
{
    sCtrl_BkImg->setGeometry(rect());
    // A label at y = 3 and 16 high puts the frame's top at 11; in a box of 185 by 105 with left 2
    // the frame is 181 by 92.
    const int top = sCtrl_Label->y() + sCtrl_Label->height() / 2;
    const int left = sCtrl_Bevel->x();
    sCtrl_Bevel->setGeometry(left, top, width() - 2 * left, height() - top - 2);
    doReset_CtrlPs_Label();
}

void TKZQXGroup::doReset_CtrlPs_Label()
{
    const int lw = sCtrl_Label->width();
    // For a width of 185, a label of 45 and spacing 12, left is 12, centred 70 and right 128.
    // Spacing plays no part when centred.
    const int left = f_Lb_Alignment == taLeftJustify ? f_Lb_Spacing
                     : f_Lb_Alignment == taCenter    ? (width() - lw) / 2
                                                     : width() - lw - f_Lb_Spacing;
    sCtrl_Label->move(left, sCtrl_Label->y());
    doReSet_CtrlPs_LbImg();
}

void TKZQXGroup::doReSet_CtrlPs_LbImg()
{
    // The patch reaches two pixels past the label on each side, so the frame line breaks off just
    // before the text.
    sCtrl_LbImg->setGeometry(sCtrl_Label->x() - 2, sCtrl_Label->y() - 2, sCtrl_Label->width() + 4,
                             sCtrl_Label->height() + 4);
    copy_ImgBk(f_pnl_bkimg, sCtrl_LbImg);
}

void TKZQXGroup::doReDraw_BkImg()
{
    if (!f_pnl_bkimg)
        return;
    sCtrl_BkImg->setGeometry(rect());
    copy_ImgBk(f_pnl_bkimg, sCtrl_BkImg);
    doReSet_CtrlPs_All();
}

void TKZQXGroup::resizeEvent(QResizeEvent *)
{
    sCtrl_BkImg->setGeometry(rect());
    if (f_pnl_bkimg)
        copy_ImgBk(f_pnl_bkimg, sCtrl_BkImg);
    doReSet_CtrlPs_All();
}
