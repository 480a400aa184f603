/*
 * Checks the export of tables as tab-separated text and as an XML workbook, comparing the bytes on
 * disk or reading the XML back. Packages of strings serve both forms: in text each package is a
 * block of ready lines, in a workbook each is a column of cells. List views go through their own
 * overloads. The last test fills a disk between two exports to see that a failed one leaves the
 * earlier file alone.
 */
#include "CDbListStrPkg.h"
#include "CFullDisk.h"
#include "CLstvwToXLSUtil.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"
#include "FakeLangDic.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so the tests assert the export's result before they
// compare bytes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes one package per list, owned by the returned vector. An empty list still makes a package;
// tests that need a missing one reset its pointer afterwards.
std::vector<std::unique_ptr<TDbListStrPkg>> pkgs(std::initializer_list<QStringList> cols)
{
    std::vector<std::unique_ptr<TDbListStrPkg>> out;
    for (const QStringList &c : cols) {
        auto p = std::make_unique<TDbListStrPkg>();
        p->str_list = c;
        out.push_back(std::move(p));
    }
    return out;
}

TEST(LstvwToXLSUtil, TextBlocks)
{
    QTemporaryDir dir;
    const QString fn = dir.filePath("blocks.txt");
    const QStringList caps{"A", "B"}, titles{"T1"};
    auto p = pkgs({{"1\t2"}, {}, {"3\t4"}});
    p[1].reset(); // a missing package keeps its title and header, without rows and ruler
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &caps, &titles, &p), 0);
    // There is one title for three blocks, so the second and third begin with an empty title line.
    // The ruler follows the rows of the first block, and none comes after the last.
    EXPECT_EQ(fileBytes(fn), QByteArray("\xEF\xBB\xBFT1\r\n\r\nA\tB\r\n1\t2\r\n\r\n===============\r\n\r\n"
                                        "\r\n\r\nA\tB\r\n\r\n\r\nA\tB\r\n3\t4\r\n"));
    const std::vector<std::unique_ptr<TDbListStrPkg>> none;
    // 1 means the input was refused, as for an empty package list or null captions; 2 means the
    // file could not be written, as in a folder that does not exist.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &caps, &titles, &none), 1);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile("a/b.txt", &caps, &titles, &p), 1);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(dir.filePath("no/such/dir.txt"), &caps, &titles, &p), 2);

    TDbListStrPkg one;
    one.str_list = QStringList{"x"};
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &caps, QStringLiteral("T"), &one), 0);
    // This form leaves the title line empty, so "T" does not appear in the file.
    EXPECT_EQ(fileBytes(fn), QByteArray("\xEF\xBB\xBF\r\nA\tB\r\nx\r\n"));
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, nullptr, QStringLiteral("T"), &one), 1);
}

