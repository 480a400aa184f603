#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Placement arithmetic of the dialog hub (screen coordinates).
namespace CKZDlgPlace {
// Centred over the main window; a dialog larger than it aligns with its left and top edges.
QPoint calc_InSFmCenter(const QRect &mainRect, const QSize &dlg);
// At the main window's right edge, vertically centred on it (the game-end animation).
QPoint calc_FlashPos(const QRect &mainRect, const QSize &dlg);
// The volume pop-up: beside the button's lower right corner, above it, never outside the
// work area to the left, the right or the top.
QPoint calc_VolCtrlPos(const QPoint &btnTopLeft, const QSize &btn, const QSize &popup, const QRect &workArea);
} // namespace CKZDlgPlace
