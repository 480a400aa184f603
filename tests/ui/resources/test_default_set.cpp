// The default resource set against the loading stages.
#include "CCaseName.h"
#include "CShippedFiles.h"
#include "ResFixture.h"
#include "CTestUserDirs.h"
#include "CTenroUserDirs.h"

#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

void expectAll(const QList<QImage> &list, int count, QSize size = QSize(), const char *what = "")
{
    SCOPED_TRACE(what);
    ASSERT_EQ(list.size(), count);
    for (const QImage &i : list) {
        EXPECT_FALSE(i.isNull());
        if (size.isValid()) {
            EXPECT_EQ(i.size(), size);
        }
    }
}

// The boards stay compressed: each decodes when read, and only a few are held decoded.
void expectAll(const TKZPackedImages &list, int count, const char *what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(list.size(), count);
    for (qsizetype i = 0; i < list.size(); ++i)
        EXPECT_FALSE(list.value(i).isNull());
    EXPECT_LE(list.held(), TKZPackedImages::HELD);
}

class DefaultSetKinds : public ::testing::TestWithParam<int>
{ };

} // namespace

TEST_P(DefaultSetKinds, BothStagesSucceedWithEverythingTheClientNeeds)
{
    const int kind = GetParam();
    TProgramDir dir;
    TFakeResHost host;
    TTenroResourceMIX mix(dir.path(), kind, false, &host);
    ASSERT_TRUE(runAllStages(mix)) << mix.res_err_str.toStdString();
    EXPECT_TRUE(mix.res_err_str.isEmpty());

    // First stage.
    EXPECT_TRUE(mix.LangDic_List.contains(QStringLiteral("APP_TITLE=天弈棋苑")));
    EXPECT_TRUE(mix.has_TextList(910));
    EXPECT_FALSE(mix.QXUSLoginJmp_Html.isEmpty());
    EXPECT_TRUE(mix.QXUSFaceSel_Html.contains(dir.path() + "other/usfaces/U10001.png"));
    EXPECT_FALSE(mix.QXUSFaceSel_Html.contains("%1%"));
    expectAll(mix.SBtnIcnList, 34, QSize(), "SBtnIcnList");
    expectAll(mix.SBtnIcnAList, 34, QSize(), "SBtnIcnAList");
    expectAll(mix.bak_bmpList, 12, QSize(), "bak_bmpList");
    expectAll(mix.SMBTNList_A, 3, QSize(), "SMBTNList_A");
    EXPECT_FALSE(mix.BTNTABRP_HOT_3.isNull());
    EXPECT_FALSE(mix.SPgCtrlTabSelBk_GDImg.isNull());
    EXPECT_EQ(mix.qxskin_count, 4);
    EXPECT_EQ(host.skinCalls, 1);
    EXPECT_EQ(host.style, spfdws_stretch);
    EXPECT_TRUE(mix.bgimg_iccstvs.isNull()); // decoded when first asked for
    EXPECT_FALSE(mix.get_Picture("bgimg_iccstvs").isNull());
    EXPECT_FALSE(mix.bgimg_iccstvs.isNull());
    EXPECT_EQ(mix.first_facekey, QStringLiteral("U10001"));
    EXPECT_FALSE(mix.get_UsFace().isNull());
    // Club logos.
    expectAll(mix.ListBmp_UsGrpLogo, 40, QSize(24, 24), "logos");

    // Second stage, common steps.
    EXPECT_TRUE(QFileInfo::exists(dir.file("TENRO.ico")));
    EXPECT_EQ(mix.bmp_OK.size(), QSize(56, 28));
    EXPECT_EQ(mix.bmp_NO.size(), QSize(56, 28));
    EXPECT_EQ(mix.CURSOR_KZ.size(), QSize(32, 32));
    expectAll(mix.ListBmp_UsCountry, 300, QSize(24, 24), "areas");
    expectAll(mix.QXGrpTvBmp_List, 21, QSize(24, 24), "club tree icons");
    // An open unit of the club tree is told from a closed one at a glance.
    if (mix.QXGrpTvBmp_List.size() >= 2) {
        const QImage a = mix.QXGrpTvBmp_List[0].convertToFormat(QImage::Format_ARGB32),
                     b = mix.QXGrpTvBmp_List[1].convertToFormat(QImage::Format_ARGB32);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_GE(differ, a.width() * a.height() / 4) << differ;
    }
    expectAll(mix.NormToolsBtnList, 14, QSize(), "tools");
    expectAll(mix.StoneIconList_IC, 12, QSize(), "chess icons");
    expectAll(mix.QXCntGuess_PD, 3, QSize(), "guess");
    expectAll(mix.QXBet_BtCutList_A, 9, QSize(), "bets");
    EXPECT_FALSE(mix.QXBet_Rate_Sct.isNull());
    EXPECT_FALSE(mix.gmrunt_3.isEmpty());
    EXPECT_EQ(mix.face_names.size(), mix.face_counts.size());
    EXPECT_EQ(mix.face_counts.size(), 2);
    EXPECT_FALSE(mix.ptimg_none_s.isNull());
    EXPECT_FALSE(mix.prp_ids.isEmpty());
    for (const QByteArray *w : {&mix.WAVEHANDLE_GO, &mix.WAVEHANDLE_S1, &mix.WAVEHANDLE_S58M, &mix.WAVEHANDLE_GMBEGIN,
                                &mix.WAVEHANDLE_ATTENTION, &mix.PD_SD_EtM, &mix.WAVEHANDLE_IC_CHK})
        EXPECT_TRUE(w->startsWith("RIFF"));
    EXPECT_TRUE(QFileInfo::exists(dir.file("other/faces/gmnt_3.gif")));
    EXPECT_TRUE(QFileInfo::exists(dir.file("other/faces/bt_max.png")));
    // Each chat face of a group is a face of its own, not a repeat of another.
    for (int g = 0; g < mix.face_counts.size(); ++g) {
        QSet<QByteArray> seen;
        for (int k = 0; k < mix.face_counts[g]; ++k) {
            QFile f(dir.file(QStringLiteral("other/faces/%1.gif").arg(1100 + 100 * g + k)));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            seen.insert(f.readAll());
        }
        EXPECT_EQ(seen.size(), mix.face_counts[g]) << "group " << g;
    }

    // Game kind.
    switch (kind) {
    case 0:
    case 4:
        expectAll(mix.img_bg, mix.bagnum, "boards");
        EXPECT_GE(mix.bagnum, 1);
        expectAll(mix.imgstone_bk, mix.stnnum, QSize(), "black stones");
        expectAll(mix.imgstone_wt, mix.stnnum, QSize(), "white stones");
        EXPECT_FALSE(mix.get_BoardImg().isNull());
        EXPECT_FALSE(mix.get_WTStoneImg().isNull());
        EXPECT_TRUE(mix.CC_StoneList.isEmpty() && mix.IC_BoardList.isEmpty());
        break;
    case 1:
        EXPECT_FALSE(mix.img_bg.isEmpty());
        EXPECT_FALSE(mix.CC_ChuHe.isNull() || mix.CC_HanJie.isNull());
        ASSERT_EQ(mix.CC_StoneList.size(), mix.stnnum);
        for (const auto &set : mix.CC_StoneList)
            expectAll(set, 14, QSize(), "cc set");
        expectAll(mix.CC_MenuStoneList, 14, QSize(18, 18), "cc menu");
        EXPECT_TRUE(mix.imgstone_bk.isEmpty());
        break;
    case 2:
        ASSERT_GE(mix.IC_BoardList.size(), 1);
        for (const auto &b : mix.IC_BoardList)
            expectAll(b, 3, QSize(), "board");
        ASSERT_GE(mix.IC_PtStoneList.size(), 1);
        for (const auto &s : mix.IC_PtStoneList)
            expectAll(s, 12, QSize(), "2d");
        ASSERT_GE(mix.IC_3DStoneList.size(), 1);
        expectAll(mix.IC_PtStonePngList, 12, QSize(), "2d set 0");
        expectAll(mix.IC_NMStoneList, 12, QSize(), "plain");
        expectAll(mix.IC_MenuStoneList, 12, QSize(18, 18), "ic menu");
        EXPECT_FALSE(mix.IC_MOVMARKSRC.isNull());
        EXPECT_TRUE(mix.img_bg.isEmpty());
        break;
    case 3:
        EXPECT_FALSE(mix.IC_BoardList.isEmpty());
        EXPECT_FALSE(mix.IC_DKMARK.isNull());
        EXPECT_TRUE(mix.IC_PtStoneList.isEmpty() && mix.IC_NMStoneList.isEmpty());
        ASSERT_GE(mix.PD_StnList.size(), 1);
        for (const auto &s : mix.PD_StnList)
            expectAll(s, 4, QSize(), "pd set");
        EXPECT_FALSE(mix.PD_MOUSE_PT.isNull());
        break;
    }

    // What the skinned controls ask for by name.
    EXPECT_FALSE(mix.get_Picture(TResName::BTNBKLGTB_PRS).isNull());
    EXPECT_EQ(mix.get_ListCount(TResName::SBtnIcnList), 34);
    EXPECT_FALSE(mix.get_ListPicture(TResName::KZToolsBtnList_A, 5).isNull());
    EXPECT_TRUE(mix.get_ListPicture(TResName::KZToolsBtnList_A, 6).isNull());
    for (int id : {6000, 6001, 6010, 6011, 6020, 6021, 6030, 6031, 7001})
        EXPECT_FALSE(mix.get_ProgramPng(id).isNull()) << id;
    // The main window's title icon for this kind and its room-icon strip of 5 rows of 20 cells of 18.
    EXPECT_EQ(mix.get_ProgramPng(7001 + kind).size(), mix.get_ProgramPng(7001).size());
    EXPECT_EQ(mix.listbmp_rmic.size(), QSize(360, 90));

    // Cursors are made from the data on this (the main) thread.
    mix.make_Cursors();
    EXPECT_EQ(mix.crs_BK.pixmap().size(), QSize(32, 32));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultSetKinds, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto &info) { return "Kind" + std::to_string(info.param); });

