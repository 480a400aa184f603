#include "CKZLgDlgIf.h"
#include "CTenroImageRead.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

void TKZLgDlgIf::do_iniRes()
{
    is_fok = false;
    is_img_vt = false;
    lgf_ver.clear();
    lgf_imgtp = 0;
    lgf_avhgt = 0;
    lgf_durl.clear();
    img_pic = QImage();
    gif_bytes.clear();
}

bool TKZLgDlgIf::doChk_RsFile(const QString &filename)
{
    do_iniRes();
    QFile f(filename);
    if (!f.exists() || f.size() > MAX_FileSize || !f.open(QIODevice::ReadOnly))
        return false;
    // Read through a mapping: the bytes are looked at once, and copying them into fresh memory
    // costs more than decoding the picture. Nothing kept refers to them (see doChk_RsBytes).
    if (const uchar *m = f.map(0, f.size()))
        return doChk_RsBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(m), qsizetype(f.size())));
    return doChk_RsBytes(f.readAll());
}

void TKZLgDlgIf::fit_Pic()
{
    const QSize show(SHOW_W, SHOW_H);
    if (img_pic.isNull() || img_pic.size() == show)
        return;
    img_pic =
        img_pic.scaled(show, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).copy(QRect(QPoint(0, 0), show));
}

bool TKZLgDlgIf::parse_LgHeadStr(const QString &text)
{
    QStringList parts = text.split(QLatin1Char(';'));
    // Nothing follows a final separator.
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    if (parts.size() < 3)
        return false;
    bool ok1 = false, ok2 = false;
    const int tp = parts.at(0).toInt(&ok1);
    const int hgt = parts.at(1).toInt(&ok2);
    if (!ok1 || !ok2)
        return false;
    lgf_imgtp = tp;
    lgf_avhgt = hgt;
    lgf_durl = parts.at(2).size() < 5 ? QString() : parts.at(2);
    return true;
}

bool TKZLgDlgIf::doChk_RsBytes(const QByteArray &data)
{
    do_iniRes();
    if (data.size() < MIN_FileSize || data.size() > MAX_FileSize)
        return false;
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    lgf_ver = QStringLiteral("%1.%2.%3.%4").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]);
    // The header length comes from the file: it must lie inside it.
    const quint32 h = qFromBigEndian<quint32>(d + 4);
    if (h > quint32(data.size() - 8))
        return false;
    if (!parse_LgHeadStr(QString::fromUtf8(data.constData() + 8, qsizetype(h))))
        return false;
    // A view of the picture's bytes: a copy of a large picture costs more than its decoding.
    const qsizetype at = 8 + qsizetype(h);
    const QByteArray pic = QByteArray::fromRawData(data.constData() + at, data.size() - at);
    const char *fmt = nullptr;
    switch (lgf_imgtp) {
    case 1: fmt = "GIF"; break;
    case 2: fmt = "JPEG"; break;
    case 3: fmt = "PNG"; break;
    case 4: fmt = "BMP"; break;
    default: return false;
    }
    const QImage img = TTenroImageRead::decode(pic, fmt);
    if (img.isNull())
        return false;
    img_pic = img;
    if (lgf_imgtp == 1) {
        is_img_vt = true;
        gif_bytes = QByteArray(pic.constData(), pic.size()); // outlives the bytes read
    }
    is_fok = true;
    return true;
}
