/*
 * Writes a contest's participants, registrants and injections to a text file or a spreadsheet. The
 * entry methods for these three kinds of data branch on qxcsmct_cttype, which decides between two
 * sides, two to four sides, and one undivided list. The data is then shaped for its target: text
 * output takes one string per row and one package per side, while spreadsheet output takes one
 * package per column. TLstvwToXLSUtil does the writing, and its result code is turned into the
 * returned bool and the errmsg text. A successful export clears errmsg, so callers need not reset
 * it.
 */
#include "CDbListStrPkg.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntPmt.h"
#include "CTenroLangKey.h"
#include "CKZQXCsmUsSort.h"
#include "CLstvwToXLSUtil.h"

#include <functional>

namespace csmexp {
using Pkgs = std::vector<std::unique_ptr<TDbListStrPkg>>;
using Descs = std::vector<std::unique_ptr<TLvXlsMergeDscObj>>;
// Cell separator within a text row. usRow and ijtRow put it between cells, so a four-cell row
// contains three of them from this code.
const QString kTab = QString(QChar(LSTVW_TXTSEP));
// Side colours: red, blue, green, purple.
constexpr TKZColor kSideColor[] = {CLR_RED, CLR_BLUE, kzRgb(0x008000), CLR_PURPLE};

// The trailing space separates the bracketed name from the words that callers append, as in
// inTxt(n) + csmpmt::txt(...).
QString inTxt(const QString &name)
{
    return QStringLiteral("『 ") + name + QStringLiteral(" 』 ");
}
// Spreadsheet form of the bracketed name, without the padding spaces inTxt adds.
QString inXls(const QString &name)
{
    return QStringLiteral("『") + name + QStringLiteral("』");
}
// Looks up the captions in the order of the keys. An empty key gives an empty caption without a
// lookup, so later captions keep their column positions.
QStringList caps(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *k : keys)
        out << (*k ? csmpmt::txt(k) : QString());
    return out;
}
// Builds a row as nick, group and, when full is set, score and sequence number. The cell order has
// to match the captions passed beside it, and usCols repeats the same order for spreadsheets, so
// change all of them together.
QString usRow(const TKZQXCsmCntUserInfo *u, bool full)
{
    QString s = u->csmctuser_nick + kTab + u->get_UserBeInStr();
    if (full)
        s += kTab + QString::number(u->csmctuser_score) + kTab + QString::number(u->csmctuser_seqnum);
    return s;
}
// With side set, a third cell carries csmctjvt_asgnwin. The undivided export needs it because no
// side heading tells the reader where an injection belongs.
QString ijtRow(const TKZQXCsmCntJnVntInfo *e, bool side)
{
    QString s = e->csmctjvt_usernick + kTab + TTenroUtils::to_splitMoneyStr(e->csmctjvt_count);
    return side ? s + kTab + e->csmctjvt_asgnwin : s;
}
// Code 0 is success here, whereas xlsResult compares with XLS_OK and has a separate case for
// XLS_NOAPP, so the two helpers are not interchangeable.
bool txtResult(int32_t rc, const QString &fn, QString &errmsg)
{
    errmsg = rc == 0 ? QString() : TLstvwToXLSUtil::get_FailText(rc, fn);
    return rc == 0;
}
// Separates three outcomes: success empties errmsg, XLS_NOAPP gives its own message, and any other
// code gives the general failure text. That last text uses the name get_XlsFileName derives from
// fn, not fn as passed in.
bool xlsResult(int32_t rc, const QString &fn, QString &errmsg)
{
    errmsg = rc == TLstvwToXLSUtil::XLS_OK ? QString()
             : rc == TLstvwToXLSUtil::XLS_NOAPP
                 ? csmpmt::txt(LANG_KEY("DTT_MSG_NOXLS"))
                 : TLstvwToXLSUtil::get_FailText(rc, TLstvwToXLSUtil::get_XlsFileName(fn));
    return rc == TLstvwToXLSUtil::XLS_OK;
}
} // namespace csmexp

