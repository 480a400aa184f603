/*
 * Tests a list of pictures that takes encoded bytes and decodes a picture when it is read. append
 * refuses bytes that are no picture; reading by index or value() decodes and holds a limited
 * number of results, which held() counts. Pictures assigned as images skip the decoding and are
 * not counted.
 */
#include "CKZPackedImages.h"
#include "ResFixture.h"

namespace {
QByteArray encoded(QColor c, const char *format)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(c);
    return encodedImage(img, format);
}
} // namespace

TEST(PackedImages, DecodeWhenReadAndHoldOnlyTheLastFew)
{
    TKZPackedImages l;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // Red goes in as JPEG and the others as PNG, so one list has both formats. Nothing is decoded
    // yet, so held() is still 0 below.
    for (const QColor &c : colours)
        ASSERT_TRUE(l.append(encoded(c, c == Qt::red ? "JPG" : "PNG")));
    EXPECT_EQ(l.size(), 4);
    EXPECT_EQ(l.held(), 0);

    for (int i = 0; i < 4; ++i) {
        const QImage img = l[i];
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(40, 30));
        // JPEG is lossy: the colour is near, not equal.
        const QColor px = img.pixelColor(20, 15);
        EXPECT_NEAR(px.red(), colours[i].red(), 8);
        EXPECT_NEAR(px.green(), colours[i].green(), 8);
        EXPECT_NEAR(px.blue(), colours[i].blue(), 8);
        EXPECT_LE(l.held(), TKZPackedImages::HELD);
    }
    // A held picture is the same one, not decoded again.
    const QImage a = l.value(3), b = l.value(3);
    EXPECT_EQ(a.cacheKey(), b.cacheKey());

    EXPECT_TRUE(l.value(-1).isNull());
    EXPECT_TRUE(l.value(4).isNull());
    l.clear();
    EXPECT_TRUE(l.isEmpty());
    EXPECT_EQ(l.held(), 0);
}

TEST(PackedImages, BytesThatAreNoPictureAreRefusedAndABrokenBodyReadsAsNull)
{
    TKZPackedImages l;
    EXPECT_FALSE(l.append(QByteArray()));
    EXPECT_FALSE(l.append(QByteArray("not a picture at all")));
    EXPECT_TRUE(l.isEmpty());

    // A whole header and a cut body: it is taken, and reads as no picture (the painters then
    // draw their plain board).
    QImage big(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, qRgb(x, y, (x * y) & 0xff));
    QByteArray cut;
    QBuffer b(&cut);
    b.open(QIODevice::WriteOnly);
    big.save(&b, "PNG");
    // Two thirds of the file keep the header, which stands at the front, but lose the end of the
    // pixel data.
    cut.truncate(cut.size() * 2 / 3);
    ASSERT_TRUE(l.append(cut));
    EXPECT_TRUE(l.value(0).isNull());
    // A failed decode does not take up a held place.
    EXPECT_EQ(l.held(), 0);
}

TEST(PackedImages, PicturesMadeInMemoryAreKeptAsTheyAre)
{
    QImage a(4, 4, QImage::Format_ARGB32), b(2, 2, QImage::Format_RGB32);
    a.fill(Qt::red);
    b.fill(Qt::blue);
    TKZPackedImages l;
    l = {a, b};
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], a);
    EXPECT_EQ(l.value(1).cacheKey(), b.cacheKey());
    // held() counts decoded pictures, and these two were never encoded.
    EXPECT_EQ(l.held(), 0);
    ASSERT_TRUE(l.append(encoded(Qt::green, "PNG")));
    EXPECT_EQ(l.value(2).pixelColor(1, 1), QColor(Qt::green));
}
