#pragma once
#include "CKZHanvoLogicDef.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

class TDbListStrPkg;
struct TTenroListViewData;

// Cell separator of exported text lines and the narrowest spreadsheet column (characters).
inline constexpr char16_t LSTVW_TXTSEP = u'\t';
inline constexpr int32_t LSTVW_MINCLMWD = 2;
// Points per character of a spreadsheet column width.
inline constexpr int32_t LSTVW_PTPERCHR = 7;

// One merged caption over a group of table columns (counted from 1) of a spreadsheet export.
class TLvXlsMergeDscObj
{
public:
    int32_t clm_1 = 0;
    int32_t clm_2 = 0;
    QString mgcaption;
    TKZColor txtcolor = 0;
};

// One sheet as the workbook writer lays it out: column widths in points (sheet column 1 first),
// then rows from row 1. A cell names its sheet column (from 1), the columns it spans to the right
// and its style; a row its height in points (0: the default) and its style.
struct TLvXlsSheet
{
    struct Cell
    {
        int32_t col = 1;
        QString text;
        QString style;
        int32_t mergeAcross = 0;
    };
    struct Row
    {
        double height = 0;
        QString style;
        QVector<Cell> cells;
    };
    struct Style
    {
        QString id;
        bool bold = false;
        double size = 0; // 0: the default size
        TKZColor color = 0;
        bool colored = false;
    };
    QVector<double> widths;
    QVector<Row> rows;
    QVector<Style> styles;
};

// Writes tables that the client shows into files the user keeps: UTF-8 text files of
// TAB-separated lines and XML Spreadsheet 2003 workbooks. Files are written whole under a
// temporary name and renamed, so an old file is never lost on a failure.
class TLstvwToXLSUtil
{
public:
    TLstvwToXLSUtil() = delete;

    // Result codes of the writers.
    enum : int32_t { XLS_OK = 0, XLS_NOAPP = 1, XLS_FAIL = 2, XLS_REFUSED = 3 };

    // Blocks of ready-made lines, one per package, each under its title and the caption line.
    // 0 written; 1 a list missing, no package or a name under 8 characters; 2 not written.
    static int32_t LstvwDataToTxtFile(const QString &filename, const QStringList *colcaps, const QStringList *titnmlst,
                                      const std::vector<std::unique_ptr<TDbListStrPkg>> *itemcaps);
    // One block: the title line only when it has 2 characters or more.
    static int32_t LstvwDataToTxtFile(const QString &filename, const QStringList *colcaps, const QString &titnmlst,
                                      const TDbListStrPkg *dbstrobj);

    // A list view's text: the caption line when headers are shown, then one line per row.
    static QString get_LstVwTxtString(const TTenroListViewData *lstctrl);
    // One list: its text and an empty line. 0 written; 1 no list or a name under 8 characters; 2 not written.
    static int32_t LstvwDataToTxtFile(const QString &filename, const TTenroListViewData *lstctrl);
    // Several lists, each under its title; a ruler between them.
    static int32_t LstvwDataToTxtFile(const QString &filename, const QStringList *titnmlst,
                                      const QVector<const TTenroListViewData *> *ctrllst);
    // A list view as a workbook: margin column, pixel widths / 10.5 + 1 characters, captions in row 2.
    static int32_t LstvwDataToXLSFile(const QString &filename, const TTenroListViewData *lstctrl);

    // The workbook is always written here.
    static bool can_DataToXLSF() { return true; }
    // Each package one column from sheet column 2 on; widths in characters (each + 1, at least 2).
    // 0 written; 2 not written; 3 a list missing or a name under 8 characters.
    static int32_t LstvwDataToXLSFile(const QString &filename, const QString &titlename,
                                      const QVector<int32_t> *colwids, const QStringList *colcaps,
                                      const std::vector<std::unique_ptr<TDbListStrPkg>> *itemcaps,
                                      const std::vector<std::unique_ptr<TLvXlsMergeDscObj>> *merglst);
    static int32_t LstvwDataToXLSFile(const QString &filename, const QVector<int32_t> *colwids,
                                      const QStringList *colcaps,
                                      const std::vector<std::unique_ptr<TDbListStrPkg>> *itemcaps)
    {
        return LstvwDataToXLSFile(filename, QString(), colwids, colcaps, itemcaps, nullptr);
    }

    // The sheet of the package form, as it will be written.
    static TLvXlsSheet make_PkgSheet(const QString &titlename, const QVector<int32_t> &colwids,
                                     const QStringList &colcaps,
                                     const std::vector<std::unique_ptr<TDbListStrPkg>> &itemcaps,
                                     const std::vector<std::unique_ptr<TLvXlsMergeDscObj>> *merglst);
    // The one workbook writer: header, styles, one worksheet; false when not written.
    static bool write_Workbook(const QString &filename, const QString &sheetname, const TLvXlsSheet &sheet);
    static QString get_WorksheetXml(const QString &sheetname, const TLvXlsSheet &sheet);
    // A workbook in this format is an ".xls" file: an ".xlsx" name gets ".xls".
    static QString get_XlsFileName(const QString &filename);
    // A cell text made safe for the workbook: TAB, CR and LF become spaces, characters XML
    // cannot carry are dropped, markup characters escaped.
    static QString to_XmlCellText(const QString &text);
    static QString to_XmlText(const QString &text);
    // Writes UTF-8 with a byte-order mark through a temporary file; false when not written. It
    // shows nothing itself: the export's one box says it (get_FailText).
    static bool write_Utf8File(const QString &filename, const QString &text);
    // What a failed export says in its one box: that it failed and, when the file could not be
    // written (result 2), which file, the old one being kept. filename is the file written
    // (for a workbook, get_XlsFileName of the chosen name).
    static QString get_FailText(int32_t rc, const QString &filename);
};
