/*
 * Checks the launcher's resource loading against a program folder built afresh in a temporary
 * directory. A test removes, cuts or overwrites a library there, loads through TQPResourceMIX and
 * then looks at the result, the error text and the files in the cache. Skins, buttons and pictures
 * can also come from a background preload, which is started by a static call for one folder and
 * one skin and picked up later by an object. Tests of that path load the same things directly as
 * well and compare the two. The last part covers face ids, addresses and the club logo file with
 * its damaged forms.
 */
#include "CLauncherFakes.h"
#include "CWaitUntil.h"

#include "CKZLgDlgIf.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"
#include "CTenroResLib.h"
#include "CTenroUiEnv.h"
#include "CTenroUserDirs.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace testresources {
// Counts the files directly in the folder, not those below it. A folder that does not exist gives
// 0, the same as an empty one.
int fileCount(const QString &dir)
{
    return int(QDir(dir).entryList(QDir::Files).size());
}

class LauncherRes : public ::testing::Test
{
protected:
    // Deleted with the fixture, so whatever a test does to the libraries stays within that test.
    QTemporaryDir dir;
    QString root;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(tenro_MakeProgramFolder(dir, false));
        // Ends in a slash because paths are made by appending a name to it.
        root = dir.path() + "/";
    }
    QString libPath(const QString &lib) const { return root + lib + ".rcc"; }
};

TEST_F(LauncherRes, TheDefaultSetFillsTheLaunchersOwnCacheAndLeavesTheClientsAlone)
{
    // A cache of the game client beside it, in use by a running client.
    QDir().mkpath(root + "other/usfaces");
    QFile pexa(root + "other/usfaces/keep.png");
    ASSERT_TRUE(pexa.open(QIODevice::WriteOnly));
    pexa.close();
    auto facesLib = TTenroResLib::open(libPath("TENROP"));
    ASSERT_TRUE(facesLib);
    // String 100 of the library holds the number of faces and string 101 the key of the first one.
    // Reading them here keeps the test independent of the set's size.
    const int n = facesLib->get_String(100).trimmed().toInt();
    ASSERT_GT(n, 1);
    // Kept outside the block because the path is still needed after the object is gone: its
    // destructor is what removes the cache.
    QString cache;
    {
        TQPResourceMIX res(root);
        cache = res.get_CacheDir();
        ASSERT_TRUE(res.Load_MnRes()) << res.res_err_str.toStdString();
        EXPECT_EQ(fileCount(res.get_UsFaceDir()), n);
        EXPECT_EQ(res.first_facekey, facesLib->get_String(101).trimmed());
        EXPECT_FALSE(res.get_UsFace().isNull());
        EXPECT_GT(fileCount(cache + "faces"), 7);
        EXPECT_EQ(fileCount(cache + "flash"), 7);
        EXPECT_GT(fileCount(cache + "props"), 0);
        EXPECT_TRUE(QFile::exists(cache + "faces/bt_stp.png"));
        EXPECT_TRUE(QFile::exists(cache + "faces/gmnt_3.gif"));
        EXPECT_FALSE(cache.endsWith("/other/"));
    }
    // The launcher's end removes its own cache only.
    EXPECT_FALSE(QDir(cache).exists());
    EXPECT_TRUE(QFile::exists(root + "other/usfaces/keep.png"));
}

TEST_F(LauncherRes, ACacheFolderThatCannotBeWrittenIsToldOnceAndTheLoadingGoesOn)
{
    // A file where the cache folder should be: nothing below it can be written.
    QTemporaryDir blocked;
    // A path below a plain file cannot be created by any user, whereas a read-only folder would
    // not stop root.
    const QString cache = blocked.filePath("cache");
    QFile stone(cache);
    ASSERT_TRUE(stone.open(QIODevice::WriteOnly));
    stone.close();
    qputenv("XDG_CACHE_HOME", cache.toLocal8Bit());
    QStringList told;
    // The hook stays in place until the loader has been destroyed, so a second report from the
    // clean-up would be counted too. It is cleared afterwards because it refers to the local list.
    TTenroUserDirs::set_SaveFailHook([&told](const QString &what, const QString &path) { told << what + "|" + path; });
    {
        TQPResourceMIX res(root);
        EXPECT_TRUE(res.Load_MnRes()) << res.res_err_str.toStdString();
    }
    TTenroUserDirs::set_SaveFailHook({});
    // Several cache folders are filled during one load, yet the failure is reported a single time,
    // and Load_MnRes still returns true.
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("图片|") + cache + "/tenro/tenro_other/")) << told[0].toStdString();
}

