#include "CResGen.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <QtEndian>
#include <cmath>

namespace {

QByteArray be32(quint32 v)
{
    uchar b[4];
    qToBigEndian<quint32>(v, b);
    return QByteArray(reinterpret_cast<const char *>(b), 4);
}

QImage logo(int i)
{
    QImage img = new_Image(24, 24, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromHsvF(std::fmod(i * 0.083, 1.0), 0.7, 0.85);
    p.setPen(QPen(c.darker(170), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 5, 5);
    QFont f(font_Cjk());
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    static const char *names = "弈天星龙虎云海山风雷松竹梅兰菊";
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QString(QString::fromUtf8(names).at(i % 15)));
    return img;
}

} // namespace

bool gen_Manifests(TResOut &out, const QString &srcDir)
{
    // Each resources/<LIB>/manifest.txt: lines "TYPE/ID file" naming text files of that folder.
    const QDir root(srcDir);
    for (const QString &lib : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile m(root.filePath(lib + QStringLiteral("/manifest.txt")));
        if (!m.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(m.readAll()).split(QLatin1Char('\n'));
        for (QString line : lines) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QStringList res = parts.value(0).split(QLatin1Char('/'));
            bool okId = false;
            const int id = res.value(1).toInt(&okId);
            QFile f(root.filePath(lib + QLatin1Char('/') + parts.value(1)));
            if (parts.size() != 2 || res.size() != 2 || !okId || !f.open(QIODevice::ReadOnly)) {
                qWarning("resgen: bad manifest line in %s: %s", qPrintable(lib), qPrintable(line));
                return false;
            }
            out.put(lib, res[0], id, f.readAll());
        }
    }
    return true;
}

void gen_DataFiles(TResOut &out)
{
    // Club logos: the descriptor names the platform's clubs (those the stand-in serves: id, name,
    // logo number), then a grid of 24x24 cells, 30 to a row.
    const int n = 40;
    const QStringList clubs = {QStringLiteral("天元棋社"), QStringLiteral("星阵社"), QStringLiteral("弈林")};
    QString ini = QStringLiteral("[GPBS]\r\nQXGRPALLCNT=%1\r\n[GPCLR]\r\n").arg(clubs.size());
    for (int i = 1; i <= clubs.size(); ++i)
        ini += QStringLiteral("GPIDX_%1=%1\r\nGPNAM_%1=%2\r\nGPIMG_%1=%1\r\n").arg(i).arg(clubs.at(i - 1));
    const QByteArray desc = ini.toUtf8();
    QImage grid = new_Image(24 * 30, 24 * ((n + 29) / 30), Qt::white);
    {
        QPainter p(&grid);
        for (int i = 0; i < n; ++i)
            p.drawImage(24 * (i % 30), 24 * (i / 30), logo(i));
    }
    out.putFile(QStringLiteral("QXUsGrp.dat"), be32(1) + be32(desc.size()) + desc + be32(n) + TResOut::bmp(grid));

    // Voice codec package: four header bytes and a description of the codec.
    QByteArray codec("ilbc;mode=20;frame=160;bytes=38\n");
    while (codec.size() < 256)
        codec.append('\0');
    out.putFile(QStringLiteral("TENRONBM.dat"), QByteArray("TNBM", 4) + codec);

    // Login picture container: version, header text, picture. A JPEG (kind 2): the painted
    // banner decodes several times faster than as a PNG, on the way to the login dialog.
    QImage pic = new_Image(560, 320);
    {
        QPainter p(&pic);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 320);
        g.setColorAt(0, QColor(40, 90, 160));
        g.setColorAt(1, QColor(20, 40, 90));
        p.fillRect(pic.rect(), g);
        QImage wood = paint_Wood(220, 220, QColor(222, 176, 96), 9);
        p.save();
        p.translate(320, 60);
        p.rotate(8);
        p.drawImage(0, 0, wood);
        p.setPen(QPen(QColor(50, 30, 10), 1.2));
        for (int i = 0; i < 9; ++i) {
            p.drawLine(QPointF(14 + i * 24, 14), QPointF(14 + i * 24, 206));
            p.drawLine(QPointF(14, 14 + i * 24), QPointF(206, 14 + i * 24));
        }
        const int st[][3] = {{2, 2, 1}, {3, 2, 0}, {3, 3, 1}, {4, 2, 0}, {5, 4, 1}, {4, 4, 0}, {2, 5, 1}, {6, 6, 0}};
        for (const auto &s : st)
            p.drawImage(QRectF(2 + s[0] * 24, 2 + s[1] * 24, 24, 24), paint_GoStone(s[2] == 1, 0, 48));
        p.restore();
        QFont f(font_Cjk());
        f.setPixelSize(44);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255));
        p.drawText(QRectF(30, 90, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("天弈棋苑"));
        f.setPixelSize(18);
        f.setBold(false);
        p.setFont(f);
        p.setPen(QColor(220, 230, 255));
        p.drawText(QRectF(32, 150, 300, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8("围棋 · 象棋 · 国际象棋 · 国际跳棋"));
    }
    // The login dialog shows 372 x 130 of it (scaled to cover, the top kept): stored at that size,
    // it needs no scaling at each start.
    pic = pic.scaled(QSize(372, 130), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).copy(0, 0, 372, 130);
    const QByteArray head = QByteArray("2;160;http://127.0.0.1/");
    QByteArray sds;
    sds.append(char(1));
    sds.append(char(0));
    sds.append(char(0));
    sds.append(char(1));
    sds += be32(head.size()) + head + TResOut::jpeg(pic, 90);
    out.putFile(QStringLiteral("SQPLGMG.sds"), sds);
}