TEST(LstvwToXLSUtil, WorkbookLayout)
{
    FakeLangDic d;
    QTemporaryDir dir;
    const QString fn = dir.filePath("book.xlsx");
    const QVector<int32_t> widths{0, 10, 4};
    const QStringList caps{"Name", "", "Club"};
    auto p = pkgs({{QStringLiteral("a\u0001<b>\r\nc"), "d"}, {}, {"e"}});
    p[1].reset(); // a missing package takes no column
    std::vector<std::unique_ptr<TLvXlsMergeDscObj>> merges;
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(fn, "X", &widths, &caps, &p, &merges), TLstvwToXLSUtil::XLS_OK);
    // The file gets the extension .xls whatever was asked for, so callers must not look for it
    // under the .xlsx name.
    EXPECT_FALSE(QFile::exists(fn));
    const QByteArray bytes = fileBytes(dir.filePath("book.xls"));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QXmlStreamReader x(bytes.mid(3));
    QList<double> w;
    QList<QStringList> rows;
    QList<QString> heights;
    // Each Row opens a new list and each Data adds its text to the last one, so rows ends up in
    // the shape of the sheet.
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        // The reader's name() leaves out the namespace prefix, while attributes are looked up here
        // by their full name with "ss:".
        if (x.name() == QLatin1String("Column"))
            w << x.attributes().value("ss:Width").toDouble();
        if (x.name() == QLatin1String("Row")) {
            rows << QStringList();
            heights << x.attributes().value("ss:Height").toString();
        }
        if (x.name() == QLatin1String("Data")) {
            EXPECT_EQ(x.attributes().value("ss:Type"), QLatin1String("String"));
            // Reads on to the end tag of Data, so the loop continues behind the cell.
            rows.last() << x.readElementText();
        }
    }
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    // Margin of 2, then each width + 1 but at least 2, in characters of 7 points.
    EXPECT_EQ(w, (QList<double>{14, 14, 77, 35}));
    // A one-character title gives a low empty first row; an empty merge list no band.
    EXPECT_EQ(heights, (QList<QString>{"16", "28", "24", "24"}));
    // The title row holds no data and the empty caption keeps its cell. "e" moves up to the second
    // column because the missing package takes none, and the last row has only "d" since that
    // column is shorter. In the first cell U+0001 is dropped, and the carriage return and line
    // feed become a space each.
    EXPECT_EQ(rows, (QList<QStringList>{{}, {"Name", "", "Club"}, {"a<b>  c", "e"}, {"d"}}));

    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile("a.xls", &widths, &caps, &p), TLstvwToXLSUtil::XLS_REFUSED);
    // Refused is for input that cannot be exported, such as null packages; the missing folder
    // below is a failure of the writing itself.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(fn, &widths, &caps, nullptr), TLstvwToXLSUtil::XLS_REFUSED);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(dir.filePath("none/x.xls"), &widths, &caps, &p),
              TLstvwToXLSUtil::XLS_FAIL);
    EXPECT_TRUE(TLstvwToXLSUtil::can_DataToXLSF());
}

TEST(LstvwToXLSUtil, XmlTexts)
{
    // U+0001 and U+FFFE are not allowed in XML 1.0, so they are dropped rather than escaped. The
    // tab becomes a space.
    EXPECT_EQ(TLstvwToXLSUtil::to_XmlCellText(QStringLiteral("a\tb&\"c\"\u0001\uFFFE")), "a b&amp;&quot;c&quot;");
    // Here a line break survives as a character reference; a raw one inside an attribute would be
    // read back as a space.
    EXPECT_EQ(TLstvwToXLSUtil::to_XmlText(QStringLiteral("x\ny")), "x&#10;y");
    // An extension that is already there keeps its case and loses only the final X; a name without
    // one gets ".xls".
    EXPECT_EQ(TLstvwToXLSUtil::get_XlsFileName("r.XLSX"), "r.XLS");
    EXPECT_EQ(TLstvwToXLSUtil::get_XlsFileName("r.xls"), "r.xls");
    EXPECT_EQ(TLstvwToXLSUtil::get_XlsFileName("/t/r"), "/t/r.xls");
}