// One broken library and the evidence that loading stopped there. An empty next means no folder is
// checked; it must not be null, since its first character is read.
struct LibCase
{
    const char *lib;
    bool damage;      // cut the file instead of removing it
    const char *next; // a cache folder a later step would have filled
};

class LauncherResLibs : public LauncherRes, public ::testing::WithParamInterface<LibCase>
{ };

TEST_P(LauncherResLibs, AMissingOrDamagedLibraryStopsTheLoadingWithItsText)
{
    const LibCase &c = GetParam();
    const QString file = QString::fromLatin1(c.lib) + ".rcc";
    if (c.damage) {
        QFile f(libPath(c.lib));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Half a file still exists and opens, so the loader has to tell damage from absence. The
        // two give different texts, both naming the library with its .rcc ending.
        ASSERT_TRUE(f.resize(f.size() / 2));
    } else {
        ASSERT_TRUE(QFile::remove(libPath(c.lib)));
    }
    TQPResourceMIX res(root);
    EXPECT_FALSE(res.Load_MnRes());
    EXPECT_FALSE(res.res_sts);
    EXPECT_EQ(res.res_err_str, c.damage ? file + "文件损坏!" : "文件 " + file + " 没有找到!");
    if (*c.next) {
        EXPECT_EQ(fileCount(res.get_CacheDir() + c.next), 0) << "a later step ran";
    }
}

// The suffix keeps the names apart where a library appears twice, as in TENROP_missing and
// TENROP_damaged.
INSTANTIATE_TEST_SUITE_P(Cases, LauncherResLibs,
                         ::testing::Values(LibCase{"TENROP", false, "flash"}, LibCase{"TENROF", false, "flash"},
                                           LibCase{"TENROK", false, "props"}, LibCase{"KZPTS", false, "props"},
                                           LibCase{"TENROC", false, ""}, LibCase{"TENROP", true, "faces"},
                                           LibCase{"TENROK", true, "props"}, LibCase{"TENROC", true, ""}),
                         [](const auto &i) {
                             return std::string(i.param.lib) + (i.param.damage ? "_damaged" : "_missing");
                         });

TEST_F(LauncherRes, TheBaseLibrariesAndTheSkinIndex)
{
    TQPResourceMIX res(root);
    ASSERT_TRUE(res.load_LangDic(nullptr));
    EXPECT_TRUE(res.QXUSFaceSel_Html.contains(res.get_UsFaceDir()));
    EXPECT_FALSE(res.QXUSFaceSel_Html.contains("%1%"));
    // Index 99 is beyond the last skin and falls back to 0 without failing; index 1 is valid and
    // kept.
    ASSERT_TRUE(res.Load_BsRes(99, nullptr, nullptr));
    EXPECT_EQ(res.skin_idx, 0);
    EXPECT_GE(res.qxskin_count, 2);
    EXPECT_EQ(fileCount(res.get_SkinDir()), res.qxskin_count);
    ASSERT_TRUE(res.Load_BsRes(1, nullptr, nullptr));
    EXPECT_EQ(res.skin_idx, 1);
    // Two loads have already succeeded with this object, so the failure shows that the skin
    // library is read again on each call.
    ASSERT_TRUE(QFile::remove(libPath("TENROS")));
    EXPECT_FALSE(res.Load_BsRes(0, nullptr, nullptr));
    EXPECT_EQ(res.res_err_str, "文件 TENROS.rcc 没有找到!");
}