// Each library taken away in turn stops its stage with the missing-library text.
TEST(DefaultSet, EveryMissingLibraryIsTold)
{
    struct Case
    {
        const char *lib;
        int kind;
    };
    const Case cases[] = {
        {"TENROL", 0}, {"TENROC", 0}, {"TENROBN", 0}, {"TENROS", 0}, {"TENROP", 0}, {"KZMGP", 0},    {"TENROD", 0},
        {"TENROF", 0}, {"TENROK", 0}, {"KZGPC", 0},   {"KZBTM", 0},  {"KZPTS", 0},  {"TENROA", 0},   {"TENROB", 4},
        {"TENROA", 1}, {"KZCCS", 1},  {"KZICS", 2},   {"KZICS", 3},  {"KZPD", 3},   {"TENROEXE", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lib) + " kind " + std::to_string(c.kind));
        TProgramDir dir;
        ASSERT_TRUE(dir.remove(QString::fromLatin1(c.lib) + ".rcc"));
        TTenroResourceMIX mix(dir.path(), c.kind, false);
        EXPECT_FALSE(runAllStages(mix));
        EXPECT_EQ(mix.res_err_str, QStringLiteral("文件 %1.rcc 没有找到!").arg(QLatin1String(c.lib)));
    }
}

TEST(DefaultSet, WithoutTheLanguageLibraryNothingElseIsLoaded)
{
    TProgramDir dir;
    dir.remove("TENROL.rcc");
    TTenroResourceMIX mix(dir.path(), 0, false);
    mix.load_BsRes(0);
    EXPECT_FALSE(mix.res_OK);
    EXPECT_EQ(mix.res_err_str, QStringLiteral("文件 TENROL.rcc 没有找到!"));
    EXPECT_TRUE(mix.SBtnIcnList.isEmpty());
    EXPECT_EQ(mix.qxskin_count, 0);
}

