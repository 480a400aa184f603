// Loader steps against small libraries made for each case.
#include "ResFixture.h"
#include "CTenroUserDirs.h"

#include <QScopeGuard>
#include <QPainter>
#include <QtEndian>

namespace {

using Entries = QList<QPair<QString, QByteArray>>;

void add(Entries &e, const QString &key, const QByteArray &bytes)
{
    e.append(qMakePair(key, bytes));
}

// Highest byte first on every machine: be32(7) is 00 00 00 07. The length 4 is passed because a
// zero byte would otherwise end the string.
QByteArray be32(quint32 v)
{
    uchar b[4];
    qToBigEndian<quint32>(v, b);
    return QByteArray(reinterpret_cast<const char *>(b), 4);
}

QByteArray bmpOf(const QImage &img)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return out;
}

// RequiredTextListMissingFailsWithoutText removes entry 3 by position, so RCDATA/300 must stay
// fourth. Without withUrls, RCDATA/800 is missing while the texts added after it are there, which
// lets a test see where reading stops.
Entries languageLib(bool withUrls)
{
    Entries e = {{"RCDATA/100", "APP_TITLE=t\n"},
                 {"RCDATA/200", "SERVERCOUNT=0\n"},
                 {"RCDATA/610", "A=1\n"},
                 {"RCDATA/300", "x\n"}};
    if (withUrls)
        add(e, "RCDATA/800", "U=1\n");
    add(e, "RCDATA/500", "pmt_nmsdht=1\n");
    add(e, "RCDATA/910", "AREA_COUNT=0\n");
    add(e, "RCDATA/900", "<img src=\"%1%a.png\"><img src=\"%1%B.png\">");
    return e;
}

} // namespace

TEST(LoaderCases, OptionalTextListsStopAtTheFirstMissing)
{
    TProgramDir dir;
    ASSERT_TRUE(makeLib(dir.path(), "TENROL", languageLib(false)));
    TTenroResourceMIX mix(dir.path(), 0, false);
    mix.load_BsRes(0);
    EXPECT_TRUE(mix.res_OK) << mix.res_err_str.toStdString();
    EXPECT_EQ(mix.LangDic_List, QStringList{"APP_TITLE=t"});
    EXPECT_FALSE(mix.has_TextList(800));
    EXPECT_FALSE(mix.has_TextList(500)); // after the missing one: left unset
    EXPECT_TRUE(mix.QXUSFaceSel_Html.isEmpty());

    ASSERT_TRUE(makeLib(dir.path(), "TENROL", languageLib(true)));
    TTenroResourceMIX full(dir.path(), 0, false);
    full.load_BsRes(0);
    ASSERT_TRUE(full.res_OK);
    EXPECT_TRUE(full.has_TextList(910));
    // Every "%1%" in any letter case becomes the face folder.
    EXPECT_EQ(full.QXUSFaceSel_Html,
              QStringLiteral("<img src=\"%1a.png\"><img src=\"%1B.png\">").arg(dir.path() + "other/usfaces/"));
}

// A missing required text sets res_OK to false but leaves res_err_str empty, unlike a damaged
// library, which fills it.
TEST(LoaderCases, RequiredTextListMissingFailsWithoutText)
{
    TProgramDir dir;
    Entries e = languageLib(true);
    e.removeAt(3); // the word filter list
    ASSERT_TRUE(makeLib(dir.path(), "TENROL", e));
    TTenroResourceMIX mix(dir.path(), 0, false);
    mix.load_BsRes(0);
    EXPECT_FALSE(mix.res_OK);
    EXPECT_TRUE(mix.res_err_str.isEmpty());
}