TEST_F(LauncherRes, SkinCacheFilesAreWrittenOnlyWhenTheyDiffer)
{
    TQPResourceMIX res(root);
    ASSERT_TRUE(res.load_LangDic(nullptr));
    ASSERT_TRUE(res.Load_BsRes(0, nullptr, nullptr));
    // The two files go separate ways: the first stays whole and only gets an old date, the second
    // is overwritten with text. The next load must leave the first alone and restore the second.
    const QString first = res.get_SkinDir() + TQPResourceMIX::get_SkinBkImgFName(0),
                  second = res.get_SkinDir() + TQPResourceMIX::get_SkinBkImgFName(1);
    QFile f(first), g(second);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    // An old time on a whole file stays (not written again); a damaged one is put right.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    // setFileTime needs an open file. Nothing is written through it, so the contents stay the same
    // and only a rewrite by the loader could move the date forward again.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(old, QFileDevice::FileModificationTime));
    f.close();
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("not the picture");
    g.close();
    ASSERT_TRUE(res.Load_BsRes(0, nullptr, nullptr));
    EXPECT_EQ(QFileInfo(first).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // The text put there has 15 bytes, so a size above 100 and a readable JPEG mean the picture is
    // back.
    EXPECT_GT(g.size(), 100);
    EXPECT_FALSE(QImage::fromData(g.readAll(), "JPEG").isNull());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), good);
}

TEST_F(LauncherRes, PreloadedSkinAndButtonsAreThoseLoadedOnTheSpot)
{
    // The reference is loaded before TENROBN is removed, as it reads the library itself.
    TQPResourceMIX plain(root);
    ASSERT_TRUE(plain.load_LangDic(nullptr));
    ASSERT_TRUE(plain.Load_BsRes(1, nullptr, nullptr));

    // The worker posts nothing: a ticking timer wakes the waiting loop.
    QTimer tick;
    tick.start(5);
    TQPResourceMIX pre(root);
    ASSERT_TRUE(pre.load_LangDic(nullptr));
    TQPResourceMIX::start_BsPreload(root, 1);
    ASSERT_TRUE(tenro_WaitUntil([&] { return TQPResourceMIX::is_BsPreloadDone(); }, 10000));
    ASSERT_TRUE(QFile::remove(libPath("TENROBN"))); // taken from the worker, not read again
    ASSERT_TRUE(pre.Load_BsRes(1, nullptr, nullptr));
    EXPECT_FALSE(TQPResourceMIX::is_BsPreloadDone()); // used up
    EXPECT_EQ(pre.skin_idx, 1);
    EXPECT_EQ(pre.qxskin_count, plain.qxskin_count);
    EXPECT_EQ(pre.skin_img, plain.skin_img);
    EXPECT_EQ(pre.BTNBKLGTA_NM, plain.BTNBKLGTA_NM);
    EXPECT_EQ(pre.BTPTGM_PRS, plain.BTPTGM_PRS);
    EXPECT_EQ(fileCount(pre.get_SkinDir()), pre.qxskin_count);
    // Without the worker the missing library is seen and named.
    EXPECT_FALSE(pre.Load_BsRes(1, nullptr, nullptr));
    EXPECT_EQ(pre.res_err_str, "文件 TENROBN.rcc 没有找到!");

    // A preload for another skin is not taken for this one; a preload that found a library
    // missing leaves its text to the loading on the spot.
    TQPResourceMIX::start_BsPreload(root, 0);
    ASSERT_TRUE(tenro_WaitUntil([&] { return TQPResourceMIX::is_BsPreloadDone(); }, 10000));
    EXPECT_FALSE(pre.Load_BsRes(1, nullptr, nullptr));
    EXPECT_EQ(pre.res_err_str, "文件 TENROBN.rcc 没有找到!");
    EXPECT_EQ(pre.skin_idx, 1);
}

