/*
 * Fills the recording lists for Chinese chess and chess, and builds their type tables from the
 * dictionary. The two entry types share their member names, so one pair of templates turns either
 * into rows for take_List in the base.
 */
#include "CDlgChsRcdLists.h"

#include "CKZCCSgfUnInfo.h"
#include "CKZICSgfUnInfo.h"
#include "CTENROLangDic.h"
#include "CTenroContext.h"

TRcdTypeTable rcd_TypeTable(int32_t chstype, const TTENROLangDic *dic)
{
    TRcdTypeTable t;
    if (!dic)
        return t;
    // Only 1 selects Chinese chess; any other value reads the chess members.
    const bool cc = chstype == 1;
    t.texts = cc ? dic->CCRCUN_TPTEXTLIST : dic->ICRCUN_TPTEXTLIST;
    t.prefix = cc ? dic->HDSTR_KZCCREC : dic->HDSTR_KZICREC;
    t.caps = cc ? dic->CCRCUN_TPCAP : dic->ICRCUN_TPCAP;
    // Five categories of eight types. Slot 0 is skipped, so t.keys[0][0] holds the key at [0][1].
    for (int g = 0; g < 5; ++g) {
        QList<int32_t> keys;
        for (int i = 1; i <= 8; ++i)
            keys << (cc ? dic->CCRCUN_TPKEYLIST[g][i] : dic->ICRCUN_TPKEYLIST[g][i]);
        t.keys << keys;
    }
    return t;
}

namespace dlgchsrcdlists {

// A member added to the row must exist under the same name in both TKZCCVidInfo and TKZICVidInfo,
// or one of the two lists stops compiling.
template <class T> TRcdListRow to_Row(const T &e)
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

template <class T> QList<TRcdListRow> to_Rows(const QList<T> &l)
{
    QList<TRcdListRow> out;
    out.reserve(l.size());
    for (const T &e : l)
        out << to_Row(e);
    return out;
}

} // namespace dlgchsrcdlists

TDlgCChsRcdList::TDlgCChsRcdList(IRcdListHost *host) : TDlgRcdListBase(host, 1)
{
    ini_Captions();
    set_TypeTable(rcd_TypeTable(1, dynamic_cast<const TTENROLangDic *>(tenroCtx().LANG_DIC)));
}

void TDlgCChsRcdList::add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t, const QList<TKZCCVidInfo> &rows)
{
    take_List(srchkey, sgrpid, dlgchsrcdlists::to_Rows(rows));
}

TDlgIChsRcdList::TDlgIChsRcdList(IRcdListHost *host) : TDlgRcdListBase(host, 2)
{
    ini_Captions();
    // The cast gives null for a missing dictionary or one of another class, and rcd_TypeTable then
    // returns an empty table.
    set_TypeTable(rcd_TypeTable(2, dynamic_cast<const TTENROLangDic *>(tenroCtx().LANG_DIC)));
}

void TDlgIChsRcdList::add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t, const QList<TKZICVidInfo> &rows)
{
    take_List(srchkey, sgrpid, dlgchsrcdlists::to_Rows(rows));
}

// Hiding the window makes this false, even if a download has not finished.
bool TDlgCChsRcdList::is_Fetching() const
{
    // The download panel shows from the request until the recording came or was refused.
    return isVisible() && Panel_ShowInfo->isVisible();
}
