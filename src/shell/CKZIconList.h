#pragma once
#include <QImage>
#include <QList>
#include <QString>

// The main window's small icons (rooms, users, flags, clubs), 18 x 18 each.
namespace CKZIconList {
constexpr int CELL = 18;
// Cells of the room-icon bitmap that also stand alone.
constexpr int CELL_NMMNGER = 5, CELL_SNDRM = 6, CELL_SNDRMPSD = 7, CELL_CTMNGER = 16;

// The bottom-left pixel's colour made transparent, as a masked bitmap is drawn.
QImage to_Masked(const QImage &img);
// The room-icon bitmap cut row by row into 5 rows of 20 cells; cells beyond a smaller
// bitmap are left out.
QList<QImage> cut_RoomIcons(const QImage &rmic);
// Any picture stretched to one cell, masked.
QImage to_Cell(const QImage &img);
// A cell as the 22 x 22 user icon of a manager: a white square, the cell in (2, 2)-(20, 20).
QImage to_UsIcon(const QImage &cell);
// "-1.bmp" (manager) and "-2.bmp" (contest manager) in "other/usicon/" under the folder;
// false when a file could not be written or the cells are missing.
bool write_MngUsIcons(const QString &rootPath, const QList<QImage> &cells);
} // namespace CKZIconList