// Asked for before the worker has the skins, the loading waits for the worker's picture and
// leaves the cache files to it: either way the skin is the same and the cache whole.
TEST_F(LauncherRes, ALoadingBeforeThePreloadHasTheSkinsGetsTheSameSkinAndAWholeCache)
{
    TQPResourceMIX plain(root);
    ASSERT_TRUE(plain.load_LangDic(nullptr));
    ASSERT_TRUE(plain.Load_BsRes(2, nullptr, nullptr));
    // With more than two skins, index 2 is a real skin and not a fallback to 0.
    ASSERT_GT(plain.qxskin_count, 2);
    // The reference load has filled the folder. It is removed so that the files counted at the end
    // can only come from the preloaded run.
    ASSERT_TRUE(QDir(plain.get_SkinDir()).removeRecursively());

    QTimer tick;
    tick.start(5);
    TQPResourceMIX pre(root);
    ASSERT_TRUE(pre.load_LangDic(nullptr));
    TQPResourceMIX::start_BsPreload(root, 2);
    // Called straight after the start, without waiting for the worker. How far the worker has got
    // varies from run to run, and the checks hold for every timing.
    ASSERT_TRUE(pre.Load_BsRes(2, nullptr, nullptr));
    EXPECT_EQ(pre.skin_idx, 2);
    EXPECT_EQ(pre.qxskin_count, plain.qxskin_count);
    EXPECT_EQ(pre.skin_img, plain.skin_img);
    // The worker may still be writing when Load_BsRes returns, so it is ended before the files are
    // counted.
    pre.end_Preload();
    EXPECT_EQ(fileCount(pre.get_SkinDir()), plain.qxskin_count);
}

// A held cache is written once released, and the loading does not wait for it.
TEST_F(LauncherRes, AHeldSkinCacheIsWrittenOnceReleased)
{
    TQPResourceMIX pre(root);
    ASSERT_TRUE(pre.load_LangDic(nullptr));
    ASSERT_TRUE(QDir(pre.get_SkinDir()).removeRecursively());
    // The last argument holds back the writing of the cache. The load below still succeeds, and
    // the folder stays empty until the release.
    TQPResourceMIX::start_BsPreload(root, 1, true);
    ASSERT_TRUE(pre.Load_BsRes(1, nullptr, nullptr));
    // The login picture is the worker's when it has begun it, else the caller's.
    TKZLgDlgIf lg;
    // When the worker has the picture, its own verdict in is_fok is checked; otherwise the
    // container is read here, as a caller would have to do.
    EXPECT_TRUE(pre.take_PreloadLgPic(lg) ? lg.is_fok : lg.doChk_RsFile(root + "SQPLGMG.sds"));
    EXPECT_FALSE(TQPResourceMIX::is_BsPreloadDone());
    EXPECT_EQ(fileCount(pre.get_SkinDir()), 0);
    // Released before the preload is ended, so that the worker gets to write the files counted
    // next.
    TQPResourceMIX::release_BsPreload();
    pre.end_Preload();
    EXPECT_EQ(fileCount(pre.get_SkinDir()), pre.qxskin_count);
}

TEST_F(LauncherRes, PreloadedLoginPictureIsTheOneReadOnTheSpotAndGivenOnce)
{
    TKZLgDlgIf plain;
    ASSERT_TRUE(plain.doChk_RsFile(root + "SQPLGMG.sds"));

    QTimer tick;
    tick.start(5);
    TQPResourceMIX pre(root);
    ASSERT_TRUE(pre.load_LangDic(nullptr));
    TQPResourceMIX::start_BsPreload(root, 1);
    ASSERT_TRUE(tenro_WaitUntil([&] { return TQPResourceMIX::is_BsPreloadDone(); }, 10000));
    ASSERT_TRUE(pre.Load_BsRes(1, nullptr, nullptr)); // the preload goes, its picture stays
    TKZLgDlgIf got;
    ASSERT_TRUE(pre.take_PreloadLgPic(got));
    EXPECT_TRUE(got.is_fok);
    // Cut to the size the dialog shows it at, as the dialog would.
    EXPECT_EQ(got.img_pic.size(), QSize(TKZLgDlgIf::SHOW_W, TKZLgDlgIf::SHOW_H));
    // The worker's picture is already cut to the shown size, so the reference needs the same step
    // before the pixels can be compared.
    plain.fit_Pic();
    EXPECT_EQ(got.img_pic, plain.img_pic);
    EXPECT_EQ(got.lgf_durl, plain.lgf_durl);
    EXPECT_EQ(got.lgf_avhgt, plain.lgf_avhgt);
    TKZLgDlgIf again;
    EXPECT_FALSE(pre.take_PreloadLgPic(again));

    // A damaged container read by the worker is given as damaged, not as missing.
    QFile f(root + "SQPLGMG.sds");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(99);
    f.close();
    TQPResourceMIX::start_BsPreload(root, 1);
    ASSERT_TRUE(tenro_WaitUntil([&] { return TQPResourceMIX::is_BsPreloadDone(); }, 10000));
    TQPResourceMIX bad(root);
    TKZLgDlgIf damaged;
    // The return value says that the worker read the container, is_fok whether it was good. Damage
    // therefore gives true with is_fok false, and the picture is null.
    ASSERT_TRUE(bad.take_PreloadLgPic(damaged));
    EXPECT_FALSE(damaged.is_fok);
    EXPECT_TRUE(damaged.img_pic.isNull());
}