// Maps the set count to the number of sides to export: 4 gives 4, 3 gives 3, and 2 or less gives
// 2. The result stays between 2 and 4, which keeps side indexes within the four lists the callers
// allocate and the four entries of kSideColor.
int32_t TKZQXCsmCntClrInfo::gpg_Sides() const
{
    return qxcsmct_setcount == 4 ? 4 : qxcsmct_setcount > 2 ? 3 : 2;
}

namespace csmexp {
// Text blocks of registrants per side.
template <class Row>
bool txtSides(const TKZQXCsmCntClrInfo &c, const QString &fn, const QStringList &cp, int sides,
              const std::function<QString(const QString &)> &title, const std::vector<TKZCsmUsList> &lists, Row row,
              QString &errmsg)
{
    // titles and pk grow by one entry per pass, so a heading and its block share an index. lists
    // must hold at least sides entries, as it is indexed without a check.
    QStringList titles;
    Pkgs pk;
    for (int s = 0; s < sides; ++s) {
        // A side without an entry in qxcsmct_gpnmlist still adds an empty heading; skipping it
        // would shift later headings onto the wrong blocks. The title callback is not called in
        // that case, unlike in sideCap.
        titles << (s < c.qxcsmct_gpnmlist.size() ? title(c.qxcsmct_gpnmlist[s]) : QString());
        auto p = std::make_unique<TDbListStrPkg>();
        for (const TKZQXCsmCntUserInfo *u : lists[size_t(s)])
            p->str_list << row(u);
        pk.push_back(std::move(p));
    }
    // The writer receives pointers to locals that are destroyed on return, so they are valid just
    // for the duration of this call.
    return txtResult(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &cp, &titles, &pk), fn, errmsg);
}
} // namespace csmexp

// ---- participants ----

