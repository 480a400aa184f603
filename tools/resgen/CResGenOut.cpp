/*
 * Writes generated resources to disk under one output directory and offers the encoding, font and
 * image helpers the generators share. An entry goes to its own file as soon as it is put, while
 * its name is remembered under its library. finish() must come last, since it turns those
 * remembered names into the .qrc lists. A failed write does not stop the run; it clears a flag
 * that stays cleared until finish() returns it.
 */
#include "CResGen.h"
#include "CTenroSaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImageWriter>
#include <QPainter>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile old(path);
    // Same bytes: keep the file and its time, so rcc and the packer have nothing to do.
    if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes)
        return true;
    // The read handle is released first, because some platforms refuse to replace a file that is
    // still open.
    old.close();
    return TTenroSaveFile::write_Whole(path, bytes, nullptr, {}, TTenroSaveFile::NotSynced);
}
} // namespace

void TResOut::put(const QString &lib, const QString &type, int id, const QByteArray &bytes)
{
    const QString rel = type + QLatin1Char('/') + QString::number(id);
    // Putting the same type and id again rewrites the file but keeps a single line in the .qrc.
    if (!m_entries[lib].contains(rel))
        m_entries[lib].append(rel);
    if (!writeFile(m_dir + QLatin1Char('/') + lib + QLatin1Char('/') + rel, bytes)) {
        qWarning("resgen: cannot write %s/%s", qPrintable(lib), qPrintable(rel));
        m_ok = false;
    }
}

void TResOut::putFile(const QString &name, const QByteArray &bytes)
{
    if (!writeFile(m_dir + QLatin1Char('/') + name, bytes)) {
        qWarning("resgen: cannot write %s", qPrintable(name));
        m_ok = false;
    }
}

bool TResOut::finish()
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
        // Paths are relative to the .qrc, which lies beside the library's directory: entry PNG/5
        // of library X gets alias PNG/5 and path X/PNG/5.
        for (const QString &rel : it.value())
            qrc += QStringLiteral("  <file alias=\"%1\">%2/%1</file>\n").arg(rel, it.key());
        qrc += QStringLiteral("</qresource>\n</RCC>\n");
        if (!writeFile(m_dir + QLatin1Char('/') + it.key() + QStringLiteral(".qrc"), qrc.toUtf8()))
            m_ok = false;
    }
    return m_ok;
}

QByteArray TResOut::png(const QImage &img)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "png");
    w.setCompression(9);
    w.write(img);
    return out;
}

QByteArray TResOut::jpeg(const QImage &img, int quality)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    // JPEG has no alpha channel, so the picture is made opaque before saving.
    img.convertToFormat(QImage::Format_RGB32).save(&b, "JPG", quality);
    return out;
}

QByteArray TResOut::bmp(const QImage &img)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.convertToFormat(QImage::Format_RGB32).save(&b, "BMP");
    return out;
}

QImage new_Image(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QString font_Cjk()
{
    // Kept for the whole run, so the font file is registered once. If it cannot be loaded, the
    // family name alone is returned and Qt matches it against the installed fonts.
    static QString fam;
    if (fam.isEmpty()) {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        const QStringList fams = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        fam = fams.isEmpty() ? QStringLiteral("WenQuanYi Micro Hei") : fams.first();
    }
    return fam;
}

QString font_Sans()
{
    static QString fam;
    if (fam.isEmpty()) {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        const QStringList fams = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        fam = fams.isEmpty() ? QStringLiteral("DejaVu Sans") : fams.first();
    }
    return fam;
}

QImage grey_Out(const QImage &src)
{
    // Straight alpha is needed here: with premultiplied pixels, colour and alpha could not be
    // changed independently.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            // Squeezes brightness into 150..213: black gives 150, white 150 + 255 / 4 = 213.
            // Opaque alpha 255 drops to 191.
            const int g = 150 + qGray(p) / 4;
            line[x] = qRgba(g, g, g, qAlpha(p) * 3 / 4);
        }
    }
    return img;
}
