#include "CKZIconList.h"
#include "CTenroSaveFile.h"
#include "CTenroUserDirs.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

namespace CKZIconList {
QImage to_Masked(const QImage &img)
{
    if (img.isNull())
        return img;
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1) | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
    }
    return out;
}

QList<QImage> cut_RoomIcons(const QImage &rmic)
{
    QList<QImage> cells;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 20; ++col) {
            const QRect r(col * CELL, row * CELL, CELL, CELL);
            if (!rmic.rect().contains(r))
                return cells;
            cells.append(to_Masked(rmic.copy(r)));
        }
    return cells;
}

QImage to_Cell(const QImage &img)
{
    if (img.isNull())
        return img;
    return to_Masked(img.scaled(CELL, CELL, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage to_UsIcon(const QImage &cell)
{
    QImage out(22, 22, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QRect(2, 2, 18, 18), cell);
    return out;
}

bool write_MngUsIcons(const QString &rootPath, const QList<QImage> &cells)
{
    if (cells.size() <= CELL_CTMNGER)
        return false;
    const QString dir = TTenroUserDirs::pictures(rootPath) + QStringLiteral("other/usicon/");
    if (!QDir().mkpath(dir))
        return false;
    // Made again at every start: a failed write keeps the last run's picture.
    const auto save = [&dir](const QImage &img, const QString &name) {
        QByteArray bytes;
        QBuffer buf(&bytes);
        return buf.open(QIODevice::WriteOnly) && img.save(&buf, "BMP")
               && TTenroSaveFile::write_Whole(dir + name, bytes, nullptr, {}, TTenroSaveFile::NotSynced);
    };
    return save(to_UsIcon(cells.at(CELL_NMMNGER)), QStringLiteral("-1.bmp"))
           && save(to_UsIcon(cells.at(CELL_CTMNGER)), QStringLiteral("-2.bmp"));
}
} // namespace CKZIconList