bool TKZQXCsmCntClrInfo::doDtOut_Txt_CntUs(const QString &filename, QString &errmsg)
{
    // CSMCT_GPG takes the variable number of sides, CSMCT_PRT and CSMCT_PLG take one list built
    // from the whole user map, and other types fall through to the two-sided export below.
    if (qxcsmct_cttype == CSMCT_GPG)
        return doDtOut_Txt_CntUs_Gpg(filename, errmsg);
    if (qxcsmct_cttype == CSMCT_PRT || qxcsmct_cttype == CSMCT_PLG)
        return doDtOut_Txt_CntUs_Prt(filename, errmsg);
    std::vector<TKZCsmUsList> l(2);
    get_RgsUsLst(&l[0], &l[1]);
    return csmexp::txtSides(
        *this, filename,
        csmexp::caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP"), LANG_KEY("QXCNT_LVCLM_SCORE"),
                      LANG_KEY("QXCNT_LVCLM_JSSEQC")}),
        2, [](const QString &n) { return csmexp::inTxt(n) + csmpmt::txt(LANG_KEY("QXCSMCT_UIF_USER")); }, l,
        [](const TKZQXCsmCntUserInfo *u) { return csmexp::usRow(u, true); }, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_Txt_CntUs_Gpg(const QString &filename, QString &errmsg)
{
    // Four lists are allocated whatever gpg_Sides returns, because get_RgsUsLst is given four
    // addresses. With 3 sides, txtSides reads l[0] to l[2] and l[3] is left out of the file.
    std::vector<TKZCsmUsList> l(4);
    get_RgsUsLst(&l[0], &l[1], &l[2], &l[3]);
    return csmexp::txtSides(
        *this, filename,
        csmexp::caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP"), LANG_KEY("QXCNT_LVCLM_SCORE"),
                      LANG_KEY("QXCNT_LVCLM_JSSEQC")}),
        gpg_Sides(), [](const QString &n) { return csmexp::inTxt(n) + csmpmt::txt(LANG_KEY("QXCSMCT_UIF_USER")); }, l,
        [](const TKZQXCsmCntUserInfo *u) { return csmexp::usRow(u, true); }, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_Txt_CntUs_Prt(const QString &filename, QString &errmsg)
{
    const QStringList cp = csmexp::caps(
        {LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP"), LANG_KEY("QXCNT_LVCLM_SCORE"), LANG_KEY("QXCNT_LVCLM_JSSEQC")});
    TDbListStrPkg p;
    // Reads the user map directly, so rows follow the map's iteration order. The heading uses the
    // contest name, since there are no sides to name.
    for (const auto &it : qxcsmct_usermap)
        p.str_list << csmexp::usRow(it.second.get(), true);
    const QString t = csmpmt::fill(LANG_KEY("QXCSMCT_RGSSOME"), csmexp::inTxt(qxcsmct_name));
    return csmexp::txtResult(TLstvwToXLSUtil::LstvwDataToTxtFile(filename, &cp, t, &p), filename, errmsg);
}

// ---- registrants ----

bool TKZQXCsmCntClrInfo::doDtOut_Txt_RgsUs(const QString &filename, QString &errmsg)
{
    // Same branching as the participant export. The difference is in the rows: usRow gets false,
    // leaving nick and group, so the caption list has two entries as well.
    if (qxcsmct_cttype == CSMCT_GPG)
        return doDtOut_Txt_RgsUs_Gpg(filename, errmsg);
    if (qxcsmct_cttype == CSMCT_PRT || qxcsmct_cttype == CSMCT_PLG)
        return doDtOut_Txt_RgsUs_Prt(filename, errmsg);
    std::vector<TKZCsmUsList> l(2);
    get_RgsUsLst(&l[0], &l[1]);
    return csmexp::txtSides(
        *this, filename, csmexp::caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP")}), 2,
        [](const QString &n) { return csmpmt::fill(LANG_KEY("QXCSMCT_RGSSOME"), csmexp::inTxt(n)); }, l,
        [](const TKZQXCsmCntUserInfo *u) { return csmexp::usRow(u, false); }, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_Txt_RgsUs_Gpg(const QString &filename, QString &errmsg)
{
    std::vector<TKZCsmUsList> l(4);
    get_RgsUsLst(&l[0], &l[1], &l[2], &l[3]);
    return csmexp::txtSides(
        *this, filename, csmexp::caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP")}), gpg_Sides(),
        [](const QString &n) { return csmpmt::fill(LANG_KEY("QXCSMCT_RGSSOME"), csmexp::inTxt(n)); }, l,
        [](const TKZQXCsmCntUserInfo *u) { return csmexp::usRow(u, false); }, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_Txt_RgsUs_Prt(const QString &filename, QString &errmsg)
{
    const QStringList cp = csmexp::caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP")});
    TDbListStrPkg p;
    for (const auto &it : qxcsmct_usermap)
        p.str_list << csmexp::usRow(it.second.get(), false);
    const QString t = csmpmt::fill(LANG_KEY("QXCSMCT_RGSSOME"), csmexp::inTxt(qxcsmct_name));
    return csmexp::txtResult(TLstvwToXLSUtil::LstvwDataToTxtFile(filename, &cp, t, &p), filename, errmsg);
}

// ---- injections ----

namespace csmexp {
// Injection counterpart of txtSides, with the same pairing of headings and blocks. Rows omit the
// csmctjvt_asgnwin cell because the block heading already names the side.
bool txtIjt(const TKZQXCsmCntClrInfo &c, const QString &fn, int sides, const std::vector<TKZCsmIjtList> &l,
            QString &errmsg)
{
    const QStringList cp = caps({LANG_KEY("QXCSMCT_LVM_JTUSER"), LANG_KEY("QXCSMCT_LVM_JTCUNT")});
    QStringList titles;
    Pkgs pk;
    for (int s = 0; s < sides; ++s) {
        titles << (s < c.qxcsmct_gpnmlist.size()
                       ? csmpmt::fill(LANG_KEY("QXCSMCT_JTMNYIF_CAP"), inTxt(c.qxcsmct_gpnmlist[s]))
                       : QString());
        auto p = std::make_unique<TDbListStrPkg>();
        for (const TKZQXCsmCntJnVntInfo *e : l[size_t(s)])
            p->str_list << ijtRow(e, false);
        pk.push_back(std::move(p));
    }
    return txtResult(TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &cp, &titles, &pk), fn, errmsg);
}
} // namespace csmexp

bool TKZQXCsmCntClrInfo::doDtOut_Txt_IjtInfo(const QString &filename, QString &errmsg)
{
    if (qxcsmct_cttype == CSMCT_GPG)
        return doDtOut_Txt_IjtInfo_Gpg(filename, errmsg);
    // CSMCT_PRT alone selects the single list here. CSMCT_PLG, which shares that branch in the
    // user exports, goes through the two-sided path for injections.
    if (qxcsmct_cttype == CSMCT_PRT)
        return doDtOut_Txt_IjtInfo_Prt(filename, errmsg);
    std::vector<TKZCsmIjtList> l(2);
    get_JtMnyLst(&l[0], &l[1]);
    return csmexp::txtIjt(*this, filename, 2, l, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_Txt_IjtInfo_Gpg(const QString &filename, QString &errmsg)
{
    std::vector<TKZCsmIjtList> l(4);
    get_JtMnyLst(&l[0], &l[1], &l[2], &l[3]);
    return csmexp::txtIjt(*this, filename, gpg_Sides(), l, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_Txt_IjtInfo_Prt(const QString &filename, QString &errmsg)
{
    const QStringList cp =
        csmexp::caps({LANG_KEY("QXCSMCT_LVM_JTUSER"), LANG_KEY("QXCSMCT_LVM_JTCUNT"), LANG_KEY("QXCSMCT_SEFMNYCHG_N")});
    TDbListStrPkg p;
    // Passing true adds the third cell that matches the third caption above; the flag and the
    // caption list must change together.
    for (const auto &it : qxcsmct_jnvtmap)
        p.str_list << csmexp::ijtRow(it.second.get(), true);
    const QString t = csmpmt::fill(LANG_KEY("QXCSMCT_JTMNYIF_CAP"), csmexp::inTxt(qxcsmct_name));
    return csmexp::txtResult(TLstvwToXLSUtil::LstvwDataToTxtFile(filename, &cp, t, &p), filename, errmsg);
}

// ---- spreadsheets ----

namespace csmexp {
// Column packages of several sides, a gap column between them, one caption over each side.
struct XlsBuild
{
    // widths, caps and pkgs are parallel, one entry per sheet column including gaps, and must stay
    // equal in length. descs is separate, with one entry per side.
    QVector<int32_t> widths;
    QStringList caps;
    Pkgs pkgs;
    Descs descs;

    // Appends one side's columns. Call it with s rising from 0, since s decides whether a gap
    // comes first and also picks the colour, which limits it to 0 to 3. w, cp and cols must have
    // the same length.
    void side(int s, const QString &caption, const QVector<int32_t> &w, const QStringList &cp,
              const std::vector<QStringList> &cols)
    {
        // The gap is a real column of width 2 with an empty caption and an empty package, added to
        // all three parallel lists. It has to go in before clm_1 is computed, or the caption would
        // start over the gap.
        if (s > 0) {
            widths << 2;
            caps << QString();
            pkgs.push_back(std::make_unique<TDbListStrPkg>());
        }
        auto d = std::make_unique<TLvXlsMergeDscObj>();
        // Column numbers count from 1. With four columns per side, side 0 covers 1 to 4, the gap
        // is column 5, and side 1 finds five widths and so covers 6 to 9.
        d->clm_1 = int32_t(widths.size()) + 1;
        d->clm_2 = d->clm_1 + int32_t(w.size()) - 1;
        d->mgcaption = caption;
        d->txtcolor = kSideColor[s];
        descs.push_back(std::move(d));
        widths << w;
        caps << cp;
        for (const QStringList &c : cols) {
            auto p = std::make_unique<TDbListStrPkg>();
            p->str_list = c;
            pkgs.push_back(std::move(p));
        }
    }
    // Passes a null descriptor pointer when withDescs is false, which is how the single-list
    // export goes without side captions.
    bool write(const QString &fn, const QString &title, bool withDescs, QString &errmsg)
    {
        return xlsResult(
            TLstvwToXLSUtil::LstvwDataToXLSFile(fn, title, &widths, &caps, &pkgs, withDescs ? &descs : nullptr), fn,
            errmsg);
    }
};

// Turns the user list into columns. The outer vector is sized up front, so an empty list still
// yields 4 or 2 empty columns and stays in step with the widths and captions.
std::vector<QStringList> usCols(const TKZCsmUsList &l, bool full)
{
    std::vector<QStringList> cols(full ? 4 : 2);
    for (const TKZQXCsmCntUserInfo *u : l) {
        cols[0] << u->csmctuser_nick;
        cols[1] << u->get_UserBeInStr();
        if (full) {
            cols[2] << QString::number(u->csmctuser_score);
            cols[3] << QString::number(u->csmctuser_seqnum);
        }
    }
    return cols;
}

std::vector<QStringList> ijtCols(const TKZCsmIjtList &l, bool side)
{
    std::vector<QStringList> cols(side ? 3 : 2);
    for (const TKZQXCsmCntJnVntInfo *e : l) {
        cols[0] << e->csmctjvt_usernick;
        cols[1] << TTenroUtils::to_splitMoneyStr(e->csmctjvt_count);
        if (side)
            cols[2] << e->csmctjvt_asgnwin;
    }
    return cols;
}

// A side's caption; a missing name leaves the bracketed name out.
QString sideCap(const TKZQXCsmCntClrInfo &c, int s, const std::function<QString(const QString &)> &f)
{
    return f(s < c.qxcsmct_gpnmlist.size() ? inXls(c.qxcsmct_gpnmlist[s]) : QString());
}

// Serves both participants (full) and registrants. The flag selects captions, widths, wording and
// columns together, which keeps their counts equal at 4 or 2. l is non-const because the
// participant case sorts it in place.
bool xlsUs(const TKZQXCsmCntClrInfo &c, const QString &fn, int sides, std::vector<TKZCsmUsList> &l, bool full,
           QString &errmsg)
{
    XlsBuild b;
    const QStringList cp = full ? caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP"), LANG_KEY("QXCNT_LVCLM_SCORE"),
                                        LANG_KEY("QXCNT_LVCLM_JSSEQC")})
                                : caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP")});
    const QVector<int32_t> w = full ? QVector<int32_t>{14, 12, 5, 3} : QVector<int32_t>{14, 12};
    // A std::function is used because the two lambdas have different types. The same wording then
    // serves the side captions and the sheet title.
    std::function<QString(const QString &)> f;
    if (full)
        f = [](const QString &n) { return n + csmpmt::txt(LANG_KEY("QXCSMCT_UIF_USER")); };
    else
        f = [](const QString &n) { return csmpmt::fill(LANG_KEY("QXCSMCT_RGSSOME"), n); };
    for (int s = 0; s < sides; ++s) {
        // Participants are sorted before usCols copies them into columns; registrants keep the
        // order in which the list was filled.
        if (full)
            TKZQXCsmUsSort::sort(l[size_t(s)]);
        b.side(s, sideCap(c, s, f), w, cp, usCols(l[size_t(s)], full));
    }
    return b.write(fn, f(inXls(c.qxcsmct_name)), true, errmsg);
}

bool xlsIjt(const TKZQXCsmCntClrInfo &c, const QString &fn, int sides, const std::vector<TKZCsmIjtList> &l,
            QString &errmsg)
{
    XlsBuild b;
    const std::function<QString(const QString &)> f = [](const QString &n) {
        return csmpmt::fill(LANG_KEY("QXCSMCT_JTMNYIF_CAP"), n);
    };
    for (int s = 0; s < sides; ++s)
        b.side(s, sideCap(c, s, f), {14, 14}, caps({LANG_KEY("QXCSMCT_LVM_JTUSER"), LANG_KEY("QXCSMCT_LVM_JTCUNT")}),
               ijtCols(l[size_t(s)], false));
    return b.write(fn, f(inXls(c.qxcsmct_name)), true, errmsg);
}

// Fills the builder directly instead of through side(), so there is no gap column, no merged
// caption and an empty title. w, cp and cols must agree in length.
bool xlsSingle(const QString &fn, const QVector<int32_t> &w, const QStringList &cp,
               const std::vector<QStringList> &cols, QString &errmsg)
{
    XlsBuild b;
    b.widths = w;
    b.caps = cp;
    for (const QStringList &c : cols) {
        auto p = std::make_unique<TDbListStrPkg>();
        p->str_list = c;
        b.pkgs.push_back(std::move(p));
    }
    return b.write(fn, QString(), false, errmsg);
}
} // namespace csmexp

bool TKZQXCsmCntClrInfo::doDtOut_XLS_CntUs(const QString &filename, QString &errmsg)
{
    if (qxcsmct_cttype == CSMCT_GPG)
        return doDtOut_XLS_CntUs_Gpg(filename, errmsg);
    if (qxcsmct_cttype == CSMCT_PRT || qxcsmct_cttype == CSMCT_PLG)
        return doDtOut_XLS_CntUs_Prt(filename, errmsg);
    std::vector<TKZCsmUsList> l(2);
    get_RgsUsLst(&l[0], &l[1]);
    return csmexp::xlsUs(*this, filename, 2, l, true, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_CntUs_Gpg(const QString &filename, QString &errmsg)
{
    std::vector<TKZCsmUsList> l(4);
    get_RgsUsLst(&l[0], &l[1], &l[2], &l[3]);
    return csmexp::xlsUs(*this, filename, gpg_Sides(), l, true, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_CntUs_Prt(const QString &filename, QString &errmsg)
{
    // Takes its users from get_AllRgsUsLst, while the text version walks the map itself. The four
    // widths, four captions and the true flag describe the same columns.
    return csmexp::xlsSingle(filename, {14, 12, 5, 3},
                             csmexp::caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP"), LANG_KEY("QXCNT_LVCLM_SCORE"),
                                           LANG_KEY("QXCNT_LVCLM_JSSEQC")}),
                             csmexp::usCols(get_AllRgsUsLst(), true), errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_RgsUs(const QString &filename, QString &errmsg)
{
    if (qxcsmct_cttype == CSMCT_GPG)
        return doDtOut_XLS_RgsUs_Gpg(filename, errmsg);
    if (qxcsmct_cttype == CSMCT_PRT || qxcsmct_cttype == CSMCT_PLG)
        return doDtOut_XLS_RgsUs_Prt(filename, errmsg);
    std::vector<TKZCsmUsList> l(2);
    get_RgsUsLst(&l[0], &l[1]);
    return csmexp::xlsUs(*this, filename, 2, l, false, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_RgsUs_Gpg(const QString &filename, QString &errmsg)
{
    std::vector<TKZCsmUsList> l(4);
    get_RgsUsLst(&l[0], &l[1], &l[2], &l[3]);
    return csmexp::xlsUs(*this, filename, gpg_Sides(), l, false, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_RgsUs_Prt(const QString &filename, QString &errmsg)
{
    return csmexp::xlsSingle(filename, {14, 12}, csmexp::caps({LANG_KEY("CAP_USNICK"), LANG_KEY("CAP_GROUP")}),
                             csmexp::usCols(get_AllRgsUsLst(), false), errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_IjtInfo(const QString &filename, QString &errmsg)
{
    if (qxcsmct_cttype == CSMCT_GPG)
        return doDtOut_XLS_IjtInfo_Gpg(filename, errmsg);
    // As in the text export, CSMCT_PLG is not sent to the single list for injections.
    if (qxcsmct_cttype == CSMCT_PRT)
        return doDtOut_XLS_IjtInfo_Prt(filename, errmsg);
    std::vector<TKZCsmIjtList> l(2);
    get_JtMnyLst(&l[0], &l[1]);
    return csmexp::xlsIjt(*this, filename, 2, l, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_IjtInfo_Gpg(const QString &filename, QString &errmsg)
{
    std::vector<TKZCsmIjtList> l(4);
    get_JtMnyLst(&l[0], &l[1], &l[2], &l[3]);
    return csmexp::xlsIjt(*this, filename, gpg_Sides(), l, errmsg);
}

bool TKZQXCsmCntClrInfo::doDtOut_XLS_IjtInfo_Prt(const QString &filename, QString &errmsg)
{
    // The single-list call passes one address to get_JtMnyLst, and the third column from ijtCols
    // then shows csmctjvt_asgnwin for each injection.
    TKZCsmIjtList l;
    get_JtMnyLst(&l);
    return csmexp::xlsSingle(
        filename, {14, 14, 14},
        csmexp::caps({LANG_KEY("QXCSMCT_LVM_JTUSER"), LANG_KEY("QXCSMCT_LVM_JTCUNT"), LANG_KEY("QXCSMCT_SEFMNYCHG_N")}),
        csmexp::ijtCols(l, true), errmsg);
}
