/*
 * Stores pictures in two parallel lists, where one index finds either the compressed bytes or the
 * ready image. Reads decode on demand and go through a short list of recent results.
 */
#include "CKZPackedImages.h"
#include "CTenroImageRead.h"

bool TKZPackedImages::append(const QByteArray &bytes)
{
    const QSize s = TTenroImageRead::size_Of(bytes);
    if (!s.isValid() || s.isEmpty())
        return false;
    m_bytes.append(bytes);
    // The null entry keeps both lists equally long.
    m_kept.append(QImage());
    return true;
}

void TKZPackedImages::append(const QImage &image)
{
    m_bytes.append(QByteArray());
    m_kept.append(image);
}

TKZPackedImages &TKZPackedImages::operator=(std::initializer_list<QImage> images)
{
    clear();
    for (const QImage &img : images)
        append(img);
    return *this;
}

void TKZPackedImages::clear()
{
    m_bytes.clear();
    m_kept.clear();
    // Held entries are found by index, so stale ones would answer for new pictures.
    m_held.clear();
}

QImage TKZPackedImages::value(qsizetype i) const
{
    if (i < 0 || i >= m_bytes.size())
        return QImage();
    if (!m_kept[i].isNull())
        return m_kept[i];
    for (qsizetype k = 0; k < m_held.size(); ++k) {
        if (m_held[k].index == i) {
            // Moving a hit to the front makes trimming drop the least recently read: reads 0, 1,
            // 0, 2 leave 2 and 0.
            if (k > 0)
                m_held.move(k, 0);
            return m_held.first().image;
        }
    }
    const QImage img = TTenroImageRead::decode(m_bytes[i]);
    if (img.isNull())
        return img;
    m_held.prepend({i, img});
    while (m_held.size() > HELD)
        m_held.removeLast();
    return img;
}