// The widths lie on both sides of the limit between two draw styles: 347 is drawn as a title, 348
// is stretched. Index i takes JPEG/2001 + i, so index 0 is 347 wide and index 1 is 348.
TEST(LoaderCases, SkinIndexAndDrawStyle)
{
    TProgramDir dir;
    ASSERT_TRUE(makeLib(dir.path(), "TENROS",
                        {{"STRING/2000", "4"},
                         {"JPEG/2001", jpgBytes(347, 40)},
                         {"JPEG/2002", jpgBytes(348, 40)},
                         {"JPEG/2003", jpgBytes(500, 40)},
                         {"JPEG/2004", jpgBytes(600, 40)}}));
    {
        TFakeResHost host;
        TTenroResourceMIX mix(dir.path(), 0, false, &host);
        // With four skins, index 7 is outside 0 to 3. The loader falls back to skin 0 and has the
        // host save that index, once.
        mix.load_BsRes(7);
        ASSERT_TRUE(mix.res_OK);
        EXPECT_EQ(host.saved, QList<int>{0});
        EXPECT_EQ(mix.skin_Index, 0);
        EXPECT_EQ(host.skin.width(), 347);
        EXPECT_EQ(host.style, spfdws_title);
        EXPECT_TRUE(mix.get_Picture("bkimg_ivtdlg").isNull()); // absent backgrounds stay unset
    }
    {
        TFakeResHost host;
        TTenroResourceMIX mix(dir.path(), 0, false, &host);
        mix.load_BsRes(1);
        EXPECT_TRUE(host.saved.isEmpty());
        EXPECT_EQ(host.skin.width(), 348);
        EXPECT_EQ(host.style, spfdws_stretch);
    }
}

// A count that is there but does not parse is damage and gives the message with the library's
// name. A count of zero, as in the next test, fails without one.
TEST(LoaderCases, CountsThatAreNoNumbersMarkTheLibraryDamaged)
{
    TProgramDir dir;
    ASSERT_TRUE(makeLib(dir.path(), "TENROS", {{"STRING/2000", "four"}, {"JPEG/2001", jpgBytes(400, 40)}}));
    TTenroResourceMIX mix(dir.path(), 0, false);
    mix.load_BsRes(0);
    EXPECT_FALSE(mix.res_OK);
    EXPECT_EQ(mix.res_err_str, QStringLiteral("TENROS.rcc文件损坏!"));
}

TEST(LoaderCases, NoUserFacesFailsAndAFaceNameMayNotLeaveItsFolder)
{
    TProgramDir dir;
    ASSERT_TRUE(makeLib(dir.path(), "TENROP", {{"STRING/100", "0"}}));
    TTenroResourceMIX mix(dir.path(), 0, false);
    mix.load_BsRes(0);
    EXPECT_FALSE(mix.res_OK);
    EXPECT_TRUE(mix.res_err_str.isEmpty());

    // Joined to other/usfaces/, the name ../../evil climbs two folders and would land as evil.png
    // in the program folder itself, which is where the last check looks.
    ASSERT_TRUE(makeLib(dir.path(), "TENROP",
                        {{"STRING/100", "1"}, {"STRING/101", "../../evil"}, {"PNG/1001", pngBytes(4, 4)}}));
    TTenroResourceMIX bad(dir.path(), 0, false);
    bad.load_BsRes(0);
    EXPECT_FALSE(bad.res_OK);
    EXPECT_EQ(bad.res_err_str, QStringLiteral("TENROP.rcc文件损坏!"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "evil.png"));
}

// STRING/100 gives the number of face groups, STRING/201 onward their counts and STRING/301 onward
// their names. Picture i of group g, both from 0, is RCDATA/1100 + 100 * g + i: counts 3 and 2
// give 1100 to 1102 and 1200 to 1201.
TEST(LoaderCases, ChatFacesAndPropsCaches)
{
    TProgramDir dir;
    const QByteArray gif = QByteArray("GIF89a");
    ASSERT_TRUE(makeLib(dir.path(), "TENROF",
                        {{"STRING/100", "2"},
                         {"STRING/201", "3"},
                         {"STRING/202", "2"},
                         {"STRING/301", "a"},
                         {"STRING/302", "b"},
                         {"RCDATA/1100", gif},
                         {"RCDATA/1101", gif},
                         {"RCDATA/1102", gif},
                         {"RCDATA/1200", gif},
                         {"RCDATA/1201", gif}}));
    // RCDATA/30010 lists one picture number per line. The line that is no number is passed over
    // and the one after it still read; PNG/30000 is not listed and must not turn up among the
    // cached props.
    ASSERT_TRUE(makeLib(dir.path(), "KZPTS",
                        {{"RCDATA/30010", "40001\nnot a number\n40002\n"},
                         {"PNG/40001", pngBytes(8, 8)},
                         {"PNG/40002", pngBytes(8, 8)},
                         {"PNG/30000", pngBytes(8, 8)}}));
    TTenroResourceMIX mix(dir.path(), 0, false);
    ASSERT_TRUE(runAllStages(mix)) << mix.res_err_str.toStdString();
    // The filter leaves out other pictures cached in this folder, such as gmnt_1.gif. entryList
    // sorts by name, which the comparison relies on.
    QStringList gifs = QDir(dir.path() + "other/faces").entryList({"1*.gif"});
    EXPECT_EQ(gifs, QStringList({"1100.gif", "1101.gif", "1102.gif", "1200.gif", "1201.gif"}));
    EXPECT_EQ(mix.face_names, QStringList({"a", "b"}));
    EXPECT_EQ(mix.face_counts, QList<int>({3, 2}));
    EXPECT_EQ(QDir(dir.path() + "other/props").entryList(QDir::Files), QStringList({"40001.png", "40002.png"}));
    EXPECT_TRUE(mix.prpini_name.isEmpty());
}

