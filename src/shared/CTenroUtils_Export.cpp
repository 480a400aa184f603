#include "CTenroUtils.h"
#include "CTenroContext.h"

#include <QFile>
#include <QSaveFile>

namespace {
QString g_company;
const QLatin1String kCrLf("\r\n");

// Captions and cells come from users (nicknames, club names): an "&" or "<" would break the file.
QString xml(const QString &text)
{
    QString s = text.toHtmlEscaped();
    s.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    s.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    return s;
}

QString cell(const QString &text)
{
    return QLatin1String("        <Cell><Data ss:Type=\"String\">") + xml(text) + QLatin1String("</Data></Cell>")
           + kCrLf;
}

bool writeUtf8Bom(const QString &fileName, const QString &text)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("\xEF\xBB\xBF");
    f.write(text.toUtf8());
    return f.commit();
}
} // namespace

void TTenroUtils::set_ExportCompany(const QString &company)
{
    g_company = company;
}

bool TTenroUtils::LstData_ToTxt(const QString &fileName, const TTenroListViewData *lv)
{
    if (!lv || fileName.size() < 8)
        return false;
    QString out;
    if (lv->ShowColumnHeaders && !lv->Columns.isEmpty()) {
        QStringList caps;
        for (const auto &c : lv->Columns)
            caps << c.caption;
        out += caps.join(QLatin1Char('\t')) + kCrLf;
    }
    for (const QStringList &item : lv->Items) {
        out += item.value(0);
        for (int col = 1; col < lv->Columns.size(); ++col)
            out += QLatin1Char('\t') + item.value(col);
        out += kCrLf;
    }
    return writeUtf8Bom(fileName, out);
}

QString TTenroUtils::LstData_XLSXML_HeaderStr()
{
    const QString lines[] = {
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<?mso-application progid=\"Excel.Sheet\"?>"),
        QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "),
        QStringLiteral("    xmlns:o=\"urn:schemas-microsoft-com:office:office\" "),
        QStringLiteral("    xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "),
        QStringLiteral("    xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "),
        QStringLiteral("    xmlns:html=\"http://www.w3.org/TR/REC-html40\">"),
        QStringLiteral("  <DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">"),
        QStringLiteral("    <Author>") + xml(tenroText("APP_CAP")) + QStringLiteral("</Author>"),
        QStringLiteral("    <Created>") + xml(get_NowDatetimeString()) + QStringLiteral("</Created>"),
        QStringLiteral("    <Company>") + xml(g_company) + QStringLiteral("</Company>"),
        QStringLiteral("  </DocumentProperties>"),
        QStringLiteral("  <Styles>"),
        QStringLiteral("    <Style ss:ID=\"sqx001\">"),
        QStringLiteral("      <Alignment ss:Horizontal=\"Center\" ss:Vertical=\"Center\"/>"),
        QStringLiteral("    </Style>"),
        QStringLiteral("  </Styles>"),
    };
    QString s;
    for (const QString &l : lines)
        s += l + kCrLf;
    return s;
}

QString TTenroUtils::LstData_OneLstWkSheetStr(const QString &sheetName, const TTenroListViewData *lv)
{
    if (!lv || sheetName.size() <= 2)
        return QString();
    QString s = QLatin1String("  <Worksheet ss:Name=\"") + xml(sheetName) + QLatin1String("\">") + kCrLf
                + QLatin1String("    <Table ss:DefaultColumnWidth=\"60\" ss:DefaultRowHeight=\"16\">") + kCrLf;
    for (const auto &c : lv->Columns)
        s += QLatin1String("      <Column ss:StyleID=\"sqx001\" ss:AutoFitWidth=\"0\" ss:Width=\"")
             + QString::number(c.width > 5 ? c.width : 6) + QLatin1String("\"/>") + kCrLf;
    const QLatin1String rowOpen("      <Row ss:AutoFitHeight=\"0\">"), rowClose("      </Row>");
    if (lv->ShowColumnHeaders && !lv->Columns.isEmpty()) {
        s += rowOpen + kCrLf;
        for (const auto &c : lv->Columns)
            s += cell(c.caption);
        s += rowClose + kCrLf;
    }
    for (const QStringList &item : lv->Items) {
        s += rowOpen + kCrLf + cell(item.value(0));
        for (int col = 1; col < lv->Columns.size(); ++col)
            s += cell(item.value(col));
        s += rowClose + kCrLf;
    }
    return s + QLatin1String("    </Table>") + kCrLf + QLatin1String("  </Worksheet>") + kCrLf;
}

QString TTenroUtils::LstData_XLSXML_EndStr()
{
    return QStringLiteral("</Workbook>");
}

int32_t TTenroUtils::LstData_ToXLSFile(const QString &fileName, const TTenroListViewData *lv)
{
    if (!lv || fileName.size() < 8)
        return 0;
    const QString text = LstData_XLSXML_HeaderStr() + kCrLf + LstData_OneLstWkSheetStr(QStringLiteral("Sheet1"), lv)
                         + kCrLf + LstData_XLSXML_EndStr() + kCrLf;
    return writeUtf8Bom(fileName, text) ? 1 : 0;
}

bool TTenroUtils::Is_XLSFileExist(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    if (fileName.contains(QLatin1String(".xls"), Qt::CaseInsensitive))
        return QFile::exists(fileName);
    return QFile::exists(fileName + QLatin1String(".xls")) || QFile::exists(fileName + QLatin1String(".xlsx"));
}

bool TTenroUtils::Is_XLSOXFileExist(const QString &fileName, QString &xlsName, QString &xlsxName)
{
    xlsName.clear();
    xlsxName.clear();
    if (fileName.isEmpty())
        return false;
    if (fileName.contains(QLatin1String(".xls"), Qt::CaseInsensitive)) {
        xlsName = fileName;
        return QFile::exists(fileName);
    }
    if (QFile::exists(fileName + QLatin1String(".xls")))
        xlsName = fileName + QLatin1String(".xls");
    if (QFile::exists(fileName + QLatin1String(".xlsx")))
        xlsxName = fileName + QLatin1String(".xlsx");
    return !xlsName.isEmpty() || !xlsxName.isEmpty();
}