TEST(LstvwToXLSUtil, ListViewForms)
{
    FakeLangDic d;
    QTemporaryDir dir;
    const QString fn = dir.filePath("view.txt");
    TTenroListViewData lv;
    lv.Columns = {{"A", 0}, {"B", 105}};
    // A view without items still gives its header and a closing blank line.
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &lv), 0);
    EXPECT_EQ(fileBytes(fn), QByteArray("\xEF\xBB\xBF"
                                        "A\tB\r\n\r\n"));
    lv.Items = {{"1", "2"}};
    const QStringList titles{"T"};
    // The list holds plain pointers, so one view can stand for two blocks and must outlive the
    // call.
    const QVector<const TTenroListViewData *> views{&lv, &lv};
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &titles, &views), 0);
    // A view ends with a blank line of its own, so two blank lines stand before the ruler where
    // packages have one. The second block has no title and starts with an empty line.
    EXPECT_EQ(fileBytes(fn), QByteArray("\xEF\xBB\xBFT\r\n\r\nA\tB\r\n1\t2\r\n\r\n\r\n===============\r\n\r\n"
                                        "\r\n\r\nA\tB\r\n1\t2\r\n\r\n"));
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile("v.txt", &lv), 1);

    const QString xf = dir.filePath("view.xls");
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(xf, &lv), TLstvwToXLSUtil::XLS_OK);
    const QByteArray bytes = fileBytes(xf);
    // Margin 2, then 0 px -> 2 and 105 px -> 11 characters.
    EXPECT_TRUE(bytes.contains(
        "ss:Width=\"14\"/>\r\n      <Column ss:StyleID=\"sqx001\" ss:AutoFitWidth=\"0\" "
        "ss:Width=\"14\"/>\r\n      <Column ss:StyleID=\"sqx001\" ss:AutoFitWidth=\"0\" ss:Width=\"77\"/>"));
    // Column 1 is the margin, so the first item starts at index 2.
    EXPECT_TRUE(bytes.contains("<Cell ss:Index=\"2\"><Data ss:Type=\"String\">1</Data></Cell>"));
}

} // namespace

// Tables exported on a full disk, as text and as a workbook: the export fails, the file exported
// before stays whole, the writer shows nothing of its own, and the one text the export shows says
// it failed and names the file that was not saved.
TEST(LstvwToXLS, AnExportOnAFullDiskKeepsTheOldFileAndItsOneTextNamesIt)
{
    TFullDisk disk;
    TENRO_NEED_FULLDISK(disk);
    FakeLangDic dic;
    dic.texts.insert("DTT_MSG_NOTSAVED", "not saved: %1%");
    QStringList told;
    TTenroUserDirs::set_SaveFailHook([&told](const QString &what, const QString &path) { told << what + "|" + path; });
    // The hook refers to the local told, so it must be gone when the test ends, also when an
    // ASSERT returns early.
    const auto unhook = qScopeGuard([] { TTenroUserDirs::set_SaveFailHook({}); });
    const QStringList caps{"A"};
    const QVector<int32_t> widths{4};
    const QString txt = disk.path("table.txt"), xls = disk.path("table.xls");
    auto rows = pkgs({{"a"}});
    // Both files are first written while there is room; they are the old files that must survive.
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(txt, &caps, QStringLiteral("T1"), rows[0].get()), 0);
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(xls, &widths, &caps, &rows), TLstvwToXLSUtil::XLS_OK);
    const QByteArray oldTxt = fileBytes(txt), oldXls = fileBytes(xls);
    ASSERT_TRUE(disk.fill());
    // Differs from the old row in content and length, so any replacement or partial write would
    // show in the byte comparison.
    rows = pkgs({{QString(4000, QLatin1Char('b'))}});
    // The same codes as for a missing folder: 2 for text and XLS_FAIL for a workbook.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(txt, &caps, QStringLiteral("T1"), rows[0].get()), 2);
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(xls, &widths, &caps, &rows), TLstvwToXLSUtil::XLS_FAIL);
    EXPECT_EQ(fileBytes(txt), oldTxt);
    EXPECT_EQ(fileBytes(xls), oldXls);
    EXPECT_TRUE(told.isEmpty()) << told.join(", ").toStdString();
    // DTT_MSG_XLSET has no text in the fake dictionary and is echoed in angle brackets; the second
    // line is the text inserted above with the path in its slot.
    EXPECT_EQ(TLstvwToXLSUtil::get_FailText(TLstvwToXLSUtil::XLS_FAIL, xls), "<DTT_MSG_XLSET>\nnot saved: " + xls);
    // Refused before anything was written: no file to name.
    EXPECT_EQ(TLstvwToXLSUtil::get_FailText(TLstvwToXLSUtil::XLS_REFUSED, xls), "<DTT_MSG_XLSET>");
}