// The group promises two pictures but the library has just RCDATA/1100, so the step fails at 1101,
// without text.
TEST(LoaderCases, AMissingChatFaceEndsTheStep)
{
    TProgramDir dir;
    ASSERT_TRUE(makeLib(dir.path(), "TENROF",
                        {{"STRING/100", "1"}, {"STRING/201", "2"}, {"STRING/301", "a"}, {"RCDATA/1100", "GIF89a"}}));
    TTenroResourceMIX mix(dir.path(), 0, false);
    EXPECT_FALSE(runAllStages(mix));
    EXPECT_TRUE(mix.res_err_str.isEmpty());
    EXPECT_TRUE(mix.WAVEHANDLE_GO.startsWith("RIFF")); // earlier steps stay filled
    EXPECT_TRUE(mix.QXGrpTvBmp_List.isEmpty());        // later ones unset
}

TEST(LoaderCases, ChessSetsOrderAndTheDraughtsClient)
{
    TProgramDir dir;
    Entries e = {{"STRING/600", "1"},
                 {"STRING/700", "3"},
                 {"STRING/800", "1"},
                 {"BITMAP/1001", bmpOf(QImage(8, 8, QImage::Format_RGB32))},
                 {"BITMAP/1101", bmpOf(QImage(4, 4, QImage::Format_RGB32))},
                 {"BITMAP/1201", bmpOf(QImage(4, 4, QImage::Format_RGB32))}};
    for (int m = 0; m < 6; ++m)
        add(e, QStringLiteral("PNG/%1").arg(3000 + 100 * m), pngBytes(5, 5));
    // Picture i of 2D set k is k + 1 pixels wide, so the order shows.
    for (int i = 0; i < 12; ++i) {
        // Set k of picture i sits at 10001 + 100 * i + k: picture 5 of set 2 is PNG/10503 and 3
        // pixels wide.
        for (int k = 0; k < 3; ++k)
            add(e, QStringLiteral("PNG/%1").arg(10001 + 100 * i + k), pngBytes(k + 1, 9));
        add(e, QStringLiteral("PNG/%1").arg(20001 + 100 * i), pngBytes(7, 7));
        add(e, QStringLiteral("PNG/%1").arg(30001 + i), pngBytes(30, 30, Qt::black));
    }
    ASSERT_TRUE(makeLib(dir.path(), "KZICS", e));
    {
        TTenroResourceMIX mix(dir.path(), 2, false);
        mix.load_icres();
        ASSERT_TRUE(mix.res_OK);
        ASSERT_EQ(mix.IC_PtStoneList.size(), 3);
        EXPECT_EQ(mix.IC_PtStoneList[0][0].width(), 3); // the last set first
        EXPECT_EQ(mix.IC_PtStoneList[2][11].width(), 1);
        EXPECT_EQ(mix.IC_PtStonePngList.size(), 12);
        // Width 1 shows that this flat list is taken from set 0, the one that comes last in
        // IC_PtStoneList.
        EXPECT_EQ(mix.IC_PtStonePngList[5].width(), 1);
        ASSERT_EQ(mix.IC_BoardList.size(), 1);
        EXPECT_EQ(mix.IC_BoardList[0][0].width(), 8);
        EXPECT_EQ(mix.IC_MenuStoneList.size(), 12);
        // No picture in the library is 18 x 18, so the loader makes the menu stones that size
        // itself. The point (9, 9) lies in the middle, where a stone must be opaque.
        EXPECT_EQ(mix.IC_MenuStoneList[0].size(), QSize(18, 18));
        EXPECT_EQ(qAlpha(mix.IC_MenuStoneList[0].pixel(9, 9)), 255);
    }
    {
        // Client 3 reads the board and IC_MOVMARKSRC from the same library but leaves the stone
        // lists empty, although their pictures are there.
        TTenroResourceMIX mix(dir.path(), 3, false);
        mix.load_icres();
        ASSERT_TRUE(mix.res_OK);
        EXPECT_EQ(mix.IC_BoardList.size(), 1);
        EXPECT_FALSE(mix.IC_MOVMARKSRC.isNull());
        EXPECT_TRUE(mix.IC_PtStoneList.isEmpty() && mix.IC_3DStoneList.isEmpty() && mix.IC_NMStoneList.isEmpty());
    }
}

