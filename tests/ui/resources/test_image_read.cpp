#include "CTenroImageRead.h"
#include "ResFixture.h"

namespace {
QByteArray encoded(const char *format, QSize size = QSize(37, 23))
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) * 3));
    return encodedImage(img, format);
}
} // namespace

// The picture is Qt's own reading of the bytes, with or without the format named, for every
// kind the resources hold.
TEST(ImageRead, GivesWhatQtsReadingGives)
{
    for (const char *fmt : {"PNG", "JPEG", "JPG", "BMP"}) {
        const QByteArray bytes = encoded(fmt);
        ASSERT_FALSE(bytes.isEmpty()) << fmt;
        const QImage qt = QImage::fromData(bytes, fmt);
        ASSERT_FALSE(qt.isNull()) << fmt;
        EXPECT_EQ(TTenroImageRead::decode(bytes, fmt), qt) << fmt;
        EXPECT_EQ(TTenroImageRead::decode(bytes), QImage::fromData(bytes)) << fmt;
        EXPECT_EQ(TTenroImageRead::size_Of(bytes), QSize(37, 23)) << fmt;
    }
}

// Pictures of hundreds of kilobytes and of several megabytes read as Qt reads them, odd widths
// and a damaged tail included, and live on independently of their copies.
TEST(ImageRead, LargePicturesReadAsInQt)
{
    for (const char *fmt : {"PNG", "JPEG"}) {
        for (const QSize size : {QSize(301, 200), QSize(1024, 768), QSize(1023, 1200)}) {
            const QByteArray bytes = encoded(fmt, size);
            const QImage qt = QImage::fromData(bytes, fmt);
            QImage ours = TTenroImageRead::decode(bytes, fmt);
            ASSERT_EQ(ours, qt) << fmt << size.width();
            QImage copy = ours;
            copy.setPixel(0, 0, qRgb(1, 2, 3));
            EXPECT_EQ(ours, qt) << fmt;
            ours = QImage();
            EXPECT_EQ(copy.pixel(0, 0), qRgb(1, 2, 3)) << fmt;
            EXPECT_EQ(copy.pixel(size.width() - 1, size.height() - 1), qt.pixel(size.width() - 1, size.height() - 1))
                << fmt;
        }
        // A cut file: Qt's reading gives what it can or nothing; ours gives the same.
        const QByteArray cut = encoded(fmt, QSize(1024, 768)).chopped(5000);
        EXPECT_EQ(TTenroImageRead::decode(cut, fmt), QImage::fromData(cut, fmt)) << fmt;
    }
}

// Bytes of another kind than the one named read as Qt reads them; bytes of no picture give a
// null one.
TEST(ImageRead, AMisnamedPictureReadsAsInQtAndNoPictureIsNull)
{
    const QByteArray png = encoded("PNG"), jpeg = encoded("JPEG");
    EXPECT_EQ(TTenroImageRead::decode(png, "JPEG"), QImage::fromData(png, "JPEG"));
    EXPECT_EQ(TTenroImageRead::decode(jpeg, "BMP"), QImage::fromData(jpeg, "BMP"));
    EXPECT_EQ(TTenroImageRead::decode(png, "XPM"), QImage::fromData(png, "XPM"));
    for (const QByteArray &bad : {QByteArray(), QByteArray("BM"), png.left(40), QByteArray(300, 'x'),
                                  QByteArray("\xff\xd8\xff\xe0 not a jpeg")}) {
        EXPECT_TRUE(TTenroImageRead::decode(bad).isNull()) << bad.toHex().left(16).constData();
        EXPECT_FALSE(TTenroImageRead::size_Of(bad).isValid()) << bad.toHex().left(16).constData();
    }
    EXPECT_TRUE(TTenroImageRead::decode(png.left(60), "PNG").isNull());
}

TEST(ImageRead, KindFromTheFirstBytes)
{
    const struct
    {
        QByteArray bytes;
        const char *kind;
    } cases[] = {
        {encoded("PNG"), "png"},          {encoded("JPEG"), "jpeg"},         {encoded("BMP"), "bmp"},
        {QByteArray("GIF89a..."), "gif"}, {QByteArray("GIF87a"), "gif"},     {QByteArray("GIF8"), nullptr},
        {QByteArray("\x89PN"), nullptr},  {QByteArray("\xff\xd8"), nullptr}, {QByteArray(), nullptr},
        {QByteArray("<svg/>"), nullptr},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(TTenroImageRead::sniff_Format(c.bytes), c.kind) << c.bytes.toHex().left(16).constData();
}
