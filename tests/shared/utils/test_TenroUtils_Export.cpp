/*
 * Exports a small list as tab-separated text and as an Excel XML workbook, then reads the files
 * back. The workbook is checked twice: as raw text for its layout, and through an XML parser for
 * its cells, which shows that special characters survive the round trip. The last test covers
 * finding existing workbooks by base name. Each test writes into its own temporary folder, which
 * is deleted with its QTemporaryDir object.
 */
#include "CTenroUtils.h"
#include "FakeLangDic.h"
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
// A file that cannot be opened reads as empty, so a missing export shows up as a failed
// comparison.
QByteArray readFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The second row is one cell short, "A&B" and "<Bob>" need escaping in XML, and the width 3 is
// below the least one the workbook uses. The expectations below depend on all three.
TTenroListViewData sample(bool headers)
{
    TTenroListViewData lv;
    lv.ShowColumnHeaders = headers;
    lv.Columns = {{"Name", 80}, {"Score", 3}, {"Club", 40}};
    lv.Items = {{"Ann", "12", "A&B"}, {"<Bob>", "7"}};
    return lv;
}

// Rows of the workbook, each a list of its cell texts; fails the test when the XML is broken.
QList<QStringList> rowsOf(const QByteArray &file)
{
    QList<QStringList> rows;
    QXmlStreamReader x(file);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("Row"))
            rows << QStringList();
        // readElementText also undoes the escaping. A Data element must lie inside a Row, since
        // last() needs a list that is not empty.
        if (x.isStartElement() && x.name() == QLatin1String("Data"))
            rows.last() << x.readElementText();
    }
    // atEnd() is also true after a parse error, so broken XML ends the loop quietly and has to be
    // tested for here.
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return rows;
}
} // namespace

TEST(TenroUtilsExport, TextFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("list.txt");
    TTenroListViewData lv = sample(true);
    ASSERT_TRUE(TTenroUtils::LstData_ToTxt(name, &lv));
    // The file starts with the UTF-8 byte order mark and its lines end in CR LF. The missing third
    // cell still gets its tab, so the columns stay aligned.
    EXPECT_EQ(readFileBytes(name), QByteArray("\xEF\xBB\xBFName\tScore\tClub\r\nAnn\t12\tA&B\r\n<Bob>\t7\t\r\n"));
    lv.ShowColumnHeaders = false;
    // The columns decide how many cells are written: with one column the other cells are left out.
    // The same file is written again, so nothing of the longer first export may remain.
    lv.Columns = {{"Only", 10}};
    ASSERT_TRUE(TTenroUtils::LstData_ToTxt(name, &lv));
    EXPECT_EQ(readFileBytes(name), QByteArray("\xEF\xBB\xBF"
                                              "Ann\r\n<Bob>\r\n"));

    EXPECT_FALSE(TTenroUtils::LstData_ToTxt(name, nullptr));
    EXPECT_FALSE(TTenroUtils::LstData_ToTxt("a.txt", &lv));
    EXPECT_FALSE(TTenroUtils::LstData_ToTxt(dir.filePath("missing/dir.txt"), &lv));
}

TEST(TenroUtilsExport, SpreadsheetFile)
{
    FakeLangDic d;
    d.texts = {{"APP_CAP", "Tenro"}};
    // Must come before the export, which writes this text into the workbook's Company element.
    TTenroUtils::set_ExportCompany("example.org");
    QTemporaryDir dir;
    const QString name = dir.filePath("list.xls");
    const TTenroListViewData lv = sample(true);
    ASSERT_EQ(TTenroUtils::LstData_ToXLSFile(name, &lv), 1);
    const QByteArray file = readFileBytes(name);
    ASSERT_TRUE(
        file.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<?mso-application progid=\"Excel.Sheet\"?>\r\n"));
    EXPECT_TRUE(file.contains("    xmlns:html=\"http://www.w3.org/TR/REC-html40\">\r\n"));
    EXPECT_TRUE(file.contains("    <Author>Tenro</Author>\r\n"));
    EXPECT_TRUE(file.contains("    <Company>example.org</Company>\r\n"));
    // The width 80 is kept and 3 is raised to 6.
    EXPECT_TRUE(file.contains("  </Styles>\r\n\r\n  <Worksheet ss:Name=\"Sheet1\">\r\n"
                              "    <Table ss:DefaultColumnWidth=\"60\" ss:DefaultRowHeight=\"16\">\r\n"
                              "      <Column ss:StyleID=\"sqx001\" ss:AutoFitWidth=\"0\" ss:Width=\"80\"/>\r\n"
                              "      <Column ss:StyleID=\"sqx001\" ss:AutoFitWidth=\"0\" ss:Width=\"6\"/>\r\n"));
    EXPECT_TRUE(file.endsWith("    </Table>\r\n  </Worksheet>\r\n\r\n</Workbook>\r\n"));
    // mid(3) skips the three bytes of the byte order mark. The short row comes back padded with an
    // empty cell.
    EXPECT_EQ(rowsOf(file.mid(3)),
              (QList<QStringList>{{"Name", "Score", "Club"}, {"Ann", "12", "A&B"}, {"<Bob>", "7", ""}}));

    const TTenroListViewData noHeads = sample(false);
    const QString sheet = TTenroUtils::LstData_OneLstWkSheetStr("Results", &noHeads);
    // Without headers the three column definitions stay and only the heading row is missing,
    // leaving the two data rows.
    EXPECT_EQ(sheet.count("<Column "), 3);
    EXPECT_EQ(sheet.count("<Row "), 2);
    EXPECT_EQ(TTenroUtils::LstData_OneLstWkSheetStr("ab", &noHeads), "");
    EXPECT_EQ(TTenroUtils::LstData_ToXLSFile("x.xls", &lv), 0);
    EXPECT_EQ(TTenroUtils::LstData_ToXLSFile(name, nullptr), 0);
}

TEST(TenroUtilsExport, ExistenceTests)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("report");
    QString xls = "x", xlsx = "y";
    EXPECT_FALSE(TTenroUtils::Is_XLSOXFileExist(base, xls, xlsx));
    EXPECT_FALSE(TTenroUtils::Is_XLSFileExist(base));
    EXPECT_FALSE(TTenroUtils::Is_XLSFileExist(""));
    // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(base + ".xlsx").open(QIODevice::WriteOnly);
    EXPECT_TRUE(TTenroUtils::Is_XLSOXFileExist(base, xls, xlsx));
    // The path of a format that was not found is cleared, so the old marker is gone.
    EXPECT_EQ(xls, "");
    EXPECT_EQ(xlsx, base + ".xlsx");
    EXPECT_TRUE(TTenroUtils::Is_XLSFileExist(base));
    EXPECT_TRUE(TTenroUtils::Is_XLSFileExist(base + ".xlsx"));
    EXPECT_FALSE(TTenroUtils::Is_XLSFileExist(base + ".XLS")); // a name with the extension is tested as given
    EXPECT_FALSE(TTenroUtils::Is_XLSFileExist(base + ".xls"));
    EXPECT_FALSE(TTenroUtils::Is_XLSOXFileExist(base + ".xls", xls, xlsx));
    // A name that already has its extension is stored as given, even though no such file exists
    // and the result is false.
    EXPECT_EQ(xls, base + ".xls");
}
