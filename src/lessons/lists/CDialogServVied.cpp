/*
 * Fills the two server lists for Go lessons, recordings and courseware, and gives each its table
 * of record types from the language dictionary. Both dialogs follow the same path:
 * add_UnListInfoToList passes a page to take_Rows, which maps each entry with the dialog's own
 * to_Row and hands the result to take_List in the base. Both kinds end up in the same TRcdListRow,
 * so the courseware fields are copied into members with vid_ names.
 */
#include "CDialogServVied.h"

#include "CKZPagedListView.h"
#include "CTENROLangDic.h"
#include "CTenroContext.h"
#include "CTenroSgfRecords.h"

#include <QTabWidget>

// Without a dictionary the table comes back empty.
TRcdTypeTable go_RcdTypeTable(const TTENROLangDic *dic, const QString &prefix)
{
    TRcdTypeTable t;
    if (!dic)
        return t;
    t.texts = dic->GORCUN_TPTEXTLIST;
    t.prefix = prefix;
    t.caps = dic->GORCUN_TPCAP;
    // Slot 0 of each category is skipped, so keys move down by one: t.keys[2][4] holds
    // GORCUN_TPKEYLIST[2][5].
    for (int g = 0; g < 7; ++g) {
        QList<int32_t> keys;
        for (int i = 1; i <= 8; ++i)
            keys << dic->GORCUN_TPKEYLIST[g][i];
        t.keys << keys;
    }
    return t;
}

namespace dialogservvied {

// Gives null when the context has no dictionary or one of another class; callers have to check
// before reading from it.
const TTENROLangDic *lang_Dic()
{
    return dynamic_cast<const TTENROLangDic *>(tenroCtx().LANG_DIC);
}

// D is deduced from the dialog passed in, which selects its static to_Row. Each entry goes through
// T::copy_Of first, so to_Row works on what that returns and not on the list's element.
template <class T, class D> void take_Rows(D &dlg, int32_t srchkey, int32_t sgrpid, const QList<T> &rows)
{
    QList<TRcdListRow> out;
    out.reserve(rows.size());
    for (const T &e : rows)
        out << D::to_Row(T::copy_Of(e));
    dlg.take_List(srchkey, sgrpid, out);
}

} // namespace dialogservvied

TDialogServVied::TDialogServVied(IRcdListHost *host) : TDlgRcdListBase(host, 0, 2)
{
    ini_Captions();
    const TTENROLangDic *dic = dialogservvied::lang_Dic();
    // The prefix is read before go_RcdTypeTable can make its own null check, hence the second
    // check here.
    set_TypeTable(go_RcdTypeTable(dic, dic ? dic->HDSTR_TENROREC : QString()));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

TRcdListRow TDialogServVied::to_Row(const TTenroVidInfo &e)
{
    TRcdListRow r;
    r.vid_id = e.vid_id;
    r.vid_usid = e.vid_usid;
    r.vid_name = e.vid_name;
    r.vid_tpid = e.vid_tpid;
    r.vid_langug = e.vid_langug;
    r.vid_updatime = e.vid_updatime;
    r.vid_tmlength = e.vid_tmlength;
    r.vid_islock = e.vid_islock;
    r.vid_iscsmf = e.vid_iscsmf;
    r.vid_grpid = e.vid_grpid;
    return r;
}

// The unnamed fourth value is accepted but not used.
void TDialogServVied::add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t, const QList<TTenroVidInfo> &rows)
{
    dialogservvied::take_Rows(*this, srchkey, sgrpid, rows);
}

TDialogServSGFUN::TDialogServSGFUN(IRcdListHost *host) : TDlgRcdListBase(host, 0, 1)
{
    ini_Captions();
    set_S_Title(tenroText(QStringLiteral("CAP_SGFUNLIST")));
    const QList<QPair<QString, int>> cols = {
        {tenroText(QStringLiteral("CAP_SGFUTNUM")), 40},   {tenroText(QStringLiteral("CAP_BETOUSNK")), 120},
        {tenroText(QStringLiteral("CAP_SGFUTNAME")), 150}, {tenroText(QStringLiteral("CAP_SGFTYPE")), 150},
        {tenroText(QStringLiteral("CAP_LKTYPE")), 65},     {tenroText(QStringLiteral("CAP_UPLDTIME")), 140}};
    // Both lists get the same six columns, since row_Cells is not told which list it fills.
    LstView_All->set_Columns(cols);
    LstView_ScrResult->set_Columns(cols);
    const TTENROLangDic *dic = dialogservvied::lang_Dic();
    set_TypeTable(go_RcdTypeTable(dic, dic ? dic->HDSTR_TENROQPUN : QString()));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// Courseware has no length, so vid_tmlength is left as TRcdListRow sets it up.
TRcdListRow TDialogServSGFUN::to_Row(const TTenroSgfUnInfo &e)
{
    TRcdListRow r;
    r.vid_id = e.qpun_id;
    r.vid_usid = e.qpun_usid;
    r.vid_name = e.qpun_name;
    r.vid_tpid = e.qpun_tpid;
    r.vid_langug = e.qpun_langug;
    r.vid_updatime = e.qpun_updatime;
    r.vid_islock = e.qpun_islock;
    r.vid_iscsmf = e.qpun_iscsmf;
    r.vid_grpid = e.qpun_grpid;
    return r;
}

void TDialogServSGFUN::add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t,
                                            const QList<TTenroSgfUnInfo> &rows)
{
    dialogservvied::take_Rows(*this, srchkey, sgrpid, rows);
}

// The six cells follow the order of the columns set in the constructor. Only lock type 1 reads as
// CAP_LKFREE; any other value gets MNY_CONDCAP.
QStringList TDialogServSGFUN::row_Cells(const TRcdListRow &r, const QString &typecap) const
{
    return {r.vid_id,
            r.vid_usid,
            r.vid_name,
            typecap,
            tenroText(r.vid_lktp() == 1 ? QStringLiteral("CAP_LKFREE") : QStringLiteral("MNY_CONDCAP")),
            r.vid_updatime};
}
