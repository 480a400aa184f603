#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <initializer_list>

// Pictures kept as their compressed bytes and decoded when read, with the few last decoded ones
// held: a list of large pictures of which one at a time is on screen (the board backgrounds).
// Reads the way a QList<QImage> does; main thread only once filled.
class TKZPackedImages
{
public:
    // How many decoded pictures are held at most.
    static constexpr int HELD = 2;

    // A picture that does not read as one (header and size) is refused.
    bool append(const QByteArray &bytes);
    // A picture made in memory is kept as it is.
    void append(const QImage &image);
    TKZPackedImages &operator=(std::initializer_list<QImage> images);
    void clear();
    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    // Null outside the list or when the bytes do not decode.
    QImage value(qsizetype i) const;
    QImage operator[](qsizetype i) const { return value(i); }
    // How many are decoded and held now.
    int held() const { return int(m_held.size()); }

private:
    struct THeld
    {
        qsizetype index;
        QImage image;
    };
    QList<QByteArray> m_bytes;
    QList<QImage> m_kept;        // pictures given decoded; null for the compressed ones
    mutable QList<THeld> m_held; // most recently read first
};
