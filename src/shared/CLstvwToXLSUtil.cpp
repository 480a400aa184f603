/*
 * Lays tables out as TAB-separated text or as an XML workbook, builds the whole output in memory
 * and writes it in one go. The text writers join their lines directly; the workbook writers first
 * fill a TLvXlsSheet, which write_Workbook combines with the common header, the sheet's own styles
 * and the worksheet body. Both paths end in write_Utf8File. Arguments are checked before anything
 * is built, so a refused call leaves the disk untouched, and no state is kept between calls.
 */
#include "CLstvwToXLSUtil.h"
#include "CTenroSaveFile.h"
#include "CTenroContext.h"
#include "CDbListStrPkg.h"
#include "CTenroUtils.h"
#include <QDir>
#include <cmath>

#include <algorithm>

namespace lstvwxls {
const QLatin1String kCrLf("\r\n");
const QString kRuler = QStringLiteral("===============");
// Font sizes (points) of the main window's normal, big and extra-big fonts.
constexpr double kBigSize = 10.5;
constexpr double kXBigSize = 14;

// The character range of XML 1.0: control characters other than TAB, LF and CR, lone surrogates,
// U+FFFE and U+FFFF are outside it, and one of them would make the document unreadable to a
// parser.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Format 'g' drops trailing zeros and ignores the locale, so 14 gives "14" and 10.5 gives "10.5"
// with a point, as XML attributes need.
QString num(double v)
{
    return QString::number(v, 'g', 10);
}

// "#RRGGBB" of a colour value.
QString rgbText(TKZColor c)
{
    // The mask drops everything above the low 24 bits and the padding keeps six digits: 0xFF
    // becomes "#0000FF".
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Size and colour are written only when set, so a style without them leaves those font attributes
// to the reader's defaults.
QString styleXml(const TLvXlsSheet::Style &s)
{
    QString font;
    if (s.bold)
        font += QLatin1String(" ss:Bold=\"1\"");
    if (s.size > 0)
        font += QLatin1String(" ss:Size=\"") + num(s.size) + QLatin1Char('"');
    if (s.colored)
        font += QLatin1String(" ss:Color=\"") + rgbText(s.color) + QLatin1Char('"');
    return QLatin1String("    <Style ss:ID=\"") + TLstvwToXLSUtil::to_XmlText(s.id) + QLatin1String("\">") + kCrLf
           + QLatin1String("      <Alignment ss:Horizontal=\"Center\" ss:Vertical=\"Center\"/>") + kCrLf
           + QLatin1String("      <Font") + font + QLatin1String("/>") + kCrLf + QLatin1String("    </Style>") + kCrLf;
}

// Counts the whole string, including any folder and extension: "a.xls" with 5 characters is
// refused.
bool validName(const QString &filename)
{
    return filename.size() >= 8;
}
} // namespace lstvwxls

QString TLstvwToXLSUtil::to_XmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Works on code points, so a surrogate pair is tested and copied as one character instead of
    // being dropped as two halves.
    const auto cps = text.toUcs4();
    for (char32_t c : cps) {
        if (!lstvwxls::isXmlChar(c))
            continue;
        switch (c) {
        case U'&': out += QLatin1String("&amp;"); break;
        case U'<': out += QLatin1String("&lt;"); break;
        case U'>': out += QLatin1String("&gt;"); break;
        case U'"': out += QLatin1String("&quot;"); break;
        // Line breaks and TAB become character references because a parser turns the literal
        // characters into spaces inside an attribute value.
        case U'\r': out += QLatin1String("&#13;"); break;
        case U'\n': out += QLatin1String("&#10;"); break;
        case U'\t': out += QLatin1String("&#9;"); break;
        default: out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QString TLstvwToXLSUtil::to_XmlCellText(const QString &text)
{
    QString t = text;
    // Has to come before the escaping, as to_XmlText would turn these characters into references
    // and so keep them as breaks in the cell.
    for (QChar &ch : t)
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    return to_XmlText(t);
}

QString TLstvwToXLSUtil::get_XlsFileName(const QString &filename)
{
    // Cutting the last letter turns "list.xlsx" into "list.xls" and keeps the case of the rest.
    if (filename.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return filename.left(filename.size() - 1);
    // A bare name gets ".xls", as the spreadsheet program saves it: the file the overwrite
    // question (TTenroUtils::Is_XLSOXFileExist) is about.
    if (!filename.isEmpty() && !filename.contains(QLatin1String(".xls"), Qt::CaseInsensitive))
        return filename + QLatin1String(".xls");
    return filename;
}

bool TLstvwToXLSUtil::write_Utf8File(const QString &filename, const QString &text)
{
    // The three bytes are the UTF-8 byte-order mark, by which programs recognise the encoding; the
    // length is explicit so that exactly these are taken.
    return TTenroSaveFile::write_Whole(filename, QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8());
}

QString TLstvwToXLSUtil::get_FailText(int32_t rc, const QString &filename)
{
    const QString failed = tenroText("DTT_MSG_XLSET");
    // The text writers also return 2 for a failed write, the value of XLS_FAIL, so this test
    // serves both kinds of export.
    if (rc != XLS_FAIL || filename.isEmpty())
        return failed;
    return failed + QLatin1Char('\n')
           + TTenroUtils::fill_Pmt(tenroText("DTT_MSG_NOTSAVED"), 1, QDir::toNativeSeparators(filename));
}

int32_t TLstvwToXLSUtil::LstvwDataToTxtFile(const QString &filename, const QStringList *colcaps,
                                            const QStringList *titnmlst,
                                            const std::vector<std::unique_ptr<TDbListStrPkg>> *itemcaps)
{
    if (!colcaps || !titnmlst || !itemcaps || itemcaps->empty() || !lstvwxls::validName(filename))
        return 1;
    const QString head = colcaps->join(QChar(LSTVW_TXTSEP));
    QString out;
    const size_t n = itemcaps->size();
    for (size_t i = 0; i < n; ++i) {
        const TDbListStrPkg *pkg = (*itemcaps)[i].get();
        // value() gives an empty string past the end of the list, so a block without a title still
        // gets its lines.
        out += titnmlst->value(int(i)) + lstvwxls::kCrLf + lstvwxls::kCrLf + head + lstvwxls::kCrLf;
        if (pkg)
            for (const QString &line : pkg->str_list)
                out += line + lstvwxls::kCrLf;
        // The ruler separates blocks, so none follows the last one.
        if (i + 1 < n && pkg)
            out += lstvwxls::kCrLf + lstvwxls::kRuler + lstvwxls::kCrLf + lstvwxls::kCrLf;
    }
    return write_Utf8File(filename, out) ? 0 : 2;
}

int32_t TLstvwToXLSUtil::LstvwDataToTxtFile(const QString &filename, const QStringList *colcaps,
                                            const QString &titnmlst, const TDbListStrPkg *dbstrobj)
{
    if (!colcaps || !dbstrobj || !lstvwxls::validName(filename))
        return 1;
    QString out;
    if (titnmlst.size() >= 2)
        out += titnmlst + lstvwxls::kCrLf;
    // The leading line break is written with or without a title, so the captions stand below an
    // empty line in both cases.
    out += lstvwxls::kCrLf + colcaps->join(QChar(LSTVW_TXTSEP)) + lstvwxls::kCrLf;
    for (const QString &line : dbstrobj->str_list)
        out += line + lstvwxls::kCrLf;
    return write_Utf8File(filename, out) ? 0 : 2;
}

// Builds rows from the top: title, merged band if there is one, captions if there are some, then
// data. Sheet column 1 is a margin, so table column 1 lands in sheet column 2; each offset below
// follows from that.
TLvXlsSheet TLstvwToXLSUtil::make_PkgSheet(const QString &titlename, const QVector<int32_t> &colwids,
                                           const QStringList &colcaps,
                                           const std::vector<std::unique_ptr<TDbListStrPkg>> &itemcaps,
                                           const std::vector<std::unique_ptr<TLvXlsMergeDscObj>> *merglst)
{
    TLvXlsSheet sh;
    const bool band = merglst && !merglst->empty();
    sh.widths << LSTVW_MINCLMWD * LSTVW_PTPERCHR;
    // A width of 10 gives 11 * 7 = 77 points; a width of 0 is raised to 2 characters, 14 points.
    for (int32_t w : colwids)
        sh.widths << std::max(w + 1, LSTVW_MINCLMWD) * LSTVW_PTPERCHR;
    sh.styles << TLvXlsSheet::Style{QStringLiteral("sqxcap"), true, 0, 0, false};

    // Row 1: the title merged over every data column, else an empty low row.
    TLvXlsSheet::Row title;
    if (titlename.size() >= 2) {
        sh.styles << TLvXlsSheet::Style{QStringLiteral("sqxtit"), true, lstvwxls::kXBigSize, CLR_RED, true};
        title.height = 36;
        // mergeAcross counts the columns added to the first: 5 data columns give 4, covering sheet
        // columns 2 to 6. The lower bound keeps an empty width list from giving -1.
        title.cells << TLvXlsSheet::Cell{2, titlename, QStringLiteral("sqxtit"), std::max(int(colwids.size()) - 1, 0)};
    } else {
        title.height = 16;
    }
    sh.rows << title;

    if (band) {
        TLvXlsSheet::Row r;
        r.height = 32;
        int i = 0;
        for (const auto &d : *merglst) {
            if (!d)
                continue;
            // Each band caption has its own text colour and so needs its own style; the running
            // number keeps the ids distinct.
            const QString id = QStringLiteral("sqxmg%1").arg(i++);
            sh.styles << TLvXlsSheet::Style{id, true, lstvwxls::kBigSize, d->txtcolor, true};
            // Table columns 1 to 3 become sheet column 2 with 2 more merged, thus 2 to 4. The
            // captions should come in ascending column order, since get_WorksheetXml drops a cell
            // that starts left of where the previous one ended.
            r.cells << TLvXlsSheet::Cell{d->clm_1 + 1, d->mgcaption, id, std::max(d->clm_2 - d->clm_1, 0)};
        }
        sh.rows << r;
    }
    if (!colcaps.isEmpty()) {
        TLvXlsSheet::Row r;
        r.height = 28;
        r.style = QStringLiteral("sqxcap");
        for (int c = 0; c < colcaps.size(); ++c)
            r.cells << TLvXlsSheet::Cell{c + 2, colcaps[c], QStringLiteral("sqxcap"), 0};
        sh.rows << r;
    }
    // Index of the first data row, fixed before data is added; with a title row and captions but
    // no band it is 2.
    const int first = int(sh.rows.size());
    int col = 2;
    for (const auto &pkg : itemcaps) {
        if (!pkg)
            continue;
        for (int i = 0; i < pkg->str_list.size(); ++i) {
            // Packages may differ in length, so rows are added when a longer one needs them.
            // Filling column by column still leaves the cells of a row in ascending order, as the
            // XML writer requires.
            while (sh.rows.size() <= first + i) {
                TLvXlsSheet::Row r;
                r.height = 24;
                sh.rows << r;
            }
            sh.rows[first + i].cells << TLvXlsSheet::Cell{col, pkg->str_list[i], QString(), 0};
        }
        ++col;
    }
    return sh;
}

QString TLstvwToXLSUtil::get_WorksheetXml(const QString &sheetname, const TLvXlsSheet &sheet)
{
    QString s = QLatin1String("  <Worksheet ss:Name=\"") + to_XmlText(sheetname) + QLatin1String("\">")
                + lstvwxls::kCrLf + QLatin1String("    <Table ss:DefaultColumnWidth=\"60\" ss:DefaultRowHeight=\"16\">")
                + lstvwxls::kCrLf;
    // Columns are positional: the first width belongs to sheet column 1. The style sqx001 is not
    // among those the sheets here add, so the common header has to supply it.
    for (double w : sheet.widths)
        s += QLatin1String("      <Column ss:StyleID=\"sqx001\" ss:AutoFitWidth=\"0\" ss:Width=\"") + lstvwxls::num(w)
             + QLatin1String("\"/>") + lstvwxls::kCrLf;
    for (const TLvXlsSheet::Row &r : sheet.rows) {
        s += QLatin1String("      <Row ss:AutoFitHeight=\"0\"");
        if (r.height > 0)
            s += QLatin1String(" ss:Height=\"") + lstvwxls::num(r.height) + QLatin1Char('"');
        if (!r.style.isEmpty())
            s += QLatin1String(" ss:StyleID=\"") + to_XmlText(r.style) + QLatin1Char('"');
        s += QLatin1Char('>') + lstvwxls::kCrLf;
        // The column a cell takes when it carries no ss:Index. After a cell in column 2 with
        // mergeAcross 2 it is 5: a cell for column 4 is skipped, one for 5 needs no index, and one
        // for 6 gets ss:Index="6".
        int next = 1;
        for (const TLvXlsSheet::Cell &c : r.cells) {
            if (c.col < next)
                continue; // a cell under a merged one to its left
            s += QLatin1String("        <Cell");
            if (c.col != next)
                s += QLatin1String(" ss:Index=\"") + QString::number(c.col) + QLatin1Char('"');
            if (c.mergeAcross > 0)
                s += QLatin1String(" ss:MergeAcross=\"") + QString::number(c.mergeAcross) + QLatin1Char('"');
            if (!c.style.isEmpty())
                s += QLatin1String(" ss:StyleID=\"") + to_XmlText(c.style) + QLatin1Char('"');
            // Typed as a string whatever the content, so a value such as "007" keeps its zeros.
            s += QLatin1String("><Data ss:Type=\"String\">") + to_XmlCellText(c.text) + QLatin1String("</Data></Cell>")
                 + lstvwxls::kCrLf;
            next = c.col + c.mergeAcross + 1;
        }
        s += QLatin1String("      </Row>") + lstvwxls::kCrLf;
    }
    return s + QLatin1String("    </Table>") + lstvwxls::kCrLf + QLatin1String("  </Worksheet>") + lstvwxls::kCrLf;
}

bool TLstvwToXLSUtil::write_Workbook(const QString &filename, const QString &sheetname, const TLvXlsSheet &sheet)
{
    QString head = TTenroUtils::LstData_XLSXML_HeaderStr();
    if (!sheet.styles.isEmpty()) {
        QString extra;
        for (const auto &st : sheet.styles)
            extra += lstvwxls::styleXml(st);
        // The sheet's styles go just before the closing tag, inside the element that holds the
        // header's own. The search text includes two leading blanks, so it depends on the header's
        // exact indentation; without a match the styles are left out.
        const int at = head.lastIndexOf(QLatin1String("  </Styles>"));
        if (at >= 0)
            head.insert(at, extra);
    }
    const QString text = head + lstvwxls::kCrLf + get_WorksheetXml(sheetname, sheet) + lstvwxls::kCrLf
                         + TTenroUtils::LstData_XLSXML_EndStr() + lstvwxls::kCrLf;
    return write_Utf8File(filename, text);
}

int32_t TLstvwToXLSUtil::LstvwDataToXLSFile(const QString &filename, const QString &titlename,
                                            const QVector<int32_t> *colwids, const QStringList *colcaps,
                                            const std::vector<std::unique_ptr<TDbListStrPkg>> *itemcaps,
                                            const std::vector<std::unique_ptr<TLvXlsMergeDscObj>> *merglst)
{
    if (!colwids || !colcaps || !itemcaps || !lstvwxls::validName(filename))
        return XLS_REFUSED;
    const TLvXlsSheet sh = make_PkgSheet(titlename, *colwids, *colcaps, *itemcaps, merglst);
    // The length check above sees the chosen name, while the file written may have another ending,
    // so messages about it need get_XlsFileName too.
    return write_Workbook(get_XlsFileName(filename), QStringLiteral("Sheet1"), sh) ? XLS_OK : XLS_FAIL;
}

QString TLstvwToXLSUtil::get_LstVwTxtString(const TTenroListViewData *lv)
{
    if (!lv)
        return QString();
    QString out;
    const int n = int(lv->Columns.size());
    if (lv->ShowColumnHeaders && n > 0) {
        QStringList caps;
        for (const auto &c : lv->Columns)
            caps << c.caption;
        out += caps.join(QChar(LSTVW_TXTSEP)) + lstvwxls::kCrLf;
    }
    for (const QStringList &item : lv->Items) {
        // The first cell is written outside the loop, so a list without columns still shows its
        // first text. value() fills missing cells with empty strings, which keeps the number of
        // separators equal in all rows.
        out += item.value(0);
        for (int k = 1; k < n; ++k)
            out += QChar(LSTVW_TXTSEP) + item.value(k);
        out += lstvwxls::kCrLf;
    }
    return out;
}

int32_t TLstvwToXLSUtil::LstvwDataToTxtFile(const QString &filename, const TTenroListViewData *lstctrl)
{
    if (!lstctrl || !lstvwxls::validName(filename))
        return 1;
    return write_Utf8File(filename, get_LstVwTxtString(lstctrl) + lstvwxls::kCrLf) ? 0 : 2;
}

int32_t TLstvwToXLSUtil::LstvwDataToTxtFile(const QString &filename, const QStringList *titnmlst,
                                            const QVector<const TTenroListViewData *> *ctrllst)
{
    if (!titnmlst || !ctrllst || ctrllst->isEmpty() || !lstvwxls::validName(filename))
        return 1;
    QString out;
    for (int i = 0; i < ctrllst->size(); ++i) {
        // A null list yields an empty text here, so its title still appears in the file.
        out += titnmlst->value(i) + lstvwxls::kCrLf + lstvwxls::kCrLf + get_LstVwTxtString((*ctrllst)[i])
               + lstvwxls::kCrLf;
        if (i + 1 < ctrllst->size())
            out += lstvwxls::kCrLf + lstvwxls::kRuler + lstvwxls::kCrLf + lstvwxls::kCrLf;
    }
    return write_Utf8File(filename, out) ? 0 : 2;
}

int32_t TLstvwToXLSUtil::LstvwDataToXLSFile(const QString &filename, const TTenroListViewData *lv)
{
    if (!lv || !lstvwxls::validName(filename))
        return XLS_REFUSED;
    TLvXlsSheet sh;
    sh.widths << LSTVW_MINCLMWD * LSTVW_PTPERCHR;
    // A width of 100 pixels gives floor(9.52) + 1 = 10 characters, or 70 points.
    for (const auto &c : lv->Columns)
        sh.widths << std::max(int32_t(std::floor(c.width / 10.5)) + 1, LSTVW_MINCLMWD) * LSTVW_PTPERCHR;
    sh.styles << TLvXlsSheet::Style{QStringLiteral("sqxcap"), true, lstvwxls::kBigSize, 0, false};
    // An empty low row on top, matching the margin column on the left, which puts the captions in
    // row 2.
    TLvXlsSheet::Row first;
    first.height = 16;
    sh.rows << first;
    const int n = int(lv->Columns.size());
    if (lv->ShowColumnHeaders && n > 0) {
        TLvXlsSheet::Row r;
        r.height = 28;
        r.style = QStringLiteral("sqxcap");
        for (int c = 0; c < n; ++c)
            r.cells << TLvXlsSheet::Cell{c + 2, lv->Columns[c].caption, QStringLiteral("sqxcap"), 0};
        sh.rows << r;
    }
    for (const QStringList &item : lv->Items) {
        TLvXlsSheet::Row r;
        r.height = 24;
        // At least one cell per row, so a list without columns still exports its first text, as in
        // the text form.
        for (int c = 0; c < std::max(n, 1); ++c)
            r.cells << TLvXlsSheet::Cell{c + 2, item.value(c), QString(), 0};
        sh.rows << r;
    }
    return write_Workbook(get_XlsFileName(filename), QStringLiteral("Sheet1"), sh) ? XLS_OK : XLS_FAIL;
}