TEST(LoaderCases, ChineseChessSelections)
{
    // a folder of its own: the loader makes its cache folders under the program folder it is given
    TProgramDir dir;
    TTenroResourceMIX mix(dir.path(), 1, false);
    // The shadow is 0 for the selections 0 and -1 and the selection plus 7 for the others: 1 gives
    // 8, 2 gives 9. The board value is 15 times the selection with its sign kept, so -1 gives -15.
    const struct
    {
        int in, shadow, board3d;
    } cases[] = {{0, 0, 0}, {1, 8, 15}, {2, 9, 30}, {-1, 0, -15}};
    for (const auto &c : cases) {
        mix.set_CCHsSkinShadow(c.in);
        mix.set_CCHsSkinBD3D(c.in);
        EXPECT_EQ(mix.CC_NowShaDow, c.shadow) << c.in;
        EXPECT_EQ(mix.CC_Board3D, c.board3d) << c.in;
    }
}

// PNG/12050 to 12052 are one short of the four tool pictures. That is no failure: the stages run
// through and the GIF pictures are still cached, while bt_stp.png is not written and bmp_OK stays
// null.
TEST(LoaderCases, FewerThanFourToolPicturesAreNotCached)
{
    TProgramDir dir;
    const QByteArray gif = QByteArray("GIF89a");
    ASSERT_TRUE(makeLib(dir.path(), "TENROC",
                        {{"RCDATA/12510", "ico"},
                         {"GIF/7001", gif},
                         {"GIF/7002", gif},
                         {"GIF/7003", gif},
                         {"GIF/7004", gif},
                         {"PNG/12050", pngBytes(8, 8)},
                         {"PNG/12051", pngBytes(8, 8)},
                         {"PNG/12052", pngBytes(8, 8)}}));
    TTenroResourceMIX mix(dir.path(), 0, false);
    ASSERT_TRUE(runAllStages(mix)) << mix.res_err_str.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file("other/faces/bt_stp.png")));
    EXPECT_TRUE(QFileInfo::exists(dir.file("other/faces/gmnt_1.gif")));
    EXPECT_TRUE(mix.bmp_OK.isNull());
}

