/*
 * Keeps one guarded pointer per room number, so a window that is destroyed elsewhere turns null in
 * the map instead of dangling. Lookups and loops therefore test each pointer, and a dead entry
 * stays listed until its room is added again or removed. Windows still registered when the
 * register is destroyed go with it.
 */
#include "CKZGmFullScrDlgMng.h"
#include "CDlgCtGmFullScrInterface.h"

TKZGmFullScrDlgMng::~TKZGmFullScrDlgMng()
{
    del_AllDlg();
}

int TKZGmFullScrDlgMng::add_Dlg(TDlgCtGmFullScrInterface *dlg)
{
    // A dead entry also reads as null here, so its room can be taken again and the insert replaces
    // it.
    if (!dlg || Dlg_ListMap.value(dlg->get_RoomNum()))
        return -1;
    Dlg_ListMap.insert(dlg->get_RoomNum(), dlg);
    return dlg->get_RoomNum();
}

TDlgCtGmFullScrInterface *TKZGmFullScrDlgMng::get_OneDlg(int rmnum) const
{
    return Dlg_ListMap.value(rmnum);
}

TDlgCtGmFullScrInterface *TKZGmFullScrDlgMng::get_OneDlg_WithGmID(const QString &gmid) const
{
    for (const auto &d : Dlg_ListMap)
        if (d && d->get_RoomCtGmId() == gmid)
            return d;
    return nullptr;
}

int TKZGmFullScrDlgMng::get_DlgCount() const
{
    int n = 0;
    for (const auto &d : Dlg_ListMap)
        if (d)
            ++n;
    return n;
}

QList<TDlgCtGmFullScrInterface *> TKZGmFullScrDlgMng::get_AllDlgs() const
{
    QList<TDlgCtGmFullScrInterface *> l;
    for (const auto &d : Dlg_ListMap)
        if (d)
            l << d.data();
    return l;
}

void TKZGmFullScrDlgMng::del_Dlg(int rmnum)
{
    if (TDlgCtGmFullScrInterface *d = Dlg_ListMap.take(rmnum)) {
        // Hidden at once, but freed only from the event loop, so the window's own handlers may
        // call this.
        d->hide();
        d->deleteLater();
    }
}

void TKZGmFullScrDlgMng::del_AllDlg()
{
    while (!Dlg_ListMap.isEmpty()) {
        QPointer<TDlgCtGmFullScrInterface> d = Dlg_ListMap.take(Dlg_ListMap.firstKey());
        if (d)
            delete d.data();
    }
}

void TKZGmFullScrDlgMng::upd_AllDlgTitle(const QString &title)
{
    for (const auto &d : std::as_const(Dlg_ListMap))
        if (d)
            d->upd_AllDlgTitle(title);
}