// A few changed bytes anywhere in a library: refused before Qt reads it, told as damaged.
TEST(DefaultSet, EveryDamagedLibraryIsTold)
{
    const struct
    {
        const char *lib;
        int kind;
    } cases[] = {
        {"TENROL", 0}, {"TENROC", 0}, {"TENROBN", 0}, {"TENROS", 0}, {"TENROP", 0}, {"KZMGP", 0},
        {"TENROD", 0}, {"TENROF", 0}, {"TENROK", 0},  {"KZGPC", 0},  {"KZBTM", 0},  {"KZPTS", 0},
        {"TENROA", 0}, {"TENROB", 0}, {"KZCCS", 1},   {"KZICS", 2},  {"KZPD", 3},
    };
    for (const auto &c : cases) {
        for (double where : {0.01, 0.5, 0.97}) {
            SCOPED_TRACE(std::string(c.lib) + " at " + std::to_string(where));
            TProgramDir dir;
            QFile f(dir.file(QString::fromLatin1(c.lib) + ".rcc"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            const int at = int(bytes.size() * where);
            bytes[at] = char(bytes[at] ^ 0x5a);
            bytes[at + 1] = char(bytes[at + 1] ^ 0x01);
            f.seek(0);
            f.write(bytes);
            f.close();
            TTenroResourceMIX mix(dir.path(), c.kind, false);
            EXPECT_FALSE(runAllStages(mix));
            EXPECT_EQ(mix.res_err_str, QStringLiteral("%1.rcc文件损坏!").arg(QLatin1String(c.lib)));
        }
    }
}

// Started by the launcher on a user folder of its own for the first time: nothing was unpacked
// before, so everything the panes show (chat faces, tool pictures, user faces) is unpacked now.
TEST(DefaultSet, LaunchedIntoANewFolderUnpacksWhatIsMissing)
{
    TProgramDir dir;
    TTenroResourceMIX mix(dir.path(), 0, true);
    ASSERT_TRUE(runAllStages(mix)) << mix.res_err_str.toStdString();
    const auto files = listFiles(dir.path() + "other");
    for (const char *f : {"faces/1100.gif", "faces/bt_max.png", "faces/gmnt_1.gif", "usfaces/U10020.png",
                          "flash/he.swf", "props/3001.png", "usicon/39.bmp"})
        EXPECT_TRUE(files.contains(QString::fromLatin1(f))) << f;
}

TEST(DefaultSet, LaunchedWithoutTheSkinFileWritesTheSkins)
{
    TProgramDir dir;
    TTenroResourceMIX mix(dir.path(), 2, true);
    mix.load_BsRes(3);
    ASSERT_TRUE(mix.res_OK);
    EXPECT_TRUE(QFileInfo::exists(dir.file("other/skimg/kzqxskbk_1.jpg")));
    EXPECT_TRUE(QFileInfo::exists(dir.file("other/skimg/kzqxskbk_4.jpg")));
    EXPECT_TRUE(QFileInfo::exists(dir.file("other/usfaces/U10001.png"))); // a new folder: unpacked
}

TEST(DefaultSet, CacheCleanersRemoveTheirFolders)
{
    TProgramDir dir;
    TTenroResourceMIX mix(dir.path(), 0, false);
    ASSERT_TRUE(runAllStages(mix));
    mix.del_faces();
    mix.del_usfaces();
    mix.del_skins();
    mix.del_flash();
    mix.del_uswebicon();
    mix.clr_PrpsRes();
    mix.del_GrpIniFile();
    EXPECT_TRUE(listFiles(dir.path() + "other").isEmpty());
    mix.del_faces(); // a missing folder does nothing
}

// What the launcher reads from the default set (its own loader is elsewhere).
TEST(DefaultSet, LauncherEntriesArePresent)
{
    struct Lib
    {
        const char *name;
        QList<QPair<QString, QList<int>>> res;
    };
    auto range = [](int first, int last) {
        QList<int> v;
        for (int i = first; i <= last; ++i)
            v.append(i);
        return v;
    };
    const Lib libs[] = {
        {"TENROL", {{"RCDATA", {100, 200, 800, 910, 900}}}},
        {"TENROS", {{"STRING", {2000}}, {"RCDATA", range(2001, 2004)}}},
        {"TENROBN", {{"PNG", {11001, 11006, 11007, 11008, 11010, 11011, 11012, 5001, 5002, 5010, 5011}}}},
        {"KZQPPT",
         {{"RCDATA", {100, 101, 1105}},
          {"PNG",
           range(1001, 1004) + range(1101, 1104) + QList<int>{1106, 1107} + range(1201, 1206) + range(2001, 2005)}}},
        {"TENROP", {{"STRING", {100, 101, 102}}, {"PNG", {1001, 1002}}}},
        {"TENROF", {{"STRING", {100, 201}}, {"RCDATA", {1100}}}},
        {"TENROK", {{"RCDATA", range(1001, 1007)}}},
        {"KZPTS", {{"RCDATA", {30010}}}},
        {"TENROC", {{"PNG", range(12050, 12053)}, {"RCDATA", range(7002, 7004)}}},
    };
    for (const Lib &l : libs) {
        auto lib = TTenroResLib::open(tenro_ShippedDir() + l.name + ".rcc");
        ASSERT_TRUE(lib) << l.name;
        for (const auto &r : l.res)
            for (int id : r.second)
                EXPECT_TRUE(lib->has_Res(r.first, id)) << l.name << " " << r.first.toStdString() << " " << id;
    }
    // The skin count fits the launcher's three characters; the text lists are name=value lines.
    auto s = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROS.rcc"));
    EXPECT_LE(s->get_String(2000).size(), 3);
    auto k = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("KZQPPT.rcc"));
    const QString texts = QString::fromUtf8(k->get_Data("RCDATA", 101));
    for (const char *key : {"CAP_TITLE=", "LGS_SALG=", "MSG_OUTRES=", "URL_QPHALL="})
        EXPECT_TRUE(texts.contains(QLatin1String(key))) << key;
}

// Every room-icon cell holds a picture of its own on the colour of its bottom-left pixel, which the
// main window masks out; every game kind has a title icon of its own, all of one size.
TEST(DefaultSet, RoomIconCellsAndTitleIconsAreDrawn)
{
    auto c = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROC.rcc"));
    ASSERT_TRUE(c);
    const QImage strip = QImage::fromData(c->get_Data("BITMAP", 4000)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(strip.size(), QSize(360, 90));
    QList<QImage> cells;
    for (int i = 0; i < 100; ++i) {
        const QImage cell = strip.copy(18 * (i % 20), 18 * (i / 20), 18, 18);
        const QRgb key = cell.pixel(0, 17);
        int drawn = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                drawn += cell.pixel(x, y) != key;
        EXPECT_GE(drawn, 40) << "cell " << i;
        EXPECT_LT(drawn, 18 * 18) << "cell " << i;
        EXPECT_FALSE(cells.contains(cell)) << "cell " << i << " repeats an earlier one";
        cells.append(cell);
    }

    auto exe = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROEXE.rcc"));
    ASSERT_TRUE(exe);
    QList<QImage> icons;
    for (int id = 7001; id <= 7005; ++id) {
        const QImage ic = QImage::fromData(exe->get_Data("PNG", id));
        ASSERT_FALSE(ic.isNull()) << id;
        EXPECT_EQ(ic.size(), QSize(20, 20)) << id;
        EXPECT_FALSE(icons.contains(ic)) << id;
        icons.append(ic);
    }
}

// The board-side tools (tool bar, coordinates, full screen) show a glyph that stands out of its
// badge by at least 4.5:1, as every text on the screen does.
TEST(DefaultSet, BoardSideToolGlyphsStandOutOfTheirBadges)
{
    auto c = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROC.rcc"));
    ASSERT_TRUE(c);
    const auto lum = [](QRgb px) {
        const auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(qRed(px)) + 0.7152 * lin(qGreen(px)) + 0.0722 * lin(qBlue(px));
    };
    for (int id : {12051, 12052, 12053}) {
        const QImage ic = QImage::fromData(c->get_Data("PNG", id)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(ic.isNull()) << id;
        // The badge's own colour is the most common luminance of its lower half, clear of the
        // gloss and the rim; the glyph is what differs most from it there.
        QList<double> lower;
        for (int y = ic.height() / 2; y < ic.height() - 3; ++y)
            for (int x = 3; x < ic.width() - 3; ++x)
                if (qAlpha(ic.pixel(x, y)) == 255)
                    lower.append(lum(ic.pixel(x, y)));
        ASSERT_FALSE(lower.isEmpty()) << id;
        std::sort(lower.begin(), lower.end());
        const double fill = lower[lower.size() / 2];
        double best = 1;
        for (double l : lower)
            best = std::max(best, (std::max(l, fill) + 0.05) / (std::min(l, fill) + 0.05));
        EXPECT_GE(best, 4.5) << id;
    }
}

// Tool picture 13 turns the board over: an arrow up beside an arrow down, a shape that looks
// the same after a half turn (an erase key does not).
TEST(DefaultSet, TurnBoardToolShowsOppositeArrows)
{
    auto c = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROC.rcc"));
    ASSERT_TRUE(c);
    const QImage ic = QImage::fromData(c->get_Data("PNG", 12063)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(ic.isNull());
    const int w = ic.width(), h = ic.height();
    // Dark pixels inside the rim.
    const auto ink = [&](int x, int y) {
        return x > 1 && y > 1 && x < w - 2 && y < h - 2 && qAlpha(ic.pixel(x, y)) == 255 && qGray(ic.pixel(x, y)) < 70;
    };
    const auto overlap = [&](auto other) {
        int both = 0, either = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool a = ink(x, y), b = other(x, y);
                both += a && b;
                either += a || b;
            }
        return either ? double(both) / either : 0.0;
    };
    EXPECT_GT(overlap([&](int x, int y) { return ink(w - 1 - x, h - 1 - y); }), 0.6);
    // The heads are the widest rows of each half: the left one's above the middle, the right
    // one's below it.
    const auto widestRow = [&](int x0, int x1) {
        int best = -1, bestN = 0;
        for (int y = 0; y < h; ++y) {
            int n = 0;
            for (int x = x0; x < x1; ++x)
                n += ink(x, y);
            if (n > bestN)
                best = y, bestN = n;
        }
        return best;
    };
    EXPECT_LT(widestRow(0, w / 2), h / 2);
    EXPECT_GE(widestRow(w / 2, w), h / 2);
}

// The small button pictures 19 and 20 mean ready and withdraw: a white check on a green plate,
// a white arrow leaving to the left on a red one, the mark standing out of its plate.
TEST(DefaultSet, ReadyAndWithdrawPicturesShowTheirMeaning)
{
    auto c = TTenroResLib::open(tenro_ShippedDir() + QStringLiteral("TENROC.rcc"));
    ASSERT_TRUE(c);
    const auto lum = [](QRgb px) {
        const auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(qRed(px)) + 0.7152 * lin(qGreen(px)) + 0.0722 * lin(qBlue(px));
    };
    struct Look
    {
        QImage ic;
        QRgb plate = 0;    // the median colour of the lower half, clear of the rim
        QList<QPoint> ink; // the white mark
        double contrast = 1;
    };
    const auto look = [&](int id) {
        Look l;
        l.ic = QImage::fromData(c->get_Data("PNG", id)).convertToFormat(QImage::Format_ARGB32);
        QList<QRgb> lower;
        for (int y = 0; y < l.ic.height(); ++y)
            for (int x = 0; x < l.ic.width(); ++x) {
                const QRgb px = l.ic.pixel(x, y);
                if (qAlpha(px) == 255 && qRed(px) > 235 && qGreen(px) > 235 && qBlue(px) > 235)
                    l.ink << QPoint(x, y);
                else if (qAlpha(px) == 255 && y >= l.ic.height() / 2 && y < l.ic.height() - 2 && x >= 2
                         && x < l.ic.width() - 2)
                    lower << px;
            }
        if (lower.isEmpty())
            return l;
        std::sort(lower.begin(), lower.end(), [&](QRgb a, QRgb b) { return lum(a) < lum(b); });
        l.plate = lower[lower.size() / 2];
        l.contrast = (1.0 + 0.05) / (lum(l.plate) + 0.05);
        return l;
    };
    const Look ready = look(12301 + 19), out = look(12301 + 20);
    ASSERT_EQ(ready.ic.size(), QSize(16, 16));
    ASSERT_EQ(out.ic.size(), QSize(16, 16));
    ASSERT_GE(ready.ink.size(), 12);
    ASSERT_GE(out.ink.size(), 12);
    EXPECT_GT(qGreen(ready.plate), 2 * qRed(ready.plate));
    EXPECT_GT(qGreen(ready.plate), 2 * qBlue(ready.plate));
    EXPECT_GT(qRed(out.plate), 2 * qGreen(out.plate));
    EXPECT_GT(qRed(out.plate), 2 * qBlue(out.plate));
    EXPECT_GE(ready.contrast, 4.5);
    EXPECT_GE(out.contrast, 4.5);
    // A check: its lowest point left of the middle, its highest far to the right.
    const auto lowest =
        *std::max_element(ready.ink.cbegin(), ready.ink.cend(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    const auto highest =
        *std::min_element(ready.ink.cbegin(), ready.ink.cend(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    EXPECT_LT(lowest.x(), 8);
    EXPECT_GE(highest.x(), 11);
    // The arrow: a shaft across the middle row, its head at the left edge of the mark.
    int shaft = 0, left = 16;
    for (int y = 6; y <= 9; ++y)
        shaft =
            std::max(shaft, int(std::count_if(out.ink.cbegin(), out.ink.cend(), [y](QPoint p) { return p.y() == y; })));
    for (const QPoint &p : out.ink)
        left = std::min(left, p.x());
    EXPECT_GE(shaft, 7);
    int headRows = 0;
    for (int y = 0; y < 16; ++y)
        headRows +=
            std::any_of(out.ink.cbegin(), out.ink.cend(), [&](QPoint p) { return p.y() == y && p.x() <= left + 2; });
    EXPECT_GE(headRows, 4);
}

// The login picture container beside the programs.
TEST(DefaultSet, LoginPictureContainerIsValid)
{
    QFile f(tenro_ShippedDir() + QStringLiteral("SQPLGMG.sds"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GE(b.size(), 100);
    const quint32 h = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + 4);
    ASSERT_LE(qint64(h) + 8, b.size());
    const QStringList parts = QString::fromUtf8(b.mid(8, h)).split(';');
    ASSERT_GE(parts.size(), 3);
    EXPECT_EQ(parts[0], "2");
    EXPECT_GT(parts[1].toInt(), 0);
    EXPECT_TRUE(parts[2].startsWith("http://127.0.0.1"));
    // Of the size the login dialog shows, so that it is not scaled at each start.
    EXPECT_EQ(QImage::fromData(b.mid(8 + h), "JPEG").size(), QSize(372, 130));
}

// Our GIF writer's animations read back frame by frame.
TEST(DefaultSet, AnimationsDecode)
{
    TProgramDir dir;
    TTenroResourceMIX mix(dir.path(), 0, false);
    ASSERT_TRUE(runAllStages(mix));
    const struct
    {
        const char *what;
        QByteArray gif;
        int frames;
        QSize size;
    } cases[] = {
        {"wait", mix.atimg_wait, 8, QSize(32, 32)},
        {"running", mix.gmrunt_2, 6, QSize(16, 16)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer b;
        b.setData(c.gif);
        QImageReader r(&b, "gif");
        EXPECT_EQ(r.imageCount(), c.frames);
        const QImage first = r.read();
        EXPECT_EQ(first.size(), c.size);
    }
    for (const QString &f : {QStringLiteral("other/faces/1100.gif"), QStringLiteral("other/flash/he.swf")}) {
        QImageReader r(dir.file(f), "gif");
        EXPECT_GT(r.imageCount(), 1) << f.toStdString();
        EXPECT_FALSE(r.read().isNull()) << f.toStdString();
    }
}

// The game client's root is the user's data folder: what it unpacks and downloads can be made
// again and goes to the cache folder; the data folder keeps the user's own files alone.
TEST(DefaultSetFolders, TheUsersDataFolderKeepsItsPicturesInTheCache)
{
    const TTestUserDirs user;
    TTenroUserDirs::set_Program(tenro_ShippedDir());
    const auto restore = qScopeGuard([] { TTenroUserDirs::set_Program(QString()); });
    TFakeResHost host;
    TTenroResourceMIX mix(TTenroUserDirs::data(), 0, true, &host);
    ASSERT_TRUE(runAllStages(mix)) << mix.res_err_str.toStdString();
    const QString cache = TTenroUserDirs::cache();
    EXPECT_EQ(mix.pic_path, cache);
    EXPECT_TRUE(QFileInfo::exists(cache + "TENRO.ico"));
    EXPECT_TRUE(QFileInfo::exists(cache + "other/faces/gmnt_3.gif"));
    EXPECT_TRUE(mix.QXUSFaceSel_Html.contains(cache + "other/usfaces/U10001.png"));
    EXPECT_EQ(QDir(TTenroUserDirs::data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

namespace {
// The names whose entries differ between the two maps (missing on one side included), so that a
// failure names the files.
template <class T> std::string changed(const QMap<QString, T> &a, const QMap<QString, T> &b)
{
    QStringList out;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!b.contains(it.key()) || b.value(it.key()) != it.value())
            out << it.key();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            out << it.key();
    return out.join(' ').toStdString();
}

// A program folder of the default set and the user's own folders: the client's root is the user's
// data folder, its pictures go to the cache folder, as when the launcher starts it.
class LaunchedCaches : public ::testing::Test
{
protected:
    void SetUp() override { TTenroUserDirs::set_Program(prog.path()); }
    void TearDown() override
    {
        TTenroUserDirs::set_Program(QString());
        TTenroUserDirs::set_SaveFailHook({});
    }
    QString other() const { return TTenroUserDirs::cache() + "other/"; }
    // Both stages as the client runs them; launched: started by the launcher.
    bool start(bool launched, TFakeResHost *host = nullptr, int skin = 0)
    {
        TTenroResourceMIX mix(TTenroUserDirs::data(), 0, launched, host);
        const bool ok = runAllStages(mix, skin);
        EXPECT_TRUE(ok) << mix.res_err_str.toStdString();
        return ok;
    }
    // Every picture below other/ with its bytes (the club list's descriptor is copied on every
    // start and is left out).
    QMap<QString, QByteArray> pictures() const
    {
        QMap<QString, QByteArray> out;
        for (const QString &f : listFiles(other()).keys()) {
            QFile file(other() + f);
            if (f != "grpdsc_temp.ini" && file.open(QIODevice::ReadOnly))
                out.insert(f, file.readAll());
        }
        return out;
    }

    const TTestUserDirs user;
    TProgramDir prog;
};
} // namespace

// Started by the launcher, the client finds the pictures of an earlier run whole and writes none:
// the window skin is read from its picture in the cache folder.
TEST_F(LaunchedCaches, WholeCachesAreReadAndNothingIsWritten)
{
    ASSERT_TRUE(start(false));
    auto before = listFiles(other());
    for (const char *f : {"skimg/kzqxskbk_4.jpg", "usfaces/U10020.png", "faces/1100.gif", "faces/1207.gif",
                          "flash/he.swf", "props/3001.png", "usicon/39.bmp", "faces/bt_stp.png"})
        EXPECT_TRUE(before.contains(QString::fromLatin1(f))) << f;
    before.remove("grpdsc_temp.ini");

    // The launched run does not need the libraries whose only product is the caches.
    prog.remove("TENROP.rcc");
    prog.remove("TENROK.rcc");
    TFakeResHost host;
    TTenroResourceMIX mix(TTenroUserDirs::data(), 0, true, &host);
    ASSERT_TRUE(runAllStages(mix, 1)) << mix.res_err_str.toStdString();
    auto after = listFiles(other());
    EXPECT_TRUE(after.contains("grpdsc_temp.ini"));
    after.remove("grpdsc_temp.ini");
    EXPECT_EQ(changed(before, after), "");
    const QImage cached(other() + "skimg/kzqxskbk_2.jpg");
    ASSERT_FALSE(cached.isNull());
    EXPECT_EQ(host.skin.convertToFormat(QImage::Format_RGB32), cached.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(mix.ListBmp_UsGrpLogo.size(), 40);
    EXPECT_EQ(mix.face_counts.size(), 2);
    EXPECT_FALSE(mix.get_UsFace("U10005").isNull());
    EXPECT_TRUE(mix.get_UsFace("U99999").isNull());
    EXPECT_EQ(QDir(TTenroUserDirs::data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// What is missing or damaged in the caches is written again at the next launched start: pictures
// deleted from the folders, a picture cut short, a first start that ended part-way.
TEST_F(LaunchedCaches, AWoundedCacheIsFilledAgain)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &other, const QStringList &files)> wound;
    };
    const Case cases[] = {
        {"every second picture deleted",
         [](const QString &other, const QStringList &files) {
             for (int i = 0; i < files.size(); i += 2)
                 QFile::remove(other + files[i]);
         }},
        {"pictures cut short",
         [](const QString &other, const QStringList &) {
             for (const char *f : {"faces/1101.gif", "usfaces/U10002.png", "props/3001.png", "flash/he.swf",
                                   "usicon/3.bmp", "skimg/kzqxskbk_1.jpg", "faces/gmnt_1.gif"})
                 QFile(other + f).resize(10);
         }},
        {"a first start ended part-way",
         [](const QString &other, const QStringList &) {
             QDirIterator it(other, {".unpacked-*"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             while (it.hasNext())
                 QFile::remove(it.next());
             for (const char *f : {"faces/1207.gif", "usfaces/U10020.png", "flash/he.swf", "usicon/39.bmp",
                                   "skimg/kzqxskbk_4.jpg", "faces/gmnt_3.gif"})
                 QFile::remove(other + f);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TTestUserDirs fresh;
        ASSERT_TRUE(start(false));
        const auto whole = pictures();
        ASSERT_GT(whole.size(), 100);
        c.wound(other(), whole.keys());
        ASSERT_NE(changed(pictures(), whole), "");
        ASSERT_TRUE(start(true));
        EXPECT_EQ(changed(pictures(), whole), "");
    }
}

// A library that changed since the pictures were unpacked (an upgrade) is unpacked afresh.
TEST_F(LaunchedCaches, AnUpgradedLibraryIsUnpackedAfresh)
{
    ASSERT_TRUE(start(false));
    ASSERT_TRUE(QFileInfo::exists(other() + "faces/1100.gif"));
    const QByteArray newFace = "GIF89a a face of the new version";
    ASSERT_TRUE(makeLib(prog.path(), "TENROF",
                        {{"STRING/100", "1"},
                         {"STRING/201", "2"},
                         {"STRING/301", "new"},
                         {"RCDATA/1100", newFace},
                         {"RCDATA/1101", "GIF89a another"}}));
    ASSERT_TRUE(start(true));
    QFile face(other() + "faces/1100.gif");
    ASSERT_TRUE(face.open(QIODevice::ReadOnly));
    EXPECT_EQ(face.readAll().toStdString(), newFace.toStdString());
}

// A cache folder that cannot be written (a file stands where it should be) is told once, with the
// first picture that could not be written; the client goes on.
TEST_F(LaunchedCaches, ACacheFolderThatCannotBeWrittenIsToldOnce)
{
    QTemporaryDir blocked;
    const QString cache = blocked.filePath("cache");
    QFile stone(cache);
    ASSERT_TRUE(stone.open(QIODevice::WriteOnly));
    stone.close();
    qputenv("XDG_CACHE_HOME", cache.toLocal8Bit());
    QStringList told;
    TTenroUserDirs::set_SaveFailHook([&told](const QString &what, const QString &path) { told << what + "|" + path; });
    for (bool launched : {false, true}) {
        SCOPED_TRACE(launched);
        told.clear();
        ASSERT_TRUE(start(launched));
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("图片|") + cache + "/tenro/other/")) << told[0].toStdString();
    }
}