TEST(LoaderCases, PictureConversionsAndNames)
{
    EXPECT_TRUE(TTenroResourceMIX::trsTPngToGdipGrpcs(QImage()).isNull());
    EXPECT_TRUE(TTenroResourceMIX::trsTBmpToGdipGrpcs_Bmp(QImage()).isNull());
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QImage g = TTenroResourceMIX::trsTPicToGdipGrpcs(img);
    EXPECT_EQ(g.size(), img.size());
    EXPECT_EQ(g.pixel(1, 1), img.pixel(1, 1));
    // The index counts from 0, the number in the file name from 1.
    EXPECT_EQ(TTenroResourceMIX::get_SkinBkImgFName(0), QStringLiteral("kzqxskbk_1.jpg"));
    EXPECT_EQ(TTenroResourceMIX::get_SkinBkImgFName(9), QStringLiteral("kzqxskbk_10.jpg"));

    // A face file that does not decode gives no picture rather than an error.
    TProgramDir dir(false);
    // Comes before the open below: the loader makes the cache folders, and other/usfaces must
    // exist to take the file.
    TTenroResourceMIX mix(dir.path(), 0, false);
    QFile f(dir.file("other/usfaces/U10001.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a png");
    f.close();
    EXPECT_TRUE(mix.get_UsFace().isNull());
}

// ---------------------------------------------------------------- club logo file

namespace {

// Cells are 24 x 24 and the rows are rounded up: 31 cells at 30 a row give (31 + 29) / 30 = 2
// rows, a 720 x 48 grid. Zero cells still give one white row.
QImage logoGrid(int cells, int perRow = 30)
{
    const int rows = (cells + perRow - 1) / perRow;
    QImage grid(24 * perRow, 24 * qMax(rows, 1), QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter p(&grid);
    // A 16 x 16 square inside a white border of 4 marks the cell, and its colour tells which one
    // it is: cell 30 is (150, 100, 170). Blue is 200 - j, so j must not pass 200.
    for (int j = 0; j < cells; ++j)
        p.fillRect(24 * (j % perRow) + 4, 24 * (j / perRow) + 4, 16, 16, QColor(j * 5 % 256, 100, 200 - j));
    return grid;
}

// Layout: a 32-bit number, the descriptor length, the descriptor, the logo count, the bitmap. The
// count is passed apart from the bitmap so that a test can make the two disagree.
QByteArray logoFile(const QByteArray &desc, quint32 n, const QByteArray &bitmap)
{
    return be32(7) + be32(desc.size()) + desc + be32(n) + bitmap;
}

// A failed open ends this helper but not the test that called it. The destructor of f closes the
// file, so the bytes are written when the helper returns.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(ClubLogos, CellsDescriptorAndWebIcons)
{
    TProgramDir dir(false);
    writeFile(dir.file("QXUsGrp.dat"), logoFile("[G]\r\nA=1\r\n", 31, bmpOf(logoGrid(31))));
    TTenroResourceMIX mix(dir.path(), 0, false);
    mix.load_usgrplogos();
    ASSERT_TRUE(mix.res_OK) << mix.res_err_str.toStdString();
    ASSERT_EQ(mix.ListBmp_UsGrpLogo.size(), 31);
    // Logo 30 is the first cell of the second row; the white around it is transparent.
    EXPECT_EQ(mix.ListBmp_UsGrpLogo[30].pixel(10, 10), QColor(150, 100, 170).rgba());
    EXPECT_EQ(qAlpha(mix.ListBmp_UsGrpLogo[30].pixel(1, 1)), 0);
    // Logo 29 is the last cell of the first row: red 29 * 5 = 145, blue 200 - 29 = 171.
    EXPECT_EQ(mix.ListBmp_UsGrpLogo[29].pixel(10, 10), QColor(145, 100, 171).rgba());
    QFile ini(dir.file("other/grpdsc_temp.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("[G]\r\nA=1\r\n"));
    // Icon files are 22 x 22, two less each way than a cell, and keep the border white where the
    // list picture is transparent.
    const QImage icon(dir.file("other/usicon/30.bmp"));
    EXPECT_EQ(icon.size(), QSize(22, 22));
    EXPECT_EQ(icon.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_FALSE(QFileInfo::exists(dir.file("other/usicon/31.bmp")));
}

TEST(ClubLogos, EmptyDescriptorAndLaunched)
{
    TProgramDir dir(false);
    writeFile(dir.file("QXUsGrp.dat"), logoFile(QByteArray(), 2, bmpOf(logoGrid(2))));
    TTenroResourceMIX mix(dir.path(), 0, true);
    mix.load_usgrplogos();
    ASSERT_TRUE(mix.res_OK);
    EXPECT_EQ(mix.ListBmp_UsGrpLogo.size(), 2);
    EXPECT_EQ(QFileInfo(dir.file("other/grpdsc_temp.ini")).size(), 0);
    // The folder had none: the launched client writes them.
    EXPECT_EQ(QDir(dir.file("other/usicon")).entryList(QDir::Files).size(), 2);
}

TEST(ClubLogos, MissingAndDamagedFiles)
{
    const QByteArray good = logoFile("[G]\r\n", 3, bmpOf(logoGrid(3)));
    QByteArray lengthPastEnd = good;
    // Bytes 4 to 7 hold the descriptor length. This value is so near the top of the signed 32-bit
    // range that adding 16 overflows an int.
    lengthPastEnd.replace(4, 4, be32(0x7ffffff0));
    QByteArray lengthJustPast = good;
    // 8 bytes stand before the descriptor and 4 for the count after it, so the longest that fits
    // is size - 12; size - 11 is one too many.
    lengthJustPast.replace(4, 4, be32(good.size() - 11));
    const struct
    {
        const char *name;
        QByteArray bytes;
    } damaged[] = {
        {"99 bytes", QByteArray(99, 'x')},
        {"100 bytes without a bitmap", be32(0) + be32(4) + "abcd" + be32(1) + QByteArray(84, 'z')},
        {"length past the end", lengthPastEnd},
        {"length just past the end", lengthJustPast},
        {"more logos than cells", logoFile("[G]\r\n", 61, bmpOf(logoGrid(30)))},
        {"huge logo count", logoFile("[G]\r\n", 0xffffffffu, bmpOf(logoGrid(3)))},
        {"bitmap cut short", good.left(good.size() - 200)},
    };
    // A fresh folder and loader for each case keep one result from standing in for the next. The
    // case with 61 logos would need three rows of cells, but its bitmap has one.
    for (const auto &c : damaged) {
        SCOPED_TRACE(c.name);
        TProgramDir dir(false);
        writeFile(dir.file("QXUsGrp.dat"), c.bytes);
        TTenroResourceMIX mix(dir.path(), 0, false);
        mix.load_usgrplogos();
        EXPECT_FALSE(mix.res_OK);
        EXPECT_EQ(mix.res_err_str, QStringLiteral("QXUsGrp.dat文件损坏!"));
        EXPECT_TRUE(mix.ListBmp_UsGrpLogo.isEmpty());
    }
    TProgramDir none(false);
    TTenroResourceMIX mix(none.path(), 0, false);
    mix.load_usgrplogos();
    EXPECT_FALSE(mix.res_OK);
    EXPECT_EQ(mix.res_err_str, QStringLiteral("QXUsGrp.dat 没有找到!"));
}

// ---------------------------------------------------------------- codec file

TEST(CodecFile, UnpackedFromThePackageAndRemovedAtTheEnd)
{
    TProgramDir dir(false);
    QByteArray packed(1000, '\0');
    // 7 is odd, so 256 bytes in a row all differ and a wrong offset would show.
    for (int i = 0; i < packed.size(); ++i)
        packed[i] = char(i * 7);
    writeFile(dir.file("TENRONBM.dat"), packed);
    {
        TTenroResourceMIX mix(dir.path(), 0, false);
        EXPECT_TRUE(mix.ini_IlbcDll());
        // Declared after mix, f is destroyed first, so the file is closed by the time the loader
        // removes it.
        QFile f(dir.file("TENROSR.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The first 4 bytes of the package are not passed on: 996 of the 1000 are written out.
        EXPECT_EQ(f.readAll(), packed.mid(4));
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file("TENROSR.dat")));

    // An unpacked file alone is enough; a short package alone is not.
    QFile::remove(dir.file("TENRONBM.dat"));
    writeFile(dir.file("TENROSR.dat"), "x");
    TTenroResourceMIX present(dir.path(), 0, false);
    EXPECT_TRUE(present.chk_SdDtFExists());
    QFile::remove(dir.file("TENROSR.dat"));
    writeFile(dir.file("TENRONBM.dat"), QByteArray(99, 'a'));
    TTenroResourceMIX shortPack(dir.path(), 0, false);
    EXPECT_FALSE(shortPack.ini_IlbcDll());
    QFile::remove(dir.file("TENRONBM.dat"));
    EXPECT_FALSE(shortPack.chk_SdDtFExists());
}

// A user's folder that cannot take the unpacked file (read-only, full; here a file stands where
// the folder should be) is no damaged program: the codec is kept in memory. A short package is
// still one.
TEST(CodecFile, AFolderThatCannotTakeTheFileKeepsTheCodecInMemory)
{
    TProgramDir prog(false);
    writeFile(prog.file("blocked"), "not a folder");
    // The package is found in the program folder while the unpacked file would go under root.
    // Setting the two apart lets the reading work and the writing fail.
    TTenroUserDirs::set_Program(prog.path());
    // The program folder is shared by the whole process. The guard resets it even if a check ends
    // the test early.
    const auto restore = qScopeGuard([] { TTenroUserDirs::set_Program(QString()); });
    const QString root = prog.file("blocked") + "/";
    writeFile(prog.file("TENRONBM.dat"), QByteArray(1000, 'c'));
    {
        TTenroResourceMIX mix(root, 0, false);
        EXPECT_TRUE(mix.ini_IlbcDll());
        EXPECT_TRUE(mix.chk_SdDtFExists());
    }
    writeFile(prog.file("TENRONBM.dat"), QByteArray(99, 'c'));
    TTenroResourceMIX shortPack(root, 0, false);
    EXPECT_FALSE(shortPack.ini_IlbcDll());
}

TEST(CodecFile, DefaultPackageUnpacks)
{
    TProgramDir dir;
    TTenroResourceMIX mix(dir.path(), 0, false);
    EXPECT_TRUE(mix.ini_IlbcDll());
}
