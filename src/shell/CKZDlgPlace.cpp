#include "CKZDlgPlace.h"

#include <algorithm>

namespace CKZDlgPlace {
QPoint calc_InSFmCenter(const QRect &mainRect, const QSize &dlg)
{
    const int dx = std::max(0, (mainRect.width() - dlg.width()) / 2);
    const int dy = std::max(0, (mainRect.height() - dlg.height()) / 2);
    return {mainRect.left() + dx, mainRect.top() + dy};
}

QPoint calc_FlashPos(const QRect &mainRect, const QSize &dlg)
{
    return {mainRect.left() + mainRect.width() - dlg.width(), mainRect.top() + (mainRect.height() - dlg.height()) / 2};
}

QPoint calc_VolCtrlPos(const QPoint &btnTopLeft, const QSize &btn, const QSize &popup, const QRect &workArea)
{
    int x = btnTopLeft.x() + btn.width() - 1;
    const int y = btnTopLeft.y() + btn.height() - 6;
    const int right = workArea.left() + workArea.width();
    if (x + popup.width() > right)
        x = right - popup.width();
    if (x < workArea.left())
        x = workArea.left();
    return {x, std::max(workArea.top(), y - popup.height())};
}
} // namespace CKZDlgPlace
