/*
 * Checks how the login picture container is read, shown and refused. Small helpers build
 * containers in memory around tiny pictures, so a test can spoil one part and leave the rest
 * sound. The first test feeds them straight to TKZLgDlgIf; the next two go through the hall, whose
 * picture the login dialog shows; the last one starts a hall on a shortened file and expects the
 * start to fail.
 */
#include "CHallFixture.h"

#include "CKZLgDlgIf.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMovie>
#include <QtEndian>

namespace {
QByteArray bmp1x1()
{
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b;
}

// The bytes are fixed because Qt reads GIF but does not write it. The length is passed along,
// since the data holds zero bytes.
QByteArray gif1x1()
{
    static const unsigned char g[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                      0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                      0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    return QByteArray(reinterpret_cast<const char *>(g), sizeof g);
}

// Layout: 4 version bytes, the header length as 4 big-endian bytes, the header in UTF-8, then the
// picture up to the end. An hOverride of 0 or more is written in place of the true length; -1
// keeps the true one. It is 64 bits wide so that 0xFFFFFFF0 arrives as a positive number.
QByteArray container(const QByteArray &ver, const QString &head, const QByteArray &pic, qint64 hOverride = -1)
{
    const QByteArray h = head.toUtf8();
    QByteArray d = ver;
    char len[4];
    qToBigEndian<quint32>(quint32(hOverride >= 0 ? hOverride : h.size()), len);
    d.append(len, 4);
    d += h;
    d += pic;
    return d;
}

// A header whose address pads the whole file to a given size.
QString paddedHead(const QString &front, int total, int picSize)
{
    // The 8 are the version and length fields. For a total of 100, a 6-byte front and a 58-byte
    // picture, the address gets 100 - 8 - 6 - 58 = 28 letters.
    const int addr = total - 8 - int(front.toUtf8().size()) - picSize;
    return front + QString(addr, QLatin1Char('a'));
}

TEST(LoginPicture, ContainerChecks)
{
    const QByteArray v("\x01\x00\x0a\xff", 4), bmp = bmp1x1(), gif = gif1x1();
    struct C
    {
        const char *name;
        QByteArray file;
        bool ok;
    };
    // 100 bytes is the smallest size accepted. The later cases are longer than that, so size is
    // not what refuses them. 0xFFFFFFF0 is -16 when read as a signed 32-bit number. The last case
    // carries the same BMP as the accepted one but declares type 3 instead of 4.
    const C cases[] = {
        {"exactly_100", container(v, paddedHead("4;160;", 100, int(bmp.size())), bmp), true},
        {"only_99", container(v, paddedHead("4;160;", 99, int(bmp.size())), bmp), false},
        {"two_parts", container(v, "4;160" + QString(60, ' '), bmp), false},
        {"height_not_number", container(v, "4;x;http://127.0.0.1/" + QString(40, 'a'), bmp), false},
        {"type_5", container(v, "5;160;http://127.0.0.1/" + QString(40, 'a'), bmp), false},
        {"header_past_end", container(v, "4;160;http://127.0.0.1/" + QString(40, 'a'), bmp, 5000), false},
        {"header_length_negative", container(v, "4;160;http://127.0.0.1/" + QString(40, 'a'), bmp, 0xFFFFFFF0u), false},
        {"damaged_picture", container(v, "3;160;http://127.0.0.1/" + QString(40, 'a'), bmp), false},
    };
    for (const C &c : cases) {
        // A fresh object per case keeps the state left by one case out of the next.
        TKZLgDlgIf lg;
        EXPECT_EQ(lg.doChk_RsBytes(c.file), c.ok) << c.name;
        EXPECT_EQ(lg.is_fok, c.ok) << c.name;
    }

    TKZLgDlgIf lg;
    ASSERT_TRUE(lg.doChk_RsBytes(container(v, paddedHead("4;160;", 100, int(bmp.size())), bmp)));
    EXPECT_EQ(lg.lgf_ver, "1.0.10.255");
    EXPECT_EQ(lg.lgf_imgtp, 4);
    EXPECT_EQ(lg.lgf_avhgt, 160);
    EXPECT_FALSE(lg.is_img_vt);
    EXPECT_EQ(lg.img_pic.size(), QSize(1, 1));

    // A one-character address is no link; a GIF stays a GIF.
    ASSERT_TRUE(lg.doChk_RsBytes(container(v, "1;160;x;" + QString(60, ' '), gif)));
    // The object held a long address and a still picture from the load before, so this also shows
    // that a new load replaces them.
    EXPECT_TRUE(lg.lgf_durl.isEmpty());
    EXPECT_TRUE(lg.is_img_vt);
    EXPECT_EQ(lg.gif_bytes, gif);

    // Read from a file, what is kept does not depend on the file staying as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath("SQPLGMG.sds");
    {
        // Leaving the inner block closes the file, which writes out buffered bytes before they are
        // read back.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(container(v, "1;160;x;" + QString(60, ' '), gif));
    }
    TKZLgDlgIf fromFile;
    ASSERT_TRUE(fromFile.doChk_RsFile(path));
    QFile::remove(path);
    EXPECT_EQ(fromFile.gif_bytes, gif);
    EXPECT_EQ(fromFile.img_pic.size(), QSize(1, 1));
}

TEST_F(HallFixture, TheDefaultLoginPictureMakesTheDialogBackgroundAndItsLinkBand)
{
    ASSERT_TRUE(hall->lgdlgif_obj.is_fok);
    hall->doShow_LoginDlg(false);
    const int band = hall->lgdlgif_obj.lgf_avhgt;
    // The band leaves out both its limits: it starts at SPF_TITLE_H + 1 and ends before band. If
    // the two were equal, the next two checks would contradict each other.
    ASSERT_GT(band, TSPanelSkinForm::SPF_TITLE_H + 1);
    EXPECT_TRUE(dlg()->is_InLinkBand(TSPanelSkinForm::SPF_TITLE_H + 1));
    EXPECT_FALSE(dlg()->is_InLinkBand(band));
    EXPECT_FALSE(dlg()->is_InLinkBand(TSPanelSkinForm::SPF_TITLE_H));
    ASSERT_NE(dlg()->Img_LgPic->pixmap().isNull(), true);
    EXPECT_EQ(dlg()->Img_LgPic->movie(), nullptr); // a still picture
    // The band ends where the picture ends.
    EXPECT_EQ(dlg()->Img_LgPic->mapTo(dlg(), QPoint(0, dlg()->Img_LgPic->height())).y(), band + 1);
}

// A GIF of one pixel in two frames of 20 ms.
QByteArray gifTwoFrames()
{
    static const unsigned char b[] = {
        'G', 'I', 'F', '8', '9', 'a',  1,    0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 4,
        0,   2,   0,   0,   0,   0x2C, 0,    0, 0, 0, 1,    0, 1, 0, 0, 2, 2,    0x44, 1,    0,    0x21, 0xF9,
        4,   0,   2,   0,   0,   0,    0x2C, 0, 0, 0, 0,    1, 0, 1, 0, 0, 2,    2,    0x4C, 1,    0,    0x3B};
    return QByteArray(reinterpret_cast<const char *>(b), sizeof b);
}

// An animated login picture plays in the dialog's band, scaled to cover it; the shipped still
// picture stays a picture.
TEST_F(HallFixture, AnAnimatedLoginPicturePlays)
{
    const QByteArray v("\x01\x00\x00\x01", 4);
    // Loaded into the hall's own object before doShow_LoginDlg, so that the dialog comes up with
    // this picture instead of the default one. The 60 blanks lift the small file over the 100-byte
    // minimum.
    ASSERT_TRUE(hall->lgdlgif_obj.doChk_RsBytes(container(v, "1;160;x;" + QString(60, ' '), gifTwoFrames())));
    hall->doShow_LoginDlg(false);
    QMovie *m = dlg()->Img_LgPic->movie();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->frameCount(), 2);
    EXPECT_EQ(m->scaledSize(), QSize(TKZLgDlgIf::SHOW_W, TKZLgDlgIf::SHOW_W)); // a square covers the band
    // It plays: the second frame comes (the picture plays once).
    EXPECT_TRUE(tenro_WaitUntil([&] { return m->currentFrameNumber() == 1; }, 5000));
}

TEST(LoginPictureHall, ADamagedContainerEndsTheProgramWithTheDownloadOffer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(tenro_MakeProgramFolder(dir, true));
    QFile f(dir.filePath("SQPLGMG.sds"));
    // ReadWrite keeps the content, where WriteOnly alone would empty the file first. At 99 bytes
    // the container is one short of the minimum.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(99);
    f.close();
    // Both must stand before the hall, because its constructor already loads the picture and
    // reports the failure.
    TFakeQPLibGuard lib;
    TFailBoxRecorder boxes;
    TQPHall hall(dir.path() + "/", std::make_unique<TQPUsActMemStore>());
    EXPECT_TRUE(hall.Res_Failed);
    EXPECT_TRUE(hall.Is_Terminated);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.first().startsWith(QStringLiteral("文件 SQPLGMG.sds 损坏! ")));
}
} // namespace