TEST_F(LauncherRes, PreloadedTitlePicturesAreThoseReadOnTheSpotAndGivenOnce)
{
    TSkinTitlePics plain;
    ASSERT_TRUE(TQPResourceMIX::read_TitlePics(root, plain));
    // Guards the comparisons below: two null pictures would be equal as well.
    ASSERT_FALSE(plain.pcls.isNull());

    QTimer tick;
    tick.start(5);
    TQPResourceMIX pre(root);
    TQPResourceMIX::start_BsPreload(root, 1);
    ASSERT_TRUE(tenro_WaitUntil([&] { return TQPResourceMIX::is_BsPreloadDone(); }, 10000));
    ASSERT_TRUE(pre.load_LangDic(nullptr));
    ASSERT_TRUE(pre.Load_BsRes(1, nullptr, nullptr)); // the preload goes, its pictures stay
    TSkinTitlePics got;
    ASSERT_TRUE(pre.take_PreloadTitlePics(got));
    for (const auto &[a, b] : {std::pair{got.icimg, plain.icimg},
                               {got.pmin, plain.pmin},
                               {got.pminps, plain.pminps},
                               {got.pnm, plain.pnm},
                               {got.pnmps, plain.pnmps},
                               {got.pmax, plain.pmax},
                               {got.pmaxps, plain.pmaxps},
                               {got.pcls, plain.pcls},
                               {got.pclsps, plain.pclsps}})
        EXPECT_EQ(a, b);
    TSkinTitlePics again;
    EXPECT_FALSE(pre.take_PreloadTitlePics(again));

    // Without the library there are none, from the preload or on the spot.
    ASSERT_TRUE(QFile::remove(root + "TENROEXE.rcc"));
    TQPResourceMIX::start_BsPreload(root, 1);
    ASSERT_TRUE(tenro_WaitUntil([&] { return TQPResourceMIX::is_BsPreloadDone(); }, 10000));
    TQPResourceMIX none(root);
    // A library that is gone leaves nothing to hand over, so the call itself is false, unlike the
    // damaged login container, which is handed over and marked.
    EXPECT_FALSE(none.take_PreloadTitlePics(again));
    EXPECT_FALSE(TQPResourceMIX::read_TitlePics(root, again));
}

TEST(LauncherFaceIds, OnlyPlainIdsNameFiles)
{
    // An id becomes part of a file name, so only letters, digits, underscore and dash are
    // accepted. Dots and slashes would let "../x" lead out of the cache folder. The length runs
    // from 1 to 64: 64 letters pass and 65 do not.
    for (const char *ok : {"U10001", "a_b-C9", "x"})
        EXPECT_TRUE(TQPResourceMIX::is_FaceId(ok)) << ok;
    for (const char *bad : {"", "../x", "a/b", "a.b", "a b", "新"})
        EXPECT_FALSE(TQPResourceMIX::is_FaceId(bad)) << bad;
    EXPECT_TRUE(TQPResourceMIX::is_FaceId(QString(64, 'a')));
    EXPECT_FALSE(TQPResourceMIX::is_FaceId(QString(65, 'a')));
}

TEST(LauncherUrls, DashesStandForDotsOnlyInAddressesWithoutDots)
{
    TTENROQPLangDic d;
    // "127-0-0-1" has no dot, so its dashes turn into dots. "my-site.com" already has one and
    // keeps its dash, and "a-b" stays because LGS_TITL is not an address.
    const QStringList l{"URL_HMPAGE=http://127-0-0-1/", "URL_QPBBS=http://my-site.com/bbs", "LGS_TITL=a-b"};
    d.ini_LangList(&l);
    EXPECT_EQ(d.URL_HMPAGE, "http://127.0.0.1/");
    EXPECT_EQ(d.URL_QPBBS, "http://my-site.com/bbs");
    EXPECT_EQ(d.LGS_TITL, "a-b");
}

