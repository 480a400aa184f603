#include "CTenroResourceMIX.h"
#include "CTenroSaveFile.h"
#include "CTenroUserDirs.h"
#include "CTenroImageRead.h"
#include "CUiLog.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>

namespace {
constexpr int LogoCell = 24, LogosPerRow = 30;
constexpr qint64 MaxLogoFile = 64LL * 1024 * 1024;
} // namespace

void TTenroResourceMIX::load_usgrplogos()
{
    res_OK = false;
    const QString name = QStringLiteral("QXUsGrp.dat");
    QFile f(TTenroUserDirs::shipped(file_path, name));
    if (!f.exists()) {
        res_err_str = name + QStringLiteral(" 没有找到!");
        return;
    }
    ListBmp_UsGrpLogo.clear();
    QByteArray data;
    if (f.size() <= MaxLogoFile && f.open(QIODevice::ReadOnly))
        data = f.readAll();
    const auto damaged = [&] { res_err_str = name + QStringLiteral("文件损坏!"); };
    if (data.size() < 100) {
        damaged();
        return;
    }
    QDir().mkpath(pic_path + QStringLiteral("other/usicon/"));
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    // Lengths come from the file: checked against what it holds before anything is read.
    const quint64 len = qFromBigEndian<quint32>(d + 4);
    if (len > quint64(data.size()) - 12) {
        damaged();
        return;
    }
    write_Cache(QStringLiteral("other/grpdsc_temp.ini"), data.mid(8, qsizetype(len)));
    const quint32 n = qFromBigEndian<quint32>(d + 8 + len);
    // A bitmap file shorter than its own header says is cut off, though Qt would still show it.
    const QByteArray bmpBytes = data.mid(qsizetype(12 + len));
    if (bmpBytes.size() < 6 || !bmpBytes.startsWith("BM")
        || qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bmpBytes.constData()) + 2)
               > quint32(bmpBytes.size())) {
        damaged();
        return;
    }
    const QImage grid = TTenroImageRead::decode(bmpBytes, "BMP");
    if (grid.isNull()) {
        damaged();
        return;
    }
    // More logos than the grid has cells is a damaged file too.
    const quint64 cells = quint64(grid.width() / LogoCell) * quint64(grid.height() / LogoCell);
    if (n > cells || (n > 0 && grid.width() < LogoCell * int(qMin<quint32>(n, LogosPerRow)))) {
        damaged();
        return;
    }
    ListBmp_UsGrpLogo = cut_Cells(grid, LogoCell, int(n), LogosPerRow);
    TUnpack u{QStringLiteral("other/usicon/.unpacked-QXUsGrp"),
              QCryptographicHash::hash(data, QCryptographicHash::Sha256)};
    if (!has_Unpacked(u.list, u.source)) {
        for (int j = 0; j < ListBmp_UsGrpLogo.size(); ++j) {
            QImage icon(22, 22, QImage::Format_RGB32);
            icon.fill(Qt::white);
            {
                QPainter p(&icon);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(QRect(2, 2, 18, 18), ListBmp_UsGrpLogo[j]);
            }
            QByteArray bytes;
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            icon.save(&b, "BMP");
            put_Unpacked(u, QStringLiteral("other/usicon/%1.bmp").arg(j), bytes);
        }
        end_Unpack(u);
    }
    res_OK = true;
}

bool TTenroResourceMIX::chk_SdDtFExists()
{
    const QString unpacked = file_path + QStringLiteral("TENROSR.dat");
    if (!m_CodecHeld.isEmpty() || QFileInfo::exists(unpacked))
        return true;
    QFile packed(TTenroUserDirs::shipped(file_path, QStringLiteral("TENRONBM.dat")));
    if (!packed.exists() || packed.size() > MaxLogoFile || !packed.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = packed.readAll();
    if (bytes.size() < 100)
        return false;
    QString why;
    if (TTenroSaveFile::write_Whole(unpacked, bytes.mid(4), &why))
        return true;
    // The user's folder cannot be written (read-only, full): the package itself is sound, so
    // the codec is kept in memory instead of a file.
    qCWarning(lcUi).noquote() << "the voice codec is kept in memory:" << unpacked << "could not be written:" << why;
    m_CodecHeld = bytes.mid(4);
    return true;
}

bool TTenroResourceMIX::ini_IlbcDll()
{
    // The codec is a layer of the program; the file steps stay so that a broken install is told.
    ilbc_ini = chk_SdDtFExists()
               && (!m_CodecHeld.isEmpty() || QFileInfo(file_path + QStringLiteral("TENROSR.dat")).isReadable());
    return ilbc_ini;
}
