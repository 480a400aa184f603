#include "CTenroUtils.h"
#include "CLstvwToXLSUtil.h"
#include "CTenroContext.h"

#include <QFile>
#include <algorithm>

namespace {
QString g_company;
const QLatin1String kCrLf("\r\n");

QString xml(const QString &text)
{
    return TLstvwToXLSUtil::to_XmlText(text);
}

// The list's own layout for the workbook writer: widths as given, no margin column.
TLvXlsSheet sheetOf(const TTenroListViewData &lv)
{
    TLvXlsSheet sh;
    for (const auto &c : lv.Columns)
        sh.widths << (c.width > 5 ? c.width : 6);
    if (lv.ShowColumnHeaders && !lv.Columns.isEmpty()) {
        TLvXlsSheet::Row r;
        for (int col = 0; col < lv.Columns.size(); ++col)
            r.cells << TLvXlsSheet::Cell{col + 1, lv.Columns[col].caption, QString(), 0};
        sh.rows << r;
    }
    for (const QStringList &item : lv.Items) {
        TLvXlsSheet::Row r;
        const int n = std::max(int(lv.Columns.size()), 1);
        for (int col = 0; col < n; ++col)
            r.cells << TLvXlsSheet::Cell{col + 1, item.value(col), QString(), 0};
        sh.rows << r;
    }
    return sh;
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
    return TLstvwToXLSUtil::write_Utf8File(fileName, out);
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
    return TLstvwToXLSUtil::get_WorksheetXml(sheetName, sheetOf(*lv));
}

QString TTenroUtils::LstData_XLSXML_EndStr()
{
    return QStringLiteral("</Workbook>");
}

int32_t TTenroUtils::LstData_ToXLSFile(const QString &fileName, const TTenroListViewData *lv)
{
    if (!lv || fileName.size() < 8)
        return 0;
    return TLstvwToXLSUtil::write_Workbook(TLstvwToXLSUtil::get_XlsFileName(fileName), QStringLiteral("Sheet1"),
                                           sheetOf(*lv))
               ? 1
               : 0;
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

QString TTenroUtils::reserve_FreeFile(const QString &folder, const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot), ext = dot < 0 ? QString() : name.mid(dot);
    for (int i = 1; i <= 100; ++i) {
        const QString path = folder + (i == 1 ? name : stem + QStringLiteral("_%1").arg(i) + ext);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!QFile::exists(path))
            return {}; // not a clash: the folder cannot be written
    }
    return {};
}