// A club logo file: 4 bytes, the descriptor's length (big-endian), the descriptor, the logo count,
// then a bitmap of 24-pixel cells.
QByteArray logoFile(quint32 descLen, const QByteArray &desc, quint32 count, int cells, int cutBmp = 0)
{
    QImage grid(24 * cells, 24, QImage::Format_RGB32);
    grid.fill(Qt::red);
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    grid.save(&b, "BMP");
    bmp.chop(cutBmp);
    QByteArray out(4, '\1');
    uchar be[4];
    qToBigEndian<quint32>(descLen, be);
    out.append(reinterpret_cast<const char *>(be), 4);
    out += desc;
    qToBigEndian<quint32>(count, be);
    out.append(reinterpret_cast<const char *>(be), 4);
    return out + bmp;
}

struct LogoCase
{
    const char *name;
    QByteArray bytes;
    bool ok;
    int icons;
};

class ClubLogos : public LauncherRes, public ::testing::WithParamInterface<LogoCase>
{ };

TEST_P(ClubLogos, AreCutIntoIconsOrRefusedWithoutReadingPastTheFile)
{
    const LogoCase &c = GetParam();
    QFile f(root + "QXUsGrp.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    TQPResourceMIX res(root);
    EXPECT_EQ(res.load_usgrplogos(), c.ok);
    EXPECT_EQ(res.res_sts, c.ok);
    if (!c.ok) {
        EXPECT_EQ(res.res_err_str, "QXUsGrp.dat文件损坏!");
    }
    // A refused file must leave no icons at all, not just those cut before the fault was found.
    EXPECT_EQ(fileCount(res.get_CacheDir() + "usicon"), c.icons);
    if (c.ok && c.icons > 0) {
        QImage icon(res.get_CacheDir() + "usicon/0.bmp");
        // A cell of 24 pixels gives an icon of 22. The grid is plain red, so a white corner pixel
        // shows that the colour was replaced while cutting.
        EXPECT_EQ(icon.size(), QSize(22, 22));
        EXPECT_EQ(icon.pixel(0, 0), qRgb(255, 255, 255));
    }
}

const QByteArray desc("[grp]\nn=3\n");
// The header fields take 12 bytes and the descriptor 10. A length of 0x7fffffff would overflow a
// signed 32-bit sum as soon as the header is added, while 1000000 too many does not overflow but
// still ends beyond the file. Four logos need 96 pixels of width where three cells give 72, and
// 0xffffffff times 24 does not fit in 32 bits. A count of 0 is valid and yields no icons.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClubLogos,
    ::testing::Values(LogoCase{"valid", logoFile(desc.size(), desc, 3, 3), true, 3},
                      LogoCase{"no_logos", logoFile(desc.size(), desc, 0, 3), true, 0},
                      LogoCase{"short_file", QByteArray(99, 'x'), false, 0},
                      LogoCase{"descriptor_past_end", logoFile(0x7fffffff, desc, 3, 3), false, 0},
                      LogoCase{"descriptor_to_the_end", logoFile(desc.size() + 1000000, desc, 3, 3), false, 0},
                      LogoCase{"more_logos_than_cells", logoFile(desc.size(), desc, 4, 3), false, 0},
                      LogoCase{"huge_count", logoFile(desc.size(), desc, 0xffffffffu, 3), false, 0},
                      LogoCase{"bitmap_cut", logoFile(desc.size(), desc, 3, 3, 40), false, 0},
                      LogoCase{"not_a_bitmap", logoFile(desc.size(), desc, 1, 1).replace("BM", "XX"), false, 0}),
    [](const auto &i) { return std::string(i.param.name); });

// The program folder is built without this file, so nothing has to be removed first. Its text for
// a missing file is worded differently from the one for the .rcc libraries.
TEST_F(LauncherRes, AMissingClubLogoFileSaysSo)
{
    TQPResourceMIX res(root);
    EXPECT_FALSE(res.load_usgrplogos());
    EXPECT_EQ(res.res_err_str, "QXUsGrp.dat 没有找到!");
}
} // namespace testresources
